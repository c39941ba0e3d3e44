/*
 * Builds one set of Qt file dialogs on first use and keeps their titles, filters and Qt's own
 * button texts in step with the interface language. TransDialogs() is the way in: it makes the
 * set, hooks it to the current settings object and calls ApplyLanguage when the language has moved
 * on. A filter lives in two forms, the settings' form as a property of the dialog and the
 * converted form in Qt's name filters, and SetFilter writes both. File, print, page and font
 * dialogs alike go through run(), so a modal runner replaces the event loop of them all.
 */
#include "program-ui/trans_dialogs.h"
#include "foundation/product/gui_text_ids.h"

#include "foundation/language/language_table.h"
#include "foundation/product/gui_texts.h"
#include "foundation/product/product_record.h"
#include "foundation/settings/settings_collections.h"
#include "foundation/settings/trans_settings.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QHeaderView>
#include <QTreeView>
#include <QLibraryInfo>
#include <QSplitter>
#include <QTranslator>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>

namespace wf {

namespace {

// The dialog itself holds just the converted filter, so the settings' form is kept under this
// property for Filter() to give back.
const char* const FilterProperty = "wfFilter";

// Falls back to the product's default language, so texts can be fetched before a settings object
// exists.
int interfaceLanguage() {
    return TransSettings ? TransSettings->GUILang : CurrentAppConst().DefaultGuiLanguage;
}

QString guiText(TGuiText id) {
    return GetGuiText(interfaceLanguage(), id);
}

// The settings object whose language listener the set has; the set follows a new one.
TTransSettings* g_listenedSettings = nullptr;
TdmTransDialogs* g_dialogs = nullptr;
// The language of the last ApplyLanguage, -1 before the first; TransDialogs compares it with the
// settings to notice a missed change.
int g_appliedLanguage = -1;

// Qt's own texts of the standard dialogs in the interface language, when the system has them.
QTranslator* g_qtTexts = nullptr;
// Noted even when no translation could be loaded, so the same language is not looked for again on
// each call.
int g_qtTextsLanguage = -1;

// Runs as a post routine of the application. The pointer must be nulled because the language
// listener stays registered and tests it before use.
void deleteDialogs() {
    delete g_dialogs;
    g_dialogs = nullptr;
    g_listenedSettings = nullptr;
}

} // namespace

QString FileDialogFilter(const QString& filter) {
    // Parts pair up as name, mask, name, mask. "Text (*.TXT)|*.TXT;*.rtf|All|*.*" becomes "Text
    // (*.txt *.TXT *.rtf);;All (*)".
    const QStringList parts = filter.split(u'|', Qt::SkipEmptyParts);
    QStringList entries;
    // A last name without a mask part is dropped, and an empty filter gives an empty string.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList masks;
        for (const QString& part : parts[i + 1].split(u';', Qt::SkipEmptyParts)) {
            const QString mask = part.trimmed();
            if (mask.isEmpty()) continue;
            if (mask == u"*.*") {
                masks << QStringLiteral("*");
                continue;
            }
            const QString lower = mask.toLower();
            if (!masks.contains(lower)) masks << lower;
            if (mask != lower && !masks.contains(mask)) masks << mask;
        }
        // The "*" branch above adds without looking, so a row that lists "*.*" twice is reduced to
        // one here.
        masks.removeDuplicates();
        QString name = parts[i];
        const qsizetype bracket = name.indexOf(u'(');
        // A name that begins with the bracket is kept whole, as cutting it would leave nothing to
        // show.
        if (bracket > 0) name = name.left(bracket).trimmed();
        // Both values go into one arg call, so a "%2" inside a name is not taken for a
        // placeholder.
        entries << QStringLiteral("%1 (%2)").arg(name, masks.join(u' '));
    }
    return entries.join(QStringLiteral(";;"));
}

