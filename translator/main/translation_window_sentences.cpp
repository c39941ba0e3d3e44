// The sentence-by-sentence view of a tab: every tracked source sentence beside its translation, each pair
// starting on the same display line of both panes with a blank line after it. It is a snapshot of the last
// translation, rebuilt whenever the panes' width changes the wrapping.

#include "foundation/base/ask_interface.h"
#include "foundation/product/product_record.h"
#include "foundation/tracking/track_window.h"
#include "platform/rich_text_view.h"
#include "program-ui/interface_texts.h"
#include "translator/main/translation_window.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cmath>
#include <new>

namespace wf {

namespace {
// Used twice: as the left column's own minimum width and as the floor when layoutSentencePanes
// divides the room.
constexpr int MinimumLeftWidth = 50;

// The display lines a paragraph of text takes in the pane at its present width.
int displayLines(const QTextEdit* pane, const QString& text) {
    // An empty paragraph still takes one line on screen, so it counts as one; counting 0 would add
    // one line of padding too many beside it.
    if (text.isEmpty()) return 1;
    const QTextDocument* document = pane->document();
    // The document keeps its margin on both sides, so the text wraps in less than the viewport's
    // width. The floor of 1 keeps the line width positive in a very narrow pane.
    const qreal width = std::max<qreal>(1, pane->viewport()->width() - 2 * document->documentMargin());
    QTextLayout layout(text, document->defaultFont());
    QTextOption option = document->defaultTextOption();
    // Must stay the same wrap mode that buildSentenceView gives the panes; otherwise the count
    // differs from what is shown and the pairs drift apart.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    int lines = 0;
    layout.beginLayout();
    // Each line takes its share of the text only once its width is set; createLine returns an
    // invalid line when the text is used up.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        ++lines;
    }
    layout.endLayout();
    return std::max(1, lines);
}
} // namespace

