// The small words that are adverb, adjective, preposition or conjunction by what follows them ("home",
// "back", "near", "close", "first", "still", "since", "about", "over", "for"), decided once the noun
// groups exist, with the repairs of the groups they open or close. The mixed classes take their
// provisional nominal classes for the length of the pass, as while the groups were built; a word no rule
// decides gets its class of before back.

#include "engine/english/analysis.h"
#include "engine/english/common/group_cuts.h"
#include "engine/english/groups/noun_groups.h"

#include "dictionary/grammar/word_types.h"
#include "dictionary/lookup/reference_dictionary.h"
#include "dictionary/sets/dictionaries_subset.h"
#include "engine/engine_code_names.h"
#include "engine/engine_codes.h"
#include "engine/english/word_lists.h"
#include "engine/sentences/sentence_state.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"

#include <source_location>

namespace wf {

using namespace Qt::StringLiterals;
using namespace english;

namespace {

constexpr int LikelyFiniteLimit = 10;

const TWordClassSet S1 = WordClassSetOfRanges(
    {{ClassEnVerbBase, ClassEnLastBaseVerbClass},
     {ClassEnNumeral, ClassEnNumeral},
     {ClassEnPossessiveDeterminer, ClassEnPossessivePronounOrDeterminer},
     {ClassEnDefiniteArticle, ClassEnIndefiniteArticle},
     {ClassEnArticleLikePronounOrDeterminer, ClassEnFirstAdjectiveLikePronounOrDeterminer},
     {ClassEnArticleLikeDeterminer, ClassEnArticleEquivalentDeterminer}});
const TWordClassSet S2 = [] {
    TWordClassSet set = S1;
    IncludeInSet(set, ClassEnPreposition);
    return set;
}();
const TWordClassSet PreNominal =
    WordClassSetOfRanges({{ClassEnNumeral, ClassEnPronounOrNumeral},
                          {ClassEnPossessiveDeterminer, ClassEnPossessivePronounOrDeterminer},
                          {ClassEnDefiniteArticle, ClassEnLastDeterminer}});
const TWordClassSet ParticlesArticles = WordClassSetOf({ClassEnDefiniteArticle, ClassEnIndefiniteArticle});
const TWordClassSet ParticlesPastForms =
    WordClassSetOfRanges({{ClassEnNounOrEdForm, ClassEnNounOrBaseOrParticiple},
                          {ClassEnEdForm, ClassEnEdForm},
                          {ClassEnPastParticiple, ClassEnPastParticiple},
                          {ClassEnFiniteOrParticiple, ClassEnBaseOrParticiple}});
const TWordClassSet ModifiedByPrettyStill =
    WordClassSetOfRanges({{ClassEnNounOrAdjective, ClassEnNounOrModifier},
                          {ClassEnNounVerbOrAdjective, ClassEnNounModifierOrVerb},
                          {ClassEnNounAdjectiveOrModifier, ClassEnNounVerbAdjectiveOrModifier},
                          {ClassEnAdjective, ClassEnSuperlative}});
const TWordClassSet FiniteBaseClasses =
    WordClassSetOf({ClassEnVerbBase, ClassEnVerbThirdPerson, ClassEnVerbBaseOrPresent, ClassEnPastForm});
const TWordClassSet AfterNearAdverb =
    WordClassSetOf({ClassEnNeuterNominal, ClassEnPluralNominalGenitive, ClassEnGenitiveNoun,
                    ClassEnGenitivePlural, ClassEnDefiniteArticle, ClassEnIndefiniteArticle});
const TWordClassSet NotClauseVerbAfterFor =
    WordClassSetOf({ClassEnIngForm, ClassEnEdForm, ClassEnPastForm, ClassEnPastParticiple});
const TWordClassSet YouVerbBeforeObject =
    WordClassSetOf({ClassEnNounOrPastForm, ClassEnNounOrEdForm, ClassEnNounOrFiniteOrParticiple,
                    ClassEnVerbBaseOrPresent, ClassEnEdForm, ClassEnPastForm, ClassEnFiniteOrParticiple});

const TTagList AdverbWords{u"<back><home><wrong><weekly><underground><right><monthly><deep>"};
const TTagList OwnAfter{
    u"<I><you1><thou><we><they><will><would><shall><should><can><can't><cannot><could><may><might><dare><"
    u"must>"
    u"<must2><ought to><used to><canst><couldest><couldst><darest><darst><mayest><mayst><mightest><mightst>"
    u"<shalt><shouldest><shouldst><willt><wouldest><wouldst><ought><oughtest><oughtst>"};
const TTagList ParticlesInfinitiveMarkers{u"<to><in order to><in order not to><as to><so as to>"};
const TTagList ForwardVerbAfter{
    u"<will><willt><would><wouldest><wouldst><can><canst><could><couldest><couldst>"};
const TTagList CloseVerbAfter{
    u"<to><in order to><in order not to><as to><so as "
    u"to><do><does><doth><doest><dost><did><didst><will><willt>"
    u"<would><wouldest><wouldst><shall><shalt><should><shouldest><shouldst><must><can><canst><cannot><may>"
    u"<mayest><mayst><might><mightest><mightst><ought><oughtest><oughtst><dare><darest><I><we><they><you1>"
    u"<thou>"};
const TTagList ParticlesBeForms{u"<be><am><ain't><is><are><was><wast><wert><were><been>"};
const TTagList LargeNumberWords{
    u"<thousand><million><billion><trillion><dozen><a thousand><a million><a billion><one thousand>"
    u"<one million><one billion><a dozen><thousands><hundreds>"};
const TTagList PhrasalParticles{u"<athwart><across><off><along><down>"};

// The rules of the second walk over one sentence.
class TParticleRules {
public:
    explicit TParticleRules(TExpressionEn& sentence) : s(sentence), words(sentence.GetWords()) {}

