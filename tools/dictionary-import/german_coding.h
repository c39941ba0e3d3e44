#pragma once
// Grammar codes of German headwords from what the lexicon says about them: the noun class from the
// plural, the verb class from the participle and the finite forms, the adjective code from the
// comparison forms. Every code is checked by running the word-form generators against the forms the
// lexicon gives; where it gives none, the code comes from the word's ending or from a related word.
#include <QString>
#include <functional>

namespace wf {

// Vowel groups of a word ("Tisch" 1, "Ta-fel" 2, "Bau-er" 2).
int CountGermanSyllables(const QString& word);

// The noun code (gender digit and declension class) whose nominative plural is `plural`, tried in a fixed
// order of preference; empty when no class gives it. `gender` is 'm', 'f' or 'n'.
QString GermanNounCodeFromPlural(const QString& lemma, QChar gender, const QString& plural);

// The noun code from the gender and the ending alone. The endings of weak nouns ("-ent", "-ist", "-at"
// ...) decide only for a `person` (a noun with a feminine in -in): "Student" is weak, "Orient" is not.
QString DefaultGermanNounCode(const QString& lemma, QChar gender, bool person = true);

// A masculine in -er whose plural is the lemma less "r" plus "n" ("Beamter", "Beamten"), or a feminine
// or neuter in -e with the plural in -en that the lexicon marks "{m,f}".
bool IsGermanAdjectivalNoun(const QString& lemma, QChar gender, const QString& plural);

// Forms the lexicon gives for a verb (empty when not given), with the pronouns and "sich" removed.
struct TDingVerbForms {
    QString PastParticiple;
    QString Present3;  // "steht auf"
    QString Past;      // "stand auf"
    int Auxiliary = 0; // 0 not given, 1 haben, 2 sein
};

enum class CodeSource : quint8 { Forms, Related, Fallback };

struct TVerbCoding {
    QString Code;  // "40t", "92s", "50s", "81r" ...
    QString Class; // the first two characters ("40", "92")
    CodeSource Source = CodeSource::Fallback;
    bool Mismatch = false; // forms were given but no candidate reproduced them
};

// Looks up the class (first two characters) already found for another verb; empty when none.
using VerbClassLookup = std::function<QString(const QString& infinitive)>;

// The verb code of a single-word infinitive (without "sich"). The class and the participle digit are the
// first candidate whose generated past participle, third person present and past equal every form the
// lexicon gives. Without forms, the class of the same infinitive or of its core found elsewhere is taken
// (`related` may be empty), then the irregular-verb table decides.
TVerbCoding CodeGermanVerb(const QString& infinitive, bool transitive, bool intransitive, bool reflexive,
                           const TDingVerbForms& forms, const VerbClassLookup& related);

// True for verbs whose perfect takes "sein" when used without object (motion and change of state).
bool TakesSeinByList(const QString& infinitive);

// The separable prefix a lexicon verb starts with, as the generator splits it; "ver" of the prefix list is
// refused: a verb of the lexicon with "ver-" ("vergessen", "vergeben", "vermachen") never separates it.
bool SplitLexiconSeparablePrefix(const QString& infinitive, QString& prefix, QString& rest);

// The adjective code: "74" for several words; with comparison forms given, the first of 70, 72, 71, 73,
// 77 that reproduces them (confirmed set); else "75" for words without comparison, otherwise "70".
QString CodeGermanAdjective(const QString& lemma, const QString& comparative, const QString& superlative,
                            bool& confirmed, bool& mismatch);

} // namespace wf
