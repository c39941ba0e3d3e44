// The unit converter and the list of conversions during translation: categories of unit ids, reading and
// writing numbers in explicit locales, the converter's computing, the list's units and its changes to the
// settings object, which the next save stores.

#include "settings_fixture.h"

#include "foundation/language/language_table.h"
#include "foundation/product/language_pairs.h"
#include "foundation/settings/trans_settings.h"
#include "program-ui/option_widgets.h"
#include "program-ui/unit_conversion.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <memory>

namespace wf::testing {
namespace {

// Fixed locales keep the expected separators independent of the machine the tests run on. English
// groups with a comma and has a decimal point; German has them the other way round.
const QLocale English(QLocale::English, QLocale::UnitedStates);
const QLocale German(QLocale::German, QLocale::Germany);

// Each range is tried at its first and last id, so a shifted boundary fails here: 9 is still a
// length and 10 already an area. The ids next to the whole span, 0 and 30, belong to no category.
TEST(UnitCategory, IdsAtTheEdgesOfEachRange) {
    const struct {
        int unit;
        int category;
    } rows[] = {
        {0, UnitCategoryNone},         {1, UnitCategoryLength},       {9, UnitCategoryLength},
        {10, UnitCategoryArea},        {13, UnitCategoryArea},        {14, UnitCategoryVolume},
        {19, UnitCategoryVolume},      {20, UnitCategoryMass},        {26, UnitCategoryMass},
        {27, UnitCategoryTemperature}, {29, UnitCategoryTemperature}, {30, UnitCategoryNone},
        {-1, UnitCategoryNone},        {255, UnitCategoryNone},
    };
    for (const auto& row : rows)
        EXPECT_EQ(UnitCategory(row.unit), row.category) << "unit " << row.unit;
}

// The locale must not change what is read: "1,5" and "1.5" give 1.5 in both, and no sign is taken
// for grouping. Spaces around the number are dropped. Text that would lead to no finite number is
// refused as well: 1e999 is too large for a double, and "inf" and "nan" are not accepted as words.
TEST(ConverterNumbers, CommaAndPointAreBothTheDecimalSeparator) {
    const struct {
        const char* text;
        const QLocale* locale;
        bool ok;
        double value;
    } rows[] = {
        {"1,5", &English, true, 1.5},
        {"1.5", &English, true, 1.5},
        {"1,5", &German, true, 1.5},
        {"1.5", &German, true, 1.5},
        {" -2,25 ", &German, true, -2.25},
        {"1.234,5", &German, false, 0}, // two separators after the replacing: no number
        {"abc", &English, false, 0},
        {"", &English, false, 0},
        {"   ", &German, false, 0},
        {"1e999", &English, false, 0},
        {"inf", &English, false, 0},
        {"nan", &German, false, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        // No row expects -99, so a call that reports success without storing a value is noticed.
        double value = -99;
        EXPECT_EQ(ParseConverterNumber(QString::fromLatin1(row.text), *row.locale, value), row.ok);
        // The value counts only after a success; what a refused text leaves in it is not laid
        // down.
        if (row.ok) {
            EXPECT_DOUBLE_EQ(value, row.value);
        }
    }
}

// Two roundings follow each other. 1234567891 has ten digits, so the nine significant ones make it
// 1234567890, and only then are the two decimals and the grouping added.
TEST(ConverterNumbers, NineSignificantDigitsThenTheChosenDecimalsGrouped) {
    EXPECT_EQ(FormatConverterNumber(1234567891, 2, English), "1,234,567,890.00");
    EXPECT_EQ(FormatConverterNumber(1234567891, 2, German), "1.234.567.890,00");
    EXPECT_EQ(FormatConverterNumber(150, 2, German), "150,00");
    EXPECT_EQ(FormatConverterNumber(1.0 / 3, 9, English), "0.333333333");
    // 2/3 with no decimals rounds up to 1 and isn't cut to 0.
    EXPECT_EQ(FormatConverterNumber(2.0 / 3, 0, English), "1");
    // A negative number that rounds to zero loses its minus sign; -40 below keeps it.
    EXPECT_EQ(FormatConverterNumber(-0.001, 2, English), "0.00");
    EXPECT_EQ(FormatConverterNumber(-40, 1, English), "-40.0");
    // Digits outside 0-9 are held to them.
    EXPECT_EQ(FormatConverterNumber(1.5, 12, English), "1.500000000");
    // -1 counts as no decimals, so 1.5 is rounded to 2, just as 12 above counts as 9.
    EXPECT_EQ(FormatConverterNumber(1.5, -1, English), "2");
}

class UnitConversionTest : public SettingsTest {
protected:
    // The base fixture comes first, as it prepares what started() builds on. The interface
    // language is set to English because the tests compare unit names and captions literally.
    void SetUp() override {
        SettingsTest::SetUp();
        settings = started({}, 1);
        TransSettings = settings.get();
        settings->LoadAll(false);
        settings->SetGuiLanguage(LanguageEnglish);
    }
    // Both windows were built on a reference to the settings object, so they go before it. The
    // global pointer is cleared before the object is freed, so that it never points at a dead one,
    // and the base fixture is taken down last.
    void TearDown() override {
        converter.reset();
        list.reset();
        TransSettings = nullptr;
        settings.reset();
        SettingsTest::TearDown();
    }

    // Makes a fresh converter and frees the one before it, so a reference from an earlier call is
    // no longer valid after this. The locale is set before showing, because showing already
    // computes a result and formats it.
    TfrmUnitConversion& openConverter(const QLocale& locale) {
        converter = std::make_unique<TfrmUnitConversion>(*settings);
        converter->SetNumberLocale(locale);
        converter->show();
        QApplication::processEvents();
        return *converter;
    }
    // Prepare comes before show, and the events are processed so that the window is visible and
    // settled when the test goes on.
    TfrmUnitConversionList& openList() {
        list = std::make_unique<TfrmUnitConversionList>(*settings);
        list->Prepare();
        list->show();
        QApplication::processEvents();
        return *list;
    }

    // Turns a unit id into its position in a combo box through the window's own list of ids, so
    // the tests don't depend on the order of the entries. -1 means that the unit isn't offered.
    static int indexOfUnit(const std::vector<int>& ids, int unit) {
        for (size_t i = 0; i < ids.size(); ++i)
            if (ids[i] == unit) return int(i);
        return -1;
    }
    static QStringList items(const QComboBox* box) {
        QStringList texts;
        for (int i = 0; i < box->count(); ++i)
            texts.append(box->itemText(i));
        return texts;
    }
    // Chooses a from-unit as the user does (the list reacts to activation).
    void chooseFrom(int unit) {
        const int index = indexOfUnit(list->SourceUnitIds(), unit);
        // A failed ASSERT leaves only this helper, not the test that called it; it needs a
        // function returning void, which is why the choose helpers return nothing.
        ASSERT_GE(index, 0);
        FormPart<QComboBox>(list, "cmbJednostkiZ")->setCurrentIndex(index);
        // Qt sends activated only for a choice by the user, not for setCurrentIndex, so the signal
        // is sent by hand. Without it the to-units would still be those of the former from-unit.
        emit FormPart<QComboBox>(list, "cmbJednostkiZ")->activated(index);
    }
    // Needs chooseFrom first, since the ids searched are those offered for the current from-unit.
    // Here setting the index is enough: no signal has to follow.
    void chooseTo(int unit) {
        const int index = indexOfUnit(list->TargetUnitIds(), unit);
        ASSERT_GE(index, 0);
        FormPart<QComboBox>(list, "cmbJednostkiNa")->setCurrentIndex(index);
    }
    void chooseDirection(int pair) {
        // The encoded pair is stored as the item's data, so the direction is found whatever its
        // caption says.
        const int index = FormPart<QComboBox>(list, "cmbKierunek")->findData(pair);
        ASSERT_GE(index, 0);
        FormPart<QComboBox>(list, "cmbKierunek")->setCurrentIndex(index);
        emit FormPart<QComboBox>(list, "cmbKierunek")->activated(index);
    }
    // Points into the settings object itself, so later changes show through the pointer as long as
    // the item stays in place. Null means that the pair has no item.
    const TUnitConversionCollection* conversionsOf(TTransSettings& of, int pair) const {
        for (const TLanguagePairUnitConversionItem& item : of.UnitConversions.Items)
            if (item.Pair == pair) return &item.Conversions;
        return nullptr;
    }

    // Declared before the windows, so that it would outlive them even without TearDown, as members
    // are destroyed in reverse order.
    std::unique_ptr<TTransSettings> settings;
    std::unique_ptr<TfrmUnitConversion> converter;
    std::unique_ptr<TfrmUnitConversionList> list;
    const int englishGerman = EncodeLanguagePair(LanguageEnglish, LanguageGerman);
    const int germanEnglish = EncodeLanguagePair(LanguageGerman, LanguageEnglish);
};

// Typing, choosing a unit and changing the digits must each recompute by themselves, for no button
// is pressed here. The locale shapes only the result, never the reading: "1,5" metres is 150
// centimetres in both.
TEST_F(UnitConversionTest, MetresTypedWithACommaGiveCentimetresInTheLocale) {
    for (const QLocale* locale : {&English, &German}) {
        SCOPED_TRACE(locale->name().toStdString());
        TfrmUnitConversion& form = openConverter(*locale);
        EXPECT_EQ(FormPart<TRadioGroup>(&form, "rgJedn")->ItemIndex(), UnitCategoryLength);
        EXPECT_EQ(FormPart<QSpinBox>(&form, "updCyfry")->value(), 2);
        EXPECT_EQ(FormPart<QLineEdit>(&form, "edtLiczba")->text(), "1");
        EXPECT_EQ(FormPart<QLineEdit>(&form, "edtWynik")->text(),
                  locale == &English ? "1.00" : "1,00"); // metre to metre on showing
        FormPart<QComboBox>(&form, "cmbJednostki2")->setCurrentIndex(indexOfUnit(form.UnitIds(), 3));
        EXPECT_EQ(FormPart<QComboBox>(&form, "cmbJednostki2")->currentText(), "centimetre");
        FormPart<QLineEdit>(&form, "edtLiczba")->setText(QStringLiteral("1,5"));
        EXPECT_EQ(FormPart<QLineEdit>(&form, "edtWynik")->text(), locale == &English ? "150.00" : "150,00");
        // The digits recompute at once.
        FormPart<QSpinBox>(&form, "updCyfry")->setValue(0);
        // Without decimals there is no separator left, so both locales show the same text.
        EXPECT_EQ(FormPart<QLineEdit>(&form, "edtWynik")->text(), "150");
        FormPart<QSpinBox>(&form, "updCyfry")->setValue(3);
        EXPECT_EQ(FormPart<QLineEdit>(&form, "edtWynik")->text(), locale == &English ? "150.000" : "150,000");
        // Both separators are read as the decimal point.
        FormPart<QLineEdit>(&form, "edtLiczba")->setText(QStringLiteral("1.5"));
        EXPECT_EQ(FormPart<QLineEdit>(&form, "edtWynik")->text(), locale == &English ? "150.000" : "150,000");
        // The number the user typed stays as typed.
        EXPECT_EQ(FormPart<QLineEdit>(&form, "edtLiczba")->text(), "1.5");
    }
}

// The number locale stays English while the interface language changes, which shows that the error
// text follows the interface. The parser refuses blank text too, so the window has to tell a blank
// field, which gives an empty result, from a wrong one.
TEST_F(UnitConversionTest, NoNumberShowsTheErrorTextAndAnEmptyNumberNothing) {
    for (const int language : {LanguageEnglish, LanguageGerman}) {
        settings->SetGuiLanguage(language);
        TfrmUnitConversion& form = openConverter(English);
        FormPart<QLineEdit>(&form, "edtLiczba")->setText(QStringLiteral("twelve"));
        EXPECT_EQ(FormPart<QLineEdit>(&form, "edtWynik")->text(),
                  language == LanguageGerman ? "Fehler!" : "Error!");
        FormPart<QLineEdit>(&form, "edtLiczba")->clear();
        EXPECT_EQ(FormPart<QLineEdit>(&form, "edtWynik")->text(), "");
        FormPart<QLineEdit>(&form, "edtLiczba")->setText(QStringLiteral("   "));
        EXPECT_EQ(FormPart<QLineEdit>(&form, "edtWynik")->text(), "");
    }
}

TEST_F(UnitConversionTest, NothingIsComputedWhileHiddenAndShowingComputes) {
    TfrmUnitConversion& form = openConverter(English);
    FormPart<QPushButton>(&form, "btnZamknij")->click();
    EXPECT_FALSE(form.isVisible());
    FormPart<QLineEdit>(&form, "edtLiczba")->setText(QStringLiteral("2"));
    // The result was filled when the window opened. Once closed, it has to be empty, not an old
    // value next to the new number.
    EXPECT_EQ(FormPart<QLineEdit>(&form, "edtWynik")->text(), "");
    form.ShowOver(nullptr);
    QApplication::processEvents();
    EXPECT_TRUE(form.isVisible());
    // Showing the window again catches up: the 2 typed while it was hidden is now converted, from
    // metre to metre.
    EXPECT_EQ(FormPart<QLineEdit>(&form, "edtWynik")->text(), "2.00");
}

TEST_F(UnitConversionTest, TemperatureListsItsThreeUnitsInBothListsOnCelsius) {
    for (const int language : {LanguageEnglish, LanguageGerman}) {
        settings->SetGuiLanguage(language);
        TfrmUnitConversion& form = openConverter(German);
        // Leaves the first entry on purpose, so that the index 0 checked below proves the change
        // of category put the list back to its start.
        FormPart<QComboBox>(&form, "cmbJednostki1")->setCurrentIndex(1);
        // The category number is used as the position of the radio button.
        FormPart<TRadioGroup>(&form, "rgJedn")->Button(UnitCategoryTemperature)->click();
        const QStringList expected =
            language == LanguageGerman ? QStringList{"Grad Celsius", "Grad Fahrenheit", "Grad Kelvin"}
                                       : QStringList{"degree Celsius", "degree Fahrenheit", "degree Kelvin"};
        EXPECT_EQ(items(FormPart<QComboBox>(&form, "cmbJednostki1")), expected);
        EXPECT_EQ(items(FormPart<QComboBox>(&form, "cmbJednostki2")), expected);
        EXPECT_EQ(form.UnitIds(), (std::vector<int>{27, 28, 29}));
        EXPECT_EQ(FormPart<QComboBox>(&form, "cmbJednostki1")->currentIndex(), 0);
        EXPECT_EQ(FormPart<QComboBox>(&form, "cmbJednostki2")->currentIndex(), 0);
        FormPart<QLineEdit>(&form, "edtLiczba")->setText(QStringLiteral("100"));
        FormPart<QComboBox>(&form, "cmbJednostki2")->setCurrentIndex(1);
        // A scale with an offset, not only a factor: 100 × 9 ÷ 5 + 32 = 212.
        EXPECT_EQ(FormPart<QLineEdit>(&form, "edtWynik")->text(), "212,00");
    }
}

// The window isn't reopened: title, categories, units and buttons must all change while it is
// showing, just from setting the language.
TEST_F(UnitConversionTest, TheInterfaceLanguageRenamesTheOpenConverter) {
    TfrmUnitConversion& form = openConverter(English);
    EXPECT_EQ(form.windowTitle(), "Measure units converter");
    settings->SetGuiLanguage(LanguageGerman);
    EXPECT_EQ(form.windowTitle(), "Einheitenumrechner");
    EXPECT_EQ(FormPart<TRadioGroup>(&form, "rgJedn")->Button(0)->text(), "Länge");
    EXPECT_EQ(FormPart<QComboBox>(&form, "cmbJednostki1")->itemText(0), "Meter");
    EXPECT_EQ(FormPart<QPushButton>(&form, "btnZamknij")->text(), "&Schließen");
}

TEST_F(UnitConversionTest, ToUnitsAreTheFromUnitsCategoryWithoutItself) {
    TfrmUnitConversionList& window = openList();
    EXPECT_EQ(FormPart<QComboBox>(&window, "cmbJednostkiZ")->count(), 29);
    // Unit 11 belongs to the area ids 10 to 13. Without itself three are left, listed by rising
    // id, with the first one chosen.
    chooseFrom(11); // are
    EXPECT_EQ(items(FormPart<QComboBox>(&window, "cmbJednostkiNa")),
              (QStringList{"square metre", "hectare", "acre"}));
    EXPECT_EQ(FormPart<QComboBox>(&window, "cmbJednostkiNa")->currentIndex(), 0);
    // Runs over all 29 units. The smallest category, temperature, has three, so at least two
    // targets remain for each unit and Add must stay enabled.
    for (int from = 1; from <= 29; ++from) {
        chooseFrom(from);
        for (int to : window.TargetUnitIds()) {
            EXPECT_NE(to, from);
            EXPECT_EQ(UnitCategory(to), UnitCategory(from));
        }
        EXPECT_TRUE(FormPart<QPushButton>(&window, "btnDodaj")->isEnabled());
    }
}

TEST_F(UnitConversionTest, AddedConversionsAreSavedAndReadBack) {
    TfrmUnitConversionList& window = openList();
    ASSERT_GE(FormPart<QComboBox>(&window, "cmbKierunek")->count(), 2);
    // The caption is looked up through the pair's data, so the place of the direction in the box
    // doesn't matter.
    EXPECT_EQ(FormPart<QComboBox>(&window, "cmbKierunek")
                  ->itemText(FormPart<QComboBox>(&window, "cmbKierunek")->findData(englishGerman)),
              "English -> German");
    chooseDirection(englishGerman);
    EXPECT_EQ(FormPart<QListWidget>(&window, "lsbLista")->count(), 0);
    EXPECT_FALSE(FormPart<QPushButton>(&window, "btnUsun")->isEnabled());
    chooseFrom(9);
    chooseTo(4);
    FormPart<QPushButton>(&window, "btnDodaj")->click();
    FormPart<QPushButton>(&window, "btnDodaj")->click(); // the same conversion may be added twice
    EXPECT_EQ(FormPart<QListWidget>(&window, "lsbLista")->count(), 2);
    EXPECT_EQ(FormPart<QListWidget>(&window, "lsbLista")->item(0)->text(), "land mile -> kilometre");
    EXPECT_TRUE(FormPart<QPushButton>(&window, "btnUsun")->isEnabled());
    // The other direction keeps its own list.
    chooseDirection(germanEnglish);
    EXPECT_EQ(FormPart<QListWidget>(&window, "lsbLista")->count(), 0);
    FormPart<QPushButton>(&window, "btnZamknij")->click();
    EXPECT_FALSE(window.isVisible());

    // Close keeps the changes; the next save stores them.
    const TUnitConversionCollection* held = conversionsOf(*settings, englishGerman);
    ASSERT_NE(held, nullptr);
    ASSERT_EQ(held->Items.size(), 2u);
    settings->SaveAll();
    // A second settings object, started with the same arguments, has to read the conversions from
    // what SaveAll stored. Looking at the first object again would only show its memory.
    auto reloaded = started({}, 1);
    reloaded->LoadAll(false);
    const TUnitConversionCollection* read = conversionsOf(*reloaded, englishGerman);
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->Items.size(), 2u);
    EXPECT_EQ(read->Items[0].FromUnit, 9);
    EXPECT_EQ(read->Items[0].ToUnit, 4);
    // No precision was chosen in this test, so 2 is what Add stores by default.
    EXPECT_EQ(read->Items[0].Precision, 2);
    const TUnitConversionCollection* other = conversionsOf(*reloaded, germanEnglish);
    // The opposite direction has an item of its own after the reload, only without conversions.
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(other->Items.empty());
}

// Follows the Delete button through its states: two rows, one, none, and a row that isn't
// selected.
TEST_F(UnitConversionTest, DeletingTheLastConversionDisablesDelete) {
    TfrmUnitConversionList& window = openList();
    chooseDirection(englishGerman);
    chooseFrom(27);
    chooseTo(28);
    FormPart<QPushButton>(&window, "btnDodaj")->click();
    chooseFrom(1);
    FormPart<QPushButton>(&window, "btnDodaj")->click();
    ASSERT_EQ(FormPart<QListWidget>(&window, "lsbLista")->count(), 2);
    // Deletes the second row, so the temperature conversion added first is the one that has to
    // remain.
    FormPart<QListWidget>(&window, "lsbLista")->setCurrentRow(1);
    FormPart<QPushButton>(&window, "btnUsun")->click();
    ASSERT_EQ(FormPart<QListWidget>(&window, "lsbLista")->count(), 1);
    EXPECT_EQ(FormPart<QListWidget>(&window, "lsbLista")->item(0)->text(),
              "degree Celsius -> degree Fahrenheit");
    // After a deletion the remaining row has to be selected by itself, or the next click would
    // have nothing to delete.
    EXPECT_TRUE(FormPart<QPushButton>(&window, "btnUsun")->isEnabled());
    FormPart<QPushButton>(&window, "btnUsun")->click();
    EXPECT_EQ(FormPart<QListWidget>(&window, "lsbLista")->count(), 0);
    EXPECT_FALSE(FormPart<QPushButton>(&window, "btnUsun")->isEnabled());
    // The settings object follows the list at once, before the window is closed or anything is
    // saved.
    EXPECT_TRUE(conversionsOf(*settings, englishGerman)->Items.empty());
    // Without a selected row Delete does nothing.
    FormPart<QPushButton>(&window, "btnDodaj")->click();
    FormPart<QListWidget>(&window, "lsbLista")->clearSelection();
    EXPECT_FALSE(FormPart<QPushButton>(&window, "btnUsun")->isEnabled());
    // Calls the handler directly, because click() on a disabled button does nothing and would
    // never reach the check for a missing selection.
    window.btnUsunClick();
    EXPECT_EQ(conversionsOf(*settings, englishGerman)->Items.size(), 1u);
}

} // namespace
} // namespace wf::testing
