#pragma once

// TfrmSentenceArchive, the browser of a direction's sentence archive: a paged list of the source sentences
// with its own scroll bar (the list holds only the rows on view; the scroll bar's position is the archive
// index of the first row), the translations of the selected sentence, a search through the sentences, and
// the three archive options of a translation run (use the archive, add translated sentences, similarity).
//
// The window is not modal and stays on top. It follows the archive through ArchiveChanged, which the
// pair's dictionary set calls on every added or deleted sentence, possibly from a translation worker: the
// call is queued to the window's thread, and ignored while the window is hidden or shows search results.

#include "translator/side-windows/side_window_texts.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollBar;
class QSpinBox;
class QStatusBar;

namespace wf {

class AskInterface;
class TTransDictionary;
class TTransSentencesDictionary;
class TfrmSentenceArchiveAdd;

class TfrmSentenceArchive : public QWidget {
    Q_OBJECT
public:
    explicit TfrmSentenceArchive(QWidget* parent = nullptr);
    ~TfrmSentenceArchive() override;

    void Open(int pair);
    void SetDirection(int pair);
    void ApplySettings();
    void ApplyGuiTexts();

    // The archive-change handler of the pair's set (kind 0 added, 1 deleted at index); any thread.
    void ArchiveChanged(TTransDictionary* dictionary, int kind, int index);

    // The archive's count in the status bar; the page of rows from an archive index with a row selected
    // (-1 none); a row of the sentences or of the translations selected.
    void UpdateCount();
    void ShowPage(int first, int select);
    void SelectSentenceRow(int row);
    void SelectTranslationRow(int row);

    int SelectedSentenceRow() const;
    int SelectedTranslationRow() const;
    int Position() const;
    int VisibleRows() const { return m_rows; }
    bool InSearchResults() const { return m_searchResults; }

    // Makes sure the dictionaries of two languages are loaded (the settings' hook does when none is set);
    // the sentence-pair dialog the window makes gets the same.
    void SetDictionaryOpener(TDictionarySetOpener opener);
    // The delete question (a program ask dialog when null).
    void SetAsk(AskInterface* ask) { Ask = ask; }
    // The sentence-pair dialog (made on first use when none is set).
    void SetAddDialog(TfrmSentenceArchiveAdd* dialog) { AddDialog = dialog; }
    bool HasAddDialog() const { return AddDialog != nullptr; }
    // The rows on view when above 0, else counted from the list's height (tests fix it).
    void SetFixedRows(int rows) { FixedRows = rows; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void openDictionaries(int source, int target);
    void archiveChangedHere(int kind, int index);
    int sentenceCount() const;
    int selectedIndex() const;
    QString selectedSentence() const;
    void keepSelectionInView();
    TfrmSentenceArchiveAdd* addDialog();

    void ShowTranslations(int index, int select);
    void UpdateButtons();
    void ShowSearchResults(bool on);
    // The list's keys; true when handled (the page moved or a row at its edge was selected).
    bool SentenceListKeyDown(int key, Qt::KeyboardModifiers modifiers);

    void btnSzukajClick();
    void btnDodajClick();
    void btnUsunClick();
    void btnDodajTlumClick();
    void btnEdytujTlumClick();
    void btnUsunTlumClick();
    void btnZamknijClick();

    TDictionarySetOpener OpenDictionarySet;
    AskInterface* Ask = nullptr;
    TfrmSentenceArchiveAdd* AddDialog = nullptr;
    int FixedRows = 0;

    int Pair = 0;
    int SourceLanguage = 0;
    int TargetLanguage = 0;
    TTransSentencesDictionary* Archive = nullptr;

    QLabel* lblDirection = nullptr;
    QComboBox* cmbDirection = nullptr;
    QLabel* lblSzukaj = nullptr;
    QLineEdit* edtSzukaj = nullptr;
    QCheckBox* chbCaleSlowa = nullptr;
    QCheckBox* chbMatchCase = nullptr;
    QPushButton* btnSzukaj = nullptr;
    QPushButton* btnPokazWszystkie = nullptr;
    QLabel* lblZdania = nullptr;
    QListWidget* lsbZdania = nullptr;
    QScrollBar* scbZdania = nullptr;
    QPushButton* btnDodaj = nullptr;
    QPushButton* btnUsun = nullptr;
    QLabel* lblTlum = nullptr;
    QListWidget* lsbTlum = nullptr;
    QPushButton* btnDodajTlum = nullptr;
    QPushButton* btnUsunTlum = nullptr;
    QPushButton* btnEdytujTlum = nullptr;
    QCheckBox* chbUzywajArchiwum = nullptr;
    QCheckBox* chbTlumaczenieDoArchiwum = nullptr;
    QLabel* lblProcent = nullptr;
    QSpinBox* updProcent = nullptr;
    QPushButton* btnZamknij = nullptr;
    QStatusBar* stbZdania = nullptr;

    int m_rows = 1;
    int m_count = 0;
    bool m_searchResults = false;
    bool m_filling = false;
};

} // namespace wf
