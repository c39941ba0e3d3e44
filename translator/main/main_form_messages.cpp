// The main window's part in the messages of the desktop and of the suite's other programs: global hot keys,
// the clipboard import, dropped files, the end of the session, the notice of changed user dictionaries, and
// the left presses the current tab's automatic correction interprets.

#include "translator/dictionary-window/dictionary_window_interface.h"
#include "translator/main/main_form.h"
#include "translator/main/program_forms.h"
#include "translator/main/program_messages.h"
#include "translator/main/translation_window.h"
#include "program-ui/options_dialog.h"

#include "dictionary/sets/dictionary_opening.h"
#include "foundation/desktop/shell_routines.h"
#include "foundation/product/language_pairs.h"
#include "foundation/product/program_modes.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/ui/desktop_widgets.h"
#include "platform/desktop_services.h"
#include "platform/instance_channel.h"
#include "platform/ui/x11_keyboard_service.h"
#include "program-ui/interface_texts.h"

#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QSessionManager>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace wf {

namespace {

// The local files among dropped URLs, in drop order.
QStringList localFilesOf(const QMimeData* data) {
    // Ends up empty when nothing in the payload can be opened, and the drag and drop cases of
    // filterProgramMessages take that as a sign to leave the event alone.
    QStringList files;
    if (!data || !data->hasUrls()) return files;
    // Folders and paths that no longer exist fail isFile: a drop of one folder and one document
    // yields just the document.
    for (const QUrl& url : data->urls())
        if (url.isLocalFile() && QFileInfo(url.toLocalFile()).isFile()) files.append(url.toLocalFile());
    return files;
}

// The edits are recognised by object name, so renaming one in its dialog would let HandleHotKey
// act on a key that is only being defined. A null widget, meaning no focus, gives false.
bool isHotKeyEdit(const QWidget* widget) {
    return widget && (widget->objectName() == u"edtHotKey" || widget->objectName() == u"edtHotKey2");
}

} // namespace

// Meant to run once for a window: the action is made only if it is missing, but the popup's
// submenu and the connections are made at each call.
void TfrmMain::createMessageHandling() {
    if (!actNarzedziaImportujZeSchowka) {
        actNarzedziaImportujZeSchowka = new QAction(this);
        actNarzedziaImportujZeSchowka->setObjectName(QStringLiteral("actNarzedziaImportujZeSchowka"));
        if (mniNarzedzia) mniNarzedzia->addAction(actNarzedziaImportujZeSchowka);
        addAction(actNarzedziaImportujZeSchowka);
        // The click goes through SetClipboardImport, so the flag ClipboardImport and the check
        // mark cannot drift apart.
        connect(actNarzedziaImportujZeSchowka, &QAction::triggered, this, [this] { SetClipboardImport(!ClipboardImport); });
    }
    actNarzedziaImportujZeSchowka->setCheckable(true);
    // setChecked does not emit triggered, so this sets the mark without running the handler above.
    actNarzedziaImportujZeSchowka->setChecked(false);
    actNarzedziaImportujZeSchowka->setText(InterfaceText(TGuiText::ImportFromClipboard));
    // The editors' popup offers the meanings of a selected target word under "Change".
    pmiZmien = new QMenu(this);
    pmiZmien->setObjectName(QStringLiteral("pmiZmien"));
    pmiZmien->setTitle(InterfaceText(TGuiText::Change));
    const QList<QAction*> items = pmnMain->actions();
    // The submenu goes to the top of the popup; with a null anchor, for an empty popup, insertMenu
    // appends it.
    pmnMain->insertMenu(items.isEmpty() ? nullptr : items.first(), pmiZmien);
    pmiZmien->menuAction()->setVisible(false);
    // Visibility is settled each time the popup opens, so code that fills or empties the submenu
    // need not touch it.
    connect(pmnMain, &QMenu::aboutToShow, this, [this] { pmiZmien->menuAction()->setVisible(!pmiZmien->isEmpty()); });

    if (QClipboard* clipboard = QGuiApplication::clipboard())
        connect(clipboard, &QClipboard::dataChanged, this, [this] { ClipboardChanged(); });
    setAcceptDrops(true);
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(application, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
            // Only a session manager that lets the program ask may be refused.
            if (manager.allowsInteraction()) {
                // The permission gained from allowsInteraction is given back with release whatever
                // the answer, and only then is the shutdown cancelled if the user kept the
                // session.
                const bool ok = QueryEndSession();
                manager.release();
                if (!ok) manager.cancel();
            }
        });
    }
}

