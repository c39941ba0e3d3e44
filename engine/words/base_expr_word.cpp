/*
 * Carries one word from its source text through the chosen reading and its translations to the
 * output text with everything written around it. The word list supplies the languages, the
 * settings, the word's index and the gap text, so a word without a list falls back on defaults and
 * leaves the gaps out. Reset gives the word a new text and clears its reading, while
 * ResetToCreation empties it for a fresh start in the same list and group. The three methods that
 * build the full output join the pieces in the same order and have to be changed together.
 */
#include "engine/words/base_expr_word.h"

#include "dictionary/grammar/word_types.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_words.h"
#include "engine/words/default_snapshot.h"
#include "engine/words/word_sentence.h"
#include "foundation/base/thread_blocks.h"
#include "foundation/encodings/cjk_punctuation.h"
#include "foundation/language/language_table.h"
#include "foundation/language/recognisers.h"
#include "foundation/product/product_record.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/text/accent_folding.h"
#include "foundation/text/letter_classes.h"
#include "foundation/text/text_lists.h"

#include <cmath>

namespace wf {

TBaseExprWord::TBaseExprWord(TBaseExprWords* wordList)
    : WordList(wordList),
      Meanings(wordList ? wordList->SourceLanguage : 0, wordList ? wordList->TargetLanguage : 0) {
    if (wordList) {
        SourceLanguage = wordList->SourceLanguage;
        TargetLanguage = wordList->TargetLanguage;
        Subset = wordList->Subset;
    }
    // Set outside the test, so a word without a list also starts with its output language equal to
    // its target language.
    OutputLanguage = TargetLanguage;
}

TBaseExprWord::~TBaseExprWord() = default;

// Allocation and release go through the same TThreadBlocks type and must stay a pair. A derived
// class inherits both operators and comes here with its own size, so the size is passed on instead
// of being assumed.
void* TBaseExprWord::operator new(std::size_t size) {
    return TThreadBlocks<TBaseExprWord>::Allocate(size);
}

void TBaseExprWord::operator delete(void* block, std::size_t size) noexcept {
    TThreadBlocks<TBaseExprWord>::Free(block, size);
}

// The source and target languages and Subset are left as they are, while OutputLanguage goes back
// to the target language. A field added to the class needs a line here, or a reused word would
// carry its old value along.
void TBaseExprWord::ResetToCreation() {
    TBaseExprWords* list = WordList;
    TBaseExprGroup* group = Group;
    SubExpressions.reset();
    Parts.reset();
    Text.clear();
    JoinedSourceText.clear();
    SurfaceText.clear();
    BaseForm.clear();
    SourceToken.clear();
    WordClass = ClassNotSet;
    SubClass = 255;
    Category = ForcedCategory = SecondCategory = CatNone;
    AllowedCategories.reset();
    PersonValue = -1;
    TargetGender = -1;
    Marks.reset();
    RuleValue1 = Number = TargetNumber = RuleValue3 = RuleValue4 = DerivedValue = -1;
    RuleValue2 = CaseUnset;
    PersonNumber = TargetPersonNumber = FormCode = 0;
    TargetFormCode = MappingValue = -1;
    Aspect = RuleValue5 = Voice = TargetVoice = 0;
    Negation1 = Negation2 = -1;
    RuleValue6 = 0;
    RuleValue7 = RuleValue8 = RuleValue9 = RuleValue10 = -1;
    FormSets = {};
    NumberFormClass = 0;
    ConjugationForm = 0;
    AltWordClass = InitialWordClass = ClassNotSet;
    SeparableMark = RuleValue11 = RuleValue12 = 0;
    StartPos = EndPos = 0;
    SentenceStart = CapitalizedMark = TitleCaseMark = UpperCaseMark = 0;
    Features.reset();
    EntryOptions = 0;
    NumberValue = 0;
    IntegerValue = 0;
    NumberValueKnown = false;
    PronounPosition = 0;
    ProducesOutput = Translate = 1;
    FixedRendering.clear();
    TranslationsBuilt = Guessed = PartsMark = 0;
    CompoundPrefix.clear();
    ReadingChosen = 0;
    CurrentTranslation = -1;
    Translations.Clear();
    OutputText.clear();
    OutputLanguage = TargetLanguage;
    RuleText3.clear();
    RuleText4.clear();
    RuleList1.clear();
    RuleList2.clear();
    DerivedText1.clear();
    DerivedText2.clear();
    Prefix.clear();
    Suffix.clear();
    PreText.clear();
    GroupPrefix.clear();
    GroupSuffix.clear();
    ParenthesisWord = -1;
    DebugMarkers.clear();
    WordsBefore.clear();
    WordsAfter.clear();
    RuleFlag = 0;
    LeadingText.clear();
    TrailingText.clear();
    GenerationRecord = TGenerationRecord();
    CategoryMark1 = CategoryMark2 = 0;
    TranslationInfo.Reset();
    DerivationKind = 0;
    DerivedText3.clear();
    DerivedText4.clear();
    Meanings.Clear();
    WorkList.clear();
    InCallback = 0;
    WordList = list;
    Group = group;
}

void TBaseExprWord::SetWordClass(TWordClass wordClass) {
    // Cleared for every class, so the mark remains only when the branch for ClassNotSet below has
    // to guess.
    Guessed = 0;
    WordClass = wordClass;
    if (wordClass == ClassNoOutput) {
        // This only switches output off: a later call with another class does not switch it on
        // again, but ResetToCreation does.
        ProducesOutput = 0;
    } else if (wordClass == ClassNotSet) {
        // Text must be set before the call, because its first character decides. "Haus" becomes a
        // guessed noun, whereas "," keeps ClassNotSet.
        if (!Text.isEmpty() && IsAlphaNumChar(Text.at(0), SourceLanguage)) {
            WordClass = DefaultClassOf(CatNoun, SourceLanguage);
            Category = CatNoun;
            Guessed = 1;
        }
    } else if (wordClass > ClassNoOutput) {
        // The two features outrank the category that belongs to the class, and the pronoun feature
        // wins when both are set.
        if (HasFeature(FeatUsedAsPronoun))
            Category = CatPronoun;
        else if (HasFeature(FeatUsedAsDeterminer))
            Category = CatDeterminer;
        else
            Category = CategoryOfClass(wordClass, SourceLanguage);
    }
}

// Words outside a real group share one empty group, so a value written through one word would be
// read through another. Clearing its fields prevents that, and a real group is left untouched. The
// method can be const because it changes the group and not the word.
void TBaseExprWord::freshenEmptyGroup() const {
    if (Group && WordList && !WordList->IsRealGroup(Group)) Group->ResetFields();
}

// Positions, SentenceStart, the translations and OutputText are not touched; a caller that wants
// those gone too needs ResetToCreation.
void TBaseExprWord::Reset(const QString& text) {
    Meanings.Clear();
    Text = SourceToken = SurfaceText = BaseForm = text;
    JoinedSourceText.clear();
    SetWordClass(ClassNotSet);
    ForcedCategory = SecondCategory = CatNone;
    ReadingChosen = 0;
    // The mask comes before FeatNoReading is added; the other way round it could take that feature
    // away again.
    Features = (Features & FeaturesKeptByReset());
    IncludeInSet(Features, FeatNoReading);
    EntryOptions = 0;
    CapitalizedMark = TitleCaseMark = UpperCaseMark = 0;
    PersonValue = TargetGender = -1;
    Marks.reset();
    Number = TargetNumber = TargetFormCode = -1;
    Aspect = RuleValue5 = Voice = TargetVoice = 0;
    RuleText3.clear();
    RuleText4.clear();
    DerivedText1.clear();
    DerivedText2.clear();
    CategoryMark1 = CategoryMark2 = 0;
}

// The expression is asked first and the factory only without one. With neither, SubExpressions
// stays null, so callers have to test it afterwards.
void TBaseExprWord::EnsureSubExpressions() {
    if (SubExpressions || !WordList) return;
    if (WordList->Expression)
        SubExpressions = WordList->Expression->NewNestedSentences();
    else if (WordList->Factory)
        SubExpressions = WordList->Factory->NewNestedSentences(*WordList);
}

void TBaseExprWord::TakeSubExpressions(TBaseExprWord* other) {
    // The early return also spares this word an empty container when there is nothing to take.
    if (!other || other == this || !other->HasSubExpressions()) return;
    EnsureSubExpressions();
    if (SubExpressions) SubExpressions->TakeSentencesOf(*other->SubExpressions);
}

bool TBaseExprWord::HasSubExpressions() const {
    return SubExpressions && SubExpressions->GetCount() > 0;
}

// The index is looked up in the list on each call and not stored, so it needs no upkeep when words
// move.
int TBaseExprWord::GetIndex() const {
    return WordList ? WordList->IndexOfWord(this) : -1;
}

bool TBaseExprWord::TracingChoices() const {
    return WordList && WordList->Expression && WordList->Expression->TracingWordRules();
}

void TBaseExprWord::TraceChoice(QStringView function, const QString& choice) const {
    if (!WordList || !WordList->Expression) return;
    // A word that is no longer in the list has no index, and nothing is traced for it.
    // TracingChoices is not asked here, so a caller can ask it first and save itself the building
    // of the choice text.
    const int i = WordList->IndexOfWord(this);
    if (i >= 0) WordList->Expression->TraceWordRule(function, i, choice);
}

const TSettingsSnapshot& TBaseExprWord::Settings() const {
    // The result is a reference, so a word without a list needs a snapshot that outlives the call.
    return WordList ? WordList->Settings() : DefaultSettingsSnapshot();
}


bool TBaseExprWord::IsInList(const QString& list, bool caseInsensitive, bool stripDigits) const {
    // Accents are taken off both the text and the list; doing it on one side alone would keep an
    // accented item from matching.
    if (SourceLanguage == LanguageRussian)
        return IsWordInTagList(RemoveAccents(Text, LanguageRussian), RemoveAccents(list, LanguageRussian),
                               caseInsensitive, stripDigits);
    return IsWordInTagList(Text, list, caseInsensitive, stripDigits);
}

bool TBaseExprWord::IsText(const QString& text, bool caseInsensitive, bool stripDigits) const {
    // Russian goes through a one-item list so that the accent removal in IsInList applies here as
    // well.
    if (SourceLanguage == LanguageRussian) return IsInList(u'<' + text + u'>', caseInsensitive, stripDigits);
    // The one-item list "<text>" answered without being written.
    return IsWordTagItem(Text, text, caseInsensitive, stripDigits);
}

bool TBaseExprWord::HasTokenInList(const QString& list, bool caseInsensitive, bool stripDigits) const {
    return IsAnyTokenInTagList(Text, list, caseInsensitive, u" ", stripDigits);
}

void TBaseExprWord::AddTextBefore(const QString& s) {
    // Texts line up in the order of the calls: "a" and then "b" give "a b ", so the last one added
    // stands nearest the word. In AddTextAfter the same calls give " a b", with the first one
    // nearest.
    if (!s.isEmpty()) WordsBefore += s.trimmed() + u' ';
}

void TBaseExprWord::AddTextAfter(const QString& s) {
    if (!s.isEmpty()) WordsAfter += u' ' + s.trimmed();
}

void TBaseExprWord::AddDebugMarker(const QString& name) {
    if (!CurrentAppConst().TestBuild) return;
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty()) return;
    // Both tests look for the name as a piece of text, as the marker lists have always been read.
    if (DebugMarkers.contains(name)) return;
    const QString& filter = Settings().DiagnosticMarkerFilter;
    if (!filter.isEmpty() && !filter.contains(name)) return;
    if (DebugMarkers.isEmpty())
        DebugMarkers = u' ' + trimmed + u' ';
    else
        DebugMarkers += trimmed + u' ';
}

