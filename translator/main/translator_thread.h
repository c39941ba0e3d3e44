#pragma once

// TTranslatorThread: the translator's worker. One instance runs one translation run: it reads a range
// of the source window paragraph by paragraph, lets the engine split each paragraph into sentences and
// translate them, and writes every sentence into the target window with the source's formatting,
// linking source and target sentences and words in the two tracking lists.
//
// It never touches a window from its own thread: reading a paragraph, writing a sentence, reporting
// progress and showing an error are calls run on the main thread while the worker waits (Synchronize,
// which also holds the worker while its creator has suspended it to ask the user something).
//
// The creator (the run controller) makes it, gives it its setup (Configure), connects its end
// (QThread::finished) and calls Start(); afterwards it reads result() and reachedEnd().

#include "engine/workers/trans_threads.h"
#include "foundation/io/word_frequency.h"
#include "foundation/tracking/track_window.h"
#include "foundation/ui/rich_text_routines.h"
#include "translator/main/sentence_output.h"

#include <QDateTime>
#include <QPointer>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class QTextEdit;
class QWidget;

namespace wf {

class AskInterface;
class RichTextView;
class TBaseExpression;
class TBaseExprWord;

// The texts of a sentence as the working-mode dialogs preview them: the source and the current
// translation, and per word (numbered in pre-order: a word before the words of the sentences nested in
// it) where its token stands in the source, where its rendering stands in the translation, and the whole
// piece it writes there (with the texts around the rendering).
struct TSentencePreview {
    struct Word {
        qint32 SourceStart = 0;
        qint32 SourceEnd = 0;
        qint32 TargetStart = 0;
        qint32 TargetEnd = 0;
        qint32 PieceStart = 0;
        qint32 PieceEnd = 0;
    };
    QString Source;
    QString Target;
    QList<Word> Words;
};

// What the worker reports to the window that runs it; every call comes on the main thread.
class TTranslationHost {
public:
    virtual ~TTranslationHost() = default;
    virtual void SetProgressMin(qint32 value) = 0;
    virtual void SetProgressMax(qint32 value) = 0;
    virtual void SetProgressPosition(qint32 value) = 0;
    // The position moved since the last tick of the run's clock.
    virtual void SetProgressMoved() = 0;
    virtual void SetWaitingForUser(bool waiting) = 0;
    // Shows a message with an OK button over the window.
    virtual void ShowMessage(const QString& text) = 0;
};

// What the creator of a run sets before its start (TTranslatorThread::Configure).
struct TTranslatorRunSetup {
    QPointer<QTextEdit> SourceEdit;
    QPointer<QTextEdit> TargetEdit;
    // The window whose focus the run moves between the two editors.
    QPointer<QWidget> OwnerForm;
    TTranslationHost* Host = nullptr;
    TTrackWindow* SourceTrack = nullptr;
    TTrackWindow* TargetTrack = nullptr;
    // The range to translate: [Position, End) in characters of the source window.
    qint32 Position = 0;
    qint32 End = 0;
    // 0 continuous, 1 with approval after every sentence, 2 after every paragraph.
    quint8 StepMode = 0;
    // Capture the formatting of the whole paragraph (else of its first character only).
    bool CaptureWholeParagraph = true;
    // The source window is not the tab's upper window: no source positions and no source word links.
    bool SourceNotUpper = false;
    // 0 normal output; above 0 only in test builds: products that count (ids 2, 3, 6 and 15) count the
    // sentences' words instead of writing them (1 the words without meanings, 2 every word with its class
    // mark) and replace the target by the counts at the end; other products translate as usual.
    qint32 CodeDisplayLevel = 0;
    // ---- test builds only (off or empty elsewhere) ----
    // " {PHR: base form} <" ... ">" around a word whose base form has several tokens.
    bool ShowPhrases = false;
    // The sentences' analysis written after each paragraph, bold groups in braces, italic in angles.
    bool ShowCodesAfterParagraph = false;
    // Each word's code written before it.
    bool ShowWordCodes = false;
    // Word-alignment output; handed over, the run itself does nothing with it.
    bool WordAlignment = false;
    // The working mode is one of the product's test working modes.
    bool TestWorkMode = false;
    // The tester's marks of unknown words, of symbols with a prefix and of other symbols.
    QString TesterUnknownMark;
    QString TesterPrefixMark;
    QString TesterOtherMark;
    // The tester's table of unknown words (counted while bit 4 of the diagnostic flags is set); not owned.
    TFrequency* TesterFrequency = nullptr;
    // Working mode 17: only the text between the two marks is split into words; the mark written for
    // text left untranslated; the end mark also ends at a line end; the sentence list starts afresh.
    QString StartMark;
    QString EndMark;
    QString UntranslatedMark;
    bool EndMarkAtLineEnd = false;
    bool Reinitialise = true;
    // The analysis the run is handed to write before that of its first paragraph (with
    // ShowCodesAfterParagraph); the run adds each paragraph's own and writes it after the paragraph.
    QString CollectedCodes;
    // A sentence translated again: its translation replaces the target range [ReplaceStart, ReplaceEnd)
    // and the words of the target segment ReplacedSegment; nothing else of the target changes.
    bool ReplaceInPlace = false;
    qint32 ReplaceStart = 0;
    qint32 ReplaceEnd = 0;
    qint32 ReplacedSegment = -1;
    // The source is copied beside its translation as the option CopySource says; a creator without
    // tracking lists or safety files (the dictation window) leaves copies off too.
    bool CopySourceAllowed = true;
    // The safety files of the run (option SaveTemporaryFiles): the source when the run starts, the
    // target at most every 30 seconds after a paragraph and always at the end, as RTF in SafetyFolder
    // (none when empty). Tab n > 1 puts its number before ".rtf", so two tabs never share a file.
    bool AutoSaveAllowed = false;
    QString SafetyFolder;
    int SafetyFileNumber = 1;
    // The time the safety saves are measured with (the clock unless a test sets one).
    std::function<QDateTime()> Clock;
};

// The setup is the worker's own base: the run reads its fields by their names, and nobody else reaches
// them but through Configure and setup().
class TTranslatorThread : public TCustomTransThread, private TTranslatorRunSetup {
public:
    // The size of the chunks a paragraph is handed to the engine in: a chunk ends at the first sentence
    // end at or after this many characters.
    static constexpr int ChunkLimit = 4000;

