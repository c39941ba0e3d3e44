// The noun-or-verb homographs the neighbour tests left open, settled once noun groups exist: from the
// number of a group's head, a subject before the word, coordination, relative "who" and "which", verbs of
// perceiving and saying, and a set of fixed words. The last of the three passes settles every word that is
// still undecided and reruns the first two after each change it makes.

#include "engine/english/analysis.h"
#include "engine/english/groups/noun_groups.h"
#include "engine/english/tokens/homographs.h"
#include "engine/english/word_lists.h"

#include "dictionary/grammar/word_types.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_words.h"
#include "foundation/text/text_lists.h"

#include <algorithm>

namespace wf {

using namespace Qt::StringLiterals;

namespace english {

namespace {

constexpr int LikelihoodCertain = 100;
constexpr int LikelihoodOpen = 50;
constexpr int LikelihoodNone = 0;

const TTagList AgreementCoordinators{u"<and><or><&>"};
const TTagList CoordinatorsComma{u"<and><or><,><&>"};
const TTagList DashWords{u"<-><\u0097><\u2014>"};
const TTagList Modals{
    u"<will><would><shall><should><can><cannot><could><may><might><used to><dare><must><must2><ought><need>"
    u"<canst><couldest><couldst><mayest><mayst><mightest><mightst><shouldest><shouldst><oughtest><oughtst>"
    u"<darest><do><does><doth><doest><dost><did><didst><willt><shalt><wouldest><wouldst>"};
const TTagList IrregularPasts{
    u"<spoke><saw><fell><broke><drove><bore><rose><shook><lay><shot><bit><found><slew>"};
const TTagList AgreementPersonalPronouns{
    u"<I><me><we><us><he><him><she><her><they><them><you><you1><you2><thou>"};
const TTagList InfinitiveOrModal{
    u"<to><in order to><in order not to><as to><so as "
    u"to><will><would><shall><should><can><can't><cannot><could>"
    u"<may><might><dare><must><must2><ought to><used "
    u"to><canst><couldest><couldst><darest><darst><mayest><mayst>"
    u"<mightest><mightst><shalt><shouldest><shouldst><willt><wouldest><wouldst><ought><oughtest><oughtst>"};
const TTagList ToMarkers{u"<to><in order to><in order not to><as to><so as to>"};
const TTagList SubjectWords{
    u"<all><the rest><a couple><a couple of><sheep><fish><police><some><any><data><group>"};

} // namespace

} // namespace english

using namespace english;

namespace {

// The rules of the three passes over one sentence.
class TAgreementRules {
public:
    explicit TAgreementRules(TExpressionEn& sentence) : s(sentence), words(sentence.GetWords()) {}

    void AgreementWord(int i);
    void PluralThirdPersonFirst(int b);
    void PluralThirdPersonSecond(int b);
    bool RemainingWord(int i);

