/*
 * Runs the binary search for a key over a store and remembers the normalised keys of the first
 * probes in the store's own ProbeKeys. FindKey creates the cache on first use, compares its
 * recorded settings with the store through matches and starts it afresh with reset when they
 * differ. The search then walks an implicit tree whose node numbers tell which kept key belongs to
 * a probe. If memory runs out, it goes on by reading keys from the store.
 */
#include "dictionary/stores/probe_key_cache.h"

#include "dictionary/stores/dictionary_entries.h"
#include "foundation/collation/collation.h"

#include <algorithm>
#include <limits>
#include <new>

namespace wf {

// A setting that changes what GetNormalizedKey returns or how the tree is laid out must be
// compared here and recorded in reset; otherwise old keys would be compared after a change.
bool TProbeKeyCache::matches(const TBaseDictionaryEntries& store) const {
    return m_count == const_cast<TBaseDictionaryEntries&>(store).Count() &&
           m_generation == store.Generation && m_productId == store.ProductId &&
           m_scrambled == store.Scrambled && m_variant == store.ScrambleVariant &&
           m_separator == store.Separator && m_compareLanguage == store.CompareLanguage &&
           m_cutDelimiters == store.CutDelimiters && m_stripChars == store.StripChars &&
           m_transliterate == store.Transliterate && m_firstLanguage == store.FirstLanguage;
}

void TProbeKeyCache::reset(const TBaseDictionaryEntries& store) {
    m_count = const_cast<TBaseDictionaryEntries&>(store).Count();
    m_generation = store.Generation;
    m_productId = store.ProductId;
    m_scrambled = store.Scrambled;
    m_variant = store.ScrambleVariant;
    m_separator = store.Separator;
    m_compareLanguage = store.CompareLanguage;
    m_cutDelimiters = store.CutDelimiters;
    m_stripChars = store.StripChars;
    m_transliterate = store.Transliterate;
    m_firstLanguage = store.FirstLanguage;
    // No more nodes than the store has entries (each probe is a different entry).
    const std::size_t most = (std::size_t(1) << Levels) - 1;
    m_nodes.assign(std::min(most, static_cast<std::size_t>(std::max(m_count, 0))), Node());
    m_text.clear();
    m_text.shrink_to_fit();
    m_filled = 0;
}

bool TProbeKeyCache::FindKey(TBaseDictionaryEntries& store, const QString& text, int& position) {
    const int count = store.Count();
    position = 0;
    if (count <= 0) return false;
    TProbeKeyCache* cache = nullptr;
    try {
        if (!store.ProbeKeys) store.ProbeKeys = std::make_shared<TProbeKeyCache>();
        cache = store.ProbeKeys.get();
        if (!cache->matches(store)) cache->reset(store);
    } catch (const std::bad_alloc&) {
        // reset may have recorded the new settings before its allocation failed, so the cache is
        // dropped whole and this search runs without one.
        store.ProbeKeys.reset();
        cache = nullptr;
    }
    const TPreparedCompare prepared(text, store.CompareLanguage, DefaultCompareOptions);
    const auto compareRead = [&](int index) {
        const QString key = store.GetNormalizedKey(index);
        return prepared.Compare(key, CollationTextTraits(key));
    };
    // The probe of a node of the first levels: its key kept (read the first time), or read as below.
    const auto compareNode = [&](std::size_t node, int index) {
        // Node numbers can pass the number of entries. With 3 entries, going lower and then higher
        // leads to node 4, while only nodes 0 to 2 exist, so that key is read directly.
        if (!cache || node >= cache->m_nodes.size()) return compareRead(index);
        Node& kept = cache->m_nodes[node];
        if (!kept.Known) {
            const QString key = store.GetNormalizedKey(index);
            const std::size_t start = cache->m_text.size();
            // Start and Length are 32-bit, so a key that would end beyond their range is compared
            // but not kept.
            if (start + static_cast<std::size_t>(key.size()) > std::numeric_limits<quint32>::max())
                return prepared.Compare(key, CollationTextTraits(key));
            try {
                const auto* units = reinterpret_cast<const char16_t*>(key.constData());
                cache->m_text.insert(cache->m_text.end(), units, units + key.size());
            } catch (const std::bad_alloc&) {
                // The node stays unknown, and a later search that reaches it tries again to keep
                // the key.
                return prepared.Compare(key, CollationTextTraits(key));
            }
            kept.Start = static_cast<quint32>(start);
            kept.Length = static_cast<quint32>(key.size());
            kept.Traits = CollationTextTraits(key);
            kept.Known = true;
            ++cache->m_filled;
        }
        return prepared.Compare(cache->key(kept), kept.Traits);
    };

    // The search of TBaseDictionaryEntries::FindKey, step for step; node follows it down the tree.
    int lo = 0;
    int hi = count - 1;
    std::size_t node = 0;
    while (true) {
        const int mid = lo + (hi - lo) / 2;
        position = mid;
        const int c = compareNode(node, mid);
        if (c == 0) break;
        if (lo >= hi) {
            // On a miss the position is where the text would be inserted. In a store of 3 entries,
            // a text after all of them probes 1, then 2, and gives 3.
            position = (lo == hi && c > 0) ? lo + 1 : lo;
            return false;
        }
        if (c < 0) {
            hi = mid;
            node = 2 * node + 1;
        } else {
            lo = mid + 1;
            node = 2 * node + 2;
        }
    }
    // The search stops at whichever equal key it meets first, so this steps back to the first of
    // the run.
    while (position > 0 && compareRead(position - 1) == 0)
        --position;
    return true;
}

} // namespace wf
