// The main window's unit commands: offered only with feature bit 5 of the product record, both windows
// made at start-up all the same; and, over the real dictionaries, a conversion added in the list window,
// stored and read back, shows in a translation.

#include "dictionary/sets/dictionaries_sets.h"
#include "dictionary/sets/dictionary_opening.h"
#include "engine/pair_factory.h"
#include "foundation/base/ask_interface.h"
#include "foundation/language/language_table.h"
#include "foundation/product/language_pairs.h"
#include "foundation/product/product_record.h"
#include "foundation/settings/trans_settings.h"
#include "platform/registry_store.h"
#include "platform/ui/text_edit_view.h"
#include "tests/foundation/product_record_guard.h"
#include "tests/translator/support/real_dictionaries_program.h"
#include "tests/translator/support/window_fixture.h"
#include "tests/translator/support/main_system_fake.h"
#include "translator/main/main_form.h"
#include "program-ui/pair_factories.h"
#include "translator/main/program_forms.h"
#include "translator/main/translation_window.h"
#include "program-ui/unit_conversion.h"

#include <QAction>
#include <QComboBox>
#include <QEventLoop>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace wf::testing {
namespace {

// Only the one feature bit is added to a copy of this build's record, so everything else in the
// product stays as it is built.
TOBWAppConst recordWithUnitConverter() {
    TOBWAppConst record = ThisBuildAppConst();
    record.Features.set(FeatureUnitConverter);
    return record;
}

TEST_F(TranslatorWindowTest, UnitCommandsAreOfferedOnlyWithTheirFeature) {
    // If the build's record had the feature, the checks below would say nothing, so the test stops
    // here in that case.
    ASSERT_FALSE(HasAppFeature(FeatureUnitConverter)); // this build's record lacks it
    CreateProgramForms();
    TfrmMain& main = window();
    EXPECT_NE(frmUnitConversion, nullptr);
    EXPECT_NE(frmUnitConversionList, nullptr);
    // Both properties are checked because hiding a command takes it out of sight, while disabling
    // it also stops its shortcut and trigger().
    for (QAction* action :
         {part<QAction>(main, "actKonwerterJedn"), part<QAction>(main, "actKonwersjaPodczasTlumaczenia")}) {
        EXPECT_FALSE(action->isVisible());
        EXPECT_FALSE(action->isEnabled());
    }
}

TEST_F(TranslatorWindowTest, UnitCommandsOpenTheirWindowsWithTheFeature) {
    // The record is exchanged before the forms and the main window are made, so that they are
    // built with the feature already on.
    ProductRecordGuard record(recordWithUnitConverter());
    CreateProgramForms();
    TfrmMain& main = window();
    ASSERT_NE(frmUnitConversion, nullptr);
    ASSERT_NE(frmUnitConversionList, nullptr);
    EXPECT_TRUE(part<QAction>(main, "actKonwerterJedn")->isVisible());
    EXPECT_TRUE(part<QAction>(main, "actKonwersjaPodczasTlumaczenia")->isEnabled());
    EXPECT_EQ(part<QAction>(main, "actKonwersjaPodczasTlumaczenia")->text(),
              "Conversion during translation ...");

    // This window is modeless: trigger() returns while it is open, and the test can go on to click
    // its close button.
    part<QAction>(main, "actKonwerterJedn")->trigger();
    EXPECT_TRUE(frmUnitConversion->isVisible());
    EXPECT_FALSE(frmUnitConversion->isModal());
    FormPart<QPushButton>(frmUnitConversion, "btnZamknij")->click();
    EXPECT_FALSE(frmUnitConversion->isVisible());
    EXPECT_NE(frmUnitConversion, nullptr); // only hidden

    bool shown = false;
    int directions = 0;
    // The list window is modal, so trigger() does not return until it is closed. The checks are
    // queued beforehand and run inside the window's own event loop, and they must end with the
    // click on close, or the test would hang.
    QTimer::singleShot(0, [&] {
        shown = frmUnitConversionList->isVisible() && frmUnitConversionList->isModal();
        directions = FormPart<QComboBox>(frmUnitConversionList, "cmbKierunek")->count();
        FormPart<QPushButton>(frmUnitConversionList, "btnZamknij")->click();
    });
    part<QAction>(main, "actKonwersjaPodczasTlumaczenia")->trigger();
    // The flag also stays false if the queued checks never ran, that is, if no event loop was
    // entered.
    EXPECT_TRUE(shown);
    // The direction box offers one entry for each language pair in the settings.
    EXPECT_EQ(directions, TransSettings->Pairs.Count());
    EXPECT_FALSE(frmUnitConversionList->isVisible());
}

// Over the real dictionaries (skipped without them): mile to kilometre for English to German, added in
// the list window, stored and read back, turns "5 miles" into "8,05" kilometres.
TEST(TranslatorRealDictionaries, AConversionAddedInTheListShowsInTheTranslation) {
    const QString folder = RealDictionariesProgram::Folder();
    // The test needs installed dictionaries, so it is skipped where there are none.
    if (folder.isEmpty()) GTEST_SKIP() << "no real dictionaries (WRENFIELD_DICTIONARY_DIR)";
    RealDictionariesProgram program(folder);
    ScriptedAsk& ask = program.ask;
    {
        TDictionaryOpening opening(*TransSettings, DictionariesSets(), ask);
        opening.Install();
        TfrmMain main(nullptr, QSize(1024, 768));
        // The update check is replaced by one that does nothing, so the run does not depend on it.
        FakeSystem(main).CheckUpdates = [] {};
        TransSettings->LoadAll(false);

        {
            TfrmUnitConversionList list(*TransSettings);
            list.Prepare();
            const int direction = FormPart<QComboBox>(&list, "cmbKierunek")
                                      ->findData(EncodeLanguagePair(LanguageEnglish, LanguageGerman));
            // findData gives -1 for a pair that is not offered; going on with that would leave the
            // combo without a selection.
            ASSERT_GE(direction, 0);
            FormPart<QComboBox>(&list, "cmbKierunek")->setCurrentIndex(direction);
            // QComboBox sends its activated signal only for a choice by the user, not for
            // setCurrentIndex, so the handler is called by hand here and for the source unit
            // below.
            list.cmbKierunekSelect();
            FormPart<QComboBox>(&list, "cmbJednostkiZ")->setCurrentIndex(8); // land mile
            list.cmbJednostkiZSelect();
            // The target unit is chosen last, after the handlers for the direction and the source
            // unit have run.
            FormPart<QComboBox>(&list, "cmbJednostkiNa")->setCurrentIndex(3); // kilometre
            FormPart<QPushButton>(&list, "btnDodaj")->click();
            ASSERT_EQ(FormPart<QListWidget>(&list, "lsbLista")->count(), 1);
            FormPart<QPushButton>(&list, "btnZamknij")->click();
        }
        // Stored, then read back over the settings held so far.
        ASSERT_TRUE(TransSettings->UnitConversions.SaveAll());
        // The conversions in memory are dropped first, so that the one used in the translation can
        // only have come from the store.
        for (TLanguagePairUnitConversionItem& item : TransSettings->UnitConversions.Items)
            item.Conversions.Items.clear();
        TransSettings->LoadAll(false);

        main.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
        TfraTranslationWindow& tab = *main.currentFrame();
        tab.SourceView().setText(u"The road is 5 miles long."_s);
        main.actTlumaczExecute();
        QEventLoop loop;
        QObject::connect(&main, &TfrmMain::TranslationEnded, &loop, &QEventLoop::quit);
        // The timer bounds the wait; if it fires first, the check after the loop finds the window
        // still translating and fails.
        QTimer::singleShot(120000, &loop, &QEventLoop::quit);
        // The run may already be over when the signal is connected. Waiting then would sit out the
        // whole timer for an end that has passed.
        if (main.isTranslating()) loop.exec();
        ASSERT_FALSE(main.isTranslating());
        const QString translation = tab.TargetView().text();
        // 5 miles are 5 x 1.609344 = 8.04672 kilometres, rounded to two places and written with
        // the German decimal comma. "lang" after the unit shows that the converted quantity took
        // its place within the sentence.
        EXPECT_TRUE(translation.contains(u"8,05 Kilometer lang"_s)) << translation.toStdString();
        EXPECT_FALSE(translation.contains(u"Meile"_s)) << translation.toStdString();
        // The settings are reached through a global pointer and may outlast this block, so the
        // hooks are taken out while the opening and the main window still exist.
        TransSettings->OpenPairDictionariesHook = nullptr;
        TransSettings->SaveUserDataHook = nullptr;
    }
}

} // namespace
} // namespace wf::testing
