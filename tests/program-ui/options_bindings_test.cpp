// The bound pages of the options dialog and its grammar frames: every row shows the settings' value and a
// confirm without changes stores the same; the range rules of lists and numbers; the French accent boxes;
// the highlight fonts; the update check; the autosave events; what this product shows and hides.

#include "options_fixture.h"

#include "foundation/language/language_table.h"
#include "foundation/settings/option_table.h"
#include "program-ui/font_style_dialog.h"
#include "program-ui/grammar_frames.h"
#include "program-ui/option_widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>

namespace wf::testing {
namespace {

// The value a row's control shows, in the option's terms.
QVariant shownValue(const TOptionBinder& binder, const TOptionBinding& row) {
    // The binder resolves the row's control by name, and the row's kind decides which widget class
    // the casts below assume. A kind that does not match its control would make the cast invalid.
    QWidget* widget = binder.Widget(QString::fromLatin1(row.Control));
    switch (row.Kind) {
    case TBindKind::Check: return static_cast<QCheckBox*>(widget)->isChecked();
    case TBindKind::List: return static_cast<QComboBox*>(widget)->currentIndex();
    // Such a list has "yes" as its first item, so index 0 means true and index 1 false; the radio
    // version below works the same way.
    case TBindKind::YesFirst: return static_cast<QComboBox*>(widget)->currentIndex() == 0;
    case TBindKind::YesFirstRadio: return static_cast<TRadioGroup*>(widget)->ItemIndex() == 0;
    case TBindKind::Radio: return static_cast<TRadioGroup*>(widget)->ItemIndex();
    case TBindKind::Pair:
        // A pair is two radio buttons for one yes/no option. Exactly one must be checked, and the
        // first one carries the value.
        EXPECT_NE(static_cast<QRadioButton*>(widget)->isChecked(),
                  binder.Get<QRadioButton>(row.Second)->isChecked());
        return static_cast<QRadioButton*>(widget)->isChecked();
    case TBindKind::Text: return static_cast<QLineEdit*>(widget)->text();
    case TBindKind::UpDown: return static_cast<QSpinBox*>(widget)->value();
    default: return {};
    }
}

// A value other than the default for each kind of row (the last item of a list or radio group).
QVariant otherValue(const TOptionBinder& binder, const TOptionBinding& row, const QVariant& current) {
    // The widget is needed only for its item count; the other kinds derive the new value from the
    // current one or use a fixed one.
    QWidget* widget = binder.Widget(QString::fromLatin1(row.Control));
    switch (row.Kind) {
    case TBindKind::Check:
    case TBindKind::YesFirst:
    case TBindKind::YesFirstRadio:
    case TBindKind::Pair: return !current.toBool();
    // The last item is a position the control can really show, so the value survives the trip
    // through the dialog.
    case TBindKind::List: return static_cast<QComboBox*>(widget)->count() - 1;
    case TBindKind::Radio: return static_cast<TRadioGroup*>(widget)->Count() - 1;
    case TBindKind::Text: return QStringLiteral("_translated");
    case TBindKind::UpDown: return 7;
    default: return {};
    }
}

// Rows without an option, with special handling or holding a font cannot be read and written
// through the option table alone, so the generic round trip leaves them out.
bool generic(const TOptionBinding& row) {
    return row.Option && row.Special == TSpecialBinding::None && row.Kind != TBindKind::Font;
}

class BindingTest : public OptionsTest {
protected:
    // The dialog's binder and those of the three grammar frames.
    std::vector<const TOptionBinder*> binders() {
        return {&dialog->Binder(), &control<TfraOptionsGrammarTemplate>("fraOptionsGrammarRu")->Binder(),
                &control<TfraOptionsGrammarTemplate>("fraOptionsGrammarEs")->Binder(),
                &control<TfraOptionsGrammarTemplate>("fraOptionsGrammarPl")->Binder()};
    }
    // Values come in the order of the option table, so entry i belongs to row i of the table and
    // two results can be compared as a whole.
    std::vector<QVariant> allOptions() const {
        std::vector<QVariant> values;
        for (const TOptionInfo& info : OptionTable())
            values.push_back(OptionValue(*settings, info));
        return values;
    }
};

// Runs in three steps: give the bound options new values, open the dialog and compare each control
// with its option, then reset the options behind the open dialog and confirm. Only values written
// back from the controls can restore the state recorded before opening.
TEST_F(BindingTest, EveryRowShowsTheSettingsValueAndAConfirmStoresTheSame) {
    load();
    // otherValue takes item counts from the controls, so the dialog is opened and cancelled once
    // before any option is altered.
    open(options_page::Translation);
    cancel();
    // Every bound option gets a value other than its default.
    struct Changed {
        const TOptionInfo* info;
        QVariant original;
    };
    std::vector<Changed> changed;
    for (const TOptionBinder* binder : binders()) {
        for (const TOptionBinding& row : binder->Rows()) {
            if (!generic(row)) continue;
            const TOptionInfo* info = FindOption(QStringView(row.Option));
            ASSERT_NE(info, nullptr) << row.Control;
            // The original is recorded before the option is overwritten; the next line reads it
            // back from the end of the list, and the reset further down needs it too.
            changed.push_back({info, OptionValue(*settings, *info)});
            SetOptionValue(*settings, *info, otherValue(*binder, row, changed.back().original));
        }
    }
    // Keeps the test from passing on an almost empty set of rows if the filter or the binders stop
    // matching.
    EXPECT_GT(changed.size(), 80u);
    // The French boxes are coupled: the small-letter box needs the capital-letter one.
    settings->FrNoAccentsUpper = true;
    settings->FrNoAccents = true;
    settings->FrDifferentiateA = true;
    // Taken after the French boxes are set, as this is the state that confirming must bring back.
    const std::vector<QVariant> before = allOptions();
    const TFontSpec unknownBefore = settings->FontUnknown;

    open(options_page::Translation);
    for (const TOptionBinder* binder : binders()) {
        for (const TOptionBinding& row : binder->Rows()) {
            if (!generic(row)) continue;
            const QVariant stored = OptionValue(*settings, *FindOption(QStringView(row.Option)));
            const QVariant shown = shownValue(*binder, row);
            // Yes/no rows are compared as truth values, so the type in which the option itself is
            // held does not matter.
            if (shown.typeId() == QMetaType::Bool)
                EXPECT_EQ(shown.toBool(), stored.toBool()) << row.Control;
            else
                EXPECT_EQ(shown, stored) << row.Control;
        }
    }
    EXPECT_TRUE(control<QCheckBox>("chbFrWlaczRozroznianieA")->isChecked());
    // Behind the dialog's back every option goes back to its default: confirming must store what the
    // controls show, row by row.
    for (const Changed& c : changed)
        SetOptionValue(*settings, *c.info, c.original);
    // These two were also set by hand above, so they are reset by hand before confirming.
    settings->FrNoAccents = false;
    settings->FrDifferentiateA = false;
    confirm();
    // The whole table is compared, not just the changed options, so a row that writes into another
    // row's option is noticed as well.
    const std::vector<QVariant> after = allOptions();
    const auto table = OptionTable();
    for (std::size_t i = 0; i < table.size(); ++i)
        EXPECT_EQ(after[i], before[i]) << table[i].name().toStdString();
    EXPECT_EQ(settings->FontUnknown, unknownBefore);
}

TEST_F(BindingTest, AnOutputTextBeyondTheListSelectsNothingAndReadsBackAsZero) {
    load();
    // The list has two items, positions 0 and 1, so 2 is the first value it cannot show.
    settings->EnOutputText = 2;
    open(options_page::GrammarEnglish);
    auto* list = control<QComboBox>("cmbEnTekstWyjsciowy");
    EXPECT_EQ(list->count(), 2);
    EXPECT_EQ(list->currentIndex(), -1);
    confirm();
    // Confirming stores the control's index as it is, so -1 stays in memory until the settings are
    // saved and loaded again.
    EXPECT_EQ(settings->EnOutputText, -1);
    settings->SaveAll();
    // A second settings object loads what SaveAll wrote, which shows the value a later start would
    // see.
    auto reread = started();
    reread->LoadAll(false);
    EXPECT_EQ(reread->EnOutputText, 0);
}

TEST_F(BindingTest, TheSmallLetterBoxNeedsTheCapitalLetterBox) {
    load();
    settings->FrNoAccentsUpper = false;
    settings->FrNoAccents = false;
    // Starts ticked although its box will be disabled, to separate the tick from the enabled
    // state: the tick is kept throughout, while enabling follows the other two boxes.
    settings->FrDifferentiateA = true;
    open(options_page::GrammarFrench);
    auto* capital = control<QCheckBox>("chbFrBezAkcentowDuze");
    auto* small = control<QCheckBox>("chbFrBezAkcentowMale");
    auto* differentiate = control<QCheckBox>("chbFrWlaczRozroznianieA");
    EXPECT_FALSE(differentiate->isEnabled());
    // click is used rather than setChecked because it acts as the user does and also emits
    // clicked.
    small->click(); // ticks both
    EXPECT_TRUE(capital->isChecked());
    EXPECT_TRUE(small->isChecked());
    EXPECT_TRUE(differentiate->isEnabled());
    EXPECT_TRUE(differentiate->isChecked());
    capital->click(); // unticks both
    EXPECT_FALSE(capital->isChecked());
    EXPECT_FALSE(small->isChecked());
    EXPECT_FALSE(differentiate->isEnabled());
    EXPECT_TRUE(differentiate->isChecked());
    settings->SetGuiLanguage(LanguageGerman); // captions change, the coupling stays
    EXPECT_FALSE(differentiate->isEnabled());
    // The third box is still ticked here. Since it is disabled, the option is nevertheless stored
    // as false, overwriting the true it was loaded from.
    confirm();
    EXPECT_FALSE(settings->FrNoAccentsUpper);
    EXPECT_FALSE(settings->FrNoAccents);
    EXPECT_FALSE(settings->FrDifferentiateA); // disabled: saved as off
}

// Two levels of confirmation are involved: accepting the font dialog alters only the sample label,
// and the option itself is written when the options dialog is confirmed.
TEST_F(BindingTest, TheFontDialogChangesOnlyTheSampleUntilTheOptionsAreConfirmed) {
    load();
    settings->FontUnknown.Name = QStringLiteral("Some Face");
    settings->FontUnknown.Size = 13;
    const TFontSpec before = settings->FontUnknown;
    open(options_page::Translation);
    auto* sample = control<QLabel>("lblNieznane");
    EXPECT_EQ(sample->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_FALSE(sample->font().bold());
    const auto chooseBoldBlue = [&] {
        // Queued before the click below, because that click opens the font dialog and does not
        // return until it is closed.
        whenModal([&] {
            auto* fontDialog = control<TdlgFontStyle>("dlgCzcionka");
            FormPart<QCheckBox>(fontDialog, "chbBold")->setChecked(true);
            fontDialog->ColourButton(12)->click(); // blue
            fontDialog->accept();
        });
        control<QToolButton>("btnNieznane")->click();
    };
    // Cancelling the font dialog changes nothing.
    whenModal([&] {
        auto* fontDialog = control<TdlgFontStyle>("dlgCzcionka");
        FormPart<QCheckBox>(fontDialog, "chbItalic")->setChecked(true);
        fontDialog->reject();
    });
    control<QToolButton>("btnNieznane")->click();
    EXPECT_FALSE(sample->font().italic());
    // Confirming it changes the sample, and cancelling the options leaves the option font.
    chooseBoldBlue();
    EXPECT_TRUE(sample->font().bold());
    EXPECT_EQ(sample->palette().color(QPalette::WindowText), QColor(Qt::blue));
    // The sample is already bold and blue at this point, so an unchanged option shows that the
    // sample's font is kept apart from the settings.
    cancel();
    EXPECT_EQ(settings->FontUnknown, before);
    open(options_page::Translation);
    // Showing the dialog again reloads the sample from the option, so nothing remains of the
    // cancelled choice.
    EXPECT_FALSE(sample->font().bold());
    // Confirmed both times: style and colour change, typeface and size stay.
    chooseBoldBlue();
    confirm();
    EXPECT_EQ(settings->FontUnknown.Style, fsBold);
    EXPECT_EQ(settings->FontUnknown.Colour, clBlue);
    EXPECT_EQ(settings->FontUnknown.Name, "Some Face");
    EXPECT_EQ(settings->FontUnknown.Size, 13);
    // The neighbouring highlight font keeps its colour, so the choice went to the one option whose
    // button was clicked.
    EXPECT_EQ(settings->FontNotTranslated.Colour, clRed);
}

TEST_F(BindingTest, LeaveCyrillicStoresFourAndComesBack) {
    load();
    open(options_page::GrammarRussian);
    auto* unknown = control<QComboBox>("cmbRuXxNieznane");
    auto* notTranslated = control<QComboBox>("cmbRuXxNietlumaczone");
    ASSERT_EQ(unknown->count(), 5);
    EXPECT_EQ(unknown->itemText(0), "transcribe");
    EXPECT_EQ(unknown->itemText(4), "leave Cyrillic");
    // The two lists get opposite ends, 4 and 0, so a mix-up between their options would show.
    unknown->setCurrentIndex(4);
    notTranslated->setCurrentIndex(0);
    confirm();
    EXPECT_EQ(settings->RuXxConvertUnknown, 4);
    EXPECT_EQ(settings->RuXxConvertNotTranslated, 0);
    // Reopening must select the positions from the stored numbers, not leave the lists as they
    // were.
    open(options_page::GrammarRussian);
    EXPECT_EQ(unknown->currentIndex(), 4);
    EXPECT_EQ(notTranslated->currentIndex(), 0);
    // The "sovetskij" list reads in Polish whatever the interface language.
    settings->SetGuiLanguage(LanguageGerman);
    auto* sovetskij = control<QComboBox>("cmbTlumaczSovetskij");
    EXPECT_EQ(sovetskij->itemText(0), "radziecki");
    EXPECT_EQ(sovetskij->itemText(1), "sowiecki");
    // The dialog is still open, so this also shows that a language change replaces the items of a
    // filled list without a new showing.
    EXPECT_EQ(unknown->itemText(4), "in kyrillischer Schrift belassen");
}

TEST_F(BindingTest, TheAutosaveSettersFireTheirEventIntervalFirst) {
    load();
    TfrmOptionsTrans& options = open(options_page::Preferences);
    std::vector<std::pair<bool, int>> events;
    // Records both values as they stand at the moment of the event, which makes the order of the
    // setters visible.
    settings->OnAutosaveChange = [&](TTransSettings* s) {
        events.push_back({s->Autosave, s->AutosaveTimeMin});
    };
    // The box is ticked before the interval is changed, yet the interval must be stored first. The
    // first event then sees autosave still off with 25, the second sees it on with 25, and a
    // listener never starts autosave with the old interval.
    control<QCheckBox>("chbAutozapis")->setChecked(true);
    control<QSpinBox>("updAutozapis")->setValue(25);
    confirm();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], (std::pair<bool, int>{false, 25}));
    EXPECT_EQ(events[1], (std::pair<bool, int>{true, 25}));
    (void)options;
}

// The limits are 1 and 1000: 5000 is shown and stored as 1000, and 0 is stored as 1. Confirming
// writes the limited value even though nobody touched the control.
TEST_F(BindingTest, AnAutosaveIntervalOutOfRangeIsBroughtIntoIt) {
    load();
    settings->AutosaveTimeMin = 5000;
    open(options_page::Preferences);
    EXPECT_EQ(control<QSpinBox>("updAutozapis")->value(), 1000);
    confirm();
    EXPECT_EQ(settings->AutosaveTimeMin, 1000);
    settings->AutosaveTimeMin = 0;
    open(options_page::Preferences);
    confirm();
    EXPECT_EQ(settings->AutosaveTimeMin, 1);
}

TEST_F(BindingTest, WithoutTheUpdaterTheUpdateCheckShowsOffAndWritesNothing) {
    load();
    // Written straight into the store, with values different from what the dialog should show: on
    // against off, and 5 days against 30.
    put(ProductKey, QStringLiteral("UpdateAutoCheck"), RegistryValue::fromInteger(1));
    putInt(ProductKey, QStringLiteral("UpdateAutoCheckDays"), 5);
    open(options_page::Preferences);
    auto* check = control<QCheckBox>("chbSprawdzajAktualizacje");
    auto* days = control<QSpinBox>("updSprawdzajAktualizacje");
    EXPECT_FALSE(check->isChecked());
    EXPECT_EQ(days->value(), 30);
    // Edited on purpose, so that the 5 found after confirming proves that nothing was written, not
    // merely that nothing had changed. The -99 stands for a value that is not an integer.
    days->setValue(12);
    confirm();
    EXPECT_EQ(stored(ProductKey, QStringLiteral("UpdateAutoCheckDays"))->integer().value_or(-99), 5);

    // With the updater there, both values show and are written at once.
    QTemporaryDir folder;
    const QString updater = folder.filePath(QStringLiteral("updater"));
    // An empty file is enough, as the test only needs the path in the product record to exist. The
    // temporary folder must live until the last confirm.
    QFile file(updater);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    TOBWAppConst record = ThisBuildAppConst();
    record.UpdaterFile = updater;
    // The changed record has to be in place before the dialog is opened, since the controls are
    // filled at that point.
    ProductRecordGuard guard(record);
    open(options_page::Preferences);
    EXPECT_TRUE(check->isChecked());
    EXPECT_EQ(days->value(), 5);
    days->setValue(12);
    confirm();
    EXPECT_EQ(stored(ProductKey, QStringLiteral("UpdateAutoCheckDays"))->integer().value_or(-99), 12);
}

TEST_F(BindingTest, LoadAllDictionariesShowsWhetherTheTranslatorDoes) {
    load();
    settings->TransAllDictionaries = true;
    open(options_page::Preferences);
    EXPECT_TRUE(control<QCheckBox>("chbWszystkieSlowniki")->isChecked());
    control<QCheckBox>("chbWszystkieSlowniki")->setChecked(false);
    confirm();
    EXPECT_FALSE(settings->TransAllDictionaries);
    // The plug-in server never loads them all: the box shows off whatever is stored.
    load(3);
    settings->TransAllDictionaries = true;
    // The stored option is true here, so an unticked box can only come from the kind of program
    // that was loaded.
    open(options_page::PreferencesOther);
    EXPECT_FALSE(control<QCheckBox>("chbWszystkieSlowniki")->isChecked());
}

TEST_F(BindingTest, ThisProductShowsTheGroupsOfItsLanguagesOnly) {
    load();
    open(options_page::GrammarEnglish);
    const struct {
        const char* control;
        bool shown;
    } english[] = {
        {"chbEnTekstArchaiczny", true},    {"cmbEnTekstWyjsciowy", true}, {"gbxEnTlumaczEnDe", true},
        {"chbEnWstawiajPrzedimki", false}, {"gbxEnTlumaczEnPl", false},   {"gbxEnTlumaczEnFr", false},
        {"gbxEnTlumaczEnPt", false},
    };
    // isVisible needs the page itself to be on screen, so this loop relies on the English page
    // being the open one.
    for (const auto& c : english) {
        QWidget* widget = control<QWidget>(c.control);
        ASSERT_NE(widget, nullptr) << c.control;
        EXPECT_EQ(widget->isVisible(), c.shown) << c.control;
        EXPECT_EQ(widget->isEnabled(), c.shown) << c.control; // a hidden control is also disabled
    }
    // Switching the page is enough for the German checks; the dialog stays open and is not loaded
    // again.
    dialog->SelectPage(options_page::GrammarGerman);
    EXPECT_TRUE(control<QWidget>("chbDeuZmieniajSzyk")->isVisible());
    EXPECT_FALSE(control<QWidget>("gbxDeTlumaczDePl")->isVisible());
    // The Spanish page, never listed here, shows only its output-text group.
    EXPECT_FALSE(control<QWidget>("gbxEsTlumaczEsPl")
                     ->isVisibleTo(control<TfraOptionsGrammarTemplate>("fraOptionsGrammarEs")));
    // isVisibleTo asks whether the group would show if the frame did, so pages that are not on
    // screen can be checked too.
    EXPECT_TRUE(control<QWidget>("gbxTlumaczenieNaHiszpanski")
                    ->isVisibleTo(control<TfraOptionsGrammarTemplate>("fraOptionsGrammarEs")));
    // On the Polish page only the groups of offered languages.
    EXPECT_TRUE(control<QWidget>("gbxPlTlumaczPlDe")
                    ->isVisibleTo(control<TfraOptionsGrammarTemplate>("fraOptionsGrammarPl")));
    EXPECT_FALSE(control<QWidget>("gbxPlTlumaczPlEs")
                     ->isVisibleTo(control<TfraOptionsGrammarTemplate>("fraOptionsGrammarPl")));
    EXPECT_FALSE(control<QWidget>("gbxPlTlumaczPlEs")->isEnabled());
}

TEST_F(BindingTest, TheSecondMeaningKeepsItsStoredName) {
    load();
    open(options_page::Translation);
    control<QCheckBox>("chbDrugieZnaczenie")->setChecked(false);
    confirm();
    settings->SaveAll();
    // The spelling of this name is part of the stored data. Changing it would leave values saved
    // earlier unread.
    const auto value = stored(TransKey, QStringLiteral("SencondMeaning"));
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(value->integer().value_or(-99), 0);
}

// Picking "du", the first item, marks the German "you" as the user's own choice (no longer by the text);
// confirming without touching the list leaves the choice to the text, and so does cancelling a pick.
TEST_F(BindingTest, PickingTheGermanYouKeepsItEvenAsTheFirstItem) {
    load();
    open(options_page::Translation);
    // No pick was made, so the list's position 0 must not count as a choice, although it is also
    // the position of "du".
    confirm();
    EXPECT_FALSE(settings->EnPronounYouEnDeSet);
    EXPECT_TRUE(settings->TakeSnapshot()->YouByContextEnDe);

    open(options_page::Translation);
    auto* you = control<QComboBox>("cmbEnZaimekYouEnDe");
    you->setCurrentIndex(0);
    // setCurrentIndex does not emit activated, which Qt reserves for the user's own picks, so the
    // signal is sent by hand to stand for one.
    emit you->activated(0);
    cancel();
    EXPECT_FALSE(settings->EnPronounYouEnDeSet);

    open(options_page::Translation);
    you->setCurrentIndex(0);
    emit you->activated(0);
    confirm();
    // The number is 0 with or without a pick. Only the flag tells the two apart, and the snapshot
    // taken for translating shows its opposite.
    EXPECT_EQ(settings->EnPronounYouEnDe, 0);
    EXPECT_TRUE(settings->EnPronounYouEnDeSet);
    EXPECT_FALSE(settings->TakeSnapshot()->YouByContextEnDe);
}

TEST_F(BindingTest, CancelLeavesEveryOptionAsItWas) {
    load();
    const std::vector<QVariant> before = allOptions();
    // One control of each of four sorts is changed: a box, a radio group, a text field and a list.
    open(options_page::Translation);
    control<QCheckBox>("chbDrugieZnaczenie")->setChecked(false);
    control<TRadioGroup>("rdgKopiujTekst")->SetItemIndex(3);
    control<QLineEdit>("edtDomyslneRozszerzenieNazwy")->setText(QStringLiteral("_x"));
    control<QComboBox>("cmbEnZaimekYouEnDe")->setCurrentIndex(2);
    cancel();
    EXPECT_EQ(allOptions(), before);
    // The next showing loads the controls again.
    open(options_page::Translation);
    // The controls were left with other values when the dialog was cancelled, so these can only
    // come from a fresh load of the settings.
    EXPECT_TRUE(control<QCheckBox>("chbDrugieZnaczenie")->isChecked());
    EXPECT_EQ(control<QComboBox>("cmbEnZaimekYouEnDe")->currentIndex(), 0);
}

} // namespace
} // namespace wf::testing
