/*
 * Shows one help book at a time: a text browser for the pages, the book's contents beside it and a
 * tool bar for moving about. ShowTopic() is the way in; it opens the book, goes to the page for
 * the context, then places, shows and raises the window. Clicks in the contents, links inside the
 * book and the Contents button all end in go(), and pageChanged() then brings title and selection
 * into step with the browser. The program shares one viewer through a guarded pointer, so a viewer
 * that dies with a parent dialog is simply made anew.
 */
#include "help/help_viewer.h"

#include "foundation/language/language_table.h"
#include "help/help_books.h"
#include "platform/desktop_services.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QListWidget>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace wf {

namespace {

struct TViewerTexts {
    const char* Help;
    const char* Back;
    const char* Forward;
    const char* Contents;
};
// The viewer's own captions, in the language of the book it shows.
constexpr TViewerTexts kEnglishTexts{"Help", "Back", "Forward", "Contents"};
// The umlauts take more than one byte in UTF-8, so applyTexts() decodes the captions with
// fromUtf8.
constexpr TViewerTexts kGermanTexts{"Hilfe", "Zurück", "Vorwärts", "Inhalt"};

QIcon themed(const char* name, QStyle::StandardPixmap fallback, const QStyle* style) {
    return QIcon::fromTheme(QString::fromLatin1(name), style->standardIcon(fallback));
}

// A URL without a scheme counts as inside, since it is a relative link. With http or mailto none
// of the three tests holds, and linkClicked() hands the URL to the desktop.
bool insideBook(const QUrl& url) {
    return url.scheme() == u"qrc" || url.isLocalFile() || url.scheme().isEmpty();
}

} // namespace

THelpViewer::THelpViewer(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmHelpViewer"));
    // The other windows decide when the program ends.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(880, 600);

    m_toolBar = new QToolBar(this);
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_back = m_toolBar->addAction(themed("go-previous", QStyle::SP_ArrowBack, style()), QString());
    m_forward = m_toolBar->addAction(themed("go-next", QStyle::SP_ArrowForward, style()), QString());
    m_home = m_toolBar->addAction(themed("go-home", QStyle::SP_DirHomeIcon, style()), QString());
    m_back->setShortcuts({QKeySequence::Back});
    m_forward->setShortcuts({QKeySequence::Forward});
    // There is no history yet; from here on the browser's backwardAvailable and forwardAvailable
    // signals switch both actions.
    m_back->setEnabled(false);
    m_forward->setEnabled(false);

    m_contents = new QListWidget(this);
    m_contents->setObjectName(QStringLiteral("lstContents"));
    // Long German titles wrap instead of running out of the pane.
    m_contents->setWordWrap(true);
    m_contents->setResizeMode(QListView::Adjust);
    m_contents->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_contents->setSpacing(1);
    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("brwPage"));
    // With this off the browser only reports a click through anchorClicked. Otherwise it would
    // load the target itself, and linkClicked() could not send web links elsewhere.
    m_browser->setOpenLinks(false);
    m_browser->document()->setDocumentMargin(12);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(m_contents);
    splitter->addWidget(m_browser);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({240, 640});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_toolBar);
    layout->addWidget(splitter, 1);

    connect(m_back, &QAction::triggered, this, [this] { m_browser->backward(); });
    connect(m_forward, &QAction::triggered, this, [this] { m_browser->forward(); });
    // Reads m_index at the time of the click, so the action follows a change of book. Before a
    // book is open the URL is empty and go() ignores it.
    connect(m_home, &QAction::triggered, this, [this] { go(m_index); });
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QAction::setEnabled);
    // Going back and forth changes the page without telling its new source: follow the history.
    connect(m_browser, &QTextBrowser::historyChanged, this, [this] { pageChanged(); });
    connect(m_browser, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) { linkClicked(url); });
    connect(m_contents, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { contentClicked(item); });
    connect(m_contents, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { contentClicked(item); });
    // Must come after the widgets are made, because it ends in pageChanged(), which reads the list
    // and the browser. English holds until openBook() knows the book's language.
    applyTexts(LanguageEnglish);
}

