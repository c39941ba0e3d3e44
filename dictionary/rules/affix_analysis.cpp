#include "dictionary/rules/affix_analysis.h"

#include "foundation/language/language_table.h"
#include "foundation/language/word_form_helpers.h"
#include "foundation/text/case_patterns.h"
#include "foundation/text/text_lists.h"
#include "foundation/text/text_match.h"

#include <QVarLengthArray>

#include <array>
#include <bit>
#include <bitset>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace wf {

namespace {

// The request flags a rule needs; bit 0 has its own meaning for prefix rules.
bool hasRequiredFlags(const TSimulatedData& rule, const TDictFindOptions& request) {
    std::bitset<16> required = rule.RequiredFlags;
    required.reset(0);
    return (required & ~request.RequestFlags).none();
}

// QStringView::startsWith / endsWith ignoring case, without case folding where the texts compared are
// ASCII (folding lower-cases the ASCII letters and leaves every other ASCII character as it is).
char16_t asciiLowerChar(char16_t c) {
    return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
}

bool sameIgnoringCaseAt(QStringView word, qsizetype from, QStringView affix, bool& folded) {
    folded = false;
    for (qsizetype i = 0; i < affix.size(); ++i) {
        const char16_t a = word[from + i].unicode();
        const char16_t b = affix[i].unicode();
        if (a >= 128 || b >= 128) {
            folded = true;
            return false;
        }
        if (asciiLowerChar(a) != asciiLowerChar(b)) return false;
    }
    return true;
}

bool startsIgnoringCase(QStringView word, QStringView affix) {
    if (word.size() < affix.size()) return false;
    bool folded = false;
    const bool same = sameIgnoringCaseAt(word, 0, affix, folded);
    return folded ? word.startsWith(affix, Qt::CaseInsensitive) : same;
}

bool endsIgnoringCase(QStringView word, QStringView affix) {
    if (word.size() < affix.size()) return false;
    bool folded = false;
    const bool same = sameIgnoringCaseAt(word, word.size() - affix.size(), affix, folded);
    return folded ? word.endsWith(affix, Qt::CaseInsensitive) : same;
}

// The word without the first item of the comma list that ends it (ignoring case); false when none does.
bool cutAnySuffix(const QString& word, const QString& list, QString& stem) {
    for (QStringView item : QStringView(list).split(u',')) {
        if (!item.isEmpty() && endsIgnoringCase(word, item)) {
            stem = word.left(word.size() - item.size());
            return true;
        }
    }
    return false;
}

bool cutAnyPrefix(const QString& word, const QString& list, QString& stem) {
    for (QStringView item : QStringView(list).split(u',')) {
        if (!item.isEmpty() && startsIgnoringCase(word, item)) {
            stem = word.mid(item.size());
            return true;
        }
    }
    return false;
}

// The stem a suffix rule cuts from the word; empty when the rule does not fit.
QString cutSuffixStem(const QString& word, const TSimulatedData& rule) {
    QString stem;
    if (!rule.EndingRules.isEmpty()) {
        if (!ApplySuffixRules(word, rule.EndingRules, stem, false)) return {};
    } else if (!rule.AffixList.isEmpty()) {
        if (!cutAnySuffix(word, rule.AffixList, stem)) return {};
    } else if (!rule.Affix.isEmpty() && endsIgnoringCase(word, rule.Affix)) {
        stem = word.left(word.size() - rule.Affix.size());
    }
    return stem;
}

QString cutPrefixStem(const QString& word, const TSimulatedData& rule) {
    QString stem;
    if (!rule.EndingRules.isEmpty()) {
        if (!ApplyPrefixRules(word, rule.EndingRules, stem, false)) return {};
    } else if (!rule.AffixList.isEmpty()) {
        if (!cutAnyPrefix(word, rule.AffixList, stem)) return {};
    } else if (!rule.Affix.isEmpty() && startsIgnoringCase(word, rule.Affix)) {
        stem = word.mid(rule.Affix.size());
    }
    return stem;
}

// The characters a rule's affixes can end (suffix rules) or begin (prefix rules) with, for a quick
// refusal of the rules that cannot cut a word before the rule's lists are read.
struct RuleEdges {
    bool Any = false;      // an empty affix or one whose edge lies outside ASCII: no quick refusal
    std::bitset<128> Edge; // the edge characters of the affixes, ASCII lower-cased
    // The same for the character next to the edge: any affix of one character, or one with that character
    // outside ASCII, refuses nothing by it.
    bool AnyNext = false;
    std::bitset<128> Next;
    static char16_t asciiLower(char16_t c) { return asciiLowerChar(c); }
    void add(QStringView affix, bool front) {
        if (affix.isEmpty()) {
            Any = true;
            return;
        }
        const char16_t c = (front ? affix.front() : affix.back()).unicode();
        if (c >= 128)
            Any = true;
        else
            Edge.set(asciiLower(c));
        if (affix.size() < 2) {
            AnyNext = true;
            return;
        }
        const char16_t n = (front ? affix[1] : affix[affix.size() - 2]).unicode();
        if (n >= 128)
            AnyNext = true;
        else
            Next.set(asciiLower(n));
    }
    // False only when no affix of the rule can begin (front) or end the word.
    bool mayCut(QStringView word, bool front) const {
        if (Any) return true;
        if (word.isEmpty()) return false;
        const char16_t c = (front ? word.front() : word.back()).unicode();
        return c >= 128 || Edge.test(asciiLower(c));
    }
    // False only when no affix of the rule can have the word's character next to the edge there (every
    // affix is then of two characters or more).
    bool mayCutNext(QStringView word, bool front) const {
        if (Any || AnyNext) return true;
        if (word.size() < 2) return false;
        const char16_t n = (front ? word[1] : word[word.size() - 2]).unicode();
        return n >= 128 || Next.test(asciiLower(n));
    }
};

// The affixes as cutSuffixStem and cutPrefixStem read them: the keys of the ending rules (an empty key
// fits every word), else the non-empty items of the list, else the single affix.
RuleEdges ruleEdges(const TSimulatedData& rule, bool front) {
    RuleEdges edges;
    if (!rule.EndingRules.isEmpty()) {
        textmatch::anyItem(rule.EndingRules, u',', [&](QStringView item) {
            QStringView key, value;
            textmatch::splitRule(item, key, value);
            edges.add(key, front);
            return false;
        });
    } else if (!rule.AffixList.isEmpty()) {
        for (QStringView item : QStringView(rule.AffixList).split(u','))
            if (!item.isEmpty()) edges.add(item, front);
    } else if (!rule.Affix.isEmpty()) {
        edges.add(rule.Affix, front);
    }
    return edges;
}

// The rules of a compiled-in table that may cut a word, by the word's edge character: the rules whose
// affixes cannot begin (prefix rules) or end (suffix rules) with it are left out, so that a word is
// tried against a few rules instead of the whole table. The lists keep the table's order.
class TableEdges {
public:
    TableEdges(const TSimulatedData* rules, int count, bool front) {
        std::vector<RuleEdges>& edges = m_edges;
        edges.reserve(size_t(count));
        for (int i = 0; i < count; ++i)
            edges.push_back(ruleEdges(rules[i], front));
        m_all.resize(size_t(count));
        for (int i = 0; i < count; ++i)
            m_all[size_t(i)] = i;
        for (int i = 0; i < count; ++i)
            if (edges[size_t(i)].Any) m_empty.push_back(i);
        // A one-character word with an ASCII edge c: mayCut is Any, else the bit of c lower-cased. The
        // edges are kept lower-cased: the characters of a bit are itself and, for a letter, its capital.
        for (int i = 0; i < count; ++i) {
            const RuleEdges& rule = edges[size_t(i)];
            if (rule.Any) {
                for (std::vector<int>& rules : m_byEdge)
                    rules.push_back(i);
                continue;
            }
            const std::bitset<128> low = rule.Edge & std::bitset<128>(~0ull);
            const quint64 halves[2] = {quint64(low.to_ullong()), quint64((rule.Edge >> 64).to_ullong())};
            for (std::size_t half = 0; half < 2; ++half) {
                for (quint64 bits = halves[half]; bits != 0; bits &= bits - 1) {
                    const std::size_t c = half * 64 + std::size_t(std::countr_zero(bits));
                    m_byEdge[c].push_back(i);
                    if (c >= u'a' && c <= u'z') m_byEdge[c - 32].push_back(i);
                }
            }
        }
    }
    // The indexes (from 0) of the rules RuleEdges::mayCut lets try the word, in the table's order.
    const std::vector<int>& RulesFor(QStringView word, bool front) const {
        if (word.isEmpty()) return m_empty;
        const char16_t c = (front ? word.front() : word.back()).unicode();
        return c < 128 ? m_byEdge[c] : m_all;
    }
    // Whether the rule (an index from 0) may cut the word by the character next to its edge.
    bool MayCutNext(int rule, QStringView word, bool front) const {
        return m_edges[size_t(rule)].mayCutNext(word, front);
    }

private:
    std::vector<RuleEdges> m_edges;
    std::vector<int> m_all;
    std::vector<int> m_empty;
    std::array<std::vector<int>, 128> m_byEdge;
};

// The edge lists of a compiled-in table (the tables live as long as the program), worked out on first
// use.
const TableEdges& tableEdges(const TSimulatedData* rules, int count, bool front) {
    // The few tables a thread reads, remembered without the lock (an entry of the map below stays where
    // it is for the program's life).
    struct Seen {
        const TSimulatedData* Rules = nullptr;
        bool Front = false;
        const TableEdges* Edges = nullptr;
    };
    thread_local std::array<Seen, 8> seen{};
    for (const Seen& s : seen)
        if (s.Rules == rules && s.Front == front && s.Edges) return *s.Edges;
    static std::recursive_mutex lock;
    static std::map<std::pair<const TSimulatedData*, bool>, std::unique_ptr<const TableEdges>> tables;
    std::lock_guard guard(lock);
    auto& edges = tables[{rules, front}];
    if (!edges) edges = std::make_unique<const TableEdges>(rules, count, front);
    thread_local std::size_t next = 0;
    seen[next] = {rules, front, edges.get()};
    next = (next + 1) % seen.size();
    return *edges;
}

// Tries the word in the rules that may cut it, in table order, until tryRule (given the rule's number from
// 1) answers true: in a compiled-in table the rules its edge lists let through, in any other every rule.
template <class TryRule>
bool tryRulesThatMayCut(const TSimulatedData* table, int count, QStringView word, bool front,
                        TryRule tryRule) {
    const TableEdges* edges = table ? &tableEdges(table, count, front) : nullptr;
    const std::vector<int>* rules = edges ? &edges->RulesFor(word, front) : nullptr;
    const int tries = rules ? int(rules->size()) : count;
    for (int t = 0; t < tries; ++t) {
        const int i = rules ? (*rules)[size_t(t)] + 1 : t + 1;
        if (edges && !edges->MayCutNext(i - 1, word, front)) continue;
        if (tryRule(i)) return true;
    }
    return false;
}

WordClassSet classSet(std::initializer_list<std::pair<int, int>> ranges) {
    WordClassSet set;
    for (const auto& [low, high] : ranges)
        for (int c = low; c <= high; ++c)
            set.set(size_t(c));
    return set;
}

} // namespace

