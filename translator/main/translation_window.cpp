/*
 * Builds one translator tab, source editor over target editor, and keeps its captions, focus,
 * action states and modified marks in step with what happens in the editors. Both editors share
 * the TDaneOkien state array, and their text, selection and caret signals end in EditorChanged and
 * SelectionChangedIn, while focus changes come through eventFilter to ActivateEditor. The Loading
 * and Translating flags gate these handlers, so setup and a translation run do not count as user
 * edits. The constructor has to create the widgets, views and tracks before it sets the language
 * pair, because the later steps read them.
 */
#include "translator/main/translation_window.h"

#include "foundation/base/ask_interface.h"
#include "foundation/encodings/encodings.h"
#include "foundation/encodings/language_names.h"
#include "foundation/product/gui_texts.h"
#include "foundation/product/language_pairs.h"
#include "foundation/product/product_record.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/ui/desktop_widgets.h"
#include "foundation/ui/rich_text_files.h"
#include "foundation/ui/rich_text_routines.h"
#include "foundation/ui/workspace.h"
#include "platform/ui/text_edit_view.h"
#include "program-ui/interface_texts.h"
#include "translator/main/program_forms.h"

#include <QEvent>
#include <QFocusEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSplitter>
#include <QStringDecoder>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace wf {

namespace {

// The most characters an editor takes.
constexpr int EditorTextLimit = 2147483632;

// Without a slash the whole string comes back; "/docs/letter.txt" gives "letter.txt", and a path
// ending in a slash gives an empty name.
QString fileNameOnly(const QString& path) {
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash >= 0 ? path.mid(slash + 1) : path;
}

// A header bar over an editor: a flag and the editor's language and file.
QFrame* makeHeader(QWidget* parent, QLabel*& image, QLabel*& label) {
    auto* header = new QFrame(parent);
    header->setFrameShape(QFrame::StyledPanel);
    header->setAutoFillBackground(false);
    auto* layout = new QHBoxLayout(header);
    layout->setContentsMargins(4, 1, 4, 1);
    image = new QLabel(header);
    label = new QLabel(header);
    // The label shows file names, so rich text detection is off; otherwise a name containing
    // something like <b> would be drawn as markup.
    label->setTextFormat(Qt::PlainText);
    layout->addWidget(image);
    layout->addWidget(label, 1);
    return header;
}

QTextEdit* makeEditor(QWidget* parent) {
    auto* editor = new QTextEdit(parent);
    editor->setFrameShape(QFrame::NoFrame);
    editor->setAcceptRichText(true);
    // A scroll bar that is always there keeps the wrap width constant, so lines do not break anew
    // when the text outgrows the pane.
    editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    editor->setLineWrapMode(QTextEdit::WidgetWidth);
    return editor;
}

} // namespace

QString TfraTranslationWindow::TranslationFileName(const QString& sourceName, const QString& suffix) {
    const qsizetype slash = sourceName.lastIndexOf(u'/');
    // With suffix "_trans", "letter.txt" has no slash (-1) and its dot at 6, and 6 > 0 gives
    // "letter_trans.txt". In "/a.b/text" the dot at 2 is not beyond the slash at 4, so the suffix
    // goes at the end. The dot at 0 of ".profile" is not greater than 0 either, and the result is
    // ".profile_trans".
    const qsizetype dot = sourceName.lastIndexOf(u'.');
    // A dot inside a folder name, or the dot of a name that starts with one, is no extension.
    if (dot > slash + 1) return sourceName.left(dot) + suffix + sourceName.mid(dot);
    return sourceName + suffix;
}

