/*
 * Shows a list of files to be translated and passes the user's commands on to the controller that
 * keeps the list and runs the batch. Settings and language listeners fill the window:
 * ApplySettings rebuilds the menus and loads the list, and ApplyLanguage then gives texts to what
 * was built. Work flows back as controller signals, which redraw rows, move the progress strip and
 * end in UpdateActions, where the state of the commands is worked out. Rows of the tree and
 * entries of the controller's list share one index, so both have to change together. Closing
 * during a batch is put off until the batch has stopped.
 */
#include "file-translator/ui/file_translator_window.h"

#include "file-translator/ui/file_translator_help.h"
#include "foundation/base/ask_interface.h"
#include "foundation/encodings/language_names.h"
#include "foundation/language/language_table.h"
#include "foundation/product/app_functions.h"
#include "foundation/product/gui_text_ids.h"
#include "foundation/product/gui_texts.h"
#include "foundation/product/language_pairs.h"
#include "foundation/product/program_modes.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/text/case_patterns.h"
#include "foundation/ui/ask_dialog.h"
#include "help/help_topics.h"
#include "program-ui/common_forms.h"
#include "program-ui/html_file_dialogs.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace wf {

// The pointer does not own the window. The destructor of the window it points to sets it back to
// null, so users of it have to test it first.
TfrmMainFileTrans* frmMainFileTrans = nullptr;

namespace {

// Questions of the window, centred over it: the ask dialog of the program, or the stand-in a test
// installed.
class WindowAsk : public AskInterface {
public:
    // The owner is the window that holds this object, so the plain pointer stays valid as long as
    // the object does.
    explicit WindowAsk(QWidget* owner) : m_owner(owner) {}
    int AskUser(const QString& text, int kind, int alignment, bool checkBox, bool progressBar) override {
        // The dialog is looked up at each question and not kept, because it may be made after the
        // window. Only this path centres the question over the owner; the fallback has no owner to
        // pass on.
        if (TfrmAskDialog* dialog = ProgramAskDialog())
            return dialog->Ask(m_owner, text, kind, alignment, checkBox, progressBar);
        return ProgramAsk().AskUser(text, kind, alignment, checkBox, progressBar);
    }
    bool IsDontShowAgainChecked() const override { return ProgramAsk().IsDontShowAgainChecked(); }
    void HideQuestion() override { ProgramAsk().HideQuestion(); }
    bool StopRequested() const override { return ProgramAsk().StopRequested(); }

private:
    QWidget* m_owner;
};

} // namespace

// The base host changes nothing: -1 stands for no language chosen, and showOptions applies a
// result only from 0 upwards.
int FileTranslatorHost::ShowOptions(int) {
    return -1;
}

void FileTranslatorHost::ShowAbout() {}

// No value means that the host leaves the choice to the window, which then shows its own dialog. A
// value with an empty list means that the host did ask and nothing was chosen.
std::optional<QStringList> FileTranslatorHost::ChooseOpenFiles() {
    return std::nullopt;
}

// As with ChooseOpenFiles, no value brings up the window's own dialog, while an empty string
// counts as an answer and leaves the target as it is.
std::optional<QString> FileTranslatorHost::ChooseSaveFile(const QString&, const QString&, int) {
    return std::nullopt;
}

namespace {

// The window can be built without a settings object, so English stands in until there is one.
int interfaceLanguage() {
    return TransSettings ? TransSettings->GUILang : LanguageEnglish;
}

// "name (folder/)" of a path.
QString nameWithFolder(const QString& path) {
    const QFileInfo info(path);
    QString folder = QDir::toNativeSeparators(info.absolutePath());
    // A root folder already ends with a separator, and a second one must not be added. With "/" as
    // separator, "/docs/a.txt" gives "a.txt (/docs/)" and "/a.txt" gives "a.txt (/)".
    if (!folder.endsWith(QDir::separator())) folder += QDir::separator();
    // Both values go into one arg call, which replaces the two marks in a single pass. With two
    // chained calls a file name that contains "%2" would itself be filled in.
    return QStringLiteral("%1 (%2)").arg(info.fileName(), folder);
}

// The icon theme of the desktop goes first; where it lacks the name, the standard icon of the
// widget style is used.
QIcon themeIcon(const QString& name, QStyle::StandardPixmap fallback) {
    return QIcon::fromTheme(name, QApplication::style()->standardIcon(fallback));
}

// The Qt form of a filter kept as "Name|mask|Name|mask|".
QStringList dialogFilters(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    // The closing bar leaves an empty last part, which the bound i + 1 skips. "Text|*.txt;*.text|"
    // splits into three parts, gives one filter at i = 0 and stops at i = 2.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString name = parts[i];
        // A name that already has a bracket is kept without adding the masks, so that they do not
        // appear twice. "Text" with "*.txt;*.text" becomes "Text (*.txt;*.text)".
        if (!name.contains(u'(')) name += QStringLiteral(" (%1)").arg(parts[i + 1]);
        // Qt separates masks by spaces, so the example ends as "Text (*.txt *.text)". The
        // replacement covers the whole text, including semicolons in the name itself.
        filters << name.replace(u';', u' ');
    }
    return filters;
}

// The masks of a name filter of the file dialog, "Name (*.a *.b)".
QStringList filterMasks(const QString& filter) {
    // The last pair of brackets is taken, as the name may have brackets of its own: "Text (old)
    // (*.txt *.text)" gives "*.txt" and "*.text". Without a proper pair the whole filter is read
    // as masks.
    const qsizetype open = filter.lastIndexOf(u'(');
    const qsizetype close = filter.lastIndexOf(u')');
    const QString masks = open >= 0 && close > open ? filter.mid(open + 1, close - open - 1) : filter;
    return masks.split(u' ', Qt::SkipEmptyParts);
}

