// The dictionaries built from the installed lexicon (package trans-de-en) by the test fixture, read as the
// programs read them, with the figures of that import; words are looked up in both directions.
#include "tests/tools/installed_dictionaries.h"
#include "tools/dictionary-import/dictionary_import.h"
#include "tools/dictionary-import/store_output.h"

#include "dictionary/archive/small_dictionaries.h"
#include "dictionary/lookup/trans_dictionary.h"
#include "dictionary/stores/dictionary_entries_local_file.h"
#include "dictionary/stores/dictionary_kinds.h"
#include "foundation/language/language_table.h"
#include "foundation/product/product_record.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace wf::installed_lexicon_test {
using namespace Qt::Literals::StringLiterals;

namespace {

// The words of the first rendering of a dictionary line: its first subentry's first meaning without
// subject fields, context and codes ("Haus_324 +59 house *1;..." gives "house").
QString firstRendering(const QString& line) {
    // Cuts "Haus_324 +59 house *1;..." down to "324 +59 house *1;...", up to the first '#', where
    // the next subentry starts. An empty line passes through all the steps as an empty string,
    // which is how a missing headword shows up in the caller.
    QString rest = line.mid(line.indexOf(u'_') + 1).section(u'#', 0, 0);
    // Drops the headword's own code up to the first space, which leaves "+59 house *1;...".
    rest = rest.mid(rest.indexOf(u' ') + 1);
    // Removes leading groups in braces one at a time; the 2 skips the closing brace and the space
    // after it.
    while (rest.startsWith(u'{'))
        rest = rest.mid(rest.indexOf(u'}') + 2);
    QString meaning = rest.section(u';', 0, 0);
    // The marks stand before the words, each ended by a space: "+59 house *1" becomes "house *1".
    while (meaning.startsWith(u'+'))
        meaning = meaning.mid(meaning.indexOf(u' ') + 1);
    // Only a bracket at the front is context to skip: "(sich) be" becomes "be". A bracket after
    // the words stays until the code is cut off below.
    if (meaning.startsWith(u'(')) meaning = meaning.mid(meaning.indexOf(u')') + 2);
    // Cutting at the first " *" also removes what follows the code, so "machen *40t $4" becomes
    // "machen".
    const qsizetype code = meaning.indexOf(u" *"_s);
    if (code >= 0) meaning.truncate(code);
    return meaning.trimmed();
}

} // namespace

