// The updater's HTTPS client against a server on 127.0.0.1: only https, redirects only to https,
// certificates always checked, a download counts only when it is whole, and nothing stays behind of one
// that failed or was aborted.

#include "updater_fixture.h"

#include "updater/internet_module.h"

#include <QFileInfo>
#include <QElapsedTimer>
#include <QTimer>

namespace wf::testing {
namespace {

// Gives each test its own client and an empty download folder, so that a changed timeout or a
// leftover file does not reach the next test.
class InternetModuleTest : public UpdaterFixture {
protected:
    void SetUp() override {
        UpdaterFixture::SetUp();
        // A fatal failure in SetUp keeps the test body from running without a folder.
        ASSERT_TRUE(folder.isValid());
        // The closing slash is needed: the tests append file names directly to folderPath.
        folderPath = folder.path() + u'/';
    }
    // Hidden and system files are listed too, so that a partial file under a dotted name would be
    // noticed.
    QStringList files() const { return QDir(folderPath).entryList(QDir::Files | QDir::Hidden | QDir::System); }

    TdmInternet internet;
    QTemporaryDir folder;
    QString folderPath;
};

TEST_F(InternetModuleTest, FetchesTextOverHttps) {
    // The single byte \xe9 is not valid UTF-8, so decoding the text as UTF-8 would not give the
    // expected character.
    server->Serve(QStringLiteral("/list"), QByteArray("<updates>\xe9</updates>"));
    QString text;
    EXPECT_TRUE(internet.GetText(server->Url(QStringLiteral("/list")), QString(), text));
    EXPECT_EQ(text, QStringLiteral("<updates>\u00e9</updates>")); // each byte one character
    // An ASSERT, because first() below needs an element. The empty agent passed to GetText stands
    // for the default one.
    ASSERT_EQ(server->UserAgents().size(), 1);
    EXPECT_EQ(server->UserAgents().first(), TdmInternet::DefaultUserAgent);

    // An address without a scheme is fetched over https.
    const QString bare = server->Url(QStringLiteral("/list")).mid(QStringLiteral("https://").size());
    EXPECT_TRUE(internet.GetText(bare, QStringLiteral("Tester/1"), text));
    // The second request in the server's log shows that the bare address really led to this
    // server.
    EXPECT_EQ(server->RequestCount(QStringLiteral("/list")), 2);
    EXPECT_EQ(server->UserAgents().last(), QStringLiteral("Tester/1"));
}

TEST_F(InternetModuleTest, RefusesWhatIsNotHttps) {
    const QString port = QString::number(server->Port());
    for (const QString& address : {QStringLiteral("http://127.0.0.1:%1/list").arg(port),
                                   QStringLiteral("ftp://127.0.0.1:%1/list").arg(port),
                                   QStringLiteral("file:///etc/passwd"), QStringLiteral("https://"), QString()}) {
        // Filled beforehand, so that the check below shows that a refused call clears the text.
        QString text = QStringLiteral("old");
        EXPECT_FALSE(internet.GetText(address, QString(), text)) << qPrintable(address);
        EXPECT_TRUE(text.isEmpty());
        QString name;
        EXPECT_FALSE(internet.DownloadFile(address, folderPath, name, true, false)) << qPrintable(address);
    }
    EXPECT_TRUE(server->Requests().isEmpty());
    EXPECT_TRUE(files().isEmpty());
}

TEST_F(InternetModuleTest, RedirectsOnlyToHttps) {
    server->Serve(QStringLiteral("/file.bin"), QByteArray("payload"));
    server->Redirect(QStringLiteral("/moved"), server->Url(QStringLiteral("/file.bin")));
    // Differs from the target of /moved in the scheme alone, so the scheme is what decides between
    // the two.
    server->Redirect(QStringLiteral("/to-http"),
                     QStringLiteral("http://127.0.0.1:%1/file.bin").arg(server->Port()));
    server->Redirect(QStringLiteral("/loop"), server->Url(QStringLiteral("/loop")));

    QString text;
    EXPECT_TRUE(internet.GetText(server->Url(QStringLiteral("/moved")), QString(), text));
    EXPECT_EQ(text, QStringLiteral("payload"));

    EXPECT_FALSE(internet.GetText(server->Url(QStringLiteral("/to-http")), QString(), text));
    // The text still held "payload" from the call before, so being empty shows that the failed
    // call cleared it.
    EXPECT_TRUE(text.isEmpty());
    QString name;
    EXPECT_FALSE(internet.DownloadFile(server->Url(QStringLiteral("/to-http")), folderPath, name, true, false));
    EXPECT_TRUE(files().isEmpty());

    EXPECT_FALSE(internet.GetText(server->Url(QStringLiteral("/loop")), QString(), text));
    // Bounded: the first request and MaxRedirects more (a request may be sent again when the server
    // closed its connection just before it).
    EXPECT_LE(server->RequestCount(QStringLiteral("/loop")), 2 * (TdmInternet::MaxRedirects + 1));
}

TEST_F(InternetModuleTest, NeverIgnoresCertificateErrors) {
    // A second server beside the fixture's own. Its paths are served like any others, so only the
    // certificate can make the calls fail.
    HttpsTestServer untrusted(true);
    untrusted.Serve(QStringLiteral("/list"), QByteArray("<updates/>"));
    untrusted.Serve(QStringLiteral("/setup.bin"), QByteArray("payload"));
    QString text;
    EXPECT_FALSE(internet.GetText(untrusted.Url(QStringLiteral("/list")), QString(), text));
    EXPECT_TRUE(text.isEmpty());
    QString name;
    EXPECT_FALSE(internet.DownloadFile(untrusted.Url(QStringLiteral("/setup.bin")), folderPath, name, true, false));
    EXPECT_TRUE(files().isEmpty());
    EXPECT_TRUE(untrusted.Requests().isEmpty()); // no request went over the refused connection
}

TEST_F(InternetModuleTest, RefusesAnOversizedText) {
    // Only one byte over the limit, so a limit that is off by one would show. The reply also
    // declares this length, so the test does not tell whether the header or the counted bytes led
    // to the refusal.
    server->Serve(QStringLiteral("/huge"), QByteArray(TdmInternet::MaxTextBytes + 1, 'x'));
    QString text;
    EXPECT_FALSE(internet.GetText(server->Url(QStringLiteral("/huge")), QString(), text));
    EXPECT_TRUE(text.isEmpty());
}

TEST_F(InternetModuleTest, DownloadsWholeFilesOnly) {
    server->Serve(QStringLiteral("/good/setup.bin"), QByteArray("the whole file"));
    server->Serve(QStringLiteral("/empty.bin"), QByteArray());
    // The error reply has a body, which must not be saved as if it were the file.
    server->Serve(QStringLiteral("/error.bin"), TestResponse{500, "server error page", {}, -1, -1});
    // Declares 1000 bytes but sends 9 and closes, so the file is cut short although the status is
    // 200.
    server->Serve(QStringLiteral("/short.bin"), TestResponse{200, "only part", {}, 1000, -1});

    QString name;
    EXPECT_TRUE(internet.DownloadFile(server->Url(QStringLiteral("/good/setup.bin")), folderPath, name, true, false));
    EXPECT_EQ(name, QStringLiteral("setup.bin"));
    QFile written(folderPath + name);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("the whole file"));
    written.close();

