/*
 * Checks how dictionary entries compose their texts, search and filter their subentries, translate
 * themselves through a second dictionary, and take their markup characters from the language pair.
 * Some tests pin literal results; others compare an optimised path with a slow, plain reference,
 * such as composedContextText, ClassifyGrammarCode, or Assign followed by KeepHomograph. Entries
 * are either built directly with setCodes or parsed from a line against a FakeParseDictionary.
 * Word classes are kept per thread, so those tests repeat their questions in changed orders to
 * show that earlier answers do not leak into later ones.
 */
#include "dictionary/entry/dictionary_entry.h"
#include "dictionary/entry/entry_homograph_copy.h"
#include "dictionary/grammar/grammar_codes.h"
#include "dictionary/entry/markup_characters.h"
#include "fake_parse_dictionary.h"
#include "foundation/language/language_table.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

using testing::codesOf;
using testing::FakeParseDictionary;
using testing::meaningsOf;

// An entry with the given codes and no meanings.
void setCodes(TTransDictionaryEntry& entry, const QStringList& codes, const QStringList& labels = {}) {
    // Clearing first lets a test load the same entry several times. Modified is not reset here, so
    // an expectation on it also covers the calls made before.
    entry.Subentries.Clear();
    for (int i = 0; i < codes.size(); ++i) {
        // The base list's Add is named explicitly; its result is the index of the new item, which
        // Items turns into the pointer filled in below.
        TTransDictionarySubentry* subentry = entry.Subentries.Items(entry.Subentries.TSharedItemList::Add());
        subentry->Code = codes.at(i);
        // The label list may be shorter than the code list; subentries past its end keep the label
        // they were created with.
        if (i < labels.size()) subentry->HomographLabel = labels.at(i);
    }
}

TEST(DictionaryEntryTexts, SlotTexts) {
    TTransDictionaryMeaning meaning;
    meaning.InsertTranslation(0, u"Haus"_qs, u"*n"_qs);
    meaning.InsertTranslation(1, u"Heim"_qs, u"@x"_qs);
    meaning.InsertTranslation(2, u"Bau"_qs, u"n"_qs);
    // The note text loses a leading "*" or "@", while a note without such a mark stays as it is.
    // Index 3 lies past the three renderings and must give an empty text instead of failing.
    EXPECT_EQ(meaning.GetNoteText(0), u"n");
    EXPECT_EQ(meaning.GetNoteText(1), u"x");
    EXPECT_EQ(meaning.GetNoteText(2), u"n");
    EXPECT_EQ(meaning.GetNoteText(3), QString());
    // Here the mark stays: joining a rendering with its note uses the stored note, not the
    // stripped text.
    EXPECT_EQ(meaning.GetTranslationWithNote(0), u"Haus *n");
    EXPECT_EQ(meaning.TranslationsText(), u"Haus Heim Bau");
    EXPECT_EQ(meaning.TranslationsWithNotes(), u"Haus *n Heim @x Bau n");

    TTransDictionaryMeaning context;
    context.InsertTranslation(0, u"eins"_qs, QString());
    context.InsertTranslation(1, u"zwei"_qs, QString());
    // InsertTranslation also makes room in Prefixes and Suffixes, so it has to run before these
    // are assigned by index.
    context.Prefixes[0] = u"(vor)"_qs;
    EXPECT_EQ(context.FullTranslations(), u"(vor) eins zwei");
    // The leading blank is part of the result, because the context text is trimmed only at its
    // right end. FullTranslations above starts without one.
    EXPECT_EQ(context.ContextText(), u" (vor)");
    context.Suffixes[1] = u"(nach)"_qs;
    EXPECT_EQ(context.ContextText(), u" (vor) (nach)");
    TTransDictionaryMeaning empty;
    EXPECT_EQ(empty.ContextText(), QString());
    EXPECT_EQ(empty.FullTranslations(), QString());
}

