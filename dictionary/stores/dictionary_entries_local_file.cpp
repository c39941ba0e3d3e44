#include "dictionary/stores/dictionary_entries_local_file.h"

#include "foundation/io/byte_scrambler.h"

#include <QtEndian>

#include <algorithm>
#include <new>

namespace wf {

namespace {

constexpr qint64 TripleSize = 12;

} // namespace

TDictionaryEntriesLocalFile::TDictionaryEntriesLocalFile() {
    Clear();
}

TDictionaryEntriesLocalFile::~TDictionaryEntriesLocalFile() {
    Clear();
}

QString TDictionaryEntriesLocalFile::DecodeBytes(const char* data, qsizetype size) const {
    if (!Scrambled) return QString::fromUtf8(data, size);
    return GlobalKod.DecodeString(QByteArray::fromRawData(data, size), ProductId, ScrambleVariant, false);
}

QString TDictionaryEntriesLocalFile::ReadPart(int index, bool value) {
    if (!IsOpen || index < 0 || index >= RecordCount.load(std::memory_order_relaxed)) return QString();
    const std::size_t at = static_cast<std::size_t>(index) * 3;
    const qint64 keyOffset = Index[at];
    const qint64 keyLength = Index[at + 1];
    const qint64 valueLength = Index[at + 2];
    if (keyOffset < 0 || keyLength < 0 || valueLength < 0) return QString();
    const qint64 offset = value ? keyOffset + keyLength : keyOffset;
    qint64 length = value ? valueLength : keyLength;
    // Only the bytes inside the file are read; a record reaching past its end gives what is there.
    if (offset >= m_size) return QString();
    length = std::min(length, m_size - offset);
    if (length == 0) return QString();
    if (!m_memory.isNull()) return DecodeBytes(m_memory.constData() + offset, static_cast<qsizetype>(length));
    if (!m_stream || !m_stream->seek(offset)) return QString();
    m_buffer.resize(static_cast<qsizetype>(length));
    const qint64 read = m_stream->read(m_buffer.data(), length);
    if (read <= 0) return QString();
    return DecodeBytes(m_buffer.constData(), static_cast<qsizetype>(read));
}

QString TDictionaryEntriesLocalFile::GetEntry(int index) {
    std::lock_guard guard(Lock);
    if (!IsOpen || index < 0 || index >= RecordCount.load(std::memory_order_relaxed)) return QString();
    QString entry = ReadPart(index, false);
    entry += Separator;
    entry += ReadPart(index, true);
    return entry;
}

void TDictionaryEntriesLocalFile::SetEntry(int, const QString&) {}

QString TDictionaryEntriesLocalFile::GetNormalizedKey(int index) {
    std::lock_guard guard(Lock);
    if (m_keys.empty() || index < 0 || static_cast<std::size_t>(index) >= m_keys.size())
        return NormalizeKey(ReadPart(index, false), false);
    QString& key = m_keys[static_cast<std::size_t>(index)];
    if (key.isNull()) {
        key = NormalizeKey(ReadPart(index, false), false);
        if (key.isNull()) key = QStringLiteral("");
    }
    return key;
}

void TDictionaryEntriesLocalFile::SetKeyOptions(int productId, bool scrambled, int variant,
                                                const QString& separator) {
    std::lock_guard guard(Lock);
    TBaseDictionaryEntriesLocal::SetKeyOptions(productId, scrambled, variant, separator);
    std::fill(m_keys.begin(), m_keys.end(), QString());
}

void TDictionaryEntriesLocalFile::SetKeyNormalization(int compareLanguage, const QString& cutDelimiters,
                                                      const QString& stripChars, bool transliterate) {
    std::lock_guard guard(Lock);
    TBaseDictionaryEntriesLocal::SetKeyNormalization(compareLanguage, cutDelimiters, stripChars,
                                                     transliterate);
    std::fill(m_keys.begin(), m_keys.end(), QString());
}

QString TDictionaryEntriesLocalFile::GetKey(int index) {
    std::lock_guard guard(Lock);
    return ReadPart(index, false);
}

QString TDictionaryEntriesLocalFile::GetValue(int index) {
    std::lock_guard guard(Lock);
    return ReadPart(index, true);
}

int TDictionaryEntriesLocalFile::Count() {
    return RecordCount.load(std::memory_order_relaxed);
}

int TDictionaryEntriesLocalFile::Add(const QString&) {
    return -1;
}

void TDictionaryEntriesLocalFile::Delete(int) {}

void TDictionaryEntriesLocalFile::Insert(int, const QString&) {}

void TDictionaryEntriesLocalFile::Clear() {
    std::lock_guard guard(Lock);
    ++Generation;
    m_stream.reset();
    m_memory = QByteArray();
    m_buffer = QByteArray();
    m_keys = std::vector<QString>();
    m_size = 0;
    IsOpen = false;
    RecordCount.store(0, std::memory_order_relaxed);
    Index = std::vector<qint32>();
    FileName.clear();
}

bool TDictionaryEntriesLocalFile::LoadFromFile(const QString& fileName, bool inMemory) {
    std::lock_guard guard(Lock);
    Clear();
    try {
        auto file = std::make_unique<QFile>(fileName);
        if (!file->open(QIODevice::ReadOnly)) return false;
        const qint64 size = file->size();
        if (size < 4) return false;
        QByteArray memory;
        if (inMemory) {
            memory = file->readAll();
            if (memory.size() != size) return false;
            file.reset();
        }
        auto readAt = [&](qint64 offset, qint64 length) -> QByteArray {
            if (inMemory) return memory.mid(static_cast<qsizetype>(offset), static_cast<qsizetype>(length));
            if (!file->seek(offset)) return QByteArray();
            return file->read(length);
        };
        const QByteArray countBytes = readAt(0, 4);
        if (countBytes.size() != 4) return false;
        const qint32 count = qFromLittleEndian<qint32>(countBytes.constData());
        // The count must fit the file before the index is allocated.
        if (count < 0 || count > (size - 4) / TripleSize) return false;
        const QByteArray indexBytes = readAt(4, TripleSize * count);
        if (indexBytes.size() != TripleSize * count) return false;
        std::vector<qint32> index(static_cast<std::size_t>(count) * 3);
        for (std::size_t i = 0; i < index.size(); ++i)
            index[i] = qFromLittleEndian<qint32>(indexBytes.constData() + i * 4);

        if (inMemory) m_keys.resize(static_cast<std::size_t>(count));
        Index = std::move(index);
        m_memory = std::move(memory);
        m_stream = std::move(file);
        m_size = size;
        IsOpen = true;
        RecordCount.store(count, std::memory_order_relaxed);
        FileName = fileName;
        return true;
    } catch (const std::bad_alloc&) {
        Clear();
        return false;
    }
}

bool TDictionaryEntriesLocalFile::SaveToFile(const QString&) {
    return true;
}

} // namespace wf
