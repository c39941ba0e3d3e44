/*
 * Drives a file translation controller through whole batches and checks the files, list entries,
 * questions and status texts it leaves behind. A test adds files, queues its answers to the coming
 * questions, starts the batch and waits until the controller is idle. The shared script supplies
 * the word renderings and can hold a translation at a gate, so that a test can stop the batch or
 * destroy the controller at a known point. Two tests need no controller: one checks a table of
 * action states, the other the replacing of a paragraph's text.
 */
#include "file_translator_fixture.h"

#include "engine/workers/trans_threads.h"
#include "file-translator/document_lines_thread.h"
#include "foundation/language/language_table.h"
#include "foundation/product/gui_texts.h"
#include "tests/qt_event_loop.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace wf::testing {
namespace {

// Answers the encoding question by a test's function.
class FakeEncodingChooser : public HtmlEncodingChooser {
public:
    // A test must set this before the chooser is used, since calling an empty std::function
    // throws. The arguments are filled by reference; a return of false counts as a cancel.
    std::function<bool(bool&, int&, bool&)> Answer;
    bool ChooseHtmlEncoding(bool& chosen, int& encoding, bool& applyToAll) override {
        return Answer(chosen, encoding, applyToAll);
    }
};

class BatchTest : public FileTranslatorTest {
protected:
    void SetUp() override {
        FileTranslatorTest::SetUp();
        controller = std::make_unique<TFileTranslatorController>(list, ask());
        controller->SetCurrentPair(englishGerman());
        // Translated entries stay on the list by default, so a test can look them up by row
        // afterwards; the tests about removal switch this on.
        controller->SetRemoveTranslated(false);
        script->Renderings = {{u"house"_s, u"Haus"_s}, {u"small"_s, u"klein"_s}};
        connect();
    }
    void TearDown() override {
        // A test may end, also by a failed ASSERT, while the script still holds a translation.
        // Opening it first lets such a worker run on before the controller goes.
        script->Open();
        controller.reset();
        FileTranslatorTest::TearDown();
    }
    void connect() {
        // No context object is given, so the lambda runs directly in the thread that emits. The
        // connection ends with the controller, which TearDown drops while the fixture still
        // exists.
        QObject::connect(controller.get(), &TFileTranslatorController::statusChanged,
                         [this](const QString& text) { statuses << text; });
    }
    // Returns the new entry's row, which the tests use as an index into list and as a selected
    // row.
    int add(const QString& name, const QByteArray& bytes) { return controller->AddFile(write(name, bytes)); }
    static QString en(TGuiText id) { return GetGuiText(LanguageEnglish, id); }

