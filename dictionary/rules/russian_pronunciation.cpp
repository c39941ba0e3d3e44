/*
 * Respells a Russian word from the internal Latin spelling into Polish letters that show how it is
 * read, with stress marks and reduced vowels. Respeller first settles where the stress falls,
 * because the reductions are worked out from it, and gives an empty result when there is none. It
 * then walks the word from left to right: step tries letter groups that are read as a whole, and
 * letterRule handles a single letter in the light of its neighbours. Both append to one result
 * string, in which a stress mark waits in front of its vowel until mergeStressMarks joins the two
 * at the end.
 */
#include "dictionary/rules/russian_pronunciation.h"

#include "dictionary/rules/pronunciation.h"
#include "foundation/text/accent_folding.h"
#include "foundation/io/data_table.h"
#include "foundation/language/internal_spelling.h"
#include "foundation/language/language_table.h"
#include "foundation/text/letter_classes.h"
#include "foundation/text/text_primitives.h"

#include <QList>
#include <QSet>

#include <initializer_list>

namespace wf {

namespace {

constexpr QStringView Vowels = u"aáâäeéěęoóëiíyýuúuűüAÁÂÄEÉĚĘOÓËIÍYÝUÚUŰÜ";
constexpr QStringView StressedVowels = u"áäëéęóíúýüÁÄËÉĘÓÍÚÝÜ";
constexpr QStringView Consonants = u"pbtdkgcčfvszšşžśhmnlrjPBTDKGCČFVSZŠŞŽŚHMNLRJ";
constexpr QStringView SoftVowels = u"iíűüâäeéë";
// After these letters the following vowel is never softened.
constexpr QStringView HardSibilants = u"šžc";

// Word classes whose one-vowel words carry no stress of their own: preposition, conjunction, particle.
bool isUnstressedClass(int category) {
    return category == 5 || category == 6 || category == 10;
}

bool inSet(QChar ch, QStringView set) {
    // Positions outside the word arrive as the null character, which must count as belonging to no
    // set.
    return !ch.isNull() && IsCharOfSet(ch, set);
}

bool isOneOf(QStringView word, std::initializer_list<QStringView> words, bool ignoreCase = false) {
    for (QStringView w : words) {
        if (word.compare(w, ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive) == 0) return true;
    }
    return false;
}

bool startsWithOneOf(QStringView word, std::initializer_list<QStringView> prefixes) {
    for (QStringView prefix : prefixes) {
        if (word.startsWith(prefix)) return true;
    }
    return false;
}

// Words whose "e" may be read hard (see hardE).
const QSet<QString>& hardEWords() {
    static const QSet<QString> words = [] {
        QSet<QString> result;
        for (const QStringList& row :
             ReadDataTable(QStringLiteral(":/dictionary/rules/russian_hard_e_words.tsv"))) {
            if (!row.isEmpty()) result.insert(row[0]);
        }
        return result;
    }();
    return words;
}

// The key is compared with the accented word W, value is appended to the result, and advance is
// the number of letters passed over. When advance is shorter than the key, the remaining letters
// are read by later steps: "tsk" adds "c", passes two letters and leaves the k.
struct GroupRule {
    QStringView key;
    QStringView value;
    int advance;
};

// Letter groups that are pronounced as a whole, tried in order at each position.
constexpr GroupRule AffricateRules[] = {
    {u"tč", u"cz", 1}, {u"dč", u"cz", 1}, {u"tc", u"c", 1},   {u"dc", u"c", 1},
    {u"tsk", u"c", 2}, {u"dsk", u"c", 2}, {u"tstv", u"c", 2}, {u"dstv", u"c", 2},
};
// A cluster is met at its first letter, before the walk reaches an affricate inside it. In "ntsk"
// the n already takes all four letters, so the "tsk" rule never sees them.
constexpr GroupRule ClusterRules[] = {
    {u"rgsk", u"rs", 3},  {u"rksk", u"rs", 3},  {u"sksk", u"ss", 3},  {u"ntsk", u"nsk", 4},
    {u"ndsk", u"nsk", 4}, {u"stsk", u"ssk", 4}, {u"vstv", u"stv", 4},
};
constexpr GroupRule ShortClusterRules[] = {
    {u"stł", u"sł", 3}, {u"stl", u"sl", 3}, {u"zdn", u"zn", 3},  {u"rdc", u"rc", 3},  {u"lnc", u"nc", 3},
    {u"sž", u"żż", 2},  {u"zž", u"żż", 2},  {u"sš", u"szsz", 2}, {u"zš", u"szsz", 2},
};

class Respeller {
public:
    Respeller(QStringView word, int category) : W(LowerText(word.toString())) {
        // U serves for comparing whole words and prefixes without regard to stress. It keeps its
        // full length when dropLetter shortens W, so a prefix with a double letter can still be
        // recognised later.
        U = RemoveAccents(W, LanguageRussian);
        if (!isUnstressedClass(category)) {
            qsizetype vowelCount = 0;
            qsizetype vowelAt = -1;
            for (qsizetype i = 0; i < W.size(); ++i) {
                if (inSet(W[i], Vowels)) {
                    ++vowelCount;
                    vowelAt = i;
                }
            }
            // A lone vowel must carry the stress, so it is accented here even if the caller wrote
            // no accent. The impliedStress flag then keeps the mark out of the result, where it
            // would tell the reader nothing.
            if (vowelCount == 1) {
                W[vowelAt] = AccentVowel(W[vowelAt], false, false, true);
                impliedStress = true;
            }
        }
    }

