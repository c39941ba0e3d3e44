// The headwords ending in a hyphen, for the quick refusal of the compound splitting's hyphen tries.

#include "engine/german/words/compound_hyphens.h"

#include "dictionary/lookup/reference_dictionary.h"
#include "dictionary/lookup/store_identity.h"
#include "dictionary/lookup/trans_dictionary.h"
#include "dictionary/rules/affix_rules.h"
#include "dictionary/stores/dictionary_entries.h"
#include "foundation/text/letter_classes.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <vector>

namespace wf {

namespace {

// A store read entry by entry (without a key index) only up to this size: the stores of the tests and
// of small dictionaries.
constexpr int SmallStore = 20000;

// The "÷" that starts the tail a lookup cuts off before it searches.
constexpr QChar HomographMark = u'÷';

// The keys ending in a hyphen of the stores with a key index, kept for the life of the program: reading
// them takes a pass over every key, which the store's key identity names.
struct StoreHyphenKeys {
    TStoreKeysIdentity Identity;
    QStringList Keys;
};

std::mutex& knownStoresLock() {
    static std::mutex lock;
    return lock;
}

std::vector<StoreHyphenKeys>& knownStores() {
    static std::vector<StoreHyphenKeys> stores;
    return stores;
}

// What names the keys of the dictionary's store with its key index; false without an index for all its
// entries or without a file it was loaded from.
bool storeIdentity(TTransDictionary* dictionary, TStoreKeysIdentity& identity) {
    return TStoreKeysIdentity::Of(dictionary, identity) && identity.FileAge.isValid();
}

bool knownHyphenKeys(const TStoreKeysIdentity& identity, QStringList* keys) {
    std::lock_guard lock(knownStoresLock());
    for (const StoreHyphenKeys& known : knownStores()) {
        if (!(known.Identity == identity)) continue;
        if (keys) *keys << known.Keys;
        return true;
    }
    return false;
}

// Whether no start of the entries falls below the one before it (offsets fit 27 bits: a difference below 0
// sets the sign bit). Every entry of a store is read: where the processor has the wider vector
// instructions, a build of the loop for them takes half the steps.
#if defined(__x86_64__) && defined(__linux__) && defined(__GNUC__) && !defined(__SANITIZE_ADDRESS__)
__attribute__((target_clones("avx2", "default")))
#endif
bool startsNeverFall(const quint32* entries, std::size_t count) {
    std::int32_t falling = 0;
    for (std::size_t i = 0; i < count; ++i)
        falling |= std::int32_t(entries[i + 1] & TKeyIndex::OffsetMask) -
                   std::int32_t(entries[i] & TKeyIndex::OffsetMask);
    return falling >= 0;
}

} // namespace

namespace {

// KeysEndingInHyphen of an index from a key-index file: its entries and text read a run of keys at a time (a
// buffer of a few hundred kilobytes, not the thread's blocks, which keep serving the searches), each key's
// last unit looked at where it lies in the run.
QStringList pagedKeysEndingInHyphen(const TKeyIndex& index) {
    constexpr int RunKeys = 16384;
    QStringList keys;
    const int count = index.Count();
    std::vector<quint32> entries;
    std::vector<char> text;
    for (int first = 0; first < count; first += RunKeys) {
        const int run = std::min(RunKeys, count - first);
        entries.resize(std::size_t(run) + 1);
        index.ReadPagedBulk(index.Paged.EntriesAt + qint64(first) * 4, entries.size() * 4, entries.data());
        const quint32 textBegin = entries.front() & TKeyIndex::OffsetMask;
        const quint32 textEnd = entries.back() & TKeyIndex::OffsetMask;
        const bool inOrder =
            textBegin <= textEnd && textEnd <= index.TextSize() && textEnd - textBegin <= (64u << 20);
        if (inOrder) {
            text.resize(textEnd - textBegin);
            index.ReadPagedBulk(index.Paged.TextAt + textBegin, text.size(), text.data());
        }
        for (int k = 0; k < run; ++k) {
            const quint32 begin = entries[std::size_t(k)] & TKeyIndex::OffsetMask;
            const quint32 end = entries[std::size_t(k) + 1] & TKeyIndex::OffsetMask;
            const bool wide = (entries[std::size_t(k)] & TKeyIndex::WideKey) != 0;
            if (!inOrder || begin < textBegin || end > textEnd || end <= begin) {
                // A damaged run: each of its keys as the index gives it.
                if (index.LastUnit(first + k) == u'-') keys << index.KeyString(first + k);
                continue;
            }
            const char* last = text.data() + (end - textBegin);
            const bool hyphen = wide ? end - begin >= 2 && last[-2] == '-' && last[-1] == 0 : last[-1] == '-';
            if (hyphen && (!wide || (end - begin) % 2 == 0)) keys << index.KeyString(first + k);
        }
    }
    return keys;
}

} // namespace

QStringList KeysEndingInHyphen(const TKeyIndex& index) {
    QStringList keys;
    const int count = index.Count();
    if (count <= 0) return keys;
    // From a key-index file, mapped or not, the file is read (a walk through the mapping would make all
    // of its text resident).
    if (index.ReadsFile()) return pagedKeysEndingInHyphen(index);
    const std::span<const quint32> entries = index.Entries;
    const std::span<const char> text = index.Text;
    const auto start = [&](std::size_t i) { return entries[i] & TKeyIndex::OffsetMask; };
    // The keys lie one after the other: each ends where the next one starts. Then every key whose last
    // unit is a hyphen holds a hyphen byte, and the one key around each hyphen byte of the text is found
    // by a search from the key around the hyphen before it (a German store holds some tens of thousands of
    // hyphens in tens of megabytes of keys). The starts are checked first; any other index is read key by
    // key.
    if (!startsNeverFall(entries.data(), std::size_t(count)) || start(std::size_t(count)) > text.size()) {
        for (int i = 0; i < count; ++i)
            if (index.LastUnit(i) == u'-') keys << index.KeyString(i);
        return keys;
    }
    const char* const bytes = text.data();
    const std::size_t first = start(0);
    const std::size_t end = start(std::size_t(count));
    std::size_t key = 0; // the key around the last hyphen found
    int appended = -1;   // the last key taken
    for (std::size_t p = first; p < end; ++p) {
        const void* hit = std::memchr(bytes + p, '-', end - p);
        if (!hit) break;
        p = std::size_t(static_cast<const char*>(hit) - bytes);
        // The last key starting at p or before it (the key after it starts after p): steps doubling from
        // the key before, then halving.
        std::size_t lo = key;
        std::size_t step = 1;
        while (lo + step < std::size_t(count) && start(lo + step) <= p) {
            lo += step;
            step *= 2;
        }
        std::size_t hi = std::min(lo + step, std::size_t(count));
        while (hi - lo > 1) {
            const std::size_t mid = lo + (hi - lo) / 2;
            if (start(mid) <= p)
                lo = mid;
            else
                hi = mid;
        }
        key = lo;
        if (int(key) != appended && index.LastUnit(int(key)) == u'-') {
            keys << index.KeyString(int(key));
            appended = int(key);
        }
    }
    return keys;
}

namespace {

// The keys of the store that end in a hyphen, as the lookup reads them (the key index when the store has
// one for all its entries, otherwise the entry texts of a small store); false when it cannot read them.
bool hyphenKeysOf(TTransDictionary* dictionary, QStringList& keys) {
    if (!dictionary || !dictionary->Store || dictionary->UsingResults) return false;
    StoreHyphenKeys found;
    const bool named = storeIdentity(dictionary, found.Identity);
    if (named && knownHyphenKeys(found.Identity, &keys)) return true;
    const int count = dictionary->Count();
    const TKeyIndex* index = dictionary->Store->KeyIndex();
    if (index && index->Count() == count) {
        found.Keys = KeysEndingInHyphen(*index);
        keys << found.Keys;
        if (named) {
            // A few stores at most are open at a time; the oldest one read goes first.
            std::lock_guard lock(knownStoresLock());
            std::vector<StoreHyphenKeys>& known = knownStores();
            if (known.size() >= 8) known.erase(known.begin());
            known.push_back(std::move(found));
        }
        return true;
    }
    if (count > SmallStore) return false;
    for (int i = 0; i < count; ++i) {
        const QString key = dictionary->GetEntryText(i);
        if (key.endsWith(u'-')) keys << key;
    }
    return true;
}

// What a rule cuts, read as the affix analysis reads it: the keys of its ending rules, else the items of
// its list, else its affix. An ending rule with an empty key cuts nothing (and adds its value).
void addRuleKeys(const TSimulatedData& rule, QStringList& keys) {
    if (!rule.EndingRules.isEmpty()) {
        for (QStringView item : QStringView(rule.EndingRules).split(u',')) {
            const qsizetype equals = item.indexOf(u'=');
            keys << (equals < 0 ? item : item.first(equals)).toString();
        }
    } else if (!rule.AffixList.isEmpty()) {
        for (QStringView item : QStringView(rule.AffixList).split(u','))
            if (!item.isEmpty()) keys << item.toString();
    } else if (!rule.Affix.isEmpty()) {
        keys << rule.Affix;
    }
}

} // namespace

QString HyphenKeySignature(QStringView text) {
    QString signature;
    signature.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 128) {
            const char16_t lower = u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u;
            if (lower != u'e' && lower != u's') signature += QChar(lower);
            continue;
        }
        switch (u) {
        case u'ä':
        case u'Ä': signature += u'a'; break;
        case u'ö':
        case u'Ö': signature += u'o'; break;
        case u'ü':
        case u'Ü': signature += u'u'; break;
        case u'ß': break;
        default: signature += HyphenKeyWildcard; break;
        }
    }
    return signature;
}

