/*
 * Finds a help book from the path of its index file and turns a numeric help context into the
 * address of a page. The index is resolved to a file on disk or to the compiled-in copy, the
 * contexts table beside it is parsed, and the matching row gives the URL. Nothing is cached, so
 * each topic lookup reads the table again. Problems come back as error strings or empty values.
 */
#include "help/help_books.h"

#include "foundation/language/language_table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace wf {

// The result points into Rows: it holds only while this object lives and its rows are not changed.
const THelpContextRow* THelpContexts::Find(int context) const {
    for (const THelpContextRow& row : Rows)
        if (row.Context == context) return &row;
    return nullptr;
}

namespace {

// A page name stays inside its book: relative, no "..", no scheme.
bool pageStaysInBook(const QString& page) {
    // Refusing ":" rules out schemes, drive letters and Qt resource paths at once.
    if (page.isEmpty() || page.startsWith(u'/') || page.contains(u':') || page.contains(u'\\')) return false;
    const QStringList parts = page.split(u'/');
    // Empty parts come from "a//b" or a trailing "/". "sub/page.html" passes, "sub/../page.html"
    // does not.
    return !parts.contains(QStringLiteral("..")) && !parts.contains(QString());
}

QString bookFolderName(const QString& indexFile) {
    return QFileInfo(indexFile).absoluteDir().dirName();
}

} // namespace

THelpContexts ParseHelpContexts(const QString& text) {
    THelpContexts result;
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(u'\r')) line.chop(1);
        // Only a "#" in the very first column marks a comment; an indented one is parsed as a row
        // and reported.
        if (line.trimmed().isEmpty() || line.startsWith(u'#')) continue;
        const auto fail = [&](const QString& why) {
            // Skipped lines are counted too, so the number matches what a text editor shows.
            result.Errors << QStringLiteral("line %1: %2").arg(i + 1).arg(why);
        };
        // Empty parts are kept: a row without an anchor still needs its second tab, or it has two
        // columns and is refused.
        const QStringList columns = line.split(u'\t');
        if (columns.size() != 3) {
            fail(QStringLiteral("three columns expected"));
            continue;
        }
        bool ok = false;
        const int context = columns[0].trimmed().toInt(&ok);
        if (!ok || context <= 0) {
            fail(QStringLiteral("no help context: \"%1\"").arg(columns[0]));
            continue;
        }
        const QString page = columns[1].trimmed();
        if (!pageStaysInBook(page)) {
            fail(QStringLiteral("no page of the book: \"%1\"").arg(columns[1]));
            continue;
        }
        // The first valid row of a context wins. A row refused above does not reserve its number.
        if (result.Find(context)) {
            fail(QStringLiteral("context %1 listed twice").arg(context));
            continue;
        }
        result.Rows.push_back({context, page, columns[2].trimmed()});
    }
    return result;
}

QString CompiledHelpBook(const QString& indexFile) {
    const QString folder = bookFolderName(indexFile);
    if (folder.isEmpty()) return {};
    // Only the last folder and the file name count: "/data/help/trans_de/index.html" becomes
    // ":/help/trans_de/index.html".
    const QString compiled = QStringLiteral(":/help/%1/%2").arg(folder, QFileInfo(indexFile).fileName());
    return QFileInfo(compiled).isFile() ? compiled : QString();
}

QString ResolveHelpBook(const QString& indexFile) {
    if (indexFile.isEmpty()) return {};
    if (QFileInfo(indexFile).isFile()) return QFileInfo(indexFile).absoluteFilePath();
    return CompiledHelpBook(indexFile);
}

THelpContexts LoadHelpContexts(const QString& indexFile) {
    const QString book = ResolveHelpBook(indexFile);
    THelpContexts none;
    if (book.isEmpty()) {
        none.Errors << QStringLiteral("no help book %1").arg(indexFile);
        return none;
    }
    // Taken from the folder of the index that was actually found, so a book on disk is never
    // paired with the compiled-in table.
    QFile file(QFileInfo(book).dir().filePath(QStringLiteral("contexts.tsv")));
    if (!file.open(QIODevice::ReadOnly)) {
        none.Errors << QStringLiteral("cannot read %1").arg(file.fileName());
        return none;
    }
    return ParseHelpContexts(QString::fromUtf8(file.readAll()));
}

namespace {

// Qt names a resource ":/help/..." as a file but "qrc:/help/..." as a URL, so the colon is dropped
// and the scheme set.
QUrl urlOf(const QString& path) {
    if (path.startsWith(u':')) {
        QUrl url;
        url.setScheme(QStringLiteral("qrc"));
        url.setPath(path.mid(1));
        return url;
    }
    return QUrl::fromLocalFile(path);
}

} // namespace

QUrl HelpTopicUrl(const QString& indexFile, int context) {
    const QString book = ResolveHelpBook(indexFile);
    if (book.isEmpty()) return {};
    // A resolved path resolves to itself, so the table and the page come from the same book.
    const THelpContexts contexts = LoadHelpContexts(book);
    const THelpContextRow* row = contexts.Find(context);
    if (row) {
        const QString page = QFileInfo(book).dir().filePath(row->Page);
        // A page that is listed but does not exist falls through to the index, like an unlisted
        // context.
        if (QFileInfo(page).isFile()) {
            QUrl url = urlOf(page);
            if (!row->Anchor.isEmpty()) url.setFragment(row->Anchor);
            return url;
        }
    }
    return urlOf(book);
}

int HelpBookLanguage(const QString& indexFile) {
    const QString folder = bookFolderName(indexFile);
    // The last underscore counts, so "my_book_de" gives "de"; a name without one gives an empty
    // code and thus English.
    const qsizetype underscore = folder.lastIndexOf(u'_');
    const QString code = underscore < 0 ? QString() : folder.mid(underscore + 1).toLower();
    return code == u"de" ? LanguageGerman : LanguageEnglish;
}

} // namespace wf
