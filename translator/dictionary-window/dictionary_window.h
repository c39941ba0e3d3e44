#pragma once

// TfrmExtDict, the bilingual dictionary window of the translator: for one language pair at a time a
// search field with incremental search, the virtual list of all headwords of the pair's displayed
// dictionaries (with its own scroll bar and a letter bar), the article of the selected entry and a
// history of the words looked up.
//
// In the translator it is an always-on-top window beside the main window: closing it (or Esc) only hides
// it, and every showing starts with an empty search field and article. The window creates no
// dictionaries of its own: it asks the dictionary sets for subset 3 of the pair (2 in the dictionary
// program) and reads the options of the settings object, with which it registers its listeners when it
// is created.
//
// The word list runs whether it is shown or not: where the product hides it (feature 6), Up and Down in
// the search field still step through the entries, and the number of rows on view is counted from the
// window's height.
//
// Waits: a change of the search field is looked up EditTimer's interval (300 ms) after the last change;
// a row reached by a key is shown ListTimer's interval (400 ms) after the last move, a row clicked with
// the mouse or chosen by a letter at once. Tests may shorten both intervals.

#include "foundation/product/gui_text_ids.h"
#include "translator/dictionary-articles/article_lookups.h"
#include "translator/dictionary-window/dictionary_history.h"
#include "translator/dictionary-window/dictionary_window_interface.h"

#include <QList>
#include <QMainWindow>
#include <QMetaMethod>
#include <QPair>

#include <memory>

class QAction;
class QActionGroup;
class QComboBox;
class QFont;
class QKeyEvent;
class QLineEdit;
class QListView;
class QMenu;
class QPushButton;
class QScrollBar;
class QSplitter;
class QTextEdit;
class QTimer;
class QToolBar;
class QToolButton;

namespace wf {

class AskInterface;
class TArticleBuilder;
struct TArticleContext;
class TDictionariesSubset;
class TfrmOptionsExtDict;
class TfrmDictSpecialOutput;
class NotificationIconInterface;
class TfrmDictNotes;
class TfrmDictSearchDialog;
struct TDictFindOptions;
class TDictionaryList;
class TReferences;
class TTransMainDictionary;
class TWordListModel;
class TextEditView;

// Alt and the key left of 1 (matched by its position, whatever symbol the layout gives it).
bool IsReverseDirectionKey(const QKeyEvent& event);

// The interface text of the verbs-help command of a product: FrenchVerbs (ids 1, 11), GermanWordForms (4,
// 5, 12, 16, 22, 28), ItalianVerbs (8), SpanishVerbs (9), else Verbs.
TGuiText VerbsHelpTextId(int productId);

// The help context of the dictionary window: its own page in the dictionary program, the tool window's in
// the translator.
inline constexpr int DictionaryProgramHelpContext = 2000;
inline constexpr int DictionaryWindowHelpContext = 2400;

// What the dictionary window asks of the desktop: the font dialog (font in and out, effects: colour and
// decorations offered; whether a font was chosen) and whether the system has a printer (without one
// printing only says so). Tests put a stand-in in its place.
class DictionaryWindowDesktop {
public:
    virtual ~DictionaryWindowDesktop() = default;
    virtual bool ChooseFont(QWidget* parent, QFont& font, bool effects);
    virtual bool PrintersInstalled() const;
};

class TfrmExtDict : public QMainWindow, public DictionaryWindowInterface, private TArticleLookupsInterface {
    Q_OBJECT
public:
    explicit TfrmExtDict(QWidget* parent = nullptr);
    ~TfrmExtDict() override;

