// Of-phrases and bare time groups of the English analysis: "last year", "next week", "every day" get the
// invisible preposition "praep1"; "of" is rendered by what stands before it: a quantity ("half of the
// cake"), a superlative or ordinal ("the best of all"), a word that governs a preposition ("proud of"),
// or a noun (the genitive: "the roof of the house").

#include "engine/english/analysis.h"

#include "dictionary/archive/collocations_dictionary.h"
#include "dictionary/sets/dictionaries_subset.h"

#include "engine/engine_codes.h"
#include "engine/english/common/target_codes.h"
#include "engine/english/word_lists.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"

namespace wf {

using namespace english;
using namespace Qt::StringLiterals;

namespace {

const TTagList TimeUnitNouns{u"<decade><year><month><week><day><night>"};
const TTagList TimeUnitDeterminers{u"<last><next><previous><every><this><that><another>"};
const TTagList PartQuantities{u"<half><a little>"};
const TTagList SuperlativeTokens{u"<the least><the most><themost1><the first><the First>"};
const TTagList SuperlativePairs{u"<the least><the most><themost1><the youngest><the oldest><the fastest>"};
const TTagList DegreeOpeners{u"<the><most><more><the most><themost1>"};
const TTagList MaterialNouns{u"<wood><stone><silk><steel><brick><stone>"};
const TTagList AboutEnds{u"<and><,>"};
const TTagList ThatWhat{u"<that><that3><that5><what>"};

} // namespace

void TExpressionEn::RenderOfPhrases() {
    TBaseExprWords* words = GetWords();
    const bool polish = TargetLanguage == TargetPolish;
    const bool german = TargetLanguage == TargetGerman;

    // "about" left at the end of its clause belongs to a word before it: "What are you talking about?".
    const auto strandedAbout = [&](int k) {
        if (!textIs(k, u"about") || !wordOf(k)->ProducesOutput) return false;
        if (!IsClauseEnd(k) && !textIn(k + 1, AboutEnds) && !IsVerbReading(k + 1)) return false;
        const bool thatBefore = FindWordInRange(0, k - 1, ThatWhat) >= 0;
        const bool verbAfterTo = wordClassOf(k - 1) == ClassEnVerbBase && textIs(k - 2, u"to");
        return SentenceEndContains(u"?"_s) || thatBefore || verbAfterTo;
    };

    // The collocation lines of "of" that name the word right before it, read when first asked for (most
    // sentences never ask).
    std::shared_ptr<const std::vector<TCollocation>> ofLines;
    bool ofLinesRead = false;
    const auto hasOfCollocation = [&](const QString& word) {
        if (!ofLinesRead) {
            ofLinesRead = true;
            ofLines = CollocationRecords(u"of"_s);
        }
        if (!ofLines) return false;
        for (const TCollocation& line : *ofLines)
            if (line.Parts.size() == 1 && line.Parts.at(0) == word && line.Tags.contains(u"<BEF>"_tags))
                return true;
        return false;
    };

    for (int i = 0; i < words->GetCount(); ++i) {
        if (strandedAbout(i)) wordOf(i)->ChooseMeaningOfClass(WordClassSetOf({ClassEnPreposition}), false);

        // Last year, every day, the last two weeks.
        if (textIn(i, TimeUnitNouns) && textIn(i - 1, TimeUnitDeterminers) && InSameGroup(i, i - 1) &&
            IsInBareNounGroup(i) && !IsVerbReading(i + 1)) {
            TBaseExprGroup* g = nounGroupOf(i);
            const QString k =
                IsValidIndex(i - 2) ? wordOf(i - 2)->Meanings.FindGrammarCode(CatDeterminer) : QString();
            const bool counted =
                InSameGroup(i - 2, i) && wordClassOf(i - 2) == ClassEnNumeral && (k == u"55" || k == u"455");
            const int start = counted ? i - 2 : i - 1;
            if (g->First == start && words->InsertWord(start, u"praep1"_s, QString(), false, false, false)) {
                wordOf(start)->ProducesOutput = 0;
                g->SetKind(KindPrepositional);
                ++i; // the unit moved on by the inserted word
            }
            continue;
        }

        // "half the team", "half of the votes", "half of them": German names the part as a noun with its
        // article, "die Hälfte des Teams", "die Hälfte der Stimmen", "die Hälfte von ihnen".
        if (german && textIs(i, u"half") && IsOneWordNounGroup(i) && categoryOf(i) != CatNoun) {
            const bool withOf = textIs(i + 1, u"of");
            const int part = withOf ? i + 1 : i;
            TBaseExprGroup* whole = IsNounGroupFirst(part + 1) ? nounGroupOf(part + 1) : nullptr;
            const bool determined = textIn(part + 1, Articles) || categoryOf(part + 1) == CatDeterminer ||
                                    (withOf && categoryOf(part + 1) == CatPronoun);
            if (whole && determined) {
                TBaseExprWord* half = wordOf(i);
                half->ReplaceTranslations(u"Hälfte *27"_s, false);
                half->SetWordClass(ClassEnNounSingular);
                half->ExcludeFeature(FeatUsedAsPronoun);
                if (TBaseExprGroup* own = nounGroupOf(i)) {
                    own->ArticleKind = ArticleDefinite;
                    // Read as the first of two objects ("gave half the cake" is one).
                    if (own->Kind == KindFirstObject) own->SetKind(KindObject);
                }
                if (withOf && categoryOf(part + 1) == CatPronoun && IsOneWordNounGroup(part + 1)) {
                    wordOf(part)->ReplaceTranslations(u"von *61 $3"_s, false);
                    whole->SetKind(KindPrepositional);
                    whole->TargetCase = CaseDative;
                } else {
                    if (withOf) wordOf(part)->ProducesOutput = 0;
                    whole->TargetCase = CaseGenitive;
                }
                i = part;
                continue;
            }
        }

        if (!textIs(i, u"of")) continue;
        TBaseExprWord* of = wordOf(i);
        if (textIs(i + 1, u"how")) {
            if (polish) of->ProducesOutput = 0;
            continue;
        }
        TBaseExprGroup* g = nounGroupOf(i + 1);
        if (!of->ProducesOutput || !g) continue;
        const int p = i - 1;
        TBaseExprWord* pw = wordOf(p);
        QString governed;
        TRection governedCases;

        if ((pw->Category == CatPronoun || pw->Category == CatDeterminer) && !IsSilentReflexive(p)) {
            // Half of the cake, many of them.
            // "many of them": viele von ihnen, a personal pronoun takes "von" as after the other quantities.
            const bool pronounWhole = categoryOf(i + 1) == CatPronoun && IsOneWordNounGroup(i + 1);
            if (textIn(p, PartQuantities) || (german && textIs(p, u"many") && !pronounWhole)) {
                if (polish || german) {
                    of->ProducesOutput = 0;
                    g->TargetCase = CaseGenitive;
                }
            } else {
                of->ProducesOutput = 1;
                g->SetKind(KindPrepositional);
                if (polish) of->ReplaceTranslations(u"z $2"_s, false);
            }
            continue;
        }
        const bool degreeWord = pw->Category == CatAdjective || IsOrdinal(p);
        if (degreeWord && IsInNounGroup(p) && IsInNounGroup(i + 1)) {
            TBaseExprGroup* pg = nounGroupOf(p);
            const int first = pg->First;
            const bool superlative =
                textIn(first, SuperlativeTokens) ||
                (first <= p - 1 && WordSequenceInList(first, 2, SuperlativePairs)) ||
                (textIs(p - 1, u"the") && (IsComparative(p) || IsSuperlative(p) || IsOrdinal(p))) ||
                (textIn(p - 1, DegreeOpeners) && pw->DerivedValue > 0);
            if (superlative) {
                if (polish) {
                    of->ReplaceTranslations(u"z $2"_s, false);
                    pg->IncludeFlag(GFlagChainGender2);
                    if (pg->Kind == KindPrepositional) pg->IncludeFlag(GFlagChainNumber2);
                }
                g->SetKind(KindPrepositional);
                continue;
            }
        }
        // A verb right before "of" that governs it ("be afraid of": Angst haben vor) takes its own
        // preposition; a verb has no genitive attribute.
        if (german && pw->Category == CatVerb) {
            QString verbPreposition = u"of"_s;
            TRection verbCases;
            if (pw->GetRection(verbPreposition, verbCases) && !verbPreposition.isEmpty()) {
                of->ProducesOutput = 1;
                of->FixedRendering = verbPreposition;
                g->SetKind(KindPrepositional);
                g->TargetCase = verbCases.First;
                continue;
            }
        }
        // An adjective or a noun whose "of" the collocations render with a German preposition ("proud of
        // the result": stolz auf das Ergebnis, "a view of the lake": ein Blick auf den See) keeps "of" for
        // them: no genitive.
        if (german && (pw->Category == CatAdjective || pw->Category == CatNoun) &&
            hasOfCollocation(pw->BaseForm)) {
            g->SetKind(KindPrepositional);
            continue;
        }
        if (pw->GetRection(governed, governedCases)) {
            // Proud of, afraid of: the preposition and case the word governs.
            if (pw->Category == CatAdverb || pw->Category == CatLocution ||
                pw->Category == CatPrepositionalLocution) {
                of->ProducesOutput = governed.isEmpty() ? 0 : 1;
                if (!governed.isEmpty()) of->FixedRendering = governed;
            }
            g->TargetCase = governedCases.First;
            continue;
        }
        // German amounts name the measured thing in the case of the measure: "zwei Kilo Äpfel", "mit
        // einer Tasse Tee".
        if (german && (pw->HasFeature(FeatMeasureUnit) || BaseFormInCategory(p, u"measure$"_s) ||
                       BaseFormInCategory(p, u"measurekitchen$"_s))) {
            const TCategory c = categoryOf(i + 1);
            if (c != CatDeterminer && c != CatPronoun && !textIn(i + 1, Articles)) {
                of->ProducesOutput = 0;
                g->SetKind(KindAttribute);
                g->IncludeFlag(GFlagChainCase1);
                continue;
            }
        }
        // The genitive: "the roof of the house".
        g->SetKind(KindAttribute);
        if (polish) {
            if ((g->First == g->Last && textIn(i + 1, MaterialNouns)) || pw->HasFeature(FeatFirstName))
                of->ReplaceTranslations(u"z $2"_s, false);
            else
                of->ProducesOutput = 0;
            if (!of->ProducesOutput && g->TargetCase <= CaseNone) g->TargetCase = CaseGenitive;
        } else if (german && IsValidIndex(i + 2) && !wordOf(i + 2)->IsKeptUntranslated() &&
                   (textIn(i + 1, Articles) ||
                    (textIn(i + 1, u"<my><your><his><her><its><our><their><this><that><these><those>"_tags) &&
                     InSameGroup(i + 1, i + 2)))) {
            // The genitive alone: "das Dach des Hauses", after a possessive or demonstrative determiner too
            // ("eine Kopie meines Passes", "am Morgen ihrer Hochzeit").
            of->ProducesOutput = 0;
            if (g->TargetCase <= CaseNone) g->TargetCase = CaseGenitive;
        }
    }
}

} // namespace wf
