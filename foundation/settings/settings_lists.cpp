/*
 * Holds ordered lists of languages, language pairs, stored translation tabs and help files, and
 * gives access to them by index. Languages and pairs are kept as bare byte numbers; source, target
 * and display name are worked out from the pair number on request. Tabs go to the registry as a
 * count plus one numbered sub-key each, and the count decides how many sub-keys are read back.
 * Help files carry caption text that is looked up from their kind, language and variant, and has
 * to be refreshed for a new interface language.
 */
#include "foundation/settings/settings_lists.h"

#include "foundation/product/gui_texts.h"
#include "foundation/product/language_pairs.h"
#include "foundation/io/registry_routines.h"
#include "foundation/settings/trans_settings.h"
#include "platform/registry_accessor.h"

#include <algorithm>

namespace wf {

// ---- languages ----

const TJezykItem* TJezyki::GetItem(int index) const {
    // The pointer leads into the vector itself, so a later Add or Clear can invalidate it. Fetch
    // the item again after changing the list.
    if (index < 0 || index >= Count()) return nullptr;
    return &m_items[static_cast<std::size_t>(index)];
}

// Only the low byte is stored, so 257 becomes 1. Duplicates are accepted, and IndexOfLanguage then
// finds the first of them.
void TJezyki::Add(int language) {
    m_items.push_back({static_cast<quint8>(language)});
}

int TJezyki::IndexOfLanguage(int language) const {
    for (int i = 0; i < Count(); ++i) {
        if (m_items[static_cast<std::size_t>(i)].Language == language) return i;
    }
    return -1;
}

// Returns a separate copy in list order with duplicates kept, so changing it does not touch the
// list.
std::vector<int> TJezyki::Languages() const {
    std::vector<int> languages;
    for (const TJezykItem& item : m_items)
        languages.push_back(item.Language);
    return languages;
}

// ---- pairs ----

int TTranslationPairItem::SourceLanguage() const {
    // Derived from Pair on every call, so changing Pair leaves no stale language behind.
    return PairSourceLanguage(Pair);
}

int TTranslationPairItem::TargetLanguage() const {
    return PairTargetLanguage(Pair);
}

QString TTranslationPairItem::GetDisplayName() const {
    return GetPairDisplayName(Pair);
}

const TTranslationPairItem* TTranslationPairs::GetItem(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return &m_items[static_cast<std::size_t>(index)];
}

void TTranslationPairs::Add(int pair) {
    m_items.push_back({static_cast<quint8>(pair)});
}

// Compares the full int with the stored byte, so a number above 255 finds nothing.
int TTranslationPairs::IndexOfPair(int pair) const {
    for (int i = 0; i < Count(); ++i) {
        if (m_items[static_cast<std::size_t>(i)].Pair == pair) return i;
    }
    return -1;
}

std::vector<int> TTranslationPairs::PairNumbers() const {
    std::vector<int> pairs;
    for (const TTranslationPairItem& item : m_items)
        pairs.push_back(item.Pair);
    return pairs;
}

// ---- temporary tab files ----

TPlikTymczasowyItem* TPlikiTymczasowe::GetItem(int index) {
    // Points into the public Items vector; adding or removing entries there can invalidate the
    // result.
    if (index < 0 || index >= Count()) return nullptr;
    return &Items[static_cast<std::size_t>(index)];
}

// The old items go first, so a key that does not open leaves an empty list. The count is read in
// its own block, which releases that accessor before the loop creates one for each tab.
void TPlikiTymczasowe::LoadFromRegistry(const QString& key) {
    Items.clear();
    qint32 count = 0;
    {
        RegistryAccessor registry(RegistryRoot::CurrentUser, RegistryAccessor::Access::Read);
        if (registry.openKey(key, false))
            RegTryReadInteger(registry, QStringLiteral("TempFilesCount"), count);
    }
    // A negative count reads nothing, and a huge one cannot drive the loop past MaxTempFiles.
    count = std::clamp(count, 0, MaxTempFiles);
    for (int n = 0; n < count; ++n) {
        RegistryAccessor registry(RegistryRoot::CurrentUser, RegistryAccessor::Access::Read);
        // The sub-key is opened from within the key opened just before it. A skipped sub-key
        // closes the gap: with a count of 3 and TempFile1 missing, TempFile2 becomes item 1, and
        // the next save writes it as TempFile1.
        if (!registry.openKey(key, false) || !registry.openKey(QStringLiteral("TempFile%1").arg(n), false))
            continue;
        TPlikTymczasowyItem item;
        // Reduces a registry integer to its low byte, so that Direction and DictionaryInWindow fit
        // their quint8 fields.
        auto readByte = [&](const QString& name) {
            return static_cast<quint8>(registry.readInteger(name) & 0xFF);
        };
        RegTryReadString(registry, QStringLiteral("TempFileName"), item.TempFileName);
        RegTryRead(QStringLiteral("Direction"), item.Direction, readByte);
        RegTryReadBool(registry, QStringLiteral("HorizontalView"), item.HorizontalView);
        RegTryReadInteger(registry, QStringLiteral("MainRatio"), item.MainRatio);
        RegTryReadInteger(registry, QStringLiteral("WindowWidthRatio"), item.WindowWidthRatio);
        RegTryReadInteger(registry, QStringLiteral("WindowBottomRatio"), item.WindowBottomRatio);
        RegTryReadInteger(registry, QStringLiteral("WindowSentencesRatio"), item.WindowSentencesRatio);
        RegTryReadInteger(registry, QStringLiteral("WindowSentencesLeftWidth"),
                          item.WindowSentencesLeftWidth);
        // Read into a copy first, so a value outside 0-2 never reaches the item: 7 leaves the
        // default 0. The test sees only the low byte, so 258 passes as 2.
        quint8 inWindow = item.DictionaryInWindow;
        RegTryRead(QStringLiteral("DictionaryInWindow"), inWindow, readByte);
        if (inWindow < 3) item.DictionaryInWindow = inWindow;
        RegTryReadInteger(registry, QStringLiteral("TransDictionaryRatio"), item.TransDictionaryRatio);
        RegTryReadBool(registry, QStringLiteral("MatchSentences"), item.MatchSentences);
        RegTryReadBool(registry, QStringLiteral("MatchWords"), item.MatchWords);
        Items.push_back(item);
    }
}

// If the main key does not open, nothing is written. After that a failure is remembered but does
// not stop the remaining tabs.
bool TPlikiTymczasowe::SaveToRegistry(const QString& key) const {
    bool ok = true;
    {
        RegistryAccessor registry(RegistryRoot::CurrentUser, RegistryAccessor::Access::Full);
        if (!registry.openKey(key, true)) return false;
        // Shrinking from five tabs to two stores 2 here and leaves TempFile2 to TempFile4 in
        // place, where loading does not reach them.
        ok = RegTryWrite([&] { registry.writeInteger(QStringLiteral("TempFilesCount"), Count()); });
        ok = registry.closeKey() && ok;
    }
    for (int i = 0; i < Count(); ++i) {
        const TPlikTymczasowyItem& item = Items[static_cast<std::size_t>(i)];
        RegistryAccessor registry(RegistryRoot::CurrentUser, RegistryAccessor::Access::Full);
        if (!registry.openKey(key, true) || !registry.openKey(QStringLiteral("TempFile%1").arg(i), true)) {
            ok = false;
            continue;
        }
        // The value names must match those in LoadFromRegistry; a name changed on one side makes
        // that value fall back to its default on the next load.
        ok = RegTryWrite([&] {
                 registry.writeString(QStringLiteral("TempFileName"), item.TempFileName);
                 registry.writeInteger(QStringLiteral("Direction"), item.Direction);
                 registry.writeBool(QStringLiteral("HorizontalView"), item.HorizontalView);
                 registry.writeInteger(QStringLiteral("MainRatio"), item.MainRatio);
                 registry.writeInteger(QStringLiteral("WindowWidthRatio"), item.WindowWidthRatio);
                 registry.writeInteger(QStringLiteral("WindowBottomRatio"), item.WindowBottomRatio);
                 registry.writeInteger(QStringLiteral("WindowSentencesRatio"), item.WindowSentencesRatio);
                 registry.writeInteger(QStringLiteral("WindowSentencesLeftWidth"),
                                       item.WindowSentencesLeftWidth);
                 registry.writeInteger(QStringLiteral("DictionaryInWindow"), item.DictionaryInWindow);
                 registry.writeInteger(QStringLiteral("TransDictionaryRatio"), item.TransDictionaryRatio);
                 registry.writeBool(QStringLiteral("MatchSentences"), item.MatchSentences);
                 registry.writeBool(QStringLiteral("MatchWords"), item.MatchWords);
             }) &&
             ok;
        // The key is closed before the earlier result is considered, so a failed write does not
        // skip closeKey.
        ok = registry.closeKey() && ok;
    }
    return ok;
}

// ---- help files ----

TPlikPomocyItem* TPlikiPomocy::GetItem(int index) {
    if (index < 0 || index >= Count()) return nullptr;
    return &Items[static_cast<std::size_t>(index)];
}

// Kind selects the group of texts and language the entry in it. Language 8 gives RussianGrammar
// for kind 0 but None for kind 1, which knows only languages 1 to 3.
TGuiText HelpCaptionTextId(int kind, int language, int variant) {
    if (kind == 0) {
        // The one case where variant counts. Language 0 with another variant falls to the default
        // below and gives None.
        if (language == 0 && variant == 2) return TGuiText::PolishGrammar;
        switch (language) {
        case 1: return TGuiText::EnglishGrammar;
        case 2: return TGuiText::GermanGrammar;
        case 3: return TGuiText::FrenchGrammar;
        case 4: return TGuiText::ItalianGrammar;
        case 5: return TGuiText::SpanishGrammar;
        case 8: return TGuiText::RussianGrammar;
        default: return TGuiText::None;
        }
    }
    if (kind == 1) {
        switch (language) {
        case 1: return TGuiText::EnglishIrregularVerbs;
        case 2: return TGuiText::GermanIrregularVerbs;
        case 3: return TGuiText::FrenchIrregularVerbs;
        default: return TGuiText::None;
        }
    }
    return TGuiText::None;
}

// Two languages meet here: the parameter picks the language the caption is written in, while
// HelpLanguage is the one the help file is about. Captions are stored as text, so run this again
// after new items are added or the interface language changes.
void TPlikiPomocy::UpdateCaptions(int language) {
    for (TPlikPomocyItem& item : Items) {
        item.Caption =
            GetGuiText(language, HelpCaptionTextId(item.HelpKind, item.HelpLanguage, item.HelpVariant));
    }
}

// The table is a function-local static, built on the first call, so callers may hold the reference
// while the program runs. Loops over it must accept zero entries.
const std::vector<THelpFileData>& HelpFileTable() {
    // This build ships no help files of its own.
    static const std::vector<THelpFileData> table;
    return table;
}

} // namespace wf
