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
    // The dialogs it opens (not owned; null: the program's own).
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

    std::function<void(int sourceLanguage, int targetLanguage)> OpenDictionarySet;
    TfrmUserDictAdd* AddDialog = nullptr;
    TfrmOBWInputBox* InputBox = nullptr;
    TfrmUserDictExport* ExportDialog = nullptr;

    QLabel* lblDirection;
    QComboBox* cmbDirection;
    QWidget* pnlDodajStandard;
    QSplitter* splitter;
    QWidget* pnlSlownik;
    QListWidget* lsbSlownik;
    QTreeWidget* lsvZnaczenia;
    QPushButton* btnDodajZnaczenie;
    QPushButton* btnUsunZnaczenie;
    QPushButton* btnEdytujZnaczenie;
    QLabel* lblTlumaczWProfilach;
    QPlainTextEdit* memProfile;
    QPushButton* btnDodaj;
    QPushButton* btnUsun;
    QPushButton* btnZmien;
    QPushButton* btnEksport;
    QPushButton* btnImport;
    QPushButton* btnDodawanieSzybkie;
    QPushButton* btnZamknij;
    QWidget* pnlDodajSzybko;
    QLabel* lblSzybkoTekst;
    QPlainTextEdit* memDodajSzybko;
    QLabel* lblSzybkoCzesciMowy;
    QPushButton* btnDodajSzybko;
    QPushButton* btnDodawanieStandardowe;
    QPushButton* btnZamknijSzybko;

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
};

// The program's one editor, made on first use over the current settings object.
TfrmUserDict& UserDictEditor();
// The editor when it was made (over the current settings object), else null.
TfrmUserDict* ExistingUserDictEditor();

} // namespace wf
