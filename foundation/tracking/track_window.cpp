/*
 * Keeps a list of text segments with their words and moves the stored positions as the text
 * changes. ShiftAfterEdit and ReplaceSegmentWords measure a change against m_textLength, so that
 * length has to match the text before the change is reported. Lookups end in copyOf or wordCopy,
 * which check the place and build a copy, so a result goes stale with the next change. A segment
 * whose text is deleted stays in the list with bounds -1, -1. m_ascending lets ShiftAfterEdit skip
 * the head of the list by halving, so code that reorders the ends has to update it.
 */
#include "foundation/tracking/track_window.h"

#include "foundation/io/stream_routines.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace wf {

const TTrackSegment TTrackWindow::EmptySegment{};
const TTrackWord TTrackWindow::EmptyWord{};

namespace {

// The word itself stays in the list, so the places of the words after it do not change.
void emptyWordTexts(TTrackWord& word) {
    word.baseText.clear();
    word.sourceText.clear();
}

} // namespace

void TTrackWindow::Clear() {
    m_segments.clear();
    m_textLength = 0;
    m_ascending = true;
}

// Compares the new segment only with the nearest one before it that is not emptied. That is enough
// because AddSegment asks only while m_ascending still holds for the earlier ones. Equal ends
// count as ascending.
bool TTrackWindow::endsAscendingAtTail() const {
    const Segment& added = m_segments.last();
    if (added.start == -1 && added.end == -1) return true;
    for (qsizetype i = m_segments.size() - 2; i >= 0; --i) {
        const Segment& s = m_segments[i];
        if (!(s.start == -1 && s.end == -1)) return s.end <= added.end;
    }
    return true;
}

TTrackSegment TTrackWindow::AddSegment(qint32 start, qint32 end, const QList<TTrackWord>& words) {
    Segment segment;
    segment.start = start;
    segment.end = end;
    segment.index = m_segments.isEmpty() ? 0 : m_segments.last().index + 1;
    segment.words = words;
    // The words may be copies from a lookup that still carry their old places; wordCopy fills in
    // the real ones on the way out.
    for (TTrackWord& word : segment.words)
        word.segmentPosition = word.wordPosition = -1;
    m_segments.append(std::move(segment));
    if (m_ascending) m_ascending = endsAscendingAtTail();
    return copyOf(int(m_segments.size()) - 1);
}

TTrackSegment TTrackWindow::copyOf(int position) const {
    if (position < 0 || position >= m_segments.size()) return EmptySegment;
    const Segment& s = m_segments[position];
    return TTrackSegment{s.start, s.end, s.index, int(s.words.size()), position};
}

TTrackWord TTrackWindow::wordCopy(int segmentPosition, int wordPosition) const {
    if (segmentPosition < 0 || segmentPosition >= m_segments.size()) return EmptyWord;
    const QList<TTrackWord>& words = m_segments[segmentPosition].words;
    if (wordPosition < 0 || wordPosition >= words.size()) return EmptyWord;
    TTrackWord word = words[wordPosition];
    word.segmentPosition = segmentPosition;
    word.wordPosition = wordPosition;
    return word;
}

TTrackSegment TTrackWindow::SegmentOfList(int position) const {
    return copyOf(position);
}

// Relies on indices rising along the list, as AddSegment numbers them: the first index at or above
// the wanted one decides, and the walk stops there.
int TTrackWindow::findByIndex(qint32 index) const {
    for (int i = 0; i < m_segments.size(); ++i)
        if (m_segments[i].index >= index) return m_segments[i].index == index ? i : -1;
    return -1;
}

TTrackSegment TTrackWindow::SegmentByIndex(qint32 index) const {
    return copyOf(findByIndex(index));
}

// Only the first segment that reaches the position is tested. With segments 0..4 and 6..9,
// position 5 stops at the second, whose start 6 lies beyond it, so the result is empty. At a
// shared border the earlier segment wins.
TTrackSegment TTrackWindow::SegmentAt(qint32 position) const {
    for (int i = 0; i < m_segments.size(); ++i) {
        const Segment& s = m_segments[i];
        if (s.end >= position) return s.start <= position ? copyOf(i) : EmptySegment;
    }
    return EmptySegment;
}

