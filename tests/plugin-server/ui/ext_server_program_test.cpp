// The program WrenfieldExt: its registration switches and its lifetime, run as its own process, and the
// start-up and shut-down in this process (a changed option saved, an open dialog keeping the server).

#include "ext_server_fixture.h"
#include "foundation/product/language_pairs.h"
#include "foundation/product/product_record.h"
#include "foundation/product/program_modes.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/ui/ask_dialog.h"
#include "platform/file_registry_store.h"
#include "plugin-server/client/ext_client.h"
#include "plugin-server/client/ext_registration.h"
#include "plugin-server/comm_control.h"
#include "plugin-server/ui/ext_server_dialogs.h"
#include "plugin-server/ui/ext_server_program.h"
#include "plugin-server/ui/image_combo_box.h"
#include "plugin-server/ui/translation_pair_dialog.h"
#include "platform/automation_local_socket.h"
#include "program-ui/option_widgets.h"
#include "program-ui/options_dialog.h"
#include "program-ui/options_speech_frame.h"
#include "program-ui/text_to_speech.h"
#include "tests/form_parts.h"
#include "tests/qt_event_loop.h"
#include "tests/form_parts.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QProcess>
#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <typeinfo>

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

using wf::testing::FormPart;

namespace wf {
namespace {

const QString ServerProgramPath = QStringLiteral(WRENFIELD_EXT_PROGRAM);
const QString ClientProgramPath = QStringLiteral(WRENFIELD_EXT_CLIENT);

// The folders a server process works in: runtime (its socket), the settings files and the record.
class ServerProcessFolders {
public:
    ServerProcessFolders() {
        Environment = QProcessEnvironment::systemEnvironment();
        Environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        Environment.insert(u"XDG_RUNTIME_DIR"_s, path(u"run"_s));
        Environment.insert(u"XDG_CONFIG_HOME"_s, path(u"config"_s));
        Environment.insert(u"XDG_DATA_HOME"_s, path(u"share"_s));
        Environment.insert(u"XDG_CACHE_HOME"_s, path(u"cache"_s));
        Environment.insert(QString::fromLatin1(UserRegistryFolderVariable), path(u"user"_s));
        Environment.insert(QString::fromLatin1(MachineRegistryFolderVariable), path(u"machine"_s));
        Environment.insert(u"WRENFIELD_DICTIONARY_DIR"_s, path(u"share"_s));
        QDir(path(u"run"_s)).mkpath(u"."_s);
        QFile::setPermissions(path(u"run"_s), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    QString path(const QString& name) const { return m_dir.filePath(name); }
    QString UserRecord() const { return path(u"user/automation-server.conf"_s); }
    QString MachineRecord() const { return path(u"machine/automation-server.conf"_s); }
    QString SocketPath() const { return path(u"run/wrenfield-automation/19"_s); }

    // Starts the program with the arguments.
    std::unique_ptr<QProcess> Start(const QString& program, const QStringList& arguments,
                                    const QProcessEnvironment& environment) const {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(environment);
        process->start(program, arguments);
        EXPECT_TRUE(process->waitForStarted(10000)) << program.toStdString();
        return process;
    }
    std::unique_ptr<QProcess> Start(const QString& program, const QStringList& arguments) const {
        return Start(program, arguments, Environment);
    }
    // Runs the program to its end; its exit code (-1 when it crashed or did not end in time).
    int Run(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
            QString* output = nullptr) const {
        auto process = Start(program, arguments, environment);
        if (!process->waitForFinished(60000)) {
            process->kill();
            process->waitForFinished();
            return -1;
        }
        if (output) *output = QString::fromLocal8Bit(process->readAllStandardOutput() + process->readAllStandardError());
        return process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -1;
    }
    int Run(const QString& program, const QStringList& arguments, QString* output = nullptr) const {
        return Run(program, arguments, Environment, output);
    }

    QProcessEnvironment Environment;

private:
    QTemporaryDir m_dir;
};

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A server process ends by itself within the time.
bool endsWithin(QProcess& process, int milliseconds) {
    return process.state() == QProcess::NotRunning || process.waitForFinished(milliseconds);
}

// A client of this process on the server's socket, connected while the server runs (it may still be setting
// its socket up); null when the server ended or did not answer within the time. Unlike a client program,
// it comes at once however long a program takes to start under load, so a short grace can be tested.
std::unique_ptr<TMarlowenExtClient> connectToServer(const QString& socketPath, QProcess& server,
                                                    int milliseconds = 20000) {
    auto client = std::make_unique<TMarlowenExtClient>(TMarlowenExtClient::LocalSocket(socketPath));
    client->SetStartServer(false);
    QString error;
    const bool connected = testing::pumpUntil(
        [&] { return client->Connect(error) || server.state() == QProcess::NotRunning; }, milliseconds);
    if (!connected || !client->IsConnected()) return nullptr;
    return client;
}

TEST(ExtServerRegistration, RegserverWritesTheRecordAndUnregserverRemovesOnlyItsOwn) {
    ServerProcessFolders folders;
    // No display and no platform: a window, or even the application object, would end the program badly.
    QProcessEnvironment headless = folders.Environment;
    for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        headless.remove(QString::fromLatin1(variable));

    QString output;
    ASSERT_EQ(folders.Run(ServerProgramPath, {u"/regserver"_s}, headless, &output), 0) << output.toStdString();
    QString named;
    QString error;
    ASSERT_TRUE(ReadExtRegistrationFile(folders.UserRecord(), named, error)) << error.toStdString();
    EXPECT_TRUE(SameProgram(named, ServerProgramPath)) << named.toStdString();
    EXPECT_TRUE(QFileInfo(named).isAbsolute());
    EXPECT_FALSE(QFileInfo::exists(folders.MachineRecord()));
    EXPECT_FALSE(QFileInfo::exists(folders.SocketPath())) << "nothing listened";

    ASSERT_EQ(folders.Run(ServerProgramPath, {u"/UNREGSERVER"_s}, headless, &output), 0) << output.toStdString();
    EXPECT_FALSE(QFileInfo::exists(folders.UserRecord()));

    // A record naming another program is left alone.
    QDir().mkpath(QFileInfo(folders.UserRecord()).absolutePath());
    const QByteArray other = "Exec=/opt/elsewhere/bin/WrenfieldExt\n";
    {
        QFile file(folders.UserRecord());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(other);
    }
    EXPECT_EQ(folders.Run(ServerProgramPath, {u"/unregserver"_s}, headless), 0);
    EXPECT_EQ(readFile(folders.UserRecord()), other);
}

TEST(ExtServerRegistration, AnInstallationForAllUsersRegistersBesideTheMachinesSettings) {
    ServerProcessFolders folders;
    {
        // What the installer records for an installation for all users.
        FileRegistryStore store({folders.path(u"user/user-registry.json"_s),
                                 folders.path(u"machine/machine-registry.json"_s)});
        InstallAppConst();
        const QString key = CurrentAppConst().ProductKey;
        ASSERT_TRUE(store.createKey(RegistryRoot::CurrentUser, key));
        ASSERT_TRUE(store.setValue(RegistryRoot::CurrentUser, key, u"AllUsers"_s, RegistryValue::fromInteger(1)));
        ASSERT_TRUE(store.flush());
    }
    QString output;
    ASSERT_EQ(folders.Run(ServerProgramPath, {u"/regserver"_s}, &output), 0) << output.toStdString();
    EXPECT_TRUE(readFile(folders.MachineRecord()).contains("\nExec=/"));
    EXPECT_FALSE(QFileInfo::exists(folders.UserRecord()));
    ASSERT_EQ(folders.Run(ServerProgramPath, {u"/unregserver"_s}, &output), 0) << output.toStdString();
    EXPECT_FALSE(QFileInfo::exists(folders.MachineRecord()));

    // A record that cannot be written fails with status 1.
    QFile::setPermissions(folders.path(u"machine"_s), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    if (::geteuid() != 0) {
        EXPECT_EQ(folders.Run(ServerProgramPath, {u"/regserver"_s}), 1);
    }
    QFile::setPermissions(folders.path(u"machine"_s),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST(ExtServerLifetime, ASecondServerEndsAtOnceAndTheFirstEndsOnSigterm) {
    ServerProcessFolders folders;
    auto first = folders.Start(ServerProgramPath, {u"--grace-ms"_s, u"60000"_s});
    ASSERT_TRUE(testing::pumpUntil([&] { return QFileInfo::exists(folders.SocketPath()); }, 20000));
    // The first answers.
    QString output;
    ASSERT_EQ(folders.Run(ClientProgramPath, {u"--no-start"_s, u"direction"_s}, &output), 0) << output.toStdString();

    QString second;
    EXPECT_EQ(folders.Run(ServerProgramPath, {}, &second), 0);
    EXPECT_TRUE(second.contains(u"already"_s)) << second.toStdString();
    EXPECT_EQ(first->state(), QProcess::Running);

    ::kill(pid_t(first->processId()), SIGTERM);
    ASSERT_TRUE(endsWithin(*first, 20000));
    EXPECT_EQ(first->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first->exitCode(), 0);
    EXPECT_FALSE(QFileInfo::exists(folders.SocketPath()));
}

TEST(ExtServerLifetime, AStaleSocketIsReplaced) {
    ServerProcessFolders folders;
    // A socket file that nobody answers on (a server that was killed).
    QDir().mkpath(QFileInfo(folders.SocketPath()).absolutePath());
    QFile::setPermissions(QFileInfo(folders.SocketPath()).absolutePath(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const int stale = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(stale, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(folders.SocketPath());
    ASSERT_LT(size_t(path.size()), sizeof(address.sun_path));
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    ASSERT_EQ(::bind(stale, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ::close(stale);
    ASSERT_TRUE(QFileInfo::exists(folders.SocketPath()));

    // A long grace: the server must still serve when the client program (slow to start under load) comes.
    auto server = folders.Start(ServerProgramPath, {u"--grace-ms"_s, u"60000"_s});
    QString output;
    bool answered = false;
    testing::pumpUntil(
        [&] {
            answered = folders.Run(ClientProgramPath, {u"--no-start"_s, u"direction"_s}, &output) == 0;
            return answered || server->state() == QProcess::NotRunning;
        },
        60000);
    EXPECT_TRUE(answered) << output.toStdString() << server->readAllStandardError().toStdString();
    ::kill(pid_t(server->processId()), SIGTERM);
    EXPECT_TRUE(endsWithin(*server, 20000));
    EXPECT_EQ(server->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(server->exitCode(), 0);
}

TEST(ExtServerLifetime, TheServerEndsAfterTheGraceOnceItsLastClientHasGone) {
    ServerProcessFolders folders;
    // Started and nobody comes: it ends after its grace.
    auto lonely = folders.Start(ServerProgramPath, {u"--grace-ms"_s, u"300"_s});
    EXPECT_TRUE(endsWithin(*lonely, 20000));
    EXPECT_EQ(lonely->exitCode(), 0);

    // Two clients one after the other within the grace: the server serves both, then ends.
    auto server = folders.Start(ServerProgramPath, {u"--grace-ms"_s, u"3000"_s});
    // Clients of this process: the second comes right after the first has gone, well within the grace.
    for (int n = 0; n < 2; ++n) {
        auto client = connectToServer(folders.SocketPath(), *server);
        ASSERT_TRUE(client) << n << " " << server->readAllStandardError().toStdString();
        if (n == 0) {
            EXPECT_TRUE(client->SetDirection(PairEnglishGerman).Ok());
        }
        const TExtCallResult direction = client->Direction();
        EXPECT_TRUE(direction.Ok()) << n << " " << direction.Message.toStdString();
        client->Disconnect();
    }
    EXPECT_EQ(server->state(), QProcess::Running);
    QElapsedTimer gone;
    gone.start();
    ASSERT_TRUE(endsWithin(*server, 30000));
    EXPECT_GE(gone.elapsed(), 1000); // not at once: the grace
    EXPECT_EQ(server->exitCode(), 0);
}

// The process id of the server that listens on the socket (its peer credentials); 0 when none answers.
pid_t serverProcessId(const QString& socketPath) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return 0;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(socketPath);
    pid_t pid = 0;
    if (size_t(path.size()) < sizeof(address.sun_path)) {
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
        ucred credentials{};
        socklen_t length = sizeof(credentials);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
            ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) == 0)
            pid = credentials.pid;
    }
    ::close(fd);
    return pid;
}

TEST(ExtServerLifetime, AClientStartsTheRegisteredServerWhenNobodyAnswers) {
    ServerProcessFolders folders;
    ASSERT_EQ(folders.Run(ServerProgramPath, {u"/regserver"_s}), 0);
    QString output;
    ASSERT_EQ(folders.Run(ClientProgramPath, {u"--direction"_s, u"14"_s, u"direction"_s}, &output), 0)
        << output.toStdString();
    EXPECT_TRUE(output.contains(u"14"_s)) << output.toStdString();
    // The server the client started serves on (for its grace) until it is told to end.
    const pid_t pid = serverProcessId(folders.SocketPath());
    ASSERT_GT(pid, 0);
    ::kill(pid, SIGTERM);
    EXPECT_TRUE(testing::pumpUntil([&] { return !QFileInfo::exists(folders.SocketPath()); }, 20000));
}

// A stand-in for the registered server: a script that writes where its standard streams go, then does
// what the test asks (end at once, or wait a while) without ever listening.
QString registerStandIn(const ServerProcessFolders& folders, const QByteArray& then) {
    const QString script = folders.path(u"stand-in-server.sh"_s);
    QFile file(script);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\nstreams=$(readlink /proc/$$/fd/0 /proc/$$/fd/1 /proc/$$/fd/2)\n"
               "echo \"$streams\" > '" +
               QFile::encodeName(folders.path(u"streams"_s)) + "'\n" + then + "\n");
    file.close();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QDir().mkpath(folders.path(u"user"_s));
    QFile record(folders.UserRecord());
    EXPECT_TRUE(record.open(QIODevice::WriteOnly));
    record.write("Exec=" + QFile::encodeName(script) + "\n");
    return script;
}

TEST(ExtServerStart, AServerAClientStartsHasItsStandardStreamsOnTheNullDeviceAndItsEndIsNoticed) {
    ServerProcessFolders folders;
    registerStandIn(folders, "exit 1");
    // However long the client may wait for answers, a server that ended without listening ends the wait.
    QString output;
    EXPECT_EQ(folders.Run(ClientProgramPath, {u"--timeout-ms"_s, u"600000"_s, u"direction"_s}, &output), 3);
    EXPECT_TRUE(output.contains(u"ended before it answered"_s)) << output.toStdString();
    // Started with its streams on the null device: a caller reading the client's output to its end never
    // waits for the server too.
    EXPECT_EQ(readFile(folders.path(u"streams"_s)), QByteArray("/dev/null\n/dev/null\n/dev/null\n"));
}

TEST(ExtServerStart, TheClientWaitsForAStartedServerNoLongerThanItsTimeout) {
    ServerProcessFolders folders;
    registerStandIn(folders, "exec sleep 3");
    QString output;
    EXPECT_EQ(folders.Run(ClientProgramPath, {u"--timeout-ms"_s, u"300"_s, u"direction"_s}, &output), 3);
    EXPECT_TRUE(output.contains(u"did not answer within 300 ms"_s)) << output.toStdString();
    EXPECT_EQ(folders.Run(ClientProgramPath, {u"--timeout-ms"_s, u"soon"_s, u"direction"_s}, &output), 2);
}

// The server in this process, over the fixture pair, with a short grace.
class ExtServerInProcess : public ::testing::Test {
protected:
    ExtServerInProcess() {
        pair.main({u"house_0 Haus"_s, u"small_0 klein"_s}).subset();
        TExtServerOptions options;
        options.InstallEngine = false;
        options.GraceMs = 150;
        options.SocketPath = socketDir.filePath(u"automation/19"_s);
        program = std::make_unique<TExtServerProgram>(options);
        QString error;
        EXPECT_EQ(program->Start(error), TExtServerProgram::StartResult::Serving) << error.toStdString();
    }

    testing::ServerEnvironment environment;
    testing::PairFactoryGuard factory{LanguageEnglish, LanguageGerman};
    testing::InMemoryPair pair{LanguageEnglish, LanguageGerman};
    QTemporaryDir socketDir;
    std::unique_ptr<TExtServerProgram> program;
};

TEST_F(ExtServerInProcess, AChangedOptionIsSavedWhenTheServerEndsAfterItsLastClient) {
    TMarlowenExtClient client(TMarlowenExtClient::LocalSocket(program->SocketPath()));
    client.SetStartServer(false);
    QString error;
    ASSERT_TRUE(client.Connect(error)) << error.toStdString();
    EXPECT_TRUE(testing::pumpUntil([&] { return !program->GraceRunning(); }, 5000));

    // The user chooses German to English in the pair dialog: the last plug-in pair, an option.
    TfrmTranslationPairDialog& dialog = program->Dialogs()->PairDialog();
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (!dialog.isVisible()) return;
        answer.stop();
        FormPart<TMCoPImageComboBox>(&dialog, "cmbLanguagePair")
            ->setCurrentIndex(TransSettings->Pairs.IndexOfPair(PairGermanEnglish));
        FormPart<QPushButton>(&dialog, "btnOK")->click();
    });
    answer.start(10);
    const TExtCallResult chosen = client.ChooseDirection();
    ASSERT_TRUE(chosen.Ok()) << chosen.Message.toStdString();
    EXPECT_EQ(chosen.Number(), PairGermanEnglish);

    client.Disconnect();
    QElapsedTimer elapsed;
    elapsed.start();
    EXPECT_EQ(program->Run(), 0);
    EXPECT_GE(elapsed.elapsed(), 100);
    program.reset(); // the shut-down saves the options

    CreateTransSettings();
    TransSettings->SetDefaults(ProgramModePlugin, {});
    TransSettings->LoadAll(false);
    EXPECT_EQ(TransSettings->LastTranslationPairExt, PairGermanEnglish);
}

TEST_F(ExtServerInProcess, SigtermEndsTheServerInOrderAndSavesTheOptions) {
    InstallExtTerminationSignals(*program);
    TMarlowenExtClient client(TMarlowenExtClient::LocalSocket(program->SocketPath()));
    client.SetStartServer(false);
    QString error;
    ASSERT_TRUE(client.Connect(error)) << error.toStdString();
    TfrmTranslationPairDialog& dialog = program->Dialogs()->PairDialog();
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (!dialog.isVisible()) return;
        answer.stop();
        FormPart<TMCoPImageComboBox>(&dialog, "cmbLanguagePair")
            ->setCurrentIndex(TransSettings->Pairs.IndexOfPair(PairGermanEnglish));
        FormPart<QPushButton>(&dialog, "btnOK")->click();
    });
    answer.start(10);
    ASSERT_EQ(client.ChooseDirection().Number(), PairGermanEnglish);

    // The client is still connected: only the signal ends the server.
    QTimer::singleShot(50, [] { ::raise(SIGTERM); });
    EXPECT_EQ(program->Run(), 0);
    client.Disconnect();
    program.reset();
    EXPECT_FALSE(QFileInfo::exists(socketDir.filePath(u"automation/19"_s)));
    CreateTransSettings();
    TransSettings->SetDefaults(ProgramModePlugin, {});
    TransSettings->LoadAll(false);
    EXPECT_EQ(TransSettings->LastTranslationPairExt, PairGermanEnglish);
}

// The orders in which a client's close, the user's answer and SIGTERM can come while the pair dialog of
// the client's request shows: the server ends in order after each.
enum class DialogOrder { CloseThenSigterm, CloseThenOkThenSigterm, SigtermThenClose, CloseAndSigtermAtOnce };

void runDialogOrder(TExtServerProgram& program, DialogOrder order) {
    InstallExtTerminationSignals(program);
    LocalAutomationClient client;
    ASSERT_TRUE(client.ConnectTo(program.SocketPath(), 2000)) << client.ErrorText().toStdString();
    testing::ChannelRecorder recorder(client);
    client.Send({{u"member"_s, u"Translate"_s},
                 {u"value"_s, QJsonObject{{u"AppId"_s, 5},
                                          {u"Selection"_s, 0},
                                          {u"Document"_s, QJsonObject{{u"subject"_s, u"house"_s},
                                                                      {u"body"_s, u"small house"_s}}}}}});
    TfrmTranslationPairDialog& dialog = program.Dialogs()->PairDialog();
    int phase = 0;
    bool shown = false;
    bool wentWithItsClient = false;
    QElapsedTimer since;
    QTimer step;
    QObject::connect(&step, &QTimer::timeout, [&] {
        switch (phase) {
        case 0:
            if (!dialog.isVisible()) return;
            shown = true;
            since.start();
            if (order == DialogOrder::SigtermThenClose) {
                ::raise(SIGTERM);
                phase = 2;
                return;
            }
            client.Close();
            if (order == DialogOrder::CloseAndSigtermAtOnce) {
                ::raise(SIGTERM);
                phase = 3;
                return;
            }
            phase = 1;
            return;
        case 1:
            // The dialog goes with its client; should it stay, the user answers it after a while.
            if (dialog.isVisible() && since.elapsed() < 3000) return;
            wentWithItsClient = !dialog.isVisible();
            if (order == DialogOrder::CloseThenOkThenSigterm && dialog.isVisible())
                FormPart<QPushButton>(&dialog, "btnOK")->click();
            ::raise(SIGTERM);
            phase = 3;
            return;
        case 2:
            client.Close();
            phase = 3;
            return;
        default: return;
        }
    });
    step.start(10);
    EXPECT_EQ(program.Run(), 0);
    step.stop();
    EXPECT_TRUE(shown);
    if (order == DialogOrder::CloseThenSigterm || order == DialogOrder::CloseThenOkThenSigterm) {
        EXPECT_TRUE(wentWithItsClient);
    }
    EXPECT_FALSE(dialog.isVisible());
    // Whatever answer came, it was never "ok": the request was not translated for anybody.
    for (const QJsonObject& reply : recorder.Replies)
        EXPECT_NE(reply.value(u"status"_s).toString(), u"ok"_s);
}

TEST_F(ExtServerInProcess, AClosedClientsDialogGoesAndSigtermEndsTheServer) {
    runDialogOrder(*program, DialogOrder::CloseThenSigterm);
}

TEST_F(ExtServerInProcess, AClosedClientsDialogGoesBeforeTheUserCanAnswerIt) {
    runDialogOrder(*program, DialogOrder::CloseThenOkThenSigterm);
}

TEST_F(ExtServerInProcess, SigtermWhileThePairDialogShowsThenTheClientCloses) {
    runDialogOrder(*program, DialogOrder::SigtermThenClose);
}

TEST_F(ExtServerInProcess, TheClientClosesAndSigtermComesInOneTurnWhileThePairDialogShows) {
    runDialogOrder(*program, DialogOrder::CloseAndSigtermAtOnce);
}

TEST_F(ExtServerInProcess, TheOptionsOpenAtThePlugInPageWithTheSpeechPageInert) {
    TMarlowenExtClient client(TMarlowenExtClient::LocalSocket(program->SocketPath()));
    client.SetStartServer(false);
    QString error;
    ASSERT_TRUE(client.Connect(error)) << error.toStdString();
    int shownPage = 0;
    bool speechInert = false;
    bool onTop = false;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        TfrmOptionsTrans* options = program->Dialogs()->OptionsDialog();
        if (!options || !options->isVisible()) return;
        answer.stop();
        shownPage = options->CurrentPage();
        // No speech component: the page shows no voices and changes nothing.
        auto* speech = options->findChild<TfraOptionsSpeechTemplate*>();
        speechInert = speech && !Gadanie && testing::FormPart<QComboBox>(speech, "cmbGlos")->count() == 0;
        onTop = options->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        testing::FormPart<QPushButton>(options, "btnAnuluj")->click();
    });
    answer.start(10);
    const TExtCallResult shown = client.ShowOptions();
    EXPECT_EQ(shown.Status, TExtStatus::Cancelled);
    EXPECT_EQ(shownPage, options_page::PreferencesOther);
    EXPECT_TRUE(speechInert);
    EXPECT_TRUE(onTop);
    // Closing the dialog does not end the server: it serves on.
    EXPECT_TRUE(client.Direction().Ok());
}

TEST_F(ExtServerInProcess, AnOpenDialogKeepsTheServerPastItsGraceAndClosingItDoesNotEndIt) {
    TExtServerDialogs& dialogs = *program->Dialogs();
    dialogs.ShowWait(u"Please wait..."_s);
    // Shown in front of the window the user works in.
    EXPECT_TRUE(dialogs.AskDialog().isVisible());
    EXPECT_TRUE(dialogs.AskDialog().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    bool runningWhileShown = false;
    QTimer::singleShot(600, [&] {
        runningWhileShown = true;
        dialogs.HideWait();
    });
    QElapsedTimer elapsed;
    elapsed.start();
    EXPECT_EQ(program->Run(), 0);
    EXPECT_TRUE(runningWhileShown);
    EXPECT_GE(elapsed.elapsed(), 600);
}

} // namespace
} // namespace wf
