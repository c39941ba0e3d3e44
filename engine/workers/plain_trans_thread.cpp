/*
 * Turns the source text into target text sentence by sentence. TranslateText splits SourceText
 * into the run's sentence list, takes each sentence through Analyze and Transfer, lets
 * EmitExpression append its words to ResultText, and then finishes it. EmitExpression calls itself
 * for the sentences nested under a word, so the whole tree lands in the one ResultText. The list
 * must exist beforehand: Execute of the base class creates it before AfterListStep1.
 */
#include "engine/workers/plain_trans_thread.h"

#include "engine/sentences/base_expression.h"
#include "engine/sentences/expressions.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "foundation/encodings/html_text.h"
#include "foundation/language/internal_spelling.h"
#include "foundation/language/language_table.h"

namespace wf {

TCustomTransThreadPlain::TCustomTransThreadPlain(QObject* parent) : TCustomTransThread2(parent) {}

TCustomTransThreadPlain::~TCustomTransThreadPlain() = default;

void TCustomTransThreadPlain::TranslateText() {
    // Emptied with its room kept: a text is written into it without growing it step by step again (a
    // copy the caller kept of the last text stays its own).
    ResultText.resize(0);
    if (!Expressions) return;
    // These may still point at sentences of the former text, so they are cleared before the list
    // is emptied.
    CurrentSentence = nullptr;
    EmittedSentence = nullptr;
    CurrentWord = nullptr;
    Expressions->Clear();
    Expressions->SplitText(SourceText, true, 0, StartMark, EndMark, WithSource, -1);
    for (int n = 0; n < Expressions->GetCount(); ++n) {
        TBaseExpression* sentence = Expressions->GetItem(n);
        if (!sentence) continue;
        CurrentSentence = sentence;
        sentence->Analyze(0);
        // A stop during the analysis leaves the loop before anything of this sentence is written;
        // the sentences before it stay in ResultText.
        if (Terminated()) break;
        sentence->Transfer();
        EmitExpression(*sentence, 0, 0);
        if (OnSentenceDone) OnSentenceDone(*sentence);
        sentence->Finish();
    }
}

void TCustomTransThreadPlain::ReportWord() {
    if (m_silent || !ReportWords) return;
    Synchronize([this] { WordStep(); });
}

void TCustomTransThreadPlain::EmitExpression(TBaseExpression& sentence, int depth, int index) {
    // False during the silent pass, nested sentences included, which is what makes that pass yield
    // plain text.
    const bool markup = AlignmentMarkup && !m_silent;
    // The opening element carries the whole translation as an attribute, so the sentence is
    // emitted twice: first silently into an emptied ResultText, then with markup. With "A" already
    // there and "B" as the translation, the second pass starts from "A" followed by an opening
    // element whose trans is "B".
    if (markup && depth == 0) {
        const QString before = ResultText;
        ResultText.clear();
        m_silent = true;
        EmitExpression(sentence, 0, 0);
        m_silent = false;
        const QString plain = ResultText;
        // The two-argument arg fills both places at once, so a %2 within the source text is not
        // taken for a placeholder.
        ResultText = before + QStringLiteral("<wyp src=\"%1\" trans=\"%2\">")
                                  .arg(EscapeHtmlText(sentence.SourceText), EscapeHtmlText(plain));
    }
    EmittedSentence = &sentence;
    TBaseExprWords* words = sentence.GetWords();
    if (!words) return;
    if (markup)
        ResultText += QStringLiteral("<pw id=\"%1-%2\"><ws>").arg(depth).arg(index) +
                      EscapeHtmlText(words->TextBefore) + QStringLiteral("</ws>");
    else
        ResultText += words->TextBefore;

    const int count = words->GetCount();
    bool stopped = false;
    for (int i = 0; i < count; ++i) {
        // The first word is written even when a stop was asked for; the stop is tested before each
        // later word.
        if (i > 0 && Terminated()) {
            stopped = true;
            break;
        }
        TBaseExprWord* word = words->WordAt(i);
        CurrentWord = word;
        CurrentWordIndex = i;
        const bool transliterated =
            word->OutputLanguage == LanguageRussian || word->OutputLanguage == LanguageArabic;
        if (!markup && !transliterated) {
            // The plain text: the word's pieces go straight to the result, without a joined copy.
            if (MarkUnknown && !UnknownMark.isEmpty() && word->Guessed) ResultText += UnknownMark;
            word->AppendOutputText(ResultText);
        } else {
            QString w = word->GetOutputText();
            if (transliterated) w = TranslitToScriptFor(w, word->OutputLanguage);
            if (MarkUnknown && !UnknownMark.isEmpty() && word->Guessed) ResultText += UnknownMark;
            if (markup) {
                ResultText += QStringLiteral("<ws txt=\"%1\" ").arg(EscapeHtmlText(word->Text));
                if (word->SourceToken != word->Text)
                    ResultText += QStringLiteral("orig=\"%1\" ").arg(EscapeHtmlText(word->SourceToken));
                ResultText += QStringLiteral("base=\"%1\">").arg(EscapeHtmlText(word->BaseForm)) +
                              EscapeHtmlText(w) + QStringLiteral("</ws>");
            } else {
                ResultText += w;
            }
        }
        ReportWord();
        if (TExpressions* list = NestedSentences(word)) {
            for (int k = 0; k < list->GetCount(); ++k)
                if (TBaseExpression* nested = list->GetItem(k)) EmitExpression(*nested, depth + 1, k);
            // The nested calls moved this to their own sentences; the next words belong to this
            // one again.
            EmittedSentence = &sentence;
        }
    }
    if (stopped) return;
    if (markup)
        ResultText += QStringLiteral("<we>") + EscapeHtmlText(words->TextAfter) + QStringLiteral("</we></pw>");
    else
        ResultText += words->TextAfter;
    if (markup && depth == 0) ResultText += QStringLiteral("</wyp>");
}

} // namespace wf
