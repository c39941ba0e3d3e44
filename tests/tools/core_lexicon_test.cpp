// The authored core lexicon: the merge with the open lexicon's lines, the category and collocation
// stores, and the data files themselves read back through the dictionary classes the programs use.
#include "tools/dictionary-import/core_lexicon.h"
#include "tools/dictionary-import/store_output.h"

#include "dictionary/archive/collocations_dictionary.h"
#include "dictionary/archive/small_dictionaries.h"
#include "dictionary/entry/dictionary_entry.h"
#include "dictionary/grammar/closed_word_lists.h"
#include "dictionary/lookup/main_dictionary.h"
#include "dictionary/stores/dictionary_entries_local_file.h"
#include "dictionary/stores/dictionary_kinds.h"
#include "foundation/language/language_table.h"
#include "foundation/product/product_record.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace wf::core_lexicon_test {
using namespace Qt::Literals::StringLiterals;

namespace {

// Checks the core lexicon on two levels. Some tests feed short hand-written lines to the merge,
// check, category, collocation and subject mark functions and compare the resulting lines and
// counters. The fixture tests take the real data files through the same functions, write the
// result as a store into a temporary directory, open it again and ask the dictionary classes for
// entries. They share that directory and a list that owns the stores of the main dictionaries. A
// dictionary holds its store by plain pointer, so these tests end by detaching it with
// SetStore(nullptr).
QStringList coreFile(const char* name) {
    QStringList lines;
    QString error;
    const QString path =
        QDir(QStringLiteral(WRENFIELD_CORE_LEXICON_DATA)).filePath(QString::fromLatin1(name));
    // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and don't
    // compile in a function that returns one. After a failed read the caller therefore goes on
    // with whatever lines holds.
    EXPECT_TRUE(ReadCoreLexiconFile(path, lines, &error))
        << path.toStdString() << ": " << error.toStdString();
    return lines;
}

// Gives the first line whose whole headword matches. For a missing headword the result is an empty
// string, so the caller's comparison fails with a readable difference instead of a crash.
QString lineOf(const QStringList& lines, const QString& headword) {
    for (const QString& line : lines)
        if (LineHeadword(line) == headword) return line;
    return QString();
}

} // namespace

// A line is the headword, "_", a code and its meanings, separated by ";"; "#" with another code
// opens a further subentry. So "that_5 so *69#56 jener *60;dieser *60#52 ..." holds the subentries
// 5, 56 and 52. The merge works subentry by subentry: a closed class of the lexicon gives way to
// the core, an open one is joined or kept.
TEST(CoreLexiconMerge, CoreSubentriesFirstAndClosedClassesDropped) {
    const QStringList lexicon = {
        u"that_5 so *69#56 jener *60;dieser *60#52 dass *62;damit *62"_s,
        u"make_1 {PERS} Marke *27#6 herstellen *82t;machen *40t $4;anfertigen *82t"_s,
        u"table_1 Tisch *112"_s,
        u"with_51 mit *61 $3;bei *61 $3"_s,
        u"old_4 {LOWPRIOR} alt *70"_s,
    };
    // The lines cover the different ways through the merge: "that" and "with" replace closed
    // classes, "make" comes twice with different codes, "old" repeats a lexicon meaning, and
    // RELAT1 is unknown to the lexicon.
    const QStringList core = {
        u"that_56 dieser *60#52 dass *62"_s,
        u"make_6 machen *40t $4"_s,
        u"RELAT1_50 der *60b"_s,
        u"with_51 mit *61 $3"_s,
        u"old_4 alt *70"_s,
        u"make_7 machen *40i"_s,
    };
    TCoreMergeStatistics stats;
    const QStringList merged = MergeCoreLines(lexicon, core, false, &stats);

    struct Case {
        const char16_t* headword;
        const char16_t* line;
    };
    // The markers in braces fare differently. {PERS} stood before the noun "Marke" in the lexicon
    // and moves to the front of the merged line, before the core's verb, while {LOWPRIOR} of "old"
    // is lost.
    const Case cases[] = {
        // The core's determiner and conjunction replace the lexicon's; its adverb (an open code) stays.
        {u"that", u"that_56 dieser *60#52 dass *62#5 so *69"},
        // Core verb first, the lexicon's meanings of the same code after it (no repeat), its noun after
        // that; the second core line of the headword joins the first.
        {u"make", u"make_6 {PERS} machen *40t $4;herstellen *82t;anfertigen *82t#7 machen *40i#1 Marke *27"},
        {u"table", u"table_1 Tisch *112"},
        {u"with", u"with_51 mit *61 $3"},
        // A core headword is never of low priority.
        {u"old", u"old_4 alt *70"},
        {u"RELAT1", u"RELAT1_50 der *60b"},
    };
    // Whole lines are compared, so the order of the subentries, and of the meanings inside them,
    // is part of what is tested.
    for (const Case& c : cases)
        EXPECT_EQ(lineOf(merged, QString::fromUtf16(c.headword)), QString::fromUtf16(c.line))
            << QString::fromUtf16(c.headword).toStdString();
    // The lexicon's five headwords and RELAT1 make six lines; the two core lines of "make" end up
    // in one.
    EXPECT_EQ(merged.size(), 6);
    // The lexicon's order is kept; core-only headwords follow.
    EXPECT_EQ(LineHeadword(merged.last()), u"RELAT1"_s);
    // "table" has no core line and still stands third, behind "that" and "make": a joined headword
    // keeps its place in the lexicon's order.
    EXPECT_EQ(LineHeadword(merged.at(2)), u"table"_s);

    // Counts the core lines as given, so both lines of "make" are in it; the second one is also
    // the single duplicate headword.
    EXPECT_EQ(stats.CoreLines, 6);
    EXPECT_EQ(stats.DuplicateCoreHeadwords, 1);
    EXPECT_EQ(stats.CoreOnlyHeadwords, 1);
    // "that", "make", "with" and "old" stand in both lists; "table" and RELAT1 stand in one each
    // and don't count here.
    EXPECT_EQ(stats.JoinedHeadwords, 4);
    // Counted in meanings and not in subentries: "jener", "dieser", "dass" and "damit" of "that",
    // then "mit" and "bei" of "with", which makes 6. "bei" is gone although the core has no such
    // meaning, because a closed class is replaced as a whole.
    EXPECT_EQ(stats.DroppedClosedClass, 2 + 2 + 2); // that: 56 and 52; with: 51
    // "herstellen" and "anfertigen", added behind the core's "machen" in the subentry 6.
    EXPECT_EQ(stats.AppendedMeanings, 2);
    EXPECT_EQ(stats.DroppedDuplicates, 2); // "machen *40t $4", "alt *70"
    // Subentries of the lexicon whose code the core lacks: "that" 5 ("so") and "make" 1 ("Marke").
    EXPECT_EQ(stats.KeptSubentries, 2);
    EXPECT_TRUE(stats.report().contains(u"core lines merged"_s));
}

