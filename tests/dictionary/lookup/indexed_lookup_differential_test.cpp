// Differential test of the lookup over the key index. Each store is opened twice from the same file: held
// in memory, where the lookup searches the store's key index with prepared comparisons, and from disk,
// where every key is read, normalised and compared as text (the way every lookup went before the index).
// Every lookup kind must give the very same result on both, for the real dictionaries when they are built
// (the program folder of the release build beside this build, or the folder WRENFIELD_DICTIONARY_DIR
// names) and for a generated set full of the characters the comparison rewrites.
//
// The stores are sampled (400 keys of each generated store, 150 of each real one, every key with eleven
// spellings and a dozen lookups each); WRENFIELD_FULL_DIFFERENTIAL=1 takes every key.

#include "dictionary/entry/markup_characters.h"
#include "dictionary/lookup/main_dictionary.h"
#include "dictionary/lookup/reference_dictionary.h"
#include "dictionary/stores/dictionary_entries_local_file.h"
#include "dictionary/stores/dictionary_kinds.h"
#include "foundation/language/language_table.h"
#include "foundation/product/product_record.h"
#include "foundation/text/case_patterns.h"
#include "foundation/text/letter_classes.h"
#include "tests/dictionary/store_fixtures.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>

namespace wf {
namespace {

using namespace Qt::StringLiterals;

// The scramble variants the import tool writes the stores with.
constexpr int MainVariant = 1;
constexpr int PhraseVariant = 4;
constexpr int ReferenceVariant = 2;

QString realDataFolder() {
    const QByteArray named = qgetenv("WRENFIELD_DICTIONARY_DIR");
    if (!named.isEmpty()) return QString::fromLocal8Bit(named);
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return QString();
    return QString::fromStdString((exe.parent_path().parent_path() / "release" / "translator").string());
}

bool fullRun() {
    return qgetenv("WRENFIELD_FULL_DIFFERENTIAL") == "1";
}

// A dictionary object as a subset sets it up over a store of the kind.
std::unique_ptr<TTransDictionary> makeDictionary(int kind, int source, int target, bool scrambled) {
    std::unique_ptr<TTransDictionary> dictionary;
    if (kind == KindReference) {
        dictionary =
            std::make_unique<TTransReferenceDictionary>(KindReference, ReferenceVariant, source, target);
    } else {
        auto main = std::make_unique<TTransMainDictionary>(
            kind, kind == KindMain ? MainVariant : PhraseVariant, source, target);
        const TMarkupCharacters markup = GetMarkupCharacters(source, target);
        main->SetFullMarkup(markup);
        main->ArticleCutMarker = markup.ArticleCutMarker;
        main->SourceInternalSpelling = InAppLanguageSet(source, 2);
        main->TargetInternalSpelling = InAppLanguageSet(target, 2);
        dictionary = std::move(main);
    }
    dictionary->Scrambled = scrambled;
    dictionary->ConfigureStore();
    return dictionary;
}

// One file opened both ways, each store with its own dictionary object.
struct Twin {
    TDictionaryEntriesLocalFile Indexed;
    TDictionaryEntriesLocalFile Plain;
    std::unique_ptr<TTransDictionary> OnIndexed;
    std::unique_ptr<TTransDictionary> OnPlain;
    int Kind = 0;
    int Source = 0;