// Whether a file type of the dialog with these masks shows the file (no masks show every file).
bool shownByMasks(const QString& fileName, const QStringList& masks) {
    // Only the file name is matched, without its folder, and QDir::match ignores the case, so
    // "A.TXT" fits "*.txt".
    return masks.isEmpty() || QDir::match(masks, QFileInfo(fileName).fileName());
}

} // namespace

// The kind is judged from the name alone; the file is not opened. Everything but the DOC and PDF
// formats counts as translatable, also extensions that have no format of their own.
bool TranslatableKind(const QString& fileName) {
    const int format = FileFormatOfExtension(fileName);
    return format != FileFormatDoc && format != FileFormatPdf;
}

TfrmMainFileTrans::TfrmMainFileTrans(TListaPlikow& list, QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmMainFileTrans"));
    // The ask object comes first because the controller's constructor takes it by reference.
    m_ask = std::make_unique<WindowAsk>(this);
    m_controller = std::make_unique<TFileTranslatorController>(list, *m_ask);
    // The window itself answers the controller's questions about an HTML encoding, through
    // ChooseHtmlEncoding.
    m_controller->SetEncodingChooser(this);
    SetHelpContext(this, FileTranslatorHelpContext);

    // The list fills the window; the progress strip and the status bar lie under it.
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    lsvMain = new QTreeWidget(central);
    lsvMain->setObjectName(QStringLiteral("lsvMain"));
    lsvMain->setColumnCount(4);
    lsvMain->setRootIsDecorated(false);
    // Each row has one line of text, so the view may measure one row and use its height for the
    // rest, which keeps long lists quick.
    lsvMain->setUniformRowHeights(true);
    lsvMain->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lsvMain->setSelectionBehavior(QAbstractItemView::SelectRows);
    lsvMain->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lsvMain->header()->setSectionsClickable(false);
    lsvMain->header()->setSectionsMovable(false);
    lsvMain->setAlternatingRowColors(true);
    lsvMain->setColumnWidth(0, 200);
    lsvMain->setColumnWidth(1, 200);
    lsvMain->setColumnWidth(2, 100);
    layout->addWidget(lsvMain);
    // The columns are shares of the width of the list, so its resize events are watched in
    // eventFilter; the widths set above only serve until the first of them.
    lsvMain->installEventFilter(this);
    prbPostep = new QProgressBar(central);
    prbPostep->setObjectName(QStringLiteral("prbPostep"));
    prbPostep->setFixedHeight(18);
    prbPostep->setTextVisible(false);
    prbPostep->setRange(0, 100);
    prbPostep->setValue(0);
    layout->addWidget(prbPostep);
    setCentralWidget(central);
    stbMain = new QStatusBar(this);
    stbMain->setObjectName(QStringLiteral("stbMain"));
    setStatusBar(stbMain);

    // The actions have to exist before the menus, which only add the pointers made here.
    createActions();
    createMenus();

    connect(lsvMain, &QTreeWidget::itemSelectionChanged, this, &TfrmMainFileTrans::UpdateActions);
    // The list signal covers changes of any extent, so all rows are matched anew before the
    // commands are worked out from the new count.
    connect(m_controller.get(), &TFileTranslatorController::listChanged, this, [this] {
        RefreshList();
        UpdateActions();
    });
    connect(m_controller.get(), &TFileTranslatorController::rowChanged, this, &TfrmMainFileTrans::RefreshRow);
    connect(m_controller.get(), &TFileTranslatorController::rowRemoved, this, [this](int row) {
        // takeTopLevelItem only detaches the item, so it has to be deleted here. The rows below
        // move up by one and keep the same indexes as the entries of the list. A row that is not
        // there gives null, which delete accepts.
        delete lsvMain->takeTopLevelItem(row);
        UpdateActions();
    });
    connect(m_controller.get(), &TFileTranslatorController::busyChanged, this,
            &TfrmMainFileTrans::UpdateActions);
    connect(m_controller.get(), &TFileTranslatorController::statusChanged, this,
            &TfrmMainFileTrans::setStatus);
    connect(m_controller.get(), &TFileTranslatorController::progressRange, this,
            [this](int min, int max, int position) {
                // QProgressBar shows an endless busy animation when minimum and maximum are both
                // 0. The range is therefore kept at least one step wide: 0 and 0 become 0 to 1,
                // while 0 and 50 stay as they are.
                prbPostep->setRange(min, std::max(min + 1, max));
                prbPostep->setValue(position);
            });
    connect(m_controller.get(), &TFileTranslatorController::progressPosition, prbPostep,
            &QProgressBar::setValue);
    connect(m_controller.get(), &TFileTranslatorController::batchEnded, this, &TfrmMainFileTrans::batchEnded);

    // Designed bounds: a fifth of the screen from the left, three tenths from the top, 60 % by 40 %.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // On a screen of 1920 by 1080 this gives left 384, top 324, width 1152 and height 432.
        // ApplySettings replaces it when a stored position is there.
        setGeometry(int(std::lround(0.2 * area.width())), int(std::lround(0.3 * area.height())),
                    int(std::lround(0.6 * area.width())), int(std::lround(0.4 * area.height())));
    }
    setAcceptDrops(true);

    // No texts are set in this constructor. Captions come from ApplyLanguage, run by the language
    // listener or called directly, and without a settings object no listener is added at all.
    if (TransSettings) {
        // The settings object keeps its listeners for good: a window gone meanwhile is skipped.
        const QPointer<TfrmMainFileTrans> self(this);
        TransSettings->AddLoadListener([self] {
            if (self) self->ApplySettings();
        });
        TransSettings->AddSaveListener([self] {
            if (self) self->StoreSettings();
        });
        TransSettings->AddLanguageListener([self] {
            if (self) self->ApplyLanguage();
        });
    }
    RefreshList();
    UpdateActions();
}

