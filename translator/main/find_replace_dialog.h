#pragma once

// The translator's modeless find and replace windows. They hold the user's input, the options and a busy
// state; the search itself belongs to whoever takes their requests (the current tab).
// Request codes: 0 find next, 1 replace, 2 replace all, 3 stop the operation under way.

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QGridLayout;
class QVBoxLayout;

namespace wf {

class TfrmFindTextDialog : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFindTextDialog(QWidget* owner = nullptr);

    bool Busy() const { return m_busy; }
    virtual void SetBusy(bool busy);
    void ApplyGuiTexts();
    // The search edit (and the replacement edit) for text of the language: the interface font, and the
    // keyboard maps of the language for its special letters.
    virtual void SetEditLanguage(int language);

    // What the user asks for: the text searched and the options.
    QString SearchText() const;
    void SetSearchText(const QString& text);
    bool WholeWords() const;
    bool MatchCase() const;
    bool WholeDocument() const;

signals:
    // The user asks for an operation (the request codes above).
    void actionRequested(int kind);

protected:
    TfrmFindTextDialog(QWidget* owner, bool replace);
    void request(int kind);
    virtual void updateButtons();
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    // Gives an edit of the dialog the language's keyboard maps and font.
    static void setupEdit(QLineEdit* edit, int language);

    QLabel* lblZnajdz;
    QLineEdit* edtZnajdz;
    QCheckBox* chbTylkoCaleWyrazy;
    QCheckBox* chbUwzgledniajWielkoscLiter;
    QCheckBox* chbSzukajWCalymDokumencie;
    QPushButton* btnZnajdzNastepny;
    QPushButton* btnAnuluj;
    bool m_busy = false;
    QGridLayout* m_grid = nullptr;
    QVBoxLayout* m_buttons = nullptr;

private:
    void build(bool replace);
};

class TfrmReplaceTextDialog : public TfrmFindTextDialog {
    Q_OBJECT
public:
    explicit TfrmReplaceTextDialog(QWidget* owner = nullptr);
    void SetBusy(bool busy) override;
    void ApplyReplaceTexts();
    void SetEditLanguage(int language) override;

    QString ReplacementText() const;
    // The progress of a replace-all: started over 0..maximum (at least 1), moved to a value (kept inside the
    // range), ended full.
    void StartProgress(int maximum);
    void SetProgress(int value);
    void EndProgress();

protected:
    void updateButtons() override;

private:
    void setReplaceTabOrder();

    QLabel* lblZamien;
    QLineEdit* edtZamien;
    QPushButton* btnZamien = nullptr;
    QPushButton* btnZamienWszystko = nullptr;
    QProgressBar* prbPostep;
};

} // namespace wf
