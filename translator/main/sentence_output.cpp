/*
 * Writes a translated sentence into the target view and puts on or takes off the marks of unknown
 * words in the source view. Write goes through the pieces in order and gathers text of one format
 * in a buffer, which goes into the view when the format must change or the sentence ends.
 * Formatting travels through the view's current format, so a change affects the text inserted
 * after it. Word marks are recognised by their run-mark property, not by colour. RunMarksIn finds
 * them in the document, and ClearRunMarks feeds the result to the routine that ApplyWordMarks also
 * uses.
 */
#include "translator/main/sentence_output.h"

#include "foundation/ui/rich_text_routines.h"
#include "platform/rich_text_view.h"
#include "platform/ui/text_edit_view.h"

#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

namespace wf {

// All three arguments are kept as references, so they must outlive the writer.
TTargetWriter::TTargetWriter(RichTextView& target, const TRETextFormat& paragraphFormat,
                             const TTransOptions& settings)
    : m_target(target), m_format(paragraphFormat), m_settings(settings) {}

void TTargetWriter::toEnd() {
    m_target.setSelection(m_target.length(), 0);
}

void TTargetWriter::insert(const QString& text) {
    // Replacing with an empty string deletes the selection, so an empty text is not passed on.
    if (!text.isEmpty()) m_target.replaceSelection(text);
}

namespace {

// Sets all four flags, so a style of fsBold alone also switches italic off. Callers skip it for
// style 0, which would otherwise clear the text's own style.
void setStyle(RichTextCharFormat& format, quint8 style) {
    format.bold = style & fsBold;
    format.italic = style & fsItalic;
    format.underline = style & fsUnderline;
    format.strikeOut = style & fsStrikeOut;
}

void setStyleOf(RichTextCharFormat& format, const RichTextCharFormat& from) {
    format.bold = from.bold;
    format.italic = from.italic;
    format.underline = from.underline;
    format.strikeOut = from.strikeOut;
}

} // namespace

bool IsUnknownWordHighlight(const RichTextCharFormat& format, const TTransOptions& settings) {
    // Only the run's own marking: a word the user coloured like it keeps its colour.
    (void)settings;
    return format.runMark;
}

namespace {

// Marks or unmarks one word; false when the range is outside the text or an unmark finds no marking.
bool applyWordMark(RichTextView& source, const TWordMark& mark, const TTransOptions& settings,
                   const RichTextCharFormat& defaults) {
    const TFontSpec& unknown = settings.FontUnknown;
    if (mark.Start < 0 || mark.End <= mark.Start || mark.End > source.length()) return false;
    RichTextCharFormat format = source.formatAt(mark.Start);
    if (mark.Mark) {
        if (unknown.Style != 0) setStyle(format, unknown.Style);
        format.colour = RgbOfColour(unknown.Colour);
        format.runMark = true;
    } else {
        // A word without the run's mark is left alone, so a colour the user gave it survives an
        // unmark.
        if (!format.runMark) return false;
        if (unknown.Style != 0) setStyleOf(format, defaults);
        format.colour = defaults.colour;
        format.runMark = false;
    }
    source.setSelection(mark.Start, mark.End - mark.Start);
    // The format was read at the word's first character, so just the style, colour and mark parts
    // are merged over the whole word.
    source.mergeCurrentFormat(format, RichTextPartStyle | RichTextPartColour | RichTextPartMark);
    return true;
}

} // namespace

// With HighlightUnknown off, unmarks in the list are skipped too; ClearRunMarks does not depend on
// that setting. Afterwards a selection is reduced to a caret at its start.
void ApplyWordMarks(RichTextView& source, const QList<TWordMark>& marks, const TTransOptions& settings) {
    if (marks.isEmpty() || !settings.HighlightUnknown) return;
    const int caret = source.selectionStart();
    const RichTextCharFormat defaults = source.defaultFormat();
    for (const TWordMark& mark : marks)
        applyWordMark(source, mark, settings, defaults);
    source.setSelection(caret, 0);
}

QList<TWordMark> RunMarksIn(const QTextDocument& document, int start, int end) {
    QList<TWordMark> marks;
    for (QTextBlock block = document.findBlock(std::max(start, 0)); block.isValid() && block.position() < end;
         block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid() || !fragment.charFormat().boolProperty(RunMarkProperty)) continue;
            // Clips the fragment to the range asked for: with 10 to 20, a fragment from 8 to 12
            // gives 10 to 12. Marks in two paragraphs stay separate, because the paragraph
            // separator takes a position between them.
            const int from = std::max(fragment.position(), start);
            const int to = std::min(fragment.position() + fragment.length(), end);
            if (from >= to) continue;
            // Neighbouring fragments of one marking make one range.
            if (!marks.isEmpty() && marks.last().End == from)
                marks.last().End = to;
            else
                marks.append({from, to, false});
        }
    }
    return marks;
}

void ClearRunMarks(RichTextView& source, const QTextDocument& document, int start, int end,
                   const TTransOptions& settings) {
    // The ranges are collected before any format changes, since reformatting can split or join the
    // fragments being walked. Formatting moves no text, so the positions stay valid.
    const QList<TWordMark> marks = RunMarksIn(document, start, end);
    if (marks.isEmpty()) return;
    const int caret = source.selectionStart();
    const int selected = source.selectionLength();
    const RichTextCharFormat defaults = source.defaultFormat();
    for (const TWordMark& mark : marks)
        applyWordMark(source, mark, settings, defaults);
    source.setSelection(caret, selected);
}

