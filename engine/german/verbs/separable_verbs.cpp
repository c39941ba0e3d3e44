// Separable and multi-word verbs: a verb whose particle stands at the clause end ("er fängt morgen an")
// or whose fixed words stand apart from it ("er fährt gern Rad") is re-read as the entry of the whole
// verb, and the words that belonged to it are silenced. The reference dictionary lists such verbs under
// keys of the verb's base form, a blank and the other words ("fangen an", class 195; "fahren Rad", class
// 199), with the headword as the base form.

#include "engine/german/expression.h"
#include "foundation/language/language_table.h"

#include "dictionary/lookup/main_dictionary.h"
#include "dictionary/lookup/reference_dictionary.h"
#include "dictionary/sets/dictionaries_subset.h"
#include "engine/german/common/english_target.h"
#include "engine/german/common/sets.h"
#include "engine/german/common/verb_sets.h"
#include "engine/sentences/expressions.h"
#include "foundation/base/flat_cache_table.h"
#include "foundation/text/accent_folding.h"
#include "foundation/text/text_match.h"
#include "foundation/text/text_lists.h"
#include "foundation/text/text_hash.h"
#include "foundation/text/text_primitives.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>
#include <vector>

namespace wf {

// One split key of the reference dictionary. Its entry (class and headword) is read the first time a
// verb asks about the key: a base form has dozens of split keys, and a sentence asks about a few.
// A key taken from the store's key index is its normalised key, which is the stored key for nearly every
// key: the stored key is read (and the folded key confirmed) only when a verb asks about the key's first
// word (SplitKeyQuestions::Confirm).
struct TSeparableVerbKey {
    QString Key;    // as stored ("fangen an"); null until read, for a key taken from the key index
    QString Folded; // without umlauts, lower case
    int Index = -1; // the key's entry in the reference dictionary
    bool Confirmed = true; // Folded is the stored key's
    bool Read = false;
    TWordClass WordClass = ClassNoOutput;
    QString BaseForm; // the headword, without a homograph label
};

// The split keys of one base form, in the dictionary's order, and their order by the folded keys (plain
// code-unit order), so that a key and the keys it begins are found by binary search.
struct TSeparableVerbKeys {
    std::vector<TSeparableVerbKey> Keys;
    std::vector<int> ByFolded;
    qsizetype Shared = 0; // the units every folded key begins with (the base form and its blank)
    // The size of the folded base form and its blank, which begin every folded key, and the numbers
    // (firstWordCode) of the first words after them, sorted: a text whose first word after the base form
    // has none of these numbers is no key and begins none.
    qsizetype Prefix = 0;
    std::vector<quint64> FirstWords;
    QString FoldedBase; // the folded base form (without its blank), when there are keys
    // Keys taken from the key index and not confirmed yet; the units a stored key's cut or trimmed end
    // may begin with, folded (the cut delimiters of the store; and any unit below a blank).
    bool Unconfirmed = false;
    QString CutUnits;
    // The same as bits by ASCII unit (every unit below a blank among them), and whether a cut unit lies
    // beyond ASCII: the first words of most questions are asked about unit by unit.
    std::array<quint64, 2> CutMask{0xFFFFFFFFull, 0};
    bool CutBeyondAscii = false;
    std::vector<QString> ConfirmedWords; // the first words whose keys are confirmed
    int UnconfirmedKeys = 0;
};

// The split keys of each base form met during the run (they stay in place while others are added).
struct TSeparableVerbCache {
    TFlatCacheTable<QString, TSeparableVerbKeys> Keys;
};

using namespace Qt::StringLiterals;

namespace {

// Particle verbs never joined with their particle: the particle is a word of its own there.
const QString& NeverJoinedParticleVerbs() {
    static const QString list =
        u"<schlechtmachen><malnehmen><davonwollen><ankönnen><dafürkönnen><herankönnen><herauskönnen>"
        u"<hereinkönnen><herkönnen><herunterkönnen><hinkönnen><davonwollen><durchwollen><einwollen>"
        u"<heranwollen><hereinwollen><hinaufwollen><hineinwollen><ausmüssen><davonmüssen><herausmüssen>"
        u"<hereinmüssen><hermüssen><heruntermüssen><hineinmüssen><rausmüssen><durchdürfen><herausdürfen>"
        u"<herdürfen><hereindürfen><hindürfen><hinüberdürfen><zuhaben>"_s;
    return list;
}

// The letters below U+0100 folded as folded() folds them, where that takes one letter to one: ASCII
// lowered, the umlauts without their dots, "ß" kept; 0 for any other letter.
constexpr std::array<char16_t, 0x100> LatinFolds = [] {
    std::array<char16_t, 0x100> folds{};
    for (char16_t c = 0; c < 0x80; ++c)
        folds[c] = c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
    folds[u'ä'] = folds[u'Ä'] = u'a';
    folds[u'ö'] = folds[u'Ö'] = u'o';
    folds[u'ü'] = folds[u'Ü'] = u'u';
    folds[u'ß'] = u'ß';
    return folds;
}();

// A letter of the keys folded as folded() folds it, when that takes one letter to one: ASCII, the umlauts
// and "ß"; 0 for any other letter. (Keys are folded by the thousand, letter by letter.)
char16_t foldedLetter(char16_t c) {
    return c < 0x100 ? LatinFolds[c] : char16_t(0);
}

// The text without umlauts, in lower case. The keys are read by the thousand: the letters of German
// words are folded in place, any other text the long way.
QString folded(const QString& text) {
    QString result(text.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(result.data());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = foldedLetter(text[i].unicode());
        if (c == 0) return StripUmlauts(text, false).toLower();
        out[i] = c;
    }
    return result;
}

// Whether folded() folds every letter of the text by itself (no letter takes the long way).
bool foldsByLetter(QStringView text) {
    for (const QChar c : text)
        if (foldedLetter(c.unicode()) == 0) return false;
    return true;
}

// The text folded as folded() folds it, where it folds letter by letter; false (out unchanged) otherwise.
bool foldLatin1(QLatin1StringView text, QString& out) {
    QString result(text.size(), Qt::Uninitialized);
    char16_t* units = reinterpret_cast<char16_t*>(result.data());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = foldedLetter(char16_t(static_cast<unsigned char>(text[i].toLatin1())));
        if (c == 0) return false;
        units[i] = c;
    }
    out = std::move(result);
    return true;
}

// Appends a blank and the text folded as folded() folds it, with no text of its own for the folded letters.
void appendBlankFolded(QString& to, QStringView text) {
    const qsizetype at = to.size();
    to.resize(at + 1 + text.size());
    char16_t* out = reinterpret_cast<char16_t*>(to.data()) + at;
    *out++ = u' ';
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = foldedLetter(text[i].unicode());
        if (c == 0) {
            to.resize(at + 1);
            to += folded(text.toString());
            return;
        }
        out[i] = c;
    }
}

