#pragma once

// The readings a reference dictionary collected at one entry, kept across sentences and runs: the run of
// entries with the found headword, less the readings whose base form no linked dictionary holds, and
// the headword of the relaxed run when it took one. They depend only on the entry's position, the
// case relaxations of the request and the dictionaries' lines and key handling; every question names the
// reference dictionary and its linked dictionaries (object, lookup epoch, store, generation, count), and
// answers given for another state are forgotten first (the memo keeps a few sets of linked
// dictionaries apart). Bounded; any number of threads may use it at once.

#include "dictionary/entry/dictionary_references.h"
#include "dictionary/lookup/phrase_start_memo.h"
#include "foundation/base/cache_lock.h"

#include <QHash>
#include <QString>

#include <mutex>
#include <vector>

namespace wf {

class TReadingRunMemo {
public:
    // Most runs kept for one set of dictionaries before its runs start again.
    static constexpr int Limit = 30000;
    // Sets of dictionaries kept apart; the oldest one gives way.
    static constexpr int Slots = 4;

    struct Run {
        std::vector<TReference> References;
        bool WordTaken = false; // the relaxed run's headword became the request's word
        QString Word;
    };

    // The key of the run at the entry with the request's relaxations.
    static quint64 Key(int index, bool firstLetterRelaxed, bool caseIgnored, bool relaxed);

    bool Get(const TPhraseStartMemo::Signature& signature, quint64 key, Run& run);
    // Get straight into the readings (appended) and the request's word (set when the run took one),
    // without a copy of the run; false, adding nothing, when no run is kept.
    bool Restore(const TPhraseStartMemo::Signature& signature, quint64 key, TReferences& references,
                 QString& word);
    void Put(const TPhraseStartMemo::Signature& signature, quint64 key, Run run);
    void Clear();
    int Count() const;

private:
    struct Slot {
        TPhraseStartMemo::Signature Signature;
        QHash<quint64, Run> Runs;
    };
    // Under m_lock: the slot of the signature, made (in place of the oldest) when there is none.
    Slot& slotOf(const TPhraseStartMemo::Signature& signature);

    mutable TCacheLock m_lock; // taken per lookup: the cheap lock of the lookup caches
    std::vector<Slot> m_slots;
    size_t m_next = 0; // the slot that gives way next
};

} // namespace wf