    QString run() {
        // Only the first stressed vowel sets s; the vowels before it are the candidates for
        // reduction.
        s = -1;
        for (qsizetype i = 0; i < W.size() && s < 0; ++i) {
            if (inSet(W[i], StressedVowels)) s = i;
        }
        // Without a stressed vowel nothing can be worked out, so a word of several vowels given
        // without an accent, or an unaccented preposition, yields an empty string.
        if (s < 0 || U == u"posle") return QString();
        // The nearest vowel before the stress is marked as reduced.
        for (qsizetype i = s - 1; i >= 0; --i) {
            if (inSet(W[i], Vowels)) {
                reduced.append(i);
                break;
            }
        }
        // An unstressed vowel that opens the word is marked too, apart from four letters. Position
        // 0 may enter the list twice, which is harmless since the list is only searched and
        // shifted.
        if (s > 0 && inSet(W[0], Vowels) && !inSet(W[0], u"âeëű")) reduced.append(0);

        QString whole;
        // These words are returned as listed, without a stress mark. The look-up uses U, so
        // accents in the input make no difference.
        if (LookupPairValue(U, u"čto=szto,čtoby=sztoby,ničto=niszto,čtob=sztob,vožži=wożżi,drožži=drożżi",
                            whole, true))
            return whole;
        qsizetype p = 0;
        if (U.startsWith(u"čto-")) {
            result = QStringLiteral("szto-");
            p = 4;
        }
        // The size is read anew each time because step may remove a letter from W. Every step
        // moves on by at least one letter, so the loop ends.
        while (p < W.size())
            p = step(p);
        return mergeStressMarks(result);
    }

private:
    QString W;
    QString U;
    bool impliedStress = false;
    qsizetype s = -1;
    QList<qsizetype> reduced;
    QString result;

    QChar at(qsizetype i) const { return i >= 0 && i < W.size() ? W[i] : QChar(); }
    // Here p must lie inside the word, unlike the argument of at(), which may be out of range.
    bool groupAt(qsizetype p, QStringView group) const { return QStringView(W).sliced(p).startsWith(group); }
    bool isReduced(qsizetype p) const { return reduced.contains(p); }

