#include "translator/dictionary-window/article_view.h"

#include "foundation/ui/rich_text_routines.h"
#include "platform/rich_text_view.h"
#include "translator/dictionary-articles/article_builder.h"

namespace wf {

namespace {
constexpr int TwipsPerPoint = 20;
}

void AppendArticleRuns(RichTextView* view, const TArticleBuilder& article) {
    if (!view) return;
    view->setSelection(view->length(), 0);
    for (const TArticleRun& run : article.Runs()) {
        switch (run.Kind) {
        case TArticleRunKind::Text:
            AppendStyledEntryText(view, run.Text, run.Style, run.Language, false, false, run.Small);
            break;
        case TArticleRunKind::Blank: InsertText(view, run.Text); break;
        case TArticleRunKind::ParagraphEnd: InsertText(view, QStringLiteral("\r")); break;
        case TArticleRunKind::Indent: {
            RichTextParagraphFormat format = view->paragraphFormat();
            format.leftIndentTwips = run.LeftIndentPoints * TwipsPerPoint;
            format.firstLineIndentTwips = (run.FirstLineIndentPoints - run.LeftIndentPoints) * TwipsPerPoint;
            view->setParagraphFormat(format);
            break;
        }
        }
    }
}

} // namespace wf
