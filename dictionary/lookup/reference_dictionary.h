#pragma once

// The reference dictionary: maps an inflected or variant word form to its base forms, each with the word
// class of the form. Its lines are reference lines (see reference_line.h). A word the dictionary does not
// hold is analysed by the affix rules of its language (see affix_analysis.h): the stem found through the
// rules gives the readings of the derived word, with the class, gender, degree and rendering texts the
// rules add to the request.
//
// The engine fills LinkedDictionaries with the main dictionaries of the pair for one lookup; while the
// list is not empty a reference counts only when a listed main dictionary holds its base form.
//
// No locks: one thread at a time uses a reference dictionary (the shared parse record, References and
// LinkedDictionaries rely on that).

#include "dictionary/entry/dictionary_references.h"
#include "dictionary/lookup/phrase_start_memo.h"
#include "dictionary/lookup/trans_dictionary.h"
#include "dictionary/rules/affix_analysis.h"

#include <QList>
#include <QString>

#include <array>
#include <bitset>
#include <memory>
#include <optional>
#include <vector>

namespace wf {

class TReadingRunMemo;

class TTransReferenceDictionary : public TTransDictionary, public TAffixSearch {
public:
    // The base dictionary with no markup texts (only the key separator); both switches off, language set
    // with this class's SetLanguage.
    TTransReferenceDictionary(int kind, int scrambleVariant, int sourceLanguage, int targetLanguage,
                              QChar keySeparator = u'\\');
    ~TTransReferenceDictionary() override;

    // The base operation, then SecondClassSwitch := the language is Hungarian.
    void SetLanguage(int languageIndex) override;

    // Fills the shared record from the line of the entry and returns it (valid until the next call); an
    // index outside the entries leaves the record as it was.
    const TReference& GetReference(int index);
    // GetReference (index).WordForm, read from the entry's key alone where the store gives it (the rest of
    // the entry is neither read nor parsed); the record is left as it was.
    QString WordFormAt(int index);

    // True when LinkedDictionaries is empty, or when one listed main dictionary holds the text (FindWord,
    // no relaxation). Dictionaries of other kinds in the list are passed over.
    bool BaseFormInLinkedDictionaries(const QString& text);

    // Find with a fresh request (no relaxation, no request flags, no affix analysis); index := its Index.
    bool FindWord(const QString& word, int& index) override;

    // What a linked dictionary answered the last search (Find) of this dictionary about a base form: true
    // when the search asked it that text (a plain FindWord, before the dictionary changed), with found and
    // index its answer. The caller that asks the same again takes the answer from here.
    bool LinkedAnswer(const TTransDictionary* dictionary, const QString& text, bool& found, int& index) const;

    // Word form to readings. On success References holds the readings, highest priority first and,
    // within a priority, those spelled exactly like the found word first; Word is the found headword
    // (or, after an affix analysis, the surface word again, with BaseKey the stem's key and
    // AppliedRuleKinds not empty).
    bool Find(TDictFindOptions& request);

    // Keeps the readings of the given classes and re-classes them (class := newClass when >= 1, else
    // + classDelta when not 0, else the classMap value; the second class likewise with the second-class
    // switch). Without searchDone the word is searched first (a German word gets the capital of a noun
    // when the classes hold noun classes, and loses it when they hold none). True when readings are left.
    bool FindInClasses(TDictFindOptions& request, const WordClassSet& classes, bool searchDone,
                       int secondClassDelta, int classDelta, const QString& classMap, int newSecondClass,
                       int newClass, const WordClassSet& secondClasses);

    // Find, then only the readings whose form code (word class) is in the set are kept. True when readings
    // are left. With the request's derived-form switch the affix analysis is tried as by Find.
    bool FindWithAffixes(TDictFindOptions& request, const std::bitset<256>& formCodes);

    // The affix analysis of the word: on success Word and SurfaceWord are the word as it came in (lower
    // cased when a relaxed hit matched an all-lower-case stem, except in German), BaseKey the stem's key.
    bool FindDerived(TDictFindOptions& request);

    // Rules of a kind used instead of the compiled-in table, and the kinds tried instead of those of the
    // pair (a dictionary with rules of its own; the tests).
    void SetAffixRules(int kind, QList<TSimulatedData> rules);
    void SetAffixKinds(int kinds);
    bool HasOwnAffixRules() const; // rules or kinds set by the two above

    // TAffixSearch: the analysis searches candidates with Find and narrows with FindInClasses.
    bool SearchReadings(TDictFindOptions& request) override;
    QList<int> ReadingClasses() const override;
    bool KeepReadingsInClasses(TDictFindOptions& request, const TClassRewrite& rewrite) override;
    // AffixFailureMemo while the dictionary has no rules of its own; the context names its store and the
    // linked dictionaries' stores.
    TAffixFailures* AffixFailures(quint64& context) override;

    std::unique_ptr<TReferences> References;
    QList<TTransDictionary*> LinkedDictionaries; // not owned
    TAffixFailures* AffixFailureMemo = nullptr;  // not owned: failed suffix analyses, while a caller sets it
    bool SecondClassSwitch = false;
    bool RenumberSwitch = false;
    // Readings collected before, for a store without a key index; may be null.
    std::shared_ptr<TReadingRunMemo> ReadingRuns;

private:
    void collectReadings(TDictFindOptions& request);
    void collectReadingRun(TDictFindOptions& request);
    void orderReferences(const QString& word);
    bool sameWordForm(const QString& a, const QString& b) const;

    TReference Record;
    TPhraseStartMemo::Signature RunSignature; // collectReadings' buffer
    // The answers of the linked dictionaries during the last search, each with the state of its dictionary.
    struct TLinkedAnswer {
        TPhraseStartMemo::Part Dictionary;
        QString Text;
        bool Found = false;
        int Index = -1;
    };
    std::vector<TLinkedAnswer> LinkedAnswers;
    std::optional<int> KindsOverride;
    std::array<std::optional<QList<TSimulatedData>>, 4> RulesOverride;
};

} // namespace wf
