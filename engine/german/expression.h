#pragma once

// TExpressionDe: one German sentence. Its analysis runs the German rule passes over the words in one
// fixed order (the step table below), testing after every pass whether the worker was told to stop,
// then the core's transfer passes, and finally prunes every word's readings and builds its candidate
// renderings (or, in dictionary-form runs, the dictionary forms). The sentence also answers the core's
// language questions the German way.
//
// The passes live in topic folders beside this header (a folder holds the passes of one topic; steps of
// several folders alternate in the step table, which alone gives the order): words/ (compounds, hyphens,
// word readings), groups/, verbs/, readings/ and order/ (word order, the English clause rules); common/
// holds the helpers they share, pruning.cpp the pruning of the readings. The step table in expression.cpp
// names each step's file.

#include "engine/german/classes.h"
#include "engine/german/common/case_codes.h"
#include "engine/sentences/base_expression.h"
#include "engine/sentences/passes.h"

#include <QString>
#include <QStringView>

#include <array>
#include <climits>

#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace wf {

// The items of a tag list the English clause rules ask MayHoldWordOf about, lower-cased letter by letter,
// with their QuickTextHash and a mask of one bit of each hash (as the sentence's words set theirs: a
// sentence sharing none of them holds no item); Plain is false for a list that is not plain "<item>" units.
struct TRuleWordList {
    TRuleWordList() = default;
    explicit TRuleWordList(QStringView tagList);
    bool Plain = true;
    std::vector<std::pair<std::size_t, QString>> Items;
    std::array<quint64, 4> Bits{};
};

// `u"<heute><morgen>"_ruleWords`: the list of a literal, read on its first use and kept for the process
// (a constant once read, so any thread may ask it).
template <TTagListText Text>
const TRuleWordList& operator""_ruleWords() {
    static const TRuleWordList list(QStringView(Text.Chars, Text.Size));
    return list;
}

class TExpressionDe;

// One step of the German analysis: its number (1-80), its pass's name and the pass.
// A step of the German analysis, or a rule for an English target.
using TGermanStep = TPass<void (TExpressionDe::*)()>;

// The German analysis order: 80 steps (MarkImmerUmSo and JoinCoordinatedParticiples each run twice).
std::span<const TGermanStep> GermanSteps();
// The rules for an English target that ReorderVerbComplements runs at its end, in their order (numbered
// from 1).
std::span<const TGermanStep> EnglishClauseRules();

class TExpressionDe : public TBaseExpression {
public:
    explicit TExpressionDe(TExpressions* owner);
    ~TExpressionDe() override;

    // ---- the core's questions ----
    TExprWordsDe* GetWords() override { return WordList.get(); }
    bool IsVerb(int i) override { return IsVerbForm(i, false); }
    // Grammar class 100-147 or 149; the flag is not read.
    bool IsVerbForm(int i, bool flag);
    // Grammar class 100 or 115.
    bool IsInfinitive(int i) override;
    bool MatchTemplateToken(int i, const QString& token) override;
    bool GetTemplateTokenRange(int anchor, int code, int& first, int& last) override;
    // After "zu" the first word that is no adverb, when it is an infinitive; else -1.
    int FindInfinitiveVerb(int i) override;
    // Word i is the finite verb of its clause.
    bool IsVerbWord(int i) override;
    // No adverbial participles in German.
    bool HasIngFormMark3(int) override { return false; }
    // A bare adjective: class 50, 60 or 90, no adverbial use, ungrouped or a one-word noun group.
    bool IsPredicativeGroup(int i) override { return IsBareAdjective(i); }
    bool IsBareAdjective(int i);
    int FindSubjectBackward(int i, bool carry) override;
    // Adverbs and words of adverbial use.
    int SkipAdverbs(int i, bool backward) override;
    void DumpAnalysis() override;
    void Analyze(int a) override { RunAnalysis(a); }