// Both pointers are tested, so a language change before createMessageHandling has run does
// nothing.
void TfrmMain::applyMessageTexts() {
    // Captions given when the handling was made, renewed with the interface language.
    if (actNarzedziaImportujZeSchowka)
        actNarzedziaImportujZeSchowka->setText(InterfaceText(TGuiText::ImportFromClipboard));
    if (pmiZmien) pmiZmien->setTitle(InterfaceText(TGuiText::Change));
}

bool TfrmMain::applicationActive() const {
    return m_system->ApplicationActive();
}

// A result of true swallows the event; false lets it go on to the watched object.
bool TfrmMain::filterProgramMessages(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // A press passed on to the parents reaches this filter again: it counts once.
        static const QEvent* lastPress = nullptr;
        // The address alone is not enough, because a later event can be built at the same place in
        // memory; the time stamp tells the two apart. The stored pointer is only compared, not
        // followed.
        static quint64 lastStamp = 0;
        if (event == lastPress && mouse->timestamp() == lastStamp) return false;
        lastPress = event;
        lastStamp = mouse->timestamp();
        if (mouse->button() != Qt::LeftButton || !CurrentFrame || !watched->isWidgetType()) return false;
        bool handled = false;
        // The position goes over in screen coordinates, since the press may have landed on any
        // widget. If the frame reports it handled, the widget below does not see it.
        CurrentFrame->EditorMouseDown(mouse->globalPosition().toPoint(), handled);
        return handled;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* widget = qobject_cast<QWidget*>(watched);
        // Only widgets of this window take part, so dialogs and other windows keep their own drag
        // handling.
        if (!widget || widget->window() != this) return false;
        // Enter and move events both derive from QDropEvent, so one cast serves the two cases.
        auto* drag = static_cast<QDropEvent*>(event);
        // Without local files the event goes on to the widget, which keeps text dragging in the
        // editors as it was.
        if (localFilesOf(drag->mimeData()).isEmpty()) return false;
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->window() != this) return false;
        auto* drop = static_cast<QDropEvent*>(event);
        const QMimeData* data = drop->mimeData();
        if (localFilesOf(data).isEmpty()) return false;
        drop->acceptProposedAction();
        // The list is copied because the drag's data need not outlive this event, while the files
        // are opened later.
        const QList<QUrl> urls = data->urls();
        // Opening asks questions: not inside the drag's own event.
        QTimer::singleShot(0, this, [this, urls] { DropFiles(urls); });
        return true;
    }
    default: return false;
    }
}

// Each file gets a tab of its own, in drop order. The test for a local file is repeated because
// the URLs come unfiltered from the drop and a file may have vanished since.
void TfrmMain::DropFiles(const QList<QUrl>& urls) {
    for (const QUrl& url : urls) {
        if (!url.isLocalFile() || !QFileInfo(url.toLocalFile()).isFile()) continue;
        TfraTranslationWindow* frame = NewTab();
        if (frame) frame->OpenFileNamed(url.toLocalFile());
    }
}

// True lets the session end. A refusal to stop the run returns before any tab has been touched.
bool TfrmMain::QueryEndSession() {
    if (Translating && !ConfirmStopTranslation()) return false;
    // The run has to be over before the tabs it may be working on are closed and deleted.
    m_runs->WaitUntilIdle();
    ModalBusy = true;
    // The tabs are stored or offer to save what changed; a cancelled question keeps the session.
    const bool closed = closeTabsForExit();
    ModalBusy = false;
    return closed;
}

// Safe against recursion, as setChecked does not emit the triggered signal that leads here.
void TfrmMain::SetClipboardImport(bool on) {
    ClipboardImport = on;
    if (actNarzedziaImportujZeSchowka) actNarzedziaImportujZeSchowka->setChecked(on);
}

void TfrmMain::ClipboardChanged() {
    if (!ClipboardImport) return;
    // Copies made in this program, and any while a run or a question goes on, stay where they are.
    if (applicationActive() || Translating || ModalBusy || !CurrentFrame) return;
    QTextEdit* source = CurrentFrame->sourceEditor();
    QTextCursor cursor = source->textCursor();
    // Dropping the selection makes the paste an insertion at the caret; otherwise each import
    // would replace the text selected in the source. The cursor is a copy, so it must be set back
    // into the editor.
    cursor.clearSelection();
    source->setTextCursor(cursor);
    CurrentFrame->PreparePaste();
    source->paste();
    // Without this option the texts gather in the source while the window stays in the background.
    if (TransSettings && TransSettings->TranslateAfterImport) {
        showNormal();
        raise();
        activateWindow();
        actTlumaczExecute();
    }
}

