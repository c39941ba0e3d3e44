#include "translator/main/translator_thread.h"

#include "engine/sentences/base_expression.h"
#include "engine/sentences/expressions.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "dictionary/archive/sentences_dictionary.h"
#include "dictionary/sets/dictionaries_sets.h"
#include "dictionary/sets/dictionaries_subset.h"
#include "foundation/product/app_functions.h"
#include "foundation/ui/rich_text_files.h"
#include "foundation/product/gui_texts.h"
#include "foundation/product/product_record.h"
#include "foundation/settings/trans_settings.h"
#include "platform/ui/text_edit_view.h"
#include "program-ui/interface_texts.h"
#include "translator/main/sentence_output.h"
#include "translator/main/working_mode_dialogs.h"

#include <QSignalBlocker>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QWidget>

#include <algorithm>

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

// Whether a marked range is open at the end of the text, given whether one was open at its start.
bool InsideMarksAfter(const QString& text, const QString& startMark, const QString& endMark, bool inside) {
    const qsizetype start = text.lastIndexOf(startMark);
    const qsizetype end = endMark.isEmpty() ? -1 : text.lastIndexOf(endMark);
    if (start < 0 && end < 0) return inside;
    return start > end;
}

} // namespace

TTranslatorThread::TTranslatorThread(QObject* parent) : TCustomTransThread(parent) {}

void TTranslatorThread::Configure(const TTranslatorRunSetup& setup) {
    Q_ASSERT(!isRunning());
    static_cast<TTranslatorRunSetup&>(*this) = setup;
}

TTranslatorThread::~TTranslatorThread() {
    Terminate();
    WaitFor();
}

