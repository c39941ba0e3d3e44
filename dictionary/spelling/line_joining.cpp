/*
 * Finds the line breaks of a text that can be joined and describes them as edits instead of
 * changing the text. LineJoinEdits walks from break to break, keeping a copy of the text as it
 * reads so far and two facts about how the current line began. ApplyLineJoinEdits builds the new
 * text from those edits, and MapPositionThroughEdits carries a position across. Both need the
 * edits in text order, with positions counted in the text before any edit.
 */
#include "dictionary/spelling/line_joining.h"

#include "foundation/language/language_table.h"
#include "foundation/text/letter_classes.h"
#include "foundation/text/text_primitives.h"

namespace wf {

namespace {

QStringView JoinTrimmedLeft(QStringView text) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    return text.mid(i);
}

QStringView JoinTrimmedRight(QStringView text) {
    qsizetype n = text.size();
    while (n > 0 && text[n - 1] == u' ')
        --n;
    return text.left(n);
}

bool BeginsWithListMark(QStringView after) {
    const QStringView s = JoinTrimmedLeft(after);
    return !s.isEmpty() && QStringView(u"0123456789-").contains(s.front());
}

} // namespace

QList<TLineJoinEdit> LineJoinEdits(const QString& text, int language,
                                   const std::function<bool(int)>& progress) {
    QList<TLineJoinEdit> edits;
    // The text as it reads after the edits so far, up to the break looked at (the characters before a
    // break are read there, so a join just made counts).
    QString joined;
    int copied = 0; // characters of text already in joined
    // These describe the line that ends at the break looked at; both start false because the
    // beginning of the first line is not examined.
    bool lineBeganWithCapital = false, lineBeganWithListMark = false;
    const bool noBlanks = language == LanguageChinese || language == LanguageJapanese;
    int p = 0;
    const int n = int(text.size());
    while (p < n) {
        const int c = int(text.indexOf(u'\r', p));
        if (c < 0) break;
        const int b = (c + 1 < n && text[c + 1] == u'\n') ? 2 : 1;
        joined += QStringView(text).mid(copied, c - copied);
        copied = c;
        const QStringView before = QStringView(joined).right(qMin<qsizetype>(10, joined.size()));
        // Only ten characters are seen: a next line indented by ten or more blanks trims to
        // nothing in the tests below.
        const QStringView after = QStringView(text).mid(c + b, 10);
        if (progress && !progress(c)) break;

        const QStringView afterTrimmed = JoinTrimmedLeft(after);
        const QStringView beforeTrimmed = JoinTrimmedRight(before);
        bool keep = false;
        if ((lineBeganWithCapital ||
             (!beforeTrimmed.isEmpty() && QStringView(u";!.?:").contains(beforeTrimmed.back()))) &&
            IsWordCharAt(afterTrimmed, 1, language))
            keep = true;
        else if (lineBeganWithListMark && BeginsWithListMark(after))
            keep = true;
        else if (c + b < n && text[c + b] == u'\r')
            keep = true;

        if (keep) {
            // The break and the character after it stay as they are.
            const int end = qMin(n, c + b + 1);
            joined += QStringView(text).mid(c, end - c);
            // Passing the character after the break keeps an empty line whole: in "a\r\rb" the
            // first break is kept, p becomes 3 and the second break is not looked at.
            copied = end;
        } else {
            // A hyphen stays in the text: "well-\rknown" becomes "well-known", while "one\rtwo"
            // gets the edit {3, 1, " "} and becomes "one two".
            const bool glue = (!before.isEmpty() && (before.back() == u' ' || before.back() == u'-')) ||
                              (!after.isEmpty() && after.front() == u' ') || noBlanks;
            const QString replacement = glue ? QString() : QStringLiteral(" ");
            edits.append({c, b, replacement});
            joined += replacement;
            copied = c + b;
            // The first character of the next line is passed over as the kept break's is.
            if (copied < n) {
                joined += text[copied];
                ++copied;
            }
        }
        lineBeganWithListMark = BeginsWithListMark(after);
        lineBeganWithCapital = StartsWithUpperFor(afterTrimmed, language);
        p = copied;
    }
    return edits;
}

QString ApplyLineJoinEdits(const QString& text, const QList<TLineJoinEdit>& edits) {
    QString result;
    result.reserve(text.size());
    int copied = 0;
    for (const TLineJoinEdit& edit : edits) {
        result += QStringView(text).mid(copied, edit.Position - copied);
        result += edit.Replacement;
        copied = edit.Position + edit.Length;
    }
    result += QStringView(text).mid(copied);
    return result;
}

int MapPositionThroughEdits(int position, const QList<TLineJoinEdit>& edits) {
    int shift = 0;
    for (const TLineJoinEdit& edit : edits) {
        // An edit at the position itself does not move it. With the edit {3, 2, " "}, position 3
        // stays 3, 4 goes to 3 and 6 becomes 5.
        if (edit.Position >= position) break;
        if (position < edit.Position + edit.Length) return edit.Position + shift;
        shift += int(edit.Replacement.size()) - edit.Length;
    }
    return position + shift;
}

} // namespace wf