    // /missing.bin was never served and gets the server's 404. /empty.bin arrives complete with
    // status 200, but a download of no bytes counts as failed too.
    for (const QString& path : {QStringLiteral("/empty.bin"), QStringLiteral("/missing.bin"),
                                QStringLiteral("/error.bin"), QStringLiteral("/short.bin")}) {
        QString failedName;
        EXPECT_FALSE(internet.DownloadFile(server->Url(path), folderPath, failedName, true, false)) << qPrintable(path);
        // This needs a name even from a failed download: with an empty one the path would be the
        // folder itself, which exists.
        EXPECT_FALSE(QFileInfo::exists(folderPath + failedName)) << qPrintable(path);
        EXPECT_FALSE(internet.LastError().isEmpty()) << qPrintable(path);
    }
    // The good download from before is still there, and the four failures added nothing.
    EXPECT_EQ(files(), QStringList{QStringLiteral("setup.bin")});
}

TEST_F(InternetModuleTest, NamesOfDownloads) {
    server->Serve(QStringLiteral("/setup.bin"), QByteArray("new"));
    // Other content than the server's, so that the last check can tell a replaced file from an
    // untouched one.
    ASSERT_TRUE(writeFile(folderPath + QStringLiteral("setup.bin"), "old"));

    // Without keep-name an existing file keeps its name and the download takes a free one.
    QString name;
    // The last two arguments of DownloadFile are keep-name and skip-when-present.
    EXPECT_TRUE(internet.DownloadFile(server->Url(QStringLiteral("/setup.bin")), folderPath, name, false, false));
    EXPECT_EQ(name, QStringLiteral("setup[1].bin"));
    // With skip-when-present nothing is fetched.
    QString skipped;
    const int before = server->RequestCount(QStringLiteral("/setup.bin"));
    // The result is false although nothing went wrong: true means that a file was fetched.
    EXPECT_FALSE(internet.DownloadFile(server->Url(QStringLiteral("/setup.bin")), folderPath, skipped, true, true));
    EXPECT_EQ(server->RequestCount(QStringLiteral("/setup.bin")), before);
    // With keep-name the file is replaced.
    QString kept;
    EXPECT_TRUE(internet.DownloadFile(server->Url(QStringLiteral("/setup.bin")), folderPath, kept, true, false));
    EXPECT_EQ(kept, QStringLiteral("setup.bin"));
    QFile replaced(folderPath + kept);
    ASSERT_TRUE(replaced.open(QIODevice::ReadOnly));
    EXPECT_EQ(replaced.readAll(), QByteArray("new"));
}

// Names from the list's links: the file lands under the name handed back, whole, and nothing else appears.
TEST_F(InternetModuleTest, NamesFromLinksAreNamesTheFolderTakes) {
    // Each of these letters takes two bytes in UTF-8, so the name has 408 bytes before its
    // extension, more than the 255 that common Linux file systems allow.
    const QString umlauts = QString(204, u'\u00e4');
    const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(umlauts));
    // The server looks paths up as the request line gives them, so the keys are in percent-encoded
    // form, while the addresses below hold the characters themselves.
    server->Serve(QStringLiteral("/good.sh?x=/../../evil.sh"), QByteArray("script"));
    server->Serve(QStringLiteral("/a%00b.sh"), QByteArray("nul"));
    server->Serve(u'/' + encoded + QStringLiteral(".zip"), QByteArray("zip"));
    // The name comes from the path before the query, and the NUL is dropped. For the long name,
    // 125 letters make 250 bytes and ".zip" 4 more: 254, and one more letter would pass 255. The
    // second time 119 letters make 242 bytes with the extension, which leaves 13 for a counter.
    const struct {
        QString address;
        QString name;
    } cases[] = {
        {server->Url(QStringLiteral("/good.sh?x=/../../evil.sh")), QStringLiteral("good.sh")},
        {server->Url(QStringLiteral("/a")) + QChar(u'\0') + QStringLiteral("b.sh"), QStringLiteral("ab.sh")},
        {server->Url(u'/' + umlauts + QStringLiteral(".zip")), QString(125, u'\u00e4') + QStringLiteral(".zip")},
        // Again: the free name beside the first one (shortened to leave room for a counter) still fits.
        {server->Url(u'/' + umlauts + QStringLiteral(".zip")), QString(119, u'\u00e4') + QStringLiteral(".zip")},
    };
    QStringList expected;
    for (const auto& c : cases) {
        QString name;
        // Keep-name is off, so the repeated address has to find a free name instead of replacing
        // the first file.
        EXPECT_TRUE(internet.DownloadFile(c.address, folderPath, name, false, false))
            << qPrintable(c.address.left(60)) << ": " << qPrintable(internet.LastError());
        EXPECT_EQ(name, c.name);
        EXPECT_TRUE(QFileInfo(folderPath + name).isFile());
        expected.append(c.name);
    }
    // Both lists are sorted the same way, because the folder's own order need not match that of
    // QStringList::sort.
    expected.sort();
    QStringList present = files();
    present.sort();
    EXPECT_EQ(present, expected);
}

