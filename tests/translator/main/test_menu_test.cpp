// The test menu of the main window: offered only by test builds with the test tools, the two display
// switches kept in the diagnostic flags, the picture size, the dictionary reloads and the comparison of a
// folder of translations with an earlier run's output.

#include "dictionary/sets/dictionaries_set.h"
#include "dictionary/sets/dictionaries_sets.h"
#include "dictionary/sets/dictionary_opening.h"
#include "engine/engine_codes.h"
#include "foundation/product/language_pairs.h"
#include "foundation/product/product_record.h"
#include "foundation/settings/trans_settings.h"
#include "platform/rich_text_view.h"
#include "tests/form_parts.h"
#include "tests/foundation/product_record_guard.h"
#include "tests/qt_event_loop.h"
#include "tests/translator/dictionary-fixtures/fixture_dictionaries.h"
#include "tests/translator/support/window_fixture.h"
#include "translator/dictionary-window/dictionary_window.h"
#include "translator/dictionary-window/word_list_model.h"
#include "tests/translator/support/main_system_fake.h"
#include "translator/main/main_form.h"
#include "translator/main/program_forms.h"
#include "translator/main/translation_window.h"
#include "translator/main/translator_thread.h"
#include "program-ui/tester_checks.h"
#include "program-ui/tester_windows.h"