// The conversion is made on reading and LeadingText itself stays as stored. The methods that build
// the full output join the stored text, not this converted one.
QString TBaseExprWord::GetLeadingText() const {
    return ConvertCJKPunctuation(LeadingText, SourceLanguage, TargetLanguage, true, false);
}

QString TBaseExprWord::GetTrailingText() const {
    return ConvertCJKPunctuation(TrailingText, SourceLanguage, TargetLanguage, true, false);
}

void TBaseExprWord::IncludeEntryOption(int bit) {
    // Shifting by a negative count or by the width of the type or more is undefined in C++, so a
    // bit outside the range is ignored here and in ExcludeEntryOption, and HasEntryOption answers
    // false for it.
    if (bit >= 0 && bit < EntryOptionCount) EntryOptions |= (1u << bit);
}

void TBaseExprWord::ExcludeEntryOption(int bit) {
    if (bit >= 0 && bit < EntryOptionCount) EntryOptions &= ~(1u << bit);
}

bool TBaseExprWord::HasEntryOption(int bit) const {
    return bit >= 0 && bit < EntryOptionCount && (EntryOptions & (1u << bit)) != 0;
}

bool TBaseExprWord::StartsWithLetter() const {
    return IsLetterAt(Text, 1, SourceLanguage);
}

