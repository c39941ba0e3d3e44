/*
 * Translates between the program's rich-text model and a QTextEdit: callers see '\r' paragraph
 * ends, '\n' line breaks, twips, half points and 0xRRGGBB colours, while the document holds Qt's
 * equivalents. Small helpers convert paragraphs, and ToQtCharFormat and FromQtCharFormat convert
 * runs, keeping values Qt has no notion of in custom properties. The content lives in the widget's
 * document: setDocument rebuilds it from the model and document() reads it back block by block.
 * m_default supplies the format of plain text and of empty paragraphs. Positions count UTF-16
 * units, with one for each paragraph end.
 */
#include "platform/ui/text_edit_view.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>

#include <cmath>

namespace wf {

namespace {

// A twip is 1/1440 inch, so this corresponds to 96 pixels per inch: an indent of 720 twips becomes
// a margin of 48 pixels and is read back as 720.
constexpr int TwipsPerPixel = 15;

// Swaps one character for one character, so positions in the result still match positions in the
// document.
QString fromQtText(QString text) {
    text.replace(QChar::ParagraphSeparator, u'\r');
    text.replace(QChar::LineSeparator, u'\n');
    return text;
}

// QTextCursor::insertText starts a new block at '\n'; the line separator keeps the break inside
// the paragraph.
QString toQtLineBreaks(QString text) {
    text.replace(u'\n', QChar::LineSeparator);
    return text;
}

RichTextParagraphFormat fromQtBlock(const QTextBlock& block) {
    RichTextParagraphFormat pf;
    const QTextBlockFormat bf = block.blockFormat();
    const Qt::Alignment align = bf.alignment() & Qt::AlignHorizontal_Mask;
    if (align & Qt::AlignRight)
        pf.alignment = RichTextAlignment::Right;
    else if (align & Qt::AlignHCenter)
        pf.alignment = RichTextAlignment::Centre;
    else if (align & Qt::AlignJustify)
        pf.alignment = RichTextAlignment::Justify;
    pf.leftIndentTwips = int(std::lround(bf.leftMargin() * TwipsPerPixel));
    pf.firstLineIndentTwips = int(std::lround(bf.textIndent() * TwipsPerPixel));
    // Membership of any list counts as a bullet, whatever the style of the list.
    pf.bullet = block.textList() != nullptr;
    return pf;
}

QTextBlockFormat toQtBlock(const RichTextParagraphFormat& format) {
    QTextBlockFormat bf;
    switch (format.alignment) {
    case RichTextAlignment::Left: bf.setAlignment(Qt::AlignLeft); break;
    case RichTextAlignment::Right: bf.setAlignment(Qt::AlignRight); break;
    case RichTextAlignment::Centre: bf.setAlignment(Qt::AlignHCenter); break;
    case RichTextAlignment::Justify: bf.setAlignment(Qt::AlignJustify); break;
    }
    bf.setLeftMargin(double(format.leftIndentTwips) / TwipsPerPixel);
    if (format.firstLineIndentTwips != 0) bf.setTextIndent(double(format.firstLineIndentTwips) / TwipsPerPixel);
    return bf;
}

} // namespace

QTextCharFormat ToQtCharFormat(const RichTextCharFormat& f) {
    QTextCharFormat q;
    if (!f.fontName.isEmpty()) q.setFontFamilies(QStringList{f.fontName});
    // 21 half points become 10.5 points; FromQtCharFormat doubles and rounds to get 21 back.
    if (f.halfPoints > 0) q.setFontPointSize(f.halfPoints / 2.0);
    // Weight, italic, underline and strike-out are written even when off, because mergeModifier
    // copies them from here and a merge can switch off only what is present as a property.
    q.setFontWeight(f.bold ? QFont::Bold : QFont::Normal);
    q.setFontItalic(f.italic);
    q.setFontUnderline(f.underline);
    q.setFontStrikeOut(f.strikeOut);
    // QColor built from a QRgb ignores the alpha byte, so a 0xRRGGBB value gives an opaque colour.
    if (f.colour) q.setForeground(QColor(QRgb(*f.colour)));
    if (f.raiseTwips != 0) {
        // The exact raise is kept in a property of its own, as Qt's alignment knows only the
        // direction. A raise of 40 shows as superscript and -40 as subscript, and both come back
        // unchanged.
        q.setProperty(RaiseTwipsProperty, f.raiseTwips);
        q.setVerticalAlignment(f.raiseTwips > 0 ? QTextCharFormat::AlignSuperScript
                                                : QTextCharFormat::AlignSubScript);
    } else {
        q.setVerticalAlignment(QTextCharFormat::AlignNormal);
    }
    q.setProperty(CharsetProperty, f.charset);
    if (f.isProtected) q.setProperty(ProtectedProperty, true);
    if (f.runMark) q.setProperty(RunMarkProperty, true);
    return q;
}

RichTextCharFormat FromQtCharFormat(const QTextCharFormat& q) {
    RichTextCharFormat f;
    if (q.hasProperty(QTextFormat::FontFamilies)) {
        const QStringList families = q.fontFamilies().toStringList();
        if (!families.isEmpty()) f.fontName = families.first();
    }
    if (q.hasProperty(QTextFormat::FontPointSize)) f.halfPoints = int(std::lround(q.fontPointSize() * 2));
    // Any weight from DemiBold up reads as bold, so a DemiBold run written back through
    // ToQtCharFormat becomes Bold.
    f.bold = q.fontWeight() >= QFont::DemiBold;
    f.italic = q.fontItalic();
    f.underline = q.fontUnderline();
    f.strikeOut = q.fontStrikeOut();
    // The mask drops the alpha byte that rgb() adds: 0xFFFF8000 is returned as 0xFF8000. Without a
    // foreground brush the colour stays unset.
    if (q.hasProperty(QTextFormat::ForegroundBrush) && q.foreground().style() != Qt::NoBrush)
        f.colour = q.foreground().color().rgb() & 0xFFFFFF;
    // The stored raise wins, even when it is 0; a format that carries only Qt's alignment gets 60
    // or -60 instead.
    if (q.hasProperty(RaiseTwipsProperty))
        f.raiseTwips = q.intProperty(RaiseTwipsProperty);
    else if (q.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        f.raiseTwips = 60;
    else if (q.verticalAlignment() == QTextCharFormat::AlignSubScript)
        f.raiseTwips = -60;
    if (q.hasProperty(CharsetProperty)) f.charset = q.intProperty(CharsetProperty);
    // An absent property reads as false, so a run never marked and one whose mark was merged to
    // false come out alike.
    f.isProtected = q.boolProperty(ProtectedProperty);
    f.runMark = q.boolProperty(RunMarkProperty);
    return f;
}

TextEditView::TextEditView(QTextEdit* edit) : m_edit(edit) {}

int TextEditView::length() const {
    // characterCount includes the end of the last paragraph, which callers don't see: an empty
    // document counts 1 and has length 0.
    return m_edit->document()->characterCount() - 1;
}

QString TextEditView::text() const {
    QString result;
    const QTextDocument* doc = m_edit->document();
    result.reserve(doc->characterCount());
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        // The separator goes before every block but the first, so blocks "ab" and "c" give
        // "ab\rc", whose 4 characters agree with length().
        if (block != doc->begin()) result += u'\r';
        result += block.text();
    }
    result.replace(QChar::LineSeparator, u'\n');
    return result;
}

QString TextEditView::textRange(int start, int count) const {
    const int n = length();
    start = std::clamp(start, 0, n);
    // Limited to what is left after the clamped start: with 10 characters, start 8 and count 5
    // yield 2. A start at or past the end yields an empty string.
    count = std::clamp(count, 0, n - start);
    if (count == 0) return {};
    QTextCursor cursor(m_edit->document());
    cursor.setPosition(start);
    cursor.setPosition(start + count, QTextCursor::KeepAnchor);
    return fromQtText(cursor.selectedText());
}

void TextEditView::setText(const QString& text) {
    RichTextDocument document = RichTextDocument::fromPlainText(text, m_default);
    setDocument(document);
}

RichTextDocument TextEditView::document() const {
    RichTextDocument result;
    const QTextDocument* doc = m_edit->document();
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        const RichTextParagraphFormat pf = fromQtBlock(block);
        // The first block fills the paragraph the new result already has; calling newParagraph for
        // it too would put an empty paragraph in front.
        if (block == doc->begin())
            result.paragraphs().first().format = pf;
        else
            result.newParagraph(pf);
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // A fragment is a stretch of text with one character format, so each is appended with
            // its own converted format.
            if (fragment.isValid())
                result.append(fromQtText(fragment.text()), FromQtCharFormat(fragment.charFormat()));
        }
    }
    return result;
}

