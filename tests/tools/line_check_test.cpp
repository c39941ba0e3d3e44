// The parse-back check of written lines, over the dictionary objects the programs read them with.
#include "tools/dictionary-import/dictionary_import.h"
#include "tools/dictionary-import/line_check.h"
#include "tools/dictionary-import/store_output.h"

#include "dictionary/entry/dictionary_entry.h"
#include "dictionary/stores/dictionary_kinds.h"
#include "dictionary/lookup/trans_dictionary.h"
#include "foundation/language/language_table.h"

#include "tests/qstring_printer.h"

#include <gtest/gtest.h>

namespace wf::line_check_test {
using namespace Qt::Literals::StringLiterals;

namespace {

TWrittenEntry entry(const QString& headword, const QStringList& features,
                    QList<TWrittenSubentry> subentries) {
    return TWrittenEntry{headword, features, std::move(subentries)};
}

} // namespace

TEST(LineCheck, WrittenLineForm) {
    const TWrittenEntry e =
        entry(u"teacher"_s, {u"PERS"_s}, {{u"1"_s, false, {u"Lehrer *13o"_s, u"Lehrerin *21o"_s}}});
    EXPECT_EQ(WrittenLine(e), u"teacher_1 {PERS} Lehrer *13o;Lehrerin *21o"_s);
    const TWrittenEntry r = entry(u"freuen"_s, {}, {{u"40r"_s, true, {u"be glad *7"_s}}});
    EXPECT_EQ(WrittenLine(r), u"freuen_40r (sich) be glad *7"_s);
}

// What the parser reads back equals what was meant for well-formed lines in both directions.
TEST(LineCheck, WellFormedLinesReadBackAsMeant) {
    auto ende = CreatePairDictionary(KindMain, LanguageEnglish, LanguageGerman, true);
    auto deen = CreatePairDictionary(KindMain, LanguageGerman, LanguageEnglish, true);
    TTransDictionaryEntry scratch;
    const struct {
        TTransDictionary* dictionary;
        TWrittenEntry entry;
    } cases[] = {
        {ende.get(), entry(u"table"_s, {}, {{u"1"_s, false, {u"Tisch *112"_s, u"+19 Tabelle *27"_s}}})},
        {ende.get(), entry(u"student"_s, {u"PERS"_s, u"LOWPRIOR"_s}, {{u"1"_s, false, {u"Student *16o"_s}}})},
        {ende.get(), entry(u"first aid"_s, {}, {{u"1"_s, false, {u"Erste *70 Hilfe *27"_s}}})},
        {ende.get(), entry(u"be glad"_s, {}, {{u"7"_s, false, {u"sich *60 freuen *40r (über etw.)"_s}}})},
        {ende.get(),
         entry(u"with"_s, {}, {{u"51"_s, false, {u"mit *61 $3"_s}}, {u"591"_s, false, {u"zusammen *99"_s}}})},
        {ende.get(),
         entry(u"fast"_s, {}, {{u"4"_s, false, {u"(sehr) schnell *70 (Geschwindigkeit, Tempo)"_s}}})},
        {deen.get(),
         entry(u"freuen"_s, {}, {{u"40t"_s, false, {u"please *6"_s}}, {u"40r"_s, true, {u"be glad *7"_s}}})},
        {deen.get(), entry(u"über"_s, {},
                           {{u"61"_s, false, {u"above *51 (where?) $3"_s, u"across *51 (where to?) $4"_s}}})},
        {deen.get(), entry(u"Brot"_s, {}, {{u"31"_s, false, {u"+37 bread *1"_s, u"+37 +143 loaf *1"_s}}})},
        {deen.get(), entry(u"aufstehen"_s, {}, {{u"92s"_s, false, {u"get up *7"_s}}})},
    };
    for (const auto& c : cases) {
        const QString line = WrittenLine(c.entry);
        EXPECT_EQ(CompareParsedLine(line, c.entry, *c.dictionary, scratch), QString()) << line.toStdString();
    }
}

// The check finds what the parser would read otherwise: separators and context groups in the wrong place
// and entry features where the parser takes them for a code. This settles where entry features go: after
// the first subentry's code.
TEST(LineCheck, MisreadLinesAreFound) {
    auto ende = CreatePairDictionary(KindMain, LanguageEnglish, LanguageGerman, true);
    auto deen = CreatePairDictionary(KindMain, LanguageGerman, LanguageEnglish, true);
    TTransDictionaryEntry scratch;
    const struct {
        TTransDictionary* dictionary;
        QString line;
        TWrittenEntry meant;
    } cases[] = {
        // A comma inside a rendering splits it.
        {ende.get(), u"meal_1 Essen, Mahl *33"_s,
         entry(u"meal"_s, {}, {{u"1"_s, false, {u"Essen, Mahl *33"_s}}})},
        // Two context groups before a word: the first stands alone as a slot without a word.
        {ende.get(), u"fast_4 (a) (b) schnell *70"_s,
         entry(u"fast"_s, {}, {{u"4"_s, false, {u"(a) (b) schnell *70"_s}}})},
        // Features right after the key separator: with a blank the subentry loses its code ...
        {ende.get(), u"teacher_{PERS} 1 Lehrer *13o"_s,
         entry(u"teacher"_s, {u"PERS"_s}, {{u"1"_s, false, {u"Lehrer *13o"_s}}})},
        // ... and in a German article the code is taken for a pending code of its own.
        {deen.get(), u"Lehrer_{PERS} 13o teacher *1"_s,
         entry(u"Lehrer"_s, {u"PERS"_s}, {{u"13o"_s, false, {u"teacher *1"_s}}})},
        // A code that is no note of the word before it.
        {deen.get(), u"mit_61 with *51 *3"_s, entry(u"mit"_s, {}, {{u"61"_s, false, {u"with *51 $3"_s}}})},
    };
    for (const auto& c : cases)
        EXPECT_NE(CompareParsedLine(c.line, c.meant, *c.dictionary, scratch), QString())
            << c.line.toStdString();
}

// Every line the fixture import writes is read back as meant, by the main and phrase dictionaries and
// through the user-dictionary writer.
TEST(LineCheck, ImportedLinesReadBackAsMeant) {
    const char16_t fixture[] =
        uR"(Tisch {m} | Tische {pl} | am Tisch sitzen :: table | tables | to sit at the table
Lehrer {m}; Lehrerin {f} | Lehrer {pl}; Lehrerinnen {pl} :: teacher | teachers
sich freuen {vr} (über etw.) | sich freuend | gefreut :: to be glad | being glad | been glad
mit {prp; +Dat.} :: with
Zug {m} [veraltet] | Züge {pl} :: train | trains
Brot {n} [cook.] | Brote {pl} :: bread; loaf [Br.] | breads; loaves
schnell {adj} (Geschwindigkeit) (Tempo) :: fast (speed)
)";
    TDictionaryImport import;
    import.importLines(QString::fromUtf16(fixture).split(u'\n'));
    for (const ImportStore store : {ImportStore::GermanEnglish, ImportStore::EnglishGerman,
                                    ImportStore::GermanPhrases, ImportStore::EnglishPhrases}) {
        const bool german = store == ImportStore::GermanEnglish || store == ImportStore::GermanPhrases;
        const bool phrases = store == ImportStore::GermanPhrases || store == ImportStore::EnglishPhrases;
        const int source = german ? LanguageGerman : LanguageEnglish;
        const int target = german ? LanguageEnglish : LanguageGerman;
        auto dictionary = CreatePairDictionary(phrases ? 2 : KindMain, source, target, true);
        auto user = CreatePairDictionary(KindUser, source, target, true);
        EXPECT_EQ(import.checkRoundTrip(store, *dictionary, user.get()), 0);
    }
    EXPECT_EQ(import.statistics().RoundTripMismatches, 0);
    EXPECT_EQ(import.statistics().UserLineMismatches, 0);
    EXPECT_TRUE(import.roundTripExamples().isEmpty()) << import.roundTripExamples().join(u'\n').toStdString();
}

} // namespace wf::line_check_test
