/*
 * Finds the user's runtime folder and makes or checks folders meant for the running user alone.
 * PrepareUserOnlyFolder creates the folder and corrects its mode, while IsUserOnlyFolder changes
 * nothing.
 */
#include "platform/user_socket_folders.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

namespace wf {

QString UserRuntimeFolder() {
    QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        runtime = QDir::tempPath() + QStringLiteral("/wrenfield-") + QString::number(::getuid());
    return runtime;
}

bool PrepareUserOnlyFolder(const QString& folder, QString& error) {
    if (!QDir().mkpath(folder)) {
        error = QStringLiteral("cannot create %1").arg(folder);
        return false;
    }
    const QByteArray native = QFile::encodeName(folder);
    struct stat info {};
    // lstat describes a link itself and not its target, so a symbolic link to a folder is refused
    // here.
    if (::lstat(native.constData(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        error = QStringLiteral("%1 is not a folder").arg(folder);
        return false;
    }
    if (info.st_uid != ::getuid()) {
        error = QStringLiteral("%1 belongs to another user").arg(folder);
        return false;
    }
    // Any other mode is replaced, a narrower one too: both 0755 and 0500 become 0700.
    if ((info.st_mode & 0777) != 0700 && ::chmod(native.constData(), 0700) != 0) {
        error = QStringLiteral("cannot restrict %1").arg(folder);
        return false;
    }
    return true;
}

bool IsUserOnlyFolder(const QString& folder) {
    struct stat info {};
    // Only the rights of group and others count: 0500 passes, 0750 does not.
    return ::lstat(QFile::encodeName(folder).constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == ::getuid() && (info.st_mode & 0077) == 0;
}

} // namespace wf
