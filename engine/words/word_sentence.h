#pragma once

// What the words ask of the floor above them. A word list belongs to a sentence, and word generation,
// lookup and the nested passages call on it through TWordSentence; the sentences nested under a word
// (a bracketed or quoted passage it stands for) are held through TNestedSentences; new words and groups
// come from a TWordFactory. The sentence, its list and the pair factories implement them, so the words
// never name the classes built on top of them.

#include "engine/engine_codes.h"

#include <QStringView>

#include <memory>

namespace wf {

class TBaseExprGroup;
class TBaseExprWord;
class TBaseExprWords;
class TParsedEntries;
struct TSettingsSnapshot;

// The sentences nested under one word, in order.
class TNestedSentences {
public:
    virtual ~TNestedSentences() = default;
    virtual int GetCount() const = 0;
    // The word list of nested sentence s; null out of range or for a sentence without a list.
    virtual TBaseExprWords* WordsOf(int s) = 0;
    // Moves the sentences of other to the end of this list.
    virtual void TakeSentencesOf(TNestedSentences& other) = 0;
};

// The sentence a word list belongs to: the searches word generation follows and the run's shared state.
class TWordSentence {
public:
    virtual ~TWordSentence() = default;

    // The settings of the run.
    virtual const TSettingsSnapshot& Settings() const = 0;
    // The entries the run parsed so far (shared by its sentences); null outside a run.
    virtual TParsedEntries* RunParsedEntries() const = 0;
    // An empty list for the sentences nested under one of the words, tied to this run.
    virtual std::unique_ptr<TNestedSentences> NewNestedSentences() = 0;

    virtual bool IsVerb(int i) = 0;
    virtual bool IsInfinitive(int i) = 0;
    // The head of word i's noun group (i itself outside one).
    virtual int GetNounGroupHead(int i) = 0;
    // The first word of word i's clause.
    virtual int GetClauseFirst(int i) = 0;
    // The word of the group word i's group continues in (its chain flags); i itself without one.
    virtual int FindChainedGroup(int i) = 0;
    virtual int FindGroupByKind(int i, const TGroupTypeSet& types, const TGroupKindSet& kinds, bool backward,
                                bool withinClause, bool skipOwnGroup) = 0;
    // Whether a step of this sentence is being traced on this thread, and a choice word generation made for
    // word i there, as a rule line of the traced step; nothing by default.
    virtual bool TracingWordRules() const { return false; }
    virtual void TraceWordRule(QStringView function, int i, QStringView rule) {
        Q_UNUSED(function);
        Q_UNUSED(i);
        Q_UNUSED(rule);
    }
};

// Makes the words and groups of a list in its language, and the nested lists of a word whose list has
// no sentence.
class TWordFactory {
public:
    virtual ~TWordFactory() = default;
    virtual std::unique_ptr<TBaseExprWord> CreateWord(TBaseExprWords& list) = 0;
    virtual std::unique_ptr<TBaseExprGroup> CreateGroup(TBaseExprWords& list) = 0;
    virtual std::unique_ptr<TNestedSentences> NewNestedSentences(TBaseExprWords& list) = 0;
};

} // namespace wf
