/*
 * Builds and runs the dictionary window, either as a program of its own or as a tool window of the
 * translator; IsDictionaryProgram, set early in the constructor, decides between the two. Signals,
 * two single-shot timers and one event filter carry keys, clicks and wheel turns to the search,
 * the word list and the article. The settings object drives the window through listeners:
 * ApplySettings reads the options in and StoreSettings writes bounds and history back. Actions are
 * made before menus, tool bars and the client area, since the later stages take them by pointer.
 */
#include "translator/dictionary-window/dictionary_window.h"
#include "foundation/product/gui_text_ids.h"
#include "translator/dictionary-window/article_copy.h"
#include "translator/dictionary-window/notification_icon.h"
#include "translator/dictionary-window/user_dict_editor.h"

#include "dictionary/sets/dictionaries_subset.h"
#include "dictionary/stores/dictionary_kinds.h"
#include "foundation/desktop/shell_routines.h"
#include "foundation/language/language_table.h"
#include "foundation/product/gui_texts.h"
#include "foundation/product/language_pairs.h"
#include "foundation/product/product_record.h"
#include "foundation/product/program_modes.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/ui/desktop_widgets.h"
#include "foundation/ui/standard_edit.h"
#include "help/help_topics.h"
#include "platform/ui/text_edit_view.h"
#include "translator/dictionary-window/word_list_model.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QSplitter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

namespace wf {

namespace {

// Interface texts of the window.

constexpr int LetterButtonCount = 32;
constexpr int LettersPerRow = 16;

// Every row of the word list is one line high, so the rows on view follow from the list's height.
class WordListRowDelegate : public QStyledItemDelegate {
public:
    WordListRowDelegate(const QListView* view, QObject* parent) : QStyledItemDelegate(parent), m_view(view) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // Only the width comes from the base class. The height is that of the view's current font
        // plus 2, so a font 16 pixels high gives rows of 18, whatever a row holds.
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(QFontMetrics(m_view->font()).height() + 2);
        return size;
    }

private:
    // Not owned. The delegate is created as a child of this same view, so the pointer stays good
    // for as long as the delegate is asked for sizes.
    const QListView* m_view;
};

// Removes each ampersand that no other ampersand follows: "&Close" becomes "Close", and "A && B"
// becomes "A & B", because the first of the two is followed by one and stays. Used where a caption
// is shown by something that knows no mnemonics, such as a tool tip or a window title.
QString withoutAmpersand(QString caption) {
    caption.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return caption;
}

} // namespace

// Builds the window without showing it and without choosing a pair; showEvent selects the stored
// pair if none is set by then. The texts come last because ApplyGuiTexts touches widgets and
// actions from all the create methods.
TfrmExtDict::TfrmExtDict(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmExtDict"));
    // Must be set before the create methods run: they decide by it on shortcuts, visible commands
    // and the starting size.
    IsDictionaryProgram = ProgramMode() == ProgramModeDictionary;
    setContextMenuPolicy(Qt::PreventContextMenu);
    setMinimumSize(200, 250);
    if (!IsDictionaryProgram) setWindowFlag(Qt::WindowStaysOnTopHint, true);

    EditTimer = new QTimer(this);
    EditTimer->setObjectName(QStringLiteral("EditTimer"));
    EditTimer->setSingleShot(true);
    // Starting a running QTimer again begins its wait anew, so several starts within 300 ms of
    // each other lead to one runSearch, 300 ms after the last of them.
    EditTimer->setInterval(300);
    connect(EditTimer, &QTimer::timeout, this, &TfrmExtDict::runSearch);
    ListTimer = new QTimer(this);
    ListTimer->setObjectName(QStringLiteral("ListTimer"));
    ListTimer->setSingleShot(true);
    ListTimer->setInterval(400);
    connect(ListTimer, &QTimer::timeout, this, &TfrmExtDict::listTimerElapsed);

    WordList = new TWordListModel(this);
    createActions();
    createMenus();
    createToolBars();
    createClientArea();
    placeWindow();

    History.Clear();
    updateHistoryCommands();
    registerListeners();
    if (IsDictionaryProgram) {
        // Click to define follows the mouse over the article.
        redSlownik->viewport()->setMouseTracking(true);
        // A QTextEdit gets its mouse events through the viewport, so the filter has to sit there.
        // Tracking is needed too: without it no move arrives while all buttons are up, and that is
        // the case eventFilter handles.
        redSlownik->viewport()->installEventFilter(this);
        // Started at log-on ("/m"): straight into the notification area.
        NotificationIcon();
        if (TransSettings && TransSettings->StartedHidden) HideToNotificationArea();
    }
    actReverseDirection->setEnabled(true);
    applyProgramSettings();
    ApplyGuiTexts();
}

TfrmExtDict::~TfrmExtDict() {
    if (TransSettings) {
        // The single events point at this window; the listener lists hold guarded calls.
        TransSettings->OnDictToolbarLettersChange = nullptr;
        TransSettings->OnDictStayOnTopChange = nullptr;
        TransSettings->OnUserDictChange = nullptr;
    }
}

// Without a settings object the product's default interface language is used, so the window can
// get its captions in either case.
QString TfrmExtDict::text(TGuiText id) const {
    return GetGuiText(TransSettings ? TransSettings->GUILang : CurrentAppConst().DefaultGuiLanguage, id);
}

bool IsReverseDirectionKey(const QKeyEvent& event) {
    // Alt and the key left of 1, found by its position (X keycode 49, the scan code 41 under it) since
    // other layouts give it another symbol; the grave key where no scan code comes with the event.
    const Qt::KeyboardModifiers modifiers =
        event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // The comparison is exact: Alt+Shift or Ctrl+Alt with the key is refused. Flags outside the
    // mask, such as the keypad flag, are dropped before it and do not matter.
    if (modifiers != Qt::AltModifier) return false;
    const quint32 scan = event.nativeScanCode();
    // A scan code other than 0 decides alone. A key that gives the grave sign from another place
    // on the keyboard is therefore refused, although the test below would take it.
    if (scan != 0) return scan == 49 || scan == 41;
    return event.key() == Qt::Key_QuoteLeft;
}

bool TfrmExtDict::CopyArticleText(QTextEdit* target, int length, int start) {
    // The wf:: is needed: inside the class the plain name finds this member first and hides the
    // free function.
    return wf::CopyArticleText(redSlownik, HiddenRanges, redSlownikUkryty, target, length, start);
}

// For the article the selection goes through CopyArticleText, which gets the hidden ranges, and
// not through the edit's own copy. With no focused widget the article is taken as well. A
// selection from 10 to 25 is passed as length 15 and start 10; mind that the length comes first.
void TfrmExtDict::copySelection() {
    QWidget* focus = QApplication::focusWidget();
    if (focus == redSlownik || !focus) {
        const QTextCursor cursor = redSlownik->textCursor();
        CopyArticleText(nullptr, cursor.selectionEnd() - cursor.selectionStart(), cursor.selectionStart());
        return;
    }
    // Any other edit copies by its own means. A focused widget that is neither a line edit nor a
    // text edit makes the command do nothing.
    if (auto* line = qobject_cast<QLineEdit*>(focus)) line->copy();
    else if (auto* edit = qobject_cast<QTextEdit*>(focus)) edit->copy();
}

