/*
 * Runs the plug-in server as one process from registration to shut-down. RunExtServer builds a
 * TExtServerProgram, whose Start makes the settings, dispatcher, windows and listener in an order
 * where later parts borrow earlier ones; the destructor takes them down with that borrowing in
 * mind. In between, Run sits in an event loop, and the service's object count starts and stops a
 * single-shot grace timer that leads to Quit. Termination signals reach the same Quit through a
 * socket pair, so both endings share one path. HandleExtRegistration stands apart and needs none
 * of these objects.
 */
#include "plugin-server/ui/ext_server_program.h"

#include "dictionary/sets/dictionaries_sets.h"
#include "dictionary/sets/dictionary_opening.h"
#include "engine/english/classes.h"
#include "engine/german/classes.h"
#include "engine/sentences/pair_factories.h"
#include "engine/target/target_rules.h"
#include "foundation/io/registry_routines.h"
#include "foundation/language/language_table.h"
#include "foundation/product/product_record.h"
#include "foundation/product/program_modes.h"
#include "foundation/product/startup_checks.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/text/text_scanning.h"
#include "foundation/ui/ask_dialog.h"
#include "foundation/ui/desktop_widgets.h"
#include "help/help_topics.h"
#include "platform/automation_local_socket.h"
#include "plugin-server/client/ext_registration.h"
#include "plugin-server/comm_control.h"
#include "plugin-server/ext_automation_service.h"
#include "plugin-server/ui/ext_server_dialogs.h"
#include "plugin-server/ui/main_com_server.h"
#include "program-ui/install_modules.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QWidget>

#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace wf {

namespace {

// One matching file is enough; a folder that does not exist lists nothing and so counts as holding
// none.
bool holdsDictionaries(const QString& folder) {
    return !QDir(folder).entryList({QStringLiteral("*.sg"), QStringLiteral("*.so")}, QDir::Files).isEmpty();
}

// The program's own folder when the dictionaries lie there (a build), else share/wrenfield of the
// installed tree beside the program's bin folder, else the program's folder.
QString programDataFolder() {
    const QString programFolder = GetProgramFolder();
    if (holdsDictionaries(programFolder)) return programFolder;
    // With the program in /opt/wf/bin this gives /opt/wf/share/wrenfield. cleanPath leaves no
    // trailing slash, so the return below puts one back.
    const QString installed = QDir::cleanPath(programFolder + QStringLiteral("/../share/wrenfield"));
    if (holdsDictionaries(installed)) return installed + u'/';
    return programFolder;
}

// The whole word has to match after the prefix: "/RegServer", "-regserver" and "--regserver" do,
// while "regserver" and "/regserver2" do not.
bool isSwitch(const QString& argument, const char* name) {
    if (argument.size() < 2 || (argument[0] != u'/' && argument[0] != u'-')) return false;
    QStringView rest = QStringView(argument).mid(1);
    if (rest.startsWith(u'-')) rest = rest.mid(1); // "--regserver" too
    return rest.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

// An installation for all users records that in the user's part of the store under the product key.
bool installedForAllUsers() {
    // Stays 0 when nothing is read, so a missing value means an installation for one user.
    qint32 allUsers = 0;
    return RegReadInteger(RegistryRoot::CurrentUser, CurrentAppConst().ProductKey, QStringLiteral("AllUsers"),
                          allUsers) &&
           allUsers != 0;
}

// The English and German analyses with the standard target rules, as the headless tool installs them.
void installPairFactories() {
    // Both factories share this one rules object, which lives as long as either holds it.
    auto rules = std::make_shared<TStandardTargetRules>();
    InstallPairFactory(LanguageEnglish, LanguageGerman, std::make_shared<TEnglishPairFactory>(rules));
    InstallPairFactory(LanguageGerman, LanguageEnglish, std::make_shared<TGermanPairFactory>(rules));
}

// The handler writes to end 1 and the event loop reads end 0. It is global because a signal
// handler receives no object to work on; -1 means the pair is not made yet.
int signalPipe[2] = {-1, -1};

// A signal can interrupt the program anywhere, so only an async-signal-safe call such as write is
// allowed here, and no Qt call. If the buffer is full the byte is dropped, which loses nothing:
// bytes already waiting wake the loop.
void onTerminationSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
}

} // namespace

