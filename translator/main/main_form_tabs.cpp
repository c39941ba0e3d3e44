// The main window's tabs: opening and closing them, each tab's own language pair, switching between
// them (held during a run), workplaces, the temporary files that keep the open tabs from one run to the
// next, and the auto-save timer.

#include "foundation/base/ask_interface.h"
#include "foundation/encodings/language_names.h"
#include "foundation/product/product_record.h"
#include "foundation/product/program_modes.h"
#include "foundation/settings/settings_lists.h"
#include "foundation/settings/trans_settings.h"
#include "platform/registry_accessor.h"
#include "translator/main/background_opening.h"
#include "program-ui/interface_texts.h"
#include "translator/main/main_form.h"
#include "translator/main/program_forms.h"
#include "translator/main/translation_window.h"
#include "program-ui/trans_images.h"
#include "foundation/product/language_pairs.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

namespace wf {

namespace {

// Runs the life of the translation tabs, from opening them to storing them at exit and bringing
// them back at the next start. NewTab and CloseActiveTab do the single steps on which the
// commands, RestoreTabs and closeTabsForExit build. Closing with storage fills the list TempFiles,
// which SaveTemporaryFileList then writes to the registry. CurrentFrame is the shared pointer to
// the tab in front, so changes of tab are followed by UpdateCurrentTab. Changes of pair and
// workplace commands wait for a translation run to end, and filterTabSwitch holds back switching
// by mouse and keys while it is not allowed.
constexpr int TempFileKeyPrefixLength = 8; // "TempFile"

} // namespace

// Null for an index out of range or a page of another class, so callers test the result.
TfraTranslationWindow* TfrmMain::TabFrame(int index) const {
    return qobject_cast<TfraTranslationWindow*>(pgcTrans->widget(index));
}

// ---- actions ----

void TfrmMain::createTabActions() {
    // Takes the member pointer by reference and fills it; the window becomes the action's parent.
    const auto make = [this](QAction*& action, void (TfrmMain::*slot)()) {
        action = new QAction(this);
        connect(action, &QAction::triggered, this, slot);
    };
    make(actNowy, &TfrmMain::actNowyExecute);
    actNowy->setShortcut(QKeySequence::New);
    make(actZamknijZakladke, &TfrmMain::actZamknijZakladkeExecute);
    // Ctrl+W only: the desktop's close keys include Ctrl+F4, which opens the preferences page.
    actZamknijZakladke->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    make(actZamknijWszystkieZakladki, &TfrmMain::actZamknijWszystkieZakladkiExecute);
    make(actWorkplaceOpen, &TfrmMain::actWorkplaceOpenExecute);
    make(actWorkplaceSave, &TfrmMain::actWorkplaceSaveExecute);
    make(actUklad, &TfrmMain::actUkladExecute);

    // New, then the closing commands, lead the file menu; the workplaces follow the open commands.
    QAction* first = mniPlik->actions().value(0);
    // Each entry goes in front of the same old first item, so they end up in the order written
    // here. For an empty menu the anchor is null and they are appended.
    mniPlik->insertAction(first, actNowy);
    mniPlik->insertAction(first, actZamknijZakladke);
    mniPlik->insertAction(first, actZamknijWszystkieZakladki);
    mniPlik->insertSeparator(first);
    const QList<QAction*> items = mniPlik->actions();
    QAction* exit = items.contains(actPlikZakoncz) ? actPlikZakoncz : nullptr;
    // If the exit command leads the menu, the index is -1 and value returns null instead of
    // failing.
    QAction* beforeExit = exit ? items.value(items.indexOf(exit) - 1) : nullptr;
    // The workplaces go above the separator that belongs to the exit command, or directly above
    // that command if there is none. Without an exit command the anchor is null and they land at
    // the end.
    QAction* anchor = beforeExit && beforeExit->isSeparator() ? beforeExit : exit;
    mniPlik->insertAction(anchor, actWorkplaceOpen);
    mniPlik->insertAction(anchor, actWorkplaceSave);
    mniPlik->insertSeparator(anchor);

    // Stays empty here; applyTabSettings fills it with the pairs of the settings.
    mniKierunekTlumaczenia = new QMenu(this);
    mniNarzedzia->insertMenu(mniNarzedzia->actions().value(0), mniKierunekTlumaczenia);

    pmnPage = new QMenu(this);
    pmnPage->addAction(actNowy);
    pmnPage->addAction(actZamknijZakladke);
    pmnPage->addSeparator();
    pmnPage->addAction(actUklad);

    pgcTrans->setTabsClosable(false);
    pgcTrans->tabBar()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(pgcTrans->tabBar(), &QWidget::customContextMenuRequested, this,
            [this](const QPoint& point) { pmnPage->popup(pgcTrans->tabBar()->mapToGlobal(point)); });

    tmrAutozapis = new QTimer(this);
    connect(tmrAutozapis, &QTimer::timeout, this, &TfrmMain::AutoSaveTabs);
    if (TransSettings) {
        // The settings object keeps this callback and may outlive the window, hence the guarded
        // pointer.
        QPointer<TfrmMain> self(this);
        TransSettings->OnAutosaveChange = [self](TTransSettings*) {
            if (self) self->ApplyAutosaveTimer();
        };
    }
}

void TfrmMain::applyTabTexts() {
    const auto set = [this](QAction* action, TGuiText id) {
        action->setText(text(id));
        action->setToolTip(WithoutAccessKey(text(id)));
    };
    set(actNowy, TGuiText::New);
    set(actZamknijZakladke, TGuiText::CloseTab);
    set(actZamknijWszystkieZakladki, TGuiText::CloseAllTabs);
    set(actWorkplaceOpen, TGuiText::OpenWorkplace);
    set(actWorkplaceSave, TGuiText::SaveWorkplace);
    mniKierunekTlumaczenia->setTitle(text(TGuiText::Direction));
    // Each entry carries its pair number as data, so a change of language can rename it without
    // rebuilding the menu.
    const QList<QAction*> pairs = mniKierunekTlumaczenia->actions();
    for (QAction* item : pairs)
        item->setText(GetPairDisplayName(item->data().toInt()));
    updateTabActions();
}

void TfrmMain::applyTabSettings() {
    if (!TransSettings) return;
    // The menu owns the entries added below, so clear deletes them with their connections and the
    // method can run again after the pairs have changed.
    mniKierunekTlumaczenia->clear();
    auto* group = new QActionGroup(mniKierunekTlumaczenia);
    const TTranslationPairs& pairs = TransSettings->Pairs;
    for (int i = 0; i < pairs.Count(); ++i) {
        const TTranslationPairItem* item = pairs.GetItem(i);
        if (!item) continue;
        QAction* action = mniKierunekTlumaczenia->addAction(GetPairDisplayName(item->Pair));
        action->setData(int(item->Pair));
        action->setIcon(TdmTrans::Image(TdmTrans::SmallImages(), TdmTrans::GetPairSmallIconIndex(
                                                                     PairSourceLanguage(item->Pair),
                                                                     PairTargetLanguage(item->Pair))));
        action->setCheckable(true);
        // Only a first mark, from the settings; updateTabActions and ShowTabPair later move it to
        // the pair of the current tab.
        action->setChecked(item->Pair == TransSettings->TranslationPairTrans);
        group->addAction(action);
        // Copied as a number, so the handler does not depend on the list item still existing when
        // the user clicks.
        const int pair = item->Pair;
        connect(action, &QAction::triggered, this, [this, pair] {
            ChangeTabPair(pair);
            // Needed even when the change was refused: the click has already moved the check mark,
            // and this puts it back on the tab's own pair.
            updateTabActions();
        });
    }
    // Workplaces belong to the larger products.
    const bool workplaces = CurrentProductId() >= 15;
    for (QAction* action : {actWorkplaceOpen, actWorkplaceSave}) {
        action->setVisible(workplaces);
        action->setEnabled(workplaces);
    }
    ApplyAutosaveTimer();
    for (int i = 0; i < pgcTrans->count(); ++i)
        if (TfraTranslationWindow* frame = TabFrame(i)) frame->ApplyStatusBars();
}

void TfrmMain::updateTabActions() {
    // Nothing to do before createTabActions has made the commands and the menu.
    if (!actUklad) return;
    const bool horizontal = !CurrentFrame || CurrentFrame->horizontalView();
    // The command offers the other layout.
    actUklad->setText(text(horizontal ? TGuiText::VerticalView : TGuiText::HorizontalView));
    if (CurrentFrame)
        for (QAction* item : mniKierunekTlumaczenia->actions())
            item->setChecked(item->data().toInt() == CurrentFrame->pair());
}

// ---- opening and closing tabs ----

TfraTranslationWindow* TfrmMain::NewTab() {
    // The view of the tab being left is stored first, so that ApplyViewDefaults below can give it
    // to the new one.
    StoreViewDefaults();
    // Read before the new tab becomes current, so it is the pair in force when the tab was asked
    // for. Zero means none, and the tab then keeps the pair it starts with.
    const quint8 pair = CurrentPair;
    auto* frame = new TfraTranslationWindow(pgcTrans);
    const int index = pgcTrans->addTab(frame, QString());
    ConnectFrame(frame);
    frame->ApplyGuiTexts();
    pgcTrans->setCurrentIndex(index);
    UpdateCurrentTab();
    if (pair != 0) frame->SetLanguagePair(pair);
    frame->InitNewTab();
    UpdatePairControls();
    frame->ApplyViewDefaults();
    updateTabActions();
    return frame;
}

// Returns -1 if there is no tab or the user declines to stop its run, otherwise the answer of the
// tab's CloseQuery. The tab is removed only for an answer of zero or more.
int TfrmMain::CloseActiveTab(bool store, bool dontAsk) {
    ModalBusy = true;
    int answer = -1;
    TfraTranslationWindow* frame = CurrentFrame;
    // Only a run in this very tab needs the question; a tab at rest goes straight on.
    const bool stopped = frame && (!frame->isTranslating() || ConfirmStopTranslation());
    if (stopped) {
        // The run must have ended before the tab it works on is deleted.
        if (frame->isTranslating()) m_runs->WaitUntilIdle();
        bool mustAsk = false;
        // Empty tabs are not stored and so do not come back at the next start.
        if (store && TransSettings && !frame->IsEmpty()) {
            TPlikTymczasowyItem item;
            if (frame->SaveToTemporaryFile(item)) {
                TransSettings->TempFiles.Items.push_back(item);
            } else {
                // The text would be lost without a word: say so and offer to save it, whatever the
                // options say about asking.
                AskOver(this, InterfaceText(TGuiText::SaveFailed), AskKindOk);
                mustAsk = true;
            }
        }
        // A failed store overrides dontAsk; with dontAsk and a successful store the tab is told
        // not to ask.
        answer = frame->CloseQuery(dontAsk && !mustAsk);
        if (answer >= 0) {
            // removeTab takes the page out without destroying it, so the frame is deleted
            // separately.
            pgcTrans->removeTab(pgcTrans->indexOf(frame));
            // Removing the page may already have moved CurrentFrame to a neighbour; it is cleared
            // only if it still points to the frame about to be deleted.
            if (CurrentFrame == frame) CurrentFrame = nullptr;
            delete frame;
        }
    }
    UpdateCurrentTab();
    ModalBusy = false;
    return answer;
}

int TfrmMain::CloseAllTabs(bool store, bool dontAsk) {
    // The list starts afresh, so after the loop it holds just the tabs stored by this call.
    if (TransSettings) TransSettings->TempFiles.Items.clear();
    int result = 0;
    if (pgcTrans->count() > 0) {
        if (Translating && !ConfirmStopTranslation()) return 0;
        m_runs->WaitUntilIdle();
        StoreViewDefaults();
        // Closing begins with the first tab, and the tab widget by default goes on to the right
        // neighbour, so the stored list follows the order of the tabs.
        pgcTrans->setCurrentIndex(0);
        UpdateCurrentTab();
    }
    while (pgcTrans->count() > 0) {
        const int answer = CloseActiveTab(store, dontAsk);
        // A cancel stops the loop: tabs closed so far are gone, this one and those after it
        // remain. Callers that stored tabs must bring them back.
        if (answer == -1) return -1;
        if (answer != 0) result = answer;
    }
    return result;
}

void TfrmMain::actNowyExecute() {
    if (!ConfirmStopTranslation()) return;
    // The rest waits for the end of the run the user agreed to stop.
    m_runs->WhenIdle(this, [this] {
        ModalBusy = true;
        NewTab();
        ModalBusy = false;
    });
}

void TfrmMain::actZamknijZakladkeExecute() {
    StoreViewDefaults();
    CloseActiveTab(false, false);
    // Closing the last tab opens a fresh one, so the window is not left without an editor.
    if (pgcTrans->count() == 0) NewTab();
    UpdateCurrentTab();
}

void TfrmMain::actZamknijWszystkieZakladkiExecute() {
    while (pgcTrans->count() > 0) {
        StoreViewDefaults();
        // A cancelled question ends the loop and leaves this tab and the rest open; the new tab
        // below comes only when all are closed.
        if (CloseActiveTab(false, false) == -1) break;
        UpdateCurrentTab();
    }
    if (pgcTrans->count() == 0) NewTab();
}

void TfrmMain::StoreViewDefaults() {
    if (CurrentFrame) CurrentFrame->StoreViewDefaults();
}

void TfrmMain::actUkladExecute() {
    if (!CurrentFrame) return;
    CurrentFrame->SetLayout(!CurrentFrame->horizontalView());
    // The layout becomes the one of new tabs.
    StoreViewDefaults();
    updateTabActions();
    UpdateViewActions();
}

// ---- temporary tabs ----

void TfrmMain::RestoreTabs() {
    if (!TransSettings || !TransSettings->SaveTemporaryFiles) return;
    // Closes what is open without storing it, and also empties TempFiles, so it has to come before
    // the list is loaded.
    CloseAllTabs(false, false);
    TPlikiTymczasowe& list = TransSettings->TempFiles;
    list.LoadFromRegistry(TransSettings->ModeKey());
    // A copy, so that nothing done to the shared list while tabs open can disturb the loop.
    const std::vector<TPlikTymczasowyItem> items = list.Items;
    const quint8 defaultPair = TransSettings->TranslationPairTrans;
    bool hasDefaultPair = false;
    for (const TPlikTymczasowyItem& item : items) {
        TfraTranslationWindow* frame = NewTab();
        // A file is removed only once its text is in the tab; one that could not be loaded stays.
        if (frame->LoadFromTemporaryFile(item) && !item.TempFileName.isEmpty())
            QFile::remove(item.TempFileName);
        // Its dictionaries open behind the shown window.
        OpenPairDictionariesBehindWindow(frame->pair());
        if (frame->pair() == defaultPair) hasDefaultPair = true;
        UpdateCurrentTab();
    }
    list.Items.clear();
    // The files are gone: a list left in the store would only bring back empty tabs after a crash.
    SaveTemporaryFileList();
    const bool flag = m_system->UsesDefaultPair();
    // When stored tabs came back but none has the default pair, one more tab with it is opened and
    // ends up in front. If nothing was stored, no tab is opened here.
    if (pgcTrans->count() > 0 && !hasDefaultPair && flag) {
        TfraTranslationWindow* frame = NewTab();
        frame->SetLanguagePair(defaultPair);
        frame->UpdateCaptions();
        OpenPairDictionariesBehindWindow(defaultPair);
    }
    UpdateCurrentTab();
}

void TfrmMain::SaveTemporaryFileList() {
    if (!TransSettings || !TransSettings->SaveTemporaryFiles) return;
    const QString key = TransSettings->ModeKey();
    const TPlikiTymczasowe& list = TransSettings->TempFiles;
    list.SaveToRegistry(key);
    // Entries of an earlier, longer list would only confuse: they go.
    RegistryAccessor registry(RegistryRoot::CurrentUser, RegistryAccessor::Access::Full);
    if (!registry.openKey(key, false)) return;
    // With two tabs in the list, TempFile0 and TempFile1 stay while TempFile2 and above are
    // deleted. Names whose rest is not a number are left alone.
    for (const QString& name : registry.keyNames()) {
        if (!name.startsWith(QStringLiteral("TempFile"), Qt::CaseInsensitive)) continue;
        bool number = false;
        const int n = name.mid(TempFileKeyPrefixLength).toInt(&number);
        if (number && n >= list.Count()) registry.deleteKey(name);
    }
    registry.closeKey();
}

// Returns false if the user cancelled, with the window put back as it was. Without settings
// nothing is stored and each tab may ask.
bool TfrmMain::closeTabsForExit() {
    const bool store = TransSettings && TransSettings->SaveTemporaryFiles;
    const bool dontAsk = TransSettings && !TransSettings->AskIfSaveChanges;
    if (CloseAllTabs(store, dontAsk) == -1) {
        bringBackStoredTabs();
        if (pgcTrans->count() == 0) NewTab();
        return false;
    }
    // Written only after all tabs have closed, so a cancelled exit leaves the stored list as it
    // was.
    SaveTemporaryFileList();
    if (TransSettings) TransSettings->SaveAll();
    return true;
}

void TfrmMain::bringBackStoredTabs() {
    if (!TransSettings) return;
    // The tabs stored before a close was cancelled live only in their files and the unsaved list: they
    // come back in front, in their order, so the window stays as it was and the next close stores them
    // again (it starts a new list).
    const std::vector<TPlikTymczasowyItem> items = std::move(TransSettings->TempFiles.Items);
    // The entries are used up here: a file that loads is deleted below, and its entry must not
    // stay behind.
    TransSettings->TempFiles.Items.clear();
    // The tab at which closing was cancelled; NewTab changes CurrentFrame, so it is remembered and
    // selected again at the end.
    TfraTranslationWindow* const current = CurrentFrame;
    int place = 0;
    for (const TPlikTymczasowyItem& item : items) {
        TfraTranslationWindow* frame = NewTab();
        // A file that cannot be read back is left on disk.
        if (frame->LoadFromTemporaryFile(item) && !item.TempFileName.isEmpty()) QFile::remove(item.TempFileName);
        // NewTab appends, so each tab is moved to the front part. If A and B were stored and C was
        // cancelled, A goes to 0, B to 1 and C ends at 2.
        pgcTrans->tabBar()->moveTab(pgcTrans->indexOf(frame), place++);
    }
    if (current) pgcTrans->setCurrentWidget(current);
    UpdateCurrentTab();
}

// ---- the pair of a tab ----

bool TfrmMain::ConfirmStopForPairChange() {
    // Only a run in the current tab raises the question, because only that tab's pair is about to
    // change.
    if (!Translating || !CurrentFrame || !CurrentFrame->isTranslating()) return true;
    return m_runs->ConfirmStop([this] {
        return AskOver(this, InterfaceText(TGuiText::StopBeforePairChange), AskKindYesNo) == AskResultYes;
    });
}

// True only if the pair really changed. Asking for the pair the tab already has returns at once,
// without a question or a wait.
bool TfrmMain::ChangeTabPair(int pair) {
    if (!CurrentFrame || pair == CurrentFrame->pair()) return false;
    if (!ConfirmStopForPairChange()) {
        // The combo shows the tab's own pair again.
        const int own = cmbLanguagePair->findData(int(CurrentFrame->pair()));
        if (own >= 0) cmbLanguagePair->setCurrentIndex(own);
        return false;
    }
    m_runs->WaitUntilIdle();
    // Tested again, as the current tab may have gone during the wait.
    if (!CurrentFrame) return false;
    CurrentFrame->SetLanguagePair(pair);
    const int index = cmbLanguagePair->findData(pair);
    // A pair that is not in the box leaves its selection alone; the tab is changed all the same.
    if (index >= 0) cmbLanguagePair->setCurrentIndex(index);
    OpenPairDictionariesBehindWindow(pair);
    UpdateTitle();
    UpdatePairControls();
    updateTabActions();
    return true;
}

void TfrmMain::ShowTabPair() {
    // The settings' pair is only the pair of new tabs: what the box shows is what F12 translates.
    if (!CurrentFrame) return;
    const int pair = CurrentFrame->pair();
    // findData gives -1 for a pair missing from the box, which then keeps its entry.
    const int index = cmbLanguagePair->findData(pair);
    if (index >= 0) cmbLanguagePair->setCurrentIndex(index);
    if (mniKierunekTlumaczenia)
        for (QAction* item : mniKierunekTlumaczenia->actions())
            item->setChecked(item->data().toInt() == pair);
}

// ---- workplaces ----

void TfrmMain::actWorkplaceOpenExecute() {
    if (!CurrentFrame || !ConfirmStopTranslation()) return;
    // The rest waits for the end of the run the user agreed to stop.
    m_runs->WhenIdle(this, [this] {
        // The tab may have been closed between the command and the end of the run.
        if (!CurrentFrame) return;
        ModalBusy = true;
        CurrentFrame->OpenWorkplace();
        ModalBusy = false;
        UpdateCurrentTab();
    });
}

void TfrmMain::actWorkplaceSaveExecute() {
    if (!CurrentFrame || !ConfirmStopTranslation()) return;
    // The rest waits for the end of the run the user agreed to stop.
    m_runs->WhenIdle(this, [this] {
        if (!CurrentFrame) return;
        // While this is set, ClipboardChanged does not paste into the tab whose dialog is open.
        ModalBusy = true;
        CurrentFrame->SaveWorkplace();
        ModalBusy = false;
    });
}

// ---- auto-save ----

void TfrmMain::ApplyAutosaveTimer() {
    // The timer is made in createTabActions; a call before that has nothing to set.
    if (!tmrAutozapis) return;
    // A setting of 0 or less becomes 1 minute, that is 60000 ms, as a zero interval would fire
    // without pause. The 10 minutes without settings only fill the interval, since the timer then
    // stays off.
    const int minutes = TransSettings ? std::max(TransSettings->AutosaveTimeMin, 1) : 10;
    tmrAutozapis->setInterval(minutes * 60000);
    // Only the translator saves by timer. Starting a timer that already runs begins its interval
    // anew, so a changed setting counts from now.
    const bool on = TransSettings && TransSettings->Autosave && ProgramMode() == ProgramModeTranslator;
    if (on)
        tmrAutozapis->start();
    else
        tmrAutozapis->stop();
}

void TfrmMain::AutoSaveTabs() {
    for (int i = 0; i < pgcTrans->count(); ++i)
        if (TfraTranslationWindow* frame = TabFrame(i)) frame->AutoSave();
}

// ---- switching ----

bool TfrmMain::filterTabSwitch(QObject* watched, QEvent* event) {
    // A result of true swallows the event before the tab bar sees it, which is how switching is
    // held.
    QTabBar* bar = pgcTrans ? pgcTrans->tabBar() : nullptr;
    if (!bar) return false;
    const QEvent::Type type = event->type();
    if (watched == bar && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const int index = bar->tabAt(mouse->position().toPoint());
        // A press beside the tabs or on the current one switches nothing and passes through even
        // while switching is held.
        if (index < 0 || index == bar->currentIndex()) return false;
        if (!TabSwitchAllowed()) return true;
        // The tab bar does not select a tab on a right press, so it is done here, before the menu
        // opens.
        if (mouse->button() == Qt::RightButton) {
            // The tab menu acts on the tab under the mouse.
            pgcTrans->setCurrentIndex(index);
            UpdateCurrentTab();
        }
        return false;
    }
    // From here on switching is held, and the only question is whether the event would cause it.
    if (TabSwitchAllowed()) return false;
    if (watched == bar && type == QEvent::Wheel) return true;
    // ShortcutOverride comes before the key press, so both are checked for the same keys.
    if (type == QEvent::KeyPress || type == QEvent::ShortcutOverride) {
        auto* widget = qobject_cast<QWidget*>(watched);
        // Keys pressed outside the tab widget cannot switch its tabs and are let through.
        if (!widget || (widget != bar && widget != pgcTrans && !pgcTrans->isAncestorOf(widget))) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const bool control = key->modifiers() & Qt::ControlModifier;
        const int code = key->key();
        // Ctrl+Tab is held from anywhere inside the tabs, but a plain Left only when the bar
        // itself has the focus, so the arrow keys keep moving the caret in an editor.
        const bool switching =
            (control && (code == Qt::Key_Tab || code == Qt::Key_Backtab || code == Qt::Key_PageUp ||
                         code == Qt::Key_PageDown)) ||
            (widget == bar && (code == Qt::Key_Left || code == Qt::Key_Right || code == Qt::Key_Home ||
                               code == Qt::Key_End || code == Qt::Key_Up || code == Qt::Key_Down));
        if (switching) return true;
    }
    return false;
}

} // namespace wf
