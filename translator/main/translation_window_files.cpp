// The files of a translation tab: opening, importing and appending into the source, opening a
// translation into the target, saving either editor, exporting through a text converter, closing the
// texts with the offer to save them, and printing.

#include "foundation/base/ask_interface.h"
#include "foundation/encodings/encodings.h"
#include "foundation/encodings/language_names.h"
#include "foundation/product/gui_texts.h"
#include "foundation/settings/settings_collections.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/ui/rich_text_files.h"
#include "foundation/ui/rich_text_routines.h"
#include "foundation/ui/text_converters.h"
#include "platform/rich_text_view.h"
#include "program-ui/interface_texts.h"
#include "translator/main/translation_window.h"
#include "program-ui/trans_dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrinter>
#include <QStringDecoder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>

namespace wf {

namespace {

QString nameWithoutFolder(const QString& path) {
    return QFileInfo(path).fileName();
}

// The name without its extension (a dot in a folder name is none).
QString withoutExtension(const QString& path) {
    // With no slash the index is -1, so the dot must stand past position 0. "report.txt" gives
    // "report", while "/x/.rc" has slash 2 and dot 3, fails 3 > 3 and stays whole: a name that
    // starts with its only dot has no extension.
    const qsizetype slash = path.lastIndexOf(u'/');
    const qsizetype dot = path.lastIndexOf(u'.');
    return dot > slash + 1 ? path.left(dot) : path;
}

// The whole file is decoded, not a sample, so one bad byte near the end still counts. Plain ASCII
// and an empty file pass; a file that can't be opened counts as not UTF-8.
bool readsAsUtf8(const QString& file) {
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly)) return false;
    QStringDecoder decoder(QStringDecoder::Utf8);
    // The decoder works only when its result is turned into a QString, so this assignment has to
    // come before hasError(), though the text itself is not needed.
    const QString decoded = decoder.decode(input.readAll());
    return !decoder.hasError();
}

// FileFormatAny counts as plain too, so a file of undecided format still gets the encoding check
// in LoadEditorFile.
bool isPlainFormat(int format) {
    return format == FileFormatText || format == FileFormatUnicodeText || format == FileFormatAny;
}

// The export converter that writes word-processor documents, or empty.
QString documentExportConverter() {
    // The extension list is split at spaces and compared word by word, so "docx dot" does not
    // match "doc". The first converter that matches wins.
    for (const TTextConverterInfo& info : InstalledTextConverters().Converters(false))
        if (info.Extensions.split(u' ', Qt::SkipEmptyParts).contains(QStringLiteral("doc"))) return info.Name;
    return QString();
}

} // namespace

// ---- editors and their state ----

void TfraTranslationWindow::ResetEditor(QTextEdit* editor, int language) {
    (void)language;
    // An editor that is neither redTop nor redBottom falls through to the hidden view.
    RichTextView* view = editor == redTop      ? &SourceView()
                         : editor == redBottom ? &TargetView()
                                               : m_hiddenView.get();
    editor->setReadOnly(editor == redUkryty);
    view->setText(QString());
    view->setPlainTextMode(false);
    if (TransSettings) AssignRichEditFont(view, TransSettings->FontEdition, 1 | 2);
}

// An index of -1 resets both texts, 0 or 1 just that one. The text in the view is not touched
// here; ResetEditor empties it.
void TfraTranslationWindow::ResetEditorData(int index) {
    for (int i = 0; i < 2; ++i) {
        if (index != -1 && index != i) continue;
        TDaneOkna& data = TDaneOkien[i];
        data.Track->Clear();
        data.FileName.clear();
        data.FileKnown = false;
        data.CurrentSegment = -1;
        data.WordMatched = false;
        data.SentenceMatched = false;
        data.FileFormat = FileTypeRichText;
        data.Encoding = TransSettings ? TransSettings->TXTEncoding : 0;
        data.Modified = false;
        data.Hover = TEdytorInfo();
    }
}

void TfraTranslationWindow::InitNewTab() {
    ResetEditor(redTop, SourceLanguage);
    ResetEditor(redBottom, TargetLanguage);
    ResetEditorData(-1);
    // The name is set after ResetEditorData, which would clear it. FileKnown stays false, so the
    // name is just a proposal and the first save still opens the dialog.
    if (TransSettings) TDaneOkien[SourceEditor].FileName = TransSettings->GetNewDocumentName();
    UpdateCaptions();
    redTop->setFocus();
}

