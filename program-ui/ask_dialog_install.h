#pragma once

// The small question dialog of the installation programs (plug-in configuration, uninstaller, and the
// plug-in server that shares their modules): a centred message over one to three buttons, sized to the
// message, with the installation programs' own texts and font.

#include <QDialog>

class QFont;
class QLabel;
class QPushButton;

namespace wf {

// Kinds of AskInstall.
inline constexpr int AskInstallOk = 0;          // one button "OK"
inline constexpr int AskInstallYesNo = 1;       // Yes and No
inline constexpr int AskInstallOkCancel = 2;    // "OK" and Cancel (the second button, result 7)
inline constexpr int AskInstallYesNoCancel = 3; // Yes, No and Cancel

// The installation font: "Tahoma" when installed, else the desktop's font. Chosen once at start-up.
QString ChooseInstallFont();
// The chosen font's name (empty before ChooseInstallFont).
QString InstallFontName();
// Sets the font's family to the installation font (nothing before ChooseInstallFont).
void ApplyInstallFont(QFont& font);

class TfrmAskDialogInstall : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAskDialogInstall(QWidget* parent = nullptr);

    // Font, caption and button texts in the interface language.
    void SetLanguage(int language);
    // Puts the text in and lays the dialog out for the kind (0-3): the label takes the text's natural
    // width, at most 400 pixels, wrapping beyond it, and at least the width of the button row, which is
    // centred under it.
    void Arrange(const QString& text, int kind);
    int Kind() const { return m_kind; }
    // What AskInstall does with this dialog.
    int Ask(QWidget* owner, const QString& text, int kind);

    static constexpr int LabelLeft = 16;
    static constexpr int LabelTop = 16;
    static constexpr int MaxLabelWidth = 400;
    static constexpr int ButtonWidth = 97;
    static constexpr int ButtonHeight = 23;
    static constexpr int ButtonGap = 8;

public slots:
    // Esc gives the cancel button's result: No for kinds 1 and 2, Cancel for kind 3, OK for kind 0.
    void reject() override;

private:
    int m_kind = AskInstallOk;

    // ---- parts (reached from outside by their object names) ----
    QLabel* lblPytanie = nullptr;
    QPushButton* btnTak = nullptr;
    QPushButton* btnNie = nullptr;
    QPushButton* btnAnuluj = nullptr;
};

// Shows the question modally, centred on the owner (on the screen without one), and returns the modal
// result: 6 for the first button ("OK" or Yes), 7 for the second (No, or Cancel in kind 2), 2 for Cancel.
// The dialog's captions are as before afterwards.
int AskInstall(TfrmAskDialogInstall* dialog, QWidget* owner, const QString& text, int kind);

// The installation ask dialog the programs share (created by CreateInstallModules); null until then.
extern TfrmAskDialogInstall* frmAskDialogInstall;

} // namespace wf
