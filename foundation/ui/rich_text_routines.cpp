/*
 * Moves text between callers and RichTextView widgets, converting it between a language's numbered
 * display formats on the way. Most routines take a view that may be null and end in a single call
 * on it. The converting ones pass through ConvertTextScript first, where format 0 is what the
 * views hold and 9 is the dictionaries' spelling. AppendStyledEntryText combines these helpers to
 * write a piece of an article: it sets the current format, then inserts through InsertText, which
 * also works on a read-only view. TRETextFormat reads the other way and records where the
 * character format changes over a range.
 */
#include "foundation/ui/rich_text_routines.h"

#include "foundation/encodings/text_formats.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/text/text_bounds.h"

#include <QCursor>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>

namespace wf {

namespace {

// Ten points, the size AppendStyledEntryText falls back on when the view's default format has no
// positive size.
constexpr int DefaultHalfPoints = 20;

// Decides where Capture starts a new run. The character set and the raise are not compared, so a
// raised character stays in the run of neighbours that match it otherwise.
bool sameRunAttributes(const RichTextCharFormat& a, const RichTextCharFormat& b) {
    return a.bold == b.bold && a.colour == b.colour && a.fontName == b.fontName && a.italic == b.italic &&
           a.halfPoints == b.halfPoints && a.strikeOut == b.strikeOut && a.underline == b.underline &&
           a.isProtected == b.isProtected && a.runMark == b.runMark;
}

} // namespace

// Only the source format is tested for 1, 7 and 8: going from 0 to 7 still converts, while going
// from 7 to 0 hands the transcription back as it is.
QString ConvertTextScript(const QString& text, int language, int fromFormat, int toFormat) {
    if (fromFormat == toFormat || fromFormat == 1 || fromFormat == 7 || fromFormat == 8) return text;
    return ConvertTextFormat(text, language, fromFormat, toFormat);
}

QString GetEditTextConverted(const RichTextView* edit, int language, int fromFormat, int toFormat) {
    const QString text = GetRichEditText(edit);
    return fromFormat == toFormat ? text : ConvertTextScript(text, language, fromFormat, toFormat);
}

void SetEditTextConverted(const QString& text, RichTextView* edit, int language, int fromFormat,
                          int toFormat) {
    if (edit) edit->setText(ConvertTextScript(text, language, fromFormat, toFormat));
}

void ReplaceEditSelectionConverted(const QString& text, RichTextView* edit, int language, int fromFormat,
                                   int toFormat) {
    ReplaceEditSelection(ConvertTextScript(text, language, fromFormat, toFormat), edit);
}

// Unlike InsertText, this leaves the read-only state alone and also passes on an empty text, which
// InsertText ignores.
void ReplaceEditSelection(const QString& text, RichTextView* edit) {
    if (edit) edit->replaceSelection(text);
}

void SetGridCellConverted(const QString& text, QTableWidget* grid, int column, int row, int language,
                          int fromFormat, int toFormat) {
    if (!grid || row < 0 || column < 0 || row >= grid->rowCount() || column >= grid->columnCount()) return;
    const QString converted = ConvertTextScript(text, language, fromFormat, toFormat);
    // An existing item is reused, so its other data and look stay. A cell that was never filled
    // has no item and gets a new one, which the grid then owns.
    if (QTableWidgetItem* item = grid->item(row, column))
        item->setText(converted);
    else
        grid->setItem(row, column, new QTableWidgetItem(converted));
}

void AddListBoxItemConverted(QWidget* listBox, const QString& text, int language, int fromFormat,
                             int toFormat, const QString& suffix) {
    auto* list = qobject_cast<QListWidget*>(listBox);
    if (!list) return;
    // The suffix is added after the conversion, so it must already be in the target format.
    list->addItem(ConvertTextScript(text, language, fromFormat, toFormat) + suffix);
}

QString GetEditRangeConverted(const RichTextView* edit, int start, int count, int language, int fromFormat,
                              int toFormat) {
    const QString text = GetEditTextRange(edit, start, count);
    return fromFormat == toFormat ? text : ConvertTextScript(text, language, fromFormat, toFormat);
}

int GetRichEditTextLength(const RichTextView* edit) {
    return edit ? edit->length() : 0;
}

QString GetEditTextRange(const RichTextView* edit, int start, int count) {
    if (!edit || count <= 0) return {};
    // A start before the text uses up part of the count: start -2 with count 5 covers positions -2
    // to 2, of which only 1 and 2 exist, so the count becomes 2 and the start 1.
    if (start < 1) {
        count += start - 1;
        start = 1;
    }
    return edit->textRange(start - 1, count);
}

QString GetRichEditText(const RichTextView* edit) {
    return edit ? edit->text() : QString();
}

int GetEditCharAtPoint(const RichTextView* edit, int x, int y) {
    if (!edit) return -1;
    const int position = edit->positionAt(x, y);
    // A position equal to the length lies behind the last character, so there is nothing to read
    // there.
    if (position < 0 || position >= edit->length()) return -1;
    const QString ch = edit->textRange(position, 1);
    if (ch == u"\r" || ch == u"\n") return -1;
    return position;
}

bool GetRichEditWordAtPoint(const RichTextView* edit, int x, int y, int language, QString& word, int& start,
                            int& length) {
    // The results are cleared before the first return, so a caller never sees the word of an
    // earlier call after a false.
    word.clear();
    start = 0;
    length = 0;
    const int c = GetEditCharAtPoint(edit, x, y);
    if (c < 0) return false;
    // c counts from 0 and from counts from 1. For c = 500 the piece covers characters 401 to 600,
    // and the character under the mouse, number 501, is number 101 in it: 500 - 401 + 2. Near the
    // start of the text from stays at 1, and c = 10 gives 11.
    const int from = std::max(c - 99, 1);
    const QString piece = ConvertTextScript(GetEditTextRange(edit, from, 200), language, 0, 9);
    qsizetype wordStart = 0;
    qsizetype wordLength = 0;
    const QString found = GetWordAt(piece, language, c - from + 2, wordStart, wordLength);
    if (wordStart < 1 || wordLength <= 0 || found.isEmpty()) return false;
    word = found;
    // Back from the piece to the whole text, both counted from 1: a word at 99 in a piece that
    // begins at 401 starts at 499. The offsets come from the converted piece, so they fit the view
    // only where the conversion keeps the number of characters.
    start = int(wordStart) + from - 1;
    length = int(wordLength);
    return true;
}

// In "ab", CR, "cd" a position of 4 gives position 4 and end 6, so end is exclusive. A position of
// 3, on the CR itself, gives position 4 and end 3: the break counts for both searches, and end can
// be smaller than position.
void GetEditLineBounds(const RichTextView* edit, int& position, int& end) {
    const QString text = GetRichEditText(edit);
    const int n = int(text.size());
    // position is overwritten before the forward search, which has to begin at the value the
    // caller passed.
    const int passed = position;
    int p = std::clamp(passed, 1, n + 1);
    // Back to just after the nearest CR or LF at or before the position.
    int i = std::min(p, n);
    while (i >= 1 && text[i - 1] != u'\r' && text[i - 1] != u'\n')
        --i;
    // i is 0 when no break was found, also for an empty text, and the line then starts at 1.
    position = i >= 1 ? i + 1 : 1;
    int j = std::max(passed, 1);
    while (j <= n && text[j - 1] != u'\r' && text[j - 1] != u'\n')
        ++j;
    end = j;
}

// start and length go to the view unchanged, so they are in its own positions, not the 1-based
// ones of GetEditTextRange. Options of 6 ask for both whole words and matching case.
int RichEditFindText(const RichTextView* edit, const QString& text, int start, int length, int options) {
    if (!edit) return -1;
    return edit->find(text, start, length, options & FindMatchCase, options & FindWholeWord);
}

void SetRichEditPlainText(RichTextView* edit, bool on) {
    if (edit) edit->setPlainTextMode(on);
}
bool GetEditReadOnly(const RichTextView* edit) {
    return edit && edit->isReadOnly();
}
void SetEditReadOnly(RichTextView* edit, bool readOnly) {
    if (edit) edit->setReadOnly(readOnly);
}
int GetEditSelStart(const RichTextView* edit) {
    return edit ? edit->selectionStart() : 0;
}
// Collapses the selection to a caret, so SetEditSelStart has to come before SetEditSelLength; in
// the other order the length is lost.
void SetEditSelStart(RichTextView* edit, int start) {
    if (edit) edit->setSelection(start, 0);
}
void SetEditSelLength(RichTextView* edit, int length) {
    if (edit) edit->setSelection(edit->selectionStart(), length);
}
// True opens an update and false closes it, so the calls belong in pairs.
void SetEditUpdating(RichTextView* edit, bool on) {
    if (!edit) return;
    if (on)
        edit->beginUpdate();
    else
        edit->endUpdate();
}

void SetSelectionVerticalOffset(RichTextView* edit, int kind) {
    if (!edit) return;
    RichTextCharFormat format;
    format.raiseTwips = kind == 0 ? 60 : kind == 1 ? -60 : 0;
    // Only the raise is merged. The other fields of format hold mere defaults and must not reach
    // the selection.
    edit->mergeCurrentFormat(format, RichTextPartRaise);
}

void InsertText(RichTextView* edit, const QString& text) {
    if (!edit || text.isEmpty()) return;
    // The state is remembered so that only a view that was read-only is locked again; a writable
    // one stays writable.
    const bool readOnly = edit->isReadOnly();
    if (readOnly) edit->setReadOnly(false);
    edit->replaceSelection(text);
    if (readOnly) edit->setReadOnly(true);
}

// The target format comes before the source format here, the reverse of the other converting
// routines. All are plain ints, so swapped arguments still compile. The calls below with 0, 9 turn
// format 9 into format 0.
void InsertConvertedText(RichTextView* edit, const QString& text, int language, int toFormat,
                         int fromFormat) {
    InsertText(edit, ConvertTextScript(text, language, fromFormat, toFormat));
}

// Swaps the outer bytes and drops the top one: 0x00FF8000, with blue FF and green 80, becomes
// 0x0080FF.
quint32 RgbOfColour(TColor colour) {
    return ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
}

TColor ColourOfRgb(quint32 rgb) {
    return RgbColour(int(rgb >> 16) & 0xFF, int(rgb >> 8) & 0xFF, int(rgb & 0xFF));
}

void AssignFontPartsToAttributes(RichTextCharFormat& attributes, const TFontSpec& font, int parts) {
    if (parts & FontPartName) attributes.fontName = font.Name;
    // The view counts in half points: size 12 becomes 24, and a zero or negative size becomes 2.
    if (parts & FontPartSize) attributes.halfPoints = std::clamp(font.Size, 1, 1638) * 2;
    // The style is taken as a whole: a flag missing from the font switches that attribute off.
    if (parts & FontPartStyle) {
        attributes.bold = font.Style & fsBold;
        attributes.italic = font.Style & fsItalic;
        attributes.underline = font.Style & fsUnderline;
        attributes.strikeOut = font.Style & fsStrikeOut;
    }
    if (parts & FontPartColour) attributes.colour = RgbOfColour(font.Colour);
}

void AssignRichEditFont(RichTextView* edit, const TFontSpec& font, int parts) {
    if (!edit) return;
    // Starting from the view's present default format keeps the parts that are not flagged.
    RichTextCharFormat attributes = edit->defaultFormat();
    AssignFontPartsToAttributes(attributes, font, parts);
    edit->setDefaultFormat(attributes);
}

void AssignEditFont(QWidget* control, const TFontSpec& font, int parts) {
    auto* edit = qobject_cast<QLineEdit*>(control);
    if (!edit) return;
    QFont target = edit->font();
    if (parts & FontPartName) target.setFamilies({font.Name});
    // QFont accepts only point sizes above zero, which the lower bound ensures.
    if (parts & FontPartSize) target.setPointSize(std::clamp(font.Size, 1, 1638));
    if (parts & FontPartStyle) {
        target.setBold(font.Style & fsBold);
        target.setItalic(font.Style & fsItalic);
        target.setUnderline(font.Style & fsUnderline);
        target.setStrikeOut(font.Style & fsStrikeOut);
    }
    edit->setFont(target);
    // A QFont has no colour, so the text colour goes into the palette. QColor ignores the alpha
    // byte of a QRgb, so the zero top byte still gives an opaque colour.
    if (parts & FontPartColour) {
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Text, QColor(QRgb(RgbOfColour(font.Colour))));
        edit->setPalette(palette);
    }
}

