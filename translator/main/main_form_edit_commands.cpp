// The main window's standard edit commands (undo, cut, copy, paste, delete, select all) on the focused edit
// control, deleting the current tab's translation, the order of the Edit menu, the editors' popup and the
// edit buttons of the main tool bar, and the speech buttons of the translate bar.

#include "foundation/product/gui_texts.h"
#include "foundation/product/product_record.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/ui/standard_edit.h"
#include "program-ui/interface_texts.h"
#include "translator/main/main_form.h"
#include "translator/main/translation_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

namespace wf {

namespace {

// The edit pictures drawn here where the desktop's icon theme lacks them (16 by 16).
enum class EditGlyph { Undo, Cut, Copy, Paste, Find, Replace };

QIcon drawnEditIcon(EditGlyph glyph) {
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink(0x30, 0x30, 0x30);
    const QColor paper(0xfa, 0xfa, 0xfa);
    const QColor accent(0x35, 0x84, 0xe4);
    const auto sheet = [&](const QRectF& rect) {
        painter.setPen(QPen(ink, 1));
        painter.setBrush(paper);
        painter.drawRect(rect);
        painter.setPen(QPen(QColor(0x90, 0x90, 0x90), 1));
        for (qreal y = rect.top() + 3; y < rect.bottom() - 1; y += 2.5)
            painter.drawLine(QPointF(rect.left() + 2, y), QPointF(rect.right() - 2, y));
    };
    const auto lens = [&](const QPointF& centre) {
        painter.setPen(QPen(ink, 1.6));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(centre, 3.6, 3.6);
        painter.drawLine(centre + QPointF(2.6, 2.6), centre + QPointF(6, 6));
    };
    switch (glyph) {
    case EditGlyph::Undo: {
        QPainterPath path;
        path.moveTo(4, 7);
        path.cubicTo(7, 3.5, 13.5, 4.5, 13.5, 9.5);
        path.cubicTo(13.5, 12, 11.5, 13.5, 9, 13.5);
        painter.setPen(QPen(accent, 2, Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(path);
        painter.setPen(Qt::NoPen);
        painter.setBrush(accent);
        painter.drawPolygon(QPolygonF({QPointF(1.5, 3.5), QPointF(7.5, 4.5), QPointF(2.5, 10)}));
        break;
    }
    case EditGlyph::Cut:
        painter.setPen(QPen(ink, 1.5));
        painter.drawLine(QPointF(4.5, 1.5), QPointF(10.5, 10));
        painter.drawLine(QPointF(11.5, 1.5), QPointF(5.5, 10));
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(accent, 1.6));
        painter.drawEllipse(QPointF(4.5, 12), 2.6, 2.6);
        painter.drawEllipse(QPointF(11.5, 12), 2.6, 2.6);
        break;
    case EditGlyph::Copy:
        sheet(QRectF(1.5, 1.5, 9, 10));
        sheet(QRectF(5.5, 4.5, 9, 10));
        break;
    case EditGlyph::Paste:
        painter.setPen(QPen(ink, 1));
        painter.setBrush(QColor(0xc6, 0x9c, 0x6d));
        painter.drawRoundedRect(QRectF(1.5, 2.5, 11, 12.5), 1.5, 1.5);
        painter.setBrush(QColor(0x9a, 0x9a, 0x9a));
        painter.drawRect(QRectF(4.5, 1, 5, 3));
        sheet(QRectF(6.5, 6.5, 8, 8.5));
        break;
    case EditGlyph::Find:
        lens(QPointF(6.5, 6.5));
        break;
    case EditGlyph::Replace:
        painter.setPen(QPen(accent, 1.6));
        painter.drawLine(QPointF(9, 2), QPointF(14.5, 2));
        painter.drawLine(QPointF(9, 5), QPointF(14.5, 5));
        lens(QPointF(5.5, 7.5));
        break;
    }
    return QIcon(picture);
}

// The icon with a faded copy of each of its pictures for the disabled state: the style's own copy of a solid
// black picture (play, pause, stop) looks as dark as the enabled one on a tool bar.
QIcon withFadedDisabled(const QIcon& icon) {
    if (icon.isNull()) return icon;
    QIcon result;
    for (int size : {16, 20, 24, 32}) {
        const QPixmap normal = icon.pixmap(QSize(size, size));
        if (normal.isNull()) continue;
        QPixmap faded(normal.size());
        faded.setDevicePixelRatio(normal.devicePixelRatio());
        faded.fill(Qt::transparent);
        QPainter painter(&faded);
        painter.setOpacity(0.35);
        painter.drawPixmap(0, 0, normal);
        painter.end();
        result.addPixmap(normal, QIcon::Normal);
        result.addPixmap(faded, QIcon::Disabled);
    }
    return result;
}

QIcon editIcon(const char* themeName, EditGlyph glyph) {
    return QIcon::fromTheme(QString::fromLatin1(themeName), drawnEditIcon(glyph));
}

} // namespace

void TfrmMain::createEditCommands() {
    // The command's action, its object name the command's name.
    const auto make = [this](TMainCommand command, const char* name, QIcon icon, std::function<void()> run) {
        auto* action = new QAction(this);
        action->setObjectName(QString::fromLatin1(name));
        if (!icon.isNull()) action->setIcon(icon);
        connect(action, &QAction::triggered, this, [run] { run(); });
        addAction(action);
        m_commands[size_t(command)] = action;
        return action;
    };
#define EDIT_COMMAND(name) TMainCommand::name, #name
    const auto onTarget = [this](void (*command)(QWidget*)) {
        return [this, command] {
            if (QWidget* target = editTarget()) command(target);
        };
    };
    actCofnij =
        make(EDIT_COMMAND(actCofnij), editIcon("edit-undo", EditGlyph::Undo), onTarget(&StandardEditUndo));
    actCofnij->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    actWytnij =
        make(EDIT_COMMAND(actWytnij), editIcon("edit-cut", EditGlyph::Cut), onTarget(&StandardEditCut));
    actWytnij->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    actKopiuj =
        make(EDIT_COMMAND(actKopiuj), editIcon("edit-copy", EditGlyph::Copy), [this] { actKopiujExecute(); });
    actKopiuj->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)});
    actWklej =
        make(EDIT_COMMAND(actWklej), editIcon("edit-paste", EditGlyph::Paste), [this] { actWklejExecute(); });
    actWklej->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)});
    actWyczysc = make(EDIT_COMMAND(actWyczysc), QIcon(), onTarget(&StandardEditDelete));
    actZaznaczWszystko = make(EDIT_COMMAND(actZaznaczWszystko), QIcon(), onTarget(&StandardEditSelectAll));
    actZaznaczWszystko->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    actEditUsunPrzeklad =
        make(EDIT_COMMAND(actEditUsunPrzeklad), QIcon(), [this] { actEditUsunPrzekladExecute(); });
