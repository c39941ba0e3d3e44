/*
 * Turns a shortcut row into the text of a desktop entry and into that entry's file name, without
 * touching the disk. A dot in the last part of the row's target decides between document and
 * program, and BuildShortcutEntry uses that answer for both the Exec line and the fallback icon.
 */
#include "installation/shortcut_entries.h"

#include "foundation/desktop/shell_routines.h"
#include "foundation/io/file_routines.h"
#include "foundation/language/language_table.h"
#include "installation/install_routines.h"

#include <QFileInfo>

namespace wf {

namespace {

QString fileNameOf(const QString& target) {
    return QFileInfo(target).fileName();
}

// The value is escaped here, so callers pass plain text. An Exec value arrives already quoted, and
// the escaping goes on top of the quoting.
void addLine(QString& entry, const QString& key, const QString& value) {
    entry += key + u'=' + EscapeDesktopValue(value) + u'\n';
}

} // namespace

bool IsProgramShortcut(const TShortcutData& row) {
    return !fileNameOf(row.TargetFile).contains(u'.');
}

QString ShortcutEntryFileName(const TShortcutData& row) {
    QString name = fileNameOf(row.TargetFile);
    // Cuts at the last dot: "Guide.EN.pdf" gives "guide.en.desktop". A name whose one dot comes
    // first keeps it, as cutting there would leave nothing before ".desktop".
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot > 0) name.truncate(dot);
    return name.toLower() + QStringLiteral(".desktop");
}

QByteArray BuildShortcutEntry(const TShortcutData& row, const QString& targetPath, const QString& iconPath) {
    const bool program = IsProgramShortcut(row);
    QString entry = QStringLiteral("[Desktop Entry]\n");
    addLine(entry, QStringLiteral("Type"), QStringLiteral("Application"));
    addLine(entry, QStringLiteral("Version"), QStringLiteral("1.0"));
    const QString name = PickLanguageText(row.Captions, LanguageEnglish);
    addLine(entry, QStringLiteral("Name"), name);
    // The other captions, each under its language code.
    for (const QString& line : SplitTextLines(row.Captions)) {
        const qsizetype equals = line.indexOf(u'=');
        if (equals <= 0) continue;
        const QString code = line.left(equals);
        // English already stands in the plain Name line, so it gets no "Name[en]" beside it.
        if (code.compare(QLatin1String("en"), Qt::CaseInsensitive) == 0) continue;
        const QString caption = line.mid(equals + 1);
        if (!caption.isEmpty()) addLine(entry, QStringLiteral("Name[%1]").arg(code.toLower()), caption);
    }
    if (program) {
        addLine(entry, QStringLiteral("Exec"), QuoteDesktopExecArgument(targetPath));
        addLine(entry, QStringLiteral("TryExec"), targetPath);
    } else {
        addLine(entry, QStringLiteral("Exec"),
                QStringLiteral("xdg-open ") + QuoteDesktopExecArgument(targetPath));
    }
    if (!iconPath.isEmpty())
        addLine(entry, QStringLiteral("Icon"), iconPath);
    else if (!program)
        addLine(entry, QStringLiteral("Icon"), QStringLiteral("help-browser"));
    addLine(entry, QStringLiteral("Terminal"), QStringLiteral("false"));
    if (!row.Categories.isEmpty()) addLine(entry, QStringLiteral("Categories"), row.Categories);
    return entry.toUtf8();
}

} // namespace wf
