/*
 * Gives settings tests an isolated place to run, with registry paths, a store and data folder of
 * their own, and helpers that build a settings object or touch stored values directly. A test
 * calls started(), works on the object and reads the outcome through stored(). Objects made in one
 * test share its store, so a second one can load what the first saved.
 */
#pragma once

#include "foundation/product/product_record.h"
#include "foundation/settings/trans_settings.h"
#include "platform/registry_store.h"
#include "product_record_guard.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace wf::testing {

// Must stay first: the keys below are built from it when they are initialized, in the order of
// definition.
inline const QString ProductKey = QStringLiteral("SOFTWARE\\Orbelianworks\\Marlowen");
inline const QString TransKey = ProductKey + QStringLiteral("\\Trans");
inline const QString DictKey = ProductKey + QStringLiteral("\\ExtDict");
inline const QString ProfilesKey = ProductKey + QStringLiteral("\\Profiles");

// A fresh in-memory settings store, this build's product record, a private data folder and the program
// mode put back after each test.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        setRegistryStore(store);
        m_savedMode = ProgramMode();
        m_savedDataHome = qgetenv("XDG_DATA_HOME");
        // qgetenv gives an empty array for an unset and for an empty variable alike, so this flag
        // decides between restoring and unsetting it.
        m_hadDataHome = qEnvironmentVariableIsSet("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", m_home.filePath(QStringLiteral("share")).toLocal8Bit());
    }
    void TearDown() override {
        setRegistryStore(nullptr);
        SetProgramMode(m_savedMode);
        if (m_hadDataHome)
            qputenv("XDG_DATA_HOME", m_savedDataHome);
        else
            qunsetenv("XDG_DATA_HOME");
    }

    // A settings object after SetDefaults with the arguments (without the program file).
    std::unique_ptr<TTransSettings> started(const QStringList& arguments = {}, int defaultMode = 1) {
        auto settings = std::make_unique<TTransSettings>();
        // Applies only defaults and arguments; stored values come in when the test calls
        // LoadForProgram.
        settings->SetDefaults(defaultMode, arguments);
        return settings;
    }

    std::optional<RegistryValue> stored(const QString& key, const QString& name) {
        return store->value(RegistryRoot::CurrentUser, key, name);
    }
    void put(const QString& key, const QString& name, const RegistryValue& value) {
        store->createKey(RegistryRoot::CurrentUser, key);
        store->setValue(RegistryRoot::CurrentUser, key, name, value);
    }
    void putInt(const QString& key, const QString& name, qint32 value) {
        put(key, name, RegistryValue::fromInteger(value));
    }
    void putString(const QString& key, const QString& name, const QString& value) {
        put(key, name, RegistryValue::fromString(value));
    }

    std::shared_ptr<MemoryRegistryStore> store = std::make_shared<MemoryRegistryStore>();
    // Members are built before SetUp and destroyed after TearDown, so this record spans the whole
    // test, and a guard made in a test body nests inside it.
    ProductRecordGuard record{ThisBuildAppConst()};

private:
    QTemporaryDir m_home;
    QByteArray m_savedDataHome;
    bool m_hadDataHome = false;
    int m_savedMode = 0;
};

} // namespace wf::testing
