// The work-mode and kind-of-text pages: the work-mode list, the speed choice, the text profiles with the
// profile dialog, and the warning of automatic detection.

#include "options_fixture.h"

#include "foundation/language/language_table.h"
#include "foundation/product/program_modes.h"
#include "program-ui/option_widgets.h"
#include "program-ui/profile_add_dialog.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace wf::testing {
namespace {

// Works the work-mode and kind-of-text pages as a user would and checks what reaches the settings,
// and when. Work mode, speed and profile ticks wait for the confirm, while adding, editing or
// deleting a profile changes settings->Topics at once and outlasts a cancel. A second open() in a
// test reuses the same dialog, so it also checks that the pages are filled again from the
// settings. Clicks that open the profile dialog block until it closes, so the steps inside it are
// queued beforehand. Rows of the profile list match the indices in Topics, and added profiles take
// codes from 141 to 255.
TEST_F(OptionsTest, WorkModeThirteenSelectsTheTwelfthItemAndIsKept) {
    load();
    // This product offers modes 0 to 10 and 13 to 15.
    ASSERT_EQ(settings->WorkModes.size(), 14u);
    // Set before the page opens and before the change callback is installed, so the count below
    // starts with the confirm.
    settings->SetWorkMode(13);
    open(options_page::WorkMode);
    EXPECT_EQ(control<TRadioGroup>("rdgTrybPracy")->Count(), 14);
    // An index is not a mode: modes 0 to 10 fill indices 0 to 10, the gap is skipped, and mode 13
    // lands on 11.
    EXPECT_EQ(control<TRadioGroup>("rdgTrybPracy")->ItemIndex(), 11);
    EXPECT_EQ(control<TRadioGroup>("rdgTrybPracy")->Button(11)->text(), "&non-context - automatic");
    int changes = 0;
    settings->OnWorkModeChange = [&](TTransSettings*) { ++changes; };
    confirm();
    EXPECT_EQ(settings->WorkMode, 13);
    // The callback runs once on confirm even though the mode was 13 before and is 13 after.
    EXPECT_EQ(changes, 1);

    open(options_page::WorkMode);
    // Up to mode 10 index and mode agree, so the third button stands for mode 2.
    control<TRadioGroup>("rdgTrybPracy")->Button(2)->click();
    confirm();
    EXPECT_EQ(settings->WorkMode, 2);
}

TEST_F(OptionsTest, FastTranslationSwitchesOffTheAutocorrectionBox) {
    load();
    settings->QuickTranslation = true;
    open(options_page::WorkMode);
    // Index 1 is the fast translation, index 0 the other speed.
    EXPECT_EQ(control<TRadioGroup>("rdgTrybTlum")->ItemIndex(), 1);
    EXPECT_FALSE(control<QCheckBox>("chbUzywajAutokorekty")->isEnabled());
    // The box reacts to the click at once, before anything is stored, so it can be changed in the
    // same visit.
    control<TRadioGroup>("rdgTrybTlum")->Button(0)->click();
    EXPECT_TRUE(control<QCheckBox>("chbUzywajAutokorekty")->isEnabled());
    control<QCheckBox>("chbUzywajAutokorekty")->setChecked(false);
    confirm();
    EXPECT_FALSE(settings->QuickTranslation);
    EXPECT_FALSE(settings->UseAutocorrection);
}

TEST_F(OptionsTest, TheDetectionWarningComesOncePerTickByTheUser) {
    load();
    settings->AutodetectTopic = true;
    open(options_page::KindOfText);
    EXPECT_TRUE(control<QCheckBox>("chbRodzajTekstuAuto")->isChecked());
    EXPECT_FALSE(control<TCheckListBox>("lsbRodzajTekstu")->isEnabled());
    EXPECT_TRUE(ask.Questions().isEmpty()); // not while loading
    control<QCheckBox>("chbRodzajTekstuAuto")->click(); // off: the list comes back
    EXPECT_TRUE(control<TCheckListBox>("lsbRodzajTekstu")->isEnabled());
    EXPECT_TRUE(ask.Questions().isEmpty());
    control<QCheckBox>("chbRodzajTekstuAuto")->click(); // on by the user: the warning, once
    // Asserted, since the lines below index the first question.
    ASSERT_EQ(ask.Questions().size(), 1);
    EXPECT_EQ(ask.Questions()[0].text, settings->Texts.Text(TGuiText::AutodetectWarning));
    EXPECT_EQ(ask.Questions()[0].kind, AskKindOk);
    EXPECT_EQ(ask.Questions()[0].alignment, AskAlignCentre);
    EXPECT_FALSE(control<TCheckListBox>("lsbRodzajTekstu")->isEnabled());
    cancel();
    open(options_page::KindOfText); // loading it again shows nothing
    // The same ask object is still in use, so a count of 1 means that filling the page with a
    // ticked box added no second warning.
    EXPECT_EQ(ask.Questions().size(), 1);
    EXPECT_TRUE(settings->AutodetectTopic);
    EXPECT_FALSE(control<TCheckListBox>("lsbRodzajTekstu")->isEnabled());
}

TEST_F(OptionsTest, BuiltInProfilesCanBeNeitherChangedNorDeleted) {
    load();
    // Added before the page opens; it goes behind the 18 built-in profiles and so gets index 18.
    settings->Topics.Add(QStringLiteral("Contracts"), 141);
    open(options_page::KindOfText);
    // The row numbers below rest on this count: 17 is the last built-in profile, 18 the first
    // added one.
    ASSERT_EQ(CurrentAppConst().TopicCount, 18);
    ASSERT_EQ(control<TCheckListBox>("lsbRodzajTekstu")->count(), 19);
    control<TCheckListBox>("lsbRodzajTekstu")->setCurrentRow(17);
    EXPECT_FALSE(control<QPushButton>("btnProfilModyfikuj")->isEnabled());
    EXPECT_FALSE(control<QPushButton>("btnProfilUsun")->isEnabled());
    control<TCheckListBox>("lsbRodzajTekstu")->setCurrentRow(18);
    EXPECT_TRUE(control<QPushButton>("btnProfilModyfikuj")->isEnabled());
    EXPECT_TRUE(control<QPushButton>("btnProfilUsun")->isEnabled());
    // Deleting acts at once and survives Cancel.
    control<QPushButton>("btnProfilUsun")->click();
    // Settings and list have both shrunk already, with no confirm yet.
    EXPECT_EQ(settings->Topics.Count(), 18);
    EXPECT_EQ(control<TCheckListBox>("lsbRodzajTekstu")->count(), 18);
    cancel();
    EXPECT_EQ(settings->Topics.Count(), 18);
}

TEST_F(OptionsTest, ChosenProfilesAreStoredOnConfirmOnly) {
    load();
    open(options_page::KindOfText);
    control<TCheckListBox>("lsbRodzajTekstu")->SetChecked(3, true);
    cancel();
    EXPECT_FALSE(settings->Topics.GetItem(3)->Chosen);
    open(options_page::KindOfText);
    // The tick made before the cancel was still in this same dialog, so reopening has to overwrite
    // it from the settings.
    EXPECT_FALSE(control<TCheckListBox>("lsbRodzajTekstu")->Checked(3));
    control<TCheckListBox>("lsbRodzajTekstu")->SetChecked(3, true);
    confirm();
    EXPECT_TRUE(settings->Topics.GetItem(3)->Chosen);
    open(options_page::KindOfText);
    EXPECT_TRUE(control<TCheckListBox>("lsbRodzajTekstu")->Checked(3));
}

TEST_F(OptionsTest, AddedProfilesGetCodes141Then142AndSurviveCancel) {
    load();
    open(options_page::KindOfText);
    // Queues the work on the profile dialog, then clicks Add, whose modal run lasts until the
    // queued step presses OK. The second argument is a row in the profile dialog's own list.
    const auto addProfile = [&](const QString& name, int containedIndex) {
        whenModal([&, name, containedIndex] {
            TfrmProfileAdd* add = control<TfrmProfileAdd>("frmProfileAdd");
            // OK follows the name: disabled while it is empty, enabled as soon as there is one.
            EXPECT_FALSE(FormPart<QPushButton>(add, "btnOK")->isEnabled()); // no name yet
            FormPart<QLineEdit>(add, "edtProfilNazwa")->setText(name);
            EXPECT_TRUE(FormPart<QPushButton>(add, "btnOK")->isEnabled());
            FormPart<TCheckListBox>(add, "lsbProfile")->SetChecked(containedIndex, true);
            FormPart<QPushButton>(add, "btnOK")->click();
        });
        control<QPushButton>("btnProfilDodaj")->click();
    };
    addProfile(QStringLiteral("Contracts"), 2);
    addProfile(QStringLiteral("Tenders"), 18); // contains the first one
    // 18 built-in profiles and two added ones. Asserted because indices 18 and 19 are read next.
    ASSERT_EQ(settings->Topics.Count(), 20);
    const TProfilTekstu* first = settings->Topics.GetItem(18);
    const TProfilTekstu* second = settings->Topics.GetItem(19);
    EXPECT_EQ(first->Name, "Contracts");
    EXPECT_EQ(first->Code, 141);
    // A profile's set holds its own code as well as those of the ticked profiles.
    EXPECT_TRUE(first->Contains.test(141));
    // The set is indexed by code and not by row, so row 2 is first turned into its code.
    EXPECT_TRUE(first->Contains.test(static_cast<std::size_t>(settings->Topics.GetItem(2)->Code)));
    EXPECT_EQ(second->Code, 142);
    // The second profile ticked row 18, whose code is 141; its own code is 142.
    EXPECT_TRUE(second->Contains.test(141));
    EXPECT_TRUE(second->Contains.test(142));
    EXPECT_EQ(control<TCheckListBox>("lsbRodzajTekstu")->count(), 20);
    cancel();
    EXPECT_EQ(settings->Topics.Count(), 20);

    // Cancelling the profile dialog adds nothing.
    open(options_page::KindOfText);
    whenModal([&] {
        // A name is filled in, so OK could have been pressed; that nothing is added is due to
        // Cancel alone.
        control<QLineEdit>("edtProfilNazwa")->setText(QStringLiteral("Not this one"));
        // Looked up inside the profile dialog, because the options dialog has a button of the same
        // name.
        FormPart<QPushButton>(control<TfrmProfileAdd>("frmProfileAdd"), "btnAnuluj")->click();
    });
    control<QPushButton>("btnProfilDodaj")->click();
    EXPECT_EQ(settings->Topics.Count(), 20);
}

TEST_F(OptionsTest, EditingAProfileRenamesItAndRebuildsItsSet) {
    load();
    settings->Topics.Add(QStringLiteral("Contracts"), 141);
    // Set by code; in the dialog it appears as a tick on row 1, the profile with code 34.
    settings->Topics.GetItem(18)->Contains.set(34);
    open(options_page::KindOfText);
    control<TCheckListBox>("lsbRodzajTekstu")->setCurrentRow(18);
    whenModal([&] {
        TfrmProfileAdd* edit = control<TfrmProfileAdd>("frmProfileAdd");
        EXPECT_EQ(FormPart<QLineEdit>(edit, "edtProfilNazwa")->text(), "Contracts");
        EXPECT_TRUE(FormPart<TCheckListBox>(edit, "lsbProfile")->Checked(1));  // code 34
        EXPECT_TRUE(FormPart<TCheckListBox>(edit, "lsbProfile")->Checked(18)); // itself
        // Clears the profile's own row too, to show that saving puts its own code back.
        for (int i = 0; i < FormPart<TCheckListBox>(edit, "lsbProfile")->count(); ++i)
            FormPart<TCheckListBox>(edit, "lsbProfile")->SetChecked(i, false);
        FormPart<QLineEdit>(edit, "edtProfilNazwa")->setText(QStringLiteral("Agreements"));
        FormPart<QPushButton>(edit, "btnOK")->click();
    });
    control<QPushButton>("btnProfilModyfikuj")->click();
    const TProfilTekstu* profile = settings->Topics.GetItem(18);
    EXPECT_EQ(profile->Name, "Agreements");
    ByteSet own;
    own.set(141);
    EXPECT_EQ(profile->Contains, own); // only its own code is left
    // The list takes over the new name without being reopened.
    EXPECT_EQ(control<TCheckListBox>("lsbRodzajTekstu")->item(18)->text(), "Agreements");
}

TEST_F(OptionsTest, AddIsDisabledWhenNoProfileCodeIsLeft) {
    load();
    // Uses up all 115 codes from 141 to 255, on top of the 18 built-in profiles.
    for (int code = 141; code <= 255; ++code)
        settings->Topics.Add(QStringLiteral("P%1").arg(code), code);
    open(options_page::KindOfText);
    EXPECT_FALSE(control<QPushButton>("btnProfilDodaj")->isEnabled());
    // Deleting one frees its code for the next profile.
    control<TCheckListBox>("lsbRodzajTekstu")->setCurrentRow(18 + 5); // code 146
    // Row 23 holds code 141 + 5 = 146. The deletion also has to enable Add again while the page
    // stays open.
    control<QPushButton>("btnProfilUsun")->click();
    EXPECT_TRUE(control<QPushButton>("btnProfilDodaj")->isEnabled());
    // The last profile still has code 255, so nothing can follow it and the lowest free code is
    // taken.
    EXPECT_EQ(NewProfileCode(settings->Topics), 146);
}

TEST(ProfileCodes, NewCodeFollowsTheLastAndStaysInTheSets) {
    // The last entry decides, not the highest: after 0, 150, 12 the answer is 141. A last code of
    // 141 gives 142, and one below 141 gives 141. When the last code is 255 or more, the search
    // starts over from 141: with 141, 143 and 255 in use it stops at 142, and a stored 300 leads
    // there too.
    const struct {
        const char* what;
        std::vector<int> codes;
        int expected;
    } cases[] = {
        {"no profiles", {}, 141},
        {"built-in only", {0, 34, 132}, 141},
        {"after a user profile", {0, 141}, 142},
        {"the last is a built-in one", {0, 150, 12}, 141},
        {"last code 255: the lowest free", {0, 141, 143, 255}, 142},
        {"a code past 255 from the store", {0, 141, 300}, 142},
    };
    for (const auto& c : cases) {
        TProfileTekstu profiles;
        for (int code : c.codes)
            profiles.Add(QStringLiteral("p"), code);
        EXPECT_EQ(NewProfileCode(profiles), c.expected) << c.what;
    }
    TProfileTekstu full;
    for (int code = 141; code <= 255; ++code)
        full.Add(QStringLiteral("p"), code);
    // With every code from 141 to 255 in use, -1 says that none is left.
    EXPECT_EQ(NewProfileCode(full), -1);
}

TEST_F(OptionsTest, TheProfileDialogRefusesAnIndexOutsideTheList) {
    load();
    // Made directly over the settings, without an options dialog around it.
    TfrmProfileAdd add(*settings);
    // Refused before any modal run starts, which is why no closing step is queued; a run would
    // wait here for good.
    EXPECT_EQ(add.EditProfile(-1), ProfileResultCancel);
    // Count() is one past the last index, the nearest wrong value at the upper end.
    EXPECT_EQ(add.EditProfile(settings->Topics.Count()), ProfileResultCancel);
    EXPECT_FALSE(add.isVisible());
    EXPECT_EQ(add.windowTitle(), "Profile edition");
    EXPECT_EQ(FormPart<QPushButton>(&add, "btnOK")->text(), "&Add");
    // A language change reaches this dialog too, although it has not been shown.
    settings->SetGuiLanguage(LanguageGerman);
    EXPECT_EQ(add.windowTitle(), "Profil bearbeiten");
    EXPECT_EQ(FormPart<QPushButton>(&add, "btnAnuluj")->text(), "&Abbrechen");
}

} // namespace
} // namespace wf::testing
