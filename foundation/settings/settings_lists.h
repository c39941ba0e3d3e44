#pragma once

// The lists of the settings object that describe what the product offers and what the user had open:
// languages, language pairs, the temporary files that keep the translation tabs between runs, and the
// help files.

#include "foundation/product/gui_text_ids.h"

#include <QString>

#include <vector>

namespace wf {

class TJezykItem {
public:
    quint8 Language = 0; // language index 0-16
};

// An ordered list of languages (index from 0).
class TJezyki {
public:
    const TJezykItem* GetItem(int index) const;
    int Count() const { return static_cast<int>(m_items.size()); }
    void Clear() { m_items.clear(); }
    void Add(int language);
    // Index of the first item with the language, -1 when none.
    int IndexOfLanguage(int language) const;
    bool HasLanguage(int language) const { return IndexOfLanguage(language) != -1; }
    std::vector<int> Languages() const;

private:
    std::vector<TJezykItem> m_items;
};

class TTranslationPairItem {
public:
    quint8 Pair = 0; // pair number

    int SourceLanguage() const;
    int TargetLanguage() const;
    // Both language names with an arrow (GetPairDisplayName).
    QString GetDisplayName() const;
};

class TTranslationPairs {
public:
    const TTranslationPairItem* GetItem(int index) const;
    int Count() const { return static_cast<int>(m_items.size()); }
    void Clear() { m_items.clear(); }
    void Add(int pair);
    // Index of the first item with the pair, -1 when none.
    int IndexOfPair(int pair) const;
    std::vector<int> PairNumbers() const;

private:
    std::vector<TTranslationPairItem> m_items;
};

// One stored translation tab.
class TPlikTymczasowyItem {
public:
    QString TempFileName;
    quint8 Direction = 0; // pair number
    bool HorizontalView = true;
    qint32 MainRatio = 50; // splitter positions in per cent
    qint32 WindowWidthRatio = 50;
    qint32 WindowBottomRatio = 30;
    qint32 WindowSentencesRatio = 50;
    qint32 WindowSentencesLeftWidth = -1; // -1: not set
    quint8 DictionaryInWindow = 0;        // 0-2
    qint32 TransDictionaryRatio = 20;
    bool MatchSentences = false;
    bool MatchWords = true;
};

class TPlikiTymczasowe {
public:
    std::vector<TPlikTymczasowyItem> Items;

    TPlikTymczasowyItem* GetItem(int index);
    int Count() const { return static_cast<int>(Items.size()); }

    // Reads "TempFilesCount" and the items of the sub-keys "TempFile0" ...; a missing sub-key gives no
    // item, a value that cannot be read keeps the item's default. The count is capped at MaxTempFiles.
    void LoadFromRegistry(const QString& key);
    // Writes the count and every item; sub-keys beyond the count are left (the count keeps them from
    // being read). False when a write failed.
    bool SaveToRegistry(const QString& key) const;

    static constexpr int MaxTempFiles = 1000;
};

// One help file.
class TPlikPomocyItem {
public:
    QString FileName;        // full path
    quint8 HelpKind = 0;     // 0 grammar, 1 irregular verbs
    quint8 HelpLanguage = 0; // language index
    quint8 HelpVariant = 0;
    qint32 HelpData = 0; // passed to the help viewer
    QString Caption;     // in the interface language
};

// One entry of the product's help-file table.
struct THelpFileData {
    std::vector<int> ProductIds;
    QString FileName; // relative to the program folder
    quint8 Kind = 0;
    quint8 Language = 0;
    quint8 Variant = 0;
    qint32 Data = 0;
};

class TPlikiPomocy {
public:
    std::vector<TPlikPomocyItem> Items;

    TPlikPomocyItem* GetItem(int index);
    int Count() const { return static_cast<int>(Items.size()); }
    // Every caption in the interface language.
    void UpdateCaptions(int language);
};

// The interface text of a help file's caption, None for none.
TGuiText HelpCaptionTextId(int kind, int language, int variant);

// The product's help-file table (empty in this build).
const std::vector<THelpFileData>& HelpFileTable();

} // namespace wf
