// The case of the ambiguous English pronouns: "her" becomes "her1" (possessive) or "her2" (object), and
// the reflexives become "self1" (after a preposition), "self1V" (object of a verb, or silent with a
// reflexive verb) or "self2" (emphatic, after a noun group). The numbered words carry their own
// dictionary entries with the renderings by case.

#include "engine/english/analysis.h"

#include "engine/engine_codes.h"
#include "engine/english/common/target_codes.h"
#include "engine/english/word_lists.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_words.h"

#include <memory>

namespace wf {

using namespace Qt::StringLiterals;
using namespace english;

namespace {

const TTagList Reflexives{u"<self1><self1V><self2><myself><yourself><thyself><himself><herself><itself>"
                          u"<ourselves><yourselves><themselves><oneself>"};
const TTagList PluralReflexives{u"<ourselves><yourselves><themselves>"};

// The subject person of a reflexive (0 for the pseudo-words, which fit every person).
int reflexivePerson(const QString& text) {
    if (text == u"myself"_s) return 1;
    if (text == u"yourself"_s || text == u"thyself"_s) return 2;
    if (text == u"himself"_s || text == u"herself"_s || text == u"itself"_s || text == u"oneself"_s) return 3;
    if (text == u"ourselves"_s) return 4;
    if (text == u"yourselves"_s) return 5;
    if (text == u"themselves"_s) return 6;
    return 0;
}

const TTagList HelpLet{u"<help><helps><helping><helped><let>"};
const TWordClassSet FiniteClasses =
    WordClassSetOf({ClassEnVerbBase, ClassEnVerbThirdPerson, ClassEnVerbBaseOrPresent, ClassEnPastForm});
// Classes after which "you" / "it" is not an object.
const TWordClassSet NotAfterObjectYou = WordClassSetOf(
    {ClassEnNounOrVerb, ClassEnNounVerbOrAdjective, ClassEnNounModifierOrVerb,
     ClassEnNounVerbAdjectiveOrModifier, ClassEnNounOrFiniteOrParticiple, ClassEnNounOrBaseOrParticiple,
     ClassEnAdjectiveOrVerb, ClassEnModifierOrVerb, ClassEnAdjectiveModifierOrVerb, ClassEnVerbBase,
     ClassEnEdForm, ClassEnPastForm, ClassEnFiniteOrParticiple, ClassEnBaseOrParticiple});
const TWordClassSet NotAfterObjectIt = WordClassSetOf(
    {ClassEnNounOrFiniteOrParticiple, ClassEnNounOrBaseOrParticiple, ClassEnPluralNounOrThirdPerson,
     ClassEnVerbThirdPerson, ClassEnPastForm, ClassEnFiniteOrParticiple});

// "you" or "it" at j stands as an object: after a preposition, a transitive -ing form or help/let, or
// after a finite verb when no verb of its own follows.
bool isObjectPosition(TExpressionEn& s, int j) {
    const int c = j - 1;
    const bool you = s.WordIs(j, u"you"_s);
    int d = j + 1;
    while (s.WordCategoryIs(d, CatAdverb) || s.WordIs(d, u"not"_s))
        ++d;
    if (s.WordClassIs(c, ClassEnIngForm))
        if (TExprWordEn* ing = s.EnglishWord(c)) ing->SetValencyFeatures();
    if (s.WordCategoryIs(c, CatPreposition)) return true;
    if (s.WordClassIs(c, ClassEnIngForm) && s.WordHasFeature(c, FeatTransitive)) return true;
    if (s.WordCategoryIs(c, CatVerb) && s.WordInList(c, HelpLet) && s.WordClassIs(d, ClassEnVerbBase))
        return true;
    if (s.WordClassInSet(d, FiniteClasses) || !s.HasFiniteVerbBefore(c)) return false;
    for (const bool second : {false, true}) {
        const int w = second ? d : j + 1;
        const auto isAuxiliary = [&s, second](int k) {
            if (second) return s.EnglishWord(k) && s.EnglishWord(k)->AuxiliaryMark != 0;
            return s.WordInList(k, AuxiliaryList);
        };
        if (isAuxiliary(c) || isAuxiliary(w)) return false;
        if (you && s.WordClassInSet(w, NotAfterObjectYou)) return false;
        if (!you && s.WordClassInSet(w, NotAfterObjectIt)) return false;
        if (!you && s.WordClassIs(w, ClassEnEdForm)) {
            if (s.FindFiniteVerb(j, true) < 0) return false;
            if (second && (!s.IsFiniteVerbWord(c) || s.BaseFormInList(c, ReportingVerbs))) return false;
        }
    }
    return true;
}

// Replaces the word's text with a numbered word and looks it up again; a word whose numbered form the
// dictionary lacks keeps its text and readings.
void setPseudoWord(TBaseExprWord* w, const QString& text) {
    if (w->Text == text || !w->WordList) return;
    std::unique_ptr<TBaseExprWord> probe = w->WordList->CreateWord();
    probe->WordList = w->WordList;
    probe->SourceLanguage = w->SourceLanguage;
    probe->TargetLanguage = w->TargetLanguage;
    if (!probe->LookUp(text, false, false) && probe->Meanings.GetCount() == 0) return;
    const TWordClass wordClass = w->WordClass;
    const TCategory category = w->Category;
    w->SetText(text);
    if (!w->LookUpText()) {
        w->WordClass = wordClass;
        w->Category = category;
    }
}

} // namespace

void TExpressionEn::MarkPronounCase() {
    TBaseExprWords* words = GetWords();
    // The case of reflexive j after word c.
    const auto markReflexive = [this, words](int j, int c) {
        TBaseExprWord* w = words->GetWord(j);
        if (WordCategoryIs(c, CatVerb)) {
            const int person = reflexivePerson(w->Text);
            const int code = GetPrecedingSubjectPerson(c);
            if (code != 0 && person != 0 && !PersonNumbersShareDigit(code, person)) return;
            TExprWordEn* verb = EnglishWord(c);
            if (verb && verb->HasCode71Subentry()) {
                w->WordClass = ClassEnParticle;
                w->ProducesOutput = 0;
                words->GetWord(c)->AddFeature(FeatReflexiveVerb);
            } else {
                setPseudoWord(w, u"self1V"_s);
            }
        } else if (WordCategoryIs(c, CatPreposition)) {
            setPseudoWord(w, u"self1"_s);
        } else if (IsInNounGroup(c)) {
            if (IsOneWordNounGroup(j)) {
                TBaseExprGroup* own = nounGroupOf(j);
                TBaseExprGroup* before = nounGroupOf(c);
                if (own && before) {
                    own->IncludeFlag(GFlagChainGender1);
                    const bool plural = WordInList(j, PluralReflexives);
                    if (before->Number == NumberPlural ? plural : !plural) {
                        own->SetKind(KindPostposedAttribute);
                        own->IncludeFlag(GFlagChainNumber1);
                    }
                }
            }
            setPseudoWord(w, u"self2"_s);
        }
    };
    for (int j = 0; j < words->GetCount(); ++j) {
        if (!IsInNounGroup(j)) continue;
        TBaseExprWord* w = words->GetWord(j);
        const int c = j - 1;
        if (w->Text == u"her"_s) {
            // "her younger brother": an adjective and its noun after "her" are what she has, in one group.
            TBaseExprGroup* own = nounGroupOf(j);
            TBaseExprGroup* next = nounGroupOf(j + 1);
            // A verb of giving keeps her as its first object ("I gave her good advice").
            if (IsNounGroupLast(j) && own && next && next != own && next->First == j + 1 &&
                WordCategoryIs(j + 1, CatAdjective) && next->Last > j + 1 &&
                WordCategoryIs(next->Last, CatNoun) &&
                !BaseFormInList(j - 1,
                                u"<give><send><show><tell><offer><bring><buy><teach><lend><pay><wish><make>"
                                u"<get><find><owe><promise><hand><leave><cook>"_tags)) {
                const TGroupKind kind = next->Kind;
                const int gender = next->Gender;
                const int number = next->Number;
                words->DeleteGroupOfWord(j);
                if ((next = nounGroupOf(j + 1))) {
                    next->SetFirst(j);
                    next->SetKind(kind);
                    next->Gender = gender;
                    next->Number = number;
                }
            }
            setPseudoWord(w, IsNounGroupLast(j) ? u"her2"_s : u"her1"_s);
        } else if (w->Text == u"you"_s || w->Text == u"it"_s) {
            setPseudoWord(w, w->Text + (isObjectPosition(*this, j) ? u"2"_s : u"1"_s));
        } else if (WordInList(j, Reflexives)) {
            markReflexive(j, c);
        }
    }
}

} // namespace wf
