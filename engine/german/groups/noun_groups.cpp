// German noun groups: each runs from its determiner, numeral or first adjective to its noun and carries
// the case-gender code on which its words agree; and the English articles the groups' German articles
// give.

#include "engine/german/expression.h"

#include "engine/german/common/sets.h"
#include "engine/german/common/verb_sets.h"
#include "foundation/language/case_codes.h"
#include "foundation/language/language_table.h"
#include "foundation/language/recognisers.h"
#include "foundation/text/text_lists.h"

namespace wf {

using namespace Qt::StringLiterals;
using namespace german;

namespace {

// These values go into a group's ArticleKind. ArticleNone is a decision that no article is
// written, unlike the -1 in SetTargetArticles, which leaves the group untouched.
constexpr int ArticleNone = 0;
constexpr int ArticleDefinite = 1;
constexpr int ArticleIndefinite = 2;

// The declined adjective classes 51-59 without 57 and 58, which are also the bare -er and base forms.
TWordClassSet declinedPositiveClasses() {
    return DeClassRange(ClassDeAdjectiveE, ClassDeLastPositiveClass) &
           ~DeClassSetOf({ClassDeComparativeOrErForm, ClassDePositiveOrEForm});
}

// The words FormNounGroup accepts at the start of a group. The two ambiguous classes are left out
// of the positive adjectives because FormNounGroups settles them just before it calls. Like the
// sets below, this one is built on the first call and then shared.
const TWordClassSet& groupStarters() {
    static const TWordClassSet set =
        declinedPositiveClasses() |
        ClassRanges({{ClassDeNounSingularNominative, ClassDeLastNounClass},
                     {ClassDeComparativeE, ClassDeIndeclinableAdjective},
                     {ClassDePresentParticiple, ClassDeLastPresentParticipleClass},
                     {ClassDePastParticipleE, ClassDeLastPastParticipleClass},
                     {ClassDeZuParticipleE, ClassDeZuParticipleEmOrPrefixKey},
                     {ClassDeCardinalNumeral, ClassDeLastPronounClass},
                     {ClassDeIndefiniteArticle, ClassDeDefiniteArticle}});
    return set;
}
// Serves twice in FormNounGroup: to recognise a determiner standing apart before the group, and to
// choose how the first word's code is found.
const TWordClassSet& determinersAndNumerals() {
    static const TWordClassSet set = ClassRanges({{ClassDeCardinalNumeral, ClassDePluralNumeralLike},
                                                  {ClassDeIndefiniteArticle, ClassDeDefiniteArticle}});
    return set;
}
// In the scan such a word can become the current adjective. The undeclined comparative and the
// indeclinable adjective are taken out; they belong to edgeWords, which the scan passes over
// without moving the end.
const TWordClassSet& insideAdjectives() {
    static const TWordClassSet set =
        (DeClassRange(ClassDeAdjectiveE, ClassDeIndeclinableAdjective) &
         ~DeClassSetOf({ClassDeComparative, ClassDeIndeclinableAdjective})) |
        ClassRanges({{ClassDePresentParticiple, ClassDeLastPresentParticipleClass},
                     {ClassDePastParticipleE, ClassDeLastPastParticipleClass},
                     {ClassDeZuParticipleE, ClassDeZuParticipleEmOrPrefixKey}});
    return set;
}
// Forms without a case ending, which cannot carry the agreement. They may stand inside a group,
// are cut off at its right end and are taken in at its left.
const TWordClassSet& edgeWords() {
    static const TWordClassSet set =
        DeClassSetOf({ClassDeAdjective, ClassDeComparative, ClassDeIndeclinableAdjective,
                      ClassDePresentParticiple, ClassDePastParticiple, ClassDeZuParticiple});
    return set;
}
// A group that begins with one of these is complete on the left, so the adverbs and undeclined
// words before it stay outside.
const TWordClassSet& pureDeterminers() {
    static const TWordClassSet set = ClassRanges({{ClassDePossessive, ClassDePluralDativeDeterminer},
                                                  {ClassDeIndefiniteArticle, ClassDeDefiniteArticle}});
    return set;
}
const TWordClassSet& erEndingClasses() {
    static const TWordClassSet set = DeClassSetOf(
        {ClassDeAdjectiveEr, ClassDeComparativeOrErForm, ClassDeComparativeEr, ClassDeSuperlativeEr,
         ClassDePresentParticipleEr, ClassDePastParticipleEr, ClassDeZuParticipleEr});
    return set;
}
// Endings that an adjective joined to its noun without a comparison of codes may have. The two
// open past forms are here because a form in -te can look like an adjective.
const TWordClassSet& eOrEnClasses() {
    static const TWordClassSet set = DeClassSetOf(
        {ClassDeAdjectiveE, ClassDeAdjectiveEn, ClassDePositiveOrEForm, ClassDeComparativeE,
         ClassDeComparativeEn, ClassDeSuperlativeE, ClassDeSuperlativeEn, ClassDePastSingularOpen,
         ClassDePastSubjunctiveSingularOpen, ClassDePresentParticipleE, ClassDePresentParticipleEn,
         ClassDePastParticipleE, ClassDePastParticipleEn, ClassDeZuParticipleE, ClassDeZuParticipleEn});
    return set;
}
const TWordClassSet& numeralLike() {
    static const TWordClassSet set = ClassRanges({{ClassDeCardinalNumeral, ClassDeLastNumeralClass},
                                                  {ClassDeNumeralLikeDeterminer, ClassDePluralNumeralLike}});
    return set;
}

} // namespace

// Settles the two ambiguous adjective classes of each word before a group is tried at it, because
// the forming goes by the class. The result can depend on the next one or two words, which have
// not been grouped yet when the pass reaches them in order.
void TExpressionDe::FormNounGroups() {
    TExprWordsDe* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        TExprWordDe* word = words->GetWord(i);
        if (word->WordClass == ClassDePositiveOrEForm) {
            // The ambiguous class is kept here, so that a later step can still see that the -e
            // form was a choice.
            word->AltWordClass = ClassDePositiveOrEForm;
            word->SetWordClass(ClassDeAdjectiveE);
        } else if (word->WordClass == ClassDeComparativeOrErForm) {
            const int a = i + 1;
            // "schöner alter Baum", "schöner, alter Baum": a second -er form, directly or after a
            // joining word, shows that the first is declined too.
            if (WordClassInSet(a, erEndingClasses()) ||
                (IsAndOrComma(a) && WordClassInSet(i + 2, erEndingClasses()))) {
                word->SetWordClass(ClassDeAdjectiveEr);
            } else if (WordClassInSet(a, german::NounClasses())) {
                // "schöner Mann" shares a code and is an adjective in -er. "schöner Haus" shares
                // none, so the word keeps its ambiguous class and gets a marker.
                if (!ModifierNounCodes(i, a, true).isEmpty())
                    word->SetWordClass(ClassDeAdjectiveEr);
                else
                    word->AddDebugMarker(u"[57_PRZEDRZECZ_NIEZGODNA]"_s);
            } else {
                word->SetWordClass(ClassDeComparative);
                word->DerivedValue = 1; // written as the comparative ("wird schöner" nicer)
            }
        }
        // The result is the last index of the new group, and the loop goes on behind it. If no
        // group was formed it is i itself.
        i = FormNounGroup(i);
    }
}

