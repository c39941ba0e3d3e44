#pragma once
// The check of every written dictionary line: the line is parsed back with the line syntax of the
// dictionary object that will read it, and the parsed entry must give back the headword, features,
// subentry codes and renderings the writer meant.
#include <QList>
#include <QString>
#include <QStringList>

namespace wf {

class TParseDictionary;
class TTransDictionaryEntry;
class TTransDictionaryMeaning;

// A line as the writer means it.
struct TWrittenSubentry {
    QString Code;
    bool Reflexive = false; // written with "(sich)"
    QStringList Meanings;   // each in the form WrittenFormOfMeaning gives
};

struct TWrittenEntry {
    QString Headword;
    QStringList Features; // entry qualifiers without braces ("PERS", "LOWPRIOR")
    QList<TWrittenSubentry> Subentries;
};

// The line: "headword_CODE {FEATURE} [(sich) ]meaning;meaning#CODE ...". The entry features follow the
// first subentry's code: the parser reads a subentry's code from the text right after "_" or "#", so a
// group standing there would be taken for the code (or, after a blank, leave the subentry without one).
QString WrittenLine(const TWrittenEntry& entry);

// The writer's form of a parsed meaning: the subject fields ("+N", ascending, none for a general
// meaning), each translation slot as "(before) word *note (after)", then the rections ("$3",
// "$über2:with4").
QString WrittenFormOfMeaning(const TTransDictionaryMeaning& meaning);

// Parses `line` with the dictionary and compares it with `expected`. Empty when they agree, otherwise
// what differs first. `scratch` is reused between calls.
QString CompareParsedLine(const QString& line, const TWrittenEntry& expected,
                          const TParseDictionary& dictionary, TTransDictionaryEntry& scratch);

// The same entry written by TTransDictionaryEntry::AsLine (the user-dictionary form, which keeps codes,
// subjects and words but no notes or rections) and parsed again with the user dictionary must keep every
// subentry code and the words of every meaning. Empty when it does, otherwise what differs first.
QString CompareUserLineRoundTrip(const TTransDictionaryEntry& parsed, const TParseDictionary& userDictionary,
                                 TTransDictionaryEntry& scratch);

} // namespace wf
