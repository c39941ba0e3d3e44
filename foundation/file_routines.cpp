/*
 * Helpers for text lines and file names. Loading reads a whole file as one character per byte and
 * passes it through SplitTextLines; saving ends each line with CR LF, whatever breaks the text had
 * when it was loaded. The name helpers work on path text, and of these only the unique-name search
 * looks at the disk.
 */
#include "foundation/file_routines.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace wf {

namespace {

constexpr qsizetype MaxFileNameLength = 255;

} // namespace

QStringList SplitTextLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n')) continue;
        lines.append(text.mid(start, i - start));
        // CR LF counts as one break, so "a\r\n\r\nb" gives "a", "" and "b".
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) ++i;
        start = i + 1;
    }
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
            // The cut lasts into later rounds: a base of 250 with "1" and ".html" makes 256, so
            // one character goes; at n = 10 the remaining 249 lose one more.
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
    // The list is replaced only after the read has succeeded, so a failed load leaves it
    // unchanged.
    list = std::move(lines);
    return true;
}

bool SaveStringsToFileRaw(const QStringList& list, const QString& path) {
    QByteArray bytes;
    for (const auto& line : list) {
        for (const QChar c : line)
            bytes.append(char(c.unicode() & 0xFF));
        bytes.append("\r\n");
    }
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

QString ExtractFileNameNoExt(const QString& path) {
    QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    // Only the last extension goes: "a.tar.gz" gives "a.tar", and ".profile" gives an empty text.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0) name.truncate(dot);
    return name;
}

} // namespace wf