// The context text as its definition composes it: rendering by rendering, the text so far right-trimmed, a
// blank, the prefix and a blank left-trimmed, the suffix and a blank, and the whole right-trimmed.
QString composedContextText(const TTransDictionaryMeaning& m) {
    // Trims one end only, which QString::trimmed cannot do. isSpace also accepts tabs and the
    // no-break space, both of which occur in the table of the test below.
    const auto right = [](const QString& t) {
        qsizetype end = t.size();
        while (end > 0 && t.at(end - 1).isSpace())
            --end;
        return t.left(end);
    };
    // Applied to a prefix plus its blank, so an empty or blank prefix contributes nothing at all,
    // not even the separator.
    const auto left = [](const QString& t) {
        qsizetype start = 0;
        while (start < t.size() && t.at(start).isSpace())
            ++start;
        return t.mid(start);
    };
    // With prefix "(vor)" on the first of two renderings and suffix "(nach)" on the second, the
    // first pass gives " (vor)" and two blanks. The second pass trims those, adds one blank and
    // the suffix, and the final trim leaves " (vor) (nach)".
    QString text;
    for (int i = 0; i < m.Count(); ++i)
        text = right(text) + u' ' + left(m.Prefixes.at(i) + u' ') + m.Suffixes.at(i) + u' ';
    // Without renderings the loop does not run, so a null text is trimmed and stays null. The
    // callers compare this nullness as well as the characters.
    return right(text);
}

TEST(DictionaryEntryTexts, ContextTextJoinsPrefixesAndSuffixesAsTheTrimmedComposition) {
    // The table holds blank, padded and empty prefixes and suffixes, and the null text of a meaning without
    // renderings.
    const QStringList pieces = {QString(), u""_qs, u" "_qs, u"  (a) "_qs, u"(b)"_qs, u"\u00a0c\t"_qs, u" d e "_qs};
    // Counts the compared combinations, so that a loop that silently stops running is noticed at
    // the end.
    int rows = 0;
    for (int count = 0; count <= 3; ++count) {
        for (int first = 0; first < pieces.size(); ++first) {
            for (int second = 0; second < pieces.size(); ++second) {
                TTransDictionaryMeaning meaning;
                for (int i = 0; i < count; ++i)
                    meaning.InsertTranslation(i, u"w"_qs, QString());
                for (int i = 0; i < count; ++i) {
                    // Prefixes step through the table by one and suffixes by two, so the pairing
                    // changes from rendering to rendering. The remainder wraps round: first = 5
                    // and i = 2 give index 0.
                    meaning.Prefixes[i] = pieces[(first + i) % pieces.size()];
                    meaning.Suffixes[i] = pieces[(second + 2 * i) % pieces.size()];
                }
                const QString expected = composedContextText(meaning);
                const QString got = meaning.ContextText();
                EXPECT_EQ(got, expected) << count << " " << first << " " << second;
                // QString equality treats null and empty as the same, so nullness needs a check of
                // its own.
                EXPECT_EQ(got.isNull(), expected.isNull()) << count << " " << first << " " << second;
                ++rows;
            }
        }
    }
    // Four rendering counts (0 to 3) times seven starting prefixes times seven starting suffixes,
    // 196 in total.
    EXPECT_EQ(rows, 4 * 7 * 7);
}

TEST(DictionaryEntryTexts, TranslationWithNoteIsTheTrimmedComposition) {
    // Renderings with and without blanks at their ends, empty ones, notes present, empty and missing.
    const QStringList translations = {u"Haus"_qs, u" Haus"_qs, u"Haus "_qs, u"gro\u00dfes Haus"_qs, QString(),
                                      u" "_qs,    u"\tx"_qs};
    const QStringList notes = {QString(), u""_qs, u"*n"_qs, u" @x "_qs};
    for (const QString& translation : translations) {
        for (const QString& note : notes) {
            TTransDictionaryMeaning meaning;
            meaning.InsertTranslation(0, translation, note);
            meaning.InsertTranslation(1, translation, QString());
            // Leaves Notes one shorter than Translations, so index 1 asks for a note past the end
            // of the list.
            meaning.Notes.removeLast(); // the second rendering has no note at all
            for (int k = 0; k < 2; ++k) {
                // The reference guards the index itself, since QStringList::at must not be called
                // past the end. A missing note counts as a null one.
                const QString noteOf = k < meaning.Notes.size() ? meaning.Notes.at(k) : QString();
                // Only the outer ends are trimmed. " Haus" with the note " @x " becomes "Haus
                // @x", with both inner blanks kept.
                const QString expected = (meaning.Translations.at(k) + u' ' + noteOf).trimmed();
                const QString got = meaning.GetTranslationWithNote(k);
                EXPECT_EQ(got, expected) << qPrintable(translation) << "|" << qPrintable(note) << " " << k;
                EXPECT_EQ(got.isNull(), expected.isNull()) << qPrintable(translation) << " " << k;
            }
        }
    }
}