TfraTranslationWindow::TfraTranslationWindow(QWidget* owner) : QFrame(owner) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    pnlTransMain = new QWidget(this);
    outer->addWidget(pnlTransMain);
    auto* mainLayout = new QVBoxLayout(pnlTransMain);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    // The dictionary panel (hidden until a place is chosen) beside the two editors.
    splDictionary = new QSplitter(Qt::Horizontal, pnlTransMain);
    // Dragging the handle cannot shrink a pane to nothing; the panel disappears only by being
    // hidden.
    splDictionary->setChildrenCollapsible(false);
    mainLayout->addWidget(splDictionary);
    pnlDictionary = new QFrame(splDictionary);
    pnlDictionary->setMinimumWidth(50);
    pnlDictionary->hide();
    pnlTrans = new QWidget(splDictionary);
    // Index 1 is pnlTrans: when the window grows, the editors take the extra width and the
    // dictionary panel keeps its own.
    splDictionary->setStretchFactor(1, 1);
    auto* transLayout = new QVBoxLayout(pnlTrans);
    transLayout->setContentsMargins(0, 0, 0, 0);
    splTrans = new QSplitter(Qt::Vertical, pnlTrans);
    splTrans->setChildrenCollapsible(false);
    splTrans->setHandleWidth(5);
    transLayout->addWidget(splTrans);

    pnlTransTop = new QWidget(splTrans);
    auto* topLayout = new QVBoxLayout(pnlTransTop);
    topLayout->setContentsMargins(0, 0, 0, 0);
    pnlTransTopOkno = new QWidget(pnlTransTop);
    topLayout->addWidget(pnlTransTopOkno);
    auto* topWindow = new QVBoxLayout(pnlTransTopOkno);
    topWindow->setContentsMargins(0, 0, 0, 0);
    topWindow->setSpacing(0);
    pnlTransTopNagl = makeHeader(pnlTransTopOkno, imgTransTop, lblTransTop);
    topWindow->addWidget(pnlTransTopNagl);
    redTop = makeEditor(pnlTransTopOkno);
    topWindow->addWidget(redTop, 1);
    // The scratch editor in the same place, behind the source and never shown.
    redUkryty = makeEditor(pnlTransTopOkno);
    redUkryty->setReadOnly(true);
    redUkryty->setFocusPolicy(Qt::NoFocus);
    redUkryty->hide();

    pnlTransBottom = new QWidget(splTrans);
    auto* bottomLayout = new QVBoxLayout(pnlTransBottom);
    bottomLayout->setContentsMargins(0, 0, 0, 0);
    pnlTransBottomOkno = new QWidget(pnlTransBottom);
    bottomLayout->addWidget(pnlTransBottomOkno);
    auto* bottomWindow = new QVBoxLayout(pnlTransBottomOkno);
    bottomWindow->setContentsMargins(0, 0, 0, 0);
    bottomWindow->setSpacing(0);
    pnlTransBottomNagl = makeHeader(pnlTransBottomOkno, imgTransBottom, lblTransBottom);
    bottomWindow->addWidget(pnlTransBottomNagl);
    redBottom = makeEditor(pnlTransBottomOkno);
    redBottom->setProperty("tag", 1);
    bottomWindow->addWidget(redBottom, 1);
    splTrans->setStretchFactor(0, 1);
    splTrans->setStretchFactor(1, 1);
    TrackRatios();

    // While Loading is set, EditorChanged and SelectionChangedIn return at once, so nothing done
    // during this setup marks a text as modified or emits signals from a half-built frame.
    Loading = true;
    QTextEdit* editors[2] = {redTop, redBottom};
    for (int i = 0; i < 2; ++i) {
        TDaneOkna& data = TDaneOkien[i];
        data.Modified = false;
        data.Editor = editors[i];
        data.View = std::make_unique<TextEditView>(editors[i]);
        data.Track = std::make_unique<TTrackWindow>();
        data.CurrentSegment = -1;
        data.FileKnown = false;
        data.FileName.clear();
        data.View->setText(QString());
        data.View->setPlainTextMode(false);
        data.Hover = TEdytorInfo();
        // The editor is the filter's parent and deletes it. Without settings there is no key map
        // and the keys reach the editor unchanged.
        if (TransSettings) editors[i]->installEventFilter(new TMappedKeyFilter(*TransSettings, editors[i]));
        connect(editors[i], &QTextEdit::textChanged, this, [this, i] { EditorChanged(i); });
        // Both signals lead to one handler because a caret move without a selection emits only
        // cursorPositionChanged. One user action may therefore run the handler twice, so it must
        // stand repeated calls.
        connect(editors[i], &QTextEdit::selectionChanged, this, [this, i] { SelectionChangedIn(i); });
        connect(editors[i], &QTextEdit::cursorPositionChanged, this, [this, i] { SelectionChangedIn(i); });
    }
    m_hiddenView = std::make_unique<TextEditView>(redUkryty);
    // Qt calls the filter installed last first, so this frame sees an editor's events before the
    // key map filter does, and an event it takes does not reach that filter.
    redTop->installEventFilter(this);
    redBottom->installEventFilter(this);
    ActiveEditorIndex = SourceEditor;
    // The accessors dereference the unique pointers filled in the loop above, so the workspace
    // cannot be made earlier.
    m_workspace = std::make_unique<TWorkspace>(SourceTrack(), TargetTrack(), SourceView(), TargetView());
    Loading = false;
    // The meanings popup: its headword and meanings go before pmiPrzerwa; the encyclopedia submenu ends it.
    pmnZnaczenia = new QMenu(this);
    pmnZnaczenia->setObjectName(QStringLiteral("pmnZnaczenia"));
    pmiPrzerwa = pmnZnaczenia->addSeparator();
    pmnZnaczenia->addSeparator();
    pmiWiki = pmnZnaczenia->addMenu(QString());
    pmiWiki->setObjectName(QStringLiteral("pmiWiki"));
    // This comes before SetLanguagePair, which gives the search edit its language only if the edit
    // exists already and also applies the panel's texts.
    buildDictionaryControls();
    SetLanguagePair(TransSettings ? TransSettings->TranslationPairTrans : CurrentAppConst().DefaultPair);
    ApplyStatusBars();
    nameParts();
}

