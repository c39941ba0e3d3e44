// The key filter may refuse a lookup only when the search itself finds nothing and leaves the request
// as it came; a memo with the filter answers every lookup as the search does (the position aside).

#include "dictionary/lookup/lookup_key_filter.h"
#include "dictionary/lookup/lookup_memo.h"
#include "dictionary/lookup/trans_dictionary.h"
#include "foundation/language/language_table.h"
#include "foundation/text/accent_folding.h"
#include "foundation/text/case_patterns.h"
#include "foundation/text/letter_classes.h"
#include "store_fixtures.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <random>

namespace wf {
namespace {

using namespace Qt::StringLiterals;

class KeyFilter : public ::testing::Test {
protected:
    struct Opened {
        std::unique_ptr<TDictionaryEntriesLocalFile> Store;
        std::unique_ptr<TTransDictionary> Dictionary;
    };

    Opened open(int source, const QStringList& lines, bool inMemory = true) {
        const QString path = dir.filePath(u"dict%1.sg"_s.arg(++files));
        EXPECT_TRUE(testing::writeIndexedLines(path, lines, LanguageIndexToNumber(source)));
        Opened opened;
        opened.Store = std::make_unique<TDictionaryEntriesLocalFile>();
        opened.Store->SetIdentity(19, 0, source, LanguageEnglish);
        opened.Dictionary =
            std::make_unique<TTransDictionary>(0, 1, source, LanguageEnglish, u'|', u';', u',', u'/', u'@');
        opened.Dictionary->SetStore(opened.Store.get());
        EXPECT_TRUE(opened.Store->Open(path, false, inMemory));
        return opened;
    }

