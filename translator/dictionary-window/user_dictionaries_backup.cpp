/*
 * Runs the saving and the restoring of the user's files as one dialog, in which Execute leads
 * every step. It first has pending user data saved, then builds a list of files, either from a
 * chosen archive or from what is installed, and checks its product id. FillList shows that list
 * with one row for each entry, and the ticks are read back by row index after the dialog is
 * accepted. Only then are files replaced or an archive written. The mode set by Execute also
 * selects the captions, so it has to be set before ApplyLanguage runs.
 */
#include "translator/dictionary-window/user_dictionaries_backup.h"
#include "foundation/product/gui_text_ids.h"

#include "dictionary/sets/dictionaries_sets.h"
#include "dictionary/sets/dictionary_opening.h"
#include "dictionary/sets/installed_dictionaries.h"
#include "foundation/base/ask_interface.h"
#include "foundation/product/gui_texts.h"
#include "foundation/product/product_record.h"
#include "foundation/settings/trans_settings.h"
#include "help/help_topics.h"
#include "translator/dictionary-window/user_word_dialog.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace wf {

namespace {


} // namespace

TfrmUserDictionariesBackup::TfrmUserDictionariesBackup(TTransSettings& settings, TDictionaryOpening* opening,
                                                       QWidget* parent)
    : QDialog(parent), m_settings(settings), m_opening(opening), m_productId(CurrentProductId()) {
    setObjectName(QStringLiteral("frmUserDictionariesBackup"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    lblMain = new QLabel(this);
    lblMain->setObjectName(QStringLiteral("lblMain"));
    lblMain->setWordWrap(true);
    clbSlowniki = new QListWidget(this);
    clbSlowniki->setObjectName(QStringLiteral("clbSlowniki"));
    clbSlowniki->setMinimumSize(640, 240);
    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttons"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblMain);
    layout->addWidget(clbSlowniki, 1);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The listener stays registered in the settings object, so it holds a QPointer that turns null
    // when the dialog is destroyed, and a later language change then does nothing.
    QPointer<TfrmUserDictionariesBackup> self(this);
    m_settings.AddLanguageListener([self] {
        if (self) self->ApplyLanguage();
    });
    ApplyLanguage();
}

// Runs from the constructor, from Execute once the mode is known and on each language change. An
// empty font name or a size of 0 or less leaves that part of the current font as it is.
void TfrmUserDictionariesBackup::ApplyLanguage() {
    const int language = m_settings.GUILang;
    QFont shown = font();
    if (!m_settings.FontInterface.Name.isEmpty()) shown.setFamily(m_settings.FontInterface.Name);
    if (m_settings.FontInterface.Size > 0) shown.setPointSize(m_settings.FontInterface.Size);
    setFont(shown);
    const bool save = m_mode == ModeSave;
    SetHelpContext(this, 2340);
    setWindowTitle(GetGuiText(language, save ? TGuiText::BackupSaveCaption : TGuiText::BackupLoadCaption));
    lblMain->setText(GetGuiText(language, save ? TGuiText::BackupSaveLabel : TGuiText::BackupLoadLabel));
    buttons->button(QDialogButtonBox::Cancel)->setText(m_settings.Texts.Text(TGuiText::Cancel));
}

// Rows are added in list order, so row i stands for entry i. Execute relies on this when it copies
// the ticks back; sorting or skipping rows here would tick the wrong files.
void TfrmUserDictionariesBackup::FillList(TInstalledDictionaries& list) {
    clbSlowniki->clear();
    for (int i = 0; i < list.Count(); ++i) {
        auto* item = new QListWidgetItem(list.GetItem(i)->GetDisplayName(), clbSlowniki);
        item->setToolTip(list.GetItem(i)->FileName);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
}

QString TfrmUserDictionariesBackup::chooseArchive(bool save) {
    if (m_chooseArchive) return m_chooseArchive(save);
    const int language = m_settings.GUILang;
    QFileDialog dialog(
        this, GetGuiText(language, save ? TGuiText::BackupSaveArchive : TGuiText::BackupOpenArchive));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The text holds parts separated by bars, of which only the first is used: "Name (*.x)|*.x"
    // gives the filter "Name (*.x)".
    const QStringList parts = GetGuiText(language, TGuiText::BackupArchiveFilter).split(u'|');
    if (!parts.isEmpty()) dialog.setNameFilter(parts.first());
    dialog.setDefaultSuffix(GetGuiText(language, TGuiText::BackupArchiveExtension));
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()
               ? dialog.selectedFiles().first()
               : QString();
}

// Any mode other than ModeRestore counts as saving. False means a cancelled archive choice when
// restoring, a foreign product id or a list that was not accepted. After acceptance the result is
// true, even if an entry fails to restore or the archive choice is then cancelled.
bool TfrmUserDictionariesBackup::Execute(int mode) {
    m_mode = mode == ModeRestore ? ModeRestore : ModeSave;
    ApplyLanguage();
    const int language = m_settings.GUILang;
    // The files on disk must hold every change before they are archived or replaced.
    if (m_settings.SaveUserDataHook) m_settings.SaveUserDataHook(true, false);

    TInstalledDictionaries list;
    if (m_mode == ModeRestore) {
        const QString archive = chooseArchive(false);
        if (archive.isEmpty()) return false;
        list.LoadFromFile(archive, language);
    } else {
        list.ScanInstalled(m_productId, language);
    }
    // This comes before the list is shown, so a mismatch ends the command before any file is
    // replaced or written.
    if (list.ProductId != m_productId) {
        AskUserDictQuestion(this, GetGuiText(language, TGuiText::BackupUnknownVersion), AskKindOk,
                            AskAlignCentre);
        return false;
    }
    FillList(list);
    if ((m_modalRun ? m_modalRun(this) : exec()) != QDialog::Accepted) return false;
    // The loop stops at the shorter of the two counts, so neither the list nor the widget is read
    // past its end.
    for (int i = 0; i < list.Count() && i < clbSlowniki->count(); ++i)
        list.GetItem(i)->Checked = clbSlowniki->item(i)->checkState() == Qt::Checked;

    if (m_mode == ModeRestore) {
        QStringList failed;
        for (int i = 0; i < list.Count(); ++i) {
            TInstalledDictionary* item = list.GetItem(i);
            if (!item->Checked) continue;
            // The question is put only for a target that already exists. Any answer but yes skips
            // this one file, and the loop goes on with the next; a refusal is not counted as a
            // failure.
            if (QFileInfo::exists(item->FileName) &&
                AskUserDictQuestion(this,
                                    QString(GetGuiText(language, TGuiText::BackupReplaceQuestion))
                                        .replace(QStringLiteral("%s"), item->GetDisplayName()),
                                    AskKindYesNo, AskAlignCentre) != AskResultYes)
                continue;
            if (!item->Restore(language)) failed << item->GetDisplayName();
        }
        // One reload after the loop covers all replaced files, and it comes before the failure
        // message so that the dictionaries are current while that message is open.
        if (m_opening) m_opening->ReloadUserDictionaries();
        if (!failed.isEmpty())
            AskUserDictQuestion(
                this, GetGuiText(language, TGuiText::BackupNotRestored) + "\n\n" + failed.join(u'\n'),
                AskKindOk, AskAlignLeft);
    } else {
        // When saving, the archive is chosen after the list is confirmed; when restoring it must
        // come first, because the list is read from it.
        const QString archive = chooseArchive(true);
        if (!archive.isEmpty() && !list.SaveToFile(archive))
            AskUserDictQuestion(this,
                                QString(GetGuiText(language, TGuiText::BackupCannotWriteArchive))
                                    .replace(QStringLiteral("%s"), archive),
                                AskKindOk, AskAlignCentre);
    }
    return true;
}

} // namespace wf
