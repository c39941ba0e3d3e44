#pragma once

// TfrmMainPlugins: the window of WrenfieldPlugIn. It lists the host programs of the edition found on the
// machine, each checked when the plug-in is installed there; "Update" installs the plug-in of every host
// that was checked and removes it from every host that was unchecked, then reports per program (the
// browsers' line for each browser, and for Chromium the step left to the user), and stores the interface
// language the plug-ins use.

#include "foundation/base/ask_interface.h"
#include "setup/plugin-config/plugin_hosts.h"

#include <QWidget>

#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

namespace wf {

class TLanguageButtons;

class TfrmMainPlugins : public QWidget {
    Q_OBJECT
public:
    // The window's design size at 120 pixels per inch, shown at 96.
    static constexpr int DesignWidth = 723;
    static constexpr int DesignHeight = 430;
    static int Scaled(int designPixels) { return designPixels * 96 / 120; }

    explicit TfrmMainPlugins(const TPluginHostEnvironment& environment = {}, QWidget* parent = nullptr);

    // Interface language, captions and the installation font.
    void SetLanguage(int language);
    // Fills the check list from the host list: every host checked when its plug-in is installed; those
    // states become the initial ones.
    void FillHostList();
    // What the window does when it is first shown: the language stored for the plug-ins, the language
    // buttons, the picture, the host list.
    void FormShow();
    // Takes another host list and fills the check list from it.
    void SetHostList(const QStringList& hostList);
    void btnUpdateClick();

    int Language() const { return m_language; }
    const QStringList& HostList() const { return m_hostList; }
    const std::vector<bool>& InitialStates() const { return m_initialStates; }

    // The report line of a program that is prepared but takes the extension only from the user, who loads
    // it unpacked from the folder (authored here: the installation texts have none).
    static QString ByHandText(int language, const QString& program, const QString& folder);

    // Who is shown the report of an update (not owned; one OK question, centred); null: the ask dialog
    // with one OK button over the window.
    void SetAsk(AskInterface* ask) { m_ask = ask; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void languageClicked(int language);
    void showReportDialog(const QString& report);

    TPluginHostEnvironment m_environment;
    AskInterface* m_ask = nullptr;
    int m_language = 0;
    QStringList m_hostList;
    std::vector<bool> m_initialStates;
    bool m_shown = false;

    // ---- parts (reached from outside by their object names) ----
    QWidget* pnlLeft = nullptr;
    QLabel* imgLeft = nullptr;
    QWidget* pnlKonfig = nullptr;
    QLabel* lblKonfig = nullptr;
    QListWidget* clbKonfig = nullptr;
    QLabel* lblJezyk = nullptr;
    TLanguageButtons* languageButtons = nullptr;
    QWidget* pnlBottom = nullptr;
    QPushButton* btnUpdate = nullptr;
    QPushButton* btnZamknij = nullptr;
};

} // namespace wf