    // i after a consonant, j otherwise, put before a pending stress mark.
    void addFront(QChar before) {
        // The glide has to go in front of the mark so that the mark stays next to its vowel. In
        // "lüdi" the result is "l´" when ü is read; it becomes "li´", then "li´u", and ends as
        // "liúdi".
        result = InsertBeforeStressMark(result, inSet(before, Consonants) ? u'i' : u'j');
    }

    bool applyRules(qsizetype& p, const GroupRule* begin, const GroupRule* end) {
        for (const GroupRule* rule = begin; rule != end; ++rule) {
            if (groupAt(p, rule->key)) {
                result += rule->value;
                p += rule->advance;
                return true;
            }
        }
        return false;
    }

    // Drops the second letter of a double consonant from W, keeping the marked positions on their letters.
    void dropLetter(qsizetype i) {
        W.remove(i, 1);
        // Called with the index after the current letter, so the current position stays valid and
        // only marks further right move.
        if (s > i) --s;
        for (qsizetype& r : reduced) {
            if (r > i) --r;
        }
    }

    // Decides whether a double consonant is read as one letter. At the end of the word it is, and
    // directly after the stressed vowel it otherwise is not: "mássa" keeps both letters, while
    // "grammátika" becomes "gramátika". Elsewhere the consonant decides, with exceptions for
    // certain words and for doubles at a prefix boundary; consonants not listed, such as n, stay
    // double.
    bool dropsDouble(qsizetype p) const {
        const QChar ch = W[p];
        const qsizetype pos = p + 1;
        if (p + 2 == W.size()) return true;
        if (p == s + 1) return false;
        switch (ch.unicode()) {
        case u'r':
        case u'k':
        case u'p':
        case u'm':
        case u'f':
        case u'g':
        case u'c': return true;
        // Here pos counts from 1 and points at the first letter of the double, so 3 is the first b
        // of "subb". Another double b further on in the word is still shortened.
        case u'b': return !(pos == 3 && U.startsWith(u"subb"));
        case u'l': return !isOneOf(U, {u"alla", u"apollon", u"tallin"}, true);
        case u't': return !(pos == 2 && U.startsWith(u"ott"));
        case u's':
            return !((pos == 1 && U.startsWith(u"ss")) || (pos == 2 && U.startsWith(u"iss")) ||
                     (pos == 3 && startsWithOneOf(U, {u"bess", u"rass", u"poss", u"voss"})));
        default: return false;
        }
    }

    qsizetype step(qsizetype p) {
        const QChar letter = W[p];
        // The mark is written before the sound of the vowel. Each stressed vowel gets one, ë
        // included, and not only the vowel at s.
        if (inSet(letter, StressedVowels) && !impliedStress) result += u'´';

        if (applyRules(p, std::begin(AffricateRules), std::end(AffricateRules))) return p;
        // Only the first letter is consumed; the č is read by the next step and adds its own
        // sound.
        if ((groupAt(p, u"sč") || groupAt(p, u"zč")) && U != u"nesčast'e") {
            result += u"sz";
            return p + 1;
        }
        if (applyRules(p, std::begin(ClusterRules), std::end(ClusterRules))) return p;
        // The t is silent, so "ústnyj" gives "úsnyj". Words starting with the listed stems fall
        // through and have s, t and n read one by one.
        if (groupAt(p, u"stn") && !startsWithOneOf(U, {u"pelest", u"kompost", u"pist", u"glist"})) {
            result += u"sn";
            return p + 3;
        }
        if (applyRules(p, std::begin(ShortClusterRules), std::end(ShortClusterRules))) return p;
        // Only the č is replaced and the n is left for the next step: "skúčno" gives "skúszna".
        if (groupAt(p, u"čn") && isOneOf(U, {u"skučno", u"konečno", u"naročno", u"âičnica", u"pustâčnyj",
                                             u"pračečnaâ", u"skvorečnik"})) {
            result += u"sz";
            return p + 1;
        }
        if ((p == 0 || inSet(W[p - 1], u" -")) && groupAt(p, u"sč")) {
            result += u"szsz'";
            return p + 2;
        }
        // The double is removed before letterRule runs, so that rule sees the letter after the
        // pair as its next one. This matters for l, whose reading depends on what follows.
        if (inSet(letter, Consonants) && at(p + 1) == letter && dropsDouble(p)) dropLetter(p + 1);
        return letterRule(p);
    }

