#pragma once

// Registering and unregistering the suite's server programs. A server program registers itself when
// started with "/regserver" and unregisters with "/unregserver"; it is started with an argument vector
// (never through a shell), and the registration waits for it to end, at most for a time limit. Success
// is an exit status of 0. On this system only programs register: libraries and type libraries, which
// other systems register through entry points, fail as unsupported.
//
// Messages (what was done, or why it failed) go to the standard output unless the silent switch is set;
// callers that report to the user take them through the message argument.

#include <QString>

#include <stdexcept>

namespace wf {

// Registration kinds: 0 library, 1 type library, 2 program.
inline constexpr int RegistrationKindLibrary = 0;
inline constexpr int RegistrationKindTypeLibrary = 1;
inline constexpr int RegistrationKindProgram = 2;

// How long a server program may take to register itself.
inline constexpr int ServerRegistrationTimeLimitMs = 30000;

// A failed registration step, carrying its message.
class TRegSvrError : public std::runtime_error {
public:
    explicit TRegSvrError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

// Registers every server program of the product's edition found in the folder, in table order; a server
// missing from the folder is skipped without a message. True when each present server registered.
bool RegisterServerFiles(int productId, const QString& folder,
                         int timeLimitMs = ServerRegistrationTimeLimitMs);
bool UnregisterServerFiles(int productId, const QString& folder,
                           int timeLimitMs = ServerRegistrationTimeLimitMs);

// Registers one file, silently, its kind taken from its extension (".exe" or none: a program; ".tlb": a
// type library; anything else: a library). A missing file is not touched and gives false.
bool RegisterServerFile(const QString& file, int timeLimitMs = ServerRegistrationTimeLimitMs);
bool UnregisterServerFile(const QString& file, int timeLimitMs = ServerRegistrationTimeLimitMs);

// Registers (or with unregister, unregisters) the file. kind 1 is a type library; any other value is
// decided by the extension, compared ignoring case. A failure of any step is caught: its message goes to
// RegSvrOutput and, when given, into message, and the result is false. On success message holds what was
// done.
bool RegSvrFile(const QString& file, int kind, bool unregister, bool silent, QString* message = nullptr,
                int timeLimitMs = ServerRegistrationTimeLimitMs);

// The steps of RegSvrFile; each raises TRegSvrError on failure and returns its success message.
// RegSvrExe starts the program with the one argument "/regserver" (unregister: "/unregserver") and
// waits for it; a program still running at the time limit is killed and fails.
QString RegSvrExe(const QString& file, bool unregister, int timeLimitMs = ServerRegistrationTimeLimitMs);
// Libraries and type libraries have no registration on this system: both always raise.
QString RegSvrDll(const QString& file, bool unregister);
QString RegSvrTypeLib(const QString& file, bool unregister);

// Writes the message as one line to the standard output unless silent.
void RegSvrOutput(const QString& message, bool silent);

} // namespace wf
