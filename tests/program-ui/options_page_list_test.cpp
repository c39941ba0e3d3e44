// The options dialog's page list by program mode, offered languages and product record, its pages in the
// plug-in server and the file translator, and the page switching.

#include "options_fixture.h"

#include "foundation/language/language_table.h"
#include "foundation/product/language_pairs.h"
#include "foundation/product/program_modes.h"
#include "foundation/settings/settings_lists.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QStackedWidget>

namespace wf::testing {
namespace {

// Checks which pages the options dialog lists and how it moves between them. A table test calls
// the page-list function directly with a mode, offered languages and a product record; the other
// tests open the dialog and read its list, title and page stack. A test for another product
// installs the changed record before it loads the settings and opens the dialog, since both are
// made under the record then in force. Pages are identified by number, because the row of a page
// shifts with what else is listed.
TJezyki languages(std::initializer_list<int> list) {
    TJezyki result;
    for (int language : list)
        result.Add(language);
    return result;
}

TEST(OptionPageList, ListedPagesByProgramModeLanguagesAndRecord) {
    // Each changed record is a copy of this build's with one difference, so a differing page list
    // can be traced to it.
    TOBWAppConst noSpeech = ThisBuildAppConst();
    noSpeech.Features.reset(FeatureSpeechOutput);
    TOBWAppConst polish = ThisBuildAppConst();
    polish.LanguageSets[0].set(LanguagePolish);
    // Compare the rows in pairs. Without speech the translator loses page 15. Polish in the first
    // set adds page 12 although Polish is not among the offered languages. English brings page 6
    // and German page 7; with German replaced by four other languages, 7 goes and 8 to 11 come.
    // The dictionary program keeps just page 2 and the grammar page of its language.
    const struct {
        const char* what;
        int mode;
        TJezyki offered;
        TOBWAppConst record;
        std::vector<int> pages;
    } cases[] = {
        {"translator",
         1,
         languages({LanguageEnglish, LanguageGerman}),
         ThisBuildAppConst(),
         {1, 2, 3, 5, 6, 7, 13, 14, 15}},
        {"plug-in server",
         3,
         languages({LanguageEnglish, LanguageGerman}),
         ThisBuildAppConst(),
         {2, 4, 6, 7}},
        {"file translator",
         7,
         languages({LanguageEnglish, LanguageGerman}),
         ThisBuildAppConst(),
         {2, 4, 6, 7}},
        {"no speech feature",
         1,
         languages({LanguageEnglish, LanguageGerman}),
         noSpeech,
         {1, 2, 3, 5, 6, 7, 13, 14}},
        {"Polish in the first set",
         3,
         languages({LanguageEnglish, LanguageGerman}),
         polish,
         {2, 4, 6, 7, 12}},
        {"every grammar language",
         7,
         languages({LanguageFrench, LanguageItalian, LanguageSpanish, LanguageRussian, LanguageEnglish}),
         ThisBuildAppConst(),
         {2, 4, 6, 8, 9, 10, 11}},
        {"dictionary program", 5, languages({LanguageEnglish}), ThisBuildAppConst(), {2, 6}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ListedOptionPages(c.mode, c.offered, c.record), c.pages) << c.what;
}

TEST_F(OptionsTest, TheListShowsTheCaptionsOfTheListedPages) {
    load(ProgramModeTranslator);
    TfrmOptionsTrans& options = open();
    // The same numbers as the translator row of the table above, this time from the languages that
    // the loaded settings offer.
    const std::vector<int> expected = {1, 2, 3, 5, 6, 7, 13, 14, 15};
    EXPECT_EQ(options.PageNumbers(), expected);
    // Collected in row order, so each caption pairs with the number at the same position: row 3 is
    // page 5, "Preferences", and row 6 is page 13, "Keyboard".
    QStringList captions;
    for (int i = 0; i < control<QListWidget>("lsbOptions")->count(); ++i)
        captions.append(control<QListWidget>("lsbOptions")->item(i)->text());
    EXPECT_EQ(captions,
              (QStringList{"Work mode", "Kind of text", "Translation", "Preferences", "Grammar (English)",
                           "Grammar (German)", "Keyboard", "HotKey", "Speech"}));
    EXPECT_EQ(options.windowTitle(), "Options");
    EXPECT_EQ(control<QPushButton>("btnZatwierdz")->text(), "Apply");
    EXPECT_EQ(control<QPushButton>("btnAnuluj")->text(), "Cancel");
}

TEST_F(OptionsTest, OtherRecordsThroughTheInstalledRecord) {
    TOBWAppConst record = ThisBuildAppConst();
    record.LanguageSets[0].set(LanguagePolish);
    record.Features.reset(FeatureSpeechOutput);
    // Has to stand before load() and stay in scope while the dialog is opened and read.
    ProductRecordGuard guard(record);
    load(ProgramModeTranslator);
    // Both changes act together: 12 comes in for Polish and 15 drops out with speech.
    const std::vector<int> expected = {1, 2, 3, 5, 6, 7, 12, 13, 14};
    EXPECT_EQ(open().PageNumbers(), expected);
}

TEST_F(OptionsTest, InThePluginServerPageFourTakesTheLanguageAndTranslationGroups) {
    for (int mode : {ProgramModePlugin, ProgramModeFileTranslator}) {
        // Drops the dialog of the previous round, so each mode gets one built for it.
        load(mode);
        TfrmOptionsTrans& options = open(options_page::PreferencesOther);
        const std::vector<int> expected = {2, 4, 6, 7};
        EXPECT_EQ(options.PageNumbers(), expected);
        // The group is the same control in every mode; its parent tells which page it was placed
        // on.
        EXPECT_EQ(control<QGroupBox>("gbxGUILang")->parentWidget(), control<QWidget>("pnlTranslationInt"))
            << mode;
        EXPECT_EQ(control<QGroupBox>("grbInne")->parentWidget(), control<QWidget>("pnlTranslationInt"))
            << mode;
        // isVisible() needs every ancestor shown too, so this also proves that page 4 is the one
        // on top.
        EXPECT_TRUE(control<QGroupBox>("gbxGUILang")->isVisible());
        EXPECT_TRUE(control<QGroupBox>("grbInne")->isVisible());
        EXPECT_EQ(control<QLabel>("lblTitle")->text(), "Preferences");
        // The translator's own boxes are hidden there, the three others shown.
        EXPECT_FALSE(control<QCheckBox>("chbAutoTlumacz")->isVisible());
        // Asked relative to its group, so the answer reflects the box's own hidden state and not
        // whether the page around it is on screen.
        EXPECT_FALSE(control<QCheckBox>("chbKursorWDolnym")->isVisibleTo(control<QGroupBox>("grbInne")));
        EXPECT_TRUE(control<QCheckBox>("chbDrugieZnaczenie")->isVisible());
        // Automatic detection of the kind of text is the translator's only.
        EXPECT_FALSE(control<QCheckBox>("chbRodzajTekstuAuto")->isEnabled());
        cancel();
    }
    // The groups are back on their usual panels because load() discards the dialog and open()
    // builds another, not because anything moves them back.
    load(ProgramModeTranslator);
    open(options_page::Preferences);
    EXPECT_EQ(control<QGroupBox>("gbxGUILang")->parentWidget(), control<QWidget>("pnlSettings"));
    EXPECT_EQ(control<QGroupBox>("grbInne")->parentWidget(), control<QWidget>("pnlTranslation"));
    EXPECT_TRUE(control<QCheckBox>("chbRodzajTekstuAuto")->isEnabled());
}

TEST_F(OptionsTest, OneInterfaceLanguageHidesItsGroup) {
    TOBWAppConst record = ThisBuildAppConst();
    // Cleared first, so that English is the one interface language left.
    record.GuiLanguages.reset();
    record.GuiLanguages.set(LanguageEnglish);
    ProductRecordGuard guard(record);
    load(ProgramModeTranslator);
    open(options_page::Preferences);
    // Its page is the current one, so a false here means that the group itself is hidden.
    EXPECT_FALSE(control<QGroupBox>("gbxGUILang")->isVisible());
    EXPECT_FALSE(control<QGroupBox>("gbxGUILang")->isEnabled());
    // The other groups move up: the first one shown starts where the language group would.
    auto* onExit = control<QGroupBox>("gbxPrzyZamknieciu");
    // The position is relative to the parent panel. The bound leaves room for a margin but not for
    // the gap of a hidden group.
    EXPECT_LT(onExit->y(), 40);
}

TEST_F(OptionsTest, ShowPageOnlySwitchesWhileTheDialogIsVisible) {
    // open() shows the dialog without a modal run. With a hidden dialog, ShowPage would start one
    // here and wait for somebody to close it.
    TfrmOptionsTrans& options = open(options_page::KindOfText);
    ASSERT_TRUE(options.isVisible());
    options.ShowPage(options_page::Translation); // returns at once: the dialog is shown already
    EXPECT_EQ(options.CurrentPage(), options_page::Translation);
    // One switch has to reach the page number, the stack, the title and the list selection
    // together; these lines check each.
    EXPECT_EQ(control<QStackedWidget>("pnlOptions")->currentWidget(), control<QWidget>("pnlTranslation"));
    EXPECT_EQ(control<QLabel>("lblTitle")->text(), "Translation");
    EXPECT_EQ(control<QListWidget>("lsbOptions")->currentItem()->text(), "Translation");
    options.ShowPage(0); // the current page
    EXPECT_EQ(options.CurrentPage(), options_page::Translation);
    // A page that is not listed is shown all the same, with no item selected.
    options.ShowPage(options_page::GrammarFrench);
    EXPECT_EQ(control<QStackedWidget>("pnlOptions")->currentWidget(), control<QWidget>("pnlGrammarFr"));
    EXPECT_EQ(control<QListWidget>("lsbOptions")->currentRow(), -1);
    // Clicking an item shows its page.
    control<QListWidget>("lsbOptions")->setCurrentRow(0);
    // The row went from -1 to 0, which gives the list a change to report; setting the row that is
    // already current would emit no signal.
    EXPECT_EQ(options.CurrentPage(), options_page::WorkMode);
    EXPECT_EQ(control<QStackedWidget>("pnlOptions")->currentWidget(), control<QWidget>("pnlMode"));
}

TEST_F(OptionsTest, ShowPageRunsTheDialogModallyUntilItIsClosed) {
    load(ProgramModeTranslator);
    // Built by hand, because open() would show the dialog and ShowPage would then return at once.
    dialog = std::make_unique<TfrmOptionsTrans>(*settings);
    bool sawPage = false;
    // Queued before ShowPage, which blocks: the timer fires inside the modal loop. The locals
    // captured by reference are still alive, as ShowPage returns within this test.
    whenModal([&] {
        sawPage = dialog->isVisible() && dialog->CurrentPage() == options_page::HotKey;
        // Ends the modal loop; without it ShowPage would not return.
        control<QPushButton>("btnAnuluj")->click();
    });
    dialog->ShowPage(options_page::HotKey);
    EXPECT_TRUE(sawPage);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(OptionsTest, ALanguageChangeRecaptionsTheDialog) {
    TfrmOptionsTrans& options = open(options_page::GrammarGerman);
    // The open dialog follows the change by itself, with no reopening: window title, page title,
    // buttons, list and the controls on the pages.
    settings->SetGuiLanguage(LanguageGerman);
    EXPECT_EQ(options.windowTitle(), "Optionen");
    EXPECT_EQ(control<QLabel>("lblTitle")->text(), "Grammatik (Deutsch)");
    EXPECT_EQ(control<QPushButton>("btnZatwierdz")->text(), "Übernehmen");
    EXPECT_EQ(control<QPushButton>("btnAnuluj")->text(), "Abbrechen");
    EXPECT_EQ(control<QCheckBox>("chbDeuSS")->text(), "ss statt ß erkennen");
    EXPECT_EQ(control<QListWidget>("lsbOptions")->item(0)->text(), "Arbeitsmodus");
}

TEST_F(OptionsTest, TheInterfaceLanguageChosenIsTakenOnConfirm) {
    TfrmOptionsTrans& options = open(options_page::Preferences);
    EXPECT_EQ(options.ChosenGuiLanguage(), LanguageEnglish);
    ASSERT_EQ(control<QComboBox>("cmbGUILang")->count(), 2);
    EXPECT_EQ(control<QComboBox>("cmbGUILang")->itemText(0), "English");
    EXPECT_EQ(control<QComboBox>("cmbGUILang")->itemText(1), "Deutsch");
    control<QComboBox>("cmbGUILang")->setCurrentIndex(1);
    // Moving the combo box alone does not count; the getter keeps its value until the confirm.
    EXPECT_EQ(options.ChosenGuiLanguage(), LanguageEnglish); // not before the confirm
    confirm();
    // Confirming hides the dialog but does not destroy it, so the choice can still be read.
    EXPECT_EQ(options.ChosenGuiLanguage(), LanguageGerman);
    EXPECT_EQ(settings->GUILang, LanguageEnglish); // the caller applies it
}

} // namespace
} // namespace wf::testing