// The marks that go are +142 and +143. Other marks before the same meaning stay, so "+48 +143 wee"
// becomes "+48 wee", not plain "wee". The merge is tested first, then DropStrayVarietyMarks on
// single lines.
TEST(CoreLexiconMerge, VarietyMarksNeverLetAnotherSenseOvertakeTheFirst) {
    // Appended to a core subentry, a lexicon meaning loses its variety mark.
    const QStringList merged = MergeCoreLines({u"klein_70 little *4;+48 +143 wee *4;+143 titchy *4"_s},
                                              {u"klein_70 small *4"_s}, true);
    // An ASSERT, since first() on an empty list is undefined.
    ASSERT_EQ(merged.size(), 1);
    EXPECT_EQ(merged.first(), u"klein_70 small *4;little *4;+48 wee *4;titchy *4"_s);

    // The rule starts afresh at each "#": "+143 tinily" keeps its mark because it is the first
    // meaning of subentry 69, although marks were dropped in subentry 70 before it. In the "Hahn"
    // line "+9 tap" counts as unmarked, since +9 is not a variety mark, so "faucet" keeps its +9
    // but loses +142.
    const struct {
        QString line;
        QString expected;
    } cases[] = {
        // Marks after an unmarked first meaning go.
        {u"klein_70 small *4;+7 +19 +143 uncapitalised *4;+7 +19 +142 lowercase *4 (letter)#69 +143 tinily *5"_s,
         u"klein_70 small *4;+7 +19 uncapitalised *4;+7 +19 lowercase *4 (letter)#69 +143 tinily *5"_s},
        {u"Kind_32 child *1;infant *1;+143 tiddler *1;kiddie *1"_s, u"Kind_32 child *1;infant *1;tiddler *1;kiddie *1"_s},
        {u"Hahn_120 +9 tap *1;+9 +142 faucet *1;+142 rooster *1"_s, u"Hahn_120 +9 tap *1;+9 faucet *1;rooster *1"_s},
        // A variety pair that stands first keeps them; later marked meanings lose them.
        {u"Aufzug_120 +142 elevator *1;+143 lift *1;+5 hoist *1;+143 +5 goods lift *1"_s,
         u"Aufzug_120 +142 elevator *1;+143 lift *1;+5 hoist *1;+5 goods lift *1"_s},
        // Lines without a variety mark come back unchanged.
        {u"Haus_324 house *1;+41 home *1"_s, u"Haus_324 house *1;+41 home *1"_s},
    };
    // Compared as std::string, which gtest prints as readable text when a case fails.
    for (const auto& c : cases)
        EXPECT_EQ(DropStrayVarietyMarks(c.line).toStdString(), c.expected.toStdString());
}

// Which side carries the mark decides whether two equal renderings are the same meaning. With the
// mark on the core's side the lexicon's copy is dropped whatever its own mark: "+52 Gebühr *27"
// goes because of "+8 Gebühr *27". With an unmarked core meaning the lexicon's marked copy stays,
// as in "restart *1;+19 restart *1".
TEST(CoreLexiconMerge, AMarkedCoreMeaningStandsForTheSameMeaningOfTheLexicon) {
    // The core marks a meaning for a subject: the lexicon's unmarked or otherwise marked copy of it is not
    // appended, so that no unmarked "Rechnung" stays to speak for every subject.
    const struct {
        // One lexicon line and one core line of the same headword and code, so that the two meet
        // in a single subentry.
        QString lexicon;
        QString core;
        QString expected;
    } cases[] = {
        {u"bill_1 Rechnung *27;Schein *113"_s, u"bill_1 +8 Rechnung *27;+29 Gesetzentwurf *115"_s,
         u"bill_1 +8 Rechnung *27;+29 Gesetzentwurf *115;Schein *113"_s},
        {u"charge_1 +52 Gebühr *27;Ladung *27"_s, u"charge_1 +8 Gebühr *27;+30 Anklage *27"_s,
         u"charge_1 +8 Gebühr *27;+30 Anklage *27;Ladung *27"_s},
        // An unmarked core meaning keeps the lexicon's marked one after it (the mark is the lexicon's word).
        {u"Neustart_14 +19 restart *1"_s, u"Neustart_14 restart *1"_s,
         u"Neustart_14 restart *1;+19 restart *1"_s},
        // Another rendering is another meaning.
        {u"bill_1 Rechnungen *03"_s, u"bill_1 +8 Rechnung *27"_s, u"bill_1 +8 Rechnung *27;Rechnungen *03"_s},
    };
    for (const auto& c : cases) {
        const QStringList merged = MergeCoreLines({c.lexicon}, {c.core}, false);
        // The two lines must have become one. A failure here ends the test, and the cases after it
        // are not run.
        ASSERT_EQ(merged.size(), 1);
        EXPECT_EQ(merged.first().toStdString(), c.expected.toStdString());
    }
}

// The third argument of MergeCoreLines is now true, for a German source, and changes which codes
// are closed. With the English rule 50s and 60 would be judged by the wrong ranges.
TEST(CoreLexiconMerge, GermanClosedClassesAndVerbCodes) {
    // German 50s is a verb code, 60-65 (with a letter) the closed classes.
    const QStringList lexicon = {u"sein_50s be *8;exist *7#60 his *56;its *56"_s, u"mit_61 with *51 $3"_s};
    const QStringList core = {u"sein_60 his *56"_s, u"mit_61 with *51 $3;by *51 $3"_s};
    const QStringList merged = MergeCoreLines(lexicon, core, true);
    // The lexicon's subentry 60 is dropped whole, so "its" disappears because the core gives just
    // "his". The verb reading 50s is an open code and follows the core's subentry unchanged.
    EXPECT_EQ(lineOf(merged, u"sein"_s), u"sein_60 his *56#50s be *8;exist *7"_s);
    EXPECT_EQ(lineOf(merged, u"mit"_s), u"mit_61 with *51 $3;by *51 $3"_s);

    // The code is given bare, as it stands after "_" or "#" in a line; german is the language of
    // the headword, not of the rendering.
    struct Code {
        const char16_t* code;
        bool german;
        bool closed;
    };
    // The same number can fall on different sides in the two languages: 50 is closed in English
    // and open in German. Letters matter too, since 60a stays closed, and so does the full number,
    // since 352 is closed in English while 57 is not. An empty code is open.
    const Code codes[] = {{u"50", false, true},  {u"56", false, true}, {u"352", false, true},
                          {u"57", false, false}, {u"5", false, false}, {u"6", false, false},
                          {u"60", true, true},   {u"60a", true, true}, {u"65", true, true},
                          {u"50s", true, false}, {u"66", true, false}, {u"112", true, false},
                          {u"61", false, false}, {u"50", true, false}, {u"", false, false}};
    for (const Code& c : codes)
        EXPECT_EQ(IsClosedClassCode(QString::fromUtf16(c.code), c.german), c.closed)
            << QString::fromUtf16(c.code).toStdString() << (c.german ? " German" : " English");
}

// Two of the four lines are faulty: "nocode_" has no code and "_50" has no headword. "praep1_51
// $4" has no rendering but must pass, because a meaning may consist of a government alone.
TEST(CoreLexiconMerge, CheckFindsFaultyLines) {
    auto dictionary = CreatePairDictionary(KindMain, LanguageEnglish, LanguageGerman, false);
    const QStringList problems = CheckCoreLines(
        {u"good_50 der *60b"_s, u"praep1_51 $4"_s, u"nocode_ der *60"_s, u"_50 niemand *60"_s}, *dictionary);
    // The size is asserted first because at() must not be called beyond the end. The joined
    // problems in the message show what was reported instead.
    ASSERT_EQ(problems.size(), 2) << problems.join(u'\n').toStdString();
    // Problems come in the order of the lines and begin with the faulty line itself, so it can be
    // found in the file.
    EXPECT_TRUE(problems.at(0).startsWith(u"nocode_"_s));
    EXPECT_TRUE(problems.at(1).startsWith(u"_50"_s));
}

