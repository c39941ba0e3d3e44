// Collocations: a word whose headword has lines in the pair's collocation dictionary takes the rendering
// of the first line whose part of speech, conditions and pattern fit the sentence around it ("make a
// decision" gives "make" the rendering "treffen"). The pattern is matched with the sentence's template
// token tests and ranges; this file decides which range a line's first token is sought in and walks the
// further tokens.
//
// The pass works on its own copies of a headword's lines (the dictionary object may be shared with the
// dictionary window's thread) and edits only those copies.
#include "engine/english/analysis.h"

#include "dictionary/archive/collocations_dictionary.h"
#include "dictionary/grammar/case_form_mapping.h"
#include "dictionary/grammar/closed_word_lists.h"
#include "dictionary/sets/dictionaries_subset.h"
#include "engine/english/common/target_codes.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "foundation/io/data_table.h"
#include "foundation/text/text_lists.h"

#include <QSet>

#include <optional>
#include <vector>

namespace wf {

using namespace Qt::StringLiterals;
using namespace english;

namespace {

// Word features the matcher reads besides the named ones of the engine.
// Group kinds.
// The gerund form a line's "{gerundium}" gives the infinitive, and the target form of "{Inf+by}".
constexpr int FormGerund = 32;
constexpr int TargetFormInfinitiveBy = 27;
// Scope code of a line that cannot match.
constexpr int NoScope = -1;

// The prepositions a pattern may open with (whole first token, case-sensitive).
const QSet<QString>& collocationPrepositions() {
    static const QSet<QString> set = [] {
        QSet<QString> items;
        for (const QStringList& row : ReadDataTable(u":/engine_english/collocation_prepositions.tsv"_s))
            if (!row.isEmpty()) items.insert(row.front());
        return items;
    }();
    return set;
}

// A line's tags are read from the dictionary and have no prepared list: they are scanned at once (the
// answer IsWordInTagList gives, without its search for one).
bool hasTag(const QString& tags, QStringView tag) {
    return ScanTagList(tag, tags, false, false);
}

bool isObjectToken(QStringView t) {
    return t == u"S" || t == u"D" || t == u"CC" || t == u"DC" || t == u"sb" || t == u"sbC" || t == u"sth";
}

bool isInfinitiveToken(QStringView t) {
    return t == u"inf$" || t == u"infwithoutto$" || t == u"infbe$";
}

bool inClasses(TWordClass wordClass, std::initializer_list<TWordClass> classes) {
    for (const TWordClass c : classes)
        if (c == wordClass) return true;
    return false;
}

// The positions a match remembers.
struct MatchPositions {
    int Object = -1;
    int Infinitive = -1;
    int Preposition = -1;
    void remember(QStringView token, int at) {
        if (isObjectToken(token))
            Object = at;
        else if (isInfinitiveToken(token))
            Infinitive = at;
        else if (token == u"P")
            Preposition = at;
    }
};

// The forms of "lie" a line may ask for, each with the text it requires.
constexpr std::pair<const char16_t*, const char16_t*> LieForms[] = {{u"{lie}", u"lie"},
                                                                    {u"{lied}", u"lied"},
                                                                    {u"{lying}", u"lying"},
                                                                    {u"{lay}", u"lay"},
                                                                    {u"{lain}", u"lain"}};

// The steps of one line's try on one word; the pass and the pattern match below call them in order.
struct CollocationMatcher {
    TExpressionEn& s;

