#pragma once

// TfrmWordsNotTranslated: the words a direction's translations leave as they are (names, brands, terms),
// with their two marks: ignore case (a capitalised word of the text also matches) and include inflections
// (the word's forms are left alone too). Changes go straight into the pair's list, which is saved with the
// user data.

#include "translator/side-windows/side_window_texts.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace wf {

class TTransWordsNotTranslatedDictionary;

class TfrmWordsNotTranslated : public QWidget {
    Q_OBJECT
public:
    explicit TfrmWordsNotTranslated(QWidget* parent = nullptr);

    void Open(int pair);
    void SetDirection(int pair);
    void ApplySettings();
    void ApplyGuiTexts();
    void FillList();

    // The text of a row: the word with " [ignore]" and " [inflections]" as its flags have them.
    QString RowText(int index) const;
    // The direction's list (null before a direction is open).
    TTransWordsNotTranslatedDictionary* words() const { return Words; }
    // Makes sure the dictionaries of two languages are loaded (the settings' hook does when none is set).
    void SetDictionaryOpener(TDictionarySetOpener opener);

private:
    void btnDodajClick();
    void btnUsunClick();
    void openDictionaries(int source, int target);
    void updateButtons();

    TDictionarySetOpener OpenDictionarySet;

    int Pair = 0;
    int SourceLanguage = 0;
    int TargetLanguage = 0;
    TTransWordsNotTranslatedDictionary* Words = nullptr;

    QLabel* lblDirection = nullptr;
    QComboBox* cmbDirection = nullptr;
    QLineEdit* edtSlowo = nullptr;
    QPushButton* btnDodaj = nullptr;
    QCheckBox* chbIngorujWielkosc = nullptr;
    QCheckBox* chbUwzgledniajFormy = nullptr;
    QListWidget* lsbNieTlum = nullptr;
    QPushButton* btnUsun = nullptr;
    QPushButton* btnZamknij = nullptr;
};

} // namespace wf