    QTemporaryDir dir;
    int files = 0;
};

// Keys full of what the comparison rewrites or passes over: umlauts and their digraphs, "ß" and "ss",
// soft hyphens, accents, hyphens, digits, capitals, a Kelvin sign and a long s.
const QStringList TrickyLines = {
    u"Apfel|1"_s,        u"Mueller|2"_s,       u"Müll|3"_s,   u"Mull|4"_s,    u"Straße|5"_s,
    u"Masse|6"_s,        u"Haus\u00ADtür|7"_s, u"Café|8"_s,   u"Zug|9"_s,     u"Haupt-|10"_s,
    u"\u212Aelvin|11"_s, u"ÄRGER|12"_s,        u"Öl|13"_s,    u"über|14"_s,   u"Bahnsteig|15"_s,
    u"A-Z|16"_s,         u"X1|17"_s,           u"Maße|18"_s,  u"Tür|19"_s,    u"Schulbuch|20"_s,
    u"Kaese|21"_s,       u"Mu\u017Fe|22"_s,    u"Geb'r|23"_s, u"Bäcker|24"_s, u"Äther|25"_s,
};

// Spellings of a key a search might be made with: case changes, umlauts and digraphs both ways, "ß" as
// "ss", the soft hyphen dropped, accents dropped, one letter less or more.
QStringList spellingsOf(const QString& key) {
    QStringList out;
    const QString plain = QString(key).remove(QChar(0x00AD));
    for (const QString& base : {key, plain, RemoveAccents(plain, LanguageGerman), DigraphsToUmlauts(plain),
                                QString(plain).replace(u"ß"_s, u"ss"_s),
                                QString(plain).replace(u"ä"_s, u"ae"_s).replace(u"ü"_s, u"ue"_s)}) {
        out << base << LowerText(base) << UpperText(base) << LowerFirstChar(base)
            << CapitalizeText(base, true);
        if (base.size() > 1) out << base.left(base.size() - 1) << base.mid(1);
        out << base + u'e' << base + u's' << base + u'x';
    }
    out.removeDuplicates();
    return out;
}

TEST_F(KeyFilter, RefusesOnlyLookupsThatFindNothingAndLeavesTheRequestAsItCame) {
    Opened store = open(LanguageGerman, TrickyLines);
    const std::shared_ptr<const TLookupKeyFilter> filter =
        TLookupKeyFilter::ForDictionary(store.Dictionary.get());
    ASSERT_TRUE(filter);
    QStringList words;
    for (const QString& line : TrickyLines)
        words << spellingsOf(line.section(u'|', 0, 0));
    std::mt19937 random(49);
    const QString letters = u"aeiousnrthkmzäöüAEIOUSNRTHKMZß"_s;
    for (int n = 0; n < 200; ++n) {
        QString word;
        const int size = 1 + int(random() % 7);
        for (int k = 0; k < size; ++k)
            word += letters[qsizetype(random() % letters.size())];
        words << word;
    }
    int refused = 0;
    // No folding, the umlaut retry alone, and every folding at once.
    const std::array<int, 3> flagSets = {-1, FindUmlauts, FindSharpS};
    for (const QString& word : std::as_const(words)) {
        const bool refuses = filter->CannotBeFound(word);
        refused += refuses ? 1 : 0;
        if (!refuses) continue;
        for (int switches = 0; switches < 8; ++switches) {
            for (int flag : flagSets) {
                for (bool allFlags : {false, true}) {
                    if (allFlags && flag != FindSharpS) continue;
                    std::bitset<16> flags;
                    if (flag >= 0) flags.set(size_t(flag));
                    if (allFlags) flags.set(FindSharpS).set(FindUmlauts).set(FindFoldAccents);
                    TDictFindOptions request;
                    InitFindOptionsEx(word, switches & 1, switches & 2, switches & 4, flags, false, false,
                                      request);
                    const TDictFindOptions before = request;
                    const bool found = store.Dictionary->Find(request);
                    EXPECT_FALSE(found) << qPrintable(word) << " found as " << qPrintable(request.Word);
                    EXPECT_EQ(request.Word, before.Word) << qPrintable(word);
                    EXPECT_EQ(request.FirstLetterCaseIgnored, before.FirstLetterCaseIgnored)
                        << qPrintable(word);
                    EXPECT_EQ(request.CaseIgnored, before.CaseIgnored) << qPrintable(word);
                }
            }
        }
    }
    // Most of the random words are in no entry.
    EXPECT_GT(refused, 100);
}

TEST_F(KeyFilter, SignaturesIgnoreCaseUmlautDigraphsAndSharpS) {
    struct Row {
        QString a, b;
        bool same;
    };
    const Row rows[] = {
        {u"Müller"_s, u"Mueller"_s, true}, {u"MÜLLER"_s, u"müller"_s, true},
        {u"Straße"_s, u"STRASSE"_s, true}, {u"Haus\u00ADtür"_s, u"Haustuer"_s, true},
        {u"Äther"_s, u"aether"_s, true},   {u"Haus"_s, u"Maus"_s, false},
        {u"Haus"_s, u"Hau"_s, true}, // "s" is left out: a "maybe", never a wrong refusal
        {u"Tür"_s, u"Tor"_s, false},       {u"A-Z"_s, u"AZ"_s, false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(TLookupKeyFilter::KeySignature(row.a) == TLookupKeyFilter::KeySignature(row.b), row.same)
            << qPrintable(row.a) << " / " << qPrintable(row.b);
}

TEST_F(KeyFilter, MakesNoRefusalItCannotBeSureOf) {
    Opened german = open(LanguageGerman, {u"Haus|house"_s, u"Zug|train"_s});
    const std::shared_ptr<const TLookupKeyFilter> filter =
        TLookupKeyFilter::ForDictionary(german.Dictionary.get());
    ASSERT_TRUE(filter);
    EXPECT_TRUE(filter->IsFor(german.Dictionary.get()));
    // Read once for the store: asked again, the same filter, and nothing left to read.
    EXPECT_EQ(TLookupKeyFilter::ForDictionary(german.Dictionary.get()), filter);
    EXPECT_EQ(TLookupKeyFilter::KeysToRead(german.Dictionary.get()), 0);
    EXPECT_TRUE(filter->CannotBeFound(u"Xylophon"_s));
    // Characters the comparison may pass over or rewrite, a homograph tail, an empty word: no answer.
    for (const QString& word :
         {u"Xylo-phon"_s, u"Xylophonß"_s, u"Xylophon÷1"_s, u"Xylophoné"_s, u"X1"_s, QString()})
        EXPECT_FALSE(filter->CannotBeFound(word)) << qPrintable(word);
    // No filter for another order or for a store without a key index.
    Opened english = open(LanguageEnglish, {u"house|Haus"_s});
    EXPECT_FALSE(TLookupKeyFilter::ForDictionary(english.Dictionary.get()));
    Opened mapped = open(LanguageGerman, {u"Haus|house"_s}, false);
    EXPECT_FALSE(TLookupKeyFilter::ForDictionary(mapped.Dictionary.get()));
    EXPECT_EQ(TLookupKeyFilter::KeysToRead(mapped.Dictionary.get()), 0);
    EXPECT_FALSE(filter->IsFor(mapped.Dictionary.get()));
}

TEST_F(KeyFilter, AMemoWithTheFilterAnswersAsTheSearch) {
    Opened plain = open(LanguageGerman, TrickyLines);
    Opened filtered = open(LanguageGerman, TrickyLines);
    TLookupMemo memo;
    memo.SetKeyFilter(filtered.Dictionary->Store, filtered.Dictionary->Count(),
                      TLookupKeyFilter::ForDictionary(filtered.Dictionary.get()));
    filtered.Dictionary->LookupMemo = &memo;
    const QStringList words = {u"Mueller"_s, u"müll"_s,  u"Strasse"_s, u"Hausx"_s, u"Xylophon"_s,
                               u"Haustür"_s, u"Haus-"_s, u"kelvin"_s,  u"Qq"_s,    u"Mueller÷2"_s};
    for (int round = 0; round < 2; ++round) {
        for (const QString& word : words) {
            for (int switches = 0; switches < 8; ++switches) {
                std::bitset<16> flags;
                flags.set(FindUmlauts).set(FindSharpS);
                TDictFindOptions expected, got;
                InitFindOptionsEx(word, switches & 1, switches & 2, switches & 4, flags, false, false,
                                  expected);
                InitFindOptionsEx(word, switches & 1, switches & 2, switches & 4, flags, false, false, got);
                expected.Suffix = got.Suffix = u"before"_s;
                const bool found = plain.Dictionary->Find(expected);
                EXPECT_EQ(filtered.Dictionary->Find(got), found) << qPrintable(word);
                EXPECT_EQ(got.Word, expected.Word) << qPrintable(word);
                EXPECT_EQ(got.Suffix, expected.Suffix) << qPrintable(word);
                EXPECT_EQ(got.FirstLetterCaseIgnored, expected.FirstLetterCaseIgnored) << qPrintable(word);
                EXPECT_EQ(got.CaseIgnored, expected.CaseIgnored) << qPrintable(word);
                if (found) {
                    EXPECT_EQ(got.Index, expected.Index) << qPrintable(word);
                }
            }
        }
    }
    // Refused lookups are not kept: the memo holds only what was searched.
    EXPECT_LT(memo.Count(), int(words.size()) * 8);
}

} // namespace
} // namespace wf
