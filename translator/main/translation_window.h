#pragma once

// TfraTranslationWindow: one tab of the translator's main window. The source editor redTop above the
// target editor redBottom (each under a header bar with its language and file), a hidden scratch editor
// redUkryty, the two segment-tracking lists that a translation run fills, and the state of each editor
// (TDaneOkna). The main window creates one frame per tab and works on the frame of the active tab.

#include "foundation/product/gui_text_ids.h"
#include "foundation/tracking/track_window.h"

#include <QFont>
#include <QFrame>
#include <QList>
#include <QPair>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QTimer;
class QMenu;
class QPrinter;
class QSplitter;
class QToolButton;
class QTextEdit;

namespace wf {

class DictionaryWindowInterface;
class RichTextView;
class TfrmFindTextDialog;
class TfrmReplaceTextDialog;
class TPlikTymczasowyItem;
class TWorkspace;

// The size of the first of two panes sharing total pixels at ratio per cent, each pane keeping at least
// minimum pixels (the first wins when total is below twice the minimum).
int FirstPaneSize(int total, int ratio, int minimum);

// The last mouse point over an editor and the word found there.
struct TEdytorInfo {
    qint32 X = -1;
    qint32 Y = -1;
    QString Text;
    qint32 Start = -1; // 0-based character position, -1 none
    qint32 Length = 0;
};

// The state of one editor of a tab: index 0 the source, 1 the target.
struct TDaneOkna {
    bool Modified = false;
    quint8 Language = 0;
    QTextEdit* Editor = nullptr;
    std::unique_ptr<RichTextView> View;
    std::unique_ptr<TTrackWindow> Track;
    qint32 CurrentSegment = -1;
    bool WordMatched = false;
    bool SentenceMatched = false;
    TTrackWord MatchedWord;
    TTrackSegment MatchedSegment;
    bool FileKnown = false;
    QString FileName;
    qint32 FileFormat = 3;
    quint8 Encoding = 0;
    TEdytorInfo Hover;
};

class TfraTranslationWindow : public QFrame {
    Q_OBJECT
public:
    // The index of an editor in TDaneOkien; 2 in LoadEditorFile stands for the hidden editor.
    static constexpr int SourceEditor = 0;
    static constexpr int TargetEditor = 1;
    static constexpr int HiddenEditor = 2;

