#pragma once

// What the meanings popup of a tab lists for a word of the translation: the base form of the source word
// it came from, and every distinct translation the pair's dictionaries give for that word, each in the
// grammatical form the translation recorded for the word. Also the unit conversions offered for a number
// followed by a unit of measurement.

#include "foundation/tracking/track_window.h"
#include "morphology/dictionary_entry_texts.h"

#include <QList>
#include <QString>

namespace wf {

class TTransMainDictionary;
class TTransReferenceDictionary;

// The dictionaries of a pair the popup reads (any may be null).
struct TMeaningsDictionaries {
    TTransMainDictionary* User = nullptr;
    TTransMainDictionary* Main = nullptr;
    TTransReferenceDictionary* References = nullptr;
    int Source = 0;
    int Target = 0;
};

// One line of the popup: its text and the word-class category (0-39) of the subentry it came from.
struct TMeaningChoice {
    QString Text;
    int Category = 0;
};

struct TMeaningsList {
    // The base form in the source language's script; empty when nothing was found.
    QString Headword;
    int HeadwordCategory = 0;
    // The translations, each listed once (case ignored).
    QList<TMeaningChoice> Meanings;
};

// The word-form record a translation stored for a word of the target (the inverse of the packing the
// translator worker does): thirteen 32-bit little-endian values, then the three marks.
TGenerationValues UnpackGenerationRecord(const std::array<quint8, TrackWordFormDataSize>& bytes);

// The translations of a target word found in the dictionaries, in the order the sources are asked: the
// user dictionary, the readings of the word form (each narrowed to its homograph), the plain lookup; the
// Polish participle and derived-word rules for a Polish source only.
TMeaningsList CollectMeanings(const TMeaningsDictionaries& dictionaries, const TTrackWord& word);

// One item of the conversion submenu: its caption and the two parts that replace the number word and the
// unit word (kept apart: a value grouped with blanks must not be split at its first blank).
struct TConversionChoice {
    QString Caption;
    QString Number;
    QString Unit;
};

// The conversions of a number word followed by a unit word (source texts or base forms as the caller
// chose them): every unit of the unit's kind, in unit order, the unit itself included; empty when the
// two words are no quantity. unitValues is the unit word's recorded form.
QList<TConversionChoice> ConversionChoices(const QString& numberText, const QString& unitText, int sourceLanguage,
                                           int targetLanguage, const TGenerationValues& unitValues);

} // namespace wf