void TextEditView::setDocument(const RichTextDocument& document) {
    QTextDocument* doc = m_edit->document();
    doc->clear();
    QTextCursor cursor(doc);
    cursor.beginEditBlock();
    // The list that the current run of bulleted paragraphs shares. A paragraph without a bullet
    // resets it, so bullets after that paragraph start a new list.
    QTextList* list = nullptr;
    bool first = true;
    for (const RichTextParagraph& paragraph : document.paragraphs()) {
        const QTextBlockFormat bf = toQtBlock(paragraph.format);
        // The block's character format is what an empty paragraph is typed in, so it falls back to
        // m_default when there are no runs to take it from.
        const QTextCharFormat blockChars =
            ToQtCharFormat(paragraph.runs.isEmpty() ? m_default : paragraph.runs.first().format);
        // A cleared document still has one empty block. The first paragraph formats that block, as
        // inserting another would leave a blank line at the top.
        if (first) {
            cursor.setBlockFormat(bf);
            cursor.setBlockCharFormat(blockChars);
            first = false;
        } else {
            cursor.insertBlock(bf, blockChars);
        }
        if (paragraph.format.bullet) {
            if (list)
                list->add(cursor.block());
            else
                list = cursor.createList(QTextListFormat::ListDisc);
            // createList replaces the indent of the block; keep ours.
            QTextBlockFormat again = cursor.blockFormat();
            // Changes the format read back from the cursor, not bf: bf knows nothing of the list,
            // and setting it would take the paragraph out again.
            again.setLeftMargin(double(paragraph.format.leftIndentTwips) / TwipsPerPixel);
            cursor.setBlockFormat(again);
        } else {
            list = nullptr;
        }
        for (const RichTextRun& run : paragraph.runs)
            cursor.insertText(toQtLineBreaks(run.text), ToQtCharFormat(run.format));
    }
    cursor.endEditBlock();
    // Puts the caret at the start of the new content, with nothing selected.
    QTextCursor start(doc);
    m_edit->setTextCursor(start);
}

