#pragma once

// The word lists every English rule shares, as "<item><item>" tag lists (tested whole and
// case-sensitively as IsWordInTagList tests them). Each is a TTagList, which answers from its own index
// without looking the list up by its text at every question.

#include "engine/engine_codes.h"
#include "foundation/text/tag_list.h"

#include <QString>
#include <QStringView>

namespace wf::english {

// Auxiliaries and modals, archaic forms included.
inline const TTagList AuxiliaryList{
    u"<am><is><are><was><were><been><have><has><had><do><does><did><will><would><shall><should><can><cannot>"
    u"<could><may><might><used to><dare><must><must2><ought><need><canst><couldest><couldst><darest><darst>"
    u"<didst><doest><dost><doth><hadst><mayest><mayst><mightest><mightst><oughtest><oughtst><shalt><"
    u"shouldest>"
    u"<shouldst><wast><wert><willt><wouldest><wouldst>"};

// Verbs of a change in amount or of a time moved: "rise by 5 per cent" (um), "fall to 2.4 per cent" (auf),
// "delayed by forty minutes" (um).
inline const TTagList ChangeVerbs{
    u"<rise><fall><increase><decrease><grow><drop><climb><sink><decline><jump><slip><shrink>"
    u"<cut><reduce><raise><lower><go up><go down><soar><plunge><fall back><rise again>"
    u"<delay><be delayed><extend><postpone><shorten><lengthen><put back><push back><bring forward>"};

// Words people are spoken to with that the lexicon need not mark as persons ("Mum, look", "Guys, ...").
inline const TTagList AddressWords{
    u"<mum><mummy><mom><mommy><dad><daddy><grandma><granny><grandpa><grandad><darling>"
    u"<honey><sweetheart><guys><folks><everyone><everybody><kids><mate><sir><madam>"};

// The infinitive markers.
inline const TTagList ToList{u"<to><in order to><in order not to><as to><so as to>"};

// Modals and do/will forms (the auxiliaries that govern a plain form).
inline const TTagList ModalDoWillList{
    u"<can><canst><cannot><could><couldest><couldst><may><mayest><mayst><might><mightest><mightst><must><"
    u"must2>"
    u"<should><shouldest><shouldst><ought><oughtest><oughtst><dare><darest><darest><used to><need><do><does>"
    u"<doth><doest><dost><did><didst><will><willt><shall><shalt><would><wouldest><wouldst>"};

// Forms of "have" that govern a participle.
inline const TTagList HaveList{u"<have><has><had><hadst><had4><having><hast>"};

// Words that join coordinated items.
// Verbs of having and needing whose lone noun-or-adjective word after them is the object ("have time").
inline const TTagList HaveOrNeedVerbs{u"<have><need><want><lack>"};
inline const TTagList CoordinationList{u"<and><or><,><&>"};

// Reflexive pronouns and their pseudo-words.
inline const TTagList ReflexiveList{
    u"<self1><self1V><self2><myself><yourself><thyself><himself><herself><itself><ourselves><yourselves>"
    u"<themselves><oneself>"};

// The code is one of the tag list's items (compared case-sensitively).
inline bool InTags(const QString& code, const TTagList& tags) {
    return tags.Contains(code);
}

// The English articles.
inline const TTagList Articles{u"<a><an><the>"};
// Participles that introduce a name ("a town called Hope").
inline const TTagList CalledNamed{u"<called><named>"};
// The same with "related to".
inline const TTagList CalledNamedRelated{u"<called><named><related to>"};
// Points of the compass and "inland", in small and capital letters.
inline const TTagList CompassWords{u"<north><east><west><south><inland><North><East><West><South><Inland><"
                                   u"north-east><south-east><north-west>"
                                   u"<south-west><northeast><southeast><northwest><southwest><North-East><"
                                   u"South-East><North-West><South-West>"
                                   u"<Northeast><Southeast><Northwest><Southwest>"};
// Words that join coordinated items (the same items as CoordinationList).
inline const TTagList Coordinators{u"<and><or><,><&>"};
// Finite forms of "have", archaic ones included.
inline const TTagList HaveForms{u"<have><hast><has><had><hadst>"};
// Modals and "like": words the token passes read as a modal or as another word ("the will").
inline const TTagList ModalNouns{u"<will><can><might><need><must><like>"};
// Verbs after which "at" and a number name an age, not a clock time ("die at 80").
inline const TTagList NotAClockAt{u"<die><come of age>"};
// Grammar classes of the words that can open a noun group: nouns, adjectives and their forms, participles,
// numerals, pronouns and determiners, and unknown words.
inline const TWordClassSet NounGroupOpeners =
    WordClassSetOfRanges({{ClassEnNounSingular, ClassEnNounOrModifier},
                          {ClassEnNounAdjectiveOrModifier, ClassEnNounAdjectiveOrModifier},
                          {ClassEnNounOrPastParticiple, ClassEnNounOrPastParticiple},
                          {ClassEnNounPlural, ClassEnCollectiveNoun},
                          {ClassEnAdjective, ClassEnModifier},
                          {ClassEnAdjectiveOrModifier, ClassEnAdjectiveOrModifier},
                          {ClassEnComparative, ClassEnSuperlative},
                          {ClassEnIngForm, ClassEnIngForm},
                          {ClassEnPastParticiple, ClassEnPastParticiple},
                          {ClassEnPluralNominal, ClassEnPluralNominalGenitive},
                          {ClassEnGenitiveNoun, ClassEnGenitivePlural},
                          {ClassEnNumeral, ClassEnPronoun},
                          {ClassEnFirstPronoun, ClassEnQuantityPronounOrDeterminer},
                          {ClassEnGroupClosingPronoun, ClassEnLastDeterminer},
                          {ClassEnUnknown, ClassEnUnknown}});
// What stands before a noun in its group and is no noun itself: plain adjectives, numerals, articles,
// possessive and other determiners.
inline const TWordClassSet DeterminersAndAdjectives =
    WordClassSetOf({ClassEnAdjective,
                    ClassEnNumeral,
                    ClassEnPronounOrNumeral,
                    ClassEnPossessiveDeterminer,
                    ClassEnPossessivePronounOrDeterminer,
                    ClassEnDefiniteArticle,
                    ClassEnIndefiniteArticle,
                    ClassEnFirstPronounOrDeterminer,
                    ClassEnPredeterminer,
                    ClassEnPlainPronounOrDeterminer,
                    ClassEnSecondPredeterminer,
                    ClassEnArticleLikePronounOrDeterminer,
                    ClassEnFirstAdjectiveLikePronounOrDeterminer,
                    ClassEnSingularDeterminer,
                    ClassEnPluralPronoun,
                    ClassEnLastPronounOrDeterminer,
                    ClassEnArticleLikeDeterminer,
                    ClassEnArticleEquivalentDeterminer,
                    ClassEnProperAdjective,
                    ClassEnLastDeterminer});
// The same with the comparatives and superlatives.
inline const TWordClassSet NounModifiers =
    DeterminersAndAdjectives | WordClassSetOf({ClassEnComparative, ClassEnSuperlative});
// Object forms of the personal pronouns and "whom".
inline const TTagList ObjectPronouns{u"<me><you2><thee><him><her2><us><them><whom><it2>"};
// Grammar classes of past forms and participles (11-14, 51, 53, 56, 57).
inline const TWordClassSet ParticipleClasses =
    WordClassSetOf({ClassEnNounOrEdForm, ClassEnNounOrPastParticiple, ClassEnNounOrFiniteOrParticiple,
                    ClassEnNounOrBaseOrParticiple, ClassEnEdForm, ClassEnPastParticiple,
                    ClassEnFiniteOrParticiple, ClassEnBaseOrParticiple});
// The same classes, where the rules ask for a past verb form.
inline const TWordClassSet PastVerbForms =
    WordClassSetOf({ClassEnNounOrEdForm, ClassEnNounOrPastParticiple, ClassEnNounOrFiniteOrParticiple,
                    ClassEnNounOrBaseOrParticiple, ClassEnEdForm, ClassEnPastParticiple,
                    ClassEnFiniteOrParticiple, ClassEnBaseOrParticiple});
// Verbs of perception and causation that take a bare infinitive ("see him go").
inline const TTagList PerceptionVerbs{u"<see><hear><feel><have1><help><let><dare><dare1><make><watch>"};
// The possessive determiners.
inline const TTagList Possessives{u"<my><your><thy><his><her><her1><its><our><their>"};
// Verbs of saying that report speech.
inline const TTagList ReportingVerbs{
    u"<say><ask><tell><suggest><answer><reply><report><cry><acknowledge><explain>"
    u"<demand><exclaim><call out><announce><recall>"};
// "web site" and "internet site".
inline const TTagList SiteWords{u"<internet site><Internet site><web site><Web site>"};
// Subentry codes that name no word class of their own ("=", "Ą", 91-96, 391, 392, 395).
inline const TTagList SpecialCodes{u"<=><\u0104><91><92><93><94><95><96><391><392><395>"};
// The infinitive markers (the same items as ToList).
inline const TTagList ToWords{u"<to><in order to><in order not to><as to><so as to>"};
// Question words and phrases.
inline const TTagList WhWords{
    u"<who><whom><what><when><where><why><nor><how><which><whose><from where><till when>"
    u"<which one><what><what kind><what kind of><what size><what time><at what time><what else>"
    u"<how much><how many><how far><how long>"};
// "year-old" in its spellings.
inline const TTagList YearOld{u"<year-old><years-old><year old><years old>"};

} // namespace wf::english
