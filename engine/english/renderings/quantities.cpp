// Quantities, numerals and ages of the English analysis: the renderings of "many", "much", "a lot of",
// "few" and "most" per target, the number of the nouns after "a thousand", "half a dozen", ages ("a
// 5-year-old boy", "He is 30.", "at the age of 30"), clock times with "o'clock", percentages, fractions,
// and the marks of the numerals that govern the Polish number form.

#include "engine/english/analysis.h"

#include "dictionary/rules/numeral_rules.h"
#include "engine/engine_codes.h"
#include "engine/english/common/target_codes.h"
#include "engine/english/word_lists.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"

namespace wf {

using namespace english;
using namespace Qt::StringLiterals;

namespace {

const TTagList YearOldWords{u"<year-old><years-old><year old><years old>"};
const TTagList ManyWords{u"<many><a lot of><plenty of><lots of>"};
const TTagList FirstNext{u"<first><next>"};
const TTagList ClockBefore{u"<at><past><after><till><until>"};
const TTagList ClockAfter{u"<past><after><till><until>"};
const TTagList PercentWords{u"<percent><per cent>"};
const TTagList FirstSecond{u"<first><second>"};
const TTagList AgeSkipped{u"<about><over><under>"};
const TTagList AgeEnds{u"<and><,>"};
const TTagList NumberNouns{u"<thousand><million><billion><trillion><dozen>"};
const TTagList OneWords{u"<1><one><a>"};
const TTagList SingleNumberTokens{
    u"<a thousand><a million><a billion><one thousand><one million><one billion><a dozen>"};
const TTagList MillionWords{u"<billion><million><trillion>"};

// English units whose German rendering is masculine or neuter and so is not inflected after a number.
const TTagList GermanSingularUnits{
    u"<metre><meter><kilometre><kilometer><centimetre><centimeter><millimetre><millimeter><gram><gramme>"
    u"<kilogram><kilogramme><kilo><milligram><litre><liter><millilitre><milliliter><hectare><acre><degree>"
    u"<degree Celsius><degree Fahrenheit>"
    u"<percent><watt><kilowatt><volt><ampere><byte><kilobyte><megabyte><gigabyte><pound><pint>"
    u"<foot><feet><inch><dollar><euro><cent><yen><franc><hertz><kelvin><bar><knot><dozen><gigawatt>"
    u"<megawatt>"};

constexpr qint64 OldestAge = 120;
constexpr qint64 LastTwoDigit = 99;

bool endsWithBigNumber(const QString& text) {
    for (QStringView end : {u"trillion", u"billion", u"million", u"thousand", u"hundred"})
        if (text.endsWith(end)) return true;
    return false;
}

} // namespace

void TExpressionEn::RenderQuantitiesAndAges() {
    TBaseExprWords* words = GetWords();
    const int target = TargetLanguage;
    const bool polish = target == TargetPolish;
    const bool german = target == TargetGerman;
    const bool french = target == TargetFrench;
    const bool romance =
        french || target == TargetItalian || target == TargetSpanish || target == TargetPortuguese;
    const auto value = [this](int k) { return IsValidIndex(k) ? wordOf(k)->GetIntegerValue() : qint64(-1); };
    const auto determinerCode = [this](int k) {
        return IsValidIndex(k) ? wordOf(k)->Meanings.FindGrammarCode(CatDeterminer) : QString();
    };
    const auto render = [this](int k, const QString& text) { wordOf(k)->ReplaceTranslations(text, false); };

    // The group of a year-old word ("a 5-year-old boy"): its words stay singular. The mark holds for that
    // group only, so the groups after it keep their own number ("with his old dogs").
    TBaseExprGroup* yearOldGroup = nullptr;

    for (int i = 0; i < words->GetCount(); ++i) {
        const int next = i + 1;
        const int e = i - 1;
        const int f = i - 2;
        TBaseExprWord* w = wordOf(i);
        TBaseExprGroup* group = realGroupOf(i);

        // 1. Year-old phrases.
        if (group && group->First == i) {
            yearOldGroup = nullptr;
            for (int k = group->First; k <= group->Last; ++k) {
                const QString& t = wordOf(k)->Text;
                if (textIn(k, YearOldWords)) {
                    yearOldGroup = group;
                    if (french) {
                        int n = textIs(k - 1, u"-") ? k - 2 : k - 1;
                        if (IsCardinalNumeral(n)) {
                            while (IsCardinalNumeral(n - 1))
                                --n;
                            wordOf(n)->RuleList1.append(u"de "_s);
                        }
                    }
                } else if (t.endsWith(u"-year-old") || t.endsWith(u"-years-old")) {
                    yearOldGroup = group;
                }
            }
        }

        // 2. Quantity words.
        if (textIn(i, ManyWords)) {
            TBaseExprGroup* nextGroup = realGroupOf(next);
            if (german) {
                // "many of them", "many of the guests": a number of them, the plural "viele".
                if (textIs(i, u"many") && textIs(next, u"of") && IsInNounGroup(next + 1))
                    render(i, u"viele *60"_s);
                else if (!nextGroup || nextGroup->Number != NumberPlural)
                    render(i, u"viel *69"_s);
            } else if (french) {
                if (textIs(i, u"many") && IsNounGroupLast(i)) render(i, u"beaucoup"_s);
            } else if (polish) {
                if (textIs(i, u"many") && group && group->Number == NumberPlural) {
                    if (textIs(next, u"who1")) {
                        render(i, u"wielu *53"_s);
                        w->TargetGender = GenderMasculine;
                        group->TargetGender = GenderMasculine;
                    } else {
                        render(i, u"wiele *53"_s);
                    }
                } else {
                    const TCase c = group ? group->TargetCase : CaseNone;
                    const bool plainCase =
                        c == CaseNominative || c == CaseAccusative || c == CaseVocative; // 7: observed use
                    render(i, plainCase ? u"dużo *6"_s : u"wiele *53"_s);
                }
            }
        } else if (german && textIs(i, u"few") && textIs(next, u"of") && IsInNounGroup(next + 1) &&
                   !textIs(e, u"a")) {
            // "few of them": wenige von ihnen.
            render(i, u"wenige *60"_s);
        } else if (polish && textIs(i, u"much") && IsInPrepositionalGroup(i)) {
            render(i, u"duża *5 ilość *2"_s);
        } else if (polish && textIs(i, u"few") && (IsInPrepositionalGroup(i) || textIn(e, FirstNext)) &&
                   group && group->Number == NumberPlural) {
            render(i, u"kilka *53"_s);
            w->AddFeature(FeatNumeralMark);
        } else if (polish && textIs(i, u"most")) {
            if (WordCategoryIs(next, CatNoun) && !IsAdjectivalNoun(next)) {
                render(i, u"większość *2"_s);
                w->TargetNumber = NumberSingular;
            } else if (textIs(next, u"of") && HasNominalGroupHead(next + 1, false, true)) {
                render(i, u"większość *2"_s);
                w->TargetGender = GenderFeminine;
                w->TargetNumber = NumberSingular;
                if (group) group->TargetGender = GenderFeminine;
                wordOf(next)->ProducesOutput = 0;
            }
        }

        // 3. Numerals.
        if (wordClassOf(i) == ClassEnNumeral) {
            const QString k = determinerCode(i);
            if (textIs(f, u"age") && textIs(e, u"of") && value(i) >= 1 && value(i) <= OldestAge) {
                // At the age of 30.
                if (polish) w->RuleList2.append(u" lat"_s);
            } else if (textIn(next, PercentWords)) {
                if (polish) render(next, u"procent *19"_s);
                if (german) wordOf(next)->RuleValue2 = CaseNominative;
            } else if (k != u"55" &&
                       (!w->HasFeature(FeatNumberLike) ||
                        w->HasAnyFeature(FeatureSetOf({FeatNumberWithDot, FeatNumberEndingHyphen,
                                                       FeatCurrencyAmount, FeatDate, FeatClockTime})))) {
                // One-third: the fraction is feminine in Polish.
                if (k == u"455" && !textIn(i, FirstSecond) && polish && textIs(f, u"one") &&
                    textIs(e, u"-") && group && group->Last == i && InSameGroup(f, i))
                    group->TargetGender = GenderFeminine;
            } else if (textIs(next, u"o'clock")) {
                w->AddFeature(FeatClockTime);
            } else if (textIn(e, ClockBefore) && IsGroupLast(i) && value(i) >= 1 && value(i) <= LastHour) {
                // At six, past six, until six.
                if (!(textIs(e, u"at") && baseFormIn(f, NotAClockAt))) w->AddFeature(FeatClockTime);
            } else {
                if (textIs(e, u"at") && textIn(next, ClockAfter) && polish) wordOf(e)->ProducesOutput = 0;
                if (romance && IsCardinalAboveOne(i) && textIs(next, u"year"))
                    wordOf(next)->TargetNumber = NumberPlural;
                if (IsNounGroupLast(i) && value(i) >= 2 && value(i) <= LastTwoDigit &&
                    (IsClauseEnd(i) || !IsValidIndex(next) || textIn(next, AgeEnds))) {
                    // He is 30.
                    int h = SkipWordsInList(e, AgeSkipped, true);
                    if (textIs(h, u"only")) --h;
                    if (polish && baseFormIs(h, u"be")) {
                        const int subject = FindSubjectBackward(h, false);
                        if (subject >= 0 && IsValidIndex(subject) &&
                            WordHasFeature(nounGroupOf(subject) ? nounGroupOf(subject)->Last : subject,
                                           FeatPerson)) {
                            render(h, u"mieć *8 $4"_s);
                            w->RuleList2.append(u" lat"_s);
                            if (group) group->TargetCase = CaseAccusative;
                        }
                    }
                }
            }
        }

        // German "Million", "Milliarde", "Billion" are nouns of their own after a number, never the first
        // part of a compound: "30 Millionen Euro", "eine Million Menschen".
        if (german && textIn(i, MillionWords) && IsInNounGroup(i) &&
            (IsCardinalNumeral(i - 1) || textIn(i - 1, OneWords))) {
            const bool one = textIn(i - 1, OneWords) || (value(i - 1) == 1 && wordOf(i - 1)->Text == u"1"_s);
            const QString singular = textIs(i, u"million")   ? u"Million"_s
                                     : textIs(i, u"billion") ? u"Milliarde"_s
                                                             : u"Billion"_s;
            w->ExcludeFeature(FeatNounModifier);
            w->FixedRendering = one ? singular : singular + (singular.endsWith(u'e') ? u"n"_s : u"en"_s);
            // "a million", "one million": the feminine "eine".
            if (textIn(i - 1, u"<a><one>"_tags)) {
                TBaseExprWord* article = wordOf(i - 1);
                article->ProducesOutput = 1;
                article->AddFeature(FeatArticleKeptAsWritten); // kept by the article pass as written
                article->FixedRendering = article->SentenceStart ? u"Eine"_s : u"eine"_s;
            }
        }

        // German units that stay singular after a number: "zwei Kilo", "drei Liter", "zehn Grad".
        if (german && IsCardinalAboveOne(i) && baseFormIn(next, GermanSingularUnits))
            wordOf(next)->TargetNumber = NumberSingular;
        // A temperature "at 100 degrees" is "bei 100 Grad".
        if (german && IsCardinalNumeral(i) && textIs(i - 1, u"at") && baseFormIs(next, u"degree"))
            render(i - 1, u"bei $3"_s);

        // 4. Two hundred and five: the Polish "and" is silent.
        if (polish && IsCardinalNumeral(i) && !w->HasFeature(FeatNumberLike) && value(i) >= 1 &&
            value(i) <= LastTwoDigit && textIs(e, u"and") && IsValidIndex(f) &&
            endsWithBigNumber(wordOf(f)->Text))
            wordOf(e)->ProducesOutput = 0;

        // 5. Number nouns: a thousand, half a dozen.
        if (textIn(i, OneWords) && IsGroupFirst(i) && IsInNounGroup(i) && textIn(next, NumberNouns))
            wordOf(next)->TargetNumber = NumberSingular;
        if (textIs(i, u"half") && textIn(next, NumberNouns)) wordOf(next)->TargetNumber = NumberSingular;
        if (textIs(i, u"half") && textIs(next, u"-") && textIn(i + 2, NumberNouns)) {
            w->TargetNumber = NumberSingular;
            wordOf(i + 2)->TargetNumber = NumberSingular;
        }
        if (textIn(i, SingleNumberTokens)) w->TargetNumber = NumberSingular;

        // 6. Numerals inside their group.
        if (IsInNounGroup(i) && !IsNounGroupLast(i) && w->ProducesOutput &&
            !w->HasFeature(FeatNoPolishNumberForm)) {
            if (yearOldGroup && group == yearOldGroup) {
                w->TargetNumber = NumberSingular;
            } else if (!w->HasFeature(FeatOrdinal) && !w->HasFeature(FeatYear) &&
                       determinerCode(i) != u"455") {
                if (IsCardinalNumeral(i)) {
                    w->AddFeature(FeatNumeralMark);
                    if (polish && w->HasFeature(FeatCurrencyAmount) && textIn(next, MillionWords)) {
                        wordOf(next)->AddFeature(FeatNoPolishNumberForm);
                        if (value(i) >= 2) wordOf(next)->TargetNumber = NumberPlural;
                    }
                } else if (PolishNumberForm(MainTranslationOf(i), w->GetNumberValue()) > 0) {
                    w->AddFeature(FeatNumeralMark);
                }
            }
        }

        // 7. Two of the girls: the numeral takes the gender of the group after "of".
        if (IsCardinalNumeral(i) && IsNounGroupLast(i) && !w->HasFeature(FeatYear) && value(i) > 1 &&
            textIs(next, u"of")) {
            if (TBaseExprGroup* after = nounGroupOf(next + 1)) {
                w->TargetGender = after->Gender;
                if (group) {
                    group->TargetGender = after->Gender;
                    group->IncludeFlag(GFlagChainGender2);
                }
            }
        }
    }
}

} // namespace wf
