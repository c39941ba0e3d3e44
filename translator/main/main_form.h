#pragma once

// TfrmMain: the translator's main window. A menu bar, the translate tool bar with the translate button
// and the language pair, a page control with one translation tab per document, and a status bar whose
// first panel draws the progress of the running translation and whose next two show its elapsed and
// remaining time. Its runs are those of its TTranslationRunController: the window starts them and follows
// their progress and their ends.

#include "foundation/product/gui_text_ids.h"
#include "translator/main/main_commands.h"
#include "translator/main/main_window_system.h"
#include "translator/main/main_window_tools.h"
#include "translator/main/translation_run_controller.h"
#include "translator/main/translator_thread.h"
#include "translator/main/word_processor.h"

#include <QFont>
#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <QStatusBar>

#include <array>
#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QFontComboBox;
class QTextEdit;
class QMenu;
class QMenuBar;
class QTabWidget;
class QTimer;
class QUrl;
class QToolBar;
class QToolButton;

namespace wf {

class DictionaryWindowInterface;
class TDictionariesSet;
class TTransThreadHTML;
class TfraTranslationWindow;
class TfrmFindTextDialog;
class TfrmReplaceTextDialog;
class TfrmExtDict;
class TfrmTesterFrequency;
class TfrmTester;
class TfrmTesterDialog;
class TTranslatorThread;
class RichTextView;

// The options page an option command opens: work mode 1, kind of text 2, translation 3, preferences 5,
// grammars 6-12, keyboard 13, hot key 14, speech 15; any other command 0 (as the options button).
int OptionsPageOfCommand(TMainCommand command);
// The work mode the work-mode button switches to: 0 -> 3, 3 and 4 -> 0, 13 -> 14, 14 and 15 -> 13, else 0.
int NextWorkModeOnClick(int mode);
// Gives each action its table shortcuts (stored in its "tableShortcuts" property) unless it is hidden or
// an earlier visible action of the list already holds one of them. Actions sharing a key on purpose
// (read and pause) are marked with the "sharedShortcut" property.
void SettleActionShortcuts(const QList<QAction*>& actions);

// Rounds to the nearest integer, a tie to the even one.
qint64 RoundHalfEven(double value);

// The window's bounds before stored ones replace them: a tenth of the screen's width and height from its
// corner and 80 % of its size; below 800 pixels of width half that margin and 90 % of the size.
QRect DefaultMainWindowBounds(int screenWidth, int screenHeight);
// The right edge of the filled part of the progress panel: left + (right - left) * (position -
// minimum) / (maximum - minimum) rounded, or the right edge when maximum <= minimum.
int ProgressFillRight(int left, int right, qint32 position, qint32 minimum, qint32 maximum);
// The percentage the caption shows: (position - minimum) * 100 / (maximum - minimum) rounded, 0 when
// maximum <= minimum.
int ProgressPercent(qint32 position, qint32 minimum, qint32 maximum);

// The status bar of four panels: panel 0 drawn by the window (the progress) with its text, when it has
// one, centred over it; 1 and 2 centred texts (elapsed and remaining time), 3 a narrow one without a bevel.
class TStatusPanels : public QStatusBar {
    Q_OBJECT
public:
    explicit TStatusPanels(QWidget* parent = nullptr);

    int PanelCount() const { return 4; }
    int PanelWidth(int panel) const;
    void SetPanelWidth(int panel, int width);
    QString PanelText(int panel) const;
    void SetPanelText(int panel, const QString& text);
    // The rectangle of a panel inside the bar.
    QRect PanelRect(int panel) const;

signals:
    // Panel 0 is to be drawn (in a direct connection, while the bar paints).
    void drawProgress(QPainter& painter, const QRect& rect);
    // The bar changed its size.
    void resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int m_widths[4] = {650, 60, 60, 20};
    QString m_texts[4];
};

class TfrmMain : public QMainWindow, private TRunWindowInterface {
    Q_OBJECT
public:
    // screenSize: the screen the default bounds are computed for (the primary screen when empty).
    explicit TfrmMain(QWidget* parent = nullptr, QSize screenSize = QSize());
    ~TfrmMain() override;

