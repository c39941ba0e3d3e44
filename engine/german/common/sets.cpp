// The German class sets and word lists, built on first use.

#include "engine/german/common/sets.h"
#include "engine/german/common/verb_sets.h"
#include "foundation/text/text_match.h"

namespace wf::german {

using namespace Qt::StringLiterals;

namespace {

// The German classes first..last.
TWordClassSet range(TDeClass first, TDeClass last) {
    // The span follows the numbering of TDeClass, so a class inserted between two ends joins the
    // sets built on that span without any change here.
    return DeClassRange(first, last);
}

} // namespace

// Like the other sets here, this one is a static local: it is built once, on the first call, and
// the returned reference stays good until the program ends. Code that runs during static
// initialisation can therefore call it too.
const TWordClassSet& NounClasses() {
    static const TWordClassSet set = range(ClassDeNounSingularNominative, ClassDeLastNounClass);
    return set;
}

const TWordClassSet& AdjectiveClasses() {
    static const TWordClassSet set = range(ClassDeAdjective, ClassDeIndeclinableAdjective);
    return set;
}

// Starts at the same class as AdjectiveClasses but ends at ClassDeLastPositiveClass; comparatives
// and superlatives have spans of their own below.
const TWordClassSet& PositiveAdjectiveClasses() {
    static const TWordClassSet set = range(ClassDeAdjective, ClassDeLastPositiveClass);
    return set;
}

const TWordClassSet& ComparativeClasses() {
    static const TWordClassSet set = range(ClassDeComparative, ClassDeComparativeEm);
    return set;
}

const TWordClassSet& SuperlativeClasses() {
    static const TWordClassSet set = range(ClassDeSuperlative, ClassDeSuperlativeEm);
    return set;
}

// ClassDeSuperlative is not among the three, so code that must also catch it has to ask
// SuperlativeClasses.
const TWordClassSet& BareAdjectiveClasses() {
    static const TWordClassSet set =
        DeClassSetOf({ClassDeAdjective, ClassDeComparative, ClassDeIndeclinableAdjective});
    return set;
}

// Shares its end and the added imperative with VerbFormClasses, which starts at the infinitive
// instead. FindMainVerbOfClause falls back on this set in its last step, where an infinitive must
// not pass as the finite verb.
const TWordClassSet& FiniteVerbClasses() {
    static const TWordClassSet set =
        range(ClassDePresentFirstSingular, ClassDePresentSubjunctiveOrImperative) |
        DeClassSetOf({ClassDeImperativeSingular});
    return set;
}

const TWordClassSet& VerbFormClasses() {
    static const TWordClassSet set = range(ClassDeInfinitive, ClassDePresentSubjunctiveOrImperative) |
                                     DeClassSetOf({ClassDeImperativeSingular});
    return set;
}

// A form such as "bekommen" can be infinitive or participle, so the ambiguous class counts as an
// infinitive here. Callers that need certainty must test further.
const TWordClassSet& InfinitiveClasses() {
    static const TWordClassSet set = DeClassSetOf({ClassDeInfinitive, ClassDeInfinitiveOrParticiple});
    return set;
}

// These classes close a construction begun by one of the InfinitiveOpeners; GetInfinitiveClause
// and FindMainVerbOfClause look for the two as a pair.
const TWordClassSet& ZuInfinitiveClasses() {
    static const TWordClassSet set = DeClassSetOf({ClassDeOneWordZuInfinitive, ClassDeInfinitiveWithZu});
    return set;
}

const TWordClassSet& PresentParticipleClasses() {
    static const TWordClassSet set = range(ClassDePresentParticiple, ClassDeLastPresentParticipleClass);
    return set;
}

const TWordClassSet& PastParticipleClasses() {
    static const TWordClassSet set =
        range(ClassDePastParticiple, ClassDeLastPastParticipleClass) | german::PassiveParticiples();
    return set;
}

// Differs from PastParticipleClasses only in starting at the present participle.
// FindMainVerbOfClause accepts the later part of a split verb group only if its word is in this
// set, so a narrower set would send more clauses to its later steps.
const TWordClassSet& ChainEndClasses() {
    static const TWordClassSet set =
        range(ClassDePresentParticiple, ClassDeLastPastParticipleClass) | german::PassiveParticiples();
    return set;
}

// The past participle span starts at ClassDePastParticipleE, not at ClassDePastParticiple, and
// PassiveParticiples is not joined in. This set therefore cannot stand in for
// PastParticipleClasses, nor the other way round.
const TWordClassSet& AdjectiveOrParticipleClasses() {
    static const TWordClassSet set = range(ClassDeAdjective, ClassDeIndeclinableAdjective) |
                                     range(ClassDePresentParticiple, ClassDeLastPresentParticipleClass) |
                                     range(ClassDePastParticipleE, ClassDeLastPastParticipleClass) |
                                     range(ClassDeZuParticipleE, ClassDeZuParticipleEmOrPrefixKey);
    return set;
}

const TWordClassSet& NumeralClasses() {
    static const TWordClassSet set = range(ClassDeCardinalNumeral, ClassDeLastNumeralClass);
    return set;
}

const TWordClassSet& DeterminerClasses() {
    static const TWordClassSet set = range(ClassDePossessive, ClassDePluralNumeralLike) |
                                     DeClassSetOf({ClassDeIndefiniteArticle, ClassDeDefiniteArticle});
    return set;
}

const TWordClassSet& PronounClasses() {
    static const TWordClassSet set = range(ClassDePersonalPronoun, ClassDeLastPronounClass);
    return set;
}

const TWordClassSet& AdverbClasses() {
    static const TWordClassSet set = range(ClassDeAdverb, ClassDeLastAdverbClass);
    return set;
}

// Equals VerbFormClasses without ClassDeInfinitiveOrParticiple. The mask is applied to the span
// before the imperative is joined.
const TWordClassSet& VerbFormsExcept115() {
    static const TWordClassSet set = (range(ClassDeInfinitive, ClassDePresentSubjunctiveOrImperative) &
                                      ~DeClassSetOf({ClassDeInfinitiveOrParticiple})) |
                                     DeClassSetOf({ClassDeImperativeSingular});
    return set;
}

// Holds forms of several persons together and does not tell which; the six sets from IchForms to
// SieForms sort forms by person.
const TWordClassSet& SubjectBoundForms() {
    static const TWordClassSet set =
        range(ClassDePresentFirstSingular, ClassDeFirstOrThirdSingular) |
        range(ClassDePresentSecondSingular, ClassDeTForm) | range(ClassDePluralPresent, ClassDePresentIhr) |
        range(ClassDePastIhr, ClassDePastSubjunctiveSingular) |
        DeClassSetOf({ClassDeThirdSingularOnly, ClassDeThirdOrIhr, ClassDePastSingular, ClassDePastDu,
                      ClassDePastPlural, ClassDePastSubjunctiveDu, ClassDePastSubjunctivePlural,
                      ClassDePastSubjunctiveIhr, ClassDePastSubjunctiveOnlySingular,
                      ClassDePastSubjunctiveOnlyDu, ClassDePastSubjunctiveOnlyPlural,
                      ClassDePastSubjunctiveOnlyIhr, ClassDeImperativeSingular});
    return set;
}

// The person sets overlap on purpose of the grammar: "ging" serves both "ich" and "er", so
// ClassDePastSingular is here and in ErForms. A hit means that the form can go with "ich", not
// that it must.
const TWordClassSet& IchForms() {
    static const TWordClassSet set =
        range(ClassDePresentFirstSingular, ClassDeFirstOrThirdSingular) |
        DeClassSetOf({ClassDePastSingular, ClassDePastSingularOpen, ClassDePastSubjunctiveSingular,
                      ClassDePastSubjunctiveSingularOpen, ClassDePastSubjunctiveOnlySingular,
                      ClassDePresentSubjunctiveOnlySingular, ClassDePresentSubjunctiveOrImperative});
    return set;
}

// The singular imperative addresses one person and so counts as a "du" form; no other person set
// lists it.
const TWordClassSet& DuForms() {
    static const TWordClassSet set =
        range(ClassDePresentSecondSingular, ClassDeParticipleOrTForm) |
        DeClassSetOf({ClassDePastDu, ClassDePresentSubjunctiveOnlyDu, ClassDePastSubjunctiveDu,
                      ClassDePastSubjunctiveOnlyDu, ClassDeImperativeSingular});
    return set;
}

// Its second span ends at ClassDeParticipleOrTForm, which DuForms and IhrForms hold as well:
// "reist" fits "du", "er" and "ihr". Only the subject can settle the person of such a form.
const TWordClassSet& ErForms() {
    static const TWordClassSet set =
        range(ClassDeFirstSingularOrSubjunctive, ClassDeFirstOrThirdSingular) |
        range(ClassDeThirdSingular, ClassDeParticipleOrTForm) |
        range(ClassDeThirdSingularOnly, ClassDeParticipleOrIhr) |
        DeClassSetOf({ClassDePastSingular, ClassDePastSingularOpen, ClassDePastSubjunctiveSingular,
                      ClassDePastSubjunctiveSingularOpen, ClassDePastSubjunctiveOnlySingular,
                      ClassDePresentSubjunctiveOnlySingular, ClassDePresentSubjunctiveOrImperative});
    return set;
}

// The present form for "wir" is mostly spelled like the infinitive ("wir gehen"), so the first
// span runs over classes that an infinitive can also carry.
const TWordClassSet& WirForms() {
    static const TWordClassSet set =
        range(ClassDeInfinitiveOrParticiple, ClassDePluralAsInfinitive) |
        range(ClassDePastPluralOpen, ClassDeParticipleOrPastPlural) |
        range(ClassDePastSubjunctivePluralOpen, ClassDeParticipleOrPastSubjunctive) |
        DeClassSetOf(
            {ClassDeParticipleOrIhr, ClassDePresentSubjunctiveOnlyPlural, ClassDePastSubjunctiveOnlyPlural});
    return set;
}

const TWordClassSet& IhrForms() {
    static const TWordClassSet set =
        DeClassSetOf({ClassDeTForm, ClassDeParticipleOrTForm, ClassDeThirdOrIhr, ClassDeParticipleOrIhr,
                      ClassDePresentIhr, ClassDePastIhr, ClassDePresentSubjunctiveOnlyIhr,
                      ClassDePastSubjunctiveIhr, ClassDePastSubjunctiveOnlyIhr});
    return set;
}

// This is the plural "sie" ("sie gehen"). The singular "sie" takes the same forms as "er" ("sie
// geht"), so ErForms is the set for it.
const TWordClassSet& SieForms() {
    static const TWordClassSet set =
        range(ClassDeInfinitiveOrParticiple, ClassDePluralAsInfinitive) |
        range(ClassDePastPluralOpen, ClassDeParticipleOrPastPlural) |
        range(ClassDePastSubjunctivePluralOpen, ClassDeParticipleOrPastSubjunctive) |
        DeClassSetOf({ClassDePresentSubjunctiveOnlyPlural, ClassDePastSubjunctiveOnlyPlural});
    return set;
}

// Contractions with an article, such as "ans", "beim" and "zur", are entries of their own.
// Adjacent literals are joined before the list is read, so an entry split over two of them is
// still one entry.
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

// Each entry carries its own brackets, so appending one needs no separator. The result is a plain
// string, not a TTagList.
const QString& GermanPrepositionsWithHer() {
    static const QString list = GermanPrepositions().View().toString() + u"<her>"_s;
    return list;
}

const TTagList& GermanArticleForms() {
    return u"<der><die><das><dem><den><ein><einer>"_tags;
}

// The comma is listed like a word because punctuation marks take up word positions of their own in
// the sentence.
const TTagList& AndOrComma() {
    return u"<und><oder><,>"_tags;
}

// The digits are homograph numbers: "um2" names one reading of "um", while the preposition list
// has the plain "um". Without the number, "um" in "um das Haus" could be taken for the start of an
// infinitive construction.
const TTagList& InfinitiveOpeners() {
    return u"<um2><ohne2><statt4>"_tags;
}

const TTagList& RelativeReadings() {
    return u"<der4><deren4><dessen4><denen4><derer4>"_tags;
}

const TTagList& DuPronoun() {
    return u"<du>"_tags;
}

// front() needs at least one character, so the test for empty comes first. A text that opens with
// a digit or a quotation mark gives false.
bool StartsUpper(const QString& text) {
    return !text.isEmpty() && text.front().isUpper();
}

bool HasQuotationMark(const QString& text) {
    for (QChar c : u"\"»„“"_s)
        if (text.contains(c)) return true;
    return false;
}

// Letters are dropped and a repeated digit is kept once, in order of first occurrence: "1m23f6"
// gives "1236" and "3m3n" gives "3". The gender of the singular digits is lost.
QString DigitsOf(const QString& code) {
    QString out;
    for (QChar c : code)
        if (c.isDigit() && !out.contains(c)) out += c;
    return out;
}

// Gender letters are passed over, so only case and number are compared: "1m23f6" and "2" share a
// digit although that 2 is feminine only. If either text is empty the answer is false.
bool SharesDigit(const QString& code, const QString& digits) {
    for (QChar c : code)
        if (c.isDigit() && textmatch::hasChar(digits, c)) return true;
    return false;
}

} // namespace wf::german
