#pragma once

// The dialogs through which a translation run lets the user steer it (the working modes and the step
// modes): each is shown by the worker, which then waits, hands the answer back through the worker
// (TTranslatorThread::SetContinue and the other answers, which wake it) and calls the worker's sentence
// operations only while it waits. They are made once (on first use, or by the program's start-up) and
// hidden by the worker when its run ends.
//
// - TfrmTranslateModeManual: the rendering of one word (working modes 3, 4, 14, 15), or any word of the
//   sentence in the correction mode (2), with previews of the sentence and its translation.
// - TfrmSentenceConfirmDialog: continue or finish after each sentence or paragraph (the step modes).
// - TfrmTranslateModeTable: the meaning table (working mode 1): a column per word, the word in the
//   header, its renderings below; columns can be dragged to reorder the words.
// - TfrmTranslateModePickSentence: alternatives of the whole sentence or of one zone of it (modes 5-12).

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class QTextEdit;

namespace wf {

class TTranslatorThread;
struct TSentencePreview;

// The user word dialog the "Add" buttons open: (pair, the word) -> the translation the user gave, or
// false when cancelled. Until the program has that dialog (and in tests) a hook set here answers; without
// one the buttons are disabled.
using TUserWordDialog = std::function<bool(int pair, const QString& word, QString& translation)>;
void SetUserWordDialog(TUserWordDialog dialog);
const TUserWordDialog& UserWordDialog();

class TfrmTranslateModeManual : public QDialog {
    Q_OBJECT
public:
    explicit TfrmTranslateModeManual(QWidget* parent = nullptr);

    // Worker side (main thread, called by the worker's steps).
    void SetPair(int pair);
    void ShowPreview(TTranslatorThread* worker, const TSentencePreview& preview, int currentNumber);
    void SetWordLabel(const QString& text);
    // Fills the list with the worker's current word's renderings and selects the first.
    void WyswietlTlumaczenia();
    void ApplyGuiLanguage();
    // The correction mode (any word of the sentence may be chosen); a correction starts unlocked, on the
    // first word.
    void SetCorrectionMode(bool on);
    // The word the mouse is over in the correction mode, and whether a click locked it.
    int hoveredNumber() const { return HoveredNumber; }
    bool isLocked() const { return Locked; }

    // Enter in edtTlum.
    void edtTlumEnter();
    // The mouse over a preview (correction mode): position in the edit's text; a click locks or unlocks.
    void HoverAt(QTextEdit* edit, int position);
    void ClickAt(QTextEdit* edit, int position);

signals:
    // The worker showed the dialog and waits for an answer.
    void shownForWorker();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The user's actions (the buttons call them).
    void btnWybraneClick();
    void btnIgnorujClick();
    void btnDodajClick();
    void btnNieTlumaczClick();
    void btnKontynuujClick();
    void btnKoniecClick();
    void lsbOdpowiednikiClick();
    // The current word's rendering span of the translation preview := text, bold.
    void previewRendering(const QString& text);
    void putFirst(const QString& text);
    void setBold(int number, bool bold);
    int numberAt(QTextEdit* edit, int position) const;
    TTranslatorThread* worker() const;

    int Pair = 0;
    int SourceLanguage = 0;
    int TargetLanguage = 0;
    bool CorrectionMode = false;
    bool Locked = false;
    int HoveredNumber = -1;
    qint32 RenderingStart = 0;
    qint32 RenderingLength = 0;

    QTextEdit* redZrodlo;
    QTextEdit* redTlumaczenie;
    QLabel* lblWyraz;
    QLabel* lblWyrazTlum;
    QLineEdit* edtTlum;
    QListWidget* lsbOdpowiedniki;
    QPushButton* btnWybrane;
    QPushButton* btnIgnoruj;
    QPushButton* btnDodaj;
    QPushButton* btnNieTlumacz;
    QPushButton* btnKontynuuj;
    QPushButton* btnKoniec;

