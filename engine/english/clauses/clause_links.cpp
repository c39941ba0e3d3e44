// Clause links: the tests that recognise a relative clause without a relative word ("the man I saw")
// and a double-object construction ("give him the book"), which the clause pass and the object passes ask.

#include "engine/english/analysis.h"

#include "engine/engine_codes.h"
#include "engine/english/common/target_codes.h"
#include "engine/english/word_lists.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "foundation/io/data_table.h"
#include "foundation/settings/trans_settings.h"

using namespace Qt::StringLiterals;

namespace wf {

using namespace english;

namespace {

const TTagList SubjectPersons{u"<I><you><you1><he><she><we><they>"};
// Tested on the first word of the antecedent. It holds "it", which the next list leaves out, so
// "it" is refused as antecedent but allowed as the subject of the clause.
const TTagList RelativeWordsN{
    u"<who><whom><what><that3><that5><who1><who2><whom1><whose><which><which1><which1S><which2><that which>"
    u"<it><it2><that6><RELAT1><RELAT1co><RELAT1kto><RELAT2>"};
// Tested on the first word of the would-be clause. The reflexives stand only here, because
// "himself" after a noun does not open a clause.
const TTagList RelativeWordsA{
    u"<who><whom><what><that3><that5><who1><who2><whom1><whose><which><which1><which1S><which2><that which>"
    u"<self1><self1V><self2><myself><yourself><thyself><himself><herself><itself><ourselves><yourselves>"
    u"<themselves><oneself><RELAT1><RELAT1co><RELAT1kto><RELAT2>"};
// Refused as antecedents except after "tell", where "tell him he ..." has to get through so that
// LinkContactRelativeClause can insert the conjunction.
const TTagList ClauseLinksObjectPronouns{u"<me><you><you2><thee><him><us><them>"};
const TTagList Quantifiers{u"<all><all2><both><half><many><more><much><too much><little>"};
const TTagList ClauseLinksQuestionWords{
    u"<who><whom><what><when><where><why><nor><how><which><whose><from where><till when><which one>"
    u"<what kind><what kind of><what size><what time><at what time><what else><how much><how many><how far>"
    u"<how long><whoever><whatever>"};
const TTagList Catenatives{
    u"<begin><finish><start><continue><permit><like3><want><need><expect><hope><prefer>"};
// Tested on the first word of the second object only; the first object may well be one of these
// words.
const TTagList DoubleObjectRefused{
    u"<I><you1><thou><it1><it11><he><she><we><they><that3><that5><who><who1><who2><whom><whom1><what>"
    u"<which><which1><which1S><which2><self1><self1V><self2><myself><yourself><thyself><himself><herself>"
    u"<itself><ourselves><yourselves><themselves><oneself><either><a bit>"};

// Verbs that take two objects ("give him the book").
const TTagList& ditransitiveVerbs() {
    // The table is read once, on the first call. The first row with the key "ditransitive" and a
    // second column supplies the tags, and later rows with that key are ignored.
    static const QString list = [] {
        for (const QStringList& row : ReadDataTable(u":/engine_english/clause_verbs.tsv"_s))
            if (row.size() >= 2 && row.at(0) == u"ditransitive") return row.at(1);
        return QString();
    }();
    static const TTagList tags{list};
    return tags;
}

// Classes of a closing word that ends no relative-clause antecedent (pronouns, numerals, determiners).
bool isClosingClassRefused(TWordClass c) {
    return c == ClassEnPronounOrNumeral || c == ClassEnPossessivePronounOrDeterminer ||
           c == ClassEnAdjectivalPronoun || c == ClassEnSingularPronounOrDeterminer ||
           c == ClassEnQuantityPronounOrDeterminer || c == ClassEnPronounOrDeterminer ||
           (c >= ClassEnFirstPronounOrDeterminer && c <= ClassEnLastPronounOrDeterminer) ||
           c == ClassEnProperAdjective;
}

} // namespace

// True implies that nounGroupOf(x) is not null, and callers such as LinkReportedClause use the
// group unchecked after this test. Only the word at x is compared with the question words, not the
// first word of its group.
bool TExpressionEn::IsBareNounNotWho(int x) {
    TBaseExprGroup* g = nounGroupOf(x);
    return g && !g->InKindSet0() && !textIn(x, u"<who><what><whom>"_tags);
}

// Works by exclusion: two nominal groups after v count as its objects unless the verb, the
// function of the second group, its first word or a time expression speaks against it.
bool TExpressionEn::IsDoubleObject(int v, int o1, int o2) {
    if (!IsValidIndex(v) || !IsValidIndex(o1) || !IsValidIndex(o2)) return false;
    if (textIn(v, u"<have><hast><has><had><hadst>"_tags) || baseFormIn(v, u"<say><know><start>"_tags))
        return false;
    if (!HasNominalGroupHead(o1, false, false) || !HasNominalGroupHead(o2, false, false)) return false;
    const TGroupKind kind = realGroupOf(o2) ? realGroupOf(o2)->Kind : KindNoFunction;
    if (kind == KindSubject || kind == KindPostposedAttribute || kind == KindTimeAdverbial ||
        kind == KindMeasureAdverbial)
        return false;
    if (textIn(o2, DoubleObjectRefused)) return false;
    if (textIs(o2, u"such") && textIs(o2 + 1, u"as")) return false;
    if (WordHasFeature(GetNounGroupHead(o1), FeatTimeExpression) ||
        WordHasFeature(GetNounGroupHead(o2), FeatTimeExpression))
        return false;
    // In "he showed the book John wrote" the second noun is the subject of a relative clause to
    // the first, not a second object.
    return !IsContactRelativeClause(o1);
}

// Decides whether the noun group starting at n is followed by a clause that relates to it without
// a relative word. First come the refusals, on the two groups and their surroundings; what is left
// is decided by whether the clause's verb still has a place open for the noun, as object or after
// a preposition. It changes nothing, so other rules may ask it freely.
bool TExpressionEn::IsContactRelativeClause(int n) {
    TBaseExprGroup* ng = nounGroupOf(n);
    if (!ng || ng->First != n) return false;
    // "I wonder how many people he saw", "I don't know which road we should take": a noun asked for by a
    // question word opens an indirect question; the clause after it is that question's, not a relative one.
    if (textIn(n - 1, u"<how many><how much>"_tags) || textIn(n, u"<which><what><whose>"_tags)) return false;
    // The second group must follow directly and be bare: it is the subject of the clause, so an
    // adverbial or a comma between the two ends the test.
    TBaseExprGroup* ag = nounGroupOf(ng->Last + 1);
    if (!ag || ag->InKindSet0()) return false;
    const int a = ag->First;
    // A noun in a prepositional group is accepted only before a subject pronoun, and not when a
    // conjunction stands two words before n.
    if (ng->InKindSet0() && (!textIn(a, SubjectPersons) || categoryOf(n - 2) == CatConjunction)) return false;
    const int b = SkipAdverbials(ag->Last + 1);
    const int c0 = HasChainHeadFeature(b) ? FindChainTail(b, false) : b;
    const int d = FindInfinitiveAfterTo(c0 + 1);

    // the verbs of the sentence: one before the group after n, else two from it on
    const auto counts = [&](int k, bool forward) {
        if (categoryOf(k) != CatVerb || wordClassOf(k) == ClassNoOutput) return false;
        const TWordClass cls = wordClassOf(k);
        // Forward an -ing form or a participle counts only as the tail of its chain ("you are looking for",
        // "you have not saved").
        if (forward && ((cls == ClassEnIngForm && !WordHasFeature(k, FeatProgressive)) ||
                        (cls == ClassEnPastParticiple && !WordHasFeature(k, FeatPerfect))))
            return false;
        if (cls == ClassEnIngForm && !WordHasFeature(k, FeatProgressive)) return false;
        if (cls == ClassEnPastParticiple && !WordHasFeature(k, FeatPerfect)) return false;
        if (cls == ClassEnVerbBase && textIn(k - 1, ToWords)) return false;
        return true;
    };
    int verbs = 0;
    for (int k = a - 1; k >= 0 && verbs == 0; --k)
        if (counts(k, false)) verbs = 2;
    for (int k = a; verbs < 2 && k < GetWords()->GetCount(); ++k)
        if (counts(k, true)) ++verbs;

    const int e = GetNounGroupHead(n);
    const int f = GetNounGroupHead(a);
    const int g = FindClauseStart(n);

    if (!IsFiniteVerb(b) || WordHasFeature(a, FeatReportedClauseOpener) ||
        WordHasFeature(a, FeatNoContactRelative))
        return false; // 1
    if (WordHasFeature(e, FeatTimeExpression) || WordHasFeature(f, FeatTimeExpression) ||
        (WordHasFeature(e, FeatFirstName) && WordHasFeature(a, FeatFirstName)))
        return false; // 2
    if (IsAdjectivalWord(e) || categoryOf(e) == CatAdverb || IsAdjectivalWord(f) ||
        categoryOf(f) == CatAdverb)
        return false;                                                                      // 3
    if (textIn(n, RelativeWordsN) || textIn(a, RelativeWordsA)) return false;              // 4
    if (!baseFormIs(n - 1, u"tell") && textIn(n, ClauseLinksObjectPronouns)) return false; // 5
    // A lone pronoun, numeral or determiner is no antecedent, apart from "all".
    if (ng->Last == n && isClosingClassRefused(wordClassOf(n)) && !textIn(n, u"<all><all2>"_tags))
        return false; // 6
    if (textIn(g, u"<as><as good as>"_tags) || IsAdjectivalGroup(n) || IsAdjectivalGroup(a) ||
        wordClassOf(ng->Last) == ClassEnIngForm || wordClassOf(ag->Last) == ClassEnIngForm)
        return false;             // 7
    if (verbs <= 1) return false; // 8
    if (ng->First == ng->Last && textIn(n, Quantifiers) &&
        !(textIn(n, u"<all><all2>"_tags) && textIn(a, SubjectPersons)))
        return false; // 9
    if (ag->First == ag->Last && textIn(a, Quantifiers)) return false;
    // The question word may stand behind prepositions, so these are skipped from the clause start
    // before it is looked up.
    int q = g;
    while (IsValidIndex(q) && categoryOf(q) == CatPreposition)
        ++q;
    // A clause opened by a question word is refused, but "when" and "where" also open adverbial
    // clauses, so they pass if a subject pronoun follows the noun.
    if (textIn(q, ClauseLinksQuestionWords) &&
        !(textIn(a, SubjectPersons) && textIn(q, u"<when><where>"_tags)))
        return false;                                                                                  // 10
    if (wordClassOf(n - 1) == ClassEnIngForm && !WordHasFeature(n - 1, FeatProgressive)) return false; // 11
    // With "be" or a verb marked for voice the noun cannot be the missing object.
    if (baseFormIs(c0, u"be") || wordOf(c0)->Voice > 0) return false;                                  // 12
    if (textIn(n - 1, u"<and><or><&>"_tags) && realGroupOf(n - 2) && realGroupOf(n - 2)->InKindSet0() &&
        !textIn(f, SubjectPersons))
        return false; // 13
    for (int head : {e, f}) {
        // A head without dictionary meanings gives no ground for a decision, so the clause is
        // refused.
        if (!IsValidIndex(head) || wordOf(head)->Meanings.GetCount() == 0) return false; // 14
        if (wordOf(head)->Text.contains(u' ') && !IsAdjectivalNoun(head)) return false;
    }

    // the valency of the clause's verb decides
    int c = c0;
    if (baseFormIn(c, Catenatives) && d > 0) c = d;
    const auto bare = [&](int k) {
        return IsValidIndex(k) && nounGroupOf(k) && !nounGroupOf(k)->InKindSet0();
    };
    const auto prepositional = [&](int k) { return realGroupOf(k) && realGroupOf(k)->InKindSet0(); };
    const auto clauseEndsAt = [&](int k) {
        const int x = SkipAdverbials(k);
        return !IsValidIndex(x) || IsConjunctionOrComma(x) || IsVerbReading(x);
    };
    if (IsTransitiveVerb(c, false) && !baseFormIs(c, u"stay")) {
        const int F = SkipAdverbialsAndNot(c + 1);
        if (!bare(F)) return true;
        const int G = SkipAdverbials(nounGroupOf(F)->Last + 1);
        if (baseFormIn(c, ditransitiveVerbs()) && !bare(G)) return true;
        int H = G;
        while (IsValidIndex(H) && categoryOf(H) != CatVerb && categoryOf(H) != CatPreposition)
            ++H;
        if (IsValidIndex(H) && categoryOf(H) == CatPreposition && !prepositional(H + 1) &&
            FindInfinitiveAfterTo(H) < 0 && clauseEndsAt(H + 1))
            return true;
        return IsPredicate(G, false);
    }
    if (baseFormIs(c, u"stay") || IsIntransitiveVerb(c, true)) {
        // After these verbs the result means a reported clause rather than a relative one;
        // LinkContactRelativeClause tells the two apart by the same three verbs.
        if (IsVerb(n - 1) && baseFormIn(n - 1, u"<say><tell><speak>"_tags)) return true;
        return categoryOf(c + 1) == CatPreposition && !prepositional(c + 2) &&
               FindInfinitiveAfterTo(c + 1) <= 0 && clauseEndsAt(c + 2);
    }
    return true;
}

bool TExpressionEn::IsContactRelativeClauseStart(int n) {
    if (!IsContactRelativeClause(n)) return false;
    const int k = FindClauseStart(n);
    // A clause start that is a conjunction outside this list rules the link out.
    return textIn(k, u"<when><where><that4><and><or><,><&>"_tags) || categoryOf(k) != CatConjunction;
}

} // namespace wf