    // ---- entry points of the other windows ----
    void SelectLanguagePair(int pair) override;
    bool ShowWord(const QString& word, int pair) override;
    void ChangePairKeepingText(int pair) override;
    void GoToEntry(const QString& text) override;
    void ShowText(const QString& text) override;
    void MinimizeWindow() override;
    void RefreshArticle() override;
    bool ShowExactWord(const QString& word) override;
    int CurrentPair() const override { return m_pair; }
    // The dictionary sets are about to be freed under the window: it lets go of its subset and shows an
    // empty list until a pair is selected again; the pair it showed (0 none).
    int ReleaseLanguagePair();
    // The pair's dictionary set was reloaded under the window: takes its subset and fills the list again.
    void ReopenLanguagePair() {
        const int pair = m_pair;
        if (pair == 0) return; // no pair chosen yet
        m_pair = -1;
        SelectLanguagePair(pair);
    }
    bool ArticleShown() const override { return m_articleShown; }
    void ShowWindow() override;
    bool IsWindowVisible() const override;

    // Copies the article without its hidden text: into target (the whole article) or, without one, the
    // selection of length characters from start to the clipboard (only with feature 0). Whether anything
    // was copied.
    bool CopyArticleText(QTextEdit* target, int length, int start);
    // The same for another view of an article with its own hidden ranges (the tab's dictionary panel):
    // the selection of length characters from start to the clipboard, only with feature 0.
    bool CopyArticleText(QTextEdit* source, const QList<QPair<int, int>>& hidden, QTextEdit* target,
                         int length, int start);
    QTextEdit* ArticleEditor() const override { return redSlownik; }
    QList<QPair<int, int>> ArticleHiddenRanges() const override { return HiddenRanges; }
    // Counts a piece of the shown article (start, end) as hidden text, as the article's renderer does with
    // the pieces it writes hidden: copying and printing leave it out.
    void HideArticleRange(int start, int end) { HiddenRanges.append({start, end}); }
    bool CopyPanelText(QTextEdit* source, const QList<QPair<int, int>>& hidden, int length, int start) override {
        return CopyArticleText(source, hidden, nullptr, length, start);
    }

    // Prints the article (without its hidden text, "PrintEntry") and the headword's note ("PrintNotes")
    // after the print dialog; the printer setup. Without a printer both only say so.
    void PrintArticle();
    void PrinterSettings();
    // The proper-names dictionaries in the word list (Polish sources): off at once, on after a question.
    void ToggleProperNames();

    // Fills the Wikipedia menu for the pair's source language (rebuilt when the pair changes) and opens the
    // search field's text in the edition of a language.
    void BuildWikipediaMenus();
    void OpenSearchTextInWikipedia(int edition);

    // ---- listeners of the settings object ----
    void ApplySettings();
    void StoreSettings();
    void ApplyGuiTexts();
    void UserDictChanging();
    void UserDictChanged();

    // ---- word list and search ----
    // Looks a word (dictionaries' spelling) up: the secondary dictionaries, the main dictionary, the word
    // forms, the derived words; when nothing is found the list goes to the nearest entry, whose article
    // is shown with nearest set. Whether something was found.
    bool FindAndShow(const QString& word, bool nearest);
    // Fills the rows on view from a global position of the merged list.
    void FillWordList(int position);
    // Recounts the rows on view and the scroll range and keeps the selected row on view.
    void pnlSlownikMainResize();
    // Resets the list to the top of the merged list.
    void UpdateWordListScrollBar();
    // Shows the article of a row on view (clear: empty the article first; copy: the headword goes into the
    // search field).
    void ShowArticleOfRow(int row, bool clear, bool copy);
    // Scrolls so that the global row is on view and selects it.
    void SelectGlobalRow(int globalRow);
    // Shows only the matches of the last pattern search (on) or every entry again.
    void SetPatternView(bool on);
    // The pattern search of the dictionary program: the matching headwords of every displayed dictionary
    // (at most 1000) in the result view of the list, the first one shown, and a message with their
    // number. The dialog that asked (may be null) is not used.
    void SearchByPattern(TfrmDictSearchDialog* dialog, const QString& pattern, bool wholeWords, bool matchCase);
    // A Polish word as a diminutive of a noun (nothing for other sources): on success the reference
    // dictionary's result list holds the base nouns with the form of the diminutive, and the request
    // carries the diminutive mark.
    bool FindDiminutive(TDictFindOptions& request);
    void UpdateLetterToolbar();
    // The key-down handler of the list: true when the key is one of the list's own rules (then the row is
    // selected and shown as after a click).
    bool WordListKeyDown(int key, Qt::KeyboardModifiers modifiers);
    // A row chosen in the list: shown at once after a mouse press or a letter, else after ListTimer.
    void WordListClick();
    // Selects a row on view (-1: none) without showing it.
    void SelectRow(int row);
    int SelectedRow() const;

