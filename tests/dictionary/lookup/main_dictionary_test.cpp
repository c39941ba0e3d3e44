// Editing a user dictionary and formatting the lines of the main dictionaries.
#include "dictionary/grammar/article_model.h"
#include "dictionary/stores/dictionary_entries_local_list.h"
#include "dictionary/lookup/main_dictionary.h"
#include "dictionary/lookup/parsed_entry_cache.h"
#include "foundation/collation/collation.h"
#include "foundation/language/language_table.h"
#include "tests/dictionary/store_fixtures.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

#include <functional>
#include <memory>
#include <tuple>
#include <vector>

namespace wf {
namespace {

using namespace Qt::StringLiterals;

// A dictionary object over its own text store.
struct Dictionary {
    Dictionary(int kind, int source, int target, const QStringList& lines = {})
        : object(std::make_unique<TTransMainDictionary>(kind, kind == 4 ? 3 : 1, source, target)) {
        store.SetIdentity(19, kind, source, target);
        object->SetStore(&store);
        testing::fillList(store, lines);
    }
    TTransMainDictionary* operator->() { return object.get(); }
    TTransMainDictionary& operator*() { return *object; }

    QStringList headwords() {
        QStringList result;
        for (int i = 0; i < object->Count(); ++i)
            result << object->GetEntryText(i);
        return result;
    }
    QStringList lines() {
        QStringList result;
        for (int i = 0; i < store.Count(); ++i)
            result << store.GetEntry(i);
        return result;
    }