void TfraTranslationWindow::buildSentenceView() {
    // The widgets are made once, on the first switch to the view, and reused afterwards.
    if (pnlZdania) return;
    pnlZdania = new QWidget(this);
    pnlZdania->setObjectName(QStringLiteral("pnlZdania"));
    auto* layout = new QVBoxLayout(pnlZdania);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    splZdania = new QSplitter(Qt::Horizontal, pnlZdania);
    splZdania->setObjectName(QStringLiteral("splZdania"));
    splZdania->setChildrenCollapsible(false);
    layout->addWidget(splZdania, 1);
    // Header and pane are references to the member pointers, so each call fills in the members of
    // its side. The close button goes to the right side alone.
    const auto side = [this](QLabel*& header, QTextEdit*& pane, bool left) {
        auto* column = new QWidget(splZdania);
        auto* columnLayout = new QVBoxLayout(column);
        columnLayout->setContentsMargins(0, 0, 0, 0);
        columnLayout->setSpacing(0);
        auto* bar = new QFrame(column);
        bar->setFrameShape(QFrame::StyledPanel);
        auto* barLayout = new QHBoxLayout(bar);
        barLayout->setContentsMargins(4, 1, 4, 1);
        header = new QLabel(bar);
        QFont bold = header->font();
        bold.setBold(true);
        header->setFont(bold);
        barLayout->addWidget(header, 1);
        if (!left) {
            btnZdaniaZamknij = new QToolButton(bar);
            btnZdaniaZamknij->setObjectName(QStringLiteral("btnZdaniaZamknij"));
            btnZdaniaZamknij->setAutoRaise(true);
            btnZdaniaZamknij->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
            connect(btnZdaniaZamknij, &QToolButton::clicked, this, [this] { SetSentenceView(false); });
            barLayout->addWidget(btnZdaniaZamknij);
        }
        columnLayout->addWidget(bar);
        pane = new QTextEdit(column);
        pane->setAcceptRichText(false);
        pane->setLineWrapMode(QTextEdit::WidgetWidth);
        pane->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        pane->setReadOnly(!CurrentAppConst().TestBuild);
        // Disabled until SetSentenceView turns the view on. AlignSentenceView reads the left
        // pane's enabled state as the sign that the view is in use.
        pane->setEnabled(false);
        // Both objects need the filter: key presses arrive at the text edit itself, while wheel
        // and resize events arrive at its viewport.
        pane->installEventFilter(this);
        pane->viewport()->installEventFilter(this);
        columnLayout->addWidget(pane, 1);
        if (left) column->setMinimumWidth(MinimumLeftWidth);
    };
    side(pnlZdaniaLeftStatus, redZdaniaLeft, true);
    side(pnlZdaniaRightStatus, redZdaniaRight, false);
    btnZdaniaZamknij->setEnabled(false);
    // Both headers as high as the one with the close button, so that the panes start level.
    const int barHeight = std::max(pnlZdaniaLeftStatus->parentWidget()->sizeHint().height(),
                                   pnlZdaniaRightStatus->parentWidget()->sizeHint().height());
    pnlZdaniaLeftStatus->parentWidget()->setFixedHeight(barHeight);
    pnlZdaniaRightStatus->parentWidget()->setFixedHeight(barHeight);
    // The panes scroll together, whichever way one is moved.
    QScrollBar* leftBar = redZdaniaLeft->verticalScrollBar();
    QScrollBar* rightBar = redZdaniaRight->verticalScrollBar();
    // The two connections do not circle endlessly, because setValue emits valueChanged only when
    // the value really changes.
    connect(leftBar, &QScrollBar::valueChanged, rightBar, &QScrollBar::setValue);
    connect(rightBar, &QScrollBar::valueChanged, leftBar, &QScrollBar::setValue);
    // Keeps the share the user dragged to, so that later resizes restore it. With a splitter 800
    // wide and a left pane of 300, 37.5 is rounded to 38 per cent.
    connect(splZdania, &QSplitter::splitterMoved, this, [this] {
        if (!isVisible() || splZdania->width() <= 0) return;
        WindowSentencesRatio = int(std::lround(splZdania->sizes().value(0) * 100.0 / splZdania->width()));
        WindowSentencesLeftWidth = splZdania->sizes().value(0);
    });
    pnlZdania->installEventFilter(this);
    // The local variable named layout hides the window's own layout() here, hence the qualified
    // call. The cast is unchecked: the window's layout has to be a QVBoxLayout.
    static_cast<QVBoxLayout*>(QFrame::layout())->addWidget(pnlZdania);
    pnlZdania->hide();
    ApplySentenceViewTexts();
}

void TfraTranslationWindow::ApplySentenceViewTexts() {
    // Does nothing before the view exists; buildSentenceView calls it at its end, so the headers
    // get their texts then.
    if (!pnlZdania) return;
    pnlZdaniaLeftStatus->setText(text(TGuiText::SourceSentence));
    pnlZdaniaRightStatus->setText(text(TGuiText::ResultSentence));
}

void TfraTranslationWindow::SetSentenceView(bool on) {
    if (on == SentenceView) return;
    SentenceView = on;
    // During a translation only the flag changes; the widgets stay as they are.
    if (Translating) return;
    buildSentenceView();
    if (on) {
        btnZdaniaZamknij->setEnabled(true);
        redZdaniaLeft->setEnabled(true);
        redZdaniaRight->setEnabled(true);
        redTop->setEnabled(false);
        redBottom->setEnabled(false);
        pnlTransMain->hide();
        pnlZdania->show();
        // The room is divided before the filling, because FillSentenceView measures the wrapping
        // at the panes' present widths.
        layoutSentencePanes();
        // FillSentenceView empties the panes first and sets the new texts last, so a failure while
        // the pairs are gathered leaves both panes empty. The view stays on after the message.
        try {
            FillSentenceView();
        } catch (const std::bad_alloc&) {
            ask(text(TGuiText::OutOfMemory), AskKindOk);
        } catch (...) {
            ask(text(TGuiText::UnknownError), AskKindOk);
        }
        redZdaniaLeft->setFocus();
    } else {
        btnZdaniaZamknij->setEnabled(false);
        // A font chosen for the view lasts while it is shown.
        SentenceFontFamily.clear();
        redZdaniaLeft->clear();
        redZdaniaRight->clear();
        // Disabling the left pane also makes an AlignSentenceView call that is still queued return
        // without refilling the closed view.
        redZdaniaLeft->setEnabled(false);
        redZdaniaRight->setEnabled(false);
        redTop->setEnabled(true);
        redBottom->setEnabled(true);
        pnlZdania->hide();
        pnlTransMain->show();
        redTop->setFocus();
        ActivateEditor(SourceEditor);
    }
}

