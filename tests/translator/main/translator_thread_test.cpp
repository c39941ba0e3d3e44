// The translator's worker on its own: paragraphs and line breaks, chunks of long paragraphs, the
// formatting carried over, the word links, failures and the pause gate.

#include "foundation/settings/trans_settings.h"
#include "platform/ui/text_edit_view.h"
#include "tests/qt_event_loop.h"
#include "tests/translator/support/window_fixture.h"
#include "translator/main/translator_thread.h"

#include <QEventLoop>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace wf::testing {
namespace {

// Records what the worker reports.
class RecordingHost : public TTranslationHost {
public:
    void SetProgressMin(qint32 value) override { Min = value; }
    void SetProgressMax(qint32 value) override { Max = value; }
    // Every reported position is kept in order, so a test can look at the last one.
    void SetProgressPosition(qint32 value) override { Positions << value; }
    void SetProgressMoved() override { ++Moves; }
    void SetWaitingForUser(bool) override {}
    void ShowMessage(const QString& text) override { Messages << text; }

    // Both limits start at -1 because 0 is a real minimum: a limit that was never reported can
    // then be told from one reported as 0.
    qint32 Min = -1;
    qint32 Max = -1;
    QList<qint32> Positions;
    int Moves = 0;
    QStringList Messages;
};

// The worker gets pointers to the editors, the two tracking lists and the host, all of them
// fixture members. Each test holds its worker in a local, which is destroyed before these members
// are. The views are declared after the editors they wrap, so they are also destroyed first.
class TranslatorThreadTest : public TranslatorWindowTest {
protected:
    void SetUp() override {
        TranslatorWindowTest::SetUp();
        // A word without an entry here comes out in capitals, and the lookup minds case: "small"
        // gives "klein", but "Small" gives "SMALL" and "It" gives "IT". The expected texts below
        // rely on this to show which words were looked up and missed.
        script->Renderings = {{u"The"_s, u"Das"_s}, {u"house"_s, u"Haus"_s}, {u"is"_s, u"ist"_s},
                              {u"small"_s, u"klein"_s}};
    }

    // A worker over the two editors, for the whole source unless a range is given.
    std::unique_ptr<TTranslatorThread> worker(qint32 position = 0, qint32 end = -1) {
        auto made = std::make_unique<TTranslatorThread>();
        TTranslatorRunSetup setup;
        setup.SourceEdit = &source;
        setup.TargetEdit = &target;
        setup.Host = &host;
        setup.SourceTrack = &sourceTrack;
        setup.TargetTrack = &targetTrack;
        setup.Position = position;
        // A negative end stands for the length of the source at this moment, so a test must set
        // its text before it calls worker(). Text put in later would not be covered by the range.
        setup.End = end < 0 ? sourceView.length() : end;
        made->Configure(setup);
        made->SetLanguagePair(14);
        return made;
    }

