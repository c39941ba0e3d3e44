/*
 * Implements a settings store held in memory, the batching that delays flushes, and the access to
 * the store shared by the whole process. The memory store splits each path, finds the node in the
 * tree of its root and works on it under one mutex. Batches count themselves in the store they
 * belong to, and a flush requested meanwhile is held until the last of them finishes. The shared
 * store is created on first use unless one was installed before.
 */
#include "platform/registry_store.h"

#include "platform/file_registry_store.h"

namespace wf {

void MemoryRegistryStore::setWritable(RegistryRoot root, bool writable) {
    std::lock_guard lock(m_mutex);
    (root == RegistryRoot::CurrentUser ? m_userWritable : m_machineWritable) = writable;
}

// The changing methods call this while they already hold m_mutex, so that mutex has to be
// recursive.
bool MemoryRegistryStore::isWritable(RegistryRoot root) {
    std::lock_guard lock(m_mutex);
    return root == RegistryRoot::CurrentUser ? m_userWritable : m_machineWritable;
}

bool MemoryRegistryStore::keyExists(RegistryRoot root, const QString& path) {
    std::lock_guard lock(m_mutex);
    return tree(root).find(splitRegistryPath(path)) != nullptr;
}

// Also true when the key was there before; only a root closed to changes gives false.
bool MemoryRegistryStore::createKey(RegistryRoot root, const QString& path) {
    std::lock_guard lock(m_mutex);
    if (!isWritable(root)) return false;
    tree(root).ensure(splitRegistryPath(path));
    return true;
}

// Removal works on the parent: for "A\B\C" the node A\B is looked up and its child C removed. The
// root itself has no parent and is refused.
bool MemoryRegistryStore::deleteKey(RegistryRoot root, const QString& path) {
    std::lock_guard lock(m_mutex);
    QStringList parts = splitRegistryPath(path);
    if (parts.isEmpty() || !isWritable(root)) return false;
    const QString last = parts.takeLast();
    RegistryNode* parent = tree(root).find(parts);
    return parent && parent->removeChild(last);
}

QStringList MemoryRegistryStore::subKeyNames(RegistryRoot root, const QString& path) {
    std::lock_guard lock(m_mutex);
    const RegistryNode* node = tree(root).find(splitRegistryPath(path));
    return node ? node->keyNames() : QStringList();
}

QStringList MemoryRegistryStore::valueNames(RegistryRoot root, const QString& path) {
    std::lock_guard lock(m_mutex);
    const RegistryNode* node = tree(root).find(splitRegistryPath(path));
    return node ? node->valueNames() : QStringList();
}

std::optional<RegistryValue> MemoryRegistryStore::value(RegistryRoot root, const QString& path,
                                                        const QString& name) {
    std::lock_guard lock(m_mutex);
    const RegistryNode* node = tree(root).find(splitRegistryPath(path));
    const RegistryValue* value = node ? node->value(name) : nullptr;
    // Copied while the lock is held, so the caller's value does not depend on later changes to the
    // tree.
    return value ? std::optional(*value) : std::nullopt;
}

// The key must exist already; writing a value does not create it.
bool MemoryRegistryStore::setValue(RegistryRoot root, const QString& path, const QString& name,
                                   const RegistryValue& value) {
    std::lock_guard lock(m_mutex);
    RegistryNode* node = tree(root).find(splitRegistryPath(path));
    if (!node || !isWritable(root)) return false;
    node->setValue(name, value);
    return true;
}

bool MemoryRegistryStore::deleteValue(RegistryRoot root, const QString& path, const QString& name) {
    std::lock_guard lock(m_mutex);
    RegistryNode* node = tree(root).find(splitRegistryPath(path));
    return node && isWritable(root) && node->removeValue(name);
}

namespace {

// A static inside a function is built on first use, so the shared store can be requested even
// while other globals are being initialised.
std::mutex& globalStoreMutex() {
    static std::mutex mutex;
    return mutex;
}

// The reference leads to shared state: hold globalStoreMutex for as long as it is used.
std::shared_ptr<RegistryStore>& globalStore() {
    static std::shared_ptr<RegistryStore> store;
    return store;
}

} // namespace

// True inside a batch means only that the flush is held; its real outcome comes from the finish()
// that ends the last batch. The lock is released before flush(), so other threads can open or end
// batches during the writing.
bool RegistryStore::requestFlush() {
    {
        std::lock_guard lock(m_batchMutex);
        if (m_batchDepth > 0) {
            m_flushHeld = true;
            return true;
        }
    }
    return flush();
}

RegistryBatch::RegistryBatch(std::shared_ptr<RegistryStore> store)
    : m_store(store ? std::move(store) : registryStore()) {
    std::lock_guard lock(m_store->m_batchMutex);
    ++m_store->m_batchDepth;
}

RegistryBatch::~RegistryBatch() {
    finish();
}

// With two nested batches the depth is 2: the inner finish lowers it to 1 and returns true without
// writing, the outer one reaches 0 and flushes once if a flush was held. Clearing the held mark
// keeps it from reaching the next batch. A second call on the same batch does nothing.
bool RegistryBatch::finish() {
    if (!m_open) return true;
    m_open = false;
    bool flushNow = false;
    {
        std::lock_guard lock(m_store->m_batchMutex);
        if (--m_store->m_batchDepth == 0) flushNow = std::exchange(m_store->m_flushHeld, false);
    }
    return flushNow ? m_store->flush() : true;
}

// Creation happens under the lock, so threads arriving together get the same store.
std::shared_ptr<RegistryStore> registryStore() {
    std::lock_guard lock(globalStoreMutex());
    auto& store = globalStore();
    if (!store) store = std::make_shared<FileRegistryStore>(defaultRegistryLocations());
    return store;
}

// Installing null makes the next registryStore() call create the file store. The previous store is
// flushed after the lock is released, so lookups need not wait for its writing; its result is
// dropped.
void setRegistryStore(std::shared_ptr<RegistryStore> store) {
    std::shared_ptr<RegistryStore> previous;
    {
        std::lock_guard lock(globalStoreMutex());
        previous = std::exchange(globalStore(), std::move(store));
    }
    if (previous) previous->flush();
}

} // namespace wf