// A later line of a headword that repeats a subentry of an earlier one under another code is a stray copy;
// another reading of the same headword is not.
TEST(CoreLexiconMerge, CheckFindsRepeatedSubentries) {
    auto dictionary = CreatePairDictionary(KindMain, LanguageGerman, LanguageEnglish, false);
    const QStringList problems =
        CheckCoreLines({u"bewerben_51r (sich) apply *7 $um4:for"_s, u"Bank_27 bank *1"_s,
                        u"bewerben_50r (sich) apply *7 $um4:for"_s, u"Bank_26 bench *1"_s},
                       *dictionary);
    // The report names the later line of the pair, bewerben_50r, which has the same text as
    // bewerben_51r. The two "Bank" lines differ in their rendering, "bank" and "bench", so neither
    // is reported.
    ASSERT_EQ(problems.size(), 1) << problems.join(u'\n').toStdString();
    EXPECT_TRUE(problems.at(0).startsWith(u"bewerben_50r"_s)) << problems.at(0).toStdString();
}

// A German verb coded weak whose verb behind its prefix is strong would lose its strong forms ("überwiesen").
TEST(CoreLexiconMerge, CheckFindsWeakCodesOfStrongVerbs) {
    auto dictionary = CreatePairDictionary(KindMain, LanguageGerman, LanguageEnglish, false);
    // "überweisen" stands here with both codes, and only 41t may be reported; 51t and "anrufen"
    // with 92t are coded strong. "begleiten" guards against a false alarm: taking "be" off leaves
    // "gleiten", a strong verb, though "begleiten" itself is weak. "kochen" and "erklären" are
    // plain weak verbs.
    const QStringList problems = CheckCoreLines({u"überweisen_41t transfer *6"_s, u"anbieten_82t offer *6"_s,
                                                 u"überweisen_51t transfer *6"_s, u"verwenden_40t use *6"_s,
                                                 u"begleiten_41t accompany *6"_s, u"kochen_40t cook *6"_s,
                                                 u"anrufen_92t call *6"_s, u"erklären_41t explain *6"_s},
                                                *dictionary);
    ASSERT_EQ(problems.size(), 2) << problems.join(u'\n').toStdString();
    EXPECT_TRUE(problems.at(0).startsWith(u"überweisen_41t"_s)) << problems.at(0).toStdString();
    // The problem also quotes the verb left without its prefix, here "weisen", so that the reader
    // sees why the code was refused.
    EXPECT_TRUE(problems.at(0).contains(u"\"weisen\""_s)) << problems.at(0).toStdString();
    EXPECT_TRUE(problems.at(1).startsWith(u"anbieten_82t"_s)) << problems.at(1).toStdString();
}

// Category lines go through two steps: SeedCategoryLines derives members from the lexicon's own
// markings, and BuildCategoryLines joins them with the authored lines and replaces references to
// other categories by their members.
TEST(CoreLexiconCategories, JoinedExpandedAndSeeded) {
    // "dog" and "teacher" give a member each. "hot dog" is marked too but is more than one word,
    // "table" has no marker, and the {ANIM} of "cat" stands in its subentry 7 and not with the
    // noun.
    const QStringList seeds = SeedCategoryLines(
        {u"dog_1 {ANIM} Hund *112z"_s, u"teacher_1 {PERS} Lehrer *13o"_s, u"hot dog_1 {ANIM} Würstchen *33"_s,
         u"table_1 Tisch *112"_s, u"cat_1 Katze *27#7 {ANIM} x *5"_s},
        false);
    EXPECT_EQ(seeds, (QStringList{u"animal$=dog"_s, u"human$=teacher"_s}));
    // The German lines have no markers in braces, so the letter at the end of the headword's code
    // decides: 112z gives animal$, 13o gives human$, and a bare 112 gives nothing. "Blaue Hund" is
    // left out in spite of its 112z, again for the blank.
    EXPECT_EQ(SeedCategoryLines({u"Hund_112z dog *1"_s, u"Lehrer_13o teacher *1"_s, u"Tisch_112 table *1"_s,
                                 u"Zoo_60 x *50"_s, u"Blaue Hund_112z x *1"_s},
                                true),
              (QStringList{u"animal$=Hund"_s, u"human$=Lehrer"_s}));

    // The seeds are added behind the authored lines, so animal$ occurs twice in the input, once as
    // "cat,dog" and once as "dog".
    const QStringList lines =
        BuildCategoryLines(QStringList{u"month$=monthname$,monthnameshort$"_s, u"monthname$=January,May"_s,
                                       u"monthnameshort$=Jan"_s, u"animal$=cat,dog"_s, u"self$=a,self$"_s} +
                               seeds,
                           LanguageEnglish);
    // An item ending in "$" that names another line is replaced in its place by that line's
    // members: monthname$ gives "January,May" and monthnameshort$ gives "Jan".
    EXPECT_TRUE(lines.contains(u"month$=January,May,Jan"_s)) << lines.join(u'\n').toStdString();
    // The authored and the seeded animal$ line have become one, and "dog", which stands in both,
    // is listed once.
    EXPECT_TRUE(lines.contains(u"animal$=cat,dog"_s)) << lines.join(u'\n').toStdString();
    // A category that refers to itself must not be expanded for ever. self$ is replaced once by
    // its own members "a,self$", and the inner self$ is left as it is, which gives "a,a,self$".
    EXPECT_TRUE(lines.contains(u"self$=a,a,self$"_s)) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines.contains(u"human$=teacher"_s));
}

// The head stands before "_" and the rest of the phrase after it. A comma separates alternatives
// inside a phrase, and each gets a line of its own with the same rendering, so "sb,sth" makes two
// lines.
TEST(CoreLexiconCollocations, AlternativesAndVariantsSplit) {
    const QStringList lines =
        BuildCollocationLines({u"take_care of sb,sth = sich kümmern"_s,
                               u"take_place = stattfinden;part = x"_s, u"make_no translation"_s},
                              LanguageEnglish, LanguageGerman);
    EXPECT_TRUE(lines.contains(u"take_care of sb = sich kümmern"_s)) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines.contains(u"take_care of sth = sich kümmern"_s)) << lines.join(u'\n').toStdString();
    // "make_no translation" has no "=" and thus no rendering; it must leave no line behind.
    EXPECT_EQ(lines.filter(u"make_"_s).size(), 0);
    // The ";" ends the first variant, so the rendering "stattfinden" must not be carried over to
    // the variant "part = x".
    EXPECT_EQ(lines.filter(u"stattfinden"_s).size(), 1);
}