TClassRewrite ClassRewriteOf(const TSimulatedData& rule) {
    TClassRewrite rewrite;
    rewrite.Classes = rule.BaseClasses;
    rewrite.SecondClasses = rule.BaseSecondClasses;
    rewrite.SecondClassDelta = rule.SecondClassDelta;
    rewrite.ClassDelta = rule.ClassDelta;
    rewrite.ClassMap = rule.ClassMap;
    rewrite.NewSecondClass = rule.NewSecondClass;
    rewrite.NewClass = rule.NewClass;
    return rewrite;
}

bool RewriteReadingClass(int& wordClass, int& secondClass, const TClassRewrite& rewrite,
                         bool secondClassSwitch) {
    if (wordClass < 0 || wordClass > 255 || !rewrite.Classes.test(size_t(wordClass))) return false;
    if (secondClassSwitch &&
        (secondClass < 0 || secondClass > 255 || !rewrite.SecondClasses.test(size_t(secondClass))))
        return false;
    QString mapped;
    if (rewrite.NewClass >= 1)
        wordClass = rewrite.NewClass;
    else if (rewrite.ClassDelta != 0)
        wordClass += rewrite.ClassDelta;
    else if (!rewrite.ClassMap.isEmpty() &&
             LookupPairValue(QString::number(wordClass), rewrite.ClassMap, mapped, true))
        wordClass = mapped.toInt();
    if (secondClassSwitch) {
        if (rewrite.NewSecondClass >= 1)
            secondClass = rewrite.NewSecondClass;
        else if (rewrite.SecondClassDelta != 0)
            secondClass += rewrite.SecondClassDelta;
    }
    return true;
}