    // The letter at p; returns the next position.
    qsizetype letterRule(qsizetype p) {
        const QChar letter = W[p];
        const QChar c = at(p - 1);
        const QChar next = at(p + 1);
        const QChar afterNext = at(p + 2);
        const qsizetype pos = p + 1;
        const bool afterHard = inSet(c, HardSibilants);
        qsizetype advance = 1;
        switch (letter.unicode()) {
        case u'\'':
            // The soft sign melts into an n already written, giving ń; after another letter it
            // stays as an apostrophe.
            if (result.endsWith(u'n'))
                result.back() = u'ń';
            else if (result.endsWith(u'N'))
                result.back() = u'Ń';
            else
                result += u'\'';
            break;
        case u'a':
        case u'á':
            // Between č and a stressed syllable the a is weakened: "časý" gives "czie^sý".
            result += isReduced(p) && inSet(c, u"čş") ? QStringLiteral("e^") : QStringLiteral("a");
            break;
        case u'b':
        case u'c':
        case u'f':
        case u'j':
        case u'k':
        case u'm':
        case u'p':
        case u'r':
        case u's':
        case u'z': result += letter; break;
        case u'd':
            if (isOneOf(U, {u"brandmajor", u"brandspojt"})) {
                result += u't';
            } else if (U == u"mademuazel'") {
                // Advancing by 2 also passes over the e after the d, which is not read.
                result += u'd';
                advance = 2;
            } else if (!isOneOf(U, {u"mundštuk", u"landšaft"})) {
                result += u'd';
            }
            break;
        case u'e':
        case u'é': eRule(p, c); break;
        case u'g':
            if (isOneOf(U, {u"bog", u"gop", u"gospodi", u"aga", u"bűstgal'ter"}, true))
                result += u'h';
            else if (pos == 3 && U.startsWith(u"segodn"))
                result += u'v';
            else if (inSet(next, u"kč"))
                result += u"ch";
            else if (inSet(c, u"oeóé") && inSet(next, u"oó") && p + 2 == W.size())
                result += u'w';
            else
                result += u'g';
            break;
        case u'h':
            result += u"ch";
            if (U == u"cejghauz" || (pos == 3 && U.startsWith(u"buhgalt"))) advance = 2;
            break;
        case u'i':
        // After š, ž and c the vowel is read hard, hence y.
        case u'í': result += afterHard ? u'y' : u'i'; break;
        case u'l':
            // W is compared here, so the accent must be on the first vowel. The double l directly
            // after the stress is kept by dropsDouble, which is why both letters are still present
            // and are passed over together.
            if (isOneOf(W, {u"dóllar", u"dóllarovyj"})) {
                result += u"ł(ł)";
                // The l stays soft before i, a soft sign or a soft vowel and becomes ł elsewhere,
                // including at the end of the word.
                advance = 2;
            } else if (next == u'i' || next == u'\'' || inSet(next, SoftVowels)) {
                result += u'l';
            } else {
                result += u'ł';
            }
            break;
        case u'n':
            result += u'n';
            // The consonant after the n is silent in these words and is skipped along with it.
            if ((isOneOf(U, {u"gollandka", u"irlandka", u"grenlandka"}) && next == u'd') ||
                (U.startsWith(u"rentgen") && next == u't'))
                advance = 2;
            break;
        case u'o':
            // An unstressed o is read as a except in these loan words. A stressed one is the
            // separate letter ó, which has its own case and is never weakened.
            if (isOneOf(U,
                        {u"radio", u"kakao", u"haos", u"otel'", u"boa", u"komműnike", u"moderato",
                         u"poětessa", u"bodler", u"vol'ter"},
                        true) ||
                U.startsWith(u"poět"))
                result += u'o';
            else
                result += u'a';
            break;
        case u't': {
            const QStringView rest = QStringView(W).sliced(p);
            // The reflexive ending is read as a unit and only at the very end of the word.
            // Returning the size of W ends the walk.
            if (rest == u"tsâ" || rest == u"t'sâ") {
                result += u"cca";
                return W.size();
            }
            result += u't';
            break;
        }
        case u'u':
        case u'ú': result += u'u'; break;
        case u'v': result += u'w'; break;
        case u'y':
        case u'ý': result += u'y'; break;
        case u'â':
        case u'ä': yaRule(p, letter, c); break;
        case u'ë':
            // At the start of a word there is no consonant before the vowel, so j is written:
            // "ëlka" gives "j´ołka".
            if (!afterHard) addFront(c);
            result += u'o';
            break;
        case u'ó': result += u'o'; break;
        case u'ü':
        case u'ű':
            if (!afterHard) addFront(c);
            result += u'u';
            break;
        case u'č':
            // In these words č before n is read sz, as in the list in step; elsewhere it keeps its
            // own sound.
            if (next == u'n' &&
                isOneOf(U, {u"buločnyj", u"buločnaâ", u"buločnik", u"gorčičnyj", u"gorčičnik", u"gorčičnica",
                            u"gorâčečnyj", u"grečnevyj", u"dvoečnik", u"devičnik"}))
                result += u"sz";
            else
                result += softenedSibilant(u"cz", next, afterNext);
            break;
        case u'ę':
        case u'ě': result += u'e'; break;
        case u'ş': result += softenedSibilant(u"szsz", next, afterNext); break;
        case u'š': result += u"sz"; break;
        case u'ž': result += u'ż'; break;
        // The hard sign adds nothing itself, but it is not a consonant, so the vowel behind it
        // takes j instead of i: "ob$ëm" gives "abj´om".
        case u'$': break;
        default: result += letter; break;
        }
        return p + advance;
    }