#undef EDIT_COMMAND

    // Find and replace go by the table's names too, with pictures for the tool bar.
    actZnajdz->setObjectName(QStringLiteral("actSzukaj"));
    actZamien->setObjectName(QStringLiteral("actZamien"));
    m_commands[size_t(TMainCommand::actSzukaj)] = actZnajdz;
    m_commands[size_t(TMainCommand::actZamien)] = actZamien;
    if (actZnajdz->icon().isNull()) actZnajdz->setIcon(editIcon("edit-find", EditGlyph::Find));
    if (actZamien->icon().isNull()) actZamien->setIcon(editIcon("edit-find-replace", EditGlyph::Replace));
    actZnajdz->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    actZamien->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));

    arrangeEditMenu();
    arrangeEditorPopup();

    // The main tool bar: Cut, Copy, Paste, Undo, then Find and Replace, after the file buttons.
    if (tbrMain) {
        const QList<QAction*> buttons = tbrMain->actions();
        QAction* before = actWordEksport && buttons.contains(actWordEksport) ? actWordEksport : nullptr;
        for (QAction* action : {actWytnij, actKopiuj, actWklej, actCofnij})
            tbrMain->insertAction(before, action);
        tbrMain->insertSeparator(before);
        tbrMain->insertAction(before, actZnajdz);
        tbrMain->insertAction(before, actZamien);
        tbrMain->insertSeparator(before);
    }
    createSpeechButtons();

    // The commands follow the focused control, its text and the clipboard.
    m_editCommandConnections
        << connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { followEditTarget(now); })
        << connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &TfrmMain::UpdateEditActions);
    for (QMenu* menu : {mniEdycja, pmnMain})
        if (menu) connect(menu, &QMenu::aboutToShow, this, &TfrmMain::UpdateEditActions);
    connect(pgcTrans, &QTabWidget::currentChanged, this, &TfrmMain::UpdateEditActions);
    UpdateEditActions();
}

