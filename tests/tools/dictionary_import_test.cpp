#include "dictionary/lookup/reference_line.h"
#include "tools/dictionary-import/dictionary_import.h"
#include "tools/dictionary-import/reference_forms.h"
#include "tools/dictionary-import/store_output.h"

#include "dictionary/lookup/trans_dictionary.h"
#include "dictionary/stores/dictionary_kinds.h"
#include "foundation/language/language_table.h"

#include "tests/qstring_printer.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace wf::dictionary_import_test {
using namespace Qt::Literals::StringLiterals;

namespace {

// Invented lines in the lexicon's format, one or more per branch of the coding.
const char16_t kFixture[] = uR"(# Version :: invented test lines
Platte {f} | Platten {pl} :: table | tables
Tabelle {f} [comp.] | Tabellen {pl} :: table | tables
Tisch {m} | Tische {pl} | Ecktisch {m} | am Tisch sitzen :: table | tables | corner table | to sit at the table
Tafel {f} [school] | Tafeln {pl} :: board | boards
Lehrer {m}; Lehrerin {f} | Lehrer {pl}; Lehrerinnen {pl} :: teacher | teachers
Beamter {m} | Beamten {pl} :: official | officials
Angestellte {m,f} | Angestellten {pl} :: employee | employees
Leute {pl} :: people
Fink {m} [ornith.] | Finken {pl} :: finch | finches
Gartentisch {m} :: garden table
Wolke {f} :: cloud
aufstehen {vi} | aufstehend | aufgestanden | er/sie steht auf | ich/er/sie stand auf | er/sie ist/war aufgestanden :: to get up | getting up | got up | he/she gets up | I/he/she got up | he/she has/had got up
sich freuen {vr} (über etw.) | sich freuend | gefreut | er/sie freut sich | ich/er/sie freute sich :: to be glad | being glad | been glad | he/she is glad | I/he/she was glad
malen {vt} | malend | gemalt | er/sie malt | ich/er/sie malte :: to paint | painting | painted | he/she paints | I/he/she painted
anmalen {vt} :: to colour
schnell {adj} | schneller | am schnellsten :: fast | faster | fastest
schnell; rasch {adv} :: quickly
gestern {adv} | gestern Abend :: yesterday | yesterday evening
mit {prp; +Dat.} :: with
und {conj} :: and
Donnerwetter! :: Blimey!
ab und zu :: now and then
jdm. etw. geben :: to give sb. sth.
Schaf {n} | Schafe {pl} :: sheep | sheep
Zug {m} [veraltet] | Züge {pl} :: train | trains
Haus {n} | Häuser {pl} | ein großes Haus :: house | houses | a big house
Ding {n} | Dinge {pl} :: thing; matter (of concern) | things; matters
Brot {n} [cook.] | Brote {pl} :: bread; loaf [Br.] | breads; loaves
Knopfdruck {m} :: the push of a button
Zeichen {n} :: sign + symbol
kaputt {adj} :: broken
Ei {n} | Eier {pl} :: egg | eggs
Tagebuch {n} [jur.] | Tagebücher {pl} :: recording book | recording books
Tagebuch {n} | Tagebücher {pl} | ein Tagebuch führen :: diary | diaries | to keep a diary
Gericht {n} [jur.] | Gerichte {pl} | vor Gericht :: court | courts | in court
Gericht {n} | Gerichte {pl} :: dish | dishes
)";

QStringList fixtureLines() {
    return QString::fromUtf16(kFixture).split(u'\n');
}

// The line of `headword` in `lines`, empty when there is none.
QString lineOf(const QStringList& lines, const QString& headword) {
    for (const QString& line : lines)
        if (LineHeadword(line) == headword) return line;
    return {};
}

class DictionaryImportFixture : public ::testing::Test {
protected:
    void SetUp() override {
        import.importLines(fixtureLines());
        germanEnglish = import.germanEnglishLines();
        englishGerman = import.englishGermanLines();
        germanPhrases = import.germanPhraseLines();
        englishPhrases = import.englishPhraseLines();
    }
    TDictionaryImport import;
    QStringList germanEnglish, englishGerman, germanPhrases, englishPhrases;
};

} // namespace

