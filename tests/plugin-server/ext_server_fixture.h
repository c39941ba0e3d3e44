#pragma once

// The plug-in server as its tests see it: the request dispatcher with scripted dialogs, the automation
// service over one of the two transports of the automation channel, clients of the client library, and a
// fixture dictionary pair (English to German: house, tree, small) in a settings store in memory.

#include "platform/automation_channel.h"
#include "platform/automation_local_socket.h"
#include "platform/automation_memory.h"
#include "plugin-server/client/ext_client.h"
#include "plugin-server/comm_control.h"
#include "plugin-server/comm_dialogs.h"
#include "plugin-server/ext_automation_service.h"
#include "tests/engine/support/engine_test_support.h"
#include "tests/engine/support/in_memory_pair.h"

#include <QEventLoop>
#include <QJsonObject>
#include <QTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace wf::testing {

// Makes the server's line workers by a test's function (its HTML workers plain).
class LinesWorkerFactory : public TCommWorkerFactory {
public:
    explicit LinesWorkerFactory(std::function<std::unique_ptr<TTransThreadStringList>()> make)
        : m_make(std::move(make)) {}
    std::unique_ptr<TTransThreadStringList> MakeLinesWorker() override { return m_make(); }

private:
    std::function<std::unique_ptr<TTransThreadStringList>()> m_make;
};

// Dialogs that answer from a script and log what they were asked to show.
class ScriptedCommDialogs : public TCommDialogs {
public:
    // The answers of the pair dialog, in turn: 0 cancels, any other value is the pair chosen. A showing
    // beyond the script cancels.
    QList<int> PairAnswers;
    // The pairs the pair dialog was preset with.
    QList<int> PairPresets;
    // The options dialog: -1 cancels, any other value is the interface language chosen.
    int OptionsAnswer = -1;
    // "wait <text>", "hide wait", "progress <text> <caption>", "hide progress", "pair", "options <page>",
    // "message <text>", "title <text>" (range and position reports are not logged).
    QStringList Log;
    QList<int> Positions;
    // Called with each progress position while the progress panel reports it (on the main thread).
    std::function<void(int position)> OnPosition;
    bool ProgressShown = false;

    // The Abort button of the progress panel.
    void PressAbort() {
        if (m_abort) m_abort();
    }
    int Count(const QString& prefix) const;

    void ShowWait(const QString& text) override { Log << QStringLiteral("wait ") + text; }
    void HideWait() override { Log << QStringLiteral("hide wait"); }
    void ShowProgress(const QString& text, const QString& abortCaption,
                      std::function<void()> onAbort) override {
        Log << QStringLiteral("progress ") + text + u' ' + abortCaption;
        ProgressShown = true;
        m_abort = std::move(onAbort);
    }
    void SetProgressRange(int, int, int) override {}
    void SetProgressPosition(int position) override {
        Positions << position;
        if (OnPosition) OnPosition(position);
    }
    void HideProgress() override {
        Log << QStringLiteral("hide progress");
        ProgressShown = false;
        m_abort = nullptr;
    }
    // With HoldPairDialog the pair dialog waits for its answer as a modal dialog does, in an event loop of
    // its own, until AnswerPair or CancelDialog (the dispatcher's, when its client went away).
    bool HoldPairDialog = false;
    // Runs once while a held dialog shows, inside its event loop (where the test goes on meanwhile); the
    // answer the user gives afterwards, unless the dialog was answered or cancelled by then.
    std::function<int()> WhileShowing;
    bool PairShowing() const { return m_held != nullptr; }
    // Answers the dialog that is showing: 0 cancels, any other value is the pair chosen.
    void AnswerPair(int pair) {
        m_heldAnswer = pair;
        m_answered = true;
        if (m_held) m_held->quit();
    }
    void CancelDialog() override {
        if (!m_held) return;
        Log << QStringLiteral("cancel");
        AnswerPair(0);
    }
    bool ChoosePair(int& pair) override {
        Log << QStringLiteral("pair");
        PairPresets << pair;
        int answer = 0;
        if (HoldPairDialog) {
            // A dialog shown while another waits (which the server should never do) nests inside it.
            QEventLoop* const outer = m_held;
            const bool outerAnswered = m_answered;
            const int outerAnswer = m_heldAnswer;
            QEventLoop loop;
            m_held = &loop;
            m_heldAnswer = 0;
            m_answered = false;
            QTimer::singleShot(0, &loop, [this] {
                const int late = WhileShowing ? WhileShowing() : 0;
                // The user answers now unless the dialog was answered or cancelled meanwhile.
                if (m_held && !m_answered) AnswerPair(late);
            });
            loop.exec();
            answer = m_heldAnswer;
            m_held = outer;
            m_answered = outerAnswered;
            m_heldAnswer = outerAnswer;
        } else {
            answer = PairAnswers.isEmpty() ? 0 : PairAnswers.takeFirst();
        }
        if (answer == 0) return false;
        pair = answer;
        return true;
    }
    bool ShowOptionsPage(int page, int& guiLanguage) override {
        Log << QStringLiteral("options ") + QString::number(page);
        if (OptionsAnswer < 0) return false;
        guiLanguage = OptionsAnswer;
        return true;
    }
    void ShowMessage(const QString& text) override { Log << QStringLiteral("message ") + text; }
    void SetApplicationTitle(const QString& title) override { Log << QStringLiteral("title ") + title; }

private:
    std::function<void()> m_abort;
    QEventLoop* m_held = nullptr;
    int m_heldAnswer = 0;
    bool m_answered = false;
};

