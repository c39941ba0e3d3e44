// Function words read by negation or by a correlative partner: "have got" (possess) and "get" (become),
// the any-words after a negation ("kein", "nichts"), "either" (... "or", or after a negation), "neither"
// (... "nor"), "if" meaning "whether", and the nationality words as adjective, language, people or person.

#include "engine/english/analysis.h"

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

constexpr int NegationByNeitherNor = 5;
constexpr int GroupGenderMasculine = 1;

const TTagList GetForms{u"<get><gets><gotten><getting>"};
const TTagList AnyWords{u"<any><anybody><anyone><anything><anywhere>"};
const TTagList QuestionVerbs{u"<ask><question><check><query><doubt><hear><determine><wonder>"};
const TTagList PeopleWords{
    u"<Polish><English><Dutch><French><Swiss><British><Spanish><Danish><Irish><Flemish>"};

} // namespace

void TExpressionEn::ResolveGet(int a) {
    if (!IsValidIndex(a)) return;
    const bool adjectiveOnly = IsAdjectivalGroup(a + 1);
    if (textIs(a, u"got") && textIn(SkipAdverbialsAndNot(a - 1, true), HaveForms) && !adjectiveOnly) {
        // "have got" = possess
        ReadWordAs(a, u"havegot0"_s, wordClassOf(a));
        wordOf(a)->Aspect = 0;
        return;
    }
    if (!textIn(a, GetForms) && !textIs(a, u"got")) return;
    // "It is getting cold": a bare word that closes the clause after "get" is the adjective it
    // becomes, even where its noun reading grouped it ("cold", "dark", "warm").
    const bool bareAdjective = !adjectiveOnly && IsOneWordNounGroup(a + 1) && IsClauseEnd(a + 1) &&
                               wordOf(a + 1)->HasMeaningOfCategory(CatAdjective) &&
                               !wordOf(a + 1)->HasMeaningOfCategory(CatAdverb) &&
                               wordOf(a + 1)->ChooseMeaningOfCategory(CatAdjective);
    if (bareAdjective) wordOf(a + 1)->Category = CatAdjective;
    if (!adjectiveOnly && !bareAdjective) return;
    // "get cold": become
    ReadWordAs(a, u"get1"_s, wordClassOf(a));
    if (TBaseExprGroup* g = nounGroupOf(a + 1)) g->SetKind(KindPredicative);
}

void TExpressionEn::resolveEither(int i) {
    const int count = GetWords()->GetCount();
    const auto firstFinite = [&](int from) {
        for (int k = from; k < count; ++k)
            if (IsFiniteVerb(k)) return k;
        return -1;
    };
    const int h = firstFinite(i);
    const int l = h >= 0 ? firstFinite(h + 1) : -1;
    int m = -1;
    for (int k = i; k < count && m < 0; ++k)
        if (textIs(k, u"or")) m = k;
    const auto mBeforeL = [&] { return m >= 0 && (l < 0 || m < l); };
    bool correlative = (m >= i + 1 && (h < 0 || m <= h - 1)) || (h == i + 1 && mBeforeL()) ||
                       (m >= 0 && h >= i + 1 && h <= m - 1 && mBeforeL()) ||
                       (m >= 0 && textIs(m - 1, u",") && ((h >= 0 && h >= m) || (l >= 0 && l >= m)));
    bool takeOut = false;
    if (!correlative && IsInNounGroup(i + 1)) {
        const int after = GetGroupLast(i + 1) + 1;
        if (textIs(after, u"or") && IsInNounGroup(after + 1)) {
            correlative = true;
        } else if (textIs(after, u",") && textIs(after + 1, u"or") && IsInNounGroup(after + 2)) {
            correlative = true;
            takeOut = true;
        }
    }
    if (!correlative && categoryOf(i + 1) == CatVerb && textIs(i + 2, u"or") && categoryOf(i + 3) == CatVerb)
        correlative = true;
    if (correlative) {
        SetWordText(i, u"either1"_s, false);
    } else {
        const bool negatedBefore = IsValidIndex(i - 1) && wordOf(i - 1)->Negation1 > 0;
        const bool commaAtEnd = textIs(i - 1, u",") && i == count - 1;
        bool negatedClause = false;
        if (IsClauseEnd(i)) {
            const int v = FindClauseMainVerb(i, false);
            negatedClause = IsValidIndex(v) && wordOf(v)->Negation1 > 0;
        }
        if (negatedBefore || commaAtEnd || negatedClause) SetWordText(i, u"either2"_s, false);
    }
    if (takeOut || ((textIs(i, u"either1") || textIs(i, u"either2")) && IsInNounGroup(i)))
        RemoveFromNounGroup(i);
}