TEST(DictionaryEntryTexts, KeptSubentryClassesAreThoseOfTheClassification) {
    // The classes are kept per thread: asked again, in another order and after many other codes, each is
    // what the classification gives, for each language apart.
    const QStringList codes = {u"1"_qs,  u"15"_qs, u"31"_qs, u"455"_qs, u"55"_qs, u"88"_qs, u"*1"_qs, u"7"_qs,
                               u"5s"_qs, u"<1"_qs, QString(), u"x"_qs,  u"1/2"_qs, u"96"_qs, u"*a"_qs};
    const int languages[] = {LanguageEnglish, LanguageGerman, LanguagePolish, LanguageFrench};
    TTransDictionarySubentry subentry;
    // Counts the disagreements with a direct classification over the whole table, so one
    // expectation covers a full round. The single subentry is reused, and only its code changes
    // between questions.
    const auto wrong = [&](int round) {
        int count = 0;
        for (int k = 0; k < codes.size(); ++k) {
            // There are 15 codes, and 7 shares no factor with 15, so each round visits each code
            // exactly once. The round number shifts the start: round 0 goes 0, 7, 14, 6 and round
            // 3 goes 3, 10, 2, 9.
            subentry.Code = codes[(k * 7 + round) % codes.size()];
            for (const int language : languages)
                if (subentry.Category(language) != ClassifyGrammarCode(subentry.Code, quint8(language), true, false))
                    ++count;
        }
        return count;
    };
    EXPECT_EQ(wrong(0), 0);
    EXPECT_EQ(wrong(3), 0);
    // Asks for 5000 further codes, "0" to "4999", to crowd the kept classes. The answers are
    // dropped on purpose; what matters is that the round after this loop still finds the right
    // classes.
    for (int n = 0; n < 5000; ++n) {
        subentry.Code = QString::number(n);
        subentry.Category(LanguageEnglish);
    }
    EXPECT_EQ(wrong(5), 0);
}

// The context text and the translation with its note, where most meanings have no prefix, suffix or note,
// are the texts the joined parts give.
TEST(DictionaryEntryTexts, BareMeaningTextsMatchJoinedParts) {
    // The parts of one rendering; a member given as {} is a null text.
    struct Case {
        QString translation, note, prefix, suffix;
    };
    const Case cases[] = {
        {u"house"_qs, {}, {}, {}},          {u" house "_qs, {}, {}, {}},      {u"house"_qs, u"*n"_qs, {}, {}},
        {{}, {}, {}, {}},                   {{}, u"@x"_qs, {}, {}},           {u"house"_qs, {}, u"(of)"_qs, {}},
        {u"house"_qs, {}, {}, u"(to)"_qs},  {u"house"_qs, {}, u" "_qs, {}},   {u"house"_qs, {}, {}, u" "_qs},
    };
    for (const Case& one : cases) {
        // A count of 2 puts a bare rendering before the one that carries the parts, so text
        // composed after an empty step is covered too.
        for (int count = 1; count <= 2; ++count) {
            TTransDictionaryMeaning meaning;
            for (int k = 0; k < count; ++k) {
                meaning.InsertTranslation(k, one.translation, one.note);
                // Prefix and suffix go on the last rendering only, whereas the translation and
                // note are repeated on each one.
                meaning.Prefixes[k] = k == count - 1 ? one.prefix : QString();
                meaning.Suffixes[k] = k == count - 1 ? one.suffix : QString();
            }
            // A prefix or suffix of a single blank must vanish: the composition then holds nothing
            // but blanks, and the right trim leaves an empty text.
            const QString context = meaning.ContextText();
            EXPECT_EQ(context, composedContextText(meaning)) << one.translation.toStdString();
            EXPECT_EQ(context.isNull(), composedContextText(meaning).isNull());
            for (int k = 0; k < count; ++k) {
                const QString withNote = meaning.GetTranslationWithNote(k);
                // GetNote returns the note with its mark, unlike GetNoteText, so it can be joined
                // directly with the translation.
                const QString joined = (meaning.Translations.at(k) + u' ' + meaning.GetNote(k)).trimmed();
                EXPECT_EQ(withNote, joined) << one.translation.toStdString();
                EXPECT_EQ(withNote.isNull(), joined.isNull());
            }
        }
    }
}

