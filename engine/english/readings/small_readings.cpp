// Word-specific readings of frequent ambiguous words: "like" (verb or preposition), "left" (a form of
// leave, the adjective, the noun), "one" (the pronoun of "one must", the noun standing for an earlier
// noun), "little" and "the way" (their Polish renderings).

#include "engine/english/analysis.h"

#include "engine/english/common/target_codes.h"
#include "engine/english/word_lists.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "foundation/text/text_lists.h"

namespace wf {

using namespace english;

namespace {

// These two codes, together with TenseInfinitive, mark "like" as an infinitive after a modal.
// ResolveLike sets the three at once, so a change to one calls for a look at the others.
constexpr int PersonNumberInfinitive = 7;
constexpr int VerbFormInfinitive = 1;
constexpr int TargetGenderFeminine = 3;

// ResolveLeft and ResolveTheWay share this list. Pronouns appear by their homograph text, so
// "you1" matches, while the object form "you2" that ResolveLike writes does not.
const TTagList SmallReadingsSubjectPronouns{u"<I><we><he><she><they><you1><thou><it1><it11>"};
const TTagList SmallReadingsDoForms{u"<do><does><doth><doest><dost><did><didst>"};
// Modals missing here, such as "must" or "would", get no special treatment in ResolveLike: "like"
// after them goes through its general tests.
const TTagList ModalForms{
    u"<can><canst><cannot><may><mayest><mayst><might><mightest><mightst><could><couldest><couldst><dare>"
    u"<darest>"};
// Deliberately apart from ModalForms: it has "needs", "must", "ought" and "should", but none of
// the old second-person forms, which do not go with "one".
const TTagList ModalsAfterOne{u"<needs><can><cannot><could><may><must><ought><should><might>"};

} // namespace

// Gives the word a new text and class whether or not the lookup succeeds. When it fails, the text
// itself becomes the base form, so later baseFormIs tests do not see the base form of the former
// reading.
void TExpressionEn::ReadWordAs(int a, const QString& text, TWordClass wordClass) {
    if (!IsValidIndex(a)) return;
    const bool found = LookUpWordAs(a, text, text, wordClass);
    TBaseExprWord* w = wordOf(a);
    w->AssignText(text);
    if (!found) w->BaseForm = text;
    w->SetWordClass(wordClass);
}

// ---- like ----

void TExpressionEn::ResolveLike(int a) {
    if (!IsValidIndex(a)) return;
    const int c = SkipAdverbialsAndNot(a - 1, true);
    const TExprWordEn* cw = englishWordOf(c);
    // Forms of "do" and the modals count below when they are marked as auxiliaries; unmarked ones
    // fall through to the last branch.
    const bool auxiliary = cw && cw->AuxiliaryMark != 0;
    // These pronouns take the bare verb form. "he", "she" and "it" are left out, because their
    // verb would be "likes".
    if (textIn(c, u"<I><we><they><you1><thou>"_tags)) {
        ReadWordAs(a, QStringLiteral("like1"), ClassEnVerbBase);
    } else if (auxiliary && textIn(c, SmallReadingsDoForms)) {
        // A word that already has the base form "like1" keeps its entry and class.
        if (!baseFormIs(a, u"like1")) ReadWordAs(a, QStringLiteral("like1"), ClassEnVerbBase);
    } else if (auxiliary && textIn(c, ModalForms)) {
        // "can like": the modal heads a chain that governs the infinitive.
        ReadWordAs(a, QStringLiteral("like1"), ClassEnVerbBase);
        // Both ends of the chain are marked, the modal as governing and "like" as governed.
        // wordOf(c) needs no check here, since auxiliary is true only when c holds a word.
        TBaseExprWord* w = wordOf(a);
        w->PersonNumber = PersonNumberInfinitive;
        w->FormCode = TenseInfinitive;
        w->RuleValue6 = VerbFormInfinitive;
        wordOf(c)->AddFeature(FeatModalGoverning);
        w->AddFeature(FeatGovernedByModal);
    } else {
        // "people", "police": nouns without a plural ending that take a plural verb ("People like music").
        const bool pluralNoun =
            wordClassOf(a - 1) == ClassEnNounPlural || textIn(a - 1, u"<people><police><cattle>"_tags);
        // Direct signs of the preposition. "He is like his brother" has a form of "be" at c, and
        // "runs like the wind" has a verb right before. In "Children like him are rare" a finite
        // verb follows the group after "like", so "like" cannot be the predicate.
        bool preposition =
            baseFormIn(c, u"<be><have>"_tags) || (wordClassOf(a - 1) == ClassEnNounSingular && !pluralNoun) ||
            categoryOf(a - 1) == CatVerb || textIs(a - 1, u",") ||
            (IsInBareNounGroup(a - 1) && IsInNounGroup(a + 1) && IsFiniteVerb(GetGroupLast(a + 1) + 1));
        // Without a direct sign, "like" stays a verb only if no verb precedes it, it does not
        // follow a prepositional group, and its neighbour is a plural noun or one of the listed
        // pronouns. "People like music" passes on all three counts and gives like1; "The man works
        // like a horse" already has its verb and gives like2.
        if (!preposition) {
            bool verbBefore = false;
            for (int k = 0; k < a && !verbBefore; ++k)
                verbBefore = categoryOf(k) == CatVerb;
            preposition = verbBefore || IsInPrepositionalGroup(a - 1) ||
                          (!pluralNoun && !textIn(a - 1, u"<I><you1><thou><we><they>"_tags));
        }
        SetWordText(a, preposition ? QStringLiteral("like2") : QStringLiteral("like1"), false);
    }
    // "I like it": the pronoun after the verb is its object.
    if (wordClassOf(a) == ClassEnVerbBase && IsInBareNounGroup(a + 1) && GroupKindIs(a + 1, KindSubject)) {
        // With a finite verb earlier in the sentence the following group keeps its subject kind,
        // as "like" is then not the first predicate.
        bool finiteBefore = false;
        for (int k = 0; k < a && !finiteBefore; ++k)
            finiteBefore = IsFiniteVerb(k);
        if (!finiteBefore) {
            // The kind and the homograph text have to agree: "you1" and "it1" are subject forms,
            // so they become "you2" and "it2". Other pronouns keep their text.
            realGroupOf(a + 1)->SetKind(KindObject);
            if (textIs(a + 1, u"you1"))
                SetWordText(a + 1, QStringLiteral("you2"), true);
            else if (textIs(a + 1, u"it1"))
                SetWordText(a + 1, QStringLiteral("it2"), true);
        }
    }
}

// ---- left ----

void TExpressionEn::ResolveLeft(int a) {
    if (!IsValidIndex(a)) return;
    // The word that governs "left", found leftwards past adverbials and "not": "has not yet left"
    // leads to "has".
    const int c = SkipAdverbialsAndNot(a - 1, true);
    // In "There is nothing left" the pronoun stands between the verb and "left". The search then
    // starts at a - 2 and finds "is", which gives the adjectival reading left4.
    const int d =
        textIn(a - 1, u"<nothing><anything><something>"_tags) ? SkipAdverbialsAndNot(a - 2, true) : c;
    bool adjectival = false;
    if (textIn(c, u"<have><has><had><hadst><hast>"_tags)) {
        // "He has left" is the perfect of "leave". The word is joined to the chain of its "have",
        // and the perfect feature later keeps a participle from getting a noun group of its own.
        ReadWordAs(a, QStringLiteral("leave"), ClassEnPastParticiple);
        JoinPerfectChain(c);
    } else if (baseFormIs(d, u"be")) {
        // After "be" the word describes what remains, as in "Two are left", so it is a participle
        // in adjectival use and not an active form of "leave".
        ReadWordAs(a, QStringLiteral("left4"), ClassEnPastParticiple);
        wordOf(a)->CategoryMark1 = EdUseAdjectival;
        adjectival = true;
    } else if (textIn(SkipAdverbials(a - 1, true), SmallReadingsSubjectPronouns)) {
        // "He left" and "he suddenly left" have their subject directly before, so the past tense
        // is certain. This test comes before the determiner test, which would give the less
        // definite class ClassEnEdForm to "he left the house".
        ReadWordAs(a, QStringLiteral("leave"), ClassEnPastForm);
    } else if (categoryOf(a + 1) == CatDeterminer) {
        // "left the house" without a pronoun subject may be past tense or participle, so the word
        // gets the undecided -ed class.
        ReadWordAs(a, QStringLiteral("leave"), ClassEnEdForm);
    } else if (categoryOf(a - 1) == CatAdjective || categoryOf(a - 1) == CatDeterminer) {
        // "the left" or "the far left": the class is read before the call and handed back, so only
        // the text and entry change. Unless that class is one of the three verb classes below, the
        // word also keeps its noun group.
        ReadWordAs(a, QStringLiteral("left0"), wordClassOf(a));
    } else {
        // Nothing next to the word decides, so the whole sentence is searched for another verb on
        // either side.
        bool verbBefore = false;
        for (int k = 0; k < a && !verbBefore; ++k)
            verbBefore = categoryOf(k) == CatVerb;
        bool verbAfter = false;
        for (int k = a + 1; k < GetWords()->GetCount() && !verbAfter; ++k)
            verbAfter = categoryOf(k) == CatVerb;
        // "The man left.": with no other verb in the sentence "left" is its predicate.
        if (categoryOf(a - 1) == CatNoun && !verbBefore && verbAfter) {
            // In "The money left is mine" the sentence has its predicate after "left", so "left"
            // belongs to the noun before it.
            ReadWordAs(a, QStringLiteral("left4"), ClassEnEdForm);
        } else if (textIs(a + 1, u"by")) {
            ReadWordAs(a, QStringLiteral("leave"), ClassEnPastParticiple);
            wordOf(a)->CategoryMark1 = EdUseAdjectival;
            adjectival = true;
        } else {
            // A past tense is a form of the verb, never the adjective.
            ReadWordAs(a, QStringLiteral("leave"), ClassEnPastForm);
        }
    }
    // Handles a group the word already has. A group created further down gets its kind in a second
    // call.
    if (adjectival) SetAdjectivalGroupKind(a);
    // Has to follow the branches above, because they may have changed the base form and class of
    // the word.
    if (TExprWordEn* w = englishWordOf(a)) w->SetValencyFeatures();
    const TWordClass cls = wordClassOf(a);
    // A noun or adjective reading ends here and stays in its noun group; what follows is for verb
    // forms.
    if (cls != ClassEnEdForm && cls != ClassEnPastForm && cls != ClassEnPastParticiple) return;
    RemoveFromNounGroup(a);
    // In "He left the house" the group after the verb becomes its object.
    if (cls == ClassEnPastForm && HasNominalGroupHead(a + 1, false, false)) {
        realGroupOf(a + 1)->SetKind(KindObject);
    } else if (cls == ClassEnPastParticiple && !WordHasFeature(a, FeatPerfect) && !realGroupOf(a)) {
        // A participle that is neither part of a perfect nor in any group stands alone as a noun
        // group, so that its adjectival kind has a group to be set on.
        GetWords()->AddGroup(a, GroupTypeNoun);
        if (adjectival) SetAdjectivalGroupKind(a);
    }
}

// ---- one ----

void TExpressionEn::ResolveOne(int a) {
    if (!IsValidIndex(a)) return;
    // The first two branches need exactly "one". The later ones depend on the neighbours and the
    // group, not on this text.
    const bool one = textIs(a, u"one");
    if (one && textIs(a + 1, u"is")) {
        // "one is ...": the pronoun only for Polish, and not before a noun.
        if (TargetLanguage == TargetPolish && !HasNominalGroupHead(a + 2, false, false))
            SetWordText(a, QStringLiteral("one1"), true);
    } else if (one && (textIn(a + 1, ModalsAfterOne) || wordClassOf(a + 1) == ClassEnVerbThirdPerson)) {
        // "one must" is impersonal. The verb carries the mark, and for the five languages below
        // the pronoun itself is not put out; other targets still print it.
        wordOf(a + 1)->AddFeature(FeatImpersonalVerb);
        SetWordText(a, QStringLiteral("one1"), true);
        switch (TargetLanguage) {
        case TargetPolish:
        case TargetFrench:
        case TargetItalian:
        case TargetSpanish:
        case TargetPortuguese: wordOf(a)->ProducesOutput = 0; break;
        default: break;
        }
    } else if (textIs(a + 1, u"of") && IsInNounGroup(a + 2)) {
        // "one of the men": German "einer der Männer".
        if (TBaseExprGroup* own = nounGroupOf(a)) own->IncludeFlag(GFlagChainGender2);
        const TCategory cat2 = categoryOf(a + 2);
        // "one of them" has a group of a single pronoun and keeps its "of". "one of the men" has a
        // group of two words, so in German the genitive replaces the preposition.
        const bool plainOneWord = IsOneWordNounGroup(a + 2) && (cat2 == CatNoun || cat2 == CatPronoun);
        if (TargetLanguage == TargetGerman && !plainOneWord) {
            wordOf(a + 1)->ProducesOutput = 0;
            TBaseExprGroup* of = nounGroupOf(a + 2);
            of->ArticleKind = ArticleDefinite;
            of->TargetCase = CaseGenitive;
        }
    } else if (IsNounGroupLast(a)) {
        TBaseExprGroup* own = nounGroupOf(a);
        if (own->Kind == KindPredicativeNoun) {
            // In a predicative group the subject settles the gender, so no earlier noun is
            // searched for.
            own->IncludeFlag(GFlagGenderFromSubject);
        } else {
            // The nearest noun to the left lends its gender: in "the red car and the blue one" the
            // search stops at "car".
            int n = a - 1;
            while (n >= 0 && categoryOf(n) != CatNoun)
                --n;
            if (n >= 0) {
                own->Gender = wordOf(n)->GetTargetGender();
                // Both nouns have an adjective, "red car" and "blue one", so the contrast is clear
                // enough to record which noun "one" refers to.
                if (categoryOf(a - 1) == CatAdjective && categoryOf(n - 1) == CatAdjective)
                    if (TExprWordEn* w = englishWordOf(a)) w->ReferredNoun = n;
            } else if (TExpressionEn* previous = GetPreviousEn()) {
                // "I lost my umbrella. I need a new one."
                TBaseExprWords* words = previous->GetWords();
                // Searched from the end, so the last noun of the previous sentence wins. If it has
                // no noun, the gender stays as it was.
                for (int k = words->GetCount() - 1; k >= 0; --k) {
                    if (words->GetWord(k)->Category != CatNoun) continue;
                    own->Gender = words->GetWord(k)->GetTargetGender();
                    break;
                }
            }
        }
    } else if (TargetLanguage == TargetPolish && IsInNounGroup(a) && IsOrdinal(a + 1) &&
               IsNounGroupLast(a + 1)) {
        // Polish fractions are feminine: "one third" is "jedna trzecia".
        nounGroupOf(a)->TargetGender = TargetGenderFeminine;
    }
    // "the red one": the adjective stands for the noun.
    if (IsNounGroupLast(a) && !IsNounGroupFirst(a) && IsAdjectivalWord(a - 1)) wordOf(a)->ProducesOutput = 0;
}

// ---- little (Polish) ----

void TExpressionEn::ResolveLittle(int a) {
    if (!IsValidIndex(a)) return;
    // Fetched once for both languages; the index check above makes the pointer usable without
    // further tests.
    TBaseExprWord* w = wordOf(a);
    if (TargetLanguage == TargetGerman) {
        // After an article or an adjective, and before a person or a plural, "little" is the size
        // ("a little house": ein kleines Haus); before a bare noun the amount ("little time": wenig Zeit).
        if (!textIs(a, u"little") || categoryOf(a) == CatAdjective) return;
        // Without a noun right after it there is nothing to measure or to size, and the word keeps
        // its present meaning.
        if (categoryOf(a + 1) != CatNoun) return;
        TBaseExprGroup* g = nounGroupOf(a + 1);
        // One sign is enough: "the little house" has a determiner before, "little children" a
        // person and a plural after. "little time" shows none of them and stays the amount.
        const bool size = categoryOf(a - 1) == CatDeterminer || IsAdjectivalWord(a - 1) ||
                          WordHasFeature(a + 1, FeatPerson) || (g && g->Number == 2);
        if (size) w->ChooseMeaningOfClass(WordClassSetOf({ClassEnAdjective}), false);
        return;
    }
    if (TargetLanguage != TargetPolish) return;
    // "mały" is the adjective of size and agrees with its noun; "mało" is the amount.
    const QString small = QStringLiteral("mały *5");
    const QString few = QStringLiteral("mało *6");
    if (textIs(a, u"a little")) {
        // "a little" is a single word of the sentence here, article included, so the noun is
        // looked for as the head of its own group. A person can be small but is not an amount.
        if (WordHasFeature(GetNounGroupHead(a), FeatPerson)) {
            w->ReplaceTranslations(small, true);
        } else if (!IsNounGroupLast(a)) {
            w->ReplaceTranslations(QStringLiteral("+ trochę / + mały *5"), true);
            if (IsAdjectivalGroup(a)) w->AddFeature(FeatNoPolishNumberForm);
        } else {
            w->ReplaceTranslations(QStringLiteral("trochę"), true);
        }
        return;
    }
    // An article or adjective before the word shows size, and is asked before the noun after it:
    // "the little time" takes "mały".
    if (categoryOf(a - 1) == CatDeterminer || IsAdjectivalWord(a - 1)) {
        w->ReplaceTranslations(small, true);
    } else if (categoryOf(a + 1) == CatNoun) {
        TBaseExprGroup* g = nounGroupOf(a + 1);
        if (WordHasFeature(a + 1, FeatPerson) || (g && g->Number == 2)) {
            w->ReplaceTranslations(small, true);
        } else if (wordOf(a + 1)->Guessed != 0 && wordClassOf(a + 1) == ClassEnNounSingular) {
            // For a guessed singular noun neither its features nor its number help, so the first
            // letter decides: a capital suggests a name and gives the size, a small letter the
            // amount. An empty text counts as a small letter.
            const QString& t = wordOf(a + 1)->Text;
            w->ReplaceTranslations(!t.isEmpty() && t.at(0).isUpper() ? small : few, true);
        } else {
            w->ReplaceTranslations(few, true);
        }
    } else if (IsAdjectivalWord(a + 1) || IsNounGroupLast(a)) {
        // "little known" and a group-final "little" are amounts. In other positions the
        // translations stay untouched.
        w->ReplaceTranslations(few, true);
    }
}

// ---- the way ----

bool TExpressionEn::ResolveTheWay(int a) {
    // "the way he works" matches: "he" opens a bare noun group right after "way", and a predicate
    // follows that group. "the way home" fails at the next test.
    if (!textIs(a, u"way") || !textIs(a - 1, u"the") || !IsInBareNounGroup(a + 1)) return false;
    if (!textIs(a + 1, u"the") && !textIn(a + 1, SmallReadingsSubjectPronouns)) return false;
    // The predicate may come after adverbial phrases, as in "the way he always works". Without it
    // the words after "way" are not a clause.
    if (!IsPredicate(SkipAdverbialPhrases(GetGroupLast(a + 1) + 1), true)) return false;
    // A translation set by an earlier rule is respected, and other target languages need no
    // change.
    if (!WordHasFeature(a, FeatTranslationSetByRule) && TargetLanguage == TargetPolish) {
        // The Polish text brings its own comma and "w jaki", so the next word is marked as a
        // clause start and as needing no further relative pronoun.
        wordOf(a)->ReplaceTranslations(QStringLiteral("sposób *11 , w jaki "), true);
        wordOf(a + 1)->AddFeature(FeatClauseStart);
        wordOf(a + 1)->AddFeature(FeatNoContactRelative);
    }
    // True reports the pattern itself, even when nothing was changed.
    return true;
}

} // namespace wf
