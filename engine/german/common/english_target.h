#pragma once

// What the rules of the German analysis for an English target share: the word lists of the clause
// middle and of times, and the small tests and moves of the clause that several of them make.

#include "foundation/text/tag_list.h"

#include <QString>

namespace wf {

class TExpressionDe;

namespace german {

// Adverbs English writes before the full verb (and behind an auxiliary): frequency, focus, "bitte".
const TTagList& MidClauseAdverbs();
// Finite forms that English keeps before such an adverb ("is often", "can always", "has never").
const TTagList& AuxiliaryVerbBases();
// Nouns of a length or point of time that stand as an accusative of time without a preposition.
const TTagList& TimeNouns();
// The determiners of an accusative of time ("jeden Tag", "nächstes Jahr", "letzten Monat").
const TTagList& TimeDeterminers();

// Word i is a comma, semicolon, colon, "und", "oder", "aber" or opens a clause.
bool IsClauseSeparator(TExpressionDe& s, int i);
// Word i is a verb form, an infinitive or a past participle.
bool IsAnyVerbForm(TExpressionDe& s, int i);
// The verbs among words first..last as an adverb of liking reads its clause (verb forms, infinitives, past
// participles): how many, and the last of them (-1 when none).
struct TVerbsOfClause {
    int Count = 0;
    int Last = -1;
};
TVerbsOfClause VerbsOfClause(TExpressionDe& s, int first, int last);
// The accusative of time starting at word i: a noun group of a time determiner or "den/die/das ganze"
// and a time noun, not after a preposition. The last word of the phrase, or -1.
int AccusativeOfTimeLast(TExpressionDe& s, int i);
// Words first..last go to the end of their clause when only adverbs and prepositional phrases follow
// them there: English puts the length of time last ("lives in Berlin for five years").
void MoveToClauseEnd(TExpressionDe& s, int first, int last);
// A comma at i falls silent with the blanks around it.
void SilenceCommaAt(TExpressionDe& s, int i);
// The English rendering says "not ..." with a prefix of its own ("unforbidden" for "gestattet", "undivorced"
// for "verheiratet") while the German word is no negation: beside a "nicht" it would say "not unforbidden".
bool RenderingNegatesItself(const QString& german, const QString& english);
// A fixed pair of adverbs joined by "und" opens at word i ("hin und her", "auf und ab", "ab und zu"): the
// index of its last word, or -1; `english` (when given) receives its English rendering.
int FixedAdverbPairAt(TExpressionDe& s, int i, QString* english = nullptr);

} // namespace german
} // namespace wf
