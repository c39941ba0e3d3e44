/*
 * Checks the in-memory model of a dictionary entry: an entry holds subentries, these hold
 * meanings, and a meaning holds translations with parallel lists of notes and affixes, plus its
 * rections. The tests parse short lines through a fake dictionary or fill the items by hand, then
 * edit them and compare. The main rules are that a bad index does no harm, that copies share their
 * items until one side writes, and that facts noted by the parser are dropped once a meaning may
 * have changed. User info text and base-form references are tested on their own.
 */
#include "dictionary/entry/dictionary_entry.h"
#include "dictionary/entry/dictionary_references.h"
#include "fake_parse_dictionary.h"
#include "foundation/language/language_table.h"

#include <gtest/gtest.h>

#include <functional>

namespace wf {
namespace {

using testing::FakeParseDictionary;

QStringList translationsOf(const TTransDictionaryMeanings& meanings) {
    QStringList texts;
    for (int i = 0; i < meanings.Count(); ++i)
        texts.append(meanings.Items(i)->TranslationsText());
    return texts;
}

void addMeanings(TTransDictionaryMeanings& meanings, const QStringList& words) {
    for (const QString& word : words) {
        // The qualified call reaches the Add of the base list, which appends an empty item and
        // returns its index. The Add of the meanings list itself takes a text to parse.
        TTransDictionaryMeaning* meaning = meanings.Items(meanings.TSharedItemList::Add());
        meaning->InsertTranslation(0, word, QString());
    }
}

TEST(DictionaryEntryModel, ItemsOutsideTheListAreNull) {
    FakeParseDictionary dictionary(LanguagePolish, LanguageGerman);
    TTransDictionaryEntry entry;
    // The comma outside the rections splits the text into two meanings; $na4:do2 and $an3 both
    // stand before it and so belong to the first.
    entry.ParseLine(u"z_#5 $na4:do2 mit $an3, bei"_qs, false, dictionary);
    ASSERT_EQ(entry.Subentries.Count(), 1);
    EXPECT_EQ(entry.Subentries.Items(-1), nullptr);
    EXPECT_EQ(entry.Subentries.Items(1), nullptr);
    const TTransDictionaryMeanings& meanings = entry.Subentries.Items(0)->Meanings;
    ASSERT_EQ(meanings.Count(), 2);
    EXPECT_EQ(meanings.Items(-1), nullptr);
    EXPECT_EQ(meanings.Items(2), nullptr);
    // Rections and phrases never hand out an item for a bad index (not even one returned earlier).
    const TTransDictionaryRections& rections = meanings.Items(0)->Rections;
    ASSERT_EQ(rections.Count(), 2);
    ASSERT_NE(rections.Items(1), nullptr);
    EXPECT_EQ(rections.Items(2), nullptr);
    EXPECT_EQ(rections.Items(-1), nullptr);
    TTransDictionaryPhrases phrases;
    EXPECT_EQ(phrases.Items(0), nullptr);
}

TEST(DictionaryEntryModel, MoveMeanings) {
    struct Case {
        int from, to;
        bool moved;
        QStringList order;
    };
    // The target is a gap counted before the item is taken out: 0 to 2 puts a in front of c, and 0
    // to 3, the item count, puts it at the end. A target of 4 lies past the last gap, and moving
    // an item onto itself reports false.
    const Case cases[] = {
        {0, 3, true, {u"b"_qs, u"c"_qs, u"a"_qs}},   {2, 0, true, {u"c"_qs, u"a"_qs, u"b"_qs}},
        {1, 1, false, {u"a"_qs, u"b"_qs, u"c"_qs}},  {0, 2, true, {u"b"_qs, u"a"_qs, u"c"_qs}},
        {-1, 0, false, {u"a"_qs, u"b"_qs, u"c"_qs}}, {0, 4, false, {u"a"_qs, u"b"_qs, u"c"_qs}},
        {3, 0, false, {u"a"_qs, u"b"_qs, u"c"_qs}},
    };
    for (const Case& c : cases) {
        TTransDictionaryMeanings meanings;
        addMeanings(meanings, {u"a"_qs, u"b"_qs, u"c"_qs});
        EXPECT_EQ(meanings.Move(c.from, c.to), c.moved) << c.from << "->" << c.to;
        EXPECT_EQ(translationsOf(meanings), c.order) << c.from << "->" << c.to;
        // A meaning points back to the list that holds it, and a move must leave that pointer
        // intact.
        for (int i = 0; i < meanings.Count(); ++i)
            EXPECT_EQ(meanings.Items(i)->Owner, &meanings);
    }
}

TEST(DictionaryEntryModel, SubentryInsertBeyondTheEndAppends) {
    FakeParseDictionary dictionary(LanguageEnglish, LanguageGerman);
    TTransDictionarySubentries subentries;
    subentries.Add(u"0 Hund"_qs, QString(), dictionary);
    // Index 5 in a list of one is taken as the end, so the new subentry lands at 1. The leading
    // number of the text becomes its code.
    EXPECT_EQ(subentries.Insert(5, u"8 jagen"_qs, dictionary, QString()), 1);
    // Inserting at 0 shifts the two present subentries up, which gives the order 4, 0, 8.
    EXPECT_EQ(subentries.Insert(0, u"4 hündisch"_qs, dictionary, QString()), 0);
    ASSERT_EQ(subentries.Count(), 3);
    EXPECT_EQ(subentries.Items(0)->Code, u"4");
    EXPECT_EQ(subentries.Items(1)->Code, u"0");
    EXPECT_EQ(subentries.Items(2)->Code, u"8");
    // Empty text and default code: an empty subentry, not parsed.
    EXPECT_EQ(subentries.Add(QString(), QString(), dictionary), 3);
    EXPECT_TRUE(subentries.Items(3)->Code.isEmpty());
    EXPECT_TRUE(subentries.Move(3, 0));
    EXPECT_TRUE(subentries.Items(0)->Code.isEmpty());
}

TEST(DictionaryEntryModel, TranslationSlots) {
    TTransDictionaryMeaning meaning;
    meaning.InsertTranslation(0, u"Haus"_qs, u"*n"_qs);
    meaning.InsertTranslation(1, u"Heim"_qs, QString());
    meaning.InsertTranslation(3, u"nie"_qs, QString()); // Count + 1: nothing
    ASSERT_EQ(meaning.Count(), 2);
    // Notes, prefixes, suffixes and grammars are parallel to the translations: an index means the
    // same translation in each, so the refused insertion above must not have lengthened one of
    // them.
    EXPECT_EQ(meaning.Notes.size(), 2);
    EXPECT_EQ(meaning.Prefixes.size(), 2);
    EXPECT_EQ(meaning.Suffixes.size(), 2);
    EXPECT_EQ(meaning.Grammars.size(), 2);
    EXPECT_EQ(meaning.GetTranslation(1), u"Heim");
    // The slot is appended empty and its index returned; text and note are filled in afterwards.
    EXPECT_EQ(meaning.AddTranslationSlot(), 2);
    meaning.SetTranslation(2, u"Bau"_qs);
    meaning.SetNote(2, u"@x"_qs);
    // Indexes 7 here and 5 below lie outside the three translations and change nothing.
    meaning.SetTranslation(7, u"bad"_qs);
    meaning.DeleteTranslation(0);
    meaning.DeleteTranslation(5);
    EXPECT_EQ(meaning.Translations, (QStringList{u"Heim"_qs, u"Bau"_qs}));
    // Deleting Haus took its note along, so the empty note of Heim is now first and the one set
    // for Bau moved from 2 to 1.
    EXPECT_EQ(meaning.Notes, (QStringList{QString(), u"@x"_qs}));
    EXPECT_EQ(meaning.GetTranslation(-1), QString());
    EXPECT_EQ(meaning.GetNote(2), QString());
}

// A translation list filled directly leaves the notes behind: a note set or read there stays in bounds.
TEST(DictionaryEntryModel, NotesBehindTheTranslations) {
    TTransDictionaryMeaning meaning;
    meaning.Translations = QStringList{u"Haus"_qs, u"Heim"_qs};
    // The note list is still empty here, so the translation comes back without a note instead of
    // being read past the end.
    EXPECT_EQ(meaning.GetTranslationWithNote(1), u"Heim");
    meaning.SetNote(1, u"*n"_qs);
    // Setting note 1 filled the gap before it with an empty note, which keeps the index equal to
    // that of the translation.
    EXPECT_EQ(meaning.Notes, (QStringList{QString(), u"*n"_qs}));
    EXPECT_EQ(meaning.GetTranslationWithNote(1), u"Heim *n");
    meaning.SetNote(2, u"*x"_qs); // no such translation: nothing
    EXPECT_EQ(meaning.Notes.size(), 2);
}

TEST(DictionaryEntryModel, MeaningClearKeepsHidden) {
    TTransDictionaryMeaning meaning;
    meaning.InsertTranslation(0, u"x"_qs, QString());
    meaning.Qualifiers.set(12);
    meaning.Features.set(2);
    meaning.Hidden = true;
    meaning.Preferred = meaning.Excluded = meaning.OldSpelling = true;
    meaning.UserInfo.pos = 1;
    meaning.Clear();
    EXPECT_EQ(meaning.Count(), 0);
    EXPECT_TRUE(meaning.Qualifiers.none());
    EXPECT_TRUE(meaning.Features.none());
    EXPECT_TRUE(meaning.Hidden);
    EXPECT_FALSE(meaning.Preferred || meaning.Excluded || meaning.OldSpelling);
    // Clear puts the user info back to its default position of 13, the value a fresh
    // TTransUserDictionaryInfo prints.
    EXPECT_EQ(meaning.UserInfo.pos, 13);
}

TEST(DictionaryEntryModel, EntryAssignIsADeepCopy) {
    FakeParseDictionary dictionary(LanguageEnglish, LanguageGerman, 4);
    TTransDictionaryEntry entry(4);
    // Comma and semicolon both separate meanings, so each of the two subentries gets three. The
    // rection $in4 belongs to rennen alone.
    entry.ParseLine(u"run_#8 laufen, rennen $in4 ; eilen #0 Lauf, Rennen, Gang"_qs, false, dictionary);
    entry.Index = 17;
    entry.AuxText = u"aux"_qs;
    entry.Features.set(170);
    entry.NoPriorityA = true;
    ASSERT_EQ(entry.Subentries.Count(), 2);
    ASSERT_EQ(entry.Subentries.Items(0)->Meanings.Count(), 3);
    ASSERT_EQ(entry.Subentries.Items(1)->Meanings.Count(), 3);

    TTransDictionaryEntry copy;
    copy.Assign(entry);
    EXPECT_EQ(copy.Headword, u"run");
    EXPECT_EQ(copy.Index, 17);
    EXPECT_EQ(copy.AuxText, u"aux");
    // The copy was made with the default kind and takes over 4 from the source.
    EXPECT_EQ(copy.DictionaryKind, 4);
    EXPECT_TRUE(copy.Features.test(170));
    EXPECT_TRUE(copy.NoPriorityA);
    ASSERT_EQ(copy.Subentries.Count(), 2);
    const TTransDictionaryMeaning* copied = copy.Subentries.Items(0)->Meanings.Items(1);
    EXPECT_EQ(copied->TranslationsText(), u"rennen");
    ASSERT_EQ(copied->Rections.Count(), 1);
    EXPECT_EQ(copied->Rections.Items(0)->TargetPreposition, u"in");
    // The copy's meanings belong to the copy's list.
    EXPECT_EQ(copied->Owner, &copy.Subentries.Items(0)->Meanings);

    // One change to a list and one to a text deep inside the copy; the source must keep its three
    // meanings and the word Lauf.
    copy.Subentries.Items(0)->Meanings.Delete(0);
    copy.Subentries.Items(1)->Meanings.Items(0)->SetTranslation(0, u"changed"_qs);
    EXPECT_EQ(entry.Subentries.Items(0)->Meanings.Count(), 3);
    EXPECT_EQ(entry.Subentries.Items(1)->Meanings.Items(0)->GetTranslation(0), u"Lauf");
}

// The subentries of an entry with their codes, meanings and the rection count of each meaning.
QString shape(const TTransDictionaryEntry& entry) {
    QString text;
    for (int s = 0; s < entry.Subentries.Count(); ++s) {
        const TTransDictionarySubentry* sub = entry.Subentries.Items(s);
        // For the line used below the text begins with "#8 laufen/0 rennen/1 eilen/0", so a
        // changed code, word, order or rection count shows up in a plain string comparison.
        text += u'#' + sub->Code;
        for (int m = 0; m < sub->Meanings.Count(); ++m) {
            const TTransDictionaryMeaning* meaning = sub->Meanings.Items(m);
            text += u' ' + meaning->TranslationsText() + u'/' + QString::number(meaning->Rections.Count());
        }
    }
    return text;
}

// A copy shares the source's subentries and meanings until one of the two writes: every write gives the
// copy what a deep copy would have, and leaves the source (and a second copy of it) as it was.
TEST(DictionaryEntryModel, CopiesShareUntilTheFirstWrite) {
    FakeParseDictionary dictionary(LanguageEnglish, LanguageGerman, 4);
    const QString line = u"run_#8 laufen, rennen $in4 ; eilen #0 Lauf, Rennen, Gang #6 betreiben"_qs;
    struct Case {
        const char* name;
        std::function<void(TTransDictionaryEntry&)> write;
    };
    // The writes start at different depths, from one translation text up to the whole entry. A
    // change deep down has to end the sharing at each level above it, or the source would change
    // too.
    const Case cases[] = {
        {"translation",
         [](TTransDictionaryEntry& e) {
             e.Subentries.Items(1)->Meanings.Items(2)->SetTranslation(0, u"Gänge"_qs);
         }},
        {"rection",
         [](TTransDictionaryEntry& e) { e.Subentries.Items(0)->Meanings.Items(1)->Rections.Delete(0); }},
        {"code", [](TTransDictionaryEntry& e) { e.Subentries.Items(2)->Code = u"7"_qs; }},
        {"delete meaning", [](TTransDictionaryEntry& e) { e.Subentries.Items(0)->Meanings.Delete(0); }},
        {"add meaning",
         [&](TTransDictionaryEntry& e) {
             e.Subentries.Items(2)->Meanings.Add(u"führen"_qs, false, false, false, dictionary, true);
         }},
        {"move meaning", [](TTransDictionaryEntry& e) { e.Subentries.Items(1)->Meanings.Move(2, 0); }},
        {"delete subentry", [](TTransDictionaryEntry& e) { e.Subentries.Delete(1); }},
        {"exchange subentries", [](TTransDictionaryEntry& e) { e.Subentries.Exchange(0, 2); }},
        {"filter", [](TTransDictionaryEntry& e) { e.DeleteSubentriesInList(u"<0><6>"); }},
        {"clear", [](TTransDictionaryEntry& e) { e.Clear(); }},
    };
    for (const Case& c : cases) {
        TTransDictionaryEntry source(4);
        source.ParseLine(line, false, dictionary);
        const QString before = shape(source);
        // This entry is parsed afresh instead of assigned, so it shares nothing and shows what the
        // write does to an independent entry.
        TTransDictionaryEntry expected(4);
        expected.ParseLine(line, false, dictionary);
        c.write(expected);
        TTransDictionaryEntry copy, second;
        copy.Assign(source);
        // second is taken from copy before the write, so three entries share the same items and
        // the write must separate only one of them.
        second.Assign(copy);
        c.write(copy);
        EXPECT_EQ(shape(copy), shape(expected)) << c.name;
        EXPECT_EQ(shape(source), before) << c.name;
        EXPECT_EQ(shape(second), before) << c.name;
        // The source written after the copy leaves the copy alone.
        TTransDictionaryEntry later;
        later.Assign(source);
        c.write(source);
        EXPECT_EQ(shape(later), before) << c.name;
        EXPECT_EQ(shape(source), shape(expected)) << c.name;
    }
}

// What the parser found out about a meaning's texts (NoSlashInTranslations, NoCode7Or8Notes) is never set
// for a meaning it is not true of, whatever writes the meaning, its list or a copy of its entry; a meaning
// nobody wrote keeps it.
TEST(DictionaryEntryModel, ParsedFactsNeverGoStale) {
    FakeParseDictionary dictionary(LanguageGerman, LanguageEnglish);
    const QString line = u"Aussicht_#0 view ; prospect/promise ; outlook *8"_qs;
    // This writes the public lists directly and passes no setter that could withdraw the facts, so
    // handing out a writable meaning must already have done so.
    const auto written = [](TTransDictionaryMeaning* m) {
        m->Translations[0] = u"vista/view"_qs;
        m->Notes[0] = u"*71"_qs;
    };
    struct Case {
        const char* name;
        std::function<void(TTransDictionaryEntry&)> write;
        // Tells whether the first meaning, which the parser finds free of slashes and of such
        // notes, still has both facts after the write.
        bool firstKeepsThem; // the first meaning, which only some cases write
    };
    const Case cases[] = {
        {"none", [](TTransDictionaryEntry&) {}, true},
        {"Items", [&](TTransDictionaryEntry& e) { written(e.Subentries.Items(0)->Meanings.Items(0)); },
         false},
        {"GetItem", [&](TTransDictionaryEntry& e) { written(e.Subentries.Items(0)->Meanings.GetItem(0)); },
         false},
        {"kept pointer",
         [&](TTransDictionaryEntry& e) {
             // The pointer is fetched once and used for two writes: after Clear empties the
             // meaning, the insertion must not find the facts set again.
             TTransDictionaryMeaning* m = e.Subentries.Items(0)->Meanings.Items(0);
             m->Clear();
             m->InsertTranslation(0, u"a/b"_qs, u"@đ7"_qs);
         },
         false},
        {"Assign",
         [&](TTransDictionaryEntry& e) {
             TTransDictionaryMeanings& meanings = e.Subentries.Items(0)->Meanings;
             TTransDictionaryMeaning* m = meanings.Items(1);
             // Reading the source through a const list does not count as a write, so the first
             // meaning keeps its facts. The second takes over its content and must lose any copied
             // facts when the slash and the note are set.
             m->Assign(*std::as_const(meanings).Items(0));
             m->SetTranslation(0, u"x/y"_qs);
             m->SetNote(0, u"*8"_qs);
         },
         true},
        {"Parse",
         [&](TTransDictionaryEntry& e) {
             e.Subentries.Items(0)->Meanings.Items(0)->Parse(u"km/h *7"_qs, false, false, dictionary);
         },
         false},
        {"Add",
         [&](TTransDictionaryEntry& e) {
             // Add appends a fourth meaning and leaves the first one alone, which is why that one
             // keeps its facts.
             e.Subentries.Items(0)->Meanings.Add(u"road/track *8"_qs, false, false, false, dictionary, true);
         },
         true},
    };
    const auto check = [](const TTransDictionaryEntry& e, const char* name) {
        const TTransDictionaryMeanings& meanings = e.Subentries.Items(0)->Meanings;
        for (int m = 0; m < meanings.Count(); ++m) {
            const TTransDictionaryMeaning* meaning = meanings.Items(m);
            // The check goes one way only: a fact that is set must be true, while an unset fact is
            // acceptable even if the texts would allow it.
            EXPECT_FALSE(meaning->NoSlashInTranslations && meaning->TranslationsText().contains(u'/'))
                << name << " meaning " << m;
            bool code = false;
            for (const QString& note : meaning->Notes)
                code = code || TTransDictionaryMeaning::IsCode7Or8Note(note);
            EXPECT_FALSE(meaning->NoCode7Or8Notes && code) << name << " meaning " << m;
        }
    };
    for (const Case& c : cases) {
        // Written in place, and written in a copy that shares the parsed entry.
        TTransDictionaryEntry entry, source, copy;
        entry.ParseLine(line, false, dictionary);
        source.ParseLine(line, false, dictionary);
        ASSERT_EQ(entry.Subentries.Items(0)->Meanings.Count(), 3) << c.name;
        copy.Assign(source);
        for (TTransDictionaryEntry* target : {&entry, &copy}) {
            c.write(*target);
            check(*target, c.name);
            // The const access matters: a plain Items call on the entry could withdraw the facts
            // this line is about to test.
            const TTransDictionaryMeaning* first =
                std::as_const(*target).Subentries.Items(0)->Meanings.Items(0);
            EXPECT_EQ(first->NoSlashInTranslations && first->NoCode7Or8Notes, c.firstKeepsThem) << c.name;
        }
        // The entry the copy shared is as the parser made it.
        const TTransDictionaryMeanings& parsed = std::as_const(source).Subentries.Items(0)->Meanings;
        EXPECT_TRUE(parsed.Items(0)->NoSlashInTranslations && parsed.Items(0)->NoCode7Or8Notes) << c.name;
        // The slash in prospect/promise denies the second meaning one fact, and the *8 after
        // outlook denies the third the other.
        EXPECT_TRUE(!parsed.Items(1)->NoSlashInTranslations && parsed.Items(1)->NoCode7Or8Notes) << c.name;
        EXPECT_TRUE(parsed.Items(2)->NoSlashInTranslations && !parsed.Items(2)->NoCode7Or8Notes) << c.name;
        check(source, c.name);
    }
}

TEST(DictionaryEntryModel, EntryClearKeepsHeadwordIndexKindAndVisible) {
    FakeParseDictionary dictionary(LanguageEnglish, LanguageGerman);
    TTransDictionaryEntry entry(2);
    entry.ParseLine(u"dog_``hound #0 Hund"_qs, true, dictionary);
    entry.Index = 4;
    // Visible and Edited are set against what Clear is expected to do: the first has to stay
    // false, the second has to be reset.
    entry.Visible = false;
    entry.Edited = true;
    entry.Clear();
    EXPECT_EQ(entry.Headword, u"dog");
    EXPECT_EQ(entry.Index, 4);
    EXPECT_EQ(entry.DictionaryKind, 2);
    EXPECT_FALSE(entry.Visible);
    EXPECT_FALSE(entry.Edited);
    EXPECT_TRUE(entry.Keyword.isEmpty());
    EXPECT_EQ(entry.Subentries.Count(), 0);
}

TEST(DictionaryEntryModel, RectionCases) {
    TTransDictionaryRection rection;
    // -1 stands for no case. It is the answer for an empty text, for one that is only partly a
    // number such as 1x, and for a negative number.
    EXPECT_EQ(rection.SourceCase(), -1);
    rection.TargetCaseText = u"12"_qs;
    EXPECT_EQ(rection.TargetCase(), 12);
    rection.TargetCaseText = u"1x"_qs;
    EXPECT_EQ(rection.TargetCase(), -1);
    rection.SourceCaseText = u"-3"_qs;
    EXPECT_EQ(rection.SourceCase(), -1);
}

TEST(DictionaryEntryModel, UserInfoTextRoundTrip) {
    TTransUserDictionaryInfo info;
    EXPECT_EQ(info.AsText(), u"pos:13 qual: forms:0 inflqual:");
    info.Parse(u"pos:1 qual:51 forms:-1 inflqual:n2"_qs);
    // The flag is written as 0 or -1, not as 0 or 1.
    EXPECT_EQ(info.pos, 1);
    EXPECT_EQ(info.qual, u"51");
    EXPECT_TRUE(info.forms);
    EXPECT_EQ(info.inflqual, u"n2");
    EXPECT_EQ(info.AsText(), u"pos:1 qual:51 forms:-1 inflqual:n2");
    TTransUserDictionaryInfo back;
    back.Parse(info.AsText());
    EXPECT_EQ(back.AsText(), info.AsText());

    struct Case {
        const char16_t* text;
        int pos;
        bool forms;
    };
    // A position that is not a number gives 0, while a missing one gives the default 13. The flag
    // accepts 1 and the word TRUE, and unknown keys or loose words are skipped.
    const Case cases[] = {{u"pos:x forms:1", 0, true},
                          {u"forms:TRUE", 13, true},
                          {u"forms:False pos:4", 4, false},
                          {u"junk pos:2 other:7 forms:0", 2, false},
                          {u"", 13, false}};
    for (const Case& c : cases) {
        // The same object is parsed again each time, so Parse has to reset what the text does not
        // mention; otherwise the qual of 51 from above would still be there.
        info.Parse(QString::fromUtf16(c.text));
        EXPECT_EQ(info.pos, c.pos) << QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(info.forms, c.forms) << QString::fromUtf16(c.text).toStdString();
        EXPECT_TRUE(info.qual.isEmpty());
    }
}

TEST(DictionaryEntryModel, References) {
    TReferences references;
    const struct {
        const char16_t* base;
        int wordClass, second, priority;
    } rows[] = {{u"go", 1, 5, 0}, {u"went", 2, 6, 3}, {u"go", 300, 7, 4}};
    for (const auto& row : rows) {
        TReference* reference = references.Items(references.Add());
        reference->BaseForm = QString::fromUtf16(row.base);
        reference->WordClass = row.wordClass;
        reference->SecondClass = row.second;
        reference->Priority = row.priority;
    }
    // A value no search returns, so the 0 expected next must have been written by the call.
    int index = -7;
    // The first and the third row both have go as base form, and the first match counts.
    EXPECT_TRUE(references.IndexOfBase(u"go"_qs, index));
    EXPECT_EQ(index, 0);
    // The comparison is case-sensitive. Since index reads 0 after this miss too, only the returned
    // flag tells whether something was found.
    EXPECT_FALSE(references.IndexOfBase(u"Go"_qs, index));
    EXPECT_EQ(index, 0);

    std::bitset<256> classes, seconds;
    classes.set(2);
    seconds.set(5);
    // Without the switch only the word class counts: went has class 2 and is found although its
    // second class 6 is not in the set.
    EXPECT_EQ(references.IndexOfClass(classes, seconds), 1);
    references.SecondClassSwitch = true;
    // With the switch on both classes must be in their sets, so went now fails on its 6. Once
    // class 1 is added, the first row fits with 1 and 5.
    EXPECT_EQ(references.IndexOfClass(classes, seconds), -1);
    classes.set(1);
    EXPECT_EQ(references.IndexOfClass(classes, seconds), 0);
    classes.set(); // every member: a class of 300 is still no member
    seconds.set();
    // The sets have 256 members, and std::bitset::test throws for a position beyond them, so the
    // class of 300 must be ruled out before it is looked up.
    references.DeleteClasses(classes, seconds);
    ASSERT_EQ(references.Count(), 1);
    EXPECT_EQ(references.Items(0)->WordClass, 300);

    TReferences copy;
    copy.Assign(references);
    EXPECT_TRUE(copy.SecondClassSwitch);
    ASSERT_EQ(copy.Count(), 1);
    // Assign creates its own references, so the two lists hold different objects and the deletion
    // below cannot reach the source.
    EXPECT_NE(copy.Items(0), references.Items(0));
    std::bitset<256> priorities;
    // The remaining reference has priority 4, so flagging that value empties the copy.
    priorities.set(4);
    copy.DeleteFlagged(priorities);
    EXPECT_EQ(copy.Count(), 0);
    EXPECT_EQ(references.Count(), 1);
    // Only one reference is left, so index 1 is out of range and the exchange is refused.
    EXPECT_FALSE(references.Exchange(0, 1));
}

} // namespace
} // namespace wf
