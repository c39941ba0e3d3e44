/*
 * Keeps the path of the server program in a small text record, one for each scope, and finds it
 * again. Writer and reader agree on the "Exec=" line alone; the reader passes over any other line.
 * Lookup checks that the file named is an executable file, while removal first reads the record
 * back, so that one program does not unregister another. Nothing is kept between calls, and each
 * failure comes back as false with a reason in error.
 */
#include "plugin-server/client/ext_registration.h"

#include "foundation/io/file_routines.h"
#include "platform/file_registry_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace wf {

namespace {

// Matched by case and from the first byte of a line, so a space before it hides the entry.
constexpr char ExecKey[] = "Exec=";
// A record is a few lines; a bigger file is not ours.
constexpr qint64 MaxRecordBytes = 64 * 1024;

} // namespace

QString ExtRegistrationFile(TExtRegistrationScope scope) {
    const FileRegistryLocations locations = defaultRegistryLocations();
    const QString store = scope == TExtRegistrationScope::User ? locations.userFile : locations.machineFile;
    return QFileInfo(store).absolutePath() + u'/' + QLatin1String(ExtRegistrationFileName);
}

// An empty canonical path means the file does not exist. Then only the text is compared:
// "/opt/x/../app" equals "/opt/app", but a link no longer equals its target.
bool SameProgram(const QString& a, const QString& b) {
    const QString canonicalA = QFileInfo(a).canonicalFilePath();
    const QString canonicalB = QFileInfo(b).canonicalFilePath();
    if (!canonicalA.isEmpty() && !canonicalB.isEmpty()) return canonicalA == canonicalB;
    return QDir::cleanPath(a) == QDir::cleanPath(b);
}

bool WriteExtRegistration(const QString& program, TExtRegistrationScope scope, QString& error) {
    if (program.isEmpty() || !QDir::isAbsolutePath(program)) {
        error = QStringLiteral("the server's path \"%1\" is not absolute").arg(program);
        return false;
    }
    // The record is read line by line, so a break inside the path would cut it short.
    if (program.contains(u'\n') || program.contains(u'\r')) {
        error = QStringLiteral("the server's path holds a line break");
        return false;
    }
    const QString file = ExtRegistrationFile(scope);
    if (!QDir().mkpath(QFileInfo(file).absolutePath())) {
        error = QStringLiteral("cannot create the folder of %1").arg(file);
        return false;
    }
    QByteArray text;
    text += "# The plug-in server of the translator: its clients start this program when nobody answers\n"
            "# on its socket. Written by \"/regserver\", removed by \"/unregserver\".\n";
    text += "ProgID=";
    text += ExtProgId;
    text += '\n';
    text += ExecKey;
    text += QDir::cleanPath(program).toUtf8();
    text += '\n';
    // The text goes to a temporary file first. When opening or writing fails, the uncommitted file
    // is discarded and an earlier record stays as it was.
    QSaveFile save(file);
    QString reason;
    if (!save.open(QIODevice::WriteOnly) || save.write(text) != text.size() ||
        !CommitSaveFile(save, &reason)) {
        if (reason.isEmpty()) reason = save.errorString();
        error = QStringLiteral("cannot write %1: %2").arg(file, reason);
        return false;
    }
    return true;
}

bool ReadExtRegistrationFile(const QString& file, QString& program, QString& error) {
    QFile in(file);
    if (!in.exists()) {
        error = QStringLiteral("the plug-in server is not registered");
        return false;
    }
    if (in.size() > MaxRecordBytes) {
        error = QStringLiteral("the registration record %1 is too large").arg(file);
        return false;
    }
    if (!in.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read %1: %2").arg(file, in.errorString());
        return false;
    }
    // The read is bounded as well, since the file may have grown after its size was checked.
    const QByteArray bytes = in.read(MaxRecordBytes + 1);
    QString found;
    // The last "Exec=" line wins: with "Exec=/a" followed by "Exec=/b" the result is "/b", and a
    // bare "Exec=" at the end makes the record invalid.
    for (const QByteArray& raw : bytes.split('\n')) {
        QByteArray line = raw;
        if (line.endsWith('\r')) line.chop(1);
        if (line.startsWith(ExecKey)) found = QString::fromUtf8(line.mid(int(qstrlen(ExecKey))));
    }
    if (found.isEmpty() || !QDir::isAbsolutePath(found)) {
        error = QStringLiteral("the registration record %1 names no program").arg(file);
        return false;
    }
    // Set only on success; after a failure the caller's value is unchanged.
    program = found;
    return true;
}

bool ReadExtRegistration(QStringList& command, QString& error) {
    QString program;
    bool found = false;
    for (const TExtRegistrationScope scope : {TExtRegistrationScope::User, TExtRegistrationScope::Machine}) {
        const QString file = ExtRegistrationFile(scope);
        if (!QFileInfo::exists(file)) continue;
        found = true;
        // A malformed user record ends the lookup with its error instead of falling back on the
        // machine's record.
        if (!ReadExtRegistrationFile(file, program, error)) return false;
        break;
    }
    if (!found) {
        error = QStringLiteral("the plug-in server is not registered");
        return false;
    }
    const QFileInfo info(program);
    if (!info.isFile() || !info.isExecutable()) {
        error = QStringLiteral("the registered plug-in server %1 is not a program").arg(program);
        return false;
    }
    command = QStringList{program};
    return true;
}

bool RemoveExtRegistration(const QString& program, TExtRegistrationScope scope, QString& error) {
    const QString file = ExtRegistrationFile(scope);
    // A link whose target is gone does not "exist" for Qt; the second test finds it, so that it is
    // removed too.
    if (!QFileInfo::exists(file) && !QFileInfo(file).isSymLink()) return true;
    QString named;
    QString ignored;
    // A record that names no program is no other program's either: it goes.
    if (ReadExtRegistrationFile(file, named, ignored) && !SameProgram(named, program)) return true;
    if (!QFile::remove(file)) {
        error = QStringLiteral("cannot remove %1").arg(file);
        return false;
    }
    return true;
}

} // namespace wf
