#pragma once

// TBaseExprWord: one token of a sentence (a word, a number, a code, an address, a pseudo-word a rule put
// in). The word list of the sentence creates it, gives it its text, and from then on normalisation,
// lookup, the rule passes, pruning, translation building and word generation work on its fields.
// The language words derive from it.

#include "dictionary/grammar/form_records.h"
#include "dictionary/lookup/trans_dictionary.h"
#include "engine/engine_codes.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/meanings.h"
#include "engine/words/translations.h"
#include "morphology/dictionary_entry_texts.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace wf {

// Whether a token is a web or mail address or a file name (an "@" and a dot after the first character, or
// one of the marks "http:", "www.", ".com", ".pdf", ...).
bool IsAddressText(QStringView text);

class TBaseExprGroup;
class TBaseExprWord;
class TBaseExprWords;
class TDictionariesSubset;
class TNestedSentences;
class TTransDictionaryMeaning;
class TTransDictionaryRections;
class TTransMainDictionary;
struct TSettingsSnapshot;

// Called (word, its index) after a candidate was made current.
using TTranslationChangeEvent = std::function<void(TBaseExprWord* word, int index)>;

// What word generation stored about the text it produced (the translation window shows a rendering in
// that form).
using TGenerationRecord = TGenerationValues;

class TBaseExprWord {
public:
    // Takes the languages and the subset from the list (which may be null for a detached word).
    explicit TBaseExprWord(TBaseExprWords* wordList);
    virtual ~TBaseExprWord();
    TBaseExprWord(const TBaseExprWord&) = delete;
    TBaseExprWord& operator=(const TBaseExprWord&) = delete;

    // Words (of every language's class) come from blocks each thread keeps for reuse: a sentence makes
    // and frees a word per token, and a block of this size from the general heap costs a sweep of its
    // small free blocks every time.
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;

    // ---- virtual operations ----
    virtual void SetWordClass(TWordClass wordClass);
    virtual void SetSubClass(int code) { SubClass = code; }
    // Token normalisation: quotes peeled off, numbers, addresses, codes and initials recognised, splits
    // at hyphens, slashes and apostrophes, otherwise the dictionary lookup.
    virtual void Normalize();
    // Dictionary lookup of text: adds readings (never clears them) from the dictionaries of the subset in
    // their fixed order; relaxed uses the relaxed search options of the run's settings, relookup marks the
    // lower-case second call and leaves out the fallbacks and the language filter. True when the word has
    // readings.
    virtual bool LookUp(const QString& text, bool relaxed, bool relookup);
    // Language filter of the readings, run after a successful lookup.
    virtual void FilterMeanings() = 0;
    // The steps of the language's filter that read nothing but the readings, Text, the languages and the
    // run's settings, and write nothing but the readings; false (having done nothing) when the language
    // has no such steps. A language that has them filters as FilterReadings and then FilterWordMarks, and
    // its PrepareMeanings likewise reads and writes the readings only and nothing FilterWordMarks reads
    // or writes; so the lookup cache may keep what FilterReadings and PrepareMeanings made of an answer's
    // readings.
    virtual bool FilterReadings() { return false; }
    // The rest of the filter after FilterReadings: what the readings give the word.
    virtual void FilterWordMarks() {}
    // Per-reading grammar marks, run after FilterMeanings (or after FilterReadings, see there).
    virtual void PrepareMeanings() = 0;
    // The subentry of reading i that fits the word's category and verb features; -1 when none. flag is
    // read only by the English word.
    virtual int FindSubentry(int meaning, bool relaxed, int flag, int fallback);
    // The word's group: a real group or the list's empty group; never null while the word is in a list.
    // The empty group is handed out in its creation state, so that nothing a rule wrote into it reaches
    // the next word that asks; a real group (never marked as a list's empty group) is handed out at once.
    TBaseExprGroup* GetGroup() const {
        if (Group && Group->ListEmptyGroup) freshenEmptyGroup();
        return Group;
    }
    // The group as it was set (a real group, the list's empty group or null), for a test of which group it
    // is: unlike GetGroup it leaves the empty group's fields as they are.
    const TBaseExprGroup* AssignedGroup() const { return Group; }
    virtual void SetGroup(TBaseExprGroup* group) { Group = group; }
    // Back to the no-reading state with the text.
    virtual void Reset(const QString& text);
    virtual void AddFeature(TFeature bit) { IncludeInSet(Features, bit); }
    // Keeps the readings and subentries that fit what the analysis decided.
    virtual void PruneMeanings();
    // Builds the candidate renderings from the chosen subentries of the readings.
    virtual void BuildTranslations();
    // Whether a step of this word's sentence is traced on this thread, and a choice made for the word there
    // (a reading pruned, a rendering built) as a rule line of that step: "rule <function> <index> <word>:
    // <choice>". A caller builds the choice's text only when TracingChoices() says yes.
    bool TracingChoices() const;
    void TraceChoice(QStringView function, const QString& choice) const;
    // BuildTranslations's choice, traced: the first candidate and where the candidates came from (source,
    // or when empty the reading and subentry given, or with reading -1 the first candidate's reading).
    void TraceBuiltChoice(QStringView function, QStringView source, int reading = -1, int subentry = -1);
    // Makes candidate n current (CurrentTranslation := -1 outside the list), copies its information into
    // TranslationInfo and the head's rendered number and gender into the group, then tells
    // OnTranslationChange, unless that call is already under way.
    virtual void SelectTranslation(int candidate);
    // Stores the text of the current candidate as the word's output text.
    virtual void StoreTranslationText();
    // The marks of the word's own language in its printed state (sentence_state.h), each after a blank.
    virtual QString StateMarks() const { return {}; }

