// The rule sets of the last English pass for the targets other than German: the shared rules of the
// Romance targets (articles, the passive "be", an inverted "may", "be born") and the French, Italian,
// Spanish and Portuguese sets, which hand the pronoun placement, questions and the adverb and
// infinitive-preposition rules to the target rules; the Polish set (the antecedent of "they", decimal
// commas, genitive groups) and the Hungarian set (participle forms, possessor persons, modals, definite
// objects, postpositions).

#include "engine/english/analysis.h"

#include "engine/engine_codes.h"
#include "engine/english/common/target_codes.h"
#include "engine/sentences/expressions.h"
#include "engine/target/adverb_placement.h"
#include "engine/target/french_rules.h"
#include "engine/target/italian_rules.h"
#include "engine/target/romance_order.h"
#include "engine/target/spanish_rules.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_words.h"

namespace wf {

using namespace Qt::StringLiterals;
using namespace english;

namespace {

// Target form code of its own field, TargetFormCode; the source tense is tested separately through
// tenseOf.
constexpr int TargetFormPast = 1;
constexpr int NumberPluralGroup = 2;
// The three values are picked one at a time and not combined as bits: a verb that is both definite
// and potential gets 8, not 2 | 4 = 6.
constexpr quint8 ConjugationDefinite = 2;
constexpr quint8 ConjugationPotential = 4;
constexpr quint8 ConjugationBoth = 8;

} // namespace

// ---- Romance targets ----

void TExpressionEn::MarkArticles() {
    // The three branches are tried in order for each word. An article left to the group is muted
    // and survives only as the group's article code. The other two supply a definite article where
    // English wrote none: before a superlative whose group has no determiner in front, and on a
    // noun head of the plural nominal class.
    for (int i = 0; i < GetWords()->GetCount(); ++i) {
        TBaseExprWord* w = wordOf(i);
        // An article no word of its group would write keeps its output.
        if (textIn(i, u"<a><an><the><the most>"_tags) && !w->HasFeature(FeatArticleKeptAsWritten) &&
            articleLeftToGroup(i)) {
            w->ProducesOutput = 0;
            // "the most" counts as definite here, since only "a" and "an" give the indefinite
            // code.
            setArticleCodes(i, textIn(i, u"<a><an>"_tags) ? ArticleIndefinite : ArticleDefinite);
        } else if (nounGroupOf(i) && IsSuperlative(i) && categoryOf(GetGroupFirst(i)) != CatDeterminer) {
            setArticleCodes(i, ArticleDefinite);
        } else if (isNounHead(i) && wordClassOf(i) == ClassEnPluralNominal) {
            setArticleCodes(i, ArticleDefinite);
        }
    }
}

void TExpressionEn::ApplyLatinTargetRules() {
    // A range test, so the codes from TargetFrench to TargetPortuguese must stay contiguous; a
    // Romance target numbered outside them would get none of the shared rules.
    if (TargetLanguage < TargetFrench || TargetLanguage > TargetPortuguese) return;
    MarkArticles();
    MergePassiveAuxiliary();
    TBaseExprWords* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        TExprWordEn* w = EnglishWord(i);
        if (!w || !baseFormIs(i, u"may") || !w->InvertedMark) continue;
        // Only a group that starts right behind "may" qualifies. With "may" at 0 and its subject
        // at 1 to 2, the move to position 3 leaves the subject at 0 to 1 and "may" at 2, in front
        // of the rest of the verb.
        TBaseExprGroup* g = realGroupOf(i + 1);
        if (!g || !g->InKindSet1() || g->First != i + 1) continue;
        // Behind the subject group; the word now at i was the next one, and it was just looked at.
        words->MoveWord(i, g->Last + 1, true, false);
    }
    for (int i = 0; i < words->GetCount(); ++i)
        if (baseFormIs(i, u"be born") && tenseOf(i) == TensePast) wordOf(i)->TargetFormCode = TargetFormPast;
}

