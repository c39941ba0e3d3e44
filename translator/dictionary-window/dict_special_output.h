#pragma once

// TfrmDictSpecialOutput: the developers' listing tool of the dictionary window (test builds). It renders
// the articles of a list of words, writes the articles of the whole main dictionary into a series of RTF
// files, writes the main dictionary's entry lines into a text file, and counts entries, meanings, phrases
// and references. Its texts are fixed; they do not follow the interface language.

#include <QDialog>

#include <functional>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTextEdit;

namespace wf {

class AskInterface;
class TDictionariesSubset;
class TTransSettings;
class TfrmExtDict;
class TfrmOBWInputBox;

class TfrmDictSpecialOutput : public QDialog {
    Q_OBJECT
public:
    TfrmDictSpecialOutput(TTransSettings& settings, TfrmExtDict& window, QWidget* parent = nullptr);
    ~TfrmDictSpecialOutput() override;

    // Remembers the pair and the subset and shows the tool modally.
    int Execute(int pair, TDictionariesSubset* subset);
    // The same without the modal run (tests).
    void Prepare(int pair, TDictionariesSubset* subset);

    void btnStartClick();
    void btnZapiszClick();
    void btnKopiujClick();
    void btnWszystkieClick();
    void btnWszystkie2Click();
    void btnLiczClick();
    bool Running() const { return m_running; }

    // Messages ("End !", write failures) go here when set, else to a message box.
    AskInterface* Ask = nullptr;
    // The file to write, empty when cancelled (a save dialog unless set).
    std::function<QString()> AskFileName;
    // Runs after each entry of a long run (tests press a button again from here).
    std::function<void(int index)> EntryDone;
    // The number of entries per part file of the all-articles export.
    int PartSize = 10000;

    QPlainTextEdit* memLista;
    QTextEdit* redLista;
    QPushButton* btnKopiuj;
    QPushButton* btnStart;
    QPushButton* btnZapisz;
    QPushButton* btnWszystkie2;
    QPushButton* btnWszystkie;
    QPushButton* btnLicz;
    QPushButton* btnZamknij;
    QProgressBar* prbPostep;
    TfrmOBWInputBox* InputBox;

private:
    void message(const QString& text);
    QString fileName();
    void process();

    TTransSettings& m_settings;
    TfrmExtDict& m_window;
    int m_pair = 0;
    TDictionariesSubset* m_subset = nullptr;
    bool m_running = false;
    bool m_stopRequested = false;
};

} // namespace wf
