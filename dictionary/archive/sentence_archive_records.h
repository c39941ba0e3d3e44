#pragma once

// Records of the sentence archive. A stored line is the source sentence, a blank, the key separator, a
// blank and the translations, each further one after a blank, the item separator and a blank. Source and
// translations may hold placeholder tags <info tekst="words" typ="%kind%"> for numbers, names, articles,
// verbs and so on, so that one archived sentence also matches sentences that differ only in those words.
//
// Each text is kept in five forms: as stored, plain (tags replaced by their words) and three patterns,
// each more general than the one before. The similarity level of a search picks the form that must agree.
//
// The archive is ordered, searched and added to by one key: the plain text of the source. A sentence
// stored with tags is therefore found again by its plain words, and the level is applied only when a
// query is matched against a stored sentence.

#include "foundation/base/base_list.h"

#include <QString>

namespace wf {

class TTransSentenceDictionarySentenceBase {
public:
    virtual ~TTransSentenceDictionarySentenceBase() = default;

    // Text := text and the four derived forms built from it. A numbered record writes its slots as "%1%",
    // "%2%", ... (counting the tags), otherwise as the tag's type ("%number%").
    void SetText(const QString& text, bool numbered);

    QString Text;      // as stored, tags included
    QString PlainText; // tags replaced by their words
    QString PatternA;  // numbers and names as slots
    QString PatternB;  // also numerals and determiners
    QString PatternC;  // also verbs, articles and personal pronouns
};

class TTransSentenceDictionaryTranslation : public TTransSentenceDictionarySentenceBase {};

class TTransSentenceDictionaryTranslations : public TOBWBaseList<TTransSentenceDictionaryTranslation> {
public:
    // nullptr outside the list.
    TTransSentenceDictionaryTranslation* Items(int index) const { return GetItem(index); }
};

// PatternC for a level up to 70, PatternB for 71-80, PatternA for 81-90, PlainText above 90.
const QString& SentenceTextForLevel(const TTransSentenceDictionarySentenceBase& record, int level);

class TTransSentenceDictionarySentence : public TTransSentenceDictionarySentenceBase {
public:
    // The source is the trimmed text before the first key separator (not numbered); the text after it is
    // cut at every run of item separators and each item that is not blank becomes a translation
    // (numbered). A line without the key separator is a source without translations.
    void Parse(const QString& line, QChar keySeparator, QChar itemSeparator);
    // The stored line of the record.
    QString BuildLine(QChar keySeparator, QChar itemSeparator) const;
    // False when a translation with the same plain text exists; otherwise appends it (numbered).
    bool AddTranslation(const QString& text);
    // The first translation whose plain text equals oldText gets newText. When it is the only one, the
    // source is re-tagged with the placeholders that its plain text and newText share. False when none.
    bool ReplaceTranslation(const QString& oldText, const QString& newText);
    // Removes the first translation whose plain text equals the text.
    bool DeleteTranslation(const QString& text);
    void Assign(const TTransSentenceDictionarySentence& other);

    TTransSentenceDictionaryTranslations Translations;
};

// The key the archive is ordered and searched by: the plain text of a line's source.
QString SentenceArchiveKey(const QString& line, QChar keySeparator);

// Whether a query matches a stored source at a similarity level: the query's plain form equals (in the
// dictionary order of the language number) the source's form for that level.
bool SentenceMatchesAtLevel(const QString& query, const TTransSentenceDictionarySentenceBase& source,
                            int level, int compareLanguage);

} // namespace wf
