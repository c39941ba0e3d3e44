// The blank clean-up after transfer (TBaseExprWords::FixPunctuationSpacing).

#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "foundation/language/language_table.h"

namespace wf {

using namespace Qt::StringLiterals;

namespace {

// The before- and after-text of a record as shown.
QString beforeOf(const TBeforeAfter& r) { return r.GetBefore(); }
QString afterOf(const TBeforeAfter& r) { return r.GetAfter(); }

bool endsWithBlank(const QString& s) { return s.endsWith(u' '); }
bool startsWithBlank(const QString& s) { return s.startsWith(u' '); }
bool edgeBlank(const QString& s) { return startsWithBlank(s) || endsWithBlank(s); }

// A word writes output when it produces some and has text to show: a word whose text a target rule
// emptied without adding any counts as producing none ("dem" folded into "im").
bool writesOutput(const TBaseExprWord* w) {
    if (!w || !w->ProducesOutput) return false;
    return !w->OutputText.isEmpty() || !w->WordsBefore.isEmpty() || !w->WordsAfter.isEmpty() ||
           !w->LeadingText.isEmpty() || !w->TrailingText.isEmpty();
}

// A word whose own rendering is empty but which carries words added before or after it (a verb chain
// gathered on its last word): the added texts bring the blank that would part them from the rendering,
// and with no rendering between them that blank doubles the one beside it. Left is the text shown just
// before the word and Right the text just after it; atStart and atEnd tell that no word shows anything
// before (after) it in the sentence.
void dropBlanksOfEmptyRendering(TBaseExprWord* w, const QString& left, const QString& right, bool atStart,
                                bool atEnd) {
    if (!w->LeadingText.isEmpty() || !w->OutputText.isEmpty() || !w->TrailingText.isEmpty()) return;
    QString& before = w->WordsBefore;
    QString& after = w->WordsAfter;
    if (!after.isEmpty()) {
        if (startsWithBlank(after) &&
            (!before.isEmpty() ? endsWithBlank(before) : endsWithBlank(left) || (atStart && left.isEmpty())))
            after.remove(0, 1);
    } else if (endsWithBlank(before)) {
        static const QString closing = u".,;:!?)]}"_s;
        if (startsWithBlank(right) || (right.isEmpty() && atEnd) ||
            (!right.isEmpty() && closing.contains(right.front())))
            before.chop(1);
    }
}

bool isAnyOf(const QString& text, std::initializer_list<QStringView> list) {
    for (QStringView s : list)
        if (text == s) return true;
    return false;
}

} // namespace

void TBaseExprWords::FixPunctuationSpacing() {
    const int count = GetCount();
    for (int i = 0; i < count; ++i) {
        TBaseExprWord* w = WordAt(i);
        TBaseExprWord* prev = WordAt(i - 1);
        TBaseExprWord* next = WordAt(i + 1);
        // Records of the neighbours; out of range a scratch record stands for the placeholder's.
        TBeforeAfter none;
        TBeforeAfter& cur = GetBeforeAfter(i);
        TBeforeAfter& left = i > 0 ? GetBeforeAfter(i - 1) : none;
        TBeforeAfter noneRight;
        TBeforeAfter& right = i + 1 < count ? GetBeforeAfter(i + 1) : noneRight;

        // 1. A comma put before the word follows the previous word directly.
        if (w->WordsBefore.startsWith(u',')) {
            const QString before = beforeOf(cur);
            if (endsWithBlank(before)) {
                cur.ReplaceBefore(before.chopped(1));
            } else if (before.isEmpty() && endsWithBlank(afterOf(left))) {
                left.ReplaceAfter(afterOf(left).chopped(1));
            }
            continue;
        }
        // 2. Sources written without blanks get one after every word.
        if (SourceLanguage == LanguageChinese || SourceLanguage == LanguageJapanese) {
            if (!afterOf(cur).contains(u' ') && !beforeOf(right).contains(u' '))
                cur.ReplaceAfter(afterOf(cur) + u' ');
            continue;
        }
        const bool output = writesOutput(w);
        // 3. Words that show text, and punctuation words.
        if (output || isAnyOf(w->Text, {u",", u"-", u".."})) {
            if (output) {
                // The texts shown next to the word, past neighbours that show nothing.
                QString shownLeft = beforeOf(cur);
                int j = i - 1;
                for (; j >= 0 && shownLeft.isEmpty(); --j) {
                    shownLeft = afterOf(GetBeforeAfter(j));
                    if (!shownLeft.isEmpty() || writesOutput(WordAt(j))) break;
                    shownLeft = beforeOf(GetBeforeAfter(j));
                }
                if (j < 0 && shownLeft.isEmpty()) shownLeft = TextBefore;
                QString shownRight = afterOf(cur);
                int k = i + 1;
                for (; k < count && shownRight.isEmpty(); ++k) {
                    shownRight = beforeOf(GetBeforeAfter(k));
                    if (!shownRight.isEmpty() || writesOutput(WordAt(k))) break;
                    shownRight = afterOf(GetBeforeAfter(k));
                }
                if (k >= count && shownRight.isEmpty()) shownRight = TextAfter;
                dropBlanksOfEmptyRendering(w, shownLeft, shownRight, j < 0, k >= count);
            }
            if (!output && w->Text == u","_s) {
                if (afterOf(left).isEmpty() && beforeOf(cur).isEmpty() && afterOf(cur).isEmpty() &&
                    beforeOf(right).isEmpty())
                    cur.ReplaceAfter(u" "_s);
            } else if (SourceLanguage == LanguagePolish && i > 0 && writesOutput(prev) && output &&
                       !isAnyOf(w->Text, {u",", u"-", u"..", u"&", u"\\", u"/"}) &&
                       !isAnyOf(prev->Text, {u"-", u"..", u"&", u"\\", u"/"})) {
                if (afterOf(left).isEmpty() && beforeOf(cur).isEmpty()) left.ReplaceAfter(u" "_s);
            }
            continue;
        }
        // 4. A word without output gives up one of the blanks around it; at the end of the sentence (nothing
        // shown after it but the closing mark) it gives up its blank ("vor drei Jahren." for "... ago.").
        const QString rightText = afterOf(cur) + beforeOf(right);
        if (w->WordsBefore.isEmpty() && w->LeadingText.isEmpty()) {
            // The first text shown after the word, when no blank comes before it.
            QString shownNext;
            bool blankFirst = !rightText.isEmpty();
            for (int k = i + 1; k < count && !blankFirst && shownNext.isEmpty(); ++k) {
                if (writesOutput(WordAt(k))) {
                    shownNext = WordAt(k)->WordsBefore + WordAt(k)->LeadingText + WordAt(k)->OutputText;
                    break;
                }
                blankFirst = !beforeOf(GetBeforeAfter(k)).isEmpty() || !afterOf(GetBeforeAfter(k)).isEmpty();
            }
            if (!blankFirst && shownNext.isEmpty()) shownNext = TextAfter;
            static const QString closing = u".,;:!?)]}"_s;
            const bool beforeClosing =
                !blankFirst && (shownNext.isEmpty() || closing.contains(shownNext.front()));
            if (endsWithBlank(beforeOf(cur)) && (edgeBlank(rightText) || beforeClosing)) {
                cur.ReplaceBefore(beforeOf(cur).chopped(1));
            } else if (beforeOf(cur).isEmpty() && endsWithBlank(afterOf(left)) &&
                       (edgeBlank(rightText) || beforeClosing)) {
                left.ReplaceAfter(afterOf(left).chopped(1));
            }
        }
        if (writesOutput(next) || endsWithBlank(w->WordsBefore)) {
            const QString leftText = afterOf(left) + beforeOf(cur);
            // Words before that show nothing at all leave the sentence opening here ("Let us go":
            // "Gehen wir", with no blank in front).
            bool nothingBefore = leftText.isEmpty();
            for (int j = 0; j < i && nothingBefore; ++j)
                nothingBefore = !writesOutput(WordAt(j)) && beforeOf(GetBeforeAfter(j)).isEmpty() &&
                                afterOf(GetBeforeAfter(j)).isEmpty();
            const bool leftOk = i == 0 || edgeBlank(leftText) || nothingBefore;
            if (startsWithBlank(afterOf(cur)) && leftOk) {
                cur.ReplaceAfter(afterOf(cur).mid(1));
            } else if (afterOf(cur).isEmpty() && endsWithBlank(beforeOf(right)) && leftOk) {
                right.ReplaceBefore(beforeOf(right).mid(1));
            }
        }
    }
}

} // namespace wf
