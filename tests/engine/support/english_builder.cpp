/*
 * Lets a test write an analysed English sentence by hand and question the engine about it.
 * EnglishText sets up the pair data, the settings and the expression list; EnglishBuilder puts one
 * sentence into that list and fills it through chained calls. The calls depend on order: word()
 * appends, and the setters after it change the word appended last. The finished sentence can be
 * printed as text with englishState, or its member functions called by name through the Members
 * table.
 */
#include "tests/engine/support/english_builder.h"

#include "engine/english/analysis.h"
#include "engine/english/classes.h"
#include "engine/sentences/sentence_state.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "foundation/settings/option_table.h"

namespace wf::testing {

namespace {

// Capturing the settings by reference is enough, because makeSnapshot calls the function before it
// returns.
std::shared_ptr<const TSettingsSnapshot>
englishSnapshot(const std::function<void(TSettingsSnapshot&)>& settings) {
    // A pass test sees the German "you" of the option as it is; a test of the choice by the text turns
    // the switch on itself.
    return makeSnapshot([&settings](TSettingsSnapshot& s) {
        s.YouByContextEnDe = false;
        // Runs after the line above so that the test has the last word: a function that sets
        // YouByContextEnDe to true keeps it true. An empty function is skipped, as calling it
        // would throw.
        if (settings) settings(s);
    });
}

} // namespace

// The language pair is fixed to English and German, while target is kept apart in Target, from
// where each builder copies it into its sentence. The settings are applied here once; the list
// gets the finished snapshot.
EnglishText::EnglishText(int target, const Data& data,
                         const std::function<void(TSettingsSnapshot&)>& settings)
    : Factory(LanguageEnglish, LanguageGerman, std::make_shared<TEnglishPairFactory>()),
      Pair(LanguageEnglish, LanguageGerman), Target(target) {
    // Only the tables a test has filled are handed to Pair, so a test can name just the data it
    // needs. This comes before the call of Pair.subset() below, which passes the data on to the
    // list.
    if (!data.Main.isEmpty()) Pair.main(data.Main);
    if (!data.Categories.isEmpty()) Pair.categories(data.Categories);
    if (!data.Collocations.isEmpty()) Pair.collocations(data.Collocations);
    if (!data.Reference.isEmpty()) Pair.reference(data.Reference);
    List = std::make_unique<TExpressions>(LanguageEnglish, LanguageGerman, Pair.subset(),
                                          englishSnapshot(settings));
}

// Sets an option by its name in the option table. An unknown name gives false and leaves the
// snapshot untouched; true says that the name was found.
bool EnglishText::SetByName(TSettingsSnapshot& snapshot, const QString& name, const QVariant& value) {
    const TOptionInfo* info = FindOption(name);
    if (!info) return false;
    SetOptionValue(snapshot, *info, value);
    return true;
}

// The new sentence is made with a pointer to the same list that takes it over in the constructor
// below.
EnglishBuilder::EnglishBuilder(EnglishText& text)
    : EnglishBuilder(text, std::make_unique<TExpressionEn>(text.List.get())) {}

// Takes a ready sentence, so a test can pass its own class derived from TExpressionEnHelpers.
// Ownership moves to the list and the builder keeps a plain pointer, so the EnglishText must
// outlive the builder.
EnglishBuilder::EnglishBuilder(EnglishText& text, std::unique_ptr<TExpressionEnHelpers> sentence) {
    TExpressions& list = *text.List;
    const int index = list.AppendExpression(std::move(sentence));
    // The unique_ptr is empty after the move, so the sentence is fetched back by its index. The
    // cast relies on this being the object just appended.
    m_sentence = static_cast<TExpressionEnHelpers*>(list.GetItem(index));
    m_sentence->TargetLanguage = quint8(text.Target);
    // The word list has a target language of its own, which must agree with that of the sentence;
    // word() copies the sentence's value into each new word.
    m_sentence->GetWords()->TargetLanguage = quint8(text.Target);
}

// Looks the word up anew at each call, so it follows every append. The result is null when the
// list is empty or its last word is not a TExprWordEn.
TExprWordEn* EnglishBuilder::last() const {
    TBaseExprWords& list = words();
    return list.GetCount() > 0 ? dynamic_cast<TExprWordEn*>(list.WordAt(list.GetCount() - 1)) : nullptr;
}

// Appends a word and makes it the one the following setters change. In word(a).word(b).aux() only
// b gets the mark.
EnglishBuilder& EnglishBuilder::word(const QString& text, TWordClass wordClass, TCategory category) {
    TBaseExprWords& list = words();
    std::unique_ptr<TBaseExprWord> w = list.CreateWord();
    w->WordList = &list;
    // All four forms start out equal. base() later changes only BaseForm, and written() only
    // SourceToken and SurfaceText, so Text stays as given here.
    w->Text = w->SourceToken = w->SurfaceText = w->BaseForm = text;
    w->WordClass = wordClass;
    w->Category = category;
    w->SourceLanguage = LanguageEnglish;
    w->TargetLanguage = m_sentence->TargetLanguage;
    const int index = list.AppendWord(std::move(w), QString(), QStringLiteral(" "));
    // Only the first word is marked as a start. A clause that begins further on needs
    // FeatClauseStart through features(). The word is reached through the list because w has been
    // moved away.
    if (index == 0) {
        list.WordAt(0)->SentenceStart = 1;
        list.WordAt(0)->AddFeature(FeatClauseStart);
    }
    return *this;
}

// The setters below all go through here. Without a last word nothing is called and the chain goes
// on, so a setter placed before the first word() has no effect.
EnglishBuilder& EnglishBuilder::set(const std::function<void(TExprWordEn&)>& values) {
    if (TExprWordEn* w = last()) values(*w);
    return *this;
}

EnglishBuilder& EnglishBuilder::base(const QString& form) {
    return set([&](TExprWordEn& w) { w.BaseForm = form; });
}
EnglishBuilder& EnglishBuilder::written(const QString& token) {
    return set([&](TExprWordEn& w) { w.SourceToken = w.SurfaceText = token; });
}
EnglishBuilder& EnglishBuilder::alt(TWordClass wordClass) {
    return set([&](TExprWordEn& w) { w.AltWordClass = wordClass; });
}
// Adds to the features the word already has; the first word keeps its FeatClauseStart.
EnglishBuilder& EnglishBuilder::features(std::initializer_list<TFeature> bits) {
    return set([&](TExprWordEn& w) {
        for (TFeature bit : bits)
            w.AddFeature(bit);
    });
}
// The field takes eight bits, so use has to lie between 0 and 255; 256 would be stored as 0. The
// same holds for ing().
EnglishBuilder& EnglishBuilder::ed(int use) {
    return set([&](TExprWordEn& w) { w.CategoryMark1 = quint8(use); });
}
EnglishBuilder& EnglishBuilder::ing(int use) {
    return set([&](TExprWordEn& w) { w.CategoryMark2 = quint8(use); });
}
EnglishBuilder& EnglishBuilder::aux() {
    return set([](TExprWordEn& w) { w.AuxiliaryMark = 1; });
}
EnglishBuilder& EnglishBuilder::inverted() {
    return set([](TExprWordEn& w) { w.InvertedMark = 1; });
}
EnglishBuilder& EnglishBuilder::tense(int code) {
    return set([&](TExprWordEn& w) { w.FormCode = code; });
}
EnglishBuilder& EnglishBuilder::aspect(int code) {
    return set([&](TExprWordEn& w) { w.Aspect = code; });
}
EnglishBuilder& EnglishBuilder::voice(int code) {
    return set([&](TExprWordEn& w) { w.Voice = code; });
}
EnglishBuilder& EnglishBuilder::negation(int code) {
    return set([&](TExprWordEn& w) { w.Negation1 = code; });
}
EnglishBuilder& EnglishBuilder::dependent(int flag) {
    return set([&](TExprWordEn& w) { w.RuleValue6 = flag; });
}
EnglishBuilder& EnglishBuilder::targetForm(int code) {
    return set([&](TExprWordEn& w) { w.TargetFormCode = code; });
}
EnglishBuilder& EnglishBuilder::person(int digits) {
    return set([&](TExprWordEn& w) { w.PersonNumber = digits; });
}
EnglishBuilder& EnglishBuilder::targetPerson(int code) {
    return set([&](TExprWordEn& w) { w.TargetPersonNumber = code; });
}
EnglishBuilder& EnglishBuilder::degree(int value) {
    return set([&](TExprWordEn& w) { w.DerivedValue = value; });
}
// Takes the position of a bit, not a mask: entryOption(3) sets the value 8. Repeated calls add up.
// The position must be from 0 to 31, since a longer shift of a 32-bit value is undefined.
EnglishBuilder& EnglishBuilder::entryOption(int bit) {
    return set([&](TExprWordEn& w) { w.EntryOptions |= quint32(1) << bit; });
}
EnglishBuilder& EnglishBuilder::capital() {
    return set([](TExprWordEn& w) { w.CapitalizedMark = 1; });
}
EnglishBuilder& EnglishBuilder::guessed() {
    return set([](TExprWordEn& w) { w.Guessed = 1; });
}
EnglishBuilder& EnglishBuilder::noOutput() {
    return set([](TExprWordEn& w) { w.ProducesOutput = 0; });
}

// Replaces the text stored after the last word, so it belongs directly behind the word() it is
// meant for. With no words it does nothing.
EnglishBuilder& EnglishBuilder::after(const QString& text) {
    TBaseExprWords& list = words();
    if (list.GetCount() > 0) list.GetBeforeAfter(list.GetCount() - 1).After = text;
    return *this;
}

// Lays a group over the words from first to last, both given as positions in the list and not
// relative to the last word.
EnglishBuilder& EnglishBuilder::group(int first, int last, int groupType, TGroupKind kind,
                                      std::initializer_list<TGroupFlag> flags,
                                      const std::function<void(TBaseExprGroup&)>& values) {
    TBaseExprWords& list = words();
    const int g = list.AddGroup(first, groupType);
    // A negative index means that no group was added. The call then leaves the sentence without it
    // and the chain goes on, so the test sees the lack only in its results.
    if (g < 0) return *this;
    TBaseExprGroup* added = list.GetGroup(g);
    added->SetLast(last);
    added->Kind = kind;
    for (TGroupFlag flag : flags)
        added->IncludeFlag(flag);
    // Runs last, so the function sees the finished group and can override its end, kind and flags.
    if (values) values(*added);
    return *this;
}

// Belongs to the word list as a whole, not to the last word as after() does, so it also works on a
// sentence without words.
EnglishBuilder& EnglishBuilder::end(const QString& text) {
    words().TextAfter = text;
    return *this;
}

// Writes all three flags at each call, so a second call replaces the first instead of adding to
// it.
EnglishBuilder& EnglishBuilder::splitFlags(bool afterCommaQuote, bool endsCommaQuote,
                                           bool afterDoubleHyphen) {
    m_sentence->AfterCommaQuote = afterCommaQuote;
    m_sentence->EndsCommaQuote = endsCommaQuote;
    m_sentence->AfterDoubleHyphen = afterDoubleHyphen;
    return *this;
}

QString englishState(TExpressionEnHelpers& sentence, const FeatureSet& shown) {
    return SentenceStateText(sentence, shown);
}

namespace {

using Member = int (*)(TExpressionEnHelpers&, int, int);
// One callable entry of the table. A plain function pointer is enough for Call because the lambdas
// in the macros capture nothing. Search sorts the entry into one of the two name lists.
struct NamedMember {
    const char16_t* Name;
    Member Call;
    bool Search;
};

// Makes an entry whose name is the spelling of the first argument: the empty u"" literal joins
// with the stringized name into one char16_t string. A bool result becomes 0 or 1 through int().
// The cast of j to void keeps entries that ignore it free of warnings.
#define WF_TEST(name, expr)                                                                                  \
    {                                                                                                        \
        u"" #name,                                                                                           \
            [](TExpressionEnHelpers& s, int i, int j) {                                                      \
                (void)j;                                                                                     \
                return int(expr);                                                                            \
            },                                                                                               \
            false                                                                                            \
    }
// Differs from WF_TEST only in the last value, which puts the name into the list of searches.
#define WF_SEARCH(name, expr)                                                                                \
    {                                                                                                        \
        u"" #name,                                                                                           \
            [](TExpressionEnHelpers& s, int i, int j) {                                                      \
                (void)j;                                                                                     \
                return int(expr);                                                                            \
            },                                                                                               \
            true                                                                                             \
    }

// The meaning of j depends on the entry. Some pass it on as a number, as ParticipleUseIs does,
// some read it as a switch with j != 0, and others ignore it. IsNounGroupSeries turns 0 or less
// into 1, so i = 2 and j = 0 call s.IsNounGroupSeries(2, 1). A new entry needs no other change to
// be callable and listed.
const NamedMember Members[] = {
    WF_TEST(IsFiniteVerb, s.IsFiniteVerb(i)),
    WF_TEST(IsPredicate, s.IsPredicate(i, true)),
    WF_TEST(IsInfinitive, s.IsInfinitive(i)),
    WF_TEST(IsOrdinal, s.IsOrdinal(i)),
    WF_TEST(IsQuestion, s.IsQuestion(i)),
    WF_TEST(IsVerbWord, s.IsVerbWord(i)),
    WF_TEST(IsVerbOrAuxiliary, s.IsVerbOrAuxiliary(i)),
    WF_TEST(IsVerbReading, s.IsVerbReading(i)),
    WF_TEST(IsNonInfinitiveVerb, s.IsNonInfinitiveVerb(i)),
    WF_TEST(IsVerbalWord, s.IsVerbalWord(i)),
    WF_TEST(IsNominalVerbForm, s.IsNominalVerbForm(i)),
    WF_TEST(IsAdverbialIngForm, s.IsAdverbialIngForm(i)),
    WF_TEST(ParticipleUseIs, s.ParticipleUseIs(i, j)),
    WF_TEST(IngFormUseIs, s.IngFormUseIs(i, j)),
    WF_TEST(IsTransitiveVerb, s.IsTransitiveVerb(i, j != 0)),
    WF_TEST(IsIntransitiveVerb, s.IsIntransitiveVerb(i, j != 0)),
    WF_TEST(IsAmbitransitiveVerb, s.IsAmbitransitiveVerb(i)),
    WF_TEST(IsToInfinitive, s.IsToInfinitive(i)),
    WF_TEST(IsToBeforeInfinitive, s.IsToBeforeInfinitive(i)),
    WF_TEST(IsAuxiliaryForVerbForm, s.IsAuxiliaryForVerbForm(i, j)),
    WF_TEST(HasChainHeadFeature, s.HasChainHeadFeature(i)),
    WF_TEST(HasChainTailFeature, s.HasChainTailFeature(i)),
    WF_TEST(ChainFeaturesMatch, s.ChainFeaturesMatch(i, j)),
    WF_TEST(HasVerbBeforeInClause, s.HasVerbBeforeInClause(i)),
    WF_TEST(IsCardinalNumeral, s.IsCardinalNumeral(i)),
    WF_TEST(IsCardinalAboveOne, s.IsCardinalAboveOne(i)),
    WF_TEST(IsComparative, s.IsComparative(i)),
    WF_TEST(IsSuperlative, s.IsSuperlative(i)),
    WF_TEST(IsAdjectivalNoun, s.IsAdjectivalNoun(i)),
    WF_TEST(IsAdjectivalWord, s.IsAdjectivalWord(i)),
    WF_TEST(IsAdjectivalGroup, s.IsAdjectivalGroup(i)),
    WF_TEST(HasNominalGroupHead, s.HasNominalGroupHead(i, true, j != 0)),
    WF_TEST(IsPersonGroup, s.IsPersonGroup(i)),
    WF_TEST(IsNonPersonGroup, s.IsNonPersonGroup(i)),
    WF_TEST(IsTimePrepositionalGroup, s.IsTimePrepositionalGroup(i)),
    WF_TEST(IsNounGroupSeries, s.IsNounGroupSeries(i, j > 0 ? j : 1)),
    WF_TEST(IsObjectLikeGroup, s.IsObjectLikeGroup(i)),
    WF_TEST(IsSilentReflexive, s.IsSilentReflexive(i)),
    WF_TEST(HasSubjectGroupBefore, s.HasSubjectGroupBefore(i)),
    WF_TEST(HasBareNounGroupBefore, s.HasBareNounGroupBefore(i, j != 0)),
    WF_TEST(IsConjunctionOrComma, s.IsConjunctionOrComma(i)),
    WF_TEST(IsAtQuestionStart, s.IsAtQuestionStart(i)),
    WF_TEST(HasFrontedAuxiliary, s.HasFrontedAuxiliary(i)),
    WF_TEST(HasRelativeWordBefore, s.HasRelativeWordBefore(i)),
    WF_TEST(IsThereWithBe, s.IsThereWithBe(i)),
    WF_TEST(IsTheseThoseWithBe, s.IsTheseThoseWithBe(i)),
    WF_TEST(IsBeAfterThere, s.IsBeAfterThere(i)),
    WF_TEST(IsAdjectiveBeforeNounGroup, s.IsAdjectiveBeforeNounGroup(i)),
    WF_SEARCH(FindInfinitiveVerb, s.FindInfinitiveVerb(i)),
    WF_SEARCH(FindSubjectBackward, s.FindSubjectBackward(i, j != 0)),
    WF_SEARCH(FindChainHeadInClause, s.FindChainHeadInClause(i)),
    WF_SEARCH(FindMainVerbOfChain, s.FindMainVerbOfChain(i, j != 0)),
    WF_SEARCH(FindClauseMainVerb, s.FindClauseMainVerb(i, j != 0)),
    WF_SEARCH(FindInfinitiveAfterTo, s.FindInfinitiveAfterTo(i)),
    WF_SEARCH(FindInfinitiveAfterBeTo, s.FindInfinitiveAfterBeTo(i)),
    WF_SEARCH(FindNearestVerbInClause, s.FindNearestVerbInClause(i)),
    WF_SEARCH(FindClauseStart, s.FindClauseStart(i)),
    WF_SEARCH(FindGroupAfterBe, s.FindGroupAfterBe(i)),
};

#undef WF_TEST
#undef WF_SEARCH

// Keeps the order of the table. As Search is either true or false, the two lists together name
// each entry once.
QStringList namesOf(bool searches) {
    QStringList names;
    for (const NamedMember& m : Members)
        if (m.Search == searches) names << QString::fromUtf16(m.Name);
    return names;
}

} // namespace

// Compares the names exactly, including case. An unknown name gives NoSuchMember, which the caller
// has to check for before taking the number as an answer.
int callEnglishMember(TExpressionEnHelpers& sentence, QStringView name, int i, int j) {
    for (const NamedMember& m : Members)
        if (name == QStringView(m.Name)) return m.Call(sentence, i, j);
    return NoSuchMember;
}

QStringList englishTestNames() {
    return namesOf(false);
}

QStringList englishSearchNames() {
    return namesOf(true);
}

} // namespace wf::testing