// The font dialog over the window (a test's stand-in may take its place): whether a font was chosen.
bool TfrmExtDict::chooseFont(QFont& font, bool effects) {
    return desktop().ChooseFont(this, font, effects);
}

// The caller's font is written only after the dialog was accepted, so a cancelled dialog leaves it
// as it was. Without effects Qt's own dialog is forced; with them Qt may use the one of the
// platform.
bool DictionaryWindowDesktop::ChooseFont(QWidget* parent, QFont& font, bool effects) {
    bool ok = false;
    const QFontDialog::FontDialogOptions options = effects ? QFontDialog::FontDialogOptions() : QFontDialog::DontUseNativeDialog;
    const QFont chosen = QFontDialog::getFont(&ok, font, parent, QString(), options);
    if (ok) font = chosen;
    return ok;
}

bool DictionaryWindowDesktop::PrintersInstalled() const {
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

// The object is not owned: the caller must keep it alive while it is set here. Null brings the
// system's dialogs and printer list back.
void TfrmExtDict::SetDesktop(DictionaryWindowDesktop* desktop) {
    m_desktop = desktop;
}

// The fallback object is made at the first call and shared by all windows that have no desktop
// set.
DictionaryWindowDesktop& TfrmExtDict::desktop() const {
    static DictionaryWindowDesktop system;
    return m_desktop ? *m_desktop : system;
}

void TfrmExtDict::chooseDictionaryFont() {
    if (!TransSettings) return;
    // The dialog starts from the stored font; an empty stored name or a stored size of 0 leaves
    // that part as the article edit has it.
    QFont font = redSlownik->font();
    if (!TransSettings->FontDictionary.Name.isEmpty()) font.setFamilies({TransSettings->FontDictionary.Name});
    if (TransSettings->FontDictionary.Size > 0) font.setPointSize(TransSettings->FontDictionary.Size);
    if (!chooseFont(font, true)) return;
    TransSettings->FontDictionary.Name = font.family();
    // pointSize() is -1 for a font whose size is given in pixels; the stored size is kept then, so
    // no negative size gets into the settings.
    TransSettings->FontDictionary.Size = font.pointSize() > 0 ? font.pointSize() : TransSettings->FontDictionary.Size;
    applyLanguageControls();
    RefreshArticle();
}

void TfrmExtDict::chooseWordListFont() {
    if (!TransSettings) return;
    // Here the dialog starts from the font the list has now, not from the stored name and size.
    QFont font = lsbSlownik->font();
    if (!chooseFont(font, false)) return;
    TransSettings->FontWordlist.Name = font.family();
    TransSettings->FontWordlist.Size = font.pointSize() > 0 ? font.pointSize() : TransSettings->FontWordlist.Size;
    applyLanguageControls();
    // The number of rows on view changes with the font; the selected row stays on view.
    pnlSlownikMainResize();
}

// Builds the menu anew at each call, because the captions contain language names that change with
// the interface language. clear() also deletes the old items, since the menu owns them, so no
// pointer to one may be kept.
void TfrmExtDict::BuildWikipediaMenus() {
    if (!mniWikipedia) return;
    mniWikipedia->clear();
    auto add = [this](const QString& name, int edition) {
        QAction* item = mniWikipedia->addAction(FormatGuiText(text(TGuiText::OpenInWikipediaOf), {name}));
        item->setData(edition);
        connect(item, &QAction::triggered, this, [this, edition] { OpenSearchTextInWikipedia(edition); });
    };
    // The value of m_source is copied into the item at this moment. After a change of the source
    // language the first item follows only when the menu is built again.
    add(text(TGuiText::CurrentLanguage), m_source);
    const qint32 enabled = GetEnabledLanguagesMask();
    for (int language = 0; language < SettingsLanguageCount; ++language) {
        // One bit stands for each language number: language 3 is offered when the bit of value 8
        // is set.
        if (!(enabled & (qint32(1) << language))) continue;
        const QString name = TransSettings ? TransSettings->Texts.LanguageNames[size_t(language)] : QString();
        // The two-letter code stands in when the settings have no name for the language or when
        // there are no settings.
        add(name.isEmpty() ? LangConsts(language).Code2 : name, language);
    }
}

void TfrmExtDict::OpenSearchTextInWikipedia(int edition) {
    const QString word = edtSzukajZew->text().trimmed();
    if (word.isEmpty()) return;
    // The launcher gets the link with the word percent-encoded; nothing goes through a shell.
    OpenWikipedia(word, edition);
}

// ---- construction ----

void TfrmExtDict::createActions() {
    // Makes an action and also adds it to the window itself. This matters for shortcuts: an action
    // that sits only in a hidden menu would not answer to its keys, while one added to the window
    // does.
    auto action = [this](const char* name, bool checkable = false) {
        auto* made = new QAction(this);
        made->setObjectName(QString::fromLatin1(name));
        made->setCheckable(checkable);
        addAction(made);
        return made;
    };
    actZamknijWew = action("actZamknijWew");
    // The dictionary program gets no Escape key here, since closing its window hides it in the
    // notification area or ends the program.
    if (!IsDictionaryProgram) actZamknijWew->setShortcut(QKeySequence(Qt::Key_Escape));
    actZamknijWew->setShortcutContext(Qt::WindowShortcut);
    connect(actZamknijWew, &QAction::triggered, this, &QWidget::close);

    actHistoriaBack = action("actHistoriaBack");
    actHistoriaBack->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Left));
    actHistoriaBack->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    connect(actHistoriaBack, &QAction::triggered, this, &TfrmExtDict::historyBack);
    actHistoriaNext = action("actHistoriaNext");
    actHistoriaNext->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Right));
    actHistoriaNext->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    connect(actHistoriaNext, &QAction::triggered, this, &TfrmExtDict::historyNext);

    actSzybkieSzukanie = action("actSzybkieSzukanie", true);
    // The handlers of the checkable commands are connected to triggered, which setChecked does not
    // emit. ApplySettings can therefore set the check marks without writing to the settings again.
    // The search button is off during fast search and otherwise follows whether there is text.
    connect(actSzybkieSzukanie, &QAction::triggered, this, [this](bool checked) {
        if (TransSettings) TransSettings->FastSearch = checked;
        btnSzukajZew->setEnabled(!checked && !edtSzukajZew->text().isEmpty());
    });
    actWyswietlajNajblizszeHaslo = action("actWyswietlajNajblizszeHaslo", true);
    connect(actWyswietlajNajblizszeHaslo, &QAction::triggered, this, [](bool checked) {
        if (TransSettings) TransSettings->DictShowNearestEntry = checked;
    });
    actPokazListeHasel = action("actPokazListeHasel", true);
    connect(actPokazListeHasel, &QAction::triggered, this, [this](bool checked) {
        if (!wordListCommandsAvailable()) return;
        if (TransSettings) TransSettings->DictWordlist = checked;
        // Sets the check mark again from the settings. Without a settings object the list stays
        // hidden and the mark just set by the click is taken back.
        applyWordListVisibility();
    });
    actLitery = action("actLitery");
    connect(actLitery, &QAction::triggered, this, [] {
        if (TransSettings) TransSettings->SetDictToolbarLetters(!TransSettings->DictToolbarLetters);
    });

    actReverseDirection = action("actReverseDirection");
    // Alt and the key left of 1.
    actReverseDirection->setShortcut(QKeySequence(Qt::ALT | Qt::Key_QuoteLeft));
    // This command selects the reversed pair directly, while the two direction items of the menu
    // go through actZmienKierunekSlZew and so through reverseDirectionKeepingText.
    connect(actReverseDirection, &QAction::triggered, this,
            [this] { SelectLanguagePair(ReverseLanguagePair(m_pair)); });
    actZmienKierunekSlZew = action("actZmienKierunekSlZew");
    connect(actZmienKierunekSlZew, &QAction::triggered, this, &TfrmExtDict::reverseDirectionKeepingText);

    actGadaj = action("actGadaj");
    actGadaj->setShortcut(QKeySequence(Qt::Key_F6));
    actGadaj->setShortcutContext(Qt::WindowShortcut);
    connect(actGadaj, &QAction::triggered, this, &TfrmExtDict::readWord);
    actGadajSlowo = action("actGadajSlowo", true);

    // Copying the article: the whole of it, or the selection of whichever edit has the focus.
    actKopiujHaslo = action("actKopiujHaslo");
    actKopiujHaslo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    actKopiujHaslo->setShortcutContext(Qt::WindowShortcut);
    actKopiujHaslo->setVisible(IsDictionaryProgram);
    // Article does not exist yet when this is connected; createClientArea makes it later. The
    // lambda reads the member when the command runs, so it must not be changed to capture the
    // value.
    connect(actKopiujHaslo, &QAction::triggered, this, [this] { CopyArticleText(nullptr, Article->length(), 0); });
    actEditCopy = action("actEditCopy");
    actEditCopy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    actEditCopy->setShortcutContext(Qt::WindowShortcut);
    connect(actEditCopy, &QAction::triggered, this, &TfrmExtDict::copySelection);
    actDodajSlowo = action("actDodajSlowo");
    actDodajSlowo->setShortcut(QKeySequence(Qt::Key_F10));
    actDodajSlowo->setShortcutContext(Qt::WindowShortcut);
    connect(actDodajSlowo, &QAction::triggered, this, [this] {
        // Pair 0 means that none has been selected yet; the editor is not opened then.
        if (m_pair != 0) UserDictEditor().Open(m_pair);
    });
    actCzcionkaSlownika = action("actCzcionkaSlownika");
    connect(actCzcionkaSlownika, &QAction::triggered, this, &TfrmExtDict::chooseDictionaryFont);
    actCzcionkaListySlow = action("actCzcionkaListySlow");
    connect(actCzcionkaListySlow, &QAction::triggered, this, &TfrmExtDict::chooseWordListFont);
    actWyswietlajSlownikUzytkownika = action("actWyswietlajSlownikUzytkownika", true);
    actWyswietlajSlownikUzytkownika->setChecked(true);
    connect(actWyswietlajSlownikUzytkownika, &QAction::triggered, this, [this](bool on) {
        if (!displayed()) return;
        // Switching a kind can change which entries there are, so the scroll bar is updated and
        // the list filled again from position 0, in the same order as in UserDictChanged.
        displayed()->EnableKind(KindUser, on);
        UpdateWordListScrollBar();
        FillWordList(0);
    });
    actEditCopy2 = action("actEditCopy2");
    actEditCopy2->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Insert));
    actEditCopy2->setShortcutContext(Qt::WindowShortcut);
    connect(actEditCopy2, &QAction::triggered, this, &TfrmExtDict::copySelection);

    mniSlownik1 = action("mniSlownik1", true);
    mniSlownik2 = action("mniSlownik2", true);
    // An action group is exclusive by default, so the check mark has already moved when the
    // handler below runs. That is why the handler compares with m_source and does not ask which
    // item is checked.
    m_directionGroup = new QActionGroup(this);
    m_directionGroup->addAction(mniSlownik1);
    m_directionGroup->addAction(mniSlownik2);
    for (QAction* item : {mniSlownik1, mniSlownik2}) {
        connect(item, &QAction::triggered, this, [this, item] {
            // The item of the other direction runs the reverse command.
            const int defaultPair = CurrentAppConst().DefaultPair;
            const bool wantsDefault = item == mniSlownik1;
            // Only the source languages are compared, so each pair with the source language of the
            // default pair counts as the default direction. Choosing the item of the direction in
            // use makes both flags equal, and nothing is reversed.
            const bool isDefault = m_source == PairSourceLanguage(defaultPair);
            if (wantsDefault != isDefault) actZmienKierunekSlZew->trigger();
        });
    }
    createArticleActions();
    createCommandActions();
    createProgramActions();
}