TfrmMainFileTrans::~TfrmMainFileTrans() {
    // Another window may have taken over the global pointer meanwhile, so it is cleared only when
    // it still points here.
    if (frmMainFileTrans == this) frmMainFileTrans = nullptr;
    // The controller (and a worker it may still have) goes before the widgets its signals reach.
    m_controller.reset();
}

QString TfrmMainFileTrans::text(TGuiText id) const {
    return GetGuiText(interfaceLanguage(), id);
}

void TfrmMainFileTrans::createActions() {
    // Each action is a child of the window, which frees it, and is also added to the window
    // itself, so that its shortcut works without a menu being open. Texts are left out, as they
    // depend on the language.
    auto make = [this](const char* name, const QKeySequence& shortcut, const QIcon& icon = QIcon()) {
        auto* action = new QAction(this);
        action->setObjectName(QLatin1String(name));
        if (!shortcut.isEmpty()) action->setShortcut(shortcut);
        if (!icon.isNull()) action->setIcon(icon);
        addAction(action);
        return action;
    };
    const QIcon translateIcon = themeIcon(QStringLiteral("go-next"), QStyle::SP_ArrowRight);
    actTlumaczBiezacy = make("actTlumaczBiezacy", QKeySequence(Qt::Key_F12), translateIcon);
    actTlumaczZaznaczone = make("actTlumaczZaznaczone", QKeySequence(Qt::CTRL | Qt::Key_F12), translateIcon);
    actTlumaczWszystkie = make("actTlumaczWszystkie", QKeySequence(Qt::SHIFT | Qt::Key_F12), translateIcon);
    actOtworz = make("actOtworz", QKeySequence::Open,
                     themeIcon(QStringLiteral("document-open"), QStyle::SP_DialogOpenButton));
    actZmienNazwe = make("actZmienNazwe", QKeySequence(Qt::CTRL | Qt::Key_R));
    // This and the next checkable action start switched on; ApplySettings puts the stored values
    // in both the action and the controller.
    actPytajCzyNadpisac = make("actPytajCzyNadpisac", {});
    actPytajCzyNadpisac->setCheckable(true);
    actPytajCzyNadpisac->setChecked(true);
    actUsuwajPrzetlumaczone = make("actUsuwajPrzetlumaczone", {});
    actUsuwajPrzetlumaczone->setCheckable(true);
    actUsuwajPrzetlumaczone->setChecked(true);
    actUsunZaznaczone = make("actUsunZaznaczone", QKeySequence(Qt::Key_Delete),
                             themeIcon(QStringLiteral("edit-delete"), QStyle::SP_TrashIcon));
    actUsunPrzetlumaczone = make("actUsunPrzetlumaczone", QKeySequence(Qt::SHIFT | Qt::Key_Delete));
    actPomocTematy = make("actPomocTematy", QKeySequence(Qt::Key_F1),
                          themeIcon(QStringLiteral("help-contents"), QStyle::SP_DialogHelpButton));
    actPomocInfo =
        make("actPomocInfo", {}, themeIcon(QStringLiteral("help-about"), QStyle::SP_MessageBoxInformation));
    actZamknij = make("actZamknij", QKeySequence(Qt::ALT | Qt::Key_F4),
                      themeIcon(QStringLiteral("application-exit"), QStyle::SP_DialogCloseButton));
    actOpcjeTlumaczenia =
        make("actOpcjeTlumaczenia", QKeySequence(Qt::CTRL | Qt::Key_F1),
             themeIcon(QStringLiteral("preferences-system"), QStyle::SP_FileDialogDetailedView));

    // The same command and key start and stop the work: during a batch F12 stops it. UpdateActions
    // changes the icon and the caption to match.
    connect(actTlumaczBiezacy, &QAction::triggered, this, [this] {
        if (m_controller->Busy())
            StopTranslation();
        else
            TranslateFiles(TranslateKindCurrent);
    });
    connect(actTlumaczZaznaczone, &QAction::triggered, this,
            [this] { TranslateFiles(TranslateKindSelected); });
    connect(actTlumaczWszystkie, &QAction::triggered, this, [this] { TranslateFiles(TranslateKindAll); });
    connect(actOtworz, &QAction::triggered, this, &TfrmMainFileTrans::openFiles);
    connect(actZmienNazwe, &QAction::triggered, this, [this] { ModifyFileList(3); });
    // The triggered signal comes from the user's choice and not from setChecked. That is why
    // ApplySettings has to tell the controller itself, and why loading the settings does not write
    // them back through here.
    connect(actPytajCzyNadpisac, &QAction::triggered, this, [this](bool checked) {
        m_controller->SetAskIfOverwrite(checked);
        if (TransSettings) TransSettings->AskIfOverwrite = checked;
    });
    connect(actUsuwajPrzetlumaczone, &QAction::triggered, this, [this](bool checked) {
        m_controller->SetRemoveTranslated(checked);
        if (TransSettings) TransSettings->RemoveTranslated = checked;
    });
    connect(actUsunZaznaczone, &QAction::triggered, this, [this] { ModifyFileList(1); });
    connect(actUsunPrzetlumaczone, &QAction::triggered, this, [this] { ModifyFileList(2); });
    connect(actPomocTematy, &QAction::triggered, this, &TfrmMainFileTrans::showHelp);
    connect(actPomocInfo, &QAction::triggered, this, [this] {
        if (m_host) m_host->ShowAbout();
    });
    // Leaving goes through close and so through closeEvent, where a running batch is stopped first
    // and the settings are saved.
    connect(actZamknij, &QAction::triggered, this, &QWidget::close);
    connect(actOpcjeTlumaczenia, &QAction::triggered, this, &TfrmMainFileTrans::showOptions);
}

