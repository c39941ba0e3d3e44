// Relative pronouns and the bounds of relative clauses: "who", "whom" and "which" after a noun become the
// relative words the dictionaries render by case ("who1", "whom1", "which1" ...); the pronoun's group
// gets its function in the clause, its number from the verb after it, and a stranded preposition moves
// before it ("the man whom I spoke to"). Then the relative clause's start and the word where the main
// clause resumes are marked.

#include "engine/english/analysis.h"

#include "engine/engine_codes.h"
#include "engine/english/common/target_codes.h"
#include "engine/sentences/sentence_state.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "foundation/text/text_lists.h"

namespace wf {

using namespace Qt::StringLiterals;
using namespace english;

namespace {

constexpr int GenderRelativeThing = 1;

const TTagList MarkedRelativeWords{u"<RELAT1><that3><that5><which1><which1S><which2><who1><whom1>"};
const TTagList IndefinitePersons{
    u"<nobody><anybody><somebody><everybody><no one><noone><anyone><any one><someone><some one><everyone>"};
const TTagList WhoWords{u"<who1><who2><whom1>"};
const TTagList WhichWords{u"<which><which1><which1S><which2>"};
const TTagList ObjectRelatives{u"<whom><whom1><what><which><which1><which1S><which2>"};
const TTagList ClauseRelatives{
    u"<how><which><which1><which1S><which2><that3><that5><RELAT1><RELAT1co><RELAT1kto><who1><who2>"};
const TTagList ContactSubjects{u"<I><you1><thou><he><she><we><they><it1><it11>"};

// The first word of a rendering ("der *60b" gives "der").
QString firstWordOf(const QString& rendering) {
    const QString t = rendering.trimmed();
    qsizetype end = 0;
    while (end < t.size() && t[end] != u' ' && t[end] != u'*')
        ++end;
    return t.left(end);
}

} // namespace

bool TExpressionEn::IsRelativeWord(int i) {
    if (!IsValidIndex(i)) return false;
    if (textIn(i, MarkedRelativeWords)) return true;
    const QString main = firstWordOf(MainTranslationOf(i));
    switch (TargetLanguage) {
    case TargetPolish: return main == u"który"_s;
    case TargetGerman: return main == u"der"_s;
    case TargetFrench: return main == u"lequel"_s;
    default: return false;
    }
}

void TExpressionEn::AnalyzeRelativePronouns() {
    for (int i = 0; i < GetWords()->GetCount(); ++i)
        analyzeRelativePronoun(i);
}

void TExpressionEn::analyzeRelativePronoun(int& i) {
    TBaseExprWords& ws = *GetWords();
    // The trace names the reading and the function this pass gives the pronoun, and why.
    const auto traceRule = [&](int at, QStringView rule) {
        if (TracingRules()) TraceRule(u"analyzeRelativePronoun", *this, at, rule);
    };
    // 1. Recognition.
    if (!textIn(i, u"<that3><that5>"_tags)) {
        if (!textIn(i, u"<who><whom><what><which>"_tags) || SentenceEndContains(u"?"_s)) return;
        bool grouped = false;
        for (int n = 0; n < i && !grouped; ++n)
            grouped = IsInNounGroup(n);
        if (!grouped) return;
        // Right after a verb "who" asks ("I don't know who he is": wer), it does not relate to a noun.
        if (textIn(i, u"<who><whom>"_tags) && categoryOf(i - 1) == CatVerb && IsVerbReading(i - 1)) {
            traceRule(i, u"right after a verb: the question word, no relative");
            return;
        }
        if (textIs(i, u"who")) {
            const bool indefinite = textIn(i - 1, IndefinitePersons);
            SetWordText(i, indefinite ? u"who2"_s : u"who1"_s, false);
            traceRule(i, indefinite ? u"after an indefinite person (\"anyone who\") -> who2"
                                    : u"after a noun group: the relative -> who1");
        } else if (textIs(i, u"whom")) {
            const bool afterOf = textIs(i - 1, u"of") && IsInNounGroup(i - 2);
            SetWordText(i, u"whom1"_s, false);
            if (afterOf) wordOf(i)->AddFeature(FeatNoClauseComma);
            traceRule(i, afterOf ? u"after a noun group and 'of' (\"some of whom\"): no clause comma -> whom1"
                                 : u"after a noun group: the relative -> whom1");
        } else if (textIs(i, u"which")) {
            TBaseExprGroup* g = nounGroupOf(i);
            // A lone "which" right after its antecedent noun (past a comma) is the plain relative, whatever
            // kind the subject pass gave its group at the clause start.
            const int before = textIs(i - 1, u",") ? i - 2 : i - 1;
            const bool afterNoun = IsOneWordNounGroup(i) && HasNominalGroupHead(before, true, true);
            const QString text = g && g->Last != i                       ? u"which2"_s
                                 : g && g->InKindSet1or2() && !afterNoun ? u"which1S"_s
                                                                         : u"which1"_s;
            SetWordText(i, text, false);
            traceRule(i, text == u"which2"_s ? u"opening a longer noun group (\"which book\") -> which2"
                         : text == u"which1S"_s
                             ? u"its group a subject or object, not right after its noun -> which1S"
                             : u"the plain relative -> which1");
        }
    }
    if (!IsValidIndex(i)) return;
    // 2. The mark; the French "what" as "ce que".
    wordOf(i)->AddFeature(FeatRelativePronoun);
    if (TargetLanguage == TargetFrench && textIs(i, u"what") && !WordHasFeature(i, FeatTranslationSetByRule))
        renderWord(i, u"ce que"_s);
    // 3. A pronoun inside a longer group is split off from the rest.
    if (TBaseExprGroup* g = nounGroupOf(i); g && g->Last != i && !textIn(i, u"<what><which2>"_tags) &&
                                            !IsInNounGroup(g->Last + 1) && !IsVerbReading(i - 1)) {
        const int first = g->First;
        const int last = g->Last;
        if (first == i) {
            g->SetFirst(i + 1);
            g->SetKind(KindNoFunction);
        } else {
            g->SetLast(i - 1);
            const int rest = ws.AddGroup(i + 1, GroupTypeNoun);
            if (rest >= 0) {
                ws.GetGroup(rest)->SetLast(last);
                ws.GetGroup(rest)->SetKind(KindNoFunction);
            }
        }
        ws.AddGroup(i, GroupTypeNoun);
        AssignSubjectGroups();
    }
    if (!nounGroupOf(i)) ws.AddGroup(i, GroupTypeNoun);
    TBaseExprGroup* own = nounGroupOf(i);
    if (!own) return;
    const int b = i - 1;
    const int d = i + 1;
    // 4. Number and gender from the antecedent and the verb after the pronoun.
    if (IsOneWordNounGroup(i)) {
        int f = i - 1;
        while (f >= 0 && !IsInNounGroup(f))
            --f;
        const bool who = textIn(i, WhoWords);
        if (f >= 0 && IsWordInTagList(wordOf(f)->Text, u"<these><those>"_tags, true, false)) {
            if (who) nounGroupOf(f)->Gender = GenderMasculine;
            if (textIn(i, WhichWords)) nounGroupOf(f)->Gender = GenderRelativeThing;
        } else if (textIs(b, u"many") && who) {
            own->Gender = GenderMasculine;
            own->IncludeFlag(GFlagChainGender1);
        }
        if (IsRelativeWord(i)) {
            const TWordClass dc = wordClassOf(d);
            const int dp = IsValidIndex(d) ? wordOf(d)->PersonNumber : 0;
            if (((dc == ClassEnVerbBase || dc == ClassEnPastForm) &&
                 (dp == 6 || dp == 12456 || dp == 2456)) ||
                textIs(d, u"were")) {
                own->Number = 2;
                wordOf(d)->PersonNumber = PersonThirdPlural;
            } else if ((dc == ClassEnVerbThirdPerson || dc == ClassEnPastForm) && (dp == 3 || dp == 31)) {
                own->Number = 1;
            } else {
                own->IncludeFlag(GFlagChainNumber1);
            }
            own->IncludeFlag(GFlagChainGender1);
            // The target gender of the antecedent's head, for the target's relative pronoun.
            if (f >= 0 && own->TargetGender < 0) {
                const int head = GetNounGroupHead(f);
                if (IsValidIndex(head)) own->TargetGender = wordOf(head)->GetTargetGender();
                if (own->TargetGender >= 0 && wordOf(i)->TargetGender < 0)
                    wordOf(i)->TargetGender = own->TargetGender;
            }
            if (TargetLanguage == TargetGerman) {
                const int comma = categoryOf(b) == CatPreposition ? b : i;
                if (comma != 0 && !textIs(comma - 1, u",")) wordOf(comma)->AddFeature(FeatCommaClauseStart);
            }
        }
        if (f < 0 && textIn(i, u"<that3><that5><what>"_tags)) own->Gender = GenderNeuter;
    }
    // 5. The pronoun's function in its clause.
    // (The word after the pronoun's group: "which2" stands before the rest of its group.)
    const int e = own->Last + 1;
    if (textIn(i, ObjectRelatives) && categoryOf(b) == CatPreposition) {
        if (!own->InKindSet0()) own->SetKind(KindPrepositional);
        traceRule(i, u"after a preposition: prepositional");
    } else if (categoryOf(e) == CatVerb) {
        if (textIn(i, u"<whom><whom1>"_tags)) {
            own->SetKind(KindObject);
            traceRule(i, u"'whom' before its verb: object");
        } else {
            own->SetKind(KindSubject);
            SetSubjectAgreement(own->GetIndex());
            traceRule(i, u"right before its verb: subject");
        }
    } else if (TBaseExprGroup* subject = nounGroupOf(e)) {
        own->SetKind(KindObject);
        own->IncludeFlag(GFlagObjectRelative);
        traceRule(i, u"a noun group after it is the clause's subject: object");
        if (WordHasFeature(e, FeatClauseStart)) {
            wordOf(e)->ExcludeFeature(FeatClauseStart);
            MarkClauseStart(i);
        }
        subject->SetKind(KindSubject);
        SetSubjectAgreement(subject->GetIndex());
        int v = e;
        while (IsValidIndex(v) && !(categoryOf(v) == CatVerb && wordClassOf(v) != ClassNoOutput))
            ++v;
        const int p = v + 1;
        if (IsValidIndex(v) && categoryOf(p) == CatPreposition && !IsInNounGroup(p + 1) &&
            !(textIs(p, u"to") && IsValidIndex(FindInfinitiveVerb(p)))) {
            // The stranded preposition goes before the pronoun, and with it the comma before the clause.
            const bool comma = WordHasFeature(i, FeatCommaClauseStart);
            if (ws.MoveWord(p, i, true, true)) {
                if (comma) {
                    wordOf(i + 1)->ExcludeFeature(FeatCommaClauseStart);
                    wordOf(i)->AddFeature(FeatCommaClauseStart);
                }
                if (TBaseExprGroup* moved = nounGroupOf(i + 1)) moved->SetKind(KindPrepositional);
                ++i;
            }
        } else if (TargetLanguage == TargetGerman && IsValidIndex(v) && wordOf(v)->Text.contains(u' ')) {
            // A verb joined with its preposition ("the bus that we are waiting for") governs the pronoun
            // before it as a fronted object: its German preposition goes before it ("auf den wir warten").
            own->IncludeFlag(GFlagFrontedObject);
            traceRule(i, u"the object of a verb joined with its preposition: governed as a fronted object");
        }
    }
}

// ---- relative-clause bounds ----

void TExpressionEn::MarkRelativeClauseBounds() {
    const int count = GetWords()->GetCount();
    for (int k = 0; k < count;) {
        int first = 0, last = 0;
        GetClauseBounds(k, first, last);
        if (first < 0 || last < first) break;
        k = std::max(markRelativeClause(first, last), k + 1);
    }
    // A contact clause ("the book I read is ..."): the verb after it resumes the main clause.
    for (int i = 1; i < count; ++i) {
        if (!IsFiniteVerb(i) || !WordHasFeature(i, FeatClauseStart)) continue;
        if (WordHasFeature(i, FeatRelatedForward) || WordHasFeature(i, FeatSubjectAfterVerb) ||
            WordHasFeature(i, FeatClauseResumesEarlier) || categoryOf(i - 1) == CatConjunction)
            continue;
        const int c = FindClauseStart(i - 1);
        if (c > 0 && IsWordInTagList(wordOf(c)->Text, ContactSubjects, true, false) && IsFiniteVerb(c + 1) &&
            IsInBareNounGroup(c - 1) && HasNominalGroupHead(c - 1, false, true))
            wordOf(i)->AddFeature(FeatClauseResumesEarlier);
    }
}

// Marks a relative clause after the first noun group of the clause first..last; the index the clause walk
// goes on from.
int TExpressionEn::markRelativeClause(int first, int last) {
    const int count = GetWords()->GetCount();
    // The clause opens with the relative word itself when an earlier pass already started a clause there
    // ("the man | who came yesterday left"): the noun group it refers to ends the clause before.
    const int opener = categoryOf(first) == CatPreposition ? first + 1 : first;
    // A clause set off by a comma ("The man, who lives here, is old") refers to the group before the comma.
    const int before = textIs(first - 1, u",") ? first - 2 : first - 1;
    if (first > 0 && opener <= last && textIn(opener, ClauseRelatives) && IsWordInGroup(before) &&
        !IsFiniteVerb(before))
        return markRelativeClauseFrom(opener, last);
    int x = first;
    while (x <= last && !IsInBareNounGroup(x) && !IsFiniteVerb(x))
        ++x;
    if (x > last) return last + 1;
    auto mark = [&](int i, TFeature feature) { wordOf(i)->AddFeature(feature); };
    if (textIs(x, u"whatever") && IsInSubjectGroup(x + 1, false)) {
        const int v = GetGroupLast(x + 1) + 1;
        if (IsFiniteVerb(v)) {
            int m = FindMainVerb(v, false);
            if (!IsValidIndex(m)) m = v;
            for (int v2 = m + 1; v2 < count; ++v2)
                if (IsFiniteVerb(v2)) {
                    mark(x + 1, FeatClauseStart);
                    mark(x + 1, FeatRelativeClauseStart);
                    mark(v2, FeatClauseStart);
                    mark(v2, FeatClauseResumesEarlier);
                    return v2;
                }
        }
        return last + 1;
    }
    if (!IsInBareNounGroup(x)) return last + 1;
    int r = GetGroupLast(x) + 1;
    while (r <= last && !IsFiniteVerb(r) && !textIn(r, ClauseRelatives) && !textIn(r, u"<whom><whom1>"_tags))
        ++r;
    if (r > last) return last + 1;
    if (!(textIn(r, ClauseRelatives) || (textIs(r, u"whom") && !IsInPrepositionalGroup(r)))) return last + 1;
    return markRelativeClauseFrom(r, last);
}

// Marks the relative clause that relative word r opens, up to the finite verb of the main clause after it.
int TExpressionEn::markRelativeClauseFrom(int r, int last) {
    const int count = GetWords()->GetCount();
    auto mark = [&](int i, TFeature feature) { wordOf(i)->AddFeature(feature); };
    // The pronoun alone in its clause, its own subject opening the next ("the car which | he bought"): the
    // subject belongs to the relative clause.
    if (last == r && IsValidIndex(r + 1) && WordHasFeature(r + 1, FeatClauseStart) &&
        IsInSubjectGroup(r + 1, false) && !IsFiniteVerb(r + 1)) {
        wordOf(r + 1)->ExcludeFeature(FeatClauseStart);
        int first = 0;
        GetClauseBounds(r, first, last);
    }
    int v = r + 1;
    while (v <= last && !IsFiniteVerb(v))
        ++v;
    if (v > last) return last + 1;
    if (HasChainHeadFeature(v)) {
        const int governed = FindChainTail(v, true);
        if (IsValidIndex(governed) && governed > v) v = governed;
    }
    int m = v + 1;
    while (m < count && !IsFiniteVerb(m) && !IsInSubjectGroup(m, false))
        ++m;
    if (m >= count || !IsFiniteVerb(m)) return last + 1;
    const int start = categoryOf(r - 1) == CatPreposition ? r - 1 : r;
    mark(start, FeatClauseStart);
    mark(start, FeatRelativeClauseStart);
    // Adverbs set off by a comma before the main verb go with the main clause.
    int resume = m;
    if (const int a = SkipAdverbials(m - 1, true); a < m - 1 && textIs(a, u",")) resume = a + 1;
    mark(resume, FeatClauseStart);
    mark(resume, FeatClauseResumesEarlier);
    // German closes the relative clause with a comma before the main clause goes on.
    if (TargetLanguage == TargetGerman && !textIs(resume - 1, u",") &&
        !wordOf(resume)->WordsBefore.startsWith(u',')) {
        // On the first word that writes something: an auxiliary the main verb took up writes nothing.
        int k = resume;
        while (k + 1 < count && !wordOf(k)->ProducesOutput)
            ++k;
        wordOf(k)->AddTextBefore(u","_s);
    }
    for (int n = start + 1; n < resume; ++n)
        wordOf(n)->ExcludeFeature(FeatClauseStart);
    return resume;
}

} // namespace wf
