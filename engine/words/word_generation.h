#pragma once

// Target word generation: the grammatical values of one word gathered from its candidate, itself and its
// group; the per-target form generators that turn a candidate's "lemma *code" lines into inflected text;
// the article a word's group needs in front of it.

#include "engine/words/translations.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace wf {

class TBaseExprWord;
class TBaseExprWords;

// The values one word is generated with. Every value is unset below 1, gender below 0. Gender and case
// are already in the receiving generator's terms (German gender 1-4 and cases 1-4; English gender 0,
// 3, 4).
struct TWordGrammar {
    int PersonNumber = 0;
    int Number = 0;
    TCase Case = CaseNone;
    int Gender = -1;
    int FormCode = 0;
    int SourceVerbForm = 0; // the source's verb-form value the target form code was carried over from
    int SubjectGender = -1;
    int SubjectNumber = 0;
    int SubjectPersonNumber = 0;
    int Comparison = 0;
    int Negation = 0;
    int NumeralKind = 0;
    int ArticleGender = -1;
    int ArticleNumber = 0;
    TCase ArticleCase = CaseNone;
    int TargetVoice = 0;
    int DeclensionKind = 0;
    TCategory Category = CatNoun; // the candidate meaning's category, else the word's
    int ClassByte = 0; // the word-class byte handed to the English generator
};

// Values of word i from the first source that sets each: the candidate, the word's target values, the
// related words' groups (FindRelatedWords) and the agreement subject (FindAgreementSubject), then the
// word's own analysis; source values are carried over for the pair. The article values come from the group.
TWordGrammar GatherWordGrammar(TBaseExprWords& list, int i, const TTranslation* candidate);

// ArticleGender, ArticleNumber and ArticleCase of word i from its group, falling back to the word's own
// gathered values for a group head.
void GetArticleGrammar(TBaseExprWords& list, int i, const TTranslation* candidate, TWordGrammar& grammar);

// The English article for a group of the given article kind whose rendering starts with text: "the" for
// kind 1, else "a" or "an" by the sound of the first word; empty for kind 0 and when the text already
// starts with "a", "an" or "the".
QString EnglishArticleFor(const QString& text, int articleKind);

// The article word i's group needs in front of text; empty unless word i is the group's first output
// word (or follows a predeterminer of its group).
QString ArticleFor(TBaseExprWords& list, int i, const QString& text, const TWordGrammar& grammar);

// One target's form generator. The default keeps each line's word: the targets without a generator of
// their own still show their lemmas.
class TTargetWordGenerator {
public:
    virtual ~TTargetWordGenerator() = default;
    // The text of a candidate's lines for word i; info receives what the generator used.
    virtual QString Generate(TBaseExprWords& list, int i, const QStringList& lines, TWordGrammar& grammar,
                             TTranslationInfo& info) const;
};

// The generator of the target language (German, English, else the default).
const TTargetWordGenerator& WordGeneratorFor(int targetLanguage);

// The text of candidate n of word i. Candidate n above 0 is generated as the current one and the
// candidate order is restored; an index outside the list gives the word's untranslated text. current is
// the candidate the caller regards as current, -1 for the word's own. Besides the text: the word's
// generation record, its parts' text (as Prefix or Suffix), the candidate's record (copied to the word's
// translation information for its current candidate) and the texts rules placed around the word.
QString GenerateTargetWord(TBaseExprWords& list, int i, int n, int current = -1);

// The rendered words of word i's parts list, joined: parts of some classes take the given number,
// gender and case, others their own target values; each part is pruned, built and stored first.
QString RenderSubWords(TBaseExprWords& list, int i, int number, int gender, TCase grammaticalCase);

// The word a chain of groups linked by flag leads to from word i: Steps groups of GroupType type at a
// time, backward or forward, while the group reached carries the flag (or flag 48); then the end of its
// chained group and that group's noun head. -1 when word i's group lacks the flag.
int FindChainEnd(TBaseExprWords& list, int i, int type, TGroupFlag flag, int steps, bool backward);

// The words a word takes its gender, number, case, person and verb form from; -1 for none.
// The words a word takes each property from: list indexes, -1 where none was found (`Case` is the index of
// the word whose case it takes, not a case).
struct TRelatedWords {
    int GenderWord = -1;
    int NumberWord = -1;
    int CaseWord = -1;
    int PersonWord = -1;
    int VerbFormWord = -1;
};

// From the end of word i's chained group along the flagged noun-group chains (gender, number, case) and
// verb-group chains (person, verb form); depth 1 with a feature 103-110 repeats the search from the
// nearest noun group before or after word i's group. All -1 for a word outside any group (the repeated
// search still runs).
TRelatedWords FindRelatedWords(TBaseExprWords& list, int i, int depth = 1);

// The group word i agrees with: its head, and the gender and number words found from that head.
struct TAgreementSubject {
    int Head = -1;
    int GenderWord = -1;
    int NumberWord = -1;
};

// Walks from word i (backward, or forward for flag 40 and features 112, 113) to the first subject group
// of its clause; clauses sharing the subject of an earlier one (features 142-144) send the search there.
TAgreementSubject FindAgreementSubject(TBaseExprWords& list, int i);

// The lines of a candidate for a target without a form generator of its own, changed as that target
// needs (codes that keep a word as written, replaced or dropped lines); the values may change too, and
// before receives a text that goes in front of the word ("proszę ").
QStringList AdjustOtherTargetLines(TBaseExprWords& list, int i, const QStringList& lines,
                                   TWordGrammar& grammar, QString& before);

// Splits a line "lemma *code" at its first " *"; the code is empty without one.
void SplitRenderingLine(const QString& line, QString& word, QString& code);

} // namespace wf
