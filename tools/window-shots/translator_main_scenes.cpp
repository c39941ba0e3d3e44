// Scenes of the translator Wrenfield: the main window with the sample text translated, with the interface
// in English and in German.
//
// The dictionaries come from the folder WRENFIELD_DICTIONARY_DIR names, else from the release build's
// program folder (build/release/translator, next to this tool's build/release/tools/window-shots); without
// them the sample stands untranslated. The sample is tests/translator/data/sample-en.txt, found from the
// working folder (the repository's root, as scripts/screenshots.sh runs it) or from this file's place.

#include "scene_registry.h"

#include "dictionary/sets/dictionaries_sets.h"
#include "dictionary/sets/dictionary_opening.h"
#include "foundation/base/ask_interface.h"
#include "foundation/language/language_table.h"
#include "foundation/product/language_pairs.h"
#include "foundation/product/product_record.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/text/text_scanning.h"
#include "translator/main/main_form.h"
#include "program-ui/pair_factories.h"
#include "translator/main/program_forms.h"
#include "translator/main/program_startup.h"
#include "translator/main/translation_window.h"
#include "translator/main/translator_thread.h"
#include "translator/main/working_mode_dialogs.h"
#include "translator/main/find_replace_dialog.h"
#include "translator/dictionary-window/dictionary_window.h"
#include "program-ui/trans_dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QProgressBar>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QPointer>
#include <QTimer>

#include <functional>

#include <cstdio>

