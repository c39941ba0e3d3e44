#pragma once

// TfrmDictSearchDialog, the small dialog of the dictionary program that finds headwords by pattern: "?"
// stands for any one character and "*" for any run of characters; a pattern with "*" must match a whole
// headword, one without it may match inside a headword (with whole words only, bounded by blanks or the
// ends). The dialog is shown without waiting and stays on top; its search button hands the pattern to the
// dictionary window through OnSearch and leaves the dialog open.
//
// Created once with the program; only the dictionary program (mode 5) registers its listeners with the
// settings object. The two boxes are the options "EditFindMatchCase" and "EditFindWholeWord", which the
// translator's find dialogs share.

#include "foundation/product/gui_text_ids.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace wf {

class TfrmDictSearchDialog : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDictSearchDialog(QWidget* parent = nullptr);

    // Sets the pair, the boxes from the options, and shows the dialog without waiting.
    void Execute(int pair);
    // Nothing when the pair is unchanged; otherwise the edit takes the interface font's name and size and
    // types the source language's letters.
    void SetPair(int pair);
    int Pair() const { return m_pair; }

    // Listeners of the settings object (the dictionary program only).
    void ApplySettings();
    void ApplyGuiTexts();

signals:
    // The search button: the pattern, whole words and match case.
    void searchRequested(const QString& pattern, bool wholeWords, bool matchCase);

private:
    void patternChanged();
    void storeOptions();
    void search();
    QString text(TGuiText id) const;

    int m_pair = 0;
    QWidget* Panel1 = nullptr;
    QLabel* lblSzukaj = nullptr;
    QLineEdit* edtSzukaj = nullptr;
    QLabel* lblInfo = nullptr;
    QCheckBox* chbMatchCase = nullptr;
    QCheckBox* chbWholeWord = nullptr;
    QWidget* Panel2 = nullptr;
    QPushButton* btnSzukaj = nullptr;
    QPushButton* btnZamknij = nullptr;
};

} // namespace wf