    // ---- settings listeners ----
    void ApplySettings();
    void StoreSettings();
    void ApplyGuiTexts();

    // ---- window state ----
    void UpdateTitle();
    void UpdateCaption();
    void UpdatePairControls();
    void UpdateCurrentTab();
    // The first idle of the application: the update check, once.
    void AppEventsIdle();
    // The status bar says that dictionaries are opening behind the window (or no longer).
    void ShowDictionariesOpening(bool opening);

    // ---- tabs (main_form_tabs.cpp) ----
    // Opens a new tab for the translator's current pair and makes it the current one.
    TfraTranslationWindow* NewTab();
    // Closes the current tab; with store it is first written to a temporary file and listed. -1 when
    // the user cancelled (the tab stays), else the tab's close answer (0 or 1).
    int CloseActiveTab(bool store, bool dontAsk);
    // Closes every tab from the first on, stopping at a cancel (-1; the rest stay open); else the last
    // non-zero answer, or 0. Clears the temporary-file list first.
    int CloseAllTabs(bool store, bool dontAsk);
    // Reopens the tabs stored at the last close (with SaveTemporaryFiles on); a file is deleted only
    // once its tab was loaded from it.
    void RestoreTabs();
    // Writes the temporary-file list whole; entries beyond it are removed.
    void SaveTemporaryFileList();
    // The current tab's view becomes the default of new tabs.
    void StoreViewDefaults();
    // Gives the current tab another pair; false when it had it already or the user kept a run going.
    bool ChangeTabPair(int pair);
    // The pair box and the direction menu show the current tab's pair, the pair its next run translates.
    void ShowTabPair();
    // Asks to stop the current tab's run before its pair changes; true when it does not translate.
    bool ConfirmStopForPairChange();
    // The auto-save timer from the options: in program mode 1 with Autosave on only.
    void ApplyAutosaveTimer();
    // Every tab saves what changed (the auto-save timer's tick).
    void AutoSaveTabs();
    // Tabs may change when no run goes on or the run waits for the user.
    bool TabSwitchAllowed() const { return !Translating || WaitingForUser; }
    // The frame of page index, or null.
    TfraTranslationWindow* TabFrame(int index) const;
    // Tab commands.
    void actNowyExecute();
    void actZamknijZakladkeExecute();
    void actZamknijWszystkieZakladkiExecute();
    void actWorkplaceOpenExecute();
    void actWorkplaceSaveExecute();
    void actUkladExecute();

    // ---- translation ----
    // The translate command: stops a running translation, or translates the current tab's source.
    void actTlumaczExecute();
    void StartTranslation(QTextEdit* source, QTextEdit* target, qint32 startPos, qint32 endPos, quint8 scope,
                          bool retranslate, bool append);
    void SetTranslating(bool on);
    // Asks to stop a running translation (the worker held meanwhile); true when none runs or the user
    // agreed, and then the run is asked to stop.
    bool ConfirmStopTranslation();
    void UpdateTranslationTimes();

    // ---- translate commands ----
    void actTlumaczOdKursoraExecute();
    void actTlumaczDoKursoraExecute();
    void actTlumaczZaznaczenieExecute();
    void actTlumaczPoZdaniuExecute();
    void actTlumaczPoAkapicieExecute();
    void actTlumaczBiezaceZdanieExecute();
    void actZaznaczZdanieExecute();
    void actPonowniePrzetlumaczExecute();
    void actDodajWybraneZdanieDoArchiwumExecute();
    // Pastes the clipboard at the end of the source and translates it: mode 1 in the current tab, mode 2
    // in a new one.
    void TlumaczSchowek(int mode);
    // Translates an HTML or XML file into another file.
    void TlumaczPlikHTML();
    void RequestHTMLStop();
    // The translate and re-translate actions follow the tab's selection.
    void TabSelectionChanged();
    // A frame of a new tab: its events and its number among the open tabs.
    void ConnectFrame(TfraTranslationWindow* frame);

