#pragma once

// The fixture of the batch translator's tests: an empty settings store in memory, this build's product
// record, the settings object of the file translator's mode, the scripted English to German pair, a
// scripted stand-in for the questions, and a private folder for the documents.

#include "file-translator/batch_controller.h"
#include "foundation/base/ask_interface.h"
#include "platform/registry_store.h"
#include "tests/foundation/product_record_guard.h"
#include "tests/translator/support/scripted_pair.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace wf::testing {

class FileTranslatorTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Replaces the answers of the questions to come.
    void answer(QList<int> answers);
    const QList<ScriptedAsk::Question>& questions() const { return m_ask->Questions(); }
    // The questions of the controller: they go to the answers of the last answer().
    AskInterface& ask() { return m_forward; }

    // Writes a file into the private folder; its full path.
    QString write(const QString& name, const QByteArray& bytes);
    QString path(const QString& name) const { return m_folder.filePath(name); }
    static QByteArray read(const QString& path);

    // Runs the event loop until the controller is idle; false when the time ran out.
    static bool waitIdle(const TFileTranslatorController& controller, int milliseconds = 30000);

    static int englishGerman();
    static int germanEnglish();

    std::shared_ptr<TranslationScript> script = std::make_shared<TranslationScript>();
    std::shared_ptr<MemoryRegistryStore> store = std::make_shared<MemoryRegistryStore>();

private:
    class Forward : public AskInterface {
    public:
        explicit Forward(FileTranslatorTest& test) : m_test(test) {}
        int AskUser(const QString& text, int kind, int alignment, bool checkBox, bool progressBar) override {
            return m_test.m_ask->AskUser(text, kind, alignment, checkBox, progressBar);
        }
        bool IsDontShowAgainChecked() const override { return false; }
        void HideQuestion() override {}
        bool StopRequested() const override { return false; }

    private:
        FileTranslatorTest& m_test;
    };

    Forward m_forward{*this};
    ProductRecordGuard m_record{ThisBuildAppConst()};
    QTemporaryDir m_folder;
    int m_savedMode = 0;
    std::unique_ptr<ScriptedAsk> m_ask;
    std::unique_ptr<ScriptedPair> m_pair;
};

} // namespace wf::testing