namespace wf::shots::translator_main_scenes {
namespace {

// A part of the window by its object name (a member's name).
template <typename T>
T* part(const QObject& window, const char* name) {
    return window.findChild<T*>(QLatin1String(name));
}

// The real system without the update check of the first idle.
TMainWindowSystem& sceneSystem() {
    class NoUpdateCheck final : public TMainWindowSystem {
    public:
        void CheckUpdates() override {}
    };
    static NoUpdateCheck system;
    return system;
}

QString sampleFile() {
    const QString relative = QStringLiteral("tests/translator/data/sample-en.txt");
    const QString fromStart = QDir(StartFolder()).absoluteFilePath(relative);
    if (QFileInfo::exists(fromStart)) return fromStart;
    return QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/../../") + relative;
}

QString dictionaryFolder() {
    const QString named = qEnvironmentVariable("WRENFIELD_DICTIONARY_DIR");
    if (!named.isEmpty()) return QDir(StartFolder()).absoluteFilePath(named);
    return FindProgramDataFolder(QDir::cleanPath(GetProgramFolder() + QStringLiteral("/../../translator")) + u'/');
}

// The main windows of held runs (see heldRun below) whose dialogs went: each is stopped, and goes once its
// run has ended.
QList<QPointer<TfrmMain>>& heldWindows() {
    static QList<QPointer<TfrmMain>> windows;
    return windows;
}

// Waits (with the events going, as the stopping worker hands its last steps to this thread) until every
// stopped held run has ended and its window is gone.
void finishHeldRuns() {
    QList<QPointer<TfrmMain>>& windows = heldWindows();
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 30000) {
        windows.removeAll(QPointer<TfrmMain>());
        if (windows.isEmpty()) return;
        for (const QPointer<TfrmMain>& window : windows)
            if (window && window->isTranslating()) window->actTlumaczExecute();
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::fprintf(stderr, "window-shots: a held run did not end\n");
}

// What the translator's start-up makes before its windows, made once for every scene of this file.
// The settings object is the file's own, put in place for each of its scenes.
bool prepareProgram() {
    static TTransSettings* settings = nullptr;
    static bool translating = [] {
        static QTemporaryDir home;
        qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
        InstallAppConst();
        const QString folder = dictionaryFolder();
        const bool found = QFileInfo::exists(folder + QStringLiteral("/engdeu1.sg"));
        if (found)
            SetProgramDataFolder(QFileInfo(folder).absoluteFilePath());
        else
            std::fprintf(stderr, "window-shots: no dictionaries in %s: the sample stays untranslated\n",
                         qPrintable(folder));
        TransSettings = nullptr;
        CreateTransSettings();
        settings = TransSettings;
        TransSettings->SetDefaults(1, {});
        InstallTranslatorPairFactories();
        static TDictionaryOpening opening(*TransSettings, DictionariesSets(), ProgramAsk());
        if (found) opening.Install();
        return found;
    }();
    TransSettings = settings;
    // A run a held scene stopped has ended before the next scene translates, and every scene starts in
    // the ordinary working mode: the settings object is shared, and a working mode left from a held run
    // would stop the next scene's translation at a dialog nobody answers.
    finishHeldRuns();
    TransSettings->WorkMode = 0;
    return translating;
}

std::unique_ptr<QWidget> sampleTranslated(int interfaceLanguage) {
    const bool translating = prepareProgram();
    auto window = std::make_unique<TfrmMain>(nullptr, QSize(1024, 768));
    window->SetSystem(&sceneSystem());
    TransSettings->LoadAll(false);
    TransSettings->SetGuiLanguage(interfaceLanguage);
    window->show();
    TfraTranslationWindow* tab = window->currentFrame();
    if (!tab || !tab->OpenFileNamed(sampleFile())) {
        std::fprintf(stderr, "window-shots: cannot open %s\n", qPrintable(sampleFile()));
        return window;
    }
    if (!translating) return window;
    window->actTlumaczExecute();
    QEventLoop loop;
    QObject::connect(window.get(), &TfrmMain::TranslationEnded, &loop, &QEventLoop::quit);
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    if (window->isTranslating()) loop.exec();
    // The caret at the start of both texts, as a reader begins.
    tab->sourceEditor()->moveCursor(QTextCursor::Start);
    tab->targetEditor()->moveCursor(QTextCursor::Start);
    return window;
}

// A text with words no dictionary holds, translated: they are marked in the source and coloured in the
// translation.
std::unique_ptr<QWidget> markedWords() {
    const bool translating = prepareProgram();
    auto window = std::make_unique<TfrmMain>(nullptr, QSize(1024, 768));
    window->SetSystem(&sceneSystem());
    TransSettings->LoadAll(false);
    TransSettings->SetGuiLanguage(LanguageEnglish);
    TransSettings->CheckTextDirection = false;
    window->show();
    TfraTranslationWindow* tab = window->currentFrame();
    if (!tab) return window;
    tab->sourceEditor()->setPlainText(QStringLiteral(
        "Our neighbour Mr Quorrington has a dog called Wumblefritz.\n"
        "Every morning the dog barks at the postman and the flibbertigibbet from the bakery.\n"
        "The children think that the zorbly noise is funny, but the old lady next door does not like it."));
    if (!translating) return window;
    window->actTlumaczExecute();
    QEventLoop loop;
    QObject::connect(window.get(), &TfrmMain::TranslationEnded, &loop, &QEventLoop::quit);
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    if (window->isTranslating()) loop.exec();
    tab->sourceEditor()->moveCursor(QTextCursor::Start);
    tab->targetEditor()->moveCursor(QTextCursor::Start);
    return window;
}

// The window as it first shows: a text opened in the tab, the dictionaries still opening behind it (the
// status bar says so), the window taking input meanwhile.
std::unique_ptr<QWidget> startOpening(int interfaceLanguage) {
    prepareProgram();
    auto window = std::make_unique<TfrmMain>(nullptr, QSize(1024, 768));
    window->SetSystem(&sceneSystem());
    TransSettings->LoadAll(false);
    TransSettings->SetGuiLanguage(interfaceLanguage);
    window->show();
    if (TfraTranslationWindow* tab = window->currentFrame()) {
        tab->OpenFileNamed(sampleFile());
        tab->sourceEditor()->moveCursor(QTextCursor::Start);
    }
    window->ShowDictionariesOpening(true);
    return window;
}

const WindowSceneRegistration translatorStartOpening(
    QStringLiteral("translator-start-opening"),
    QStringLiteral("The translator as it shows at start, its dictionaries still opening behind it"),
    [] { return startOpening(LanguageEnglish); });
const WindowSceneRegistration translatorStartOpeningGerman(
    QStringLiteral("translator-start-opening-de"),
    QStringLiteral("The translator as it shows at start, its dictionaries still opening (German interface)"),
    [] { return startOpening(LanguageGerman); });

const WindowSceneRegistration translatorMarkedWords(
    QStringLiteral("translator-marked-words"),
    QStringLiteral("The translator with words missing from the dictionaries marked and coloured"), markedWords);

const WindowSceneRegistration translatorSample(QStringLiteral("translator-sample-translated"),
                                               QStringLiteral("The translator with the English sample translated"),
                                               [] { return sampleTranslated(LanguageEnglish); });
const WindowSceneRegistration translatorSampleGerman(
    QStringLiteral("translator-sample-translated-de"),
    QStringLiteral("The translator with the English sample translated (German interface)"),
    [] { return sampleTranslated(LanguageGerman); });


// A run in a working mode over a sample sentence, held where it first waits for the user: the dialog it
// shows is the scene. When the picture is taken and the dialog goes, the run is stopped.
template <class Dialog>
std::unique_ptr<QWidget> heldRun(int interfaceLanguage, int mode, quint8 stepMode, const QString& text,
                                 Dialog* (*dialog)()) {
    prepareProgram();
    // The main window runs the translation as the program does; it stays (hidden behind the dialog)
    // until the dialog goes: then its run is stopped, and it goes when the run has ended.
    auto* window = new TfrmMain(nullptr, QSize(1024, 768));
    window->SetSystem(&sceneSystem());
    TransSettings->LoadAll(false);
    TransSettings->SetGuiLanguage(interfaceLanguage);
    TransSettings->CheckTextDirection = false;
    TransSettings->EndOfTranslationMessage = false;
    TransSettings->WorkMode = quint8(mode);
    window->show();
    TfraTranslationWindow* tab = window->currentFrame();
    Dialog* shown = dialog();
    if (!tab) return std::unique_ptr<QWidget>(shown);
    tab->sourceEditor()->setPlainText(text);
    QEventLoop loop;
    QObject::connect(shown, &Dialog::shownForWorker, &loop, &QEventLoop::quit);
    QObject::connect(window, &TfrmMain::TranslationEnded, &loop, &QEventLoop::quit);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    // More than 1000 readings are shown after a question: answered Yes here.
    ScriptedAsk yes({AskResultYes, AskResultYes});
    SetProgramAsk(&yes);
    if (stepMode == 0)
        window->actTlumaczExecute();
    else
        window->StartTranslation(tab->sourceEditor(), tab->targetEditor(), -1, -1, stepMode, false, false);
    if (window->isTranslating()) loop.exec();
    SetProgramAsk(nullptr);
    if (!window->isTranslating())
        std::fprintf(stderr, "window-shots: the run asked nothing: %s\n",
                     qPrintable(tab->targetEditor()->toPlainText()));
    // When the dialog goes, the run is stopped (a stop wakes the worker waiting for the dialog) and the
    // window goes once the run has ended; the next translator scene waits for that.
    const QPointer<TfrmMain> owner(window);
    heldWindows().append(owner);
    QObject::connect(window, &TfrmMain::TranslationEnded, window, &QObject::deleteLater);
    QObject::connect(shown, &QObject::destroyed, window, [owner] {
        if (!owner) return;
        if (owner->isTranslating())
            owner->actTlumaczExecute();
        else
            owner->deleteLater();
    });
    return std::unique_ptr<QWidget>(shown);
}

const QString modeSample = QStringLiteral("The bank is open on Saturday and the light is bright.");

const WindowSceneRegistration modeManual(
    QStringLiteral("translator-mode-manual"), QStringLiteral("The choice of a word's rendering (manual working mode)"),
    [] { return heldRun(LanguageEnglish, 3, 0, modeSample, &ProgramManualDialog); });
const WindowSceneRegistration modeManualGerman(
    QStringLiteral("translator-mode-manual-de"),
    QStringLiteral("The choice of a word's rendering (manual working mode, German interface)"),
    [] { return heldRun(LanguageGerman, 3, 0, modeSample, &ProgramManualDialog); });
const WindowSceneRegistration modeCorrection(
    QStringLiteral("translator-mode-correction"), QStringLiteral("The sentence correction working mode"),
    [] { return heldRun(LanguageEnglish, 2, 0, modeSample, &ProgramManualDialog); });
const WindowSceneRegistration modeTable(
    QStringLiteral("translator-mode-table"), QStringLiteral("The meaning table of the sentence analysis mode"),
    [] { return heldRun(LanguageEnglish, 1, 0, modeSample, &ProgramMeaningTable); });
const WindowSceneRegistration modeTableGerman(
    QStringLiteral("translator-mode-table-de"),
    QStringLiteral("The meaning table of the sentence analysis mode (German interface)"),
    [] { return heldRun(LanguageGerman, 1, 0, modeSample, &ProgramMeaningTable); });
const WindowSceneRegistration modePick(
    QStringLiteral("translator-mode-alternatives"), QStringLiteral("The alternative translations of a sentence"),
    [] { return heldRun(LanguageEnglish, 5, 0, QStringLiteral("The bank is open."), &ProgramPickSentenceDialog); });
const WindowSceneRegistration modePickGerman(
    QStringLiteral("translator-mode-alternatives-de"),
    QStringLiteral("The alternative translations of a sentence (German interface)"),
    [] { return heldRun(LanguageGerman, 5, 0, QStringLiteral("The bank is open."), &ProgramPickSentenceDialog); });
const WindowSceneRegistration modeApproval(
    QStringLiteral("translator-mode-approval"), QStringLiteral("The sentence approval of the step mode"),
    [] { return heldRun(LanguageEnglish, 0, 1, modeSample + QStringLiteral(" It is late.\nGood night."),
                        &ProgramSentenceConfirmDialog); });
const WindowSceneRegistration modeApprovalGerman(
    QStringLiteral("translator-mode-approval-de"),
    QStringLiteral("The sentence approval of the step mode (German interface)"),
    [] { return heldRun(LanguageGerman, 0, 1, modeSample + QStringLiteral(" It is late.\nGood night."),
                        &ProgramSentenceConfirmDialog); });

} // namespace
} // namespace wf::shots::translator_main_scenes

