#pragma once

// The readings of a word: each TMeaning is a copy of the dictionary entry the lookup found (its subentries
// and meanings shared with the parsed entry until the reading writes to them), with the grammatical values
// of the reading and a priority. TMeanings owns them in order and hands out a placeholder for any index
// outside the list, so that rules may probe any index.

#include "dictionary/entry/dictionary_entry.h"
#include "dictionary/grammar/code_answers.h"
#include "dictionary/grammar/form_records.h"
#include "dictionary/grammar/grammar_codes.h"
#include "engine/engine_codes.h"

#include <QString>

#include <array>
#include <memory>
#include <vector>

namespace wf {

class TMeaning {
public:
    TMeaning() = default;
    TMeaning(const TMeaning&) = delete;
    TMeaning& operator=(const TMeaning&) = delete;

    // Copies every field, the entry included (sharing its subentries until either side writes).
    void Assign(const TMeaning& source);
    // Returns every field to its value at creation.
    void ResetToCreation();

    bool HasDictionaryKind(int kind) const { return DictionaryKind == kind; }
    bool IsPreferred() const { return Priority > PriorityNormal; }
    // Every member of the set is in the union of the two feature sets.
    bool HasAllFlags(const FeatureSet& set) const;
    // The second feature set is not empty, or the set meets the first.
    bool HasFlagOrSecondSet(const FeatureSet& set) const;
    // Some subentry's label is an item of the tag list; false for an empty list.
    bool HasSubentryLabel(const QString& list) const;
    // Some subentry was marked "(sich)" in the dictionary.
    bool HasMarkedSubentry() const;

    TTransDictionaryEntry Entry;
    qint32 DictionaryKind = DictKindNone;
    qint32 EntryIndex = -1;
    qint32 Priority = PriorityNormal;
    QString BaseForm;
    TWordClass WordClass;
    qint32 SubClass = 255;
    TCategory Category = CatNone;
    QString Labels;
    qint32 Gender = -1;
    qint32 TargetFormCode = -1;
    QString FormText;
    qint32 TargetGenderCode = 0;
    qint32 Number = -1;
    qint32 TargetNumberCode = -1;
    qint32 PersonNumber = 0;
    qint32 DeclensionState = 0;
    qint32 FormCode = 0;
    TCase TargetCaseCode = CaseNone;
    qint32 ExtraCode = 0;
    std::array<FeatureSet, 3> FormSets{};
    qint32 SubentryIndex = -1;
    qint32 SecondSubentryIndex = -1;
    FeatureSet Features;
    FeatureSet Features2;
    qint32 Degree = -1;
    // German case-number digits ("1"-"8") the reading's entry carries.
    QString CaseDigits;
};

// The categories of the one- to three-digit subentry codes, shared by all threads.
extern TDigitCodeAnswers SubentryCodeNumbers;
// SubentryCodeCategory of any other code, kept per thread.
TCategory SubentryOtherCodeCategory(const QString& code, int language);

// ClassifyGrammarCode(code, language, true, true): the category of a subentry's code, kept (the
// classification is a pure function of the code and the language, and a sentence asks for a few codes
// again and again).
inline TCategory SubentryCodeCategory(const QString& code, int language) {
    const int cell = TDigitCodeAnswers::CellOf(code, language);
    if (cell < 0) return SubentryOtherCodeCategory(code, language);
    return CategoryFromCode(
        SubentryCodeNumbers.Get(cell, [&] { return ClassifyGrammarCode(code, quint8(language), true, true); }));
}

// The category of a dictionary subentry's code: the one place where the engine reads the subentry's
// category byte.
inline TCategory SubentryCategory(const TTransDictionarySubentry& subentry, int language) {
    return CategoryFromCode(subentry.Category(language));
}

class TMeanings {
public:
    TMeanings(quint8 sourceLanguage, quint8 targetLanguage);
    TMeanings(const TMeanings&) = delete;
    TMeanings& operator=(const TMeanings&) = delete;

    int GetCount() const { return int(Items.size()); }
    // The meaning at the index, made current; outside the list the placeholder, returned to its creation
    // values first, so that nothing a rule wrote into it survives to the next probe.
    TMeaning& GetItem(int index) {
        if (!validIndex(index)) return resetPlaceholder();
        CurrentItem = Items[size_t(index)].get();
        return *CurrentItem;
    }
    // Appends a meaning with the creation values, made current; its index.
    int Add();
    bool Delete(int index);
    void Clear();
    // From in 0..Count-1, To in 0..Count, From <> To: the meaning is put in front of the one that stood at
    // To (at the end for To = Count).
    bool Move(int from, int to);
    // A copy of meaning i right after it; with wordClass > 0 the copy gets that class.
    bool Duplicate(int index, TWordClass wordClass);

    // The grammar classes of the meanings not from the user dictionary, by priority tiers (>= 51, 50,
    // 1-49, <= 0): with bestOnly the first non-empty tier; else with filter the first two tiers, or the
    // third when those are empty, or the fourth; else all tiers.
    TWordClassSet GetWordClasses(bool filter, bool bestOnly) const;
    QString FindGrammarCode(TCategory category) const;
    QString GetSubentryCode(int index, TCategory category) const;
    int FindByCode(const QString& code, bool stopAtDemoted) const;
    int FindByCodes(const QString& list, bool stopAtDemoted) const;
    int FindByLabel(const QString& list) const;
    int FindMarked() const;
    int FindClassInSet(const TWordClassSet& set, int from) const;
    int FindCategoryInSet(const TCategorySet& set, int from) const;
    bool HasClassInSet(const TWordClassSet& set) const { return FindClassInSet(set, 0) >= 0; }
    void KeepClasses(const TWordClassSet& set);
    void SetPriorityExcept(int value, int except, int minPriority);
    void SetPriorityForClasses(const TWordClassSet& set, int value, int minPriority, bool sort);
    // Stable sort by falling priority.
    void SortByPriority();

    // The meaning last returned or added; null when there is none.
    TMeaning* Current() const { return CurrentItem; }

    quint8 SourceLanguage = 0;
    quint8 TargetLanguage = 0;

private:
    bool validIndex(int index) const { return index >= 0 && index < GetCount(); }
    // The code of the meaning's first subentry of the category; null when none is.
    const QString* subentryCodeOf(const TMeaning& meaning, TCategory category) const;
    // The placeholder returned to its creation values.
    TMeaning& resetPlaceholder();

    std::vector<std::unique_ptr<TMeaning>> Items;
    TMeaning* CurrentItem = nullptr;
    // Made at the first access outside the list (most lists never see one).
    std::unique_ptr<TMeaning> Placeholder;
};

} // namespace wf