// The units of a text from the position on, for the plain code-unit order QString's operator< orders.
std::u16string_view unitsFrom(const QString& text, qsizetype from) {
    return std::u16string_view(reinterpret_cast<const char16_t*>(text.constData()) + from,
                               std::size_t(text.size() - from));
}

// Whether the key, folded and without its blanks, begins with bare (folded): a key of the run of a base
// form, told without building its folded text.
// (The keys of a key index are read as they lie there: Latin-1 where they fit, else UTF-16.)
template <typename View>
bool inFoldedRun(View key, const QString& bare) {
    qsizetype b = 0;
    for (qsizetype i = 0; i < key.size(); ++i) {
        if (b == bare.size()) return true;
        const char16_t unit = key[i].unicode();
        if (unit == u' ') continue;
        const char16_t c = foldedLetter(unit);
        if (c == 0) return folded(key.toString()).remove(u' ').startsWith(bare);
        if (c != bare[b].unicode()) return false;
        ++b;
    }
    return b == bare.size();
}

QString withoutLabel(const QString& base) {
    const qsizetype label = base.indexOf(u'\u00F7');
    return label > 0 ? base.left(label) : base;
}

// Whether the run of keys can be walked in the store's key index: the normalised keys there are the
// stored keys themselves, only cut at a bracket and trimmed (no characters stripped, no spelling converted),
// and the word form of an entry is its key. The folded base form must hold only letters a key keeps.
bool walkableInKeyIndex(TTransReferenceDictionary& reference, const QString& bare) {
    const TBaseDictionaryEntries* store = reference.Store;
    if (!store || reference.KeySeparator.isNull() || store->Separator != QString(reference.KeySeparator))
        return false;
    const TKeyIndex* keys = store->KeyIndex();
    if (!keys || keys->Count() != reference.Count() || !store->StripChars.isEmpty() || store->Transliterate)
        return false;
    for (const QChar ch : bare)
        if (ch.unicode() <= u' ' || foldedLetter(ch.unicode()) != ch.unicode() ||
            store->CutDelimiters.contains(ch))
            return false;
    return true;
}

// Whether a key whose normalised key is `normalised` may be a split key of bare (folded): anything but
// a normalised key longer than bare that visibly does not begin with bare and a blank.
template <typename View>
bool maySplitKey(View normalised, const QString& bare) {
    if (normalised.size() <= bare.size()) return true; // cut or trimmed: the stored key decides
    for (qsizetype i = 0; i < bare.size(); ++i) {
        const char16_t c = foldedLetter(normalised[i].unicode());
        if (c == 0) return true;
        if (c != bare[i].unicode()) return false;
    }
    return normalised[bare.size()].unicode() == u' ';
}