    int cls(int i) { return words ? ClassCode(words->WordClassAt(i)) : ClassCode(ClassNotSet); }
    int alt(int i) {
        const TBaseExprWord* x = words ? words->WordAt(i) : nullptr;
        return x ? ClassCode(x->AltWordClass) : ClassCode(ClassNotSet);
    }
    // The sentence's own words straight from the list (the placeholder out of range).
    TBaseExprWord* w(int i) { return words->WordOrPlaceholder(i); }
    int nounReading(int c) { return ConvertWordType(c, CatNoun, s.SourceLanguage); }
    int verbReading(int c) { return ConvertWordType(c, CatVerb, s.SourceLanguage); }
    void setClass(int i, int c) {
        if (s.IsValidIndex(i) && c > 0) w(i)->SetWordClass(WordClassFromCode(c));
    }
    bool inNominalGroup(int i) { return s.IsInNounGroup(i) && s.IsNominalGroupHead(i, false, false); }
    bool isCoordinator(int i) { return s.WordInList(i, AgreementCoordinators); }
    bool isComma(int i) { return s.WordIs(i, u","_s); }
    int primary(int i) {
        TExprWordEn* en = s.EnglishWord(i);
        return en ? en->GetPrimaryCategory() : CatNone;
    }
    bool admits(int i, int category) {
        return s.IsValidIndex(i) &&
               InSet(WordTypeFeatures(quint16(qMax(cls(i), 0)), s.SourceLanguage), category);
    }
    // The first finite verb form after i within i's clause; -1 when none.
    int finiteFormInClause(int i) {
        const int last = s.GetClauseLast(i);
        for (int k = i + 1; k <= last && s.IsValidIndex(k); ++k)
            if (s.IsFiniteVerbForm(k)) return k;
        return -1;
    }
    bool finiteFormBefore(int i) {
        for (int k = i; k >= 0; --k)
            if (s.IsFiniteVerbForm(k)) return true;
        return false;
    }
    bool conjunctionOrCommaBefore(int i) {
        for (int k = i; k >= 0; --k)
            if (isComma(k) || s.WordCategoryIs(k, CatConjunction)) return true;
        return false;
    }
    // Word i's group becomes its own when it has none; else it stays.
    void extendGroupTo(int groupWord, int i) {
        TBaseExprGroup* g = words->GetWord(groupWord)->GetGroup();
        if (!words->IsRealGroup(g) || s.IsInNounGroup(i)) return;
        if (g->Last == i - 1) g->SetLast(i);
    }
    // Only commas and conjunctions stand before word i, or only adverbs before a comma right before it.
    bool opensSentence(int i) {
        int k = i - 1;
        while (k >= 0 && (isComma(k) || s.WordCategoryIs(k, CatConjunction)))
            --k;
        if (k < 0) return true;
        if (!isComma(i - 1)) return false;
        for (k = i - 2; k >= 0; --k)
            if (!s.WordCategoryIs(k, CatAdverb)) return false;
        return true;
    }
    void subjectAndObject(int i);
    void groupTwoOther(int i);
    // Word b closes its clause: the last word, before "and" and a group that ends the sentence, before
    // a clause start, before a bare group that ends the clause, or before adverbs and phrases that do.
    bool closesClause(int b) {
        const int e = b + 1;
        const int lastWord = words->GetCount() - 1;
        if (s.IsLastWord(b) || s.IsClauseEnd(b)) return true;
        if (s.WordIs(e, u"and"_s) && s.IsInNounGroup(e + 1) && s.GetGroupLast(e + 1) == lastWord) return true;
        if (s.IsInBareNounGroup(e) && s.IsClauseEnd(s.GetGroupLast(e))) return true;
        const int x = s.SkipAdverbialPhrases(e, false);
        return x != e && (!s.IsValidIndex(x) || s.WordHasFeature(x, FeatClauseStart));
    }