// The core files as the import writes them (without the open lexicon): indexed, scrambled stores read
// back with the store class and dictionary objects the programs use.
class CoreLexiconData : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps gtest from running the test body, so no test tries to write
    // its stores without a directory.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // Writes the merged lines and attaches the store to a pair dictionary.
    std::unique_ptr<TTransDictionary> mainDictionary(int source, int target, const char* file) {
        // Created before all else because the check of the core lines and the writing of the store
        // both take the dictionary as an argument.
        auto dictionary = CreatePairDictionary(KindMain, source, target, true);
        const QStringList core = coreFile(file);
        // The real file must be free of problems. A faulty line added to it shows up here, in each
        // test that loads the file, with the problem texts in the failure message.
        EXPECT_EQ(CheckCoreLines(core, *dictionary), QStringList());
        // With an empty lexicon every headword is core-only; the merge still joins several core
        // lines of one headword into one.
        const QStringList lines = MergeCoreLines({}, core, source == LanguageGerman);
        const QString path = dir.filePath(QString::fromLatin1(file) + u".sg"_s);
        QString error;
        EXPECT_TRUE(WriteDictionaryStore(path, lines, *dictionary, false, &error)) << error.toStdString();
        auto store = std::make_unique<TDictionaryEntriesLocalFile>();
        store->SetIdentity(CurrentProductId(), KindMain, source, target);
        // Attached before Open, because the dictionary gives the store the key handling that the
        // index written beside the file was made for. The identity is set first as well.
        dictionary->SetStore(store.get());
        EXPECT_TRUE(store->Open(path, false, false));
        // The fixture owns the store, while the dictionary keeps the plain pointer. Moving the
        // unique_ptr into the vector does not move the store itself, so that pointer stays valid
        // until the fixture is destroyed, after the test body's dictionary.
        stores.push_back(std::move(store));
        return dictionary;
    }

    // The parsed entry of the headword, or null.
    static const TTransDictionaryEntry* entry(TTransDictionary& dictionary, const QString& headword) {
        TDictFindOptions request;
        InitFindOptions(headword, false, request);
        // A successful Find is not enough: the word it reports must equal the headword, case
        // included. Otherwise a neighbouring or differently written entry could pass for the one
        // asked for.
        if (!dictionary.Find(request) || request.Word != headword) return nullptr;
        // The cast is not checked at run time. It holds for dictionaries from mainDictionary,
        // which creates them with KindMain; one of another kind must not be passed in.
        return static_cast<TTransMainDictionary&>(dictionary).GetEntry(request.Index);
    }

    // The headword's subentry of the code has the rendering first.
    struct FirstRendering {
        const char16_t* headword;
        const char16_t* code;
        // The first word of the rendering without its code note, so a rendering of several words
        // is recognised by its beginning.
        const char16_t* first;
    };
    // The row count N is deduced from the array, so a test passes its table as it stands. The
    // array must have at least one row.
    template <size_t N>
    static void expectFirstRenderings(TTransDictionary& dictionary, const FirstRendering (&rows)[N]) {
        for (const FirstRendering& r : rows) {
            const QString headword = QString::fromUtf16(r.headword);
            const TTransDictionaryEntry* e = entry(dictionary, headword);
            // A failed ASSERT returns from this function and not from the test that called it: the
            // rows after the failing one are skipped, but the test goes on behind the call.
            ASSERT_NE(e, nullptr) << headword.toStdString();
            const int sub = e->IndexOfCode(QString::fromUtf16(r.code));
            // The code has to exist before its subentry is read; a negative index means that the
            // headword lacks it.
            ASSERT_GE(sub, 0) << headword.toStdString();
            EXPECT_EQ(e->Subentries.Items(sub)->Meanings.Items(0)->GetTranslation(0),
                      QString::fromUtf16(r.first))
                << headword.toStdString();
        }
    }


    // gtest makes a new fixture object for each test, so stores with the same file name in
    // different tests lie in different directories. The directory is removed with the object.
    QTemporaryDir dir;
    // Declared after dir and therefore destroyed before it, so the stores are gone when the
    // directory is removed.
    std::vector<std::unique_ptr<TDictionaryEntriesLocalFile>> stores;
};

TEST_F(CoreLexiconData, EnglishNamesOfThePassesReadBack) {
    auto dictionary = mainDictionary(LanguageEnglish, LanguageGerman, TCoreLexiconFiles::EnglishGerman);
    // The list is split at blanks, so each piece of the string but the last must end in one;
    // without it two names would run together at the seam and be looked up as one headword.
    const QString names =
        u"skrot1 skrot2 Jan1 Sun1 Wed1 May1 A1 A2 am2 will2 that1 that2 that3 that4 that5 that6 that7 that8 "
        u"RELAT1 RELAT1co RELAT1kto RELAT2 CONJ1 PRON1 PRON2 who1 who2 whom1 which1 which1S which2 her1 her2 "
        u"you1 you2 it1 it11 it2 self1 self1V self2 have1 have2 have3 have4 have5 had1 had4 has1 must2 will1 "
        u"would1 shall1 should1 dare1 need1 praeptime1 praep1 nomore1 nolonger1 more1 most1 themore1 "
        u"themore2 themore3 themore4 themost1 themost2 the2 the3 both2 both3 and2 some1 some2 some3 some4 "
        u"some5 all2 all3 a1 a2 no1 no2 due1 due2 as1 too1 too2 well2 havegot0 get1 any2 anybody2 anyone2 "
        u"anything2 anywhere2 anylonger2 either1 either2 neither1 neither2 if1 if2 like1 like2 like3 like4 "
        u"left0 left4 one1 about1 about2 own2 provided2 o2 verymuch1 what2 find1 help1 let1 lie1 lie2 do2"_s;
    for (const QString& name : names.split(u' ')) {
        const TTransDictionaryEntry* e = entry(*dictionary, name);
        ASSERT_NE(e, nullptr) << name.toStdString();
        // The entry must also have been parsed into something: a headword without a subentry would
        // give a pass nothing to work with.
        EXPECT_GT(e->Subentries.Count(), 0) << name.toStdString();
    }
    // These headwords contain a blank themselves and can't be part of the split list above.
    for (const char16_t* name : {u"be going to", u"be able to", u"be allowed to", u"be bound to",
                                 u"be due to", u"be about", u"be to", u"the2 more"})
        EXPECT_NE(entry(*dictionary, QString::fromUtf16(name)), nullptr)
            << QString::fromUtf16(name).toStdString();

    // Samples: renderings, codes and governments.
    const TTransDictionaryEntry* that4 = entry(*dictionary, u"that4"_s);
    ASSERT_NE(that4, nullptr);
    EXPECT_EQ(that4->Subentries.Items(0)->Code, u"52"_s);
    EXPECT_EQ(that4->Subentries.Items(0)->Meanings.Items(0)->GetTranslation(0), u"dass"_s);
    // The note is the code behind the rendering, kept apart from the translation text: "dass *62"
    // gives "dass" and "*62".
    EXPECT_EQ(that4->Subentries.Items(0)->Meanings.Items(0)->GetNote(0), u"*62"_s);

    const TTransDictionaryEntry* praep1 = entry(*dictionary, u"praep1"_s);
    ASSERT_NE(praep1, nullptr);
    const TTransDictionaryMeaning* invisible = praep1->Subentries.Items(0)->Meanings.Items(0);
    // The meaning has no rendering but still has a government, here case 4, the accusative. A
    // parser that skipped meanings without words would lose it.
    EXPECT_EQ(invisible->Count(), 0);
    ASSERT_EQ(invisible->Rections.Count(), 1);
    EXPECT_EQ(invisible->Rections.Items(0)->TargetCase(), 4);

    const TTransDictionaryEntry* with = entry(*dictionary, u"with"_s);
    ASSERT_NE(with, nullptr);
    EXPECT_EQ(with->Subentries.Items(0)->Code, u"51"_s);
    // Case 3, the dative of "mit", written as $3 in the line.
    EXPECT_EQ(with->Subentries.Items(0)->Meanings.Items(0)->Rections.Items(0)->TargetCase(), 3);

    const TTransDictionaryEntry* make = entry(*dictionary, u"make"_s);
    ASSERT_NE(make, nullptr);
    EXPECT_EQ(make->Subentries.Items(0)->Meanings.Items(0)->GetTranslation(0), u"machen"_s);

    // Every single-word preposition of the closed list has a preposition reading with its case.
    for (QString p : PrepositionList(LanguageEnglish, true).split(u'>', Qt::SkipEmptyParts)) {
        // Splitting at ">" takes away the closing character and leaves the opening one before the
        // word. The loop variable is a copy so that it can be cut here.
        p.remove(0, 1);
        const TTransDictionaryEntry* e = entry(*dictionary, p);
        ASSERT_NE(e, nullptr) << p.toStdString();
        const int sub = e->IndexOfCode(u"51");
        ASSERT_GE(sub, 0) << p.toStdString();
        // Without a government the rendering would leave the case of the noun after the
        // preposition open.
        EXPECT_GT(e->Subentries.Items(sub)->Meanings.Items(0)->Rections.Count(), 0) << p.toStdString();
    }
    dictionary->SetStore(nullptr);
}

