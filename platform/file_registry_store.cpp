#include "platform/file_registry_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>

#include <sys/stat.h>

namespace wf {

namespace {

constexpr int LockTimeoutMs = 10000;

QString folderFromEnvironment(const char* variable) {
    const QByteArray value = qgetenv(variable);
    return value.isEmpty() ? QString() : QDir::cleanPath(QString::fromLocal8Bit(value));
}

// Whether a file can be created or replaced at the path: the nearest existing folder above it must be
// writable, and an existing file too.
bool canWriteAt(const QString& file) {
    const QFileInfo info(file);
    if (info.exists() && !info.isWritable()) return false;
    QFileInfo folder(info.absolutePath());
    while (!folder.exists()) {
        const QString parent = folder.absolutePath();
        if (parent == folder.absoluteFilePath()) return false;
        folder = QFileInfo(parent);
    }
    return folder.isDir() && folder.isWritable();
}

} // namespace

FileRegistryLocations defaultRegistryLocations() {
    QString userFolder = folderFromEnvironment(UserRegistryFolderVariable);
    if (userFolder.isEmpty())
        userFolder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                     QStringLiteral("/wrenfield");
    QString machineFolder = folderFromEnvironment(MachineRegistryFolderVariable);
    if (machineFolder.isEmpty()) machineFolder = QStringLiteral("/etc/xdg/wrenfield");
    return {userFolder + QStringLiteral("/user-registry.json"),
            machineFolder + QStringLiteral("/machine-registry.json")};
}

FileRegistryStore::FileRegistryStore(FileRegistryLocations locations) {
    m_user.file = std::move(locations.userFile);
    m_user.privateFile = true;
    m_machine.file = std::move(locations.machineFile);
}

FileRegistryStore::~FileRegistryStore() {
    flush();
}

FileRegistryStore::FileStamp FileRegistryStore::stampOf(const QString& file) {
    FileStamp stamp;
    struct stat st {};
    if (::stat(QFile::encodeName(file).constData(), &st) != 0) return stamp;
    stamp.exists = true;
    stamp.device = quint64(st.st_dev);
    stamp.inode = quint64(st.st_ino);
    stamp.size = qint64(st.st_size);
    stamp.mtimeSec = qint64(st.st_mtim.tv_sec);
    stamp.mtimeNsec = qint64(st.st_mtim.tv_nsec);
    return stamp;
}

RegistryNode FileRegistryStore::readFile(const QString& file, bool* damaged) {
    *damaged = false;
    QFile f(file);
    if (!f.exists()) return {};
    if (!f.open(QIODevice::ReadOnly) || f.size() > MaxFileSize) {
        *damaged = f.exists();
        return {};
    }
    // Read what the file holds (not the largest size accepted, which would allocate that much on
    // every read); a file that grew meanwhile is read on in chunks up to the limit.
    QByteArray bytes = f.read(f.size() + 1);
    while (!f.atEnd() && bytes.size() <= MaxFileSize) {
        const QByteArray more = f.read(64 * 1024);
        if (more.isEmpty()) break;
        bytes += more;
    }
    if (bytes.size() > MaxFileSize) {
        *damaged = true;
        return {};
    }
    if (auto tree = registryTreeFromJson(bytes)) return std::move(*tree);
    *damaged = true;
    return {};
}

void FileRegistryStore::apply(RegistryNode& tree, const Operation& op) {
    switch (op.kind) {
    case Operation::CreateKey: tree.ensure(op.path); break;
    case Operation::DeleteKey: {
        QStringList parent = op.path;
        const QString last = parent.takeLast();
        if (RegistryNode* node = tree.find(parent)) node->removeChild(last);
        break;
    }
    case Operation::SetValue:
        // A key that another process deleted meanwhile comes back with the value written into it.
        tree.ensure(op.path).setValue(op.name, op.value);
        break;
    case Operation::DeleteValue:
        if (RegistryNode* node = tree.find(op.path)) node->removeValue(op.name);
        break;
    }
}

void FileRegistryStore::refresh(Root& r) {
    const FileStamp stamp = stampOf(r.file);
    if (r.loaded && stamp == r.stamp) return;
    bool damaged = false;
    r.disk = readFile(r.file, &damaged);
    r.stamp = stamp;
    r.loaded = true;
    r.view = r.disk;
    for (const auto& op : r.pending)
        apply(r.view, op);
}

void FileRegistryStore::record(Root& r, Operation op) {
    apply(r.view, op);
    r.pending.push_back(std::move(op));
}

bool FileRegistryStore::flushRoot(Root& r) {
    if (r.pending.empty()) return true;
    const QFileInfo info(r.file);
    if (!QDir().mkpath(info.absolutePath())) {
        r.pending.clear();
        r.loaded = false;
        return false;
    }
    QLockFile lock(r.file + QStringLiteral(".lock"));
    if (!lock.tryLock(LockTimeoutMs))
        return false; // another process holds the store for too long: keep the changes for the next flush

    bool damaged = false;
    RegistryNode merged = readFile(r.file, &damaged);
    if (damaged) {
        // Keep a file that cannot be read instead of writing over it.
        const QString aside = r.file + QStringLiteral(".damaged");
        QFile::remove(aside);
        QFile::rename(r.file, aside);
    }
    for (const auto& op : r.pending)
        apply(merged, op);

    QSaveFile out(r.file);
    const QByteArray json = registryTreeToJson(merged);
    bool ok = out.open(QIODevice::WriteOnly);
    // The user's file holds recent files and dictionary history: only its owner may read it.
    if (ok && r.privateFile) ok = out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Flushed before the commit, which would otherwise put a file the disk cut short in place of the old one.
    ok = ok && out.write(json) == json.size() && out.flush() && out.commit();
    r.pending.clear();
    if (ok) {
        // The file now holds exactly what was merged, and the lock keeps other writers out until it
        // is released: take it as read instead of reading it again.
        r.disk = std::move(merged);
        r.stamp = stampOf(r.file);
        r.view = r.disk;
        r.loaded = true;
    } else {
        r.loaded = false; // read the file again at the next access
    }
    return ok;
}

bool FileRegistryStore::isWritable(RegistryRoot which) {
    std::lock_guard lock(m_mutex);
    return canWriteAt(root(which).file);
}

bool FileRegistryStore::keyExists(RegistryRoot which, const QString& path) {
    std::lock_guard lock(m_mutex);
    Root& r = root(which);
    refresh(r);
    return r.view.find(splitRegistryPath(path)) != nullptr;
}

bool FileRegistryStore::createKey(RegistryRoot which, const QString& path) {
    std::lock_guard lock(m_mutex);
    if (!isWritable(which)) return false;
    Root& r = root(which);
    refresh(r);
    const QStringList parts = splitRegistryPath(path);
    if (!r.view.find(parts)) record(r, {Operation::CreateKey, parts, {}, {}});
    return true;
}

bool FileRegistryStore::deleteKey(RegistryRoot which, const QString& path) {
    std::lock_guard lock(m_mutex);
    const QStringList parts = splitRegistryPath(path);
    if (parts.isEmpty() || !isWritable(which)) return false;
    Root& r = root(which);
    refresh(r);
    if (!r.view.find(parts)) return false;
    record(r, {Operation::DeleteKey, parts, {}, {}});
    return true;
}

QStringList FileRegistryStore::subKeyNames(RegistryRoot which, const QString& path) {
    std::lock_guard lock(m_mutex);
    Root& r = root(which);
    refresh(r);
    const RegistryNode* node = r.view.find(splitRegistryPath(path));
    return node ? node->keyNames() : QStringList();
}

QStringList FileRegistryStore::valueNames(RegistryRoot which, const QString& path) {
    std::lock_guard lock(m_mutex);
    Root& r = root(which);
    refresh(r);
    const RegistryNode* node = r.view.find(splitRegistryPath(path));
    return node ? node->valueNames() : QStringList();
}

std::optional<RegistryValue> FileRegistryStore::value(RegistryRoot which, const QString& path,
                                                      const QString& name) {
    std::lock_guard lock(m_mutex);
    Root& r = root(which);
    refresh(r);
    const RegistryNode* node = r.view.find(splitRegistryPath(path));
    const RegistryValue* value = node ? node->value(name) : nullptr;
    return value ? std::optional(*value) : std::nullopt;
}

bool FileRegistryStore::setValue(RegistryRoot which, const QString& path, const QString& name,
                                 const RegistryValue& value) {
    std::lock_guard lock(m_mutex);
    if (!isWritable(which)) return false;
    Root& r = root(which);
    refresh(r);
    const QStringList parts = splitRegistryPath(path);
    if (!r.view.find(parts)) return false;
    record(r, {Operation::SetValue, parts, name, value});
    return true;
}

bool FileRegistryStore::deleteValue(RegistryRoot which, const QString& path, const QString& name) {
    std::lock_guard lock(m_mutex);
    if (!isWritable(which)) return false;
    Root& r = root(which);
    refresh(r);
    const QStringList parts = splitRegistryPath(path);
    const RegistryNode* node = r.view.find(parts);
    if (!node || !node->value(name)) return false;
    record(r, {Operation::DeleteValue, parts, name, {}});
    return true;
}

bool FileRegistryStore::flush() {
    std::lock_guard lock(m_mutex);
    const bool user = flushRoot(m_user);
    const bool machine = flushRoot(m_machine);
    return user && machine;
}

} // namespace wf