    TDictionaryEntriesLocalList store;
    std::unique_ptr<TTransMainDictionary> object;
};

struct Event {
    int action;
    int index;
};

int add(TTransMainDictionary& d, const QString& word, const QString& translation, int wordClass = 0,
        bool silent = false, bool first = false, const QString& code = QString(),
        FeatureSet qualifiers = {}) {
    return d.AddEntryRaw(word, translation, QString(), QString(), false, code, silent, first, qualifiers,
                         wordClass);
}

QStringList translationsOf(const TTransDictionarySubentry& subentry) {
    QStringList result;
    for (int m = 0; m < subentry.Meanings.Count(); ++m)
        result << subentry.Meanings.Items(m)->TranslationsText();
    return result;
}

class UserDictionary : public ::testing::Test {
protected:
    UserDictionary() : user(4, LanguageEnglish, LanguageGerman) {
        user->OnEntriesChanged = [this](TTransMainDictionary* sender, int action, int index) {
            EXPECT_EQ(sender, user.object.get());
            events.push_back({action, index});
        };
    }
    Dictionary user;
    std::vector<Event> events;
};

TEST_F(UserDictionary, NewHeadwordsGoToTheirSortedPlace) {
    EXPECT_EQ(add(*user, u"dog"_s, u"Hund"_s), 0);
    EXPECT_EQ(add(*user, u"cat"_s, u"Katze"_s), 0);
    EXPECT_EQ(add(*user, u"emu"_s, u"Emu"_s), 2);
    EXPECT_EQ(add(*user, u"Dog"_s, u"Hund2"_s), 1);
    EXPECT_EQ(add(*user, u"ant"_s, u"Ameise"_s), 0);
    const QStringList words = user.headwords();
    ASSERT_EQ(words.size(), 5);
    for (int i = 0; i + 1 < words.size(); ++i)
        EXPECT_LE(CompareForLanguage(words[i], words[i + 1], user->CompareLanguage, DefaultCompareOptions), 0)
            << words.join(u',').toStdString();
    // Every new line is found again by the lookup at the index it was given.
    for (const QString& word : words) {
        int index = -1;
        ASSERT_TRUE(user->FindWord(word, index)) << word.toStdString();
        EXPECT_EQ(user->GetEntryText(index), word);
    }
    EXPECT_EQ(user->MainPositions.size(), 5);
    EXPECT_TRUE(user->Changed);
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events.back().action, EntriesAdded);
    EXPECT_EQ(events.back().index, 0);
}

TEST_F(UserDictionary, SameCodeAddsAMeaningOtherCodeASubentry) {
    add(*user, u"run"_s, u"laufen"_s, 1);
    add(*user, u"run"_s, u"rennen"_s, 1);
    add(*user, u"run"_s, u"Lauf"_s, 0, false, false, QString(), FeatureSet().set(7));
    ASSERT_EQ(user->Count(), 1);
    const TTransDictionaryEntry* entry = user->GetEntry(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->Headword, u"run"_s);
    ASSERT_EQ(entry->Subentries.Count(), 2);
    EXPECT_EQ(translationsOf(*entry->Subentries.Items(0)), (QStringList{u"laufen"_s, u"rennen"_s}));
    EXPECT_EQ(entry->Subentries.Items(0)->UserInfo.pos, 1);
    EXPECT_EQ(translationsOf(*entry->Subentries.Items(1)), QStringList{u"Lauf"_s});
    // An empty qualifier set is stored as {0}.
    EXPECT_EQ(entry->Subentries.Items(0)->Meanings.Items(0)->Qualifiers, FeatureSet().set(0));
    EXPECT_EQ(entry->Subentries.Items(1)->Meanings.Items(0)->Qualifiers, FeatureSet().set(7));

    // Make first: the meaning and its subentry move to the front.
    add(*user, u"run"_s, u"Anlauf"_s, 0, false, true);
    entry = user->GetEntry(0);
    EXPECT_EQ(translationsOf(*entry->Subentries.Items(0)), (QStringList{u"Anlauf"_s, u"Lauf"_s}));
    // A given subentry code wins over the word class.
    add(*user, u"run"_s, u"Rennen"_s, 0, false, false, u"77"_s);
    entry = user->GetEntry(0);
    ASSERT_EQ(entry->Subentries.Count(), 3);
    EXPECT_EQ(entry->Subentries.Items(2)->Code, u"77"_s);
}

TEST_F(UserDictionary, GetEntryParsesOnceUntilAnEdit) {
    add(*user, u"cat"_s, u"Katze"_s);
    add(*user, u"dog"_s, u"Hund"_s);
    Dictionary linked(4, LanguageEnglish, LanguageGerman);
    user->LinkedDictionary = linked.object.get();

    // A change to the cached entry shows whether the next call parsed again.
    auto marked = [&](int index) {
        user->GetEntry(index);
        user->CurrentEntry.AuxText = u"cached"_s;
    };
    auto reparsed = [&](int index) { return user->GetEntry(index)->AuxText != u"cached"; };

    marked(1);
    EXPECT_FALSE(reparsed(1));
    EXPECT_EQ(user->GetEntry(1)->Headword, u"dog"_s);
    user->CurrentEntry.Edited = true;
    EXPECT_TRUE(reparsed(1));

    const std::vector<std::pair<const char*, std::function<void()>>> edits = {
        {"add", [&] { add(*user, u"ant"_s, u"Ameise"_s); }},
        {"add meaning", [&] { add(*user, u"dog"_s, u"Köter"_s); }},
        {"replace", [&] { user->ReplaceMeaningRaw(0, 0, QString(), QString(), {}, u"Ameisen"_s, 0); }},
        {"rename", [&] { user->RenameEntryRaw(0, u"bee"_s); }},
        {"delete meaning", [&] { user->DeleteMeaning(2, 0, 1); }},
        {"delete", [&] { user->Delete(0); }},
    };
    for (const auto& [name, edit] : edits) {
        marked(0);
        linked->CachedIndex = 5;
        edit();
        EXPECT_TRUE(reparsed(0)) << name;
        EXPECT_EQ(linked->CachedIndex, -1) << name;
    }
    // After all edits the entry at 0 is what the store holds.
    EXPECT_EQ(user.headwords(), (QStringList{u"cat"_s, u"dog"_s}));
    EXPECT_EQ(user->GetEntry(0)->Headword, u"cat"_s);
    EXPECT_EQ(translationsOf(*user->GetEntry(1)->Subentries.Items(0)), QStringList{u"Hund"_s});
}

TEST_F(UserDictionary, BadIndexesChangeNothing) {
    add(*user, u"dog"_s, u"Hund"_s);
    user->GetEntry(0);
    const QStringList before = user.lines();
    events.clear();
    user->Changed = false;

    for (int bad : {-1, 1, 1000, std::numeric_limits<int>::min()}) {
        EXPECT_EQ(user->GetEntry(bad), nullptr) << bad;
        EXPECT_EQ(user->CurrentEntry.Headword, u"dog"_s) << "the previous entry stays";
        EXPECT_EQ(user->GetFormattedLine(bad), QString());
        EXPECT_EQ(user->FormatLine(bad), QString());
        EXPECT_FALSE(user->Delete(bad));
        EXPECT_EQ(user->RenameEntryRaw(bad, u"cat"_s), bad);
        EXPECT_EQ(user->MainPositionOf(bad), 0);
        // Each index of the meaning address in turn.
        EXPECT_FALSE(user->DeleteMeaning(bad, 0, 0));
        EXPECT_FALSE(user->DeleteMeaning(0, bad, 0));
        EXPECT_FALSE(user->DeleteMeaning(0, 0, bad));
        EXPECT_FALSE(user->ReplaceMeaningRaw(bad, 0, QString(), QString(), {}, u"x"_s, 0));
        EXPECT_FALSE(user->ReplaceMeaningRaw(0, bad, QString(), QString(), {}, u"x"_s, 0));
        EXPECT_FALSE(user->ReplaceMeaningRaw(0, 0, QString(), QString(), {}, u"x"_s, bad));
    }
    EXPECT_EQ(user.lines(), before);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(user->Changed);

    // No store at all.
    TTransMainDictionary bare(4, 3, LanguageEnglish, LanguageGerman);
    EXPECT_EQ(bare.GetEntry(0), nullptr);
    EXPECT_EQ(add(bare, u"dog"_s, u"Hund"_s), -1);
    EXPECT_FALSE(bare.Delete(0));
}

TEST_F(UserDictionary, ReplaceAndDeleteMeanings) {
    add(*user, u"dog"_s, u"Hund"_s);
    add(*user, u"dog"_s, u"Köter"_s);
    user->GetEntry(0);
    user->CurrentEntry.Subentries.Items(0)->Meanings.Items(1)->Hidden = true;
    events.clear();
    ASSERT_TRUE(user->ReplaceMeaningRaw(0, 0, u"iq"_s, u"51"_s, {}, u"Töle"_s, 1));
    const TTransDictionaryMeaning* replaced = user->GetEntry(0)->Subentries.Items(0)->Meanings.Items(1);
    EXPECT_EQ(replaced->TranslationsText(), u"Töle"_s);
    EXPECT_EQ(replaced->UserInfo.qual, u"51"_s);
    EXPECT_EQ(replaced->UserInfo.inflqual, u"iq"_s);
    EXPECT_EQ(replaced->Qualifiers, FeatureSet().set(0));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].action, EntriesEdited);

    ASSERT_TRUE(user->DeleteMeaning(0, 0, 0));
    ASSERT_TRUE(user->DeleteMeaning(0, 0, 0));
    // The last meaning of the last subentry: the line keeps the headword, a blank and the separator.
    EXPECT_EQ(user.lines(), QStringList{u"dog _"_s});
    EXPECT_EQ(user->GetEntry(0)->Subentries.Count(), 0);
    EXPECT_FALSE(user->DeleteMeaning(0, 0, 0));
}