    // ---- article ----
    void ClearArticle();
    // Appends the article of an entry of a dictionary of the merged list.
    void RenderEntry(TTransMainDictionary& dictionary, int entry, bool small, bool showPhrases,
                     const QString& prefix);
    // Appends the articles of the base forms of a word form (the translator only). A request that found
    // the word as a diminutive shows the form lines without the base articles.
    void ShowReferences(const TReferences& references, bool small, bool mainShown, const QString& word,
                        const TDictFindOptions* request = nullptr);
    // The pronunciation line ("DisplayPronunciation"; above 2 reads as 0; the article is shown again), what
    // a Russian headword shows under it ("RuDisplayUnderEntry"; value 0 shows the notice about the
    // pronunciation once) and the input text format of the search field ("TextFormatIn").
    void SetDisplayPronunciation(int value);
    void SetRuDisplayUnderEntry(int value);
    void SetInputTextFormat(int format);

    // ---- history ----
    void AddToHistory(const QString& word);
    void GoToHistoryItem(int index);
    void BuildHistoryMenus();
    void ResetHistoryPosition();
    void SpeakWord(const QString& word);

    // ---- what the window asks of the program ----
    // The notice of the Russian pronunciation is shown through it (none without it); so are the messages of
    // the pattern search (a question box over the window without it). Not owned.
    void SetAsk(AskInterface* ask) { m_ask = ask; }
    AskInterface* Ask() const { return m_ask; }
    // The font dialog and the printers; the desktop's own unless another is set (not owned; a test's fake).
    void SetDesktop(DictionaryWindowDesktop* desktop);

    // The notes window of the dictionary program: its notes are marked in the word list and written under
    // the articles ("NotesUnderEntry"). Not owned; null in the translator.
    void SetNotesWindow(TfrmDictNotes* notes);
    TfrmDictNotes* NotesWindow() const { return m_notes; }

    // ---- the dictionary program ----
    // The icon in the notification area; the desktop's unless another is set (a test's fake). Setting one
    // while the window is hidden there moves the icon over.
    void SetNotificationIcon(std::unique_ptr<NotificationIconInterface> icon);
    NotificationIconInterface* NotificationIcon();
    // Puts the icon into the notification area and hides the window; where the desktop has no such area
    // the window is minimized instead.
    void HideToNotificationArea();
    // Shows the window again with what it showed (search text and article) and takes the icon away.
    void RestoreFromNotificationArea();
    bool IsHiddenInNotificationArea() const { return m_inNotificationArea; }
    // The first showing of the main form: nothing when it went to the notification area at its creation
    // ("/m"), minimized when "/m" found no notification area, else shown.
    void ShowAtStart();
    // Exit: saves the options and user data, removes the icon and ends the program.
    void ExitProgram();
    // Save at the end of the desktop session.
    void SessionEnding();
    // The pattern-search dialog over the current pair, its results shown in the list.
    void OpenPatternSearch();
    void AddNoteForHeadword();
    void OpenNotesList();
    // Click to define: the word at a point of the article (viewport coordinates) and the pair it is looked
    // up in: the current pair for a bold word, the reverse pair for a regular one, both in the translation
    // colour and not larger than the article's size; 0 for anything else.
    int ClickToDefinePairAt(const QPoint& point, QString& word) const;
    QString ClickToDefineWord() const { return m_clickWord; }

