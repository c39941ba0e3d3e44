#pragma once

// The sentence archive: whole source sentences with the translations the user accepted. The translation
// engine asks it first for every sentence, with a similarity level that decides how much of the sentence
// must agree (see sentence_archive_records.h for the forms of each level).
//
// Lines are ordered, searched and inserted by one key, the plain text of the source, in the dictionary
// order of the source language. A search above level 90 is a binary search of that key; at a lower level
// every stored source is matched in its form for the level. Those forms are built once for all lines
// whenever the store's lines change (a load, an edit from any window) and kept in hash buckets of a
// folded form (case, accents, stress and soft hyphens dropped, ß as ss, only letters and digits), so a
// query compares only the sources of its bucket, in line order: the first match is the same line a
// comparison with every source would give. A store found out of key order (a file written by an older
// program) is put in order before the first search.
//
// Edits work on the store; when the dictionary window's search results stand in for it, replacements
// and deletions are repeated in the result list so both stay consistent, and a new sentence goes to the
// store alone.

#include "dictionary/archive/sentence_archive_records.h"
#include "dictionary/lookup/trans_dictionary.h"

#include <QHash>
#include <QList>

#include <array>
#include <functional>
#include <vector>

namespace wf {

class TTransSentencesDictionary : public TTransDictionary {
public:
    // Change codes of OnChange.
    static constexpr int ChangeAdded = 0;
    static constexpr int ChangeDeleted = 1;
    using ChangeEvent = std::function<void(TTransSentencesDictionary* sender, int change, int index)>;

    // Key separator character 20, item separator character 21.
    TTransSentencesDictionary(int kind, int scrambleVariant, int sourceLanguage, int targetLanguage);

    // The source of the entry in its form for SimilarityLevel (the plain text outside a search); empty
    // outside the entries.
    QString GetEntryText(int index) override;
    bool EntryTextIsStoreKey() const override { return false; }

    // Found: index is the first matching line. Not found: index is where the sentence's key would be
    // inserted.
    bool FindSentence(const QString& text, int level, int& index);
    // CurrentSentence parsed from the line of the index (unchanged outside the entries).
    TTransSentenceDictionarySentence& GetSentence(int index);

    // Adds the translation to the source's line, or a new line at the key's sorted position with the
    // placeholders the two texts share. Returns the line's index.
    int AddSentence(const QString& source, const QString& translation);
    bool DeleteSentence(const QString& source);
    bool DeleteSentenceAt(int index, bool notify);
    bool ReplaceTranslation(const QString& source, const QString& oldText, const QString& newText);
    bool DeleteTranslation(const QString& source, const QString& text);

    // Puts the current list in key order when it is not (a stable sort: lines with equal keys keep their
    // order). True when lines moved.
    bool SortSentences();

    ChangeEvent OnChange;
    TTransSentenceDictionarySentence CurrentSentence;
    TTransSentenceDictionarySentence ScratchSentence;
    int SimilarityLevel = 100;

private:
    QString keyAt(int index);
    // Lower bound of the key in the current list.
    int keyPosition(const QString& key);
    void ensureKeyOrder();
    void notify(int change, int index);
    // Rewrites the line at index from CurrentSentence.
    void writeCurrent(int index);

    // The forms of every source for the levels below the exact one, rebuilt when the store or its
    // Generation changed.
    void ensureLevelForms();

    const TBaseDictionaryEntries* OrderedStore = nullptr;
    int OrderedCount = -1;
    // Per form (0 PatternA, 1 PatternB, 2 PatternC): the form of each line, and the lines by folded form.
    std::array<std::vector<QString>, 3> m_forms;
    std::array<QHash<QString, QList<int>>, 3> m_buckets;
    const TBaseDictionaryEntries* m_formsStore = nullptr;
    quint64 m_formsGeneration = 0;
};

} // namespace wf