// The personal pronouns render without an antecedent: "it" is "es" unless a pass gives it the gender of
// the noun it stands for (the referring "er *60b" after it).
TEST_F(CoreLexiconData, PersonalPronounsFirstReadings) {
    auto dictionary = mainDictionary(LanguageEnglish, LanguageGerman, TCoreLexiconFiles::EnglishGerman);
    const struct {
        const char16_t* headword;
        // The place of the meaning inside the subentry 50, counted from 0. "it" is listed twice to
        // fix the order: "es" at 0, "er" at 1.
        int meaning;
        const char16_t* translation;
        const char16_t* note;
    } rows[] = {
        {u"it", 0, u"es", u"*60"}, {u"it", 1, u"er", u"*60b"}, {u"he", 0, u"er", u"*60"},
        {u"she", 0, u"sie", u"*60a"}, {u"they", 0, u"sie", u"*60b"},
    };
    for (const auto& r : rows) {
        const QString headword = QString::fromUtf16(r.headword);
        // Adds the headword to every failure below in this round, so the checks need no message of
        // their own.
        SCOPED_TRACE(headword.toStdString());
        const TTransDictionaryEntry* e = entry(*dictionary, headword);
        ASSERT_NE(e, nullptr);
        const int sub = e->IndexOfCode(u"50"_s);
        ASSERT_GE(sub, 0);
        // Makes sure that the meaning exists before it is fetched by its place: for the second row
        // of "it" the subentry needs at least two.
        ASSERT_GT(e->Subentries.Items(sub)->Meanings.Count(), r.meaning);
        const TTransDictionaryMeaning* m = e->Subentries.Items(sub)->Meanings.Items(r.meaning);
        EXPECT_EQ(m->GetTranslation(0), QString::fromUtf16(r.translation));
        // The note tells equal words apart: "she" and "they" both give "sie", but with *60a and
        // *60b.
        EXPECT_EQ(m->GetNote(0), QString::fromUtf16(r.note));
    }
    dictionary->SetStore(nullptr);
}

// The readings the late English word rules look up or need: "like1a" ("gefällt mir"), "near" as a
// preposition with the genitive, "continue", and "yet" as the adverb of "noch nicht".
TEST_F(CoreLexiconData, LateWordRuleReadings) {
    auto dictionary = mainDictionary(LanguageEnglish, LanguageGerman, TCoreLexiconFiles::EnglishGerman);
    // A rendering's first word: "near" leads with "in der Nähe", before the formal "unweit".
    const FirstRendering rows[] = {
        {u"like1a", u"6", u"gefallen"}, {u"near", u"51", u"in"},      {u"continue", u"6", u"fortsetzen"},
        {u"yet", u"5", u"noch"},        {u"verymuch1", u"5", u"sehr"}, {u"PRON2", u"50", u"der"},
    };
    expectFirstRenderings(*dictionary, rows);
    // The table compares words alone, so the case of "near" is read separately. It must be 2, the
    // genitive, as in "in der Nähe des Hauses".
    const TTransDictionaryEntry* near = entry(*dictionary, u"near"_s);
    ASSERT_NE(near, nullptr);
    const int sub = near->IndexOfCode(u"51");
    ASSERT_GT(near->Subentries.Items(sub)->Meanings.Items(0)->Rections.Count(), 0);
    EXPECT_EQ(near->Subentries.Items(sub)->Meanings.Items(0)->Rections.Items(0)->TargetCase(), 2);
    dictionary->SetStore(nullptr);
}