bool EnglishPluralClassChoice(const QList<int>& readingClasses, TClassRewrite& rewrite) {
    static const WordClassSet verbs =
        classSet({{4, 6}, {9, 9}, {13, 14}, {23, 24}, {26, 26}, {31, 31}, {35, 35}, {56, 57}});
    static const WordClassSet nouns = classSet({{1, 14}, {16, 16}});
    bool verb = false;
    bool noun = false;
    for (int c : readingClasses) {
        if (c < 0 || c > 255) continue;
        verb = verb || verbs.test(size_t(c));
        noun = noun || nouns.test(size_t(c));
    }
    rewrite = TClassRewrite();
    rewrite.SecondClasses.set();
    if (verb && noun) {
        rewrite.Classes = verbs | nouns;
        rewrite.NewClass = 17;
    } else if (verb) {
        rewrite.Classes = verbs;
        rewrite.NewClass = 32;
    } else if (noun) {
        rewrite.Classes = nouns;
        rewrite.NewClass = 15;
    } else {
        return false;
    }
    return true;
}

bool SuffixRuleApplies(int language, int /*partner*/, const QString& stem, const TDictFindOptions& request,
                       const TSimulatedData& rule) {
    if (!hasRequiredFlags(rule, request)) return false;
    const auto& needs = rule.RequiredFlags;
    if (language == LanguageGerman && needs.test(9) && stem.endsWith(u'e') &&
        rule.RestoreText.startsWith(u'e'))
        return false;
    if (language == LanguageItalian && needs.test(14)) {
        int vowels = 0;
        for (QChar c : stem)
            if (QStringView(u"aeiouyàèéìòóùAEIOUYÀÈÉÌÒÓÙ").contains(c)) ++vowels;
        if (vowels < 2) return false;
    }
    if (language == LanguagePolish) {
        const bool caseOk = request.CapitalStartAllowed || StartsLower(stem);
        if (needs.test(3)) return CountSyllables(stem, LanguagePolish) >= 1 && caseOk;
        if (needs.test(4))
            return !stem.isEmpty() && QStringView(u"aąeęioóuyAĄEĘIOÓUY").contains(stem.back()) &&
                   stem.size() > 1 && caseOk;
    }
    return true;
}