void TfrmExtDict::createMenus() {
    createArticleMenus();

    mniHaslo = menuBar()->addMenu(QString());
    mniHaslo->setObjectName(QStringLiteral("mniHaslo"));
    mniHaslo->addAction(actSzukaj);
    mniHaslo->addAction(actDodajSlowo);
    mniHaslo->addAction(actGadaj);
    mniHaslo->addSeparator();
    mniHaslo->addAction(actDodajNotatke);
    mniHaslo->addAction(actNotatki);
    mniHaslo->addSeparator();
    mniWyswietlajSlowniki = mniHaslo->addMenu(QString());
    mniWyswietlajSlowniki->setObjectName(QStringLiteral("mniWyswietlajSlowniki"));
    mniWyswietlajSlowniki->addAction(actWyswietlajSlownikNazwisk);
    mniWyswietlajSlowniki->addAction(actWyswietlajSlownikUzytkownika);
    mniHaslo->addAction(actWyswietlajPodHaslem);
    mniHaslo->addAction(actWymowaWyswietlaj);
    mniHaslo->addAction(actWyswietlajZwroty);
    mniHaslo->addAction(actGadajSlowo);
    mniWikipedia = mniHaslo->addMenu(QString());
    mniWikipedia->setObjectName(QStringLiteral("mniWikipedia"));
    mniHaslo->addSeparator();
    mniHaslo->addAction(actPokazujBiezaceSlowo);
    mniHaslo->addAction(actDrukuj);
    mniHaslo->addAction(actUstawieniaDrukarki);
    mniHaslo->addSeparator();
    mniHaslo->addAction(actKoniec);
    mniHaslo->addAction(actZamknijWew);

    // The Edit menu stays hidden: its commands work by their shortcuts only.
    mniEdycja = menuBar()->addMenu(QString());
    mniEdycja->setObjectName(QStringLiteral("mniEdycja"));
    mniEdycja->addAction(actKopiujHaslo);
    mniEdycja->addAction(actEditCopy);
    // Hiding and disabling the menu's own action leaves the copy actions themselves enabled. Their
    // keys keep working because createActions also added them to the window.
    mniEdycja->menuAction()->setVisible(false);
    mniEdycja->menuAction()->setEnabled(false);

    mniHistoria = menuBar()->addMenu(QString());
    mniHistoria->setObjectName(QStringLiteral("mniHistoria"));
    mniHistoria->addAction(actHistoriaBack);
    mniHistoria->addAction(actHistoriaNext);
    mniHistoria->addSeparator();
    m_historySeparator = mniHistoria->addSeparator();
    mniHistoriaWyczysc = mniHistoria->addAction(QString());
    mniHistoriaWyczysc->setObjectName(QStringLiteral("mniHistoriaWyczysc"));
    connect(mniHistoriaWyczysc, &QAction::triggered, this, &TfrmExtDict::clearHistory);
    // The history items are built each time the menu is about to open, so they show the list as it
    // is at that moment. The drop-down menus of the two history buttons do the same.
    connect(mniHistoria, &QMenu::aboutToShow, this, &TfrmExtDict::BuildHistoryMenus);

    mniOpcje = menuBar()->addMenu(QString());
    mniOpcje->setObjectName(QStringLiteral("mniOpcje"));
    mniOpcje->addAction(mniSlownik1);
    mniOpcje->addAction(mniSlownik2);
    mniOpcje->addAction(actReverseDirection);
    mniOpcje->addSeparator();
    mniOpcje->addAction(actZawszeNaWierzchu);
    mniOpcje->addAction(actSzybkieSzukanie);
    mniOpcje->addAction(actWyswietlajNajblizszeHaslo);
    mniOpcje->addAction(actPokazListeHasel);
    mniOpcje->addAction(actLitery);
    mniOpcje->addSeparator();
    mniOpcje->addAction(actKonfiguracja);
    mniJezykInterfejsu = mniOpcje->addMenu(QString());
    mniJezykInterfejsu->setObjectName(QStringLiteral("mniJezykInterfejsu"));
    mniOpcje->addSeparator();
    mniOpcje->addAction(actCzcionkaInterfejsu);
    mniOpcje->addAction(actCzcionkaSlownika);
    mniOpcje->addAction(actCzcionkaListySlow);
    mniOpcje->addSeparator();
    // This submenu is not made in this method and has to exist by now. It is added through its
    // menu action, so it remains the same menu object wherever else it is used.
    mniOpcje->addAction(mniFormatTekstu->menuAction());
    createProgramMenus();
}

