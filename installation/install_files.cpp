/*
 * Puts files, links and folders in place so that a target name shows either its old content or the
 * complete new one. Each write goes to a temporary entry in the target's own folder, which is then
 * renamed over the target; AtomicTarget does this for file contents, and CopyLinkAtomically does
 * it itself for links. The target's folder must exist beforehand, which EnsureInstallFolder sees
 * to. Failures come back as false with a message in error, or as an empty text from FileSha256.
 */
#include "installation/install_files.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace wf {

namespace {

// 1,048,576 bytes for each read, which bounds the memory a copy needs: a file of 2.5 MiB takes
// three reads.
constexpr qint64 CopyChunk = 1 << 20;

// Makes the path absolute and drops "." and ".." as text, without resolving links:
// "/opt/app/../x/" becomes "/opt/x". The prefix test in EnsureInstallFolder relies on this form.
QString cleanPath(const QString& path) {
    return QDir::cleanPath(QDir(path).absolutePath());
}

// Reads errno, so it has to be called before anything else can change it.
QString systemError() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

// lstat of the path: 1 a real folder, 0 missing, -1 anything else (a link, a file).
int folderState(const QString& path) {
    // lstat does not follow links, so a link to a folder gives -1, not 1. Errors other than a
    // missing entry, such as a denied search, give -1 too.
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0) return errno == ENOENT ? 0 : -1;
    return S_ISDIR(info.st_mode) ? 1 : -1;
}

// A temporary file in the target's folder, renamed over the target by commit().
class AtomicTarget {
public:
    // "manual_en.pdf" gives ".manual_en.pdf.XXXXXX", whose X's Qt replaces with random characters.
    // Cutting the name at 40 characters leaves room for the additions under the file system's
    // length limit. The target's own folder is used because rename cannot move a file to another
    // file system.
    explicit AtomicTarget(const QString& target)
        : m_target(target), m_file(QFileInfo(target).absolutePath() + QStringLiteral("/.") +
                                   QFileInfo(target).fileName().left(40) + QStringLiteral(".XXXXXX")) {}

    bool open(QString& error) {
        if (!m_file.open()) {
            error = QStringLiteral("Cannot create a file in \"%1\": %2")
                        .arg(QFileInfo(m_target).absolutePath(), m_file.errorString());
            return false;
        }
        return true;
    }
    QTemporaryFile& file() { return m_file; }

    // The order is fixed: data to disk, permissions, close, rename. Whatever fails before the
    // rename leaves the old target untouched.
    bool commit(QFileDevice::Permissions permissions, QString& error) {
        // flush hands Qt's buffer to the system and fsync sends it to the disk. Without both, a
        // crash after the rename could leave the target's name on incomplete data.
        if (!m_file.flush() || ::fsync(m_file.handle()) != 0) {
            error = QStringLiteral("Cannot write \"%1\": %2").arg(m_target, m_file.errorString());
            return false;
        }
        // Qt creates temporary files for the owner alone. Setting the final permissions before the
        // rename means the target never appears with the narrow ones.
        if (!m_file.setPermissions(permissions)) {
            error = QStringLiteral("Cannot set the permissions of \"%1\"").arg(m_target);
            return false;
        }
        // Must come before close(): on Linux Qt may create the file unnamed, and asking for the
        // name is what gives it one.
        const QString temporary = m_file.fileName();
        m_file.close();
        if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(m_target).constData()) !=
            0) {
            error = QStringLiteral("Cannot replace \"%1\": %2").arg(m_target, systemError());
            return false; // the temporary file is removed with m_file
        }
        // The temporary name no longer exists after the rename, so the destructor must not try to
        // delete it.
        m_file.setAutoRemove(false);
        return true;
    }

private:
    QString m_target;
    // Deletes the temporary file on destruction as long as auto-remove is on, so the early returns
    // of the callers need no clean-up.
    QTemporaryFile m_file;
};

// True means the caller must stop. A link to a folder passes, and the rename then replaces the
// link itself, not the folder it points to.
bool targetIsFolder(const QString& target, QString& error) {
    if (folderState(target) == 1) {
        error = QStringLiteral("\"%1\" is a folder").arg(target);
        return true;
    }
    return false;
}

} // namespace