    // Returns every field to its value at creation (the list's placeholder word is handed out so).
    void ResetToCreation();

    // ---- lookup steps ----
    // The search record of a lookup: a plain one unless relaxed (and the word does not end with "."),
    // else the relaxed one of the settings, with both derived-form switches when derivedForms.
    TDictFindOptions PrepareFindOptions(const QString& word, bool relaxed, bool derivedForms,
                                        bool archaicFormTest = false) const;
    // Takes the key the record found as Text, the searched text as SurfaceText, and sets the case marks
    // from how the two differ.
    void AdoptFoundKey(const QString& searched, const TDictFindOptions& record);
    // The entry has a subentry that counts (for an English source, not one of the cross-reference and
    // phrase codes).
    bool HasUsableSubentry(const TTransDictionaryEntry& entry) const;
    // An entry with the qualifier "LOWPRIOR".
    static bool IsLowPriorityEntry(const TTransDictionaryEntry& entry);
    // An entry marked "{NOPRIOR}".
    static bool IsNoPriorityEntry(const TTransDictionaryEntry& entry);
    // The results of a reference search that analysed a derived word.
    void ApplyFindOptions(const TDictFindOptions& record);
    // Adds entry-option bits and expands every reading's entry with them.
    void AddEntryOptions(quint32 bits);
    // The parsed entry of a dictionary, from the run's cache when the word is in a run.
    const TTransDictionaryEntry* ParsedEntry(TTransMainDictionary* dictionary, int index) const;

    // ---- readings ----
    void ApplyFirstMeaning();
    void SelectMeaning(int index, bool keepClass);
    bool SelectMeaningByBaseForm(const QString& text, bool keepClass);
    bool ChooseMeaningOfClass(const TWordClassSet& set, bool keepClass);
    bool ChooseMeaningOfCategory(TCategory category);
    bool ReplaceMeaningClass(const TWordClassSet& set, TWordClass newClass, bool updateWord);
    bool HasMeaningOfCategory(TCategory category);
    void DeleteMeaningsOfCategory(TCategory category);
    // -1 when the first reading not from the user dictionary rather stands for a, 1 for b, else 0.
    int CompareCategories(TCategory a, TCategory b);
    TCategorySet GetAllowedCategories() const;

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
    void ExcludeFeature(TFeature bit) { ExcludeFromSet(Features, bit); }
    void ExcludeFeatures(const FeatureSet& set) { Features &= ~set; }
    bool HasFeature(TFeature bit) const { return InSet(Features, bit); }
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