TEST_F(UserDictionary, RenameMovesOrMergesTheSubentries) {
    add(*user, u"cat"_s, u"Katze"_s);
    add(*user, u"dog"_s, u"Hund"_s);
    add(*user, u"dog"_s, u"bellen"_s, 1);
    user->UpdateMainPositions(true);
    events.clear();

    // Into an existing headword: its subentries are joined by the moved ones, the old line goes.
    EXPECT_EQ(user->RenameEntryRaw(1, u"cat"_s), 0);
    EXPECT_EQ(user.headwords(), QStringList{u"cat"_s});
    const TTransDictionaryEntry* cat = user->GetEntry(0);
    ASSERT_EQ(cat->Subentries.Count(), 3);
    EXPECT_EQ(translationsOf(*cat->Subentries.Items(0)), QStringList{u"Katze"_s});
    EXPECT_EQ(translationsOf(*cat->Subentries.Items(1)), QStringList{u"Hund"_s});
    EXPECT_EQ(translationsOf(*cat->Subentries.Items(2)), QStringList{u"bellen"_s});
    EXPECT_EQ(user->MainPositions.size(), 1);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].action, EntriesEdited);
    EXPECT_EQ(events[0].index, 0);

    // To a new headword: the entry moves to its sorted place.
    add(*user, u"ant"_s, u"Ameise"_s);
    EXPECT_EQ(user->RenameEntryRaw(0, u"zebu"_s), 1);
    EXPECT_EQ(user.headwords(), (QStringList{u"cat"_s, u"zebu"_s}));
    EXPECT_EQ(translationsOf(*user->GetEntry(1)->Subentries.Items(0)), QStringList{u"Ameise"_s});
}

TEST(QuickAdd, ItemsAreAddedAndTheRestHandedBack) {
    Dictionary user(4, LanguagePolish, LanguageEnglish);
    std::vector<Event> events;
    user->OnEntriesChanged = [&](TTransMainDictionary*, int action, int index) {
        events.push_back({action, index});
    };
    QString text = u"dom+r+house;x+q+y"_s;
    int count = -1;
    user->MergeEntryLine(text, count, LanguagePolish);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(text, u"x+q+y;"_s);
    ASSERT_EQ(user->Count(), 1);
    const TTransDictionaryEntry* entry = user->GetEntry(0);
    EXPECT_EQ(entry->Headword, u"dom"_s);
    EXPECT_EQ(entry->Subentries.Items(0)->UserInfo.pos, 0);
    EXPECT_EQ(translationsOf(*entry->Subentries.Items(0)), QStringList{u"house"_s});
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].action, EntriesAdded);
    EXPECT_EQ(events[0].index, -1);

    // CR LF between items is one separator; nothing understood, no event.
    text = u"kot+r+cat\r\npies+c+bark"_s;
    user->MergeEntryLine(text, count, LanguagePolish);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(text, QString());
    EXPECT_EQ(user.headwords(), (QStringList{u"dom"_s, u"kot"_s, u"pies"_s}));
    EXPECT_EQ(user->GetEntry(2)->Subentries.Items(0)->UserInfo.pos, 1);
    events.clear();
    text = u"nothing here"_s;
    user->MergeEntryLine(text, count, LanguagePolish);
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(events.empty());
}

TEST(MainPositions, UserEntriesAmongTheMainOnes) {
    Dictionary main(0, LanguageEnglish, LanguageGerman,
                    {u"ant_0 Ameise"_s, u"cat_0 Katze"_s, u"emu_0 Emu"_s});
    Dictionary user(4, LanguageEnglish, LanguageGerman);
    user->MainDictionary = main.object.get();
    add(*user, u"dog"_s, u"Hund"_s);
    add(*user, u"cat"_s, u"Kater"_s);
    add(*user, u"zebu"_s, u"Zebu"_s);
    EXPECT_EQ(user->MainPositions, (QStringList{u"1"_s, u"2"_s, u"3"_s}));
    EXPECT_EQ(user->MainPositionOf(1), 2);
    // A kept text that is not a number is computed again.
    user->MainPositions[2] = QString();
    EXPECT_EQ(user->MainPositionOf(2), 3);
    user->MainPositions = {u"9"_s, u"x"_s, u"y"_s, u"z"_s};
    user->UpdateMainPositions(false);
    EXPECT_EQ(user->MainPositions, (QStringList{u"1"_s, u"2"_s, u"3"_s}));
    EXPECT_TRUE(user->MainPositionsValid);
    Dictionary alone(4, LanguageEnglish, LanguageGerman, {u"dog _"_s});
    EXPECT_EQ(alone->MainPosition(u"dog"_s), 0);
}

