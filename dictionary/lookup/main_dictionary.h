#pragma once

// The dictionary class of every main, extra and user dictionary of a language pair. Over the lookup of
// TTransDictionary it gives parsed entries (one cached entry per dictionary), the display form of a line
// with its cross references inlined, and the edits of the user-dictionary editor and the dictionary
// window: add a translation, quick add, rename (merging into an existing headword), replace or delete a
// meaning, delete an entry. It also keeps, for a user dictionary, the position each of its entries would
// have in the pair's main dictionary, and writes and reads the plain-text export lists.
//
// Every edit writes the entry's line with TTransDictionaryEntry::AsLine, marks the dictionary Changed,
// drops the parsed-entry cache of this dictionary and of LinkedDictionary, and tells the owner of a user
// dictionary (Kind 4) through OnEntriesChanged. Indexes from callers are checked: an invalid one changes
// nothing.
//
// Text the user types (headwords, translations, codes) must read back from the line as typed. The edits
// check it first (CheckUserText) and refuse, changing nothing, what the line cannot hold: line breaks and
// control characters, the separators of the line, an unclosed bracket, or a mark of the line syntax that
// the parser would read as something else ("+3" as a subject field, "//", a note or rection mark at the
// start of a word...). A refused edit returns -1 (false) and leaves the reason in LastEditProblem and its
// message in LastEditError. Runs of blanks count as one blank and blanks at both ends are dropped.
//
// Locks: an edit runs under EditLock (when set: the dictionary set's lock for a subset's user dictionary)
// and then Lock, for its whole run, in the order set, dictionary, store. CurrentEntry is shared and
// unprotected: one thread at a time reads the parsed entry of a dictionary object.

#include "dictionary/entry/dictionary_entry.h"
#include "dictionary/lookup/phrase_start_memo.h"
#include "dictionary/lookup/trans_dictionary.h"
#include "dictionary/entry/user_dictionary_text.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <mutex>

namespace wf {

class TCustomSlownikHasloItems;
class TTransMainDictionary;

// Actions reported by OnEntriesChanged.
inline constexpr int EntriesAdded = 0;
inline constexpr int EntriesDeleted = 1;
inline constexpr int EntriesEdited = 2;

// Why a text the user typed cannot go into a dictionary line as typed.
enum class TUserTextProblem {
    None,
    LineBreak,         // a line break or another control character
    KeySeparator,      // the headword separator inside a headword
    SubentrySeparator, // "#" (or the dictionary's subentry separator)
    MeaningSeparator,  // one of the meaning separators (",", ";" ...)
    PhraseSeparator,   // "×"
    UnclosedBracket,   // an opening bracket without its closing one
    LineMark,          // a mark of the line syntax that would not read back as typed
};

// The text with blanks at both ends dropped and runs of blanks made one, as it reads back from a line.
QString NormalizeTypedText(const QString& text);
// The message shown for a problem (English; "" for None).
QString UserTextProblemText(TUserTextProblem problem);

// sender, action (EntriesAdded, EntriesDeleted, EntriesEdited), entry index (-1 for several entries).
using TEntriesChangedEvent = std::function<void(TTransMainDictionary* sender, int action, int index)>;

class TParsedEntryCache;

class TTransMainDictionary : public TTransDictionary {
public:
    // The separators "_", "#", ";", "×", "$"; kinds 0, 1 and 2 get the context brackets "({[" and the skip
    // bracket "[", the other kinds "(" and none. Meaning separators ",;", subject mark "+".
    TTransMainDictionary(int kind, int scrambleVariant, int sourceLanguage, int targetLanguage);

