// The editing commands of a tab: find and replace through the two modeless dialogs, extending a selection
// sentence by sentence, changing letter case, and preparing the clipboard for a paste.

#include "foundation/base/ask_interface.h"
#include "foundation/encodings/language_names.h"
#include "foundation/language/language_table.h"
#include "foundation/product/language_pairs.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/ui/desktop_widgets.h"
#include "foundation/desktop/shell_routines.h"
#include "foundation/product/gui_texts.h"
#include "foundation/text/case_patterns.h"
#include "foundation/text/text_bounds.h"
#include "foundation/text/text_scanning.h"
#include "foundation/ui/rich_text_routines.h"
#include "platform/rich_text_view.h"
#include "translator/main/find_replace_dialog.h"
#include "program-ui/interface_texts.h"
#include "translator/main/program_forms.h"
#include "translator/main/translation_window.h"
#include "program-ui/options_page_icons.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFont>
#include <QFontDatabase>
#include <QMenu>
#include <QLineEdit>
#include <QMimeData>
#include <QProgressBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>

#include <algorithm>
#include <cmath>

namespace wf {

namespace {
// The marker another program of the suite puts before text it hands over through the clipboard.
const QString PasteMarker = QStringLiteral(u"\u0119\u0119\u0142\u0119");
// The tab that last filled the main popup's encyclopedia submenu.
constexpr char WikiOwnerProperty[] = "wikiOwnerTab";
constexpr int RussianCharsetNumber = 204;

// Makes the replacements of one Replace all a single undo step: each change after the first joins the
// step of the one before it. Every change still reports itself at once (a Cancel can arrive between two).
class TOneUndoStep {
public:
    explicit TOneUndoStep(QTextDocument* document) : m_cursor(document) {}
    template <class Change>
    void Run(Change&& change) {
        if (m_started)
            m_cursor.joinPreviousEditBlock();
        else
            m_cursor.beginEditBlock();
        change();
        m_cursor.endEditBlock();
        m_started = true;
    }

private:
    QTextCursor m_cursor;
    bool m_started = false;
};
} // namespace

int TfraTranslationWindow::askOverDialog(QWidget* dialog, const QString& message, int kind) {
    // The find and replace windows stay on top of the others: their messages show over them.
    return AskOver(dialog && dialog->isVisible() ? dialog : window(), message, kind);
}

void TfraTranslationWindow::Activate(TfrmFindTextDialog* find, TfrmReplaceTextDialog* replace, QMenu* mainWiki) {
    FindDialog = find;
    ReplaceDialog = replace;
    // The requests go to this tab alone.
    if (find) {
        disconnect(find, &TfrmFindTextDialog::actionRequested, nullptr, nullptr);
        connect(find, &TfrmFindTextDialog::actionRequested, this,
                [this](int kind) { FindDialogAction(kind); });
    }
    if (replace) {
        disconnect(replace, &TfrmFindTextDialog::actionRequested, nullptr, nullptr);
        connect(replace, &TfrmFindTextDialog::actionRequested, this,
                [this](int kind) { ReplaceDialogAction(kind); });
    }
    if (mainWiki) {
        MainWikiMenu = mainWiki;
        // The shared submenu now belongs to this tab.
        mainWiki->setProperty(WikiOwnerProperty, QVariant::fromValue(static_cast<QObject*>(this)));
    }
    dialogsForEditorLanguage();
    BuildWikiMenus();
}

void TfraTranslationWindow::dialogsForEditorLanguage() {
    // Search texts are typed in the language of the editor searched.
    const int language = TDaneOkien[ActiveEditorIndex].Language;
    if (FindDialog) FindDialog->SetEditLanguage(language);
    if (ReplaceDialog) ReplaceDialog->SetEditLanguage(language);
}

void TfraTranslationWindow::ShowFindDialog() {
    if (!FindDialog) return;
    SetSentenceView(false);
    if (ReplaceDialog && ReplaceDialog->Busy()) return;
    if (ReplaceDialog && ReplaceDialog->isVisible()) {
        FindDialog->SetSearchText(ReplaceDialog->SearchText());
        ReplaceDialog->close();
    } else {
        const QString selection = TDaneOkien[ActiveEditorIndex].View->selectedText();
        if (!selection.isEmpty()) FindDialog->SetSearchText(selection);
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
        ReplaceDialog->SetSearchText(FindDialog->SearchText());
        FindDialog->close();
    } else {
        const QString selection = TDaneOkien[ActiveEditorIndex].View->selectedText();
        if (!selection.isEmpty()) ReplaceDialog->SetSearchText(selection);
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
    const QString search = FindDialog->SearchText();
    bool wrapped = false;
    if (!FindNext(search, FindDialog->WholeWords(), wrapped, FindDialog->WholeDocument(),
                  FindDialog->MatchCase()))
        askOverDialog(FindDialog, FormatGuiText(text(TGuiText::NotFound), {search}), AskKindOk);
    FindDialog->SetBusy(false);
}

void TfraTranslationWindow::ReplaceDialogAction(int kind) {
    if (!ReplaceDialog) return;
    if (kind == 3) {
        ReplaceCancelled = true;
        return;
    }
    const QString search = ReplaceDialog->SearchText();
    const bool whole = ReplaceDialog->WholeWords();
    const bool document = ReplaceDialog->WholeDocument();
    const bool matchCase = ReplaceDialog->MatchCase();
    if (kind == 0) {
        FindCancelled = false;
        RichTextView& view = *TDaneOkien[ActiveEditorIndex].View;
        view.setSelection(view.selectionStart() + view.selectionLength(), 0);
        bool wrapped = false;
        if (!FindNext(search, whole, wrapped, document, matchCase))
            askOverDialog(ReplaceDialog, FormatGuiText(text(TGuiText::NotFound), {search}), AskKindOk);
        ReplaceDialog->SetBusy(false);
        return;
    }
    ReplaceCancelled = false;
    ReplaceText(search, ReplaceDialog->ReplacementText(), whole, document, kind == 2, matchCase);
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
        TfrmReplaceTextDialog* progress = ReplaceDialog;
        if (progress) progress->StartProgress(startLength);
        const int delta = int(replacement.size() - search.size());
        // First from the caret to the end, then (whole document) from the beginning up to where the run
        // started. That place moves with every replacement before it, so each hit is replaced exactly
        // once, and text a replacement brings in is never searched again.
        bool stopped = false;
        TOneUndoStep oneStep(TDaneOkien[ActiveEditorIndex].Editor->document());
        const auto replaceRange = [&](int from, bool beforeStart) {
            while (!stopped) {
                const int to = beforeStart ? start : view.length();
                if (from >= to) return;
                const int hit = view.find(search, from, to - from, matchCase, wholeWords);
                if (hit < 0 || (beforeStart && hit + search.size() > start)) return;
                view.setSelection(hit, int(search.size()));
                oneStep.Run([&] { view.replaceSelection(replacement); });
                ++count;
                if (beforeStart) start += delta;
                from = hit + int(replacement.size());
                view.setSelection(from, 0);
                if (progress) progress->SetProgress(beforeStart ? (startLength - start) + hit : hit - start);
                // Lets the dialog's Cancel arrive.
                QApplication::processEvents();
                if (ReplaceCancelled) stopped = true;
            }
        };
        replaceRange(start, false);
        if (wholeDocument && start > 0) replaceRange(0, true);
        if (progress) progress->EndProgress();
        if (count > 0) {
            askOverDialog(ReplaceDialog,
                          FormatGuiText(text(TGuiText::ReplacedCount), {QString::number(count)}), AskKindOk);
            result = true;
        } else {
            askOverDialog(ReplaceDialog, FormatGuiText(text(TGuiText::NotFound), {search}), AskKindOk);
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
            askOverDialog(ReplaceDialog, FormatGuiText(text(TGuiText::NotFound), {search}), AskKindOk);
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
    // The changed text stays selected (upper-cased ß, written SS, makes it longer).
    view.setSelection(start, length + int(result.size() - selection.size()));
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
    for (const QString& rtf :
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
    const bool marked = hidden.textRange(0, int(PasteMarker.size())) == PasteMarker;
    // Russian text written in a font this system lacks (an old "... Cyr" font, say) gets a font that has
    // Cyrillic letters.
    const bool russian = (SourceLanguage == LanguageRussian && redTop->hasFocus()) ||
                         (TargetLanguage == LanguageRussian && redBottom->hasFocus());
    const int textStart = marked ? int(PasteMarker.size()) : 0;
    const QString repairFont =
        russian && html && hidden.length() > textStart ? russianPasteFont(hidden.formatAt(textStart).fontName)
                                                       : QString();
    if (!marked && repairFont.isEmpty()) return;
    if (marked) {
        // The text after the marker goes back to the clipboard, with its formatting.
        cursor.setPosition(0);
        cursor.setPosition(int(PasteMarker.size()), QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    if (!repairFont.isEmpty()) {
        RichTextCharFormat format;
        format.fontName = repairFont;
        format.charset = RussianCharsetNumber;
        hidden.setSelection(0, hidden.length());
        hidden.mergeCurrentFormat(format, RichTextPartName | RichTextPartCharset);
        hidden.setSelection(0, 0);
    }
    auto* rewritten = new QMimeData;
    rewritten->setText(redUkryty->toPlainText());
    if (html) rewritten->setHtml(redUkryty->toHtml());
    clipboard->setMimeData(rewritten);
    QApplication::processEvents();
}

QString TfraTranslationWindow::russianPasteFont(const QString& pastedFont) const {
    // A font that is installed, or text that names none, needs no repair.
    if (pastedFont.isEmpty() || QFontDatabase::hasFamily(pastedFont)) return QString();
    QString name = pastedFont;
    if (name.endsWith(QLatin1String(" cyr"), Qt::CaseInsensitive)) name.chop(4);
    if (name != pastedFont && QFontDatabase::hasFamily(name) &&
        FontHasCharset(name, QStringLiteral("RUSSIAN_CHARSET")))
        return name;
    const QString fallback = TransSettings ? TransSettings->CyrillicFontName : QString();
    return fallback.isEmpty() ? QStringLiteral("DejaVu Sans") : fallback;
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

bool TfraTranslationWindow::MeaningsWikiItemClick(int articleLanguage) {
    // The headword is the popup's first item; the popup holds none while it starts with pmiPrzerwa.
    if (!pmnZnaczenia) return false;
    const QList<QAction*> items = pmnZnaczenia->actions();
    if (items.isEmpty() || items.first() == pmiPrzerwa || items.first()->isSeparator()) return false;
    const QString word = WithoutAccessKey(items.first()->text()).trimmed();
    if (word.isEmpty()) return false;
    return OpenWikipedia(word, articleLanguage);
}

void TfraTranslationWindow::fillWikiMenu(QMenu* menu, bool main) {
    menu->clear();
    menu->setProperty("tag", int(SourceLanguage));
    const auto add = [this, menu, main](const QString& name, int language, int tag) {
        QAction* item = menu->addAction(GetLanguageIcon(language),
                                        FormatGuiText(text(TGuiText::OpenInWikipediaOf), {name}));
        item->setData(tag);
        if (main)
            connect(item, &QAction::triggered, this, [this, tag] { WikiItemClick(tag); });
        else
            connect(item, &QAction::triggered, this, [this, tag] { MeaningsWikiItemClick(tag); });
    };
    add(text(TGuiText::CurrentLanguage), SourceLanguage, main ? -1 : int(SourceLanguage));
    const qint32 enabled = GetEnabledLanguagesMask();
    for (int language = 0; language <= 16 && language < SettingsLanguageCount; ++language) {
        if (!(enabled & (qint32(1) << language))) continue;
        QString name = TransSettings ? TransSettings->Texts.LanguageNames[size_t(language)] : QString();
        if (name.isEmpty())
            name = GetLanguageName(language, TransSettings ? TransSettings->GUILang : LanguageEnglish, true);
        add(name, language, language);
    }
}

void TfraTranslationWindow::BuildWikiMenus() {
    if (pmiWiki) fillWikiMenu(pmiWiki, false);
    // The main popup's submenu is shared: only the tab it was last given to fills it.
    if (MainWikiMenu && MainWikiMenu->property(WikiOwnerProperty).value<QObject*>() == this)
        fillWikiMenu(MainWikiMenu, true);
}

void TfraTranslationWindow::ConvertSelectedText(int format) {
    RichTextView& view = *TDaneOkien[ActiveEditorIndex].View;
    if (view.selectionLength() <= 0) return;
    const int language = TDaneOkien[ActiveEditorIndex].Language;
    const int input = TransSettings ? TransSettings->TextFormatIn : 0;
    // The selection as written, then in the format asked for.
    const QString written = ConvertTextScript(view.selectedText(), language, input, 0);
    const int start = view.selectionStart();
    ReplaceEditSelectionConverted(written, &view, language, 0, format);
    view.setSelection(start, view.selectionStart() - start);
}

void TfraTranslationWindow::AddSentenceToArchive() {
    emit sentencePairRequested(Pair, SourceView().selectedText(), TargetView().selectedText());
}

void TfraTranslationWindow::CheckSpelling() {
    SetSentenceView(false);
    if (SourceView().length() == 0) return;
    emit spellCheckRequested(this);
}

void TfraTranslationWindow::GetSelectionFont(QFont& font) const {
    if (SentenceView && redZdaniaLeft) {
        font = redZdaniaLeft->document()->defaultFont();
        return;
    }
    const RichTextView& view = *TDaneOkien[ActiveEditorIndex].View;
    const RichTextCharFormat format = view.currentFormat();
    const RichTextCharFormat fallback = view.defaultFormat();
    const QString name = format.fontName.isEmpty() ? fallback.fontName : format.fontName;
    const int halfPoints = format.halfPoints > 0 ? format.halfPoints : fallback.halfPoints;
    font = TDaneOkien[ActiveEditorIndex].Editor->document()->defaultFont();
    if (!name.isEmpty()) font.setFamilies({name});
    if (halfPoints > 0) font.setPointSizeF(halfPoints / 2.0);
    font.setBold(format.bold);
    font.setItalic(format.italic);
    font.setUnderline(format.underline);
    font.setStrikeOut(format.strikeOut);
}

void TfraTranslationWindow::SetSelectionFont(const QFont& font) {
    if (SentenceView && redZdaniaLeft) {
        // Both panes take the font; the pairs are laid out again at its line heights.
        QFont panes = redZdaniaLeft->document()->defaultFont();
        panes.setFamilies({font.family()});
        if (font.pointSizeF() > 0) panes.setPointSizeF(font.pointSizeF());
        panes.setBold(font.bold());
        panes.setItalic(font.italic());
        redZdaniaLeft->document()->setDefaultFont(panes);
        AlignSentenceView();
        return;
    }
    RichTextView& view = *TDaneOkien[ActiveEditorIndex].View;
    RichTextCharFormat format;
    format.fontName = font.family();
    format.halfPoints = font.pointSizeF() > 0 ? int(std::lround(font.pointSizeF() * 2)) : 0;
    format.bold = font.bold();
    format.italic = font.italic();
    format.underline = font.underline();
    format.strikeOut = font.strikeOut();
    view.mergeCurrentFormat(format, RichTextPartName | RichTextPartSize | RichTextPartStyle);
}

} // namespace wf
