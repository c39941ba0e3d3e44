/*
 * Builds and runs the translator's main window: actions, menus, a toolbar, tabs of translation
 * frames and a hand-painted status bar. The constructor makes the parts in order of dependency and
 * then registers settings listeners, which bring settings and texts into the widgets and store the
 * window's bounds. A tab change sets CurrentFrame and, between runs, CurrentPair, from which
 * title, icons and pair box follow. During a run the progress fields feed the painted panel, while
 * a one-second timer updates the clocks and the caption. Opening a file or closing the window
 * first deals with a run under way.
 */
#include "translator/main/main_form.h"

#include "foundation/base/ask_interface.h"
#include "foundation/product/gui_texts.h"
#include "foundation/product/product_record.h"
#include "foundation/product/program_modes.h"
#include "foundation/settings/trans_settings.h"
#include "help/help_topics.h"
#include "program-ui/interface_texts.h"
#include "engine/workers/html_trans_thread.h"
#include "program-ui/intro_form.h"
#include "translator/main/program_forms.h"
#include "translator/main/translation_window.h"
#include "program-ui/trans_images.h"
#include "program-ui/unit_conversion.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFontComboBox>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <qdrawutil.h>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace wf {

namespace {

// In other modes the constructor registers no listeners, so a load, save or language change of the
// settings does not reach this window that way.
bool registersListeners(int mode) {
    return mode == ProgramModeTranslator || mode == ProgramModePlugin || mode == ProgramModeFileTranslator;
}

// Minutes are not carried into hours: 125 seconds give 02:05 and 3725 give 62:05. Two digits are a
// minimum width, so 6000 seconds give 100:00. Negative times show as 00:00.
QString clockText(qint64 seconds) {
    seconds = std::max<qint64>(seconds, 0);
    return QStringLiteral("%1:%2").arg(seconds / 60, 2, 10, QChar(u'0')).arg(seconds % 60, 2, 10, QChar(u'0'));
}

} // namespace

// ---- pure helpers ----

qint64 RoundHalfEven(double value) {
    // Exact halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Taking the floor keeps
    // the fraction between 0 and 1 for negative values too, so -2.5 has the floor -3 and gives -2.
    // The value must be finite and fit into 64 bits, as the conversion is undefined otherwise;
    // callers that divide check this first or rule out an empty range.
    const double floor = std::floor(value);
    const double fraction = value - floor;
    if (fraction > 0.5) return qint64(floor) + 1;
    if (fraction < 0.5) return qint64(floor);
    const qint64 lower = qint64(floor);
    return lower % 2 == 0 ? lower : lower + 1;
}

QRect DefaultMainWindowBounds(int screenWidth, int screenHeight) {
    // The width alone decides. A screen of 1024 by 768 gives the position 102, 77 and the size 819
    // by 614, which leaves a tenth free on each side.
    if (screenWidth >= 800) {
        return QRect(int(RoundHalfEven(0.1 * screenWidth)), int(RoundHalfEven(0.1 * screenHeight)),
                     int(RoundHalfEven(0.8 * screenWidth)), int(RoundHalfEven(0.8 * screenHeight)));
    }
    // Smaller screens give the window nine tenths and halve the remaining tenth to centre it: 640
    // by 480 gives the position 32, 24 and the size 576 by 432.
    return QRect(int(RoundHalfEven(0.1 * screenWidth) / 2), int(RoundHalfEven(0.1 * screenHeight) / 2),
                 int(RoundHalfEven(0.9 * screenWidth)), int(RoundHalfEven(0.9 * screenHeight)));
}

int ProgressFillRight(int left, int right, qint32 position, qint32 minimum, qint32 maximum) {
    // An empty or reversed range counts as complete, which also avoids dividing by zero.
    if (maximum <= minimum) return right;
    // The values become doubles before the subtraction, since the difference of two 32-bit
    // extremes would overflow an int. With the edges 0 and 200, position 25 of 0 to 100 has the
    // share 0.25 and ends at x 50.
    const double share = (double(position) - double(minimum)) / (double(maximum) - double(minimum));
    const double x = double(left) + double(right - left) * share;
    if (!std::isfinite(x)) return right;
    return int(RoundHalfEven(x));
}

int ProgressPercent(qint32 position, qint32 minimum, qint32 maximum) {
    // An empty range reads as 0 percent here, whereas ProgressFillRight draws it full. Halves
    // round to even: 1 of 8 is 12.5 and gives 12, 3 of 8 is 37.5 and gives 38.
    if (maximum <= minimum) return 0;
    return int(RoundHalfEven((double(position) - double(minimum)) * 100.0 / (double(maximum) - double(minimum))));
}

// ---- the status bar ----