    explicit TfraTranslationWindow(QWidget* owner = nullptr);
    ~TfraTranslationWindow() override;

signals:
    // The active editor changed (not while translating).
    void activeEditorChanged(wf::TfraTranslationWindow* frame);
    // A selection change was handled (the translate and re-translate commands follow it).
    void editorSelectionChanged(wf::TfraTranslationWindow* frame);
    // The spell check of the source (CheckSpelling, with text in the source) and the sentence-pair dialog
    // for the selected source and translation (AddSentenceToArchive): the windows the program gave the
    // main window do them.
    void spellCheckRequested(wf::TfraTranslationWindow* frame);
    void sentencePairRequested(int pair, const QString& sentence, const QString& translation);

public:
    // ---- what others read of the tab (its parts not named here are found by their object names) ----
    // The upper editor (the source of a run from the top) and the lower one.
    QTextEdit* sourceEditor() const { return redTop; }
    QTextEdit* targetEditor() const { return redBottom; }
    // The panes of the sentence-by-sentence view (null until it was first shown), the dictionary panel's
    // article, and the popup a right click on the target opens now (null: the main popup).
    QTextEdit* leftSentencePane() const { return redZdaniaLeft; }
    QTextEdit* rightSentencePane() const { return redZdaniaRight; }
    QTextEdit* dictionaryPanelArticle() const { return redTransSlownik; }
    QMenu* targetPopup() const { return TargetPopup; }
    // The state of editor SourceEditor or TargetEditor.
    const TDaneOkna& editorData(int index) const { return TDaneOkien[std::size_t(index)]; }
    quint8 pair() const { return Pair; }
    quint8 sourceLanguage() const { return SourceLanguage; }
    quint8 targetLanguage() const { return TargetLanguage; }
    int activeEditorIndex() const { return ActiveEditorIndex; }
    bool isTranslating() const { return Translating; }
    bool matchWords() const { return MatchWords; }
    bool matchSentences() const { return MatchSentences; }
    bool sentenceViewShown() const { return SentenceView; }
    bool horizontalView() const { return HorizontalView; }
    bool autocorrection() const { return Autocorrection; }
    // The dictionary panel's place: 0 none, 1 left, 2 right.
    int dictionaryInWindow() const { return DictionaryInWindow; }
    qint32 mainRatio() const { return MainRatio; }
    // The commands' states derived from the selections (see CanTranslateSelection).
    bool canTranslateSelection() const { return CanTranslateSelection; }
    bool canTranslateSentence() const { return CanTranslateSentence; }
    bool canRetranslate() const { return CanRetranslate; }
    // The tab's number among the open tabs: it keeps its own safety files apart from those of other tabs.
    int tabNumber() const { return TabNumber; }
    void SetTabNumber(int number) { TabNumber = number; }
    // The dictionary window every lookup goes through (not owned; the main window gives it).
    DictionaryWindowInterface* dictionaryWindow() const { return DictionaryWindow; }
    void SetDictionaryWindow(DictionaryWindowInterface* window) { DictionaryWindow = window; }
    // The main popup's "Change" submenu (the main window's).
    void SetMainChangeMenu(QMenu* menu) { MainChangeMenu = menu; }
    // The view's ratios in per cent (ApplyRatios lays them out): the upper editor's share one above the
    // other and side by side, the sentence view's left pane and the dictionary panel.
    void SetMainRatio(qint32 ratio) { MainRatio = ratio; }
    void SetWidthRatio(qint32 ratio) { WindowWidthRatio = ratio; }
    void SetSentencesRatio(qint32 ratio) { WindowSentencesRatio = ratio; }
    void SetDictionaryRatio(qint32 ratio) { TransDictionaryRatio = ratio; }
    // What the dictionary panel and the automatic correction hold: the hint shown last over the source,
    // the looked-up texts (newest first), the hidden pieces of the panel's article, whether a target word
    // is locked, the panel line under the mouse, and whether the conversion submenu has a quantity.
    QString sourceHint() const { return SourceHint; }
    QStringList panelHistory() const { return PanelHistory; }
    void ClearPanelHistory() { PanelHistory.clear(); }
    QList<QPair<int, int>> panelHiddenRanges() const { return PanelHiddenRanges; }
    bool wordLocked() const { return WordLocked; }
    QString panelLineText() const { return PanelLine.Text; }
    bool conversionOffered() const { return ConversionData.Flag; }
    // The find and replace requests: the last replace-all's count, and whether a search was cancelled.
    int lastReplaceCount() const { return LastReplaceCount; }
    bool findCancelled() const { return FindCancelled; }
    bool replaceCancelled() const { return ReplaceCancelled; }
    // Makes an editor the active one (SourceEditor or TargetEditor), as entering it does.
    void ActivateEditor(int index);

    // ---- what the main window calls ----
    void SetLanguagePair(int pair);
    void ApplyStatusBars();
    void ApplyGuiTexts();
    void UpdateCaptions();
    void SetTranslating(bool on);
    void FocusEditor(int index);
    // Empties both editors and their state; the source gets a new document name.
    void InitNewTab();
    // ---- files (the dialogs are those of TransDialogs()) ----
    // Closes the texts (asking to save changes) and opens a file into the source through the open
    // dialog; on a failed or cancelled load the tab starts a new document.
    bool OpenFile();
    // The same with a given file (no dialog): recent and dropped files.
    bool OpenFileNamed(const QString& fileName);
    // The same through the import dialog and a text converter.
    bool ImportFile();
    // Loads a file through the open dialog and adds it, formatted, at the end of the source.
    bool AppendFile();
    // Closes the target (asking to save it) and opens a file into it.
    bool OpenTranslation();
    // Saves the active editor: with the dialog when it has no file yet (or its file is read-only),
    // always with it for SaveAs.
    void Save();
    void SaveAs();
    // Writes the active editor through an export converter; its file and state stay.
    bool ExportFile();
    // Closes the target text (asking to save it); false when cancelled.
    bool DeleteTranslation();
    // CloseEditorText for both editors.
    int CloseQuery(bool dontAsk);
    // index 0 or 1, or -1 for both (both are asked before either is cleared): -1 cancelled, else 0
    // (nothing asked) or 1 (a question was answered). The closed editors are emptied.
    int CloseEditorText(int index, bool dontAsk);
    // Prints the active editor.
    void Print(QPrinter& printer);

