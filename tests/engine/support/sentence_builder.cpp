/*
 * Puts test sentences together step by step and prints their words, punctuation and groups as
 * short strings. A builder appends one sentence to the list when it is made, and the list owns
 * that sentence; the builder keeps a plain pointer to it. word() adds at the end, and the setters
 * that follow work on the last word, so the order of the chained calls decides which word they
 * change. Groups name their words by index and therefore come after them.
 */
#include "tests/engine/support/sentence_builder.h"

#include "engine/sentences/plain_classes.h"

namespace wf::testing {

SentenceBuilder::SentenceBuilder(TExpressions& list) : m_list(list) {
    int index = list.AddExpression();
    // AddExpression gives a negative index when it made no sentence; a plain sentence then takes
    // its place.
    if (index < 0) index = list.AppendExpression(std::make_unique<TPlainExpression>(&list));
    m_sentence = list.GetItem(index);
}

SentenceBuilder::SentenceBuilder(TExpressions& list, std::unique_ptr<TBaseExpression> sentence) : m_list(list) {
    m_sentence = list.GetItem(list.AppendExpression(std::move(sentence)));
}

TBaseExprWord* SentenceBuilder::last() const {
    // Null when there is no sentence or no word yet; the setters built on last() then do nothing.
    TBaseExprWords* list = words();
    return list && list->GetCount() > 0 ? list->WordAt(list->GetCount() - 1) : nullptr;
}

SentenceBuilder& SentenceBuilder::word(const QString& text, TWordClass wordClass, TCategory category) {
    TBaseExprWords* list = words();
    // The word is completed before it is appended, because AppendWord takes over its ownership.
    // Later changes go through the pointer fetched back from the list.
    std::unique_ptr<TBaseExprWord> w = list->CreateWord();
    w->WordList = list;
    // All four texts start out equal; a test that needs them to differ changes them through set().
    w->Text = w->SourceToken = w->SurfaceText = w->BaseForm = text;
    w->WordClass = wordClass;
    w->Category = category;
    const int index = list->AppendWord(std::move(w), QString(), QStringLiteral(" "));
    TBaseExprWord* added = list->WordAt(index);
    // The first word is marked as start of sentence and clause by hand, since no analysis runs
    // here to do it.
    if (index == 0) {
        added->SentenceStart = 1;
        added->AddFeature(FeatClauseStart);
    }
    return *this;
}

SentenceBuilder& SentenceBuilder::features(std::initializer_list<TFeature> bits) {
    if (TBaseExprWord* w = last())
        for (TFeature bit : bits)
            w->AddFeature(bit);
    return *this;
}

SentenceBuilder& SentenceBuilder::marks(std::initializer_list<int> bits) {
    if (TBaseExprWord* w = last())
        for (int bit : bits)
            IncludeInSet(w->Marks, bit);
    return *this;
}

SentenceBuilder& SentenceBuilder::before(const QString& text) {
    // The punctuation is kept in a record of the word list, not in the word, hence the lookup by
    // the last index.
    if (last()) words()->GetBeforeAfter(words()->GetCount() - 1).Before = text;
    return *this;
}

SentenceBuilder& SentenceBuilder::after(const QString& text) {
    if (last()) words()->GetBeforeAfter(words()->GetCount() - 1).After = text;
    return *this;
}

SentenceBuilder& SentenceBuilder::translations(const QStringList& candidates) {
    if (TBaseExprWord* w = last()) {
        for (const QString& candidate : candidates) {
            TTranslation& t = w->Translations.GetItem(w->Translations.Add());
            // One candidate can hold several lines: "a|b" becomes the two entries "a" and "b" of
            // the same translation.
            t.Words = candidate.split(u'|');
        }
        // The first candidate becomes the current one; an empty list leaves the word's choice as
        // it was.
        if (!candidates.isEmpty()) w->CurrentTranslation = 0;
    }
    return *this;
}

SentenceBuilder& SentenceBuilder::set(const std::function<void(TBaseExprWord&)>& values) {
    if (TBaseExprWord* w = last()) values(*w);
    return *this;
}

SentenceBuilder& SentenceBuilder::group(int first, int last, int groupType, TGroupKind kind,
                                        std::initializer_list<TGroupFlag> flags) {
    TBaseExprWords* list = words();
    const int g = list->AddGroup(first, groupType);
    // A group the word list refuses is left out silently, so check groupsOf when a test depends on
    // it.
    if (g < 0) return *this;
    TBaseExprGroup* added = list->GetGroup(g);
    // AddGroup is told only the first word; the end, kind and flags are set on the group it made.
    added->SetLast(last);
    added->Kind = kind;
    for (TGroupFlag flag : flags)
        added->IncludeFlag(flag);
    return *this;
}

SentenceBuilder& SentenceBuilder::nested(const std::function<void(SentenceBuilder&)>& fill) {
    if (TBaseExprWord* w = last()) {
        w->EnsureSubExpressions();
        // The inner builder adds a sentence to the list under the last word. The outer builder's
        // last word stays the same, so chaining can go on after it.
        SentenceBuilder inner(*NestedSentences(w));
        fill(inner);
    }
    return *this;
}

SentenceBuilder& SentenceBuilder::sentenceTexts(const QString& before, const QString& after) {
    words()->TextBefore = before;
    words()->TextAfter = after;
    return *this;
}

QStringList wordTexts(TBaseExprWords& words) {
    QStringList texts;
    for (int i = 0; i < words.GetCount(); ++i)
        texts << words.WordAt(i)->Text;
    return texts;
}

QString punctuationOf(TBaseExprWords& words) {
    QStringList items;
    // Each word prints the record's text before it and after it, so a blank after-text shows up in
    // addition to the joining blank.
    for (int i = 0; i < words.GetCount(); ++i) {
        const TBeforeAfter& record = words.GetBeforeAfter(i);
        items << record.Before + u'|' + words.WordAt(i)->Text + u'|' + record.After;
    }
    return items.join(u' ');
}

QString groupsOf(TBaseExprWords& words) {
    QStringList items;
    for (int g = 0; g < words.GetGroupCount(); ++g) {
        const TBaseExprGroup* group = words.GetGroup(g);
        items << QStringLiteral("%1-%2:%3").arg(group->First).arg(group->Last).arg(group->GroupType);
    }
    return items.join(u' ');
}

} // namespace wf::testing