// The flags build up through this test, so each expectation depends on those set before it. An
// empty list gives -1, and a list in which nothing is flagged gives the first meaning.
TEST(DictionaryEntryTexts, PreferredIndex) {
    TTransDictionaryMeanings meanings;
    EXPECT_EQ(meanings.PreferredIndex(true, true), -1);
    for (int i = 0; i < 3; ++i)
        meanings.TSharedItemList::Add();
    EXPECT_EQ(meanings.PreferredIndex(true, true), 0);
    meanings.Items(1)->Preferred = true;
    EXPECT_EQ(meanings.PreferredIndex(false, false), 1);
    meanings.Items(2)->AlternativeA = true;
    // With the first argument true, AlternativeA on item 2 wins over Preferred on item 1. With it
    // false, as on the next line, AlternativeA is passed over and Preferred decides.
    EXPECT_EQ(meanings.PreferredIndex(true, false), 2);
    EXPECT_EQ(meanings.PreferredIndex(false, true), 1);
    meanings.Items(0)->EnginePreferred = true;
    // With both arguments true, EnginePreferred on item 0 wins over the Preferred item 1 and the
    // AlternativeA item 2.
    EXPECT_EQ(meanings.PreferredIndex(true, true), 0);
    meanings.Items(1)->AlternativeB = true;
    // Item 1 now carries both Preferred and AlternativeB, and with only the second argument true
    // it comes before the EnginePreferred item 0.
    EXPECT_EQ(meanings.PreferredIndex(false, true), 1);
}

TEST(DictionaryEntryQueries, CodesAndWordClasses) {
    TTransDictionaryEntry entry;
    const QString noun = CategoryCodeList(CategoryNoun, LanguageEnglish);
    const QString verb = CategoryCodeList(CategoryVerb, LanguageEnglish);
    setCodes(entry, {u"zz"_qs, verb, noun});
    EXPECT_EQ(entry.IndexOfCode(noun), 2);
    EXPECT_EQ(entry.IndexOfCode(u"q"), -1);
    // The list wraps each code in angle brackets. The entry's order decides, not the list's: the
    // noun is named first, but the verb at index 1 comes before the noun at index 2.
    EXPECT_EQ(entry.IndexOfCodeInList(u"<"_qs + noun + u"><"_qs + verb + u">"_qs), 1);
    EXPECT_EQ(entry.IndexOfCodeInList(u"<>"), -1);
    CategorySet categories;
    categories.set(CategoryNoun);
    EXPECT_EQ(entry.IndexOfCategory(LanguageEnglish, categories), 2);
    // An unknown code is category 13, which is found only when asked for.
    EXPECT_EQ(entry.IndexOfCategory(LanguageEnglish, CategorySet().set(CategoryNone)), 0);
    EXPECT_FALSE(entry.IsOnlyWholePhrase(LanguageEnglish));
    TTransDictionaryEntry none;
    EXPECT_FALSE(none.IsOnlyWholePhrase(LanguageEnglish));
    // CategorySet().set() switches on all categories, so the -1 comes from the entry having no
    // subentries and not from a class left out of the set.
    EXPECT_EQ(none.IndexOfCategory(LanguageEnglish, CategorySet().set()), -1);
}

// The word class of a subentry's code is kept per thread: it follows the code and the language asked
// for, as ClassifyGrammarCode answers them, whatever was asked before.
TEST(DictionaryEntryQueries, WordClassFollowsCodeAndLanguage) {
    const QString codes[] = {CategoryCodeList(CategoryNoun, LanguageEnglish),
                             CategoryCodeList(CategoryVerb, LanguageEnglish),
                             CategoryCodeList(CategoryNoun, LanguageGerman),
                             CategoryCodeList(CategoryVerb, LanguageGerman),
                             u"*"_qs + CategoryCodeList(CategoryVerb, LanguageGerman),
                             u"zz"_qs,
                             QString()};
    TTransDictionarySubentry subentry;
    // The second round repeats the same questions when answers may already be kept. Within a round
    // the language changes fastest, so an answer kept by code alone would show up as wrong.
    for (int round = 0; round < 2; ++round)
        for (const QString& code : codes)
            for (int language : {int(LanguageEnglish), int(LanguageGerman), int(LanguagePolish), 40}) {
                subentry.Code = code;
                EXPECT_EQ(subentry.Category(language),
                          ClassifyGrammarCode(code, quint8(language), true, false))
                    << code.toStdString() << " " << language;
            }
    // The loop only proves agreement with ClassifyGrammarCode. These checks pin the actual
    // classes, and show that changing Code on the same subentry changes the answer at once.
    subentry.Code = CategoryCodeList(CategoryVerb, LanguageEnglish);
    EXPECT_EQ(subentry.Category(LanguageEnglish), CategoryVerb);
    subentry.Code = CategoryCodeList(CategoryNoun, LanguageEnglish);
    EXPECT_EQ(subentry.Category(LanguageEnglish), CategoryNoun);
}

