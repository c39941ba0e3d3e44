#pragma once

// Conjugation of German verbs.
//
// A verb code starts with the conjugation class: 4 regular, 5 irregular, 8 regular with a separable
// prefix, 9 irregular with a separable prefix. The second character, as a digit (1 when absent or not a
// digit), is the participle marker of regular verbs: 1 no "ge", 2 always "ge", others by rule. From the
// second character on, an "s" makes the perfect use "sein"; without "s" and "n" it uses "haben"; with
// only "n" the verb has no perfect auxiliary.
//
// A verb is parsed into a table of 44 named rows; a form kind, a person and the other features then pick
// rows and auxiliaries and give the form in four parts so that the sentence rules can place them apart.

#include <QString>

#include <array>
#include <bitset>

namespace wf {

// Rows of the conjugation table.
enum GermanVerbRow : int {
    VerbInf = 0,      // "inf"
    VerbPresent1 = 1, // "p1" ... "p6"
    VerbPast1 = 7,    // "i1" ... "i6"
    VerbKp13 = 13,    // subjunctive I: "kp13", "kp2", "kp46", "kp5"
    VerbKp2,
    VerbKp46,
    VerbKp5,
    VerbKi13 = 17, // subjunctive II: "ki13", "ki2", "ki46", "ki5"
    VerbKi2,
    VerbKi46,
    VerbKi5,
    VerbIvSI = 21,   // imperative singular, long form ("gehe")
    VerbIvSII,       // imperative singular, short form ("geh")
    VerbIvPl,        // imperative plural
    VerbPartI = 24,  // present participle, then "partIe", "partIen", "partIer", "partIes", "partIem"
    VerbPp = 30,     // past participle, then "ppe", "ppen", "pper", "ppes", "ppem"
    VerbInfZu = 36,  // "infzu"
    VerbPartZu,      // "partzu"
    VerbKond13 = 38, // "würde ..." rows: "kond13", "kond2", "kond46", "kond5"
    VerbKond2,
    VerbKond46,
    VerbKond5,
    VerbInfPor = 42,   // infinitive followed by the separable prefix
    VerbInfZwrot = 43, // infinitive followed by the words before the verb in the lemma
    VerbRowCount = 44,
};

// The program's name of a row ("inf", "p1", ... "infzwrot").
QString GermanVerbRowName(int row);

// One row: the form with a separable prefix (or the words of a phrase) in the two orders a sentence
// needs: joined ("anfangen", "anzufangen") and split ("fängt an").
struct TConjugationRow {
    QString JoinedOrder;
    QString SplitOrder;
};

using ConjugationTable = std::array<TConjugationRow, VerbRowCount>;

// What the verb parser read from the headword and its code.
struct TOdmianaCzasDeuInfo {
    std::bitset<VerbRowCount> Available; // rows the table holds (the parser marks all)
    QString Lemma;                       // trimmed, homonym digits stripped
    QString Code;                        // trimmed
    QString GivenLemma;                  // as the caller gave it
    bool PerfectWithSein = false;
    bool PerfectWithHaben = false;
};

// One verb form in four parts; empty parts are not set.
struct TDeuCzasRozbior {
    QString Auxiliary;
    QString MainForm;
    QString TrailingPart;
    QString MiddlePart;
};

// Parses a verb into its conjugation table. Returns 0 on success, 1 for an empty lemma, 3 for an empty
// code or a class other than 4, 5, 8, 9.
int ParseGermanVerb(const QString& lemma, const QString& code, ConjugationTable& table,
                    TOdmianaCzasDeuInfo& info);

// A verb's conjugation rows, each computed when it is first asked for: a sentence needs one or two forms
// of a verb, not all 44 rows. Row(r) equals row r of the table ParseGermanVerb fills, whatever rows were
// asked for before. An object belongs to one thread at a time (Row writes the rows it computes).
class TGermanVerbRows {
public:
    // Reads the lemma and code as ParseGermanVerb does (same result and info) without computing a row.
    int Parse(const QString& lemma, const QString& code, TOdmianaCzasDeuInfo& info);