void TfraTranslationWindow::nameParts() {
    const std::pair<QObject*, const char*> parts[] = {
        {splDictionary, "splDictionary"}, {pnlDictionary, "pnlDictionary"},
        {splTrans, "splTrans"},           {redTop, "redTop"},
        {redUkryty, "redUkryty"},         {redBottom, "redBottom"},
        {lblTransTop, "lblTransTop"},     {lblTransBottom, "lblTransBottom"},
        {pmiPrzerwa, "pmiPrzerwa"},       {tmrSlownik, "tmrSlownik"},
    };
    // Parts that were not made are skipped, and a name given elsewhere is kept.
    for (const auto& [part, name] : parts)
        if (part && part->objectName().isEmpty()) part->setObjectName(QLatin1String(name));
}

// Defaulted here and not in the header, where RichTextView and TWorkspace are only declared: the
// unique pointers need the complete types to delete them.
TfraTranslationWindow::~TfraTranslationWindow() = default;

QString TfraTranslationWindow::text(TGuiText id) const {
    return InterfaceText(id);
}

int TfraTranslationWindow::ask(const QString& message, int kind) {
    return AskOver(window(), message, kind);
}

// Sets the pair and everything that depends on it. The languages are stored first because
// ApplyGuiTexts, called at the end, goes on to UpdateCaptions, which reads the pair and each
// editor's language for the headers and the tab title.
void TfraTranslationWindow::SetLanguagePair(int pair) {
    int source = 0, target = 0;
    DecodeLanguagePair(pair, source, target);
    Pair = quint8(pair);
    SourceLanguage = quint8(source);
    TargetLanguage = quint8(target);
    TDaneOkien[SourceEditor].Language = SourceLanguage;
    TDaneOkien[TargetEditor].Language = TargetLanguage;
    // The key maps type the letters of the language an editor holds.
    redTop->setProperty(TMappedKeyFilter::LanguageProperty, int(TTransSettings::EffectiveLanguage(SourceLanguage)));
    redBottom->setProperty(TMappedKeyFilter::LanguageProperty,
                           int(TTransSettings::EffectiveLanguage(TargetLanguage)));
    // The dictionary panel's search edit types source words.
    if (edtSlownik)
        edtSlownik->setProperty(TMappedKeyFilter::LanguageProperty,
                                int(TTransSettings::EffectiveLanguage(SourceLanguage)));
    if (TransSettings) {
        AssignRichEditFont(&SourceView(), TransSettings->FontEdition, 1 | 2);
        AssignRichEditFont(m_hiddenView.get(), TransSettings->FontEdition, 1 | 2);
        AssignRichEditFont(&TargetView(), TransSettings->FontEdition, 1 | 2);
    }
    ApplyGuiTexts();
}

void TfraTranslationWindow::ApplyStatusBars() {
    const bool shown = TransSettings && TransSettings->StateBars;
    pnlTransTopNagl->setVisible(shown);
    pnlTransBottomNagl->setVisible(shown);
}

void TfraTranslationWindow::ApplyGuiTexts() {
    // An empty font name leaves the labels as they are. Only the family of a copied font is
    // replaced, so the bold mark of the active editor's header survives.
    if (TransSettings && !TransSettings->FontInterface.Name.isEmpty()) {
        for (QLabel* label : {lblTransTop, lblTransBottom}) {
            QFont font = label->font();
            font.setFamilies({TransSettings->FontInterface.Name});
            label->setFont(font);
        }
    }
    if (pmiWiki) pmiWiki->setTitle(text(TGuiText::OpenInWikipedia));
    applyDictionaryTexts();
    BuildWikiMenus();
    UpdateCaptions();
}

