#pragma once

// The short dictionary text of a word that the translation tab shows beside its editors (its dictionary
// panel and the hint over the source): one plain line per entry or word form that matches, "(from:
// headword) meanings", the lines joined by a carriage return. Nothing here touches a window: the tab asks
// for it whether the dictionary window is shown or not.
//
// Words are in the dictionaries' own spelling.

#include <QList>
#include <QString>

namespace wf {

struct TDictFindOptions;
class TReference;
class TTransDictionaryEntry;
class TTransMainDictionary;
class TTransReferenceDictionary;
struct TTransOptions;

// The word for "from" at the start of a line, by interface language: Polish "od", German "von", Italian
// "di", French, Spanish and Portuguese "de", every other language "from".
QString SideTextFromWord(int interfaceLanguage);

// Mode 1 is the exact lookup; mode 2 the relaxed retry, which lets each request ignore the case of the
// first letter, of the whole word, and allows a capital start.
void SetSideFindMode(TDictFindOptions& request, int mode);

// The dictionaries a side text is looked up in (any may be null) and what the text depends on.
struct TSideDictionaries {
    TTransMainDictionary* User = nullptr;
    TTransMainDictionary* Main = nullptr;
    TTransReferenceDictionary* References = nullptr;
    int Source = 0;
    int Target = 0;
    int InterfaceLanguage = 1;
    // The user's lookup options for the derived-word search (Polish and Hungarian); none: a plain request.
    const TTransOptions* Options = nullptr;
};

// The side text of one entry: per subentry its primary meanings, or without one its first meaning and at
// most two further ones that are not alternatives (these with their context words); meanings joined by
// ", ", subentries by "; ", the whole after "(from: headword) ". The entry is filtered for the direction of
// the source language and loses its hidden and marked meanings first. Empty when no meaning is left.
QString BuildSideArticleText(const TTransDictionaryEntry& entry, int sourceLanguage, int interfaceLanguage);

// The side text of a word form: its grammar label, or, as this system gives none, the side text of its
// base entry (the main dictionary's entry of the reference's base form). Empty when the base is no
// headword.
QString BuildSideFormText(const TReference& reference, const TSideDictionaries& dictionaries,
                          const TDictFindOptions& request);

// The lines of every matching entry and word form joined by CR: the user and main dictionaries' entries
// of the word, then the base entries of its word forms (bases written like the word left out), in mode 2
// with relaxed requests. Mode 1 that finds nothing at all runs once more in mode 2; Polish and Hungarian
// words still unknown try the derived-word search. Equal lines are listed once. The modes of the passes
// run are appended to passes when given.
QString SideDictionaryText(const TSideDictionaries& dictionaries, const QString& word, int mode,
                           QList<int>* passes = nullptr);

// The same over subset 3 of the pair of two languages, opened when needed (the settings' dictionary
// opening); the interface language and options from the settings object.
QString SideDictionaryText(const QString& word, int sourceLanguage, int mode, int targetLanguage);

} // namespace wf
