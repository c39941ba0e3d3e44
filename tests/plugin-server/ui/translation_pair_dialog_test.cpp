// The pair dialog of the plug-in server: its pictures, its filling and preset, OK and Cancel.

#include "ext_server_fixture.h"
#include "foundation/language/language_table.h"
#include "foundation/product/language_pairs.h"
#include "foundation/product/product_record.h"
#include "foundation/product/program_modes.h"
#include "foundation/settings/trans_settings.h"
#include "plugin-server/ui/image_combo_box.h"
#include "plugin-server/ui/pair_images.h"
#include "plugin-server/ui/translation_pair_dialog.h"
#include "tests/form_parts.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using wf::testing::FormPart;

namespace wf {
namespace {

TEST(PairImages, EachPairHasItsPictureAndOthersTheNeutralOne) {
    EXPECT_EQ(GetPairSmallIconIndex(LanguageEnglish, LanguageGerman), 10);
    EXPECT_EQ(GetPairSmallIconIndex(LanguageGerman, LanguageEnglish), 6);
    EXPECT_EQ(GetPairSmallIconIndex(LanguageEnglish + 128, LanguageGerman), 10); // source modulo 128
    EXPECT_EQ(GetPairSmallIconIndex(LanguageGerman, 8), 0);                       // German to Russian: none
    const std::vector<QIcon> images = SmallPairImages();
    // The highest index read below is 54, so the list needs at least 55 pictures; stopping here
    // keeps the subscripts in range.
    ASSERT_GT(images.size(), 54u);
    for (const int index : {0, 6, 10, 54})
        EXPECT_FALSE(images[size_t(index)].isNull()) << index;
    // Icons have no comparison of their own, so their rendered pixels are compared: the two
    // directions of one language pair must not look alike.
    EXPECT_NE(images[6].pixmap(16).toImage(), images[10].pixmap(16).toImage());
}

// The dialog reads the global TransSettings, so each test first puts them into plug-in mode and
// loads them; the tests then change single values on top of that.
class PairDialogTest : public ::testing::Test {
protected:
    PairDialogTest() {
        InstallAppConst();
        TransSettings->SetDefaults(ProgramModePlugin, {});
        TransSettings->LoadAll(false);
    }
    testing::ServerEnvironment environment;
};

TEST_F(PairDialogTest, PresetIsTheDialogsPairElseTheTranslatorsElseNothingWithOkDisabled) {
    TfrmTranslationPairDialog dialog;
    // The cases count on exactly the two directions between English and German being listed; pair
    // 5 stands for one that is not.
    ASSERT_EQ(TransSettings->Pairs.Count(), 2);
    const struct {
        const char* name;
        quint8 preset;
        quint8 translatorPair;
        int selected; // pair, 0 for none
    } cases[] = {
        {"preset pair", PairGermanEnglish, PairEnglishGerman, PairGermanEnglish},
        {"translator pair", 0, PairEnglishGerman, PairEnglishGerman},
        {"neither in the list", 0, 5, 0},
        {"preset pair not in the list", 5, 0, 0},
    };
    // One dialog goes through all rows, so each row sets both sources anew. The third row follows
    // a successful selection and must still end with none, which shows that Fill() does not keep
    // the earlier choice.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialog.SetPair(c.preset);
        TransSettings->TranslationPairTrans = c.translatorPair;
        dialog.Fill();
        EXPECT_EQ(FormPart<TMCoPImageComboBox>(&dialog, "cmbLanguagePair")->count(), 2);
        EXPECT_EQ(dialog.SelectedPair(), c.selected);
        EXPECT_EQ(FormPart<TMCoPImageComboBox>(&dialog, "cmbLanguagePair")->currentIndex() >= 0,
                  c.selected != 0);
        EXPECT_EQ(FormPart<QPushButton>(&dialog, "btnOK")->isEnabled(), c.selected != 0);
    }
    // Choosing a pair enables OK.
    FormPart<TMCoPImageComboBox>(&dialog, "cmbLanguagePair")->setCurrentIndex(0);
    EXPECT_TRUE(FormPart<QPushButton>(&dialog, "btnOK")->isEnabled());