TStatusPanels::TStatusPanels(QWidget* parent) : QStatusBar(parent) {
    // The panels are painted rather than being child widgets that would give the bar a height, so
    // room for one line of text is reserved here.
    setMinimumHeight(fontMetrics().height() + 8);
}

int TStatusPanels::PanelWidth(int panel) const {
    return panel >= 0 && panel < 4 ? m_widths[panel] : 0;
}

void TStatusPanels::SetPanelWidth(int panel, int width) {
    if (panel < 0 || panel >= 4) return;
    m_widths[panel] = width;
    // A new width shifts the panels to its right, so the whole bar is repainted; a new text
    // repaints its own panel alone.
    update();
}

QString TStatusPanels::PanelText(int panel) const {
    return panel >= 0 && panel < 4 ? m_texts[panel] : QString();
}

void TStatusPanels::SetPanelText(int panel, const QString& text) {
    // The index is checked before the array is read. An unchanged text causes no repaint.
    if (panel < 0 || panel >= 4 || m_texts[panel] == text) return;
    m_texts[panel] = text;
    update(PanelRect(panel));
}

// The left edge is the sum of the widths before the panel: with widths of 300, 60 and 60, panel 2
// starts at 360. Negative widths count as zero, which matters for panel 0, whose computed width
// can drop below zero in a narrow window.
QRect TStatusPanels::PanelRect(int panel) const {
    int left = 0;
    for (int i = 0; i < panel && i < 4; ++i)
        left += std::max(m_widths[i], 0);
    return QRect(left, 0, std::max(PanelWidth(panel), 0), height());
}

void TStatusPanels::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    for (int panel = 0; panel < 4; ++panel) {
        // The inset leaves a gap between neighbouring panels. A panel up to 2 pixels wide has
        // nothing left and is skipped, together with its progress signal.
        const QRect area = PanelRect(panel).adjusted(1, 2, -1, -2);
        if (area.width() <= 0) continue;
        if (panel < 3) qDrawShadePanel(&painter, area, palette(), true, 1);
        // Sent after the frame and before the text, so the progress bar lies under the panel's
        // text. Receivers must draw directly, as the painter lives only during this event.
        if (panel == 0) emit drawProgress(painter, area);
        if (!m_texts[panel].isEmpty()) {
            painter.setPen(palette().color(QPalette::WindowText));
            painter.drawText(area, Qt::AlignCenter, m_texts[panel]);
        }
    }
}

void TStatusPanels::resizeEvent(QResizeEvent* event) {
    QStatusBar::resizeEvent(event);
    // Lets the window give panel 0 the width left over by the other panels.
    emit resized();
}

// ---- the window ----

TfrmMain::TfrmMain(QWidget* parent, QSize screenSize) : QMainWindow(parent) {
    connectRuns();
    CurrentFrame = nullptr;
    FirstIdleDone = false;
    CurrentPair = 0;
    // Stays set until the window is laid out; it is cleared further down, before the texts are
    // applied.
    ModalBusy = true;
    Translating = false;
    WaitingForUser = false;
    HTMLStopRequested = false;

    // The actions come before the menus and toolbar, which insert them by pointer. A new creation
    // step has to stand after the ones whose parts it uses.
    createActions();
    createMenus();
    createToolBars();
    createTranslateActions();
    createEditingActions();
    createFileActions();
    createStatusBar();
    pnlTransMain = new QWidget(this);
    auto* layout = new QVBoxLayout(pnlTransMain);
    layout->setContentsMargins(0, 0, 0, 0);
    pgcTrans = new QTabWidget(pnlTransMain);
    pgcTrans->setFocusPolicy(Qt::NoFocus);
    pgcTrans->setDocumentMode(true);
    layout->addWidget(pgcTrans);
    setCentralWidget(pnlTransMain);
    // QTabWidget sends this also when its last tab goes, so the handler has to cope with having no
    // current page.
    connect(pgcTrans, &QTabWidget::currentChanged, this, [this] { UpdateCurrentTab(); });
    createTabActions();
    createTableActions();
    createTestActions();
    createMessageHandling();
    createEditCommands();

    // The timer is only set up here; SetWaitingForUser starts and stops it.
    tmrTlumaczenie = new QTimer(this);
    tmrTlumaczenie->setInterval(1000);
    connect(tmrTlumaczenie, &QTimer::timeout, this, &TfrmMain::UpdateTranslationTimes);

    if (TransSettings && registersListeners(ProgramMode())) {
        // The settings object keeps these callbacks and they are not removed when the window goes.
        // The guarded pointer makes a late call do nothing instead of touching a destroyed window.
        QPointer<TfrmMain> self(this);
        TransSettings->AddLoadListener([self] {
            if (self) self->ApplySettings();
        });
        TransSettings->AddSaveListener([self] {
            if (self) self->StoreSettings();
        });
        TransSettings->AddLanguageListener([self] {
            if (self) self->ApplyGuiTexts();
        });
    }

    // A caller may pass a screen size to fix the layout. An empty one means the primary screen, or
    // 1024 by 768 when there is no screen at all.
    if (screenSize.isEmpty()) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        screenSize = screen ? screen->size() : QSize(1024, 768);
    }
    setGeometry(DefaultMainWindowBounds(screenSize.width(), screenSize.height()));

    // The progress setters clamp against one another's fields, so the first values are assigned
    // directly as a matching set.
    ProgressMin = 0;
    ProgressMax = 100;
    ProgressPosition = 100;
    ModalBusy = false;

    // The clock panels hold the widest time they show.
    const int clockWidth = stbMain->fontMetrics().horizontalAdvance(QStringLiteral("0000:000")) + 8;
    stbMain->SetPanelWidth(1, clockWidth);
    stbMain->SetPanelWidth(2, clockWidth);
    // Panel 0 takes what the clocks leave, so their widths must be set before.
    stbMainResize();

    // Touches widgets and actions from all the creation steps above, so it cannot move up.
    ApplyGuiTexts();
    nameParts();
}