// The split keys beginning with the base form and a blank. The keys are read from the position of the
// base form on while their text without blanks still begins with the base form, so that an order that
// passes over blanks finds them as well as one that sorts them first. Such a run holds the compounds of the
// base form too ("Regenbogen" in the run of "regen"): where the store's key index has the keys, the run is
// walked there and only the entries that may be split keys are read.
// With fromIndex, a Latin-1 key of the index longer than the base form and its blank is taken as its
// normalised key, unconfirmed, without reading the stored key. The normalised key is the stored key
// without a cut or trimmed end (or trimmed start): a stored key that differs has a folded key that begins
// with the folded normalised key and goes on with a unit below a blank or a folded cut delimiter, or has
// no folded key beginning with the base form at all.
std::vector<TSeparableVerbKey> readSplitKeys(TTransReferenceDictionary& reference, const QString& base,
                                             bool fromIndex) {
    std::vector<TSeparableVerbKey> keys;
    const QString bare = folded(base);
    const QString prefix = bare + u' ';
    int index = -1;
    reference.FindWord(base + u' ', index);
    const int count = reference.Count();
    if (index < 0) index = 0;
    const int start = qMin(index, count);
    const auto take = [&](int k, const QString& key) {
        QString f = folded(key);
        if (!f.startsWith(prefix)) return;
        TSeparableVerbKey& added = keys.emplace_back();
        added.Key = key;
        added.Folded = std::move(f);
        added.Index = k;
    };

    if (walkableInKeyIndex(reference, bare)) {
        TBaseDictionaryEntries* store = reference.Store;
        const TKeyIndex& index = *store->KeyIndex();
        TKeyText keyText;        // the text of the key read last, when it is UTF-16
        QLatin1StringView latin; // the text of the key read last, when it is Latin-1
        bool latinKey = false;
        // The folded base form in Latin-1 (a walkable base form's letters all are), compared with a key's
        // units as they lie in the index.
        const QByteArray bareLatin = bare.toLatin1();
        // The key's run test and split-key test (-1: out of the run; 0: in it, no split key; 1: may be one),
        // on the key as it lies in the index.
        const auto test = [&](int k, bool runTest) {
            latinKey = index.Latin1Key(k, latin);
            if (latinKey) {
                // Most keys of the run begin with the folded base form itself (its letters fold to themselves),
                // or with it but for a first letter that folds to its first ("Machen", "Machenschaft"): in the
                // run, and may be split keys where the base form ends or a blank follows it (as the run and
                // split-key tests below answer for them).
                if (latin.size() >= bare.size() &&
                    (bare.isEmpty() ||
                     (std::memcmp(bareLatin.constData() + 1, latin.data() + 1, std::size_t(bare.size() - 1)) == 0 &&
                      (latin.data()[0] == bareLatin.front() ||
                       foldedLetter(char16_t(static_cast<unsigned char>(latin.data()[0]))) == bare.front().unicode()))))
                    return latin.size() == bare.size() || latin[bare.size()] == u' ' ? 1 : 0;
                if (runTest && !inFoldedRun(latin, bare)) return -1;
                return maySplitKey(latin, bare) ? 1 : 0;
            }
            const QStringView wide = index.Key(k, keyText);
            if (runTest && !inFoldedRun(wide, bare)) return -1;
            return maySplitKey(wide, bare) ? 1 : 0;
        };
        // The word form of the key's entry as WordFormAt reads it from such a store (its separator is the
        // dictionary's): the stored key up to its first separator.
        const auto wordForm = [&](int k) {
            QString key = store->GetKey(k);
            if (key.isEmpty()) return reference.WordFormAt(k);
            const qsizetype at = key.indexOf(reference.KeySeparator);
            return at < 0 ? key : key.left(at);
        };
        // The key read last, taken as its normalised key (its word form up to the separator, folded in
        // place); false where the stored key must be read: a key no longer than the base form and its
        // blank may be a cut one that begins with them.
        const auto takeFromIndex = [&](int k) {
            if (!fromIndex || !latinKey) return false;
            QLatin1StringView form = latin;
            const char16_t separator = reference.KeySeparator.unicode();
            if (const void* at = separator <= 0xFF && !form.isEmpty()
                                     ? std::memchr(form.data(), separator, std::size_t(form.size()))
                                     : nullptr)
                form = form.first(static_cast<const char*>(at) - form.data());
            if (form.size() < prefix.size()) return false;
            QString f;
            if (!foldLatin1(form, f)) f = folded(QString(form));
            if (f.size() < prefix.size()) return false;
            if (!std::equal(prefix.cbegin(), prefix.cend(), f.cbegin())) return true;
            if (keys.empty()) keys.reserve(16);
            TSeparableVerbKey& added = keys.emplace_back();
            added.Folded = std::move(f);
            added.Index = k;
            added.Confirmed = false;
            return true;
        };
        int first = start;
        while (first > 0 && test(first - 1, true) >= 0)
            --first;
        // Each key of the run is read from the index once: the run test and the split-key test share it.
        for (int k = first; k < count; ++k) {
            const int found = test(k, k >= start);
            if (found < 0) break;
            if (found > 0 && !takeFromIndex(k)) take(k, wordForm(k));
        }
        return keys;
    }

    // The keys of the run before the position, read once going back and taken in their order.
    QStringList before;
    for (int k = start - 1; k >= 0; --k) {
        QString key = reference.WordFormAt(k);
        if (!inFoldedRun(QStringView(key), bare)) break;
        before.append(std::move(key));
    }
    for (qsizetype n = before.size() - 1; n >= 0; --n)
        take(start - 1 - int(n), before[n]);
    for (int k = start; k < count; ++k) {
        const QString key = reference.WordFormAt(k);
        if (!inFoldedRun(QStringView(key), bare)) break;
        take(k, key);
    }
    return keys;
}

// Whether an English target reads the phrase (a folded key) as a phrase. A verb with a plain adverb of manner or
// time reads word by word in English: "schnell laufen" run fast, not an idiom of the lexicon ("run like a
// house on fire") that swallows the adverb. A phrase holding "nicht" ("nicht genug haben" lack) is read word
// by word too: the negation of the clause would negate the phrase's meaning a second time ("do not lack").
// "werden" with a comparative reads word by word in English ("wird schöner" gets nicer).
bool readsAsEnglishPhrase(QStringView key, bool werden) {
    // The keys are read by the thousand: the words of a key are looked at in place.
    const qsizetype blank = key.indexOf(u' ');
    const bool oneBlank = blank >= 0 && key.indexOf(u' ', blank + 1) < 0;
    if (oneBlank && IsWordInTagList(key.sliced(blank + 1),
                                    u"<schnell><langsam><laut><leise><fruh><spat><weit><hoch><tief><lange>"
                                    u"<oft><viel><wenig><gerade>"_tags,
                                    false, false))
        return false;
    for (const QStringView word : key.tokenize(u' '))
        if (word == u"nicht"_s) return false;
    return !(werden && oneBlank && key.endsWith(u"er"));
}

// A number for the text's first word after the units `from` on (up to its next blank or its end): its
// size and its first three units. Two equal words have the same number.
quint64 firstWordCode(QStringView text, qsizetype from) {
    qsizetype end = from;
    while (end < text.size() && text[end] != u' ')
        ++end;
    quint64 code = quint64(std::min<qsizetype>(end - from, 0xFFFF)) << 48;
    for (qsizetype i = from, shift = 32; i < end && shift >= 0; ++i, shift -= 16)
        code |= quint64(text[i].unicode()) << shift;
    return code;
}