void TfrmMainFileTrans::createMenus() {
    // Menus are made without titles and get them in ApplyLanguage, so that a change of language
    // needs no rebuilding.
    mniPlik = menuBar()->addMenu(QString());
    mniPlik->setObjectName(QStringLiteral("mniPlik"));
    mniPlik->addAction(actOtworz);
    mniPlik->addAction(actZmienNazwe);
    mniPlik->addSeparator();
    mniPlik->addAction(actUsunZaznaczone);
    mniPlik->addAction(actUsunPrzetlumaczone);
    mniPlik->addSeparator();
    mniPlik->addAction(actZamknij);

    mniTlumacz = menuBar()->addMenu(QString());
    mniTlumacz->setObjectName(QStringLiteral("mniTlumacz"));
    mniTlumacz->addAction(actTlumaczBiezacy);
    mniTlumacz->addAction(actTlumaczZaznaczone);
    mniTlumacz->addAction(actTlumaczWszystkie);
    mniTlumacz->addSeparator();
    // The submenu stays empty here; rebuildPairMenu fills it from the pairs in the settings.
    mniKierunekTlumaczenia = mniTlumacz->addMenu(QString());
    mniKierunekTlumaczenia->setObjectName(QStringLiteral("mniKierunekTlumaczenia"));

    mniOpcje = menuBar()->addMenu(QString());
    mniOpcje->setObjectName(QStringLiteral("mniOpcje"));
    mniOpcje->addAction(actPytajCzyNadpisac);
    mniOpcje->addAction(actUsuwajPrzetlumaczone);
    mniOpcje->addSeparator();
    mniOpcje->addAction(actOpcjeTlumaczenia);
    mniOpcje->addSeparator();
    mniJezykInterfejsu = mniOpcje->addMenu(QString());
    mniJezykInterfejsu->setObjectName(QStringLiteral("mniJezykInterfejsu"));
    // A submenu is shown or hidden through its action in the parent menu, so that action is kept
    // for rebuildLanguageMenu.
    mniJezykInterfejsuAction = mniJezykInterfejsu->menuAction();

    mniPomoc = menuBar()->addMenu(QString());
    mniPomoc->setObjectName(QStringLiteral("mniPomoc"));
    mniPomoc->addAction(actPomocTematy);
    mniPomoc->addSeparator();
    mniPomoc->addAction(actPomocInfo);
    // The product's help files, after Help topics.
    AddHelpFilesToMenu(mniPomoc, 1);

    // The tool bar: open, delete, translate (with its menu), options, help.
    tbrMainPlik = addToolBar(QString());
    tbrMainPlik->setObjectName(QStringLiteral("tbrMainPlik"));
    tbrMainPlik->setMovable(false);
    tbrMainPlik->setIconSize(QSize(20, 20));
    tbrMainPlik->addAction(actOtworz);
    tbrMainPlik->addAction(actUsunZaznaczone);
    tbrMainPlik->addSeparator();
    // The button's menu shares its actions with the main menu, so their texts, icons and enabled
    // states follow without extra work.
    pmnTlumacz = new QMenu(this);
    pmnTlumacz->setObjectName(QStringLiteral("pmnTlumacz"));
    pmnTlumacz->addAction(actTlumaczZaznaczone);
    pmnTlumacz->addAction(actTlumaczBiezacy);
    pmnTlumacz->addAction(actTlumaczWszystkie);
    // The default entry is shown in bold and matches what a click on the button does outside a
    // batch.
    pmnTlumacz->setDefaultAction(actTlumaczZaznaczone);
    btnTlumacz = new QToolButton(tbrMainPlik);
    btnTlumacz->setObjectName(QStringLiteral("btnTlumacz"));
    btnTlumacz->setMenu(pmnTlumacz);
    // The button has two parts: a click on its face emits clicked and reaches btnTlumaczClick,
    // while the arrow opens the menu.
    btnTlumacz->setPopupMode(QToolButton::MenuButtonPopup);
    btnTlumacz->setIcon(actTlumaczBiezacy->icon());
    connect(btnTlumacz, &QToolButton::clicked, this, &TfrmMainFileTrans::btnTlumaczClick);
    tbrMainPlik->addWidget(btnTlumacz);
    tbrMainPlik->addSeparator();
    tbrMainPlik->addAction(actOpcjeTlumaczenia);
    tbrMainPlik->addSeparator();
    tbrMainPlik->addAction(actPomocTematy);
}

void TfrmMainFileTrans::resizeColumns() {
    const int width = lsvMain->contentsRect().width();
    // Before the layout has given the list a size there is nothing to share out, and zero widths
    // would hide the columns.
    if (width <= 0) return;
    // The shares are 30, 30, 20 and 20 per cent, rounded down: a width of 999 gives 299, 299, 199
    // and 199. The sum therefore does not exceed the width.
    lsvMain->setColumnWidth(0, width * 30 / 100);
    lsvMain->setColumnWidth(1, width * 30 / 100);
    lsvMain->setColumnWidth(2, width * 20 / 100);
    lsvMain->setColumnWidth(3, width * 20 / 100);
}

bool TfrmMainFileTrans::eventFilter(QObject* watched, QEvent* event) {
    // The event is only observed. It goes on to the base class, so the list still handles its own
    // resize.
    if (watched == lsvMain && event->type() == QEvent::Resize) resizeColumns();
    return QMainWindow::eventFilter(watched, event);
}

void TfrmMainFileTrans::setStatus(const QString& status) {
    stbMain->showMessage(status);
}

