// The German class sets and word lists, built on first use.

#include "engine/german/common/sets.h"
#include "engine/german/common/verb_sets.h"
#include "foundation/text/text_match.h"

namespace wf::german {

using namespace Qt::StringLiterals;

namespace {

TWordClassSet range(int first, int last) {
    TWordClassSet set;
    for (int c = first; c <= last; ++c)
        IncludeInSet(set, c);
    return set;
}

} // namespace

const TWordClassSet& NounClasses() {
    static const TWordClassSet set = range(1, 49);
    return set;
}

const TWordClassSet& AdjectiveClasses() {
    static const TWordClassSet set = range(50, 90);
    return set;
}

const TWordClassSet& PositiveAdjectiveClasses() {
    static const TWordClassSet set = range(50, 59);
    return set;
}

const TWordClassSet& ComparativeClasses() {
    static const TWordClassSet set = range(60, 65);
    return set;
}

const TWordClassSet& SuperlativeClasses() {
    static const TWordClassSet set = range(70, 75);
    return set;
}

const TWordClassSet& BareAdjectiveClasses() {
    static const TWordClassSet set =
        DeClassSetOf({ClassDeAdjective, ClassDeComparative, ClassDeIndeclinableAdjective});
    return set;
}

const TWordClassSet& FiniteVerbClasses() {
    static const TWordClassSet set = range(101, 147) | DeClassSetOf({ClassDeImperativeSingular});
    return set;
}

const TWordClassSet& VerbFormClasses() {
    static const TWordClassSet set = range(100, 147) | DeClassSetOf({ClassDeImperativeSingular});
    return set;
}

const TWordClassSet& InfinitiveClasses() {
    static const TWordClassSet set = DeClassSetOf({ClassInfinitive, ClassZuInfinitive});
    return set;
}

const TWordClassSet& ZuInfinitiveClasses() {
    static const TWordClassSet set = DeClassSetOf({ClassInfinitiveAfterUm, ClassInfinitiveWithZu});
    return set;
}

const TWordClassSet& PresentParticipleClasses() {
    static const TWordClassSet set = range(160, 169);
    return set;
}

const TWordClassSet& PastParticipleClasses() {
    static const TWordClassSet set = range(170, 179) | german::PassiveParticiples();
    return set;
}

const TWordClassSet& ChainEndClasses() {
    static const TWordClassSet set = range(160, 179) | german::PassiveParticiples();
    return set;
}

const TWordClassSet& AdjectiveOrParticipleClasses() {
    static const TWordClassSet set = range(50, 90) | range(160, 169) | range(171, 179) | range(191, 195);
    return set;
}

const TWordClassSet& NumeralClasses() {
    static const TWordClassSet set = range(201, 209);
    return set;
}

const TWordClassSet& DeterminerClasses() {
    static const TWordClassSet set =
        range(210, 230) | DeClassSetOf({ClassDeIndefiniteArticle, ClassDeDefiniteArticle});
    return set;
}

const TWordClassSet& PronounClasses() {
    static const TWordClassSet set = range(231, 238);
    return set;
}

const TWordClassSet& AdverbClasses() {
    static const TWordClassSet set = range(250, 253);
    return set;
}

const TWordClassSet& VerbFormsExcept115() {
    static const TWordClassSet set =
        range(100, 114) | range(116, 147) | DeClassSetOf({ClassDeImperativeSingular});
    return set;
}

const TWordClassSet& SubjectBoundForms() {
    static const TWordClassSet set =
        range(101, 104) | range(106, 108) | range(116, 118) | range(126, 130) |
        DeClassSetOf({ClassThirdSingularOnly, ClassThirdOrIhr, ClassPastSingular, ClassPastDu,
                      ClassPastPlural, ClassPastSubjunctiveDu, ClassPastSubjunctivePlural,
                      ClassPastSubjunctiveIhr, ClassPastSubjunctiveOnlySingular, ClassPastSubjunctiveOnlyDu,
                      ClassDePastSubjunctiveOnlyPlural, ClassDePastSubjunctiveOnlyIhr,
                      ClassDeImperativeSingular});
    return set;
}

const TWordClassSet& IchForms() {
    static const TWordClassSet set =
        range(101, 104) |
        DeClassSetOf({ClassPastSingular, ClassPastSingularOpen, ClassPastSubjunctiveSingular,
                      ClassPastSubjunctiveSingularOpen, ClassPastSubjunctiveOnlySingular,
                      ClassPresentSubjunctiveOnlySingular, ClassPresentSubjunctiveOrImperative});
    return set;
}

const TWordClassSet& DuForms() {
    static const TWordClassSet set =
        range(106, 109) | DeClassSetOf({ClassPastDu, ClassPresentSubjunctiveOnlyDu, ClassPastSubjunctiveDu,
                                        ClassPastSubjunctiveOnlyDu, ClassDeImperativeSingular});
    return set;
}

const TWordClassSet& ErForms() {
    static const TWordClassSet set =
        range(102, 104) | range(107, 109) | range(111, 113) |
        DeClassSetOf({ClassPastSingular, ClassPastSingularOpen, ClassPastSubjunctiveSingular,
                      ClassPastSubjunctiveSingularOpen, ClassPastSubjunctiveOnlySingular,
                      ClassPresentSubjunctiveOnlySingular, ClassPresentSubjunctiveOrImperative});
    return set;
}

const TWordClassSet& WirForms() {
    static const TWordClassSet set = range(115, 117) | range(123, 125) | range(133, 135) |
                                     DeClassSetOf({ClassParticipleOrIhr, ClassPresentSubjunctiveOnlyPlural,
                                                   ClassDePastSubjunctiveOnlyPlural});
    return set;
}

const TWordClassSet& IhrForms() {
    static const TWordClassSet set =
        DeClassSetOf({ClassTForm, ClassParticipleOrTForm, ClassThirdOrIhr, ClassParticipleOrIhr,
                      ClassDePresentIhr, ClassPastIhr, ClassPresentSubjunctiveOnlyIhr,
                      ClassPastSubjunctiveIhr, ClassDePastSubjunctiveOnlyIhr});
    return set;
}

const TWordClassSet& SieForms() {
    static const TWordClassSet set =
        range(115, 117) | range(123, 125) | range(133, 135) |
        DeClassSetOf({ClassPresentSubjunctiveOnlyPlural, ClassDePastSubjunctiveOnlyPlural});
    return set;
}

const TTagList& GermanPrepositions() {
    return u"<ab><am><an><anhand><anläßlich><ans><anstatt><anstelle><auf><aufgrund><aufs><aus><außer>"
        u"<außerhalb><behufs><bei><beim><betreffs><beziehentlich><binnen><bis><dank><durch><durchs><entgegen>"
        u"<entlang><für><fürs><gegen><gegenüber><gemäß><gen><halben><halber><hinsichtlich><hinter><hinterm>"
        u"<hintern><hinters><im><in><infolge><inmitten><innerhalb><ins><jenseits><kraft><längs><mang><"
        u"mangels>"
        u"<mit><mitsamt><mittels><nach><nächst><neben><nebst><oberhalb><ohne><per><pro><samt><seit><seitens>"
        u"<sonder><statt><trotz><über><überm><übers><um><ums><unfern><unter><unterhalb><unterm><unters>"
        u"<vermittels><vermittelst><vermöge><vom><von><vor><vorbehaltlich><vorm><vors><während><wegen><zu>"
        u"<zufolge><zugunsten><zum><zur><zuwider><zwecks><zwischen>"_tags;
}

const QString& GermanPrepositionsWithHer() {
    static const QString list = GermanPrepositions().View().toString() + u"<her>"_s;
    return list;
}

const TTagList& GermanArticleForms() {
    return u"<der><die><das><dem><den><ein><einer>"_tags;
}

const TTagList& AndOrComma() {
    return u"<und><oder><,>"_tags;
}

const TTagList& InfinitiveOpeners() {
    return u"<um2><ohne2><statt4>"_tags;
}

const TTagList& RelativeReadings() {
    return u"<der4><deren4><dessen4><denen4><derer4>"_tags;
}

const TTagList& DuPronoun() {
    return u"<du>"_tags;
}

bool StartsUpper(const QString& text) {
    return !text.isEmpty() && text.front().isUpper();
}

bool HasQuotationMark(const QString& text) {
    for (QChar c : u"\"»„“"_s)
        if (text.contains(c)) return true;
    return false;
}

QString DigitsOf(const QString& code) {
    QString out;
    for (QChar c : code)
        if (c.isDigit() && !out.contains(c)) out += c;
    return out;
}

bool SharesDigit(const QString& code, const QString& digits) {
    for (QChar c : code)
        if (c.isDigit() && textmatch::hasChar(digits, c)) return true;
    return false;
}

} // namespace wf::german
