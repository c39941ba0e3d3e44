#pragma once

// What the options dialogs' tests share: this build's product record, an in-memory settings store, a
// loaded settings object of a program mode installed as the global one, a scripted ask dialog and a
// fake keyboard for the hot keys.

#include "settings_fixture.h"
#include "tests/form_parts.h"

#include "foundation/base/ask_interface.h"
#include "foundation/settings/trans_settings.h"
#include "platform/desktop_services.h"
#include "program-ui/options_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <memory>

namespace wf::testing {

class OptionsTest : public SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        InstallKeyboardService(&keyboard);
    }
    void TearDown() override {
        dialog.reset();
        TransSettings = nullptr;
        settings.reset();
        InstallKeyboardService(nullptr);
        SettingsTest::TearDown();
    }

    // The settings object of the program mode, loaded from the (empty) store, as the global one.
    TTransSettings& load(int programMode = 1) {
        dialog.reset();
        settings = started({}, programMode);
        TransSettings = settings.get();
        settings->LoadAll(false);
        return *settings;
    }

    // A dialog over the settings object (loaded in mode 1 unless loaded before), shown without its modal
    // run so that the test can work it.
    TfrmOptionsTrans& open(int page = options_page::KindOfText) {
        if (!settings) load();
        if (!dialog) {
            dialog = std::make_unique<TfrmOptionsTrans>(*settings);
            dialog->SetAsk(&ask);
        }
        dialog->SelectPage(page);
        dialog->show();
        QApplication::processEvents();
        return *dialog;
    }
    void confirm() { control<QPushButton>("btnZatwierdz")->click(); }
    void cancel() { control<QPushButton>("btnAnuluj")->click(); }

    // A control of the dialog by its form name (the run ends on a name the dialog does not have).
    template <typename T>
    T* control(const char* name) const {
        return FormPart<T>(dialog.get(), name);
    }

    QStringList questions() const {
        QStringList texts;
        for (const auto& question : ask.Questions())
            texts.append(question.text);
        return texts;
    }

    // Runs a step once the next modal dialog's event loop is running.
    static void whenModal(std::function<void()> step) { QTimer::singleShot(0, std::move(step)); }

    std::unique_ptr<TTransSettings> settings;
    std::unique_ptr<TfrmOptionsTrans> dialog;
    FakeKeyboardService keyboard;
    ScriptedAsk ask;
};

} // namespace wf::testing
