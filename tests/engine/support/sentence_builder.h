#pragma once

// A compact builder of test sentences: words with their text, class, category, features, marks and
// values, groups with type, kind and flags, and sentences nested under a word. The words are put in as
// given: no normalisation, no lookup.
//
//   SentenceBuilder b(list);
//   b.word(u"the"_s, ClassEnDefiniteArticle, CatDeterminer).word(u"house"_s, ClassEnNounSingular,
//   CatNoun).features({FeatGroupHead}).after(u"."_s)
//    .group(0, 1, GroupTypeNoun, KindSubject);
//   TBaseExpression* sentence = b.sentence();

#include "engine/engine_codes.h"
#include "engine/sentences/base_expression.h"
#include "engine/sentences/expressions.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "tests/engine/support/group_kind_arg.h"

#include <QString>
#include <QStringList>

#include "tests/qstring_printer.h"

#include <functional>
#include <initializer_list>
#include <memory>

namespace wf::testing {

class SentenceBuilder {
public:
    // A new sentence appended to the list (through the pair's factory, or a plain sentence without one).
    explicit SentenceBuilder(TExpressions& list);
    // The given sentence appended to the list.
    SentenceBuilder(TExpressions& list, std::unique_ptr<TBaseExpression> sentence);

    // Appends a word; its after-text is a blank until after() says otherwise.
    SentenceBuilder& word(const QString& text, TWordClass wordClass = ClassNotSet, TCategory category = CatNone);
    // Settings of the last word.
    SentenceBuilder& features(std::initializer_list<TFeature> bits);
    SentenceBuilder& marks(std::initializer_list<int> bits);
    SentenceBuilder& before(const QString& text);
    SentenceBuilder& after(const QString& text);
    // Candidate renderings, each "word *code" lines separated by "|" in one item.
    SentenceBuilder& translations(const QStringList& candidates);
    SentenceBuilder& set(const std::function<void(TBaseExprWord&)>& values);
    // A group over words first..last.
    SentenceBuilder& group(int first, int last, int groupType = GroupTypeNoun,
                           TGroupKind kind = KindNoFunction, std::initializer_list<TGroupFlag> flags = {});
    // A sentence nested under the last word, filled by the function.
    SentenceBuilder& nested(const std::function<void(SentenceBuilder&)>& fill);
    // The text before the first word and after the last word of the sentence.
    SentenceBuilder& sentenceTexts(const QString& before, const QString& after);

    TBaseExpression* sentence() const { return m_sentence; }
    TBaseExprWords* words() const { return m_sentence ? m_sentence->GetWords() : nullptr; }
    TBaseExprWord* last() const;

private:
    TExpressions& m_list;
    TBaseExpression* m_sentence = nullptr;
};

// The texts of the words, in order.
QStringList wordTexts(TBaseExprWords& words);
// "before|text|after" of every word, joined by blanks.
QString punctuationOf(TBaseExprWords& words);
// "first-last:type" of every group, joined by blanks.
QString groupsOf(TBaseExprWords& words);

} // namespace wf::testing
