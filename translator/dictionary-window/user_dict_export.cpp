/*
 * Exports a user dictionary to a text file of separated lines, or imports such a file, in one
 * modal dialog whose two modes share the separator choices. Export and Import first store the mode
 * and a borrowed dictionary pointer, and the buttons then act on those two values. Previews are
 * capped and an export is written in one go, while an import is fed in batches with events
 * processed between them so that it can be stopped. File errors are shown where they occur, and
 * the command then ends.
 */
#include "translator/dictionary-window/user_dict_export.h"
#include "foundation/product/gui_text_ids.h"

#include "foundation/io/file_routines.h"
#include "translator/dictionary-window/user_word_dialog.h"
#include "program-ui/trans_dialogs.h"

#include "dictionary/grammar/article_model.h"
#include "dictionary/lookup/main_dictionary.h"
#include "foundation/base/ask_interface.h"
#include "foundation/encodings/encodings.h"
#include "foundation/product/gui_texts.h"
#include "foundation/settings/trans_settings.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace wf {

namespace {

// Lines imported between two looks at the stop button.
constexpr int ImportBatch = 50;

// Language 0 gives the Polish caption and 2 the German one; other numbers fall back to the English
// word.
QString stopCaption(int language) {
    if (language == 0) return QStringLiteral("Zatrzymaj");
    return language == 2 ? QStringLiteral("Anhalten") : QStringLiteral("Stop");
}

} // namespace