    // č and ş: plain before i plus a vowel or a soft vowel, with i before another vowel, else with "'".
    static QString softenedSibilant(QStringView base, QChar next, QChar afterNext) {
        if ((next == u'i' && inSet(afterNext, Vowels)) || inSet(next, SoftVowels)) return base.toString();
        if (inSet(next, Vowels)) return base.toString() + u'i';
        return base.toString() + u'\'';
    }

    // The reading of â depends on its place relative to the stress. Before the stress it weakens
    // to "e^" behind a glide, so "âzýk" gives "je^zýk"; at or after it, a full a is kept unless a
    // consonant precedes.
    void yaRule(qsizetype p, QChar letter, QChar c) {
        if (inSet(c, HardSibilants)) {
            result += u'a';
            return;
        }
        if (p < s) {
            addFront(c);
            result += u"e^";
            return;
        }
        if (!inSet(c, Consonants)) {
            addFront(c);
            result += u'a';
            return;
        }
        // A consonant is known to precede here, so the glide is i. An unstressed â then gives ă,
        // or "e^" before a final t' or d': "pámât'" gives "pámie^t'".
        result = InsertBeforeStressMark(result, u'i');
        if (letter == u'â') {
            const QStringView rest = QStringView(W).sliced(p);
            result += (rest == u"ât'" || rest == u"âd'") ? QStringLiteral("e^") : QStringLiteral("ă");
        } else {
            result += u'a';
        }
    }