    TExpressionEn& s;
    TBaseExprWords* words;
};

// ---- ResolveHomographsByAgreement ----

void TAgreementRules::AgreementWord(int i) {
    const int b = i - 1, c = i - 2, n = i + 1, e = i + 2;
    // Group 1.
    if (s.WordIs(i, u"last"_s) && s.WordInList(b, ToMarkers) &&
        (!s.IsInNounGroup(i) || s.IsOneWordNounGroup(i))) {
        if (s.IsVerbWord(s.SkipAdverbialsAndNot(b - 1, true))) {
            w(i)->ChooseMeaningOfClass(WordClassSetOf({31}), false);
            s.DeleteOneWordGroup(i);
        }
    } else if (s.WordIs(i, u"reports"_s) && cls(i) == 17 && s.WordIs(n, u"that"_s) &&
               s.IsInBareNounGroup(b) &&
               s.IsAtClauseStart(s.GetGroupFirst(b), CategorySetOf({CatConjunction}), false)) {
        setClass(i, 32);
    }
    // Group 2.
    const bool skipGroup2 = (cls(i) == 4 || cls(i) == 17) && (cls(n) == 1 || cls(n) == 15) &&
                            s.WordInList(e, english::AuxiliaryList);
    if (!skipGroup2) {
        if (cls(i) == 17 && isCoordinator(b) && s.WordCategoryIs(c, CatNoun) && inNominalGroup(c)) {
            const int v = s.FindFiniteVerbWord(c, true);
            if ((!s.IsValidIndex(v) || (cls(v) != 17 && cls(v) != 32)) &&
                s.FindClauseFiniteVerbWord(i) >= 0) {
                setClass(i, 15);
                if (!s.IsInNounGroup(i)) {
                    const int g = words->AddGroup(i, GroupTypeNoun);
                    if (g >= 0) s.SetGroupHead(i, false);
                }
            }
        } else if (cls(i) == 4 && (cls(n) == 4 || cls(n) == 31) && s.WordInList(b, Modals) &&
                   s.IsQuestionInversion(b) && s.IsInNounGroup(e) &&
                   (s.WordInList(e, AgreementPersonalPronouns) || s.WordCategoryIs(e, CatDeterminer))) {
            setClass(i, 1);
            setClass(n, 31);
        } else if (alt(i) == 4 && s.IsAuxiliaryQuestion(i)) {
            s.RemoveFromNounGroup(i);
            setClass(i, verbReading(alt(i)));
        } else if (cls(b) == 1 && alt(b) <= 0 && (alt(i) == 4 || alt(i) == 17)) {
            subjectAndObject(i);
        } else {
            groupTwoOther(i);
        }
    }
    // Group 3.
    if ((cls(i) == 4 || cls(i) == 17) && s.WordIs(b, u"who"_s)) {
        const int g = (isComma(c) || s.WordInList(c, DashWords)) ? i - 3 : c;
        if (s.IsInNounGroup(g) && s.IsNominalGroupHead(g, false, false)) {
            const int number = w(g)->GetGroup()->Number;
            if (cls(i) == 4 && number == 2)
                setClass(i, 31);
            else if (cls(i) == 17 && number < 2)
                setClass(i, 32);
        }
    } else if (s.WordIs(i, u"show"_s) && cls(i) == 4 &&
               (cls(n) == 21 || ((cls(n) == 5 || cls(n) == 23) && primary(n) == CatAdjective))) {
        setClass(i, 31);
    } else if (cls(i) == 4 && cls(b) == 1 && w(b)->CapitalizedMark && !s.IsTitle) {
        setClass(i, 1);
    } else if (cls(i) == 17 && cls(b) == 1 && s.IsInBareNounGroup(b) &&
               s.WordClassInSet(n, WordClassSetOf({21,  28,  29,  80,  81,  104, 105, 116, 117, 118, 119,
                                                   120, 121, 122, 123, 124, 125, 126, 127, 128, 129, 130})) &&
               !s.HasFiniteVerbBefore(i - 1) && !conjunctionOrCommaBefore(i - 1)) {
        setClass(i, 32);
    } else if (cls(i) == 17 && opensSentence(i)) {
        // A sentence opening with the word: the predicate verb after it makes it a plural noun.
        const TWordClassSet verbs = WordClassSetOf({31, 51, 52});
        if (s.WordIs(n, u"of"_s))
            for (int k = i + 1; s.IsValidIndex(k) && cls(i) == 17; ++k)
                if (s.WordClassInSet(k, verbs) && s.IsPredicateVerb(k)) setClass(i, 15);
        for (int k = i + 1; s.IsValidIndex(k) && cls(i) == 17; ++k) {
            if (s.WordClassInSet(k, verbs) && s.IsPredicateVerb(k)) setClass(i, 15);
            if (s.WordHasFeature(k, FeatClauseStart)) break;
        }
    } else if ((cls(i) == 1 || cls(i) == 15) && !s.IsInNounGroup(i)) {
        s.MakeNounGroup(i);
    }
}

void TAgreementRules::groupTwoOther(int i) {
    const int b = i - 1, c = i - 2, n = i + 1;
    if (cls(i) == 4 && s.WordInList(b, DashWords) &&
        s.WordClassInSet(c, WordClassSetOf({1, 3, 21, 22, 28, 29, 41, 51, 53}))) {
        setClass(i, nounReading(alt(i) > 0 ? alt(i) : 4));
    } else if (s.WordCategoryIs(i, CatUndecided) && admits(i, CatNoun) && isCoordinator(b) &&
               s.WordCategoryIs(c, CatNoun) && !finiteFormBefore(i - 1)) {
        if (w(i)->ChooseMeaningOfCategory(CatNoun)) setClass(i, cls(i));
    } else if (cls(i) == 17 && cls(n) == 17) {
        const int l = s.FindBareNounGroupStart(b, true);
        if (!s.IsValidIndex(l)) return;
        TBaseExprGroup* g = w(l)->GetGroup();
        const bool endsBefore = g->Last < i && g->Number < 2;
        const bool reaches = g->Last >= i && cls(b) != 15 && cls(b) != 17;
        if (endsBefore || reaches) {
            if (reaches && l <= b) {
                g->SetLast(b);
                s.SetGroupHead(b, false);
            }
            setClass(i, 32);
            setClass(n, 15);
        }
    } else if (cls(i) == 4 || cls(i) == 23) {
        const int l = s.SkipPrepositionalGroups(b, true);
        if (!s.IsInBareNounGroup(l) || cls(s.GetNounGroupHead(l)) != 15) return;
        const int m = s.FindPredicateVerb(n + 1, false);
        if (s.IsValidIndex(m) && m > n && (s.IsInBareNounGroup(m - 1) || s.WordIs(m - 1, u"there"_s)))
            setClass(i, 31);
    }
}

void TAgreementRules::subjectAndObject(int i) {
    const int b = i - 1, e = i + 2;
    const int groupFirst = s.GetGroupFirst(b);
    int h = groupFirst - 1;
    while (s.IsValidIndex(h) && !s.IsInBareNounGroup(h) && !s.WordCategoryIs(h, CatConjunction) &&
           !isComma(h)) {
        if (s.WordInList(h, u"<that>"_tags)) {
            if (IsWordInTagList(s.ClassifyThat(h), u"<that3><that4><that5>"_tags, false, false)) break;
            --h;
            continue;
        }
        if (!s.IsVerbWord(h) || cls(h) == 41 || cls(h) == 53 ||
            ((cls(h) == 31 || cls(h) == 35) && s.WordInList(h - 1, ToMarkers))) {
            --h;
            continue;
        }
        if (cls(h) == 51 && s.PastTenseLikelihood(h) <= LikelihoodOpen) {
            --h;
            continue;
        }
        break;
    }
    const int l = s.SkipAdverbialsAndNot(groupFirst - 1, true);
    if ((cls(i) == 4 && s.BaseFormIs(l, u"see"_s)) || (cls(i) == 4 && s.WordInList(l, PerceptionVerbs)) ||
        (s.WordCategoryIs(l, CatVerb) && (s.BaseFormIs(l - 1, u"say"_s) || s.BaseFormIs(l - 1, u"tell"_s)))) {
        s.RemoveFromNounGroup(i);
        setClass(i, verbReading(alt(i)));
        return;
    }
    if (s.IsValidIndex(h) && s.IsVerbWord(h) && !s.IsInBareNounGroup(h)) {
        setClass(i, nounReading(alt(i)));
        s.MakeNounGroup(i);
        return;
    }
    if (s.IsInPrepositionalGroup(e)) {
        const int after = s.SkipAdverbials(s.GetGroupLast(e) + 1, false);
        if (!s.IsFiniteVerbForm(after)) return;
        for (int k = e; k < after; ++k)
            if (s.WordCategoryIs(k, CatUndecided)) return;
        extendGroupTo(b, i);
        setClass(i, nounReading(alt(i)));
        if (s.IsInNounGroup(i)) s.SetGroupHead(i, false);
    }
}

// ---- ResolvePluralAndThirdPersonForms ----

void TAgreementRules::PluralThirdPersonFirst(int b) {
    const int d = b - 1, e = b + 1, c = b + 2, f = b - 2, g = b - 3;
    const int k = cls(b);
    if (k == 17 && s.WordInList(b, u"<remains><divides>"_tags)) {
        s.RemoveFromNounGroup(b);
        setClass(b, 32);
        return;
    }
    if (k == 17 && cls(d) == 1 && (s.WordClassInSet(e, WordClassSetOf({21, 28, 29})) || s.IsMeasureNoun(e))) {
        setClass(b, 32);
        return;
    }
    if (k == 17 && cls(d) == 1 && s.IsInNounGroup(d) && s.IsNounEnumeration(s.GetGroupFirst(d) - 1, 3)) {
        setClass(b, 15);
        return;
    }
    if (k == 17 && cls(d) == 1 && s.IsInBareNounGroup(b) && s.IsNounGroupLast(b) &&
        !s.IsFiniteVerbWord(s.GetGroupFirst(b) - 1) && !s.WordIs(e, u"of"_s) &&
        !(isComma(e) && s.WordInList(c, u"<which><who>"_tags))) {
        const bool toRule5 = (isComma(e) && s.WordIs(c, u"whom"_s)) || cls(s.GetGroupFirst(d) - 1) == 41;
        if (!toRule5) {
            // A clause of its own follows: the word closes a subject, not a clause of its own.
            if (s.IsValidIndex(e) && s.WordHasFeature(e, FeatClauseStart) && !s.IsLastWord(b)) {
                setClass(b, 15);
                return;
            }
            const int h = finiteFormInClause(b);
            if (h < 0 || (cls(h) == 32 && isCoordinator(h - 1)) || s.WordIs(h, u"was"_s)) setClass(b, 32);
            return;
        }
    }
    if (k == 17 && cls(d) == 1 && s.IsInBareNounGroup(b) && !s.IsNounGroupLast(b)) {
        TExprWordEn* en = s.EnglishWord(b);
        if (en && en->PrefersValency6()) return;
    }
    if (k == 17 && s.IsNounGroupLast(b) && !s.IsNounGroupFirst(b) && cls(d) == 1 &&
        !finiteFormBefore(d - 1) && !conjunctionOrCommaBefore(d - 1) &&
        (s.WordClassInSet(e, WordClassSetOf({21,  28,  29,  80,  81,  104, 105, 116, 117, 118, 119,
                                             120, 121, 122, 123, 124, 125, 126, 127, 128, 129, 130})) ||
         (cls(e) == 1 && w(e)->CapitalizedMark && !w(b)->CapitalizedMark))) {
        setClass(b, 32);
        return;
    }
    if (k == 17 && (cls(d) == 1 || cls(d) == 15) && s.IsInPrepositionalGroup(d) &&
        s.IsFiniteVerbForm(s.GetGroupFirst(d) - 2) &&
        (s.IsLastWord(b) || (isComma(e) && finiteFormInClause(e) < 0))) {
        setClass(b, 15);
        return;
    }
    if (k == 4 && cls(d) == 15 && s.IsInNounGroup(d) && s.GetGroupFirst(d) == 0 &&
        std::none_of(w(d)->Text.begin(), w(d)->Text.end(), [](QChar ch) { return ch.isUpper(); }) &&
        !s.WordIs(e, u"Ltd."_s) && !(s.WordInList(b, u"<guide><press>"_tags) && s.IsClauseEnd(b))) {
        const int r = finiteFormInClause(b);
        if (r < 0 || (cls(r) == 31 && isCoordinator(r - 1))) setClass(b, 31);
        return;
    }
    if (k == 4 && cls(d) == 15 && s.IsInBareNounGroup(b) && !s.IsNounGroupFirst(b) &&
        (!s.IsNounGroupLast(b) || s.IsInNounGroup(e)) && s.WordInList(b, u"<play><issue>"_tags)) {
        const int r = finiteFormInClause(b + 1);
        if (r < 0 || (cls(r) == 31 && s.WordCategoryIs(r - 1, CatConjunction))) setClass(b, 31);
        return;
    }
    if (k == 4 && cls(f) == 15 && s.WordCategoryIs(d, CatAdverb) && (cls(e) == 1 || cls(e) == 15)) return;
    if ((k == 4 || k == 17) && s.WordIs(d, u"and"_s)) {
        if (s.WordIs(e, u"of"_s)) {
            setClass(b, nounReading(k));
            return;
        }
        bool verbBefore = false;
        for (int x = d - 1; x >= 0 && !verbBefore; --x)
            verbBefore =
                k == 4 ? s.WordClassInSet(x, WordClassSetOf({11, 12, 13, 14, 31, 35, 56, 57})) : cls(x) == 32;
        if (!verbBefore) setClass(b, nounReading(k));
        return;
    }
    if (k == 4 && cls(d) == 1 && s.IsLastWord(b) &&
        s.WordClassInSet(f, WordClassSetOf({80, 81, 104, 105, 116, 117, 118, 119, 120, 121, 122, 123, 124,
                                            125, 126, 127, 128, 129, 130})) &&
        cls(g) == 41 && isComma(g - 1)) {
        setClass(b, 1);
        return;
    }
    if (k == 17 && s.WordIs(d, u"as"_s) && !s.WordIs(b, u"follows"_s) && !finiteFormBefore(d - 1))
        setClass(b, 15);
}

void TAgreementRules::PluralThirdPersonSecond(int b) {
    const int d = b - 1, e = b + 1, f = b - 2;
    const int k = cls(b);
    if (k == 17) {
        int l = d;
        if (s.IsInPrepositionalGroup(l)) l = s.GetGroupFirst(l) - 2;
        if (s.IsInBareNounGroup(l)) l = s.GetGroupFirst(l) - 1;
        if (s.IsVerbWord(l) && s.BaseFormIs(l, u"have"_s) && s.IsInBareNounGroup(l + 1)) {
            setClass(b, 15);
            return;
        }
    }
    if (k == 4 && !s.IsInPrepositionalGroup(b)) {
        int after = e;
        if (s.WordCategoryIs(e, CatPreposition) && s.IsInPrepositionalGroup(e + 1))
            after = s.GetGroupLast(e + 1) + 1;
        if (cls(after) == 32 || cls(after) == 52) {
            setClass(b, 1);
            return;
        }
    }
    if (k == 4 && (s.WordIs(d, u"who"_s) || (s.WordIs(d, u"which"_s) && isComma(f))) &&
        !s.IsAtQuestionStart(d)) {
        int o = isComma(f) ? f - 1 : f;
        while (s.IsValidIndex(o) && s.IsInPrepositionalGroup(o) && cls(o) != 15)
            o = s.GetGroupFirst(o) - 2;
        if (cls(o) == 15 || s.WordInList(o, u"<I><you><we><they>"_tags)) {
            s.RemoveFromNounGroup(b);
            setClass(b, 31);
            return;
        }
    }
    if (k == 4 && cls(d) == 1 && s.IsInPrepositionalGroup(d)) {
        const int t = s.SkipPrepositionalPhrases(d, true, false, false);
        if (s.IsInBareNounGroup(t)) {
            const int u = s.SkipAdverbialsAndNot(s.GetGroupFirst(t) - 1, true);
            if (s.IsFiniteVerbForm(u) && (s.IsTransitiveVerb(u, false) || s.BaseFormIs(u, u"be"_s))) {
                setClass(b, 1);
                if (!s.IsInNounGroup(b)) {
                    extendGroupTo(d, b);
                    if (s.IsInNounGroup(b)) s.SetGroupHead(b, false);
                }
                return;
            }
        }
    }
    // "It is the oil prices": a clause-final class-17 word after a noun, the complement of "be".
    if (k == 17 && s.WordClassInSet(d, WordClassSetOf({1, 2, 15})) && closesClause(b)) {
        int u = s.SkipPrepositionalPhrases(f, true, false, false);
        bool moved = false;
        if (s.IsInBareNounGroup(u)) {
            u = s.GetGroupFirst(u) - 1;
            if (s.WordIs(u, u"and"_s) && s.IsInBareNounGroup(u - 1)) u = s.GetGroupFirst(u - 1) - 1;
            moved = true;
        } else if (s.WordClassInSet(u, WordClassSetOfRanges({{11, 14}, {51, 51}, {53, 53}, {56, 57}}))) {
            u = u - 1;
            moved = true;
        }
        if (moved && s.BaseFormInList(s.SkipAdverbials(u, true), u"<be><as is>"_tags)) {
            setClass(b, 15);
            return;
        }
    }
    if ((k == 4 || k == 17)) {
        TExprWordEn* en = s.EnglishWord(b);
        if (en && en->HasCode71Subentry()) {
            if (k == 17 && s.WordInList(e, u"<himself><herself><itself><oneself>"_tags)) {
                s.RemoveFromNounGroup(b);
                setClass(b, 32);
                return;
            }
            if (k == 4 &&
                s.WordInList(e, u"<myself><yourself><thyself><ourselves><yourselves><themselves>"_tags)) {
                s.RemoveFromNounGroup(b);
                setClass(b, 31);
                return;
            }
        }
    }
    // "sold the house with the gardens": a clause-final class-17 word after a prepositional group that
    // follows the object of a finite verb is a plural noun.
    if (k == 17 && s.IsInPrepositionalGroup(d)) {
        const int object = s.GetGroupFirst(d) - 2;
        int end = b;
        if (s.WordIs(e, u"as"_s) && s.IsInNounGroup(e + 1))
            end = s.GetGroupLast(e + 1);
        else if (s.WordCategoryIs(e, CatPreposition) && s.IsInPrepositionalGroup(e + 1))
            end = s.GetGroupLast(e + 1);
        if (s.IsClauseEnd(end) && s.IsInBareNounGroup(object) &&
            s.IsFiniteVerbWord(s.GetGroupFirst(object) - 1)) {
            setClass(b, 15);
            return;
        }
    }
    const bool afterPlural = s.IsInBareNounGroup(d) && cls(s.GetNounGroupHead(d)) == 15;
    if ((k == 1 || k == 4) && s.WordIs(b, u"show"_s) && afterPlural &&
        (s.IsNounGroupFirst(e) || (s.WordInList(e, u"<,><as>"_tags) && s.IsNounGroupFirst(e + 1)))) {
        s.RemoveFromNounGroup(b);
        setClass(b, 31);
    } else if (k == 4 && s.WordIs(b, u"concern"_s) && s.WordIs(e, u"for"_s)) {
        s.RemoveFromNounGroup(b);
        setClass(b, 1);
    } else if (k == 17 && s.WordIs(b, u"points"_s) && s.WordInList(e, u"<to><at>"_tags) &&
               s.IsInBareNounGroup(d)) {
        s.RemoveFromNounGroup(b);
        setClass(b, 32);
    } else if (k == 4 && s.WordIs(b, u"end"_s) && afterPlural && s.IsNounGroupLast(b)) {
        s.RemoveFromNounGroup(b);
        setClass(b, 31);
    } else if ((cls(b) == 1 || cls(b) == 15) && !s.IsInNounGroup(b)) {
        s.MakeNounGroup(b);
    }
}

// ---- ResolveRemainingHomographs ----

bool TAgreementRules::RemainingWord(int i) {
    TExprWordEn* word = s.EnglishWord(i);
    if (!word) return false;
    const TWordClass before = word->WordClass;
    const int b = i - 1, n = i + 1;
    word->VerbCapableMark = admits(i, CatVerb) ? 1 : 0;
    if (word->HasFeature(FeatUsedAsDeterminer))
        word->AllowedCategories = CategorySetOf({CatDeterminer});
    else if (word->HasFeature(FeatUsedAsPronoun))
        word->AllowedCategories = CategorySetOf({CatPronoun});
    else
        word->AllowedCategories = WordTypeFeatures(quint16(qMax(ClassCode(before), 0)), s.SourceLanguage);

    if (word->Category == CatUndecided && before != ClassEnPronounOrNumeral) {
        const auto verb = [&] { setClass(i, verbReading(cls(i))); };
        const auto noun = [&] { setClass(i, nounReading(cls(i))); };
        if (s.WordInList(i, IrregularPasts)) {
            word->ChooseMeaningOfClass(WordClassSetOf({51, 52}), false);
            if (cls(i) != 51 && cls(i) != 52) word->ChooseMeaningOfCategory(CatVerb);
        } else if (s.WordIs(i, u"pants"_s)) {
            noun();
        } else if ((cls(i) == 4 || cls(i) == 5 || cls(i) == 23) && alt(i) != 11 && alt(i) != 12 &&
                   alt(i) != 13 &&
                   (!s.IsInNounGroup(i) || (s.IsInBareNounGroup(i) && s.GetGroupFirst(i) == i)) &&
                   s.IsVerbWord(b) && s.BaseFormInList(b, HaveOrNeedVerbs) && admits(i, CatNoun)) {
            // "I need time", "I need help": the lone word after a verb of having or needing is its object.
            noun();
        } else if (s.WordInList(i, u"<shows><show><thought>"_tags) && s.WordIs(n, u"that"_s) &&
                   !s.HasFiniteVerbBefore(b)) {
            verb();
        } else if (s.WordIs(i, u"cost"_s) && s.WordIs(b, u"that"_s) && cls(i - 2) == 15 &&
                   !s.HasFiniteVerbBefore(b)) {
            verb();
        } else if (s.WordInList(i, u"<live><lives><wonder><wonders>"_tags) && s.WordIs(b, u"who"_s)) {
            verb();
        } else if (s.WordInList(i, u"<needs><plans>"_tags) && cls(s.SkipAdverbials(b, true)) == 1 &&
                   s.WordIs(n, u"to"_s) &&
                   s.WordClassInSet(n + 1, WordClassSetOf({11, 12, 13, 14, 31, 35, 56, 57}))) {
            verb();
        } else if (s.WordInList(i, u"<plan><care>"_tags) && cls(s.SkipAdverbials(b, true)) == 15 &&
                   s.WordIs(n, u"to"_s) &&
                   s.WordClassInSet(n + 1, WordClassSetOf({11, 12, 13, 14, 31, 35, 56, 57}))) {
            verb();
        } else if (s.WordInList(i, u"<force><demand>"_tags) && cls(n) == 15 &&
                   s.WordInList(n + 1, ToMarkers) && cls(n + 2) == 31) {
            setClass(i, 31);
        } else if (s.WordIs(i, u"dreams"_s) && s.WordIs(n, u"of"_s) && s.WordHasFeature(b, FeatPerson)) {
            setClass(i, 32);
        } else if (s.WordIs(i, u"cost"_s) &&
                   (s.WordHasFeature(n, FeatNumberLikeOrNoArticleDecision) || s.IsCardinalNumber(n))) {
            setClass(i, 35);
        } else if (s.WordInList(i, u"<return><returns>"_tags) &&
                   (s.BaseFormIs(b, u"stock"_s) || s.BaseFormIs(b, u"market"_s) ||
                    s.BaseFormIs(b, u"stock market"_s) || s.BaseFormIs(b, u"bond"_s) ||
                    s.BaseFormIs(b, u"asset"_s))) {
            noun();
        } else if (s.WordIs(b, u"that"_s) &&
                   ((cls(i) == 4 && cls(i - 2) == 15) || (cls(i) == 17 && cls(i - 2) == 1)) &&
                   (s.IsInNounGroup(n) || (s.WordCategoryIs(n, CatPreposition) && s.IsInNounGroup(n + 1))) &&
                   word->GetPrimaryCategory() == CatNoun) {
            // The verb reading leads, the noun reading stays behind it.
            const int nominal = nounReading(cls(i));
            verb();
            if (word->Meanings.GetCount() > 0) {
                word->Meanings.GetItem(0).Priority = LikelihoodCertain;
                word->Meanings.Duplicate(0, WordClassFromCode(nominal));
            }
        } else if (!ResolveNounVerbAfterNoun(s, i)) {
            if (alt(i) == 17 && cls(b) == 1 && s.WordIs(i - 2, u"and"_s) &&
                !s.WordHasFeature(i - 2, FeatClauseStart) && !s.WordInList(i, u"<does><says>"_tags) &&
                !(isComma(i - 3) && cls(n) == 41))
                setClass(i, 15);
            else
                word->ChooseCategoryReading();
        }
        // A reading chosen by category leaves the word's category behind: it follows the class now.
        if (word->Category == CatUndecided && word->WordClass > ClassNoOutput)
            word->SetWordClass(word->WordClass);
        if (s.WordInList(i, u"<works><sounds><stems><leaves><supports>"_tags)) setClass(i, 32);
        if (before == ClassEnNounOrVerb && cls(i) == ClassEnBaseOrParticiple) setClass(i, ClassEnVerbBase);
        if (cls(i) == 31 && alt(i) == 13) setClass(i, 35);
        word->AddFeature(FeatUndecidedNounOrVerb);
        if (word->Category == CatNoun && s.IsNounGroupLast(i)) s.SetGroupHead(i, false);
    }
    // 3. Participles, irregular past forms, "upset".
    if ((alt(i) == 11 || alt(i) == 12 || alt(i) == 13) && cls(i) == 21) setClass(i, 53);
    if (cls(i) == 31 && s.WordInList(i, IrregularPasts)) {
        if (s.WordInList(b, InfinitiveOrModal))
            word->ChooseMeaningOfClass(WordClassSetOf({31}), true);
        else
            word->ChooseMeaningOfClass(WordClassSetOf({51, 52}), true);
    }
    if (word->Category == CatNoun && s.WordIs(i, u"upset"_s)) setClass(i, 21);
    return word->WordClass != before;
}

} // namespace

bool english::ResolveNounVerbAfterNoun(TExpressionEn& s, int a) {
    TAgreementRules r(s);
    TExprWordEn* word = s.EnglishWord(a);
    if (!word || r.cls(a) != 4 || r.alt(a) == 13 || word->GetPrimaryCategory() != CatVerb ||
        r.cls(a - 1) != 1)
        return false;
    bool subject = false;
    const int groupFirst = s.GetGroupFirst(a - 1);
    const bool noSubject =
        s.IsClauseEnd(a) && (a - 1 == s.GetClauseFirst(a - 1) || groupFirst == s.GetClauseFirst(a - 1));
    if (!noSubject) {
        if (s.WordInList(a, u"<lie><want><turn><wish><hope><win>"_tags)) {
            subject = true;
        } else {
            for (int k = a - 1; k >= 0 && !subject; --k) {
                if (s.IsFiniteVerbForm(k)) break;
                TBaseExprWord* w = s.GetWords()->GetWord(k);
                if (s.IsInBareNounGroup(k)) {
                    const bool head = w->HasFeature(FeatGroupHead);
                    subject = (head && w->GetGroup()->Number == 2) ||
                              (head && w->Guessed && w->Text.endsWith(u's')) || s.IsCardinalNumber(k) ||
                              s.WordInList(k, SubjectWords);
                    const int before = s.GetGroupFirst(k) - 1;
                    if (!subject && s.WordInList(before, AgreementCoordinators) &&
                        s.IsInBareNounGroup(before - 1))
                        subject = true;
                    k = s.GetGroupFirst(k);
                } else if (s.IsInPrepositionalGroup(k)) {
                    k = s.GetGroupFirst(k);
                } else if (!s.IsInNounGroup(k)) {
                    subject = s.WordInList(k, Modals) || s.WordInList(k, PerceptionVerbs);
                }
            }
        }
    }
    if (subject) {
        word->SetWordClass(ClassEnVerbBase);
    } else {
        word->SetWordClass(ClassEnNounSingular);
        s.MakeNounGroup(a);
    }
    return true;
}

void TExpressionEn::ResolveHomographsByAgreement() {
    TAgreementRules r(*this);
    for (int i = 0; i < GetWords()->GetCount(); ++i)
        r.AgreementWord(i);
}

void TExpressionEn::ResolvePluralAndThirdPersonForms() {
    TAgreementRules r(*this);
    for (int b = 0; b < GetWords()->GetCount(); ++b)
        r.PluralThirdPersonFirst(b);
    for (int b = 0; b < GetWords()->GetCount(); ++b)
        r.PluralThirdPersonSecond(b);
}

void TExpressionEn::ResolveRemainingHomographs() {
    TAgreementRules r(*this);
    TBaseExprWords* words = GetWords();
    // Each changed word reruns the two passes before the walk goes on, once per word: at most one rerun per
    // word of the walk, so the walk ends.
    for (int i = 0; i < words->GetCount(); ++i) {
        if (r.RemainingWord(i)) {
            ResolveHomographsByAgreement();
            ResolvePluralAndThirdPersonForms();
        }
    }
    for (int i = 0; i < words->GetCount(); ++i) {
        TBaseExprWord* w = words->GetWord(i);
        if (!w->HasFeature(FeatClassDecidedByRule) || w->Category == CatUndecided) continue;
        for (int m = 0; m < w->Meanings.GetCount(); ++m) {
            const TWordClass c = w->Meanings.GetItem(m).WordClass;
            if (InSet(WordTypeFeatures(quint16(qMax(ClassCode(c), 0)), SourceLanguage), w->Category)) {
                if (m > 0) w->SelectMeaning(m, true);
                break;
            }
        }
        if (WordIs(i, u"remains"_s) && WordClassInSet(i - 1, WordClassSetOf({116, 117})))
            w->Meanings.SetPriorityExcept(50, 0, 0);
    }
    for (int i = 0; i < words->GetCount(); ++i)
        if (TExprWordEn* en = EnglishWord(i)) en->ApplyReadingGrammar();
}

} // namespace wf
