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

TEST_F(OptionsTest, WorkModeThirteenSelectsTheTwelfthItemAndIsKept) {
    load();
    // This product offers modes 0 to 10 and 13 to 15.
    ASSERT_EQ(settings->WorkModes.size(), 14u);
    settings->SetWorkMode(13);
    TfrmOptionsTrans& options = open(options_page::WorkMode);
    EXPECT_EQ(options.rdgTrybPracy->Count(), 14);
    EXPECT_EQ(options.rdgTrybPracy->ItemIndex(), 11);
    EXPECT_EQ(options.rdgTrybPracy->Button(11)->text(), "&non-context - automatic");
    int changes = 0;
    settings->OnWorkModeChange = [&](TTransSettings*) { ++changes; };
    confirm();
    EXPECT_EQ(settings->WorkMode, 13);
    EXPECT_EQ(changes, 1);

    open(options_page::WorkMode);
    options.rdgTrybPracy->Button(2)->click();
    confirm();
    EXPECT_EQ(settings->WorkMode, 2);
}

TEST_F(OptionsTest, FastTranslationSwitchesOffTheAutocorrectionBox) {
    load();
    settings->QuickTranslation = true;
    TfrmOptionsTrans& options = open(options_page::WorkMode);
    EXPECT_EQ(options.rdgTrybTlum->ItemIndex(), 1);
    EXPECT_FALSE(options.chbUzywajAutokorekty->isEnabled());
    options.rdgTrybTlum->Button(0)->click();
    EXPECT_TRUE(options.chbUzywajAutokorekty->isEnabled());
    options.chbUzywajAutokorekty->setChecked(false);
    confirm();
    EXPECT_FALSE(settings->QuickTranslation);
    EXPECT_FALSE(settings->UseAutocorrection);
}

TEST_F(OptionsTest, TheDetectionWarningComesOncePerTickByTheUser) {
    load();
    settings->AutodetectTopic = true;
    TfrmOptionsTrans& options = open(options_page::KindOfText);
    EXPECT_TRUE(options.chbRodzajTekstuAuto->isChecked());
    EXPECT_FALSE(options.lsbRodzajTekstu->isEnabled());
    EXPECT_TRUE(ask.Questions().isEmpty()); // not while loading
    options.chbRodzajTekstuAuto->click();   // off: the list comes back
    EXPECT_TRUE(options.lsbRodzajTekstu->isEnabled());
    EXPECT_TRUE(ask.Questions().isEmpty());
    options.chbRodzajTekstuAuto->click(); // on by the user: the warning, once
    ASSERT_EQ(ask.Questions().size(), 1);
    EXPECT_EQ(ask.Questions()[0].text, settings->Texts.Text(119));
    EXPECT_EQ(ask.Questions()[0].kind, AskKindOk);
    EXPECT_EQ(ask.Questions()[0].alignment, AskAlignCentre);
    EXPECT_FALSE(options.lsbRodzajTekstu->isEnabled());
    cancel();
    open(options_page::KindOfText); // loading it again shows nothing
    EXPECT_EQ(ask.Questions().size(), 1);
    EXPECT_TRUE(settings->AutodetectTopic);
    EXPECT_FALSE(options.lsbRodzajTekstu->isEnabled());
}

TEST_F(OptionsTest, BuiltInProfilesCanBeNeitherChangedNorDeleted) {
    load();
    settings->Topics.Add(QStringLiteral("Contracts"), 141);
    TfrmOptionsTrans& options = open(options_page::KindOfText);
    ASSERT_EQ(CurrentAppConst().TopicCount, 18);
    ASSERT_EQ(options.lsbRodzajTekstu->count(), 19);
    options.lsbRodzajTekstu->setCurrentRow(17);
    EXPECT_FALSE(options.btnProfilModyfikuj->isEnabled());
    EXPECT_FALSE(options.btnProfilUsun->isEnabled());
    options.lsbRodzajTekstu->setCurrentRow(18);
    EXPECT_TRUE(options.btnProfilModyfikuj->isEnabled());
    EXPECT_TRUE(options.btnProfilUsun->isEnabled());
    // Deleting acts at once and survives Cancel.
    options.btnProfilUsun->click();
    EXPECT_EQ(settings->Topics.Count(), 18);
    EXPECT_EQ(options.lsbRodzajTekstu->count(), 18);
    cancel();
    EXPECT_EQ(settings->Topics.Count(), 18);
}

TEST_F(OptionsTest, ChosenProfilesAreStoredOnConfirmOnly) {
    load();
    TfrmOptionsTrans& options = open(options_page::KindOfText);
    options.lsbRodzajTekstu->SetChecked(3, true);
    cancel();
    EXPECT_FALSE(settings->Topics.GetItem(3)->Chosen);
    open(options_page::KindOfText);
    EXPECT_FALSE(options.lsbRodzajTekstu->Checked(3));
    options.lsbRodzajTekstu->SetChecked(3, true);
    confirm();
    EXPECT_TRUE(settings->Topics.GetItem(3)->Chosen);
    open(options_page::KindOfText);
    EXPECT_TRUE(options.lsbRodzajTekstu->Checked(3));
}

