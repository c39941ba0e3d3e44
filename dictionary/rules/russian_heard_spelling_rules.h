#pragma once

// The rules of the by-ear spelling of Russian: a word written the way it sounds, in Polish letters, and
// the spellings of the dictionaries' internal Latin writing of Russian ("â" я, "ű" ю, "ë" ё, "ě" э,
// "č" ч, "š" ш, "ş" щ, "ž" ж, "h" х, "c" ц, "j" й, "y" ы, "'" the soft sign, "$" the hard sign) that
// each heard letter may stand for.
//
// The whole-word rules, the ordinary letter rules, the letter groups and the silent-letter blocks are
// rows of the table ":/dictionary/rules/russian_heard_spelling.tsv" (its header describes the notation);
// the search in russian_heard_spelling.h walks them. The letter sets and the tests of silent-letter
// positions are here too. Every letter test runs on the lower-cased word; positions count from 1.

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace wf {

// Letters of the heard word that count as vowels (tested on the lower-cased word).
extern const QStringView HeardInputVowels;
// Letters of the output that count as vowels and as consonants (tested on its last character).
extern const QStringView HeardOutputVowels;
extern const QStringView HeardOutputConsonants;
// The voicing pairs of a final consonant, for ApplySuffixRules on the output: the first pair wins.
extern const QStringView HeardFinalVoicingPairs;
// Endings of the heard word after which a spelling that is not found is tried with the soft sign.
extern const QStringView HeardSoftSignEndings;

// One spelling a rule offers: the text appended to the output and the number of heard letters it
// consumes. An alternative that consumes none is the hard sign "$": it is offered only when the output
// ends with an output consonant, and the search goes on at the same letter behind it.
struct THeardAlternative {
    QString Text;
    int Consumed = 0;
};

// One pattern of a condition (see the table's header): letter sets before and from the position, the
// anchors and the output test.
struct THeardPattern {
    QStringList Before; // each element a set of letters
    QStringList From;
    bool AtWordStart = false;   // "^": the elements before the position start the word
    bool AtWordEnd = false;     // "$": the elements from the position end the word
    bool AfterOutputVowel = false; // "O": the output built so far ends with an output vowel
};

// "*" or a list of patterns, any of which may hold.
struct THeardCondition {
    QString Text; // as written in the table
    bool Always = false;
    QList<THeardPattern> Patterns;

    // Whether the condition holds at the 1-based position of the lower-cased word, with the output built
    // so far.
    bool Matches(QStringView lowered, qsizetype pos, QStringView output) const;
};

// A row of the table: a whole word, an ordinary letter rule or a letter group.
struct THeardRule {
    QChar Letter;           // letter rules and groups
    QString Words;          // whole-word rules: the tag list of the words
    THeardCondition Condition;
    bool Direct = false;    // a direct letter rule: its one alternative is appended and the walk goes on
    // Tried in order; a whole-word rule has one, its spelling (consuming no letter: the word is done).
    QList<THeardAlternative> Alternatives;
    int Row = 0;            // the row's line in the table

    // The alternatives as written in the table ("a:1 o:1").
    QString AlternativesText() const;
};

// The silent-letter block of a letter.
struct THeardBlock {
    QChar Letter;
    bool FinalVoicing = false; // at the end of the word the letter may be a voiced consonant heard voiceless
    QString Doubled;           // appended when a consonant after a vowel may be doubled; empty: no doubling
    QString NotDoubledBefore;  // next letters that rule the doubling out
};

struct THeardSpellingRules {
    QList<THeardRule> Words;
    QList<THeardRule> Letters;
    QList<THeardRule> Groups;
    QList<THeardBlock> Blocks;
    // One message per row that could not be read (such a row is left out).
    QStringList Errors;

    // The whole-word rule of the lower-cased word, or null.
    const THeardRule* FindWordRule(QStringView lowered) const;
    // The first ordinary rule of the letter at the position whose condition holds, or null when the letter
    // has none (it is then appended as it is).
    const THeardRule* FindLetterRule(QStringView lowered, qsizetype pos, QStringView output) const;
    // The first letter group of the letter at the position whose condition holds, or null.
    const THeardRule* FindGroup(QStringView lowered, qsizetype pos, QStringView output) const;
    // The silent-letter block of the letter, or null when it has none.
    const THeardBlock* FindBlock(QChar letter) const;
};

// Reads the rows of a table text; a row that cannot be read is reported in Errors and left out.
THeardSpellingRules ParseHeardSpellingRules(QStringView text);
// The compiled-in table, read once (and shared read-only between threads).
const THeardSpellingRules& HeardSpellingRules();

// Whether the letter at the position of the lower-cased word may be a letter written but not heard, a
// doubled consonant or the start of a group with such a letter; false outside the word.
bool IsSilentLetterPosition(QStringView word, qsizetype pos);
// Whether some position from first to the end of the word, other than excluded (0: none), passes
// IsSilentLetterPosition.
bool HasSilentLetterPosition(QStringView word, qsizetype first, qsizetype excluded);

} // namespace wf