    // ---- what the runs report ----
    void SetProgressMin(qint32 value);
    void SetProgressMax(qint32 value);
    void SetProgressPosition(qint32 value);
    void SetProgressMoved() { ProgressMoved = true; }
    void SetWaitingForUser(bool waiting);
    // Shows a message with an OK button over the window.
    void ShowMessage(const QString& text);

    // ---- controls ----

    // ---- state ----

    // ---- file, print, mail and word-processor commands (main_form_files.cpp) ----
    void actOtworzTlumaczenieExecute();
    void actDolaczPlikExecute();
    void actZapiszExecute();
    void actZapiszJakoExecute();
    void actImportExecute();
    void actEksportExecute();
    void actDrukujExecute();
    void actUstawieniaDrukarkiExecute();
    void actWyslijTlumaczenieExecute();
    void actWordEksportExecute();
    // Opens entry n (1-4) of the recent-file list into the current tab.
    void OpenRecentFile(int n);
    // The recent-file actions: "&n name", the current folder cut off; only those with a file show.
    void UpdateRecentFileActions();
    // Makes a new word-processor object (CreateWordProcessor) and shows it; false when that failed.
    bool ConnectWordProcessor();
    // Runs a tab operation on the current tab (when there is one) and keeps the window busy meanwhile; a
    // running translation is asked to stop first and the operation runs once it has ended. False when
    // the user kept the run.
    bool RunGuardedTabCommand(std::function<void(TfraTranslationWindow&)> command);

    // What the window asks of the system (not owned; null: the real system's).
    void SetSystem(TMainWindowSystem* system);
    TMainWindowSystem& System() const { return *m_system; }

    // ---- what others read of the window ----
    // (Its parts are found by their object names, which are their members' names.)
    // The current tab, null when none.
    TfraTranslationWindow* currentFrame() const { return CurrentFrame; }
    // The pair the current tab translates.
    quint8 currentPair() const { return CurrentPair; }
    bool isTranslating() const { return Translating; }
    bool isWaitingForUser() const { return WaitingForUser; }
    bool stopRequested() const { return StopRequested; }
    // A modal dialog of the window is open (the window then leaves messages of other programs alone).
    bool isModalBusy() const { return ModalBusy; }
    void setModalBusy(bool busy) { ModalBusy = busy; }
    // The program's part of the window title.
    QString titleText() const { return TitleText; }
    // The first idle (with its update check) has been handled.
    bool firstIdleDone() const { return FirstIdleDone; }
    // The progress of the run and its clock.
    struct TRunProgress {
        qint32 Min = 0;
        qint32 Max = 100;
        qint32 Position = 100;
        qint32 Previous = 0;
        bool Moved = false;
        qint64 ElapsedSeconds = 0;
        qint64 RemainingSeconds = 0;
    };
    TRunProgress runProgress() const {
        return {ProgressMin,   ProgressMax,    ProgressPosition, PreviousPosition,
                ProgressMoved, ElapsedSeconds, RemainingSeconds};
    }
    // The dictionary window (not owned); null leaves the dictionary command disabled.
    DictionaryWindowInterface* dictionaryWindow() const { return DictionaryWindow; }
    void SetDictionaryWindow(DictionaryWindowInterface* window) { DictionaryWindow = window; }
    // The HTML worker while a file is translated (null otherwise).
    TTransThreadHTML* htmlWorker() const { return m_runs->FileWorker(); }
    // The word processor once made, else null.
    TWordProcessor* wordProcessor() const { return WordApplication.get(); }
    // The find and replace windows once opened, else null.
    TfrmFindTextDialog* findDialog() const { return frmFindTextDialog; }
    TfrmReplaceTextDialog* replaceDialog() const { return frmReplaceTextDialog; }
    // Lets go of the word processor: the next command that needs one makes it anew.
    void ReleaseWordProcessor() { WordApplication.reset(); }

signals:
    // A run ended and the window is idle again.
    void TranslationEnded();
    // A worker is about to start (in a direct connection its fields may still be set).
    void workerCreated(wf::TTranslatorThread* worker);
    // An HTML worker is about to start.
    void htmlWorkerCreated(wf::TTransThreadHTML* worker);

protected:
    // Left double clicks anywhere in the program go to the current tab's matching first.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createActions();
    void createTranslateActions();
    // Find, replace, extend selection, the case commands and standard formatting
    // (main_form_editing.cpp).
    void createEditingActions();
    void applyEditingTexts();
    void closeEditingDialogs();
    void applyTranslateTexts();
    // The window's part of the runs: its controller and what the window does when a chain starts and ends.
    void connectRuns();
    void chainEnded(const TRunOutcome& outcome);
    bool OfferJoiningLines(TfraTranslationWindow& frame, qint32& start, qint32& end) override;
    // Asks during a run with WaitingForUser set, so the run's clock stands still while the user answers.
    int askWaitingForUser(const QString& text, int kind);
    // Chooses the file and starts its HTML worker.
    void startHtmlFileRun();
    // Writes the HTML worker's output when it has ended.
    void endHtmlRun(const QString& output, int error);
    void createMenus();
    void createToolBars();
    void createStatusBar();
    void stbMainDrawPanel(QPainter& painter, const QRect& rect);
    void stbMainResize();
    void cmbLanguagePairChange(int index);
    void actOtworzExecute();
    void actKonwerterJednExecute();
    void actKonwersjaPodczasTlumaczeniaExecute();
    void updateFeatureActions();
    void createFileActions();
    void applyFileTexts();
    void createTabActions();
    void applyTabTexts();
    void applyTabSettings();
    void updateTabActions();
    // The close query's tab part: false when the window must stay.
    bool closeTabsForExit();
    void bringBackStoredTabs();
    // Presses and keys that would change the tab during a run are swallowed.
    bool filterTabSwitch(QObject* watched, QEvent* event);
    QString text(TGuiText id) const;

