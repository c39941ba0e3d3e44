/*
 * Walks a document as a small state machine and translates the runs of text between its tags.
 * MainStep splits Html at line feeds, sends the lines through WalkLine with one shared WalkState,
 * and joins them into ResultHtml; the state carries an open comment, tag, quote, script or style
 * over a line end. WalkLine passes text to TranslateSegment, which works through the inherited
 * SourceText and ResultText, and passes tags to CopyTag. WordStep separately fills the creator's
 * word lists from the sentence being written.
 */
#include "engine/workers/html_trans_thread.h"

#include "foundation/encodings/encodings.h"
#include "foundation/encodings/html_text.h"
#include "engine/sentences/base_expression.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "foundation/product/app_functions.h"

namespace wf {

using namespace Qt::StringLiterals;

namespace {

bool isBlank(const QString& text) {
    for (QChar c : text)
        if (!c.isSpace()) return false;
    return true;
}

// Whether the tag text (up to, not including, its ">") ends with the closing name, blanks skipped.
bool endsWithName(const QString& tag, QStringView name) {
    int end = int(tag.size());
    while (end > 0 && tag[end - 1].isSpace()) --end;
    // A tag shorter than the name cannot match, and would give a negative start below.
    if (end < name.size()) return false;
    return QStringView(tag).mid(end - name.size(), name.size()).compare(name, Qt::CaseInsensitive) == 0;
}

} // namespace

// The way out mirrors the way in: entities are decoded before the encoding is converted, and the
// result is escaped before it is converted to the output encoding.
QString TTransThreadHTML::TranslateSegment(const QString& text, int documentEncoding) {
    QString source = DecodeHtmlEntities(text);
    if (DetectEncoding) source = ConvertEncoding(source, documentEncoding, 0, SourceLanguage);
    SourceText = source;
    SegmentText = source;
    TranslateText();
    if (CharLimit > 0) {
        CharCount += qint32(SegmentText.size());
        // The limit is tested after translating, so the segment that crosses it is still written
        // in full. With a limit of 100 and 90 counted, a segment of 20 brings the count to 110 and
        // adds the notice. LimitReached keeps the notice from being added twice, and later text is
        // copied untranslated.
        if (CharCount >= CharLimit && !LimitReached) {
            LimitReached = true;
            ResultText += LimitNotice;
        }
    }
    QString result = EscapeHtmlText(ResultText);
    if (ConvertOutput) result = ConvertEncoding(result, 0, OutputEncoding, TargetLanguage);
    return result;
}

// A tag changes only when the output is converted to an encoding of its own and the tag declares
// one; the declaration then has to name the encoding really written.
QString TTransThreadHTML::CopyTag(const QString& tag) {
    if (!ConvertOutput || KeepDocumentEncoding || !FindEncodingDeclaration(DocumentKind, tag)) return tag;
    QString rewritten = tag;
    SetDocumentEncoding(DocumentKind, rewritten, OutputEncoding);
    return rewritten;
}

QString TTransThreadHTML::WalkLine(const QString& line, WalkState& state, int documentEncoding) {
    QString out;
    const int length = int(line.size());
    int p = 0;
    while (p < length) {
        if (Terminated()) {
            // The rest of the line is copied as it stands, so stopping loses no part of the
            // document.
            out += line.mid(p);
            break;
        }
        if (state.InComment) {
            const int end = int(line.indexOf(u"-->", p));
            if (end < 0) {
                out += line.mid(p);
                break;
            }
            out += line.mid(p, end + 3 - p);
            p = end + 3;
            // InText is still set from before the comment, so the walk goes on in text after it.
            state.InComment = false;
            continue;
        }
        // In a script or style InText is set as well, so the two flags are what keep their content
        // from being translated.
        if (state.InText && !state.InScript && !state.InStyle) {
            int q = int(line.indexOf(u'<', p));
            if (q < 0) q = length;
            const QString text = line.mid(p, q - p);
            // Blank runs are copied as they are, which keeps the document's spacing.
            if (!text.isEmpty()) out += isBlank(text) || LimitReached ? text : TranslateSegment(text, documentEncoding);
            p = q;
            if (p >= length) break;
            int n = p + 1;
            while (n < length && line[n].isSpace()) ++n;
            // Comments are recognised before any tag name is read, because their content may hold
            // ">" and quotes that must not steer the tag scan.
            if (QStringView(line).mid(n).startsWith(u"!--")) {
                out += line.mid(p, n + 3 - p);
                p = n + 3;
                state.InComment = true;
                continue;
            }
            // Hyphen and colon belong to the name, so "style:font" is not taken for STYLE. A
            // closing tag gives an empty name here, as "/" is not part of one.
            int e = n;
            while (e < length && (line[e].isLetterOrNumber() || line[e] == u'-' || line[e] == u':')) ++e;
            const QString name = line.mid(n, e - n).toUpper();
            if (name == u"SCRIPT") state.InScript = true;
            if (name == u"STYLE") state.InStyle = true;
            state.InText = false;
            state.Quote = QChar();
        }
        // Inside a tag (quote-aware), or in a script or style up to the next ">".
        const bool inTag = !state.InText;
        // Quotes count only inside a tag. In a script an apostrophe may stand alone and would hide
        // the closing tag. For "a>b</script>" the scan copies "a>" first, then finds "b</script",
        // whose ending clears InScript.
        int q = p;
        for (; q < length; ++q) {
            const QChar c = line[q];
            if (inTag && !state.Quote.isNull()) {
                if (c == state.Quote) state.Quote = QChar();
            } else if (inTag && (c == u'"' || c == u'\'')) {
                state.Quote = c;
            } else if (c == u'>') {
                break;
            }
        }
        // No ">" ends the piece on this line. InText and Quote stay as they are, so the next line
        // goes on inside the same tag, script or style.
        if (q >= length) {
            out += inTag ? CopyTag(line.mid(p)) : line.mid(p);
            break;
        }
        const QString tag = line.mid(p, q - p);
        out += (inTag ? CopyTag(tag) : tag) + u'>';
        p = q + 1;
        if (endsWithName(tag, u"/SCRIPT"))
            state.InScript = false;
        else if (endsWithName(tag, u"/STYLE"))
            state.InStyle = false;
        state.InText = true;
        state.Quote = QChar();
    }
    return out;
}

namespace {

// The trimmed current translation of a built word; empty otherwise.
QString builtTranslation(TBaseExprWord* word) {
    if (!word || !word->TranslationsBuilt) return QString();
    QString text;
    word->GetCurrentTranslationText(text);
    return text.trimmed();
}

void insertAt(QStringList* list, qsizetype index, const QString& text) {
    // The index is capped at the list's end, since a creator's list may be shorter than
    // WordTargets and inserting past the end is not allowed.
    if (list) list->insert(qMin(index, list->size()), text);
}

} // namespace

void TTransThreadHTML::WordStep() {
    if (!WordTargets || !EmittedSentence || !CurrentWord) return;
    const QString translation = builtTranslation(CurrentWord);
    if (translation.isEmpty()) return;
    TBaseExprWords* words = EmittedSentence->GetWords();
    if (!words) return;
    // Looks outward from the current word, past commas and words without a built translation, and
    // takes the nearest part: the last one on the left, the first one on the right. Gives an empty
    // text at the sentence's edge.
    auto neighbour = [&](int step) {
        for (int i = CurrentWordIndex + step; i >= 0 && i < words->GetCount(); i += step) {
            const QString text = builtTranslation(words->WordAt(i));
            if (text.isEmpty() || text == u",") continue;
            const QStringList parts = text.split(u' ', Qt::SkipEmptyParts);
            return step < 0 ? parts.last() : parts.first();
        }
        return QString();
    };
    const QString left = neighbour(-1);
    const QString right = neighbour(1);
    const QStringList parts = translation.split(u' ', Qt::SkipEmptyParts);
    for (qsizetype j = 0; j < parts.size(); ++j) {
        // Inner parts are each other's context. "in front of" between "stands" and "the house"
        // gives "stands,front", "in,of" and "front,the".
        const QString& before = j == 0 ? left : parts[j - 1];
        const QString& after = j + 1 == parts.size() ? right : parts[j + 1];
        WordTargets->append(parts[j]);
        const qsizetype index = WordTargets->size() - 1;
        insertAt(WordContexts, index, before + u',' + after);
        insertAt(WordSources, index, CurrentWord->Text);
        insertAt(WordRenderings, index, translation);
    }
}

void TTransThreadHTML::MainStep() {
    ResultHtml.clear();
    const QString& marker = AppFunctions().TranslatedMarker;
    // The marker appended at the end of an earlier run shows that the document is done already. An
    // empty marker is ruled out first, because every text contains the empty string.
    if (MarkTranslated && !marker.isEmpty() && Html.contains(marker, Qt::CaseInsensitive)) {
        ResultHtml = Html;
        return;
    }
    QStringList lines = Html.split(u'\n');
    // A byte-order mark is no text: it is set aside and written back in front of the result. The UTF-8
    // mark of a document read byte for byte also tells its encoding, before any declaration.
    const QString utf8Mark = u"\u00EF\u00BB\u00BF"_s;
    QString mark;
    if (Html.startsWith(u'\uFEFF'))
        mark = u"\uFEFF"_s;
    else if (Html.startsWith(utf8Mark))
        mark = utf8Mark;
    // Splitting gives at least one line even for an empty document, so the first line exists.
    lines[0].remove(0, mark.size());
    int documentEncoding = 0;
    if (DetectEncoding) {
        documentEncoding = mark == utf8Mark ? int(EncodingUTF8) : DetectDocumentEncoding(DocumentKind, Html, 0);
        if (KeepDocumentEncoding) OutputEncoding = quint8(documentEncoding);
    }
    ProgressStart = 0;
    ProgressEnd = qint32(lines.size());
    ProgressPosition = 0;
    Synchronize([this] { DoProgressStart(); });

    WalkState state;
    for (int n = 0; n < lines.size(); ++n) {
        // Lines not reached stay in the list untranslated and are still joined into the result.
        if (Terminated()) break;
        if (!LimitReached) lines[n] = WalkLine(lines[n], state, documentEncoding);
        ProgressPosition = n + 1;
        Synchronize([this] { DoProgress(); });
    }
    ResultHtml = lines.join(u'\n');
    if (!mark.isEmpty()) {
        // Written as the output is written: a converted output keeps the mark only in UTF-8.
        if (ConvertOutput)
            ResultHtml.prepend(OutputEncoding == EncodingUTF8 ? utf8Mark : QString());
        else
            ResultHtml.prepend(mark);
    }
    if (MarkTranslated) ResultHtml += marker;
    ProgressPosition = ProgressEnd;
    Synchronize([this] { DoProgress(); });
}

} // namespace wf