void TfraTranslationWindow::UpdateCaptions() {
    TDaneOkna& source = TDaneOkien[SourceEditor];
    TDaneOkna& target = TDaneOkien[TargetEditor];
    // Until the target has a file of its own, its name is proposed from the source's:
    // "/docs/letter.txt" with "_trans" gives "/docs/letter_trans.txt". A name that already exists
    // on disk is not proposed, and the target then keeps the name it had. FileKnown stays false,
    // so the proposal is worked out again at each call.
    if (!target.FileKnown && !source.FileName.isEmpty()) {
        const QString suffix = TransSettings ? TransSettings->DefaultExt : QStringLiteral("_trans");
        const QString name = TranslationFileName(source.FileName, suffix);
        if (!QFileInfo::exists(name)) target.FileName = name;
    }
    QLabel* labels[2] = {lblTransTop, lblTransBottom};
    for (int i = 0; i < 2; ++i) {
        const TDaneOkna& data = TDaneOkien[i];
        QString language;
        // The bounds check protects the index into the names table; without settings or with a
        // language outside it, the header shows no language.
        if (TransSettings && data.Language < SettingsLanguageCount)
            language = TransSettings->Texts.LanguageNames[data.Language].toUpper();
        const QString format = data.Modified ? QStringLiteral("%1  [%2 *]") : QStringLiteral("%1  [%2]");
        // Passing both values to one arg call replaces them in a single pass, so a file name
        // containing "%1" stays as it is. A modified letter.txt in a language named English reads
        // "ENGLISH  [letter.txt *]".
        labels[i]->setText(format.arg(language, fileNameOnly(data.FileName)));
    }
    // The tab shows the source's file and the pair.
    for (QWidget* up = parentWidget(); up; up = up->parentWidget()) {
        if (auto* tabs = qobject_cast<QTabWidget*>(up)) {
            // The index is -1 when the frame is not itself a page of this tab widget, for instance
            // before it has been added; the title is then set by a later call.
            const int index = tabs->indexOf(this);
            if (index >= 0)
                tabs->setTabText(index, QStringLiteral("%1 [%2]").arg(fileNameOnly(source.FileName),
                                                                      GetPairShortName(Pair).toUpper()));
            // Only the nearest enclosing tab widget is considered.
            break;
        }
    }
}

void TfraTranslationWindow::SetTranslating(bool on) {
    // A repeated call must do nothing: a second switch-off would move the focus again and mark the
    // target as modified.
    if (Translating == on) return;
    // The flag changes before the rest because ActivateEditor and SelectionChangedIn test it; at
    // the end of a run they have to see it cleared to refresh the headers and the action states.
    Translating = on;
    if (on) {
        SourceView().setPlainTextMode(false);
        redTop->setReadOnly(true);
        redBottom->setReadOnly(true);
        return;
    }
    redTop->raise();
    redTop->setReadOnly(false);
    redBottom->setReadOnly(false);
    SourceView().setPlainTextMode(false);
    if (TransSettings && TransSettings->CursorInBottom) {
        redBottom->setFocus();
        // Called besides setFocus because no focus event arrives when the editor has the focus
        // already or the window is inactive.
        ActivateEditor(TargetEditor);
    } else {
        redTop->setFocus();
        ActivateEditor(SourceEditor);
    }
    // During the run EditorChanged left the header alone, so the mark is set and the captions are
    // refreshed here.
    TDaneOkien[TargetEditor].Modified = true;
    UpdateCaptions();
}

// The sentence view and then the dictionary code get each event first; when one takes it, true is
// returned and the editor does not see it. Focus events are only observed and passed on, since the
// editor needs them itself.
bool TfraTranslationWindow::eventFilter(QObject* watched, QEvent* event) {
    if (sentenceViewEvent(watched, event)) return true;
    if (dictionaryEvent(watched, event)) return true;
    if (event->type() == QEvent::FocusIn) {
        // The window coming back (after a message, say) changes nothing in the editor: only a focus that
        // moves between the editors makes one the active one.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Example: the source is active and a message box closes. The focus returns to redTop with
        // the reason ActiveWindowFocusReason, and skipping ActivateEditor keeps a matched sentence
        // pair that it would withdraw.
        const bool sameEditor = (watched == redTop && ActiveEditorIndex == SourceEditor) ||
                                (watched == redBottom && ActiveEditorIndex == TargetEditor);
        if (sameEditor && (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason))
            return QFrame::eventFilter(watched, event);
        if (watched == redTop)
            ActivateEditor(SourceEditor);
        else if (watched == redBottom)
            ActivateEditor(TargetEditor);
    }
    return QFrame::eventFilter(watched, event);
}