    bool m_firstShowDone = false;
    TMainWindowSystem m_realSystem;
    TMainWindowSystem* m_system = &m_realSystem;
    TTranslationRunController* m_runs = nullptr;
    THtmlFileRequest m_htmlRequest;
    QTimer* m_htmlAbortWatch = nullptr;

    // ---- the command table: format, dictionaries, speech, options and help (main_form_actions.cpp) ----
public:
    // The windows and programs the commands open (not owned; null offers none): a command whose window the
    // set does not offer stays disabled. The actions follow the set at once.
    void SetTools(TMainWindowTools* tools);
    TMainWindowTools* Tools() const { return m_tools; }
    // The action of a command (for tests and scenes; the window's code uses its members).
    QAction* Command(TMainCommand command) const { return m_commands[size_t(command)]; }
    const QList<QAction*>& TableActions() const { return m_tableActions; }
    // Re-settles the shortcuts after actions were shown or hidden.
    void SettleShortcuts();
    // Shows, enables and labels the table's actions for the product, the options and the hooks set.
    void updateTableActions();
    void btnTrybPracyClick();
    // The program's speech object: made once after all forms exist, released with the window.
    void CreateSpeech();
    void FreeSpeech();
    // Enables the read, pause and stop commands by the speech object's state and the active editor.
    void UpdateSpeechActions();
    void SpeechErrorMessage();
    void openOptionsPage(int page);

