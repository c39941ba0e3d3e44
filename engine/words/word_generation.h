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
    int Case = 0;
    int Gender = -1;
    int FormCode = 0;
    int SubjectGender = -1;
    int SubjectNumber = 0;
    int SubjectPersonNumber = 0;
    int Comparison = 0;
    int Negation = 0;
    int NumeralKind = 0;
    int ArticleGender = -1;
    int ArticleNumber = 0;
    int ArticleCase = 0;
    int TargetVoice = 0;
    int DeclensionKind = 0;
    int Category = 0;  // the candidate meaning's category, else the word's
    int ClassByte = 0; // the word-class byte handed to the English generator
};

// Values of word i from the first source that sets each: the candidate, the word's target values, its
// group's target values, then the word's own analysis. The article values come from the group.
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
// the candidate the caller regards as current, -1 for the word's own.
QString GenerateTargetWord(TBaseExprWords& list, int i, int n, int current = -1);

// The word a chain of groups linked by flag leads to from word i: Steps groups of GroupType type at a
// time, backward or forward, while the group reached carries the flag (or flag 48); then the end of its
// chained group and that group's noun head. -1 when word i's group lacks the flag.
int FindChainEnd(TBaseExprWords& list, int i, int type, int flag, int steps, bool backward);

// Splits a line "lemma *code" at its first " *"; the code is empty without one.
void SplitRenderingLine(const QString& line, QString& word, QString& code);

} // namespace wf