    // plainPath: the same store under a name without a key-index file beside it (path when empty).
    bool open(const QString& path, int kind, int source, int target, bool scrambled,
              const std::function<std::unique_ptr<TTransDictionary>()>& make = {},
              const QString& plainPath = QString()) {
        Kind = kind;
        Source = source;
        for (TDictionaryEntriesLocalFile* store : {&Indexed, &Plain})
            store->SetIdentity(CurrentProductId(), kind, source, target);
        OnIndexed = make ? make() : makeDictionary(kind, source, target, scrambled);
        OnPlain = make ? make() : makeDictionary(kind, source, target, scrambled);
        OnIndexed->SetStore(&Indexed);
        OnPlain->SetStore(&Plain);
        return Indexed.Open(path, false, true) &&
               Plain.Open(plainPath.isEmpty() ? path : plainPath, false, false) && Indexed.KeyIndex() &&
               !Plain.KeyIndex() && Indexed.Count() == Plain.Count();
    }
};

QString withDigraphs(const QString& word) {
    QString out;
    for (const QChar ch : word) {
        switch (ch.unicode()) {
        case u'ä': out += u"ae"_s; break;
        case u'ö': out += u"oe"_s; break;
        case u'ü': out += u"ue"_s; break;
        case u'Ä': out += u"Ae"_s; break;
        case u'Ü': out += u"Ue"_s; break;
        case u'ß': out += u"ss"_s; break;
        default: out += ch;
        }
    }
    return out;
}

// The words looked up for one key: as written, in the other cases, with ae/oe/ue/ss, with a typo, cut
// short, with an ending, with a homograph tail and with a soft hyphen.
QStringList variantsOf(const QString& key, std::mt19937& random) {
    QStringList words = {key,
                         CapitalizeText(key, false),
                         UpperText(key),
                         LowerText(key),
                         withDigraphs(key),
                         key + u"s"_s,
                         key + u"÷1"_s,
                         u"\u00AD"_s + key};
    if (key.size() > 1) {
        QString typo = key;
        typo[static_cast<qsizetype>(random() % static_cast<unsigned>(key.size()))] =
            QChar(u'a' + static_cast<char16_t>(random() % 26));
        words << typo << key.left(key.size() - 1) << key.left((key.size() + 1) / 2);
    }
    return words;
}

std::string describe(bool found, const TDictFindOptions& r) {
    QString text = u"%1 word=%2 suffix=%3 index=%4 first=%5 case=%6 derived=%7 rules=%8 surface=%9"_s.arg(
        found ? u"found"_s : u"not found"_s, r.Word, r.Suffix, QString::number(r.Index),
        QString::number(r.FirstLetterCaseIgnored), QString::number(r.CaseIgnored),
        QString::number(r.DerivedAnalysis), QString::fromStdString(r.AppliedRuleKinds.to_string()),
        r.SurfaceWord);
    text += u" input=%1 base=%2 gender=%3 degree=%4 flags=%5"_s.arg(
        r.RuleInputWord, r.BaseKey, QString::number(r.GenderCode), QString::number(r.Degree),
        QString::fromStdString(r.ResultFlags.to_string()));
    return text.toStdString();
}

struct Request {
    bool CapitalStart, FirstLetter, Case;
    std::bitset<16> Flags;
};

std::bitset<16> flagsOf(std::initializer_list<int> members) {
    std::bitset<16> flags;
    for (const int m : members)
        flags.set(static_cast<std::size_t>(m));
    return flags;
}

const std::vector<Request>& requests() {
    static const std::vector<Request> list = {
        {false, false, false, {}},
        {true, false, false, {}},
        {false, true, true, {}},
        {true, false, true, {}},
        {false, true, true, flagsOf({FindSharpS, FindUmlauts, 10, 11, 12})},
        {true, false, true, flagsOf({FindFoldAccents})},
        {false, false, true, flagsOf({FindFoldHeadwordAccents})},
        {true, true, true, flagsOf({FindFoldHeadwordAccents, FindFoldAccents, FindSharpS, FindUmlauts})},
        {false, false, false, flagsOf({FindUmlauts})},
    };
    return list;
}

// Key-index files opened while it lives are read in place (or mapped); the setting before it comes back.
struct TKeysReadInPlace {
    explicit TKeysReadInPlace(bool inPlace) { TKeyIndex::SetReadInPlace(inPlace); }
    ~TKeysReadInPlace() { TKeyIndex::SetReadInPlace(m_before); }
    TKeysReadInPlace(const TKeysReadInPlace&) = delete;
    TKeysReadInPlace& operator=(const TKeysReadInPlace&) = delete;

private:
    const bool m_before = TKeyIndex::ReadInPlace();
};

struct Mismatches {
    int Count = 0;
    long Checked = 0;
    std::string First;

