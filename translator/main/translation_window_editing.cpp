// The editing commands of a tab: find and replace through the two modeless dialogs, extending a selection
// sentence by sentence, changing letter case, and preparing the clipboard for a paste.

#include "foundation/base/ask_interface.h"
#include "foundation/desktop/shell_routines.h"
#include "foundation/product/gui_texts.h"
#include "foundation/text/case_patterns.h"
#include "foundation/text/text_bounds.h"
#include "foundation/text/text_scanning.h"
#include "foundation/ui/rich_text_routines.h"
#include "platform/rich_text_view.h"
#include "translator/main/find_replace_dialog.h"
#include "translator/main/interface_texts.h"
#include "translator/main/translation_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QProgressBar>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextEdit>

#include <algorithm>

namespace wf {

namespace {
constexpr int NotFoundText = 107;
constexpr int ReplacedCountText = 108;
// The marker another program of the suite puts before text it hands over through the clipboard.
const QString PasteMarker = QStringLiteral(u"\u0119\u0119\u0142\u0119");
} // namespace

void TfraTranslationWindow::Activate(TfrmFindTextDialog* find, TfrmReplaceTextDialog* replace) {
    FindDialog = find;
    ReplaceDialog = replace;
    if (find) find->OnAction = [this](QDialog*, int kind) { FindDialogAction(kind); };
    if (replace) replace->OnAction = [this](QDialog*, int kind) { ReplaceDialogAction(kind); };
}

void TfraTranslationWindow::ShowFindDialog() {
    if (!FindDialog) return;
    SetSentenceView(false);
    if (ReplaceDialog && ReplaceDialog->Busy()) return;
    if (ReplaceDialog && ReplaceDialog->isVisible()) {
        FindDialog->edtZnajdz->setText(ReplaceDialog->edtZnajdz->text());
        ReplaceDialog->close();
    } else {
        const QString selection = TDaneOkien[ActiveEditorIndex].View->selectedText();
        if (!selection.isEmpty()) FindDialog->edtZnajdz->setText(selection);
    }
    // A stale stop request of an earlier search does not hold back the new one.
    FindCancelled = false;
    FindDialog->show();
    FindDialog->raise();
    FindDialog->activateWindow();
}

void TfraTranslationWindow::ShowReplaceDialog() {
    if (!ReplaceDialog) return;
    SetSentenceView(false);
    if (FindDialog && FindDialog->isVisible()) {
        ReplaceDialog->edtZnajdz->setText(FindDialog->edtZnajdz->text());
        FindDialog->close();
    } else {
        const QString selection = TDaneOkien[ActiveEditorIndex].View->selectedText();
        if (!selection.isEmpty()) ReplaceDialog->edtZnajdz->setText(selection);
    }
    ReplaceCancelled = false;
    ReplaceDialog->show();
    ReplaceDialog->raise();
    ReplaceDialog->activateWindow();
}

void TfraTranslationWindow::FindDialogAction(int kind) {
    if (!FindDialog) return;
    if (kind == 3) {
        FindCancelled = true;
        return;
    }
    FindCancelled = false;
    RichTextView& view = *TDaneOkien[ActiveEditorIndex].View;
    view.setSelection(view.selectionStart() + view.selectionLength(), 0);
    const QString search = FindDialog->edtZnajdz->text();
    bool wrapped = false;
    if (!FindNext(search, FindDialog->chbTylkoCaleWyrazy->isChecked(), wrapped,
                  FindDialog->chbSzukajWCalymDokumencie->isChecked(),
                  FindDialog->chbUwzgledniajWielkoscLiter->isChecked()))
        ask(FormatGuiText(text(NotFoundText), {search}), AskKindOk);
    FindDialog->SetBusy(false);
}

void TfraTranslationWindow::ReplaceDialogAction(int kind) {
    if (!ReplaceDialog) return;
    if (kind == 3) {
        ReplaceCancelled = true;
        return;
    }
    const QString search = ReplaceDialog->edtZnajdz->text();
    const bool whole = ReplaceDialog->chbTylkoCaleWyrazy->isChecked();
    const bool document = ReplaceDialog->chbWCalymDokumencie()->isChecked();
    const bool matchCase = ReplaceDialog->chbUwzgledniajWielkoscLiter->isChecked();
    if (kind == 0) {
        FindCancelled = false;
        RichTextView& view = *TDaneOkien[ActiveEditorIndex].View;
        view.setSelection(view.selectionStart() + view.selectionLength(), 0);
        bool wrapped = false;
        if (!FindNext(search, whole, wrapped, document, matchCase))
            ask(FormatGuiText(text(NotFoundText), {search}), AskKindOk);
        ReplaceDialog->SetBusy(false);
        return;
    }
    ReplaceCancelled = false;
    ReplaceText(search, ReplaceDialog->edtZamien->text(), whole, document, kind == 2, matchCase);
}

bool TfraTranslationWindow::FindNext(const QString& search, bool wholeWords, bool& wrapped,
                                     bool wholeDocument, bool matchCase) {
    wrapped = false;
    if (FindCancelled || search.isEmpty()) return false;
    RichTextView& view = *TDaneOkien[ActiveEditorIndex].View;
    const int caret = view.selectionStart();
    view.setSelection(caret, 0);
    const int length = view.length();
    int hit = view.find(search, caret, length - caret, matchCase, wholeWords);
    if (hit < 0 && wholeDocument && caret > 0) {
        wrapped = true;
        hit = view.find(search, 0, caret, matchCase, wholeWords);
    }
    if (hit < 0) return false;
    view.setSelection(hit, int(search.size()));
    return true;
}

bool TfraTranslationWindow::ReplaceText(const QString& search, const QString& replacement, bool wholeWords,
                                        bool wholeDocument, bool all, bool matchCase) {
    bool result = false;
    if (ReplaceCancelled || search.isEmpty()) {
        ReplaceCancelled = false;
        if (ReplaceDialog) ReplaceDialog->SetBusy(false);
        return false;
    }
    RichTextView& view = *TDaneOkien[ActiveEditorIndex].View;
    if (all) {
        int count = 0;
        int start = view.selectionStart();
        const int startLength = view.length();
        QProgressBar* progress = ReplaceDialog ? ReplaceDialog->prbPostep : nullptr;
        if (progress) {
            progress->setMinimum(0);
            progress->setMaximum(std::max(1, startLength));
            progress->setValue(0);
        }
        const int delta = int(replacement.size() - search.size());
        // First from the caret to the end, then (whole document) from the beginning up to where the run
        // started. That place moves with every replacement before it, so each hit is replaced exactly
        // once, and text a replacement brings in is never searched again.
        bool stopped = false;
        const auto replaceRange = [&](int from, bool beforeStart) {
            while (!stopped) {
                const int to = beforeStart ? start : view.length();
                if (from >= to) return;
                const int hit = view.find(search, from, to - from, matchCase, wholeWords);
                if (hit < 0 || (beforeStart && hit + search.size() > start)) return;
                view.setSelection(hit, int(search.size()));
                view.replaceSelection(replacement);
                ++count;
                if (beforeStart) start += delta;
                from = hit + int(replacement.size());
                view.setSelection(from, 0);
                if (progress) {
                    const int done = beforeStart ? (startLength - start) + hit : hit - start;
                    progress->setValue(std::clamp(done, 0, progress->maximum()));
                }
                // Lets the dialog's Cancel arrive.
                QApplication::processEvents();
                if (ReplaceCancelled) stopped = true;
            }
        };
        replaceRange(start, false);
        if (wholeDocument && start > 0) replaceRange(0, true);
        if (progress) progress->setValue(progress->maximum());
        if (count > 0) {
            ask(FormatGuiText(text(ReplacedCountText), {QString::number(count)}), AskKindOk);
            result = true;
        } else {
            ask(FormatGuiText(text(NotFoundText), {search}), AskKindOk);
        }
        LastReplaceCount = count;
    } else {
        if (view.selectionLength() > 0 && view.selectedText() == replacement)
            view.setSelection(view.selectionStart() + view.selectionLength(), 0);
        FindCancelled = false;
        bool wrapped = false;
        if (FindNext(search, wholeWords, wrapped, wholeDocument, matchCase)) {
            const int hit = view.selectionStart();
            view.replaceSelection(replacement);
            // The replacement stays selected: the next Replace goes on to the following hit.
            view.setSelection(hit, int(replacement.size()));
            result = true;
        } else {
            ask(FormatGuiText(text(NotFoundText), {search}), AskKindOk);
        }
    }
    ReplaceCancelled = false;
    if (ReplaceDialog) ReplaceDialog->SetBusy(false);
    return result;
}

void TfraTranslationWindow::ExtendSelection() {
    RichTextView& view = *TDaneOkien[ActiveEditorIndex].View;
    if (view.selectionLength() == 0) {
        SelectSentence();
        return;
    }
    const int first = view.selectionStart();
    int after = first + view.selectionLength();
    const int length = view.length();
    while (after < length) {
        int position = after + 1;
        int end = after + 1;
        GetEditLineBounds(&view, position, end);
        const QString paragraph = view.textRange(position - 1, end - position);
        const int inParagraph = after - (position - 1);
        // At the end of its paragraph, or in a blank one: on to the next paragraph.
        if (inParagraph >= paragraph.size() || paragraph.trimmed().isEmpty()) {
            after = end; // the paragraph end itself is skipped
            continue;
        }
        qsizetype start = inParagraph + 1;
        qsizetype sentenceEnd = start;
        GetSentenceAt(paragraph, TDaneOkien[ActiveEditorIndex].Language, start, sentenceEnd, true);
        const int newEnd = int(position - 1 + sentenceEnd - 1);
        if (newEnd > first) view.setSelection(first, newEnd - first);
        return;
    }
}

void TfraTranslationWindow::ChangeCase(int kind, bool automatic) {
    RichTextView& view = *TDaneOkien[ActiveEditorIndex].View;
    const int start = view.selectionStart();
    const int length = view.selectionLength();
    const QString selection = view.selectedText();
    const QString result = ChangeCaseOf(selection, kind, automatic, TDaneOkien[ActiveEditorIndex].Language);
    if (result == selection) return;
    view.replaceSelection(result);
    view.setSelection(start, length);
}

QString TfraTranslationWindow::ChangeCaseOf(const QString& text, int kind, bool automatic, int language) {
    // What stands before the first letter or digit (quotes, brackets) keeps its place and case.
    qsizetype first = 1;
    if (!FindAlphaNum(text, first, language)) return text;
    const QString kept = text.left(first - 1);
    const QString rest = text.mid(first - 1);
    if (rest.isEmpty()) return text;
    if (automatic) {
        const auto changes = [&rest](int code) { return ApplyCasePattern(rest, code, true) != rest; };
        switch (GetCasePattern(rest)) {
        case CaseAllCapitals: kind = CaseAllSmall; break;
        case CaseCapitalized: kind = changes(CaseTitle) ? CaseTitle : CaseAllCapitals; break;
        case CaseAllSmall: kind = changes(CaseCapitalized) ? CaseCapitalized : CaseAllCapitals; break;
        case CaseTitle: kind = CaseAllCapitals; break;
        default: kind = changes(CaseCapitalized) ? CaseCapitalized : CaseAllCapitals; break;
        }
    }
    return kept + ApplyCasePattern(rest, kind, true);
}

void TfraTranslationWindow::PreparePaste() {
    QClipboard* clipboard = QApplication::clipboard();
    const QMimeData* data = clipboard->mimeData();
    if (!data || (!data->hasText() && !data->hasHtml())) return;
    // A source that offers HTML before RTF (a web page) is pasted as plain text: its markup brings styles
    // the editors cannot keep.
    const QStringList formats = data->formats();
    const qsizetype htmlAt = formats.indexOf(QStringLiteral("text/html"));
    qsizetype rtfAt = -1;
    for (const QString rtf :
         {QStringLiteral("text/rtf"), QStringLiteral("application/rtf"), QStringLiteral("text/richtext")})
        if (const qsizetype at = formats.indexOf(rtf); at >= 0 && (rtfAt < 0 || at < rtfAt)) rtfAt = at;
    if (htmlAt >= 0 && rtfAt > htmlAt) {
        QString plain = data->text();
        if (plain.startsWith(PasteMarker)) plain.remove(0, PasteMarker.size());
        auto* rewritten = new QMimeData;
        rewritten->setText(plain);
        clipboard->setMimeData(rewritten);
        QApplication::processEvents();
        return;
    }
    // The clipboard goes into the hidden editor as the editor's paste would take it.
    ResetEditor(redUkryty, SourceLanguage);
    QTextCursor cursor(redUkryty->document());
    const bool html = data->hasHtml();
    if (html)
        cursor.insertFragment(QTextDocumentFragment::fromHtml(data->html()));
    else
        cursor.insertText(data->text());
    RichTextView& hidden = *m_hiddenView;
    if (hidden.length() == 0) return;
    if (hidden.textRange(0, int(PasteMarker.size())) != PasteMarker) return;
    // The text after the marker goes back to the clipboard, with its formatting.
    cursor.setPosition(0);
    cursor.setPosition(int(PasteMarker.size()), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    auto* rewritten = new QMimeData;
    rewritten->setText(redUkryty->toPlainText());
    if (html) rewritten->setHtml(redUkryty->toHtml());
    clipboard->setMimeData(rewritten);
    QApplication::processEvents();
}

void TfraTranslationWindow::PasteClipboardIntoSource(int& start, int& length, bool atEnd) {
    redTop->setFocus();
    if (atEnd) redTop->moveCursor(QTextCursor::End);
    PreparePaste();
    start = SourceView().selectionStart();
    redTop->paste();
    length = SourceView().selectionStart() - start;
}

void TfraTranslationWindow::ApplyStandardFormatting() {
    RichTextView& view = *TDaneOkien[ActiveEditorIndex].View;
    const int start = view.selectionStart();
    const int length = view.selectionLength();
    view.setCurrentFormat(view.defaultFormat());
    view.setSelection(start, length);
}

bool TfraTranslationWindow::WikiItemClick(int articleLanguage) {
    const TDaneOkna& data = TDaneOkien[ActiveEditorIndex];
    // The selection, or else the word last found under the mouse in the editor.
    QString word = data.View->selectedText().trimmed();
    if (word.isEmpty()) word = data.Hover.Text.trimmed();
    if (word.isEmpty()) return false;
    return OpenWikipedia(word, articleLanguage < 0 ? data.Language : articleLanguage);
}

} // namespace wf
