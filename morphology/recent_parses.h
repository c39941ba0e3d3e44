#pragma once

// A per-thread memory of the paradigms parsed from a lemma and its code. The sentence rules ask for
// several forms of one word in a row, and a text names its common words again and again; keeping their
// parsed paradigms saves parsing them again for each form.

#include "foundation/base/flat_cache_table.h"

#include <QHash>
#include <QString>

#include <cstddef>
#include <memory>

namespace wf {

// `Parsed` holds the parse of one lemma and code; `parse` fills it. Up to `Kept` parses are kept; when that
// many are, the memory starts afresh (a text's common words are soon parsed again). The reference returned
// stays valid until the calling thread asks for a lemma and code it does not keep; the entries belong to
// that thread alone (declare the memory thread_local).
template <typename Parsed, std::size_t Kept = 256>
class TRecentParses {
public:
    template <typename Parse>
    const Parsed& get(const QString& lemma, const QString& code, Parse parse) {
        // The hash, computed once: the look-up and the insertion of a new parse both use it.
        const std::size_t hash = qHash(lemma) * 31u + qHash(code);
        const auto same = [&](const Key& kept) { return kept.Lemma == lemma && kept.Code == code; };
        if (const auto* found = Entries.Find(hash, same)) return **found;
        // Parsed in full before it is kept: a parse that asks this memory again finds it unchanged.
        const auto changes = Entries.Changes();
        auto value = std::make_unique<Parsed>();
        parse(lemma, code, *value);
        // The parse may have asked for paradigms itself, this one among them.
        if (Entries.Changes() != changes)
            if (const auto* found = Entries.Find(hash, same)) return **found;
        if (Entries.Size() >= Kept) Entries.Clear();
        return *Entries.Add(hash, Key{lemma, code}, std::move(value));
    }

private:
    struct Key {
        QString Lemma;
        QString Code;
    };
    TFlatCacheTable<Key, std::unique_ptr<const Parsed>> Entries;
};

} // namespace wf
