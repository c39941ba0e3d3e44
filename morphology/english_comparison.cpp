#include "morphology/english_comparison.h"

#include "foundation/text/text_primitives.h"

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
    u"well=better,red=redder,sad=sadder";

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

// Short adjectives compared with -er and -est.
constexpr char16_t kShortAdjectives[] =
    u"<great><still><new><small><mean><long><young><kind><near><few><high><light><rich><dear><dark><pretty>"
    u"<fair><round><slight><broad><hard><sorry><mighty><angry><tall><empty><bright><fancy><tiny><busy><calm>"
    u"<holy><loud><clean><lean><queer><cool><rough><silly><mild><firm><smart><harsh><lucky><funny><healthy>"
    u"<neat><bloody><rocky><weird><crazy><tough><noisy><tight><lazy><sunny><large><late><fine><close><safe>"
    u"<wide><pure><brave><loose><subtle><lone>";

} // namespace

QString GetEnglishComparison(const QString& Word, int Degree) {
    if ((Degree != 1 && Degree != 2) || Word.isEmpty()) return Word;
    QString result;
    if (LookupPairValue(Word, Degree == 1 ? kComparatives : kSuperlatives, result, true)) return result;
    if (IsWordInTagList(Word, kShortAdjectives, false, false)) {
        ApplySuffixRules(Word, Degree == 1 ? u"y=ier,e=er,=er" : u"y=iest,e=est,=est", result, false);
        return result;
    }
    return (Degree == 1 ? QStringLiteral("more ") : QStringLiteral("most ")) + Word;
}

QString DeriveEnglishNessNoun(const QString& Word) {
    if (Word.isEmpty()) return Word;
    if (Word.contains(QLatin1Char(' '))) return QStringLiteral("being ") + Word;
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
    ApplySuffixRules(Word, u"ical=ically,ic=ically,y=ily,ble=bly,=ly", result, false);
    return result;
}

} // namespace wf
