#pragma once

// TfrmMainFileTrans: the one window of the batch file translator. It shows the file list (source,
// target, direction, status), lets the user add files (open dialog or drops from the file manager), name
// each translation and choose its direction, and runs the batch of TFileTranslatorController with
// progress and status bars. It keeps its position, its two list options and the file list in the settings
// of the file translator's mode through the settings object's listeners.

#include "foundation/product/gui_text_ids.h"
#include "file-translator/batch_controller.h"

#include <QMainWindow>

#include <memory>
#include <optional>

class QAction;
class QMenu;
class QProgressBar;
class QStatusBar;
class QToolBar;
class QToolButton;
class QTreeWidget;
class QUrl;

namespace wf {

class AskInterface;
class TfrmHTMLEncodingDialog;

// Whether the batch translates files of the name's kind (not Word documents, not PDF). A name that the
// open dialog's file type hides is added only when it is of such a kind; the user is told why not.
bool TranslatableKind(const QString& fileName);

// The help context of the window.
inline constexpr int FileTranslatorHelpContext = 4800;

// What the window asks of the program around it: the options and about boxes of the program, and the file
// dialogs (a test puts in its own). A method left as it is here means the window's own dialog.
class FileTranslatorHost {
public:
    virtual ~FileTranslatorHost() = default;
    // The options dialog on a page; the interface language chosen in it, -1 when none.
    virtual int ShowOptions(int page);
    virtual void ShowAbout();
    // The files chosen in the open dialog (empty when cancelled); nullopt: the window's own dialog.
    virtual std::optional<QStringList> ChooseOpenFiles();
    // The name chosen in the save dialog for the title, the proposed name and the 1-based filter index
    // (empty when cancelled); nullopt: the window's own dialog.
    virtual std::optional<QString> ChooseSaveFile(const QString& title, const QString& proposed,
                                                  int filterIndex);
};

class TfrmMainFileTrans : public QMainWindow, private HtmlEncodingChooser {
    Q_OBJECT
public:
    // Registers the load, save and language listeners with the settings object (when there is one).
    explicit TfrmMainFileTrans(TListaPlikow& list = ListaPlikow(), QWidget* parent = nullptr);
    ~TfrmMainFileTrans() override;

    TFileTranslatorController& Controller() const { return *m_controller; }

    // ---- the settings listeners ----
    void ApplySettings();
    void StoreSettings();
    void ApplyLanguage();

    void RefreshList();
    void RefreshRow(int row);
    void UpdateActions();
    // The selected rows in list order.
    QList<int> SelectedRows() const;

    void AddFiles(const QStringList& fileNames);
    // Files dropped on the window: the local ones, in drop order (also during a batch).
    void DropFiles(const QList<QUrl>& urls);
    // 1 delete selected, 2 delete translated, 3 rename the output of the selected, 4 give the selected
    // the current pair.
    void ModifyFileList(int kind);
    void TranslateFiles(int kind);
    bool StopTranslation();
    void PairMenuClick(int index);
    void InterfaceLanguageClick(int index);
    // The button face of the translate button (not its menu).
    void btnTlumaczClick();

    // The program around the window (not owned; null: its own file dialogs, no options or about box).
    void SetHost(FileTranslatorHost* host) { m_host = host; }

    // A close asked for during a batch: the window closes when the batch has ended.
    bool ClosePending() const { return m_closePending; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // The columns share the list's width when it changes (30, 30, 20 and 20 per cent).
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createActions();
    void createMenus();
    void rebuildPairMenu();
    void rebuildLanguageMenu();
    void checkPairMenu();
    void resizeColumns();
    void setStatus(const QString& text);
    void openFiles();
    void showHelp();
    void showOptions();
    void batchEnded();
    QString text(TGuiText id) const;
    bool ChooseHtmlEncoding(bool& chosen, int& encoding, bool& applyToAll) override;

    FileTranslatorHost* m_host = nullptr;
    std::unique_ptr<AskInterface> m_ask;
    std::unique_ptr<TFileTranslatorController> m_controller;
    TfrmHTMLEncodingDialog* m_encodingDialog = nullptr;
    QList<QAction*> m_pairItems;
    QList<QAction*> m_languageItems;
    QString m_openFilter;
    QString m_saveFilter;
    bool m_closePending = false;
    bool m_closing = false;

    // The widgets and commands (tests and the window pictures reach them by these names as object names).
    QTreeWidget* lsvMain = nullptr;
    QProgressBar* prbPostep = nullptr;
    QStatusBar* stbMain = nullptr;
    QToolBar* tbrMainPlik = nullptr;
    QToolButton* btnTlumacz = nullptr;
    QMenu* pmnTlumacz = nullptr;
    QMenu* mniPlik = nullptr;
    QMenu* mniTlumacz = nullptr;
    QMenu* mniKierunekTlumaczenia = nullptr;
    QMenu* mniOpcje = nullptr;
    QMenu* mniJezykInterfejsu = nullptr;
    QAction* mniJezykInterfejsuAction = nullptr;
    QMenu* mniPomoc = nullptr;
    QAction* actTlumaczBiezacy = nullptr;
    QAction* actTlumaczZaznaczone = nullptr;
    QAction* actTlumaczWszystkie = nullptr;
    QAction* actOtworz = nullptr;
    QAction* actZmienNazwe = nullptr;
    QAction* actPytajCzyNadpisac = nullptr;
    QAction* actUsuwajPrzetlumaczone = nullptr;
    QAction* actUsunZaznaczone = nullptr;
    QAction* actUsunPrzetlumaczone = nullptr;
    QAction* actPomocTematy = nullptr;
    QAction* actPomocInfo = nullptr;
    QAction* actZamknij = nullptr;
    QAction* actOpcjeTlumaczenia = nullptr;
};

// The window of the running program (null before the start-up made it).
extern TfrmMainFileTrans* frmMainFileTrans;

} // namespace wf