TExtRegistrationOutcome HandleExtRegistration(const QStringList& arguments, const QString& program) {
    TExtRegistrationOutcome outcome;
    bool reg = false;
    bool unreg = false;
    for (const QString& argument : arguments) {
        if (isSwitch(argument, "regserver")) reg = true;
        if (isSwitch(argument, "unregserver")) unreg = true;
    }
    // An ordinary start leaves here with Handled false, before the product record is touched.
    if (!reg && !unreg) return outcome;
    outcome.Handled = true;
    InstallAppConst();
    const QString path = QFileInfo(program).absoluteFilePath();
    QString error;
    // Tested before registering, so unregistering wins when both switches are given.
    if (unreg) {
        // Every record naming this program goes; one naming another program stays.
        bool ok = true;
        // Both scopes are tried even after a failure in the first. If both fail, the message
        // carries the text of the second.
        for (const TExtRegistrationScope scope : {TExtRegistrationScope::User, TExtRegistrationScope::Machine}) {
            QString failure;
            if (!RemoveExtRegistration(path, scope, failure)) {
                ok = false;
                error = failure;
            }
        }
        outcome.ExitCode = ok ? 0 : 1;
        outcome.Message = ok ? QStringLiteral("Unregistered %1").arg(path)
                             : QStringLiteral("Cannot unregister %1: %2").arg(path, error);
        return outcome;
    }
    const TExtRegistrationScope scope =
        installedForAllUsers() ? TExtRegistrationScope::Machine : TExtRegistrationScope::User;
    const bool ok = WriteExtRegistration(path, scope, error);
    outcome.ExitCode = ok ? 0 : 1;
    outcome.Message = ok ? QStringLiteral("Registered %1 in %2").arg(path, ExtRegistrationFile(scope))
                         : QStringLiteral("Cannot register %1: %2").arg(path, error);
    return outcome;
}

TExtServerProgram::TExtServerProgram(TExtServerOptions options) : m_options(std::move(options)) {
    m_grace.setSingleShot(true);
    // A negative period becomes 0, which ends an unused server as soon as the loop handles its
    // timers.
    m_grace.setInterval(std::max(0, m_options.GraceMs));
    connect(&m_grace, &QTimer::timeout, this, &TExtServerProgram::graceOver);
}

QString TExtServerProgram::SocketPath() const {
    return m_options.SocketPath.isEmpty() ? AutomationSocketPath(CurrentProductId()) : m_options.SocketPath;
}

// A return before m_started is set leaves the destructor almost nothing to do. A failure to listen
// comes after it, with everything built, and the destructor then undoes the whole start-up.
TExtServerProgram::StartResult TExtServerProgram::Start(QString& error) {
    // The product record first: everything after it asks it.
    InstallAppConst();
    const QStringList problems = FoundationStartupProblems();
    if (!problems.isEmpty()) {
        error = problems.join(u'\n');
        return StartResult::Failed;
    }

    // A server that answers already serves every client: this one is not needed.
    const QString socketPath = SocketPath();
    {
        LocalAutomationClient probe;
        if (probe.ConnectTo(socketPath, 2000)) {
            probe.Close();
            error = QStringLiteral("another plug-in server already listens on %1").arg(socketPath);
            return StartResult::AlreadyRunning;
        }
    }

    if (m_options.InstallEngine) {
        QString dataFolder = m_options.DataFolder;
        if (dataFolder.isEmpty()) dataFolder = qEnvironmentVariable("WRENFIELD_DICTIONARY_DIR");
        if (dataFolder.isEmpty()) dataFolder = programDataFolder();
        // Made absolute now, so a later change of the working directory does not move a relative
        // folder.
        SetProgramDataFolder(QFileInfo(dataFolder).absoluteFilePath());
    }

    // The settings object in the plug-in program's mode, the analysers, the dispatcher.
    CreateTransSettings();
    InstallFontCharsetHook(*TransSettings);
    TransSettings->SetDefaults(ProgramModePlugin, QStringList());
    if (m_options.InstallEngine) installPairFactories();
    m_dialogs = std::make_unique<TExtServerDialogs>();
    m_comm = std::make_unique<TCommControl>(*m_dialogs);
    // From here on the destructor has settings, hooks and windows to undo.
    m_started = true;

    // Closing a dialog never ends the server: only its lifetime does.
    QApplication::setQuitOnLastWindowClosed(false);
    // The forms: the hidden main window, the ask dialog, the installation modules.
    m_mainForm = std::make_unique<TfrmMainComServer>();
    m_dialogs->SetMainForm(m_mainForm.get());
    m_ask = std::make_unique<TfrmAskDialog>();
    m_dialogs->SetAskDialog(m_ask.get());
    CreateInstallModules();
    m_installModules = true;
    // F1 in the server's dialogs opens the page of that dialog.
    InstallHelpKey();

    if (m_options.InstallEngine) {
        // The opening is given the ask dialog, so m_ask has to exist before it and is released
        // after it.
        m_opening = std::make_unique<TDictionaryOpening>(*TransSettings, DictionariesSets(), *m_ask);
        // Lets repaints and other waiting events through between reads, while clicks and key
        // presses stay queued, so the user cannot start something new in the middle of an opening.
        QObject::connect(m_opening.get(), &TDictionaryOpening::foregroundReadEnded,
                         [] { QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
        m_opening->Install();
    }

    // Listening: a socket file nobody answers on is replaced.
    m_service = std::make_unique<TExtAutomationService>(*m_comm);
    // Connected before Serve, so that the first client's object is already counted and can stop
    // the grace timer.
    connect(m_service.get(), &TExtAutomationService::objectCountChanged, this,
            &TExtServerProgram::objectCountChanged);
    m_listener = std::make_unique<LocalAutomationServer>();
    if (!m_listener->Listen(socketPath)) {
        error = m_listener->ErrorText();
        return StartResult::Failed;
    }
    m_service->Serve(*m_listener);
    // Nobody may come at all.
    m_grace.start();
    return StartResult::Serving;
}

int TExtServerProgram::Run() {
    if (!m_listener || !m_listener->IsListening()) return 1;
    // Quit may have come between Start and here. An exit asked of a loop that is not running has
    // no effect, so exec would otherwise wait on with the grace timer stopped.
    if (m_quitting) return 0;
    return m_loop.exec();
}

// The flag is set before anything else, so a call that comes back in from the ending signal or
// from a closing dialog returns at once. The dialogs close before the loop is told to exit,
// because m_loop cannot return to Run while a modal dialog's nested loop still runs inside it.
void TExtServerProgram::Quit() {
    if (m_quitting) return;
    m_quitting = true;
    m_grace.stop();
    emit ending();
    if (m_dialogs) m_dialogs->CloseAll();
    if (m_comm) m_comm->RequestStop();
    m_loop.exit(0);
}

// Each fall to zero begins a full new period. Once quitting, the timer stays off.
void TExtServerProgram::objectCountChanged(int count) {
    if (count > 0)
        m_grace.stop();
    else if (!m_quitting)
        m_grace.start();
}

// The cheap checks of connections and requests come first, then the windows. The hidden main form
// is left out of the window check; any other visible top-level window, a wait notice included,
// counts as use.
bool TExtServerProgram::inUse() const {
    if (m_service && m_service->ObjectCount() > 0) return true;
    if (m_comm && (m_comm->Busy() || m_comm->Opening() || m_comm->IsTranslating())) return true;
    if (QApplication::activeModalWidget()) return true;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window != m_mainForm.get()) return true;
    }
    return false;
}