TEST(DictionaryEntryFilters, FilterForDirection) {
    TTransDictionaryEntry entry;
    setCodes(entry, {u"0"_qs, u"Ą"_qs, u"1"_qs});
    // Direction 1 drops "Ą" and "1" here, and "91" and "=" in the next list, while "0" and "2"
    // stay.
    entry.FilterForDirection(1);
    EXPECT_EQ(codesOf(entry), QStringList{u"0"_qs});
    setCodes(entry, {u"91"_qs, u"0"_qs, u"="_qs, u"2"_qs});
    entry.FilterForDirection(1);
    EXPECT_EQ(codesOf(entry), (QStringList{u"0"_qs, u"2"_qs}));
    setCodes(entry, {u"781"_qs, u"0"_qs, u"786"_qs, u"787"_qs});
    // Direction 0 drops "781" and "786" but keeps the neighbouring "787", so the codes are not
    // treated as one continuous range.
    entry.FilterForDirection(0);
    EXPECT_EQ(codesOf(entry), (QStringList{u"0"_qs, u"787"_qs}));
    setCodes(entry, {u"781"_qs, u"Ą"_qs});
    // Direction 2 keeps both codes, although each was dropped above under another direction.
    // Modified is still false after the earlier calls on this entry that did remove subentries.
    entry.FilterForDirection(2);
    EXPECT_EQ(entry.Subentries.Count(), 2);
    EXPECT_FALSE(entry.Modified);
    // A listed code that the entry lacks, such as "x", has no effect.
    entry.DeleteSubentriesInList(u"<Ą><x>");
    EXPECT_EQ(codesOf(entry), QStringList{u"781"_qs});
}

TEST(DictionaryEntryFilters, KeepHomograph) {
    TTransDictionaryEntry entry;
    setCodes(entry, {u"a"_qs, u"b"_qs, u"c"_qs, u"d"_qs}, {u"÷1"_qs, u"÷2"_qs, u"÷2"_qs, u"÷3"_qs});
    // A label that no subentry carries leaves the entry whole instead of emptying it, and Modified
    // stays false. An empty label likewise keeps all four.
    entry.KeepHomograph(u"÷4");
    EXPECT_EQ(entry.Subentries.Count(), 4);
    EXPECT_FALSE(entry.Modified);
    entry.KeepHomograph(u"");
    EXPECT_EQ(entry.Subentries.Count(), 4);
    entry.KeepHomograph(u"÷2");
    EXPECT_EQ(codesOf(entry), (QStringList{u"b"_qs, u"c"_qs}));
    EXPECT_TRUE(entry.Modified);
    // Unlabelled subentries go with the labelled one before them.
    setCodes(entry, {u"a"_qs, u"b"_qs, u"c"_qs, u"d"_qs, u"e"_qs},
             {QString(), u"÷1"_qs, QString(), u"÷2"_qs, QString()});
    // The unlabelled "a" comes before any label and is dropped. "c" follows "b" and stays with it,
    // and "÷2" on "d" begins the next group, which takes "e" along.
    entry.KeepHomograph(u"÷1");
    EXPECT_EQ(codesOf(entry), (QStringList{u"b"_qs, u"c"_qs}));
}