    explicit TTranslatorThread(QObject* parent = nullptr);
    ~TTranslatorThread() override;

    // ---- before the start ----
    // The run's setup; the language pair (SetLanguagePair) and the settings of the run (Settings, of the
    // base) are set apart. The settings are taken from the settings object when the run starts unless
    // the creator set them.
    const TTranslatorRunSetup& setup() const { return *this; }
    void Configure(const TTranslatorRunSetup& setup);

    // ---- what the creator reads once the run has ended ----
    // The run has ended (set as its very last action).
    bool isDone() const { return Done; }
    // The paragraph loop ended because the end of the range was reached (also set by a stop the user
    // confirmed through another command, so that no interruption notice follows).
    bool reachedEnd() const { return ReachedEnd; }
    void MarkReachedEnd() { ReachedEnd = true; }
    // 0 success, 1 out of memory, 2 any other failure.
    int result() const { return Result; }
    // Safety files written in this run, and the last file that could not be written.
    int safetySaveCount() const { return SafetySaveCount; }
    QString safetySaveFailure() const { return SafetySaveFailure; }
    // The number of chunks the engine was given in this run.
    int chunkCount() const { return ChunkCount; }
    // The working mode of the run's last sentence step: 1 the meaning table, 2 correction, 3 one word at
    // a time, 5 whole-sentence alternatives, 6 zone alternatives; 0 none.
    int DialogKind() const { return m_dialogKind; }

    // ---- the handshake with the dialogs ----
    // The answers, given on the main thread; each wakes the waiting worker.
    void SetContinue();
    void SetStop();
    void SetChosenRendering(int index);
    void SetChosenAlternative(int index);
    // Also wakes a worker that waits for the user.
    void Terminate() override;
    // The worker waits for a dialog's answer and touches nothing of its sentence: only then may the
    // dialogs call the operations below (each asserts it).
    bool IsParked() const;