void TfrmMainFileTrans::ApplySettings() {
    if (!TransSettings) return;
    // A left edge of 0 or less counts as no stored position, and the bounds the window already has
    // are kept.
    if (TransSettings->Left > 0)
        setGeometry(TransSettings->Left, TransSettings->Top, TransSettings->Width, TransSettings->Height);
    m_controller->SetCurrentPair(TransSettings->TranslationPairTrans);
    // setChecked does not emit triggered, so each switch is given to the action and to the
    // controller in turn.
    actPytajCzyNadpisac->setChecked(TransSettings->AskIfOverwrite);
    m_controller->SetAskIfOverwrite(TransSettings->AskIfOverwrite);
    actUsuwajPrzetlumaczone->setChecked(TransSettings->RemoveTranslated);
    m_controller->SetRemoveTranslated(TransSettings->RemoveTranslated);
    // Both menus are rebuilt with blank items, because their names depend on the language.
    // ApplyLanguage has to run after this to name them.
    rebuildPairMenu();
    rebuildLanguageMenu();
    SetHelpContext(this, FileTranslatorHelpContext);
    // The list is read under the file translator's own mode key, the same one StoreSettings writes
    // to, so the two must change together.
    m_controller->List().LoadFromRegistry(AppFunctions().GetModeKey(ProgramModeFileTranslator));
    RefreshList();
    UpdateActions();
}

void TfrmMainFileTrans::StoreSettings() {
    if (!TransSettings) return;
    // Bounds are stored only from a window in its normal state. Those of a minimised, maximised or
    // full-screen window would come back as its normal size, so the values stored earlier are left
    // alone.
    if (TransSettings->RememberWindowPosition && !isMinimized() && !isMaximized() && !isFullScreen()) {
        const QRect bounds = geometry();
        TransSettings->Left = bounds.left();
        TransSettings->Top = bounds.top();
        TransSettings->Width = bounds.width();
        TransSettings->Height = bounds.height();
    }
    // The file list is saved in any case, even when the window position is not to be remembered.
    m_controller->List().SaveToRegistry(AppFunctions().GetModeKey(ProgramModeFileTranslator));
}

void TfrmMainFileTrans::rebuildPairMenu() {
    // clear deletes the actions the menu owns, so the list of pointers to them has to be emptied
    // with it.
    mniKierunekTlumaczenia->clear();
    m_pairItems.clear();
    if (!TransSettings) return;
    for (int i = 0; i < TransSettings->Pairs.Count(); ++i) {
        QAction* item = mniKierunekTlumaczenia->addAction(QString());
        item->setCheckable(true);
        // The item keeps the index of its pair and not a pointer, and the pair is looked up again
        // when needed. After a change in the number or order of pairs the menu has to be rebuilt.
        item->setData(i);
        connect(item, &QAction::triggered, this, [this, i] { PairMenuClick(i); });
        m_pairItems << item;
    }
    checkPairMenu();
}

void TfrmMainFileTrans::checkPairMenu() {
    // The items form no exclusive group, and a click flips the mark of the clicked one by itself.
    // All marks are therefore set anew from the controller's current pair; an index that no longer
    // has a pair is unmarked.
    for (QAction* item : m_pairItems) {
        const TTranslationPairItem* pair =
            TransSettings ? TransSettings->Pairs.GetItem(item->data().toInt()) : nullptr;
        item->setChecked(pair && pair->Pair == m_controller->CurrentPair());
    }
}

void TfrmMainFileTrans::rebuildLanguageMenu() {
    mniJezykInterfejsu->clear();
    m_languageItems.clear();
    const int count = TransSettings ? TransSettings->GuiLanguages.Count() : 0;
    // With one language or none there is nothing to choose, so the whole submenu disappears.
    mniJezykInterfejsuAction->setVisible(count > 1);
    mniJezykInterfejsuAction->setEnabled(count > 1);
    for (int i = 0; i < count; ++i) {
        QAction* item = mniJezykInterfejsu->addAction(QString());
        item->setCheckable(true);
        item->setData(i);
        connect(item, &QAction::triggered, this, [this, i] { InterfaceLanguageClick(i); });
        m_languageItems << item;
    }
}

void TfrmMainFileTrans::ApplyLanguage() {
    const int language = interfaceLanguage();
    if (TransSettings) {
        // The application font is the base. An empty name or a size of 0 in the settings leaves
        // that part of it unchanged, so the two can be set separately.
        QFont font = QApplication::font();
        if (!TransSettings->FontInterface.Name.isEmpty()) font.setFamily(TransSettings->FontInterface.Name);
        if (TransSettings->FontInterface.Size > 0) font.setPointSize(TransSettings->FontInterface.Size);
        setFont(font);
        const QString title = GetApplicationTitle(ProgramModeFileTranslator, language,
                                                  m_controller->CurrentPair(), true, false);
        setWindowTitle(title);
    } else {
        setWindowTitle(text(TGuiText::FileTranslator));
    }
    lsvMain->setHeaderLabels({text(TGuiText::InputFile), text(TGuiText::OutputFile),
                              text(TGuiText::DirectionColumn), text(TGuiText::Status)});
    mniPlik->setTitle(text(TGuiText::FileMenu));
    mniTlumacz->setTitle(text(TGuiText::Translate));
    mniOpcje->setTitle(text(TGuiText::OptionsMenu));
    mniPomoc->setTitle(text(TGuiText::HelpMenu));
    mniKierunekTlumaczenia->setTitle(text(TGuiText::Direction));
    mniJezykInterfejsu->setTitle(text(TGuiText::InterfaceLanguage));
    // The third column says which actions get a tool tip of their own, without the access key
    // mark. For the others QAction derives the tip from the text.
    const struct {
        QAction* action;
        TGuiText id;
        bool hint;
    } captions[] = {
        {actTlumaczBiezacy, TGuiText::TranslateCurrent, true},
        {actTlumaczZaznaczone, TGuiText::TranslateSelected, true},
        {actTlumaczWszystkie, TGuiText::TranslateAll, true},
        {actOtworz, TGuiText::OpenFilesCommand, true},
        {actZmienNazwe, TGuiText::RenameOutputFile, false},
        {actPytajCzyNadpisac, TGuiText::AskOverwriteFiles, false},
        {actUsuwajPrzetlumaczone, TGuiText::RemoveTranslatedFromList, false},
        {actUsunZaznaczone, TGuiText::DeleteSelected, true},
        {actUsunPrzetlumaczone, TGuiText::DeleteTranslated, false},
        {actPomocTematy, TGuiText::HelpTopics, true},
        {actPomocInfo, TGuiText::AboutCommand, false},
        {actZamknij, TGuiText::ExitCaption, false},
        {actOpcjeTlumaczenia, TGuiText::OptionsMenu, true},
    };
    for (const auto& caption : captions) {
        caption.action->setText(text(caption.id));
        if (caption.hint) caption.action->setToolTip(WithoutAccessKey(text(caption.id)));
    }
    if (TransSettings) {
        for (QAction* item : m_pairItems) {
            const TTranslationPairItem* pair = TransSettings->Pairs.GetItem(item->data().toInt());
            if (!pair) continue;
            // An index outside the language table gives an empty name, so the array of names is
            // not read out of bounds.
            const auto name = [&](int lang) {
                return IsValidLanguageIndex(lang)
                           ? CapitalizeText(TransSettings->Texts.LanguageNames[size_t(lang)], true)
                           : QString();
            };
            item->setText(
                QStringLiteral("%1 -> %2").arg(name(pair->SourceLanguage()), name(pair->TargetLanguage())));
        }
        checkPairMenu();
        for (QAction* item : m_languageItems) {
            const TJezykItem* entry = TransSettings->GuiLanguages.GetItem(item->data().toInt());
            if (!entry) continue;
            item->setText(CapitalizeText(LangConsts(entry->Language).NativeName, true));
            // The language items form no group either, so each mark is set here from the language
            // now in use.
            item->setChecked(entry->Language == TransSettings->GUILang);
        }
        // Both filters depend on the language and are kept for the dialogs of openFiles and
        // ModifyFileList. Until this has run they are empty, and the dialogs then open without
        // file types.
        m_openFilter = TransSettings->DocumentOpenFormats.GetDialogFilter(language);
        m_saveFilter = TransSettings->DocumentSaveFormats.GetDialogFilter(language);
    }
    // The rows hold texts in the interface language too. UpdateActions has to come after the table
    // above, which gives the current-file command its plain caption even while a batch runs and it
    // should read as stop.
    RefreshList();
    UpdateActions();
}

