#pragma once

// The fixture of the translator's window tests: an empty settings store held in memory, a private data
// folder, this build's product record, the settings object after its defaults, the scripted pair for
// English to German, a scripted stand-in for the questions, and the main window, shown offscreen with
// one tab.

#include "foundation/base/ask_interface.h"
#include "platform/registry_store.h"
#include "tests/foundation/product_record_guard.h"
#include "tests/translator/support/scripted_pair.h"
#include "translator/main/translation_window.h"

#include <QObject>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

class QTextEdit;

namespace wf {
class TfraTranslationWindow;
class TfrmMain;
class TTranslatorThread;
} // namespace wf

namespace wf {

// A part of a window by its object name (a member's name); the test fails when there is none.
template <typename T>
T* part(const QObject& window, const char* name) {
    T* found = window.findChild<T*>(QLatin1String(name));
    if (!found) ADD_FAILURE() << "the window has no part named " << name;
    return found;
}

// What tests set up in a tab that no command reaches directly: an editor's state, the source language
// alone, the replace window's cancel.
struct TranslationWindowTestAccess {
    static TDaneOkna& editor(TfraTranslationWindow& frame, int index) {
        return frame.TDaneOkien[std::size_t(index)];
    }
    static void setSourceLanguage(TfraTranslationWindow& frame, int language) {
        frame.SourceLanguage = quint8(language);
    }
    static void setReplaceCancelled(TfraTranslationWindow& frame, bool cancelled) {
        frame.ReplaceCancelled = cancelled;
    }
};

} // namespace wf

namespace wf::testing {

class TranslatorWindowTest : public ::testing::Test {
protected:
    TranslatorWindowTest();
    ~TranslatorWindowTest() override;
    void SetUp() override;
    void TearDown() override;

    // Replaces the answers of the questions to come (see ScriptedAsk).
    void answer(QList<int> answers, bool dontShowAgain = false);
    const QList<ScriptedAsk::Question>& questions() const { return m_ask->Questions(); }

    // The main window (made and shown on first use) and its current tab.
    TfrmMain& window();
    TfraTranslationWindow& tab();
    void setSource(const QString& text);
    QString targetText();
    // The key on the window, as a user presses it.
    void press(int key);
    // Runs the event loop until no translation runs; false when the time ran out.
    bool waitForEnd(int milliseconds = 30000);

    // The scripted English to German pair and its dictionaries.
    ScriptedPair& scriptedPair() { return *m_pair; }

    std::shared_ptr<TranslationScript> script = std::make_shared<TranslationScript>();
    std::shared_ptr<MemoryRegistryStore> store = std::make_shared<MemoryRegistryStore>();

private:
    ProductRecordGuard m_record{ThisBuildAppConst()};
    QTemporaryDir m_home;
    QByteArray m_savedDataHome;
    bool m_hadDataHome = false;
    QString m_savedFolder;
    int m_savedMode = 0;
    std::unique_ptr<ScriptedAsk> m_ask;
    std::unique_ptr<ScriptedPair> m_pair;
    std::unique_ptr<TfrmMain> m_window;
};

// Runs the worker to its end, processing the events its calls to the main thread need; false when the
// time ran out.
bool runWorker(TTranslatorThread& worker, int milliseconds = 30000);

// The text of the file in tests/translator/data.
QString testDataFile(const QString& name);

} // namespace wf::testing