// Handles a key in stages, any of which may end it: a key being defined, hiding the dictionary,
// fetching the foreign selection, then passing the text to the dictionary or to the current tab.
void TfrmMain::HandleHotKey(int id) {
    // 1. A hot key being defined in an options dialog only goes into its edit.
    if (applicationActive()) {
        QWidget* focused = QApplication::focusWidget();
        if (isHotKeyEdit(focused)) {
            // Climbs from the edit to its dialog. The translator's options dialog is called
            // directly, any other window by the method's name; invokeMethod returns false if the
            // window has no such method.
            for (QWidget* up = focused; up; up = up->parentWidget()) {
                if (auto* options = qobject_cast<TfrmOptionsTrans*>(up)) {
                    options->ShowHotKeys();
                    return;
                }
                if (up->isWindow() && QMetaObject::invokeMethod(up, "ShowHotKeys")) return;
            }
            // The key ends here even if no dialog took it, so defining a key does not start a
            // translation.
            return;
        }
    }
    if (!TransSettings || !TransSettings->HotKeyEnabled) return;
    const bool dictionaryProgram = ProgramMode() == ProgramModeDictionary;
    // 3. The dictionary program's key hides its window again.
    if (dictionaryProgram && TransSettings->HotKeyMinimizeActive && applicationActive() && DictionaryWindow &&
        DictionaryWindow->IsWindowVisible()) {
        DictionaryWindow->MinimizeWindow();
        return;
    }
    // 4. The selection of the program in front.
    SendMarkerKeyStroke();
    // Fetched before this window is raised below, while the other program is still in front. A
    // selection of blanks alone counts as empty after trimming.
    const QString text = m_system->CopyForeignText().trimmed();
    // 5.
    if (text.isEmpty() && !TransSettings->HotKeyAlwaysShowWindow) return;
    // The dictionary program has only this destination; the translator chooses it by option, and
    // then a running translation does not stand in the way.
    const bool toDictionary = dictionaryProgram || TransSettings->HotKeyDictionary;
    if (!dictionaryProgram && !TransSettings->HotKeyDictionary && !(TransSettings->HotKeyTranslator && !Translating))
        return;
    // 6.
    if (TransSettings->HotKeyActivateWindow || text.isEmpty()) {
        // Reached with an empty text only when HotKeyAlwaysShowWindow is set, so showing the
        // window is then all the key does in the translator.
        if (isMinimized()) showNormal();
        raise();
        activateWindow();
    }
    // 7. Hot key 1 stands for the first pair of the list, hot key 2 for the second.
    const int index = id - 1;
    // With one pair in the list, key 1 gives index 0 and uses it, while key 2 gives index 1, fails
    // the range test and leaves the pair as it is.
    const bool separatePair = TransSettings->HotKeySeparate && index >= 0 && index < TransSettings->Pairs.Count();
    if (toDictionary) {
        if (!DictionaryWindow) return;
        DictionaryWindow->ShowWindow();
        // The dictionary's own pair holds unless the key brings one. Its source language is the
        // one the text is looked up in.
        int pair = DictionaryWindow->CurrentPair();
        if (separatePair) {
            pair = TransSettings->Pairs.GetItem(index)->Pair;
            DictionaryWindow->SelectLanguagePair(pair);
        }
        if (!text.isEmpty()) {
            int source = 0, target = 0;
            DecodeLanguagePair(pair, source, target);
            ShowInDictionary(text, source, TransSettings->GetTextFormat());
        }
        return;
    }
    // 9. Into the current tab's source.
    if (text.isEmpty()) return;
    TfraTranslationWindow* frame = CurrentFrame ? CurrentFrame : NewTab();
    if (!frame) return;
    if (separatePair) frame->SetLanguagePair(TransSettings->Pairs.GetItem(index)->Pair);
    // A negative answer means the question was cancelled: the text already in the tab stays and
    // the new one is not inserted.
    if (TransSettings->HotKeyTranslationClear && frame->CloseQuery(false) < 0) return;
    QTextCursor cursor = frame->sourceEditor()->textCursor();
    // Moving without keeping the anchor also drops a selection, so the text is appended and
    // overwrites nothing.
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text);
    frame->sourceEditor()->setTextCursor(cursor);
    if (TransSettings->HotKeyTranslateInstantly) actTlumaczExecute();
}

