#pragma once

// The affix analysis of the reference dictionary: a word that the dictionary does not hold is cut by the
// affix rules of its language (degree, ending, suffix and prefix rules, in that order), the stem
// candidates are searched, and the first candidate whose readings have the classes the rule accepts
// gives the readings of the derived word, with the class, gender, degree, features, flags and rendering
// texts the rule adds.
//
// The analysis works on the dictionary through TAffixSearch: the dictionary's own search (with derived
// analysis off) and its list of readings, which the rules narrow and re-class.

#include "dictionary/lookup/trans_dictionary.h"
#include "dictionary/rules/affix_rules.h"
#include "foundation/base/cache_lock.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <array>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace wf {

// The class test and class changes of one rule (the arguments of FindInClasses after the search).
struct TClassRewrite {
    WordClassSet Classes;
    WordClassSet SecondClasses;
    int SecondClassDelta = 0;
    int ClassDelta = 0;
    QString ClassMap;
    int NewSecondClass = 0;
    int NewClass = 0;
};

// The class test and changes a rule makes on the readings of its stem.
TClassRewrite ClassRewriteOf(const TSimulatedData& rule);

// One reading's classes against a rewrite: false when the reading is dropped (class not in Classes, a
// class outside 0-255, or with the second-class switch a second class not in SecondClasses); otherwise
// the classes are rewritten: class := NewClass when >= 1, else + ClassDelta when not 0, else the ClassMap
// value for the class in decimal; second class := NewSecondClass when >= 1, else + SecondClassDelta.
bool RewriteReadingClass(int& wordClass, int& secondClass, const TClassRewrite& rewrite,
                         bool secondClassSwitch);

// The English plural class check over the classes of a stem's readings: verb and noun readings -> keep
// both, class 17; verb readings -> class 32; noun readings -> class 15; none -> false.
bool EnglishPluralClassChoice(const QList<int>& readingClasses, TClassRewrite& rewrite);

// The suffix analyses (a kind of rules on a word, with the request's flags and case switches) that
// found nothing, kept while a caller asks a dictionary about many related words: the compound splitting
// asks about every beginning of an unknown word, and the analyses of neighbouring beginnings cut the same
// stems. An analysis depends only on the dictionary's entries, its rules and those inputs, so while they
// do not change a failure holds. The context names what else the search reads (the dictionary's store
// and the dictionaries its readings are checked against).
class TAffixFailures {
public:
    struct TKey {
        TKey(quint64 context, int kind, quint32 switches, QString word)
            : Context(context), Kind(kind), Switches(switches), Word(std::move(word)),
              Hash(qHashMulti(0, Context, Kind, Switches, Word)) {}
        quint64 Context = 0;
        int Kind = 0;
        quint32 Switches = 0;
        QString Word;
        // The hash of the four above, worked out once: a key is asked for and added, and the set
        // rehashes its keys as it grows.
        size_t Hash = 0;
        friend bool operator==(const TKey& a, const TKey& b) {
            return a.Hash == b.Hash && a.Context == b.Context && a.Kind == b.Kind &&
                   a.Switches == b.Switches && a.Word == b.Word;
        }
        friend size_t qHash(const TKey& key, size_t seed = 0) { return key.Hash ^ seed; }
    };
    static TKey Key(quint64 context, int kind, const TDictFindOptions& request);
    bool Has(const TKey& key) const;
    void Add(const TKey& key);
    int Count() const;

private:
    // Asked and added once per suffix analysis, each for a moment: the cheap lock of the lookup caches.
    mutable TCacheLock m_lock;
    QSet<TKey> m_keys;
};