void TfrmMain::nameParts() {
    const std::pair<QObject*, const char*> parts[] = {
        {actNowy, "actNowy"},
        {actZamknijZakladke, "actZamknijZakladke"},
        {actZamknijWszystkieZakladki, "actZamknijWszystkieZakladki"},
        {actWorkplaceOpen, "actWorkplaceOpen"},
        {actWorkplaceSave, "actWorkplaceSave"},
        {actUklad, "actUklad"},
        {mniKierunekTlumaczenia, "mniKierunekTlumaczenia"},
        {pmnPage, "pmnPage"},
        {tmrAutozapis, "tmrAutozapis"},
        {mnuMain, "mnuMain"},
        {mniPlik, "mniPlik"},
        {mniNarzedzia, "mniNarzedzia"},
        {tbrLanguagePair, "tbrLanguagePair"},
        {btnTlumacz, "btnTlumacz"},
        {pmnTlumacz, "pmnTlumacz"},
        {cmbLanguagePair, "cmbLanguagePair"},
        {stbMain, "stbMain"},
        {pnlTransMain, "pnlTransMain"},
        {pgcTrans, "pgcTrans"},
        {tmrTlumaczenie, "tmrTlumaczenie"},
        {actOtworz, "actOtworz"},
        {actPlikZakoncz, "actPlikZakoncz"},
        {actTlumacz, "actTlumacz"},
        {actKonwerterJedn, "actKonwerterJedn"},
        {actKonwersjaPodczasTlumaczenia, "actKonwersjaPodczasTlumaczenia"},
        {actTlumaczOdKursora, "actTlumaczOdKursora"},
        {actTlumaczDoKursora, "actTlumaczDoKursora"},
        {actTlumaczZaznaczenie, "actTlumaczZaznaczenie"},
        {actTlumaczPoZdaniu, "actTlumaczPoZdaniu"},
        {actTlumaczPoAkapicie, "actTlumaczPoAkapicie"},
        {actTlumaczBiezaceZdanie, "actTlumaczBiezaceZdanie"},
        {actZaznaczZdanie, "actZaznaczZdanie"},
        {actZnajdz, "actZnajdz"},
        {actZamien, "actZamien"},
        {actRozszerzZaznaczenie, "actRozszerzZaznaczenie"},
        {actWielkieLitery, "actWielkieLitery"},
        {actZdanieLitery, "actZdanieLitery"},
        {actMaleLitery, "actMaleLitery"},
        {actKazdyWyrazLitery, "actKazdyWyrazLitery"},
        {actOdwrocLitery, "actOdwrocLitery"},
        {actAutoLitery, "actAutoLitery"},
        {actStandardowyFormat, "actStandardowyFormat"},
        {actZdania, "actZdania"},
        {mniZmienLitery, "mniZmienLitery"},
        {mniKonwertujTekst, "mniKonwertujTekst"},
        {pmiKonwertujTekst, "pmiKonwertujTekst"},
        {pmiWiki, "pmiWiki"},
        {actPonowniePrzetlumacz, "actPonowniePrzetlumacz"},
        {actDodajWybraneZdanieDoArchiwum, "actDodajWybraneZdanieDoArchiwum"},
        {actTlumaczPlikHTML, "actTlumaczPlikHTML"},
        {actTlumaczSchowekDolacz, "actTlumaczSchowekDolacz"},
        {actTlumaczSchowekNowy, "actTlumaczSchowekNowy"},
        {mniEdycja, "mniEdycja"},
        {mniTlumaczSchowek, "mniTlumaczSchowek"},
        {pmnMain, "pmnMain"},
        {actOtworzTlumaczenie, "actOtworzTlumaczenie"},
        {actDolaczPlik, "actDolaczPlik"},
        {actZapisz, "actZapisz"},
        {actZapiszJako, "actZapiszJako"},
        {actImport, "actImport"},
        {actEksport, "actEksport"},
        {actDrukuj, "actDrukuj"},
        {actUstawieniaDrukarki, "actUstawieniaDrukarki"},
        {actWyslijTlumaczenie, "actWyslijTlumaczenie"},
        {actWordEksport, "actWordEksport"},
        {tbrMain, "tbrMain"},
        {mniFormat, "mniFormat"},
        {mniSlowniki, "mniSlowniki"},
        {mniGadanie, "mniGadanie"},
        {mniOpcje, "mniOpcje"},
        {mniPomoc, "mniPomoc"},
        {mniJezykInterfejsu, "mniJezykInterfejsu"},
        {pmnTrybPracy, "pmnTrybPracy"},
        {btnTrybPracy, "btnTrybPracy"},
        {btnOpcje, "btnOpcje"},
        {actCofnij, "actCofnij"},
        {actWytnij, "actWytnij"},
        {actKopiuj, "actKopiuj"},
        {actWklej, "actWklej"},
        {actWyczysc, "actWyczysc"},
        {actZaznaczWszystko, "actZaznaczWszystko"},
        {actEditUsunPrzeklad, "actEditUsunPrzeklad"},
        {btnGadajAll, "btnGadajAll"},
        {btnGadaj, "btnGadaj"},
        {btnGadajPause, "btnGadajPause"},
        {btnGadajStop, "btnGadajStop"},
        {cmbCzcionka, "cmbCzcionka"},
        {cmbCzcionkaRozmiar, "cmbCzcionkaRozmiar"},
        {btnFormatBold, "btnFormatBold"},
        {btnFormatItalic, "btnFormatItalic"},
        {btnFormatUnderline, "btnFormatUnderline"},
        {btnFormatParLeft, "btnFormatParLeft"},
        {btnFormatParCenter, "btnFormatParCenter"},
        {btnFormatParRight, "btnFormatParRight"},
        {btnFormatBullets, "btnFormatBullets"},
        {btnFormatDecIndent, "btnFormatDecIndent"},
        {btnFormatIncIndent, "btnFormatIncIndent"},
        {mniNarzedziaSlownikWOknie, "mniNarzedziaSlownikWOknie"},
        {mniTesty, "mniTesty"},
        {actTestyPokazujKod, "actTestyPokazujKod"},
        {actTestyPokazujKomentarze, "actTestyPokazujKomentarze"},
        {actTestyOpcjeTestowe, "actTestyOpcjeTestowe"},
        {actTestyFrekwencja, "actTestyFrekwencja"},
        {actTestyAnalizaFrekwencyjna, "actTestyAnalizaFrekwencyjna"},
        {actTestyPrzeladujSlowniki, "actTestyPrzeladujSlowniki"},
        {actTestyZaladujWszystkieSlowniki, "actTestyZaladujWszystkieSlowniki"},
        {actTestyRozmiarSkrinowy, "actTestyRozmiarSkrinowy"},
        {mniTestyPorownanieTlumaczen, "mniTestyPorownanieTlumaczen"},
        {actNarzedziaImportujZeSchowka, "actNarzedziaImportujZeSchowka"},
        {pmiZmien, "pmiZmien"},
    };
    // A part that does not exist is skipped, and a name given earlier stays, as with
    // tbrLanguagePair, which gets its name when it is made.
    for (const auto& [part, name] : parts)
        if (part && part->objectName().isEmpty()) part->setObjectName(QLatin1String(name));
    // The array counts from 0 and the names from 1: entry 0 becomes actPlikLastOpen1.
    for (int i = 0; i < 4; ++i)
        if (actPlikLastOpen[i] && actPlikLastOpen[i]->objectName().isEmpty())
            actPlikLastOpen[i]->setObjectName(QStringLiteral("actPlikLastOpen%1").arg(i + 1));
}