void TfrmExtDict::createToolBars() {
    tbrMainZew = addToolBar(QString());
    tbrMainZew->setObjectName(QStringLiteral("tbrMainZew"));
    tbrMainZew->setMovable(false);
    tbrMainZew->setFloatable(false);
    tbrMainZew->setToolButtonStyle(Qt::ToolButtonTextOnly);

    cmbLanguagePair = new QComboBox(tbrMainZew);
    cmbLanguagePair->setObjectName(QStringLiteral("cmbLanguagePair"));
    cmbLanguagePair->setMinimumWidth(160);
    cmbLanguagePair->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // activated comes only when the user picks an item. Filling the combo or setting its index
    // from code does not change the pair, which currentIndexChanged would do.
    connect(cmbLanguagePair, &QComboBox::activated, this, [this](int index) {
        const int pair = cmbLanguagePair->itemData(index).toInt();
        ChangePairKeepingText(pair);
        edtSzukajZew->setFocus();
    });
    // The action returned for a widget in a tool bar is kept because visibility must be switched
    // through it. Hiding the widget directly has no lasting effect, as the tool bar's layout
    // manages it.
    m_pairComboAction = tbrMainZew->addWidget(cmbLanguagePair);
    m_pairComboSeparator = tbrMainZew->addSeparator();

    auto directionButton = [this](const char* name) {
        auto* button = new QToolButton(tbrMainZew);
        button->setObjectName(QString::fromLatin1(name));
        button->setCheckable(true);
        // Auto-exclusive buttons form a group through their common parent. Both direction buttons
        // must stay children of this tool bar, and another checkable auto-exclusive button placed
        // there would join them.
        button->setAutoExclusive(true);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        connect(button, &QToolButton::clicked, this, [this, button] { directionButtonClicked(button); });
        return button;
    };
    btnSlownikAng = directionButton("btnSlownikAng");
    btnSlownikPol = directionButton("btnSlownikPol");
    btnSlownikAng->setChecked(true);
    m_directionAction1 = tbrMainZew->addWidget(btnSlownikAng);
    m_directionAction2 = tbrMainZew->addWidget(btnSlownikPol);
    m_directionSeparator = tbrMainZew->addSeparator();

    // The menu is taken as a reference to the pointer so that the member passed in receives the
    // new menu. The button takes icon and enabled state from the action: its face runs the action,
    // its arrow opens the menu.
    auto historyButton = [this](const char* name, QAction* action, QMenu*& menu, const char* menuName) {
        auto* button = new QToolButton(tbrMainZew);
        button->setObjectName(QString::fromLatin1(name));
        button->setDefaultAction(action);
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        menu = new QMenu(button);
        menu->setObjectName(QString::fromLatin1(menuName));
        connect(menu, &QMenu::aboutToShow, this, &TfrmExtDict::BuildHistoryMenus);
        button->setMenu(menu);
        button->setPopupMode(QToolButton::MenuButtonPopup);
        tbrMainZew->addWidget(button);
        return button;
    };
    btnHistoriaBackZew =
        historyButton("btnHistoriaBackZew", actHistoriaBack, pmnHistoriaBack, "pmnHistoriaBack");
    btnHistoriaNextZew =
        historyButton("btnHistoriaNextZew", actHistoriaNext, pmnHistoriaNext, "pmnHistoriaNext");
    createProgramToolButtons();

    addToolBarBreak();
    tbrMainZew2 = addToolBar(QString());
    tbrMainZew2->setObjectName(QStringLiteral("tbrMainZew2"));
    tbrMainZew2->setMovable(false);
    tbrMainZew2->setFloatable(false);
    Panel5 = new QWidget(tbrMainZew2);
    Panel5->setObjectName(QStringLiteral("Panel5"));
    auto* searchRow = new QHBoxLayout(Panel5);
    searchRow->setContentsMargins(2, 2, 2, 2);
    edtSzukajZew = new QLineEdit(Panel5);
    edtSzukajZew->setObjectName(QStringLiteral("edtSzukajZew"));
    edtSzukajZew->setMinimumWidth(213);
    edtSzukajZew->setClearButtonEnabled(true);
    connect(edtSzukajZew, &QLineEdit::textChanged, this, &TfrmExtDict::searchTextChanged);
    connect(edtSzukajZew, &QLineEdit::returnPressed, this, &TfrmExtDict::searchButtonClicked);
    edtSzukajZew->installEventFilter(this);
    // Qt asks the filter installed last first, so the key mapping sees a key before the window's
    // own filter does. Swapping the two lines would reverse that. The mapping filter is a child of
    // the edit and goes away with it.
    if (TransSettings) edtSzukajZew->installEventFilter(new TMappedKeyFilter(*TransSettings, edtSzukajZew));
    routeSearchEditPaste();
    btnSzukajZew = new QPushButton(Panel5);
    btnSzukajZew->setObjectName(QStringLiteral("btnSzukajZew"));
    btnSzukajZew->setFlat(true);
    connect(btnSzukajZew, &QPushButton::clicked, this, &TfrmExtDict::searchButtonClicked);
    btnPokazWszystkie = new QPushButton(Panel5);
    btnPokazWszystkie->setObjectName(QStringLiteral("btnPokazWszystkie"));
    btnPokazWszystkie->setFlat(true);
    btnPokazWszystkie->hide();
    connect(btnPokazWszystkie, &QPushButton::clicked, this, [this] { SetPatternView(false); });
    searchRow->addWidget(edtSzukajZew, 1);
    searchRow->addWidget(btnSzukajZew);
    searchRow->addWidget(btnPokazWszystkie);
    tbrMainZew2->addWidget(Panel5);
}