// ---- files: an RTF document translated, the File menu and the save dialog ----

namespace wf::shots::translator_main_scenes {
namespace {

// A short formatted document: a bold heading, italic words and a bulleted list.
const char* const RtfSample =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\fnil Symbol;}}\n"
    "\\pard\\f0\\fs24{\\b Meeting notes}\\par\n"
    "\\fs20 The team met on {\\i Monday} to plan the new website.\\par\n"
    "We agreed on three tasks:\\par\n"
    "{\\pntext\\f1\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent360{\\pntxtb\\'b7}}\\fi-360\\li720 "
    "Anna writes the {\\b first draft}.\\par\n"
    "{\\pntext\\f1\\'b7\\tab}Peter chooses the {\\i pictures}.\\par\n"
    "{\\pntext\\f1\\'b7\\tab}Maria checks the prices.\\par\n"
    "\\pard The next meeting is on {\\b Friday} at ten o'clock.\\par\n"
    "}\n";

// The folder of the scenes' files: the sample document and two more for the recent-file list.
QString filesFolder() {
    static QTemporaryDir folder;
    static const bool written = [] {
        const auto write = [](const QString& name, const QByteArray& bytes) {
            QFile file(folder.filePath(name));
            if (file.open(QIODevice::WriteOnly)) file.write(bytes);
        };
        write(QStringLiteral("meeting-notes.rtf"), RtfSample);
        write(QStringLiteral("price-list.txt"), "\xEF\xBB\xBFPrices of the season.");
        write(QStringLiteral("letter-to-anna.txt"), "\xEF\xBB\xBF" "Dear Anna,");
        return true;
    }();
    (void)written;
    return folder.path();
}

// The window with the sample document opened and translated; beforeRun changes the options the run
// reads.
std::unique_ptr<TfrmMain> rtfSampleWindow(int interfaceLanguage,
                                          const std::function<void(TfrmMain&)>& beforeRun = {}) {
    const bool translating = prepareProgram();
    auto window = std::make_unique<TfrmMain>(nullptr, QSize(1024, 768));
    window->SetSystem(&sceneSystem());
    TransSettings->LoadAll(false);
    TransSettings->SetGuiLanguage(interfaceLanguage);
    TransSettings->CheckTextDirection = false;
    TransSettings->RecentFiles.clear();
    window->show();
    TfraTranslationWindow* tab = window->currentFrame();
    const QString folder = filesFolder();
    if (!tab) return window;
    tab->OpenFileNamed(folder + QStringLiteral("/letter-to-anna.txt"));
    tab->OpenFileNamed(folder + QStringLiteral("/price-list.txt"));
    if (!tab->OpenFileNamed(folder + QStringLiteral("/meeting-notes.rtf"))) return window;
    if (beforeRun) beforeRun(*window);
    if (translating) {
        window->actTlumaczExecute();
        QEventLoop loop;
        QObject::connect(window.get(), &TfrmMain::TranslationEnded, &loop, &QEventLoop::quit);
        QTimer::singleShot(120000, &loop, &QEventLoop::quit);
        if (window->isTranslating()) loop.exec();
    }
    tab->sourceEditor()->moveCursor(QTextCursor::Start);
    tab->targetEditor()->moveCursor(QTextCursor::Start);
    return window;
}

