#pragma once

// The two dialogs of translating HTML files: TfrmTranslateHTMLFileDialog asks the translator for the
// input and output file, the direction, the output encoding and whether to open the result;
// TfrmHTMLEncodingDialog asks the file translator for the output encoding of each HTML or XML file, with
// an apply-to-all box. Both offer the same encoding chooser: "(don't change)", then four encodings.

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace wf {

// Fills the chooser: "(don't change)" (selected), then Windows-1250, Windows-1252, ISO-8859-2 and UTF-8.
void FillHtmlEncodingChooser(QComboBox* chooser);
// An entry after the first is selected.
bool IsHtmlEncodingChosen(const QComboBox* chooser);
// The selected entry's encoding number (2, 4, 6 or 8), 1 when none is chosen.
int GetChosenHtmlEncoding(const QComboBox* chooser);
// The output file proposed for an input file: the suffix before the extension of the file's name (a dot
// in a folder name is no extension), or at its end when the name has none.
QString HtmlOutputFileName(const QString& inputFile, const QString& suffix);
// FileDialogFilter (program-ui/trans_dialogs.h) turns the format lists' filters into the dialog's.
QString FileDialogFilter(const QString& filter);

class TfrmHTMLEncodingDialog : public QDialog {
    Q_OBJECT
public:
    explicit TfrmHTMLEncodingDialog(QWidget* parent = nullptr);

    // Clears the apply-to-all box and shows the dialog; true for OK with an encoding entry selected,
    // then whether an encoding was chosen and which. The caller reads ApplyToAll.
    bool Execute(bool& chosen, int& encoding);
    void ApplyGuiTexts();
    // The apply-to-all box is ticked.
    bool ApplyToAll() const;

private:
    QGroupBox* gbxKodowanie;
    QComboBox* cmbKodowanie;
    QCheckBox* chbZastosujDoWszystkich;
    QPushButton* btnOK;
    QPushButton* btnAnuluj;
};

class TfrmTranslateHTMLFileDialog : public QDialog {
    Q_OBJECT
public:
    explicit TfrmTranslateHTMLFileDialog(QWidget* parent = nullptr);

    // Shows the dialog; true for OK with an encoding entry selected, then whether an encoding was chosen
    // and which. The caller reads InputFile, OutputFile, ChosenPair and OpenAfterwards.
    bool Execute(bool& chosen, int& encoding);
    void ApplyGuiTexts();
    // The pair of the selected direction (the settings' pair at that index), 0 when none.
    int ChosenPair() const;
    // The files the edits hold (trimmed) and whether the result is to be opened.
    QString InputFile() const;
    QString OutputFile() const;
    bool OpenAfterwards() const;

    // The "..." buttons: the input file (and the output file proposed for it), the output file.
    void btnPlikInClick();
    void btnPlikOutClick();
    // The answers of the open and save dialogs (the file dialogs unless a test sets them); empty when
    // cancelled. They get the dialog's title, its filter and the proposed name.
    using TFileChooser =
        std::function<QString(const QString& title, const QString& filter, const QString& proposed)>;
    void SetFileChoosers(TFileChooser input, TFileChooser output);

private:
    TFileChooser ChooseInputFile;
    TFileChooser ChooseOutputFile;

    QLabel* lblPlikIn;
    QLineEdit* edtPlikIn;
    QPushButton* btnPlikIn;
    QLabel* lblPlikOut;
    QLineEdit* edtPlikOut;
    QPushButton* btnPlikOut;
    QLabel* lblDirection;
    QComboBox* cmbDirection;
    QLabel* lblKodowanie;
    QComboBox* cmbKodowanie;
    QCheckBox* chbOtworzPoTlumaczeniu;
    QPushButton* btnOK;
    QPushButton* btnAnuluj;
};

} // namespace wf