    // ---- view settings, workplaces, temporary files and auto-save (translation_window_tabs.cpp) ----
    // One editor above the other (true) or side by side.
    void SetLayout(bool horizontal);
    // The dictionary panel: 0 none, 1 left, 2 right (other values count as none).
    void SetDictionaryPanel(int place);
    // Automatic correction of the translation in the window; switching it on opens the dictionary panel
    // on the left when the tab has none.
    void SetAutocorrection(bool on);

    // ---- the dictionary panel and the source hints (translation_window_dictionary.cpp) ----
    // The word at the source's caret (or, fromSelection, the source's selection) into the panel and the
    // dictionary window.
    void UpdateDictionaryPanel(bool fromSelection);
    // Shows a word (in the dictionaries' spelling) in the dictionary window and the panel; without an
    // article there, the fallback instead.
    void LookUpInDictionaryPanel(const QString& text, const QString& fallback);
    // The panel's selection to the clipboard without the article's hidden text.
    void CopyFromDictionaryPanel();
    // The short dictionary text of the source word under a point of redTop's viewport as its hint.
    void ShowSourceWordHint(int x, int y);

    // ---- the meanings popup and the automatic correction (translation_window_meanings.cpp) ----
    // The menu (and, with fillPanel, the panel's list) of the target word at info's point.
    void BuildMeaningsMenu(TEdytorInfo& info, bool fillPanel);
    // The info range of the target takes the text in the case pattern of the text it replaces.
    void ReplaceTargetWord(TEdytorInfo& info, const QString& text);
    void MeaningItemClick(QAction* item);
    void TranslateAlwaysItemClick(QAction* item);
    void TranslateInProfileItemClick(QAction* item);
    void ConversionItemClick(QAction* item);
    // A right press on the target at a point of its viewport: the popup that the click will open.
    void TargetRightPress(const QPoint& point);
    // Mouse moves over the target and over the panel (automatic correction).
    void TargetWordHover(const QPoint& point);
    void PanelLineHover(const QPoint& point);
    // Every left press of the program (global position): automatic correction locks a target word or
    // puts a panel line in its place; handled swallows the press.
    void EditorMouseDown(const QPoint& globalPosition, bool& handled);
    // Selects the source word linked to the target word at the position.
    void ShowLinkedSourceWord(int position);
    // The splitters' sizes from the ratios, and the ratios following the user's drags.
    void ApplyRatios();
    void TrackRatios();
    void LoadViewSettings(const TPlikTymczasowyItem& item);
    void StoreViewSettings(TPlikTymczasowyItem& item) const;
    // The settings' defaults for new tabs, and this tab's view becoming them.
    void ApplyViewDefaults();
    void StoreViewDefaults() const;
    // Takes the item's pair and view; loads its file when it exists and was written by this product and
    // version. False when the file is missing, its header does not match or it cannot be read (the file
    // is then kept).
    bool LoadFromTemporaryFile(const TPlikTymczasowyItem& item);
    // Writes the tab to the first free temporary name of the user-data folder and fills the item; false
    // when both editors are empty or the write failed (nothing is left on disk then).
    bool SaveToTemporaryFile(TPlikTymczasowyItem& item);
    // Both editors are empty.
    bool IsEmpty() const;
    // Workplaces: through the dialogs, or a given file (no dialog). Another product's file is refused
    // with a message; false when nothing was loaded or written.
    bool OpenWorkplace();
    bool OpenWorkplaceNamed(const QString& fileName);
    bool SaveWorkplace();
    bool SaveWorkplaceNamed(const QString& fileName);
    // The timer's save: modified texts go to their files, or to the tab's safety files when they have
    // none (Modified then stays set). The source only unless AutosaveOnlyTranslation.
    void AutoSave();