TfrmUserDictExport::TfrmUserDictExport(TTransSettings& settings, QWidget* parent)
    : QDialog(parent), m_settings(settings) {
    setObjectName(QStringLiteral("frmUserDictExport"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    auto named = [this](auto* widget, const char* name) {
        widget->setObjectName(QString::fromLatin1(name));
        return widget;
    };
    lblPodzialHasel = named(new QLabel(this), "lblPodzialHasel");
    rdbHaslaTabulator = named(new QRadioButton(this), "rdbHaslaTabulator");
    rdbHaslaZnak = named(new QRadioButton(this), "rdbHaslaZnak");
    edtHaslaZnak = named(new QLineEdit(this), "edtHaslaZnak");
    lblPodzialZnaczen = named(new QLabel(this), "lblPodzialZnaczen");
    rdbZnaczeniaSrednik = named(new QRadioButton(this), "rdbZnaczeniaSrednik");
    rdbZnaczeniaPrzecinek = named(new QRadioButton(this), "rdbZnaczeniaPrzecinek");
    rdbZnaczeniaTabulator = named(new QRadioButton(this), "rdbZnaczeniaTabulator");
    rdbZnaczeniaZnak = named(new QRadioButton(this), "rdbZnaczeniaZnak");
    edtZnaczeniaZnak = named(new QLineEdit(this), "edtZnaczeniaZnak");
    lblPodglad = named(new QLabel(this), "lblPodglad");
    // Holds one preview page for each mode: raw lines for export and a two-column table for
    // import. SetMode picks the page.
    stkPodglad = named(new QStackedWidget(this), "stkPodglad");
    memPodglad = named(new QPlainTextEdit(stkPodglad), "memPodglad");
    memPodglad->setReadOnly(true);
    memPodglad->setLineWrapMode(QPlainTextEdit::NoWrap);
    memPodglad->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memPodglad->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lsvPodglad = named(new QTreeWidget(stkPodglad), "lsvPodglad");
    lsvPodglad->setRootIsDecorated(false);
    lsvPodglad->setColumnCount(2);
    lsvPodglad->setColumnWidth(0, 180);
    stkPodglad->addWidget(memPodglad);
    stkPodglad->addWidget(lsvPodglad);
    prbImport = named(new QProgressBar(this), "prbImport");
    // The bar and the stop button appear just while importLines runs.
    prbImport->setVisible(false);
    btnStop = named(new QPushButton(this), "btnStop");
    btnStop->setVisible(false);
    btnPodglad = named(new QPushButton(this), "btnPodglad");
    btnEksportImport = named(new QPushButton(this), "btnEksportImport");
    btnEksportImport->setDefault(true);
    btnZamknij = named(new QPushButton(this), "btnZamknij");
    edtHaslaZnak->setMaximumWidth(80);
    edtZnaczeniaZnak->setMaximumWidth(80);
    // Two groups keep the questions independent, so that picking a meaning separator does not
    // uncheck the headword separator.
    auto* entryGroup = new QButtonGroup(this);
    entryGroup->addButton(rdbHaslaTabulator);
    entryGroup->addButton(rdbHaslaZnak);
    auto* meaningGroup = new QButtonGroup(this);
    for (QRadioButton* button : {rdbZnaczeniaSrednik, rdbZnaczeniaPrzecinek, rdbZnaczeniaTabulator, rdbZnaczeniaZnak})
        meaningGroup->addButton(button);
    // Checked once in their groups: the buttons share a parent, so before that they would exclude each other.
    rdbHaslaTabulator->setChecked(true);
    // The comma is also what Separators falls back to.
    rdbZnaczeniaPrzecinek->setChecked(true);

    auto* layout = new QVBoxLayout(this);
    auto* separators = new QGridLayout();
    separators->addWidget(lblPodzialHasel, 0, 0, 1, 2);
    separators->addWidget(rdbHaslaTabulator, 1, 0, 1, 2);
    separators->addWidget(rdbHaslaZnak, 2, 0);
    separators->addWidget(edtHaslaZnak, 2, 1);
    separators->addWidget(lblPodzialZnaczen, 0, 3, 1, 2);
    separators->addWidget(rdbZnaczeniaSrednik, 1, 3, 1, 2);
    separators->addWidget(rdbZnaczeniaPrzecinek, 2, 3, 1, 2);
    separators->addWidget(rdbZnaczeniaTabulator, 3, 3, 1, 2);
    separators->addWidget(rdbZnaczeniaZnak, 4, 3);
    separators->addWidget(edtZnaczeniaZnak, 4, 4);
    separators->setColumnMinimumWidth(2, 24);
    separators->setColumnStretch(5, 1);
    layout->addLayout(separators);
    layout->addWidget(lblPodglad);
    layout->addWidget(stkPodglad, 1);
    auto* progress = new QHBoxLayout();
    progress->addWidget(prbImport, 1);
    progress->addWidget(btnStop);
    layout->addLayout(progress);
    auto* buttons = new QHBoxLayout();
    buttons->addWidget(btnPodglad);
    buttons->addStretch(1);
    buttons->addWidget(btnEksportImport);
    buttons->addWidget(btnZamknij);
    layout->addLayout(buttons);
    resize(560, 420);

    connect(btnPodglad, &QPushButton::clicked, this, [this] { btnPodgladClick(); });
    connect(btnEksportImport, &QPushButton::clicked, this, [this] { btnEksportImportClick(); });
    connect(btnZamknij, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnStop, &QPushButton::clicked, this, [this] { StopImport(); });

    // The settings may call back after this dialog is gone; the QPointer is null by then and the
    // listeners return without touching it.
    QPointer<TfrmUserDictExport> self(this);
    m_settings.AddLoadListener([self] {
        if (!self) return;
        QFont shown = self->font();
        if (!self->m_settings.FontInterface.Name.isEmpty()) shown.setFamily(self->m_settings.FontInterface.Name);
        if (self->m_settings.FontInterface.Size > 0) shown.setPointSize(self->m_settings.FontInterface.Size);
        self->setFont(shown);
    });
    m_settings.AddLanguageListener([self] {
        if (self) self->ApplyLanguage();
    });
    ApplyLanguage();
}

// Title and main button depend on the mode as well as the language, so SetMode calls this too.
void TfrmUserDictExport::ApplyLanguage() {
    const int language = m_settings.GUILang;
    const bool import = m_mode == 1;
    setWindowTitle(GetGuiText(language, import ? TGuiText::ImportDictionary : TGuiText::ExportDictionary));
    btnEksportImport->setText(GetGuiText(language, import ? TGuiText::ImportButton : TGuiText::ExportButton));
    btnPodglad->setText(GetGuiText(language, TGuiText::PreviewButton));
    lblPodglad->setText(GetGuiText(language, TGuiText::PreviewLabel));
    btnZamknij->setText(m_settings.Texts.Text(TGuiText::Close));
    lblPodzialHasel->setText(GetGuiText(language, TGuiText::HeadwordSeparator));
    lblPodzialZnaczen->setText(GetGuiText(language, TGuiText::TranslationSeparator));
    rdbHaslaTabulator->setText(GetGuiText(language, TGuiText::SeparatorTab));
    rdbZnaczeniaTabulator->setText(GetGuiText(language, TGuiText::SeparatorTab));
    rdbHaslaZnak->setText(GetGuiText(language, TGuiText::SeparatorOther));
    rdbZnaczeniaZnak->setText(GetGuiText(language, TGuiText::SeparatorOther));
    rdbZnaczeniaPrzecinek->setText(GetGuiText(language, TGuiText::SeparatorComma));
    rdbZnaczeniaSrednik->setText(GetGuiText(language, TGuiText::SeparatorSemicolon));
    lsvPodglad->setHeaderLabels(
        {GetGuiText(language, TGuiText::HeadwordColumn), GetGuiText(language, TGuiText::TranslationsColumn)});
    btnStop->setText(stopCaption(language));
}

// Values other than 1 become export, so m_mode is either 0 or 1. The dictionary is borrowed and
// must stay alive for as long as the buttons can use it.
void TfrmUserDictExport::SetMode(int mode, TTransMainDictionary* dictionary) {
    m_mode = mode == 1 ? 1 : 0;
    m_dictionary = dictionary;
    // The two pages are of different widget classes, so one branch is cast to give the conditional
    // a common type.
    stkPodglad->setCurrentWidget(m_mode == 1 ? static_cast<QWidget*>(lsvPodglad) : memPodglad);
    ApplyLanguage();
}

void TfrmUserDictExport::Export(TTransMainDictionary* dictionary) {
    SetMode(0, dictionary);
    // A run function set from outside replaces exec, so the dialog can be driven without its own
    // event loop. Mode and dictionary are in place before either starts.
    m_modalRun ? m_modalRun(this) : exec();
}

void TfrmUserDictExport::Import(TTransMainDictionary* dictionary) {
    SetMode(1, dictionary);
    m_modalRun ? m_modalRun(this) : exec();
}

// Reads the buttons afresh on each call, so preview, export and import follow what is checked at
// that moment.
TDictionaryExportSettings TfrmUserDictExport::Separators() const {
    TDictionaryExportSettings settings;
    // The field's text is taken whole and may be longer than one character or empty.
    settings.EntrySeparator = rdbHaslaZnak->isChecked() ? edtHaslaZnak->text() : QStringLiteral("\t");
    if (rdbZnaczeniaSrednik->isChecked())
        settings.MeaningSeparator = QStringLiteral(";");
    else if (rdbZnaczeniaTabulator->isChecked())
        settings.MeaningSeparator = QStringLiteral("\t");
    else if (rdbZnaczeniaZnak->isChecked())
        settings.MeaningSeparator = edtZnaczeniaZnak->text();
    else
        settings.MeaningSeparator = QStringLiteral(",");
    return settings;
}

// An empty path tells the callers that no file was chosen. A chooser set from outside takes the
// place of the file dialogs.
QString TfrmUserDictExport::chooseFile(bool save) {
    if (m_chooseFile) return m_chooseFile(save);
    TdmTransDialogs& dialogs = TransDialogs();
    QFileDialog* dialog = save ? dialogs.FileDialog(TransFileDialog::SlownikEksport)
                               : dialogs.FileDialog(TransFileDialog::SlownikImport);
    QString proposed;
    // A name is proposed for saving alone, and the list is tested first because constFirst needs a
    // non-empty one.
    if (save && !dialog->selectedFiles().isEmpty()) proposed = dialog->selectedFiles().constFirst();
    return dialogs.Execute(dialog, this, proposed);
}

// Fills lines and returns true, or shows the error with the path and returns false, in which case
// lines is left as it was.
bool TfrmUserDictExport::readLines(const QString& path, QStringList& lines) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ShowUserDictMessage(this, file.errorString() + u'\n' + path, AskAlignLeft);
        return false;
    }
    const QByteArray bytes = file.readAll();
    // readAll has no error result of its own, so a failure midway shows up just here; without the
    // test a truncated file would be imported as if complete.
    if (file.error() != QFileDevice::NoError) {
        ShowUserDictMessage(this, file.errorString() + u'\n' + path, AskAlignLeft);
        return false;
    }
    QString text = DecodeTextFileBytes(bytes, QByteArrayLiteral("windows-1252"));
    // The pair is replaced before the lone carriage return. In the other order "a\r\nb" would
    // become two breaks and give an empty line between a and b.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    lines = text.split(u'\n');
    // A final line break makes split return one empty string too many: "a\nb\n" gives a, b and an
    // empty one, which is dropped. One is removed, so blank lines before it remain. An empty file
    // ends up with no lines.
    if (!lines.isEmpty() && lines.constLast().isEmpty()) lines.removeLast();
    return true;
}

