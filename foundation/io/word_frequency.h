#pragma once

// Word-frequency tables: a TFrequencyList counts how often each word occurs; a TFrequency is an ordered
// collection of such tables, saved to and loaded from one binary file and written out as a text report.
//
// File: int32 table count, then per table an int32 byte size S and S bytes (the UTF-8 byte-order mark,
// then every word followed by CR LF), then one int32 count per word (all integers little-endian).
// No locks: a table or collection belongs to one thread at a time.

#include "foundation/base/base_list.h"
#include "foundation/collation/sorted_string_list.h"

#include <QIODevice>
#include <QString>
#include <QStringList>

namespace wf {

class TFrequencyList {
public:
    TFrequencyList() = default;

    int Count() const { return int(FWords.size()); }
    // The word or count at index; an empty text or 0 outside the table.
    QString GetWord(int index) const;
    int GetFrequency(int index) const;
    // The count of the first word exactly equal (case-sensitive) to word; 0 when absent.
    int FrequencyOf(const QString& word) const;

    // Adds 1 (delta) to the word's count, inserting the word in dictionary order when it is new.
    void AddWord(const QString& word) { AddCount(word, 1); }
    void AddCount(const QString& word, int delta);
    // Sets the word's count, inserting the word in dictionary order when it is new.
    void SetFrequency(const QString& word, int count);

    // Removes the word and its count; false outside the table.
    bool Delete(int index);
    // Deletes every word whose count is below minimum.
    void DeleteRare(int minimum);
    // Orders the table by descending count; words with equal counts keep their order. Afterwards the
    // words are no longer in dictionary order, so AddWord and SetFrequency no longer find them reliably.
    void SortByFrequency();
    void Clear();

    // Appends one line per word to target (sorted first when asked), made from format with "%s" standing
    // for the word, "%d" for the count and "%%" for "%".
    void ReportLines(QStringList& target, bool sortFirst, const QString& format);

    // One table in the file layout. Raise StreamError on a damaged or truncated stream; a load that fails
    // leaves the words read so far.
    void SaveToStream(QIODevice& stream) const;
    void LoadFromStream(QIODevice& stream);

private:
    void insertAt(qsizetype index, const QString& word, int count);

    TSortedStringList FWords{0};
    TIntList FCounts;
};

class TFrequency {
public:
    TFrequency() = default;

    int Count() const { return FLists.Count(); }
    // The table at index, or null outside the collection.
    TFrequencyList* GetList(int index) const { return FLists.GetItem(index); }
    // Appends an empty table and returns its index.
    int AddList() { return FLists.Add(); }
    // Frees and removes the table; nothing outside the collection.
    void DeleteList(int index) { FLists.Delete(index); }
    void Clear() { FLists.Clear(); }
    // Deletes tables from the end, or appends empty ones, until there are n.
    void SetCount(int n);
    void SortAll();

    // Raise StreamError on a damaged or truncated stream.
    void SaveToStream(QIODevice& stream) const;
    void LoadFromStream(QIODevice& stream);
    // Replaces the file atomically; false on any error (the old file then stays).
    bool SaveToFile(const QString& path) const;
    // True without change when the file does not exist; false for a damaged file (the tables then hold
    // what was read before the damage).
    bool LoadFromFile(const QString& path);

    // Per table: "Frekwencja: " + its number from 1, an empty line, one "word - count" line per word, an
    // empty line and a line of 37 "=".
    void ReportLines(QStringList& target, bool sortFirst);
    // The report as UTF-8 with a byte-order mark and CR LF after every line; false on any error.
    bool SaveReport(const QString& path, bool sortFirst);

    // Most tables a file may announce.
    static constexpr int MaxTables = 65536;

private:
    TOBWBaseList<TFrequencyList> FLists;
};

} // namespace wf
