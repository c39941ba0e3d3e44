#pragma once

// TTextSet: texts asked for membership again and again (a small store's keys, the items of its lines),
// gathered once and then only read, by any number of threads. Views into the texts, kept with the set,
// lie in an open-addressed table behind a bit set of their signatures (length and three characters),
// which turns most other texts away without hashing them. Each slot keeps the length and half the hash
// of its text beside the view, so a probe reads the characters of a text only where those agree.

#include <QChar>
#include <QString>
#include <QStringView>

#include <cstddef>
#include <vector>

namespace wf {

class TTextSet {
public:
    // The items of a text cut at the separator (empty items left out).
    void AddItems(const QString& text, QChar separator);
    // A whole text (an empty one is left out).
    void Add(const QString& text);
    // A key of a store, for the texts a search with every relaxation off finds it for, where those are
    // made of ASCII letters, digits, blanks, hyphens and full stops (IsPlainSearchText): the key as
    // written and, where it holds soft hyphens or a sharp s, as the comparison rewrites them (removed,
    // "ss"). False, with nothing added, for a key holding any other character some rewriting step of the
    // comparison changes (quotes, accents and the like).
    bool AddSearchKey(const QString& key);
    // A text that no rewriting step of the comparison changes: ASCII letters, digits, blanks, hyphens and
    // full stops only (not empty).
    static bool IsPlainSearchText(QStringView text);
    // Builds the table of the texts added; nothing is added after.
    void Finish();
    // Whether a text is one of them (after Finish).
    bool Contains(QStringView text) const;

private:
    static std::size_t signatureBit(QStringView text);
    // The texts the views point into (a moved QString keeps its characters where they are).
    std::vector<QString> m_texts;
    std::vector<QStringView> m_views;
    // A power of two; null Data: a free slot.
    struct Slot {
        const QChar* Data = nullptr;
        quint32 Size = 0;
        quint32 Tag = 0; // the upper half of the text's hash
    };
    std::vector<Slot> m_slots;
    static bool sameText(const Slot& slot, quint32 tag, QStringView text);
    std::vector<quint64> m_signatures;
};

} // namespace wf