TEST(UserDictionaryFile, EditsAreSavedByReplacingTheFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"engdeu1.su"_s);
    const QString link = dir.filePath(u"previous.su"_s);
    Dictionary user(4, LanguageEnglish, LanguageGerman);
    user->Scrambled = true;
    user->ConfigureStore();
    add(*user, u"dog"_s, u"Hund"_s);
    ASSERT_TRUE(user.store.Save(path, false));
    const QByteArray first = testing::readBytes(path);
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(link).constData()), 0);

    add(*user, u"cat"_s, u"Katze"_s);
    user->DeleteMeaning(1, 0, 0);
    ASSERT_TRUE(user.store.Save(path, false));
    // The old file was replaced, not written into: its other link still holds the old content.
    EXPECT_EQ(testing::readBytes(link), first);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);

    Dictionary reread(4, LanguageEnglish, LanguageGerman);
    reread->Scrambled = true;
    reread->ConfigureStore();
    ASSERT_TRUE(reread.store.Open(path, false, true));
    EXPECT_EQ(reread.lines(), user.lines());
    EXPECT_EQ(reread.headwords(), (QStringList{u"cat"_s, u"dog"_s}));
}

TEST(LanguageFilters, KeepTheTextOfTheStoresSecondLanguage) {
    Dictionary sp(6, LanguageGerman, LanguageEnglish,
                  {u"Hund_0 {lang:en}dog{lang:fr}chien{lang:all}, Tier"_s, u"Katze_0 cat"_s,
                   u"Maus_0 {lang:en}mouse{lang:xx"_s});
    sp->ApplyLanguageFilters();
    EXPECT_EQ(sp.lines(), (QStringList{u"Hund_0 dog, Tier"_s, u"Katze_0 cat"_s, u"Maus_0 mouse{lang:xx"_s}));
}

TEST(CopySettings, LanguagesMarkupAndFlags) {
    Dictionary from(13, LanguageGerman, LanguageEnglish);
    from->SetFullMarkup(GetMarkupCharacters(LanguageGerman, LanguageEnglish));
    from->Scrambled = true;
    from->ParsePhrases = true;
    from->SourceInternalSpelling = true;
    Dictionary to(14, LanguageEnglish, LanguagePolish);
    to->CopySettings(*from);
    EXPECT_EQ(to->Kind, 14);
    EXPECT_EQ(to->SourceLanguage, LanguageGerman);
    EXPECT_EQ(to->TargetNumber, from->TargetNumber);
    EXPECT_EQ(to->CompareLanguage, from->CompareLanguage);
    EXPECT_EQ(to->QualifierBrackets, from->QualifierBrackets);
    EXPECT_EQ(to->MeaningSeparators, from->MeaningSeparators);
    EXPECT_TRUE(to->Scrambled);
    EXPECT_TRUE(to.store.Scrambled);
    EXPECT_TRUE(to->ParsePhrases);
    EXPECT_TRUE(to->SourceInternalSpelling);
}

// Entries parsed before are given again while the lines they came from stay; an edit of the line, of a
// line its cross reference inlines or of the phrase dictionary's lines gives the new parse.
TEST(KeptEntries, FollowTheirLines) {
    Dictionary main(0, LanguageGerman, LanguageEnglish,
                    {u"Hund_0 dog ; == Köter"_s, u"Katze_0 cat"_s, u"Köter_0 cur"_s});
    auto meanings = [&](int index) {
        const TTransDictionaryEntry* entry = main->GetEntry(index);
        if (!entry) return QString();
        QStringList all;
        for (int s = 0; s < entry->Subentries.Count(); ++s)
            all << translationsOf(*entry->Subentries.Items(s));
        return entry->Headword + u':' + all.join(u',');
    };
    struct Step {
        const char* name;
        std::function<void()> edit;
        int index;
        QString expected;
    };
    const Step steps[] = {
        {"first parse", {}, 0, u"Hund:dog,cur"_s},
        {"another entry", {}, 1, u"Katze:cat"_s},
        {"kept", {}, 0, u"Hund:dog,cur"_s},
        {"its own line edited", [&] { main.store.SetEntry(1, u"Katze_0 cat, puss"_s); }, 1, u"Katze:cat,puss"_s},
        {"the inlined line edited", [&] { main.store.SetEntry(2, u"Köter_0 mongrel"_s); }, 0,
         u"Hund:dog,mongrel"_s},
        {"a line inserted before it", [&] { main.store.Insert(0, u"Affe_0 ape"_s); }, 1, u"Hund:dog,mongrel"_s},
        {"the new line", {}, 0, u"Affe:ape"_s},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        if (step.edit) step.edit();
        // Another index first, so that the entry asked for is not the current one.
        main->GetEntry(step.index == 0 ? 1 : 0);
        EXPECT_EQ(meanings(step.index).toStdString(), step.expected.toStdString());
    }
    ASSERT_TRUE(main->ParsedEntries);
    EXPECT_GT(main->ParsedEntries->Count(), 0);

    // A kept entry stays readable after the next call, as the current entry would.
    main->GetEntry(2);
    const TTransDictionaryEntry* kept = main->GetEntry(0);
    main->GetEntry(1);
    EXPECT_EQ(kept->Headword, u"Affe"_s);
    // A setting the parse reads changed, and the current entry dropped as the dictionary sets do: every
    // entry is parsed again.
    main->HiddenFeatures.set(3);
    main->CachedIndex = -1;
    main->GetEntry(2);
    EXPECT_EQ(main->ParsedEntries->Count(), 1);
}

