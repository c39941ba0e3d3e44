/*
 * Answers repeated lookups from a hash table that belongs to one source, a store with its
 * settings, at a time. A question first compares the source with the one kept; a difference drops
 * the answers and raises m_binding. Restore hands that number out even on a miss, and the Put that
 * follows uses it to tell whether its answer still belongs to the current source. Slots, answers
 * and key texts refer to each other by position, so they are emptied together.
 */
#include "dictionary/lookup/recent_lookups.h"

#include "dictionary/lookup/lookup_outcome.h"
#include "dictionary/lookup/trans_dictionary.h"
#include "dictionary/stores/dictionary_entries.h"
#include "foundation/text/text_hash.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <utility>

namespace wf {

namespace {

// Equal texts; a text copied from the other (as the source's fields are) is equal without a comparison.
bool sameText(const QString& a, const QString& b) {
    return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
}

// Equal keys, compared as the code units they are (no collation, no case: a plain comparison of memory).
bool sameKey(QStringView a, QStringView b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), size_t(a.size()) * sizeof(QChar)) == 0;
}

} // namespace

// Must cover the same fields that bind copies: one left out here would let answers given under its
// old value be served. The strings come last, so that a changed number or flag settles it before
// they are compared.
bool TRecentLookups::sameSource(const Source& source, TBaseDictionaryEntries& store, QStringView settings) {
    return source.Store == &store && source.Generation == store.Generation && source.Count == store.Count() &&
           source.ProductId == store.ProductId && source.Scrambled == store.Scrambled &&
           source.ScrambleVariant == store.ScrambleVariant && source.CompareLanguage == store.CompareLanguage &&
           source.Transliterate == store.Transliterate && source.FirstLanguage == store.FirstLanguage &&
           sameText(source.Separator, store.Separator) && sameText(source.CutDelimiters, store.CutDelimiters) &&
           sameText(source.StripChars, store.StripChars) && sameKey(source.Settings, settings);
}

namespace {

// The upper half of a slot: the hash's upper bits (the lower ones choose the slot).
quint64 slotTag(size_t hash) {
    // The lower half stays zero to take the answer's place + 1. Widening first keeps the shift by
    // 32 defined where size_t has only 32 bits.
    return (static_cast<quint64>(hash) >> 32) << 32;
}

} // namespace

void TRecentLookups::forget() {
    // With no answers kept the slots are all zero already, or not yet allocated, so the fill can
    // be skipped. m_binding stays as it is, since the source has not changed.
    if (!m_kept.empty()) std::fill(m_slots.begin(), m_slots.end(), quint64(0));
    m_kept.clear();
    m_keyText.clear();
}

const TRecentLookups::Outcome* TRecentLookups::find(QStringView key, size_t hash) const {
    // Also covers the time before the first Put, when m_slots has no elements to probe.
    if (m_kept.empty()) return nullptr;
    const quint64 tag = slotTag(hash);
    // The loop ends because at most 8192 of the 16384 slots are taken; the mask wraps from the
    // last slot to the first.
    for (size_t at = hash & (SlotCount - 1);; at = (at + 1) & (SlotCount - 1)) {
        const quint64 slot = m_slots[at];
        // Answers are not removed one by one, so an empty slot proves that the key was not placed
        // further on.
        if (slot == 0) return nullptr;
        if ((slot & ~quint64(0xFFFFFFFF)) != tag) continue;
        const Kept& kept = m_kept[(slot & 0xFFFFFFFF) - 1];
        // Different keys can share the upper half of a hash, or even all of it, so the text
        // decides.
        if (kept.Hash == hash && sameKey(keyOf(kept), key)) return &kept.Answer;
    }
}

void TRecentLookups::rebind() {
    forget();
    ++m_binding;
}

void TRecentLookups::bind(TBaseDictionaryEntries& store, QStringView settings) {
    if (sameSource(m_source, store, settings)) return;
    // Comes before the copying: if a string copy below runs out of memory, no answer is left
    // beside a half-filled source.
    rebind();
    m_source.Store = &store;
    m_source.Generation = store.Generation;
    m_source.Count = store.Count();
    m_source.ProductId = store.ProductId;
    m_source.Scrambled = store.Scrambled;
    m_source.ScrambleVariant = store.ScrambleVariant;
    m_source.Separator = store.Separator;
    m_source.CompareLanguage = store.CompareLanguage;
    m_source.CutDelimiters = store.CutDelimiters;
    m_source.StripChars = store.StripChars;
    m_source.Transliterate = store.Transliterate;
    m_source.FirstLanguage = store.FirstLanguage;
    m_source.Settings = settings.toString();
}

QString TRecentLookups::Key(QChar kind, const TDictFindOptions& request) {
    KeyBuffer buffer;
    return KeyInto(kind, request, buffer).toString();
}

