// Verb complements of the clause pass: a handful of English verbs change their rendering or the
// function of the words after them with the pattern of their complement ("fail to", "let us go",
// "saw him leave", "said he would come", "find it difficult"). The first rule that fits a word applies.

#include "engine/english/analysis.h"

#include "engine/engine_codes.h"
#include "engine/english/common/target_codes.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "foundation/io/data_table.h"
#include "foundation/settings/trans_settings.h"

using namespace Qt::StringLiterals;

namespace wf {

using namespace english;

namespace {

constexpr int ThirdPerson = 3;
constexpr int NeuterGender = 4;
constexpr int PolishFormConditional = 10; // the verb of a Polish wish clause ("żeby" + past form)

const TTagList NotWho{u"<who><what><whom>"};
const TTagList HowMuchWords{u"<how much><how many><how far><how long>"};

// The base forms of the verbs that introduce a reported clause ("he said he would come").
const TTagList& reportingVerbs() {
    static const QString list = [] {
        for (const QStringList& row : ReadDataTable(u":/engine_english/clause_verbs.tsv"_s))
            if (row.size() >= 2 && row.at(0) == u"reporting") return row.at(1);
        return QString();
    }();
    static const TTagList tags{list};
    return tags;
}

} // namespace

// The subject group of verb i: the word before i's chain partner, back over a "not" and adverbials,
// in a subject group; null when there is none.
TBaseExprGroup* TExpressionEn::SubjectGroupOfVerb(int i) {
    const int partner = FindChainPartner(i, false);
    const int k = SkipAdverbialsAndNot(partner - 1, true);
    TBaseExprGroup* g = nounGroupOf(k);
    return g && g->Kind == KindSubject ? g : nullptr;
}

bool TExpressionEn::LinkVerbComplement(int& i) {
    return LinkHelpComplement(i) || LinkFailComplement(i) || LinkChanceComplement(i) ||
           LinkLetComplement(i) || LinkSucceedComplement(i) || LinkBareInfinitiveComplement(i) ||
           LinkAllowedComplement(i) || LinkReportedClause(i) || LinkFindComplement(i) || LinkWhatClause(i);
}

// help cleaning: "help1", the -ing form nominal
bool TExpressionEn::LinkHelpComplement(int i) {
    if (categoryOf(i) != CatVerb || !baseFormIs(i, u"help")) return false;
    int k = i + 1;
    while (categoryOf(k) == CatAdverb)
        ++k;
    if (wordClassOf(k) != ClassEnIngForm) return false;
    LookUpWordAs(i, u"help1"_s, QString(), ClassNotSet);
    wordOf(k)->CategoryMark2 = IngUseNominal;
    return true;
}

// fail at something, fail to do something: the targets say "not succeed"
bool TExpressionEn::LinkFailComplement(int i) {
    if (categoryOf(i) != CatVerb || !baseFormIs(i, u"fail")) return false;
    TBaseExprWord* w = wordOf(i);
    const int c = i + 1;
    const int e = i + 2;
    TBaseExprGroup* eg = realGroupOf(e);
    TBaseExprGroup* subject = SubjectGroupOfVerb(i);
    if (textIs(c, u"at") && eg && eg->InKindSet0() && w->Negation1 < 0 && subject) {
        if (TargetLanguage == TargetItalian) {
            w->ReplaceTranslations(u"riuscire *8"_s, false);
            w->Negation2 = 1; // the rendering is negated
        } else if (TargetLanguage == TargetPolish) {
            subject->TargetCase = CaseDative;
            w->ReplaceTranslations(u"nie udać *9 się"_s, false);
            w->TargetPersonNumber = ThirdPerson;
            w->AddFeature(FeatPersonFromSubjectNumber);
            w->AddFeature(FeatSubjectSearchForward);
            wordOf(c)->ProducesOutput = 0;
            eg->TargetCase = CaseNominative;
            if (IngUseOf(wordOf(e)) == IngUseNominal) wordOf(e)->AddFeature(FeatPerfectiveOfPair);
        }
        return true;
    }
    int p = i + 1;
    while (categoryOf(p) == CatAdverb)
        ++p;
    if (!textIs(p, u"to") || wordClassOf(p + 1) != ClassEnVerbBase || w->Negation1 >= 0) return false;
    if (TargetLanguage == TargetPolish) {
        w->ReplaceTranslations(u"nie zdołać *9"_s, false);
    } else if (TargetLanguage == TargetFrench) {
        w->ReplaceTranslations(u"manquer *7"_s, false);
    } else if (TargetLanguage == TargetItalian) {
        w->ReplaceTranslations(u"riuscire *8"_s, false);
        w->Negation2 = 1;
    }
    return true;
}

// Polish: "he chanced to see" -> "zdarzyło mu się zobaczyć"
bool TExpressionEn::LinkChanceComplement(int i) {
    if (categoryOf(i) != CatVerb || !baseFormIs(i, u"chance") || TargetLanguage != TargetPolish) return false;
    int p = i + 1;
    while (categoryOf(p) == CatAdverb)
        ++p;
    if (!textIs(p, u"to") || wordClassOf(p + 1) != ClassEnVerbBase) return false;
    TBaseExprGroup* subject = SubjectGroupOfVerb(i);
    if (!subject) return false;
    TBaseExprWord* w = wordOf(i);
    w->ReplaceTranslations(u"zdarzyć *9 <± zdarzać *8 ±> się *51"_s, false);
    w->TargetPersonNumber = ThirdPerson;
    w->TargetGender = NeuterGender;
    subject->TargetCase = CaseDative;
    return true;
}

// The word before i over "please", going back.
static int skipPleaseBack(TExpressionEn& s, int i) {
    while (s.IsValidIndex(i) && s.GetWords()->WordAt(i)->Text == u"please")
        --i;
    return i;
}

// let us go, let him go (with no subject before "let"): "let1"
bool TExpressionEn::LinkLetComplement(int i) {
    if (!textIs(i, u"let") ||
        !(GetPrecedingSubjectPerson(i) == 0 || textIs(skipPleaseBack(*this, i - 1), u",")) ||
        tenseOf(i) == TenseInfinitive || tenseOf(i) == TenseInfinitive2)
        return false;
    const int c = i + 1;
    TBaseExprGroup* cg = nounGroupOf(c);
    int x = -1;
    if (cg && !cg->InKindSet0()) x = textIs(cg->Last + 1, u"not") ? cg->Last + 2 : cg->Last + 1;
    if (wordClassOf(x) == ClassEnVerbBase && baseFormIs(x, u"go back")) return false;
    TBaseExprWord* let = wordOf(i);
    LookUpWordAs(i, u"let1"_s, QString(), ClassNotSet);
    if (!IsValidIndex(x) ||
        !(wordClassOf(x) == ClassEnVerbBase || wordOf(x)->InitialWordClass == ClassEnVerbBase))
        return true;
    TBaseExprWord* verb = wordOf(x);
    if (TargetLanguage == TargetPolish) {
        cg->SetKind(KindSubject);
        SetSubjectPerson(cg->GetIndex());
        TBaseExprGroup* own = realGroupOf(i);
        cg->TargetPersonNumber = own ? own->PersonNumber : cg->PersonNumber;
        cg->TargetCase = CaseNominative;
        if (let->Negation1 > 0) {
            verb->Negation1 = let->Negation1;
            let->Negation2 = 0;
        }
    } else if (TargetLanguage == TargetGerman) {
        cg->SetKind(KindObject);
    }
    if (textIs(c, u"us")) {
        let->WordClass = ClassNoOutput;
        verb->FormCode = TenseFiniteUnlessDependent;
        verb->PersonNumber = PersonFirstPlural;
        if (TargetLanguage == TargetGerman) wordOf(c)->ProducesOutput = 0;
    } else {
        verb->FormCode = TargetLanguage == TargetPolish ? TenseFiniteFirst : TenseInfinitive;
    }
    // "let us not be seen": the verb the chain ends in takes the form
    if (verb->WordClass == ClassNoOutput && verb->InitialWordClass == ClassEnVerbBase &&
        HasChainHeadFeature(x)) {
        const int tail = FindChainTail(x, false);
        if (IsValidIndex(tail)) {
            wordOf(tail)->FormCode = verb->FormCode;
            if (verb->PersonNumber == PersonFirstPlural) wordOf(tail)->PersonNumber = PersonFirstPlural;
            x = tail;
        }
    }
    if (TBaseExprGroup* after = nounGroupOf(x + 1); after && !after->InKindSet0()) after->SetKind(KindObject);
    return true;
}

// Polish: "he succeeded in finding it" -> "udało mu się to znaleźć"
bool TExpressionEn::LinkSucceedComplement(int i) {
    if (!baseFormIs(i, u"succeed in") || TargetLanguage != TargetPolish) return false;
    const int c = i + 1;
    TBaseExprGroup* cg = realGroupOf(c);
    if (!cg || cg->Kind != KindObject) return false;
    TBaseExprGroup* subject = SubjectGroupOfVerb(i);
    if (!subject) return false;
    TBaseExprWord* w = wordOf(i);
    subject->TargetCase = CaseDative;
    w->ReplaceTranslations(u"udać *9 się"_s, false);
    w->TargetPersonNumber = ThirdPerson;
    w->AddFeature(FeatPersonFromSubjectNumber);
    w->AddFeature(FeatSubjectSearchForward);
    cg->TargetCase = CaseNominative;
    if (IngUseOf(wordOf(c)) == IngUseNominal) wordOf(c)->AddFeature(FeatPerfectiveOfPair);
    return true;
}

// see, hear, let, make ... + object + bare infinitive ("I saw him leave", "they let him go")
bool TExpressionEn::LinkBareInfinitiveComplement(int i) {
    if (!baseFormIn(i, u"<see><hear><feel><have1><help><let><dare><dare1><make><watch>"_tags)) return false;
    const int c = i + 1;
    TBaseExprGroup* cg = realGroupOf(c);
    if (!cg) return false;
    const bool bare = !cg->InKindSet0() && nounGroupOf(c) && !textIn(c, u"<I><she><he><we><they>"_tags);
    if (!(bare || cg->Kind == KindObject || textIs(c, u"you1") ||
          (wordClassOf(i) == ClassEnIngForm && cg->Kind == KindAttribute)))
        return false;
    const int x = cg->Last + 1;
    TBaseExprWord* verb = wordOf(x);
    if (!(IsFiniteVerb(x) || DependentFormOf(verb) == VerbFormPlainInfinitive) ||
        wordClassOf(x) == ClassEnVerbThirdPerson || HasChainHeadFeature(x))
        return false;
    if (baseFormIn(i, u"<see><hear><feel><watch>"_tags)) {
        if (TargetLanguage != TargetPolish) return true;
        const int tense = tenseOf(i);
        verb->FormCode = tense >= TenseFiniteFirst && tense <= TenseFiniteLast ? tense : TenseFiniteFirst;
        verb->CategoryMark2 = 0;
        wordOf(c)->AddTextBefore(u", jak"_s);
        cg->SetKind(KindInfinitiveClauseSubject);
        SetSubjectPerson(cg->GetIndex());
        if (textIs(c, u"me"))
            verb->PersonNumber = PersonFirst;
        else if (textIn(c, u"<you><you1><you2><thou><thee>"_tags))
            verb->PersonNumber = PersonSecond;
        else if (textIs(c, u"us"))
            verb->PersonNumber = PersonFirstPlural;
        else
            verb->PersonNumber = cg->Number == 2 ? PersonThirdPlural : PersonThird;
        return true;
    }
    if (baseFormIs(i, u"have1")) {
        LookUpWordAs(i, u"have3"_s, QString(), ClassNotSet);
        cg->SetKind(KindFirstObject);
        verb->FormCode = TenseInfinitive;
        verb->RuleValue6 = VerbFormPlainInfinitive;
        return true;
    }
    if (baseFormIn(i, u"<help><let><make>"_tags)) {
        cg->SetKind(KindFirstObject);
        verb->FormCode = TenseInfinitive;
        verb->RuleValue6 = VerbFormPlainInfinitive;
        const bool help = baseFormIs(i, u"help");
        const bool let = baseFormIs(i, u"let");
        if (TargetLanguage == TargetPolish && !help &&
            !(let && baseFormIn(x, u"<forget><go><have><have1>"_tags)) &&
            !(let && textIn(i - 1, u"<that3><that5>"_tags)))
            wordOf(i)->ReplaceTranslations(u"kazać *8"_s, false);
    }
    return true; // dare: the pattern is recognised, nothing changes
}

// Polish: "he was allowed to go" -> "mógł iść"
bool TExpressionEn::LinkAllowedComplement(int i) {
    if (!baseFormIs(i, u"be allowed to") || TargetLanguage != TargetPolish) return false;
    TBaseExprGroup* g = realGroupOf(FindChainPartner(i, false) - 1);
    if (!g || g->Kind != KindSubject) return false;
    wordOf(i)->ReplaceTranslations(u"móc *89"_s, false);
    g->SetKind(KindInfinitiveClauseSubject);
    g->TargetCase = CaseDative;
    return true;
}

// The clause a reporting verb, "tell", "say" or "wish" introduces without "that".
bool TExpressionEn::LinkReportedClause(int& i) {
    const int c = i + 1;
    const int e = i + 2;
    const bool reporting = baseFormIn(i, reportingVerbs());
    const bool polish = TargetLanguage == TargetPolish;
    TBaseExprGroup* cg = nounGroupOf(c);
    const auto knowTakesNoObject = [&] {
        if (!baseFormIs(i, u"know")) return;
        wordOf(i)->ExcludeFeature(FeatTransitive);
        wordOf(i)->AddFeature(FeatIntransitive);
    };
    // "Are you sure you want to delete it?", "I'm glad you came": an adjective of certainty or feeling after
    // "be" takes the clause as a verb of saying does, with the conjunction German writes ("dass").
    bool feeling = false;
    if (TargetLanguage == TargetGerman && cg &&
        baseFormIn(i, u"<sure><afraid><glad><sorry><certain><aware><happy><convinced><confident><pleased>"
                      u"<surprised><worried><proud>"_tags)) {
        int b = SkipAdverbialsAndNot(i - 1, true);
        if (nounGroupOf(b)) b = SkipAdverbialsAndNot(GetGroupFirst(b) - 1, true);
        feeling = baseFormIs(b, u"be") && !textIn(c, u"<that><that4><which><what>"_tags);
    }
    // he said he would come: the conjunction German and Polish write
    if ((feeling || (reporting && IsVerbReading(i))) && IsBareNounNotWho(c) &&
        IsFiniteVerb(SkipAdverbials(cg->Last + 1))) {
        if (textIs(c, u"which") || (textIn(c, HowMuchWords) && baseFormIn(i, u"<see><know>"_tags))) {
            if (polish || TargetLanguage == TargetGerman) wordOf(c)->AddFeature(FeatCommaClauseStart);
            wordOf(c)->AddFeature(FeatClauseStart);
            cg->SetKind(KindSubject);
            knowTakesNoObject();
            return true;
        }
        cg->SetKind(KindSubject);
        wordOf(c)->AddFeature(FeatReportedClauseOpener);
        wordOf(c)->ExcludeFeature(FeatClauseStart);
        GetWords()->InsertWord(c, u"CONJ1"_s, QString(), false, false, false);
        wordOf(c)->AddFeature(FeatClauseStart);
        ++i; // on after the inserted word
        return true;
    }
    const auto markClause = [&](int k) {
        wordOf(k)->AddFeature(FeatClauseStart);
        wordOf(k)->AddFeature(FeatReportedClauseOpener);
        wordOf(k)->AddFeature(FeatNoClauseComma);
    };
    // he knew there was a way
    if (reporting && IsVerbalWord(i) && IsThereWithBe(c)) {
        if (polish) {
            wordOf(c)->AddTextBefore(u", że "_s);
            markClause(c);
        }
        knowTakesNoObject();
        return true;
    }
    // saying he would come
    if (reporting && IsVerbalWord(i) && IsBareNounNotWho(c) &&
        IsFiniteVerb(SkipAdverbialPhrases(cg->Last + 1))) {
        if (baseFormIs(i, u"say") && !textIs(SkipAdverbials(cg->Last + 1), u"to") && polish) {
            cg->TextsBefore.append(u", że"_s);
            markClause(c);
            cg->SetKind(KindSubject);
        }
        return true;
    }
    // told me he would come
    if (baseFormIs(i, u"tell") && textIn(c, u"<me><you2><thee><him><her2><us><them><whom><it2>"_tags)) {
        TBaseExprGroup* eg = realGroupOf(e);
        if (eg && eg->Kind == KindSubject && IsVerbOrAuxiliary(eg->Last + 1)) {
            if (polish) {
                eg->TextsBefore.append(u", że"_s);
                markClause(e);
            }
            return true;
        }
    }
    // said last week (in Paris) that ...
    if (baseFormIs(i, u"say") && IsVerbReading(i)) {
        int p = c;
        if (cg && !cg->InKindSet0() && BaseFormInCategory(GetNounGroupHead(c), u"time$"_s)) p = cg->Last + 1;
        p = SkipPrepositionalPhrases(p, false, false, false);
        const int l = SkipAdverbials(p);
        TBaseExprGroup* lg = nounGroupOf(l);
        const bool clause =
            (IsBareNounNotWho(l) && IsFiniteVerb(SkipAdverbials(lg->Last + 1))) || IsThereWithBe(l);
        if (clause && polish) {
            if (TBaseExprGroup* pg = realGroupOf(p))
                pg->TextsBefore.append(u", że"_s);
            else
                wordOf(p)->AddTextBefore(u", że"_s);
            markClause(p);
            if (lg && !lg->InKindSet0()) lg->SetKind(KindSubject);
        }
        return true;
    }
    // I wish he were here: a clause of its own after a comma
    if (baseFormIs(i, u"wish") && IsFiniteVerb(i) && IsBareNounNotWho(c) && IsFiniteVerb(cg->Last + 1)) {
        wordOf(c)->AddTextBefore(u","_s);
        wordOf(c)->AddFeature(FeatClauseStart);
        cg->SetKind(KindSubject);
        if (polish) wordOf(cg->Last + 1)->TargetFormCode = PolishFormConditional;
        return true;
    }
    return false;
}

// find it difficult, make it clear
bool TExpressionEn::LinkFindComplement(int i) {
    const int c = i + 1;
    const int e = i + 2;
    if (!baseFormIn(i, u"<find><make>"_tags) || !textIn(c, u"<it><it1><it11><it2>"_tags) ||
        !(wordClassOf(e) == ClassEnEdForm || wordClassOf(e) == ClassEnPastParticiple))
        return false;
    if (baseFormIs(i, u"find")) LookUpWordAs(i, u"find1"_s, QString(), ClassNotSet);
    if (TBaseExprGroup* cg = nounGroupOf(c)) cg->SetKind(KindObject);
    if (TBaseExprGroup* eg = realGroupOf(e)) eg->SetKind(KindPostposedAttribute);
    return true;
}

// Polish: "I know what he wants" -> "wiem to, czego chce"
bool TExpressionEn::LinkWhatClause(int i) {
    if (!textIs(i, u"what") || TargetLanguage != TargetPolish) return false;
    if (!IsVerbWord(i - 1) || wordOf(i - 1)->Voice != 0) return false;
    TBaseExprGroup* cg = nounGroupOf(i + 1);
    if (!cg || cg->Kind != KindSubject || !IsFiniteVerb(SkipAdverbials(cg->Last + 1))) return false;
    const bool be = baseFormIs(i - 1, u"be");
    if (!GetWords()->InsertWord(i, u"that2"_s, QString(), false, false, false)) return false;
    if (TBaseExprGroup* old = wordOf(i)->GetGroup(); old && old->GetIndex() >= 0) RemoveFromGroup(i);
    const int g = GetWords()->AddGroup(i, GroupTypeNoun);
    if (g < 0) return true;
    GetWords()->GetGroup(g)->SetLast(i);
    SetGroupHead(i);
    GetWords()->GetGroup(g)->SetKind(be ? KindPredicativeNoun : KindObject);
    wordOf(i + 1)->AddFeature(FeatClauseStart);
    wordOf(i + 1)->AddFeature(FeatCommaClauseStart);
    return true;
}

} // namespace wf