void TfrmMain::SetSystem(TMainWindowSystem* system) {
    // Null brings back the window's own system object, so calls through m_system need no check. An
    // object passed in is kept by pointer and must outlive its use here.
    m_system = system ? system : &m_realSystem;
}

TfrmMain::~TfrmMain() {
    releaseEditCommands();
    FreeSpeech();
    // A run still going on ends now, before the tabs it writes into go.
    m_runs->Abandon();
    // The global may already point to another window, which must not be cleared.
    if (frmMain == this) frmMain = nullptr;
}

QString TfrmMain::text(TGuiText id) const {
    return InterfaceText(id);
}

void TfrmMain::createActions() {
    actOtworz = new QAction(this);
    actOtworz->setShortcut(QKeySequence::Open);
    actOtworz->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    connect(actOtworz, &QAction::triggered, this, &TfrmMain::actOtworzExecute);

    actPlikZakoncz = new QAction(this);
    actPlikZakoncz->setShortcuts({QKeySequence(Qt::ALT | Qt::Key_F4), QKeySequence::Quit});
    // Leaving goes through close() and so through closeEvent, with its questions about a run and
    // changed tabs.
    connect(actPlikZakoncz, &QAction::triggered, this, &QWidget::close);

    actTlumacz = new QAction(this);
    actTlumacz->setShortcut(QKeySequence(Qt::Key_F12));
    actTlumacz->setShortcutContext(Qt::WindowShortcut);
    actTlumacz->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    connect(actTlumacz, &QAction::triggered, this, &TfrmMain::actTlumaczExecute);
    // Qt delivers a shortcut through the widgets holding the action. With the window among them,
    // F12 does not depend on a menu or toolbar that may be hidden.
    addAction(actTlumacz);

    actKonwerterJedn = new QAction(this);
    connect(actKonwerterJedn, &QAction::triggered, this, &TfrmMain::actKonwerterJednExecute);
    actKonwersjaPodczasTlumaczenia = new QAction(this);
    connect(actKonwersjaPodczasTlumaczenia, &QAction::triggered, this,
            &TfrmMain::actKonwersjaPodczasTlumaczeniaExecute);
    updateFeatureActions();
}

