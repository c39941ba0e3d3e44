#include "foundation/tracking/track_window.h"

#include "foundation/io/stream_routines.h"

#include <gtest/gtest.h>

#include <QBuffer>

namespace wf::track_window_test {

namespace {

struct W {
    qint32 start, end;
};
struct Seg {
    qint32 start, end;
    QList<W> words;
};

QList<TTrackWord> words(const QList<W>& list) {
    QList<TTrackWord> result;
    for (const W& w : list) {
        TTrackWord word;
        word.start = w.start;
        word.end = w.end;
        word.number = qint32(result.size());
        word.baseText = QStringLiteral("base%1").arg(result.size());
        word.sourceText = QStringLiteral("src%1").arg(result.size());
        word.formData[0] = quint8(result.size() + 1);
        word.formData[55] = 0xAB;
        result.append(word);
    }
    return result;
}

void fill(TTrackWindow& window, qint32 textLength, const QList<Seg>& segments) {
    window.Clear();
    for (const Seg& s : segments)
        window.AddSegment(s.start, s.end, words(s.words));
    window.SetTextLength(textLength);
}

QList<Seg> state(const TTrackWindow& window) {
    QList<Seg> result;
    for (int i = 0; i < window.Count(); ++i) {
        const TTrackSegment s = window.SegmentOfList(i);
        Seg seg{s.start, s.end, {}};
        for (int n = 0; n < s.wordCount; ++n) {
            const TTrackWord w = window.WordOfSegment(s.index, n);
            seg.words.append({w.start, w.end});
        }
        result.append(seg);
    }
    return result;
}

std::string show(const QList<Seg>& segments) {
    std::string out;
    for (const Seg& s : segments) {
        // Appended one part at a time: the same text as a chain of "+", without the temporaries.
        out.append("[").append(std::to_string(s.start)).append(",").append(std::to_string(s.end)).append(":");
        for (const W& w : s.words)
            out.append(" ").append(std::to_string(w.start)).append("-").append(std::to_string(w.end));
        out += "] ";
    }
    return out;
}

// Three sentences: "0123456789 " "abcdefghi " "ABCDEFGHI" in a 30-character text.
const QList<Seg> ThreeSegments = {
    {0, 10, {{0, 4}, {5, 10}}},
    {11, 20, {{0, 3}, {4, 9}}},
    {21, 30, {{0, 9}}},
};

} // namespace

TEST(TrackWindow, EditsShiftSegmentsAndWords) {
    struct Case {
        const char* name;
        qint32 caret, newLength;
        QList<Seg> expected;
    };
    const Case cases[] = {
        {"no change of length", 5, 30, ThreeSegments},
        {"typing inside the second word of the first segment",
         7,
         31,
         {{0, 11, {{0, 4}, {5, 11}}}, {12, 21, {{0, 3}, {4, 9}}}, {22, 31, {{0, 9}}}}},
        {"typing before the first word",
         1,
         31,
         {{0, 11, {{1, 5}, {6, 11}}}, {12, 21, {{0, 3}, {4, 9}}}, {22, 31, {{0, 9}}}}},
        {"typing three characters at the end of the last segment",
         33,
         33,
         {{0, 10, {{0, 4}, {5, 10}}}, {11, 20, {{0, 3}, {4, 9}}}, {21, 33, {{0, 12}}}}},
        {"deleting a stretch that covers the whole second segment",
         10,
         19,
         {{0, 10, {{0, 4}, {5, 10}}}, {-1, -1, {}}, {10, 19, {{0, 9}}}}},
        {"deleting into a word shrinks it",
         3,
         28,
         {{0, 8, {{0, 3}, {3, 8}}}, {9, 18, {{0, 3}, {4, 9}}}, {19, 28, {{0, 9}}}}},
        {"deleting a whole word leaves it empty in its place",
         15,
         25,
         {{0, 10, {{0, 4}, {5, 10}}}, {11, 15, {{0, 3}, {4, 4}}}, {16, 25, {{0, 9}}}}},
        {"deleting everything", 0, 0, {{-1, -1, {}}, {-1, -1, {}}, {-1, -1, {}}}},
    };
    for (const Case& c : cases) {
        TTrackWindow window;
        fill(window, 30, ThreeSegments);
        window.ShiftAfterEdit(c.caret, c.newLength);
        EXPECT_EQ(show(state(window)), show(c.expected)) << c.name;
        EXPECT_EQ(window.TextLength(), c.newLength) << c.name;
    }
}

TEST(TrackWindow, AWordShrunkToNothingLosesItsTexts) {
    TTrackWindow window;
    fill(window, 30, ThreeSegments);
    window.ShiftAfterEdit(15, 25); // deletes "efghi" of the second segment: its second word
    const TTrackWord gone = window.WordOfSegment(1, 1);
    EXPECT_EQ(gone.start, gone.end);
    EXPECT_TRUE(gone.baseText.isEmpty());
    EXPECT_TRUE(gone.sourceText.isEmpty());
    EXPECT_EQ(gone.number, 1) << "it keeps its place";
    EXPECT_EQ(window.WordOfSegment(1, 0).baseText, QStringLiteral("base0"));
}

TEST(TrackWindow, LookupsAndTheirEmptyResults) {
    TTrackWindow window;
    fill(window, 30, ThreeSegments);
    EXPECT_EQ(window.SegmentByIndex(1).start, 11);
    EXPECT_TRUE(window.SegmentByIndex(7).isEmpty());
    EXPECT_EQ(window.SegmentByIndex(7).index, -1);
    EXPECT_EQ(window.SegmentAt(15).index, 1);
    EXPECT_EQ(window.SegmentAt(10).index, 0);
    EXPECT_EQ(window.WordAt(10).number, 1);
    EXPECT_EQ(window.WordAt(13).sourceText, QStringLiteral("src0"));
    // Between two segments: no word.
    TTrackWindow gap;
    fill(gap, 40, {{0, 5, {{0, 5}}}, {10, 15, {{0, 5}}}});
    EXPECT_EQ(gap.WordAt(7).number, -1);
    EXPECT_TRUE(gap.WordAt(7).isEmpty());
    EXPECT_TRUE(gap.SegmentAt(7).isEmpty());

    // Two segments of two words each: word 2 is the first word of the second segment.
    TTrackWindow two;
    fill(two, 20, {{0, 9, {{0, 4}, {5, 9}}}, {10, 19, {{0, 4}, {5, 9}}}});
    const TTrackWord second = two.WordByNumber(2);
    EXPECT_EQ(second.segmentPosition, 1);
    EXPECT_EQ(second.wordPosition, 0);
    EXPECT_EQ(two.WordChainLength(second), 0);
    EXPECT_EQ(two.WordChainLength(two.WordByNumber(3)), 1);
    EXPECT_TRUE(two.WordByNumber(4).isEmpty());
    EXPECT_TRUE(two.WordByNumber(-1).isEmpty());
    EXPECT_EQ(two.WordChainLength(TTrackWindow::EmptyWord), 0);
    EXPECT_TRUE(two.WordOfSegment(0, 2).isEmpty());

    // Lookups are copies: changing one changes nothing in the window.
    TTrackWord copy = two.WordByNumber(0);
    copy.start = 99;
    EXPECT_EQ(two.WordByNumber(0).start, 0);
    EXPECT_EQ(two.AddSegment(20, 25, {}).index, 2);
}

TEST(TrackWindow, ReplacingWordsShiftsLaterSegmentsButNotEmptiedOnes) {
    TTrackWindow window;
    fill(window, 30, ThreeSegments);
    window.ShiftAfterEdit(11, 30 - 9); // deletes the second sentence's text: it becomes -1/-1
    ASSERT_EQ(window.SegmentOfList(1).start, -1);
    // The first sentence is translated again and grows by 5 characters.
    window.ReplaceSegmentWords(0, window.TextLength() + 5, words({{0, 6}, {7, 15}}));
    EXPECT_EQ(show(state(window)), show({{0, 15, {{0, 6}, {7, 15}}}, {-1, -1, {}}, {17, 26, {{0, 9}}}}));
    EXPECT_EQ(window.TextLength(), 26);
    // Same length: only the words change. An unknown index changes nothing.
    window.ReplaceSegmentWords(2, 26, words({{0, 2}}));
    window.ReplaceSegmentWords(5, 40, words({{0, 1}}));
    EXPECT_EQ(show(state(window)), show({{0, 15, {{0, 6}, {7, 15}}}, {-1, -1, {}}, {17, 26, {{0, 2}}}}));
    // Shrinking a segment to nothing gives -1 bounds but keeps the new words.
    window.ReplaceSegmentWords(2, 17, words({{0, 1}}));
    EXPECT_EQ(window.SegmentOfList(2).start, -1);
    EXPECT_EQ(window.SegmentOfList(2).wordCount, 1);
}

TEST(TrackWindow, StreamRoundTripAndRefusedData) {
    TTrackWindow window;
    fill(window, 30, ThreeSegments);
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        window.SaveToStream(buffer);
    }
    TTrackWindow back;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        back.LoadFromStream(buffer);
        EXPECT_TRUE(buffer.atEnd());
    }
    EXPECT_EQ(show(state(back)), show(ThreeSegments));
    EXPECT_EQ(back.TextLength(), 30);
    const TTrackWord w = back.WordOfSegment(0, 1);
    EXPECT_EQ(w.baseText, QStringLiteral("base1"));
    EXPECT_EQ(w.formData[0], 2);
    EXPECT_EQ(w.formData[55], 0xAB);

    // An empty window is an int32 and one 0 byte.
    TTrackWindow empty;
    QByteArray emptyBytes;
    {
        QBuffer buffer(&emptyBytes);
        buffer.open(QIODevice::WriteOnly);
        empty.SaveToStream(buffer);
    }
    EXPECT_EQ(emptyBytes, QByteArray("\0\0\0\0\0", 5));

    QByteArray badMarker = bytes;
    badMarker[4] = 2;
    QByteArray hugeString = bytes;
    // The base text count of the first word: 4 + 1 + 12 + 1 + 12 bytes in.
    hugeString[30] = char(0xFF);
    hugeString[31] = char(0xFF);
    hugeString[32] = char(0xFF);
    hugeString[33] = char(0x7F);
    for (const QByteArray& bad : {badMarker, hugeString, bytes.left(bytes.size() - 1), bytes.left(3)}) {
        TTrackWindow target;
        fill(target, 5, {{0, 5, {{0, 5}}}});
        QByteArray copy = bad;
        QBuffer buffer(&copy);
        buffer.open(QIODevice::ReadOnly);
        EXPECT_THROW(target.LoadFromStream(buffer), StreamError);
        EXPECT_EQ(show(state(target)), show({{0, 5, {{0, 5}}}})) << "a refused stream changes nothing";
        EXPECT_EQ(target.TextLength(), 5);
    }
}

