// The update check and the downloads of TUpdater against an HTTPS server on 127.0.0.1: what is offered,
// what is written to the settings store, and that only checked files are started.

#include "updater_fixture.h"

#include "qt_event_loop.h"

#include <QDate>
#include <QFileInfo>
#include <QTimer>

namespace wf::testing {
namespace {

// Adds an updater and a question that keeps a record of its calls. GoogleTest constructs the
// members before SetUp runs, so the updater exists before the store and the cache folder are
// switched; the tests call it after that.
class UpdaterTest : public UpdaterFixture {
protected:
    // Runs a check; the question is answered with accept.
    void execute(bool accept = true) {
        question.Accept = accept;
        updater.SetQuestion(&question);
        updater.Execute();
    }

    // Records each question (number of updates, total size) and answers it.
    struct RecordingQuestion : UpdateQuestion {
        // A reference to the fixture's vector, which therefore must outlive the question.
        std::vector<std::pair<int, qint64>>& Asked;
        bool Accept = true;
        explicit RecordingQuestion(std::vector<std::pair<int, qint64>>& asked) : Asked(asked) {}
        bool DownloadUpdates(TUpdater&, int count, qint64 total) override {
            Asked.push_back({count, total});
            return Accept;
        }
    };

    // Declared before question, which binds to it on construction. Entries add up over several
    // execute() calls of one test.
    std::vector<std::pair<int, qint64>> asked;
    RecordingQuestion question{asked};
    TUpdater updater;
};

// Having no address is not a failed check: no request is made, ListFailed() stays false and
// neither root gets a date.
TEST_F(UpdaterTest, WithoutAnAddressNothingIsAskedOrWritten) {
    execute();
    EXPECT_TRUE(server->Requests().isEmpty());
    EXPECT_EQ(asked, (std::vector<std::pair<int, qint64>>{{0, 0}})); // the owner is still asked, with 0
    EXPECT_FALSE(stored(RegistryRoot::CurrentUser, TUpdater::UpdateLastCheckName));
    EXPECT_FALSE(stored(RegistryRoot::LocalMachine, TUpdater::UpdateLastCheckName));
    EXPECT_FALSE(updater.ListFailed());
}

// The date records that a check was tried, not that it succeeded. It goes to both roots, as the
// machine root takes writes here.
TEST_F(UpdaterTest, AnUnreachableListStillWritesTheDateOfTheCheck) {
    setListAddress(QStringLiteral("https://127.0.0.1:%1/updates.xml").arg(closedPort()));
    execute();
    EXPECT_TRUE(updater.ListFailed());
    EXPECT_EQ(updater.Items().Count(), 0);
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    EXPECT_EQ(stored(RegistryRoot::CurrentUser, TUpdater::UpdateLastCheckName), today);
    EXPECT_EQ(stored(RegistryRoot::LocalMachine, TUpdater::UpdateLastCheckName), today);
    EXPECT_TRUE(QDate::fromString(today, Qt::ISODate).isValid());
}

// Covers the fallback from the user's root to the machine's, and that an empty list is a
// successful check.
TEST_F(UpdaterTest, TheMachineAddressServesWhenTheUserHasNone) {
    // The address can be stored under the machine root just while that root takes writes; the
    // permission is withdrawn before the check.
    store->setWritable(RegistryRoot::LocalMachine, true);
    server->Serve(QStringLiteral("/updates.xml"), list({}).toUtf8());
    setListAddress(server->Url(QStringLiteral("/updates.xml")), RegistryRoot::LocalMachine);
    // An ordinary user cannot write the machine's values: the user's date is written all the same.
    store->setWritable(RegistryRoot::LocalMachine, false);
    execute();
    EXPECT_EQ(server->RequestCount(QStringLiteral("/updates.xml")), 1);
    EXPECT_FALSE(updater.ListFailed());
    EXPECT_TRUE(stored(RegistryRoot::CurrentUser, TUpdater::UpdateLastCheckName));
    EXPECT_FALSE(stored(RegistryRoot::LocalMachine, TUpdater::UpdateLastCheckName));
}

// An update counts as installed when a value named after its id stands under the product key.
// Either root will do, and so will the string "1" or the integer 1, which leaves UPD2 of the
// three.
TEST_F(UpdaterTest, InstalledUpdatesAreNotOfferedAgain) {
    const QByteArray file("#!/bin/sh\n");
    publishList({item(QStringLiteral("UPD1"), server->Url(QStringLiteral("/1.bin")), file),
                 item(QStringLiteral("UPD2"), server->Url(QStringLiteral("/2.bin")), file),
                 item(QStringLiteral("UPD3"), server->Url(QStringLiteral("/3.bin")), file)});
    ASSERT_TRUE(RegWriteString(RegistryRoot::CurrentUser, productKey(), QStringLiteral("UPD1"), QStringLiteral("1")));
    ASSERT_TRUE(RegWriteInteger(RegistryRoot::LocalMachine, productKey(), QStringLiteral("UPD3"), 1));
    // None of the three files is served: the test looks just at the item list the check leaves
    // behind.
    updater.CheckForUpdates();
    ASSERT_EQ(updater.Items().Count(), 1);
    EXPECT_EQ(updater.Items()[0].UpdateId, QStringLiteral("UPD2"));
}

// Follows two good updates through the whole run: one question, two downloads, two starts in list
// order.
TEST_F(UpdaterTest, DownloadsChecksAndStartsEachUpdateOnce) {
    const QByteArray first("#!/bin/sh\necho first\n");
    const QByteArray second("#!/bin/sh\necho second\n");
    server->Serve(QStringLiteral("/a/setup.sh"), first);
    server->Serve(QStringLiteral("/b/setup.sh"), second); // the same file name: the second gets another
    publishList({item(QStringLiteral("A"), server->Url(QStringLiteral("/a/setup.sh")), first),
                 item(QStringLiteral("B"), server->Url(QStringLiteral("/b/setup.sh")), second)});
    std::vector<std::pair<qint64, qint64>> progress;
    QObject::connect(&updater, &TUpdater::progress, [&](qint64 done, qint64 total) {
        progress.push_back({done, total});
    });
    execute();

    ASSERT_EQ(asked.size(), 1u);
    // One question covers the batch, with the sizes summed: 21 and 22 bytes give {2, 43}.
    EXPECT_EQ(asked[0], (std::pair<int, qint64>{2, first.size() + second.size()}));
    ASSERT_EQ(launcher.Programs.size(), 2u);
    EXPECT_EQ(launcher.Programs[0].Program, TUpdater::DownloadFolder() + QStringLiteral("setup.sh"));
    // The number goes before the extension, so the second file neither overwrites the first nor
    // loses its ".sh".
    EXPECT_EQ(launcher.Programs[1].Program, TUpdater::DownloadFolder() + QStringLiteral("setup[1].sh"));
    for (const auto& start : launcher.Programs) {
        EXPECT_TRUE(start.Arguments.isEmpty());
        // The server sends plain bytes, so the updater itself has to set the execute permission.
        EXPECT_TRUE(QFileInfo(start.Program).isExecutable());
    }
    QFile firstFile(launcher.Programs[0].Program);
    ASSERT_TRUE(firstFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(firstFile.readAll(), first);
    ASSERT_FALSE(progress.empty());
    // Progress counts over the batch and not per file: the last report is 43 of 43.
    EXPECT_EQ(progress.back(), (std::pair<qint64, qint64>{first.size() + second.size(), first.size() + second.size()}));
    for (const auto& [done, total] : progress) EXPECT_LE(done, total);
    EXPECT_TRUE(updater.FailedUpdates().isEmpty());
}

TEST_F(UpdaterTest, TheDownloadFolderIsPrivateAndEmptiedAtEachCheck) {
    const QString folder = TUpdater::DownloadFolder();
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(writeFile(folder + QStringLiteral("left-over.sh"), "old"));
    // Opens the folder to other users on purpose; otherwise the permission check below could pass
    // without the updater having tightened anything.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                                      QFile::ExeOther | QFile::WriteOther);
    const QByteArray file("#!/bin/sh\n");
    server->Serve(QStringLiteral("/setup.sh"), file);
    publishList({item(QStringLiteral("A"), server->Url(QStringLiteral("/setup.sh")), file)});
    execute();
    EXPECT_EQ(QFileInfo(folder).permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                                 QFile::ReadOther | QFile::WriteOther | QFile::ExeOther),
              QFile::Permissions());
    // The left-over file is gone and the new one remains, so the emptying comes before the
    // download.
    EXPECT_EQ(downloadFolderEntries(), QStringList{QStringLiteral("setup.sh")});

    // A link planted in place of the folder is not followed.
    QTemporaryDir elsewhere;
    ASSERT_TRUE(QDir(folder).removeRecursively());
    // DownloadFolder() ends with a slash. Chopping it makes the path name the link itself instead
    // of the folder it leads to.
    ASSERT_TRUE(QFile::link(elsewhere.path(), folder.chopped(1)));
    ASSERT_TRUE(TUpdater::PrepareDownloadFolder(folder));
    EXPECT_FALSE(QFileInfo(folder.chopped(1)).isSymLink());
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

// Each of the first five items fails, and GOOD stands last to show that a failure does not stop
// the items after it.
TEST_F(UpdaterTest, FailedDownloadsAreNotStartedAndLeaveNoFile) {
    const QByteArray good("#!/bin/sh\necho good\n");
    const QByteArray other("#!/bin/sh\necho other\n");
    server->Serve(QStringLiteral("/good.sh"), good);
    // The EMPTY item states size 0 and the matching digest of no bytes, so it agrees with what is
    // served and is refused all the same.
    server->Serve(QStringLiteral("/empty.sh"), QByteArray());
    // Sends the first 5 bytes of a file whose item states 20.
    server->Serve(QStringLiteral("/short.sh"), TestResponse{200, good.left(5), {}, good.size(), -1});
    server->Serve(QStringLiteral("/digest.sh"), other);
    publishList({
        item(QStringLiteral("EMPTY"), server->Url(QStringLiteral("/empty.sh")), QByteArray()),
        item(QStringLiteral("MISSING"), server->Url(QStringLiteral("/missing.sh")), good),
        item(QStringLiteral("SHORT"), server->Url(QStringLiteral("/short.sh")), good),
        item(QStringLiteral("DIGEST"), server->Url(QStringLiteral("/digest.sh")), good), // says good's digest
        item(QStringLiteral("HTTP"), QStringLiteral("http://127.0.0.1:%1/good.sh").arg(server->Port()), good),
        item(QStringLiteral("GOOD"), server->Url(QStringLiteral("/good.sh")), good),
    });
    execute();
    // Failed items stay in the list; they are reported through FailedUpdates() and not removed.
    ASSERT_EQ(updater.Items().Count(), 6);
    ASSERT_EQ(launcher.Programs.size(), 1u);
    // The name carries no number although the HTTP item's link ends in the same file name: the
    // refused item took no name in the folder.
    EXPECT_EQ(launcher.Programs[0].Program, TUpdater::DownloadFolder() + QStringLiteral("good.sh"));
    EXPECT_EQ(downloadFolderEntries(), QStringList{QStringLiteral("good.sh")});
    // Failures are listed in list order, by their verupdate text.
    EXPECT_EQ(updater.FailedUpdates(),
              (QStringList{QStringLiteral("EMPTY 1.0.1"), QStringLiteral("MISSING 1.0.1"), QStringLiteral("SHORT 1.0.1"),
                           QStringLiteral("DIGEST 1.0.1"), QStringLiteral("HTTP 1.0.1")}));
    EXPECT_EQ(server->RequestCount(QStringLiteral("/good.sh")), 1); // the http link made no request
}

// Runs one updater under three keys in turn: none, another publisher's and the right one.
TEST_F(UpdaterTest, SignaturesAreCheckedAgainstThePublisherKey) {
    const QByteArray signedFile("#!/bin/sh\necho signed\n");
    const QByteArray forged("#!/bin/sh\necho forged\n");
    const QByteArray signature = testAuthority().Sign(signedFile);
    ASSERT_EQ(signature.size(), 64);
    const QString signatureText = QString::fromLatin1(signature.toBase64());
    // A genuine signature by the right key, but over the first 10 bytes of the file, which are
    // just its "#!/bin/sh" line. Size and digest of the FORGED item are correct, so the signature
    // alone can give it away.
    const QString forgedSignature = QString::fromLatin1(testAuthority().Sign(forged.left(10)).toBase64());
    server->Serve(QStringLiteral("/signed.sh"), signedFile);
    server->Serve(QStringLiteral("/forged.sh"), forged);
    const QStringList items = {
        item(QStringLiteral("SIGNED"), server->Url(QStringLiteral("/signed.sh")), signedFile,
             {{QStringLiteral("signature"), signatureText}}),
        item(QStringLiteral("FORGED"), server->Url(QStringLiteral("/forged.sh")), forged,
             {{QStringLiteral("signature"), forgedSignature}}),
    };
    publishList(items);

    // Without a key nothing signed is offered.
    updater.SetPublisherKey(TPublisherKey());
    updater.CheckForUpdates();
    // Without a valid key the signed items are already missing from the list after the check,
    // before any download.
    EXPECT_EQ(updater.Items().Count(), 0);

    // Another publisher's key refuses both.
    updater.SetPublisherKey(TPublisherKey::FromPem(testAuthority().OtherPublicKeyPem));
    // Makes sure the other key was read properly; the refusal below then comes from signatures
    // that do not match and not from the lack of a key.
    ASSERT_TRUE(updater.PublisherKey().IsValid());
    execute();
    EXPECT_TRUE(launcher.Programs.empty());
    EXPECT_TRUE(downloadFolderEntries().isEmpty());

    updater.SetPublisherKey(TPublisherKey::FromPem(testAuthority().PublisherPublicKeyPem));
    asked.clear();
    execute();
    // The launcher's record covers the earlier run too, so one entry means that run started
    // nothing.
    ASSERT_EQ(launcher.Programs.size(), 1u);
    EXPECT_EQ(launcher.Programs[0].Program, TUpdater::DownloadFolder() + QStringLiteral("signed.sh"));
    EXPECT_EQ(updater.FailedUpdates(), QStringList{QStringLiteral("FORGED 1.0.1")});
    EXPECT_EQ(downloadFolderEntries(), QStringList{QStringLiteral("signed.sh")});
}

TEST_F(UpdaterTest, TheShippedKeyFileHoldsNoKeyOfOurs) {
    // The publisher puts its key into the file; until then signed updates are refused.
    EXPECT_FALSE(TPublisherKey::Shipped().IsValid());
    // Text that is no PEM key gives a key object that reports itself invalid.
    EXPECT_FALSE(TPublisherKey::FromPem("not a key").IsValid());
}

// The first file is complete when the abort comes, so the test also shows that finished downloads
// are neither started nor kept after an abort.
TEST_F(UpdaterTest, AbortMidDownloadStartsNothing) {
    const QByteArray small("#!/bin/sh\n");
    const QByteArray big(300000, '#');
    server->Serve(QStringLiteral("/first.sh"), small);
    server->Serve(QStringLiteral("/big.sh"), TestResponse{200, big, {}, -1, 100000});
    publishList({item(QStringLiteral("FIRST"), server->Url(QStringLiteral("/first.sh")), small),
                 item(QStringLiteral("BIG"), server->Url(QStringLiteral("/big.sh")), big)});
    QObject::connect(&updater, &TUpdater::progress, [&](qint64 done, qint64) {
        // Progress counts over the batch, so more than the 10 bytes of the first file means that
        // bytes of the big one have arrived. Together with the server's count this puts the abort
        // inside the second download.
        if (updater.Downloading() && server->BytesSent(QStringLiteral("/big.sh")) > 0 && done > small.size())
            updater.Abort();
    });
    execute();
    EXPECT_TRUE(updater.Aborted());
    EXPECT_TRUE(launcher.Programs.empty());
    EXPECT_TRUE(downloadFolderEntries().isEmpty()); // neither the part nor the finished first file
    EXPECT_TRUE(updater.FailedUpdates().isEmpty()); // an abort is no failure to tell
}

// Starts a real process from a file whose name would be three commands to a shell: the path up to
// "set up", then "touch wrenfield-injected", then "x.sh".
TEST_F(UpdaterTest, AVerifiedInstallerRunsOnceWithoutAShell) {
    InstallShellLauncher(nullptr); // the real launcher
    QTemporaryDir markers;
    const QString marker = markers.filePath(QStringLiteral("started"));
    // A shell started by the test would inherit its current directory, so the "touch" in the name
    // would create the file here.
    const QString injected = QDir::current().filePath(QStringLiteral("wrenfield-injected"));
    // The script appends, so each start leaves a line of its own: two starts would give "run"
    // twice.
    const QByteArray installer = QStringLiteral("#!/bin/sh\necho run >> '%1'\n").arg(marker).toUtf8();
    // Blanks and ";" in the link: as one file name they reach no shell.
    const QString path = QStringLiteral("/dir/set up;touch wrenfield-injected;x.sh");
    // The request carries the blank as "%20", so the file is served under that path, while the
    // name in the download folder has the blank again.
    server->Serve(QString(path).replace(u' ', QStringLiteral("%20")), installer);
    publishList({item(QStringLiteral("REAL"), server->Url(path), installer)});
    execute();
    ASSERT_EQ(updater.Items().Count(), 1);
    ASSERT_TRUE(updater.Items()[0].Downloaded) << qPrintable(updater.Internet().LastError());
    // The installer runs as a process of its own, so its output has to be waited for. A marker
    // that does not exist yet has size 0.
    EXPECT_TRUE(pumpUntil([&] { return QFileInfo(marker).size() > 0; }, 10000));
    EXPECT_EQ(downloadFolderEntries(), QStringList{QStringLiteral("set up;touch wrenfield-injected;x.sh")});
    // The condition is never met, so this waits its full time.
    pumpUntil([] { return false; }, 300); // time for a second start, were there one
    QFile started(marker);
    ASSERT_TRUE(started.open(QIODevice::ReadOnly));
    EXPECT_EQ(started.readAll(), QByteArray("run\n"));
    EXPECT_FALSE(QFileInfo::exists(injected));
}

} // namespace
} // namespace wf::testing
