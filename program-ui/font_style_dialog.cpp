/*
 * Lets the user set the style and colour of a font and shows the outcome on a sample label. The
 * font being edited is held in m_font: Prepare copies the caller's font into it and a click on a
 * palette button changes its colour at once, while bold, italic and underline live in the check
 * boxes until Chosen merges them in. Each change ends in showSample, which draws whatever Chosen
 * returns at that moment. Execute wraps this in a modal run and writes to the caller's font only
 * after OK.
 */
#include "program-ui/font_style_dialog.h"

#include "foundation/product/gui_text_ids.h"
#include "program-ui/option_texts.h"

#include "foundation/product/gui_texts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>

namespace wf {

namespace {

QIcon swatch(TColor colour) {
    QPixmap pixmap(16, 16);
    pixmap.fill(QColourOf(colour));
    QPainter painter(&pixmap);
    painter.setPen(Qt::darkGray);
    // With a pen one pixel wide, a 15 by 15 rectangle covers 16 by 16 pixels, so the frame lies on
    // the outermost pixels of the pixmap and even the white swatch keeps a visible edge.
    painter.drawRect(0, 0, 15, 15);
    return QIcon(pixmap);
}

} // namespace

const std::array<TColor, 16>& TdlgFontStyle::Colours() {
    // A colour's position serves as its button's id, its object name number and its grid cell:
    // index 9, pure red, is btnColour9 in row 1, column 1.
    static const std::array<TColor, 16> colours = {
        RgbColour(0, 0, 0),       RgbColour(128, 0, 0),   RgbColour(0, 128, 0),   RgbColour(128, 128, 0),
        RgbColour(0, 0, 128),     RgbColour(128, 0, 128), RgbColour(0, 128, 128), RgbColour(128, 128, 128),
        RgbColour(192, 192, 192), RgbColour(255, 0, 0),   RgbColour(0, 255, 0),   RgbColour(255, 255, 0),
        RgbColour(0, 0, 255),     RgbColour(255, 0, 255), RgbColour(0, 255, 255), RgbColour(255, 255, 255),
    };
    return colours;
}

TdlgFontStyle::TdlgFontStyle(QWidget* parent) : QDialog(parent), m_colours(new QButtonGroup(this)) {
    setObjectName(QStringLiteral("dlgCzcionka"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    chbBold = new QCheckBox(this);
    chbBold->setObjectName(QStringLiteral("chbBold"));
    chbItalic = new QCheckBox(this);
    chbItalic->setObjectName(QStringLiteral("chbItalic"));
    chbUnderline = new QCheckBox(this);
    chbUnderline->setObjectName(QStringLiteral("chbUnderline"));
    for (QCheckBox* box : {chbBold, chbItalic, chbUnderline}) {
        layout->addWidget(box);
        connect(box, &QCheckBox::toggled, this, &TdlgFontStyle::showSample);
    }
    lblColours = new QLabel(this);
    lblColours->setObjectName(QStringLiteral("lblColours"));
    layout->addWidget(lblColours);
    auto* palette = new QGridLayout();
    palette->setSpacing(2);
    for (int i = 0; i < static_cast<int>(Colours().size()); ++i) {
        auto* button = new QToolButton(this);
        button->setObjectName(QStringLiteral("btnColour%1").arg(i));
        button->setCheckable(true);
        button->setAutoRaise(true);
        button->setIcon(swatch(Colours()[static_cast<std::size_t>(i)]));
        m_colours->addButton(button, i);
        palette->addWidget(button, i / 8, i % 8);
    }
    layout->addLayout(palette);
    // idClicked answers clicks and not setChecked, so Prepare can tick palette buttons without
    // changing m_font.
    connect(m_colours, &QButtonGroup::idClicked, this, [this](int id) {
        m_font.Colour = Colours()[static_cast<std::size_t>(id)];
        showSample();
    });
    lblSample = new QLabel(this);
    lblSample->setObjectName(QStringLiteral("lblSample"));
    // Without this the label would not paint the white background that showSample puts into its
    // palette.
    lblSample->setAutoFillBackground(true);
    lblSample->setFrameShape(QFrame::StyledPanel);
    lblSample->setAlignment(Qt::AlignCenter);
    lblSample->setMinimumHeight(36);
    layout->addWidget(lblSample);
    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttons"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // The dialog takes the size its layout asks for, so it adapts when ApplyLanguage sets longer
    // or shorter captions, and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TdlgFontStyle::ApplyLanguage(int language, const QString& okText, const QString& cancelText) {
    setWindowTitle(GetGuiText(language, TGuiText::Font));
    chbBold->setText(GetGuiText(language, TGuiText::Bold));
    chbItalic->setText(GetGuiText(language, TGuiText::Italic));
    chbUnderline->setText(GetGuiText(language, TGuiText::Underline));
    lblColours->setText(GetGuiText(language, TGuiText::Colours).trimmed() + QLatin1Char(':'));
    lblSample->setText(GetGuiText(language, TGuiText::Example));
    buttons->button(QDialogButtonBox::Ok)->setText(okText);
    buttons->button(QDialogButtonBox::Cancel)->setText(cancelText);
}

void TdlgFontStyle::Prepare(const TFontSpec& font) {
    m_font = font;
    // setChecked emits toggled when a box changes, which would redraw the sample while the boxes
    // are only partly set. The blockers last until the method ends, and the one showSample call
    // below does the drawing.
    const QSignalBlocker blockBold(chbBold);
    const QSignalBlocker blockItalic(chbItalic);
    const QSignalBlocker blockUnderline(chbUnderline);
    chbBold->setChecked(font.Style & fsBold);
    chbItalic->setChecked(font.Style & fsItalic);
    chbUnderline->setChecked(font.Style & fsUnderline);
    // An exclusive group does not let its checked button be unchecked, so the old choice could
    // stay when the new font's colour is not among the sixteen. Such a colour leaves no button
    // checked and survives in m_font until another is clicked.
    m_colours->setExclusive(false);
    for (int i = 0; i < static_cast<int>(Colours().size()); ++i)
        m_colours->button(i)->setChecked(Colours()[static_cast<std::size_t>(i)] == font.Colour);
    m_colours->setExclusive(true);
    showSample();
}

TFontSpec TdlgFontStyle::Chosen() const {
    // The copy carries over the colour and everything the dialog does not edit. A font that came
    // in bold and struck out, with bold now unticked, leaves with strike-out alone.
    TFontSpec font = m_font;
    // Strike-out is not offered here and stays as it was.
    font.Style = static_cast<quint8>((m_font.Style & fsStrikeOut) | (chbBold->isChecked() ? fsBold : 0) |
                                     (chbItalic->isChecked() ? fsItalic : 0) |
                                     (chbUnderline->isChecked() ? fsUnderline : 0));
    return font;
}

bool TdlgFontStyle::Execute(TFontSpec& font) {
    Prepare(font);
    if (exec() != QDialog::Accepted) return false;
    font = Chosen();
    return true;
}

// The result is null for an index that no palette button has.
QToolButton* TdlgFontStyle::ColourButton(int index) const {
    return qobject_cast<QToolButton*>(m_colours->button(index));
}

void TdlgFontStyle::showSample() {
    const TFontSpec chosen = Chosen();
    // Starting from the label's own font keeps the dialog's typeface and size in the sample; only
    // the style and colour follow the edited font.
    QFont shown = lblSample->font();
    shown.setBold(chosen.Style & fsBold);
    shown.setItalic(chosen.Style & fsItalic);
    shown.setUnderline(chosen.Style & fsUnderline);
    shown.setStrikeOut(chosen.Style & fsStrikeOut);
    lblSample->setFont(shown);
    QPalette palette = lblSample->palette();
    palette.setColor(QPalette::WindowText, QColourOf(chosen.Colour));
    palette.setColor(QPalette::Window, Qt::white);
    lblSample->setPalette(palette);
}

} // namespace wf
