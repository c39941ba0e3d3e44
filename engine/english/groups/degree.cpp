// Degree and comparison: word-form marks from the grammar class (articles, past participles, degree,
// verbal nouns), "more" and "most" as degree adverbs, analytic comparatives and superlatives, the
// correlative "the more ... the more", "both ... and" and "a little more". The renamed words ("more1",
// "themore2", "both3" ...) are looked up again and find their own dictionary entries.

#include "engine/english/analysis.h"

#include "engine/engine_codes.h"
#include "engine/english/common/target_codes.h"
#include "engine/english/word_lists.h"
#include "engine/sentences/sentence_state.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"

using namespace Qt::StringLiterals;

namespace wf {

using namespace english;

namespace {

// The degree of a word that is neither comparative nor superlative. ResolveComparatives may later
// raise it on an adjective that follows "more" or "most".
constexpr int DegreePositive = 0;

// Target form and gender of a verbal noun (classes 60-62) per target; form -1 leaves both unset.
struct VerbalNounCodes {
    int Target;
    int Form;
    int Gender;
};
// A target has at most one row, so the search needs no early exit. For a target without a row, the
// form and gender of the word stay as they were.
constexpr VerbalNounCodes VerbalNounTable[] = {
    {TargetPolish, 9, 4},  {TargetGerman, 50, 3},  {TargetFrench, 10, 4},
    {TargetItalian, 9, 4}, {TargetSpanish, 30, 4}, {TargetPortuguese, 30, 4},
};

} // namespace

// Derives the marks from the grammar class alone and overwrites DerivedValue on every word.
// Running it after ResolveComparatives would therefore reset an adjective raised by "more" to the
// positive degree.
void TExpressionEn::SetWordFormCodes() {
    for (int i = 0; i < GetWords()->GetCount(); ++i) {
        TBaseExprWord* w = wordOf(i);
        const TWordClass c = w->WordClass;
        // Polish has no articles, so the word is only silenced. It stays in the sentence, where
        // rules can still match its text.
        if ((c == ClassEnDefiniteArticle || c == ClassEnIndefiniteArticle) && TargetLanguage == TargetPolish)
            w->ProducesOutput = 0;
        if (c == ClassEnPastParticiple && !w->HasFeature(FeatPerfect)) w->CategoryMark1 = EdUseAdjectival;
        w->DerivedValue = c == ClassEnComparative   ? DegreeComparative
                          : c == ClassEnSuperlative ? DegreeSuperlative
                                                    : DegreePositive;
        if (c == ClassEnPluralNominal || c == ClassEnNeuterNominal || c == ClassEnPluralNominalGenitive) {
            for (const VerbalNounCodes& row : VerbalNounTable) {
                if (row.Target != TargetLanguage) continue;
                // A verbal noun translated into German, for example, gets form 50 and gender 3
                // from its row.
                w->TargetFormCode = row.Form;
                w->TargetGender = row.Gender;
            }
        }
    }
}

// Renames "more" and "most" before an adverb or an adjectival noun to "more1" and "most1". The new
// text no longer matches the tag list, so neither a second run nor ResolveComparatives handles the
// word again.
void TExpressionEn::MarkDegreeMoreMost() {
    for (int i = 0; i < GetWords()->GetCount(); ++i) {
        if (!textIn(i, u"<more><most>"_tags)) continue;
        // Any other following word is left alone, so "more" before a plain adjective keeps its
        // text for rules 1-3 of ResolveComparatives.
        if (categoryOf(i + 1) != CatAdverb && !IsAdjectivalNoun(i + 1)) continue;
        wordOf(i)->SetText(wordOf(i)->Text + u'1');
        // When the adverb or adjective is in no noun group, the degree adverb must not stand as a
        // one-word group in front of it either.
        if (!nounGroupOf(i + 1)) DissolveOneWordNounGroup(i);
    }
}

// Tries the numbered rules in order on each word, and the first that fits wins. Most rules work by
// renaming, so the order matters: a renamed word no longer matches the rules that ask for its old
// text.
void TExpressionEn::ResolveComparatives() {
    // An index outside the sentence is ignored.
    const auto rename = [&](int k, const QString& text) {
        if (IsValidIndex(k)) wordOf(k)->SetText(text);
    };
    // Moves the degree onto the adjective and silences the adverb: "more beautiful" leaves one
    // word with output, "beautiful", marked comparative. The degree reaches one adjective only, so
    // before a coordinator ("more beautiful and ...") the rule declines and the adverb stays for
    // the later rules.
    const auto degreeBeforeAdjective = [&](int i, const char16_t* word, int degree) {
        const int a = i + 1;
        if (!textIs(i, word) || wordClassOf(a) != ClassEnAdjective || textIn(a + 1, Coordinators))
            return false;
        wordOf(i)->ProducesOutput = 0;
        wordOf(a)->DerivedValue = degree;
        return true;
    };
    // Checks the index first, so the rules may ask about a word past either end.
    const auto categoryIn = [&](int k, TCategory first, TCategory second) {
        return IsValidIndex(k) && (categoryOf(k) == first || categoryOf(k) == second);
    };
    // The trace names the rule that took the word (the first that fits).
    const auto taken = [&](int i, QStringView rule) {
        if (TracingRules()) TraceRule(u"ResolveComparatives", *this, i, rule);
    };

    for (int i = 0; i < GetWords()->GetCount(); ++i) {
        // Every rule below starts from one of these words: any other is passed over with one look.
        if (!textIn(i, u"<more><most><the more><the most><both><a little more>"_tags)) continue;
        const int a = i + 1;
        // 1-3: the analytic comparative and superlative
        if (degreeBeforeAdjective(i, u"more", DegreeComparative) ||
            degreeBeforeAdjective(i, u"most", DegreeSuperlative) ||
            degreeBeforeAdjective(i, u"the most", DegreeSuperlative)) {
            taken(i, u"1-3 the analytic comparative or superlative of the adjective after it");
            continue;
        }
        // 4: German "am meisten" before a participle
        if (TargetLanguage == TargetGerman && textIs(i, u"most") &&
            (wordClassOf(a) == ClassEnPastParticiple || ParticipleUseIs(a, EdUseAdjectival)) &&
            !textIn(a + 1, Coordinators)) {
            // As in rules 1-3, the degree moves to the word after "most" and "most" itself gives
            // no output.
            wordOf(i)->ProducesOutput = 0;
            wordOf(a)->DerivedValue = DegreeSuperlative;
            taken(i, u"4 German 'am meisten' before a participle");
            continue;
        }
        // 5: the degree adverbs
        if (textIn(i, u"<more><most>"_tags) &&
            (IsAdjectivalWord(a) || categoryOf(a) == CatAdverb || IsAdjectivalNoun(a))) {
            rename(i, wordOf(i)->Text + u'1');
            if (!nounGroupOf(a)) DissolveOneWordNounGroup(i);
            taken(i, u"5 a degree adverb");
            continue;
        }
        // 6-14: one chain
        if (textIs(i, u"the more") && categoryIn(a, CatAdjective, CatAdverb)) {
            rename(i, u"themore1"_s);
            // Looks for the partner of a correlative. In "the more expensive , the more beautiful"
            // the words are 0 to 4 with i = 0, a = 1 and g = 3, and g + 1 = 4 is tested. The
            // partner is renamed here too, so the outer loop passes over it when it gets there.
            int g = -1;
            for (int k = i + 1; k < GetWords()->GetCount() && g < 0; ++k)
                if (textIs(k, u"the more")) g = k;
            if (g >= 0 && categoryIn(g + 1, CatAdjective, CatAdverb)) {
                rename(g, u"themore1"_s);
                if (categoryOf(a) == CatAdjective && categoryOf(g + 1) == CatAdjective &&
                    IsNounGroupLast(a) && IsNounGroupLast(g + 1)) {
                    // Replaces the "themore1" given to both just above. The pair gets its own two
                    // names only when each adjective closes its noun group, with no noun after it.
                    rename(i, u"themore2"_s);
                    rename(g, u"themore3"_s);
                }
            }
            taken(i, u"6 'the more' before an adjective or adverb");
        } else if (textIs(i, u"the more") && categoryIn(a, CatNoun, CatModifier) && !IsAdjectivalNoun(a)) {
            rename(i, u"themore4"_s);
            taken(i, u"7 'the more' before a noun");
        } else if (textIs(i, u"the most") && categoryIn(a, CatAdjective, CatAdverb)) {
            rename(i, u"themost1"_s);
            taken(i, u"8 'the most' before an adjective or adverb");
        } else if (textIs(i, u"the most") && categoryIn(a, CatNoun, CatModifier)) {
            rename(i, u"themost2"_s);
            taken(i, u"9 'the most' before a noun");
        } else if (textIs(i, u"both") && nounGroupOf(a) && textIs(nounGroupOf(a)->Last + 1, u"and")) {
            // Read before "both" leaves its group, because the removal may change the group whose
            // end is used here.
            const int andWord = nounGroupOf(a)->Last + 1;
            rename(i, u"both3"_s);
            RemoveFromNounGroup(i);
            rename(andWord, u"and2"_s);
            taken(i, u"10 'both' before a noun group and 'and'");
        } else if (textIs(i, u"both") && nounGroupOf(a) && textIs(a + 1, u"and") && InSameGroup(a, a + 2) &&
                   IsAdjectivalWord(a) && IsAdjectivalWord(a + 2)) {
            // Here "and" lies inside the group, where rule 10 does not look. In "both old and new
            // houses" a is "old", a + 1 is "and" and a + 2 is "new".
            rename(i, u"both3"_s);
            RemoveFromNounGroup(i);
            rename(a + 1, u"and2"_s);
            taken(i, u"11 'both' before two adjectives joined by 'and' in one group");
        } else if (textIs(i, u"both") && textIs(a, u"the") && textIs(a + 2, u"and") &&
                   InSameGroup(a, a + 3) && IsAdjectivalWord(a + 1) && IsAdjectivalWord(a + 3)) {
            // The same with an article: in "both the old and new houses" a is "the", so "and"
            // stands at a + 2 and the second adjective at a + 3.
            rename(i, u"both3"_s);
            RemoveFromNounGroup(i);
            rename(a + 2, u"and2"_s);
            taken(i, u"12 'both the' before two adjectives joined by 'and'");
        } else if (textIs(i, u"the more")) {
            // Only what the branches for "the more" above refused arrives here, so the adjective
            // is recognised by its class and not by its category.
            if (wordClassOf(a) == ClassEnAdjective || IsAdjectivalNoun(a)) {
                // Only the first "the" after the adjective is tried. If no comparative follows it,
                // nothing is renamed.
                int d = -1;
                for (int k = a + 1; k < GetWords()->GetCount() && d < 0; ++k)
                    if (textIs(k, u"the")) d = k;
                if (d >= 0 && IsComparative(d + 1)) {
                    rename(i, u"the2 more"_s);
                    rename(d, u"the3"_s);
                    // SetWordFormCodes silences articles for Polish, but as half of a correlative
                    // this "the" has to be output.
                    wordOf(d)->ProducesOutput = 1;
                    taken(i, u"13 the correlative 'the more ... the' before an adjective");
                }
            } else if (IsComparative(a)) {
                // The comma between the halves is optional: with it the second "the" is at a + 2,
                // without it at a + 1.
                const int d = textIs(a + 1, u",") ? a + 2 : a + 1;
                if (textIs(d, u"the") && IsComparative(d + 1)) {
                    rename(i, u"the2"_s);
                    rename(d, u"the3"_s);
                    wordOf(i)->ProducesOutput = 1;
                    wordOf(d)->ProducesOutput = 1;
                    taken(i, u"13 the correlative 'the more ..., the' before a comparative");
                }
            }
        } else if (textIs(i, u"a little more") && !IsNounGroupLast(i) &&
                   (wordClassOf(a) == ClassEnNounSingular || wordClassOf(a) == ClassEnNounPlural) &&
                   TargetLanguage == TargetPolish) {
            wordOf(i)->ReplaceTranslations(u"trochę więcej"_s, true);
            wordOf(i)->AddFeature(FeatNumeralMark);
            taken(i, u"14 Polish 'a little more' before a noun");
        }
    }
}

} // namespace wf