void TExpressionEn::resolveNeither(int i) {
    const int count = GetWords()->GetCount();
    bool found = false;
    if (textIs(i + 1, u"considered") && IsInNounGroup(i + 2)) {
        int k = GetGroupLast(i + 2) + 1;
        if (textIs(k, u",")) ++k;
        found = textIs(k, u"nor");
    } else if (IsInNounGroup(i + 1)) {
        int k = GetGroupLast(i + 1) + 1;
        while (textIs(k, u",") && IsInBareNounGroup(k + 1))
            k = GetGroupLast(k + 1) + 1;
        if (textIs(k, u",")) ++k;
        found = textIs(k, u"nor") && IsInBareNounGroup(k + 1);
    } else if (categoryOf(i + 1) == CatPreposition && IsPrepositionBeforeGroup(i + 1, false)) {
        int k = GetGroupLast(i + 2) + 1;
        if (categoryOf(k) == CatPreposition && IsPrepositionBeforeGroup(k, false))
            k = GetGroupLast(k + 1) + 1;
        if (textIs(k, u",")) ++k;
        found = textIs(k, u"nor") && categoryOf(k + 1) == CatPreposition &&
                IsPrepositionBeforeGroup(k + 1, false);
    } else if (categoryOf(i + 1) == CatVerb) {
        int g = textIs(i + 2, u"off") ? i + 3 : i + 2;
        if (textIs(g, u",")) ++g;
        if (textIs(g, u"nor") && categoryOf(g + 1) == CatVerb) {
            found = true;
            if (!WordHasFeature(g + 1, FeatPassiveParticiple))
                wordOf(g + 1)->Negation1 = NegationByNeitherNor;
        } else if (HasChainHeadFeature(i + 1) && IsInSubjectGroup(i + 2, true)) {
            found = true;
        }
    }
    if (found) {
        SetWordText(i, u"neither1"_s, false);
        RemoveFromNounGroup(i);
        // German pairs "weder" with "noch"
        if (TargetLanguage == TargetGerman) {
            const int nor = FindWordInRange(i + 1, count - 1, u"<nor>"_tags);
            if (IsValidIndex(nor)) wordOf(nor)->ReplaceTranslations(u"noch *62"_s, true);
        }
    }
    for (int k = i + 1; k < count; ++k) {
        if (categoryOf(k) != CatVerb && !IsVerbOrAuxiliary(k)) continue;
        if (!WordHasFeature(k, FeatPassiveParticiple)) wordOf(k)->Negation1 = NegationByNeitherNor;
        break;
    }
}

void TExpressionEn::resolveNationality(int i) {
    TBaseExprWord* w = wordOf(i);
    if (textIn(i - 1, u"<into><from>"_tags) && IsNounGroupLast(i)) {
        if (TargetLanguage == TargetPolish)
            wordOf(i - 1)->ReplaceTranslations(textIs(i - 1, u"into") ? u"na $4"_s : u"z $2"_s, true);
        w->SetWordClass(ClassEnAdjective);
        nounGroupOf(i)->Gender = GroupGenderMasculine;
        return;
    }
    if (textIs(i - 1, u"the") && IsNounGroupLast(i) && (textIn(i, PeopleWords) || w->Text.endsWith(u"ese"))) {
        w->SetWordClass(ClassEnNounPlural);
        nounGroupOf(i)->Number = GroupNumberPlural;
        w->ExcludeFeature(FeatNationalityWord);
        w->AddFeature(FeatPerson);
        return;
    }
    if (!IsNounGroupLast(i)) return;
    int s = FindSubjectBackward(i, false);
    if (IsInNounGroup(s)) s = GetNounGroupHead(s);
    const int v = FindClauseMainVerb(i, false);
    if ((GroupKindIs(i, KindPredicative) || GroupKindIs(i, KindPredicativeNoun)) &&
        WordHasFeature(s, FeatPerson)) {
        w->SetWordClass(ClassEnNounSingular);
        if (TargetLanguage == TargetPolish && !Settings().NationalityPredicateCase)
            nounGroupOf(i)->TargetCase = CaseInstrumental;
        w->ExcludeFeature(FeatNationalityWord);
        w->AddFeature(FeatPerson);
        w->AddFeature(FeatNationalityAsPersonNoun);
    } else if (baseFormIn(v, u"<speak><talk>"_tags)) {
        if (TargetLanguage == TargetPolish) wordOf(v)->ReplaceTranslations(u"mówić *8"_s, true);
        w->SetWordClass(ClassEnAdjective);
        w->AddFeature(FeatPolishLanguageAdverb);
    } else if (textIs(i - 1, u"in")) {
        wordOf(i - 1)->ProducesOutput = 0;
        w->SetWordClass(ClassEnAdjective);
        w->AddFeature(FeatPolishLanguageAdverb);
    } else if (w->HasFeature(FeatConditionU)) {
        w->SetWordClass(ClassEnAdjective);
    } else if (wordClassOf(i - 1) == ClassEnDefiniteArticle ||
               wordClassOf(i - 1) == ClassEnIndefiniteArticle) {
        w->SetWordClass(ClassEnNounSingular);
    }
}