void TfrmMain::releaseEditCommands() {
    for (const QList<QMetaObject::Connection>* list : {&m_editCommandConnections, &m_editTargetConnections})
        for (const QMetaObject::Connection& connection : *list)
            disconnect(connection);
    m_editCommandConnections.clear();
    m_editTargetConnections.clear();
    m_editTarget = nullptr;
}

void TfrmMain::arrangeEditMenu() {
    if (!mniEdycja) return;
    // Undo to select all; the case and script submenus; the sentence selections; find and replace; and
    // deleting the translation. Whatever else the menu holds stays, after these.
    const QList<QAction*> before = mniEdycja->actions();
    const QList<QAction*> order = {
        actCofnij, actWytnij, actKopiuj, actWklej, actWyczysc, actZaznaczWszystko, nullptr,
        mniZmienLitery ? mniZmienLitery->menuAction() : nullptr,
        mniKonwertujTekst ? mniKonwertujTekst->menuAction() : nullptr, nullptr,
        actZaznaczZdanie, actRozszerzZaznaczenie, nullptr,
        actZnajdz, actZamien, nullptr,
        actEditUsunPrzeklad};
    for (QAction* action : before) {
        mniEdycja->removeAction(action);
        if (action->isSeparator() && action->parent() == mniEdycja) action->deleteLater();
    }
    bool separatorDue = false;
    for (QAction* action : order) {
        if (!action) {
            separatorDue = true;
            continue;
        }
        if (separatorDue && !mniEdycja->isEmpty()) mniEdycja->addSeparator();
        separatorDue = false;
        mniEdycja->addAction(action);
    }
    bool first = true;
    for (QAction* action : before) {
        if (action->isSeparator() || order.contains(action)) continue;
        if (first) mniEdycja->addSeparator();
        first = false;
        mniEdycja->addAction(action);
    }
}

void TfrmMain::arrangeEditorPopup() {
    if (!pmnMain) return;
    // The meanings of the target word, the chosen sentence pair's commands, the translate commands, the
    // dictionary, the font, the edit commands, the script conversion, the sentence selections, find and
    // replace, the word processor, the encyclopedia and the help. What else the popup holds goes before the
    // help.
    const QList<QAction*> before = pmnMain->actions();
    // clang-format off
    const QList<QAction*> head = {
        pmiZmien ? pmiZmien->menuAction() : nullptr, nullptr,
        actPonowniePrzetlumacz, actDodajWybraneZdanieDoArchiwum, nullptr,
        actTlumacz, actTlumaczBiezaceZdanie, actTlumaczZaznaczenie, nullptr,
        actSlownik, nullptr,
        actCzcionka, nullptr,
        actWytnij, actKopiuj, actWklej, actCofnij, nullptr,
        pmiKonwertujTekst ? pmiKonwertujTekst->menuAction() : nullptr, nullptr,
        actZaznaczZdanie, actRozszerzZaznaczenie, nullptr,
        actZnajdz, actZamien, nullptr,
        actWordEksport, nullptr,
        pmiWiki ? pmiWiki->menuAction() : nullptr};
    // clang-format on
    QAction* help = actPomoc;
    QList<QAction*> order = head;
    for (QAction* action : before)
        if (!action->isSeparator() && !head.contains(action) && action != help) order << nullptr << action;
    order << nullptr << help;
    for (QAction* action : before) {
        pmnMain->removeAction(action);
        if (action->isSeparator() && action->parent() == pmnMain) action->deleteLater();
    }
    bool separatorDue = false;
    for (QAction* action : order) {
        if (!action) {
            separatorDue = true;
            continue;
        }
        if (separatorDue && !pmnMain->isEmpty()) pmnMain->addSeparator();
        separatorDue = false;
        pmnMain->addAction(action);
    }
    // A separator next to a hidden item (the meanings, the chosen pair's commands) is not drawn twice.
    pmnMain->setSeparatorsCollapsible(true);
}