    // ---- meanings and candidates ----
    // Fills WorkList with dictionary meanings of subentry sub of reading i, tier by tier; whether any.
    bool CollectTranslations(int reading, int sub, bool excludeFlagged, bool collectAll, bool addRest,
                             bool tierComplete);
    // Some meaning of reading i shares a subject with the chosen subject codes ({0} when none).
    bool MeaningFitsProfile(int reading) const;
    // Target-specific edits of one candidate's lines ("text *code" each).
    void AdjustTranslationList(QStringList& lines);
    // The grammar notes of the readings' entry copies that the target generator must not see.
    void StripTargetCodes();
    // Puts renderings ("/"-separated, main-dictionary syntax) in front of the chosen subentries.
    void ReplaceTranslations(const QString& text, bool force, bool everySubentry = false);
    // The output of candidate n: with the source's capitals, the group's and the word's texts around it;
    // in the modes that show every candidate "first {second, third}".
    void GetTranslationText(int candidate, QString& text);
    void GetCurrentTranslationText(QString& text) { GetTranslationText(CurrentTranslation, text); }
    int GetTranslationCount() const { return Translations.GetCount(); }
    QString GetTranslationDisplayText(int candidate) const;
    // The main rendering read from the dictionary meanings (the word's text when there is none).
    void GetMainTranslation(bool stopAtFirst, QString& text);
    // The first note of the main meaning whose category is in the set (every note when 30 is in it).
    void GetTranslationWithCode(bool keepMark, const TCategorySet& categories, QString& code,
                                bool cutAtMarks);

    // ---- governments and target codes ----
    // The government of the rections for the preposition prep (empty: the bare object; "S": the subject)
    // for the target language: prep becomes its target preposition. FindRection takes the first that
    // names a case (First CaseUnset when none does); PickRection the first whose source case shares a
    // digit with marks, when the rection names one (CaseNone when none fits).
    static bool FindRection(const TTransDictionaryRections& rections, int targetLanguage, QString& prep,
                            TRection& rection);
    static void PickRection(const TTransDictionaryRections& rections, int targetLanguage, QString& prep,
                            bool stripDigits, TRection& rection, const QString& marks);
    bool GetRection(QString& prep, TRection& rection);
    bool GetRectionFor(QString& prep, const QString& marks, bool stripDigits, TRection& rection);
    void GetTargetCodes(int& number, int& gender);
    int GetTargetGender();
    int GetTargetNumber();
    int GetTargetFormCode();
    int GetTargetPersonNumber();
    int GetTargetVoice() const { return TargetVoice > 0 ? TargetVoice : Voice; }

