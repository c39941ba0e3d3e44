// The run's sentences written into the target window in batches.
//
// Qt lays out a paragraph of the target whole each time its text or formats change, and shows the
// widget's caret after every move of it; written sentence by sentence, a paragraph of n sentences cost
// n layouts of a paragraph growing to its full length. A continuous run therefore queues its sentences
// (their words' marks in the source too) and writes the queue in one edit block of each window, through
// a cursor of its own, when the queued text has grown to a quarter of what the paragraph already holds
// in the target, and always at the end of the paragraph and of the run. The first sentences of a
// paragraph are still written one by one; a long paragraph is laid out a few dozen times in all, so
// its cost grows with its length only. The tracking lists and the run's target positions take each
// sentence when it is written; the progress moves with every sentence.

#include "translator/main/translator_thread.h"

#include "platform/ui/document_cursor_view.h"
#include "translator/main/sentence_output.h"

#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace wf {

bool TTranslatorThread::batchesSentences() const {
    // Only a continuous run that never shows the user a sentence: the dialogs and step modes show the
    // target as it is, a sentence translated again replaces a range, the test displays write their own.
    const int mode = Settings ? Settings->WorkMode : 0;
    const bool asks = (mode >= 1 && mode <= 12) || mode == 14 || mode == 15;
    return !ReplaceInPlace && !codeReport() && StepMode == 0 && m_testMode == 0 && !asks &&
           !TesterFrequency && !ShowCodesAfterParagraph && SourceEdit && TargetEdit;
}

void TTranslatorThread::queueSentence(const TSentenceOutput& output) {
    m_pendingSentences.append(output);
    m_pendingLength += output.WrittenLength;
    if (qint64(m_pendingLength) * 4 >= m_paragraphWritten) writePendingSentences();
}

void TTranslatorThread::writePendingSentences() {
    if (m_pendingSentences.isEmpty()) return;
    const QList<TSentenceOutput> pending = std::move(m_pendingSentences);
    m_pendingSentences.clear();
    m_pendingLength = 0;
    if (!SourceEdit || !TargetEdit) return;
    bool marks = false;
    for (const TSentenceOutput& output : pending)
        marks = marks || !output.Marks.isEmpty();
    if (marks) {
        // Marking changes formats only: the source's text and its modified mark stay.
        const QSignalBlocker blocker(SourceEdit.data());
        DocumentCursorView source(SourceEdit.data());
        QTextCursor block(SourceEdit->document());
        block.beginEditBlock();
        for (const TSentenceOutput& output : pending)
            if (!output.Marks.isEmpty()) ApplyWordMarks(source, output.Marks, *Settings);
        block.endEditBlock();
    }
    DocumentCursorView target(TargetEdit.data());
    QTextCursor block(TargetEdit->document());
    block.beginEditBlock();
    TTargetWriter writer(target, ParagraphFormat, *Settings);
    for (const TSentenceOutput& output : pending) {
        writer.Write(output, SentenceTargetStart, SentenceTargetEnd);
        TargetPosition = SentenceTargetEnd;
        m_paragraphWritten += SentenceTargetEnd - SentenceTargetStart;
        if (SourceTrack) {
            SourceTrack->AddSegment(output.SourceStart, output.SourceEnd, output.SourceLinks);
            if (TargetTrack)
                TargetTrack->AddSegment(SentenceTargetStart, SentenceTargetEnd, output.TargetLinks);
        }
    }
    block.endEditBlock();
    target.showCursor();
}

void TTranslatorThread::endParagraphBatch() {
    writePendingSentences();
    m_paragraphWritten = 0;
}

} // namespace wf
