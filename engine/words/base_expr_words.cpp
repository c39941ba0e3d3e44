/*
 * Keeps a list of words in order, with one punctuation record per word and the groups that cover
 * runs of neighbouring words. AppendWord adds a word and its record together, in no group;
 * AddGroup opens one-word groups, kept sorted by first word, and DeleteGroup hands their words
 * back to a shared empty group. GetWord, GetGroup and GetBeforeAfter answer an index outside the
 * list with shared objects reset on request, so callers must not count on what they write there.
 * CheckInvariants tells whether words and groups still agree.
 */
#include "engine/words/base_expr_words.h"
#include "engine/words/word_generation.h"

#include "engine/words/default_snapshot.h"
#include "engine/words/plain_words.h"
#include "foundation/encodings/cjk_punctuation.h"
#include "foundation/settings/trans_settings.h"

#include <algorithm>

namespace wf {

// expression and factory may be null: Settings then falls back to the default snapshot, and
// CreateWord and CreateGroup make the plain classes.
TBaseExprWords::TBaseExprWords(TWordSentence* expression, TDictionariesSubset* subset, int sourceLanguage,
                               int targetLanguage, TWordFactory* factory)
    : Expression(expression), Subset(subset), Factory(factory), SourceLanguage(quint8(sourceLanguage)),
      TargetLanguage(quint8(targetLanguage)),
      EmptyPunctuation(quint8(sourceLanguage), quint8(targetLanguage)) {}

TBaseExprWords::~TBaseExprWords() {
    Clear();
}

TBaseExprWord* TBaseExprWords::GetWord(int i) {
    if (TBaseExprWord* word = WordAt(i)) return word;
    return placeholderWord();
}

void TBaseExprWords::SetWord(int i, TBaseExprWord* word) {
    // Words are owned: a word can only take the place of itself.
    if (IsValidIndex(i) && word && Words[size_t(i)].get() == word) return;
}

TBaseExprGroup* TBaseExprWords::GetGroup(int g) {
    if (g >= 0 && g < GetGroupCount()) return Groups[size_t(g)].get();
    TBaseExprGroup* empty = GetEmptyGroup();
    empty->ResetFields();
    return empty;
}

void TBaseExprWords::SetGroup(int, TBaseExprGroup*) {}

std::unique_ptr<TBaseExprWord> TBaseExprWords::CreateWord() {
    if (Factory) return Factory->CreateWord(*this);
    return std::make_unique<TPlainExprWord>(this);
}

std::unique_ptr<TBaseExprGroup> TBaseExprWords::CreateGroup() {
    if (Factory) return Factory->CreateGroup(*this);
    return std::make_unique<TPlainExprGroup>(this);
}

QString TBaseExprWords::GenerateWord(int i, int candidate) {
    if (!WordAt(i)) return QString();
    return GenerateTargetWord(*this, i, candidate, -1);
}

// Drops the content only: the empty group, the placeholder word, the factory and the callbacks
// stay, so the list can be filled again.
void TBaseExprWords::Clear() {
    Words.clear();
    Punctuation.clear();
    Groups.clear();
    TextBefore.clear();
    TextAfter.clear();
    BeforeOverride.clear();
    BeforeOverridden = false;
    PossibleSentences.Clear();
    WordNumbers.clear();
}

int TBaseExprWords::IndexOfWord(const TBaseExprWord* word) const {
    if (!word) return -1;
    // Outwards from where the word was found last: a word moves seldom and not far, so the search ends
    // at once or after a few steps, and it still looks at every word when the word is not in the list.
    const int count = GetCount();
    // A new word's hint is the largest int, which the clamp turns into the last index; in an empty
    // list it becomes 0 and the loop ends without reading Words.
    const int hint = std::clamp(word->IndexHint, 0, std::max(count - 1, 0));
    // With hint 5 and 8 words the order is 5, 6, 4, 7, 3, 2, 1, 0; the side that has run off the
    // list is skipped while the other goes on.
    for (int d = 0; hint - d >= 0 || hint + d < count; ++d) {
        if (hint + d < count && Words[size_t(hint + d)].get() == word) return word->IndexHint = hint + d;
        if (d > 0 && hint - d >= 0 && Words[size_t(hint - d)].get() == word)
            return word->IndexHint = hint - d;
    }
    return -1;
}

int TBaseExprWords::IndexOfGroup(const TBaseExprGroup* group) const {
    for (int g = 0; g < GetGroupCount(); ++g)
        if (Groups[size_t(g)].get() == group) return g;
    return -1;
}

// Made on first use and kept from then on. The ListEmptyGroup mark is what lets a word's GetGroup
// know it must hand this group out with fresh fields.
TBaseExprGroup* TBaseExprWords::GetEmptyGroup() {
    if (!EmptyGroup) {
        EmptyGroup = CreateGroup();
        if (!EmptyGroup) EmptyGroup = std::make_unique<TPlainExprGroup>(this);
        EmptyGroup->Owner = this;
        EmptyGroup->ListEmptyGroup = true;
    }
    return EmptyGroup.get();
}

TBeforeAfter& TBaseExprWords::GetBeforeAfter(int i) {
    if (IsValidIndex(i)) return *Punctuation[size_t(i)];
    EmptyPunctuation.ResetToCreation();
    return EmptyPunctuation;
}

const TSettingsSnapshot& TBaseExprWords::Settings() const {
    if (Expression) return Expression->Settings();
    return DefaultSettingsSnapshot();
}

// One word serves every index outside the list, so a second request wipes what was written through
// the first.
TBaseExprWord* TBaseExprWords::placeholderWord() {
    if (!PlaceholderWord) {
        PlaceholderWord = newWord();
        PlaceholderWord->SetGroup(GetEmptyGroup());
    }
    PlaceholderWord->ResetToCreation();
    // Assigned after the reset, so that the placeholder ends up in the empty group whatever the
    // reset did to its group.
    PlaceholderWord->SetGroup(GetEmptyGroup());
    return PlaceholderWord.get();
}

std::unique_ptr<TBaseExprWord> TBaseExprWords::newWord() {
    std::unique_ptr<TBaseExprWord> word = CreateWord();
    if (!word) word = std::make_unique<TPlainExprWord>(this);
    word->WordList = this;
    word->OnTranslationChange = OnWordChange;
    return word;
}

TNestedSentences* TBaseExprWords::nestedOf(TBaseExprWord* word) {
    return word && word->SubExpressions && word->SubExpressions->GetCount() > 0 ? word->SubExpressions.get()
                                                                                : nullptr;
}

// Takes ownership and returns the new word's index, or -1 for null. A change callback the word
// already carries is kept; otherwise it gets the list's.
int TBaseExprWords::AppendWord(std::unique_ptr<TBaseExprWord> word, const QString& before,
                               const QString& after) {
    if (!word) return -1;
    word->WordList = this;
    if (!word->OnTranslationChange) word->OnTranslationChange = OnWordChange;
    word->SetGroup(GetEmptyGroup());
    auto record = std::make_unique<TBeforeAfter>(SourceLanguage, TargetLanguage);
    record->Before = before;
    record->After = after;
    word->IndexHint = GetCount();
    Words.push_back(std::move(word));
    Punctuation.push_back(std::move(record));
    return GetCount() - 1;
}

// Makes word i a group of its own and returns that group's index, or -1 when i is outside the
// list.
int TBaseExprWords::AddGroup(int i, int groupType) {
    if (!IsValidIndex(i)) return -1;
    std::unique_ptr<TBaseExprGroup> group = CreateGroup();
    if (!group) group = std::make_unique<TPlainExprGroup>(this);
    group->Owner = this;
    group->OnChange = [this](TBaseExprGroup* changed) { NotifyGroupChange(changed); };
    int position = 0;
    // Stops before a group that starts at i, which keeps the order once that group is shortened:
    // with groups 0..1 and 2..4 and i = 2, the new 2..2 goes to index 1 and the old group becomes
    // 3..4 at index 2.
    while (position < GetGroupCount() && Groups[size_t(position)]->First < i)
        ++position;
    TBaseExprGroup* raw = group.get();
    Groups.insert(Groups.begin() + position, std::move(group));
    // Word i leaves the group it was in; that group keeps the rest of its words.
    TBaseExprGroup* old = Words[size_t(i)]->GetGroup();
    if (IsRealGroup(old)) {
        if (old->First == old->Last) {
            DeleteGroup(IndexOfGroup(old));
        } else if (old->First == i) {
            old->SetFirst(i + 1);
        } else if (old->Last == i) {
            old->SetLast(i - 1);
        } else {
            old->SetLast(i - 1); // the words after i return to no group
        }
    }
    raw->First = raw->Last = i;
    raw->GroupType = quint8(groupType);
    Words[size_t(i)]->SetGroup(raw);
    return IndexOfGroup(raw);
}

// Frees the group, so pointers to it end here, and the groups behind it move down one index.
bool TBaseExprWords::DeleteGroup(int g) {
    if (g < 0 || g >= GetGroupCount()) return false;
    TBaseExprGroup* group = Groups[size_t(g)].get();
    TBaseExprGroup* empty = GetEmptyGroup();
    // The words are redirected before the erase, since they hold bare pointers to the group. The
    // head marks go too, as they mean nothing without it.
    for (const auto& word : Words) {
        if (word->GetGroup() == group) {
            word->SetGroup(empty);
            word->ExcludeFeature(FeatGroupHead);
            word->ExcludeFeature(FeatSecondGroupHead);
        }
    }
    Groups.erase(Groups.begin() + g);
    return true;
}

bool TBaseExprWords::DeleteGroupOfWord(int i) {
    if (!IsValidIndex(i)) return false;
    TBaseExprGroup* group = Words[size_t(i)]->GetGroup();
    if (!IsRealGroup(group)) return false;
    return DeleteGroup(IndexOfGroup(group));
}

void TBaseExprWords::NotifyGroupChange(TBaseExprGroup* group) {
    if (OnGroupChange && group) OnGroupChange(this, IndexOfGroup(group), group->First);
}

// An override is returned as it was set, without punctuation conversion; the separate flag lets an
// empty override count as well.
QString TBaseExprWords::GetSentenceBefore() const {
    if (BeforeOverridden) return BeforeOverride;
    return ConvertCJKPunctuation(TextBefore, SourceLanguage, TargetLanguage, true, false);
}

void TBaseExprWords::SetSentenceBefore(const QString& text) {
    BeforeOverride = text;
    BeforeOverridden = true;
}

QString TBaseExprWords::GetSentenceAfter() const {
    return ConvertCJKPunctuation(TextAfter, SourceLanguage, TargetLanguage, true, false);
}

// Returns a description of the first broken rule, or an empty string when all hold.
QString TBaseExprWords::CheckInvariants() const {
    if (Words.size() != Punctuation.size())
        return QStringLiteral("word and punctuation lists differ in length");
    // Read directly because GetEmptyGroup may create the group, which a const method cannot do.
    const TBaseExprGroup* empty = EmptyGroup.get();
    for (int i = 0; i < GetCount(); ++i) {
        const TBaseExprGroup* group = Words[size_t(i)]->GetGroup();
        if (!group) return QStringLiteral("word %1 has no group").arg(i);
        if (group != empty && IndexOfGroup(group) < 0)
            return QStringLiteral("word %1 points to a group not in the list").arg(i);
        if (group != empty && (i < group->First || i > group->Last))
            return QStringLiteral("word %1 lies outside its group %2..%3")
                .arg(i)
                .arg(group->First)
                .arg(group->Last);
        if (Words[size_t(i)]->WordList != this) return QStringLiteral("word %1 has another owner").arg(i);
    }
    // The loop above goes from word to group, this one from group to words. As a word points to
    // one group only, passing both means that no two groups overlap.
    for (int g = 0; g < GetGroupCount(); ++g) {
        const TBaseExprGroup* group = Groups[size_t(g)].get();
        if (group->First < 0 || group->Last < group->First || group->Last >= GetCount())
            return QStringLiteral("group %1 has bounds %2..%3").arg(g).arg(group->First).arg(group->Last);
        for (int i = group->First; i <= group->Last; ++i)
            if (Words[size_t(i)]->GetGroup() != group)
                return QStringLiteral("word %1 inside group %2 points elsewhere").arg(i).arg(g);
        if (g > 0 && Groups[size_t(g - 1)]->First > group->First)
            return QStringLiteral("group %1 is out of order").arg(g);
    }
    return QString();
}

} // namespace wf
