/*
 * Builds the batch translator's settings, dictionary opening, window and dialogs, runs the event
 * loop and takes everything down again. RunFileTranslator calls Start and goes on to Run only if
 * that succeeded; the destructor runs either way. The forms are reached through global pointers as
 * well as through m_forms, so teardown both deletes them and clears the globals.
 */
#include "file-translator/ui/file_translator_program.h"

#include "dictionary/sets/dictionaries_sets.h"
#include "dictionary/sets/dictionary_opening.h"
#include "file-translator/ui/file_translator_window.h"
#include "foundation/product/app_functions.h"
#include "foundation/product/product_record.h"
#include "foundation/product/program_modes.h"
#include "foundation/product/startup_checks.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/text/text_scanning.h"
#include "foundation/ui/ask_dialog.h"
#include "foundation/ui/desktop_widgets.h"
#include "help/help_topics.h"
#include "program-ui/intro_form.h"
#include "program-ui/pair_factories.h"
#include "program-ui/common_forms.h"
#include "program-ui/startup_support.h"
#include "program-ui/about_box.h"
#include "program-ui/html_file_dialogs.h"
#include "program-ui/options_dialog.h"
#include "program-ui/profile_add_dialog.h"
#include "program-ui/unit_conversion.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>

namespace wf {

namespace {

// The program's options dialog and about box for the window; its own file dialogs.
class ProgramHost : public FileTranslatorHost {
public:
    // Holds references only: both dialogs must live as long as the window can call the host, which
    // is why the destructor deletes the window before the dialogs.
    ProgramHost(TfrmOptionsTrans& options, TfrmInfo& about) : m_options(options), m_about(about) {}
    int ShowOptions(int page) override {
        m_options.ShowPage(page);
        return m_options.ChosenGuiLanguage();
    }
    void ShowAbout() override { m_about.exec(); }

private:
    TfrmOptionsTrans& m_options;
    TfrmInfo& m_about;
};

} // namespace

TFileTranslatorProgram::TFileTranslatorProgram(TFileTranslatorOptions options)
    : m_options(std::move(options)) {}

bool TFileTranslatorProgram::Start() {
    InstallAppConst();
    const QStringList problems = FoundationStartupProblems();
    if (!problems.isEmpty()) {
        QMessageBox::critical(nullptr, QStringLiteral("WrenfieldFile"), problems.join(u'\n'));
        // m_started is still false here, so the destructor leaves the settings and dictionaries
        // alone.
        return false;
    }
    if (m_options.InstallEngine) {
        QString dataFolder = m_options.DataFolder;
        // The first non-empty source wins: the option, then the environment variable, then the
        // folder found from the program's own.
        if (dataFolder.isEmpty()) dataFolder = qEnvironmentVariable("WRENFIELD_DICTIONARY_DIR");
        if (dataFolder.isEmpty()) dataFolder = FindProgramDataFolder(GetProgramFolder());
        // Made absolute now, so a relative folder keeps its meaning if the current directory
        // changes later.
        SetProgramDataFolder(QFileInfo(dataFolder).absoluteFilePath());
    }

    // The settings object in the file translator's mode (a mode switch on the command line still counts).
    CreateTransSettings();
    InstallFontCharsetHook(*TransSettings);
    TransSettings->SetDefaults(ProgramModeFileTranslator, m_options.Arguments);
    // ProgramIcon is the fallback when the icon theme has no such icon.
    QGuiApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("WrenfieldFile"), ProgramIcon()));
    if (m_options.InstallEngine) {
        InstallTranslatorPairFactories();
        // Takes the settings object, so it comes after CreateTransSettings and is released before
        // FreeTransSettings.
        m_opening = std::make_unique<TDictionaryOpening>(*TransSettings, DictionariesSets(), ProgramAsk());
        // Lets pending repaints through after a read; user input is held back, so no click or key
        // is handled in the middle of loading.
        QObject::connect(m_opening.get(), &TDictionaryOpening::foregroundReadEnded,
                         [] { QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
        m_opening->Install();
    }
    // From here on the destructor has settings to release.
    m_started = true;

    // The window first: it is the main window, and its listeners run first.
    frmMainFileTrans = new TfrmMainFileTrans();
    // Records the forms in order of creation, with a name for each; the destructor deletes from
    // the back, so the form created last goes first. The main window is not recorded, as it is
    // deleted separately.
    auto keep = [this](const char* name, QObject* form) {
        m_forms.push_back(form);
        m_formOrder << QLatin1String(name);
    };
    auto* options = new TfrmOptionsTrans(*TransSettings);
    keep("TfrmOptionsTrans", options);
    frmAskDialog = new TfrmAskDialog();
    keep("TfrmAskDialog", frmAskDialog);
    auto* info = new TfrmInfo();
    keep("TfrmInfo", info);
    keep("TfrmFun", new TfrmFun());
    frmIntro = new TfrmIntro();
    keep("TfrmIntro", frmIntro);
    keep("TfrmProfileAdd", new TfrmProfileAdd(*TransSettings));
    frmHTMLEncodingDialog = new TfrmHTMLEncodingDialog();
    keep("TfrmHTMLEncodingDialog", frmHTMLEncodingDialog);
    keep("TfrmUnitConversionList", new TfrmUnitConversionList(*TransSettings));

    // The host needs both dialogs, but the window is created before them, so it receives its host
    // only now.
    m_host = std::make_unique<ProgramHost>(*options, *info);
    frmMainFileTrans->SetHost(m_host.get());
    // F1 in the program's dialogs opens their page of the help book (the window's own F1 is Help topics).
    InstallHelpKey();

    // The intro stands while the options, the dictionaries and the file list load.
    frmIntro->ShowAndPaint();
    // Loading runs before Run has started the event loop, so the intro has to be shown and painted
    // by the call above.
    TransSettings->LoadForProgram(true);
    frmIntro->hide();
    return true;
}

int TFileTranslatorProgram::Run(QApplication& application) {
    // No window means Start did not get that far; 1 is the same exit code RunFileTranslator gives
    // for a failed Start.
    if (!frmMainFileTrans) return 1;
    frmMainFileTrans->show();
    return application.exec();
}

TFileTranslatorProgram::~TFileTranslatorProgram() {
    // Deleting a null pointer does nothing, so these steps also suit a program whose Start failed
    // early.
    delete frmMainFileTrans;
    frmMainFileTrans = nullptr;
    while (!m_forms.empty()) {
        delete m_forms.back();
        m_forms.pop_back();
    }
    // These three were deleted through m_forms; clearing them keeps later code from using freed
    // dialogs.
    frmAskDialog = nullptr;
    frmIntro = nullptr;
    frmHTMLEncodingDialog = nullptr;
    if (!m_started) return;
    if (TransSettings) {
        // The hooks are cleared before m_opening is released, so the settings are not left with a
        // call into an object already gone.
        TransSettings->OpenPairDictionariesHook = nullptr;
        TransSettings->SaveUserDataHook = nullptr;
    }
    // The opening was built over the settings and the dictionary sets, so it goes before either is
    // cleared.
    m_opening.reset();
    if (m_options.InstallEngine) DictionariesSets().Clear();
    FreeTransSettings();
    // Undoes the folder that Start set, and only when the engine was installed.
    if (m_options.InstallEngine) SetProgramDataFolder(QString());
}

int RunFileTranslator(QApplication& application, const TFileTranslatorOptions& options) {
    // A local object, so its windows are destroyed before this returns, while the caller's
    // QApplication still exists; Qt widgets must not outlive it.
    TFileTranslatorProgram program(options);
    if (!program.Start()) return 1;
    return program.Run(application);
}

} // namespace wf
