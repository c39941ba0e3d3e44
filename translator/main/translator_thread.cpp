#include "translator/main/translator_thread.h"

#include "engine/sentences/base_expression.h"
#include "engine/sentences/expressions.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "foundation/product/gui_texts.h"
#include "foundation/settings/trans_settings.h"
#include "platform/ui/text_edit_view.h"
#include "translator/main/interface_texts.h"
#include "translator/main/sentence_output.h"

#include <QTextEdit>
#include <QWidget>

#include <cstring>
#include <new>
#include <stdexcept>

namespace wf {

namespace {

// The word-form record of a rendering as the tracking lists keep it: its thirteen values as 32-bit
// little-endian integers, then the three marks, one byte each (the last byte stays 0).
std::array<quint8, TrackWordFormDataSize> packGenerationRecord(const TGenerationValues& values) {
    std::array<quint8, TrackWordFormDataSize> bytes{};
    const int numbers[] = {values.Number,        values.Case,          values.Gender,   values.SourceVerbForm,
                           values.PersonNumber,  values.VerbFormCode,  values.SubjectGender,
                           values.SubjectNumber, values.WordClass,     values.Voice,    values.RuleValue,
                           values.Negation,      values.Comparison};
    std::size_t at = 0;
    for (const int number : numbers) {
        const quint32 value = static_cast<quint32>(number);
        for (int b = 0; b < 4; ++b)
            bytes[at++] = static_cast<quint8>(value >> (8 * b));
    }
    for (const bool mark : values.Marks)
        bytes[at++] = mark ? 1 : 0;
    return bytes;
}

// A word has a place in the source window.
bool hasSourcePosition(const TBaseExprWord& word) {
    return word.StartPos == 0 || (word.StartPos >= 0 && word.StartPos < word.EndPos);
}

} // namespace

TTranslatorThread::TTranslatorThread(QObject* parent) : TCustomTransThread(parent) {}

TTranslatorThread::~TTranslatorThread() {
    Terminate();
    WaitFor();
}

void TTranslatorThread::Execute() {
    try {
        Synchronize([this] { PrepareRun(); });
        Expressions = std::make_unique<TExpressions>(this, SourceLanguage, TargetLanguage, Settings);
        Result = 0;
        bool haveParagraph = false;
        Synchronize([this, &haveParagraph] {
            if (Host) {
                // Minimum, maximum, minimum again: each setter keeps the range whole, whatever range the
                // previous run left.
                Host->SetProgressMin(Position);
                Host->SetProgressMax(End);
                Host->SetProgressMin(Position);
                Host->SetProgressPosition(Position);
            }
            ParagraphEnd = Position;
            // A range that starts on a line break mirrors it first.
            SkipLineBreak();
            haveParagraph = ParagraphEnd < End;
            if (haveParagraph) ReadParagraph();
        });
        for (;;) {
            if (!haveParagraph) {
                ReachedEnd = true;
                break;
            }
            TranslateParagraph();
            if (Terminated()) break;
            // The line breaks after a paragraph and the reading of the next one share one call.
            Synchronize([this, &haveParagraph] {
                SkipLineBreak();
                haveParagraph = ParagraphEnd < End;
                if (haveParagraph && !IsTerminated()) ReadParagraph();
            });
            if (Terminated()) break;
        }
        Synchronize([this] { EndRun(); });
    } catch (const std::bad_alloc&) {
        Result = 1;
    } catch (...) {
        Result = 2;
    }
    CurrentSentence = nullptr;
    EmittedSentence = nullptr;
    CurrentWord = nullptr;
    try {
        Expressions.reset();
    } catch (...) {
        if (Result == 0) Result = 2;
    }
    ParagraphFormat.Clear();
    if (Result != 0) {
        try {
            Synchronize([this] { ShowError(); });
        } catch (...) {
        }
    }
    try {
        Synchronize([this] { HideModeDialogs(); });
    } catch (...) {
    }
    Done = true;
}

// ---- main-thread steps ----

void TTranslatorThread::PrepareRun() {
    if (!SourceEdit || !TargetEdit) throw std::runtime_error("the windows of the run are gone");
    m_source = std::make_unique<TextEditView>(SourceEdit.data());
    m_target = std::make_unique<TextEditView>(TargetEdit.data());
    m_sourceText = m_source->text();
    const qint32 length = qint32(m_sourceText.size());
    Position = std::clamp(Position, 0, length);
    End = std::clamp(End, Position, length);
    ParagraphText.clear();
    CopyStart = CopyEnd = Position;
    TargetStart = TargetPosition = m_target->length();
    if (!Settings) Settings = TransSettings ? TransSettings->TakeSnapshot() : std::make_shared<TSettingsSnapshot>();
}

void TTranslatorThread::ReadParagraph() {
    if (OwnerForm && SourceEdit) SourceEdit->setFocus();
    m_source->setSelection(Position, 0);
    ParagraphAttributes = m_source->paragraphFormat();
    FormatIndex = -1;
    ParagraphText.clear();
    ParagraphFormat.Clear();
    const qsizetype found = m_sourceText.indexOf(u'\r', Position);
    ParagraphEnd = found >= 0 && found < End ? qint32(found) : End;
    if (Position < ParagraphEnd) {
        ParagraphText = m_sourceText.mid(Position, ParagraphEnd - Position);
        ParagraphFormat.Capture(m_source.get(), Position, CaptureWholeParagraph ? ParagraphEnd - Position : 1);
    }
    ParagraphCopyStart = Position;
    ParagraphCopyEnd = ParagraphEnd;
    CopyEnd = ParagraphEnd;
}

void TTranslatorThread::SkipLineBreak() {
    TTargetWriter writer(*m_target, ParagraphFormat, *Settings);
    if (CodeDisplayLevel == 0 && !Settings->SeparateFormat) {
        if (OwnerForm && TargetEdit) TargetEdit->setFocus();
        m_target->setSelection(m_target->length(), 0);
        RichTextParagraphFormat attributes = ParagraphAttributes;
        if (ParagraphText.isEmpty()) attributes.leftIndentTwips = 0;
        m_target->setParagraphFormat(attributes);
    }
    Position = ParagraphEnd;
    // A line break (a paragraph end or a break inside one) gives an empty line, a NUL is skipped;
    // anything else is the next paragraph.
    while (Position < End) {
        const QChar c = m_sourceText.at(Position);
        if (c == u'\r' || c == u'\n') {
            if (CodeDisplayLevel == 0) writer.AppendLineBreak();
        } else if (c != QChar(0)) {
            break;
        }
        ++Position;
        ++ParagraphEnd;
    }
}

void TTranslatorThread::ReportProgress(qint32 position) {
    if (!Host) return;
    Host->SetProgressPosition(position);
    Host->SetProgressMoved();
}

void TTranslatorThread::ShowError() {
    if (!Host || (Result != 1 && Result != 2)) return;
    Host->ShowMessage(InterfaceText(Result == 1 ? texts::OutOfMemory : texts::UnknownError));
}

void TTranslatorThread::HideModeDialogs() {
    // The working-mode dialogs act on the worker: none may stay open after the run.
}

void TTranslatorThread::EndRun() {
    if (SourceTrack) SourceTrack->SetTextLength(m_source->length());
    if (TargetTrack) TargetTrack->SetTextLength(m_target->length());
}

// ---- worker-thread steps ----

void TTranslatorThread::TranslateParagraph() {
    QString remaining = ParagraphText;
    qint32 consumed = 0;
    while (!remaining.isEmpty()) {
        CurrentSentence = nullptr;
        EmittedSentence = nullptr;
        CurrentWord = nullptr;
        Expressions->Clear();
        const int taken = Expressions->SplitText(remaining, true, Position + consumed, QString(), QString(), false,
                                                 ChunkLimit);
        ++ChunkCount;
        if (Terminated()) return;
        for (int n = 0; n < Expressions->GetCount(); ++n) {
            TBaseExpression* sentence = Expressions->GetItem(n);
            if (!sentence) continue;
            CurrentSentence = sentence;
            EmittedSentence = sentence;
            SentenceSourceStart = SourceNotUpper ? -1 : sentence->StartOffset;
            SentenceSourceEnd = SourceNotUpper ? -1 : sentence->EndOffset;
            sentence->Analyze(CodeDisplayLevel);
            if (Terminated()) return;
            if (CodeDisplayLevel == 0) {
                // The automatic working modes ask the user nothing between analysis and transfer. The
                // sentence's progress goes with its writing, in one call.
                sentence->Transfer();
                WriteSentence(*sentence);
                sentence->Finish();
            } else {
                const qint32 reached = sentence->EndOffset;
                Synchronize([this, reached] { ReportProgress(reached); });
            }
            if (Terminated()) return;
        }
        if (taken <= 0) break;
        remaining.remove(0, taken);
        if (Terminated()) return;
        consumed += taken;
    }
}

void TTranslatorThread::addPlain(TSentenceOutput& output, const QString& text) {
    if (text.isEmpty()) return;
    output.Pieces.append({TOutputPiece::Plain, text, Settings->SeparateFormat ? -1 : FormatIndex, 0});
    output.WrittenLength += qint32(text.size());
}

void TTranslatorThread::collectWord(TBaseExpression& sentence, int index, TSentenceOutput& output) {
    TBaseExprWords* words = sentence.GetWords();
    TBaseExprWord* word = words->WordAt(index);
    CurrentWord = word;
    const TBeforeAfter& around = words->GetBeforeAfter(index);

    // The source formatting of the word's first character.
    if (!Settings->SeparateFormat && hasSourcePosition(*word)) {
        const int run = ParagraphFormat.RunIndexAt(word->StartPos);
        if (ParagraphFormat.Items(run) && run != FormatIndex) {
            FormatIndex = run;
            output.Pieces.append({TOutputPiece::FormatRun, QString(), run, 0});
        }
    }
    addPlain(output, around.GetBefore());
    addPlain(output, word->WordsBefore);
    addPlain(output, word->GetLeadingText());

    const bool links = Settings->UseAutocorrection && !Settings->QuickTranslation;
    TTrackWord* targetLink = nullptr;
    if (links) {
        TTrackWord link;
        link.number = qint32(output.TargetLinks.size());
        link.start = output.WrittenLength;
        link.sourceText = word->JoinedSourceText.isEmpty()
                              ? (word->SourceToken.isEmpty() ? word->Text : word->SourceToken)
                              : word->JoinedSourceText;
        link.baseText = word->BaseForm;
        link.formData = packGenerationRecord(word->GenerationRecord);
        output.TargetLinks.append(link);
        targetLink = &output.TargetLinks.last();
        if (!SourceNotUpper) {
            TTrackWord source;
            source.number = qint32(output.SourceLinks.size());
            source.start = word->StartPos - SentenceSourceStart;
            source.end = word->EndPos - SentenceSourceStart;
            output.SourceLinks.append(source);
        }
    }

    if (word->HasFeature(FeatWordWithoutWordChars)) {
        const QString text = word->SourceToken.isEmpty() ? word->Text : word->SourceToken;
        output.Pieces.append({TOutputPiece::Verbatim, text, -1, 0});
        output.WrittenLength += qint32(text.size());
    } else {
        output.Pieces.append({TOutputPiece::Output, word->OutputText, -1, word->OutputLanguage});
        output.WrittenLength += qint32(word->OutputText.size());
    }
    if (targetLink) targetLink->end = output.WrittenLength;

    addPlain(output, word->GetTrailingText());
    addPlain(output, word->WordsAfter);
    addPlain(output, around.GetAfter());
}

void TTranslatorThread::collectSentence(TBaseExpression& sentence, TSentenceOutput& output) {
    EmittedSentence = &sentence;
    TBaseExprWords* words = sentence.GetWords();
    if (!words) return;
    addPlain(output, words->GetSentenceBefore());
    if (sentence.ArchiveHit) {
        // The archive's translation, whole; it carries no word links.
        output.Pieces.append({TOutputPiece::Output, sentence.ArchiveTranslation, -1, TargetLanguage});
    } else {
        for (int i = 0; i < words->GetCount(); ++i) {
            collectWord(sentence, i, output);
            if (TExpressions* nested = NestedSentences(words->WordAt(i))) {
                for (int k = 0; k < nested->GetCount(); ++k)
                    if (TBaseExpression* inner = nested->GetItem(k)) collectSentence(*inner, output);
                EmittedSentence = &sentence;
            }
        }
    }
    addPlain(output, words->GetSentenceAfter());
}

void TTranslatorThread::WriteSentence(TBaseExpression& sentence) {
    TSentenceOutput output;
    output.SourceStart = SentenceSourceStart;
    output.SourceEnd = SentenceSourceEnd;
    collectSentence(sentence, output);
    const qint32 reached = sentence.EndOffset;
    // One hand-over for the whole sentence and the progress it makes.
    Synchronize([this, &output, reached] {
        TTargetWriter writer(*m_target, ParagraphFormat, *Settings);
        writer.Write(output, SentenceTargetStart, SentenceTargetEnd);
        TargetPosition = SentenceTargetEnd;
        if (SourceTrack) {
            SourceTrack->AddSegment(output.SourceStart, output.SourceEnd, output.SourceLinks);
            if (TargetTrack) TargetTrack->AddSegment(SentenceTargetStart, SentenceTargetEnd, output.TargetLinks);
        }
        ReportProgress(reached);
    });
}

} // namespace wf