bool PrefixRuleApplies(int language, int /*partner*/, const QString& word, const TDictFindOptions& request,
                       const TSimulatedData& rule, const QString& stem) {
    if (!hasRequiredFlags(rule, request)) return false;
    if (rule.RequiredFlags.test(0) && StartsUpper(word)) return false;
    if (language == LanguageEnglish && rule.Affix == u"in" && !stem.isEmpty() &&
        QStringView(u"pbmPBM").contains(stem.at(0)))
        return false;
    return true;
}

void ApplyRuleOutputs(int partner, int kind, const TSimulatedData& rule, TDictFindOptions& request) {
    if (rule.GenderCode >= 0) request.GenderCode = rule.GenderCode;
    if (rule.Degree > 0) request.Degree = rule.Degree;
    if (partner >= 0 && partner < LanguageCount) {
        const size_t p = size_t(partner);
        request.TextBefore += rule.TextBefore[p];
        request.TextAfter += rule.TextAfter[p];
        request.WordsBefore += rule.WordsBefore[p];
        request.WordsAfter += rule.WordsAfter[p];
    }
    if (rule.AddedFeatures.any()) request.Features |= rule.AddedFeatures;
    if (rule.AddedFlags.any()) request.ResultFlags |= rule.AddedFlags;
    if (kind >= 0 && kind < 8) request.AppliedRuleKinds.set(size_t(kind));
}

