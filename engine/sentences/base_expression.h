#pragma once

// TBaseExpression: one source sentence and the three steps the worker runs on it, Analyze, Transfer and
// Finish, each of which recurses into the sentences nested under its words (bracketed passages). The
// virtual tests from SetGroupHead to FindSubjectBackward are the rule vocabulary the passes share; the
// language sentences supply their word list and their own analysis.

#include "engine/engine_codes.h"
#include "engine/words/base_expr_words.h"
#include "engine/words/word_sentence.h"
#include "foundation/language/language_table.h"
#include "foundation/text/tag_list.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <span>

namespace wf {

class TBaseExprGroup;
class TBaseExprWord;
class TBaseExprWords;
class TCollocation;
class TDictionariesSubset;
class TExpressions;
struct TSettingsSnapshot;
class TTransCategoriesDictionary;

// The texts (base forms) found to be in no category of a sentence's two category dictionaries, kept while
// an analysis runs: most words are asked about several categories and belong to none. A slot is found by
// the address of the text; it keeps a copy of the text, which keeps that text alive and unchanged, so the
// same address and length mean the same text. Texts without their own storage are not kept.
class TNoCategoryMemo {
public:
    // Whether no category of the two dictionaries (either may be null) holds the text; asks them once
    // per text and keeps the answer.
    bool InNone(const QString& text, TTransCategoriesDictionary* source, TTransCategoriesDictionary* common);

private:
    struct TSlot {
        QString Text;
        const TTransCategoriesDictionary* Source = nullptr;
        const TTransCategoriesDictionary* Common = nullptr;
        bool None = false;
    };
    static constexpr std::size_t Slots = 64;
    std::array<TSlot, Slots> m_slots;
};

class TBaseExpression : public TWordSentence {
public:
    explicit TBaseExpression(TExpressions* owner);
    virtual ~TBaseExpression();
    TBaseExpression(const TBaseExpression&) = delete;
    TBaseExpression& operator=(const TBaseExpression&) = delete;

    // ---- virtual operations, in their order ----
    virtual TBaseExprWords* GetWords() = 0;
    // Word generation's choices, as rule lines of the step traced on this thread (see TraceRule).
    bool TracingWordRules() const override;
    void TraceWordRule(QStringView function, int i, QStringView rule) override;
    virtual TBaseExpression* GetPrevious() const;
    virtual void SetGroupHead(int i);
    virtual void SetGroupSecondHead(int i);
    virtual bool IsVerb(int i) = 0;
    virtual bool IsInfinitive(int i) = 0;
    virtual bool IsInfinitiveForm(int i);
    virtual bool IsNegated(int i);
    virtual bool IsPassive(int i);
    virtual bool IsUsedTransitively(int i);
    virtual bool IsUsedIntransitively(int i);
    virtual bool IsReflexiveVerb(int i);
    virtual bool IsParticiple(int i);
    virtual bool IsPastParticiple(int i);
    virtual bool IsAdjectival(int i);
    virtual bool IsNominal(int i);
    virtual int SkipAdverbs(int i, bool backward);
    virtual int SkipAdverbsAndNegations(int i, bool backward);
    virtual int SkipNegations(int i, bool backward);
    virtual bool IsOrdinal(int i);
    // The phrase-template matcher (template_matcher.cpp). For one entry and one anchor the steps run
    // in this order: conditions, position code of the first token, whole match (which takes the code's
    // range and checks candidates and tokens). The position code may drop token 1 from the entry it is
    // given: hand it a copy (ApplyTemplate does).
    virtual bool MatchTemplateConditions(int i, const TCollocation& entry);
    virtual int GetTemplateScopeCode(int i, TCategory category, TCollocation& entry);
    virtual bool CheckTemplateScope(int anchor, int candidate, int code, const QString& token);
    virtual bool MatchTemplate(int anchor, const TCollocation& entry, int code);
    virtual bool MatchTemplateToken(int i, const QString& token);
    // Both -1 and false when the code names no range.
    virtual bool GetTemplateTokenRange(int anchor, int code, int& first, int& last);
    virtual bool IsQuestion();
    virtual bool IsFiniteVerb(int i);
    virtual int FindInfinitiveVerb(int i) = 0;
    virtual bool IsVerbWord(int i) = 0;
    virtual bool HasIngFormMark3(int i) = 0;
    virtual bool IsPredicativeGroup(int i) = 0;
    virtual int FindSubjectBackward(int i, bool continueSearch) = 0;
    virtual void RecordSentenceSubjects();
    virtual void DumpAnalysis();
    // The code of word i as the analysis dump writes it (per the diagnostic switches).
    QString WordCodeText(int i) { return IsValidIndex(i) ? dumpWord(i) : QString(); }
    // The language sentences run their passes first and end with this base step (argument a: 0, or 1
    // for the developer test switch); the base analyses the nested sentences.
    virtual void Analyze(int a);
    virtual void Transfer();
    virtual void Finish();

