// Time and measure groups of the English analysis: day names used as adverbials without a preposition
// ("He came Monday") get the invisible preposition "praeptime1", adjectives read as nouns after
// participles go back to adjectives, a "what" that opens a clause after a preposition is split into its
// own two uses; groups such as "three years ago", "ten miles away", "three times", "every day" become time
// or measure adverbials; "while" and "if" open clauses.

#include "engine/english/analysis.h"

#include "engine/engine_codes.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"

namespace wf {

using namespace english;
using namespace Qt::StringLiterals;

namespace {

const TTagList EarlyLate{u"<early><late>"};
const TTagList CoordinatorsBeforeNoun{u"<and><or><&>"};
const TTagList TimeUnits{u"<millennium><century><decade><year><month><week><day><hour><minute>"};
const TTagList AfterTimeUnit{u"<ago><later><before><after><B.C.><A.D.>"};
const TTagList AfterMeasure{u"<away><long><short><wide><high><deep><strong><from the ground>"};
const TTagList DozenWords{u"<dozen><a dozen>"};
const TTagList WhileIf{u"<while><if>"};

} // namespace

void TExpressionEn::MarkBareTimeGroups() {
    TBaseExprWords* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        // A day name as an adverbial: "He came Monday", "They left early Monday".
        if (IsNounGroupLast(i) && WordHasFeature(i, FeatDayName)) {
            TBaseExprGroup* g = nounGroupOf(i);
            const int first = g->First;
            // "last Friday", "next Monday", "this Sunday": a time phrase in the accusative ("letzten
            // Freitag").
            if (first == i - 1 && textIn(first, u"<last><next><this><every>"_tags) &&
                TargetLanguage == TargetGerman && g->TargetCase <= CaseNone &&
                !(first == 0 && IsVerbOrAuxiliary(i + 1))) {
                g->TargetCase = CaseAccusative;
                g->SetKind(KindTimeAdverbial);
                continue;
            }
            if (first == i || textIn(i - 1, EarlyLate)) {
                const bool adverbial =
                    g->Kind == KindTimeAdverbial || (IsVerbReading(SkipAdverbials(first - 1, true)) &&
                                                     !IsVerbOrAuxiliary(SkipAdverbialPhrases(i + 1)));
                if (adverbial && words->InsertWord(first, u"praeptime1"_s, QString(), false, false, false)) {
                    g->SetKind(KindPrepositional);
                    // The inserted preposition is never written as itself: German says "am Montag", the other
                    // targets write nothing for it.
                    TBaseExprWord* time = wordOf(first);
                    if (TargetLanguage == TargetGerman && !textIn(i, EarlyLate) && first + 1 == i) {
                        time->FixedRendering = u"am"_s;
                        g->TargetCase = CaseDative;
                    } else {
                        time->ProducesOutput = 0;
                    }
                    ++i; // past the inserted word, on at the day name
                    continue;
                }
            }
        }
        // An adjective taken for a noun after a participle: "the newly elected president", "an -ing red".
        if (IsOneWordNounGroup(i) && wordClassOf(i) == ClassEnNounSingular) {
            const TExprWordEn* en = EnglishWord(i);
            if (en && en->GroupingClass == ClassEnNounOrAdjective &&
                (wordClassOf(i - 1) == ClassEnIngForm || wordClassOf(i - 1) == ClassEnEdForm ||
                 wordClassOf(i - 1) == ClassEnPastParticiple) &&
                !(textIn(i + 1, CoordinatorsBeforeNoun) && wordClassOf(i + 2) == ClassEnNounSingular))
                wordOf(i)->SetWordClass(ClassEnAdjective);
        }
        // "what" after a preposition that opens a clause of its own: "about what happened" is "about that,
        // what happened" in the targets that need a pronoun before the relative word.
        if (textIs(i, u"what") && IsOneWordNounGroup(i) && IsInPrepositionalGroup(i) &&
            IsVerbOrAuxiliary(SkipAdverbials(i + 1))) {
            TBaseExprWord* w = wordOf(i);
            switch (TargetLanguage) {
            case TargetPolish:
                w->ReplaceTranslations(u"ten *52"_s, false);
                w->AddTextAfter(u","_s);
                break;
            case TargetGerman:
                w->ReplaceTranslations(u"der *60"_s, false);
                w->AddTextAfter(u","_s);
                break;
            case TargetFrench: w->ReplaceTranslations(u"ce *9"_s, false); break;
            default: break;
            }
            if (words->InsertWord(i + 1, u"what"_s, QString(), false, false, false)) {
                words->AddGroup(i + 1, GroupTypeNoun);
                SetGroupHead(i + 1);
                if (TargetLanguage == TargetFrench) wordOf(i + 1)->ReplaceTranslations(u"que *90"_s, false);
                ++i; // past the inserted word
            }
        }
    }
}

void TExpressionEn::MarkTimeAndMeasureGroups() {
    TBaseExprWords* words = GetWords();
    for (int i = 1; i < words->GetCount(); ++i) {
        const TExprWordEn* before = EnglishWord(i - 1);
        if (WordHasFeature(i, FeatMeasureUnit) && before && before->IsNumeral())
            wordOf(i)->AddFeature(FeatKeptInPlace);
    }
    for (int i = 0; i < words->GetCount(); ++i) {
        if (!IsNounGroupLast(i) || !IsInBareNounGroup(i)) continue;
        TBaseExprGroup* g = nounGroupOf(i);
        if (g->Kind == KindAttribute) continue;
        const bool measure = WordHasFeature(i, FeatMeasureUnit);
        if (baseFormIn(i, TimeUnits) && textIn(i + 1, AfterTimeUnit)) {
            g->SetKind(KindTimeAdverbial);
            wordOf(i + 1)->AddFeature(FeatOutsideIdioms);
        } else if (measure && textIn(i + 1, AfterMeasure)) {
            g->SetKind(KindMeasureAdverbial);
            wordOf(i + 1)->AddFeature(FeatOutsideIdioms);
        } else if (textIs(i, u"times") && (IsCardinalNumeral(i - 1) || textIn(i - 1, DozenWords))) {
            g->SetKind(KindMeasureAdverbial);
            wordOf(i)->AddFeature(FeatOutsideIdioms);
        } else if (textIs(g->First, u"every")) {
            if (WordHasFeature(i, FeatTimeExpression))
                g->SetKind(KindTimeAdverbial);
            else if (measure)
                g->SetKind(KindMeasureAdverbial);
        }
    }
}

void TExpressionEn::MarkWhileIfClauses() {
    TBaseExprWords* words = GetWords();
    for (int a = 1; a < words->GetCount(); ++a) {
        if (!textIn(a, WhileIf) || !IsInBareNounGroup(a + 1)) continue;
        if (!IsVerbOrAuxiliary(SkipAdverbials(GetGroupLast(a + 1) + 1))) continue;
        wordOf(textIs(a - 1, u"even") ? a - 1 : a)->AddFeature(FeatClauseStart);
    }
}

} // namespace wf
