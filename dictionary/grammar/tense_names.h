#pragma once
// Names of a verb form's tense, mood or non-finite form in the language of the form ("czas przeszły",
// "Konjunktiv Präsens", "indicatif imparfait"). Languages are language indexes; Russian uses the Polish
// names; English, Dutch and the languages from Hungarian on have none.

#include <QString>

namespace wf {

// The name of the verb-form code in the language; empty when there is none.
QString TenseName(int Language, int Code);

// The genitive phrase used inside a longer label: the Polish genitive for Polish and Russian ("czasu
// przeszłego"); for other languages "czasu " before the name, or empty when there is no name.
QString TenseNameGenitive(int Language, int Code);

} // namespace wf
