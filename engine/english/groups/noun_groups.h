#pragma once

// English noun groups: the state machine over grammar classes that grows a group word by word, the
// provisional nominal classes the mixed classes take while groups are built (shared with the particle
// pass), and the builder that cuts a sentence into noun groups in seven steps. Each step is a member of
// its own, so a test can stop after any of them:
//
//   TNounGroupBuilder b(sentence);
//   b.Run(3);            // provisional classes, then every group found and grown, nothing corrected
//
// Steps 2 to 6 work on one group at a time; step 7 runs once after all groups.

#include "engine/engine_codes.h"

#include <QString>

namespace wf {

class TExpressionEn;
class TBaseExprGroup;

namespace english {

// States of the group automaton: 1-8 the word belongs to the group and the group may go on, 9 the word
// is the group's last word, 0 the group ends before the word.
inline constexpr int GroupStateEnd = 0;
inline constexpr int GroupStateOpen = 1;
inline constexpr int GroupStateName = 2;
inline constexpr int GroupStateDeterminer = 3;
inline constexpr int GroupStateModifier = 4;
inline constexpr int GroupStateNoun = 5;
inline constexpr int GroupStatePluralNoun = 6;
inline constexpr int GroupStateLast = 9;

// Flags a quantifier group takes from the noun group after "of": its gender, its number.

// The next state after a word of the class in state s (a pure function of the table).
int NounGroupState(TWordClass wordClass, int state);
inline bool IsGroupState(int state) {
    return state >= GroupStateOpen && state <= 8;
}

// The provisional nominal class of a mixed class (noun or verb and noun or past form to the singular noun,
// noun, verb or adjective to noun or adjective ...); ClassNoOutput for a class that takes none.
TWordClass ProvisionalClassOf(TWordClass wordClass);
// Every word of a mixed class whose first dictionary category is noun or adjective keeps its class as
// its alternative class and takes the provisional one; then every word records its class as its
// grouping class.
void SetProvisionalClasses(TExpressionEn& s);
// Every word still marked provisional takes its alternative class back and loses the mark.
void RestoreProvisionalClasses(TExpressionEn& s);

} // namespace english

class TNounGroupBuilder {
public:
    explicit TNounGroupBuilder(TExpressionEn& sentence) : s(sentence) {}

    // Steps 1..lastStep over the sentence (7: the whole pass).
    void Run(int lastStep = 7);

    // Step 1.
    void SetProvisionalClasses();
    // Step 2: whether word j opens a group; when it does, the group is made (kind 5 after a
    // preposition) and returned, else null.
    TBaseExprGroup* OpenGroupAt(int j);
    // Steps 3 to 6 on one group; each answers false when the group was given up (and deleted).
    // Step 3: grows the group from its first word.
    bool GrowGroup(TBaseExprGroup* group);
    // Step 4: hyphenated compounds, trailing conjunctions and adverbs, adverbs before the group.
    bool CorrectGroupExtent(TBaseExprGroup* group);
    // Step 5: the classes of the group's words.
    bool SetWordClassesInGroup(TBaseExprGroup* group);
    // Step 6: number, gender and head.
    bool SetNumberGenderAndHead(TBaseExprGroup* group);
    // Step 7: provisional classes back; quantifiers before "of" take the next group's gender and number.
    void FinishGroups();

private:
    // The group automaton's tail decisions for cursor n in state st (the first and second rule blocks
    // of a growing step); n may move forward.
    void decideState(TBaseExprGroup*& group, int& n, int& st);
    // Checks on the word after the cursor, and the state checks.
    void checkNextWord(int& n, int& st);
    void checkState(int& n, int& st);
    // The adjective coordination after word n; the cursor goes to its last joined word.
    void joinCoordinatedAdjectives(int& n);
    // Noun or adjective decision for word k in a group.
    void makeNoun(int k);
    void makeAdjective(int k);
    void setLastWordClass(int k, int first, int last);
    bool isNounLike(int i);
    bool isCompoundPart(int i);
    bool isConjunction(int i);
    bool isAdverbialNoun(int i);
    bool isAdjectiveLike(int i);
    TCategory primaryCategory(int i);
    bool isGrouped(int i);
    bool dropGroup(TBaseExprGroup* group);

    TExpressionEn& s;
};

// The homograph passes after grouping share these.
namespace english {
// Word a (class 4 after a noun, first dictionary category verb) is a verb when a subject stands before
// it, else a noun in a group; false when the rule does not apply.
bool ResolveNounVerbAfterNoun(TExpressionEn& s, int a);
} // namespace english

} // namespace wf