TEST(TrackWindow, EditsAfterSegmentsWereEmptied) {
    // Five sentences of 9 characters and a blank each; the second and fourth are deleted, then the
    // user types in each remaining one. Every edit finds the segments it touches past the emptied ones.
    TTrackWindow window;
    fill(window, 50,
         {{0, 9, {{0, 9}}}, {10, 19, {{0, 9}}}, {20, 29, {{0, 9}}}, {30, 39, {{0, 9}}}, {40, 49, {{0, 9}}}});
    window.ShiftAfterEdit(10, 40); // deletes 10..19
    window.ShiftAfterEdit(20, 30); // deletes what was 30..39
    ASSERT_EQ(show(state(window)),
              show({{0, 9, {{0, 9}}}, {-1, -1, {}}, {10, 19, {{0, 9}}}, {-1, -1, {}}, {20, 29, {{0, 9}}}}));
    window.ShiftAfterEdit(26, 31); // types one character inside the last sentence
    window.ShiftAfterEdit(13, 32); // ... inside the third
    window.ShiftAfterEdit(2, 33);  // ... and inside the first
    EXPECT_EQ(
        show(state(window)),
        show({{0, 10, {{0, 10}}}, {-1, -1, {}}, {11, 21, {{0, 10}}}, {-1, -1, {}}, {22, 32, {{0, 10}}}}));
    // Segments added out of order are still shifted correctly.
    TTrackWindow unordered;
    fill(unordered, 30, {{20, 29, {{0, 9}}}, {0, 9, {{0, 9}}}, {10, 19, {{0, 9}}}});
    unordered.ShiftAfterEdit(16, 31);
    EXPECT_EQ(show(state(unordered)), show({{21, 30, {{0, 9}}}, {0, 9, {{0, 9}}}, {10, 20, {{0, 10}}}}));
}

TEST(TrackWindow, TextPutInFrontMovesTheSegmentsFromItsPlace) {
    TTrackWindow window;
    fill(window, 30, ThreeSegments);
    // 12 characters before the second sentence: it and the third move, their words stay relative.
    window.ShiftFrom(11, 12);
    EXPECT_EQ(show(state(window)), show({{0, 10, {{0, 4}, {5, 10}}}, {23, 32, {{0, 3}, {4, 9}}}, {33, 42, {{0, 9}}}}));
    EXPECT_EQ(window.TextLength(), 42);
    // In front of everything, a segment starting there moves too; an emptied one stays empty.
    window.ShiftAfterEdit(23, 42 - 9);
    window.ShiftFrom(0, 3);
    EXPECT_EQ(show(state(window)), show({{3, 13, {{0, 4}, {5, 10}}}, {-1, -1, {}}, {27, 36, {{0, 9}}}}));
    window.ShiftFrom(0, 0);
    EXPECT_EQ(window.TextLength(), 36);
}

} // namespace wf::track_window_test
