/*
 * Tests the constant record that AppLangConsts returns for each language: eight word lists and a
 * keyboard map. A list is one string of entries in angle brackets, such as "<a><b>"; the helper
 * list picks it by ListId and tagEntries splits it. Counts, first and last entries, form and
 * sample members together guard the long literals against accidental edits. The key map tests do
 * the same for names, counts, shortcuts and letters, and for the empty results given outside the
 * tables.
 */
#include "foundation/language/app_lang_consts.h"

#include "foundation/language/language_table.h"
#include "foundation/text/text_lists.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace wf {
namespace {

using namespace Qt::StringLiterals;

// The entries of a tag list in order.
QStringList tagEntries(const QString& list) {
    // Splitting an empty string would give one empty entry, so an empty list is answered here to
    // count as 0.
    if (list.isEmpty()) return {};
    // Cutting the outer brackets turns "<a><b>" into "a><b", which then splits at "><" into "a"
    // and "b". The first and last characters are dropped unseen; the form test checks that they
    // really are brackets.
    return list.mid(1, list.size() - 2).split(u"><"_s);
}

// The order matters: the counts in the entry count test are given by position in this order.
// ListIdCount must stay last, since it sizes that array and ends the loops.
enum ListId {
    Single,
    Frequent,
    NonPhrase,
    NonVerb,
    NonCapital,
    AccentExact,
    Direct,
    WholeClause,
    ListIdCount
};

// Returns a reference into the record, so it is valid for as long as the record is. A new ListId
// needs its own case here, or it falls through to the empty text and its checks run against
// nothing.
const QString& list(const TOBWLangConst& r, ListId id) {
    switch (id) {
    case Single: return r.SingleTranslationWords;
    case Frequent: return r.FrequentWords;
    case NonPhrase: return r.NonPhrases;
    case NonVerb: return r.NonVerbPhrases;
    case NonCapital: return r.NonCapitalPhrases;
    case AccentExact: return r.AccentExactPhrases;
    case Direct: return r.DirectPhrases;
    case WholeClause: return r.WholeClausePhrases;
    default: break;
    }
    // Static because a reference is returned; a local string would be gone by the time the caller
    // reads it.
    static const QString none;
    return none;
}

TEST(AppLangConsts, ListsHoldTheirEntryCounts) {
    // Entries per list (Single, Frequent, NonPhrase, NonVerb, NonCapital, AccentExact, Direct, WholeClause);
    // duplicates count as entries. Languages not listed have no lists at all.
    struct Row {
        int language;
        int counts[ListIdCount];
    };
    const Row rows[] = {
        {LanguagePolish, {63, 21, 45, 2, 0, 0, 0, 3}},  {LanguageEnglish, {71, 5, 29, 16, 1, 0, 3, 0}},
        {LanguageGerman, {45, 24, 15, 1, 0, 0, 1, 0}},  {LanguageFrench, {202, 49, 1, 0, 0, 0, 0, 0}},
        {LanguageItalian, {228, 71, 3, 0, 0, 0, 0, 0}}, {LanguageSpanish, {92, 45, 8, 2, 0, 12, 0, 0}},
        {LanguageRussian, {117, 27, 0, 0, 0, 0, 0, 0}},
    };
    for (int language = 0; language < LanguageCount; ++language) {
        // A language without a row leaves this null and is expected to have 0 entries in each
        // list. Giving such a language a list therefore fails the test until a row is added for
        // it.
        const Row* row = nullptr;
        for (const Row& r : rows)
            if (r.language == language) row = &r;
        for (int id = 0; id < ListIdCount; ++id) {
            const QString& l = list(AppLangConsts(language), ListId(id));
            EXPECT_EQ(tagEntries(l).size(), row ? row->counts[id] : 0)
                << "language " << language << " list " << id;
        }
    }
}

TEST(AppLangConsts, EveryEntryIsWellFormed) {
    // No empty entry, no stray bracket, no blank at either end (such an entry could never match a word).
    for (int language = 0; language < LanguageCount; ++language) {
        for (int id = 0; id < ListIdCount; ++id) {
            const QString& l = list(AppLangConsts(language), ListId(id));
            // An empty list is allowed and has no brackets, so the checks below would wrongly fail
            // on it.
            if (l.isEmpty()) continue;
            // The outer brackets are checked on the raw string, because tagEntries removes them
            // whatever they are.
            EXPECT_TRUE(l.startsWith(u'<') && l.endsWith(u'>')) << language << " " << id;
            for (const QString& e : tagEntries(l)) {
                EXPECT_FALSE(e.isEmpty()) << language << " " << id;
                // A doubled bracket shows up here: "<<a>" loses its outer characters and leaves
                // the entry "<a".
                EXPECT_FALSE(e.contains(u'<') || e.contains(u'>')) << qPrintable(e);
                EXPECT_EQ(e, e.trimmed()) << qPrintable(e);
            }
        }
    }
}

TEST(AppLangConsts, FirstAndLastEntriesOfEachList) {
    struct Row {
        int language;
        ListId id;
        const char16_t* first;
        const char16_t* last;
    };
    // A count alone would not notice one entry swapped for another, so the ends are pinned as
    // well. Where a list has a single entry, such as "face à" or "A flu", first and last are the
    // same.
    const Row rows[] = {
        {LanguagePolish, Single, u"i", u"serce"},
        {LanguageEnglish, Single, u"be", u"because"},
        {LanguageGerman, Single, u"sein", u"Zeit"},
        {LanguageFrench, Single, u"de", u"assez"},
        {LanguageItalian, Single, u"di", u"zio"},
        {LanguageSpanish, Single, u"y", u"siempre"},
        {LanguageRussian, Single, u"i", u"voda"},
        {LanguagePolish, Frequent, u"jest", u"który"},
        {LanguageEnglish, Frequent, u"the", u"for"},
        {LanguageGerman, Frequent, u"du", u"einen"},
        {LanguageFrench, Frequent, u"être", u"sont"},
        {LanguageItalian, Frequent, u"è", u"davvero"},
        {LanguageSpanish, Frequent, u"y", u"hace"},
        {LanguageRussian, Frequent, u"â", u"kotoryj"},
        {LanguagePolish, NonPhrase, u"nie ma", u"w wieku"},
        {LanguageEnglish, NonPhrase, u"all in", u"of the"},
        {LanguageGerman, NonPhrase, u"das ist", u"man soll"},
        {LanguageFrench, NonPhrase, u"face à", u"face à"},
        {LanguageItalian, NonPhrase, u"c'è", u"lo stesso"},
        {LanguageSpanish, NonPhrase, u"el que", u"tener que"},
        {LanguagePolish, NonVerb, u"mieć za", u"być może"},
        {LanguageEnglish, NonVerb, u"all in", u"these will not be"},
        {LanguageGerman, NonVerb, u"das ist", u"das ist"},
        {LanguageSpanish, NonVerb, u"estar por", u"tener que"},
        {LanguageEnglish, NonCapital, u"A flu", u"A flu"},
        {LanguageSpanish, AccentExact, u"decir sí", u"de qué"},
        {LanguageEnglish, Direct, u"beef up", u"sets off"},
        {LanguageGerman, Direct, u"kennen lernen", u"kennen lernen"},
        {LanguagePolish, WholeClause, u"kto to", u"kto tam"},
    };
    for (const Row& r : rows) {
        const QStringList entries = tagEntries(list(AppLangConsts(r.language), r.id));
        // Calling first or last on an empty list is not allowed in Qt, so the test has to stop
        // here rather than go on.
        ASSERT_FALSE(entries.isEmpty()) << r.language << " " << r.id;
        EXPECT_EQ(entries.first(), QString::fromUtf16(r.first)) << r.language << " " << r.id;
        EXPECT_EQ(entries.last(), QString::fromUtf16(r.last)) << r.language << " " << r.id;
    }
}

TEST(AppLangConsts, MembershipOfSampleEntries) {
    struct Row {
        int language;
        ListId id;
        const char16_t* word;
        bool found;
    };
    // Rows with false matter as much as the others: they show that case, accents and homograph
    // numbers are compared and that a neighbouring value such as "that6" does not match "that5".
    const Row rows[] = {
        // Exact case: "the" is a frequent English word, "The" is not.
        {LanguageEnglish, Frequent, u"the", true},
        {LanguageEnglish, Frequent, u"The", false},
        // Homograph numbers are part of the entry.
        {LanguageEnglish, Single, u"have3", true},
        {LanguageEnglish, Single, u"that5", true},
        {LanguageEnglish, Single, u"that6", false},
        {LanguagePolish, Single, u"powiedzieć", true},
        {LanguagePolish, Frequent, u"się", true},
        {LanguagePolish, NonPhrase, u"na usprawiedliwienie", true},
        {LanguageGerman, Single, u"daß", true},
        {LanguageGerman, Single, u"Hand", true},
        {LanguageGerman, Single, u"hand", false},
        {LanguageGerman, Frequent, u"Sie", true},
        {LanguageGerman, NonPhrase, u"man muß", true},
        {LanguageFrench, Single, u"c'est", true},
        {LanguageFrench, Single, u"jusqu'à", true},
        {LanguageFrench, Single, u"d'abord", true},
        {LanguageFrench, Frequent, u"oeil", true},
        {LanguageItalian, Single, u"po'", true},
        {LanguageItalian, Single, u"Sicilia", true},
        {LanguageItalian, Frequent, u"sull'", true},
        {LanguageItalian, NonPhrase, u"c'era", true},
        {LanguageSpanish, Single, u"quién", true},
        {LanguageSpanish, Single, u"ahí", true},
        {LanguageSpanish, Frequent, u"estás", true},
        {LanguageSpanish, AccentExact, u"por lo que sé", true},
        {LanguageSpanish, AccentExact, u"por lo que se", false},
        {LanguageRussian, Single, u"byt'", true},
        {LanguageRussian, Single, u"eşë", true},
        {LanguageRussian, Single, u"lűdi", true},
        {LanguageRussian, Frequent, u"menâ", true},
        // A list of one language is not another's.
        {LanguagePolish, Frequent, u"the", false},
        {LanguagePortuguese, Frequent, u"the", false},
    };
    for (const Row& r : rows) {
        // Converted once, since both the lookup and the failure message need a QString.
        const QString word = QString::fromUtf16(r.word);
        EXPECT_EQ(IsWordInTagList(word, list(AppLangConsts(r.language), r.id), false, false), r.found)
            << r.language << " " << r.id << " " << qPrintable(word);
    }
}

TEST(AppLangConsts, MendedEntriesMatchRealWords) {
    // These Spanish words are written with ñ. The loop below makes sure that the similar Polish
    // letter ń occurs in none of the Spanish lists, where it would keep an entry from matching.
    const TOBWLangConst& es = AppLangConsts(LanguageSpanish);
    EXPECT_TRUE(IsWordInTagList(u"señor", es.SingleTranslationWords, false, false));
    EXPECT_TRUE(IsWordInTagList(u"año", es.SingleTranslationWords, false, false));
    EXPECT_TRUE(IsWordInTagList(u"señor", es.FrequentWords, false, false));
    for (int id = 0; id < ListIdCount; ++id)
        EXPECT_FALSE(list(es, ListId(id)).contains(u'ń')) << id;

    const TOBWLangConst& fr = AppLangConsts(LanguageFrench);
    // French words with a leading h must be stored with that letter.
    for (const char16_t* word : {u"homme", u"heure", u"habitude"})
        EXPECT_TRUE(IsWordInTagList(word, fr.SingleTranslationWords, false, false))
            << qPrintable(QString::fromUtf16(word));
    // An entry beginning with an apostrophe would appear in the raw string as "<'". Apostrophes
    // inside an entry, as in "c'est", are fine.
    EXPECT_FALSE(fr.SingleTranslationWords.contains(u"<'"_s));

    const TOBWLangConst& ru = AppLangConsts(LanguageRussian);
    EXPECT_TRUE(IsWordInTagList(u"tam", ru.SingleTranslationWords, false, false));
    EXPECT_TRUE(IsWordInTagList(u"daže", ru.FrequentWords, false, false));
}

TEST(AppLangConsts, IndexOutsideTableGivesEmptyRecord) {
    // The valid indexes are 0 to 16, so 17 is the first one past the end. The values 255 and 256
    // catch an index cut to eight bits, where 256 would become 0 and return the Polish record.
    for (int index : {-1, 17, 20, 255, 256, 100000, -100000}) {
        const TOBWLangConst& r = AppLangConsts(index);
        for (int id = 0; id < ListIdCount; ++id)
            EXPECT_TRUE(list(r, ListId(id)).isEmpty()) << index;
        // The key map of the empty record has to be blank too, so a caller can use the result
        // without checking the index first.
        EXPECT_FALSE(r.KeyMap.Exists) << index;
        EXPECT_EQ(r.KeyMap.Count, 0) << index;
        EXPECT_TRUE(r.KeyMap.Name.isEmpty()) << index;
    }
}

TEST(AppLangConsts, PortugueseHasAKeyMapButNoLists) {
    const TOBWLangConst& pt = AppLangConsts(LanguagePortuguese);
    for (int id = 0; id < ListIdCount; ++id)
        EXPECT_TRUE(list(pt, ListId(id)).isEmpty()) << id;
    // Lists and key map are independent: a language may have one without the other, so neither can
    // be used to tell whether the other is filled.
    EXPECT_TRUE(pt.KeyMap.Exists);
    EXPECT_EQ(pt.KeyMap.Name, u"PT"_s);
    EXPECT_EQ(pt.KeyMap.Count, 13);
}

TEST(AppLangKeyMaps, NamesExistenceAndCounts) {
    struct Row {
        const char16_t* name;
        bool exists;
        int count;
    };
    // The position of a row is the language number, so the rows must stay in the order of the
    // language constants. Existence and count are separate facts: ZH, JP and AR have a map with no
    // entries, while EN has a name but no map.
    const Row rows[LanguageCount] = {
        {u"PL", true, 9}, {u"EN", false, 0}, {u"DE", true, 4}, {u"FR", true, 14}, {u"IT", true, 16},
        {u"ES", true, 9}, {u"PT", true, 13}, {u"NL", true, 4}, {u"RU", true, 39}, {u"HU", true, 9},
        {u"SV", true, 3}, {u"CZ", true, 15}, {u"DA", true, 3}, {u"TU", true, 9},  {u"ZH", true, 0},
        {u"JP", true, 0}, {u"AR", true, 0},
    };
    for (int i = 0; i < LanguageCount; ++i) {
        const TMapKeysInfo& map = AppLangConsts(i).KeyMap;
        EXPECT_EQ(map.Name, QString::fromUtf16(rows[i].name)) << i;
        EXPECT_EQ(map.Exists, rows[i].exists) << i;
        EXPECT_EQ(map.Count, rows[i].count) << i;
        // Runs over the used entries only; what lies beyond Count is blank and is checked in the
        // last test.
        for (int k = 0; k < map.Count; ++k) {
            EXPECT_FALSE(map.Entry(k).Shortcut.isEmpty()) << i << " " << k;
            // A zero character is what a blank entry returns, so it may not appear in a used one.
            EXPECT_NE(map.Entry(k).Upper, QChar(0)) << i << " " << k;
            EXPECT_NE(map.Entry(k).Lower, QChar(0)) << i << " " << k;
        }
    }
    // The alternative Russian map belongs to no language record and is reached through its own
    // function, so the loop above does not cover it. It has as many entries as the standard
    // Russian map.
    const TMapKeysInfo& alt = RussianAltKeyMap();
    EXPECT_TRUE(alt.Exists);
    EXPECT_EQ(alt.Name, u"RUALT"_s);
    EXPECT_EQ(alt.Count, 39);
}

TEST(AppLangKeyMaps, SampleEntries) {
    struct Row {
        const TMapKeysInfo* map;
        int entry; // 1-based, as the registry value names count them
        const char16_t* shortcut;
        char16_t upper;
        char16_t lower;
    };
    // Returns the address of a map inside the record. This works because AppLangConsts gives a
    // reference to a lasting record and not a copy.
    auto map = [](int language) { return &AppLangConsts(language).KeyMap; };
    // In the Russian rows the shortcuts name Latin keys while the letters are Cyrillic, so signs
    // that look alike, as in the first Russian row, are different characters and must not be
    // retyped from the other alphabet. Signs without a case pair, such as ß, ¿ or a comma, stand
    // in both columns.
    const Row rows[] = {
        {map(LanguagePolish), 1, u"Ctrl+Alt+A", u'Ą', u'ą'},
        {map(LanguagePolish), 9, u"Ctrl+Alt+Z", u'Ż', u'ż'},
        {map(LanguageGerman), 4, u"Ctrl+Alt+S", u'ß', u'ß'},
        {map(LanguageDutch), 3, u"Ctrl+Alt+U", u'Ü', u'ü'},
        {map(LanguageFrench), 3, u"Ctrl+Alt+C", u'Ç', u'ç'},
        {map(LanguageFrench), 14, u"Ctrl+Alt+Y", u'Ü', u'ü'},
        {map(LanguageItalian), 12, u"Ctrl+Alt+9", u'Ô', u'ô'},
        {map(LanguageItalian), 13, u"Ctrl+Alt+0", u'Ö', u'ö'},
        {map(LanguageSpanish), 4, u"Ctrl+Alt+N", u'Ñ', u'ñ'},
        {map(LanguageSpanish), 9, u"Ctrl+Alt+/", u'¿', u'¿'},
        {map(LanguagePortuguese), 3, u"Ctrl+Alt+A", u'Ã', u'ã'},
        {map(LanguagePortuguese), 13, u"Ctrl+Alt+J", u'Ü', u'ü'},
        {map(LanguageRussian), 1, u"A", u'А', u'а'},
        {map(LanguageRussian), 7, u"Ctrl+Alt+E", u'Ё', u'ё'},
        {map(LanguageRussian), 30, u"\\", u'Ь', u'ь'},
        {map(LanguageRussian), 34, u"V", u'В', u'в'},
        {map(LanguageRussian), 36, u"Ctrl+Alt+,", u'Є', u'є'},
        {map(LanguageRussian), 39, u"Ctrl+Alt+J", u'Ј', u'ј'},
        {map(LanguageHungarian), 6, u"Ctrl+Alt+P", u'Ő', u'ő'},
        {map(LanguageCzech), 11, u"Ctrl+Alt+U", u'Ů', u'ů'},
        {map(LanguageCzech), 15, u"Ctrl+Alt+Z", u'Ž', u'ž'},
        {&RussianAltKeyMap(), 1, u"F", u'А', u'а'},
        {&RussianAltKeyMap(), 2, u",", u'Б', u'б'},
        {&RussianAltKeyMap(), 7, u"`", u'Ё', u'ё'},
        {&RussianAltKeyMap(), 8, u";", u'Ж', u'ж'},
        {&RussianAltKeyMap(), 31, u"'", u'Э', u'э'},
        {&RussianAltKeyMap(), 34, u"Shift+2", u'"', u'"'},
        {&RussianAltKeyMap(), 38, u"/", u'.', u'.'},
        {&RussianAltKeyMap(), 39, u"Shift+/", u',', u','},
    };
    for (const Row& r : rows) {
        // The rows count from 1 but Entry counts from 0, so entry 9 of the Polish map is read as
        // Entry(8). Passing the row number unchanged would compare each row with its neighbour.
        const TMapKeyInfo& e = r.map->Entry(r.entry - 1);
        EXPECT_EQ(e.Shortcut, QString::fromUtf16(r.shortcut)) << qPrintable(r.map->Name) << " " << r.entry;
        EXPECT_EQ(e.Upper, QChar(r.upper)) << qPrintable(r.map->Name) << " " << r.entry;
        EXPECT_EQ(e.Lower, QChar(r.lower)) << qPrintable(r.map->Name) << " " << r.entry;
    }
}

TEST(AppLangKeyMaps, MendedLettersAreTheLanguagesOwn) {
    struct Row {
        int language;
        int entry; // 1-based
        char16_t upper;
        char16_t lower;
    };
    // Upper and lower are listed separately because one cannot be derived from the other by plain
    // case conversion. In the last Turkish row the dotted capital İ is paired with the dotless
    // small ı, which are not each other's case forms in Unicode.
    const Row rows[] = {
        {LanguageItalian, 11, u'Ó', u'ó'}, {LanguageSwedish, 2, u'Å', u'å'}, {LanguageDanish, 2, u'Å', u'å'},
        {LanguageTurkish, 3, u'Ğ', u'ğ'},  {LanguageTurkish, 6, u'Ş', u'ş'}, {LanguageTurkish, 8, u'Û', u'û'},
        {LanguageTurkish, 9, u'İ', u'ı'},
    };
    for (const Row& r : rows) {
        // The same step from a 1-based row to a 0-based entry is needed here.
        const TMapKeyInfo& e = AppLangConsts(r.language).KeyMap.Entry(r.entry - 1);
        EXPECT_EQ(e.Upper, QChar(r.upper)) << r.language << " " << r.entry;
        EXPECT_EQ(e.Lower, QChar(r.lower)) << r.language << " " << r.entry;
    }
}

TEST(AppLangKeyMaps, EnglishHasNoMapThoughItsNameIsSet) {
    const TMapKeysInfo& en = AppLangConsts(LanguageEnglish).KeyMap;
    // Whether a language has a map must be read from Exists; a test for a non-empty name would
    // wrongly accept English.
    EXPECT_FALSE(en.Exists);
    EXPECT_EQ(en.Name, u"EN"_s);
    EXPECT_EQ(en.Count, 0);
}

TEST(AppLangKeyMaps, EntryOutsideTheMapIsEmpty) {
    const TMapKeysInfo& pl = AppLangConsts(LanguagePolish).KeyMap;
    const TMapKeysInfo& zh = AppLangConsts(LanguageChinese).KeyMap;
    // Polish has 9 entries, 0 to 8, so 9 is the first index past them. The index 39 is the first
    // past the largest maps, which hold 39 entries, and the others lie further out on both sides.
    for (int i : {-1, 9, 39, 40, 41, 1000, -1000}) {
        EXPECT_TRUE(pl.Entry(i).Shortcut.isEmpty()) << i;
        EXPECT_EQ(pl.Entry(i).Upper, QChar(0)) << i;
        EXPECT_EQ(pl.Entry(i).Lower, QChar(0)) << i;
    }
    // The Chinese map exists but is empty, so even index 0 lies outside it.
    EXPECT_EQ(zh.Entry(0).Upper, QChar(0));
    // The empty record returned for a bad language answers in the same way, so the two lookups can
    // be chained without a check between them.
    EXPECT_EQ(AppLangConsts(-1).KeyMap.Entry(0).Upper, QChar(0));
}

} // namespace
} // namespace wf
