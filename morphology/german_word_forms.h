#pragma once

// The German word-form generator's entry point and its small word classes.
//
// A rendering reads "lemma *code": the grammar code after " *" says how the lemma inflects (0-3 nouns,
// 4, 5, 81, 82, 91, 92 verbs, 7 and 8 adjectives, 60-60c articles and pronouns, 65 numerals). The
// generator keeps no state; every table is constant and shared between threads.

#include <QString>

namespace wf {

// The inflected form of a German rendering.
//
// gender: 1 masculine, 2 feminine, 3 neuter, 4 plural column; number: 2 plural, else singular;
// person: 1-3 singular, 4-6 plural (others mean 3); grammaticalCase: 1 nominative ... 4 accusative;
// formKind: the verb form kind; voice: 2 passive with "werden", 3 with "sein"; possessorGender: the
// possessor's gender for "sein" (2 gives "ihr"); spare: passed to DeclineGermanPronoun, unread;
// articleKind: 0 none, 1 definite, 2 indefinite; degree: 0-2; negation: 1-4 and above 6 insert "nicht";
// predicative/predicative2: undeclined adjective (predicative also undeclined participle and "zweier");
// compoundFirstPart: a noun's linking form; genitiveS: for an entry without code, add the genitive -s.
// Gives the lemma whenever the routine of the word class gives nothing.
QString GenerateGermanForm(const QString& entry, int gender, int number, int person, int grammaticalCase,
                           int formKind, int voice, int possessorGender, int spare, int articleKind,
                           int degree, int negation, bool predicative, bool predicative2,
                           bool compoundFirstPart, bool genitiveS);

// Kind 1 the definite article, kind 2 the indefinite article (empty in the plural); empty for any other
// kind and for a negative gender in the singular.
QString GetGermanArticle(int kind, int gender, int number, int grammaticalCase);

// The possessive stem of a person: mein, dein, sein/ihr (by the possessor's gender), unser, euer, ihr.
QString GetGermanPossessiveStem(int person, int possessorGender);

// Articles, personal, reflexive, relative and demonstrative pronouns and the possessives.
QString DeclineGermanPronoun(const QString& lemma, const QString& code, int gender, int number,
                             int grammaticalCase, int articleKind, int possessorGender, int spare,
                             int person);

// "ein" by case; "zwei" and "drei" (genitive "zweier", "dreier") only with the flag; otherwise the lemma.
QString DeclineGermanNumeral(const QString& lemma, int grammaticalCase, bool inflect);

// The lemma with the genitive -s of a name ("Peters"), for a capitalised word not ending in s, z, ß, x.
QString AddGermanGenitiveS(const QString& lemma, int grammaticalCase);

} // namespace wf
