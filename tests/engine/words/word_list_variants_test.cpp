// Alternative sentences and segments of the interactive working modes.
#include "engine/sentences/expressions.h"
#include "foundation/language/language_table.h"
#include "tests/engine/support/sentence_builder.h"

#include <gtest/gtest.h>

#include <limits>

namespace wf::word_list_variants_test {
namespace {

using namespace Qt::StringLiterals;
using testing::SentenceBuilder;

// n candidates "<text>1" ... "<text>n".
QStringList candidates(const QString& text, int n) {
    // Numbering starts at 1 while choices count from 0, so choice 1 of word "a" reads "a2". With n
    // = 0 the list stays empty.
    QStringList list;
    for (int k = 1; k <= n; ++k)
        list << text + QString::number(k) + u" *0"_s;
    return list;
}

// Holds one sentence for a test. Counts of {2, 3, 0} give "a" with a1 and a2, "b" with b1 to b3,
// and "c" with no candidates. Tests may add groups, words or nested sentences through b before
// they count.
struct Fixture {
    // One word per entry of counts, word k with counts[k] candidates.
    explicit Fixture(std::initializer_list<int> counts)
        : list(LanguageEnglish, LanguageGerman, nullptr, nullptr), b(list) {
        int k = 0;
        for (int n : counts) {
            const QString text = QString(QChar(u'a' + k++));
            b.word(text).translations(candidates(text, n));
        }
        // The last word gets an empty text after it, so a sentence text ends without a space, as
        // in "a2 b2 c". With no counts there is no last word to change.
        b.last() ? (void)b.after(QString()) : void();
    }
    TBaseExprWords& words() { return *b.words(); }
    // Looks at the top-level words only, so a segment inside a nested sentence does not show here.
    QString segmentStarts() {
        QStringList items;
        for (int i = 0; i < words().GetCount(); ++i)
            if (words().GetWord(i)->HasFeature(FeatSegmentStart)) items << QString::number(i);
        return items.join(u' ');
    }