    void check(const std::string& what, const std::string& indexed, const std::string& plain) {
        ++Checked;
        if (indexed == plain) return;
        if (Count++ < 15) First += what + "\n  index: " + indexed + "\n  plain: " + plain + "\n";
    }
};

// Every lookup kind for one word on both stores of a twin.
void compareLookups(Twin& twin, const QString& word, Mismatches& mismatches) {
    const std::string what = std::string("\"").append(word.toStdString()).append("\"");
    int a = -1, b = -1;
    bool fa = twin.Indexed.FindKey(word, a);
    bool fb = twin.Plain.FindKey(word, b);
    mismatches.check("FindKey " + what, std::to_string(fa) + " " + std::to_string(a),
                     std::to_string(fb) + " " + std::to_string(b));
    fa = twin.OnIndexed->FindWord(word, a);
    fb = twin.OnPlain->FindWord(word, b);
    mismatches.check("FindWord " + what, std::to_string(fa) + " " + std::to_string(a),
                     std::to_string(fb) + " " + std::to_string(b));
    auto* referenceA = dynamic_cast<TTransReferenceDictionary*>(twin.OnIndexed.get());
    auto* referenceB = dynamic_cast<TTransReferenceDictionary*>(twin.OnPlain.get());
    for (const Request& r : requests()) {
        for (const bool derived : {false, true}) {
            if (derived && !referenceA) continue;
            TDictFindOptions ra, rb;
            InitFindOptionsEx(word, r.CapitalStart, r.FirstLetter, r.Case, r.Flags, derived, false, ra);
            InitFindOptionsEx(word, r.CapitalStart, r.FirstLetter, r.Case, r.Flags, derived, false, rb);
            if (referenceA) {
                fa = referenceA->Find(ra);
                fb = referenceB->Find(rb);
                QString readingsA, readingsB;
                for (int i = 0; fa && i < referenceA->References->Count(); ++i)
                    readingsA += referenceA->References->Items(i)->BaseForm + u';';
                for (int i = 0; fb && i < referenceB->References->Count(); ++i)
                    readingsB += referenceB->References->Items(i)->BaseForm + u';';
                mismatches.check("reference Find " + what, describe(fa, ra) + readingsA.toStdString(),
                                 describe(fb, rb) + readingsB.toStdString());
            } else {
                fa = twin.OnIndexed->Find(ra);
                fb = twin.OnPlain->Find(rb);
                mismatches.check("Find " + what + " flags " + r.Flags.to_string(), describe(fa, ra),
                                 describe(fb, rb));
            }
        }
    }
    TDictFindOptions ra, rb;
    InitFindOptionsEx(word, true, false, true, {}, false, false, ra);
    InitFindOptionsEx(word, true, false, true, {}, false, false, rb);
    fa = twin.OnIndexed->FindNearest(ra, a);
    fb = twin.OnPlain->FindNearest(rb, b);
    mismatches.check("FindNearest " + what, describe(fa, ra) + " at " + std::to_string(a),
                     describe(fb, rb) + " at " + std::to_string(b));
    // The phrase search's question, uncached and walking the key index, answers as FindNearest on the
    // store read as text.
    for (const QString& text : {word, word + u" a"_s}) {
        InitFindOptions(text, true, ra);
        InitFindOptions(text, true, rb);
        fa = twin.OnIndexed->FindNearestUnkept(ra, a);
        fb = twin.OnPlain->FindNearest(rb, b);
        mismatches.check("FindNearestUnkept \"" + text.toStdString() + "\"",
                         describe(fa, ra) + " at " + std::to_string(a), describe(fb, rb) + " at " + std::to_string(b));
    }
    if (word.size() == 1)
        mismatches.check("IndexOfLetter " + what, std::to_string(twin.OnIndexed->IndexOfLetter(word)),
                         std::to_string(twin.OnPlain->IndexOfLetter(word)));
}

void compareTwin(Twin& twin, int sample, unsigned seed, Mismatches& mismatches) {
    std::mt19937 random(seed);
    const int count = twin.Plain.Count();
    const int step = sample <= 0 || count <= sample ? 1 : count / sample;
    for (int i = 0; i < count; i += step) {
        // The index holds what the store reads for every key.
        const QString key = twin.Plain.GetNormalizedKey(i);
        mismatches.check("key " + std::to_string(i), twin.Indexed.GetNormalizedKey(i).toStdString(),
                         key.toStdString());
        for (const QString& word : variantsOf(key, random))
            compareLookups(twin, word, mismatches);
    }
    for (const QString& word :
         {u"a"_s, u"A"_s, u"z"_s, u"Ä"_s, u"ß"_s, u"\u00AD"_s, u"'"_s, u"zzzzzz"_s, u"ZZZZ"_s, u" "_s, u"-"_s,
          u"Äpfel"_s, u"Aepfel"_s, u"STRASSE"_s, u"Straße"_s})
        compareLookups(twin, word, mismatches);
}

TEST(IndexedLookupDifferential, GeneratedSetGivesTheSameResultsAsTheStoreRead) {
    // German and English keys with the characters the comparison rewrites or folds: capitals, umlauts,
    // ß, accents, soft hyphens, quotes and apostrophes, spaces, dashes, homograph numbers.
    std::mt19937 random(71);
    const QStringList pieces = {u"a"_s,      u"e"_s, u"ei"_s,     u"st"_s, u"ch"_s, u"ä"_s, u"ö"_s, u"ü"_s,
                                u"Ä"_s,      u"ß"_s, u"ss"_s,     u"ae"_s, u"ue"_s, u"é"_s, u"è"_s, u"É"_s,
                                u"\u00AD"_s, u"'"_s, u"\u2019"_s, u"`"_s,  u" "_s,  u"-"_s, u"B"_s, u"S"_s,
                                u"r"_s,      u"n"_s, u"œ"_s,      u"ç"_s,  u"ñ"_s,  u"Ü"_s};
    QStringList lines;
    for (int i = 0; i < 3000; ++i) {
        QString key = (random() % 3 == 0) ? u"B"_s : u"h"_s;
        const int length = 1 + static_cast<int>(random() % 5);
        for (int k = 0; k < length; ++k)
            key += pieces[static_cast<qsizetype>(random() % static_cast<unsigned>(pieces.size()))];
        if (random() % 4 == 0) key = key.toLower();
        if (random() % 7 == 0) key += u"~2"_s;
        lines.append(key + u"|value "_s + QString::number(i));
    }
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Mismatches mismatches;
    for (const int language : {LanguageGerman, LanguageEnglish, LanguageFrench}) {
        const QString path = dir.filePath(u"generated%1"_s.arg(language));
        TIndexedFileOptions options;
        options.CompareLanguage = LanguageIndexToNumber(language);
        options.SortKey = [](const QString& key) { return key.section(u'~', 0, 0).trimmed(); };
        ASSERT_TRUE(WriteIndexedEntryFile(path, EntriesFromLines(lines, u'|'), options));
        const auto make = [language] {
            auto dictionary = std::make_unique<TTransDictionary>(0, 0, language, LanguageEnglish, u'|', u';',
                                                                 u',', u'/', u'@', QString(), u"~"_s);
            dictionary->ConfigureStore();
            return dictionary;
        };
        {
            // The key index decoded at open.
            Twin twin;
            ASSERT_TRUE(twin.open(path, KindMain, language, LanguageEnglish, false, make));
            compareTwin(twin, fullRun() ? 0 : 400, 5, mismatches);
            // ... and written beside the store, with the first letters of every key as the import
            // writes it, for the next open to map.
            ASSERT_TRUE(twin.Indexed.WriteKeyIndexFile());
        }
        // The plain side reads the store through a link in a folder without the key-index file.
        QTemporaryDir links;
        ASSERT_TRUE(links.isValid());
        const QString link = links.filePath(u"generated"_s);
        ASSERT_TRUE(QFile::link(QFileInfo(path).absoluteFilePath(), link));
        // Mapped, then read in place.
        for (const bool inPlace : {false, true}) {
            const TKeysReadInPlace scope(inPlace);
            Twin twin;
            ASSERT_TRUE(twin.open(path, KindMain, language, LanguageEnglish, false, make, link));
            ASSERT_TRUE(twin.Indexed.KeyIndexMapped());
            ASSERT_EQ(twin.Indexed.KeyIndex()->IsPaged(), inPlace);
            ASSERT_TRUE(twin.Indexed.KeyIndex()->HasPrefixes());
            // German keys outside ASCII are told under the folding by their folded prefixes.
            ASSERT_EQ(twin.Indexed.KeyIndex()->HasFoldedPrefixes(), language == LanguageGerman);
            compareTwin(twin, fullRun() ? 0 : 400, 6, mismatches);
        }
    }
    EXPECT_EQ(mismatches.Count, 0) << "of " << mismatches.Checked << " results:\n" << mismatches.First;
}

TEST(IndexedLookupDifferential, RealDictionariesGiveTheSameResultsAsTheStoreRead) {
    const QDir dir(realDataFolder());
    struct File {
        const char* name;
        int kind;
        int source;
        int target;
    };
    const File files[] = {
        {"engdeu1.sg", KindMain, LanguageEnglish, LanguageGerman},
        {"deueng1.sg", KindMain, LanguageGerman, LanguageEnglish},
        {"engdeu1.szw", 2, LanguageEnglish, LanguageGerman},
        {"deueng1.szw", 2, LanguageGerman, LanguageEnglish},
        {"eng1.so", KindReference, LanguageEnglish, LanguageGerman},
        {"deu1.so", KindReference, LanguageGerman, LanguageEnglish},
    };
    for (const File& f : files)
        if (!QFileInfo::exists(dir.filePath(QString::fromLatin1(f.name))))
            GTEST_SKIP() << "the real dictionaries are not built in " << dir.path().toStdString();
    Mismatches mismatches;
    unsigned seed = 1;
    // The import writes a key index beside each store, which the indexed side maps; the plain side reads
    // the store through a link in a folder without it.
    QTemporaryDir links;
    ASSERT_TRUE(links.isValid());
    for (const File& f : files) {
        const QString path = dir.filePath(QString::fromLatin1(f.name));
        ASSERT_TRUE(
            QFile::link(QFileInfo(path).absoluteFilePath(), links.filePath(QString::fromLatin1(f.name))))
            << f.name;
    }
    // The key-index files mapped, then read in place (where the held samples of the large stores narrow
    // each search before it reads).
    for (const bool inPlace : {false, true}) {
        SCOPED_TRACE(inPlace ? "read in place" : "mapped");
        const TKeysReadInPlace scope(inPlace);
        for (const File& f : files) {
            const QString path = dir.filePath(QString::fromLatin1(f.name));
            Twin twin;
            ASSERT_TRUE(twin.open(path, f.kind, f.source, f.target, true, {},
                                  links.filePath(QString::fromLatin1(f.name))))
                << f.name;
            EXPECT_TRUE(twin.Indexed.KeyIndexMapped()) << f.name;
            EXPECT_EQ(twin.Indexed.KeyIndex()->IsPaged(), inPlace) << f.name;
            compareTwin(twin, fullRun() ? 0 : 150, seed++, mismatches);
        }
    }
    std::printf("%ld results compared\n", mismatches.Checked);
    EXPECT_EQ(mismatches.Count, 0) << "of " << mismatches.Checked << " results:\n" << mismatches.First;
}

} // namespace
} // namespace wf
