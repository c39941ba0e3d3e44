#pragma once

// TBaseExprWord: one token of a sentence (a word, a number, a code, an address, a pseudo-word a rule put
// in). The word list of the sentence creates it, gives it its text, and from then on normalisation,
// lookup, the rule passes, pruning, translation building and word generation work on its fields.
// The language words derive from it.

#include "dictionary/grammar/form_records.h"
#include "engine/engine_codes.h"
#include "engine/words/meanings.h"
#include "engine/words/translations.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace wf {

class TBaseExprGroup;
class TBaseExprWord;
class TBaseExprWords;
class TDictionariesSubset;
class TExpressions;
class TTransDictionaryMeaning;
struct TSettingsSnapshot;

// Called (word, its index) after a candidate was made current.
using TTranslationChangeEvent = std::function<void(TBaseExprWord* word, int index)>;

// What word generation stored about the text it produced.
struct TGenerationRecord {
    std::array<qint32, 8> Values{};
    quint8 WordClass = 0;
    std::array<bool, 3> Flags{};
};

class TBaseExprWord {
public:
    // Takes the languages and the subset from the list (which may be null for a detached word).
    explicit TBaseExprWord(TBaseExprWords* wordList);
    virtual ~TBaseExprWord();
    TBaseExprWord(const TBaseExprWord&) = delete;
    TBaseExprWord& operator=(const TBaseExprWord&) = delete;

    // ---- virtual operations ----
    virtual void SetWordClass(int wordClass);
    virtual void SetSubClass(int code) { SubClass = code; }
    // Token normalisation: quotes peeled off, numbers, addresses, codes and initials recognised, splits
    // at hyphens, slashes and apostrophes, otherwise the dictionary lookup.
    virtual void Normalize();
    // Dictionary lookup of text; the base finds nothing yet.
    virtual bool LookUp(const QString& text, bool relaxed, bool relookup);
    // Language filter of the readings, run after a successful lookup.
    virtual void FilterMeanings() = 0;
    // Per-reading grammar marks, run after FilterMeanings.
    virtual void PrepareMeanings() = 0;
    // The subentry of reading i to render; the base chooses none yet (-1).
    virtual int FindSubentry(int meaning, bool relaxed, int flag, int fallback);
    // The word's group: a real group or the list's empty group; never null while the word is in a list.
    virtual TBaseExprGroup* GetGroup() const;
    virtual void SetGroup(TBaseExprGroup* group) { Group = group; }
    // Back to the no-reading state with the text.
    virtual void Reset(const QString& text);
    virtual void AddFeature(int bit) { IncludeInSet(Features, bit); }
    // Pruning of the readings and building of the candidates; the base changes nothing yet.
    virtual void PruneMeanings() {}
    virtual void BuildTranslations() {}
    // Makes candidate n current (ignored outside the list) and tells OnTranslationChange, unless that
    // call is already under way.
    virtual void SelectTranslation(int candidate);
    // Stores the target text at transfer; until word generation is there, the main translation (the
    // word's own text when it is not translated).
    virtual void StoreTranslationText();

    // Returns every field to its value at creation (the list's placeholder word is handed out so).
    void ResetToCreation();

    // ---- token recognisers and splits (each true when it took the token) ----
    bool LookUpText();
    bool RecognizeNumber();
    bool RecognizeRomanNumeral(bool allowSuffix);
    bool RecognizeAddress();
    bool RecognizeCode();
    bool RecognizeInitial();
    bool SplitAtHyphen();
    bool SplitAtSlash();
    bool SplitAtEllipsis();
    // Marks this word and the words after it to the list's end as the parts of one split token.
    void MarkSplitParts();

    // ---- creation and nested sentences ----
    void EnsureSubExpressions();
    void TakeSubExpressions(TBaseExprWord* other);
    bool HasSubExpressions() const;
    int GetIndex() const;
    bool IsSubExpressionHolder() const { return Parts != nullptr; }
    // The settings of the run (defaults for a word outside any sentence list).
    const TSettingsSnapshot& Settings() const;

    // ---- texts ----
    // Sets the text and renormalises (features 93 and 95 go first).
    void SetText(const QString& text);
    void AssignText(const QString& text) { Text = text; }
    bool IsInList(const QString& list, bool caseInsensitive, bool stripDigits) const;
    bool IsText(const QString& text, bool caseInsensitive = false, bool stripDigits = false) const;
    bool HasTokenInList(const QString& list, bool caseInsensitive, bool stripDigits) const;
    void AddTextBefore(const QString& s);
    void AddTextAfter(const QString& s);
    // Only in test builds; once per name; only names the settings' marker filter lets through.
    void AddDebugMarker(const QString& name);
    QString GetLeadingText() const;
    QString GetTrailingText() const;

    // ---- features and entry options ----
    void IncludeFeatures(const FeatureSet& set) { Features |= set; }
    void ExcludeFeature(int bit) { ExcludeFromSet(Features, bit); }
    void ExcludeFeatures(const FeatureSet& set) { Features &= ~set; }
    bool HasFeature(int bit) const { return InSet(Features, bit); }
    bool HasAllFeatures(const FeatureSet& set) const { return (set & ~Features).none(); }
    bool HasAnyFeature(const FeatureSet& set) const { return (set & Features).any(); }
    void IncludeEntryOption(int bit);
    void ExcludeEntryOption(int bit);
    bool HasEntryOption(int bit) const;
    bool HasAllEntryOptions(quint32 mask) const { return (EntryOptions & mask) == mask; }
    bool IsKeptUntranslated() const { return HasFeature(FeatKeptUntranslated); }