    QPointer<TTranslatorThread> m_worker;
    QList<QPair<int, int>> m_sourceSpans;
    QList<QPair<int, int>> m_targetSpans;
};

class TfrmSentenceConfirmDialog : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSentenceConfirmDialog(QWidget* parent = nullptr);
    void ShowFor(TTranslatorThread* worker);
    void ApplyGuiLanguage();

signals:
    void shownForWorker();

private:
    void btnKontynuujClick();
    void btnPrzerwijClick();

    QPushButton* btnKontynuuj;
    QPushButton* btnPrzerwij;
    QPointer<TTranslatorThread> m_worker;
};

class TfrmTranslateModeTable : public QDialog {
    Q_OBJECT
public:
    explicit TfrmTranslateModeTable(QWidget* parent = nullptr);
    void SetPair(int pair);
    void ApplyGuiLanguage();
    // Empties the grid (two rows of renderings) for the worker's sentence.
    void Prepare(TTranslatorThread* worker);
    // Column c: the word (header), its renderings (rows 0..), the current one shown bold; the grid
    // grows, never shrinks; with autosize the column is as wide as its widest text.
    void SetColumnCount(int count);
    // The window's bounds from the options (when TableWindowLeft is above 0), and back into them.
    void LoadBounds();
    void SaveBounds();
    void SetColumn(int column, const QString& word, const QStringList& renderings, int current, bool autosize);
    void EndFill();

    // A rendering picked by a double-click on its cell (row 0 is the first rendering).
    void PickCell(int column, int row);
    // The text of a cell the user edited.
    void CellEdited(int column, int row, const QString& text);
    // A column dragged from one place to another.
    void ColumnMoved(int from, int to);

signals:
    void shownForWorker();

private:
    void btnZnaczeniaDodajClick();
    void btnZnaczeniaKontynuujClick();
    void btnZnaczeniaKoniecClick();
    TTranslatorThread* worker() const;

    int Pair = 0;
    int SourceLanguage = 0;
    int TargetLanguage = 0;
    QTableWidget* sgrZnaczenia;
    QPushButton* btnZnaczeniaDodaj;
    QPushButton* btnZnaczeniaKontynuuj;
    QPushButton* btnZnaczeniaKoniec;
    QPointer<TTranslatorThread> m_worker;
    bool m_filling = false;
};

class TfrmTranslateModePickSentence : public QDialog {
    Q_OBJECT
public:
    explicit TfrmTranslateModePickSentence(QWidget* parent = nullptr);
    void SetPair(int pair);
    void ApplyGuiLanguage();
    // Fills the previews (the span [start, end) of the translation is what an alternative replaces, the
    // bold spans are the zone's words) and the list, and shows the dialog.
    void ShowFor(TTranslatorThread* worker, const QString& source, const QString& target,
                 const QList<QPair<int, int>>& boldSource, const QList<QPair<int, int>>& boldTarget, int start,
                 int end, const QStringList& alternatives);
    void AddAlternative(const QString& text, int language);

signals:
    void shownForWorker();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void btnWybierzClick();
    void btnKoniecClick();
    void lsbZdaniaClick();

    int Pair = 0;
    int SourceLanguage = 0;
    int TargetLanguage = 0;
    qint32 SpanStart = 0;
    qint32 SpanLength = 0;
    QListWidget* lsbZdania;
    QTextEdit* redSource;
    QTextEdit* redTlum;
    QPushButton* btnWybierz;
    QPushButton* btnKoniec;
    QPointer<TTranslatorThread> m_worker;
};

// The program's dialogs of the working modes, made on first use.
TfrmTranslateModeManual* ProgramManualDialog();
TfrmSentenceConfirmDialog* ProgramSentenceConfirmDialog();
TfrmTranslateModeTable* ProgramMeaningTable();
TfrmTranslateModePickSentence* ProgramPickSentenceDialog();
// The dialogs made so far (null when not), for hiding them and for the start-up's order.
TfrmTranslateModeManual* ExistingManualDialog();
TfrmSentenceConfirmDialog* ExistingSentenceConfirmDialog();
TfrmTranslateModeTable* ExistingMeaningTable();
TfrmTranslateModePickSentence* ExistingPickSentenceDialog();
// Frees the four dialogs (the program's end, a test's end).
void DestroyWorkingModeDialogs();

} // namespace wf
