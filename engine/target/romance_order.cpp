// Adjective, adverb and infinitive order for the French, Italian and Spanish targets.

#include "engine/target/romance_order.h"

#include "dictionary/grammar/closed_word_lists.h"
#include "dictionary/grammar/grammar_codes.h"
#include "engine/engine_codes.h"
#include "engine/sentences/base_expression.h"
#include "engine/target/romance_lists.h"
#include "engine/target/target_codes.h"
#include "engine/target/target_text.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "foundation/language/language_table.h"

#include <vector>

namespace wf {

using namespace Qt::StringLiterals;

namespace {

// Source words in angle brackets, looked up by their source text: IsMovableAdjective accepts them
// before it looks at the translation's grammar code.
const QString MovableSourceWords = u"<czyj><czyjś><jakikolwiek><year-old><years-old><year old><years old>"_s;

// These codes are compared with a word's FormCode only together with the source language in their
// name; 11 means nothing here for a German source.
constexpr int FormCodeEnglishPurpose = 11;
constexpr int FormCodeGermanPurpose = 19;
constexpr int FormCodeEnglishGoverned = 9;
constexpr int FormCodeGermanGoverned = 17;

bool isRomanceTarget(const TBaseExpression& sentence) {
    return target::IsOneOf(sentence.TargetLanguage, {TargetFrench, TargetItalian, TargetSpanish});
}

// The grammar code of the word's first translation whose code is of one of the categories.
QString translationCode(TBaseExprWord& word, std::initializer_list<TCategory> categories) {
    // The callers read an empty code as "no such translation", so it must not count as a match in
    // their tests.
    QString code;
    word.GetTranslationWithCode(false, CategorySetOf(categories), code, true);
    return code;
}

// The grammar code of the word's first translation of its own category is a prenominal code.
bool hasPrenominalCode(TBaseExpression& sentence, TBaseExprWord& word) {
    return IsPrenominalGrammarCode(sentence, translationCode(word, {word.Category}));
}

bool isAdjectivalHyphenCompound(TBaseExpression& sentence, int w) {
    return sentence.IsCompoundStart(w) &&
           (sentence.IsAdjectival(w) || sentence.IsAdjectival(sentence.GetCompoundLast(w))) &&
           sentence.IsHyphenCompound(w);
}

// Moving words can change the list of groups, so the callers ask this after a move before they
// read or set the bounds of g again.
bool stillThere(TBaseExprWords& words, TBaseExprGroup* group) {
    return words.IndexOfGroup(group) >= 0;
}

// English "a two metre long wall" into French: "long" goes behind the noun and the measure behind it
// ("mur long deux mètres", the preposition comes with the measure's rendering).
void moveMeasuredLong(TBaseExpression& sentence, TBaseExprWords& words, TBaseExprGroup* g, int f, int t) {
    if (sentence.SourceLanguage != LanguageEnglish || sentence.TargetLanguage != TargetFrench) return;
    if (sentence.MainTranslationOf(t).toLower() != u"long"_s || !sentence.WordHasFeature(t, FeatSplitPart))
        return;
    // The pattern is read at fixed distances from the noun f: the measure feature at f - 3 and the
    // numeral at f - 4. Whatever stands at f - 2 moves along with them.
    if (!sentence.WordHasFeature(f - 3, FeatTimeExpression)) return;
    if (!sentence.WordCategoryIs(f - 4, CatNumeral) && !sentence.WordHasFeature(f - 4, FeatNumeralMark))
        return;
    // Adverbs directly before the numeral belong to the measure and move with it, but not past the
    // start of the group.
    int first = f - 4;
    while (first - 1 >= g->First && sentence.WordCategoryIs(first - 1, CatAdverb))
        --first;
    words.MoveWord(t, f + 1, true, true); // the noun is now at f-1, "long" at f
    // With first = 1, "long" at 4 and the noun at 5, the first move gives the noun at 4 and "long"
    // at 5. Moving 1 to 3 in front of index 6 then leaves the noun at 1, "long" at 2 and the
    // measure at 3 to 5. Swapping the two moves would invalidate these indexes.
    words.MoveWordRange(first, f - 2, f + 1);
    if (stillThere(words, g) && g->Last < f) g->SetLast(f);
}

// Steps 3 to 7 for one noun group g whose noun is f.
void placeInGroup(TBaseExpression& sentence, TBaseExprWords& words, TBaseExprGroup* g, int f) {
    // Prenominal words standing behind the noun come in front of it.
    bool moved = false;
    // Looks at the word right behind the noun on each pass and stops at the first one that does
    // not belong in front. With the noun at 2 and a prenominal word at 3, the two change places, f
    // becomes 3 and the next word tested is 4.
    for (int n = f + 1; n < words.GetCount(); n = f + 1) {
        TBaseExprWord& word = *words.WordAt(n);
        const QString main = sentence.MainTranslationOf(n);
        // A short adjective is brought forward only from the last place in the group; the grammar
        // code and determiner tests below work at any place in it.
        const bool shortAdjective =
            n == g->Last && word.Category == CatAdjective && IsShortPrenominalAdjective(sentence, main);
        const bool prenominal = n <= g->Last && !word.HasFeature(FeatArticleKeptAsWritten) &&
                                !word.HasFeature(FeatMovedNameModifier) &&
                                !word.HasFeature(FeatMovedByRule) &&
                                (hasPrenominalCode(sentence, word) || IsPrenominalDeterminer(sentence, main));
        if (!shortAdjective && !prenominal) break;
        words.MoveWord(n, f, true, true);
        // The bounds are widened by hand so that the group still covers both the word now in front
        // and the noun now at n.
        if (stillThere(words, g) && g->First > f) g->SetFirst(f);
        if (stillThere(words, g) && g->Last < n) g->SetLast(n);
        f = n;
        moved = true;
    }
    if (!stillThere(words, g)) return;
    const int t = f - 1;
    if (t < 0 || t < g->First) return;
    // A word brought in front just now is prenominal: it must not go straight back behind the noun.
    if (moved) return;
    TBaseExprWord& before = *words.WordAt(t);
    // If the word next to the noun belongs in front of it, nothing before it is moved either.
    if (IsPrenominalAdjective(sentence, t) ||
        IsPrenominalDeterminer(sentence, sentence.MainTranslationOf(t)) ||
        hasPrenominalCode(sentence, before))
        return;
    // Numerals next to the noun stay where they are: with an adjective at 2, a numeral at 3 and
    // the noun at 4, v becomes 2 and the run to move ends there.
    int v = t;
    while ((sentence.WordCategoryIs(v, CatNumeral) || sentence.WordHasFeature(v, FeatNumberLike)) &&
           sentence.InSameGroup(v - 1, v))
        --v;
    // In a hyphen compound that begins with an adjectival word and ends in a noun, the first word
    // is tested for movability. The run still ends at v, so the compound moves as a whole.
    int u = v;
    if (sentence.IsHyphenCompoundWord(v) && sentence.WordCategoryIs(v, CatNoun) &&
        sentence.IsAdjectival(sentence.GetCompoundFirst(v)))
        u = sentence.GetCompoundFirst(v);
    if (!IsMovableAdjective(sentence, u, f)) return;
    int start = u;
    // Extends the run to the left, over whole hyphen compounds, over further movable adjectives
    // and over a conjunction with a movable adjective before it. For adjective 1, conjunction 2,
    // adjective 3 and noun 4, start goes from 3 to 1. Since start gets smaller on each pass, the
    // loop ends.
    for (;;) {
        if (sentence.IsCompoundEnd(start) && sentence.IsHyphenCompoundWord(start) &&
            sentence.GetCompoundFirst(start) < start) {
            const int two = start - 2;
            if (sentence.WordCategoryIs(two, CatAdjective) || sentence.WordCategoryIs(two, CatAdverb) ||
                sentence.WordHasFeature(two, FeatNumberLike)) {
                start = sentence.GetCompoundFirst(start);
                continue;
            }
        }
        if (IsMovableAdjective(sentence, start - 1, f)) {
            --start;
        } else if (sentence.WordCategoryIs(start - 1, CatConjunction) &&
                   IsMovableAdjective(sentence, start - 2, f)) {
            start -= 2;
        } else {
            break;
        }
    }
    const int w = start - 1;
    // The run may leave only if it opens the group or follows an adverb, a determiner or an
    // adjectival word. After anything else it stays, and only the measured "long" pattern is still
    // tried.
    const bool allowed = start == g->First || sentence.WordCategoryIs(w, CatAdverb) ||
                         sentence.WordCategoryIs(w, CatDeterminer) || sentence.IsAdjectival(w);
    if (!allowed) {
        moveMeasuredLong(sentence, words, g, f, t);
        return;
    }
    // The insertion index is normally just behind the noun, but behind the noun's whole group if
    // the noun has FeatConditionPrep.
    int p = sentence.WordHasFeature(f, FeatConditionPrep) && sentence.IsWordInGroup(f)
                ? sentence.GetGroupLast(f) + 1
                : f + 1;
    // Nominal words that a rule has already placed behind the noun stay next to it, so the
    // adjectives go in after them; moved name modifiers are not skipped.
    while (p < words.GetCount() && sentence.InSameGroup(p, f) && sentence.IsNominal(p) &&
           sentence.WordHasFeature(p, FeatMovedByRule) && !sentence.WordHasFeature(p, FeatMovedNameModifier))
        ++p;
    // The adverbs standing right before the run go behind the noun with it.
    int adverbs = start;
    // An adverb marked as kept in place ends this scan, and so do the adverbs to its left.
    while (adverbs - 1 >= g->First && sentence.WordCategoryIs(adverbs - 1, CatAdverb) &&
           !sentence.WordHasFeature(adverbs - 1, FeatKeptInPlace))
        --adverbs;
    const int size = v - start + 1;
    words.MoveWordRange(start, v, p);
    // Taking the run out shifts the words between it and p left by size, so the run now begins at
    // p - size, while the adverbs before start keep their indexes. With adverb 1, adjective 2 and
    // noun 3, p is 4 and runFirst is 3; moving the adverb there gives noun, adverb, adjective.
    const int runFirst = p - size;
    if (adverbs < start) words.MoveWordRange(adverbs, start - 1, runFirst);
    // The run now ends at p - 1, which may lie beyond the old end of the group.
    if (stillThere(words, g) && g->Last < p - 1) g->SetLast(p - 1);
}

} // namespace

bool IsShortPrenominalAdjective(const TBaseExpression& sentence, const QString& text) {
    // For a target other than the three languages the list is empty, so the answer is false
    // without a language test; the same holds for the determiners below.
    return target::ListHolds(target::ShortPrenominalAdjectives(sentence.TargetLanguage), text);
}

bool IsPrenominalDeterminer(const TBaseExpression& sentence, const QString& text) {
    return target::ListHolds(target::PrenominalDeterminers(sentence.TargetLanguage), text);
}

bool IsPrenominalGrammarCode(const TBaseExpression& sentence, const QString& code) {
    // Codes are compared with their case, unlike the words that go through ListHolds.
    return isRomanceTarget(sentence) && !code.isEmpty() && target::PrenominalGrammarCodes().contains(code);
}

bool IsPrenominalAdjective(TBaseExpression& sentence, int i) {
    if (!isRomanceTarget(sentence) || !sentence.IsValidIndex(i)) return false;
    const QString main = sentence.MainTranslationOf(i);
    // French "long" as a split part must not count as prenominal, or placeInGroup would return
    // before it reaches moveMeasuredLong.
    if (sentence.TargetLanguage == TargetFrench && main.toLower() == u"long"_s &&
        sentence.WordHasFeature(i, FeatSplitPart))
        return false;
    return IsShortPrenominalAdjective(sentence, main) ||
           target::ListHolds(target::PrenominalAdjectives(sentence.TargetLanguage), main);
}

// The refusals come first and win over the acceptances further down. Index b serves only to check
// that both words are in one group. An index a outside the sentence gives false, which lets the
// run search in placeInGroup step past the first word.
bool IsMovableAdjective(TBaseExpression& sentence, int a, int b) {
    if (!isRomanceTarget(sentence) || !sentence.IsValidIndex(a) || !sentence.InSameGroup(a, b)) return false;
    TBaseExprWords& words = *sentence.GetWords();
    TBaseExprWord& word = *words.WordAt(a);
    if (!sentence.IsAdjectival(a) || word.HasFeature(FeatArticleKeptAsWritten) ||
        word.HasFeature(FeatNoAdjectiveMove))
        return false;
    // An adjectival word with adjectival neighbours on both sides is refused: of three at 1, 2 and
    // 3, the middle one is not movable by itself.
    if (sentence.IsAdjectival(a - 1) && sentence.IsAdjectival(a + 1)) return false;
    if (a > 0 && words.WordAt(a - 1)->Text == u","_s && sentence.InSameGroup(a - 1, a)) return false;
    const QString main = sentence.MainTranslationOf(a);
    const QString lowered = main.toLower();
    if (sentence.TargetLanguage == TargetFrench &&
        (lowered == u"le plus grand"_s || lowered == u"le meilleur"_s))
        return false;
    // A translation of several words goes behind the noun. Those that begin with "un", "plus",
    // "più" or "meno" get no decision here, since the second word may be a plain adjective; "plus
    // rapide" is left to the tests below.
    const bool several = main.contains(u' ') && !lowered.startsWith(u"un "_s) &&
                         !lowered.startsWith(u"plus "_s) && !lowered.startsWith(u"più "_s) &&
                         !lowered.startsWith(u"meno "_s);
    if (several || (sentence.TargetLanguage == TargetFrench && lowered.startsWith(u"d'"_s))) return true;
    if (target::InTagList(target::FirstToken(main), PrepositionList(quint8(sentence.TargetLanguage), false)))
        return true;
    if (target::InTagList(word.Text, MovableSourceWords)) return true;
    // Looks at the first adjective or determiner translation, but only a code that counts as an
    // adjective in the target language makes the word movable.
    const QString code = translationCode(word, {CatAdjective, CatDeterminer});
    if (!code.isEmpty() &&
        CodeCategory(code, sentence.TargetLanguage, false) == CatAdjective)
        return true;
    return sentence.IsParticiple(a) || word.HasEntryOption(EntryOptionHyphenStartOrMovableAdjective);
}

void EnableAdjectivePartOutput(TBaseExpression& sentence, int j) {
    if (!isRomanceTarget(sentence) || !sentence.IsValidIndex(j)) return;
    TBaseExprWord& noun = *sentence.GetWords()->WordAt(j);
    // Applies only to a noun with exactly one part that is not written yet; with several parts
    // there is no single adjective to judge by.
    if (!noun.Parts || noun.ProducesOutput || noun.Parts->GetCount() != 1) return;
    TBaseExprWord& part = *noun.Parts->WordAt(0);
    if (part.Category != CatAdjective) return;
    QString main;
    part.GetMainTranslation(false, main);
    // Tests the part's own translation. IsPrenominalAdjective cannot be used because it takes the
    // index of a word in the sentence, and the part is not one.
    const bool prenominal = IsShortPrenominalAdjective(sentence, main) ||
                            target::ListHolds(target::PrenominalAdjectives(sentence.TargetLanguage), main);
    if (prenominal || IsPrenominalDeterminer(sentence, main) ||
        IsPrenominalGrammarCode(sentence, translationCode(part, {part.Category})))
        return;
    noun.ProducesOutput = 1;
}

void PlaceAdjectivesAfterNouns(TBaseExpression& sentence) {
    if (!isRomanceTarget(sentence)) return;
    TBaseExprWords& words = *sentence.GetWords();
    // The pointers are copied first because placeInGroup can change the group list while it is
    // walked; each is looked up again before use.
    std::vector<TBaseExprGroup*> groups;
    for (int g = 0; g < words.GetGroupCount(); ++g)
        groups.push_back(words.GetGroup(g));
    for (TBaseExprGroup* g : groups) {
        if (!stillThere(words, g) || g->GroupType != GroupTypeNoun || g->First < 0) continue;
        if (!sentence.WordCategoryIs(sentence.GetNounGroupHead(g->First), CatNoun)) continue;
        // Must come before the placement for the group, while the indexes from First to Last are
        // still those of the unmoved words.
        for (int w = g->First; w <= g->Last; ++w)
            if (sentence.WordCategoryIs(w, CatNoun)) EnableAdjectivePartOutput(sentence, w);
        int f = g->First;
        while (f <= g->Last) {
            // A hyphen compound with an adjectival end is stepped over whole, so that a noun
            // inside it is not taken for the noun the adjectives belong to.
            if (isAdjectivalHyphenCompound(sentence, f)) {
                f = sentence.GetCompoundLast(f) + 1;
                continue;
            }
            TBaseExprWord& word = *words.WordAt(f);
            // A noun marked as kept in place is passed over unless it is the group's head. The
            // first noun left over becomes f.
            if (word.Category != CatNoun ||
                (!word.HasFeature(FeatGroupHead) && word.HasFeature(FeatKeptInPlace))) {
                ++f;
                continue;
            }
            break;
        }
        if (f > g->Last) continue;
        placeInGroup(sentence, words, g, f);
    }
}

void MovePrepositionalAdverbs(TBaseExpression& sentence) {
    if (!isRomanceTarget(sentence)) return;
    TBaseExprWords& words = *sentence.GetWords();
    const QString prepositions = PrepositionList(quint8(sentence.TargetLanguage), false);
    for (int i = 0; i + 1 < words.GetCount(); ++i) {
        TBaseExprWord& adverb = *words.WordAt(i);
        if (adverb.Category != CatAdverb || adverb.HasFeature(FeatMovedByRule)) continue;
        // The adjective must close its noun group, so the adverb phrase lands behind the whole
        // group and does not split it.
        if (!sentence.IsAdjectival(i + 1) || !sentence.IsNounGroupLast(i + 1)) continue;
        if (!target::InTagList(target::FirstToken(sentence.MainTranslationOf(i)), prepositions)) continue;
        // The mark keeps a later call from moving the same adverb again.
        adverb.AddFeature(FeatMovedByRule);
        // With the adverb at 2 and the adjective at 3, the adverb is put in front of index 4, so
        // the two swap. The extra increment then skips the adverb at its new place.
        words.MoveWord(i, i + 2, true, true);
        ++i;
    }
}

void ChooseInfinitivePreposition(TBaseExpression& sentence) {
    if (!isRomanceTarget(sentence)) return;
    TBaseExprWords& words = *sentence.GetWords();
    const bool english = sentence.SourceLanguage == LanguageEnglish;
    const bool german = sentence.SourceLanguage == LanguageGerman;
    for (int i = 0; i < words.GetCount(); ++i) {
        TBaseExprWord& word = *words.WordAt(i);
        // The mark is set once a preposition has been attached, so calling this again adds no
        // second one.
        if (word.HasFeature(FeatPrepositionInRuleList)) continue;
        QString preposition;
        const bool purpose =
            (english && word.FormCode == FormCodeEnglishPurpose && word.TargetFormCode <= 0) ||
            (german && word.FormCode == FormCodeGermanPurpose && word.TargetFormCode < 1);
        const bool governed = ((english && word.FormCode == FormCodeEnglishGoverned) ||
                               (german && word.FormCode == FormCodeGermanGoverned)) &&
                              word.TargetFormCode <= 0;
        if (purpose) {
            switch (sentence.TargetLanguage) {
            case TargetFrench: preposition = u"pour"_s; break;
            case TargetItalian: preposition = u"per"_s; break;
            // Only Spanish gets here, as other targets returned at the top. "para" follows a
            // nominal group; after anything else, or with no output word before, it is "a".
            default: {
                const int before = target::PreviousOutputWord(words, i);
                const bool afterNoun = before >= 0 && sentence.IsNominal(sentence.GetNounGroupHead(before));
                preposition = afterNoun ? u"para"_s : u"a"_s;
            }
            }
        } else if (governed) {
            int b = target::PreviousOutputWord(words, i);
            // Adverbs are skipped, and so are the conjoint pronouns already placed at the infinitive.
            while (b >= 0 && (sentence.WordCategoryIs(b, CatAdverb) ||
                              (words.WordAt(b)->PronounPosition == PositionConjoint &&
                               words.WordAt(b)->HasFeature(FeatMovedByRule))))
                b = target::PreviousOutputWord(words, b);
            const QString verb = b >= 0 ? sentence.MainTranslationOf(b) : QString();
            // The first row that fits wins, so the order of the table matters. The verb must equal
            // the row exactly, case included; without a match no preposition is added and the word
            // is not marked.
            for (const target::TInfinitivePreposition& row : target::InfinitivePrepositions()) {
                if (row.Language == sentence.TargetLanguage && !verb.isEmpty() && row.Verb == verb) {
                    preposition = row.Preposition;
                    break;
                }
            }
        }
        if (preposition.isEmpty()) continue;
        // The preposition has to stand before pronouns already moved to the infinitive. With a
        // pronoun at 3 and the infinitive at 4, the text is attached to word 3, but the mark goes
        // on word 4, which the guard above tests.
        int k = i;
        while (k > 0 && words.WordAt(k - 1)->PronounPosition == PositionConjoint &&
               words.WordAt(k - 1)->HasFeature(FeatMovedByRule))
            --k;
        words.WordAt(k)->RuleList1 << preposition + u' ';
        word.AddFeature(FeatPrepositionInRuleList);
    }
}

} // namespace wf