// ---- closing ----

int TfraTranslationWindow::askToSaveEditor(int index, bool dontAsk) {
    TDaneOkna& data = TDaneOkien[index];
    // Returns 0 when there was nothing to ask, 1 when the user answered and the text may go, -1
    // when it must stay. An unmodified or empty text is never asked about.
    if (!data.Modified || data.View->length() == 0 || dontAsk) return 0;
    // The name stays empty without settings or when the language number lies outside the table,
    // which the check keeps from being read past its end.
    QString language;
    if (TransSettings && data.Language < SettingsLanguageCount)
        language = TransSettings->Texts.LanguageNamesIn[data.Language];
    const int answer = ask(FormatGuiText(text(TGuiText::NotSaved), {language}), AskKindYesNoCancel);
    // An answer of 0 is taken as a cancel, so a question closed without a choice loses no text.
    if (answer == AskResultCancel || answer == 0) return -1;
    // A save that fails, or whose dialog is cancelled, counts as a cancel: otherwise the caller
    // would clear a text the user asked to keep.
    if (answer == AskResultYes &&
        !SaveEditorFile(index, data.Editor, !data.FileKnown, data.Encoding, data.FileFormat, data.FileName))
        return -1;
    return 1;
}

// Asks nothing, so askToSaveEditor must have been passed first. The data is reset after the view
// is emptied, so Modified ends false even if the emptying was noted as a change.
void TfraTranslationWindow::clearEditor(int index) {
    TDaneOkna& data = TDaneOkien[index];
    // Closing either text removes the links between them.
    SourceTrack().Clear();
    ResetEditor(data.Editor, data.Language);
    ResetEditorData(index);
}

int TfraTranslationWindow::CloseEditorText(int index, bool dontAsk) {
    SetSentenceView(false);
    if (index == -1) {
        // Both questions come before either text goes: a cancel keeps both.
        const int source = askToSaveEditor(SourceEditor, dontAsk);
        // Stopping here or at the next check clears nothing, but a source already saved by the
        // first answer stays saved.
        if (source == -1) return -1;
        const int target = askToSaveEditor(TargetEditor, dontAsk);
        if (target == -1) return -1;
        clearEditor(SourceEditor);
        clearEditor(TargetEditor);
        UpdateCaptions();
        // Both values are 0 or 1 by now, so the result is 1 if at least one question was answered:
        // 0 | 1 gives 1.
        return source | target;
    }
    const int result = askToSaveEditor(index, dontAsk);
    if (result == -1) return -1;
    clearEditor(index);
    UpdateCaptions();
    return result;
}

// Passes on the three-way result for both texts: -1 means that they are still open.
int TfraTranslationWindow::CloseQuery(bool dontAsk) {
    return CloseEditorText(-1, dontAsk);
}

// True also when there was no translation to ask about; false just when the user cancelled or the
// save failed.
bool TfraTranslationWindow::DeleteTranslation() {
    return CloseEditorText(TargetEditor, false) != -1;
}

// ---- opening ----

bool TfraTranslationWindow::OpenFile() {
    if (CloseEditorText(-1, false) == -1) return false;
    if (LoadEditorFile(SourceEditor, redTop, SourceLanguage, false, QString())) return true;
    // The old texts are already closed at this point, so a cancelled dialog or failed load ends in
    // a new, empty tab and not in the former texts.
    InitNewTab();
    return false;
}

bool TfraTranslationWindow::OpenFileNamed(const QString& fileName) {
    if (CloseEditorText(-1, false) == -1) return false;
    // An empty fileName would bring up the open dialog, because LoadEditorFile takes an empty name
    // as none given.
    if (LoadEditorFile(SourceEditor, redTop, SourceLanguage, false, fileName)) return true;
    InitNewTab();
    return false;
}

bool TfraTranslationWindow::ImportFile() {
    if (CloseEditorText(-1, false) == -1) return false;
    if (LoadEditorFile(SourceEditor, redTop, SourceLanguage, true, QString())) return true;
    InitNewTab();
    return false;
}

bool TfraTranslationWindow::OpenTranslation() {
    // Just the target is closed. A failed load does not call InitNewTab as OpenFile does, since
    // that would wipe the source as well.
    if (CloseEditorText(TargetEditor, false) == -1) return false;
    // Text without a byte-order mark is read in the code page of the target's own language.
    return LoadEditorFile(TargetEditor, redBottom, TargetLanguage, false, QString());
}