// A shared entry is the kept one itself, and outlives the dictionary's dropping it; the current entry comes
// as a copy.
TEST(KeptEntries, SharedEntriesOutliveTheCache) {
    Dictionary main(0, LanguageGerman, LanguageEnglish,
                    {u"Hund_0 dog, hound"_s, u"Katze_0 cat"_s, u"Maus_0 mouse"_s});
    const std::shared_ptr<const TTransDictionaryEntry> dog = main->SharedEntry(0);
    ASSERT_TRUE(dog);
    main->GetEntry(1);
    EXPECT_EQ(main->GetEntry(0), dog.get());
    EXPECT_EQ(main->SharedEntry(0), dog);

    const std::shared_ptr<const TTransDictionaryEntry> current = main->SharedEntry(1);
    ASSERT_TRUE(current);
    EXPECT_NE(current.get(), &main->CurrentEntry);
    EXPECT_EQ(current->Headword, u"Katze"_s);
    // An entry not kept yet is parsed into a kept one, the current entry left as it was.
    const std::shared_ptr<const TTransDictionaryEntry> mouse = main->SharedEntry(2);
    ASSERT_TRUE(mouse);
    EXPECT_EQ(mouse->Headword, u"Maus"_s);
    EXPECT_EQ(mouse->Index, 2);
    EXPECT_EQ(main->CurrentEntry.Headword, u"Katze"_s);
    EXPECT_EQ(main->GetEntry(2), mouse.get());

    main.store.SetEntry(0, u"Hund_0 cur"_s);
    main->CachedIndex = -1;
    EXPECT_EQ(translationsOf(*main->GetEntry(0)->Subentries.Items(0)), QStringList{u"cur"_s});
    EXPECT_EQ(translationsOf(*dog->Subentries.Items(0)), (QStringList{u"dog"_s, u"hound"_s}));
    EXPECT_EQ(main->SharedEntry(-1), nullptr);
    EXPECT_EQ(main->SharedEntry(3), nullptr);
}

// ---- Cross references ----

TEST(FormatLine, ReferencesAreInlinedOnce) {
    Dictionary main(0, LanguageGerman, LanguageEnglish,
                    {u"Hund_0 dog ; == Köter ; hound"_s, u"Katze_0 cat ; == Katze"_s,
                     u"Köter_0 cur, mongrel"_s, u"Maus_0 mouse ; == Ratte"_s, u"Rabe_0 raven ; == Ziege"_s,
                     u"Ziege_0 goat ; == Rabe"_s});
    EXPECT_EQ(main->FormatLine(0), u"Hund_0 dog ; cur, mongrel ; hound  "_s);
    EXPECT_TRUE(main->CrossReferencesExpanded);
    const TTransDictionaryEntry* hund = main->GetEntry(0);
    ASSERT_EQ(hund->Subentries.Count(), 1);
    EXPECT_EQ(translationsOf(*hund->Subentries.Items(0)),
              (QStringList{u"dog"_s, u"cur"_s, u"mongrel"_s, u"hound"_s}));

    // A line that points to itself is not expanded; the word is put back.
    EXPECT_EQ(main->FormatLine(1), u"Katze_0 cat ; Katze"_s);
    EXPECT_FALSE(main->CrossReferencesExpanded);
    // A headword that is not there stays as text.
    EXPECT_EQ(main->FormatLine(3), u"Maus_0 mouse ;  Ratte "_s);
    EXPECT_FALSE(main->CrossReferencesExpanded);
    // Two lines that point to each other: each is inlined once and the chain ends.
    const QString rabe = main->FormatLine(4);
    EXPECT_EQ(rabe.count(u"goat"_s), 1);
    EXPECT_EQ(rabe.count(u"raven"_s), 1);
    EXPECT_FALSE(rabe.contains(u"=="_s));
}

TEST(FormatLine, OtherLanguagesKeepTheReferencedCode) {
    Dictionary hu(0, LanguageHungarian, LanguageEnglish, {u"eb_1 hound"_s, u"kutya_0 dog ; == eb"_s});
    EXPECT_EQ(hu->FormatLine(1), u"kutya_0 dog ; #1 hound "_s);
    Dictionary nl(0, LanguageDutch, LanguageEnglish, {u"hond_0 dog ; == rekel"_s, u"rekel_0 cur"_s});
    EXPECT_EQ(nl->FormatLine(0), u"hond_0 dog ; == rekel"_s); // no expansion for Dutch
    // "===" also drops the context groups of the inlined article.
    Dictionary de(0, LanguageGerman, LanguageEnglish,
                  {u"Hund_0 dog ; === Köter"_s, u"Köter_0 cur (pej), mutt"_s});
    EXPECT_EQ(de->FormatLine(0), u"Hund_0 dog ; cur , mutt "_s);
}