    // The driver over the given steps (the German analysis order by default); true when the run stopped
    // because the worker was told to stop. run, when given, is called for each step instead of its pass.
    bool RunAnalysis(int argument, std::span<const TGermanStep> steps = GermanSteps(),
                     const std::function<void(TExpressionDe&, const TGermanStep&)>& run = {});
    // Pruning and candidate renderings, heads and adverbs first; true when stopped.
    bool BuildWordTranslations();
    // The dictionary forms of every word; true when stopped.
    bool BuildDictionaryForms();
    // The listing of split compounds of dictionary-form runs.
    void ListCompoundAnalyses();

    // ---- shared searches of the rule passes ----
    // The first word of word i's clause whose class is in the set, taken on to the non-finite form that a
    // "scheinen", a modal (with modal), or an auxiliary governs; -1 when none.
    int FindClauseVerbComplement(int i, const TWordClassSet& classes, int start, bool modal);
    // The first word of i's clause in a group of kind 7 (or 16 too unless kindSevenOnly); with carry
    // through clauses that take the subject of the clause before (FeatSubjectFromPreviousClause).
    int FindClauseSubjectDe(int i, bool kindSevenOnly, bool carry);
    // Word i's noun group's case-gender code meets the code (see the German case codes).
    bool NounGroupCaseMatches(int i, const QString& code, bool dropGenders, bool exact);

    // ---- shared word tests (common/searches.cpp) ----
    // A word's text without the sense number of a numbered reading ("in1" is "in").
    static QString WithoutSenseNumber(QString text);
    bool AltClassInSet(int i, const TWordClassSet& set) { return AltWordClassInSet(i, set); }
    bool AltClassIs(int i, TWordClass wordClass) { return AltWordClassIs(i, wordClass); }
    // "und", "oder" or ",".
    bool IsAndOrComma(int i);
    // Feature 27, or the first code "75" of a subentry of the word's category.
    bool IsOrdinalDe(int i);
    // Present participle (with presentParticiple), or past participle (with pastParticiple; with
    // notPerfect only without feature 127).
    bool IsVerbFormClass(int i, bool presentParticiple, bool notPerfect, bool pastParticiple);
    // The group's verb code is in the set; the word's own tense code when the group has none.
    bool VerbCodeInSet(int i, const TWordClassSet& codes);
    // The word opening i's clause carries 122 (with relative) or 123 (with subordinate).
    bool ClauseStartHasFeature(int i, bool relative, bool subordinate);
    // One reading is marked transitive and one intransitive.
    bool HasMeaningFlags64And65(int i);
    // The first verb reading's first code ends in "s" or "o", or its marker is "*s" or "*o".
    bool VerbCodeEndsInSO(int i);
    // The same with "t" and "*t".
    bool IsTransitiveVerbEntry(int i);
    // The verb carrying i's clause is negated.
    bool IsClauseVerbNegated(int i);
    // An um/ohne/statt construction lies around word i.
    bool InInfinitiveClause(int i);

    // ---- shared searches; -1 when nothing is found ----
    int FindClassWithFeatures(int i, const TWordClassSet& classes, const FeatureSet& features);
    int FindNextClassInClause(int i, const TWordClassSet& classes);
    int FindPassiveParticiple(int i, const TWordClassSet& classes);
    // The first word of the noun group reached from i (i itself when in one), or where the walk ended.
    int FindNounGroupStart(int i, bool backward);
    // The opener (p) and the infinitive (q) of an um/ohne/statt construction around word i; both -1.
    void GetInfinitiveClause(int i, int& p, int& q);
    // The verb that carries word w's clause first..last.
    int FindMainVerbOfClause(int w, int first, int last);
    // The noun that governs word a's noun group as a genitive or prepositional attribute, at b or later.
    int FindGoverningNoun(int a, int b);