bool TfraTranslationWindow::AppendFile() {
    // The hidden editor is emptied before the load and again after the copy, so no text from one
    // append stays for the next.
    ResetEditor(redUkryty, SourceLanguage);
    if (!LoadEditorFile(HiddenEditor, redUkryty, SourceLanguage, false, QString())) return false;
    // The formatted text goes straight from the hidden editor to the end of the source (never through
    // the user's clipboard); the source takes it as it takes a paste.
    QTextCursor cursor(redTop->document());
    cursor.movePosition(QTextCursor::End);
    redTop->setTextCursor(cursor);
    cursor.insertFragment(QTextDocumentFragment(redUkryty->document()));
    // The cursor has moved past the inserted text, so setting it again leaves the user at the new
    // end of the source.
    redTop->setTextCursor(cursor);
    ResetEditor(redUkryty, SourceLanguage);
    return true;
}

bool TfraTranslationWindow::refusedAsBinary(const QString& file, const QString& converter, int format) {
    // Read without a converter, a program or a picture would show as a page of code-page characters:
    // it is refused by name. PDF files go through their importer.
    if (!converter.isEmpty() || format == FileFormatPdf || !IsBinaryFile(file)) return false;
    ask(FormatGuiText(text(TGuiText::NotADocument), {nameWithoutFolder(file)}), AskKindOk);
    return true;
}