void TfrmMain::createSpeechButtons() {
    // Read all, read, pause and stop at the end of the translate bar.
    const auto button = [this](QToolButton*& target, const char* name, QAction* command) {
        target = new QToolButton(tbrLanguagePair);
        target->setObjectName(QString::fromLatin1(name));
        command->setIcon(withFadedDisabled(command->icon()));
        target->setDefaultAction(command);
        target->setAutoRaise(true);
        target->setFocusPolicy(Qt::NoFocus);
        target->setIconSize(tbrLanguagePair->iconSize());
        QAction* entry = tbrLanguagePair->addWidget(target);
        entry->setObjectName(QString::fromLatin1(name) + QStringLiteral("Entry"));
        m_speechBarActions.append(entry);
    };
    const auto separator = [this](const char* name) {
        QAction* entry = tbrLanguagePair->addSeparator();
        entry->setObjectName(QString::fromLatin1(name));
        m_speechBarActions.append(entry);
    };
    separator("btnGadajAllSep");
    button(btnGadajAll, "btnGadajAll", actGadajAll);
    separator("btnGadajSep");
    button(btnGadaj, "btnGadaj", actGadaj);
    button(btnGadajPause, "btnGadajPause", actGadajPause);
    button(btnGadajStop, "btnGadajStop", actGadajStop);
    ShowSpeechToolbar(HasAppFeature(FeatureSpeechOutput) && TransSettings && TransSettings->ToolbarSpeech);
}

void TfrmMain::ShowSpeechToolbar(bool show) {
    for (QAction* entry : m_speechBarActions)
        entry->setVisible(show);
    // A bar entry that changes enables its button: each button follows its command again.
    for (QToolButton* button : {btnGadajAll, btnGadaj, btnGadajPause, btnGadajStop})
        if (button && button->defaultAction()) button->setEnabled(button->defaultAction()->isEnabled());
}

void TfrmMain::applyEditCommandTexts() {
    if (!actCofnij) return;
    const auto set = [this](QAction* action, TGuiText id, bool hint) {
        action->setText(text(id));
        action->setToolTip(hint ? WithoutAccessKey(text(id)) : QString());
    };
    set(actCofnij, TGuiText::Undo, true);
    set(actWytnij, TGuiText::Cut, true);
    set(actKopiuj, TGuiText::CopyCommand, true);
    set(actWklej, TGuiText::Paste, true);
    set(actWyczysc, TGuiText::DeleteCommand, false);
    set(actZaznaczWszystko, TGuiText::SelectAll, false);
    set(actEditUsunPrzeklad, TGuiText::DeleteTranslationCommand, false);
    // Find, replace and the sentence commands take their caption as hint as well.
    for (QAction* action : {actZnajdz, actZamien, actZaznaczZdanie, actRozszerzZaznaczenie})
        action->setToolTip(WithoutAccessKey(action->text()));
}

namespace {

// Whether a focused widget passes the focus on only for a moment: the menu bar walked by its keys, a menu, a
// tool button.
bool holdsFocusForAMoment(const QWidget* focused) {
    return qobject_cast<const QMenuBar*>(focused) || qobject_cast<const QMenu*>(focused) ||
           qobject_cast<const QToolButton*>(focused);
}

} // namespace

QWidget* TfrmMain::editTarget() const {
    // The focused control of this window; while the focus is elsewhere (a menu walked by its keys, another
    // window in front) the edit control last focused here.
    QWidget* focused = QApplication::focusWidget();
    if (focused && focused->window() == this && !holdsFocusForAMoment(focused)) return StandardEditTarget(focused);
    return m_editTarget.data();
}