// Ends each line with a carriage return and line feed, the last one included, which readLines
// undoes when the file is imported again.
bool TfrmUserDictExport::writeLines(const QString& path, const QStringList& lines) {
    QString text;
    for (const QString& line : lines) {
        text += line;
        text += QStringLiteral("\r\n");
    }
    // QSaveFile writes to a temporary file and replaces the target on commit, so a failed export
    // leaves an existing file as it was.
    QSaveFile file(path);
    const QByteArray bytes = EncodeTextBytes(text, TextEncoding::UTF8, QByteArray(), true);
    QString error;
    if (!file.open(QIODevice::WriteOnly) || !WriteAndCommitSaveFile(file, bytes, &error)) {
        // If open fails, the write is not attempted and error stays empty, so the text comes from
        // the file object.
        if (error.isEmpty()) error = file.errorString();
        ShowUserDictMessage(this, error + u'\n' + path, AskAlignLeft);
        return false;
    }
    return true;
}

// Shows at most ExportPreviewLimit records. Export mode formats them from the dictionary and needs
// no file; import mode asks for a file and shows how the current separators split it.
void TfrmUserDictExport::btnPodgladClick() {
    if (!m_dictionary) return;
    const TDictionaryExportSettings separators = Separators();
    if (m_mode == 0) {
        QStringList list;
        m_dictionary->ExportEntries(separators, list, ExportPreviewLimit);
        memPodglad->setPlainText(list.join(u'\n'));
        return;
    }
    // Cleared before the file is chosen, so cancelling or a read error leaves an empty table and
    // not the rows of an earlier file.
    lsvPodglad->clear();
    const QString path = chooseFile(false);
    if (path.isEmpty()) return;
    QStringList lines;
    if (!readLines(path, lines)) return;
    TCustomSlownikHasloItems records(quint8(m_dictionary->SourceLanguage), quint8(m_dictionary->TargetLanguage));
    // Passing a record list collects the parsed entries for display, whereas importLines passes
    // null here.
    m_dictionary->ImportEntries(separators, lines, &records, ExportPreviewLimit);
    for (int i = 0; i < records.Count(); ++i) {
        const TCustomSlownikHaslo& record = records.Items(i)->Record;
        QStringList meanings;
        // The table shows the meanings of the first subrecord; a record without subrecords gets an
        // empty second column.
        if (record.Subrecords.Count() > 0) {
            const TCustomSlownikPodrekord* first = record.Subrecords.Items(0);
            for (int j = 0; j < first->Meanings.Count(); ++j)
                meanings.append(first->Meanings.Items(j)->Text);
        }
        auto* row = new QTreeWidgetItem(lsvPodglad);
        row->setText(0, record.Text);
        row->setText(1, meanings.join(QStringLiteral("; ")));
    }
}