// Rows are added or removed only at the end and the rest are rewritten in place, so the remaining
// items keep their selection. Going from 5 entries to 3 deletes the last two items and refreshes
// rows 0 to 2.
void TfrmMainFileTrans::RefreshList() {
    const int count = m_controller->List().Count();
    // Painting is held back until all rows are right, which avoids flicker and half-filled rows.
    lsvMain->setUpdatesEnabled(false);
    while (lsvMain->topLevelItemCount() > count)
        delete lsvMain->takeTopLevelItem(lsvMain->topLevelItemCount() - 1);
    while (lsvMain->topLevelItemCount() < count)
        lsvMain->addTopLevelItem(
            new QTreeWidgetItem(QStringList{QString(), QString(), QString(), QString()}));
    for (int i = 0; i < count; ++i)
        RefreshRow(i);
    lsvMain->setUpdatesEnabled(true);
}

void TfrmMainFileTrans::RefreshRow(int row) {
    const TPlik* entry = m_controller->List().GetItem(row);
    QTreeWidgetItem* item = lsvMain->topLevelItem(row);
    // A row unknown to the list or to the tree is passed over, so a signal that arrives before the
    // two agree does no harm.
    if (!entry || !item) return;
    item->setText(0, nameWithFolder(entry->Source));
    item->setText(1, nameWithFolder(entry->Target));
    item->setText(2, TransSettings ? GetPairDisplayName(entry->Pair) : QString());
    item->setText(3, m_controller->RowStatus(row));
    item->setToolTip(0, QDir::toNativeSeparators(entry->Source));
    item->setToolTip(1, QDir::toNativeSeparators(entry->Target));
    // The column is narrow: the whole reason shows when the pointer rests on it.
    item->setToolTip(3, m_controller->RowStatusTip(row));
}

// The rows come in ascending order whatever the order of clicking, so the first one is the
// topmost. The numbers serve directly as indexes into the controller's list.
QList<int> TfrmMainFileTrans::SelectedRows() const {
    QList<int> rows;
    for (int i = 0; i < lsvMain->topLevelItemCount(); ++i)
        if (lsvMain->topLevelItem(i)->isSelected()) rows << i;
    return rows;
}

// Brings every command in line with three facts: whether a batch runs, how many rows are selected
// and whether the list is empty. It has to be called after a change to any of them. The rules
// themselves are in FileTransActionStates.
void TfrmMainFileTrans::UpdateActions() {
    const bool busy = m_controller->Busy();
    const QList<int> selected = SelectedRows();
    const TFileTransActionStates states =
        FileTransActionStates(busy, int(selected.size()), m_controller->List().Count() == 0);
    actTlumaczBiezacy->setIcon(themeIcon(busy ? QStringLiteral("process-stop") : QStringLiteral("go-next"),
                                         busy ? QStyle::SP_BrowserStop : QStyle::SP_ArrowRight));
    btnTlumacz->setIcon(actTlumaczBiezacy->icon());
    actOtworz->setEnabled(states.Open);
    actTlumaczBiezacy->setEnabled(states.TranslateCurrent);
    actTlumaczZaznaczone->setEnabled(states.TranslateSelected);
    actZmienNazwe->setEnabled(states.Rename);
    actUsunZaznaczone->setEnabled(states.DeleteSelected);
    mniKierunekTlumaczenia->setEnabled(states.DirectionMenu);
    actTlumaczWszystkie->setEnabled(states.TranslateAll);
    actUsunPrzetlumaczone->setEnabled(states.DeleteTranslated);
    btnTlumacz->setEnabled(states.TranslateButton);
    // The topmost selected entry decides the current pair, so the direction menu shows the
    // direction of what is selected. With nothing selected the pair chosen last stays.
    if (!selected.isEmpty()) {
        if (const TPlik* entry = m_controller->List().GetItem(selected.first()))
            m_controller->SetCurrentPair(entry->Pair);
        checkPairMenu();
    }
    const QString caption = states.CurrentStops
                                ? (TransSettings ? TransSettings->Texts.Text(TGuiText::StopTranslation)
                                                 : text(TGuiText::StopTranslation))
                                : text(TGuiText::TranslateCurrent);
    // The text is never left blank: an empty caption is replaced by the stop text. The tool tips
    // are then taken from the text just set, so this order matters.
    actTlumaczBiezacy->setText(caption.isEmpty() ? text(TGuiText::StopTranslation) : caption);
    actTlumaczBiezacy->setToolTip(WithoutAccessKey(actTlumaczBiezacy->text()));
    btnTlumacz->setToolTip(actTlumaczBiezacy->toolTip());
}

