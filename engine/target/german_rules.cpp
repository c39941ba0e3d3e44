// The German surface rules: verb-final clauses, compounds, infinitives and the parts of split verb
// forms, hyphenated compounds and preposition + article contractions. Word by word the rendering keeps
// the English order; these rules give it German clause structure.

#include "engine/target/german_rules.h"

#include "dictionary/grammar/closed_word_lists.h"
#include "engine/engine_codes.h"
#include "engine/sentences/base_expression.h"
#include "engine/sentences/expressions.h"
#include "engine/target/target_codes.h"
#include "engine/target/target_rules.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "foundation/language/language_table.h"
#include "foundation/text/case_patterns.h"
#include "foundation/text/letter_classes.h"
#include "foundation/text/text_lists.h"
#include "foundation/text/text_primitives.h"

#include <algorithm>

namespace wf {

using namespace Qt::StringLiterals;

QString TextBeforePosition(const QString& text, int pos) {
    return pos > 0 ? text.left(pos - 1) : QString();
}

namespace {

// German verb-form codes of the generator.
constexpr int FormInfinitive = 17;
constexpr int FormZuInfinitive = 19;
constexpr int FormSoebenPresent = 61;
constexpr int FormZuSeinHaben = 62;
constexpr int FormPerfectInfinitive = 63;
constexpr int FormSoebenPast = 71;
constexpr int FormPluperfectInfinitive = 72;
constexpr int FormLastFinite = 16;
constexpr int FormLastNonFinite = 21;

constexpr int ArticleDefinite = 1;
// A group with this target verb form keeps its verb in place even in a verb-final clause.
constexpr int TargetVerbFormKeptInPlace = 13;

// How far the governing verb of an infinitive may stand.
constexpr int GoverningVerbMaxBack = 7;
constexpr int GoverningVerbMaxAhead = 3;
// A contraction feeds at most this many further passes over one word.
constexpr int ContractionRepeatLimit = 4;

// Relative and comparative words that open no verb-final clause.
const TTagList NoClauseBaseForms{u"<który3><jaki0><jaki0S><jaki4><like2>"};
const QString SubordinatingTranslations =
    u"<bevor><dass><daß><ehe><falls><indem><nachdem><ob><obgleich><obschon><obwohl><obzwar><seitdem><sobald>"
    "<sofern><solange><sooft><soviel><soweit><sowenig><sowie><weil><wenn><wenngleich><wennschon><wiewohl>"
    "<wohingegen><zumal da>"_s;
const QString ConjunctionTranslations = u"<bis><da><damit><Ehe><je><seit><ungeachtet><während><zumal>"_s;
const QString QuestionAndRelativeTranslations =
    u"<was><wer><wessen><wem><wen><was für ein><was für><welcher><wo><woher><wohin><wobei><wann><um wie viel "
    u"Uhr><warum>"
    "<weshalb><weswegen><wieso><wieviel><wie><wie lange><wie viel><wie viele><wie weit><wie oft><wann immer><wo immer><was auch immer><wer auch immer><denen><dessen><deren><derer>"_s;
const QString MarkedQuestionTranslations =
    u"<wo><woher><wohin><wobei><wann><warum><weshalb><weswegen><wieso><wieviel><wenn><wann immer><wo immer>"_s;
// Question pronouns that open a dependent clause set off by a comma ("Ich weiß nicht, was er will").
const QString MarkedQuestionPronouns = u"<was><wer><wen><wem><wessen>"_s;
const QString ImpersonalWords =
    u"<wolno11><wolno12><wolno21><wolno22><można><trzeba><widać><słychać><należy1><należało1><można było>"
    "<trzeba było><widać było><słychać było><potrzeba>"_s;
const QString BareInfinitiveVerbs =
    u"<werden><wollen><wollen1><sollen><dürfen><können><müssen><mögen><sollen><wollen><bleiben><lassen><"
    u"fühlen>"
    "<hören><sehen><spüren><machen><finden><gehen><fahren><kommen><lernen><lehren><helfen>"_s;
const QString InfinitiveToEndVerbs =
    u"<dürfen><können><mögen><müssen><sollen><wollen><lassen><versuchen><brauchen><aufhören><anfangen>"
    "<beginnen><im Begriff sein><gehen><laufen><kommen><lernen><lehren><helfen><fahren><dabei sein><scheinen>"_s;
const TTagList PurposeWords{u"<in order to><in order not to><as to><so as to>"};
const TTagList ToWords{u"<to><in order to><in order not to><as to><so as to>"};
const TTagList DemonstrativeBaseForms{u"<this><that1><these><those>"};
const TTagList FailContinueSucceed{u"<fail><continue><succeed>"};
const QString FixedUm = u"um"_s;
const QString Comma = u","_s;
const QString ZuSein = u"zu sein"_s;
const QString ZuHaben = u"zu haben"_s;
const QString Dashes = u"-\u0096\u00AD\u2012\u2013"_s;

bool isGerman(const TBaseExpression& s) {
    return s.TargetLanguage == TargetGerman;
}

bool englishSource(const TBaseExpression& s) {
    return s.SourceLanguage == LanguageEnglish;
}

// Case-sensitive test of a text in a tag list; an empty text is in none.
bool inTags(const QString& text, const QString& list) {
    return !text.isEmpty() && IsWordInTagList(text, list, false, false);
}

TBaseExprWord* wordAt(TBaseExpression& s, int i) {
    return s.GetWords()->GetWord(i);
}

TBaseExprGroup* groupAt(TBaseExpression& s, int i) {
    TBaseExprWords* words = s.GetWords();
    return s.IsValidIndex(i) ? words->WordAt(i)->GetGroup() : words->GetEmptyGroup();
}

bool isComma(TBaseExpression& s, int i) {
    return s.WordIs(i, Comma);
}

bool producesOutput(TBaseExpression& s, int i) {
    return s.IsValidIndex(i) && wordAt(s, i)->ProducesOutput;
}

QString trimmedEnd(const QString& text) {
    qsizetype n = text.size();
    while (n > 0 && text[n - 1].isSpace())
        --n;
    return text.left(n);
}

QString withoutTrailingBlanksAndDashes(const QString& text) {
    qsizetype n = text.size();
    while (n > 0 && (text[n - 1].isSpace() || Dashes.contains(text[n - 1])))
        --n;
    return text.left(n);
}

QString withoutLeadingBlanks(const QString& text) {
    qsizetype n = 0;
    while (n < text.size() && text[n].isSpace())
        ++n;
    return text.mid(n);
}

// Trims the visible before- or after-text of a punctuation record (the override when one is set).
void trimAfter(TBeforeAfter& record) {
    if (record.AfterOverridden)
        record.AfterOverride = record.AfterOverride.trimmed();
    else
        record.After = record.After.trimmed();
}

void trimBefore(TBeforeAfter& record) {
    if (record.BeforeOverridden)
        record.BeforeOverride = record.BeforeOverride.trimmed();
    else
        record.Before = record.Before.trimmed();
}

// The text between words i and i+1 goes, so that the two outputs join.
void closeGap(TBaseExpression& s, int i) {
    trimAfter(s.GetWords()->GetBeforeAfter(i));
    trimBefore(s.GetWords()->GetBeforeAfter(i + 1));
}

bool startsWithUpper(const QString& text) {
    return !text.isEmpty() && text.front().isUpper();
}

// Whole text in capitals (and some letter in it).
bool isAllCapitals(const QString& text) {
    bool letter = false;
    for (const QChar c : text) {
        if (!c.isLetter()) continue;
        letter = true;
        if (c.isLower()) return false;
    }
    return letter;
}

// The source text of word i whose case a rendering copies.
QString sourceTextOf(const TBaseExprWord* w) {
    return w->SurfaceText.isEmpty() ? w->Text : w->SurfaceText;
}

bool inFormSet(int code) {
    return (code >= 1 && code <= FormLastFinite) || code == FormSoebenPresent || code == FormZuSeinHaben ||
           code == FormSoebenPast || code == FormPluperfectInfinitive;
}

// A verb-final clause start (FeatVerbFinalClauseStart) at word i or before it in its clause.
bool inVerbFinalClause(TBaseExpression& s, int i) {
    if (s.FindFeaturesBackward(i, FeatureSetOf({FeatVerbFinalClauseStart})) >= 0) return true;
    // A clause taken up again after a relative clause set into it is verb-final when the clause it began was
    // ("dass der Artikel, den Sie bestellt haben, nicht mehr vorrätig ist").
    const int c = s.GetClauseFirst(i);
    if (!englishSource(s) || c <= 0) return false;
    // A second conjunct joined by "and" or "or" without a comma to a verb-final clause is verb-final too
    // ("dass er zu Hause war und nichts gehört hatte", "wenn es regnet und der Wind stark ist").
    if (s.WordInList(c, u"<and><or>"_tags, true) && !s.WordIs(c - 1, u","_s) && inVerbFinalClause(s, c - 1))
        return true;
    if (!s.WordHasFeature(c, FeatClauseResumesEarlier)) return false;
    const int relative = s.GetClauseFirst(c - 1);
    return relative > 0 && relative < c && s.WordHasFeature(relative, FeatRelativeClauseStart) &&
           inVerbFinalClause(s, relative - 1);
}

// Feature 134 on word i or on any word before it.
bool keepsVerbTogether(TBaseExpression& s, int i) {
    for (int k = i; k >= 0; --k)
        if (s.WordHasFeature(k, FeatKeepGermanVerbTogether)) return true;
    return false;
}

// The first condition of NeedsGermanVerbFinal: the clause is verb-final.
bool verbFinalClause(TBaseExpression& s, int i) {
    const TBaseExprWord* w = wordAt(s, i);
    return groupAt(s, i)->TargetVerbForm != TargetVerbFormKeptInPlace && !w->HasFeature(FeatQuestionVerb) &&
           inVerbFinalClause(s, i);
}

QString collapseBlanks(const QString& text) {
    return SingleSpaced(text).trimmed();
}

QString joinParts(std::initializer_list<QString> parts) {
    // The texts with one blank between them, runs of blanks made one and the ends trimmed. An empty text
    // would only add a blank next to another (or at the start), which the collapsing takes out again: it is
    // left out, and most joins then have no run of blanks left to collapse.
    qsizetype size = 0;
    for (const QString& item : parts)
        size += item.size() + 1;
    QString text;
    text.reserve(size);
    for (const QString& item : parts) {
        if (item.isEmpty()) continue;
        if (!text.isEmpty()) text += u' ';
        text += item;
    }
    return collapseBlanks(text);
}

// A part takes the case of word i's source: all capitals, title case, else as it is.
QString caseOfSource(const TBaseExprWord* w, const QString& text) {
    if (w->UpperCaseMark) return text.toUpper();
    if (w->TitleCaseMark) return ApplyCasePattern(text, CaseTitle, true);
    return text;
}

// The governing verb test of an infinitive: a verb, an impersonal word or a word with feature 42, 43 or 221.
// The German infinitive of an English modal the analysis rendered "hätte" ("should have told": sollen),
// or an empty text for any other word.
QString counterfactualModal(TBaseExpression& s, int k) {
    if (s.WordInList(k, u"<should><shouldst><ought>"_tags)) return u"sollen"_s;
    if (s.WordInList(k, u"<could><couldst>"_tags)) return u"können"_s;
    if (s.WordInList(k, u"<need>"_tags)) return u"müssen"_s;
    return QString();
}

bool governsInfinitive(TBaseExpression& s, int k) {
    return s.IsVerb(k) || s.WordInList(k, ImpersonalWords) ||
           s.WordHasAnyFeature(k, FeatureSetOf({FeatPerfect, FeatProgressive, FeatRenderedAsVerb}));
}

// "as" opening a clause of its own with a subject and its verb tells what happened meanwhile ("Sie lächelte,
// als sie die Tür öffnete"): the clause is verb-final. An "as" of a comparison ("as fast as we could", "the
// same as") is not.
bool temporalAs(TBaseExpression& s, int i) {
    if (!s.WordIs(i, u"as"_s)) return false;
    for (int k = std::max(0, i - 4); k < i; ++k)
        if (s.WordInList(k, u"<as><as1><so><such><same><just>"_tags)) return false;
    const int k = s.FindOutputWord(i + 1, false);
    if (k < 0 || !s.IsWordInGroup(k) || !s.IsInSubjectGroup(k, false)) return false;
    const int v = s.FindOutputWord(s.GetGroupLast(k) + 1, false);
    return v > 0 && s.IsVerb(v);
}

} // namespace

QString GermanWhereCompound(const QString& preposition) {
    static const TTagList formsOne{
        u"<an><auf><aus><bei><durch><für><gegen><hinter><in><mit><nach><neben><über><um>"
        u"<unter><von><vor><zu><zwischen>"};
    if (!IsWordInTagList(preposition, formsOne, false, false)) return QString();
    const bool vowel = QStringView(u"aeiouäöü").contains(preposition.front());
    return (vowel ? u"wor"_s : u"wo"_s) + preposition;
}

// ---- 1. verb-final clauses ----

void MarkGermanSubordinateClauses(TBaseExpression& s) {
    if (!isGerman(s) || !s.GetWords()) return;
    const QString conjunctions = ConjunctionOrCommaList(s.SourceLanguage);
    const int count = s.GetWords()->GetCount();
    // "desto" ends the clause of "je" before it.
    if (englishSource(s) && s.WordIs(0, u"the2"_s))
        for (int i = 1; i < count; ++i)
            if (s.WordIs(i, u"the3"_s)) wordAt(s, i)->AddFeature(FeatClauseStart);
    for (int i = 0; i < count; ++i) {
        TBaseExprWord* w = wordAt(s, i);
        const bool clauseInitial =
            w->HasFeature(FeatClauseStart) ||
            (s.WordHasFeature(i - 1, FeatClauseStart) && s.WordInList(i - 1, conjunctions));
        // The main translation is looked at only where it can decide something.
        if (!clauseInitial) {
            if (englishSource(s) && w->Category == CatConjunction && s.WordInList(i, u"<after><before>"_tags)) {
                const QString m = s.MainTranslationOf(i);
                if (m == u"nachdem"_s || m == u"bevor"_s) w->AddFeature(FeatVerbFinalClauseStart);
            }
            continue;
        }
        if (s.BaseFormInList(i, NoClauseBaseForms)) continue;
        // "Who opened the door?": a question word that opens a question as its subject opens the main clause,
        // with the verb second ("Wer hat die Tür geöffnet?").
        if (englishSource(s) && i == s.FindOutputWord(0, false) && s.SentenceEndContains(u"?"_s) &&
            s.WordInList(i, u"<who><what>"_tags, true) && s.IsVerb(s.FindOutputWord(i + 1, false)))
            continue;
        // The clause behind "je" and its comparative is verb-final ("Je härter du ihn drängst, ..."), also
        // one whose comparative opens a noun group ("Je mehr Geld er verdient, ...").
        if (englishSource(s) && s.WordIs(0, u"the2"_s)) {
            bool commaBefore = false;
            for (int k = 1; k < i && !commaBefore; ++k)
                commaBefore = isComma(s, k);
            if (!commaBefore) {
                w->AddFeature(FeatVerbFinalClauseStart);
                continue;
            }
        }
        const QString m = s.MainTranslationOf(i);
        // A "der" alone in its group is the relative pronoun, unless it is an article left without its noun.
        const bool opens =
            inTags(m, SubordinatingTranslations) ||
            (w->Category == CatConjunction && inTags(m, ConjunctionTranslations)) ||
            inTags(m, QuestionAndRelativeTranslations) ||
            (m == u"der"_s && w->ProducesOutput && s.IsOneWordNounGroup(i) && w->Category != CatDeterminer) ||
            m == u"noch"_s ||
            (m == u"als"_s && englishSource(s) &&
             (s.WordIs(i, u"when"_s) ||
              (w->Category == CatConjunction && !s.WordInList(i, u"<as><than>"_tags)) || temporalAs(s, i)));
        if (!opens) continue;
        w->AddFeature(FeatVerbFinalClauseStart);
        if (inTags(m, MarkedQuestionTranslations) || temporalAs(s, i)) w->AddFeature(FeatCommaClauseStart);
        if (inTags(m, MarkedQuestionPronouns) && i > 0) w->AddFeature(FeatCommaClauseStart);
        // "how" opening a clause in the sentence asks indirectly ("Ich weiß nicht, wie es zu öffnen ist");
        // the "wie" of a comparison opens no clause.
        if (englishSource(s) && i > 0 && m.startsWith(u"wie"_s) &&
            s.WordInList(i, u"<how><how much><how many><how long><how far><how often>"_tags) &&
            w->HasFeature(FeatClauseStart))
            w->AddFeature(FeatCommaClauseStart);
    }
}

// ---- 2. compounds ----

void JoinGermanCompounds(TBaseExpression& s) {
    if (!isGerman(s) || !s.GetWords()) return;
    const int count = s.GetWords()->GetCount();
    for (int i = 0; i + 1 < count; ++i) {
        TBaseExprWord* w = wordAt(s, i);
        int kind = w->TranslationInfo.JoinKind;
        if (kind < 1 || kind > 3) continue;
        TBaseExprWord* next = wordAt(s, i + 1);
        // Nothing joins a token that is not language ("die Datei report.pdf", "Version 2.4.1").
        if (next->HasFeature(FeatAddressToken)) continue;
        QString n = withoutLeadingBlanks(next->OutputText);
        const QString token = n.trimmed();
        if (!token.isEmpty() && !token.contains(u' ') && startsWithUpper(token) && isAllCapitals(token))
            kind = 3;
        switch (kind) {
        case 1:
            w->OutputText = trimmedEnd(w->OutputText);
            n = LowerFirstChar(n);
            break;
        case 2:
            w->OutputText = withoutTrailingBlanksAndDashes(w->OutputText);
            n = LowerFirstChar(n);
            break;
        default:
            if (trimmedEnd(w->OutputText).endsWith(u"gang"_s, Qt::CaseInsensitive)) {
                w->OutputText = withoutTrailingBlanksAndDashes(w->OutputText) + u's';
                n = LowerFirstChar(n);
            } else {
                w->OutputText = trimmedEnd(w->OutputText);
                if (!w->OutputText.endsWith(u'-')) w->OutputText += u'-';
            }
            break;
        }
        closeGap(s, i);
        next->OutputText = n;
    }
}

// ---- verb parts and the middle field ----

bool HasGermanVerbParts(TBaseExpression& s, int i) {
    if (!s.IsValidIndex(i)) return false;
    TBaseExprWord* w = wordAt(s, i);
    if (!w->ProducesOutput || w->Translations.GetCount() >= 2 || w->TranslationInfo.MainForm.isEmpty())
        return false;
    const int recorded = w->GenerationRecord.VerbFormCode;
    if (s.IsVerb(i) || inFormSet(w->TargetFormCode)) return true;
    if (w->TargetFormCode < 1 && inFormSet(recorded)) return true;
    if (w->HasFeature(FeatRenderedAsVerb) && !(recorded >= FormInfinitive && recorded <= FormLastNonFinite))
        return true;
    return s.IsFiniteVerb(i) && s.IsWordInGroup(i) && s.WordCategoryIs(s.GetGroupFirst(i), CatVerb);
}

bool NeedsGermanVerbFinal(TBaseExpression& s, int i) {
    if (!HasGermanVerbParts(s, i)) return false;
    if (verbFinalClause(s, i)) return true;
    const QString& auxiliary = wordAt(s, i)->TranslationInfo.Auxiliary;
    return !auxiliary.isEmpty() && !keepsVerbTogether(s, i) && auxiliary != ZuSein && auxiliary != ZuHaben;
}

namespace {

// The words from m to the end of the sentence are a "please" or a person addressed: a first name, or a person
// noun without a determiner ("darling", "Mr Smith").
bool isAddressTail(TBaseExpression& s, int m) {
    if (!s.IsValidIndex(m)) return false;
    int last = s.GetWords()->GetCount() - 1;
    while (last > m && !producesOutput(s, last))
        --last;
    if (s.WordIs(m, u"please"_s) && last == m) return true;
    if (!s.IsInNounGroup(m) || s.GetGroupFirst(m) != m || s.GetGroupLast(m) != last) return false;
    const int head = s.GetNounGroupHead(m);
    if (s.GroupKindIs(m, KindVocative)) return true;
    if (s.WordCategoryIs(m, CatDeterminer) || s.WordCategoryIs(m, CatPronoun)) return false;
    return s.WordHasFeature(head, FeatFirstName) || (s.WordHasFeature(head, FeatPerson) && last - m <= 1) ||
           (s.GroupKindIs(m, KindNoFunction) && s.WordCategoryIs(head, CatNoun) && last == m);
}

// Stop rules 1-5 and 7 of the middle-field walk at a (n = a+1, m = a+2); 6 lets the walk go on at once.
bool fieldEndsAfter(TBaseExpression& s, int verb, int a) {
    const int n = a + 1;
    const int m = a + 2;
    const bool english = englishSource(s);
    // A dash or a semicolon after a closes its clause ("Du kannst ... nicht haben und essen – entweder ...").
    if (english && (s.WordIs(n, u"–"_s) || s.WordIs(n, u"—"_s) || s.WordIs(n, u";"_s))) return true;
    // 1.
    if (s.WordHasAnyFeature(
            n, FeatureSetOf({FeatVerbFieldBreak, FeatUmOpenerOrUmInfinitive, FeatBeforeZuInfinitive})))
        return true;
    const bool commaNext = isComma(s, n);
    // 2. a clause break
    if (commaNext && !s.WordHasFeature(verb, FeatMovedInfinitiveVerb) &&
        (s.WordCategoryIs(s.SkipAdverbs(m, false), CatConjunction) ||
         s.WordHasFeature(m, FeatUmOpenerOrUmInfinitive)) &&
        !(english && s.WordIs(m, u"and"_s)))
        return true;
    // 3.
    if (commaNext) {
        if (s.IsPrepositionBeforeGroup(m, false) && s.IsWordInGroup(a + 3) && s.GetGroupLast(a + 3) >= a + 4)
            return true;
        if (s.IsInBareNounGroup(m)) {
            const int after = s.GetGroupLast(m) + 1;
            if (s.IsInBareNounGroup(after) && s.IsPastParticiple(after)) return true;
        }
        if (s.IsParticiple(m) && !s.IsVerbWord(m) && s.IsNounGroupFirst(a + 3)) return true;
    }
    // 4.
    if (english) {
        // A "please" or a name or person addressed at the end of the sentence stays outside the verb bracket
        // ("Kannst du das Fenster öffnen, Tom?", "Könnten wir bitte die Rechnung haben?").
        if (commaNext && isAddressTail(s, m)) return true;
        if (s.WordInList(n, ToWords) && s.IsInfinitive(m) && s.IsInBareNounGroup(a + 3) &&
            s.GetClauseLast(a + 3) >= a + 5)
            return true;
        // A zu-infinitive with nothing of its own before a that-clause or the sentence end stands behind the
        // verb bracket: "Es tut uns leid zu hören, dass ...", "Sie hat entschieden zu gehen".
        if (s.WordInList(n, ToWords) && s.IsInfinitive(m) && !s.WordHasFeature(verb, FeatMovedInfinitiveVerb) &&
            s.IsClauseEnd(m) && (s.WordCategoryIs(m + 1, CatConjunction) || !s.IsValidIndex(m + 1)) &&
            s.IsVerbWord(verb) && verb < n)
            return true;
        if (commaNext && s.WordIs(m, u"so"_s)) return true;
        if (commaNext && s.IsInPrepositionalGroup(a) && s.IsGroupLast(a) && s.IsInBareNounGroup(m)) {
            const int after = s.GetGroupLast(m) + 1;
            if ((s.WordIs(after, u"as"_s) || s.WordIs(after, u"like"_s) ||
                 s.WordsAre(after, {u"such"_s, u"as"_s})) &&
                s.IsValidIndex(s.FindFiniteVerb(n, false)))
                return true;
        }
        if (commaNext && s.IsWordInGroup(a) && s.IsGroupLast(a) && s.IsPrepositionBeforeGroup(m, false) &&
            s.WordClassIs(s.GetGroupLast(m + 1), ClassEnIngForm)) {
            const int after = s.GetGroupLast(m + 1) + 1;
            if (s.IsInBareNounGroup(after) || s.IsPrepositionBeforeGroup(after, false)) return true;
        }
        if (commaNext && s.HasIngFormMark3(m) && s.IsNounGroupFirst(s.SkipAdverbsAndNegations(a + 3, false)))
            return true;
    }
    // 5.
    if (s.IsPrepositionBeforeGroup(n, false) && s.WordHasFeature(s.GetNounGroupHead(m), FeatRelativePronoun))
        return true;
    if (s.IsInBareNounGroup(n) && s.WordHasFeature(s.GetNounGroupHead(n), FeatRelativePronoun)) return true;
    // 6.
    if (s.IsNounGroupFirst(a) && s.WordCategoryIs(a, CatDeterminer) && isComma(s, a - 1)) return false;
    if (commaNext && s.IsInPrepositionalGroup(a) && s.IsGroupLast(a) && s.IsInBareNounGroup(m) &&
        s.IsInBareNounGroup(s.GetGroupLast(m) + 2) && s.IsValidIndex(s.FindFiniteVerb(n, false)))
        return false;
    // 7.
    if (!english) return false;
    if (s.WordCategoryIs(n, CatPreposition) && s.WordClassIs(m, ClassEnIngForm) &&
        s.BaseFormInList(m, FailContinueSucceed) && s.WordIs(a + 3, u"to"_s) &&
        (s.WordHasFeature(a + 3, FeatUmOpenerOrUmInfinitive) || s.IsInfinitive(a + 4)))
        return true;
    if (s.WordIs(n, u"without"_s) && s.IsInPrepositionalGroup(m)) {
        const int after = s.GetGroupLast(m) + 1;
        if (s.WordClassIs(after, ClassEnIngForm) &&
            (s.WordHasFeature(after + 1, FeatUmOpenerOrUmInfinitive) ||
             s.IsInfinitive(s.FindOutputWord(after + 1, false))))
            return true;
    }
    return commaNext && s.WordClassIs(m, ClassEnIngForm) && s.HasIngFormMark3(m);
}

} // namespace

int FindGermanVerbFieldEnd(TBaseExpression& s, int verb, int start, int limit) {
    int a = start;
    while (a < limit && !fieldEndsAfter(s, verb, a))
        ++a;
    if (isComma(s, a)) --a;
    return a;
}

void MoveGermanWordToClauseEnd(TBaseExpression& s, int a, int b) {
    if (!s.IsValidIndex(a)) return;
    TBaseExprWords* words = s.GetWords();
    const int before = s.FindOutputWord(a - 1, true);
    if (s.IsPastParticiple(before) && s.IsInNounGroup(before)) {
        bool nounFollows = false;
        for (int k = a + 1; k < b && s.IsValidIndex(k); ++k)
            nounFollows = nounFollows || s.IsInNounGroup(k);
        const int first = s.FindOutputWord(a + 1, false);
        if (nounFollows && first < b && s.IsValidIndex(first))
            words->WordAt(first)->AddFeature(FeatCommaClauseStart);
    }
    TBaseExprWord* w = words->WordAt(a);
    if (s.IsValidIndex(b - 1)) w->TakeSubExpressions(words->WordAt(b - 1));
    if (s.IsValidIndex(a + 1)) {
        for (const TFeature feature : {FeatCommaClauseStart, FeatBeforeZuInfinitive}) {
            if (!w->HasFeature(feature)) continue;
            w->ExcludeFeature(feature);
            words->WordAt(a + 1)->AddFeature(feature);
        }
    }
    words->MoveWord(a, b, true, true);
}

// ---- 3. infinitives ----

namespace {

// Step 6: a zu-infinitive that ends a purpose clause ("um ... zu kaufen"). True when it moved.
bool placeZuInfinitive(TBaseExpression& s, int a, int clauseFirst) {
    TBaseExprWords* words = s.GetWords();
    const int count = words->GetCount();
    const bool english = englishSource(s);
    TBaseExprWord* marked = nullptr;
    const int next = s.SkipAdverbs(a + 1, false);
    // After a question word that opens the infinitive's clause ("wie es zu öffnen") the comma stands before
    // that word, none after it.
    const bool questionOpens = english && s.IsValidIndex(a - 2) && !producesOutput(s, a - 1) &&
                               s.WordIs(a - 1, u"to"_s) && s.WordHasFeature(a - 2, FeatClauseStart) &&
                               s.WordInList(a - 2, u"<how><what><where><when><which><whether><why>"_tags);
    if (s.IsInBareNounGroup(next) && !s.IsInSubjectGroup(next, false) && !questionOpens) {
        marked = words->WordAt(a);
        if (s.IsValidIndex(a - 1) && (s.WordCategoryIs(a - 1, CatPreposition) ||
                                      s.WordCategoryIs(a - 1, CatConjunction) || !producesOutput(s, a - 1)))
            marked = words->WordAt(a - 1);
        // A verb phrase that took the "to" in ("is entitled to"): the comma opens the infinitive's own words
        // ("ist berechtigt, Zinsen zu verlangen").
        else if (english && s.IsValidIndex(a - 1) && s.IsVerb(a - 1) && producesOutput(s, a - 1) &&
                 wordAt(s, a - 1)->Text.endsWith(u" to"_s))
            marked = words->WordAt(next);
        marked->IncludeFeatures(FeatureSetOf({FeatBeforeZuInfinitive, FeatCommaClauseStart}));
    }
    const auto isPurpose = [&](int k) {
        return (english && s.WordInList(k, PurposeWords)) || wordAt(s, k)->FixedRendering == FixedUm;
    };
    int stop = -1;
    for (int k = a - 1; k >= clauseFirst && k >= 0; --k) {
        if (s.IsVerb(k) || s.IsInfinitive(k) || isPurpose(k)) {
            stop = k;
            break;
        }
    }
    if (stop < 0 || !isPurpose(stop)) {
        // The infinitive that completes an adjective or a noun ("unfähig, Sie zu erreichen", "die
        // Entscheidung, die Filiale zu schließen") closes its own words as a purpose does, after the comma
        // of its silent "to".
        const bool completes =
            english && marked && marked == words->WordAt(a - 1) && s.WordIs(a - 1, u"to"_s) &&
            s.IsValidIndex(a - 2) &&
            (s.WordCategoryIs(a - 2, CatAdjective) ||
             (s.IsInNounGroup(a - 2) && s.GetGroupLast(a - 2) == a - 2 && s.WordCategoryIs(a - 2, CatNoun)));
        if (!completes) return false;
        stop = a - 1;
    }
    int e = a;
    for (int k = a + 1;; ++k) {
        if (k >= count) {
            e = count;
            break;
        }
        if (s.WordHasFeature(k, FeatClauseStart)) {
            e = k;
            break;
        }
        const bool breakWord = (s.WordCategoryIs(k, CatConjunction) || isComma(s, k)) &&
                               !s.GroupKindIs(k + 1, KindCoordinatedPrepositional);
        const bool subjectStart = s.IsGroupFirst(k) && s.IsInSubjectGroup(k, false);
        if (breakWord || (s.WordCategoryIs(k, CatPreposition) && !s.WordIs(k, u"of"_s)) ||
            s.WordHasFeature(k, FeatUmOpenerOrUmInfinitive) || subjectStart)
            e = k;
        if (s.IsVerb(k) || s.IsInfinitive(k) || breakWord) break;
    }
    if (a >= e) return false;
    if (marked) marked->ExcludeFeatures(FeatureSetOf({FeatBeforeZuInfinitive, FeatCommaClauseStart}));
    words->WordAt(stop)->IncludeFeatures(FeatureSetOf({FeatUmOpenerOrUmInfinitive, FeatCommaClauseStart}));
    if (s.IsValidIndex(e)) words->WordAt(a)->TakeSubExpressions(words->WordAt(e));
    words->MoveWord(a, e, true, true);
    return true;
}

// Step 7: the infinitive goes behind the phrase that follows it.
void placeAfterPhrase(TBaseExpression& s, int a) {
    TBaseExprWords* words = s.GetWords();
    const int count = words->GetCount();
    int t = s.FindPhraseEnd(a + 1, true, true, true, false);
    if (s.IsClauseEnd(t - 1) && !s.WordCategoryIs(t - 1, CatConjunction)) {
        if (s.IsValidIndex(t) && s.IsInNounGroup(t - 1) &&
            s.BaseFormInList(s.GetNounGroupHead(t - 1), DemonstrativeBaseForms)) {
            t = s.GetGroupFirst(t - 1);
            if (s.WordCategoryIs(t - 1, CatPreposition)) --t;
        }
        if (a < t) words->MoveWord(a, std::min(t, count), true, true);
        return;
    }
    if (!s.IsInBareNounGroup(a + 1)) return;
    const int g = s.GetGroupLast(a + 1) + 1;
    bool before = g >= count || s.IsPrepositionBeforeGroup(s.SkipAdverbs(g, false), false);
    if (!before && isComma(s, g)) {
        const int x = s.SkipAdverbs(g + 1, false);
        before = s.IsInBareNounGroup(x) || s.IsPrepositionBeforeGroup(x, false) || isAddressTail(s, g + 1);
    }
    if (!before && s.GroupKindIs(g - 1, KindObject))
        before =
            s.WordHasAnyFeature(g, FeatureSetOf({FeatClauseStart, FeatVerbFieldBreak})) || s.IsFiniteVerb(g);
    if (before) {
        // An infinitive clause set off by a comma inside the subject ("Die Entscheidung, das Geschäft zu
        // schließen, überraschte alle") is closed by a comma before the verb that follows it.
        if (englishSource(s) && g < count && s.IsFiniteVerb(g) && s.IsValidIndex(a - 1) &&
            s.WordHasFeature(a - 1, FeatBeforeZuInfinitive) &&
            s.WordHasFeature(a - 1, FeatCommaClauseStart) && s.IsInSubjectGroup(a - 2, false))
            wordAt(s, g)->AddFeature(FeatCommaClauseStart);
        words->MoveWord(a, std::min(g, count), true, true);
        return;
    }
    if (s.IsPrepositionBeforeGroup(g, false) && s.IsClauseEnd(s.GetGroupLast(g + 1))) {
        const int last = s.GetGroupLast(g + 1);
        if (s.BaseFormInList(s.GetNounGroupHead(g + 1), DemonstrativeBaseForms))
            words->MoveWord(a, last == count - 1 ? count : g, true, true);
        else
            words->MoveWord(a, last + 1, true, true);
    }
}

// The "zu" infinitive at a, governed by verb d, goes behind the verb bracket that d closes: the walk of d's
// field stops before the word "opening" (between d and a). An infinitive with words of its own (up to end)
// goes behind them after a comma ("Er hat begonnen, Gitarre zu lernen"); a bare one stays where it is,
// without a comma ("Es hatte aufgehört zu regnen"). In a verb-final clause the infinitive stays inside ("bis
// die Leuchte blau zu blinken beginnt"): false, nothing done.
bool extraposeZuInfinitive(TBaseExpression& s, int d, int a, int opening, int end) {
    if (verbFinalClause(s, d)) return false;
    bool own = false;
    for (int k = a + 1; k <= end && !own; ++k)
        own = producesOutput(s, k);
    TBaseExprWord* first = wordAt(s, opening);
    first->AddFeature(FeatBeforeZuInfinitive);
    if (!own) return true;
    if (!first->GetOutputText().contains(u',')) first->AddFeature(FeatCommaClauseStart);
    wordAt(s, a)->TakeSubExpressions(wordAt(s, end));
    s.GetWords()->MoveWord(a, end + 1, true, true);
    return true;
}

bool isInfinitiveToPlace(TBaseExpression& s, int a) {
    TBaseExprWord* w = wordAt(s, a);
    if (w->ProducesOutput && s.IsInfinitiveForm(a)) return true;
    if (s.IsVerbGroupLast(a)) {
        const int first = s.GetGroupFirst(a);
        if (first != a && s.IsInfinitiveForm(first) && !producesOutput(s, first)) return true;
    }
    return s.IsOneWordNounGroup(a) && w->ProducesOutput && w->TargetFormCode == FormZuInfinitive;
}

} // namespace

namespace {

// Between the governing verb d and the infinitive a stands an infinitive marker written "um" (English "to" of
// purpose, "in order to").
bool purposeMarkerBetween(TBaseExpression& s, int d, int a) {
    for (int k = d + 1; k < a; ++k) {
        if (!producesOutput(s, k) || !s.WordInList(k, u"<to><in order to><so as to><in order not to>"_tags)) continue;
        const TBaseExprWord* w = wordAt(s, k);
        const QString text = (w->OutputText.isEmpty() ? s.MainTranslationOf(k) : w->OutputText).trimmed();
        if (text == u"um"_s || text.startsWith(u"um "_s)) return true;
    }
    return false;
}

// "ohne", "statt" or "anstatt" stands between governing verb d and infinitive a.
bool ohneBetween(TBaseExpression& s, int d, int a) {
    for (int k = d + 1; k < a; ++k)
        if (producesOutput(s, k) && inTags(s.MainTranslationOf(k), u"<ohne><statt><anstatt>"_s)) return true;
    return false;
}

// The words between governing verb d and its infinitive a and those the infinitive moves over up to end
// are objects with the definite article, a possessive or demonstrative, or pronouns, time adverbs and words
// that write nothing; at least one object stands there.
bool onlyDefiniteObjectsBetween(TBaseExpression& s, int d, int a, int end) {
    bool object = false;
    for (int k = d + 1; k <= end; ++k) {
        if (k == a) continue;
        if (!s.IsWordInGroup(k)) {
            // A time adverb the middle field put before the objects ("Wir konnten gestern die Tür nicht
            // öffnen").
            if (producesOutput(s, k) && !s.WordHasFeature(k, FeatTimeExpression)) return false;
            continue;
        }
        if (!s.IsInNounGroup(k) || s.IsInPrepositionalGroup(k) ||
            !s.GroupKindInSet(k, GroupKindSetOf({KindObject, KindFirstObject})))
            return false;
        const int first = s.GetGroupFirst(k);
        const int last = s.GetGroupLast(k);
        if (first <= a && last >= a) return false;
        const bool definite =
            groupAt(s, k)->ArticleKind == ArticleDefinite || s.WordCategoryIs(last, CatPronoun) ||
            s.WordInList(first, u"<my><your><his><her><its><our><their><this><that><these><those>"_tags);
        if (!definite) return false;
        object = true;
        k = last;
    }
    return object;
}

} // namespace

void PlaceGermanInfinitives(TBaseExpression& s) {
    if (!isGerman(s) || !s.GetWords()) return;
    TBaseExprWords* words = s.GetWords();
    int lastTreated = words->GetCount();
    // Every move goes forwards, so the words before a keep their places.
    for (int a = words->GetCount() - 1; a >= 0; --a) {
        if (!isInfinitiveToPlace(s, a)) continue;
        int clauseFirst = -1;
        int clauseLast = -1;
        s.GetClauseBounds(a, clauseFirst, clauseLast);
        while (clauseLast > a && isComma(s, clauseLast))
            --clauseLast;
        const int end = FindGermanVerbFieldEnd(s, a, a, clauseLast);

        int d = -1;
        for (int k = a - 1; k >= clauseFirst; --k)
            if (governsInfinitive(s, k)) {
                d = k;
                break;
            }
        // "Du kannst die Kiste öffnen und einen Keks nehmen": an infinitive joined by "and" or "or" to an
        // earlier one shares that one's governing verb, a modal's bare infinitive with no "zu".
        if (englishSource(s) && d > clauseFirst && s.IsInfinitiveForm(d)) {
            bool joined = false;
            for (int k = d + 1; k < a && !joined; ++k)
                joined = s.WordInList(k, u"<and><or>"_tags);
            for (int k = d - 1; joined && k >= clauseFirst; --k)
                if (governsInfinitive(s, k)) {
                    if (s.WordHasFeature(k, FeatModalGoverning) ||
                        s.WordInList(k, u"<can><could><must><should><may><might><will><would><shall>"_tags))
                        d = k;
                    break;
                }
        }
        if (d < 0 || a - d > GoverningVerbMaxBack) {
            d = -1;
            for (int k = a + 1; k <= end && s.IsValidIndex(k); ++k)
                if (governsInfinitive(s, k)) {
                    d = k;
                    break;
                }
            if (d >= 0 && d - a > GoverningVerbMaxAhead) d = -1;
        }
        // English silent chain verbs stand between the governing verb and the infinitive: the "be" of a
        // passive ("can be solved"), the "have" of a perfect after a modal ("might have missed", "should
        // have told"), both ("could have been prevented"). The verb before them governs.
        bool perfectAfterModal = false;
        for (int hops = 0; englishSource(s) && hops < 2 && d >= 0 && d < a && !producesOutput(s, d); ++hops) {
            const bool perfectHave = s.WordHasFeature(d, FeatHaveOfPerfect);
            if (!perfectHave && !s.WordInList(d, u"<be><been>"_tags)) break;
            int k = d - 1;
            while (k >= clauseFirst && k >= d - 3 && !governsInfinitive(s, k))
                --k;
            if (k < clauseFirst || k < d - 3) break;
            if (perfectHave && !s.WordHasFeature(k, FeatModalGoverning)) break;
            perfectAfterModal = perfectHave;
            d = k;
        }
        const int treatedBefore = lastTreated;
        lastTreated = a;
        TBaseExprWord* w = words->WordAt(a);
        // The reflexive of an infinitive opens its phrase and stays there when the infinitive moves
        // behind the phrase ("um sich um die Stelle zu bewerben", "Ich will mich darum kümmern").
        QString movedReflexive;
        if (QString& reflexive = w->TranslationInfo.ReflexiveText; !reflexive.isEmpty()) {
            const int n = s.FindOutputWord(a + 1, false);
            const bool inPhrase = s.IsValidIndex(n) && n <= clauseLast && !s.WordHasFeature(n, FeatClauseStart) &&
                                  !isComma(s, n);
            movedReflexive = reflexive.trimmed();
            (inPhrase ? words->WordAt(n) : w)->AddTextBefore(movedReflexive + u' ');
            reflexive.clear();
            w->AddFeature(FeatReflexiveWrittenBefore);
        }
        // The text already written and a text stored anew from the translation hold the reflexive again: it
        // is written once, in front. from the translation holds the reflexive again: it is written once, in front.
        const auto dropReflexive = [&] {
            if (movedReflexive.isEmpty()) return;
            QStringList parts = w->OutputText.split(u' ');
            const qsizetype k = parts.lastIndexOf(movedReflexive);
            if (k < 0) return;
            parts.removeAt(k);
            w->OutputText = parts.join(u' ');
        };
        dropReflexive();
        if (d >= 0) {
            const QString v = s.MainTranslationOf(d);
            const TTranslation* first = w->Translations.At(0);
            if (d < a && first && !first->Info.Auxiliary.isEmpty()) w->AddFeature(FeatAuxiliaryLast);
            bool bare = false;
            // The English analysis made a modal of what did not happen "hätte": the verb is an infinitive
            // followed by the modal's own ("hätte ... sagen sollen").
            const QString ownModal = perfectAfterModal && v == u"haben"_s ? counterfactualModal(s, d) : QString();
            // A perfect after a modal that guesses keeps its perfect, without "zu" ("verpasst haben").
            const bool perfectInfinitive =
                perfectAfterModal && ownModal.isEmpty() && w->GenerationRecord.VerbFormCode == FormZuSeinHaben;
            // An infinitive of purpose after a verb of motion keeps "um ... zu" ("Sie ging nach Spanien, um
            // ihr Spanisch zu verbessern"); "gehen" with the bare infinitive is for an infinitive right after
            // it. An -ing form after "without" or "instead of" is "ohne/statt ... zu", whatever verb stands
            // before it ("Er ging, ohne sich zu verabschieden").
            const bool purpose = englishSource(s) && (purposeMarkerBetween(s, d, a) || ohneBetween(s, d, a));
            if (purpose && d < a) {
                const int recorded = w->GenerationRecord.VerbFormCode;
                if ((recorded == FormZuInfinitive || recorded == FormZuSeinHaben) && placeZuInfinitive(s, a, clauseFirst))
                    continue;
                placeAfterPhrase(s, a);
                continue;
            }
            if (!ownModal.isEmpty() || s.WordInList(d, ImpersonalWords) || inTags(v, BareInfinitiveVerbs)) {
                w->TargetFormCode = perfectInfinitive ? FormPerfectInfinitive : FormInfinitive;
                bare = true;
            }
            if (bare || w->HasFeature(FeatAuxiliaryLast)) {
                w->StoreTranslationText();
                dropReflexive();
            }
            if (bare && !w->TranslationInfo.Auxiliary.isEmpty()) {
                // One unit at the clause end: the participle, then its auxiliary ("gelöst werden",
                // "verpasst haben").
                TTranslationInfo& info = w->TranslationInfo;
                info.MainForm = joinParts({info.MainForm, info.Auxiliary});
                info.Auxiliary.clear();
                w->OutputText = joinParts({info.ReflexiveText, info.FixedWords, info.MiddlePart, info.MainForm});
            }
            if (!ownModal.isEmpty() && d < a) {
                w->TranslationInfo.MainForm = joinParts({w->TranslationInfo.MainForm, ownModal});
                w->OutputText = joinParts({w->OutputText, ownModal});
                if (verbFinalClause(s, d)) {
                    // In a verb-final clause "hätte" goes before the infinitives ("dass es hätte verhindert
                    // werden können"), with its "nicht" before it.
                    TBaseExprWord* finite = words->WordAt(d);
                    TTranslationInfo& info = finite->TranslationInfo;
                    w->AddTextBefore(joinParts({info.MiddlePart, info.MainForm}));
                    info.MainForm.clear();
                    info.MiddlePart.clear();
                    finite->OutputText.clear();
                }
                words->WordAt(d)->AddFeature(FeatMovedInfinitiveVerb);
                MoveGermanWordToClauseEnd(s, a, end + 1);
                continue;
            }
            if (d < a && inTags(v, InfinitiveToEndVerbs)) {
                // A separable verb of a main clause closes its clause with its particle; the "zu" infinitive
                // follows after a comma ("Er hörte auf, das Buch zu lesen", not "hörte das Buch zu lesen
                // auf").
                // A verb of trying, beginning or stopping does so in every clause, with its infinitive's own
                // words or not ("weil es nicht aufgehört hatte, zu regnen", "Er hat versucht, ... zu lesen").
                const int marker = a - 1;
                const bool zuAfterMarker = englishSource(s) && marker > d && !producesOutput(s, marker) &&
                                           s.WordIs(marker, u"to"_s) &&
                                           w->GenerationRecord.VerbFormCode == FormZuInfinitive;
                if (zuAfterMarker && inTags(v, u"<versuchen><aufhören><anfangen><beginnen>"_s) &&
                    extraposeZuInfinitive(s, d, a, marker, end))
                    continue;
                if (zuAfterMarker && !verbFinalClause(s, d) &&
                    !words->WordAt(d)->TranslationInfo.TrailingPart.isEmpty()) {
                    words->WordAt(marker)->IncludeFeatures(
                        FeatureSetOf({FeatBeforeZuInfinitive, FeatCommaClauseStart}));
                    placeAfterPhrase(s, a);
                    continue;
                }
                if (end < treatedBefore) {
                    // In a verb-final clause the "nicht" of the governing verb goes with the infinitive
                    // before it ("weil sie nicht kommen kann", not "kommen nicht kann"); in a main clause too
                    // where only definite objects and pronouns stand between ("Sie darf die Wohnung nicht
                    // vermieten").
                    TTranslationInfo& governing = words->WordAt(d)->TranslationInfo;
                    if ((verbFinalClause(s, d) ||
                         (englishSource(s) && onlyDefiniteObjectsBetween(s, d, a, end))) &&
                        governing.MiddlePart == u"nicht"_s) {
                        governing.MiddlePart.clear();
                        w->TranslationInfo.MiddlePart =
                            joinParts({u"nicht"_s, w->TranslationInfo.MiddlePart});
                    }
                    words->WordAt(d)->AddFeature(FeatMovedInfinitiveVerb);
                    MoveGermanWordToClauseEnd(s, a, end + 1);
                }
                continue;
            }
            if (d < a && a == s.FindOutputWord(d + 1, false) && NeedsGermanVerbFinal(s, d)) {
                // The "zu" infinitive of a passive closes no bracket: the participle does, and the infinitive
                // with its words follows after a comma ("Die Kinder wurden gewarnt, nicht im See zu
                // schwimmen", "dass er gebeten wurde, das Zimmer zu verlassen").
                if (englishSource(s) && s.WordHasFeature(d, FeatPassiveParticiple) && d + 1 < a &&
                    w->GenerationRecord.VerbFormCode == FormZuInfinitive &&
                    extraposeZuInfinitive(s, d, a, d + 1, end))
                    continue;
                words->WordAt(d)->AddFeature(FeatMovedInfinitiveVerb);
                MoveGermanWordToClauseEnd(s, a, end + 1);
                continue;
            }
        }
        const int recorded = w->GenerationRecord.VerbFormCode;
        if ((recorded == FormZuInfinitive || recorded == FormZuSeinHaben) &&
            placeZuInfinitive(s, a, clauseFirst))
            continue;
        placeAfterPhrase(s, a);
    }
}

// ---- 4. the parts of the verb ----

namespace {

struct TVerbParts {
    QString F;                   // finite position
    QString P;                   // after the finite verb
    QString Q;                   // trailing
    QString E;                   // clause end
    bool ClauseEndBuilt = false; // E holds the main form (verb-final, or auxiliary kept apart)
};

// verbFinal: verbFinalClause(s, i), which the caller has asked already; negationApart: the clause's
// "nicht" is written elsewhere, not with the verb at the clause end.
TVerbParts buildVerbParts(TBaseExpression& s, int i, bool verbFinal, bool negationApart = false) {
    const TTranslationInfo& info = wordAt(s, i)->TranslationInfo;
    TVerbParts parts;
    const bool auxiliary = !info.Auxiliary.isEmpty();
    if (verbFinal) {
        const QString middle = negationApart ? QString() : info.MiddlePart;
        parts.P = info.ReflexiveText;
        parts.E = auxiliary ? joinParts({middle, info.FixedWords, info.MainForm, info.Auxiliary})
                            : joinParts({middle, info.FixedWords, info.TrailingPart + info.MainForm});
        parts.ClauseEndBuilt = true;
    } else if (auxiliary) {
        if (keepsVerbTogether(s, i) || info.Auxiliary == ZuSein || info.Auxiliary == ZuHaben) {
            parts.F = joinParts(
                {info.ReflexiveText, info.MiddlePart, info.FixedWords, info.MainForm, info.Auxiliary});
        } else {
            parts.F = info.Auxiliary;
            parts.P = info.ReflexiveText;
            parts.E =
                joinParts({negationApart ? QString() : info.MiddlePart, info.FixedWords, info.MainForm});
            parts.ClauseEndBuilt = true;
        }
    } else if (const int form = wordAt(s, i)->GenerationRecord.VerbFormCode;
               form == FormInfinitive || form == FormZuInfinitive) {
        // An infinitive is written whole where it stands, its fixed words before it ("nach Hause gehen").
        parts.F = joinParts({info.ReflexiveText, info.MiddlePart, info.FixedWords, info.TrailingPart + info.MainForm});
    } else if (info.MiddlePart == u"nicht"_s && !info.FixedWords.isEmpty() && englishSource(s)) {
        // "nicht" stands before the fixed words of a verb of several words ("Die Seite ist nicht vorhanden").
        parts.F = info.MainForm;
        parts.P = joinParts({info.ReflexiveText, info.MiddlePart, info.FixedWords});
        parts.E = info.TrailingPart;
    } else {
        parts.F = info.MainForm;
        parts.P = joinParts({info.ReflexiveText, info.FixedWords});
        parts.Q = info.MiddlePart;
        parts.E = info.TrailingPart;
    }
    return parts;
}

// The word a fronted part of the first clause leads to, or -1 when the clause starts with none.
int skipFrontedPart(TBaseExpression& s) {
    if (s.IsPrepositionBeforeGroup(0, false) || s.IsInPrepositionalGroup(0)) {
        int k = s.IsInPrepositionalGroup(0) ? s.GetGroupLast(0) + 1 : s.GetGroupLast(1) + 1;
        // Further phrases of the fronted part up to its comma ("Aufgrund eines Problems in unserem Lager, ...",
        // "Nach einem langen Tag bei der Arbeit, ..."): prepositional phrases, attributes and silent words.
        int e = k;
        while (englishSource(s) && s.IsValidIndex(e) && !isComma(s, e)) {
            if (s.IsPrepositionBeforeGroup(e, false) && s.IsWordInGroup(e + 1))
                e = s.GetGroupLast(e + 1) + 1;
            else if (s.IsInNounGroup(e) && s.IsGroupFirst(e) &&
                     (s.GroupKindIs(e, KindAttribute) || s.IsInPrepositionalGroup(e)))
                e = s.GetGroupLast(e) + 1;
            else if (!producesOutput(s, e) && !s.IsWordInGroup(e) && !s.WordCategoryIs(e, CatVerb))
                ++e;
            else
                break;
        }
        if (isComma(s, e)) k = e;
        if (isComma(s, k)) ++k;
        return k;
    }
    // "Not only did he forget ...": "nicht nur" fills the first field ("Nicht nur vergaß er ...").
    if (englishSource(s) && s.WordIs(0, u"not"_s, true) && s.WordIs(1, u"only"_s, true)) {
        int k = 2;
        while (s.IsValidIndex(k) && !producesOutput(s, k) && !s.IsWordInGroup(k))
            ++k;
        return k;
    }
    if (s.WordCategoryIs(0, CatAdverb) && !s.IsInNounGroup(0)) {
        // German sets no comma after a fronted adverb ("Unfortunately, I will be late": Leider werde ich
        // mich verspäten); a comment on the speaking itself keeps it ("Ehrlich, ...", "Nun, ...").
        if (englishSource(s) && isComma(s, 1) &&
            !s.WordInList(0, u"<well><honestly><frankly><seriously><now><ok><okay><so><anyway><yes><no><sure><right><fine><alright><great><good><oh><please>"_tags, true))
            return 2;
        return 1;
    }
    if (s.IsInNounGroup(0) && !s.IsInSubjectGroup(0, false)) {
        int k = s.GetGroupLast(0) + 1;
        // "Years later, ...", "Two days ago, ...": the adverb and the comma of the fronted phrase.
        if (englishSource(s) && s.WordCategoryIs(k, CatAdverb) && !s.IsWordInGroup(k) && isComma(s, k + 1))
            k += 2;
        return k;
    }
    return -1;
}

// The word after a connecting adverb that opens a later clause behind its comma ("Es war spät, also gingen
// wir nach Hause": "..., so we went home"), or -1: the adverb fills the first field as a fronted adverb does.
int skipConnectingAdverb(TBaseExpression& s, int i) {
    const int c = s.GetClauseFirst(i);
    if (c < 2 || !isComma(s, c - 1) || !s.WordCategoryIs(c, CatAdverb) || s.IsInNounGroup(c)) return -1;
    if (!inTags(wordAt(s, c)->Text, u"<so><therefore><thus><hence><otherwise>"_s)) return -1;
    return c + 1;
}

// The subject after what a main clause joined by "and", "but" or "or" opens with: an adverb ("..., und dann
// gingen wir in die Stadt") or a prepositional phrase ("..., aber in größeren Höhen siedet es ..."), which
// fill the first field of that clause; or -1 when the clause opens with its subject or with a word that only
// qualifies the subject or the verb ("und auch er", "und nicht nur").
int skipFrontedAfterCoordination(TBaseExpression& s, int i) {
    const int c = s.GetClauseFirst(i);
    if (c < 1 || s.WordHasFeature(i, FeatQuestionVerb) || !s.WordCategoryIs(c, CatConjunction) ||
        !s.WordInList(c, u"<and><but><or>"_tags))
        return -1;
    int k = c + 1;
    while (s.IsValidIndex(k) && k < i && !producesOutput(s, k) && !s.IsWordInGroup(k))
        ++k;
    if (!s.IsValidIndex(k) || k >= i) return -1;
    if (s.WordCategoryIs(k, CatAdverb) && !s.IsWordInGroup(k)) {
        if (s.WordInList(k, u"<also><even><only><just><too><not><either>"_tags)) return -1;
        ++k;
    } else if (s.IsPrepositionBeforeGroup(k, false) && s.IsWordInGroup(k + 1)) {
        // A question or relative word after the preposition opens a dependent clause ("und mit wem du bist"),
        // in whichever of its readings ("who1").
        if (s.WordInList(s.GetGroupFirst(k + 1), u"<who><whom><which><what><whose>"_tags, false, true))
            return -1;
        k = s.GetGroupLast(k + 1) + 1;
    } else if (s.IsInNounGroup(k) && s.IsGroupFirst(k) && s.GroupKindIs(k, KindTimeAdverbial)) {
        k = s.GetGroupLast(k) + 1;
    } else {
        return -1;
    }
    if (isComma(s, k)) ++k;
    return k < i ? k : -1;
}

// The subject group at k leads straight to verb word i: only silent words and attributes of the subject ("der
// Fahrer des Lasters") stand between.
bool subjectReachesVerb(TBaseExpression& s, int k, int i, bool fromStart = false) {
    if (!((k > 0 || (fromStart && k == 0)) && k < i && s.IsGroupFirst(k) && s.IsInNounGroup(k) &&
          s.IsInSubjectGroup(k, false)))
        return false;
    for (int w = s.GetGroupLast(k) + 1; w < i; ++w) {
        if (s.IsInNounGroup(w) && s.IsGroupFirst(w) && s.GroupKindIs(w, KindAttribute) && s.GetGroupLast(w) < i) {
            w = s.GetGroupLast(w);
            continue;
        }
        if (s.WordIs(w, u"of"_s) && s.WordCategoryIs(w, CatPreposition) && s.IsInNounGroup(w + 1) &&
            s.IsGroupFirst(w + 1) && s.GetGroupLast(w + 1) < i) {
            w = s.GetGroupLast(w + 1);
            continue;
        }
        if (const int end = SubjectAttachmentEnd(s, w, i); end >= w) {
            w = end;
            continue;
        }
        if (producesOutput(s, w) || s.IsInNounGroup(w)) return false;
    }
    return true;
}

// The word after what follows a person spoken to at the start of the sentence ("Tom, tomorrow we ...", "Dear
// Anna, after the meeting I ..."): adverbs, prepositional phrases and time phrases up to the subject, or -1
// when the clause opens with its subject or with a word that only qualifies it ("Tom, only you ...").
int afterVocativeFronted(TBaseExpression& s, int i) {
    const int p = s.FindOutputWord(0, false);
    if (p < 0 || !s.IsInNounGroup(p) || !s.IsGroupFirst(p)) return -1;
    const int last = s.GetGroupLast(p);
    if (!isComma(s, last + 1) || !s.WordHasFeature(last, FeatPerson)) return -1;
    const int start = last + 2;
    int k = start;
    while (k < i) {
        if (s.WordCategoryIs(k, CatAdverb) && !s.IsWordInGroup(k) && producesOutput(s, k)) {
            if (s.WordInList(k, u"<also><even><only><just><too><not><either><please>"_tags, true)) return -1;
            ++k;
        } else if (s.IsPrepositionBeforeGroup(k, false) && s.IsWordInGroup(k + 1)) {
            k = s.GetGroupLast(k + 1) + 1;
        } else if (s.IsInNounGroup(k) && s.IsGroupFirst(k) && s.GroupKindIs(k, KindTimeAdverbial)) {
            k = s.GetGroupLast(k) + 1;
        } else if (!producesOutput(s, k) && !s.IsWordInGroup(k)) {
            ++k;
        } else {
            break;
        }
    }
    if (k == start) return -1;
    if (isComma(s, k)) ++k;
    return k < i ? k : -1;
}

// The comma that closes a participle clause opening the sentence before the clause of verb word i, or -1:
// a past participle or an -ing form ("Founded in 1962, ...", "Looking out of the window, ..."), also read
// as an adjective alone in its group before a phrase ("Tired after the trip, ..."), or a participle
// adverb ("As discussed yesterday, ..."); up to the comma no finite verb and no clause of its own, the
// clause of i right behind it.
int participleClauseComma(TBaseExpression& s, int i) {
    const int p = s.FindOutputWord(0, false);
    if (p < 0 || s.IsFiniteVerb(p) || (s.IsInNounGroup(p) && s.GetGroupLast(p) != p)) return -1;
    const TBaseExprWord* w = wordAt(s, p);
    static const TWordClassSet participles =
        WordClassSetOf({ClassEnPastParticiple, ClassEnEdForm, ClassEnFiniteOrParticiple, ClassEnIngForm});
    const bool verb = s.WordCategoryIs(p, CatVerb) && InSet(participles, w->WordClass);
    // An adjective stands alone before its phrase ("Tired after the trip"), not before a noun.
    const bool adjective =
        s.WordCategoryIs(p, CatAdjective) && s.IsValidIndex(p + 1) && s.WordCategoryIs(p + 1, CatPreposition);
    const bool asAdverb = s.WordCategoryIs(p, CatAdverb) && !s.IsInNounGroup(p) &&
                          w->Text.startsWith(u"as "_s, Qt::CaseInsensitive) && w->Text.endsWith(u"ed"_s);
    if (!verb && !adjective && !asAdverb) return -1;
    for (int k = p + 1; k < i; ++k) {
        if (isComma(s, k)) return k > p + 1 && s.GetClauseFirst(k + 1) == s.GetClauseFirst(i) ? k : -1;
        if (s.IsFiniteVerb(k) ||
            s.WordHasAnyFeature(k, FeatureSetOf({FeatVerbFinalClauseStart, FeatCommaClauseStart})))
            return -1;
    }
    return -1;
}

// The word after the comma that closes an infinitive clause of purpose opening the sentence ("To save money,
// ..."), or -1.
int afterPurposeClause(TBaseExpression& s, int i) {
    const int first = s.FindOutputWord(0, false);
    if (first < 0 || !s.WordHasFeature(first, FeatCommaClauseStart) ||
        !s.WordInList(first, u"<to><in order to>"_tags))
        return -1;
    for (int k = first + 1; k < i; ++k)
        if (isComma(s, k)) return k + 1;
    return -1;
}

// The finite position of verb word i (step 4); fronted is set when the subject comes behind the verb. verbFinal
// is verbFinalClause(s, i): nothing here changes what it reads (the groups' verb forms, the words' features).
int finitePosition(TBaseExpression& s, int i, bool verbFinal, bool& fronted, bool& afterClause) {
    fronted = false;
    afterClause = false;
    int f = i;
    // A fronted time phrase ("Letzten Freitag habe ich ...") may have been taken for a clause of its own.
    const bool timeFronted = englishSource(s) && s.IsInNounGroup(0) && s.GroupKindIs(0, KindTimeAdverbial) &&
                             s.GetClauseFirst(i) == s.GetGroupLast(0) + 1;
    // The clause taken up again after a relative clause set into it is the clause it began.
    int clauseFirst = s.GetClauseFirst(i);
    if (englishSource(s) && clauseFirst > 0 && s.WordHasFeature(clauseFirst, FeatClauseResumesEarlier)) {
        const int relative = s.GetClauseFirst(clauseFirst - 1);
        if (relative > 0 && s.WordHasFeature(relative, FeatRelativeClauseStart))
            clauseFirst = s.GetClauseFirst(relative - 1);
    }
    if (clauseFirst == 0 || timeFronted) {
        const int k = skipFrontedPart(s);
        if (subjectReachesVerb(s, k, i)) {
            fronted = true;
            f = k;
        } else if (englishSource(s) && k > 0 && k < i && s.WordIs(k, u"there"_s) && !s.IsWordInGroup(k) &&
                   producesOutput(s, k) && s.FindOutputWord(k + 1, false) == i) {
            // An existential "there" behind the fronted part stands in the subject's place ("Nach dem Regen
            // gibt es Pfützen").
            fronted = true;
            f = k;
        }
    }
    if (!fronted && englishSource(s) && s.GetClauseFirst(i) >= 2 && !verbFinal) {
        // "the easier it gets": "desto leichter" fills the first field ("desto leichter wird es").
        const int c = s.GetClauseFirst(i);
        // The comparative may stand beside the group of "desto" ("the earlier we finish").
        int d = c - 1;
        while (d > c - 3 && d > 0 && !isComma(s, d) && !s.WordIs(d, u"the3"_s) && !s.IsInNounGroup(d))
            --d;
        if (s.IsInNounGroup(d) && s.WordIs(s.GetGroupFirst(d), u"the3"_s) && subjectReachesVerb(s, c, i)) {
            fronted = true;
            f = c;
        } else if (s.WordIs(c, u"the3"_s)) {
            // "desto" opening the clause itself, its comparative beside it ("desto früher kommen wir an").
            int k = s.IsInNounGroup(c) ? s.GetGroupLast(c) + 1 : c + 1;
            while (k < i && !s.IsInNounGroup(k) && !isComma(s, k))
                ++k;
            if (subjectReachesVerb(s, k, i)) {
                fronted = true;
                f = k;
            }
        }
    }
    if (!fronted && englishSource(s) && s.GetClauseFirst(i) > 0 && !verbFinal) {
        const int k = skipFrontedAfterCoordination(s, i);
        if (k > 0 && subjectReachesVerb(s, k, i)) {
            fronted = true;
            f = k;
        }
    }
    if (!fronted && englishSource(s) && s.GetClauseFirst(i) > 0 && !verbFinal) {
        const int k = skipConnectingAdverb(s, i);
        if (k > 0 && k < i && s.IsGroupFirst(k) && s.IsInNounGroup(k) && s.IsInSubjectGroup(k, false)) {
            bool direct = true;
            for (int w = s.GetGroupLast(k) + 1; w < i; ++w)
                direct = direct && !producesOutput(s, w) && !s.IsInNounGroup(w);
            if (direct) {
                fronted = true;
                f = k;
                // The connecting "so" is "also" ("..., also gingen wir nach Hause").
                TBaseExprWord* adverb = wordAt(s, k - 1);
                if (s.WordIs(k - 1, u"so"_s) && adverb->OutputText.trimmed() == u"so"_s)
                    adverb->OutputText.replace(u"so"_s, u"also"_s);
            }
        }
    }
    if (!fronted && englishSource(s) && !verbFinal && s.WordCategoryIs(0, CatPreposition) &&
        wordAt(s, 1)->Text.endsWith(u"ing"_s)) {
        // A fronted preposition with an -ing form and its object ("By clicking the button, you agree": Durch
        // das Klicken auf den Knopf stimmen Sie zu) fills the first field like any prepositional phrase.
        int c = 2;
        while (c < i && !isComma(s, c))
            ++c;
        if (c + 1 < i && s.GetClauseFirst(c + 1) == s.GetClauseFirst(i) && subjectReachesVerb(s, c + 1, i)) {
            fronted = true;
            f = c + 1;
        }
    }
    if (!fronted && englishSource(s) && !verbFinal) {
        // A person spoken to at the start stands outside the clause: a phrase fronted behind the comma fills
        // the first field ("Tom, morgen besuchen wir dich", not "morgen wir besuchen").
        if (const int k = afterVocativeFronted(s, i); k > 0 && subjectReachesVerb(s, k, i)) {
            fronted = true;
            f = k;
        }
    }
    if (!fronted && englishSource(s) && !verbFinal) {
        // A participle clause opening the sentence ("Founded in 1962, the company employs ...", "As agreed
        // on the phone, we will send ...") fills the first field like a fronted phrase: the verb of the main
        // clause comes right after its comma ("Gegründet 1962, beschäftigt die Firma ...").
        if (const int c = participleClauseComma(s, i); c > 0 && subjectReachesVerb(s, c + 1, i)) {
            fronted = true;
            f = c + 1;
        }
    }
    if (!fronted && !verbFinal) {
        const int k = FindSubjectAfterFrontedClause(s, i);
        afterClause = k >= 0;
        if (afterClause) f = k;
    }
    if (!fronted && !afterClause && englishSource(s) && s.GetClauseFirst(i) == 0 && !verbFinal) {
        // A fronted infinitive clause of purpose fills the first field and keeps its comma ("To save money, we
        // cook at home": Um Geld zu sparen, kochen wir zu Hause).
        const int k = afterPurposeClause(s, i);
        if (k > 0 && subjectReachesVerb(s, k, i)) {
            afterClause = true;
            f = k;
        }
    }
    if (!fronted && !afterClause && englishSource(s) && !verbFinal && s.GetClauseFirst(i) == 0 &&
        s.ContinuesQuotation()) {
        // The quotation before fills the first field of the clause of saying: the verb goes before the
        // subject („Wo warst du?“, fragte ihr Vater leise).
        const int k = s.FindOutputWord(0, false);
        if (subjectReachesVerb(s, k, i, true)) {
            fronted = true;
            f = k;
        }
    }
    if (!fronted && !afterClause && englishSource(s) && !verbFinal && s.SentenceEndContains(u"?"_s)) {
        // A question joined by "or" or "and" whose auxiliary stands before its subject ("..., or do we have
        // to wait?"): the verb goes before the subject as in the first question ("oder müssen wir warten?").
        const int c = s.GetClauseFirst(i);
        const int j = c + 1;
        if (c > 0 && j < i && s.WordCategoryIs(c, CatConjunction) &&
            s.WordInList(c, u"<or><and><but>"_tags) && s.WordCategoryIs(j, CatVerb) &&
            s.WordHasFeature(j, FeatSubjectAfterVerb)) {
            const int k = s.FindOutputWord(j + 1, false);
            if (!producesOutput(s, j) && k > j && k < i && s.IsWordInGroup(k) &&
                s.FindOutputWord(s.GetGroupFirst(k), false) == k &&
                subjectReachesVerb(s, s.GetGroupFirst(k), i)) {
                afterClause = true;
                f = k;
            }
        }
    }
    if (!fronted && !afterClause && s.WordHasFeature(i, FeatQuestionVerb)) {
        int j = i - 1;
        // A question auxiliary that is written itself ("Kannst du mir den Weg sagen?") holds the finite
        // position: the verb it governs stays where it is; only a silent "do" hands the place on.
        bool writtenAuxiliary = false;
        while (j >= 0 && !s.WordHasFeature(j, FeatQuestionAuxiliary)) {
            writtenAuxiliary =
                writtenAuxiliary || (s.WordHasFeature(j, FeatQuestionAuxiliary) && producesOutput(s, j));
            --j;
        }
        if (j >= 0 && s.WordHasFeature(j, FeatQuestionAuxiliary) && producesOutput(s, j))
            writtenAuxiliary = true;
        if (j >= 0 && !writtenAuxiliary) f = s.FindOutputWord(j + 1, false);
    }
    if (englishSource(s) && f == i && wordAt(s, f)->Voice > 0 &&
        (s.WordIs(f - 1, u"too1"_s) || s.BaseFormIs(f - 1, u"too1"_s) || s.WordIs(f - 1, u"very"_s)))
        f = f - 1;
    return f;
}

// A two-way preposition with the accusative names where something goes: "nicht" stays before it ("Legen Sie
// die Pfanne nicht in den Ofen"). So does an English "to", "into" or "towards" rendered by a German
// preposition of direction ("Sie geht nicht zur Schule", "Wir reisten nicht nach Spanien").
bool isGoalPhrase(TBaseExpression& s, int k) {
    if (!englishSource(s)) return false;
    const QString m = s.MainTranslationOf(k);
    if (inTags(m, u"<in><auf><an><unter><hinter><neben><über><vor><zwischen>"_s) &&
        s.NounGroupEffectiveCaseIn(k + 1, CaseSetOf({CaseAccusative})))
        return true;
    return s.WordInList(k, u"<to><into><onto><towards><toward>"_tags, true) &&
           inTags(m, u"<zu><nach><in><an><auf><bis>"_s);
}

// A one-word adverb of direction the lexicon renders from "to" or "into" with its noun, a preposition and a
// noun in German too ("to school": zur Schule, "to bed": ins Bett).
bool isGoalAdverb(TBaseExpression& s, int k) {
    if (!englishSource(s) || !s.WordCategoryIs(k, CatAdverb) || s.IsWordInGroup(k)) return false;
    const QString& text = wordAt(s, k)->Text;
    // A preposition and its noun in German too: "to each other" (zueinander) names no place.
    return (text.startsWith(u"to "_s, Qt::CaseInsensitive) ||
            text.startsWith(u"into "_s, Qt::CaseInsensitive)) &&
           s.MainTranslationOf(k).contains(u' ');
}

// The first word of a phrase of direction in the middle field of verb word i, from word p to word e, or -1:
// the clause's "nicht" goes before it ("Wir sind nicht in die Stadt gefahren").
int goalPhraseInField(TBaseExpression& s, int p, int e) {
    for (int k = p + 1; k <= e && s.IsValidIndex(k); ++k) {
        if (s.WordHasFeature(k, FeatClauseStart)) return -1;
        if (isGoalAdverb(s, k) || (s.IsPrepositionBeforeGroup(k, false) && isGoalPhrase(s, k))) return k;
    }
    return -1;
}

int trailingPosition(TBaseExpression& s, int i, int p) {
    // Unstressed pronouns right after the verb, an inverted subject among them ("Ihm gefällt es nicht").
    const FeatureSet objectCases = CaseSetOf({CaseNominative, CaseDative, CaseAccusative});
    const FeatureSet middleCases = CaseSetOf({CaseGenitive, CaseDative, CaseAccusative});
    int q = i;
    // Never past the start of the next clause ("Ich weiß nicht, was er will").
    while (s.IsInNounGroup(q + 1) && !s.WordHasFeature(q + 1, FeatClauseStart) &&
           s.WordCategoryIs(q + 1, CatPronoun) && s.NounGroupEffectiveCaseIn(q + 1, objectCases))
        q = s.GetGroupLast(q + 1);
    for (int k = q + 1; s.IsValidIndex(k);) {
        if (s.WordHasFeature(k, FeatClauseStart) || isGoalAdverb(s, k)) break;
        int reached;
        if (s.IsInNounGroup(k) && s.NounGroupEffectiveCaseIn(k, middleCases) &&
            !s.WordCategoryIs(s.GetNounGroupHead(k), CatPronoun) &&
            !s.GroupKindInSet(k, GroupKindSetOf({KindNoClauseRole, KindPredicative, KindM})))
            reached = s.GetGroupLast(k);
        else if (s.WordCategoryIs(k, CatAdverb) || s.WordCategoryIs(k, CatPrepositionalLocution))
            reached = k;
        else if (s.IsPrepositionBeforeGroup(k, false) && !isGoalPhrase(s, k))
            reached = s.GetGroupLast(k + 1);
        else
            break;
        // Not past a group a coordinating word joins to the next; a conjunction that opens the next clause
        // ends the middle field of a statement or instruction ("Öffnen Sie die Tür nicht, wenn ..."), while a
        // suggestion keeps "nicht" before it ("Warum fragen wir nicht Sarah, ob ...?").
        if (!s.WordCategoryIs(reached + 1, CatConjunction) ||
            (s.WordHasFeature(reached + 1, FeatClauseStart) && !s.WordHasFeature(i, FeatQuestionVerb)))
            q = reached;
        k = reached + 1;
    }
    return q < p ? p : q;
}

// In a verb-final clause "nicht" goes before a predicate that follows the negated verb in English, with
// the degree words before it ("dass der Film nicht sehr gut war", "das nicht zu teuer ist"): the word it
// goes before, or -1 when no predicate follows.
int predicateAfterNegation(TBaseExpression& s, int i) {
    if (!englishSource(s)) return -1;
    int k = i + 1;
    while (s.IsValidIndex(k) && !producesOutput(s, k) && !s.IsWordInGroup(k) && s.WordIs(k, u"not"_s))
        ++k;
    if (k == i + 1) return -1;
    const int first = k;
    while (s.IsValidIndex(k) && s.WordCategoryIs(k, CatAdverb) && !s.IsWordInGroup(k) && producesOutput(s, k))
        ++k;
    if (!s.IsInNounGroup(k) || s.GetGroupFirst(k) != k ||
        !s.GroupKindInSet(k, GroupKindSetOf({KindPredicative, KindPredicativeNoun, KindItPredicate})))
        return -1;
    return s.FindOutputWord(first, false);
}

// A comma word before the subject writes nothing any more ("Heute, er kommt" -> "Heute kommt er").
void silenceComma(TBaseExpression& s, int k) {
    if (!isComma(s, k)) return;
    TBaseExprWord* w = wordAt(s, k);
    w->ProducesOutput = 0;
    w->OutputText.clear();
    TBeforeAfter& record = s.GetWords()->GetBeforeAfter(k);
    const auto strip = [](QString text) { return text.remove(u','); };
    if (record.BeforeOverridden) record.BeforeOverride = strip(record.BeforeOverride);
    record.Before = strip(record.Before);
    if (record.AfterOverridden) record.AfterOverride = strip(record.AfterOverride);
    record.After = strip(record.After);
}

// verbFinal: verbFinalClause(s, i), asked by the caller just before.
void placeVerbParts(TBaseExpression& s, int i, bool verbFinal) {
    TBaseExprWords* words = s.GetWords();
    TVerbParts parts = buildVerbParts(s, i, verbFinal);
    bool fronted = false;
    bool afterClause = false;
    const int f = finitePosition(s, i, verbFinal, fronted, afterClause);
    // Behind a fronted part the finite verb stands alone before the subject; the reflexive and the fixed
    // words of the verb follow the subject ("Am Montag gingen wir nach Hause", "Heute freut er sich").
    if (fronted) silenceComma(s, f - 1);
    int p = i;
    if (afterClause || fronted) {
        p = s.GetGroupLast(f);
        // The parts after the subject follow what goes with it (a relative clause set in).
        for (int end = SubjectAttachmentEnd(s, p + 1, i); englishSource(s) && end > p;
             end = SubjectAttachmentEnd(s, p + 1, i))
            p = end;
        // A relative clause closing right before the verb word: its place (where the clause's closing comma
        // goes) takes them.
        if (p == i - 1 && p > s.GetGroupLast(f)) p = i;
    } else if (f < i) {
        p = f;
    } else if (!s.IsClauseEnd(i)) {
        // The subject right after the verb (past a silent "not" of "Isn't it ...?": Ist es nicht ...?).
        int n = i + 1;
        while (englishSource(s) && s.IsValidIndex(n) && !producesOutput(s, n) && !s.IsWordInGroup(n) &&
               s.WordIs(n, u"not"_s))
            ++n;
        if (s.IsWordInGroup(n) && s.GetGroupFirst(n) > i &&
            s.GroupKindInSet(n,
                             GroupKindSetOf({KindSubject, KindInfinitiveClauseSubject, KindPolishZebySubject,
                                             KindSD, KindSU, KindDativeSubject, KindSDU, KindSH, KindSG})))
            p = s.GetGroupLast(n);
    }
    if (verbFinal && words->WordAt(i)->TranslationInfo.MiddlePart == u"nicht"_s) {
        if (const int predicate = predicateAfterNegation(s, i); predicate >= 0) {
            parts = buildVerbParts(s, i, verbFinal, true);
            words->WordAt(predicate)->AddTextBefore(u"nicht"_s);
        }
    }
    const int q = parts.Q.isEmpty() ? p : trailingPosition(s, i, p);
    const int e = FindGermanVerbFieldEnd(s, i, p, s.GetClauseLast(i));
    // The "nicht" of a verb bracket goes before a phrase of direction in the middle field, not to the clause
    // end ("Wir sind nicht in die Stadt gefahren").
    if (englishSource(s) && parts.ClauseEndBuilt &&
        words->WordAt(i)->TranslationInfo.MiddlePart == u"nicht"_s && parts.E.startsWith(u"nicht "_s)) {
        if (const int goal = goalPhraseInField(s, p, e); goal >= 0) {
            parts = buildVerbParts(s, i, verbFinal, true);
            words->WordAt(goal)->AddTextBefore(u"nicht"_s);
        }
    }

    TBaseExprWord* w = words->WordAt(i);
    parts.F = caseOfSource(w, collapseBlanks(parts.F));
    parts.P = caseOfSource(w, collapseBlanks(parts.P));
    parts.Q = caseOfSource(w, collapseBlanks(parts.Q));
    parts.E = caseOfSource(w, collapseBlanks(parts.E));
    TBaseExprWord* finite = words->GetWord(f);
    // Only the first word the sentence writes starts with a capital: a capital of the word the finite
    // part goes before ("I", a name) is that word's own.
    const bool capital = f == s.FindOutputWord(0, false) && !(englishSource(s) && s.ContinuesQuotation());
    TBaseExprWord* pWord = words->GetWord(p);
    TBaseExprWord* qWord = words->GetWord(q);
    TBaseExprWord* eWord = words->GetWord(e);
    if (f == i) {
        w->OutputText = capital ? CapitalizeText(parts.F, false) : LowerFirstChar(parts.F);
    } else {
        if (capital) parts.F = CapitalizeText(parts.F, false);
        finite->AddTextBefore(parts.F);
        w->OutputText.clear();
        // The word that opened the sentence loses the sentence's capital to the verb now before it ("Kennt er
        // nicht?"); a noun and the polite pronouns keep theirs. From English only "you" and "your" are
        // polite: a "she" or "they" there was written "Sie" by the sentence's capital alone ("Kommt sie
        // nicht?").
        const QString shown = finite->OutputText.trimmed();
        const bool polite =
            inTags(shown, u"<Sie><Ihnen><Ihr><Ihre><Ihrer><Ihrem><Ihren><Ihres>"_s) &&
            !(englishSource(s) && inTags(finite->Text.toLower(), u"<she><they><her><their><them>"_s));
        if (capital && finite->SentenceStart && !finite->CapitalizedMark && finite->Category != CatNoun &&
            !polite)
            finite->OutputText = LowerFirstChar(finite->OutputText);
        // A noun group after a silent "do" wrote its article or adjective with the sentence's capital: it
        // goes to the verb now before it ("Öffnet das Geschäft am Sonntag?").
        else if (capital && englishSource(s) && finite->Category == CatNoun && !finite->CapitalizedMark &&
                 s.IsInNounGroup(f) && s.GetGroupFirst(f) < f && shown.contains(u' '))
            finite->OutputText = LowerFirstChar(finite->OutputText);
    }
    pWord->AddTextAfter(parts.P);
    qWord->AddTextAfter(parts.Q);
    // A passive predicative word right after the verb stays before the clause-end parts.
    if (parts.ClauseEndBuilt && s.IsOneWordGroup(i + 1) && s.GroupKindIs(i + 1, KindPredicative) &&
        wordAt(s, i + 1)->Voice > 0 && i + 1 < e)
        words->MoveGroupOfWord(i + 1, e + 1);
    eWord->AddTextAfter(parts.E);
}

} // namespace

namespace {

// A verb-final clause set in after a noun group ends with a comma where the main clause goes on with its verb
// ("Das Haus, wo wir gelebt haben, ist alt", "Der Tag, als wir uns trafen, war sonnig").
void closeEmbeddedClauses(TBaseExpression& s) {
    const int count = s.GetWords()->GetCount();
    for (int i = 1; i < count; ++i) {
        if (!s.WordHasFeature(i, FeatVerbFinalClauseStart) || !s.WordHasFeature(i, FeatClauseStart)) continue;
        const int before = s.FindOutputWord(i - 1, true);
        if (before < 0 || !s.IsInNounGroup(before) || !s.WordCategoryIs(s.GetNounGroupHead(before), CatNoun))
            continue;
        // The clause the noun group opens has no verb yet: its verb is the one after the embedded clause.
        bool verbBefore = false;
        for (int m = before; m >= 0 && !verbBefore; --m) {
            verbBefore = s.WordCategoryIs(m, CatVerb) && producesOutput(s, m);
            if (s.WordHasFeature(m, FeatClauseStart)) break;
        }
        if (verbBefore) continue;
        int j = i + 1;
        while (j < count && !s.WordHasFeature(j, FeatClauseStart))
            ++j;
        if (j >= count || isComma(s, j - 1)) continue;
        const int k = s.FindOutputWord(j, false);
        if (k < 0 || !s.WordCategoryIs(k, CatVerb)) continue;
        bool verbOnly = true;
        for (int m = j; m < k; ++m)
            verbOnly = verbOnly && s.WordCategoryIs(m, CatVerb);
        if (!verbOnly) continue;
        TBaseExprWord* w = wordAt(s, k);
        if (w->OutputText.trimmed().startsWith(u',') || w->WordsBefore.trimmed().startsWith(u',')) continue;
        const int previous = s.FindOutputWord(k - 1, true);
        if (previous >= 0 && wordAt(s, previous)->OutputText.trimmed().endsWith(u',')) continue;
        w->OutputText.prepend(u", "_s);
    }
}

} // namespace

namespace {

// "Ich gehe oft spazieren", "Er wird oft böse": adverbs moved behind the finite verb of a main clause
// stand before the rest of a verb rendering of several words ("spazieren gehen", "Angst haben"); a
// pronoun written with the verb ("wasche mich", "bestellen wir") keeps its place before them.
void placeMovedAdverbsInsideVerbRendering(TBaseExpression& s) {
    if (!englishSource(s)) return;
    TBaseExprWords* words = s.GetWords();
    const int count = words->GetCount();
    const QString pronouns =
        u"<ich><du><er><wir><ihr><mich><dich><sich><uns><euch><mir><dir><es><ihn><ihm><sie><ihnen><Sie>"_s;
    for (int v = 0; v + 1 < count; ++v) {
        TBaseExprWord* verb = words->WordAt(v);
        if (verb->Category != CatVerb || !verb->ProducesOutput || verbFinalClause(s, v)) continue;
        // The rest is written after the verb's own text, or within it.
        const QString trimmed = verb->OutputText.trimmed();
        const qsizetype blank = trimmed.indexOf(u' ');
        const bool restAfter = !verb->WordsAfter.trimmed().isEmpty();
        if ((blank < 0) == !restAfter || !verb->TrailingText.trimmed().isEmpty()) continue;
        const QString rest = restAfter ? verb->WordsAfter.trimmed() : trimmed.mid(blank + 1).trimmed();
        if (rest.isEmpty() || IsWordInTagList(rest.section(u' ', 0, 0), pronouns, false, false)) continue;
        int last = -1;
        for (int k = v + 1; k < count; ++k) {
            const TBaseExprWord* w = words->WordAt(k);
            if (w->Category != CatAdverb || !w->HasFeature(FeatMovedByRule) || !w->ProducesOutput ||
                w->OutputText.trimmed().isEmpty() || !w->WordsBefore.trimmed().isEmpty() ||
                !w->WordsAfter.trimmed().isEmpty() || s.GetClauseFirst(k) != s.GetClauseFirst(v))
                break;
            last = k;
        }
        if (last < 0) continue;
        if (restAfter) {
            verb->WordsAfter.clear();
        } else {
            const qsizetype start = verb->OutputText.indexOf(trimmed);
            verb->OutputText = verb->OutputText.left(start) + trimmed.left(blank);
        }
        TBaseExprWord* adverb = words->WordAt(last);
        adverb->OutputText = adverb->OutputText.trimmed().isEmpty() ? rest : adverb->OutputText + u' ' + rest;
    }
}

// "Ich werde es mir überlegen", not "mir es": the pronoun "es" goes before a dative or reflexive pronoun
// written right before it, whether that one is a word of its own or the end of the verb's rendering.
void placeEsBeforeDativePronoun(TBaseExpression& s) {
    if (!englishSource(s)) return;
    TBaseExprWords* words = s.GetWords();
    const QString datives = u"<mir><dir><sich><uns><euch>"_s;
    const auto lastToken = [](const QString& text) {
        const QString trimmed = text.trimmed();
        return trimmed.mid(trimmed.lastIndexOf(u' ') + 1);
    };
    for (int k = 1; k < words->GetCount(); ++k) {
        TBaseExprWord* es = words->WordAt(k);
        if (!es->ProducesOutput || es->OutputText.trimmed() != u"es"_s || !es->WordsBefore.trimmed().isEmpty() ||
            !es->LeadingText.trimmed().isEmpty())
            continue;
        int p = k - 1;
        while (p >= 0 && (!words->WordAt(p)->ProducesOutput || words->WordAt(p)->GetOutputText().trimmed().isEmpty()))
            --p;
        if (p < 0 || s.GetClauseFirst(p) != s.GetClauseFirst(k)) continue;
        TBaseExprWord* before = words->WordAt(p);
        if (!before->TrailingText.trimmed().isEmpty()) continue;
        QString& field = before->WordsAfter.trimmed().isEmpty() ? before->OutputText : before->WordsAfter;
        const QString pronoun = lastToken(field);
        if (!IsWordInTagList(pronoun, datives, false, false)) continue;
        const qsizetype at = field.lastIndexOf(pronoun);
        // A rendering of one word is the pronoun itself; a longer one ends with it after a blank.
        if (at > 0 && field.at(at - 1) != u' ') continue;
        field = field.left(at) + u"es"_s + field.mid(at + pronoun.size());
        const qsizetype start = es->OutputText.indexOf(u"es"_s);
        es->OutputText = es->OutputText.left(start) + pronoun + es->OutputText.mid(start + 2);
    }
}

} // namespace

namespace {

// "Never open the door": the imperative opens the German clause, and "nie" or "immer" goes after the objects
// the verb takes directly ("Öffnen Sie die Tür nie").
void placeAdverbBeforeImperative(TBaseExpression& s) {
    if (!englishSource(s) || !s.WordInList(0, u"<never><always>"_tags) || !s.WordCategoryIs(0, CatAdverb) ||
        !s.WordCategoryIs(1, CatVerb) || !producesOutput(s, 0) || !producesOutput(s, 1))
        return;
    const int last = s.GetClauseLast(1);
    for (int k = 0; k <= last; ++k)
        if (s.IsInSubjectGroup(k, false) ||
            (k > 1 && s.WordCategoryIs(k, CatVerb) && k == s.GetClauseFirst(1)))
            return;
    int q = 1;
    while (s.IsInNounGroup(q + 1) && !s.WordHasFeature(q + 1, FeatClauseStart) &&
           !s.IsInPrepositionalGroup(q + 1) &&
           s.GroupKindInSet(q + 1, GroupKindSetOf({KindObject, KindFirstObject})))
        q = s.GetGroupLast(q + 1);
    TBaseExprWord* adverb = wordAt(s, 0);
    TBaseExprWord* verb = wordAt(s, 1);
    const QString text = LowerFirstChar(adverb->OutputText.trimmed());
    if (text.isEmpty() || verb->OutputText.isEmpty()) return;
    adverb->OutputText.clear();
    adverb->ProducesOutput = 0;
    verb->OutputText = CapitalizeText(verb->OutputText, false);
    wordAt(s, q)->AddTextAfter(text);
}

} // namespace

namespace {

// The predicative adjective of "sein" closes the middle field: the adverbs and prepositional phrases that
// follow it in English go before it ("Das Geschäft ist sonntags geschlossen", "Er ist für das Projekt
// verantwortlich"). An infinitive, a clause or a noun group after them leaves the adjective where it is.
void placePredicativeAfterAdverbials(TBaseExpression& s) {
    TBaseExprWords* words = s.GetWords();
    for (int i = 0; i + 1 < words->GetCount(); ++i) {
        if (!s.IsVerb(i) || s.MainTranslationOf(i) != u"sein"_s) continue;
        int j = s.FindOutputWord(i + 1, false);
        // In a question the subject stands between ("Ist das Frühstück im Preis enthalten?").
        bool subjectBetween = false;
        if (s.IsValidIndex(j) && s.IsInSubjectGroup(j, false)) {
            j = s.FindOutputWord(s.GetGroupLast(j) + 1, false);
            subjectBetween = true;
        }
        if (!s.IsValidIndex(j) || !s.IsInNounGroup(j) || s.FindOutputWord(s.GetGroupFirst(j), false) != j ||
            !(s.GroupKindIs(j, KindPredicative) ||
              (subjectBetween && s.GroupKindIs(j, KindPostposedAttribute))))
            continue;
        const int head = s.GetNounGroupHead(j);
        if (!s.WordCategoryIs(head, CatAdjective) && !s.IsPastParticiple(head)) continue;
        int last = -1;
        bool phrase = false;
        for (int k = s.GetGroupLast(j) + 1; s.IsValidIndex(k);) {
            if (s.WordHasFeature(k, FeatClauseStart) || isComma(s, k)) break;
            if (s.WordCategoryIs(k, CatAdverb) && !s.IsWordInGroup(k) && producesOutput(s, k) &&
                !s.WordInList(k, u"<too><enough><as><than><so>"_s)) {
                // A place adverb may stay behind ("Es ist kalt draußen"); others go before ("ist wieder
                // kaputt").
                if (!s.WordInList(k, u"<outside><inside><here><there><upstairs><downstairs><abroad><home>"_s))
                    phrase = true;
                last = k;
                ++k;
            } else if (s.IsPrepositionBeforeGroup(k, false) &&
                       !s.WordInList(k, u"<than><as><like><of><about><with><to>"_s)) {
                // A phrase of time, place or purpose; "of", "about", "with" and "to" may tell what the
                // adjective is about and stay after it ("stolz auf das Ergebnis").
                last = s.GetGroupLast(k + 1);
                k = last + 1;
                phrase = true;
            } else {
                break;
            }
        }
        if (last < 0 || !phrase) continue;
        // Only when the clause ends there (its punctuation, a comma or a conjunction may follow).
        const int after = last + 1;
        const int next = s.FindOutputWord(after, false);
        if (s.IsValidIndex(next) && !isComma(s, next) &&
            (s.WordInList(next, u"<and><or><but>"_s) ||
             !(s.IsClauseEnd(last) || s.WordHasFeature(next, FeatClauseStart))))
            continue;
        words->MoveGroupOfWord(j, after);
    }
}

} // namespace

void PlaceGermanVerbParts(TBaseExpression& s) {
    if (!isGerman(s) || !s.GetWords()) return;
    if (englishSource(s)) placePredicativeAfterAdverbials(s);
    placeAdverbBeforeImperative(s);
    // Placing moves no word but the predicative one right after the verb, which never has parts itself.
    for (int i = 0; i < s.GetWords()->GetCount(); ++i)
        if (HasGermanVerbParts(s, i) && !verbFinalClause(s, i)) placeVerbParts(s, i, false);
    // In a verb-final clause the last verb of a chain is placed first, so that the finite verb placed
    // after it ends the clause ("dass er schwimmen kann", not "kann schwimmen").
    for (int i = s.GetWords()->GetCount() - 1; i >= 0; --i)
        if (HasGermanVerbParts(s, i) && verbFinalClause(s, i)) placeVerbParts(s, i, true);
    OrderGermanMiddleFieldPronouns(s);
    PlaceGermanReflexiveBeforeAdverbs(s);
    PlaceGermanObjectPronounBeforeAdverbs(s);
    placeMovedAdverbsInsideVerbRendering(s);
    placeEsBeforeDativePronoun(s);
    if (englishSource(s)) closeEmbeddedClauses(s);
}

// ---- 5. hyphenated compounds ----

void JoinGermanHyphenCompounds(TBaseExpression& s) {
    if (!isGerman(s) || !s.GetWords()) return;
    const int count = s.GetWords()->GetCount();
    for (int i = 0; i + 1 < count; ++i) {
        TBaseExprWord* w = wordAt(s, i);
        const bool hyphenFeature = w->HasFeature(FeatEndsWithHyphen);
        if (!hyphenFeature && !w->HasEntryOption(EntryOptionHyphenStartOrMovableAdjective)) continue;
        if (!s.IsInNounGroup(i) || s.GetGroupLast(i) == i) continue;
        TBaseExprWord* next = wordAt(s, i + 1);
        if (!InSet(HyphenJoiningClasses(), next->WordClass)) continue;
        if (!trimmedEnd(w->OutputText).endsWith(u'-') ||
            !startsWithUpper(withoutLeadingBlanks(next->OutputText)))
            continue;
        closeGap(s, i);
        if (hyphenFeature) {
            w->OutputText = trimmedEnd(w->OutputText);
            w->OutputText.chop(1);
            next->OutputText = LowerFirstChar(withoutLeadingBlanks(next->OutputText));
        }
    }
}

// ---- 6. preposition + article ----

namespace {

// The contraction row of preposition + article ("in dem"), searched in the table's order; null when none.
const TTextPair* germanContractionOf(const QString& fullForm) {
    for (const TTextPair& row : GermanContractions())
        if (fullForm == row.Full) return &row;
    return nullptr;
}

// The first word of a contraction's full form ("in" of "in dem").
bool isContractionPreposition(const QString& word) {
    static const QStringList prepositions = [] {
        QStringList list;
        for (const TTextPair& row : GermanContractions())
            list << row.Full.section(u' ', 0, 0);
        return list;
    }();
    return prepositions.contains(word);
}

// One pass of the contraction over word i; whether it changed anything.
bool contractGermanOnce(TBaseExpression& s, int i) {
    TBaseExprWords* words = s.GetWords();
    TBaseExprWord* w = words->WordAt(i);
    // The case pattern of the source word, needed only once a contraction is written.
    const auto pattern = [w] { return GetCasePattern(sourceTextOf(w)); };
    // Every full form holds a blank: a rendering without one starts none (lower-casing adds no blank).
    if (words->IsRealGroup(w->GetGroup()) && w->GetGroup()->ArticleKind == ArticleDefinite &&
        w->OutputText.contains(u' ')) {
        const QString output = w->OutputText.trimmed();
        const QString lower = ToLowerText(output);
        if (const TTextPair* row = germanContractionOf(lower)) {
            w->OutputText = ApplyCasePattern(row->Short, pattern(), false);
            return true;
        }
        for (const TTextPair& row : GermanContractions()) {
            // The full form and a blank start the text ("in dem Haus").
            const qsizetype length = row.Full.size();
            if (lower.size() <= length || lower.at(length) != u' ' || !lower.startsWith(row.Full)) continue;
            w->OutputText = ApplyCasePattern(row.Short + output.mid(length), pattern(), false);
            return true;
        }
    }
    if (!s.IsValidIndex(i + 1) || !s.IsWordInGroup(i + 1) ||
        groupAt(s, i + 1)->ArticleKind != ArticleDefinite)
        return false;
    const QString output = w->OutputText.trimmed();
    const qsizetype blank = output.lastIndexOf(u' ');
    const QString last = blank < 0 ? output : output.mid(blank + 1);
    // The full form starts with the last word, lower-cased: a word no full form starts with contracts with
    // no article, and the article is not looked for.
    if (!isContractionPreposition(ToLowerText(last.trimmed()))) return false;
    int k = i + 1;
    const int groupLast = s.GetGroupLast(i + 1);
    while (k <= groupLast && !producesOutput(s, k))
        ++k;
    if (k > groupLast) return false;
    TBaseExprWord* articleWord = words->WordAt(k);
    const QString kOutput = articleWord->OutputText;
    const int position = int(kOutput.indexOf(u' ')) + 1; // counted from 1, 0 when there is none
    const QString article =
        position > 0 ? TextBeforePosition(kOutput, position).trimmed() : kOutput.trimmed();
    const TTextPair* row = germanContractionOf(ToLowerText((last + u' ' + article).trimmed()));
    if (!row || last.isEmpty() || article.isEmpty()) return false;
    const QString rest = output.left(output.size() - last.size());
    QString contraction = row->Short;
    if (w->UpperCaseMark)
        contraction = contraction.toUpper();
    else if (w->TitleCaseMark)
        contraction = ApplyCasePattern(contraction, CaseTitle, true);
    else if (rest.trimmed().isEmpty() && (i == 0 || w->SentenceStart || w->WasCapitalized()))
        contraction = CapitalizeText(contraction, true);
    else
        contraction = contraction.toLower();
    w->OutputText = rest + contraction;
    articleWord->OutputText = position > 0 ? kOutput.mid(position) : QString();
    return true;
}

} // namespace

void ContractGermanPrepositionArticle(TBaseExpression& s) {
    if (!isGerman(s) || !s.GetWords()) return;
    for (int i = 0; i < s.GetWords()->GetCount(); ++i)
        for (int pass = 0; pass < ContractionRepeatLimit && contractGermanOnce(s, i); ++pass) {}
}

// ---- "where" with a motion verb ----

void UseWohinWithMotionVerb(TBaseExpression& s, int i, int j) {
    if (!isGerman(s) || !s.GetWords() || !s.IsValidIndex(i) || !s.IsValidIndex(j)) return;
    const QString v = s.MainTranslationOf(j);
    if (v == u"gehen"_s || v == u"laufen"_s || v == u"kommen"_s ||
        (v == u"fahren"_s && s.WordHasFeature(j, FeatIntransitive)))
        wordAt(s, i)->ReplaceTranslations(u"wohin"_s, true);
}

} // namespace wf