    // Every item shows its pair's picture.
    for (int i = 0; i < FormPart<TMCoPImageComboBox>(&dialog, "cmbLanguagePair")->count(); ++i) {
        // The item carries its pair number as data; split into source and target it gives the
        // picture expected, by the same lookup that the first test pins to fixed numbers.
        const int pair = FormPart<TMCoPImageComboBox>(&dialog, "cmbLanguagePair")->itemData(i).toInt();
        int source = 0, target = 0;
        DecodeLanguagePair(pair, source, target);
        EXPECT_EQ(FormPart<TMCoPImageComboBox>(&dialog, "cmbLanguagePair")->ImageIndexes().value(i).toInt(),
                  GetPairSmallIconIndex(source, target));
        EXPECT_FALSE(FormPart<TMCoPImageComboBox>(&dialog, "cmbLanguagePair")->itemIcon(i).isNull());
    }
}

// The same dialog is filled once per language, so captions set by the first Fill() must be
// replaced by the second.
TEST_F(PairDialogTest, CaptionsFollowTheInterfaceLanguage) {
    TfrmTranslationPairDialog dialog;
    TransSettings->SetGuiLanguage(LanguageGerman);
    dialog.Fill();
    EXPECT_EQ(dialog.windowTitle(), u"Übersetzungsrichtung"_s);
    EXPECT_EQ(FormPart<QPushButton>(&dialog, "btnCancel")->text(), u"&Abbrechen"_s);
    TransSettings->SetGuiLanguage(LanguageEnglish);
    dialog.Fill();
    EXPECT_EQ(dialog.windowTitle(), u"Direction of translation"_s);
    EXPECT_EQ(FormPart<QPushButton>(&dialog, "btnCancel")->text(), u"&Cancel"_s);
    EXPECT_EQ(FormPart<QPushButton>(&dialog, "btnOK")->text(), u"OK"_s);
}

// Presses the button of the dialog once it shows.
void pressWhenShown(TfrmTranslationPairDialog& dialog, const std::function<void()>& press) {
    // Execute() does not return until the dialog is closed, so the press has to be arranged
    // beforehand. The timer polls every 10 ms from within the dialog's own event loop and belongs
    // to the dialog.
    auto* timer = new QTimer(&dialog);
    QObject::connect(timer, &QTimer::timeout, &dialog, [&dialog, timer, press] {
        if (!dialog.isVisible()) return;
        // Stopped before the press, so it fires once per call; a timer left running would press
        // its button again when the dialog is shown a second time.
        timer->stop();
        press();
    });
    timer->start(10);
}

TEST_F(PairDialogTest, OkGivesTheChosenPairAndCancelKeepsThePair) {
    TfrmTranslationPairDialog dialog;
    // With no pair in the dialog yet, this one is preselected. The test then picks the opposite
    // direction, so the result can only come from the choice made.
    TransSettings->TranslationPairTrans = PairEnglishGerman;
    EXPECT_EQ(dialog.Pair(), 0);
    pressWhenShown(dialog, [&] {
        // The dialog comes forward and stays on top while shown.
        EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // The position in the settings' list serves as the position in the box, which holds as
        // long as Fill() adds the pairs in list order.
        FormPart<TMCoPImageComboBox>(&dialog, "cmbLanguagePair")
            ->setCurrentIndex(TransSettings->Pairs.IndexOfPair(PairGermanEnglish));
        FormPart<QPushButton>(&dialog, "btnOK")->click();
    });
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.Pair(), PairGermanEnglish);

    pressWhenShown(dialog, [&] {
        EXPECT_EQ(dialog.SelectedPair(), PairGermanEnglish); // the dialog's pair comes first
        // The selection is moved before Cancel is pressed; otherwise an unchanged pair would not
        // show that Cancel discards the choice.
        FormPart<TMCoPImageComboBox>(&dialog, "cmbLanguagePair")
            ->setCurrentIndex(TransSettings->Pairs.IndexOfPair(PairEnglishGerman));
        FormPart<QPushButton>(&dialog, "btnCancel")->click();
    });
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.Pair(), PairGermanEnglish);
}

} // namespace
} // namespace wf