bool TfrmMainFileTrans::ChooseHtmlEncoding(bool& chosen, int& encoding, bool& applyToAll) {
    // The program's shared dialog is used when there is one; otherwise the window makes its own at
    // the first question and keeps it for later ones.
    if (!m_encodingDialog) m_encodingDialog = frmHTMLEncodingDialog;
    if (!m_encodingDialog) {
        m_encodingDialog = new TfrmHTMLEncodingDialog(this);
        m_encodingDialog->ApplyGuiTexts();
    }
    // When the dialog is given up, applyToAll keeps the value the caller passed in; only a
    // confirmed choice sets it.
    if (!m_encodingDialog->Execute(chosen, encoding)) return false;
    applyToAll = m_encodingDialog->ApplyToAll();
    return true;
}

void TfrmMainFileTrans::openFiles() {
    QStringList files;
    // Any answer from the host ends the method, even an empty list, so the user is not asked a
    // second time by the window's own dialog.
    if (std::optional<QStringList> chosen = m_host ? m_host->ChooseOpenFiles() : std::nullopt) {
        if (!chosen->isEmpty()) AddFiles(*chosen);
        return;
    }
    QFileDialog dialog(this, WithoutAccessKey(text(TGuiText::OpenFiles)));
    dialog.setFileMode(QFileDialog::ExistingFiles);
    // The name field and the buttons searched for below exist only in Qt's own dialog; a native
    // one has no such child widgets.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const QStringList filters = dialogFilters(m_openFilter);
    if (!filters.isEmpty()) dialog.setNameFilters(filters);
    // A file whose name is typed in, but which the chosen file type hides, is a file the dialog does not
    // know: it would keep its Open button off. The name of a file that is there opens all the same.
    if (auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
        // Slots run in the order they were connected, so this one follows the dialog's own
        // reaction to the text and can switch the button on again. It only ever enables it, and
        // only when each typed name is an existing file.
        connect(edit, &QLineEdit::textChanged, &dialog, [&dialog] {
            const QStringList typed = dialog.selectedFiles();
            const bool allFiles =
                !typed.isEmpty() && std::all_of(typed.begin(), typed.end(),
                                                [](const QString& name) { return QFileInfo(name).isFile(); });
            if (!allFiles) return;
            const auto* buttons = dialog.findChild<QDialogButtonBox*>();
            if (QPushButton* open = buttons ? buttons->button(QDialogButtonBox::Open) : nullptr)
                open->setEnabled(true);
        });
    }
    if (dialog.exec() != QDialog::Accepted) return;
    const QStringList masks = filterMasks(dialog.selectedNameFilter());
    QStringList refused;
    for (const QString& name : dialog.selectedFiles()) {
        // A file is refused only when the chosen type hides it and its kind cannot be translated.
        // With "*.txt" chosen, a typed "a.log" is taken and "a.pdf" refused; with a type that
        // shows PDF files "a.pdf" is passed on as well.
        if (shownByMasks(name, masks) || TranslatableKind(name))
            files << name;
        else
            refused << name;
    }
    // The accepted files go into the list before the messages, so one refused file does not hold
    // up the others.
    if (!files.isEmpty()) AddFiles(files);
    for (const QString& name : refused)
        m_ask->AskUser(FormatGuiText(text(TGuiText::KindNotTranslated), {QFileInfo(name).fileName()}),
                       AskKindOk, AskAlignCentre, false, false);
}

void TfrmMainFileTrans::AddFiles(const QStringList& fileNames) {
    m_controller->AddFiles(fileNames);
}