    // ---- steps the transfer uses (later issues fill them) ----
    // The common transfer passes, in their order (transfer_passes.cpp); each acts only for its targets.
    virtual void RunTransferPasses();
    void SetPolishNumeralGender();
    void MarkPolishCollectiveNouns();
    void SetGermanArticles();
    void AdjustEnglishArticles();
    void SetItalianPossessiveArticle();
    void MarkObjectGroupWords();
    void AdjustFrenchEnAndCe();
    void SetItalianCi();
    void SetCountryArticle();
    void MarkPredeterminers();
    void MoveEnglishPrepositionalAdjective();
    void MarkSubjunctive();
    void ConvertMeasureUnits();
    // The main rendering of word i read from its readings (empty for an invalid index).
    QString MainTranslationOf(int i);
    // The text is in the category of the pair's first category dictionary.
    bool TranslationInCategory(const QString& text, const QString& category);
    // The closing punctuation pass, for every target (target_punctuation.cpp): the Spanish opening
    // "¡"/"¿" and the comma before a subordinate clause.
    virtual void FinishTargetPunctuation();
    // The sentence goes on after a quotation that ended the one before (`"...," she said`, `"...?" he
    // asked`): its first word is written in small letters and only blanks or a quotation mark stand before
    // it (target_punctuation.cpp).
    bool ContinuesQuotation();

    // ---- accessors of the rule passes ----
    bool HasPrevious() const { return GetPrevious() != nullptr; }
    bool IsValidIndex(int i) {
        TBaseExprWords* words = wordList();
        return words && words->IsValidIndex(i);
    }
    bool IsFirstWord(int i) const { return i == 0; }
    bool IsLastWord(int i);
    bool IsWordInGroup(int i) {
        // The passes ask this of nearly every word over and over: the word is read straight from the list.
        TBaseExprWords* words = wordList();
        if (!words || !words->IsValidIndex(i)) return false;
        return words->IsRealGroup(words->WordAt(i)->AssignedGroup());
    }
    bool InSameGroup(int i, int j);
    // Inline: the passes ask these of nearly every word, over and over.
    bool WordClassIs(int i, TWordClass wordClass) {
        const TBaseExprWord* word = validWord(i);
        return word && word->WordClass == wordClass;
    }
    bool WordClassInSet(int i, const TWordClassSet& set) {
        const TBaseExprWord* word = validWord(i);
        return word && InSet(set, word->WordClass);
    }
    bool AltWordClassInSet(int i, const TWordClassSet& set);
    // Some word here or in a nested sentence (depth first) is translated and has several candidates.
    bool HasAlternativeWords();
    bool LookUpWordAs(int i, const QString& lookupText, const QString& shownText, TWordClass wordClass);
    // Called by the main program's worker before Analyze in working mode 19; nothing here.
    virtual void PreAnalysisHook() {}
    // The segment of word i (words from the nearest one at or before it with feature 63, or word 0, to
    // the one before the next with it); both -1 for an invalid i.
    void GetSegmentBounds(int i, int& first, int& last);
    // The head of word i's noun group (i when not in one).
    int GetNounGroupHead(int i) final;
    int GetTargetGender(int i);
    int GetTargetNumber(int i);