    // ---- the standard edit commands, deleting the translation and the speech buttons
    // (main_form_edit_commands.cpp) ----
    // Undo, cut, copy, paste, delete and select all act on the window's focused edit control; a paste
    // (by key, menu, popup or tool bar) first lets the current tab prepare the clipboard, and copy in the
    // tab's dictionary panel copies the panel's way.
    void actKopiujExecute();
    void actWklejExecute();
    // Empties the current tab's translation and the links between the texts (asks to save it first).
    void actEditUsunPrzekladExecute();
    // Enables the edit commands by the focused control, the clipboard and a running translation.
    void UpdateEditActions();
    // Shows or hides the speech buttons of the translate bar with their separators.
    void ShowSpeechToolbar(bool show);

private:
    void createEditCommands();
    void arrangeEditMenu();
    void arrangeEditorPopup();
    void createSpeechButtons();
    void applyEditCommandTexts();
    // Key presses that paste in one of the window's edit controls go through the paste command.
    bool filterEditKeys(QObject* watched, QEvent* event);
    // The edit commands follow the changes of the focused edit control.
    void followEditTarget(QWidget* focused);
    // The edit control the commands act on, null when none.
    QWidget* editTarget() const;
    QPointer<QWidget> m_editTarget;
    QList<QMetaObject::Connection> m_editTargetConnections;
    // The application's focus and clipboard signals, let go before the window's parts go.
    QList<QMetaObject::Connection> m_editCommandConnections;
    void releaseEditCommands();
    // The tool bar entries of the speech buttons (buttons and separators).
    QList<QAction*> m_speechBarActions;

public:

    // ---- format bar, fonts, view switches and the dictionary command (main_form_view.cpp) ----
    // A control of the format bar changed, by its tag: 0 font name, 1 size, 2 bold, 3 italic,
    // 4 underline, 5 left, 6 centred, 7 right, 8 bullets, 9 less indent, 10 more indent. Nothing while
    // the tab translates; with the sentence view on it formats the left pane (and the right one after it).
    void FormatChange(int tag);
    // The format bar shows the attributes of the current tab's selection.
    void UpdateFormatBar();
    void ShowFormatToolbar(bool show);
    // The view commands' check marks and the layout caption from the current tab.
    void UpdateViewActions();
    // Looks a text up in the dictionary window: converted from the input text format to the
    // dictionaries' spelling; a text with blanks is cut to the longest dictionary phrase at its start.
    void ShowInDictionary(const QString& text, int language, int textFormat);
    // The pair the dictionary lookups of the current tab use: from its active editor's language to the
    // other one (the dictionary window's own pair in the dictionary program).
    int DictionaryLookupPair() const;

    // ---- the test menu of test builds with the test tools ----
    // Bits 0 and 1 of the diagnostic flags to the two check marks and the test frequency table from its
    // file; and back.
    void LoadTestOptions();
    void StoreTestOptions();
    void actTestyPokazujKodExecute();
    void actTestyPokazujKomentarzeExecute();
    void actTestyOpcjeTestoweExecute();
    void actTestyFrekwencjaExecute();
    void actTestyAnalizaFrekwencyjnaExecute();
    void actTestyRozmiarSkrinowyExecute();
    void actTestyZaladujWszystkieSlownikiExecute();
    void actTestyPrzeladujSlownikiExecute();
    void mniTestyPorownanieTlumaczenClick();

