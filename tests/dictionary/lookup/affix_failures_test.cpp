// A reference dictionary that keeps its failed suffix analyses must answer every search as one that
// keeps none, the first time and when a failure is answered again; a dictionary with rules of its own
// keeps none.

#include "dictionary/lookup/reference_dictionary.h"
#include "dictionary/lookup/reference_line.h"
#include "dictionary/stores/dictionary_kinds.h"
#include "foundation/language/language_table.h"
#include "store_fixtures.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace wf::affix_failures_test {
namespace {

using namespace Qt::StringLiterals;

QString ref(const QString& form, int wordClass, const QString& base) {
    return BuildReferenceLine(form, wordClass, 0, base, false, 50);
}

// Only "Häuser" has a base other than its form. "Schnelle" and "schnell" are both entries, so a
// word such as "schnelle" has an entry that differs only in case and another that differs by an
// ending.
const QStringList GermanLines = {
    ref(u"Hoffnung"_s, 1, u"Hoffnung"_s), ref(u"Leiter"_s, 2, u"Leiter"_s),
    ref(u"Schnelle"_s, 2, u"Schnelle"_s), ref(u"schnell"_s, 50, u"schnell"_s),
    ref(u"Haus"_s, 1, u"Haus"_s),         ref(u"Häuser"_s, 3, u"Haus"_s),
    ref(u"klein"_s, 50, u"klein"_s),      ref(u"Zeitung"_s, 1, u"Zeitung"_s),
};

// Derived words, words the rules cut in several ways, and words nothing explains; lower-case and
// capitalised.
const QStringList Words = {
    u"hoffnungslos"_s, u"Hoffnungslos"_s, u"schnelle"_s,    u"schneller"_s,    u"schnellsten"_s,
    u"unschnell"_s,    u"leiter"_s,       u"Leiterin"_s,    u"Hoffnungen"_s,   u"Häuserchen"_s,
    u"kleinere"_s,     u"Kleinheit"_s,    u"zeitungslos"_s, u"Xyzlosigkeit"_s, u"Zeitungen"_s,
    u"unkleinlich"_s,  u"Hausen"_s,       u"häuslich"_s,    u"ss"_s,           u"Qqqqungen"_s,
};

// Owns the files, stores and dictionaries of one test. The dictionaries hold plain pointers to
// their stores, and members are destroyed in reverse order, so stores must stay declared before
// the dictionaries and dir before them all.
class AffixFailureMemo : public ::testing::Test {
protected:
    // Each call writes a file of its own from the same lines, so two dictionaries made here differ
    // only in what the test sets on them afterwards. The returned reference stays valid when the
    // vector grows, because the object sits behind a unique_ptr.
    TTransReferenceDictionary& make() {
        auto dictionary =
            std::make_unique<TTransReferenceDictionary>(KindReference, 2, LanguageGerman, LanguageEnglish);
        // The counter is shared with makeMain, so no two files of a test get the same name.
        const QString path = dir.filePath(u"ref%1.so"_s.arg(++files));
        TIndexedFileOptions options;
        options.CompareLanguage = LanguageIndexToNumber(LanguageGerman);
        EXPECT_TRUE(WriteIndexedEntryFile(path, EntriesFromLines(GermanLines, u'\\'), options));
        auto store = std::make_unique<TDictionaryEntriesLocalFile>();
        store->SetIdentity(19, KindReference, LanguageGerman, LanguageEnglish);
        dictionary->SetStore(store.get());
        EXPECT_TRUE(store->Open(path, false, true));
        stores.push_back(std::move(store));
        references.push_back(std::move(dictionary));
        return *references.back();
    }

    // Makes a dictionary to link to a reference dictionary. Lines have the form "Haus|house",
    // split at the first of the separators given to the constructor.
    TTransDictionary& makeMain(const QStringList& lines) {
        const QString path = dir.filePath(u"main%1.sg"_s.arg(++files));
        EXPECT_TRUE(testing::writeIndexedLines(path, lines, LanguageIndexToNumber(LanguageGerman)));
        auto store = std::make_unique<TDictionaryEntriesLocalFile>();
        store->SetIdentity(19, KindMain, LanguageGerman, LanguageEnglish);
        auto dictionary = std::make_unique<TTransDictionary>(KindMain, 1, LanguageGerman, LanguageEnglish,
                                                             u'|', u';', u',', u'/', u'@');
        dictionary->SetStore(store.get());
        EXPECT_TRUE(store->Open(path, false, true));
        stores.push_back(std::move(store));
        mains.push_back(std::move(dictionary));
        return *mains.back();
    }