// "ago" after a time group goes before the group (French and Spanish word order).
void TExpressionEn::moveAgoBeforeTimeGroup() {
    TBaseExprWords* words = GetWords();
    // Starts at 1 because the group must end just before "ago". In "three days ago" the group is
    // at 0 to 1 and "ago" at 2; it moves to 0, and the words it passes were already looked at, so
    // the scan can go on from the next index.
    for (int i = 1; i < words->GetCount(); ++i) {
        if (!textIs(i, u"ago") || !GroupKindIs(i - 1, KindTimeAdverbial)) continue;
        const int first = GetGroupFirst(i - 1);
        if (first >= 0 && first < i) words->MoveWord(i, first, true, true);
    }
}

void TExpressionEn::ApplyFrenchTargetRules() {
    if (TargetLanguage != TargetFrench) return;
    // The shared rules come first, so the pronoun, question and adverb rules work on a word order
    // in which "may" already stands behind its subject.
    ApplyLatinTargetRules();
    PlaceFrenchPronouns(*this);
    FormFrenchQuestion(*this);
    ChooseInfinitivePreposition(*this);
    MoveAdverbsAfterVerbFrench(*this);
    MovePrepositionalAdverbs(*this);
    moveAgoBeforeTimeGroup();
    TBaseExprWords* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        const int m = FindClauseMainVerb(i, false);
        // Two uses of "it" share the text "it11": the "it1" of a clause whose main verb is "be",
        // and an "it2" inside a prepositional group.
        if ((textIs(i, u"it1") && baseFormIs(m, u"be")) || (textIs(i, u"it2") && IsInPrepositionalGroup(i)))
            SetWordText(i, u"it11"_s, true);
    }
    for (int i = 1; i < words->GetCount(); ++i) {
        // The word trades places with the verb before it. It goes back by one position per match
        // and lands behind the scan, so it is not carried further past a second verb.
        if (!textIs(i, u"self1V") || !IsVerbWord(i - 1)) continue;
        // Re-read from the verb's new place: it now follows the moved word.
        words->MoveWord(i, i - 1, true, true);
    }
    for (int i = 0; i < words->GetCount(); ++i) {
        TBaseExprGroup* g = nounGroupOf(i);
        if (textIs(i, u"ones") && isNounHead(i) && g && g->ArticleKind == ArticleDefinite)
            renderWord(i, u"uns *90"_s);
        // The group-first test guarantees that the numeral at i - 1 belongs to the same group.
        // "the two years" therefore gets the counted rendering and loses its definite article,
        // while "the years" keeps both its usual rendering and its article.
        if (textIn(i, u"<year><years>"_tags) && g && !IsGroupFirst(i) && IsCardinalNumeral(i - 1)) {
            renderWord(i, u"an *1"_s);
            if (g->ArticleKind == ArticleDefinite) g->ArticleKind = ArticleNone;
        }
    }
}

void TExpressionEn::ApplyItalianTargetRules() {
    // Each language set returns at once for a different target, so calling it for the wrong
    // language changes nothing. Unlike French and Spanish, this set leaves "ago" behind its time
    // group, and it has no adverb step.
    if (TargetLanguage != TargetItalian) return;
    ApplyLatinTargetRules();
    PlaceItalianPronouns(*this);
    FormItalianQuestion(*this);
    ChooseInfinitivePreposition(*this);
    MovePrepositionalAdverbs(*this);
}

void TExpressionEn::ApplySpanishTargetRules() {
    if (TargetLanguage != TargetSpanish) return;
    ApplyLatinTargetRules();
    PlaceSpanishPronouns(*this);
    FormSpanishQuestion(*this);
    ChooseInfinitivePreposition(*this);
    MovePrepositionalAdverbs(*this);
    moveAgoBeforeTimeGroup();
}

