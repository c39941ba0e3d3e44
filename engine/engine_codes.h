#pragma once

// The small numbers through which words, groups and sentences of the engine speak to each other: word
// categories, the grammar classes the core itself names, word features, entry options, group types,
// group kinds, group flags and working modes. A rule never tests a bare number: it names it here.
//
// A feature bit that serves several purposes has one name per purpose, so that a reader sees which use
// a rule means; the names of one bit share its value. A name only some passes use says which beside it.
// Sources name no code of their own: scripts/engine_codes.py check fails on one that does.
//
// Sets: features and grammar classes are 256-element sets, categories 40-element sets, group kinds and
// group flags 64-element sets. Use the set functions below: a value outside a set's range is in no set,
// and including or excluding it does nothing (std::bitset::test would throw).

#include "dictionary/grammar/grammar_codes.h"

#include <QString>

#include <bitset>
#include <cstddef>
#include <initializer_list>
#include <utility>

namespace wf {

// ---- Sets ----

// FeatureSet (word features 0-255) comes from the grammar codes.
using TWordClassSet = std::bitset<256>; // grammar classes 0-255
using TCategorySet = CategorySet;       // categories 0-39
using TGroupKindSet = std::bitset<64>;  // group kinds 0-63
using TGroupTypeSet = std::bitset<8>;   // group types 0-7 (noun, verb, plain ...)
using TGroupFlagSet = std::bitset<64>;  // group flags 0-63

template <std::size_t N>
constexpr bool InSet(const std::bitset<N>& set, int value) {
    return value >= 0 && static_cast<std::size_t>(value) < N && set[static_cast<std::size_t>(value)];
}

template <std::size_t N>
constexpr void IncludeInSet(std::bitset<N>& set, int value) {
    if (value >= 0 && static_cast<std::size_t>(value) < N) set.set(static_cast<std::size_t>(value));
}

template <std::size_t N>
constexpr void ExcludeFromSet(std::bitset<N>& set, int value) {
    if (value >= 0 && static_cast<std::size_t>(value) < N) set.reset(static_cast<std::size_t>(value));
}

// A set of the listed values; values outside the range are left out.
template <std::size_t N>
std::bitset<N> MakeSet(std::initializer_list<int> values) {
    std::bitset<N> set;
    for (int value : values)
        IncludeInSet(set, value);
    return set;
}

inline FeatureSet FeatureSetOf(std::initializer_list<int> values) {
    return MakeSet<256>(values);
}
inline TWordClassSet WordClassSetOf(std::initializer_list<int> values) {
    return MakeSet<256>(values);
}
// The classes of the closed ranges {first, last}.
inline TWordClassSet WordClassSetOfRanges(std::initializer_list<std::pair<int, int>> ranges) {
    TWordClassSet set{};
    for (const auto& [first, last] : ranges)
        for (int c = first; c <= last; ++c)
            IncludeInSet(set, c);
    return set;
}
inline TCategorySet CategorySetOf(std::initializer_list<int> values) {
    return MakeSet<40>(values);
}
inline TGroupKindSet GroupKindSetOf(std::initializer_list<int> values) {
    return MakeSet<64>(values);
}
inline TGroupFlagSet GroupFlagSetOf(std::initializer_list<int> values) {
    return MakeSet<64>(values);
}

// ---- Word categories (0-39) ----

inline constexpr int CatNoun = 0;
inline constexpr int CatVerb = 1;
inline constexpr int CatAdjective = 2;
inline constexpr int CatAdverb = 3;
inline constexpr int CatPronoun = 4;
inline constexpr int CatPreposition = 5;
inline constexpr int CatConjunction = 6;
inline constexpr int CatInterjection = 7;
inline constexpr int CatDeterminer = 8;
inline constexpr int CatNumeral = 9;
inline constexpr int CatParticle = 10;
inline constexpr int CatModifier = 11;
inline constexpr int CatLocution = 12;
inline constexpr int CatNone = 13;
inline constexpr int CatUndecided = 15;
inline constexpr int CatPostposition = 21;
inline constexpr int CatSuffix = 22;
inline constexpr int CatOrdinal = 23;
inline constexpr int CatWholePhrase = 24;
inline constexpr int CatPrepositionalLocution = 26;

// ---- Grammar classes the core names ----

inline constexpr int ClassNotSet = -1;
inline constexpr int ClassNoOutput = 0;
inline constexpr int ClassEnNounSingular = 1;
inline constexpr int ClassEnNounPlural = 15;
inline constexpr int ClassDeNominalizedVerb = 15; // German early passes
inline constexpr int ClassEnAdjective = 21;
inline constexpr int ClassEnModifier = 22;
inline constexpr int ClassEnVerbBase = 31;
inline constexpr int ClassEnIngForm = 41;
inline constexpr int ClassEnPronoun = 82;
inline constexpr int ClassEnPreposition = 90;
inline constexpr int ClassEnAdverbOfDegree = 90; // English clause links
inline constexpr int ClassEnConjunction = 91;
inline constexpr int ClassEnAdverb = 99;
inline constexpr int ClassDeDependentInfinitive = 99; // German verb sets
inline constexpr int ClassFixedPhrase = 252;

// ---- Meaning priorities and dictionary kinds of readings ----

inline constexpr int PriorityUser = 100;
inline constexpr int PriorityPreferred = 100; // German verb sets
inline constexpr int PriorityNormal = 50;
inline constexpr int PriorityPlainMainHit = 20;
inline constexpr int PriorityLowest = 0;

inline constexpr int DictKindMain = 0;
inline constexpr int DictKindReference = 3;
inline constexpr int DictKindUser = 4;
inline constexpr int DictKindSp = 6;
inline constexpr int DictKindCategories = 8;
inline constexpr int DictKindArchive = 12;
inline constexpr int DictKindPairNames = 13;
inline constexpr int DictKindCommonNames = 14;
inline constexpr int DictKindSz = 17;
inline constexpr int DictKindNotTranslated = 18;
inline constexpr int DictKindNone = 22;

// ---- Target language codes (the sentence's target byte) ----

inline constexpr int TargetPolish = 0;
inline constexpr int TargetEnglish = 1;
inline constexpr int TargetGerman = 2;
inline constexpr int TargetFrench = 3;
inline constexpr int TargetItalian = 4;
inline constexpr int TargetSpanish = 5;
inline constexpr int TargetPortuguese = 6;
inline constexpr int TargetRussian = 8;
inline constexpr int TargetHungarian = 9;

// ---- Word features (0-255) ----

inline constexpr int FeatPredicativeForm = 3;         // undeclined adjective or participle (German generator)
inline constexpr int FeatSplitMultiWordToken = 6;     // multi-word token split back into words
inline constexpr int FeatTimeOrMeasureAfterGroup = 6; // ago, away, long ...; "times"
inline constexpr int FeatPredeterminer = 7;           // predeterminer before the article
inline constexpr int FeatArticleBelongsToNext = 7;    // the article belongs to the next output word
inline constexpr int FeatInfinitivePrepositionChosen = 9; // preposition of the infinitive chosen
inline constexpr int FeatWordAddedToRuleList1 = 9;        // a word was added to RuleList1
inline constexpr int FeatDecidedByFinalResolution = 11;   // undecided word decided by the final pass
inline constexpr int FeatUndecidedNounOrVerb = 11;
inline constexpr int FeatQuestionWord = 12;             // interrogative, opens an inverted question
inline constexpr int FeatNoProszeBeforeImperative = 13; // Polish polite imperative without "proszę"
inline constexpr int FeatPluralYou = 14;                // all of you, you all
inline constexpr int FeatAdverbAfterPreposition = 19;   // preposition-adverb word taken as adverb
inline constexpr int FeatMayBePrepositionBeforeGroup = 19;
inline constexpr int FeatPrepositionReading = 19; // English target rule sets
inline constexpr int FeatSecondPerson = 20; // verb-form features of the lexicon (20-23)
inline constexpr int FeatSecondPersonPast = 21;
inline constexpr int FeatThirdPerson = 22;
inline constexpr int FeatPast = 23;
inline constexpr int FeatTakeNextOnFirstPairing = 24;  // next dictionary meaning on its first pairing flag
inline constexpr int FeatTakeNextOnSecondPairing = 25; // next dictionary meaning on its second pairing flag
inline constexpr int FeatGovernedAfterUsedTo = 25;
inline constexpr int FeatImperfective = 25;          // English late rules, late word rules, infinitives
inline constexpr int FeatAfterBeing = 25;            // English ing forms
inline constexpr int FeatNumberLike = 26;            // number-like token (every number recogniser)
inline constexpr int FeatNoArticleDecision = 26;     // on the word before a German head noun
inline constexpr int FeatNumber = 26;                // English modifier order
inline constexpr int FeatOrdinal = 27;               // ordinal; ends with "."
inline constexpr int FeatDotMovedToSentenceEnd = 27; // removed with 28 when the dot moved
inline constexpr int FeatAbbreviationDot = 28;       // abbreviation keeping its dot
inline constexpr int FeatNumberWithDot = 28;
inline constexpr int FeatNumberWord = 29; // number word; token of digits only
inline constexpr int FeatNumberEndingHyphen = 30;
inline constexpr int FeatCurrencyAmount = 31;
inline constexpr int FeatBeforeMillion = 31;
inline constexpr int FeatPercentage = 33;
inline constexpr int FeatRomanNumeral = 34;
inline constexpr int FeatDate = 35; // year 1800-2050 or date
inline constexpr int FeatClockTime = 36;
inline constexpr int FeatDayName = 37;
inline constexpr int FeatMonthName = 38;
inline constexpr int FeatYear = 39;
inline constexpr int FeatCommaCandidate = 39; // English rules of the other targets
inline constexpr int FeatProductCode = 40;
inline constexpr int FeatParticipleAfterHaving = 41;
inline constexpr int FeatIngVerbal = 41;   // English rules of the other targets
inline constexpr int FeatIngReading = 41;  // English ing forms
inline constexpr int FeatPerfect = 42;     // perfect aspect / participle after have
inline constexpr int FeatProgressive = 43; // progressive aspect / participle after be
inline constexpr int FeatPassiveParticiple = 44;
inline constexpr int FeatGermanVerbPath = 44;
inline constexpr int FeatGovernedModalInfinitive = 45;
inline constexpr int FeatHardlyAfter = 45; // English late word rules
inline constexpr int FeatGovernedWillWould = 46;
inline constexpr int FeatGovernedByDo = 47;
inline constexpr int FeatHaveOfPerfect = 48; // with 49: variant modes output
inline constexpr int FeatBeOfProgressive = 49;
inline constexpr int FeatBeOfPassive = 50;
inline constexpr int FeatChainTailMatch = 50;     // English late word rules
inline constexpr int FeatNoSubjectAgreement = 50; // English passives
inline constexpr int FeatModalGoverning = 51;
inline constexpr int FeatBlocksAdverbMove = 51;
inline constexpr int FeatHardlyBefore = 51;       // English late word rules
inline constexpr int FeatChainHeadOwnOutput = 51; // English passives
inline constexpr int FeatWillWouldGoverning = 52;
inline constexpr int FeatAuxiliaryDo = 53;
inline constexpr int FeatQuestionAuxiliary = 54;
inline constexpr int FeatFiniteSlotStart = 54;
inline constexpr int FeatQuestionVerb = 55;
inline constexpr int FeatComplexInversion = 56;
inline constexpr int FeatStativeVerb = 57;
inline constexpr int FeatRelativePronoun = 58;
inline constexpr int FeatEndsGermanVerbField = 58;
inline constexpr int FeatFirstWord = 59; // sentence-initial word; clause start
inline constexpr int FeatClauseStart = 59;
inline constexpr int FeatVerbConnector = 62;
inline constexpr int FeatClauseVerbOfRelative = 62; // English late rules
inline constexpr int FeatSegmentStart = 63; // segment start for alternative sentences
inline constexpr int FeatTransitive = 64;
inline constexpr int FeatIntransitive = 65;
inline constexpr int FeatConjugationB = 66;
inline constexpr int FeatLinkingUse = 66; // English clause boundaries
inline constexpr int FeatReflexiveVerb = 67;
inline constexpr int FeatProperNameInGroup = 68;
inline constexpr int FeatNounModifier = 68;   // English late moves, modifier order
inline constexpr int FeatModifierBefore = 68; // English modifier order
inline constexpr int FeatNotRedeclined = 69;
inline constexpr int FeatArticleKept = 69; // English target rule sets, rules of the other targets
inline constexpr int FeatNounAsModifier = 70;
inline constexpr int FeatModifierBehind = 70; // English modifier order
inline constexpr int FeatJoinedNoun = 70;     // English names
inline constexpr int FeatGermanNameFlag = 73;
inline constexpr int FeatMovedModifier = 73; // English late moves, modifier order
inline constexpr int FeatMovedByRule = 74;
inline constexpr int FeatUsedAsPronoun = 75;    // forces category 4
inline constexpr int FeatUsedAsDeterminer = 76; // forces category 8
inline constexpr int FeatSubjectLabel = 77;
inline constexpr int FeatSubjunctive = 77;    // English quantifiers
inline constexpr int FeatSubjunctiveUse = 77; // English conditionals
inline constexpr int FeatPastAsParticiple = 79;
inline constexpr int FeatIndefiniteArticle = 80;
inline constexpr int FeatPredicativeUse = 80; // German word renderings
inline constexpr int FeatReflexiveSubentry = 82;
inline constexpr int FeatMarkedCOrTSubentry = 83;
inline constexpr int FeatGermanMan = 85;
inline constexpr int FeatEnglishOne = 86;
inline constexpr int FeatStatePassive = 86;        // English late rules
inline constexpr int FeatEdAdjectivalKept = 86;    // English late word rules, rules of the other targets
inline constexpr int FeatNoNominativeSubject = 86; // English group cases
inline constexpr int FeatDativeExperiencer = 86;   // English renderings
inline constexpr int FeatSubjectless = 86;         // English passives
inline constexpr int FeatFrenchPasAtEnd = 87;
inline constexpr int FeatIndependentPossessive = 90;
inline constexpr int FeatEmphaticDo = 91;
inline constexpr int FeatNeedsInversion = 91;
inline constexpr int FeatNoReading = 93;      // no dictionary reading
inline constexpr int FeatDoNotTranslate = 93; // 93-95 on do-not-translate tokens
inline constexpr int FeatFreshText = 93;      // English names
inline constexpr int FeatKeptUntranslated = 94;
inline constexpr int FeatAddress = 94;
inline constexpr int FeatNoMeanings = 95; // pruning clears every reading
inline constexpr int FeatEnglishPluralReading = 96;
inline constexpr int FeatInvariableNoun = 96;
inline constexpr int FeatCollectiveHead = 96;
inline constexpr int FeatLeadingToRemoved = 97;
inline constexpr int FeatRelatedGenderCaseNumberBack = 103; // 103-110: related-word search directions
inline constexpr int FeatAgentParticiple = 103;             // English modifier order
inline constexpr int FeatRelatedGenderCaseNumberForward = 104;
inline constexpr int FeatThroughout = 104;         // English rules of the other targets
inline constexpr int FeatRetainedObjectVerb = 104; // English passives
inline constexpr int FeatRelatedGenderBack = 105;
inline constexpr int FeatRelatedGenderForward = 106;
inline constexpr int FeatHostOf = 106;
inline constexpr int FeatRelatedCaseBack = 107;
inline constexpr int FeatRelatedCaseForward = 108;
inline constexpr int FeatRelatedNumberBack = 109;
inline constexpr int FeatRelatedNumberForward = 110;
inline constexpr int FeatPersonFromSubjectNumber = 111;
inline constexpr int FeatRelativeSubjectVerb = 111; // English infinitives
inline constexpr int FeatRelativeParticiple = 111;  // English conditionals
inline constexpr int FeatReportingVerb = 112;
inline constexpr int FeatVerbBeforeSubject = 112; // English late word rules
inline constexpr int FeatChainPersonSet = 112;    // English passives
inline constexpr int FeatSubjectSearchForward = 113;
inline constexpr int FeatSubjectSearchStopAtGroup = 114;
inline constexpr int FeatConjointDirectObject = 114;
inline constexpr int FeatHabLabel = 115;
inline constexpr int FeatSeiLabel = 116;
inline constexpr int FeatWerLabel = 117;
inline constexpr int FeatBzuLabel = 118;
inline constexpr int FeatRelativeClauseStart = 122;
inline constexpr int FeatClauseCoordination2 = 123;
inline constexpr int FeatPerfOper = 126;
inline constexpr int FeatPerfTense = 127;
inline constexpr int FeatPerfModal = 128;
inline constexpr int FeatFutureLabel = 131;
inline constexpr int FeatVerbFinalClauseStart = 133;
inline constexpr int FeatInsertedWord = 133;        // English conditionals
inline constexpr int FeatInsertedConjunction = 133; // English passives
inline constexpr int FeatKeepGermanVerbTogether = 134;
inline constexpr int FeatDateOrCurrencyToken = 135;
inline constexpr int FeatNumberedItem = 135;
inline constexpr int FeatProperNamePart = 135;
inline constexpr int FeatNotMoved = 135;             // English late moves
inline constexpr int FeatKeptInFront = 135;          // English modifier order
inline constexpr int FeatAfterName = 135;            // English names
inline constexpr int FeatWeekdayModifier = 135;      // English quantifiers
inline constexpr int FeatPostpositiveAddition = 135; // English renderings
inline constexpr int FeatSuspendedCompound = 135;    // German target cases, word readings
inline constexpr int FeatKeptInPlace = 135;          // German word order
inline constexpr int FeatGenderFromSubject = 138;
inline constexpr int FeatNumberFromSubject = 139;
inline constexpr int FeatNoOwnNumberFallback = 140;
inline constexpr int FeatOwnNumeralKind = 141;
inline constexpr int FeatAllowsAdverbMove = 142;
inline constexpr int FeatClauseLink = 142;
inline constexpr int FeatMainClauseResumes = 143;
// English: the clause continues the clause before the previous one (the subject search skips one).
inline constexpr int FeatClauseLinkSkipsOne = 143;
inline constexpr int FeatSharedSubject = 144;
inline constexpr int FeatMarkCandidate111 = 145;
inline constexpr int FeatExperiencerVerb = 145;     // English renderings
inline constexpr int FeatNoOwnSubject = 145;        // English passives
inline constexpr int FeatGermanImpersonalMan = 145; // German clause subjects
inline constexpr int FeatKeepsSplitHyphen = 146;
inline constexpr int FeatPolishCompound = 146;
inline constexpr int FeatNoModifierCase = 146;    // English modifier order
inline constexpr int FeatLanguagePairFirst = 146; // English names
inline constexpr int FeatInfinitiveAsZeClause = 147;
inline constexpr int FeatReportedOpener = 147; // English late rules, late word rules
inline constexpr int FeatThatClauseVerb = 147; // English passives
inline constexpr int FeatEnglishPossessiveS = 149;
inline constexpr int FeatClauseEndWord = 150;
inline constexpr int FeatUmBeforeInfinitive = 150;   // English target rule sets
inline constexpr int FeatInfinitiveOfUmClause = 150; // German preposition senses
inline constexpr int FeatGermanLinkingS = 153;
inline constexpr int FeatBeforeZuInfinitive = 155;
inline constexpr int FeatGermanForm19To17 = 156;
inline constexpr int FeatSplitPart = 157; // part of a split token or compound run
inline constexpr int FeatSplitFirstPart = 158;
inline constexpr int FeatSplitLastPart = 159;
inline constexpr int FeatAfterPrefixSplit = 160;
inline constexpr int FeatNounContext = 160;
inline constexpr int FeatUnitAfterNumber = 161;
inline constexpr int FeatWholeCompound = 161; // English modifier order
inline constexpr int FeatHyphenatedFoundJoined = 162;
inline constexpr int FeatGermanGeneratorFlag = 163;
inline constexpr int FeatAfterNoun = 163; // English target rule sets
inline constexpr int FeatEndsWithHyphen = 164;
inline constexpr int FeatWomenAndMenRenderings = 167;
inline constexpr int FeatSeparablePartLast = 168;
inline constexpr int FeatStoreOutputAnew = 168;
inline constexpr int FeatUnitStaysSingular = 169;
inline constexpr int FeatPerson = 170;
inline constexpr int FeatThing = 171;
inline constexpr int FeatConditionC = 172;
inline constexpr int FeatConditionU = 173;
inline constexpr int FeatTimeExpression = 176;
inline constexpr int FeatDateTimeExpression = 177;
inline constexpr int FeatAnimal = 178;
inline constexpr int FeatNumeralLike = 179;
inline constexpr int FeatMeasureUnit = 179;
inline constexpr int FeatTitle = 180;
inline constexpr int FeatFirstName = 181;
inline constexpr int FeatLastName = 184;
inline constexpr int FeatNameRelated = 185;
inline constexpr int FeatInitialAfterName = 187;
inline constexpr int FeatPlaceName = 190;
inline constexpr int FeatProperName = 191;
inline constexpr int FeatInitial = 193;
inline constexpr int FeatMonthBeforeYear = 194;
inline constexpr int FeatNoModifierAgreement = 194; // English modifier order
inline constexpr int FeatRankBeforeName = 194;      // English names
inline constexpr int FeatNoClauseComma = 195;
inline constexpr int FeatWhomAfterOf = 195;     // English relative clauses
inline constexpr int FeatPartitiveGroup = 195;  // English quantifiers
inline constexpr int FeatComplementStart = 195; // English passives
inline constexpr int FeatRenderingFixedByRule = 196;
inline constexpr int FeatNachAsAccordingTo = 196; // German preposition senses
inline constexpr int FeatSubordinateClauseStart = 197;
inline constexpr int FeatAlsOfSowohl = 197; // German word renderings
inline constexpr int FeatGroupHead = 198;
inline constexpr int FeatSecondGroupHead = 199;
inline constexpr int FeatTranslationSetByRule = 200;
inline constexpr int FeatPolishLanguageAdverb = 202;
inline constexpr int FeatClauseTense1 = 203;
inline constexpr int FeatTakesTense = 203; // English late word rules
inline constexpr int FeatClauseTense2 = 204;
inline constexpr int FeatTakesPerson = 204; // English late word rules
inline constexpr int FeatTenseTaken = 204;  // English believed, passives
inline constexpr int FeatToCaseMapping = 211;
inline constexpr int FeatGermanPassiveAgent = 211; // English renderings
inline constexpr int FeatEnglishImperative = 212;
inline constexpr int FeatEnglishPassive = 214;
inline constexpr int FeatEnglishPassive2 = 215;
inline constexpr int FeatNoAdjectiveMove = 216;
inline constexpr int FeatPolishOrdinalRenderings = 217;
inline constexpr int FeatPolishClockTime = 217; // English rules of the other targets
inline constexpr int FeatPolishCollectiveNumeral = 218;
inline constexpr int FeatNumeralMark = 219;
inline constexpr int FeatNoPolishNumberForm = 220;
inline constexpr int FeatPolishDegree = 220; // English rules of the other targets
inline constexpr int FeatGermanInvertedOrder = 221;
inline constexpr int FeatRelativeIngForm = 221;  // English late rules
inline constexpr int FeatMergedPassive = 221;    // English target rule sets
inline constexpr int FeatParticipleClause = 221; // English conditionals
inline constexpr int FeatKeepAllReadings = 223;
inline constexpr int FeatNoProsze = 224;
inline constexpr int FeatAfterCategory5 = 226;
inline constexpr int FeatAfterOf = 226; // English rules of the other targets
inline constexpr int FeatSpecialPronoun = 227;
inline constexpr int FeatRussianDropByt = 228;
inline constexpr int FeatRussianEst = 229;
inline constexpr int FeatKeptByReset231 = 231;       // Russian do-not-translate word kept
inline constexpr int FeatWordWithoutWordChars = 232; // a word even without word characters
inline constexpr int FeatSubjectField141 = 233;
inline constexpr int FeatMovedInfinitiveVerb = 234;
inline constexpr int FeatPhrasalAcrossObject = 235;
inline constexpr int FeatPolishByc = 236;
inline constexpr int FeatBeBeforeThat = 236;           // English late word rules
inline constexpr int FeatInstrumentalBe = 236;         // English group cases
inline constexpr int FeatReflexiveWrittenBefore = 240; // a German infinitive's reflexive opens its phrase
inline constexpr int FeatNoContactRelative = 243; // a clause start that opens no contact relative clause
inline constexpr int FeatClassDecidedByRule = 244;
inline constexpr int FeatConditionPrep = 245;
inline constexpr int FeatConditionApos = 246;
inline constexpr int FeatBeforeName = 246; // English late moves, modifier order
inline constexpr int FeatNumberOfItem = 247;
// English: a number that is no cardinal (an item number such as "table 5").
inline constexpr int FeatNotCardinal = 247;
inline constexpr int FeatAddressToken = 248;
inline constexpr int FeatNoNegationParticle = 249;
inline constexpr int FeatFrenchNeBefore = 250;
inline constexpr int FeatGenerateWordFlag251 = 251;
inline constexpr int FeatFrenchCe = 252;

// German analysis: features only the German passes set or read.
inline constexpr int FeatGermanSpecialInfinitive = 24; // special infinitive rendering, for the transfer
inline constexpr int FeatPerfective = 24;              // English clause complements, late rules
inline constexpr int FeatGermanNoNounAfter = 28;       // a capitalised word after this one is no noun
inline constexpr int FeatGermanReflexiveBigR = 124;    // wants the subentry marked "*R"
inline constexpr int FeatGermanTransitiveBigT = 125;   // wants the subentry marked "*T"
inline constexpr int FeatGermanAdverbialUse = 131;     // adverbial use; wants "*d" or "*ad"
inline constexpr int FeatGermanModal = 129;            // modal verb
inline constexpr int FeatGermanModalInfinitive = 130;  // infinitive depending on a modal
inline constexpr int FeatGermanSelbst = 138;           // "selbst" reading, for the transfer
inline constexpr int FeatPolishIts = 138;              // English rules of the other targets
inline constexpr int FeatGermanVerbReading151 = 151;   // verb reading set for the transfer
inline constexpr int FeatGermanDamitVerb = 152;        // verb of a "damit" clause, for the transfer
inline constexpr int FeatGermanArticleSplitOff = 121;  // article split off a contracted preposition
inline constexpr int FeatGermanInnenPlural = 167;      // plural written with "Innen"

// German meaning flags: in a reading's second flag set the verb marks of its subentries, in its first
// set the mark of a first subentry whose code begins with "0".
inline constexpr int MeaningFlagTransitive = 64;
inline constexpr int MeaningFlagIntransitive = 65;
inline constexpr int MeaningFlagReflexive = 67;
inline constexpr int MeaningFlagReflexiveBigR = 124;
inline constexpr int MeaningFlagTransitiveBigT = 125;
inline constexpr int MeaningFlagCodeZero = 96;

// The features Reset keeps (besides setting FeatNoReading).
inline FeatureSet FeaturesKeptByReset() {
    return FeatureSetOf(
        {FeatNoReading, FeatKeptUntranslated, FeatNoMeanings, FeatKeptByReset231, FeatWordWithoutWordChars});
}
// The three features of a do-not-translate token.
inline FeatureSet DoNotTranslateFeatures() {
    return FeatureSetOf({FeatDoNotTranslate, FeatKeptUntranslated, FeatNoMeanings});
}

// ---- Entry options (bits 0-31 of a word's EntryOptions) ----

inline constexpr int EntryOptionCount = 32;
inline constexpr int EntryOptionHyphenCompoundStart = 26; // first part of a German hyphenated compound
// Romance targets: the adjective may move before or after its noun.
inline constexpr int EntryOptionMovableAdjective = 26;

// The German adverbial subentry ("*d", "*ad") was chosen.
inline constexpr int EntryOptionGermanAdverbial = 9;
// English: the entry names a female person or animal (feminine group gender).
inline constexpr int EntryOptionEnglishFeminine = 12;

// ---- Group types ----

inline constexpr int GroupTypeNoun = 0;
inline constexpr int GroupTypeVerb = 1;
inline constexpr int GroupTypePlain = 2;

// ---- Group kinds (0-63) ----

inline constexpr int GroupKindCount = 64;
inline constexpr int KindNoFunction = 0;
inline constexpr int KindApposition = 4;
inline constexpr int KindNoRole =
    4; // German group kinds, conjunction senses, preposition senses, clause subjects
inline constexpr int KindQuantity = 4; // German noun group repairs
inline constexpr int KindPrepositional = 5;
inline constexpr int KindCoordinatedPrepositional = 6;
inline constexpr int KindSubject = 7;
inline constexpr int KindSubjectSDz = 8;
inline constexpr int KindSE = 9;
inline constexpr int KindInfinitiveClauseSubject = 10;
inline constexpr int KindPolishZebySubject = 11;
inline constexpr int KindObject = 12;
inline constexpr int KindCoordinatedObject = 13;
inline constexpr int KindObjectPronounCD = 15;
inline constexpr int KindSD = 16;
inline constexpr int KindFirstObject = 17;
inline constexpr int KindPredicative = 18;
inline constexpr int KindAttribute = 21;
inline constexpr int KindCoordinatedAttribute = 22;
inline constexpr int KindM = 23;
inline constexpr int KindGC = 24;
inline constexpr int KindPredicativeNoun = 25;
inline constexpr int KindCoordinatedPredicativeNoun = 27;
inline constexpr int KindPostposedAttribute = 28;
inline constexpr int KindStandaloneAdjectival = 29;
inline constexpr int KindO = 30;
inline constexpr int KindOD = 31;
inline constexpr int KindSU = 32;
inline constexpr int KindSVB = 33;
inline constexpr int KindDativeSubject = 33; // English group cases, passives
inline constexpr int KindDVB = 34;
inline constexpr int KindRetainedObject = 34; // English group cases, passives
inline constexpr int KindSDU = 35;
inline constexpr int KindSH = 36;
inline constexpr int KindSG = 37;
inline constexpr int KindEnglishPassive = 38;
inline constexpr int KindObjectPronounI = 41; // object-pronoun kind of the Romance pronoun rules
inline constexpr int KindVerbalObject = 41;   // English late rules, governments, ing forms
inline constexpr int KindGI = 42;
inline constexpr int KindNominalObject = 42; // English target rule sets, ing forms
inline constexpr int KindCoordinatedI = 45;  // coordinated counterpart of 41
inline constexpr int KindCoordinatedGI = 46; // coordinated counterpart of 42
inline constexpr int KindVocative = 47;
inline constexpr int KindTimeAdverbial = 51;
inline constexpr int KindMeasureAdverbial = 52;
inline constexpr int KindObjectPronounCDD = 54; // object-pronoun kind of the Romance pronoun rules
inline constexpr int KindCoordinatedWithPrepositional = 55; // 55-61 coordinated before a prepositional phrase
inline constexpr int KindCoordinatedWithObject = 56;
inline constexpr int KindCoordinatedWithI = 57;
inline constexpr int KindCoordinatedWithO = 58;
inline constexpr int KindCoordinatedWithPredicativeNoun = 59;
inline constexpr int KindCoordinatedWithAttribute = 60;
inline constexpr int KindCoordinatedWithGI = 61;

// The short label of a kind ("S", "D", "WD2", ...); "GN?" for a kind without one.
QString GroupKindLabel(int kind);

// ---- Group flags (0-63) ----

inline constexpr int GroupFlagCount = 64;
inline constexpr int GFlagTwoObjectPair = 0;
inline constexpr int GFlagMeasureGroup = 1;
inline constexpr int GFlagObjectRelative = 2;
inline constexpr int GFlagSubjectAfterVerb = 3;
inline constexpr int GFlagSkipGermanArticle = 5;
inline constexpr int GFlagEnglishEmphatic = 7;
inline constexpr int GFlagNoAuxiliaryInversion = 10;
inline constexpr int GFlagQuestionWordNotSubject = 10;
inline constexpr int GFlagSubjectCountsPlural = 12;
inline constexpr int GFlagCoordinatedWithNounGroup = 15;
inline constexpr int GFlagGermanForm2And6To5 = 16;
inline constexpr int GFlagArticleKindZero = 17;
inline constexpr int GFlagChainContinuesLater = 18;   // the group continues in a later flag-19 group
inline constexpr int GFlagJoinedByLaterGroup = 18;    // German article rule
inline constexpr int GFlagChainContinuesEarlier = 19; // the group continues an earlier flag-18 group
inline constexpr int GFlagContinuesEarlierGroup = 19; // German article rule
inline constexpr int GFlagPredicativeCoordinated = 20;
inline constexpr int GFlagChainBack = 20;
inline constexpr int GFlagPredicativeBeforeThe = 21;
inline constexpr int GFlagChainForward = 21;
inline constexpr int GFlagPredicativeAfterWhen = 22;
inline constexpr int GFlagChainGender1 = 22;
inline constexpr int GFlagWhatDeterminer = 23;
inline constexpr int GFlagChainGender2 = 23;
inline constexpr int GFlagNumberNotSettled = 24;
inline constexpr int GFlagChainNumber1 = 24;
inline constexpr int GFlagWhatNumber = 25;
inline constexpr int GFlagChainNumber2 = 25;
inline constexpr int GFlagChainCase1 = 26;
inline constexpr int GFlagChainCase2 = 27;
inline constexpr int GFlagChainTwoBack = 28;
inline constexpr int GFlagChainCaseTwoBack = 30;
inline constexpr int GFlagVerbChainPersonForm1 = 31;
inline constexpr int GFlagVerbChainPersonForm2 = 32;
inline constexpr int GFlagVerbChainPerson1 = 33;
inline constexpr int GFlagVerbChainPerson2 = 34;
inline constexpr int GFlagVerbChainForm1 = 35;
inline constexpr int GFlagVerbChainForm2 = 36;
inline constexpr int GFlagGenderFromSubject = 37;
inline constexpr int GFlagNumberFromSubject = 38;
inline constexpr int GFlagPersonFromSubjectNumber = 39;
inline constexpr int GFlagSubjectSearchForward = 40;
inline constexpr int GFlagSubjectBeforeClause = 41;
inline constexpr int GFlagPolishAdjectiveMove1 = 43;
inline constexpr int GFlagSpecialPronoun1 = 43;
inline constexpr int GFlagWordPlacedBefore = 43; // a word (target preposition) placed before the group
inline constexpr int GFlagFrontedObject = 46;
inline constexpr int GFlagPolishAdjectiveMove2 = 44;
inline constexpr int GFlagSpecialPronoun2 = 44;
inline constexpr int GFlagSpanishA = 44;
inline constexpr int GFlagChainWalkThrough = 48;
inline constexpr int GFlagCaseNotFromChain = 61;
// German group flags stored for the transfer.
inline constexpr int GFlagGermanCommaEnclosed = 13;
inline constexpr int GFlagGerman14 = 14;
inline constexpr int GFlagGerman23 = 23;
inline constexpr int GFlagGerman26 = 26;
inline constexpr int GFlagGerman31 = 31;
inline constexpr int GFlagGermanPlacedBefore = 33;

// ---- Person-number codes ----

// A person-number code is written as decimal digits 1-6 in an int (123456: every person and number);
// the set of its digits as bits 0-9. A zero or negative code has no digits.
constexpr unsigned PersonNumberDigits(int code) {
    unsigned digits = 0;
    for (; code > 0; code /= 10)
        digits |= 1u << (code % 10);
    return digits;
}
// The two codes share a digit.
constexpr bool PersonNumbersShareDigit(int a, int b) {
    return (PersonNumberDigits(a) & PersonNumberDigits(b)) != 0;
}

// ---- Working modes ----

inline constexpr int WorkModeContextAutomatic = 0;
inline constexpr int WorkModeSentenceAnalysis = 1;
inline constexpr int WorkModeSentenceCorrection = 2;
inline constexpr int WorkModeContextManual = 3;
inline constexpr int WorkModeContextManualSimplified = 4;
inline constexpr int WorkModeAllSemantic = 5;
inline constexpr int WorkModeAllSemanticZones = 6;
inline constexpr int WorkModeProbableSemantic = 7;
inline constexpr int WorkModeProbableSemanticSimplified = 8;
inline constexpr int WorkModeMostProbable = 9;
inline constexpr int WorkModeMostProbableZones = 10;
inline constexpr int WorkModeAllGrammarSemantic = 11;
inline constexpr int WorkModeProbableGrammarSimplified = 12;
inline constexpr int WorkModeNonContextAutomatic = 13;
inline constexpr int WorkModeNonContextManual = 14;
inline constexpr int WorkModeNonContextManualSimplified = 15;
inline constexpr int WorkModeNoSpacing = 16;
inline constexpr int WorkModeTester = 17;
inline constexpr int WorkModeReducedAnalysis = 18;
inline constexpr int WorkModeNoSpacing19 = 19;

// Modes that keep every reading and show one rendering: 1-8, 11, 12, 14, 15.
bool IsKeepAllMode(int mode);
// Strict category pruning: 7, 8, 9, 10, 12.
bool IsStrictMode(int mode);
// A frequent word keeps only its first candidate: 4, 8, 12, 15.
bool IsFrequentWordMode(int mode);
// Form variants for a German target: 11, 12.
bool IsVariantMode(int mode);
// Every distinct candidate shown: 0, 13, 16-19.
bool ShowsAllCandidates(int mode);
// No punctuation spacing after transfer: 16, 18, 19.
bool SkipsSpacingFix(int mode);
// The English analysis runs only its first passes: 13, 14, 15.
bool IsNonContextMode(int mode);

} // namespace wf