enum class Transport { Memory, LocalSocket };
std::string transportName(const ::testing::TestParamInfo<Transport>& info);

// The settings store, the product record, the program mode and the data folder of a test, put back after.
class ServerEnvironment {
public:
    ServerEnvironment();
    ~ServerEnvironment();
    std::shared_ptr<MemoryRegistryStore> Store;

private:
    QTemporaryDir m_home;
    QByteArray m_savedDataHome;
    bool m_hadDataHome = false;
    struct SavedVariable {
        const char* Name;
        QByteArray Value;
        bool Set;
    };
    std::vector<SavedVariable> m_savedFolders;
    int m_savedMode = 0;
};

// The dispatcher with scripted dialogs over the fixture pair (and the other direction, German to English:
// Haus, Baum, klein), without any channel.
class CommControlTest : public ::testing::Test {
protected:
    CommControlTest();
    ~CommControlTest() override;

    ServerEnvironment environment;
    PairFactoryGuard factory{LanguageEnglish, LanguageGerman};
    PairFactoryGuard germanFactory{LanguageGerman, LanguageEnglish};
    InMemoryPair pair{LanguageEnglish, LanguageGerman};
    ScriptedCommDialogs dialogs;
    std::unique_ptr<TCommControl> comm;

    // Runs the event loop until the translation has answered.
    TCommResult await(const std::function<void(const TCommDone&)>& start);
};

// The whole server over one transport, with clients.
class ExtServerTest : public CommControlTest, public ::testing::WithParamInterface<Transport> {
protected:
    ExtServerTest();
    ~ExtServerTest() override;

    // A client connected to the server.
    std::unique_ptr<TMarlowenExtClient> connect();
    // The connector of this test's transport.
    TMarlowenExtClient::Connector connector();
    // A channel that sends the next line itself; the connection of a peer of that user id.
    std::unique_ptr<AutomationClientChannel> rawChannel(qint64 peerUserId = -1);

    std::unique_ptr<TExtAutomationService> service;
    std::unique_ptr<MemoryAutomationServer> memory;
    std::unique_ptr<LocalAutomationServer> local;
    QTemporaryDir socketDir;
    QString socketPath;
};

// The answers a channel receives, and whether it closed.
struct ChannelRecorder {
    explicit ChannelRecorder(AutomationClientChannel& channel);
    std::vector<QJsonObject> Replies;
    bool Closed = false;
};

} // namespace wf::testing
