#include "morphology/english_comparison.h"

#include "foundation/text/tag_list.h"
#include "foundation/text/text_primitives.h"

#include <QHash>

namespace wf {

namespace {

// Built-in comparatives and superlatives, same keys in the same order; the superlative list ends
// with "wet".
constexpr char16_t kComparatives[] =
    u"worse=worse,better=better,white=whiter,poor=poorer,pale=paler,ugly=uglier,quick=quicker,fast=faster,"
    u"quiet=quieter,thin=thinner,warm=warmer,heavy=heavier,old=older,happy=happier,easy=easier,late=later,"
    u"big=bigger,good=better,bad=worse,far=farther,many=more,much=more,wild=wilder,strange=stranger,"
    u"smooth=smoother,deep=deeper,hot=hotter,hotly=hotter,thick=thicker,short=shorter,wise=wiser,soft=softer,"
    u"nice=nicer,strong=stronger,sharp=sharper,full=fuller,flat=flatter,shallow=shallower,simple=simpler,"
    u"early=earlier,soon=sooner,rare=rarer,weak=weaker,sweet=sweeter,steep=steeper,dry=drier,mad=madder,"
    u"grey=greyer,bold=bolder,fresh=fresher,cheap=cheaper,stout=stouter,fat=fatter,narrow=narrower,"
    u"merry=merrier,slow=slower,clear=clearer,wealthy=wealthier,green=greener,cold=colder,low=lower,"
    u"well=better,red=redder,sad=sadder,wet=wetter";

constexpr char16_t kSuperlatives[] =
    u"worse=worst,better=best,white=whitest,poor=poorest,pale=palest,ugly=ugliest,quick=quickest,"
    u"fast=fastest,quiet=quietest,thin=thinnest,warm=warmest,heavy=heaviest,old=oldest,happy=happiest,"
    u"easy=easiest,late=latest,big=biggest,good=best,bad=worst,far=farthest,many=most,much=most,wild=wildest,"
    u"strange=strangest,smooth=smoothest,deep=deepest,hot=hottest,hotly=hottest,thick=thickest,"
    u"short=shortest,wise=wisest,soft=softest,nice=nicest,strong=strongest,sharp=sharpest,full=fullest,"
    u"flat=flattest,shallow=shallowest,simple=simplest,early=earliest,soon=soonest,rare=rarest,weak=weakest,"
    u"sweet=sweetest,steep=steepest,dry=driest,mad=maddest,grey=greyest,bold=boldest,fresh=freshest,"
    u"cheap=cheapest,stout=stoutest,fat=fattest,narrow=narrowest,merry=merriest,slow=slowest,clear=clearest,"
    u"wealthy=wealthiest,green=greenest,cold=coldest,low=lowest,well=best,red=reddest,sad=saddest,"
    u"wet=wettest";

// A pair list ("key=value,...") prepared once as a table of its keys, the first item of a key winning as
// LookupPairValue finds it: a look-up costs no walk of the whole list.
class TPairTable {
public:
    explicit TPairTable(QStringView list) {
        for (qsizetype pos = 0; pos < list.size();) {
            qsizetype next = list.indexOf(u',', pos);
            if (next < 0) next = list.size();
            const QStringView item = list.sliced(pos, next - pos);
            const qsizetype eq = item.indexOf(u'=');
            const QStringView key = eq < 0 ? item : item.first(eq);
            if (!Values.contains(key)) Values.insert(key, eq < 0 ? QStringView() : item.sliced(eq + 1));
            pos = next + 1;
        }
    }
    // LookupPairValue(word, list, value, true).
    bool find(QStringView word, QString& value) const {
        const auto it = Values.constFind(word);
        if (it == Values.cend()) return false;
        value = it->toString();
        return true;
    }

private:
    QHash<QStringView, QStringView> Values;
};

// Short adjectives compared with -er and -est.
const TTagList kShortAdjectives{
    u"<great><still><new><small><mean><long><young><kind><near><few><high><light><rich><dear><dark><pretty>"
    u"<fair><round><slight><broad><hard><sorry><mighty><angry><tall><empty><bright><fancy><tiny><busy><calm>"
    u"<holy><loud><clean><lean><queer><cool><rough><silly><mild><firm><smart><harsh><lucky><funny><healthy>"
    u"<neat><bloody><rocky><weird><crazy><tough><noisy><tight><lazy><sunny><large><late><fine><close><safe>"
    u"<wide><pure><brave><loose><subtle><lone>"};

// One-syllable adjectives that are not compared with endings: they describe no degree ("main", "dead")
// or take "more"/"most" ("real", "right").
const TTagList kNoEndingAdjectives{
    u"<real><right><wrong><fun><just><prime><main><chief><mere><sole><own><male><dead><whole><top><same>"
    u"<next><last><first><live><such><mock><pet><bound><worth><due><ill><like><apt><null><void><sheer>"
    u"<key><spare><sham><gold><brass><stock><bust><prone><loath><through><each><both>"
    u"<much><more><most><less><least><pro><non><ex><done><gone><worn><sworn><torn><born>"
    u"<net><nil><mid><twin><lost><bent><sold><spent><built><burnt><shut><set><cut><hurt><known><shown>"
    u"<grown><blown><flown><drawn><sewn><sown><lit><gilt><cast><spilt><split>"};

// Two-syllable adjectives in -ly compared with -ier/-iest; the others ("daily", "only", "weekly") are not
// compared by ending.
const TTagList kLyAdjectivesWithEndings{
    u"<friendly><lovely><lonely><lively><likely><costly><deadly><curly><hilly><jolly><chilly><smelly>"
    u"<woolly><sickly><surly><burly><homely><comely><lowly><kindly><cuddly><bubbly><crinkly><prickly>"
    u"<wobbly><wriggly><wrinkly><bristly><gristly><grisly><ghastly><portly><stately><seemly><unruly>"
    u"<holy><ugly><silly><early><oily><wily><bully>"};

bool isVowelLetter(QChar c) {
    return QStringView(u"aeiou").contains(c);
}

// Vowel groups of a lower-case word, a final silent "e" not counted ("large" 1, "simple" 2, "free" 1).
int syllableCount(QStringView word) {
    int count = 0;
    bool inVowels = false;
    for (qsizetype i = 0; i < word.size(); ++i) {
        const QChar c = word.at(i);
        const bool vowel = isVowelLetter(c) || (c == u'y' && i > 0);
        if (vowel && !inVowels) ++count;
        inVowels = vowel;
    }
    const qsizetype n = word.size();
    if (count > 1 && n >= 2 && word.at(n - 1) == u'e' && !isVowelLetter(word.at(n - 2)) &&
        !(word.at(n - 2) == u'l' && n >= 3 && !isVowelLetter(word.at(n - 3))))
        --count;
    return count;
}

bool isPlainLowerWord(QStringView word) {
    if (word.size() < 2) return false;
    for (QChar c : word)
        if (c < u'a' || c > u'z') return false;
    return true;
}

// A word whose only vowel is its final "y" ("dry", "shy", "sly"): the y stays before endings.
bool isOneSyllableY(QStringView word) {
    if (word.size() < 2 || word.back() != u'y') return false;
    for (QChar c : word.first(word.size() - 1))
        if (isVowelLetter(c) || c == u'y') return false;
    return true;
}

// The -er/-est form of an adjective compared by ending: a final "e" takes r/st ("free", "freer"), a
// consonant + "y" becomes "i", one vowel letter before one final consonant doubles it ("wet", "wetter").
QString withEnding(const QString& word, int degree) {
    const QString ending = degree == 1 ? QStringLiteral("er") : QStringLiteral("est");
    const qsizetype n = word.size();
    const QChar last = word.back();
    if (last == u'e') return word + ending.mid(1);
    if (last == u'y' && !isVowelLetter(word.at(n - 2))) return word.chopped(1) + u'i' + ending;
    if (n >= 2 && !isVowelLetter(last) && !QStringView(u"wxy").contains(last) &&
        isVowelLetter(word.at(n - 2)) && (n == 2 || !isVowelLetter(word.at(n - 3))) &&
        syllableCount(word) == 1)
        return word + last + ending;
    return word + ending;
}

// Whether a word not in the built-in lists is compared by ending: adjectives of one syllable, and those
// of two ending in a consonant + "y" ("dirty").
bool comparedByEnding(const QString& word) {
    if (!isPlainLowerWord(word) || IsWordInTagList(word, kNoEndingAdjectives, false, false)) return false;
    if (word.endsWith(u"ed") || word.endsWith(u"ing")) return false;
    const int syllables = syllableCount(word);
    if (syllables == 1) return true;
    if (syllables != 2 || word.back() != u'y' || isVowelLetter(word.at(word.size() - 2))) return false;
    return !word.endsWith(u"ly") || IsWordInTagList(word, kLyAdjectivesWithEndings, false, false);
}

// Adverbs that are not the adjective + "ly".
constexpr char16_t kIrregularAdverbs[] =
    u"good=well,fast=fast,early=early,hard=hard,true=truly,due=duly,whole=wholly,public=publicly,much=much";

} // namespace

QString GetEnglishComparison(const QString& Word, int Degree) {
    if ((Degree != 1 && Degree != 2) || Word.isEmpty()) return Word;
    QString result;
    static const TPairTable comparatives(kComparatives);
    static const TPairTable superlatives(kSuperlatives);
    if ((Degree == 1 ? comparatives : superlatives).find(Word, result)) return result;
    if (IsWordInTagList(Word, kShortAdjectives, false, false)) {
        ApplySuffixRules(Word, Degree == 1 ? u"y=ier,e=er,=er" : u"y=iest,e=est,=est", result, false);
        return result;
    }
    if (comparedByEnding(Word)) return withEnding(Word, Degree);
    return (Degree == 1 ? QStringLiteral("more ") : QStringLiteral("most ")) + Word;
}

QString DeriveEnglishNessNoun(const QString& Word) {
    if (Word.isEmpty()) return Word;
    if (Word.contains(QLatin1Char(' '))) return QStringLiteral("being ") + Word;
    if (isOneSyllableY(Word)) return Word + QLatin1String("ness");
    QString result = Word;
    ApplySuffixRules(Word, u"y=iness,=ness", result, false);
    return result;
}

QString DeriveEnglishAdverb(const QString& Word) {
    if (Word.isEmpty() || Word.contains(QLatin1Char(' ')) || StartsWithUpper(Word) ||
        Word == QLatin1String("longer") || Word == QLatin1String("earlier") ||
        Word == QLatin1String("better") || Word == QLatin1String("little"))
        return Word;
    QString result = Word;
    static const TPairTable irregularAdverbs(kIrregularAdverbs);
    if (irregularAdverbs.find(Word, result)) return result;
    // "shy" -> "shyly"; "full" -> "fully"; "simple", "gentle" -> "simply", "gently" (a vowel before the
    // "le" keeps it: "sole", "solely").
    if (isOneSyllableY(Word)) return Word + QLatin1String("ly");
    if (Word.endsWith(QLatin1String("ll"))) return Word + QLatin1Char('y');
    const qsizetype n = Word.size();
    if (n >= 3 && Word.endsWith(QLatin1String("le")) && !isVowelLetter(Word.at(n - 3)))
        return Word.chopped(1) + QLatin1Char('y');
    ApplySuffixRules(Word, u"ical=ically,ic=ically,ey=eyly,oy=oyly,y=ily,ble=bly,=ly", result, false);
    return result;
}

} // namespace wf
