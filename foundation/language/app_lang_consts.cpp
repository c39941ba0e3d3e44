#include "foundation/language/app_lang_consts.h"

#include "foundation/io/data_table.h"
#include "foundation/language/language_table.h"

#include <QHash>

namespace wf {

using namespace Qt::StringLiterals;

namespace {

using AppLangConstTable = std::array<TOBWLangConst, LanguageCount>;

// Registry names of the key maps in language index order. Every language has a map except English,
// whose name is set all the same.
constexpr std::array<char16_t[3], LanguageCount> kKeyMapNames = {u"PL", u"EN", u"DE", u"FR", u"IT", u"ES",
                                                                 u"PT", u"NL", u"RU", u"HU", u"SV", u"CZ",
                                                                 u"DA", u"TU", u"ZH", u"JP", u"AR"};

constexpr char16_t kRussianAltKeyMapName[] = u"RUALT";

QString* listField(TOBWLangConst& record, const QString& name) {
    if (name == u"SingleTranslationWords") return &record.SingleTranslationWords;
    if (name == u"FrequentWords") return &record.FrequentWords;
    if (name == u"NonPhrases") return &record.NonPhrases;
    if (name == u"NonVerbPhrases") return &record.NonVerbPhrases;
    if (name == u"NonCapitalPhrases") return &record.NonCapitalPhrases;
    if (name == u"AccentExactPhrases") return &record.AccentExactPhrases;
    if (name == u"DirectPhrases") return &record.DirectPhrases;
    if (name == u"WholeClausePhrases") return &record.WholeClausePhrases;
    return nullptr;
}

// Word lists: language index, list name, tag list. A row naming no known language or list is skipped.
void loadWordLists(AppLangConstTable& table) {
    for (const QStringList& row : ReadDataTable(u":/foundation/language/app_lang_word_lists.tsv"_s)) {
        if (row.size() != 3) continue;
        bool ok = false;
        const int index = row[0].toInt(&ok);
        if (!ok || !IsValidLanguageIndex(index)) continue;
        if (QString* list = listField(table[index], row[1])) *list = row[2];
    }
}

// Key maps: map name, shortcut text, upper and lower character, one row per entry in entry order. A row
// for an unknown map, with a character that is not exactly one code unit, or beyond the map's capacity
// is skipped.
void loadKeyMaps(QHash<QString, TMapKeysInfo*>& maps) {
    for (const QStringList& row : ReadDataTable(u":/foundation/language/app_lang_key_maps.tsv"_s)) {
        if (row.size() != 4 || row[1].isEmpty() || row[2].size() != 1 || row[3].size() != 1) continue;
        TMapKeysInfo* map = maps.value(row[0]);
        if (!map || map->Count >= MaxMapKeys) continue;
        map->Entries[map->Count++] = {row[1], row[2][0], row[3][0]};
    }
}

struct Tables {
    AppLangConstTable langConsts;
    TMapKeysInfo russianAlt;
};

Tables buildTables() {
    Tables t;
    loadWordLists(t.langConsts);
    QHash<QString, TMapKeysInfo*> maps;
    for (int i = 0; i < LanguageCount; ++i) {
        TMapKeysInfo& map = t.langConsts[i].KeyMap;
        map.Name = QString::fromUtf16(kKeyMapNames[i]);
        map.Exists = i != LanguageEnglish;
        if (map.Exists) maps.insert(map.Name, &map);
    }
    t.russianAlt.Name = QString::fromUtf16(kRussianAltKeyMapName);
    t.russianAlt.Exists = true;
    maps.insert(t.russianAlt.Name, &t.russianAlt);
    loadKeyMaps(maps);
    return t;
}

const Tables& tables() {
    static const Tables t = buildTables();
    return t;
}

} // namespace

const TMapKeyInfo& TMapKeysInfo::Entry(int i) const {
    static const TMapKeyInfo empty;
    if (i < 0 || i >= Count || i >= MaxMapKeys) return empty;
    return Entries[size_t(i)];
}

const TOBWLangConst& AppLangConsts(int index) {
    static const TOBWLangConst none;
    if (!IsValidLanguageIndex(index)) return none;
    return tables().langConsts[size_t(index)];
}

const TMapKeysInfo& RussianAltKeyMap() {
    return tables().russianAlt;
}

} // namespace wf
