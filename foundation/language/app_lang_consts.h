#pragma once

#include <QChar>
#include <QString>

#include <array>

namespace wf {

// One key of a language's key map: the default shortcut text (the display text of a key with its
// modifiers, "Ctrl+Alt+A", or "A" for the key alone) and the characters it types without and with Shift.
struct TMapKeyInfo {
    QString Shortcut;
    QChar Upper; // 0 for an unused entry
    QChar Lower;
};

// Most entries a key map holds.
inline constexpr int MaxMapKeys = 40;

// The key map of a language for typing its special letters.
struct TMapKeysInfo {
    bool Exists = false;
    QString Name;  // registry name of the map, e.g. "PL"
    int Count = 0; // 0 .. MaxMapKeys; the first Count entries are used
    std::array<TMapKeyInfo, MaxMapKeys> Entries;

    // Entry i (0-based). An index outside 0 .. Count - 1 gives an empty entry (upper and lower character
    // 0, no shortcut), never a read outside the map.
    const TMapKeyInfo& Entry(int i) const;
};

// Word lists and key map of one language. Each list is a tag list (every entry between "<" and ">");
// membership is tested with IsWordInTagList. Lists a language does not have are empty.
struct TOBWLangConst {
    QString SingleTranslationWords; // frequent words whose translations are cut to the first one
    QString FrequentWords;          // the most frequent words of the language (language detection)
    QString NonPhrases;             // word runs never taken as one dictionary phrase
    QString NonVerbPhrases;         // verb combinations the English verb-phrase joining never forms
    QString NonCapitalPhrases;      // phrases refused when the lookup allows a capital first letter
    QString AccentExactPhrases;     // Spanish: phrases whose lookup must match accents exactly
    QString DirectPhrases;          // phrases taken as soon as the dictionary holds them
    QString WholeClausePhrases;     // phrases taken only when they make up the whole remaining text
    TMapKeysInfo KeyMap;
};

// The record of a language index (0-16). The table is built once, read-only and shared between threads.
// An index outside 0-16 is refused: it gives a record with empty lists and no key map.
const TOBWLangConst& AppLangConsts(int index);

// The alternative Russian key map (the standard Russian keyboard layout), name "RUALT", 39 entries.
const TMapKeysInfo& RussianAltKeyMap();

} // namespace wf
