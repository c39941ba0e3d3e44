/*
 * Builds the plug-in server in layers for a test and takes it down in the reverse order.
 * ServerEnvironment points the process-wide settings store and environment variables at private
 * ones first, so that the dictionary pair and the dispatcher made afterwards by CommControlTest
 * find them in place. ExtServerTest then serves that dispatcher over the transport its parameter
 * names. Library clients or raw channels connect to it, and replies arrive while the event loop
 * runs, so a test pumps the loop until its condition holds.
 */
#include "ext_server_fixture.h"

#include "dictionary/sets/dictionaries_sets.h"
#include "dictionary/stores/dictionary_entries.h"
#include "foundation/product/program_modes.h"
#include "foundation/settings/trans_settings.h"
#include "platform/file_registry_store.h"
#include "platform/registry_store.h"
#include "tests/qt_event_loop.h"

#include <QEventLoop>
#include <QTimer>

namespace wf::testing {

// Matches the start of an entry, so "progress" counts the showings of the panel and leaves out
// "hide progress".
int ScriptedCommDialogs::Count(const QString& prefix) const {
    int count = 0;
    for (const QString& line : Log) {
        if (line.startsWith(prefix)) ++count;
    }
    return count;
}

std::string transportName(const ::testing::TestParamInfo<Transport>& info) {
    return info.param == Transport::Memory ? "Memory" : "LocalSocket";
}

ServerEnvironment::ServerEnvironment() : Store(std::make_shared<MemoryRegistryStore>()) {
    application();
    setRegistryStore(Store);
    m_savedMode = ProgramMode();
    m_savedDataHome = qgetenv("XDG_DATA_HOME");
    // An unset variable and an empty one both read as empty, so this flag decides later between
    // restoring and unsetting. It has to be taken before the variable is overwritten.
    m_hadDataHome = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", m_home.filePath(QStringLiteral("share")).toLocal8Bit());
    // The folders of the settings files, where the server's registration record lies.
    for (const char* variable : {UserRegistryFolderVariable, MachineRegistryFolderVariable}) {
        m_savedFolders.push_back({variable, qgetenv(variable), qEnvironmentVariableIsSet(variable)});
        qputenv(variable, m_home.filePath(QString::fromLatin1(variable)).toLocal8Bit());
    }
    FreeTransSettings();
    CreateTransSettings();
}

ServerEnvironment::~ServerEnvironment() {
    // The settings are freed while the test's own store is still installed.
    FreeTransSettings();
    setRegistryStore(nullptr);
    SetProgramMode(m_savedMode);
    if (m_hadDataHome)
        qputenv("XDG_DATA_HOME", m_savedDataHome);
    else
        qunsetenv("XDG_DATA_HOME");
    for (const SavedVariable& saved : m_savedFolders) {
        if (saved.Set)
            qputenv(saved.Name, saved.Value);
        else
            qunsetenv(saved.Name);
    }
}

CommControlTest::CommControlTest() {
    pair.main(
            {QStringLiteral("house_0 Haus"), QStringLiteral("small_0 klein"), QStringLiteral("tree_0 Baum")})
        .subset();
    // The other direction, in the same collection of sets (lines in the German order).
    TDictionariesSet* german = DictionariesSets().SetForLanguages(LanguageGerman, LanguageEnglish);
    for (const char* line : {"Baum_0 tree", "Haus_0 house", "klein_0 small"})
        german->MainStore->Add(QString::fromLatin1(line));
    if (TDictionariesSubset* subset = DictionariesSets().SubsetForLanguages(LanguageGerman, LanguageEnglish, 1))
        subset->AfterLoad();
    comm = std::make_unique<TCommControl>(dialogs);
}

CommControlTest::~CommControlTest() {
    comm.reset();
}

// The callback writes into a local of this method, so the loop runs here until the answer is in.
// After 30 seconds without one the expectation fails and the caller gets an Error result.
TCommResult CommControlTest::await(const std::function<void(const TCommDone&)>& start) {
    std::optional<TCommResult> result;
    start([&result](const TCommResult& r) { result = r; });
    EXPECT_TRUE(pumpUntil([&] { return result.has_value(); }, 30000));
    return result.value_or(TCommResult{TExtStatus::Error, QString(), QStringLiteral("no answer"), {}});
}

ExtServerTest::ExtServerTest() {
    service = std::make_unique<TExtAutomationService>(*comm);
    if (GetParam() == Transport::Memory) {
        memory = std::make_unique<MemoryAutomationServer>();
        service->Serve(*memory);
    } else {
        socketPath = socketDir.filePath(QStringLiteral("automation/19"));
        local = std::make_unique<LocalAutomationServer>();
        // ASSERT macros return from the function and cannot be used in a constructor, hence
        // EXPECT.
        EXPECT_TRUE(local->Listen(socketPath)) << local->ErrorText().toStdString();
        service->Serve(*local);
    }
}

ExtServerTest::~ExtServerTest() {
    // Let the server see the clients go before it goes itself.
    pumpUntil([this] { return service->ObjectCount() == 0; }, 2000);
    // The service goes before the listener it serves. One of the two listeners is set; resetting
    // the other does nothing.
    service.reset();
    local.reset();
    memory.reset();
}

TMarlowenExtClient::Connector ExtServerTest::connector() {
    if (GetParam() == Transport::LocalSocket) return TMarlowenExtClient::LocalSocket(socketPath);
    return [this](QString&) -> std::unique_ptr<AutomationClientChannel> {
        return std::unique_ptr<AutomationClientChannel>(memory->Connect());
    };
}

std::unique_ptr<TMarlowenExtClient> ExtServerTest::connect() {
    auto client = std::make_unique<TMarlowenExtClient>(connector());
    client->SetStartServer(false);
    QString error;
    EXPECT_TRUE(client->Connect(error)) << error.toStdString();
    return client;
}

std::unique_ptr<AutomationClientChannel> ExtServerTest::rawChannel(qint64 peerUserId) {
    if (GetParam() == Transport::Memory)
        return std::unique_ptr<AutomationClientChannel>(memory->Connect(peerUserId));
    if (peerUserId >= 0) {
        // Set before the connection is made, and in force for later connections to this listener
        // too.
        local->PeerUserId = [peerUserId](qintptr) { return peerUserId; };
    }
    auto channel = std::make_unique<LocalAutomationClient>();
    EXPECT_TRUE(channel->ConnectTo(socketPath, 2000)) << channel->ErrorText().toStdString();
    return channel;
}

ChannelRecorder::ChannelRecorder(AutomationClientChannel& channel) {
    // The channel is the context object, so the connections end with it. The lambdas write through
    // this, so a copy of the recorder would receive nothing.
    QObject::connect(&channel, &AutomationClientChannel::replyReceived, &channel,
                     [this](const QJsonObject& reply) { Replies.push_back(reply); });
    QObject::connect(&channel, &AutomationClientChannel::closed, &channel, [this] { Closed = true; });
}

} // namespace wf::testing
