#pragma once

// TfrmUserDictionariesBackup: the check list of the main window's two commands that save the user's own
// files (user dictionaries, notes, sentence archive, words not translated) into one archive (*.asu) and
// bring them back from one. The user data are saved first so that the files are current; an archive of
// another product is refused; a restored file that exists is replaced only when the user agrees. Files
// that cannot be restored and an archive that cannot be written are reported.

#include <QDialog>

#include <functional>

class QDialogButtonBox;
class QLabel;
class QListWidget;

namespace wf {

class TDictionaryOpening;
class TInstalledDictionaries;
class TTransSettings;

class TfrmUserDictionariesBackup : public QDialog {
    Q_OBJECT
public:
    static constexpr int ModeRestore = 0;
    static constexpr int ModeSave = 1;

    TfrmUserDictionariesBackup(TTransSettings& settings, TDictionaryOpening* opening,
                               QWidget* parent = nullptr);

    // Mode 1 saves an archive, mode 0 restores from one; true when the user confirmed the list.
    bool Execute(int mode);
    void ApplyLanguage();
    // Fills the check list from a list of files, every entry checked.
    void FillList(TInstalledDictionaries& list);

    // Chooses the archive (save true: the file to write); empty when cancelled. Null: file dialogs.
    void SetArchiveChooser(std::function<QString(bool save)> chooser) {
        m_chooseArchive = std::move(chooser);
    }
    // Runs the dialog instead of exec when set (tests).
    void SetModalRun(std::function<int(QDialog* dialog)> run) { m_modalRun = std::move(run); }
    // The product whose data the dialog works on (the running product by default).
    void SetProductId(int product) { m_productId = product; }

private:
    QString chooseArchive(bool save);
    TTransSettings& m_settings;
    TDictionaryOpening* m_opening;
    int m_mode = ModeSave;
    int m_productId;
    std::function<QString(bool save)> m_chooseArchive;
    std::function<int(QDialog* dialog)> m_modalRun;
    QLabel* lblMain = nullptr;
    QListWidget* clbSlowniki = nullptr;
    QDialogButtonBox* buttons = nullptr;
};

} // namespace wf
