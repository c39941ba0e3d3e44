// The headwords ending in a hyphen, for the quick refusal of the compound splitting's hyphen tries.

#include "engine/german/german_compound_hyphens.h"

#include "dictionary/lookup/reference_dictionary.h"
#include "dictionary/lookup/trans_dictionary.h"
#include "dictionary/rules/affix_rules.h"
#include "dictionary/stores/dictionary_entries.h"
#include "foundation/text/letter_classes.h"

#include <algorithm>

namespace wf {

namespace {

// A store read entry by entry (without a key index) only up to this size: the stores of the tests and
// of small dictionaries.
constexpr int SmallStore = 20000;

// The "÷" that starts the tail a lookup cuts off before it searches.
constexpr QChar HomographMark = u'÷';

// Whether a lookup can compare the text with a beginning the way the affix rules do (case ignored by
// lowering or folding one character at a time): every way of ignoring case counts.
bool mayStartWith(QStringView text, QStringView start) {
    if (start.size() > text.size()) return false;
    for (qsizetype i = 0; i < start.size(); ++i) {
        const QChar a = text[i];
        const QChar b = start[i];
        if (a != b && LowerChar(a) != LowerChar(b) && a.toCaseFolded() != b.toCaseFolded()) return false;
    }
    return true;
}

// The keys of the store that end in a hyphen, as the lookup reads them (the key index when the store has
// one for all its entries, otherwise the entry texts of a small store); false when it cannot read them.
bool hyphenKeysOf(TTransDictionary* dictionary, QStringList& keys) {
    if (!dictionary || !dictionary->Store || dictionary->UsingResults) return false;
    const int count = dictionary->Count();
    const TKeyIndex* index = dictionary->Store->KeyIndex();
    if (index && index->Count() == count) {
        const char16_t* text = index->Text.data();
        for (int i = 0; i < count; ++i) {
            const quint32 begin = index->Entries[size_t(i)] & TKeyIndex::OffsetMask;
            const quint32 end = index->Entries[size_t(i) + 1] & TKeyIndex::OffsetMask;
            if (end > begin && text[end - 1] == u'-') keys << index->Key(i).toString();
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

TCompoundHyphenKeys::Tail TCompoundHyphenKeys::tailOf(const QString& signature) {
    const qsizetype wildcard = signature.lastIndexOf(HyphenKeyWildcard);
    if (wildcard < 0) return {signature, false};
    return {signature.mid(wildcard + 1), true};
}

TCompoundHyphenKeys::TCompoundHyphenKeys(const QStringList& hyphenKeys, const QStringList& prefixKeys,
                                         const QStringList& suffixKeys)
    : m_prefixes(prefixKeys) {
    for (const QString& key : hyphenKeys)
        m_keys.append(tailOf(HyphenKeySignature(key)));
    m_refusesNothing = std::any_of(suffixKeys.cbegin(), suffixKeys.cend(),
                                   [](const QString& key) { return key.isEmpty() || key.endsWith(u'-'); });
}

qint64 TCompoundHyphenKeys::KeysToRead(TTransDictionary* main, TTransReferenceDictionary* reference) {
    qint64 keys = 0;
    for (TTransDictionary* dictionary : {main, static_cast<TTransDictionary*>(reference)})
        if (dictionary) keys += dictionary->Count();
    return keys;
}

std::unique_ptr<TCompoundHyphenKeys> TCompoundHyphenKeys::ForDictionaries(TTransDictionary* main,
                                                                          TTransReferenceDictionary* reference) {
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
    table->m_mainCount = main->Count();
    table->m_referenceCount = reference ? reference->Count() : -1;
    return table;
}

bool TCompoundHyphenKeys::IsFor(const TTransDictionary* main, const TTransDictionary* reference) const {
    return main == m_main && reference == m_reference && main && main->Count() == m_mainCount &&
           (!reference || reference->Count() == m_referenceCount);
}

bool TCompoundHyphenKeys::CannotBeFound(const QString& text) const {
    if (m_refusesNothing || text.size() < 2 || !text.endsWith(u'-') || text.contains(HomographMark))
        return false;
    // The longest beginning a prefix rule may cut; one that takes the hyphen too leaves only what the
    // rule puts in front, which may be anything.
    qsizetype cut = 0;
    for (const QString& prefix : m_prefixes) {
        if (prefix.size() <= cut || !mayStartWith(text, prefix)) continue;
        if (prefix.size() >= text.size()) return false;
        cut = prefix.size();
    }
    const Tail searched = tailOf(HyphenKeySignature(QStringView(text).sliced(cut)));
    for (const Tail& key : m_keys) {
        if (key.Text.endsWith(searched.Text)) return false;
        if (key.Wildcard && searched.Text.endsWith(key.Text)) return false;
    }
    return true;
}

} // namespace wf
