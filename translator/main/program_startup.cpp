#include "translator/main/program_startup.h"

#include "dictionary/sets/dictionaries_sets.h"
#include "dictionary/sets/dictionary_opening.h"
#include "foundation/product/product_record.h"
#include "foundation/product/program_modes.h"
#include "foundation/product/startup_checks.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/text/text_scanning.h"
#include "foundation/ui/ask_dialog.h"
#include "foundation/ui/desktop_widgets.h"
#include "help/help_topics.h"
#include "platform/registry_store.h"
#include "translator/dictionary-window/dictionary_window.h"
#include "translator/main/dictionary_program.h"
#include "program-ui/intro_form.h"
#include "translator/main/main_form.h"
#include "program-ui/pair_factories.h"
#include "translator/main/program_forms.h"
#include "translator/main/program_messages.h"
#include "translator/main/translation_window.h"
#include "program-ui/startup_support.h"
#include "foundation/product/app_functions.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

namespace wf {

TTranslatorProgram::TTranslatorProgram(TStartupOptions options) : m_options(std::move(options)) {
    // A file named on the command line is a file, even when its path begins like a mode switch.
    for (const QString& argument : m_options.Arguments) {
        if (QFileInfo(argument).isFile())
            m_files << argument;
        else
            m_switches << argument;
    }
}

bool TTranslatorProgram::Start() {
    // The product record first: everything after it asks it.
    if (m_options.Record)
        SetAppConst(*m_options.Record, QStringList());
    else
        InstallAppConst();
    const QStringList problems = FoundationStartupProblems();
    if (!problems.isEmpty()) {
        QMessageBox::critical(nullptr, QStringLiteral("Wrenfield"), problems.join(u'\n'));
        return false;
    }
    QString dataFolder = m_options.DataFolder;
    if (dataFolder.isEmpty()) dataFolder = qEnvironmentVariable("WRENFIELD_DICTIONARY_DIR");
    if (dataFolder.isEmpty()) dataFolder = FindProgramDataFolder(GetProgramFolder());
    SetProgramDataFolder(QFileInfo(dataFolder).absoluteFilePath());

    // What start-up writes to the settings store (at the first start of a mode its every default, key by
    // key) goes to its files once, at the end, not once a key.
    RegistryBatch registryWrites;

    // The settings object: mode and pair from the command line, every default.
    CreateTransSettings();
    InstallFontCharsetHook(*TransSettings);
    TransSettings->SetDefaults(1, m_switches);
    QGuiApplication::setWindowIcon(ProgramIcon());
    InstallTranslatorPairFactories();
    m_opening = std::make_unique<TDictionaryOpening>(*TransSettings, DictionariesSets(), ProgramAsk());
    QObject::connect(m_opening.get(), &TDictionaryOpening::foregroundReadEnded,
                     [] { QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
    m_opening->Install();
    // The translator's window shows first; the dictionaries open behind it. The dictionary program's window
    // is its dictionaries: they are open when it shows.
    m_opening->SetOpensInBackground(ProgramMode() != ProgramModeDictionary);
    QObject::connect(m_opening.get(), &TDictionaryOpening::backgroundOpeningChanged, [](bool opening) {
        if (frmMain) frmMain->ShowDictionariesOpening(opening);
    });
    SetProgramDictionaryOpening(m_opening.get());
    m_started = true;

    // The main window, then the forms of the start-up table. The dictionary program's window comes first:
    // it is the main form.
    CreateDictionaryProgramWindow();
    frmMain = new TfrmMain();
    CreateProgramForms();
    // F1 in every window opens the page of that window.
    InstallHelpKey();
    frmMain->CreateSpeech();
    ConnectProgramMessages(*frmMain, m_opening.get());
    if (!TransSettings->StartedHidden && frmIntro) frmIntro->ShowAndPaint();
    ConnectDictionaryProgramWindow();

    // The options of the mode. The dictionaries it opens (every pair's, when the options say so) open behind
    // the window in the translator.
    if (m_opening->OpensInBackground()) {
        const auto openAtOnce = TransSettings->OpenPairDictionariesHook;
        TransSettings->OpenPairDictionariesHook = [this](int pair) { m_opening->OpenPairInBackground(pair); };
        TransSettings->LoadForProgram(true);
        TransSettings->OpenPairDictionariesHook = openAtOnce;
    } else {
        TransSettings->LoadForProgram(true);
    }
    // The translator window's first showing hides the intro; the dictionary program does it here.
    if (DictionaryProgramWindow() && frmIntro) frmIntro->hide();
    return true;
}

int TTranslatorProgram::Run(QApplication& application) {
    if (!frmMain) return 1;
    // The tabs brought back at the first showing rewrite their list: one write of the store.
    std::optional<RegistryBatch> registryWrites(std::in_place);
    if (TfrmExtDict* dictionary = DictionaryProgramWindow())
        dictionary->ShowAtStart();
    else if (!TransSettings->StartedHidden)
        frmMain->show();
    if (!m_files.isEmpty() && frmMain->currentFrame())
        frmMain->currentFrame()->OpenFileNamed(m_files.first());
    // The dictionaries of the tab in front open behind the shown window (the tabs brought back have asked
    // for theirs as they came).
    if (m_opening->OpensInBackground())
        m_opening->OpenPairInBackground(frmMain->currentFrame() ? frmMain->currentFrame()->pair()
                                                                : TransSettings->TranslationPairTrans);
    registryWrites.reset();
    return application.exec();
}

bool TTranslatorProgram::DictionariesOpening() const {
    return m_opening && m_opening->IsOpeningInBackground();
}

TTranslatorProgram::~TTranslatorProgram() {
    // A set still being read is waited for; nothing it would report reaches the windows going now.
    if (m_opening)
        QObject::disconnect(m_opening.get(), &TDictionaryOpening::backgroundOpeningChanged, nullptr, nullptr);
    DisconnectProgramMessages();
    delete frmMain;
    frmMain = nullptr;
    DestroyProgramForms();
    DestroyDictionaryProgramWindow();
    SetProgramDictionaryOpening(nullptr);
    if (!m_started) return;
    if (TransSettings) {
        TransSettings->OpenPairDictionariesHook = nullptr;
        TransSettings->SaveUserDataHook = nullptr;
    }
    m_opening.reset();
    DictionariesSets().Clear();
    FreeTransSettings();
    SetProgramDataFolder(QString());
}

int RunTranslator(QApplication& application, const TStartupOptions& options) {
    TTranslatorProgram program(options);
    if (!program.Start()) return 1;
    return program.Run(application);
}

} // namespace wf