    // ---- word predicates (word_predicates.cpp) ----
    // Every test answers false for an index outside the sentence; a search that finds nothing answers
    // the first index outside the sentence in its direction (-1 backwards, count forwards) unless it says
    // otherwise. Tag lists are "<item><item>..."; IgnoreNumber drops a trailing homograph number.
    bool AltWordClassIs(int i, TWordClass wordClass);
    bool InitialWordClassIs(int i, TWordClass wordClass);
    bool WordCategoryIs(int i, TCategory category) {
        const TBaseExprWord* word = validWord(i);
        return word && word->Category == category;
    }
    bool WordCategoryInSet(int i, const TCategorySet& set) {
        const TBaseExprWord* word = validWord(i);
        return word && InSet(set, word->Category);
    }
    bool WordClassAllowsCategory(int i, TCategory category);
    bool WordClassAllowsAnyCategory(int i, const TCategorySet& set);
    bool WordClassInSetNotInList(int i, const TWordClassSet& set, QStringView list, bool ignoreCase,
                                 bool ignoreNumber);
    bool WordInList(int i, QStringView list, bool ignoreCase = false, bool ignoreNumber = false);
    // Inline for the usual question (a fixed word list, not Russian), which makes tail calls only (no
    // registers to save); a sentence without a fixed list goes on in wordIsAny.
    bool WordIs(int i, QStringView text, bool ignoreCase = false, bool ignoreNumber = false) {
        if (!FixedWords || SourceLanguage == LanguageRussian) return wordIsAny(i, text, ignoreCase, ignoreNumber);
        const TBaseExprWord* word = FixedWords->WordAt(i);
        if (!word) return false;
        if (ignoreCase || ignoreNumber) return wordIsOther(word, text, ignoreCase, ignoreNumber);
        return wordIsAsWritten(word->Text, text);
    }
    // The same tests on a constant list with its own index (answers as the QStringView forms); the
    // usual question inline as in WordIs.
    bool WordInList(int i, const TTagList& list, bool ignoreCase = false, bool ignoreNumber = false) {
        if (!FixedWords || SourceLanguage == LanguageRussian) return wordInListAny(i, list, ignoreCase, ignoreNumber);
        const TBaseExprWord* word = FixedWords->WordAt(i);
        return word && list.Contains(word->Text, ignoreCase, ignoreNumber);
    }
    bool BaseFormInList(int i, const TTagList& list) {
        if (!FixedWords || SourceLanguage == LanguageRussian) return baseFormInListAny(i, list);
        const TBaseExprWord* word = FixedWords->WordAt(i);
        return word && list.Contains(word->BaseForm);
    }
    bool WordPartInList(int i, QStringView list, bool ignoreCase = false, bool ignoreNumber = false);
    bool WordFirstPartInList(int i, QStringView list, bool ignoreCase = false, bool ignoreNumber = false);
    bool WordSequenceInList(int i, int n, QStringView list);
    bool WordsAre(int i, const QStringList& texts);
    bool BaseFormIs(int i, const QString& text) {
        const TBaseExprWord* word = validWord(i);
        if (!word) return false;
        if (SourceLanguage == LanguageRussian) return russianBaseFormIs(word, text);
        return word->BaseForm == text;
    }
    bool BaseFormInList(int i, QStringView list);
    bool LeadingTextInList(int i, QStringView list);
    bool WordHasFeature(int i, TFeature feature) {
        const TBaseExprWord* word = validWord(i);
        return word && word->HasFeature(feature);
    }
    bool WordHasAllFeatures(int i, const FeatureSet& set);
    bool WordHasAnyFeature(int i, const FeatureSet& set);
    bool IsCompoundPart(int i) { return WordHasFeature(i, FeatSplitPart); }
    bool IsCompoundStart(int i) { return WordHasFeature(i, FeatSplitFirstPart); }
    bool IsCompoundEnd(int i) { return WordHasFeature(i, FeatSplitLastPart); }
    int GetCompoundFirst(int i);
    int GetCompoundLast(int i);
    bool IsHyphenCompound(int i);
    bool IsHyphenCompoundWord(int i);
    int FindFeaturesBackward(int i, const FeatureSet& set);
    // Gives word i the person, thing or animal features the grammar code of its reading implies.
    void AddPersonFeatures(int i);
    // Walks that stop at the first word failing the test.
    int SkipCategories(int i, const TCategorySet& set, bool backward);
    int SkipWordClasses(int i, const TWordClassSet& set, bool backward);
    int SkipWordsInList(int i, QStringView list, bool backward);
    int SkipPrepositionalGroups(int i, bool backward);
    int SkipVerbGroups(int i, bool backward);
    // Searches that stop at the first word passing the test.
    int FindOutputWord(int i, bool backward);
    int FindCategoryInSet(int i, const TCategorySet& set, bool backward);
    int FindWordClassInSet(int i, const TWordClassSet& set, bool backward, bool stopAtClause);
    int FindWordInList(int i, QStringView list, bool backward, bool ignoreCase = false,
                       bool ignoreNumber = false);
    int FindBaseFormInList(int i, QStringView list, bool backward);
    int FindWordWithFeatures(int i, const FeatureSet& set, bool backward);
    // Text between words: the stored Before/After texts; an empty text is never contained.
    bool TextBeforeContains(int i, const QString& s);
    bool TextAfterContains(int i, const QString& s);
    bool SentenceEndContains(const QString& s);
    bool SentenceEndHasAnyChar(const QString& chars);
    // The pair's category dictionaries (source first, then the common one).
    bool BaseFormInCategory(int i, const QString& category);
    bool WordInCategory(int i, const QString& category);
    bool TextInCategory(const QString& text, const QString& category);
    // Bit k: TextInCategory(text, categories[k]) or BaseFormInCategory(i, categories[k]), for the first 64
    // categories; each dictionary looks the word up once for all of them (pass a static array).
    // callerKeeps: the caller keeps the answers per text itself (see HasCategories).
    quint64 TextCategories(const QString& text, std::span<const QString> categories, bool callerKeeps = false);
    quint64 BaseFormCategories(int i, std::span<const QString> categories);
    bool IsUnknownCapitalized(int i);
    bool HasFixedOutput(int i);

