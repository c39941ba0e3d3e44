// Dates and clock times of the English analysis with their Polish and German renderings: "the fifth of
// May", "May 5th", "on Monday", "on Monday morning", "at five o'clock", "half past six", "a quarter to
// seven", "by 1990". The prepositions get the rendering with the case they govern, the day, month and
// hour words their target case.

#include "engine/english/analysis.h"

#include "engine/engine_codes.h"
#include "engine/english/common/target_codes.h"
#include "engine/english/word_lists.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"

#include <array>

namespace wf {

using namespace english;
using namespace Qt::StringLiterals;

namespace {

const TTagList ClockWords{u"<o'clock><am><a.m.><pm><p.m.>"};
const TTagList MinuteWords{u"<minute><quarter><quarters>"};
const TTagList QuarterWords{u"<quarter><quarters>"};
const TTagList ClockPrepositions{u"<past><before><after><to>"};
const TTagList DatesCoordinators{u"<and><or><&>"};
const TTagList DayParts{
    u"<Friday afternoon><Friday evening><Friday morning><Friday night><Monday afternoon><Monday evening>"
    u"<Monday morning><Monday night><Saturday afternoon><Saturday evening><Saturday morning><Saturday night>"
    u"<Sunday afternoon><Sunday evening><Sunday morning><Sunday night><Thursday afternoon><Thursday evening>"
    u"<Thursday morning><Thursday night><Tuesday afternoon><Tuesday evening><Tuesday morning>"
    u"<Tuesday night><Wednesday afternoon><Wednesday evening><Wednesday morning><Wednesday night>"};

constexpr qint64 FirstLimitYear = 1001;
constexpr qint64 LastLimitYear = 2050;
constexpr qint64 FirstHour = 1;
constexpr qint64 PolishGenitiveFrom = 5;
constexpr qint64 LastDayOfMonth = 31;

// The English number words of the hours, for the hour after a "half past".
constexpr std::array<const char16_t*, 24> HourWords = {
    u"one",      u"two",      u"three",      u"four",       u"five",         u"six",
    u"seven",    u"eight",    u"nine",       u"ten",        u"eleven",       u"twelve",
    u"thirteen", u"fourteen", u"fifteen",    u"sixteen",    u"seventeen",    u"eighteen",
    u"nineteen", u"twenty",   u"twenty-one", u"twenty-two", u"twenty-three", u"twenty-four"};

// The hour after hour h: German names "half past six" by the coming hour ("halb sieben"); twelve and
// twenty-four are followed by one.
qint64 nextHour(qint64 h) {
    return h == 12 || h == LastHour ? 1 : h + 1;
}

// The text of hour h written as the old text was: digits stay digits, a number word becomes the word.
QString hourText(const QString& old, qint64 h) {
    const bool digits = !old.isEmpty() && old.front().isDigit();
    if (digits || h < 1 || h > LastHour) return QString::number(h);
    const QString word = QString::fromUtf16(HourWords[size_t(h - 1)]);
    return old.front().isUpper() ? word.front().toUpper() + word.mid(1) : word;
}

} // namespace

void TExpressionEn::RenderDatesAndClockTimes() {
    TBaseExprWords* words = GetWords();
    const bool polish = TargetLanguage == TargetPolish;
    const bool german = TargetLanguage == TargetGerman;
    const auto code = [this](int k, TCategory category) { return wordOf(k)->Meanings.FindGrammarCode(category); };
    const auto ownCode = [&](int k) { return code(k, wordOf(k)->Category); };
    const auto isOrdinal = [&](int k) {
        return IsValidIndex(k) && (WordHasFeature(k, FeatOrdinal) || ownCode(k) == u"455");
    };
    const auto value = [this](int k) { return IsValidIndex(k) ? wordOf(k)->GetIntegerValue() : qint64(-1); };
    const auto isHour = [&](int k) { return value(k) >= FirstHour && value(k) <= LastHour; };
    const auto silent = [this](int k) {
        if (IsValidIndex(k)) wordOf(k)->ProducesOutput = 0;
    };
    const auto setCase = [this](int k, TCase grammaticalCase) {
        if (IsValidIndex(k)) wordOf(k)->RuleValue2 = grammaticalCase;
    };
    const auto setGroupCase = [this](int k, TCase grammaticalCase) {
        if (TBaseExprGroup* g = realGroupOf(k)) g->TargetCase = grammaticalCase;
    };
    const auto render = [this](int k, const QString& text) { wordOf(k)->ReplaceTranslations(text, false); };
    // "on" before a date: silent in Polish with the genitive on the date word, "am" in German.
    const auto renderOnDate = [&](int on, int date) {
        if (polish) {
            render(on, u"(nie tłumacz) $2"_s);
            silent(on);
            setCase(date, CaseGenitive);
        } else if (german) {
            render(on, u"am $3"_s);
            setCase(date, CaseDative);
        }
    };
    // "at" before a clock time: Polish "o" with the locative, German "um" with the accusative.
    const auto renderAt = [&](int at, int hour, bool groupCase) {
        TBaseExprWord* w = wordOf(at);
        if (polish) {
            render(at, u"o $6"_s);
            w->FixedRendering = u"o"_s;
            if (groupCase) setGroupCase(hour, CaseLocative);
        } else if (german) {
            render(at, u"um $4"_s);
            w->FixedRendering = u"um"_s;
            if (groupCase) setGroupCase(hour, CaseAccusative);
        }
    };

    // The clock time ending at the cardinal i: "at six", "it is six", "(a) quarter past six", "ten minutes to
    // six", "half past six", "half-past six".
    const auto renderClockTime = [&](int i) {
        const int a = i + 1;
        const int b = i - 1;
        const int c = i - 2;
        TBaseExprWord* w = wordOf(i);
        const int l = SkipAdverbials(i - 1, true);
        int timeWord = -1;
        if ((textIs(l, u"at") || (textIs(l - 1, u"it") && textIs(l, u"is"))) && !baseFormIn(a, MinuteWords) &&
            !baseFormIn(l - 1, NotAClockAt))
            timeWord = b;
        else if (textIn(b, ClockPrepositions) && baseFormIn(c, MinuteWords))
            timeWord = c;
        else if (textIs(c, u"half") && textIs(b, u"past"))
            timeWord = c;
        else if (textIs(i - 3, u"half") && textIs(c, u"-") && textIs(b, u"past"))
            timeWord = i - 3;
        const qint64 hour = w->GetIntegerValue();
        if (timeWord < 0 || hour < FirstHour || hour > LastHour) return;
        w->AddFeature(FeatClockTime);

        const bool half = textIs(timeWord, u"half");
        if (textIs(b, u"past")) {
            TBaseExprWord* past = wordOf(b);
            past->ChooseMeaningOfCategory(CatPreposition);
            if (german && half) {
                // "half past six" is "halb sieben": the hour is named by the one that is coming.
                past->ProducesOutput = 0;
                const FeatureSet kept = w->Features;
                const bool digits = w->Text.front().isDigit();
                SetWordText(i, hourText(w->Text, nextHour(hour)), true);
                w = wordOf(i);
                w->Features |= kept;
                // The hour one is "eins" ("halb eins"), not the article-like "ein".
                if (nextHour(hour) == 1 && !digits) w->ReplaceTranslations(u"eins *65"_s, false);
            } else if (polish) {
                past->ReplaceTranslations(u"po $6"_s, false);
                if (TBaseExprGroup* g = realGroupOf(i)) g->TargetCase = CaseLocative;
            } else if (german) {
                past->ReplaceTranslations(u"nach $3"_s, false);
                if (TBaseExprGroup* g = realGroupOf(i)) g->TargetCase = CaseDative;
            }
        }
        TBaseExprWord* tw = wordOf(timeWord);
        if (half) {
            if (polish) tw->ReplaceTranslations(u"trzydzieści minut"_s, false);
            if (german) {
                tw->ReplaceTranslations(u"halb"_s, false);
                // "at half past six" is "um halb sieben".
                const int k = IsInNounGroup(timeWord) ? GetGroupFirst(timeWord) - 1 : timeWord - 1;
                if (textIs(k, u"at")) renderAt(k, timeWord, true);
            }
        } else if (baseFormIn(timeWord, QuarterWords)) {
            if (polish) tw->ReplaceTranslations(u"kwadrans *11"_s, false);
            if (german) tw->ReplaceTranslations(u"Viertel *33"_s, false);
            if (IsInNounGroup(timeWord)) SetGroupHead(timeWord);
        } else if (textIs(timeWord, u"at")) {
            if (polish) {
                tw->ReplaceTranslations(u"o $6"_s, false);
                tw->FixedRendering = u"o"_s;
                if (TBaseExprGroup* g = realGroupOf(i)) g->TargetCase = CaseLocative;
            } else if (german) {
                tw->ReplaceTranslations(u"um $4"_s, false);
                tw->FixedRendering = u"um"_s;
                if (TBaseExprGroup* g = realGroupOf(i)) g->TargetCase = CaseAccusative;
            }
        }
        if (german && baseFormIn(timeWord, MinuteWords)) {
            // German "Viertel vor sechs", "um Viertel nach sechs".
            if (textIs(b, u"to")) {
                wordOf(b)->ChooseMeaningOfCategory(CatPreposition);
                wordOf(b)->ReplaceTranslations(u"vor $3"_s, false);
                if (TBaseExprGroup* g = realGroupOf(i)) g->TargetCase = CaseDative;
            }
            int k = IsInNounGroup(timeWord) ? GetGroupFirst(timeWord) - 1 : timeWord - 1;
            if (baseFormIn(timeWord, QuarterWords) && textIs(timeWord - 1, u"a")) {
                // "a quarter" is "Viertel" alone: the article leaves the group, so it leaves no article
                // code to it either.
                RemoveFromNounGroup(timeWord - 1);
                silent(timeWord - 1);
                wordOf(timeWord)->ExcludeFeature(FeatPredicativeUse);
                if (timeWord - 2 < k) k = timeWord - 2;
            }
            if (textIs(k, u"at")) renderAt(k, timeWord, true);
        }
        // The numbers before the time word count minutes, not hours: "at ten minutes past six".
        if (IsCardinalNumeral(timeWord - 1)) wordOf(timeWord - 1)->ExcludeFeature(FeatClockTime);
        if (!baseFormIn(timeWord, MinuteWords)) return;
        int first = timeWord;
        while (IsCardinalNumeral(first - 1))
            --first;
        if (first == timeWord || !textIs(first - 1, u"at")) return;
        wordOf(first - 1)->ProducesOutput = 0;
        for (int k = first; k < timeWord; ++k)
            wordOf(k)->ExcludeFeature(FeatClockTime);
        if (polish) {
            if (TBaseExprGroup* g = realGroupOf(timeWord)) g->TargetCase = CaseAccusative;
            if (wordOf(timeWord - 1)->GetIntegerValue() >= PolishGenitiveFrom) tw->RuleValue2 = CaseGenitive;
        }
    };

    for (int i = 0; i < words->GetCount(); ++i) {
        const int a = i + 1;
        const int b = i - 1;
        const int c = i - 2;
        const int d = i + 2;
        TBaseExprWord* w = wordOf(i);

        // (The ordinal test, which reads the word's grammar codes, last: most words have no "of" behind.)
        if (textIs(a, u"of") && WordHasFeature(d, FeatMonthName) && isOrdinal(i)) {
            // The fifth of May.
            w->IncludeFeatures(FeatureSetOf({FeatTimeExpression, FeatDateTimeExpression}));
            silent(a);
            if (polish || german) setCase(d, polish ? CaseGenitive : CaseNominative);
            if (textIs(b, u"the") && textIs(c, u"on") && german) {
                // "on the fifth of May": "am 5. Mai", "am fünften Mai" (a spelled ordinal after "am" is
                // declined weak: "-en").
                render(c, u"am $3"_s);
                wordOf(c)->FixedRendering = u"am"_s;
                silent(b);
                if (!w->HasFeature(FeatOrdinal)) {
                    const QString stem = MainTranslationOf(i).section(u" *"_s, 0, 0).trimmed();
                    if (!stem.isEmpty() && !stem.at(stem.size() - 1).isDigit())
                        w->FixedRendering = stem.endsWith(u'e') ? stem + u'n' : stem + u"en"_s;
                }
            } else if (textIs(b, u"the") && textIs(c, u"on") && polish) {
                render(c, u"(nie tłumacz) $2"_s);
                silent(c);
            }
        } else if (w->HasFeature(FeatOrdinal) && WordHasFeature(b, FeatMonthName)) {
            // May 5th: the month goes behind the day.
            if (!InSameGroup(i, b)) RemoveFromNounGroup(b);
            if (!w->HasFeature(FeatMovedByRule)) {
                w->IncludeFeatures(FeatureSetOf({FeatTimeExpression, FeatDateTimeExpression}));
                if (polish || german) setCase(b, polish ? CaseGenitive : CaseNominative);
                if (words->MoveWord(i - 1, i + 1, true, true)) {
                    // The day is at i - 1 now, the month at i.
                    TBaseExprGroup* day = nounGroupOf(i - 1);
                    if (day && day->Last == i - 1 && !realGroupOf(i)) day->SetLast(i);
                }
            }
        } else if (textIs(i, u"at") &&
                   (WordHasFeature(a, FeatClockTime) ||
                    (WordHasFeature(a, FeatNumberLike) && textIn(d, ClockWords)) ||
                    (IsValidIndex(a) && wordOf(a)->Text.endsWith(u" o'clock")) ||
                    (IsValidIndex(a) && ownCode(a) == u"55" && textIn(d, ClockWords)) ||
                    (IsValidIndex(a) && code(a, CatDeterminer) == u"55" && textIs(d, u"o'clock")) ||
                    (IsValidIndex(a) && ownCode(a) == u"55" && IsNounGroupLast(a) &&
                     !textIn(d, DatesCoordinators) && isHour(a)))) {
            // At five o'clock.
            if (!baseFormIn(b, NotAClockAt)) {
                // A number word before "o'clock" is the numeral, whatever reading it was given ("ten").
                TBaseExprWord* n = wordOf(a);
                if (textIs(d, u"o'clock") && n->Category != CatDeterminer &&
                    code(a, CatDeterminer) == u"55") {
                    n->ChooseMeaningOfCategory(CatDeterminer);
                    n->SetWordClass(ClassEnNumeral);
                    n->Category = CatDeterminer;
                    n->ExcludeFeature(FeatNounModifier);
                }
                renderAt(i, a, false);
                wordOf(a)->AddFeature(FeatClockTime);
            }
        } else if (textIs(i, u"on") &&
                   (WordHasFeature(a, FeatDate) || (WordHasFeature(d, FeatMonthName) &&
                                                    (WordHasFeature(a, FeatNumberLike) || isOrdinal(a))))) {
            // On 5 May, on the 5th.
            renderOnDate(i, d);
            // German writes the day of a date as an ordinal number: "am 5. Mai".
            TBaseExprWord* day = wordOf(a);
            if (german && WordHasFeature(d, FeatMonthName) && !day->Text.isEmpty() &&
                day->Text.back().isDigit() && value(a) >= 1 && value(a) <= LastDayOfMonth)
                day->FixedRendering = day->Text + u'.';
        } else if (textIs(i, u"on") &&
                   (WordHasFeature(a, FeatMonthName) || BaseFormInCategory(a, u"monthnameshort$"_s)) &&
                   (WordHasFeature(d, FeatNumberLike) || isOrdinal(d)) &&
                   (IsNounGroupLast(d) || WordHasFeature(i + 3, FeatYear) ||
                    (textIs(i + 3, u",") && WordHasFeature(i + 4, FeatYear)))) {
            // On May 5(, 1990): the month goes behind the day.
            renderOnDate(i, a);
            wordOf(a)->AddFeature(FeatKeptInPlace);
            wordOf(d)->IncludeFeatures(FeatureSetOf({FeatKeptInPlace, FeatDate}));
            if (textIs(i + 3, u",") && WordHasFeature(i + 4, FeatYear)) {
                silent(i + 3);
                wordOf(i + 4)->AddFeature(FeatKeptInPlace);
            }
            if (words->MoveWord(i + 1, i + 3, true, true)) {
                // The day is at i + 1 now, the month at i + 2.
                TBaseExprGroup* day = nounGroupOf(i + 1);
                if (day && !nounGroupOf(i + 2) && day->Last == i + 1) day->SetLast(i + 2);
            }
        } else if (textIs(i, u"on") && WordHasFeature(a, FeatDayName)) {
            // On Monday.
            if (german) {
                render(i, u"am $3"_s);
                setGroupCase(a, CaseDative);
            } else if (TargetLanguage == TargetFrench) {
                silent(i);
                wordOf(a)->AddFeature(FeatKeptInPlace);
                if (textIs(a + 1, u"night")) render(a + 1, u"soir"_s);
            } else if (TargetLanguage == TargetItalian) {
                silent(i);
                wordOf(a)->AddFeature(FeatKeptInPlace);
            }
        } else if (textIs(i, u"on") && textIn(a, DayParts)) {
            // On Monday morning.
            if (german) {
                render(i, u"am $3"_s);
                setGroupCase(a, CaseDative);
            }
        } else {
            // In 1990: German names the year as "im Jahr 1990".
            if (german && textIs(i, u"in") && WordHasFeature(a, FeatYear) && IsOneWordNounGroup(a))
                render(i, u"im Jahr"_s);
            // By 1990.
            const bool limit = (w->HasFeature(FeatClockTime) || w->HasFeature(FeatYear) ||
                                (value(i) >= FirstLimitYear && value(i) <= LastLimitYear)) &&
                               IsNounGroupLast(i);
            if (limit && textIs(GetGroupFirst(i) - 1, u"by")) {
                const int by = GetGroupFirst(i) - 1;
                if (polish) {
                    render(by, u"do $2"_s);
                    setGroupCase(i, CaseGenitive);
                } else if (german) {
                    render(by, u"bis $4"_s);
                    setGroupCase(i, CaseAccusative);
                }
            }
            if (w->HasFeature(FeatYear) && WordHasFeature(b, FeatMonthName)) {
                // May 1990.
                wordOf(b)->SetWordClass(ClassEnNounSingular);
                wordOf(b)->IncludeFeatures(FeatureSetOf({FeatNoModifierAgreement, FeatGroupHead}));
            } else if (IsCardinalNumeral(i) && IsNounGroupLast(i)) {
                renderClockTime(i);
            }
        }
        // May 1990: the month is no modifier of the year.
        if (WordHasFeature(i, FeatMonthName) && WordHasFeature(i + 1, FeatYear)) {
            wordOf(i)->ExcludeFeature(FeatNounModifier);
            wordOf(i)->AddFeature(FeatKeptInPlace);
        }
    }
    if (!german) return;
    for (int i = 0; i + 1 < words->GetCount(); ++i) {
        const int a = i + 1;
        // In March, in March 2020: "im März".
        if (textIs(i, u"in") && categoryOf(i) == CatPreposition && wordOf(i)->ProducesOutput &&
            WordHasFeature(a, FeatMonthName) && IsNounGroupFirst(a) &&
            (GetGroupLast(a) == a || (GetGroupLast(a) == a + 1 && WordHasFeature(a + 1, FeatYear)))) {
            render(i, u"im $3"_s);
            wordOf(i)->FixedRendering = u"im"_s;
            setGroupCase(a, CaseDative);
            continue;
        }
        // A day before its month is the ordinal "12. August"; "until", "till" and "by" before it are "bis
        // zum", "from" is "vom" (the span's "to" is written with the span).
        TBaseExprWord* day = wordOf(i);
        if (!WordHasFeature(a, FeatMonthName) || !InSameGroup(i, a) || day->Text.isEmpty() ||
            !day->Text.back().isDigit() || value(i) < 1 || value(i) > LastDayOfMonth)
            continue;
        if (day->FixedRendering.isEmpty() || day->FixedRendering == day->Text)
            day->FixedRendering = day->Text + u'.';
        if (GetGroupFirst(i) != i || !IsValidIndex(i - 1) || categoryOf(i - 1) != CatPreposition ||
            !wordOf(i - 1)->ProducesOutput)
            continue;
        if (textIn(i - 1, u"<until><till><by>"_tags)) {
            render(i - 1, u"bis zum $3"_s);
            wordOf(i - 1)->FixedRendering = u"bis zum"_s;
            setGroupCase(i, CaseDative);
        } else if (textIs(i - 1, u"from")) {
            render(i - 1, u"vom $3"_s);
            wordOf(i - 1)->FixedRendering = u"vom"_s;
            setGroupCase(i, CaseDative);
        }
    }
}

} // namespace wf