// The split keys of a base form, read by readSplitKeys; prefix: the size of the folded base form and its
// blank, which every key begins with.
TSeparableVerbKeys prepareSplitKeys(std::vector<TSeparableVerbKey> keys, qsizetype prefix,
                                    const TTransReferenceDictionary& reference) {
    TSeparableVerbKeys prepared;
    prepared.Keys = std::move(keys);
    prepared.Prefix = prefix;
    for (const TSeparableVerbKey& key : prepared.Keys)
        prepared.UnconfirmedKeys += key.Confirmed ? 0 : 1;
    prepared.Unconfirmed = prepared.UnconfirmedKeys > 0;
    if (prepared.Unconfirmed && reference.Store)
        for (const QChar c : std::as_const(reference.Store->CutDelimiters)) {
            const QString f = folded(QString(c));
            if (!f.isEmpty()) prepared.CutUnits += f.front();
        }
    for (const QChar c : std::as_const(prepared.CutUnits)) {
        const char16_t unit = c.unicode();
        if (unit < 128)
            prepared.CutMask[unit >> 6] |= quint64(1) << (unit & 63);
        else
            prepared.CutBeyondAscii = true;
    }
    if (!prepared.Keys.empty()) prepared.FoldedBase = prepared.Keys.front().Folded.left(prefix - 1);
    prepared.FirstWords.reserve(prepared.Keys.size());
    for (const TSeparableVerbKey& key : prepared.Keys)
        prepared.FirstWords.push_back(firstWordCode(key.Folded, prefix));
    std::sort(prepared.FirstWords.begin(), prepared.FirstWords.end());
    prepared.FirstWords.erase(std::unique(prepared.FirstWords.begin(), prepared.FirstWords.end()),
                              prepared.FirstWords.end());
    prepared.ByFolded.resize(prepared.Keys.size());
    if (!prepared.Keys.empty()) {
        const QString& first = prepared.Keys.front().Folded;
        qsizetype shared = first.size();
        for (const TSeparableVerbKey& key : prepared.Keys) {
            // (Every key begins with the prefix.)
            qsizetype n = std::min(shared, prefix);
            while (n < shared && n < key.Folded.size() && key.Folded[n] == first[n])
                ++n;
            shared = n;
        }
        prepared.Shared = shared;
    }
    for (std::size_t k = 0; k < prepared.ByFolded.size(); ++k)
        prepared.ByFolded[k] = int(k);
    // The dictionary's order is mostly the folded keys' order already: then there is nothing to sort (a
    // stable sort leaves keys in order where they are).
    const auto byFolded = [&](int a, int b) { return prepared.Keys[a].Folded < prepared.Keys[b].Folded; };
    if (!std::is_sorted(prepared.ByFolded.begin(), prepared.ByFolded.end(), byFolded))
        std::stable_sort(prepared.ByFolded.begin(), prepared.ByFolded.end(), byFolded);
    return prepared;
}

// What the verbs of a base form ask of its split keys, reading each key's entry when first needed.
class SplitKeyQuestions {
public:
    SplitKeyQuestions(TSeparableVerbKeys& keys, TTransReferenceDictionary& reference, const QString& base,
                      bool english, bool werden)
        : m_keys(keys), m_reference(reference), m_base(base), m_english(english), m_werden(werden) {}

