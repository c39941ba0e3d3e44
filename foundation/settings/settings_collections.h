#pragma once

// Small collections owned by the settings object: text topics, the file formats of the open and save
// dialogs, the defaults of a new translation tab and the unit conversions per language pair; fonts as
// plain values with their registry form.

#include "foundation/text/list_set_routines.h"
#include "foundation/settings/trans_options.h"
#include "platform/registry_accessor.h"

#include <QStringList>

#include <bitset>
#include <memory>
#include <vector>

namespace wf {

// One text topic: a subject profile that steers which dictionary meanings are preferred.
class TProfilTekstu {
public:
    QString Name;
    qint32 Code = 0;
    ByteSet Contains; // further subject codes the topic stands for
    bool Chosen = false;
};

// The list of text topics with a current topic (the last one fetched or added).
class TProfileTekstu {
public:
    // An empty list with the chosen codes {0}.
    TProfileTekstu();

    // The topic at index, which becomes current; out of range: the current topic as it was (null when
    // there is none).
    TProfilTekstu* GetItem(int index);
    TProfilTekstu* Current() const { return m_current; }
    // Appends a topic with contains = {code}, not chosen; it becomes current. Returns its index.
    int Add(const QString& name, int code);
    // False for an index out of range; else removes the topic and its code from every other topic's
    // contains set.
    bool Delete(int index);
    int Count() const { return static_cast<int>(m_items.size()); }
    void Clear();

    // Union over the chosen topics of {code} and contains; {0} when that is empty and a topic exists.
    ByteSet GetChosenCodes() const;
    // A topic is chosen exactly when its code is in the set.
    void SetChosenCodes(const ByteSet& codes);

    // Topics are the keys key\Topic0, key\Topic1 ... under the user root.
    void LoadFromRegistry(const QString& key);
    // Writes every topic over the stored ones; the stored topics beyond the new count are removed only
    // once all new ones are written, so a failed write never loses the stored list. False when a write
    // failed.
    bool SaveToRegistry(const QString& key);

private:
    std::vector<std::unique_ptr<TProfilTekstu>> m_items;
    TProfilTekstu* m_current = nullptr;
};

// One format of the open and save dialogs.
class TFormatPliku {
public:
    qint32 Type = 0; // file-format number 1-10 (10: any file)
    QString Name;
    QString Mask;             // "*.rtf;*.txt"
    QString DefaultExtension; // without dot
};

class TFormatyPlikow {
public:
    TFormatPliku* GetItem(int index) const;
    int Add(); // index of a new empty format
    void Delete(int index);
    int Count() const { return static_cast<int>(m_items.size()); }
    void Clear() { m_items.clear(); }

    // "name (mask)|mask|" for every format, concatenated. The language does not change it.
    QString GetDialogFilter(int language) const;
    int IndexOfType(int type) const;
    // The format for a file name (see the definition); the name loses its extension when the chosen
    // format will add its own.
    int IndexOfFileName(QString& fileName, int type) const;

private:
    std::vector<std::unique_ptr<TFormatPliku>> m_items;
};

// The defaults of a new translation tab.
class TTranslationWindowDefaults {
public:
    bool DefMatchWords = true;
    bool DefMatchSentences = false;
    bool DefHorizontalView = true;
    quint8 DefDictionaryInWindow = 0; // 0-2

    // Each value that can be read replaces its field; DefDictionaryInWindow only when its low byte is
    // below 3.
    void Load(const RegistryAccessor& registry);
    // Writes all four; false when a write failed (the others are still written).
    bool Save(RegistryAccessor& registry) const;
};

class TUnitConversionItem {
public:
    quint8 FromUnit = 0; // measurement unit 1-29
    quint8 ToUnit = 0;
    qint32 Precision = 2;
};

class TUnitConversionCollection {
public:
    std::vector<TUnitConversionItem> Items;

    // Clears, then reads "ConversionCount" and the three values of every item; a value that is missing
    // or cannot be read keeps its default. A count beyond MaxConversions is taken as MaxConversions.
    void Load(const RegistryAccessor& registry);
    bool Save(RegistryAccessor& registry) const;

    static constexpr int MaxConversions = 1000;
};

class TLanguagePairUnitConversionItem {
public:
    quint8 Pair = 0;
    TUnitConversionCollection Conversions;
};

class TLanguagePairUnitConversionCollection {
public:
    std::vector<TLanguagePairUnitConversionItem> Items;

    // Every pair's conversions from its pair key (cleared first; a key that does not open leaves them
    // empty).
    void LoadAll();
    // Every pair's conversions into its pair key (created when missing); false when one failed.
    bool SaveAll() const;
};

// The application log: a plain list of lines.
class TAppLog : public QStringList {};

// Parts of a font for the font routines.
enum TFontPart {
    FontPartName = 1,
    FontPartSize = 2,
    FontPartCharset = 4,
    FontPartStyle = 8,
    FontPartColour = 16,
};

// Sets each flagged part whose value prefix + "Name", "Size", "Charset", "Style", "Colour" can be read;
// the style letters "B", "I", "U", "S" make up a new style.
void LoadFontFromRegistry(const RegistryAccessor& registry, TFontSpec& font, const QString& prefix,
                          int parts);
// Writes each flagged part; false when a write failed (the others are still written).
bool SaveFontToRegistry(RegistryAccessor& registry, const TFontSpec& font, const QString& prefix, int parts);
// The style as its letters in the order "B", "I", "U", "S".
QString FontStyleText(quint8 style);
quint8 FontStyleOfText(const QString& text);
// Copies name, size, style and colour as flagged; the character-set flag copies nothing.
void AssignFontParts(TFontSpec& font, const TFontSpec& source, int parts);

// The transliteration scheme of the Russian Latin option: 0-3 give 1-4, any other value 0.
int RussianLatinSchemeOfOption(int option);

} // namespace wf
