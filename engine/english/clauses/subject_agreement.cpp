// Subjects: the person, number and gender a subject group gives its verb, and the subjects that stand
// after their verb ("they saw the boy with the dog ran", "“...,” said John").

#include "engine/english/analysis.h"
#include "engine/english/common/group_cuts.h"

#include "engine/engine_codes.h"
#include "engine/english/common/target_codes.h"
#include "engine/english/word_lists.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/text/text_match.h"

namespace wf {

using namespace Qt::StringLiterals;
using namespace english;

namespace {

const TTagList ThirdPersonPronouns{u"<he><she><him><her><her1><her2><it><it1><it11><it2>"};
const TTagList PluralPronouns{u"<we><us><they><them><these><those><others>"};
// Quantity words that stand for a number of people or things ("many of them", "several came"): always
// plural.
const TTagList PluralQuantityPronouns{u"<many><few><several><both>"};
// Every word SetSubjectAgreement asks the subject's head to be, from all its lists.
const TTagList SubjectAgreementWords{
    u"<I><me><you><you1><you2><thou><thee><who><who1><who2><he><she><him><her><her1><her2><it><it1><it11>"
    u"<it2><we><us><they><them><these><those><others><police><crew><dozen><party><that3><that5><what>"
    u"<which><which1><which1S><which2><many><few><several><both>"};
const QString PolishNeuterRenderings = u"<coś><nic><co><cokolwiek><dużo><wiele><mało><niewiele>"_s;

bool isQuotationMark(const QString& text) {
    return text == u"\""_s || text == u"\u201D"_s || text == u"\u201C"_s || text == u"\u201E"_s;
}

} // namespace

void TExpressionEn::SetSubjectAgreement(int groupIndex) {
    TBaseExprWords* words = GetWords();
    if (groupIndex < 0 || groupIndex >= words->GetGroupCount()) return;
    TBaseExprGroup* g = words->GetGroup(groupIndex);
    if (!words->IsRealGroup(g) || !g->InKindSet1()) return;
    const int b = GetNounGroupHead(g->First);
    // One question for all the lists below: a head that is none of their words (and holds no bracket,
    // which could match a run of items) is in none of them.
    const bool listed = WordInList(b, SubjectAgreementWords, true) ||
                        (IsValidIndex(b) && (textmatch::hasChar(words->GetWord(b)->Text, u'<') ||
                                             textmatch::hasChar(words->GetWord(b)->Text, u'>')));
    const auto is = [this, b, listed](const auto& list) {
        Q_ASSERT(listed || !WordInList(b, list, true)); // every list's words belong in SubjectAgreementWords
        return listed && WordInList(b, list, true);
    };

    // The person: the digits of the persons the subject may have.
    int person;
    if (is(u"<I><me>"_tags)) {
        person = PersonFirst;
    } else if (is(u"<you><you1><you2><thou><thee>"_tags)) {
        // A "you" no earlier pass numbered counts as the subject "you1".
        person = PersonSecond;
    } else if (is(u"<who><who1><who2>"_tags) && WordInList(b - 1, u"<you><you1><thou>"_tags, true)) {
        const int before = words->GetWord(b - 1)->GetGroup()->PersonNumber;
        person = before != 0 ? before : PersonSecond;
    } else if (is(ThirdPersonPronouns)) {
        person = PersonThird;
    } else if (is(u"<we><us>"_tags)) {
        person = PersonFirstPlural;
    } else if (is(u"<they><these><those><them>"_tags) || g->Number == NumberPlural ||
               (is(PluralQuantityPronouns) && g->First == b && g->Last == b)) {
        person = PersonThirdPlural;
    } else if (BaseFormInList(b, u"<police><crew><dozen><party>"_tags) ||
               is(u"<police><crew><dozen><party>"_tags) || WordClassIs(b, ClassEnCollectiveNoun)) {
        person = PersonUndecidedThird;
    } else if (g->Number == NumberSingular) {
        person = PersonThird;
    } else {
        person = PersonUndecidedThird;
    }
    g->PersonNumber = person;

    if (is(PluralPronouns) || WordClassIs(b, ClassEnPluralPronoun) ||
        (is(PluralQuantityPronouns) && g->First == b && g->Last == b))
        g->Number = NumberPlural;

    const bool polish = TargetLanguage == TargetPolish;
    if (is(u"<I><me>"_tags)) {
        if (polish) g->Gender = Settings().MaleSubject ? GroupGenderHe : GroupGenderShe;
    } else if (is(u"<they>"_tags)) {
        if (polish) g->Gender = GroupGenderHe;
    } else if (is(u"<he><him><we><they><them><these><those>"_tags)) {
        g->Gender = GroupGenderHe;
    } else if (is(u"<she><her><her1><her2>"_tags)) {
        g->Gender = GroupGenderShe;
    } else if (is(u"<it><it1><it11><it2>"_tags)) {
        g->Gender = GroupGenderNeuter;
    }
    if (g->Gender >= 0) return;
    TBaseExprWord* head = words->GetWord(b);
    QString rendering;
    if (polish) head->GetMainTranslation(true, rendering);
    if (is(u"<that3><that5><what><which><which1><which1S><which2>"_tags) ||
        (polish && !rendering.isEmpty() && PolishNeuterRenderings.contains(u'<' + rendering + u'>')) ||
        IngUseOf(head) == IngUseNominal)
        g->Gender = GroupGenderNeuter;
}

void TExpressionEn::MarkInvertedSubjects() {
    TBaseExprWords* words = GetWords();
    const auto clauseMark = [this](int k) {
        return WordHasFeature(k, FeatClauseStart) && WordHasFeature(k, FeatClauseResumesEarlier);
    };
    for (int i = 0; i < words->GetCount(); ++i) {
        if (!IsFiniteVerbForm(i) || clauseMark(i)) continue;
        // 1. Back to the verb before, over no subject: the subject stands between the two verbs.
        int k = i - 1;
        while (IsValidIndex(k) && !IsFiniteVerbForm(k)) {
            if (words->GetWord(k)->GetGroup()->InKindSet1() && IsWordInGroup(k)) break;
            if (clauseMark(k)) break;
            --k;
        }
        if (IsFiniteVerbForm(k) && IsInPrepositionalGroup(SkipAdverbials(i - 1, true))) {
            const int p = SkipAdverbialPhrases(i - 1, true);
            if (IsInBareNounGroup(p)) {
                int x = SkipBareNounGroups(p, true, false) + 1;
                while (IsInBareNounGroup(x)) {
                    const int first = GetGroupFirst(x), last = GetGroupLast(x);
                    bool pronouns = true;
                    for (int w = first; w <= last; ++w)
                        pronouns = pronouns && WordInList(w, ObjectPronouns);
                    if (!pronouns && !IsPredicativeGroup(x) && !WordInList(last, u"<all2><both2>"_tags))
                        break;
                    x = last + 1;
                }
                if (IsInBareNounGroup(x) && GetGroupFirst(x) > k) {
                    TBaseExprGroup* g = words->GetWord(x)->GetGroup();
                    g->SetKind(KindSubject);
                    SetSubjectAgreement(words->IndexOfGroup(g));
                    MarkClauseStart(x);
                }
            }
            continue;
        }
        // 2. "“...,” said John": the reporting verb after a quotation takes the subject after it.
        if (!WordIs(i - 1, u","_s) || !BaseFormInList(i, ReportingVerbs) || !IsInBareNounGroup(i + 1))
            continue;
        TBaseExprWord* comma = words->GetWord(i - 1);
        const int head = GetNounGroupHead(i + 1);
        bool subject = false;
        if (WordHasFeature(head, FeatPerson) &&
            !IsValidIndex(FindFiniteVerb(GetGroupLast(i + 1) + 1, false))) {
            comma->AddFeature(FeatClauseStart);
            comma->ExcludeFeature(FeatSubjectFromPreviousClause);
            words->GetWord(i)->AddFeature(FeatSubjectAfterVerb);
            subject = true;
        } else if (IsValidIndex(i - 2) && isQuotationMark(words->GetWord(i - 2)->GetTrailingText())) {
            comma->AddFeature(FeatClauseStart);
            subject = true;
        }
        if (subject) {
            TBaseExprGroup* g = words->GetWord(i + 1)->GetGroup();
            g->SetKind(KindSubject);
        }
    }
}

} // namespace wf
