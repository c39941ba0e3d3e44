// The reading of an ambiguous -ed, -ing or adjective-class word: "advised" a verb after "have" and an
// adjective before a noun, "interesting" an adjective where it qualifies, "swimming" a noun where it
// names the activity, a verb everywhere else.

#include "engine/english/analysis.h"

#include "dictionary/grammar/word_types.h"
#include "engine/engine_codes.h"
#include "engine/english/common/target_codes.h"
#include "engine/english/word_lists.h"
#include "engine/words/base_expr_word.h"

using namespace Qt::StringLiterals;

namespace wf {

using namespace english;

namespace {

// Participles a passive keeps as verbs ("he was advised to wait", "the money was spent").
const TTagList PassiveVerbParticiples{
    u"<advised><appointed><distracted><considered><sustained><blamed><endorsed><estimated><spent><given>"};

bool isAmbiguousFormClass(TWordClass c) {
    return c == ClassEnAdjective || c == ClassEnIngForm || c == ClassEnEdForm || c == ClassEnPastParticiple;
}

// The classes of the meanings that name a participle or an adjective-like form.
bool isParticipleMeaningClass(TWordClass c) {
    return (c >= ClassEnNounOrEdForm && c <= ClassEnNounOrBaseOrParticiple) || c == ClassEnEdForm ||
           c == ClassEnPastParticiple || c == ClassEnFiniteOrParticiple || c == ClassEnBaseOrParticiple;
}

// Whether the word's adjective reading is rendered by a German word of its own kind (schriftlich for
// "written"), not by a participle (erbaut for "built", class 75, or any word ending as a German participle
// does, in "t" or "en": gegründet, verloren), so that its verb reading says something else.
bool adjectiveOfOtherSense(TBaseExprWord* w) {
    for (int m = 0; m < w->Meanings.GetCount(); ++m) {
        const TMeaning& reading = w->Meanings.GetItem(m);
        const int code = ClassCode(reading.WordClass);
        if (code < 0 || !InSet(WordTypeFeatures(quint16(code), LanguageEnglish), CatAdjective)) continue;
        const TTransDictionarySubentry* sub = reading.Entry.Subentries.Items(0);
        if (!sub || sub->Meanings.Count() == 0) return false;
        const TTransDictionaryMeaning* first = sub->Meanings.Items(0);
        const QString rendering = first->Translations.value(0).section(u' ', 0, 0);
        if (rendering.isEmpty() || rendering.endsWith(u't') || rendering.endsWith(u"en")) return false;
        return first->Grammars.isEmpty() || !first->Grammars.front().startsWith(u"75");
    }
    return false;
}

} // namespace

void TExpressionEn::ChooseAmbiguousFormReadings() {
    for (int i = 0; i < GetWords()->GetCount(); ++i) {
        TBaseExprWord* w = wordOf(i);
        const TWordClass wordClass = w->WordClass;
        if (!isAmbiguousFormClass(wordClass) || w->Meanings.GetCount() < 2) continue;
        CategorySet s;
        TWordClass k = ClassNoOutput;
        for (int m = 0; m < w->Meanings.GetCount(); ++m) {
            const TWordClass c = w->Meanings.GetItem(m).WordClass;
            if (ClassCode(c) >= 0) s |= WordTypeFeatures(quint16(ClassCode(c)), SourceLanguage);
            if (isParticipleMeaningClass(c)) k = c;
        }
        const auto choose = [&](TCategory category) {
            if (!w->ChooseMeaningOfCategory(category)) return false;
            w->Category = category;
            return true;
        };
        const bool verbal = InSet(s, CatVerb);

        // 1. A participle after "having".
        if (w->HasFeature(FeatParticipleAfterHaving)) {
            if (verbal) choose(CatVerb);
            continue;
        }
        // 2. A verb or an adjective.
        CategorySet verbOrAdjective;
        IncludeInSet(verbOrAdjective, CatVerb);
        IncludeInSet(verbOrAdjective, CatAdjective);
        if ((wordClass == ClassEnNounOrFiniteOrParticiple || wordClass == ClassEnNounOrBaseOrParticiple ||
             wordClass == ClassEnAdjective || wordClass == ClassEnEdForm ||
             wordClass == ClassEnPastParticiple) &&
            s == verbOrAdjective) {
            if (k != ClassEnEdForm && k != ClassEnPastParticiple && k != ClassEnFiniteOrParticiple &&
                k != ClassEnBaseOrParticiple) {
                choose(CatAdjective);
                continue;
            }
            const bool passive = w->Voice == VoicePassive;
            bool keptVerb = passive && textIn(i, PassiveVerbParticiples);
            keptVerb = keptVerb || (passive && textIs(i, u"forbidden") && IsToBeforeInfinitive(i + 1));
            if (passive && !keptVerb) {
                const int partner = FindChainPartner(i, true);
                keptVerb =
                    IsValidIndex(partner) && IsToInfinitive(partner) && baseFormIs(partner - 2, u"continue");
            }
            // A participle that closes a passive chain stays the verb: its "be" has already given its
            // function to it and writes nothing, so an adjective would leave the clause without a verb
            // ("Die Tür zu" for "The door was closed", "schriftlich" for "was written by Tom").
            const bool open = !w->HasFeature(FeatVerbFormDecided) && !w->HasFeature(FeatPerfect) &&
                              !w->HasFeature(FeatPassiveParticiple) && EdUseOf(w) != EdUseVerbal &&
                              !(textIs(i, u"advanced") && w->HasFeature(FeatTranslationSetByRule)) &&
                              !keptVerb;
            // A participle with its agent ("written by Tom") or the year of the event ("written in 1850")
            // names the event, the verb's participle (geschrieben), not an adjective of another sense
            // (schriftlich); an adjective that is the participle itself ("built" erbaut) stays.
            const bool eventParticiple =
                (textIs(i + 1, u"by") || (textIs(i + 1, u"in") && WordHasFeature(i + 2, FeatDate))) &&
                adjectiveOfOtherSense(w);
            if (!open || eventParticiple) {
                choose(CatVerb);
            } else if (textIn(SkipAdverbialsAndNot(i - 1, true), HaveForms)) {
                const TWordClass before = w->WordClass;
                choose(CatVerb);
                if (before == ClassEnEdForm && w->WordClass == ClassEnEdForm)
                    w->WordClass = ClassEnPastParticiple;
            } else {
                choose(CatAdjective);
            }
            continue;
        }
        // 3. An -ing form: adjective, noun, adverb or verb by its use.
        if (wordClass != ClassEnIngForm) continue;
        if (textIs(i, u"growing") || w->HasFeature(FeatVerbFormDecided) ||
            (verbal && w->HasFeature(FeatProgressive))) {
            choose(CatVerb);
            continue;
        }
        const int use = IngUseOf(w);
        if (InSet(s, CatAdjective) && use == IngUseAdjectival) {
            choose(CatAdjective);
        } else if (InSet(s, CatNoun) && use == IngUseNominal) {
            if (choose(CatNoun)) {
                w->TargetNumber = 0;
                w->TargetGender = -1;
                if (IsNounGroupHead(i)) SetGroupHead(i);
            }
        } else if (InSet(s, CatAdverb) && use == IngUseAdverbial) {
            choose(CatAdverb);
        } else if (verbal) {
            choose(CatVerb);
        }
    }
}

} // namespace wf
