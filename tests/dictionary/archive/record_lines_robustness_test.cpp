// Random and mutated lines through the line parsers of the sentence archive, the collocations, the
// reference dictionary and the user-dictionary text lists: every call ends and its results stay within
// bounds.

#include "dictionary/archive/collocation.h"
#include "dictionary/archive/collocations_dictionary.h"
#include "dictionary/stores/dictionary_entries_local_list.h"
#include "dictionary/lookup/reference_line.h"
#include "dictionary/archive/sentence_archive_records.h"
#include "dictionary/archive/sentences_dictionary.h"
#include "dictionary/entry/user_dictionary_text.h"
#include "foundation/language/language_table.h"
#include "store_fixtures.h"
#include "tests/foundation/random_input.h"

#include <QHash>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace wf::record_lines_robustness_test {
namespace {

using namespace Qt::StringLiterals;
using testing::RandomInput;

// Key separates the source sentence from its translations and Item separates the translations from
// one another; as control characters they do not turn up in the printable text.
constexpr QChar Key(20);
constexpr QChar Item(21);

TEST(SentenceArchiveRobustness, RandomAndMutatedLines) {
    RandomInput random(0xa2c1u);
    // Holding the characters of a tag along with both separators, this alphabet lets random text
    // form broken tags, stray quotes and misplaced separators.
    const QString alphabet = u"<info tekst=\"5\" typ=\"%number%%verb%\">ab 12"_s + Key + Item;
    const QString real =
        u"<info tekst=\"Tom\" typ=\"%propname%\"> has <info tekst=\"5\" typ=\"%number%\"> dogs "_s + Key +
        u" Tom hat 5 Hunde "_s + Item + u" <INFO tekst=\"x\" typ=\"%1%\"> y"_s;
    for (int i = 0; i < 2000; ++i) {
        const QString line =
            random.chance(50) ? random.textFrom(alphabet, 80) : random.mutate(real, alphabet);
        TTransSentenceDictionarySentence sentence;
        sentence.Parse(line, Key, Item);
        ASSERT_LE(sentence.Translations.Count(), line.size());
        ASSERT_LE(sentence.PlainText.size(), line.size());
        const QString built = sentence.BuildLine(Key, Item);
        // BuildLine may lengthen a line because it puts blanks around the separators: a, Key, x,
        // Item, y is 5 characters and comes back as 9, under the limit of 2 * 5 + 8 = 18.
        ASSERT_LE(built.size(), 2 * line.size() + 8) << line.toStdString();
        ASSERT_LE(SentenceArchiveKey(line, Key).size(), line.size());
        // One level from each band of SentenceTextForLevel, so pattern C, pattern B, pattern A and
        // the plain text all get compared. The call only has to return.
        for (int level : {0, 75, 85, 100})
            SentenceMatchesAtLevel(random.textFrom(alphabet, 20), sentence, level, 2);
        sentence.AddTranslation(random.textFrom(alphabet, 20));
        sentence.ReplaceTranslation(random.textFrom(alphabet, 10), random.textFrom(alphabet, 30));
        sentence.DeleteTranslation(random.textFrom(alphabet, 10));
        TTransSentenceDictionarySentence copy;
        copy.Assign(sentence);
        copy.Parse(copy.BuildLine(Key, Item), Key, Item);
    }
}

// Normalises a line and then each split-off variant, as the collocation dictionary does after loading.
int prepareAll(const QString& line, const CollocationLinesOf& linesOf) {
    // Each round feeds back the variant split off by the round before, and an empty one ends the
    // loop, so an empty line gives 0 rounds.
    QString pending = line;
    int rounds = 0;
    while (!pending.isEmpty()) {
        // A line of 10 characters may take 12 rounds; the 13th returns -1. Without this limit a
        // variant that does not get shorter would hang the test instead of failing it.
        if (++rounds > line.size() + 2) return -1; // the variants do not shrink
        QString variant;
        const QStringList lines = PrepareCollocationLine(pending, linesOf, variant);
        if (lines.size() > CollocationAlternativesCap) return -2;
        pending = variant;
    }
    return rounds;
}

TEST(CollocationRobustness, RandomAndMutatedLines) {
    RandomInput random(0xc011u);
    constexpr QStringView alphabet = u"a_b_ ; = == {F:x} <> sb sth, $1 . etc. ,,;ab ";
    const QStringList real{u"take_ care of sb = sich kümmern {pl}"_s,
                           u"tell_sb | sth , it = x"_s,
                           u"mind_care ==take;x"_s,
                           u"a_sb,sth b = c; d = e"_s,
                           u"sagen_{dat} vt {F:pl} {x} = x"_s,
                           u"put_$1 sb + off = x"_s};
    QHash<QString, QStringList> dictionary;
    // The callback holds the hash by reference, so it sees the lines refilled below; value() gives
    // an empty list for an unknown head.
    const CollocationLinesOf linesOf = [&dictionary](const QString& head) { return dictionary.value(head); };
    for (int i = 0; i < 2000; ++i) {
        // The 2000 rounds use 40 dictionaries, 50 rounds each. The inner count runs down to 0
        // inclusive, so each of the three heads gets at least one line.
        if (i % 50 == 0) {
            dictionary.clear();
            for (const QString& head : {u"a"_s, u"b"_s, u"take"_s})
                for (int n = random.below(3); n >= 0; --n)
                    dictionary[head].append(head + u'_' + random.textFrom(alphabet, 30));
        }
        const QString line = random.chance(50)
                                 ? random.textFrom(alphabet, 60)
                                 : random.mutate(real.at(random.below(int(real.size()))), alphabet);
        TCollocation collocation;
        collocation.Parse(line, random.chance(80) ? u'_' : QChar());
        ASSERT_LE(collocation.Parts.size(), line.size());
        ASSERT_LE(ExpandCollocationAlternatives(line).size(), CollocationAlternativesCap);
        ASSERT_GT(prepareAll(line, linesOf), -1) << "variants do not end: " << line.toStdString();
        ASSERT_NE(prepareAll(line, linesOf), -2) << "too many alternatives: " << line.toStdString();
    }
}

// Whole stores of random lines: the collocation dictionary's normalisation after loading ends, and the
// sentence archive searches, adds and sorts over lines of any shape.
TEST(ArchiveDictionariesRobustness, StoresOfRandomLines) {
    RandomInput random(0xa2c2u);
    constexpr QStringView collocationAlphabet = u"ab_ ; = == sb sth, $1 {<>";
    const QString sentenceAlphabet = u"<info tekst=\"5\" typ=\"%number%\">ab 12"_s + Key + Item;
    for (int i = 0; i < 60; ++i) {
        // Declared before the dictionary that is given its address, the store is destroyed after
        // it. SetStore has to precede PrepareLines, which works on the stored lines.
        TDictionaryEntriesLocalList collocationStore;
        for (int n = random.below(12); n >= 0; --n)
            collocationStore.Add(random.textFrom(u"ab", 2) + u'_' + random.textFrom(collocationAlphabet, 30));
        TTransCollocationsDictionary collocations(10, 0, LanguageEnglish, LanguageGerman);
        collocations.SetStore(&collocationStore);
        collocations.PrepareLines();
        ASSERT_LE(collocationStore.Count(), 13 * 31 * CollocationAlternativesCap);
        int index = -1;
        collocations.FindWord(u"a"_s, index);
        // The index runs from -1 to Count(): with 3 lines that is -1 to 3, one step outside the
        // valid 0 to 2 on either side.
        collocations.GetCollocation(random.below(collocationStore.Count() + 2) - 1);

        TDictionaryEntriesLocalList sentenceStore;
        for (int n = random.below(12); n >= 0; --n)
            sentenceStore.Add(random.textFrom(sentenceAlphabet, 40));
        TTransSentencesDictionary archive(12, 0, LanguageEnglish, LanguageGerman);
        archive.SetStore(&sentenceStore);
        for (int level : {50, 75, 85, 100})
            archive.FindSentence(random.textFrom(sentenceAlphabet, 20), level, index);
        archive.AddSentence(random.textFrom(sentenceAlphabet, 20), random.textFrom(sentenceAlphabet, 20));
        archive.GetSentence(random.below(sentenceStore.Count() + 2) - 1);
        archive.ReplaceTranslation(random.textFrom(sentenceAlphabet, 10), u"a"_s, u"b"_s);
        archive.DeleteSentence(random.textFrom(sentenceAlphabet, 10));
        archive.SortSentences();
    }
}

TEST(ReferenceLineRobustness, RandomLinesAndBuiltLines) {
    RandomInput random(0x4ef1u);
    // 0x33FF is the character just below 0x3400, and 0xFFFF - 0x3400 = 0xCBFF is the largest class
    // code drawn further down, so the alphabet includes the edge values of this test.
    const QString alphabet =
        u"ab \\+±*¤†@‡#÷"_s + ClassToChar(DictionaryClassFromCode(9)) + ClassToChar(DictionaryClassFromCode(0xFFFF - 0x3400)) + QChar(0x33FF);
    for (int i = 0; i < 3000; ++i) {
        const QString line = random.chance(70) ? random.textFrom(alphabet, 12) : random.anyText(8);
        for (int language : {LanguageEnglish, LanguageGerman, LanguageHungarian}) {
            ReferenceClassForLanguage(line, language);
            ReferenceSecondClassForLanguage(line, language);
        }
        const int priority = ReferencePriority(line);
        ASSERT_GE(priority, 0);
        ASSERT_LE(priority, 100);
        // The three low bits of flags are the three switches, so 0 to 7 covers their combinations;
        // 5, for example, is true, false, true.
        for (int flags = 0; flags < 8; ++flags)
            ASSERT_LE(ReferenceBaseForm(line, flags & 1, flags & 2, flags & 4).size(), line.size());

        const QString key = random.textFrom(alphabet, 6);
        const QString base = random.textFrom(alphabet, 6);
        // One branch draws from 0 to 299, the other from -0x3400 to 0xCBFF, so negative classes
        // and classes beyond 255 occur as well.
        const int cls = random.chance(50) ? random.below(300) : random.below(0x10000) - 0x3400;
        const int second = random.below(20);
        // Either a multiple of 10 from 0 to 100 or a number from -100 to 199, so values outside
        // the 0 to 100 scale also reach BuildReferenceLine and PriorityToMark.
        const int wanted = random.chance(50) ? random.below(11) * 10 : random.below(300) - 100;
        const QString built = BuildReferenceLine(key, cls, second, base, true, wanted);
        ASSERT_LE(built.size(), key.size() + base.size() + 4);
        ASSERT_GE(ReferencePriority(built), 0);
        PriorityToMark(wanted);
    }
}

TEST(UserDictionaryTextRobustness, QuickAddAndImportLines) {
    RandomInput random(0x0dd1u);
    constexpr QStringView alphabet = u"ab+;\r\n rcpezmswn=,|\t";
    for (int i = 0; i < 2000; ++i) {
        QString text = random.textFrom(alphabet, 40);
        // The length is taken first because ParseQuickAddText may rewrite text in place; the
        // second check below limits its growth, to 21 characters for an input of 10.
        const qsizetype length = text.size();
        const QList<TQuickAddItem> items =
            ParseQuickAddText(text, random.below(LanguageCount + 2) - 1, LanguageEnglish, LanguageGerman);
        ASSERT_LE(items.size(), length);
        ASSERT_LE(text.size(), 2 * length + 1);

        TDictionaryExportSettings settings{random.textFrom(u"=|\t ", 2), random.textFrom(u",;| ", 2)};
        const QString line = random.textFrom(alphabet, 40);
        QString headword;
        QStringList translations;
        SplitImportLine(line, settings, headword, translations);
        ASSERT_LE(headword.size(), line.size());
        // Cutting at n separators gives n + 1 pieces, so a line of two separators may give three
        // translations.
        ASSERT_LE(translations.size(), line.size() + 1);
    }
}

TEST(UserDictionaryTextRobustness, ListFilesOfRandomBytes) {
    RandomInput random(0x0dd2u);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"list.txt"_s);
    // No mark, then the byte-order marks of UTF-8, UTF-16 little-endian and UTF-16 big-endian; the
    // random bytes after them can be malformed text in the encoding announced.
    const QByteArray marks[] = {QByteArray(), QByteArray("\xEF\xBB\xBF"), QByteArray("\xFF\xFE"),
                                QByteArray("\xFE\xFF")};
    for (int i = 0; i < 500; ++i) {
        const QByteArray bytes = marks[random.below(4)] + random.bytes(64);
        testing::writeBytes(path, bytes);
        QStringList lines;
        // An unknown code page name must not make the read fail, whatever the bytes are.
        ASSERT_TRUE(ReadDictionaryTextFile(path, random.chance(50) ? "windows-1250" : "no-such-page", lines));
        ASSERT_LE(lines.size(), bytes.size() + 1);
    }
}

} // namespace
} // namespace wf::record_lines_robustness_test
