// The worker's side of the interactive working modes and the step modes: the step run between a
// sentence's analysis and its transfer, the waits for the dialogs' answers (one wait object per run,
// woken by the answers and by a stop request), and the operations the dialogs call while it waits.

#include "translator/main/translator_thread.h"

#include "engine/engine_codes.h"
#include "engine/sentences/base_expression.h"
#include "engine/sentences/expressions.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "foundation/base/ask_interface.h"
#include "foundation/encodings/text_formats.h"
#include "foundation/language/language_table.h"
#include "foundation/settings/trans_settings.h"
#include "platform/ui/text_edit_view.h"
#include "program-ui/interface_texts.h"
#include "translator/main/program_forms.h"
#include "translator/main/working_mode_dialogs.h"

#include <QLocale>
#include <QTextEdit>

#include <algorithm>

namespace wf {

namespace {

// The interface language's way of grouping digits ("1,001" in English, "1.001" in German).
QString groupedNumber(qint64 value) {
    // With no settings loaded the language falls back to 1. Languages other than German and Polish
    // get the English grouping, so the text always has a usable separator.
    const int language = TransSettings ? TransSettings->GUILang : 1;
    const QLocale locale(language == LanguageGerman   ? QLocale::German
                         : language == LanguagePolish ? QLocale::Polish
                                                      : QLocale::English);
    return locale.toString(value);
}

// The source token of a word as the source window has it.
QString sourceTokenOf(const TBaseExprWord& word) {
    // SourceToken wins when it is filled; Text stands in for words that carry no token of their
    // own.
    return word.SourceToken.isEmpty() ? word.Text : word.SourceToken;
}

} // namespace

// ---- the handshake ----

void TTranslatorThread::SetContinue() {
    {
        // The flag is set under the mutex although it can be read without it: the worker tests its
        // condition and goes to sleep under the same mutex, so an answer cannot fall between the
        // test and the sleep and be lost. The notify comes after the release so that the woken
        // worker can take the mutex at once.
        std::lock_guard lock(m_waitMutex);
        ContinueFlag = true;
    }
    m_waitWake.notify_all();
}

void TTranslatorThread::SetStop() {
    {
        std::lock_guard lock(m_waitMutex);
        StopFlag = true;
    }
    m_waitWake.notify_all();
}

// An index of 0 or more counts as the answer in AskEachWordChoice, which sets -1 before it asks.
// The index is handed over as it is, without a range check here.
void TTranslatorThread::SetChosenRendering(int index) {
    {
        std::lock_guard lock(m_waitMutex);
        ChosenRendering = index;
    }
    m_waitWake.notify_all();
}

// Called by the dialogs, and also by ShowAlternatives itself when there is nothing to ask; in that
// case the worker is not parked and nobody needs waking.
void TTranslatorThread::SetChosenAlternative(int index) {
    {
        std::lock_guard lock(m_waitMutex);
        ChosenAlternative = index;
    }
    m_waitWake.notify_all();
}

void TTranslatorThread::Terminate() {
    // The order matters. The request is recorded first, outside the wait mutex; taking and
    // releasing the mutex then lets a worker that tested its condition just before reach its
    // sleep; only after that does the notify go out. Without the empty lock the wake could come
    // too early and the worker would sleep on.
    TCustomTransThread::Terminate();
    { std::lock_guard lock(m_waitMutex); }
    m_waitWake.notify_all();
}

bool TTranslatorThread::IsParked() const {
    // True from beginUserWait until the worker has woken with an answer or a stop request, not
    // merely while a dialog is visible.
    std::lock_guard lock(m_waitMutex);
    return m_parked;
}

void TTranslatorThread::assertParked() const {
    // The dialogs act on the sentence only while the worker waits for them.
    Q_ASSERT_X(IsParked(), "TTranslatorThread", "a dialog called the worker while it runs");
}

// Runs inside the Synchronize step that shows a dialog, and before the dialog is shown, because
// the dialog may call back into methods that assert the parked state. A step that settles the
// answer itself leaves this out, and waitForUser then returns without sleeping.
void TTranslatorThread::beginUserWait() {
    {
        std::lock_guard lock(m_waitMutex);
        m_parked = true;
    }
    if (Host) Host->SetWaitingForUser(true);
}

// Returns false when the run has been stopped; callers then leave without applying a choice. The
// condition is handed in because each question has its own: a flag, a chosen index, or either of
// them.
bool TTranslatorThread::waitForUser(const std::function<bool()>& answered) {
    {
        std::unique_lock lock(m_waitMutex);
        // Answered without a dialog (a single alternative, or the user declined to see them).
        if (!m_parked) {
            lock.unlock();
            return !Terminated();
        }
        // The condition is tested before the first sleep and after every wake, so an answer given
        // before the worker got here is taken at once and a stray wake does no harm.
        m_waitWake.wait(lock, [&] { return answered() || isInterruptionRequested(); });
        // Cleared while the mutex is still held: from here on a dialog's call fails the assertion
        // instead of changing a sentence the worker is using again.
        m_parked = false;
    }
    // Made after the lock's scope has ended. Synchronize waits for the main thread, which may
    // itself be waiting for this mutex in IsParked or in one of the setters; holding it here would
    // block both.
    Synchronize([this] {
        if (Host) Host->SetWaitingForUser(false);
    });
    return !Terminated();
}

// ---- the words of the current sentence ----

void TTranslatorThread::wordsOf(TBaseExpression& sentence, std::vector<TBaseExprWord*>& words) const {
    // Collects in reading order, each word followed by the words of its nested sentences. With
    // words A, B, C and a nested sentence x, y under B, the result is A, B, x, y, C, so C has
    // number 4. These numbers are the meaning table's columns and the indexes of the preview's
    // words.
    TBaseExprWords* list = sentence.GetWords();
    if (!list) return;
    for (int i = 0; i < list->GetCount(); ++i) {
        TBaseExprWord* word = list->WordAt(i);
        words.push_back(word);
        if (TExpressions* nested = NestedSentences(word))
            for (int k = 0; k < nested->GetCount(); ++k)
                if (TBaseExpression* inner = nested->GetItem(k)) wordsOf(*inner, words);
    }
}

int TTranslatorThread::WordCount() const {
    if (!CurrentSentence) return 0;
    std::vector<TBaseExprWord*> words;
    wordsOf(*CurrentSentence, words);
    return int(words.size());
}

// The list is collected anew at each call, so a number holds only until the words are moved.
// Numbers outside the sentence give null, which the dialogs' operations take as nothing to do.
TBaseExprWord* TTranslatorThread::GetWordByNumber(int n) const {
    if (!CurrentSentence || n < 0) return nullptr;
    std::vector<TBaseExprWord*> words;
    wordsOf(*CurrentSentence, words);
    return n < int(words.size()) ? words[size_t(n)] : nullptr;
}

int TTranslatorThread::NumberOfWord(const TBaseExprWord* word) const {
    if (!CurrentSentence || !word) return -1;
    std::vector<TBaseExprWord*> words;
    wordsOf(*CurrentSentence, words);
    const auto found = std::find(words.begin(), words.end(), word);
    return found == words.end() ? -1 : int(found - words.begin());
}

// Builds both texts in one walk and notes offsets while they grow, so each span is the text's
// length before and after its part was added. Ends are exclusive: a three-character token added at
// offset 0 has the span 0 to 3, and after a one-character separator the next begins at 4.
TSentencePreview TTranslatorThread::BuildPreview() const {
    TSentencePreview preview;
    if (!CurrentSentence) return preview;
    // A std::function rather than a plain lambda, since it calls itself for the nested sentences.
    const std::function<void(TBaseExpression&)> add = [&](TBaseExpression& sentence) {
        TBaseExprWords* list = sentence.GetWords();
        if (!list) return;
        const QString leading = list->GetSentenceBefore();
        preview.Source += leading;
        preview.Target += leading;
        for (int i = 0; i < list->GetCount(); ++i) {
            TBaseExprWord* word = list->WordAt(i);
            const TBeforeAfter& around = list->GetBeforeAfter(i);
            TSentencePreview::Word spans;
            preview.Source += around.Before;
            spans.SourceStart = qint32(preview.Source.size());
            preview.Source += ToScriptSpellingIfNonLatin(sourceTokenOf(*word), SourceLanguage);
            spans.SourceEnd = qint32(preview.Source.size());
            preview.Source += around.After;

            // The piece is the wider span, with the texts before and after the word; TargetStart
            // to TargetEnd holds the rendering alone. ShowAlternatives takes the piece for a
            // zone's limits and the inner span for bold type.
            spans.PieceStart = qint32(preview.Target.size());
            preview.Target += around.GetBefore() + word->WordsBefore + word->GetLeadingText();
            spans.TargetStart = qint32(preview.Target.size());
            // A word left out gives an empty rendering but keeps its entry and its surrounding
            // texts, so the numbers of the words after it do not shift.
            const QString rendering =
                word->ProducesOutput ? word->GetTranslationText(word->CurrentTranslation) : QString();
            preview.Target += ConvertTextScript(rendering, TargetLanguage, 9, 0);
            spans.TargetEnd = qint32(preview.Target.size());
            preview.Target += word->GetTrailingText() + word->WordsAfter + around.GetAfter();
            spans.PieceEnd = qint32(preview.Target.size());
            // Appended before the nested sentences are walked, the same order as in wordsOf. The
            // two must stay alike, because word numbers are used directly as indexes into this
            // list.
            preview.Words.append(spans);
            if (TExpressions* nested = NestedSentences(word))
                for (int k = 0; k < nested->GetCount(); ++k)
                    if (TBaseExpression* inner = nested->GetItem(k)) add(*inner);
        }
        const QString trailing = list->GetSentenceAfter();
        preview.Source += trailing;
        preview.Target += trailing;
    };
    add(*CurrentSentence);
    return preview;
}

// ---- the step of the working mode ----

void TTranslatorThread::RunWorkingModeStep(TBaseExpression& sentence) {
    // Modes not named below, such as 0 and 13, ask nothing and the sentence goes on as analysed.
    // The dialog kind is cleared first and set again only by the method that really asks.
    const int mode = Settings->WorkMode;
    m_dialogKind = 0;
    if (mode == 2) {
        AskWordChoice();
    } else if (mode == 3 || mode == 4 || mode == 14 || mode == 15) {
        AskEachWordChoice(sentence);
    } else if (mode == 1) {
        AskMeaningTable();
    } else if (mode == 6 || mode == 10) {
        AskGroupChoices();
    } else if (mode == 5 || mode == 7 || mode == 8 || mode == 9 || mode == 11 || mode == 12) {
        AskSentenceChoice();
    }
}

void TTranslatorThread::AskWordChoice() {
    // Both flags are cleared before the dialog appears; one left from an earlier sentence would
    // end this wait at once. Only the continue flag or a stop request ends it. Renderings picked
    // meanwhile are applied directly to the words by the dialog's calls, so nothing is left to do
    // after the wait.
    StopFlag = false;
    ContinueFlag = false;
    CurrentWord = GetWordByNumber(0);
    if (!CurrentWord) return;
    m_dialogKind = 2;
    Synchronize([this] {
        TfrmTranslateModeManual* dialog = ProgramManualDialog();
        dialog->SetCorrectionMode(true);
        beginUserWait();
        ShowManualDialog();
        emit dialog->shownForWorker();
    });
    waitForUser([this] { return ContinueFlag.load(); });
}

void TTranslatorThread::AskEachWordChoice(TBaseExpression& sentence) {
    TBaseExprWords* list = sentence.GetWords();
    if (!list) return;
    for (int i = 0; i < list->GetCount() && !Terminated(); ++i) {
        TBaseExprWord* word = list->WordAt(i);
        // A word with a single rendering is passed over without a dialog, but its nested sentences
        // are still visited below.
        if (word->HasAlternatives()) {
            CurrentWord = word;
            StopFlag = false;
            // -1 stands for no answer yet, because 0 is a valid choice. It also tells the two ways
            // out apart after the wait: a stop flag with -1 leaves the word as it is.
            ChosenRendering = -1;
            m_dialogKind = 3;
            Synchronize([this] {
                ProgramManualDialog()->SetCorrectionMode(false);
                beginUserWait();
                ShowManualDialog();
                emit ProgramManualDialog()->shownForWorker();
            });
            if (!waitForUser([this] { return StopFlag.load() || ChosenRendering.load() >= 0; })) return;
            // Ignore (the stop flag) keeps the current rendering.
            if (ChosenRendering >= 0) word->SelectTranslation(ChosenRendering);
        }
        // Asked right after the outer word, which keeps the questions in the order of the word
        // numbers. A stop inside the nested call is noticed by the loop conditions here.
        if (TExpressions* nested = NestedSentences(word))
            for (int k = 0; k < nested->GetCount() && !Terminated(); ++k)
                if (TBaseExpression* inner = nested->GetItem(k)) AskEachWordChoice(*inner);
    }
}

void TTranslatorThread::AskMeaningTable() {
    if (!CurrentSentence || !CurrentSentence->HasAlternativeWords()) return;
    StopFlag = false;
    ContinueFlag = false;
    m_dialogKind = 1;
    Synchronize([this] {
        beginUserWait();
        ShowMeaningTable();
    });
    // On continue there is nothing to apply: the table has already changed the words through
    // SelectRenderingOfWord, SetTypedRendering and MoveWordColumn while the worker was parked.
    if (!waitForUser([this] { return StopFlag.load() || ContinueFlag.load(); })) return;
    // Finish: the run ends before the sentence is written.
    if (StopFlag) Terminate();
}

void TTranslatorThread::AskSentenceChoice() {
    TBaseExprWords* words = CurrentSentence ? CurrentSentence->GetWords() : nullptr;
    if (!words || words->GetCount() == 0) return;
    // The range is inclusive, so a sentence of five words is counted over 0 to 4. The same limits
    // must be used for the texts in ShowAlternatives and for applying the choice, or the index
    // would mean another variant.
    AlternativesCount = words->CountVariants(0, words->GetCount() - 1, false);
    ChosenAlternative = -1;
    StopFlag = false;
    m_dialogKind = 5;
    // May settle the choice as 0 without opening a dialog; the wait then returns at once and
    // variant 0 is applied below like any other answer.
    Synchronize([this] { ShowAlternatives(); });
    if (!waitForUser([this] { return StopFlag.load() || ChosenAlternative.load() >= 0; })) return;
    if (StopFlag) {
        Terminate();
        return;
    }
    words->ApplyPossibleSentence(ChosenAlternative, 0, words->GetCount() - 1, false);
}

void TTranslatorThread::AskGroupChoices() {
    TBaseExprWords* words = CurrentSentence ? CurrentSentence->GetWords() : nullptr;
    if (!words || words->GetCount() == 0) return;
    // Must come before the zones are counted and before their variants are read.
    words->PreparePossibleSentences();
    // A sentence that is one zone as a whole is counted as none; it is still offered.
    const int zones = std::max(words->GetSegmentCount(), 1);
    for (int zone = 0; zone < zones; ++zone) {
        // ShowAlternatives reads the zone, the count and the dialog kind from these members, so
        // they are set before it is called. The choice is reset for every zone; otherwise the
        // second zone would take the first one's answer.
        CurrentZone = zone;
        AlternativesCount = words->CountSegmentVariants(zone);
        ChosenAlternative = -1;
        StopFlag = false;
        m_dialogKind = 6;
        Synchronize([this] { ShowAlternatives(); });
        if (!waitForUser([this] { return StopFlag.load() || ChosenAlternative.load() >= 0; })) return;
        // A stop here ends the whole run; the variants already applied to earlier zones are not
        // taken back.
        if (StopFlag) {
            Terminate();
            return;
        }
        words->ApplySegmentVariant(zone, ChosenAlternative);
    }
}

// ---- the dialogs' main-thread steps ----

void TTranslatorThread::ShowManualDialog() {
    TfrmTranslateModeManual* dialog = ProgramManualDialog();
    dialog->SetPair(Pair);
    // Built anew at every showing, because another rendering may have a different length and would
    // shift the offsets of all the words after it.
    const TSentencePreview preview = BuildPreview();
    dialog->ShowPreview(this, preview, NumberOfWord(CurrentWord));
    dialog->SetWordLabel(CurrentWord ? sourceTokenOf(*CurrentWord) : QString());
    dialog->WyswietlTlumaczenia();
    if (!dialog->isVisible()) dialog->show();
    dialog->raise();
}

void TTranslatorThread::ShowWordByNumber(int n) {
    assertParked();
    TBaseExprWord* word = GetWordByNumber(n);
    if (!word) return;
    // Only the current word changes here, not the sentence, so the preview is left alone and just
    // the label and the renderings are refreshed.
    CurrentWord = word;
    TfrmTranslateModeManual* dialog = ProgramManualDialog();
    dialog->SetWordLabel(sourceTokenOf(*word));
    dialog->WyswietlTlumaczenia();
}

void TTranslatorThread::ChooseRenderingAndRefresh(int index) {
    assertParked();
    // An index out of range is ignored. A valid one goes through the full ShowManualDialog, since
    // the target text and its offsets change with the rendering.
    if (!CurrentWord || index < 0 || index >= CurrentWord->GetTranslationCount()) return;
    CurrentWord->SelectTranslation(index);
    ShowManualDialog();
}

void TTranslatorThread::InsertFirstRendering(const QString& text) {
    assertParked();
    if (!CurrentWord || text.isEmpty()) return;
    // The user's text goes in at place 0 and is selected there. The earlier renderings move down
    // by one, so indexes read before this call no longer fit.
    CurrentWord->Translations.InsertText(0, text);
    CurrentWord->SelectTranslation(0);
}

void TTranslatorThread::LeaveWordOut() {
    assertParked();
    // The word stays in its list and keeps its number; only its rendering is dropped from the
    // preview.
    if (CurrentWord) CurrentWord->ProducesOutput = 0;
}

void TTranslatorThread::ShowMeaningTable() {
    if (SourceEdit && m_source) {
        SourceEdit->setFocus();
        // An empty selection just moves the caret to the run's position. It is clamped because the
        // position must lie within the window's present text.
        m_source->setSelection(std::clamp(Position, 0, m_source->length()), 0);
    }
    TfrmTranslateModeTable* table = ProgramMeaningTable();
    table->SetPair(Pair);
    table->Prepare(this);
    // The first fill sizes the columns; later fills take the choice passed to RefillMeaningTable.
    AutosizeTable = true;
    FillMeaningTable();
    if (!table->isVisible()) table->show();
    table->raise();
    emit table->shownForWorker();
}

void TTranslatorThread::FillMeaningTable() {
    TfrmTranslateModeTable* table = ProgramMeaningTable();
    std::vector<TBaseExprWord*> words;
    if (CurrentSentence) wordsOf(*CurrentSentence, words);
    // One column for each word, nested ones included, with the word's number as the column index.
    // The table hands the same index back when a rendering is picked or a column is moved.
    table->SetColumnCount(int(words.size()));
    for (size_t c = 0; c < words.size(); ++c) {
        TBaseExprWord* word = words[c];
        TBaseExprWords* list = word->WordList;
        // The place in the word's own list, not the column number: the sentence's opening text
        // belongs to the first word of that list and its closing text to the last. A word alone in
        // its list gets both.
        const int index = list ? list->IndexOfWord(word) : -1;
        QStringList renderings;
        // The row is the rendering's index, so every rendering gets a row and none may be skipped,
        // or SelectRenderingOfWord would choose another one.
        for (int r = 0; r < word->GetTranslationCount(); ++r) {
            QString text = word->GetOutputTextFor(r);
            if (list && index == 0) text.prepend(list->GetSentenceBefore());
            if (list && index == list->GetCount() - 1) text += list->GetSentenceAfter();
            renderings.append(ConvertTextScript(text.trimmed(), TargetLanguage, 9, 0));
        }
        table->SetColumn(int(c), ToScriptSpellingIfNonLatin(sourceTokenOf(*word), SourceLanguage), renderings,
                         word->CurrentTranslation, AutosizeTable);
    }
    table->EndFill();
}

void TTranslatorThread::RefillMeaningTable(bool autosize) {
    assertParked();
    AutosizeTable = autosize;
    FillMeaningTable();
}

void TTranslatorThread::SelectRenderingOfWord(int n, int index) {
    assertParked();
    TBaseExprWord* word = GetWordByNumber(n);
    // No refill follows; a word number or index that no longer fits is ignored.
    if (word && index >= 0 && index < word->GetTranslationCount()) word->SelectTranslation(index);
}

void TTranslatorThread::SetTypedRendering(int n, const QString& text) {
    assertParked();
    TBaseExprWord* word = GetWordByNumber(n);
    if (!word || text.isEmpty()) return;
    // Inserting at place 0 and selecting 0 makes the typed text current and moves the other
    // renderings down by one. Empty text is turned away above, so clearing a cell does not add a
    // blank rendering.
    word->Translations.InsertText(0, text);
    word->SelectTranslation(0);
}

void TTranslatorThread::MoveWordColumn(int from, int to) {
    assertParked();
    TBaseExprWord* a = GetWordByNumber(from);
    if (!a || !a->WordList || from == to) return;
    TBaseExprWords* list = a->WordList;
    // The columns are numbered across the nested sentences; the move is made in a's own list.
    const int at = list->IndexOfWord(a);
    int place = 0;
    if (TBaseExprWord* b = GetWordByNumber(to)) {
        // A target column that belongs to another sentence's list cancels the move; words do not
        // change from a nested sentence to the outer one.
        if (b->WordList != list) return;
        place = list->IndexOfWord(b);
        // A move to the right goes behind the target word, one to the left goes before it. In a
        // sentence without nesting, column 1 moved to 3 gives place 4, while column 3 moved to 1
        // gives place 1.
        if (from < to) ++place;
    } else {
        // No word has the target number. A negative one is below every valid column and does
        // nothing; one past the last column means the end of the word's own list.
        if (from > to) return;
        place = list->GetCount();
    }
    list->MoveWord(at, place, true, true);
}

void TTranslatorThread::ShowAlternatives() {
    TBaseExprWords* words = CurrentSentence ? CurrentSentence->GetWords() : nullptr;
    // The dialog kind set by the caller decides between the variants of one zone and those of the
    // whole sentence.
    const bool zones = m_dialogKind == 6;
    // Exactly 1000 variants are shown without a question; from 1001 the user is asked first, and
    // any answer but yes takes variant 0. After a yes the list below still stops at 1000.
    if (AlternativesCount > 1000) {
        const QString text = FormatGuiText(
            InterfaceText(TGuiText::ManyInterpretations),
            {groupedNumber(AlternativesCount), CurrentSentence->SourceText.trimmed(), groupedNumber(1000)});
        if (AskOver(OwnerForm.data(), text, AskKindYesNo) != AskResultYes) {
            SetChosenAlternative(0);
            return;
        }
    } else if (AlternativesCount <= 1) {
        SetChosenAlternative(0);
        return;
    }
    if (!words) {
        SetChosenAlternative(0);
        return;
    }
    const TSentencePreview preview = BuildPreview();
    QList<QPair<int, int>> boldSource;
    QList<QPair<int, int>> boldTarget;
    // Until a zone is found, the range covers the whole target text, which is also what the
    // whole-sentence choice uses.
    int start = 0;
    int end = int(preview.Target.size());
    QStringList alternatives;
    if (zones) {
        int first = -1;
        int last = -1;
        if (TBaseExprWords* list = words->FindNumberedWord(CurrentZone, first, last)) {
            // The zone's limits are places in its own list, while the preview is indexed by
            // numbers across the nested sentences, so they are converted first. If either word is
            // not found, the whole target stays as the range.
            const int firstNumber = NumberOfWord(list->WordAt(first));
            const int lastNumber = NumberOfWord(list->WordAt(last));
            if (firstNumber >= 0 && lastNumber >= firstNumber) {
                start = preview.Words[firstNumber].PieceStart;
                end = preview.Words[lastNumber].PieceEnd;
                for (int n = firstNumber; n <= lastNumber; ++n) {
                    // Nested words lie between the zone's words in the numbering but belong to
                    // another list. They stay inside the range without being set in bold.
                    if (GetWordByNumber(n)->WordList != list) continue;
                    boldSource.append({preview.Words[n].SourceStart, preview.Words[n].SourceEnd});
                    boldTarget.append({preview.Words[n].TargetStart, preview.Words[n].TargetEnd});
                }
            }
            // The texts are limited by the variants actually kept as well as by 1000, so the index
            // in the list is always one that exists.
            const int kept = list->PossibleSentences.GetCount();
            for (int i = 0; i < std::min(kept, 1000); ++i)
                alternatives.append(words->GetSegmentVariantText(CurrentZone, i));
        }
    } else {
        const int kept = words->PossibleSentences.GetCount();
        for (int i = 0; i < std::min(kept, 1000); ++i) {
            QString text;
            words->GetPossibleSentenceText(i, 0, words->GetCount() - 1, false, text);
            alternatives.append(text);
        }
    }
    TfrmTranslateModePickSentence* dialog = ProgramPickSentenceDialog();
    dialog->SetPair(Pair);
    // Parked only now, after all the early returns: those have set the answer themselves, and a
    // worker parked for them would have its waiting state announced to the host with no dialog
    // open.
    beginUserWait();
    dialog->ShowFor(this, preview.Source, preview.Target, boldSource, boldTarget, start, end, alternatives);
}

// ---- the step modes ----

void TTranslatorThread::stepWait(quint8 mode) {
    // Waits only in the matching step mode, after a sentence that has words, and while text
    // remains after the paragraph. In the last paragraph, where its end reaches the run's end,
    // there is no stop.
    if (StepMode != mode || !Expressions || Expressions->GetCount() == 0 || !CurrentSentence ||
        !CurrentSentence->GetWords() || CurrentSentence->GetWords()->GetCount() == 0 || ParagraphEnd >= End)
        return;
    ContinueFlag = false;
    Synchronize([this] {
        beginUserWait();
        ProgramSentenceConfirmDialog()->ShowFor(this);
        // The user may edit both texts while the run waits.
        if (SourceEdit) SourceEdit->setReadOnly(false);
        if (TargetEdit) TargetEdit->setReadOnly(false);
    });
    // The result is not used on purpose of the step below: it must also run after a stop request,
    // to make both windows read-only again.
    waitForUser([this] { return ContinueFlag.load(); });
    Synchronize([this] {
        if (SourceEdit) SourceEdit->setReadOnly(true);
        if (TargetEdit) TargetEdit->setReadOnly(true);
        // An edit made meanwhile may have shortened the texts: the run goes on from its positions as far
        // as they still exist.
        if (m_source) m_sourceText = m_source->text();
        const qint32 length = qint32(m_sourceText.size());
        // Each limit is clamped against the one fixed before it, so the lower bound never passes
        // the upper one. If the text shrinks to 80 with Position 90, ParagraphEnd 100 and End 120,
        // all three become 80 and nothing is left to translate.
        Position = std::clamp(Position, 0, length);
        End = std::clamp(End, Position, length);
        ParagraphEnd = std::clamp(ParagraphEnd, Position, End);
        if (m_target) TargetPosition = std::clamp(TargetPosition, 0, m_target->length());
    });
}

// Step mode 1 stops here and 2 stops after the paragraph; with another value both calls return at
// once. Sentences are not batched in either mode, so the target is up to date when the user sees
// it.
void TTranslatorThread::WaitAfterSentence() {
    stepWait(1);
}

void TTranslatorThread::WaitAfterParagraph() {
    stepWait(2);
}

} // namespace wf
