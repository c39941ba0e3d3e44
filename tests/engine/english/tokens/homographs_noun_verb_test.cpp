// Noun-or-verb decisions of everyday sentences: the verb of a "did you ...?" question whose past is its
// base form, an -s form after "the" + -ing noun, and an -s form after "he" or "she".

#include "engine/english/analysis.h"

#include "engine/words/base_expr_words.h"
#include "tests/engine/support/english_words.h"
#include "tests/engine/support/sentence_builder.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace wf {
namespace {

using namespace Qt::StringLiterals;

// One word of a built sentence. The defaults let a row stop after the text or the class, and
// values holds an optional change to the word for what class and category can't express.
struct W {
    QString text;
    TWordClass wordClass = ClassNotSet;
    TCategory category = CatNone;
    std::function<void(TBaseExprWord&)> values = {};
};

// "text:class" of every word after the noun-verb step ran over the built sentence.
QString afterNounVerbStep(const std::vector<W>& built) {
    // A new pair for each call keeps one row's words out of the next.
    testing::EnglishPair en(LanguageGerman);
    testing::SentenceBuilder b(en.list());
    for (const W& w : built) {
        b.word(w.text, w.wordClass, w.category);
        // The change applies to the word just added, so it has to follow b.word at once. The test
        // for an empty function is needed because calling an empty std::function throws.
        if (w.values) b.set(w.values);
    }
    // Only this one step runs. The classes and alternative classes in a row therefore have to be
    // what earlier steps would have left behind.
    testing::runEnglishStep(b, u"ResolveNounVerbHomographs");
    QStringList out;
    TBaseExprWords* words = b.words();
    // Reads the words back from the builder, so the result shows neighbours that changed by
    // mistake as well as the word under test.
    for (int i = 0; i < words->GetCount(); ++i)
        out << u"%1:%2"_s.arg(words->WordAt(i)->Text).arg(ClassCode(words->WordAt(i)->WordClass));
    return out.join(u' ');
}

TEST(EnglishEverydayNounVerb, Resolution) {
    // Sets the alternative class, which the step can consult besides the current class. It
    // captures by value because the returned closure runs after this call has ended.
    const auto alt = [](TWordClass c) { return [=](TBaseExprWord& w) { w.AltWordClass = c; }; };
    // The rows work in contrasts. "put" starts as ClassEnNounOrEdForm each time: after "did you"
    // it becomes 31, the base form, also across "not", while "you put it" without "did" gives 52,
    // the past. An -s form after "the" and an -ing word is 32 in "the meeting starts at" but 15 in
    // "the swimming pools are", where a finite verb follows.
    const struct {
        const char* name;
        std::vector<W> words;
        QString expected;
    } cases[] = {
        {"did you put: the base form",
         {{u"where"_s, ClassEnAdverb, CatAdverb},
          {u"did"_s, ClassEnPastForm, CatVerb},
          {u"you"_s, ClassEnPronoun, CatPronoun},
          {u"put"_s, ClassEnNounOrEdForm, CatUndecided, alt(ClassEnNounOrEdForm)},
          {u"my"_s, ClassEnNumeral, CatDeterminer},
          {u"keys"_s, ClassEnNounPlural, CatNoun}},
         u"where:99 did:52 you:82 put:31 my:80 keys:15"_s},
        {"did not he put: the base form past the negation",
         {{u"did"_s, ClassEnPastForm, CatVerb},
          {u"not"_s, ClassEnAdverb, CatAdverb},
          {u"he"_s, ClassEnPronoun, CatPronoun},
          {u"put"_s, ClassEnNounOrEdForm, CatUndecided, alt(ClassEnNounOrEdForm)}},
         u"did:52 not:99 he:82 put:31"_s},
        {"you put without do stays the past",
         {{u"you"_s, ClassEnPronoun, CatPronoun},
          {u"put"_s, ClassEnNounOrEdForm, CatUndecided, alt(ClassEnNounOrEdForm)},
          {u"it"_s, ClassEnPronoun, CatPronoun}},
         u"you:82 put:52 it:82"_s},
        {"the meeting starts at nine: the verb",
         {{u"the"_s, ClassEnNumeral, CatDeterminer},
          {u"meeting"_s, ClassEnIngForm, CatVerb},
          {u"starts"_s, ClassEnPluralNounOrThirdPerson, CatUndecided},
          {u"at"_s, ClassEnPreposition, CatPreposition},
          {u"nine"_s, ClassEnNumeral, CatDeterminer}},
         u"the:80 meeting:41 starts:32 at:90 nine:80"_s},
        {"the swimming pools are open: the noun",
         {{u"the"_s, ClassEnNumeral, CatDeterminer},
          {u"swimming"_s, ClassEnIngForm, CatVerb},
          {u"pools"_s, ClassEnPluralNounOrThirdPerson, CatUndecided},
          {u"are"_s, ClassEnVerbThirdPerson, CatVerb},
          {u"open"_s, ClassEnAdjective, CatAdjective}},
         u"the:80 swimming:41 pools:15 are:32 open:21"_s},
        {"he lives near: the verb although near reads as a verb",
         {{u"he"_s, ClassEnPronoun, CatPronoun},
          {u"lives"_s, ClassEnPluralNounOrThirdPerson, CatUndecided},
          {u"near"_s, ClassEnVerbBase, CatVerb}},
         u"he:82 lives:32 near:31"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Compared as std::string so that a failure prints both sides as readable text.
        EXPECT_EQ(afterNounVerbStep(c.words).toStdString(), c.expected.toStdString());
    }
}

} // namespace
} // namespace wf