TEST_F(DictionaryImportFixture, GermanEnglishLines) {
    const struct {
        const char16_t* headword;
        const char16_t* line;
    } expected[] = {
        {u"Tisch", u"Tisch_112 table *1"},
        {u"Ecktisch", u"Ecktisch_112 corner table *1"},
        {u"Tafel", u"Tafel_27 +36 board *1"},
        {u"Lehrer", u"Lehrer_13o teacher *1"},
        {u"Lehrerin", u"Lehrerin_21o teacher *1"},
        {u"Beamter", u"Beamter_10 official *1"},
        {u"Angestellte", u"Angestellte_20o employee *1"},
        {u"Leute", u"Leute_03 people *1"},
        {u"Fink", u"Fink_16z +50 finch *1"},
        {u"Gartentisch", u"Gartentisch_112 garden table *1"},
        {u"Wolke", u"Wolke_27 cloud *1"},
        {u"aufstehen", u"aufstehen_92s get up *7"},
        {u"freuen", u"freuen_40r (sich) be glad *7"},
        {u"malen", u"malen_40t paint *6"},
        {u"anmalen", u"anmalen_82t colour *6"},
        {u"schnell", u"schnell_70 fast *4#69 quickly *5"},
        {u"rasch", u"rasch_69 quickly *5"},
        {u"gestern", u"gestern_69 yesterday *5"},
        {u"mit", u"mit_61 with *51 $3"},
        {u"und", u"und_62 and *52"},
        {u"ab und zu", u"ab und zu_99 now and then *591"},
        {u"Schaf", u"Schaf_31 sheep *10"},
        {u"Zug", u"Zug_111 {LOWPRIOR} train *1"},
        {u"Haus", u"Haus_324 house *1"},
        {u"Ding", u"Ding_31 thing *1;matter *1 (of concern)"},
        {u"Brot", u"Brot_31 +37 bread *1;+37 +143 loaf *1"},
        {u"Knopfdruck", u"Knopfdruck_113 the push of a button *1"},
        {u"kaputt", u"kaputt_70 broken *4"},
        {u"Ei", u"Ei_32 egg *1"},
    };
    for (const auto& e : expected)
        EXPECT_EQ(lineOf(germanEnglish, QString::fromUtf16(e.headword)), QString::fromUtf16(e.line));
    // Placeholders, sentences and texts holding separators make no headword.
    EXPECT_EQ(lineOf(germanEnglish, u"jdm. etw. geben"_s), QString());
    EXPECT_EQ(lineOf(germanEnglish, u"Donnerwetter!"_s), QString());
    EXPECT_EQ(lineOf(germanEnglish, u"Zeichen"_s), QString());
}

// A line of only the word and its plural for a specialist's field ranks after the everyday sense; a word's
// main line, with its examples, keeps its place whatever its field.
TEST_F(DictionaryImportFixture, GermanEnglishSpecialistSensesFollow) {
    const struct {
        const char16_t* headword;
        const char16_t* first;
        const char16_t* later;
    } cases[] = {
        {u"Tagebuch", u"diary", u"recording book"},
        {u"Gericht", u"court", u"dish"},
    };
    for (const auto& c : cases) {
        const QString line = lineOf(germanEnglish, QString::fromUtf16(c.headword));
        const qsizetype first = line.indexOf(QString::fromUtf16(c.first));
        const qsizetype later = line.indexOf(QString::fromUtf16(c.later));
        EXPECT_GE(first, 0) << line.toStdString();
        EXPECT_GT(later, first) << line.toStdString();
    }
}

TEST_F(DictionaryImportFixture, EnglishGermanLinesAreMergedAndRanked) {
    // Unlabelled before labelled, then by how often the German word occurs in the lexicon.
    EXPECT_EQ(lineOf(englishGerman, u"table"_s), u"table_1 Tisch *112;Platte *27;+19 Tabelle *27"_s);
    EXPECT_EQ(lineOf(englishGerman, u"teacher"_s), u"teacher_1 {PERS} Lehrer *13o;Lehrerin *21o"_s);
    EXPECT_EQ(lineOf(englishGerman, u"finch"_s), u"finch_1 {ANIM} +50 Fink *16z"_s);
    EXPECT_EQ(lineOf(englishGerman, u"get up"_s), u"get up_7 aufstehen *92s"_s);
    EXPECT_EQ(lineOf(englishGerman, u"be glad"_s), u"be glad_7 sich *60 freuen *40r (über etw.)"_s);
    EXPECT_EQ(lineOf(englishGerman, u"fast"_s), u"fast_4 schnell *70"_s);
    EXPECT_EQ(lineOf(englishGerman, u"quickly"_s), u"quickly_5 schnell *69;rasch *69"_s);
    EXPECT_EQ(lineOf(englishGerman, u"with"_s), u"with_51 mit *61 $3"_s);
    EXPECT_EQ(lineOf(englishGerman, u"train"_s), u"train_1 {LOWPRIOR} Zug *111"_s);
    EXPECT_EQ(lineOf(englishGerman, u"loaf"_s), u"loaf_1 +37 Brot *31"_s);
    EXPECT_EQ(lineOf(englishGerman, u"now and then"_s), u"now and then_591 ab und zu *99"_s);
    // Long glosses and glosses starting with an article stay renderings only.
    EXPECT_EQ(lineOf(englishGerman, u"the push of a button"_s), QString());
    EXPECT_EQ(lineOf(englishGerman, u"give sb. sth."_s), QString());
}

