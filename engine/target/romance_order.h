#pragma once

// Word order the French, Italian and Spanish targets share, called by the analyses: adjectives placed
// behind their noun unless they precede nouns in the target language, prenominal words brought in front
// of the noun, adverbs rendered by a prepositional phrase placed behind their adjective, and the
// preposition a target infinitive takes. Each returns at once (false for the tests) for another target.

#include <QString>

namespace wf {

class TBaseExpression;

void PlaceAdjectivesAfterNouns(TBaseExpression& sentence);
void MovePrepositionalAdverbs(TBaseExpression& sentence);
void ChooseInfinitivePreposition(TBaseExpression& sentence);

// The adjective a may move behind the noun b.
bool IsMovableAdjective(TBaseExpression& sentence, int a, int b);
// A noun split into one adjective part that produces no output itself writes its text again unless the
// part precedes nouns in the target.
void EnableAdjectivePartOutput(TBaseExpression& sentence, int j);

// The list tests of the sentence's target language.
bool IsShortPrenominalAdjective(const TBaseExpression& sentence, const QString& text);
bool IsPrenominalDeterminer(const TBaseExpression& sentence, const QString& text);
bool IsPrenominalGrammarCode(const TBaseExpression& sentence, const QString& code);
// Word i's main translation precedes nouns (French "long" not with feature 157).
bool IsPrenominalAdjective(TBaseExpression& sentence, int i);

} // namespace wf