void settleEvents() {
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

// A picture of the window with one of its menus open below the menu bar.
std::unique_ptr<QWidget> withMenuOpen(TfrmMain& window, QMenu* menu) {
    settleEvents();
    QPixmap picture = window.grab();
    menu->ensurePolished();
    menu->adjustSize();
    const QRect title = part<QMenuBar>(window, "mnuMain")->actionGeometry(menu->menuAction());
    const QPoint at = part<QMenuBar>(window, "mnuMain")->mapTo(&window, title.bottomLeft());
    QPainter painter(&picture);
    painter.drawPixmap(at, menu->grab());
    painter.end();
    auto label = std::make_unique<QLabel>();
    label->setPixmap(picture);
    label->setFixedSize(picture.size() / picture.devicePixelRatio());
    return label;
}

std::unique_ptr<QWidget> fileMenu(int interfaceLanguage) {
    std::unique_ptr<TfrmMain> window = rtfSampleWindow(interfaceLanguage);
    return withMenuOpen(*window, part<QMenu>(*window, "mniPlik"));
}

// As in the program, where the options dialog is there to open, and the spell check with its options and
// the line joining (none of them opens anything in a scene).
class TSceneTools final : public TMainWindowTools {
public:
    bool Offers(Tool tool) const override {
        return tool == Tool::OptionsPage || tool == Tool::CheckSpelling || tool == Tool::SpellCheckOptions ||
               tool == Tool::RemoveLineBreaks;
    }
    void OpenOptionsPage(int) override {}
    void OpenUserDictionaries(int) override {}
    void OpenUserDictEditor(int) override {}
    void BackupUserDictionaries(int, bool) override {}
    void CheckSpelling(TfraTranslationWindow&) override {}
    void SpellCheckOptions() override {}
    void RemoveLineBreaks(TfraTranslationWindow&) override {}
    void OpenSentenceArchive(int) override {}
    void OpenWordsNotTranslated(int) override {}
    void OpenInflection(int) override {}
    void ShowAbout() override {}
    int AddSentencePair(int, const QString&, const QString&) override { return 0; }
};

// The window with the Tools or the Options menu open, the main tool bar above the translate bar.
std::unique_ptr<QWidget> commandMenu(int interfaceLanguage, bool options) {
    std::unique_ptr<TfrmMain> window = rtfSampleWindow(interfaceLanguage);
    static TSceneTools tools;
    window->SetTools(&tools);
    window->updateTableActions();
    return withMenuOpen(*window,
                        options ? part<QMenu>(*window, "mniOpcje") : part<QMenu>(*window, "mniNarzedzia"));
}

// The window wide enough for the whole format bar, a bold word of the sample selected and the
// Formatting menu open.
std::unique_ptr<QWidget> formatMenu(int interfaceLanguage) {
    std::unique_ptr<TfrmMain> window = rtfSampleWindow(interfaceLanguage);
    window->resize(1120, window->height());
    if (TfraTranslationWindow* tab = window->currentFrame()) {
        const int at = tab->sourceEditor()->toPlainText().indexOf(QStringLiteral("first draft"));
        if (at >= 0) {
            QTextCursor cursor = tab->sourceEditor()->textCursor();
            cursor.setPosition(at);
            cursor.setPosition(at + 5, QTextCursor::KeepAnchor);
            tab->sourceEditor()->setTextCursor(cursor);
            tab->sourceEditor()->setFocus();
        }
    }
    window->TabSelectionChanged();
    return withMenuOpen(*window, part<QMenu>(*window, "mniFormat"));
}

// The save dialog as Save As shows it for the translation of the sample.
std::unique_ptr<QWidget> saveDialog(int interfaceLanguage) {
    std::unique_ptr<TfrmMain> window = rtfSampleWindow(interfaceLanguage);
    TdmTransDialogs& dialogs = TransDialogs();
    QPixmap picture;
    dialogs.SetModalRunner([&](QDialog* shown) {
        shown->show();
        settleEvents();
        picture = shown->grab();
        shown->hide();
        return int(QDialog::Rejected);
    });
    if (TfraTranslationWindow* tab = window->currentFrame()) {
        tab->ActivateEditor(TfraTranslationWindow::TargetEditor);
        tab->SaveAs();
    }
    dialogs.SetModalRunner(nullptr);
    auto label = std::make_unique<QLabel>();
    label->setPixmap(picture);
    if (!picture.isNull()) label->setFixedSize(picture.size() / picture.devicePixelRatio());
    return label;
}

const WindowSceneRegistration translatorRtfSample(
    QStringLiteral("translator-rtf-sample-translated"),
    QStringLiteral("The translator with a formatted RTF document (bold, italic, a list) translated"),
    [] { return std::unique_ptr<QWidget>(rtfSampleWindow(LanguageEnglish).release()); });
const WindowSceneRegistration translatorRtfSampleGerman(
    QStringLiteral("translator-rtf-sample-translated-de"),
    QStringLiteral("The translator with a formatted RTF document translated (German interface)"),
    [] { return std::unique_ptr<QWidget>(rtfSampleWindow(LanguageGerman).release()); });
const WindowSceneRegistration translatorFileMenu(QStringLiteral("translator-file-menu"),
                                                 QStringLiteral("The translator's File menu with recent files"),
                                                 [] { return fileMenu(LanguageEnglish); });
const WindowSceneRegistration translatorFileMenuGerman(
    QStringLiteral("translator-file-menu-de"),
    QStringLiteral("The translator's File menu with recent files (German interface)"),
    [] { return fileMenu(LanguageGerman); });
const WindowSceneRegistration translatorToolsMenu(QStringLiteral("translator-tools-menu"),
                                                  QStringLiteral("The translator's Tools menu and tool bars"),
                                                  [] { return commandMenu(LanguageEnglish, false); });
const WindowSceneRegistration translatorToolsMenuGerman(
    QStringLiteral("translator-tools-menu-de"),
    QStringLiteral("The translator's Tools menu and tool bars (German interface)"),
    [] { return commandMenu(LanguageGerman, false); });
const WindowSceneRegistration translatorOptionsMenu(QStringLiteral("translator-options-menu"),
                                                    QStringLiteral("The translator's Options menu"),
                                                    [] { return commandMenu(LanguageEnglish, true); });
const WindowSceneRegistration translatorOptionsMenuGerman(
    QStringLiteral("translator-options-menu-de"),
    QStringLiteral("The translator's Options menu (German interface)"),
    [] { return commandMenu(LanguageGerman, true); });
const WindowSceneRegistration translatorFormatMenu(
    QStringLiteral("translator-format-menu"),
    QStringLiteral("The translator's Formatting menu and the format bar over a bold word"),
    [] { return formatMenu(LanguageEnglish); });
const WindowSceneRegistration translatorFormatMenuGerman(
    QStringLiteral("translator-format-menu-de"),
    QStringLiteral("The translator's Formatting menu and the format bar (German interface)"),
    [] { return formatMenu(LanguageGerman); });
const WindowSceneRegistration translatorSaveDialog(QStringLiteral("translator-save-dialog"),
                                                   QStringLiteral("The save dialog of a translation"),
                                                   [] { return saveDialog(LanguageEnglish); });
const WindowSceneRegistration translatorSaveDialogGerman(
    QStringLiteral("translator-save-dialog-de"),
    QStringLiteral("The save dialog of a translation (German interface)"), [] { return saveDialog(LanguageGerman); });

// ---- the edit commands: the Edit menu, the editors' popup and the speech buttons ----

// The sample document translated, a word of the source selected and the source focused, so the edit
// commands are enabled as a user sees them there.
std::unique_ptr<TfrmMain> editSampleWindow(int interfaceLanguage) {
    std::unique_ptr<TfrmMain> window = rtfSampleWindow(interfaceLanguage);
    window->resize(1180, window->height());
    // The window in front, as the user works in it: the commands follow its focused editor.
    window->activateWindow();
    settleEvents();
    QApplication::clipboard()->setText(QStringLiteral("website"));
    if (TfraTranslationWindow* tab = window->currentFrame()) {
        tab->sourceEditor()->setFocus();
        const int at = tab->sourceEditor()->toPlainText().indexOf(QStringLiteral("Monday"));
        if (at >= 0) tab->SourceView().setSelection(at, 6);
        window->TabSelectionChanged();
    }
    settleEvents();
    window->UpdateEditActions();
    return window;
}

std::unique_ptr<QWidget> editMenu(int interfaceLanguage) {
    std::unique_ptr<TfrmMain> window = editSampleWindow(interfaceLanguage);
    return withMenuOpen(*window, part<QMenu>(*window, "mniEdycja"));
}

// The editors' popup as a right click on the selected word opens it.
std::unique_ptr<QWidget> editorPopup(int interfaceLanguage) {
    std::unique_ptr<TfrmMain> window = editSampleWindow(interfaceLanguage);
    TfraTranslationWindow* tab = window->currentFrame();
    if (!tab) return window;
    emit part<QMenu>(*window, "pmnMain")->aboutToShow();
    settleEvents();
    QPixmap picture = window->grab();
    QMenu* menu = part<QMenu>(*window, "pmnMain");
    menu->ensurePolished();
    menu->adjustSize();
    const QRect word = tab->sourceEditor()->cursorRect();
    QPoint at = tab->sourceEditor()->viewport()->mapTo(window.get(), word.bottomRight() + QPoint(4, 4));
    at.setY(std::max(0, std::min(at.y(), window->height() - menu->height())));
    QPainter painter(&picture);
    painter.drawPixmap(at, menu->grab());
    painter.end();
    auto label = std::make_unique<QLabel>();
    label->setPixmap(picture);
    label->setFixedSize(picture.size() / picture.devicePixelRatio());
    return label;
}

// The speech buttons at the end of the translate bar, with the Speech menu open.
std::unique_ptr<QWidget> speechToolbar(int interfaceLanguage) {
    std::unique_ptr<TfrmMain> window = editSampleWindow(interfaceLanguage);
    TransSettings->ToolbarSpeech = true;
    window->CreateSpeech();
    window->updateTableActions();
    if (TfraTranslationWindow* tab = window->currentFrame()) tab->SourceView().setSelection(0, 0);
    settleEvents();
    std::unique_ptr<QWidget> picture = withMenuOpen(*window, part<QMenu>(*window, "mniGadanie"));
    window->FreeSpeech();
    return picture;
}

const WindowSceneRegistration translatorEditMenu(
    QStringLiteral("translator-edit-menu"),
    QStringLiteral("The translator's Edit menu over a selected word, with the edit buttons of the tool bar"),
    [] { return editMenu(LanguageEnglish); });
const WindowSceneRegistration translatorEditMenuGerman(
    QStringLiteral("translator-edit-menu-de"),
    QStringLiteral("The translator's Edit menu over a selected word (German interface)"),
    [] { return editMenu(LanguageGerman); });
const WindowSceneRegistration translatorEditorPopup(
    QStringLiteral("translator-editor-popup"),
    QStringLiteral("The editors' popup opened on a selected word of the source"),
    [] { return editorPopup(LanguageEnglish); });
const WindowSceneRegistration translatorEditorPopupGerman(
    QStringLiteral("translator-editor-popup-de"),
    QStringLiteral("The editors' popup opened on a selected word of the source (German interface)"),
    [] { return editorPopup(LanguageGerman); });
const WindowSceneRegistration translatorSpeechToolbar(
    QStringLiteral("translator-speech-toolbar"),
    QStringLiteral("The speech buttons of the translate bar with the Speech menu open"),
    [] { return speechToolbar(LanguageEnglish); });
const WindowSceneRegistration translatorSpeechToolbarGerman(
    QStringLiteral("translator-speech-toolbar-de"),
    QStringLiteral("The speech buttons of the translate bar with the Speech menu open (German interface)"),
    [] { return speechToolbar(LanguageGerman); });


// ---- tabs: two documents of opposite pairs, the side-by-side layout and the tab menu ----

// Translates the current tab's text when dictionaries are there.
void translateCurrentTab(TfrmMain& window, bool translating) {
    if (!translating) return;
    window.actTlumaczExecute();
    QEventLoop loop;
    QObject::connect(&window, &TfrmMain::TranslationEnded, &loop, &QEventLoop::quit);
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    if (window.isTranslating()) loop.exec();
    window.currentFrame()->sourceEditor()->moveCursor(QTextCursor::Start);
    window.currentFrame()->targetEditor()->moveCursor(QTextCursor::Start);
}

// Three tabs: an English letter into German, a German notice into English side by side, and an empty
// new document; the German one is current (or the English one, one editor above the other).
std::unique_ptr<TfrmMain> tabsWindow(int interfaceLanguage, bool englishCurrent = false) {
    const bool translating = prepareProgram();
    auto window = std::make_unique<TfrmMain>(nullptr, QSize(1024, 768));
    window->SetSystem(&sceneSystem());
    TransSettings->LoadAll(false);
    TransSettings->SetGuiLanguage(interfaceLanguage);
    TransSettings->CheckTextDirection = false;
    TransSettings->SaveTemporaryFiles = false;
    window->show();
    if (!window->currentFrame()) return window;
    window->currentFrame()->sourceEditor()->setPlainText(
        QStringLiteral("Dear Anna,\nthank you for your letter. We will arrive on Friday evening by train.\n"
                       "The children are looking forward to the lake and the long walks in the forest."));
    translateCurrentTab(*window, translating);
    window->NewTab();
    window->ChangeTabPair(EncodeLanguagePair(LanguageGerman, LanguageEnglish));
    window->currentFrame()->SetMainRatio(50);
    window->currentFrame()->SetLayout(false);
    window->currentFrame()->sourceEditor()->setPlainText(
        QStringLiteral("Die Bibliothek bleibt am Montag wegen Bauarbeiten geschlossen.\n"
                       "Ausgeliehene Bücher können bis Mittwoch ohne Gebühr zurückgegeben werden.\n"
                       "Wir danken Ihnen für Ihr Verständnis."));
    translateCurrentTab(*window, translating);
    const int german = part<QTabWidget>(*window, "pgcTrans")->currentIndex();
    window->NewTab();
    part<QTabWidget>(*window, "pgcTrans")->setCurrentIndex(englishCurrent ? 0 : german);
    window->currentFrame()->ApplyRatios();
    return window;
}

// The German to English tab after the interface language changed the other way: the pair box shows the
// tab's own pair.
std::unique_ptr<QWidget> pairAfterLanguageChange(int language) {
    std::unique_ptr<TfrmMain> window = tabsWindow(language == LanguageGerman ? LanguageEnglish : LanguageGerman);
    TransSettings->SetGuiLanguage(language);
    return window;
}

// The window with the tab menu open below the tab under the mouse.
std::unique_ptr<QWidget> tabMenu(int interfaceLanguage) {
    std::unique_ptr<TfrmMain> window = tabsWindow(interfaceLanguage);
    settleEvents();
    QPixmap picture = window->grab();
    QMenu* menu = part<QMenu>(*window, "pmnPage");
    menu->ensurePolished();
    menu->adjustSize();
    QTabBar* bar = part<QTabWidget>(*window, "pgcTrans")->tabBar();
    const QRect tab = bar->tabRect(bar->currentIndex());
    const QPoint at = bar->mapTo(window.get(), tab.center() + QPoint(0, tab.height() / 2));
    QPainter painter(&picture);
    painter.drawPixmap(at, menu->grab());
    painter.end();
    auto label = std::make_unique<QLabel>();
    label->setPixmap(picture);
    label->setFixedSize(picture.size() / picture.devicePixelRatio());
    return label;
}

const WindowSceneRegistration translatorTabs(
    QStringLiteral("translator-tabs"),
    QStringLiteral("The translator with tabs of opposite pairs, the current one side by side"),
    [] { return std::unique_ptr<QWidget>(tabsWindow(LanguageEnglish).release()); });
const WindowSceneRegistration translatorTabsGerman(
    QStringLiteral("translator-tabs-de"),
    QStringLiteral("The translator with tabs of opposite pairs (German interface)"),
    [] { return std::unique_ptr<QWidget>(tabsWindow(LanguageGerman).release()); });
const WindowSceneRegistration translatorPairAfterLanguage(
    QStringLiteral("translator-pair-after-language"),
    QStringLiteral("A German to English tab after the interface language went back to English"),
    [] { return pairAfterLanguageChange(LanguageEnglish); });
const WindowSceneRegistration translatorPairAfterLanguageGerman(
    QStringLiteral("translator-pair-after-language-de"),
    QStringLiteral("A German to English tab after the interface language changed to German"),
    [] { return pairAfterLanguageChange(LanguageGerman); });
const WindowSceneRegistration translatorTabsStacked(
    QStringLiteral("translator-tabs-stacked"),
    QStringLiteral("The translator with tabs of opposite pairs, the current one above the other"),
    [] { return std::unique_ptr<QWidget>(tabsWindow(LanguageEnglish, true).release()); });
const WindowSceneRegistration translatorTabsStackedGerman(
    QStringLiteral("translator-tabs-stacked-de"),
    QStringLiteral("The translator with tabs of opposite pairs, one above the other (German interface)"),
    [] { return std::unique_ptr<QWidget>(tabsWindow(LanguageGerman, true).release()); });
const WindowSceneRegistration translatorTabMenu(QStringLiteral("translator-tab-menu"),
                                                QStringLiteral("The translator's tab menu"),
                                                [] { return tabMenu(LanguageEnglish); });
const WindowSceneRegistration translatorTabMenuGerman(QStringLiteral("translator-tab-menu-de"),
                                                      QStringLiteral("The translator's tab menu (German interface)"),
                                                      [] { return tabMenu(LanguageGerman); });
const WindowSceneRegistration translatorTabsFileMenu(
    QStringLiteral("translator-tabs-file-menu"),
    QStringLiteral("The translator's File menu with the tab and workplace commands"), [] {
        std::unique_ptr<TfrmMain> window = tabsWindow(LanguageEnglish);
        return withMenuOpen(*window, part<QMenu>(*window, "mniPlik"));
    });
const WindowSceneRegistration translatorTabsFileMenuGerman(
    QStringLiteral("translator-tabs-file-menu-de"),
    QStringLiteral("The translator's File menu with the tab and workplace commands (German interface)"), [] {
        std::unique_ptr<TfrmMain> window = tabsWindow(LanguageGerman);
        return withMenuOpen(*window, part<QMenu>(*window, "mniPlik"));
    });

} // namespace
} // namespace wf::shots::translator_main_scenes