    // ---- clause predicates (clause_predicates.cpp) ----
    // A clause runs from a word with feature 59 (or word 0) to the word before the next such word.
    void GetClauseBounds(int i, int& first, int& last);
    int GetClauseFirst(int i) final;
    int GetClauseLast(int i);
    void GetClauseSection(int i, int& first, int& last, bool cutAtSubject, bool cutAtVerb);
    bool IsClauseEnd(int i);
    bool IsAtClauseStart(int i, const TCategorySet& categories, bool allowCommas);
    bool InClauseOf(int i, int j);
    int FindWordInRange(int first, int last, QStringView list, bool ignoreCase = false,
                        bool ignoreNumber = false);
    int FindWordInSentence(QStringView list, bool ignoreCase = false, bool ignoreNumber = false);
    int FindWordInClause(int i, QStringView list, bool ignoreCase = false, bool ignoreNumber = false);
    int FindBaseFormInClause(int i, QStringView list, int start);
    // The far end of the phrase at i; forwards up to count+1, backwards down to -1.
    int FindPhraseEnd(int i, bool withAdverbs, bool withConjunctions, bool stopAtClauseStart, bool backward);

    // ---- group predicates (group_predicates.cpp) ----
    bool IsValidGroupIndex(int g);
    bool IsInVerbGroup(int i);
    bool IsInNounGroup(int i);
    bool IsInBareNounGroup(int i);
    bool IsInBareNonTimeNounGroup(int i);
    bool IsInPrepositionalGroup(int i);
    bool IsPrepositionBeforeGroup(int i, bool allowLocution);
    bool IsNounGroupHead(int i);
    int GetGroupFirst(int i, bool before = false);
    int GetGroupLast(int i, bool after = false);
    bool IsGroupFirst(int i);
    bool IsGroupLast(int i);
    bool IsOneWordGroup(int i);
    bool IsNounGroupFirst(int i);
    bool IsNounGroupLast(int i);
    bool IsOneWordNounGroup(int i);
    bool IsVerbGroupFirst(int i);
    bool IsVerbGroupLast(int i);
    bool IsOneWordVerbGroup(int i);
    bool IsInSubjectGroup(int i, bool strict);
    bool GroupKindIs(int i, TGroupKind kind);
    bool GroupKindInSet(int i, const TGroupKindSet& set);
    bool GroupKindVariantIs(int i, int variant);
    bool GroupHasFlag(int i, TGroupFlag flag);
    bool GroupHasFlags(int i, const TGroupFlagSet& set);
    bool GroupIndexHasFlags(int g, const TGroupFlagSet& set);
    bool NounGroupCaseIn(int i, const QString& letters, bool firstOnly);
    bool NounGroupCaseCodeIn(int i, const FeatureSet& set);
    bool NounGroupEffectiveCaseIn(int i, const FeatureSet& set);
    bool PersonNumberMatches(int i, int code);
    bool TenseIs(int i, int code);
    bool TenseInSet(int i, const FeatureSet& set);
    bool VerbAspectInSet(int i, const FeatureSet& set);
    bool VoiceIs(int i, int code);
    int FindGroupByKind(int i, const TGroupTypeSet& types, const TGroupKindSet& kinds, bool backward,
                        bool withinClause, bool skipOwnGroup) final;
    int FindGroupByKindNearby(int i, const TGroupTypeSet& types, const TGroupKindSet& kinds, bool forwardFirst,
                              bool skipOwnGroup);
    int FindChainedGroup(int i) final;
    int FindNounGroupWord(int i, bool backward);
    int FindClauseSubject(int i, bool strict);
    int FindFiniteVerb(int i, bool backward);
    int FindClauseFiniteVerb(int i);
    void RemoveFromGroup(int i);

