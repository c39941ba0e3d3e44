#pragma once

// TfrmWordFrequency: the word-frequency analysis window of test builds. It counts the words of a tab's
// source text against the pair's dictionaries (TWordFrequencyAnalysis does the counting) and shows the
// words found, the phrases found and the words not found, each with its count. Its texts are the tool's
// own Polish captions.

#include "program-ui/word_frequency_analysis.h"
#include "program-ui/tool_window_prompts.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QGroupBox;
class QButtonGroup;
class QTabWidget;
class QTimer;

namespace wf {

class RichTextView;

class TfrmWordFrequency : public QDialog {
    Q_OBJECT
public:
    explicit TfrmWordFrequency(QWidget* parent = nullptr);
    ~TfrmWordFrequency() override;

    // Loads the pair's dictionaries, takes their subset 3 and the edit, and shows the window modally.
    void Execute(int pair, RichTextView* edit);
    // What Execute does before showing the window.
    void Prepare(int pair, RichTextView* edit);

    void btnAnalizujClick();
    void rgpAnalizaClick();
    void TimerTimer();
    void btnZnalPlikClick();
    void btnZwrotyPlikClick();
    void btnNieZnalPlikClick();

    bool Running() const { return m_running; }
    qint64 Elapsed() const { return m_elapsed; }

    // The loading of a pair's dictionary set, the file a list is saved to and the end message (not
    // owned); null: the sets as they are, a save dialog and a message box.
    void SetPrompts(ToolWindowPrompts* prompts) { m_prompts = prompts; }

    // The counting the window runs (its dictionaries are set by Prepare; tests set them themselves).
    TWordFrequencyAnalysis& Analysis() { return m_analysis; }
    // The edit whose text is counted (Prepare sets it).
    void SetEdit(RichTextView* edit) { m_edit = edit; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

public:
    void done(int result) override;

private:
    ToolWindowPrompts* m_prompts = nullptr;
    void runAnalysis();
    void clearResults();
    void saveLines(QPlainTextEdit* edit);
    void setProgress(qint64 position);

    bool m_running = false;
    bool m_closeAfterRun = false;
    qint64 m_elapsed = 0;
    TWordFrequencyAnalysis m_analysis;
    RichTextView* m_edit = nullptr;

    // ---- parts (reached from outside by their object names) ----
    QGroupBox* rgpAnaliza = nullptr;
    QButtonGroup* rgpAnalizaItems = nullptr;
    QCheckBox* chbLacz = nullptr;
    QCheckBox* chbZwroty = nullptr;
    QCheckBox* chbZwrotyOsobno = nullptr;
    QCheckBox* chbApostrof = nullptr;
    QLabel* lblCzasElapsed = nullptr;
    QLabel* lblCzasLeft = nullptr;
    QLabel* lblPostep = nullptr;
    QProgressBar* prbPostep = nullptr;
    QTabWidget* pgcWyniki = nullptr;
    QPlainTextEdit* redZnal = nullptr;
    QPlainTextEdit* redZwroty = nullptr;
    QPlainTextEdit* redNieZnal = nullptr;
    QPushButton* btnZnalPlik = nullptr;
    QPushButton* btnZwrotyPlik = nullptr;
    QPushButton* btnNieZnalPlik = nullptr;
    QPushButton* btnAnalizuj = nullptr;
    QPushButton* btnZamknij = nullptr;
    QTimer* Timer = nullptr;
};

// Writes the lines as UTF-8 with CR LF line ends through a temporary file; false when it fails.
bool WriteWordFrequencyLines(const QString& fileName, const QStringList& lines);

} // namespace wf