    // ---- output ----
    QString GetOutputText() const;
    // Appends GetOutputText() to out, piece by piece (no joined copy of its own).
    void AppendOutputText(QString& out) const;
    QString GetOutputTextFor(int candidate) const;
    bool HasAlternatives() const { return Translate && Translations.GetCount() > 1; }
    bool IsFirstOutputOfGroup(bool noGroupAnswer) const;
    // The plain text of candidate i: its FixedText, else its words; for a word without candidates its
    // surface text (or its text).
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
    TWordClass WordClass;
    qint32 SubClass = 255;
    TCategorySet AllowedCategories;
    qint32 PersonValue = -1;
    qint32 TargetGender = -1;
    FeatureSet Marks;
    qint32 RuleValue1 = -1;
    TCase RuleValue2 = CaseUnset; // target case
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
    std::array<FeatureSet, 3> FormSets{};
    qint32 NumberFormClass = 0;
    TWordClass AltWordClass;
    TWordClass InitialWordClass;
    qint32 SeparableMark = 0;
    qint32 RuleValue11 = 0;
    qint32 RuleValue12 = 0;
    qint32 StartPos = 0; // document offsets, start inclusive
    qint32 EndPos = 0;   // end exclusive
    qint32 ParenthesisWord = -1;
    // The one-byte fields together, so that none of them pads the word (a sentence holds thousands).
    TCategory Category = CatNone;
    TCategory ForcedCategory = CatNone;
    TCategory SecondCategory = CatNone;
    quint8 ConjugationForm = 0;
    quint8 SentenceStart = 0;
    quint8 CapitalizedMark = 0;
    quint8 TitleCaseMark = 0;
    quint8 UpperCaseMark = 0;
    bool NumberValueKnown = false; // NumberValue and IntegerValue hold the text's value (GetNumberValue)
    quint8 PronounPosition = 0;
    quint8 ProducesOutput = 1;
    quint8 Translate = 1;
    quint8 TranslationsBuilt = 0;
    quint8 Guessed = 0;
    quint8 PartsMark = 0;
    quint8 ReadingChosen = 0;
    quint8 OutputLanguage = 0;
    quint8 RuleFlag = 0;
    quint8 CategoryMark1 = 0;
    quint8 CategoryMark2 = 0;
    quint8 DerivationKind = 0;
    FeatureSet Features;
    quint32 EntryOptions = 0;
    qint32 CurrentTranslation = -1;
    double NumberValue = 0;
    qint64 IntegerValue = 0;
    QString FixedRendering;
    QString CompoundPrefix;
    TTranslations Translations;
    QString OutputText;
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
    QString DebugMarkers;
    QString WordsBefore;
    QString WordsAfter;
    QString LeadingText;
    QString TrailingText;
    TGenerationRecord GenerationRecord;
    TTranslationInfo TranslationInfo;
    QString DerivedText3;
    QString DerivedText4;
    TMeanings Meanings;
    std::vector<const TTransDictionaryMeaning*> WorkList;
    std::unique_ptr<TNestedSentences> SubExpressions;
    std::unique_ptr<TBaseExprWords> Parts;
    TTranslationChangeEvent OnTranslationChange;
    quint8 InCallback = 0;

    // Where the list last found this word (a hint only: moves and insertions shift words); kept by
    // TBaseExprWords::IndexOfWord so that asking a word for its index does not walk the whole sentence.
    // A new word is looked for from the end, where the splitter appends it.
    mutable int IndexHint = std::numeric_limits<int>::max();

protected:
    // The subentry of reading i the queries read: the lookup's relaxed choice with the fallback (with
    // secondTry again with the flag), else the reading's chosen one, else 0 when it has subentries; -1
    // when none.
    int querySubentry(int reading, bool secondTry);
    // The first meaning collected from that subentry of reading i; null when none.
    const TTransDictionaryMeaning* firstCollected(int reading, bool secondTry, bool excludeFlagged);
    // SetText in a list; the index of the last word it leaves (this word, or the last part its
    // normalisation split off), behind which further parts go.
    int setTextKeepingParts(const QString& text);

    TBaseExprGroup* Group = nullptr;
    // GetGroup's slow path: Group is some list's empty group; when it is this word's list's, its fields
    // go back to their creation values.
    void freshenEmptyGroup() const;
    // Set by a language word for the length of one lookup: the relaxed search records of that lookup
    // test archaic forms too.
    bool ArchaicFormLookup = false;

private:
    // A new reading from the dictionary of the kind with the key, entry index and a copy of the entry;
    // the first reading of a relaxed pass adopts the found key.
    TMeaning& addReading(int kind, const QString& key, int index, const TTransDictionaryEntry& entry,
                         bool& first, const QString& searched, const TDictFindOptions& record);
    void setClassFromCode(TMeaning& meaning) const;
    // The entry post-processing every reading from a main-kind dictionary gets.
    void postProcessEntry(TMeaning& meaning) const;
};

} // namespace wf
