// Renderings chosen from a word's neighbours: nouns and numerals (SelectNounTranslations: "number 5" is
// "Nummer 5", "deputy minister" "Vizeminister"), adjectives and possessives (SelectAdjectiveTranslations:
// "your" with its own subject, "remembered" in a clause without negation) and verbs with their complements
// (SelectVerbTranslations: "he is right" is "er hat Recht"). Most rules serve the Polish target; each
// names the targets it renders for.
#include "engine/english/analysis.h"

#include "dictionary/grammar/case_form_mapping.h"
#include "engine/english/common/target_codes.h"
#include "engine/english/word_lists.h"
#include "engine/sentences/expressions.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "foundation/text/text_lists.h"

#include <array>

namespace wf {

using namespace Qt::StringLiterals;
using namespace english;

namespace {

// Word features these rules set besides the named ones of the engine.
// Group flags and kinds.
// Target cases (Polish numbers) and codes.
constexpr int TargetFormInfinitive = 27;
constexpr int TargetVoiceImpersonal = 99;
constexpr int PersonCodeThird = 3;
constexpr int TenseCodeInfinitive = 9;
// Despite its name this is stored in a group's TargetGender, not in TargetNumber; the "years old"
// rule of renderBeComplement is where it is used.
constexpr int TargetGenderPlural = 1;

// Every entry needs a branch of its own in renderBeComplement, except that the four year-old
// spellings share one. An entry without a branch would still be found by the scan and could be put
// in a predicative group, but would get no rendering.
const TTagList BeComplements{u"<right><wrong><successful><fine><well><year-old><years-old><year old><years old>"};
// Objects that may stand before an adjective in the "find" rule, as in "find him guilty". "you2"
// and "her2" are distinct word texts of the analysis, so plain "you" and "her" do not match.
const TTagList RenderingsObjectPronouns{u"<me><you2><thee><him><her2><us><them><whom>"};

// One row of the Polish adjective-and-preposition table.
struct TKolPrzym {
    // Adjective and Preposition are the English key and are compared with word i and the word
    // right after it. The two renderings are applied together, because each preposition rendering
    // is worded for its own adjective.
    const char16_t* Adjective;
    const char16_t* Preposition;
    const char16_t* AdjectiveRendering;
    const char16_t* PrepositionRendering;
};
// The search stops at the first matching row, so an adjective and preposition pair should occur
// once. The array size is written out and must grow with a new row.
constexpr std::array<TKolPrzym, 4> AdjectivePrepositionPairs = {{
    {u"keen", u"on", u"pasjonujący *5 się", u"(nie tłumaczy się) $5"},
    {u"rude", u"to", u"niegrzeczny *5", u"dla $2"},
    {u"kind", u"of", u"miły *5", u"ze strony $2"},
    {u"late", u"for", u"spóźniony *5", u"na $4"},
}};

// "be" with a complement such as "right", "well", "successful", "20 years old"; s is the subject's head.
void renderBeComplement(TExpressionEn& e, int i, int s) {
    TBaseExprWords* words = e.GetWords();
    // This is a free function, so it reaches the words through e and has its own short forms of
    // the helpers that the member functions use.
    const auto wordOf = [words](int k) { return words->GetWord(k); };
    const int target = e.TargetLanguage;
    const bool polish = target == TargetPolish;
    const auto render = [&](int k, const QString& text) { wordOf(k)->ReplaceTranslations(text, false); };
    const bool person = e.WordHasFeature(s, FeatPerson);
    // Look for the complement past adverbs, "not" and the numerals of an age. In "He is 20 years
    // old" (he 0, is 1, 20 2, years old 3) f starts at 2, "20" is skipped because an age word
    // follows it, and f stops at 3. The list is tested before the adverb test, so "well" ends the
    // scan even when it is classed as an adverb. In "He is 30 and well" the scan stops at "30" and
    // no rule applies.
    int f = i + 1;
    while (e.IsValidIndex(f) && !e.WordInList(f, BeComplements) &&
           (e.WordCategoryIs(f, CatAdverb) || e.WordIs(f, u"not"_s) ||
            (e.IsCardinalNumeral(f) && (e.IsCardinalNumeral(f + 1) || e.WordInList(f + 1, YearOld)))))
        ++f;
    // The scan may also have run past the last word, so f must not be given to wordOf before this
    // test has passed.
    if (!e.WordInList(f, BeComplements)) return;
    const bool yearOld = e.WordInList(f, YearOld);
    if (e.IsInNounGroup(f) && !e.IsAdjectivalGroup(f)) return;
    // A noun group right after the word means that it is not a predicate standing alone. Ages are
    // exempt from this test.
    if (!yearOld && e.IsInNounGroup(f + 1)) return;
    // A complement outside any noun group gets a predicative group of its own and becomes an
    // adjective. This happens for every target, even where no branch below renders anything, so
    // later steps see the new group in all languages.
    if (!e.IsInNounGroup(f) && person && !yearOld) {
        const int g = words->AddGroup(f, GroupTypeNoun);
        if (TBaseExprGroup* group = words->GetGroup(g)) group->SetKind(KindPredicative);
        wordOf(f)->SetWordClass(ClassEnAdjective);
    }
    TBaseExprWord* be = wordOf(i);
    TBaseExprWord* complement = wordOf(f);
    if (person && e.WordIs(f, u"well"_s)) {
        if (polish) {
            // The Polish verb phrase already contains the meaning of the complement. Here and in
            // the branches below the English word is therefore silenced, or it would be translated
            // a second time.
            render(i, u"czuć *8 się dobrze"_s);
            complement->ProducesOutput = 0;
        }
    } else if (person && e.WordIs(f, u"fine"_s)) {
        if (polish) {
            render(i, u"czuć *8 się świetnie"_s);
            complement->ProducesOutput = 0;
        }
    } else if (person && e.WordIs(f, u"right"_s)) {
        if (polish) render(i, u"mieć *8 rację"_s);
        if (target == TargetGerman) render(i, u"Recht haben *52"_s);
        if (target == TargetFrench) render(i, u"avoir *7 raison"_s);
        // The complement is silenced just for the targets whose verb was replaced above. For the
        // others "right" must still be output, or the sentence would lose its predicate.
        if (polish || target == TargetGerman || target == TargetFrench) complement->ProducesOutput = 0;
    } else if (person && e.WordIs(f, u"wrong"_s) && be->Negation1 > 0) {
        // "He is not wrong" becomes "he is right": the rendering is positive, so Negation2 is
        // cleared to keep the verb from being negated again. This branch has to come before the
        // plain "wrong" one, which would otherwise take the negated sentences too.
        if (polish) {
            render(i, u"mieć *8 rację"_s);
            be->Negation2 = 0;
            complement->ProducesOutput = 0;
        }
    } else if (person && e.WordIs(f, u"wrong"_s)) {
        if (polish) {
            // Here the negation is part of the rendering itself ("nie mieć racji", not to be
            // right), so the negation fields are left untouched.
            render(i, u"nie mieć *8 racji"_s);
            complement->ProducesOutput = 0;
        }
    } else if (e.WordIs(f, u"successful"_s)) {
        if (polish) {
            // "Extremely successful" turns into a noun phrase, "ogromny sukces" (a huge success).
            // The adverb is absorbed by the adjective "ogromny" and must be silenced along with
            // the complement.
            if (e.WordIs(f - 1, u"extremely"_s)) {
                render(i, u"odnosić *8 < odnieść *9 > ogromny *5 sukces *11"_s);
                wordOf(f - 1)->ProducesOutput = 0;
            } else {
                render(i, u"odnosić *8 < odnieść *9 > sukces *11"_s);
            }
            complement->ProducesOutput = 0;
        }
    } else if (yearOld) {
        // Polish says "to have 20 years": "be" becomes "mieć" and the age word becomes "lat",
        // while the numeral keeps its own translation. The subject need not be a person, so "The
        // house is 20 years old" is rendered the same way.
        if (polish) {
            render(i, u"mieć *8 $4"_s);
            if (e.IsWordInGroup(f)) wordOf(f)->GetGroup()->TargetGender = TargetGenderPlural;
            render(f, u"lat"_s);
        }
    }
}

} // namespace

// Works in two passes. The first goes word by word for "site" and "deputy"; the second goes group
// by group and picks a rule from the group's head and its direct neighbours. The rules of the
// second pass form one else-if chain, so a group gets at most one of them and the narrower rules
// must stand first.
void TExpressionEn::SelectNounTranslations() {
    TBaseExprWords* words = GetWords();
    if (!words) return;
    const int target = TargetLanguage;
    const bool polish = target == TargetPolish;
    // Relies on the order of the target codes: any code between French and Portuguese is treated
    // as Romance here.
    const bool romance = target >= TargetFrench && target <= TargetPortuguese;
    const auto render = [this](int i, const QString& text) { wordOf(i)->ReplaceTranslations(text, false); };

    for (int i = 0; i < words->GetCount(); ++i) {
        if (BaseFormIs(i, u"site"_s)) {
            if (!polish) continue;
            // "Site" is taken as a web site when a word of SiteWords occurs anywhere in the
            // sentence or, failing that, among the terms of the owner. Without such evidence the
            // word keeps the translation it has.
            bool internet = IsValidIndex(FindBaseFormInList(0, SiteWords, false));
            if (!internet && Owner)
                for (const QString& term : Owner->Terms)
                    if (IsWordInTagList(term, SiteWords, false, false)) {
                        internet = true;
                        break;
                    }
            if (internet) render(i, u"witryna *2"_s);
        } else if (WordIs(i, u"deputy"_s) && WordHasFeature(i + 1, FeatTitle)) {
            // The rendering is a prefix for the title that follows, so the word is also marked to
            // stay in place in front of it.
            if (target == TargetGerman) {
                render(i, u"Vize"_s);
                wordOf(i)->AddFeature(FeatKeptInPlace);
            } else if (romance) {
                render(i, u"vice-"_s);
                wordOf(i)->AddFeature(FeatKeptInPlace);
            }
        }
    }

    for (int g = 0; g < words->GetGroupCount(); ++g) {
        const TBaseExprGroup* group = words->GetGroup(g);
        if (!group || group->First < 0 || group->Last < group->First) continue;
        const int last = group->Last;
        int h = IsInNounGroup(last) ? GetNounGroupHead(last) : last;
        if (!IsValidIndex(h)) continue;
        // "number 5" as one group headed by the numeral: the rule is about "number".
        if (IsCardinalNumeral(h) && WordIs(h - 1, u"number"_s) && InSameGroup(h - 1, h)) --h;
        // Taken after the step back above, so for "number 5" as one group (number 0, 5 1) h is 0,
        // p is -1 and n is 1. Since p and n may lie outside the sentence, they are used for
        // look-ups and not passed to wordOf.
        const int p = h - 1, n = h + 1;
        // Every rule below is about one of these heads: any other group is passed over with one look-up.
        if (!WordInList(h, u"<people><number><point><times><time><way>"_tags) && !BaseFormIs(h, u"figure"_s))
            continue;
        if (WordIs(h, u"people"_s) && WordInList(group->First, u"<a><an><another><one>"_tags) &&
            !IsCardinalNumeral(p)) {
            // "A people" is a nation, hence "lud" and the singular class. A numeral right before
            // the head rules this out, so "a hundred people" goes on to the next branch and is
            // counted as persons.
            if (polish) render(h, u"lud *11"_s);
            wordOf(h)->SetWordClass(ClassEnNounSingular);
            TBaseExpression::SetGroupHead(h); // number and gender stay as they are
        } else if (WordIs(h, u"people"_s) && IsCardinalNumeral(p) && !WordInList(p, u"<1><one>"_tags)) {
            if (target == TargetFrench) render(h, u"personnes *02"_s);
            if (target == TargetItalian) render(h, u"persone *02"_s);
            if (target == TargetSpanish) render(h, u"personas *02"_s);
            if (target == TargetPortuguese) render(h, u"pessoas *02"_s);
        } else if (WordIs(h, u"number"_s) && IsCardinalNumeral(n)) {
            if (polish) render(h, u"numer *11"_s);
            if (target == TargetGerman) render(h, u"Nummer *21"_s);
            // This and the change of head below apply to every target, not just to the two that
            // get a new rendering.
            wordOf(h)->AddFeature(FeatConditionPrep);
            // When the numeral was the head of the shared group, "number" takes over that role,
            // because it is now the noun that the numeral follows.
            if (InSameGroup(h, n) && IsNounGroupHead(n)) SetGroupHead(h, true);
        } else if (WordIs(h, u"number"_s) && WordIs(n, u"of"_s) && WordIs(p, u"a"_s)) {
            // Must be tested before the general "number of" rule, which would otherwise take "a
            // number of guests" and lose the sense of "a certain number".
            if (polish) render(h, u"pewna *5 liczba *2"_s);
        } else if (WordIs(h, u"number"_s) && WordIs(n, u"of"_s) && IsInNounGroup(h + 2)) {
            // The group after "of" decides the sense: singular, as in "the number of the room", is
            // an identifying "numer"; plural, as in "the number of rooms", is a quantity,
            // "liczba".
            const int number = wordOf(h + 2)->GetGroup()->Number;
            if (polish && number == 1) render(h, u"numer *11"_s);
            if (polish && number == 2) render(h, u"liczba *2"_s);
        } else if (BaseFormIs(h, u"figure"_s)) {
            // A digit is meant when a numeral follows, as in "figure 5", or when the plural stands
            // without an adjective before it and without "of" after it. Other uses keep their
            // translation.
            if (polish && (IsCardinalNumeral(n) || (wordOf(h)->GetGroup()->Number == 2 &&
                                                    !IsAdjectivalWord(p) && !WordIs(n, u"of"_s))))
                render(h, u"cyfra *2"_s);
        } else if (WordIs(h, u"point"_s) && IsCardinalNumeral(p) && IsCardinalNumeral(n)) {
            if (polish) render(h, u"kropka"_s);
            // The word between two numerals, as in "3 point 5", is a fixed separator. Singular and
            // nominative are set for every target so that the numeral before it does not inflect
            // it.
            wordOf(h)->TargetNumber = 1;
            wordOf(h)->RuleValue2 = CaseNominative;
        } else if (WordIs(h, u"times"_s)) {
            // After a numeral "times" counts repetitions. Without one both readings, "czasy"
            // (eras) and "razy" (occasions), are kept as alternatives.
            if (polish) render(h, IsCardinalNumeral(p) ? u"razy *46"_s : u"czasy *4 / razy *46"_s);
        } else if (WordIs(h, u"time"_s) && IsOrdinal(p)) {
            if (polish) render(h, u"raz *11"_s);
        } else if (WordIs(h, u"way"_s) && BaseFormIs(n, u"be"_s) && IsToInfinitive(h + 3)) {
            // For "The best way is to wait" h is "way", h + 1 is "is", h + 2 is "to" and h + 3 is
            // the infinitive that is tested.
            if (polish) render(h, u"sposób *11"_s);
        }
    }
    RenderFemalePredicateNouns();
}

// Goes through the words once. The table of adjective and preposition pairs is tried first and on
// its own; the else-if chain after it still runs for the same word. The possessive rules set their
// feature for every target, while the new rendering is for Polish.
void TExpressionEn::SelectAdjectiveTranslations() {
    TBaseExprWords* words = GetWords();
    if (!words) return;
    const bool polish = TargetLanguage == TargetPolish;
    const auto render = [this](int i, const QString& text) { wordOf(i)->ReplaceTranslations(text, false); };
    // The finite verb of s's clause is the sentence's only one.
    const auto onlyFiniteVerb = [this](int s) {
        const int v = FindClauseFiniteVerb(s);
        // Look both ways from the clause's verb. A second finite verb on either side blocks the
        // possessive rules, since the owner might then be the subject of another clause.
        return IsValidIndex(v) && !IsValidIndex(FindFiniteVerb(v - 1, true)) &&
               !IsValidIndex(FindFiniteVerb(v + 1, false));
    };
    for (int i = 0; i < words->GetCount(); ++i) {
        const int n = i + 1;
        if (polish && IsAdjectivalGroup(i) && WordCategoryIs(n, CatPreposition) &&
            IsInPrepositionalGroup(i + 2)) {
            for (const TKolPrzym& row : AdjectivePrepositionPairs)
                if (textIs(i, row.Adjective) && textIs(n, row.Preposition)) {
                    render(i, QString::fromUtf16(row.AdjectiveRendering));
                    render(n, QString::fromUtf16(row.PrepositionRendering));
                    // The preposition may have been silenced earlier; it has to be output again
                    // because its rendering belongs to the pair.
                    wordOf(n)->ProducesOutput = 1;
                    break;
                }
        }
        if (WordIs(i, u"conceived"_s) && WordHasFeature(i, FeatPassiveParticiple) && WordIs(n, u"as"_s)) {
            if (polish) render(i, u"pomyślany *5 $as:jako1"_s);
        } else if (WordInList(i, u"<your><our>"_tags)) {
            const int s = FindClauseSubject(i, true);
            // The possessive must refer back to its own subject: "We sold our car" qualifies, "We
            // sold your car" does not. Polish then uses the reflexive "swój".
            if (((WordIs(s, u"we"_s) && WordIs(i, u"our"_s)) ||
                 (WordInList(s, u"<you><you1>"_tags) && WordIs(i, u"your"_s))) &&
                onlyFiniteVerb(s)) {
                if (polish) render(i, u"swój *52"_s);
                wordOf(i)->AddFeature(FeatReflexivePossessive);
            }
        } else if (WordIs(i, u"their"_s)) {
            const int s = FindClauseSubject(i, true);
            // English refers to a company with "their" although the noun may be singular. The
            // subject's head is therefore compared with a short list of such nouns instead of
            // being matched by pronoun.
            if (IsValidIndex(s) &&
                BaseFormInList(GetNounGroupHead(s), u"<company><manufacturer><OEM manufacturer>"_tags) &&
                onlyFiniteVerb(s)) {
                if (polish) render(i, u"swój *52"_s);
                wordOf(i)->AddFeature(FeatReflexivePossessive);
            }
        } else if (WordIs(i, u"different"_s) && WordCategoryIs(n, CatNoun) &&
                   wordOf(n)->GetGroup()->Number < 2) {
            // Applies when the noun's group is not plural: "a different house" is another house.
            // "Different houses" keeps its translation.
            if (polish) render(i, u"inny *5"_s);
        } else if (TargetLanguage == TargetGerman && ParticipleUseIs(i, EdUseAdjectival) &&
                   WordIs(i, u"remembered"_s)) {
            const int v = FindClauseFiniteVerb(i);
            // The German rendering brings its own "nicht" (not forgotten), so it is used when the
            // clause's verb has Negation1 below 0. With 0 or more the word is left as it is.
            if (IsValidIndex(v) && wordOf(v)->Negation1 < 0) render(i, u"nicht vergessen *51t"_s);
        }
    }
}

// For each verb, finds the head of its subject and then tries the rules by base form. Most rules
// end with continue once their verb is recognised, even when the target gets no change. Besides
// replacing the verb's translation, they set the case of neighbouring groups and place
// prepositions that English does not have.
void TExpressionEn::SelectVerbTranslations() {
    TBaseExprWords* words = GetWords();
    if (!words) return;
    const int target = TargetLanguage;
    const bool polish = target == TargetPolish;
    const auto render = [this](int i, const QString& text) { wordOf(i)->ReplaceTranslations(text, false); };
    const auto groupCase = [this](int i, TCase grammaticalCase) {
        if (TBaseExprGroup* g = realGroupOf(i)) g->TargetCase = grammaticalCase;
    };
    // Places a word before word i's group (flag 43).
    const auto placeBefore = [this](int i, const QString& text) {
        if (TBaseExprGroup* g = realGroupOf(i)) {
            // Texts are appended, so words placed earlier before the same group are kept. The flag
            // has to go with them to mark the group as having such words.
            g->TextsBefore.append(text);
            g->IncludeFlag(GFlagWordPlacedBefore);
        }
    };
    // Gives the first word behind the group at i, or simply the next word outside a group. In
    // "consider the film a success" (consider 0, the 1, film 2, a 3) after(1) is 3, the start of
    // the second object.
    const auto after = [this](int i) { return IsInNounGroup(i) ? GetGroupLast(i) + 1 : i + 1; };
    const int count = words->GetCount();
    for (int i = 0; i < count; ++i) {
        if (!IsVerbWord(i)) continue;
        TBaseExprWord* w = wordOf(i);
        const int n = i + 1;
        const int subjectWord = FindSubjectBackward(i, true);
        // Without a subject s is -1 and person is false. The rules below pass s to groupCase just
        // where person is true.
        const int s = IsValidIndex(subjectWord) ? GetNounGroupHead(subjectWord) : -1;
        const bool person = WordHasFeature(s, FeatPerson);

        if (BaseFormIs(i, u"bring"_s) && IsInNounGroup(n) &&
            MatchTemplateToken(GetNounGroupHead(n), u"sb"_s)) {
            // The search starts behind the object, so in "bring him to sell" the infinitive found
            // is the one that the object is to carry out.
            const int f = FindInfinitiveAfterTo(after(n));
            if (f < 0 || !polish) continue;
            render(i, u"nakłonić *9"_s);
            groupCase(n, CaseAccusative);
            TBaseExprWord* v = wordOf(f);
            // Polish continues with "do" and a verbal noun, and "do" governs the genitive set
            // below. For a negated infinitive "nie" is written out here, so Negation2 is cleared
            // to avoid a second one.
            if (v->Negation1 < 1) {
                v->WordsBefore += u"do "_s;
            } else {
                v->WordsBefore += u"nie do "_s;
                v->Negation2 = 0;
            }
            v->TargetFormCode = TargetFormVerbalNoun;
            v->RuleValue2 = CaseGenitive;
            continue;
        }
        if (BaseFormIs(i, u"stop"_s) && w->HasFeature(FeatTransitive) && IngFormUseIs(n, IngUseNominal)) {
            if (polish) render(i, u"przestać *9"_s);
            // In "stop smoking" the nominal -ing form must be read as a verb, because Polish puts
            // an infinitive after "przestać". The meaning is switched for every target, the form
            // for Polish.
            wordOf(n)->ChooseMeaningOfCategory(CatVerb);
            if (polish) {
                wordOf(n)->TargetFormCode = TargetFormInfinitive;
                // The object of the -ing form gets the accusative if no case has been set for it
                // yet; a case chosen earlier is kept.
                if (GroupKindIs(n + 1, KindNominalObject) && realGroupOf(n + 1)->TargetCase < CaseNominative)
                    groupCase(n + 1, CaseAccusative);
            }
            continue;
        }
        if (BaseFormIs(i, u"care"_s)) {
            // The negated "not care for" is tested first, so a negated question with "for" is also
            // handled here and does not reach the question rules.
            if (w->HasFeature(FeatIntransitive) && w->Negation1 > 0 && WordIs(n, u"for"_s)) {
                if (polish) render(i, u"lubić *8 $for:2"_s);
            } else if (SentenceEndContains(u"?"_s)) {
                const int e = FindChainHeadInClause(i);
                if (WordIs(e, u"would"_s)) {
                    // An infinitive can stand at n + 1 at the earliest, so a result below 1 means
                    // that none was found. "Would you care for a drink?" takes the first rendering
                    // and "Would you care to dance?" the second.
                    if (FindInfinitiveAfterTo(n) < 1) {
                        if (polish && WordIs(n, u"for"_s)) render(i, u"mieć *8 ochotę $for:na4"_s);
                    } else if (polish) {
                        render(i, u"mieć *8 ochotę"_s);
                    }
                } else if (WordInList(e, u"<do><does><doth><doest><dost><did><didst>"_tags)) {
                    if (WordIs(n, u"for"_s)) {
                        if (polish) render(i, u"lubić *8 $for:4"_s);
                    } else if (w->Negation1 >= 1 && FindInfinitiveAfterTo(n) >= 0) {
                        if (polish) render(i, u"lubić *8"_s);
                    }
                }
            }
            continue;
        }
        if (polish && BaseFormInList(i, u"<please><succeed><happen>"_tags) && w->HasFeature(FeatIntransitive)) {
            QString main;
            w->GetMainTranslation(true, main);
            // The rule depends on the translation already chosen, not on the English verb alone:
            // these Polish verbs put the person in the dative. Changing a translation earlier can
            // therefore switch this rule on or off.
            if (IsWordInTagList(main, u"<podobać się><udawać się><udać się><zdarzać się><zdarzyć się>"_tags, false,
                                false)) {
                // "He succeeded" becomes "udało mu się": the person moves to the dative and the
                // verb is left without a nominative subject. Case and both features belong
                // together, or the verb would still agree with the person.
                if (person) {
                    groupCase(s, CaseDative);
                    w->AddFeature(FeatNoNominativeSubject);
                    w->AddFeature(FeatImpersonalVerb);
                }
                continue;
            }
        }
        if (polish && BaseFormIs(i, u"hinder"_s) && w->Voice == 2) {
            if (person) {
                groupCase(s, CaseDative);
                w->AddFeature(FeatNoNominativeSubject);
                w->AddFeature(FeatImpersonalVerb);
            }
            continue;
        }
        if (BaseFormIs(i, u"be"_s)) {
            renderBeComplement(*this, i, s);
            continue;
        }
        if (BaseFormIs(i, u"ask"_s)) {
            const int a = after(n);
            if (GroupKindIs(n, KindFirstObject) && MatchTemplateToken(GetNounGroupHead(n), u"sb"_s) &&
                GroupKindIs(a, KindObject)) {
                // "Ask him the price" becomes "pytać go o cenę": both objects are accusative and
                // "o" goes before the second. The second object must fit "sth"; otherwise nothing
                // is changed.
                if (MatchTemplateToken(GetNounGroupHead(a), u"sth"_s) && polish) {
                    render(i, u"pytać *8"_s);
                    groupCase(n, CaseAccusative);
                    groupCase(a, CaseAccusative);
                    placeBefore(a, u"o"_s);
                }
                continue;
            }
        }
        if (BaseFormIs(i, u"consider"_s)) {
            const int a = after(n);
            if (IsInBareNounGroup(n) && IsInBareNounGroup(a) && GroupKindIs(n, KindFirstObject) &&
                GroupKindIs(a, KindObject)) {
                if (!polish) continue;
                // The first object becomes the plain object, since the second group now depends on
                // a placed preposition.
                realGroupOf(n)->Kind = KindObject;
                // Two things give "uważać ... za". In other cases the verb keeps its translation
                // and "jako" links the second group; both patterns take the accusative set below.
                if (WordHasFeature(GetNounGroupHead(n), FeatThing) &&
                    WordHasFeature(GetNounGroupHead(a), FeatThing)) {
                    render(i, u"uważać *8"_s);
                    placeBefore(a, u"za"_s);
                } else {
                    placeBefore(a, u"jako"_s);
                }
                groupCase(a, CaseAccusative);
                continue;
            }
            // Here the complement follows the verb directly, as in "a man considered a genius".
            // The subject test keeps a following subject from being taken for the complement.
            if (w->Voice == 2 || (ParticipleUseIs(i, EdUseAdjectival) && IsNounGroupLast(i) &&
                                  IsInNounGroup(n) && !IsInSubjectGroup(n, true))) {
                if (polish) {
                    render(i, u"uważać *8"_s);
                    placeBefore(n, u"za"_s);
                    groupCase(n, CaseAccusative);
                    // An adjective alone has no noun to agree with, so it takes gender and number
                    // from the subject: "The film is considered good" needs the form that fits
                    // "film".
                    if (IsAdjectivalGroup(n)) {
                        realGroupOf(n)->IncludeFlag(GFlagGenderFromSubject);
                        realGroupOf(n)->IncludeFlag(GFlagNumberFromSubject);
                    }
                }
                continue;
            }
        }
        if (BaseFormIs(i, u"find"_s)) {
            const int a = after(n);
            const bool bare = IsInBareNounGroup(n) && IsInBareNounGroup(a);
            // The second group must open with an indefinite article, as in "find the film a bore",
            // or be an adjective after an object pronoun, as in "find him guilty". Otherwise
            // "find" keeps its usual sense.
            if (bare && ((GroupKindIs(n, KindFirstObject) && GroupKindIs(a, KindObject) &&
                          WordClassIs(a, ClassEnIndefiniteArticle)) ||
                         (WordInList(n, RenderingsObjectPronouns) && IsAdjectivalGroup(a)))) {
                if (!polish) continue;
                realGroupOf(n)->Kind = KindObject;
                render(i, u"uważać *8"_s);
                placeBefore(a, u"za"_s);
                groupCase(a, CaseAccusative);
            } else if (w->Voice == 2 && WordIs(n, u"missing"_s) && polish) {
                render(i, u"zaginąć *9"_s);
                // "Zaginąć" (to go missing) covers both words, so "missing" is silenced.
                wordOf(n)->ProducesOutput = 0;
            }
            continue;
        }
        if (BaseFormIs(i, u"forbid"_s) && w->Voice == 2 && WordIs(n, u"to"_s) && IsToBeforeInfinitive(n)) {
            const int subject = FindClauseSubject(i, true);
            const int f = FindChainPartner(i, true);
            // "He is forbidden to smoke" becomes an impersonal sentence in Polish: the person goes
            // into the dative and the verb into the third person. Both the subject and the "be" of
            // the passive must be found, as both are changed below.
            if (IsValidIndex(subject) && WordHasFeature(f, FeatBeOfPassive) && polish) {
                wordOf(subject)->RuleValue2 = CaseDative;
                w->PersonNumber = PersonCodeThird;
                w->TargetVoice = TargetVoiceImpersonal;
                w->AddFeature(FeatImpersonalVerb);
                // The tense is carried by "be", so the form is derived from that word's form and
                // aspect. It is silenced afterwards because the main verb now expresses what it
                // stood for.
                w->TargetFormCode =
                    MapCaseCode(SourceLanguage, TargetLanguage, 0, w->HasFeature(FeatCaseMappingVariant),
                                wordOf(f)->FormCode, wordOf(f)->Aspect, 0);
                wordOf(f)->ProducesOutput = 0;
                // In "He is forbidden to smoke" i is 2, "to" is 3 and i + 2 is "smoke", which is
                // kept as an infinitive.
                if (IsValidIndex(i + 2)) wordOf(i + 2)->FormCode = TenseCodeInfinitive;
            }
            continue;
        }
    }
}

} // namespace wf