// Notices under other names are ignored. The sender's instance id is passed on so that the
// receiver can tell where the change came from.
void TfrmMain::HandleNotice(const QString& name, int productId, int programMode, qint64 lParam,
                            const QString& senderInstance) {
    if (name != QLatin1String(UserDictChangeNoticeName)) return;
    if (TDictionaryOpening* opening = ProgramDictionaryOpening())
        opening->HandleUserDictChange(productId, programMode, lParam, senderInstance);
}

// ---- the program's listeners ----

namespace {

// Owns the listeners while they are connected. Other code holds plain pointers to both, which must
// be withdrawn before this object goes.
struct TProgramMessages {
    std::unique_ptr<X11KeyboardService> Keyboard;
    std::unique_ptr<InstanceChannel> Channel;
    QPointer<TfrmMain> Window;
};

// Made at first use and returned by reference, so connecting and disconnecting work on the same
// holder.
std::unique_ptr<TProgramMessages>& programMessages() {
    static std::unique_ptr<TProgramMessages> messages;
    return messages;
}

} // namespace

// The two listeners are independent: if one cannot be set up, the other still works. A null
// opening only means that this program sends no notices of its own.
void ConnectProgramMessages(TfrmMain& window, TDictionaryOpening* opening) {
    auto& messages = programMessages();
    messages = std::make_unique<TProgramMessages>();
    messages->Window = &window;
    messages->Keyboard = X11KeyboardService::Create();
    if (messages->Keyboard) {
        // The guarded pointer turns null when the window is destroyed, so a key arriving late
        // finds no target instead of a dangling one.
        QPointer<TfrmMain> target(&window);
        messages->Keyboard->OnHotKey = [target](int id) {
            // After the key event: the copy of the selection sends keys of its own.
            QTimer::singleShot(0, target, [target, id] {
                if (target) target->HandleHotKey(id);
            });
        };
        // Only the plain pointer is handed over; the holder keeps ownership. The service is
        // installed before the keys are activated, and disconnecting goes the opposite way.
        InstallKeyboardService(messages->Keyboard.get());
        if (TransSettings) TransSettings->SetHotKeysActive(TransSettings->HotKeyEnabled);
    }
    messages->Channel = std::make_unique<InstanceChannel>(QStringLiteral("Wrenfield"));
    if (messages->Channel->Listen()) {
        QPointer<TfrmMain> target(&window);
        messages->Channel->OnNotice = [target](const TInstanceNotice& notice) {
            // Queued, so the notice is handled from the window's event loop and not inside the
            // channel's callback. The notice is copied into the call, as the reference ends with
            // the callback.
            QMetaObject::invokeMethod(
                target,
                [target, notice] {
                    if (target)
                        target->HandleNotice(notice.Name, notice.ProductId, notice.ProgramMode, notice.LParam,
                                             notice.InstanceId);
                },
                Qt::QueuedConnection);
        };
        if (opening) {
            opening->InstanceId = messages->Channel->InstanceId();
            InstanceChannel* channel = messages->Channel.get();
            // Captures the channel as a plain pointer, valid only as long as the holder lives;
            // DisconnectProgramMessages therefore clears Broadcast first.
            opening->Broadcast = [channel](const QString& name, int productId, int programMode,
                                           qint64 lParam) {
                TInstanceNotice notice;
                notice.Name = name;
                notice.ProductId = productId;
                notice.ProgramMode = programMode;
                notice.LParam = lParam;
                channel->Broadcast(notice);
            };
        }
    }
}

// May be called again or without a connection: an empty holder returns at once.
void DisconnectProgramMessages() {
    auto& messages = programMessages();
    if (!messages) return;
    if (TDictionaryOpening* opening = ProgramDictionaryOpening()) opening->Broadcast = nullptr;
    if (messages->Keyboard) {
        // The keys are released while the service is still installed, and the service is withdrawn
        // before reset destroys it.
        if (TransSettings) TransSettings->SetHotKeysActive(false);
        InstallKeyboardService(nullptr);
    }
    messages.reset();
}

} // namespace wf
