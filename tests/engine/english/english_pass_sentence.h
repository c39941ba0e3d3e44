#pragma once

// A sentence of the English analysis for pass tests (the shared English builder makes helper sentences,
// which lack the passes), built word by word: each word is looked up in the text's pair, then takes the
// given text, class and category; the noun groups follow the words.

#include "engine/english/analysis.h"
#include "tests/engine/support/group_kind_arg.h"

#include "engine/sentences/expressions.h"
#include "engine/sentences/sentence_state.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "foundation/language/language_table.h"
#include "tests/engine/support/english_builder.h"

#include <QStringList>

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

namespace wf::testing {

struct Word {
    const char16_t* text;
    TWordClass wordClass;
    TCategory category;
    std::function<void(TExprWordEn&)> values = {};
};
struct Group {
    int first;
    int last;
    testing::TKindArg kind;
    TCase targetCase = CaseNone;
    std::vector<TGroupFlag> flags = {};
};

class Sentence {
public:
    Sentence(EnglishText& text, std::initializer_list<Word> words, std::initializer_list<Group> groups)
        : target(text.Target) {
        TExpressions& list = *text.List;
        const int index = list.AppendExpression(std::make_unique<TExpressionEn>(&list));
        s = static_cast<TExpressionEn*>(list.GetItem(index));
        s->TargetLanguage = quint8(text.Target);
        s->GetWords()->TargetLanguage = quint8(text.Target);
        add(std::vector<Word>(words), std::vector<Group>(groups));
    }
    void add(const std::vector<Word>& words, const std::vector<Group>& groups) {
        TBaseExprWords& ws = *s->GetWords();
        for (const Word& item : words) {
            std::unique_ptr<TBaseExprWord> w = ws.CreateWord();
            w->WordList = &ws;
            const QString t = QString::fromUtf16(item.text);
            w->Text = w->SourceToken = w->SurfaceText = w->BaseForm = t;
            w->SourceLanguage = LanguageEnglish;
            w->TargetLanguage = quint8(target);
            w->LookUp(t, false, false);
            w->Text = w->BaseForm = t;
            w->WordClass = item.wordClass;
            w->Category = item.category;
            const int at = ws.AppendWord(std::move(w), QString(), QStringLiteral(" "));
            if (at == 0) ws.WordAt(0)->AddFeature(FeatClauseStart);
            if (item.values) item.values(*static_cast<TExprWordEn*>(ws.WordAt(at)));
        }
        for (const Group& g : groups) {
            const int gi = ws.AddGroup(g.first, GroupTypeNoun);
            TBaseExprGroup* added = ws.GetGroup(gi);
            added->SetLast(g.last);
            added->Kind = g.kind;
            added->TargetCase = g.targetCase;
            for (TGroupFlag flag : g.flags)
                added->IncludeFlag(flag);
        }
    }
    // Runs one analysis step under a trace and returns the blocks the trace wrote (one for a step that
    // changed a word, none for one that did not).
    QStringList tracedStep(QStringView step) {
        QStringList blocks;
        TStepTrace trace;
        trace.Write = [&blocks](const QString& block) { blocks << block; };
        SetActiveStepTrace(&trace);
        s->RunStep(step);
        SetActiveStepTrace(nullptr);
        return blocks;
    }
    TBaseExprWord* word(int i) const { return s->GetWords()->WordAt(i); }
    TCase groupCase(int i) const { return word(i)->GetGroup()->TargetCase; }
    TExpressionEn* s = nullptr;
    int target = 0;
};

} // namespace wf::testing