void TExtServerProgram::graceOver() {
    // An open dialog keeps the server: the user is still at it. The grace starts again afterwards.
    if (inUse()) {
        // The timer is single-shot, so it has to be started again here or a server with no clients
        // would stay for good. With objects still alive, objectCountChanged does it later. At the
        // default 10000 ms, a dialog open at 10 s and closed at 12 s lets the server end at 20 s.
        if (!m_service || m_service->ObjectCount() == 0) m_grace.start();
        return;
    }
    Quit();
}

// The listener closes first so that no client arrives during the shut-down, but its object
// outlives the service that was serving on it. The service in turn goes before the dispatcher it
// was given.
TExtServerProgram::~TExtServerProgram() {
    m_grace.stop();
    if (m_listener) m_listener->Close();
    m_service.reset();
    m_listener.reset();
    // The dispatcher saves the options.
    m_comm.reset();
    if (!m_started) return;
    if (TransSettings) {
        // Cleared before m_opening goes, so the settings can call neither hook during the rest of
        // the shut-down.
        TransSettings->OpenPairDictionariesHook = nullptr;
        TransSettings->SaveUserDataHook = nullptr;
    }
    m_opening.reset();
    if (m_installModules) FreeInstallModules();
    m_dialogs.reset();
    m_ask.reset();
    m_mainForm.reset();
    // Without InstallEngine the dictionaries and the data folder belong to the caller and stay as
    // they are.
    if (m_options.InstallEngine) DictionariesSets().Clear();
    FreeTransSettings();
    if (m_options.InstallEngine) SetProgramDataFolder(QString());
}

// The pair is made once per process and used again by a later call. The handlers are set last,
// when there is an open end to write to.
void InstallExtTerminationSignals(TExtServerProgram& program) {
    if (signalPipe[0] < 0) {
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0) return;
        ::fcntl(signalPipe[1], F_SETFL, O_NONBLOCK);
    }
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &program);
    // Takes one byte per activation; any left over activate the notifier again, and Quit ignores
    // the repeats.
    QObject::connect(notifier, &QSocketNotifier::activated, &program, [&program] {
        char byte = 0;
        [[maybe_unused]] const ssize_t read = ::read(signalPipe[0], &byte, 1);
        program.Quit();
    });
    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    // System calls interrupted by the signal are resumed where possible instead of failing with
    // EINTR.
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}

// The program object is destroyed on every return, so the shut-down also follows a Start that did
// not succeed.
int RunExtServer(const TExtServerOptions& options) {
    TExtServerProgram program(options);
    QString error;
    switch (program.Start(error)) {
    case TExtServerProgram::StartResult::AlreadyRunning:
        qInfo("WrenfieldExt: %s", qPrintable(error));
        return 0;
    case TExtServerProgram::StartResult::Failed:
        qWarning("WrenfieldExt: %s", qPrintable(error));
        return 1;
    case TExtServerProgram::StartResult::Serving: break;
    }
    InstallExtTerminationSignals(program);
    return program.Run();
}

} // namespace wf
