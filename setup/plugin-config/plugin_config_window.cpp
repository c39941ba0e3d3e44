/*
 * Builds the plug-in configuration window and carries out the changes the user ticks in it. The
 * first show event runs FormShow, which sets the language, loads the picture, builds the host list
 * and fills the check list from it. FillHostList also records in m_initialStates what was
 * installed, and btnUpdateClick compares the check marks with those states to decide which hosts
 * to install or remove. The three sequences m_hostList, m_initialStates and the rows of clbKonfig
 * share one index, so they have to be refilled together. The install and remove work itself is
 * done by the functions of plugin_hosts.
 */
#include "setup/plugin-config/plugin_config_window.h"

#include "foundation/language/language_table.h"
#include "foundation/product/app_functions.h"
#include "foundation/product/install_folders.h"
#include "foundation/product/product_record.h"
#include "foundation/ui/ask_dialog.h"
#include "installation/install_texts.h"
#include "program-ui/ask_dialog_install.h"
#include "program-ui/install_pictures.h"
#include "program-ui/language_buttons.h"

#include <QDebug>
#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <utility>

namespace wf {

namespace {

// The plug-in texts' ids.
constexpr int TextCaption = 320;
constexpr int TextInstruction = 321;
constexpr int TextUpdated = 322;
constexpr int TextUpdateFailed = 323;
constexpr int TextUpdate = 264;

// Puts the argument in place of each "%s" of the installation text. The texts use "%s", not Qt's
// "%1", so QString::arg would not fill them. A text without the marker comes back unchanged.
QString formatted(int language, int id, const QString& argument) {
    QString text = GetInstallText(language, id);
    text.replace(QLatin1String("%s"), argument);
    return text;
}

} // namespace

// Creates the parts and connects them, but leaves the labels, buttons and host list empty until
// FormShow runs. The caption set here is replaced there by SetLanguage.
TfrmMainPlugins::TfrmMainPlugins(const TPluginHostEnvironment& environment, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_environment(environment) {
    setObjectName(QStringLiteral("frmMainPlugins"));
    setWindowTitle(QString::fromUtf8("Konfiguracja dodatków"));
    // Scaled uses integer division, so fractions are dropped: 723 * 96 / 120 gives 578 and 430 *
    // 96 / 120 gives 344.
    setFixedSize(Scaled(DesignWidth), Scaled(DesignHeight));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* upper = new QHBoxLayout();
    upper->setSpacing(0);
    outer->addLayout(upper, 1);

    // Left: the picture in a raised panel.
    auto* left = new QFrame(this);
    left->setFrameStyle(QFrame::Panel | QFrame::Raised);
    left->setLineWidth(1);
    left->setFixedWidth(Scaled(157));
    pnlLeft = left;
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(2, 2, 2, 2);
    imgLeft = new QLabel(left);
    imgLeft->setAlignment(Qt::AlignCenter);
    leftLayout->addWidget(imgLeft);
    upper->addWidget(left);

    // The main area: instruction, host list, language row.
    pnlKonfig = new QWidget(this);
    auto* main = new QVBoxLayout(pnlKonfig);
    // Scaled(8) is 6, so the border is 8 pixels. The bottom row uses the same value, which keeps
    // its buttons in line with the edges of the list above.
    const int border = Scaled(8) + 2;
    main->setContentsMargins(border, border, border, border);
    main->setSpacing(Scaled(8));
    lblKonfig = new QLabel(pnlKonfig);
    lblKonfig->setWordWrap(true);
    lblKonfig->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblKonfig->setMinimumHeight(Scaled(56));
    main->addWidget(lblKonfig);
    clbKonfig = new QListWidget(pnlKonfig);
    clbKonfig->setObjectName(QStringLiteral("clbKonfig"));
    clbKonfig->setMinimumHeight(Scaled(220) - 40);
    main->addWidget(clbKonfig, 1);
    auto* languageRow = new QHBoxLayout();
    languageRow->setSpacing(4);
    lblJezyk = new QLabel(pnlKonfig);
    languageRow->addWidget(lblJezyk, 0, Qt::AlignVCenter);
    languageButtons = new TLanguageButtons(pnlKonfig);
    languageRow->addWidget(languageButtons, 0, Qt::AlignVCenter);
    languageRow->addStretch(1);
    main->addLayout(languageRow);
    upper->addWidget(pnlKonfig, 1);

    // Bottom: a line, "Update" on the left, "Close" on the right.
    pnlBottom = new QWidget(this);
    pnlBottom->setFixedHeight(Scaled(43) + 4);
    auto* bottom = new QVBoxLayout(pnlBottom);
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->setSpacing(0);
    auto* line = new QFrame(pnlBottom);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    bottom->addWidget(line);
    auto* buttons = new QHBoxLayout();
    buttons->setContentsMargins(border, 0, border, 0);
    btnUpdate = new QPushButton(pnlBottom);
    btnUpdate->setDefault(true);
    btnUpdate->setAutoDefault(true);
    btnUpdate->setMinimumWidth(Scaled(100));
    btnZamknij = new QPushButton(pnlBottom);
    btnZamknij->setMinimumWidth(Scaled(100));
    buttons->addWidget(btnUpdate);
    buttons->addStretch(1);
    buttons->addWidget(btnZamknij);
    bottom->addLayout(buttons, 1);
    outer->addWidget(pnlBottom);

    connect(btnUpdate, &QPushButton::clicked, this, &TfrmMainPlugins::btnUpdateClick);
    connect(btnZamknij, &QPushButton::clicked, this, &QWidget::close);
    connect(languageButtons, &TLanguageButtons::LanguageClicked, this, &TfrmMainPlugins::languageClicked);
    // Tests and the window pictures reach the parts by these names.
    const std::pair<QObject*, const char*> parts[] = {
        {pnlLeft, "pnlLeft"},     {imgLeft, "imgLeft"},     {pnlKonfig, "pnlKonfig"},
        {lblKonfig, "lblKonfig"}, {lblJezyk, "lblJezyk"},   {languageButtons, "languageButtons"},
        {pnlBottom, "pnlBottom"}, {btnUpdate, "btnUpdate"}, {btnZamknij, "btnZamknij"}};
    // A part that already has an object name keeps it. clbKonfig was named when it was created and
    // is therefore not in the table.
    for (const auto& [part, name] : parts)
        if (part && part->objectName().isEmpty()) part->setObjectName(QLatin1String(name));
}

// Qt sends a show event again when a hidden window is shown once more. m_shown keeps that from
// moving the window back to the centre and from refilling the list over check marks not yet
// applied.
void TfrmMainPlugins::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_shown) return;
    m_shown = true;
    // rect().center() is half the window's size, so subtracting it puts the window's middle, not
    // its corner, on the centre of the area left free by desktop panels.
    if (const QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
    FormShow();
}

// SetLanguage has to come first, because it sets the m_language that the language buttons then
// show as pressed.
void TfrmMainPlugins::FormShow() {
    SetLanguage(AppFunctions().ReadExtLang());
    lblJezyk->setText(InstallLanguageLabelText());
    languageButtons->SetDown(m_language);
    // The 6 pixels are the panel's frame line of 1 and layout margin of 2 on both sides. With the
    // design size the picture gets 125 - 6 = 119 by 344 - 38 - 6 = 300 pixels.
    imgLeft->setPixmap(LoadSplashInstallBitmap(QSize(Scaled(157) - 6, height() - pnlBottom->height() - 6)));
    m_hostList = BuildHostList(CurrentProductId(), m_environment);
    FillHostList();
}

// Does not look at the machine for hosts, but FillHostList still tests whether the plug-in of each
// given line is installed.
void TfrmMainPlugins::SetHostList(const QStringList& hostList) {
    m_hostList = hostList;
    FillHostList();
}

// Changes the language in memory and on screen; storing it is left to btnUpdateClick. The
// installation font is applied after m_language is set, and separately to the window and to
// pnlKonfig. The host list is not touched here.
void TfrmMainPlugins::SetLanguage(int language) {
    m_language = language;
    // The shared ask dialog may not exist, for instance when the window is used without
    // CreateInstallModules, hence the test.
    if (frmAskDialogInstall) frmAskDialogInstall->SetLanguage(language);
    QFont windowFont = font();
    ApplyInstallFont(windowFont);
    setFont(windowFont);
    QFont panelFont = pnlKonfig->font();
    ApplyInstallFont(panelFont);
    pnlKonfig->setFont(panelFont);
    setWindowTitle(formatted(language, TextCaption, GetInstallProductName(language)));
    lblKonfig->setText(GetInstallText(language, TextInstruction));
    btnUpdate->setText(GetInstallText(language, TextUpdate));
    btnZamknij->setText(GetInstallText(language, InstallTextClose));
}

void TfrmMainPlugins::languageClicked(int language) {
    languageButtons->SetDown(language);
    SetLanguage(language);
    FillHostList();
}

// Rebuilds the rows and m_initialStates in the order of m_hostList, so that entry i of all three
// means the same host. Both are cleared first; leftover states would shift the comparison in
// btnUpdateClick.
void TfrmMainPlugins::FillHostList() {
    clbKonfig->clear();
    m_initialStates.clear();
    for (const QString& line : m_hostList) {
        auto* item = new QListWidgetItem(HostName(line), clbKonfig);
        // setFlags replaces the item's default flags, which leaves the row checkable but without
        // dragging.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        const bool installed = IsHostPluginInstalled(line, m_environment);
        item->setCheckState(installed ? Qt::Checked : Qt::Unchecked);
        m_initialStates.push_back(installed);
    }
}

// Works through the rows whose check mark changed, collects one report text for all of them, shows
// it once, then stores the language and reads the states again. A host that fails does not stop
// the rows after it.
void TfrmMainPlugins::btnUpdateClick() {
    const int product = CurrentProductId();
    const QString installFolder = GetInstallFolderWithDelimiter(product);
    QStringList report;
    // The second bound guards the indexing of m_hostList should the widget hold more rows than the
    // list.
    for (int index = 0; index < clbKonfig->count() && index < static_cast<int>(m_hostList.size()); ++index) {
        const bool checked = clbKonfig->item(index)->checkState() == Qt::Checked;
        // A host that was installed and is still checked is skipped, as is one that was absent and
        // is still unchecked. Installed and now unchecked means remove; absent and now checked
        // means install.
        if (checked == m_initialStates[static_cast<std::size_t>(index)]) continue;
        const QString& line = m_hostList[index];
        QStringList messages;
        bool result = false;
        // What was done for each program of the line (the browsers' line stands for two).
        std::vector<THostProgramResult> programs;
        if (checked) {
            // The server first: the plug-in starts it from its registration.
            // Without a recorded installation there is nothing to register or install from.
            if (!installFolder.isEmpty() && QDir::isAbsolutePath(installFolder) &&
                RegisterServerFiles(product, installFolder, m_environment.ServerTimeLimitMs))
                result = InstallHostPlugin(line, product, m_language, installFolder, m_environment, &messages,
                                           &programs);
            else
                messages.append(QStringLiteral("The plug-in server could not be registered from \"%1\"")
                                    .arg(installFolder));
        } else {
            // Removal needs neither the install folder nor the server, so it also works when no
            // installation is recorded. It leaves programs empty.
            result = RemoveHostPlugin(line, product, m_environment, &messages);
        }
        // The reasons go to the log under the host's name; the user's report holds just the
        // outcome texts.
        for (const QString& message : messages)
            qWarning().noquote() << HostName(line) + QStringLiteral(": ") + message;
        // Empty after a removal or when the server could not be registered. The line then gets a
        // single report entry under its own name, chosen by result, which is still false in the
        // second case.
        if (programs.empty()) {
            report.append(formatted(m_language, result ? TextUpdated : TextUpdateFailed, HostName(line)));
            continue;
        }
        // With a Firefox profile set up and Chromium prepared, the browsers' line adds two
        // entries: the "updated" text for Firefox and the manual steps for Chromium.
        for (const THostProgramResult& program : programs) {
            if (program.Outcome == TProgramOutcome::ByHand)
                report.append(ByHandText(m_language, program.Program, program.Folder));
            else
                report.append(
                    formatted(m_language,
                              program.Outcome == TProgramOutcome::Installed ? TextUpdated : TextUpdateFailed,
                              program.Program));
        }
    }
    // Without a changed row there is nothing to report and no dialog appears, yet the language
    // below is still saved. Update can therefore be used for a language change alone.
    if (!report.isEmpty()) {
        if (m_ask)
            m_ask->AskUser(report.join(u'\n'), AskKindOk, AskAlignCentre, false, false);
        else
            showReportDialog(report.join(u'\n'));
    }
    AppFunctions().SaveGuiLanguage(m_language);
    // Tests the hosts again, so a failed installation shows unchecked. It also renews
    // m_initialStates; with the old states a second click would repeat the work just done.
    FillHostList();
}

// German has its own text and all other languages get the English one. Passing both values in one
// arg() call fills them in a single pass, so a "%2" inside the program's name would not be taken
// for the folder's place.
QString TfrmMainPlugins::ByHandText(int language, const QString& program, const QString& folder) {
    if (language == LanguageGerman)
        return QString::fromUtf8("%1 ist mit dem Übersetzer verbunden, nimmt die Seitenerweiterung aber nur "
                                 "von Ihnen an: Öffnen Sie chrome://extensions, schalten Sie den "
                                 "Entwicklermodus ein, wählen Sie „Entpackte Erweiterung laden“ und den Ordner "
                                 "%2.")
            .arg(program, folder);
    return QStringLiteral("%1 is connected to the translator but takes the page extension only from you: open "
                          "chrome://extensions, turn on Developer mode, choose \"Load unpacked\" and pick the "
                          "folder %2.")
        .arg(program, folder);
}

// The dialog lives on the stack and ends with this call. It takes the window's current caption,
// which is already in the chosen language.
void TfrmMainPlugins::showReportDialog(const QString& report) {
    TfrmAskDialog dialog(this);
    QFont dialogFont = dialog.font();
    ApplyInstallFont(dialogFont);
    dialog.setFont(dialogFont);
    dialog.setWindowTitle(windowTitle());
    dialog.Ask(this, report, 0, 2, false, false);
}

} // namespace wf
