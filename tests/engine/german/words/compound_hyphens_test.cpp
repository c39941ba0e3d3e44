#include "engine/german/words/compound_hyphens.h"

#include "dictionary/lookup/reference_line.h"
#include "dictionary/lookup/trans_dictionary.h"
#include "dictionary/sets/dictionaries_subset.h"
#include "dictionary/stores/dictionary_entries.h"
#include "dictionary/stores/dictionary_entries_local_file.h"
#include "engine/german/expression.h"
#include "engine/german/words/compounds.h"
#include "engine/sentences/expressions.h"
#include "foundation/language/language_table.h"
#include "foundation/settings/trans_settings.h"
#include "tests/dictionary/store_fixtures.h"
#include "tests/engine/support/german_sentence.h"
#include "tests/engine/support/in_memory_pair.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace wf::compound_hyphens_test {
namespace {

using namespace Qt::StringLiterals;
using testing::GermanSentences;
using testing::SentenceBuilder;

TEST(GermanCompoundHyphens, SignatureIgnoresWhatALookupIgnores) {
    const struct {
        QString a, b;
        bool same;
    } cases[] = {
        {u"Haupt-"_s, u"haupt-"_s, true},      {u"Haupt-"_s, u"HAUPT-"_s, true},
        {u"Bären-"_s, u"Baeren-"_s, true},     {u"Bären-"_s, u"BAEREN-"_s, true},
        {u"Bären-"_s, u"Baren-"_s, true},      {u"Fußball-"_s, u"FUSSBALL-"_s, true},
        {u"Fußball-"_s, u"Fussball-"_s, true}, {u"Änderungs-"_s, u"aenderungs-"_s, true},
        {u"Hügel-"_s, u"Huegel-"_s, true},     {u"Haupt-"_s, u"Haus-"_s, false},
        {u"Riesen-"_s, u"Riese-"_s, false},    {u"Salz-"_s, u"Salz"_s, false},
        {u"Doppel-"_s, u"Doppler-"_s, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(qPrintable(c.a + u" / "_s + c.b));
        EXPECT_EQ(HyphenKeySignature(c.a) == HyphenKeySignature(c.b), c.same);
    }
    // Other letters outside ASCII may become anything.
    EXPECT_TRUE(HyphenKeySignature(u"Café-"_s).contains(HyphenKeyWildcard));
    EXPECT_FALSE(HyphenKeySignature(u"Gänse-"_s).contains(HyphenKeyWildcard));
}

TEST(GermanCompoundHyphens, RefusesOnlyWhatNoKeyCanBe) {
    const TCompoundHyphenKeys keys({u"Haupt-"_s, u"Riesen-"_s, u"Bären-"_s, u"Ñandu-"_s, u"pro-"_s},
                                   {u"un"_s, u"ur"_s, u"zwischen"_s, u"pro-"_s}, {u"en"_s, u"er"_s});
    const struct {
        QString text;
        bool refused;
    } cases[] = {
        {u"Haupt-"_s, false},    // the key itself
        {u"HAUPT-"_s, false},    // in capitals
        {u"Baeren-"_s, false},   // the umlaut as its digraph
        {u"Unhaupt-"_s, false},  // after a prefix a rule cuts
        {u"UNRIESEN-"_s, false}, // the prefix in capitals
        {u"Zandu-"_s, false},    // the key's other letter may be any letter
        {u"Pro-"_s, false},      // a prefix that takes the hyphen leaves only what the rule puts first
        {u"Haus-"_s, true},      {u"Riese-"_s, true}, {u"Unhaus-"_s, true}, {u"Zwischenhaus-"_s, true},
        {u"Haupt"_s, false}, // no hyphen: not for this table
        {u"-"_s, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(qPrintable(c.text));
        EXPECT_EQ(keys.CannotBeFound(c.text), c.refused);
    }
    // The longest beginning a prefix rule cuts decides, whatever case it and the text are written in.
    const TCompoundHyphenKeys prefixed({u"Haupt-"_s}, {u"Un"_s, u"unter"_s, u"UR"_s, u"ü"_s, u"über"_s},
                                       {u"en"_s});
    const struct {
        QString text;
        bool refused;
    } prefixCases[] = {
        {u"Unterhaupt-"_s, false}, {u"UNTERHAUPT-"_s, false}, {u"Unhaupt-"_s, false},
        {u"Überhaupt-"_s, false},  {u"Urhaupt-"_s, false},    {u"Unterhaus-"_s, true},
        {u"Unhaus-"_s, true},      {u"Überhaus-"_s, true},
    };
    for (const auto& c : prefixCases) {
        SCOPED_TRACE(qPrintable(c.text));
        EXPECT_EQ(prefixed.CannotBeFound(c.text), c.refused);
    }
    // Suffix rules that could cut the hyphen, or an ending rule that cuts nothing and adds a text,
    // leave nothing sure.
    for (const QString& suffix : {u"n-"_s, u""_s}) {
        const TCompoundHyphenKeys cutting({u"Haupt-"_s}, {}, {u"en"_s, suffix});
        EXPECT_FALSE(cutting.CannotBeFound(u"Haus-"_s));
    }
}

// The keys of a store with a key index are read once and kept while the store keeps them; a store that
// loads another file reads that file's keys.
TEST(GermanCompoundHyphens, KeysOfIndexedStores) {
    QTemporaryDir dir;
    struct Opened {
        std::unique_ptr<TDictionaryEntriesLocalFile> Store;
        std::unique_ptr<TTransDictionary> Dictionary;
    };
    const auto write = [&](const QString& name, const QStringList& lines) {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(testing::writeIndexedLines(path, lines, LanguageIndexToNumber(LanguageGerman)));
        return path;
    };
    const auto open = [&](const QString& path) {
        Opened opened;
        opened.Store = std::make_unique<TDictionaryEntriesLocalFile>();
        opened.Store->SetIdentity(19, 0, LanguageGerman, LanguageEnglish);
        opened.Dictionary = std::make_unique<TTransDictionary>(0, 1, LanguageGerman, LanguageEnglish, u'|',
                                                               u';', u',', u'/', u'@');
        opened.Dictionary->SetStore(opened.Store.get());
        EXPECT_TRUE(opened.Store->Open(path, false, true));
        return opened;
    };
    const auto refused = [](TTransDictionary* dictionary, const QString& text) {
        const auto keys = TCompoundHyphenKeys::ForDictionaries(dictionary, nullptr);
        EXPECT_NE(keys, nullptr);
        return keys && keys->CannotBeFound(text);
    };
    const QString firstPath = write(u"first.sg"_s, {u"Haupt-|head"_s, u"Haus|house"_s});
    const Opened first = open(firstPath);
    ASSERT_NE(first.Store->KeyIndex(), nullptr);
    EXPECT_GT(TCompoundHyphenKeys::KeysToRead(first.Dictionary.get(), nullptr), 0);
    EXPECT_FALSE(refused(first.Dictionary.get(), u"Haupt-"_s));
    EXPECT_TRUE(refused(first.Dictionary.get(), u"Riesen-"_s));
    EXPECT_EQ(TCompoundHyphenKeys::KeysToRead(first.Dictionary.get(), nullptr), 0);
    EXPECT_FALSE(refused(first.Dictionary.get(), u"Haupt-"_s));

    const Opened second = open(write(u"second.sg"_s, {u"Haus|house"_s, u"Riesen-|giant"_s}));
    EXPECT_GT(TCompoundHyphenKeys::KeysToRead(second.Dictionary.get(), nullptr), 0);
    EXPECT_TRUE(refused(second.Dictionary.get(), u"Haupt-"_s));
    EXPECT_FALSE(refused(second.Dictionary.get(), u"Riesen-"_s));

    // The first store loads a newer file of the same name.
    write(u"first.sg"_s, {u"Haus|house"_s, u"Riesen-|giant"_s});
    QFile file(firstPath);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(first.Store->FileAge.addSecs(60), QFileDevice::FileModificationTime));
    file.close();
    ASSERT_TRUE(first.Store->Open(firstPath, false, true));
    EXPECT_TRUE(refused(first.Dictionary.get(), u"Haupt-"_s));
    EXPECT_FALSE(refused(first.Dictionary.get(), u"Riesen-"_s));
}

// The hyphen keys found from the hyphens of the key text are the ones a walk over every key finds: keys
// with hyphens inside, doubled and alone, empty keys, UTF-16 keys (one whose last unit has the hyphen's
// byte as its low or high byte), and an index whose starts do not rise (read key by key).
TEST(GermanCompoundHyphens, KeysEndingInHyphenAsEveryKeyIsRead) {
    const QStringList keys = {u"-"_s,          u""_s,         u"Ab-"_s,        u"ab-bau"_s,  u"Bären-"_s,
                              u""_s,           u"E-Mail"_s,   u"Groß--"_s,     u"Ĳssel-"_s,  u"Ĳsselĭ"_s,
                              u"Ĳssel\u2D2D"_s, u"ĭ-ĭ"_s,    u"Haupt-"_s,     u"x-"_s,      u"-y"_s,
                              u"Zoo-"_s};
    const auto walk = [](const TKeyIndex& index) {
        QStringList found;
        for (int i = 0; i < index.Count(); ++i)
            if (index.LastUnit(i) == u'-') found << index.KeyString(i);
        return found;
    };
    const auto build = [&](TKeyIndex& index, const QStringList& texts, int lead) {
        index.OwnText.assign(std::size_t(lead), '-'); // bytes before the first key belong to none
        index.OwnEntries.clear();
        for (const QString& text : texts) {
            const auto at = quint32(index.OwnText.size());
            index.OwnEntries.push_back(at | TKeyIndex::AppendKey(text, index.OwnText));
        }
        index.OwnEntries.push_back(quint32(index.OwnText.size()));
        index.Text = index.OwnText;
        index.Entries = index.OwnEntries;
    };
    for (int lead : {0, 3}) {
        for (qsizetype first = 0; first < keys.size(); ++first) {
            // Every rotation, so that each kind of key comes first and last.
            const QStringList texts = keys.mid(first) + keys.first(first);
            TKeyIndex index;
            build(index, texts, lead);
            SCOPED_TRACE(qPrintable(texts.join(u'|')));
            EXPECT_EQ(KeysEndingInHyphen(index), walk(index));
        }
    }
    TKeyIndex index;
    build(index, keys, 0);
    const QStringList expected = {u"-"_s, u"Ab-"_s, u"Bären-"_s, u"Groß--"_s, u"Ĳssel-"_s, u"Haupt-"_s,
                                  u"x-"_s, u"Zoo-"_s};
    EXPECT_EQ(KeysEndingInHyphen(index), expected);
    // Starts that fall back (a damaged file): the keys as each one's bounds give them.
    std::swap(index.OwnEntries[3], index.OwnEntries[5]);
    EXPECT_EQ(KeysEndingInHyphen(index), walk(index));
    TKeyIndex empty;
    EXPECT_TRUE(KeysEndingInHyphen(empty).isEmpty());
}

QString ref(const QString& form, TWordClass wordClass, const QString& base) {
    return form + u'\\' + ClassToChar(wordClass) + base;
}

// The part tests of hyphen tries in a run: the small stores are read at the first try, so every try
// below is answered by the table or, when it cannot refuse, by the search.
TEST(GermanCompoundHyphens, PartTestsOfHyphenTries) {
    testing::InMemoryPair pair(LanguageGerman, LanguageEnglish);
    pair.main({u"Riesen-_70 giant"_s, u"Haus_13 house"_s, u"Tür_12 door"_s, u"Haupt_13 head"_s})
        .reference({ref(u"Haupt-"_s, ClassDeSuperlative, u"Haupt"_s),
                    ref(u"Haus"_s, ClassDeNounLikeMann, u"Haus"_s)});
    GermanSentences g(pair.subset());
    TExpressionDe& s = g.build([](SentenceBuilder& b) { b.word(u"x"_s); });
    const struct {
        QString text;
        bool accepted;
        QString found;
    } cases[] = {
        {u"Riesen-"_s, true, u"Riesen-"_s},   // a main headword
        {u"Haupt-"_s, true, u"Haupt-"_s},     // a reference form whose base the main dictionary holds
        {u"Unhaupt-"_s, true, u"Unhaupt-"_s}, // found by the prefix rule "un"
        {u"Riese-"_s, false, u""_s},          {u"Haus-"_s, false, u""_s},
        {u"Unhaus-"_s, false, u""_s},         {u"Xyz-"_s, false, u""_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(qPrintable(c.text));
        TDictFindOptions record;
        InitFindOptionsFromSettings(LanguageGerman, c.text, false, s.Settings(), false, record);
        EXPECT_EQ(s.IsCompoundPartWord(record, false, true), c.accepted);
        if (c.accepted) {
            EXPECT_EQ(record.Word, c.found);
        }
    }
    ASSERT_TRUE(g.list().CompoundParts->Cache);
    const TCompoundHyphenKeys* keys = g.list().CompoundParts->Cache->HyphenKeys(
        pair.subset()->MainDictionary.get(), pair.subset()->ReferenceDictionary.get());
    ASSERT_NE(keys, nullptr);
    EXPECT_TRUE(keys->CannotBeFound(u"Haus-"_s));
    EXPECT_FALSE(keys->CannotBeFound(u"Riesen-"_s));
}

} // namespace
} // namespace wf::compound_hyphens_test