TEST_F(CoreLexiconData, GermanNamesOfThePassesReadBack) {
    auto dictionary = mainDictionary(LanguageGerman, LanguageEnglish, TCoreLexiconFiles::GermanEnglish);
    // Upper and lower case make different headwords here: von1 and VON1, laut1 and Laut0, sie1 and
    // Sie1. Since entry compares the found word exactly, one can't stand in for the other.
    const QString names =
        u"von1 von2 von3 VON1 bis1 bis2 bis3 bis4 laut1 laut2 laut3 Laut0 seit1 seit2 seit3 statt2 statt3 "
        u"statt4 um2 um11 um12 ohne2 zu2 zu3 ZU2 während2 während3 nach1 nach2 nach3 nach4 nach5 nach6 "
        u"nach7 in1 in2 an1 an2 auf1 auf2 hinter1 hinter2 neben1 neben2 über1 über2 über3 unter1 unter2 "
        u"vor1 vor2 vor3 zwischen1 zwischen2 der1 der2 der3 der4 der5 deren derer denen dessen dessen1 "
        u"dessen4 deren1 deren4 derer1 derer4 denen1 denen4 als1 als2 als3 als4 da1 damit1 soviel1 immer1 "
        u"sie1 sie2 sie5 sie11 sie501 sie502 sie503 sie551 sie554 Sie1 Sie2 Sie3 Sie4 Sie5 Sie6 Sie7 Sie8 "
        u"Sie9 Sie10 Sie11 ihr0 ihr1 ihr2 ihr3 ihr4 ihr5 ihr6 ihr7 ihr301 ihr302 ihr303 Ihr8 Ihr9 selbst1 "
        u"selbst2 selbst3 selbst4 selbst5 so1 wenn1 noch2 wo1 ja2 nicht2 sein1 sein2 werden1 werden2 "
        u"wollen1 lassen1 mögen2 gerade1 gerade2 rund1 wie3 wie4 wie5 ein1 einer1 praep1"_s;
    for (const QString& name : names.split(u' ')) {
        const TTransDictionaryEntry* e = entry(*dictionary, name);
        ASSERT_NE(e, nullptr) << name.toStdString();
        EXPECT_GT(e->Subentries.Count(), 0) << name.toStdString();
    }
    EXPECT_NE(entry(*dictionary, u"um so1"_s), nullptr);
    // Both word orders are headwords of their own, in the present and in the past; no other form
    // is tried when one of them is missing.
    for (const QString& phrase : {u"es gibt"_s, u"es gab"_s, u"gibt es"_s, u"gab es"_s})
        EXPECT_NE(entry(*dictionary, phrase), nullptr) << phrase.toStdString();

    const TTransDictionaryEntry* von1 = entry(*dictionary, u"von1"_s);
    ASSERT_NE(von1, nullptr);
    EXPECT_EQ(von1->Subentries.Items(0)->Code, u"61"_s);
    const TTransDictionaryMeaning* of = von1->Subentries.Items(0)->Meanings.Items(0);
    EXPECT_EQ(of->GetTranslation(0), u"of"_s);
    ASSERT_EQ(of->Rections.Count(), 1);
    EXPECT_EQ(of->Rections.Items(0)->TargetCase(), 3);

    const TTransDictionaryEntry* sie554 = entry(*dictionary, u"sie554"_s);
    ASSERT_NE(sie554, nullptr);
    EXPECT_EQ(sie554->Subentries.Items(0)->Code, u"60"_s);
    // Gives the rendering and its note joined by a blank, as they stand in the line.
    EXPECT_EQ(sie554->Subentries.Items(0)->Meanings.Items(0)->GetTranslationWithNote(0), u"her *50"_s);

    const TTransDictionaryEntry* auf2 = entry(*dictionary, u"auf2"_s);
    ASSERT_NE(auf2, nullptr);
    // The number in the name selects a reading by case: auf2 is the one with the accusative, case
    // 4.
    EXPECT_EQ(auf2->Subentries.Items(0)->Meanings.Items(0)->Rections.Items(0)->TargetCase(), 4);

    // The same check as for the English prepositions, but under 61, the code for prepositions when
    // German is the source.
    for (QString p : PrepositionList(LanguageGerman, true).split(u'>', Qt::SkipEmptyParts)) {
        p.remove(0, 1);
        const TTransDictionaryEntry* e = entry(*dictionary, p);
        ASSERT_NE(e, nullptr) << p.toStdString();
        const int sub = e->IndexOfCode(u"61");
        ASSERT_GE(sub, 0) << p.toStdString();
        EXPECT_GT(e->Subentries.Items(sub)->Meanings.Items(0)->Rections.Count(), 0) << p.toStdString();
    }
    dictionary->SetStore(nullptr);
}

// Each row builds its store anew from the core file, attaches it to a fresh category dictionary
// and asks one question. The rows expecting false matter as much as the others, since a
// HasCategory that always agreed would pass all the rest.
TEST_F(CoreLexiconData, CategoriesLoadExpanded) {
    struct File {
        const char* core;
        // Kind 8 is built from the named file alone; kind 9 also takes in the shared lines of both
        // language files.
        int kind;
        int language;
        const char16_t* word;
        const char16_t* category;
        bool listed;
    };
    const File checks[] = {
        {TCoreLexiconFiles::EnglishCategories, 8, LanguageEnglish, u"May", u"month$", true},
        {TCoreLexiconFiles::EnglishCategories, 8, LanguageEnglish, u"Jan", u"month$", true},
        {TCoreLexiconFiles::EnglishCategories, 8, LanguageEnglish, u"Friday", u"time$", true},
        {TCoreLexiconFiles::EnglishCategories, 8, LanguageEnglish, u"teacher", u"human$", true},
        {TCoreLexiconFiles::EnglishCategories, 8, LanguageEnglish, u"Netherlands", u"land$", true},
        {TCoreLexiconFiles::EnglishCategories, 8, LanguageEnglish, u"May", u"weekday$", false},
        {TCoreLexiconFiles::GermanCategories, 8, LanguageGerman, u"Mai", u"month$", true},
        {TCoreLexiconFiles::GermanCategories, 8, LanguageGerman, u"Schweiz", u"landart$", true},
        {TCoreLexiconFiles::GermanCategories, 8, LanguageGerman, u"Löffel", u"measure$", true},
        {TCoreLexiconFiles::CommonCategories, 9, LanguageEnglish, u"Maria", u"name$", true},
        {TCoreLexiconFiles::CommonCategories, 9, LanguageEnglish, u"Müller", u"lastname$", true},
        // Country names of both languages in the common file, for renderings tested there.
        {TCoreLexiconFiles::CommonCategories, 9, LanguageEnglish, u"Netherlands", u"landthe$", true},
        {TCoreLexiconFiles::CommonCategories, 9, LanguageEnglish, u"Schweiz", u"landart$", true},
        {TCoreLexiconFiles::CommonCategories, 9, LanguageEnglish, u"Frankreich", u"land$", true},
        {TCoreLexiconFiles::CommonCategories, 9, LanguageEnglish, u"Tuesday", u"weekday$", false},
    };
    for (const File& f : checks) {
        QStringList source = coreFile(f.core);
        // The common store is asked for words of either language, whatever language it is opened
        // with. This is how "Schweiz" is found in it under LanguageEnglish, while the last row
        // shows that weekdays are not carried over.
        if (f.kind == 9)
            source += SharedCategoryLines(coreFile(TCoreLexiconFiles::EnglishCategories)) +
                      SharedCategoryLines(coreFile(TCoreLexiconFiles::GermanCategories));
        const QStringList lines = BuildCategoryLines(source, f.language);
        TTransCategoriesDictionary dictionary(f.kind, 4, f.language, f.language);
        // Set before ConfigureStore and before the store is written: the writer takes this
        // dictionary as its argument, and the same object reads the file back.
        dictionary.Scrambled = true;
        dictionary.ConfigureStore();
        // Rows with the same core file share this path, so a later round overwrites the file. The
        // store of the round before has been destroyed by then.
        const QString path = dir.filePath(QString::fromLatin1(f.core) + u".skt"_s);
        QString error;
        ASSERT_TRUE(WriteDictionaryStore(path, lines, dictionary, false, &error)) << error.toStdString();
        TDictionaryEntriesLocalFile store;
        store.SetIdentity(CurrentProductId(), f.kind, f.language, f.language);
        dictionary.SetStore(&store);
        ASSERT_TRUE(store.Open(path, false, false));
        // Listed under the category: the entry of the category name holds the word as a whole item (the
        // analysis passes the word first and the category second).
        EXPECT_EQ(dictionary.HasCategory(QString::fromUtf16(f.word), QString::fromUtf16(f.category)),
                  f.listed)
            << QString::fromUtf16(f.word).toStdString() << " "
            << QString::fromUtf16(f.category).toStdString();
        // The shipped store holds expanded lines: no reference is left in the month list.
        if (QString::fromUtf16(f.category) == u"month$"_s) {
            // A "$" left in the list would be the name of a category that was not replaced by its
            // members.
            EXPECT_FALSE(dictionary.GetCategories(u"month$"_s).contains(u'$'));
        }
        // The store was declared after the dictionary and is destroyed first at the end of the
        // round. Without this line the dictionary would be left with a pointer to a destroyed
        // store.
        dictionary.SetStore(nullptr);
    }
}