// The file comes from the given name, the import dialog or the open dialog; then the converter and
// encoding are settled, the view is loaded and the tab's data is updated. Each cancel or failure
// returns false before that data changes. Callers close the old text first, as nothing is asked
// about it here.
bool TfraTranslationWindow::LoadEditorFile(int index, QTextEdit* editor, int language, bool import,
                                           const QString& name) {
    (void)editor;
    // This value is just recorded for later saves; the load itself is steered by convertAnsi and
    // language.
    int encoding = TransSettings ? TransSettings->TXTEncoding : 0;
    QString converter;
    bool convertAnsi = false;
    int format = FileFormatAny;
    QString file = name;
    TdmTransDialogs& dialogs = TransDialogs();
    if (!file.isEmpty()) {
        format = FileFormatOfExtension(file);
        if (!QFileInfo(file).isFile()) {
            ask(FormatGuiText(text(TGuiText::FileMissing), {nameWithoutFolder(file)}), AskKindOk);
            // A name that no longer leads to a file is dropped from the recent list, so it is not
            // offered again.
            if (TransSettings) TransSettings->RemoveRecentFile(file);
            return false;
        }
    } else if (import) {
        dialogs.SetFilter(dialogs.FileDialog(TransFileDialog::Import), BuildConverterFilter(1));
        file = dialogs.Execute(dialogs.FileDialog(TransFileDialog::Import), this);
        if (file.isEmpty()) return false;
        // Dialog filters count from 1 and converters from 0, so filter 3 picks converter 2. The
        // filter text and the converter list must keep the same order.
        converter =
            GetConverterName(dialogs.FilterIndex(dialogs.FileDialog(TransFileDialog::Import)) - 1, true);
        format = FileFormatOfExtension(file) == FileFormatPdf ? FileFormatPdf : FileFormatAny;
    } else {
        file = dialogs.Execute(dialogs.FileDialog(TransFileDialog::PlikOtworz), this);
        if (file.isEmpty()) return false;
        const TFormatPliku* row =
            TransSettings ? TransSettings->DocumentOpenFormats.GetItem(
                                dialogs.FilterIndex(dialogs.FileDialog(TransFileDialog::PlikOtworz)) - 1)
                          : nullptr;
        format = row ? row->Type : FileFormatAny;
        // The combined rows say nothing about the single file, so its extension decides.
        if (format == FileFormatAllDocuments || format == FileFormatAllDocumentsPdf || format == FileFormatAny)
            format = FileFormatOfExtension(file);
    }
    if (!import) {
        // Lower case lets "A.DOC" match as well. A ".docx" name does not end in ".doc" and gets no
        // converter here.
        const QString lower = file.toLower();
        if (lower.endsWith(u".doc") || lower.endsWith(u".htm") || lower.endsWith(u".html"))
            converter = FindConverterForExtension(file);
    }
    // Refusal comes before the encoding check, so the user is not asked about the code page of a
    // binary file.
    if (refusedAsBinary(file, converter, format)) return false;
    if (converter.isEmpty() && isPlainFormat(format)) {
        encoding = KindOfEncoding(DetectFileEncoding(file));
        if (encoding == EncodingKindAnsi) {
            // Text without a byte-order mark that reads as UTF-8 is UTF-8; only other bytes may need the
            // language's code page, which the user decides.
            if (readsAsUtf8(file)) {
                encoding = EncodingKindUTF8;
            } else {
                const int answer = ask(text(TGuiText::ConvertQuestion), AskKindYesNoCancel);
                // Nothing has been loaded yet, so a cancel leaves the editor as it was. "No" goes
                // on to load, without the conversion.
                if (answer == AskResultCancel || answer == 0) return false;
                convertAnsi = answer == AskResultYes;
            }
        }
    }
    const QFileInfo info(file);
    QDir::setCurrent(info.absolutePath());
    RichTextView* view = index == HiddenEditor ? m_hiddenView.get() : TDaneOkien[index].View.get();
    const bool loaded = [&] {
        if (index == HiddenEditor) return LoadEditFromFile(view, file, format, converter, convertAnsi, language);
        // The editor's own change handling stays out of a load.
        const bool wasLoading = Loading;
        Loading = true;
        const bool ok = LoadEditFromFile(view, file, format, converter, convertAnsi, language);
        // The former value is put back instead of false, so a load started within another does not
        // end the outer one's protection.
        Loading = wasLoading;
        return ok;
    }();
    if (!loaded) {
        ask(text(converter.isEmpty() ? TGuiText::OpenFailed : TGuiText::ImportFailed), AskKindOk);
        return false;
    }
    // The hidden editor has no file name, links or recent entry to keep; AppendFile needs just its
    // text.
    if (index == HiddenEditor) return true;
    TDaneOkna& data = TDaneOkien[index];
    data.Modified = false;
    data.Encoding = quint8(encoding);
    data.Track->Clear();
    // A loaded text starts its own history: undo does not take the load back.
    if (data.Editor) data.Editor->document()->clearUndoRedoStacks();
    if (!converter.isEmpty()) {
        // The converted text is RTF now: the first save asks where to keep it.
        data.FileFormat = FileTypeRichText;
        // "/t/a.doc" becomes "/t/a.rtf". FileKnown is left false, as closing the old text set it,
        // and that is what makes the first save ask.
        data.FileName = withoutExtension(info.absoluteFilePath()) + QStringLiteral(".rtf");
    } else {
        data.FileFormat = format;
        data.FileName = info.absoluteFilePath();
        data.FileKnown = true;
    }
    // The recent list gets the file that was read, not the .rtf name proposed for a converted
    // text.
    if (index == SourceEditor && TransSettings) TransSettings->AddRecentFile(info.absoluteFilePath());
    UpdateCaptions();
    return true;
}

// ---- saving ----

void TfraTranslationWindow::Save() {
    SetSentenceView(false);
    TDaneOkna& data = TDaneOkien[ActiveEditorIndex];
    // A text without a known file, new or converted, goes through the dialog; others are written
    // straight to their file.
    SaveEditorFile(ActiveEditorIndex, data.Editor, !data.FileKnown, data.Encoding, data.FileFormat, data.FileName);
}

void TfraTranslationWindow::SaveAs() {
    SetSentenceView(false);
    TDaneOkna& data = TDaneOkien[ActiveEditorIndex];
    SaveEditorFile(ActiveEditorIndex, data.Editor, true, data.Encoding, data.FileFormat, data.FileName);
}