    // Must stay declared before b, whose constructor takes a reference to it.
    TExpressions list;
    SentenceBuilder b;
};

TEST(WordListVariants, CountVariantsEnumeratesFirstWordFastest) {
    // Two times three alternatives make 6, and "c" without candidates counts as one. Sentence n
    // has choice n % 2 for "a" and n / 2 for "b": n = 3 gives a2 b2, and n = 5 gives choices 1 and
    // 2.
    Fixture f({2, 3, 0});
    EXPECT_EQ(f.words().CountVariants(0, 2, false), 6);
    TPossibleSentences& sentences = f.words().PossibleSentences;
    ASSERT_EQ(sentences.GetCount(), 6);
    QStringList choices;
    for (int n = 0; n < 6; ++n)
        choices << QStringLiteral("%1%2")
                       .arg(sentences.GetItem(n).GetWord(0).Choice)
                       .arg(sentences.GetItem(n).GetWord(1).Choice);
    EXPECT_EQ(choices.join(u' '), u"00 10 01 11 02 12"_s);
    QString text;
    f.words().GetPossibleSentenceText(3, 0, 2, false, text);
    EXPECT_EQ(text, u"a2 b2 c"_s);
    f.words().ApplyPossibleSentence(5, 0, 2, false);
    EXPECT_EQ(f.words().GetWord(0)->CurrentTranslation, 1);
    EXPECT_EQ(f.words().GetWord(1)->CurrentTranslation, 2);
    // A range that runs past the last word counts nothing.
    EXPECT_EQ(f.words().CountVariants(2, 5, false), 0);
    EXPECT_EQ(f.words().CountVariants(1, 1, false), 3);
    // The reference sees the list's own member, which the count just above filled again for word 1
    // alone.
    EXPECT_EQ(sentences.FirstWord, 1);
}

TEST(WordListVariants, NestedSentencesTakePart) {
    // The word's 2 candidates times the 3 of the nested word make 6. In sentence 5 the word has
    // choice 5 % 2 = 1 and the nested word 5 / 2 = 2. With the last argument true the nested
    // factor drops out and 2 remain.
    Fixture f({2});
    f.b.nested([](SentenceBuilder& inner) { inner.word(u"x"_s).translations(candidates(u"x"_s, 3)); });
    EXPECT_EQ(f.words().CountVariants(0, 0, false), 6);
    EXPECT_EQ(f.words().PossibleSentences.GetCount(), 6);
    TPossibleSentenceWord& word = f.words().PossibleSentences.GetItem(5).GetWord(0);
    EXPECT_EQ(word.Choice, 1);
    EXPECT_EQ(word.GetChoice(0), 2);
    EXPECT_EQ(f.words().CountVariants(0, 0, true), 2);
}

TEST(WordListVariants, AtMostAThousandAlternativesAndTheCap) {
    // The product 2^10 is reported in full, though only 1000 sentences are kept.
    Fixture f({2, 2, 2, 2, 2, 2, 2, 2, 2, 2});
    EXPECT_EQ(f.words().CountVariants(0, 9, false), 1024);
    EXPECT_EQ(f.words().PossibleSentences.GetCount(), 1000);

    // 1000^4 is 10^12, more than a qint32 holds, so the count stops at its maximum.
    Fixture big({1000, 1000, 1000, 1000});
    EXPECT_EQ(big.words().CountVariants(0, 3, false), std::numeric_limits<qint32>::max());
    EXPECT_EQ(big.words().PossibleSentences.GetCount(), 1000);
}

TEST(WordListVariants, SegmentProductCapAt64Bits) {
    // Seven words of a thousand candidates: 10^21 candidates, beyond 64 bits, capped.
    Fixture at({1000, 1000, 1000, 1000, 1000, 1000, 1000});
    // Six words make 10^18, which still fits, and the seventh takes the product to the cap. A cap
    // equal to the limit does not exceed it, so there is no cut; with the limit one lower it does,
    // and the cut falls before word 6.
    at.words().BuildPossibleSentences(std::numeric_limits<qint64>::max());
    EXPECT_EQ(at.segmentStarts(), u"0"_s);
    Fixture below({1000, 1000, 1000, 1000, 1000, 1000, 1000});
    below.words().BuildPossibleSentences(std::numeric_limits<qint64>::max() - 1);
    EXPECT_EQ(below.segmentStarts(), u"0 6"_s);
}

TEST(WordListVariants, SegmentCuts) {
    struct Case {
        const char* what;
        int groupFirst;
        int groupLast;
        QString starts;
        int segmentCount;
    };
    // Two words make 9 alternatives and a third makes 27, above the limit of 20, so without groups
    // a cut falls before words 2 and 4. With a group over words 1 and 2 the cut due at 2 goes back
    // to 1, and word 3 then starts the next segment.
    const Case cases[] = {
        {"no group", -1, -1, u"0 2 4"_s, 3},
        {"a cut inside a group holding the first word moves to its end", 0, 2, u"0 3"_s, 2},
        {"a cut inside another group moves before it", 1, 2, u"0 1 3"_s, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f({3, 3, 3, 3, 3});
        if (c.groupFirst >= 0) f.b.group(c.groupFirst, c.groupLast);
        f.words().PreparePossibleSentences();
        EXPECT_EQ(f.segmentStarts(), c.starts);
        EXPECT_EQ(f.words().GetSegmentCount(), c.segmentCount);
        EXPECT_EQ(f.words().CheckInvariants(), QString());
    }
    // Eight alternatives stay under the limit; an uncut sentence reports 0 segments, not 1.
    Fixture one({2, 2, 2});
    one.words().PreparePossibleSentences();
    EXPECT_EQ(one.words().GetSegmentCount(), 0);
}

TEST(WordListVariants, SegmentsAndNestedLists) {
    Fixture f({3, 3, 3});
    f.b.nested([](SentenceBuilder& inner) { inner.word(u"x"_s).translations(candidates(u"x"_s, 2)); });
    f.b.word(u"d"_s).translations(candidates(u"d"_s, 2));
    f.words().PreparePossibleSentences();
    // Segments: a b (9), c (27 > 20 cut), the nested x, then d after the word with the nested sentence.
    EXPECT_EQ(f.segmentStarts(), u"0 2 3"_s);
    // There are four segments but three marks, as the nested one lies in a list of its own.
    // FindNumberedWord therefore returns the list that holds the segment along with its bounds
    // there.
    EXPECT_EQ(f.words().GetSegmentCount(), 4);
    int first = -1;
    int last = -1;
    EXPECT_EQ(f.words().FindNumberedWord(1, first, last), &f.words());
    EXPECT_EQ(first, 2);
    EXPECT_EQ(last, 2);
    TBaseExprWords* nested = NestedSentences(f.words().GetWord(2))->GetItem(0)->GetWords();
    EXPECT_EQ(f.words().FindNumberedWord(2, first, last), nested);
    EXPECT_EQ(f.words().FindNumberedWord(3, first, last), &f.words());
    EXPECT_EQ(first, 3);
    EXPECT_EQ(f.words().FindNumberedWord(9, first, last), nullptr);
    EXPECT_EQ(first, -1);
    EXPECT_EQ(f.words().CountSegmentVariants(0), 9);
    EXPECT_EQ(f.words().CountSegmentVariants(2), 2);
    // The first word varies fastest here too: 4 % 3 = 1 and 4 / 3 = 1 choose a2 and b2.
    EXPECT_EQ(f.words().GetSegmentVariantText(0, 4), u"a2 b2 "_s);
    f.words().ApplySegmentVariant(2, 1);
    EXPECT_EQ(nested->GetWord(0)->CurrentTranslation, 1);
    // The argument is a word index, not a segment number: word 1 lies in the segment of words 0 to
    // 1, while segment 1 is word 2.
    f.words().GetSegmentBounds(1, first, last);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 1);
    f.words().GetSegmentBounds(7, first, last);
    EXPECT_EQ(first, -1);
}

} // namespace
} // namespace wf::word_list_variants_test