namespace {

// The request members besides the word that a search and a suffix analysis read.
quint32 requestSwitches(const TDictFindOptions& request) {
    return quint32(request.RequestFlags.to_ulong() & 0xFFFF) | (request.CapitalStartAllowed ? 1u << 16 : 0u) |
           (request.FirstLetterCaseIgnored ? 1u << 17 : 0u) | (request.CaseIgnored ? 1u << 18 : 0u);
}

} // namespace

TAffixFailures::TKey TAffixFailures::Key(quint64 context, int kind, const TDictFindOptions& request) {
    return {context, kind, requestSwitches(request), request.Word};
}

bool TAffixFailures::Has(const TKey& key) const {
    std::lock_guard lock(m_lock);
    return m_keys.contains(key);
}

void TAffixFailures::Add(const TKey& key) {
    std::lock_guard lock(m_lock);
    if (m_keys.isEmpty()) m_keys.reserve(4096);
    m_keys.insert(key);
}

int TAffixFailures::Count() const {
    std::lock_guard lock(m_lock);
    return int(m_keys.size());
}

TAffixAnalysis::TAffixAnalysis(TAffixSearch& search, int language, int partner)
    : Search(search), Language(language), Partner(partner) {}

void TAffixAnalysis::SetRules(int kind, QList<TSimulatedData> rules) {
    if (kind >= 0 && kind < 4) RulesOverride[size_t(kind)] = std::move(rules);
}

void TAffixAnalysis::SetKinds(int kinds) {
    KindsOverride = kinds;
}

int TAffixAnalysis::Kinds() const {
    return KindsOverride ? *KindsOverride : AffixRuleKinds(Language, Partner);
}

int TAffixAnalysis::RuleCount(int kind) const {
    if (kind >= 0 && kind < 4 && RulesOverride[size_t(kind)]) return int(RulesOverride[size_t(kind)]->size());
    if (kind >= 0 && kind < 4) return compiledTable(kind).Count;
    return AffixRuleCount(Language, Partner, kind);
}

const TAffixAnalysis::CompiledTable& TAffixAnalysis::compiledTable(int kind) const {
    // The compiled-in tables live as long as the program, their rules one after the other.
    CompiledTable& table = Compiled[size_t(kind)];
    if (table.Count < 0) {
        // An analysis lasts one word: the tables a thread reads are remembered across analyses.
        struct Seen {
            int Language = -1;
            int Partner = -1;
            int Kind = -1;
            CompiledTable Table;
        };
        thread_local std::array<Seen, 8> seen{};
        thread_local std::size_t next = 0;
        for (const Seen& s : seen) {
            if (s.Language == Language && s.Partner == Partner && s.Kind == kind) {
                table = s.Table;
                return table;
            }
        }
        const int count = AffixRuleCount(Language, Partner, kind);
        table.Rules = count > 0 ? &GetAffixRule(Language, Partner, kind, 1) : nullptr;
        table.Count = count;
        seen[next] = {Language, Partner, kind, table};
        next = (next + 1) % seen.size();
    }
    return table;
}

TAffixFailures* TAffixAnalysis::affixFailures(quint64& context) {
    if (AnalysisDepth == 0) return Search.AffixFailures(context);
    if (!FailuresAsked) {
        Failures = Search.AffixFailures(FailureContext);
        FailuresAsked = true;
    }
    context = FailureContext;
    return Failures;
}

const TSimulatedData& TAffixAnalysis::Rule(int kind, int i) const {
    if (kind >= 0 && kind < 4 && RulesOverride[size_t(kind)]) {
        const QList<TSimulatedData>& rules = *RulesOverride[size_t(kind)];
        return i >= 1 && i <= rules.size() ? rules.at(i - 1) : EmptyAffixRule();
    }
    return GetAffixRule(Language, Partner, kind, i);
}

const TSimulatedData* TAffixAnalysis::compiledInTable(int kind, int count) const {
    // Rules of a table of their own are read one by one; a compiled-in table is read in place (its rules
    // lie one after the other), and its rules whose affixes cannot cut the word are passed over.
    if (count <= 0 || kind < 0 || kind >= 4 || RulesOverride[size_t(kind)]) return nullptr;
    return compiledTable(kind).Rules;
}