TEST(DictionaryImport, ColloquialSynonymPhrasesAreNeverOneToken) {
    TDictionaryImport import;
    import.importLines({
        u"Strafanstalt {f}; Gefängnis {n} :: penal institution; prison; big house [Am.] [coll.]; jug [coll.]"_s,
        u"Strandfaulenzer {m} :: beach bum [coll.]"_s,
        u"Boss {m} :: boss; top dog [coll.]"_s,
        u"Platzhirsch {m} :: top dog"_s,
        u"Würstchen {n} :: sausage; hot dog [coll.]"_s,
        u"Hotdog {m} :: hot dog"_s,
        u"groß {adj} :: big; large"_s,
        u"privat {adj} :: private"_s,
        u"Gefreiter {m} :: private"_s,
        u"Privatdetektiv {m} :: private detective; private eye [coll.]"_s,
        u"Bauchnabel {m} :: navel; belly button [coll.]"_s,
        u"Bauch {m} :: belly"_s,
        u"aufhören {vi} :: to stop; to pack up [coll.]"_s,
    });
    const QStringList lines = import.englishGermanLines();
    const struct {
        const char16_t* headword;
        bool noPriority;
    } cases[] = {
        {u"big house", true},  // only a slang synonym after the plain words of its line
        {u"private eye", false},    // "private" is a noun too
        {u"belly button", false},   // a compound of two nouns
        {u"pack up", false},        // a verb
        {u"jug", false},       // a single word keeps its entry
        {u"beach bum", false}, // the line's own word, labelled or not
        {u"top dog", false},   // another line gives it plainly
        {u"hot dog", false},
        {u"prison", false},
    };
    for (const auto& c : cases) {
        const QString headword = QString::fromUtf16(c.headword);
        const QString line = lineOf(lines, headword);
        SCOPED_TRACE(headword.toStdString() + " -> " + line.toStdString());
        ASSERT_FALSE(line.isEmpty());
        EXPECT_EQ(line.contains(u"{NOPRIOR}"_s), c.noPriority);
    }
}

TEST_F(DictionaryImportFixture, ExamplesGoToThePhraseDictionaries) {
    EXPECT_EQ(lineOf(germanPhrases, u"gestern Abend"_s), u"gestern Abend_99 yesterday evening"_s);
    EXPECT_EQ(lineOf(germanPhrases, u"ein großes Haus"_s), u"ein großes Haus_99 a big house"_s);
    EXPECT_EQ(lineOf(germanPhrases, u"Donnerwetter!"_s), u"Donnerwetter!_99 Blimey!"_s);
    EXPECT_EQ(lineOf(englishPhrases, u"to sit at the table"_s), u"to sit at the table_591 am Tisch sitzen"_s);
    // Verb and adjective forms are no examples.
    EXPECT_EQ(lineOf(germanPhrases, u"aufgestanden"_s), QString());
    EXPECT_EQ(lineOf(germanPhrases, u"schneller"_s), QString());
}

TEST_F(DictionaryImportFixture, Statistics) {
    const TImportStatistics& s = import.statistics();
    EXPECT_EQ(s.LinesRead, 36);
    EXPECT_EQ(s.LinesRefused, 0);
    EXPECT_EQ(s.DroppedPlaceholder, 1);
    EXPECT_GE(s.DroppedUnsafe, 1);
    EXPECT_GE(s.NounOwnPlural, 10);
    EXPECT_EQ(s.NounCompoundHead, 2); // Ecktisch, Gartentisch
    EXPECT_GE(s.NounFallback, 2);
    EXPECT_EQ(s.VerbForms, 3);
    EXPECT_EQ(s.VerbRelated, 1);
    EXPECT_EQ(s.AdjectiveConfirmed, 1);
    EXPECT_EQ(s.GermanHeadwords, germanEnglish.size());
    EXPECT_FALSE(s.report().isEmpty());
}

TEST(StoreOutput, SortsByTheStoresNormalisedKeyAndWritesUtf8WithBomAndCrLf) {
    auto dictionary = CreatePairDictionary(KindMain, LanguageGerman, LanguageEnglish, false);
    QStringList lines = {u"Zug_111 train *1"_s, u"ab und zu_99 now and then"_s,
                         u"Ähre_27 ear *1"_s,   u"Apfel_131 apple *1"_s,
                         u"Zug_111 second"_s,   u" Abend _111 evening *1"_s};
    SortStoreLines(lines, *dictionary);
    EXPECT_EQ(LineHeadword(lines.first()), u"ab und zu"_s);
    // The key is trimmed as the store trims it, so " Abend " sorts as "Abend".
    EXPECT_EQ(LineHeadword(lines.at(1)), u" Abend "_s);
    EXPECT_EQ(lines.at(4), u"Zug_111 train *1"_s);
    EXPECT_EQ(lines.at(5), u"Zug_111 second"_s);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(u"deueng1.sg"_s);
    QString error;
    ASSERT_TRUE(
        WriteDictionaryStore(path, {u"Uhr_27 clock *1"_s, u"Tür_27 door *1"_s}, *dictionary, true, &error));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("\xEF\xBB\xBFT\xC3\xBCr_27 door *1\r\nUhr_27 clock *1\r\n"));
    EXPECT_FALSE(WriteDictionaryStore(dir.filePath(u"missing/x.sg"_s), {}, *dictionary, true, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(WriteDictionaryStore(dir.filePath(u"missing/x.sg"_s), {}, *dictionary, false, &error));
}

// Both formats are read back by the store classes and found by the dictionary object's lookup; the
// indexed file is scrambled.
TEST(StoreOutput, WrittenStoresReopenWithTheStoreClasses) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QStringList lines = {
        u"essen_40t eat *6"_s, u"Essen_33 food *1;meal *1"_s,       u"Tür_27 door *1"_s,
        u"Uhr_27 clock *1"_s,  u"ab und zu_99 now and then *591"_s, u"Äpfelchen_33 apple *1"_s};
    for (const bool plain : {true, false}) {
        SCOPED_TRACE(plain ? "text store" : "indexed store");
        auto dictionary = CreatePairDictionary(KindMain, LanguageGerman, LanguageEnglish, !plain);
        EXPECT_EQ(dictionary->ScrambleVariant, 1);
        const QString path = dir.filePath(plain ? u"plain.sg"_s : u"indexed.sg"_s);
        QString error;
        ASSERT_TRUE(WriteDictionaryStore(path, lines, *dictionary, plain, &error)) << error.toStdString();
        EXPECT_EQ(CheckDictionaryStore(path, lines, *dictionary, plain, 1, &error), 0) << error.toStdString();
        EXPECT_EQ(dictionary->Store, nullptr);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll().contains("clock"), plain);
    }
    // A store that lost a line fails the check.
    auto dictionary = CreatePairDictionary(KindMain, LanguageGerman, LanguageEnglish, true);
    const QString path = dir.filePath(u"short.sg"_s);
    QString error;
    ASSERT_TRUE(WriteDictionaryStore(path, lines.mid(1), *dictionary, false, &error));
    EXPECT_EQ(CheckDictionaryStore(path, lines, *dictionary, false, 1, &error), -1);
    EXPECT_EQ(CheckDictionaryStore(dir.filePath(u"none.sg"_s), lines, *dictionary, false, 1, &error), -1);
}

