#pragma once

// The one message box of the programs: a question with one, two or three buttons, optionally a
// do-not-show-again box or a progress bar, shown modally or as a floating panel that stays on top
// while a translation runs behind it.

#include "foundation/product/gui_text_ids.h"
#include "foundation/base/ask_interface.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace wf {

class TfrmAskDialog : public QDialog, public AskInterface {
    Q_OBJECT
public:
    explicit TfrmAskDialog(QWidget* parent = nullptr);

    // Called when the single button of kind 4 is clicked (empty: the click only sets the stop flag).
    std::function<void()> OnButton;
    // With the counter on, the progress position also shows as "position/first-last" in the caption.
    bool ShowCounter = false;

    // control (may be null: the screen) gives the rectangle to centre on; alignment 0 left, 1 right,
    // 2 centre. Returns the modal result for kinds 0-2 and 0 for kinds 3 and 4.
    int Ask(QWidget* control, const QString& text, int kind, int alignment, bool checkBox, bool progressBar);
    bool IsDontShowAgainChecked() const override;
    // The shape of the translation workers' progress events; extra is ignored.
    void SetProgressRange(QObject* sender, int first, int last, int extra);
    void SetProgressPosition(QObject* sender, int a, int b, int position);
    // Font and texts from the settings object in the current interface language.
    void ApplyTexts();

    // Set by the Abort button of kind 4; cleared by every Ask.
    bool StopRequested() const override { return m_stop; }
    void ClearStop() { m_stop = false; }

    int AskUser(const QString& text, int kind, int alignment, bool checkBox, bool progressBar) override {
        return Ask(nullptr, text, kind, alignment, checkBox, progressBar);
    }
    void HideQuestion() override { hide(); }

    QLabel* lblPytanie;
    QPushButton* btnTak;
    QPushButton* btnNie;
    QPushButton* btnAnuluj;
    QCheckBox* chbNiePokazuj;
    QProgressBar* prbPostep;

public slots:
    // Esc and closing the window give the cancel button's result; in kind 4 they press Abort.
    void reject() override;

protected:
    // The interface text of the id that ApplyTexts puts on the dialog: the settings object's, else the
    // fallback. A dialog of a program without the settings object takes its texts elsewhere.
    virtual QString InterfaceText(TGuiText id, const char* fallback) const;

private:
    void yesClicked();

    int m_kind = AskKindOk;
    bool m_stop = false;
    int m_first = 0;
    int m_last = 0;
    QString m_abortText;
};

} // namespace wf
