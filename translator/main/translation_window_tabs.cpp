// The view of a translation tab (the editors' layout, the dictionary panel and the ratios between them),
// the defaults new tabs take, workplace files, the temporary files that keep tabs from one run to the
// next, and the periodic auto-save.

#include "foundation/base/ask_interface.h"
#include "foundation/io/file_routines.h"
#include "foundation/io/stream_routines.h"
#include "foundation/product/app_functions.h"
#include "foundation/product/product_record.h"
#include "foundation/settings/settings_collections.h"
#include "foundation/settings/settings_lists.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/ui/rich_text_files.h"
#include "foundation/ui/workspace.h"
#include "platform/rich_text_view.h"
#include "program-ui/interface_texts.h"
#include "translator/main/translation_window.h"
#include "translator/main/translator_thread.h"
#include "program-ui/trans_dialogs.h"

#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QSplitter>
#include <QTextEdit>

#include <algorithm>

namespace wf {

namespace {

constexpr int EditorMinimum = 30;
constexpr int DictionaryMinimum = 50;

int paneTotal(const QSplitter* splitter) {
    const QList<int> sizes = splitter->sizes();
    return sizes.value(0) + sizes.value(1);
}

// The share in per cent of pane index of a splitter of two, or fallback when it has no size yet.
int shareOf(const QSplitter* splitter, int index, int fallback) {
    if (!splitter || splitter->count() < 2) return fallback;
    const int total = paneTotal(splitter);
    if (total <= 0) return fallback;
    return int((qint64(splitter->sizes().value(index)) * 100 + total / 2) / total);
}

// Gives pane index of a splitter of two ratio per cent of the room, each pane keeping minimum pixels.
void applyShare(QSplitter* splitter, int index, int ratio, int minimum) {
    if (!splitter || splitter->count() < 2) return;
    int total = paneTotal(splitter);
    if (total <= 0)
        total = (splitter->orientation() == Qt::Vertical ? splitter->height() : splitter->width()) -
                splitter->handleWidth();
    if (total <= 0) return;
    const int pane = FirstPaneSize(total, ratio, minimum);
    splitter->setSizes(index == 0 ? QList<int>{pane, total - pane} : QList<int>{total - pane, pane});
}

// Puts the ratios back on the panes whenever the room of the tab changes: the whole tab's room sets the
// panel's share, the editors' room their share (the panel's share resizes the editors' room, never the
// other way round).
class TRatioKeeper : public QObject {
public:
    // whole: the tab's room (its resizes apply the panel's share; the others' the editors' share).
    TRatioKeeper(QObject* frame, QObject* whole, std::function<void()> panelShare,
                 std::function<void()> editorShare)
        : QObject(frame), m_whole(whole), m_panelShare(std::move(panelShare)),
          m_editorShare(std::move(editorShare)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize && !m_applying) {
            m_applying = true;
            if (watched == m_whole)
                m_panelShare();
            else
                m_editorShare();
            m_applying = false;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QObject* m_whole;
    std::function<void()> m_panelShare;
    std::function<void()> m_editorShare;
    bool m_applying = false;
};

} // namespace

int FirstPaneSize(int total, int ratio, int minimum) {
    if (total <= 0) return 0;
    ratio = std::clamp(ratio, 0, 100);
    int first = int((qint64(total) * ratio + 50) / 100);
    if (total < 2 * minimum) return std::min(total, minimum);
    return std::clamp(first, minimum, total - minimum);
}

// ---- view ----

void TfraTranslationWindow::applyEditorShare() {
    if (HorizontalView)
        applyShare(splTrans, 1, MainRatio, EditorMinimum);
    else
        applyShare(splTrans, 0, WindowWidthRatio, EditorMinimum);
}

void TfraTranslationWindow::applyPanelShare() {
    if (DictionaryInWindow == 0) return;
    applyShare(splDictionary, splDictionary->indexOf(pnlDictionary), TransDictionaryRatio, DictionaryMinimum);
}

void TfraTranslationWindow::TrackRatios() {
    // A pane the user drags keeps its share when the tab's size changes and when the tab is stored:
    // the target's height one above the other, the source's width side by side, the panel's width.
    connect(splTrans, &QSplitter::splitterMoved, this, [this] {
        if (HorizontalView)
            MainRatio = shareOf(splTrans, 1, MainRatio);
        else
            WindowWidthRatio = shareOf(splTrans, 0, WindowWidthRatio);
    });
    connect(splDictionary, &QSplitter::splitterMoved, this, [this] {
        if (DictionaryInWindow != 0)
            TransDictionaryRatio =
                shareOf(splDictionary, splDictionary->indexOf(pnlDictionary), TransDictionaryRatio);
    });
    auto* keeper = new TRatioKeeper(
        this, pnlTransMain, [this] { applyPanelShare(); }, [this] { applyEditorShare(); });
    pnlTrans->installEventFilter(keeper);
    pnlTransMain->installEventFilter(keeper);
}

void TfraTranslationWindow::SetLayout(bool horizontal) {
    HorizontalView = horizontal;
    // One above the other stacks the panes vertically.
    splTrans->setOrientation(horizontal ? Qt::Vertical : Qt::Horizontal);
    pnlTransTop->setMinimumSize(0, 0);
    pnlTransBottom->setMinimumSize(0, 0);
    if (horizontal) {
        pnlTransTop->setMinimumHeight(EditorMinimum);
        pnlTransBottom->setMinimumHeight(EditorMinimum);
    } else {
        pnlTransTop->setMinimumWidth(EditorMinimum);
        pnlTransBottom->setMinimumWidth(EditorMinimum);
    }
    ApplyRatios();
}

void TfraTranslationWindow::SetDictionaryPanel(int place) {
    if (place < 0 || place > 2) place = 0;
    DictionaryInWindow = quint8(place);
    if (place == 0) {
        pnlDictionary->hide();
        // No automatic correction without the panel.
        SetAutocorrection(false);
        return;
    }
    // The panel goes first for the left side, last for the right one.
    splDictionary->insertWidget(place == 1 ? 0 : 1, pnlDictionary);
    pnlDictionary->show();
    ApplyRatios();
}


void TfraTranslationWindow::ApplyRatios() {
    applyPanelShare();
    applyEditorShare();
}

void TfraTranslationWindow::LoadViewSettings(const TPlikTymczasowyItem& item) {
    MainRatio = std::clamp(item.MainRatio, 0, 100);
    WindowWidthRatio = std::clamp(item.WindowWidthRatio, 0, 100);
    WindowBottomRatio = item.WindowBottomRatio;
    WindowSentencesRatio = item.WindowSentencesRatio;
    WindowSentencesLeftWidth = item.WindowSentencesLeftWidth;
    TransDictionaryRatio = std::clamp(item.TransDictionaryRatio, 0, 100);
    SetLayout(item.HorizontalView);
    SetDictionaryPanel(item.DictionaryInWindow);
    // A restored tab goes on matching as it did; sentences win when both are on.
    if (item.MatchSentences)
        SetMatchSentences(true);
    else
        SetMatchWords(item.MatchWords);
}

void TfraTranslationWindow::StoreViewSettings(TPlikTymczasowyItem& item) const {
    item.HorizontalView = HorizontalView;
    item.MainRatio = MainRatio;
    item.WindowWidthRatio = WindowWidthRatio;
    item.WindowBottomRatio = WindowBottomRatio;
    item.WindowSentencesRatio = WindowSentencesRatio;
    item.WindowSentencesLeftWidth = WindowSentencesLeftWidth;
    item.DictionaryInWindow = DictionaryInWindow;
    item.TransDictionaryRatio = TransDictionaryRatio;
    item.MatchSentences = MatchSentences;
    item.MatchWords = MatchWords;
}

void TfraTranslationWindow::ApplyViewDefaults() {
    if (!TransSettings) return;
    const TTranslationWindowDefaults& defaults = TransSettings->WindowDefaults;
    SetLayout(defaults.DefHorizontalView);
    SetDictionaryPanel(defaults.DefDictionaryInWindow);
    // A new tab matches words when both defaults are on.
    if (defaults.DefMatchWords)
        SetMatchWords(true);
    else
        SetMatchSentences(defaults.DefMatchSentences);
}

void TfraTranslationWindow::StoreViewDefaults() const {
    if (!TransSettings) return;
    TTranslationWindowDefaults& defaults = TransSettings->WindowDefaults;
    defaults.DefHorizontalView = HorizontalView;
    defaults.DefDictionaryInWindow = DictionaryInWindow;
    defaults.DefMatchWords = MatchWords;
    defaults.DefMatchSentences = MatchSentences;
}

// ---- temporary files ----

bool TfraTranslationWindow::IsEmpty() const {
    return TDaneOkien[SourceEditor].View->length() == 0 && TDaneOkien[TargetEditor].View->length() == 0;
}

bool TfraTranslationWindow::LoadFromTemporaryFile(const TPlikTymczasowyItem& item) {
    SetLanguagePair(item.Direction);
    bool loaded = false;
    try {
        LoadViewSettings(item);
        if (item.TempFileName.isEmpty() || !QFileInfo::exists(item.TempFileName)) return false;
        Loading = true;
        const TWorkspaceHeader header = TWorkspace::ReadHeader(item.TempFileName);
        // A file of another product or version stays on disk untouched; the tab stays empty.
        if (header.ProductId == CurrentProductId() && header.VersionMinor == CurrentAppConst().VersionMinor) {
            m_workspace->LoadFromFile(item.TempFileName);
            loaded = true;
        }
    } catch (const std::exception&) {
        loaded = false;
    }
    Loading = false;
    if (loaded) {
        // The texts were not saved by the user: they still count as changed, the source keeps its
        // document name.
        TDaneOkien[SourceEditor].Modified = TDaneOkien[SourceEditor].View->length() > 0;
        TDaneOkien[TargetEditor].Modified = TDaneOkien[TargetEditor].View->length() > 0;
    }
    UpdateCaptions();
    return loaded;
}

bool TfraTranslationWindow::SaveToTemporaryFile(TPlikTymczasowyItem& item) {
    if (IsEmpty() || !TransSettings) return false;
    const QString fileName = MakeUniqueFileName(TransSettings->DataFolder, QStringLiteral("tmp"),
                                                QStringLiteral("ort"), false, true);
    Loading = true;
    bool ok = true;
    try {
        m_workspace->SaveToFile(fileName, Pair);
    } catch (const std::exception&) {
        ok = false;
    }
    Loading = false;
    if (!ok) return false;
    item.Direction = Pair;
    item.TempFileName = fileName;
    StoreViewSettings(item);
    return true;
}

// ---- workplaces ----

bool TfraTranslationWindow::OpenWorkplace() {
    if (CloseEditorText(-1, false) == -1) return false;
    TdmTransDialogs& dialogs = TransDialogs();
    const QString file = dialogs.Execute(dialogs.FileDialog(TransFileDialog::WorkplaceOpen), this);
    if (file.isEmpty()) return false;
    return OpenWorkplaceNamed(file);
}

bool TfraTranslationWindow::OpenWorkplaceNamed(const QString& fileName) {
    TWorkspaceHeader header;
    try {
        header = TWorkspace::ReadHeader(fileName);
    } catch (const std::exception&) {
        ask(text(TGuiText::OpenFailed), AskKindOk);
        return false;
    }
    if (header.ProductId != CurrentProductId()) {
        ask(text(TGuiText::OtherVersionFile), AskKindOk);
        return false;
    }
    const int oldPair = Pair;
    SetLanguagePair(header.Pair);
    Loading = true;
    bool ok = true;
    try {
        m_workspace->LoadFromFile(fileName);
    } catch (const std::exception&) {
        ok = false;
    }
    Loading = false;
    if (!ok) {
        // The editors were left as they were: so is the pair.
        SetLanguagePair(oldPair);
        ask(text(TGuiText::OpenFailed), AskKindOk);
        return false;
    }
    TDaneOkna& source = TDaneOkien[SourceEditor];
    source.FileName = QFileInfo(fileName).completeBaseName() + QStringLiteral(".rtf");
    source.FileKnown = false;
    TDaneOkien[SourceEditor].Modified = false;
    TDaneOkien[TargetEditor].Modified = false;
    UpdateCaptions();
    return true;
}

bool TfraTranslationWindow::SaveWorkplace() {
    TdmTransDialogs& dialogs = TransDialogs();
    const QString proposed = QFileInfo(TDaneOkien[SourceEditor].FileName).completeBaseName();
    const QString file = dialogs.Execute(dialogs.FileDialog(TransFileDialog::WorkplaceSave), this, proposed);
    if (file.isEmpty()) return false;
    return SaveWorkplaceNamed(file);
}

bool TfraTranslationWindow::SaveWorkplaceNamed(const QString& fileName) {
    Loading = true;
    bool ok = true;
    try {
        m_workspace->SaveToFile(fileName, Pair);
    } catch (const std::exception&) {
        ok = false;
    }
    Loading = false;
    if (!ok) {
        ask(text(TGuiText::SaveFailed), AskKindOk);
        return false;
    }
    TDaneOkien[SourceEditor].Modified = false;
    TDaneOkien[TargetEditor].Modified = false;
    UpdateCaptions();
    return true;
}

// ---- auto-save ----

void TfraTranslationWindow::AutoSave() {
    if (Translating || !TransSettings) return;
    const auto saveOne = [this](int index) {
        TDaneOkna& data = TDaneOkien[index];
        if (!data.Modified) return;
        if (data.FileKnown) {
            SaveEditorFile(index, data.Editor, false, data.Encoding, data.FileFormat, data.FileName);
            return;
        }
        // No file of its own yet: the tab's safety file, and the text still counts as changed.
        const QString name = TTranslatorThread::SafetyFileName(SourceLanguage, TargetLanguage,
                                                               index == SourceEditor, TabNumber);
        SaveRichEditLines(data.View.get(), TransSettings->DataFolder + name, false);
    };
    if (!TransSettings->AutosaveOnlyTranslation) saveOne(SourceEditor);
    saveOne(TargetEditor);
}

} // namespace wf