    // ---- case of the text ----
    bool StartsWithLetter() const;
    bool IsCapitalized() const;
    bool WasCapitalized() const;
    bool WasCapitalizedOrStartsSentence() const;
    bool HadUpperCase() const;
    bool IsUntranslatedCapitalized() const;

    // ---- numbers ----
    double GetNumberValue();
    qint64 GetIntegerValue();
    void SetNumberValue(double value);

    // ---- output ----
    QString GetOutputText() const;
    QString GetOutputTextFor(int candidate) const;
    bool HasAlternatives() const { return Translate && Translations.GetCount() > 1; }
    bool IsFirstOutputOfGroup(bool noGroupAnswer) const;
    // The text of candidate i for the output; its FixedText, else its words.
    virtual QString GetTranslationText(int candidate) const;
    // The text of the current candidate, else the word's own text.
    virtual QString GetMainTranslation() const;

    // ---- fields ----
    TBaseExprWords* WordList = nullptr;
    quint8 SourceLanguage = 0;
    quint8 TargetLanguage = 0;
    TDictionariesSubset* Subset = nullptr;
    QString Text;
    QString JoinedSourceText;
    QString SurfaceText;
    QString BaseForm;
    QString SourceToken;
    qint32 WordClass = -1;
    qint32 SubClass = 255;
    quint8 Category = CatNone;
    quint8 ForcedCategory = CatNone;
    TCategorySet AllowedCategories;
    quint8 SecondCategory = CatNone;
    qint32 PersonValue = -1;
    qint32 TargetGender = -1;
    FeatureSet Marks;
    QString RuleText1;
    QString RuleText2;
    qint32 RuleValue1 = -1;
    qint32 RuleValue2 = -1; // target case
    qint32 Number = -1;
    qint32 TargetNumber = -1;
    qint32 RuleValue3 = -1;
    qint32 RuleValue4 = -1; // person-number of the possessive before a noun
    qint32 DerivedValue = -1;
    qint32 PersonNumber = 0;
    qint32 TargetPersonNumber = 0;
    qint32 FormCode = 0;
    qint32 TargetFormCode = -1;
    qint32 MappingValue = -1;
    qint32 Aspect = 0;
    qint32 RuleValue5 = 0;
    qint32 Voice = 0;
    qint32 TargetVoice = 0;
    qint32 Negation1 = -1;
    qint32 Negation2 = -1;
    qint32 RuleValue6 = 0;   // 1: infinitive
    qint32 RuleValue7 = -1;  // subject's number
    qint32 RuleValue8 = -1;  // subject's gender
    qint32 RuleValue9 = -1;  // subject's person-number
    qint32 RuleValue10 = -1; // German declension value
    TGenderCasus GenderCasus;
    std::array<FeatureSet, 3> FormSets{};
    qint32 NumberFormClass = 0;
    quint8 ConjugationForm = 0;
    qint32 AltWordClass = -1;
    qint32 InitialWordClass = -1;
    qint32 SeparableMark = 0;
    qint32 RuleValue11 = 0;
    qint32 RuleValue12 = 0;
    qint32 StartPos = 0; // document offsets, start inclusive
    qint32 EndPos = 0;   // end exclusive
    quint8 SentenceStart = 0;
    quint8 CapitalizedMark = 0;
    quint8 TitleCaseMark = 0;
    quint8 UpperCaseMark = 0;
    FeatureSet Features;
    quint32 EntryOptions = 0;
    double NumberValue = 0;
    qint64 IntegerValue = 0;
    quint8 NumberKnown = 0;
    quint8 PronounPosition = 0;
    quint8 ProducesOutput = 1;
    quint8 Translate = 1;
    QString FixedRendering;
    quint8 TranslationsBuilt = 0;
    quint8 Guessed = 0;
    quint8 PartsMark = 0;
    QString CompoundPrefix;
    quint8 ReadingChosen = 0;
    qint32 CurrentTranslation = -1;
    TTranslations Translations;
    QString OutputText;
    quint8 OutputLanguage = 0;
    QString RuleText3;
    QString RuleText4;
    QStringList RuleList1;
    QStringList RuleList2;
    QString DerivedText1;
    QString DerivedText2;
    QString Prefix;
    QString Suffix;
    QString PreText;
    QString GroupPrefix;
    QString GroupSuffix;
    qint32 ParenthesisWord = -1;
    QString DebugMarkers;
    QString WordsBefore;
    QString WordsAfter;
    quint8 RuleFlag = 0;
    QString RuleText5;
    QString LeadingText;
    QString TrailingText;
    TGenerationRecord GenerationRecord;
    quint8 CategoryMark1 = 0;
    quint8 CategoryMark2 = 0;
    TTranslationInfo TranslationInfo;
    quint8 DerivationKind = 0;
    QString DerivedText3;
    QString DerivedText4;
    TMeanings Meanings;
    std::vector<const TTransDictionaryMeaning*> WorkList;
    std::unique_ptr<TExpressions> SubExpressions;
    std::unique_ptr<TBaseExprWords> Parts;
    TTranslationChangeEvent OnTranslationChange;
    quint8 InCallback = 0;

protected:
    // SetText in a list; the index of the last word it leaves (this word, or the last part its
    // normalisation split off), behind which further parts go.
    int setTextKeepingParts(const QString& text);

    TBaseExprGroup* Group = nullptr;
};

} // namespace wf
