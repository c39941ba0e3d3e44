// The English group tests, the English pair factory and the mixed word types of English readings.

#include "engine/english/classes.h"

#include "engine/english/analysis.h"

#include "engine/sentences/base_expression.h"

#include <algorithm>
#include <array>

namespace wf {

using namespace Qt::StringLiterals;

// Tests a group's function against fixed sets of kinds, creates the objects an English sentence is
// built from, and maps a set of reading classes to one mixed type. Some kinds pass the first group
// test outright, while objects and attributes depend on the words before them, read through the
// owner. The factory methods hand each new object to the caller as a unique pointer and give it
// its parent. The class lookup stands apart and uses a constant table.
bool TExprGroupEn::InKindSet0() const {
    if (Kind == KindPrepositional || Kind == KindCoordinatedPrepositional || Kind == KindPolishZebySubject)
        return true;
    if (!Owner) return false;
    const auto ofBefore = [this](const TBaseExprGroup* group) {
        return Owner->GetWord(group->First - 1)->IsText(u"of"_s, true);
    };
    if (Kind == KindObject || Kind == KindAttribute) return ofBefore(this);
    if (Kind != KindCoordinatedObject && Kind != KindCoordinatedAttribute) return false;
    // In "of cats, dogs and birds" with the last two groups coordinated, the walk goes from
    // "birds" to "dogs" to "cats", and the "of" before "cats" decides for all three.
    const TBaseExprGroup* group = this;
    // Back over the coordinating words to the group before; again while that one is coordinated too.
    for (int guard = 0; guard <= Owner->GetCount(); ++guard) {
        int i = group->First - 1;
        while (i >= 0 && Owner->GetWord(i)->IsInList(u"<and><or><,>"_s, true, false))
            --i;
        // Without a coordinating word in between, the neighbour is no partner, so the chain breaks
        // here.
        if (i < 0 || i == group->First - 1) return false;
        const TBaseExprGroup* before = Owner->GetWord(i)->GetGroup();
        // Stepping back must reach a different group, or the walk would make no progress.
        if (!Owner->IsRealGroup(before) || before == group) return false;
        if (before->Kind == KindCoordinatedObject || before->Kind == KindCoordinatedAttribute) {
            group = before;
            continue;
        }
        return (before->Kind == KindObject || before->Kind == KindAttribute) && ofBefore(before);
    }
    return false;
}

bool TExprGroupEn::InKindSet1() const {
    return Kind == KindSubject || Kind == KindInfinitiveClauseSubject || Kind == KindPolishZebySubject ||
           Kind == KindItPredicate || Kind == KindRetainedObject;
}

std::unique_ptr<TBaseExpression> TEnglishPairFactory::CreateExpression(TExpressions& owner) {
    return std::make_unique<TExpressionEn>(&owner);
}

std::unique_ptr<TBaseExprWords> TEnglishPairFactory::CreateWordList(TBaseExpression& sentence) {
    return std::make_unique<TExprWordsEn>(&sentence, sentence.Subset, sentence.SourceLanguage,
                                          sentence.TargetLanguage, this);
}

std::unique_ptr<TBaseExprWord> TEnglishPairFactory::CreateWord(TBaseExprWords& list) {
    return std::make_unique<TExprWordEn>(&list);
}

std::unique_ptr<TBaseExprGroup> TEnglishPairFactory::CreateGroup(TBaseExprWords& list) {
    return std::make_unique<TExprGroupEn>(&list);
}

namespace {

struct MixedRow {
    std::array<int, 4> Classes; // sorted, 0 ends a shorter row
    int Type;
};

// Readings of one headword with exactly these classes make one mixed word type.
constexpr MixedRow MixedRows[] = {
    {{1, 21}, 2},     {{1, 22}, 3},         {{1, 31}, 4},       {{1, 21, 31}, 5}, {{1, 22, 31}, 6},
    {{1, 21, 22}, 8}, {{1, 21, 22, 31}, 9}, {{1, 52}, 10},      {{1, 51}, 11},    {{1, 53}, 12},
    {{1, 56}, 13},    {{1, 57}, 14},        {{1, 15}, 16},      {{15, 32}, 17},   {{21, 31}, 23},
    {{22, 31}, 24},   {{21, 22}, 25},       {{21, 22, 31}, 26}, {{21, 99}, 27},   {{21, 31, 99}, 27},
    {{31, 52}, 35},   {{31, 51}, 56},       {{31, 52, 53}, 56}, {{31, 53}, 57},   {{80, 82}, 81},
    {{90, 91}, 95},   {{90, 91, 99}, 96},
};

} // namespace

// The classes must come sorted and without repeats, because they are compared position by
// position: {1, 21, 31} gives 5, but {21, 1} gives 0.
int MixedWordTypeOf(const std::vector<int>& classes) {
    // Every row holds two to four classes (most headwords have readings of one class).
    if (classes.size() < 2 || classes.size() > 4) return 0;
    for (const MixedRow& row : MixedRows) {
        if (row.Classes[0] != classes[0]) continue;
        size_t n = 0;
        // A row of four classes has no closing 0, so the array size must end the count.
        while (n < row.Classes.size() && row.Classes[n] != 0)
            ++n;
        // Equal length rules out partial matches: {1, 21, 31} passes over the row {1, 21}.
        if (n == classes.size() && std::equal(classes.begin(), classes.end(), row.Classes.begin()))
            return row.Type;
    }
    return 0;
}

} // namespace wf