    // The search dialog of the dictionary program (not owned; without one the pattern search does nothing).
    void SetSearchDialog(TfrmDictSearchDialog* dialog) { SearchDialog = dialog; }
    TfrmDictSearchDialog* PatternSearchDialog() const { return SearchDialog; }
    // The configuration dialog of the dictionary program (made on first use when nobody takes
    // configurationRequested).
    TfrmOptionsExtDict* OptionsDialog();
    // Runs the configuration dialog on its first page, then sets the interface language chosen in it.
    void ShowConfiguration();
    // The dictionary listing tool of the test menu (made on first use).
    TfrmDictSpecialOutput* ListingTool();
    // The Help menu, to which the program adds the product's help files.
    QMenu* HelpMenu() const { return mniPomoc; }
    // The qualifier display of the test menu is on (bit 2 of the settings' test flags, test builds only).
    bool QualifierDisplay() const;
    void TogglePokazKwal();
    void ReloadPairDictionaries();

    // ---- state the tests and the window pictures read ----
    // The subsets the window takes from a pair's dictionary set.
    static constexpr int TranslatorSubset = 3;
    static constexpr int DictionaryProgramSubset = 2;
    bool IsDictionaryProgramWindow() const { return IsDictionaryProgram; }
    TDictionariesSubset* PairSubset() const { return Subset; }
    TWordListModel* WordListModel() const { return WordList; }
    const TDictionaryHistory& WordHistory() const { return History; }
    TextEditView* ArticleView() const { return Article.get(); }
    const QList<QAction*>& TextFormatActions() const { return FormatActions; }
    const QList<QToolButton*>& LetterBarButtons() const { return LetterButtons; }
    // The two waits (the search field's and the list's); tests shorten them or hold them.
    QTimer* SearchWait() const { return EditTimer; }
    QTimer* ListWait() const { return ListTimer; }
    // A change of the search field waits for EditTimer (on) or is looked up at once (off).
    void SetDebounce(bool on) { Debounce = on; }

signals:
    // Makes sure the dictionaries of two languages are loaded (the settings' dictionary opening, with its
    // wait message). Nobody connected: the settings object's quiet opening is used.
    void openDictionarySetRequested(int sourceLanguage, int targetLanguage);
    // Reads the dictionaries of the two languages again from their files (the test menu).
    void reloadDictionarySetRequested(int sourceLanguage, int targetLanguage);
    // Reads a word aloud; nobody connected: the translator's speech component (when there is one) reads it.
    void speakRequested(const QString& word);
    // The dictionary program's help at a context, the inflection window on a pair, the about box, the
    // configuration dialog (the window's own when nobody takes it) and the listing tool on a pair (the
    // window's own when nobody takes it).
    void helpRequested(int context);
    void inflectionRequested(int pair);
    void aboutRequested();
    void configurationRequested();
    void listingToolRequested(int pair);
    // The program ends (the event loop's exit when nobody takes it).
    void endProgramRequested();

private:
    QAction* actSzukaj = nullptr;              // pattern search (F5)
    QAction* actDodajNotatke = nullptr;        // add a note (F7)
    QAction* actNotatki = nullptr;             // the notes list (F8)
    QAction* actKoniec = nullptr;              // exit (Alt+F4)
    QAction* actKonfiguracja = nullptr;        // configuration (F2)
    QAction* actPomocSpis = nullptr;           // help
    QAction* actPomocOdmieniacz = nullptr;     // verbs help
    QAction* actSprawdzAktualizacje = nullptr; // check for updates
    QAction* actOSlowniku = nullptr;           // about
    QMenu* mniPomoc = nullptr;
    // The test menu (test builds with test feature 0): the qualifier display, the listing tool, and in the
    // dictionary program the screenshot size and reloading the dictionaries.
    QMenu* mniTesty = nullptr;
    QAction* actPokazKwal = nullptr;
    QAction* actListaSlow = nullptr;
    QAction* mniRozmiarSkrinowy = nullptr;
    QAction* mniPrzeladujSlowniki = nullptr;
    QAction* mniTestA = nullptr;
    QMenu* mniJezykInterfejsu = nullptr;
    QMenu* pmnTray = nullptr;
    QAction* pmiTrayOtworz = nullptr;
    QAction* pmiTrayZamknij = nullptr;

