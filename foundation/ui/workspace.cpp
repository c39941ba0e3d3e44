/*
 * Saves a translation tab to one binary file and restores it. Nothing in the file names a block,
 * so loading must read in exactly the order in which saving wrote. Each part is first turned into
 * bytes in memory, because its length goes before its data. Loading builds local objects from all
 * four blocks before it changes the tab through the references it holds, so that an exception on
 * the way leaves the tab alone.
 */
#include "foundation/ui/workspace.h"

#include "foundation/io/file_routines.h"
#include "foundation/io/stream_routines.h"
#include "foundation/product/product_record.h"
#include "platform/rtf_format.h"

#include <QBuffer>
#include <QFile>
#include <QSaveFile>

namespace wf {

namespace {

QByteArray trackBlock(const TTrackWindow& track) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    track.SaveToStream(buffer);
    return bytes;
}

// The count is a signed 32-bit number, so a block must stay below 2 GiB to be read back.
void writeBlock(QIODevice& stream, const QByteArray& bytes) {
    StreamWriteInteger(stream, qint32(bytes.size()));
    StreamWriteBytes(stream, bytes);
}

QByteArray readBlock(QIODevice& stream) {
    const qint32 count = StreamReadInteger(stream);
    // No bytes follow such a count, so the next block's count comes directly after it.
    if (count <= 0) return {};
    return StreamReadBytes(stream, count); // refuses a count beyond the file before allocating
}

void readTrack(const QByteArray& block, TTrackWindow& track) {
    if (block.isEmpty()) return; // an empty block: an empty window
    // QBuffer needs a non-const array; the copy shares its data with the block until one of them
    // is changed.
    QByteArray bytes = block;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    track.LoadFromStream(buffer);
}

RichTextDocument readDocument(const QByteArray& block) {
    RichTextDocument document;
    if (block.isEmpty()) return document;
    QString error;
    // The failure becomes an exception so that LoadFromFile stops before it assigns anything.
    if (!ReadRtf(block, document, &error))
        throw StreamError("unreadable editor content in a workplace file: " + error.toStdString());
    return document;
}

} // namespace

TWorkspace::TWorkspace(TTrackWindow& firstTrack, TTrackWindow& secondTrack, RichTextView& firstEdit,
                       RichTextView& secondEdit)
    : m_firstTrack(firstTrack), m_secondTrack(secondTrack), m_firstEdit(firstEdit), m_secondEdit(secondEdit) {
}

void TWorkspace::SaveToFile(const QString& fileName, int pair) {
    // An exception before the commit destroys this object, which discards the temporary file and
    // leaves the old one in place.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) throw StreamError("cannot create the workplace file");
    const TOBWAppConst& product = CurrentAppConst();
    StreamWriteInteger(file, CurrentProductId());
    StreamWriteInteger(file, pair);
    StreamWriteInteger(file, product.VersionMajor);
    StreamWriteInteger(file, product.VersionMinor);
    writeBlock(file, trackBlock(m_firstTrack));
    writeBlock(file, trackBlock(m_secondTrack));
    writeBlock(file, WriteRtf(m_firstEdit.document()));
    writeBlock(file, WriteRtf(m_secondEdit.document()));
    if (!CommitSaveFile(file)) throw StreamError("cannot write the workplace file");
}

void TWorkspace::LoadFromFile(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) throw StreamError("cannot open the workplace file");
    // Moves past the header without comparing it; a caller that needs the product, pair or version
    // gets them from ReadHeader.
    for (int i = 0; i < 4; ++i)
        StreamReadInteger(file);
    // Braced initialisers are evaluated from left to right, so the four calls read the blocks in
    // file order. Function arguments would not guarantee that.
    const QByteArray blocks[4] = {readBlock(file), readBlock(file), readBlock(file), readBlock(file)};
    TTrackWindow first;
    TTrackWindow second;
    readTrack(blocks[0], first);
    readTrack(blocks[1], second);
    const RichTextDocument firstDocument = readDocument(blocks[2]);
    const RichTextDocument secondDocument = readDocument(blocks[3]);

    // Everything was read: now the tab takes it.
    m_firstTrack = std::move(first);
    m_secondTrack = std::move(second);
    m_firstEdit.setDocument(firstDocument);
    // Has to follow both the move, which would overwrite the length, and setDocument, since the
    // length is that of the new text.
    m_firstTrack.SetTextLength(m_firstEdit.length());
    m_secondEdit.setDocument(secondDocument);
    m_secondTrack.SetTextLength(m_secondEdit.length());
}

// Reads the first 16 bytes only. The blocks are not looked at, so a file whose header reads well
// can still fail in LoadFromFile.
TWorkspaceHeader TWorkspace::ReadHeader(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) throw StreamError("cannot open the workplace file");
    TWorkspaceHeader header;
    header.ProductId = StreamReadInteger(file);
    header.Pair = StreamReadInteger(file);
    header.VersionMajor = StreamReadInteger(file);
    header.VersionMinor = StreamReadInteger(file);
    return header;
}

} // namespace wf
