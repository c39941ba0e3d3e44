#pragma once

// The two windows over the measurement units: the unit converter, a small calculator that stays on top
// and converts a number between two units of one category, and the list of conversions that translation
// applies per language pair (a number followed by a unit name is translated into the list's target unit).
// Both are made once at program start; the list acts on the settings object at once.

#include <QDialog>
#include <QLocale>

#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace wf {

class TRadioGroup;
class TUnitConversionCollection;
class TTransSettings;

// Categories of the measurement units, in the order of the converter's choice.
enum TUnitCategory {
    UnitCategoryNone = -1,
    UnitCategoryLength = 0,      // units 1-9
    UnitCategoryArea = 1,        // 10-13
    UnitCategoryVolume = 2,      // 14-19
    UnitCategoryMass = 3,        // 20-26
    UnitCategoryTemperature = 4, // 27-29
};
inline constexpr int UnitCategoryCount = 5;

// The category of a unit id; UnitCategoryNone outside 1-29.
int UnitCategory(int unit);

// Reads the number the user typed: every "," and then every "." becomes the locale's decimal separator
// (so both are taken as the decimal point), then the locale parses it. False for an empty text, a text
// that is no number and a value that is not finite.
bool ParseConverterNumber(const QString& text, const QLocale& locale, double& value);
// The value rounded to 9 significant digits, written with exactly `digits` decimals (0-9) and the
// locale's thousands grouping ("1,234,567,890.00" in English for 1234567891 and 2 digits).
QString FormatConverterNumber(double value, int digits, const QLocale& locale);

class TfrmUnitConversion : public QDialog {
    Q_OBJECT
public:
    explicit TfrmUnitConversion(TTransSettings& settings, QWidget* parent = nullptr);
    ~TfrmUnitConversion() override;

    // Shows the converter centred on the owner (the screen when null) without waiting, or raises it.
    void ShowOver(QWidget* owner);

    // The locale that reads and writes numbers (the system's unless set).
    void SetNumberLocale(const QLocale& locale);
    const QLocale& NumberLocale() const { return m_locale; }

    void ApplyLanguage();
    // Refills both unit lists with the units of the chosen category named in the language; both on its
    // first unit.
    void FillUnits(int language);
    void rgJednClick();
    // Computes the result (only while the window is visible).
    void ObliczClick();
    void edtCyfryChange();
    void btnZamknijClick();

    // The unit ids of the list items, in the order of the items (both lists hold the same units).
    const std::vector<int>& UnitIds() const { return m_ids; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    TTransSettings& m_settings;
    QLocale m_locale;
    std::vector<int> m_ids;

    // ---- parts (reached from outside by their object names) ----
    TRadioGroup* rgJedn = nullptr;
    QLineEdit* edtLiczba = nullptr;
    QLabel* lblRowna = nullptr;
    QComboBox* cmbJednostki1 = nullptr;
    QLineEdit* edtWynik = nullptr;
    QComboBox* cmbJednostki2 = nullptr;
    QLabel* lblCyfry = nullptr;
    // The number of decimals (0-9); the edit and its up-down are one spin box.
    QSpinBox* updCyfry = nullptr;
    QPushButton* btnZamknij = nullptr;
};

class TfrmUnitConversionList : public QDialog {
    Q_OBJECT
public:
    explicit TfrmUnitConversionList(TTransSettings& settings, QWidget* parent = nullptr);
    ~TfrmUnitConversionList() override;

    // Fills the window and shows it modally, centred on the owner (the screen when null).
    void Execute(QWidget* owner = nullptr);
    // Execute's filling before the modal run (for callers that drive the window themselves).
    void Prepare();

    void ApplyLanguage();
    void FillDirections();
    void FillConversionList();
    void FillSourceUnits();
    void FillTargetUnits();
    void cmbKierunekSelect();
    void cmbJednostkiZSelect();
    void lsbListaClick();
    void btnUsunClick();
    void btnDodajClick();
    void btnZamknijClick();

    // The unit ids of the items of the from-unit and to-unit lists.
    const std::vector<int>& SourceUnitIds() const { return m_sourceIds; }
    const std::vector<int>& TargetUnitIds() const { return m_targetIds; }
    // The pair of the selected direction, 0 when none is selected.
    int SelectedPair() const;

private:
    // The conversions of the selected direction (made for the pair when the settings hold none yet);
    // null when no direction is selected.
    TUnitConversionCollection* selectedConversions();

    TTransSettings& m_settings;
    std::vector<int> m_sourceIds;
    std::vector<int> m_targetIds;

    // ---- parts (reached from outside by their object names) ----
    QLabel* lblKierunek = nullptr;
    QComboBox* cmbKierunek = nullptr;
    QLabel* lblLista = nullptr;
    QListWidget* lsbLista = nullptr;
    QPushButton* btnUsun = nullptr;
    QLabel* lblKonwertujZ = nullptr;
    QComboBox* cmbJednostkiZ = nullptr;
    QLabel* lblKonwertujNa = nullptr;
    QComboBox* cmbJednostkiNa = nullptr;
    QPushButton* btnDodaj = nullptr;
    QPushButton* btnZamknij = nullptr;
};

// The program's two windows, made at start-up (null before and after).
extern TfrmUnitConversion* frmUnitConversion;
extern TfrmUnitConversionList* frmUnitConversionList;

} // namespace wf
