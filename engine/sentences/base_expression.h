#pragma once

// TBaseExpression: one source sentence and the three steps the worker runs on it, Analyze, Transfer and
// Finish, each of which recurses into the sentences nested under its words (bracketed passages). The
// virtual tests from SetGroupHead to FindSubjectBackward are the rule vocabulary the passes share; the
// language sentences supply their word list and their own analysis.

#include "engine/engine_codes.h"

#include <QString>

namespace wf {

class TBaseExprGroup;
class TBaseExprWord;
class TBaseExprWords;
class TDictionariesSubset;
class TExpressions;
struct TSettingsSnapshot;

class TBaseExpression {
public:
    explicit TBaseExpression(TExpressions* owner);
    virtual ~TBaseExpression();
    TBaseExpression(const TBaseExpression&) = delete;
    TBaseExpression& operator=(const TBaseExpression&) = delete;

    // ---- virtual operations, in their order ----
    virtual TBaseExprWords* GetWords() = 0;
    virtual TBaseExpression* GetPrevious() const;
    virtual void SetGroupHead(int i);
    virtual void SetGroupSecondHead(int i);
    virtual bool IsVerb(int i) = 0;
    virtual bool IsInfinitive(int i) = 0;
    virtual bool IsInfinitiveForm(int i);
    virtual bool IsNegated(int i);
    virtual bool IsPassive(int i);
    virtual bool IsUsedTransitively(int i);
    virtual bool IsUsedIntransitively(int i);
    virtual bool IsReflexiveVerb(int i);
    virtual bool IsParticiple(int i);
    virtual bool IsPastParticiple(int i);
    virtual bool IsAdjectival(int i);
    virtual bool IsNominal(int i);
    virtual int SkipAdverbs(int i, bool backward);
    virtual int SkipAdverbsAndNegations(int i, bool backward);
    virtual int SkipNegations(int i, bool backward);
    virtual bool IsOrdinal(int i);
    virtual bool MatchTemplateConditions(int i, const QString& conditions);
    virtual int GetTemplateScopeCode(const QString& code);
    virtual bool CheckTemplateScope(int i, int scope);
    virtual bool MatchTemplate(int i, const QString& pattern);
    virtual bool MatchTemplateToken(int i, const QString& token);
    virtual bool GetTemplateTokenRange(int i, const QString& token, int& first, int& last);
    virtual bool IsQuestion();
    virtual bool IsFiniteVerb(int i);
    virtual int FindInfinitiveVerb(int i) = 0;
    virtual bool IsVerbWord(int i) = 0;
    virtual bool HasIngFormMark3(int i) = 0;
    virtual bool IsPredicativeGroup(int i) = 0;
    virtual int FindSubjectBackward(int i, bool continueSearch) = 0;
    virtual void RecordSentenceSubjects();
    virtual void DumpAnalysis();
    // The language sentences run their passes first and end with this base step (argument a: 0, or 1
    // for the developer test switch); the base analyses the nested sentences.
    virtual void Analyze(int a);
    virtual void Transfer();
    virtual void Finish();

    // ---- steps the transfer uses (later issues fill them) ----
    // The common transfer passes; nothing yet.
    virtual void RunTransferPasses() {}
    // The closing punctuation pass of the target; nothing yet.
    virtual void FinishTargetPunctuation() {}

    // ---- accessors of the rule passes ----
    bool HasPrevious() const { return GetPrevious() != nullptr; }
    bool IsValidIndex(int i);
    bool IsFirstWord(int i) const { return i == 0; }
    bool IsLastWord(int i);
    bool IsWordInGroup(int i);
    bool InSameGroup(int i, int j);
    bool WordClassIs(int i, int wordClass);
    bool WordClassInSet(int i, const TWordClassSet& set);
    bool AltWordClassInSet(int i, const TWordClassSet& set);
    // Some word here or in a nested sentence (depth first) is translated and has several candidates.
    bool HasAlternativeWords();
    bool LookUpWordAs(int i, const QString& lookupText, const QString& shownText, int wordClass);
    // Called by the main program's worker before Analyze in working mode 19; nothing here.
    virtual void PreAnalysisHook() {}
    // The segment of word i (words from the nearest one at or before it with feature 63, or word 0, to
    // the one before the next with it); both -1 for an invalid i.
    void GetSegmentBounds(int i, int& first, int& last);
    // The head of word i's noun group (i when not in one).
    int GetNounGroupHead(int i);
    int GetTargetGender(int i);
    int GetTargetNumber(int i);

    // The settings of the run.
    const TSettingsSnapshot& Settings() const;
    bool IsTerminated() const;

    TExpressions* Owner = nullptr;
    TDictionariesSubset* Subset = nullptr;
    quint8 SourceLanguage = 0;
    quint8 TargetLanguage = 0;
    qint32 StartOffset = 0;
    qint32 EndOffset = 0;
    bool AfterCommaQuote = false;
    bool EndsCommaQuote = false;
    bool AfterDash = true;
    bool AfterDoubleHyphen = false;
    QString AnalysisText;
    bool IsTitle = false;
    bool ArchiveHit = false;
    QString SourceText;
    QString ArchiveSource;
    QString ArchiveTranslation;

protected:
    // Runs fn on every sentence nested under a word, words in order, sentences in list order.
    template <class Fn>
    void forEachNested(Fn fn);
    // The dump text of one word (without the nested sentences).
    QString dumpWord(int i);
};

} // namespace wf