QUrl THelpViewer::CurrentPage() const {
    return m_browser->source();
}

bool THelpViewer::openBook(const QString& book) {
    const QString resolved = ResolveHelpBook(book);
    if (resolved.isEmpty()) return false;
    // The same book keeps its filled contents and its captions. Comparing resolved names lets
    // different spellings of one book count as the same.
    if (resolved == m_book) return true;
    m_book = resolved;
    // fillContents() reads the index file from m_index, so this has to be set before it runs.
    m_index = HelpTopicUrl(resolved, 0);
    applyTexts(HelpBookLanguage(resolved));
    fillContents();
    return true;
}

void THelpViewer::go(const QUrl& page) {
    if (!page.isValid()) return;
    // The comparison includes the anchor: from page.html#a to page.html#b is a change of source
    // and enters the history, while asking for page.html#a again only scrolls.
    if (page != m_browser->source())
        m_browser->setSource(page);
    else if (!page.fragment().isEmpty())
        m_browser->scrollToAnchor(page.fragment()); // back to the topic the user scrolled away from
    pageChanged();
}

bool THelpViewer::ShowTopic(const QString& book, int context) {
    // Kept because openBook() overwrites m_book; the comparison further down tells whether the
    // history belongs to another book. On a first opening it is empty.
    const QString before = m_book;
    if (!openBook(book)) return false;
    go(HelpTopicUrl(m_book, context));
    // The history of another book would lead back into it.
    if (m_book != before) m_browser->clearHistory();

    // A modal dialog blocks every window that is not its own: the viewer then belongs to the dialog.
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == this) modal = nullptr;
    // Also undoes an earlier adoption: with no modal dialog left, modal is null and the viewer
    // becomes a window of its own again. setParent() hides the window and may lose its position,
    // so the geometry is saved and put back, and show() follows later.
    if (parentWidget() != modal) {
        const QRect bounds = geometry();
        setParent(modal, Qt::Window);
        setGeometry(bounds);
    }
    if (isMinimized()) showNormal();
    keepOnScreen();
    show();
    // The frame around the window is known once it is shown.
    keepOnScreen();
    raise();
    activateWindow();
    m_browser->setFocus();
    return true;
}

void THelpViewer::keepOnScreen() {
    // The viewer fits on the screen it opens on, a small one too: its size is cut to the screen's free
    // area and its frame moved inside it. A first opening goes over the window in front.
    QWidget* front = QApplication::activeWindow();
    if (front == this) front = nullptr;
    // A visible viewer stays on the screen it is on. One still hidden goes to the screen of the
    // window in front, if there is one.
    QScreen* screen = isVisible() || !front ? this->screen() : front->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QRect client = geometry();
    const QRect outer = frameGeometry();
    // Zero in both directions until the window system has added a frame, which is why ShowTopic()
    // calls this once before and once after show().
    const QSize frame = outer.size() - client.size();
    // The smaller value wins in each direction: a client of 880 x 600 with a frame of 10 x 40 on a
    // free area of 800 x 600 becomes 790 x 560.
    const QSize fitted = client.size().boundedTo(area.size() - frame);
    if (fitted != client.size()) resize(fitted);
    QRect bounds = frameGeometry();
    if (!m_placed && !isVisible() && front) bounds.moveCenter(front->frameGeometry().center());
    m_placed = true;
    // QRect's right() is left + width - 1, hence the + 1: with an area from 0 to 1919 and a window
    // 890 wide, left may go from 0 to 1030. std::clamp needs its upper bound not below the lower
    // one, so std::max covers a window larger than the area, which then sits at the top left.
    const QPoint topLeft(
        std::clamp(bounds.left(), area.left(), std::max(area.left(), area.right() + 1 - bounds.width())),
        std::clamp(bounds.top(), area.top(), std::max(area.top(), area.bottom() + 1 - bounds.height())));
    if (topLeft != frameGeometry().topLeft()) move(topLeft);
}

bool THelpViewer::ShowContents(const QString& book) {
    return ShowTopic(book, 0);
}