TdmTransDialogs::TdmTransDialogs() {
    const auto make = [this](QFileDialog::AcceptMode mode, QFileDialog::FileMode fileMode) {
        auto* dialog = new QFileDialog;
        // Has to come before the child lookups below: the splitter and the tree view belong to the
        // dialog Qt draws itself. The lookups test for null, so a dialog without children of these
        // names just keeps its default layout.
        dialog->setOption(QFileDialog::DontUseNativeDialog);
        dialog->setAcceptMode(mode);
        dialog->setFileMode(fileMode);
        dialog->setSizeGripEnabled(true);
        // Every save dialog asks before it overwrites a file.
        dialog->setOption(QFileDialog::DontConfirmOverwrite, false);
        // Wide enough for the sizes and dates of the list, the places a little wider than Qt's own.
        dialog->resize(860, 520);
        if (auto* splitter = dialog->findChild<QSplitter*>(QStringLiteral("splitter")))
            splitter->setSizes({160, 700});
        // Sizes, types and dates in full; the name takes the rest.
        if (auto* list = dialog->findChild<QTreeView*>(QStringLiteral("treeView"))) {
            QHeaderView* header = list->header();
            header->setStretchLastSection(false);
            header->setSectionResizeMode(0, QHeaderView::Stretch);
            for (int column = 1; column < 4; ++column)
                header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
        }
        // The destructor deletes what is in this list, so a dialog made elsewhere would have to be
        // added to it too.
        m_fileDialogs << dialog;
        return dialog;
    };
    dlgWorkplaceOpen = make(QFileDialog::AcceptOpen, QFileDialog::ExistingFile);
    dlgWorkplaceSave = make(QFileDialog::AcceptSave, QFileDialog::AnyFile);
    dlgPlikOtworz = make(QFileDialog::AcceptOpen, QFileDialog::ExistingFile);
    dlgPlikZapisz = make(QFileDialog::AcceptSave, QFileDialog::AnyFile);
    dlgEksport = make(QFileDialog::AcceptSave, QFileDialog::AnyFile);
    dlgImport = make(QFileDialog::AcceptOpen, QFileDialog::ExistingFile);
    dlgSlownikImport = make(QFileDialog::AcceptOpen, QFileDialog::ExistingFile);
    dlgSlownikEksport = make(QFileDialog::AcceptSave, QFileDialog::AnyFile);

    // Holds until ApplyLanguage finds a settings object and puts its format lists in place of
    // these three rows.
    const QString designed =
        QStringLiteral("Pliki tekstowe|*.txt|Tekst formatowany|*.rtf|Wszystkie pliki|*.*");
    SetFilter(dlgPlikOtworz, designed);
    SetFilter(dlgPlikZapisz, designed);
    // The index counts from 1, so this chooses the "*.rtf" row. SetFilter carries the choice over
    // as long as the new filter also has three rows.
    SetFilterIndex(dlgPlikZapisz, 2);
    dlgPlikZapisz->setDefaultSuffix(QStringLiteral("txt"));

    // A change of the file type gives the name the extension of that type.
    connect(dlgPlikZapisz, &QFileDialog::filterSelected, this, [this] {
        typeChanged(dlgPlikZapisz, TransSettings ? &TransSettings->DocumentSaveFormats : nullptr);
    });
    // The member is read when the signal comes, not now, so lists handed over later by
    // SetDictionaryFormats take effect without connecting again.
    connect(dlgSlownikEksport, &QFileDialog::filterSelected, this,
            [this] { typeChanged(dlgSlownikEksport, m_dictionaryExportFormats); });
}

TdmTransDialogs::~TdmTransDialogs() {
    qDeleteAll(m_fileDialogs);
}

TdmTransDialogs& TransDialogs() {
    if (!g_dialogs) {
        g_dialogs = new TdmTransDialogs;
        qAddPostRoutine(deleteDialogs);
    }
    // Registers once per settings object, so repeated calls do not pile up listeners.
    if (TransSettings && g_listenedSettings != TransSettings) {
        g_listenedSettings = TransSettings;
        TransSettings->AddLanguageListener([] {
            if (g_dialogs) g_dialogs->ApplyLanguage();
        });
        g_dialogs->ApplyLanguage();
    } else if (TransSettings && g_appliedLanguage != TransSettings->GUILang) {
        // A language change the listener did not see (a settings object made anew in the same place).
        g_dialogs->ApplyLanguage();
    }
    return *g_dialogs;
}

void TdmTransDialogs::typeChanged(QFileDialog* dialog, const TFormatyPlikow* list) {
    if (!list) return;
    // The filter index counts from 1 and the format list from 0: row 2 of the dialog is item 1.
    // Without an item the suffix stays as it was.
    const TFormatPliku* format = list->GetItem(FilterIndex(dialog) - 1);
    if (format) dialog->setDefaultSuffix(format->DefaultExtension);
}

