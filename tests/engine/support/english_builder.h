#pragma once

// English test sentences for the English helpers and passes: an English text (the English pair factory,
// an in-memory dictionary pair with category and collocation lines, a sentence list with its settings
// snapshot, names, site memory and subjects) and a builder of its sentences word by word with the English
// marks. The words are put in as given: no normalisation, no lookup.
//
//   EnglishText text(TargetPolish);
//   EnglishBuilder b(text);
//   b.word(u"can"_s, ClassEnVerbBase).aux().features({FeatModalGoverning})
//    .word(u"go"_s, ClassEnVerbBase).features({FeatGovernedByModal}).tense(9).dependent(1);
//   TExpressionEnHelpers& s = b.sentence();
//
// englishState gives a line per word in the form a step trace writes ("i text c<class> <Category> ...").

#include "engine/english/common/helpers.h"
#include "engine/sentences/expressions.h"
#include "foundation/settings/trans_settings.h"
#include "tests/engine/support/engine_test_support.h"
#include "tests/engine/support/in_memory_pair.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <initializer_list>
#include <memory>

namespace wf::testing {

// The dictionary lines of an English text.
struct EnglishTextData {
    QStringList Main = {};         // main dictionary lines
    QStringList Categories = {};   // "word=category$,category$"
    QStringList Collocations = {}; // collocation lines (kind 10)
    QStringList Reference = {};    // reference dictionary lines ("form\\<class char>base")
};

// One English text: factory, data, list. The target (0-9) is the sentences' own target number and may
// differ from the pair's German; the settings are the defaults changed by name ("MaleSubject") or by
// the function.
class EnglishText {
public:
    using Data = EnglishTextData;
    explicit EnglishText(int target = TargetGerman, const Data& data = {},
                         const std::function<void(TSettingsSnapshot&)>& settings = {});
    // A snapshot value set by its stored name; false when no option has the name.
    static bool SetByName(TSettingsSnapshot& snapshot, const QString& name, const QVariant& value);

    PairFactoryGuard Factory;
    InMemoryPair Pair;
    std::unique_ptr<TExpressions> List;
    int Target;
};

class EnglishBuilder {
public:
    // A new sentence at the end of the text's list.
    explicit EnglishBuilder(EnglishText& text);
    // The same with a sentence of the caller's class (an analysis sentence for pass tests).
    EnglishBuilder(EnglishText& text, std::unique_ptr<TExpressionEnHelpers> sentence);

    EnglishBuilder& word(const QString& text, TWordClass wordClass = ClassNotSet, TCategory category = CatNone);
    // Values of the last word.
    EnglishBuilder& base(const QString& form);
    EnglishBuilder& written(const QString& token); // as-written text
    EnglishBuilder& alt(TWordClass wordClass);
    EnglishBuilder& features(std::initializer_list<TFeature> bits);
    EnglishBuilder& ed(int use);
    EnglishBuilder& ing(int use);
    EnglishBuilder& aux();
    EnglishBuilder& inverted();
    EnglishBuilder& tense(int code);
    EnglishBuilder& aspect(int code);
    EnglishBuilder& voice(int code);
    EnglishBuilder& negation(int code);
    EnglishBuilder& dependent(int flag);
    EnglishBuilder& targetForm(int code);
    EnglishBuilder& person(int digits);
    EnglishBuilder& targetPerson(int code);
    EnglishBuilder& degree(int degree);
    EnglishBuilder& entryOption(int bit);
    EnglishBuilder& capital();
    EnglishBuilder& guessed();
    EnglishBuilder& noOutput();
    EnglishBuilder& after(const QString& text);
    EnglishBuilder& set(const std::function<void(TExprWordEn&)>& values);
    // A group over first..last; its values set by the function.
    EnglishBuilder& group(int first, int last, int groupType = GroupTypeNoun,
                          TGroupKind kind = KindNoFunction, std::initializer_list<TGroupFlag> flags = {},
                          const std::function<void(TBaseExprGroup&)>& values = {});
    // The text after the last word (the sentence's closing text) and the splitter's three flags.
    EnglishBuilder& end(const QString& text);
    EnglishBuilder& splitFlags(bool afterCommaQuote, bool endsCommaQuote, bool afterDoubleHyphen);

    TExpressionEnHelpers& sentence() const { return *m_sentence; }
    TBaseExprWords& words() const { return *m_sentence->GetWords(); }
    TExprWordEn* last() const;

private:
    TExpressionEnHelpers* m_sentence = nullptr;
};

// "i text c<class> k<category> [#ed] [@ing] [vt<tense>] [dep] [aux] [inv] {features} g<first>-<last>:<kind>"
// of every word, one a line; features listed are those of the set (every feature when the set is empty).
// The sentence's state by name (SentenceStateText of engine/sentences/sentence_state.h), the form a step
// trace writes, so a trace line pastes in as the expectation; with shown only those features.
QString englishState(TExpressionEnHelpers& sentence, const FeatureSet& shown = {});

// Calls the English helper of the name on word i (truth values as 0 and 1; j is the second index or
// count of the members that take one). NoSuchMember when no member has the name.
inline constexpr int NoSuchMember = -1000;
int callEnglishMember(TExpressionEnHelpers& sentence, QStringView name, int i, int j = 0);
// The names callEnglishMember knows, in a fixed order; the second list holds the members that answer an
// index (the rest answer a truth value).
QStringList englishTestNames();
QStringList englishSearchNames();

} // namespace wf::testing