    // ---- matching and the translate commands ----
    // Matching mode: turning one on turns the other off.
    void SetMatchWords(bool on);
    void SetMatchSentences(bool on);
    // A double click in an editor selects the linked sentence (or word) of both editors; handled when
    // it did (the editor's own double click then does not happen).
    void SentenceDoubleClick(bool& handled);
    void WordDoubleClick(bool& handled);
    // Selects the sentence around the caret of the active editor.
    void SelectSentence();
    // The source looks broken into short lines: at least three line breaks, every examined line
    // shorter than 80 characters (at most 30 breaks are looked at).
    bool LikelyHardLineBreaks() const;
    // Which language of the pair the editor's text is written in.
    int DetectEditorLanguage(int index) const;
    // The subject code of the editor's text, 0 when none stands out.
    int DetectTopic(int index) const;
    // Stores the selections of both editors as a sentence pair in the pair's sentence archive.
    void AddSelectedSentenceToArchive();

    // ---- editing commands (translation_window_editing.cpp) ----
    // The main window calls it whenever this tab becomes current: the dialogs' requests come here, and
    // the encyclopedia submenu of the main popup (mainWiki) is built for this tab.
    void Activate(TfrmFindTextDialog* find, TfrmReplaceTextDialog* replace, QMenu* mainWiki = nullptr);
    void ShowFindDialog();
    void ShowReplaceDialog();
    // The dialogs' requests: 0 find next, 1 replace, 2 replace all, 3 stop.
    void FindDialogAction(int kind);
    void ReplaceDialogAction(int kind);
    // One search in the active editor from its caret (from the start after the end with wholeDocument);
    // a hit is selected.
    bool FindNext(const QString& search, bool wholeWords, bool& wrapped, bool wholeDocument, bool matchCase);
    // Once: the next hit (past the replacement when that is selected) is replaced and the replacement
    // selected. All: every hit from the caret on, then (wholeDocument) those before it, each once; the
    // dialog's Cancel stops the run between replacements.
    bool ReplaceText(const QString& search, const QString& replacement, bool wholeWords, bool wholeDocument,
                     bool all, bool matchCase);
    // Extends the selection to the end of the next sentence (selects the sentence with no selection).
    void ExtendSelection();
    // Case of the selection: 0 upper, 1 sentence case, 2 lower, 3 title case, 5 inverted; automatic
    // chooses the kind from the text's case pattern. What precedes the first letter or digit is kept.
    void ChangeCase(int kind, bool automatic);
    static QString ChangeCaseOf(const QString& text, int kind, bool automatic, int language);
    // Before the editor pastes: text behind the suite's hand-over marker goes back to the clipboard
    // without it.
    void PreparePaste();
    // Pastes the clipboard into the source (at its end with atEnd) and reports the pasted range.
    void PasteClipboardIntoSource(int& start, int& length, bool atEnd);
    // The selection takes the editor's default format.
    void ApplyStandardFormatting();
    // Opens the encyclopedia article (in the language given, -1 the active editor's) on the selection,
    // or else on the word of the last hint in the active editor; false when there is no word.
    bool WikiItemClick(int articleLanguage);
    // The meanings popup's item: opens the article (in the language given) on the popup's headword, its
    // first item; false when the popup holds no meanings.
    bool MeaningsWikiItemClick(int articleLanguage);
    // Fills the encyclopedia submenus of the main popup and of the meanings popup: the source language's
    // edition first ("current"), then one item per language of the product's enabled pairs.
    void BuildWikiMenus();
    // Converts the script of the active editor's selection to a text format (a transliteration of
    // Russian, say); nothing without a selection.
    void ConvertSelectedText(int format);
    // The sentence-pair dialog with the selected source and translation.
    void AddSentenceToArchive();
    // Closes the sentence view and starts the spell check of the source when it has text.
    void CheckSpelling();
    // The font of the selection, or of the sentence panes while that view is shown.
    void GetSelectionFont(QFont& font) const;
    void SetSelectionFont(const QFont& font);

    // ---- the sentence-by-sentence view (translation_window_sentences.cpp) ----
    // Shows (or closes) the view of the tracked sentence pairs in place of the editors.
    void SetSentenceView(bool on);
    void FillSentenceView();
    // Fills the panes again when their width changed the wrapping.
    void AlignSentenceView();
    void ApplySentenceViewTexts();

    // ---- state the main window reads ----