// Forms one group around a, or returns a when it cannot start one. f walks on from the first word
// while end stays on the last word accepted, so words passed over join the group if a later one is
// accepted. l is the determiner, m the latest adjective, h a determiner standing apart before the
// group and o a definite article before a numeral; -1 means there is none. code is the case-gender
// code found so far. The bounds and the code are written to the group after the scan.
int TExpressionDe::FormNounGroup(int a) {
    TExprWordsDe* words = GetWords();
    auto cls = [&](int i) { return words->GetWord(i)->WordClass; };
    auto grouped = [&](int i) { return IsWordInGroup(i); };
    auto part = [&](int i, TFeature feature) { return WordHasFeature(i, feature); };
    auto isNoun = [&](int i) { return WordClassInSet(i, german::NounClasses()); };
    auto isAdverb = [&](int i) { return WordCategoryIs(i, CatAdverb); };
    // 1. Only a group starter outside any group.
    if (!IsValidIndex(a) || !WordClassInSet(a, groupStarters()) || grouped(a)) return a;
    // 2. From the first part of a compound run to its last part.
    while (part(a, FeatSplitPart) && part(a - 1, FeatSplitPart) && !grouped(a - 1) && !part(a, FeatSplitFirstPart))
        --a;
    // The group exists from here on with a as its one word; its true bounds are set in step 7.
    TBaseExprGroup* group = words->GetGroup(words->AddGroup(a, GroupTypeNoun));
    int d = a;
    while (part(d, FeatSplitPart) && part(d + 1, FeatSplitPart) && !part(d, FeatSplitLastPart) && !grouped(d + 1))
        ++d;
    // 3. "all" before "der", "dieser" ...
    const QString allFollowers = u"<der><dieser><jener><derjenige>"_s;
    int f = d;
    // In "all die Leute" the scan starts from "die", which carries the case, while a stays on
    // "all", so both are in the group.
    if (WordIs(d, u"all"_s) && BaseFormInList(d + 1, allFollowers) && !grouped(d + 1)) f = d + 1;
    // 4. A determiner standing apart before the group governs it.
    int h = -1;
    bool measure = false;
    if (IsInNounGroup(a - 1) &&
        WordInList(a - 1, u"<Kilogramm><Gramm><Pfund><Meter><Liter><Flasche><Kubikmeter><Zentimeter>"_tags) &&
        WordCategoryIs(a - 2, CatNumeral) && BaseFormIs(a - 3, u"der"_s)) {
        // Article, numeral and unit stand at a - 3, a - 2 and a - 1. The groups between will be
        // dissolved later, so that one group runs from the article to the noun.
        h = a - 3;
        measure = true;
    } else if (IsInNounGroup(a - 1) || isAdverb(a - 1)) {
        // Walks back over whole noun groups with their prepositions and over adverbs. In "die in
        // Berlin lebenden Menschen", from "lebenden", it passes "Berlin" and "in" and stops at
        // "die", which becomes h.
        int b = a - 1;
        while (IsValidIndex(b)) {
            if ((!IsInNounGroup(b) && !isAdverb(b)) || WordClassInSet(b, determinersAndNumerals())) break;
            if (IsInNounGroup(b)) {
                b = GetGroupFirst(b) - 1;
                // After "bis" the preposition is the second of two, as in "bis zu", so both are
                // stepped over.
                if (WordCategoryIs(b, CatPreposition)) b -= WordIs(b - 1, u"bis"_s) ? 2 : 1;
            } else {
                b = SkipWordClasses(b, german::AdverbClasses(), true);
                // When the walk ends here, b is outside the sentence or on an adverb. The test
                // after the loop then finds no determiner and h stays -1.
                if (!IsValidIndex(b) || isAdverb(b)) break;
            }
            // "in Berlin und in Hamburg lebenden": the same preposition on both sides of "und"
            // shows one list, so the walk goes on into the group before "und".
            if (WordIs(b, u"und"_s) && WordCategoryIs(b + 1, CatPreposition) && IsInNounGroup(b - 1) &&
                WordIs(GetGroupFirst(b - 1) - 1, words->GetWord(b + 1)->Text))
                --b;
        }
        if (IsInNounGroup(b) && WordClassInSet(b, determinersAndNumerals())) h = b;
    }
    // 5. The first word.
    QString code;
    int end = f;
    int l = -1, m = -1, o = -1;
    bool stopped = false, apart = false;
    const TWordClass firstClass = cls(f);
    if (InSet(german::PronounClasses(), firstClass)) {
        TExprWordDe* pronoun = words->GetWord(f);
        const int gender = pronoun->Meanings.GetCount() > 0 ? pronoun->Meanings.GetItem(0).Gender : 255;
        // A pronoun is a group by itself, so the scan is skipped. Without a meaning, or with a
        // negative gender, 255 is passed as its gender.
        code = DeclensionCodes(firstClass, gender < 0 ? 255 : gender, pronoun->Text);
        stopped = true;
    } else if (isNoun(f)) {
        TExprWordDe* noun = words->GetWord(f);
        for (int k = 0; k < noun->Meanings.GetCount(); ++k) {
            TMeaning& meaning = noun->Meanings.GetItem(k);
            // Each meaning keeps its own digits, while the group gets the union of them all, since
            // the right meaning is not known yet. A noun without meanings gets all cases, so that
            // it is not ruled out anywhere.
            meaning.CaseDigits = DeclensionCodes(meaning.WordClass, meaning.Gender, noun->Text);
            code = AddCharsToSet(code, meaning.CaseDigits, false);
        }
        if (noun->Meanings.GetCount() == 0) code = german::CodeAllCases;
        stopped = true;
    } else if (WordClassInSet(f, determinersAndNumerals())) {
        if (WordInList(f, u"<all><alle><allen>"_tags) && BaseFormInList(f + 1, allFollowers) && !grouped(f + 1)) ++f;
        if (WordIs(f, u"der"_s) && WordClassInSet(f + 1, numeralLike()) && !grouped(f + 1)) {
            // Changed before the codes are read, because a numeral-like word after the article is
            // declined differently from one that opens the group.
            if (cls(f + 1) == ClassDeNumeralLikeDeterminer)
                words->GetWord(f + 1)->SetWordClass(ClassDeNumeralAfterArticle);
            // "die drei Männer": the article is put aside in o and the numeral takes its place as
            // the determiner. The article's own code is compared after the scan.
            o = f;
            ++f;
        }
        code = DeterminerCodes(f, false);
        l = f;
    } else if (WordClassInSet(f, german::AdjectiveOrParticipleClasses())) {
        // With no determiner before it the adjective has to show the case itself, so it is read
        // with the strong endings. A determiner found in h gets its turn when the noun is reached.
        code = StrongAdjectiveCodes(f);
        m = f;
    }
    end = f;
    if (!stopped && grouped(f + 1)) stopped = true;
    // Remembered because a group that is finished with its first word is neither trimmed nor
    // widened by edge words below.
    const bool endedByFirstWord = stopped;
    // 6. The scan.
    while (!stopped) {
        ++f;
        // A compound counts as one word here: its last part decides class and agreement.
        while (part(f, FeatSplitPart) && part(f + 1, FeatSplitPart) && !part(f, FeatSplitLastPart))
            ++f;
        if (!IsValidIndex(f)) break;
        const int r = f + 1;
        TExprWordDe* lw = words->GetWord(l);
        if (isNoun(f)) {
            if (l >= 0 && m >= 0) {
                // If all three agree, as in "der alte Mann", the group runs to the noun. In "das
                // junge Leute besuchen" they do not, but "junge" and "Leute" do, so the group ends
                // at "das" and the next one starts at "junge". If that pair disagrees as well, an
                // adjective whose ending fits stays with the determiner.
                const QString c = DeterminerAdjectiveNounCodes(l, m, true, f);
                if (!c.isEmpty()) {
                    code = c;
                    end = f;
                } else {
                    // The adjective and noun form their own group when they agree.
                    end = l;
                    code = DeterminerCodes(l, false);
                    if (ModifierNounCodes(m, f, true).isEmpty() &&
                        EndingFitsDeterminer(lw->WordClass, cls(m), lw->BaseForm, lw->Text)) {
                        code = DeterminerAdjectiveCodes(l, m);
                        end = m;
                    }
                }
            } else if (l >= 0) {
                // Without agreement nothing is changed: the group keeps the determiner's code and
                // ends there, and the noun forms its own.
                const QString c = DeterminerNounCodes(l, f, true);
                if (!c.isEmpty()) code = c, end = f;
            } else if (m >= 0 && h >= 0) {
                // The determiner standing apart is tried first. In "die in Berlin lebenden
                // Menschen" it is "die" that explains the ending of "lebenden". Failing that,
                // adjective and noun may agree by themselves.
                QString c = DeterminerAdjectiveNounCodes(h, m, true, f);
                if (!c.isEmpty()) {
                    code = c, end = f, apart = true;
                } else if (c = ModifierNounCodes(m, f, true); !c.isEmpty()) {
                    code = c, end = f;
                }
            } else if (m >= 0) {
                const QString c = ModifierNounCodes(m, f, true);
                if (!c.isEmpty()) code = c, end = f;
            }
            stopped = true;
        } else if (WordClassInSet(f, insideAdjectives())) {
            if (m < 0 && l < 0) {
                stopped = true;
            } else if (m < 0) {
                if (EndingFitsDeterminer(lw->WordClass, cls(f), lw->BaseForm, lw->Text)) {
                    code = DeterminerAdjectiveCodes(l, f);
                    end = f;
                } else if (!isNoun(r)) {
                    // A wrong ending ends the group, except when a noun follows directly. Then the
                    // adjective is still recorded in m, without moving end, and the noun's turn
                    // decides about all three.
                    stopped = true;
                }
            } else if (SameEndingClass(m, f)) {
                // A further adjective must have the same kind of ending as the one before, as in
                // "der große alte Baum". The code does not change, since such an ending adds
                // nothing new.
                end = f;
            } else {
                stopped = true;
            }
            if (!stopped) m = f;
        } else if (WordIs(f, u"vielen"_s) &&
                   (WordInList(l, u"<der><die><den>"_tags) || WordInList(h, u"<der><die><den>"_tags))) {
            // passed over
        } else if (WordIs(f, u"beiden"_s) && WordInList(l, u"<der><die><den>"_tags)) {
            // "die beiden" can be complete without a noun, so the end moves here, whereas "vielen"
            // above needs a later word to be taken in.
            end = f;
        } else if (isAdverb(f) || WordCategoryIs(f, CatNumeral) || WordClassInSet(f, edgeWords())) {
            // passed over
        } else if (IsAndOrComma(f) && (WordClassInSet(r, german::AdjectiveOrParticipleClasses()) ||
                                       isAdverb(r) || WordCategoryIs(r, CatNumeral))) {
            ++f;
        } else {
            stopped = true;
        }
    }
    if (!endedByFirstWord) {
        // Trailing adverbs, undeclined words and joining words belong to what follows. The test
        // against a leaves at least one word in the group.
        while (end > a && (WordClassInSet(end, edgeWords()) || isAdverb(end) || IsAndOrComma(end)))
            --end;
        // "sehr altes Haus" started at "altes" and now takes in "sehr". The loop stops at a word
        // that already has a group.
        if (!WordClassInSet(a, pureDeterminers()))
            while (IsValidIndex(a - 1) && !grouped(a - 1) && (WordClassInSet(a - 1, edgeWords()) || isAdverb(a - 1)))
                --a;
    }
    // 7. Words before the group, "beiden", a remembered article.
    if (WordInList(a - 1, u"<ganz><ein paar><ein Paar>"_tags) && !grouped(a - 1) && isNoun(a)) {
        --a;
        // "ein paar" asks for a plural, but the code is narrowed if it has a plural in it, so it
        // cannot become empty here.
        if (WordInList(a, u"<ein paar><ein Paar>"_tags) && HasCharsOfSet(code, german::CodePlural))
            code = IntersectCaseCodes(code, german::CodePlural);
    }
    // "beiden" after the definite article means two, so the singular codes are dropped.
    if (WordIs(end, u"beiden"_s) && cls(a) == ClassDeDefiniteArticle)
        code = IntersectCaseCodes(code, german::CodePlural);
    if (WordClassInSet(a, numeralLike()) && WordInList(a - 1, u"<etwa><ungefähr><ca.><cirka><genau>"_tags) &&
        !grouped(a - 1))
        --a;
    if (o >= 0) {
        TExprWordDe* article = words->GetWord(o);
        const TWordClass next = cls(o + 1);
        // "drei" needs a plural article, while an ordinal or "one" can follow an article in any
        // gender, as in "der erste". So the next word's class limits the article's codes.
        const QString articleCode = DeclensionCodes(
            article->WordClass,
            next == ClassDeOrdinalNumeral || next == ClassDeCardinalOne ? german::GenderAny
                                                                        : german::GenderPluralOnly,
            article->Text);
        const QString shared = CharsOfSetIn(articleCode, code);
        if (shared.isEmpty()) {
            // Article and numeral have no code in common: the group is cut back to the article and
            // the numeral is left to start the next one.
            code = DeterminerCodes(o, false);
            end = o;
        } else {
            code = shared;
        }
    }
    group->SetFirst(a);
    group->SetLast(end);
    group->CaseText = code;
    if (apart && h >= 0) {
        if (measure) {
            // Dissolving a group frees all its words, so each word is tested again before the
            // call. Afterwards nothing stands in the way of one group from the article on.
            for (int w = a - 1; w > h; --w)
                if (IsWordInGroup(w)) words->DeleteGroupOfWord(w);
            group->SetFirst(h);
        } else {
            TBaseExprGroup* governing = words->GetWord(h)->GetGroup();
            // The words between stay outside, so there are two groups with one code: "die" and
            // "lebenden Menschen". The determiner's first code had been found without the noun and
            // is replaced. The two flags mark the earlier and the later half of the chain.
            governing->CaseText = code;
            governing->IncludeFlag(GFlagChainContinuesLater);
            words->GetWord(h)->AddDebugMarker(u"[GNNC_1]"_s);
            group->IncludeFlag(GFlagChainContinuesEarlier);
            words->GetWord(group->First)->AddDebugMarker(u"[GNNC_0]"_s);
        }
    }
    // 8. Gender and number.
    const int e = group->Last;
    TExprWordDe* last = words->GetWord(e);
    if (isNoun(e)) {
        if (last->Meanings.GetCount() > 0) group->Gender = last->Meanings.GetItem(0).Gender;
    } else if (last->Meanings.GetCount() > 0 && last->Meanings.GetItem(0).Gender >= 0) {
        group->Gender = last->Meanings.GetItem(0).Gender;
    }
    // "zweitausend" is plural by its first part, while "eintausend" and "anderthalbtausend" are
    // left out. A bare "tausend" has no parts and keeps its number.
    if (BaseFormIs(e, u"tausend"_s) && last->Parts && last->Parts->GetCount() > 0 &&
        !IsWordInTagList(last->Parts->GetWord(0)->Text, u"<ein><anderthalb>"_tags, false, false))
        group->Number = 2;
    // 9. A lone -e or -en adjective before a lone noun joins its group.
    if (IsOneWordNounGroup(e) && isNoun(e) && IsOneWordNounGroup(e - 1) && WordClassInSet(e - 1, eOrEnClasses())) {
        // Here the codes are not compared, and the group keeps the noun's code. Both must be alone
        // in their groups, so no longer group is broken up.
        words->DeleteGroupOfWord(e - 1);
        words->GetWord(e)->GetGroup()->SetFirst(e - 1);
    }
    // 10. The head.
    if (!GroupHasFlag(e, GFlagChainContinuesLater)) SetGroupHead(e);
    return e;
}

