/*
 * Registers and unregisters the product's server files by running each server program with a
 * switch that makes it do the work itself. The batch routines walk the edition table's server
 * rows, and each file then passes through RegSvrFile, which picks the handler for its kind.
 * Handlers report failure by throwing TRegSvrError; RegSvrFile turns that into false and a
 * message, while code calling a handler directly has to catch it.
 */
#include "installation/server_registration.h"

#include "installation/edition_tables.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>

#include <algorithm>
#include <cstdio>

namespace wf {

namespace {

// The most of a failed server's output that its failure message quotes.
constexpr qsizetype QuotedOutputLength = 400;

// An empty folder stays empty, so the file name after it remains relative instead of landing in
// the root folder.
QString withDelimiter(const QString& folder) {
    if (folder.isEmpty() || folder.endsWith(u'/')) return folder;
    return folder + u'/';
}

// Keeps the dot and looks at the file name alone, so dots in folder names do not count:
// "/opt/a.b/server" gives an empty text, "x.y.exe" gives ".exe".
QString extensionOf(const QString& file) {
    const QString name = QFileInfo(file).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? QString() : name.mid(dot);
}

int kindOfExtension(const QString& extension) {
    if (extension.compare(QLatin1String(".tlb"), Qt::CaseInsensitive) == 0)
        return RegistrationKindTypeLibrary;
    // A name without an extension counts as a program, as is usual for executables here. Anything
    // unknown, such as ".so", falls through to library.
    if (extension.isEmpty() || extension.compare(QLatin1String(".exe"), Qt::CaseInsensitive) == 0)
        return RegistrationKindProgram;
    return RegistrationKindLibrary;
}

QString registrationSwitch(bool unregister) {
    return unregister ? QStringLiteral("/unregserver") : QStringLiteral("/regserver");
}

// The end of what the program wrote, for the failure message.
QString outputTail(QProcess& process) {
    // Reading drains the process's buffer, so a second call for the same process would find
    // nothing new.
    QString output = QString::fromLocal8Bit(process.readAll()).trimmed();
    if (output.size() > QuotedOutputLength) output = QStringLiteral("...") + output.right(QuotedOutputLength);
    return output.isEmpty() ? QString() : QStringLiteral(": ") + output;
}

bool registerFiles(int productId, const QString& folder, bool unregister, int timeLimitMs) {
    bool result = true;
    for (const TDllData& row : EditionTables().ServerFiles) {
        if (!InEditionSet(row.Editions, productId)) continue;
        const QString file = withDelimiter(folder) + row.FileName;
        // A table row whose file is not in the folder is skipped without spoiling the result, so a
        // partial tree can still succeed. Asked for a single file, registerFile instead answers
        // false when it is missing.
        if (!QFileInfo::exists(file)) continue;
        const bool done =
            unregister ? UnregisterServerFile(file, timeLimitMs) : RegisterServerFile(file, timeLimitMs);
        // The file has been handled before the results are combined, so a failure does not stop
        // the remaining rows.
        result = done && result;
    }
    return result;
}

bool registerFile(const QString& file, bool unregister, int timeLimitMs) {
    if (!QFileInfo::exists(file)) return false;
    // Runs silently and without a message, so callers of this path learn only whether it worked.
    return RegSvrFile(file, kindOfExtension(extensionOf(file)), unregister, true, nullptr, timeLimitMs);
}

} // namespace

bool RegisterServerFiles(int productId, const QString& folder, int timeLimitMs) {
    return registerFiles(productId, folder, false, timeLimitMs);
}

bool UnregisterServerFiles(int productId, const QString& folder, int timeLimitMs) {
    return registerFiles(productId, folder, true, timeLimitMs);
}

bool RegisterServerFile(const QString& file, int timeLimitMs) {
    return registerFile(file, false, timeLimitMs);
}

bool UnregisterServerFile(const QString& file, int timeLimitMs) {
    return registerFile(file, true, timeLimitMs);
}

bool RegSvrFile(const QString& file, int kind, bool unregister, bool silent, QString* message,
                int timeLimitMs) {
    try {
        if (!QFileInfo::exists(file)) throw TRegSvrError(QStringLiteral("File \"%1\" not found").arg(file));
        // Only an explicit type library kind is kept. Any other is worked out again from the name,
        // so a caller passing the program kind for "x.so" still reaches the library handler.
        if (kind != RegistrationKindTypeLibrary) kind = kindOfExtension(extensionOf(file));
        QString done;
        switch (kind) {
        case RegistrationKindTypeLibrary: done = RegSvrTypeLib(file, unregister); break;
        case RegistrationKindProgram: done = RegSvrExe(file, unregister, timeLimitMs); break;
        default: done = RegSvrDll(file, unregister); break;
        }
        RegSvrOutput(done, silent);
        if (message) *message = done;
        return true;
    } catch (const TRegSvrError& error) {
        // The silent switch holds back just the printed line; the message still reaches the
        // caller.
        RegSvrOutput(error.message(), silent);
        if (message) *message = error.message();
        return false;
    }
}

QString RegSvrExe(const QString& file, bool unregister, int timeLimitMs) {
    const QFileInfo info(file);
    const QString program = info.absoluteFilePath(); // never looked up on the search path
    const QString commandLine = file + u' ' + registrationSwitch(unregister);
    // The limit is shared by both waits: of 10000 ms, a start taking 3000 leaves 7000 for the
    // work. Negative limits are raised to 0, as -1 would never expire.
    QDeadlineTimer deadline(std::max(timeLimitMs, 0));

    QProcess process;
    process.setProgram(program);
    process.setArguments({registrationSwitch(unregister)});
    // Relative paths the server uses then resolve in its own folder, whatever the caller's current
    // one is.
    process.setWorkingDirectory(info.absolutePath());
    process.setStandardInputFile(QProcess::nullDevice());
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start();
    if (!process.waitForStarted(static_cast<int>(std::max<qint64>(deadline.remainingTime(), 1))))
        throw TRegSvrError(QStringLiteral("Failed to start \"%1\": %2").arg(file, process.errorString()));
    if (!process.waitForFinished(static_cast<int>(std::max<qint64>(deadline.remainingTime(), 1)))) {
        process.kill();
        // Gives the killed server up to 5 more seconds to be collected before the exception
        // destroys the process object.
        process.waitForFinished(5000);
        throw TRegSvrError(QStringLiteral("\"%1\" did not finish within %2 seconds")
                               .arg(commandLine)
                               .arg(QString::number(timeLimitMs / 1000.0, 'g', 3)));
    }
    if (process.exitStatus() != QProcess::NormalExit)
        throw TRegSvrError(QStringLiteral("\"%1\" ended abnormally%2").arg(commandLine, outputTail(process)));
    if (process.exitCode() != 0)
        throw TRegSvrError(QStringLiteral("\"%1\" failed with exit status %2%3")
                               .arg(commandLine)
                               .arg(process.exitCode())
                               .arg(outputTail(process)));
    return QStringLiteral("%1 successfully called.").arg(commandLine);
}

// Throws for registering and unregistering alike, which RegSvrFile reports as an ordinary failure.
QString RegSvrDll(const QString& file, bool) {
    throw TRegSvrError(QStringLiteral("Libraries cannot be registered on this system: \"%1\"").arg(file));
}

QString RegSvrTypeLib(const QString& file, bool) {
    throw TRegSvrError(
        QStringLiteral("Type libraries cannot be registered on this system: \"%1\"").arg(file));
}

void RegSvrOutput(const QString& message, bool silent) {
    if (silent) return;
    std::fprintf(stdout, "%s\n", message.toLocal8Bit().constData());
    // Flushed at once so that the line appears before the next server runs, even when the output
    // is a pipe or file.
    std::fflush(stdout);
}

} // namespace wf