    const TSeparableVerbKey& Read(TSeparableVerbKey& key) {
        if (!key.Read) {
            const TReference& record = m_reference.GetReference(key.Index);
            key.WordClass = WordClassFromCode(record.WordClass);
            key.BaseForm = withoutLabel(record.BaseForm);
            key.Read = true;
        }
        return key;
    }
    // A particle verb that may join its particle.
    bool IsParticle(TSeparableVerbKey& key) {
        return Read(key).WordClass == ClassDeZuParticipleEmOrPrefixKey &&
               !IsWordInTagList(key.BaseForm, NeverJoinedParticleVerbs(), true, false);
    }
    // A verb phrase the target reads as one.
    bool IsPhrase(TSeparableVerbKey& key) {
        return Read(key).WordClass == ClassDeVerbPhraseKey &&
               (!m_english || readsAsEnglishPhrase(key.Folded, m_werden));
    }
    // False only when no key is the text or begins with it and a blank: the text begins as the keys do
    // and its first word after the base form is the first word of none of them. (An unconfirmed key has
    // the first word of its stored key unless that word holds a unit of a cut or trimmed end.)
    bool MayBeginKey(const QString& text) const {
        const qsizetype prefix = m_keys.Prefix;
        if (m_keys.Keys.empty() || text.size() <= prefix ||
            QStringView(text).first(prefix) != QStringView(m_keys.Keys.front().Folded).first(prefix))
            return true;
        return std::binary_search(m_keys.FirstWords.cbegin(), m_keys.FirstWords.cend(),
                                  firstWordCode(text, prefix)) ||
               (m_keys.Unconfirmed && firstWordHoldsCutUnit(text));
    }
    // MayBeginKey for the folded base form, a blank and the part folded (the text the phrase and particle
    // searches write for a first word), told from the part without writing that text; true where a unit of
    // the part does not fold by itself (the text then decides). Most first words begin no key: their
    // search ends here.
    bool MayBeginKeyWith(QStringView part) const {
        if (m_keys.Keys.empty() || part.isEmpty()) return true;
        QVarLengthArray<char16_t, 32> units(part.size());
        for (qsizetype i = 0; i < part.size(); ++i) {
            const char16_t c = foldedLetter(part[i].unicode());
            if (c == 0) return true;
            units[i] = c;
        }
        const QStringView word(units.constData(), units.size());
        return std::binary_search(m_keys.FirstWords.cbegin(), m_keys.FirstWords.cend(), firstWordCode(word, 0)) ||
               (m_keys.Unconfirmed && holdsCutUnit(word, 0));
    }
    // Confirms the keys a question about the text meets: the keys whose first word after the base form
    // is the text's, or all keys where that word holds a unit that may begin a cut or trimmed end (a cut
    // key's first word may then be the text's), or where the text does not begin as the keys do. A key
    // whose stored key folds otherwise has the keys of the base form read again, all from the stored keys.
    void Confirm(const QString& text) {
        if (!m_keys.Unconfirmed) return;
        const qsizetype prefix = m_keys.Prefix;
        bool stale = false;
        if (text.size() < prefix ||
            QStringView(text).first(prefix) != QStringView(m_keys.Keys.front().Folded).first(prefix) ||
            firstWordHoldsCutUnit(text)) {
            for (TSeparableVerbKey& key : m_keys.Keys)
                stale = stale || !confirm(key);
            if (!stale) m_keys.Unconfirmed = false;
        } else {
            qsizetype end = prefix;
            while (end < text.size() && text[end] != u' ')
                ++end;
            const QStringView word = QStringView(text).first(end);
            for (const QString& confirmed : m_keys.ConfirmedWords)
                if (confirmed == word) return;
            QString& first = m_prefix;
            first.resize(0);
            first += word;
            for (auto at = lowerBound(first); at != m_keys.ByFolded.end() && !stale; ++at) {
                TSeparableVerbKey& key = m_keys.Keys[*at];
                if (!QStringView(key.Folded).startsWith(word)) break;
                if (key.Folded.size() == end || key.Folded[end] == u' ') stale = !confirm(key);
            }
            if (!stale) m_keys.ConfirmedWords.push_back(word.toString());
        }
        if (!stale && m_keys.UnconfirmedKeys == 0) m_keys.Unconfirmed = false;
        if (stale) {
            const QString foldedBase = m_keys.FoldedBase;
            m_keys = prepareSplitKeys(readSplitKeys(m_reference, m_base, false), prefix, m_reference);
            if (m_keys.FoldedBase.isEmpty()) m_keys.FoldedBase = foldedBase;
        }
    }
    // Whether a particle verb's folded key is the text.
    bool HasParticle(const QString& text) {
        if (!MayBeginKey(text)) return false;
        Confirm(text);
        for (auto at = lowerBound(text); at != m_keys.ByFolded.end() && m_keys.Keys[*at].Folded == text; ++at)
            if (IsParticle(m_keys.Keys[*at])) return true;
        return false;
    }
    // Whether a phrase's folded key is the text, and whether one begins with it and a blank.
    void FindPhrase(const QString& text, bool& found, bool& continues) {
        found = false;
        continues = false;
        if (!MayBeginKey(text)) return;
        Confirm(text);
        auto at = lowerBound(text);
        for (; at != m_keys.ByFolded.end() && m_keys.Keys[*at].Folded == text && !found; ++at)
            found = IsPhrase(m_keys.Keys[*at]);
        continues = found;
        if (continues) return;
        // The keys that begin with text + ' ' follow one another from the first that is not less.
        // One buffer for the prefix of every question.
        QString& prefix = m_prefix;
        prefix.resize(0);
        prefix += text;
        prefix += u' ';
        for (at = lowerBound(prefix); at != m_keys.ByFolded.end() && m_keys.Keys[*at].Folded.startsWith(prefix) &&
                                      !continues;
             ++at)
            continues = IsPhrase(m_keys.Keys[*at]);
    }

private:
    // Whether the text's first word after the base form holds a unit that may begin a cut or trimmed end
    // of a stored key, folded.
    bool firstWordHoldsCutUnit(const QString& text) const { return holdsCutUnit(text, m_keys.Prefix); }
    // Whether the word from the position on (up to its blank) holds such a unit.
    bool holdsCutUnit(QStringView text, qsizetype from) const {
        for (qsizetype i = from; i < text.size() && text[i] != u' '; ++i) {
            const char16_t unit = text[i].unicode();
            if (unit < 128) {
                if ((m_keys.CutMask[unit >> 6] >> (unit & 63)) & 1) return true;
                continue;
            }
            if (!m_keys.CutBeyondAscii) continue;
            for (const QChar cut : std::as_const(m_keys.CutUnits))
                if (cut.unicode() == unit) return true;
        }
        return false;
    }
    // Whether the key's folded key is its stored key's (read now where it was taken from the key index).
    bool confirm(TSeparableVerbKey& key) {
        if (key.Confirmed) return true;
        QString stored = m_reference.WordFormAt(key.Index);
        if (folded(stored) != key.Folded) return false;
        key.Key = std::move(stored);
        key.Confirmed = true;
        --m_keys.UnconfirmedKeys;
        return true;
    }
    // The first key not less than the text. Every key begins with the same units: a text that begins with
    // them too is compared from there on.
    std::vector<int>::const_iterator lowerBound(const QString& text) const {
        qsizetype from = m_keys.Shared;
        if (from > 0 && (text.size() < from ||
                         QStringView(text).first(from) != QStringView(m_keys.Keys.front().Folded).first(from)))
            from = 0;
        const std::u16string_view t = unitsFrom(text, from);
        return std::lower_bound(m_keys.ByFolded.cbegin(), m_keys.ByFolded.cend(), t,
                                [this, from](int k, std::u16string_view rest) {
                                    return unitsFrom(m_keys.Keys[k].Folded, from) < rest;
                                });
    }

    TSeparableVerbKeys& m_keys;
    QString m_prefix;
    TTransReferenceDictionary& m_reference;
    const QString& m_base;
    bool m_english;
    bool m_werden;
};

bool negationOnly(const QString& words) {
    const QStringList parts = words.split(u' ', Qt::SkipEmptyParts);
    for (const QString& part : parts)
        if (part.compare(u"nicht"_s, Qt::CaseInsensitive) != 0) return false;
    return !parts.isEmpty();
}

} // namespace

void TExpressionDe::JoinSeparableVerbs() {
    for (int i = 0; IsValidIndex(i); ++i)
        JoinVerbPhrase(i, false);
}

