#pragma once

// The font dialog of the highlight samples: only the style (bold, italic, underline) and the colour of a
// font can be chosen; its typeface and size stay as they are.

#include "foundation/settings/trans_options.h"

#include <QDialog>

#include <array>

class QButtonGroup;
class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QToolButton;

namespace wf {

class TdlgFontStyle : public QDialog {
    Q_OBJECT
public:
    explicit TdlgFontStyle(QWidget* parent = nullptr);

    // Shows the font's style and colour; on OK they are put into the font and true is returned.
    bool Execute(TFontSpec& font);
    // The texts of the interface language (captions 204 Bold, 205 Italic, 206 Underline, 202 Font,
    // 1453 Colours, buttons OK and 23 Cancel).
    void ApplyLanguage(int language, const QString& okText, const QString& cancelText);

    // Fills the controls from a font and reads them back (Execute runs between the two).
    void Prepare(const TFontSpec& font);
    TFontSpec Chosen() const;

    // The sixteen colours offered, as the settings store colours.
    static const std::array<TColor, 16>& Colours();
    QToolButton* ColourButton(int index) const;

private:
    void showSample();

    // ---- parts (reached from outside by their object names) ----
    QCheckBox* chbBold = nullptr;
    QCheckBox* chbItalic = nullptr;
    QCheckBox* chbUnderline = nullptr;
    QLabel* lblColours = nullptr;
    QLabel* lblSample = nullptr;
    QDialogButtonBox* buttons = nullptr;

    QButtonGroup* m_colours;
    TFontSpec m_font;
};

} // namespace wf
