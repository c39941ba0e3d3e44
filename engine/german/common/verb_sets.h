#pragma once

// The named sets of the verb-form classes the verb passes (clause starts, verb groups, composite tenses,
// participle or finite readings) test and set, the tense codes they write and the features that only they
// use. The classes are the German dictionary's verb-form word types (98-200), named in the core codes.

#include "engine/engine_codes.h"
#include "engine/german/common/sets.h"

#include <QString>

#include <initializer_list>
#include <utility>

namespace wf::german {

// ---- what negates a verb (its Negation1) ----
inline constexpr int NegatedByNicht = 1;
inline constexpr int NegatedBySubject = 5;
inline constexpr int NegatedByOther = 6; // "kein", "nie" ...

// ---- tense codes (the German tense names) ----
inline constexpr int TensePresent = 1;
inline constexpr int TensePast = 2;
inline constexpr int TenseImperative = 3;
inline constexpr int TenseSubjunctivePresent = 4;
inline constexpr int TenseSubjunctivePast = 5;
inline constexpr int TensePerfect = 6;
inline constexpr int TensePluperfect = 7;
inline constexpr int TenseFuture = 8;
inline constexpr int TenseFuturePerfect = 9;
inline constexpr int TenseConditional = 10;
inline constexpr int TenseSubjunctivePerfect = 11;
inline constexpr int TenseSubjunctivePluperfect = 12;
inline constexpr int TenseSubjunctiveFuture = 13;
inline constexpr int TenseSubjunctiveFuturePerfect = 14;
inline constexpr int TenseConditionalPerfect = 15;
inline constexpr int TensePastOrSubjunctivePast = 16;
inline constexpr int TenseInfinitive = 17;
inline constexpr int TensePerfectInfinitive = 18;
inline constexpr int TenseZuInfinitive = 19;
inline constexpr int TensePerfectZuInfinitive = 20;
inline constexpr int TenseModalInfinitive = 21; // a modal infinitive in place of a participle
inline constexpr int TensePastParticiple = 25;

// ---- voice and aspect codes ----
inline constexpr int VoiceAuxiliary = 1;
inline constexpr int VoicePassive = 2;
inline constexpr int VoiceStatePassive = 3;
inline constexpr int AspectPerfectWithSein = 2;

// ---- features only the verb passes use ----

// A set of German class ranges, each [first, last]: named classes only.
inline TWordClassSet ClassRanges(std::initializer_list<std::pair<TDeClass, TDeClass>> ranges) {
    TWordClassSet set;
    for (auto [first, last] : ranges)
        set |= DeClassRange(first, last);
    return set;
}

// A finite form of the past or of a subjunctive: the classes from the simple past on.
inline bool IsPastOrSubjunctiveClass(TWordClass wordClass) {
    return wordClass >= ClassDePastSingular;
}

// ---- named sets ----
// Participle-like forms before "gewesen" and "gehabt": 109, 113, 115, 121, 125, 131, 135, 170.
inline const TWordClassSet& ParticipleLike8() {
    static const TWordClassSet set = DeClassSetOf(
        {ClassDeParticipleOrTForm, ClassDeParticipleOrIhr, ClassDeInfinitiveOrParticiple,
         ClassDePastSingularOpen, ClassDeParticipleOrPastPlural, ClassDePastSubjunctiveSingularOpen,
         ClassDeParticipleOrPastSubjunctive, ClassDePastParticiple});
    return set;
}
// Without the finite 121 and 131: 109, 113, 115, 125, 135, 170.
inline const TWordClassSet& ParticipleLike6() {
    static const TWordClassSet set = DeClassSetOf(
        {ClassDeParticipleOrTForm, ClassDeParticipleOrIhr, ClassDeInfinitiveOrParticiple,
         ClassDeParticipleOrPastPlural, ClassDeParticipleOrPastSubjunctive, ClassDePastParticiple});
    return set;
}
// Without 115 too: 109, 113, 125, 135, 170.
inline const TWordClassSet& ParticipleLike5() {
    static const TWordClassSet set =
        DeClassSetOf({ClassDeParticipleOrTForm, ClassDeParticipleOrIhr, ClassDeParticipleOrPastPlural,
                      ClassDeParticipleOrPastSubjunctive, ClassDePastParticiple});
    return set;
}
// The forms that are also a past participle: 109, 113, 115, 125, 135.
inline const TWordClassSet& ParticipleOrFinite() {
    static const TWordClassSet set =
        DeClassSetOf({ClassDeParticipleOrTForm, ClassDeParticipleOrIhr, ClassDeInfinitiveOrParticiple,
                      ClassDeParticipleOrPastPlural, ClassDeParticipleOrPastSubjunctive});
    return set;
}
// Infinitives: 99, 100; with the infinitive-like 115.
inline const TWordClassSet& InfinitiveLike() {
    static const TWordClassSet set = DeClassSetOf({ClassDeDependentInfinitive, ClassDeInfinitive});
    return set;
}
inline const TWordClassSet& InfinitiveLikePlus() {
    static const TWordClassSet set =
        DeClassSetOf({ClassDeDependentInfinitive, ClassDeInfinitive, ClassDeInfinitiveOrParticiple});
    return set;
}
// Participle- or infinitive-like: 99, 100, 109, 113, 115, 125, 135, 170.
inline const TWordClassSet& ParticipleOrInfinitive() {
    static const TWordClassSet set = InfinitiveLike() | ParticipleLike6();
    return set;
}
// The infinitives without "zu": before a modal, dependent on a modal, plain.
inline const TWordClassSet& BareInfinitives() {
    static const TWordClassSet set =
        DeClassSetOf({ClassDeInfinitiveBeforeModal, ClassDeDependentInfinitive, ClassDeInfinitive});
    return set;
}
// The infinitives before a modal and dependent on one, and the infinitive-like 115.
inline const TWordClassSet& ModalOrInfinitiveLike() {
    static const TWordClassSet set = DeClassSetOf(
        {ClassDeInfinitiveBeforeModal, ClassDeDependentInfinitive, ClassDeInfinitiveOrParticiple});
    return set;
}
// Every infinitive class but the ones after "um" and with "zu": 98, 99, 100, 115.
inline const TWordClassSet& AnyInfinitives() {
    static const TWordClassSet set = BareInfinitives() | ModalOrInfinitiveLike();
    return set;
}
// The passive participles after "werden" and "sein".
inline const TWordClassSet& PassiveParticiples() {
    static const TWordClassSet set =
        DeClassSetOf({ClassDeWerdenPassiveParticiple, ClassDeStatePassiveParticiple});
    return set;
}
// The undeclined past participle and the passive participles: 170, 197, 198.
inline const TWordClassSet& PlainOrPassiveParticiples() {
    static const TWordClassSet set = DeClassSetOf({ClassDePastParticiple}) | PassiveParticiples();
    return set;
}
// The past participles without the declined ones (171-175), and the passive participles: 170, 176-179,
// 197, 198.
inline const TWordClassSet& UndeclinedParticiples() {
    static const TWordClassSet set = (DeClassRange(ClassDePastParticiple, ClassDeLastPastParticipleClass) &
                                      ~DeClassRange(ClassDePastParticipleE, ClassDePastParticipleEm)) |
                                     PassiveParticiples();
    return set;
}
// 98, 99, 115 and the participles 170, 197, 198.
inline const TWordClassSet& InfinitiveLikeOrParticiples() {
    static const TWordClassSet set = ModalOrInfinitiveLike() | PlainOrPassiveParticiples();
    return set;
}
// The non-finite verb words: the infinitives 98, 99, 100, 115 and the participles 170, 197, 198.
inline const TWordClassSet& NonFiniteForms() {
    static const TWordClassSet set = AnyInfinitives() | PlainOrPassiveParticiples();
    return set;
}
// The infinitives 98, 99, 100, 115 and the undeclined participles.
inline const TWordClassSet& InfinitivesOrUndeclinedParticiples() {
    static const TWordClassSet set = AnyInfinitives() | UndeclinedParticiples();
    return set;
}
// Verb forms 100-147 and 149 (the German IsVerbForm).
inline const TWordClassSet& VerbForms() {
    static const TWordClassSet set = ClassRanges({{ClassDeInfinitive, ClassDePresentSubjunctiveOrImperative},
                                                  {ClassDeImperativeSingular, ClassDeImperativeSingular}});
    return set;
}
// Verb forms and the participles 170, 197, 198.
inline const TWordClassSet& VerbFormsAndParticiples() {
    static const TWordClassSet set =
        ClassRanges({{ClassDeInfinitive, ClassDePresentSubjunctiveOrImperative},
                     {ClassDeImperativeSingular, ClassDeImperativeSingular},
                     {ClassDePastParticiple, ClassDePastParticiple},
                     {ClassDeWerdenPassiveParticiple, ClassDeStatePassiveParticiple}});
    return set;
}
// Every verb word a clause may end with: the infinitives, the verb forms and the participles.
inline const TWordClassSet& ClauseVerbWords() {
    static const TWordClassSet set = InfinitiveLike() | VerbFormsAndParticiples();
    return set;
}
// Finite forms 101-147 and 149.
inline const TWordClassSet& FiniteForms() {
    static const TWordClassSet set =
        ClassRanges({{ClassDePresentFirstSingular, ClassDePresentSubjunctiveOrImperative},
                     {ClassDeImperativeSingular, ClassDeImperativeSingular}});
    return set;
}
// The unambiguous finite classes.
inline const TWordClassSet& UnambiguousFinite() {
    static const TWordClassSet set =
        ClassRanges({{ClassDePresentFirstSingular, ClassDeFirstOrThirdSingular},
                     {ClassDePresentSecondSingular, ClassDeTForm},
                     {ClassDeThirdSingularOnly, ClassDeThirdOrIhr},
                     {ClassDePluralPresent, ClassDePresentIhr},
                     {ClassDePastSingular, ClassDePastSingular},
                     {ClassDePastDu, ClassDePastDu},
                     {ClassDePastPlural, ClassDePastPlural},
                     {ClassDePastIhr, ClassDePastSubjunctiveSingular},
                     {ClassDePastSubjunctiveDu, ClassDePastSubjunctiveDu},
                     {ClassDePastSubjunctivePlural, ClassDePastSubjunctivePlural},
                     {ClassDePastSubjunctiveIhr, ClassDePastSubjunctiveIhr},
                     {ClassDePastSubjunctiveOnlySingular, ClassDePastSubjunctiveOnlySingular},
                     {ClassDePastSubjunctiveOnlyDu, ClassDePastSubjunctiveOnlyDu},
                     {ClassDePastSubjunctiveOnlyPlural, ClassDePastSubjunctiveOnlyPlural},
                     {ClassDePastSubjunctiveOnlyIhr, ClassDePastSubjunctiveOnlyIhr},
                     {ClassDeImperativeSingular, ClassDeImperativeSingular}});
    return set;
}
// Finite and infinitive forms without the participle-like ones: 100-108, 110-112, 114-124, 126-134,
// 136-147, 149.
inline const TWordClassSet& FiniteOrInfinitive() {
    static const TWordClassSet set =
        VerbForms() & ~DeClassSetOf({ClassDeParticipleOrTForm, ClassDeParticipleOrIhr,
                                     ClassDeParticipleOrPastPlural, ClassDeParticipleOrPastSubjunctive});
    return set;
}
// The finite forms a following infinitive is read against: 101-108, 110-112, 114, 116-124, 126-134,
// 136-147, 149.
inline const TWordClassSet& FiniteNotParticipleLike() {
    static const TWordClassSet set = FiniteForms() & ~ParticipleOrFinite();
    return set;
}

// The finite forms of the first or third person singular (ich/er forms) and of the first or third
// person plural (wir/sie forms), as the person of a clause's subject is checked against them.
inline const TWordClassSet& FirstOrThirdSingularForms() {
    static const TWordClassSet set =
        DeClassSetOf({ClassDeFirstSingularOrSubjunctive, ClassDeFirstOrThirdSingular, ClassDePastSingular,
                      ClassDePastSubjunctiveSingular, ClassDePastSubjunctiveOnlySingular,
                      ClassDePresentSubjunctiveOnlySingular});
    return set;
}
inline const TWordClassSet& FirstOrThirdPluralForms() {
    static const TWordClassSet set =
        DeClassSetOf({ClassDePluralPresent, ClassDePastPlural, ClassDePresentSubjunctiveOnlyPlural,
                      ClassDePastSubjunctivePlural, ClassDePastSubjunctiveOnlyPlural});
    return set;
}

// The finite forms a third person singular subject takes (with the "ich" forms that are also the
// subjunctive I of "er", and the participle-like forms 109 and 113) and those a third person plural subject
// takes (with the infinitive-like ones), as a pronoun subject and a relative "die" read their number from
// their verb.
inline const TWordClassSet& ThirdSingularForms() {
    static const TWordClassSet set =
        ClassRanges({{ClassDeFirstSingularOrSubjunctive, ClassDeFirstOrThirdSingular},
                     {ClassDeThirdSingular, ClassDeParticipleOrTForm},
                     {ClassDeThirdSingularOnly, ClassDeParticipleOrIhr},
                     {ClassDePastSingular, ClassDePastSingularOpen},
                     {ClassDePastSubjunctiveSingular, ClassDePastSubjunctiveDu},
                     {ClassDePastSubjunctiveOnlySingular, ClassDePastSubjunctiveOnlySingular},
                     {ClassDePastSubjunctiveOnlyDu, ClassDePastSubjunctiveOnlyDu},
                     {ClassDePresentSubjunctiveOnlySingular, ClassDePresentSubjunctiveOnlySingular},
                     {ClassDePresentSubjunctiveOrImperative, ClassDePresentSubjunctiveOrImperative}});
    return set;
}
// ThirdSingularForms without the forms that are only subjunctive I (145) or subjunctive I and imperative
// (147, "sei").
inline const TWordClassSet& ThirdSingularFormsNoSubjunctiveI() {
    static const TWordClassSet set =
        ThirdSingularForms() &
        ~DeClassSetOf({ClassDePresentSubjunctiveOnlySingular, ClassDePresentSubjunctiveOrImperative});
    return set;
}
inline const TWordClassSet& ThirdPluralForms() {
    static const TWordClassSet set = DeClassSetOf(
        {ClassDeInfinitive, ClassDeInfinitiveOrParticiple, ClassDePluralPresent, ClassDePluralAsInfinitive,
         ClassDePastPlural, ClassDeParticipleOrPastPlural, ClassDePresentSubjunctiveOnlyPlural,
         ClassDePastSubjunctivePlural, ClassDeParticipleOrPastSubjunctive, ClassDePastSubjunctiveOnlyPlural});
    return set;
}

// ---- word lists ----
// Modal and infinitive-taking verbs.
inline const QString& ModalList() {
    static const QString list =
        QStringLiteral("<wollen><wollen1><sollen><dürfen><können><müssen><mögen><brauchen><lassen><lassen1>"
                       "<heißen><fühlen><hören><sehen><spüren>");
    return list;
}
// The modals proper.
inline const QString& ModalsProper() {
    static const QString list = QStringLiteral("<wollen><wollen1><sollen><dürfen><können><müssen><mögen>");
    return list;
}
// Reporting verbs after a quotation.
inline const QString& ReportingVerbs() {
    static const QString list = QStringLiteral("<erklären><berichten><kritisieren><versichern>");
    return list;
}

} // namespace wf::german