void TfrmMain::createMenus() {
    mnuMain = menuBar();
    mniPlik = mnuMain->addMenu(QString());
    mniPlik->addAction(actOtworz);
    mniPlik->addSeparator();
    mniPlik->addAction(actPlikZakoncz);
    mniNarzedzia = mnuMain->addMenu(QString());
    mniNarzedzia->addAction(actTlumacz);
}

void TfrmMain::createToolBars() {
    tbrLanguagePair = addToolBar(QString());
    tbrLanguagePair->setObjectName(QStringLiteral("tbrLanguagePair"));
    tbrLanguagePair->setMovable(false);
    pmnTlumacz = new QMenu(this);
    pmnTlumacz->addAction(actTlumacz);
    btnTlumacz = new QToolButton(tbrLanguagePair);
    btnTlumacz->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The button's face starts or stops a translation, while its arrow opens the menu.
    btnTlumacz->setPopupMode(QToolButton::MenuButtonPopup);
    btnTlumacz->setMenu(pmnTlumacz);
    connect(btnTlumacz, &QToolButton::clicked, this, &TfrmMain::actTlumaczExecute);
    tbrLanguagePair->addWidget(btnTlumacz);
    tbrLanguagePair->addSeparator();
    cmbLanguagePair = new QComboBox(tbrLanguagePair);
    cmbLanguagePair->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    cmbLanguagePair->setFocusPolicy(Qt::TabFocus);
    // This signal comes from a choice by the user, not from setCurrentIndex, so code that sets the
    // index to match a tab does not start a pair change.
    connect(cmbLanguagePair, &QComboBox::activated, this, &TfrmMain::cmbLanguagePairChange);
    tbrLanguagePair->addWidget(cmbLanguagePair);
}

void TfrmMain::createStatusBar() {
    stbMain = new TStatusPanels(this);
    // Both signals are connected before the bar is installed, so its first resize already adjusts
    // panel 0.
    connect(stbMain, &TStatusPanels::drawProgress, this, &TfrmMain::stbMainDrawPanel);
    connect(stbMain, &TStatusPanels::resized, this, &TfrmMain::stbMainResize);
    setStatusBar(stbMain);
}

// ---- settings listeners ----

void TfrmMain::ApplySettings() {
    if (!TransSettings) return;
    // A Left of 0 or less leaves the window where it is, at first in the constructor's default
    // bounds.
    if (TransSettings->Left > 0)
        setGeometry(TransSettings->Left, TransSettings->Top, TransSettings->Width, TransSettings->Height);
    stbMain->setVisible(TransSettings->MainStateBar);

    FillLanguagePairCombo(*cmbLanguagePair);
    const TTranslationPairs& pairs = TransSettings->Pairs;
    // The index is a position in the settings' pair list, so the combo has to be filled before and
    // in the same order.
    cmbLanguagePair->setCurrentIndex(pairs.IndexOfPair(TransSettings->TranslationPairTrans));
    updateFeatureActions();
    updateTableActions();
    updateTestActions();
    LoadTestOptions();
    applyTabSettings();
    ShowTabPair();
    // Handlers for waiting events can run inside this call, so it stands last, when the widgets
    // already agree with the settings.
    QApplication::processEvents();
}

void TfrmMain::updateFeatureActions() {
    // Each is enabled exactly when it is offered.
    const bool unitConverter = HasAppFeature(FeatureUnitConverter);
    for (QAction* action : {actKonwerterJedn, actKonwersjaPodczasTlumaczenia}) {
        action->setVisible(unitConverter);
        action->setEnabled(unitConverter);
    }
}