void TExpressionEn::ApplyPortugueseTargetRules() {
    if (TargetLanguage != TargetPortuguese) return;
    // Portuguese gets the shared articles, passive, "may" and "be born" rules and nothing more:
    // pronouns and questions are not reordered here.
    ApplyLatinTargetRules();
}

// ---- Polish ----

// The target gender that "they" at i takes from its antecedent: the sentence before it, then the previous
// sentence's last subject or object group, then the text's last recorded subject; -1 when none is found.
int TExpressionEn::polishTheyGender(int i) {
    bool metPlural = false;
    // Walks back from the pronoun and takes no notice of singular groups. An earlier "they" that
    // already has a gender passes it on, so a chain of pronouns agrees; this needs the caller to
    // treat the words from left to right.
    for (int k = i - 1; k >= 0; --k) {
        TBaseExprGroup* g = realGroupOf(k);
        if (textIs(k, u"they") && g && g->TargetGender >= 0) return g->TargetGender;
        if (!g || g->Number != NumberPluralGroup) continue;
        metPlural = true;
        const int gender = GetTargetGender(GetNounGroupHead(k));
        // A plural group with a known gender that is outside kind set 1 is passed over in favour
        // of an earlier one. In "the girls read the books and they left", if "the books" is such a
        // group and "the girls" is in the set, "they" takes the gender of "girls".
        if (gender > 0 && !g->InKindSet1()) {
            // Together with the loop's own decrement this continues at First - 1, so the other
            // words of the group are not tested again.
            k = g->First; // the search goes on before this group
            continue;
        }
        // A plural group without a known gender ends the search with -1, whatever stands before
        // it.
        return gender > 0 ? gender : -1;
    }
    // If plural candidates were met but all were passed over, the answer stays open and earlier
    // sentences are not consulted.
    if (metPlural) return -1;
    if (TExpressionEn* previous = GetPreviousEn()) {
        TBaseExprWords* words = previous->GetWords();
        for (int k = words->GetCount() - 1; k >= 0; --k) {
            TBaseExprGroup* g = words->GetWord(k)->GetGroup();
            if (!words->IsRealGroup(g) || (g->Kind != KindSubject && g->Kind != KindSubjectSDz)) continue;
            // Only the last group of these kinds counts. If it is not plural the result is -1,
            // without trying the groups before it.
            return g->Number == NumberPluralGroup ? g->TargetGender : -1;
        }
        return -1;
    }
    // Reached only when there is no previous sentence object; the subject list kept by the owner
    // then stands in for it.
    TSentenceSubjects& subjects = Owner->Subjects;
    if (subjects.GetCount() == 0) return -1;
    const TSentenceSubject* last = subjects.GetItem(subjects.GetCount() - 1);
    return last && last->Number == NumberPluralGroup ? last->TargetGender : -1;
}

