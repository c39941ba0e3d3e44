#include "translator/main/sentence_output.h"

#include "foundation/ui/rich_text_routines.h"
#include "platform/rich_text_view.h"

#include <algorithm>

namespace wf {

TTargetWriter::TTargetWriter(RichTextView& target, const TRETextFormat& paragraphFormat,
                             const TTransOptions& settings)
    : m_target(target), m_format(paragraphFormat), m_settings(settings) {}

void TTargetWriter::toEnd() {
    m_target.setSelection(m_target.length(), 0);
}

void TTargetWriter::insert(const QString& text) {
    if (!text.isEmpty()) m_target.replaceSelection(text);
}

namespace {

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
    if (!settings.HighlightUnknown) return false;
    const TFontSpec& unknown = settings.FontUnknown;
    if (unknown.Style != 0) {
        const bool bold = unknown.Style & fsBold, italic = unknown.Style & fsItalic;
        const bool underline = unknown.Style & fsUnderline, strikeOut = unknown.Style & fsStrikeOut;
        if (format.bold != bold || format.italic != italic || format.underline != underline ||
            format.strikeOut != strikeOut)
            return false;
    }
    return format.colour && *format.colour == RgbOfColour(unknown.Colour);
}

void ApplyWordMarks(RichTextView& source, const QList<TWordMark>& marks, const TTransOptions& settings) {
    if (marks.isEmpty() || !settings.HighlightUnknown) return;
    const int length = source.length();
    const int caret = source.selectionStart();
    const TFontSpec& unknown = settings.FontUnknown;
    const RichTextCharFormat defaults = source.defaultFormat();
    for (const TWordMark& mark : marks) {
        if (mark.Start < 0 || mark.End <= mark.Start || mark.End > length) continue;
        RichTextCharFormat format = source.formatAt(mark.Start);
        if (mark.Mark) {
            if (unknown.Style != 0) setStyle(format, unknown.Style);
            format.colour = RgbOfColour(unknown.Colour);
        } else {
            if (!IsUnknownWordHighlight(format, settings)) continue;
            if (unknown.Style != 0) setStyleOf(format, defaults);
            format.colour = defaults.colour;
        }
        source.setSelection(mark.Start, mark.End - mark.Start);
        source.mergeCurrentFormat(format, RichTextPartStyle | RichTextPartColour);
    }
    source.setSelection(caret, 0);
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
    int appliedRun = -2;
    const auto flush = [&] {
        insert(pending);
        pending.clear();
    };
    const auto switchTo = [&](int run) {
        if (m_settings.SeparateFormat || run < 0 || run == appliedRun || !m_format.Items(run)) return;
        flush();
        ApplySourceFormat(run);
        appliedRun = run;
    };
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
                m_target.setCurrentFormat(before);
                break;
            }
            pending += text;
            break;
        }
        }
    }
    flush();
    targetEnd = m_target.selectionStart();
    m_target.endUpdate();
}

void TTargetWriter::AppendLineBreak() {
    toEnd();
    m_target.replaceSelection(QStringLiteral("\r"));
}

} // namespace wf