    void Word(int i);
    void AboutAndPastForms(int i);

private:
    TWordClass cls(int i) { return words ? words->WordClassAt(i) : TWordClass(ClassNotSet); }
    // The sentence's own words straight from the list (the placeholder out of range).
    TBaseExprWord* w(int i) { return words->WordOrPlaceholder(i); }
    TCategory primary(int i) {
        TExprWordEn* en = s.EnglishWord(i);
        return en ? en->GetPrimaryCategory() : CatNone;
    }
    // A rule decided word i: it keeps what the rule gave it. The trace names the rule by the function that
    // decided (where: the call of setClass, chooseClass, chooseCategory or chooseVerb in it).
    void decided(int i, const std::source_location& where = std::source_location::current()) {
        if (TExprWordEn* en = s.EnglishWord(i)) en->ProvisionalMark = 0;
        if (TracingRules()) traceDecision(i, where);
    }
    void traceDecision(int i, const std::source_location& where) {
        QString rule = QString::fromUtf8(where.function_name());
        rule.truncate(rule.indexOf(u'('));
        rule = rule.mid(rule.lastIndexOf(u':') + 1);
        rule += u": "_s + CategoryName(CategoryCode(w(i)->Category)) + u" c"_s +
                QString::number(ClassCode(w(i)->WordClass));
        if (i == lastTraced && rule == lastRule) return; // one line for a rule that sets class and reading
        lastTraced = i;
        lastRule = rule;
        TraceRule(u"ResolveParticles", s, i, rule);
    }
    void setClass(int i, TWordClass wordClass, std::source_location where = std::source_location::current()) {
        if (!s.IsValidIndex(i)) return;
        w(i)->SetWordClass(wordClass);
        decided(i, where);
    }
    // The reading of the class when the word has one; the class in any case.
    void chooseClass(int i, TWordClass wordClass,
                     std::source_location where = std::source_location::current()) {
        if (!s.IsValidIndex(i)) return;
        w(i)->ChooseMeaningOfClass(WordClassSetOf({wordClass}), false);
        setClass(i, wordClass, where);
    }
    // The word's first reading of the category; without one the class given stands for it.
    void chooseCategory(int i, TCategory category, TWordClass fallbackClass,
                        std::source_location where = std::source_location::current()) {
        if (!s.IsValidIndex(i)) return;
        TBaseExprWord* word = w(i);
        if (word->ChooseMeaningOfCategory(category)) {
            word->Category = category;
        } else if (CategoryFromCode(WordTypeCategory(quint16(qMax(ClassCode(word->WordClass), 0)),
                                                     s.SourceLanguage)) != category) {
            word->SetWordClass(fallbackClass);
        }
        decided(i, where);
    }
    void chooseVerb(int i, std::source_location where = std::source_location::current()) {
        const TWordClass verbClass = ClassOfReading(cls(i), CatVerb, s.SourceLanguage);
        chooseCategory(i, CatVerb, verbClass > ClassNoOutput ? verbClass : TWordClass(ClassEnVerbBase),
                       where);
    }
    void attach(int i) { s.AttachAdjectiveToGroup(i); }
    void setGroupKind(int i, TGroupKind kind) {
        if (TBaseExprGroup* g = NounGroupAt(s, i)) g->SetKind(kind);
    }

    bool homeAfterPreposition(int i);
    bool own(int i);
    void provided(int i);
    void forward(int i);
    void close(int i);
    bool isCommandBeforeGroup(int i);
    void near(int i);
    void adjectiveOrAdverb(int i);
    TWordClass adjectiveOrAdverbClass(int i);
    bool afterLikeWord(int i);
    bool prepositionOrAdverb(int i);
    void conjunctionOrPreposition(int i);
    bool isPhrasalParticle(int i);
    bool isUngroupedName(int n);
    bool aboutBeforeQuantity(int i);