TTrackWord TTrackWindow::WordAt(qint32 position) const {
    const TTrackSegment segment = SegmentAt(position);
    if (segment.isEmpty()) return EmptyWord;
    const QList<TTrackWord>& words = m_segments[segment.position].words;
    const qint32 relative = position - segment.start;
    for (int i = 0; i < words.size(); ++i)
        if (words[i].start <= relative && relative <= words[i].end) return wordCopy(segment.position, i);
    return EmptyWord;
}

TTrackWord TTrackWindow::WordOfSegment(qint32 index, int n) const {
    return wordCopy(findByIndex(index), n);
}

// Takes the word count of each passed segment off n. With counts 3, 0 and 2, n = 3 becomes 0 after
// the first segment, passes the empty one and gives word 0 of the third.
TTrackWord TTrackWindow::WordByNumber(int n) const {
    if (n < 0) return EmptyWord;
    for (int i = 0; i < m_segments.size(); ++i) {
        const int count = int(m_segments[i].words.size());
        if (n < count) return wordCopy(i, n);
        n -= count;
    }
    return EmptyWord;
}

int TTrackWindow::WordChainLength(const TTrackWord& word) const {
    return std::max(word.wordPosition, 0);
}

bool TTrackWindow::endsAscending() const {
    qint32 last = std::numeric_limits<qint32>::min();
    for (const Segment& s : m_segments) {
        if (s.start == -1 && s.end == -1) continue;
        if (s.end < last) return false;
        last = s.end;
    }
    return true;
}

// May return an emptied segment that stands just before the wanted one, which does no harm, as
// ShiftAfterEdit leaves such segments at -1, -1. With ends 4, -1, -1, 9 and p = 6 the result is
// place 1.
int TTrackWindow::firstEndingAtOrAfter(qint32 p) const {
    const int n = int(m_segments.size());
    const auto emptied = [&](int i) { return m_segments[i].start == -1 && m_segments[i].end == -1; };
    if (!m_ascending) {
        int i = 0;
        while (i < n && m_segments[i].end < p)
            ++i;
        return i;
    }
    // Segments emptied by edits (-1, -1) are skipped like every segment that ends before p; the
    // others end in ascending order, so the first of them ending at or after p is found by halving.
    int lo = 0;
    int hi = n;
    // Everything before lo is emptied or ends before p. An emptied segment says nothing about the
    // order, so the probe moves right from mid to the next one with real bounds.
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        int k = mid;
        while (k < hi && emptied(k))
            ++k;
        // Only emptied segments lie from mid to hi, so the search goes on in the left half.
        if (k == hi)
            hi = mid;
        else if (m_segments[k].end < p)
            lo = k + 1;
        else
            hi = k;
    }
    return lo;
}

// Works out the edit from the length difference and the caret alone. Ends at or after p move by
// the same amount and stop at p, so their order survives and m_ascending needs no new check.
void TTrackWindow::ShiftAfterEdit(qint32 position, qint32 newLength) {
    const qint32 d = newLength - m_textLength;
    if (d == 0) return;
    // p is where the edit begins. After typing, the caret stands behind the new text: growing from
    // 10 to 12 characters with the caret at 7 gives p = 5. After a deletion the caret already
    // stands at the cut.
    const qint32 p = d > 0 ? position - d : position;

    const int first = firstEndingAtOrAfter(p);
    for (int i = first; i < m_segments.size(); ++i) {
        Segment& s = m_segments[i];
        const bool touched = d > 0 ? (s.start <= p && p <= s.end) : (p >= s.start + d || p >= s.end + d);
        if (touched) {
            if (d > 0) {
                // Uses s.start as it was before the edit, so the words have to be moved before the
                // segment's own bounds.
                for (TTrackWord& word : s.words) {
                    if (p <= s.start + word.start) word.start += d;
                    if (p <= s.start + word.end) word.end += d;
                }
            } else {
                // r is the cut relative to the segment, k the number of deleted characters from
                // the segment's start on. Deleting 3 characters at p = 4 before a segment starting
                // at 6 gives r = 0 and k = 3 + 4 - 6 = 1, so a word 0..3 becomes 0..2.
                const qint32 r = std::max(p - s.start, 0);
                const qint32 k = std::max(-d + p - std::max(p, s.start), 0);
                for (TTrackWord& word : s.words) {
                    if (word.start >= r) word.start = std::max(word.start - k, r);
                    if (word.end >= r) word.end = std::max(word.end - k, r);
                    if (word.end <= word.start) emptyWordTexts(word);
                }
            }
        }
        // The limit p keeps a bound inside the deleted stretch from landing before the cut: start
        // 6 with d = -3 and p = 4 becomes 4, not 3. Text typed exactly at the start leaves the
        // start alone and so joins the segment.
        if (p < s.start) s.start = std::max(s.start + d, p);
        if (p <= s.end) s.end = std::max(s.end + d, p);
        if (s.end <= s.start) {
            s.start = s.end = -1;
            s.words.clear();
        }
    }
    m_textLength = newLength;
}

