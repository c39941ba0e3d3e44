/*
 * Parses the tab-separated rule table for by-ear Russian spelling and answers which rule applies
 * at a given letter of a word. A row is checked in full before it joins one of the lists of
 * THeardSpellingRules, so an unreadable row leaves only a message behind. Look-ups walk a list in
 * table order and return a pointer to the first match inside it, so the rules must stay alive and
 * unchanged while a result is in use. The tests for silent letters do not use the table: they work
 * from fixed letter sets and groups and look only at the word.
 */
#include "dictionary/rules/russian_heard_spelling_rules.h"

#include "foundation/io/data_table.h"
#include "foundation/text/letter_classes.h"
#include "foundation/text/text_lists.h"

#include <QFile>
#include <QtDebug>

namespace wf {

using namespace Qt::StringLiterals;

// This set is also what a V in a table pattern expands to, so a letter added here widens those
// patterns as well as the silent-letter tests.
const QStringView HeardInputVowels = u"aąeęioóuyAĄEĘIOÓUY";
const QStringView HeardOutputVowels = u"aáâäeéěęoóëiíyýuúuűüAÁÂÄEÉĚĘOÓËIÍYÝUÚUŰÜ";
const QStringView HeardOutputConsonants = u"pbtdkgcčfvszšşžśhmnlrjPBTDKGCČFVSZŠŞŽŚHMNLRJ";
const QStringView HeardFinalVoicingPairs = u"t=d,p=b,k=g,h=g,s=z,f=v";
const QStringView HeardSoftSignEndings = u"sz,ż,cz,szcz";

namespace {

// The patterns of the silent-letter positions.
constexpr QStringView SilentConsonants = u"rkpmfgcbst";
constexpr QStringView SilentLaterals = u"lł";
constexpr QStringView SilentGroups = u"szy,cy,czcz,ctw,szsz,ck,cc,chk,hk,chcz,hcz,sn,sł,sl,ssk,nsk,zn,rc,rssk,rsk,reng,lank";
constexpr QStringView SilentVowelGroups = u"ie,je,ia";
constexpr QStringView SilentWordStarts = u"buch,doł,łansz,brand,munsz";
constexpr QStringView SilentStw = u"stw";
constexpr QStringView SilentSzn = u"szn";

const QString HeardRulesResource = u":/dictionary/rules/russian_heard_spelling.tsv"_s;

// The lower-cased letter at the 1-based position; QChar() outside the word.
QChar heardLetterAt(QStringView word, qsizetype pos) {
    // The null character returned outside the word is in none of the letter sets, so callers may
    // ask for pos - 1 or pos + 3 without a bounds test of their own.
    return pos >= 1 && pos <= word.size() ? LowerChar(word[pos - 1]) : QChar();
}

bool heardVowelAt(QStringView word, qsizetype pos) {
    const QChar c = heardLetterAt(word, pos);
    return !c.isNull() && HeardInputVowels.contains(c);
}

// ---- Reading the table ----

// One pattern; false when it is not written in the notation.
bool parseHeardPattern(QStringView text, THeardPattern& pattern) {
    qsizetype mark = text.indexOf(u'_');
    // Exactly one underscore is required, because it marks the tested position. A pattern such as
    // "^[bp]_oV$" gives Before {"bp"}, From {"o", the input vowels} and both word anchors.
    if (mark < 0 || text.indexOf(u'_', mark + 1) >= 0) return false;
    QStringView before = text.first(mark);
    QStringView from = text.sliced(mark + 1);
    // Only one of the two leading marks can be used. A second one stays in the text and is refused
    // below as a reserved character.
    if (before.startsWith(u'^')) {
        pattern.AtWordStart = true;
        before = before.sliced(1);
    } else if (before.startsWith(u'O')) {
        pattern.AfterOutputVowel = true;
        before = before.sliced(1);
    }
    if (from.endsWith(u'$')) {
        pattern.AtWordEnd = true;
        from.chop(1);
    }
    auto elements = [](QStringView part, QStringList& sets) {
        for (qsizetype i = 0; i < part.size(); ++i) {
            const QChar c = part[i];
            if (c == u'[') {
                const qsizetype close = part.indexOf(u']', i + 1);
                // Refuses both a missing bracket, where close is -1, and an empty set, which no
                // letter could match.
                if (close <= i + 1) return false;
                sets.append(part.sliced(i + 1, close - i - 1).toString());
                i = close;
            } else if (c == u'V') {
                sets.append(HeardInputVowels.toString());
            } else if (c == u']' || c == u'^' || c == u'$' || c == u'O' || c == u'*' || c == u',' ||
                       c.isSpace() || c.isUpper()) {
                // Capitals are refused because the patterns are compared with the lower-cased word
                // and could never match there; the other characters are notation marks standing in
                // the wrong place.
                return false;
            } else {
                sets.append(QString(c));
            }
        }
        return true;
    };
    // From must hold at least one element: parseHeardCondition reads its first one without
    // checking.
    return elements(before, pattern.Before) && elements(from, pattern.From) && !pattern.From.isEmpty();
}

bool parseHeardCondition(QStringView text, QChar letter, THeardCondition& condition, QString& error) {
    condition.Text = text.toString();
    if (text == u"*") {
        condition.Always = true;
        return true;
    }
    for (QStringView item : text.split(u',')) {
        THeardPattern pattern;
        if (!parseHeardPattern(item, pattern)) {
            error = u"pattern \"%1\" is not in the notation"_s.arg(item);
            return false;
        }
        // Rules are selected by their letter before the condition is tested, so a pattern whose
        // first element lacks that letter could never match.
        if (!pattern.From.first().contains(letter)) {
            error = u"pattern \"%1\" does not start with the letter %2"_s.arg(item).arg(letter);
            return false;
        }
        condition.Patterns.append(pattern);
    }
    return !condition.Patterns.isEmpty();
}

bool parseHeardAlternatives(QStringView text, QList<THeardAlternative>& alternatives, QString& error) {
    for (QStringView item : text.split(u' ', Qt::SkipEmptyParts)) {
        const qsizetype colon = item.lastIndexOf(u':');
        bool ok = false;
        // A colon at index 0 would leave no text, and a missing one gives -1. In both cases ok
        // stays false and the item is refused.
        const int consumed = colon > 0 ? item.sliced(colon + 1).toInt(&ok) : 0;
        if (!ok || consumed < 0 || consumed > 9) {
            error = u"alternative \"%1\" is not text:letters"_s.arg(item);
            return false;
        }
        const QString output = item.first(colon).toString();
        // Consuming nothing leaves the search on the same heard letter, so only the hard sign,
        // which has its own condition on the output, may do it.
        if (consumed == 0 && output != u"$") {
            error = u"only the hard sign \"$\" may consume no letter (\"%1\")"_s.arg(item);
            return false;
        }
        alternatives.append({output, consumed});
    }
    if (alternatives.isEmpty()) error = u"no alternatives"_s;
    return !alternatives.isEmpty();
}

bool heardSingleLetter(const QString& field, QChar& letter) {
    if (field.size() != 1 || field[0] != LowerChar(field[0])) return false;
    letter = field[0];
    return true;
}

// Reads one row into the rules; an error text when it cannot.
QString readHeardRow(const QStringList& fields, int row, THeardSpellingRules& rules) {
    const QString& table = fields.value(0);
    QString error;
    if (table == u"word") {
        if (fields.size() != 3 || !fields[1].startsWith(u'<') || !fields[1].endsWith(u'>') || fields[2].isEmpty())
            return u"a word row is: word, tag list, spelling"_s;
        THeardRule rule;
        rule.Words = fields[1];
        rule.Alternatives.append({fields[2], 0});
        rule.Direct = true;
        rule.Row = row;
        rules.Words.append(rule);
        return {};
    }
    if (table == u"letter" || table == u"group") {
        const bool letter = table == u"letter";
        if (fields.size() != (letter ? 5 : 4)) return u"a %1 row has %2 fields"_s.arg(table).arg(letter ? 5 : 4);
        THeardRule rule;
        rule.Row = row;
        if (!heardSingleLetter(fields[1], rule.Letter)) return u"\"%1\" is not one small letter"_s.arg(fields[1]);
        if (!parseHeardCondition(fields[2], rule.Letter, rule.Condition, error)) return error;
        if (letter) {
            if (fields[3] != u"direct" && fields[3] != u"choice") return u"the rule is direct or choice"_s;
            rule.Direct = fields[3] == u"direct";
        }
        // A group row has no direct/choice column, so its alternatives stand one field earlier
        // than those of a letter row.
        if (!parseHeardAlternatives(fields[letter ? 4 : 3], rule.Alternatives, error)) return error;
        // A direct rule is applied without trying anything else, so it needs a single alternative,
        // and one that moves the walk forward.
        if (rule.Direct && (rule.Alternatives.size() != 1 || rule.Alternatives[0].Consumed < 1))
            return u"a direct rule has one text that consumes letters"_s;
        if (!letter && rule.Condition.Always) return u"a group names its letters"_s;
        for (const THeardAlternative& alternative : std::as_const(rule.Alternatives)) {
            if (!letter && alternative.Consumed < 1) return u"a group's alternatives consume letters"_s;
        }
        (letter ? rules.Letters : rules.Groups).append(rule);
        return {};
    }
    if (table == u"block") {
        if (fields.size() != 5) return u"a block row has 5 fields"_s;
        THeardBlock block;
        if (!heardSingleLetter(fields[1], block.Letter)) return u"\"%1\" is not one small letter"_s.arg(fields[1]);
        if (fields[2] != u"voice" && fields[2] != u"-") return u"the final voicing is \"voice\" or \"-\""_s;
        block.FinalVoicing = fields[2] == u"voice";
        // With "-" here there is no doubling: both strings stay empty and the last field is not
        // looked at.
        if (fields[3] != u"-") {
            block.Doubled = fields[3];
            if (fields[4] == u"-") return u"a doubled letter names the letters that rule it out"_s;
            block.NotDoubledBefore = fields[4];
        }
        // FindBlock returns the first block of a letter, so a second one would never be reached.
        if (rules.FindBlock(block.Letter)) return u"a second block of %1"_s.arg(block.Letter);
        rules.Blocks.append(block);
        return {};
    }
    return u"unknown table \"%1\""_s.arg(table);
}

const THeardRule* firstHeardMatch(const QList<THeardRule>& rows, QStringView lowered, qsizetype pos,
                             QStringView output) {
    const QChar letter = heardLetterAt(lowered, pos);
    if (letter.isNull()) return nullptr;
    // Row order decides between rules of one letter. A "*" row hides the rows of the same letter
    // that follow it, so narrower conditions have to stand above it.
    for (const THeardRule& rule : rows) {
        if (rule.Letter == letter && rule.Condition.Matches(lowered, pos, output)) return &rule;
    }
    return nullptr;
}

} // namespace

bool THeardCondition::Matches(QStringView lowered, qsizetype pos, QStringView output) const {
    if (Always) return true;
    for (const THeardPattern& pattern : Patterns) {
        // Before lies directly in front of pos and From begins at pos. With one element before and
        // two from position 3, the pattern covers letters 2 to 4, so a word of three letters fails
        // the range test below.
        const qsizetype start = pos - pattern.Before.size();
        const qsizetype end = pos + pattern.From.size() - 1; // last letter the pattern covers
        if (start < 1 || end > lowered.size()) continue;
        if (pattern.AtWordStart && start != 1) continue;
        if (pattern.AtWordEnd && end != lowered.size()) continue;
        // At the start of a search the output is empty, and a pattern that asks for a preceding
        // output vowel then fails.
        if (pattern.AfterOutputVowel && (output.isEmpty() || !HeardOutputVowels.contains(output.back())))
            continue;
        bool matches = true;
        for (qsizetype k = 0; matches && k < pattern.Before.size(); ++k)
            matches = pattern.Before[k].contains(heardLetterAt(lowered, start + k));
        for (qsizetype k = 0; matches && k < pattern.From.size(); ++k)
            matches = pattern.From[k].contains(heardLetterAt(lowered, pos + k));
        if (matches) return true;
    }
    return false;
}

QString THeardRule::AlternativesText() const {
    QStringList items;
    for (const THeardAlternative& alternative : Alternatives)
        items.append(alternative.Text + u':' + QString::number(alternative.Consumed));
    return items.join(u' ');
}

const THeardRule* THeardSpellingRules::FindWordRule(QStringView lowered) const {
    for (const THeardRule& rule : Words) {
        if (IsWordInTagList(lowered, rule.Words, false, false)) return &rule;
    }
    return nullptr;
}

const THeardRule* THeardSpellingRules::FindLetterRule(QStringView lowered, qsizetype pos,
                                                      QStringView output) const {
    return firstHeardMatch(Letters, lowered, pos, output);
}

const THeardRule* THeardSpellingRules::FindGroup(QStringView lowered, qsizetype pos, QStringView output) const {
    return firstHeardMatch(Groups, lowered, pos, output);
}

const THeardBlock* THeardSpellingRules::FindBlock(QChar letter) const {
    for (const THeardBlock& block : Blocks) {
        if (block.Letter == letter) return &block;
    }
    return nullptr;
}

THeardSpellingRules ParseHeardSpellingRules(QStringView text) {
    THeardSpellingRules rules;
    int row = 0;
    for (QStringView line : text.tokenize(u'\n')) {
        // Comment lines and blank lines are counted too, so the number in a message is the real
        // line of the table.
        ++row;
        if (line.endsWith(u'\r')) line.chop(1);
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        QStringList fields;
        // Empty fields are kept, so two tabs in a row count as a column and the field counts in
        // readHeardRow stay exact.
        for (QStringView field : line.split(u'\t'))
            fields.append(field.toString());
        const QString error = readHeardRow(fields, row, rules);
        if (!error.isEmpty()) rules.Errors.append(u"line %1: %2"_s.arg(row).arg(error));
    }
    return rules;
}

const THeardSpellingRules& HeardSpellingRules() {
    // A function-local static is initialised once even when several threads arrive together. A
    // failed open is therefore kept as well: the rules stay empty for the rest of the run and the
    // file is not tried again.
    static const THeardSpellingRules rules = [] {
        QFile file(HeardRulesResource);
        if (!file.open(QIODevice::ReadOnly)) {
            // A broken build: reported and remembered by the table reader.
            ReadDataTable(HeardRulesResource);
            return THeardSpellingRules();
        }
        THeardSpellingRules parsed = ParseHeardSpellingRules(QString::fromUtf8(file.readAll()));
        // Bad rows are logged but do not stop the load; the rows that could be read are still
        // used.
        for (const QString& error : std::as_const(parsed.Errors))
            qCritical("%s: %s", qPrintable(HeardRulesResource), qPrintable(error));
        return parsed;
    }();
    return rules;
}

bool IsSilentLetterPosition(QStringView word, qsizetype pos) {
    const QChar c = heardLetterAt(word, pos);
    if (c.isNull()) return false;
    const QChar next = heardLetterAt(word, pos + 1);
    const bool afterVowel = heardVowelAt(word, pos - 1);
    // At the last letter next is the null character, so a final consonant after a vowel passes: in
    // "kot" position 3 is accepted. In "massa" the first s fails this test because the heard word
    // already writes it double.
    if (SilentConsonants.contains(c) && afterVowel && next != c) return true;
    if (SilentLaterals.contains(c) && afterVowel && !SilentLaterals.contains(next)) return true;
    // Unlike the single letters, these groups count wherever they begin, whatever letter stands
    // before them.
    if (IsListItemAt(word, SilentGroups, pos, u",", false) || IsListItemAt(word, SilentVowelGroups, pos, u",", false))
        return true;
    // After a consonant these groups do not count: "doł" passes at position 1 or behind a vowel
    // only.
    if (IsListItemAt(word, SilentWordStarts, pos, u",", false) && (pos == 1 || afterVowel)) return true;
    if (IsListItemAt(word, SilentStw, pos, u",", false) && afterVowel) return true;
    return IsListItemAt(word, SilentSzn, pos, u",", false) && afterVowel && heardVowelAt(word, pos + 3);
}

bool HasSilentLetterPosition(QStringView word, qsizetype first, qsizetype excluded) {
    // Positions start at 1, so an excluded value of 0 leaves none out, and a first below 1 is
    // raised to 1.
    for (qsizetype pos = qMax<qsizetype>(first, 1); pos <= word.size(); ++pos) {
        if (pos != excluded && IsSilentLetterPosition(word, pos)) return true;
    }
    return false;
}

} // namespace wf