    TTrackWindow& SourceTrack() { return *TDaneOkien[SourceEditor].Track; }
    TTrackWindow& TargetTrack() { return *TDaneOkien[TargetEditor].Track; }
    RichTextView& SourceView() { return *TDaneOkien[SourceEditor].View; }
    RichTextView& TargetView() { return *TDaneOkien[TargetEditor].View; }

    // ---- controls ----

    // The target's file name derived from the source's: the translation suffix before the extension
    // of the file name (never before a dot in a folder name), or at its end when it has none.
    static QString TranslationFileName(const QString& sourceName, const QString& suffix);

protected:
    // Entering an editor makes it the active one.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend struct TranslationWindowTestAccess;
    // The panel's and the editors' shares from their ratios.
    void applyPanelShare();
    void applyEditorShare();
    // Gives the parts tests and pictures reach the names of their members as object names.
    void nameParts();
    // ---- parts and state ----
    bool Autocorrection = false;
    // The dictionary window every lookup goes through (not owned; the main window gives it); without one
    // the panel stays empty and no hint is shown.
    DictionaryWindowInterface* DictionaryWindow = nullptr;
    // The panel's search edit and article, the typed lookup's timer (300 ms after the last key).
    QLineEdit* edtSlownik = nullptr;
    QTextEdit* redTransSlownik = nullptr;
    QTimer* tmrSlownik = nullptr;
    // Looked-up texts, newest first (at most 20), and the hidden pieces of the article the panel shows.
    QStringList PanelHistory;
    QList<QPair<int, int>> PanelHiddenRanges;
    bool PanelLookupRunning = false;
    // The hint shown last over the source (empty: none).
    QString SourceHint;
    // The popup a right click on the target opens now: the meanings popup, or null for the main popup.
    QMenu* TargetPopup = nullptr;
    // The main popup's "Change" submenu (the main window's): it gets a copy of the meanings while the
    // target has a selection.
    QMenu* MainChangeMenu = nullptr;
    QMenu* pmiTlumaczZawsze = nullptr;
    QMenu* pmiTlumaczProfil = nullptr;
    QAction* pmiKonwersjaBreak = nullptr;
    QMenu* pmiKonwersja = nullptr;
    bool WordLocked = false;
    // The panel line under the mouse in the automatic correction.
    struct TPanelLine {
        QString Text;
        int Start = -1;
        int Length = 0;
    } PanelLine;
    QPoint PanelPoint{-1, -1};
    // The quantity the conversion submenu converts.
    struct TDaneKonwersji {
        bool Flag = false;
        TTrackSegment Segment;
        TTrackWord NumberWord;
        TTrackWord UnitWord;
    } ConversionData;
    bool HorizontalView = true;
    qint32 MainRatio = 50;
    qint32 WindowWidthRatio = 50;
    qint32 WindowBottomRatio = 30;
    qint32 WindowSentencesRatio = 50;
    qint32 WindowSentencesLeftWidth = -1;
    quint8 DictionaryInWindow = 0;
    qint32 TransDictionaryRatio = 20;
    // The dictionary panel's place in the tab (its content is the dictionary window's).
    QWidget* pnlDictionary = nullptr;
    QSplitter* splDictionary = nullptr;
    // The encyclopedia submenu of the main window's popup (given by Activate; shared by the tabs, built by
    // the current one).
    QMenu* MainWikiMenu = nullptr;
    // The meanings popup of the target editor: the headword and its meanings before pmiPrzerwa, the
    // encyclopedia submenu pmiWiki at its end.
    QMenu* pmnZnaczenia = nullptr;
    QAction* pmiPrzerwa = nullptr;
    QMenu* pmiWiki = nullptr;
    TfrmFindTextDialog* FindDialog = nullptr;
    TfrmReplaceTextDialog* ReplaceDialog = nullptr;
    bool FindCancelled = false;
    bool ReplaceCancelled = false;
    int LastReplaceCount = 0;
    bool SentenceView = false;
    // Made when the view is first shown.
    QWidget* pnlZdania = nullptr;
    QSplitter* splZdania = nullptr;
    QLabel* pnlZdaniaLeftStatus = nullptr;
    QLabel* pnlZdaniaRightStatus = nullptr;
    QTextEdit* redZdaniaLeft = nullptr;
    QTextEdit* redZdaniaRight = nullptr;
    QToolButton* btnZdaniaZamknij = nullptr;
    quint8 Pair = 0;
    quint8 SourceLanguage = 0;
    quint8 TargetLanguage = 0;
    int ActiveEditorIndex = SourceEditor;
    bool Translating = false;
    bool Loading = false;
    bool MatchWords = true;
    bool MatchSentences = false;
    // Set while the frame itself selects a matched pair.
    bool ProgrammaticSelection = false;
    bool PanelUpdateBlocked = false;
    // Derived action states: the source has a selection; the active editor is the source; a sentence
    // pair was chosen by matching.
    bool CanTranslateSelection = false;
    bool CanTranslateSentence = true;
    bool CanRetranslate = false;
    // The tab's number among the open tabs (the lowest free one when it opened); it keeps its own safety
    // files apart from those of other tabs.
    int TabNumber = 1;
    std::array<TDaneOkna, 2> TDaneOkien;
    QWidget* pnlTransMain;
    QWidget* pnlTrans;
    QSplitter* splTrans;
    QWidget* pnlTransTop;
    QWidget* pnlTransTopOkno;
    QFrame* pnlTransTopNagl;
    QLabel* imgTransTop;
    QLabel* lblTransTop;
    QTextEdit* redTop;
    QTextEdit* redUkryty;
    QWidget* pnlTransBottom;
    QWidget* pnlTransBottomOkno;
    QFrame* pnlTransBottomNagl;
    QLabel* imgTransBottom;
    QLabel* lblTransBottom;
    QTextEdit* redBottom;