bool TBaseExprWord::IsCapitalized() const {
    // StartsWithLetter has to come first: Text.at(0) may not be read on an empty text.
    return StartsWithLetter() && Text.at(0).isUpper();
}

bool TBaseExprWord::WasCapitalized() const {
    // The mark keeps the answer true even when Text itself now begins with a small letter.
    return StartsWithLetter() && (CapitalizedMark != 0 || Text.at(0).isUpper());
}

bool TBaseExprWord::WasCapitalizedOrStartsSentence() const {
    // At a sentence start the answer is true even for a text that does not begin with a letter.
    return WasCapitalized() || SentenceStart != 0;
}

bool TBaseExprWord::HadUpperCase() const {
    if (!StartsWithLetter()) return false;
    if (UpperCaseMark != 0) return true;
    // A text of ASCII characters is its own upper case when it holds no small letter: read without the
    // upper-case copy. Any other text is compared with its copy.
    bool small = false;
    for (const QChar c : Text) {
        const char16_t u = c.unicode();
        if (u >= 128) return Text == Text.toUpper();
        small = small || (u >= u'a' && u <= u'z');
    }
    // Digits do not count against capitals: "NATO" and "B2" give true, "Nato" gives false. A text
    // that does not start with a letter was turned away at the top.
    return !small;
}