int TextEditView::selectionStart() const {
    return m_edit->textCursor().selectionStart();
}

int TextEditView::selectionLength() const {
    const QTextCursor cursor = m_edit->textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

void TextEditView::setSelection(int start, int length) {
    const int n = this->length();
    start = std::clamp(start, 0, n);
    // The range is cut at the end of the text, so asking for more than is left selects up to the
    // end; a negative length selects nothing.
    length = std::clamp(length, 0, n - start);
    QTextCursor cursor(m_edit->document());
    cursor.setPosition(start);
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    m_edit->setTextCursor(cursor);
}

QString TextEditView::selectedText() const {
    return fromQtText(m_edit->textCursor().selectedText());
}

void TextEditView::replaceSelection(const QString& text) {
    // textCursor() returns a copy. The insertion moves that copy behind the new text, and
    // setTextCursor is needed to bring the widget's caret there.
    QTextCursor cursor = m_edit->textCursor();
    const QTextCharFormat format = m_edit->currentCharFormat();
    cursor.insertText(ParagraphEndsToSeparators(text), format);
    m_edit->setTextCursor(cursor);
}

RichTextCharFormat TextEditView::formatAt(int position) const {
    QTextCursor cursor(m_edit->document());
    // QTextCursor::charFormat describes the character before the cursor, so the format of the
    // character at position 3 is read from position 4. Past the end the clamp gives the format at
    // the end of the text.
    cursor.setPosition(std::clamp(position + 1, 0, length()));
    return FromQtCharFormat(cursor.charFormat());
}

RichTextCharFormat TextEditView::currentFormat() const {
    return FromQtCharFormat(m_edit->currentCharFormat());
}

void TextEditView::setCurrentFormat(const RichTextCharFormat& format) {
    m_edit->setCurrentCharFormat(ToQtCharFormat(format));
}

void TextEditView::mergeCurrentFormat(const RichTextCharFormat& format, int parts) {
    m_edit->mergeCurrentCharFormat(mergeModifier(format, parts));
}

// Builds a format holding just the requested parts, for merging into existing text: what is not
// set here keeps its value in the text. No part covers the protected property, so a merge leaves
// protection as it was. DocumentCursorView uses the same result with its own cursor.
QTextCharFormat TextEditView::mergeModifier(const RichTextCharFormat& format, int parts) const {
    const QTextCharFormat all = ToQtCharFormat(format);
    QTextCharFormat q;
    const auto copy = [&](int property) {
        if (all.hasProperty(property))
            q.setProperty(property, all.property(property));
        else
            q.clearProperty(property);
    };
    if (parts & RichTextPartName) {
        // A merge cannot take a font name away, so an empty name is written out as the document's
        // default family; the size below is handled in the same way.
        if (format.fontName.isEmpty())
            q.setFontFamilies(QStringList{m_edit->document()->defaultFont().family()});
        else
            copy(QTextFormat::FontFamilies);
    }
    if (parts & RichTextPartSize) {
        if (format.halfPoints > 0)
            copy(QTextFormat::FontPointSize);
        else
            q.setFontPointSize(m_edit->document()->defaultFont().pointSizeF());
    }
    if (parts & RichTextPartCharset) copy(CharsetProperty);
    if (parts & RichTextPartStyle) {
        copy(QTextFormat::FontWeight);
        copy(QTextFormat::FontItalic);
        copy(QTextFormat::TextUnderlineStyle);
        q.setFontUnderline(format.underline);
        copy(QTextFormat::FontStrikeOut);
    }
    if (parts & RichTextPartColour) {
        if (format.colour)
            copy(QTextFormat::ForegroundBrush);
        else
            q.setForeground(m_edit->palette().color(QPalette::Text));
    }
    if (parts & RichTextPartRaise) {
        // Written even when 0, so that it replaces a raise already stored in the text, which
        // FromQtCharFormat would otherwise still prefer to the alignment.
        q.setProperty(RaiseTwipsProperty, format.raiseTwips);
        q.setVerticalAlignment(format.raiseTwips > 0   ? QTextCharFormat::AlignSuperScript
                               : format.raiseTwips < 0 ? QTextCharFormat::AlignSubScript
                                                       : QTextCharFormat::AlignNormal);
    }
    // A cleared marking stays a property (false): merging only adds properties, it removes none.
    if (parts & RichTextPartMark) q.setProperty(RunMarkProperty, format.runMark);
    return q;
}

RichTextCharFormat TextEditView::defaultFormat() const {
    return m_default;
}

void TextEditView::setDefaultFormat(const RichTextCharFormat& format) {
    m_default = format;
    // The document's font serves text whose format names no family or size. Colour, raise and
    // charset have no place in a QFont and take effect through m_default alone.
    QFont font = m_edit->document()->defaultFont();
    if (!format.fontName.isEmpty()) font.setFamilies({format.fontName});
    if (format.halfPoints > 0) font.setPointSizeF(format.halfPoints / 2.0);
    font.setBold(format.bold);
    font.setItalic(format.italic);
    font.setUnderline(format.underline);
    font.setStrikeOut(format.strikeOut);
    m_edit->document()->setDefaultFont(font);
}

RichTextParagraphFormat TextEditView::paragraphFormat() const {
    return fromQtBlock(m_edit->textCursor().block());
}

void TextEditView::setParagraphFormat(const RichTextParagraphFormat& format) {
    QTextCursor cursor = m_edit->textCursor();
    QTextDocument* doc = m_edit->document();
    QList<QTextBlock> blocks;
    // The paragraph holding the selection's end is included, even when the selection stops at its
    // very start. Without a selection both ends are the caret, and just its paragraph is
    // formatted.
    const QTextBlock last = doc->findBlock(cursor.selectionEnd());
    for (QTextBlock block = doc->findBlock(cursor.selectionStart()); block.isValid(); block = block.next()) {
        blocks.append(block);
        if (block == last) break;
    }
    QTextCursor edit(doc);
    edit.beginEditBlock();
    for (const QTextBlock& block : blocks) {
        // Leaving a list writes to the block's format, so it comes before setBlockFormat, which
        // then replaces the whole format.
        if (QTextList* old = block.textList()) old->remove(block);
        edit.setPosition(block.position());
        edit.setBlockFormat(toQtBlock(format));
    }
    if (format.bullet && !blocks.isEmpty()) {
        // The bullets join the list of the paragraph before, if it has one.
        const QTextBlock before = blocks.first().previous();
        QTextList* list = before.isValid() ? before.textList() : nullptr;
        for (const QTextBlock& block : blocks) {
            edit.setPosition(block.position());
            // With no list to join, the first block creates one and the following blocks are added
            // to it, so the selected paragraphs form a single list.
            if (list)
                list->add(block);
            else
                list = edit.createList(QTextListFormat::ListDisc);
            // Keep the list and our indent.
            QTextBlockFormat bf = edit.blockFormat();
            bf.setLeftMargin(double(format.leftIndentTwips) / TwipsPerPixel);
            edit.setBlockFormat(bf);
        }
    }
    edit.endEditBlock();
}

bool TextEditView::isReadOnly() const {
    return m_edit->isReadOnly();
}
void TextEditView::setReadOnly(bool readOnly) {
    m_edit->setReadOnly(readOnly);
}
bool TextEditView::isPlainTextMode() const {
    return m_plain;
}

void TextEditView::setPlainTextMode(bool plain) {
    m_plain = plain;
    // Governs what the user can paste or drop in; formats already in the document stay.
    m_edit->setAcceptRichText(!plain);
}

int TextEditView::positionAt(int x, int y) const {
    // Adds the scroll offsets to turn a point in the visible area into document coordinates: y 20
    // with the bar at 300 is 320. ExactHit gives -1 where there is no text under the point.
    const QPointF point(x + m_edit->horizontalScrollBar()->value(), y + m_edit->verticalScrollBar()->value());
    return m_edit->document()->documentLayout()->hitTest(point, Qt::ExactHit);
}

void TextEditView::beginUpdate() {
    // Calls nest: only the outermost begin turns painting off and only its matching end turns it
    // on again. After two begins, the first end merely lowers the depth to 1.
    if (m_updateDepth++ == 0) m_edit->setUpdatesEnabled(false);
}

void TextEditView::endUpdate() {
    // The test for a positive depth makes an end without a begin do nothing, so the depth can't go
    // negative and upset later pairs.
    if (m_updateDepth > 0 && --m_updateDepth == 0) m_edit->setUpdatesEnabled(true);
}

quint32 TextEditView::backgroundColour() const {
    // Without the alpha byte, in the same 0xRRGGBB form as run colours.
    return m_edit->palette().color(QPalette::Base).rgb() & 0xFFFFFF;
}

int TextEditView::find(const QString& text, int start, int length, bool matchCase, bool wholeWord) const {
    if (text.isEmpty()) return -1;
    QTextDocument::FindFlags flags;
    if (matchCase) flags |= QTextDocument::FindCaseSensitively;
    if (wholeWord) flags |= QTextDocument::FindWholeWords;
    QTextCursor from(m_edit->document());
    from.setPosition(std::clamp(start, 0, this->length()));
    const QTextCursor found = m_edit->document()->find(text, from, flags);
    // The search itself runs to the end of the document, so the range is applied afterwards, to
    // where the match begins: with start 10 and length 5 a match at 14 counts and one at 15 gives
    // -1. A negative length is taken as 0 and finds nothing.
    if (found.isNull() || found.selectionStart() >= start + std::max(length, 0)) return -1;
    return found.selectionStart();
}

} // namespace wf