    // ---- verb and subject tests (common/verb_tests.cpp) ----
    // A pronoun of the list is the subject of verb i, whose class agrees with the pronoun when in the set.
    bool PronounIsSubjectOf(int i, const TTagList& pronouns, const TWordClassSet& agreeing);
    // A verb of the classes right after n (or "zu" and an infinitive), or before n within its verb field.
    int FindVerbOfClassNear(int n, const TWordClassSet& classes, bool forwardFirst);
    int FindVerbWithBaseFormNear(int n, const TWordClassSet& classes, bool forwardFirst,
                                 const QString& baseForms);
    int FindClassBeforeOrAfter(int n, const TWordClassSet& classes);
    // A form of "haben" (feature 115) or "werden" (117) before n in its verb field, else at a+1.
    bool HabenInClause(int n, int a);
    bool WerdenInClause(int n, int a);
    // A verb that takes a bare infinitive (118), or a modal (129), before n.
    bool FollowsInfinitiveVerb(int n);
    bool FollowsModalVerb(int n);
    // "und ...t sich" with a plural or second person form.
    bool IsUndVerbTSich(int a);
    bool VerbAgreesWithSubject(int verb, int subject);
    bool VerbFormsSharePerson(int a, int b);
    // Word i re-read under the dictionary form the reference dictionary gives the text for one of the
    // classes; see the German verb tests. The word takes wordClass and its readings meaningClass (0 or
    // ClassNotSet: the class the reading has, the word the first reading's).
    bool LookUpAsReferenceForm(const QString& text, int i, const TWordClassSet& classes, TWordClass wordClass,
                               TWordClass meaningClass, int gender, const FeatureSet& features);

    // ---- walks: the first index not skipped (possibly outside the sentence) ----
    // Past prepositional groups: forwards to the word after, backwards two words before the group.
    int SkipPrepositionalGroups(int i, bool backward);
    // Past adverbs and prepositional phrases.
    int SkipAdverbialPhrases(int i, bool backward);

    // ---- reading changes ----
    void SetWordText(int i, const QString& text);
    bool ChooseMeaningOfClass(int i, TWordClass wordClass);
    // Every reading of a class of the set goes to the front when visited (in the order at the start);
    // the word takes the front reading each time. Whether any matched.
    bool ChooseMeaningOfClassSet(int i, const TWordClassSet& classes);
    // The first reading not from the user dictionary takes the entry of the text (kind-6 dictionary, else
    // main), later ones go. False, with nothing changed, when neither dictionary has the text or the
    // word has only user readings (then only its base form changes).
    bool ReplaceReadingByEntry(int i, const QString& text);
    // The verb at v re-read as the separable or multi-word verb whose other words stand in the clause.
    bool JoinVerbPhrase(int v, bool phrasesOnly);

    // ---- compound splitting (words/compounds.cpp) ----
    // Modes: 1 the normal search, 2 the three-part search, 3 the split of a remainder inside it, 4 the
    // permissive search. Two parts: first = the modifier's accepted form, second = the head, third
    // empty; three parts: first and second the modifiers, third the head. modifiers is the modifier
    // text as written (see the compound listing). False, with every output empty, when no split.
    bool SplitCompound(int mode, const QString& text, int length, QString& modifiers, QString& third,
                       QString& second, QString& first, bool sentenceStart, bool capitalised);
    // The length of the longest acceptable modifier at the start of the record's text (0 when none);
    // on success the record's word is the modifier's accepted form (P + "-", P or P + "e"). A
    // beginning longer than longestTested is taken as not acceptable without being tested.
    int FindCompoundModifier(TDictFindOptions& record, bool noun, int longestTested = INT_MAX);
    // The record's text is an acceptable head (isHead) or modifier; on success the record holds the
    // dictionary match.
    bool IsCompoundPartWord(TDictFindOptions& record, bool isHead, bool noun);

    // ---- case-gender codes (common/case_codes.cpp); see common/case_codes.h for the notation ----
    // The plain code of a form of the class and text for one gender (255: any gender).
    QString DeclensionCodes(TWordClass wordClass, int gender, const QString& text);
    // The noun class code of word i when it is a noun form, else empty.
    QString NounClassCodes(int i);
    // The lettered code of an adjective or participle ending without a determiner, all genders.
    QString StrongAdjectiveCodes(int i);
    QString StrongAdjectiveCodesOfClass(TWordClass wordClass);
    // The lettered code of determiner, article or numeral word i before its noun (flag not read).
    QString DeterminerCodes(int i, bool flag = false);
    // The classes of words a and b lie in one ending set.
    bool SameEndingClass(int a, int b);
    // An adjective of the class may follow the determiner.
    bool EndingFitsDeterminer(TWordClass determinerClass, TWordClass adjectiveClass,
                              const QString& determinerBaseForm, const QString& determinerText);

