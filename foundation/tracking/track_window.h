#pragma once

// Which stretch of an editor's text came from which sentence, and which word of the source stands
// behind which word of the translation. Each of the two editors of a translation tab has one
// TTrackWindow; the translation worker adds one segment per translated sentence to both with the same
// index, so that a word clicked in one editor finds its partner in the other. Every edit of the text
// shifts the stored positions, so that the tracking survives typing.
//
// Lookups return copies that carry where they were found (their place in the list), never references
// into the live list. A TTrackWindow is used from one thread at a time.

#include <QIODevice>
#include <QList>
#include <QString>

#include <array>
#include <cstdint>

namespace wf {

// Size of the grammatical form record carried with a generated target word; the bytes come from the
// translation engine and are kept as they are.
inline constexpr int TrackWordFormDataSize = 56;

struct TTrackWord {
    qint32 start = -1; // offsets relative to the start of the segment
    qint32 end = -1;
    qint32 number = -1; // running number within the segment
    QString baseText;   // dictionary form of the source word (target window only)
    QString sourceText; // the source word as it stood in the text (target window only)
    std::array<quint8, TrackWordFormDataSize> formData{};
    bool flag = false;

    // Where a lookup found the word: place of its segment in the window's list and its own place in
    // the segment (both -1 for the empty word). Not stored.
    int segmentPosition = -1;
    int wordPosition = -1;

    bool isEmpty() const { return number == -1 && segmentPosition == -1; }
};

struct TTrackSegment {
    qint32 start = -1; // character positions in the editor's text (0-based); -1 when edited away
    qint32 end = -1;
    qint32 index = -1;
    int wordCount = 0;
    int position = -1; // place in the window's list; -1 for the empty segment

    bool isEmpty() const { return position == -1; }
};

class TTrackWindow {
public:
    TTrackWindow() = default;

    void Clear();
    int Count() const { return int(m_segments.size()); }
    qint32 TextLength() const { return m_textLength; }
    void SetTextLength(qint32 length) { m_textLength = length; }

    // Appends a segment; its index is the last one's + 1 (0 for the first). The words are numbered as
    // given.
    TTrackSegment AddSegment(qint32 start, qint32 end, const QList<TTrackWord>& words);

    // The segment at a place of the list (0-based), or the empty segment.
    TTrackSegment SegmentOfList(int position) const;
    // The first segment whose index is at least the given one, when its index is that one.
    TTrackSegment SegmentByIndex(qint32 index) const;
    // The first segment whose end lies beyond position (or at it), when start <= position <= end.
    TTrackSegment SegmentAt(qint32 position) const;
    // In SegmentAt(position), the first word with start <= position - segment start <= end.
    TTrackWord WordAt(qint32 position) const;
    // Word n (from 0) of the segment with the index.
    TTrackWord WordOfSegment(qint32 index, int n) const;
    // Word n (from 0) counting the words of all segments in list order.
    TTrackWord WordByNumber(int n) const;
    // The number of words before the word in its segment; 0 for the empty word.
    int WordChainLength(const TTrackWord& word) const;

    // Adjusts the positions after an edit that left the text newLength long, with the caret at position.
    void ShiftAfterEdit(qint32 position, qint32 newLength);
    // Moves every segment that starts at or after position by delta characters (text was put in front of
    // them); the text length grows by delta.
    void ShiftFrom(qint32 position, qint32 delta);
    // Gives the segment with the index new words after it was translated again; the text is now
    // newLength long and the difference went into this segment. Segments that edits emptied keep their
    // -1 bounds.
    void ReplaceSegmentWords(qint32 index, qint32 newLength, const QList<TTrackWord>& words);

    // The track data: int32 text length; per segment byte 1, start, end, index, then per word byte 1,
    // start, end, number, base text, source text, the form bytes and the flag byte, then byte 0; after
    // the last segment byte 0. Raises StreamError when the device refuses bytes.
    void SaveToStream(QIODevice& stream) const;
    // Reads track data. A short stream, a string beyond the stream or a marker other than 0 and 1
    // raises StreamError and leaves the window as it was; otherwise the read data replace the window.
    void LoadFromStream(QIODevice& stream);

    static const TTrackSegment EmptySegment;
    static const TTrackWord EmptyWord;

private:
    struct Segment {
        qint32 start = -1;
        qint32 end = -1;
        qint32 index = -1;
        QList<TTrackWord> words;
    };

    TTrackSegment copyOf(int position) const;
    TTrackWord wordCopy(int segmentPosition, int wordPosition) const;
    int findByIndex(qint32 index) const;
    // The first segment the shift after an edit at p works on: every one before it ends before p.
    int firstEndingAtOrAfter(qint32 p) const;
    bool endsAscending() const;
    bool endsAscendingAtTail() const;

    QList<Segment> m_segments;
    qint32 m_textLength = 0;
    // Whether the segments that edits did not empty end in ascending order (as the translation adds
    // them); then the first segment an edit touches is found by halving instead of a walk from the head.
    bool m_ascending = true;
};

} // namespace wf
