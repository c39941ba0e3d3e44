#pragma once

// Rewrites of the renderings a dictionary entry gives for a word, before the engine or the dictionary
// window uses them: the renderings of a derived word (driven by the entry-option bits and the two
// derivation texts of the search record), the Polish genitive and adverb renderings, and the items of a
// rendering in the form word generation used. Free functions without state; they change what they are
// given.

#include "dictionary/entry/dictionary_entry.h"
#include "dictionary/lookup/trans_dictionary.h"

#include <QString>
#include <QStringList>

#include <array>

namespace wf {

// What word generation recorded about a word of the translation, in this order: number, case, gender,
// source verb form, person-number, verb-form code, subject gender, subject number, word-class byte,
// voice, a rule value, negation, comparison and three marks.
struct TGenerationValues {
    int Number = -1;
    int Case = -1;
    int Gender = -1;
    int SourceVerbForm = 0;
    int PersonNumber = 0;
    int VerbFormCode = 0;
    int SubjectGender = -1;
    int SubjectNumber = -1;
    int WordClass = 0;
    int Voice = 0;
    int RuleValue = 0;
    int Negation = 0;
    int Comparison = 0;
    std::array<bool, 3> Marks{};
};

// One item of a rendering: a translation and its note (its grammar code, "*" and the code, or empty).
struct TMeaningItem {
    QString Translation;
    QString Note;
};
using TMeaningItems = QList<TMeaningItem>;

// The entry-option bits and the two derivation texts of the record turned into renderings of the
// derived word: every meaning with a non-empty translation is rewritten.
void ExpandDerivedMeanings(int sourceLanguage, int targetLanguage, TTransDictionaryEntry& entry,
                           const TDictFindOptions& record);
// The same with the bits and texts given directly.
void ExpandDerivedMeanings(int sourceLanguage, int targetLanguage, TTransDictionaryEntry& entry,
                           quint32 entryOptions, const QString& textBefore, const QString& textAfter);
// German target: the noun and adjective items from the first index on, in the case (above 0).
void DeclineDerivedItems(TTransDictionaryMeaning& meaning, int targetLanguage, int grammaticalCase,
                         int first);
// Polish source: genitive constructions for a German target (flag 237) and adverbs for an English one
// (flag 240).
void CheckGermanNounTranslations(int sourceLanguage, int targetLanguage, TTransDictionaryEntry& entry);
// The items in the recorded form (English and German; empty for other languages), trimmed.
void FormatMeaningForms(const TMeaningItems& items, const TGenerationValues& values, int language,
                        QString& text);
void MeaningFormsText(const TTransDictionaryMeaning& meaning, const TGenerationValues& values, int language,
                      QString& text);
// The value with two decimals and thousands separators, a blank and the unit's phrase in the recorded form.
void MeasureUnitText(int unit, const TGenerationValues& values, int language, QString& text, double value);
// Grammar labels of an entry for the dictionary window: none are given.
bool EntryGrammarLabels(int language, int targetLanguage, QString& label1, QString& label2, QString& label3,
                        QString& label4, QString& label5, const TDictFindOptions& record,
                        const TTransDictionaryEntry& entry);
QString EntryGrammarLabel(int language, int targetLanguage, const TDictFindOptions& record,
                          const TTransDictionaryEntry& entry);

} // namespace wf
