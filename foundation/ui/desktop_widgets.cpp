/*
 * Ties Qt widgets, fonts and the clipboard to the settings object and the keyboard service. The
 * font functions build on one another: the hook placed in the settings turns a character-set
 * number into a name and looks it up in the list made from the font database. The key filter asks
 * the settings for a character and then either inserts it and swallows the key, or leaves the key
 * to the widget. Copying from another program borrows the clipboard between timed waits and puts
 * its contents back before returning.
 */
#include "foundation/ui/desktop_widgets.h"

#include "foundation/desktop/key_names.h"
#include "foundation/desktop/shell_routines.h"
#include "foundation/settings/trans_settings.h"
#include "platform/desktop_services.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QFontDatabase>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QToolTip>

#include <memory>

namespace wf {

namespace {

// The longest wait for the hot key's modifiers to be released before copying.
constexpr int MaxModifierWaitMs = 5000;
// X11's Lock bit in a key event's native modifiers.
constexpr quint32 NativeLockMask = 0x2;

// Makes a deep copy, format by format, because the clipboard owns the data it hands out and may
// drop it as soon as its contents change. Null data gives an empty object, so the caller can ask
// for its formats without a test.
std::unique_ptr<QMimeData> copyOf(const QMimeData* data) {
    auto copy = std::make_unique<QMimeData>();
    if (!data) return copy;
    for (const QString& format : data->formats()) copy->setData(format, data->data(format));
    return copy;
}

} // namespace

QStringList ListFontCharsets(const QString& family) {
    QStringList names;
    // Different numbers may share a name; the test keeps each name in the list once, in the order
    // first met.
    const auto add = [&](int charset) {
        const QString name = CharsetName(charset);
        if (!names.contains(name)) names << name;
    };
    // A writing system without a case below adds nothing, so a family that reports none of the
    // listed ones gives an empty list.
    for (QFontDatabase::WritingSystem system : QFontDatabase::writingSystems(family)) {
        switch (system) {
        case QFontDatabase::Latin:
            add(0);
            add(238);
            add(162);
            add(186);
            break;
        case QFontDatabase::Greek: add(161); break;
        case QFontDatabase::Cyrillic: add(204); break;
        case QFontDatabase::Hebrew: add(177); break;
        case QFontDatabase::Arabic: add(178); break;
        case QFontDatabase::Thai: add(222); break;
        case QFontDatabase::Vietnamese: add(163); break;
        case QFontDatabase::SimplifiedChinese: add(134); break;
        case QFontDatabase::TraditionalChinese: add(136); break;
        case QFontDatabase::Japanese: add(128); break;
        case QFontDatabase::Korean: add(129); break;
        case QFontDatabase::Symbol: add(2); break;
        default: break;
        }
    }
    return names;
}

// The name must match the spelling of CharsetName exactly, including case. The list is built anew
// on each call.
bool FontHasCharset(const QString& family, const QString& charsetName) {
    return ListFontCharsets(family).contains(charsetName);
}

void InstallFontCharsetHook(TTransSettings& settings) {
    // The lambda captures nothing, so the hook stays valid however long the settings object keeps
    // it.
    settings.FontHasCharsetHook = [](const QString& family, int charset) {
        return FontHasCharset(family, CharsetName(charset));
    };
}

// Tries the primary selection first, which needs neither key strokes nor a change to the
// clipboard. Only when that is unsupported or empty does it go through the clipboard: save, clear,
// send the copy keys, read, restore.
QString CopyForeignSelection(bool waitForRelease) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return QString();
    if (clipboard->supportsSelection()) {
        const QString selected = clipboard->text(QClipboard::Selection);
        if (!selected.isEmpty()) return selected;
    }
    // The copy has to be taken before the clear below, which ends the life of the clipboard's own
    // data.
    std::unique_ptr<QMimeData> saved = copyOf(clipboard->mimeData(QClipboard::Clipboard));
    const bool hadContent = !saved->formats().isEmpty();
    // Emptying the clipboard first means that text found later came from the copy; otherwise a
    // copy that did nothing would return the user's old text.
    clipboard->clear(QClipboard::Clipboard);
    WaitMilliseconds(50);
    // Polls every 100 ms for at most about 5 seconds. When the limit runs out with a modifier
    // still down, the copy is tried all the same.
    if (waitForRelease) {
        QDeadlineTimer limit(MaxModifierWaitMs);
        while (AnyModifierDown() && !limit.hasExpired()) WaitMilliseconds(100);
    }
    QString text;
    const QString copy = QString(QChar(KeyScriptCtrlDown)) + u'C' + QChar(KeyScriptCtrlUp);
    // Ctrl is released by a script of its own before the copy is sent. If either script fails, the
    // clipboard is not read and the result stays empty, but the restore below still runs.
    if (SendKeyStrokes(QString(QChar(KeyScriptCtrlUp))) && SendKeyStrokes(copy)) {
        WaitMilliseconds(50);
        text = clipboard->text(QClipboard::Clipboard);
    }
    // setMimeData takes ownership, hence the release. A clipboard that was empty at the start is
    // cleared again, so the copied text does not stay behind.
    if (hadContent)
        clipboard->setMimeData(saved.release(), QClipboard::Clipboard);
    else
        clipboard->clear(QClipboard::Clipboard);
    return text;
}

