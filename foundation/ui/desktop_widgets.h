#pragma once

// The widget side of the desktop routines: font character sets, the selection of other programs, the key
// maps of the edit fields, and a few placement and hint helpers of the dialogs.

#include <QObject>
#include <QString>
#include <QStringList>

class QWidget;

namespace wf {

class TTransSettings;

// The classic character-set names a font family covers, from the writing systems the font database
// reports for it (Latin gives the ANSI, East European, Turkish and Baltic sets).
QStringList ListFontCharsets(const QString& family);
bool FontHasCharset(const QString& family, const QString& charsetName);
// Installs FontHasCharset as the settings object's font test.
void InstallFontCharsetHook(TTransSettings& settings);

// The text selected in the program in front: the desktop's primary selection; failing that, when the
// keyboard service can drive the keyboard, a Ctrl+C into the clipboard (after the modifiers of the hot
// key are released when asked), with the user's clipboard put back afterwards. Empty when nothing came.
QString CopyForeignSelection(bool waitForRelease);

// Maps the keys of edit fields to the special letters of their language (the settings' key maps) and
// inserts the letter in place of the key. An edit's language is its integer property "language" (0 when
// unset). Read-only edits are left alone.
class TMappedKeyFilter : public QObject {
public:
    explicit TMappedKeyFilter(TTransSettings& settings, QObject* parent = nullptr);
    bool eventFilter(QObject* watched, QEvent* event) override;
    static constexpr char LanguageProperty[] = "language";

private:
    TTransSettings& m_settings;
};

// Puts the control below the one above it: at the same height when that one is hidden, else below it
// with a gap of 8 after a group box, 4 after a check box, 24 after a combo box (any other: unchanged).
void PlaceBelowControl(QWidget* control, QWidget* above);
// Shows the control's hint at a point of the control; the second form sets the hint text first.
void ShowControlHintAt(QWidget* control, int x, int y);
void ShowEditHintAt(QWidget* control, int x, int y, const QString& text);

} // namespace wf
