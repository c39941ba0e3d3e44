#pragma once

// Small text and word helpers the surface rules of the target languages share: the output of a word,
// the case of its source text, 1-based positions in a text, tokens, and gluing neighbouring words.

#include "engine/target/romance_lists.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <initializer_list>
#include <vector>

namespace wf {

class TBaseExpression;
class TBaseExprWord;
class TBaseExprWords;

namespace target {

// The most times a contraction pass goes over one word: each contraction shortens the text, so a word
// that still changes after this many passes is left as it stands.
inline constexpr int MaxContractionRepeats = 16;

// 1-based position of what in text (0 when absent), compared lower-cased.
qsizetype TextPosition(QStringView text, QStringView what);

// The case pattern of a word's source text from its case marks (a sentence start counts as capitalised).
int SourceCasePattern(const TBaseExprWord& word);
// The case pattern of the word's source text as a text: GetCasePattern of its text, with the sentence
// start making a small-letter text capitalised.
int SourceTextCasePattern(const TBaseExprWord& word);

// The first word after i whose output text is not empty (and which produces output when producing is
// set); -1 when none.
int NextOutputWord(TBaseExprWords& words, int i, bool producing);
// The nearest word before i that produces output; -1 when none.
int PreviousOutputWord(TBaseExprWords& words, int i);

// Tokens separated by blanks (empty tokens dropped).
QStringList Tokens(QStringView text);
// The first token (blank-separated) of a text; the whole trimmed text when it holds no blank.
QString FirstToken(QStringView text);
// The last token of a trimmed text.
QString LastToken(QStringView text);
// The text is one of the tag list's items, lower-cased on both sides.
bool InTagList(QStringView text, QStringView tagList);
// The word's source text is text, compared without regard to case and to the digits of a numbered reading.
bool IsWordText(const TBaseExprWord& word, const QString& text);

// A word's own output that is, or starts with, the long form of a contraction table row takes the short
// form in the source's case pattern; false when no row applies.
bool ContractOwnOutput(TBaseExprWord& word, const std::vector<TTextPair>& table);

// Makes the words first..last touch: the text after each of them loses its trailing blanks and the text
// before the next one its leading blanks.
void GlueWords(TBaseExprWords& words, int first, int last);

// The value is one of the given ones.
inline bool IsOneOf(int value, std::initializer_list<int> values) {
    for (int v : values)
        if (v == value) return true;
    return false;
}

// The group kinds of object pronouns that the French, Italian and Spanish pronoun rules place.
bool IsObjectPronounKind(TGroupKind kind);
// The verb is negated (its first negation value above 0, its second below 0): the pronoun placed in
// front of it takes the negation over, with the marks that generation reads.
void HandOverNegation(TBaseExprWord& pronoun, TBaseExprWord& verb);

// Moves the verb of a question (its group, with the conjoint pronouns placed in front of it) behind the
// group of the question word, or to the start of the sentence when there is none (-1). Italian and
// Spanish questions.
void MoveQuestionVerb(TBaseExpression& sentence, int verb, int questionWord);

} // namespace target
} // namespace wf