bool TAffixAnalysis::TryAffixRules(TDictFindOptions& request) {
    const QString& word = request.Word;
    if (Language == LanguageGerman && StartsUpper(word) &&
        (word.endsWith(u"haft") || word.endsWith(u"same") || word.endsWith(u"samen")) &&
        !word.endsWith(u"schaft"))
        return false;
    int pattern = GetCasePattern(word);
    if (pattern == CaseMixed) {
        for (QStringView prefix : {u"re-", u"post-", u"non-", u"pre-", u"pan-"}) {
            if (word.startsWith(prefix, Qt::CaseInsensitive)) {
                pattern = GetCasePattern(QStringView(word).mid(prefix.size()));
                break;
            }
        }
    }
    if (pattern == CaseMixed || word.size() < 2) return false;
    // The failures kept are asked for once in the analysis (and anew in the next one).
    struct Depth {
        TAffixAnalysis& Analysis;
        explicit Depth(TAffixAnalysis& analysis) : Analysis(analysis) { ++Analysis.AnalysisDepth; }
        ~Depth() {
            if (--Analysis.AnalysisDepth == 0) {
                Analysis.FailuresAsked = false;
                Analysis.FailedCandidates.clear();
            }
        }
    } depth(*this);
    const int kinds = Kinds();
    // Each kind works on the request itself: a kind that finds nothing leaves it as it came but for the
    // derived-analysis switch, which every kind turns off before it reads the request, and which is
    // given back when no kind finds anything.
    const bool derivedAnalysis = request.DerivedAnalysis;
    for (int kind : {AffixKindDegree, AffixKindEnding, AffixKindSuffix, AffixKindPrefix}) {
        if (!(kinds & (1 << kind))) continue;
        const bool found =
            kind == AffixKindPrefix ? TryPrefixRules(request) : trySuffixKind(kind, request, false);
        if (found) return true;
    }
    request.DerivedAnalysis = derivedAnalysis;
    return false;
}

bool TAffixAnalysis::candidateFailed(int kind, quint32 switches, const QString& word) const {
    // A suffix rule's candidate is searched alone: any candidate that gave nothing tells it.
    for (const FailedCandidate& failed : FailedCandidates)
        if ((failed.Kind == kind || kind == AffixKindSuffix) && failed.Switches == switches &&
            failed.Word == word)
            return true;
    return false;
}

bool TAffixAnalysis::searchCandidate(int kind, const TSimulatedData& rule, TDictFindOptions& working,
                                     bool& stemFound) {
    bool found = Search.SearchReadings(working);
    if (!found && kind == AffixKindDegree)
        found = TrySuffixRules(AffixKindEnding, working);
    else if (!found && kind == AffixKindEnding)
        found = TrySuffixRules(AffixKindSuffix, working);
    stemFound = found;
    if (!found) return false;
    if (rule.VariantFlags & VariantEnglishPlural) {
        TClassRewrite plural;
        return EnglishPluralClassChoice(Search.ReadingClasses(), plural) &&
               Search.KeepReadingsInClasses(working, plural);
    }
    return Search.KeepReadingsInClasses(working, ClassRewriteOf(rule));
}

bool TAffixAnalysis::TrySuffixRules(int kind, TDictFindOptions& request) {
    return trySuffixKind(kind, request, true);
}

bool TAffixAnalysis::trySuffixKind(int kind, TDictFindOptions& request, bool askFailures) {
    request.DerivedAnalysis = false;
    const int count = RuleCount(kind);
    const TSimulatedData* table = compiledInTable(kind, count);
    // A failure is kept only for the compiled-in tables, which do not change. It leaves the request as
    // it came (derived analysis off); what it leaves in the dictionary's readings every caller clears.
    quint64 context = 0;
    TAffixFailures* failures = table && !KindsOverride ? affixFailures(context) : nullptr;
    std::optional<TAffixFailures::TKey> failureKey;
    if (failures) {
        failureKey = TAffixFailures::Key(context, kind, request);
        if (askFailures && failures->Has(*failureKey)) return false;
    }
    if (trySuffixRules(kind, request, table, count)) return true;
    if (failures) failures->Add(*failureKey);
    return false;
}