#include <QCheckBox>
#include <QLineEdit>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace wf::testing {
namespace {

// Drives the tester's commands and displays through the real main window, while scripted
// translations and fake system calls take the place of the engine and the dialogs. What the window
// offers depends on the product record in force, so a test first installs a record and then
// applies the settings before it triggers anything. The diagnostic flags and the working mode live
// in the shared settings and act on the next run that the translate command starts. The worker can
// be read or changed as it is created, which is how the tests see values that are put back by the
// end of a run. The last test replaces the scripted pair with fixture dictionaries, to check what
// reloading does to an open dictionary window.
TOBWAppConst testToolsRecord() {
    TOBWAppConst record = testBuildRecord();
    record.TestFeatures.set(TestFeatureTestTools);
    return record;
}

class TestMenuTest : public TranslatorWindowTest {
protected:
    // Separators are dropped because they carry no command; the count of nine and the visibility
    // checks are about commands only.
    QList<QAction*> testActions() {
        QList<QAction*> actions;
        for (QAction* action : part<QMenu>(window(), "mniTesty")->actions())
            if (!action->isSeparator()) actions << action;
        return actions;
    }
};

TEST_F(TestMenuTest, OfferedOnlyByTestBuildsWithTheTestTools) {
    struct Case {
        bool testBuild;
        bool tools;
        bool offered;
    };
    // Each condition is tried without the other, then both together: a test build without the
    // tools bit hides the menu just as the tools bit outside a test build does.
    for (const Case c : {Case{false, true, false}, Case{true, false, false}, Case{true, true, true}}) {
        TOBWAppConst record = ThisBuildAppConst();
        record.TestBuild = c.testBuild;
        // All other test features are cleared first, so the tools bit is the only one that can
        // make a difference between the cases.
        record.TestFeatures.reset();
        record.TestFeatures.set(TestFeatureTestTools, c.tools);
        // The record has to be in force before the settings are applied, since that call brings
        // the menu in line with it.
        ProductRecordGuard guard(record);
        window().ApplySettings();
        EXPECT_EQ(part<QMenu>(window(), "mniTesty")->menuAction()->isVisible(), c.offered)
            << c.testBuild << c.tools;
        // The fixed count also keeps the loop below from passing on an empty menu, where it would
        // check nothing.
        ASSERT_EQ(testActions().size(), 9);
        for (QAction* action : testActions()) {
            EXPECT_EQ(action->isVisible(), c.offered) << action->objectName().toStdString();
            EXPECT_EQ(action->isEnabled(), c.offered) << action->objectName().toStdString();
        }
    }
    // The menu's caption is the same in every interface language and takes no letter: Alt+T stays the
    // Tools menu's.
    EXPECT_EQ(part<QMenu>(window(), "mniTesty")->title(), u"Testy"_s);
}

TEST_F(TestMenuTest, TheTwoDisplaySwitchesRoundTripThroughTheDiagnosticFlags) {
    ProductRecordGuard guard(testToolsRecord());
    window().ApplySettings();
    TransSettings->DiagnosticFlags = 0x10; // frequency tracking, kept by the switches
    // Each trigger flips one bit and leaves the others: 0x10 with 0x01 gives 0x11, adding 0x02
    // gives 0x13, and the first action triggered again takes 0x01 away and leaves 0x12.
    part<QAction>(window(), "actTestyPokazujKod")->trigger();
    EXPECT_EQ(TransSettings->DiagnosticFlags, 0x11);
    part<QAction>(window(), "actTestyPokazujKomentarze")->trigger();
    EXPECT_EQ(TransSettings->DiagnosticFlags, 0x13);
    EXPECT_TRUE(QFile::exists(TestFrequencyFileName()));
    part<QAction>(window(), "actTestyPokazujKod")->trigger();
    EXPECT_EQ(TransSettings->DiagnosticFlags, 0x12);

    // Loading the options puts the marks back from the flags.
    TransSettings->DiagnosticFlags = 0x01;
    // The flags were written directly, so the marks are out of date until this call. At 0x12 only
    // the second action was marked; 0x01 must mark the first and also clear the second.
    window().LoadTestOptions();
    EXPECT_TRUE(part<QAction>(window(), "actTestyPokazujKod")->isChecked());
    EXPECT_FALSE(part<QAction>(window(), "actTestyPokazujKomentarze")->isChecked());
}

TEST_F(TestMenuTest, ThePictureSizeAndTheReloadsWithTheirMessages) {
    ProductRecordGuard guard(testToolsRecord());
    window().ApplySettings();
    part<QAction>(window(), "actTestyRozmiarSkrinowy")->trigger();
    EXPECT_EQ(window().size(), QSize(790, 560));

    int all = 0;
    QList<int> pairs;
    // The fakes only note the request and load nothing, so the test sees what was asked for: one
    // load of everything, then a reload of the tab's own pair and no other.
    FakeSystem(window()).LoadAllDictionaries = [&] { ++all; };
    FakeSystem(window()).ReloadPairDictionaries = [&](int pair) { pairs << pair; };
    part<QAction>(window(), "actTestyZaladujWszystkieSlowniki")->trigger();
    part<QAction>(window(), "actTestyPrzeladujSlowniki")->trigger();
    EXPECT_EQ(all, 1);
    EXPECT_EQ(pairs, QList<int>{tab().pair()});
    // One message for each command, in the order of the two triggers.
    ASSERT_EQ(questions().size(), 2);
    EXPECT_EQ(questions()[0].text, u"Wczytano wszystkie słowniki!"_s);
    EXPECT_EQ(questions()[1].text, u"Słowniki przeładowano!"_s);
}

// The comparison over temporary folders: inputs in "in" (an English text "en"), outputs in "out", the
// languages to compare with in "cmp" (German).
class ComparisonTest : public TestMenuTest {
protected:
    void SetUp() override {
        TestMenuTest::SetUp();
        // With these renderings the input sentence comes out word for word as "Das Haus ist
        // klein.", the text the first output is searched for.
        script->Renderings = {{u"The"_s, u"Das"_s}, {u"house"_s, u"Haus"_s}, {u"is"_s, u"ist"_s},
                              {u"small"_s, u"klein"_s}};
        // With the check on, a run may stop to ask about the direction of the text.
        TransSettings->CheckTextDirection = false;
        ASSERT_TRUE(QDir(dir.path()).mkpath(u"in"_s));
        ASSERT_TRUE(QDir(dir.path()).mkpath(u"out"_s));
        ASSERT_TRUE(QDir(dir.path()).mkpath(u"cmp"_s));
        writeFile(u"in/en"_s, "The house is small.");
        writeFile(u"cmp/de"_s, "Das Haus ist klein.");
        window().ApplySettings();
        // The answer depends on how many titles have been noted so far: first the inputs, second
        // the outputs if a place for saving is asked for, and the comparison languages in every
        // other case. The title is noted before the count is read, so the first call sees a size
        // of 1.
        FakeSystem(window()).ChooseFolderFile = [this](const QString& title, bool save) {
            titles << title;
            if (titles.size() == 1) return dir.filePath(u"in/en"_s);
            if (titles.size() == 2 && save) return dir.filePath(u"out/ende"_s);
            return dir.filePath(u"cmp/de"_s);
        };
        // The lookup flag is sampled as each worker is created, because it is already back at its
        // old value when the command returns.
        OnWorkerCreated(
            window(), [this](TTranslatorThread&) { extraDuringRun << TransSettings->UseExtraDictionaries; });
    }
    void writeFile(const QString& name, const QByteArray& bytes) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Sorted by name, so the lists can be compared with fixed ones whatever order the file system
    // gives.
    QStringList outputs() const { return QDir(dir.filePath(u"out"_s)).entryList(QDir::Files, QDir::Name); }
    // Clearing the titles restarts the chooser's sequence; without it a second comparison would be
    // given the languages folder for its inputs. The comparison has ended when the trigger
    // returns, so callers look at the output folder straight away.
    void compare() {
        titles.clear();
        part<QAction>(window(), "mniTestyPorownanieTlumaczen")->trigger();
    }
    // A file that cannot be opened gives empty bytes, so a missing output shows up as a failed
    // text check.
    QByteArray readOutput(const QString& name) {
        QFile file(dir.filePath(u"out/"_s + name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Made together with the fixture object, so the record is already in force when SetUp applies
    // the settings.
    ProductRecordGuard guard{testToolsRecord()};
    QTemporaryDir dir;
    QStringList titles;
    QList<bool> extraDuringRun;
};

TEST_F(ComparisonTest, AFirstRunWritesAnIdenticalRunLeavesNewAChangedOneNewError) {
    compare();
    EXPECT_EQ(titles, (QStringList{u"Wskaż katalog z tekstami wejściowymi"_s, u"Wskaż katalog z tekstami wyjściowymi"_s,
                                   u"Wskaż katalog z tekstami języków do porównania"_s}));
    ASSERT_EQ(outputs(), QStringList{u"ende"_s});
    EXPECT_TRUE(QString::fromUtf8(readOutput(u"ende"_s)).contains(u"Das Haus ist klein."_s));
    // Checked first because the next line would also hold for an empty list, that is, if no worker
    // had been created at all.
    EXPECT_FALSE(extraDuringRun.isEmpty());
    EXPECT_FALSE(extraDuringRun.contains(true)); // the runs search only the pair's own dictionaries
    EXPECT_TRUE(TransSettings->UseExtraDictionaries);
    EXPECT_EQ(questions().last().text, u"OK!"_s);

    compare();
    // The same renderings give the same text, so the second run's output stands beside the first
    // under the "-new" name.
    EXPECT_EQ(outputs(), (QStringList{u"ende"_s, u"ende-new"_s}));

    script->Renderings[u"small"_s] = u"winzig"_s;
    compare();
    // The full list shows two things: the differing output has the error name, and the "ende-new"
    // of the run before is gone.
    EXPECT_EQ(outputs(), (QStringList{u"ende"_s, u"ende-new-error"_s}));
    EXPECT_TRUE(QString::fromUtf8(readOutput(u"ende-new-error"_s)).contains(u"winzig"_s));
}

TEST_F(ComparisonTest, TheLookupFlagComesBackAfterAStopAndACancelledChoice) {
    script->Hold();
    // Queued before the comparison starts, because compare() returns only at its end; the timer
    // fires from the event loop that runs meanwhile. It waits until the held script has one
    // arrival, since the translate command means stop only while a run is going on.
    QTimer::singleShot(0, &window(), [this] {
        if (pumpUntil([this] { return script->Arrived() == 1; })) window().actTlumaczExecute(); // stop
    });
    compare();
    EXPECT_TRUE(window().stopRequested());
    EXPECT_TRUE(TransSettings->UseExtraDictionaries);
    EXPECT_EQ(questions().last().text, u"OK!"_s);

    // A cancelled folder choice runs nothing and still switches the flag back on.
    QFile::remove(dir.filePath(u"out/ende"_s));
    // An empty path is what a cancelled dialog gives back.
    FakeSystem(window()).ChooseFolderFile = [](const QString&, bool) { return QString(); };
    compare();
    EXPECT_TRUE(TransSettings->UseExtraDictionaries);
    EXPECT_TRUE(outputs().isEmpty());
}

} // namespace
} // namespace wf::testing

namespace wf::testing {
namespace {

// The worker's displays of test builds, through the main window's translate command.
class TestDisplaysTest : public TranslatorWindowTest {
protected:
    void SetUp() override {
        TranslatorWindowTest::SetUp();
        script->Renderings = {{u"The"_s, u"Das"_s}, {u"house"_s, u"Haus"_s}, {u"is"_s, u"ist"_s},
                              {u"small"_s, u"klein"_s}, {u"tree"_s, u"Baum"_s}, {u"big"_s, u"groß"_s}};
        TransSettings->CheckTextDirection = false;
    }
    // Changes the product in the middle of a test. In these tests products 2 and 3 take part in
    // the counting of codes and 19 does not.
    void useRecord(int productId) {
        TOBWAppConst record = testToolsRecord();
        record.ProductId = productId;
        // The old guard has to go before the new one is made. A plain assignment would build the
        // new guard first and destroy the old one after it, so the old guard's end would come on
        // top of the new record.
        guard.reset();
        guard = std::make_unique<ProductRecordGuard>(record);
        window().ApplySettings();
    }
    // Runs one whole translation and gives back the target text. The wait uses EXPECT because an
    // ASSERT cannot be used in a function that returns a value.
    QString translate(const QString& text) {
        setSource(text);
        window().actTlumaczExecute();
        EXPECT_TRUE(waitForEnd());
        return targetText();
    }
    std::unique_ptr<ProductRecordGuard> guard;
};

TEST_F(TestDisplaysTest, Mode16WritesEachWordWithItsCodeBeforeItAndNoTextAroundTheSentence) {
    useRecord(19);
    TransSettings->WorkMode = 16;
    // Each pair is a code followed by its word. The scripted code is the word itself, so every
    // word appears twice; " ||" opens the sentence, and its full stop is not written.
    EXPECT_EQ(translate(u"The house is small."_s), u" ||  The The  house house  is is  small small"_s);
    // The word codes beside a translation in the ordinary modes.
    TransSettings->WorkMode = 0;
    TransSettings->DiagnosticFlags = 0x01;
    // Here the second of each pair is the rendering, "house Haus" for instance, and the full stop
    // is kept.
    EXPECT_EQ(translate(u"The house is small."_s), u" ||  The Das  house Haus  is ist  small klein."_s);
}

// Mode 19 is mode 16's display with the hook before each sentence's analysis.
TEST_F(TestDisplaysTest, Mode19WritesTheCodesAndRunsTheHookBeforeEachAnalysis) {
    useRecord(19);
    TransSettings->WorkMode = 19;
    EXPECT_EQ(translate(u"The house. It is small."_s), u" ||  The The  house house ||  It It  is is  small small"_s);
    // Two sentences, so two calls of the hook. The counter is not reset, and the same 2 after the
    // mode 16 run shows that this mode adds none.
    EXPECT_EQ(script->PreAnalysed.load(), 2);
    TransSettings->WorkMode = 16;
    translate(u"The house."_s);
    EXPECT_EQ(script->PreAnalysed.load(), 2);
}

// Unknown words are counted into the tester's table only while its tracking bit is set.
TEST_F(TestDisplaysTest, UnknownWordsGoToTheTestersTableWhileTrackingIsOn) {
    script->UnknownWords = {u"Xyz"_s};
    useRecord(19);
    // The table is shared and outlasts a run, so it is emptied before the test and again at its
    // end.
    TestFrequency().Clear();
    translate(u"The Xyz is small."_s);
    // Either no list was made or the word has no count in it; both mean that nothing was recorded
    // while the bit was off.
    EXPECT_TRUE(TestFrequency().Count() == 0 || TestFrequency().GetList(0)->FrequencyOf(u"Xyz"_s) <= 0);
    TransSettings->DiagnosticFlags = 0x10;
    translate(u"The Xyz is Xyz."_s);
    ASSERT_GE(TestFrequency().Count(), 1);
    // Only the two occurrences of the second text count. Had the first run been counted as well,
    // this would be 3.
    EXPECT_EQ(TestFrequency().GetList(0)->FrequencyOf(u"Xyz"_s), 2);
    EXPECT_LE(TestFrequency().GetList(0)->FrequencyOf(u"small"_s), 0);
    TestFrequency().Clear();
}

TEST_F(TestDisplaysTest, Mode17TranslatesOnlyTheMarkedRange) {
    useRecord(19);
    TransSettings->WorkMode = 17;
    int shown = 0;
    FakeSystem(window()).ShowTesterDialog = [&](TfrmTesterDialog& dialog) {
        ++shown;
        // A mark can be longer than one character. Here the blanks belong to the marks, so the
        // range lies between " [" and "] ", and both marks stay in the output as they were.
        FormPart<QLineEdit>(&dialog, "edtZnakOd")->setText(u" ["_s);
        FormPart<QLineEdit>(&dialog, "edtZnakDo")->setText(u"] "_s);
    };
    EXPECT_EQ(translate(u"The house. [The tree is big.] The tree."_s), u"The house. [Das Baum ist groß.] The tree."_s);
    EXPECT_EQ(shown, 1);
}

TEST_F(TestDisplaysTest, CodeDisplayCountsForTheNamedProductsOnlyAndTheReportReplacesTheTarget) {
    script->UnknownWords = {u"Xyz"_s, u"qwe"_s};
    // The level is set on each worker as it is created, so both runs below ask for level 1 and
    // only the product differs between them.
    OnWorkerCreated(window(), [](TTranslatorThread& worker) {
        ChangeSetup(worker, [](TTranslatorRunSetup& setup) { setup.CodeDisplayLevel = 1; });
    });
    useRecord(2);
    const QString equals(37, u'=');
    // The report takes the place of the translation. "Xyz" occurs twice and "qwe" once, both
    // unknown, so they fill the first list; the second is empty, and the known word "is" goes to
    // the third.
    EXPECT_EQ(translate(u"Xyz is Xyz qwe."_s),
              QStringList({u"Frequency: 1"_s, QString(), u"Xyz - 2"_s, u"qwe - 1"_s, QString(), equals,
                           u"Frequency: 2"_s, QString(), QString(), equals, u"Frequency: 3"_s, QString(),
                           u"is - 1"_s, QString(), equals})
                  .join(u'\r'));
    // Another product counts nothing and translates as usual.
    useRecord(19);
    EXPECT_EQ(translate(u"Xyz is Xyz qwe."_s), u"Xyz ist Xyz Qwe."_s);
}

// The report's lists, each sorted: "Frequency: n" opens list n.
QList<QStringList> codeReportLists(const QString& report) {
    QList<QStringList> lists;
    for (const QString& line : report.split(u'\r')) {
        // A heading opens a new list and the lines after it go there. Anything before the first
        // heading is dropped, as are blank lines and the rows of equals signs.
        if (line.startsWith(u"Frequency: "_s)) {
            lists.append(QStringList());
        } else if (!lists.isEmpty() && !line.isEmpty() && !line.startsWith(u'=')) {
            lists.last().append(line);
        }
    }
    // Sorting makes the expected lists independent of the report's own order. Capitals come before
    // small letters, so "The" stands before "a".
    for (QStringList& list : lists) list.sort();
    return lists;
}

TEST_F(TestDisplaysTest, CodeDisplayLevelTwoCountsEveryWordWithItsClassMarkByMeanings) {
    script->Categories = {{u"The"_s, CatDeterminer}, {u"a"_s, CatDeterminer}, {u"house"_s, CatNoun}, {u"small"_s, CatAdjective}, {u"is"_s, CatVerb},
                          {u"sees"_s, CatVerb}, {u"tree"_s, CatNoun}};
    script->Features = {{u"is"_s, {FeatIntransitive}}, {u"sees"_s, {FeatTransitive, FeatIntransitive}}};
    script->Negated = {u"is"_s};
    // This alone decides the list: "house" and "sees" go to the second, and all other words to the
    // first.
    script->WithMeanings = {u"house"_s, u"sees"_s};
    OnWorkerCreated(window(), [](TTranslatorThread& worker) {
        ChangeSetup(worker, [](TTranslatorRunSetup& setup) { setup.CodeDisplayLevel = 2; });
    });
    useRecord(3);
    const QList<QStringList> lists = codeReportLists(translate(u"The small house is small. The house sees a tree."_s));
    ASSERT_EQ(lists.size(), 3);
    // Without meanings, then with them; the third list stays empty at this level.
    EXPECT_EQ(lists[0], (QStringList{u"A-small - 2"_s, u"N-tree - 1"_s, u"The - 2"_s, u"V-IN-is - 1"_s, u"a - 1"_s}));
    EXPECT_EQ(lists[1], (QStringList{u"N-house - 2"_s, u"V-TI-sees - 1"_s}));
    EXPECT_TRUE(lists[2].isEmpty());
}

// The tester's special translation and working mode 18 ask for the code display through the window.
TEST_F(TestDisplaysTest, TheSpecialTranslationSwitchAndMode18AskForTheCodeDisplay) {
    script->UnknownWords = {u"Xyz"_s};
    int level = -1;
    bool autoSave = true;
    // This time the setup is only read, so the level is the one the window itself chose from the
    // flags and the working mode.
    OnWorkerCreated(window(), [&](TTranslatorThread& worker) {
        level = worker.setup().CodeDisplayLevel;
        autoSave = worker.setup().AutoSaveAllowed;
    });
    useRecord(2);
    // Saving is switched on so that a refused automatic save can only come from the code display.
    TransSettings->SaveTemporaryFiles = true;
    TransSettings->DiagnosticFlags = 0x08;
    EXPECT_EQ(codeReportLists(translate(u"Xyz is small."_s)).value(0), QStringList{u"Xyz - 1"_s});
    EXPECT_EQ(level, 1);
    EXPECT_FALSE(autoSave);
    // The flag is cleared so that the next report is due to mode 18 alone.
    TransSettings->DiagnosticFlags = 0;
    TransSettings->WorkMode = 18;
    EXPECT_TRUE(translate(u"Xyz is small."_s).startsWith(u"Frequency: 1"_s));
    EXPECT_EQ(level, 1);
    EXPECT_EQ(script->AnalysisLevel.load(), 1);
    // A product that does not count gets the full analysis and the ordinary display of mode 18.
    useRecord(19);
    script->NormalTexts = {{u"small"_s, u"very small"_s}};
    EXPECT_EQ(translate(u"Xyz is small."_s), u"Xyz is \u27E8very small\u27E9."_s);
    // The window still asks for level 1; it is the product that makes the run fall back to the
    // full analysis, seen as level 0 in the script.
    EXPECT_EQ(level, 1);
    EXPECT_EQ(script->AnalysisLevel.load(), 0);
    script->NormalTexts.clear();
    useRecord(2);
    TransSettings->WorkMode = 0;
    // Product 2 again, but with neither the flag nor mode 18: an ordinary translation, level 0,
    // and automatic saving allowed once more.
    EXPECT_EQ(translate(u"Xyz is small."_s), u"Xyz ist klein."_s);
    EXPECT_EQ(level, 0);
    EXPECT_TRUE(autoSave);
}

// The tester's mark goes before every unknown word of the output while the tester window keeps it.
TEST_F(TestDisplaysTest, TheTestersUnknownWordMarkGoesBeforeUnknownWords) {
    script->UnknownWords = {u"Xyz"_s};
    useRecord(19);
    // Queued before the trigger, because the tester window is modal and the trigger does not
    // return until it closes. The timer fires inside that window's event loop, fills in the mark
    // and confirms.
    QTimer::singleShot(0, &window(), [] {
        auto* tester = qobject_cast<TfrmTester*>(QApplication::activeModalWidget());
        if (!tester) return;
        FormPart<QLineEdit>(tester, "edtNieznane")->setText(u"#"_s);
        FormPart<QPushButton>(tester, "btnOK")->click();
    });
    part<QAction>(window(), "actTestyOpcjeTestowe")->trigger();
    EXPECT_EQ(translate(u"The Xyz is small."_s), u"Das #Xyz ist klein."_s);
    // Outside test builds nothing is marked.
    TOBWAppConst record = ThisBuildAppConst();
    // The mark entered above is not taken back, so it is the record alone that stops the marking.
    record.TestBuild = false;
    guard.reset();
    guard = std::make_unique<ProductRecordGuard>(record);
    window().ApplySettings();
    EXPECT_EQ(translate(u"The Xyz is small."_s), u"Das Xyz ist klein."_s);
}

// Mode 17 over several paragraphs: a range left open at a line end goes on into the next paragraph
// unless "ENTER = do znaku" closes it there; text outside every range passes as it stands; a word left
// untranslated inside a range gets the dialog's mark.
TEST_F(TestDisplaysTest, Mode17RangesAcrossParagraphsAndTheUntranslatedMark) {
    script->UnknownWords = {u"Xyz"_s};
    useRecord(19);
    TransSettings->WorkMode = 17;
    bool lineEnd = false;
    // The fake reads lineEnd by reference, so changing the variable between the two runs changes
    // what the dialog answers.
    FakeSystem(window()).ShowTesterDialog = [&](TfrmTesterDialog& dialog) {
        FormPart<QLineEdit>(&dialog, "edtZnakOd")->setText(u"["_s);
        FormPart<QLineEdit>(&dialog, "edtZnakDo")->setText(u"]"_s);
        FormPart<QLineEdit>(&dialog, "edtZnakNieprzetlumaczone")->setText(u"*"_s);
        FormPart<QCheckBox>(&dialog, "chbEnterZnakDo")->setChecked(lineEnd);
        FormPart<QCheckBox>(&dialog, "chbInicjalizuj")->setChecked(lineEnd);
    };
    QList<bool> reinitialise;
    OnWorkerCreated(window(),
                    [&](TTranslatorThread& worker) { reinitialise << worker.setup().Reinitialise; });
    const QString source = u"The house [is Xyz.\rThe tree] is big.\rThe tree."_s;
    // The range opened before "is" runs over the line end up to "]" in the second paragraph, so
    // "The tree" becomes "Das Baum".
    EXPECT_EQ(translate(source), u"The house [ist *Xyz.\rDas Baum] is big.\rThe tree."_s);
    lineEnd = true;
    // Now the line end closes the range. "The tree" lies outside it and passes unchanged, and the
    // "]" after it is plain text.
    EXPECT_EQ(translate(source), u"The house [ist *Xyz.\rThe tree] is big.\rThe tree."_s);
    // The splitter starts afresh as "Inicjalizuj" says.
    EXPECT_EQ(reinitialise, (QList<bool>{false, true}));
}

TEST_F(TestDisplaysTest, CodesAfterAParagraphInBoldAndItalicRuns) {
    useRecord(19);
    TransSettings->DiagnosticFlags = 0x02;
    OnWorkerCreated(window(), [](TTranslatorThread& worker) {
        // Gives the run codes that are already collected, with both kinds of brackets, before its
        // own analysis adds more.
        ChangeSetup(worker, [](TTranslatorRunSetup& setup) { setup.CollectedCodes = u"a {b} <c> d "_s; });
    });
    const QString target = translate(u"The house."_s);
    // The paragraph's own analysis follows what the run was handed.
    ASSERT_TRUE(target.startsWith(u"Das Haus.\ra {b} <c> d   ||  The house "_s)) << target.toStdString();
    // The search starts at 10 to skip "Das Haus." and its paragraph end, which take nine
    // characters and one. The cursor is set one place further because its format is that of the
    // character before it.
    const auto formatAt = [&](QChar c) {
        QTextCursor cursor(tab().targetEditor()->document());
        cursor.setPosition(int(target.indexOf(c, 10)) + 1);
        return cursor.charFormat();
    };
    // Text in braces is bold, text in angle brackets italic, and "d", outside both, is neither.
    EXPECT_EQ(formatAt(u'b').fontWeight(), QFont::Bold);
    EXPECT_FALSE(formatAt(u'b').fontItalic());
    EXPECT_TRUE(formatAt(u'c').fontItalic());
    EXPECT_NE(formatAt(u'c').fontWeight(), QFont::Bold);
    EXPECT_NE(formatAt(u'd').fontWeight(), QFont::Bold);
    EXPECT_FALSE(formatAt(u'd').fontItalic());
}

TEST_F(TestDisplaysTest, PhraseBracketsAndMode18Markers) {
    useRecord(19);
    script->BaseForms = {{u"house"_s, u"big house"_s}};
    TransSettings->DiagnosticShowPhrases = true;
    EXPECT_EQ(translate(u"The house."_s), u"Das  {PHR: big house} <Haus>."_s);
    // Switched off again so that the phrase brackets do not mix with the markers of mode 18.
    TransSettings->DiagnosticShowPhrases = false;
    script->NormalTexts = {{u"house"_s, u"green house"_s}};
    TransSettings->WorkMode = 18;
    // Mode 18 keeps the source words and puts a text in markers only where the script has one,
    // here for "house".
    EXPECT_EQ(translate(u"The house is small."_s), u"The \u27E8green house\u27E9 is small."_s);
}

} // namespace
} // namespace wf::testing

namespace wf::testing {
namespace {

// Loading every pair over the fixture dictionaries: each listed pair is read once, the sets are freed,
// and the current pair's set is open again, with the dictionary window listing its entries as before;
// reloading the tab's pair leaves the list whole as well.
TEST(TestMenuDictionaries, LoadingEveryPairLeavesTheCurrentPairOpenAndTheDictionaryWindowListing) {
    FixtureEnvironment env([](TOBWAppConst& record) {
        record.TestFeatures.set(TestFeatureTestTools);
        record.Features.reset(FeatureNoHeadwordList);
    });
    ASSERT_TRUE(env.Valid());
    QList<int> loads;
    // Notes the pair of every set that is loaded and then really loads it, so the dictionary
    // window works with true entries.
    env.Opening->SetLoader([&loads](TDictionariesSet& set, bool full, bool notes, const QString& key,
                                    const QString& folder, bool newer, bool memory) {
        loads.append(EncodeLanguagePair(set.SourceLanguage, set.TargetLanguage));
        set.Load(full, notes, key, folder, newer, memory);
    });
    // Both program-wide pointers refer to objects inside env, so they are cleared at the end of
    // the test, before env goes.
    SetProgramDictionaryOpening(env.Opening.get());
    SetProgramAsk(&env.Ask);
    env.LoadSettings();
    {
        // The inner block destroys both windows while the opening and the questions they use are
        // still in place.
        TfrmMain main(nullptr, QSize(1024, 768));
        FakeSystem(main).CheckUpdates = [] {};
        TfrmExtDict dictionary;
        dictionary.SetAsk(&env.Ask);
        // With no debounce and waits of one millisecond, the list is brought up to date almost at
        // once and the test need not sit out the normal delays.
        dictionary.SetDebounce(false);
        dictionary.SearchWait()->setInterval(1);
        dictionary.ListWait()->setInterval(1);
        QObject::connect(&dictionary, &TfrmExtDict::openDictionarySetRequested,
                         [&env](int source, int target) { env.OpenDictionarySet(source, target); });
        main.SetDictionaryWindow(&dictionary);
        main.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
        dictionary.resize(646, 422);
        dictionary.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dictionary));
        const int pair = main.currentFrame()->pair();
        dictionary.SelectLanguagePair(pair);
        // Lets pending events, such as due timers and queued updates, run before the list is read.
        const auto rows = [&dictionary] {
            QCoreApplication::processEvents();
            QStringList shown;
            for (int i = 0; i < dictionary.WordListModel()->RowCount(); ++i)
                shown.append(dictionary.WordListModel()->DisplayText(i));
            return shown;
        };
        const QStringList before = rows();
        // An empty list here would make every later comparison with it meaningless.
        ASSERT_FALSE(before.isEmpty());