    // ---- messages of the desktop and of the suite's other programs (main_form_messages.cpp) ----
    // A global hot key (1 or 2): the selection of the program in front into the dictionary window or the
    // current tab.
    void HandleHotKey(int id);
    // actNarzedziaImportujZeSchowka: every text copied in another program is pasted into the current tab.
    void SetClipboardImport(bool on);
    void ClipboardChanged();
    // Files dropped on the window open a tab each, in drop order; other drops are ignored.
    void DropFiles(const QList<QUrl>& urls);
    // The desktop asks before the session ends: the close query runs; false when it was cancelled.
    bool QueryEndSession();
    // A notice of the suite's programs ("OBWUserDictChange": the user dictionaries were saved elsewhere).
    void HandleNotice(const QString& name, int productId, int programMode, qint64 lParam,
                      const QString& senderInstance);

private:
    void createMessageHandling();
    void applyMessageTexts();
    bool filterProgramMessages(QObject* watched, QEvent* event);
    bool applicationActive() const;

private:
    void createTestActions();
    void applyTestTexts();
    void updateTestActions();
    TfrmTesterFrequency& testerFrequency();
    TfrmExtDict* dictionaryWindowForReload();
    void withDictionarySetsFreed(const std::function<void()>& work);
    QString chooseComparisonFolder(const QString& title, bool save);
    void compareTranslations(const QString& inputs, const QString& outputs, const QString& compared);
    TfrmTesterFrequency* frmTesterFrequency = nullptr;
    TfrmTester& tester();
    TfrmTester* frmTester = nullptr;
    // The test-build fields of a run the window starts.
    void applyTestFields(TTranslatorRunSetup& setup);
    void createFormatBar();
    void applyFormatBarTexts();
    // Binds the commands of the format, view and dictionary rows of the table.
    void bindViewCommands();
    // Connects an action of the table to its command and marks it as having one.
    void bindCommand(QAction* action, std::function<void()> command);
    void placeViewActions();
    // The font dialog (or the ChooseFont hook); false when cancelled.
    bool chooseFont(QFont& font);
    QList<QAction*> m_formatBarActions;
    void createTableActions();
    void createConvertActions();
    void updateConvertActions();
    void applyConvertTexts();
    QList<QAction*> m_convertActions;
    void applyTableTexts();
    void createSpeechCommands();
    void speakAll();
    void speakSelection();
    int activeEditorLanguage() const;
    bool m_speechStartupPending = false;
    // The speech component is this window's own (made by CreateSpeech), not one another owner put in
    // place: only its own is saved and deleted when the window goes.
    bool m_ownsSpeech = false;
    // The actions of the commands, filled as the window makes them.
    std::array<QAction*, MainCommandCount> m_commands{};
    QList<QAction*> m_tableActions;
    TMainWindowTools* m_tools = nullptr;
    bool offers(TMainWindowTools::Tool tool) const { return m_tools && m_tools->Offers(tool); }
    // The actions of the command table (main_form_actions.cpp), each named for its member.
    friend struct TMainCommandTable;
    QAction* actCzcionka = nullptr;
    QAction* actFormatPasek = nullptr;
    QAction* actFormatOdrebne = nullptr;
    QAction* actFormatUstawieniaStand = nullptr;
    QAction* actCzcionkaEdycji = nullptr;
    QAction* actSlownik = nullptr;
    QAction* actDodaj = nullptr;
    QAction* actSlownikiUzytkownika = nullptr;
    QAction* actArchiwumZdan = nullptr;
    QAction* actArchiwumZdanDodaj = nullptr;
    QAction* actSlowaNietlumaczone = nullptr;
    QAction* actSlownikiArchiwizacjaZapis = nullptr;
    QAction* actSlownikiArchiwizacjaOdczyt = nullptr;
    QAction* actGadajAll = nullptr;
    QAction* actGadaj = nullptr;
    QAction* actGadajPause = nullptr;
    QAction* actGadajStop = nullptr;
    QAction* actPasekWymowy = nullptr;
    QAction* actGadanieOpcje = nullptr;
    QAction* actSpeechRecognition = nullptr;
    QAction* actOpcjeTrybPracy = nullptr;
    QAction* actOpcjeRodzajTekstu = nullptr;
    QAction* actOpcjeInne = nullptr;
    QAction* actOpcjePreferencje = nullptr;
    QAction* actOpcjeGramatykaEn = nullptr;
    QAction* actOpcjeGramatykaDe = nullptr;
    QAction* actOpcjeGramatykaFr = nullptr;
    QAction* actOpcjeGramatykaIt = nullptr;
    QAction* actOpcjeGramatykaEs = nullptr;
    QAction* actOpcjeGramatykaRu = nullptr;
    QAction* actOpcjeGramatykaPl = nullptr;
    QAction* actOpcjeKlawiatura = nullptr;
    QAction* actOpcjeHotKey = nullptr;
    QAction* actOpcjeGadanie = nullptr;
    QAction* actCzcionkaInterfejsu = nullptr;
    QAction* actOpcjePaskiStanu = nullptr;
    QAction* actOpcjePasekNarz = nullptr;
    QAction* actOpcjePasekStanuProgramu = nullptr;
    QAction* actOpcjeZapiszPref = nullptr;
    QAction* actKonfiguracjaDodatkow = nullptr;
    QAction* actPomoc = nullptr;
    QAction* actPomocOdmieniacz = nullptr;
    QAction* actSprawdzAktualizacje = nullptr;
    QAction* actPomocInformacje = nullptr;
    QAction* actNarzedziaSlownikWOknieBrak = nullptr;
    QAction* actNarzedziaSlownikWOknieZLewej = nullptr;
    QAction* actNarzedziaSlownikWOknieZPrawej = nullptr;
    QAction* actAutokorektaWOknie = nullptr;
    QAction* actSledzZdania = nullptr;
    QAction* actSledzSlowa = nullptr;
    QAction* actNarzedziaPodpowiedziWDymkach = nullptr;
    QAction* actNarzedziaSprawdzPisownie = nullptr;
    QAction* actPisowniaOpcje = nullptr;
    QAction* actNarzedziaUsunZnaki = nullptr;

private:
    // Gives each part the name of its member as its object name, unless it has one.
    void nameParts();
    // ---- widgets and state ----
    QAction* actNowy = nullptr;
    QAction* actZamknijZakladke = nullptr;
    QAction* actZamknijWszystkieZakladki = nullptr;
    QAction* actWorkplaceOpen = nullptr;
    QAction* actWorkplaceSave = nullptr;
    // Switches the current tab between one editor above the other and side by side.
    QAction* actUklad = nullptr;
    QMenu* mniKierunekTlumaczenia = nullptr;
    QMenu* pmnPage = nullptr;
    QTimer* tmrAutozapis = nullptr;
    QMenuBar* mnuMain;
    QMenu* mniPlik;
    QMenu* mniNarzedzia;
    QToolBar* tbrLanguagePair;
    QToolButton* btnTlumacz;
    QMenu* pmnTlumacz;
    QComboBox* cmbLanguagePair;
    TStatusPanels* stbMain;
    QWidget* pnlTransMain;
    QTabWidget* pgcTrans = nullptr;
    QTimer* tmrTlumaczenie;
    QAction* actOtworz;
    QAction* actPlikZakoncz;
    QAction* actTlumacz;
    // The unit converter and the conversions during translation (offered with feature bit 5 only).
    QAction* actKonwerterJedn;
    QAction* actKonwersjaPodczasTlumaczenia;
    bool FirstIdleDone = false;
    qint64 ElapsedSeconds = 0;
    qint64 RemainingSeconds = 0;
    qint32 ProgressMin = 0;
    qint32 ProgressMax = 100;
    qint32 ProgressPosition = 100;
    qint32 PreviousPosition = 0;
    bool ProgressMoved = false;
    bool Translating = false;
    bool WaitingForUser = false;
    bool StopRequested = false;
    bool HTMLStopRequested = false;
    bool ModalBusy = false;
    QString TitleText;
    TfraTranslationWindow* CurrentFrame = nullptr;
    quint8 CurrentPair = 0;
    QAction* actTlumaczOdKursora;
    QAction* actTlumaczDoKursora;
    QAction* actTlumaczZaznaczenie;
    QAction* actTlumaczPoZdaniu;
    QAction* actTlumaczPoAkapicie;
    QAction* actTlumaczBiezaceZdanie;
    QAction* actZaznaczZdanie;
    QAction* actZnajdz = nullptr;
    QAction* actZamien = nullptr;
    QAction* actRozszerzZaznaczenie = nullptr;
    QAction* actWielkieLitery = nullptr;
    QAction* actZdanieLitery = nullptr;
    QAction* actMaleLitery = nullptr;
    QAction* actKazdyWyrazLitery = nullptr;
    QAction* actOdwrocLitery = nullptr;
    QAction* actAutoLitery = nullptr;
    QAction* actStandardowyFormat = nullptr;
    QAction* actZdania = nullptr;
    QMenu* mniZmienLitery = nullptr;
    // The script conversions of the selection (Russian): in the Edit menu and in the editors' popup.
    QMenu* mniKonwertujTekst = nullptr;
    QMenu* pmiKonwertujTekst = nullptr;
    // The encyclopedia submenu of the editors' popup, filled by the current tab.
    QMenu* pmiWiki = nullptr;
    TfrmFindTextDialog* frmFindTextDialog = nullptr;
    TfrmReplaceTextDialog* frmReplaceTextDialog = nullptr;
    QAction* actPonowniePrzetlumacz;
    QAction* actDodajWybraneZdanieDoArchiwum;
    QAction* actTlumaczPlikHTML;
    QAction* actTlumaczSchowekDolacz;
    QAction* actTlumaczSchowekNowy;
    QMenu* mniEdycja;
    QMenu* mniTlumaczSchowek;
    // The popup of both editors.
    QMenu* pmnMain;
    QAction* actOtworzTlumaczenie;
    QAction* actDolaczPlik;
    QAction* actZapisz;
    QAction* actZapiszJako;
    QAction* actImport;
    QAction* actEksport;
    QAction* actDrukuj;
    QAction* actUstawieniaDrukarki;
    QAction* actWyslijTlumaczenie;
    QAction* actWordEksport;
    QAction* actPlikLastOpen[4];
    // The word processor, made on first use and kept for the window's lifetime.
    std::unique_ptr<TWordProcessor> WordApplication;
    QToolBar* tbrMain = nullptr;
    QMenu* mniFormat = nullptr;
    QMenu* mniSlowniki = nullptr;
    QMenu* mniGadanie = nullptr;
    QMenu* mniOpcje = nullptr;
    QMenu* mniPomoc = nullptr;
    QMenu* mniJezykInterfejsu = nullptr;
    QMenu* pmnTrybPracy = nullptr;
    QToolButton* btnTrybPracy = nullptr;
    QToolButton* btnOpcje = nullptr;
    QAction* actCofnij = nullptr;
    QAction* actWytnij = nullptr;
    QAction* actKopiuj = nullptr;
    QAction* actWklej = nullptr;
    QAction* actWyczysc = nullptr;
    QAction* actZaznaczWszystko = nullptr;
    QAction* actEditUsunPrzeklad = nullptr;
    QToolButton* btnGadajAll = nullptr;
    QToolButton* btnGadaj = nullptr;
    QToolButton* btnGadajPause = nullptr;
    QToolButton* btnGadajStop = nullptr;
    QFontComboBox* cmbCzcionka = nullptr;
    QComboBox* cmbCzcionkaRozmiar = nullptr;
    QToolButton* btnFormatBold = nullptr;
    QToolButton* btnFormatItalic = nullptr;
    QToolButton* btnFormatUnderline = nullptr;
    QToolButton* btnFormatParLeft = nullptr;
    QToolButton* btnFormatParCenter = nullptr;
    QToolButton* btnFormatParRight = nullptr;
    QToolButton* btnFormatBullets = nullptr;
    QToolButton* btnFormatDecIndent = nullptr;
    QToolButton* btnFormatIncIndent = nullptr;
    QMenu* mniNarzedziaSlownikWOknie = nullptr;
    // The dictionary window (not owned); null leaves the dictionary command disabled.
    DictionaryWindowInterface* DictionaryWindow = nullptr;
    QMenu* mniTesty = nullptr;
    QAction* actTestyPokazujKod = nullptr;
    QAction* actTestyPokazujKomentarze = nullptr;
    QAction* actTestyOpcjeTestowe = nullptr;
    QAction* actTestyFrekwencja = nullptr;
    QAction* actTestyAnalizaFrekwencyjna = nullptr;
    QAction* actTestyPrzeladujSlowniki = nullptr;
    QAction* actTestyZaladujWszystkieSlowniki = nullptr;
    QAction* actTestyRozmiarSkrinowy = nullptr;
    QAction* mniTestyPorownanieTlumaczen = nullptr;
    bool ClipboardImport = false;
    QAction* actNarzedziaImportujZeSchowka = nullptr;
    // The editors' popup's "Change" submenu: the meanings of the target word while text is selected there.
    QMenu* pmiZmien = nullptr;
};

} // namespace wf