    // Tells whether the e at p is read without softening the consonant before it. Three sources
    // are tried in turn: words in which each e is hard, single positions in words with a given
    // beginning, and the word table, where the letters decide which e is meant.
    bool hardE(qsizetype p, QChar c) const {
        if (isOneOf(
                U,
                {u"nesesser",    u"absenteizm", u"anesteziolog", u"anesteziologiâ", u"anestezirovat'",
                 u"anesteziâ",   u"dejterij",   u"dekol'te",     u"detektiv",       u"detektor",
                 u"determinizm", u"de-űre",     u"dietetika",    u"indeterminizm",  u"indeterminističeskij",
                 u"kateter",     u"setter",     u"sűzeren",      u"tendencioznyj",  u"tendenciâ",
                 u"tender",      u"tet-a-tet",  u"internet"}))
            return true;
        struct HardPosition {
            QStringView prefix;
            qsizetype pos;
        };
        // Positions count from 1 in W. For "debarkader" the 9 names the e before the final r, not
        // the one at 2; "biznesmen" needs two entries because both of its e's are hard.
        static constexpr HardPosition positions[] = {
            {u"debarkader", 9}, {u"pejdžer", 2},   {u"rekviem", 2}, {u"renome", 6},    {u"supermen", 7},
            {u"delikates", 8},  {u"del'tapla", 2}, {u"beta", 2},    {u"biznesmen", 5}, {u"biznesmen", 8},
            {u"komp'űter", 8},  {u"lazero", 4},    {u"fortep", 5},
        };
        for (const HardPosition& hp : positions) {
            if (p + 1 == hp.pos && U.startsWith(hp.prefix)) return true;
        }
        if (!hardEWords().contains(U)) return false;
        qsizetype eCount = 0;
        qsizetype firstE = -1;
        for (qsizetype i = 0; i < W.size(); ++i) {
            if (W[i] == u'e' || W[i] == u'é') {
                if (firstE < 0) firstE = i;
                ++eCount;
            }
        }
        // A listed word with a single e can only mean that one. With several, the e's after t, d,
        // n, z, s, f or r are hard if the word has such a syllable; otherwise just the first e is.
        if (eCount == 1) return true;
        const bool hardSyllable = ContainsAnyOf(
            U,
            {QStringLiteral("te"), QStringLiteral("de"), QStringLiteral("ne"), QStringLiteral("ze"),
             QStringLiteral("se"), QStringLiteral("fe"), QStringLiteral("re")},
            true);
        if (hardSyllable) return inSet(c, u"tdnzsfr");
        return p == firstE;
    }

    void eRule(qsizetype p, QChar c) {
        if (hardE(p, c) || inSet(c, HardSibilants)) {
            result += u'e';
            return;
        }
        addFront(c);
        // Counts the unstressed e's only, since é is a different character. The weakened "e^" is
        // written when the reduced e has no other unstressed e beside it in the word.
        const bool onlyE = W.count(u'e') == (W[p] == u'e' ? 1 : 0);
        result += isReduced(p) && onlyE && W != u"zél'c" ? QStringLiteral("e^") : QStringLiteral("e");
    }

    static QString mergeStressMarks(const QString& text) {
        QString merged;
        merged.reserve(text.size());
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] == u'´' && i + 1 < text.size()) {
                // The two strings run in parallel: the index of the plain vowel picks the accented
                // one. For a sound not listed, such as o, the mark stays in front of it as a
                // separate character.
                const qsizetype k = QStringView(u"aeiuy").indexOf(text[i + 1]);
                if (k >= 0) {
                    merged += QStringView(u"áéíúý")[k];
                    ++i;
                    continue;
                }
            }
            merged += text[i];
        }
        return merged;
    }
};

} // namespace

// The word should carry its stress accent unless it has only one vowel. The category matters just
// for those one-vowel words, which get no implied stress when they are a preposition, conjunction
// or particle.
QString RussianPronunciation(QStringView word, int category) {
    return Respeller(word, category).run();
}

} // namespace wf