    // ---- Parsed entries ----
    // The parsed entry of a line (the formatted line, see FormatLine). The same index is parsed once until
    // an edit, or until CurrentEntry is marked Modified or Edited. The result is CurrentEntry and is
    // overwritten by the next call for another index, or an entry parsed before and kept by
    // ParsedEntries (read-only, as long as CurrentEntry would be); setting CachedIndex to -1 drops those
    // too. An index outside the entries gives null and leaves CurrentEntry as it was.
    const TTransDictionaryEntry* GetEntry(int index) override;
    // The parsed entry of a line as GetEntry gives it, read-only and shared: it stays valid for as long
    // as the caller holds it, whatever the dictionary parses or drops meanwhile. The kept entry itself
    // (parsed into a new kept entry, CurrentEntry untouched, when there is none yet), else a copy of
    // GetEntry's. Null for an index outside the entries.
    std::shared_ptr<const TTransDictionaryEntry> SharedEntry(int index);
    // FormatLine of a valid index; empty otherwise.
    QString GetFormattedLine(int index);
    // The stored line with its cross references expanded: a meaning made of a reference marker ("==" or
    // "===") and a headword of this dictionary is replaced by that headword's article. A headword that is
    // not found stays as text; a headword already inlined in this line is put back as the word, so
    // expansion always ends. Sets CrossReferencesExpanded when an article was put in. Empty for an index
    // outside the entries.
    QString FormatLine(int index);

    // ---- Edits ----
    // AddEntryRaw after turning the headword (source language) and the translation (target language) from
    // Russian or Arabic script into the internal spelling.
    int AddEntry(const QString& headword, const QString& translation, const QString& inflectionQualifier,
                 const QString& meaningCode, bool hasForms, const QString& subentryCode, bool silent,
                 bool makeFirst, const FeatureSet& qualifiers, int wordClass);
    // Adds one meaning with the translation to the headword's entry, creating the entry at its sorted
    // position when the headword is new. The meaning goes to the first subentry whose code is the given
    // code, or, without one, the default code of the word class in the source language; a subentry with
    // that code is appended when there is none. An empty qualifier set is stored as {0}. makeFirst moves
    // the meaning and its subentry to the front. The result is the entry's index; -1 when the store takes
    // no line or the text is refused (LastEditError).
    int AddEntryRaw(const QString& headword, const QString& translation, const QString& inflectionQualifier,
                    const QString& meaningCode, bool hasForms, const QString& subentryCode, bool silent,
                    bool makeFirst, const FeatureSet& qualifiers, int wordClass);
    // The quick-add box: adds every item "word+letter+translation" of the text (see ParseQuickAddText) and
    // leaves in the text the items that were not understood or were refused (LastEditError tells why the
    // first one was), each followed by ";". count is the number of items added; a user dictionary reports
    // them once (EntriesAdded, index -1).
    void MergeEntryLine(QString& text, int& count, int lettersLanguage);
    // RenameEntryRaw after turning the headword from Russian or Arabic script into the internal spelling.
    int RenameEntry(int index, const QString& headword);
    // Moves the subentries of the entry to the entry of the new headword (created when it is new, merged
    // into when it exists) and removes the old line. The new index; the index unchanged when it is invalid;
    // -1 when the headword is refused (LastEditError).
    int RenameEntryRaw(int index, const QString& headword);
    // ReplaceMeaningRaw after turning the translation from Russian or Arabic script into the internal
    // spelling.
    bool ReplaceMeaning(int entry, int subentry, const QString& inflectionQualifier,
                        const QString& meaningCode, const FeatureSet& qualifiers, const QString& translation,
                        int meaning);
    // Replaces the meaning by one translation (Hidden keeps its value). False when an index is invalid or
    // the translation is refused (LastEditError).
    bool ReplaceMeaningRaw(int entry, int subentry, const QString& inflectionQualifier,
                           const QString& meaningCode, const FeatureSet& qualifiers,
                           const QString& translation, int meaning);
    // Deletes the entry; false for an invalid index.
    bool Delete(int index);
    // Deletes one meaning, and its subentry when that is left empty; an entry left without subentries is
    // written as the headword, a blank and the key separator. False when an index is invalid.
    bool DeleteMeaning(int entry, int subentry, int meaning);
    // Removes the "{lang:code}" markers of every stored line; the text after a marker (up to the next one)
    // stays when the code is "all" or the two-letter code of the store's second language.
    void ApplyLanguageFilters();
    // Copies Scrambled, the languages, the markup sets and texts, ParsePhrases and the internal-spelling
    // flags of the other dictionary, then reconfigures the store.
    void CopySettings(const TTransMainDictionary& other);