    void selectMatched(const TTrackSegment& source, const TTrackSegment& target);
    void SelectionChangedIn(int index);
    void EditorChanged(int index);
    // index 2 loads into the hidden editor (no editor state changes); import chooses the file and its
    // converter through the import dialog; a name skips the dialog.
    bool LoadEditorFile(int index, QTextEdit* editor, int language, bool import, const QString& name);
    bool SaveEditorFile(int index, QTextEdit* editor, bool saveAs, int encoding, int format, const QString& name);
    // The save question of one editor: -1 cancelled (or the save failed), 0 none asked, 1 answered.
    int askToSaveEditor(int index, bool dontAsk);
    void clearEditor(int index);
    void ResetEditor(QTextEdit* editor, int language);
    void ResetEditorData(int index);
    int ask(const QString& text, int kind);
    // Asks over the find or replace window when it is shown (it stays on top), else over the main window.
    int askOverDialog(QWidget* dialog, const QString& text, int kind);
    // Says so by name and answers true when a file to load without a converter holds binary data.
    bool refusedAsBinary(const QString& file, const QString& converter, int format);
    QString text(TGuiText id) const;

    void buildSentenceView();
    void layoutSentencePanes();
    bool sentenceViewEvent(QObject* watched, QEvent* event);
    // Page steps (negative up) of both sentence panes together.
    void scrollSentencePanes(int pages);
    // The edition font of the panes and the font the user chose for them (empty family: none yet).
    void applySentencePaneFonts();
    QString SentenceFontFamily;
    qreal SentenceFontSize = 0;
    bool SentenceFontBold = false;
    bool SentenceFontItalic = false;
    // The font that repairs pasted Russian text whose font is not installed; empty when none is needed.
    QString russianPasteFont(const QString& pastedFont) const;
    // Fills an encyclopedia submenu; main: the items of the main popup (first item -1: the active
    // editor's language).
    void fillWikiMenu(QMenu* menu, bool main);
    void dialogsForEditorLanguage();
    int FilledWidth = -1;
    int FilledRightWidth = -1;
    QFont FilledFont;

    std::unique_ptr<RichTextView> m_hiddenView;
    std::unique_ptr<TWorkspace> m_workspace;

    // The panel's controls and the popup's fixed items (made by the constructor).
    void buildDictionaryControls();
    // The mouse and selection events of the hints, the popup and the panel; true when taken.
    bool dictionaryEvent(QObject* watched, QEvent* event);
    void edtSlownikChange();
    void tmrSlownikTimer();
    void BuildConversionMenu(const TTrackSegment& segment, const TTrackWord& word);
    void copyMeaningsInto(QMenu* menu);
    void addUserEntry(QAction* item, bool always);
    void applyDictionaryTexts();
};

} // namespace wf