// The narrowed copy is exactly the full copy with KeepHomograph applied, for every label: the texts,
// flags, the kept subentries with their meanings, and Modified when a subentry was left out.
TEST(DictionaryEntryFilters, AssignHomographEqualsCopyThenKeep) {
    FakeParseDictionary dictionary(LanguageEnglish, LanguageGerman);
    TTransDictionaryEntry source;
    // Fields get distinctive values so that one lost in the copy shows up in the description.
    source.Headword = u"book"_qs;
    source.Index = 7;
    source.HeadwordTail = u" (x)"_qs;
    source.AuxText = u"aux"_qs;
    source.NoPriorityB = true;
    source.Features.set(3);
    setCodes(source, {u"a"_qs, u"b"_qs, u"c"_qs, u"d"_qs, u"e"_qs},
             {QString(), u"÷1"_qs, QString(), u"÷2"_qs, QString()});
    // Gives each subentry its own meaning, "Wort0" to "Wort4", so a kept subentry with the wrong
    // meanings is noticed.
    for (int i = 0; i < source.Subentries.Count(); ++i)
        source.Subentries.Items(i)->Meanings.Add(u"Wort%1"_qs.arg(i), false, false, false, dictionary, true);
    // Flattens the compared fields into one string, so a single expectation covers them and a
    // failure prints both sides. A field added to the entry is compared only once it is added
    // here.
    auto describe = [](const TTransDictionaryEntry& e) {
        QStringList meanings;
        for (int i = 0; i < e.Subentries.Count(); ++i)
            meanings << meaningsOf(e.Subentries.Items(i));
        return (e.Headword + u'|' + QString::number(e.Index) + u'|' + e.HeadwordTail + u'|' + e.AuxText +
                u'|' + codesOf(e).join(u',') + u'|' + meanings.join(u',') + u'|' +
                QString::number(e.Modified) + QString::number(e.NoPriorityB) + QString::number(e.Visible) +
                u'|' + QString::fromStdString(e.Features.to_string()))
            .toStdString();
    };
    // Covers no label, two labels that occur and one, "÷3", that does not; the first and last must
    // copy the source whole.
    for (const QString& label : {QString(), u"÷1"_qs, u"÷2"_qs, u"÷3"_qs}) {
        SCOPED_TRACE(label.toStdString());
        TTransDictionaryEntry expected;
        expected.Assign(source);
        expected.KeepHomograph(label);
        TTransDictionaryEntry narrowed;
        // The target starts with a subentry of its own, which shows that the copy replaces old
        // contents instead of adding to them.
        setCodes(narrowed, {u"old"_qs});
        AssignHomograph(narrowed, source, label);
        EXPECT_EQ(describe(narrowed), describe(expected));
    }
}

TEST(DictionaryEntryFilters, HiddenAndMarkedMeanings) {
    TTransDictionaryEntry entry;
    setCodes(entry, {u"0"_qs});
    TTransDictionaryMeanings& meanings = entry.Subentries.Items(0)->Meanings;
    for (int i = 0; i < 4; ++i)
        meanings.Items(meanings.TSharedItemList::Add())->InsertTranslation(0, QString::number(i), QString());
    meanings.Items(1)->ProductHidden = true;
    meanings.Items(2)->Hidden = true;
    meanings.Items(3)->Excluded = true;
    // The copy is taken after the flags are set and before anything is deleted, so both filters
    // start from the same four meanings. It must also keep its own meanings when the entry loses
    // some.
    TTransDictionaryEntry copy;
    copy.Assign(entry);
    // Removes the Hidden and Excluded meanings, 2 and 3, but keeps the ProductHidden one.
    entry.DeleteMarkedMeanings();
    EXPECT_EQ(meaningsOf(entry.Subentries.Items(0)), (QStringList{u"0"_qs, u"1"_qs}));
    // Despite its name, this removes the ProductHidden meaning 1 and keeps the one flagged Hidden.
    copy.DeleteHiddenMeanings();
    EXPECT_EQ(meaningsOf(copy.Subentries.Items(0)), (QStringList{u"0"_qs, u"2"_qs, u"3"_qs}));
}

TEST(DictionaryEntryFilters, ExtraMerges) {
    FakeParseDictionary ende(LanguageEnglish, LanguageGerman);
    TTransDictionaryEntry entry;
    // "341" joins an earlier subentry of the first list, else of the second; never a later one.
    setCodes(entry, {u"341"_qs, u"4"_qs, u"341"_qs, u"5"_qs, u"341"_qs});
    for (int i = 0; i < 5; ++i)
        entry.Subentries.Items(i)->Meanings.Add(QString::number(i), false, false, false, ende, true);
    entry.ApplyExtraMerges(ende);
    // The first "341" has nothing before it and stays. The other two both join "4", even the last
    // one, for which "5" is nearer; hence the meanings 1, 2 and 4 on that subentry.
    EXPECT_EQ(codesOf(entry), (QStringList{u"341"_qs, u"4"_qs, u"5"_qs}));
    EXPECT_EQ(meaningsOf(entry.Subentries.Items(1)), (QStringList{u"1"_qs, u"2"_qs, u"4"_qs}));

    // The languages are the same, but with 4 as the third constructor argument "341" is not merged
    // into the "5" before it.
    FakeParseDictionary user(LanguageEnglish, LanguageGerman, 4);
    setCodes(entry, {u"5"_qs, u"341"_qs});
    entry.ApplyExtraMerges(user);
    EXPECT_EQ(entry.Subentries.Count(), 2);

    // For this pair, subentries with the same code can merge depending on their labels: three
    // become two, and "*t" still stands in second place.
    FakeParseDictionary plen(LanguagePolish, LanguageEnglish);
    setCodes(entry, {u"0"_qs, u"0"_qs, u"0"_qs});
    entry.Subentries.Items(1)->Label = u"*t"_qs;
    entry.Subentries.Items(2)->Label = u"*i"_qs;
    entry.ApplyExtraMerges(plen);
    EXPECT_EQ(entry.Subentries.Count(), 2);
    EXPECT_EQ(entry.Subentries.Items(1)->Label, u"*t");
}

