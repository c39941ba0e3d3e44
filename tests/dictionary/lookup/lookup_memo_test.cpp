// A dictionary that answers lookups from a memo must leave the request and its position exactly as the
// search itself would, the first time and when the answer comes from the memo.

#include "dictionary/lookup/lookup_memo.h"
#include "dictionary/lookup/trans_dictionary.h"
#include "foundation/language/language_table.h"
#include "store_fixtures.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace wf {
namespace {

using namespace Qt::StringLiterals;

class MemoisedLookup : public ::testing::Test {
protected:
    struct Opened {
        std::unique_ptr<TDictionaryEntriesLocalFile> Store;
        std::unique_ptr<TTransDictionary> Dictionary;
    };

    Opened open(int source, const QStringList& lines) {
        const QString path = dir.filePath(u"dict%1.sg"_s.arg(++files));
        EXPECT_TRUE(testing::writeIndexedLines(path, lines, LanguageIndexToNumber(source)));
        Opened opened;
        opened.Store = std::make_unique<TDictionaryEntriesLocalFile>();
        opened.Store->SetIdentity(19, 0, source, LanguageEnglish);
        opened.Dictionary =
            std::make_unique<TTransDictionary>(0, 1, source, LanguageEnglish, u'|', u';', u',', u'/', u'@');
        opened.Dictionary->SetStore(opened.Store.get());
        EXPECT_TRUE(opened.Store->Open(path, false, true));
        return opened;
    }

    QTemporaryDir dir;
    int files = 0;
};

struct Row {
    QString word;
    bool capitalStart;
    bool firstLetter;
    bool caseIgnored;
    int flag; // a request flag, -1 none
};

// Found as written, with a homograph tail, by the first letter's case, by the whole case, a relaxed hit
// refused, the umlaut retry and the folding series, a failed retry, and words in no entry.
const Row Rows[] = {
    {u"Apfel"_s, false, false, false, -1},         {u"Müll÷1"_s, false, false, false, -1},
    {u"apfel"_s, true, false, false, -1},          {u"apfel"_s, false, true, false, -1},
    {u"APFEL"_s, false, true, true, -1},           {u"aPFEL"_s, true, true, true, -1},
    {u"Muell"_s, false, false, false, FindUmlauts}, {u"Mueller"_s, false, false, false, FindUmlauts},
    {u"Kaese"_s, false, false, false, FindUmlauts}, {u"Muell"_s, false, false, false, -1},
    {u"Aaa"_s, false, false, false, -1},            {u"Zzz"_s, true, true, true, FindSharpS},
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

TEST_F(MemoisedLookup, AnswersAsTheSearchDoesFirstTimeAndFromTheMemo) {
    const QStringList lines = {u"Apfel|apple"_s, u"Mueller|name"_s, u"Mull|muslin"_s, u"Müll|rubbish"_s,
                               u"Zug|train"_s};
    Opened plain = open(LanguageGerman, lines);
    Opened memoised = open(LanguageGerman, lines);
    TLookupMemo memo;
    memoised.Dictionary->LookupMemo = &memo;
    for (int round = 0; round < 2; ++round) {
        for (const Row& row : Rows) {
            TDictFindOptions expected = requestOf(row);
            TDictFindOptions got = requestOf(row);
            // A position left by another search must not show through an answer from the memo.
            plain.Dictionary->CurrentIndex = memoised.Dictionary->CurrentIndex = 3;
            EXPECT_EQ(memoised.Dictionary->Find(got), plain.Dictionary->Find(expected)) << qPrintable(row.word);
            expectSame(got, expected, row.word);
            EXPECT_EQ(memoised.Dictionary->CurrentIndex, plain.Dictionary->CurrentIndex) << qPrintable(row.word);
        }
        EXPECT_EQ(memo.Count(), int(std::size(Rows))) << "round " << round;
    }
}

TEST_F(MemoisedLookup, DictionariesSharingAMemoKeepTheirOwnAnswers) {
    Opened first = open(LanguageGerman, {u"Haus|house"_s, u"Tür|door"_s});
    Opened second = open(LanguageGerman, {u"Baum|tree"_s});
    TLookupMemo memo;
    first.Dictionary->LookupMemo = second.Dictionary->LookupMemo = &memo;
    for (int round = 0; round < 2; ++round) {
        TDictFindOptions inFirst = requestOf({u"Haus"_s, false, false, false, -1});
        TDictFindOptions inSecond = requestOf({u"Haus"_s, false, false, false, -1});
        EXPECT_TRUE(first.Dictionary->Find(inFirst));
        EXPECT_FALSE(second.Dictionary->Find(inSecond));
        EXPECT_EQ(inSecond.Word, u"Haus"_s);
    }
    // An empty word is never kept.
    TDictFindOptions empty = requestOf({QString(), false, false, false, -1});
    EXPECT_FALSE(first.Dictionary->Find(empty));
    EXPECT_EQ(memo.Count(), 2);
}

} // namespace
} // namespace wf
