/*
 * Swaps the process-wide state an updater test depends on, namely the cache variable, the settings
 * store and the shell launcher, for objects the fixture owns, and puts it back afterwards. A test
 * describes its updates as XML elements, publishes them as a list whose address goes into the
 * store, and runs the updater. It then reads the outcome from the store, the launcher, the server
 * and the download folder. SetUp has to run before the updater does, because the updater finds its
 * folder and its settings through that shared state.
 */
#pragma once

// The setting of an updater test: an empty in-memory settings store, a cache folder of its own (where
// the downloads go), a launcher that records what would be started, and an HTTPS server on 127.0.0.1.

#include "https_test_server.h"
#include "test_authority.h"

#include "foundation/io/registry_routines.h"
#include "foundation/product/product_record.h"
#include "platform/desktop_services.h"
#include "platform/registry_store.h"
#include "updater/updater.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QTemporaryDir>

#include <initializer_list>
#include <memory>
#include <utility>

namespace wf::testing {

class UpdaterFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(testAuthority().Ready) << qPrintable(testAuthority().Error);
        // The value and the presence are saved apart: qgetenv gives an empty array both for an
        // unset variable and for one set to nothing, and TearDown must restore the right one.
        m_savedCache = qgetenv("XDG_CACHE_HOME");
        m_hadCache = qEnvironmentVariableIsSet("XDG_CACHE_HOME");
        qputenv("XDG_CACHE_HOME", QFile::encodeName(cacheFolder.path()));
        store = std::make_shared<MemoryRegistryStore>();
        setRegistryStore(store);
        InstallShellLauncher(&launcher);
        server = std::make_unique<HttpsTestServer>();
        ASSERT_TRUE(server->IsListening());
    }
    void TearDown() override {
        // The launcher was installed by its address and is a member, so it has to be taken out
        // before the fixture is destroyed.
        InstallShellLauncher(nullptr);
        setRegistryStore(nullptr);
        if (m_hadCache)
            qputenv("XDG_CACHE_HOME", m_savedCache);
        else
            qunsetenv("XDG_CACHE_HOME");
    }

    static QString productKey() { return CurrentAppConst().ProductKey; }
    void setListAddress(const QString& address, RegistryRoot root = RegistryRoot::CurrentUser) {
        ASSERT_TRUE(RegWriteString(root, productKey(), TUpdater::UpdateFileLinkName, address));
    }
    // A value that cannot be read gives nullopt, so a test can tell a missing value from an empty
    // one.
    std::optional<QString> stored(RegistryRoot root, const QString& name) {
        QString value;
        if (!RegReadString(root, productKey(), name, value)) return std::nullopt;
        return value;
    }

    static QString sha256Of(const QByteArray& data) {
        return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
    }
    // One "updateitem" element of this product with the attributes given after the defaults.
    static QString item(const QString& id, const QString& link, const QByteArray& contents,
                        std::initializer_list<std::pair<QString, QString>> more = {}) {
        // The id fills two attributes: "A" gives verupdateid "A" and verupdate "A 1.0.1", the text
        // FailedUpdates() reports. Size and digest come from contents, so a test makes a mismatch
        // by serving other bytes.
        QString text = QStringLiteral("<updateitem appid=\"%1\" verid=\"%2\" verupdateid=\"%3\" verupdate=\"%3 1.0.1\" "
                                      "link=\"%4\" size=\"%5\" sha256=\"%6\"")
                           .arg(CurrentAppConst().UpdateAppId, CurrentAppConst().UpdateVersionId, id, link)
                           .arg(contents.size())
                           .arg(sha256Of(contents));
        // Values go in unescaped and must be valid inside a quoted XML attribute.
        for (const auto& [name, value] : more) text += QStringLiteral(" %1=\"%2\"").arg(name, value);
        return text + QStringLiteral("/>\n");
    }
    static QString list(const QStringList& items) {
        return QStringLiteral("<?xml version=\"1.0\"?>\n<updates>\n") + items.join(QString()) +
               QStringLiteral("</updates>\n");
    }
    // Serves the list and points the settings store at it.
    void publishList(const QStringList& items) {
        server->Serve(QStringLiteral("/updates.xml"), list(items).toUtf8());
        setListAddress(server->Url(QStringLiteral("/updates.xml")));
    }
    // Hidden and system entries count too, so a partial file left under such a name would show up.
    QStringList downloadFolderEntries() const {
        return QDir(TUpdater::DownloadFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                          QDir::NoDotAndDotDot);
    }

    QTemporaryDir cacheFolder;
    std::shared_ptr<MemoryRegistryStore> store;
    RecordingShellLauncher launcher;
    std::unique_ptr<HttpsTestServer> server;

private:
    QByteArray m_savedCache;
    bool m_hadCache = false;
};

} // namespace wf::testing
