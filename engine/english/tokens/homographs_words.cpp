// The single-word rules of the lexical homograph pass: "next", "that", "other", "all" and "both",
// "more" and "most", wh-words, "last", "no", "past", "round", "mine", "pray", time phrases and the rest.

#include "engine/english/analysis.h"
#include "engine/english/tokens/homographs.h"

#include "dictionary/grammar/grammar_codes.h"
#include "engine/english/word_lists.h"
#include "engine/splitting/text_subject.h"
#include "engine/words/base_expr_words.h"
#include "foundation/language/language_table.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/text/text_lists.h"

namespace wf::english {

using namespace Qt::StringLiterals;
using namespace english;

namespace {

// Tells a noun or adjective use of "past", "round" and "outside" from the preposition: with one of
// these words in front ("the past"), the preposition class is ruled out. "a" and "an" are not in
// it.
const TTagList DeterminersOrThis{u"<the><a><my><your><thy><his><her><its><our><their><this>"};
// Differs from DeterminersOrThis in having "a", "an" and "her1" but not "this". It is matched
// against the word before a time phrase and against the first part of the word after "round" or
// "outside".
const TTagList DeterminerWordsWithAn{u"<a><an><the><my><your><thy><his><her><her1><its><our><their>"};
const TTagList SubjectsAndYou{u"<I><we><he><she><they><you1><thou><it1><it11><you>"};
const TTagList ModalsForAll{
    u"<can><canst><cannot><could><couldest><couldst><may><mayest><mayst><might><mightest><mightst><must>"
    u"<must2><should><shouldest><shouldst><ought><oughtest><oughtst><dare><darest><used to><need><will>"
    u"<willt><shall><shalt><would><wouldest><wouldst>"};
// Not interchangeable with ModalsForAll: this list has "ought to" as one entry and lacks "might",
// "need", "dare" and "used to".
const TTagList ModalsForLast{
    u"<can><canst><cannot><could><couldest><couldst><may><mayest><mayst><would><wouldest><wouldst><should>"
    u"<shouldest><shouldst><will><willt><shall><shalt><must><ought to><oughtest><oughtst>"};

// Each entry is matched against the text of one word, so a phrase counts only when it already
// stands as a single word in the expression, spaces included.
QString timePhrases() {
    QString list =
        u"<each day><last year><every year><each night><each month><each week><each year><each morning>"
        u"<every moment><every month><every morning><every night><every day><every week><following day>"
        u"<last evening><last month><last week><last spring><last summer><last autumn><last winter>"
        u"<next spring><next summer><next autumn><next winter><next week><next year><next month>"
        u"<next Tuesday><following year><this time><both ways><this moment><this week><this year>"
        u"<this afternoon><this evening><this morning><this month><this night><that year><this spring>"
        u"<this summer><this autumn><this fall><this winter><one day><the same day>"_s;
    // Seven days times four parts of the day add 28 entries, such as "<Monday afternoon>" and
    // "<Friday night>".
    for (const char16_t* day :
         {u"Monday", u"Saturday", u"Sunday", u"Thursday", u"Tuesday", u"Wednesday", u"Friday"})
        for (const char16_t* part : {u"afternoon", u"evening", u"morning", u"night"})
            list += u"<%1 %2>"_s.arg(QString::fromUtf16(day), QString::fromUtf16(part));
    return list;
}

// The classes that count as a noun, or possibly a noun, when the words before "pray" are scanned.
// Ambiguous classes are included, so a mere chance of a noun is enough to stop the "please"
// reading.
const TWordClassSet NounLikeBeforePray = WordClassSetOf({ClassEnNounSingular,
                                                         ClassEnNounOrAdjective,
                                                         ClassEnNounOrModifier,
                                                         ClassEnNounOrVerb,
                                                         ClassEnNounVerbOrAdjective,
                                                         ClassEnNounModifierOrVerb,
                                                         ClassEnNounAdjectiveOrModifier,
                                                         ClassEnNounVerbAdjectiveOrModifier,
                                                         ClassEnNounOrPastForm,
                                                         ClassEnNounOrEdForm,
                                                         ClassEnNounOrPastParticiple,
                                                         ClassEnNounOrFiniteOrParticiple,
                                                         ClassEnNounOrBaseOrParticiple,
                                                         ClassEnNounPlural,
                                                         ClassEnCollectiveNoun,
                                                         ClassEnPluralNounOrThirdPerson,
                                                         ClassEnPluralNominal,
                                                         ClassEnNeuterNominal,
                                                         ClassEnPluralNominalGenitive,
                                                         ClassEnGenitiveNoun,
                                                         ClassEnGenitivePlural});

// Compares the whole text, so a word that merely contains a dash does not match.
bool isDash(const QString& text) {
    return text == u"-"_s || text == QString(QChar(0x97)) || text == u"—"_s;
}

// The code of the first subentry of the category among the word's readings ("" when none).
QString firstSubentryCode(TBaseExprWord* w, TCategory category, bool firstReadingOnly) {
    for (int m = 0; m < w->Meanings.GetCount(); ++m) {
        TMeaning& meaning = w->Meanings.GetItem(m);
        for (int k = 0; k < meaning.Entry.Subentries.Count(); ++k) {
            const QString& code = std::as_const(meaning.Entry.Subentries).Items(k)->Code;
            // The code is returned by value, so it stays usable after the readings are changed.
            if (CodeCategory(code, w->SourceLanguage, true, meaning.BaseForm) == category)
                return code;
        }
        // With firstReadingOnly the search ends after reading 0 even without a hit, so an empty
        // result then says nothing about the later readings.
        if (firstReadingOnly) break;
    }
    return {};
}

// Decides whether "all" or "both" refers back to a subject pronoun. Either the pronoun stands
// directly before ("they all"), or it stands two back with an auxiliary between and a fitting verb
// form after ("they have all gone", "we can all swim").
bool allOrBothTakesTwo(TExpressionEn& s, int k) {
    const int d = k - 1, g = k - 2;
    if (s.WordInList(d, SubjectsAndYou)) return true;
    if (!s.WordInList(g, SubjectsAndYou)) return false;
    // The verb form is looked for past any adverbials, so that in "we can all easily swim" the
    // test falls on "swim" and not on "easily".
    const int next = s.SkipAdverbials(k + 1, false);
    if (s.WordInList(d, u"<have><had><hadst><were><hast>"_tags) && s.WordClassInSet(next, PastVerbForms))
        return true;
    // "were" has a second chance here because it also goes with -ing forms and participles: "they
    // were both running".
    if (s.WordIs(d, u"were"_s) &&
        s.WordClassInSet(next, WordClassSetOf({ClassEnNounOrEdForm, ClassEnNounOrPastParticiple,
                                               ClassEnNounOrFiniteOrParticiple, ClassEnNounOrBaseOrParticiple,
                                               ClassEnIngForm, ClassEnEdForm, ClassEnPastParticiple,
                                               ClassEnFiniteOrParticiple, ClassEnBaseOrParticiple})))
        return true;
    return s.WordInList(d, ModalsForAll) && s.WordClassInSet(next, VerbCapableV);
}

// Scans from d back to the first word. With d = -1, when "pray" opens the expression, the loop
// does not run and the answer is true. Only the noun-like classes block; a verb or adverb in front
// does not.
bool noContentBefore(TExpressionEn& s, int d) {
    for (int j = d; j >= 0; --j)
        if (s.WordClassInSet(j, NounLikeBeforePray)) return false;
    return true;
}

} // namespace

namespace {

// Every text the word rules below name: a word written otherwise meets none of them (each rule asks for its
// text first), only the rules by word class.
const TTagList NamedHomographs{
    u"<outside><inside><upstairs><downstairs><next><that><other><drive><drives><all><both><more><most><less>"
    u"<least><when><where><because><how><who><what><whom><which><ground><last><no><past><round><during><use>"
    u"<except><toward><flat><fair><thick><full><ill><double><free><mine><bound><felt><smelt><spat><rent>"
    u"<growing><better><pray><aged><means><further><master>"};

// Built once, on the first call, and shared from then on. The text is declared before the list
// because the list is made from it, and being static it lives as long as the list does.
const TTagList& timePhraseList() {
    static const QString text = timePhrases();
    static const TTagList list{text};
    return list;
}

// The rules of the words named by their text; false when none of them applies to word k.
bool resolveNamedHomograph(TExpressionEn& s, int k) {
    // The first branch whose condition holds ends the chain, and the result is true even if its
    // inner tests change nothing. The caller then skips the rules by word class, so the order of
    // the branches matters, and so does whether a test sits in the branch condition or inside it.
    const TTagList& TimePhrases = timePhraseList();
    TBaseExprWords* words = s.GetWords();
    TBaseExprWord* w = words->GetWord(k);
    // d is the word before, b the word after and g two before. They may lie outside the
    // expression, so code that fetches such a word with GetWord asks IsValidIndex first.
    const int d = k - 1, b = k + 1, g = k - 2;
    // Works on the word fetched at the start. After ReplaceWordText the branches fetch word k
    // again instead of using this helper, so the class lands on whatever then stands at k.
    const auto setClass = [&](TWordClass c) { w->SetWordClass(c); };

    // "outside" has a second rule further down, next to "round", and reaches it only when this one
    // fails. The other three words have no second rule and go on to the rules by word class.
    if (s.WordInList(k, u"<outside><inside><upstairs><downstairs>"_tags) &&
        (!s.IsValidIndex(b) || s.WordCategoryIs(b, CatNone) || s.WordCategoryIs(b, CatConjunction)) &&
        !s.WordCategoryIs(d, CatDeterminer) && !s.WordCategoryIs(d, CatPreposition)) {
        // At the end of a clause and after no article: the adverb ("It is cold outside": draußen), not the
        // noun ("das Äußere").
        w->ChooseMeaningOfCategory(CatAdverb);
        setClass(ClassEnAdverb);
    } else if (s.WordIs(k, u"next"_s)) {
        // Before an article or one of these possessives "next" governs the noun ("next the wall");
        // in front of anything else it counts as a numeral ("next week").
        setClass(s.WordInList(b, u"<a><an><the><my><your><thy><his>"_tags) ? ClassEnPreposition
                                                                           : ClassEnNumeral);
    } else if (s.WordIs(k, u"that"_s) && s.WordInList(d, u"<after><before><since><for>"_tags)) {
        // Must stand before the general rule for "that" after a preposition: "for that" gets the
        // entry "that1" here, while "in that" keeps its text and only changes its category below.
        s.ReplaceWordText(k, u"that1"_s, false);
    } else if (s.WordIs(k, u"other"_s)) {
        setClass(ClassEnPronounOrNumeral);
    } else if (s.WordInList(k, u"<drive><drives>"_tags) &&
               s.Settings().ChosenTopicCodes.test(std::size_t(SubjectFieldComputing))) {
        // Only the noun subentry is moved forward; the word class stays as it was, so later
        // grammar can still see a verb.
        if (auto* en = s.EnglishWord(k)) en->PromoteSubentryOfCategory(CatNoun);

    } else if (s.WordInList(k, u"<all><both>"_tags) && allOrBothTakesTwo(s, k)) {
        // "all" becomes "all2" and "both" becomes "both2". The class is saved first and put back
        // afterwards, so that the replacement cannot change how the word was classified.
        const TWordClass keep = w->WordClass;
        s.ReplaceWordText(k, w->Text + u"2"_s, false);
        words->GetWord(k)->SetWordClass(keep);
    } else if (s.WordIs(k, u"that"_s) && s.WordCategoryIs(d, CatPreposition)) {
        w->Category = CatDeterminer;
    } else if (s.WordInList(k, u"<more><most><less><least>"_tags)) {
        // A clear adjective or adverb after it makes this an adverb of degree ("more beautiful").
        // A word that is only possibly an adjective needs a determiner in front as well, since
        // without one the word could be counting a noun.
        if (s.WordCategoryInSet(b, CategorySetOf({CatAdjective, CatAdverb})) || s.IsMeasureNoun(b) ||
            s.WordClassIs(b, ClassEnAdjectiveOrAdverb) ||
            (s.WordCategoryIs(d, CatDeterminer) &&
             s.WordClassInSet(
                 b, WordClassSetOf({ClassEnNounOrAdjective, ClassEnNounVerbOrAdjective,
                                    ClassEnNounAdjectiveOrModifier, ClassEnNounVerbAdjectiveOrModifier,
                                    ClassEnAdjectiveOrVerb, ClassEnAdjectiveOrModifier,
                                    ClassEnAdjectiveModifierOrVerb, ClassEnAdjectiveOrAdverb,
                                    ClassEnComparative, ClassEnSuperlative}))))
            w->Category = CatAdverb;
    } else if (s.WordIs(k, u"when"_s)) {
        setClass(ClassEnConjunction);
        // No clause is opened before an -ing form, because "when reading" has no subject and
        // finite verb of its own.
        if (!s.WordClassIs(b, ClassEnIngForm)) s.MarkClauseStartBefore(k);
    } else if (s.WordInList(k, u"<where><because>"_tags)) {
        setClass(ClassEnConjunction);
        s.MarkClauseStartBefore(k);
    } else if (s.WordIs(k, u"how"_s) && s.WordCategoryIs(d, CatPreposition)) {
        s.MarkClauseStartBefore(k);
    } else if (s.WordInList(k, u"<who><what><whom><which><when><where><because>"_tags)) {
        if (!s.WordCategoryIs(d, CatPreposition))
            s.MarkClauseStartBefore(k);
        else if (s.WordIs(k, u"whom"_s) && s.WordIs(g, u","_s))
            s.MarkClauseStartBefore(d);
        else if (!s.WordInList(k, u"<what><whom><which>"_tags))
            s.MarkClauseStartBefore(d);
    } else if (s.WordIs(k, u"ground"_s)) {
        w->ChooseMeaningOfCategory(CatNoun);
        setClass(ClassEnNounSingular);
    } else if (s.WordIs(k, u"last"_s)) {
        // p is the word reached by stepping back over adverbials and "not", so "will not last"
        // still finds "will". The modal test comes first: "will last two days" is a verb although
        // a cardinal number follows. If no test fits, the class is left alone.
        const int p = s.SkipAdverbialsAndNot(d, true);
        if (s.WordInList(p, ModalsForLast) || s.WordIs(b, u"forever"_s))
            setClass(ClassEnVerbBase);
        else if (s.IsCardinalNumber(b))
            setClass(ClassEnNumeral);
        else if (s.WordInList(p, SubjectPronouns))
            setClass(ClassEnAdverb);
        else if (s.WordClassInSet(b, WordClassSetOf({ClassEnDefiniteArticle, ClassEnIndefiniteArticle})))
            setClass(ClassEnVerbBase);
    } else if (s.WordIs(k, u"no"_s)) {
        // "no" in front of a word it can negate becomes "no2" ("no money"). At the end, or before
        // a comma, a conjunction or a subject pronoun, it is the answer word "no1" and an
        // interjection ("No, thanks").
        if (s.IsValidIndex(b) && !s.WordIs(b, u","_s) && !s.WordCategoryIs(b, CatConjunction) &&
            !s.WordInList(b, SubjectPronouns)) {
            s.ReplaceWordText(k, u"no2"_s, false);
        } else {
            s.ReplaceWordText(k, u"no1"_s, false);
            words->GetWord(k)->SetWordClass(ClassEnInterjection);
        }
    } else if (s.WordIs(k, u"past"_s)) {
        // The number test goes first, so "the past two weeks" gives an adjective. Then "past the
        // house" is a preposition, but only if no determiner stands before "past".
        if (s.IsCardinalNumber(b))
            setClass(ClassEnAdjective);
        else if (!s.WordCategoryInSet(b, CategorySetOf({CatPronoun, CatDeterminer})) ||
                 s.WordInList(d, DeterminersOrThis))
            setClass(ClassEnNounOrAdjective);
        else
            setClass(ClassEnPreposition);
    } else if (s.WordInList(k, u"<round><outside>"_tags)) {
        // The next word may be a phrase held as one word, such as "the corner", whose own category
        // need not show the article. Its first part, "the", is therefore checked against the
        // determiner list too.
        const QString head = s.IsValidIndex(b) ? words->GetWord(b)->Text.section(u' ', 0, 0) : QString();
        const bool beforeDeterminer =
            s.WordCategoryInSet(b, CategorySetOf({CatPronoun, CatDeterminer})) ||
            (!head.isEmpty() && IsWordInTagList(head, DeterminerWordsWithAn, true, false));
        // The preposition comes first, as in "round the table". Failing that, a noun before makes
        // an adverb ("all the year round"), and the rest stays open between adjective and adverb.
        if (beforeDeterminer && !s.WordInList(d, DeterminersOrThis))
            setClass(ClassEnPreposition);
        else if (s.WordIs(k, u"round"_s) &&
                 s.WordClassInSet(d, WordClassSetOf({ClassEnNounSingular, ClassEnNounPlural})))
            setClass(ClassEnAdverb);
        else if (s.WordIs(k, u"outside"_s) && s.WordClassAllowsCategory(d, CatNoun))
            setClass(ClassEnAdverb);
        else
            setClass(ClassEnAdjectiveOrAdverb);
    } else if (s.WordIs(k, u"during"_s)) {
        w->ChooseMeaningOfCategory(CatPreposition);
    } else if (s.WordIs(k, u"use"_s) && s.WordIs(b, u"of"_s)) {
        setClass(ClassEnNounSingular);
    } else if (s.WordInList(k, u"<except><toward>"_tags)) {
        setClass(ClassEnPreposition);
    } else if (s.WordInList(k, u"<flat><fair><thick><full><ill><double><free>"_tags)) {
        w->DeleteMeaningsOfCategory(CatAdverb);
        // The count is checked because the deletion may leave no readings. The class sets must be
        // equal: if a verb reading also remains, the class is not narrowed.
        if (w->Meanings.GetCount() > 0 && w->Meanings.GetWordClasses(false, false) ==
                                              WordClassSetOf({ClassEnNounSingular, ClassEnAdjective}))
            setClass(ClassEnNounOrAdjective);
    } else if (s.WordIs(k, u"mine"_s)) {
        // Steps back over adjectives to find the article, so that "a deep mine" is seen as article
        // plus noun. The walk relies on WordClassIs being false for index -1.
        int p = d;
        while (s.WordClassIs(p, ClassEnAdjective))
            --p;
        // A dash directly before keeps the noun, whatever else stands around it. The index is
        // checked because GetWord's result is used at once.
        const bool dash = s.IsValidIndex(d) && isDash(words->GetWord(d)->Text);
        if (!dash &&
            (!s.WordInList(p, u"<a><an><the>"_tags) ||
             s.WordClassInSet(
                 b, WordClassSetOf({ClassEnNounSingular, ClassEnNounOrAdjective, ClassEnNounOrModifier,
                                    ClassEnNounAdjectiveOrModifier, ClassEnNounOrPastParticiple,
                                    ClassEnNounPlural, ClassEnCollectiveNoun, ClassEnPluralNominal}))))
            w->DeleteMeaningsOfCategory(CatNoun);
        else
            setClass(ClassEnNounSingular);
    } else if (s.WordInList(k, u"<bound><felt><smelt><spat>"_tags)) {
        setClass(ClassEnEdForm);
    } else if (s.WordIs(k, u"rent"_s)) {
        setClass(ClassEnNounOrVerb);
        // "rent" may come first as a form of "rend". That reading is moved to the end rather than
        // deleted, so the others take precedence and it stays available.
        if (w->Meanings.GetCount() > 1 && w->Meanings.GetItem(0).BaseForm == u"rend"_s)
            w->Meanings.Move(0, w->Meanings.GetCount() - 1);
    } else if (s.WordIs(k, u"growing"_s)) {
        w->ChooseMeaningOfCategory(CatVerb);
    } else if (s.WordIs(k, u"better"_s) && s.WordInList(d, SubjectsAndYou) &&
               s.WordClassInSet(b, VerbCapableV)) {
        setClass(ClassEnAdverb);
    } else if (s.WordIs(k, u"pray"_s) && s.WordClassInSet(b, VerbCapableV) &&
               (s.WordIs(d, u","_s) || noContentBefore(s, d))) {
        // In a request such as "Pray sit down" the word means "please". Only Polish and German get
        // a replacement translation; for other target languages just the class changes.
        if (s.TargetLanguage == LanguagePolish) w->ReplaceTranslations(u"proszę"_s, false);
        if (s.TargetLanguage == LanguageGerman) w->ReplaceTranslations(u"bitte"_s, false);
        setClass(ClassEnAdverb);
    } else if (s.WordIs(k, u"aged"_s) && s.WordHasFeature(b, FeatNumberLike)) {
        w->CategoryMark1 = 1;
        setClass(ClassEnPastParticiple);
    } else if (s.WordIs(k, u"means"_s)) {
        // "means" is singular only when a singular determiner or the like stands before it, with
        // adjectives skipped: "a cheap means". Otherwise the class is kept, so "this word means"
        // can still be a verb.
        int p = d;
        while (
            s.WordClassInSet(p, WordClassSetOf({ClassEnAdjective, ClassEnComparative, ClassEnSuperlative})))
            --p;
        if (s.WordClassInSet(p, WordClassSetOf({ClassEnSingularPronounOrDeterminer, ClassEnIndefiniteArticle,
                                                ClassEnSingularDeterminer, ClassEnProperAdjective})))
            setClass(ClassEnNounSingular);
    } else if (s.WordInList(k, TimePhrases)) {
        // "in the last week": k is "last week", d is "the" and g is "in". The phrase is then a
        // noun governed by the preposition, not a free adverbial.
        const bool afterDeterminer =
            s.WordInList(d, DeterminerWordsWithAn) && s.WordClassAllowsCategory(g, CatPreposition);
        int first = d;
        while (s.WordCategoryIs(first, CatConjunction))
            --first;
        // first falls below 0 when nothing but conjunctions precedes the phrase. With a finite
        // verb next, the phrase is the subject: "Next week is fine" gives a noun, while "Next week
        // we leave" keeps its class.
        const bool opens = first < 0 && s.IsFiniteVerbForm(s.SkipAdverbials(b, false));
        if (afterDeterminer || s.WordClassAllowsCategory(d, CatPreposition) || opens)
            setClass(ClassEnNounSingular);
    } else if (s.WordIs(k, u"further"_s) && s.WordIs(d, u"to"_s) && s.WordIs(b, u"the"_s)) {
        setClass(ClassEnVerbBase);
    } else if (s.WordIs(k, u"master"_s) && s.WordInList(g, u"<will><shall>"_tags)) {
        setClass(ClassEnNounSingular);
    } else {
        return false;
    }
    return true;
}

} // namespace

// Expects k to be a valid index, as the word is used unchecked. The rules by text run first, and
// those by word class see only the words left unresolved.
void ResolveLexicalHomographWord(TExpressionEn& s, int k) {
    TBaseExprWords* words = s.GetWords();
    TBaseExprWord* w = words->GetWord(k);
    const int d = k - 1, b = k + 1;
    const auto setClass = [&](TWordClass c) { w->SetWordClass(c); };

    // Both lists act as a gate in front of the long chain. A new rule by text needs its word in
    // NamedHomographs as well, or it will never be reached.
    if ((s.WordInList(k, NamedHomographs) || s.WordInList(k, timePhraseList())) &&
        resolveNamedHomograph(s, k))
        return;
    if (w->WordClass == ClassEnNounVerbOrAdjective && s.EnglishWord(k) &&
        s.EnglishWord(k)->GetPrimaryCategory() == CatAdjective) {
        // A following -ing form or number settles the word as an adjective, but not after an
        // infinitive marker, where the verb must remain possible: "to open two doors". EnglishWord
        // can give null, hence the check on next.
        TExprWordEn* next = s.EnglishWord(b);
        if ((s.WordClassIs(b, ClassEnIngForm) || (next && next->IsCardinalLike())) &&
            !s.WordInList(d, InfinitiveMarkers))
            setClass(ClassEnAdjective);
    } else if (w->WordClass == ClassEnAdjectiveOrAdverb && !s.WordIs(k, u"still"_s)) {
        // Settled as an adjective before a plain noun ("fast cars") or when joined to a clear
        // adjective two words on ("hard and dry"). Otherwise it stays open between adjective and
        // adverb.
        if (s.WordClassInSet(b, WordClassSetOf({ClassEnNounSingular, ClassEnNounPlural, ClassEnPluralNominal,
                                                ClassEnNeuterNominal, ClassEnPluralNominalGenitive,
                                                ClassEnGenitiveNoun, ClassEnGenitivePlural})) ||
            (s.WordInList(b, u"<and><or><&>"_tags) && s.WordClassIs(k + 2, ClassEnAdjective)))
            setClass(ClassEnAdjective);
    } else if (w->WordClass == ClassEnNounOrAdjective && s.EnglishWord(k) &&
               s.EnglishWord(k)->GetPrimaryCategory() == CatAdjective) {
        // The same test as for the noun, verb or adjective class, but without the infinitive
        // check, since this class has no verb reading to protect.
        TExprWordEn* next = s.EnglishWord(b);
        if (s.WordClassIs(b, ClassEnIngForm) || (next && next->IsCardinalLike())) setClass(ClassEnAdjective);
    } else if (w->Meanings.GetCount() > 0) {
        // Applies to a numeral in the frame "a ... of". Both codes must match, each being the
        // first found for its category across all readings, so other numerals in the same frame
        // stay numerals.
        if (s.WordIs(d, u"a"_s) && s.WordIs(b, u"of"_s) && w->WordClass == ClassEnNumeral &&
            firstSubentryCode(w, CatDeterminer, false) == u"455"_s &&
            firstSubentryCode(w, CatNoun, false) == u"31"_s) {
            setClass(ClassEnNounSingular);
        } else if (w->WordClass == ClassEnVerbBase &&
                   w->Meanings.GetWordClasses(false, false) !=
                       WordClassSetOf({ClassEnNounSingular, ClassEnAdverb}) &&
                   firstSubentryCode(w, CatNoun, true) == u"31"_s &&
                   s.WordClassInSet(d, WordClassSetOf({ClassEnPossessiveDeterminer, ClassEnDefiniteArticle,
                                                       ClassEnIndefiniteArticle}))) {
            // The class of reading 0 is changed together with that of the word so that the two
            // agree. That is why the noun code was looked up in the first reading only; the count
            // check above guarantees that the reading exists.
            w->Meanings.GetItem(0).WordClass = ClassEnNounSingular;
            setClass(ClassEnNounSingular);
        }
    }
}

} // namespace wf::english
