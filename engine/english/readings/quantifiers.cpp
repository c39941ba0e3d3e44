// The small function words whose sense depends on a neighbour or two: "due to", "some"/"any"/"all of",
// "both ... and", "between ... and", the correlative "the ... the", "as ... as", "a"/"an" meaning "per",
// "still", "just", "very", "only", "well", "enough", "no use", "even", weekday modifiers, "own" and
// "too". The pass also hands "way", "that", "like", "left", "little", "one", the -ing forms and the -ed
// forms to their own readings, marks a subjunctive "were" and deletes the words merged into a neighbour.
// Renamed words ("due1", "some2", "the2" ...) are looked up again and find their own dictionary entries.

#include "engine/english/analysis.h"

#include "engine/engine_codes.h"
#include "engine/english/common/target_codes.h"
#include "engine/english/word_lists.h"
#include "engine/sentences/sentence_state.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "engine/words/meanings.h"
#include "foundation/text/text_lists.h"

using namespace Qt::StringLiterals;

namespace wf {

using namespace english;

namespace {

// Polish output only: rules 7h and 7j put this code in TargetFormCode of an -ing word, so that "No
// smoking" and "no use crying" get that form instead of a verbal noun.
constexpr int PolishFormInfinitive = 27;

// The words resolveParticleChain's rules name by their text.
const TTagList ParticleChainWords{
    u"<both><as><between><the><too><a><an><still><just><very><only><well><all><these>"
    u"<those><which><enough><no2><while><when><even><own><way><that><like><left>"
    u"<little><a little><one><ones>"};

// Rule 7c looks here for the subject that opens a new clause after "well, and". Entries are
// compared with the word's current text, so numbered spellings such as "you1" and "it1" have to be
// listed as such.
const TTagList QuantifiersSubjectPronouns{u"<I><you1><thou><he><she><it1><it11><we><they>"};
// Looked up by isJoinedTimes with the part of a token before " times", which is why entries of two
// words such as "a few" can match. Spelled numbers end at twelve; larger ones are recognised when
// written in digits.
const TTagList CardinalWords{
    u"<two><three><four><five><six><seven><eight><nine><ten><eleven><twelve><a few><many><several>"};

// Rule 7l asks this about the word after a genitive day name. Genitive classes count as nouns too,
// so a following noun that is itself a possessor still qualifies.
bool isNounClass(TWordClass c) {
    return c == ClassEnNounSingular || c == ClassEnNounPlural || c == ClassEnCollectiveNoun ||
           c == ClassEnPluralNominal || c == ClassEnNeuterNominal || c == ClassEnPluralNominalGenitive ||
           c == ClassEnGenitiveNoun || c == ClassEnGenitivePlural;
}

} // namespace

// "three times" or "3 times" read as one token: the same as "several times".
bool TExpressionEn::isJoinedTimes(int c) {
    // Rule 7a passes i - 1 here, which is -1 when "a" opens the sentence, so the index is checked
    // before the word is read.
    if (!IsValidIndex(c)) return false;
    const QString& text = wordOf(c)->Text;
    if (!text.endsWith(u" times")) return false;
    // The suffix " times" is six characters long: "three times" has eleven, which leaves "three".
    // The space belongs to the suffix, so the plain word "times" has already been turned away.
    const QStringView first = QStringView(text).left(text.size() - 6);
    // An empty part would pass the digit loop below without a single test and count as a number,
    // so it is refused first.
    if (first.isEmpty()) return false;
    bool digits = true;
    for (QChar ch : first)
        digits = digits && ch.isDigit();
    // "3 times" leaves "3" and passes on digits; "several times" leaves "several" and passes on
    // the list. A mixed part such as "2.5" fails the digit test because of the point and is not in
    // the list either.
    return digits || IsWordInTagList(first, CardinalWords, false, false);
}

// Turns the article of "three times a day" into a preposition that governs the noun after it. The
// word leaves its noun group, and the rest of that group becomes a prepositional one. Rule 7a
// calls this once it has recognised the pattern.
void TExpressionEn::MakeDistributiveA(int i) {
    if (!IsValidIndex(i)) return;
    // The rename comes first because it looks the word up again; the output flags and the category
    // set below then hold for the renamed word.
    SetWordText(i, u"a2"_s, false);
    TBaseExprWord* w = wordOf(i);
    w->ProducesOutput = 1;
    w->Translate = 1;
    w->Category = CatPreposition;
    TBaseExprWords* ws = GetWords();
    // With "a day" as group 4 to 5 and i = 4, the group shrinks to 5 to 5 and "day" keeps it. A
    // group that ends at the article would have nothing left to govern, so it is deleted. An
    // article in the middle of a group leaves the group as it is.
    if (TBaseExprGroup* own = realGroupOf(i); own && own->First == i && own->Last > i)
        own->SetFirst(i + 1);
    else if (own && own->Last == i)
        ws->DeleteGroupOfWord(i);
    // A noun that stood outside the article's group, or whose group was just deleted, needs a
    // group of its own, because the prepositional kind and the case are stored on the group and
    // not on the word.
    if (!IsInNounGroup(i + 1)) ws->AddGroup(i + 1, GroupTypeNoun);
    if (TBaseExprGroup* g = nounGroupOf(i + 1)) {
        g->SetKind(KindPrepositional);
        if (TargetLanguage == TargetPolish) g->TargetCase = CaseAccusative;
    }
}

// Handles "some of", "any of" and "all of" before a noun group. True means the word is settled,
// and the main loop then tries neither resolveParticleChain nor resolveSome on it. False leaves
// the word untouched.
bool TExpressionEn::resolvePartitive(int i) {
    if (!textIn(i, u"<all><all2><some><any>"_tags) || !textIs(i + 1, u"of") || !IsInNounGroup(i + 2))
        return false;
    TBaseExprWord* w = wordOf(i);
    TBaseExprWord* of = wordOf(i + 1);
    TBaseExprGroup* own = realGroupOf(i);
    TBaseExprGroup* after = nounGroupOf(i + 2);
    // "some of whom" is tested before the number of the following group, so it takes this branch
    // whatever number "whom" carries. Targets other than Polish change nothing here but still
    // count the word as settled.
    if (textIs(i, u"some") && textIs(i + 2, u"whom")) {
        if (TargetLanguage == TargetPolish) {
            w->ReplaceTranslations(u"niektórzy *405"_s, false);
            if (own) own->Number = GroupNumberPlural;
            wordOf(i + 2)->AddFeature(FeatNoClauseComma);
        }
    } else if (after->Number == GroupNumberPlural) {
        // The quantifier takes its number from what it is a part of: "some" in "some of the
        // houses" is plural because "houses" is. A quantifier that stands in no group has nowhere
        // to store the number, hence the null test.
        if (own) own->Number = GroupNumberPlural;
        if (textIs(i, u"some")) {
            if (TargetLanguage == TargetPolish) {
                w->ReplaceTranslations(u"kilka *53"_s, false);
                w->AddFeature(FeatNumeralMark);
                // "kilka" puts its noun in the genitive without a preposition, so "of" is
                // silenced. Before "them" it keeps its output.
                if (!textIs(i + 2, u"them")) of->ProducesOutput = 0;
                // When a preposition stands before "some", as in "with some of the houses", the
                // group gets a chain flag instead of a fixed genitive.
                if (categoryOf(i - 1) == CatPreposition)
                    after->IncludeFlag(GFlagChainCase1);
                else
                    after->TargetCase = CaseGenitive;
            } else if (TargetLanguage == TargetGerman && categoryOf(i + 2) == CatDeterminer) {
                // "einige der Häuser": the genitive with its article, no preposition
                of->ProducesOutput = 0;
                after->TargetCase = CaseGenitive;
                after->ArticleKind = ArticleDefinite;
            }
        }
    } else if (textIs(i, u"some")) {
        // The following group is not plural here, so "some" means an amount and not a number of
        // things: "some of the money".
        if (TargetLanguage == TargetPolish) {
            w->ReplaceTranslations(u"trochę"_s, false);
        } else if (TargetLanguage == TargetGerman) {
            // "etwas von dem Geld"
            w->ReplaceTranslations(u"etwas"_s, false);
            // The opposite of the plural case above: "von" has to be written, so output is
            // switched on, and the group takes the dative that "von" governs.
            of->ProducesOutput = 1;
            after->TargetCase = CaseDative;
        } else if (TargetLanguage == TargetFrench) {
            // The French rendering already ends in "de", so "of" must stay silent or the
            // preposition would appear twice.
            w->ReplaceTranslations(u"un peu de"_s, false);
            of->ProducesOutput = 0;
        }
    }
    // "all of" and "any of" arrive here with at most the plural copied to their own group. The
    // answer is still true, which keeps the later rules away from them.
    return true;
}

// Chooses the sense of "some" by renaming it, so that the lookup finds a separate entry for each
// sense. The main loop comes here once resolvePartitive has declined. The number of the word's own
// group is asked first; the group after it matters when that number is not plural or there is no
// own group.
void TExpressionEn::resolveSome(int i) {
    TBaseExprGroup* own = realGroupOf(i);
    if (own && own->Number == GroupNumberPlural) {
        if (IsCardinalNumeral(i + 1)) {
            SetWordText(i, u"some5"_s, false);
        } else if (own->Kind == KindSubject && IsFiniteVerb(i + 1) &&
                   (wordClassOf(i + 1) == ClassEnVerbBase || wordClassOf(i + 1) == ClassEnVerbBaseOrPresent ||
                    wordClassOf(i + 1) == ClassEnPastForm)) {
            // "Some" is itself the subject here, as in "Some think so". A finite verb outside the
            // three classes tested falls through to "some2".
            SetWordText(i, u"some4"_s, false);
        } else {
            SetWordText(i, u"some2"_s, false);
            // "some of" gets this far when no noun group follows "of", because resolvePartitive
            // would have taken it otherwise. The preposition then has nothing to govern and is
            // silenced.
            if (textIs(i + 1, u"of")) wordOf(i + 1)->ProducesOutput = 0;
        }
    } else if (TBaseExprGroup* next = nounGroupOf(i + 1)) {
        if (next->Number == GroupNumberPlural) {
            SetWordText(i, u"some2"_s, false);
        } else if (BaseFormInCategory(GetNounGroupHead(i + 1), u"uncountable$"_s)) {
            // The head of the following group decides, not the next word, so an adjective in
            // between, as in "some cold water", does not hide an uncountable noun.
            SetWordText(i, u"some1"_s, false);
        } else if (TargetLanguage == TargetPolish) {
            // A singular countable noun, as in "some book": the text stays "some" and just the
            // rendering is replaced. Targets other than Polish and German keep the dictionary's
            // own.
            wordOf(i)->ReplaceTranslations(u"jakiś *52"_s, false);
        } else if (TargetLanguage == TargetGerman) {
            wordOf(i)->ReplaceTranslations(u"etwas"_s, false);
        }
    } else {
        // No noun group follows and the word's own group is not plural, so "some" stands alone as
        // a pronoun.
        SetWordText(i, u"some3"_s, false);
    }
}

// Rules C.1 to C.7; true when one applied.
// A comparative by its form or one of the adverbs and quantifiers that are comparatives of their own.
bool TExpressionEn::comparativeLike(int i) {
    if (!IsValidIndex(i)) return false;
    return IsComparative(i) || textIn(i, u"<sooner><earlier><later><longer><faster><harder><better><worse><"
                                         u"further><farther><more><less>"
                                         u"<fewer>"_tags);
}

// Tries the rules from top to bottom and stops at the first that fits, so their order matters: "as
// ... as ever" has to come before "as ... as". A rule whose conditions hold in part falls through
// to the next. False tells the main loop that no rule fitted. A new rule keyed on another word has
// to enter that word in ParticleChainWords, or the test below returns before the rule is reached.
bool TExpressionEn::resolveParticleChain(int i) {
    // Each rule below asks first for the word's text, a day name or an -ing or -ed form: any other word
    // (most of them) is answered by one prepared list test.
    if (!textIn(i, ParticleChainWords) && !WordHasFeature(i, FeatDayName) &&
        wordClassOf(i) != ClassEnIngForm && !WordHasFeature(i, FeatParticipleAfterHaving) &&
        wordClassOf(i) != ClassEnEdForm && wordClassOf(i) != ClassEnFiniteOrParticiple)
        return false;
    // The trace names the rule that applied (the first that fits).
    const auto fired = [&](QStringView rule) {
        // Returns true with or without tracing, so a rule can end with this call.
        if (TracingRules()) TraceRule(u"resolveParticleChain", *this, i, rule);
        return true;
    };
    TBaseExprWords* ws = GetWords();
    const int count = ws->GetCount();
    // 1, 2: "both" before a repeated preposition or before a bare noun group after the coordinator
    if (textIs(i, u"both") && categoryOf(i + 1) == CatPreposition && IsInPrepositionalGroup(i + 2)) {
        // Traced on "both in Paris and in London", words 0 to 5: the group of "Paris" ends at 2,
        // "and" is at 3, and the partner at 4 repeats the "in" at 1.
        const int after = GetGroupLast(i + 2) + 1;
        if (textIn(after, u"<and><as well as>"_tags)) {
            const int partner = SkipAdverbials(after + 1);
            const bool repeated = IsValidIndex(partner) && wordOf(partner)->Text == wordOf(i + 1)->Text;
            if (repeated || IsInBareNounGroup(partner)) {
                const bool isAnd = textIs(after, u"and");
                SetWordText(i, u"both3"_s, false);
                RemoveFromNounGroup(i);
                if (isAnd) SetWordText(after, u"and2"_s, false);
                // In "both in Paris and London" the second noun has no preposition of its own, so
                // its group is marked as sharing the first one. With a repeated preposition the
                // group is left as it is.
                if (!repeated)
                    if (TBaseExprGroup* g = nounGroupOf(after + 1)) g->SetKind(KindCoordinatedPrepositional);
                return fired(u"1, 2 'both' before a repeated preposition or a bare noun group after 'and'");
            }
        }
    }
    // 3: "as ... as ever"
    if (textIs(i, u"as") && IsAdjectivalGroup(i + 1)) {
        const int after = GetGroupLast(i + 1) + 1;
        if (textIs(after, u"as") && textIs(after + 1, u"ever")) {
            if (TargetLanguage == TargetPolish) {
                wordOf(i)->ReplaceTranslations(u"tak"_s, false);
                wordOf(after)->ReplaceTranslations(u"jak"_s, false);
                wordOf(after + 1)->ReplaceTranslations(u"zawsze"_s, false);
            }
            // Targets other than Polish also stop here, without a change, which keeps rule 6 from
            // treating the phrase as an ordinary comparison.
            return fired(u"3 'as ... as ever'");
        }
    }
    // 4: "between ... and"
    if (textIs(i, u"between") && IsInNounGroup(i + 1)) {
        // In "between Monday and Friday" the group of "Monday" ends at 1, so "and" is expected at
        // 2 and a second noun group at 3. That group is marked as depending on "between" too.
        const int andAt = GetGroupLast(i + 1) + 1;
        if (textIs(andAt, u"and") && IsInNounGroup(andAt + 1)) {
            nounGroupOf(andAt + 1)->SetKind(KindCoordinatedPrepositional);
            if (TargetLanguage == TargetPolish) wordOf(andAt)->ReplaceTranslations(u"a"_s, false);
            return fired(u"4 'between ... and'");
        }
    }
    // 5a: the correlative opening the sentence with a comparative of its own ("The sooner we start, the
    // earlier we finish", "The harder you push, the more stubborn he gets"): je ..., desto ...
    // "The more money he earns, ...": "more", "less" or "fewer" may open a noun group of their own.
    if (i == 0 && textIs(i, u"the") && comparativeLike(i + 1) &&
        (!IsInNounGroup(i + 1) || IsNounGroupLast(i + 1) || textIn(i + 1, u"<more><less><fewer>"_tags))) {
        // In "The sooner we start, the earlier we finish" the comma is word 4, so the second "the"
        // is expected at 5 and its comparative at 6. The first comma decides: one inside the first
        // half ends the search there, and the rule does not fit.
        int comma = i + 2;
        while (comma < count && !textIs(comma, u","_s))
            ++comma;
        const int second = comma + 1;
        const bool plain = textIs(second, u"the") && comparativeLike(second + 1);
        // "the more" can be a single word of the list, and the adjective or adverb after it then
        // stands in its base form.
        const bool periphrastic = textIs(second, u"the more") && (categoryOf(second + 1) == CatAdjective ||
                                                                  categoryOf(second + 1) == CatAdverb);
        if (comma < count && (plain || periphrastic)) {
            SetWordText(i, u"the2"_s, false);
            SetWordText(second, u"the3"_s, false);
            wordOf(i)->ProducesOutput = 1;
            wordOf(second)->ProducesOutput = 1;
            // Renaming "the more" to "the3" drops the "more", so the comparative degree is stored
            // on the following word; otherwise "the more stubborn" would lose its comparison.
            if (periphrastic) wordOf(second + 1)->DerivedValue = DegreeComparative;
            return fired(u"5a the correlative 'the ..., the ...' opening the sentence");
        }
    }
    // 5: the correlative "the ... the"
    if (textIs(i, u"the") && IsComparative(i + 1) && IsNounGroupLast(i + 1)) {
        const int from = GetGroupLast(i + 1) + 1;
        int k = from;
        while (k < count && !textIs(k, u"the"))
            ++k;
        const auto rename = [&](int second) {
            SetWordText(i, u"the2"_s, false);
            SetWordText(second, u"the3"_s, false);
            wordOf(i)->ProducesOutput = 1;
            wordOf(second)->ProducesOutput = 1;
        };
        // Just the first "the" found is tried by this test, and its comparative must end a noun
        // group just as the first one does.
        if (textIs(k, u"the") && IsComparative(k + 1) && IsNounGroupLast(k + 1)) {
            rename(k);
            return fired(u"5 the correlative 'the ... the'");
        }
        if (IsInNounGroup(from)) {
            const int sep = GetGroupLast(from) + 1;
            const int the = sep + 1;
            if (textIn(sep, u"<and><,>"_tags) && textIs(the, u"the") && IsComparative(the + 1) &&
                IsNounGroupLast(the + 1) && IsInNounGroup(the + 2)) {
                rename(the);
                nounGroupOf(i + 1)->IncludeFlag(GFlagChainForward);
                if (TBaseExprGroup* g = nounGroupOf(the + 1)) g->IncludeFlag(GFlagChainForward);
                return fired(u"5 the correlative 'the ..., the ...' across a comma or 'and'");
            }
        }
    }
    // 6: "as ... as"
    if (textIs(i, u"as") &&
        (wordClassOf(i + 1) == ClassEnAdjective || wordClassOf(i + 1) == ClassEnAdjectiveOrAdverb ||
         wordClassOf(i + 1) == ClassEnAdverb || textIn(i + 1, u"<many><much>"_tags))) {
        // Looks for the second "as" and gives up at a verb or at the start of a clause, so an "as"
        // beyond either is not taken for the other half of the comparison. In "as good a book as
        // mine" it passes "good", "a" and "book" and stops at word 4.
        int k = i + 1;
        while (k < count && !textIs(k, u"as") && categoryOf(k) != CatVerb &&
               !WordHasFeature(k, FeatClauseStart))
            ++k;
        if (textIs(k, u"as")) {
            const bool grouped = realGroupOf(i) != nullptr;
            SetWordText(i, u"as1"_s, false);
            if (TargetLanguage == TargetFrench) wordOf(k)->ReplaceTranslations(u"que"_s, false);
            if (TargetLanguage == TargetGerman) {
                // German "so ... wie": the first "as" is the degree adverb before the adjective, no clause
                // of its own; the second compares ("so groß wie mein Haus").
                TBaseExprWord* degree = wordOf(i);
                degree->ReplaceTranslations(u"so *69"_s, false);
                degree->Category = CatAdverb;
                degree->SetWordClass(ClassEnAdverb);
                degree->AddFeature(FeatTranslationSetByRule);
                wordOf(k)->ReplaceTranslations(u"wie *62"_s, false);
                wordOf(k)->AddFeature(FeatTranslationSetByRule);
                // "twice as big as": doppelt so groß wie.
                if (textIs(i - 1, u"twice") && !WordHasFeature(i - 1, FeatTranslationSetByRule))
                    wordOf(i - 1)->ReplaceTranslations(u"doppelt *69"_s, false);
            }
            // In "in as short a time as possible" the first "as" is word 1 and belonged to no
            // group. The search from i + 2 finds the group of "a time", which is stretched back to
            // 1, so the preposition governs the whole phrase.
            if (!grouped && categoryOf(i - 1) == CatPreposition) {
                const int n = SkipAdverbials(i + 2);
                if (TBaseExprGroup* g = nounGroupOf(n)) {
                    g->SetFirst(i);
                    g->SetKind(KindPrepositional);
                }
            }
            return fired(u"6 'as ... as'");
        }
    }
    // "too" passes the list test at the top but has no rule here. False sends it back to the main
    // loop, which chooses between "too1" and "too2".
    if (textIs(i, u"too")) return false;
    // 7a: "a"/"an" meaning "per", before a title, in a fraction
    if (textIn(i, u"<a><an>"_tags)) {
        // In "three times a day" l is "three", c is "times" and n is "day". For an article near
        // the start l or c can be negative.
        const int l = i - 2, c = i - 1, n = i + 1;
        const bool timeAfter = IsNounGroupLast(n) && BaseFormInCategory(n, u"time$"_s);
        // Four patterns count: a number and a plural that can also be a verb form, before "hour",
        // "metre" or "day"; a number and a listed unit before a time noun, "three times a day"; a
        // joined "3 times", where no separate number can be asked for; and a number with a plural
        // of money before a time unit, "ten dollars an hour".
        const bool distributive =
            (IsCardinalNumeral(l) && AltWordClassIs(c, ClassEnPluralNounOrThirdPerson) &&
             textIn(n, u"<hour><metre><day>"_tags)) ||
            (IsNounGroupLast(c) && IsCardinalNumeral(l) &&
             baseFormIn(c, u"<second><minute><hour><time><times><twice><once>"_tags) && timeAfter) ||
            ((textIs(c, u"several times") || isJoinedTimes(c)) && timeAfter) ||
            (IsNounGroupLast(c) && IsCardinalNumeral(l) && BaseFormInCategory(c, u"money$"_s) &&
             wordClassOf(c) == ClassEnNounPlural && IsNounGroupLast(n) &&
             baseFormIn(n, u"<minute><hour><day><week><month><year>"_tags));
        if (distributive) {
            MakeDistributiveA(i);
            return fired(u"7a 'a' meaning 'per'");
        }
        if (textIn(n, u"<Mr><Mrs><Mr.><Mrs.><Miss>"_tags)) {
            SetWordText(i, u"a1"_s, false);
            wordOf(i)->ProducesOutput = 1;
            wordOf(i)->Translate = 1;
            return fired(u"7a 'a' before a title");
        }
        if (TargetLanguage == TargetPolish && textIs(i + 2, u"of") && IsValidIndex(n)) {
            const TMeanings& meanings = wordOf(n)->Meanings;
            const bool fraction =
                IsOrdinal(n) || (meanings.GetCount() > 0 && meanings.FindByCode(u"455"_s, false) == 0);
            if (fraction) {
                TBaseExprWord* w = wordOf(i);
                w->ProducesOutput = 1;
                w->Translate = 1;
                w->ReplaceTranslations(u"jedna *25"_s, false);
                // "jedna" is the feminine form, so the group is given the feminine gender to agree
                // with it.
                if (TBaseExprGroup* g = realGroupOf(i)) g->TargetGender = GenderFeminine;
                return fired(u"7a 'a' in a fraction");
            }
        }
    }
    // 7b: "still", "just", "very", "only" as adjectives
    if (textIn(i, u"<still><just><very><only>"_tags)) {
        // The position alone decides here: "the very man" and "this very day" have a determiner or
        // "this" before the word and a noun after it.
        const bool afterDeterminer =
            (categoryOf(i - 1) == CatDeterminer || textIs(i - 1, u"this")) && categoryOf(i + 1) == CatNoun;
        // "only" needs an article or a possessive before it and an adjectival word, "other" or
        // "one" after it, as in "the only one" or "my only good coat".
        const bool onlyOne = textIs(i, u"only") &&
                             textIn(i - 1, u"<the><my><your><thy><his><her><her1><its><our><their>"_tags) &&
                             IsInNounGroup(i + 1) &&
                             (textIn(i + 1, u"<other><one><ones>"_tags) || IsAdjectivalWord(i + 1) ||
                              ParticipleUseIs(i + 1, EdUseAdjectival));
        // "The water is still": the word follows a form of "be" and has to be the very last in the
        // list.
        const bool stillAtEnd = textIn(i, u"<still><just>"_tags) && baseFormIs(i - 1, u"be") &&
                                wordClassOf(i - 1) != ClassNoOutput && i == count - 1;
        if (afterDeterminer || onlyOne || stillAtEnd) {
            TBaseExprWord* w = wordOf(i);
            w->SetWordClass(ClassEnAdjective);
            w->Category = CatAdjective;
            // An adjective has to belong to a noun group. It joins the group that follows by
            // moving the start of that group back to itself; where none follows, as at the end of
            // the sentence, it gets a one-word group.
            if (!realGroupOf(i)) {
                if (TBaseExprGroup* g = nounGroupOf(i + 1))
                    g->SetFirst(i);
                else
                    ws->AddGroup(i, GroupTypeNoun);
            }
            return fired(u"7b 'still', 'just', 'very', 'only' as adjectives");
        }
    }
    // 7c: "well" as the noun
    if (textIs(i, u"well") && textIn(i - 1, u"<a><the><my><your><thy><his><our><their>"_tags)) {
        // What follows tells the noun from the adverb: "the well is dry" has a verb next, while
        // "his well known book" has none of these and stays an adverb. A comma counts when "and"
        // and a subject pronoun follow, since a new clause then begins.
        const bool noun =
            i == count - 1 || IsVerbOrAuxiliary(i + 1) || categoryOf(i + 1) == CatPreposition ||
            categoryOf(i + 1) == CatConjunction ||
            (textIs(i + 1, u",") && textIs(i + 2, u"and") && textIn(i + 3, QuantifiersSubjectPronouns));
        if (noun) {
            SetWordText(i, u"well2"_s, false);
            // "the" may have been grouped without its noun. Its group is then extended over
            // "well", and the head moves there.
            if (!IsInNounGroup(i) && IsInNounGroup(i - 1)) {
                nounGroupOf(i - 1)->SetLast(i);
                SetGroupHead(i, true);
            }
            return fired(u"7c 'well' as the noun");
        }
    }
    // 7d
    if (textIs(i, u"all") &&
        (textIs(i + 1, u"the more") || (textIs(i + 1, u"the") && textIn(i + 2, u"<more><less>"_tags)))) {
        SetWordText(i, u"all3"_s, false);
        return fired(u"7d 'all the more'");
    }
    // 7e: "these"/"those" standing for the next group
    if (textIn(i, u"<these><those>"_tags) && IsNounGroupLast(i) && IsInNounGroup(i + 1)) {
        // A "these" that ends its group is a pronoun and not the determiner of the next noun, so
        // it takes its gender from the group that follows.
        TBaseExprGroup* g = nounGroupOf(i);
        g->Gender = nounGroupOf(i + 1)->Gender;
        g->IncludeFlag(GFlagChainGender2);
        return fired(u"7e 'these'/'those' standing for the next group");
    }
    // 7f: "many of which"
    if (textIs(i, u"which") && textIs(i - 1, u"of") &&
        textIn(i - 2, u"<many><some><some3><any><few><much>"_tags)) {
        // "much of which" is an amount and stays singular. Words to the left have already been
        // through the pass, so "some" may by now read "some3", and the condition above lists both
        // spellings.
        if (!textIs(i - 2, u"much")) wordOf(i)->TargetNumber = GroupNumberPlural;
        wordOf(i)->AddFeature(FeatNoClauseComma);
        return fired(u"7f 'many of which'");
    }
    // 7g
    if (textIs(i, u"enough") && IsOneWordNounGroup(i + 1) && categoryOf(i + 1) == CatNoun) {
        nounGroupOf(i + 1)->SetKind(KindAttribute);
        return fired(u"7g 'enough' before a noun");
    }
    // 7h: "No smoking"
    if (textIs(i, u"no2") && wordClassOf(i + 1) == ClassEnIngForm && count == 2) {
        SetWordText(i, u"no1"_s, false);
        TBaseExprWord* ing = wordOf(i + 1);
        ing->CategoryMark2 = IngUseNominal;
        // ChooseAmbiguousFormReadings takes this feature on an -ing word as a call for its verb
        // reading.
        ing->AddFeature(FeatVerbFormDecided);
        if (TargetLanguage == TargetPolish) ing->TargetFormCode = PolishFormInfinitive;
        return fired(u"7h 'No smoking'");
    }
    // 7i: "while reading"
    if (textIn(i, u"<while><when>"_tags) && wordClassOf(i + 1) == ClassEnIngForm) {
        TBaseExprWord* ing = wordOf(i + 1);
        // The use is set to nominal before ClassifyIngForm runs, and the target-specific features
        // follow after it.
        ing->CategoryMark2 = IngUseNominal;
        ClassifyIngForm(i + 1);
        if (TargetLanguage == TargetPolish) {
            wordOf(i + 1)->AddFeature(FeatVerbFormDecided);
            // "podczas" governs the genitive, so the -ing word is given that case.
            wordOf(i + 1)->RuleValue2 = CaseGenitive;
            wordOf(i)->FixedRendering = u"podczas"_s;
        } else if (TargetLanguage == TargetGerman) {
            // "beim Lesen"
            wordOf(i + 1)->AddFeature(FeatVerbFormDecided);
            wordOf(i)->ReplaceTranslations(u"bei $3"_s, false);
            if (TBaseExprGroup* g = nounGroupOf(i + 1)) {
                g->TargetCase = CaseDative;
                g->ArticleKind = ArticleDefinite;
            }
        }
        return fired(u"7i 'while'/'when' before an -ing form");
    }
    // 7j: "no use"
    if (textIs(i, u"no2") && textIs(i + 1, u"use")) {
        if (wordClassOf(i + 2) == ClassEnIngForm) {
            TBaseExprWord* ing = wordOf(i + 2);
            ing->AddFeature(FeatVerbFormDecided);
            ing->CategoryMark2 = IngUseNominal;
            if (TargetLanguage == TargetPolish) ing->TargetFormCode = PolishFormInfinitive;
        } else if (MatchTemplateToken(i + 2, u"sb's"_s) && wordClassOf(i + 3) == ClassEnIngForm) {
            // With a possessor in between, as in "no use his crying", the -ing word is one place
            // further on. Polish then takes a verbal noun in the nominative, where the plain
            // pattern takes the infinitive.
            TBaseExprWord* ing = wordOf(i + 3);
            ing->CategoryMark2 = IngUseNominal;
            ing->RuleValue2 = CaseNominative;
            if (TargetLanguage == TargetPolish) ing->TargetFormCode = TargetFormVerbalNoun;
        }
        // In "It is no use crying" the opening "It is" writes nothing; the merged "no use" stands
        // for the whole phrase.
        if (textIs(i - 2, u"it1") && textIs(i - 1, u"is")) {
            wordOf(i - 2)->ProducesOutput = 0;
            wordOf(i - 1)->ProducesOutput = 0;
        }
        // "use" is marked and not deleted here, so the indexes used in this rule stay valid. Step
        // F of the main loop removes it after the rule has returned.
        wordOf(i + 1)->AddFeature(FeatMarkedForDeletion);
        SetWordText(i, u"no use"_s, false);
        return fired(u"7j 'no use'");
    }
    // 7k: "even"
    if (textIs(i, u"even")) {
        TBaseExprWord* w = wordOf(i);
        if (categoryOf(i + 1) == CatNoun) {
            w->SetWordClass(ClassEnAdjective);
        } else {
            // Looks back past adverbials, "all", "both" and "but" for a form of "be". In "The
            // score is even" it finds one and no noun group follows, so the word is an adjective;
            // otherwise it is the adverb.
            int b = SkipAdverbialPhrases(i - 1, true);
            while (textIn(b, u"<all2><both2><but>"_tags))
                b = SkipAdverbialPhrases(b - 1, true);
            if (!baseFormIs(b, u"be") || IsInNounGroup(i + 1)) {
                w->SetWordClass(ClassEnAdverb);
                // An adverb cannot stand as a noun group, so a group that held just "even" is
                // dissolved.
                if (IsOneWordNounGroup(i)) DissolveOneWordNounGroup(i);
            } else {
                w->SetWordClass(ClassEnAdjective);
            }
        }
        return fired(u"7k 'even'");
    }
    // 7l, 7m: weekday modifiers ("Monday meeting")
    if (WordHasFeature(i, FeatDayName) && IsInNounGroup(i) && !IsNounGroupLast(i)) {
        // "Monday's meeting": the genitive is handled before the plain form. Polish turns it into
        // a singular modifier, German just keeps it in place, and French counts the rule as
        // applied without a change.
        if (wordClassOf(i) == ClassEnGenitiveNoun && isNounClass(wordClassOf(i + 1))) {
            if (TargetLanguage == TargetPolish) {
                wordOf(i)->SetWordClass(ClassEnModifier);
                wordOf(i)->TargetNumber = OwnNumberSingular;
                wordOf(i)->AddFeature(FeatKeptInPlace);
            } else if (TargetLanguage == TargetGerman) {
                wordOf(i)->AddFeature(FeatKeptInPlace);
            }
            return fired(u"7l a weekday before a noun");
        }
        if (textIs(i + 1, u"meeting")) {
            wordOf(i)->SetWordClass(ClassEnModifier);
            wordOf(i)->AddFeature(FeatKeptInPlace);
            return fired(u"7m a weekday before 'meeting'");
        }
    }
    // 7n: "of my own"
    if (textIs(i, u"own") && IsNounGroupLast(i) && textIn(i - 1, Possessives) && textIs(i - 2, u"of")) {
        // In "a friend of my own" no noun follows "own", so the flags let its group take gender
        // and number from the chain.
        TBaseExprGroup* g = nounGroupOf(i);
        g->IncludeFlag(GFlagChainGender1);
        g->IncludeFlag(GFlagChainNumber1);
        return fired(u"7n 'of my own'");
    }
    // 7o: the word readings of their own
    if (textIs(i, u"way")) {
        ResolveTheWay(i);
        return fired(u"7o 'way': its own reading (ResolveTheWay)");
    }
    if (textIs(i, u"that")) {
        QString reading;
        // ResolveThat hands a reading back through its last argument; this pass has no use for it
        // and drops it.
        ResolveThat(i, false, reading);
        return fired(u"7o 'that': its own reading (ResolveThat)");
    }
    if (textIs(i, u"like")) {
        ResolveLike(i);
        return fired(u"7o 'like': its own reading (ResolveLike)");
    }
    if (textIs(i, u"left")) {
        ResolveLeft(i);
        return fired(u"7o 'left': its own reading (ResolveLeft)");
    }
    if (textIn(i, u"<little><a little>"_tags)) {
        ResolveLittle(i);
        return fired(u"7o 'little': its own reading (ResolveLittle)");
    }
    if (textIn(i, u"<one><ones>"_tags)) {
        ResolveOne(i);
        return fired(u"7o 'one': its own reading (ResolveOne)");
    }
    // 7p, 7q
    if (wordClassOf(i) == ClassEnIngForm || WordHasFeature(i, FeatParticipleAfterHaving)) {
        // Words marked as participles after "having" come here whatever their class, so rule 7q
        // below sees just the ones without that mark.
        ClassifyIngForm(i);
        return fired(u"7p an -ing form (ClassifyIngForm)");
    }
    if (wordClassOf(i) == ClassEnEdForm || wordClassOf(i) == ClassEnFiniteOrParticiple) {
        ResolveParticiple(i, false);
        return fired(u"7q an -ed form (ResolveParticiple)");
    }
    return false;
}

// Goes through the words from left to right. Each gets one of the steps A to D, then E and F.
// Since renames take effect at once, a rule that looks to its left has to expect the new
// spellings, and one that looks to its right the old ones.
void TExpressionEn::ResolveQuantifiersAndParticles() {
    TBaseExprWords* ws = GetWords();
    int i = 0;
    while (i < ws->GetCount()) {
        // A: "due to"
        if (textIs(i, u"due") && textIs(i + 1, u"to")) {
            // The word after "to" decides: a verb, as in "due to arrive", gives "due2", and
            // anything else, as in "due to the rain", gives "due1". In that second sense the
            // phrase acts as a preposition, so "due" leaves its noun group.
            const TWordClass c = wordClassOf(i + 2);
            if (c == ClassEnVerbBase || c == ClassEnFiniteOrParticiple || c == ClassEnBaseOrParticiple) {
                SetWordText(i, u"due2"_s, false);
            } else {
                SetWordText(i, u"due1"_s, false);
                RemoveFromNounGroup(i);
            }
        } else if (resolvePartitive(i)) {
            // B
        } else if (!textIs(i, u"some")) {
            // C
            if (!resolveParticleChain(i) && textIs(i, u"too")) {
                // "too" before an adjective or adverb is the degree word, "too big"; at the end of
                // the sentence, as in "He came too", there is no next word and it becomes "too2".
                const TCategory c = categoryOf(i + 1);
                const bool degree =
                    IsValidIndex(i + 1) &&
                    (c == CatAdjective || c == CatAdverb || wordClassOf(i + 1) == ClassEnIngForm ||
                     wordClassOf(i + 1) == ClassEnPastParticiple || ParticipleUseIs(i + 1, EdUseAdjectival) ||
                     textIn(i + 1, u"<much><many><little><few>"_tags) ||
                     // "I'm too tired", "She felt too excited": an -ed word after a copula is the adjective.
                     ((wordClassOf(i + 1) == ClassEnEdForm || categoryOf(i + 1) == CatVerb) &&
                      wordOf(i + 1)->Text.endsWith(u"ed"_s) &&
                      BaseFormInList(i - 1, u"<be><feel><get><look><seem><become>"_tags)));
                SetWordText(i, degree ? u"too1"_s : u"too2"_s, false);
            }
        } else {
            // D
            resolveSome(i);
        }
        // The readings called above work on the same word list, so the index is checked again
        // before the steps below use it.
        if (!IsValidIndex(i)) break;
        // E: subjunctive "were"
        if (textIs(i, u"were")) {
            const int person = GetPrecedingSubjectPerson(i);
            if (person == PersonFirst || person == PersonThird) wordOf(i)->AddFeature(FeatSubjunctive);
        }
        // F: words merged into a neighbour
        if (!WordHasFeature(i, FeatMarkedForDeletion)) ++i;
        // A deletion moves the next word to the same index, so i stays put and a run of marked
        // words goes in one sweep. In "It is no use crying" i moves from 2 to 3, "use" is deleted
        // there, and "crying" slides from 4 to 3 and is handled next.
        while (IsValidIndex(i) && WordHasFeature(i, FeatMarkedForDeletion))
            ws->DeleteWord(i);
    }
}

} // namespace wf
