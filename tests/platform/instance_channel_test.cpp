/*
 * Checks how instances tell one another of changes through sockets in a shared folder. A notice
 * travels as one line of five fields separated by tabs, and the decoder refuses lines that break
 * this form. A channel has to Listen before it can hear anything; Broadcast then reaches the
 * channels listening in the same folder, and OnNotice is called while the event loop runs, so the
 * tests pump the loop before they look at results. The sockets and folders are real ones below a
 * temporary folder, including a dead socket and a path that cannot serve as a folder.
 */
#include "platform/instance_channel.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "tests/qt_event_loop.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace wf {
namespace {

using namespace Qt::StringLiterals;

// The channel delivers in the event loop: the tests need an application object.
using testing::application;
using testing::pumpUntil;

TEST(InstanceNotice, RecordsRoundTripAndMalformedOnesAreRefused) {
    // The parameter is negative to show that its sign survives the text form.
    TInstanceNotice notice{u"OBWUserDictChange"_s, 19, 5, -1, u"0123456789abcdef"_s};
    TInstanceNotice read;
    ASSERT_TRUE(DecodeInstanceNotice(EncodeInstanceNotice(notice), read));
    EXPECT_EQ(read.Name, notice.Name);
    EXPECT_EQ(read.ProductId, 19);
    EXPECT_EQ(read.ProgramMode, 5);
    EXPECT_EQ(read.LParam, -1);
    EXPECT_EQ(read.InstanceId, notice.InstanceId);

    // Apart from the fault noted beside it, an entry follows the valid form, so one loose check in
    // the decoder is enough to fail the test. For example, 70000 is a proper number but exceeds
    // 65535.
    const char* malformed[] = {
        "OBWUserDictChange\t19\t5\t-1\t0123abcd",           // no line end
        "OBWUserDictChange\t19\t5\t-1\n",                    // a field missing
        "OBWUserDictChange\t19\t5\t-1\t0123abcd\textra\n",   // a field too many
        "OBWUserDictChange\tnineteen\t5\t-1\t0123abcd\n",    // not a number
        "OBWUserDictChange\t70000\t5\t-1\t0123abcd\n",       // product id beyond 16 bits
        "OBWUserDictChange\t19\t5\t99999999999\t0123abcd\n", // parameter beyond 32 bits
        "OBWUserDictChange\t19\t5\t-1\t../../etc\n",         // instance id not hex
        "OBW User\t19\t5\t-1\t0123abcd\n",                   // blank in the name
        "\t19\t5\t-1\t0123abcd\n",                           // no name
    };
    for (const char* line : malformed) {
        EXPECT_FALSE(DecodeInstanceNotice(QByteArray(line), read)) << line;
    }
    EXPECT_FALSE(DecodeInstanceNotice(QByteArray(600, 'a') + '\n', read));
}

TEST(InstanceChannel, EveryProgramOfTheFolderHearsANoticeItsSenderIncluded) {
    application();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath(u"notices"_s);
    // The names differ but the folder is the same: the folder decides who hears whom. It does not
    // exist yet, so Listen has to create it.
    InstanceChannel first(u"Wrenfield"_s, folder);
    InstanceChannel second(u"WrenfieldExt"_s, folder);
    ASSERT_TRUE(first.Listen()) << first.ErrorText().toStdString();
    ASSERT_TRUE(second.Listen()) << second.ErrorText().toStdString();
    EXPECT_NE(first.InstanceId(), second.InstanceId());
    // Qt reports the rights of the owner and of the current user separately, and the mask also
    // covers group and others. Equality therefore means that those two have no rights at all.
    EXPECT_EQ(QFileInfo(folder).permissions() & 0x7777, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                                QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);

    QList<TInstanceNotice> heardByFirst, heardBySecond;
    first.OnNotice = [&](const TInstanceNotice& n) { heardByFirst.append(n); };
    second.OnNotice = [&](const TInstanceNotice& n) { heardBySecond.append(n); };

    first.Broadcast({u"OBWUserDictChange"_s, 19, 1, -1, u"ignored"_s});
    ASSERT_TRUE(pumpUntil([&] { return heardByFirst.size() == 1 && heardBySecond.size() == 1; }));
    EXPECT_EQ(heardBySecond[0].InstanceId, first.InstanceId()); // the channel puts in its own id
    EXPECT_EQ(heardBySecond[0].ProgramMode, 1);
    // The sender gets its own notice back with its own id, so a receiver can compare ids to
    // recognise what it sent itself.
    EXPECT_EQ(heardByFirst[0].InstanceId, first.InstanceId());
}

TEST(InstanceChannel, ASocketNobodyListensOnGoesAndAForeignFolderIsRefused) {
    application();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath(u"notices"_s);
    ASSERT_EQ(::mkdir(QFile::encodeName(folder).constData(), 0755), 0);
    InstanceChannel channel(u"Wrenfield"_s, folder);
    ASSERT_TRUE(channel.Listen());
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u); // narrowed

    // A program that ended without removing its socket.
    const QByteArray stale = QFile::encodeName(folder + u"/WrenfieldFile-dead.sock"_s);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, stale.constData(), sizeof address.sun_path - 1);
    // Binding without listening and then closing leaves a file that refuses connections. It is
    // made after Listen, so its removal has to come from the Broadcast below.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
    // Without this check, the later wait for the file to vanish would prove nothing if it had
    // never existed.
    ASSERT_TRUE(QFileInfo::exists(QString::fromLocal8Bit(stale)));

    int heard = 0;
    channel.OnNotice = [&](const TInstanceNotice&) { ++heard; };
    channel.Broadcast({u"OBWUserDictChange"_s, 19, 1, -1, {}});
    // Both conditions matter: the dead socket is removed, and it does not keep the notice from the
    // channel that is listening.
    ASSERT_TRUE(pumpUntil([&] { return heard == 1 && !QFileInfo::exists(QString::fromLocal8Bit(stale)); }));

    // A file where the folder should be: no channel, a reason, and no crash on sending.
    const QString notAFolder = dir.filePath(u"plain"_s);
    QFile file(notAFolder);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    InstanceChannel broken(u"Wrenfield"_s, notAFolder);
    EXPECT_FALSE(broken.Listen());
    EXPECT_FALSE(broken.ErrorText().isEmpty());
    // Sending on a channel whose Listen failed has to return quietly, so callers need not check
    // first.
    broken.Broadcast({u"OBWUserDictChange"_s, 19, 1, -1, {}});
}

} // namespace
} // namespace wf