    // ---- agreement in noun groups (groups/agreement.cpp) ----
    // Readings of word i whose index is in the set gain preference; the one chosen goes to the front and
    // the word takes its class and gender.
    void PreferMeaningsOfIndexes(int i, const german::TMeaningIndexSet& indexes);
    // The plain code on which modifier q (determiner r and adjective q) and noun a agree; with flag each
    // noun reading stores its code and the agreeing readings are preferred. A noun whose class was
    // guessed takes the modifiers' lettered code.
    QString ModifierNounCodes(int q, int a, bool flag);
    QString DeterminerNounCodes(int q, int a, bool flag);
    QString DeterminerAdjectiveNounCodes(int r, int q, bool flag, int a);
    // As ModifierNounCodes for word a read as the class, with noun c; stores nothing.
    QString AgreementCodes(int a, TWordClass wordClass, int c);
    // Determiner r + adjective q without a noun (lettered).
    QString DeterminerAdjectiveCodes(int r, int q);
    // Determiner + adjective class (+ nominalised noun class) for a noun of one gender (1-4), plain.
    QString DeterminerAdjectiveGenderCodes(TWordClass determinerClass, TWordClass adjectiveClass,
                                           const QString& determinerBaseForm, const QString& determinerText,
                                           int gender);
    QString DeterminerNominalCodes(TWordClass determinerClass, TWordClass nounClass,
                                   const QString& determinerBaseForm, const QString& determinerText,
                                   int gender);

    // ---- early word passes and noun groups (words/early_passes.cpp, groups/noun_groups.cpp) ----
    // A capitalised infinitive inside the sentence made a neuter noun; whether it was.
    bool NominalizeVerbForm(int i);
    // A neuter noun of the dictionary that is a nominalised infinitive ("das Laufen") gets entry option 6.
    void MarkInfinitiveNoun(int i);
    // A capitalised word in "-en" after a contraction holding a singular "dem" ("beim", "vom", "im") whose
    // noun readings are all plurals of another noun or feminine, and whose lower-case form is known.
    bool pluralAfterNeuterSingular(int i);
    // "Deutsche" ... before a noun read as the adjective "deutsch".
    void AddDeutschReading(TExprWordDe* word);
    // Contracted prepositions of the list split into preposition and article.
    void SplitContractedPrepositionsIn(TBaseExprWords& words);
    // The noun group formed at word a; the index of its last word (a when none was formed).
    int FormNounGroup(int a);
    // What word a denotes by the pair's categories (names, titles, months ...).
    void MarkNameCategory(int a);
    // The categories the German passes ask about most, answered through the run's memo of the category
    // dictionaries' answers per text (the first ten are the ones MarkNameCategory asks, all at once).
    enum KnownCategory {
        KnownMaleName,
        KnownFemaleName,
        KnownNoName,
        KnownTitle,
        KnownHuman,
        KnownMonth,
        KnownWeekday,
        KnownTime,
        KnownCountry,
        KnownCity,
        KnownContinent,
        KnownLandThe,
        KnownCompany,
        KnownCurrency,
        KnownMeasureKitchen,
        KnownDestination,
        KnownOnWeekday,
        KnownCategoryCount
    };
    // TextInCategory (text, the category's name), BaseFormInCategory (i, the category's name) and
    // WordInCategory (i, the category's name), through the memo.
    bool TextInKnownCategory(const QString& text, KnownCategory category);
    bool BaseFormInKnownCategory(int i, KnownCategory category);
    bool WordInKnownCategory(int i, KnownCategory category);