void TExpressionEn::ApplyPolishTargetRules() {
    if (TargetLanguage != TargetPolish) return;
    TBaseExprWords* words = GetWords();
    // Read once for all the loops below, which rely on the number of words staying the same; a
    // rule that adds or removes words would have to read it again.
    const int count = words->GetCount();
    // 1. "dozen" governs the genitive; "throughout" before a prepositional group.
    for (int i = 0; i < count; ++i) {
        if (textIs(i, u"dozen") && isNounHead(i)) {
            // In "a dozen eggs" only "eggs" is changed, as the loop starts behind "dozen"; if
            // "dozen" ends its group, nothing happens.
            for (int k = i + 1; k <= GetGroupLast(i); ++k)
                wordOf(k)->RuleValue2 = CaseGenitive;
        } else if (textIs(i, u"throughout") && IsInPrepositionalGroup(i + 1)) {
            wordOf(i)->AddFeature(FeatRelatedForward);
        }
    }
    // 2. Pronouns.
    for (int i = 0; i < count; ++i) {
        TBaseExprWord* w = wordOf(i);
        TBaseExprGroup* own = nounGroupOf(i);
        // A word outside a noun group, or heading one, is handled as a pronoun in its own right,
        // where only "they" matters. The other branch sees words that modify a head.
        if (!own || GetNounGroupHead(i) == i) {
            if (!textIs(i, u"they")) continue;
            TBaseExprGroup* g = realGroupOf(i);
            const int c = FindGroupAfterBe(i + 1);
            // "they are teachers": the noun behind "be" decides the gender, so the antecedent is
            // not searched. The gender stored in the group is also what a later "they" in the
            // sentence picks up.
            if (c >= 0 && GroupKindIs(c, KindPredicativeNoun)) {
                if (g) {
                    g->TargetGender = wordOf(c)->GetGroup()->TargetGender;
                    g->IncludeFlag(GFlagChainGender2);
                }
                renderWord(i, u"oni *51b"_s);
                continue;
            }
            const int gender = polishTheyGender(i);
            // Three outcomes: below 0 leaves the word as it was, 0 is only recorded in the group,
            // and above 0 also changes the rendering.
            if (gender < 0) continue;
            if (g) g->TargetGender = gender;
            if (gender > 0) renderWord(i, u"one *51"_s);
        } else {
            if (baseFormIn(i,
                           u"<he><him><somebody><anybody><nobody><someone><some one><anyone><any one><no one>"
                           u"<everybody><everyone>"_tags))
                w->TargetGender = 2;
            if (textIs(i, u"its")) {
                renderWord(i, u"jego *51b"_s);
                w->AddFeature(FeatGenderFromSubject);
            }
        }
    }
    for (int i = 0; i < count; ++i) {
        TBaseExprWord* w = wordOf(i);
        // 3-4.
        if (w->HasFeature(FeatClockTime)) {
            w->TargetGender = 3;
            w->TargetNumber = 1;
            w->AddFeature(FeatPolishOrdinal);
        }
        if (textIn(i, u"<RELAT1><RELAT1co><RELAT1kto><RELAT2>"_tags)) w->AddFeature(FeatCommaClauseStart);
        // 5. "In ..., " before the subject: no comma.
        if (textIs(i, u",") && WordHasFeature(i - 1, FeatYear) && textIs(i - 2, u"in") &&
            IsAtClauseStart(i - 2, TCategorySet(), false)) {
            TBaseExprGroup* next = realGroupOf(i + 1);
            if (next && next->InKindSet1()) w->ProducesOutput = 0;
        }
        // 6.
        if (textIs(i, u"of") && w->ProducesOutput && nounGroupOf(i + 1))
            wordOf(i + 1)->AddFeature(FeatAfterPreposition);
        // 7.
        if (textIn(i, u"<how much><how many><some2><some3><some5>"_tags) ||
            (textIs(i, u"several") && nounGroupOf(i) && IsGroupLast(i)))
            w->AddFeature(FeatNumeralMark);
        // Before an adjective these words express degree ("more beautiful"), not quantity ("more
        // books"), so the number form is switched off only there.
        if (textIn(i, u"<more><most><less><least><the least><the most><themost1><the more><the less>"_tags) &&
            (IsAdjectivalWord(i + 1) || IsAdjectivalNoun(i + 1)))
            w->AddFeature(FeatNoPolishNumberForm);
        // 8. "something new": the genitive.
        if (IsGroupFirst(i) && GroupKindIs(i, KindPostposedAttribute) &&
            textIn(i - 1, u"<nothing><anything><something>"_tags)) {
            TBaseExprGroup* g = realGroupOf(i);
            TBaseExprGroup* before = realGroupOf(i - 1);
            const TCase previousCase = before ? before->TargetCase : CaseNone;
            // Polish uses the genitive after a nominative or accusative pronoun ("coś nowego"),
            // but in other cases the adjective agrees with it ("czemuś nowemu"). Hence the test of
            // the previous group's case; a case already set on the attribute is kept.
            if (g && g->TargetCase <= CaseNone &&
                (previousCase <= CaseNominative || previousCase == CaseAccusative)) {
                g->ExcludeFlag(GFlagChainCase1);
                g->TargetCase = CaseGenitive;
            }
        }
        // 9. "1.5 million": the decimal comma.
        if (w->HasFeature(FeatNumberLike) && !w->HasFeature(FeatOrdinal) && w->Text.contains(u'.') &&
            (w->FixedRendering.isEmpty() || w->FixedRendering == w->Text) &&
            BaseFormInCategory(i + 1, u"bignumber$"_s)) {
            w->FixedRendering = w->Text;
            w->FixedRendering.replace(u'.', u',');
        }
        // 10.
        if (textIs(i, u"Constitutional Convention") && nounGroupOf(i) && IsGroupLast(i) &&
            textIs(i - 3, u",") && textIs(i - 2, u"and") && textIs(i - 1, u"the") &&
            FindWordInList(i - 3, u"<Continental Congress>"_tags, true) >= 0) {
            if (TBaseExprGroup* g = realGroupOf(i)) g->TargetCase = CaseGenitive;
            wordOf(i - 3)->ProducesOutput = 1;
        }
        // 11.
        if (w->TargetFormCode <= 0 && tenseOf(i) == TenseInfinitive2 &&
            baseFormIs(FindClauseMainVerb(i, false), u"customize"))
            w->AddFeature(FeatCommaClauseStart);
    }
}

