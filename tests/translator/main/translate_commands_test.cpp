// The translate commands of the main window: the ranges they translate, a sentence translated again in
// place, chains of runs (bundle pairs, the double pass of a second main dictionary), the source copied
// into the target, the safety files, word marks and highlight colours, the sentence archive, the
// matching double clicks, and the line-break and direction questions.

#include "dictionary/archive/sentences_dictionary.h"
#include "dictionary/sets/dictionaries_set.h"
#include "dictionary/sets/dictionaries_sets.h"
#include "dictionary/sets/dictionaries_subset.h"
#include "foundation/base/ask_interface.h"
#include "foundation/product/gui_text_ids.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/ui/rich_text_routines.h"
#include "platform/ui/text_edit_view.h"
#include "tests/engine/support/engine_test_support.h"
#include "tests/foundation/product_record_guard.h"
#include "tests/qt_event_loop.h"
#include "tests/translator/support/window_fixture.h"
#include "tests/translator/main/main_tools_fake.h"
#include "tests/translator/support/main_system_fake.h"
#include "translator/main/main_form.h"
#include "translator/main/program_forms.h"
#include "translator/main/sentence_output.h"
#include "translator/main/translation_window.h"

#include <QAction>
#include <QComboBox>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTabWidget>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace wf::testing {
namespace {

// A further scripted pair beside the fixture's English to German one: its factory and a main dictionary
// of one entry in the same dictionary sets.
struct ExtraPair {
    ExtraPair(int source, int target, std::shared_ptr<TranslationScript> script)
        : guard(source, target, std::make_shared<ScriptedPairFactory>(std::move(script))) {
        DictionariesSets().SetForLanguages(source, target)->MainStore->Add(u"house_1 maison *1"_s);
    }
    PairFactoryGuard guard;
};

class TranslateCommandsTest : public TranslatorWindowTest {
protected:
    void SetUp() override {
        TranslatorWindowTest::SetUp();
        script->Renderings = {{u"The"_s, u"Das"_s}, {u"house"_s, u"Haus"_s}, {u"is"_s, u"ist"_s},
                              {u"small"_s, u"klein"_s}, {u"tree"_s, u"Baum"_s}, {u"big"_s, u"groß"_s}};
        // The scripted texts are short: their language is not asked about unless a case wants it.
        TransSettings->CheckTextDirection = false;
    }

    // Records the range of every run the window starts.
    void recordRuns() {
        OnWorkerCreated(window(), [this](TTranslatorThread& worker) {
            runs.append({worker.setup().Position, worker.setup().End, worker.Pair});
        });
    }
    void caretAt(int position, int length = 0) {
        tab().sourceEditor()->setFocus();
        tab().SourceView().setSelection(position, length);
    }
    void translateAll() {
        window().actTlumaczExecute();
        ASSERT_TRUE(waitForEnd());
    }

    QStringList questionTexts() const {
        QStringList texts;
        for (const auto& question : questions())
            texts << question.text;
        return texts;
    }