    QTemporaryDir dir;
    int files = 0;
    std::vector<std::unique_ptr<TBaseDictionaryEntries>> stores;
    std::vector<std::unique_ptr<TTransReferenceDictionary>> references;
    std::vector<std::unique_ptr<TTransDictionary>> mains;
};

// Gathers what a search leaves behind in one value. The defaulted comparison covers every member,
// so a field added here is compared without further code.
struct Outcome {
    bool found = false;
    QString word, baseKey, surface, ruleInput, textBefore, textAfter;
    unsigned long kinds = 0;
    QStringList readings;
    friend bool operator==(const Outcome&, const Outcome&) = default;
};

// Bit 1 of switches turns on the capital-start option and bit 2 the first-letter option, so 0 to 3
// run through all four combinations. Derived analysis is always on, as it is what reaches the
// affix rules.
Outcome search(TTransReferenceDictionary& d, const QString& word, bool prefixes, int switches) {
    TDictFindOptions r;
    InitFindOptionsEx(word, switches & 1, switches & 2, false,
                      std::bitset<16>().set(9).set(10).set(11).set(12), true, prefixes, r);
    Outcome o;
    // Find changes the options in place, so the fields are copied only after it returns.
    o.found = d.Find(r);
    o.word = r.Word;
    o.baseKey = r.BaseKey;
    o.surface = r.SurfaceWord;
    o.ruleInput = r.RuleInputWord;
    o.textBefore = r.TextBefore;
    o.textAfter = r.TextAfter;
    o.kinds = r.AppliedRuleKinds.to_ulong();
    // Readings are taken only on a hit; whatever the list holds after a miss plays no part in the
    // comparison.
    for (int i = 0; o.found && i < d.References->Count(); ++i)
        o.readings << d.References->Items(i)->BaseForm + u'/' +
                          QString::number(d.References->Items(i)->WordClass);
    return o;
}

// Each round makes 160 searches per dictionary: 20 words, with and without prefixes, under four
// switch settings. Round 0 can record failures and round 1 asks the same questions again.
TEST_F(AffixFailureMemo, AnswersAsTheFullAnalysisFirstTimeAndAgain) {
    TTransReferenceDictionary& plain = make();
    TTransReferenceDictionary& kept = make();
    TAffixFailures failures;
    kept.AffixFailureMemo = &failures;
    const QStringList mainLines = {u"Hoffnung|hope"_s, u"schnell|fast"_s, u"Haus|house"_s, u"klein|small"_s};
    // The memo is not emptied between the two passes, so failures kept without a linked dictionary
    // must not answer for searches with one.
    for (bool linked : {false, true}) {
        plain.LinkedDictionaries.clear();
        kept.LinkedDictionaries.clear();
        if (linked) {
            // Each side gets its own main dictionary, written from the same lines, so the two
            // share no state that could hide a difference.
            plain.LinkedDictionaries.append(&makeMain(mainLines));
            kept.LinkedDictionaries.append(&makeMain(mainLines));
        }
        for (int round = 0; round < 2; ++round)
            for (const QString& word : Words)
                for (bool prefixes : {false, true})
                    for (int switches = 0; switches < 4; ++switches)
                        EXPECT_EQ(search(kept, word, prefixes, switches),
                                  search(plain, word, prefixes, switches))
                            << qPrintable(word) << " linked " << linked << " round " << round;
    }
    // Without this the test would also pass if nothing were ever recorded, as both sides would
    // then run the same analysis.
    EXPECT_GT(failures.Count(), 0);
}

TEST_F(AffixFailureMemo, KeptOnlyForTheCompiledInRules) {
    TTransReferenceDictionary& own = make();
    TAffixFailures failures;
    own.AffixFailureMemo = &failures;
    // This call gives the dictionary rules of its own; from here on AffixFailures must answer null
    // although a memo is attached.
    own.SetAffixKinds(0x0F);
    quint64 context = 0;
    EXPECT_EQ(own.AffixFailures(context), nullptr);
    // The results are dropped: the searches only give the dictionary a chance to record something.
    for (const QString& word : Words)
        search(own, word, true, 0);
    EXPECT_EQ(failures.Count(), 0);

    // Another linked dictionary is another context.
    TTransReferenceDictionary& d = make();
    // The same memo on a dictionary without rules of its own is handed out, so the null above came
    // from the rules and not from the memo.
    d.AffixFailureMemo = &failures;
    quint64 alone = 0, linked = 0;
    ASSERT_EQ(d.AffixFailures(alone), &failures);
    d.LinkedDictionaries.append(&makeMain({u"Haus|house"_s}));
    d.AffixFailures(linked);
    // The context number must change with the linked dictionaries, since it is what keeps a
    // failure found under one set from answering under another.
    EXPECT_NE(alone, linked);
}

} // namespace
} // namespace wf::affix_failures_test
