#pragma once

// The settings store that every program of the suite keeps its options, lists and registrations in:
// two roots (the user's and the machine's), each a tree of keys addressed by "\"-separated paths.
// All operations are thread-safe. Changes become visible to other processes at flush().

#include "platform/registry_tree.h"

#include <memory>
#include <mutex>
#include <optional>

namespace wf {

class RegistryStore {
public:
    virtual ~RegistryStore() = default;

    // Whether changes under the root are accepted (the machine root usually refuses ordinary users).
    virtual bool isWritable(RegistryRoot root) = 0;

    virtual bool keyExists(RegistryRoot root, const QString& path) = 0;
    // Creates the key and every missing key above it; false when the root refuses changes.
    virtual bool createKey(RegistryRoot root, const QString& path) = 0;
    // Deletes the key with all its sub-keys and values; false when it is missing, is the root itself
    // or the root refuses changes.
    virtual bool deleteKey(RegistryRoot root, const QString& path) = 0;
    virtual QStringList subKeyNames(RegistryRoot root, const QString& path) = 0;
    virtual QStringList valueNames(RegistryRoot root, const QString& path) = 0;

    virtual std::optional<RegistryValue> value(RegistryRoot root, const QString& path,
                                               const QString& name) = 0;
    // Writes the value into an existing key; false when the key is missing or the root refuses changes.
    virtual bool setValue(RegistryRoot root, const QString& path, const QString& name,
                          const RegistryValue& value) = 0;
    virtual bool deleteValue(RegistryRoot root, const QString& path, const QString& name) = 0;

    // Makes the changes made so far durable and visible to other users of the same store.
    // False when they could not be stored.
    virtual bool flush() = 0;

    // What a closing key calls: flush() now, or, while a RegistryBatch is open on this store (on any
    // thread), nothing until the last batch closes and flushes once. A held flush gives true.
    bool requestFlush();

private:
    friend class RegistryBatch;
    std::mutex m_batchMutex;
    int m_batchDepth = 0;
    bool m_flushHeld = false;
};

// Groups the changes of one save of many keys into one flush: while the batch is open, the flushes that
// closing keys ask for are held, and finish() (or the destructor) flushes once if any was asked for.
// Batches nest; the outermost one flushes.
class RegistryBatch {
public:
    // A null store means the one installed with setRegistryStore().
    explicit RegistryBatch(std::shared_ptr<RegistryStore> store = nullptr);
    ~RegistryBatch();

    RegistryBatch(const RegistryBatch&) = delete;
    RegistryBatch& operator=(const RegistryBatch&) = delete;

    // Ends the batch; false when the flush it made failed. Later calls do nothing and give true.
    bool finish();

private:
    std::shared_ptr<RegistryStore> m_store;
    bool m_open = true;
};

// A store held in memory only, for tests and for programs that must not touch the user's settings.
class MemoryRegistryStore : public RegistryStore {
public:
    MemoryRegistryStore() = default;

    // Lets a test make a root refuse changes, as the machine root does for ordinary users.
    void setWritable(RegistryRoot root, bool writable);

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
    bool flush() override { return true; }

private:
    RegistryNode& tree(RegistryRoot root) { return root == RegistryRoot::CurrentUser ? m_user : m_machine; }

    std::recursive_mutex m_mutex;
    RegistryNode m_user;
    RegistryNode m_machine;
    bool m_userWritable = true;
    bool m_machineWritable = true;
};

// The store the programs use. Until one is installed, the first call creates the file-backed store at
// its default locations (see file_registry_store.h).
std::shared_ptr<RegistryStore> registryStore();
// Installs the store used from now on (a program at start-up, a test with a MemoryRegistryStore).
// Passing null returns to the default.
void setRegistryStore(std::shared_ptr<RegistryStore> store);

} // namespace wf