    TBaseExprWord* wordOf(int i) const { return s.GetWords()->GetWord(i); }
    TBaseExprGroup* realGroupOf(int i) const { return s.IsWordInGroup(i) ? wordOf(i)->GetGroup() : nullptr; }
    TWordClass wordClassOf(int i) const {
        return s.IsValidIndex(i) ? wordOf(i)->WordClass : TWordClass(ClassNotSet);
    }
    // The category the line asks of word i, or none when its mark or conditions reject the word.
    std::optional<TCategory> category(int i, const TCollocation& c);
    // Where the first token is sought; may drop an "X" token from the line (its copy).
    int scopeCode(int i, TCategory category, TCollocation& c);
    // Whether word k may hold the first token t0 of a line on anchor a with scope r.
    bool admits(int a, int k, int r, const QString& t0);
    // The word after the phrase at g: past its noun group, past the infinitive's verb, else g+1.
    int nextPosition(int g, int infinitive);
    // What a matched line does: the Polish infinitive forms of its brace code, then the rendering.
    void apply(int a, const TCollocation& c, int infinitive);
};

} // namespace

void TExpressionEn::ApplyCollocations() {
    TBaseExprWords* words = GetWords();
    if (!words || !Subset || !Subset->Collocations) return;
    for (int i = 0; i < words->GetCount(); ++i) {
        if (HasChainHeadFeature(i) || WordHasFeature(i, FeatRenderingFixedByRule) ||
            WordHasFeature(i, FeatTranslationSetByRule))
            continue;
        const TBaseExprWord* w = words->GetWord(i);
        // The base form's lines hide those of the text. They are read in place; a line that gets as far
        // as the scope is copied, as the scope may drop a token of it.
        std::shared_ptr<const std::vector<TCollocation>> records = CollocationRecords(w->BaseForm);
        if (!records && w->Text != w->BaseForm) records = CollocationRecords(w->Text);
        if (!records) continue;
        CollocationMatcher matcher{*this};
        for (const TCollocation& line : *records) {
            const std::optional<TCategory> lineCategory = matcher.category(i, line);
            if (!lineCategory) continue;
            const TCategory category = *lineCategory;
            if (w->Category != category &&
                !(category == CatAdjective && WordHasFeature(i, FeatNationalityAsPersonNoun)))
                continue;
            TCollocation record = line;
            if (MatchCollocationPattern(i, record, matcher.scopeCode(i, category, record))) break;
        }
    }
}

namespace {

std::optional<TCategory> CollocationMatcher::category(int i, const TCollocation& c) {
    const TBaseExprWord* w = wordOf(i);
    const TBaseExprGroup* g = w->GetGroup();
    const QString& tags = c.Tags;
    if (!c.Forms.isEmpty() && !s.WordInList(i, c.Forms)) return std::nullopt;
    const QString& mark = c.Abbreviation;
    if (mark.isEmpty() || mark == u"v.") {
        if (w->BaseForm == u"lie")
            for (const auto& [tag, form] : LieForms)
                if (hasTag(tags, tag) && w->Text != QStringView(form)) return std::nullopt;
        if (hasTag(tags, u"{neg}") && w->Negation1 < 1) return std::nullopt;
        if (hasTag(tags, u"{question}") && !s.IsQuestion()) return std::nullopt;
        if (hasTag(tags, u"{pass}") && w->Voice != 2) return std::nullopt;
        if (hasTag(tags, u"{pp}") && !s.WordHasClassFlag(i, ClassFlagPastParticiple)) return std::nullopt;
        if (hasTag(tags, u"{cont}") && w->Aspect != 2 && w->Aspect != 4) return std::nullopt;
        if (hasTag(tags, u"{ing}") && IngUseOf(w) == 0) return std::nullopt;
        if (hasTag(tags, u"{can}") &&
            !s.WordInList(s.FindChainHeadInClause(i), u"<can><canst><cannot><could><couldest><couldst>"_tags))
            return std::nullopt;
        if (mark.isEmpty() && w->HasFeature(FeatIntransitive) != hasTag(tags, u"vi")) return std::nullopt;
        return CatVerb;
    }
    if (mark == u"a.") {
        const bool predicative = s.GroupKindIs(i, KindPredicative);
        if (hasTag(tags, u"{be}") && !predicative) return std::nullopt;
        if (hasTag(tags, u"{AT}") && predicative) return std::nullopt;
        if (hasTag(tags, u"{Uppercase}") && !w->CapitalizedMark) return std::nullopt;
        if (hasTag(tags, u"{compar}") && w->DerivedValue != 1) return std::nullopt;
        if (hasTag(tags, u"{superl}") && w->DerivedValue != 2) return std::nullopt;
        return CatAdjective;
    }
    if (mark == u"s.") {
        if (hasTag(tags, u"{plur}") && (w->Number == 1 || (w->Number != 2 && g->Number != 2))) return std::nullopt;
        if (hasTag(tags, u"{sing}") && (w->Number == 2 || (w->Number != 1 && g->Number == 2))) return std::nullopt;
        if (hasTag(tags, u"U") && !w->HasFeature(FeatConditionU)) return std::nullopt;
        if (hasTag(tags, u"C") && !w->HasFeature(FeatConditionC)) return std::nullopt;
        if (hasTag(tags, u"VO") && (g->InKindSet1() || g->InKindSet0())) return std::nullopt;
        if (hasTag(tags, u"VS") && !g->InKindSet1()) return std::nullopt;
        if (hasTag(tags, u"{whose}") && !s.WordIs(s.GetGroupFirst(i), u"whose"_s) &&
            !s.WordIs(s.GetGroupFirst(i - 1), u"whose"_s))
            return std::nullopt;
        if (hasTag(tags, u"{the}") && !s.WordIs(s.GetGroupFirst(i), u"the"_s)) return std::nullopt;
        if (hasTag(tags, u"THE") && !(w->HasFeature(FeatDefiniteGroupHead) && g->Number == 1)) return std::nullopt;
        if (hasTag(tags, u"Praed") && !s.GroupKindIs(i, KindPredicativeNoun)) return std::nullopt;
        if (hasTag(tags, u"{prep}") && !w->HasFeature(FeatConditionPrep)) return std::nullopt;
        if (hasTag(tags, u"{apos}") && !w->HasFeature(FeatNameApposition)) return std::nullopt;
        const bool literalFirst = !c.Parts.isEmpty() && c.Parts.front().startsWith(u"W:");
        if (!literalFirst && !c.Parts.isEmpty() && !w->HasFeature(FeatGroupHead)) return std::nullopt;
        return CatNoun;
    }
    if (mark == u"p.") return CatPreposition;
    if (mark == u"d.") return CatModifier;
    if (mark == u"b.") return CatAdverb;
    if (mark == u"z.") return CatPronoun;
    return std::nullopt;
}

int CollocationMatcher::scopeCode(int i, TCategory category, TCollocation& c) {
    const QString& tags = c.Tags;
    if (hasTag(tags, u"AF")) return 14;
    if (hasTag(tags, u"BEF")) return 23;
    if (hasTag(tags, u"BEF2")) return 24;
    if (hasTag(tags, u"PROF")) return 25;
    const QStringList& parts = c.Parts;
    const int n = int(parts.size());
    const QString t0 = n > 0 ? parts[0] : QString();
    const QString t1 = n > 1 ? parts[1] : QString();
    const bool tablePreposition = n > 0 && collocationPrepositions().contains(t0);
    const bool plusOrP = (n >= 3 && t1 == u"+") || (n >= 2 && t1 == u"P");
    const bool literal = t0.startsWith(u"W:");
    const TBaseExprWord* w = wordOf(i);
    switch (category) {
    case CatAdjective:
        if (n >= 2 && t1 == u"X" &&
            IsWordInTagList(t0, PrepositionList(s.SourceLanguage, false), false, false))
            return 9;
        if (tablePreposition || plusOrP) return 8;
        if (literal) return 14;
        return s.GroupKindIs(i, KindPredicative) ? 1 : 3;
    case CatNoun:
        if (hasTag(tags, u"VO") && s.GroupKindIs(i, KindNominalObject)) return 21;
        if (hasTag(tags, u"VS") || hasTag(tags, u"VO")) return 5;
        if (hasTag(tags, u"ZS")) return 0;
        if (hasTag(tags, u"SA")) return 10;
        if (hasTag(tags, u"Praed")) return 1;
        if (tablePreposition && t1 == u"X") {
            if (!w->HasFeature(FeatGroupHead)) return NoScope;
            c.Parts.removeAt(1);
            return 9;
        }
        if (tablePreposition || plusOrP) return 8;
        if (t0 == u"Sax" || t0 == u"sb's") return 7;
        if (literal) return 14;
        return 6;
    case CatVerb: {
        if (n > 0 && IsWordInTagList(t0, u"<that><A$><inf$><infwithoutto$>"_tags, false, false)) return 13;
        if (literal) return 14;
        if (tablePreposition || plusOrP) return 8;
        const int ing = IngUseOf(w), ed = EdUseOf(w);
        // A one-word group right after a noun group ("the man sitting", "the money spent").
        const bool afterNounGroup = s.IsOneWordGroup(i) && s.IsInNounGroup(s.GetGroupFirst(i) - 1);
        if (hasTag(tags, u"vi") || hasTag(tags, u"S")) {
            if (ing == IngUseAdverbial) return 1;
            if (ing != 0 && s.IsInNounGroup(i) && afterNounGroup) return 20;
            if (ing == IngUseAdjectival) return 3;
            if (w->Voice == 2) return 4;
            if (ed == EdUseAdjectival) return NoScope;
            return 1;
        }
        if (w->Voice == 2) return 1;
        if (ed == EdUseAdjectival) return afterNounGroup ? 21 : 3;
        if (ing == IngUseAdverbial &&
            (inClasses(wordClassOf(i + 1),
                       {ClassEnNumeral, ClassEnPronounOrNumeral, ClassEnPossessiveDeterminer,
                        ClassEnPossessivePronounOrDeterminer}) ||
             (wordClassOf(i + 1) >= ClassEnDefiniteArticle && wordClassOf(i + 1) <= ClassEnLastDeterminer)))
            return 19;
        if (ing == 0 || !s.IsNounGroupLast(i)) return 2;
        return (s.IsInNounGroup(i + 1) && s.GroupHasFlag(i + 1, GFlagTwoObjectPair) &&
                s.GroupKindIs(i + 1, KindFirstObject))
                   ? 2
                   : 19;
    }
    case CatPreposition: return 15;
    case CatModifier: return 3;
    case CatAdverb: return hasTag(tags, u"VO") ? 5 : 22;
    default: return NoScope;
    }
}

bool CollocationMatcher::admits(int a, int k, int r, const QString& t0) {
    if (!s.IsValidIndex(k)) return false;
    TBaseExprGroup* own = realGroupOf(a);
    const bool sameGroup = own && own == realGroupOf(k);
    const bool subjectAnchor = own && own->InKindSet1();
    const TWordClass wordClass = wordClassOf(k);
    switch (r) {
    case 0:
    case 14:
    case 22:
    case 23:
    case 24: return true;
    case 1: return s.GroupKindIs(k, KindSubject);
    case 2:
        if (t0 == u"CC" || t0 == u"sbC") return s.GroupKindIs(k, KindFirstObject);
        if (t0 == u"DC") return s.GroupKindIs(k, KindObject) || s.GroupKindIs(k, KindFirstObject);
        return s.GroupKindIs(k, KindObject);
    case 3:
        return sameGroup || (s.IsOneWordNounGroup(a) && s.GroupKindIs(a, KindPostposedAttribute) &&
                             realGroupOf(a - 1) && realGroupOf(a - 1) == realGroupOf(k));
    case 4: return s.IsInNounGroup(k) && s.WordIs(s.GetGroupFirst(k) - 1, u"by"_s);
    case 5: return s.IsVerbWord(k);
    case 6: {
        if (sameGroup &&
            inClasses(wordClass,
                      {ClassEnNounSingular, ClassEnNounPlural, ClassEnGenitiveNoun, ClassEnGenitivePlural,
                       ClassEnNumeral, ClassEnPossessiveDeterminer, ClassEnPossessivePronounOrDeterminer}))
            return true;
        const int before = s.GetGroupFirst(k) - 1;
        return s.WordHasFeature(k, FeatGroupHead) && s.WordIs(before, u"of"_s) && own &&
               realGroupOf(before - 1) == own;
    }
    case 7:
        return sameGroup &&
               inClasses(wordClass, {ClassEnGenitiveNoun, ClassEnGenitivePlural, ClassEnPossessiveDeterminer,
                                     ClassEnPossessivePronounOrDeterminer});
    case 8:
    case 9: return s.WordCategoryIs(k, CatPreposition) && s.IsInPrepositionalGroup(k + 1);
    case 10:
        return (sameGroup &&
                inClasses(wordClass, {ClassEnAdjective, ClassEnComparative, ClassEnSuperlative})) ||
               (subjectAnchor && s.GroupKindIs(k, KindPredicative));
    case 11:
        return sameGroup && inClasses(wordClass, {ClassEnAdjective, ClassEnComparative, ClassEnSuperlative});
    case 12: return subjectAnchor && s.GroupKindIs(k, KindPredicative);
    case 13: return k > a;
    case 15: return s.IsInPrepositionalGroup(k);
    case 19: return s.GroupKindIs(k, KindVerbalObject) || s.GroupKindIs(k, KindNominalObject);
    case 20:
    case 21: return s.IsInNounGroup(k);
    default: return false;
    }
}

int CollocationMatcher::nextPosition(int g, int infinitive) {
    if (s.IsInNounGroup(g)) return s.GetGroupLast(g) + 1;
    if (g == infinitive && g >= 0) {
        const int v = s.FindInfinitiveAfterTo(g);
        if (v >= 0) return v + 1;
    }
    return g + 1;
}

} // namespace

bool TExpressionEn::MatchCollocationPattern(int a, TCollocation& c, int r) {
    if (r == NoScope || !IsValidIndex(a)) return false;
    CollocationMatcher matcher{*this};
    MatchPositions at;
    const QStringList& parts = c.Parts;
    if (!parts.isEmpty()) {
        const QString& first = parts[0];
        QString t0 = first;
        if ((t0 == u"D" || t0 == u"DC") && r == 1)
            t0 = u"S"_s; // a passive verb's object stands as its subject
        else if (isInfinitiveToken(t0))
            r = 13;
        int from = -1, to = -1;
        GetTemplateTokenRange(a, r, from, to);
        int m = -1;
        for (int k = from; k >= 0 && k <= to && IsValidIndex(k); ++k) {
            if (k == a) {
                if (r == 25 && MatchTemplateToken(k, t0)) {
                    m = k;
                    break;
                }
                continue;
            }
            if (!matcher.admits(a, k, r, t0)) continue;
            int candidate = k;
            // "some of the books": the quantity word stands for the group after "of".
            if ((r >= 1 && r <= 4) || r == 15 || r == 19 || r == 21) {
                if (WordHasFeature(k, FeatGroupHead) && WordInList(k, u"<some><most><more><any>"_tags) &&
                    WordIs(k + 1, u"of"_s) && IsInNounGroup(k + 2))
                    candidate = GetNounGroupHead(k + 2);
            }
            if (MatchTemplateToken(candidate, t0)) {
                m = candidate;
                break;
            }
        }
        if (m < 0) return false;
        at.remember(t0, m);
        if (parts.size() > 1) {
            const QString& t1 = parts[1];
            int g;
            if (first == u"sb's") {
                g = m + 1;
            } else if (t1.startsWith(u"W:")) {
                g = std::max(m + 1, a + 1);
            } else if (t1 == u"X") {
                g = a;
            } else {
                g = SkipAdverbialsAndNot(matcher.nextPosition(m, at.Infinitive));
                if (g == a || !(t1 == u"ODOGNP" || MatchTemplateToken(g, t1))) {
                    g = SkipAdverbialsAndNot(a + 1);
                    if (g == m) g = IsInNounGroup(m) ? GetGroupLast(m) + 1 : m + 1;
                }
            }
            for (qsizetype k = 1; k < parts.size(); ++k) {
                const QString& t = parts[k];
                if (t == u"X" && g == a) {
                    g = a + 1;
                    continue;
                }
                if (IsInNounGroup(g)) g = GetNounGroupHead(g);
                if (!MatchTemplateToken(g, t)) return false;
                at.remember(t, g);
                if (t == u"ODOGNP")
                    g = SkipAdverbialPhrases(g);
                else if (t != u"+")
                    g = SkipAdverbialsAndNot(matcher.nextPosition(g, at.Infinitive));
            }
        }
    }
    CollocationMatcher{*this}.apply(a, c, at.Infinitive);
    return true;
}

namespace {

void CollocationMatcher::apply(int a, const TCollocation& c, int infinitive) {
    const QString& code = c.Condition;
    const int p = infinitive >= 0 ? s.FindInfinitiveAfterTo(infinitive) : -1;
    TBaseExprWord* verb = s.IsValidIndex(p) ? wordOf(p) : nullptr;
    if (verb && (code == u"{gerundium}" || (code == u"{gerundiumdo2}" && s.TargetLanguage == TargetPolish))) {
        verb->TargetFormCode =
            MapCaseCode(s.SourceLanguage, s.TargetLanguage, 0, false, 0, verb->Aspect, FormGerund);
        if (code == u"{gerundiumdo2}") {
            if (verb->Negation1 > 0) {
                verb->WordsBefore += u"nie do "_s;
                verb->Negation2 = 0;
            } else {
                verb->WordsBefore += u"do "_s;
            }
            verb->RuleValue2 = CaseGenitive;
        }
    } else if (verb && p > 0 && code == u"{Inf+by}") {
        verb->TargetFormCode = TargetFormInfinitiveBy;
        verb->WordsBefore += u"by "_s;
    }
    TBaseExprWord* anchor = wordOf(a);
    anchor->ReplaceTranslations(c.Translation.trimmed(), false);
    // A rendering of the negated verb that carries the negation itself ("nichts dagegen haben") takes
    // the place of the clause's "nicht".
    if (hasTag(c.Tags, u"{neg}") && anchor->Negation1 > 0 &&
        IsWordInTagList(c.Translation.trimmed().section(u' ', 0, 0),
                        u"<nichts><kein><keine><nie><niemand>"_tags, false, false))
        anchor->Negation2 = 0;
    if (anchor->HasFeature(FeatGroupHead)) s.SetGroupHead(a);
}

} // namespace

} // namespace wf