void TfrmMain::StoreSettings() {
    if (!TransSettings || !TransSettings->RememberWindowPosition) return;
    // A minimised, maximised or full-screen window does not overwrite the stored bounds, which
    // keep the last normal position.
    if (isMinimized() || isMaximized() || isFullScreen()) return;
    // The bounds exclude the window frame, matching the setGeometry in ApplySettings. Mixing in
    // frame coordinates would move the window a little at each start.
    const QRect bounds = geometry();
    TransSettings->Left = bounds.left();
    TransSettings->Top = bounds.top();
    TransSettings->Width = bounds.width();
    TransSettings->Height = bounds.height();
}

void TfrmMain::ApplyGuiTexts() {
    SetHelpContext(this, 1000);
    if (TransSettings) {
        QFont font = this->font();
        const TFontSpec& interfaceFont = TransSettings->FontInterface;
        // An empty name or a size of 0 keeps that part of the current font.
        if (!interfaceFont.Name.isEmpty()) font.setFamilies({interfaceFont.Name});
        if (interfaceFont.Size > 0) font.setPointSize(interfaceFont.Size);
        setFont(font);
    }
    // The caption is composed from TitleText, so the title is renewed first.
    UpdateTitle();
    UpdateCaption();
    mniPlik->setTitle(text(TGuiText::FileMenu));
    mniNarzedzia->setTitle(text(TGuiText::ToolsMenu));
    actOtworz->setText(text(TGuiText::Open));
    actOtworz->setToolTip(WithoutAccessKey(text(TGuiText::Open)));
    actPlikZakoncz->setText(text(TGuiText::Exit));
    actTlumacz->setText(text(TGuiText::Translate));
    actTlumacz->setToolTip(WithoutAccessKey(text(TGuiText::Translate)));
    actKonwerterJedn->setText(text(TGuiText::UnitConverter));
    actKonwersjaPodczasTlumaczenia->setText(text(TGuiText::ConversionDuringTranslation));
    cmbLanguagePair->setToolTip(WithoutAccessKey(text(TGuiText::Direction)));
    applyTranslateTexts();
    applyEditingTexts();
    applyFileTexts();
    applyTabTexts();
    applyTableTexts();
    applyEditCommandTexts();
    applyMessageTexts();
    // Equal counts indicate that the combo is already filled from the pair list. The names are
    // then renewed in place from the pair number in each item's data; before the first filling
    // there is nothing to rename.
    if (TransSettings && cmbLanguagePair->count() == TransSettings->Pairs.Count()) {
        for (int i = 0; i < cmbLanguagePair->count(); ++i)
            cmbLanguagePair->setItemText(i, GetPairDisplayName(cmbLanguagePair->itemData(i).toInt()));
        cmbLanguagePair->setCurrentIndex(TransSettings->Pairs.IndexOfPair(TransSettings->TranslationPairTrans));
    }
    ShowTabPair();
    // During a run the same button stops it, so a change of language must not give it back the
    // name of the translate action.
    if (Translating) {
        btnTlumacz->setText(WithoutAccessKey(text(TGuiText::StopTranslation)));
        btnTlumacz->setToolTip(WithoutAccessKey(text(TGuiText::StopTranslation)));
    } else {
        btnTlumacz->setText(WithoutAccessKey(actTlumacz->text()));
        btnTlumacz->setToolTip(actTlumacz->toolTip());
    }
    for (int i = 0; i < pgcTrans->count(); ++i)
        if (auto* frame = qobject_cast<TfraTranslationWindow*>(pgcTrans->widget(i))) frame->ApplyGuiTexts();
}

// ---- window state ----

void TfrmMain::UpdateTitle() {
    const int language = TransSettings ? TransSettings->GUILang : CurrentAppConst().DefaultGuiLanguage;
    // CurrentPair is part of the title, so this has to follow a change of pair. The window shows
    // the result after UpdateCaption.
    TitleText = GetApplicationTitle(ProgramMode(), language, CurrentPair, true, false);
}

void TfrmMain::UpdateCaption() {
    // At position 25 of 0 to 100 the caption starts with "[25%]"; between runs it is the bare
    // title.
    const QString caption =
        Translating ? QStringLiteral("[%1%] %2").arg(ProgressPercent(ProgressPosition, ProgressMin, ProgressMax))
                          .arg(TitleText)
                    : TitleText;
    setWindowTitle(caption);
}