bool TfraTranslationWindow::SaveEditorFile(int index, QTextEdit* editor, bool saveAs, int encoding, int format,
                                           const QString& name) {
    (void)editor;
    TDaneOkna& data = TDaneOkien[index];
    // The name passed in may be data.FileName itself, which is overwritten at the end, so the work
    // is done on a copy.
    QString file = name;
    const QFileInfo named(file);
    // A name without a folder, such as that of a new document, leaves the current folder alone.
    if (!file.isEmpty() && file.contains(u'/')) QDir::setCurrent(named.absolutePath());
    const TFormatyPlikow* formats = TransSettings ? &TransSettings->DocumentSaveFormats : nullptr;
    // A file the user made read-only stays as it is: its text goes where the dialog says.
    // (By its permission bits, as the file routines judge it: an administrator may write any file.)
    const bool readOnly = named.exists() && !(named.permissions() & QFileDevice::WriteOwner);
    if (file.isEmpty() || saveAs || readOnly) {
        TdmTransDialogs& dialogs = TransDialogs();
        QString proposed = file;
        if (formats && formats->Count() > 0) {
            const int row = formats->IndexOfFileName(proposed, format);
            dialogs.SetFilterIndex(dialogs.FileDialog(TransFileDialog::PlikZapisz), row + 1);
            // Qt adds this suffix to a name typed without one.
            dialogs.FileDialog(TransFileDialog::PlikZapisz)
                ->setDefaultSuffix(formats->GetItem(row)->DefaultExtension);
        }
        file = dialogs.Execute(dialogs.FileDialog(TransFileDialog::PlikZapisz), this, proposed);
        if (file.isEmpty()) return false;
        const TFormatPliku* row =
            formats
                ? formats->GetItem(dialogs.FilterIndex(dialogs.FileDialog(TransFileDialog::PlikZapisz)) - 1)
                : nullptr;
        format = row ? row->Type : FileFormatOfExtension(file);
        if (format == FileFormatAllDocuments || format == FileFormatAllDocumentsPdf)
            format = FileFormatOfExtension(file);
    } else if (formats && formats->IndexOfType(format) < 0) {
        // The text may have been opened in a format missing from the save list; the file's
        // extension then decides what is written.
        format = FileFormatOfExtension(file);
    }
    // Word-processor documents go through the suite's converter when one is installed, else as RTF.
    const QString converter = format == FileFormatDoc ? documentExportConverter() : QString();
    // On failure the data stays untouched: Modified remains set, and askToSaveEditor reports -1 so
    // the text is not cleared.
    if (!SaveEditToFileInEncoding(data.View.get(), file, format, converter, encoding)) {
        ask(text(TGuiText::SaveFailed), AskKindOk);
        return false;
    }
    // From here the data describes the file just written, so the next Save goes there without a
    // dialog, even after a save under another name.
    data.Modified = false;
    data.FileKnown = true;
    data.FileFormat = format;
    data.Encoding = quint8(encoding);
    data.FileName = QFileInfo(file).absoluteFilePath();
    if (index == SourceEditor && TransSettings) TransSettings->AddRecentFile(data.FileName);
    UpdateCaptions();
    return true;
}

bool TfraTranslationWindow::ExportFile() {
    SetSentenceView(false);
    TdmTransDialogs& dialogs = TransDialogs();
    dialogs.SetFilter(dialogs.FileDialog(TransFileDialog::Eksport), BuildConverterFilter(0));
    // The extensions, the converter names and the filter rows are matched by position, so all
    // three are built with the same argument 0.
    const QStringList extensions = ListConverterExtensions(0).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    const TDaneOkna& data = TDaneOkien[ActiveEditorIndex];
    QString file =
        dialogs.Execute(dialogs.FileDialog(TransFileDialog::Eksport), this, withoutExtension(data.FileName));
    if (file.isEmpty()) return false;
    const int row = dialogs.FilterIndex(dialogs.FileDialog(TransFileDialog::Eksport)) - 1;
    QStringList names;
    ListTextConverters(0, &names);
    // A row outside the list gives an empty name, which ends in the failure message below.
    const QString converter = names.value(row);
    // A name that already has some suffix is kept as typed. Otherwise the listed extension is
    // added as it stands, with no dot put in between.
    if (QFileInfo(file).suffix().isEmpty()) file += extensions.value(row);
    if (converter.isEmpty() || !ExportEditWithConverter(data.View.get(), file, converter)) {
        ask(text(TGuiText::ExportFailed), AskKindOk);
        return false;
    }
    // An export is not a save: Modified, FileName and FileFormat keep their values, and closing
    // still offers to save.
    return true;
}

// ---- printing ----

void TfraTranslationWindow::Print(QPrinter& printer) {
    printer.setDocName(QString());
    // Just the active editor's document is printed, with its formatting; Qt splits it into pages
    // for the printer the caller has set up.
    TDaneOkien[ActiveEditorIndex].Editor->document()->print(&printer);
}

} // namespace wf