TEST_F(CoreLexiconData, CollocationsFoundByHeadword) {
    const QStringList lines = BuildCollocationLines(coreFile(TCoreLexiconFiles::EnglishCollocations),
                                                    LanguageEnglish, LanguageGerman);
    TTransCollocationsDictionary dictionary(10, 4, LanguageEnglish, LanguageGerman);
    dictionary.Scrambled = true;
    dictionary.ConfigureStore();
    const QString path = dir.filePath(u"engdeu1.skl"_s);
    QString error;
    ASSERT_TRUE(WriteDictionaryStore(path, lines, dictionary, false, &error)) << error.toStdString();
    TDictionaryEntriesLocalFile store;
    store.SetIdentity(CurrentProductId(), 10, LanguageEnglish, LanguageGerman);
    dictionary.SetStore(&store);
    ASSERT_TRUE(store.Open(path, false, false));
    // The key index written beside the store is for the key handling the dictionary gives it: opened
    // from disk, the store maps it.
    EXPECT_TRUE(store.KeyIndexMapped());
    int index = -1;
    // FindWord fills dictionary.Collocations with the collocations of the headword, and the checks
    // below read them from there. The index itself is not used further.
    ASSERT_TRUE(dictionary.FindWord(u"take"_s, index));
    bool place = false;
    // Compared by its beginning, because a code may follow the rendering. The place in the list is
    // left open here; the order is tested elsewhere.
    for (int i = 0; i < dictionary.Collocations.Count(); ++i)
        place = place || dictionary.Collocations.Items(i)->Translation.startsWith(u"stattfinden"_s);
    EXPECT_TRUE(place);
    EXPECT_GE(dictionary.Collocations.Count(), 4);
    dictionary.SetStore(nullptr);
    // The German collocations are not written to a store here; the check is that building them
    // leaves at least one line.
    EXPECT_TRUE(BuildCollocationLines(coreFile(TCoreLexiconFiles::GermanCollocations), LanguageGerman,
                                      LanguageEnglish)
                    .size() > 0);
}

// The readings the preposition, phrase and address renderings start from: relative "whose" as "dessen",
// "ago", "even" (adverb first), the joined "even if", and a collocation of "for" whose first pattern word
// is a template token.
TEST_F(CoreLexiconData, PhraseAndAddressRenderingReadings) {
    auto dictionary = mainDictionary(LanguageEnglish, LanguageGerman, TCoreLexiconFiles::EnglishGerman);
    // "even" has two rows because the code picks the reading: 5 gives "sogar", 4 gives "eben".
    // "even if" is a headword of its own with the code 591, not a reading of "even".
    const FirstRendering rows[] = {
        {u"whose", u"56", u"dessen"}, {u"ago", u"5", u"her"},           {u"even", u"5", u"sogar"},
        {u"even", u"4", u"eben"},     {u"even if", u"591", u"selbst"}, {u"you", u"50", u"du"},
        {u"your", u"56", u"dein"},    {u"about", u"51", u"über"},        {u"over", u"51", u"über"},
        {u"from", u"51", u"von"},     {u"by", u"51", u"von"},            {u"since", u"52", u"seit"},
    };
    expectFirstRenderings(*dictionary, rows);
    dictionary->SetStore(nullptr);

    const QStringList lines = BuildCollocationLines(coreFile(TCoreLexiconFiles::EnglishCollocations),
                                                    LanguageEnglish, LanguageGerman);
    TTransCollocationsDictionary collocations(10, 4, LanguageEnglish, LanguageGerman);
    collocations.Scrambled = true;
    collocations.ConfigureStore();
    const QString path = dir.filePath(u"engdeu1.skl"_s);
    QString error;
    ASSERT_TRUE(WriteDictionaryStore(path, lines, collocations, false, &error)) << error.toStdString();
    TDictionaryEntriesLocalFile store;
    store.SetIdentity(CurrentProductId(), 10, LanguageEnglish, LanguageGerman);
    collocations.SetStore(&store);
    ASSERT_TRUE(store.Open(path, false, false));
    int index = -1;
    ASSERT_TRUE(collocations.FindWord(u"for"_s, index));
    bool token = false;
    for (int i = 0; i < collocations.Collocations.Count(); ++i) {
        const TCollocation* c = collocations.Collocations.Items(i);
        // The parts are the pattern words beside the head. "time$" is a category name in the place
        // of a word, so one such line covers all members of the category. The empty check protects
        // front().
        token = token || (!c->Parts.isEmpty() && c->Parts.front() == u"time$"_s);
    }
    EXPECT_TRUE(token);
    collocations.SetStore(nullptr);
}

// The lines of the English phrases read back in file order per headword, markers and silent renderings
// parsed as the collocation pass reads them.
TEST_F(CoreLexiconData, PhraseCollocationsReadBackInOrder) {
    const QStringList lines = BuildCollocationLines(coreFile(TCoreLexiconFiles::EnglishCollocations),
                                                    LanguageEnglish, LanguageGerman);
    TTransCollocationsDictionary dictionary(10, 4, LanguageEnglish, LanguageGerman);
    dictionary.Scrambled = true;
    dictionary.ConfigureStore();
    const QString path = dir.filePath(u"engdeu1.skl"_s);
    QString error;
    ASSERT_TRUE(WriteDictionaryStore(path, lines, dictionary, false, &error)) << error.toStdString();
    TDictionaryEntriesLocalFile store;
    store.SetIdentity(CurrentProductId(), 10, LanguageEnglish, LanguageGerman);
    dictionary.SetStore(&store);
    ASSERT_TRUE(store.Open(path, false, false));
    const struct {
        const char* head;
        // The place among the collocations of the headword. The order is tested because "pay" has
        // a longer pattern, with "to", before the shorter one; the other way round, a pass that
        // takes the first match would never reach the longer.
        int item;
        // A phrase can be filed under a word other than its first: "take place" under "place" with
        // the part "W:take", "take part in" under "in". The "W:" stays in the parts as read.
        QStringList parts;
        const char* tags;
        const char* mark;
        const char* translation;
    } rows[] = {
        {"pay", 0, {u"W:attention"_s, u"to"_s}, "", "v.", "achten *40i"},
        {"pay", 1, {u"W:attention"_s}, "", "", "schenken *40t $34"},
        {"place", 0, {u"W:take"_s}, "<BEF>", "s.", "(nicht übersetzen)"},
        {"in", 0, {u"take"_s, u"part"_s}, "<BEF2>", "p.", "an *61 $3"},
        {"up", 0, {u"give"_s}, "<BEF>", "p.", "(nicht übersetzen) $4"},
        {"up", 1, {u"give"_s}, "<BEF>", "b.", "(nicht übersetzen)"},
        {"look", 0, {u"W:forward"_s, u"to"_s}, "", "v.", "sich *60 freuen *40r"},
        {"look", 1, {u"W:have"_s, u"at"_s}, "<VO>", "s.", "Blick *11"},
    };
    for (const auto& r : rows) {
        int index = -1;
        ASSERT_TRUE(dictionary.FindWord(QString::fromLatin1(r.head), index)) << r.head;
        const TCollocation* c = dictionary.Collocations.Items(r.item);
        ASSERT_NE(c, nullptr) << r.head << r.item;
        EXPECT_EQ(c->Parts, r.parts) << r.head << r.item;
        EXPECT_EQ(c->Tags, QString::fromLatin1(r.tags)) << r.head << r.item;
        EXPECT_EQ(c->Abbreviation, QString::fromLatin1(r.mark)) << r.head << r.item;
        // Blanks around the rendering don't count. This column holds "ü" and needs fromUtf8; the
        // others are plain ASCII, for which fromLatin1 is enough.
        EXPECT_EQ(c->Translation.trimmed(), QString::fromUtf8(r.translation)) << r.head << r.item;
    }
    dictionary.SetStore(nullptr);
}