// ---- Translating through a second dictionary ----

class TranslateThroughTest : public ::testing::Test {
protected:
    // Polish -> English, read through English -> German.
    FakeParseDictionary first{LanguagePolish, LanguageEnglish};
    // Its source language is the first dictionary's target, which lets the renderings of one serve
    // as search words for the other. The test framework builds a new fixture for each test, so
    // Lines and SearchedWords do not carry over.
    FakeParseDictionary second{LanguageEnglish, LanguageGerman};
};

TEST_F(TranslateThroughTest, EachSubentryLooksUpOnlyItsOwnCandidates) {
    const QString noun = CategoryCodeList(CategoryNoun, LanguageEnglish);
    const QString verb = CategoryCodeList(CategoryVerb, LanguageEnglish);
    // In these lines "#" and a code open a subentry, ";" separates meanings and "+" marks the
    // preferred one. The two words list verb and noun in opposite order, so a lookup that simply
    // took the first subentry would fail.
    second.Lines = {u"run_#"_qs + verb + u" laufen ; + rennen #"_qs + noun + u" Lauf"_qs,
                    u"sprint_#"_qs + noun + u" Sprint #"_qs + verb + u" + sprinten"_qs};
    const QString plNoun = CategoryCodeList(CategoryNoun, LanguagePolish);
    const QString plVerb = CategoryCodeList(CategoryVerb, LanguagePolish);
    // The Polish codes are spliced into the parsed line, so an empty one would spoil the input
    // rather than test the translation.
    ASSERT_FALSE(plNoun.isEmpty());
    TTransDictionaryEntry entry;
    entry.ParseLine(u"biec_#"_qs + plVerb + u" run ; + sprint #"_qs + plNoun + u" nothing ; run"_qs, false,
                    first);
    ASSERT_EQ(entry.Subentries.Count(), 2);

    entry.TranslateThrough(first, &second, LanguageEnglish, LanguagePolish);
    ASSERT_EQ(entry.Subentries.Count(), 2);
    // The verb: preferred "sprint" first, then "run", each through its verb subentry.
    EXPECT_EQ(meaningsOf(entry.Subentries.Items(0)),
              (QStringList{u"sprinten"_qs, u"laufen"_qs, u"rennen"_qs}));
    const TTransDictionaryMeanings& verbs = entry.Subentries.Items(0)->Meanings;
    // The first result is the preferred one. "rennen" carries "+" in its own line, yet loses the
    // mark here and stays behind "laufen": preference orders the candidates, not the meanings
    // found for each.
    EXPECT_TRUE(verbs.Items(0)->Preferred);
    EXPECT_FALSE(verbs.Items(2)->Preferred);
    // The noun looks up only "nothing" (absent) and "run", not the verb's candidates again.
    EXPECT_EQ(meaningsOf(entry.Subentries.Items(1)), QStringList{u"Lauf"_qs});
    // "Lauf" has no mark in either dictionary; it is preferred as the first result of its
    // subentry.
    EXPECT_TRUE(entry.Subentries.Items(1)->Meanings.Items(0)->Preferred);
    // The searches in order: the verb's candidates with the preferred one first, then the noun's.
    // "run" is searched once for each subentry, and the absent "nothing" is still tried.
    EXPECT_EQ(second.SearchedWords, (QStringList{u"sprint"_qs, u"run"_qs, u"nothing"_qs, u"run"_qs}));
}

