#pragma once

// TBaseExprGroup: a run of consecutive words of a sentence that the analysis treats as one unit (a noun
// group, a verb group, an object or adverbial phrase). Its words are First..Last of the owning word list;
// every word outside a real group points to the list's empty group.

#include "dictionary/grammar/form_records.h"
#include "engine/engine_codes.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace wf {

class TBaseExprGroup;
class TBaseExprWords;

using TGroupEvent = std::function<void(TBaseExprGroup* group)>;

class TBaseExprGroup {
public:
    explicit TBaseExprGroup(TBaseExprWords* owner);
    virtual ~TBaseExprGroup();
    TBaseExprGroup(const TBaseExprGroup&) = delete;
    TBaseExprGroup& operator=(const TBaseExprGroup&) = delete;

    // Kind sets: 0 prepositional kinds (5, 6, 11, 55), 1 subject kinds (7, 8, 10), 2 (9, 16). The language
    // groups replace them with their own.
    virtual bool InKindSet0() const;
    virtual bool InKindSet1() const;
    virtual bool InKindSet2() const;
    bool InKindSet1or2() const { return InKindSet1() || InKindSet2(); }

    // The group's index in the owner's group list; -1 for the empty group.
    int GetIndex() const;
    // Moves the first word to i (ignored for i < 0): words dropped at the front go to the empty group,
    // words from i to Last point to this group.
    void SetFirst(int i);
    // Moves the last word to i (ignored for i < 0), the same way at the end.
    void SetLast(int i);
    // Sets the kind (0-63; other kinds are ignored), fires OnChange and passes the kind along a chain of
    // groups linked by flags 18 and 19.
    void SetKind(TGroupKind kind);

    void IncludeFlag(TGroupFlag flag) { IncludeInSet(Flags, flag); }
    void IncludeFlags(const TGroupFlagSet& set) { Flags |= set; }
    void ExcludeFlag(TGroupFlag flag) { ExcludeFromSet(Flags, flag); }
    void ExcludeFlags(const TGroupFlagSet& set) { Flags &= ~set; }
    bool HasFlag(TGroupFlag flag) const { return InSet(Flags, flag); }
    bool HasAnyFlag(const TGroupFlagSet& set) const { return (Flags & set).any(); }

    // The creation values of every field except Owner, First, Last and ListEmptyGroup (the empty group is
    // handed out so).
    void ResetFields();

    TGroupFlagSet Flags;
    qint32 PersonNumber = 0;
    FeatureSet AnalysisSet1;
    qint32 TargetPersonNumber = 0;
    qint32 VerbForm = 0;
    qint32 TargetVerbForm = 0;
    qint32 Number = 0;
    qint32 TargetNumber = 0;
    qint32 RenderedNumber = 0;
    qint32 Gender = -1;
    qint32 TargetGender = -1;
    qint32 RenderedGender = -1;
    QString CaseText;
    QString TargetCaseText;
    QString AnalysisText;
    TCase Case = CaseNone; // the source case the analysis gave the group
    TCase TargetCase = CaseNone;
    FeatureSet AnalysisSet2;
    qint32 AnalysisValue = 0; // written by English rule passes
    qint32 ArticleKind = 0;
    qint32 DeclensionKind = 0;
    QStringList TextsBefore;
    QStringList TextsAfter;
    TGroupEvent OnChange;
    TBaseExprWords* Owner = nullptr;
    qint32 First = -1;
    qint32 Last = -1;
    quint8 GroupType = GroupTypePlain;
    TGroupKind Kind = KindNoFunction;
    quint8 SubKind = 0;
    // Set on the group a word list makes as its empty group, and on no other: the words' GetGroup resets
    // only a group so marked.
    bool ListEmptyGroup = false;
};

} // namespace wf
