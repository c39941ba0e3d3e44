/*
 * Counts words in tables made of two parallel lists, where a word and its count share one index,
 * and moves collections of tables to and from files. Adding and setting look words up by
 * dictionary order, which sorting by frequency gives up, so counting belongs before sorting.
 * Saving and loading keep the order the table has at that moment. The stream functions raise
 * StreamError, and the file functions turn it into false.
 */
#include "foundation/io/word_frequency.h"

#include "foundation/io/file_routines.h"
#include "foundation/io/stream_routines.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <numeric>

namespace wf {

namespace {

const QByteArray Utf8Bom("\xEF\xBB\xBF");

// Builds the line in one pass over the format, so a "%" inside the word is never taken as a
// placeholder: "%s - %d" with the word "%d" and count 3 gives "%d - 3". A "%" before any other
// character, or at the end, is copied as it stands.
QString formatLine(const QString& format, const QString& word, int count) {
    QString line;
    line.reserve(format.size() + word.size() + 8);
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('%') && i + 1 < format.size()) {
            const QChar next = format.at(i + 1);
            if (next == QLatin1Char('s') || next == QLatin1Char('d') || next == QLatin1Char('%')) {
                line += next == QLatin1Char('s')   ? word
                        : next == QLatin1Char('d') ? QString::number(count)
                                                   : QStringLiteral("%");
                ++i;
                continue;
            }
        }
        line += c;
    }
    return line;
}

} // namespace

QString TFrequencyList::GetWord(int index) const {
    return index >= 0 && index < Count() ? FWords.at(index) : QString();
}

int TFrequencyList::GetFrequency(int index) const {
    const TIntObject* item = FCounts.GetItem(index);
    return item ? item->Value : 0;
}

int TFrequencyList::FrequencyOf(const QString& word) const {
    // Searches by equality instead of with Find, so the answer does not depend on dictionary order
    // and holds after SortByFrequency too.
    const qsizetype index = FWords.indexOf(word);
    return index >= 0 ? GetFrequency(int(index)) : 0;
}

// Both lists must grow at the same index; otherwise every later word would be paired with another
// word's count.
void TFrequencyList::insertAt(qsizetype index, const QString& word, int count) {
    FWords.insert(index, word);
    FCounts.Insert(int(index), count);
}

void TFrequencyList::AddCount(const QString& word, int delta) {
    qsizetype index = 0;
    // When the word is absent, the index set by Find is the place where it is inserted.
    if (FWords.Find(word, index))
        FCounts.AddTo(int(index), delta);
    else
        insertAt(index, word, delta);
}

void TFrequencyList::SetFrequency(const QString& word, int count) {
    qsizetype index = 0;
    if (FWords.Find(word, index))
        FCounts.GetItem(int(index))->Value = count;
    else
        insertAt(index, word, count);
}

bool TFrequencyList::Delete(int index) {
    if (index < 0 || index >= Count()) return false;
    FWords.removeAt(index);
    FCounts.Delete(index);
    return true;
}

void TFrequencyList::DeleteRare(int minimum) {
    // Runs from the end because Delete moves the later entries down by one; going upwards would
    // skip the entry after each deleted one.
    for (int i = Count() - 1; i >= 0; --i) {
        if (GetFrequency(i) < minimum) Delete(i);
    }
}

void TFrequencyList::SortByFrequency() {
    std::vector<int> order(static_cast<std::size_t>(Count()));
    std::iota(order.begin(), order.end(), 0);
    // Sorts indices rather than words, so that one order can be applied to both lists. Counts 2,
    // 5, 2 give the order 1, 0, 2; the stable sort keeps the two equal ones in sequence.
    std::stable_sort(order.begin(), order.end(),
                     [this](int a, int b) { return GetFrequency(a) > GetFrequency(b); });
    // The new list replaces FWords entirely, so it has to carry the same language.
    TSortedStringList words(FWords.language());
    std::vector<int> counts;
    words.reserve(Count());
    counts.reserve(order.size());
    for (int i : order) {
        words.append(FWords.at(i));
        // Counts are copied out before FCounts is cleared, since GetFrequency reads from it.
        counts.push_back(GetFrequency(i));
    }
    FWords = std::move(words);
    FCounts.Clear();
    for (int count : counts)
        FCounts.Add(count);
}

void TFrequencyList::Clear() {
    FWords.clear();
    FCounts.Clear();
}