    // Row r (0 to VerbRowCount - 1) of the parsed verb; an empty row before a successful Parse.
    const TConjugationRow& Row(int row);

private:
    const QString& form(int row);
    void lookUpIrregular();

    QString Verb;   // without its separable prefix and the words of a phrase
    QString Prefix; // the separable prefix split off
    QString Phrase; // the words before the verb in the lemma
    QString Code;
    QChar Class;
    int Marker = 1;
    bool E = false;
    bool Parsed = false;
    bool IrregularLookedUp = false;
    // The principal parts of an irregular verb (see LookUpGermanIrregularVerb).
    QString P2, P3, Imperative, Past, Subjunctive2, Participle;
    std::bitset<VerbRowCount> FormDone;
    std::bitset<VerbRowCount> RowDone;
    std::array<QString, VerbRowCount> Forms; // each row's form before the prefix and phrase are placed
    ConjugationTable Rows;
};

// Whether the verb needs an "e" before the endings -st and -t ("redest", "rechnet", "atmet").
bool EInsertion(const QString& verb);

// Splits a separable prefix off a verb ("anfangen" into "an" and "fangen"); false when it has none.
bool SplitGermanSeparablePrefix(const QString& verb, QString& prefix, QString& rest);

// The first person singular past of a verb that is itself a key of the irregular verbs ("wies" for "weisen",
// "wandte" for "wenden"); empty for any other verb.
QString GermanIrregularVerbPast(const QString& verb);

// The principal parts of an irregular verb: second and third person singular present, imperative
// singular, first person singular past, subjunctive II and past participle. A verb that is not a key
// itself is tried without its first letters ("verstehen" as "stehen"); the stripped letters go in front
// of each part. False, with the outputs untouched, when nothing is found.
bool LookUpGermanIrregularVerb(const QString& verb, const QString& code, QString& p2, QString& p3,
                               QString& imperative, QString& past, QString& subjunctive2,
                               QString& pastParticiple);

// The parts of one form from an already parsed table (see GenerateGermanVerbText for the arguments).
TDeuCzasRozbior SelectGermanVerbForm(const QString& lemma, const QString& code, const ConjugationTable& table,
                                     const TOdmianaCzasDeuInfo& info, int formKind, int voice, int person,
                                     int grammaticalCase, int number, int gender, int articleKind, int degree,
                                     int negation, bool predicative);

// The parts of one form of a verb: active, or the passive with "werden" (voice 2) or "sein" (voice 3).
TDeuCzasRozbior BuildGermanVerbForm(const QString& lemma, const QString& code, int formKind, int voice,
                                    int person, int grammaticalCase, int number, int gender, int articleKind,
                                    int degree, int negation, bool predicative);

// The parts joined into one text: the auxiliary, the middle part and the main form when there is an
// auxiliary; otherwise the main form, the middle part and the trailing part.
QString JoinGermanVerbForm(const TDeuCzasRozbior& form);

// BuildGermanVerbForm joined into one text.
QString GenerateGermanVerbText(const QString& lemma, const QString& code, int formKind, int voice, int person,
                               int grammaticalCase, int number, int gender, int articleKind, int degree,
                               int negation, bool predicative);

// SelectGermanVerbForm joined into one text.
QString GermanVerbFormText(const QString& lemma, const QString& code, const ConjugationTable& table,
                           const TOdmianaCzasDeuInfo& info, int formKind, int voice, int person,
                           int grammaticalCase, int number, int gender, int articleKind, int degree,
                           int negation, bool predicative);

// The agent noun of a verb ("lehren" gives "Lehrer", "sammeln" "Sammler"); empty when no rule fits.
QString DeriveGermanAgentNoun(const QString& infinitive);

// The possibility adjective of a verb ("trennen" gives "trennbar"), or "zu ... möglich".
QString DeriveGermanBarAdjective(const QString& infinitive, const QString& presentSecondPerson);

} // namespace wf