// The readings the auxiliary chains look up: "must not" reads "darf nicht", "have to" "müssen", "would
// like" "mögen" (conditional: "möchte"), the joined "be going to" and the colloquial forms.
TEST_F(CoreLexiconData, AuxiliaryChainReadings) {
    auto dictionary = mainDictionary(LanguageEnglish, LanguageGerman, TCoreLexiconFiles::EnglishGerman);
    // The code is tested along with the word: "like3" must be found under 6 like the full verb
    // "build", while the auxiliaries stand under 8. A right rendering under another code fails.
    const FirstRendering rows[] = {
        {u"must2", u"8", u"dürfen"},       {u"have2", u"8", u"müssen"}, {u"like3", u"6", u"mögen"},
        {u"will1", u"8", u"werden"},       {u"would1", u"8", u"werden"}, {u"be going to", u"8", u"werden"},
        {u"be to", u"8", u"sollen"},       {u"gonna", u"8", u"werden"}, {u"gotta", u"8", u"müssen"},
        {u"wanna", u"8", u"wollen"},       {u"build", u"6", u"bauen"},
    };
    expectFirstRenderings(*dictionary, rows);
    dictionary->SetStore(nullptr);
}

// The readings the quantifier, particle and negation passes rename words to, with their German
// renderings (the first word of each), and "become" with a predicate in the nominative ("Er wurde ein
// Lehrer").
TEST_F(CoreLexiconData, QuantifierAndParticleReadings) {
    auto dictionary = mainDictionary(LanguageEnglish, LanguageGerman, TCoreLexiconFiles::EnglishGerman);
    // The number in a name separates readings of one English word that German renders differently:
    // too1 is "zu", too2 is "auch". Each is a headword of its own, so a pass chooses the rendering
    // by renaming the word.
    const FirstRendering rows[] = {
        {u"due1", u"51", u"wegen"},       {u"too1", u"5", u"zu"},       {u"too2", u"5", u"auch"},
        {u"a2", u"51", u"pro"},           {u"any2", u"56", u"kein"},    {u"anylonger2", u"5", u"nicht"},
        {u"either1", u"52", u"entweder"}, {u"neither1", u"52", u"weder"}, {u"if1", u"52", u"ob"},
        {u"havegot0", u"6", u"haben"},    {u"get1", u"7", u"werden"},   {u"become", u"6", u"werden"},
        {u"no use", u"5", u"es"},         {u"read", u"6", u"lesen"},
    };
    expectFirstRenderings(*dictionary, rows);
    const TTransDictionaryEntry* become = entry(*dictionary, u"become"_s);
    ASSERT_NE(become, nullptr);
    const int sub = become->IndexOfCode(u"6");
    ASSERT_GE(sub, 0);
    const TTransDictionaryMeaning* first = become->Subentries.Items(sub)->Meanings.Items(0);
    // Exactly one government, so that no second case competes with the nominative, and so that
    // Items(0) exists.
    ASSERT_EQ(first->Rections.Count(), 1);
    EXPECT_EQ(first->Rections.Items(0)->TargetCase(), 1);
    dictionary->SetStore(nullptr);
}

} // namespace wf::core_lexicon_test

namespace wf::core_lexicon_test {

// A mark line names a headword, a code and the rendering that is to carry +19. That meaning gets
// the mark and other meanings of the subentry lose theirs. Marks of other subjects stay, as +37 on
// "Speisekarte" shows.
TEST(CoreLexiconSubjectMarks, TheNamedMeaningTakesTheMarkAndTheOthersLoseIt) {
    const QStringList lexicon = {
        u"menu_1 +37 Speisekarte *27;Menü *34;+19 Befehlsübersicht *27"_s,
        u"disk_1 +19 Platte *27;Scheibe *27#6 abscheiben *40t"_s,
        u"carrier_1 Datenträger *13 (Medium);Träger *13"_s,
        u"table_1 Tisch *112;Tabelle *27"_s,
    };
    const QStringList marks = {
        u"menu_1 +19 Menü"_s,             // a meaning the subentry has
        u"disk_1 +19 Datenträger"_s,      // appended, with the code of the rendering elsewhere
        u"disk_6 +19 formatieren *40t"_s, // appended to its subentry, with the code written
        u"plugin_1 +19 Plug-in *34"_s,    // a headword of its own
        u"table_1 +19 Tafelrunde"_s,      // no such rendering anywhere: not applied
    };
    TSubjectMarkStatistics stats;
    const QStringList out = ApplySubjectMarks(lexicon, marks, &stats);
    EXPECT_EQ(lineOf(out, u"menu"_s), u"menu_1 +37 Speisekarte *27;+19 Menü *34;Befehlsübersicht *27"_s);
    // "Datenträger" had no code in its mark line and took *13 from the "carrier" line, without the
    // remark "(Medium)". "Platte" lost its +19 to it. "formatieren" went to the subentry 6, where
    // "abscheiben" stays first.
    EXPECT_EQ(lineOf(out, u"disk"_s),
              u"disk_1 Platte *27;Scheibe *27;+19 Datenträger *13#6 abscheiben *40t;+19 formatieren *40t"_s);
    EXPECT_EQ(lineOf(out, u"plugin"_s), u"plugin_1 +19 Plug-in *34"_s);
    EXPECT_EQ(lineOf(out, u"table"_s), u"table_1 Tisch *112;Tabelle *27"_s);
    // Looking up the code of a rendering leaves the line it was found in unchanged.
    EXPECT_EQ(lineOf(out, u"carrier"_s), lexicon[2]);
    // Just "Menü", the one rendering that its subentry already had.
    EXPECT_EQ(stats.Marked, 1);
    // "Datenträger", "formatieren" and "Plug-in"; a new headword counts as appended too.
    EXPECT_EQ(stats.Appended, 3);
    // "Befehlsübersicht" and "Platte", which gave up their +19.
    EXPECT_EQ(stats.Cleared, 2);
    // The mark is returned word for word, so that the import can report it. "Tafelrunde" has no
    // code in its line and none to borrow from the lexicon.
    EXPECT_EQ(stats.NotApplied, QStringList{u"table_1 +19 Tafelrunde"_s});
}

TEST(CoreLexiconSubjectMarks, ShippedMarksAreWellFormed) {
    // Each line names a headword, a code and one computing rendering (whether the real import can apply it
    // is reported by the import itself).
    for (const char* name :
         {TCoreLexiconFiles::EnglishGermanSubjects, TCoreLexiconFiles::GermanEnglishSubjects}) {
        const QStringList lines = coreFile(name);
        // Guards against an empty or cut-off file, for which the loop below would pass without
        // checking a line.
        EXPECT_GT(lines.size(), 100) << name;
        for (const QString& line : lines)
            EXPECT_TRUE(line.contains(u"_"_s) && line.contains(u" +19 "_s))
                << name << ": " << line.toStdString();
    }
}

} // namespace wf::core_lexicon_test
