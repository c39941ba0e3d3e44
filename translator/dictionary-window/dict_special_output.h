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
    void SetAsk(AskInterface* ask) { m_ask = ask; }
    // The file to write, empty when cancelled (a save dialog unless set).
    void SetFileChooser(std::function<QString()> chooser) { m_chooseFile = std::move(chooser); }
    // The number of entries per part file of the all-articles export.
    void SetPartSize(int size) { m_partSize = size; }
    // The box that asks whether proper names are counted.
    TfrmOBWInputBox* InputBox() const { return m_inputBox; }

signals:
    // After each entry of a long run (tests press a button again from here).
    void entryDone(int index);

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
    AskInterface* m_ask = nullptr;
    std::function<QString()> m_chooseFile;
    int m_partSize = 10000;
    QPlainTextEdit* memLista = nullptr;
    QTextEdit* redLista = nullptr;
    QPushButton* btnKopiuj = nullptr;
    QPushButton* btnStart = nullptr;
    QPushButton* btnZapisz = nullptr;
    QPushButton* btnWszystkie2 = nullptr;
    QPushButton* btnWszystkie = nullptr;
    QPushButton* btnLicz = nullptr;
    QPushButton* btnZamknij = nullptr;
    QProgressBar* prbPostep = nullptr;
    TfrmOBWInputBox* m_inputBox = nullptr;
};

} // namespace wf