void TfrmExtDict::createClientArea() {
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("pnlClient"));
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    tbrLitery = new QWidget(central);
    tbrLitery->setObjectName(QStringLiteral("tbrLitery"));
    auto* letters = new QGridLayout(tbrLitery);
    letters->setContentsMargins(2, 2, 2, 2);
    letters->setSpacing(1);
    for (int tag = 1; tag <= LetterButtonCount; ++tag) {
        auto* button = new QToolButton(tbrLitery);
        button->setObjectName(QStringLiteral("btnLitera%1").arg(tag));
        button->setProperty("tag", tag);
        button->setAutoRaise(true);
        button->setMinimumWidth(22);
        connect(button, &QToolButton::clicked, this, [this, button] { letterClicked(button); });
        // Tags count from 1, cells from 0: tag 16 lands in row 0, column 15, and tag 17 in row 1,
        // column 0. The 32 buttons fill two rows.
        letters->addWidget(button, (tag - 1) / LettersPerRow, (tag - 1) % LettersPerRow);
        LetterButtons.append(button);
    }
    // The empty column after the last button takes up the spare width, which keeps the buttons
    // together at the left.
    letters->setColumnStretch(LettersPerRow, 1);
    tbrLitery->hide();
    column->addWidget(tbrLitery);

    pnlSlownikMain = new QWidget(central);
    pnlSlownikMain->setObjectName(QStringLiteral("pnlSlownikMain"));
    pnlSlownikMain->installEventFilter(this);
    auto* mainRow = new QHBoxLayout(pnlSlownikMain);
    mainRow->setContentsMargins(0, 0, 0, 0);
    splSlownik = new QSplitter(Qt::Horizontal, pnlSlownikMain);
    splSlownik->setObjectName(QStringLiteral("splSlownik"));
    splSlownik->setChildrenCollapsible(false);
    mainRow->addWidget(splSlownik);

    pnlListaSlow = new QWidget(splSlownik);
    pnlListaSlow->setObjectName(QStringLiteral("pnlListaSlow"));
    pnlListaSlow->setMinimumWidth(50);
    auto* listRow = new QHBoxLayout(pnlListaSlow);
    listRow->setContentsMargins(0, 0, 0, 0);
    listRow->setSpacing(0);
    lsbSlownik = new QListView(pnlListaSlow);
    lsbSlownik->setObjectName(QStringLiteral("lsbSlownik"));
    lsbSlownik->setModel(WordList);
    lsbSlownik->setItemDelegate(new WordListRowDelegate(lsbSlownik, lsbSlownik));
    // Lets the view measure one row and use the result for the others. It holds only because
    // WordListRowDelegate gives each row the same height.
    lsbSlownik->setUniformItemSizes(true);
    lsbSlownik->setSelectionMode(QAbstractItemView::SingleSelection);
    lsbSlownik->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Scrolling goes through scbSlownik and the scroll position kept by WordList, so the view's
    // own bars stay off; a second way of scrolling would not be known to the model.
    lsbSlownik->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lsbSlownik->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lsbSlownik->installEventFilter(this);
    lsbSlownik->viewport()->installEventFilter(this);
    // While m_selecting is set, a change of the current row does not count as a choice of the
    // user. The mouse branch of eventFilter calls WordListClick itself after SelectRow.
    connect(lsbSlownik->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        if (!m_selecting) WordListClick();
    });
    scbSlownik = new QScrollBar(Qt::Vertical, pnlListaSlow);
    scbSlownik->setObjectName(QStringLiteral("scbSlownik"));
    // A click on the bar leaves the keyboard focus where it was, so typing or moving through the
    // list can go on.
    scbSlownik->setFocusPolicy(Qt::NoFocus);
    scbSlownik->setRange(0, 0);
    connect(scbSlownik, &QScrollBar::valueChanged, this, &TfrmExtDict::scrollBarMoved);
    listRow->addWidget(lsbSlownik, 1);
    listRow->addWidget(scbSlownik);

    pnlSlownik = new QWidget(splSlownik);
    pnlSlownik->setObjectName(QStringLiteral("pnlSlownik"));
    auto* articleColumn = new QVBoxLayout(pnlSlownik);
    articleColumn->setContentsMargins(0, 0, 0, 0);
    redSlownik = new QTextEdit(pnlSlownik);
    redSlownik->setObjectName(QStringLiteral("redSlownik"));
    redSlownik->setReadOnly(true);
    redSlownik->setFrameShape(QFrame::NoFrame);
    redSlownik->setMinimumWidth(100);
    // The article takes the focus by a click but not by the Tab key. copySelection depends on the
    // click focus to know that the article is meant.
    redSlownik->setFocusPolicy(Qt::ClickFocus);
    redSlownik->document()->setDocumentMargin(8);
    redSlownikUkryty = new QTextEdit(pnlSlownik);
    redSlownikUkryty->setObjectName(QStringLiteral("redSlownikUkryty"));
    // This edit and redPrint are in no layout. They are hidden explicitly because a child widget
    // would otherwise appear together with its parent.
    redSlownikUkryty->hide();
    redPrint = new QTextEdit(pnlSlownik);
    redPrint->setObjectName(QStringLiteral("redPrint"));
    redPrint->hide();
    articleColumn->addWidget(redSlownik);
    Article = std::make_unique<TextEditView>(redSlownik);
    redSlownik->installEventFilter(this);
    // Without feature 0 the article cannot be copied, so it keeps no selection either.
    connect(redSlownik, &QTextEdit::selectionChanged, this, [this] {
        if (HasAppFeature(0)) return;
        QTextCursor cursor = redSlownik->textCursor();
        // Setting the cleared cursor emits selectionChanged once more; this test ends that nested
        // call.
        if (!cursor.hasSelection()) return;
        cursor.clearSelection();
        redSlownik->setTextCursor(cursor);
    });
    // Both panels are already children of the splitter; adding them again fixes the order, with
    // the list at index 0 and the article at index 1. The stretch factor and the sizes below, and
    // those in ApplySettings, rely on it.
    splSlownik->addWidget(pnlListaSlow);
    splSlownik->addWidget(pnlSlownik);
    splSlownik->setStretchFactor(1, 1);
    splSlownik->setSizes({153, 493});

    column->addWidget(pnlSlownikMain, 1);
    setCentralWidget(central);
    applyWordListVisibility();
}

