#pragma once

// The plug-in server WrenfieldExt: its registration switches, its start-up and shut-down, and its
// lifetime. Clients start the program unseen (from the registration record) when nobody answers on the
// product's automation socket; it serves every connection, asks the user in front of the window the user
// works in, and ends by itself when it has not been used for a while.
//
// Start-up, in order: the product record, the settings object in the plug-in program's mode, the
// language analysers, the request dispatcher, the hidden main window, the ask dialog, the installation
// modules, the dictionary opening, then listening. Shut-down runs the other way: listening stops, the
// automation objects go, the dispatcher saves the options, the windows and the settings go.
//
// Lifetime: a second server that finds a live socket ends at once; a socket file nobody answers on is
// replaced. The server ends when its last connection has closed and none came within the grace period
// (also when it was started and nobody came), unless a dialog is open or a request still runs; SIGTERM
// and SIGINT end it by the same orderly path.

#include <QEventLoop>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <memory>

class QSocketNotifier;

namespace wf {

class LocalAutomationServer;
class TCommControl;
class TDictionaryOpening;
class TExtAutomationService;
class TExtServerDialogs;
class TfrmAskDialog;
class TfrmMainComServer;

// How long the server stays after its last connection has closed.
inline constexpr int DefaultExtGraceMs = 10000;

// What a registration switch did: none was given, or the program should end with the status.
struct TExtRegistrationOutcome {
    bool Handled = false;
    int ExitCode = 0;
    QString Message;
};

// "/regserver" or "/unregserver" among the arguments (either case; "-" for "/" too). Registering writes
// the record naming the program; unregistering removes the records that name it and leaves one naming
// another program. Nothing else of the program is made. An installation for all users (the "AllUsers"
// value under the product key) keeps its record beside the machine's settings file.
TExtRegistrationOutcome HandleExtRegistration(const QStringList& arguments, const QString& program);

struct TExtServerOptions {
    // The folder of the dictionaries; empty: WRENFIELD_DICTIONARY_DIR, else found from the program's place.
    QString DataFolder;
    int GraceMs = DefaultExtGraceMs;
    // The socket to listen on; empty: the product's own.
    QString SocketPath;
    // With false the data folder, the dictionary opening and the language analysers are left as the caller
    // prepared them (tests with a dictionary pair in memory).
    bool InstallEngine = true;
};

class TExtServerProgram : public QObject {
    Q_OBJECT
public:
    enum class StartResult { Serving, AlreadyRunning, Failed };

    explicit TExtServerProgram(TExtServerOptions options);
    // The shut-down, in reverse order of the start-up.
    ~TExtServerProgram() override;

    // Everything before the event loop; Failed with the reason in error.
    StartResult Start(QString& error);
    // Runs the event loop until the server ends; the exit code.
    int Run();
    // Ends the server in order: the dialogs close, the loop ends (SIGTERM comes here).
    void Quit();

    TCommControl* Comm() const { return m_comm.get(); }
    TExtAutomationService* Service() const { return m_service.get(); }
    TExtServerDialogs* Dialogs() const { return m_dialogs.get(); }
    TfrmMainComServer* MainForm() const { return m_mainForm.get(); }
    QString SocketPath() const;
    bool GraceRunning() const { return m_grace.isActive(); }

signals:
    // The loop is about to end.
    void ending();

private:
    void objectCountChanged(int count);
    void graceOver();
    bool inUse() const;

    TExtServerOptions m_options;
    bool m_started = false;
    std::unique_ptr<TExtServerDialogs> m_dialogs;
    std::unique_ptr<TCommControl> m_comm;
    std::unique_ptr<TfrmMainComServer> m_mainForm;
    std::unique_ptr<TfrmAskDialog> m_ask;
    bool m_installModules = false;
    std::unique_ptr<TDictionaryOpening> m_opening;
    std::unique_ptr<TExtAutomationService> m_service;
    std::unique_ptr<LocalAutomationServer> m_listener;
    QTimer m_grace;
    QEventLoop m_loop;
    bool m_quitting = false;
};

// Ends the program in order on SIGTERM and SIGINT (through a pipe the loop watches).
void InstallExtTerminationSignals(TExtServerProgram& program);

// The whole program after its registration switches: Start, Run, shut-down. 0 also when another server
// already serves.
int RunExtServer(const TExtServerOptions& options);

} // namespace wf