void InstallQtDialogTexts(int language) {
    // Without an application object the language is not noted either, so a later call with the
    // same language still does the work.
    if (language == g_qtTextsLanguage || !QCoreApplication::instance()) return;
    g_qtTextsLanguage = language;
    // The old texts go before the new ones are looked for. If loading then fails, Qt's built-in
    // English shows instead of the previous language.
    if (g_qtTexts) {
        QCoreApplication::removeTranslator(g_qtTexts);
        delete g_qtTexts;
        g_qtTexts = nullptr;
    }
    const QString code = language >= 0 && language < LanguageCount ? LangConsts(language).Code2 : QString();
    if (code.isEmpty() || code == u"en") return;
    // The unique_ptr frees the translator when loading fails. After success the global owns it,
    // since installTranslator does not take ownership.
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_") + code,
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return;
    g_qtTexts = translator.release();
    QCoreApplication::installTranslator(g_qtTexts);
}

void TdmTransDialogs::ApplyLanguage() {
    g_appliedLanguage = interfaceLanguage();
    InstallQtDialogTexts(g_appliedLanguage);
    dlgPlikOtworz->setWindowTitle(guiText(TGuiText::OpenFile));
    dlgPlikZapisz->setWindowTitle(guiText(TGuiText::SaveFileAs));
    dlgImport->setWindowTitle(guiText(TGuiText::ImportFileTitle));
    dlgEksport->setWindowTitle(guiText(TGuiText::ExportFileTitle));
    dlgWorkplaceOpen->setWindowTitle(guiText(TGuiText::OpenWorkplace));
    dlgWorkplaceSave->setWindowTitle(guiText(TGuiText::SaveWorkplace));
    dlgSlownikImport->setWindowTitle(guiText(TGuiText::OpenFile));
    dlgSlownikEksport->setWindowTitle(guiText(TGuiText::SaveFileAs));
    // Without settings the two document dialogs keep the filters they already have. The converter
    // dialogs, dlgImport and dlgEksport, get a title here but no filter.
    if (TransSettings) {
        const int language = TransSettings->GUILang;
        SetFilter(dlgPlikOtworz, TransSettings->DocumentOpenFormats.GetDialogFilter(language));
        SetFilter(dlgPlikZapisz, TransSettings->DocumentSaveFormats.GetDialogFilter(language));
    }
    for (QFileDialog* dialog : {dlgWorkplaceOpen, dlgWorkplaceSave}) {
        SetFilter(dialog, guiText(TGuiText::WorkplaceFilter));
        dialog->setDefaultSuffix(QStringLiteral("ort"));
    }
    if (m_dictionaryImportFormats) SetFilter(dlgSlownikImport, m_dictionaryImportFormats->GetDialogFilter(0));
    if (m_dictionaryExportFormats)
        SetFilter(dlgSlownikEksport, m_dictionaryExportFormats->GetDialogFilter(0));
}

void TdmTransDialogs::SetFilter(QFileDialog* dialog, const QString& filter) {
    // The chosen row stays chosen when only the names change (a new interface language).
    const int index = FilterIndex(dialog);
    const qsizetype rows = dialog->nameFilters().size();
    dialog->setProperty(FilterProperty, filter);
    const QString qtFilter = FileDialogFilter(filter);
    // An empty filter needs its own case, because splitting an empty string gives one empty entry
    // and not an empty list.
    dialog->setNameFilters(qtFilter.isEmpty() ? QStringList() : qtFilter.split(QStringLiteral(";;")));
    // Replacing the filters loses the selection, which is why the index and row count were read
    // first. Row 2 of 3 is chosen again among 3 new rows, but not among 4, where it could mean
    // another type.
    if (index > 0 && dialog->nameFilters().size() == rows) SetFilterIndex(dialog, index);
}

QString TdmTransDialogs::Filter(const QFileDialog* dialog) const {
    return dialog->property(FilterProperty).toString();
}

int TdmTransDialogs::FilterIndex(const QFileDialog* dialog) const {
    // indexOf gives -1 for a filter not in the list, so 0 means that no row is chosen.
    return int(dialog->nameFilters().indexOf(dialog->selectedNameFilter())) + 1;
}