        loads.clear();
        part<QAction>(main, "actTestyZaladujWszystkieSlowniki")->trigger();
        EXPECT_TRUE(loads.contains(PairEnglishGerman));
        EXPECT_TRUE(loads.contains(PairGermanEnglish));
        EXPECT_EQ(loads.last(), pair); // the current pair opened again at the end
        EXPECT_NE(DictionariesSets().SetForPair(pair), nullptr);
        EXPECT_EQ(dictionary.CurrentPair(), pair);
        EXPECT_EQ(rows(), before);
        ASSERT_FALSE(env.Ask.Questions().isEmpty());
        EXPECT_EQ(env.Ask.Questions().last().text, u"Wczytano wszystkie słowniki!"_s);

        loads.clear();
        part<QAction>(main, "actTestyPrzeladujSlowniki")->trigger();
        // Exactly one load: the reload touches the tab's pair and no other.
        EXPECT_EQ(loads, QList<int>{pair});
        EXPECT_EQ(rows(), before);
        EXPECT_EQ(env.Ask.Questions().last().text, u"Słowniki przeładowano!"_s);

        // The comparison closes every set before each run, while the tab's lookups take the pair's subset
        // again in between: the window never reads a freed set, and lists its pair afterwards.
        QTemporaryDir folders;
        ASSERT_TRUE(QDir(folders.path()).mkpath(u"in"_s) && QDir(folders.path()).mkpath(u"out"_s));
        // One text for each direction. The folder "in" serves both as the inputs and, at the third
        // question, as the languages to compare with.
        for (const QString& name : {u"in/en"_s, u"in/de"_s}) {
            QFile input(folders.filePath(name));
            ASSERT_TRUE(input.open(QIODevice::WriteOnly));
            input.write(name.endsWith(u"en"_s) ? "The house is small." : "Das Haus ist klein.");
        }
        int choice = 0;
        FakeSystem(main).ChooseFolderFile = [&](const QString&, bool) {
            ++choice;
            return folders.filePath(choice == 1 ? u"in/en"_s : choice == 2 ? u"out/ende"_s : u"in/de"_s);
        };
        part<QAction>(main, "mniTestyPorownanieTlumaczen")->trigger();
        EXPECT_TRUE(QFile::exists(folders.filePath(u"out/ende"_s)));
        EXPECT_EQ(dictionary.CurrentPair(), pair);
        EXPECT_EQ(rows(), before);
        // The dictionary window was declared after the main window and is destroyed before it, so
        // the main window has to let go of it first.
        main.SetDictionaryWindow(nullptr);
    }
    SetProgramAsk(nullptr);
    SetProgramDictionaryOpening(nullptr);
}

} // namespace
} // namespace wf::testing