TEST(FormatLine, EnglishReferencesAndDialectMarkers) {
    Dictionary en(0, LanguageEnglish, LanguageGerman,
                  {u"bairn_0 child ; ==% the kid ×wee bairn ==% small child"_s, u"dog_0 Hund"_s,
                   u"kid_1 Kind #8 scherzen"_s, u"pup_0 Welpe ; == dog"_s});
    // The dialect marker opens a subentry labelled by it, followed by the noun subentries of the word;
    // in the phrases it becomes a gloss.
    EXPECT_EQ(en->FormatLine(0).toStdString(),
              "bairn_#0 child ; #*Ą ==% the kid  #1 Kind ×wee bairn (dialekt szkocki) =  small child");
    EXPECT_TRUE(en->CrossReferencesExpanded);
    // "== word" takes the place of the subentry's code and the text before it; no subentry of "dog" fits
    // the code 0, so its whole article goes in with its own code.
    EXPECT_EQ(en->FormatLine(3).toStdString(), "pup_#0 Hund ");
    const TTransDictionaryEntry* pup = en->GetEntry(3);
    ASSERT_EQ(pup->Subentries.Count(), 1);
    EXPECT_EQ(translationsOf(*pup->Subentries.Items(0)), QStringList{u"Hund"_s});
}

// A dialect reference without an article takes every subentry; one without a code stays without.
TEST(FormatLine, DialectReferenceKeepsSubentriesWithoutCode) {
    Dictionary en(0, LanguageEnglish, LanguageGerman,
                  {u"bairn_0 child ; ==% kid"_s, u"kid_1 Kind# scherzen"_s});
    EXPECT_EQ(en->FormatLine(0).toStdString(), "bairn_#0 child ; #*Ą ==% kid #1 Kind# scherzen ");
}

struct FormatCase {
    const char16_t* line;
    const char* expected;
};

// Meaning qualifiers in front of a reference of a main dictionary are copied into every inlined meaning.
TEST(FormatLine, MeaningQualifiersGoIntoTheInlinedMeanings) {
    const FormatCase cases[] = {
        // German: the article goes in without its code.
        {u"Hund_0 {HIDE} == Köter", "Hund_0 {HIDE} {HIDE} cur (a, b), {HIDE} mutt, (alt)#1 {HIDE} Köter "},
        {u"Hund_0 {SHOW} {PERS} {adjposs} == Köter",
         "Hund_0 {SHOW} {PERS} {adjposs} {SHOW} {adjposs} cur (a, b), {SHOW} {adjposs} mutt, (alt)#1 "
         "{SHOW} {adjposs} Köter "},
        // Groups without a meaning feature, and groups of an earlier meaning, are not copied.
        {u"Hund_0 {PERS} == Köter", "Hund_0 {PERS} cur (a, b), mutt, (alt)#1 Köter "},
        {u"Hund_0 {HIDE} dog ; == Köter", "Hund_0 {HIDE} dog ; cur (a, b), mutt, (alt)#1 Köter "},
        // The rest of the meaning follows the first inlined subentry.
        {u"Hund_0 {HIDE} == Köter, hound", "Hund_0 {HIDE} {HIDE} cur (a, b), {HIDE} mutt, (alt) , hound #1 "
                                           "{HIDE} Köter "},
    };
    for (const FormatCase& c : cases) {
        Dictionary de(0, LanguageGerman, LanguageEnglish,
                      {QString::fromUtf16(c.line), u"Köter_0 cur (a, b), mutt, (alt)#1 Köter"_s});
        de->QualifierBrackets = u"{"_s;
        EXPECT_EQ(de->FormatLine(0).toStdString(), c.expected) << QString::fromUtf16(c.line).toStdString();
    }
    // A kept code stays first in its subentry.
    Dictionary hu(0, LanguageHungarian, LanguageEnglish, {u"eb_1 hound"_s, u"kutya_0 {HIDE} == eb"_s});
    hu->QualifierBrackets = u"{"_s;
    EXPECT_EQ(hu->FormatLine(1).toStdString(), "kutya_0 {HIDE} #1 {HIDE} hound ");
    const TTransDictionaryEntry* kutya = hu->GetEntry(1);
    ASSERT_EQ(kutya->Subentries.Count(), 2);
    ASSERT_EQ(kutya->Subentries.Items(1)->Meanings.Count(), 1);
    EXPECT_TRUE(kutya->Subentries.Items(1)->Meanings.Items(0)->Hidden);
    // Only main dictionaries with qualifier brackets copy them.
    Dictionary extra(1, LanguageGerman, LanguageEnglish, {u"Hund_0 {HIDE} == Köter"_s, u"Köter_0 cur"_s});
    extra->QualifierBrackets = u"{"_s;
    EXPECT_EQ(extra->FormatLine(0).toStdString(), "Hund_0 {HIDE} cur ");
    Dictionary plain(0, LanguageGerman, LanguageEnglish, {u"Hund_0 {HIDE} == Köter"_s, u"Köter_0 cur"_s});
    EXPECT_EQ(plain->FormatLine(0).toStdString(), "Hund_0 {HIDE} cur ");
}

