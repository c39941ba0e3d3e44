#pragma once

// TfrmUserDict: the non-modal window in which the user browses and edits the active user dictionary of a
// language pair: its headwords, the meanings of the selected one with their part of speech, translation
// and text profiles, and a quick mode that adds many "word+letter+translation" definitions typed in one
// memo. Words and meanings are added and edited through the user word dialog, headwords renamed through
// the input box, and the dictionary exported and imported through the export dialog. Every change goes
// through the dictionary, whose change handler saves the user data, tells the other programs and
// refreshes this window.
//
// The main window's add-to-dictionary command and the dictionary window's add-word command call
// UserDictEditor().Open(pair).

#include <QList>
#include <QPair>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QTreeWidget;

namespace wf {

class TDictionariesSubset;
class TfrmOBWInputBox;
class TfrmUserDictAdd;
class TfrmUserDictExport;
class TTransMainDictionary;
class TTransSettings;

class TfrmUserDict : public QWidget {
    Q_OBJECT
public:
    explicit TfrmUserDict(TTransSettings& settings, QWidget* parent = nullptr);
    ~TfrmUserDict() override;

    // Switches to the standard panel, sets the pair, refreshes and shows the window.
    void Open(int pair);
    // Rebuilds the headword list keeping the selected row, and shows the meanings.
    void Refresh();
    void WyswietlSlowa();
    void WyswietlZnaczenia();
    void SetDirection(int pair);

    int Pair() const { return m_pair; }
    TTransMainDictionary* UserDictionary() const;

    void ApplyOptions();
    void StoreOptions();
    void ApplyLanguage();

    // The commands.
    void btnDodajClick();
    void btnDodajZnaczenieClick();
    void btnEdytujZnaczenieClick();
    void btnUsunZnaczenieClick();
    void btnUsunClick();
    void btnZmienClick();
    void btnEksportClick();
    void btnImportClick();
    void btnDodajSzybkoClick();
    void ShowQuickPanel(bool quick);

    // The dialogs it opens (not owned; null: the program's own).
    void SetAddDialog(TfrmUserDictAdd* dialog) { m_addDialog = dialog; }
    void SetInputBox(TfrmOBWInputBox* box) { m_inputBox = box; }
    void SetExportDialog(TfrmUserDictExport* dialog) { m_exportDialog = dialog; }

signals:
    // Opens a pair's dictionaries (for the editor and its add dialog); nobody connected: the settings'
    // hook.
    void openDictionarySetRequested(int sourceLanguage, int targetLanguage);

private:
    void meaningSelectionChanged();
    void fillPairs();
    TfrmUserDictAdd& addDialog();
    TfrmOBWInputBox& inputBox();
    TfrmUserDictExport& exportDialog();
    // Shows the reason the dictionary refused the last edit, when it did.
    void showRefusal();

    TTransSettings& m_settings;
    int m_pair = 0;
    int m_source = 0;
    int m_target = 0;
    TDictionariesSubset* m_subset = nullptr;
    QList<QPair<int, int>> m_rows; // subentry and meaning of each meanings row
    QStringList m_profileTexts;
    std::unique_ptr<TfrmOBWInputBox> m_ownInputBox;
    std::unique_ptr<TfrmUserDictExport> m_ownExport;
    TfrmUserDictAdd* m_addDialog = nullptr;
    TfrmOBWInputBox* m_inputBox = nullptr;
    TfrmUserDictExport* m_exportDialog = nullptr;
    QLabel* lblDirection = nullptr;
    QComboBox* cmbDirection = nullptr;
    QWidget* pnlDodajStandard = nullptr;
    QSplitter* splitter = nullptr;
    QWidget* pnlSlownik = nullptr;
    QListWidget* lsbSlownik = nullptr;
    QTreeWidget* lsvZnaczenia = nullptr;
    QPushButton* btnDodajZnaczenie = nullptr;
    QPushButton* btnUsunZnaczenie = nullptr;
    QPushButton* btnEdytujZnaczenie = nullptr;
    QLabel* lblTlumaczWProfilach = nullptr;
    QPlainTextEdit* memProfile = nullptr;
    QPushButton* btnDodaj = nullptr;
    QPushButton* btnUsun = nullptr;
    QPushButton* btnZmien = nullptr;
    QPushButton* btnEksport = nullptr;
    QPushButton* btnImport = nullptr;
    QPushButton* btnDodawanieSzybkie = nullptr;
    QPushButton* btnZamknij = nullptr;
    QWidget* pnlDodajSzybko = nullptr;
    QLabel* lblSzybkoTekst = nullptr;
    QPlainTextEdit* memDodajSzybko = nullptr;
    QLabel* lblSzybkoCzesciMowy = nullptr;
    QPushButton* btnDodajSzybko = nullptr;
    QPushButton* btnDodawanieStandardowe = nullptr;
    QPushButton* btnZamknijSzybko = nullptr;
};

// The program's one editor, made on first use over the current settings object.
TfrmUserDict& UserDictEditor();
// The editor when it was made (over the current settings object), else null.
TfrmUserDict* ExistingUserDictEditor();

} // namespace wf