void TfrmMain::UpdatePairControls() {
    // While a run goes on, switching tabs leaves CurrentPair, the icons and the stop label of the
    // button as they are.
    if (!CurrentFrame || Translating) return;
    CurrentPair = CurrentFrame->pair();
    UpdateTitle();
    UpdateCaption();
    // A pair missing from the combo gives -1, and the previous choice stays selected.
    const int index = cmbLanguagePair->findData(int(CurrentPair));
    if (index >= 0) cmbLanguagePair->setCurrentIndex(index);
    // The pair's picture (a pair without one: the play symbol).
    const QIcon pairIcon =
        TdmTrans::Image(TdmTrans::StandardImages(), TdmTrans::GetDirectionIconIndex(CurrentPair, false));
    actTlumacz->setIcon(TdmTrans::GetDirectionIconIndex(CurrentPair, false) > 0
                            ? pairIcon
                            : style()->standardIcon(QStyle::SP_MediaPlay));
    // These actions copy the icon just given to actTlumacz, so its icon must be settled before.
    for (QAction* action : {actTlumaczOdKursora, actTlumaczDoKursora, actTlumaczBiezaceZdanie, actTlumaczZaznaczenie,
                            actTlumaczPoZdaniu, actTlumaczPoAkapicie, actPonowniePrzetlumacz})
        action->setIcon(actTlumacz->icon());
    mniTlumaczSchowek->setIcon(actTlumacz->icon());
    btnTlumacz->setIcon(actTlumacz->icon());
    btnTlumacz->setText(WithoutAccessKey(actTlumacz->text()));
    btnTlumacz->setToolTip(actTlumacz->toolTip());
}

void TfrmMain::UpdateCurrentTab() {
    // Null when no tab is left; UpdatePairControls then returns at once and keeps the last pair.
    CurrentFrame = qobject_cast<TfraTranslationWindow*>(pgcTrans->currentWidget());
    if (CurrentFrame) CurrentFrame->Activate(frmFindTextDialog, frmReplaceTextDialog, pmiWiki);
    UpdatePairControls();
    TabSelectionChanged();
    updateTabActions();
    UpdateSpeechActions();
    ShowTabPair();
}

void TfrmMain::AppEventsIdle() {
    if (FirstIdleDone) return;
    // Set before the check begins, so that events handled during the check cannot start it again.
    FirstIdleDone = true;
    m_system->CheckUpdates();
}

void TfrmMain::ShowDictionariesOpening(bool opening) {
    // The empty text matters as well: between runs stbMainDrawPanel leaves out the progress bar
    // while panel 0 has a text.
    stbMain->SetPanelText(0, opening ? InterfaceText(TGuiText::LoadingData) : QString());
}

void TfrmMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // A window shown again after being hidden keeps its tabs; restoring them a second time would
    // replace the user's open work.
    if (m_firstShowDone) return;
    m_firstShowDone = true;
    // The tabs of the last run come back; there is always one.
    CloseAllTabs(false, false);
    RestoreTabs();
    if (pgcTrans->count() == 0) NewTab();
    if (frmIntro && frmIntro->isVisible()) frmIntro->hide();
    // A zero timer fires once the events waiting now are processed: the application's first idle.
    QTimer::singleShot(0, this, &TfrmMain::AppEventsIdle);
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    // Ignored from the start, so each early way out keeps the window open; it is accepted only
    // when the tabs have agreed to close.
    event->ignore();
    if (Translating && !ConfirmStopTranslation()) return;
    // A run writes into the tabs, so it has to be over before they are stored and closed.
    m_runs->WaitUntilIdle();
    ModalBusy = true;
    // Each tab is stored or offers to save what changed; a cancelled question keeps the window open.
    if (closeTabsForExit()) event->accept();
    // Reached on both outcomes, so a cancelled close does not leave the window marked busy.
    ModalBusy = false;
}

void TfrmMain::cmbLanguagePairChange(int index) {
    const int pair = cmbLanguagePair->itemData(index).toInt();
    // Choosing the pair the tab already has changes nothing.
    if (!CurrentFrame || pair == CurrentFrame->pair()) return;
    // The tab takes the pair (the settings' pair stays); a kept run puts the combo back.
    if (ChangeTabPair(pair) && CurrentFrame) CurrentFrame->FocusEditor(TfraTranslationWindow::SourceEditor);
}

void TfrmMain::actKonwerterJednExecute() {
    // Without a converter window the action does nothing.
    if (frmUnitConversion) frmUnitConversion->ShowOver(this);
}

void TfrmMain::actKonwersjaPodczasTlumaczeniaExecute() {
    if (frmUnitConversionList) frmUnitConversionList->Execute(this);
}

void TfrmMain::actOtworzExecute() {
    if (!CurrentFrame) return;
    if (!ConfirmStopTranslation()) return;
    // The rest waits for the end of the run the user agreed to stop.
    m_runs->WhenIdle(this, [this] {
        // The tab may have changed or gone while the run was ending, so it is checked again and
        // the one current now opens the file.
        if (!CurrentFrame) return;
        ModalBusy = true;
        CurrentFrame->OpenFile();
        ModalBusy = false;
    });
}