TEST_F(TranslateThroughTest, SubentriesWithoutFoundCandidatesGo) {
    // Only "cat" can be found, so the subentry holding "dog" ends up without results and is
    // removed.
    second.Lines = {u"cat_#1 Katze"_qs};
    TTransDictionaryEntry entry;
    entry.ParseLine(u"x_#1 dog #5 cat"_qs, false, first);
    entry.TranslateThrough(first, &second, LanguageEnglish, LanguagePolish);
    ASSERT_EQ(entry.Subentries.Count(), 1);
    // The surviving subentry keeps its own code "5", although its meaning comes from a subentry
    // with code "1".
    EXPECT_EQ(entry.Subentries.Items(0)->Code, u"5");
    // No subentry of the same class: the first one with meanings.
    EXPECT_EQ(meaningsOf(entry.Subentries.Items(0)), QStringList{u"Katze"_qs});
}

TEST_F(TranslateThroughTest, WithoutASecondDictionaryTheHeadwordStands) {
    TTransDictionaryEntry entry;
    entry.ParseLine(u"kot_#1 cat, puss #5 (x)"_qs, false, first);
    ASSERT_EQ(entry.Subentries.Count(), 2);
    entry.TranslateThrough(first, nullptr, LanguageEnglish, LanguagePolish);
    ASSERT_EQ(entry.Subentries.Count(), 2);
    // With a null second dictionary, both "cat" and "puss" give way to one meaning, the entry's
    // own headword.
    EXPECT_EQ(meaningsOf(entry.Subentries.Items(0)), QStringList{u"kot"_qs});
    // A subentry without translation words keeps its meanings.
    EXPECT_EQ(entry.Subentries.Items(1)->Meanings.Count(), 1);
    EXPECT_EQ(entry.Subentries.Items(1)->Meanings.Items(0)->GetPrefix(0), u"(x)");
}

// ---- Markup characters ----

TEST(MarkupCharacters, PairsAndFullMarkup) {
    const TMarkupCharacters deen = GetMarkupCharacters(LanguageGerman, LanguageEnglish);
    EXPECT_EQ(deen.QualifierBrackets, u"{");
    EXPECT_EQ(deen.SkipBrackets, u"[");
    EXPECT_EQ(deen.NoteMarks, u"*@");
    TLineSyntax syntax;
    syntax.SetFullMarkup(deen);
    // The context brackets are "(" followed by brackets of the pair, here the qualifier bracket
    // "{".
    EXPECT_EQ(syntax.ContextBrackets, u"({");
    EXPECT_EQ(syntax.MeaningSeparators, u",;|¦#");
    EXPECT_EQ(syntax.KeywordMarker, u"``");

    const TMarkupCharacters enhu = GetMarkupCharacters(LanguageEnglish, LanguageHungarian);
    EXPECT_EQ(enhu.HeadwordStripChars, u"=[]()");
    EXPECT_EQ(enhu.CodeStripChars, u"÷");
    // The same syntax object is filled again for the next pair, so values left from the previous
    // pair must be replaced, not extended.
    syntax.SetFullMarkup(enhu);
    EXPECT_EQ(syntax.ContextBrackets, u"({[");

    const TMarkupCharacters enpl = GetMarkupCharacters(LanguageEnglish, LanguagePolish);
    syntax.SetFullMarkup(enpl);
    EXPECT_EQ(syntax.MeaningSeparators, u",;|#"); // "¦" strips words in this pair
    EXPECT_EQ(GetMarkupCharacters(LanguageGerman, LanguagePolish).ArticleCutMarker, u"{±Ę");
    EXPECT_EQ(GetMarkupCharacters(LanguagePortuguese, LanguagePolish).CodeStripChars, u"»Đ±ž");
    EXPECT_EQ(GetMarkupCharacters(LanguagePortuguese, LanguageItalian).SkipBrackets, u"[{<");
    EXPECT_EQ(GetMarkupCharacters(LanguageJapanese, LanguageEnglish).CodeStripChars, u"@");

    // A pair without special characters still gets the note marks "*@", while its bracket and
    // strip sets stay empty.
    const TMarkupCharacters none = GetMarkupCharacters(LanguageEnglish, LanguageDutch);
    EXPECT_EQ(none.NoteMarks, u"*@");
    EXPECT_TRUE(none.SkipBrackets.isEmpty() && none.QualifierBrackets.isEmpty() &&
                none.HeadwordStripChars.isEmpty());
    // Language numbers outside the known range must also be answered, with empty skip brackets.
    EXPECT_TRUE(GetMarkupCharacters(-1, 99).SkipBrackets.isEmpty());
}

} // namespace
} // namespace wf