// Centres the window on the primary screen: each position is half of what the size leaves over, as
// 0.6 with 0.2. On a screen of 1920 by 1080 the dictionary program gets 1152 by 648 at 384, 216
// and the tool window 960 by 540 at 480, 270. This is the place used until ApplySettings finds
// stored bounds.
void TfrmExtDict::placeWindow() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    double size = 0.5, position = 0.25;
    if (IsDictionaryProgram) {
        size = area.width() < 800 ? 0.8 : 0.6;
        position = area.width() < 800 ? 0.1 : 0.2;
    } else if (area.width() < 800) {
        size = 0.6;
        position = 0.2;
    }
    setGeometry(area.x() + qRound(area.width() * position), area.y() + qRound(area.height() * position),
                qRound(area.width() * size), qRound(area.height() * size));
}

void TfrmExtDict::registerListeners() {
    if (!TransSettings) return;
    // The settings keep their listeners for the whole run: each call goes through a guard, so a window
    // that is gone is skipped.
    const QPointer<TfrmExtDict> self(this);
    // The QPointer is captured by value and turns null when the window is destroyed. Capturing
    // this instead would leave a dangling pointer in the settings' list.
    TransSettings->AddLoadListener([self] {
        if (self) self->ApplySettings();
    });
    TransSettings->AddSaveListener([self] {
        if (self) self->StoreSettings();
    });
    TransSettings->AddLanguageListener([self] {
        if (self) self->ApplyGuiTexts();
    });
    TransSettings->AddUserDictChangingListener([self] {
        if (self) self->UserDictChanging();
    });
    TransSettings->AddUserDictChangedListener([self] {
        if (self) self->UserDictChanged();
    });
    TransSettings->OnDictToolbarLettersChange = [self](TTransSettings*) {
        if (self) self->applyLettersVisibility();
    };
    TransSettings->OnDictStayOnTopChange = [self](TTransSettings*) {
        // The translator's window is always on top; only the dictionary program follows the option.
        if (!self || !self->IsDictionaryProgram || !TransSettings) return;
        const bool onTop = TransSettings->DictStayOnTop;
        // In Qt a change of window flags hides the window. Nothing is therefore done when the flag
        // already fits, and a window that was visible is shown again afterwards.
        if (self->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop) return;
        const bool visible = self->isVisible();
        self->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
        if (visible) self->show();
    };
    TransSettings->OnUserDictChange = [self](TTransSettings*) {
        if (!self) return;
        self->SetPatternView(false);
        self->pnlSlownikMainResize();
        if (TfrmUserDict* editor = ExistingUserDictEditor()) editor->Refresh();
    };
}

// ---- options ----

bool TfrmExtDict::wordListCommandsAvailable() const {
    // A product with FeatureNoHeadwordList has neither word list nor letter bar, unless the test
    // tools are on. The visibility methods and ApplySettings all ask here, so the commands and
    // what they show stay in step.
    return !HasAppFeature(FeatureNoHeadwordList) || HasTestFeature(TestFeatureTestTools);
}

void TfrmExtDict::applyLettersVisibility() {
    const bool shown = TransSettings && TransSettings->DictToolbarLetters && wordListCommandsAvailable();
    tbrLitery->setVisible(shown);
    if (TransSettings) {
        // The caption names what the next click will do: it offers to hide the letters while they
        // are shown.
        const QString caption =
            TransSettings->Texts.Text(shown ? TGuiText::HideLetters : TGuiText::ShowLetters);
        actLitery->setText(caption);
        actLitery->setToolTip(withoutAmpersand(caption));
    }
}

void TfrmExtDict::applyWordListVisibility() {
    const bool shown = TransSettings && TransSettings->DictWordlist && wordListCommandsAvailable();
    pnlListaSlow->setVisible(shown);
    actPokazListeHasel->setChecked(shown);
    // Until the window is visible its layout is not final, so the rows are not worked out here;
    // showEvent makes the same call when the window appears.
    if (isVisible()) pnlSlownikMainResize();
}

// Brings the whole window in line with the settings; registerListeners has it called after each
// load, so it must stand being run again and again. The history is loaded before its menus are
// built and its position is reset, because both work on the loaded list.
void TfrmExtDict::ApplySettings() {
    if (!TransSettings) return;
    const TTransSettings& s = *TransSettings;
    // A left edge, width or height of 0 or less counts as not stored, and the window stays where
    // it is.
    if (s.DictLeft > 0 && s.DictWidth > 0 && s.DictHeight > 0)
        setGeometry(s.DictLeft, s.DictTop, s.DictWidth, s.DictHeight);
    if (s.DictWordlistWidth > 0 && s.DictWordlistWidth < width()) {
        // The splitter may not have its final width before the first showing, so the larger of its
        // width and the window's is taken. A stored width of 200 with a total of 800 gives 200 and
        // 600; the article is never asked to take less than 100.
        const int total = std::max(splSlownik->width(), width());
        splSlownik->setSizes({s.DictWordlistWidth, std::max(total - s.DictWordlistWidth, 100)});
    }

    applyLettersVisibility();
    btnSzukajZew->setEnabled(!s.FastSearch && !edtSzukajZew->text().isEmpty());

    fillPairCombo();
    // With exactly two pairs the two direction buttons take the place of the combo box; any other
    // number of pairs shows the combo box. Each control is switched together with its separator so
    // that no stray line remains.
    const bool twoPairs = s.Pairs.Count() == 2;
    m_pairComboAction->setVisible(!twoPairs);
    m_pairComboSeparator->setVisible(!twoPairs);
    m_directionAction1->setVisible(twoPairs);
    m_directionAction2->setVisible(twoPairs);
    m_directionSeparator->setVisible(twoPairs);
    btnSlownikAng->setEnabled(twoPairs);
    btnSlownikPol->setEnabled(twoPairs);

    // Commands by role and product.
    actZamknijWew->setVisible(!IsDictionaryProgram);
    actZamknijWew->setEnabled(!IsDictionaryProgram);
    const bool listCommands = wordListCommandsAvailable();
    actLitery->setVisible(listCommands);
    actLitery->setEnabled(listCommands);
    actPokazListeHasel->setVisible(listCommands);
    actPokazListeHasel->setEnabled(listCommands);

    actWyswietlajNajblizszeHaslo->setChecked(s.DictShowNearestEntry);
    actSzybkieSzukanie->setChecked(s.FastSearch);

    applyArticleMenus();
    applyCommandSettings();
    applyProgramSettings();
    History.Load(s.DictHistory, s.DictHistoryMax);
    applyWordListVisibility();
    BuildHistoryMenus();
    ResetHistoryPosition();
    UpdateWordListScrollBar();
}

