// Lookups answered from what earlier lookups kept: the keys of the binary search's first probes (kept by
// a store without a key index) and the answers of recent lookups (kept by the dictionary object). Either
// must leave every result exactly as the plain search gives it, also over a store whose lines are not in
// the dictionary order, and must forget what it kept when the lines or the key handling change.

#include "dictionary/lookup/recent_lookups.h"
#include "dictionary/lookup/trans_dictionary.h"
#include "dictionary/stores/dictionary_entries_local_file.h"
#include "dictionary/stores/dictionary_entries_local_list.h"
#include "dictionary/stores/probe_key_cache.h"
#include "foundation/collation/collation.h"
#include "foundation/language/language_table.h"
#include "store_fixtures.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>

namespace wf::recent_lookups_test {
namespace {

using namespace Qt::StringLiterals;

// The binary search of FindKey without anything kept: every probed key read and normalised.
bool plainFindKey(TBaseDictionaryEntries& store, const QString& text, int& position) {
    const int count = store.Count();
    position = 0;
    if (count <= 0) return false;
    const auto compareAt = [&](int index) {
        return CompareForLanguage(text, store.GetNormalizedKey(index), store.CompareLanguage,
                                  DefaultCompareOptions);
    };
    int lo = 0;
    int hi = count - 1;
    while (true) {
        const int mid = lo + (hi - lo) / 2;
        position = mid;
        const int c = compareAt(mid);
        if (c == 0) break;
        if (lo >= hi) {
            position = (lo == hi && c > 0) ? lo + 1 : lo;
            return false;
        }
        if (c < 0)
            hi = mid;
        else
            lo = mid + 1;
    }
    while (position > 0 && compareAt(position - 1) == 0)
        --position;
    return true;
}

// Headwords with capitals, umlauts, ß, blanks and bracketed tails; every one also asked for changed.
QStringList headwords(int count, unsigned seed) {
    static const QStringList stems = {u"Haus"_s,  u"haus"_s,   u"Müll"_s,    u"Muell"_s, u"Straße"_s,
                                      u"strasse"_s, u"Zug"_s,  u"zug fahren"_s, u"Apfel"_s, u"a"_s,
                                      u"Öl"_s,    u"oel"_s,    u"Bank (Sitz)"_s, u"bank"_s, u"Tür"_s};
    std::mt19937 random(seed);
    QStringList words;
    for (int i = 0; i < count; ++i) {
        QString word = stems[static_cast<qsizetype>(random() % stems.size())];
        if (random() % 2) word += QChar(u'a' + char16_t(random() % 26));
        if (random() % 3 == 0) word = word.toUpper();
        words << word;
    }
    return words;
}

QStringList asked(const QStringList& words) {
    QStringList result;
    for (const QString& word : words)
        result << word << word + u"z"_s << word.toLower() << word.left(2) << word + u" (x)"_s;
    result << QString() << u"\u00AD"_s << u"zzzz"_s << u"0"_s;
    return result;
}

void expectSearchesAsPlain(TBaseDictionaryEntries& store, const QStringList& words, const char* what) {
    // Twice: the first round fills the kept probes, the second reads them.
    for (int round = 0; round < 2; ++round) {
        for (const QString& word : words) {
            int expected = -7;
            int got = -7;
            const bool expectedFound = plainFindKey(store, word, expected);
            EXPECT_EQ(store.FindKey(word, got), expectedFound) << what << " " << qPrintable(word);
            EXPECT_EQ(got, expected) << what << " round " << round << " " << qPrintable(word);
        }
    }
}

TEST(KeptProbeKeys, SearchesGiveThePlainResultsInAnyLineOrderAndAfterEveryChange) {
    const QStringList words = headwords(400, 5);
    for (const bool sorted : {true, false}) {
        QStringList lines;
        for (const QString& word : words)
            lines << word + u"|x"_s;
        if (sorted) {
            std::stable_sort(lines.begin(), lines.end(), [](const QString& a, const QString& b) {
                return CompareForLanguage(a, b, LanguageIndexToNumber(LanguageGerman), DefaultCompareOptions) < 0;
            });
        }
        TDictionaryEntriesLocalList store;
        store.SetIdentity(19, 0, LanguageGerman, LanguageEnglish);
        store.SetKeyOptions(0, false, 0, u"|"_s);
        store.SetKeyNormalization(LanguageIndexToNumber(LanguageGerman), u"("_s, QString(), false);
        testing::fillList(store, lines);
        const char* what = sorted ? "sorted" : "unsorted";
        expectSearchesAsPlain(store, asked(words), what);
        ASSERT_TRUE(store.ProbeKeys);
        EXPECT_GT(store.ProbeKeys->Filled(), 0) << what;

        // Lines edited, inserted and deleted: the kept keys of the old lines must not answer.
        store.SetEntry(store.Count() / 2, u"Mitte|middle"_s);
        store.Insert(0, u"Zzz|first"_s);
        store.Delete(store.Count() - 1);
        expectSearchesAsPlain(store, asked(words) << u"Mitte"_s << u"Zzz"_s, what);
        // Another key handling: the bracketed tail is no longer cut, a character is stripped.
        store.SetKeyNormalization(LanguageIndexToNumber(LanguageGerman), QString(), u"-"_s, false);
        expectSearchesAsPlain(store, asked(words), what);
        store.Clear();
        expectSearchesAsPlain(store, {u"Haus"_s}, what);
    }
}

TEST(KeptProbeKeys, AStoreOpenedAgainWithAnotherFileOfAsManyLinesIsSearchedAnew) {
    QTemporaryDir dir;
    const int german = LanguageIndexToNumber(LanguageGerman);
    const QStringList first = headwords(300, 11);
    const QStringList second = headwords(300, 12);
    QStringList firstLines;
    QStringList secondLines;
    for (int i = 0; i < 300; ++i) {
        firstLines << first[i] + u"|1"_s;
        secondLines << second[i] + u"|2"_s;
    }
    ASSERT_TRUE(testing::writeIndexedLines(dir.filePath(u"a.sg"_s), firstLines, german));
    ASSERT_TRUE(testing::writeIndexedLines(dir.filePath(u"b.sg"_s), secondLines, german));
    TDictionaryEntriesLocalFile store;
    store.SetIdentity(19, 0, LanguageGerman, LanguageEnglish);
    store.SetKeyOptions(0, false, 0, u"|"_s);
    store.SetKeyNormalization(german, QString(), QString(), false);
    // Read from disk: no key index, so the search keeps its probes.
    ASSERT_TRUE(store.Open(dir.filePath(u"a.sg"_s), false, false));
    ASSERT_EQ(store.KeyIndex(), nullptr);
    expectSearchesAsPlain(store, asked(first + second), "first file");
    ASSERT_TRUE(store.Open(dir.filePath(u"b.sg"_s), false, false));
    ASSERT_EQ(store.Count(), 300);
    expectSearchesAsPlain(store, asked(first + second), "second file");
}

// ---- answers of recent lookups ----

struct Row {
    QString word;
    bool capitalStart;
    bool firstLetter;
    bool caseIgnored;
    int flag; // a request flag, -1 none
};

// Found as written, with a homograph tail, by the first letter's case, by the whole case, a relaxed hit
// refused, the umlaut retry and the folding series, a failed retry, words in no entry and word beginnings.
const Row Rows[] = {
    {u"Apfel"_s, false, false, false, -1},          {u"Müll÷1"_s, false, false, false, -1},
    {u"apfel"_s, true, false, false, -1},           {u"apfel"_s, false, true, false, -1},
    {u"APFEL"_s, false, true, true, -1},            {u"aPFEL"_s, true, true, true, -1},
    {u"Muell"_s, false, false, false, FindUmlauts}, {u"Mueller"_s, false, false, false, FindUmlauts},
    {u"Kaese"_s, false, false, false, FindUmlauts}, {u"Muell"_s, false, false, false, -1},
    {u"Aaa"_s, false, false, false, -1},            {u"Zzz"_s, true, true, true, FindSharpS},
    {u"Zu"_s, true, false, false, -1},              {u"zug f"_s, true, false, false, -1},
    {u"Mu"_s, false, false, false, -1},             {u"-Mu-"_s, true, false, false, -1},
};

TDictFindOptions requestOf(const Row& row) {
    TDictFindOptions r;
    std::bitset<16> flags;
    if (row.flag >= 0) flags.set(size_t(row.flag));
    InitFindOptionsEx(row.word, row.capitalStart, row.firstLetter, row.caseIgnored, flags, false, false, r);
    r.Index = 7;
    r.Suffix = u"before"_s;
    return r;
}

void expectSame(const TDictFindOptions& a, const TDictFindOptions& b, const QString& word) {
    EXPECT_EQ(a.Word, b.Word) << qPrintable(word);
    EXPECT_EQ(a.Suffix, b.Suffix) << qPrintable(word);
    EXPECT_EQ(a.Index, b.Index) << qPrintable(word);
    EXPECT_EQ(a.FirstLetterCaseIgnored, b.FirstLetterCaseIgnored) << qPrintable(word);
    EXPECT_EQ(a.CaseIgnored, b.CaseIgnored) << qPrintable(word);
}

struct Dictionary {
    std::unique_ptr<TBaseDictionaryEntries> Store;
    std::unique_ptr<TTransDictionary> Object;
};

Dictionary listDictionary(const QStringList& lines, bool keepAnswers) {
    Dictionary d;
    auto store = std::make_unique<TDictionaryEntriesLocalList>();
    store->SetIdentity(19, 0, LanguageGerman, LanguageEnglish);
    testing::fillList(*store, lines);
    d.Store = std::move(store);
    d.Object = std::make_unique<TTransDictionary>(0, 1, LanguageGerman, LanguageEnglish, u'|', u';', u',',
                                                  u'/', u'@');
    d.Object->SetStore(d.Store.get());
    if (!keepAnswers) d.Object->RecentLookups.reset();
    return d;
}

// Both lookups of the rows, on a dictionary keeping answers and on one without: the same results,
// requests, positions and CurrentIndex, the first time and from what was kept.
void expectAnswersAsPlain(Dictionary& kept, Dictionary& plain, const char* what) {
    for (int round = 0; round < 2; ++round) {
        for (const Row& row : Rows) {
            TDictFindOptions expected = requestOf(row);
            TDictFindOptions got = requestOf(row);
            plain.Object->CurrentIndex = kept.Object->CurrentIndex = 3;
            EXPECT_EQ(kept.Object->Find(got), plain.Object->Find(expected)) << what << qPrintable(row.word);
            expectSame(got, expected, row.word);
            EXPECT_EQ(kept.Object->CurrentIndex, plain.Object->CurrentIndex) << what << qPrintable(row.word);

            expected = requestOf(row);
            got = requestOf(row);
            int expectedPosition = 5;
            int gotPosition = 5;
            plain.Object->CurrentIndex = kept.Object->CurrentIndex = 2;
            EXPECT_EQ(kept.Object->FindNearest(got, gotPosition),
                      plain.Object->FindNearest(expected, expectedPosition))
                << what << qPrintable(row.word);
            EXPECT_EQ(gotPosition, expectedPosition) << what << qPrintable(row.word);
            expectSame(got, expected, row.word);
            EXPECT_EQ(kept.Object->CurrentIndex, plain.Object->CurrentIndex) << what << qPrintable(row.word);
        }
    }
}

TEST(RecentLookups, AnswerAsTheSearchAndForgetAnswersWhenTheUserDictionaryChanges) {
    const QStringList lines = {u"Apfel|apple"_s, u"Mueller|name"_s, u"Mull|muslin"_s, u"Müll|rubbish"_s,
                               u"Zug|train"_s, u"zug fahren|go by train"_s};
    Dictionary kept = listDictionary(lines, true);
    Dictionary plain = listDictionary(lines, false);
    ASSERT_TRUE(kept.Object->RecentLookups);
    expectAnswersAsPlain(kept, plain, "");
    EXPECT_GT(kept.Object->RecentLookups->Count(), 0);

    // Edits of the user dictionary (the same edit on both): an entry added where the search puts it, a
    // headword changed, an entry deleted.
    const auto edit = [&](const std::function<void(TBaseDictionaryEntries&)>& change, const char* what) {
        change(*kept.Store);
        change(*plain.Store);
        expectAnswersAsPlain(kept, plain, what);
    };
    edit([](TBaseDictionaryEntries& s) { s.Insert(1, u"Apfelbaum|apple tree"_s); }, "inserted ");
    edit([](TBaseDictionaryEntries& s) { s.SetEntry(0, u"Aaa|first"_s); }, "changed ");
    edit([](TBaseDictionaryEntries& s) { s.Delete(s.Count() - 1); }, "deleted ");
    edit([](TBaseDictionaryEntries& s) { s.Clear(); }, "cleared ");
    edit([](TBaseDictionaryEntries& s) { s.Add(u"Kaese|cheese"_s); s.Add(u"Käse|cheese"_s); },
         "filled ");

    // A store attached anew (another user dictionary) is never answered from the one before.
    TDictionaryEntriesLocalList other;
    other.SetIdentity(19, 0, LanguageGerman, LanguageEnglish);
    testing::fillList(other, {u"Zzz|sleep"_s});
    kept.Object->SetStore(&other);
    TDictFindOptions request = requestOf({u"Zzz"_s, false, false, false, -1});
    EXPECT_TRUE(kept.Object->Find(request));
    request = requestOf({u"Käse"_s, false, false, false, -1});
    EXPECT_FALSE(kept.Object->Find(request));
}

TEST(RecentLookups, StartAgainWhenFullOrForAnotherStore) {
    TDictionaryEntriesLocalList store;
    TDictionaryEntriesLocalList other;
    const QString settings = u"de"_s;
    TRecentLookups cache;
    TRecentLookups::Outcome outcome;
    outcome.Found = true;
    for (int i = 0; i < TRecentLookups::Limit; ++i)
        cache.Put(store, settings, QString::number(i), outcome);
    EXPECT_EQ(cache.Count(), TRecentLookups::Limit);
    cache.Put(store, settings, u"one more"_s, outcome);
    EXPECT_EQ(cache.Count(), 1);
    EXPECT_TRUE(cache.Get(store, settings, u"one more"_s, outcome));
    EXPECT_FALSE(cache.Get(store, settings, u"0"_s, outcome));
    // Asked about another store, or with other settings of the dictionary, it forgets what it kept.
    EXPECT_FALSE(cache.Get(other, settings, u"one more"_s, outcome));
    cache.Put(store, settings, u"one more"_s, outcome);
    EXPECT_FALSE(cache.Get(store, u"en"_s, u"one more"_s, outcome));
    EXPECT_EQ(cache.Count(), 0);
}

// A lookup that asks and then keeps its answer: the answer is kept for the source the lookup asked about,
// and dropped when the lines changed or the cache was bound elsewhere or cleared in between.
TEST(RecentLookups, KeepAnAnswerOnlyForTheSourceTheLookupAskedAbout) {
    TDictionaryEntriesLocalList store;
    store.Add(u"Haus|house"_s);
    TDictionaryEntriesLocalList other;
    const QString settings = u"de"_s;
    const QString key = u"Haus"_s;
    const size_t hash = TRecentLookups::Hash(key);
    TRecentLookups::Outcome answer;
    answer.Found = true;
    answer.Word = u"Haus"_s;
    const auto ask = [&](TRecentLookups& cache, TRecentLookups::Binding& binding) {
        TDictFindOptions request;
        int currentIndex = 0;
        return cache.Restore(store, settings, key, hash, request, currentIndex, nullptr, &binding);
    };
    TRecentLookups::Outcome kept;

    TRecentLookups cache;
    TRecentLookups::Binding binding = TRecentLookups::NoBinding;
    EXPECT_FALSE(ask(cache, binding).has_value());
    EXPECT_NE(binding, TRecentLookups::NoBinding);
    cache.Put(store, settings, key, hash, answer, binding);
    ASSERT_TRUE(cache.Get(store, settings, key, kept));
    EXPECT_EQ(kept.Word, u"Haus"_s);
    // Asked again: the answer, and the same binding.
    TRecentLookups::Binding again = TRecentLookups::NoBinding;
    EXPECT_EQ(ask(cache, again), std::optional<bool>(true));
    EXPECT_EQ(again, binding);

    // The lines change while the lookup runs: its answer never serves a lookup of the new lines.
    cache.Clear();
    EXPECT_FALSE(ask(cache, binding).has_value());
    store.Add(u"Hausboot|houseboat"_s);
    cache.Put(store, settings, key, hash, answer, binding);
    EXPECT_FALSE(cache.Get(store, settings, key, kept));

    // Another store asked about, or the cache cleared, in between: nothing kept.
    EXPECT_FALSE(ask(cache, binding).has_value());
    EXPECT_FALSE(cache.Get(other, settings, key, kept));
    cache.Put(store, settings, key, hash, answer, binding);
    EXPECT_EQ(cache.Count(), 0);
    EXPECT_FALSE(ask(cache, binding).has_value());
    cache.Clear();
    cache.Put(store, settings, key, hash, answer, binding);
    EXPECT_EQ(cache.Count(), 0);
}

} // namespace
} // namespace wf::recent_lookups_test
