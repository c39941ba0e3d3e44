#pragma once

// TfrmInfo, the about box: the product name, the program's title with its version, the ownership notice
// and the legal notice beside the logo. Holding exactly Shift and Alt (memory figure) or Shift, Alt and
// Ctrl (a fixed text) while the logo is clicked opens the hidden box TfrmFun; every key press and release
// sets the choice anew, so letting go of a key before the click changes or clears it.

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;

namespace wf {

class TfrmFun : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFun(QWidget* parent = nullptr);
    // Fills the label by the mode (2: the memory in use; otherwise the fixed text) and shows the box modally.
    int Execute(int mode);
    // The label's text for a mode.
    static QString TextForMode(int mode);
    void ApplyGuiTexts();

    // What shows the box modally and returns its result (QDialog::exec unless set); tests replace it.
    using TModalRunner = std::function<int(TfrmFun&)>;
    void SetModalRunner(TModalRunner runner);

private:
    TModalRunner RunModal;

    QLabel* lblFun = nullptr;
    QPushButton* btnOK = nullptr;
};

// The bytes the allocator has handed out (in use plus mapped blocks), 64-bit.
qint64 MemoryInUse();

class TfrmInfo : public QDialog {
    Q_OBJECT
public:
    explicit TfrmInfo(QWidget* parent = nullptr);

    // The hidden-box mode the modifiers of a key event give: 1 Shift+Alt+Ctrl, 2 Shift+Alt, else 0.
    static int HiddenBoxMode(Qt::KeyboardModifiers modifiers);

    void FormShow();
    void FormKeyDown(Qt::KeyboardModifiers modifiers);
    void imgLogoClick();
    void ApplyGuiTexts();

    // The hidden-box mode the last key set (0 none).
    int hiddenMode() const { return HiddenMode; }
    // The hidden box (made on first use when none is set).
    void SetFun(TfrmFun* fun) { Fun = fun; }
    bool HasFun() const { return Fun != nullptr; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int HiddenMode = 0;
    TfrmFun* Fun = nullptr;

    QLabel* imgLogo = nullptr;
    QLabel* lblInfo = nullptr;
    QLabel* lblOstrzezenie = nullptr;
    QPushButton* btnOK = nullptr;
};

} // namespace wf