// Feeds the lines to the dictionary in batches and leaves the count and the stopped flag behind as
// the result. The caller must have checked m_dictionary. Separators are read once, so all batches
// are split alike.
void TfrmUserDictExport::importLines(const QStringList& lines) {
    m_lastImportCount = 0;
    m_lastImportStopped = false;
    m_stop = false;
    m_importing = true;
    const TDictionaryExportSettings separators = Separators();
    // The lines go in without a notice each (every notice saves all user data); one notice at the end.
    TEntriesChangedEvent handler = std::move(m_dictionary->OnEntriesChanged);
    // A moved-from function object has an unspecified value, so it is emptied explicitly to keep
    // the dictionary silent during the batches.
    m_dictionary->OnEntriesChanged = nullptr;
    prbImport->setRange(0, int(lines.size()));
    prbImport->setValue(0);
    prbImport->setVisible(true);
    btnStop->setVisible(true);
    btnEksportImport->setEnabled(false);
    btnPodglad->setEnabled(false);
    int done = 0;
    while (done < lines.size()) {
        // mid returns fewer lines at the end, so 120 lines go in as 50, 50 and 20, with the bar at
        // 50, 100 and 120. An empty list skips the loop.
        const QStringList batch = lines.mid(done, ImportBatch);
        m_lastImportCount += m_dictionary->ImportEntries(separators, batch, nullptr, 0);
        done += int(batch.size());
        prbImport->setValue(done);
        emit importProgress(done, int(lines.size()));
        // Delivers pending clicks and repaints. Without it the stop button could not act before
        // the loop ended.
        QCoreApplication::processEvents();
        // Stopping takes effect between batches, and lines already imported stay in the
        // dictionary. A stop that arrives after the last batch is not counted, since the import is
        // complete.
        if (m_stop && done < lines.size()) {
            m_lastImportStopped = true;
            break;
        }
    }
    // Put back before the notice below, which goes through this same handler, and reached after a
    // stop as well.
    m_dictionary->OnEntriesChanged = std::move(handler);
    prbImport->setVisible(false);
    btnStop->setVisible(false);
    btnEksportImport->setEnabled(true);
    btnPodglad->setEnabled(true);
    m_importing = false;
    // An import that added nothing sends no notice, and a dictionary without a handler is not
    // called.
    if (m_lastImportCount > 0 && m_dictionary->OnEntriesChanged)
        m_dictionary->OnEntriesChanged(m_dictionary, EntriesAdded, -1);
}

void TfrmUserDictExport::btnEksportImportClick() {
    // The import loop processes events, so a click could arrive while it is running; the flag
    // turns such a second start away.
    if (!m_dictionary || m_importing) return;
    if (m_mode == 0) {
        const TDictionaryExportSettings separators = Separators();
        const QString path = chooseFile(true);
        if (path.isEmpty()) return;
        QStringList list;
        // Passes 0 where the preview passes its limit.
        m_dictionary->ExportEntries(separators, list, 0);
        // writeLines tells the user about a failure itself, so nothing more is done with its
        // result.
        writeLines(path, list);
        return;
    }
    // Removes an earlier preview, whose rows may come from a different file than the one about to
    // be chosen.
    lsvPodglad->clear();
    const QString path = chooseFile(false);
    if (path.isEmpty()) return;
    QStringList lines;
    if (!readLines(path, lines)) return;
    importLines(lines);
}

} // namespace wf