// Tests geometry only: a control covered by another window still counts. A control 100 wide
// accepts x from 0 to 100.
bool IsMouseOverControl(const QWidget* control) {
    if (!control) return false;
    const QPoint local = control->mapFromGlobal(QCursor::pos());
    return local.x() >= 0 && local.y() >= 0 && local.x() <= control->width() &&
           local.y() <= control->height();
}

void AppendStyledEntryText(RichTextView* edit, const QString& text, int kind, int language, bool lineBefore,
                           bool lineAfter, bool smaller) {
    if (!edit || text.isEmpty()) return;
    static const TTransOptions defaults;
    const TTransOptions& options =
        TransSettings ? static_cast<const TTransOptions&>(*TransSettings) : defaults;
    // Inserted before the format is set, so this break keeps the look of what precedes it, while
    // the one after the text takes the look of the piece.
    if (lineBefore) InsertText(edit, QStringLiteral("\r"));

    // Sizes and faces derive from the default format, not the current one, so the look of the
    // previous piece does not carry over.
    const RichTextCharFormat base = edit->defaultFormat();
    RichTextCharFormat format;
    // Pronunciations come in Unicode phonetic letters and combining marks: fonts that hold them.
    if (kind == 13) {
        format.fontName = QStringLiteral("DejaVu Sans");
        format.charset = base.charset;
    } else if (kind >= 14 && kind <= 17) {
        format.fontName = QStringLiteral("DejaVu Serif");
        format.charset = CharsetEastEurope;
    } else {
        format.fontName = base.fontName;
        format.charset = base.charset;
    }
    // With a default of 20 half points the larger kinds get 24 and the others 20. Smaller takes
    // off 4 again, giving 20 and 16, but never goes below 2.
    const int defaultSize = base.halfPoints > 0 ? base.halfPoints : DefaultHalfPoints;
    const bool larger = kind == 0 || kind == 2 || kind == 3 || (kind >= 13 && kind <= 18);
    format.halfPoints = larger ? defaultSize + 4 : defaultSize;
    if (smaller) format.halfPoints = kind == 6 ? 4 : std::max(format.halfPoints - 4, 2);
    format.bold = kind == 0 || kind == 4 || kind == 8 || kind == 13;
    format.italic = (kind == 2 || kind == 3 || kind == 7 || (kind >= 9 && kind <= 12)) && language != 8;
    TColor colour = clBlack;
    if (kind == 0 || kind == 1 || kind == 3 || kind == 4 || (kind >= 13 && kind <= 18))
        colour = options.DictColorEntry;
    else if (kind == 5 || kind == 7 || kind == 8 || kind == 12)
        colour = options.DictColorTranslation;
    else if (kind == 9)
        colour = options.DictColorPOS;
    else if (kind == 10)
        colour = options.DictColorGender;
    else if (kind == 2 || kind == 11)
        colour = options.DictColorOther;
    // Kind 6 is written in the background colour and so does not show; with smaller it also
    // shrinks to 4 half points.
    format.colour = kind == 6 ? edit->backgroundColour() : RgbOfColour(colour);
    edit->mergeCurrentFormat(format, RichTextPartAll);

    // Each separator becomes a combining mark that attaches to the letter before it: "a^b" is
    // inserted as a, U+0302, b. The mark goes in without conversion, and only the pieces are
    // converted. Split keeps empty pieces, so a separator at either end still gives its mark.
    const auto insertPieces = [&](QChar separator, const QString& replacement) {
        const QStringList pieces = text.split(separator);
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            if (i > 0) InsertText(edit, replacement);
            InsertConvertedText(edit, pieces[i], language, 0, 9);
        }
    };
    if (kind == 13) {
        InsertText(edit, text);
    } else if (kind == 15) {
        // Here a caret stands for a small raised italic i: "a^b" becomes a, the raised i, b.
        const QStringList pieces = text.split(u'^');
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            if (i > 0) {
                RichTextCharFormat mark = format;
                mark.italic = true;
                mark.halfPoints = std::max(format.halfPoints - 4, 2);
                mark.raiseTwips = 60;
                edit->mergeCurrentFormat(mark, RichTextPartAll);
                InsertText(edit, QStringLiteral("i"));
                // Without this the next piece would stay small, italic and raised.
                edit->mergeCurrentFormat(format, RichTextPartAll);
            }
            InsertConvertedText(edit, pieces[i], language, 0, 9);
        }
    } else if (kind == 16) {
        // Has its own branch so that this kind skips the acute handling below, even for language
        // 8.
        InsertConvertedText(edit, text, language, 0, 9);
    } else if (kind == 17 && text.contains(u'^')) {
        insertPieces(u'^', QString(QChar(0x0302)));
    } else if (language == 8 && text.contains(QChar(0x00B4))) {
        insertPieces(QChar(0x00B4), QString(QChar(0x0301)));
    } else {
        InsertConvertedText(edit, text, language, 0, 9);
    }
    if (lineAfter) InsertText(edit, QStringLiteral("\r"));
}

