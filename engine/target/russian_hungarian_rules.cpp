// The Russian extended preposition forms ("v vtornik" -> "vo vtornik", in the engine's transliteration)
// and the Hungarian article "a" or "az" by the sound that follows it.

#include "engine/target/target_rules.h"

#include "dictionary/rules/preposition_rules.h"
#include "engine/engine_codes.h"
#include "engine/sentences/base_expression.h"
#include "engine/target/target_text.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "foundation/text/case_patterns.h"
#include "foundation/text/text_primitives.h"

namespace wf {

using namespace Qt::StringLiterals;

namespace {

// The source words whose Hungarian rendering is the article.
const QString HungarianArticleSources = u"<the><my><your><thy><his><her><her1><its><our><their>"_s;
// Both cases are listed because the following output is tested as written, without lower-casing
// it.
const QString HungarianVowels = u"aáeéoóöőiíuúüűAÁEÉOÓÖŐIÍUÚÜŰ"_s;

} // namespace

void UseRussianPrepositionForms(TBaseExpression& sentence) {
    if (sentence.TargetLanguage != TargetRussian) return;
    TBaseExprWords& words = *sentence.GetWords();
    for (int i = 0; i + 1 < words.GetCount(); ++i) {
        TBaseExprWord& word = *words.WordAt(i);
        const QString preposition = word.OutputText.toLower();
        if (preposition.isEmpty()) continue;
        // Words without output are skipped, since the sound that matters is that of the next word
        // actually written.
        int next = -1;
        for (int j = i + 1; j < words.GetCount() && next < 0; ++j)
            if (words.WordAt(j)->ProducesOutput) next = j;
        if (next < 0) continue;
        const TBaseExprWord& following = *words.WordAt(next);
        // The result is only the part to append, "o" for "v" before "vtornik"; an empty one leaves
        // the preposition unchanged.
        const QString ending =
            RussianPrepositionForm(preposition, following.OutputText.toLower(), following.BaseForm.toLower());
        if (ending.isEmpty()) continue;
        // The form is built from the lower-cased preposition, so the case pattern of the source
        // word has to be applied again.
        word.OutputText = ApplyCasePattern(preposition + ending, target::SourceCasePattern(word), false);
    }
}

void UseHungarianArticleForm(TBaseExpression& sentence) {
    if (sentence.TargetLanguage != TargetHungarian) return;
    TBaseExprWords& words = *sentence.GetWords();
    for (int i = 0; i + 1 < words.GetCount(); ++i) {
        TBaseExprWord& word = *words.WordAt(i);
        if (!word.ProducesOutput || !target::InTagList(word.BaseForm, HungarianArticleSources)) continue;
        const QString article = word.OutputText.toLower();
        // Possessives such as "my" are in the source list too, so only an output that is exactly
        // the article is replaced.
        if (article != u"a"_s && article != u"az"_s) continue;
        const QString next = TrimLeftChars(words.WordAt(i + 1)->OutputText, u" ");
        // The first letter decides: "alma" gives "az" and "ház" gives "a". An empty next output
        // also gives "a".
        QString form = !next.isEmpty() && HungarianVowels.contains(next.at(0)) ? u"az"_s : u"a"_s;
        // The length test keeps a one-letter source word out of this branch, because one capital
        // does not show that the text is in capitals; such a word can still be capitalised below.
        if (word.HadUpperCase() && word.Text.size() > 1)
            form = form.toUpper();
        else if (word.WasCapitalizedOrStartsSentence())
            form = CapitalizeText(form, true);
        word.OutputText = form;
    }
}

} // namespace wf
