/*
 * Builds a fixed-size window with two stacked pages and runs the removal from it. The constructor
 * creates the parts without their texts; the first show event leads to FormShow, which picks the
 * language, fills in the texts and shows the first page. The button of step one runs the
 * uninstaller synchronously on the GUI thread, so its progress signals come back into the window
 * while the click handler is still running. The result then fills the second page, and the step
 * moves on to it. m_step and m_language are the state that captions, buttons and result texts
 * depend on.
 */
#include "setup/uninstall/uninstall_window.h"

#include "foundation/io/registry_routines.h"
#include "foundation/product/product_record.h"
#include "installation/install_texts.h"
#include "program-ui/ask_dialog_install.h"
#include "program-ui/install_pictures.h"
#include "program-ui/language_buttons.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <utility>

namespace wf {

namespace {

// The upper bound in ShowStep, the total in the step caption, and the test for the last step,
// where the second button says Finish and closes without a question.
constexpr int StepCount = 2;
constexpr int LeftWidth = 137;
constexpr int TopHeight = 53;
constexpr int BottomHeight = 37;

// The caption of a step: 1 the options, 2 the end.
TInstallText stepCaption(int step) {
    return step == 1 ? TInstallText::UninstallOptionsStep : TInstallText::UninstallFinishedStep;
}

} // namespace

// Lays out the parts and connects the buttons; visible texts wait for FormShow and SetLanguage.
// The parts are children of the window or of its panels, so Qt deletes them with it.
TfrmMainDeinstall::TfrmMainDeinstall(const TUninstallEnvironment& environment, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_environment(environment) {
    setObjectName(QStringLiteral("frmMainDeinstall"));
    // Stands until SetLanguage replaces it with the title in the chosen language.
    setWindowTitle(QStringLiteral("DeInstalator"));
    setFixedSize(ClientWidth, ClientHeight);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* upper = new QHBoxLayout();
    upper->setSpacing(0);
    outer->addLayout(upper, 1);

    imgLeft = new QLabel(this);
    imgLeft->setFixedWidth(LeftWidth);
    imgLeft->setAlignment(Qt::AlignCenter);
    upper->addWidget(imgLeft);
    auto* divider = new QFrame(this);
    divider->setFrameShape(QFrame::VLine);
    divider->setFrameShadow(QFrame::Sunken);
    upper->addWidget(divider);

    auto* right = new QVBoxLayout();
    right->setSpacing(0);
    upper->addLayout(right, 1);

    // Top: the title and the step on the highlight-text colour.
    pnlTop = new QWidget(this);
    pnlTop->setFixedHeight(TopHeight);
    pnlTop->setAutoFillBackground(true);
    // Works on a copy of the panel's palette, so that only two roles change. The Window colour is
    // painted only because automatic background filling is on.
    QPalette topPalette = pnlTop->palette();
    topPalette.setColor(QPalette::Window, topPalette.color(QPalette::HighlightedText));
    topPalette.setColor(QPalette::WindowText, QColor(0x1d, 0x35, 0x57));
    pnlTop->setPalette(topPalette);
    auto* top = new QVBoxLayout(pnlTop);
    top->setContentsMargins(10, 8, 8, 6);
    top->setSpacing(2);
    lblTytul = new QLabel(pnlTop);
    lblKrok = new QLabel(pnlTop);
    top->addWidget(lblTytul);
    top->addWidget(lblKrok);
    right->addWidget(pnlTop);
    auto* topLine = new QFrame(this);
    topLine->setFrameShape(QFrame::HLine);
    topLine->setFrameShadow(QFrame::Sunken);
    right->addWidget(topLine);

    steps = new QStackedWidget(this);
    right->addWidget(steps, 1);

    // Step 1: the options.
    pnlIntro = new QWidget(steps);
    auto* intro = new QVBoxLayout(pnlIntro);
    intro->setContentsMargins(12, 12, 12, 12);
    intro->setSpacing(8);
    lblDeinstalujOpcje = new QLabel(pnlIntro);
    chbUsunSU = new QCheckBox(pnlIntro);
    // Deleting the user's dictionaries has to be chosen; Uninstall reads this box when the removal
    // starts.
    chbUsunSU->setChecked(false);
    lblDeinstaluj = new QLabel(pnlIntro);
    lblDeinstaluj->setWordWrap(true);
    lblDeinstaluj->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The fixed area is where appendStatus adds its lines, so the controls around it do not shift
    // while the removal reports its progress.
    lblDeinstaluj->setFixedSize(421, 113);
    intro->addWidget(lblDeinstalujOpcje);
    intro->addWidget(chbUsunSU);
    intro->addSpacing(6);
    intro->addWidget(lblDeinstaluj);
    intro->addStretch(1);
    auto* languageRow = new QHBoxLayout();
    languageRow->setSpacing(4);
    lblJezyk = new QLabel(pnlIntro);
    languageButtons = new TLanguageButtons(pnlIntro);
    languageRow->addWidget(lblJezyk, 0, Qt::AlignVCenter);
    languageRow->addWidget(languageButtons, 0, Qt::AlignVCenter);
    languageRow->addStretch(1);
    intro->addLayout(languageRow);
    steps->addWidget(pnlIntro);

    // Step 2: the result.
    pnlKoniec = new QWidget(steps);
    auto* end = new QVBoxLayout(pnlKoniec);
    end->setContentsMargins(8, 8, 8, 8);
    end->setSpacing(6);
    lblKoniec = new QLabel(pnlKoniec);
    lblKoniec->setWordWrap(true);
    lblKoniec->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblKoniec->setMinimumHeight(57);
    memPliki = new QPlainTextEdit(pnlKoniec);
    memPliki->setReadOnly(true);
    memPliki->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The list stays out of sight unless ShowResult has failures to put into it.
    memPliki->setVisible(false);
    memPliki->setEnabled(false);
    end->addWidget(lblKoniec);
    end->addWidget(memPliki, 1);
    end->addStretch(0);
    steps->addWidget(pnlKoniec);

    // Bottom: a line, the step's button on the left, "Close" on the right.
    auto* bottomLine = new QFrame(this);
    bottomLine->setFrameShape(QFrame::HLine);
    bottomLine->setFrameShadow(QFrame::Sunken);
    outer->addWidget(bottomLine);
    auto* bottomPanel = new QWidget(this);
    bottomPanel->setFixedHeight(BottomHeight);
    auto* bottom = new QHBoxLayout(bottomPanel);
    bottom->setContentsMargins(8, 0, 8, 0);
    btnDalej = new QPushButton(bottomPanel);
    btnDalej->setDefault(true);
    btnDalej->setAutoDefault(true);
    btnDalej->setMinimumWidth(97);
    btnZamknij = new QPushButton(bottomPanel);
    btnZamknij->setMinimumWidth(97);
    bottom->addWidget(btnDalej);
    bottom->addStretch(1);
    bottom->addWidget(btnZamknij);
    outer->addWidget(bottomPanel);

    connect(btnDalej, &QPushButton::clicked, this, &TfrmMainDeinstall::btnDalejClick);
    connect(btnZamknij, &QPushButton::clicked, this, &TfrmMainDeinstall::btnZamknijClick);
    connect(languageButtons, &TLanguageButtons::LanguageClicked, this, &TfrmMainDeinstall::languageClicked);
    // Tests and the window pictures reach the parts by these names.
    const std::pair<QObject*, const char*> parts[] = {{imgLeft, "imgLeft"},
                                                      {pnlTop, "pnlTop"},
                                                      {lblTytul, "lblTytul"},
                                                      {lblKrok, "lblKrok"},
                                                      {steps, "steps"},
                                                      {pnlIntro, "pnlIntro"},
                                                      {lblDeinstalujOpcje, "lblDeinstalujOpcje"},
                                                      {chbUsunSU, "chbUsunSU"},
                                                      {lblDeinstaluj, "lblDeinstaluj"},
                                                      {lblJezyk, "lblJezyk"},
                                                      {languageButtons, "languageButtons"},
                                                      {pnlKoniec, "pnlKoniec"},
                                                      {lblKoniec, "lblKoniec"},
                                                      {memPliki, "memPliki"},
                                                      {btnDalej, "btnDalej"},
                                                      {btnZamknij, "btnZamknij"}};
    // A part that already has an object name keeps it; the table names only those still without
    // one.
    for (const auto& [part, name] : parts)
        if (part && part->objectName().isEmpty()) part->setObjectName(QLatin1String(name));
}

// Qt can send a show event again after the window was hidden. m_shown keeps such a repeat from
// moving the window and from resetting the language the user chose.
void TfrmMainDeinstall::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_shown) return;
    m_shown = true;
    // Centres by subtracting the window's own middle. With a free area of 1920 x 1080 at the
    // origin, the centres are (959, 539) and (316, 187), so the window moves to (643, 352).
    if (const QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
    FormShow();
}

void TfrmMainDeinstall::FormShow() {
    // Set once here, because SetLanguage changes this label's font but not its text.
    lblJezyk->setText(InstallLanguageLabelText() + u':');
    const TOBWAppConst& record = CurrentAppConst();
    int language = record.DefaultGuiLanguage;
    qint32 stored = 0;
    // Only the low byte of the stored number is the language: 0x0102 gives 2. It counts only when
    // a button exists for it; a missing value or an unknown language leaves the default.
    if (RegReadInteger(HKEY_CURRENT_USER, record.ProductKey, QStringLiteral("GUILang"), stored) &&
        languageButtons->Button(stored & 0xff))
        language = stored & 0xff;
    languageButtons->SetDown(language);
    SetLanguage(language);
    // The picture fills the column above the bottom panel: 376 - 37 - 1 = 338 pixels high and 137
    // wide.
    imgLeft->setPixmap(LoadSplashInstallBitmap(QSize(LeftWidth, height() - BottomHeight - 1)));
    // A change of 0 stays on the current step but still sets the enabled states and the visible
    // page.
    ShowStep(0);
}

// Rewrites the texts for the language and empties the progress and result labels. A call after
// ShowResult would therefore wipe the result; the language buttons sit on the first page, which
// ShowStep disables on step two.
void TfrmMainDeinstall::SetLanguage(int language) {
    m_language = language;
    if (frmAskDialogInstall) frmAskDialogInstall->SetLanguage(language);
    // The window is in the list so that parts without a font of their own, such as the buttons,
    // inherit its font.
    for (QWidget* widget :
         std::initializer_list<QWidget*>{this, lblTytul, lblKrok, lblJezyk, lblDeinstaluj, lblKoniec}) {
        QFont font = widget->font();
        ApplyInstallFont(font);
        // Bold comes after ApplyInstallFont, so the title keeps it whatever that call does to the
        // font.
        if (widget == lblTytul) font.setBold(true);
        widget->setFont(font);
    }
    const QString title = GetInstallText(language, TInstallText::UninstallTitle)
                              .replace(QLatin1String("%s"), GetInstallProductName(language));
    setWindowTitle(title);
    lblTytul->setText(title);
    btnDalej->setText(GetInstallText(language, TInstallText::Uninstall));
    btnZamknij->setText(
        GetInstallText(language, m_step == StepCount ? TInstallText::Finish : TInstallText::Close));
    lblDeinstalujOpcje->setText(GetInstallText(language, TInstallText::UninstallOptions));
    chbUsunSU->setText(GetInstallText(language, TInstallText::DeleteUserDictionaries));
    lblDeinstaluj->clear();
    lblKoniec->clear();
    ShowStepCaption();
}

void TfrmMainDeinstall::languageClicked(int language) {
    languageButtons->SetDown(language);
    SetLanguage(language);
}

// Fills the placeholders from left to right: once the first %d is replaced, the next search finds
// the second. A pattern like "Step %d of %d: %s" becomes "Step 1 of 2: " and the caption. Each
// language's text must hold two %d, the step before the total, and one %s.
void TfrmMainDeinstall::ShowStepCaption() {
    QString text = GetInstallText(m_language, TInstallText::Step);
    text.replace(text.indexOf(QLatin1String("%d")), 2, QString::number(m_step));
    text.replace(text.indexOf(QLatin1String("%d")), 2, QString::number(StepCount));
    text.replace(text.indexOf(QLatin1String("%s")), 2, GetInstallText(m_language, stepCaption(m_step)));
    lblKrok->setText(text);
}

// A step outside the range leaves everything as it is: from step 2, +1 would give 3 and is
// ignored.
void TfrmMainDeinstall::ShowStep(int change) {
    const int step = m_step + change;
    if (step < 1 || step > StepCount) return;
    m_step = step;
    ShowStepCaption();
    // The page that is not shown is disabled too, so its controls cannot be operated.
    pnlIntro->setEnabled(m_step == 1);
    pnlKoniec->setEnabled(m_step == 2);
    steps->setCurrentWidget(m_step == 1 ? pnlIntro : pnlKoniec);
    btnDalej->setEnabled(m_step == 1);
    if (m_step == 2) {
        btnZamknij->setText(GetInstallText(m_language, TInstallText::Finish));
        btnZamknij->setFocus();
    }
}

// Called from within the running removal through its signal. Processing events here lets the new
// line be painted although the GUI thread is busy; mouse and key input stays queued, so a click
// cannot start something in the middle of the removal.
void TfrmMainDeinstall::appendStatus(const QString& line) {
    lblDeinstaluj->setText(lblDeinstaluj->text() + line + u'\n');
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Returns only when the removal has ended. The uninstaller is a local object, so its signal
// connection ends with it, and it keeps the language and the options given before Run.
void TfrmMainDeinstall::Uninstall() {
    btnDalej->setEnabled(false);
    btnZamknij->setEnabled(false);
    TUninstaller uninstaller(CurrentProductId(), m_language, m_environment);
    uninstaller.SetDeleteUserFiles(chbUsunSU->isChecked());
    connect(&uninstaller, &TUninstaller::stepStarted, this, &TfrmMainDeinstall::appendStatus);
    ShowResult(uninstaller.Run());
    btnDalej->setEnabled(true);
    btnZamknij->setEnabled(true);
}

// Three outcomes: failures give the "ended" text with the list, a present folder without failures
// gives success, and a missing folder without failures gives "ended" with the note about the
// folder. Refused entries of the result do not influence the choice.
void TfrmMainDeinstall::ShowResult(const TUninstallResult& result) {
    m_result = result;
    QString text = lblKoniec->text();
    if (!m_result.Failures.isEmpty()) {
        text += GetInstallText(m_language, TInstallText::UninstallEnded) + QStringLiteral("\n\n");
        if (!m_result.FolderPresent) text += GetInstallText(m_language, TInstallText::FolderMissing) + u'\n';
        text += GetInstallText(m_language, TInstallText::FilesRemain) + u'\n';
        memPliki->setPlainText(m_result.Failures.join(u'\n'));
        memPliki->setVisible(true);
        memPliki->setEnabled(true);
    } else if (m_result.FolderPresent) {
        text += GetInstallText(m_language, TInstallText::UninstallSucceeded) + QStringLiteral("\n\n");
    } else {
        text += GetInstallText(m_language, TInstallText::UninstallEnded) + QStringLiteral("\n\n") +
                GetInstallText(m_language, TInstallText::FolderMissing) + u'\n';
    }
    lblKoniec->setText(text.trimmed());
}

// Uninstall enables this button again at its end, so ShowStep has to come after it: it disables
// the button on step two and keeps the removal from being started twice.
void TfrmMainDeinstall::btnDalejClick() {
    if (m_step == 1) Uninstall();
    ShowStep(+1);
}

void TfrmMainDeinstall::btnZamknijClick() {
    // On the last step the removal is over, so there is nothing left to cancel and no question is
    // asked.
    if (m_step == StepCount) {
        close();
        return;
    }
    const QString question = GetInstallText(m_language, TInstallText::CancelUninstallQuestion);
    // Starts as No, so the window stays open when there is neither an m_ask nor an ask dialog to
    // give an answer.
    int answer = 7;
    if (m_ask)
        answer = m_ask->AskUser(question, AskInstallYesNo, AskAlignCentre, false, false);
    else if (frmAskDialogInstall)
        answer = AskInstall(frmAskDialogInstall, this, question, AskInstallYesNo);
    if (answer == 6) close();
}

} // namespace wf