// A noun group without a determiner right after a negated verb (and its "not"): a common noun in the
// plural or a mass noun, its object or predicative, that German negates with "kein".
bool TExpressionEn::negatesBareNounGroup(int i) {
    const TGroupKind kind = nounGroupOf(i) ? nounGroupOf(i)->Kind : KindNoFunction;

    if (kind != KindObject && kind != KindPredicative && kind != KindPredicativeNoun) return false;
    const int head = GetNounGroupHead(i);
    if (!IsValidIndex(head) || categoryOf(head) != CatNoun || wordClassOf(head) == ClassEnIngForm)
        return false;
    if (categoryOf(i) != CatNoun && categoryOf(i) != CatAdjective) return false;
    for (int k = i; k <= head; ++k) {
        TBaseExprWord* w = wordOf(k);
        if (w->IsCapitalized() || w->ProducesOutput == 0) return false;
        for (TFeature feature : {FeatPerson, FeatFirstName, FeatLastName, FeatProperName, FeatTitle, FeatDate,
                                 FeatDayName, FeatMonthName, FeatYear, FeatTimeExpression})
            if (w->HasFeature(feature)) return false;
    }
    if (textIn(i, u"<much><many><more><most><enough><all><both><half><such><own><other><last><next><same>"
                  u"<few><little><less><several><home><one><ones>"_tags))
        return false;
    int e = textIs(i - 1, u"not") ? i - 2 : i - 1;
    if (!IsValidIndex(e) || !IsVerb(e)) return false;
    for (int k = e; k >= 0 && k >= e - 3; --k) {
        if (wordOf(k)->Negation1 > 0) return true;
        if (!IsVerb(k) && !textIs(k, u"not")) return false;
    }
    return false;
}

