#pragma once

// TfrmUserDictExport: the modal dialog that exports a user dictionary to a delimited text file or
// imports such a file into it, with the separators the user chooses and a preview of the first lines.
// Files are written as UTF-8 with a byte-order mark and CR LF line ends, through a temporary file that
// replaces the old one only when complete. Files are read in the encoding their byte-order mark names,
// else as UTF-8 when valid, else as windows-1252. An import adds silently and tells the dictionary's
// change handler once at the end (the user data are then saved once); it can be stopped, keeping what
// was added.

#include "dictionary/entry/user_dictionary_text.h"

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTreeWidget;

namespace wf {

class TTransMainDictionary;
class TTransSettings;

// The highest entry index the preview shows (so at most 21 lines).
inline constexpr int ExportPreviewLimit = 20;

class TfrmUserDictExport : public QDialog {
    Q_OBJECT
public:
    explicit TfrmUserDictExport(TTransSettings& settings, QWidget* parent = nullptr);

    void Export(TTransMainDictionary* dictionary);
    void Import(TTransMainDictionary* dictionary);
    // Sets the mode and the dictionary without showing the dialog.
    void SetMode(int mode, TTransMainDictionary* dictionary);
    int Mode() const { return m_mode; }

    TDictionaryExportSettings Separators() const;
    void btnPodgladClick();
    void btnEksportImportClick();
    // Asks a running import to stop after the current line.
    void StopImport() { m_stop = true; }

    void ApplyLanguage();

    // Chooses the file to write (save true) or read; empty when cancelled. Null: the shared file dialogs.
    void SetFileChooser(std::function<QString(bool save)> chooser) { m_chooseFile = std::move(chooser); }
    // Runs the dialog instead of exec when set (tests).
    void SetModalRun(std::function<int(QDialog* dialog)> run) { m_modalRun = std::move(run); }
    // What the last import added and whether it was stopped.
    int LastImportCount() const { return m_lastImportCount; }
    bool LastImportStopped() const { return m_lastImportStopped; }

signals:
    // After each batch of imported lines (lines done, lines in all).
    void importProgress(int done, int total);

private:
    QString chooseFile(bool save);
    // The lines of a file; false (and the message shown) when it cannot be read.
    bool readLines(const QString& path, QStringList& lines);
    bool writeLines(const QString& path, const QStringList& lines);
    void importLines(const QStringList& lines);

    TTransSettings& m_settings;
    int m_mode = 0;
    TTransMainDictionary* m_dictionary = nullptr;
    bool m_stop = false;
    bool m_importing = false;
    std::function<QString(bool save)> m_chooseFile;
    std::function<int(QDialog* dialog)> m_modalRun;
    int m_lastImportCount = 0;
    bool m_lastImportStopped = false;
    QLabel* lblPodzialHasel = nullptr;
    QRadioButton* rdbHaslaTabulator = nullptr;
    QRadioButton* rdbHaslaZnak = nullptr;
    QLineEdit* edtHaslaZnak = nullptr;
    QLabel* lblPodzialZnaczen = nullptr;
    QRadioButton* rdbZnaczeniaSrednik = nullptr;
    QRadioButton* rdbZnaczeniaPrzecinek = nullptr;
    QRadioButton* rdbZnaczeniaTabulator = nullptr;
    QRadioButton* rdbZnaczeniaZnak = nullptr;
    QLineEdit* edtZnaczeniaZnak = nullptr;
    QLabel* lblPodglad = nullptr;
    QStackedWidget* stkPodglad = nullptr;
    QPlainTextEdit* memPodglad = nullptr;
    QTreeWidget* lsvPodglad = nullptr;
    QProgressBar* prbImport = nullptr;
    QPushButton* btnStop = nullptr;
    QPushButton* btnPodglad = nullptr;
    QPushButton* btnEksportImport = nullptr;
    QPushButton* btnZamknij = nullptr;
};

} // namespace wf