// Renderings that carry more than one government or more than one code, and codes that depend on other
// lines of the lexicon.
TEST(DictionaryImport, GovernmentsMultiWordNounsAndParticipleAdjectives) {
    const char16_t fixture[] = uR"(auf {prp; wo? +Dat.; wohin? +Akk.} :: on
über {prp; wo? +Dat.; wohin? +Akk.} :: above (where?); across (where to?); over (where or where to?)
Erste Hilfe {f} | erweiterte Erste Hilfe :: first aid | advanced first aid
kalter Krieg {m} :: cold war
kalt {adj} :: cold
brechen {vt} | brechend | gebrochen | er/sie bricht | ich/er/sie brach :: to break | breaking | broken | he/she breaks | I/he/she broke
gebrochen {adj} :: broken
Weibchen {n} [zool.] :: female
Frau {f} | Frauen {pl} :: female | females
Ehefrau {f}; Frau {f} :: wife
Lehrer {m}; Lehrerin {f} | Lehrer {pl}; Lehrerinnen {pl} :: teacher | teachers
Zuchtlehrer {m} [zool.] :: teacher
)";
    TDictionaryImport import;
    import.importLines(QString::fromUtf16(fixture).split(u'\n'));
    const QStringList deen = import.germanEnglishLines();
    const QStringList ende = import.englishGermanLines();
    // A two-way preposition gives a place and a direction meaning; an English remark that already asks
    // the question keeps only its case.
    EXPECT_EQ(lineOf(deen, u"auf"_s), u"auf_61 on *51 (wo?) $3;on *51 (wohin?) $4"_s);
    EXPECT_EQ(lineOf(deen, u"über"_s),
              u"über_61 above *51 (where?) $3;across *51 (where to?) $4;"
              u"over *51 (where or where to?) $3;over *51 (where or where to?) $4"_s);
    EXPECT_EQ(lineOf(ende, u"on"_s), u"on_51 auf *61 (wo?) $3;auf *61 (wohin?) $4"_s);
    // The adjective of a multi-word noun is declined with it (an adjective the lexicon knows, or an
    // ordinal).
    EXPECT_EQ(lineOf(ende, u"first aid"_s), u"first aid_1 Erste *70 Hilfe *27"_s);
    EXPECT_TRUE(lineOf(ende, u"cold war"_s).startsWith(u"cold war_1 kalter *70 Krieg *1"_s));
    // A past participle of a verb used as an adjective has no comparison.
    EXPECT_EQ(lineOf(deen, u"gebrochen"_s), u"gebrochen_75 broken *4"_s);
    // Person and animal marks follow the first rendering only; a subject label does not lower a
    // rendering, the German word's frequency puts "Frau" first.
    EXPECT_EQ(lineOf(ende, u"female"_s).indexOf(u"{ANIM}"_s), -1) << lineOf(ende, u"female"_s).toStdString();
    EXPECT_TRUE(lineOf(ende, u"teacher"_s).startsWith(u"teacher_1 {PERS} Lehrer *13o"_s));
    EXPECT_EQ(lineOf(ende, u"teacher"_s).indexOf(u"{ANIM}"_s), -1);
}