    TExpressionEn& s;
    TBaseExprWords* words;
    int lastTraced = -1;
    QString lastRule;
};

void TParticleRules::Word(int i) {
    const int n = i + 1;
    if (homeAfterPreposition(i)) return;
    // Asked first: it tells which of the lists below the word is to be looked up in.
    const bool grouped = s.IsInNounGroup(i);
    if (!grouped && (s.WordInList(i, AdverbWords) || s.WordInList(i, CompassWords))) {
        chooseClass(i, ClassEnAdverb);
        return;
    }
    if (grouped && s.WordInList(i, u"<above><below>"_tags)) {
        setClass(i, ClassEnAdjective);
        return;
    }
    // The words with rules of their own, asked one by one only for a word of the set.
    if (s.WordInList(i, u"<own><provided><forward><close><near>"_tags)) {
        if (s.WordIs(i, u"own"_s) && own(i)) return;
        if (s.WordIs(i, u"provided"_s)) return provided(i);
        if (s.WordIs(i, u"forward"_s)) return forward(i);
        if (s.WordIs(i, u"close"_s)) return close(i);
        if (s.WordIs(i, u"near"_s)) return near(i);
    }
    if (cls(i) == ClassEnNounOrModifier) {
        const bool modifier = s.WordCategoryIs(n, CatNoun) ||
                              (s.WordCategoryIs(n, CatUndecided) && primary(n) == CatNoun) ||
                              (s.WordIs(i, u"top"_s) && s.WordHasFeature(n, FeatNumberWord));
        setClass(i, modifier ? ClassEnModifier : ClassEnNounSingular);
        return;
    }
    if (cls(i) == ClassEnAdjective && s.IsInNounGroup(i) && !s.IsNounGroupLast(i) &&
        s.WordInList(i, u"<pretty><still>"_tags) && s.WordClassInSet(n, ModifiedByPrettyStill)) {
        setClass(i, ClassEnAdverb);
        w(i)->AddFeature(FeatNoPolishNumberForm);
        return;
    }
    TExprWordEn* en = s.EnglishWord(i);
    if (cls(i) == ClassEnAdjectiveOrAdverb || (en && en->HasProvisionalClass(ClassEnAdjectiveOrAdverb))) {
        adjectiveOrAdverb(i);
        return;
    }
    if (afterLikeWord(i)) return;
    if (prepositionOrAdverb(i)) return;
    if (cls(i) == ClassEnConjunctionOrPreposition) conjunctionOrPreposition(i);
}

// "at home": a one-word prepositional group.
bool TParticleRules::homeAfterPreposition(int i) {
    if (!s.WordIs(i, u"home"_s) || !s.WordCategoryIs(i - 1, CatPreposition)) return false;
    if (s.IsInNounGroup(i + 1) && i != 1) return false;
    chooseClass(i, ClassEnNounSingular);
    if (!s.IsInNounGroup(i)) {
        if (s.IsWordInGroup(i)) words->DeleteGroupOfWord(i);
        if (words->AddGroup(i, GroupTypeNoun) < 0) return true;
        s.SetGroupHead(i, false);
    }
    setGroupKind(i, KindPrepositional);
    return true;
}

// "they own a house": the verb "own2" after a subject pronoun, a modal or an infinitive marker.
bool TParticleRules::own(int i) {
    const int d = i - 1, n = i + 1;
    const bool nextDeterminesGroup =
        s.IsInNounGroup(n) && (s.WordCategoryIs(n, CatDeterminer) || cls(n) == ClassEnNounPlural);
    const bool verb = s.WordInList(d, OwnAfter) ||
                      (s.WordInList(d, ParticlesInfinitiveMarkers) && s.IsOneWordNounGroup(i)) ||
                      (s.WordIs(d, u"later"_s) && s.WordInList(d - 1, OwnAfter)) ||
                      (s.WordInList(d, u"<who><which><that>"_tags) && nextDeterminesGroup) ||
                      (cls(d) == ClassEnNounPlural && !s.HasFiniteVerbBefore(d) && nextDeterminesGroup);
    if (!verb) return false;
    if (s.IsOneWordNounGroup(i)) s.DeleteOneWordGroup(i);
    w(i)->SetText(u"own2"_s);
    decided(i);
    return true;
}

void TParticleRules::provided(int i) {
    const int n = i + 1;
    const int before = s.SkipAdverbialsAndNot(i - 1, true);
    if (s.BaseFormInList(before, u"<be><have><hast>"_tags) || s.WordInList(n, u"<for><with><by>"_tags)) {
        chooseVerb(i);
        return;
    }
    if (s.IsInNounGroup(n)) {
        const int after = s.SkipAdverbialPhrases(s.SkipBareNounGroups(n, false, true), false);
        if (s.IsFiniteVerbForm(after)) {
            chooseCategory(i, CatConjunction, ClassEnConjunction);
            return;
        }
    }
    s.ReplaceWordText(i, u"provided2"_s, false);
    decided(i);
}

void TParticleRules::forward(int i) {
    if (s.WordClassInSet(i, S1)) {
        chooseCategory(i, CatAdjective, ClassEnAdjective);
        attach(i);
    } else if (s.WordInList(i + 1, u"<us><me><him><it><them>"_tags) || s.WordIs(i - 1, u"to"_s) ||
               s.WordInList(s.SkipAdverbialsAndNot(i - 1, true), ForwardVerbAfter)) {
        chooseVerb(i);
    } else {
        chooseCategory(i, CatAdverb, ClassEnAdverb);
    }
}

// "Please close the door": the word opens the sentence (after "please", "do" or adverbs at most) and a
// noun group follows it.
bool TParticleRules::isCommandBeforeGroup(int i) {
    int k = i - 1;
    while (s.IsValidIndex(k) &&
           (s.WordInList(k, u"<please><do><,>"_tags, true) || s.WordCategoryIs(k, CatAdverb)))
        --k;
    return k < 0 && s.IsInNounGroup(i + 1) && s.IsNounGroupFirst(i + 1);
}

void TParticleRules::close(int i) {
    // The verb first: a word the lexicon reads as a verb opening a request ("Close the door") or after a
    // modal or "to" stays the verb whatever class the homograph passes gave it.
    if (s.WordInList(s.SkipAdverbialsAndNot(i - 1, true), CloseVerbAfter) || isCommandBeforeGroup(i)) {
        chooseVerb(i);
    } else if (s.WordClassInSet(i, S2)) {
        chooseCategory(i, CatAdjective, ClassEnAdjective);
        attach(i);
    } else if (s.WordCategoryIs(i + 1, CatNoun)) {
        chooseCategory(i, CatAdjective, ClassEnAdjective);
        attach(i);
    } else {
        chooseCategory(i, CatAdverb, ClassEnAdverb);
    }
}

// "near the station", "near Kassel": a preposition before a group or a name; "came near": an adverb.
void TParticleRules::near(int i) {
    const int d = i - 1, n = i + 1;
    const bool beforeName = isUngroupedName(n) && !s.WordCategoryIs(n, CatNoun);
    if (s.WordClassInSet(i, S1)) {
        chooseCategory(i, CatAdjective, ClassEnAdjective);
        attach(i);
    } else if (beforeName) {
        // Before a place's name without an article the German says "bei" ("bei Kassel").
        chooseCategory(i, CatPreposition, ClassEnPreposition);
        setClass(i, ClassEnPreposition);
        w(i)->ReplaceTranslations(u"bei *61 $3"_s, false);
    } else if (!s.WordClassInSet(n, NounGroupOpeners) || s.WordClassInSet(d, AfterNearAdverb)) {
        chooseCategory(i, CatAdverb, ClassEnAdverb);
        // "near" that closes its clause says where, not how much ("The station is near", "Come near"): "in
        // der Nähe", after a word of degree "nah" ("very near": sehr nah); before a word it modifies it may
        // stay "fast".
        if (s.TargetLanguage == TargetGerman &&
            (!s.IsValidIndex(n) || s.WordInList(n, u"<.><,><;><!><?><and><but><or>"_tags)))
            w(i)->ReplaceTranslations(s.WordInList(d, u"<very><quite><so><too><fairly><really><pretty>"_tags)
                                          ? u"nah *69"_s
                                          : u"in der Nähe *69"_s,
                                      false);
    } else {
        chooseCategory(i, CatPreposition, ClassEnPreposition);
        setClass(i, ClassEnPreposition);
        s.RemoveFromNounGroup(i);
        setGroupKind(n, KindPrepositional);
        // Going or coming near a place is going into its nearness: "nicht in die Nähe des Flusses gehen";
        // walking or living near it keeps "in der Nähe".
        if (s.TargetLanguage == TargetGerman && s.IsVerbWord(d) &&
            s.BaseFormInList(d, u"<go><come><get><move>"_tags))
            w(i)->ReplaceTranslations(u"in die Nähe *61 $2"_s, false);
    }
}

TWordClass TParticleRules::adjectiveOrAdverbClass(int i) {
    const int d = i - 1, n = i + 1;
    if (s.WordIs(i, u"first"_s)) {
        const bool nounHead = s.IsInNounGroup(i) && s.WordCategoryIs(s.GetNounGroupHead(i), CatNoun);
        const bool nextNominal = s.WordCategoryIs(n, CatNoun) || s.WordCategoryIs(n, CatAdjective);
        const bool adverb = (!nounHead || !nextNominal) && !s.WordCategoryIs(d, CatDeterminer) &&
                            !s.IsCardinalNumber(n) &&
                            !s.WordInList(n, u"<-><\u0097><\u2014><few><many>"_tags);
        return adverb ? ClassEnAdverb : ClassEnAdjective;
    }
    if (s.WordIs(i, u"dead"_s))
        return s.WordCategoryIs(n, CatAdjective) || s.WordCategoryIs(n, CatAdverb) ? ClassEnAdverb
                                                                                   : ClassEnAdjective;
    if (s.WordIs(i, u"still"_s)) {
        if (s.WordClassInSet(n, FiniteBaseClasses) && !s.BaseFormIs(n, u"be"_s)) return ClassEnAdverb;
        if (s.BaseFormIs(d, u"be"_s) &&
            (s.WordCategoryIs(n, CatNumeral) || s.WordClassIs(n, ClassEnNumeral) ||
             s.WordHasFeature(n, FeatMeasureUnit) || s.BaseFormInList(n, LargeNumberWords)))
            return ClassEnAdverb;
    }
    if (s.WordIs(i, u"hard"_s) && s.WordCategoryIs(n, CatAdjective)) return ClassEnAdjective;
    if (s.WordCategoryIs(n, CatNoun)) return ClassEnAdjective;
    if (s.WordInList(i, u"<further><better>"_tags) && s.IsInNounGroup(i) && !s.IsNounGroupLast(i))
        return ClassEnAdjective;
    const int o = s.FindCategoryInSet(d, CategorySetOf({CatVerb}), true);
    const bool inGroup = s.IsInNounGroup(i);
    if (!s.WordInList(o, ParticlesBeForms)) {
        if (inGroup && !s.IsNounGroupFirst(i) && s.WordClassInSet(d, ParticlesArticles))
            return ClassEnAdjective;
        if (inGroup && !s.IsNounGroupFirst(i) && !s.IsNounGroupLast(i) && s.WordClassInSet(d, PreNominal))
            return ClassEnAdjective;
        return ClassEnAdverb;
    }
    if (s.WordIs(i, u"round"_s)) return ClassEnAdjective;
    if (s.WordIs(i, u"outside"_s)) return ClassEnAdverb;
    if (s.WordIs(i, u"still"_s) && s.IsNounGroupFirst(i)) return ClassEnAdverb;
    if (s.WordIs(n, u"not"_s) && primary(i) == CatAdjective) return ClassEnAdjective;
    if (s.WordClassInSet(n, WordClassSetOf({ClassEnIngForm, ClassEnEdForm, ClassEnPastParticiple})) ||
        s.WordCategoryIs(n, CatAdjective) || s.WordCategoryIs(n, CatAdverb))
        return ClassEnAdverb;
    return ClassEnAdjective;
}

void TParticleRules::adjectiveOrAdverb(int i) {
    const TWordClass wordClass = adjectiveOrAdverbClass(i);
    if (wordClass == ClassEnAdjective) {
        chooseCategory(i, CatAdjective, ClassEnAdjective);
        setClass(i, ClassEnAdjective);
        attach(i);
        return;
    }
    chooseCategory(i, CatAdverb, ClassEnAdverb);
    setClass(i, ClassEnAdverb);
    if (TBaseExprGroup* g = NounGroupAt(s, i)) {
        // At the group's edge (only adverbs and conjunctions between it and the first or last word).
        const auto light = [this](int k) {
            return s.WordCategoryIs(k, CatAdverb) || s.WordCategoryIs(k, CatConjunction);
        };
        bool leadingEdge = true, trailingEdge = true;
        for (int k = g->First; k < i; ++k)
            leadingEdge = leadingEdge && light(k);
        for (int k = i + 1; k <= g->Last; ++k)
            trailingEdge = trailingEdge && light(k);
        if (leadingEdge && trailingEdge) {
            s.DeleteOneWordGroup(i);
            if (s.IsInNounGroup(i)) words->DeleteGroupOfWord(i);
        } else if (leadingEdge) {
            MoveGroupStart(s, i, i + 1);
        } else if (trailingEdge) {
            MoveGroupEnd(s, i, i - 1);
        } else {
            return;
        }
    }
    s.DetachAdverbFromGroup(i);
}

// The word before its group, "after" and the class-96 words: conjunction before a clause, preposition
// before a group, adverb otherwise.
bool TParticleRules::afterLikeWord(int i) {
    TBaseExprWord* word = w(i);
    const bool after = s.WordIs(i, u"after"_s);
    if (!(cls(i) == ClassEnAdverbPrepositionOrConjunction ||
          ReadingClassesAre(word, {ClassEnPreposition, ClassEnConjunction, ClassEnAdverb}) || after))
        return false;
    const int d = i - 1, n = i + 1, e = i + 2;
    // The word that carries n's group: n itself, or the group an adjective at n stands before.
    int groupWord = -1;
    if (s.IsInNounGroup(n))
        groupWord = n;
    else if (s.IsAdjectivalBeforeGroup(n))
        groupWord = s.IsInNounGroup(n + 1) ? n + 1 : n + 3;
    if (groupWord >= 0) {
        if (s.WordInList(d, u"<the><an>"_tags) && s.IsOneWordNounGroup(d)) {
            words->DeleteGroupOfWord(d);
            MoveGroupStart(s, groupWord, d);
            setClass(i, ClassEnAdverb);
        } else if (s.WordIs(i, u"since"_s) && s.WordIs(n, u"what"_s) && s.IsInBareNounGroup(e) &&
                   s.IsFiniteVerbForm(s.GetGroupLast(e) + 1)) {
            chooseClass(i, ClassEnConjunction);
        } else if (s.WordIs(i, u"since"_s) && s.BaseFormIs(d, u"have"_s) &&
                   s.WordClassInSet(n, ParticlesPastForms)) {
            chooseClass(i, ClassEnAdverb);
        } else {
            int o = groupWord;
            if ((s.WordInList(n, u"<one><many><some>"_tags) || s.IsCardinalNumber(n)) &&
                s.WordIs(n + 1, u"of"_s) && s.IsInNounGroup(n + 2) && NounGroupAt(s, n + 2)->Number == 2)
                o = n + 2;
            const int t = s.SkipAdverbialPhrases(s.GetGroupLast(o) + 1, false);
            const bool pastAfterBeing =
                s.WordClassInSet(t, ParticlesPastForms) && s.WordIs(t - 1, u"being"_s);
            const bool clause = ((s.IsFiniteVerbWord(t) || s.IsLikelyFinitePast(t, LikelyFiniteLimit)) &&
                                 cls(t) != ClassEnIngForm && !pastAfterBeing) ||
                                (s.WordIs(n, u"you"_s) && s.WordClassInSet(t, YouVerbBeforeObject) &&
                                 s.WordInList(t + 1, ObjectPronouns));
            chooseClass(i, clause ? ClassEnConjunction : ClassEnPreposition);
            setGroupKind(groupWord, clause ? KindSubject : KindPrepositional);
        }
    } else if (after && s.WordCategoryIs(n, CatAdverb) && s.IsInBareNounGroup(e)) {
        chooseClass(i, ClassEnPreposition);
        MoveGroupStart(s, e, n);
        setGroupKind(n, KindPrepositional);
    } else if (s.IsExistentialThere(n)) {
        chooseClass(i, ClassEnConjunction);
    } else {
        chooseClass(i, ClassEnAdverb);
    }
    return true;
}

// "about ten", "about a week", "a fraction": the quantity after "about".
bool TParticleRules::aboutBeforeQuantity(int i) {
    const int n = i + 1, e = i + 2;
    return s.WordIs(i, u"about"_s) &&
           (s.IsCardinalNumber(n) || s.BaseFormInCategory(n, u"fraction$"_s) ||
            (s.WordInList(n, u"<a><an><one>"_tags) && s.BaseFormInCategory(e, u"time$"_s)));
}

// "turned off": a past form, a preposition and the pair a key of the main dictionary.
bool TParticleRules::isPhrasalParticle(int i) {
    const int d = i - 1, c = i - 2;
    if (cls(d) != ClassEnPreposition || !s.WordClassInSet(c, ParticlesPastForms)) return false;
    TDictionariesSubset* subset = w(i)->Subset;
    if (!subset || !subset->MainDictionary) return false;
    int index = -1;
    return subset->MainDictionary->FindWord(w(c)->BaseForm + u' ' + w(d)->Text, index);
}

// "in London" before the names have groups: a capitalised name or a noun standing alone.
bool TParticleRules::isUngroupedName(int n) {
    if (!s.IsValidIndex(n) || s.IsWordInGroup(n)) return false;
    TBaseExprWord* word = w(n);
    return s.WordCategoryIs(n, CatNoun) || s.IsUnknownCapitalized(n) ||
           (word->IsCapitalized() && !word->SentenceStart && word->Category != CatPronoun);
}

bool TParticleRules::prepositionOrAdverb(int i) {
    TBaseExprWord* word = w(i);
    const bool overOff = s.WordInList(i, u"<off><over>"_tags);
    if (!(ReadingClassesAre(word, {ClassEnPreposition, ClassEnAdverb}) || overOff)) return false;
    if (!(cls(i) != ClassEnAdverb || s.WordInList(i, PhrasalParticles))) return false;
    const int d = i - 1, n = i + 1;
    const bool phrasal = isPhrasalParticle(i);
    if (cls(d) == ClassEnPreposition && !phrasal) {
        chooseClass(i, ClassEnAdverb);
        word->AddFeature(FeatAdverbMayBePreposition);
        if (s.IsInNounGroup(n)) MoveGroupStart(s, n, i);
        return true;
    }
    if (aboutBeforeQuantity(i)) {
        chooseClass(i, ClassEnAdverb);
        if (s.IsInNounGroup(n)) {
            if (s.IsInNounGroup(i) && !s.InSameGroup(i, n)) words->DeleteGroupOfWord(i);
            MoveGroupStart(s, n, i);
            if (s.GroupKindIs(i, KindPrepositional) && !s.WordCategoryIs(d, CatPreposition))
                setGroupKind(i, KindNoFunction);
        }
        return true;
    }
    if (s.IsStrandedAbout(i)) {
        decided(i);
        return true;
    }
    if (s.IsInNounGroup(n)) {
        chooseClass(i, ClassEnPreposition);
        TBaseExprGroup* g = NounGroupAt(s, n);
        if (g->First <= i) {
            // The group ran over the word: its part before the word stands alone, the rest follows it.
            const int first = g->First;
            const TGroupKind kind = g->Kind;
            if (first < i) {
                SplitGroupBefore(s, n, KindPrepositional, first);
                MoveGroupEnd(s, first, i - 1);
                if (TBaseExprGroup* before = NounGroupAt(s, first)) {
                    before->SetKind(kind);
                    s.SetGroupHead(i - 1, true);
                }
            } else {
                MoveGroupStart(s, n, n);
            }
        }
        setGroupKind(n, KindPrepositional);
    } else if (s.WordClassIs(n, ClassEnEdForm) && EdUseOf(w(n)) == 0 && s.IsInNounGroup(n + 1)) {
        chooseClass(i, ClassEnPreposition);
        w(n)->CategoryMark1 = EdUseAdjectival;
        attach(n);
    } else if (s.WordInList(n, u"<that><that of>"_tags) || isUngroupedName(n) ||
               (s.WordIs(i, u"by"_s) && s.IsClauseEnd(i) && s.SentenceEndContains(u":"_s)) ||
               (s.WordIs(i, u"over"_s) && s.WordIs(n, u"how"_s))) {
        chooseClass(i, ClassEnPreposition);
    } else {
        chooseClass(i, ClassEnAdverb);
    }
    return true;
}

void TParticleRules::conjunctionOrPreposition(int i) {
    const int d = i - 1, n = i + 1;
    const bool nGrouped = s.IsInNounGroup(n);
    const int o = s.SkipPrepositionalPhrases(nGrouped ? s.GetGroupLast(n) + 1 : n + 1, false, false, false);
    // A noun-or-verb word there is the verb when an -ing form, "to" or a determined object follows it
    // ("until the light starts flashing", "before the film starts to play").
    // A word with a verb reading before "again", "soon" and the like closes such a clause too ("until the
    // shops open again").
    const bool undecidedVerb =
        s.IsValidIndex(o) && !s.WordCategoryIs(o, CatVerb) && w(o)->HasMeaningOfCategory(CatVerb) &&
        ((s.WordCategoryIs(o, CatUndecided) &&
          (s.WordClassIs(o + 1, ClassEnIngForm) ||
           s.WordInList(o + 1, u"<to><the><a><an><my><your><his><her><its><our><their>"_tags, true))) ||
         s.WordInList(o + 1, u"<again><soon><later><today><tomorrow>"_tags, true));
    const bool verbAfter = s.WordCategoryIs(o, CatVerb) || (nGrouped && undecidedVerb);
    const auto conjunction = [&](bool subject) {
        chooseClass(i, ClassEnConjunction);
        if (subject) setGroupKind(n, KindSubject);
    };
    const auto preposition = [&] {
        chooseClass(i, ClassEnPreposition);
        setGroupKind(n, KindPrepositional);
    };
    if (s.WordIs(i, u"for"_s)) {
        if (s.WordInList(n, u"<I><he><she><we><they>"_tags) || s.IsExistentialThere(n) ||
            s.WordIs(n, u","_s)) {
            conjunction(false);
        } else if ((s.AfterDoubleHyphen || s.WordIs(d, u","_s)) && nGrouped && verbAfter &&
                   !s.WordClassInSet(o, NotClauseVerbAfterFor)) {
            conjunction(true);
        } else if (s.WordCategoryIs(n, CatAdverb) && !nGrouped && s.IsInNounGroup(n + 1)) {
            chooseClass(i, ClassEnPreposition);
            MoveGroupStart(s, n + 1, n);
            setGroupKind(n, KindPrepositional);
        } else {
            preposition();
        }
        return;
    }
    if (nGrouped && verbAfter && cls(o) != ClassEnIngForm) {
        conjunction(true);
    } else if (nGrouped) {
        preposition();
    } else if (s.WordIs(i, u"until"_s) && s.WordIs(n, u"that"_s) && s.IsInNounGroup(n + 1) &&
               s.BaseFormInCategory(s.GetNounGroupHead(n + 1), u"time$"_s)) {
        chooseClass(i, ClassEnPreposition);
        MoveGroupStart(s, n + 1, n);
        setGroupKind(n, KindPrepositional);
    } else {
        chooseClass(i, ClassEnConjunction);
    }
}

void TParticleRules::AboutAndPastForms(int i) {
    const int d = i - 1, n = i + 1;
    if (s.WordIs(i, u"about"_s)) {
        TBaseExprWord* word = w(i);
        if (aboutBeforeQuantity(i)) {
            if (s.TargetLanguage == TargetPolish)
                word->ReplaceTranslations(u"około $2"_s, false);
            else if (s.TargetLanguage == TargetFrench)
                word->ReplaceTranslations(u"environ"_s, false);
            else if (s.TargetLanguage == TargetGerman && s.IsCardinalNumber(n) &&
                     !s.BaseFormInList(
                         d, u"<talk><speak><think><know><hear><read><write><ask><worry><care><forget>"
                            u"<learn><tell><complain><dream><argue><joke><laugh><say><sing><teach>"_tags))
                // "about 20 euros", "in about two minutes": about so many, not a topic ("talk about two
                // books").
                word->ReplaceTranslations(u"etwa"_s, false);
        } else if (s.WordCategoryIs(d, CatPreposition)) {
            if (s.TargetLanguage == TargetPolish) word->ReplaceTranslations(u"około"_s, false);
        } else if (word->Category == CatPreposition) {
            TBaseExprWord* next = w(n);
            const bool numberToken = s.WordHasFeature(n, FeatNumberLike);
            const bool quantityDeterminer = s.WordCategoryIs(n, CatDeterminer) &&
                                            next->Meanings.FindGrammarCode(CatDeterminer) == u"55"_s;
            if (numberToken || quantityDeterminer) s.ReplaceWordText(i, u"about2"_s, false);
        }
    }
    if (cls(i) == ClassEnEdForm && cls(d) == ClassEnPreposition) {
        TBaseExprWord* word = w(i);
        word->CategoryMark1 = EdUseAdjectival;
        setClass(i, ClassEnPastParticiple);
        attach(i);
        word->AddDebugMarker(u"[ED_PO_PRZYIM(B)]"_s);
    }
}

} // namespace

bool TExpressionEn::IsStrandedAbout(int a) {
    TBaseExprWords* words = GetWords();
    if (!IsValidIndex(a) || !words->GetWord(a)->ProducesOutput || !WordIs(a, u"about"_s)) return false;
    const bool endsClause = IsClauseEnd(a) || WordInList(a + 1, u"<and><,>"_tags) || IsFiniteVerbWord(a + 1);
    if (!endsClause) return false;
    const bool question = SentenceEndContains(u"?"_s) ||
                          (a > 0 && FindWordInRange(0, a - 1, u"<that><that3><that5><what>"_tags) >= 0) ||
                          IsInfinitiveAfterTo(a - 1);
    if (!question) return false;
    TBaseExprWord* w = words->GetWord(a);
    w->ChooseMeaningOfClass(WordClassSetOf({ClassEnPreposition}), false);
    w->SetWordClass(ClassEnPreposition);
    return true;
}

void TExpressionEn::ResolveParticles() {
    // "by tomorrow", "until tonight": the deadline of a day named by an adverb is one time adverb in German
    // ("bis morgen", "bis heute Abend"), placed as the adverb is; "by" is no adverb of its own then ("mal").
    if (TargetLanguage == TargetGerman) {
        static constexpr struct {
            QStringView Day;
            QStringView Deadline;
        } deadlines[] = {
            {u"tomorrow", u"bis morgen"}, {u"today", u"bis heute"}, {u"tonight", u"bis heute Abend"}};
        TBaseExprWords* words = GetWords();
        for (int i = 0; i + 1 < words->GetCount(); ++i) {
            if (!WordInList(i, u"<by><until><till>"_tags, true)) continue;
            TBaseExprWord* day = words->GetWord(i + 1);
            if (IsValidIndex(i + 2) && words->GetWord(i + 2)->HasMeaningOfCategory(CatNoun)) continue;
            for (const auto& d : deadlines) {
                if (!WordIs(i + 1, d.Day.toString(), true) || !day->HasMeaningOfCategory(CatAdverb)) continue;
                day->FixedRendering = d.Deadline.toString();
                words->DeleteWord(i);
                break;
            }
        }
    }
    SetProvisionalClasses(*this);
    TParticleRules rules(*this);
    for (int i = 0; i < GetWords()->GetCount(); ++i) {
        rules.Word(i);
        rules.AboutAndPastForms(i);
    }
    RestoreProvisionalClasses(*this);
}

} // namespace wf