namespace wf {

using namespace english;

namespace {

const TTagList ThingWords{u"<something><anything><nothing><everything><all>"};
const TTagList ClauseLinksPersonWords{u"<somebody><anybody><nobody><everybody><no one><no one else>"};

} // namespace

// Inserts the pseudo-word at k as a one-word noun group; its index.
static int insertOwnGroup(TExpressionEn& s, int k, const QString& text) {
    TBaseExprWords& words = *s.GetWords();
    // The new word can land inside an existing group, so it is taken out of that before it gets
    // its own. A failed AddGroup still returns k; callers have to check nounGroupOf(k) themselves.
    if (!words.InsertWord(k, text, QString(), false, false, false)) return -1;
    if (TBaseExprGroup* old = words.WordAt(k)->GetGroup(); old && old->GetIndex() >= 0) s.RemoveFromGroup(k);
    const int g = words.AddGroup(k, GroupTypeNoun);
    if (g >= 0) words.GetGroup(g)->SetLast(k);
    return k;
}

// Requires that IsContactRelativeClauseStart(i) holds, since the group at i is used unchecked.
// Makes the hidden relative word explicit at p, then gives it the function and case that the
// clause's verb or stranded preposition asks for. False means nothing was changed and the caller
// goes on to the verb complements; true can also mean that the clause was recognised and left as
// it is.
bool TExpressionEn::LinkContactRelativeClause(int i) {
    TBaseExprGroup* own = nounGroupOf(i);
    const int p = own->Last + 1;
    TBaseExprGroup* pg = nounGroupOf(p);
    if (!pg) return false;
    int conditional = -1;
    // Only the nearest "when" or "if" before the noun is looked at; read as a conjunction, it
    // stops the link.
    for (int k = i - 1; k >= 0 && conditional < 0; --k)
        if (textIn(k, u"<when><if>"_tags)) conditional = k;
    if (conditional >= 0 && categoryOf(conditional) == CatConjunction) return false;
    bool finite = false;
    for (int k = 0; k <= i && !finite; ++k)
        finite = IsFiniteVerb(k);
    for (int k = pg->Last + 2; k < GetWords()->GetCount() && !finite; ++k)
        finite = IsFiniteVerb(k);
    if (!finite) return false;
    if (WorkModeOf(Settings()) == WorkModeNoSpacing) return true;

    if (baseFormIs(i - 1, u"way") && WordHasFeature(p, FeatPerson) && TargetLanguage == TargetPolish)
        wordOf(i - 1)->ReplaceTranslations(u"sposób *11"_s, true);
    if (IsVerb(i - 1) && baseFormIn(i - 1, u"<say><tell><speak>"_tags)) {
        // The insertion moves the subject from p to p + 1, where it is fetched next.
        GetWords()->InsertWord(p, u"CONJ1"_s, QString(), false, false, false);
        if (TBaseExprGroup* subject = nounGroupOf(p + 1)) {
            subject->SetKind(KindSubject);
            subject->TargetCase = CaseNominative;
        }
        return true;
    }
    const QString relative = textIn(i, ThingWords)               ? u"RELAT1co"_s
                             : textIn(i, ClauseLinksPersonWords) ? u"RELAT1kto"_s
                                                                 : u"RELAT1"_s;
    if (insertOwnGroup(*this, p, relative) < 0) return true;
    wordOf(p)->AddFeature(FeatRelativePronoun);
    TBaseExprGroup* rg = nounGroupOf(p);
    // Fetched again because the insertion has changed the words and their groups since the first
    // lookup.
    own = nounGroupOf(i);
    if (rg && own) {
        rg->Gender = own->Gender;
        rg->Number = own->Number;
        // The target gender of the antecedent's head, for the target's relative pronoun ("die Frau, die
        // ich traf", "das Mädchen, das ich sah").
        const int head = GetNounGroupHead(i);
        // A negative target gender means not set; one that is already known is kept.
        if (IsValidIndex(head) && rg->TargetGender < 0) {
            rg->TargetGender = wordOf(head)->GetTargetGender();
            if (rg->TargetGender >= 0 && wordOf(p)->TargetGender < 0)
                wordOf(p)->TargetGender = rg->TargetGender;
        }
    }
    // the clause's subject, and its verb
    TBaseExprGroup* subject = nounGroupOf(p + 1);
    if (!subject || !rg) return true;
    subject->SetKind(KindSubject);
    subject->TargetCase = CaseNominative;
    // From the first verb word on to the one that governs the relative word: the tail of the
    // chain, then the infinitive after a catenative, as in IsContactRelativeClause.
    int v = SkipAdverbials(subject->Last + 1);
    if (HasChainHeadFeature(v)) v = FindChainTail(v, false);
    // Hides the file-level list of the same name, which the recognising test reads. Both hold the
    // same tags, so a change belongs in both.
    static constexpr QStringView Catenatives =
        u"<begin><finish><start><continue><permit><like3><want><need><expect><hope><prefer>";
    if (baseFormIn(v, Catenatives) && FindInfinitiveAfterTo(v + 1) > 0) v = FindInfinitiveAfterTo(v + 1);
    // An adverb after the verb that the dictionary also reads as a preposition is taken as the preposition
    // (a stranded one, asked below).
    if (categoryOf(v + 1) == CatAdverb) {
        const TWordClassSet classes = wordOf(v + 1)->Meanings.GetWordClasses(false, false);
        if (InSet(classes, ClassEnPreposition) && InSet(classes, ClassEnAdverb))
            wordOf(v + 1)->ChooseMeaningOfClass(WordClassSetOf({ClassEnPreposition}), false);
    }
    const int s = v + 1;
    // The preposition is stranded when no infinitive follows and the sentence ends there, or a
    // conjunction, comma or verb comes next.
    const bool stranded = categoryOf(s) == CatPreposition && FindInfinitiveAfterTo(s) < 0 &&
                          (s == GetWords()->GetCount() - 1 || IsConjunctionOrComma(s + 1) ||
                           IsVerbReading(SkipAdverbials(s + 1)));
    if (!stranded) {
        rg->SetKind(KindObject);
        const TCase before = rg->TargetCase;
        ApplyObjectGovernment(v, p);
        if (rg->TargetCase == before) {
            if (TargetLanguage == TargetPolish)
                rg->TargetCase = wordOf(v)->Negation1 >= 1 ? CaseGenitive : CaseAccusative;
            else if (TargetLanguage == TargetGerman)
                rg->TargetCase = CaseAccusative;
        }
        // "the book I gave him": the person after the verb is the other object
        if (baseFormIn(v, ditransitiveVerbs())) {
            TBaseExprGroup* other = nounGroupOf(SkipAdverbialsAndNot(v + 1));
            if (other && !other->InKindSet0() && other->Kind != KindSubject) other->SetKind(KindFirstObject);
        }
        return true;
    }
    // The relative word belongs to the preposition, so a verb with both readings is held to the
    // intransitive one.
    if (WordHasFeature(v, FeatTransitive) && WordHasFeature(v, FeatIntransitive))
        wordOf(v)->ExcludeFeature(FeatTransitive);
    rg->SetKind(KindPrepositional);
    // When the government applies, the preposition's text is put before the relative word and its
    // own word is silenced, or it would appear twice. Otherwise the word itself moves to p.
    if (ApplyPrepositionGovernment(v, s, p)) {
        rg->TextsBefore.append(wordOf(s)->GetOutputText().isEmpty() ? wordOf(s)->FixedRendering
                                                                    : wordOf(s)->GetOutputText());
        wordOf(s)->ProducesOutput = 0;
    } else {
        GetWords()->MoveWord(s, p, true, true);
    }
    return true;
}

void TExpressionEn::LinkClausesAndComplements() {
    // The count is read anew on each round because the links insert words.
    for (int i = 0; i < GetWords()->GetCount(); ++i) {
        if (IsContactRelativeClauseStart(i) && LinkContactRelativeClause(i)) continue;
        // Takes i by reference: a rule that inserts a conjunction moves i past it, so the loop
        // does not visit the same word again.
        LinkVerbComplement(i);
    }
}

} // namespace wf