    // ---- verb forms, verb groups and composite tenses ----
    // A t-form (class 108) read by its subject: 106 with "du", 112 with "ihr", else 107 and present.
    void ChoosePersonOfTForm(int i);
    // Class 112 becomes 111 unless "ihr" is the subject.
    void RejectIhrReading(int i);
    // A class-107 form: present, second person with "du", else third.
    void SetThirdPersonPresent(int i);
    void ChooseHeissenReading(int i);
    // Pronoun a is the reflexive of verb b (or of the verb b governs); whether it was attached.
    bool MarkReflexiveVerb(int a, int b);
    // Negation word a negates verb b.
    void SetNegation(int a, int b);
    // The five newest remembered sentence subjects were all third persons ("Ihr" or "Sie" as the word).
    bool RecentSubjectsAreThirdPerson(const QString& word);
    // Uninflected adjective of class 50, 60 or 70 (or alternative 58) that may be an adverb or predicative.
    bool IsAdjectiveUseCandidate(int i);
    // Tense and person-number of word i from its class; other classes change nothing.
    void SetTenseFromVerbClass(int i);
    void SetSingularTense(int i, int person);
    void SetPluralTense(int i, int person);
    // Word i of class 100 or 115: infinitive, zu-infinitive or plural present.
    void ResolveInfinitiveForm(int a);
    bool ModalInfinitiveFollows(int a);
    // The one place that marks an auxiliary (126) and the form it governs (127).
    void LinkAuxiliary(int a, int b);
    void ComposeHabenTense(int a);
    void ComposeSeinTense(int a);
    void ComposeWerdenTense(int a);
    void SetHabenCompositeTense(int a, int b);
    void SetSeinCompositeTense(int a, int b);
    void SetFutureTense(int a, int b);
    // The first verb form after a in its clause (else the clause's last word; the word count when a+1
    // opens a clause).
    int FindNextVerbFormInClause(int a);
    // The finite class of a participle-like class (109 -> 108 ...); ClassNotSet for any other.
    TWordClass FiniteClassOfParticiple(int i);

    // ---- clause openers and subjects ----
    // Word a opens a clause: kind 2 a conjunction, else an interrogative or relative word; withNext a
    // two-word opener.
    void MarkClauseStart(int a, int kind, bool withNext);
    // A relative pronoun of the text may refer to word i's noun group (by its gender and number).
    bool RelativeAgreesWith(const QString& pronoun, int i);

    // ---- readings the lexicon leaves wrong, settled within the steps that call them ----
    void ReadDeclinedFunctionWords();      // MarkArticlesAndNumerals: declined determiners, object pronouns
    bool readAsFunctionWord(int i);        // "weil" rather than the imperative of "weilen"
    void SplitJoinedPrepositionArticles(); // MarkArticlesAndNumerals: "mit dem" joined, before a noun
    void DropNameReadingsAfterArticle();   // UnmarkNamesAfterArticle: no place-name reading after an article
    void PreferHeadwordNounReadings();     // MarkWordReadings: "der Laden" the shop, not the plural of "Lade"
    void PreferModalOverAdverb();          // MarkWordReadings: "soll" the modal, not "reportedly"
    void ReadPoliteRequests();             // MarkWordReadings: "Bitte schließen Sie ..." please, the verb
    bool IsPoliteImperative(int v);        // "(Bitte) schließen Sie ..." at v
    bool IsLaterPoliteImperative(int v);   // "..., leeren Sie ...", "Zum Öffnen drücken Sie ..." at v
    bool IsBisClauseOpener(int i);         // "..., bis die Temperatur erreicht ist" at i
    void SilenceEsOfTry(int v);            // "Versuchen Sie es erneut": no "it"
    void FrontSubjectOfImpersonalPassive(); // "Es wurde keine Datei gefunden": no file was found
    void PreferAdverbAfterFiniteVerb();    // ResolveVerbForms: "muss heute lange arbeiten": "lange" the adverb
    void PreferInfinitiveAfterModal();     // ResolveVerbForms: "darf ... betreten": enter, not an adverb
    void MarkInterrogativeObjects();       // ReorderFiniteVerb: "was er will": "was" the object
    void RenderDestinationTo();            // ChoosePrepositionSenses: "ins Kino" is "to the cinema"
    bool IsWholeTimeSpan(int head);        // SetTargetArticles: "den ganzen Nachmittag" all afternoon
    bool ReadsWithoutEnglishArticle(int head); // SetTargetArticles: "zur Arbeit" without "the"