TEST_F(OptionsTest, AddedProfilesGetCodes141Then142AndSurviveCancel) {
    load();
    TfrmOptionsTrans& options = open(options_page::KindOfText);
    const auto addProfile = [&](const QString& name, int containedIndex) {
        whenModal([&, name, containedIndex] {
            TfrmProfileAdd* add = options.frmProfileAdd;
            EXPECT_FALSE(add->btnOK->isEnabled()); // no name yet
            add->edtProfilNazwa->setText(name);
            EXPECT_TRUE(add->btnOK->isEnabled());
            add->lsbProfile->SetChecked(containedIndex, true);
            add->btnOK->click();
        });
        options.btnProfilDodaj->click();
    };
    addProfile(QStringLiteral("Contracts"), 2);
    addProfile(QStringLiteral("Tenders"), 18); // contains the first one
    ASSERT_EQ(settings->Topics.Count(), 20);
    const TProfilTekstu* first = settings->Topics.GetItem(18);
    const TProfilTekstu* second = settings->Topics.GetItem(19);
    EXPECT_EQ(first->Name, "Contracts");
    EXPECT_EQ(first->Code, 141);
    EXPECT_TRUE(first->Contains.test(141));
    EXPECT_TRUE(first->Contains.test(static_cast<std::size_t>(settings->Topics.GetItem(2)->Code)));
    EXPECT_EQ(second->Code, 142);
    EXPECT_TRUE(second->Contains.test(141));
    EXPECT_TRUE(second->Contains.test(142));
    EXPECT_EQ(options.lsbRodzajTekstu->count(), 20);
    cancel();
    EXPECT_EQ(settings->Topics.Count(), 20);

    // Cancelling the profile dialog adds nothing.
    open(options_page::KindOfText);
    whenModal([&] {
        options.frmProfileAdd->edtProfilNazwa->setText(QStringLiteral("Not this one"));
        options.frmProfileAdd->btnAnuluj->click();
    });
    options.btnProfilDodaj->click();
    EXPECT_EQ(settings->Topics.Count(), 20);
}

TEST_F(OptionsTest, EditingAProfileRenamesItAndRebuildsItsSet) {
    load();
    settings->Topics.Add(QStringLiteral("Contracts"), 141);
    settings->Topics.GetItem(18)->Contains.set(34);
    TfrmOptionsTrans& options = open(options_page::KindOfText);
    options.lsbRodzajTekstu->setCurrentRow(18);
    whenModal([&] {
        TfrmProfileAdd* edit = options.frmProfileAdd;
        EXPECT_EQ(edit->edtProfilNazwa->text(), "Contracts");
        EXPECT_TRUE(edit->lsbProfile->Checked(1));  // code 34
        EXPECT_TRUE(edit->lsbProfile->Checked(18)); // itself
        for (int i = 0; i < edit->lsbProfile->count(); ++i)
            edit->lsbProfile->SetChecked(i, false);
        edit->edtProfilNazwa->setText(QStringLiteral("Agreements"));
        edit->btnOK->click();
    });
    options.btnProfilModyfikuj->click();
    const TProfilTekstu* profile = settings->Topics.GetItem(18);
    EXPECT_EQ(profile->Name, "Agreements");
    ByteSet own;
    own.set(141);
    EXPECT_EQ(profile->Contains, own); // only its own code is left
    EXPECT_EQ(options.lsbRodzajTekstu->item(18)->text(), "Agreements");
}

TEST_F(OptionsTest, AddIsDisabledWhenNoProfileCodeIsLeft) {
    load();
    for (int code = 141; code <= 255; ++code)
        settings->Topics.Add(QStringLiteral("P%1").arg(code), code);
    TfrmOptionsTrans& options = open(options_page::KindOfText);
    EXPECT_FALSE(options.btnProfilDodaj->isEnabled());
    // Deleting one frees its code for the next profile.
    options.lsbRodzajTekstu->setCurrentRow(18 + 5); // code 146
    options.btnProfilUsun->click();
    EXPECT_TRUE(options.btnProfilDodaj->isEnabled());
    EXPECT_EQ(NewProfileCode(settings->Topics), 146);
}

TEST(ProfileCodes, NewCodeFollowsTheLastAndStaysInTheSets) {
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
    EXPECT_EQ(NewProfileCode(full), -1);
}

TEST_F(OptionsTest, TheProfileDialogRefusesAnIndexOutsideTheList) {
    load();
    TfrmProfileAdd add(*settings);
    EXPECT_EQ(add.EditProfile(-1), ProfileResultCancel);
    EXPECT_EQ(add.EditProfile(settings->Topics.Count()), ProfileResultCancel);
    EXPECT_FALSE(add.isVisible());
    EXPECT_EQ(add.windowTitle(), "Profile edition");
    EXPECT_EQ(add.btnOK->text(), "&Add");
    settings->SetGuiLanguage(LanguageGerman);
    EXPECT_EQ(add.windowTitle(), "Profil bearbeiten");
    EXPECT_EQ(add.btnAnuluj->text(), "&Abbrechen");
}

} // namespace
} // namespace wf::testing