void TdmTransDialogs::SetFilterIndex(QFileDialog* dialog, int index) {
    const QStringList filters = dialog->nameFilters();
    // An index outside the rows, 0 included, leaves the selection alone.
    if (index >= 1 && index <= filters.size()) dialog->selectNameFilter(filters[index - 1]);
}

QFileDialog* TdmTransDialogs::FileDialog(TransFileDialog which) const {
    switch (which) {
    case TransFileDialog::WorkplaceOpen: return dlgWorkplaceOpen;
    case TransFileDialog::WorkplaceSave: return dlgWorkplaceSave;
    case TransFileDialog::PlikOtworz: return dlgPlikOtworz;
    case TransFileDialog::PlikZapisz: return dlgPlikZapisz;
    case TransFileDialog::Eksport: return dlgEksport;
    case TransFileDialog::Import: return dlgImport;
    case TransFileDialog::SlownikImport: return dlgSlownikImport;
    case TransFileDialog::SlownikEksport: return dlgSlownikEksport;
    }
    return nullptr;
}

void TdmTransDialogs::SetDictionaryFormats(const TFormatyPlikow* importFormats,
                                           const TFormatyPlikow* exportFormats) {
    // Just the pointers are kept, so a window must pass null or other lists before it deletes its
    // own.
    m_dictionaryImportFormats = importFormats;
    m_dictionaryExportFormats = exportFormats;
}

void TdmTransDialogs::SetModalRunner(TModalRunner runner) {
    m_modalRunner = std::move(runner);
}

int TdmTransDialogs::run(QDialog* dialog, QWidget* owner) {
    // Over the owner while it runs; afterwards the set owns it again.
    const Qt::WindowFlags flags = dialog->windowFlags();
    // The flags are passed along because setParent without them would turn the dialog into a plain
    // child widget inside the owner.
    if (owner) dialog->setParent(owner->window(), flags);
    dialog->setWindowModality(Qt::ApplicationModal);
    const int result = m_modalRunner ? m_modalRunner(dialog) : dialog->exec();
    // Left with the owner, the dialog would be deleted together with it, and the destructor of the
    // set would delete it a second time.
    if (owner) dialog->setParent(nullptr, flags);
    return result;
}

QString TdmTransDialogs::Execute(QFileDialog* dialog, QWidget* owner, const QString& proposed) {
    if (!proposed.isEmpty()) {
        const QFileInfo info(proposed);
        // "/home/u/a.txt" opens the folder "/home/u" with "a.txt" proposed; a bare "a.txt" keeps
        // the folder the dialog was last in.
        if (proposed.contains(u'/')) dialog->setDirectory(info.absolutePath());
        dialog->selectFile(info.fileName());
    } else {
        dialog->selectFile(QString());
    }
    if (run(dialog, owner) != QDialog::Accepted) return QString();
    const QStringList files = dialog->selectedFiles();
    // value(0) gives an empty string for an empty list, which callers see as a cancelled dialog.
    return files.value(0);
}

QPrinter& TdmTransDialogs::Printer() {
    // Made when first needed and then kept, so what is set up in the page dialog is still there
    // when the print dialog opens.
    if (!m_printer) m_printer = std::make_unique<QPrinter>();
    return *m_printer;
}

bool TdmTransDialogs::ExecutePrint(QWidget* owner) {
    QPrintDialog dialog(&Printer(), owner);
    // The dialog already has its owner from the constructor. Passing null keeps run() from
    // changing the parent of this local object.
    return run(&dialog, nullptr) == QDialog::Accepted;
}

bool TdmTransDialogs::ExecutePrinterSetup(QWidget* owner) {
    QPageSetupDialog dialog(&Printer(), owner);
    return run(&dialog, nullptr) == QDialog::Accepted;
}

bool TdmTransDialogs::ExecuteFont(QWidget* owner, QFont& font) {
    QFontDialog dialog(font, owner);
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    if (run(&dialog, nullptr) != QDialog::Accepted) return false;
    // Written after acceptance alone, so a cancelled dialog leaves the caller's font untouched.
    font = dialog.selectedFont();
    return true;
}

} // namespace wf