// ---- Hungarian ----

void TExpressionEn::ApplyHungarianTargetRules() {
    if (TargetLanguage != TargetHungarian) return;
    TBaseExprWords* words = GetWords();
    // 1. Target verb forms of participles and -ing forms.
    for (int i = 0; i < words->GetCount(); ++i) {
        TBaseExprWord* w = wordOf(i);
        const int ed = EdUseOf(w);
        const int ing = IngUseOf(w);
        // The first matching branch wins, so options from the dictionary entry outrank the use
        // worked out for the -ed or -ing form.
        if (w->HasEntryOption(EntryOptionIngAdverb)) {
            w->TargetFormCode = 14;
        } else if (w->HasEntryOption(EntryOptionNominalizedVerb)) {
        } else if (w->HasEntryOption(EntryOptionQualityNoun)) {
            w->TargetFormCode = 13;
        } else if (w->HasEntryOption(EntryOptionAdjectivalForm)) {
            w->TargetFormCode = 15;
        } else if (ed == EdUseAdjectival && !w->HasFeature(FeatNoNominativeSubject) &&
                   !w->HasFeature(FeatPassiveWithAgent)) {
            w->TargetFormCode = 15;
        } else if (ed == EdUseVerbal) {
            // This branch sets the tense in FormCode, whereas its neighbours choose a participle
            // form through TargetFormCode.
            w->FormCode = TensePast;
        } else if (ing == IngUseNominal || (w->HasFeature(FeatParticipleAfterHaving) &&
                                            (ing == IngUseAdjectival || ing == IngUseAdverbial))) {
        } else if (ing == IngUseAdjectival) {
            w->TargetFormCode = 13;
        } else if (ing == IngUseAdverbial) {
            w->TargetFormCode = 14;
        }
    }
    for (int i = 0; i < words->GetCount(); ++i) {
        TBaseExprWord* w = wordOf(i);
        const int head = GetNounGroupHead(i);
        const bool inGroup = nounGroupOf(i) != nullptr;
        // 2. Modifiers stay in the nominative singular.
        if (inGroup && head != i && (categoryOf(i) == CatAdjective || categoryOf(i) == CatDeterminer)) {
            w->RuleValue2 = CaseNominative;
            w->TargetNumber = 1;
            w->RuleValue4 = 0;
        }
        // 3. Possessive determiners become the possessor person of the noun.
        static const QStringView possessives[] = {u"my",   u"your", u"thy", u"his",
                                                  u"her1", u"its",  u"our", u"their"};
        // Parallel to the list above, entry by entry, and the loop bound 8 must match both. "our"
        // is entry 6 and gives 4; "their" is entry 7 and gives 6.
        static const int persons[] = {1, 2, 2, 3, 3, 3, 4, 6};
        if (inGroup && head > i && categoryOf(head) == CatNoun &&
            textIn(i, u"<my><your><thy><his><her><her1><its><our><their>"_tags)) {
            for (int k = 0; k < 8; ++k)
                if (textIs(i, possessives[k])) wordOf(head)->RuleValue4 = persons[k];
            // Hungarian says "my book" as article plus a noun with a possessive ending ("a
            // könyvem"), so the determiner's own word becomes the article.
            renderWord(i, u"a *96"_s);
        }
        // 4. Genitives: the possessor is in the dative, the possessed noun takes person 3.
        const TWordClass cls = wordClassOf(i);
        if (cls == ClassEnNeuterNominal || cls == ClassEnPluralNominalGenitive ||
            cls == ClassEnGenitiveNoun || cls == ClassEnGenitivePlural) {
            // "Peter's book" is "Péter könyve": before its head noun the possessor stays
            // nominative and the head carries person 3. Without a head noun in the group, the
            // possessor gets the dative instead.
            if (inGroup && head != i && categoryOf(head) == CatNoun) {
                w->RuleValue2 = CaseNominative;
                wordOf(head)->RuleValue4 = 3;
            } else {
                w->RuleValue2 = CaseDative;
            }
        }
        // "the door of the house": "house" takes the dative and "door" person 3. This reads the
        // group right behind "of", so it must run before step 10 moves prepositions.
        if (textIs(i, u"of") && GroupKindIs(i + 1, KindAttribute) &&
            !realGroupOf(i + 1)->HasFlag(GFlagWordPlacedBefore)) {
            wordOf(GetNounGroupHead(i + 1))->RuleValue2 = CaseDative;
            if (nounGroupOf(i - 1)) wordOf(GetNounGroupHead(i - 1))->RuleValue4 = 3;
        }
        // 5. A noun after a numeral stays singular.
        if (categoryOf(i) == CatNoun && (IsCardinalNumeral(i - 1) || textIs(i - 1, u"all"))) {
            w->TargetNumber = 1;
            // When the counted noun heads its group, the group turns singular too, and in kind set
            // 1 also third person, so that a verb agreeing with it is singular: "three dogs run"
            // has a singular verb in Hungarian.
            if (inGroup && head == i) {
                TBaseExprGroup* g = realGroupOf(i);
                g->TargetNumber = 1;
                if (g->InKindSet1()) g->TargetPersonNumber = 3;
            }
        }
    }
    // 6-7. Predicative groups; "is" before them is not said.
    for (int gi = 0; gi < words->GetGroupCount(); ++gi)
        if (words->GetGroup(gi)->Kind == KindPredicative)
            words->GetGroup(gi)->IncludeFlag(GFlagNumberFromSubject);
    for (int i = 0; i < words->GetCount(); ++i) {
        TBaseExprWord* w = wordOf(i);
        if (!baseFormIs(i, u"be") || !w->ProducesOutput || w->FormCode != 1 || w->Aspect >= 2) continue;
        if (w->PersonNumber != 3 && w->PersonNumber != 6) continue;
        const int n = SkipAdverbials(i + 1);
        if (GroupKindIs(n, KindPredicative) || GroupKindIs(n, KindPredicativeNoun)) w->ProducesOutput = 0;
    }
    // 8. Modals.
    for (int i = 0; i < words->GetCount(); ++i) {
        TBaseExprWord* w = wordOf(i);
        if (baseFormIn(i, u"<ought><oughtest><oughtst><should><shouldest><shouldst><must>"_tags)) {
            // The construction is impersonal: "Peter must go" is "Péternek kell mennie". The modal
            // is fixed in person 3, the subject goes into the dative and the last verb of the
            // chain shows the person.
            renderWord(i, baseFormIs(i, u"must") ? u"kell *6"_s : u"kellene *6"_s);
            w->TargetPersonNumber = 3;
            const int subject = FindClauseSubject(i, false);
            if (subject >= 0) wordOf(GetNounGroupHead(subject))->RuleValue2 = CaseDative;
            const int tail = FindChainTail(i, true);
            // A modal with no verb behind it has nothing to inflect, so only its own rendering and
            // the subject's case change.
            if (tail > i) {
                wordOf(tail)->TargetFormCode = 33;
                wordOf(tail)->AddFeature(FeatPersonFromSubjectNumber);
            }
        } else if (baseFormIn(i, u"<may><mayest><mayst><can><canst><cannot><could><couldest><couldst><might>"
                                 u"<mightest><mightst><be able to><be able>"_tags) &&
                   HasChainHeadFeature(i)) {
            const int tail = FindChainTail(i, true);
            // Tested before the modal is muted: without a following verb to take over the meaning,
            // the modal must stay.
            if (tail <= i) continue;
            TBaseExprWord* t = wordOf(tail);
            w->ProducesOutput = 0;
            // "he can go" is one word, "mehet". The last verb therefore inherits form, aspect and
            // person from the muted modal along with the potential form.
            t->FormCode = w->FormCode;
            t->Aspect = w->Aspect;
            t->PersonNumber = w->PersonNumber;
            t->AddFeature(FeatPersonFromSubjectNumber);
            t->ConjugationForm = ConjugationPotential;
        }
    }
    // 9. Definite objects.
    for (int i = 0; i < words->GetCount(); ++i) {
        TBaseExprWord* w = wordOf(i);
        if (!IsFiniteVerb(i) || !w->ProducesOutput) continue;
        const int h = SkipAdverbialsAndNot(i + 1);
        TBaseExprGroup* g = realGroupOf(h);
        // A group with both flags does not count as a direct object here and leaves the verb's
        // conjugation alone.
        const bool bothFlags = g && g->HasFlag(GFlagWordPlacedBefore) && g->HasFlag(GFlagTargetPreposition);
        const bool definite =
            (GroupKindIs(h, KindObject) &&
             baseFormIn(h, u"<the><my><your><thy><his><her><her1><its><our><their>"_tags)) ||
            textIn(h, u"<him><her2><it2>"_tags);
        if (definite && !bothFlags) {
            // Step 8 has to come first: it leaves the potential form on the verb, which a definite
            // object turns into the combined form instead of overwriting it.
            w->ConjugationForm =
                w->ConjugationForm == ConjugationPotential ? ConjugationBoth : ConjugationDefinite;
        } else if (GroupKindIs(h, KindObject) && textIs(h, u"you2") && !bothFlags) {
            // Person code 7 puts the object "you" into the verb ending, as in "szeretlek", so the
            // pronoun itself is not written.
            w->TargetPersonNumber = 7;
            wordOf(h)->ProducesOutput = 0;
        }
    }
    // 10. Prepositions become postpositions.
    for (int i = 0; i < words->GetCount(); ++i) {
        TBaseExprWord* w = wordOf(i);
        if (categoryOf(i) != CatPreposition) continue;
        // A preposition without a translation is muted where it stands and takes no part in the
        // moves.
        if (MainTranslationOf(i).isEmpty()) {
            w->ProducesOutput = 0;
            continue;
        }
        if (!w->ProducesOutput || !IsInPrepositionalGroup(i + 1)) continue;
        const int last = GetGroupLast(i + 1);
        words->MoveWord(i, last + 1, true, false);
        // The group now ends at last - 1 and the postposition stands at last: go on after it.
        i = last;
    }
    // 11.
    for (int i = 0; i < words->GetCount(); ++i)
        if (textIn(i, u"<RELAT1><RELAT1co><RELAT1kto><RELAT2>"_tags))
            wordOf(i)->AddFeature(FeatCommaClauseStart);
}

} // namespace wf