// An English "== word" brings in the subentries of the word whose codes fit the code of its subentry.
TEST(FormatLine, EnglishReferencesTakeTheFittingSubentries) {
    const FormatCase cases[] = {
        {u"colour_42 == color", "colour_#342 gefärbt "},
        {u"colour_4 == color", "colour_#4 farbig (alt)#1 Farbe "},
        {u"colour_*4 == color", "colour_#4 farbig (alt)#1 Farbe "},
        {u"colour_34 == color ; bunt", "colour_#4 farbig (alt)#1 Farbe ; bunt"},
        // A second subentry keeps its place; "===" drops the context groups.
        {u"colour_1 Farbe#4 === color", "colour_#1 Farbe#4 farbig#1 Farbe "},
        // Nothing fits: the whole article with its own code.
        {u"colour_42 == hue", "colour_#6 tönen#7 färben "},
        {u"colour_6 == hue", "colour_#6 tönen#7 färben "},
        // Not found: the word is put back after the code.
        {u"colour_4 == huex", "colour_#4  huex "},
    };
    for (const FormatCase& c : cases) {
        Dictionary en(0, LanguageEnglish, LanguageGerman,
                      {u"color_1 Farbe#4 farbig (alt)#342 gefärbt#42 bunt#31 Kolorit"_s,
                       QString::fromUtf16(c.line), u"hue_6 tönen#7 färben"_s});
        EXPECT_EQ(en->FormatLine(1).toStdString(), c.expected) << QString::fromUtf16(c.line).toStdString();
    }
}

// An Italian "978" reference from a shortened infinitive keeps only the first subentry when it is a verb.
TEST(FormatLine, ItalianShortInfinitivesKeepTheVerb) {
    const FormatCase cases[] = {
        {u"andar_978 ==andare", "andar_ #6 andare, go"},
        // Whatever follows the first subentry goes, the rest of the reference's meaning included.
        {u"andar_978 ==andare ; camminare", "andar_ #6 andare, go"},
        // Another code keeps every subentry.
        {u"andar_X ==andare", "andar_ #6 andare, go#1 andata "},
        // Not the headword with "e": everything stays.
        {u"andar_978 ==venire", "andar_ #%7 venire#1 venuta "},
    };
    for (const FormatCase& c : cases) {
        Dictionary it(
            0, LanguageItalian, LanguageEnglish,
            {QString::fromUtf16(c.line), u"andare_6 andare, go#1 andata"_s, u"venire_%7 venire#1 venuta"_s});
        EXPECT_EQ(it->FormatLine(0).toStdString(), c.expected) << QString::fromUtf16(c.line).toStdString();
    }
    // The first subentry must be a verb.
    Dictionary it(0, LanguageItalian, LanguageEnglish, {u"amor_978 ==amore"_s, u"amore_1 love#6 x"_s});
    EXPECT_EQ(it->FormatLine(0).toStdString(), "amor_ #1 love#6 x ");
    // "R" counts too.
    Dictionary upper(0, LanguageItalian, LanguageEnglish, {u"AMAR_978 ==AMARe"_s, u"AMARe_6 love#1 y"_s});
    EXPECT_EQ(upper->FormatLine(0).toStdString(), "AMAR_ #6 love");
}

// French and Spanish put an article that stands alone in its subentry right after the separator.
TEST(FormatLine, FrenchArticlesGoRightAfterTheSeparator) {
    Dictionary fr(0, LanguageFrench, LanguageEnglish,
                  {u"chien_ == toutou"_s, u"clebs_0 cur ; == toutou"_s, u"toutou_0 doggy"_s});
    EXPECT_EQ(fr->FormatLine(0).toStdString(), "chien_#0 doggy  ");
    EXPECT_EQ(fr->FormatLine(1).toStdString(), "clebs_0 cur ; doggy ");
}

TEST(FormatLine, WhileSearchResultsAreShownTheEntriesAreLookedUp) {
    Dictionary main(0, LanguageGerman, LanguageEnglish, {u"Hund_0 dog ; == Köter"_s, u"Köter_0 cur"_s});
    ASSERT_EQ(main->FindPattern(u"hund"_s, false, false), 1);
    main->UseSecondaryStore(true);
    EXPECT_EQ(main->FormatLine(0), u"Hund_0 dog ; cur "_s);
    EXPECT_EQ(main->Store, main->Results.get());
    main->UseSecondaryStore(false);
}

// The parsed entries of a real dictionary serve the translation through an intermediate language.
TEST(GetEntry, TranslateThroughARealSecondDictionary) {
    Dictionary first(0, LanguagePolish, LanguageEnglish, {u"dom_0 house"_s});
    Dictionary second(0, LanguageEnglish, LanguageGerman, {u"house_0 Haus, Gebäude"_s});
    TTransDictionaryEntry entry;
    entry.Assign(*first->GetEntry(0));
    entry.TranslateThrough(*first, second.object.get(), LanguageEnglish, LanguagePolish);
    ASSERT_EQ(entry.Subentries.Count(), 1);
    EXPECT_EQ(translationsOf(*entry.Subentries.Items(0)), (QStringList{u"Haus"_s, u"Gebäude"_s}));
}

// ---- Export and import ----

