#pragma once

// Table-driven word-form framework: an inflector for one language owns one module per word class; a module
// fills a fixed table of named form slots for a word, checks it for missing and coinciding forms and writes
// each distinct form as one coded line, or shows the whole table.

#include <QString>
#include <QStringList>

#include <array>
#include <bitset>
#include <mutex>
#include <vector>

namespace wf {

// Where a shown table goes: lines for its list and text for its editor.
class InflectionOutputSink {
public:
    virtual ~InflectionOutputSink() = default;
    virtual void AddLine(const QString& line) = 0;
    virtual void AddText(const QString& text) = 0;
};

constexpr int MaxFormSlots = 199;
constexpr int MaxVariantGroups = 8;
constexpr int SpellingsPerForm = 4;
constexpr int SyncretismColumns = 5;

using SlotSet = std::bitset<MaxFormSlots + 1>;

struct FormCell {
    std::array<QString, SpellingsPerForm> spellings;
    int tag = 50;
};

struct SyncretismRule {
    SlotSet slotSet;
    std::array<int, SyncretismColumns> codes{};
    int secondCode = 0;
};

// The features of one requested form.
struct InflectionRequest {
    int gender = 0; // 2 feminine
    int number = 0; // 2 plural
    int grammaticalCase = 0;
    int degree = 0; // 1 comparative, 2 superlative
    int verbKind = 0;
    int person = 0;
    int voice = 0; // 2 passive
    bool prepositional = false;
};

class TBaseInflection;

class TBaseInflectionModule {
public:
    TBaseInflectionModule(TBaseInflection* owner, bool ownFormsOnly, int wordClass);
    virtual ~TBaseInflectionModule() = default;
    TBaseInflectionModule(const TBaseInflectionModule&) = delete;
    TBaseInflectionModule& operator=(const TBaseInflectionModule&) = delete;

    // Generates every form of the word and writes or shows it as the owner's switches say.
    void Inflect(const QString& lemma, const QString& code, int value, const QString& text1,
                 const QString& text2, const QString& baseWord);
    bool Prepare(const QString& lemma, const QString& code, const QString& text1, const QString& text2,
                 const QString& baseWord);
    void ResetForms(int tag, const QString& text1 = {}, const QString& text2 = {});
    void SetFormTags(int tag);
    void SplitLemma();
    // The first empty spelling (1-4) of a cell, or 5 when all four are taken.
    int SpellingCount(int slot, int group = 0) const;
    QString GetSpelling(int slot, int group, int spelling) const;
    void WriteForms();
    void ShowTable();

    // Module definition (called from the concrete constructors).
    virtual void DefineForms() = 0;
    virtual void DefineSyncretism() = 0;
    virtual bool GenerateForms() = 0;
    virtual bool Finish() { return true; }
    virtual QString GetForm(const QString& word, const QString& code, const InflectionRequest& request) = 0;

    // Table access.
    int SlotCount() const { return slotCount_; }
    int SlotAt(int position) const { return slotAt_[position]; }
    int SlotByName(QStringView name) const;
    const QString& SlotName(int slot) const { return slotNames_[slot]; }
    bool SlotExists(int slot) const { return existing_.test(slot); }
    void SetSlotExists(int slot, bool exists) { existing_.set(slot, exists); }
    const FormCell& Cell(int slot, int group = 0) const { return cells_[slot][group]; }
    // Puts text into the first free spelling of the slot (nothing when the text is empty or already there).
    void AddSpelling(int slot, const QString& text, int group = 0);
    void SetSpelling(int slot, int spelling, const QString& text, int group = 0);
    int WordClass() const { return wordClass_; }
    int DefaultCode() const { return defaultCode_; }
    int SyncretismRuleCount() const { return int(rules_.size()); }

    QString stem;   // the working stem
    QString prefix; // text before the inflected word of a multiword lemma
    QString suffix; // text after it
    QString wordBefore;
    QString wordAfter;
    QString marks;  // the marks taken from the start of the code
    QString remark; // shown after the table heading

protected:
    void AddSlot(int slot, const QString& name);
    // Adds a rule from slot names separated by ","; every column gets the code.
    void AddSyncretismRule(const QString& slotNames, int code);
    // Adds the rules of the rows (module name, slot names, code) that belong to the module.
    void AddSyncretismRules(const QList<QStringList>& rows, QStringView module);
    void ExcludeFromCoincidence(int slot) { excluded_.set(slot); }

    TBaseInflection* owner_;
    int language_;
    int wordClass_;
    bool ownFormsOnly_;
    int groupLow_ = 0;
    int groupHigh_ = 0;
    int defaultCode_ = 0;
    int syncColumn_ = 0;
    int codeOffset_ = 0;
    int secondCodeOffset_ = 0;
    int value_ = 0;
    QString lemma_;
    QString code_;
    QString workCode_;
    QString baseWord_;
    QString text1_;
    QString text2_;

private:
    int slotCount_ = 0;
    std::array<int, MaxFormSlots + 1> slotAt_{};
    std::array<QString, MaxFormSlots + 1> slotNames_;
    SlotSet existing_;
    std::array<std::array<FormCell, MaxVariantGroups>, MaxFormSlots + 1> cells_;
    std::array<SlotSet, MaxFormSlots + 1> mayCoincide_;
    SlotSet excluded_;
    std::vector<SyncretismRule> rules_;
};

class TBaseInflection {
public:
    explicit TBaseInflection(int language) : language(language) {}
    virtual ~TBaseInflection() = default;
    TBaseInflection(const TBaseInflection&) = delete;
    TBaseInflection& operator=(const TBaseInflection&) = delete;

    virtual void InflectWord(const QString& word, const QString& code, int value,
                             const QString& baseWord) = 0;

    int language;
    bool show = true;
    bool write = true;
    bool coincide = true;
    bool foldAccents = true;
    bool stripArabicVowels = true;
    int formatFrom = 0;
    int formatTo = 0;
    InflectionOutputSink* display = nullptr;
    QStringList* output = nullptr;
    QStringList* errors = nullptr;
    std::recursive_mutex lock;
};

} // namespace wf