void TfrmMain::followEditTarget(QWidget* focused) {
    // Focus going nowhere, to the menu bar or to a widget of another window (a popup, a dialog, the
    // dictionary window) leaves the commands with the control last focused here.
    if (!focused || focused->window() != this || holdsFocusForAMoment(focused)) {
        UpdateEditActions();
        return;
    }
    QWidget* target = StandardEditTarget(focused);
    if (target != m_editTarget) {
        for (const QMetaObject::Connection& connection : m_editTargetConnections)
            disconnect(connection);
        m_editTargetConnections.clear();
        m_editTarget = target;
        const auto update = [this] { UpdateEditActions(); };
        if (auto* rich = qobject_cast<QTextEdit*>(target)) {
            m_editTargetConnections << connect(rich, &QTextEdit::selectionChanged, this, update)
                                    << connect(rich, &QTextEdit::textChanged, this, update)
                                    << connect(rich, &QTextEdit::undoAvailable, this, update);
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(target)) {
            m_editTargetConnections << connect(plain, &QPlainTextEdit::selectionChanged, this, update)
                                    << connect(plain, &QPlainTextEdit::textChanged, this, update)
                                    << connect(plain, &QPlainTextEdit::undoAvailable, this, update);
        } else if (auto* line = qobject_cast<QLineEdit*>(target)) {
            m_editTargetConnections << connect(line, &QLineEdit::selectionChanged, this, update)
                                    << connect(line, &QLineEdit::textChanged, this, update);
        }
    }
    UpdateEditActions();
}

void TfrmMain::UpdateEditActions() {
    if (!actCofnij) return;
    QWidget* target = editTarget();
    const TStandardEditState state = StandardEditState(target);
    const bool panel = CurrentFrame && target && target == CurrentFrame->dictionaryPanelArticle();
    actCofnij->setEnabled(state.CanUndo);
    actWytnij->setEnabled(state.Editable && state.HasSelection);
    actKopiuj->setEnabled(state.HasSelection || panel);
    actWklej->setEnabled(target && state.Editable && ClipboardOffersText());
    actWyczysc->setEnabled(state.Editable && state.HasSelection);
    // A run disables selecting all, finding, replacing, deleting the translation and the case commands.
    actZaznaczWszystko->setEnabled(target && state.HasText && !Translating);
    const bool tab = CurrentFrame && !Translating;
    actEditUsunPrzeklad->setEnabled(tab);
    for (QAction* action : {actZnajdz, actZamien, actWielkieLitery, actZdanieLitery,
                            actMaleLitery, actKazdyWyrazLitery, actOdwrocLitery, actAutoLitery})
        if (action) action->setEnabled(tab);
    if (mniZmienLitery) mniZmienLitery->setEnabled(tab);
}

void TfrmMain::actKopiujExecute() {
    QWidget* target = editTarget();
    // The tab's dictionary panel copies its own way (without the hidden parts of its lines).
    if (CurrentFrame && target && target == CurrentFrame->dictionaryPanelArticle()) {
        CurrentFrame->CopyFromDictionaryPanel();
        return;
    }
    if (target) StandardEditCopy(target);
}

void TfrmMain::actWklejExecute() {
    // The tab first rewrites the clipboard where it must (the hand-over marker, fonts without Cyrillic).
    if (CurrentFrame) CurrentFrame->PreparePaste();
    QWidget* target = editTarget();
    if (!target || !StandardEditState(target).Editable || !ClipboardOffersText()) return;
    StandardEditPaste(target);
}

void TfrmMain::actEditUsunPrzekladExecute() {
    if (!CurrentFrame || Translating) return;
    ModalBusy = true;
    CurrentFrame->DeleteTranslation();
    ModalBusy = false;
    TabSelectionChanged();
    UpdateEditActions();
}

bool TfrmMain::filterEditKeys(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !actWklej) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this || widget != QApplication::focusWidget()) return false;
    // A read-only control keeps the key (it pastes nothing).
    QWidget* target = StandardEditTarget(widget);
    if (!target || !StandardEditState(target).Editable || !IsPasteKey(*static_cast<QKeyEvent*>(event)))
        return false;
    // The editor's own paste would skip the tab's preparation of the clipboard.
    actWklejExecute();
    return true;
}

} // namespace wf
