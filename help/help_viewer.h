#pragma once

// The help viewer: a window with the pages of one help book (help_books.h) in a text browser, the book's
// contents beside it and Back, Forward and Contents on its tool bar. One viewer serves a program
// (HelpViewer()); ShowHelpTopic (help_topics.h) is the way programs open it.

#include <QPointer>
#include <QUrl>
#include <QWidget>

class QAction;
class QListWidget;
class QListWidgetItem;
class QTextBrowser;
class QToolBar;

namespace wf {

class THelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit THelpViewer(QWidget* parent = nullptr);

    // Shows the page that explains the context in the book whose index is given (the index for a context
    // the book does not list), raises the window and gives it the focus; false (nothing shown) when the book
    // cannot be found.
    bool ShowTopic(const QString& book, int context);
    // The book's contents page.
    bool ShowContents(const QString& book);

    QString Book() const { return m_book; }         // the index file shown, as resolved
    QUrl CurrentPage() const;                       // the page shown, with its anchor
    QTextBrowser* Browser() const { return m_browser; }
    QListWidget* ContentsList() const { return m_contents; }
    QAction* BackAction() const { return m_back; }
    QAction* ForwardAction() const { return m_forward; }
    QAction* ContentsAction() const { return m_home; }

private:
    bool openBook(const QString& book);
    void go(const QUrl& page);
    void fillContents();
    void applyTexts(int language);
    void pageChanged();
    void contentClicked(QListWidgetItem* item);
    void linkClicked(const QUrl& url);
    // Cuts the size to the screen's free area and moves the window inside it.
    void keepOnScreen();

    QString m_book;
    QUrl m_index;
    QToolBar* m_toolBar = nullptr;
    QAction* m_back = nullptr;
    QAction* m_forward = nullptr;
    QAction* m_home = nullptr;
    QListWidget* m_contents = nullptr;
    QTextBrowser* m_browser = nullptr;
    bool m_placed = false;
};

// The program's viewer, made on first use; it does not keep the program running when the other windows
// are closed, and it is deleted when the program quits.
THelpViewer& HelpViewer();
// The viewer if it exists, else null.
THelpViewer* ExistingHelpViewer();
// Deletes the program's viewer (tests, and the end of the program).
void CloseHelpViewer();

} // namespace wf
