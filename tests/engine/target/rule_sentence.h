#pragma once

// A small harness for the target-rule tests: a sentence of words with their source text, output text,
// category, features and any other values, grouped as the row says, in a list of the given pair. The
// result of a rule is read back as the outputs joined by "|" in word order. A sentence whose first source
// text starts with a small letter stands for a stretch from the middle of a sentence: its first word does
// not carry the sentence start.

#include "engine/engine_codes.h"
#include "engine/sentences/base_expression.h"
#include "engine/sentences/expressions.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "tests/engine/support/engine_test_support.h"
#include "tests/engine/support/sentence_builder.h"
#include "tests/engine/support/test_sentence.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace wf::testing {

// One word: its source text, its output, category, features and any further values.
struct RuleWord {
    QString text;
    QString output;
    TCategory category = CatNone;
    std::vector<TFeature> features = {};
    std::function<void(TBaseExprWord&)> more = {};
};

// A group over words first..last with type, kind and flags.
struct RuleGroup {
    int first = 0;
    int last = 0;
    int type = GroupTypeNoun;
    testing::TKindArg kind = KindNoFunction;
    std::vector<TGroupFlag> flags = {};
    std::function<void(TBaseExprGroup&)> more = {};
};

using RulePass = void (*)(TBaseExpression&);

class RuleSentence {
public:
    RuleSentence(int source, int target, const std::vector<RuleWord>& words,
                 const std::vector<RuleGroup>& groups = {})
        : m_list(source, target, nullptr, makeSnapshot()),
          m_builder(m_list, std::make_unique<TestSentence>(&m_list)) {
        for (const RuleWord& w : words) {
            m_builder.word(w.text, ClassNotSet, w.category).set([&](TBaseExprWord& word) {
                word.OutputText = w.output;
                word.FixedRendering = w.output;
                for (TFeature f : w.features)
                    word.AddFeature(f);
                if (w.more) w.more(word);
            });
        }
        if (!words.empty() && !words.front().text.isEmpty() && words.front().text.at(0).isLower())
            word(0).SentenceStart = 0;
        for (const RuleGroup& g : groups) {
            m_builder.group(g.first, g.last, g.type, g.kind);
            TBaseExprGroup* group = words_().WordAt(g.first)->GetGroup();
            for (TGroupFlag flag : g.flags)
                group->IncludeFlag(flag);
            if (g.more) g.more(*group);
        }
    }

    TBaseExpression& sentence() { return *m_builder.sentence(); }
    TBaseExprWords& words_() { return *m_builder.words(); }
    TBaseExprWord& word(int i) { return *words_().WordAt(i); }

    // The outputs of the words in order, joined by "|".
    QString outputs() {
        QStringList list;
        for (int i = 0; i < words_().GetCount(); ++i)
            list << word(i).OutputText;
        return list.join(u'|');
    }
    // The source texts of the words in order, joined by blanks.
    QString order() { return wordTexts(words_()).join(u' '); }
    // The sentence as written: each word's before-text, output and after-text.
    QString written() {
        QString text;
        for (int i = 0; i < words_().GetCount(); ++i) {
            TBeforeAfter& record = words_().GetBeforeAfter(i);
            text += record.GetBefore() + word(i).OutputText + record.GetAfter();
        }
        return text.trimmed();
    }

    QString run(RulePass pass) {
        pass(sentence());
        return outputs();
    }

private:
    TExpressions m_list;
    SentenceBuilder m_builder;
};

} // namespace wf::testing