// A segment that starts before position keeps both bounds, even when it reaches past it. As only
// some segments move, the order of the ends is checked afresh.
void TTrackWindow::ShiftFrom(qint32 position, qint32 delta) {
    if (delta == 0) return;
    for (Segment& s : m_segments) {
        if (s.start == -1 && s.end == -1) continue;
        if (s.start >= position) {
            s.start += delta;
            s.end += delta;
        }
    }
    m_textLength += delta;
    m_ascending = endsAscending();
}

void TTrackWindow::ReplaceSegmentWords(qint32 index, qint32 newLength, const QList<TTrackWord>& words) {
    const int at = findByIndex(index);
    if (at < 0) return;
    Segment& s = m_segments[at];
    s.words = words;
    for (TTrackWord& word : s.words)
        word.segmentPosition = word.wordPosition = -1;
    if (newLength == m_textLength) return;
    const qint32 d = newLength - m_textLength;
    // The whole difference goes to this segment's end, and later segments move along. When the
    // text grows from 50 to 53, a segment 10..20 becomes 10..23 and a following 21..30 becomes
    // 24..33.
    s.end += d;
    if (s.start >= s.end) s.start = s.end = -1;
    for (int i = at + 1; i < m_segments.size(); ++i) {
        Segment& later = m_segments[i];
        if (later.start == -1 && later.end == -1) continue; // emptied by an edit: it stays empty
        later.start += d;
        later.end += d;
    }
    m_textLength = newLength;
    m_ascending = endsAscending();
}

void TTrackWindow::SaveToStream(QIODevice& stream) const {
    StreamWriteInteger(stream, m_textLength);
    for (const Segment& s : m_segments) {
        StreamWriteByte(stream, 1);
        StreamWriteInteger(stream, s.start);
        StreamWriteInteger(stream, s.end);
        StreamWriteInteger(stream, s.index);
        for (const TTrackWord& word : s.words) {
            StreamWriteByte(stream, 1);
            StreamWriteInteger(stream, word.start);
            StreamWriteInteger(stream, word.end);
            StreamWriteInteger(stream, word.number);
            StreamWriteUTF8String(stream, word.baseText);
            StreamWriteUTF8String(stream, word.sourceText);
            StreamWriteBytes(stream, QByteArray(reinterpret_cast<const char*>(word.formData.data()),
                                                TrackWordFormDataSize));
            StreamWriteByte(stream, word.flag ? 1 : 0);
        }
        StreamWriteByte(stream, 0);
    }
    StreamWriteByte(stream, 0);
}

namespace {

bool readMarker(QIODevice& stream) {
    const quint8 marker = StreamReadByte(stream);
    if (marker > 1) throw StreamError("bad marker in track data");
    return marker == 1;
}

} // namespace

void TTrackWindow::LoadFromStream(QIODevice& stream) {
    // Reads into a local list and touches the members only after the closing marker, so an
    // exception on the way leaves the window unchanged. The order of the reads has to mirror
    // SaveToStream.
    QList<Segment> segments;
    const qint32 textLength = StreamReadInteger(stream);
    while (readMarker(stream)) {
        Segment s;
        s.start = StreamReadInteger(stream);
        s.end = StreamReadInteger(stream);
        s.index = StreamReadInteger(stream);
        while (readMarker(stream)) {
            TTrackWord word;
            word.start = StreamReadInteger(stream);
            word.end = StreamReadInteger(stream);
            word.number = StreamReadInteger(stream);
            word.baseText = StreamReadUTF8String(stream);
            word.sourceText = StreamReadUTF8String(stream);
            const QByteArray form = StreamReadBytes(stream, TrackWordFormDataSize);
            std::copy(form.begin(), form.end(), word.formData.begin());
            word.flag = StreamReadByte(stream) != 0;
            s.words.append(std::move(word));
        }
        segments.append(std::move(s));
    }
    m_segments = std::move(segments);
    m_textLength = textLength;
    // The flag is not part of the stored data, so it is worked out from the loaded bounds.
    m_ascending = endsAscending();
}

} // namespace wf