bool TExpressionDe::JoinVerbPhrase(int v, bool phrasesOnly) {
    if (!IsValidIndex(v) || !Subset || !Subset->ReferenceDictionary) return false;
    TExprWordsDe* words = GetWords();
    TExprWordDe* verb = words->GetWord(v);
    if (verb->WordClass < ClassDeInfinitiveBeforeModal || verb->WordClass > ClassDeVerbPhraseKey ||
        verb->Text.contains(u' '))
        return false;
    const QString base = StripTrailingDigits(verb->BaseForm);
    if (base.isEmpty()) return false;

    // Candidates: the keys of the base form are read and prepared once a run.
    TSeparableVerbKeys* prepared = nullptr;
    TSeparableVerbKeys ownKeys;
    if (Owner && Owner->SeparableVerbs) {
        std::shared_ptr<TSeparableVerbCache>& shared = Owner->SeparableVerbs->Cache;
        if (!shared) shared = std::make_shared<TSeparableVerbCache>();
        auto& cache = shared->Keys;
        const std::size_t hash = QuickTextHash(base);
        prepared = cache.Find(hash, [&base](const QString& kept) { return kept == base; });
        // Moved in: the keys of a base form are many.
        if (!prepared)
            prepared = &cache.Add(hash, base,
                                  prepareSplitKeys(readSplitKeys(*Subset->ReferenceDictionary, base, true),
                                                   folded(base).size() + 1, *Subset->ReferenceDictionary));
    } else {
        ownKeys = prepareSplitKeys(readSplitKeys(*Subset->ReferenceDictionary, base, true), folded(base).size() + 1,
                                   *Subset->ReferenceDictionary);
        prepared = &ownKeys;
    }
    if (prepared->Keys.empty()) return false;
    std::vector<TSeparableVerbKey>* keys = &prepared->Keys;
    SplitKeyQuestions ask(*prepared, *Subset->ReferenceDictionary, base, TargetLanguage == LanguageEnglish,
                          base == u"werden"_s);
    const bool particles = !phrasesOnly && WordClassInSet(v, german::VerbFormClasses());

    // Search range.
    const int count = words->GetCount();
    const int d = v + 1;
    int last = count - 1;
    static const TWordClassSet perfectParticiples =
        DeClassSetOf({ClassDePastParticiple, ClassDeWerdenPassiveParticiple, ClassDeStatePassiveParticiple});
    static const TWordClassSet anyVerbForm =
        ClassRanges({{ClassDeInfinitiveBeforeModal, ClassDeInfinitiveWithZu},
                     {ClassDePastParticiple, ClassDeLastPastParticipleClass},
                     {ClassDeWerdenPassiveParticiple, ClassDeStatePassiveParticiple}});
    static const TWordClassSet declinedParticiples =
        ClassRanges({{ClassDePresentParticipleE, ClassDeLastPresentParticipleClass},
                     {ClassDePastParticipleE, ClassDeLastPastParticipleClass}});
    // Verb forms that end a stretch searched backwards: 98-147 and 149.
    static const TWordClassSet stretchVerbs = [] {
        TWordClassSet set = german::VerbFormClasses();
        IncludeInSet(set, ClassDeInfinitiveBeforeModal);
        IncludeInSet(set, ClassDeDependentInfinitive);
        return set;
    }();
    if (WordClassInSet(v, perfectParticiples) || WordHasFeature(v, FeatPerfTense)) {
        int first = -1, clauseLast = -1;
        GetClauseBounds(v, first, clauseLast);
        int finite = -1;
        for (int j = first; j >= 0 && j <= clauseLast && finite < 0; ++j)
            if (WordClassInSet(j, german::VerbFormClasses())) finite = j;
        if (finite < 0 || finite < v) {
            for (int j = d; j < count; ++j)
                if (WordClassInSet(j, anyVerbForm)) {
                    last = d;
                    break;
                }
        }
    } else if (WordClassInSet(v, declinedParticiples)) {
        last = IsInNounGroup(v) ? GetNounGroupHead(v) : v;
    }

    // The second part of a comparison ("trinke lieber Tee als Kaffee", "fahre lieber mit dem Zug als mit dem
    // Auto") is no part of the verb's phrase: the search ends before its "als".
    {
        bool comparing = false;
        for (int k = d; k <= last && k < count; ++k) {
            if (WordInList(k, u"<lieber><eher><mehr><weniger>"_tags, true) ||
                WordClassInSet(k, german::ComparativeClasses()))
                comparing = true;
            else if (comparing && WithoutSenseNumber(words->GetWord(k)->Text) == u"als"_s) {
                last = k - 1;
                break;
            }
        }
    }
    static const TWordClassSet zuInfinitives =
        DeClassSetOf({ClassDeInfinitive, ClassDeInfinitiveOrParticiple, ClassDeInfinitiveWithZu});
    const auto afterComma = [&](int c) { return WordIs(c - 1, u","_s); };
    // A one-word match that is no preposition, after a comma and before a noun group, is an object.
    const auto objectAfterComma = [&](int c) {
        return !WordCategoryIs(c, CatPreposition) && afterComma(c) && IsInNounGroup(c + 1);
    };
    // A word that can open a noun phrase ("an allen Bahnhöfen", "an einem Tag"): the preposition before it
    // is no particle, even where the word was not read into a group.
    const auto opensNounPhrase = [&](int k) {
        if (!IsValidIndex(k)) return false;
        if (WordInList(k, german::GermanArticleForms(), true)) return true;
        const TWordClassSet classes = words->GetWord(k)->Meanings.GetWordClasses(true, false);
        return (classes & (german::DeterminerClasses() | german::NumeralClasses())).any();
    };
    QString match;
    int matchStart = -1, matchLength = 0;
    bool particleMatch = false;
    const QString& foldedBase = prepared->FoldedBase; // folded(base): every key begins with it and a blank

    // An adjective of the clause before word c, outside noun groups, joined to it by "und" or "oder".
    const auto coordinatedPredicate = [&](int c) {
        for (int k = d + 1; k < c; ++k)
            if (WordInList(k, u"<und><oder>"_tags) && WordCategoryIs(k - 1, CatAdjective) &&
                !IsInNounGroup(k - 1))
                return true;
        return false;
    };

    // The separable particle.
    if (particles) {
        // "base particle" folded, built in place where every letter of both folds by itself (folded() then
        // folds the joined text letter by letter too), else the long way.
        // The candidate keeps the folded base form at its start: each word is written after it.
        const bool baseByLetter = foldsByLetter(base);
        QString candidate;
        candidate.reserve(foldedBase.size() + 32);
        candidate += foldedBase;
        bool startsWithBase = true;
        // The sentence's last word read as a verb form may still be the particle when it has another
        // reading: "Der Kopf tut weh" (weh, also a form of "wehen").
        const auto particleHomograph = [&](int c) {
            if (!WordClassInSet(c, german::VerbFormClasses())) return false;
            if (IsValidIndex(c + 1) && !WordInList(c + 1, u"<.><!><?>"_tags)) return false;
            const TWordClassSet classes = words->GetWord(c)->Meanings.GetWordClasses(true, false);
            return (classes & ~german::VerbFormClasses()).any();
        };
        for (int c = d; c <= last && c < count; ++c) {
            if (!particleHomograph(c) && (WordClassInSet(c, german::VerbFormClasses()) ||
                                          WordIs(c, u"wenn"_s) || WordHasFeature(c, FeatClauseStart)))
                break;
            // A fixed pair of adverbs ("läuft hin und her", "geht auf und ab") gives the verb no particle.
            if (const int pairLast = german::FixedAdverbPairAt(*this, c); pairLast > 0) {
                c = pairLast;
                continue;
            }
            TExprWordDe* word = words->GetWord(c);
            // (A word no key can begin with after the base form, without writing the candidate.)
            if (baseByLetter && !ask.MayBeginKeyWith(word->Text)) continue;
            if (baseByLetter && foldsByLetter(word->Text)) {
                if (startsWithBase) {
                    candidate.resize(foldedBase.size());
                } else {
                    candidate.resize(0);
                    candidate += foldedBase;
                    startsWithBase = true;
                }
                appendBlankFolded(candidate, word->Text);
            } else {
                candidate = folded(base + u' ' + word->Text);
                startsWithBase = false;
            }
            if (!ask.HasParticle(candidate) || !word->ContractedForm.isEmpty()) continue;
            if (WordCategoryIs(c, CatPreposition) && (IsInNounGroup(c + 1) || opensNounPhrase(c + 1))) continue;
            if (objectAfterComma(c)) continue;
            if (WordIs(c, u"um"_s) && afterComma(c)) {
                // "..., um ... zu" + infinitive: the opener of an infinitive clause.
                bool infinitiveClause = false;
                for (int j = c + 1; j < count; ++j) {
                    const bool zu = WordIs(j, u"zu"_s) && WordClassInSet(j + 1, zuInfinitives);
                    const TWordClass wordClass = words->GetWord(j)->WordClass;
                    if (zu || InSet(german::VerbForms(), wordClass) ||
                        wordClass == ClassDeOneWordZuInfinitive) {
                        infinitiveClause = zu || wordClass == ClassDeOneWordZuInfinitive;
                        break;
                    }
                }
                if (infinitiveClause) continue;
            }
            if (WordIs(c, u"zu"_s) && WordClassInSet(c + 1, zuInfinitives)) continue;
            if (WordIs(c, u"ein"_s)) {
                const int next = SkipAdverbs(c + 1, false);
                if (IsInNounGroup(next) && !IsInPrepositionalGroup(next)) continue;
                if (WordCategoryIs(c - 1, CatPreposition) && IsInPrepositionalGroup(c + 1)) continue;
            }
            match = base + u' ' + word->Text;
            matchStart = c;
            matchLength = 1;
            particleMatch = true;
            break;
        }
    }

    // The words of a phrase from c on, one at a time: each time the text built is a key, it is the match.
    // A contracted preposition counts as written ("zum" for "zu dem"). The scan ends before `end`.
    // Folding goes letter by letter, so the folded text grows with the words.
    // The folded text of every scan, with room for a few words, so that it grows in place. The text as
    // written is built only for a key found: most scans find none.
    // It keeps the folded base form at its start.
    QString f;
    f.reserve(foldedBase.size() + 48);
    f += foldedBase;
    QVarLengthArray<QStringView, 8> wordTexts;
    const auto buildPhrase = [&](int c, int end, QString& found, int& length) {
        wordTexts.clear();
        int used = 0;
        for (int j = c; j < end && j < count;) {
            TExprWordDe* word = words->GetWord(j);
            int step = 1;
            QStringView part = textmatch::withoutTrailingDigits(word->Text);
            if (!word->ContractedForm.isEmpty() && WordHasFeature(j + 1, FeatGermanArticleSplitOff)) {
                part = word->ContractedForm;
                step = 2;
            }
            // (The first word's answer, without writing it.)
            if (j == c) {
                if (!ask.MayBeginKeyWith(part)) break;
                f.resize(foldedBase.size());
            }
            wordTexts.append(part);
            appendBlankFolded(f, part);
            used += step;
            j += step;
            bool whole = false, continues = false;
            ask.FindPhrase(f, whole, continues);
            if (!continues) break;
            if (whole) {
                found = base;
                for (const QStringView p : wordTexts) {
                    found += u' ';
                    found += p;
                }
                length = used;
            }
        }
    };

    // A phrase after the verb.
    if (match.isEmpty()) {
        for (int c = d; c <= last && c < count; ++c) {
            if (WordHasFeature(c, FeatClauseStart)) break;
            if (c != d && WordClassInSet(c - 1, stretchVerbs)) break;
            QString found;
            int length = 0;
            buildPhrase(c, count, found, length);
            if (length == 1 && objectAfterComma(c)) continue;
            // A noun a measure counts ("trank zwei Tassen Kaffee") is no part of the verb's phrase ("Kaffee
            // trinken" drink coffee): the measure is the object.
            if (length == 1 && WordHasFeature(c, FeatPartitiveAfterMeasure)) continue;
            // A predicative adjective joined by "und" to another ("wird sonnig und warm") is no part of a
            // phrase of the verb ("warm werden"): both adjectives are the predicate.
            if (length == 1 && WordCategoryIs(c, CatAdjective) && coordinatedPredicate(c)) continue;
            if (length > 0) {
                match = found;
                matchStart = c;
                matchLength = length;
                break;
            }
        }
    }

    // A phrase before the verb, within its clause part.
    if (match.isEmpty()) {
        const bool stopAtComma =
            WordClassIs(v, ClassDeOneWordZuInfinitive) || WordClassIs(v, ClassDeInfinitiveWithZu);
        int start = v;
        bool nounGroup = false;
        for (int j = v - 1; j >= 0; --j) {
            if (WordClassInSet(j, stretchVerbs)) break;
            if (stopAtComma && WordIs(j, u","_s)) break;
            start = j;
            nounGroup = nounGroup || IsInNounGroup(j);
            if (WordHasFeature(j, FeatClauseStart)) break;
        }
        // The "noch" of "weder ... noch" links two parts; it is no part of a phrase ("noch wissen").
        int weder = -1;
        for (int k = 0; k < v && weder < 0; ++k)
            if (WordIs(k, u"weder"_s, true)) weder = k;
        for (int c = start; c < v; ++c) {
            if (weder >= 0 && c > weder && WordIs(c, u"noch"_s, true)) continue;
            QString found;
            int length = 0;
            buildPhrase(c, v, found, length);
            if (length == 0) continue;
            if (length == 1 && objectAfterComma(c)) continue;
            if (length == 1 && WordHasFeature(c, FeatPartitiveAfterMeasure)) continue;
            if (folded(found) == u"sein da"_s && nounGroup) continue;
            match = found;
            matchStart = c;
            matchLength = length;
            break;
        }
    }

    if (match.isEmpty()) return false;
    // A phrase whose other words are only negation ("nicht wissen") would swallow the negation: the
    // verb keeps its own reading and the negation passes see the "nicht".
    if (negationOnly(match.mid(base.size()))) return false;
    if (WordHasFeature(v, FeatPerfOper) || WordHasFeature(v, FeatPerfModal)) {
        verb->DebugMarkers += u"[OPER+ZWROT="_s + match + u']';
        return false;
    }

    // The record of the match and the entry of its headword.
    // The search ignores umlauts; the record must not differ from the words in one: "schon gemacht"
    // (already done) is no "schön gemacht" (dressed up).
    const QString matchFolded = folded(match);
    const QString matchLower = match.toLower();
    const TSeparableVerbKey* record = nullptr;
    for (auto it = keys->rbegin(); it != keys->rend(); ++it) {
        if (it->Folded != matchFolded) continue;
        // (The question that found the match confirmed the keys of its first word: their stored keys are read.)
        if (it->Key.isNull()) it->Key = Subset->ReferenceDictionary->WordFormAt(it->Index);
        if (it->Key.toLower() == matchLower || folded(it->Key) == it->Key.toLower()) {
            record = &ask.Read(*it);
            break;
        }
    }
    if (!record || record->BaseForm.isEmpty()) return false;
    TTransMainDictionary* main = Subset->MainDictionary.get();
    if (!main) return false;
    TDictFindOptions request;
    InitFindOptions(record->BaseForm, false, request);
    if (!main->Find(request) || request.Word.compare(record->BaseForm, Qt::CaseInsensitive) != 0)
        return false;
    const TTransDictionaryEntry* entry = verb->ParsedEntry(main, request.Index);
    if (!entry) return false;
    const int entryIndex = request.Index;
    const TSeparableVerbKey chosen = *record; // the cache may grow below

    // The particle or the phrase's words produce no output.
    for (int c = matchStart; c >= 0 && c < matchStart + matchLength && c < count; ++c)
        words->GetWord(c)->SetWordClass(ClassNoOutput);

    const QString ownBase = verb->BaseForm;
    const QString ownBaseBare = StripTrailingDigits(ownBase);
    bool changed = false;
    TMeanings& meanings = verb->Meanings;
    for (int m = 0; m < meanings.GetCount(); ++m) {
        TMeaning& meaning = meanings.GetItem(m);
        if (meaning.DictionaryKind != DictKindMain && meaning.DictionaryKind != DictKindSp) continue;
        const QString meaningBase = withoutLabel(meaning.BaseForm);
        if (meaningBase != ownBase && meaningBase != ownBaseBare) continue;
        meaning.BaseForm = chosen.BaseForm;
        meaning.DictionaryKind = DictKindMain;
        meaning.EntryIndex = entryIndex;
        meaning.Entry.Assign(*entry);
        meaning.Entry.Headword = entry->Headword;
        meaning.Entry.DeleteHiddenMeanings();
        meaning.Entry.DeleteMarkedMeanings();
        verb->BaseForm = chosen.BaseForm;
        QString source = match;
        source.replace(0, base.size(), verb->Text);
        verb->SourceToken = source;
        changed = true;
        if (particleMatch) JoinVerbPhrase(v, true);
    }
    if (changed) verb->MarkVerbMeanings();
    return changed;
}

} // namespace wf
