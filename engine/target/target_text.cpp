/*
 * Gives the surface rules their way of finding neighbouring words, cutting texts into tokens, and
 * changing output text, gaps and negation marks. It keeps no state of its own: changes go straight
 * into the words or into the gap records of their list.
 */
#include "engine/target/target_text.h"

#include "engine/engine_codes.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "foundation/text/case_patterns.h"
#include "foundation/text/text_lists.h"
#include "foundation/text/text_primitives.h"

#include <algorithm>

namespace wf::target {

qsizetype TextPosition(QStringView text, QStringView what) {
    // Without this test an empty what would be found at index 0 and reported as position 1.
    if (what.isEmpty()) return 0;
    // An absent text gives -1 and so 0; "IL" in "di il" is found at index 3 and gives 4.
    return text.indexOf(what, 0, Qt::CaseInsensitive) + 1;
}

int SourceCasePattern(const TBaseExprWord& word) {
    const bool allCapitals = word.UpperCaseMark != 0;
    return CasePatternFromFlags(word.WasCapitalizedOrStartsSentence(), allCapitals, word.TitleCaseMark != 0);
}

int SourceTextCasePattern(const TBaseExprWord& word) {
    const int pattern = GetCasePattern(word.Text);
    if (pattern == CaseAllSmall && word.WasCapitalizedOrStartsSentence()) return CaseCapitalized;
    return pattern;
}

bool ContractOwnOutput(TBaseExprWord& word, const std::vector<TTextPair>& table) {
    // The rows are compared with the lowered output, so Full must be written in small letters to
    // match. The first fitting row wins.
    const QString lowered = word.OutputText.toLower();
    const int pattern = SourceTextCasePattern(word);
    for (const TTextPair& row : table) {
        if (lowered == row.Full) {
            word.OutputText = ApplyCasePattern(row.Short, pattern, true);
            return true;
        }
        if (lowered.startsWith(row.Full + u' ')) {
            // With a row "de el" to "del", the output "de el banco" keeps " banco" from index 5 on
            // and becomes "del banco"; that rest keeps its own case.
            word.OutputText = ApplyCasePattern(row.Short, pattern, true) + word.OutputText.mid(row.Full.size());
            return true;
        }
    }
    return false;
}

int NextOutputWord(TBaseExprWords& words, int i, bool producing) {
    for (int j = i + 1; j < words.GetCount(); ++j) {
        const TBaseExprWord* word = words.WordAt(j);
        if (word->OutputText.isEmpty()) continue;
        if (producing && !word->ProducesOutput) continue;
        return j;
    }
    return -1;
}

int PreviousOutputWord(TBaseExprWords& words, int i) {
    // An i past the end is brought back to the count, so with 4 words and i = 10 the search starts
    // at word 3. Unlike NextOutputWord, this one accepts a word whose output text is empty.
    for (int j = std::min(i, words.GetCount()) - 1; j >= 0; --j)
        if (words.WordAt(j)->ProducesOutput) return j;
    return -1;
}

QStringList Tokens(QStringView text) {
    QStringList tokens;
    for (QStringView token : text.tokenize(u' ', Qt::SkipEmptyParts))
        tokens << token.toString();
    return tokens;
}

QString FirstToken(QStringView text) {
    // The ends are trimmed first, so a blank found afterwards lies between two tokens.
    const QStringView trimmed = text.trimmed();
    const qsizetype blank = trimmed.indexOf(u' ');
    return (blank < 0 ? trimmed : trimmed.left(blank)).toString();
}

QString LastToken(QStringView text) {
    const QStringView trimmed = text.trimmed();
    const qsizetype blank = trimmed.lastIndexOf(u' ');
    return (blank < 0 ? trimmed : trimmed.mid(blank + 1)).toString();
}

bool InTagList(QStringView text, QStringView tagList) {
    return !text.isEmpty() && IsWordInTagList(text, tagList, true, false);
}

bool IsWordText(const TBaseExprWord& word, const QString& text) {
    return word.IsText(text, true, true);
}

void GlueWords(TBaseExprWords& words, int first, int last) {
    // For first 2 and last 4 this closes the gaps 2-3 and 3-4; the text after word 4 stays.
    for (int w = std::max(first, 0); w < last && w + 1 < words.GetCount(); ++w) {
        TBeforeAfter& here = words.GetBeforeAfter(w);
        TBeforeAfter& next = words.GetBeforeAfter(w + 1);
        here.SetAfter(TrimRightChars(here.GetAfter(), u" "));
        next.SetBefore(TrimLeftChars(next.GetBefore(), u" "));
    }
}

bool IsObjectPronounKind(TGroupKind kind) {
    return InSet(GroupKindSetOf({KindObject, KindCoordinatedObject, KindObjectPronounCD, KindFirstObject,
                                 KindVerbalObject, KindObjectPronounCDD}),
                 kind);
}

void HandOverNegation(TBaseExprWord& pronoun, TBaseExprWord& verb) {
    // A verb whose Negation2 is already 0 or more is left alone. Otherwise the verb keeps its
    // Negation1, and the feature added below marks the change on its side.
    if (verb.Negation1 <= 0 || verb.Negation2 >= 0) return;
    pronoun.Negation2 = verb.Negation1;
    pronoun.AddFeature(FeatFrenchNeBefore);
    verb.AddFeature(FeatNoNegationParticle);
}

} // namespace wf::target