    // ---- operations of the dialogs on the waiting worker (main thread) ----
    // The current sentence's words in pre-order; word n or null.
    int WordCount() const;
    TBaseExprWord* GetWordByNumber(int n) const;
    int NumberOfWord(const TBaseExprWord* word) const;
    TSentencePreview BuildPreview() const;
    // Manual dialog: the current word := word n, shown in the dialog.
    void ShowWordByNumber(int n);
    // Selects rendering index of the current word and shows the dialog again.
    void ChooseRenderingAndRefresh(int index);
    // The current word gets a new first rendering holding the text (made current).
    void InsertFirstRendering(const QString& text);
    // The current word writes nothing ("Don't translate").
    void LeaveWordOut();
    // Meaning table.
    void RefillMeaningTable(bool autosize);
    void SelectRenderingOfWord(int n, int index);
    void SetTypedRendering(int n, const QString& text);
    // Moves word from behind (from < to) or before (from > to) word to, both numbers of the table's
    // columns; nothing when the two words are not of one word list.
    void MoveWordColumn(int from, int to);

    // The safety file of a pair: "top" or "bot", the two languages' codes, the tab's number from 2 on,
    // ".rtf" ("botende.rtf", "botende2.rtf").
    static QString SafetyFileName(int sourceLanguage, int targetLanguage, bool top, int number);
    // The class mark a word is counted with at code display level 2: "N-", "A-", or "V-" with the verb's
    // "T", "I" and "N" and a closing "-"; empty for the other classes.
    static QString ClassMark(const TBaseExprWord& word);

protected:
    void Execute() override;

    // Main-thread steps of the run.
    void PrepareRun();
    // Removes the markings earlier runs left in the run's range of the source.
    void clearEarlierMarks();
    void ReadParagraph();
    void SkipLineBreak();
    void ReportProgress(qint32 position);
    void ShowError();
    void HideModeDialogs();
    void EndRun();
    void AutoSaveSource();
    // Saves the target when forced or 30 whole seconds have passed since the last save.
    void AutoSaveTarget(bool force);
    // Copies the current paragraph's source in front of its translation (CopySource 3).
    void CopyParagraphSource();
    // Copies the whole source range before or after the translation (CopySource 1 and 2).
    void CopyRunSource();
    // Stores the sentence pair in the pair's sentence archive (option AddTranslationToArchive).
    void StoreInArchive(const TBaseExpression& sentence, const QString& targetText);

    // Worker-thread steps.
    // The step of the run's working mode between a sentence's analysis and its transfer.
    void RunWorkingModeStep(TBaseExpression& sentence);
    void AskWordChoice();
    void AskEachWordChoice(TBaseExpression& sentence);
    void AskMeaningTable();
    void AskSentenceChoice();
    void AskGroupChoices();
    void WaitAfterSentence();
    void WaitAfterParagraph();
    // Main-thread steps of the dialogs.
    void ShowManualDialog();
    void ShowMeaningTable();
    void FillMeaningTable();
    void ShowAlternatives();
    void TranslateParagraph();
    void WriteSentence(TBaseExpression& sentence);

private:
    // The setup's names, not the base's like-named fields, are the run's.
    using TTranslatorRunSetup::EndMark;
    using TTranslatorRunSetup::StartMark;
    using TTranslatorRunSetup::UntranslatedMark;

    // ---- read by the creator, and by the dialogs while the run waits ----
    std::atomic<bool> Done{false};
    std::atomic<bool> ReachedEnd{false};
    std::atomic<int> Result{0};
    // Set by the dialogs on the main thread, polled by the worker.
    std::atomic<bool> ContinueFlag{false};
    std::atomic<bool> StopFlag{false};
    // The rendering chosen in the manual dialog, the alternative chosen in the alternatives dialog; -1 none.
    std::atomic<int> ChosenRendering{-1};
    std::atomic<int> ChosenAlternative{-1};
    // The zone offered in the zone-by-zone working modes and the number of alternatives offered.
    qint32 CurrentZone = 0;
    qint64 AlternativesCount = 0;
    // The meaning table sizes its columns to their texts.
    bool AutosizeTable = false;
    // The code display's counts (level above 0).
    TFrequency CodeFrequencies;

