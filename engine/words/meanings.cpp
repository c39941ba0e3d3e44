/*
 * Keeps a word's dictionary readings as an ordered list that can be searched, thinned and
 * reordered, and copies the state of a single reading. The list owns its readings through unique
 * pointers, so moving or sorting them changes their indexes but not their addresses, while
 * deleting one destroys it. Position carries meaning: the index searches return the first match or
 * -1, and priorities affect the order only when a sort is run. Grammar codes are not stored per
 * reading but looked up in the subentries of its dictionary entry, using the list's source
 * language.
 */
#include "engine/words/meanings.h"

#include "dictionary/grammar/article_text.h"
#include "dictionary/grammar/code_answers.h"
#include "dictionary/grammar/grammar_codes.h"
#include "foundation/text/text_lists.h"

#include <algorithm>
#include <array>
#include <memory>

namespace wf {

namespace {

// A null text over a null one is left as it is (most readings have no labels, form text or digits).
void assignText(QString& to, const QString& from) {
    if (!to.isNull() || !from.isNull()) to = from;
}

} // namespace

// Copies field by field, so a field added to the reading must be added here too. Duplicate and
// ResetToCreation both go through this method and would otherwise lose it or leave its old value
// standing.
void TMeaning::Assign(const TMeaning& source) {
    if (&source == this) return;
    // (The entry's assignment takes its headword, index, kind and visibility too.)
    Entry.Assign(source.Entry);
    DictionaryKind = source.DictionaryKind;
    EntryIndex = source.EntryIndex;
    Priority = source.Priority;
    assignText(BaseForm, source.BaseForm);
    WordClass = source.WordClass;
    SubClass = source.SubClass;
    Category = source.Category;
    assignText(Labels, source.Labels);
    Gender = source.Gender;
    TargetFormCode = source.TargetFormCode;
    assignText(FormText, source.FormText);
    TargetGenderCode = source.TargetGenderCode;
    Number = source.Number;
    TargetNumberCode = source.TargetNumberCode;
    PersonNumber = source.PersonNumber;
    DeclensionState = source.DeclensionState;
    FormCode = source.FormCode;
    TargetCaseCode = source.TargetCaseCode;
    ExtraCode = source.ExtraCode;
    FormSets = source.FormSets;
    SubentryIndex = source.SubentryIndex;
    SecondSubentryIndex = source.SecondSubentryIndex;
    Features = source.Features;
    Features2 = source.Features2;
    Degree = source.Degree;
    assignText(CaseDigits, source.CaseDigits);
}

// Assigns from one default-built reading that is kept for the whole run, so the reset values are
// those of the member initialisers and need no second list here.
void TMeaning::ResetToCreation() {
    static const TMeaning fresh;
    Assign(fresh);
}

// The two feature sets count as one here: a wanted flag may sit in either. An empty set gives
// true, since nothing is left over.
bool TMeaning::HasAllFlags(const FeatureSet& set) const {
    return (set & ~(Features | Features2)).none();
}

// Any flag at all in the second set answers true, whatever was asked for; the given set is
// compared with the first one only.
bool TMeaning::HasFlagOrSecondSet(const FeatureSet& set) const {
    return Features2.any() || (set & Features).any();
}

bool TMeaning::HasSubentryLabel(const QString& list) const {
    if (list.isEmpty()) return false;
    for (int i = 0; i < Entry.Subentries.Count(); ++i) {
        const TTransDictionarySubentry* subentry = Entry.Subentries.Items(i);
        if (subentry && IsWordInTagList(subentry->Label, list, false, false)) return true;
    }
    return false;
}

bool TMeaning::HasMarkedSubentry() const {
    for (int i = 0; i < Entry.Subentries.Count(); ++i) {
        const TTransDictionarySubentry* subentry = Entry.Subentries.Items(i);
        if (subentry && subentry->Reflexive) return true;
    }
    return false;
}

TMeanings::TMeanings(quint8 sourceLanguage, quint8 targetLanguage)
    : SourceLanguage(sourceLanguage), TargetLanguage(targetLanguage) {}

// The same object is handed out on each call and is not part of the list. A later call wipes
// whatever was written through an earlier reference.
TMeaning& TMeanings::resetPlaceholder() {
    if (!Placeholder)
        Placeholder = std::make_unique<TMeaning>();
    else
        Placeholder->ResetToCreation();
    return *Placeholder;
}

int TMeanings::Add() {
    Items.push_back(std::make_unique<TMeaning>());
    CurrentItem = Items.back().get();
    return GetCount() - 1;
}

bool TMeanings::Delete(int index) {
    if (!validIndex(index)) return false;
    // Cleared before the erase destroys the reading, or the current item would dangle. The
    // readings behind the index then move down one, so a loop that deletes must run backwards or
    // step back.
    if (CurrentItem == Items[size_t(index)].get()) CurrentItem = nullptr;
    Items.erase(Items.begin() + index);
    return true;
}

void TMeanings::Clear() {
    Items.clear();
    CurrentItem = nullptr;
}

// The target is a position in the list before the removal, and the count itself means the end.
// With A B C D, moving 1 to 3 takes B out, lowers the target to 2 and gives A C B D: B lands
// before the reading that stood at 3.
bool TMeanings::Move(int from, int to) {
    if (!validIndex(from) || to < 0 || to > GetCount() || from == to) return false;
    std::unique_ptr<TMeaning> item = std::move(Items[size_t(from)]);
    Items.erase(Items.begin() + from);
    if (to > from) --to; // the meaning that stood at To moved one place down
    Items.insert(Items.begin() + to, std::move(item));
    return true;
}

// The copy goes directly behind its original and keeps the original's class unless a class above
// ClassNoOutput is given. Unlike Add, this leaves the current item alone.
bool TMeanings::Duplicate(int index, TWordClass wordClass) {
    if (!validIndex(index)) return false;
    auto copy = std::make_unique<TMeaning>();
    copy->Assign(*Items[size_t(index)]);
    if (wordClass > ClassNoOutput) copy->WordClass = wordClass;
    Items.insert(Items.begin() + index + 1, std::move(copy));
    return true;
}

TWordClassSet TMeanings::GetWordClasses(bool filter, bool bestOnly) const {
    if (!filter && !bestOnly) {
        // Every tier: the classes of all readings, gathered in one set.
        TWordClassSet all;
        for (const auto& meaning : Items)
            if (meaning->DictionaryKind != DictKindUser) IncludeInSet(all, meaning->WordClass);
        return all;
    }
    // Priorities fall into four tiers: 51 and above, exactly 50, 1 to 49, and 0 or below. For
    // readings of 60, 50 and 20, bestOnly returns the classes of the 60 alone, while the filter
    // joins the first two tiers and returns those of 60 and 50. When both are asked for, bestOnly
    // decides.
    std::array<TWordClassSet, 4> tiers{};
    for (const auto& meaning : Items) {
        if (meaning->DictionaryKind == DictKindUser) continue;
        const int p = meaning->Priority;
        const int tier = p >= 51 ? 0 : p == 50 ? 1 : p >= 1 ? 2 : 3;
        IncludeInSet(tiers[size_t(tier)], meaning->WordClass);
    }
    if (bestOnly) {
        for (const TWordClassSet& tier : tiers)
            if (tier.any()) return tier;
        return {};
    }
    if (filter) {
        const TWordClassSet best = tiers[0] | tiers[1];
        if (best.any()) return best;
        if (tiers[2].any()) return tiers[2];
        return tiers[3];
    }
    return tiers[0] | tiers[1] | tiers[2] | tiers[3];
}

QString TMeanings::FindGrammarCode(TCategory category) const {
    if (category >= CatNone && category <= CatUndecided) return QString();
    for (const auto& meaning : Items) {
        if (meaning->DictionaryKind == DictKindUser) continue;
        // Only the first subentry of the category is looked at in each reading; if its code is
        // empty, the search goes on with the next reading.
        const QString* code = subentryCodeOf(*meaning, category);
        if (code && !code->isEmpty()) return *code;
    }
    return QString();
}

constinit TDigitCodeAnswers SubentryCodeNumbers;

TCategory SubentryOtherCodeCategory(const QString& code, int language) {
    // One cache per thread, so lookups need no lock. The language goes in with the code because
    // the classification depends on both.
    thread_local TCodeAnswers<quint8, 1024> kept;
    return CategoryFromCode(
        kept.Get(code, language, [&] { return ClassifyGrammarCode(code, quint8(language), true, true); }));
}

// The result points into the reading's own entry and holds only while that subentry exists, so the
// callers here copy the text before returning it.
const QString* TMeanings::subentryCodeOf(const TMeaning& meaning, TCategory category) const {
    const TTransDictionarySubentries& subentries = meaning.Entry.Subentries;
    for (int s = 0; s < subentries.Count(); ++s) {
        const TTransDictionarySubentry* subentry = subentries.Items(s);
        if (subentry && SubentryCodeCategory(subentry->Code, SourceLanguage) == category) return &subentry->Code;
    }
    return nullptr;
}

QString TMeanings::GetSubentryCode(int index, TCategory category) const {
    if ((category >= CatNone && category <= CatUndecided) || !validIndex(index)) return QString();
    const QString* code = subentryCodeOf(*Items[size_t(index)], category);
    return code ? *code : QString();
}

int TMeanings::FindByCode(const QString& code, bool stopAtDemoted) const {
    return FindByCodes(u'<' + code + u'>', stopAtDemoted);
}

int TMeanings::FindByCodes(const QString& list, bool stopAtDemoted) const {
    if (list.isEmpty()) return -1;
    for (int i = 0; i < GetCount(); ++i) {
        const TMeaning& meaning = *Items[size_t(i)];
        // The search ends at the first reading that ranks below both its predecessor and normal
        // priority, before its codes are read. This relies on the list order; reading 0 is always
        // examined.
        if (stopAtDemoted && i > 0) {
            const int previous = Items[size_t(i - 1)]->Priority;
            if (meaning.Priority < previous && meaning.Priority < PriorityNormal) return -1;
        }
        for (int s = 0; s < meaning.Entry.Subentries.Count(); ++s) {
            const TTransDictionarySubentry* subentry = meaning.Entry.Subentries.Items(s);
            if (subentry && !subentry->Code.isEmpty() && !FindMarkedPart(subentry->Code, list).isEmpty())
                return i;
        }
    }
    return -1;
}

int TMeanings::FindByLabel(const QString& list) const {
    for (int i = 0; i < GetCount(); ++i)
        if (Items[size_t(i)]->HasSubentryLabel(list)) return i;
    return -1;
}

int TMeanings::FindMarked() const {
    for (int i = 0; i < GetCount(); ++i)
        if (Items[size_t(i)]->HasMarkedSubentry()) return i;
    return -1;
}

int TMeanings::FindClassInSet(const TWordClassSet& set, int from) const {
    // A negative start counts as 0, and a start past the end finds nothing, so a caller can
    // continue from the last hit plus one.
    for (int i = std::max(from, 0); i < GetCount(); ++i)
        if (InSet(set, Items[size_t(i)]->WordClass)) return i;
    return -1;
}

int TMeanings::FindCategoryInSet(const TCategorySet& set, int from) const {
    for (int i = std::max(from, 0); i < GetCount(); ++i)
        if (InSet(set, Items[size_t(i)]->Category)) return i;
    return -1;
}

void TMeanings::KeepClasses(const TWordClassSet& set) {
    // Runs from the end so that a deletion does not shift the readings still to be checked.
    for (int i = GetCount() - 1; i >= 0; --i)
        if (!InSet(set, Items[size_t(i)]->WordClass)) Delete(i);
}

// An exception of -1 spares no reading. The order is left as it was, even where the new values no
// longer match it.
void TMeanings::SetPriorityExcept(int value, int except, int minPriority) {
    for (int i = 0; i < GetCount(); ++i)
        if (i != except && Items[size_t(i)]->Priority >= minPriority) Items[size_t(i)]->Priority = value;
}

void TMeanings::SetPriorityForClasses(const TWordClassSet& set, int value, int minPriority, bool sort) {
    for (const auto& meaning : Items)
        if (InSet(set, meaning->WordClass) && meaning->Priority >= minPriority) meaning->Priority = value;
    if (sort) SortByPriority();
}

void TMeanings::SortByPriority() {
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (int i = GetCount() - 1; i > 0; --i) {
            // The strict comparison leaves readings of equal priority in their order. With 50, 70,
            // 50 the 70 moves to the front, both 50s keep their sequence, and a second pass
            // without a swap ends the loop.
            if (Items[size_t(i - 1)]->Priority < Items[size_t(i)]->Priority) {
                std::swap(Items[size_t(i - 1)], Items[size_t(i)]);
                swapped = true;
            }
        }
    }
}

} // namespace wf