    // ---- the rules for an English target (order/english_clause_order.cpp), in the order of their table
    // (EnglishClauseRules), run by ReorderVerbComplements once the German verbs stand in English order ----
    void ApplyEnglishClauseRules();
    // While the rules run: false when no word of the sentence has the text of an item of the tag list, in
    // any case and with or without a number at its end, so that a rule looking only for such words has
    // nothing to do (the rules add no words and change no word's text). True outside the rules, for a list
    // that is not plain "<item>" units, and for a sentence with a word holding a bracket. The list must
    // last (a literal): its items are kept by its address.
    bool MayHoldWordOf(QStringView tagList) const;
    // The same for a list read once for the process (`u"<a><b>"_ruleWords`), without finding it by address.
    bool MayHoldWordOf(const TRuleWordList& list) const;
    void DropModalParticles();              // "Komm doch mal her" come here
    void RenderVorAsAgo();                  // "vor einer Woche" a week ago
    void RenderRatePerTime();               // "zweimal im Jahr" twice a year
    void RenderAgeLimits();                 // "Kinder unter zwölf Jahren" children under twelve
    void RenderClockTimes();                // "um 22 Uhr" at 10 pm
    void RenderReportedFuture();            // "sagte, er werde kommen" said he would come
    void RenderReflexiveOwner();            // "wäscht sich die Hände" washes his hands
    void MoveInfinitiveAfterLassenObject(); // "Lass uns darüber reden" let us talk about it
    void MoveObjectBeforeAdverbials();      // "besucht im Herbst Polen" visits Poland in the autumn
    void RenderRelativeWhich();             // "das Haus, in dem" the house in which
    void RenderLaterPoliteImperatives();    // "... und wählen Sie" and select
    void RenderInfinitiveInstructions();    // "Kühl und trocken lagern" store in a cool, dry place
    void RenderSeitClausePerfect();         // "seit die Kinder in der Schule sind" since ... have been
    void RenderBornAsPast();                // "ich bin geboren" I was born
    void RenderBareYears();                 // "wurde 1990 gebaut" was built in 1990
    void RenderCallsAndReciprocals();       // "Entschuldigung, ..." excuse me; "wir haben uns getroffen" we met
    void RenderUeberAsAbout();              // "streiten über Geld" argue about money
    void RenderPronominalAdverbs();         // "darüber nachdenken" think about it
    void RenderEventsAndLargeNumbers();     // "vor dem Essen" before the meal, "41 Millionen" 41 million
    void MoveInvertedManBeforeVerb();       // "Hier darf man nicht rauchen" here one may not smoke
    void RenderImperativeSeiAndBitte();     // "..., sei bitte leise" please be quiet
    void DropCommasOfRestrictiveRelatives(); // "der Junge, der dort steht, ist" the boy who ... is
    void RenderFiguresInEnglishForm();      // "5,7" 5.7, "250.000" 250,000, "15. Juni" 15 June
    void DropCommaBeforeDependentClause();  // "..., weil" because, "..., ob" whether
    void MoveDayAdverbsToClauseEnd();       // "ist heute schön" is "is nice today"
    void RenderGernWithVerb();              // "liest gern" likes reading
    void RenderLieberWithVerb();            // "fahre lieber" would rather go
    void RenderLeidTun();                   // "es tut mir leid" I am sorry
    void RenderSeitWithDuration();          // "seit fünf Jahren" for five years
    void MoveTimePhrasesToClauseEnd();      // "fahren im Sommer nach Italien" go to Italy in summer
    void RenderWerdenWithAdjective();       // "es wird kalt" it gets cold
    void RenderProgressivePassive();        // "wird gerade renoviert" is being renovated
    void RenderImpersonalPassive();         // "Hier wird nicht geraucht" there is no smoking here
    void RenderLetUs();                     // "Lass uns gehen" let's go
    void RenderDativeExperiencers();        // "Das Buch gefällt mir" I like the book
    void RenderRoleArticle();               // "Er ist Lehrer" he is a teacher
    void
    RenderNoMore(); // "keine Zeit mehr" no more time, "nicht mehr" no longer, "kein einziger" not a single
    void RenderPresentProgressive();        // "gehen heute Abend ins Kino" are going to the cinema tonight
    void RenderLetterAbbreviations();       // "d. h." i.e.
    void RenderGerundComplements();         // "Hör auf, ... zu ärgern" stop annoying
    void RenderBeingLate();                 // "hat zwanzig Minuten Verspätung" is twenty minutes late
    void RenderNotAtAll();                  // "hat es gar nicht bemerkt" did not notice it at all
    void RenderQuestionTag();               // "..., oder?" ..., right?
    void RenderFuturePerfect();             // "werde ... gelesen haben" will have read
    void RenderPassivePerfect();            // "ist ... gelöst worden" has been solved
    void RenderSeinZuInfinitive();          // "ist bis Freitag zu zahlen" is to be paid by Friday
    void RenderLassen(); // "lässt sich öffnen" can be opened, "ließ das Auto reparieren" had the car repaired
    void MovePredicateAfterCopula();        // "ist am Sonntag geschlossen" is closed on Sunday
    void RenderMeasureOf();                 // "ein Glas Wasser" a glass of water, "aus" a place
    void MoveMidAdverbsBeforeVerb();        // "liest oft Bücher" often reads books
    void RenderPerfectOfExperience();       // "ist oft gegangen" has often gone
    void RenderPerfectQuestions();          // "Hast du ... gesehen?" have you seen
    void RenderAnyInQuestions();            // "Hast du etwas ...?" anything
    void DropSlashAlternatives();           // "prospect/promise": prospect
    void RenderConditionPast();             // "Wenn ich Zeit hätte" if I had time
    void RenderModalPerfect();              // "hätte fragen können" could have asked
    void RenderReplacementInfinitivePerfect(); // "hat kommen wollen" wanted to come
    void MoveInfinitiveAfterFutureModal();  // "werde gehen müssen" will have to go
    void MovePlaceAdverbBeforeTimePhrase(); // "seit 2019 hier": here since 2019
    void RenderUncountableNouns();          // "die Haare" the hair, "Masern ist"
    void RenderPersonGenitives();           // "das Auto meines Vaters" my father's car
    void RenderAufBeforeFigure();           // "auf 5,7 Prozent" to 5.7 per cent
    void RenderLastAndNextTime();           // "im letzten Jahr" last year
    void RenderCorrelativesAndPairs();      // "je ... desto" the ... the
    void RenderLookForwardTo();             // "freue mich auf" look forward to
    void RenderMannerAdverbAfterObject();   // "spricht sehr gut Deutsch" speaks German very well
    void RenderInstitutionPlaces();         // "zur Arbeit" to work
    void RenderLangeAsLate();               // "lange arbeiten" work late
    void RenderVielAsALot();                // "Wir lernen viel" we learn a lot
    void RenderVieleAsMany();               // "viele Läden" many shops
    void KeepLoneFirstNames();              // "Ich sehe Karin": the name
    void RenderFormsOfAddress();            // "Frau Lange" Ms Lange, "meine Frau" my wife
    void InvertGibtEsQuestions();           // "Gibt es ein Problem?" is there a problem?
    void JoinCommasToPreviousWords();       // a comma without a blank before it
    void DropCommaAfterWasClause();         // "Was er sagt, ist wahr" what he says is true
    void DropCommaBeforeDass();             // "Ich glaube, dass" I think that
    void RenderPoliteImperative();          // "schließen Sie die Tür" close the door
    void RenderSagenAsTell();               // "hat mir gesagt" told me
    void RenderNegatedDuerfen();            // "darf nicht" must not, "durfte nicht" was not allowed to
    void RenderPresentWithComingTime();     // "besuchen nächstes Wochenende" will visit
    void MoveAccusativeOfTimeToClauseEnd(); // "besuchen nächstes Wochenende X" visit X next weekend
    void DropCommaBeforeReportedClause();   // "weiß nicht, was er will" know what he wants