void TfrmExtDict::StoreSettings() {
    if (!TransSettings) return;
    TTransSettings& s = *TransSettings;
    // Bounds are taken only from a window in its normal state, since those of a maximized or
    // minimized one would come back later as the normal size. The history is stored below whatever
    // this option says.
    if (s.RememberWindowPosition && windowState() == Qt::WindowNoState) {
        const QRect bounds = geometry();
        s.DictLeft = bounds.x();
        s.DictTop = bounds.y();
        s.DictWidth = bounds.width();
        s.DictHeight = bounds.height();
        s.DictWordlistWidth = pnlListaSlow->width();
    }
    s.DictHistory = History.Items();
}

// Runs at the end of construction and again at each change of the interface language, so it may
// only set texts and must not create anything that would pile up. A new widget with a caption
// needs its line here or in one of the methods called from here.
void TfrmExtDict::ApplyGuiTexts() {
    SetHelpContext(this, IsDictionaryProgram ? 2000 : 2400);
    updateCaption();
    mniHaslo->setTitle(text(TGuiText::EntryMenu));
    mniHistoria->setTitle(text(TGuiText::HistoryMenu));
    mniOpcje->setTitle(text(TGuiText::OptionsMenu));
    actZamknijWew->setText(TransSettings ? TransSettings->Texts.Text(TGuiText::Close)
                                         : text(TGuiText::Close));
    for (const auto& [action, id] : {std::pair{actHistoriaBack, TGuiText::PreviousWord},
                                     {actHistoriaNext, TGuiText::NextWord},
                                     {actSzybkieSzukanie, TGuiText::FastSearch},
                                     {actWyswietlajNajblizszeHaslo, TGuiText::NearestEntry},
                                     {actPokazListeHasel, TGuiText::WordList},
                                     {actReverseDirection, TGuiText::ReverseDirection},
                                     {actGadaj, TGuiText::ReadWord},
                                     {actGadajSlowo, TGuiText::ReadCurrentWord},
                                     {actKopiujHaslo, TGuiText::CopyEntry},
                                     {actEditCopy, TGuiText::Copy},
                                     {actDodajSlowo, TGuiText::AddWord},
                                     {actCzcionkaSlownika, TGuiText::DictionaryFont},
                                     {actCzcionkaListySlow, TGuiText::WordListFont},
                                     {actWyswietlajSlownikUzytkownika, TGuiText::UserDictionary}}) {
        action->setText(text(id));
        action->setToolTip(withoutAmpersand(text(id)));
    }
    mniHistoriaWyczysc->setText(text(TGuiText::HistoryClear));
    mniWyswietlajSlowniki->setTitle(text(TGuiText::DisplayDictionaries));
    mniWikipedia->setTitle(text(TGuiText::OpenInWikipedia));
    BuildWikipediaMenus();
    btnSzukajZew->setText(text(TGuiText::Search));
    btnPokazWszystkie->setText(text(TGuiText::ShowAll));
    WordList->SetUserDictionaryMark(text(TGuiText::UserDictionaryMark));
    WordList->SetNoteMark(text(TGuiText::NoteMark));
    applyLettersVisibility();
    applyArticleMenuTexts();
    applyCommandTexts();
    applyProgramTexts();

    // The direction controls are named after the product's default pair and its reverse.
    const int defaultPair = CurrentAppConst().DefaultPair;
    const int reversePair = ReverseLanguagePair(defaultPair);
    const auto codes = [](int pair) {
        return QStringLiteral("%1 \u2192 %2")
            .arg(LangConsts(PairSourceLanguage(pair)).Code2.toUpper(),
                 LangConsts(PairTargetLanguage(pair)).Code2.toUpper());
    };
    mniSlownik1->setText(GetPairDisplayName(defaultPair));
    mniSlownik2->setText(GetPairDisplayName(reversePair));
    btnSlownikAng->setText(codes(defaultPair));
    btnSlownikPol->setText(codes(reversePair));
    btnSlownikAng->setToolTip(GetPairDisplayName(defaultPair));
    btnSlownikPol->setToolTip(GetPairDisplayName(reversePair));
    // Each item carries its pair number as data, so the names are replaced in place and the chosen
    // item stays chosen.
    for (int i = 0; i < cmbLanguagePair->count(); ++i)
        cmbLanguagePair->setItemText(i, GetPairDisplayName(cmbLanguagePair->itemData(i).toInt()));
}

void TfrmExtDict::updateCaption() {
    // The translator's tool window is "Dictionary"; the dictionary program names itself after the pair.
    if (!IsDictionaryProgram || !TransSettings) {
        setWindowTitle(withoutAmpersand(text(TGuiText::Dictionary)));
        return;
    }
    // Until a pair is selected the product's default pair gives the name. The tool window returned
    // above and so leaves ApplicationTitle alone.
    const int pair = m_pair != 0 ? m_pair : CurrentAppConst().DefaultPair;
    const QString caption =
        GetApplicationTitle(ProgramModeDictionary, TransSettings->GUILang, pair, false, false) + u' ' +
        GetPairDisplayName(pair);
    setWindowTitle(caption);
    // The program is called the same (the tip of its notification icon).
    TransSettings->ApplicationTitle = caption;
}

// ---- user dictionaries ----

void TfrmExtDict::UserDictChanging() {
    SetPatternView(false);
}

// After a change the displayed entry may be altered or gone, so the article is refreshed as well,
// once the scroll bar and the list have been brought up to date.
void TfrmExtDict::UserDictChanged() {
    UpdateWordListScrollBar();
    FillWordList(0);
    RefreshArticle();
}

// ---- showing and closing ----

bool TfrmExtDict::IsWindowVisible() const {
    return isVisible();
}

void TfrmExtDict::ShowWindow() {
    // The dictionary program comes back from the notification area (the hot keys show it there too).
    if (m_inNotificationArea) {
        RestoreFromNotificationArea();
        return;
    }
    // A minimized window has to leave that state first. raise only moves it above the others, so
    // activateWindow is still needed to ask for the keyboard.
    if (isMinimized()) showNormal();
    show();
    raise();
    activateWindow();
}

void TfrmExtDict::MinimizeWindow() {
    // A hidden or already minimized window is left alone. Only the dictionary program can go to
    // the notification area; the tool window is minimized in the usual way.
    if (!isVisible() || isMinimized()) return;
    if (IsDictionaryProgram && TransSettings && TransSettings->MinimizeToTray)
        HideToNotificationArea();
    else
        showMinimized();
}