    QTextEdit source;
    QTextEdit target;
    TextEditView sourceView{&source};
    TextEditView targetView{&target};
    TTrackWindow sourceTrack;
    TTrackWindow targetTrack;
    RecordingHost host;
};

TEST_F(TranslatorThreadTest, ParagraphsAndLineBreaksComeOverAsTheyStand) {
    struct Case {
        const char* name;
        QString source;
        QString target;
    };
    // Each \r in the source has to come back as one \r, including the one for an empty paragraph.
    // The \n within a paragraph also ends up as \r in the target, and the words on both sides of
    // it are still translated.
    const Case cases[] = {
        {"one sentence", u"The house is small."_s, u"Das Haus ist klein."_s},
        {"two paragraphs", u"The house.\rIt is small."_s, u"Das Haus.\rIT ist klein."_s},
        {"an empty line between", u"The house.\r\rIs small."_s, u"Das Haus.\r\rIS klein."_s},
        {"a range starting on a line break", u"\rThe house."_s, u"\rDas Haus."_s},
        {"a NUL is skipped", u"The house.\r"_s + QChar(0) + u"Small."_s, u"Das Haus.\rSMALL."_s},
        {"a line break inside a paragraph", u"The house\nis small."_s, u"Das Haus\rist klein."_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sourceView.setText(c.source);
        // The target is emptied so that the exact comparison sees the output of this case alone.
        targetView.setText(QString());
        auto run = worker();
        ASSERT_TRUE(runWorker(*run));
        // Result 0 is a run without failure; the failure test further down expects 1 and 2.
        EXPECT_EQ(run->result(), 0);
        EXPECT_TRUE(run->reachedEnd());
        EXPECT_EQ(targetView.text(), c.target);
    }
}

TEST_F(TranslatorThreadTest, EverySentenceIsOneSegmentInBothListsWithItsWordsLinked) {
    sourceView.setText(u"The house is small. The house."_s);
    auto run = worker();
    ASSERT_TRUE(runWorker(*run));
    ASSERT_EQ(sourceTrack.Count(), 2);
    ASSERT_EQ(targetTrack.Count(), 2);
    const QString translation = targetView.text();
    EXPECT_EQ(translation, u"Das Haus ist klein. Das Haus."_s);
    for (int n = 0; n < 2; ++n) {
        const TTrackSegment from = sourceTrack.SegmentOfList(n);
        const TTrackSegment to = targetTrack.SegmentOfList(n);
        // The shared index is what ties a source segment to its translation.
        EXPECT_EQ(from.index, to.index);
        // A segment may take in the blank between two sentences, hence the trimming before the
        // comparison.
        const QString sentence = sourceView.textRange(from.start, from.end - from.start).trimmed();
        EXPECT_EQ(sentence, n == 0 ? u"The house is small."_s : u"The house."_s);
        EXPECT_EQ(targetView.textRange(to.start, to.end - to.start).trimmed(),
                  n == 0 ? u"Das Haus ist klein."_s : u"Das Haus."_s);
    }
    // "house" in the first sentence and its rendering, linked by number.
    const TTrackSegment first = sourceTrack.SegmentOfList(0);
    // Words are numbered from 0, so "house" is number 1 after "The". Word positions count from the
    // start of their segment: here "house" runs from 4 to 9 and "Haus" from 4 to 8, and the
    // segment's start has to be added to reach the text in the view.
    const TTrackWord sourceWord = sourceTrack.WordOfSegment(first.index, 1);
    EXPECT_EQ(sourceView.textRange(first.start + sourceWord.start, sourceWord.end - sourceWord.start), u"house"_s);
    const TTrackSegment rendered = targetTrack.SegmentOfList(0);
    // The rendering is looked up by the number stored in the source word, not by its place in the
    // German sentence, so the link would also hold where the word order differs.
    const TTrackWord targetWord = targetTrack.WordOfSegment(rendered.index, sourceWord.number);
    EXPECT_EQ(targetView.textRange(rendered.start + targetWord.start, targetWord.end - targetWord.start), u"Haus"_s);
    EXPECT_EQ(targetWord.sourceText, u"house"_s);
    // The lists also keep the length of the text they describe, which must agree with the editors
    // after the run.
    EXPECT_EQ(sourceTrack.TextLength(), sourceView.length());
    EXPECT_EQ(targetTrack.TextLength(), targetView.length());
}

TEST_F(TranslatorThreadTest, WithoutAutomaticCorrectionSegmentsCarryNoWordLinks) {
    struct Case {
        const char* name;
        bool autocorrection;
        bool quick;
    };
    // The second case leaves automatic correction on, so quick translation by itself has to keep
    // the word links out.
    for (const Case& c : {Case{"correction off", false, false}, Case{"quick translation", true, true}}) {
        SCOPED_TRACE(c.name);
        // Both lists belong to the fixture and still hold the segment of the previous round;
        // without clearing them the counts of 1 would not hold.
        sourceTrack.Clear();
        targetTrack.Clear();
        sourceView.setText(u"The house is small."_s);
        auto run = worker();
        auto settings = std::make_shared<TSettingsSnapshot>();
        settings->UseAutocorrection = c.autocorrection;
        settings->QuickTranslation = c.quick;
        // The snapshot has to be in place before the worker starts.
        run->Settings = settings;
        ASSERT_TRUE(runWorker(*run));
        // The sentences are still paired as segments; only the links between their words are
        // missing.
        ASSERT_EQ(sourceTrack.Count(), 1);
        ASSERT_EQ(targetTrack.Count(), 1);
        EXPECT_EQ(sourceTrack.SegmentOfList(0).wordCount, 0);
        EXPECT_EQ(targetTrack.SegmentOfList(0).wordCount, 0);
    }
}

TEST_F(TranslatorThreadTest, ALongParagraphGoesToTheEngineInChunksWithTheRightPositions) {
    QStringList sentences;
    QString paragraph;
    // The loop stops at the first length of 10000 or more. "Sentence 0 is here." has 19 characters
    // and each further sentence adds a blank: 199 characters after 10 sentences, 2089 after 100,
    // and 10009 after 460, where it ends.
    for (int n = 0; paragraph.size() < 10000; ++n) {
        const QString sentence = u"Sentence %1 is here."_s.arg(n);
        sentences << sentence;
        paragraph += (n > 0 ? u" "_s : QString()) + sentence;
    }
    // A second paragraph, so that the positions after the long one count too.
    sourceView.setText(paragraph + u"\rThe house."_s);
    auto run = worker();
    ASSERT_TRUE(runWorker(*run, 120000));
    EXPECT_EQ(run->result(), 0);
    // The paragraph of 10009 characters must have been cut into three chunks or more, or the test
    // would not show that positions survive a chunk border.
    EXPECT_GE(run->chunkCount(), 3);
    ASSERT_EQ(sourceTrack.Count(), sentences.size() + 1);
    for (int n = 0; n < sentences.size(); ++n) {
        const TTrackSegment segment = sourceTrack.SegmentOfList(n);
        // The loop ends at the first misplaced sentence, because one wrong offset would shift all
        // that follow and flood the output.
        ASSERT_EQ(sourceView.textRange(segment.start, segment.end - segment.start).trimmed(), sentences[n])
            << "sentence " << n;
        const TTrackSegment rendered = targetTrack.SegmentOfList(n);
        // Of these words only "is" has a rendering, so the expected text is the sentence in
        // capitals with IS put back as "ist": "Sentence 7 is here." becomes "SENTENCE 7 ist HERE."
        ASSERT_EQ(targetView.textRange(rendered.start, rendered.end - rendered.start).trimmed(),
                  sentences[n].toUpper().replace(u"IS"_s, u"ist"_s))
            << "sentence " << n;
    }
    const TTrackSegment last = sourceTrack.SegmentOfList(int(sentences.size()));
    EXPECT_EQ(sourceView.textRange(last.start, last.end - last.start), u"The house."_s);
    // The progress ends at the end of the range.
    ASSERT_FALSE(host.Positions.isEmpty());
    // Progress is counted in characters of the source, so it ends at the source's length, whatever
    // the length of the translation.
    EXPECT_EQ(host.Positions.last(), sourceView.length());
    EXPECT_EQ(host.Min, 0);
    EXPECT_EQ(host.Max, sourceView.length());
}

TEST_F(TranslatorThreadTest, ABoldWordGivesABoldRendering) {
    // The source is built from three runs, so the bold format covers exactly the word "house" and
    // neither of the blanks beside it.
    RichTextDocument document;
    RichTextCharFormat bold;
    bold.bold = true;
    document.append(u"The "_s, {});
    document.append(u"house"_s, bold);
    document.append(u" is small."_s, {});
    sourceView.setDocument(document);
    auto run = worker();
    ASSERT_TRUE(runWorker(*run));
    const QString translation = targetView.text();
    ASSERT_EQ(translation, u"Das Haus ist klein."_s);
    // "Haus" starts at 4, so positions 4 to 7 are checked one by one. The two checks after the
    // loop make sure that the bold does not spread to the words around it.
    const int haus = int(translation.indexOf(u"Haus"_s));
    for (int p = haus; p < haus + 4; ++p)
        EXPECT_TRUE(targetView.formatAt(p).bold) << "position " << p;
    EXPECT_FALSE(targetView.formatAt(int(translation.indexOf(u"klein"_s))).bold);
    EXPECT_FALSE(targetView.formatAt(0).bold);
}

TEST_F(TranslatorThreadTest, TheSourcesMarkOfAnUnknownWordIsNotCarriedOver) {
    RichTextDocument document;
    RichTextCharFormat marked;
    marked.colour = 0xFF0000; // the colour of words missing from the dictionaries
    marked.runMark = true;    // as an earlier run marked the word
    RichTextCharFormat blue;
    blue.colour = 0x0000FF;
    document.append(u"The "_s, {});
    document.append(u"house"_s, marked);
    document.append(u" is "_s, {});
    document.append(u"small"_s, blue);
    document.append(u"."_s, {});
    sourceView.setDocument(document);
    auto run = worker();
    ASSERT_TRUE(runWorker(*run));
    const QString translation = targetView.text();
    ASSERT_EQ(translation, u"Das Haus ist klein."_s);
    // The colour is optional, so the check passes both for no colour at all and for another
    // colour.
    EXPECT_NE(targetView.formatAt(int(translation.indexOf(u"Haus"_s))).colour, std::optional<quint32>(0xFF0000));
    // Any other colour comes over.
    EXPECT_EQ(targetView.formatAt(int(translation.indexOf(u"klein"_s))).colour, std::optional<quint32>(0x0000FF));
}

TEST_F(TranslatorThreadTest, FailuresEndTheRunWithTheirResultAndOneMessage) {
    struct Case {
        const char* name;
        bool memory;
        int result;
        TGuiText text;
    };
    // The word "small" stands only in the second of three sentences. The first is therefore
    // written, the second fails, and the third must never be reached.
    for (const Case& c : {Case{"out of memory", true, 1, TGuiText::OutOfMemory},
                          Case{"any other failure", false, 2, TGuiText::UnknownError}}) {
        SCOPED_TRACE(c.name);
        host.Messages.clear();
        // One trigger is set and the other cleared in each round, because the script keeps its
        // values from the round before.
        script->OutOfMemoryWord = c.memory ? u"small"_s : QString();
        script->FailingWord = c.memory ? QString() : u"small"_s;
        sourceView.setText(u"The house. The house is small. The house."_s);
        targetView.setText(QString());
        auto run = worker();
        // A failing run still finishes its thread in the ordinary way; only result() and
        // reachedEnd() tell it from a good one.
        ASSERT_TRUE(runWorker(*run));
        EXPECT_EQ(run->result(), c.result);
        EXPECT_FALSE(run->reachedEnd());
        ASSERT_EQ(host.Messages.size(), 1);
        EXPECT_EQ(host.Messages[0], TransSettings->Texts.Text(c.text));
        // What was written before the failure stays.
        EXPECT_EQ(targetView.text(), u"Das Haus."_s);
    }
}

TEST_F(TranslatorThreadTest, ASuspendedWorkerWritesNothingUntilResumed) {
    sourceView.setText(u"The house. The house is small."_s);
    // While the script holds, each sentence waits until a Release lets it through, which makes the
    // timing of the test exact instead of dependent on the machine.
    script->Hold();
    auto run = worker();
    QEventLoop loop;
    // The connection is made before the start so that the end of the thread cannot be missed. It
    // is queued because a quit() before exec() would have no effect; this way it is delivered once
    // the loop is running.
    QObject::connect(run.get(), &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    run->Start();
    script->Release(1);
    // The arrival of the second sentence shows that the first is finished, so its text can be
    // checked without a guessed delay.
    ASSERT_TRUE(pumpUntil([&] { return script->Arrived() == 2; }));
    EXPECT_EQ(targetView.text(), u"Das Haus."_s);
    // The pause is set while the second sentence is still held. The other way round, the worker
    // could translate it before the pause took effect.
    run->Suspend();
    script->Release(1);
    // Held at its next stop test: the second sentence is neither analysed nor written.
    QTest::qWait(100);
    EXPECT_EQ(script->Analysed(), 1);
    EXPECT_EQ(targetView.text(), u"Das Haus."_s);
    run->Resume();
    // The timer ends the loop if the worker never finishes, so that the isDone() check fails
    // instead of the test hanging.
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    loop.exec();
    ASSERT_TRUE(run->isDone());
    EXPECT_EQ(targetView.text(), u"Das Haus. Das Haus ist klein."_s);
}

// A paragraph of count sentences "Sentence n is here." and their translations.
QString sentenceParagraph(int count, QStringList* translations = nullptr) {
    QStringList sentences;
    for (int n = 0; n < count; ++n) {
        sentences << u"Sentence %1 is here."_s.arg(n);
        // "Sentence" and "here" have no rendering and come out in capitals, the number stays as it
        // is, and only "is" is translated.
        if (translations) *translations << u"SENTENCE %1 ist HERE."_s.arg(n);
    }
    return sentences.join(u' ');
}

TEST_F(TranslatorThreadTest, ALongParagraphIsWrittenInAFewEditsOfTheTarget) {
    // Every edit of a paragraph lays the whole paragraph out again: written sentence by sentence, a
    // paragraph of n sentences cost n layouts of a paragraph growing to its full length.
    QStringList translations;
    sourceView.setText(sentenceParagraph(400, &translations) + u"\rThe house."_s);
    int targetEdits = 0;
    // The document sends this signal for each change of its contents, so the counter gives the
    // number of edits, however much text each of them brings.
    QObject::connect(target.document(), &QTextDocument::contentsChange, target.document(),
                     [&targetEdits](int, int, int) { ++targetEdits; });
    auto run = worker();
    ASSERT_TRUE(runWorker(*run, 120000));
    EXPECT_EQ(run->result(), 0);
    EXPECT_EQ(targetView.text(), translations.join(u' ') + u"\rDas Haus."_s);
    // With 401 sentences, 60 edits means about seven sentences or more per edit on average; an
    // edit per sentence would go far over the limit.
    EXPECT_LE(targetEdits, 60);
    // The sentences and words are linked where they were written.
    ASSERT_EQ(targetTrack.Count(), 401);
    // The first two, one from the middle and the last of the long paragraph are sampled: an offset
    // lost where two edits meet would show in the later ones.
    for (const int n : {0, 1, 57, 399}) {
        const TTrackSegment rendered = targetTrack.SegmentOfList(n);
        EXPECT_EQ(targetView.textRange(rendered.start, rendered.end - rendered.start).trimmed(), translations[n]);
        // The number counts as a word too: "Sentence" is 0, the figure 1 and "is" 2.
        const TTrackWord word = targetTrack.WordOfSegment(rendered.index, 2);
        EXPECT_EQ(targetView.textRange(rendered.start + word.start, word.end - word.start), u"ist"_s);
    }
    EXPECT_EQ(targetTrack.TextLength(), targetView.length());
    // The caret stands after the translation, as after a sentence written on its own.
    EXPECT_EQ(target.textCursor().position(), targetView.length());
}

TEST_F(TranslatorThreadTest, AStopInALongParagraphEndsTheRunWithTheSentencesTranslatedSoFar) {
    QStringList translations;
    sourceView.setText(sentenceParagraph(300, &translations));
    script->Hold();
    auto run = worker();
    QEventLoop loop;
    QObject::connect(run.get(), &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    run->Start();
    script->Release(120);
    // 120 sentences have passed and the next one waits at the gate, so the stop falls at a known
    // place within the paragraph.
    ASSERT_TRUE(pumpUntil([&] { return script->Arrived() == 121; }, 60000));
    // No Release follows, so the stop has to end the run although the script still holds the 121st
    // sentence. Sentences that are translated but not yet written must still reach the target
    // before the thread ends.
    run->Terminate();
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    loop.exec();
    ASSERT_TRUE(run->isDone());
    EXPECT_FALSE(run->reachedEnd());
    // Every sentence translated before the stop is in the target and in the tracking lists, nothing after.
    EXPECT_EQ(targetView.text().trimmed(), translations.mid(0, 120).join(u' '));
    // Both lists must stop at the same sentence as the text; an entry more in either would point
    // at text that is not there.
    EXPECT_EQ(targetTrack.Count(), 120);
    EXPECT_EQ(sourceTrack.Count(), 120);
}

} // namespace
} // namespace wf::testing
