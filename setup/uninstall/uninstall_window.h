#pragma once

// TfrmMainDeinstall: the window of WrenfieldUnInstall, in two steps: the options (whether the user's
// dictionaries go too, the language) and the result (what remains, if anything).

#include "foundation/base/ask_interface.h"
#include "setup/uninstall/uninstaller.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;

namespace wf {

class TLanguageButtons;

class TfrmMainDeinstall : public QWidget {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 633;
    static constexpr int ClientHeight = 376;

    explicit TfrmMainDeinstall(const TUninstallEnvironment& environment = {}, QWidget* parent = nullptr);

    void SetLanguage(int language);
    // Moves by the change (-1, 0, +1) when the step stays within 1-2, and shows the step.
    void ShowStep(int change);
    void ShowStepCaption();
    // What the window does when it is first shown: the language (the stored one, else the default), the
    // buttons, the picture, step 1.
    void FormShow();
    // Runs the removal and shows its result in the result step's texts.
    void Uninstall();
    // Shows a removal's result: the result text and, when something remains, the list of it.
    void ShowResult(const TUninstallResult& result);
    void btnDalejClick();
    void btnZamknijClick();

    int Step() const { return m_step; }
    int Language() const { return m_language; }
    const TUninstallResult& Result() const { return m_result; }

    // Who is asked the window's questions (not owned; kinds and results of the installation programs:
    // 6 Yes, 7 No); null: the installation ask dialog over the window.
    void SetAsk(AskInterface* ask) { m_ask = ask; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void languageClicked(int language);
    void appendStatus(const QString& line);

    TUninstallEnvironment m_environment;
    AskInterface* m_ask = nullptr;
    TUninstallResult m_result;
    int m_step = 1;
    int m_language = 0;
    bool m_shown = false;

    // ---- parts (reached from outside by their object names) ----
    QLabel* imgLeft = nullptr;
    QWidget* pnlTop = nullptr;
    QLabel* lblTytul = nullptr;
    QLabel* lblKrok = nullptr;
    QStackedWidget* steps = nullptr;
    QWidget* pnlIntro = nullptr;
    QLabel* lblDeinstalujOpcje = nullptr;
    QCheckBox* chbUsunSU = nullptr;
    QLabel* lblDeinstaluj = nullptr;
    QLabel* lblJezyk = nullptr;
    TLanguageButtons* languageButtons = nullptr;
    QWidget* pnlKoniec = nullptr;
    QLabel* lblKoniec = nullptr;
    QPlainTextEdit* memPliki = nullptr;
    QPushButton* btnDalej = nullptr;
    QPushButton* btnZamknij = nullptr;
};

} // namespace wf