bool TTargetWriter::isUnknownHighlight(const RichTextCharFormat& format) const {
    return IsUnknownWordHighlight(format, m_settings);
}

void TTargetWriter::applyHighlight(TOutputPiece::Highlight highlight) {
    const bool polysemantic = highlight == TOutputPiece::Polysemantic;
    const TFontSpec& font = polysemantic ? m_settings.FontPolysemantic : m_settings.FontNotTranslated;
    RichTextCharFormat format = m_target.currentFormat();
    if (font.Style != 0) setStyle(format, font.Style);
    format.colour = RgbOfColour(font.Colour);
    m_target.setCurrentFormat(format);
}

void TTargetWriter::resetUnknownHighlight() {
    RichTextCharFormat format = m_target.currentFormat();
    const RichTextCharFormat defaults = m_target.defaultFormat();
    if (m_settings.FontUnknown.Style != 0) {
        format.bold = defaults.bold;
        format.italic = defaults.italic;
        format.underline = defaults.underline;
        format.strikeOut = defaults.strikeOut;
    }
    format.colour = defaults.colour;
    format.runMark = false;
    m_target.setCurrentFormat(format);
}

void TTargetWriter::ApplySourceFormat(int formatIndex) {
    if (m_settings.SeparateFormat) {
        // The target keeps its own formatting; only a word marked as unknown never passes it on.
        if (isUnknownHighlight(m_target.currentFormat())) resetUnknownHighlight();
        return;
    }
    const RichTextCharFormat* run = m_format.Items(formatIndex);
    if (!run) return;
    // The run is applied first and the mark then taken off, so its other attributes still reach
    // the target.
    if (isUnknownHighlight(*run)) {
        // The source's marking of a word missing from the dictionaries is not carried over.
        m_target.setCurrentFormat(*run);
        resetUnknownHighlight();
        return;
    }
    m_target.setCurrentFormat(*run);
}

void TTargetWriter::Write(const TSentenceOutput& sentence, qint32& targetStart, qint32& targetEnd,
                          qint32 replaceStart, qint32 replaceEnd) {
    m_target.beginUpdate();
    if (replaceStart >= 0) {
        const qint32 length = m_target.length();
        // Bounds outside the text are pulled in: with length 100, 90 to 120 becomes 90 to 100, and
        // 150 to 160 becomes an insertion at 100.
        const qint32 start = std::clamp(replaceStart, 0, length);
        const qint32 end = std::clamp(replaceEnd, start, length);
        m_target.setSelection(start, end - start);
        // The replaced text goes first, so the new text takes the formatting before it.
        if (end > start) m_target.replaceSelection(QString());
    } else {
        toEnd();
    }
    targetStart = m_target.selectionStart();
    // Texts that come out in one format are inserted together: a plain piece switches to the format of
    // its run (the same run gives the same format), an output piece keeps the format before it.
    QString pending;
    // No run has this index, so the first valid run is always applied.
    int appliedRun = -2;
    const auto flush = [&] {
        insert(pending);
        pending.clear();
    };
    // Pending text belongs to the old format and must be inserted before the switch. For example,
    // plain "a" in run 0, verbatim "b", plain "c" in run 0 and plain "d" in run 1 give two
    // insertions, "abc" and "d".
    const auto switchTo = [&](int run) {
        if (m_settings.SeparateFormat || run < 0 || run == appliedRun || !m_format.Items(run)) return;
        flush();
        ApplySourceFormat(run);
        appliedRun = run;
    };
    // In this mode the index is not looked at; the call just drops an unknown-word mark from the
    // typing format.
    if (m_settings.SeparateFormat) ApplySourceFormat(-1);
    for (const TOutputPiece& piece : sentence.Pieces) {
        switch (piece.PieceKind) {
        case TOutputPiece::FormatRun:
            switchTo(piece.FormatIndex);
            break;
        case TOutputPiece::Plain:
            if (piece.Text.isEmpty()) break;
            switchTo(piece.FormatIndex);
            pending += piece.Text;
            break;
        case TOutputPiece::Output:
        case TOutputPiece::Verbatim: {
            const QString text = piece.PieceKind == TOutputPiece::Output
                                     ? ConvertTextScript(piece.Text, piece.Language, 9, 0)
                                     : piece.Text;
            if (piece.Colour != TOutputPiece::NoHighlight && !text.isEmpty()) {
                // The highlight colours the rendering only: the format before it comes back after it.
                flush();
                const RichTextCharFormat before = m_target.currentFormat();
                applyHighlight(piece.Colour);
                insert(text);
                // Restoring the format also keeps appliedRun true, so a following plain piece of
                // the same run needs no new switch.
                m_target.setCurrentFormat(before);
                break;
            }
            pending += text;
            break;
        }
        }
    }
    flush();
    // Read after the last flush, as buffered text does not move the insertion point until it is
    // inserted.
    targetEnd = m_target.selectionStart();
    m_target.endUpdate();
}

void TTargetWriter::AppendLineBreak() {
    toEnd();
    m_target.replaceSelection(QStringLiteral("\r"));
}

} // namespace wf
