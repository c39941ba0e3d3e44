#pragma once

// The article of a dictionary entry as styled runs: the headword with its extras (irregular forms, the
// user-dictionary mark), the pronunciation line, the grammar labels, the numbered subentries with their
// meanings (prefixes, suffixes, genders, case governments, bracketed and hidden meanings), the Scottish
// dialect lines, the hidden extra subentry, the phrases, and for a word form the form line and the
// article of its base form.
//
// Every entry is rendered from a copy taken before anything else is looked up: a dictionary gives its
// entries from a one-entry cache that the next lookup overwrites, and the base-form articles look entries
// up. The renderer reads no window and no settings object: what it needs comes in TArticleContext.

#include "foundation/product/gui_text_ids.h"
#include "translator/dictionary-articles/article_builder.h"
#include "translator/dictionary-articles/article_lookups.h"

#include "foundation/language/language_table.h"

#include <QString>
#include <QStringList>

namespace wf {

class TReference;
class TReferences;
class TTransDictionaryEntry;
class TTransDictionaryMeaning;
class TTransDictionaryRection;
class TTransDictionarySubentry;
class TTransMainDictionary;

struct TArticleContext {
    int Source = LanguageEnglish;
    int Target = LanguageGerman;
    int InterfaceLanguage = LanguageEnglish;
    // The language translation prefixes and suffixes are written in.
    int BaseLanguage = LanguageEnglish;
    // The dictionary program's article; the translator's otherwise (base forms of word forms).
    bool DictionaryProgram = false;
    // The developers' qualifier display (test builds): grammar codes, note codes and primary meanings.
    bool ShowQualifiers = false;
    // "DisplayPronunciation" (0 phonetic letters, 1 Polish letters, 2 none; above 2 read as 0) and
    // "RuDisplayUnderEntry" (0-5).
    int DisplayPronunciation = 0;
    int RuDisplayUnderEntry = 1;
    // The main dictionary of the pair: the base forms of word forms are its headwords.
    TTransMainDictionary* Main = nullptr;
    // What the article asks of the window that shows it (not owned); none: no store, no references, no
    // note, nobody told.
    TArticleLookupsInterface* Lookups = nullptr;
};

// The placeholder of a case government: language, case number, person and thing flags, whether a
// preposition goes with it; empty for any other case.
QString RectionPlaceholder(int language, int grammaticalCase, bool person, bool thing, bool withPreposition);

class TArticleRenderer {
public:
    TArticleRenderer(const TArticleContext& context, TArticleBuilder& out) : m_context(context), m_out(out) {}

    // Appends one article. kind: the kind of the entry's dictionary (4 the user dictionary); classFilter: a
    // form code whose word categories the subentries must have (-1: none); homographKey: the group of
    // subentries to keep ("1" keeps the group labelled "÷1"), when the entry has it.
    void RenderEntry(const TTransDictionaryEntry& entry, int kind, bool small, bool showPhrases,
                     const QString& prefix, int classFilter = -1, const QString& homographKey = QString());
    // The base-form articles of a word form (nothing in the dictionary program). mainShown: an entry of
    // the word itself is shown above. withBase: the base articles follow their form lines.
    void ShowReferences(const TReferences& references, bool small, bool mainShown, const QString& word,
                        bool withBase = true);
    // The grammatical-form line of a word form.
    void ShowFormLine(const TReference& reference, bool withBase, const TTransDictionaryEntry& base);
    // The user's note on the headword (the dictionary program): a caption line, the note and a blank line.
    void RenderNote(const TTransDictionaryEntry& entry);
    // The dictionary program's class text of a German headword for one grammar code: its noun forms, else
    // its verb class (with "perf. with sein" for a code with "s") in brackets; a trailing blank.
    QString germanHeadwordClass(const QString& headword, const QString& code) const;
    // The line under the headword: the pronunciation, or for Russian what "RuDisplayUnderEntry" chooses.
    void RenderPronunciation(const TTransDictionaryEntry& entry);

    // The headwords whose articles this renderer wrote, in order (base forms included).
    const QStringList& RenderedHeadwords() const { return m_rendered; }

private:
    QString guiText(TGuiText id) const;
    void renderHeadwordExtras(const TTransDictionaryEntry& entry, int kind);
    void renderGrammarLabel(const QString& headword, const QString& code, bool newLineAfter);
    void renderSubentry(const TTransDictionaryEntry& entry, const TTransDictionarySubentry& subentry,
                        int number, bool ownLabel);
    QString formPrefix(const QString& headword, const QString& code, bool& bold, const QString& context,
                       const QString& marker) const;
    void renderMeaning(const TTransDictionaryEntry& entry, const TTransDictionarySubentry& subentry,
                       const TTransDictionaryMeaning& meaning, bool bold, bool separator,
                       bool hiddenSeparator);
    void renderRection(const TTransDictionaryRection& rection);
    void renderDialectSubentry(const TTransDictionarySubentry& subentry, const QString& marker);
    void renderHiddenSubentry(const TTransDictionarySubentry& subentry, int number);
    void renderPhrases(const TTransDictionaryEntry& entry);
    int translationLanguage(const TTransDictionaryEntry& entry, const TTransDictionarySubentry& subentry,
                            const TTransDictionaryMeaning& meaning, const QString& translation,
                            int language) const;

    const TArticleContext& m_context;
    TArticleBuilder& m_out;
    QStringList m_rendered;
};

} // namespace wf
