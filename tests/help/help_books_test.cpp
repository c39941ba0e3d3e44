/*
 * Checks the lookup from a context number to a help page, then the shipped books themselves.
 * ParseHelpContexts turns the text of contexts.tsv into rows and errors; HelpTopicUrl combines
 * such a table with the book that ResolveHelpBook finds, on disk or else among the compiled-in
 * resources. The last two tests run the same walk over two roots, the source tree and the
 * resources: checkBooks compares the language editions of a book, and checkBook reads one folder
 * and hands back the contexts it lists. The tests share no state.
 */
#include "help/help_books.h"

#include "foundation/language/language_table.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

namespace wf {
namespace {

TEST(HelpContexts, ReadsRowsAndReportsBadLines) {
    // Of these lines three are good, eight are bad and two are skipped. The first good row ends in
    // "\r\n" and its anchor must still come out as plain "top"; the row for 2700 ends in a tab, so
    // it has its third column, only empty.
    const THelpContexts contexts = ParseHelpContexts(QStringLiteral("# comment\n"
                                                                    "\n"
                                                                    "1000\tmain_window.html\ttop\r\n"
                                                                    "2010\tfind_replace.html\tfind\n"
                                                                    "2700\tpages/options.html\t\n"
                                                                    "2020\tfind_replace.html\n"          // 2 columns
                                                                    "abc\tx.html\ttop\n"                 // no number
                                                                    "0\tx.html\ttop\n"                   // not positive
                                                                    "3000\t../outside.html\ttop\n"       // leaves the book
                                                                    "3100\t/etc/passwd\ttop\n"           // absolute
                                                                    "3200\thttp://example.org/\ttop\n"   // not a page
                                                                    "3300\t\ttop\n"                      // empty page
                                                                    "1000\tother.html\ttop\n"));         // twice
    // An assertion that stops the test, because the lines below index into Rows.
    ASSERT_EQ(contexts.Rows.size(), 3u);
    EXPECT_EQ(contexts.Rows[0].Context, 1000);
    EXPECT_EQ(contexts.Rows[0].Page, "main_window.html");
    EXPECT_EQ(contexts.Rows[0].Anchor, "top");
    EXPECT_EQ(contexts.Rows[2].Page, "pages/options.html");
    EXPECT_TRUE(contexts.Rows[2].Anchor.isEmpty());
    ASSERT_NE(contexts.Find(2010), nullptr);
    EXPECT_EQ(contexts.Find(2010)->Anchor, "find");
    EXPECT_EQ(contexts.Find(4800), nullptr);
    // One error for each of the lines from 2020 down to the second 1000. The repeated 1000 is
    // reported and the first row keeps the number, so Rows[0] still names main_window.html.
    EXPECT_EQ(contexts.Errors.size(), 8);
    // Line numbers count from 1 and include the comment and the blank line: the two-column row for
    // 2020 is the sixth line of the text.
    EXPECT_TRUE(contexts.Errors.first().startsWith("line 6:")) << contexts.Errors.first().toStdString();
}

TEST(HelpBooks, TopicAddressesOfABookOnDisk) {
    QTemporaryDir folder;
    const QString book = folder.filePath(QStringLiteral("help/trans_de"));
    ASSERT_TRUE(QDir().mkpath(book));
    // The file closes when the lambda returns, so the text is on disk before the next call reads
    // it. A failed ASSERT_TRUE leaves only the lambda, not the test.
    const auto write = [&](const QString& name, const QByteArray& text) {
        QFile file(book + u'/' + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    write(QStringLiteral("index.html"), "<html><body>index</body></html>");
    write(QStringLiteral("main.html"), "<html><body><a name=\"top\"></a></body></html>");
    // missing.html is named here but never written, which gives context 1910 a row without a page.
    write(QStringLiteral("contexts.tsv"), "1000\tmain.html\ttop\n1910\tmissing.html\ttop\n");
    const QString index = book + QStringLiteral("/index.html");

    EXPECT_EQ(ResolveHelpBook(index), index);
    QUrl url = HelpTopicUrl(index, 1000);
    EXPECT_EQ(url.toLocalFile(), book + QStringLiteral("/main.html"));
    EXPECT_EQ(url.fragment(), "top");
    // A context the book does not list, or whose page is missing, shows the index.
    EXPECT_EQ(HelpTopicUrl(index, 4711).toLocalFile(), index);
    EXPECT_EQ(HelpTopicUrl(index, 1910).toLocalFile(), index);
    // No trans_en folder was written, so the language can be told without the book being on disk.
    EXPECT_EQ(HelpBookLanguage(index), LanguageGerman);
    EXPECT_EQ(HelpBookLanguage(folder.filePath(QStringLiteral("help/trans_en/index.html"))), LanguageEnglish);
}

TEST(HelpBooks, ABookMissingOnDiskIsReadFromTheProgram) {
    const QString missing = QStringLiteral("/nonexistent/help/trans_de/index.html");
    // The tail of the path, help/trans_de/index.html, is kept and looked up below ":/".
    EXPECT_EQ(ResolveHelpBook(missing), ":/help/trans_de/index.html");
    const QUrl url = HelpTopicUrl(missing, 1000);
    // Resource files have two spellings in Qt: ":/help/..." as a file path and "qrc:/help/..." as
    // a URL. ResolveHelpBook gives the first, HelpTopicUrl the second.
    EXPECT_EQ(url.scheme(), "qrc");
    EXPECT_EQ(url.path(), "/help/trans_de/main_window.html");
    // A book this program does not have at all is nowhere.
    EXPECT_TRUE(ResolveHelpBook(QStringLiteral("/nonexistent/help/nobook_en/index.html")).isEmpty());
    EXPECT_TRUE(HelpTopicUrl(QStringLiteral("/nonexistent/help/nobook_en/index.html"), 1000).isEmpty());
    EXPECT_TRUE(ResolveHelpBook(QString()).isEmpty());
}

// ---- the books themselves: in the source tree and as compiled into the program ----

// Every context a window of this suite names: the books must explain each.
const std::set<int>& transContexts() {
    // Built on the first call and kept, so the reference handed out stays valid. A new context
    // number must be added here and to both language editions, or checkBooks does not ask for it.
    static const std::set<int> contexts = {1000, 1910, 2000, 2010, 2020, 2030, 2040, 2050, 2051, 2052, 2053,
                                           2054, 2060, 2310, 2320, 2330, 2340, 2400, 2500, 2700, 2800, 2850,
                                           2900, 3000, 3100, 3200, 3300, 3400, 3500, 3600, 3650, 3700, 3800,
                                           4800};
    return contexts;
}
// The dictionary program's book: the dictionary window and the windows it opens.
const std::set<int>& extdictContexts() {
    // Each number here is also in the set above, but the two books are separate and each must
    // explain its own contexts.
    static const std::set<int> contexts = {2000, 2030, 2040, 2050, 2051, 2052, 2053, 2054, 2060, 2400, 2500};
    return contexts;
}

// A file that cannot be opened gives the same empty string as an empty file. checkBook counts on
// this: an empty text means a missing page or a broken link.
QString readText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The anchor is escaped, so a dot in it matches only a dot. The closing quote makes the match end
// where the anchor ends: "top" is not found in name="top2". Attributes in single quotes are not
// matched.
bool pageHasAnchor(const QString& html, const QString& anchor) {
    const QString quoted = QRegularExpression::escape(anchor);
    return QRegularExpression(QStringLiteral("(name|id)=\"%1\"").arg(quoted)).match(html).hasMatch();
}

// Checks one book folder; returns its contexts.
std::set<int> checkBook(const QString& folder) {
    // Adds the folder to each failure reported below, since the same checks run for several books.
    // They are all EXPECT checks: the ASSERT forms need a function that returns void, and going on
    // lists every fault of a book in one run.
    SCOPED_TRACE(folder.toStdString());
    std::set<int> listed;
    const QDir dir(folder);
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("index.html"))).isFile());
    const THelpContexts contexts = ParseHelpContexts(readText(dir.filePath(QStringLiteral("contexts.tsv"))));
    EXPECT_TRUE(contexts.Errors.isEmpty()) << contexts.Errors.join(u'\n').toStdString();
    for (const THelpContextRow& row : contexts.Rows) {
        // Listed even when its page turns out to be missing, so that such a fault is not reported
        // a second time as a context the book lacks.
        listed.insert(row.Context);
        const QString html = readText(dir.filePath(row.Page));
        EXPECT_FALSE(html.isEmpty()) << row.Context << ": no page " << row.Page.toStdString();
        if (!row.Anchor.isEmpty()) {
            EXPECT_TRUE(pageHasAnchor(html, row.Anchor))
                << row.Context << ": no anchor " << row.Anchor.toStdString() << " in " << row.Page.toStdString();
        }
    }
    // Every link inside the book leads to a page of the book, and to an anchor it has.
    const QRegularExpression link(QStringLiteral("href=\"([^\"]*)\""));
    const QStringList pages = dir.entryList({QStringLiteral("*.html")}, QDir::Files);
    // The index and at least one page more. Without this an empty folder would pass the loop below
    // unchecked.
    EXPECT_GE(pages.size(), 2);
    for (const QString& page : pages) {
        const QString html = readText(dir.filePath(page));
        EXPECT_TRUE(html.contains(QStringLiteral("<title>"))) << page.toStdString() << " has no title";
        for (auto it = link.globalMatch(html); it.hasNext();) {
            const QString href = it.next().captured(1);
            // Addresses outside the book are not followed, so the test needs no network. The
            // "http" prefix covers https too.
            if (href.startsWith(QStringLiteral("http")) || href.startsWith(QStringLiteral("mailto:"))) continue;
            // "options.html#speech" splits into the page options.html and the anchor speech.
            // "#top" leaves an empty target, which means the page itself, and "index.html" has no
            // hash and so no anchor to check.
            const qsizetype hash = href.indexOf(u'#');
            const QString target = hash < 0 ? href : href.left(hash);
            const QString anchor = hash < 0 ? QString() : href.mid(hash + 1);
            const QString targetHtml = target.isEmpty() ? html : readText(dir.filePath(target));
            EXPECT_FALSE(targetHtml.isEmpty()) << page.toStdString() << ": broken link " << href.toStdString();
            if (!anchor.isEmpty()) {
                EXPECT_TRUE(pageHasAnchor(targetHtml, anchor))
                    << page.toStdString() << ": broken link " << href.toStdString();
            }
        }
    }
    return listed;
}

// The root may be a folder or a resource path, as QDir and QFile read both. Below it the books lie
// as trans_en, trans_de, extdict_en and extdict_de.
void checkBooks(const QString& root) {
    for (const char* book : {"trans", "extdict"}) {
        const std::set<int> english = checkBook(root + QStringLiteral("/%1_en").arg(QLatin1String(book)));
        const std::set<int> german = checkBook(root + QStringLiteral("/%1_de").arg(QLatin1String(book)));
        // With both sets equal, checking the wanted contexts against the English one covers the
        // German book as well.
        EXPECT_EQ(english, german) << book << ": the English and German books list other contexts";
        const std::set<int>& wanted = QLatin1String(book) == QLatin1String("trans") ? transContexts()
                                                                                    : extdictContexts();
        // A book may list more contexts than are wanted; only a missing one fails.
        for (int context : wanted)
            EXPECT_TRUE(english.count(context)) << book << " does not explain context " << context;
    }
}

TEST(HelpBooks, TheInstalledBooksAreWhole) {
    // The macro must be defined by the build as a string literal, since QStringLiteral takes
    // nothing else.
    checkBooks(QStringLiteral(WRENFIELD_HELP_BOOKS));
}

TEST(HelpBooks, TheCompiledInBooksAreWhole) {
    checkBooks(QStringLiteral(":/help"));
}

} // namespace
} // namespace wf
