// The dictionary window as the dictionary program's main form: its own commands (pattern search, notes,
// exit, configuration, interface language, help, verbs, updates, about), the icon in the notification
// area, the end of the program and click to define in the article.

#include "translator/dictionary-window/dictionary_window.h"
#include "foundation/product/gui_text_ids.h"
#include "translator/dictionary-window/dict_options_dialog.h"
#include "translator/dictionary-window/dict_special_output.h"

#include "foundation/base/ask_interface.h"
#include "foundation/encodings/text_formats.h"
#include "foundation/language/language_table.h"
#include "foundation/product/gui_texts.h"
#include "foundation/product/language_pairs.h"
#include "foundation/product/product_record.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/text/case_patterns.h"
#include "foundation/ui/ask_dialog.h"
#include "foundation/ui/rich_text_routines.h"
#include "platform/ui/text_edit_view.h"
#include "translator/dictionary-window/dict_notes.h"
#include "translator/dictionary-window/dict_search_dialog.h"
#include "translator/dictionary-window/notification_icon.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QToolButton>
#include <QPainter>
#include <QRegularExpression>
#include <QStyle>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolTip>

namespace wf {

namespace {

// The size of the article's text when its view names none (ten points).
constexpr int ArticleDefaultHalfPoints = 20;

// Drops each ampersand that is not followed by another, so the mnemonic mark goes and a doubled
// one shrinks to one: "&Print" gives "Print", "A && B" gives "A & B". applyProgramTexts needs this
// because a tool tip would show the marks literally.
QString captionHint(QString caption) {
    caption.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return caption;
}

enum class ToolGlyph { Search, Print, Configuration, OnTop, Help };

// A tool-bar picture drawn here, for desktops whose icon theme lacks one.
QPixmap drawnGlyph(ToolGlyph glyph, int size) {
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The shapes below are laid out on a grid of 24 by 24 units and scaled to the size asked for.
    // Pen widths scale too: at size 16 the factor is 2/3, so a pen of 2 units comes out about 1.33
    // pixels wide.
    painter.scale(size / 24.0, size / 24.0);
    const QColor ink(0x2e, 0x34, 0x40);
    const QColor accent(0x35, 0x84, 0xe4);
    painter.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    switch (glyph) {
    case ToolGlyph::Search:
        painter.setBrush(QColor(0xe8, 0xf1, 0xfc));
        painter.drawEllipse(QPointF(10, 10), 6, 6);
        painter.setPen(QPen(ink, 3, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(14.5, 14.5), QPointF(20, 20));
        break;
    case ToolGlyph::Print:
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(7, 3, 10, 6));
        painter.setBrush(QColor(0xc0, 0xc4, 0xcc));
        painter.drawRoundedRect(QRectF(3, 9, 18, 8), 2, 2);
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(7, 14, 10, 7));
        painter.setPen(QPen(accent, 1.5));
        painter.drawLine(QPointF(9, 17), QPointF(15, 17));
        break;
    case ToolGlyph::Configuration: {
        painter.setBrush(QColor(0xc0, 0xc4, 0xcc));
        // Eight teeth, 45 degrees apart, each drawn upwards from the centre. save and restore undo
        // the move and the turn, which would otherwise add up from tooth to tooth. The teeth reach
        // in to 6 units and the disc drawn after them has a radius of 6.5, so it covers their
        // inner ends.
        for (int i = 0; i < 8; ++i) {
            painter.save();
            painter.translate(12, 12);
            painter.rotate(i * 45.0);
            painter.drawRect(QRectF(-1.5, -10, 3, 4));
            painter.restore();
        }
        painter.drawEllipse(QPointF(12, 12), 6.5, 6.5);
        painter.setBrush(Qt::white);
        painter.drawEllipse(QPointF(12, 12), 2.5, 2.5);
        break;
    }
    case ToolGlyph::OnTop:
        painter.setBrush(QColor(0xe0, 0xe3, 0xe8));
        painter.drawRect(QRectF(3, 9, 12, 11));
        painter.setBrush(QColor(0xe8, 0xf1, 0xfc));
        // The second sheet is painted after the first and overlaps it, which makes it look as if
        // it lay on top. Swapping the two would turn the picture's meaning round.
        painter.setPen(QPen(accent, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawRect(QRectF(9, 3, 12, 11));
        break;
    case ToolGlyph::Help:
        painter.setBrush(accent);
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QPointF(12, 12), 10, 10);
        painter.setPen(Qt::white);
        QFont font = painter.font();
        font.setBold(true);
        font.setPixelSize(15);
        painter.setFont(font);
        painter.drawText(QRectF(2, 2, 20, 20), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    return picture;
}

// The desktop theme's icon of this name wins; the drawn picture is only the fallback. It is drawn
// afresh for four sizes, so that its lines stay sharp where scaling a single pixmap would blur
// them.
QIcon toolIcon(const char* name, ToolGlyph glyph) {
    QIcon drawn;
    for (const int size : {16, 22, 24, 32})
        drawn.addPixmap(drawnGlyph(glyph, size));
    return QIcon::fromTheme(QString::fromLatin1(name), drawn);
}

} // namespace

// Chooses the caption of the inflection help command by product number; several numbers share one
// text, and a number not listed gets the general "Verbs" text. applyProgramTexts asks for it with
// the current product, so a new product with its own wording needs a case here.
TGuiText VerbsHelpTextId(int productId) {
    switch (productId) {
    case 1:
    case 11: return TGuiText::FrenchVerbs;
    case 4:
    case 5:
    case 12:
    case 16:
    case 22:
    case 28: return TGuiText::GermanWordForms;
    case 8: return TGuiText::ItalianVerbs;
    case 9: return TGuiText::SpanishVerbs;
    default: return TGuiText::Verbs;
    }
}

void TfrmExtDict::createProgramActions() {
    // Makes an action owned by the window and also adds it to the window itself. That second step
    // lets a shortcut work even when the action sits in no visible menu or tool bar. Captions are
    // left empty here, since applyProgramTexts sets them in the interface language.
    auto action = [this](const char* name, QKeySequence shortcut = {}) {
        auto* made = new QAction(this);
        made->setObjectName(QString::fromLatin1(name));
        if (!shortcut.isEmpty()) {
            made->setShortcut(shortcut);
            made->setShortcutContext(Qt::WindowShortcut);
        }
        addAction(made);
        return made;
    };
    actSzukaj = action("actSzukaj", QKeySequence(Qt::Key_F5));
    actSzukaj->setIcon(toolIcon("edit-find", ToolGlyph::Search));
    connect(actSzukaj, &QAction::triggered, this, &TfrmExtDict::OpenPatternSearch);
    actDodajNotatke = action("actDodajNotatke", QKeySequence(Qt::Key_F7));
    connect(actDodajNotatke, &QAction::triggered, this, &TfrmExtDict::AddNoteForHeadword);
    actNotatki = action("actNotatki", QKeySequence(Qt::Key_F8));
    connect(actNotatki, &QAction::triggered, this, &TfrmExtDict::OpenNotesList);
    actKoniec = action("actKoniec", QKeySequence(Qt::ALT | Qt::Key_F4));
    connect(actKoniec, &QAction::triggered, this, &TfrmExtDict::ExitProgram);
    actKonfiguracja = action("actKonfiguracja", QKeySequence(Qt::Key_F2));
    actKonfiguracja->setIcon(toolIcon("preferences-system", ToolGlyph::Configuration));
    // A listener on the signal takes over the configuration completely. The window opens its own
    // dialog only when nobody listens and it runs as the dictionary program, so two dialogs cannot
    // come from one command.
    connect(actKonfiguracja, &QAction::triggered, this, [this] {
        if (connected(&TfrmExtDict::configurationRequested))
            emit configurationRequested();
        else if (IsDictionaryProgram)
            ShowConfiguration();
    });
    actPomocSpis = action("actPomocSpis");
    actPomocSpis->setIcon(toolIcon("help-contents", ToolGlyph::Help));
    connect(actPomocSpis, &QAction::triggered, this, [this] {
        emit helpRequested(IsDictionaryProgram ? DictionaryProgramHelpContext : DictionaryWindowHelpContext);
    });
    actPomocOdmieniacz = action("actPomocOdmieniacz");
    connect(actPomocOdmieniacz, &QAction::triggered, this, [this] {
        // A pair of 0 means that no language pair is chosen, and then there is nothing to inflect
        // in.
        if (m_pair != 0) emit inflectionRequested(m_pair);
    });
    actSprawdzAktualizacje = action("actSprawdzAktualizacje");
    connect(actSprawdzAktualizacje, &QAction::triggered, this, [] {
        if (TransSettings) TransSettings->StartUpdater(true, true);
    });
    actOSlowniku = action("actOSlowniku");
    connect(actOSlowniku, &QAction::triggered, this, [this] { emit aboutRequested(); });
    // The tool bar's print and always-on-top buttons show pictures; the menus show none (always on top keeps
    // its check there).
    actDrukuj->setIcon(toolIcon("document-print", ToolGlyph::Print));
    actZawszeNaWierzchu->setIcon(toolIcon("window-keep-above", ToolGlyph::OnTop));
    for (QAction* item : {actSzukaj, actKonfiguracja, actPomocSpis, actDrukuj, actZawszeNaWierzchu})
        item->setIconVisibleInMenu(false);

    // The popup of the notification icon: open (the default item) and exit.
    pmnTray = new QMenu(this);
    pmnTray->setObjectName(QStringLiteral("pmnTray"));
    pmiTrayOtworz = pmnTray->addAction(QString());
    pmiTrayOtworz->setObjectName(QStringLiteral("pmiTrayOtworz"));
    QFont bold = pmiTrayOtworz->font();
    bold.setBold(true);
    pmiTrayOtworz->setFont(bold);
    pmnTray->setDefaultAction(pmiTrayOtworz);
    connect(pmiTrayOtworz, &QAction::triggered, this, &TfrmExtDict::RestoreFromNotificationArea);
    pmiTrayZamknij = pmnTray->addAction(QString());
    pmiTrayZamknij->setObjectName(QStringLiteral("pmiTrayZamknij"));
    connect(pmiTrayZamknij, &QAction::triggered, this, &TfrmExtDict::ExitProgram);

    // Only the dictionary program saves at the end of the session; as part of another program the
    // window leaves this method here, with its actions and tray menu already made.
    if (!IsDictionaryProgram) return;
    // The end of the desktop session saves what the exit would.
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(application, &QGuiApplication::commitDataRequest, this, [this] { SessionEnding(); });
}

void TfrmExtDict::createTestMenu() {
    // The menu is built in every case and applyTestMenu decides whether it shows. Its captions are
    // fixed Polish texts, which is why applyProgramTexts does not touch them.
    mniTesty = menuBar()->addMenu(QStringLiteral("Testy"));
    mniTesty->setObjectName(QStringLiteral("mniTesty"));
    actPokazKwal = mniTesty->addAction(QStringLiteral("Pokazuj kwalifikatory (test)"));
    actPokazKwal->setObjectName(QStringLiteral("actPokazKwal"));
    actPokazKwal->setCheckable(true);
    // The triggered signal comes from the user's choice and not from setChecked. Connected to
    // toggled instead, the setChecked calls in applyTestMenu and TogglePokazKwal could run the
    // handler again and flip the flag back.
    connect(actPokazKwal, &QAction::triggered, this, &TfrmExtDict::TogglePokazKwal);
    actListaSlow = mniTesty->addAction(QStringLiteral("Lista słów (test)"));
    actListaSlow->setObjectName(QStringLiteral("actListaSlow"));
    connect(actListaSlow, &QAction::triggered, this, [this] {
        if (m_pair == 0) return;
        if (connected(&TfrmExtDict::listingToolRequested))
            emit listingToolRequested(m_pair);
        else if (TfrmDictSpecialOutput* tool = ListingTool())
            tool->Execute(m_pair, Subset);
    });
    mniRozmiarSkrinowy = mniTesty->addAction(QStringLiteral("Rozmiar skrinowy"));
    mniRozmiarSkrinowy->setObjectName(QStringLiteral("mniRozmiarSkrinowy"));
    connect(mniRozmiarSkrinowy, &QAction::triggered, this, [this] {
        // A maximized or full-screen window returns to its normal state first, so that the fixed
        // size applies to the normal window.
        if (isMaximized() || isFullScreen()) showNormal();
        resize(535, 434);
    });
    mniPrzeladujSlowniki = mniTesty->addAction(QStringLiteral("Przeładuj słowniki"));
    mniPrzeladujSlowniki->setObjectName(QStringLiteral("mniPrzeladujSlowniki"));
    connect(mniPrzeladujSlowniki, &QAction::triggered, this, &TfrmExtDict::ReloadPairDictionaries);
    mniTestA = mniTesty->addAction(QStringLiteral("a"));
    mniTestA->setObjectName(QStringLiteral("mniTestA"));
}

// The test feature opens the menu, and two items also need the dictionary program. With the
// feature on inside another program, the qualifier, word list and "a" items show, while the screen
// size and reload items stay hidden.
void TfrmExtDict::applyTestMenu() {
    const bool tests = HasTestFeature(TestFeatureTestTools);
    const bool program = tests && IsDictionaryProgram;
    const auto show = [](QAction* item, bool visible) {
        item->setVisible(visible);
        item->setEnabled(visible);
    };
    show(mniTesty->menuAction(), tests);
    show(actPokazKwal, tests);
    show(actListaSlow, tests);
    show(mniRozmiarSkrinowy, program);
    show(mniPrzeladujSlowniki, program);
    show(mniTestA, tests);
    actPokazKwal->setChecked(QualifierDisplay());
}

bool TfrmExtDict::QualifierDisplay() const {
    return HasTestFeature(TestFeatureTestTools) && TransSettings && (TransSettings->DiagnosticFlags & 0x04) != 0;
}

void TfrmExtDict::TogglePokazKwal() {
    if (!TransSettings || !HasTestFeature(TestFeatureTestTools)) return;
    // Exclusive or turns over this one bit and leaves the other diagnostic flags alone: 0x05
    // becomes 0x01, and 0x01 becomes 0x05. The check mark is then read back from the flag, so the
    // menu follows the stored setting and not Qt's own toggling.
    TransSettings->DiagnosticFlags = quint8(TransSettings->DiagnosticFlags ^ 0x04);
    actPokazKwal->setChecked(QualifierDisplay());
    RefreshArticle();
}

void TfrmExtDict::ReloadPairDictionaries() {
    if (m_pair == 0) return;
    emit reloadDictionarySetRequested(m_source, m_target);
    // Choosing the pair again takes the dictionaries as they are now and starts the word list afresh.
    const int pair = m_pair;
    // The text is taken before the pair is chosen again and put back afterwards. The number of the
    // pair needs its own copy because m_pair is set to 0, so that SelectLanguagePair starts from
    // no pair instead of the one already in use.
    const QString kept = edtSzukajZew->text();
    m_pair = 0;
    SelectLanguagePair(pair);
    if (!kept.isEmpty()) {
        setSearchText(kept);
        // The lookup runs without the nearest entry: if the reloaded dictionaries no longer hold
        // the word, the list moves to its neighbourhood but no other entry's article is shown in
        // its place.
        FindAndShow(searchTextInternal(), false);
    }
    if (m_ask)
        m_ask->AskUser(QStringLiteral("Słowniki przeładowano!"), AskKindOk, AskAlignCentre, false, false);
}

void TfrmExtDict::createProgramMenus() {
    mniPomoc = menuBar()->addMenu(QString());
    mniPomoc->setObjectName(QStringLiteral("mniPomoc"));
    mniPomoc->addAction(actPomocSpis);
    mniPomoc->addAction(actPomocOdmieniacz);
    mniPomoc->addSeparator();
    mniPomoc->addAction(actSprawdzAktualizacje);
    mniPomoc->addSeparator();
    mniPomoc->addAction(actOSlowniku);
    createTestMenu();
}

void TfrmExtDict::createProgramToolButtons() {
    // Pattern search, print, configuration, always on top and help, each behind its separator.
    for (QAction* item : {actSzukaj, actDrukuj, actKonfiguracja, actZawszeNaWierzchu, actPomocSpis}) {
        // The separators are remembered because hiding an action does not hide the separator
        // before it; applyProgramSettings hides both, or a row of bare lines would remain.
        m_programToolSeparators.append(tbrMainZew->addSeparator());
        tbrMainZew->addAction(item);
        if (auto* button = qobject_cast<QToolButton*>(tbrMainZew->widgetForAction(item)))
            button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    }
}

// Brings the visibility of the program's commands in line with the current settings and can be run
// again after they change. Hidden commands are disabled as well. The menus, actions and separators
// must exist before the first call.
void TfrmExtDict::applyProgramSettings() {
    const bool program = IsDictionaryProgram;
    const auto show = [](QAction* item, bool visible) {
        item->setVisible(visible);
        item->setEnabled(visible);
    };
    for (QAction* item : {actSzukaj, actDodajNotatke, actNotatki, actKoniec, actOSlowniku, actPomocSpis})
        show(item, program);
    show(actKonfiguracja, program);
    show(actSprawdzAktualizacje, program && TransSettings && TransSettings->IsUpdaterPresent());
    const bool verbs = HasAppFeature(FeatureInflectionTool) || HasTestFeature(TestFeatureTestControl);
    show(actPomocOdmieniacz, program && verbs);
    mniPomoc->menuAction()->setVisible(program);
    mniPomoc->menuAction()->setEnabled(program);
    for (QAction* separator : m_programToolSeparators)
        separator->setVisible(program);
    // A choice of language makes sense only from two languages up: with one in the list the menu
    // is hidden, though its single item is still built.
    const bool languages = program && TransSettings && TransSettings->GuiLanguages.Count() > 1;
    mniJezykInterfejsu->menuAction()->setVisible(languages);
    mniJezykInterfejsu->menuAction()->setEnabled(languages);
    buildInterfaceLanguageMenu();
    applyTestMenu();
}

void TfrmExtDict::buildInterfaceLanguageMenu() {
    mniJezykInterfejsu->clear();
    // Clearing the menu deletes the actions it owns, so the list of pointers to them has to be
    // emptied together with it; otherwise applyProgramTexts would reach into deleted items.
    m_languageItems.clear();
    if (!TransSettings) return;
    auto* group = new QActionGroup(mniJezykInterfejsu);
    const TJezyki& languages = TransSettings->GuiLanguages;
    for (int i = 0; i < languages.Count(); ++i) {
        const int language = languages.GetItem(i)->Language;
        QAction* item = mniJezykInterfejsu->addAction(CapitalizeText(LangConsts(language).NativeName, false));
        item->setObjectName(QStringLiteral("mniJezykInterfejsu%1").arg(i + 1));
        // The item carries its index in GuiLanguages, counted from 0, while its object name counts
        // from 1. applyProgramTexts uses the index to find the language again, so the menu must be
        // rebuilt when the order of that list changes.
        item->setData(i);
        item->setCheckable(true);
        item->setChecked(language == TransSettings->GUILang);
        group->addAction(item);
        connect(item, &QAction::triggered, this, [language] {
            if (TransSettings) TransSettings->SetGuiLanguage(language);
        });
        m_languageItems.append(item);
    }
}

void TfrmExtDict::applyProgramTexts() {
    for (const auto& [item, id] : {std::pair{actSzukaj, TGuiText::PatternSearch},
                                   {actDodajNotatke, TGuiText::AddNote},
                                   {actNotatki, TGuiText::NotesList},
                                   {actKoniec, TGuiText::ExitCommand},
                                   {actKonfiguracja, TGuiText::Configuration},
                                   {actPomocSpis, TGuiText::HelpMenu},
                                   {actPomocOdmieniacz, VerbsHelpTextId(CurrentProductId())},
                                   {actSprawdzAktualizacje, TGuiText::CheckUpdates},
                                   {actOSlowniku, TGuiText::AboutCommand}}) {
        item->setText(text(id));
        item->setToolTip(captionHint(text(id)));
    }
    mniPomoc->setTitle(text(TGuiText::DictionaryHelpMenu));
    mniJezykInterfejsu->setTitle(text(TGuiText::InterfaceLanguage));
    pmiTrayOtworz->setText(text(TGuiText::OpenFromTray));
    pmiTrayZamknij->setText(text(TGuiText::Exit));
    // The checked item follows the interface language.
    for (QAction* item : m_languageItems) {
        const int index = item->data().toInt();
        // The list of languages may have become shorter since the menu was built, so the stored
        // index is checked before use.
        if (TransSettings && index < TransSettings->GuiLanguages.Count())
            item->setChecked(TransSettings->GuiLanguages.GetItem(index)->Language == TransSettings->GUILang);
    }
}

// ---- commands ----

TfrmOptionsExtDict* TfrmExtDict::OptionsDialog() {
    // The dialog is made at the first request and kept for later ones. Without settings none is
    // made and the result is null, which callers must check. Its applied signal redraws the
    // article, so changed options show at once.
    if (!m_options && TransSettings) {
        m_options = new TfrmOptionsExtDict(*TransSettings, this);
        m_options->SetAsk(m_ask);
        connect(m_options, &TfrmOptionsExtDict::applied, this, &TfrmExtDict::RefreshArticle);
    }
    return m_options;
}

TfrmDictSpecialOutput* TfrmExtDict::ListingTool() {
    // Made on first use and then kept, like the options dialog; null as long as there are no
    // settings.
    if (!m_listingTool && TransSettings) {
        m_listingTool = new TfrmDictSpecialOutput(*TransSettings, *this, this);
        m_listingTool->SetAsk(m_ask);
    }
    return m_listingTool;
}

void TfrmExtDict::ShowConfiguration() {
    TfrmOptionsExtDict* dialog = OptionsDialog();
    if (!dialog) return;
    // The dialog outlives a single opening, so it is given the current m_ask each time and not
    // just the one it was created with.
    dialog->SetAsk(m_ask);
    dialog->Execute();
    // Events left over from closing the dialog are handled before the interface changes its
    // language. The language is set only if it differs from the current one, which spares a
    // needless switch.
    QCoreApplication::processEvents();
    if (TransSettings && dialog->ChosenGuiLanguage() != TransSettings->GUILang)
        TransSettings->SetGuiLanguage(dialog->ChosenGuiLanguage());
}

void TfrmExtDict::OpenPatternSearch() {
    if (!SearchDialog || m_pair == 0) return;
    // The connection is requested at each opening, and Qt::UniqueConnection keeps it single.
    // Without it the third opening would make one request search three times. It works with member
    // functions but not with lambdas, hence the separate method searchDialogRequested.
    connect(SearchDialog, &TfrmDictSearchDialog::searchRequested, this, &TfrmExtDict::searchDialogRequested,
            Qt::UniqueConnection);
    SearchDialog->Execute(m_pair);
}

void TfrmExtDict::searchDialogRequested(const QString& pattern, bool wholeWords, bool matchCase) {
    SearchByPattern(SearchDialog, pattern, wholeWords, matchCase);
}

void TfrmExtDict::AddNoteForHeadword() {
    // A note needs a headword from a successful lookup. FindAndShow leaves m_articleShown false
    // when nothing was found, even if it displays the nearest entry, so no note starts from such
    // an article.
    if (!m_notes || m_pair == 0 || !m_articleShown || CurrentHeadword.isEmpty()) return;
    m_notes->Open(m_pair);
    m_notes->AddNote(CurrentHeadword);
}

void TfrmExtDict::OpenNotesList() {
    if (m_notes && m_pair != 0) m_notes->Open(m_pair);
}

// ---- the notification area ----

void TfrmExtDict::SetNotificationIcon(std::unique_ptr<NotificationIconInterface> icon) {
    // Whether the old icon is on view must be known before it is hidden and replaced; the new one
    // is then shown in its place, and a window hidden in the notification area keeps its way back.
    // A null icon just removes the old one.
    const bool shown = m_inNotificationArea && m_notificationIcon && m_notificationIcon->IsShown();
    if (m_notificationIcon) m_notificationIcon->Hide();
    m_notificationIcon = std::move(icon);
    if (!m_notificationIcon) return;
    m_notificationIcon->SetMenu(pmnTray);
    connect(m_notificationIcon.get(), &NotificationIconInterface::doubleClicked, this,
            &TfrmExtDict::RestoreFromNotificationArea);
    if (shown) m_notificationIcon->Show(QGuiApplication::windowIcon(), windowTitle());
}

NotificationIconInterface* TfrmExtDict::NotificationIcon() {
    // Going through SetNotificationIcon gives the default icon its menu and double click. An icon
    // set earlier is kept.
    if (!m_notificationIcon) SetNotificationIcon(MakeNotificationIcon());
    return m_notificationIcon.get();
}

void TfrmExtDict::HideToNotificationArea() {
    NotificationIconInterface* icon = NotificationIcon();
    if (!icon || !icon->IsAvailable()) {
        // Hidden, the window could not be found again: it goes to the task bar.
        if (isVisible())
            showMinimized();
        else
            m_startMinimized = true;
        return;
    }
    // The icon appears before the window is hidden, so the user is not left without either. The
    // timers are then stopped, so that a search still waiting for its delay does not run in a
    // hidden window.
    icon->Show(QGuiApplication::windowIcon(), windowTitle());
    EditTimer->stop();
    ListTimer->stop();
    m_inNotificationArea = true;
    // Only the minimized bit is cleared. A window both minimized and maximized stays maximized and
    // comes back that way.
    if (windowState() & Qt::WindowMinimized) setWindowState(windowState() & ~Qt::WindowMinimized);
    hide();
}

void TfrmExtDict::RestoreFromNotificationArea() {
    // m_restoring is true only while the window is being shown again after a stay in the
    // notification area. Called for a window that is already visible, the method leaves it false
    // and simply brings the window to the front.
    m_restoring = m_inNotificationArea;
    m_startMinimized = false;
    if (isMinimized())
        showNormal();
    else
        show();
    m_restoring = false;
    raise();
    activateWindow();
    if (m_notificationIcon) m_notificationIcon->Hide();
    m_inNotificationArea = false;
}

void TfrmExtDict::ShowAtStart() {
    // HideToNotificationArea may have run before the start. If it succeeded, the window stays
    // hidden behind its icon; if there was no notification area, it set m_startMinimized instead
    // and the window starts on the task bar.
    if (m_inNotificationArea) return;
    if (m_startMinimized) {
        showMinimized();
        return;
    }
    show();
}

void TfrmExtDict::ExitProgram() {
    // Processing events below, or a receiver of endProgramRequested, can bring a second exit
    // command while the first is still at work. The flag makes that one return at once, so nothing
    // is saved or ended twice.
    if (m_exiting) return;
    m_exiting = true;
    // Saving comes first, before events are processed and the program is asked to end, since code
    // run by those steps may already take things down.
    if (TransSettings) TransSettings->SaveAllForDictionary();
    if (m_notificationIcon) m_notificationIcon->Hide();
    m_inNotificationArea = false;
    QCoreApplication::processEvents();
    if (connected(&TfrmExtDict::endProgramRequested))
        emit endProgramRequested();
    else
        QCoreApplication::exit(0);
    // A program that goes on (a test) keeps a usable window.
    m_exiting = false;
}

void TfrmExtDict::SessionEnding() {
    if (IsDictionaryProgram && TransSettings) TransSettings->SaveAllForDictionary();
}

void TfrmExtDict::windowActivated() {
    if (!IsDictionaryProgram || !TransSettings || !TransSettings->CyrillicSwitch()) return;
    // With m_ask set, the question goes through it. Otherwise the window makes its own dialog, and
    // only if AskCyrillicLayout is on, so no dialog is built for a question that is not wanted.
    if (m_ask) {
        TransSettings->AskCyrillicKeyboardLayout(*m_ask);
        return;
    }
    if (!TransSettings->AskCyrillicLayout) return;
    TfrmAskDialog box(this);
    box.ApplyTexts();
    TransSettings->AskCyrillicKeyboardLayout(box);
}

// ---- click to define ----

int TfrmExtDict::ClickToDefinePairAt(const QPoint& point, QString& word) const {
    // The word is emptied first and filled only at the very end, so a result of 0 comes with an
    // empty word. Any other result is the pair in which the word is to be looked up.
    word.clear();
    if (!IsDictionaryProgram || !TransSettings || !TransSettings->DictClickToDefine || m_pair == 0) return 0;
    QString found;
    int start = 0, length = 0;
    if (!GetRichEditWordAtPoint(Article.get(), point.x(), point.y(), m_target, found, start, length))
        return 0;
    // The attributes at the word's start: translations are written in the translation colour, the forms of
    // the headword among them in bold.
    const RichTextCharFormat format = Article->formatAt(start - 1);
    if (!format.colour || *format.colour != RgbOfColour(TransSettings->DictColorTranslation)) return 0;
    const RichTextCharFormat base = Article->defaultFormat();
    // Sizes are in half points. If the view names no default, 20 (ten points) is taken: a word at
    // 24 is then larger than body text and refused, while one at 20 or 18 goes on to the style
    // check.
    const int defaultSize = base.halfPoints > 0 ? base.halfPoints : ArticleDefaultHalfPoints;
    if (format.halfPoints > defaultSize) return 0;
    if (format.italic || format.underline || format.strikeOut) return 0;
    // A translation is in the target language, so it is looked up in the reverse pair. A bold form
    // of the headword is in the source language and keeps the present pair.
    int pair = ReverseLanguagePair(m_pair);
    if (format.bold) {
        pair = m_pair;
        // A form of the headword: read in the source language.
        GetRichEditWordAtPoint(Article.get(), point.x(), point.y(), m_source, found, start, length);
    }
    if (m_target == LanguageRussian) found.remove(QChar(0x00B4));
    // Removing the accent signs can leave nothing, and a pair need not have a reverse; in both
    // cases the word is not clickable.
    if (found.isEmpty() || pair == NoLanguagePair) return 0;
    word = found;
    return pair;
}

bool TfrmExtDict::articleMouseMove(const QPoint& point) {
    // Repeated events for the same point get the earlier answer, which saves reading the text
    // again and keeps the tool tip from flickering.
    if (point == m_clickPoint) return m_clickPair != 0;
    m_clickPoint = point;
    QToolTip::hideText();
    m_clickPair = ClickToDefinePairAt(point, m_clickWord);
    QWidget* viewport = redSlownik->viewport();
    if (m_clickPair == 0) {
        m_clickWord.clear();
        viewport->unsetCursor();
        return false;
    }
    viewport->setCursor(Qt::PointingHandCursor);
    // The pair tells the word's language: the present pair means a headword form in the source
    // language, the reverse pair a translation in the target language. The tool tip spells the
    // word in that language's script.
    const int language = m_clickPair == m_pair ? m_source : m_target;
    QToolTip::showText(viewport->mapToGlobal(point), ToScriptSpelling(m_clickWord, language), viewport);
    return true;
}

bool TfrmExtDict::articleMousePress(const QPoint& point) {
    // A press may come without a move to the same point before it; the word is then looked for
    // now, so that the click does not use the result for an older position.
    if (m_clickPoint != point) articleMouseMove(point);
    if (m_clickPair == 0 || m_clickWord.isEmpty()) return false;
    // Word and pair are copied because the fields are cleared before ShowWord replaces the article
    // they were read from. The point is set to (-1, -1), outside the viewport, so that the next
    // move is judged against the new article even if the mouse has stayed in place.
    const QString word = m_clickWord;
    const int pair = m_clickPair;
    m_clickWord.clear();
    m_clickPair = 0;
    m_clickPoint = QPoint(-1, -1);
    redSlownik->viewport()->unsetCursor();
    QToolTip::hideText();
    ShowWord(word, pair);
    return true;
}

} // namespace wf
