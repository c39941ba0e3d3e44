#include "dictionary/stores/dictionary_kinds.h"
#include "dictionary/lookup/reading_run_memo.h"
#include "dictionary/lookup/reference_dictionary.h"
#include "dictionary/stores/dictionary_entries_local_list.h"
#include "dictionary/lookup/reference_line.h"
#include "foundation/language/language_table.h"
#include "store_fixtures.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace wf {
namespace {

using namespace Qt::StringLiterals;

// One reference line: word form, class, base form, priority (50 = no mark).
QString ref(const QString& form, int wordClass, const QString& base, int priority = 50) {
    return BuildReferenceLine(form, wordClass, 0, base, false, priority);
}

TDictFindOptions request(const QString& word, bool derived = true, bool prefixes = true,
                         std::bitset<16> flags = {}) {
    TDictFindOptions r;
    InitFindOptionsEx(word, false, false, false, flags, derived, prefixes, r);
    return r;
}

struct Reading {
    QString base;
    int wordClass;
};

std::vector<Reading> readings(const TTransReferenceDictionary& d) {
    std::vector<Reading> result;
    for (int i = 0; i < d.References->Count(); ++i)
        result.push_back({d.References->Items(i)->BaseForm, d.References->Items(i)->WordClass});
    return result;
}

MATCHER_P2(IsReading, base, wordClass, "") {
    return arg.base == base && arg.wordClass == wordClass;
}

// Reference dictionaries over an indexed file or a text store built from reference lines, and main
// dictionaries ("headword|rest") to link them to.
class ReferenceDictionary : public ::testing::TestWithParam<bool> {
protected:
    TTransReferenceDictionary& make(int source, const QStringList& lines, int target = LanguageEnglish,
                                    bool indexed = true) {
        auto dictionary = std::make_unique<TTransReferenceDictionary>(KindReference, 2, source, target);
        if (indexed) {
            const QString path = dir.filePath(u"ref%1.so"_s.arg(++files));
            TIndexedFileOptions options;
            options.CompareLanguage = LanguageIndexToNumber(source);
            EXPECT_TRUE(WriteIndexedEntryFile(path, EntriesFromLines(lines, u'\\'), options));
            auto store = std::make_unique<TDictionaryEntriesLocalFile>();
            store->SetIdentity(19, KindReference, source, target);
            dictionary->SetStore(store.get());
            EXPECT_TRUE(store->Open(path, false, true));
            stores.push_back(std::move(store));
        } else {
            // The text store keeps the order given: the lines are put in the dictionary order first.
            TIndexedFileOptions options;
            options.CompareLanguage = LanguageIndexToNumber(source);
            QList<TIndexedEntry> entries = EntriesFromLines(lines, u'\\');
            SortIndexedEntries(entries, options);
            auto store = std::make_unique<TDictionaryEntriesLocalList>();
            store->SetIdentity(19, KindReference, source, target);
            for (const TIndexedEntry& entry : entries)
                store->Add(entry.Key + u'\\' + entry.Value);
            dictionary->SetStore(store.get());
            stores.push_back(std::move(store));
        }
        references.push_back(std::move(dictionary));
        return *references.back();
    }