TCompoundHyphenKeys::Tail TCompoundHyphenKeys::tailOf(QStringView signature) {
    const qsizetype wildcard = signature.lastIndexOf(HyphenKeyWildcard);
    if (wildcard < 0) return {signature.toString(), false};
    return {signature.sliced(wildcard + 1).toString(), true};
}

TCompoundHyphenKeys::TCompoundHyphenKeys(const QStringList& hyphenKeys, const QStringList& prefixKeys,
                                         const QStringList& suffixKeys) {
    for (const QString& key : hyphenKeys) {
        const int at = int(m_keys.size());
        m_keys.append(tailOf(HyphenKeySignature(key)));
        const QString& tail = m_keys.back().Text;
        const char16_t last = tail.size() >= 2 && tail.back() == u'-' ? tail[tail.size() - 2].unicode() : 0;
        if (last != 0 && last < 128 && !m_keys.back().Wildcard)
            m_keysByLastLetter[last].append(at);
        else
            m_otherKeys.append(at);
    }
    for (const QString& prefix : prefixKeys) {
        if (prefix.isEmpty()) continue; // cuts nothing
        Prefix p{prefix, prefix, prefix};
        for (qsizetype i = 0; i < prefix.size(); ++i) {
            p.Lowered[i] = LowerChar(prefix[i]);
            p.Folded[i] = prefix[i].toCaseFolded();
        }
        m_longestPrefix = std::max(m_longestPrefix, prefix.size());
        m_prefixes.append(std::move(p));
    }
    for (int at = 0; at < int(m_prefixes.size()); ++at) {
        const Prefix& p = m_prefixes[at];
        const auto group = std::find_if(m_prefixGroups.begin(), m_prefixGroups.end(), [&](const PrefixGroup& g) {
            return g.Text == p.Text[0] && g.Lowered == p.Lowered[0] && g.Folded == p.Folded[0];
        });
        if (group == m_prefixGroups.end())
            m_prefixGroups.append({p.Text[0], p.Lowered[0], p.Folded[0], {at}});
        else
            group->Longest.append(at);
    }
    for (PrefixGroup& group : m_prefixGroups)
        std::stable_sort(group.Longest.begin(), group.Longest.end(),
                         [&](int a, int b) { return m_prefixes[a].Text.size() > m_prefixes[b].Text.size(); });
    m_refusesNothing = std::any_of(suffixKeys.cbegin(), suffixKeys.cend(),
                                   [](const QString& key) { return key.isEmpty() || key.endsWith(u'-'); });
}

