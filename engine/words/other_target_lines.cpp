// The line changes word generation makes for the targets without a form generator of their own
// (Polish, French, Italian, Spanish and the rest): codes that keep a word as written, replaced or dropped
// lines, and the values the lines are generated with.

#include "dictionary/grammar/grammar_codes.h"
#include "dictionary/rules/surface_rules.h"
#include "engine/engine_codes.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "engine/words/word_generation.h"
#include "foundation/language/language_table.h"
#include "foundation/settings/trans_settings.h"

#include <initializer_list>

namespace wf {

using namespace Qt::StringLiterals;

namespace {

constexpr QStringView KeepAsWritten = u"99"; // the generator leaves the line's word as it is
constexpr int FormImperative = 55;
constexpr int FormPoliteImperative = 27;
constexpr int FormAfterModalPolish = 72;
constexpr int FormRussianPoliteImperative = 71;
constexpr int FormRussianFuture = 70;

// One output line taken apart: the word to render and its grammar code. The adjust functions
// change either part, and text() puts the line together again.
struct TLine {
    QString word;
    QString code;
    // An empty code gives the bare word, so clearing the code is enough to drop the mark: pouvoir
    // with code 7 becomes "pouvoir *7", without a code "pouvoir".
    QString text() const { return code.isEmpty() ? word : word + u" *"_s + code; }
};

bool oneOf(const QString& text, std::initializer_list<QStringView> words) {
    for (QStringView w : words)
        if (text == w) return true;
    return false;
}

// A line without a code never counts as a verb, whatever its word is.
bool isVerbCode(const QString& code, int language) {
    return !code.isEmpty() && CodeCategory(code, language, false) == CatVerb;
}

// Drops the digits that tell homographs apart, so that sie2 and sie compare equal.
QString withoutDigits(const QString& text) {
    QString out;
    for (const QChar c : text)
        if (!c.isDigit()) out += c;
    return out;
}

// Works in two stages: first replacements that look at the lines together, then one walk that sets
// codes line by line. The walk must come last, because it reads the codes the first stage may have
// written.
void adjustFrench(TBaseExprWords& list, int i, QList<TLine>& lines, const TWordGrammar& g) {
    TBaseExprWord* w = list.GetWord(i);
    TBaseExprGroup* group = w->GetGroup();
    const bool inGroup = list.IsRealGroup(group);
    QStringList words;
    for (const TLine& l : lines)
        words << l.word;
    // Joining the words lets a phrase match whether it came as one line or as several.
    const QString joined = words.join(u' ');
    if (w->HasFeature(FeatFrenchPasAtEnd) && g.FormCode >= 1 && g.FormCode != 1) {
        struct TImpersonal {
            QStringView text;
            QStringView verb;
        };
        for (const TImpersonal& m :
             {TImpersonal{u"on peut", u"pouvoir"}, TImpersonal{u"il faut", u"falloir"},
              TImpersonal{u"on voit", u"voir"}, TImpersonal{u"on entend", u"entendre"}}) {
            if (joined != m.text) continue;
            // Only the last line is replaced: the single line "il faut" becomes "falloir *7",
            // while the two lines "il" and "faut" become "il" and "falloir *7".
            lines.last() = {m.verb.toString(), u"7"_s};
            break;
        }
    }
    if (lines.size() > 1 && lines.first().word == u"un"_s && g.Number == 2) lines.first().code = u"96"_s;
    // inGroup is tested before ArticleKind is read, so the group is looked into only when the list
    // confirms it as a real one. Removing the line moves "plus" to index 0, which the walk below
    // then sees as the first line.
    if (lines.size() > 1 && lines.first().word == u"le"_s && lines[1].word == u"plus"_s && inGroup &&
        group->ArticleKind == 1)
        lines.removeFirst();
    // Set by the first verb line other than être or devenir; each line after it is then kept as
    // written. Those two do not set it, so the lines behind them still go through the tests below.
    bool afterVerb = false;
    for (int k = 0; k < lines.size(); ++k) {
        TLine& l = lines[k];
        if (afterVerb) {
            l.code = KeepAsWritten.toString();
            continue;
        }
        if ((l.word == u"le"_s || l.word == u"la"_s) && k + 1 < lines.size() &&
            lines[k + 1].word.startsWith(u"même"_s) && lines[k + 1].code == u"4"_s)
            l.code = KeepAsWritten.toString();
        if (l.word == u"se"_s) {
            // The pronoun gets code 90 only as the first line, with a person set and one of the
            // three reflexive marks on the word. In any other case it stays a literal "se".
            const bool own = k == 0 && g.PersonNumber >= 1 &&
                             (w->HasFeature(FeatReflexiveVerb) || w->HasFeature(FeatReflexiveSubentry) ||
                              w->HasFeature(FeatWantsCTSubentry));
            l.code = own ? u"90"_s : KeepAsWritten.toString();
        }
        if (isVerbCode(l.code, LanguageFrench) && !oneOf(l.word, {u"être", u"devenir"})) afterVerb = true;
    }
}

// Code 6 is put on a leading "far" before the walk, so the verb test already sees it. From the
// first verb on, later lines are kept as written; essere is passed over for Italian only, Spanish
// has no such exception.
void adjustItalianSpanish(int target, QList<TLine>& lines) {
    if (target == LanguageItalian && !lines.isEmpty() && lines.first().word == u"far"_s)
        lines.first().code = u"6"_s;
    bool afterVerb = false;
    for (TLine& l : lines) {
        if (afterVerb) {
            l.code = KeepAsWritten.toString();
            continue;
        }
        if (isVerbCode(l.code, target) && !(target == LanguageItalian && l.word == u"essere"_s))
            afterVerb = true;
    }
}

// Changes the lines and also the values they are generated with: case, number, gender, person and
// form in g, and the text in before. The German replacements run first, so the general walk sees
// their results; the imperative and future forms are settled last.
void adjustPolish(TBaseExprWords& list, int i, QList<TLine>& lines, TWordGrammar& g, QString& before) {
    TBaseExprWord* w = list.GetWord(i);
    const TSettingsSnapshot& settings = list.Settings();
    const QString base = w->BaseForm;
    if (list.SourceLanguage == LanguageGerman) {
        // Taken before the loop, so the locative that a "denen" line may set does not turn the
        // pronoun branch on for later lines.
        const bool oblique = g.Case > CaseNominative;
        const bool afterPreposition =
            (i > 0 && list.GetWord(i - 1)->Category == CatPreposition) || w->HasFeature(FeatAfterPreposition);
        // sie and Sie are compared without their homograph digits, but ihr6 with its digit, since
        // only that reading of ihr is meant.
        const QString plainBase = withoutDigits(base);
        for (TLine& l : lines) {
            if (l.word == u"denen"_s) {
                l = {u"który"_s, u"52"_s};
                // A case already beyond the nominative is kept; only a missing or nominative one
                // becomes locative.
                if (g.Case <= CaseNominative) g.Case = CaseLocative;
            } else if (l.word == u"sie2"_s && g.Gender >= 0) {
                l = {u"one"_s, u"51"_s};
            } else if (l.word == u"wszystkie"_s && l.code == u"51"_s &&
                       oneOf(base, {u"alle", u"aller", u"sämtlich", u"sämtliche"})) {
                l = {u"wszystek"_s, u"52"_s};
            } else if (afterPreposition && oblique &&
                       (plainBase == u"sie"_s || plainBase == u"Sie"_s || base == u"ihr6"_s) &&
                       (l.code.isEmpty() || l.code == u"51"_s)) {
                // Polish has separate pronoun forms after a preposition (niej, nich beside jej,
                // ich), so the ready form is replaced by the nominative with code 51: "jej"
                // becomes "ona *51" and "ich" becomes "oni *51".
                if (l.word == u"jej"_s || l.word == u"ją"_s) l = {u"ona"_s, u"51"_s};
                if (l.word == u"ich"_s) l = {u"oni"_s, u"51"_s};
            }
        }
    }
    // The words kept so far, each with a space on both sides, so that the test for " się " matches
    // a whole word, also at the end of a longer line such as "bać się".
    QString sofar;
    for (int k = 0; k < lines.size(); ++k) {
        TLine& l = lines[k];
        if (k > 0 && l.word == u"się"_s && l.code.isEmpty()) {
            if (sofar.endsWith(u" się "_s)) {
                // Stepping k back makes the loop visit the line that moved into this place. l
                // refers to the removed element from here on, so the loop has to continue without
                // touching it.
                lines.removeAt(k--);
                continue;
            }
        }
        if (k > 0 && (l.word == u"się"_s || l.word == u"siebie"_s) && l.code == u"51"_s) l.code.clear();
        // The code 53 stays on the line while number and gender go into g. They hold for the whole
        // word, so the plural test for "wszystko" below also sees the new number.
        if (l.word == u"jedne"_s && l.code == u"53"_s) {
            l.word = u"jeden"_s;
            g.Number = 2;
            g.Gender = 1;
        }
        if (l.word == u"wszystko"_s && l.code == u"51"_s && g.Number == 2) l = {u"wszystek"_s, u"52"_s};
        // Once the form has changed it is no longer 1, so a second "być" line changes nothing
        // more.
        if (l.word == u"być"_s && w->HasFeature(FeatMarkedBe) && g.FormCode == 1)
            g.FormCode = FormAfterModalPolish;
        sofar += u' ' + l.word + u' ';
    }
    // Worked out once, before the branches below overwrite the form code it depends on.
    const bool imperative = g.FormCode == FormImperative || (g.FormCode == 5 && g.PersonNumber == 5);
    const bool russian = list.SourceLanguage == LanguageRussian;
    const int mood = settings.RusImperativeMood;
    // This branch comes first, so the Polish setting wins over any Russian mood. Person and number
    // stay as they are, and the two features suppress only the "proszę ", not the form.
    if (imperative && (settings.PlImperativProszeXxPl || (russian && mood == 5))) {
        g.FormCode = FormPoliteImperative;
        if (!w->HasFeature(FeatNoProszeBeforeImperative) && !w->HasFeature(FeatNoProsze))
            before = u"proszę "_s;
    } else if (imperative && russian && mood <= 4) {
        // The Russian polite imperative as a Polish third person: singular or plural, man or woman.
        static constexpr int persons[] = {3, 3, 6, 6, 10};
        static constexpr int genders[] = {0, 3, 0, 3, 0};
        // mood is the index into both tables, which have one slot for each mood from 0 to 4: mood
        // 3 gives person 6 with subject gender 3, mood 4 person 10 with gender 0.
        g.FormCode = FormRussianPoliteImperative;
        g.PersonNumber = persons[mood];
        g.SubjectGender = genders[mood];
    } else if (imperative && russian && mood == 6) {
        // Mood 6 changes the person only; the form code remains the imperative it was.
        g.PersonNumber = 2;
    }
    if (russian && settings.RuFutureTense == 1 && g.FormCode == 3) g.FormCode = FormRussianFuture;
}

// Polish to Russian: the second-person imperative in the form the setting chooses.
void adjustRussian(TBaseExprWords& list, TWordGrammar& g) {
    if (list.SourceLanguage != LanguagePolish) return;
    // Form 52 counts whatever its person. A mood other than 1 or 2 leaves g as it came.
    if (!((g.FormCode == 5 && g.PersonNumber == 2) || g.FormCode == 52)) return;
    const int mood = list.Settings().PlImperativeMoodPlRu;
    if (mood == 1) {
        g.FormCode = 5;
        g.PersonNumber = 5;
    } else if (mood == 2) {
        g.FormCode = FormPoliteImperative;
    }
}

} // namespace

// Splits each input line into word and code, lets the target's own function change them, and joins
// them again. g is both read and changed, so the caller has to use its new values with the
// returned lines. A target without a branch here gets its lines back with g unchanged.
QStringList AdjustOtherTargetLines(TBaseExprWords& list, int i, const QStringList& input, TWordGrammar& g,
                                   QString& before) {
    // Cleared for every target, because only the Polish branch fills it and a text from an earlier
    // call would otherwise remain.
    before.clear();
    const int target = list.TargetLanguage;
    const TSettingsSnapshot& settings = list.Settings();
    QList<TLine> lines;
    for (const QString& text : input) {
        TLine l;
        SplitRenderingLine(text, l.word, l.code);
        lines << l;
    }
    // Moves the plural address to the third person: person 5 becomes 6 and form 10 becomes 6. Each
    // word is converted with the already converted word before it as context, empty for the first
    // line.
    if (target == LanguageSpanish && settings.EsOutputText == 1) {
        if (g.PersonNumber == 5) g.PersonNumber = 6;
        if (g.FormCode == 10) g.FormCode = 6;
        QString preceding;
        for (TLine& l : lines) {
            l.word = SpanishPluralAddress(l.word, preceding, list.GetWord(i)->BaseForm, 1);
            preceding = l.word;
        }
    }
    if (target == LanguageFrench) adjustFrench(list, i, lines, g);
    if (target == LanguageItalian || target == LanguageSpanish) adjustItalianSpanish(target, lines);
    if (target == LanguagePolish) adjustPolish(list, i, lines, g, before);
    if (target == LanguageRussian) adjustRussian(list, g);
    QStringList out;
    for (const TLine& l : lines)
        out << l.text();
    return out;
}

} // namespace wf