void TfrmExtDict::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // A window restored by the desktop keeps what it showed.
    if (event->spontaneous()) return;
    // Comes before the list is filled below, so that the first filling already has a pair to work
    // with.
    if (m_pair == 0 && TransSettings) SelectLanguagePair(TransSettings->TranslationPairDict);
    // So does one coming back from the notification area (unless it was never shown: "/m").
    if (m_restoring && m_everShown) {
        edtSzukajZew->setFocus();
        return;
    }
    // Set only after the test above. A window started hidden is restored with this flag still
    // false, so its first real showing passes the test and gets its list and empty search like any
    // other.
    m_everShown = true;
    pnlSlownikMainResize();
    FillWordList(WordList->ScrollPosition());
    ClearArticle();
    m_articleShown = false;
    setSearchText(QString());
    edtSzukajZew->setFocus();
}

void TfrmExtDict::closeEvent(QCloseEvent* event) {
    // Both timers stop first, so that no pending search or list step runs for a window that is
    // going away.
    EditTimer->stop();
    ListTimer->stop();
    // The translator's window is only hidden; it lives as long as the program. The dictionary program goes
    // to the notification area ("MinimizeToTray") or ends.
    if (IsDictionaryProgram && !m_exiting) {
        // Refusing the event keeps Qt from hiding the window by itself; the branches below decide
        // what happens. Once m_exiting is set, a further close request skips this part and is
        // accepted.
        event->ignore();
        if (TransSettings && TransSettings->MinimizeToTray)
            HideToNotificationArea();
        else
            ExitProgram();
        return;
    }
    event->accept();
}

void TfrmExtDict::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (!IsDictionaryProgram) return;
    if (event->type() == QEvent::WindowStateChange) {
        // Minimizing goes to the notification area instead of the task bar with "MinimizeToTray".
        // After the minimizing is done: it shows the window once more at its end.
        if ((windowState() & Qt::WindowMinimized) && TransSettings && TransSettings->MinimizeToTray &&
            NotificationIcon() && NotificationIcon()->IsAvailable())
            QTimer::singleShot(0, this, [this] {
                // The state is tested again because the window may have been restored or hidden
                // between the event and this call. With the window as the timer's context, the
                // call is dropped if the window is destroyed first.
                if ((windowState() & Qt::WindowMinimized) && isVisible() && !m_inNotificationArea)
                    HideToNotificationArea();
            });
    } else if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        windowActivated();
    }
}

// One filter serves several widgets and tells them apart by watched; returning true keeps the
// event from the widget. The filter is installed on the search edit and the list before the
// article exists, hence the test of redSlownik.
bool TfrmExtDict::eventFilter(QObject* watched, QEvent* event) {
    if (IsDictionaryProgram && redSlownik && watched == redSlownik->viewport()) {
        if (event->type() == QEvent::MouseMove) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // Moves with a button held down are left to the edit, which needs them to select text.
            if (mouse->buttons() == Qt::NoButton) return articleMouseMove(mouse->position().toPoint());
        } else if (event->type() == QEvent::MouseButtonPress) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton) return articleMousePress(mouse->position().toPoint());
        } else if (event->type() == QEvent::Leave) {
            // Forgets the remembered place and pair when the mouse leaves; (-1, -1) lies outside
            // the viewport and so matches no real position.
            m_clickPoint = QPoint(-1, -1);
            m_clickPair = 0;
        }
    }
    switch (event->type()) {
    case QEvent::Resize:
        if (watched == pnlSlownikMain) pnlSlownikMainResize();
        break;
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Qt sends ShortcutOverride before KeyPress, and accepting it makes the key arrive as an
        // ordinary press instead of a shortcut. The command therefore runs once, on the press.
        // Without this the same key could also set off the action's own shortcut.
        if (IsReverseDirectionKey(*key)) {
            if (event->type() == QEvent::KeyPress) actReverseDirection->trigger();
            event->accept();
            return true;
        }
        if (event->type() != QEvent::KeyPress) break;
        // Tested before searchEditKeyDown, so the paste key takes the trimming way and the line
        // edit does not paste by itself.
        if (watched == edtSzukajZew && IsPasteKey(*key)) {
            StandardEditPaste(edtSzukajZew);
            return true;
        }
        if (watched == edtSzukajZew) return searchEditKeyDown(key->key(), key->modifiers());
        if (watched == lsbSlownik) {
            // WordListKeyDown is asked first and wordListOwnMove only about keys it left over. A
            // key neither of them takes goes on to the view.
            if (WordListKeyDown(key->key(), key->modifiers())) return true;
            if (wordListOwnMove(key->key())) return true;
        }
        break;
    }
    case QEvent::MouseButtonPress:
        if (watched == lsbSlownik->viewport()) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton) break;
            const QModelIndex index = lsbSlownik->indexAt(mouse->position().toPoint());
            lsbSlownik->setFocus(Qt::MouseFocusReason);
            // A click below the last row gives the list the focus and changes nothing else. The
            // press is swallowed in both cases, so the view does not start a selection of its own.
            if (!index.isValid()) return true;
            SelectRow(index.row());
            // Set before WordListClick, so that the call can tell a mouse click from a move by
            // keyboard.
            ClickNow = true;
            WordListClick();
            return true;
        }
        break;
    case QEvent::Wheel:
        if (watched == lsbSlownik->viewport()) {
            const auto* wheel = static_cast<QWheelEvent*>(event);
            const int delta = wheel->angleDelta().y();
            if (delta == 0) return true;
            const int large = std::max(WordList->VisibleRows(), 1);
            // Only the direction of the wheel counts, not how far it turned: each event moves by
            // one page of visible rows. With 20 rows in view, position 30 goes up to 10, and the
            // next turn gives -10, which the clamp makes 0.
            const int position = WordList->ScrollPosition() + (delta < 0 ? large : -large);
            scrollListKeepingSelection(std::clamp(position, 0, WordList->Maximum()));
            return true;
        }
        break;
    default: break;
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace wf

namespace wf {

void TfrmExtDict::routeSearchEditPaste() {
    // A word pasted into the search edit comes without the blanks around it, by key and by its menu.
    edtSzukajZew->setProperty(PasteTrimmedProperty, true);
    // With this policy the edit emits a signal instead of opening its own menu, which gives the
    // chance to rebind the paste item.
    edtSzukajZew->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(edtSzukajZew, &QWidget::customContextMenuRequested, this, [this](const QPoint& point) {
        QMenu* menu = edtSzukajZew->createStandardContextMenu();
        // popup returns at once, so the menu has to outlive this handler; it deletes itself when
        // it closes.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        // The menu's paste is the item bound to the edit's own paste.
        for (QAction* item : menu->actions()) {
            // disconnect returns true only if there was such a connection, so it both finds the
            // paste item, without looking at its translated text, and frees it from the edit. Both
            // notations are tried because the menu may have been connected in either way.
            const bool bound = disconnect(item, &QAction::triggered, edtSzukajZew, &QLineEdit::paste) ||
                               disconnect(item, SIGNAL(triggered()), edtSzukajZew, SLOT(paste()));
            if (bound) connect(item, &QAction::triggered, this, [this] { StandardEditPaste(edtSzukajZew); });
        }
        menu->popup(edtSzukajZew->mapToGlobal(point));
    });
}

} // namespace wf
