#pragma once
// The reference dictionaries (deu1.so, eng1.so): every word form the project's own generators make from
// a headword of the main dictionary, as a reference line "form\" + class character + base form
// (+ priority mark).
//
// A form gets the word type of what it is: German noun forms the class of the set of case and number
// slots they fill, German verb forms the verb-form class of the set of conjugation rows they fill,
// German adjective forms one class per row, English forms their atomic types (the English meaning
// filter makes the mixed types itself). A set no class covers is written as several lines whose sets a
// class covers; a form that is only a second spelling gets the "‡" mark. The base form itself gets its
// lines too, one per word type. Where a headword has subentries of several word classes, the base form
// carries the homograph label "÷n" of the subentry the form comes from.
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace wf {

class TTransReferenceDictionary;

// A headword of the main dictionary with the codes of its subentries, in line order.
struct TReferenceHeadword {
    QString Lemma;
    QStringList Codes;
    // German nouns of several words: how many words lead up to the declined noun when words follow it
    // ("Mittel gegen Diabetes": 1; 0 for the last word), and the adjectives before it that are declined
    // with it (word indices: "Erste Hilfe": {0}).
    int HeadWords = 0;
    QList<int> AdjectiveWords = {};
};

struct TReferenceStatistics {
    qint64 Headwords = 0;
    qint64 Lines = 0;
    qint64 NounLines = 0;
    qint64 VerbLines = 0;
    qint64 AdjectiveLines = 0;
    qint64 OtherLines = 0;
    qint64 GeneratorRefusals = 0; // codes a generator did not take (the base form still gets its line)

    QString report() const;
};

// The reference lines of the forms of one headword under one code, with `base` as the base form written
// in the lines (the headword, perhaps with "÷n"). German (`language` LanguageGerman) nouns, verbs and
// adjectives and English nouns, verbs and adjectives are generated; a code of another class gives the
// base form's own line with the word type of the code. Lines are distinct and in paradigm order.
QStringList ReferenceLinesForCode(const QString& lemma, const QString& code, const QString& base,
                                  int language, TReferenceStatistics* statistics = nullptr);

// The lines of a headword under all its codes: each code once, the base form with "÷n" when the codes
// fall in several word classes (n counts the subentries, going up where the code changes).
QStringList ReferenceLinesForHeadword(const TReferenceHeadword& headword, int language,
                                      TReferenceStatistics* statistics = nullptr);

// The lines of all headwords, in headword order (the writer sorts them).
QStringList BuildReferenceLines(const QList<TReferenceHeadword>& headwords, int language,
                                TReferenceStatistics* statistics = nullptr);

// The headwords and subentry codes of main-dictionary lines "headword_{QUALIFIER}CODE text#CODE text".
// Lines without "_" or without a code are passed over.
QList<TReferenceHeadword> HeadwordsFromDictionaryLines(const QStringList& lines);

// The reference dictionary of a language as a subset makes it (kind 3, scramble variant 2, key separator
// "\\"), Scrambled as given; no store is attached. The writer and the self-check of the stores take it.
std::unique_ptr<TTransReferenceDictionary> CreateReferenceDictionary(int language, int targetLanguage,
                                                                     bool scrambled);

// Writes the reference lines as the store of the reference dictionary (WriteDictionaryStore): sorted by
// the store's normalised key in the dictionary order of the language, lines with equal keys in their
// order; with `plainText` a UTF-8 text store, otherwise the indexed file, scrambled. False with `error`
// set when the file cannot be written.
bool WriteReferenceStore(const QString& path, const QStringList& lines, int language, int targetLanguage,
                         bool plainText, QString* error);

} // namespace wf