// ---- status bar ----

void TfrmMain::stbMainDrawPanel(QPainter& painter, const QRect& rect) {
    if (rect.width() <= 0) return;
    // Between runs the panel carries a message alone (the dictionaries opening), on the bar's ground.
    if (!Translating && !stbMain->PanelText(0).isEmpty()) return;
    // The right edge is computed as one past the last pixel; QRect::right() would be one less and
    // shorten the bar.
    const int left = rect.left();
    const int right = rect.left() + rect.width();
    const int x = ProgressFillRight(left, right, ProgressPosition, ProgressMin, ProgressMax);
    // This QRect constructor takes an inclusive corner, hence the 2. In a panel at 0 that is 202
    // wide, half progress gives x 101 and fills the pixels 1 to 99; full progress ends at 200 and
    // leaves a margin of one pixel. At the minimum the width is negative and nothing is painted.
    const QRect filled(QPoint(left + 1, rect.top() + 1), QPoint(x - 2, rect.top() + rect.height() - 2));
    if (filled.width() > 0 && filled.height() > 0) painter.fillRect(filled, palette().color(QPalette::Highlight));
}

void TfrmMain::stbMainResize() {
    // Panel 0 gets the remaining width, which may be negative in a very narrow window; PanelRect
    // treats that as empty.
    stbMain->SetPanelWidth(0, stbMain->width() - stbMain->PanelWidth(1) - stbMain->PanelWidth(2) -
                                  stbMain->PanelWidth(3));
}

// ---- progress ----

void TfrmMain::SetProgressMin(qint32 value) {
    // The minimum cannot pass the maximum: 150 against a range of 0 to 100 becomes 100 and lifts
    // the position with it. To move a range upwards, as from 0..100 to 200..300, set the maximum
    // first.
    ProgressMin = std::min(value, ProgressMax);
    if (ProgressPosition < ProgressMin) ProgressPosition = ProgressMin;
    stbMain->update();
}

void TfrmMain::SetProgressMax(qint32 value) {
    // The mirror of SetProgressMin: the maximum stops at the minimum and pulls the position down
    // with it. To move a range downwards, set the minimum first.
    ProgressMax = std::max(ProgressMin, value);
    if (ProgressPosition > ProgressMax) ProgressPosition = ProgressMax;
    stbMain->update();
}

void TfrmMain::SetProgressPosition(qint32 value) {
    PreviousPosition = ProgressPosition;
    // std::clamp requires the minimum not to exceed the maximum, which the two setters above
    // guarantee.
    ProgressPosition = std::clamp(value, ProgressMin, ProgressMax);
    stbMain->update();
}

void TfrmMain::SetWaitingForUser(bool waiting) {
    WaitingForUser = waiting;
    // The timer counts elapsed time by its ticks, so time spent waiting for the user's answer is
    // left out of the clock and the estimate.
    if (Translating && !WaitingForUser)
        tmrTlumaczenie->start();
    else
        tmrTlumaczenie->stop();
}

void TfrmMain::ShowMessage(const QString& message) {
    AskOver(this, message, AskKindOk);
}

void TfrmMain::UpdateTranslationTimes() {
    // Each tick stands for one second, matching the timer's interval; another interval would make
    // the clocks wrong.
    ++ElapsedSeconds;
    // A new estimate is made when progress has moved since the last tick. Otherwise the remaining
    // time counts down by one and stops at 0.
    if (ProgressMoved) {
        const double span = double(ProgressMax) - double(ProgressMin);
        const double done = double(ProgressPosition) - double(ProgressMin);
        if (done > 0) {
            // Assumes a steady pace: 30 seconds for 25 of 100 gives a total of 120 and leaves 90,
            // shown as 01:30. The limit below 9.0e18 keeps the conversion to 64 bits defined.
            const double estimate = double(ElapsedSeconds) * span / done;
            RemainingSeconds = std::isfinite(estimate) && std::fabs(estimate) < 9.0e18
                                   ? RoundHalfEven(estimate) - ElapsedSeconds
                                   : 0;
        } else {
            // With nothing done yet there is no pace to divide by, so the elapsed time is taken as
            // the cost of one unit: 3 seconds with a span of 100 leave 297.
            RemainingSeconds = qint64(double(ElapsedSeconds) * span) - ElapsedSeconds;
        }
        ProgressMoved = false;
    } else if (RemainingSeconds > 0) {
        --RemainingSeconds;
    }
    stbMain->SetPanelText(1, clockText(ElapsedSeconds));
    stbMain->SetPanelText(2, clockText(RemainingSeconds));
    // Setting the position repaints just the status bar, so the percentage in the caption follows
    // here, once a second.
    UpdateCaption();
}

} // namespace wf