// Object placeholders at the edge of a verb are taken off: the bare verb is kept, and the English-German
// rendering keeps the case the German verb gives the object when both sides show that one object.
// Placeholders inside a phrase still drop the text.
TEST(DictionaryImport, VerbsWithObjectPlaceholders) {
    const char16_t fixture[] =
        uR"(jdm. helfen {vi} | helfend | geholfen | er/sie hilft | ich/er/sie half :: to help sb. | helping | helped | he/she helps | I/he/she helped
etw. machen {vt} | machend | gemacht :: to make sth. {made; made} | making | made
nehmen {vt} :: to take {took; taken}
etw. nehmen {vt} | nehmend | genommen | er/sie nimmt | ich/er/sie nahm :: to take sth. {took; taken} | taking | taken | he/she takes | I/he/she took
jdm. etw. geben {vt} :: to give sb. sth.
etw. erledigen; etw. tun {vt} | erledigend; tuend | erledigt; getan :: to do sth. | doing | done
sich etw. ansehen {vr} | sich ansehend | angesehen | er/sie sieht sich an | ich/er/sie sah sich an :: to look at sth. | looking at | looked at | he/she looks at | I/he/she looked at
jdn./etw. tragen {vt} :: to carry sb./sth.
jds. gedenken {vi} [geh.] :: to commemorate sb.
etw. aufschieben {vt} | aufschiebend | aufgeschoben | er/sie schiebt auf | ich/er/sie schob auf :: to put sth. off; to postpone sth. | putting off; postponing | put off; postponed | he/she puts off; he/she postpones | I/he/she put off; I/he/she postponed
etw. von etw. abhängig machen {vt} :: to make sth. dependent on sth.
etw. geschieht {vi} :: sth. happens
jdm. etw. nachweisen {vt} :: to prove sth. against sb.
jdm. ähnlich {adj} :: similar to sb.
)";
    TDictionaryImport import;
    import.importLines(QString::fromUtf16(fixture).split(u'\n'));
    const QStringList deen = import.germanEnglishLines();
    const QStringList ende = import.englishGermanLines();
    const struct {
        const QStringList* lines;
        const char16_t* headword;
        const char16_t* line; // empty: no line
    } expected[] = {
        {&deen, u"helfen", u"helfen_50i help *6"},
        {&ende, u"help", u"help_6 helfen *50i $3"},
        {&deen, u"machen", u"machen_40t make *6"},
        {&ende, u"make", u"make_6 machen *40t $4"},
        // The same verb without and with its object is one meaning.
        {&deen, u"nehmen", u"nehmen_50t take *6"},
        {&ende, u"take", u"take_6 nehmen *50t $4"},
        // Two objects: the bare verb, no case.
        {&deen, u"geben", u"geben_50t give *6"},
        {&ende, u"give", u"give_6 geben *50t"},
        // An alternative without annotation takes the verb's.
        {&deen, u"erledigen", u"erledigen_41t do *6"},
        {&ende, u"do", u"do_6 erledigen *41t $4;tun *50t $4"},
        {&deen, u"ansehen", u"ansehen_92r (sich) look at *6"},
        {&ende, u"look at", u"look at_6 sich *60 ansehen *92r $4"},
        {&deen, u"tragen", u"tragen_50t carry *6"},
        {&ende, u"carry", u"carry_6 tragen *50t $4"},
        {&ende, u"commemorate", u"commemorate_6 gedenken *50i $2"},
        // A placeholder inside the English text drops that rendering only.
        {&deen, u"aufschieben", u"aufschieben_92t postpone *6"},
        {&ende, u"postpone", u"postpone_6 aufschieben *92t $4"},
        {&ende, u"put off", u""},
        {&ende, u"put sth. off", u""},
        // Placeholders inside a phrase, a subject placeholder and non-verbs stay dropped.
        {&deen, u"abhängig machen", u""},
        {&deen, u"von etw. abhängig machen", u""},
        {&deen, u"geschieht", u""},
        {&ende, u"happens", u""},
        {&deen, u"nachweisen", u""},
        {&ende, u"prove", u""},
        {&deen, u"ähnlich", u""},
    };
    for (const auto& e : expected)
        EXPECT_EQ(lineOf(*e.lines, QString::fromUtf16(e.headword)), QString::fromUtf16(e.line))
            << QString::fromUtf16(e.headword).toStdString();
    const TImportStatistics& s = import.statistics();
    EXPECT_EQ(s.PlaceholderVerbs, 11);
    EXPECT_EQ(s.DroppedPlaceholder, 3); // abhängig machen, geschieht, ähnlich
    EXPECT_EQ(s.RoundTripMismatches, 0);
}

