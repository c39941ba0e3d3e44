// Late target passes: the French plural article of a bare plural noun after a verb ("des pommes") and
// "le" before a day and month, and subject pronouns left out where the target lets the subject drop
// (Polish, Italian, Spanish, Portuguese) and the user asked for it.

#include "engine/english/analysis.h"

#include "dictionary/lookup/reference_dictionary.h"
#include "dictionary/sets/dictionaries_subset.h"
#include "engine/engine_codes.h"
#include "engine/english/common/target_codes.h"
#include "engine/english/word_lists.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "foundation/settings/trans_settings.h"

using namespace Qt::StringLiterals;

namespace wf {

using namespace english;

namespace {

constexpr int YouRenderedAsPronoun = 3; // from this choice on "you" is never left out

// The bounds are inclusive and compared by enumerator value, so this relies on the declaration
// order of TEnClass: a class added inside a range joins it unnoticed.
bool classInRanges(TWordClass c, std::initializer_list<std::pair<TEnClass, TEnClass>> ranges) {
    for (const auto& [low, high] : ranges)
        if (c >= low && c <= high) return true;
    return false;
}

} // namespace

// Walks over adjacent word pairs, i and n = i + 1. On the last word n lies past the end, so
// wordOf(n) is touched only once a noun group was found there.
void TExpressionEn::SetFrenchArticles() {
    if (TargetLanguage != TargetFrench) return;
    for (int i = 0; i < GetWords()->GetCount(); ++i) {
        const int n = i + 1;
        TBaseExprGroup* g = nounGroupOf(n);
        // The ranges also take in classes that are still ambiguous between verb and another
        // reading, so a word not settled as a verb counts too.
        const bool verbBefore = classInRanges(
            wordClassOf(i), {{ClassEnNounOrVerb, ClassEnNounModifierOrVerb},
                             {ClassEnNounVerbAdjectiveOrModifier, ClassEnNounOrBaseOrParticiple},
                             {ClassEnPluralNounOrThirdPerson, ClassEnPluralNounOrThirdPerson},
                             {ClassEnAdjectiveOrVerb, ClassEnModifierOrVerb},
                             {ClassEnAdjectiveModifierOrVerb, ClassEnAdjectiveModifierOrVerb},
                             {ClassEnVerbBase, ClassEnVerbThirdPerson},
                             {ClassEnVerbBaseOrPresent, ClassEnVerbBaseOrPresent},
                             {ClassEnIngForm, ClassEnIngForm},
                             {ClassEnEdForm, ClassEnPastParticiple},
                             {ClassEnFiniteOrParticiple, ClassEnBaseOrParticiple}});
        const bool nounAfter =
            classInRanges(wordClassOf(n), {{ClassEnNounSingular, ClassEnNounModifierOrVerb},
                                           {ClassEnNounAdjectiveOrModifier, ClassEnPluralNounOrThirdPerson},
                                           {ClassEnPluralNominal, ClassEnPluralNominalGenitive},
                                           {ClassEnGenitiveNoun, ClassEnGenitivePlural}});
        // A group of one word has no article, determiner or adjective of its own, which is what
        // makes the plural noun bare.
        if (verbBefore && nounAfter && g && g->First == g->Last && g->Number == NumberPlural) {
            // Only whether the base form is found matters; the index is not used afterwards. A
            // noun missing from the main dictionary gets no article.
            int index = -1;
            if (Subset && Subset->MainDictionary &&
                Subset->MainDictionary->FindWord(wordOf(n)->BaseForm, index))
                wordOf(n)->PreText = u"des"_s; // the rendering puts the blank after it
        } else if (textIs(i, u"on") && WordHasFeature(n, FeatNumberLike) &&
                   WordHasFeature(i + 2, FeatMonthName)) {
            // For "on 5 May", i is "on", i + 1 the number and i + 2 the month; "on May 5" does not
            // match.
            wordOf(i)->FixedRendering = u"le"_s;
        }
    }
}

// Scans from the end of the sentence: each tensed verb or chain head looks left for its subject,
// which is silenced if it is a listed pronoun. "he", "she", "it" and "they" are not listed and
// stay written.
void TExpressionEn::OmitSubjectPronouns() {
    const TSettingsSnapshot& settings = Settings();
    const int target = TargetLanguage;
    const bool omit = (target == TargetPolish && settings.PlPomijajZaimkiOsoboweXxPl) ||
                      (target == TargetItalian && settings.ItOmitPersonalPronounsXxIt) ||
                      (target == TargetSpanish && settings.EsOmitPersonalPronounsXxEs) ||
                      (target == TargetPortuguese && settings.PtOmitPersonalPronounsXxPt);
    if (!omit) return;
    const bool you = settings.EnPronounYouEnPl < YouRenderedAsPronoun;
    // True only when the word has a group, so the condition below must test it before it reads
    // wg->TargetCase.
    auto isSubject = [&](int k) {
        TBaseExprGroup* g = realGroupOf(k);
        return g && g->InKindSet1();
    };
    auto startsScan = [&](int k) {
        return (categoryOf(k) == CatVerb && tenseOf(k) != 0) || HasChainHeadFeature(k);
    };
    constexpr QStringView Coordinators = u"<and><or><,><&>";
    int v = GetWords()->GetCount() - 1;
    while (v >= 1) {
        if (!startsScan(v)) {
            --v;
            continue;
        }
        int a = v;
        while (true) {
            const int w = a - 1;
            if (w < 0) break;
            const bool pronoun =
                textIn(w, u"<I><we><me><us><them>"_tags) || (you && textIn(w, u"<you><you1><thou>"_tags));
            TBaseExprGroup* wg = realGroupOf(w);
            const bool coordinatedBefore =
                textIn(a - 2, Coordinators) && realGroupOf(a - 3) &&
                (realGroupOf(a - 3)->Kind == KindNoFunction || realGroupOf(a - 3)->Kind == KindSubject);
            // A pronoun that is coordinated on either side or stressed by "only" has to stay, as
            // the verb ending alone would not carry it.
            if (isSubject(w) && pronoun && wg->TargetCase <= CaseNominative && !textIn(a, Coordinators) &&
                !coordinatedBefore && !textIs(a - 2, u"only") && !textIs(a, u"neither2"))
                wordOf(w)->ProducesOutput = 0;
            const TExprWordEn* en = EnglishWord(w);
            // The walk ends at the first subject, dropped or not, at another tensed verb or
            // auxiliary, or after word 0 was tested, so a verb does not take the subject of an
            // earlier clause.
            if (a == 1 || (categoryOf(w) == CatVerb && tenseOf(w) != 0) || (en && en->AuxiliaryMark != 0) ||
                isSubject(w))
                break;
            a = w;
        }
        v = a - 1;
    }
}

} // namespace wf
