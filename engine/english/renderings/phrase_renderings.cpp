// Renderings of function words and fixed phrases: conjunctions ("since", "so", "as", "given that"),
// relative "whose", particles ("just", "even"), multi-word tokens joined earlier ("too much", "one
// another", "for a long time", "the former" ...), capitalised nouns of names ("Cup", "Centre", "Bay"),
// "sir", "ago" and a few greetings. One chain of rules per word: the first that fits applies.

#include "engine/english/analysis.h"

#include "engine/engine_codes.h"
#include "engine/english/common/target_codes.h"
#include "engine/sentences/sentence_state.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "engine/words/meanings.h"

namespace wf {

using namespace english;
using namespace Qt::StringLiterals;

namespace {

// The value of EdUseOf that the rules for "referred to", "following" and "called" ask for: the -ed
// form used as an adjective, as in "a man called John".
constexpr int EdAdjectival = 1;
// The value of IngUseOf that marks an -ing form used as a noun; the rules for "having",
// "following" and "speaking" depend on it.
constexpr int IngNominal = 2;
// Compared with a verb's FormCode in rule 1: a verb with this code tells nothing of the tense, so
// the rule goes on to the main verb of the clause.
constexpr int TenseCodeOfInfinitive = 0;

// Asked in rule 17 after "see for" and "hear for". The list holds the numbered tokens such as
// <self1> beside the plain words, since the match is on the token's text.
const TTagList ReflexiveWords{
    u"<self1><self1V><self2><myself><yourself><thyself><himself><herself><itself><ourselves><yourselves>"
    u"<themselves><oneself>"};
// A word of this list right after "just" turns it into "only" ("just a few", "just because").
// Cardinal numerals do the same but are asked for separately, as they are no closed list.
const TTagList JustBefore{u"<a><an><because><a few><many><few><little>"};
// Every text the rules below ask of the word itself: a word not among them skips those questions.
const TTagList PhraseRenderingsRuleWords{
    u"<No.><ago><and><as><back><called><even><every><following><for a long time>"
    u"<friend><given><having><intellectual life><it1><just><like this><many more>"
    u"<no more><one another><people><peoples><since><sir><so><sorry><speaking>"
    u"<the former><too much><very much><vice><welcome><well><whose>"};

// Grammar classes of nouns, pronouns and adjectives that may stand before a subject-like "so" or "refer".
bool inNominalClasses(TWordClass c, bool wide) {
    // The ranges lean on the order of the enumerators in TWordClass: a class added or moved
    // between two of these bounds changes what counts as nominal here, without any error from the
    // compiler.
    if ((c >= ClassEnNounSingular && c <= ClassEnNounModifierOrVerb) ||
        (c >= ClassEnNounAdjectiveOrModifier && c <= ClassEnPluralNounOrThirdPerson) ||
        (c >= ClassEnPluralNominal && c <= ClassEnPluralNominalGenitive) || c == ClassEnGenitiveNoun ||
        c == ClassEnGenitivePlural)
        return true;
    // The wide reading adds numerals, possessives and the range of determiners, for words that can
    // open a subject. "So" at the start of a sentence asks for it, "refer" keeps to the narrow
    // one.
    return wide && (c == ClassEnNumeral || c == ClassEnPronounOrNumeral || c == ClassEnPossessiveDeterminer ||
                    c == ClassEnPossessivePronounOrDeterminer ||
                    (c >= ClassEnDefiniteArticle && c <= ClassEnLastDeterminer));
}

} // namespace

// What "as" at i opens: a clause whose subject follows it and whose finite verb is "be" with a predicate,
// "have" with an object or a modal gives a state or a possibility, the cause of what the sentence says
// (AsOpensCause); one whose verb, after a modal or alone, is a verb of knowing or saying and closes it before
// a comma or the end tells the manner ("as you know", "as I said": wie, AsOpensManner). A comparison ("as
// tall as", "such as", "the same as") is neither.
int TExpressionEn::asClauseKind(int i) {
    // Words that, standing shortly before "as", make it the second half of a comparison or of a
    // fixed pair such as "as soon as" or "as well as".
    static const TTagList Compared{u"<as><such><same><so><just><soon><long><well><far><much><many>"};
    static const TTagList Copulas{u"<is><are><was><were><am><'s><'re>"};
    static const TTagList Possessing{u"<has><have><had>"};
    static const TTagList Modals{u"<may><might><can><could><will><would><must><should><cannot>"};
    // Matched by base form, so "said" and "knew" are found through "say" and "know"; the three
    // lists above are matched by the text itself and need each form written out.
    static const TTagList Knowing{
        u"<know><expect><imagine><guess><see><say><mention><remember><notice><suspect>"
        u"<agree><explain><promise><announce><predict><request>"};
    // Looks back over at most three words. In "as tall as" the second "as" finds the first one two
    // places back and is left alone; an "as" that opens the sentence has nothing to look at and
    // passes.
    for (int k = i - 1; k >= 0 && k >= i - 3; --k)
        if (WordInList(k, Compared)) return AsOpensNeither;
    // A clause needs a subject right after "as". The end of the sentence, a comma or a verb in
    // that place ("as shown") rules the clause out.
    if (!IsValidIndex(i + 1) || WordIs(i + 1, u","_s) || IsVerbOrAuxiliary(i + 1)) return AsOpensNeither;
    // The end of the sentence counts as closing too, so "as you know" is recognised with or
    // without a punctuation mark after it.
    const auto closes = [&](int k) { return !IsValidIndex(k) || WordInList(k, u"<,><.><!><;>"_tags); };
    int v = -1;
    // The search starts at i + 2 because i + 1 belongs to the subject, and gives up after i + 6.
    // The word lists are asked before IsFiniteVerb, so that "is", "has" or "can" is kept in v for
    // the tests below and not judged as a full verb. In "as you know," the verb at i + 2 is a verb
    // of knowing and the comma closes it: manner. In "as the train left" the verb is neither
    // helper nor knowing: neither.
    for (int k = i + 2; k < GetWords()->GetCount() && k <= i + 6 && v < 0; ++k) {
        if (WordIs(k, u","_s)) return AsOpensNeither;
        if (WordInList(k, Copulas) || WordInList(k, Possessing) || WordInList(k, Modals))
            v = k;
        else if (IsFiniteVerb(k))
            return BaseFormInList(k, Knowing) && closes(k + 1) ? AsOpensManner : AsOpensNeither;
    }
    // No verb within reach, or a helper verb with nothing after it ("as it was,"), gives no state
    // to take as a cause. Past this line v + 1 is a valid index, which the next line needs.
    if (v < 0 || closes(v + 1)) return AsOpensNeither;
    const TWordClass next = GetWords()->GetWord(v + 1)->WordClass;
    const bool participle = next == ClassEnIngForm || next == ClassEnEdForm || next == ClassEnPastParticiple;
    // "As it was late": the word after "was" is no participle, so the clause gives a cause, and so
    // does "as he had a car". With a participle the verb is a compound tense or a passive: "as he
    // has said," tells the manner, while "as it was raining" is an event and stays neither.
    if (WordInList(v, Copulas) || WordInList(v, Possessing)) {
        if (!participle) return AsOpensCause;
        return BaseFormInList(v + 1, Knowing) && closes(v + 2) ? AsOpensManner : AsOpensNeither;
    }
    // After a modal the deciding word is the infinitive, found behind a possible "not". "As you
    // can see," gives manner; "as a drill may damage the thread" gives cause, since "damage" is
    // not in Knowing; a verb of knowing with an object after it gives neither.
    int after = v + 1;
    if (WordIs(after, u"not"_s)) ++after;
    // Skipping "not" can step past the end, as in "as he could not"; the base form must not be
    // asked there.
    if (!IsValidIndex(after)) return AsOpensNeither;
    if (BaseFormInList(after, Knowing)) return closes(after + 1) ? AsOpensManner : AsOpensNeither;
    return AsOpensCause;
}

// One chain of word rules.
void TExpressionEn::SelectPhraseTranslations() {
    TBaseExprWords* words = GetWords();
    const int target = TargetLanguage;
    const bool polish = target == TargetPolish;
    // Returns null outside the sentence. The helpers below likewise answer false, ClassNotSet or
    // null for such an index, so the rules may ask them about neighbours of the first and last
    // word without a check of their own.
    auto word = [&](int k) -> TBaseExprWord* { return IsValidIndex(k) ? words->GetWord(k) : nullptr; };
    // The literal's length from its type: no count of its characters at each question.
    auto is = [&]<std::size_t N>(int k, const char16_t(&text)[N]) {
        // N counts the terminating zero of the literal, hence the minus one.
        return IsValidIndex(k) && WordIs(k, QStringView(text, qsizetype(N) - 1));
    };
    auto in = [&](int k, const auto& list) { return IsValidIndex(k) && WordInList(k, list); };
    auto classOf = [&](int k) {
        return IsValidIndex(k) ? words->GetWord(k)->WordClass : TWordClass(ClassNotSet);
    };
    // Either sign of a capital is enough: the mark on the word or the upper case it had before.
    auto capitalised = [&](int k) {
        const TBaseExprWord* w = word(k);
        return w && (w->CapitalizedMark || w->HadUpperCase());
    };
    auto groupOf = [&](int k) -> TBaseExprGroup* {
        return IsValidIndex(k) && IsWordInGroup(k) ? words->GetWord(k)->GetGroup() : nullptr;
    };

    // The trace names the rule each word took (the first that fits).
    auto taken = [&](int i, QStringView rule) {
        if (TracingRules()) TraceRule(u"SelectPhraseTranslations", *this, i, rule);
    };

    // The rules change translations, features and groups but insert or remove no words, so i, p
    // and n stay true through the whole body. Their order matters: a rule that applies ends the
    // pass for its word, and one whose inner conditions fail lets the word go on down the chain.
    for (int i = 0; i < words->GetCount(); ++i) {
        TBaseExprWord* w = words->GetWord(i);
        const int p = i - 1;
        const int n = i + 1;
        // is(i, text), answered false at once for a word that is none of the texts (the rules change no
        // word's text before asking).
        const bool ruleWord = WordInList(i, PhraseRenderingsRuleWords);
        auto self = [&]<std::size_t N>(const char16_t(&text)[N]) {
            // A text asked through self but absent from PhraseRenderingsRuleWords makes the rule
            // silently never match where assertions are off. Add the text to the list together
            // with the rule.
            Q_ASSERT(ruleWord || !is(i, text)); // every text asked here belongs in PhraseRenderingsRuleWords
            return ruleWord && is(i, text);
        };
        // For other targets this does nothing, yet the rule around it still claims the word: the
        // continue after it keeps later rules away whatever the target.
        auto polishRender = [&](const QString& text) {
            if (polish) w->ReplaceTranslations(text, false);
        };
        // For rules that serve several targets: of a row of such calls, the one for the current
        // target takes effect and the others do nothing.
        auto renderFor = [&](int forTarget, const QString& text) {
            if (target == forTarget) w->ReplaceTranslations(text, false);
        };
        // A capitalised "Cup" or "Centre" made its group's head again after a new rendering.
        auto renderHead = [&](const QString& text) {
            if (!polish) return;
            w->ReplaceTranslations(text, false);
            if (w->HasFeature(FeatGroupHead)) SetGroupHead(i, false);
        };

        // 1. "since" as a conjunction.
        if (self(u"since") && WordCategoryIs(i, CatConjunction)) {
            // The verb of the clause tells a "since" of time from one of reason. The first finite
            // verb after the word is taken; if none follows, v stays -1, word(v) is null and the
            // translation is left as it was, though the word still counts as done.
            int v = -1;
            for (int k = n; k < words->GetCount() && v < 0; ++k)
                if (IsFiniteVerb(k)) v = k;
            if (v >= 0 && word(v)->FormCode == TenseCodeOfInfinitive) v = FindClauseMainVerb(v, false);
            if (TBaseExprWord* vw = word(v)) {
                const int tense = vw->FormCode;
                // Aspect goes before tense: a verb with aspect 3 or 4 gives "odkąd" (from the time
                // that) even when its tense code, say 1, would give "ponieważ" (because). A tense
                // code named in neither branch leaves the translation unchanged.
                if (vw->Aspect == 3 || vw->Aspect == 4)
                    polishRender(u"odkąd"_s);
                else if (tense == 1 || tense == 3 || tense == 4 || tense == 6 || tense == 8)
                    polishRender(u"ponieważ"_s);
                else if (tense == 2)
                    polishRender(u"odkąd"_s);
            }
            taken(i, u"1 'since' as a conjunction");
            continue;
        }
        // 2. relative "whose".
        if (self(u"whose") && !IsAtQuestionStart(i)) {
            // Walks back to the nearest word in a noun group, which is taken as what "whose"
            // refers to. With none before it f ends at -1 and nothing is set.
            int f = p;
            while (f >= 0 && !IsInNounGroup(f))
                --f;
            if (f >= 0) {
                if (target == TargetGerman) {
                    // German keeps the word's own translation and gets just the case; gender and
                    // number are to come from the noun before, hence the two features.
                    w->RuleValue2 = CaseGenitive;
                    w->AddFeature(FeatRelatedGenderBack);
                    w->AddFeature(FeatRelatedNumberBack);
                } else if (polish) {
                    // The head of the group before decides: a thing or an animal takes "który" in
                    // the genitive, others "czyj".
                    const int h = GetNounGroupHead(f);
                    if (WordHasFeature(h, FeatThing) || WordHasFeature(h, FeatAnimal)) {
                        w->ReplaceTranslations(u"który *52"_s, false);
                        w->RuleValue2 = CaseGenitive;
                        w->AddFeature(FeatRelatedGenderBack);
                        w->AddFeature(FeatRelatedNumberBack);
                    } else {
                        w->ReplaceTranslations(u"czyj *52"_s, false);
                        // "Czyj" takes gender, number and case from the noun before only when
                        // "whose" closes its own group. With a noun after it in the group these
                        // are not set here.
                        if (IsNounGroupLast(i)) {
                            w->AddFeature(FeatRelatedGenderBack);
                            w->AddFeature(FeatRelatedNumberBack);
                            w->RuleValue2 = CaseGenitive;
                        }
                    }
                }
            }
            taken(i, u"2 relative 'whose'");
            continue;
        }
        // 3. "referred to (as)".
        if (BaseFormIs(i, u"refer"_s)) {
            // Both tests are needed: the class says that the form is a participle, EdUseOf that it
            // is used as an adjective and not as the verb of the clause.
            const bool participle =
                (w->WordClass == ClassEnEdForm || w->WordClass == ClassEnPastParticiple) &&
                EdUseOf(w) == EdAdjectival;
            // "The book referred to": a noun before and no noun group after "to". The Polish verb
            // takes no counterpart of "to", so that word is silenced.
            if (participle && inNominalClasses(classOf(p), false) && is(n, u"to") &&
                !(IsValidIndex(i + 2) && IsInNounGroup(i + 2))) {
                polishRender(u"wzmiankować *8"_s);
                if (polish) word(n)->ProducesOutput = 0;
                taken(i, u"3 'referred to (as)'");
                continue;
            }
            // "Referred to as the king": "to" is at i + 1, "as" at i + 2 and the name given at i +
            // 3. A translation already set by a rule is respected, and a group at i + 3 that is
            // the subject of what follows is not taken for the name.
            if (participle && !w->HasFeature(FeatTranslationSetByRule) && is(n, u"to") && is(i + 2, u"as") &&
                IsValidIndex(i + 3) && IsInNounGroup(i + 3) && !IsInSubjectGroup(i + 3, false)) {
                if (polish) {
                    // The one Polish verb covers "referred to as", so both small words fall
                    // silent, and the name after it goes into the instrumental that "nazywać"
                    // governs.
                    w->ReplaceTranslations(u"nazywać *8 $as:5"_s, false);
                    word(n)->ProducesOutput = 0;
                    word(i + 2)->ProducesOutput = 0;
                    if (TBaseExprGroup* g = groupOf(i + 3)) g->TargetCase = CaseInstrumental;
                }
                taken(i, u"3 'referred to (as)'");
                continue;
            }
        }
        // The word itself and the one before it must both show a capital, as in "World Cup". At
        // the start of the sentence there is no word before, so "Cup" alone there does not count
        // as part of a name.
        const bool capitalPair = capitalised(i) && (capitalised(p) || (word(p) && word(p)->IsCapitalized()));
        // 4, 5. "Cup" and "Centre" in a name.
        if (BaseFormIs(i, u"cup"_s) && capitalPair) {
            renderHead(u"puchar *11"_s);
            taken(i, u"4 'Cup' in a name");
            continue;
        }
        if ((BaseFormIs(i, u"center"_s) || BaseFormIs(i, u"centre"_s)) && capitalPair) {
            renderHead(u"centrum *3"_s);
            taken(i, u"5 'Centre' in a name");
            continue;
        }
        // 6. "just".
        if (self(u"just")) {
            const TBaseExprWord* pw = word(p);
            // Asked before the "just as" case, so "not just as a friend" gives "tylko" (only) and
            // not "właśnie".
            if (is(p, u"not") || (pw && pw->Negation1 > 0) || in(n, JustBefore) || IsCardinalNumeral(n)) {
                polishRender(u"tylko *6"_s);
                taken(i, u"6 'just'");
                continue;
            }
            // "Just as" before a plain noun group or a preposition with its group. A "just" that
            // fits neither case keeps its translation and goes on down the chain.
            if (is(n, u"as") && IsValidIndex(i + 2) &&
                ((IsInNounGroup(i + 2) && !IsInPrepositionalGroup(i + 2)) ||
                 IsPrepositionBeforeGroup(i + 2, true))) {
                polishRender(u"właśnie *6"_s);
                taken(i, u"6 'just'");
                continue;
            }
        }
        // 7. "peoples" (nations): the plural noun sub-entry first, for every target.
        if ((self(u"peoples") && WordCategoryIs(i, CatNoun)) ||
            (self(u"people") &&
             (w->WordClass == ClassEnGenitiveNoun || w->WordClass == ClassEnGenitivePlural) &&
             w->CapitalizedMark)) {
            TCategorySet nouns;
            IncludeInSet(nouns, CatNoun);
            const int reading = w->Meanings.FindCategoryInSet(nouns, 0);
            // With no noun reading there is nothing to reorder, but the Polish text below is set
            // all the same. The other targets get the effect through the reordering alone.
            if (reading >= 0) {
                // The word's own copy of the entry; the dictionary's stays as it is.
                TTransDictionarySubentries& subentries = w->Meanings.GetItem(reading).Entry.Subentries;
                const int k = w->Meanings.GetItem(reading).Entry.IndexOfCode(u"1");
                // Zero means that the sub-entry is first already, so it moves only from a later
                // place.
                if (k > 0) subentries.Move(k, 0);
            }
            polishRender(u"ludy *4"_s);
            taken(i, u"7 'peoples' (nations): the plural noun sub-entry first, for every target");
            continue;
        }
        // 8. "sir".
        if (self(u"sir")) {
            if (polish) {
                // Before a first or last name "sir" is a title, "pan"; elsewhere it is an address,
                // and its group goes into the vocative.
                if (WordHasFeature(n, FeatFirstName) || WordHasFeature(n, FeatLastName))
                    w->ReplaceTranslations(u"pan *01"_s, false);
                else if (TBaseExprGroup* g = groupOf(i))
                    g->SetKind(KindVocative);
            }
            taken(i, u"8 'sir'");
            continue;
        }
        // 9. "vice" before a title.
        if (self(u"vice") && WordHasFeature(n, FeatTitle)) {
            polishRender(u"wice"_s);
            taken(i, u"9 'vice' before a title");
            continue;
        }
        // 10. "too much" before a noun.
        if (self(u"too much") && WordCategoryIs(n, CatNoun)) {
            polishRender(u"za dużo"_s);
            taken(i, u"10 'too much' before a noun");
            continue;
        }
        // 11. "one another".
        if (self(u"one another")) {
            // After "follow" or "succeed" the phrase means a sequence, "one after the other". This
            // is asked first, so it wins over the subject case below.
            if (BaseFormIs(p, u"follow"_s) || BaseFormIs(p, u"succeed"_s)) {
                polishRender(u"jeden po drugim"_s);
                taken(i, u"11 'one another'");
                continue;
            }
            if (GroupKindIs(i, KindSubject)) {
                polishRender(u"jeden drugiego"_s);
                taken(i, u"11 'one another'");
                continue;
            }
        }
        // 12. "having" as a noun.
        if (self(u"having") && w->ProducesOutput && IngUseOf(w) == IngNominal) {
            polishRender(u"posiadać *8"_s);
            taken(i, u"12 'having' as a noun");
            continue;
        }
        // 13. "friend" before a woman's first name.
        if (self(u"friend") && !IsNounGroupLast(i) && WordHasFeature(n, FeatFemaleFirstName) &&
            !WordHasFeature(n, FeatMaleFirstName)) {
            // A name that is marked as both a woman's and a man's does not decide the gender, so
            // it is left out by the condition above.
            polishRender(u"przyjaciółka *2o"_s);
            taken(i, u"13 'friend' before a woman's first name");
            continue;
        }
        // 14. "welcome" opening the sentence.
        if (self(u"welcome") && i == 0 && (is(1, u"to") || words->GetCount() == 1)) {
            polishRender(u"witamy"_s);
            // The rule also takes a sentence of the single word "welcome", where word(1) is null,
            // so "to" must be asked for again here.
            if (polish && is(1, u"to")) word(1)->ReplaceTranslations(u"w *75 $6"_s, false);
            taken(i, u"14 'welcome' opening the sentence");
            continue;
        }
        // 15. "following" an event ("killed following the attack").
        if (self(u"following") && IngUseOf(w) == IngNominal && EdUseOf(word(p)) == EdAdjectival &&
            IsValidIndex(n) && IsNounGroupFirst(n)) {
            // "Killed following the attack": the participle before and the noun group opening
            // right after show that "following" is a preposition here, though its form reads as a
            // noun.
            polishRender(u"w *75 następstwie $2"_s);
            taken(i, u"15 'following' an event ('killed following the attack')");
            continue;
        }
        // 16. "as" before a role.
        if (self(u"as")) {
            bool rendered = false;
            if (HasNominalGroupHead(p, false, false) && HasNominalGroupHead(n, false, false)) {
                // The spans of both groups, or the bare words where there is no group. A role is
                // read when a predicate stands right before the left group and the sentence ends
                // with the right one; "much the same as" is a comparison and is kept out.
                const int first = IsWordInGroup(p) ? words->GetWord(p)->GetGroup()->First : p;
                const int after = IsWordInGroup(n) ? words->GetWord(n)->GetGroup()->Last + 1 : n + 1;
                rendered =
                    !is(first, u"much the same") && IsPredicate(first - 1, false) && !IsValidIndex(after);
            }
            if (!rendered && IsValidIndex(n) && IsInNounGroup(n) && !IsInPrepositionalGroup(n) &&
                WordHasFeature(GetNounGroupHead(n), FeatPerson)) {
                // The second way in: the noun after "as" is a person. In "As a child, he played"
                // the group ends at 2, so after is 3, the comma; the subject "he" is at 4 and the
                // verb at 5. Without such a continuation, a first or last name right before "as"
                // will do.
                const int after = words->GetWord(n)->GetGroup()->Last + 1;
                const bool continues = is(after, u",") && GroupKindIs(after + 1, KindSubject) &&
                                       IsVerbOrAuxiliary(GetGroupLast(after + 1) + 1);
                rendered = continues || WordHasFeature(p, FeatFirstName) || WordHasFeature(p, FeatLastName);
            }
            if (rendered) {
                if (polish) {
                    // Forced onto the first sub-entry when no sub-entry fits the word's category.
                    const bool hadMark = w->HasFeature(FeatTranslationSetByRule);
                    // The mark is taken off so that its presence after the next call tells whether
                    // the text was accepted; one that was there before is put back at the end.
                    // Without this an old mark would hide a failed replacement.
                    w->ExcludeFeature(FeatTranslationSetByRule);
                    w->ReplaceTranslations(u"jako *6"_s, false);
                    if (!w->HasFeature(FeatTranslationSetByRule)) w->ReplaceTranslations(u"jako *6"_s, true);
                    if (hadMark) w->AddFeature(FeatTranslationSetByRule);
                }
                taken(i, u"16 'as' before a role");
                continue;
            }
            // "as" opening a clause that gives a state or what may happen ("as it was late", "as a drill may
            // damage the thread") gives the cause: "da"; a clause of an event keeps the time ("als"), one of
            // knowing or expecting the manner ("as you know": wie).
            const int asKind = target == TargetGerman && WordHasFeature(i, FeatClauseStart) ? asClauseKind(i)
                                                                                            : AsOpensNeither;
            if (asKind != AsOpensNeither) {
                // Class and category are changed together, so that later questions by either one
                // see a conjunction. For "neither" the word keeps its reading and goes on to rule
                // 17.
                w->ReplaceTranslations(asKind == AsOpensCause ? u"da *62"_s : u"wie *62"_s, false);
                w->SetWordClass(ClassEnConjunction);
                w->Category = CatConjunction;
                taken(i, asKind == AsOpensCause ? u"16 'as' opening a clause of cause"
                                                : u"16 'as' opening a clause of knowing or saying");
                continue;
            }
        }
        // 17. Rules for a word that is not capitalised in mid-sentence.
        if (w->SentenceStart || !w->CapitalizedMark) {
            // "Social and intellectual life": the phrase is one token at i, "and" stands at i - 1
            // and the adjective at i - 2. The text names adjective and noun apart, each with its
            // own code.
            if (self(u"intellectual life") && !IsNounGroupFirst(i) && is(p, u"and") &&
                IsAdjectivalWord(i - 2)) {
                polishRender(u"intelektualne *5 życie *3"_s);
                taken(i, u"17 'intellectual life'");
                continue;
            }
            // "In 1990": Polish adds the word for year after the number, Italian needs the article
            // joined to its preposition. The year must be alone in its group, so "in 1990 cases"
            // does not fit.
            if (WordHasFeature(i, FeatYear) && IsOneWordNounGroup(i) && is(p, u"in")) {
                if (polish) w->AddTextAfter(u" roku"_s);
                if (target == TargetItalian) word(p)->ReplaceTranslations(u"nel"_s, false);
                taken(i, u"17 a year after 'in'");
                continue;
            }
            if (self(u"called") && EdUseOf(w) == EdAdjectival && IsInNounGroup(i) &&
                WordCategoryIs(n, CatNoun) && (!IsNounGroupLast(i) || IsOneWordNounGroup(n))) {
                renderFor(TargetPolish, u"nazywać *8"_s);
                renderFor(TargetGerman, u"nennen *52t"_s);
                taken(i, u"17 'called'");
                continue;
            }
            if (WordInList(i, ReflexiveWords) && IsOneWordGroup(i) && w->ProducesOutput && is(p, u"for") &&
                BaseFormInList(i - 2, u"<see><hear>"_tags)) {
                // "See for yourself": Polish drops "for" and says "sam", which agrees with the
                // subject in gender and number and stands in the nominative, as it speaks of the
                // one who sees.
                if (polish) {
                    word(p)->ProducesOutput = 0;
                    w->ReplaceTranslations(u"sam *52"_s, false);
                    if (TBaseExprGroup* g = groupOf(i)) {
                        g->IncludeFlag(GFlagGenderFromSubject);
                        g->IncludeFlag(GFlagNumberFromSubject);
                        g->TargetCase = CaseNominative;
                    }
                }
                taken(i, u"17 a reflexive after 'see for', 'hear for'");
                continue;
            }
            if (self(u"given") && is(p, u",") && in(n, u"<that><that4>"_tags)) {
                renderFor(TargetPolish, u"zważywszy *6"_s);
                renderFor(TargetFrench, u"étant donné"_s);
                taken(i, u"17 'given'");
                continue;
            }
            if (self(u"so")) {
                // Three signs that "so" draws a consequence: "So, ..." at the start; a comma
                // before it, unless an adjective or adverb follows, since ", so tired" is a
                // degree; or the start of the sentence with a subject right after it.
                const bool consequence =
                    (i == 0 && is(1, u",")) ||
                    (is(p, u",") && !IsAdjectivalWord(n) && !WordCategoryIs(n, CatAdverb)) ||
                    (i == 0 && IsValidIndex(1) && IsInSubjectGroup(1, false) &&
                     inNominalClasses(classOf(1), true));
                if (consequence) {
                    polishRender(u"więc"_s);
                    taken(i, u"17 'so'");
                    continue;
                }
                if (is(p, u"or")) {
                    // "Or so" after an amount: i - 2 is the word before "or". In "two weeks or so
                    // later" its group begins with the numeral "two", so the phrase means "more or
                    // less" even though it does not end the sentence.
                    const int first = IsWordInGroup(i - 2) ? words->GetWord(i - 2)->GetGroup()->First : i - 2;
                    if (IsLastWord(i) || IsCardinalNumeral(first)) {
                        polishRender(u"mniej więcej"_s);
                        taken(i, u"17 'so'");
                        continue;
                    }
                }
            }
            if (self(u"well") && w->SentenceStart && !IsInNounGroup(i) && is(n, u",")) {
                polishRender(u"a więc"_s);
                taken(i, u"17 'well'");
                continue;
            }
            if (self(u"back") && !IsInNounGroup(i) && is(n, u"in") && WordHasFeature(i + 2, FeatYear)) {
                // In "back in 1990" the year already places the event in the past, so Polish
                // leaves "back" out.
                if (polish) w->ProducesOutput = 0;
                taken(i, u"17 'back'");
                continue;
            }
            // The verb asked about is at i + 4, behind "to" at i + 3: "it is possible to see". The
            // impersonal "można" stands for the first three words, so "it" and "is" fall silent.
            if (self(u"it1") && is(n, u"is") && is(i + 2, u"possible") && IsToInfinitive(i + 4)) {
                if (polish) {
                    w->ProducesOutput = 0;
                    word(n)->ProducesOutput = 0;
                    word(i + 2)->ReplaceTranslations(u"można *6"_s, false);
                }
                taken(i, u"17 'it is possible to'");
                continue;
            }
            if (self(u"and") && is(n, u"then")) {
                bool finiteAfter = false;
                // Searches to the end of the sentence, not of the clause. A finite verb found
                // there makes "and then" open a new clause, and the words keep their usual
                // renderings.
                for (int k = i + 2; k < words->GetCount() && !finiteAfter; ++k)
                    finiteAfter = IsFiniteVerb(k);
                if (!finiteAfter) {
                    if (polish) {
                        w->ReplaceTranslations(u"a *51"_s, false);
                        word(n)->ReplaceTranslations(u"następnie *6"_s, false);
                    }
                    taken(i, u"17 'and then' with no finite verb after it");
                    continue;
                }
            }
            if (self(u"for a long time")) {
                const TBaseExprWord* v = word(FindClauseFiniteVerb(i));
                // A past verb measures how long something lasted, "przez długi czas"; other
                // tenses, or no verb found at all, give the span ahead, "na długi czas".
                const bool past = v && (v->FormCode == 2 || v->FormCode == 8);
                polishRender(past ? u"przez długi czas"_s : u"na długi czas"_s);
                taken(i, u"17 'for a long time'");
                continue;
            }
            if (self(u"sorry") && words->GetCount() == 1) {
                polishRender(u"przepraszam"_s);
                taken(i, u"17 'sorry'");
                continue;
            }
            // "A house like this": the phrase describes the noun before it, so "ten" must agree
            // with that noun. After an object the rule holds back, since the phrase may tell how
            // the action is done.
            if (self(u"like this") && (WordCategoryIs(p, CatNoun) || is(p, u"something")) &&
                !GroupKindIs(p, KindObject) && !GroupKindIs(p, KindFirstObject)) {
                if (polish) {
                    w->ReplaceTranslations(u"jak ten *52"_s, false);
                    w->AddFeature(FeatRelatedGenderBack);
                    w->AddFeature(FeatRelatedNumberBack);
                }
                taken(i, u"17 'like this'");
                continue;
            }
            // "English-speaking": the hyphen is a token of its own at i - 1, so the first part is
            // at i - 2. The text offers an adjectival and a noun rendering side by side.
            if (self(u"speaking") && IngUseOf(w) == IngNominal && IsCompoundEnd(i) && is(p, u"-") &&
                (WordCategoryIs(i - 2, CatNoun) || WordCategoryIs(i - 2, CatAdjective))) {
                polishRender(u"mówiący *588 / mówienie *3"_s);
                taken(i, u"17 'speaking'");
                continue;
            }
            if (self(u"no more") && is(n, u"than")) {
                polishRender(u"nie więcej"_s);
                taken(i, u"17 'no more'");
                continue;
            }
            // With "the latter" further on, "the former" means the first of two and must not
            // become "dawny", which means "from earlier times".
            if (self(u"the former") && !IsValidIndex(FindWordInList(n, u"<the latter>"_tags, false))) {
                polishRender(u"dawny *5"_s);
                taken(i, u"17 'the former'");
                continue;
            }
            // "Every three months": a number other than one follows and the group ends in a word
            // of time or measure, so an interval is meant. "Every two players" has no such last
            // word and stays out.
            if (self(u"every") && IsCardinalNumeral(n) && !in(n, u"<one><1>"_tags) && IsInNounGroup(i) &&
                (WordHasFeature(GetGroupLast(i), FeatTimeExpression) ||
                 WordHasFeature(GetGroupLast(i), FeatMeasureUnit))) {
                polishRender(u"co"_s);
                renderFor(TargetGerman, u"alle"_s); // "every three months" alle drei Monate
                taken(i, u"17 'every'");
                continue;
            }
            if (self(u"very much") && classOf(n) == ClassEnNounSingular) {
                polishRender(u"bardzo dużo"_s);
                taken(i, u"17 'very much'");
                continue;
            }
            if (self(u"No.") && IsCardinalNumeral(n)) {
                polishRender(u"nr"_s);
                taken(i, u"17 'No.'");
                continue;
            }
            // "three years ago": German "vor drei Jahren", the group in the dative.
            if (self(u"ago") && IsValidIndex(p) && IsInNounGroup(p) && !IsInPrepositionalGroup(p)) {
                // The German preposition stands before the group while "ago" stands after it, so
                // the word itself is silenced and "vor" is hung on the front of the group, which
                // takes the dative. For other targets the word is claimed but not changed.
                if (target == TargetGerman) {
                    w->ProducesOutput = 0;
                    if (TBaseExprGroup* g = groupOf(p)) {
                        g->TextsBefore.append(u"vor"_s);
                        g->TargetCase = CaseDative;
                        g->IncludeFlag(GFlagWordPlacedBefore);
                    }
                }
                taken(i, u"17 'ago'");
                continue;
            }
            if (self(u"even") && in(n, u"<if><if2>"_tags)) {
                // "Selbst wenn" opens a subordinate clause, whose German verb goes to the end; the
                // feature goes on "if", the word that opens the clause.
                if (target == TargetGerman) {
                    w->ReplaceTranslations(u"selbst"_s, false);
                    word(n)->AddFeature(FeatVerbFinalClauseStart);
                }
                renderFor(TargetFrench, u"même"_s);
                renderFor(TargetItalian, u"anche"_s);
                renderFor(TargetSpanish, u"aun"_s);
                renderFor(TargetPortuguese, u"ainda"_s);
                taken(i, u"17 'even'");
                continue;
            }
            // Before a comparative "even" strengthens the degree, "noch größer", which these
            // languages say with another word than in "even if"; Portuguese has "ainda" for both.
            if (self(u"even") && IsComparative(n)) {
                renderFor(TargetGerman, u"noch"_s);
                renderFor(TargetFrench, u"encore"_s);
                renderFor(TargetItalian, u"ancora"_s);
                renderFor(TargetSpanish, u"aún"_s);
                renderFor(TargetPortuguese, u"ainda"_s);
                taken(i, u"17 'even'");
                continue;
            }
            if (self(u"many more") && IsNominal(n)) {
                renderFor(TargetFrench, u"beaucoup plus de"_s);
                taken(i, u"17 'many more'");
                continue;
            }
            // Ends the pass for words that met none of the rules above, so the rules below see
            // just words with a capital in mid-sentence.
            continue;
        }
        // 18, 19. Capitalised nouns of names in mid-sentence.
        if ((BaseFormIs(i, u"center"_s) || BaseFormIs(i, u"centre"_s)) && WordCategoryIs(i, CatNoun)) {
            // Unlike rule 5 this needs no capital on the word before, but the word must be read as
            // a noun. The group's head is not set again here.
            polishRender(u"centrum *3"_s);
            taken(i, u"18 'Centre' as a noun");
            continue;
        }
        // The last rule of the chain, so it needs no continue after it.
        if (BaseFormIs(i, u"bay"_s) && WordCategoryIs(i, CatNoun)) polishRender(u"zatoka *2"_s);
    }
}

} // namespace wf
