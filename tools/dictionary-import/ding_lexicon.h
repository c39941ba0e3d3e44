#pragma once
// Reader of the open German-English lexicon that the import builds the main dictionaries from.
//
// One lexicon line reads "German part :: English part". Both parts are cut at " | " into parallel items
// (item 0 holds the headwords, later items inflected forms, compounds or examples), and every item is cut
// at "; " into alternatives. Inside an alternative, "{...}" holds grammar annotations ("{m}", "{vt}",
// "{prp; +Dat.}", on the English side the irregular forms "{came; come}"), "[...]" subject, register and
// region labels, "(...)" remarks, "/.../" after a blank an abbreviation and "<...>" spelling variants.
#include <QList>
#include <QString>
#include <QStringList>

namespace wf {

struct TDingAlternative {
    QString Text;              // the words, bracket groups removed, single blanks
    QStringList Annotations;   // contents of "{...}"
    QStringList Labels;        // contents of "[...]"
    QStringList RemarksBefore; // "(...)" standing before the first word
    QStringList RemarksAfter;  // "(...)" standing after a word
    QStringList Abbreviations; // contents of " /.../"
    // Words up to the one the first "{...}" follows when more words come after it ("Mittel {n} gegen
    // Diabetes": 1), else 0.
    int AnnotatedWords = 0;
};

struct TDingItem {
    QList<TDingAlternative> Alternatives;
};

struct TDingLine {
    QList<TDingItem> German;
    QList<TDingItem> English;
};

// Why a line was not read.
enum class DingLineResult { Read, Comment, NoSeparator, UnequalItems };

// Splits `text` at `separator` wherever no bracket ((, {, [, <) is open.
QStringList SplitOutsideBrackets(const QString& text, QStringView separator);

// Reads one alternative ("(niedriger) Wohnzimmertisch {m} [geh.]").
TDingAlternative ParseDingAlternative(const QString& text);

// Reads one line. Comment and empty lines give Comment; a line without exactly one " :: " or with a
// different number of items on the two sides is refused.
DingLineResult ParseDingLine(const QString& line, TDingLine& out);

// Parts of speech the annotations name.
enum class DingPos : quint8 {
    None,
    Noun,
    PluralNoun,
    Verb,
    Adjective,
    Adverb,
    Pronoun,
    Article,
    Preposition,
    Conjunction,
    Particle,
    Interjection,
    Numeral,
};

struct TDingPos {
    DingPos Pos = DingPos::None;
    QString Genders;           // nouns: "m", "f", "n" in the order written ("mf" for "{m,f}")
    bool Transitive = false;   // {vt}
    bool Intransitive = false; // {vi}
    bool Reflexive = false;    // {vr}
    QString GovernedCases;     // prepositions: case digits from "+Nom.", "+Gen.", "+Dat.", "+Akk." (1-4)
};

// The part of speech an alternative's annotations name (None when none does).
TDingPos ReadDingPos(const QStringList& annotations);

// True when the word is a placeholder of the lexicon ("etw.", "jdn.", "sb.", "sth." ...).
bool IsDingPlaceholder(QStringView word);

// The object placeholders that stand before a German or after an English infinitive ("etw. nehmen",
// "to take sth."), also joined by "/" ("jdn./etw.", "sb./sth."). Gives the German case the placeholder
// stands for (4 for "etw." and "jdn.", 3 for "jdm.", 2 for "jds."), 0 for an English placeholder or
// placeholders of different cases, -1 for any other word (possessives such as "sb.'s" included).
int DingObjectPlaceholderCase(QStringView word);

// True for a sentence or proverb (ends in ".", "!", "?" or "…").
bool IsDingSentence(const QString& text);

} // namespace wf