bool TBaseExprWord::IsUntranslatedCapitalized() const {
    // A word without translations also passes the last test when it is capitalized, since
    // GetMainTranslation then returns Text itself.
    return IsCapitalized() && (Guessed != 0 || HasFeature(FeatProperName) || GetMainTranslation() == Text);
}

double TBaseExprWord::GetNumberValue() {
    // The text is parsed on the first request only; a value given earlier through SetNumberValue
    // is returned without looking at the text.
    if (!NumberValueKnown) SetNumberValue(ParseNumberText(Text, SourceLanguage, -1));
    return NumberValue;
}

qint64 TBaseExprWord::GetIntegerValue() {
    // Called for its side effect: it makes sure that IntegerValue has been filled.
    GetNumberValue();
    return IntegerValue;
}

void TBaseExprWord::SetNumberValue(double value) {
    NumberValue = value;
    const double rounded = std::round(value); // halves away from zero
    // A value beyond the 64-bit range (or not a number) keeps no integer value.
    if (std::isfinite(rounded) && rounded >= -9.2e18 && rounded <= 9.2e18)
        IntegerValue = static_cast<qint64>(rounded);
    else
        IntegerValue = 0;
    NumberValueKnown = true;
}

QString TBaseExprWord::GetOutputText() const {
    const int index = GetIndex();
    QString before;
    QString after;
    // A word outside a list has no gap record, so its output consists of its own pieces alone.
    if (WordList && index >= 0) {
        const TBeforeAfter& record = WordList->GetBeforeAfter(index);
        before = record.GetBefore();
        after = record.GetAfter();
    }
    const qsizetype size = before.size() + WordsBefore.size() + LeadingText.size() + OutputText.size() +
                           TrailingText.size() + WordsAfter.size() + after.size();
    // Mostly the output text alone: handed back as it is; otherwise joined in one buffer.
    if (size == OutputText.size()) return OutputText;
    QString text;
    text.reserve(size);
    text.append(before).append(WordsBefore).append(LeadingText).append(OutputText);
    text.append(TrailingText).append(WordsAfter).append(after);
    return text;
}