    // The controller works on this very object, so list is declared first and outlives it.
    TListaPlikow list;
    std::unique_ptr<TFileTranslatorController> controller;
    QStringList statuses;
};

TEST(FileTransActions, EnabledStatesFollowTheBusyStateAndTheSelection) {
    // busy, selected, empty -> open, current, selected, all, rename, delete selected, delete translated,
    // direction menu, button, current stops.
    const struct {
        bool busy;
        int selected;
        bool empty;
        TFileTransActionStates states;
    } cases[] = {
        {false, 0, true, {true, false, false, false, false, false, false, false, false, false}},
        {false, 0, false, {true, false, false, true, false, false, true, false, true, false}},
        {false, 1, false, {true, true, true, true, true, true, true, true, true, false}},
        {false, 2, false, {true, false, true, true, true, true, true, true, true, false}},
        {true, 0, false, {false, true, false, false, false, false, false, false, true, true}},
        {true, 2, false, {false, true, false, false, false, false, false, false, true, true}},
    };
    // In the busy rows the selection makes no difference: 0 and 2 selected give the same states.
    // When idle, the action for the current file is on with one selected row and off with none or
    // two.
    for (const auto& c : cases)
        EXPECT_EQ(FileTransActionStates(c.busy, c.selected, c.empty), c.states)
            << c.busy << " " << c.selected << " " << c.empty;
}

TEST_F(BatchTest, HtmlFilesAskOnceWithApplyToAllAndAgainAfterACancel) {
    int asked = 0;
    QList<bool> answers; // false: cancel
    FakeEncodingChooser chooser;
    controller->SetEncodingChooser(&chooser);
    chooser.Answer = [&](bool& chosen, int& encoding, bool& applyToAll) {
        // An index past the end of answers gives true, so an empty list means that the question is
        // confirmed.
        const bool confirm = answers.value(asked++, true);
        // The values are filled in on a cancel too, which lets the second half show that a
        // cancelled choice is not taken over.
        chosen = true;
        encoding = 6;
        applyToAll = true;
        return confirm;
    };
    // The three files are not written to disk; their names are enough. One confirmed answer covers
    // .html, .htm and .xml alike.
    controller->AddFiles({path(u"a.html"_s), path(u"b.htm"_s), path(u"c.xml"_s)});
    EXPECT_EQ(asked, 1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(list.GetItem(i)->ChangeHtmlEncoding);
        EXPECT_EQ(list.GetItem(i)->HtmlEncoding, 6);
    }

    list.Clear();
    asked = 0;
    answers = {false, true};
    // a.html gets the cancel and keeps its encoding 2, although the chooser had filled in 6 for
    // all. b.html is therefore asked about again and confirmed, and c.html takes that answer
    // without a third question.
    controller->AddFiles({path(u"a.html"_s), path(u"b.html"_s), path(u"c.html"_s)});
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(list.GetItem(0)->ChangeHtmlEncoding);
    EXPECT_EQ(list.GetItem(0)->HtmlEncoding, 2);
    EXPECT_TRUE(list.GetItem(2)->ChangeHtmlEncoding);
}

TEST_F(BatchTest, TwoWordDocumentsWarnOnceAfterTheListWasDrawn) {
    bool drawn = false;
    bool drawnBeforeWarning = false;
    QObject::connect(controller.get(), &TFileTranslatorController::listChanged, [&] { drawn = true; });
    // The answer has to be queued before AddFiles, which asks while it runs.
    answer({AskResultYes});
    // The warning is the only question; the list was refreshed before it.
    controller->SetEncodingChooser(nullptr);
    controller->AddFiles({path(u"a.doc"_s), path(u"b.DOC"_s), path(u"c.txt"_s)});
    drawnBeforeWarning = drawn;
    ASSERT_EQ(questions().size(), 1);
    EXPECT_TRUE(questions()[0].text.contains(u"Word"_s));
    EXPECT_TRUE(drawnBeforeWarning);
    EXPECT_EQ(list.Count(), 3);
}

TEST_F(BatchTest, OverwriteNoThenYesTranslatesOnlyTheSecondAsOneOfOne) {
    add(u"one.txt"_s, "The house.");
    add(u"two.txt"_s, "The house is small.");
    write(u"one_trans.txt"_s, "old one");
    write(u"two_trans.txt"_s, "old two");
    // The answers are used in the order of the entries: No for one.txt, Yes for two.txt.
    answer({AskResultNo, AskResultYes});
    ASSERT_TRUE(controller->TranslateFiles(TranslateKindAll, {}));
    ASSERT_TRUE(waitIdle(*controller));
    EXPECT_EQ(questions().size(), 2);
    EXPECT_TRUE(questions()[0].text.contains(path(u"one_trans.txt"_s)));
    EXPECT_EQ(read(path(u"one_trans.txt"_s)), "old one");
    EXPECT_TRUE(QString::fromUtf8(read(path(u"two_trans.txt"_s))).contains(u"klein"_s));
    EXPECT_FALSE(list.GetItem(0)->Translated);
    EXPECT_TRUE(list.GetItem(1)->Translated);
    // The No takes one.txt out before the files are counted, so the status says 1 of 1 and not 2
    // of 2.
    EXPECT_TRUE(statuses.contains(u"Translating file 1 of 1"_s));
    EXPECT_EQ(statuses.last(), en(TGuiText::TranslationFinished));
}

TEST_F(BatchTest, CancelAtAnOverwriteQuestionTranslatesNothing) {
    add(u"one.txt"_s, "The house.");
    add(u"two.txt"_s, "The house.");
    write(u"one_trans.txt"_s, "old one");
    // Unlike a No, Cancel gives up the whole batch: two.txt has no existing target to ask about,
    // but it is not translated either and is left unmarked.
    answer({AskResultCancel});
    EXPECT_FALSE(controller->TranslateFiles(TranslateKindAll, {}));
    EXPECT_FALSE(controller->Busy());
    EXPECT_FALSE(QFileInfo::exists(path(u"two_trans.txt"_s)));
    EXPECT_EQ(read(path(u"one_trans.txt"_s)), "old one");
    EXPECT_FALSE(list.GetItem(1)->Marked);
}

TEST_F(BatchTest, StopDuringTheSecondOfThreeFiles) {
    for (const char* name : {"a.txt", "b.txt", "c.txt"})
        add(QString::fromLatin1(name), "The house.");
    QSignalSpy progress(controller.get(), &TFileTranslatorController::progressRange);
    // Held before the start, so that the worker cannot run through the files before the test gets
    // to look.
    script->Hold();
    ASSERT_TRUE(controller->TranslateFiles(TranslateKindAll, {}));
    script->Release(1);
    // With one sentence in each file, a count of 2 means that a.txt has gone through the gate and
    // b.txt is waiting at it, so a_trans.txt must be on disk by now.
    ASSERT_TRUE(pumpUntil([&] { return script->Arrived() >= 2; }));
    EXPECT_TRUE(QFileInfo::exists(path(u"a_trans.txt"_s)));

    bool heldWhileAsked = false;
    QObject::connect(controller.get(), &TFileTranslatorController::aboutToAskStop, [&] {
        // Looked at inside the signal, because the worker has to be suspended already when the
        // question is about to be asked.
        heldWhileAsked = controller->CurrentWorker() && controller->CurrentWorker()->IsSuspended();
    });
    answer({AskResultYes});
    EXPECT_TRUE(controller->StopTranslation());
    EXPECT_TRUE(heldWhileAsked);
    ASSERT_TRUE(waitIdle(*controller));

    EXPECT_TRUE(list.GetItem(0)->Translated);
    EXPECT_FALSE(list.GetItem(1)->Translated);
    EXPECT_FALSE(list.GetItem(2)->Translated);
    EXPECT_FALSE(QFileInfo::exists(path(u"b_trans.txt"_s)));
    EXPECT_FALSE(QFileInfo::exists(path(u"c_trans.txt"_s)));
    EXPECT_EQ(controller->StatusText(), en(TGuiText::InterruptedByUser));
    ASSERT_FALSE(progress.isEmpty());
    // An interrupted batch must end like a finished one here: the last progressRange signal
    // carries the same number as its second and third argument.
    const QList<QVariant> last = progress.last();
    EXPECT_EQ(last[2].toInt(), last[1].toInt()); // full
}

TEST_F(BatchTest, StopAnsweredNoLetsTheBatchGoOn) {
    add(u"a.txt"_s, "The house.");
    script->Hold();
    ASSERT_TRUE(controller->TranslateFiles(TranslateKindAll, {}));
    ASSERT_TRUE(pumpUntil([&] { return script->Arrived() >= 1; }));
    answer({AskResultNo});
    EXPECT_FALSE(controller->StopTranslation());
    // The worker is still held at the gate, so the No alone does not let it finish. If the
    // controller had left it suspended after the answer, the wait below would fail.
    script->Open();
    ASSERT_TRUE(waitIdle(*controller));
    EXPECT_TRUE(list.GetItem(0)->Translated);
}

TEST_F(BatchTest, RemoveTranslatedStillReachesTheNextMarkedEntry) {
    controller->SetRemoveTranslated(true);
    add(u"a.txt"_s, "The house.");
    add(u"b.txt"_s, "The house.");
    add(u"skip.txt"_s, "The house.");
    add(u"c.txt"_s, "The house.");
    // Removing finished entries shifts the rows under the running batch: once a.txt and b.txt are
    // gone, c.txt has moved from row 3 to row 1. The batch must therefore go by the marks and not
    // by the row numbers it was given.
    ASSERT_TRUE(controller->TranslateFiles(TranslateKindSelected, {0, 1, 3}));
    ASSERT_TRUE(waitIdle(*controller));
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(QFileInfo(list.GetItem(0)->Source).fileName(), u"skip.txt"_s);
    for (const char* name : {"a_trans.txt", "b_trans.txt", "c_trans.txt"})
        EXPECT_TRUE(QFileInfo::exists(path(QString::fromLatin1(name)))) << name;
    EXPECT_FALSE(QFileInfo::exists(path(u"skip_trans.txt"_s)));
}

TEST_F(BatchTest, TargetEncodings) {
    // A .doc target is RTF; a UTF-16 source stays UTF-16; unmarked UTF-8 stays UTF-8 without a mark; a
    // code-page source is written in the code page.
    add(u"one.txt"_s, "The small house.");
    list.GetItem(0)->Target = path(u"result.doc"_s);
    // These two bytes are the little-endian UTF-16 mark, so the loop below puts the low byte of a
    // character before the high one: T, 0x0054, becomes 54 00.
    QByteArray utf16("\xFF\xFE", 2);
    for (const QChar c : u"The house."_s) {
        utf16.append(char(c.unicode() & 0xFF));
        utf16.append(char(c.unicode() >> 8));
    }
    add(u"wide.txt"_s, utf16);
    // The same dash stands in two files: as three UTF-8 bytes here, and in the next one as a lone
    // 0x96, which is not valid UTF-8 but is a dash in Windows-1252.
    add(u"plain.txt"_s, "The house \xE2\x80\x93 small.");
    add(u"ansi.txt"_s, "The house \x96 small.");
    ASSERT_TRUE(controller->TranslateFiles(TranslateKindAll, {}));
    ASSERT_TRUE(waitIdle(*controller));

    EXPECT_TRUE(read(path(u"result.doc"_s)).startsWith("{\\rtf"));
    const QByteArray wide = read(path(u"wide_trans.txt"_s));
    EXPECT_TRUE(wide.startsWith("\xFF\xFE"));
    // Steps over the two bytes of the mark; the rest is two bytes a code unit, hence the halved
    // size.
    EXPECT_TRUE(
        QString::fromUtf16(reinterpret_cast<const char16_t*>(wide.constData() + 2), (wide.size() - 2) / 2)
            .contains(u"Haus"_s));
    const QByteArray plain = read(path(u"plain_trans.txt"_s));
    EXPECT_FALSE(plain.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(plain.contains("\xE2\x80\x93"));
    const QByteArray ansi = read(path(u"ansi_trans.txt"_s));
    EXPECT_FALSE(ansi.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(ansi.contains('\x96'));
}

TEST_F(BatchTest, RichTextSourceKeepsItsFormats) {
    add(u"bold.rtf"_s, "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\b The house.\\b0\\par Small.}");
    ASSERT_TRUE(controller->TranslateFiles(TranslateKindAll, {}));
    ASSERT_TRUE(waitIdle(*controller));
    const QByteArray rtf = read(path(u"bold_trans.rtf"_s));
    EXPECT_TRUE(rtf.startsWith("{\\rtf"));
    EXPECT_TRUE(rtf.contains("Haus"));
    EXPECT_TRUE(rtf.contains("\\b"));
}

TEST_F(BatchTest, HtmlFileGoesRawThroughTheHtmlWorker) {
    // The word "house" stands in an attribute and in the text: the first must stay as it is, the
    // second must become Haus.
    add(u"page.html"_s, "<html><body><p class=\"house\">The house.</p></body></html>");
    ASSERT_TRUE(controller->TranslateFiles(TranslateKindAll, {}));
    ASSERT_TRUE(waitIdle(*controller));
    const QByteArray html = read(path(u"page_trans.html"_s));
    EXPECT_TRUE(html.contains("class=\"house\"")) << html.constData();
    EXPECT_TRUE(html.contains("Haus")) << html.constData();
    EXPECT_TRUE(list.GetItem(0)->Translated);
}

TEST_F(BatchTest, FailuresKeepTheEntryAndShowTheirTextUntilTheNextRun) {
    controller->SetRemoveTranslated(true);
    // A source that is gone, a target that cannot be written, a worker that fails, one out of memory.
    const int gone = add(u"gone.txt"_s, "The house.");
    // Removed after it was added, so the entry is on the list and the failure comes when the batch
    // opens the file.
    QFile::remove(path(u"gone.txt"_s));
    const int unsaved = add(u"unsaved.txt"_s, "The house.");
    list.GetItem(unsaved)->Target = path(u"no-such-folder/unsaved.txt"_s);
    script->FailingWord = u"broken"_s;
    script->OutOfMemoryWord = u"huge"_s;
    const int failing = add(u"failing.txt"_s, "The broken house.");
    const int memory = add(u"memory.txt"_s, "The huge house.");
    // This entry stands last, so when it leaves the list the four failing ones keep rows 0 to 3,
    // and the numbers returned above still serve as indexes.
    const int good = add(u"good.txt"_s, "The house.");
    (void)good;
    ASSERT_TRUE(controller->TranslateFiles(TranslateKindAll, {}));
    ASSERT_TRUE(waitIdle(*controller));

    // The good file left the list; the others stay, untranslated, with what went wrong.
    ASSERT_EQ(list.Count(), 4);
    EXPECT_EQ(list.GetItem(gone)->ErrorTextId, TGuiText::OpenFailed);
    EXPECT_EQ(list.GetItem(unsaved)->ErrorTextId, TGuiText::SaveFailed);
    EXPECT_EQ(list.GetItem(failing)->ErrorTextId, TGuiText::UnknownError);
    EXPECT_EQ(list.GetItem(memory)->ErrorTextId, TGuiText::OutOfMemory);
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(list.GetItem(i)->Translated) << i;
    EXPECT_FALSE(QFileInfo::exists(path(u"gone_trans.txt"_s)));
    EXPECT_FALSE(QFileInfo::exists(path(u"failing_trans.txt"_s)));
    EXPECT_FALSE(QFileInfo::exists(path(u"memory_trans.txt"_s)));
    EXPECT_TRUE(QFileInfo::exists(path(u"good_trans.txt"_s)));
    EXPECT_EQ(controller->RowStatus(gone), en(TGuiText::OpenFailed));
    // The row shows the message up to its first carriage return.
    EXPECT_EQ(controller->RowStatus(memory),
              GetGuiText(LanguageEnglish, TGuiText::OutOfMemory).section(u'\r', 0, 0));

    // The next run starts clean.
    script->FailingWord.clear();
    // failing.txt no longer meets the failing word, so it is translated and leaves the list, 4
    // entries becoming 3. gone.txt is not selected, yet the new start clears its old error as
    // well.
    ASSERT_TRUE(controller->TranslateFiles(TranslateKindSelected, {failing}));
    ASSERT_TRUE(waitIdle(*controller));
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(controller->RowStatus(gone), en(TGuiText::FileNotTranslated));
}

TEST_F(BatchTest, ATargetThatIsASourceOnTheListIsNeverReplacedWithoutAsking) {
    // This switches off the question for ordinary targets. Both targets here are self.txt, a
    // source on the list, so both entries still raise one; after two No answers nothing is left to
    // translate and the start returns false.
    controller->SetAskIfOverwrite(false);
    const int row = add(u"self.txt"_s, "The house.");
    list.GetItem(row)->Target = list.GetItem(row)->Source;
    const int other = add(u"other.txt"_s, "The small house.");
    list.GetItem(other)->Target = list.GetItem(row)->Source;
    answer({AskResultNo, AskResultNo});
    EXPECT_FALSE(controller->TranslateFiles(TranslateKindAll, {}));
    EXPECT_EQ(questions().size(), 2);
    EXPECT_EQ(read(path(u"self.txt"_s)), "The house.");
}

TEST(DocumentWorker, ParagraphWriteKeepsTheParagraphAndFirstRunFormats) {
    RichTextParagraph paragraph;
    paragraph.format.alignment = RichTextAlignment::Centre;
    RichTextCharFormat bold;
    bold.bold = true;
    // The bold run comes first, so the single run that replaces both must be bold, although
    // "house" was plain.
    paragraph.runs = {RichTextRun{u"The "_s, bold}, RichTextRun{u"house"_s, {}}};
    TTransThreadDocument::ReplaceParagraphText(paragraph, u"Das Haus"_s);
    ASSERT_EQ(paragraph.runs.size(), 1);
    EXPECT_EQ(paragraph.text(), u"Das Haus"_s);
    EXPECT_TRUE(paragraph.runs[0].format.bold);
    EXPECT_EQ(paragraph.format.alignment, RichTextAlignment::Centre);
}

} // namespace
} // namespace wf::testing

namespace wf::testing {
namespace {

TEST_F(BatchTest, ControllerGoneDuringABatchStopsItsWorkerAndStartsNoOther) {
    add(u"a.txt"_s, "The house.");
    add(u"b.txt"_s, "The house.");
    script->Hold();
    ASSERT_TRUE(controller->TranslateFiles(TranslateKindAll, {}));
    ASSERT_TRUE(pumpUntil([&] { return script->Arrived() >= 1; }));
    // The list cannot lose entries under a running batch.
    controller->DeleteEntries({0});
    EXPECT_EQ(list.Count(), 2);
    // The worker is still waiting in the held script, so destroying the controller has to end it
    // without the gate being opened.
    controller.reset();
    // Delivers what was queued before the controller went; an event that still started b.txt would
    // raise Arrived to 2.
    QCoreApplication::processEvents();
    EXPECT_EQ(script->Arrived(), 1);
    EXPECT_FALSE(QFileInfo::exists(path(u"a_trans.txt"_s)));
    EXPECT_FALSE(QFileInfo::exists(path(u"b_trans.txt"_s)));
}

} // namespace
} // namespace wf::testing