qint64 TCompoundHyphenKeys::KeysToRead(TTransDictionary* main, TTransReferenceDictionary* reference) {
    qint64 keys = 0;
    for (TTransDictionary* dictionary : {main, static_cast<TTransDictionary*>(reference)}) {
        TStoreKeysIdentity identity;
        if (dictionary && !(storeIdentity(dictionary, identity) && knownHyphenKeys(identity, nullptr)))
            keys += dictionary->Count();
    }
    return keys;
}

std::unique_ptr<TCompoundHyphenKeys>
TCompoundHyphenKeys::ForDictionaries(TTransDictionary* main, TTransReferenceDictionary* reference) {
    if (!main) return nullptr;
    QStringList keys;
    if (!hyphenKeysOf(main, keys)) return nullptr;
    QStringList prefixes, suffixes;
    if (reference) {
        if (reference->HasOwnAffixRules() || !hyphenKeysOf(reference, keys)) return nullptr;
        const int language = reference->SourceLanguage;
        const int partner = reference->TargetLanguage;
        for (int kind : {AffixKindDegree, AffixKindEnding, AffixKindSuffix, AffixKindPrefix}) {
            QStringList& into = kind == AffixKindPrefix ? prefixes : suffixes;
            const int count = AffixRuleCount(language, partner, kind);
            for (int i = 1; i <= count; ++i)
                addRuleKeys(GetAffixRule(language, partner, kind, i), into);
        }
    }
    auto table = std::make_unique<TCompoundHyphenKeys>(keys, prefixes, suffixes);
    table->m_main = main;
    table->m_reference = reference;
    table->m_mainStore = main->Store;
    table->m_referenceStore = reference ? reference->Store : nullptr;
    table->m_mainCount = main->Count();
    table->m_referenceCount = reference ? reference->Count() : -1;
    return table;
}

