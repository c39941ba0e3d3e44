#pragma once
// Carrying a word's case, form and related values from the source language into the target language
// when neither the word nor its context gives the target value. Languages are language indexes; a source
// language is read modulo 128. All functions are pure.

#include "dictionary/grammar/grammar_codes.h"

#include <QString>
#include <QStringView>

namespace wf {

// The target case code for a source word's case code. The key is the code when it is above 0, else the
// fallback; an English source always takes the fallback as key. featureFlag is the source word's feature
// 211; value A picks the French, Italian, Spanish and Hungarian adjustments, value B the singular and
// plural variants of the English and Chinese tables. 0 when the pair has no table.
int MapCaseCode(int Source, int Target, int Code, bool FeatureFlag, int ValueA, int ValueB, int Fallback);
// MapCaseCode(source, target, 0, false, 0, valueB, fallback).
int MapCaseCodeDefault(int Source, int Target, int Fallback, int ValueB);
// The German-to-Polish table (key: the code when above 0, else the fallback).
int MapCaseCodePolishGerman(int Code, int Fallback);
// The Polish column of the English-source table.
int MapCaseCodePolishEnglish(int Key, int ValueB);

// The target form code for a source form code (-1 for none). Feature 170 (a person) of the source word
// changes some cells. Pairs without a table give the code unchanged.
int MapFormCode(int Source, int Target, int Code, const FeatureSet& Features);

// The pair's adjustment of a value: 0, 2, 3 or the value itself.
int PairFormAdjustment(int Source, int Target, int Value);
// No pair needs a special form: always 0.
int PairNeedsSpecialForm(int Source, int Target, int Value);

// English to Hungarian: 3 stays 3, 4 becomes 2, any other code 1. Every other pair: the code unchanged.
int AdjustCodeEnglishHungarian(int Source, int Target, int Code);

// The form code of an English word of the given type and kind.
int FormCodeForType(int Type, int Kind);

// The gender letters shown after French, Italian, Spanish, Portuguese ("m", "f", "mf") and Russian ("m",
// "f", "n") nouns; empty for every other language or type.
QString GenderLetterForLanguage(int Language, int GenderType);

// The case code a Hungarian case suffix of a dictionary rection stands for ("nek" 3, "ben" 12, ...);
// compared exactly, 0 for any other text.
int HungarianCaseSuffixCode(QStringView Suffix);

} // namespace wf