void TfraTranslationWindow::FocusEditor(int index) {
    (index == TargetEditor ? redBottom : redTop)->setFocus();
}

void TfraTranslationWindow::ActivateEditor(int index) {
    // An index other than TargetEditor counts as the source. The index is updated during a run
    // too, while the headers and the signal wait for the run's end.
    ActiveEditorIndex = index == TargetEditor ? TargetEditor : SourceEditor;
    if (!Translating) {
        // Both fonts start from the upper label's, so the two headers differ in weight only.
        QFont bold = lblTransTop->font();
        bold.setBold(true);
        QFont plain = lblTransTop->font();
        plain.setBold(false);
        lblTransTop->setFont(ActiveEditorIndex == SourceEditor ? bold : plain);
        lblTransBottom->setFont(ActiveEditorIndex == TargetEditor ? bold : plain);
        emit activeEditorChanged(this);
    }
    dialogsForEditorLanguage();
    // Recomputes the states that depend on the active editor. Outside a programmatic selection
    // this also withdraws a matched pair, even if no selection changed.
    SelectionChangedIn(ActiveEditorIndex);
}

// Derives the command states from the source's selection and the active editor, whichever editor
// sent the signal, so the index is not needed.
void TfraTranslationWindow::SelectionChangedIn(int index) {
    (void)index;
    if (Loading || Translating) return;
    CanTranslateSelection = SourceView().selectionLength() > 0;
    CanTranslateSentence = ActiveEditorIndex == SourceEditor;
    // A selection the user changed withdraws the chosen pair.
    if (!ProgrammaticSelection) {
        TDaneOkien[SourceEditor].CurrentSegment = -1;
        TDaneOkien[TargetEditor].CurrentSegment = -1;
        TDaneOkien[SourceEditor].WordMatched = false;
        TDaneOkien[SourceEditor].SentenceMatched = false;
    }
    // After a user's change SentenceMatched has just been cleared, so re-translation is off; it
    // comes on only in sentence matching while the frame itself is selecting the pair.
    CanRetranslate = MatchSentences && (ProgrammaticSelection || TDaneOkien[SourceEditor].SentenceMatched);
    emit editorSelectionChanged(this);
    if (ActiveEditorIndex == SourceEditor) UpdateDictionaryPanel(false);
}

void TfraTranslationWindow::EditorChanged(int index) {
    if (Loading) return;
    TDaneOkna& data = TDaneOkien[index];
    // Returning here also keeps the tracks out of ShiftAfterEdit while the run is writing the
    // target.
    if (Translating) {
        // The run writes the target: the mark and the header follow when it ends.
        data.Modified = true;
        return;
    }
    data.Modified = true;
    RichTextView& view = *data.View;
    // Covers an emptied editor (0 == 0 would match as well) and a text that is selected as a
    // whole, where the next typing replaces everything.
    if (view.length() == 0 || view.selectionLength() == view.length()) {
        // New text does not inherit the colour or style of a marked word.
        RichTextCharFormat format = view.currentFormat();
        format.colour = 0x000000;
        format.bold = format.italic = format.underline = false;
        view.setCurrentFormat(format);
    }
    // The track gets the caret and the total length as they are after the edit, so that its
    // segments can follow the moved text; without it later matching would select the wrong places.
    data.Track->ShiftAfterEdit(view.selectionStart(), view.length());
    TDaneOkien[SourceEditor].CurrentSegment = -1;
    TDaneOkien[TargetEditor].CurrentSegment = -1;
    TDaneOkien[SourceEditor].WordMatched = false;
    TDaneOkien[SourceEditor].SentenceMatched = false;
    // The signal goes out only when the state really flips, not for each typed character.
    if (CanRetranslate) {
        CanRetranslate = false;
        emit editorSelectionChanged(this);
    }
    UpdateCaptions();
}

} // namespace wf
