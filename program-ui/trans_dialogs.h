#pragma once

// TdmTransDialogs: the file, print, printer-setup and font dialogs the windows of the translating programs
// share (the translation tabs, the main window and the user-dictionary export and import). One set exists
// per program (TransDialogs()); its titles and filters follow the interface language of the settings
// object. The file dialogs are Qt's own, never the desktop's, so that every program shows the same dialog
// and tests can drive it.
//
// Filters are kept in the settings' form "Name (mask)|mask|Name|mask..." (FileDialogFilter gives the
// dialog's form); a filter index is 1-based, as the format lists count filter rows.

#include <QFont>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QDialog;
class QFileDialog;
class QPrinter;
class QWidget;

namespace wf {

class TFormatyPlikow;

// The file dialogs of the set: the workplace, document (open, save as), converter (import, export) and
// user-dictionary (import, export) dialogs.
enum class TransFileDialog {
    WorkplaceOpen,
    WorkplaceSave,
    PlikOtworz,
    PlikZapisz,
    Eksport,
    Import,
    SlownikImport,
    SlownikEksport,
};

class TdmTransDialogs : public QObject {
    Q_OBJECT
public:
    TdmTransDialogs();
    ~TdmTransDialogs() override;

    QFileDialog* FileDialog(TransFileDialog which) const;

    // The format lists of the dictionary import and export dialogs (owned by their window; null: none),
    // used from the next ApplyLanguage on. The export list also gives the default extension when the file
    // type changes.
    void SetDictionaryFormats(const TFormatyPlikow* importFormats, const TFormatyPlikow* exportFormats);

    // Sets titles and filters in the interface language (the settings object's language listener).
    void ApplyLanguage();

    // Sets a file dialog's filter ("Name|mask|...") and reads or sets its 1-based filter index.
    void SetFilter(QFileDialog* dialog, const QString& filter);
    QString Filter(const QFileDialog* dialog) const;
    int FilterIndex(const QFileDialog* dialog) const;
    void SetFilterIndex(QFileDialog* dialog, int index);
    // Runs a file dialog over owner with the proposed file (a name, or a full path whose folder the
    // dialog opens in); the chosen file, or empty when cancelled.
    QString Execute(QFileDialog* dialog, QWidget* owner, const QString& proposed = QString());

    // The printer the print and printer-setup dialogs set up and the tabs print on.
    QPrinter& Printer();
    // The print dialog (dlgPlikDrukuj) and the printer-setup dialog (dlgUstawieniaDrukarki); true when
    // confirmed.
    bool ExecutePrint(QWidget* owner);
    bool ExecutePrinterSetup(QWidget* owner);
    // The font dialog (dlgNarzedziaCzcionka) starting from font; true and the chosen font when confirmed.
    bool ExecuteFont(QWidget* owner, QFont& font);

    // Runs the modal dialogs instead of their own event loop when set (tests fill the dialog in and accept
    // or reject it); returns the dialog's result. An empty runner gives the dialogs their own loop again.
    using TModalRunner = std::function<int(QDialog* dialog)>;
    void SetModalRunner(TModalRunner runner);

private:
    int run(QDialog* dialog, QWidget* owner);
    void typeChanged(QFileDialog* dialog, const TFormatyPlikow* list);

    QFileDialog* dlgWorkplaceOpen = nullptr;
    QFileDialog* dlgWorkplaceSave = nullptr;
    QFileDialog* dlgPlikOtworz = nullptr;
    QFileDialog* dlgPlikZapisz = nullptr;
    QFileDialog* dlgEksport = nullptr;
    QFileDialog* dlgImport = nullptr;
    QFileDialog* dlgSlownikImport = nullptr;
    QFileDialog* dlgSlownikEksport = nullptr;
    const TFormatyPlikow* m_dictionaryImportFormats = nullptr;
    const TFormatyPlikow* m_dictionaryExportFormats = nullptr;
    TModalRunner m_modalRunner;
    std::unique_ptr<QPrinter> m_printer;
    // The dialogs have no parent widget: they are deleted with this object.
    QList<QFileDialog*> m_fileDialogs;
};

// Loads Qt's own texts of the standard dialogs (buttons, labels of the file dialog) in the language, when
// the system has them; English takes them back out. ApplyLanguage calls it.
void InstallQtDialogTexts(int language);

// The one set of the program: made on first use, deleted before the application's widgets go.
TdmTransDialogs& TransDialogs();

// "Name (mask)|mask|..." as a file dialog filter "Name (mask mask);;...": the masks of a row separated by
// blanks, "*.*" as "*" (every file, with a dot or not), an upper-case mask joined by its lower-case form
// (file names on this system are case-sensitive), and a row's own bracketed masks dropped from its name.
QString FileDialogFilter(const QString& filter);

} // namespace wf
