// The English order of a German clause for an English target, once ReorderVerbComplements has put the
// German verbs in English order: the table of the rules it then runs (the English renderings of German
// constructions among them, in the files the table names), and the moves and commas of this file: day
// adverbs, time phrases and the accusative of time to the clause end, the predicate right behind "sein",
// adverbs of frequency before the verb, the inverted "Gibt es ...?", and the commas English writes
// without a blank or not at all.

#include "engine/german/expression.h"

#include "engine/german/common/clause_walk.h"
#include "engine/german/common/english_target.h"
#include "engine/german/common/sets.h"
#include "engine/german/common/verb_sets.h"
#include "engine/sentences/sentence_state.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_words.h"
#include "foundation/language/language_table.h"
#include "foundation/text/letter_classes.h"
#include "foundation/text/text_lists.h"
#include "foundation/text/text_hash.h"
#include "foundation/text/text_match.h"

#include <algorithm>
#include <unordered_map>

namespace wf {

using namespace Qt::StringLiterals;

namespace {

// Word-class sets the rules test word by word, built once.
const TWordClassSet NonFiniteBeforeAdverbClasses = german::InfinitiveLikeOrParticiples();
const TWordClassSet NonFiniteVerbClasses = german::InfinitivesOrUndeclinedParticiples();
const TWordClassSet InfinitiveOrPastParticipleClasses =
    german::ModalOrInfinitiveLike() | DeClassSetOf({ClassDePastParticiple});

// The rules for an English target, in their order, each with its file.
constexpr TGermanStep EnglishClauseRuleTable[] = {
    // readings/english_phrase_renderings.cpp
    {1, u"DropModalParticles", u"german/readings/english_phrase_renderings.cpp",
     &TExpressionDe::DropModalParticles},
    {2, u"DropSlashAlternatives", u"german/readings/english_phrase_renderings.cpp",
     &TExpressionDe::DropSlashAlternatives},
    {3, u"RenderUncountableNouns", u"german/readings/english_phrase_renderings.cpp",
     &TExpressionDe::RenderUncountableNouns},
    {4, u"RenderPersonGenitives", u"german/readings/english_phrase_renderings.cpp",
     &TExpressionDe::RenderPersonGenitives},
    {5, u"RenderAufBeforeFigure", u"german/readings/english_phrase_renderings.cpp",
     &TExpressionDe::RenderAufBeforeFigure},
    {6, u"RenderLastAndNextTime", u"german/readings/english_phrase_renderings.cpp",
     &TExpressionDe::RenderLastAndNextTime},
    {7, u"RenderCorrelativesAndPairs", u"german/readings/english_phrase_renderings.cpp",
     &TExpressionDe::RenderCorrelativesAndPairs},
    // order/english_clause_order.cpp
    {8, u"MoveDayAdverbsToClauseEnd", u"german/order/english_clause_order.cpp",
     &TExpressionDe::MoveDayAdverbsToClauseEnd},
    // readings/english_verb_renderings.cpp
    {9, u"RenderGernWithVerb", u"german/readings/english_verb_renderings.cpp",
     &TExpressionDe::RenderGernWithVerb},
    {10, u"RenderLeidTun", u"german/readings/english_verb_renderings.cpp", &TExpressionDe::RenderLeidTun},
    // readings/english_predicate_renderings.cpp
    {11, u"RenderDativeExperiencers", u"german/readings/english_predicate_renderings.cpp",
     &TExpressionDe::RenderDativeExperiencers},
    {12, u"RenderRoleArticle", u"german/readings/english_predicate_renderings.cpp",
     &TExpressionDe::RenderRoleArticle},
    {13, u"RenderLetterAbbreviations", u"german/readings/english_predicate_renderings.cpp",
     &TExpressionDe::RenderLetterAbbreviations},
    {14, u"RenderGerundComplements", u"german/readings/english_predicate_renderings.cpp",
     &TExpressionDe::RenderGerundComplements},
    {15, u"RenderBeingLate", u"german/readings/english_predicate_renderings.cpp",
     &TExpressionDe::RenderBeingLate},
    {16, u"RenderNotAtAll", u"german/readings/english_predicate_renderings.cpp",
     &TExpressionDe::RenderNotAtAll},
    {17, u"RenderQuestionTag", u"german/readings/english_predicate_renderings.cpp",
     &TExpressionDe::RenderQuestionTag},
    {18, u"RenderFuturePerfect", u"german/readings/english_predicate_renderings.cpp",
     &TExpressionDe::RenderFuturePerfect},
    // readings/english_verb_renderings.cpp
    {19, u"RenderSeitWithDuration", u"german/readings/english_verb_renderings.cpp",
     &TExpressionDe::RenderSeitWithDuration},
    // order/english_clause_order.cpp
    {20, u"MoveTimePhrasesToClauseEnd", u"german/order/english_clause_order.cpp",
     &TExpressionDe::MoveTimePhrasesToClauseEnd},
    {21, u"MovePlaceAdverbBeforeTimePhrase", u"german/order/english_clause_order.cpp",
     &TExpressionDe::MovePlaceAdverbBeforeTimePhrase},
    // readings/english_verb_renderings.cpp
    {22, u"RenderWerdenWithAdjective", u"german/readings/english_verb_renderings.cpp",
     &TExpressionDe::RenderWerdenWithAdjective},
    // order/english_clause_order.cpp
    {23, u"MovePredicateAfterCopula", u"german/order/english_clause_order.cpp",
     &TExpressionDe::MovePredicateAfterCopula},
    // readings/english_predicate_renderings.cpp
    {24, u"RenderNoMore", u"german/readings/english_predicate_renderings.cpp", &TExpressionDe::RenderNoMore},
    // readings/english_phrase_renderings.cpp
    {25, u"RenderMeasureOf", u"german/readings/english_phrase_renderings.cpp",
     &TExpressionDe::RenderMeasureOf},
    // order/english_clause_order.cpp
    {26, u"MoveMidAdverbsBeforeVerb", u"german/order/english_clause_order.cpp",
     &TExpressionDe::MoveMidAdverbsBeforeVerb},
    // readings/english_verb_renderings.cpp
    {27, u"RenderPerfectOfExperience", u"german/readings/english_verb_renderings.cpp",
     &TExpressionDe::RenderPerfectOfExperience},
    {28, u"RenderPerfectQuestions", u"german/readings/english_verb_renderings.cpp",
     &TExpressionDe::RenderPerfectQuestions},
    {29, u"RenderAnyInQuestions", u"german/readings/english_verb_renderings.cpp",
     &TExpressionDe::RenderAnyInQuestions},
    {30, u"RenderConditionPast", u"german/readings/english_verb_renderings.cpp",
     &TExpressionDe::RenderConditionPast},
    {31, u"RenderModalPerfect", u"german/readings/english_verb_renderings.cpp",
     &TExpressionDe::RenderModalPerfect},
    {31, u"RenderReplacementInfinitivePerfect", u"german/readings/english_verb_renderings.cpp",
     &TExpressionDe::RenderReplacementInfinitivePerfect},
    {32, u"MoveInfinitiveAfterFutureModal", u"german/readings/english_verb_renderings.cpp",
     &TExpressionDe::MoveInfinitiveAfterFutureModal},
    {33, u"RenderLookForwardTo", u"german/readings/english_verb_renderings.cpp",
     &TExpressionDe::RenderLookForwardTo},
    // readings/english_predicate_renderings.cpp
    {34, u"RenderPassivePerfect", u"german/readings/english_predicate_renderings.cpp",
     &TExpressionDe::RenderPassivePerfect},
    {34, u"RenderSeinZuInfinitive", u"german/readings/english_predicate_renderings.cpp",
     &TExpressionDe::RenderSeinZuInfinitive},
    {34, u"RenderLassen", u"german/readings/english_predicate_renderings.cpp", &TExpressionDe::RenderLassen},
    {34, u"RenderMannerAdverbAfterObject", u"german/readings/english_predicate_renderings.cpp",
     &TExpressionDe::RenderMannerAdverbAfterObject},
    // readings/english_phrase_renderings.cpp
    {35, u"RenderInstitutionPlaces", u"german/readings/english_phrase_renderings.cpp",
     &TExpressionDe::RenderInstitutionPlaces},
    // readings/english_verb_renderings.cpp
    {36, u"RenderLangeAsLate", u"german/readings/english_verb_renderings.cpp",
     &TExpressionDe::RenderLangeAsLate},
    {37, u"RenderVielAsALot", u"german/readings/english_verb_renderings.cpp",
     &TExpressionDe::RenderVielAsALot},
    {38, u"RenderVieleAsMany", u"german/readings/english_verb_renderings.cpp",
     &TExpressionDe::RenderVieleAsMany},
    // words/names.cpp
    {39, u"KeepLoneFirstNames", u"german/words/names.cpp", &TExpressionDe::KeepLoneFirstNames},
    {40, u"RenderFormsOfAddress", u"german/words/names.cpp", &TExpressionDe::RenderFormsOfAddress},
    // order/english_clause_order.cpp
    {41, u"InvertGibtEsQuestions", u"german/order/english_clause_order.cpp",
     &TExpressionDe::InvertGibtEsQuestions},
    {42, u"JoinCommasToPreviousWords", u"german/order/english_clause_order.cpp",
     &TExpressionDe::JoinCommasToPreviousWords},
    {43, u"DropCommaAfterWasClause", u"german/order/english_clause_order.cpp",
     &TExpressionDe::DropCommaAfterWasClause},
    {44, u"DropCommaBeforeDass", u"german/order/english_clause_order.cpp",
     &TExpressionDe::DropCommaBeforeDass},
    // readings/english_verb_renderings.cpp
    {45, u"RenderPoliteImperative", u"german/readings/english_verb_renderings.cpp",
     &TExpressionDe::RenderPoliteImperative},
    {46, u"RenderLaterPoliteImperatives", u"german/readings/english_verb_renderings.cpp",
     &TExpressionDe::RenderLaterPoliteImperatives},
    {47, u"RenderSagenAsTell", u"german/readings/english_verb_renderings.cpp",
     &TExpressionDe::RenderSagenAsTell},
    // readings/english_idiom_renderings.cpp
    {47, u"RenderNegatedDuerfen", u"german/readings/english_idiom_renderings.cpp",
     &TExpressionDe::RenderNegatedDuerfen},
    // readings/english_predicate_renderings.cpp
    {48, u"RenderPresentProgressive", u"german/readings/english_predicate_renderings.cpp",
     &TExpressionDe::RenderPresentProgressive},
    // readings/english_verb_renderings.cpp
    {49, u"RenderPresentWithComingTime", u"german/readings/english_verb_renderings.cpp",
     &TExpressionDe::RenderPresentWithComingTime},
    // order/english_clause_order.cpp
    {50, u"MoveAccusativeOfTimeToClauseEnd", u"german/order/english_clause_order.cpp",
     &TExpressionDe::MoveAccusativeOfTimeToClauseEnd},
    {51, u"DropCommaBeforeReportedClause", u"german/order/english_clause_order.cpp",
     &TExpressionDe::DropCommaBeforeReportedClause},
    {52, u"DropCommaBeforeDependentClause", u"german/order/english_clause_order.cpp",
     &TExpressionDe::DropCommaBeforeDependentClause},
    // readings/english_phrase_renderings.cpp
    {53, u"RenderVorAsAgo", u"german/readings/english_phrase_renderings.cpp", &TExpressionDe::RenderVorAsAgo},
    {53, u"RenderRatePerTime", u"german/readings/english_phrase_renderings.cpp",
     &TExpressionDe::RenderRatePerTime},
    {53, u"RenderAgeLimits", u"german/readings/english_phrase_renderings.cpp",
     &TExpressionDe::RenderAgeLimits},
    {54, u"RenderClockTimes", u"german/readings/english_phrase_renderings.cpp",
     &TExpressionDe::RenderClockTimes},
    {55, u"RenderFiguresInEnglishForm", u"german/readings/english_phrase_renderings.cpp",
     &TExpressionDe::RenderFiguresInEnglishForm},
    // readings/english_verb_renderings.cpp
    {56, u"RenderReportedFuture", u"german/readings/english_verb_renderings.cpp",
     &TExpressionDe::RenderReportedFuture},
    {57, u"RenderReflexiveOwner", u"german/readings/english_verb_renderings.cpp",
     &TExpressionDe::RenderReflexiveOwner},
    {58, u"MoveInfinitiveAfterLassenObject", u"german/readings/english_verb_renderings.cpp",
     &TExpressionDe::MoveInfinitiveAfterLassenObject},
    // order/english_clause_order.cpp
    {59, u"MoveObjectBeforeAdverbials", u"german/order/english_clause_order.cpp",
     &TExpressionDe::MoveObjectBeforeAdverbials},
    // readings/english_phrase_renderings.cpp
    {60, u"RenderRelativeWhich", u"german/readings/english_phrase_renderings.cpp",
     &TExpressionDe::RenderRelativeWhich},
    // order/english_clause_order.cpp
    {61, u"DropCommasOfRestrictiveRelatives", u"german/order/english_clause_order.cpp",
     &TExpressionDe::DropCommasOfRestrictiveRelatives},
    // readings/english_verb_renderings.cpp
    {62, u"RenderInfinitiveInstructions", u"german/readings/english_verb_renderings.cpp",
     &TExpressionDe::RenderInfinitiveInstructions},
    {63, u"RenderSeitClausePerfect", u"german/readings/english_verb_renderings.cpp",
     &TExpressionDe::RenderSeitClausePerfect},
    {64, u"RenderBornAsPast", u"german/readings/english_verb_renderings.cpp",
     &TExpressionDe::RenderBornAsPast},
    // readings/english_phrase_renderings.cpp
    {65, u"RenderCallsAndReciprocals", u"german/readings/english_phrase_renderings.cpp",
     &TExpressionDe::RenderCallsAndReciprocals},
    {66, u"RenderUeberAsAbout", u"german/readings/english_phrase_renderings.cpp",
     &TExpressionDe::RenderUeberAsAbout},
    {67, u"RenderEventsAndLargeNumbers", u"german/readings/english_phrase_renderings.cpp",
     &TExpressionDe::RenderEventsAndLargeNumbers},
    {68, u"RenderPronominalAdverbs", u"german/readings/english_phrase_renderings.cpp",
     &TExpressionDe::RenderPronominalAdverbs},
    // order/english_clause_order.cpp
    {69, u"MoveInvertedManBeforeVerb", u"german/order/english_clause_order.cpp",
     &TExpressionDe::MoveInvertedManBeforeVerb},
    {70, u"RenderImperativeSeiAndBitte", u"german/order/english_clause_order.cpp",
     &TExpressionDe::RenderImperativeSeiAndBitte},
    // readings/english_verb_renderings.cpp
    {71, u"RenderProgressivePassive", u"german/readings/english_verb_renderings.cpp",
     &TExpressionDe::RenderProgressivePassive},
};

// Words that open a dependent question ("Ich weiß nicht, was er will").
const TTagList QuestionOpeners{
    u"<was><wer><wen><wem><wessen><wo><wann><warum><weshalb><wieso><wie><wie5><wohin>"
    u"<woher><womit><wofür><worüber><ob><welche><welcher><welches><welchen>"};

// Question phrases of "wie" that open a dependent question as one word ("Ich weiß nicht, wie viel ...").
const TTagList HowPhrases{u"<wie viel><wie viele><wie lange><wie oft><wie weit><wie spät><wie alt>"};

// Conjunctions that open a dependent clause.
const TTagList Subordinators{
    u"<weil><wenn><dass><daß><ob><als><da><obwohl><nachdem><bevor><während><falls>"
    u"<sobald><solange><seit><seitdem><bis><damit><indem><ehe>"};

// Verbs of saying and thinking after which English writes a reported clause without a comma.
const TTagList ReportedClauseVerbs{
    u"<sagen><meinen><glauben><denken><wissen><noch wissen><hoffen><finden><erzählen>"
    u"<antworten><schreiben><behaupten><fürchten><vermuten><fragen>"};

// A finite verb between the clause start c0 and word v (the subject of a question stands behind it).
bool hasFiniteVerbBefore(TExpressionDe& s, int c0, int v) {
    for (int k = std::max(c0, 0); k < v; ++k)
        if (s.WordClassInSet(k, german::FiniteVerbClasses())) return true;
    return false;
}

// The genitive group starting at word i is an owner written before its noun with "'s" or "'" (his
// father's, my wife's), not a genitive that stays behind the noun it belongs to ("of the employer").
bool isPossessiveOwner(TExpressionDe& s, int i) {
    if (!s.IsInNounGroup(i) || s.GetGroupFirst(i) != i ||
        !s.GroupKindInSet(i, GroupKindSetOf({KindAttribute, KindGC})))
        return false;
    const int last = s.GetGroupLast(i);
    TExprWordsDe* words = s.GetWords();
    if (words->GetBeforeAfter(last).After.startsWith(u'\'')) return true;
    QString rendering;
    words->GetWord(last)->GetMainTranslation(true, rendering);
    rendering = rendering.section(u'*', 0, 0).trimmed();
    return rendering.endsWith(u"'s"_s) || rendering.endsWith(u"s'"_s);
}

// Words of about before a figure ("etwa 7.000 Liter", "rund 41 Millionen").
const TTagList& aboutWords() {
    return u"<etwa><rund><rund1><ungefähr><circa><ca.><knapp><fast><mindestens><höchstens><nahezu><beinahe>"
           u"<gut><über>"_tags;
}

bool isClauseMark(TExpressionDe& s, int i) {
    return s.WordInList(i, u"<,><;><:><und><oder><aber><.><!><?>"_tags) || s.WordHasFeature(i, FeatClauseStart);
}

// A verb form other than the finite one in the clause of word i (a participle or an infinitive).
bool hasNonFiniteVerb(TExpressionDe& s, int i) {
    int first = -1, last = -1;
    s.GetClauseBounds(i, first, last);
    for (int k = first; k <= last; ++k)
        if (k != i && s.WordClassInSet(k, NonFiniteVerbClasses)) return true;
    return false;
}

} // namespace

std::span<const TGermanStep> EnglishClauseRules() {
    return EnglishClauseRuleTable;
}

namespace {

QString ruleWordLowered(QStringView text) {
    QString out(text.size(), Qt::Uninitialized);
    for (qsizetype k = 0; k < text.size(); ++k)
        out[k] = LowerChar(text[k]);
    return out;
}

// A list of the rules read by its text, with the size of the text read.
struct RuleWordItems {
    qsizetype Size = -1;
    TRuleWordList List;
};

// The lists are the rules' literals, the same few every sentence: each is read once per thread and kept
// by its address (which a literal keeps for the program's life).
const TRuleWordList& ruleWordItems(QStringView tagList) {
    thread_local std::unordered_map<const QChar*, RuleWordItems> prepared;
    RuleWordItems& items = prepared[tagList.data()];
    if (items.Size != tagList.size()) {
        items.Size = tagList.size();
        items.List = TRuleWordList(tagList);
    }
    return items.List;
}

} // namespace

TRuleWordList::TRuleWordList(QStringView tagList) {
    qsizetype at = 0;
    while (at < tagList.size()) {
        const qsizetype close = tagList.indexOf(u'>', at);
        const QStringView item = close < 0 ? QStringView() : tagList.sliced(at + 1, close - at - 1);
        if (tagList[at] != u'<' || close < 0 || item.contains(u'<')) {
            Plain = false;
            break;
        }
        QString lowered = ruleWordLowered(item);
        const std::size_t hash = QuickTextHash(lowered);
        Bits[(hash >> 6) & 3] |= quint64(1) << (hash & 63);
        Items.emplace_back(hash, std::move(lowered));
        at = close + 1;
    }
    if (Items.empty()) Plain = false;
}

bool TExpressionDe::MayHoldWordOf(QStringView tagList) const {
    if (!m_ruleWordsKnown) return true;
    return MayHoldWordOf(ruleWordItems(tagList));
}

bool TExpressionDe::MayHoldWordOf(const TRuleWordList& items) const {
    if (!m_ruleWordsKnown) return true;
    if (!items.Plain) return true;
    if (!((items.Bits[0] & m_ruleWordBits[0]) | (items.Bits[1] & m_ruleWordBits[1]) |
          (items.Bits[2] & m_ruleWordBits[2]) | (items.Bits[3] & m_ruleWordBits[3])))
        return false;
    for (const auto& [hash, text] : items.Items) {
        if (!(m_ruleWordBits[(hash >> 6) & 3] & (quint64(1) << (hash & 63)))) continue;
        for (const TRuleWord& word : m_ruleWords)
            if (word.Hash == hash && QStringView(m_ruleText).sliced(word.Start, word.Length) == text) return true;
    }
    return false;
}

void TExpressionDe::ApplyEnglishClauseRules() {
    if (TargetLanguage != LanguageEnglish) return;
    // The words the rules look for, known once for all of them.
    m_ruleWords.clear();
    m_ruleText.clear();
    m_ruleWordBits = {};
    m_ruleWordsKnown = true;
    // The lowered words go one after the other into one text (a word without the number at its end is the
    // start of its lowered text).
    const auto add = [this](std::size_t hash, qsizetype start, qsizetype length) {
        TRuleWord word{hash, start, length};
        m_ruleWordBits[(word.Hash >> 6) & 3] |= quint64(1) << (word.Hash & 63);
        m_ruleWords.push_back(word);
    };
    TExprWordsDe* words = GetWords();
    qsizetype total = 0;
    for (int i = 0; i < words->GetCount(); ++i)
        total += words->GetWord(i)->Text.size();
    // Sized once: each word is written behind the one before.
    m_ruleText.resize(total);
    QChar* const ruleText = m_ruleText.data();
    qsizetype written = 0;
    m_ruleWords.reserve(std::size_t(words->GetCount()));
    for (int i = 0; i < words->GetCount() && m_ruleWordsKnown; ++i) {
        const QString& text = words->GetWord(i)->Text;
        const qsizetype start = written;
        written += text.size();
        QChar* out = ruleText + start;
        // The lowered word's QuickTextHash, taken as it is written.
        std::uint64_t hash = QuickTextHashStart(text.size());
        for (const QChar ch : text) {
            // A word with a bracket of its own could match across the items of a list: every list may hold it.
            if (ch == u'<' || ch == u'>') m_ruleWordsKnown = false;
            // (LowerChar's ASCII answer without the call.)
            const char16_t c = ch.unicode();
            const QChar lowered =
                c < 0x80 ? QChar(c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c) : LowerChar(ch);
            *out++ = lowered;
            hash = QuickTextHashStep(hash, lowered.unicode());
        }
        if (!m_ruleWordsKnown) break;
        add(QuickTextHashEnd(hash), start, text.size());
        if (const QStringView bare = textmatch::withoutTrailingDigits(text); bare.size() != text.size())
            add(QuickTextHash(QStringView(m_ruleText).sliced(start, bare.size())), start, bare.size());
    }
    struct Forget {
        TExpressionDe& s;
        ~Forget() {
            s.m_ruleWordsKnown = false;
            s.m_ruleWords.clear();
            s.m_ruleText.clear();
        }
    } forget{*this};
    // Traced as steps of their own (inside the step that runs them, which then shows their sum).
    TStepTrace* const trace = ActiveStepTrace();
    for (const TGermanStep& rule : EnglishClauseRuleTable) {
        if (trace) {
            TTracedStep traced(*trace, *this, rule.Number, rule.Name, u"English clause rule", rule.File);
            (this->*rule.Run)();
            traced.Finish();
        } else {
            (this->*rule.Run)();
        }
    }
}

// "man" behind the finite verb of a statement with a fronted element ("Hier darf man nicht rauchen", with
// the infinitive already behind the modal) is the subject before the verb in English: here one may not
// smoke. Only across the verb and its infinitives or participles; a question keeps its own order.
void TExpressionDe::MoveInvertedManBeforeVerb() {
    if (SentenceEndContains(u"?"_s)) return;
    TExprWordsDe* words = GetWords();
    for (int m = 2; m < words->GetCount(); ++m) {
        if (!WordIs(m, u"man"_s) || !WordCategoryIs(m, CatPronoun)) continue;
        int v = m - 1;
        while (v > 0 && WordCategoryIs(v, CatVerb) && WordCategoryIs(v - 1, CatVerb))
            --v;
        if (v < 1 || !WordCategoryIs(v, CatVerb)) continue;
        int first = -1, last = -1;
        GetClauseBounds(v, first, last);
        if (v <= first) continue;
        // The fronted part is one adverb or one phrase, not a subject of its own.
        bool subjectBefore = false;
        for (int k = first; k < v && !subjectBefore; ++k)
            subjectBefore = WordCategoryIs(k, CatVerb) || (k > first && isClauseMark(*this, k)) ||
                            (IsWordInGroup(k) && GroupKindInSet(k, GroupKindSetOf({KindSubject})));
        if (subjectBefore) continue;
        words->MoveWord(m, v, true, false);
    }
}

// "sei" or "seid" opening a clause of a statement, with no subject behind it, is the imperative be, not the
// reported is ("Papa schläft noch, sei bitte leise"); "bitte" right behind a clause's first verb in such an
// imperative goes before it (please be quiet). "noch" as still between a full verb and the clause end goes
// before the verb (Dad still sleeps).
void TExpressionDe::RenderImperativeSeiAndBitte() {
    if (SentenceEndContains(u"?"_s)) return;
    TExprWordsDe* words = GetWords();
    static const TTagList subjects{u"<ich><du><er><sie><es><wir><ihr><man><Sie>"};
    // (Each part only where the sentence holds its word.)
    const int seiCount = MayHoldWordOf(u"<sei><seid>"_ruleWords) ? words->GetCount() : 0;
    for (int i = 0; i + 1 < seiCount; ++i) {
        const bool opens = i == 0 || WordIs(i - 1, u","_s) || WordInList(i - 1, u"<;><und><aber><oder>"_tags);
        if (!opens || !WordInList(i, u"<sei><seid>"_tags, true) || WordInList(i + 1, subjects, true)) continue;
        // A subject before the comma's clause ("er sagte, sie sei") leaves the reported form.
        if (i > 0 && WordIs(i - 1, u","_s) && WordInList(i - 2, subjects, true)) continue;
        words->GetWord(i)->FixedRendering = u"be"_s;
        if (WordIs(i + 1, u"bitte"_s, true) && WordCategoryIs(i + 1, CatAdverb)) words->MoveWord(i + 1, i, true, false);
    }
    // "bitte" right behind the imperative that opens the sentence goes before it: "Mach bitte die Tür zu"
    // please close the door.
    if (words->GetCount() > 2 && WordClassIs(0, ClassDeImperativeSingular) && WordIs(1, u"bitte"_s, true) &&
        !IsWordInGroup(1)) {
        words->MoveWord(1, 0, true, false);
        words->GetWord(0)->SentenceStart = 1;
        words->GetWord(1)->SentenceStart = 0;
    }
    const bool noch = MayHoldWordOf(u"<noch>"_ruleWords);
    for (int i = 2; noch && i < words->GetCount(); ++i) {
        if (!WordIs(i, u"noch"_s) || IsWordInGroup(i) || !WordCategoryIs(i, CatAdverb)) continue;
        if (!(WordIs(i + 1, u","_s) || WordInList(i + 1, u"<.><!><;>"_tags) || i + 1 == words->GetCount())) continue;
        const int v = i - 1;
        if (!WordClassInSet(v, german::VerbFormClasses()) || BaseFormInList(v, u"<sein><sein1>"_tags) ||
            WordHasFeature(v, FeatGermanModal) || BaseFormInList(v, german::AuxiliaryVerbBases()) ||
            v < 1 || WordIs(v - 1, u","_s) || WordInList(v - 1, u"<und><oder><aber>"_tags) ||
            WordHasFeature(v, FeatNeedsInversion))
            continue;
        words->MoveWord(i, v, true, false);
    }
}

void TExpressionDe::MoveDayAdverbsToClauseEnd() {
    if (TargetLanguage != LanguageEnglish) return;
    TExprWordsDe* words = GetWords();
    // Nothing to move without one of the adverbs below or an adverb outside a group of more than one word
    // (which may be one of the time adverbs read as one token): only such an adverb moves.
    if (!MayHoldWordOf(u"<jetzt><hier><dort><heute><morgen><gestern><übermorgen><vorgestern><morgens><abends>"
                       u"<mittags><nachts><nachmittags><vormittags>"_ruleWords)) {
        bool blank = false;
        for (int i = 1; i < words->GetCount() && !blank; ++i)
            blank =
                WordCategoryIs(i, CatAdverb) && !IsWordInGroup(i) && words->GetWord(i)->Text.contains(u' ');
        if (!blank) return;
    }
    const bool question = SentenceEndContains(u"?"_s);
    for (int i = 1; i < words->GetCount(); ++i) {
        // Only an adverb outside a group moves (asked first: most words are none).
        if (!WordCategoryIs(i, CatAdverb) || IsWordInGroup(i)) continue;
        // "jetzt", "hier" and "dort" go behind an object too ("hat jetzt keine Zeit" has no time now, "gibt
        // es hier ein Restaurant" is there a restaurant here), but not across a phrase with a preposition.
        const bool nowOrPlace = WordInList(i, u"<jetzt><hier><dort>"_tags, true);
        // (Asked only where it counts: with "jetzt", "hier" or "dort".)
        const bool esGibt =
            nowOrPlace && (WordHasFeature(i - 1, FeatEsGibt) ||
                           WordInList(i - 1, u"<gibt es><gab es><es gibt><es gab>"_tags, true));
        // Also the time adverbs the dictionary reads as one token: "heute Abend" tonight, "jeden Tag" every
        // day, "jeden Sonntag" every Sunday.
        // Lowering keeps the blanks: a text without one is no such token and is not lowered.
        const QString& text = words->GetWord(i)->Text;
        bool timeToken = false;
        if (text.contains(u' ')) {
            const QString lowered = LowerText(text, LanguageGerman);
            timeToken = lowered.startsWith(u"heute "_s) || lowered.startsWith(u"morgen "_s) ||
                        lowered.startsWith(u"gestern "_s) || lowered.startsWith(u"jeden "_s) ||
                        lowered.startsWith(u"jede "_s) || lowered.startsWith(u"jedes "_s);
        }
        if (!(nowOrPlace || timeToken ||
              WordInList(i, u"<heute><morgen><gestern><übermorgen><vorgestern><morgens><abends>"
                            u"<mittags><nachts><nachmittags><vormittags>"_tags)) ||
            (!WordClassInSet(i - 1, german::VerbFormClasses()) &&
             !WordClassInSet(i - 1, NonFiniteBeforeAdverbClasses) && !(nowOrPlace && esGibt)))
            continue;
        int first = -1, last = -1;
        GetClauseBounds(i, first, last);
        // In a question only behind a verb that does not open it: "Wer schreibt heute das Protokoll?" who is
        // writing the minutes today, "Kannst du heute die Kinder abholen?" can you pick up the children today.
        // A question in the order of a statement ("Wir gehen morgen ins Kino?") keeps its order.
        if (question && !(nowOrPlace && esGibt) &&
            (i - 1 <= first || nowOrPlace ||
             !(german::IsAnyVerbForm(*this, first) || WordInList(first, QuestionOpeners, true))))
            continue;
        while (last > i && WordInList(last, u"<.><!><?>"_tags))
            --last;
        // Only across a complement that ends the clause: no verb and no comma after the adverb.
        bool plain = last > i;
        for (int k = i + 1; k <= last && plain; ++k)
            plain = !WordClassInSet(k, german::VerbFormClasses()) && !WordIs(k, u","_s) &&
                    !WordCategoryIs(k, CatConjunction) &&
                    !(nowOrPlace && (IsInPrepositionalGroup(k) || WordCategoryIs(k, CatPreposition) ||
                                     !(IsInNounGroup(k) || WordCategoryIs(k, CatDeterminer))));
        if (!plain) continue;
        words->MoveWord(i, last + 1, true, false);
    }
}

// A time phrase behind the verb goes after the phrases of place and direction at the clause end: "Wir
// fahren im Sommer nach Italien" we go to Italy in the summer, "Ich gehe jeden Tag zur Arbeit" I go to
// work every day. A time phrase that opens the clause stays where it is.
void TExpressionDe::MoveTimePhrasesToClauseEnd() {
    static const TTagList times{u"<Sommer><Winter><Frühling><Herbst><Morgen><Vormittag><Mittag><Nachmittag>"
                                u"<Abend><Nacht><Wochenende><Uhr><Tag><Woche><Monat><Jahr><Moment>"};
    static const TTagList every{u"<jeden><jede><jedes><diesen><diese><dieses><nächsten><nächste><nächstes>"
                                u"<letzten><letzte><letztes>"};
    TExprWordsDe* words = GetWords();
    for (int i = 1; i + 1 < words->GetCount(); ++i) {
        if (!IsNounGroupFirst(i)) continue;
        const int last = GetGroupLast(i);
        // Only before a phrase of place or direction: something with a preposition must follow.
        if (!WordCategoryIs(last + 1, CatPreposition) && !IsInPrepositionalGroup(last + 1)) continue;
        int first = i;
        if (WordCategoryIs(i - 1, CatPreposition) && IsInPrepositionalGroup(i))
            first = i - 1;
        else if (!WordInList(i, every) || IsInPrepositionalGroup(i))
            continue;
        // (The dearer look-ups after the word tests.)
        const bool time = BaseFormInList(last, times) || BaseFormInKnownCategory(last, KnownMonth) ||
                          BaseFormInKnownCategory(last, KnownWeekday);
        if (!time) continue;
        // Behind a verb form: not the clause's opening phrase.
        const int before = first - 1;
        if (before < 0 || german::IsClauseSeparator(*this, before) ||
            !(WordClassInSet(before, german::VerbFormClasses()) || WordCategoryIs(before, CatAdverb) ||
              WordClassInSet(before, InfinitiveOrPastParticipleClasses)))
            continue;
        german::MoveToClauseEnd(*this, first, last);
        i = last;
    }
}

// "hier" or "dort" behind a phrase of time at the clause end goes before it: "Ich wohne seit 2019 hier" I
// have lived here since 2019.
void TExpressionDe::MovePlaceAdverbBeforeTimePhrase() {
    TExprWordsDe* words = GetWords();
    for (int i = 2; i < words->GetCount(); ++i) {
        if (!WordCategoryIs(i, CatAdverb) || IsWordInGroup(i) || !WordInList(i, u"<hier><dort>"_tags, true))
            continue;
        if (IsValidIndex(i + 1) && !WordInList(i + 1, u"<,><;><.><!><?>"_tags)) continue;
        // The phrase: a preposition and its group, or a bare year ("seit 2019").
        int p = IsInPrepositionalGroup(i - 1) ? GetGroupFirst(i - 1) - 1
                : WordCategoryIs(i - 1, CatNumeral) ? i - 2
                                                     : -1;
        if (!WordCategoryIs(p, CatPreposition) ||
            !WordInList(p, u"<seit><seit1><seit2><seit3><ab><bis><vor><nach>"_tags, true))
            continue;
        const QString& figure = words->GetWord(i - 1)->Text;
        const bool time =
            WordCategoryIs(i - 1, CatNumeral) || (!figure.isEmpty() && figure.front().isDigit()) ||
            BaseFormInList(i - 1, german::TimeNouns()) || BaseFormInKnownCategory(i - 1, KnownMonth) ||
            BaseFormInKnownCategory(i - 1, KnownWeekday);
        if (!time) continue;
        words->MoveWord(i, p, true, false);
    }
}

// A predicate at the clause end after "sein" or "bleiben" goes right behind it, with the degree and
// frequency words before it ("ist heute oft sehr müde" is often very tired today): "Der Laden ist am Sonntag
// geschlossen" the shop is closed on Sunday, "Die Straße bleibt bis Mai gesperrt" the road stays closed until
// May. Not in questions, where the subject stands after the verb.
void TExpressionDe::MovePredicateAfterCopula() {
    if (SentenceEndContains(u"?"_s)) return;
    static const TWordClassSet predicates = DeClassSetOf(
        {ClassDeAdjective, ClassDeAdjectiveE, ClassDeComparative, ClassDeSuperlative, ClassDeSuperlativeE,
         ClassDeSuperlativeEs, ClassDeSuperlativeEm, ClassDePastParticiple});
    static const TTagList degree{
        u"<sehr><so><zu><ganz><ganz schön><ziemlich><recht><nicht><gar nicht><wirklich><immer>"};
    TExprWordsDe* words = GetWords();
    for (TClauseWalk clause(*this); clause.Next();) {
        int c0 = clause.First, c1 = clause.Last;
        int p = c1;
        while (p > c0 && WordInList(p, u"<,><.><!><;>"_tags))
            --p;
        if (!WordClassInSet(p, predicates) || (IsWordInGroup(p) && GetGroupLast(p) != p)) continue;
        int c = -1;
        for (int k = c0 + 1; k < p && c < 0; ++k)
            if (BaseFormInList(k, u"<sein><sein1><bleiben>"_tags) &&
                WordClassInSet(k, german::VerbFormClasses()))
                c = k;
        if (c < 0) continue;
        int q = p;
        while (q - 1 > c &&
               (WordInList(q - 1, degree, true, true) || WordInList(q - 1, german::MidClauseAdverbs(), true, true)))
            --q;
        if (q == c + 1) continue;
        // Only across adverbs and prepositional phrases: an object or a second verb stays where it is.
        bool plain = true;
        for (int k = c + 1; k < q && plain; ++k)
            plain = WordCategoryIs(k, CatAdverb) || IsInPrepositionalGroup(k) ||
                    WordCategoryIs(k, CatPreposition) || WordHasFeature(k, FeatTimeExpression);
        if (!plain) continue;
        // The adverbials go behind the predicate (the predicate may share a group with them).
        words->MoveWordRange(c + 1, q - 1, p + 1);
    }
}

// "oft", "immer", "bitte" ... standing behind a verb form with more of the clause after them go before
// it: "Könnten Sie bitte das Fenster öffnen?" could you please open the window, "Er liest oft Bücher" he
// often reads books. A finite auxiliary keeps the adverb behind it ("ist oft", "hat nie").
void TExpressionDe::MoveMidAdverbsBeforeVerb() {
    TExprWordsDe* words = GetWords();
    const TWordClassSet& verbs = german::VerbFormClasses();
    static const TWordClassSet participles = german::UndeclinedParticiples();
    static const TWordClassSet infinitives = german::AnyInfinitives();
    for (int i = 2; i + 1 < words->GetCount(); ++i) {
        if (!WordCategoryIs(i, CatAdverb) || IsWordInGroup(i) ||
            !WordInList(i, german::MidClauseAdverbs(), true))
            continue;
        const int v = i - 1;
        const bool nonFinite = WordClassInSet(v, participles) || WordClassInSet(v, infinitives);
        if (!nonFinite && !WordClassInSet(v, verbs)) continue;
        if (!nonFinite && (BaseFormInList(v, u"<sein><sein1>"_tags) || WordHasFeature(v, FeatGermanModal) ||
                           (BaseFormInList(v, german::AuxiliaryVerbBases()) && hasNonFiniteVerb(*this, v))))
            continue;
        // Something of the clause follows, and a subject or auxiliary stands before the verb.
        if (german::IsClauseSeparator(*this, i + 1) || WordInList(i + 1, u"<.><!><?>"_tags)) continue;
        if (german::IsClauseSeparator(*this, v) || v == 0 || WordHasFeature(v, FeatNeedsInversion)) continue;
        words->MoveWord(i, v, true, false);
    }
    // "nie" goes before the clause's verb ("kommt nie" never comes, "habe ihn nie gesehen" never saw him);
    // behind "sein" it stays after the verb ("war nie dort").
    const bool never = MayHoldWordOf(u"<nie><niemals><noch nie>"_ruleWords);
    for (int i = 2; never && i < words->GetCount(); ++i) {
        if (!WordInList(i, u"<nie><niemals><noch nie>"_tags, true) || IsWordInGroup(i)) continue;
        int first = -1, last = -1;
        GetClauseBounds(i, first, last);
        // "nie" after a comma opens an infinitive clause and stays with its infinitive ("hat versprochen,
        // nie wieder zu lügen" promised never to lie again).
        for (int k = i - 1; k > first; --k)
            if (WordIs(k, u","_s)) {
                first = k;
                break;
            }
        int verb = -1;
        for (int k = first; k < i && verb < 0; ++k)
            if (WordClassInSet(k, verbs) || WordClassInSet(k, participles) || WordClassInSet(k, infinitives))
                verb = k;
        if (verb <= first || WordHasFeature(verb, FeatNeedsInversion)) continue;
        // Behind "be" and a modal ("sollte nie" should never).
        const int to =
            BaseFormInList(verb, u"<sein><sein1>"_tags) || WordHasFeature(verb, FeatGermanModal) ? verb + 1 : verb;
        if (to < i) words->MoveWord(i, to, true, false);
    }
}

// An accusative of time behind the verb goes to the clause end, behind the objects and the phrases of
// place: "Wir besuchen nächstes Wochenende unsere Großeltern" we visit our grandparents next weekend,
// "spielten den ganzen Nachmittag im Garten" played in the garden all afternoon.
void TExpressionDe::MoveAccusativeOfTimeToClauseEnd() {
    TExprWordsDe* words = GetWords();
    for (int i = 1; i + 1 < words->GetCount(); ++i) {
        const int last = german::AccusativeOfTimeLast(*this, i);
        if (last < 0) continue;
        // Behind a verb form or an adverb: not the phrase opening the clause.
        if (isClauseMark(*this, i - 1) || !(german::IsAnyVerbForm(*this, i - 1) || WordCategoryIs(i - 1, CatAdverb)))
            continue;
        int c0 = -1, c1 = -1;
        GetClauseBounds(i, c0, c1);
        while (c1 > last && WordInList(c1, u"<,><;><.><!><?>"_tags))
            --c1;
        if (c1 <= last) continue;
        // Only across objects, phrases and adverbs: no verb of the clause stands behind it.
        bool plain = true;
        for (int k = last + 1; k <= c1 && plain; ++k)
            plain = !german::IsAnyVerbForm(*this, k) && !WordHasFeature(k, FeatClauseStart) && !WordIs(k, u","_s);
        if (!plain) continue;
        words->MoveWordRange(i, last, c1 + 1);
        if (WordIs(c1 + 1, u","_s)) {
            words->GetBeforeAfter(c1 + 1).Before.remove(u' ');
            words->GetBeforeAfter(c1).After.remove(u' ');
        }
        i = last;
    }
}

// The noun group at i opens with a figure, or with a word of about ("etwa", "rund") before one.
bool startsWithFigure(TExpressionDe& s, int i) {
    if (!s.IsInNounGroup(i) || s.GetGroupFirst(i) != i) return false;
    const int last = s.GetGroupLast(i);
    int k = i;
    while (k < last && s.WordCategoryIs(k, CatAdverb) && s.WordInList(k, aboutWords(), true))
        ++k;
    return k < last && s.WordCategoryIs(s.GetGroupLast(i), CatNoun) &&
           (s.WordCategoryIs(k, CatNumeral) ||
            std::as_const(s.GetWords()->GetWord(k)->Text).front().isDigit());
}

// The last word of the object whose group holds word head: with a genitive behind it, the noun a measure
// counts ("41 Millionen Passagiere", "7.000 Liter Blut") and a second object joined by "und" or "oder"
// (with its own genitive).
int objectEnd(TExpressionDe& s, int head, int c1) {
    int e = s.GetGroupLast(head);
    for (bool more = true; more && e < c1;) {
        more = false;
        if (s.IsInNounGroup(e + 1) && s.GetGroupFirst(e + 1) == e + 1 &&
            (s.GroupKindIs(e + 1, KindAttribute) ||
             s.WordHasFeature(s.GetNounGroupHead(e + 1), FeatPartitiveAfterMeasure) ||
             s.WordHasFeature(s.GetNounGroupHead(e + 1), FeatAfterQuantity))) {
            e = s.GetGroupLast(e + 1);
            more = true;
        } else if (e + 2 <= c1 && s.WordInList(e + 1, u"<und><oder>"_tags) && s.IsInNounGroup(e + 2) &&
                   s.GetGroupFirst(e + 2) == e + 2 && !s.IsInPrepositionalGroup(e + 2) &&
                   s.GroupKindInSet(e + 2, GroupKindSetOf({KindObject, KindCoordinatedObject})) &&
                   !s.WordCategoryIs(e + 2, CatPronoun)) {
            e = s.GetGroupLast(e + 2);
            more = true;
        }
    }
    return e;
}

// Nothing but adverbs and silent words follow word e to the clause end c1 (a time adverb moved behind the
// object may follow it).
bool endsClause(TExpressionDe& s, int e, int c1) {
    int after = e + 1;
    while (after <= c1 && ((s.WordCategoryIs(after, CatAdverb) && !s.IsWordInGroup(after)) ||
                           !s.GetWords()->GetWord(after)->ProducesOutput))
        ++after;
    return after > c1 || s.WordInList(after, u"<.><!><?><,><;><:>"_tags);
}

// The last word of the phrases with a preposition that follow the object ending at word e up to the clause
// end, which go along with it ("rettete am Samstag einen Mann aus dem Wasser" rescued a man from the water on
// Saturday); e itself when the clause ends behind it; -1 when anything else follows.
int throughClosingPhrases(TExpressionDe& s, int e, int c1) {
    int k = e;
    for (int guard = 0; guard <= c1 && k < c1; ++guard) {
        if (endsClause(s, k, c1)) return k;
        const int p = k + 1;
        if (!s.IsPrepositionBeforeGroup(p, false) || !s.IsInPrepositionalGroup(p + 1) ||
            s.GetGroupFirst(p + 1) != p + 1)
            return -1;
        k = s.GetGroupLast(p + 1);
        // The phrase's own genitive behind it.
        while (k < c1 && s.IsInNounGroup(k + 1) && s.GetGroupFirst(k + 1) == k + 1 &&
               s.GroupKindInSet(k + 1, GroupKindSetOf({KindAttribute, KindGC})))
            k = s.GetGroupLast(k + 1);
    }
    return endsClause(s, k, c1) ? k : -1;
}

// Adverbs of time and frequency German writes right before the object, inside its group ("pumpt täglich
// etwa 7.000 Liter Blut", "lief gestern zehn Kilometer"), go behind the object that ends the clause: pumps
// about 7,000 litres of blood every day, ran ten kilometres yesterday. Words of about stay with their figure.
bool moveTimeAdverbsBehindObject(TExpressionDe& s, int k, int c1) {
    if (k > c1 || !s.WordCategoryIs(k, CatAdverb) || !s.IsInNounGroup(k) || s.GetGroupFirst(k) != k ||
        !s.GroupKindIs(k, KindObject))
        return false;
    const int last = s.GetGroupLast(k);
    int m = k;
    while (m < last && s.WordCategoryIs(m, CatAdverb) &&
           (s.WordHasFeature(m, FeatTimeExpression) ||
            s.WordInList(m,
                         u"<täglich><wöchentlich><monatlich><jährlich><stündlich><regelmäßig><jetzt><sofort>"
                         u"<morgens><abends><nachts><mittags><vormittags><nachmittags>"_tags,
                         true)))
        ++m;
    if (m == k || (s.WordCategoryIs(m, CatAdverb) && !s.WordInList(m, aboutWords(), true)) ||
        s.WordCategoryIs(m, CatPronoun))
        return false;
    const int e = objectEnd(s, k, c1);
    if (!endsClause(s, e, c1)) return false;
    for (int n = m - k; n > 0; --n)
        s.GetWords()->MoveWord(k, e + 1, true, true);
    return true;
}

// The object goes right behind the verb, before the adverbs and phrases German puts in front of it: "Der
// Papst besucht im Herbst Polen" the Pope visits Poland in the autumn, "hat zum ersten Mal sein Zimmer
// aufgeräumt" tidied up his room for the first time. Only an object that ends the clause; it may have an
// owner before it or a genitive behind it ("liest im Garten die Zeitung seines Vaters" reads his father's
// paper in the garden) and a second object joined by "und" or "oder"; a dative pronoun keeps its place
// before it. In a question only behind an infinitive or participle, whose subject stands before it
// ("Kannst du mir morgen das Buch bringen?").
void TExpressionDe::MoveObjectBeforeAdverbials() {
    const bool question = SentenceEndContains(u"?"_s);
    TExprWordsDe* words = GetWords();
    for (TClauseWalk clause(*this); clause.Next();) {
        const int c0 = clause.First, c1 = clause.Last;
        // The clause's last verb form (sought from the clause end).
        int v = -1;
        for (int k = c1; k >= c0 && v < 0; --k)
            if (german::IsAnyVerbForm(*this, k)) v = k;
        if (v < 0) continue;
        if (question &&
            (WordClassInSet(v, german::FiniteVerbClasses()) || !hasFiniteVerbBefore(*this, c0, v)))
            continue;
        int k = v + 1, skipped = 0;
        // The silent "Sie" of a polite imperative ("Lesen Sie vor der Montage alle Hinweise").
        if (k <= c1 && WordInList(k, u"<Sie>"_tags) && !words->GetWord(k)->ProducesOutput) ++k;
        // A dative pronoun right behind the verb stays there, the object goes behind it ("Kannst du mir
        // morgen das Buch bringen?" can you bring me the book tomorrow).
        int to = v + 1;
        if (k <= c1 && WordCategoryIs(k, CatPronoun) && IsInNounGroup(k) && GetGroupFirst(k) == k &&
            GetGroupLast(k) == k && !GroupKindIs(k, KindSubject) &&
            WordInList(k, u"<mir><dir><ihm><uns><euch><ihnen><Ihnen>"_tags)) {
            ++k;
            to = k;
        }
        if (!question && moveTimeAdverbsBehindObject(*this, k, c1)) continue;
        while (k <= c1) {
            if (WordCategoryIs(k, CatAdverb) && (!IsWordInGroup(k) || GetGroupFirst(k) == GetGroupLast(k)) &&
                !WordInList(k,
                            u"<nicht><nie><auch><nur><noch><schon><sehr><so><zu><mehr><weniger><viel><wenig>"
                            u"<genug><etwas><ganz><fast><kaum><bitte>"_tags,
                            true)) {
                ++k;
            } else if (WordCategoryIs(k, CatPreposition) && IsInPrepositionalGroup(k + 1) &&
                       GetGroupFirst(k + 1) == k + 1) {
                k = GetGroupLast(k + 1) + 1;
                // The phrase's own genitive behind it ("ohne Genehmigung des Arbeitgebers").
                while (k <= c1 && IsInNounGroup(k) && GetGroupFirst(k) == k &&
                       GroupKindInSet(k, GroupKindSetOf({KindAttribute, KindGC})) &&
                       !isPossessiveOwner(*this, k))
                    k = GetGroupLast(k) + 1;
            } else {
                break;
            }
            ++skipped;
        }
        // "mehr als" or "weniger als" before a figure opens the object ("streicht im Winter mehr als 300
        // Verbindungen" cancels more than 300 connections in the winter).
        const int object = k < c1 && WordInList(k, u"<mehr als><weniger als>"_tags) && !IsWordInGroup(k) &&
                                   startsWithFigure(*this, k + 1)
                               ? k + 1
                               : k;
        if (skipped == 0 || object > c1 || !IsInNounGroup(object) || GetGroupFirst(object) != object ||
            IsInPrepositionalGroup(object))
            continue;
        // An owner the English possessive put before its noun ("die Zeitung seines Vaters" his father's
        // paper); a genitive that stays behind a phrase ("ohne Genehmigung des Arbeitgebers") belongs to it.
        int head = object;
        if (isPossessiveOwner(*this, object) && GetGroupLast(object) < c1 &&
            IsInNounGroup(GetGroupLast(object) + 1) &&
            GetGroupFirst(GetGroupLast(object) + 1) == GetGroupLast(object) + 1)
            head = GetGroupLast(object) + 1;
        // A figure counts the object unless it measures time ("wartete gestern zwei Stunden").
        const bool figure = startsWithFigure(*this, head);
        if (!GroupKindIs(head, KindObject) || WordCategoryIs(head, CatPronoun) ||
            WordCategoryIs(k - 1, CatNumeral) ||
            (figure && BaseFormInList(GetGroupLast(head), german::TimeNouns())) ||
            (!figure && (WordCategoryIs(head, CatNumeral) ||
                         std::as_const(words->GetWord(head)->Text).front().isDigit())) ||
            german::AccusativeOfTimeLast(*this, head) >= 0)
            continue;
        // An adjective after a figure and its unit is measured by them ("nach einem etwa 1,80 Meter großen
        // Mann" for a man about 1.80 metres tall): the phrase before it is no adverbial of its own.
        if (WordCategoryIs(object, CatAdjective) && k >= 2 &&
            (WordCategoryIs(k - 2, CatNumeral) ||
             std::as_const(words->GetWord(k - 2)->Text).front().isDigit()))
            continue;
        const int e = throughClosingPhrases(*this, objectEnd(*this, head, c1), c1);
        if (e < 0) continue;
        words->MoveWordRange(k, e, to);
    }
}

// A relative clause that says which thing or person is meant takes no commas in English: "das Haus, in
// dem wir wohnten, wird abgerissen" the house we lived in is being demolished, "Kennst du jemanden, der
// Italienisch spricht?" do you know anyone who speaks Italian? After a name the clause only adds to it
// and keeps its commas ("Michael, der nie Sport gemacht hat, ...").
void TExpressionDe::DropCommasOfRestrictiveRelatives() {
    TExprWordsDe* words = GetWords();
    for (int c = 1; c + 2 < words->GetCount(); ++c) {
        if (!WordIs(c, u","_s) || !words->GetWord(c)->ProducesOutput) continue;
        const int r = WordCategoryIs(c + 1, CatPreposition) ? c + 2 : c + 1;
        if (!WordInList(r, u"<der><die><das><dem><den><denen><dessen><deren>"_tags, true)) continue;
        QString main;
        words->GetWord(r)->GetMainTranslation(true, main);
        const QString english = main.section(u'*', 0, 0).trimmed();
        if (!IsWordInTagList(english, u"<who><whom><which><that><whose>"_tags, false, false)) continue;
        // The relative reading, not a demonstrative opening a main clause ("..., das hat nichts mit dir zu tun").
        if (!BaseFormInList(r, u"<der4><deren4><dessen4><denen4><deren1><dessen1><denen1>"_tags)) continue;
        const int before = c - 1;
        if (!IsInNounGroup(before)) continue;
        const int head = GetNounGroupHead(before);
        if (!IsValidIndex(head) || WordHasFeature(head, FeatFirstName) || WordHasFeature(head, FeatLastName) ||
            WordHasFeature(head, FeatProperName) || (!WordCategoryIs(head, CatNoun) && !WordCategoryIs(head, CatPronoun)))
            continue;
        german::SilenceCommaAt(*this, c);
        // The comma that closes a clause inside the sentence, before the main clause's verb, goes too.
        for (int k = r + 1; k + 1 < words->GetCount(); ++k) {
            if (!WordIs(k, u","_s)) continue;
            if (german::IsAnyVerbForm(*this, k + 1) && WordClassInSet(k + 1, german::FiniteVerbClasses()))
                german::SilenceCommaAt(*this, k);
            break;
        }
        break;
    }
}

// "Gibt es ein Problem?": is there a problem?
void TExpressionDe::InvertGibtEsQuestions() {
    TExprWordsDe* words = GetWords();
    if (SentenceEndContains(u"?"_s) && words->GetCount() > 0) {
        const QString text = LowerText(words->GetWord(0)->Text, LanguageGerman);
        if (text == u"gibt es"_s || text == u"gab es"_s || WordHasFeature(0, FeatEsGibt))
            words->GetWord(0)->AddFeature(FeatNeedsInversion);
    }
}

// A comma follows its word without a blank, also where the verb before it has moved away ("weil er hier
// ist, ..." because he is here, ...).
namespace {

// Whether the main rendering of a word (MainTranslationOf) may hold a full stop: it is made of the word's
// fixed rendering, its own text or the translations of its readings, so a word none of which holds one
// renders none (and the rendering, asked only then, need not be made).
bool mayRenderStop(TBaseExprWord& word) {
    const auto stop = [](const QString& t) { return std::find(t.cbegin(), t.cend(), u'.') != t.cend(); };
    if (stop(word.FixedRendering) || stop(word.SurfaceText) || stop(word.Text)) return true;
    for (int i = 0; i < word.Meanings.GetCount(); ++i) {
        const TTransDictionarySubentries& subentries =
            std::as_const(word.Meanings.GetItem(i)).Entry.Subentries;
        for (int s = 0; s < subentries.Count(); ++s) {
            const TTransDictionaryMeanings& meanings = subentries.Items(s)->Meanings;
            for (int m = 0; m < meanings.Count(); ++m)
                for (const QString& t : meanings.Items(m)->Translations)
                    if (stop(t)) return true;
        }
    }
    return false;
}

// The rendering's text before its code ("etc. *abbr"), blanks trimmed, ends with a full stop.
bool renderingEndsWithStop(const QString& rendering) {
    const qsizetype code = rendering.indexOf(u'*');
    return QStringView(rendering).first(code < 0 ? rendering.size() : code).trimmed().endsWith(u'.');
}

} // namespace

void TExpressionDe::JoinCommasToPreviousWords() {
    TExprWordsDe* words = GetWords();
    for (int i = 1; i < words->GetCount(); ++i) {
        if (!WordIs(i, u","_s) || !words->GetWord(i)->ProducesOutput) continue;
        words->GetBeforeAfter(i).Before.remove(u' ');
        words->GetBeforeAfter(i - 1).After.remove(u' ');
        // Only silent words behind it (a separable particle at the end: "..., usw., mit."): no comma.
        bool silentRest = true;
        for (int k = i + 1; k < words->GetCount() && silentRest; ++k)
            silentRest = !words->GetWord(k)->ProducesOutput;
        if (silentRest && i + 1 < words->GetCount()) german::SilenceCommaAt(*this, i);
    }
    // An abbreviation that ends the sentence takes its full stop ("usw." etc., not "etc..").
    int last = words->GetCount() - 1;
    while (last >= 0 && !words->GetWord(last)->ProducesOutput)
        --last;
    if (last >= 0 && words->TextAfter.startsWith(u'.') && !words->TextAfter.startsWith(u".."_s) &&
        QStringView(words->GetBeforeAfter(last).After).trimmed().isEmpty() &&
        mayRenderStop(*words->GetWord(last)) && renderingEndsWithStop(MainTranslationOf(last))) {
        bool silentAfter = true;
        for (int k = last + 1; k < words->GetCount(); ++k)
            silentAfter = silentAfter && words->GetBeforeAfter(k).After.trimmed().isEmpty();
        if (silentAfter) words->TextAfter.remove(0, 1);
    }
}

// No comma between a "was" or "wer" clause and the verb it is the subject of ("Was er sagt, ist wahr" what
// he says is true); "wer" there is whoever ("Wer viel liest, weiß viel" whoever reads a lot knows a lot).
void TExpressionDe::DropCommaAfterWasClause() {
    TExprWordsDe* words = GetWords();
    if (words->GetCount() > 3 && WordInList(0, u"<was><wer>"_tags, true) && !SentenceEndContains(u"?"_s)) {
        for (int i = 2; i + 1 < words->GetCount(); ++i) {
            if (!WordIs(i, u","_s)) continue;
            // The clause's own finite verb may stand before its complements by now ("reads a lot").
            bool finite = false;
            for (int k = 1; k < i && !finite; ++k)
                finite = WordClassInSet(k, german::FiniteVerbClasses());
            if (finite && WordClassInSet(i + 1, german::FiniteVerbClasses())) {
                if (WordIs(0, u"wer"_s, true) && WordHasFeature(0, FeatVerbFinalClauseStart)) {
                    words->GetWord(0)->ReplaceTranslations(u"whoever"_s, true);
                    words->GetWord(0)->FixedRendering = u"whoever"_s;
                }
                words->GetWord(i)->ProducesOutput = 0;
                TBeforeAfter& record = words->GetBeforeAfter(i);
                record.Before.remove(u' ');
                record.After.remove(u' ');
                words->GetBeforeAfter(i - 1).After.remove(u' ');
            }
            break;
        }
    }
}

// No comma before "that" ("Ich glaube, dass ..." I think that ...).
void TExpressionDe::DropCommaBeforeDass() {
    if (!MayHoldWordOf(u"<dass><daß>"_ruleWords)) return; // none of the words looked for
    TExprWordsDe* words = GetWords();
    for (int i = 1; i + 1 < words->GetCount(); ++i) {
        if (!WordIs(i, u","_s) || !WordInList(i + 1, u"<dass><daß>"_tags)) continue;
        words->GetWord(i)->ProducesOutput = 0;
        TBeforeAfter& record = words->GetBeforeAfter(i);
        record.Before.remove(u' ');
        record.After.remove(u' ');
        words->GetBeforeAfter(i - 1).After.remove(u' ');
    }
}

// No comma between a main clause and the dependent clause after it that English joins without one: "...,
// weil" because, "..., ob" whether, "..., wenn" if, "..., bevor" before, "..., um ... zu" to. Only behind
// the main clause that opens the sentence; a dependent clause in front keeps its comma.
void TExpressionDe::DropCommaBeforeDependentClause() {
    static const TTagList joined{
        u"<weil><ob><wenn><falls><bevor><nachdem><bis><bis3><damit><sobald><um><um2><seit2><seit3><seitdem>"};
    if (!MayHoldWordOf(u"<,>"_ruleWords)) return; // no comma
    TExprWordsDe* words = GetWords();
    if (WordInList(0, Subordinators, true) || WordInList(0, QuestionOpeners, true)) return;
    for (int i = 2; i + 2 < words->GetCount(); ++i) {
        if (!WordIs(i, u","_s) || !words->GetWord(i)->ProducesOutput) continue;
        if (!WordInList(i + 1, joined, true)) break;
        // The clause before the comma opens the sentence: no earlier comma.
        german::SilenceCommaAt(*this, i);
        break;
    }
}

// No comma before a dependent question ("weiß nicht, was er will" know what he wants) or a reported clause
// after a verb of saying ("hat mir gesagt, ich soll ..." told me I should ...).
void TExpressionDe::DropCommaBeforeReportedClause() {
    TExprWordsDe* words = GetWords();
    for (int i = 2; i + 2 < words->GetCount(); ++i) {
        if (!WordIs(i, u","_s) || !words->GetWord(i)->ProducesOutput) continue;
        int c0 = -1, c1 = -1;
        GetClauseBounds(i - 1, c0, c1);
        bool reporting = false;
        for (int k = std::max(c0, 0); k < i && !reporting; ++k)
            reporting = german::IsAnyVerbForm(*this, k) && BaseFormInList(k, ReportedClauseVerbs);
        if (!reporting) continue;
        // The clause after the comma: a question word, or a subject and a finite verb (main-clause order).
        const bool question = WordInList(i + 1, QuestionOpeners, true) || WordInList(i + 1, HowPhrases, true);
        const bool reported = WordInList(i + 1, u"<ich><du><er><sie><wir><ihr><es><man>"_tags, true) &&
                              WordClassInSet(i + 2, german::FiniteVerbClasses());
        // Or a clause of reported speech with its verb in the subjunctive ("sagte, die Lage sei ernst").
        bool subjunctive = false;
        for (int k = i + 1; k < words->GetCount() && !subjunctive && !WordInList(k, u"<,><;><.><!><?>"_tags); ++k)
            subjunctive = WordInList(k, u"<sei><seien><werde><habe><könne><müsse><dürfe><solle><wolle>"_tags) &&
                          !WordInList(k - 1, u"<ich>"_tags, true);
        // Only behind the main clause that opens the sentence, not behind a fronted dependent clause.
        if (c0 > 0 || WordInList(0, Subordinators, true) || WordInList(0, QuestionOpeners, true)) continue;
        if (question || reported || subjunctive) german::SilenceCommaAt(*this, i);
    }
}

// "den ganzen Nachmittag": "ganz" before a noun of time is "all" without an article (all afternoon).
bool TExpressionDe::IsWholeTimeSpan(int head) {
    return head > 0 && BaseFormInList(head, german::TimeNouns()) &&
           WordInList(head - 1, u"<ganzen><ganze><ganzes>"_tags, true) && IsInNounGroup(head - 1) &&
           GetGroupFirst(head) == head - 2 && WordInList(head - 2, u"<den><die><das>"_tags, true);
}

} // namespace wf