    // ---- template matching helpers (template_matcher.cpp) ----
    // The whole try of one dictionary entry on anchor a, on a private copy of the entry: conditions,
    // position code, match.
    bool ApplyTemplate(int a, const TCollocation& entry);
    // Word i's grammar class has the flag.
    bool WordHasClassFlag(int i, TClassFlag flag);
    // The word after the phrase at n: after its noun group, after the infinitive found from n when n is
    // the infinitive position, else n+1.
    int GetTemplateNextPosition(int n, int infinitivePosition);

    // ---- whole-sentence checks (archive_match.cpp) ----
    // Looks the sentence up in the pair's sentence archive; on a hit the sentence takes the archived
    // translation and its word list is cleared.
    void FindInSentenceArchive();
    // Sets IsTitle: every significant word written with a capital.
    void CheckTitleCase();
    // Marks word i as a name kept as written when the text already recognised the form as a name.
    void MarkRecurringName(int i);

    // The settings of the run.
    const TSettingsSnapshot& Settings() const final;
    // The run's parsed entries (the owner's), and a list for the sentences nested under a word.
    TParsedEntries* RunParsedEntries() const final;
    std::unique_ptr<TNestedSentences> NewNestedSentences() final;
    bool IsTerminated() const;

    TExpressions* Owner = nullptr;
    TDictionariesSubset* Subset = nullptr;
    // Set by an analysis for as long as it runs (not owned): BaseFormInCategory and BaseFormCategories
    // answer a base form in no category from it.
    TNoCategoryMemo* NoCategoryMemo = nullptr;
    quint8 SourceLanguage = 0;
    quint8 TargetLanguage = 0;
    qint32 StartOffset = 0;
    qint32 EndOffset = 0;
    bool AfterCommaQuote = false;
    bool EndsCommaQuote = false;
    bool AfterDash = true;
    bool AfterDoubleHyphen = false;
    QString AnalysisText;
    bool IsTitle = false;
    bool ArchiveHit = false;
    QString SourceText;
    QString ArchiveSource;
    QString ArchiveTranslation;

protected:
    // GetWords() and GetWords()->GetWord(i), without the virtual calls for a sentence whose list is fixed.
    TBaseExprWords* wordList() { return FixedWords ? FixedWords : GetWords(); }
    // The word at i when i is in the sentence (IsValidIndex), else null: one look at the list for both.
    TBaseExprWord* validWord(int i) {
        TBaseExprWords* words = wordList();
        return words ? words->WordAt(i) : nullptr;
    }
    // The word at i, straight from the list; outside it the list's placeholder.
    TBaseExprWord* listWord(int i) { return wordList()->WordOrPlaceholder(i); }
    // The base form is in no category, by the analysis's memo (false without one).
    bool baseFormInNoCategory(const QString& form);
    // BaseFormIs of a word of a Russian sentence (accents folded on both sides).
    static bool russianBaseFormIs(const TBaseExprWord* word, const QString& text);
    // The tag-list test of a text of a Russian sentence (accents folded on both sides).
    static bool russianTextInList(const QString& text, QStringView list, bool ignoreCase, bool ignoreNumber);
    // WordIs for a word found in the sentence, other than as written or in a Russian sentence.
    bool wordIsOther(const TBaseExprWord* word, QStringView text, bool ignoreCase, bool ignoreNumber);
    // WordIs, WordInList and BaseFormInList for any sentence and question (out of line).
    bool wordIsAny(int i, QStringView text, bool ignoreCase, bool ignoreNumber);
    bool wordInListAny(int i, const TTagList& list, bool ignoreCase, bool ignoreNumber);
    bool baseFormInListAny(int i, const TTagList& list);
    // WordIs of a word as written, not Russian: a word longer than the text is never it, one as long is it
    // when the letters are equal, a shorter one only as a unit of a text holding brackets.
    static bool wordIsAsWritten(const QString& word, QStringView text) {
        const qsizetype n = word.size();
        if (n > text.size()) return false;
        if (n < text.size()) return mayBeShorterUnit(n, text) && wordIsShorterUnit(word, text);
        const QChar* a = word.constData();
        const QChar* b = text.data();
        for (qsizetype k = 0; k < n; ++k)
            if (a[k] != b[k]) return false;
        return true;
    }
    // WordIs of a word shorter than the text, as written: only a unit of a text holding brackets.
    static bool wordIsShorterUnit(const QString& word, QStringView text);
    // Whether a word of n letters, shorter than the item, can be a unit of the list "<" + item + ">": the
    // unit either opens the list (the item's letter n closes it with ">") or follows a "<" among the item's
    // first (size - n) letters. Brackets only: the letters themselves are compared by the scan. Inline, so
    // that the usual plain text refuses a shorter word without a call.
    static bool mayBeShorterUnit(qsizetype n, QStringView item) {
        if (item[n] == u'>') return true;
        const QChar* ch = item.data();
        for (const QChar* end = ch + (item.size() - n); ch != end; ++ch)
            if (*ch == u'<') return true;
        return false;
    }
    // The list GetWords() answers for the whole life of the sentence, set by a language sentence whose
    // list stays the same from its construction on; null: the sentence asks GetWords() each time.
    TBaseExprWords* FixedWords = nullptr;

    // Runs fn on every sentence nested under a word, words in order, sentences in list order.
    template <class Fn>
    void forEachNested(Fn fn);
    // The dump text of one word (without the nested sentences).
    QString dumpWord(int i);
};

} // namespace wf