    // ---- state ----
    TfrmDictSearchDialog* SearchDialog = nullptr;
    AskInterface* m_ask = nullptr;
    DictionaryWindowDesktop* m_desktop = nullptr;
    bool IsDictionaryProgram = false;
    TDictionariesSubset* Subset = nullptr;
    TWordListModel* WordList = nullptr;
    TDictionaryHistory History;
    QString CurrentHeadword;
    int CurrentRow = -1;
    bool Busy = false;
    bool SwitchingPair = false;
    bool Debounce = true;
    bool ClickNow = false;
    // Pieces of the article written as hidden text (start, end).
    QList<QPair<int, int>> HiddenRanges;

    // ---- controls (names as the form has them) ----
    QWidget* tbrLitery = nullptr;
    QList<QToolButton*> LetterButtons;
    QToolBar* tbrMainZew = nullptr;
    QComboBox* cmbLanguagePair = nullptr;
    QToolButton* btnSlownikAng = nullptr;
    QToolButton* btnSlownikPol = nullptr;
    QToolButton* btnHistoriaBackZew = nullptr;
    QToolButton* btnHistoriaNextZew = nullptr;
    QMenu* pmnHistoriaBack = nullptr;
    QMenu* pmnHistoriaNext = nullptr;
    QToolBar* tbrMainZew2 = nullptr;
    QWidget* Panel5 = nullptr;
    QLineEdit* edtSzukajZew = nullptr;
    QPushButton* btnSzukajZew = nullptr;
    QPushButton* btnPokazWszystkie = nullptr;
    QWidget* pnlSlownikMain = nullptr;
    QSplitter* splSlownik = nullptr;
    QWidget* pnlListaSlow = nullptr;
    QListView* lsbSlownik = nullptr;
    QScrollBar* scbSlownik = nullptr;
    QWidget* pnlSlownik = nullptr;
    QTextEdit* redSlownik = nullptr;
    QTextEdit* redSlownikUkryty = nullptr;
    QTextEdit* redPrint = nullptr;
    std::unique_ptr<TextEditView> Article; // the view over redSlownik

