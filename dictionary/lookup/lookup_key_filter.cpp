// The key signatures of a German store, for quick "not found" answers to lookups that cannot find
// anything.

#include "dictionary/lookup/lookup_key_filter.h"

#include "dictionary/lookup/store_identity.h"
#include "dictionary/lookup/trans_dictionary.h"
#include "dictionary/stores/dictionary_entries.h"
#include "foundation/collation/collation_tables.h"
#include "foundation/language/language_table.h"
#include "foundation/text/letter_classes.h"


#include <array>
#include <mutex>
#include <numeric>

namespace wf {

namespace {

constexpr char16_t SoftHyphen = 0x00AD;

// The signature of every code unit: the smallest code unit of its class (characters joined by lowering
// and upper-casing, and "ä", "ö", "ü" joined with "a", "o", "u"), 0 for a character the signature leaves
// out (the classes of "e", "s", "ß", the soft hyphen and NUL).
const std::array<char16_t, 0x10000>& signatureUnits() {
    static const auto units = [] {
        auto table = std::make_unique<std::array<char16_t, 0x10000>>();
        std::vector<quint32> parent(0x10000);
        std::iota(parent.begin(), parent.end(), 0u);
        const auto root = [&](quint32 c) {
            while (parent[c] != c) {
                parent[c] = parent[parent[c]];
                c = parent[c];
            }
            return c;
        };
        const auto join = [&](quint32 a, quint32 b) {
            a = root(a);
            b = root(b);
            if (a != b) parent[std::max(a, b)] = std::min(a, b);
        };
        for (quint32 c = 0; c < 0x10000; ++c) {
            const QChar ch{char16_t(c)};
            join(c, LowerChar(ch).unicode());
            join(c, UpperChar(ch).unicode());
            join(c, ch.toCaseFolded().unicode());
        }
        join(u'ä', u'a');
        join(u'ö', u'o');
        join(u'ü', u'u');
        const std::array<quint32, 5> left = {root(u'e'), root(u's'), root(u'ß'), root(SoftHyphen), root(0)};
        for (quint32 c = 0; c < 0x10000; ++c) {
            const quint32 r = root(c);
            const bool out = std::find(left.cbegin(), left.cend(), r) != left.cend();
            (*table)[c] = out ? char16_t(0) : char16_t(r);
        }
        return table;
    }();
    return *units;
}

// The letters a searched text may hold for a sure answer.
bool plainGermanLetter(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'ä' || c == u'ö' || c == u'ü' ||
           c == u'Ä' || c == u'Ö' || c == u'Ü';
}

quint64 mix(quint64 h) {
    h ^= h >> 31;
    h *= 0x7fb5d329728ea185ULL;
    h ^= h >> 27;
    h *= 0x81dadef4bc2dd44dULL;
    h ^= h >> 33;
    return h;
}

// The order the lookups of a dictionary compare with is the German one, and its letters hold every plain
// German letter, and it folds no accents before the walk.
bool germanOrder(const TTransDictionary& dictionary) {
    const int german = LanguageIndexToNumber(LanguageGerman);
    if (dictionary.CompareLanguage != german || !dictionary.Store ||
        dictionary.Store->CompareLanguage != german || PrimaryFoldRow(german) >= 0)
        return false;
    static const bool letters = [german] {
        const std::u16string_view set = CollationLetters[size_t(german)];
        for (char16_t c = 0; c < 0x300; ++c)
            if (plainGermanLetter(c) && set.find(UpperChar(QChar(c)).unicode()) == std::u16string_view::npos)
                return false;
        return true;
    }();
    return letters;
}

// The filters read, kept for the life of the program: reading one takes a pass over every key, which the
// store's key identity names.
struct KnownFilter {
    TStoreKeysIdentity Keys;
    std::shared_ptr<const TLookupKeyFilter> Filter;
};

std::mutex& knownFiltersLock() {
    static std::mutex lock;
    return lock;
}

std::vector<KnownFilter>& knownFilters() {
    static std::vector<KnownFilter> filters;
    return filters;
}

} // namespace

bool TLookupKeyFilter::readsStoreKeys(const TTransDictionary& dictionary) {
    return dictionary.EntryTextIsStoreKey();
}

namespace {

// What names the dictionary's keys; false when its lookups cannot be answered by a filter.
bool filterIdentity(TTransDictionary* dictionary, TStoreKeysIdentity& identity) {
    if (!dictionary || !TLookupKeyFilter::readsStoreKeys(*dictionary) || !germanOrder(*dictionary)) return false;
    return TStoreKeysIdentity::Of(dictionary, identity) && identity.Count > 0;
}

} // namespace

namespace {

char16_t codeUnit(QChar c) {
    return c.unicode();
}

char16_t codeUnit(char latin1) {
    return static_cast<unsigned char>(latin1);
}

template <typename Text>
quint64 signatureOf(Text text) {
    const auto& units = signatureUnits();
    quint64 h = 0xcbf29ce484222325ULL;
    for (const auto c : text) {
        const char16_t u = units[codeUnit(c)];
        if (!u) continue;
        h ^= u;
        h *= 0x100000001b3ULL;
    }
    return h;
}

} // namespace

quint64 TLookupKeyFilter::KeySignature(QStringView text) {
    return signatureOf(text);
}

quint64 TLookupKeyFilter::KeySignature(QLatin1StringView text) {
    return signatureOf(text);
}

TLookupKeyFilter::TLookupKeyFilter(const std::vector<QStringView>& keys) {
    reserve(qsizetype(keys.size()));
    for (QStringView key : keys)
        add(KeySignature(key));
}

void TLookupKeyFilter::reserve(qsizetype keys) {
    // About 16 bits a key, four of them in one word: about one text in a hundred that no key has gets a
    // "maybe".
    quint64 bits = 1024;
    while (bits < quint64(keys) * 16)
        bits <<= 1;
    m_bits.assign(size_t(bits / 64), 0);
    m_mask = bits - 1;
}

// Four bits of one word a signature: one memory access to set or test them.
quint64 TLookupKeyFilter::bitsOf(quint64 signature, size_t& word) const {
    const quint64 h = mix(signature);
    word = size_t((h >> 32) & (m_mask >> 6));
    return (quint64(1) << (h & 63)) | (quint64(1) << ((h >> 6) & 63)) | (quint64(1) << ((h >> 12) & 63)) |
           (quint64(1) << ((h >> 18) & 63));
}

void TLookupKeyFilter::add(quint64 signature) {
    size_t word = 0;
    const quint64 bits = bitsOf(signature, word);
    m_bits[word] |= bits;
}

bool TLookupKeyFilter::mayHold(quint64 signature) const {
    size_t word = 0;
    const quint64 bits = bitsOf(signature, word);
    return (m_bits[word] & bits) == bits;
}

bool TLookupKeyFilter::CannotBeFound(QStringView word) const {
    if (word.isEmpty() || m_bits.empty()) return false;
    for (const QChar c : word)
        if (!plainGermanLetter(c.unicode())) return false;
    return !mayHold(KeySignature(word));
}

bool TLookupKeyFilter::IsFor(const TTransDictionary* dictionary) const {
    return dictionary && !dictionary->UsingResults && dictionary->Store == m_store && m_store &&
           dictionary->Store->KeyIndex() == m_index && dictionary->Count() == m_count;
}

qint64 TLookupKeyFilter::KeysToRead(TTransDictionary* dictionary) {
    TStoreKeysIdentity identity;
    if (!filterIdentity(dictionary, identity)) return 0;
    std::lock_guard lock(knownFiltersLock());
    for (const KnownFilter& known : knownFilters())
        if (known.Keys == identity) return 0;
    return identity.Count;
}

std::shared_ptr<const TLookupKeyFilter> TLookupKeyFilter::ForDictionary(TTransDictionary* dictionary) {
    TStoreKeysIdentity identity;
    if (!filterIdentity(dictionary, identity)) return nullptr;
    // One reader at a time: two runs that want the same filter read it once.
    std::lock_guard lock(knownFiltersLock());
    for (const KnownFilter& known : knownFilters())
        if (known.Keys == identity) return known.Filter;
    std::shared_ptr<TLookupKeyFilter> filter(new TLookupKeyFilter());
    const TKeyIndex& index = *identity.Index;
    filter->reserve(identity.Count);
    index.ForEachKey(
        [&filter, count = identity.Count](int i, QLatin1StringView latin1, QStringView wide, bool isWide) {
            if (i < count) filter->add(isWide ? KeySignature(wide) : KeySignature(latin1));
        });
    filter->m_store = identity.Store;
    filter->m_index = identity.Index;
    filter->m_count = identity.Count;
    // A few stores at most are open at a time; the oldest one read goes first.
    std::vector<KnownFilter>& known = knownFilters();
    if (known.size() >= 8) known.erase(known.begin());
    known.push_back({std::move(identity), filter});
    return filter;
}

} // namespace wf