    TTransDictionary& makeMain(int source, const QStringList& lines, int kind = KindMain) {
        const QString path = dir.filePath(u"main%1.sg"_s.arg(++files));
        EXPECT_TRUE(testing::writeIndexedLines(path, lines, LanguageIndexToNumber(source)));
        auto store = std::make_unique<TDictionaryEntriesLocalFile>();
        store->SetIdentity(19, kind, source, LanguageGerman);
        auto dictionary =
            std::make_unique<TTransDictionary>(kind, 1, source, LanguageGerman, u'|', u';', u',', u'/', u'@');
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

INSTANTIATE_TEST_SUITE_P(Stores, ReferenceDictionary, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Indexed" : "Text"; });

const QStringList englishLines = {
    ref(u"go"_s, 4, u"go"_s),         ref(u"make"_s, 4, u"make"_s),  ref(u"saw"_s, 1, u"saw"_s),
    ref(u"saw"_s, 51, u"see"_s, 100), ref(u"saw"_s, 4, u"saw"_s, 0), ref(u"active"_s, 2, u"active"_s),
    ref(u"stop"_s, 4, u"stop"_s),     ref(u"walk"_s, 4, u"walk"_s),  ref(u"went"_s, 51, u"go"_s),
};

TEST_P(ReferenceDictionary, InflectedFormReachesItsBaseThroughItsLine) {
    TTransReferenceDictionary& d = make(LanguageEnglish, englishLines, LanguageGerman, GetParam());
    TDictFindOptions r = request(u"went"_s);
    ASSERT_TRUE(d.Find(r));
    EXPECT_THAT(readings(d), ::testing::ElementsAre(IsReading(u"go"_s, 51)));
    EXPECT_EQ(r.Word, u"went"_s);
    EXPECT_EQ(d.GetEntryText(r.Index), u"went"_s);
    // A plain hit applies no rule.
    EXPECT_TRUE(r.AppliedRuleKinds.none());
    EXPECT_TRUE(r.BaseKey.isEmpty());

    int index = -1;
    EXPECT_TRUE(d.FindWord(u"go"_s, index));
    EXPECT_EQ(d.GetEntryText(index), u"go"_s);
}

TEST_P(ReferenceDictionary, ReadingsOrderedByPriority) {
    TTransReferenceDictionary& d = make(LanguageEnglish, englishLines, LanguageGerman, GetParam());
    TDictFindOptions r = request(u"saw"_s);
    ASSERT_TRUE(d.Find(r));
    // "+" (100) before the unmarked reading (50) before "#" (0); stored order was 50, 100, 0.
    EXPECT_THAT(readings(d), ::testing::ElementsAre(IsReading(u"see"_s, 51), IsReading(u"saw"_s, 1),
                                                    IsReading(u"saw"_s, 4)));
    EXPECT_EQ(d.References->Items(0)->Priority, 100);
    EXPECT_EQ(d.References->Items(2)->Priority, 0);
}

TEST_P(ReferenceDictionary, EnglishDerivedWordReachesItsStem) {
    TTransReferenceDictionary& d = make(LanguageEnglish, englishLines, LanguageGerman, GetParam());
    struct Case {
        QString word;
        QString base;
        int wordClass;
    };
    // -ing with the stem variants: walk (as cut), make (e restored), stop (doubled consonant dropped).
    for (const Case& c : {Case{u"walking"_s, u"walk"_s, 41}, Case{u"making"_s, u"make"_s, 41},
                          Case{u"stopping"_s, u"stop"_s, 41}, Case{u"walked"_s, u"walk"_s, 51}}) {
        SCOPED_TRACE(c.word.toStdString());
        TDictFindOptions r = request(c.word);
        ASSERT_TRUE(d.Find(r));
        EXPECT_THAT(readings(d), ::testing::ElementsAre(IsReading(c.base, c.wordClass)));
        EXPECT_TRUE(r.AppliedRuleKinds.test(AffixKindSuffix));
        EXPECT_EQ(r.Word, c.word);
        EXPECT_EQ(r.SurfaceWord, c.word);
        EXPECT_EQ(r.RuleInputWord, c.word);
        EXPECT_EQ(r.BaseKey, c.base);
        EXPECT_EQ(d.GetEntryText(r.Index), c.base);
    }

    // "in" before a stem in p, b or m is no prefix; the other prefix rules give the German "nicht ".
    TDictFindOptions inactive = request(u"inactive"_s);
    ASSERT_TRUE(d.Find(inactive));
    EXPECT_TRUE(inactive.AppliedRuleKinds.test(AffixKindPrefix));
    EXPECT_EQ(inactive.BaseKey, u"active"_s);
    EXPECT_EQ(inactive.TextBefore, u"nicht "_s);
}

TEST_P(ReferenceDictionary, Refusals) {
    TTransReferenceDictionary& d = make(LanguageEnglish, englishLines, LanguageGerman, GetParam());
    const QStringList rejected = {
        u"inpossible"_s, // unknown word
        u"wAlking"_s,    // mixed case is never analysed
        u"x"_s,          // nor a word of one character
    };
    for (const QString& word : rejected) {
        SCOPED_TRACE(word.toStdString());
        TDictFindOptions r = request(word);
        EXPECT_FALSE(d.Find(r));
        EXPECT_EQ(r.Word, word);
        EXPECT_TRUE(r.AppliedRuleKinds.none());
        EXPECT_EQ(d.References->Count(), 0);
    }

    // Without derived analysis only the dictionary is searched; without prefix analysis no prefix is cut.
    TDictFindOptions plain = request(u"walking"_s, false);
    EXPECT_FALSE(d.Find(plain));
    int index = 0;
    EXPECT_FALSE(d.FindWord(u"walking"_s, index));
    TDictFindOptions noPrefix = request(u"inactive"_s, true, false);
    EXPECT_FALSE(d.Find(noPrefix));
}

TEST_P(ReferenceDictionary, FailedAnalysisRestoresWordAndCurrentIndex) {
    TTransReferenceDictionary& d = make(LanguageEnglish, englishLines, LanguageGerman, GetParam());
    // "wenting" cuts to "went", whose reading (51) no -ing rule takes.
    TDictFindOptions r = request(u"wenting"_s);
    TDictFindOptions probe = request(u"wenting"_s, false);
    d.Find(probe);
    const int position = d.CurrentIndex;
    EXPECT_FALSE(d.Find(r));
    EXPECT_EQ(r.Word, u"wenting"_s);
    EXPECT_EQ(d.CurrentIndex, position);
}

TEST_P(ReferenceDictionary, LinkedDictionariesFilterBaseForms) {
    TTransReferenceDictionary& d =
        make(LanguageEnglish,
             {ref(u"lay"_s, 51, u"lie"_s), ref(u"lay"_s, 4, u"lay"_s), ref(u"lay"_s, 2, u"layish"_s)},
             LanguageGerman, GetParam());
    TTransDictionary& main = makeMain(LanguageEnglish, {u"lay|legen"_s, u"lie|liegen"_s});
    // A reference dictionary in the list is no main dictionary: it is passed over.
    TTransReferenceDictionary& other =
        make(LanguageEnglish, {ref(u"layish"_s, 2, u"layish"_s)}, LanguageGerman, GetParam());

    TDictFindOptions all = request(u"lay"_s);
    ASSERT_TRUE(d.Find(all));
    EXPECT_EQ(d.References->Count(), 3);

    d.LinkedDictionaries = {&other, &main};
    TDictFindOptions linked = request(u"lay"_s);
    ASSERT_TRUE(d.Find(linked));
    EXPECT_THAT(readings(d), ::testing::ElementsAre(IsReading(u"lie"_s, 51), IsReading(u"lay"_s, 4)));
    EXPECT_TRUE(d.BaseFormInLinkedDictionaries(u"lie"_s));
    EXPECT_FALSE(d.BaseFormInLinkedDictionaries(u"layish"_s));

    d.LinkedDictionaries = {&other};
    TDictFindOptions none = request(u"lay"_s, false);
    EXPECT_FALSE(d.Find(none));
    d.LinkedDictionaries.clear();
    EXPECT_TRUE(d.BaseFormInLinkedDictionaries(u"anything"_s));
}

// Readings one after the other with one base form ask the linked dictionaries once: the answer for a
// base form holds only for that base form, in every order the readings come in.
TEST_P(ReferenceDictionary, RepeatedBaseFormsAreFilteredAlike) {
    TTransReferenceDictionary& d = make(LanguageEnglish,
                                        {ref(u"lay"_s, 51, u"lie"_s), ref(u"lay"_s, 52, u"lie"_s),
                                         ref(u"lay"_s, 4, u"lay"_s), ref(u"lay"_s, 53, u"lie"_s),
                                         ref(u"lay"_s, 5, u"lay"_s), ref(u"layer"_s, 1, u"layer"_s)},
                                        LanguageGerman, GetParam());
    TTransDictionary& onlyLay = makeMain(LanguageEnglish, {u"lay|legen"_s});
    TTransDictionary& onlyLie = makeMain(LanguageEnglish, {u"lie|liegen"_s});
    TTransDictionary& both = makeMain(LanguageEnglish, {u"lay|legen"_s, u"lie|liegen"_s});
    const struct {
        TTransDictionary* linked;
        QString expected;
    } cases[] = {
        {&onlyLay, u"lay:4 lay:5"_s},
        {&onlyLie, u"lie:51 lie:52 lie:53"_s},
        {&both, u"lie:51 lie:52 lay:4 lie:53 lay:5"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        d.LinkedDictionaries = {c.linked};
        TDictFindOptions r = request(u"lay"_s, false);
        ASSERT_TRUE(d.Find(r));
        QStringList found;
        for (const Reading& reading : readings(d))
            found << reading.base + u':' + QString::number(reading.wordClass);
        EXPECT_EQ(found.join(u' ').toStdString(), c.expected.toStdString());
    }
}

// The run of a word's readings ends at the first entry that does not compare equal to it: neighbours
// that share the first letters, the first seven letters or the whole word but for its case or an ending,
// on both stores (the indexed one tells most neighbours apart by the prefixes of its keys).
TEST_P(ReferenceDictionary, ReadingRunEndsAtTheFirstOtherKey) {
    TTransReferenceDictionary& d =
        make(LanguageGerman,
             {ref(u"Hausmeister"_s, 1, u"Hausmeister"_s), ref(u"Hausmeister"_s, 3, u"Hausmeister"_s),
              ref(u"Hausmeisterin"_s, 1, u"Hausmeisterin"_s), ref(u"Hausmeistern"_s, 3, u"Hausmeister"_s),
              ref(u"Haus"_s, 1, u"Haus"_s), ref(u"haus"_s, 50, u"hausen"_s), ref(u"Hause"_s, 1, u"Haus"_s),
              ref(u"Häuser"_s, 3, u"Haus"_s), ref(u"Häuser"_s, 4, u"Häuser"_s), ref(u"Häusern"_s, 5, u"Haus"_s)},
             LanguageEnglish, GetParam());
    const struct {
        QString word;
        QString expected;
    } cases[] = {
        {u"Hausmeister"_s, u"Hausmeister:1 Hausmeister:3"_s},
        {u"Hausmeisterin"_s, u"Hausmeisterin:1"_s},
        {u"Hausmeistern"_s, u"Hausmeister:3"_s},
        {u"Haus"_s, u"Haus:1"_s},
        {u"Hause"_s, u"Haus:1"_s},
        {u"Häuser"_s, u"Haus:3 Häuser:4"_s},
        {u"Häusern"_s, u"Haus:5"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word.toStdString());
        TDictFindOptions r = request(c.word, false);
        ASSERT_TRUE(d.Find(r));
        QStringList found;
        for (const Reading& reading : readings(d))
            found << reading.base + u':' + QString::number(reading.wordClass);
        EXPECT_EQ(found.join(u' ').toStdString(), c.expected.toStdString());
    }
}

TEST_P(ReferenceDictionary, RejectedSpellingGivesWayToTheRelaxedCase) {
    TTransReferenceDictionary& d = make(LanguageEnglish,
                                        {ref(u"Bank"_s, 1, u"Bank"_s), ref(u"bank"_s, 1, u"bank"_s),
                                         ref(u"bank"_s, 4, u"bank"_s, 100), ref(u"banker"_s, 1, u"banker"_s)},
                                        LanguageGerman, GetParam());
    TTransDictionary& main = makeMain(LanguageEnglish, {u"bank|Bank"_s});
    d.LinkedDictionaries = {&main};
    // At the start of a sentence "Bank" is first the name; no main dictionary holds it, so the readings
    // of "bank" are taken and the found word becomes "bank".
    TDictFindOptions r = request(u"Bank"_s, false);
    r.CapitalStartAllowed = true;
    ASSERT_TRUE(d.Find(r));
    EXPECT_THAT(readings(d), ::testing::ElementsAre(IsReading(u"bank"_s, 4), IsReading(u"bank"_s, 1)));
    EXPECT_EQ(r.Word, u"bank"_s);

    // Without a relaxation allowed nothing is left.
    TDictFindOptions strict = request(u"Bank"_s, false);
    EXPECT_FALSE(d.Find(strict));
}

const QStringList germanLines = {
    ref(u"Hoffnung"_s, 1, u"Hoffnung"_s),
    ref(u"Leiter"_s, 2, u"Leiter"_s),
    ref(u"Schnelle"_s, 2, u"Schnelle"_s),
    ref(u"schnell"_s, 50, u"schnell"_s),
};

std::bitset<16> germanFlags() {
    return std::bitset<16>().set(9).set(10).set(11).set(12);
}

TEST_P(ReferenceDictionary, GermanDerivedWordReachesItsStem) {
    TTransReferenceDictionary& d = make(LanguageGerman, germanLines, LanguagePolish, GetParam());
    d.SetTargetLanguage(LanguageEnglish);
    // -los: the noun is searched with its capital; the adjective renders as "hope" + "less".
    TDictFindOptions r = request(u"hoffnungslos"_s, true, true, germanFlags());
    ASSERT_TRUE(d.Find(r));
    EXPECT_THAT(readings(d), ::testing::ElementsAre(IsReading(u"Hoffnung"_s, 50)));
    EXPECT_EQ(r.BaseKey, u"Hoffnung"_s);
    EXPECT_EQ(r.Word, u"hoffnungslos"_s);
    EXPECT_EQ(r.TextAfter, u"less"_s);
    EXPECT_TRUE(r.AppliedRuleKinds.test(AffixKindSuffix));

    // The rule needs request flag 10.
    TDictFindOptions noFlag = request(u"hoffnungslos"_s);
    EXPECT_FALSE(d.Find(noFlag));

    // A capitalised word in -haft (not -schaft) is not analysed.
    TDictFindOptions haft = request(u"Hoffnunghaft"_s, true, true, germanFlags());
    EXPECT_FALSE(d.Find(haft));
}

TEST_P(ReferenceDictionary, GermanLowerCaseWordIsExplainedByTheRules) {
    TTransReferenceDictionary& d = make(LanguageGerman, germanLines, LanguageEnglish, GetParam());
    // A lower-case word never takes a capitalised headword as its hit: "schnelle" is not the noun
    // "Schnelle" but, through the ending rule, the inflected adjective.
    TDictFindOptions r = request(u"schnelle"_s, true, true, germanFlags());
    r.FirstLetterCaseIgnored = true;
    ASSERT_TRUE(d.Find(r));
    EXPECT_THAT(readings(d), ::testing::ElementsAre(IsReading(u"schnell"_s, 51)));
    EXPECT_TRUE(r.AppliedRuleKinds.test(AffixKindEnding));
    EXPECT_EQ(r.Word, u"schnelle"_s);
    EXPECT_EQ(r.BaseKey, u"schnell"_s);

    // Written as a noun it is the noun; "leiter" has neither a hit nor a derived reading.
    TDictFindOptions noun = request(u"Schnelle"_s, true, true, germanFlags());
    ASSERT_TRUE(d.Find(noun));
    EXPECT_THAT(readings(d), ::testing::ElementsAre(IsReading(u"Schnelle"_s, 2)));
    EXPECT_TRUE(noun.AppliedRuleKinds.none());
    TDictFindOptions none = request(u"leiter"_s, true, true, germanFlags());
    none.FirstLetterCaseIgnored = true;
    EXPECT_FALSE(d.Find(none));
    EXPECT_EQ(none.Word, u"leiter"_s);
}

TEST_P(ReferenceDictionary, FindInClassesSearchesWithTheCaseOfTheClasses) {
    TTransReferenceDictionary& d = make(LanguageGerman, germanLines, LanguageEnglish, GetParam());
    WordClassSet nouns;
    nouns.set(2);
    WordClassSet adjectives;
    adjectives.set(50);
    WordClassSet anySecond;
    anySecond.set();

    TDictFindOptions noun = request(u"leiter"_s, false);
    ASSERT_TRUE(d.FindInClasses(noun, nouns, false, 0, 3, {}, 0, 0, anySecond));
    EXPECT_THAT(readings(d), ::testing::ElementsAre(IsReading(u"Leiter"_s, 5)));

    TDictFindOptions adjective = request(u"Schnell"_s, false);
    ASSERT_TRUE(d.FindInClasses(adjective, adjectives, false, 0, 0, u"50=58"_s, 0, 0, anySecond));
    EXPECT_THAT(readings(d), ::testing::ElementsAre(IsReading(u"schnell"_s, 58)));

    // Readings of other classes are dropped.
    TDictFindOptions wrong = request(u"Schnelle"_s, false);
    EXPECT_FALSE(d.FindInClasses(wrong, adjectives, false, 0, 0, {}, 0, 0, anySecond));
}

TEST_P(ReferenceDictionary, HandWrittenRulesRunInTableOrder) {
    TTransReferenceDictionary& d = make(LanguageEnglish, englishLines, LanguageGerman, GetParam());
    WordClassSet verbs;
    verbs.set(4);
    TSimulatedData refused; // the class test fails
    refused.Affix = u"er"_s;
    refused.BaseClasses.set(2);
    TSimulatedData first;
    first.Affix = u"er"_s;
    first.BaseClasses = verbs;
    first.NewClass = 70;
    first.TextAfter[LanguageGerman] = u"-er"_s;
    TSimulatedData second = first;
    second.NewClass = 71;
    d.SetAffixKinds(0x01);
    d.SetAffixRules(AffixKindSuffix, {refused, first, second});

    TDictFindOptions r = request(u"walker"_s);
    ASSERT_TRUE(d.Find(r));
    EXPECT_THAT(readings(d), ::testing::ElementsAre(IsReading(u"walk"_s, 70)));
    EXPECT_EQ(r.TextAfter, u"-er"_s);
    EXPECT_EQ(r.AppliedRuleKinds, std::bitset<8>(0x01));
}

TEST(ReferenceDictionaryRecord, GetReferenceParsesTheLine) {
    TDictionaryEntriesLocalList store;
    store.Add(u"Häuser\\"_s + ClassToChar(DictionaryClassFromCode(26)) + u"Haus±"_s);
    store.Add(u"kein Trenner"_s);
    store.Add(u"házak\\"_s + ClassToChar(DictionaryClassFromCode(3)) + ClassToChar(DictionaryClassFromCode(7)) + u"ház"_s);

    TTransReferenceDictionary german(KindReference, 2, LanguageGerman, LanguagePolish);
    german.SetStore(&store);
    EXPECT_FALSE(german.SecondClassSwitch);
    const TReference& r = german.GetReference(0);
    EXPECT_EQ(r.WordForm, u"Häuser"_s);
    EXPECT_EQ(r.WordClass, 9); // German 26 is renumbered
    EXPECT_EQ(r.SecondClass, 255);
    EXPECT_EQ(r.BaseForm, u"Haus"_s);
    EXPECT_EQ(r.Priority, 90);

    // An index outside the store leaves the record as it was.
    EXPECT_EQ(german.GetReference(7).BaseForm, u"Haus"_s);
    EXPECT_EQ(german.GetReference(-1).WordClass, 9);
    // A line without the separator has class 0.
    EXPECT_EQ(german.GetReference(1).WordClass, 0);

    TTransReferenceDictionary hungarian(KindReference, 2, LanguageHungarian, LanguageEnglish);
    hungarian.SetStore(&store);
    EXPECT_TRUE(hungarian.SecondClassSwitch);
    EXPECT_TRUE(hungarian.References->SecondClassSwitch);
    const TReference& h = hungarian.GetReference(2);
    EXPECT_EQ(h.WordClass, 3);
    EXPECT_EQ(h.SecondClass, 7);
    EXPECT_EQ(h.BaseForm, u"ház"_s);
    EXPECT_EQ(h.Priority, 50);

    german.SetLanguage(LanguageHungarian);
    EXPECT_TRUE(german.SecondClassSwitch);
    german.SetLanguage(LanguageGerman);
    EXPECT_FALSE(german.SecondClassSwitch);
}

TEST(ReferenceDictionaryRecord, EqualPriorityPutsTheExactSpellingFirst) {
    // Word forms with a tail after "~" share their key with the plain form; within one priority the
    // reading spelled exactly like the word comes first, otherwise the stored order holds.
    TDictionaryEntriesLocalList store;
    testing::fillList(store, {ref(u"bank~1"_s, 1, u"bench"_s), ref(u"bank~2"_s, 1, u"bank"_s, 100),
                              ref(u"bank"_s, 1, u"river bank"_s), ref(u"bank~3"_s, 1, u"shore"_s)});
    TTransReferenceDictionary d(KindReference, 2, LanguageEnglish, LanguageGerman);
    d.HeadwordTailChars = u"~"_s;
    d.SetStore(&store);
    TDictFindOptions r = request(u"bank"_s, false);
    ASSERT_TRUE(d.Find(r));
    EXPECT_THAT(readings(d), ::testing::ElementsAre(IsReading(u"bank"_s, 1), IsReading(u"river bank"_s, 1),
                                                    IsReading(u"bench"_s, 1), IsReading(u"shore"_s, 1)));
}

// The readings of an entry are kept for the next search of it; they must follow every edit of the
// reference lines and of the linked dictionaries' lines, and every change of the linked list.
TEST(ReferenceDictionaryKeptReadings, FollowEditsAndLinkedDictionaries) {
    TTransReferenceDictionary d(KindReference, 2, LanguageEnglish, LanguageGerman);
    TDictionaryEntriesLocalList referenceStore;
    referenceStore.SetIdentity(19, KindReference, LanguageEnglish, LanguageGerman);
    d.SetStore(&referenceStore);
    for (const QString& line : {ref(u"Bank"_s, 1, u"Bank"_s), ref(u"bank"_s, 1, u"bank"_s),
                                ref(u"lay"_s, 51, u"lie"_s), ref(u"lay"_s, 4, u"lay"_s)})
        referenceStore.Add(line);
    TTransDictionary main(KindMain, 1, LanguageEnglish, LanguageGerman, u'|', u';', u',', u'/', u'@');
    TDictionaryEntriesLocalList mainStore;
    mainStore.SetIdentity(19, KindMain, LanguageEnglish, LanguageGerman);
    main.SetStore(&mainStore);
    mainStore.Add(u"bank|Bank"_s);
    mainStore.Add(u"lay|legen"_s);

    struct Step {
        const char* name;
        std::function<void()> edit;
        bool linked;
        QString word;
        QString expected; // base:class readings, then "=" and the word the search leaves
    };
    auto addMain = [&](const QString& line) { return [&mainStore, line] { mainStore.Add(line); }; };
    const Step steps[] = {
        {"linked: the base form main lacks is left out", {}, true, u"lay"_s, u"lay:4=lay"_s},
        {"asked again", {}, true, u"lay"_s, u"lay:4=lay"_s},
        {"main takes the other base form", addMain(u"lie|liegen"_s), true, u"lay"_s, u"lie:51 lay:4=lay"_s},
        {"not linked: every reading", {}, false, u"lay"_s, u"lie:51 lay:4=lay"_s},
        {"a reading added to the reference lines", [&] { referenceStore.Add(ref(u"lay"_s, 2, u"layish"_s)); },
         false, u"lay"_s, u"lie:51 lay:4 layish:2=lay"_s},
        {"linked again after the edit", {}, true, u"lay"_s, u"lie:51 lay:4=lay"_s},
        {"the relaxed case takes the lower-case spelling", {}, true, u"Bank"_s, u"bank:1=bank"_s},
        {"and again", {}, true, u"Bank"_s, u"bank:1=bank"_s},
        {"main takes the capitalised one", [&] { mainStore.Insert(0, u"Bank|Bankname"_s); }, true, u"Bank"_s,
         u"Bank:1=Bank"_s},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        if (step.edit) step.edit();
        d.LinkedDictionaries.clear();
        if (step.linked) d.LinkedDictionaries = {&main};
        TDictFindOptions r = request(step.word, false, false);
        r.CapitalStartAllowed = true;
        d.Find(r);
        QStringList found;
        for (const Reading& reading : readings(d))
            found << reading.base + u':' + QString::number(reading.wordClass);
        EXPECT_EQ((found.join(u' ') + u'=' + r.Word).toStdString(), step.expected.toStdString());
    }
    ASSERT_TRUE(d.ReadingRuns);
    EXPECT_GT(d.ReadingRuns->Count(), 0);
}

// The answers the linked dictionaries gave a search about base forms are those of a plain search of
// theirs, given only for the texts asked and only while the dictionary stays as it was.
TEST(ReferenceDictionaryLinkedAnswers, AreThePlainSearchesWhileTheDictionaryStays) {
    TTransReferenceDictionary d(KindReference, 2, LanguageEnglish, LanguageGerman);
    TDictionaryEntriesLocalList referenceStore;
    referenceStore.SetIdentity(19, KindReference, LanguageEnglish, LanguageGerman);
    d.SetStore(&referenceStore);
    for (const QString& line : {ref(u"lay"_s, 51, u"lie"_s), ref(u"lay"_s, 4, u"lay"_s),
                                ref(u"lay"_s, 2, u"layish"_s)})
        referenceStore.Add(line);
    const auto makeMain = [](TDictionaryEntriesLocalList& store, const QStringList& lines) {
        store.SetIdentity(19, KindMain, LanguageEnglish, LanguageGerman);
        for (const QString& line : lines)
            store.Add(line);
        auto main = std::make_unique<TTransDictionary>(KindMain, 1, LanguageEnglish, LanguageGerman, u'|', u';',
                                                       u',', u'/', u'@');
        main->SetStore(&store);
        return main;
    };
    TDictionaryEntriesLocalList mainStore, namesStore;
    const auto main = makeMain(mainStore, {u"a|ein"_s, u"lie|liegen"_s, u"zoo|Zoo"_s});
    const auto names = makeMain(namesStore, {u"layish|x"_s});
    d.LinkedDictionaries = {main.get(), names.get()};
    TDictFindOptions r = request(u"lay"_s, false, false);
    ASSERT_TRUE(d.Find(r));

    const struct {
        TTransDictionary* dictionary;
        QString text;
        bool asked;
    } cases[] = {
        {main.get(), u"lie"_s, true},    {main.get(), u"lay"_s, true},     {main.get(), u"layish"_s, true},
        {names.get(), u"lay"_s, true},   {names.get(), u"layish"_s, true}, {names.get(), u"lie"_s, false},
        {main.get(), u"zoo"_s, false},   {&d, u"lie"_s, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        bool found = false;
        int index = -7;
        ASSERT_EQ(d.LinkedAnswer(c.dictionary, c.text, found, index), c.asked);
        if (!c.asked) continue;
        int plainIndex = -7;
        EXPECT_EQ(found, c.dictionary->FindWord(c.text, plainIndex));
        EXPECT_EQ(index, plainIndex);
    }

    // An edit of one linked dictionary takes its answers back; the other's stay until the next search.
    bool found = false;
    int index = -7;
    mainStore.Insert(0, u"aa|x"_s);
    EXPECT_FALSE(d.LinkedAnswer(main.get(), u"lie"_s, found, index));
    EXPECT_TRUE(d.LinkedAnswer(names.get(), u"layish"_s, found, index));
    d.LinkedDictionaries.clear();
    TDictFindOptions again = request(u"lay"_s, false, false);
    ASSERT_TRUE(d.Find(again));
    EXPECT_FALSE(d.LinkedAnswer(names.get(), u"layish"_s, found, index));
}

} // namespace
} // namespace wf