TEST(InstalledLexicon, BuildsBothDirectionsWithinBounds) {
    // Without the package there is nothing to measure, so the test is skipped. A package without a
    // report is a failure instead, because the fixture should have written one.
    if (!QFile::exists(u"/usr/share/trans/de-en"_s))
        GTEST_SKIP() << "the lexicon package trans-de-en is not installed";
    const QDir dir = wf::testing::InstalledDictionariesFolder();
    wf::testing::ImportReport report;
    ASSERT_TRUE(report.read(dir.filePath(u"import-report.txt"_s)))
        << "no import report in " << dir.path().toStdString() << " (the fixture real_dictionaries_build)";
    // Reads a row of the "import" section. A missing or misspelt label gives -1 and not an error,
    // which shapes the checks below.
    auto s = [&report](const char* label) { return report.value(u"import"_s, QString::fromLatin1(label)); };

    // The figures depend on the installed package, so they are held within bounds and not compared
    // with exact counts.
    EXPECT_GT(s("lines read"), 150000);
    EXPECT_LT(s("lines refused"), 100);
    EXPECT_GT(s("German headwords"), 150000);
    EXPECT_LT(s("German headwords"), 400000);
    EXPECT_GT(s("English headwords"), 120000);
    EXPECT_LT(s("English headwords"), 400000);
    EXPECT_GT(s("German phrases"), 30000);
    // Verbs written with object placeholders ("etw. nehmen", "to take sth.") are kept as bare verbs.
    EXPECT_GT(s("verbs: object stripped"), 5000);
    EXPECT_LT(s("dropped: placeholder"), 8000);
    // A missing row reads as -1 and would pass the upper bound above, so this line makes it fail.
    // The other pairs of an upper bound and a zero check work the same way.
    EXPECT_GE(s("dropped: placeholder"), 0);
    // Confident codes outnumber fallbacks; forms the generators do not reproduce stay rare.
    EXPECT_GT(s("nouns: own plural") + s("nouns: compound head"), 2 * s("nouns: ending fallback"));
    // Ratios are written as products to stay in whole numbers. Times 20 means under 5 percent:
    // with 1,000 own plurals, 49 misses pass (980) and 50 fail (1,000).
    EXPECT_LT(s("nouns: plural not reproduced") * 20, s("nouns: own plural"));
    EXPECT_GE(s("nouns: plural not reproduced"), 0);
    // Under 10 percent of the verbs coded from forms; the adjectives below are allowed up to a
    // third of the confirmed ones.
    EXPECT_LT(s("verbs: forms not reproduced") * 10, s("verbs: from forms"));
    EXPECT_GE(s("verbs: forms not reproduced"), 0);
    EXPECT_LT(s("adjectives: not reproduced") * 3, s("adjectives: confirmed"));
    EXPECT_GE(s("adjectives: not reproduced"), 0);
    // Measured against the sum of the three ways a noun got its code, and under 10 percent of it.
    EXPECT_LT(s("English plural mismatches") * 10,
              s("nouns: own plural") + s("nouns: compound head") + s("nouns: ending fallback"));
    EXPECT_GE(s("English plural mismatches"), 0);
    // Every written line is read back by the parser as meant (a few odd lexicon texts may slip through).
    EXPECT_LE(s("round-trip mismatches"), 50) << report.texts(u"round trip"_s).join(u'\n').toStdString();
    EXPECT_GE(s("round-trip mismatches"), 0);

    // The authored core lexicon merged in as the tool merges it.
    auto merge = [&report](const char* label) { return report.value(u"core"_s, QString::fromLatin1(label)); };
    // These figures come from the report's "core" section, so the labels are looked up apart from
    // those of the import.
    EXPECT_GT(merge("core lines merged"), 700);
    EXPECT_GT(merge("core: joined headwords"), 300);   // function words the open lexicon has too
    EXPECT_GT(merge("core: new headwords"), 200);      // numbered readings and pseudo-words
    EXPECT_GT(merge("core: closed class dropped"), 300);
    auto stores = [&report](const char* label) { return report.value(u"stores"_s, QString::fromLatin1(label)); };
    // Accounts for the lines of both stores: the lexicon's own lines plus the headwords that were
    // new in the core and in the subject files. Joined headwords do not appear in the sum, because
    // they extend a line that is already there. Both directions are added up since the core figure
    // is a single number for the two.
    EXPECT_EQ(stores("engdeu1.sg lines") + stores("deueng1.sg lines"),
              stores("engdeu1.sg lexicon lines") + stores("deueng1.sg lexicon lines") +
                  merge("core: new headwords") + stores("subjects_engdeu.txt new headwords") +
                  stores("subjects_deueng.txt new headwords"));

    // The main dictionaries as the programs read them: the indexed, scrambled stores of the fixture.
    wf::testing::InstalledStore germanStore(CreatePairDictionary(KindMain, LanguageGerman, LanguageEnglish, true),
                                        dir.filePath(u"deueng1.sg"_s), KindMain, LanguageGerman, LanguageEnglish);
    // The languages are swapped against the store above, and the dictionary and the store must be
    // given the same order. The object takes over the dictionary and has to outlive the lookups
    // further down, which reach it through pointers.
    wf::testing::InstalledStore englishStore(CreatePairDictionary(KindMain, LanguageEnglish, LanguageGerman, true),
                                         dir.filePath(u"engdeu1.sg"_s), KindMain, LanguageEnglish, LanguageGerman);
    // Stops here when a store did not open, since all the checks below read from it.
    ASSERT_TRUE(germanStore.Opened);
    ASSERT_TRUE(englishStore.Opened);
    const QStringList germanEnglish = germanStore.lines();
    const QStringList englishGerman = englishStore.lines();
    // Compares what the stores hand out with what the import run says it wrote.
    EXPECT_EQ(germanEnglish.size(), stores("deueng1.sg lines"));
    EXPECT_EQ(englishGerman.size(), stores("engdeu1.sg lines"));
    for (const QString& line : englishGerman) {
        const QString head = LineHeadword(line);
        // The core's readings first; the open lexicon's closed-class meanings are gone.
        if (head == u"that"_s) {
            // The first subentry holds two meanings, "dieser" and "jener", and '#' starts the
            // second one with code 50. Since the text is compared from the start of the line, the
            // order of the readings is pinned too.
            EXPECT_TRUE(line.startsWith(u"that_56 dieser *60;jener *60#50 "_s)) << line.toStdString();
            EXPECT_FALSE(line.contains(u"daß"_s)) << line.toStdString();
        }
        // The 6 is the code of a transitive verb, which fits the t in both German renderings. The
        // looser lookup of "make" further down accepts "machen" anywhere in the article, while
        // this check wants it first.
        if (head == u"make"_s) {
            EXPECT_TRUE(line.startsWith(u"make_6 machen *40t $4;herstellen *82t $4;"_s))
                << line.toStdString();
        }
    }

    // Categories with members seeded from the open lexicon's marks, about 3,000 members in all.
    qsizetype members = 0;
    // One row for each category store, with a word and a category it must belong to.
    struct CategoryFile {
        const char* name;
        int kind;
        // Passed as both source and target, because these stores do not translate.
        int language;
        const char16_t* word;
        const char16_t* category;
    };
    const CategoryFile categoryFiles[] = {
        {"eng1.skt", 8, LanguageEnglish, u"horse", u"animal$"},
        {"deu1.skt", 8, LanguageGerman, u"Pferd", u"animal$"},
        {"common1.skt", 9, LanguageEnglish, u"Peter", u"malename$"},
    };
    // The dictionary is set up completely before the store object takes it, since the constructor
    // of that object already attaches and opens the store.
    for (const CategoryFile& c : categoryFiles) {
        auto dictionary = std::make_unique<TTransCategoriesDictionary>(c.kind, 4, c.language, c.language);
        dictionary->Scrambled = true;
        dictionary->ConfigureStore();
        // Keeps a plain pointer for the check below, because the unique_ptr is empty after the
        // move. It stays valid until the end of the pass, when the store object destroys the
        // dictionary.
        TTransCategoriesDictionary* categories = dictionary.get();
        wf::testing::InstalledStore store(std::move(dictionary), dir.filePath(QString::fromLatin1(c.name)), c.kind,
                                      c.language, c.language);
        ASSERT_TRUE(store.Opened) << c.name;
        // Members are separated by commas, so a line with two commas counts as three members and a
        // line without a comma as one.
        for (const QString& line : store.lines())
            members += line.count(u',') + 1;
        EXPECT_TRUE(categories->HasCategory(QString::fromUtf16(c.word), QString::fromUtf16(c.category)))
            << c.name;
    }
    // The bound applies to the three files together, so the sum is checked after the loop.
    EXPECT_GT(members, 3000);

    // The main dictionaries looked up by the dictionary objects of the pair. Each word must be found with
    // an article that holds the given text.
    struct Direction {
        // Points to the stores and line lists above without owning them.
        wf::testing::InstalledStore* store;
        const QStringList* lines;
        // A headword and a piece of text its article must contain. Most pieces include codes: "112
        // table *1" pins the class of "Tisch" as well as the rendering and its code.
        std::vector<std::pair<const char16_t*, const char16_t*>> lookups;
    };
    const Direction directions[] = {
        {&germanStore, &germanEnglish, {{u"Tisch", u"112 table *1"},  {u"Haus", u"house *1"},
                                        {u"Frau", u"27 woman *1"},    {u"Kind", u"32 child *1"},
                                        {u"kommen", u"50s"},          {u"gehen", u"go *7"},
                                        {u"machen", u"40t "},         {u"schnell", u"fast *4"},
                                        {u"gut", u"good *4"},         {u"gestern", u"69 yesterday *5"},
                                        {u"mit", u"61 with *51 $3"},  {u"und", u"62 and *52"},
                                        {u"aufstehen", u"92s"},       {u"freuen", u"40r (sich) be "},
                                        {u"helfen", u"help *6"},      {u"nehmen", u"take *6"},
                                        {u"geben", u"give *6"},       {u"Wasser", u"water *1"},
                                        {u"von1", u"61 of *51 $3"},   {u"von", u"61 from *51 $3;of *51 $3"},
                                        {u"sie554", u"60 her *50"},   {u"praep1", u"61 of *51 $2"},
                                        {u"um so1", u"69 all the *5"}}},
        {&englishStore,
         &englishGerman,
         {{u"table", u"1 Tisch *112"},
          {u"house", u"1 Haus *324"},
          {u"woman", u"Frau *27"},
          {u"child", u"1 Kind *32"},
          {u"come", u"7 kommen *50s"},
          {u"go", u"gehen *50s"},
          {u"make", u"6 machen *40t $4"},
          {u"fast", u"schnell *70"},
          {u"good", u"gut *71"},
          {u"yesterday", u"gestern *69"},
          {u"with", u"51 mit *61 $3"},
          {u"and", u"und *62"},
          {u"get up", u"7"},
          {u"help", u"helfen *50i (Person) $3"},
          {u"take", u"nehmen *50t $4"},
          {u"give", u" geben *50t $4"},
          {u"water", u"1 Wasser"},
          {u"first aid", u"1 +25 Erste *70 Hilfe"},
          {u"that4", u"52 dass *62"},
          {u"praep1", u"51 $4"},
          {u"be going to", u"8 werden *50s"},
          {u"RELAT1", u"50 der *60b"}}},
    };
    for (const Direction& d : directions) {
        TTransDictionary& dictionary = *d.store->Dictionary;
        QString error;
        // Hands over the lines read before, to be held against the store and the dictionary
        // object; anything but 0 fails and prints the error text.
        EXPECT_EQ(CheckDictionaryStore(d.store->Store.FileName, *d.lines, dictionary, false, 4999, &error), 0)
            << error.toStdString();
        for (const auto& [word, article] : d.lookups) {
            const QString w = QString::fromUtf16(word);
            // A fresh request for each word, so that no result of the previous search is carried
            // over.
            TDictFindOptions request;
            InitFindOptions(w, false, request);
            // The index used below is only meaningful after a successful search, so a miss ends
            // the test here.
            ASSERT_TRUE(dictionary.Find(request)) << w.toStdString();
            // The search must end on the very headword asked for. This matters for numbered
            // readings such as "von1", which stand beside "von" as headwords of their own.
            EXPECT_EQ(request.Word, w);
            EXPECT_TRUE(dictionary.GetLine(request.Index).contains(QString::fromUtf16(article)))
                << w.toStdString() << ": " << dictionary.GetLine(request.Index).toStdString();
        }
    }

    // Everyday words: the first rendering, which the engine takes unless a rule picks another, is the one
    // a translator would pick.
    const struct {
        // Also tells the direction: the loop below compares this pointer to choose the index to
        // search.
        const QStringList* lines;
        const char16_t* headword;
        QStringList firsts; // any of them
    } everyday[] = {
        {&germanEnglish, u"Haus", {u"house"_s}},
        {&germanEnglish, u"gehen", {u"go"_s}},
        {&germanEnglish, u"machen", {u"make"_s, u"do"_s}},
        {&germanEnglish, u"schnell", {u"fast"_s, u"quick"_s}},
        {&germanEnglish, u"Zeit", {u"time"_s}},
        {&germanEnglish, u"sehr", {u"very"_s}},
        {&germanEnglish, u"Mann", {u"man"_s}},
        {&germanEnglish, u"haben", {u"have"_s}},
        {&germanEnglish, u"sein", {u"be"_s}},
        {&germanEnglish, u"sagen", {u"say"_s}},
        {&germanEnglish, u"Tag", {u"day"_s}},
        {&germanEnglish, u"mit", {u"with"_s}},
        {&germanEnglish, u"Hund", {u"dog"_s}},
        {&germanEnglish, u"Hand", {u"hand"_s}},
        {&germanEnglish, u"Wort", {u"word"_s}},
        {&germanEnglish, u"gut", {u"good"_s}},
        {&germanEnglish, u"kommen", {u"come"_s}},
        {&germanEnglish, u"geben", {u"give"_s}},
        {&germanEnglish, u"sehen", {u"see"_s}},
        {&germanEnglish, u"Auge", {u"eye"_s}},
        {&germanEnglish, u"Frau", {u"woman"_s}},
        {&germanEnglish, u"Kind", {u"child"_s}},
        {&germanEnglish, u"Jahr", {u"year"_s}},
        {&germanEnglish, u"klein", {u"small"_s, u"little"_s}},
        {&germanEnglish, u"neu", {u"new"_s}},
        {&germanEnglish, u"oder", {u"or"_s}},
        {&germanEnglish, u"Regierung", {u"government"_s}},
        {&germanEnglish, u"Tür", {u"door"_s}},
        {&englishGerman, u"dog", {u"Hund"_s}},
        {&englishGerman, u"hand", {u"Hand"_s}},
        {&englishGerman, u"house", {u"Haus"_s}},
        {&englishGerman, u"go", {u"gehen"_s}},
        {&englishGerman, u"government", {u"Regierung"_s}},
        {&englishGerman, u"eye", {u"Auge"_s}},
        {&englishGerman, u"horse", {u"Pferd"_s}},
        {&englishGerman, u"word", {u"Wort"_s}},
        {&englishGerman, u"time", {u"Zeit"_s}},
        {&englishGerman, u"day", {u"Tag"_s}},
        {&englishGerman, u"man", {u"Mann"_s}},
        {&englishGerman, u"water", {u"Wasser"_s}},
        {&englishGerman, u"come", {u"kommen"_s}},
        {&englishGerman, u"give", {u"geben"_s}},
        {&englishGerman, u"see", {u"sehen"_s}},
        {&englishGerman, u"good", {u"gut"_s}},
        {&englishGerman, u"year", {u"Jahr"_s}},
        {&englishGerman, u"child", {u"Kind"_s}},
        {&englishGerman, u"woman", {u"Frau"_s}},
        {&englishGerman, u"door", {u"Tür"_s}},
    };
    // Indexes both line lists by headword, so that the table does not scan the whole store for
    // each word. If a headword occurred twice, the later line would replace the earlier one.
    QHash<QString, QString> germanLines;
    QHash<QString, QString> englishLines;
    for (const QString& line : germanEnglish)
        germanLines.insert(LineHeadword(line), line);
    for (const QString& line : englishGerman)
        englishLines.insert(LineHeadword(line), line);
    for (const auto& e : everyday) {
        const QString headword = QString::fromUtf16(e.headword);
        // Both branches are existing objects of the same type, so the choice copies no table. A
        // headword that is missing gives an empty line.
        const QString line = (e.lines == &germanEnglish ? germanLines : englishLines).value(headword);
        // A missing word fails here as well: its rendering is empty, and no row lists an empty
        // string.
        EXPECT_TRUE(e.firsts.contains(firstRendering(line)))
            << headword.toStdString() << ": " << line.toStdString();
    }
    // "oder" is a conjunction; multi-word headwords of function words only are not written.
    EXPECT_TRUE(germanLines.value(u"oder"_s).startsWith(u"oder_62 "_s))
        << germanLines.value(u"oder"_s).toStdString();
    // Looks for the whole headword, so longer phrases that contain these words are not affected.
    for (const QString& phrase : {u"will be"_s, u"not a"_s})
        EXPECT_FALSE(englishLines.contains(phrase)) << phrase.toStdString();
    // "be on" is the core lexicon's joined verb alone: nothing of the open lexicon's phrase
    const QString beOn = englishLines.value(u"be on"_s);
    // The phrase may be absent. If it is there, it must begin with the core's reading and contain
    // no '#', that is, have no second subentry from elsewhere.
    EXPECT_TRUE(beOn.isEmpty() || (beOn.startsWith(u"be on_7 an sein *50s;"_s) && !beOn.contains(u'#')))
        << beOn.toStdString();
    // Shows that phrases were really dropped for this reason; a missing row fails too, as -1.
    EXPECT_GT(s("dropped: function words (en)"), 0);
    const QStringList refused = report.texts(u"refused"_s);
    // The report keeps the refused lines as text, and their number must match the figure. This
    // also catches a missing figure, because -1 equals no list size.
    EXPECT_EQ(refused.size(), s("lines refused"));
    // An empty list is fine and is tested first, because first() needs at least one element.
    EXPECT_TRUE(refused.isEmpty() || refused.first().startsWith(u"line "_s));

    // Spot checks of codes the lexicon's forms decide.
    for (const QString& line : germanEnglish) {
        // The scan covers all lines, so if a headword occurred more than once, each of its lines
        // would have to carry the expected code.
        const QString head = LineHeadword(line);
        if (head == u"Tisch"_s) {
            // The space at the end of the prefix closes the code, so a longer code that merely
            // starts with 112 would not pass.
            EXPECT_TRUE(line.startsWith(u"Tisch_112 "_s)) << line.toStdString();
        }
        if (head == u"kommen"_s) {
            // The same code that the verb coder gives for "gekommen", "kommt" and "kam", here seen
            // in the finished store.
            EXPECT_TRUE(line.startsWith(u"kommen_50s "_s)) << line.toStdString();
        }
        if (head == u"aufstehen"_s) {
            // A separable verb, so the class is 92 and not the 50 of a simple strong verb like
            // "kommen"; the s is the same.
            EXPECT_TRUE(line.startsWith(u"aufstehen_92s "_s)) << line.toStdString();
        }
    }
}

} // namespace wf::installed_lexicon_test