// The find window with a search text, and the replace window while a replace-all run is under way.
namespace wf::shots::translator_main_scenes {
namespace {

void interfaceIn(int language) {
    if (!TransSettings) {
        InstallAppConst();
        MakeSceneSettings();
        TransSettings->SetDefaults(1, {});
        TransSettings->LoadAll(false);
    }
    TransSettings->SetGuiLanguage(language);
}

std::unique_ptr<QWidget> findWindow(int language) {
    interfaceIn(language);
    auto dialog = std::make_unique<TfrmFindTextDialog>();
    dialog->ApplyGuiTexts();
    dialog->SetSearchText(QStringLiteral("delivery date"));
    part<QCheckBox>(*dialog, "chbTylkoCaleWyrazy")->setChecked(true);
    return dialog;
}

std::unique_ptr<QWidget> replaceUnderWay(int language) {
    interfaceIn(language);
    auto dialog = std::make_unique<TfrmReplaceTextDialog>();
    dialog->ApplyReplaceTexts();
    dialog->SetSearchText(QStringLiteral("colour"));
    part<QLineEdit>(*dialog, "edtZamien")->setText(QStringLiteral("color"));
    part<QCheckBox>(*dialog, "chbSzukajWCalymDokumencie")->setChecked(true);
    dialog->SetBusy(true);
    dialog->StartProgress(100);
    dialog->SetProgress(40);
    return dialog;
}

const WindowSceneRegistration translatorFind(QStringLiteral("translator-find"), QStringLiteral("The translator's find window"),
                                   [] { return findWindow(LanguageEnglish); });
const WindowSceneRegistration translatorFindGerman(QStringLiteral("translator-find-de"),
                                         QStringLiteral("The translator's find window (German interface)"),
                                         [] { return findWindow(LanguageGerman); });
const WindowSceneRegistration translatorReplaceAll(QStringLiteral("translator-replace-all"),
                                      QStringLiteral("The translator's replace window during a replace-all run"),
                                      [] { return replaceUnderWay(LanguageEnglish); });
const WindowSceneRegistration translatorReplaceAllGerman(
    QStringLiteral("translator-replace-all-de"),
    QStringLiteral("The translator's replace window during a replace-all run (German interface)"),
    [] { return replaceUnderWay(LanguageGerman); });

} // namespace
} // namespace wf::shots::translator_main_scenes

