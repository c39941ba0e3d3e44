// The order of the personal pronouns in the German middle field, over builder sentences whose words
// already carry their German output.
#include "engine/target/german_rules.h"

#include "engine/sentences/expressions.h"
#include "engine/words/base_expr_group.h"
#include "foundation/language/language_table.h"
#include "tests/engine/support/engine_test_support.h"
#include "tests/engine/support/sentence_builder.h"
#include "tests/engine/support/test_sentence.h"

#include <gtest/gtest.h>

#include <vector>

namespace wf::german_pronoun_order_test {
namespace {

using namespace Qt::StringLiterals;
using testing::SentenceBuilder;

// One word with its German text, which also serves as its source text. A case given here needs a
// group of its own, because the rule reads the case from the group.
struct W {
    QString output;
    TCategory category = CatNone;
    int groupCase = -1; // -1: no group; 0: a group without a case
    // Text written ahead of the word's own output. The question row uses it to let "dir" carry
    // "Gefällt", while the verb's own word has no text.
    QString before = {};
};

// Builds the sentence, runs the one ordering rule and returns the text in the resulting order. The
// target is a parameter so that the same words can be tried with a language the rule must leave
// alone.
QString ordered(const std::vector<W>& words, int target = LanguageGerman) {
    TExpressions list(LanguageEnglish, target, nullptr, testing::makeSnapshot());
    SentenceBuilder b(list, std::make_unique<testing::TestSentence>(&list));
    for (const W& w : words)
        b.word(w.output, ClassNotSet, w.category).set([&](TBaseExprWord& word) {
            word.OutputText = w.output;
            if (!w.before.isEmpty()) word.AddTextBefore(w.before);
        });
    // Groups are set after the words exist because they address them by position. A negative case
    // skips the group, while 0 still makes one, which is how "ihr" gets a group that doesn't
    // settle its case.
    for (int i = 0; i < int(words.size()); ++i) {
        if (words[size_t(i)].groupCase < 0) continue;
        b.group(i, i, GroupTypeNoun);
        b.words()->GetWord(i)->GetGroup()->TargetCase = CaseFromCode(words[size_t(i)].groupCase);
    }
    OrderGermanMiddleFieldPronouns(*b.sentence());
    QString text;
    for (int i = 0; i < b.words()->GetCount(); ++i)
        text += b.words()->WordAt(i)->GetOutputText() + u' ';
    // A word without output still adds its blank, so the text is simplified before the comparison.
    return text.simplified();
}

// In these rows 1 is nominative, 3 dative and 4 accusative. "Er gibt ihm es" has 3 before 4 and
// becomes "Er gibt es ihm". In the question row "es" passes "dir", but "Gefällt" must stay in
// front and not travel with "dir". "uns" fits both cases, so only its group decides whether it
// goes first or last. Form and group must agree: "ihm" marked 4 isn't moved.
TEST(GermanPronounOrder, NominativeAndAccusativeBeforeDative) {
    constexpr TCategory P = CatPronoun;
    const struct {
        const char* name;
        std::vector<W> words;
        QString expected;
    } rows[] = {
        {"question: the verb went before the dative",
         {{u"dir"_s, P, 3, u"Gefällt"_s}, {QString(), CatVerb}, {u"es"_s, P, 1}},
         u"Gefällt es dir"_s},
        {"accusative after the dative in the middle field",
         {{u"Er"_s, P, 1}, {u"gibt"_s, CatVerb}, {u"ihm"_s, P, 3}, {u"es"_s, P, 4}},
         u"Er gibt es ihm"_s},
        {"already in order",
         {{u"Er"_s, P, 1}, {u"gibt"_s, CatVerb}, {u"es"_s, P, 4}, {u"ihm"_s, P, 3}},
         u"Er gibt es ihm"_s},
        {"a dative that opens the clause stays",
         {{u"Mir"_s, P, 3}, {u"es"_s, P, 1}, {u"gefällt"_s, CatVerb}},
         u"Mir es gefällt"_s},
        {"a noun after the dative stays",
         {{u"Er"_s, P, 1}, {u"gibt"_s, CatVerb}, {u"ihm"_s, P, 3}, {u"Buch"_s, CatNoun, 4}},
         u"Er gibt ihm Buch"_s},
        {"uns as a dative by its group",
         {{u"Er"_s, P, 1}, {u"zeigt"_s, CatVerb}, {u"uns"_s, P, 3}, {u"sie"_s, P, 4}},
         u"Er zeigt sie uns"_s},
        {"uns as an accusative by its group",
         {{u"Er"_s, P, 1}, {u"zeigt"_s, CatVerb}, {u"ihm"_s, P, 3}, {u"uns"_s, P, 4}},
         u"Er zeigt uns ihm"_s},
        {"ihr without a case is left alone",
         {{u"Er"_s, P, 1}, {u"gibt"_s, CatVerb}, {u"ihr"_s, P, 0}, {u"es"_s, P, 4}},
         u"Er gibt ihr es"_s},
        {"a dative form whose group says accusative is left alone",
         {{u"Er"_s, P, 1}, {u"sieht"_s, CatVerb}, {u"ihm"_s, P, 4}, {u"es"_s, P, 4}},
         u"Er sieht ihm es"_s},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ordered(row.words).toStdString(), row.expected.toStdString());
    }
    // Another target keeps the order.
    EXPECT_EQ(ordered({{u"Er"_s, P, 1}, {u"gibt"_s, CatVerb}, {u"ihm"_s, P, 3}, {u"es"_s, P, 4}},
                      LanguageFrench)
                  .toStdString(),
              "Er gibt ihm es");
}

} // namespace
} // namespace wf::german_pronoun_order_test