bool TCompoundHyphenKeys::IsFor(const TTransDictionary* main, const TTransDictionary* reference) const {
    return main == m_main && reference == m_reference && main && main->Store == m_mainStore &&
           main->Count() == m_mainCount &&
           (!reference || (reference->Store == m_referenceStore && reference->Count() == m_referenceCount));
}

bool TCompoundHyphenKeys::CannotBeFound(const QString& text) const {
    if (m_refusesNothing || text.size() < 2 || !text.endsWith(u'-') || text.contains(HomographMark))
        return false;
    // The longest beginning a prefix rule may cut, with case ignored in every way a rule may ignore it
    // (lowering or folding a character at a time). One that takes the hyphen too leaves only what the
    // rule puts in front, which may be anything.
    const qsizetype compared = std::min(text.size(), m_longestPrefix);
    QVarLengthArray<QChar, 32> lowered(compared), folded(compared);
    for (qsizetype i = 0; i < compared; ++i) {
        lowered[i] = LowerChar(text[i]);
        folded[i] = text[i].toCaseFolded();
    }
    // The longest prefix that matches decides (any one as long as the text refuses nothing): the groups
    // whose first character the text's matches are searched, each from its longest prefix down to the
    // first that matches or one no longer than the longest found.
    qsizetype cut = 0;
    for (const PrefixGroup& group : m_prefixGroups) {
        if (text[0] != group.Text && lowered[0] != group.Lowered && folded[0] != group.Folded) continue;
        for (const int at : group.Longest) {
            const Prefix& prefix = m_prefixes[at];
            const qsizetype size = prefix.Text.size();
            if (size <= cut) break;
            if (size > text.size()) continue;
            qsizetype i = 1;
            while (i < size && (text[i] == prefix.Text[i] || lowered[i] == prefix.Lowered[i] ||
                                folded[i] == prefix.Folded[i]))
                ++i;
            if (i < size) continue;
            if (size >= text.size()) return false;
            cut = size;
            break;
        }
    }
    // The keys whose signature can end as the searched texts' signatures do.
    const QString signature = HyphenKeySignature(QStringView(text).sliced(cut));
    const qsizetype wildcard = signature.lastIndexOf(HyphenKeyWildcard);
    const QStringView searched = QStringView(signature).sliced(wildcard + 1);
    if (searched.size() < 2) return false; // the hyphen alone: any key may end so
    const auto possible = [&](int at) {
        const Tail& key = m_keys[at];
        return key.Text.endsWith(searched) || (key.Wildcard && searched.endsWith(key.Text));
    };
    const char16_t last = searched[searched.size() - 2].unicode();
    if (last < 128 &&
        std::any_of(m_keysByLastLetter[last].cbegin(), m_keysByLastLetter[last].cend(), possible))
        return false;
    return std::none_of(m_otherKeys.cbegin(), m_otherKeys.cend(), possible);
}

} // namespace wf