void TFrequencyList::ReportLines(QStringList& target, bool sortFirst, const QString& format) {
    // This reorders the table itself, not a copy, so the new order remains after the report.
    if (sortFirst) SortByFrequency();
    for (int i = 0; i < Count(); ++i)
        target.append(formatLine(format, GetWord(i), GetFrequency(i)));
}

void TFrequencyList::SaveToStream(QIODevice& stream) const {
    QByteArray block = Utf8Bom;
    for (const auto& word : FWords) {
        block += word.toUtf8();
        block += "\r\n";
    }
    // The size covers the byte-order mark and the line ends: the words "a" and "bc" give 3 + 3 + 4
    // = 10. An empty table still writes a size of 3.
    StreamWriteInteger(stream, qint32(block.size()));
    StreamWriteBytes(stream, block);
    for (int i = 0; i < Count(); ++i)
        StreamWriteInteger(stream, GetFrequency(i));
}

void TFrequencyList::LoadFromStream(QIODevice& stream) {
    Clear();
    const qint32 size = StreamReadInteger(stream);
    QByteArray block = size > 0 ? StreamReadBytes(stream, size) : QByteArray();
    // The mark is optional on reading, but if left in place it would become part of the first
    // word.
    if (block.startsWith(Utf8Bom)) block.remove(0, Utf8Bom.size());
    const QStringList words = SplitTextLines(QString::fromUtf8(block));
    // Every word needs its count; the reads below fail on a stream that is too short for them.
    for (const auto& word : words) {
        FWords.append(word);
        // A zero is added with each word so that the lists stay equally long even if a count read
        // fails; words whose counts were not reached then keep 0.
        FCounts.Add(0);
    }
    for (int i = 0; i < Count(); ++i)
        FCounts.GetItem(i)->Value = StreamReadInteger(stream);
}

// A negative n is treated as 0 and empties the collection.
void TFrequency::SetCount(int n) {
    while (Count() > std::max(n, 0))
        DeleteList(Count() - 1);
    while (Count() < n)
        AddList();
}

void TFrequency::SortAll() {
    for (int i = 0; i < Count(); ++i)
        GetList(i)->SortByFrequency();
}

void TFrequency::SaveToStream(QIODevice& stream) const {
    StreamWriteInteger(stream, Count());
    for (int i = 0; i < Count(); ++i)
        GetList(i)->SaveToStream(stream);
}

void TFrequency::LoadFromStream(QIODevice& stream) {
    Clear();
    const qint32 count = StreamReadInteger(stream);
    // Each table takes at least its four-byte size, so a count the stream cannot hold is damage.
    if (count < 0 || count > MaxTables ||
        (!stream.isSequential() && count > (stream.size() - stream.pos()) / 4))
        throw StreamError("implausible table count");
    // All tables are created before the first is read. If the second of three is damaged, Count()
    // is still 3 and the third table is empty.
    SetCount(count);
    for (int i = 0; i < count; ++i)
        GetList(i)->LoadFromStream(stream);
}

bool TFrequency::SaveToFile(const QString& path) const {
    try {
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly)) return false;
        // The data goes to a temporary file until the commit. If a StreamError leaves this block,
        // the QSaveFile is destroyed uncommitted and the old file stays.
        SaveToStream(file);
        return CommitSaveFile(file);
    } catch (const StreamError&) {
        return false;
    }
}

bool TFrequency::LoadFromFile(const QString& path) {
    QFile file(path);
    if (!file.exists()) return true;
    if (!file.open(QIODevice::ReadOnly)) return false;
    try {
        LoadFromStream(file);
        return true;
    } catch (const StreamError&) {
        return false;
    }
}

void TFrequency::ReportLines(QStringList& target, bool sortFirst) {
    for (int i = 0; i < Count(); ++i) {
        target.append(QStringLiteral("Frekwencja: %1").arg(i + 1));
        target.append(QString());
        GetList(i)->ReportLines(target, sortFirst, QStringLiteral("%s - %d"));
        target.append(QString());
        target.append(QString(37, QLatin1Char('=')));
    }
}

bool TFrequency::SaveReport(const QString& path, bool sortFirst) {
    QStringList lines;
    ReportLines(lines, sortFirst);
    QByteArray bytes = Utf8Bom;
    for (const auto& line : lines) {
        bytes += line.toUtf8();
        bytes += "\r\n";
    }
    QSaveFile file(path);
    // The order of the conditions matters: the commit is reached only after every byte was
    // accepted, so a failed open or short write leaves an existing report as it was.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && CommitSaveFile(file);
}

} // namespace wf
