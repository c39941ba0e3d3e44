// The dictation window over the translator's own worker: each sentence is translated and appended in the
// window's pair with nothing of the main window's runs (no source copy, no safety file), and a second
// Translate click stops a run that then starts again from where the last complete one ended.

#include "foundation/settings/trans_settings.h"
#include "tests/form_parts.h"
#include "tests/translator/support/window_fixture.h"
#include "translator/main/dictation_worker.h"

#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace wf::testing {
namespace {

// Runs the dialog on a fake recogniser and a scripted translator that swaps words from a small
// table. Recognised text collects in redInput, its translation in redOutput, and
// TranslatedPosition marks how far into the input the completed runs reach. The tests spin no
// event loop of their own, so a run must be over, finished or stopped, when EmitRecognition or
// click returns.
class DictationWindowTest : public TranslatorWindowTest {
protected:
    void SetUp() override {
        TranslatorWindowTest::SetUp();
        // "The" and "It" are keyed with a capital because the dialog capitalises a sentence before
        // translating it; the tests dictate in lower case.
        script->Renderings = {{u"The"_s, u"Das"_s}, {u"house"_s, u"Haus"_s}, {u"is"_s, u"ist"_s},
                              {u"small"_s, u"klein"_s}, {u"It"_s, u"Es"_s}, {u"red"_s, u"rot"_s}};
        TransSettings->CopySource = 3;
        TransSettings->SaveTemporaryFiles = true;
        TransSettings->DataFolder = m_data.path() + u'/';
        dialog.reset(MakeSpeechRecognitionDialog());
        ASSERT_NE(dialog, nullptr);
        dialog->SetRecognizer(&recognizer);
        dialog->SetPair(14);
        FormPart<QCheckBox>(dialog, "chbAutoTlumacz")->setChecked(true);
        dialog->show();
    }
    void TearDown() override {
        // Destroyed ahead of the base TearDown, in the reverse of the order in SetUp.
        dialog.reset();
        TranslatorWindowTest::TearDown();
    }

    QTemporaryDir m_data;
    // Declared before the dialog, which holds its address, so that it is destroyed after it.
    FakeSpeechRecognizer recognizer;
    std::unique_ptr<TfrmSpeechRecognitionDialog> dialog;
};

TEST_F(DictationWindowTest, EachSentenceIsTranslatedAndAppendedWithoutCopiesOrSafetyFiles) {
    recognizer.EmitRecognition(u"the house is small"_s);
    recognizer.EmitRecognition(u"it is red"_s);
    EXPECT_EQ(FormPart<QTextEdit>(dialog, "redInput")->toPlainText(), u"The house is small. It is red. "_s);
    const QString output = FormPart<QTextEdit>(dialog, "redOutput")->toPlainText();
    EXPECT_TRUE(output.startsWith(u"Das Haus ist klein."_s)) << output.toStdString();
    EXPECT_TRUE(output.contains(u"ist rot."_s)) << output.toStdString();
    EXPECT_FALSE(output.contains(u"house"_s)) << output.toStdString();
    EXPECT_TRUE(QDir(m_data.path()).entryList(QDir::Files).isEmpty());
    // The position counts the full stops and trailing spaces the dialog adds: 20 characters for
    // the first sentence and 11 for the second make 31.
    EXPECT_EQ(dialog->TranslatedPosition(), FormPart<QTextEdit>(dialog, "redInput")->toPlainText().size());
}

TEST_F(DictationWindowTest, AStoppedRunIsTranslatedAgainByTheNextOne) {
    FormPart<QCheckBox>(dialog, "chbAutoTlumacz")->setChecked(false);
    recognizer.EmitRecognition(u"the house is small"_s);
    // Holds the run open; otherwise it could complete before the 30 ms timer clicks the button
    // again.
    script->Hold();
    // Connected before the first click, because the signal comes and the stopping click fires
    // while that click is still being handled.
    const QMetaObject::Connection stopping =
        QObject::connect(dialog.get(), &TfrmSpeechRecognitionDialog::translationStarted, [this] {
            QTimer::singleShot(30, dialog.get(),
                               [this] { FormPart<QPushButton>(dialog, "btnTlumacz")->click(); });
        });
    FormPart<QPushButton>(dialog, "btnTlumacz")->click();
    EXPECT_FALSE(dialog->TranslationRunning());
    EXPECT_EQ(dialog->TranslatedPosition(), 0);
    EXPECT_FALSE(FormPart<QTextEdit>(dialog, "redOutput")->toPlainText().contains(u"klein"_s));

    script->Open();
    // Without this the next run would be stopped after 30 ms as well.
    QObject::disconnect(stopping);
    FormPart<QPushButton>(dialog, "btnTlumacz")->click();
    EXPECT_TRUE(FormPart<QTextEdit>(dialog, "redOutput")->toPlainText().contains(u"Das Haus ist klein."_s))
        << FormPart<QTextEdit>(dialog, "redOutput")->toPlainText().toStdString();
    EXPECT_EQ(dialog->TranslatedPosition(), FormPart<QTextEdit>(dialog, "redInput")->toPlainText().size());
}

} // namespace
} // namespace wf::testing