TEST(ExportImport, SeparatorsAndRanges) {
    Dictionary user(4, LanguageEnglish, LanguageGerman);
    add(*user, u"run"_s, u"laufen"_s, 1);
    add(*user, u"run"_s, u"Lauf"_s, 0);
    // Three translation slots of one meaning are joined by blanks.
    user->GetEntry(0);
    TTransDictionaryMeaning* meaning = user->CurrentEntry.Subentries.Items(0)->Meanings.Items(0);
    meaning->InsertTranslation(1, u"sehr"_s, QString());
    meaning->InsertTranslation(2, u"schnell"_s, QString());
    user.store.SetEntry(0, user->CurrentEntry.AsLine(*user));
    user->CachedIndex = -1;

    const TDictionaryExportSettings settings{u" = "_s, u"; "_s};
    QStringList list;
    user->ExportEntries(settings, list, 0);
    EXPECT_EQ(list, QStringList{u"run = laufen sehr schnell; Lauf"_s});

    Dictionary back(4, LanguageEnglish, LanguageGerman);
    EXPECT_EQ(back->ImportEntries(settings, {u"run = laufen; Lauf"_s, u"  =  x"_s, u"lonely"_s, QString()},
                                  nullptr, 0),
              2);
    ASSERT_EQ(back->Count(), 1);
    const TTransDictionaryEntry* entry = back->GetEntry(0);
    ASSERT_EQ(entry->Subentries.Count(), 1);
    EXPECT_EQ(entry->Subentries.Items(0)->Code, CategoryCodeList(CategoryNone, LanguageEnglish));
    EXPECT_EQ(translationsOf(*entry->Subentries.Items(0)), (QStringList{u"laufen"_s, u"Lauf"_s}));

    // Double blanks inside a translation become one.
    back->ImportEntries(settings, {u"go = gehen  los"_s}, nullptr, 0);
    EXPECT_EQ(translationsOf(*back->GetEntry(0)->Subentries.Items(0)), QStringList{u"gehen los"_s});

    Dictionary many(4, LanguageEnglish, LanguageGerman);
    for (int i = 0; i < 100; ++i)
        many.store.Add(u"w%1 _"_s.arg(i, 3, 10, QChar(u'0')));
    many->ExportEntries(settings, list, 20);
    EXPECT_EQ(list.size(), 21);
    user->ExportEntries(settings, list, 20);
    EXPECT_EQ(list.size(), 1);
}

TEST(ExportImport, PreviewFillsRecordsAndLeavesTheDictionary) {
    Dictionary user(4, LanguageEnglish, LanguageGerman);
    TCustomSlownikHasloItems records(2, 3);
    const QStringList lines{u"dog = Hund; Köter"_s, u"cat = "_s, u"emu = Emu"_s, u"ant = Ameise"_s};
    EXPECT_EQ(user->ImportEntries({u" = "_s, u"; "_s}, lines, &records, 2), 3);
    EXPECT_EQ(user->Count(), 0);
    ASSERT_EQ(records.Count(), 2);
    const TCustomSlownikHaslo& dog = records.Items(0)->Record;
    EXPECT_EQ(dog.GetHeadword(), u"dog"_s);
    ASSERT_EQ(dog.Subrecords.Count(), 1);
    ASSERT_EQ(dog.Subrecords.Items(0)->Meanings.Count(), 2);
    EXPECT_EQ(dog.Subrecords.Items(0)->Meanings.Items(1)->Text, u"Köter"_s);
    EXPECT_EQ(records.Items(1)->Record.GetHeadword(), u"emu"_s);
}

TEST(ExportImport, RoundTripWithNonLatinText) {
    // Russian headwords and French translations in the internal spelling; exported in native script.
    const TDictionaryExportSettings settings{u"\t"_s, u" | "_s};
    Dictionary user(4, LanguageRussian, LanguageFrench);
    EXPECT_GE(user->AddEntry(u"кот"_s, u"chat"_s, QString(), QString(), false, QString(), false, false, {},
                             CategoryNone),
              0);
    add(*user, user->GetEntryText(0), u"naíf"_s, CategoryNone);
    user->AddEntry(u"ёжик"_s, u"hérisson"_s, QString(), QString(), false, QString(), false, false, {},
                   CategoryNone);
    user->AddEntry(u"дом"_s, u"maison"_s, QString(), QString(), false, QString(), false, false, {},
                   CategoryNone);
    for (const QString& word : user.headwords())
        EXPECT_FALSE(word.contains(QChar(u'к')) || word.contains(QChar(u'д')))
            << "stored in the internal spelling";

    QStringList list;
    user->ExportEntries(settings, list, 0);
    ASSERT_EQ(list.size(), 3);
    EXPECT_TRUE(list.contains(u"кот\tchat | naïf"_s)) << list.join(u'\n').toStdString();
    EXPECT_TRUE(list.contains(u"дом\tmaison"_s));

    QTemporaryDir dir;
    const QString path = dir.filePath(u"export.txt"_s);
    ASSERT_TRUE(WriteDictionaryTextFile(path, list));
    QStringList read;
    ASSERT_TRUE(ReadDictionaryTextFile(path, "windows-1251", read));

    Dictionary back(4, LanguageRussian, LanguageFrench);
    EXPECT_EQ(back->ImportEntries(settings, read, nullptr, 0), 4);
    EXPECT_EQ(back.lines(), user.lines());
    QStringList again;
    back->ExportEntries(settings, again, 0);
    EXPECT_EQ(again, list);
}

} // namespace
} // namespace wf
