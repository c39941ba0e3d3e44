#pragma once

// The candidate renderings of a word (TTranslations of TTranslation, each with its TTranslationInfo) and
// the punctuation record around a word (TBeforeAfter). Getters hand out a placeholder, returned to its
// creation state, for any index outside the list.

#include "engine/engine_codes.h"

#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <vector>

namespace wf {

// What word generation and translation building know of one rendering.
struct TTranslationInfo {
    QString ArticleText;   // the article generated for the rendering
    QString Auxiliary;     // finite auxiliary of a compound German verb form
    QString MainForm;      // finite form of a simple form, participle or infinitive of a compound one
    QString ReflexiveText; // generated reflexive pronoun
    QString FixedWords;    // the other words of a verb rendering, each followed by a blank
    QString TrailingPart;  // separable prefix of a simple form
    QString MiddlePart;    // words between auxiliary and main form
    qint32 Value = 0;
    qint32 DeclensionState = 0;
    TCase TargetCaseCode = CaseNone;
    qint32 ExtraCode = 0;
    qint32 TargetNumberCode = 0;
    qint32 TargetGenderCode = 0;
    qint32 TargetFormCode = -1;
    FeatureSet Flags;              // features of the dictionary meaning the rendering came from
    std::array<quint8, 4> Bytes{}; // bit 0 of the first: the last line opens with a target preposition
    qint32 JoinKind = 0;           // how a German compound part joins the next word (0 none, 1-3)

    TTranslationInfo() = default;
    TTranslationInfo(const TTranslationInfo&) = default;
    TTranslationInfo(TTranslationInfo&&) = default;
    TTranslationInfo& operator=(TTranslationInfo&&) = default;
    // Every field of the other. A text that already is the other's (most are null on both sides) is
    // passed over: each assignment of a text is a call into the library.
    TTranslationInfo& operator=(const TTranslationInfo& other) {
        assignText(ArticleText, other.ArticleText);
        assignText(Auxiliary, other.Auxiliary);
        assignText(MainForm, other.MainForm);
        assignText(ReflexiveText, other.ReflexiveText);
        assignText(FixedWords, other.FixedWords);
        assignText(TrailingPart, other.TrailingPart);
        assignText(MiddlePart, other.MiddlePart);
        Value = other.Value;
        DeclensionState = other.DeclensionState;
        TargetCaseCode = other.TargetCaseCode;
        ExtraCode = other.ExtraCode;
        TargetNumberCode = other.TargetNumberCode;
        TargetGenderCode = other.TargetGenderCode;
        TargetFormCode = other.TargetFormCode;
        Flags = other.Flags;
        Bytes = other.Bytes;
        JoinKind = other.JoinKind;
        return *this;
    }

    // Empties the texts, zeroes the values, bytes and set; TargetFormCode := -1.
    void Reset() { *this = TTranslationInfo(); }

private:
    static void assignText(QString& to, const QString& from) {
        const QString::DataPointer& a = to.data_ptr();
        const QString::DataPointer& b = from.data_ptr();
        if (a.d != b.d || a.ptr != b.ptr || a.size != b.size) to = from;
    }
};
// The copy assignment names every field: a field added to the struct is added there too (and here).
namespace translation_info_layout {
struct Fields {
    QString texts[7];
    qint32 values[7];
    FeatureSet flags;
    std::array<quint8, 4> bytes;
    qint32 joinKind;
};
} // namespace translation_info_layout
static_assert(sizeof(TTranslationInfo) == sizeof(translation_info_layout::Fields),
              "TTranslationInfo's copy assignment names every field");

class TTranslation {
public:
    // The words without their " *" grammar codes, joined by single blanks.
    QString GetText() const;
    // GetText().trimmed().isEmpty(), without the text: no line has anything before its code but blanks.
    bool HasNoText() const;
    void ResetToCreation();

    QStringList Words; // each a target word with its grammar code after " *"
    QString DisplayText;
    QString FixedText; // replaces the generated form
    quint8 Flag = 0;
    TTranslationInfo Info;
    int ReadingIndex = 0; // the reading the candidate was built from
};

class TTranslations {
public:
    int GetCount() const { return int(Items.size()); }
    // The candidate at the index; outside the list the placeholder in its creation state.
    TTranslation& GetItem(int index);
    // The candidate at the index, or null outside the list (no placeholder: for readers).
    const TTranslation* At(int index) const {
        return index >= 0 && index < GetCount() ? Items[size_t(index)].get() : nullptr;
    }
    int Add();
    // i in 0..Count.
    bool Insert(int index);
    bool InsertText(int index, const QString& text);
    bool Delete(int index);
    // From in 0..Count-1, To in 0..Count, From <> To: inserted at To, removed from its old place.
    bool Move(int from, int to);
    void Clear() { Items.clear(); }

private:
    std::vector<std::unique_ptr<TTranslation>> Items;
    // Made at the first access outside the list (most lists never see one).
    std::unique_ptr<TTranslation> Placeholder;
};

// The source punctuation and blanks before and after one word, with overrides a rule may set.
class TBeforeAfter {
public:
    TBeforeAfter(quint8 sourceLanguage = 0, quint8 targetLanguage = 0)
        : SourceLanguage(sourceLanguage), TargetLanguage(targetLanguage) {}

    QString GetBefore() const { return BeforeOverridden ? BeforeOverride : Before; }
    QString GetAfter() const { return AfterOverridden ? AfterOverride : After; }
    void SetBefore(const QString& text) {
        BeforeOverride = text;
        BeforeOverridden = true;
    }
    void SetAfter(const QString& text) {
        AfterOverride = text;
        AfterOverridden = true;
    }
    // Changes the text where it is shown from: the override when one is set, the source text otherwise.
    void ReplaceBefore(const QString& text) { (BeforeOverridden ? BeforeOverride : Before) = text; }
    void ReplaceAfter(const QString& text) { (AfterOverridden ? AfterOverride : After) = text; }
    // Back to the creation state (languages kept).
    void ResetToCreation() { *this = TBeforeAfter(SourceLanguage, TargetLanguage); }

    quint8 SourceLanguage = 0;
    quint8 TargetLanguage = 0;
    QString Before;
    QString After;
    QString BeforeOverride;
    QString AfterOverride;
    bool BeforeOverridden = false;
    bool AfterOverridden = false;
};

} // namespace wf