// "einer Sache" is the lexicon's written-out placeholder of a thing: before the verb it is taken off as
// "etw." is (the dative, after "sich" the genitive); inside a phrase it drops the text, as any placeholder.
// No rendering shows it.
TEST(DictionaryImport, WrittenOutThingPlaceholder) {
    const char16_t fixture[] = uR"(einer Sache nachkommen {vi} :: to comply with sth.
sich einer Sache annehmen {vr} :: to attend to sth.
jdm./einer Sache zusetzen {vi} :: to harass sb./sth.
mit einer Sache zurechtkommen {vi} :: to cope with sth.
einer Sache seine Aufmerksamkeit zuwenden {vt} :: to pay attention to sth.
)";
    TDictionaryImport import;
    import.importLines(QString::fromUtf16(fixture).split(u'\n'));
    const QStringList deen = import.germanEnglishLines();
    const QStringList ende = import.englishGermanLines();
    const struct {
        const char16_t* headword;
        const char16_t* rendering; // what the English-German line holds; empty: no line
        const char16_t* objectCase;
    } expected[] = {
        {u"comply with", u"nachkommen *", u"$3"},
        {u"attend to", u"sich *60 annehmen *", u"$2"},
        {u"harass", u"zusetzen *", u"$3"},
        {u"cope with", u"", u""},
        {u"pay attention to", u"seine Aufmerksamkeit zuwenden", u"$3"},
    };
    for (const auto& e : expected) {
        const QString headword = QString::fromUtf16(e.headword);
        const QString line = lineOf(ende, headword);
        SCOPED_TRACE(headword.toStdString() + " -> " + line.toStdString());
        EXPECT_FALSE(line.contains(u"Sache"_s));
        const QString rendering = QString::fromUtf16(e.rendering);
        if (rendering.isEmpty()) {
            EXPECT_TRUE(line.isEmpty());
            continue;
        }
        EXPECT_TRUE(line.contains(rendering));
        EXPECT_TRUE(line.endsWith(QString::fromUtf16(e.objectCase)));
    }
    for (const QString& line : deen)
        EXPECT_FALSE(line.contains(u"Sache"_s)) << line.toStdString();
}

// What a user reads first: the ranking of renderings and subentries in both directions, labels,
// annotations of multi-word alternatives, abbreviation groups and Br./Am. pairs, word forms and codes.
TEST(DictionaryImport, ASubjectLabelAfterAnItemQualifiesEachAlternative) {
    const char16_t fixture[] = uR"(# invented lines
Kanzlei {f}; Anwaltsbüro {n} [jur.] | Kanzleien {pl}; Anwaltsbüros {pl} :: law office; chambers | law offices; chambers
Schüssel {f}; Napf {m} [ugs.] [cook.] :: bowl
Rahmen {m} [techn.]; Gestell {n}; Gerüst {n} [constr.] :: frame
Zelle {f} :: cell
Leute {pl}; Menschen {pl} [soc.] :: people
)";
    TDictionaryImport import;
    import.importLines(QString::fromUtf16(fixture).split(u'\n'));
    const QStringList deen = import.germanEnglishLines();
    const QStringList ende = import.englishGermanLines();
    const struct {
        const QStringList* lines;
        const char16_t* headword;
        const char16_t* line;
    } expected[] = {
        // The label after the last alternative stands for the item: every German word and every English
        // rendering of it.
        {&deen, u"Kanzlei", u"Kanzlei_27 +30 chambers *10;+30 law office *1"},
        {&deen, u"Anwaltsbüro", u"Anwaltsbüro_34 +30 chambers *10;+30 law office *1"},
        {&ende, u"law office", u"law office_1 +30 Kanzlei *27;+30 Anwaltsbüro *34"},
        // A register label stays with the word it follows; the subject goes to each.
        {&deen, u"Napf", u"Napf_11 +37 bowl *1"},
        {&ende, u"bowl", u"bowl_1 +37 Schüssel *27;+37 Napf *11"},
        // Alternatives with subjects of their own keep them, and the others stay general.
        {&deen, u"Rahmen", u"Rahmen_13 +39 frame *1"},
        {&deen, u"Gestell", u"Gestell_313 frame *1"},
        {&deen, u"Gerüst", u"Gerüst_313 +5 frame *1"},
        // The social label marks everyday words: it stays with the word it follows.
        {&deen, u"Leute", u"Leute_03 people *1"},
    };
    for (const auto& e : expected)
        EXPECT_EQ(lineOf(*e.lines, QString::fromUtf16(e.headword)), QString::fromUtf16(e.line))
            << QString::fromUtf16(e.headword).toStdString();
}