TEST_F(InternetModuleTest, AbortMidDownloadLeavesNothing) {
    // The server sends 50000 of the 200000 bytes and then stalls, so the download cannot complete
    // before the abort takes effect.
    server->Serve(QStringLiteral("/big.bin"), TestResponse{200, QByteArray(200000, 'b'), {}, -1, 50000});
    std::vector<qint64> reported;
    // The connection lasts for the rest of the test, so it also aborts the text request further
    // down.
    QObject::connect(&internet, &TdmInternet::bytesReceived, [&](qint64 received, qint64) {
        reported.push_back(received);
        // A report of 0 bytes is passed over, so that the abort falls in the middle of the body.
        if (received > 0) internet.Abort();
    });
    QElapsedTimer timer;
    timer.start();
    QString name;
    EXPECT_FALSE(internet.DownloadFile(server->Url(QStringLiteral("/big.bin")), folderPath, name, true, false));
    EXPECT_FALSE(reported.empty());
    EXPECT_TRUE(files().isEmpty());
    EXPECT_FALSE(internet.Busy());
    // The timer is not restarted, so the same limit at the end of the test covers both requests
    // together.
    EXPECT_LT(timer.elapsed(), 30000);

    // An aborted text reads "XXX".
    server->Serve(QStringLiteral("/slow-list"), TestResponse{200, QByteArray(1000, 'l'), {}, -1, 10});
    QString text;
    EXPECT_FALSE(internet.GetText(server->Url(QStringLiteral("/slow-list")), QString(), text));
    EXPECT_EQ(text, QStringLiteral("XXX"));
    EXPECT_LT(timer.elapsed(), 30000);
}

TEST_F(InternetModuleTest, InactivityEndsARequest) {
    // Read before SetTimeout changes it, to check the value a new client starts with.
    EXPECT_EQ(internet.Timeout(), TdmInternet::DefaultTimeoutSeconds);
    internet.SetTimeout(1);
    // 100 of 5000 bytes arrive and then nothing, so the one second set above runs out while the
    // connection is still open.
    server->Serve(QStringLiteral("/stalled.bin"), TestResponse{200, QByteArray(5000, 's'), {}, -1, 100});
    QString name;
    EXPECT_FALSE(internet.DownloadFile(server->Url(QStringLiteral("/stalled.bin")), folderPath, name, true, false));
    EXPECT_TRUE(files().isEmpty());
    // The message shows that the request ended for want of data and not through some other
    // failure.
    EXPECT_TRUE(internet.LastError().contains(QStringLiteral("no data")));
}

TEST_F(InternetModuleTest, UnreachableServer) {
    QString text;
    // Nothing listens on this port, so the connection itself fails and there is no reply to judge.
    EXPECT_FALSE(internet.GetText(QStringLiteral("https://127.0.0.1:%1/list").arg(closedPort()), QString(), text));
    EXPECT_TRUE(text.isEmpty());
}

} // namespace
} // namespace wf::testing