// What the analysis needs of the dictionary.
class TAffixSearch {
public:
    virtual ~TAffixSearch() = default;
    // The dictionary's search for request.Word (derived analysis is off in the request): true when
    // readings were collected.
    virtual bool SearchReadings(TDictFindOptions& request) = 0;
    // The classes of the readings the last search collected, in order.
    virtual QList<int> ReadingClasses() const = 0;
    // Narrows and re-classes the readings (RewriteReadingClass on each); true when any is left.
    virtual bool KeepReadingsInClasses(TDictFindOptions& request, const TClassRewrite& rewrite) = 0;
    // Where failed suffix analyses are kept for the search as it stands (context: what the search reads
    // besides the request); null when they are not kept.
    virtual TAffixFailures* AffixFailures(quint64& /*context*/) { return nullptr; }
};

// The rule conditions on the request flags and the stem.
bool SuffixRuleApplies(int language, int partner, const QString& stem, const TDictFindOptions& request,
                       const TSimulatedData& rule);
bool PrefixRuleApplies(int language, int partner, const QString& word, const TDictFindOptions& request,
                       const TSimulatedData& rule, const QString& stem);
// Adds the rule's gender, degree, rendering texts of the partner language, features, flags and kind to
// the request.
void ApplyRuleOutputs(int partner, int kind, const TSimulatedData& rule, TDictFindOptions& request);

// The rule walk for one dictionary language and partner.
class TAffixAnalysis {
public:
    TAffixAnalysis(TAffixSearch& search, int language, int partner);

    // Replaces the compiled-in table of a kind by the given rules (for a dictionary with rules of its own).
    void SetRules(int kind, QList<TSimulatedData> rules);
    // The kinds tried (AffixRuleKinds unless set).
    void SetKinds(int kinds);
    int Kinds() const;
    int RuleCount(int kind) const;
    const TSimulatedData& Rule(int kind, int i) const;

    // The whole analysis (refusals, then each kind in the order degree, ending, suffix, prefix).
    bool TryAffixRules(TDictFindOptions& request);
    bool TrySuffixRules(int kind, TDictFindOptions& request);
    bool TryPrefixRules(TDictFindOptions& request);

private:
    // The stem search of a suffix rule's candidate and, for degree and ending rules, the analysis of the
    // candidate by the next kind; stemFound tells whether either gave readings (the rule's class test
    // aside).
    bool searchCandidate(int kind, const TSimulatedData& rule, TDictFindOptions& working, bool& stemFound);
    // TrySuffixRules; without askFailures the kept failures are not asked (the word the analysis starts
    // from is one the caller has not asked about before, as a rule), only added to.
    bool trySuffixKind(int kind, TDictFindOptions& request, bool askFailures);
    bool trySuffixRules(int kind, TDictFindOptions& request, const TSimulatedData* table, int count);
    // The first rule of the compiled-in table of a kind with count rules; null when the kind has rules of
    // its own or none.
    const TSimulatedData* compiledInTable(int kind, int count) const;
    // The compiled-in table of a kind (0-3), found on first use: its first rule (null without rules) and
    // its number of rules.
    struct CompiledTable {
        const TSimulatedData* Rules = nullptr;
        int Count = -1; // not yet found
    };
    const CompiledTable& compiledTable(int kind) const;
    // Search.AffixFailures, asked once per TryAffixRules: the search stays as it is while the analysis
    // runs.
    TAffixFailures* affixFailures(quint64& context);

    TAffixSearch& Search;
    int Language;
    int Partner;
    std::optional<int> KindsOverride;
    std::array<std::optional<QList<TSimulatedData>>, 4> RulesOverride;
    mutable std::array<CompiledTable, 4> Compiled;
    int AnalysisDepth = 0; // TryAffixRules calls running
    // The candidates of suffix rules that gave no readings in the analysis running (kind, request switches
    // as in TAffixFailures::Key, word): several rules cut a word to the same stem, and whether the stem
    // gives readings does not depend on the rule. Forgotten when the analysis ends.
    struct FailedCandidate {
        int Kind = 0;
        quint32 Switches = 0;
        QString Word;
    };
    std::vector<FailedCandidate> FailedCandidates;
    bool candidateFailed(int kind, quint32 switches, const QString& word) const;
    bool FailuresAsked = false;
    TAffixFailures* Failures = nullptr;
    quint64 FailureContext = 0;
};

} // namespace wf
