// What a user types into the user-dictionary editor reads back from the dictionary line as typed, or the
// edit is refused with a message; lines the writer produced stay the same through any number of rewrites.
#include "dictionary/lookup/main_dictionary.h"
#include "dictionary/stores/dictionary_entries_local_list.h"
#include "foundation/language/language_table.h"
#include "tests/dictionary/store_fixtures.h"
#include "tests/qstring_printer.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

namespace wf {
namespace {

using namespace Qt::StringLiterals;

struct UserWords {
    UserWords(int source = LanguageEnglish, int target = LanguageGerman)
        : words(std::make_unique<TTransMainDictionary>(4, 3, source, target)) {
        store.SetIdentity(19, 4, source, target);
        words->SetStore(&store);
    }
    int add(const QString& headword, const QString& translation) {
        return words->AddEntryRaw(headword, translation, QString(), QString(), false, QString(), false, false,
                                  FeatureSet(), 0);
    }
    // The translations of every meaning of the entry, as the dictionary reads them from its line.
    QStringList meaningsOf(int index) {
        QStringList result;
        const TTransDictionaryEntry* entry = words->GetEntry(index);
        if (!entry) return result;
        for (int s = 0; s < entry->Subentries.Count(); ++s)
            for (int m = 0; m < entry->Subentries.Items(s)->Meanings.Count(); ++m)
                result << entry->Subentries.Items(s)->Meanings.Items(m)->FullTranslations();
        return result;
    }
    // The line rewritten by parsing it and writing the entry again.
    QString rewritten(const QString& line) {
        TTransDictionaryEntry entry(4);
        entry.ParseLine(line, false, *words);
        return entry.AsLine(*words);
    }

