#pragma once

// TfrmUserDictAdd: the modal dialog that writes one word and its translation, with the grammar data the
// engine inflects them by, into the active user dictionary of a language pair (the translator's subset
// of the pair). The working modes of a running translation, the spell check and the user-dictionary
// editor open it:
//
//     const int entry = UserDictAddDialog().AddWord(pair, fixedHeadword);  // -1: cancelled
//     if (entry >= 0) use(UserDictAddDialog().edtTlumaczenie->text());
//
// After either call the translation edit still holds the translation as typed.

#include <QDialog>
#include <QList>

#include <bitset>

#include "translator/dictionary-window/user_word_tables.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace wf {

class TCheckListBox;
class TDictionariesSubset;
class TTransMainDictionary;
class TTransSettings;



// The word classes of both part-of-speech lists, in their order.
inline constexpr int UserWordClasses[12] = {0, 1, 2, 3, 4, 5, 6, 7, 10, 9, 12, 13};
// The subset of a pair whose user dictionary the user edits.
inline constexpr int UserEditingSubset = 3;
// Products from this id on let the user give inflected forms and inflection patterns.
inline constexpr int FirstProductWithForms = 15;

class TfrmUserDictAdd : public QDialog {
    Q_OBJECT
public:
    explicit TfrmUserDictAdd(TTransSettings& settings, QWidget* parent = nullptr);

    // Adds a word (headword empty) or a new meaning of a fixed headword. The entry's index after the
    // addition; -1 when cancelled or when the dictionary refused the text (its message was shown).
    int AddWord(int pair, const QString& headword);
    // Replaces one meaning of an entry; true when replaced.
    bool EditMeaning(int pair, int entry, int subentry, int meaning);

    // The user dictionary the dialog writes to (null before the first call or without dictionaries).
    TTransMainDictionary* UserDictionary() const;
    // The state the choices give (for the callers and tests).
    int WordClass() const;        // class of the word's combo (13 when none)
    int TranslationClass() const; // class of the translation's combo
    QString WordGenderCode() const;
    QString TranslationGenderCode() const;
    QString InflectionCode() const;
    // The translation as typed.
    QString Translation() const;

    // Runs the dialog instead of exec when set (tests fill it in and give a QDialog result).
    void SetModalRun(std::function<int(QDialog* dialog)> run) { m_modalRun = std::move(run); }

    void ApplyOptions();
    void ApplyLanguage();

signals:
    // Opens a pair's dictionaries; nobody connected: the settings' hook.
    void openDictionarySetRequested(int sourceLanguage, int targetLanguage);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void setDirection(int pair);
    void fillClasses(QComboBox* combo);
    void wordClassChanged();
    void translationClassChanged();
    void translationGenderChanged();
    void fillProfiles(const std::function<bool(int code)>& checked);
    void editsChanged();
    int run();
    static int classOf(const QComboBox* combo);
    static void selectClass(QComboBox* combo, int wordClass);
    QString genderCode(const QComboBox* combo, const QList<TSlowoRodzajInfo>& rows, int wordClass,
                       int language) const;
    std::bitset<256> profileSet() const;
    void showRefusal();
    bool formsAllowed() const;

    TTransSettings& m_settings;
    int m_pair = 0;
    int m_source = 0;
    int m_target = 0;
    TDictionariesSubset* m_subset = nullptr;
    QList<TSlowoRodzajInfo> m_wordGenders;
    QList<TSlowoRodzajInfo> m_translationGenders;
    QList<TSlowoOdmianaInfo> m_inflections;
    bool m_keysHooked = false;
    std::function<int(QDialog* dialog)> m_modalRun;
    QLabel* lblWyraz = nullptr;
    QLineEdit* edtWyraz = nullptr;
    QLabel* lblCzescMowyWyraz = nullptr;
    QComboBox* cmbCzescMowyWyraz = nullptr;
    QLabel* lblRodzajWyraz = nullptr;
    QComboBox* cmbRodzajWyraz = nullptr;
    QCheckBox* chbUwzgledniajFormy = nullptr;
    QLabel* lblTlumaczenie = nullptr;
    QLineEdit* edtTlumaczenie = nullptr;
    QLabel* lblCzescMowyTlum = nullptr;
    QComboBox* cmbCzescMowyTlum = nullptr;
    QLabel* lblRodzajTlum = nullptr;
    QComboBox* cmbRodzajTlum = nullptr;
    QLabel* lblOdmianaTlum = nullptr;
    QComboBox* cmbOdmianaTlum = nullptr;
    QLabel* lblProfil = nullptr;
    TCheckListBox* lsbProfile = nullptr;
    QPushButton* btnDodaj = nullptr;
    QPushButton* btnAnuluj = nullptr;
};

// The questions and messages of the user-dictionary windows (the program installs its ask dialog; null:
// a plain message box).
class AskInterface;
void SetUserDictAsk(AskInterface* ask);
void ShowUserDictMessage(QWidget* owner, const QString& text, int alignment);
// Asks a question of kind AskKindYesNo (or another kind) through the same ask; the AskResult code.
int AskUserDictQuestion(QWidget* owner, const QString& text, int kind, int alignment);

// The program's one dialog, made on first use over the current settings object.
TfrmUserDictAdd& UserDictAddDialog();

} // namespace wf