    // ---- the passes, in their order ----
    void ResolveCapitalization();
    void SplitContractedPrepositions();
    void MarkArticlesAndNumerals();
    void MarkNameCategories();
    void MarkGenitiveNames();
    void MarkPersonNames();
    void MarkImmerUmSo();
    void TryShortFormE();
    void SplitCompounds();
    void MarkSuspendedCompounds();
    void AdjustWordForms();
    void MarkWordReadings();
    void MarkClauseStarts();
    void MarkEsGibt();
    void ResolveVerbForms();
    void DropSelfNegatingAdjectives();
    void PreferAdjectiveClasses();
    void FormNounGroups();
    void AdjustNounGroups();
    void MarkPronominalEin();
    void ChooseDerReadings();
    void SetNounGroupNumbers();
    void UnmarkNamesAfterArticle();
    void MarkSubordinateClauses();
    void MarkDennClauses();
    void MarkPerfectParticiples();
    void FormVerbGroups();
    void ComposeVerbTenses();
    void ResolveParticipleOrFinite();
    void JoinCoordinatedParticiples();
    void StoreAlternativeReading();
    void ChoosePrepositionSenses();
    void ChooseConjunctionSenses();
    bool AsksHowBefore(int c);
    void MarkClauseBoundaries();
    void CorrectRelativeArticles();
    void JoinSeparableVerbs();
    void MarkZuInfinitiveUses();
    void JoinCoordinatedPrepositionalGroups();
    void InsertPartitivePreposition();
    void SetRelativeDieNumber();
    void ChooseIhrReadings();
    void MarkGenitivePluralGroups();
    void AssignSubjectAndObjectKinds();
    void ChooseSieReadings();
    void MarkReflexivePronouns();
    void SetPronounGenders();
    void RecheckPersonByClauseSubject();
    void ChooseIntransitiveReading();
    void MarkNegations();
    void LinkCoordinatedClauses();
    void DecideSubjectOrObject();
    void MarkFormsOfAddress();
    void RenderEsGeben();
    void ChooseLexicalReadings();
    void ApplyCollocations();
    void ChooseWordRenderings();
    void ApplyPrepositionGovernment();
    void MarkDativeVerbObjects();
    void MarkAdjectiveUse();
    void ChooseAdverbRenderings();
    void ApplyNumeralGovernment();
    void AssignTargetCases();
    void LinkRelativePronouns();
    void CopyCaseToLastCoordinate();
    void ChooseSieIhrReadings();
    // Pronouns and possessives of a thing as "it" and "its" (English target); run by ChooseSieIhrReadings.
    void RenderThingPronouns();
    // The noun group at word a names a thing, not a person or an animal.
    bool NamesThing(int a);
    // The noun (or its singular, its masculine or its last part) is listed as a person, a profession or an
    // animal.
    bool TextNamesPerson(const QString& noun);
    void JoinAdjectiveNounEntries();
    void AddEnglishDativeTo();
    void ReorderCompoundParts();
    void RenderAlsObConditional();
    void MarkImpersonalMan();
    bool secondPlaceFinite(int i);
    void renderManForEnglish(int man, int clauseStart);
    void ReorderFiniteVerb();
    void ReorderVerbComplements();
    void FrontZuInfinitives();
    void MoveDativePronounAfterVerb();
    void MarkModalWithoutSubject();
    void JoinSplitGroups();
    void FinalizeWordMarks();
    void MarkPerfectForWerden();
    void AddAnalysisMarkers();
    void SetTargetArticles();

    std::unique_ptr<TExprWordsDe> WordList;

private:
    // The words of the sentence for MayHoldWordOf, lower-cased letter by letter, each also without the
    // number at its end, with their QuickTextHash, and a mask of one bit of each hash; filled while the
    // English clause rules run.
    struct TRuleWord {
        std::size_t Hash = 0;
        qsizetype Start = 0; // the lowered text in m_ruleText
        qsizetype Length = 0;
    };
    std::vector<TRuleWord> m_ruleWords;
    QString m_ruleText; // the lowered words one after the other
    std::array<quint64, 4> m_ruleWordBits{};
    bool m_ruleWordsKnown = false;

    // The noun-level shape of the agreement operations: modifiers(meaning, nominalised) gives the
    // modifiers' code for one noun reading.
    // The dictionaries (reference, then main) know the lower-case form of a capitalised word.
    bool LowerCaseFormKnown(const QString& lowered, bool sentenceStart);
    template <class ModifiersCode>
    QString NounAgreementCodes(int a, bool flag, bool currencyPlural, ModifiersCode modifiers);
};

} // namespace wf