    TDictionaryEntriesLocalList store;
    std::unique_ptr<TTransMainDictionary> words;
};

struct TypedCase {
    const char16_t* headword;
    const char16_t* translation;
    TUserTextProblem problem;
};

// The texts users were seen to type, each read back as typed or refused with a message.
TEST(UserText, TypedTextsReadBackAsTypedOrAreRefused) {
    const TypedCase cases[] = {
        {u"dog", u"Hund", TUserTextProblem::None},
        {u"dog", u"  Hund   Tier ", TUserTextProblem::None}, // blanks as the line keeps them: one
        {u"dog", u"Hund (Tier)", TUserTextProblem::None},
        {u"dog", u"(Tier) Hund", TUserTextProblem::None},
        {u"dog", u"Hund/Köter", TUserTextProblem::None},
        {u"dog", u"Hund+Katze", TUserTextProblem::None},
        {u"to go", u"gehen", TUserTextProblem::None},
        {u"Straße", u"street", TUserTextProblem::None},
        {u"dog", u"Hund # Katze", TUserTextProblem::SubentrySeparator},
        {u"dog", u"Hund#", TUserTextProblem::SubentrySeparator},
        {u"dog", u"A×B", TUserTextProblem::PhraseSeparator},
        {u"dog", u"+3 Hund", TUserTextProblem::LineMark},
        {u"dog", u"+ Hund", TUserTextProblem::LineMark},
        {u"dog", u"//", TUserTextProblem::LineMark},
        {u"dog", u"Hund // Köter", TUserTextProblem::LineMark},
        {u"dog", u"Hund /-/", TUserTextProblem::LineMark},
        {u"dog", u"Hund ///", TUserTextProblem::LineMark},
        {u"dog", u"Hund ‰", TUserTextProblem::LineMark},
        {u"dog", u"$an Hund", TUserTextProblem::LineMark},
        {u"dog", u"*Hund", TUserTextProblem::None}, // a user dictionary has no note marks
        {u"dog", u"Hund @x", TUserTextProblem::None},
        {u"dog", u"Hund, Köter", TUserTextProblem::MeaningSeparator},
        {u"dog", u"Hund; Köter", TUserTextProblem::MeaningSeparator},
        {u"dog", u"Hund (Tier", TUserTextProblem::UnclosedBracket},
        {u"dog", u"Hund\nKatze", TUserTextProblem::LineBreak},
        {u"dog", u"Hund\r", TUserTextProblem::LineBreak},
        {u"dog", u"Hund\tKatze", TUserTextProblem::LineBreak},
        {u"dog", u"Hund\u2028Katze", TUserTextProblem::LineBreak},
        {u"a_b", u"Hund", TUserTextProblem::KeySeparator},
        {u"a#b", u"Hund", TUserTextProblem::SubentrySeparator},
        {u"a\nb", u"Hund", TUserTextProblem::LineBreak},
        {u"a×b", u"Hund", TUserTextProblem::PhraseSeparator},
        {u"a``b", u"Hund", TUserTextProblem::None},    // the keyword marker counts in the article only
        {u"dog", u"Hund ``b", TUserTextProblem::None}, // nor has a user dictionary one
        {u"dog", u"Hund (ZNACZSUINFO pos:3)", TUserTextProblem::LineMark},
        {u"dog", u"Hund {NOPRIOR}", TUserTextProblem::LineMark},
    };
    for (const TypedCase& c : cases) {
        const QString headword = QString::fromUtf16(c.headword);
        const QString translation = QString::fromUtf16(c.translation);
        SCOPED_TRACE(headword.toStdString() + " / " + translation.toStdString());
        UserWords user;
        const int index = user.add(headword, translation);
        EXPECT_EQ(user.words->LastEditProblem, c.problem);
        if (c.problem == TUserTextProblem::None) {
            ASSERT_GE(index, 0);
            EXPECT_TRUE(user.words->LastEditError.isEmpty());
            EXPECT_EQ(user.words->GetEntryText(index), NormalizeTypedText(headword));
            EXPECT_EQ(user.meaningsOf(index), QStringList{NormalizeTypedText(translation)});
            const QString line = user.store.GetEntry(index);
            EXPECT_EQ(user.rewritten(line), line);
        } else {
            EXPECT_EQ(index, -1);
            EXPECT_EQ(user.store.Count(), 0);
            EXPECT_EQ(user.words->LastEditError, UserTextProblemText(c.problem));
            EXPECT_FALSE(user.words->LastEditError.isEmpty());
        }
    }
}

// Renaming and replacing check what is typed the same way and change nothing when they refuse.
TEST(UserText, RenameAndReplaceRefuseWithoutChangingTheEntry) {
    UserWords user;
    const int dog = user.add(u"dog"_s, u"Hund"_s);
    ASSERT_EQ(dog, 0);
    const QString line = user.store.GetEntry(0);

    EXPECT_EQ(user.words->RenameEntryRaw(0, u"do_g"_s), -1);
    EXPECT_EQ(user.words->LastEditProblem, TUserTextProblem::KeySeparator);
    EXPECT_FALSE(
        user.words->ReplaceMeaningRaw(0, 0, QString(), QString(), FeatureSet(), u"Hund × Katze"_s, 0));
    EXPECT_EQ(user.words->LastEditProblem, TUserTextProblem::PhraseSeparator);
    EXPECT_FALSE(user.words->ReplaceMeaningRaw(0, 0, u"x)y"_s, QString(), FeatureSet(), u"Hund"_s, 0));
    EXPECT_EQ(user.words->LastEditProblem, TUserTextProblem::LineMark);
    EXPECT_EQ(user.store.Count(), 1);
    EXPECT_EQ(user.store.GetEntry(0), line);

    EXPECT_TRUE(user.words->ReplaceMeaningRaw(0, 0, QString(), QString(), FeatureSet(), u"Köter (alt)"_s, 0));
    EXPECT_EQ(user.meaningsOf(0), QStringList{u"Köter (alt)"_s});
    EXPECT_EQ(user.words->RenameEntryRaw(0, u" hound "_s), 0);
    EXPECT_EQ(user.words->GetEntryText(0), u"hound"_s);
    EXPECT_EQ(user.words->LastEditProblem, TUserTextProblem::None);
}

// The quick-add box hands refused items back with those it did not understand.
TEST(UserText, QuickAddHandsRefusedItemsBack) {
    UserWords user(LanguagePolish, LanguageEnglish);
    QString text = u"dom+r+house;kot+r+cat, kitten;x+q+y;pies+r+dog (Tier"_s;
    int count = -1;
    user.words->MergeEntryLine(text, count, LanguagePolish);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(text, u"x+q+y;kot+r+cat, kitten;pies+r+dog (Tier;"_s);
    EXPECT_EQ(user.words->LastEditProblem, TUserTextProblem::MeaningSeparator);
    ASSERT_EQ(user.words->Count(), 1);
    EXPECT_EQ(user.words->GetEntryText(0), u"dom"_s);
}

// Dictionaries of the other kinds get the checks of the separators, line breaks and brackets only.
TEST(UserText, OtherKindsGetTheSeparatorChecks) {
    TDictionaryEntriesLocalList store;
    TTransMainDictionary main(0, 1, LanguageEnglish, LanguageGerman);
    store.SetIdentity(19, 0, LanguageEnglish, LanguageGerman);
    main.SetStore(&store);
    auto add = [&](const QString& translation) {
        return main.AddEntryRaw(u"dog"_s, translation, QString(), QString(), false, QString(), false, false,
                                FeatureSet(), 0);
    };
    EXPECT_EQ(add(u"Hund"_s), 0);
    EXPECT_EQ(main.LastEditProblem, TUserTextProblem::None);
    EXPECT_EQ(add(u"Hund\nKatze"_s), -1);
    EXPECT_EQ(main.LastEditProblem, TUserTextProblem::LineBreak);
    EXPECT_EQ(add(u"Hund # Katze"_s), -1);
    EXPECT_EQ(main.LastEditProblem, TUserTextProblem::SubentrySeparator);
    EXPECT_EQ(store.Count(), 1);
}

// German source: "(sich)" is read as the reflexive mark, so a translation holding it does not read back.
TEST(UserText, MarksOfTheSourceLanguageAreRefusedToo) {
    UserWords user(LanguageGerman, LanguageEnglish);
    EXPECT_EQ(user.add(u"waschen"_s, u"wash (sich)"_s), -1);
    EXPECT_EQ(user.words->LastEditProblem, TUserTextProblem::LineMark);
    EXPECT_GE(user.add(u"waschen"_s, u"wash (oneself)"_s), 0);
}

// Random typed texts over an alphabet rich in the line's marks: each is refused, or it reads back as typed
// and the line it gave stays the same through five cycles of parsing and writing.
TEST(UserText, RandomTypedTextsNeitherGrowNorLoseThroughFiveRewrites) {
    const QString alphabet = u"aAäßz  #,;|¦×+$*@/-()<>[]{}‰_`:.'\"\n\t0123~%=!?\u00A0\u2028"_s;
    std::mt19937 random(20261213);
    std::uniform_int_distribution<int> length(1, 14);
    std::uniform_int_distribution<qsizetype> pick(0, alphabet.size() - 1);
    auto typed = [&] {
        QString text;
        for (int n = length(random); n > 0; --n)
            text += alphabet[pick(random)];
        return text;
    };
    int accepted = 0;
    for (int round = 0; round < 400; ++round) {
        const QString headword = round % 4 == 0 ? typed() : u"word"_s;
        const QString translation = typed();
        SCOPED_TRACE(("[" + headword + "] [" + translation + "]").toStdString());
        UserWords user;
        const int index = user.add(headword, translation);
        if (index < 0) {
            EXPECT_NE(user.words->LastEditProblem, TUserTextProblem::None);
            EXPECT_FALSE(user.words->LastEditError.isEmpty());
            EXPECT_EQ(user.store.Count(), 0);
            continue;
        }
        ++accepted;
        EXPECT_EQ(user.words->GetEntryText(index), NormalizeTypedText(headword));
        const QString expected = NormalizeTypedText(translation);
        EXPECT_EQ(user.meaningsOf(index), QStringList{expected});
        const QString first = user.store.GetEntry(index);
        QString line = first;
        for (int cycle = 0; cycle < 5; ++cycle) {
            line = user.rewritten(line);
            ASSERT_EQ(line, first) << "cycle " << cycle;
        }
    }
    // The alphabet is not all marks: a fair share of the texts is taken.
    EXPECT_GT(accepted, 40);
}

// Lines from anywhere (older files, other tools): after the first rewrite the line is the writer's own,
// and later rewrites change nothing: no blank gained per cycle, no text lost.
TEST(UserText, WrittenLinesAreStableThroughRewrites) {
    const QString lines[] = {
        u"dog _##0 (PODSUINFO pos:0 qual:0 forms:0 inflqual: )  Hund (Tier (ZNACZSUINFO pos:13 qual: forms:0 inflqual: ) "_s,
        u"dog _##0 (PODSUINFO pos:0 qual:0 forms:0 inflqual: )  Hund (Tier  "_s,
        u"dog _##0 Hund [Tier ; Katze (a) (b) ; +3 Maus"_s,
        u"dog _ Hund # Katze × A B"_s,
        u"dog _##0 (PODSUINFO pos:0 "_s,
        u"dog _##0 (Tier Hund"_s,
    };
    UserWords user;
    for (const QString& raw : lines) {
        SCOPED_TRACE(raw.toStdString());
        const QString first = user.rewritten(raw);
        QString line = first;
        for (int cycle = 0; cycle < 5; ++cycle) {
            line = user.rewritten(line);
            ASSERT_EQ(line, first) << "cycle " << cycle;
        }
    }
}

} // namespace
} // namespace wf
