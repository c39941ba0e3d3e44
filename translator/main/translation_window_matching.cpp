// The tab's side of the translate commands: word and sentence matching on a double click, the sentence
// at the caret, the tests the main window makes before a run (broken lines, the text's language and
// subject), and storing a matched sentence pair in the sentence archive.

#include "translator/main/translation_window.h"

#include "dictionary/archive/sentences_dictionary.h"
#include "dictionary/sets/dictionaries_sets.h"
#include "dictionary/sets/dictionaries_subset.h"
#include "foundation/product/product_record.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/text/text_bounds.h"
#include "foundation/ui/rich_text_routines.h"
#include "foundation/ui/text_classifiers.h"
#include "platform/rich_text_view.h"

#include <QTextEdit>

#include <algorithm>

namespace wf {

// Word and sentence matching exclude each other: switching one on drops the other. Switching one
// off leaves the other alone, so both can be off, in which case neither double click handler
// matches anything.
void TfraTranslationWindow::SetMatchWords(bool on) {
    MatchWords = on;
    if (on) MatchSentences = false;
}

void TfraTranslationWindow::SetMatchSentences(bool on) {
    MatchSentences = on;
    if (on) MatchWords = false;
}

// The source is selected first and the target second, whichever editor was clicked, because each
// selection is made while its own editor is focused and active. If neither had the focus, redTop
// counts as the one that had it. Both ranges are half-open positions in the whole text, checked by
// the callers.
void TfraTranslationWindow::selectMatched(const TTrackSegment& source, const TTrackSegment& target) {
    // Both selections stay visible while the other editor has the focus; the editor that had it gets
    // it back.
    QTextEdit* had = redBottom->hasFocus() ? redBottom : redTop;
    redTop->setFocus();
    ActivateEditor(SourceEditor);
    SourceView().setSelection(source.start, source.end - source.start);
    redBottom->setFocus();
    ActivateEditor(TargetEditor);
    TargetView().setSelection(target.start, target.end - target.start);
    had->setFocus();
    ActivateEditor(had == redBottom ? TargetEditor : SourceEditor);
}

void TfraTranslationWindow::SentenceDoubleClick(bool& handled) {
    // Cleared before the first early return, so a double click that finds nothing leaves no
    // earlier match marked. The flag is kept in the source editor's record on behalf of both
    // sides.
    TDaneOkien[SourceEditor].SentenceMatched = false;
    if (Translating || !MatchSentences) return;
    const int focused = redTop->hasFocus() ? SourceEditor : redBottom->hasFocus() ? TargetEditor : -1;
    if (focused < 0) return;
    // Holds as long as the two editor indices are 0 and 1.
    const int other = 1 - focused;
    const TTrackSegment here = TDaneOkien[focused].Track->SegmentAt(TDaneOkien[focused].View->selectionStart());
    // The two tracks are tied by segment index: the position picks the segment on the clicked
    // side, and its index picks the partner on the other.
    const TTrackSegment there = TDaneOkien[other].Track->SegmentByIndex(here.index);
    const TTrackSegment& source = focused == SourceEditor ? here : there;
    const TTrackSegment& target = focused == SourceEditor ? there : here;
    // Links that no longer fit the texts are not used: the editor's own double click happens.
    const int sourceLength = SourceView().length();
    const int targetLength = TargetView().length();
    if (here.isEmpty() || there.isEmpty()) return;
    // A source segment may end one position past the text, a target segment may not: with both
    // texts 50 long, an end of 51 passes here and is refused on the next line.
    if (source.start < 0 || source.start > sourceLength || source.end < 0 || source.end > sourceLength + 1) return;
    if (target.start < 0 || target.start > targetLength || target.end < 0 || target.end > targetLength) return;
    // Raised after the last early return, so no path leaves it set; it covers both selection
    // changes in selectMatched.
    ProgrammaticSelection = true;
    handled = true;
    TDaneOkien[SourceEditor].SentenceMatched = true;
    TDaneOkien[SourceEditor].MatchedSegment = source;
    TDaneOkien[TargetEditor].MatchedSegment = target;
    TDaneOkien[SourceEditor].CurrentSegment = source.index;
    TDaneOkien[TargetEditor].CurrentSegment = target.index;
    selectMatched(source, target);
    ProgrammaticSelection = false;
}

void TfraTranslationWindow::WordDoubleClick(bool& handled) {
    TDaneOkien[SourceEditor].WordMatched = false;
    if (Translating || !MatchWords) return;
    const int focused = redTop->hasFocus() ? SourceEditor : redBottom->hasFocus() ? TargetEditor : -1;
    if (focused < 0) return;
    const int other = 1 - focused;
    const int caret = TDaneOkien[focused].View->selectionStart();
    const TTrackSegment here = TDaneOkien[focused].Track->SegmentAt(caret);
    const TTrackSegment there = TDaneOkien[other].Track->SegmentByIndex(here.index);
    if (here.isEmpty() || there.isEmpty()) return;
    const TTrackWord word = TDaneOkien[focused].Track->WordAt(caret);
    if (word.start < 0) return;
    // The partner is looked up by the word's number within the same segment, not by its place in
    // the text, so the linked words may stand in different positions.
    const TTrackWord linked = TDaneOkien[other].Track->WordOfSegment(here.index, word.number);
    const TTrackSegment& sourceSegment = focused == SourceEditor ? here : there;
    const TTrackSegment& targetSegment = focused == SourceEditor ? there : here;
    const TTrackWord& sourceWord = focused == SourceEditor ? word : linked;
    const TTrackWord& targetWord = focused == SourceEditor ? linked : word;
    // Word bounds count from the start of their segment, so they are added to it before the
    // comparison: a segment at 100 with a word 5 to 9 needs a text of at least 109. A linked word
    // with a negative start is refused here too.
    const auto fits = [](const TTrackWord& w, const TTrackSegment& s, int length) {
        return w.start >= 0 && w.end >= w.start && s.start + w.start <= length && s.start + w.end <= length;
    };
    if (!fits(sourceWord, sourceSegment, SourceView().length()) || !fits(targetWord, targetSegment, TargetView().length()))
        return;
    ProgrammaticSelection = true;
    // Held until both selections are made and lowered before UpdateDictionaryPanel, which then
    // runs once for the finished pair.
    PanelUpdateBlocked = true;
    TDaneOkien[SourceEditor].WordMatched = true;
    TDaneOkien[SourceEditor].MatchedWord = sourceWord;
    TDaneOkien[TargetEditor].MatchedWord = targetWord;
    handled = true;
    // Copying the segment keeps its other fields; just the bounds are narrowed to the word, turned
    // into whole-text positions as selectMatched expects.
    TTrackSegment sourceRange = sourceSegment;
    sourceRange.start = sourceSegment.start + sourceWord.start;
    sourceRange.end = sourceSegment.start + sourceWord.end;
    TTrackSegment targetRange = targetSegment;
    targetRange.start = targetSegment.start + targetWord.start;
    targetRange.end = targetSegment.start + targetWord.end;
    selectMatched(sourceRange, targetRange);
    ProgrammaticSelection = false;
    PanelUpdateBlocked = false;
    // The source word into the panel, the base form recorded for the target word as fallback.
    UpdateDictionaryPanel(true);
}

void TfraTranslationWindow::SelectSentence() {
    RichTextView& view = *TDaneOkien[ActiveEditorIndex].View;
    const int caret = view.selectionStart();
    // The paragraph around the caret (1-based bounds), then the sentence around the caret in it.
    int position = caret + 1;
    int end = caret + 1;
    GetEditLineBounds(&view, position, end);
    // The bounds are 1-based with an exclusive end, while textRange takes a 0-based start and a
    // length: bounds 11 and 31 read 20 characters from offset 10.
    const QString paragraph = view.textRange(position - 1, end - position);
    if (paragraph.isEmpty()) return;
    // A 1-based place within the paragraph. With the paragraph at offset 10 and 20 characters
    // long, a caret at 12 gives 3; a caret at 30, behind the last character, gives 21 and is
    // clamped to 20, so the last sentence is still found.
    qsizetype start = std::clamp<qsizetype>(caret - (position - 1) + 1, 1, paragraph.size());
    qsizetype after = start;
    GetSentenceAt(paragraph, TDaneOkien[ActiveEditorIndex].Language, start, after, true);
    // The blanks before the sentence are not part of it.
    while (start < after && start <= paragraph.size() && paragraph.at(start - 1).isSpace())
        ++start;
    if (after <= start) return;
    // Both 1-based counts are undone here: paragraph bound 11, sentence start 3 and end 8 select 5
    // characters from offset 12.
    view.setSelection(int(position - 1 + start - 1), int(after - start));
}

// Looks at no more than the first 30 breaks. A line of 80 characters or more ending in one of them
// settles the answer as false; otherwise three breaks are enough. Three lines of 60 characters,
// each closed by a break, give true. Text after the last break is not measured, and empty lines
// count as breaks.
bool TfraTranslationWindow::LikelyHardLineBreaks() const {
    if (CurrentAppConst().TestBuild) return false;
    const QString text = TDaneOkien[SourceEditor].View->text();
    int breaks = 0;
    qsizetype from = 0;
    while (breaks < 30) {
        const qsizetype found = text.indexOf(u'\r', from);
        if (found < 0) break;
        if (found - from >= 80) return false;
        ++breaks;
        // The next line starts right after the break.
        from = found + 1;
    }
    return breaks >= 3;
}

// The other editor's language goes along, so that the choice can be made within the pair; without
// settings the text format falls back to 0.
int TfraTranslationWindow::DetectEditorLanguage(int index) const {
    const int other = 1 - index;
    const int format = TransSettings ? TransSettings->TextFormatIn : 0;
    return ChooseTextLanguageOfPair(TDaneOkien[index].View.get(), TDaneOkien[index].Language,
                                    TDaneOkien[other].Language, format);
}

int TfraTranslationWindow::DetectTopic(int index) const {
    return DetectTextSubject(TDaneOkien[index].View.get(), TDaneOkien[index].Language);
}

// Works on whatever is selected in both editors, normally the pair left by a sentence double
// click. Nothing is stored when either side is blank after trimming or when the language pair has
// no subset with a sentence archive. Each text is converted with its own language before it is
// stored.
void TfraTranslationWindow::AddSelectedSentenceToArchive() {
    const QString source = SourceView().selectedText().trimmed();
    const QString target = TargetView().selectedText().trimmed();
    if (source.isEmpty() || target.isEmpty()) return;
    TDictionariesSubset* subset = DictionariesSets().SubsetForLanguages(SourceLanguage, TargetLanguage, 3);
    if (subset && subset->SentenceArchive)
        subset->SentenceArchive->AddSentence(ConvertTextScript(source, SourceLanguage, 0, 9),
                                             ConvertTextScript(target, TargetLanguage, 0, 9));
}

} // namespace wf