bool TAffixAnalysis::trySuffixRules(int kind, TDictFindOptions& request, const TSimulatedData* table,
                                    int count) {
    const QString word = request.Word;
    // The word's case pattern, worked out for the first rule that cuts it.
    int pattern = -1;
    // The candidates that gave no readings are remembered while an analysis runs.
    const bool remember = AnalysisDepth > 0;
    const quint32 switches = remember ? requestSwitches(request) : 0;
    // Several rules of a table have the same ending list (they differ in the classes): the word is cut by
    // each list once.
    struct ListCut {
        const QString* List;
        QString Stem;
    };
    QVarLengthArray<ListCut, 4> listCuts;
    const auto cutStem = [&](const TSimulatedData& rule) {
        if (rule.EndingRules.isEmpty()) return cutSuffixStem(word, rule);
        for (const ListCut& cut : listCuts)
            if (*cut.List == rule.EndingRules) return cut.Stem;
        QString stem = cutSuffixStem(word, rule);
        listCuts.append({&rule.EndingRules, stem});
        return stem;
    };
    // A compiled-in table is tried in its rules that may cut the word, any other rule by rule.
    return tryRulesThatMayCut(table, count, word, false, [&](int i) {
        const TSimulatedData& rule = table ? table[i - 1] : Rule(kind, i);
        QString stem = cutStem(rule);
        if (stem.isEmpty()) return false;
        if (!SuffixRuleApplies(Language, Partner, stem, request, rule)) return false;
        if (pattern < 0) pattern = GetCasePattern(word);
        stem += pattern == CaseAllCapitals ? rule.RestoreText.toUpper() : rule.RestoreText;
        AdjustGermanStemCase(Language, Partner, stem, rule);
        for (const QString& candidate : StemCandidates(stem, rule.VariantFlags)) {
            if (remember && candidateFailed(kind, switches, candidate)) continue;
            TDictFindOptions working = request;
            working.Word = candidate;
            bool stemFound = false;
            if (!searchCandidate(kind, rule, working, stemFound)) {
                if (remember && !stemFound) FailedCandidates.push_back({kind, switches, candidate});
                continue;
            }
            working.RuleInputWord = word;
            request = working;
            ApplyRuleOutputs(Partner, kind, rule, request);
            return true;
        }
        return false;
    });
}

bool TAffixAnalysis::TryPrefixRules(TDictFindOptions& request) {
    if (!request.PrefixAnalysis) return false;
    request.DerivedAnalysis = false;
    const QString word = request.Word;
    // The word's case pattern, worked out for the first rule that cuts it.
    int pattern = -1;
    const int count = RuleCount(AffixKindPrefix);
    const TSimulatedData* table = compiledInTable(AffixKindPrefix, count);
    return tryRulesThatMayCut(table, count, word, true, [&](int i) {
        const TSimulatedData& rule = table ? table[i - 1] : Rule(AffixKindPrefix, i);
        QString stem = cutPrefixStem(word, rule);
        if (stem.isEmpty()) return false;
        if (!PrefixRuleApplies(Language, Partner, word, request, rule, stem)) return false;
        if (pattern < 0) pattern = GetCasePattern(word);
        QString restore = rule.RestoreText;
        if (pattern != CaseAllSmall) {
            if (!restore.isEmpty())
                restore = ApplyCasePattern(restore, pattern, true);
            else if (pattern != CaseAllCapitals)
                stem = ApplyCasePattern(stem, pattern, true);
        }
        TDictFindOptions working = request;
        working.Word = restore + stem;
        bool found = Search.SearchReadings(working);
        if (!found && RuleCount(AffixKindDegree) > 0) found = TrySuffixRules(AffixKindDegree, working);
        if (!found && RuleCount(AffixKindEnding) > 0) found = TrySuffixRules(AffixKindEnding, working);
        if (!found) found = TrySuffixRules(AffixKindSuffix, working);
        if (!found || !Search.KeepReadingsInClasses(working, ClassRewriteOf(rule))) return false;
        working.RuleInputWord = word;
        request = working;
        ApplyRuleOutputs(Partner, AffixKindPrefix, rule, request);
        return true;
    });
}

} // namespace wf