// Decides for each silent German article which article the target language gets. The decision is
// stored on the group that holds the noun, and the article word itself is not changed. It needs
// finished groups with their heads.
void TExpressionDe::SetTargetArticles() {
    TExprWordsDe* words = GetWords();
    const int target = TargetLanguage;
    for (int i = 0; i < words->GetCount(); ++i) {
        TExprWordDe* word = words->GetWord(i);
        if (word->ProducesOutput) continue;
        if (word->WordClass != ClassDeDefiniteArticle && word->WordClass != ClassDeIndefiniteArticle)
            continue;
        if (!IsWordInGroup(i)) continue;
        // An article standing apart has a group of its own, so the chain is followed to the group
        // with the noun, where the choice must be stored.
        const int a = FindChainedGroup(i);
        TBaseExprGroup* group = words->GetWord(a)->GetGroup();
        if (!words->IsRealGroup(group)) continue;
        const int h = GetNounGroupHead(a);
        int code = -1;
        // Asked before the kind of article, so in English a noun made from a verb loses "das" and
        // "ein" alike: "das Lesen" is "reading".
        if (target == TargetEnglish && words->GetWord(h)->HasEntryOption(EntryOptionNominalizedVerb)) {
            code = ArticleNone;
        } else if (word->WordClass == ClassDeDefiniteArticle) {
            if (target == TargetEnglish) {
                // English uses these heads without an article where German has one: "der Mai" is
                // "May", "die Schweiz" is "Switzerland".
                const bool bare =
                    BaseFormInKnownCategory(h, KnownMonth) || BaseFormInKnownCategory(h, KnownWeekday) ||
                    BaseFormInKnownCategory(h, KnownCity) || BaseFormInKnownCategory(h, KnownCountry) ||
                    BaseFormInKnownCategory(h, KnownCompany) || ReadsWithoutEnglishArticle(h) ||
                    IsWholeTimeSpan(h) || WordHasFeature(h, FeatDate);
                code = bare ? ArticleNone : ArticleDefinite;
                // "den ganzen Nachmittag" all afternoon, where "ganz" is otherwise "whole".
                if (IsWholeTimeSpan(h)) words->GetWord(h - 1)->ReplaceTranslations(u"all"_s, true);
            } else if (target >= TargetFrench && target <= TargetPortuguese) {
                // For these targets a German definite article stays definite; the English
                // exceptions do not apply.
                code = ArticleDefinite;
            }
        } else if (target == TargetEnglish || (target >= TargetFrench && target <= TargetPortuguese)) {
            code = ArticleIndefinite;
        }
        // For a target that is neither English nor in the range from French to Portuguese, code is
        // still -1 and the group keeps the ArticleKind it had.
        if (code >= 0) group->ArticleKind = code;
    }
}

} // namespace wf