TMappedKeyFilter::TMappedKeyFilter(TTransSettings& settings, QObject* parent)
    : QObject(parent), m_settings(settings) {}

// Returning false passes the key on to the widget; returning true ends its handling here. At most
// one of the three casts succeeds, as the edit classes do not derive from one another, so a single
// insert runs further down.
bool TMappedKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    auto* lineEdit = qobject_cast<QLineEdit*>(watched);
    auto* textEdit = qobject_cast<QTextEdit*>(watched);
    auto* plainEdit = qobject_cast<QPlainTextEdit*>(watched);
    if (!lineEdit && !textEdit && !plainEdit) return false;
    if ((lineEdit && lineEdit->isReadOnly()) || (textEdit && textEdit->isReadOnly()) ||
        (plainEdit && plainEdit->isReadOnly()))
        return false;

    const auto* key = static_cast<QKeyEvent*>(event);
    const int virtualKey = VirtualKeyOfQtKey(key->key());
    // Keys with a code of 30 or less go to the widget without the key map being asked.
    if (virtualKey <= 30) return false;
    // Either source is enough: the lock bit carried by the event itself or the state reported by
    // the keyboard service.
    const bool capsLock = (key->nativeModifiers() & NativeLockMask) != 0 || InstalledKeyboardService().State().CapsLock;
    int state = 0;
    // Caps Lock turns Shift round: with it on, a key without Shift counts as shifted, one with Shift as not.
    const bool shift = (key->modifiers() & Qt::ShiftModifier) != 0;
    if (shift != capsLock) state |= ShiftStateShift;
    if (key->modifiers() & Qt::ControlModifier) state |= ShiftStateCtrl;
    if (key->modifiers() & Qt::AltModifier) state |= ShiftStateAlt;

    const int language = watched->property(LanguageProperty).toInt();
    const QChar character = m_settings.MapKeyToCharacter(language, virtualKey, state);
    // No mapping for this key and state: the widget types its usual character.
    if (character.isNull()) return false;
    // The flag is up only during the insert. The widget emits its change signals inside that call,
    // so their handlers can see that the text comes from a mapped key.
    m_settings.InsertingMappedKey = true;
    if (lineEdit) lineEdit->insert(QString(character));
    if (textEdit) textEdit->insertPlainText(QString(character));
    if (plainEdit) plainEdit->insertPlainText(QString(character));
    m_settings.InsertingMappedKey = false;
    m_settings.ClearKeyMapped(); // the key is consumed: no key press follows to drop
    return true;
}

// Only the vertical position changes; x is kept. For example, a check box at y 40 with height 20
// puts the control at 40 + 20 + 4 = 64.
void PlaceBelowControl(QWidget* control, QWidget* above) {
    if (!control || !above) return;
    // isHidden is false for a control that is off screen merely because its dialog is not shown
    // yet, so the layout can be computed before showing.
    if (above->isHidden()) {
        control->move(control->x(), above->y());
        return;
    }
    // -1 means no gap is known for this class of widget, and the control then stays where it is.
    int gap = -1;
    if (qobject_cast<QGroupBox*>(above)) gap = 8;
    else if (qobject_cast<QCheckBox*>(above)) gap = 4;
    else if (qobject_cast<QComboBox*>(above)) gap = 24;
    if (gap >= 0) control->move(control->x(), above->y() + above->height() + gap);
}

void ShowControlHintAt(QWidget* control, int x, int y) {
    if (!control) return;
    // The point is relative to the control, while QToolTip expects screen coordinates.
    QToolTip::showText(control->mapToGlobal(QPoint(x, y)), control->toolTip(), control);
}

void ShowEditHintAt(QWidget* control, int x, int y, const QString& text) {
    if (!control) return;
    // The text stays on the control as its tool tip and also appears on later hovering.
    control->setToolTip(text);
    ShowControlHintAt(control, x, y);
}

} // namespace wf
