#pragma once

// The settings store kept in two files, one per root. Each file holds the whole tree of its root as
// JSON. Changes are collected in memory and written at flush(): under a lock file, the current file is
// read again, this store's changes are applied to it and the result replaces the file atomically
// (temporary file and rename). So several processes of the suite can share the store and none loses
// the values another one wrote. Reads see the file's latest state plus this store's unwritten changes.
// The user's file is written readable by its owner only (0600); the machine's keeps the usual rights.

#include "platform/registry_store.h"

#include <QString>

#include <vector>

namespace wf {

struct FileRegistryLocations {
    QString userFile;
    QString machineFile;
};

// Environment variable that names the folder of the machine root's file.
inline constexpr char MachineRegistryFolderVariable[] = "WRENFIELD_MACHINE_CONFIG_DIR";
// Environment variable that names the folder of the user root's file (the XDG config folder's
// "wrenfield" folder otherwise).
inline constexpr char UserRegistryFolderVariable[] = "WRENFIELD_USER_CONFIG_DIR";

// The user root in "<XDG config folder>/wrenfield/user-registry.json"; the machine root in
// "machine-registry.json" of the folder named by the environment, by default "/etc/xdg/wrenfield".
FileRegistryLocations defaultRegistryLocations();

class FileRegistryStore : public RegistryStore {
public:
    explicit FileRegistryStore(FileRegistryLocations locations);
    ~FileRegistryStore() override;

    FileRegistryStore(const FileRegistryStore&) = delete;
    FileRegistryStore& operator=(const FileRegistryStore&) = delete;

    bool isWritable(RegistryRoot root) override;
    bool keyExists(RegistryRoot root, const QString& path) override;
    bool createKey(RegistryRoot root, const QString& path) override;
    bool deleteKey(RegistryRoot root, const QString& path) override;
    QStringList subKeyNames(RegistryRoot root, const QString& path) override;
    QStringList valueNames(RegistryRoot root, const QString& path) override;
    std::optional<RegistryValue> value(RegistryRoot root, const QString& path, const QString& name) override;
    bool setValue(RegistryRoot root, const QString& path, const QString& name,
                  const RegistryValue& value) override;
    bool deleteValue(RegistryRoot root, const QString& path, const QString& name) override;
    bool flush() override;

    // Largest file accepted; a bigger one is treated as damaged.
    static constexpr qint64 MaxFileSize = 64 * 1024 * 1024;

private:
    struct Operation {
        enum Kind { CreateKey, DeleteKey, SetValue, DeleteValue } kind;
        QStringList path;
        QString name;
        RegistryValue value;
    };
    struct FileStamp {
        bool exists = false;
        quint64 device = 0;
        quint64 inode = 0;
        qint64 size = 0;
        qint64 mtimeSec = 0;
        qint64 mtimeNsec = 0;
        bool operator==(const FileStamp&) const = default;
    };
    struct Root {
        QString file;
        bool privateFile = false; // written readable and writable by its owner only
        FileStamp stamp;
        bool loaded = false;
        RegistryNode disk;              // the file's contents when last read
        std::vector<Operation> pending; // changes not yet written
        RegistryNode view;              // disk with the pending changes applied
    };

    Root& root(RegistryRoot root) { return root == RegistryRoot::CurrentUser ? m_user : m_machine; }
    static FileStamp stampOf(const QString& file);
    // Reads the file; damaged is set when it exists but cannot be read as a store.
    static RegistryNode readFile(const QString& file, bool* damaged);
    static void apply(RegistryNode& tree, const Operation& op);
    void refresh(Root& r);
    void record(Root& r, Operation op);
    bool flushRoot(Root& r);

    std::recursive_mutex m_mutex;
    Root m_user;
    Root m_machine;
};

} // namespace wf
