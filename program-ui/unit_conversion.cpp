/*
 * Builds and runs two dialogs over the measurement units, with helpers that place unit ids in
 * categories and read and write numbers. In the converter, a change to the number, a unit or the
 * decimals leads to ObliczClick, which parses the text, converts it and writes the result; a new
 * category refills the unit boxes first. The list window edits the conversions held in the shared
 * settings object directly. Vectors of ids run parallel to the combo box items and turn a chosen
 * index back into a unit id. Both windows renew their texts through a language listener.
 */
#include "program-ui/unit_conversion.h"
#include "foundation/product/gui_text_ids.h"

#include "program-ui/option_widgets.h"

#include "foundation/language/language_table.h"
#include "foundation/language/measure_units.h"
#include "foundation/product/gui_texts.h"
#include "foundation/settings/trans_settings.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

namespace wf {

// The destructor of the window stored here puts the pointer back to null, so it has to be tested
// before use.
TfrmUnitConversion* frmUnitConversion = nullptr;
TfrmUnitConversionList* frmUnitConversionList = nullptr;

namespace {

// Every conversion added in the list gets this many decimals.
constexpr int NewConversionDigits = 2;
// Shared by the range of the spin box and the clamp in FormatConverterNumber, so that each number
// of decimals the user can pick is also printed.
constexpr int MaxDigits = 9;

// The first and last unit id of each category.
constexpr int CategoryFirst[UnitCategoryCount] = {1, 10, 14, 20, 27};
// Pairs by index with CategoryFirst. The ranges are closed and run without gaps from 1 to 29, so
// an id falls into one category at most; a unit inserted in the middle shifts the bounds after it.
constexpr int CategoryLast[UnitCategoryCount] = {9, 13, 19, 26, 29};

// The label of the decimals, which the text table has no entry for.
QString decimalsLabel(int language) {
    // The ampersand marks the shortcut letter, which moves the focus to the spin box because that
    // is the label's buddy.
    switch (language) {
    case LanguageGerman: return QStringLiteral("&Nachkommastellen:");
    case LanguagePolish: return QStringLiteral("&Cyfry po przecinku:");
    default: return QStringLiteral("&Decimal places:");
    }
}

// Starts from the window's present font and overrides just the parts the settings give: an empty
// family or a size of 0 or less leaves that part as it is.
void applyInterfaceFont(QWidget& window, const TTransSettings& settings) {
    QFont shown = window.font();
    if (!settings.FontInterface.Name.isEmpty()) shown.setFamily(settings.FontInterface.Name);
    if (settings.FontInterface.Size > 0) shown.setPointSize(settings.FontInterface.Size);
    window.setFont(shown);
}

// Moves the window to the middle of the owner (of the owner's screen when there is none).
void centreOn(QWidget& window, QWidget* owner) {
    // The size has to be settled first, since the centre is worked out from the width and height
    // of the frame.
    window.adjustSize();
    QRect area;
    // A hidden owner gives no place to centre on, so the middle of its screen is used; without an
    // owner it is the primary screen.
    if (owner && owner->isVisible()) {
        area = owner->frameGeometry();
    } else if (const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen()) {
        area = screen->availableGeometry();
    }
    // With no screen to measure, the window keeps its position.
    if (area.isEmpty()) return;
    QRect frame = window.frameGeometry();
    frame.moveCenter(area.center());
    window.move(frame.topLeft());
}

} // namespace

// Tries the closed ranges in order. Unit 13 fails 1-9, fits 10-13 and gives 1; 0 and 30 fit none
// of them.
int UnitCategory(int unit) {
    for (int category = 0; category < UnitCategoryCount; ++category) {
        if (unit >= CategoryFirst[category] && unit <= CategoryLast[category]) return category;
    }
    return UnitCategoryNone;
}

// The output value is written only on success, so the caller's number survives bad input. In an
// English locale "2,5" becomes "2.5" and is read as 2.5, while "1,234.5" becomes "1.234.5" and is
// refused: a comma cannot be typed for thousands.
bool ParseConverterNumber(const QString& text, const QLocale& locale, double& value) {
    QString number = text.trimmed();
    const QString separator = locale.decimalPoint();
    number.replace(u',', separator);
    number.replace(u'.', separator);
    if (number.isEmpty()) return false;
    bool ok = false;
    const double parsed = locale.toDouble(number, &ok);
    if (!ok || !std::isfinite(parsed)) return false;
    value = parsed;
    return true;
}

// With 2 digits the limit for zero is 0.5 * 10^-2 = 0.005, so -0.004 gives "0.00" and not "-0.00".
QString FormatConverterNumber(double value, int digits, const QLocale& locale) {
    // Callers need not keep to the range of the spin box: -1 acts as 0 and 12 as 9.
    digits = std::clamp(digits, 0, MaxDigits);
    // Nine significant digits first (written and read back without any locale), then the decimals.
    double rounded = QString::number(value, 'g', 9).toDouble();
    // A value that rounds to nothing is shown without a minus sign.
    if (std::abs(rounded) < 0.5 * std::pow(10.0, -digits)) rounded = 0.0;
    // Grouping is switched on in a copy, so it appears even if the given locale leaves it out, as
    // the C locale does by default.
    QLocale grouped = locale;
    grouped.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    return grouped.toString(rounded, 'f', digits);
}

// ---- the converter ----

TfrmUnitConversion::TfrmUnitConversion(TTransSettings& settings, QWidget* parent)
    : QDialog(parent), m_settings(settings), m_locale(QLocale::system()) {
    setObjectName(QStringLiteral("frmUnitConversion"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::WindowStaysOnTopHint);
    setModal(false);

    rgJedn = new TRadioGroup(this);
    rgJedn->setObjectName(QStringLiteral("rgJedn"));
    QStringList categories;
    for (int i = 0; i < UnitCategoryCount; ++i)
        categories.append(QString());
    // Empty captions create the buttons now; ApplyLanguage puts in the texts at the end of the
    // constructor, when the other controls it touches exist.
    rgJedn->SetItems(categories);
    rgJedn->SetItemIndex(0);

    edtLiczba = new QLineEdit(QStringLiteral("1"), this);
    edtLiczba->setObjectName(QStringLiteral("edtLiczba"));
    lblRowna = new QLabel(QStringLiteral("="), this);
    lblRowna->setObjectName(QStringLiteral("lblRowna"));
    // Qt lets a child inherit only the font parts it has not set itself, so this size and weight
    // survive applyInterfaceFont on the window.
    QFont large = lblRowna->font();
    large.setPointSizeF(large.pointSizeF() * 2);
    large.setBold(true);
    lblRowna->setFont(large);
    lblRowna->setAlignment(Qt::AlignCenter);
    cmbJednostki1 = new QComboBox(this);
    cmbJednostki1->setObjectName(QStringLiteral("cmbJednostki1"));
    edtWynik = new QLineEdit(this);
    edtWynik->setObjectName(QStringLiteral("edtWynik"));
    edtWynik->setReadOnly(true);
    // Tab skips the result, but a click still focuses it so that its text can be selected and
    // copied.
    edtWynik->setFocusPolicy(Qt::ClickFocus);
    edtWynik->setAlignment(Qt::AlignRight);
    edtLiczba->setAlignment(Qt::AlignRight);
    cmbJednostki2 = new QComboBox(this);
    cmbJednostki2->setObjectName(QStringLiteral("cmbJednostki2"));
    for (QComboBox* units : {cmbJednostki1, cmbJednostki2}) {
        units->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        units->setMinimumContentsLength(18);
    }
    lblCyfry = new QLabel(this);
    lblCyfry->setObjectName(QStringLiteral("lblCyfry"));
    updCyfry = new QSpinBox(this);
    updCyfry->setObjectName(QStringLiteral("updCyfry"));
    updCyfry->setRange(0, MaxDigits);
    // Set before the signals are connected, so it starts no calculation.
    updCyfry->setValue(2);
    lblCyfry->setBuddy(updCyfry);
    btnZamknij = new QPushButton(this);
    btnZamknij->setObjectName(QStringLiteral("btnZamknij"));
    // Push buttons in a QDialog are auto-default; without this, Enter in the number field would
    // press Close and hide the window.
    btnZamknij->setAutoDefault(false);

    auto* numbers = new QGridLayout();
    numbers->addWidget(edtLiczba, 0, 0);
    numbers->addWidget(lblRowna, 0, 1, 2, 1);
    numbers->addWidget(edtWynik, 0, 2);
    numbers->addWidget(cmbJednostki1, 1, 0);
    numbers->addWidget(cmbJednostki2, 1, 2);
    numbers->setColumnStretch(0, 1);
    numbers->setColumnStretch(2, 1);
    numbers->setColumnMinimumWidth(1, 32);
    auto* digits = new QHBoxLayout();
    digits->addWidget(lblCyfry);
    digits->addWidget(updCyfry);
    digits->addStretch(1);
    auto* right = new QVBoxLayout();
    right->addLayout(numbers);
    right->addSpacing(8);
    right->addLayout(digits);
    right->addStretch(1);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    buttons->addWidget(btnZamknij);
    right->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(rgJedn);
    layout->addSpacing(6);
    layout->addLayout(right, 1);
    // Ties the window to its size hint: it cannot be resized by hand, and it adapts when
    // translated texts change their length.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(rgJedn, &TRadioGroup::Clicked, this, [this] { rgJednClick(); });
    connect(edtLiczba, &QLineEdit::textChanged, this, [this] { ObliczClick(); });
    // currentIndexChanged also fires for changes made by code, which is why FillUnits blocks the
    // signals of both boxes.
    connect(cmbJednostki1, &QComboBox::currentIndexChanged, this, [this] { ObliczClick(); });
    connect(cmbJednostki2, &QComboBox::currentIndexChanged, this, [this] { ObliczClick(); });
    connect(updCyfry, &QSpinBox::valueChanged, this, [this] { edtCyfryChange(); });
    connect(btnZamknij, &QPushButton::clicked, this, [this] { btnZamknijClick(); });

    // The destructor does not take the listener back, so the callback can run after the window is
    // gone. The guarded pointer is null by then and the call does nothing, where a plain pointer
    // would lead to freed memory.
    QPointer<TfrmUnitConversion> self(this);
    m_settings.AddLanguageListener([self] {
        if (self) self->ApplyLanguage();
    });
    // Called by hand for the first texts and units; the listener handles later changes.
    ApplyLanguage();
}

TfrmUnitConversion::~TfrmUnitConversion() {
    // The comparison keeps another instance from clearing the pointer to the program's window.
    if (frmUnitConversion == this) frmUnitConversion = nullptr;
}

void TfrmUnitConversion::SetNumberLocale(const QLocale& locale) {
    m_locale = locale;
    // A number already typed is read again, and its result rewritten, by the rules of the new
    // locale.
    ObliczClick();
}

void TfrmUnitConversion::ShowOver(QWidget* owner) {
    // Centred only when coming up from hidden, so a window the user has moved stays in its place
    // when it is merely raised.
    if (!isVisible()) centreOn(*this, owner ? owner->window() : nullptr);
    show();
    raise();
    activateWindow();
}

// The category captions are set before FillUnits reads the chosen index. The calculation comes
// last because FillUnits blocks the signals that would start it. Both unit boxes go back to their
// first unit, while the number and the decimals stay.
void TfrmUnitConversion::ApplyLanguage() {
    const int language = m_settings.GUILang;
    applyInterfaceFont(*this, m_settings);
    setWindowTitle(GetGuiText(language, TGuiText::UnitConverterCaption));
    rgJedn->setTitle(GetGuiText(language, TGuiText::MeasuresOf).trimmed());
    QStringList categories;
    for (int i = 0; i < UnitCategoryCount; ++i)
        categories.append(GetGuiText(language, TGuiText::FirstUnitCategory + i));
    rgJedn->SetItems(categories);
    lblCyfry->setText(decimalsLabel(language));
    FillUnits(language);
    btnZamknij->setText(m_settings.Texts.Text(TGuiText::Close));
    ObliczClick();
}

void TfrmUnitConversion::FillUnits(int language) {
    // A negative index, which means no choice, counts as the first category.
    const int category = std::max(rgJedn->ItemIndex(), 0);
    // Filling moves the selections: compute once at the end, not for every item.
    const QSignalBlocker block1(cmbJednostki1);
    const QSignalBlocker block2(cmbJednostki2);
    cmbJednostki1->clear();
    cmbJednostki2->clear();
    // Cleared and refilled in step with the boxes: entry i has to be the id of item i in both,
    // since ObliczClick looks up either index here. For category 1 it holds 10, 11, 12, 13.
    m_ids.clear();
    for (int unit = 1; unit <= MeasureUnitCount; ++unit) {
        if (UnitCategory(unit) != category) continue;
        m_ids.push_back(unit);
        cmbJednostki1->addItem(GetUnitName(language, unit));
    }
    for (int i = 0; i < cmbJednostki1->count(); ++i)
        cmbJednostki2->addItem(cmbJednostki1->itemText(i));
    // An empty list gets -1, which ObliczClick takes as nothing to convert.
    cmbJednostki1->setCurrentIndex(cmbJednostki1->count() > 0 ? 0 : -1);
    cmbJednostki2->setCurrentIndex(cmbJednostki2->count() > 0 ? 0 : -1);
}

void TfrmUnitConversion::rgJednClick() {
    FillUnits(m_settings.GUILang);
    edtWynik->clear();
    // The boxes were filled with their signals blocked, so the new result has to be asked for
    // here.
    if (isVisible()) ObliczClick();
}

void TfrmUnitConversion::ObliczClick() {
    // Cleared before the checks, so that an early return cannot leave a stale result on show.
    edtWynik->clear();
    // Skipping the work while hidden loses nothing, as showEvent calculates again when the window
    // appears.
    if (!isVisible()) return;
    const int from = cmbJednostki1->currentIndex();
    const int to = cmbJednostki2->currentIndex();
    if (from < 0 || to < 0 || from >= int(m_ids.size()) || to >= int(m_ids.size())) return;
    // An empty field gives an empty result, while text that cannot be read as a number gives the
    // error text.
    if (edtLiczba->text().trimmed().isEmpty()) return;
    double value = 0;
    if (!ParseConverterNumber(edtLiczba->text(), m_locale, value)) {
        edtWynik->setText(GetGuiText(m_settings.GUILang, TGuiText::ErrorText));
        return;
    }
    const double converted = ConvertMeasureUnit(m_ids[from], m_ids[to], value);
    edtWynik->setText(FormatConverterNumber(converted, updCyfry->value(), m_locale));
    // Puts the start of a long result in view, so its leading digits are not scrolled out on the
    // left.
    edtWynik->setCursorPosition(0);
}

void TfrmUnitConversion::edtCyfryChange() {
    ObliczClick();
}

void TfrmUnitConversion::btnZamknijClick() {
    // The window is hidden and not destroyed, so the number and the choices are still there at the
    // next ShowOver.
    hide();
}

void TfrmUnitConversion::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    edtLiczba->setFocus();
    // Qt already reports the window as visible here, so ObliczClick passes its own check and
    // catches up with changes made while hidden.
    ObliczClick();
}

// ---- the list of conversions during translation ----

TfrmUnitConversionList::TfrmUnitConversionList(TTransSettings& settings, QWidget* parent)
    : QDialog(parent), m_settings(settings) {
    setObjectName(QStringLiteral("frmUnitConversionList"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    lblKierunek = new QLabel(this);
    lblKierunek->setObjectName(QStringLiteral("lblKierunek"));
    cmbKierunek = new QComboBox(this);
    cmbKierunek->setObjectName(QStringLiteral("cmbKierunek"));
    lblKierunek->setBuddy(cmbKierunek);
    lblLista = new QLabel(this);
    lblLista->setObjectName(QStringLiteral("lblLista"));
    lsbLista = new QListWidget(this);
    lsbLista->setObjectName(QStringLiteral("lsbLista"));
    // At most one row is selected, which lets btnUsunClick work from the current row alone.
    lsbLista->setSelectionMode(QAbstractItemView::SingleSelection);
    lsbLista->setMinimumHeight(120);
    lblLista->setBuddy(lsbLista);
    btnUsun = new QPushButton(this);
    btnUsun->setObjectName(QStringLiteral("btnUsun"));
    btnUsun->setAutoDefault(false);
    lblKonwertujZ = new QLabel(this);
    lblKonwertujZ->setObjectName(QStringLiteral("lblKonwertujZ"));
    cmbJednostkiZ = new QComboBox(this);
    cmbJednostkiZ->setObjectName(QStringLiteral("cmbJednostkiZ"));
    lblKonwertujZ->setBuddy(cmbJednostkiZ);
    lblKonwertujNa = new QLabel(this);
    lblKonwertujNa->setObjectName(QStringLiteral("lblKonwertujNa"));
    cmbJednostkiNa = new QComboBox(this);
    cmbJednostkiNa->setObjectName(QStringLiteral("cmbJednostkiNa"));
    lblKonwertujNa->setBuddy(cmbJednostkiNa);
    for (QComboBox* units : {cmbJednostkiZ, cmbJednostkiNa}) {
        units->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        units->setMinimumContentsLength(18);
    }
    cmbKierunek->setMinimumContentsLength(24);
    btnDodaj = new QPushButton(this);
    btnDodaj->setObjectName(QStringLiteral("btnDodaj"));
    btnDodaj->setAutoDefault(false);
    btnZamknij = new QPushButton(this);
    btnZamknij->setObjectName(QStringLiteral("btnZamknij"));
    // Delete and Add are not auto-default, so Enter closes the window and does not change the list
    // by accident.
    btnZamknij->setDefault(true);

    auto* grid = new QGridLayout();
    grid->addWidget(lblKierunek, 0, 0);
    grid->addWidget(cmbKierunek, 0, 1, 1, 3);
    grid->addWidget(lblLista, 1, 0, 1, 4);
    grid->addWidget(lsbLista, 2, 0, 1, 4);
    grid->addWidget(btnUsun, 2, 4, Qt::AlignTop);
    grid->addWidget(lblKonwertujZ, 3, 0);
    grid->addWidget(cmbJednostkiZ, 3, 1);
    grid->addWidget(lblKonwertujNa, 3, 2);
    grid->addWidget(cmbJednostkiNa, 3, 3);
    grid->addWidget(btnDodaj, 3, 4);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setRowMinimumHeight(3, 0);
    grid->setVerticalSpacing(6);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    buttons->addWidget(btnZamknij);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // activated fires only for a choice by the user, so the Fill methods can set an index without
    // starting these handlers; Prepare runs the dependent steps itself.
    connect(cmbKierunek, &QComboBox::activated, this, [this] { cmbKierunekSelect(); });
    connect(cmbJednostkiZ, &QComboBox::activated, this, [this] { cmbJednostkiZSelect(); });
    connect(lsbLista, &QListWidget::itemSelectionChanged, this, [this] { lsbListaClick(); });
    connect(btnUsun, &QPushButton::clicked, this, [this] { btnUsunClick(); });
    connect(btnDodaj, &QPushButton::clicked, this, [this] { btnDodajClick(); });
    connect(btnZamknij, &QPushButton::clicked, this, [this] { btnZamknijClick(); });

    // The same guard as in the converter, for a language change after this window is destroyed.
    QPointer<TfrmUnitConversionList> self(this);
    m_settings.AddLanguageListener([self] {
        if (self) self->ApplyLanguage();
    });
    // The boxes are still empty at this point, so only the captions and the font are set; the
    // contents wait for Prepare.
    ApplyLanguage();
}

TfrmUnitConversionList::~TfrmUnitConversionList() {
    if (frmUnitConversionList == this) frmUnitConversionList = nullptr;
}

void TfrmUnitConversionList::ApplyLanguage() {
    const int language = m_settings.GUILang;
    applyInterfaceFont(*this, m_settings);
    setWindowTitle(GetGuiText(language, TGuiText::ConversionListCaption));
    lblKierunek->setText(GetGuiText(language, TGuiText::ConversionDirection));
    lblLista->setText(GetGuiText(language, TGuiText::ConversionList));
    lblKonwertujZ->setText(GetGuiText(language, TGuiText::ConvertFrom));
    lblKonwertujNa->setText(GetGuiText(language, TGuiText::ConvertTo));
    btnUsun->setText(m_settings.Texts.Text(TGuiText::Delete));
    btnDodaj->setText(m_settings.Texts.Text(TGuiText::Add));
    btnZamknij->setText(m_settings.Texts.Text(TGuiText::Close));
    // Open lists follow the language at once (the selections stay).
    if (cmbKierunek->count() > 0) {
        for (int i = 0; i < cmbKierunek->count(); ++i)
            cmbKierunek->setItemText(i, GetPairDisplayName(cmbKierunek->itemData(i).toInt()));
        // Remembered because FillConversionList rebuilds the rows and selects the first one.
        const int row = lsbLista->currentRow();
        FillConversionList();
        if (row >= 0 && row < lsbLista->count()) lsbLista->setCurrentRow(row);
        // Texts are replaced in place and not refilled, which keeps the chosen units; the id
        // vectors tell which name belongs to which item.
        for (int i = 0; i < cmbJednostkiZ->count() && i < int(m_sourceIds.size()); ++i)
            cmbJednostkiZ->setItemText(i, GetUnitName(language, m_sourceIds[size_t(i)]));
        for (int i = 0; i < cmbJednostkiNa->count() && i < int(m_targetIds.size()); ++i)
            cmbJednostkiNa->setItemText(i, GetUnitName(language, m_targetIds[size_t(i)]));
    }
}

int TfrmUnitConversionList::SelectedPair() const {
    if (cmbKierunek->currentIndex() < 0) return 0;
    return cmbKierunek->currentData().toInt();
}

// The pointer leads straight into the settings, so a change made through it needs no copying back.
// The lookup can also add to them: merely showing a direction that has no entry creates an empty
// one.
TUnitConversionCollection* TfrmUnitConversionList::selectedConversions() {
    const int pair = SelectedPair();
    if (pair <= 0) return nullptr;
    auto& items = m_settings.UnitConversions.Items;
    for (TLanguagePairUnitConversionItem& item : items) {
        if (item.Pair == pair) return &item.Conversions;
    }
    // A pair the collection was not built for: its conversions start now (and are stored with the rest).
    TLanguagePairUnitConversionItem added;
    // Narrowed to one byte, so a pair number has to fit in 0-255 for the next search to find this
    // entry.
    added.Pair = static_cast<quint8>(pair);
    items.push_back(added);
    return &items.back().Conversions;
}

void TfrmUnitConversionList::FillDirections() {
    cmbKierunek->clear();
    // The pair number travels as item data, so SelectedPair depends neither on the shown name nor
    // on the position.
    for (int pair : m_settings.Pairs.PairNumbers())
        cmbKierunek->addItem(GetPairDisplayName(pair), pair);
    cmbKierunek->setCurrentIndex(cmbKierunek->count() > 0 ? 0 : -1);
}

void TfrmUnitConversionList::FillConversionList() {
    // Clearing and selecting would call the selection handler on half-built contents; it is called
    // once by hand at the end.
    const QSignalBlocker block(lsbLista);
    lsbLista->clear();
    const int language = m_settings.GUILang;
    if (const TUnitConversionCollection* conversions = selectedConversions()) {
        // Rows follow Items one to one, which lets btnUsunClick use the row as an index into them.
        for (const TUnitConversionItem& conversion : conversions->Items) {
            lsbLista->addItem(GetUnitName(language, conversion.FromUnit) + QStringLiteral(" -> ") +
                              GetUnitName(language, conversion.ToUnit));
        }
    }
    if (lsbLista->count() > 0) lsbLista->setCurrentRow(0);
    lsbListaClick();
}

void TfrmUnitConversionList::FillSourceUnits() {
    const int language = m_settings.GUILang;
    cmbJednostkiZ->clear();
    m_sourceIds.clear();
    // Units of all categories are offered with ids from 1 upwards, so item 0 is unit 1 and
    // m_sourceIds[i] is i + 1.
    for (int unit = 1; unit <= MeasureUnitCount; ++unit) {
        m_sourceIds.push_back(unit);
        cmbJednostkiZ->addItem(GetUnitName(language, unit));
    }
    cmbJednostkiZ->setCurrentIndex(0);
}

void TfrmUnitConversionList::FillTargetUnits() {
    const int language = m_settings.GUILang;
    cmbJednostkiNa->clear();
    m_targetIds.clear();
    const int index = cmbJednostkiZ->currentIndex();
    if (index >= 0 && index < int(m_sourceIds.size())) {
        const int from = m_sourceIds[size_t(index)];
        const int category = UnitCategory(from);
        for (int unit = 1; unit <= MeasureUnitCount; ++unit) {
            // A target shares the category of the source but differs from it: source 10 leaves 11,
            // 12 and 13.
            if (unit == from || UnitCategory(unit) != category) continue;
            m_targetIds.push_back(unit);
            cmbJednostkiNa->addItem(GetUnitName(language, unit));
        }
    }
    cmbJednostkiNa->setCurrentIndex(cmbJednostkiNa->count() > 0 ? 0 : -1);
    btnDodaj->setEnabled(cmbJednostkiNa->count() > 0);
}

void TfrmUnitConversionList::Prepare() {
    // The order has to stay: the conversion list reads the selected direction, and the target
    // units read the selected source unit.
    FillDirections();
    FillConversionList();
    FillSourceUnits();
    FillTargetUnits();
}

void TfrmUnitConversionList::Execute(QWidget* owner) {
    // Filled before centring, because centreOn sizes the window by its contents.
    Prepare();
    centreOn(*this, owner ? owner->window() : nullptr);
    exec();
}

void TfrmUnitConversionList::cmbKierunekSelect() {
    FillConversionList();
}

void TfrmUnitConversionList::cmbJednostkiZSelect() {
    FillTargetUnits();
}

void TfrmUnitConversionList::lsbListaClick() {
    btnUsun->setEnabled(!lsbLista->selectedItems().isEmpty());
}

void TfrmUnitConversionList::btnUsunClick() {
    const int row = lsbLista->currentRow();
    TUnitConversionCollection* conversions = selectedConversions();
    // A row can be current without being selected, so both are checked before anything is erased.
    if (!conversions || row < 0 || lsbLista->selectedItems().isEmpty() ||
        row >= int(conversions->Items.size()))
        return;
    conversions->Items.erase(conversions->Items.begin() + row);
    // Brings the rows back in step with Items; the selection goes to the first row.
    FillConversionList();
}

void TfrmUnitConversionList::btnDodajClick() {
    const int from = cmbJednostkiZ->currentIndex();
    const int to = cmbJednostkiNa->currentIndex();
    TUnitConversionCollection* conversions = selectedConversions();
    if (!conversions || from < 0 || to < 0 || from >= int(m_sourceIds.size()) ||
        to >= int(m_targetIds.size()))
        return;
    // At the limit the click has no effect and the list stays as it is.
    if (int(conversions->Items.size()) >= TUnitConversionCollection::MaxConversions) return;
    TUnitConversionItem conversion;
    // Unit ids are stored as bytes, which the range 1-29 fits.
    conversion.FromUnit = static_cast<quint8>(m_sourceIds[size_t(from)]);
    conversion.ToUnit = static_cast<quint8>(m_targetIds[size_t(to)]);
    conversion.Precision = NewConversionDigits;
    conversions->Items.push_back(conversion);
    FillConversionList();
}

void TfrmUnitConversionList::btnZamknijClick() {
    // Ends the modal run in Execute. The edits already stand in the settings, so nothing is left
    // to save.
    accept();
}

} // namespace wf
