#pragma once

// The German surface rules the transfer step runs after every word has its output text (the passes are
// declared with the other targets' in target_rules.h), and the tests and moves they share. Each returns
// at once when the sentence is not translated into German.

#include <QString>

namespace wf {

class TBaseExpression;

// Word i is a German verb whose parts (auxiliary, main form, separable prefix ...) word generation
// recorded and the verb-part placement distributes.
bool HasGermanVerbParts(TBaseExpression& sentence, int i);
// Word i's parts go to the end of its clause: the clause is verb-final, or the form has an auxiliary
// that the rules keep apart.
bool NeedsGermanVerbFinal(TBaseExpression& sentence, int i);
// The last word of the middle field that the verb word's clause-end parts follow, walking from start
// and never past limit.
int FindGermanVerbFieldEnd(TBaseExpression& sentence, int verb, int start, int limit);
// Moves word a before index b (old numbering), taking the nested sentences of word b-1 and handing its
// clause-start marks to the word after it.
void MoveGermanWordToClauseEnd(TBaseExpression& sentence, int a, int b);
// Word i asks where to (English "where" with a motion verb j): it is rendered "wohin".
void UseWohinWithMotionVerb(TBaseExpression& sentence, int i, int j);

// The compound of "wo" that asks about a thing after a German preposition ("auf": worauf, "mit": womit), or
// an empty text for a preposition that forms none.
QString GermanWhereCompound(const QString& preposition);

// The first word of the subject a main clause behind a fronted subordinate clause opens with, which its
// finite verb goes before ("Wenn er kommt, werde ich gehen"); -1 when verb word i's clause is none such.
int FindSubjectAfterFrontedClause(TBaseExpression& sentence, int i);
// What goes with a subject between it and its verb, starting at word k before word limit: a prepositional
// attribute ("jeder in der Halle") or a relative clause set in ("die Waren, die wir bestellt haben"). The
// last word of it, or -1 when none starts at k.
int SubjectAttachmentEnd(TBaseExpression& sentence, int k, int limit);

// Nominative and accusative personal pronouns before a dative one in the middle field ("Gefällt es dir?").
void OrderGermanMiddleFieldPronouns(TBaseExpression& sentence);

// A reflexive pronoun written with its infinitive behind middle-field adverbs goes before them ("uns besser").
void PlaceGermanReflexiveBeforeAdverbs(TBaseExpression& sentence);

// An unstressed object pronoun goes before the middle-field adverbs ("es nie vergessen", "ihn oft").
void PlaceGermanObjectPronounBeforeAdverbs(TBaseExpression& sentence);

// The first pos-1 characters of text, for a position counted from 1 (0: not found gives the empty text).
QString TextBeforePosition(const QString& text, int pos);

} // namespace wf
