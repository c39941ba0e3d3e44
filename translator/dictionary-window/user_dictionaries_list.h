#pragma once

// TfrmUserDictionaries: the modal list of the user-dictionary files of one language pair (location,
// description, number of entries, the active mark) with the commands New, Open, Change, Remove and Make
// active; TfrmUserDictionariesAdd: the small dialog in which a file and its description are entered.
// The list is the pair's TUserDictionariesSettings, changed directly; it is written to the settings store
// with the set's user data. The default dictionary (the first row) can be neither changed nor removed.
// User-dictionary files are named "*.suz" in the dialogs, but a file loads whatever its extension, and the
// "any file" filter reaches the translator's own "*.su" files.

#include <QDialog>

#include <functional>

class QComboBox;
class QFileDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace wf {

class TDictionaryOpening;
class TTransSettings;
class TUserDictionariesSettings;

class TfrmUserDictionariesAdd : public QDialog {
    Q_OBJECT
public:
    static constexpr int ModeNew = 0;
    static constexpr int ModeOpen = 1;
    static constexpr int ModeEdit = 2;

    explicit TfrmUserDictionariesAdd(TTransSettings& settings, QWidget* parent = nullptr);
    // Applies the mode's captions and shows the dialog modally; the caller presets and reads the edits.
    int Execute(int mode);
    void ApplyLanguage();
    void btnPlikClick();
    int Mode() const { return m_mode; }

    // The file and the description the user gave (the caller presets them before Execute).
    QString FileName() const;
    void SetFileName(const QString& name);
    QString Description() const;
    void SetDescription(const QString& description);

    // Chooses a file (open true: an existing one) starting on the proposed name; empty when cancelled.
    // Null: the dialog's own file dialogs.
    void SetFileChooser(std::function<QString(bool open, const QString& proposed)> chooser) {
        m_chooseFile = std::move(chooser);
    }
    // Runs the dialog instead of exec when set (tests).
    void SetModalRun(std::function<int(QDialog* dialog)> run) { m_modalRun = std::move(run); }

private:
    void editsChanged();
    TTransSettings& m_settings;
    int m_mode = ModeNew;
    std::function<QString(bool open, const QString& proposed)> m_chooseFile;
    std::function<int(QDialog* dialog)> m_modalRun;
    QLabel* lblPlik = nullptr;
    QLineEdit* edtPlik = nullptr;
    QPushButton* btnPlik = nullptr;
    QLabel* lblOpis = nullptr;
    QLineEdit* edtOpis = nullptr;
    QPushButton* btnDodaj = nullptr;
    QPushButton* btnAnuluj = nullptr;
};

class TfrmUserDictionaries : public QDialog {
    Q_OBJECT
public:
    TfrmUserDictionaries(TTransSettings& settings, TDictionaryOpening* opening, QWidget* parent = nullptr);

    // Makes the pair current and shows the list modally.
    void Execute(int pair);
    // Makes the pair current without showing the list (also from the pair combo).
    void SetPair(int pair);
    void FillList(int selectRow);
    void UpdateButtons();

    void btnDodajClick();
    void btnOtworzClick();
    void btnEdytujClick();
    void btnUsunClick();
    void btnUstawBiezacyClick();

    void ApplyOptions();
    void ApplyLanguage();
    int Pair() const { return m_pair; }
    int SelectedRow() const;
    // The current pair's list, or null when its set is not open.
    TUserDictionariesSettings* List() const;

    // The dialog that adds, opens and edits an entry of the list.
    TfrmUserDictionariesAdd* AddDialog() const { return m_addDialog; }
    // Runs the list instead of exec when set (tests).
    void SetModalRun(std::function<int(QDialog* dialog)> run) { m_modalRun = std::move(run); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addDictionary(int mode);
    void showError(const TUserDictionariesSettings& list);
    void resizeColumns();

    TTransSettings& m_settings;
    TDictionaryOpening* m_opening;
    int m_pair = 0;
    TfrmUserDictionariesAdd* m_addDialog = nullptr;
    std::function<int(QDialog* dialog)> m_modalRun;
    QLabel* lblDirection = nullptr;
    QComboBox* cmbDirection = nullptr;
    QTreeWidget* lsvSlowniki = nullptr;
    QPushButton* btnDodaj = nullptr;
    QPushButton* btnOtworz = nullptr;
    QPushButton* btnEdytuj = nullptr;
    QPushButton* btnUsun = nullptr;
    QPushButton* btnUstawBiezacy = nullptr;
    QPushButton* btnZamknij = nullptr;
};

} // namespace wf