    // Whether the texts can go into a line of this dictionary and read back as typed: the headword and the
    // translation (each not checked when empty), and the codes the entry's user-info groups keep.
    // Checks the marks first, then writes a trial entry with AsLine and parses it back.
    TUserTextProblem CheckUserText(const QString& headword, const QString& translation,
                                   const QString& subentryCode = QString(),
                                   const QString& meaningCode = QString(),
                                   const QString& inflectionQualifier = QString()) const;

    // ---- Positions in the main dictionary ----
    // Where the word stands or would be inserted in MainDictionary; 0 without one.
    int MainPosition(const QString& word);
    // The kept main position of an entry (recomputed when it is not a number); 0 for an invalid index.
    int MainPositionOf(int index);
    // Recomputes MainPositions when forced or not yet valid.
    void UpdateMainPositions(bool force);

    // ---- Export and import lists ----
    // One line per entry from 0 to lastIndex (all entries when lastIndex <= 0): the headword, the entry
    // separator and the translations of every meaning joined by the meaning separator, in native script.
    void ExportEntries(const TDictionaryExportSettings& settings, QStringList& list, int lastIndex);
    // Reads the lines from 0 to lastIndex (all when lastIndex <= 0), taking the native script back into the
    // internal spelling. lastIndex != 0 (the preview): each line with translations becomes a headword
    // record in records (when given) and the dictionary is not changed. lastIndex == 0: every translation
    // is added (AddEntryRaw, word class 13). The number of translations read. The preview keeps the text as
    // read (native script).
    int ImportEntries(const TDictionaryExportSettings& settings, const QStringList& list,
                      TCustomSlownikHasloItems* records, int lastIndex);

    TEntriesChangedEvent OnEntriesChanged;
    // Taken before Lock around every edit (not owned); null for a dictionary of its own.
    std::recursive_mutex* EditLock = nullptr;
    // Why the last edit refused the user's text, and its message; None and "" after an edit that passed.
    TUserTextProblem LastEditProblem = TUserTextProblem::None;
    QString LastEditError;
    TTransDictionaryEntry CurrentEntry;
    TTransMainDictionary* MainDictionary = nullptr;
    TTransDictionary* LinkedDictionary = nullptr;
    QStringList MainPositions;
    bool ParsePhrases = false;
    bool Displayed = true;
    int MergeCursor = 0;
    bool MainPositionsValid = false;
    std::shared_ptr<TParsedEntryCache> ParsedEntries; // entries parsed before; may be null

private:
    // Sets LastEditProblem and LastEditError; true when the text may be stored.
    bool acceptUserText(const QString& headword, const QString& translation, const QString& subentryCode,
                        const QString& meaningCode, const QString& inflectionQualifier);
    bool validIndex(int index) const { return index >= 0 && index < Count(); }
    // Parses the entry of the index into CurrentEntry when it is valid (cache rules of GetEntry).
    bool loadEntry(int index);
    // GetEntry; when the entry given is (or has just been made) a kept one, shared receives it.
    const TTransDictionaryEntry* getEntry(int index, std::shared_ptr<const TTransDictionaryEntry>* shared);
    // The state of the dictionaries a parse reads.
    TPhraseStartMemo::Signature parseSignature() const;
    // The entry of the headword in CurrentEntry: the existing one, or a new empty line at the sorted
    // position. Its index.
    int takeOrCreateEntry(const QString& headword);
    // Writes CurrentEntry's line at the index, marks the dictionary changed and drops the caches.
    void writeEntry(int index);
    void dropCaches();
    void notify(int action, int index);
    void insertMainPosition(int index, const QString& headword);
    void deleteMainPosition(int index);
    // Cross references of FormatLine.
    QString expandReferences(const QString& line);
    QString referencedArticle(const QString& headword, QStringList& visited, bool& cycle);
};

} // namespace wf