void TfraTranslationWindow::layoutSentencePanes() {
    if (!pnlZdania || pnlZdania->width() <= 0) return;
    const int total = splZdania->width() - splZdania->handleWidth();
    // With 795 pixels to share, 40 per cent gives 318; 5 per cent gives 40, which is raised to 50.
    const int left = std::max(MinimumLeftWidth, int(std::lround(total * WindowSentencesRatio / 100.0)));
    splZdania->setSizes({left, std::max(0, total - left)});
}

void TfraTranslationWindow::FillSentenceView() {
    if (!pnlZdania) return;
    redZdaniaLeft->clear();
    redZdaniaRight->clear();
    // The fonts come before the measuring, since displayLines wraps with each document's default
    // font.
    applySentencePaneFonts();
    // Sentences stand one per paragraph; each side gets empty paragraphs until both have as many display
    // lines, then one blank line parts the pairs.
    QStringList left;
    QStringList right;
    const TTrackWindow& sourceTrack = *TDaneOkien[SourceEditor].Track;
    const TTrackWindow& targetTrack = *TDaneOkien[TargetEditor].Track;
    // Segments are paired by their index in the two lists; those beyond the shorter list have no
    // partner and are left out.
    const int pairs = std::min(sourceTrack.Count(), targetTrack.Count());
    for (int i = 0; i < pairs; ++i) {
        // A negative start means the segment has no place in the window's text. TTranslatorThread
        // stores -1 for the source when SourceNotUpper is set; the translation then stands beside
        // an empty line.
        const TTrackSegment source = sourceTrack.SegmentOfList(i);
        const TTrackSegment target = targetTrack.SegmentOfList(i);
        const QString sourceText =
            source.start < 0 ? QString()
                             : SourceView().textRange(source.start, source.end - source.start).trimmed();
        const QString targetText =
            target.start < 0 ? QString()
                             : TargetView().textRange(target.start, target.end - target.start).trimmed();
        const int leftLines = displayLines(redZdaniaLeft, sourceText);
        const int rightLines = displayLines(redZdaniaRight, targetText);
        left << sourceText;
        right << targetText;
        // At most one of the two loops adds anything. With 1 line on the left and 3 on the right,
        // the left gets two empty paragraphs; with the separator both sides then take 4 lines.
        for (int n = leftLines; n < rightLines; ++n)
            left << QString();
        for (int n = rightLines; n < leftLines; ++n)
            right << QString();
        left << QString();
        right << QString();
    }
    // Font and widths are noted before the texts go in, as the ones the padding was measured with.
    // If the new text brings up a scroll bar and narrows a viewport, AlignSentenceView sees the
    // difference and fills again.
    FilledFont = redZdaniaLeft->document()->defaultFont();
    FilledWidth = redZdaniaLeft->viewport()->width();
    FilledRightWidth = redZdaniaRight->viewport()->width();
    redZdaniaLeft->setPlainText(left.join(u'\n'));
    redZdaniaRight->setPlainText(right.join(u'\n'));
    redZdaniaLeft->moveCursor(QTextCursor::Start);
    redZdaniaRight->moveCursor(QTextCursor::Start);
}