    struct Run {
        qint32 Position;
        qint32 End;
        quint8 Pair;
    };
    QList<Run> runs;
};

TEST_F(TranslateCommandsTest, TheRangeCommandsTranslateAroundTheCaret) {
    // "The house is small. The tree is big." with the caret in "tree" (at 24).
    const QString text = u"The house is small. The tree is big. The house."_s;
    struct Case {
        const char* name;
        const char* action;
        int caret;
        int selection;
        qint32 position;
        qint32 end;
        QString target;
    };
    const Case cases[] = {
        {"from the cursor", "actTlumaczOdKursora", 20, 0, 20, 47, u"Das Baum ist groß. Das Haus."_s},
        {"to the cursor", "actTlumaczDoKursora", 20, 0, 0, 20, u"Das Haus ist klein. "_s},
        {"the selection", "actTlumaczZaznaczenie", 24, 4, 24, 28, u"Baum"_s},
        {"the current sentence", "actTlumaczBiezaceZdanie", 26, 0, 20, 36, u"Das Baum ist groß."_s},
    };
    setSource(text);
    recordRuns();
    for (const Case& c : cases) {
        runs.clear();
        caretAt(c.caret, c.selection);
        part<QAction>(window(), c.action)->trigger();
        ASSERT_TRUE(waitForEnd()) << c.name;
        ASSERT_EQ(runs.size(), 1) << c.name;
        EXPECT_EQ(runs[0].Position, c.position) << c.name;
        EXPECT_EQ(runs[0].End, c.end) << c.name;
        EXPECT_EQ(targetText().trimmed(), c.target.trimmed()) << c.name;
    }
    EXPECT_TRUE(questions().isEmpty());
}

TEST_F(TranslateCommandsTest, TheRunsWritesAreNoUndoStepsButTheUsersEditsAfterItAre) {
    setSource(u"The house is small."_s);
    // The user's own steps in the target before the run.
    tab().targetEditor()->setFocus();
    QTest::keyClicks(tab().targetEditor(), u"draft"_s);
    ASSERT_TRUE(tab().targetEditor()->document()->isUndoAvailable());
    translateAll();
    QTextDocument* target = tab().targetEditor()->document();
    EXPECT_EQ(targetText(), u"Das Haus ist klein."_s);
    // Nothing to undo: neither pieces of the translation nor the draft the run replaced.
    EXPECT_FALSE(target->isUndoAvailable());
    EXPECT_EQ(target->availableUndoSteps(), 0);
    // What the user types afterwards is undone as usual, back to the translation.
    QTextCursor end(target);
    end.movePosition(QTextCursor::End);
    tab().targetEditor()->setTextCursor(end);
    QTest::keyClicks(tab().targetEditor(), u" Gut"_s);
    ASSERT_TRUE(target->isUndoAvailable());
    tab().targetEditor()->undo();
    EXPECT_EQ(targetText(), u"Das Haus ist klein."_s);
    // A second run, appended to the first, writes no steps either.
    TransSettings->SavePreviousTranslation = true;
    translateAll();
    EXPECT_EQ(target->availableUndoSteps(), 0);
}

TEST_F(TranslateCommandsTest, TheSelectionCommandWaitsForASelection) {
    setSource(u"The house is small."_s);
    caretAt(4);
    EXPECT_FALSE(part<QAction>(window(), "actTlumaczZaznaczenie")->isEnabled());
    caretAt(4, 5);
    EXPECT_TRUE(part<QAction>(window(), "actTlumaczZaznaczenie")->isEnabled());
    // The current sentence is offered while the source is the active editor.
    EXPECT_TRUE(part<QAction>(window(), "actTlumaczBiezaceZdanie")->isEnabled());
    tab().targetEditor()->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(part<QAction>(window(), "actTlumaczBiezaceZdanie")->isEnabled());
}

// Double clicks on the viewport of an editor, as the user gives them.
void doubleClickAt(QTextEdit* editor, int position) {
    QTextCursor cursor(editor->document());
    cursor.setPosition(position);
    const QPoint point = editor->cursorRect(cursor).center() + QPoint(1, 0);
    QTest::mouseClick(editor->viewport(), Qt::LeftButton, {}, point);
    QTest::mouseDClick(editor->viewport(), Qt::LeftButton, {}, point);
}

TEST_F(TranslateCommandsTest, ASentenceDoubleClickChoosesThePairAndOffersToTranslateItAgain) {
    setSource(u"The house is small. The tree is big. The house."_s);
    translateAll();
    ASSERT_EQ(targetText(), u"Das Haus ist klein. Das Baum ist groß. Das Haus."_s);
    tab().SetMatchSentences(true);
    EXPECT_FALSE(part<QAction>(window(), "actPonowniePrzetlumacz")->isVisible());
    doubleClickAt(tab().sourceEditor(), 26);
    // A sentence's segment holds the blank before it.
    EXPECT_EQ(tab().SourceView().selectedText().trimmed(), u"The tree is big."_s);
    EXPECT_EQ(tab().TargetView().selectedText().trimmed(), u"Das Baum ist groß."_s);
    EXPECT_TRUE(tab().canRetranslate());
    EXPECT_TRUE(part<QAction>(window(), "actPonowniePrzetlumacz")->isEnabled());
    EXPECT_TRUE(part<QAction>(window(), "actDodajWybraneZdanieDoArchiwum")->isEnabled());
    // The chosen pair goes into the sentence archive as it stands.
    part<QAction>(window(), "actDodajWybraneZdanieDoArchiwum")->trigger();
    TTransSentencesDictionary& archive =
        *DictionariesSets().SubsetForLanguages(LanguageEnglish, LanguageGerman, 1)->SentenceArchive;
    int index = -1;
    ASSERT_TRUE(archive.FindSentence(u"The tree is big."_s, 100, index));
    EXPECT_EQ(archive.GetSentence(index).Translations.Count(), 1);
    // The archive would now give that translation back: the new renderings come from the engine only
    // without it.
    TransSettings->UseArchive = false;

    // The renderings changed: only the chosen sentence and its segment are written again.
    script->Renderings[u"tree"_s] = u"Apfelbaum"_s;
    script->Renderings[u"house"_s] = u"Gebäude"_s;
    part<QAction>(window(), "actPonowniePrzetlumacz")->trigger();
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(targetText(), u"Das Haus ist klein. Das Apfelbaum ist groß. Das Haus."_s);
    ASSERT_EQ(tab().TargetTrack().Count(), 3);
    const TTrackSegment again = tab().TargetTrack().SegmentByIndex(1);
    EXPECT_EQ(tab().TargetView().textRange(again.start, again.end - again.start).trimmed(), u"Das Apfelbaum ist groß."_s);
    const TTrackSegment last = tab().TargetTrack().SegmentByIndex(2);
    EXPECT_EQ(tab().TargetView().textRange(last.start, last.end - last.start).trimmed(), u"Das Haus."_s);
    // The word links of the segment point at the new words.
    const TTrackWord word = tab().TargetTrack().WordOfSegment(1, 1);
    EXPECT_EQ(tab().TargetView().textRange(again.start + word.start, word.end - word.start), u"Apfelbaum"_s);

    // Moving the caret by hand withdraws the pair: nothing is translated again.
    caretAt(2);
    EXPECT_FALSE(tab().canRetranslate());
    EXPECT_FALSE(part<QAction>(window(), "actPonowniePrzetlumacz")->isVisible());
    recordRuns();
    window().actPonowniePrzetlumaczExecute();
    EXPECT_TRUE(runs.isEmpty());
}

TEST_F(TranslateCommandsTest, AWordDoubleClickSelectsTheLinkedWordOrLeavesTheClickToTheEditor) {
    setSource(u"The house is small."_s);
    translateAll();
    doubleClickAt(tab().sourceEditor(), 6);
    EXPECT_EQ(tab().SourceView().selectedText(), u"house"_s);
    EXPECT_EQ(tab().TargetView().selectedText(), u"Haus"_s);
    EXPECT_TRUE(tab().editorData(0).WordMatched);
    // Typed after the translation, outside every segment: the editor selects its own word.
    tab().sourceEditor()->moveCursor(QTextCursor::End);
    QTest::keyClicks(tab().sourceEditor(), u" Extra"_s);
    doubleClickAt(tab().sourceEditor(), 22);
    EXPECT_FALSE(tab().editorData(0).WordMatched);
    EXPECT_EQ(tab().SourceView().selectedText(), u"Extra"_s);
}

TEST_F(TranslateCommandsTest, ABundlePairRunsEachOfItsPairsAndComesBack) {
    // English into French, Italian, Spanish and German, each with renderings of its own.
    const int languages[] = {LanguageFrench, LanguageItalian, LanguageSpanish};
    const QString houses[] = {u"maison"_s, u"casa"_s, u"casa"_s};
    std::vector<std::unique_ptr<ExtraPair>> pairs;
    for (int i = 0; i < 3; ++i) {
        auto other = std::make_shared<TranslationScript>();
        other->Renderings = {{u"house"_s, houses[i]}};
        pairs.push_back(std::make_unique<ExtraPair>(LanguageEnglish, languages[i], other));
    }
    // A record that offers the bundle (a test build with its extra pairs): the user picks it in the pair
    // box.
    TOBWAppConst record = CurrentAppConst();
    record.TestBuild = true;
    record.TestFeatures.set(TestFeatureExtraPairs);
    record.ExtraPairs.set(50);
    ProductRecordGuard offering(record);
    TransSettings->LoadPairs(0);
    recordRuns();
    const int bundle = part<QComboBox>(window(), "cmbLanguagePair")->findData(50);
    ASSERT_GE(bundle, 0);
    part<QComboBox>(window(), "cmbLanguagePair")->setCurrentIndex(bundle);
    emit part<QComboBox>(window(), "cmbLanguagePair")->activated(bundle);
    ASSERT_EQ(tab().pair(), 50);
    setSource(u"house"_s);
    translateAll();
    EXPECT_EQ(targetText(), u"maison\r\rcasa\r\rcasa\r\rHaus"_s);
    ASSERT_EQ(runs.size(), 4);
    EXPECT_EQ(runs[0].Pair, 16);
    EXPECT_EQ(runs[3].Pair, 14);
    EXPECT_EQ(tab().pair(), 50);
    EXPECT_EQ(part<QComboBox>(window(), "cmbLanguagePair")->currentData().toInt(), 50);
    EXPECT_FALSE(window().isTranslating());
}

TEST_F(TranslateCommandsTest, AStopEndsTheChainAndTheBundlePairComesBack) {
    auto other = std::make_shared<TranslationScript>();
    ExtraPair french(LanguageEnglish, LanguageFrench, other);
    other->Hold();
    recordRuns();
    setSource(u"The house. The tree."_s);
    tab().SetLanguagePair(50);
    window().actTlumaczExecute();
    ASSERT_TRUE(pumpUntil([&] { return other->Arrived() == 1; }));
    window().actTlumaczExecute(); // stop
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(runs.size(), 1);
    EXPECT_EQ(tab().pair(), 50);
    EXPECT_FALSE(window().isTranslating());
}

class DoublePassTest : public TranslateCommandsTest {
protected:
    void SetUp() override {
        TranslateCommandsTest::SetUp();
        // A second main dictionary for English to German.
        set = DictionariesSets().SetForLanguages(LanguageEnglish, LanguageGerman);
        set->SecondMainStore->Add(u"tree_1 Baum *1"_s);
        ASSERT_TRUE(set && set->HasExtraEntries());
        script->FirstMainStore = set->MainStore.get();
    }
    TDictionariesSet* set = nullptr;
};

TEST_F(DoublePassTest, TwoPassesWithoutAnEmptyLineAndTheStoresBackInOrder) {
    const void* first = set->MainStore.get();
    setSource(u"The house."_s);
    recordRuns();
    translateAll();
    EXPECT_EQ(runs.size(), 2);
    EXPECT_EQ(targetText(), u"1:Das 1:Haus.2:Das 2:Haus."_s);
    EXPECT_EQ(set->MainStore.get(), first);
    EXPECT_FALSE(set->SecondPassActive);
}

TEST_F(DoublePassTest, AStopInTheFirstPassEndsTheChainWithTheStoresBack) {
    const void* first = set->MainStore.get();
    setSource(u"The house. The tree. The house."_s);
    recordRuns();
    script->Hold();
    window().actTlumaczExecute();
    ASSERT_TRUE(pumpUntil([&] { return script->Arrived() == 1; }));
    EXPECT_TRUE(set->SecondPassActive);
    window().actTlumaczExecute();
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(runs.size(), 1);
    EXPECT_EQ(set->MainStore.get(), first);
    EXPECT_FALSE(set->SecondPassActive);
    // The next run takes both passes again.
    script->Open();
    runs.clear();
    answer({});
    translateAll();
    EXPECT_EQ(runs.size(), 2);
}

TEST_F(DoublePassTest, AnErrorInTheSecondPassEndsTheChainWithTheStoresBack) {
    const void* first = set->MainStore.get();
    script->Renderings[u"tree"_s] = u"Baum"_s;
    setSource(u"The house. The tree."_s);
    int passes = 0;
    OnWorkerCreated(window(), [&](TTranslatorThread&) {
        if (++passes == 2) script->FailingWord = u"tree"_s;
    });
    translateAll();
    EXPECT_EQ(passes, 2);
    EXPECT_EQ(set->MainStore.get(), first);
    EXPECT_FALSE(set->SecondPassActive);
    ASSERT_EQ(questions().size(), 1);
    EXPECT_EQ(questions()[0].text, TransSettings->Texts.Text(TGuiText::UnknownError));
}

TEST_F(TranslateCommandsTest, BrokenLinesAreAskedAboutOnlyWhenTheyCanBeJoined) {
    struct Case {
        const char* name;
        QString text;
        bool likely;
    };
    const QString line40 = QString(40, u'a');
    const Case cases[] = {
        {"three short lines and more", line40 + u"\r"_s + line40 + u"\r"_s + line40 + u"\rmore"_s, true},
        {"two breaks", line40 + u"\r"_s + line40 + u"\r"_s + line40, false},
        {"an early long line", line40 + u"\r"_s + QString(80, u'b') + u"\r"_s + line40 + u"\r"_s + line40 + u"\r"_s, false},
        {"empty lines count", u"a\r\r\rb"_s, true},
    };
    for (const Case& c : cases) {
        setSource(c.text);
        EXPECT_EQ(tab().LikelyHardLineBreaks(), c.likely) << c.name;
    }
    // Without a joining routine nothing is asked; with one, Yes joins the lines before the run.
    setSource(cases[0].text);
    translateAll();
    EXPECT_TRUE(questions().isEmpty());
    int joined = 0;
    FakeTools(window()).RemoveLineBreaksInRange = [&](TfraTranslationWindow& frame, qint32& start,
                                                      qint32& end) {
        ++joined;
        QString text = frame.SourceView().text();
        text.replace(u'\r', u' ');
        frame.SourceView().setText(text);
        start = 0;
        end = frame.SourceView().length();
    };
    answer({AskResultYes});
    translateAll();
    ASSERT_EQ(questions().size(), 1);
    EXPECT_EQ(questions()[0].text, TransSettings->Texts.Text(TGuiText::LineBreaksQuestion));
    EXPECT_EQ(joined, 1);
    EXPECT_FALSE(targetText().contains(u'\r'));
}

// Answers Yes and notes whether the run's clock stood still while the question was open.
class ClockWatchingAsk : public AskInterface {
public:
    explicit ClockWatchingAsk(TfrmMain& main) : m_main(main) {}
    int AskUser(const QString&, int, int, bool, bool) override {
        ++asked;
        waiting = m_main.isWaitingForUser();
        clockRunning = part<QTimer>(m_main, "tmrTlumaczenie")->isActive();
        return AskResultYes;
    }
    bool IsDontShowAgainChecked() const override { return false; }
    void HideQuestion() override {}
    bool StopRequested() const override { return false; }
    int asked = 0;
    bool waiting = false;
    bool clockRunning = true;

private:
    TfrmMain& m_main;
};

TEST_F(TranslateCommandsTest, TheClockStandsStillWhileTheLineBreakQuestionWaits) {
    FakeTools(window()).RemoveLineBreaksInRange = [](TfraTranslationWindow&, qint32&, qint32&) {};
    const QString line40 = QString(40, u'a');
    setSource(line40 + u"\r"_s + line40 + u"\r"_s + line40 + u"\rmore"_s);
    ASSERT_TRUE(tab().LikelyHardLineBreaks());
    AskInterface& before = ProgramAsk();
    ClockWatchingAsk watching(window());
    SetProgramAsk(&watching);
    translateAll();
    SetProgramAsk(&before);
    ASSERT_EQ(watching.asked, 1);
    EXPECT_TRUE(watching.waiting);
    EXPECT_FALSE(watching.clockRunning);
    EXPECT_FALSE(window().isWaitingForUser());
}

TEST_F(TranslateCommandsTest, TheSourceIsCopiedWithoutTouchingTheClipboard) {
    struct Case {
        int option;
        QString target;
    };
    const Case cases[] = {
        {1, u"The house.\rIt is small.\rDas Haus.\rIT ist klein."_s},
        {2, u"Das Haus.\rIT ist klein.\rThe house.\rIt is small."_s},
        {3, u"The house.\rDas Haus.\rIt is small.\rIT ist klein."_s},
    };
    QApplication::clipboard()->setText(u"the user's"_s);
    for (const Case& c : cases) {
        TransSettings->CopySource = c.option;
        setSource(u"The house.\rIt is small."_s);
        translateAll();
        EXPECT_EQ(targetText(), c.target) << c.option;
        EXPECT_EQ(QApplication::clipboard()->text(), u"the user's"_s) << c.option;
        // The segments still point at the translations.
        const TTrackSegment first = tab().TargetTrack().SegmentByIndex(0);
        EXPECT_EQ(tab().TargetView().textRange(first.start, first.end - first.start), u"Das Haus."_s) << c.option;
    }
}

TEST_F(TranslateCommandsTest, SafetyFilesAtMostEveryThirtySecondsAndAtTheEndApartForEachTab) {
    QDateTime now(QDate(2026, 3, 1), QTime(10, 0));
    int step = 0;
    FakeSystem(window()).CurrentTime = [&] { return now.addSecs(step); };
    int saves = 0;
    OnWorkerCreated(window(), [&](TTranslatorThread& worker) {
        QObject::connect(&worker, &QThread::finished,
                         [&saves, &worker] { saves = worker.safetySaveCount(); });
    });
    setSource(u"The house.\rThe tree.\rThe house.\rThe tree."_s);
    // The clock stands still: the source, the first paragraph's target and the final target.
    translateAll();
    EXPECT_EQ(saves, 3);
    const QString folder = TransSettings->DataFolder;
    EXPECT_TRUE(QFileInfo::exists(folder + u"topende.rtf"_s));
    EXPECT_TRUE(QFileInfo::exists(folder + u"botende.rtf"_s));
    // Every paragraph 31 seconds later: each one saves.
    FakeSystem(window()).CurrentTime = [&] { return now.addSecs(31 * ++step); };
    translateAll();
    EXPECT_EQ(saves, 1 + 4 + 1);
    // Off: nothing.
    TransSettings->SaveTemporaryFiles = false;
    translateAll();
    EXPECT_EQ(saves, 0);
    TransSettings->SaveTemporaryFiles = true;

    // A second tab of the same pair keeps files of its own.
    window().NewTab();
    EXPECT_EQ(tab().tabNumber(), 2);
    setSource(u"The tree."_s);
    translateAll();
    EXPECT_TRUE(QFileInfo::exists(folder + u"botende2.rtf"_s));
    EXPECT_TRUE(QFileInfo::exists(folder + u"topende2.rtf"_s));
    EXPECT_EQ(TTranslatorThread::SafetyFileName(LanguageEnglish, LanguageGerman, false, 1), u"botende.rtf"_s);
}

TEST_F(TranslateCommandsTest, UnknownWordsAreMarkedAndUnmarkedAndRenderingsColoured) {
    script->UnknownWords = {u"zorb"_s};
    script->Renderings[u"tree"_s] = u"{Baum|Stamm}"_s;
    setSource(u"The zorb is small, the tree."_s);
    translateAll();
    RichTextView& source = tab().SourceView();
    RichTextView& target = tab().TargetView();
    const quint32 red = RgbOfColour(TransSettings->FontUnknown.Colour);
    const quint32 teal = RgbOfColour(TransSettings->FontPolysemantic.Colour);
    const quint32 untranslated = RgbOfColour(TransSettings->FontNotTranslated.Colour);
    EXPECT_EQ(source.formatAt(5).colour, std::optional<quint32>(red));
    EXPECT_NE(source.formatAt(1).colour, std::optional<quint32>(red));
    const QString out = targetText();
    // The engine writes the unknown word as a noun.
    ASSERT_EQ(out, u"Das Zorb ist klein, THE {Baum|Stamm}."_s);
    EXPECT_EQ(target.formatAt(int(out.indexOf(u"Zorb"_s)) + 1).colour, std::optional<quint32>(untranslated));
    EXPECT_EQ(target.formatAt(int(out.indexOf(u"{Baum"_s)) + 1).colour, std::optional<quint32>(teal));
    // The highlight stays on the rendering: the comma and the text after it are not coloured.
    EXPECT_NE(target.formatAt(int(out.indexOf(u","_s))).colour, std::optional<quint32>(untranslated));
    EXPECT_NE(target.formatAt(int(out.indexOf(u"ist"_s))).colour, std::optional<quint32>(untranslated));
    EXPECT_NE(target.formatAt(int(out.indexOf(u"."_s))).colour, std::optional<quint32>(teal));

    // Known now: the marking goes.
    script->UnknownWords.clear();
    translateAll();
    EXPECT_NE(source.formatAt(5).colour, std::optional<quint32>(red));
    // Highlighting off: nothing coloured.
    script->UnknownWords = {u"zorb"_s};
    TransSettings->HighlightUnknown = false;
    TransSettings->HighlightNotTranslated = false;
    TransSettings->HighlightPolysemantic = false;
    translateAll();
    EXPECT_NE(source.formatAt(5).colour, std::optional<quint32>(red));
    EXPECT_NE(target.formatAt(int(out.indexOf(u"{Baum"_s)) + 1).colour, std::optional<quint32>(teal));
}

TEST_F(TranslateCommandsTest, TheUsersOwnColourIsNoMarkAndStaysOnBothSides) {
    // The user made "house" red, the colour of the unknown-word marking.
    setSource(u"The house is small."_s);
    RichTextView& source = tab().SourceView();
    RichTextView& target = tab().TargetView();
    const quint32 red = RgbOfColour(TransSettings->FontUnknown.Colour);
    RichTextCharFormat userRed;
    userRed.colour = red;
    source.setSelection(4, 5);
    source.mergeCurrentFormat(userRed, RichTextPartColour);
    source.setSelection(0, 0);
    translateAll();
    EXPECT_EQ(source.formatAt(5).colour, std::optional<quint32>(red));
    const QString out = targetText();
    ASSERT_EQ(out, u"Das Haus ist klein."_s);
    // The source's formatting goes with the word into the target.
    EXPECT_EQ(target.formatAt(int(out.indexOf(u"Haus"_s)) + 1).colour, std::optional<quint32>(red));
    EXPECT_NE(target.formatAt(int(out.indexOf(u"ist"_s)) + 1).colour, std::optional<quint32>(red));
}

TEST_F(TranslateCommandsTest, MarksAnEarlierRunLeftGoEvenWhereThisRunSeesNoWord) {
    setSource(u"The house is small. The tree."_s);
    RichTextView& source = tab().SourceView();
    const quint32 red = RgbOfColour(TransSettings->FontUnknown.Colour);
    // A run in the other direction marked "small. The" as one word; this run's words are other ones.
    ApplyWordMarks(source, {{13, 23, true}}, *TransSettings);
    ASSERT_EQ(source.formatAt(18).colour, std::optional<quint32>(red));
    translateAll();
    for (const int position : {13, 17, 18, 19, 22})
        EXPECT_NE(source.formatAt(position).colour, std::optional<quint32>(red)) << position;
    // Its own marks stay, and go again once the word is known.
    script->UnknownWords = {u"tree"_s};
    translateAll();
    EXPECT_EQ(source.formatAt(25).colour, std::optional<quint32>(red));
    script->UnknownWords.clear();
    translateAll();
    EXPECT_NE(source.formatAt(25).colour, std::optional<quint32>(red));
}

TEST_F(TranslateCommandsTest, TranslatedSentencesGoToTheArchiveOneWordOnlyWithAColon) {
    TransSettings->AddTranslationToArchive = true;
    script->Renderings[u"Note"_s] = u"Hinweis:"_s;
    setSource(u"The house is small. House. Note"_s);
    translateAll();
    TDictionariesSubset* subset = DictionariesSets().SubsetForLanguages(LanguageEnglish, LanguageGerman, 1);
    ASSERT_TRUE(subset && subset->SentenceArchive);
    TTransSentencesDictionary& archive = *subset->SentenceArchive;
    int index = -1;
    EXPECT_TRUE(archive.FindSentence(u"The house is small."_s, 100, index));
    EXPECT_FALSE(archive.FindSentence(u"House."_s, 100, index));
    EXPECT_TRUE(archive.FindSentence(u"Note"_s, 100, index));
    // Off: nothing more is stored.
    TransSettings->AddTranslationToArchive = false;
    setSource(u"The tree is big."_s);
    translateAll();
    EXPECT_FALSE(archive.FindSentence(u"The tree is big."_s, 100, index));
}

TEST_F(TranslateCommandsTest, ASentenceFromTheArchiveIsWrittenAndNotStoredAgain) {
    scriptedPair().Dictionaries().archive({u"The house is small."_s + QChar(20) + u"Das Häuschen ist klein."_s});
    scriptedPair().Dictionaries().subset();
    TransSettings->UseArchive = true;
    TransSettings->ArchivePercent = 100;
    TransSettings->AddTranslationToArchive = true;
    setSource(u"The house is small. The tree is big."_s);
    translateAll();
    EXPECT_EQ(targetText(), u"Das Häuschen ist klein. Das Baum ist groß."_s);
    TTransSentencesDictionary& archive =
        *DictionariesSets().SubsetForLanguages(LanguageEnglish, LanguageGerman, 1)->SentenceArchive;
    int index = -1;
    ASSERT_TRUE(archive.FindSentence(u"The house is small."_s, 100, index));
    // Only the archive's own translation: nothing that was not written.
    EXPECT_EQ(archive.GetSentence(index).Translations.Count(), 1);
    EXPECT_TRUE(archive.FindSentence(u"The tree is big."_s, 100, index));
}

TEST_F(TranslateCommandsTest, AFailedSafetySaveIsLoggedAndTheRunGoesOn) {
    QTemporaryDir blocked;
    // A folder where the files should go, but a plain file stands there.
    const QString folder = blocked.filePath(u"file"_s);
    QFile(folder).open(QIODevice::WriteOnly);
    TransSettings->DataFolder = folder + u'/';
    QString failure;
    OnWorkerCreated(window(), [&](TTranslatorThread& worker) {
        QObject::connect(&worker, &QThread::finished,
                         [&failure, &worker] { failure = worker.safetySaveFailure(); });
    });
    const qsizetype logged = TransSettings->Log.size();
    setSource(u"The house is small."_s);
    translateAll();
    EXPECT_EQ(targetText(), u"Das Haus ist klein."_s);
    EXPECT_EQ(failure, folder + u"/botende.rtf"_s);
    EXPECT_GT(TransSettings->Log.size(), logged);
    EXPECT_TRUE(questions().isEmpty());
}

TEST_F(TranslateCommandsTest, TheClipboardIsPastedAtTheEndOfTheSourceAndOnlyItIsTranslated) {
    QApplication::clipboard()->clear();
    window().TlumaczSchowek(2);
    EXPECT_EQ(questionTexts(), QStringList{u"The clipboard is empty!"_s});
    EXPECT_EQ(part<QTabWidget>(window(), "pgcTrans")->count(), 1);

    setSource(u"The tree is big."_s);
    translateAll();
    QApplication::clipboard()->setText(u"The house is small."_s);
    window().TlumaczSchowek(1);
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(tab().SourceView().text(), u"The tree is big.The house is small."_s);
    EXPECT_EQ(targetText(), u"Das Baum ist groß.Das Haus ist klein."_s);
    // Mode 2: a new tab with the clipboard alone.
    window().TlumaczSchowek(2);
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(part<QTabWidget>(window(), "pgcTrans")->count(), 2);
    EXPECT_EQ(targetText(), u"Das Haus ist klein."_s);
}

TEST_F(TranslateCommandsTest, TheSubjectOfTheTextChoosesTheProfileOfTheRun) {
    QString text;
    for (int n = 0; n < 4; ++n)
        text += u"The computer has a disk and a monitor. The software needs the hardware. "_s;
    setSource(text);
    ByteSet codes;
    OnWorkerCreated(window(), [&](TTranslatorThread& worker) { codes = worker.Settings->ChosenTopicCodes; });
    TransSettings->AutodetectTopic = true;
    translateAll();
    EXPECT_EQ(TransSettings->Topics.GetChosenCodes(), codes);
    ByteSet computing;
    computing.set(19);
    EXPECT_TRUE((codes & computing).any());
    // A text of no subject chooses none.
    setSource(u"The house is small."_s);
    translateAll();
    EXPECT_FALSE((codes & computing).any());
}

TEST_F(TranslateCommandsTest, TheDirectionQuestionCanCancelTheRun) {
    TransSettings->CheckTextDirection = true;
    setSource(u"Der Mann und die Frau sind in dem Haus, und das ist nicht mit der Frau, aber die Kinder sind "
              "mit dem Mann und der Frau in dem Haus, und das ist so, und die Frau ist nicht hier."_s);
    ASSERT_EQ(tab().DetectEditorLanguage(0), LanguageGerman) << "the text is taken for German";
    recordRuns();
    answer({AskResultCancel});
    window().actTlumaczExecute();
    EXPECT_TRUE(runs.isEmpty());
    ASSERT_EQ(questions().size(), 1);
    EXPECT_EQ(questions()[0].text, TransSettings->Texts.Text(TGuiText::DirectionQuestion));
    // No: the run goes on in the tab's direction; the box turns the question off.
    answer({AskResultNo}, true);
    translateAll();
    EXPECT_EQ(runs.size(), 1);
    EXPECT_EQ(tab().pair(), 14);
    EXPECT_FALSE(TransSettings->CheckTextDirection);
}

} // namespace
} // namespace wf::testing
