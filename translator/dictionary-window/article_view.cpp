#include "translator/dictionary-window/article_view.h"

#include "foundation/language/language_table.h"
#include "foundation/ui/rich_text_routines.h"
#include "platform/rich_text_view.h"
#include "translator/dictionary-articles/article_builder.h"

namespace wf {

namespace {

constexpr int TwipsPerPoint = 20;

// Pieces of one look are inserted together (the article has a thousand pieces, each insertion costs a
// format merge): a run joins the pending text when its style, small flag and language are the pending
// ones and its language's conversion works character by character (all but Russian and Arabic, whose
// internal spelling has letter groups and marks).
struct PendingText {
    RichTextView* view = nullptr;
    QString text;
    int style = -1;
    bool small = false;
    int language = 0;

    bool joins(const TArticleRun& run) const {
        return !text.isEmpty() && run.Style == style && run.Small == small && run.Language == language &&
               language != LanguageRussian && language != LanguageArabic;
    }
    void flush() {
        if (!text.isEmpty()) AppendStyledEntryText(view, text, style, language, false, false, small);
        text.clear();
    }
};

} // namespace

void AppendArticleRuns(RichTextView* view, const TArticleBuilder& article) {
    if (!view) return;
    view->setSelection(view->length(), 0);
    // The article view is read-only: writable once for the whole article, not for every piece.
    const bool readOnly = view->isReadOnly();
    if (readOnly) view->setReadOnly(false);
    PendingText pending;
    pending.view = view;
    for (const TArticleRun& run : article.Runs()) {
        switch (run.Kind) {
        case TArticleRunKind::Text:
            if (!pending.joins(run)) {
                pending.flush();
                pending.style = run.Style;
                pending.small = run.Small;
                pending.language = run.Language;
            }
            pending.text += run.Text;
            break;
        case TArticleRunKind::Blank:
            // Blanks take the attributes of the piece before: they join it.
            if (!pending.text.isEmpty() && pending.language != LanguageRussian &&
                pending.language != LanguageArabic) {
                pending.text += run.Text;
            } else {
                pending.flush();
                InsertText(view, run.Text);
            }
            break;
        case TArticleRunKind::ParagraphEnd:
            pending.flush();
            InsertText(view, QStringLiteral("\r"));
            break;
        case TArticleRunKind::Indent: {
            pending.flush();
            RichTextParagraphFormat format = view->paragraphFormat();
            format.leftIndentTwips = run.LeftIndentPoints * TwipsPerPoint;
            format.firstLineIndentTwips = (run.FirstLineIndentPoints - run.LeftIndentPoints) * TwipsPerPoint;
            view->setParagraphFormat(format);
            break;
        }
        }
    }
    pending.flush();
    if (readOnly) view->setReadOnly(true);
}

} // namespace wf