    QMenu* mniHaslo = nullptr;
    QMenu* mniHistoria = nullptr;
    QMenu* mniOpcje = nullptr;
    QAction* mniHistoriaWyczysc = nullptr;
    QAction* mniSlownik1 = nullptr;
    QAction* mniSlownik2 = nullptr;
    QAction* actZamknijWew = nullptr;
    QAction* actHistoriaBack = nullptr;
    QAction* actHistoriaNext = nullptr;
    QAction* actSzybkieSzukanie = nullptr;
    QAction* actWyswietlajNajblizszeHaslo = nullptr;
    QAction* actPokazListeHasel = nullptr;
    QAction* actLitery = nullptr;
    QAction* actReverseDirection = nullptr;
    QAction* actZmienKierunekSlZew = nullptr;
    QAction* actGadaj = nullptr;      // read the headword shown (F6)
    QAction* actGadajSlowo = nullptr; // read every headword as it is shown (a check)
    QAction* actKopiujHaslo = nullptr; // copy the whole article (Ctrl+H)
    QAction* actEditCopy = nullptr;    // copy the selection (Ctrl+C)
    QAction* actEditCopy2 = nullptr;   // the same (Ctrl+Insert)
    QAction* actDodajSlowo = nullptr;  // the user-dictionary editor on the pair (F10)
    QAction* actCzcionkaSlownika = nullptr;
    QAction* actCzcionkaListySlow = nullptr;
    QMenu* mniWyswietlajSlowniki = nullptr;
    QMenu* mniWikipedia = nullptr; // "Open in Wikipedia (current)", then one item per language of the pairs
    QAction* actWyswietlajSlownikUzytkownika = nullptr; // the user dictionary's rows in the word list
    QAction* actWyswietlajSlownikNazwisk = nullptr; // surnames: never enabled
    QAction* actWyswietlajSlownikNazw = nullptr;    // proper names (Ctrl+Shift+F9, Polish sources)
    QAction* actWyswietlajZwroty = nullptr;         // phrases under the entry ("ShowPhrases")
    QAction* actPokazujBiezaceSlowo = nullptr;      // the tab's current word ("ShowCurrentWordInDictionary")
    QAction* actZawszeNaWierzchu = nullptr;         // always on top (the dictionary program)
    QAction* actCzcionkaInterfejsu = nullptr;       // the interface font (the dictionary program)
    QAction* actDrukuj = nullptr;                   // print (Ctrl+P, the dictionary program)
    QAction* actUstawieniaDrukarki = nullptr;       // printer settings (the dictionary program)
    QMenu* mniEdycja = nullptr;                     // hidden: copy entry and copy by their shortcuts

    QAction* actWymowaWyswietlaj = nullptr;
    QMenu* mniWymowaWyswietlaj = nullptr;
    QAction* actWymowaFonetyczna = nullptr;
    QAction* actWymowaNaturalna = nullptr;
    QAction* actWymowaBrak = nullptr;
    QAction* actWymowaOpis = nullptr;
    QAction* actWyswietlajPodHaslem = nullptr;
    QAction* actWyswietlajPodHaslemWymowa = nullptr;
    QAction* actWyswietlajPodHaslemTranskrypcja = nullptr;
    QAction* actWyswietlajPodHaslemTransliteracjaPNISO92000 = nullptr;
    QAction* actWyswietlajPodHaslemTransliteracjaPN70GOST83 = nullptr;
    QAction* actWyswietlajPodHaslemTransliteracjaPN83SEV = nullptr;
    QAction* actWyswietlajPodHaslemBrak = nullptr;
    QMenu* mniFormatTekstu = nullptr;
    // actFormatTekstuOryginalny .. actFormatTekstuCustom, each with its format as its data.
    QList<QAction*> FormatActions;

    QTimer* EditTimer = nullptr;
    QTimer* ListTimer = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // What the article asks while it is rendered (dictionary_window_article.cpp).
    QString StoredPronunciation(const QString& headword) override;
    bool FindReferences(const QString& word, TReferences& references) override;
    QString Note(const QString& headword) override;
    void WordFormShown(const QString& word, const QString& firstBase) override;
    // The pattern search dialog's search, on this window's list.
    void searchDialogRequested(const QString& pattern, bool wholeWords, bool matchCase);
    // construction
    void createActions();
    void createMenus();
    void createToolBars();
    void createClientArea();
    void placeWindow();
    void registerListeners();
    void createArticleActions();
    void createArticleMenus();
    void createCommandActions();
    void applyCommandSettings();
    void applyCommandTexts();
    void applyCommandLanguage();
    void chooseInterfaceFont();
    void showMessage(const QString& message);

    // the dictionary program
    void createProgramActions();
    void createProgramMenus();
    void createProgramToolButtons();
    void applyProgramSettings();
    void applyProgramTexts();
    void buildInterfaceLanguageMenu();
    void windowActivated();
    bool articleMouseMove(const QPoint& point);
    bool articleMousePress(const QPoint& point);