    // ---- the state of the run (worker thread) ----
    qint32 ParagraphEnd = 0;
    qint32 CopyStart = 0;
    qint32 CopyEnd = 0;
    qint32 TargetStart = 0;
    qint32 TargetPosition = 0;
    qint32 ParagraphCopyStart = 0;
    qint32 ParagraphCopyEnd = 0;
    QString ParagraphText;
    TRETextFormat ParagraphFormat;
    // Index of the formatting run last applied to the target; -1 none.
    qint32 FormatIndex = -1;
    RichTextParagraphFormat ParagraphAttributes;
    qint32 SentenceSourceStart = -1;
    qint32 SentenceSourceEnd = -1;
    qint32 SentenceTargetStart = 0;
    qint32 SentenceTargetEnd = 0;
    // The number of chunks the engine was given in this run (what the tests of long paragraphs read).
    int ChunkCount = 0;
    QDateTime LastSaveTime;
    // Safety files written in this run, and the last file that could not be written.
    int SafetySaveCount = 0;
    QString SafetySaveFailure;

    // Parks the worker until answered() holds or a stop is requested (false then). The dialog was shown
    // by a call of the worker that also marked it parked (beginUserWait, main thread); the run's clock
    // stands still meanwhile.
    bool waitForUser(const std::function<bool()>& answered);
    void beginUserWait();
    void stepWait(quint8 mode);
    void wordsOf(TBaseExpression& sentence, std::vector<TBaseExprWord*>& words) const;
    void assertParked() const;
    mutable std::mutex m_waitMutex;
    std::condition_variable m_waitWake;
    bool m_parked = false;
    int m_dialogKind = 0;
    // Adds the sentence's leading text, words, nested sentences and trailing text to the output.
    void collectSentence(TBaseExpression& sentence, TSentenceOutput& output);
    void collectWord(TBaseExpression& sentence, int index, TSentenceOutput& output);
    void addPlain(TSentenceOutput& output, const QString& text);
    // Copies [start, end) of the source, with its formatting, to position at of the target; the number
    // of characters inserted.
    qint32 copySourceRange(qint32 start, qint32 end, qint32 at);
    bool saveSafetyFile(RichTextView& view, bool top);
    QDateTime now() const;
    bool m_replaceDone = false;
    // Test builds: the run's working mode (0 elsewhere), and whether this product counts the code display.
    int m_testMode = 0;
    bool m_testBuild = false;
    bool m_countingProduct = false;
    // Working mode 17: a marked range is open at the end of the paragraph read last.
    bool m_insideMarks = false;
    // Unknown words of the sentence being collected, for the tester's table.
    QStringList m_testerUnknown;
    void countCodeWords(TBaseExpression& sentence);
    // The code display counts instead of writing (level above 0 in a product that counts).
    bool codeReport() const { return CodeDisplayLevel > 0 && m_countingProduct; }
    void writeCodeReport();
    void writeCollectedCodes();
    qint32 m_replaceFirstStart = 0;
    QList<TTrackWord> m_replacedLinks;

    // The window views (main thread only).
    std::unique_ptr<RichTextView> m_source;
    std::unique_ptr<RichTextView> m_target;
    // The source window's text, taken when the run starts: the window is read-only while it runs.
    QString m_sourceText;

    // The sentences a continuous run has yet to write into the target (translator_thread_batch.cpp).
    // Whether this run writes its sentences in batches.
    bool batchesSentences() const;
    // Queues a sentence, writing the queue when it has grown to a quarter of the paragraph so far.
    void queueSentence(const TSentenceOutput& output);
    // Writes the queued sentences into the target (and their marks into the source), in order.
    void writePendingSentences();
    // The end of a paragraph (or of the run): the queue is written, the next paragraph starts afresh.
    void endParagraphBatch();
    QList<TSentenceOutput> m_pendingSentences;
    qint32 m_pendingLength = 0;
    // The characters of the current paragraph written into the target.
    qint64 m_paragraphWritten = 0;
};

} // namespace wf
