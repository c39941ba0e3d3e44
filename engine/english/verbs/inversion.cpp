// Auxiliaries and inversion: every auxiliary is marked, and those standing before their subject
// (questions, "neither do I", "so do we", "nor have they", "the more ...") get the inverted mark. The
// finite-verb tests and the auxiliary chains read the marks.

#include "engine/english/analysis.h"

#include "engine/engine_codes.h"
#include "engine/english/word_lists.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"

#include <memory>

namespace wf {

using namespace Qt::StringLiterals;
using namespace english;

namespace {

// Makes one pass over the sentence and decides for each listed auxiliary whether its subject
// follows it. The text to the left is reduced first: a noun group, a question word, adverbs,
// prepositions and some commas are stepped over, and an auxiliary with nothing left before it, or
// with a clause starting there, counts as inverted. Otherwise a chain of narrower cases is tried,
// several of which ask IsAuxiliaryBeforeSubject whether the verb form behind the subject fits.
// Noun groups and word classes must already be set, since both sides are read through them.
const TTagList Auxiliaries{
    u"<am><is><are><was><were><been><have><has><had><do><does><did><will><would><shall><should><can>"
    u"<cannot><could><may><might><used to><dare><must><must2><ought><need><canst><couldest><couldst><darest>"
    u"<darst><didst><doest><dost><doth><hadst><mayest><mayst><mightest><mightst><oughtest><oughtst><shalt>"
    u"<shouldest><shouldst><wast><wert><willt><wouldest><wouldst>"};
const TTagList InversionSubjectPronouns{u"<I><we><he><she><they><you1><thou><it1><it11>"};
const TTagList GoverningAuxiliaries{
    u"<can><canst><cannot><could><couldest><couldst><may><mayest><mayst><might><mightest><mightst><must>"
    u"<must2><should><shouldest><shouldst><ought><oughtest><oughtst><dare><darest><darest><used to><need>"
    u"<will><willt><shall><shalt><would><wouldest><wouldst><do><does><doth><doest><dost><did><didst>"};
const TTagList InversionHaveForms{u"<have><has><had><hadst><had4><having><hast>"};
const TTagList InversionBeForms{u"<be><am><is><are><was><wast><wert><were><been><being><ain't>"};
const TTagList ItPronouns{u"<it><it1><it11>"};

const TCategorySet WalkedCategories = CategorySetOf({CatAdverb, CatConjunction, CatInterjection});
// These three sets pair with the three auxiliary lists: "will he come", "has he called", "is he
// coming". Classes that still leave a noun reading open are accepted too, so a word not yet
// narrowed to a verb can pass.
const TWordClassSet AfterGoverning =
    WordClassSetOf({ClassEnNounOrEdForm, ClassEnNounOrPastParticiple, ClassEnNounOrFiniteOrParticiple,
                    ClassEnNounOrBaseOrParticiple, ClassEnVerbBase, ClassEnVerbBaseOrPresent,
                    ClassEnFiniteOrParticiple, ClassEnBaseOrParticiple});
const TWordClassSet AfterHave =
    WordClassSetOf({ClassEnNounOrEdForm, ClassEnNounOrPastParticiple, ClassEnNounOrFiniteOrParticiple,
                    ClassEnNounOrBaseOrParticiple, ClassEnEdForm, ClassEnPastParticiple,
                    ClassEnFiniteOrParticiple, ClassEnBaseOrParticiple});
const TWordClassSet AfterBe = WordClassSetOf({ClassEnIngForm});

} // namespace

bool TExpressionEn::IsAuxiliaryBeforeSubject(int a) {
    // The subject must begin exactly behind the auxiliary; otherwise the rest of a group that the
    // auxiliary stands in would pass as a subject.
    if (!IsInBareNounGroup(a + 1) || !IsNounGroupFirst(a + 1)) return false;
    // In "will the man come" the group covers words 1 and 2, so n is 3, "come". An adverb in that
    // place makes the test fail.
    const int n = GetGroupLast(a + 1) + 1;
    if (WordInList(a, GoverningAuxiliaries)) return WordClassInSet(n, AfterGoverning);
    if (WordInList(a, InversionHaveForms)) return WordClassInSet(n, AfterHave);
    if (WordInList(a, InversionBeForms)) return WordClassInSet(n, AfterBe);
    return false;
}

void TExpressionEn::MarkInvertedAuxiliaries() {
    TBaseExprWords* words = GetWords();
    const auto walked = [this](int k) { return WordCategoryInSet(k, WalkedCategories); };
    const auto setNeither = [words](int k, const QString& text) {
        // Only when the dictionary has the numbered word; otherwise "neither" keeps its readings.
        TBaseExprWord* neither = words->GetWord(k);
        // The lookup is tried on a separate word, so a numbered form missing from the dictionary
        // leaves the sentence untouched.
        std::unique_ptr<TBaseExprWord> probe = words->CreateWord();
        probe->WordList = words;
        probe->SourceLanguage = neither->SourceLanguage;
        probe->TargetLanguage = neither->TargetLanguage;
        if (!probe->LookUp(text, false, false) && probe->Meanings.GetCount() == 0) return;
        // Kept because the probe also passes on meanings alone; if the lookup on the real word
        // then fails, it carries the new text with its old class and category.
        const TWordClass wordClass = neither->WordClass;
        const TCategory category = neither->Category;
        neither->SetText(text);
        if (!neither->LookUpText()) {
            neither->WordClass = wordClass;
            neither->Category = category;
        }
    };
    // A "nor" further on makes the word half of a "neither ... nor" pair, which the two "neither"
    // branches must leave alone.
    const auto noNorFrom = [this, words](int k) {
        return FindWordInRange(k, words->GetCount() - 1, u"<nor>"_tags) < 0;
    };
    for (int i = 0; i < words->GetCount(); ++i) {
        TBaseExprWord* w = words->GetWord(i);
        // Stored before the auxiliary test, so that words skipped by the next line have it as
        // well.
        w->InitialWordClass = w->WordClass;
        if (!WordInList(i, Auxiliaries, true)) continue;
        TExprWordEn* aux = EnglishWord(i);
        if (!aux) continue;
        aux->AuxiliaryMark = 1;
        const auto invert = [&](int q) {
            aux->InvertedMark = 1;
            aux->InvertedNotMark = WordIs(i + 1, u"not"_s) ? 1 : 0;
            if (q >= 0) words->GetWord(q)->AddFeature(FeatQuestionWord);
        };

        const int e = i - 1;
        // From here f is the position still to be explained on the left, and q the question word
        // or -1. If "what book" is a group at 0 and 1 before "did", f starts at 0, q becomes 0 and
        // f ends at -1.
        int f = IsInNounGroup(e) ? GetGroupFirst(e) : e;
        // "How many books do you have?": the question word counts the noun group from before it.
        if (IsInNounGroup(e) && WordInList(f - 1, u"<how many><how much>"_tags, true)) --f;
        int q = -1;
        if (WordInList(f, WhWords, true)) {
            // Directly before the auxiliary and without a question mark, "which" and "what" may be
            // relative, so they are stepped over but not recorded as question words.
            if (!(WordInList(e, u"<which><what>"_tags, true) && !SentenceEndContains(u"?"_s))) q = f;
            --f;
        }
        // After "there" the walk is skipped and f stays at 0 or above; otherwise "There was a man"
        // could run off the sentence start and count as inverted.
        if (!(WordInList(i, u"<is><are><was><wast><wert><were>"_tags) && WordIs(e, u"there"_s, true))) {
            while (f >= 0) {
                if (walked(f)) {
                    --f;
                } else if (WordIs(f, u","_s) && walked(f - 1) && walked(f + 1)) {
                    // A comma is passed only between two walked words, so one that closes an
                    // earlier clause stops the walk.
                    --f;
                } else if (WordIs(f, u","_s) && WordInList(f - 1, u"<well><hey>"_tags, true) &&
                           words->GetWord(f - 1)->WasCapitalizedOrStartsSentence()) {
                    // Only the comma is passed here; "well" or "hey" must still be passed by its
                    // own category in the next round.
                    --f;
                } else if (WordIs(f, u","_s) && f == 1 && SentenceEndContains(u"?"_s) &&
                           (WordCategoryIs(0, CatInterjection) ||
                            WordInList(0, u"<excuse me><sorry><so><okay><ok><please>"_tags, true))) {
                    // "Excuse me, does this bus stop here?": the opening word and its comma stand before the
                    // question.
                    f = -1;
                } else if (WordCategoryIs(f, CatPreposition) && !WordInList(e, u"<who><nor>"_tags)) {
                    --f;
                } else {
                    break;
                }
            }
        }

        // Covers a wish set behind a comma, as in "John, may he rest", where the comma has stopped
        // the walk.
        const bool mayAfterComma = WordIs(i, u"may"_s) && WordIs(f, u","_s) && IsInNounGroup(i + 1) &&
                                   WordClassInSet(GetGroupLast(i + 1) + 1, AfterGoverning);
        if (f < 0 || WordHasFeature(f + 1, FeatClauseStart) || mayAfterComma) {
            invert(q);
        } else if (q >= 0 && SentenceEndContains(u"?"_s)) {
            invert(q);
            // In "If he comes, when will he leave?" the walk stops at the comma, word 3, so the
            // clause start goes on "when", word 4.
            words->GetWord(f + 1)->AddFeature(FeatClauseStart);
        } else if (WordIs(f, u"neither"_s, true) && BaseFormIs(i, u"do"_s) &&
                   WordInList(i + 1, InversionSubjectPronouns) && IsInBareNounGroup(i + 1) && noNorFrom(f)) {
            RemoveFromNounGroup(f);
            if (TargetLanguage == TargetPolish && (f == 0 || WordIs(f - 1, u","_s)) &&
                i + 1 == words->GetCount() - 1) {
                setNeither(f, u"neither2"_s);
                w->ProducesOutput = 0;
                TBaseExprWord* pronoun = words->GetWord(i + 1);
                // The loop has not reached the pronoun yet, and after the move it stands behind
                // the loop position, so its initial class is stored now.
                pronoun->InitialWordClass = pronoun->WordClass;
                // The pronoun takes the place of "neither"; the auxiliary is now at i+1 and not visited
                // again.
                if (words->MoveWord(i + 1, f, true, true)) ++i;
            } else {
                setNeither(f, u"neither1"_s);
                invert(-1);
            }
        } else if (f == 0 && WordIs(f, u"neither"_s, true) && IsInBareNounGroup(i + 1) && noNorFrom(f)) {
            // At the sentence start other auxiliaries and full noun groups are accepted as well,
            // not just forms of "do" with a pronoun.
            invert(-1);
            setNeither(f, u"neither1"_s);
            RemoveFromNounGroup(f);
        } else if (IsAuxiliaryBeforeSubject(i) &&
                   (WordInList(e, u"<nor><the more><the less>"_tags) ||
                    (WordIs(i - 2, u"the"_s, true) && (WordIs(e, u"more"_s) || IsComparativeWord(e))) ||
                    (WordIs(i - 3, u","_s) && WordIs(i - 2, u"so"_s, true) && WordIs(e, u"often"_s)) ||
                    (WordIs(e, u"so"_s, true) && GetClauseFirst(e) == e))) {
            // The opening words alone are not enough: "nor have they called" passes because
            // "called" fits "have".
            invert(-1);
        } else if (WordInList(i + 1, InversionSubjectPronouns)) {
            if (!IsAuxiliaryBeforeSubject(i)) continue;
            if (WordInList(i, InversionHaveForms) && WordInList(i + 1, ItPronouns)) continue;
            if (WordInList(i + 1, u"<it><it1><it11><you><you1><thou>"_tags)) {
                // "It" and "you" look the same as subject and object. If a bare noun group stands
                // to the left, behind adverbs and prepositional groups, it may be the subject, and
                // the auxiliary stays unmarked.
                int k = e;
                // The two skips repeat until neither moves k. The start value -2 can't equal k,
                // which is at least -1, so one round is certain.
                for (int before = -2; before != k;) {
                    before = k;
                    k = SkipPrepositionalGroups(SkipAdverbs(k, true), true);
                }
                if (IsInBareNounGroup(k)) continue;
            }
            invert(-1);
        } else if (WordInList(i, u"<have><hast><has><had><hadst>"_tags) && IsFiniteVerbForm(i) &&
                   IsInNounGroup(i + 1) && WordIs(GetGroupLast(i + 1) + 1, u"been"_s)) {
            // Reached for subjects outside the pronoun list, as in "had the man been"; "been" is
            // tested by its text, not by its class.
            invert(-1);
        }
    }
}

} // namespace wf
