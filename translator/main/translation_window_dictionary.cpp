// The dictionary panel of a translation tab and the dictionary hints over its source.

#include "translator/dictionary-window/dictionary_window_interface.h"
#include "translator/main/background_opening.h"
#include "program-ui/interface_texts.h"
#include "translator/main/translation_window.h"

#include "foundation/encodings/text_formats.h"
#include "foundation/language/language_table.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/text/letter_classes.h"
#include "foundation/ui/desktop_widgets.h"
#include "foundation/ui/rich_text_routines.h"
#include "platform/rich_text_view.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

namespace wf {

namespace {

// The panel remembers this many looked-up texts.
constexpr int PanelHistorySize = 20;
// The typed lookup waits this long after the last change of the search edit.
constexpr int TypedLookupDelayMs = 300;

// A punctuation mark the language lets end a word (an abbreviation's dot, say): the word under the mouse
// may carry it where the dictionary has the word without it.
bool isTrailingPunctuation(QChar ch, int language) {
    return LangConsts(language).WordEndMarks.contains(ch);
}

} // namespace

void TfraTranslationWindow::buildDictionaryControls() {
    auto* layout = new QVBoxLayout(pnlDictionary);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    edtSlownik = new QLineEdit(pnlDictionary);
    edtSlownik->setObjectName(QStringLiteral("edtSlownik"));
    edtSlownik->setClearButtonEnabled(true);
    layout->addWidget(edtSlownik);
    redTransSlownik = new QTextEdit(pnlDictionary);
    redTransSlownik->setObjectName(QStringLiteral("redTransSlownik"));
    redTransSlownik->setReadOnly(true);
    redTransSlownik->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    layout->addWidget(redTransSlownik, 1);
    if (TransSettings) edtSlownik->installEventFilter(new TMappedKeyFilter(*TransSettings, edtSlownik));

    tmrSlownik = new QTimer(this);
    tmrSlownik->setSingleShot(true);
    tmrSlownik->setInterval(TypedLookupDelayMs);
    connect(tmrSlownik, &QTimer::timeout, this, [this] { tmrSlownikTimer(); });
    connect(edtSlownik, &QLineEdit::textChanged, this, [this] { edtSlownikChange(); });
    // The panel shows no selection, except the line chosen in the automatic correction.
    connect(redTransSlownik, &QTextEdit::selectionChanged, this, [this] {
        if (Autocorrection && WordLocked) return;
        QTextCursor cursor = redTransSlownik->textCursor();
        if (!cursor.hasSelection()) return;
        cursor.clearSelection();
        redTransSlownik->setTextCursor(cursor);
    });

    // Hints, the popup and the automatic correction follow the mouse over the editors and the panel.
    for (QTextEdit* editor : {redTop, redBottom, redTransSlownik}) {
        editor->viewport()->setMouseTracking(true);
        editor->viewport()->installEventFilter(this);
    }
    // The panel's copy leaves the article's hidden text out.
    redTransSlownik->installEventFilter(this);

    // The meanings popup's fixed items between pmiPrzerwa and the encyclopedia submenu.
    QList<QAction*> items = pmnZnaczenia->actions();
    QAction* before = items.size() > 1 ? items.at(1) : nullptr;
    pmiTlumaczZawsze = new QMenu(pmnZnaczenia);
    pmiTlumaczZawsze->setObjectName(QStringLiteral("pmiTlumaczZawsze"));
    pmiTlumaczProfil = new QMenu(pmnZnaczenia);
    pmiTlumaczProfil->setObjectName(QStringLiteral("pmiTlumaczProfil"));
    pmiKonwersja = new QMenu(pmnZnaczenia);
    pmiKonwersja->setObjectName(QStringLiteral("pmiKonwersja"));
    pmnZnaczenia->insertMenu(before, pmiTlumaczZawsze);
    pmnZnaczenia->insertMenu(before, pmiTlumaczProfil);
    pmiKonwersjaBreak = pmnZnaczenia->insertSeparator(before);
    pmnZnaczenia->insertMenu(before, pmiKonwersja);
    pmiKonwersjaBreak->setVisible(false);
    pmiKonwersja->menuAction()->setVisible(false);
    pmiKonwersja->setEnabled(false);
}

void TfraTranslationWindow::applyDictionaryTexts() {
    if (!pmiTlumaczZawsze) return;
    pmiTlumaczZawsze->setTitle(text(TGuiText::TranslateAlwaysAs));
    pmiTlumaczProfil->setTitle(text(TGuiText::TranslateInProfileAs));
    edtSlownik->setPlaceholderText(WithoutAccessKey(text(TGuiText::DictionariesMenu)));
}

void TfraTranslationWindow::UpdateDictionaryPanel(bool fromSelection) {
    if ((TransSettings && TransSettings->InsertingMappedKey) || PanelUpdateBlocked || !DictionaryWindow) return;
    const bool panel = DictionaryInWindow != 0;
    const bool window = DictionaryWindow->IsWindowVisible() && TransSettings &&
                        TransSettings->ShowCurrentWordInDictionary;
    if (!panel && !window) return;
    if (ProgrammaticSelection) {
        // A sentence match is selecting: the panel only empties.
        redTransSlownik->clear();
        PanelHiddenRanges.clear();
        return;
    }
    const TDaneOkna& source = TDaneOkien[SourceEditor];
    if (fromSelection && source.View->selectionLength() > 0) {
        LookUpInDictionaryPanel(redTop->textCursor().selectedText(), TDaneOkien[TargetEditor].MatchedWord.baseText);
        return;
    }
    // The word around the caret: letters of the language, digits, hyphens and dashes.
    const QString text = redTop->toPlainText();
    const int caret = std::clamp(redTop->textCursor().position(), 0, int(text.size()));
    const auto wordChar = [this](QChar ch) {
        return IsWordChar(CharToInternalSpellingIfNonLatin(ch, SourceLanguage), SourceLanguage);
    };
    int start = caret;
    int end = caret;
    while (start > 0 && wordChar(text.at(start - 1)))
        --start;
    while (end < text.size() && wordChar(text.at(end)))
        ++end;
    LookUpInDictionaryPanel(text.mid(start, end - start), QString());
}

void TfraTranslationWindow::LookUpInDictionaryPanel(const QString& text, const QString& fallback) {
    if (text.isEmpty() || !DictionaryWindow) return;
    // The dictionaries still opening behind the window: the last word asked for is looked up once they are
    // open, and the editors take input meanwhile.
    const QString key = QStringLiteral("panel %1").arg(quintptr(this));
    if (!WhenPairDictionariesOpen(Pair, this, key,
                                  [this, text, fallback] { LookUpInDictionaryPanel(text, fallback); }))
        return;
    QScopedValueRollback running(PanelLookupRunning, true);
    const QString shown = ToScriptSpellingIfNonLatin(text, SourceLanguage);
    if (edtSlownik->text() != shown) edtSlownik->setText(shown);
    DictionaryWindow->ShowWord(text, Pair);
    if (!DictionaryWindow->ArticleShown() && !fallback.isEmpty()) {
        PanelLookupRunning = false;
        LookUpInDictionaryPanel(fallback, QString());
        return;
    }
    if (DictionaryInWindow == 0) return;
    // The panel keeps its article while the same word is looked up again.
    if (!PanelHistory.isEmpty() && PanelHistory.first() == text) return;
    redTransSlownik->clear();
    if (QTextEdit* article = DictionaryWindow->ArticleEditor()) {
        QTextCursor cursor(redTransSlownik->document());
        cursor.insertFragment(QTextDocumentFragment(article->document()));
        redTransSlownik->moveCursor(QTextCursor::Start);
    }
    PanelHiddenRanges = DictionaryWindow->ArticleHiddenRanges();
    PanelHistory.prepend(text);
    while (PanelHistory.size() > PanelHistorySize)
        PanelHistory.removeLast();
}

void TfraTranslationWindow::edtSlownikChange() {
    if (DictionaryInWindow == 0 || PanelLookupRunning) return;
    // Every change restarts the wait: the word is looked up once the typing pauses.
    tmrSlownik->start();
}

void TfraTranslationWindow::tmrSlownikTimer() {
    if (PanelLookupRunning || edtSlownik->text().isEmpty()) return;
    const int format = TransSettings ? TransSettings->TextFormatIn : 0;
    LookUpInDictionaryPanel(ConvertTextScript(edtSlownik->text(), SourceLanguage, format, 9), QString());
}

void TfraTranslationWindow::CopyFromDictionaryPanel() {
    if (!DictionaryWindow) return;
    const QTextCursor cursor = redTransSlownik->textCursor();
    DictionaryWindow->CopyPanelText(redTransSlownik, PanelHiddenRanges, cursor.selectionEnd() - cursor.selectionStart(),
                                    cursor.selectionStart());
}

void TfraTranslationWindow::ShowSourceWordHint(int x, int y) {
    TEdytorInfo& hover = TDaneOkien[SourceEditor].Hover;
    if (!TransSettings || !TransSettings->ShowDictionaryHints) {
        // The hint is the viewport's (the mouse is over it); one left on the editor goes too.
        for (QWidget* control : {static_cast<QWidget*>(redTop), redTop->viewport()})
            if (!control->toolTip().isEmpty()) control->setToolTip(QString());
        SourceHint.clear();
        return;
    }
    if (Translating || (hover.X == x && hover.Y == y)) return;
    QToolTip::hideText();
    SourceHint.clear();
    hover.X = x;
    hover.Y = y;
    QString word;
    int start = 0, length = 0;
    if (!GetRichEditWordAtPoint(&SourceView(), x, y, SourceLanguage, word, start, length) || word.isEmpty()) {
        hover.Text.clear();
        hover.Start = -1;
        hover.Length = 0;
        return;
    }
    if (!DictionaryWindow) return;
    // No hint before the dictionaries are open; the mouse's next move asks again.
    if (!WhenPairDictionariesOpen(Pair, this, QStringLiteral("hint %1").arg(quintptr(this)), [] {})) return;
    QString article = DictionaryWindow->GetArticleForWindow(word, SourceLanguage, 1, TargetLanguage);
    if (article.isEmpty() && word.size() > 1 && isTrailingPunctuation(word.back(), SourceLanguage)) {
        word.chop(1);
        --length;
        article = DictionaryWindow->GetArticleForWindow(word, SourceLanguage, 1, TargetLanguage);
    }
    if (article.isEmpty()) return;
    hover.Text = word;
    // The word's start counts from 1; the editor's positions from 0.
    hover.Start = start - 1;
    hover.Length = length;
    SourceHint = article;
    ShowEditHintAt(redTop->viewport(), x, y, article);
}

bool TfraTranslationWindow::dictionaryEvent(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == redTransSlownik && (type == QEvent::ShortcutOverride || type == QEvent::KeyPress) &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        event->accept();
        if (type == QEvent::KeyPress) CopyFromDictionaryPanel();
        return true;
    }
    if (type != QEvent::MouseMove && type != QEvent::MouseButtonPress) return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint point = mouse->position().toPoint();
    if (watched == redTop->viewport()) {
        if (type == QEvent::MouseMove) ShowSourceWordHint(point.x(), point.y());
        // Any press on the source leaves the main popup's "Change" submenu empty.
        else if (MainChangeMenu)
            MainChangeMenu->clear();
    } else if (watched == redBottom->viewport()) {
        if (type == QEvent::MouseMove)
            TargetWordHover(point);
        else {
            TargetPopup = nullptr;
            if (mouse->button() == Qt::RightButton) TargetRightPress(point);
        }
    } else if (watched == redTransSlownik->viewport() && type == QEvent::MouseMove) {
        PanelLineHover(point);
    }
    return false;
}

} // namespace wf