TEST(DictionaryImport, RankingAnnotationsSlashesAndCodes) {
    const char16_t fixture[] = uR"(# invented lines
ausgehen; gehen {vi} :: to turn out
gehen {vi} | gehend | gegangen | er/sie geht | ich/er/sie ging | er/sie ist/war gegangen :: to go | going | gone | he/she goes | I/he/she went | he/she has/had gone
schnell; rasch; zügig {adj} :: speedy
schnell {adj} :: fast
Ehemann {m}; Mann {m} :: husband
Mann {m} :: husband; man
Mensch {m}; Mann {m} :: human; man
sein {pron} :: his
sein {vi} :: to be
sein {vi} :: to exist
Knospe {f} :: eye
Guckloch {n} [ugs.] :: eye
Auge {n} [anat.] | Augen {pl} | ein Auge zudrücken :: eye | eyes | to turn a blind eye
Gehweg {m} :: footway
Straßenbelag {m} :: pavement; road surface
Gehweg {m} :: pavement [Br.]; sidewalk [Am.]
erneut versuchen; wiederholen {vt} :: to retry; to repeat
sich ausweisen; sich legitimieren {vr} :: to identify oneself
Mittel {n} gegen Fieber :: remedy for fever
Leben unter Wasser {n} :: underwater life
oder {conj} /od.; o./ :: or
Regierung {f} /Reg.; Rg./ | Regierungen {pl} :: government | governments
Arbeit {f} :: labour [Br.]/labor [Am.]
reiten; bereiten {vt} | reitend; bereitend | geritten; bereitet | er/sie reitet; er/sie bereitet | ich/er/sie ritt; ich/er/sie bereitete :: to ride; to prepare | riding; preparing | ridden; prepared | he/she rides; he/she prepares | I/he/she rode; I/he/she prepared
Wort {n} | Worte {pl}; Wörter {pl} :: word | words
Geldhaus {n}; Bank {f} | Geldhäuser {pl}; Banken {pl} :: bank | banks
Sitzbank {f}; Bank {f} | Sitzbänke {pl}; Bänke {pl} :: bench | benches
gut {adj} | besser | am besten :: good | better | best
gut {adj} :: fine
Orient {m} :: Orient
Kongress {m} :: congress
bauen {vt} | bauend | gebaut :: to build | building | built
erbauen {vt} :: to erect
achten {vt} :: to respect
missachten {vt} :: to disregard
ernten {vt} :: to harvest
werden {vi} :: will be; to become
nicht ein {adv} :: not a
Märchen ausdenken {vt} :: to make up fairy tales
denken {vt} :: to think
dies ist :: this is :: that
Ar {n} (Flächenmaß) :: are
)";
    TDictionaryImport import;
    import.importLines(QString::fromUtf16(fixture).split(u'\n'));
    const QStringList deen = import.germanEnglishLines();
    const QStringList ende = import.englishGermanLines();
    auto startsWith = [](const QString& line, const char16_t* start) {
        return line.startsWith(QString::fromUtf16(start));
    };
    const struct {
        const QStringList* lines;
        const char16_t* headword;
        const char16_t* start; // the line starts so
    } expected[] = {
        // German-English: the main word of its line first, then the line with fewer alternatives, then the
        // more frequent English word.
        {&deen, u"gehen", u"gehen_50s go *7;turn out *7"},
        {&deen, u"schnell", u"schnell_70 fast *4;speedy *4"},
        {&deen, u"Mann", u"Mann_1"},
        // The subentry most lines support comes first.
        {&deen, u"sein", u"sein_50"},
        // English-German: a subject label only qualifies, a register label lowers; Br./Am. qualify.
        {&ende, u"eye", u"eye_1 +48 Auge *3"},
        {&ende, u"pavement", u"pavement_1 Gehweg *1"},
        // A multi-word alternative takes its item's word class.
        {&deen, u"erneut versuchen", u"erneut versuchen_40t retry *6"},
        {&ende, u"retry", u"retry_6 "},
        {&deen, u"ausweisen", u"ausweisen_"},
        // The code goes on the noun the gender mark follows; a preposition is no adjective.
        {&ende, u"remedy for fever", u"remedy for fever_1 Mittel *33 gegen Fieber"},
        {&deen, u"Mittel gegen Fieber", u"Mittel gegen Fieber_33 remedy for fever *1"},
        {&ende, u"underwater life", u"underwater life_1 Leben unter Wasser *3"},
        // Abbreviation groups stay whole; a Br./Am. pair gives two labelled renderings.
        {&deen, u"oder", u"oder_62 or *52"},
        {&ende, u"government", u"government_1 Regierung *27"},
        {&ende, u"labour", u"labour_1 Arbeit *27"},
        {&ende, u"labor", u"labor_1 Arbeit *27"},
        {&deen, u"Arbeit", u"Arbeit_27 +143 labour *1;+142 labor *1"},
        // Verb forms line up by position; comparison forms on another line decide the adjective code.
        {&deen, u"bereiten", u"bereiten_40t "},
        {&deen, u"reiten", u"reiten_50t ride *6"},
        {&deen, u"gut", u"gut_71 good *4;fine *4"},
        // Fallback codes that fit the ending; the weak rule only for persons; no "ge" after er-/miss-.
        {&deen, u"Orient", u"Orient_113 "},
        {&deen, u"Kongress", u"Kongress_112 "},
        {&deen, u"erbauen", u"erbauen_41t "},
        {&deen, u"missachten", u"missachten_41t "},
        {&deen, u"ernten", u"ernten_40t "},
    };
    for (const auto& e : expected)
        EXPECT_TRUE(startsWith(lineOf(*e.lines, QString::fromUtf16(e.headword)), e.start))
            << QString::fromUtf16(e.headword).toStdString() << ": "
            << lineOf(*e.lines, QString::fromUtf16(e.headword)).toStdString();
    EXPECT_TRUE(lineOf(deen, u"ausweisen"_s).contains(u"r (sich) identify oneself"_s))
        << lineOf(deen, u"ausweisen"_s).toStdString();
    EXPECT_TRUE(lineOf(ende, u"retry"_s).contains(u"erneut versuchen *40t"_s));
    EXPECT_EQ(lineOf(ende, u"to retry"_s), QString());
    EXPECT_EQ(lineOf(ende, u"eye"_s).indexOf(u"Knospe"_s) < lineOf(ende, u"eye"_s).indexOf(u"Guckloch"_s),
              true);
    EXPECT_EQ(lineOf(ende, u"labour /labor"_s), QString());
    // Headwords made only of function words are dropped; content words stay.
    EXPECT_EQ(lineOf(ende, u"will be"_s), QString());
    EXPECT_EQ(lineOf(ende, u"not a"_s), QString());
    // A finite form of "be" is no headword of its own: "are" is never the unit of area.
    EXPECT_EQ(lineOf(ende, u"are"_s), QString());
    EXPECT_FALSE(lineOf(deen, u"Ar"_s).isEmpty());
    EXPECT_FALSE(lineOf(ende, u"become"_s).isEmpty());
    EXPECT_GE(import.statistics().DroppedFunctionWords, 2);
    // The refused line is reported with its line number.
    ASSERT_EQ(import.statistics().RefusedLines.size(), 1);
    EXPECT_TRUE(import.statistics().RefusedLines.first().startsWith(u"line 42 "_s))
        << import.statistics().RefusedLines.first().toStdString();
    EXPECT_EQ(import.statistics().RoundTripMismatches, 0);

    // The reference dictionary's headwords: both plurals, the shape of multi-word nouns.
    const QList<TReferenceHeadword> headwords = import.referenceHeadwords(ImportStore::GermanEnglish);
    const QStringList lines = BuildReferenceLines(headwords, LanguageGerman);
    auto hasForm = [&lines](const QString& form, const QString& base) {
        for (const QString& line : lines)
            if (line.startsWith(form + u'\\') && line.contains(base)) return true;
        return false;
    };
    EXPECT_TRUE(hasForm(u"Wörter"_s, u"Wort"_s));
    EXPECT_TRUE(hasForm(u"Worte"_s, u"Wort"_s));
    EXPECT_TRUE(hasForm(u"Bänke"_s, u"Bank"_s));
    EXPECT_TRUE(hasForm(u"Banken"_s, u"Bank"_s));
    EXPECT_TRUE(hasForm(u"bereitete"_s, u"bereiten"_s));
    EXPECT_FALSE(hasForm(u"beritt"_s, u"bereiten"_s));
    EXPECT_FALSE(hasForm(u"guter"_s, u"gut"_s) && hasForm(u"gutesten"_s, u"gut"_s));
    EXPECT_TRUE(hasForm(u"besten"_s, u"gut"_s));
    EXPECT_TRUE(hasForm(u"Mitteln gegen Fieber"_s, u"Mittel gegen Fieber"_s));
    EXPECT_FALSE(hasForm(u"Mittel gegen Fiebers"_s, u"Mittel gegen Fieber"_s));
    EXPECT_TRUE(hasForm(u"Kongresses"_s, u"Kongress"_s));
    EXPECT_TRUE(hasForm(u"erbaut"_s, u"erbauen"_s));
    EXPECT_TRUE(hasForm(u"Märchen ausdachte"_s, u"Märchen ausdenken"_s));

    // Over the lines the dictionary was written with: a headword the core added comes in; an English one
    // takes the written line's order of codes (the core's first), so that each class carries the label of
    // its own subentry; a code the core dropped stays out.
    QStringList written = ende;
    for (QString& line : written)
        if (line.startsWith(u"eye_"_s)) line = u"eye_56 Öse *60#1 Auge *3"_s;
    written << u"PSEUDO1_50 der *60"_s;
    auto codesOf = [](const QList<TReferenceHeadword>& list, const QString& lemma) {
        for (const TReferenceHeadword& h : list)
            if (h.Lemma == lemma) return h.Codes;
        return QStringList{u"(none)"_s};
    };
    const QList<TReferenceHeadword> merged = import.referenceHeadwords(ImportStore::EnglishGerman, written);
    EXPECT_EQ(codesOf(merged, u"eye"_s), (QStringList{u"56"_s, u"1"_s}));
    EXPECT_EQ(codesOf(merged, u"PSEUDO1"_s), QStringList{u"50"_s});
    EXPECT_EQ(codesOf(merged, u"retry"_s), codesOf(import.referenceHeadwords(ImportStore::EnglishGerman), u"retry"_s));
    // The lookup keeps a found entry's subentries by the label of the reference line it came by: the
    // determiner reading must come with "÷1" (Öse), the noun with "÷2" (Auge).
    const auto labelOf = [](const QStringList& lines, const QString& lemma, int wordClass) {
        for (const QString& line : lines) {
            const qsizetype sep = line.indexOf(u'\\');
            if (sep < 0 || line.left(sep) != lemma || CharToClass(line[sep + 1]) != wordClass) continue;
            const qsizetype mark = line.indexOf(u'÷', sep);
            return mark < 0 ? QString() : line.mid(mark);
        }
        return u"(none)"_s;
    };
    const QStringList referenceLines = BuildReferenceLines(merged, LanguageEnglish);
    EXPECT_EQ(labelOf(referenceLines, u"eye"_s, 80), u"÷1"_s);
    EXPECT_EQ(labelOf(referenceLines, u"eye"_s, 1), u"÷2"_s);
}

} // namespace wf::dictionary_import_test
