/*
 * Guesses properties of an editor's text by counting matches against word and letter lists, line
 * by line, until there is enough evidence. Subject detection cuts lines into words and looks them
 * up in a table that is read on first use and then shared by later calls. Language detection
 * counts frequent words of both candidates, or only letters when one of them is Russian. Both have
 * a default, 0 or the first language, for text that does not decide the matter.
 */
#include "foundation/ui/text_classifiers.h"

#include "foundation/io/data_table.h"
#include "foundation/language/app_lang_consts.h"
#include "foundation/text/letter_classes.h"
#include "foundation/text/text_lists.h"
#include "foundation/ui/rich_text_routines.h"

#include <QRegularExpression>

namespace wf {

namespace {

constexpr int RussianLanguage = 8;

QStringList editLines(const RichTextView* edit) {
    // CR and LF each split on their own, so "a\r\nb" gives "a", "" and "b"; the empty line adds no
    // words to the counts.
    static const QRegularExpression lineEnds(QStringLiteral("[\r\n]"));
    return GetRichEditText(edit).split(lineEnds);
}

bool isWordChar(QChar ch, int language) {
    return IsAlphaNumChar(ch, language) || ch == u'-' || ch == u'\'';
}

} // namespace

const QList<TProfileSlowa>& SubjectWordLists() {
    static const QList<TProfileSlowa> lists = [] {
        QList<TProfileSlowa> result;
        for (const QStringList& row :
             ReadDataTable(QStringLiteral(":/foundation_ui/text/subject_words.tsv"))) {
            if (row.size() < 2) continue;
            // A row may lack the word column; its empty list then matches no tag.
            result.append({row[0].toInt(), row[1].toInt(), row.size() > 2 ? row[2] : QString()});
        }
        return result;
    }();
    return lists;
}

int DetectTextSubject(const RichTextView* edit, int language) {
    QHash<int, int> hits;
    int words = 0;
    int result = 0;
    const QList<TProfileSlowa>& lists = SubjectWordLists();
    for (const QString& line : editLines(edit)) {
        qsizetype i = 0;
        const qsizetype n = line.size();
        while (i < n) {
            while (i < n && !isWordChar(line[i], language))
                ++i;
            const qsizetype from = i;
            while (i < n && isWordChar(line[i], language))
                ++i;
            const QString word = line.mid(from, i - from).trimmed();
            if (word.isEmpty()) continue;
            ++words;
            // The brackets make this a whole-word match: "<disk>" is not found inside
            // "<diskette>".
            const QString tag = u'<' + word + u'>';
            for (const TProfileSlowa& list : lists) {
                if (list.Language != language || !list.Words.contains(tag)) continue;
                // The tenth hit sets the result, but the line is still read to its end, so another
                // subject that reaches ten later in the same line replaces it.
                if (++hits[list.Subject] > 9) result = list.Subject;
                break;
            }
        }
        // Tested between lines only: a single line of 500 words is counted in full.
        if (result != 0 || words >= 200) break;
    }
    return result;
}

int ChooseTextLanguageOfPair(const RichTextView* edit, int first, int second, int displayFormat) {
    static const QString russianLetters = QString::fromUtf8(
        "aáâäeéěęoóëiíyýuúuűüAÁÂÄEÉĚĘOÓËIÍYÝUÚUŰÜpbtdkgcčfvszšşžśhmnlrjPBTDKGCČFVSZŠŞŽŚHMNLRJ'$");
    // Letters in both sets count for neither side: "a" says nothing, "š" counts as Russian and "w"
    // as Polish.
    static const QString polishLetters =
        QString::fromUtf8("aąeęioóuyAĄEĘIOÓUYbcćdfghjklłmnńprsśtwxzźżBCĆDFGHJKLŁMNŃPRSŚTWXZŹŻ");
    int firstCount = 0;
    int secondCount = 0;
    for (const QString& rawLine : editLines(edit)) {
        const QString line =
            displayFormat == 9 ? rawLine : ConvertTextScript(rawLine, first, displayFormat, 9);
        if (first == RussianLanguage || second == RussianLanguage) {
            int r = 0;
            int p = 0;
            for (const QChar ch : line) {
                const bool inRussian = russianLetters.contains(ch);
                const bool inPolish = polishLetters.contains(ch);
                if (inRussian && !inPolish)
                    ++r;
                else if (inPolish && !inRussian)
                    ++p;
            }
            // A tie, such as an empty line with 0 to 0, gives the first language. With Russian
            // first, only p > r selects the second.
            if (r > p) return RussianLanguage;
            if (p != r && first == RussianLanguage) return second;
            return first;
        }
        const QString& firstWords = AppLangConsts(first).FrequentWords;
        const QString& secondWords = AppLangConsts(second).FrequentWords;
        for (const QString& token : line.split(u' ', Qt::SkipEmptyParts)) {
            // A token in both lists counts for the first language only.
            if (IsWordInTagList(token, firstWords, false, false))
                ++firstCount;
            else if (IsWordInTagList(token, secondWords, false, false))
                ++secondCount;
        }
        if (firstCount > 10 || secondCount > 10) break;
    }
    // The second language needs at least 11 hits; with 10 or fewer, as in a short text, the answer
    // stays with the first.
    return secondCount > 10 ? second : first;
}

} // namespace wf