void THelpViewer::fillContents() {
    // The contents are the links of the index page, in its order, each page once.
    m_contents->clear();
    QTextDocument index;
    // QFile knows resources by a leading colon, not by the qrc scheme: qrc:/help/index.html is
    // opened as :/help/index.html.
    QFile file(m_index.scheme() == u"qrc" ? u':' + m_index.path() : m_index.toLocalFile());
    if (!file.open(QIODevice::ReadOnly)) return;
    index.setHtml(QString::fromUtf8(file.readAll()));
    auto* top = new QListWidgetItem(index.metaInformation(QTextDocument::DocumentTitle), m_contents);
    top->setData(Qt::UserRole, m_index);
    QFont bold = m_contents->font();
    bold.setBold(true);
    top->setFont(bold);
    QStringList seen;
    for (QTextBlock block = index.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QString href = fragment.charFormat().anchorHref();
            // A colon marks a link with a scheme, such as https: or mailto:, which is no page of
            // the book. Links are compared as written.
            if (href.isEmpty() || href.contains(u':') || seen.contains(href)) continue;
            seen << href;
            auto* item = new QListWidgetItem(fragment.text().trimmed(), m_contents);
            item->setData(Qt::UserRole, m_index.resolved(QUrl(href)));
        }
    }
    pageChanged();
}

void THelpViewer::applyTexts(int language) {
    const TViewerTexts& texts = language == LanguageGerman ? kGermanTexts : kEnglishTexts;
    m_back->setText(QString::fromUtf8(texts.Back));
    m_forward->setText(QString::fromUtf8(texts.Forward));
    m_home->setText(QString::fromUtf8(texts.Contents));
    // Kept as a property because pageChanged() needs the word again for every new title.
    setProperty("helpTitle", QString::fromUtf8(texts.Help));
    pageChanged();
}

void THelpViewer::pageChanged() {
    const QString help = property("helpTitle").toString();
    const QString title = m_browser->documentTitle();
    setWindowTitle(title.isEmpty() ? help : QStringLiteral("%1 - %2").arg(title, help));
    QUrl page = m_browser->source();
    // The contents entry for a page has to match wherever in the page the reader is, so the anchor
    // is taken off: page.html#print selects page.html.
    page.setFragment(QString());
    for (int i = 0; i < m_contents->count(); ++i) {
        QListWidgetItem* item = m_contents->item(i);
        if (item->data(Qt::UserRole).toUrl() == page) {
            const QSignalBlocker block(m_contents);
            m_contents->setCurrentItem(item);
            return;
        }
    }
    // The page has no entry in the list; a highlight left from the page before would mislead.
    m_contents->clearSelection();
}

void THelpViewer::contentClicked(QListWidgetItem* item) {
    go(item->data(Qt::UserRole).toUrl());
}

void THelpViewer::linkClicked(const QUrl& url) {
    // Relative links count from the page shown, so a bare #anchor stays on that page.
    const QUrl target = m_browser->source().resolved(url);
    if (insideBook(target))
        go(target);
    else
        InstalledShellLauncher().OpenUrl(target); // web and mail links go to the desktop
}

// ---- the program's viewer ----

namespace {

// The QPointer turns null by itself when the viewer is deleted along with a dialog that
// ShowTopic() made its parent.
QPointer<THelpViewer>& programViewer() {
    static QPointer<THelpViewer> viewer;
    return viewer;
}

} // namespace

THelpViewer& HelpViewer() {
    QPointer<THelpViewer>& viewer = programViewer();
    if (!viewer) {
        viewer = new THelpViewer();
        if (QCoreApplication* app = QCoreApplication::instance())
            QObject::connect(app, &QCoreApplication::aboutToQuit, viewer, [] { CloseHelpViewer(); });
    }
    return *viewer;
}

THelpViewer* ExistingHelpViewer() {
    return programViewer().data();
}

void CloseHelpViewer() {
    // Deleting null does nothing, so this may be called without a viewer or twice.
    delete programViewer().data();
    programViewer() = nullptr;
}

} // namespace wf