void TfraTranslationWindow::applySentencePaneFonts() {
    // The editors' fonts (the edition font of each language), or the one the user chose for the view.
    QFont left = redTop->document()->defaultFont();
    QFont right = redBottom->document()->defaultFont();
    if (!SentenceFontFamily.isEmpty()) {
        for (QFont* font : {&left, &right}) {
            font->setFamilies({SentenceFontFamily});
            // pointSizeF gives -1 for a font sized in pixels; the editor's own size is then kept.
            if (SentenceFontSize > 0) font->setPointSizeF(SentenceFontSize);
            font->setBold(SentenceFontBold);
            font->setItalic(SentenceFontItalic);
        }
    }
    redZdaniaLeft->document()->setDefaultFont(left);
    redZdaniaRight->document()->setDefaultFont(right);
}

void TfraTranslationWindow::AlignSentenceView() {
    // A new width, or a new font of the left pane (the format bar's), wraps the sentences anew: the panes
    // are filled again, and a new font stays theirs while the view is shown.
    if (!pnlZdania || !redZdaniaLeft->isEnabled()) return;
    const QFont font = redZdaniaLeft->document()->defaultFont();
    const bool newFont = font != FilledFont;
    // The left pane's font becomes the choice for both panes, through applySentencePaneFonts. The
    // refill stores it as FilledFont, so the next call no longer takes it for new.
    if (newFont) {
        SentenceFontFamily = font.family();
        SentenceFontSize = font.pointSizeF();
        SentenceFontBold = font.bold();
        SentenceFontItalic = font.italic();
    }
    if (!newFont && redZdaniaLeft->viewport()->width() == FilledWidth &&
        redZdaniaRight->viewport()->width() == FilledRightWidth)
        return;
    const bool focused = redZdaniaLeft->hasFocus();
    FillSentenceView();
    if (focused) redZdaniaLeft->setFocus();
}

bool TfraTranslationWindow::sentenceViewEvent(QObject* watched, QEvent* event) {
    // The filters are installed while the view is still being built, so an event can come before
    // both panes exist.
    if (!pnlZdania || !redZdaniaLeft || !redZdaniaRight) return false;
    const bool pane = watched == redZdaniaLeft || watched == redZdaniaRight;
    const bool viewport = watched == redZdaniaLeft->viewport() || watched == redZdaniaRight->viewport();
    if (watched == pnlZdania && event->type() == QEvent::Resize) {
        layoutSentencePanes();
        return false;
    }
    // Each viewport queues its own call; when both were resized, the second normally finds the
    // widths already matching and returns.
    if (viewport && event->type() == QEvent::Resize) {
        // After the layout settles, so that both panes have their new widths.
        QMetaObject::invokeMethod(
            this, [this] { AlignSentenceView(); }, Qt::QueuedConnection);
        return false;
    }
    // Any vertical turn moves one whole page, whatever its size: a delta of 120 goes a page up,
    // -120 a page down. The event is consumed, so the pane does not scroll by itself as well.
    if (viewport && event->type() == QEvent::Wheel && SentenceView) {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        const int delta = wheel->angleDelta().y();
        if (delta != 0) scrollSentencePanes(delta > 0 ? -1 : 1);
        return true;
    }
    if (pane && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Checked before the test-build exception, so the page keys move both panes together there
        // too.
        if (key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown) {
            scrollSentencePanes(key->key() == Qt::Key_PageUp ? -1 : 1);
            return true;
        }
        // The panes show a snapshot: only copying is let through, except in test builds.
        if (CurrentAppConst().TestBuild || key->matches(QKeySequence::Copy) ||
            key->matches(QKeySequence::SelectAll))
            return false;
        // Swallows the remaining keys, the arrow keys among them.
        return true;
    }
    return false;
}

// Only the sign of pages counts: each call moves one page, and the scroll bar stops at its ends.
void TfraTranslationWindow::scrollSentencePanes(int pages) {
    // The right pane follows the left one's scroll bar.
    redZdaniaLeft->verticalScrollBar()->triggerAction(pages < 0 ? QAbstractSlider::SliderPageStepSub
                                                                : QAbstractSlider::SliderPageStepAdd);
}

} // namespace wf