void TTranslatorThread::Execute() {
    try {
        Synchronize([this] {
            PrepareRun();
            AutoSaveSource();
        });
        // The first save of the target is never held back.
        LastSaveTime = QDateTime(now().date().addDays(-1), QTime(0, 0));
        Expressions = std::make_unique<TExpressions>(this, SourceLanguage, TargetLanguage, Settings);
        Expressions->KeepsAnalysisText = ShowCodesAfterParagraph;
        Result = 0;
        CodeFrequencies.SetCount(3);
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
            if (haveParagraph) {
                ReadParagraph();
                CopyParagraphSource();
            }
        });
        for (;;) {
            if (!haveParagraph) {
                ReachedEnd = true;
                break;
            }
            TranslateParagraph();
            if (Terminated()) break;
            // The line breaks after a paragraph, the safety save and the reading of the next paragraph
            // share one call, unless the user approves each paragraph in between.
            const auto nextParagraph = [this, &haveParagraph] {
                AutoSaveTarget(false);
                haveParagraph = ParagraphEnd < End;
                if (haveParagraph) {
                    ReadParagraph();
                    CopyParagraphSource();
                }
            };
            const bool approving = StepMode == 2;
            Synchronize([this, &nextParagraph, approving] {
                endParagraphBatch();
                SkipLineBreak();
                if (IsTerminated() || approving) return;
                nextParagraph();
            });
            if (Terminated()) break;
            if (approving) {
                WaitAfterParagraph();
                if (Terminated()) break;
                Synchronize(nextParagraph);
                if (Terminated()) break;
            }
        }
        Synchronize([this] {
            endParagraphBatch();
            // The final save always happens, also after a stop.
            AutoSaveTarget(true);
            EndRun();
        });
    } catch (const std::bad_alloc&) {
        Result = 1;
    } catch (...) {
        Result = 2;
    }
    // After a failure the sentences translated before it are written still.
    try {
        Synchronize([this] { writePendingSentences(); });
    } catch (...) {
    }
    CurrentSentence = nullptr;
    EmittedSentence = nullptr;
    CurrentWord = nullptr;
    try {
        Expressions.reset();
    } catch (...) {
        if (Result == 0) Result = 2;
    }
    if (Result == 0 && codeReport()) {
        try {
            Synchronize([this] { writeCodeReport(); });
        } catch (...) {
            Result = 2;
        }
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

QString TTranslatorThread::SafetyFileName(int sourceLanguage, int targetLanguage, bool top, int number) {
    QString name = AppFunctions().GetRtfTemplateName(sourceLanguage, targetLanguage, top);
    if (number > 1) name.insert(name.size() - 4, QString::number(number));
    return name;
}

QDateTime TTranslatorThread::now() const {
    return Clock ? Clock() : QDateTime::currentDateTime();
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
    // The replaced segment's new length is measured against the target as it is now.
    if (ReplaceInPlace && TargetTrack) TargetTrack->SetTextLength(m_target->length());
    m_replaceDone = false;
    if (!Settings) Settings = TransSettings ? TransSettings->TakeSnapshot() : std::make_shared<TSettingsSnapshot>();
    m_testBuild = CurrentAppConst().TestBuild;
    m_testMode = m_testBuild ? Settings->WorkMode : 0;
    const int product = CurrentProductId();
    m_countingProduct = m_testBuild && (product == 2 || product == 3 || product == 6 || product == 15);
    m_insideMarks = false;
    // The tester's table gets its three lists while it tracks unknown words.
    if (TesterFrequency && (Settings->DiagnosticFlags & 0x10) && TesterFrequency->Count() < 3)
        TesterFrequency->SetCount(3);
    clearEarlierMarks();
}

void TTranslatorThread::clearEarlierMarks() {
    // The markings an earlier run left in the range go (one in the other direction marked other words,
    // some of them no words of this one); the run marks its own. A user's colours stay.
    if (!Settings->HighlightUnknown || !SourceEdit) return;
    const QSignalBlocker blocker(SourceEdit.data());
    ClearRunMarks(*m_source, *SourceEdit->document(), Position, End, *Settings);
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
    if (!codeReport() && !Settings->SeparateFormat && !ReplaceInPlace) {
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
            // A sentence translated again keeps the target's lines as they are.
            if (!codeReport() && !ReplaceInPlace) writer.AppendLineBreak();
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
    Host->ShowMessage(InterfaceText(Result == 1 ? TGuiText::OutOfMemory : TGuiText::UnknownError));
}

void TTranslatorThread::HideModeDialogs() {
    // The working-mode dialogs act on the worker: none may stay open after the run.
    if (QWidget* dialog = ExistingSentenceConfirmDialog()) dialog->hide();
    if (QWidget* dialog = ExistingManualDialog()) dialog->hide();
    if (QWidget* dialog = ExistingMeaningTable()) dialog->hide();
    if (QWidget* dialog = ExistingPickSentenceDialog()) dialog->hide();
}

void TTranslatorThread::EndRun() {
    if (SourceTrack && !ReplaceInPlace) CopyRunSource();
    if (SourceTrack) SourceTrack->SetTextLength(m_source->length());
    if (TargetTrack) TargetTrack->SetTextLength(m_target->length());
}

qint32 TTranslatorThread::copySourceRange(qint32 start, qint32 end, qint32 at) {
    // The formatted text goes straight from one editor to the other; the clipboard stays the user's.
    if (!SourceEdit || !TargetEdit || end <= start) return 0;
    QTextCursor from(SourceEdit->document());
    from.setPosition(std::clamp(start, 0, m_source->length()));
    from.setPosition(std::clamp(end, 0, m_source->length()), QTextCursor::KeepAnchor);
    const QTextDocumentFragment fragment = from.selection();
    const qint32 before = m_target->length();
    QTextCursor to(TargetEdit->document());
    to.setPosition(std::clamp(at, 0, before));
    to.insertFragment(fragment);
    TargetEdit->setTextCursor(to);
    return m_target->length() - before;
}

void TTranslatorThread::CopyParagraphSource() {
    if (!CopySourceAllowed || ReplaceInPlace || Settings->CopySource != 3 || ParagraphText.isEmpty()) return;
    const qint32 end = m_target->length();
    const qint32 copied = copySourceRange(ParagraphCopyStart, ParagraphCopyEnd, end);
    m_target->setSelection(end + copied, 0);
    m_target->replaceSelection(QStringLiteral("\r"));
}

void TTranslatorThread::CopyRunSource() {
    const int option = Settings->CopySource;
    if (!CopySourceAllowed || (option != 1 && option != 2) || CopyEnd <= CopyStart) return;
    if (TargetTrack) TargetTrack->SetTextLength(m_target->length());
    if (option == 1) {
        const qint32 copied = copySourceRange(CopyStart, CopyEnd, TargetStart);
        m_target->setSelection(TargetStart + copied, 0);
        m_target->replaceSelection(QStringLiteral("\r"));
        // The translation moved behind the copy: so do its segments.
        if (TargetTrack) TargetTrack->ShiftFrom(TargetStart, copied + 1);
    } else {
        const qint32 at = std::clamp(TargetPosition, 0, m_target->length());
        m_target->setSelection(at, 0);
        m_target->replaceSelection(QStringLiteral("\r"));
        copySourceRange(CopyStart, CopyEnd, at + 1);
    }
}

bool TTranslatorThread::saveSafetyFile(RichTextView& view, bool top) {
    const QString path = SafetyFolder + SafetyFileName(SourceLanguage, TargetLanguage, top, SafetyFileNumber);
    const bool saved = SaveRichEditLines(&view, path, false);
    if (saved) {
        ++SafetySaveCount;
    } else {
        // A failed safety save does not stop the run; it is noted in the program's log.
        SafetySaveFailure = path;
        const QString message = QStringLiteral("Could not write the safety file %1").arg(path);
        qWarning("%s", qPrintable(message));
        if (TransSettings) TransSettings->Log.append(message);
    }
    return saved;
}

void TTranslatorThread::AutoSaveSource() {
    if (!AutoSaveAllowed || !Settings->SaveTemporaryFiles || SafetyFolder.isEmpty()) return;
    saveSafetyFile(*m_source, true);
}

void TTranslatorThread::AutoSaveTarget(bool force) {
    if (!AutoSaveAllowed || !Settings->SaveTemporaryFiles || SafetyFolder.isEmpty()) return;
    const QDateTime time = now();
    if (!force && LastSaveTime.secsTo(time) < 30) return;
    saveSafetyFile(*m_target, false);
    LastSaveTime = time;
}

void TTranslatorThread::StoreInArchive(const TBaseExpression& sentence, const QString& targetText) {
    if (!Settings->AddTranslationToArchive) return;
    // A translation taken from the archive is already there.
    if (sentence.ArchiveHit) return;
    const TBaseExprWords* words = const_cast<TBaseExpression&>(sentence).GetWords();
    const QString target = targetText.trimmed();
    const QString source = sentence.SourceText.trimmed();
    if (source.isEmpty() || target.isEmpty()) return;
    if ((!words || words->GetCount() <= 1) && !target.endsWith(u':')) return;
    TDictionariesSubset* subset = DictionariesSets().SubsetForLanguages(SourceLanguage, TargetLanguage, 1);
    if (subset && subset->SentenceArchive) subset->SentenceArchive->AddSentence(source, target);
}

// ---- worker-thread steps ----

void TTranslatorThread::TranslateParagraph() {
    QString remaining = ParagraphText;
    qint32 consumed = 0;
    // Working mode 17: only marked ranges are translated. The engine passes what lies outside them
    // within the text it is given; a paragraph that begins outside a range is written as it stands up
    // to its first start mark here. A range stays open into the next paragraph unless a line end closes
    // it too.
    if (m_testMode == 17 && !StartMark.isEmpty() && !ReplaceInPlace) {
        if (!m_insideMarks) {
            const qsizetype start = remaining.indexOf(StartMark);
            const qint32 lead = qint32(start < 0 ? remaining.size() : start);
            if (lead > 0) {
                TSentenceOutput output;
                addPlain(output, remaining.left(lead));
                const qint32 reached = Position + lead;
                Synchronize([this, &output, reached] {
                    TTargetWriter writer(*m_target, ParagraphFormat, *Settings);
                    writer.Write(output, SentenceTargetStart, SentenceTargetEnd);
                    TargetPosition = SentenceTargetEnd;
                    ReportProgress(reached);
                });
                remaining.remove(0, lead);
                consumed = lead;
            }
        }
        m_insideMarks = !EndMarkAtLineEnd && InsideMarksAfter(ParagraphText, StartMark, EndMark, m_insideMarks);
    }
    while (!remaining.isEmpty()) {
        CurrentSentence = nullptr;
        EmittedSentence = nullptr;
        CurrentWord = nullptr;
        Expressions->Clear();
        const int taken = Expressions->SplitText(remaining, Reinitialise, Position + consumed, StartMark, EndMark,
                                                 false, ChunkLimit);
        ++ChunkCount;
        if (Terminated()) return;
        for (int n = 0; n < Expressions->GetCount(); ++n) {
            TBaseExpression* sentence = Expressions->GetItem(n);
            if (!sentence) continue;
            CurrentSentence = sentence;
            EmittedSentence = sentence;
            SentenceSourceStart = SourceNotUpper ? -1 : sentence->StartOffset;
            SentenceSourceEnd = SourceNotUpper ? -1 : sentence->EndOffset;
            if (m_testMode == 19) sentence->PreAnalysisHook();
            // The engine's code-display analysis only prepares the counts; a product that does not count
            // translates as usual.
            sentence->Analyze(codeReport() ? CodeDisplayLevel : 0);
            if (Terminated()) return;
            if (!codeReport()) {
                // The interactive working modes ask the user between analysis and transfer. The
                // sentence's progress goes with its writing, in one call.
                RunWorkingModeStep(*sentence);
                if (Terminated()) return;
                sentence->Transfer();
                WriteSentence(*sentence);
                if (ShowCodesAfterParagraph) CollectedCodes += sentence->AnalysisText;
            } else {
                countCodeWords(*sentence);
                const qint32 reached = sentence->EndOffset;
                Synchronize([this, reached] { ReportProgress(reached); });
            }
            if (Terminated()) return;
            WaitAfterSentence();
            if (Terminated()) return;
        }
        if (taken <= 0) break;
        remaining.remove(0, taken);
        if (Terminated()) return;
        consumed += taken;
    }
    if (m_testBuild && ShowCodesAfterParagraph && !codeReport())
        Synchronize([this] { writeCollectedCodes(); });
}

void TTranslatorThread::addPlain(TSentenceOutput& output, const QString& text) {
    if (text.isEmpty()) return;
    output.Pieces.append({TOutputPiece::Plain, text, Settings->SeparateFormat ? -1 : FormatIndex, 0});
    output.WrittenLength += qint32(text.size());
    output.TargetText += text;
}

void TTranslatorThread::collectWord(TBaseExpression& sentence, int index, TSentenceOutput& output) {
    TBaseExprWords* words = sentence.GetWords();
    TBaseExprWord* word = words->WordAt(index);
    CurrentWord = word;
    const TBeforeAfter& around = words->GetBeforeAfter(index);

    // A word missing from the dictionaries is marked in the source; any other word loses a marking an
    // earlier run left on it.
    if (Settings->HighlightUnknown && hasSourcePosition(*word) && word->EndPos > word->StartPos) {
        const QString& normal = word->Text;
        const bool unknown = word->Guessed != 0 && !word->IsKeptUntranslated() && normal != u"," &&
                             normal != u"-" && normal != u"..";
        output.Marks.append({word->StartPos, word->EndPos, unknown});
    }

    // The source formatting of the word's first character.
    if (!Settings->SeparateFormat && hasSourcePosition(*word)) {
        const int run = ParagraphFormat.RunIndexAt(word->StartPos);
        if (ParagraphFormat.Items(run) && run != FormatIndex) {
            FormatIndex = run;
            output.Pieces.append({TOutputPiece::FormatRun, QString(), run, 0});
        }
    }
    // Test builds: the word's code before it, and the base form of a phrase before its rendering.
    const bool codeMode = m_testMode == 16 || m_testMode == 19;
    QString before = around.GetBefore();
    if (m_testBuild && (ShowWordCodes || codeMode)) before += u' ' + sentence.WordCodeText(index).trimmed() + u' ';
    addPlain(output, before);
    addPlain(output, word->WordsBefore);
    addPlain(output, word->GetLeadingText());
    const bool phrase = m_testBuild && ShowPhrases && Settings->ShowPhrases &&
                        word->BaseForm.split(u' ', Qt::SkipEmptyParts).size() > 1;
    if (phrase) {
        const QString text = QStringLiteral(" {PHR: ") + word->BaseForm + QStringLiteral("} <");
        output.Pieces.append({TOutputPiece::Output, text, -1, SourceLanguage});
        output.WrittenLength += qint32(text.size());
    }

    // A rendering in braces (alternatives) and a word left untranslated are coloured; punctuation never.
    const QString& normal = word->Text;
    const bool punctuation = normal == u"," || normal == u"-" || normal == u"..";
    const bool rendered = word->ProducesOutput == 0 || word->Guessed == 0 || word->IsKeptUntranslated() || punctuation;
    const bool unknown = word->Guessed != 0 && !word->IsKeptUntranslated() && !punctuation;
    // Test builds: the tester's mark before an unknown word, and in mode 17 the range's mark before a
    // word left untranslated, so that a tester finds them in the output.
    if (m_testBuild && unknown) addPlain(output, TesterUnknownMark);
    if (m_testMode == 17 && !rendered) addPlain(output, UntranslatedMark);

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

    TOutputPiece::Highlight colour = TOutputPiece::NoHighlight;
    if (rendered) {
        if (Settings->HighlightPolysemantic && word->OutputText.contains(u'{')) colour = TOutputPiece::Polysemantic;
    } else if (Settings->HighlightNotTranslated) {
        colour = TOutputPiece::NotTranslated;
    }
    if (m_testBuild && unknown && TesterFrequency &&
        (Settings->DiagnosticFlags & 0x10))
        m_testerUnknown << word->Text;
    if (codeMode || m_testMode == 18) {
        // The normalised text; mode 18 brackets a rendering of several words.
        QString text = word->Text;
        if (m_testMode == 18 && text.contains(u' ')) text = QString(QChar(0x27E8)) + text + QChar(0x27E9);
        output.Pieces.append({TOutputPiece::Output, text, -1, TargetLanguage, colour});
        output.WrittenLength += qint32(text.size());
        output.TargetText += text;
    } else if (word->HasFeature(FeatWordWithoutWordChars)) {
        const QString text = word->SourceToken.isEmpty() ? word->Text : word->SourceToken;
        output.Pieces.append({TOutputPiece::Verbatim, text, -1, 0, colour});
        output.WrittenLength += qint32(text.size());
        output.TargetText += text;
    } else {
        output.Pieces.append({TOutputPiece::Output, word->OutputText, -1, word->OutputLanguage, colour});
        output.WrittenLength += qint32(word->OutputText.size());
        output.TargetText += ConvertTextScript(word->OutputText, word->OutputLanguage, 9, 0);
    }
    if (targetLink) targetLink->end = output.WrittenLength;
    if (phrase) {
        output.Pieces.append({TOutputPiece::Output, QStringLiteral(">"), -1, SourceLanguage});
        output.WrittenLength += 1;
    }

    addPlain(output, word->GetTrailingText());
    addPlain(output, word->WordsAfter);
    addPlain(output, around.GetAfter());
}

void TTranslatorThread::collectSentence(TBaseExpression& sentence, TSentenceOutput& output) {
    EmittedSentence = &sentence;
    TBaseExprWords* words = sentence.GetWords();
    if (!words) return;
    // The code displays of modes 16 and 19 leave out the text around the sentence.
    const bool codeMode = m_testMode == 16 || m_testMode == 19;
    if (!codeMode) addPlain(output, words->GetSentenceBefore());
    if (sentence.ArchiveHit) {
        // The archive's translation, whole; it carries no word links and is not the sentence's own.
        output.Pieces.append({TOutputPiece::Output, sentence.ArchiveTranslation, -1, TargetLanguage});
        output.WrittenLength += qint32(sentence.ArchiveTranslation.size());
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
    if (!codeMode) addPlain(output, words->GetSentenceAfter());
}

void TTranslatorThread::WriteSentence(TBaseExpression& sentence) {
    TSentenceOutput output;
    output.SourceStart = SentenceSourceStart;
    output.SourceEnd = SentenceSourceEnd;
    collectSentence(sentence, output);
    const qint32 reached = sentence.EndOffset;
    // One hand-over for the whole sentence and the progress it makes.
    Synchronize([this, &output, reached] {
        // A continuous run writes its sentences in batches (translator_thread_batch.cpp).
        const bool queued = batchesSentences();
        if (queued) queueSentence(output);
        if (!queued && !output.Marks.isEmpty() && SourceEdit) {
            // Marking changes formats only: the source's text and its modified mark stay.
            const QSignalBlocker blocker(SourceEdit.data());
            ApplyWordMarks(*m_source, output.Marks, *Settings);
        }
        TTargetWriter writer(*m_target, ParagraphFormat, *Settings);
        if (ReplaceInPlace) {
            // The first sentence takes the place of the old translation, any further one follows it.
            writer.Write(output, SentenceTargetStart, SentenceTargetEnd, ReplaceStart, ReplaceEnd);
            if (!m_replaceDone) {
                m_replacedLinks.clear();
                m_replaceFirstStart = SentenceTargetStart;
            }
            m_replaceDone = true;
            ReplaceStart = ReplaceEnd = SentenceTargetEnd;
            TargetPosition = SentenceTargetEnd;
            for (TTrackWord link : output.TargetLinks) {
                link.start += SentenceTargetStart - m_replaceFirstStart;
                link.end += SentenceTargetStart - m_replaceFirstStart;
                link.number = qint32(m_replacedLinks.size());
                m_replacedLinks.append(link);
            }
            if (SourceTrack && TargetTrack)
                TargetTrack->ReplaceSegmentWords(ReplacedSegment, m_target->length(), m_replacedLinks);
        } else if (!queued) {
            writer.Write(output, SentenceTargetStart, SentenceTargetEnd);
            TargetPosition = SentenceTargetEnd;
            if (SourceTrack) {
                SourceTrack->AddSegment(output.SourceStart, output.SourceEnd, output.SourceLinks);
                if (TargetTrack) TargetTrack->AddSegment(SentenceTargetStart, SentenceTargetEnd, output.TargetLinks);
            }
        }
        ReportProgress(reached);
        if (TesterFrequency && !m_testerUnknown.isEmpty()) {
            if (TesterFrequency->Count() < 1) TesterFrequency->SetCount(1);
            for (const QString& word : std::as_const(m_testerUnknown))
                TesterFrequency->GetList(0)->AddWord(word);
        }
    });
    m_testerUnknown.clear();
    sentence.Finish();
    Synchronize([this, &sentence, &output] { StoreInArchive(sentence, output.TargetText); });
}

} // namespace wf