void TBaseExprWord::AppendOutputText(QString& out) const {
    // Most pieces are empty: appending one changes nothing once the result is not null (a null result
    // takes an empty piece over as it is), and is a call into the library each.
    const auto append = [&out](const QString& piece) {
        if (!piece.isEmpty() || out.isNull()) out += piece;
    };
    const int index = GetIndex();
    const TBeforeAfter* record = WordList && index >= 0 ? &WordList->GetBeforeAfter(index) : nullptr;
    // The override is a separate flag and not a test for empty text, so a gap can be overridden
    // with nothing and then adds nothing.
    if (record) append(record->BeforeOverridden ? record->BeforeOverride : record->Before);
    append(WordsBefore);
    append(LeadingText);
    append(OutputText);
    append(TrailingText);
    append(WordsAfter);
    if (record) append(record->AfterOverridden ? record->AfterOverride : record->After);
}

// Puts the text of one candidate where OutputText would stand and changes nothing in the word, so
// candidates can be tried out side by side.
QString TBaseExprWord::GetOutputTextFor(int candidate) const {
    const int index = GetIndex();
    QString before;
    QString after;
    if (WordList && index >= 0) {
        const TBeforeAfter& record = WordList->GetBeforeAfter(index);
        before = record.GetBefore();
        after = record.GetAfter();
    }
    return before + WordsBefore + LeadingText + GetTranslationText(candidate) + TrailingText + WordsAfter +
           after;
}

QString TBaseExprWord::GetTranslationText(int candidate) const {
    const TTranslation* translation = Translations.At(candidate);
    // SurfaceText is used only when the word has no translations at all. If it has some but not
    // this candidate, the answer is Text.
    if (!translation) return Translations.GetCount() == 0 && !SurfaceText.isEmpty() ? SurfaceText : Text;
    // A fixed text takes precedence over the text that the translation would give by itself.
    return translation->FixedText.isEmpty() ? translation->GetText() : translation->FixedText;
}

QString TBaseExprWord::GetMainTranslation() const {
    // A choice of -1 or one past the end falls back to candidate 0. Without translations the
    // result is Text, even where GetTranslationText would give SurfaceText.
    if (CurrentTranslation >= 0 && CurrentTranslation < Translations.GetCount())
        return GetTranslationText(CurrentTranslation);
    if (Translations.GetCount() > 0) return GetTranslationText(0);
    return Text;
}

bool TBaseExprWord::IsFirstOutputOfGroup(bool noGroupAnswer) const {
    TBaseExprGroup* group = GetGroup();
    // Outside a real group, noGroupAnswer set to true makes the answer false; otherwise it depends
    // on whether the word produces output.
    if (!WordList || !WordList->IsRealGroup(group)) return ProducesOutput != 0 && !noGroupAnswer;
    if (!ProducesOutput) return false;
    const int index = GetIndex();
    // In a group of words 3 to 5 where word 3 produces no output, word 4 gets true and word 5
    // false if word 4 produces output.
    for (int w = std::max(group->First, 0); w < index; ++w) {
        TBaseExprWord* word = WordList->WordAt(w);
        if (word && word->ProducesOutput) return false;
    }
    return true;
}

} // namespace wf
