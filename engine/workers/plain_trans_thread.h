#pragma once

// TCustomTransThreadPlain: translates one plain text (SourceText) into ResultText, sentence by sentence
// and word by word, optionally with the word-alignment markup. The document workers derive from it,
// supply the steps and call TranslateText for each piece of their document.

#include "engine/workers/trans_threads.h"

#include <functional>

namespace wf {

class TCustomTransThreadPlain : public TCustomTransThread2 {
public:
    explicit TCustomTransThreadPlain(QObject* parent = nullptr);
    ~TCustomTransThreadPlain() override;

    // Splits SourceText whole and translates it into ResultText. Needs the sentence list of the run.
    void TranslateText();
    // Appends the target text of a sentence (and of the sentences nested under its words) to ResultText.
    void EmitExpression(TBaseExpression& sentence, int depth, int index);

    // Called with each sentence after its words were written, before it is finished (diagnostic tools).
    std::function<void(TBaseExpression&)> OnSentenceDone;

protected:
    // Runs after each written word when ReportWords is on (on the main thread with SynchronizeEvents).
    virtual void WordStep() = 0;

private:
    void ReportWord();
    // Set while the plain text of a sentence is emitted for the markup's opening element: no word is
    // reported twice.
    bool m_silent = false;
};

} // namespace wf
