#pragma once

// The file list of the batch translator: TPlik is one document on the list (its source, the name of its
// translation, its direction and state), TListaPlikow the ordered list that owns them. The list survives
// between runs in the settings store, one key "<base>\TrPlik<n>" per entry, numbered from 0 without gaps.

#include "foundation/product/gui_text_ids.h"

#include <QString>

#include <memory>
#include <vector>

namespace wf {

// One entry of the list: a plain record.
struct TPlik {
    QString Source;
    QString Target;
    quint8 Pair = 0;
    // Chosen for the batch under way.
    bool Marked = false;
    bool Translated = false;
    // Rewrite the HTML or XML output in HtmlEncoding.
    bool ChangeHtmlEncoding = false;
    quint8 HtmlEncoding = 2;
    // The interface text of what went wrong with the entry in the last batch (None: nothing); shown in
    // the status column until the next batch. Not stored.
    TGuiText ErrorTextId = TGuiText::None;

    // Case-insensitive suffix tests on the source.
    bool IsHtmlOrXml() const;
    bool IsXml() const;
    bool IsWordDocument() const;
};

class TListaPlikow {
public:
    // The entry, or null when the index is out of range.
    TPlik* GetItem(int index) const;
    // Appends an entry with the initial values; its index.
    int Add();
    // False when the index is out of range.
    bool Delete(int index);
    int Count() const { return static_cast<int>(m_items.size()); }
    void Clear() { m_items.clear(); }

    // Replaces the list by the stored one. An entry key without "Nazwa", or whose file no longer exists,
    // is skipped; the first missing key number ends the list. A failure of the store ends the loading
    // with what was read so far.
    void LoadFromRegistry(const QString& baseKey);
    // Replaces the stored list by this one: the entries are written first, then the stored keys beyond
    // the new count are deleted, so a failure midway never loses the stored list. False when a write
    // failed (the saving ends there).
    bool SaveToRegistry(const QString& baseKey) const;

    // "<base>\TrPlik<n>".
    static QString EntryKey(const QString& baseKey, int n);

private:
    std::vector<std::unique_ptr<TPlik>> m_items;
};

// The one list of the program.
TListaPlikow& ListaPlikow();

} // namespace wf