    // article
    TArticleContext articleContext();
    void appendArticle(const TArticleBuilder& article);
    void applyArticleMenus();
    void applyArticleMenuTexts();
    QList<QAction*> underEntryActions() const;

    // pairs and language-dependent controls
    void openPairDictionaries(int sourceLanguage, int targetLanguage);
    void applyLanguageControls();
    void fillPairCombo();
    void updateCaption();
    void directionButtonClicked(QToolButton* button);
    void reverseDirectionKeepingText();
    void applyLettersVisibility();
    void applyWordListVisibility();
    bool wordListCommandsAvailable() const;
    void applySpeechCommands();
    void speak(const QString& word);
    void readWord();
    void copySelection();
    bool chooseFont(QFont& font, bool effects);
    void chooseDictionaryFont();
    void chooseWordListFont();

    // search
    void searchTextChanged();
    void runSearch();
    void searchButtonClicked();
    void setSearchText(const QString& text);
    QString searchTextInternal() const;
    bool searchEditKeyDown(int key, Qt::KeyboardModifiers modifiers);
    // The search edit takes a paste without the blanks around it.
    void routeSearchEditPaste();
    void showArticleOfEntry(int listIndex, int entryIndex, int row, bool clear, bool copy);
    void appendArticleError(const QString& detail);
    // Says in the article pane that the word was not found.
    void appendNotFound(const QString& word);
    void caretToArticleStart();
    TDictionaryList* displayed() const;
    TTransMainDictionary* mainDictionary() const;
    int mainListIndex() const;

    // word list
    int itemHeight() const;
    int countVisibleRows() const;
    void syncScrollBar();
    void scrollBarMoved(int value);
    bool wordListOwnMove(int key);
    void scrollListKeepingSelection(int position);
    void letterClicked(QToolButton* button);
    void listTimerElapsed();

    // history
    void historyBack();
    void historyNext();
    void clearHistory();
    void updateHistoryCommands();
    QAction* historyItem(int index, QObject* parent);

    QString text(TGuiText id) const;
    DictionaryWindowDesktop& desktop() const;
    // Whether anybody takes a request of the window (else it does the request's own default).
    template <typename Signal>
    bool connected(Signal signal) const {
        return isSignalConnected(QMetaMethod::fromSignal(signal));
    }

    int m_pair = 0;
    TfrmOptionsExtDict* m_options = nullptr;
    TfrmDictSpecialOutput* m_listingTool = nullptr;
    void createTestMenu();
    void applyTestMenu();
    int m_source = 0;
    int m_target = 0;
    bool m_articleShown = false;
    // The entry the article shows: its dictionary's index in the merged list and its headword; a word
    // form whose base forms are shown instead keeps the word.
    int m_articleList = -1;
    QString m_articleHeadword;
    QString m_articleWordForm;
    bool m_selecting = false;
    bool m_scrolling = false;
    QActionGroup* m_directionGroup = nullptr;
    QAction* m_pairComboAction = nullptr;
    QAction* m_pairComboSeparator = nullptr;
    QAction* m_directionAction1 = nullptr;
    QAction* m_directionAction2 = nullptr;
    QAction* m_directionSeparator = nullptr;
    QAction* m_historySeparator = nullptr;
    QList<QAction*> m_historyItems;
    TfrmDictNotes* m_notes = nullptr;
    QMetaObject::Connection m_notesChanged;
    std::unique_ptr<NotificationIconInterface> m_notificationIcon;
    bool m_inNotificationArea = false;
    bool m_restoring = false;
    bool m_everShown = false;
    bool m_startMinimized = false;
    bool m_exiting = false;
    QList<QAction*> m_programToolSeparators;
    QList<QAction*> m_languageItems;
    // Click to define: the word under the mouse, its pair (0: none) and the last point looked at.
    QString m_clickWord;
    int m_clickPair = 0;
    QPoint m_clickPoint{-1, -1};
};

} // namespace wf
