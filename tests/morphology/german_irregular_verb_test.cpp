/*
 * Checks irregular German verbs at two levels: finished forms from GenerateGermanVerbText and
 * stored principal parts from LookUpGermanIrregularVerb. The first two tests wrap the generator's
 * long argument list in a lambda that takes only what varies, and compare the result with forms
 * written out by hand. The lookup tests pass six strings by reference and check what comes back,
 * also for prefixed verbs and for words without an entry. The last test reads the data tables
 * themselves and sends each verb row through the lookup, so a mismatch between table and code
 * shows up.
 */
#include "foundation/io/data_table.h"
#include "morphology/german_verb.h"

#include <QStringList>

#include "tests/qstring_printer.h"

#include <gtest/gtest.h>

namespace wf::german_irregular_verb_test {

namespace {

// One expected row, filled by position, so reordering the fields would shift the columns without a
// compile error. The order differs from the lookup's, which has the imperative before the past and
// the participle last.
struct Principal {
    const char* infinitive;
    // Third person singular of the present, "gibt" for geben.
    const char* p3;
    const char* past;
    const char* participle;
    // Second person singular. It shares the vowel change of "bricht" and "gibt", hence "brich" and
    // "gib", but not the umlaut of "fährt", hence "fahre".
    const char* imperative;
    // First person singular, "gäbe" beside the past "gab".
    const char* subjunctive2;
};

} // namespace

// Principal parts as every German grammar lists them, through the whole conjugation (class 5).
TEST(GermanIrregularVerbs, PrincipalPartsOfStrongAndMixedVerbs) {
    // Some equal cells are intended: treten has "tritt" both as third person and as imperative,
    // and the participle of vergessen equals its infinitive.
    const Principal verbs[] = {
        {"backen", "bäckt", "buk", "gebacken", "backe", "büke"},
        {"beginnen", "beginnt", "begann", "begonnen", "beginne", "begänne"},
        {"bleiben", "bleibt", "blieb", "geblieben", "bleibe", "bliebe"},
        {"brechen", "bricht", "brach", "gebrochen", "brich", "bräche"},
        {"bringen", "bringt", "brachte", "gebracht", "bringe", "brächte"},
        {"denken", "denkt", "dachte", "gedacht", "denke", "dächte"},
        {"essen", "isst", "aß", "gegessen", "iss", "äße"},
        {"fahren", "fährt", "fuhr", "gefahren", "fahre", "führe"},
        {"finden", "findet", "fand", "gefunden", "finde", "fände"},
        {"geben", "gibt", "gab", "gegeben", "gib", "gäbe"},
        {"gehen", "geht", "ging", "gegangen", "gehe", "ginge"},
        {"halten", "hält", "hielt", "gehalten", "halte", "hielte"},
        {"helfen", "hilft", "half", "geholfen", "hilf", "hülfe"},
        {"kennen", "kennt", "kannte", "gekannt", "kenne", "kennte"},
        {"kommen", "kommt", "kam", "gekommen", "komme", "käme"},
        {"lassen", "lässt", "ließ", "gelassen", "lasse", "ließe"},
        {"laufen", "läuft", "lief", "gelaufen", "laufe", "liefe"},
        {"lesen", "liest", "las", "gelesen", "lies", "läse"},
        {"liegen", "liegt", "lag", "gelegen", "liege", "läge"},
        {"nehmen", "nimmt", "nahm", "genommen", "nimm", "nähme"},
        {"nennen", "nennt", "nannte", "genannt", "nenne", "nennte"},
        {"rufen", "ruft", "rief", "gerufen", "rufe", "riefe"},
        {"schlafen", "schläft", "schlief", "geschlafen", "schlafe", "schliefe"},
        {"schließen", "schließt", "schloss", "geschlossen", "schließe", "schlösse"},
        {"schreiben", "schreibt", "schrieb", "geschrieben", "schreibe", "schriebe"},
        {"schwimmen", "schwimmt", "schwamm", "geschwommen", "schwimme", "schwömme"},
        {"sehen", "sieht", "sah", "gesehen", "sieh", "sähe"},
        {"sitzen", "sitzt", "saß", "gesessen", "sitze", "säße"},
        {"sprechen", "spricht", "sprach", "gesprochen", "sprich", "spräche"},
        {"stehen", "steht", "stand", "gestanden", "stehe", "stünde"},
        {"sterben", "stirbt", "starb", "gestorben", "stirb", "stürbe"},
        {"tragen", "trägt", "trug", "getragen", "trage", "trüge"},
        {"treffen", "trifft", "traf", "getroffen", "triff", "träfe"},
        {"treten", "tritt", "trat", "getreten", "tritt", "träte"},
        {"trinken", "trinkt", "trank", "getrunken", "trinke", "tränke"},
        {"tun", "tut", "tat", "getan", "tu", "täte"},
        {"vergessen", "vergisst", "vergaß", "vergessen", "vergiss", "vergäße"},
        {"verlieren", "verliert", "verlor", "verloren", "verliere", "verlöre"},
        {"waschen", "wäscht", "wusch", "gewaschen", "wasche", "wüsche"},
        {"werfen", "wirft", "warf", "geworfen", "wirf", "würfe"},
        {"wissen", "weiß", "wusste", "gewusst", "wisse", "wüsste"},
        {"ziehen", "zieht", "zog", "gezogen", "ziehe", "zöge"},
        {"zwingen", "zwingt", "zwang", "gezwungen", "zwinge", "zwänge"},
    };
    for (const Principal& v : verbs) {
        // Persons run from 1 to 6, singular first, and the number is derived from the person so
        // that the two cannot contradict each other: person 3 gives number 1, person 5 gives
        // number 2.
        auto at = [&](int kind, int person) {
            return GenerateGermanVerbText(v.infinitive, "5", kind, 0, person, 1, person >= 4 ? 2 : 1, 1, 0, 0,
                                          0, true);
        };
        // The kinds are 1 for the present, 2 for the past, 25 for the participle, 3 for the
        // imperative and 5 for the past subjunctive. For geben the calls must give gibt, gab,
        // gegeben, gib and gäbe.
        EXPECT_EQ(at(1, 3), v.p3) << v.infinitive;
        EXPECT_EQ(at(2, 1), v.past) << v.infinitive;
        EXPECT_EQ(at(25, 3), v.participle) << v.infinitive;
        EXPECT_EQ(at(3, 2), v.imperative) << v.infinitive;
        EXPECT_EQ(at(5, 1), v.subjunctive2) << v.infinitive;
    }
}

TEST(GermanIrregularVerbs, PastPersonEndings) {
    // Persons are numbered as in the test above; the kind is fixed to 2, the past.
    auto past = [](const char* verb, int person) {
        return GenerateGermanVerbText(verb, "5", 2, 0, person, 1, person >= 4 ? 2 : 1, 1, 0, 0, 0, false);
    };
    // After s an e goes in before the ending "st", las + e + st, while "t" joins directly in the
    // next check, las + t.
    EXPECT_EQ(past("lesen", 2), "lasest");
    EXPECT_EQ(past("lesen", 5), "last");
    EXPECT_EQ(past("essen", 4), "aßen");
    // A stem in d or t needs the e before "t" as well: fand + e + t, and likewise "batet".
    EXPECT_EQ(past("finden", 5), "fandet");
    // The endings go on the past stem "goss", whose ss takes the e just as the s of "las" does.
    EXPECT_EQ(past("gießen", 2), "gossest");
    EXPECT_EQ(past("gießen", 4), "gossen");
    EXPECT_EQ(past("bitten", 5), "batet");
    EXPECT_EQ(past("sein", 5), "wart");
}

TEST(GermanIrregularVerbs, LookUpWithStrippedPrefix) {
    // All six results are QString references, so swapped arguments would still compile. The
    // strings are reused from call to call, hence ASSERT_TRUE: after a failed lookup they could
    // still hold the forms of the previous verb.
    QString p2, p3, imperative, past, subjunctive2, participle;
    ASSERT_TRUE(
        LookUpGermanIrregularVerb("verstehen", "51", p2, p3, imperative, past, subjunctive2, participle));
    // The forms are those of stehen with "ver" in front, so "stand" gives "verstand"; the
    // participle drops its "ge", from "gestanden" to "verstanden".
    EXPECT_EQ(p2, "verstehst");
    EXPECT_EQ(p3, "versteht");
    EXPECT_EQ(imperative, "verstehe");
    EXPECT_EQ(past, "verstand");
    EXPECT_EQ(subjunctive2, "verstünde");
    EXPECT_EQ(participle, "verstanden");

    ASSERT_TRUE(
        LookUpGermanIrregularVerb("erfahren", "51", p2, p3, imperative, past, subjunctive2, participle));
    EXPECT_EQ(p3, "erfährt");
    EXPECT_EQ(participle, "erfahren");
    // Participles that keep their "ge" even after stripped letters.
    ASSERT_TRUE(
        LookUpGermanIrregularVerb("zurückgewinnen", "5", p2, p3, imperative, past, subjunctive2, participle));
    // Here the "ge" belongs to the verb gewinnen itself, zurück + gewonnen, so dropping it as in
    // "verstanden" would spoil the word.
    EXPECT_EQ(participle, "zurückgewonnen");
    ASSERT_TRUE(
        LookUpGermanIrregularVerb("weggehen", "52", p2, p3, imperative, past, subjunctive2, participle));
    // This "ge" is the participle's own, and it stays after the separable prefix: weg + gegangen.
    EXPECT_EQ(participle, "weggegangen");

    // Both spellings are keys.
    ASSERT_TRUE(
        LookUpGermanIrregularVerb("mißlingen", "5", p2, p3, imperative, past, subjunctive2, participle));
    // The forms follow the spelling of the key: ß here, ss in "misslungen" below.
    EXPECT_EQ(past, "mißlang");
    ASSERT_TRUE(
        LookUpGermanIrregularVerb("misslingen", "5", p2, p3, imperative, past, subjunctive2, participle));
    EXPECT_EQ(participle, "misslungen");

    // A marker value: machen is regular and has no entry, and a failed lookup must leave this
    // string as the caller set it. The empty infinitive below is held to the same rule.
    QString untouched = "x";
    EXPECT_FALSE(
        LookUpGermanIrregularVerb("machen", "5", untouched, p3, imperative, past, subjunctive2, participle));
    EXPECT_EQ(untouched, "x");
    EXPECT_FALSE(
        LookUpGermanIrregularVerb("", "5", untouched, p3, imperative, past, subjunctive2, participle));
}

TEST(GermanIrregularVerbs, GivenTableRows) {
    QString p2, p3, imperative, past, subjunctive2, participle;
    ASSERT_TRUE(LookUpGermanIrregularVerb("dürfen", "5", p2, p3, imperative, past, subjunctive2, participle));
    // Joining compares all six parts at once, in the order of the parameters. The imperative place
    // of dürfen holds "dürfen".
    EXPECT_EQ(QStringList({p2, p3, imperative, past, subjunctive2, participle}).join(u'\\'),
              "darfst\\darf\\dürfen\\durfte\\dürfte\\gedurft");
    ASSERT_TRUE(
        LookUpGermanIrregularVerb("brennen", "5", p2, p3, imperative, past, subjunctive2, participle));
    EXPECT_EQ(QStringList({p2, p3, imperative, past, subjunctive2, participle}).join(u'\\'),
              "brennst\\brennt\\brenne\\brannte\\brennte\\gebrannt");
    ASSERT_TRUE(LookUpGermanIrregularVerb("sein", "5", p2, p3, imperative, past, subjunctive2, participle));
    EXPECT_EQ(QStringList({p2, p3, imperative, past, subjunctive2, participle}).join(u'\\'),
              "bist\\ist\\sei\\war\\wäre\\gewesen");
}

// Every row of the shipped tables is well formed and reachable.
TEST(GermanVerbData, TablesAreComplete) {
    const QList<QStringList> verbs = ReadDataTable(":/morphology/german_irregular_verbs.tsv");
    // Adding or dropping a verb means changing this number too. It also catches an empty read,
    // with which the loop below would pass without checking a single row.
    ASSERT_EQ(verbs.size(), 196);
    for (const QStringList& cells : verbs) {
        const std::string line = cells.join(u' ').toStdString();
        // The infinitive and its six forms. This has to hold before cells[0] is read, and the
        // joined row in the message tells which verb is at fault.
        ASSERT_EQ(cells.size(), 7) << line;
        QString p2, p3, imperative, past, subjunctive2, participle;
        ASSERT_TRUE(
            LookUpGermanIrregularVerb(cells[0], "5", p2, p3, imperative, past, subjunctive2, participle));
        // mid(1) drops the infinitive, so the columns must stand in the order of the lookup's
        // parameters. Two rows with the same infinitive but different forms cannot both pass.
        EXPECT_EQ(QStringList({p2, p3, imperative, past, subjunctive2, participle}), cells.mid(1)) << line;
        for (const QString& cell : cells)
            EXPECT_FALSE(cell.isEmpty() || cell.contains(u' ')) << line;
    }

    QStringList prefixes;
    for (const QStringList& row : ReadDataTable(":/morphology/german_separable_prefixes.tsv")) {
        ASSERT_EQ(row.size(), 1);
        prefixes.append(row.first());
    }
    // Has to come before first() and last(), which need a list that is not empty.
    ASSERT_EQ(prefixes.size(), 286);
    EXPECT_EQ(prefixes.first(), "ab");
    EXPECT_EQ(prefixes.last(), "preis");
    // removeDuplicates() returns how many entries it removed, so 0 means that each prefix occurs
    // once. It changes the list, so it comes after the checks of size and ends.
    EXPECT_EQ(prefixes.removeDuplicates(), 0);
}

} // namespace wf::german_irregular_verb_test