namespace wf::shots::translator_main_scenes {
namespace {

// The sample translated and shown sentence by sentence.
std::unique_ptr<QWidget> sentenceView(int interfaceLanguage) {
    std::unique_ptr<QWidget> window = sampleTranslated(interfaceLanguage);
    auto* main = static_cast<TfrmMain*>(window.get());
    if (main->currentFrame()) {
        main->currentFrame()->SetSentenceView(true);
        QApplication::processEvents();
        QApplication::processEvents();
    }
    return window;
}

// The editors' popup opened over a selected word of the sample's source, its encyclopedia submenu open
// beside it.
std::unique_ptr<QWidget> encyclopediaMenu(int interfaceLanguage) {
    std::unique_ptr<TfrmMain> window = rtfSampleWindow(interfaceLanguage);
    TfraTranslationWindow* tab = window->currentFrame();
    if (!tab || !part<QMenu>(*window, "pmiWiki")) return window;
    tab->sourceEditor()->setFocus();
    tab->SourceView().setSelection(0, 7);
    settleEvents();
    QPixmap picture = window->grab();
    for (QMenu* menu : {part<QMenu>(*window, "pmnMain"), part<QMenu>(*window, "pmiWiki")}) {
        menu->ensurePolished();
        menu->adjustSize();
    }
    const QPoint at = tab->sourceEditor()->mapTo(window.get(), QPoint(60, 30));
    const QRect item =
        part<QMenu>(*window, "pmnMain")->actionGeometry(part<QMenu>(*window, "pmiWiki")->menuAction());
    QPainter painter(&picture);
    painter.drawPixmap(at, part<QMenu>(*window, "pmnMain")->grab());
    painter.drawPixmap(at + QPoint(part<QMenu>(*window, "pmnMain")->width() - 4, item.top()),
                       part<QMenu>(*window, "pmiWiki")->grab());
    painter.end();
    auto label = std::make_unique<QLabel>();
    label->setPixmap(picture);
    label->setFixedSize(picture.size() / picture.devicePixelRatio());
    return label;
}

const WindowSceneRegistration translatorEncyclopediaMenu(
    QStringLiteral("translator-encyclopedia-menu"),
    QStringLiteral("The editors' popup with its encyclopedia submenu open"),
    [] { return encyclopediaMenu(LanguageEnglish); });
const WindowSceneRegistration translatorEncyclopediaMenuGerman(
    QStringLiteral("translator-encyclopedia-menu-de"),
    QStringLiteral("The editors' popup with its encyclopedia submenu open (German interface)"),
    [] { return encyclopediaMenu(LanguageGerman); });

// The editors' popup of a product with Russian, its text-conversion submenu open beside it.
std::unique_ptr<QWidget> convertTextMenu(int interfaceLanguage) {
    std::unique_ptr<TfrmMain> window = rtfSampleWindow(interfaceLanguage);
    const TOBWAppConst saved = CurrentAppConst();
    TOBWAppConst record = saved;
    record.ProductLanguages.set(size_t(LanguageRussian));
    SetAppConst(record, {});
    window->updateTableActions();
    SetAppConst(saved, {}); // the scenes after this one show this build's product

    TfraTranslationWindow* tab = window->currentFrame();
    if (!tab || !part<QMenu>(*window, "pmiKonwertujTekst")) return window;
    tab->sourceEditor()->setFocus();
    tab->SourceView().setSelection(0, 7);
    settleEvents();
    QPixmap picture = window->grab();
    for (QMenu* menu : {part<QMenu>(*window, "pmnMain"), part<QMenu>(*window, "pmiKonwertujTekst")}) {
        menu->ensurePolished();
        menu->adjustSize();
    }
    const QPoint at = tab->sourceEditor()->mapTo(window.get(), QPoint(60, 30));
    const QRect item = part<QMenu>(*window, "pmnMain")
                           ->actionGeometry(part<QMenu>(*window, "pmiKonwertujTekst")->menuAction());
    QPainter painter(&picture);
    painter.drawPixmap(at, part<QMenu>(*window, "pmnMain")->grab());
    painter.drawPixmap(at + QPoint(part<QMenu>(*window, "pmnMain")->width() - 4, item.top()),
                       part<QMenu>(*window, "pmiKonwertujTekst")->grab());
    painter.end();
    auto label = std::make_unique<QLabel>();
    label->setPixmap(picture);
    label->setFixedSize(picture.size() / picture.devicePixelRatio());
    return label;
}

const WindowSceneRegistration translatorConvertTextMenu(
    QStringLiteral("translator-convert-menu"),
    QStringLiteral("The editors' popup of a product with Russian, its text-conversion submenu open"),
    [] { return convertTextMenu(LanguageEnglish); });
const WindowSceneRegistration translatorConvertTextMenuGerman(
    QStringLiteral("translator-convert-menu-de"),
    QStringLiteral("The editors' popup with its text-conversion submenu open (German interface)"),
    [] { return convertTextMenu(LanguageGerman); });

const WindowSceneRegistration translatorSentenceView(QStringLiteral("translator-sentence-view"),
                                                     QStringLiteral("The translated sample sentence by sentence"),
                                                     [] { return sentenceView(LanguageEnglish); });
const WindowSceneRegistration translatorSentenceViewGerman(
    QStringLiteral("translator-sentence-view-de"),
    QStringLiteral("The translated sample sentence by sentence (German interface)"),
    [] { return sentenceView(LanguageGerman); });

// A test build with the test tools: the window with its Tests menu open, the code display checked.
std::unique_ptr<QWidget> testMenu() {
    std::unique_ptr<TfrmMain> window = rtfSampleWindow(LanguageEnglish);
    TOBWAppConst record = CurrentAppConst();
    record.TestBuild = true;
    record.TestFeatures.set(TestFeatureTestTools);
    SetAppConst(record, QStringList());
    window->ApplySettings();
    part<QAction>(*window, "actTestyPokazujKod")->setChecked(true);
    return withMenuOpen(*window, part<QMenu>(*window, "mniTesty"));
}

const WindowSceneRegistration translatorTestMenu(QStringLiteral("translator-test-menu"),
                                                 QStringLiteral("The Tests menu of a test build"),
                                                 [] { return testMenu(); });

// A test build translating the sample with the code displays: flags 0x03 put each word's code before
// its rendering and the paragraph's analysis after it (noun groups bold, verb groups italic); working
// mode 16 writes the source with the codes instead of a translation.
// With counts, the sample is translated again as a product that counts (id 2) with the special-translation
// switch (flag 0x08): the words without meanings replace the translation, counted in three lists.
std::unique_ptr<QWidget> codeDisplay(int workMode, bool counts = false) {
    TOBWAppConst record = CurrentAppConst();
    const TOBWAppConst saved = record;
    std::unique_ptr<TfrmMain> window = rtfSampleWindow(LanguageEnglish, [&record, workMode](TfrmMain& main) {
        record.TestBuild = true;
        record.TestFeatures.set(TestFeatureTestTools);
        SetAppConst(record, QStringList());
        main.ApplySettings();
        TransSettings->WorkMode = quint8(workMode);
        TransSettings->DiagnosticFlags = workMode == 16 ? 0 : 0x03;
        main.LoadTestOptions();
    });
    if (counts) {
        // The sample's dictionaries are open now: they are this build's, and stay open for the other id.
        record.ProductId = 2;
        SetAppConst(record, QStringList());
        window->ApplySettings();
        TransSettings->DiagnosticFlags = 0x08;
        window->LoadTestOptions();
        translateCurrentTab(*window, prepareProgram());
    }
    settleEvents();
    TransSettings->WorkMode = 0;
    TransSettings->DiagnosticFlags = 0;
    SetAppConst(saved, QStringList());
    return window;
}

const WindowSceneRegistration translatorCodeDisplay(
    QStringLiteral("translator-code-display"),
    QStringLiteral("A test build's translation with the word codes and the analysis after each paragraph"),
    [] { return codeDisplay(0); });
const WindowSceneRegistration translatorCodeDisplayMode16(
    QStringLiteral("translator-code-display-mode16"),
    QStringLiteral("A test build's working mode 16: the source with every word's code"),
    [] { return codeDisplay(16); });
const WindowSceneRegistration translatorCodeCounts(
    QStringLiteral("translator-code-counts"),
    QStringLiteral("A counting product's code display: the words without meanings in place of the translation"),
    [] { return codeDisplay(0, true); });

} // namespace
// ---- the tab's dictionary help ----

// The dictionary window the tab's lookups go through, as the program makes it (hidden here). It goes with
// the scene's main window: its view of the open dictionaries must not outlive the scene, as later scenes
// close and open the dictionaries again.
TfrmExtDict* sceneDictionaryWindow(QObject& owner) {
    auto* window = new TfrmExtDict();
    QObject::connect(window, &TfrmExtDict::openDictionarySetRequested, window, [](int source, int target) {
        if (TransSettings && TransSettings->OpenPairDictionariesHook)
            TransSettings->OpenPairDictionariesHook(EncodeLanguagePair(source, target));
    });
    QObject::connect(&owner, &QObject::destroyed, [window] { delete window; });
    return window;
}

// The sample translated, the dictionary panel on the left showing the article of the source word at the
// caret ("garden").
std::unique_ptr<QWidget> dictionaryPanel(int interfaceLanguage) {
    std::unique_ptr<QWidget> window = sampleTranslated(interfaceLanguage);
    auto* main = static_cast<TfrmMain*>(window.get());
    TfraTranslationWindow* tab = main->currentFrame();
    if (!tab) return window;
    main->SetDictionaryWindow(sceneDictionaryWindow(*main));
    tab->SetDictionaryWindow(main->dictionaryWindow());
    tab->SetDictionaryRatio(30);
    tab->SetDictionaryPanel(1);
    const int at = tab->sourceEditor()->toPlainText().indexOf(QStringLiteral("garden"));
    if (at >= 0) {
        tab->sourceEditor()->setFocus();
        QTextCursor cursor = tab->sourceEditor()->textCursor();
        cursor.setPosition(at + 2);
        tab->sourceEditor()->setTextCursor(cursor);
        // As a caret move in the source does once the source is the active editor.
        tab->UpdateDictionaryPanel(false);
    }
    settleEvents();
    return window;
}

// The meanings popup opened by a right click on a word of the translation.
std::unique_ptr<QWidget> meaningsPopup(int interfaceLanguage) {
    std::unique_ptr<QWidget> window = sampleTranslated(interfaceLanguage);
    auto* main = static_cast<TfrmMain*>(window.get());
    TfraTranslationWindow* tab = main->currentFrame();
    if (!tab) return window;
    settleEvents();
    // The first word of the translation with at least three meanings (else the one with the most).
    QPoint chosen(-1, -1);
    int most = 0;
    auto* const pmnZnaczenia = tab->findChild<QMenu*>(QStringLiteral("pmnZnaczenia"));
    auto* const pmiPrzerwa = tab->findChild<QAction*>(QStringLiteral("pmiPrzerwa"));
    auto* const pmiTlumaczZawsze = tab->findChild<QMenu*>(QStringLiteral("pmiTlumaczZawsze"));
    if (!pmnZnaczenia || !pmiPrzerwa || !pmiTlumaczZawsze) return window;
    const QString text = tab->targetEditor()->toPlainText();
    for (int position = 0; position < text.size() && most < 4; ++position) {
        if (!text.at(position).isLetter() || (position > 0 && text.at(position - 1).isLetter())) continue;
        QTextCursor cursor(tab->targetEditor()->document());
        cursor.setPosition(position + 1);
        const QRect rect = tab->targetEditor()->cursorRect(cursor);
        const QPoint point(rect.left(), rect.center().y());
        tab->TargetRightPress(point);
        int items = 0;
        for (QAction* item : pmnZnaczenia->actions()) {
            if (item == pmiPrzerwa) break;
            ++items;
        }
        if (items > most) {
            most = items;
            chosen = point;
        }
    }
    if (chosen.x() < 0) return window;
    tab->TargetRightPress(chosen);
    settleEvents();
    QPixmap picture = window->grab();
    pmnZnaczenia->ensurePolished();
    pmnZnaczenia->adjustSize();
    pmiTlumaczZawsze->ensurePolished();
    pmiTlumaczZawsze->adjustSize();
    const QPoint at = tab->targetEditor()->viewport()->mapTo(window.get(), chosen + QPoint(4, 8));
    const QRect item = pmnZnaczenia->actionGeometry(pmiTlumaczZawsze->menuAction());
    // The submenu beside its item, moved up where it would run past the window's bottom.
    QPoint sub = at + QPoint(pmnZnaczenia->width() - 4, item.top());
    sub.setY(std::max(0, std::min(sub.y(), window->height() - pmiTlumaczZawsze->height())));
    QPainter painter(&picture);
    painter.drawPixmap(at, pmnZnaczenia->grab());
    painter.drawPixmap(sub, pmiTlumaczZawsze->grab());
    painter.end();
    auto label = std::make_unique<QLabel>();
    label->setPixmap(picture);
    label->setFixedSize(picture.size() / picture.devicePixelRatio());
    return label;
}

const WindowSceneRegistration translatorDictionaryPanel(
    QStringLiteral("translator-dictionary-panel"),
    QStringLiteral("The translated sample with the dictionary panel showing the word at the caret"),
    [] { return dictionaryPanel(LanguageEnglish); });
const WindowSceneRegistration translatorDictionaryPanelGerman(
    QStringLiteral("translator-dictionary-panel-de"),
    QStringLiteral("The translated sample with the dictionary panel (German interface)"),
    [] { return dictionaryPanel(LanguageGerman); });
const WindowSceneRegistration translatorMeaningsPopup(
    QStringLiteral("translator-meanings-popup"),
    QStringLiteral("The meanings popup of a translated word with its \"Translate always as\" submenu"),
    [] { return meaningsPopup(LanguageEnglish); });
const WindowSceneRegistration translatorMeaningsPopupGerman(
    QStringLiteral("translator-meanings-popup-de"),
    QStringLiteral("The meanings popup of a translated word (German interface)"),
    [] { return meaningsPopup(LanguageGerman); });

} // namespace wf::shots::translator_main_scenes