// The kinds are 1 to delete the selected entries, 2 to delete the translated ones whatever is
// selected, 3 to choose new output files and 4 to give the selected entries the current pair.
// Another number changes nothing but still refreshes the commands.
void TfrmMainFileTrans::ModifyFileList(int kind) {
    const QList<int> selected = SelectedRows();
    switch (kind) {
    case 1: m_controller->DeleteEntries(selected); break;
    case 2: m_controller->DeleteTranslated(); break;
    case 3:
        // The user is asked once for each selected row, and giving up one dialog leaves only that
        // row unchanged.
        for (const int row : selected) {
            const TPlik* entry = m_controller->List().GetItem(row);
            if (!entry) continue;
            const QString title =
                FormatGuiText(text(TGuiText::SaveResultAs), {QFileInfo(entry->Source).fileName()});
            QString proposed = entry->Target;
            int filterIndex = 1;
            // The filter index counts from 1, while the formats and the Qt filters count from 0. A
            // format at position 2 gives index 3, and value(3 - 1) picks the third filter again.
            if (TransSettings)
                filterIndex = 1 + TransSettings->DocumentSaveFormats.IndexOfFileName(proposed, 10);
            QString chosen;
            if (std::optional<QString> hosts =
                    m_host ? m_host->ChooseSaveFile(title, proposed, filterIndex) : std::nullopt) {
                chosen = *hosts;
            } else {
                QFileDialog dialog(this, title);
                dialog.setAcceptMode(QFileDialog::AcceptSave);
                dialog.setOption(QFileDialog::DontUseNativeDialog);
                const QStringList filters = dialogFilters(m_saveFilter);
                if (!filters.isEmpty()) {
                    dialog.setNameFilters(filters);
                    // value returns an empty string for a position outside the list, where a plain
                    // index would be out of range.
                    dialog.selectNameFilter(filters.value(filterIndex - 1));
                }
                const auto defaultSuffix = [this](int index) {
                    const TFormatPliku* format =
                        TransSettings ? TransSettings->DocumentSaveFormats.GetItem(index - 1) : nullptr;
                    return format ? format->DefaultExtension : QString();
                };
                // The dialog adds this suffix to a name typed without one, so the saved name fits
                // the chosen format.
                dialog.setDefaultSuffix(defaultSuffix(filterIndex));
                // When another file type is picked the suffix has to follow it. The position of
                // the filter stands for the position of the format, so m_saveFilter must list the
                // formats in the order of DocumentSaveFormats.
                connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
                    dialog.setDefaultSuffix(defaultSuffix(int(filters.indexOf(filter)) + 1));
                });
                dialog.setDirectory(QFileInfo(proposed).absolutePath());
                dialog.selectFile(QFileInfo(proposed).fileName());
                if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
                    chosen = dialog.selectedFiles().first();
            }
            if (!chosen.isEmpty()) m_controller->SetTarget(row, chosen);
        }
        break;
    case 4: m_controller->SetPairOfEntries(selected); break;
    default: break;
    }
    UpdateActions();
}

void TfrmMainFileTrans::TranslateFiles(int kind) {
    // The selection is passed with every kind; which of the rows are used is up to the controller.
    m_controller->TranslateFiles(kind, SelectedRows());
    UpdateActions();
}

bool TfrmMainFileTrans::StopTranslation() {
    return m_controller->StopTranslation();
}

// Outside a batch the button translates the selected files, although it borrows its icon from the
// current-file command. With no selection a click does nothing.
void TfrmMainFileTrans::btnTlumaczClick() {
    if (m_controller->Busy())
        StopTranslation();
    else if (!SelectedRows().isEmpty())
        TranslateFiles(TranslateKindSelected);
}

void TfrmMainFileTrans::PairMenuClick(int index) {
    const TTranslationPairItem* pair = TransSettings ? TransSettings->Pairs.GetItem(index) : nullptr;
    if (!pair) return;
    // The pair has to be current before ModifyFileList(4), which gives the selected entries the
    // controller's current pair. That call ends in UpdateActions, which reads the pair back from
    // the first selected entry; an entry left with its old pair would undo the choice.
    m_controller->SetCurrentPair(pair->Pair);
    checkPairMenu();
    ModifyFileList(4);
}

void TfrmMainFileTrans::InterfaceLanguageClick(int index) {
    const TJezykItem* entry = TransSettings ? TransSettings->GuiLanguages.GetItem(index) : nullptr;
    if (!entry) return;
    TransSettings->SetGuiLanguage(entry->Language);
    // A click on the language already in use takes its mark away, so it is set again here. The
    // test of the index covers a menu that became shorter during the change of language.
    if (index < m_languageItems.size()) m_languageItems[index]->setChecked(true);
}

void TfrmMainFileTrans::showOptions() {
    int language = -1;
    if (m_host) language = m_host->ShowOptions(4);
    // A negative value means that no language was chosen, also when there is no host, and the
    // present one stays.
    if (language >= 0 && TransSettings) TransSettings->SetGuiLanguage(language);
}

void TfrmMainFileTrans::showHelp() {
    OpenFileTranslatorHelp(this);
}

void TfrmMainFileTrans::dragEnterEvent(QDragEnterEvent* event) {
    // Only a drag that carries URLs is accepted; without this acceptance Qt sends no drop event
    // for it.
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void TfrmMainFileTrans::dropEvent(QDropEvent* event) {
    event->acceptProposedAction();
    DropFiles(event->mimeData()->urls());
}

void TfrmMainFileTrans::DropFiles(const QList<QUrl>& urls) {
    QStringList files;
    // Addresses that are not local files are left out, and a drop with nothing else in it does not
    // reach the controller.
    for (const QUrl& url : urls)
        if (url.isLocalFile()) files << url.toLocalFile();
    if (!files.isEmpty()) AddFiles(files);
}

void TfrmMainFileTrans::batchEnded() {
    // The commands are updated before the window may close, as the batch can also end without a
    // close waiting for it.
    UpdateActions();
    if (m_closePending) {
        // The flag is cleared before close, which leads into closeEvent again, so one request to
        // close is carried out once.
        m_closePending = false;
        close();
    }
}

// Refuses to close while a batch runs and asks the batch to stop instead. The window then closes
// by a second close event, from batchEnded or from the timer, which finds the controller idle and
// goes on to save.
void TfrmMainFileTrans::closeEvent(QCloseEvent* event) {
    if (m_controller->Busy()) {
        // The batch ends first (its worker stops after the line it works on); the window closes then.
        event->ignore();
        // When the stop is turned down the window simply stays open, and no later close is noted.
        if (StopTranslation()) {
            // If the worker still runs, batchEnded does the closing. If the batch is already over,
            // its end signal cannot be waited for, so a new close is queued to run once this event
            // has been handled.
            if (m_controller->Busy())
                m_closePending = true;
            else
                QTimer::singleShot(0, this, &QWidget::close);
        }
        return;
    }
    // The settings are saved at the first close that goes through; a further close event for the
    // same window does not write them again.
    if (!m_closing) {
        m_closing = true;
        if (TransSettings) TransSettings->SaveAll();
    }
    // A window on its way out takes no more files, as the list has just been saved.
    setAcceptDrops(false);
    event->accept();
}

} // namespace wf
