#pragma once

// The text store: every line of a UTF-8 text file in an editable list. It keeps the user's own files
// (user dictionary, sentence archive, words not translated, notes) and, in a build without indexed
// stores, every other kind.
//
// File: UTF-8 with a byte-order mark, one stored line per entry, each ended by CR LF; reading accepts the
// file with or without the mark and CR, LF or CR LF between lines. A stored line is the entry itself or,
// when the store is Scrambled, the scrambled bytes of the entry one character per byte. Lines stay
// encoded in memory: GetEntry decodes, Add, Insert and SetEntry encode. An entry never holds a line
// break: Add, Insert and SetEntry keep each run of CR and LF in the text as one blank.

#include "dictionary/stores/dictionary_entries.h"

#include <QStringList>

#include <atomic>

namespace wf {

class TDictionaryEntriesLocalList : public TBaseDictionaryEntriesLocal {
public:
    // GetEntry, SetEntry, Delete and Insert expect an index inside the list, as callers check; an index
    // outside it is ignored (GetEntry gives an empty text).
    QString GetEntry(int index) override;
    void SetEntry(int index, const QString& text) override;
    QString GetKey(int index) override;
    QString GetValue(int index) override;
    int Count() override;
    int Add(const QString& text) override;
    void Delete(int index) override;
    void Insert(int index, const QString& text) override;
    void Clear() override;
    // Replaces the list with the file's lines; on failure the list is kept as it was. A file that is not
    // valid UTF-8 is refused (LoadErrorNotUtf8) rather than read with replacement characters that a save
    // would write back; so is, for a scrambled store, a file whose lines do not unscramble to lines that
    // scramble back the same (LoadErrorNotScrambled): plain text where scrambled lines belong.
    bool LoadFromFile(const QString& fileName, bool inMemory) override;
    // Writes a temporary file beside the target and renames it over the old one, so a failure or a crash
    // while saving leaves the previous file intact.
    bool SaveToFile(const QString& fileName) override;

    // The stored (encoded) lines; changed only by the methods above (which keep the count).
    QStringList List;

private:
    // List.size () after every change, under Lock; Count reads it without the lock.
    void countChanged();
    std::atomic<int> m_count{0};

    QString EncodeLine(const QString& text) const;
    QString DecodeLine(const QString& line) const;
};

} // namespace wf