QStringView TRecentLookups::KeyInto(QChar kind, const TDictFindOptions& request, KeyBuffer& buffer) {
    // Three units in front of the word hold the kind, the flags and the switches, so words of up
    // to 61 units fit the buffer's own 64. The fixed length makes separators unnecessary.
    buffer.resize(request.Word.size() + 3);
    buffer[0] = kind;
    buffer[1] = QChar(char16_t(request.RequestFlags.to_ulong() & 0xFFFF));
    // One digit from 0 to 7 holds the three switches: CapitalStartAllowed with CaseIgnored gives 1
    // + 4, the character 5.
    buffer[2] = QChar(char16_t(u'0' + (request.CapitalStartAllowed ? 1 : 0) + (request.FirstLetterCaseIgnored ? 2 : 0) +
                               (request.CaseIgnored ? 4 : 0)));
    std::copy(request.Word.begin(), request.Word.end(), buffer.begin() + 3);
    return QStringView(buffer.constData(), buffer.size());
}

bool TRecentLookups::bound(TBaseDictionaryEntries& store, QStringView settings) {
    try {
        bind(store, settings);
        return true;
    } catch (const std::bad_alloc&) {
        rebind(); // the answers are only a saving
        // An empty source has a null Store, which equals no real store, so the next question binds
        // afresh.
        m_source = Source();
        return false;
    }
}

bool TRecentLookups::Get(TBaseDictionaryEntries& store, QStringView settings, QStringView key,
                       Outcome& outcome) {
    std::lock_guard lock(m_lock);
    if (!bound(store, settings)) return false;
    const Outcome* kept = find(key, QuickTextHash(key));
    if (!kept) return false;
    outcome = *kept;
    return true;
}

size_t TRecentLookups::Hash(QStringView key) {
    return QuickTextHash(key);
}

std::optional<bool> TRecentLookups::Restore(TBaseDictionaryEntries& store, QStringView settings,
                                            QStringView key, size_t hash, TDictFindOptions& request,
                                            int& currentIndex, int* position, Binding* binding) {
    std::lock_guard lock(m_lock);
    const bool isBound = bound(store, settings);
    // Read after bound, which may have raised the number. After a failure NoBinding makes the
    // later Put compare the source itself.
    if (binding) *binding = isBound ? m_binding : NoBinding;
    if (!isBound) return std::nullopt;
    const Outcome* kept = find(key, hash);
    // No value means that nothing is kept; a kept answer of false means that the lookup is known
    // to find nothing.
    if (!kept) return std::nullopt;
    const Outcome& outcome = *kept;
    // Done under the lock, because kept points into m_kept, which a Put from another thread may
    // empty.
    ApplyOutcome(outcome, request, currentIndex);
    if (position) *position = outcome.Position;
    return outcome.Found;
}

void TRecentLookups::Put(TBaseDictionaryEntries& store, QStringView settings, QStringView key, size_t hash,
                         Outcome outcome, Binding binding) {
    std::lock_guard lock(m_lock);
    try {
        if (binding == NoBinding)
            bind(store, settings);
        else if (binding != m_binding)
            return; // the source changed since the lookup asked: its answer may be out of date
        // Must come before the probe, so that the free slot found below belongs to the emptied
        // table.
        if (m_kept.size() >= static_cast<size_t>(Limit)) forget();
        if (m_slots.empty()) m_slots.assign(SlotCount, quint64(0));
        const quint64 tag = slotTag(hash);
        size_t at = hash & (SlotCount - 1);
        for (;; at = (at + 1) & (SlotCount - 1)) {
            const quint64 slot = m_slots[at];
            if (slot == 0) break;
            if ((slot & ~quint64(0xFFFFFFFF)) != tag) continue;
            Kept& kept = m_kept[(slot & 0xFFFFFFFF) - 1];
            if (kept.Hash == hash && sameKey(keyOf(kept), key)) {
                // The slot and the key text already fit this key, so only the answer changes.
                kept.Answer = std::move(outcome);
                return;
            }
        }
        // The key text stays far below the 32 bits of its place (Limit keys of ordinary words); one
        // that would not fit starts the cache again.
        if (m_keyText.size() + static_cast<size_t>(key.size()) > std::numeric_limits<quint32>::max()) {
            forget();
            return;
        }
        // Room for all answers is taken once, and clear keeps it, so later additions do not move
        // the array.
        if (m_kept.capacity() == 0) m_kept.reserve(Limit);
        const auto start = static_cast<quint32>(m_keyText.size());
        m_keyText.insert(m_keyText.end(), key.utf16(), key.utf16() + key.size());
        m_kept.push_back({hash, start, static_cast<quint32>(key.size()), std::move(outcome)});
        // The size after push_back is the place + 1, so the first answer stores 1 and 0 keeps
        // meaning empty. Written last, so that a slot is not filled before its answer exists.
        m_slots[at] = tag | static_cast<quint64>(m_kept.size());
    } catch (const std::bad_alloc&) {
        rebind(); // the answers are only a saving
        m_source = Source();
    }
}

void TRecentLookups::Clear() {
    std::lock_guard lock(m_lock);
    // Raises the binding too, so a lookup that asked before the clearing cannot put its answer in
    // afterwards with the old number.
    rebind();
    m_source = Source();
}

int TRecentLookups::Count() const {
    std::lock_guard lock(m_lock);
    return int(m_kept.size());
}

} // namespace wf