// ---- TRETextFormat ----

void TRETextFormat::Capture(const RichTextView* edit, int start, int length) {
    Clear();
    if (!edit) return;
    // Computed before start is clamped, so a start of -3 with length 10 covers positions 0 to 6
    // and not 0 to 9.
    const int end = std::min(start + std::max(length, 0), edit->length());
    start = std::max(start, 0);
    std::optional<RichTextCharFormat> current;
    for (int p = start; p < end; ++p) {
        const RichTextCharFormat format = edit->formatAt(p);
        // The first character always opens a run. Ten characters from position 20 of which the
        // first four are bold give runs at 20 and 24.
        if (!current || !sameRunAttributes(*current, format)) {
            AddRun(p, format);
            current = format;
        }
    }
}

// Both lists grow together, so one index serves both. Nothing is sorted: starts must be added in
// ascending order for RunIndexAt to work.
int TRETextFormat::AddRun(int start, const RichTextCharFormat& attributes) {
    m_starts.append(start);
    m_fonts.append(attributes);
    return int(m_fonts.size()) - 1;
}

// The pointer leads into the list and is valid only until the next AddRun, Capture or Clear.
const RichTextCharFormat* TRETextFormat::Items(int index) const {
    return index >= 0 && index < m_fonts.size() ? &m_fonts[index] : nullptr;
}

// With starts 0, 5 and 9, position 7 gives 1. The loop stops at the first start beyond the
// position.
int TRETextFormat::RunIndexAt(int position) const {
    int result = 0;
    for (int i = 1; i < m_starts.size() && m_starts[i] <= position; ++i)
        result = i;
    return result;
}

void TRETextFormat::Clear() {
    m_fonts.clear();
    m_starts.clear();
    m_current = -1;
}

} // namespace wf
