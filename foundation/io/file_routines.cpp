/*
 * Lists folders as comma text, finds free file names, and loads and saves string lists one byte
 * per character. The listing recurses through one helper that shares a set of visited folders.
 * Saving goes through QSaveFile, which writes to a temporary file: CommitSaveFile flushes before
 * it renames, and the other save functions here end in it, so a new way of saving should too. Both
 * sides of the string-list format must stay in step, as loading widens the bytes that saving
 * narrows.
 */
#include "foundation/io/file_routines.h"

#include "foundation/text/text_scanning.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>

namespace wf {

namespace {

constexpr qsizetype MaxFileNameLength = 255;

// The kind bit is exactly one of three; faSysFile is left for what is neither folder nor regular
// file, such as a socket or device. The other bits are added to it: an unwritable regular file
// ".x" gives 0x20 + 0x01 + 0x02 = 0x23.
int attributesOf(const QFileInfo& info) {
    int attributes = info.isDir() ? faDirectory : info.isFile() ? faArchive : faSysFile;
    if (!info.isWritable()) attributes |= faReadOnly;
    if (info.fileName().startsWith(QLatin1Char('.'))) attributes |= faHidden;
    return attributes;
}

QString commaText(const QStringList& items) {
    QStringList quoted;
    quoted.reserve(items.size());
    for (const auto& item : items) {
        if (item.contains(QLatin1Char(' ')) || item.contains(QLatin1Char(',')) ||
            item.contains(QLatin1Char('"'))) {
            QString inner = item;
            // Inner quotes are doubled before the outer ones are added, so that the outer pair
            // stays single: c"d becomes "c""d".
            inner.replace(QLatin1Char('"'), QLatin1String("\"\""));
            quoted.append(QLatin1Char('"') + inner + QLatin1Char('"'));
        } else {
            quoted.append(item);
        }
    }
    return quoted.join(QLatin1Char(','));
}

// Returns finished comma text for one folder. The visited set is passed by reference through the
// whole recursion, so a folder reached by two routes is listed under the first one only. An empty
// canonical path means that the folder does not exist.
QString listFiles(QString folder, const QString& mask, int attributes, bool recurse, QSet<QString>& visited) {
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    // A folder reached a second time (through a symbolic link) is not searched again, so links that
    // point back up the tree end the recursion.
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    if (canonical.isEmpty() || visited.contains(canonical)) return {};
    visited.insert(canonical);

    // "*.*" bypasses the matcher so that names without a dot are taken as well.
    const bool allFiles = mask == QLatin1String("*.*");
    QStringList items;
    QStringList subResults;
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo& entry : entries) {
        if (!entry.exists()) continue; // a dangling link
        const QString path = folder + entry.fileName();
        if (entry.isDir()) {
            // The mask is not applied to folders. Attributes decide only whether the folder's own
            // path is listed; the descent below happens either way, so files deep in the tree are
            // found even when their folder is not listed.
            if (attributes != 0 && (attributesOf(entry) & attributes) != 0) items.append(path);
            if (recurse) {
                const QString sub = listFiles(path, mask, attributes, recurse, visited);
                if (!sub.isEmpty()) subResults.append(sub);
            }
        } else if ((allFiles || WildcardMatchFileName(entry.fileName(), mask, false, QLatin1Char('?'),
                                                      QLatin1Char('*'))) &&
                   (attributes == 0 || (attributesOf(entry) & attributes) != 0)) {
            items.append(path);
        }
    }
    QStringList parts;
    if (!items.isEmpty()) parts.append(commaText(items));
    // The sub-folders' texts are already quoted, so they are joined as they are; passing them
    // through commaText again would quote each whole list as one item.
    parts += subResults;
    return parts.join(QLatin1Char(','));
}

} // namespace

QString ListFilesCommaText(const QString& folder, const QString& mask, int attributes, bool recurse) {
    // A new set for each call, so that a repeated search of the same folder gives its files again.
    QSet<QString> visited;
    return listFiles(folder, mask, attributes, recurse, visited);
}

QStringList SplitTextLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n')) continue;
        lines.append(text.mid(start, i - start));
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) ++i;
        start = i + 1;
    }
    // Text after the last break is a line of its own; an empty text gives an empty list, not one
    // empty line.
    if (start < text.size()) lines.append(text.mid(start));
    return lines;
}

QString MakeUniqueFileName(const QString& folder, const QString& name, const QString& extension,
                           bool bracketed, bool withFolder) {
    const QString suffix = extension.isEmpty() ? QString() : QLatin1Char('.') + extension;
    QString base = (name.isEmpty() && extension.isEmpty()) ? QStringLiteral("noname") : name;
    QString candidate = base + suffix;
    for (int n = 1; QFileInfo::exists(folder + candidate); ++n) {
        const QString number = bracketed ? QStringLiteral("[%1]").arg(n) : QString::number(n);
        candidate = base + number + suffix;
        if (candidate.size() > MaxFileNameLength) {
            // The excess comes off the name, never off the number or extension, since the number
            // is what makes the candidate differ from the last one.
            base.chop(std::min(base.size(), candidate.size() - MaxFileNameLength));
            candidate = base + number + suffix;
        }
    }
    return withFolder ? folder + candidate : candidate;
}

bool LoadStringsFromFileRaw(QStringList& list, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return false;
    QStringList lines = SplitTextLines(QString::fromLatin1(bytes));
    list = std::move(lines);
    return true;
}

bool SaveStringsToFileRaw(const QStringList& list, const QString& path) {
    QByteArray bytes;
    for (const auto& line : list) {
        // Only characters up to 0xFF survive a save and load; a higher one loses its upper byte,
        // so U+0416 is stored as 0x16.
        for (const QChar c : line)
            bytes.append(char(c.unicode() & 0xFF));
        bytes.append("\r\n");
    }
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && CommitSaveFile(file);
}

bool CommitSaveFile(QSaveFile& file, QString* errorText) {
    // A file whose open failed ends up here, and its error text still holds the reason for that.
    if (!file.isOpen()) {
        if (errorText) *errorText = file.errorString();
        return false;
    }
    if (!file.flush()) {
        // The reason must be fetched before cancelWriting and commit, which replace it with their
        // own.
        if (errorText) *errorText = file.errorString();
        file.cancelWriting();
        file.commit(); // removes the temporary file; the old file stays
        return false;
    }
    if (file.commit()) return true;
    if (errorText) *errorText = file.errorString();
    return false;
}

bool WriteAndCommitSaveFile(QSaveFile& file, const QByteArray& bytes, QString* errorText) {
    // A file that is not open skips this block, so that CommitSaveFile reports the failed open
    // instead of a failed write.
    if (file.isOpen() && file.write(bytes) != bytes.size()) {
        if (errorText) {
            *errorText = file.errorString();
            if (errorText->isEmpty()) *errorText = QStringLiteral("the file could not be written in full");
        }
        file.cancelWriting();
        file.commit(); // removes the temporary file; the old file stays
        return false;
    }
    return CommitSaveFile(file, errorText);
}

QString ExtractFileNameNoExt(const QString& path) {
    QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0) name.truncate(dot);
    return name;
}

} // namespace wf