void TExpressionEn::ResolveAnyEitherNeitherIf() {
    for (int i = 0; i < GetWords()->GetCount(); ++i) {
        if (textIn(i, u"<get><got><gets><gotten><getting>"_tags)) {
            ResolveGet(i);
        } else if (textIn(i, u"<any more><any longer>"_tags) &&
                   (!IsValidIndex(i + 1) || !IsInNounGroup(i + 1))) {
            // "any more", "any longer" read as one word at the end of a negated clause: "nicht mehr", which
            // carries the clause's negation.
            for (int k = i - 1; k >= 0; --k) {
                if (wordOf(k)->Negation1 > 0 && IsVerb(k)) {
                    SetWordText(i, u"anymore2"_s, false);
                    if (TargetLanguage == TargetGerman) wordOf(k)->Negation2 = 0;
                    break;
                }
                if (WordHasFeature(k, FeatClauseStart)) break;
            }
        } else if (textIn(i, AnyWords)) {
            const int e = IsInNounGroup(i) ? GetGroupFirst(i) - 1 : i - 1;
            int negated = categoryOf(e) == CatPreposition ? e - 1 : e;
            // "any longer", "any more" at the end of a negated clause: the negated verb may stand further
            // back ("I can't stand this noise any longer": nicht mehr).
            // "I can't find it anywhere" (nirgends), "You don't need to bring anything" (nichts) likewise.
            // Not the subject of a negated question ("Why didn't anyone tell me?": niemand carries it alone).
            const bool pronounAny =
                textIn(i, u"<anywhere><anything><anybody><anyone>"_tags) && !IsInSubjectGroup(i, false) &&
                !textIn(i - 1, u"<do><does><did><not><can><could><will><would><is><are><was><were>"
                               u"<have><has><had><should><must>"_tags);
            if (((textIs(i, u"any") && textIn(i + 1, u"<longer><more>"_tags) &&
                  (!IsValidIndex(i + 2) || !IsInNounGroup(i + 2) || categoryOf(i + 2) == CatAdverb)) ||
                 pronounAny) &&
                (!IsValidIndex(negated) || wordOf(negated)->Negation1 <= 0)) {
                for (int k = i - 1; k >= 0; --k) {
                    if (wordOf(k)->Negation1 > 0 && IsVerb(k)) {
                        negated = k;
                        break;
                    }
                    if (WordHasFeature(k, FeatClauseStart)) break;
                }
            }
            if (!IsValidIndex(negated) || wordOf(negated)->Negation1 <= 0) {
                // "Do you have any questions?": German asks with the bare plural ("Hast du Fragen?").
                if (TargetLanguage == TargetGerman && textIs(i, u"any") && IsNounGroupFirst(i) &&
                    wordClassOf(GetNounGroupHead(i)) == ClassEnNounPlural)
                    wordOf(i)->ProducesOutput = 0;
                continue;
            }
            if (textIs(i, u"any") && textIn(i + 1, u"<longer><more>"_tags)) {
                SetWordText(i, textIs(i + 1, u"longer") ? u"anylonger2"_s : u"anymore2"_s, false);
                wordOf(i + 1)->SetWordClass(ClassEnAdverb);
                wordOf(i + 1)->ProducesOutput = 0;
            } else {
                SetWordText(i, wordOf(i)->Text + u'2', false);
            }
            // German: "kein" carries the negation, no "nicht" beside it
            if (TargetLanguage == TargetGerman) {
                wordOf(negated)->Negation2 = 0;
                if (IsValidIndex(i - 1)) wordOf(i - 1)->Negation2 = 0;
            }
        } else if (TargetLanguage == TargetGerman && textIn(i, u"<a><an>"_tags) && IsNounGroupFirst(i)) {
            // German negates an indefinite noun with "kein", not "nicht ein": "Sie ist kein Arzt", "Ich
            // habe kein Auto" for "is not a", "do not have a".
            const int e = textIs(i - 1, u"not") ? i - 2 : i - 1;
            if (!IsValidIndex(e) || !IsVerb(e) || wordOf(e)->Negation1 <= 0) continue;
            SetWordText(i, u"any2"_s, false);
            wordOf(e)->Negation2 = 0;
            if (e != i - 1) wordOf(i - 1)->Negation2 = 0;
        } else if (TargetLanguage == TargetGerman && IsNounGroupFirst(i) && negatesBareNounGroup(i)) {
            // A bare noun (a plural, a mass noun) as the object of a negated verb is negated with "kein" as
            // well: "Ich habe kein Geld", "Du hättest keine Blumen mitbringen müssen".
            const int e = textIs(i - 1, u"not") ? i - 2 : i - 1;
            if (!GetWords()->InsertWord(i, u"any2"_s, QString(), false, true, false)) continue;
            // "kein" carries the negation: no "nicht" from the verb chain up to the negated verb.
            if (e != i - 1) wordOf(i - 1)->Negation2 = 0;
            for (int k = e; k >= 0 && k >= e - 3; --k) {
                wordOf(k)->Negation2 = 0;
                if (wordOf(k)->Negation1 > 0) break;
            }
            ++i;
        } else if (textIs(i, u"either")) {
            resolveEither(i);
        } else if (textIs(i, u"neither")) {
            resolveNeither(i);
        } else if (textIs(i, u"if")) {
            int l = i - 1;
            while (l >= 0 && !(categoryOf(l) == CatVerb && wordClassOf(l) != ClassNoOutput))
                --l;
            if (l < 0) continue;
            if (baseFormIn(l, QuestionVerbs) || (baseFormIs(l, u"know") && wordOf(l)->Negation1 > 0) ||
                (textIn(i - 1, u"<unclear><curious><interesting>"_tags) &&
                 GroupKindIs(i - 1, KindPredicative)))
                SetWordText(i, u"if1"_s, false);
        } else if (WordHasFeature(i, FeatNationalityWord)) {
            resolveNationality(i);
        }
    }
}

} // namespace wf
