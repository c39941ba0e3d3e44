// Negation: "not" after an auxiliary is silenced and the verb that the target languages negate is marked
// instead; negative words ("nobody", "never", "nor" ...) mark the verb they negate; "not to" negates the
// infinitive. The pass runs twice over the same sentence; the second run finds nothing left to change.

#include "engine/english/analysis.h"

#include "engine/engine_codes.h"
#include "engine/english/common/target_codes.h"
#include "engine/english/word_lists.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "foundation/text/text_lists.h"

#include <QVarLengthArray>

#include <vector>

namespace wf {

using namespace Qt::StringLiterals;
using namespace english;

namespace {

const TTagList NegativeWords{u"<no2><nobody><nothing><no one><no one else><never><never again><nowhere><none>"
                             u"<neither><neither1><no longer><no more><in no way>"};
const TTagList NegativePronouns{u"<no2><nobody><nothing><no one><no one else>"};
const TTagList NegativePronounParts{u"<nothing><noone><no one><nobody>"};
const TTagList NeverWords{u"<never><never again><nowhere>"};
const TTagList LongWords{u"<no longer><no more><in no way>"};
const TTagList NoWords{u"<no><no2>"};
const TTagList ComparativesAfterNo{u"<longer><farther><sooner><earlier>"};

const TWordClassSet IngAndParticiples =
    WordClassSetOf({ClassEnIngForm, ClassEnEdForm, ClassEnPastParticiple});
const TWordClassSet EdAndParticiple = WordClassSetOf({ClassEnEdForm, ClassEnPastParticiple});
const TWordClassSet EdAndPast = WordClassSetOf({ClassEnEdForm, ClassEnPastForm});
const TWordClassSet NegationNounClasses = WordClassSetOf({ClassEnNounSingular, ClassEnNounPlural});
const TWordClassSet InfinitiveClass = WordClassSetOf({ClassEnVerbBase});

} // namespace

// A word of several parts one of which is a negative pronoun ("nobody else's").
static bool hasNegativePronounPart(const TBaseExprWord* w) {
    if (!w || !w->Parts) return false;
    for (int k = 0; k < w->Parts->GetCount(); ++k)
        if (IsWordInTagList(w->Parts->GetWord(k)->Text, NegativePronounParts, true, false)) return true;
    return false;
}

// The texts MarkNegation starts from, lower-cased: the items of the lists it asks of each word ignoring case
// and the words it names. Kept from the lists themselves, so that an item added there is seen here too.
struct TNegationStarts {
    std::vector<QString> Items;
    qsizetype Longest = 0;
    // Bit (c & 63) of each item's first character.
    quint64 FirstLetters = 0;
    // An item beyond ASCII could match an ASCII text by its case folding: then every text counts.
    bool AnyText = false;
    TNegationStarts() {
        const auto add = [&](QStringView item) {
            QString lowered;
            for (const QChar c : item) {
                const char16_t u = c.unicode();
                if (u >= 0x80) AnyText = true;
                lowered += QChar(u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u);
            }
            Longest = qMax(Longest, lowered.size());
            FirstLetters |= quint64(1) << (lowered.isEmpty() ? 0 : lowered.front().unicode() & 63);
            Items.push_back(lowered);
        };
        for (const QStringView list : {NegativeWords.View(), NoWords.View()})
            for (const QStringView unit : list.split(u'>', Qt::SkipEmptyParts))
                add(unit.startsWith(u'<') ? unit.mid(1) : unit);
        for (const QStringView word : {u"not", u"nothing but", u"nothing", u"nor"})
            add(word);
    }
};

// Whether the text may be one of those starts, ignoring case. Only a text of ASCII characters without
// brackets is told apart here: any other may match by its case folding or as a run of list units.
static bool mayBeNegationText(const QString& text) {
    static const TNegationStarts starts;
    if (starts.AnyText) return true;
    const qsizetype n = text.size();
    QVarLengthArray<char16_t, 16> lowered(n);
    for (qsizetype k = 0; k < n; ++k) {
        const char16_t c = text[k].unicode();
        if (c >= 0x80 || c == u'<' || c == u'>') return true;
        lowered[k] = c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
    }
    if (n > starts.Longest || (n > 0 && !(starts.FirstLetters & (quint64(1) << (lowered[0] & 63)))))
        return false;
    const QStringView own(lowered.data(), n);
    for (const QString& item : starts.Items)
        if (item == own) return true;
    return false;
}

void TExpressionEn::MarkNegation() {
    TBaseExprWords* words = GetWords();
    // Every step below starts at a word that is "not" or a negative word (by its text or a part's), or at
    // one whose negation is already set: a sentence without such a word is left as it is. A word the loop
    // names anew (by WordIs) goes into TNegationStarts too.
    bool anyStart = false;
    for (int i = 0; i < words->GetCount() && !anyStart; ++i) {
        const TBaseExprWord* w = wordOf(i);
        anyStart = w->Negation1 > 0 || w->Parts || mayBeNegationText(w->Text);
    }
    if (!anyStart) return;
    const auto isNot = [this](int k) { return WordIs(k, u"not"_s, true); };
    const auto silence = [this](int k) {
        wordOf(k)->SetWordClass(ClassEnParticle);
        wordOf(k)->ProducesOutput = 0;
    };
    const auto hasPerfectOrProgressive = [this](int k) {
        return WordHasFeature(k, FeatPerfect) || WordHasFeature(k, FeatProgressive);
    };
    // A verb of a class other than the -ing form and the participles.
    const auto isOtherVerb = [this](int k) { return IsVerb(k) && !WordClassInSet(k, IngAndParticiples); };

    for (int i = 0; i < words->GetCount(); ++i) {
        TBaseExprWord* w = wordOf(i);
        const TExprWordEn* en = EnglishWord(i);
        const int a = i + 1, c = i - 1, d = i + 2;

        // "not" after an auxiliary, after the subject of a question auxiliary, after "dares"/"dared".
        const bool auxiliary = en && en->AuxiliaryMark;
        if (w->Negation1 == NegationUnset) {
            int notAt = -1;
            if (auxiliary && isNot(a))
                notAt = a;
            else if (WordHasFeature(i, FeatQuestionAuxiliary) && isNot(SkipBareNounGroups(a, false, false)))
                notAt = SkipBareNounGroups(a, false, false);
            else if (WordInList(i, u"<dares><dared>"_tags, true) && isNot(a))
                notAt = a;
            if (notAt >= 0) {
                w->Negation1 = NegationAfterAuxiliary;
                silence(notAt);
            }
        }

        // A silenced auxiliary hands its negation to the verb it governs.
        if (auxiliary && w->Negation1 > 0 && w->WordClass == ClassNoOutput) {
            for (int j = a; j < words->GetCount(); ++j) {
                if (wordClassOf(j) == ClassNoOutput) continue;
                if (IsVerb(j) || hasPerfectOrProgressive(j)) {
                    wordOf(j)->Negation1 = w->Negation1;
                    break;
                }
            }
        }

        // Negative words.
        if (WordIs(i, u"nothing but"_s, true) ||
            (WordIs(i, u"nothing"_s, true) && WordIs(a, u"but"_s, true))) {
            const int v = SkipAdverbials(c, true);
            if (IsVerb(v)) wordOf(v)->Negation1 = NegationNegativeAfter;
        }
        if (WordIs(i, u"nor"_s, true) && IsFiniteVerbWord(a)) wordOf(a)->Negation1 = NegationNegativeBefore;
        if (WordInList(i, NoWords, true) && WordClassInSet(a, NegationNounClasses) && IsVerb(d) &&
            (!WordClassInSet(d, IngAndParticiples) || hasPerfectOrProgressive(d) ||
             EdUseOf(wordOf(d)) == EdUseVerbal))
            wordOf(d)->Negation1 = NegationNegativeBefore;

        const bool negativePronoun = WordInList(i, NegativePronouns, true) || hasNegativePronounPart(w);
        if (WordInList(i, NegativeWords, true) || hasNegativePronounPart(w)) {
            int e = SkipAdverbials(c, true);
            if (WordInList(e, ObjectPronouns, true) && realGroupOf(e) &&
                realGroupOf(e)->Kind == KindFirstObject)
                e = GetGroupFirst(e) - 1;
            int f = -1, code = NegationUnset;
            if (WordClassInSet(a, IngAndParticiples) && hasPerfectOrProgressive(a)) {
                f = e = a;
                code = NegationNegativeBefore;
            } else if (WordClassInSet(a, EdAndParticiple) && WordHasFeature(a, FeatPassiveParticiple)) {
                f = e = FindGoverningAuxiliary(a, false);
                code = NegationNegativeBefore;
            } else if (wordClassOf(a) == ClassEnPastForm ||
                       (WordClassInSet(a, EdAndPast) && EdUseOf(wordOf(a)) == EdUseVerbal)) {
                f = e = a;
                code = NegationNegativeBefore;
            } else if (WordClassInSet(a, IngAndParticiples) && WordInList(i, NeverWords, true)) {
                f = a;
                code = NegationNegativeBefore;
            } else if (isOtherVerb(a)) {
                f = e = a;
                code = NegationNegativeBefore;
            } else if ((WordClassInSet(e, IngAndParticiples) &&
                        (hasPerfectOrProgressive(e) || WordHasFeature(e, FeatPassiveParticiple))) ||
                       (wordClassOf(e) == ClassEnIngForm && IngUseOf(wordOf(e)) == IngUseAdjectival) ||
                       (wordClassOf(e) == ClassEnEdForm && EdUseOf(wordOf(e)) == EdUseVerbal) ||
                       isOtherVerb(e)) {
                f = e;
                code = NegationNegativeAfter;
            } else if (negativePronoun) {
                TBaseExprGroup* group = realGroupOf(i);
                if (group && group->Kind == KindSubject) {
                    const int g = SkipAdverbialPhrases(GetGroupLast(i) + 1);
                    if (hasPerfectOrProgressive(g) || EdUseOf(wordOf(g)) == EdUseVerbal || isOtherVerb(g)) {
                        f = g;
                        code = NegationNegativeBefore;
                    }
                }
            }
            if (f >= 0 && code != NegationUnset) wordOf(f)->Negation1 = code;

            const int eNegation = IsValidIndex(e) ? wordOf(e)->Negation1 : NegationUnset;
            const bool longWord = WordInList(i, LongWords, true);
            if ((eNegation == NegationOther || eNegation == NegationNegativeBefore ||
                 eNegation == NegationNegativeAfter) &&
                ((WordInList(i, NoWords, true) && WordInList(a, ComparativesAfterNo, true)) || longWord)) {
                if (!longWord) wordOf(i)->ProducesOutput = 0;
                if (WordHasFeature(e, FeatPassiveParticiple)) {
                    const int be = FindFiniteVerbWord(e - 1, true);
                    if (be >= 0 && baseFormIs(be, u"be")) {
                        wordOf(be)->Negation1 = eNegation;
                        wordOf(e)->Negation1 = NegationUnset;
                    }
                }
                if (TargetLanguage == TargetPolish) {
                    if (WordIs(i, u"no more"_s, true))
                        SetWordText(i, u"nomore1"_s, true);
                    else if (WordIs(i, u"no longer"_s, true))
                        SetWordText(i, u"nolonger1"_s, true);
                }
            }
        }

        // "not to go", "to not go", "not going": the infinitive (or -ing form) carries the negation.
        if (isNot(i) && w->ProducesOutput) {
            if (WordIs(a, u"to"_s, true) && WordClassInSet(d, InfinitiveClass) &&
                tenseOf(d) == TenseInfinitive2) {
                silence(i);
                wordOf(d)->Negation1 = NegationFused;
            } else if ((WordIs(c, u"to"_s, true) && WordClassInSet(a, InfinitiveClass) &&
                        tenseOf(a) == TenseInfinitive2) ||
                       IngUseOf(wordOf(a)) == IngUseAdverbial) {
                silence(i);
                wordOf(a)->Negation1 = NegationFused;
            }
        }

        // "might not" hands its negation on to the infinitive as that of an auxiliary.
        if (w->Negation1 == NegationMightNot) {
            const int v = FindWordClassInSet(a, InfinitiveClass, false, false);
            if (IsValidIndex(v)) wordOf(v)->Negation1 = NegationAfterAuxiliary;
            w->Negation1 = NegationHandled;
        }
    }
}

} // namespace wf