// Folders are added to created with parents first, so they have to be removed in reverse order.
// After a failure the list still names those already made.
bool EnsureInstallFolder(const QString& root, const QString& folder, QStringList& created, QString& error) {
    const QString rootPath = cleanPath(root);
    const QString folderPath = cleanPath(folder);
    // The added slash keeps neighbours out: with the root "/opt/app", "/opt/app/lib" passes and
    // "/opt/app2" does not.
    if (folderPath != rootPath && !folderPath.startsWith(rootPath + u'/')) {
        error = QStringLiteral("\"%1\" is not inside \"%2\"").arg(folderPath, rootPath);
        return false;
    }
    // Above and at the root: the caller's folders, followed as they are; missing ones are created.
    if (!QFileInfo(rootPath).isDir()) {
        QStringList missing;
        QString at = rootPath;
        // Climbs to the nearest existing folder. For the root "/opt/a/b" with only "/opt" present,
        // missing becomes "/opt/a", "/opt/a/b", the order in which they must be created.
        while (!QFileInfo::exists(at) && at != QLatin1String("/")) {
            missing.prepend(at);
            at = QFileInfo(at).absolutePath();
        }
        for (const QString& path : missing) {
            if (::mkdir(QFile::encodeName(path).constData(), 0777) != 0 && errno != EEXIST) {
                error = QStringLiteral("Cannot create the folder \"%1\": %2").arg(path, systemError());
                return false;
            }
            created.append(path);
        }
        // Also catches a root that exists as a plain file, for which the loops above find nothing
        // to create.
        if (!QFileInfo(rootPath).isDir()) {
            error = QStringLiteral("\"%1\" is not a folder").arg(rootPath);
            return false;
        }
    }
    // Below the root: each part a real folder.
    QString at = rootPath;
    // For the root "/opt/app" and the folder "/opt/app/lib/x" this leaves "/lib/x", so "lib" and
    // then "x" are checked. When both paths are equal nothing is left and the loop does not run.
    const QString rest = folderPath.mid(rootPath.size());
    for (const QString& part : rest.split(u'/', Qt::SkipEmptyParts)) {
        at += u'/' + part;
        const int state = folderState(at);
        if (state == 1) continue;
        if (state == -1) {
            error = QStringLiteral("\"%1\" is a link or a file where a folder belongs").arg(at);
            return false;
        }
        // Unlike above, EEXIST is a failure here: whatever appeared since the check has not been
        // shown to be a real folder.
        if (::mkdir(QFile::encodeName(at).constData(), 0777) != 0) {
            error = QStringLiteral("Cannot create the folder \"%1\": %2").arg(at, systemError());
            return false;
        }
        created.append(at);
    }
    return true;
}

// The hash is taken from the same chunks that are written, so the source is read only once, and
// sha256 is set only after the target is in place. A source that is a link is followed;
// CopyLinkAtomically copies the link itself.
bool CopyFileAtomically(const QString& source, const QString& target, QString& sha256, QString& error) {
    if (targetIsFolder(target, error)) return false;
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("Cannot read \"%1\": %2").arg(source, input.errorString());
        return false;
    }
    AtomicTarget output(target);
    if (!output.open(error)) return false;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // An empty source skips the loop and gives an empty target with the hash of no data.
    while (!input.atEnd()) {
        const QByteArray chunk = input.read(CopyChunk);
        if (chunk.isEmpty() && input.error() != QFileDevice::NoError) {
            error = QStringLiteral("Cannot read \"%1\": %2").arg(source, input.errorString());
            return false;
        }
        if (output.file().write(chunk) != chunk.size()) {
            error = QStringLiteral("Cannot write \"%1\": %2").arg(target, output.file().errorString());
            return false;
        }
        hash.addData(chunk);
    }
    if (!output.commit(QFile::permissions(source), error)) return false;
    sha256 = QString::fromLatin1(hash.result().toHex());
    return true;
}

bool WriteFileAtomically(const QString& target, const QByteArray& data, QFileDevice::Permissions permissions,
                         QString& error, QString* sha256) {
    if (targetIsFolder(target, error)) return false;
    AtomicTarget output(target);
    if (!output.open(error)) return false;
    if (output.file().write(data) != data.size()) {
        error = QStringLiteral("Cannot write \"%1\": %2").arg(target, output.file().errorString());
        return false;
    }
    if (!output.commit(permissions, error)) return false;
    // The hash is optional: a null pointer skips it.
    if (sha256)
        *sha256 = QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
    return true;
}

// The link's text is copied unchanged and need not lead to anything that exists. A relative text
// is resolved from the target's folder afterwards.
bool CopyLinkAtomically(const QString& source, const QString& target, QString& linkText, QString& error) {
    if (targetIsFolder(target, error)) return false;
    QByteArray text(4096, '\0');
    const ssize_t length =
        ::readlink(QFile::encodeName(source).constData(), text.data(), static_cast<size_t>(text.size()));
    // readlink cuts a long text without reporting it, so a completely filled buffer counts as too
    // long: 4095 bytes pass, 4096 do not.
    if (length < 0 || length >= text.size()) {
        error = QStringLiteral("Cannot read the link \"%1\"").arg(source);
        return false;
    }
    text.truncate(length);
    const QString folder = QFileInfo(target).absolutePath();
    // symlink never replaces an existing entry, hence the temporary name and the rename. Only a
    // name already taken leads to another attempt; other errors end the call.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString temporary = folder + QStringLiteral("/.link.") +
                                  QString::number(QRandomGenerator::global()->generate64(), 16);
        const QByteArray temporaryName = QFile::encodeName(temporary);
        if (::symlink(text.constData(), temporaryName.constData()) != 0) {
            if (errno == EEXIST) continue;
            error = QStringLiteral("Cannot create a link in \"%1\": %2").arg(folder, systemError());
            return false;
        }
        if (std::rename(temporaryName.constData(), QFile::encodeName(target).constData()) != 0) {
            // The message is built before unlink, which could overwrite errno.
            error = QStringLiteral("Cannot replace \"%1\": %2").arg(target, systemError());
            ::unlink(temporaryName.constData());
            return false;
        }
        linkText = QFile::decodeName(text);
        return true;
    }
    error = QStringLiteral("Cannot create a link in \"%1\"").arg(folder);
    return false;
}

// A hash has 64 hex digits, even for an empty file, so an empty result can only mean that the file
// could not be opened or read.
QString FileSha256(const QString& file) {
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly)) return QString();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&input)) return QString();
    return QString::fromLatin1(hash.result().toHex());
}

} // namespace wf
