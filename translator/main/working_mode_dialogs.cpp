/*
 * Runs two modeless dialogs through which the user steers a translation run, and holds the
 * program's single instance of these and two further dialogs. The run hands the manual dialog a
 * preview of a sentence and its current word; clicks, keys and mouse moves go back as calls on the
 * worker, most of them let through while the run is parked. A word's number ties everything
 * together: it indexes the span lists of both previews, while a row of the rendering list is the
 * index of the word's translation. In correction mode the mouse picks the word and a click locks
 * it; otherwise the run decides which word is current. The language pair has to be set before
 * labels and texts are filled, because they are spelled in the script of its languages.
 */
#include "translator/main/working_mode_dialogs.h"
#include "translator/main/working_mode_widgets.h"

#include "foundation/encodings/text_formats.h"
#include "foundation/product/gui_texts.h"
#include "foundation/product/language_pairs.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/ui/desktop_widgets.h"
#include "program-ui/interface_texts.h"
#include "translator/main/main_form.h"
#include "translator/main/program_forms.h"
#include "translator/main/translator_thread.h"

#include "engine/words/base_expr_word.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace wf {

namespace {

// Holds the replaceable callback that asks the user for a new word; empty until SetUserWordDialog
// installs one. The reference is writable so that the setter can assign through it.
TUserWordDialog& userWordDialog() {
    static TUserWordDialog dialog;
    return dialog;
}

// Made on first use or by the start-up, which frees them at the end.
QPointer<TfrmTranslateModeManual> manualDialog;
// Like the others here, a QPointer: it turns null when its dialog is deleted, so a later request
// makes a new dialog instead of returning a dangling pointer.
QPointer<TfrmSentenceConfirmDialog> confirmDialog;
QPointer<TfrmTranslateModeTable> meaningTable;
QPointer<TfrmTranslateModePickSentence> pickDialog;

// Centres a dialog on the main window (or the screen when there is none).
QString guiText(TGuiText id) {
    return InterfaceText(id);
}

// A push button inside a QDialog is auto-default unless told otherwise, and Enter would then click
// it. The manual dialog gives Enter its own meaning in the edit line and the list, so its buttons
// must not compete for the key.
QPushButton* flatButton(QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setAutoDefault(false);
    return button;
}

} // namespace

// The main form wins over the active window, which may be the dialog itself and is then ruled out.
// A hidden or missing window gives way to the screen's free area, and without a screen the dialog
// stays where it is. For an area of 1000 x 800 at the origin and a dialog of 529 x 376, the
// centres (499, 399) and (264, 187) put it at (235, 212).
void CentreOnMainWindow(QWidget* dialog) {
    QWidget* main = QApplication::activeWindow();
    if (frmMain) main = frmMain;
    const QRect area = main && main != dialog && main->isVisible()
                           ? main->frameGeometry()
                           : (dialog->screen() ? dialog->screen()->availableGeometry() : QRect());
    if (area.isValid()) dialog->move(area.center() - dialog->rect().center());
}

// Each pair in bold is a start and an end position in the text, the end not included. The text
// goes in with normal weight first, so nothing carries over from the previous contents.
void SetTextWithBold(QTextEdit* edit, const QString& text, const QList<QPair<int, int>>& bold) {
    edit->clear();
    QTextCursor cursor(edit->document());
    QTextCharFormat plain;
    plain.setFontWeight(QFont::Normal);
    cursor.insertText(text, plain);
    QTextCharFormat strong;
    strong.setFontWeight(QFont::Bold);
    for (const auto& span : bold) {
        if (span.second <= span.first) continue;
        // Ends beyond the text are cut back, since a cursor does not move to a position outside
        // its document: with 10 characters the span 8 to 14 makes 8 to 10 bold.
        cursor.setPosition(std::clamp(span.first, 0, int(text.size())));
        cursor.setPosition(std::clamp(span.second, 0, int(text.size())), QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(strong);
    }
    edit->moveCursor(QTextCursor::Start);
}

void NameFormParts(std::initializer_list<std::pair<QObject*, const char*>> parts) {
    for (const auto& [part, name] : parts)
        part->setObjectName(QString::fromLatin1(name));
}

// An empty callback keeps btnDodaj disabled. The button notices a change here the next time the
// word label or the edit line changes.
void SetUserWordDialog(TUserWordDialog dialog) {
    userWordDialog() = std::move(dialog);
}

const TUserWordDialog& UserWordDialog() {
    return userWordDialog();
}

// ================================================================ the manual dialog

TfrmTranslateModeManual::TfrmTranslateModeManual(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmTranslateModeManual"));
    // Customised hints with a title but no close button: the run waits for an answer, which the
    // dialog's own buttons give.
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(false);
    resize(529, 376);
    redZrodlo = new QTextEdit(this);
    redTlumaczenie = new QTextEdit(this);
    for (QTextEdit* edit : {redZrodlo, redTlumaczenie}) {
        edit->setReadOnly(true);
        edit->setMouseTracking(true);
        // Mouse events of a text edit arrive at its viewport, and without tracking a move is
        // reported only while a button is held. Hovering over words needs both this and the filter
        // on the viewport.
        edit->viewport()->setMouseTracking(true);
        edit->viewport()->installEventFilter(this);
    }
    lblWyraz = new QLabel(this);
    lblWyrazTlum = new QLabel(this);
    QFont strong = lblWyrazTlum->font();
    strong.setBold(true);
    lblWyrazTlum->setFont(strong);
    edtTlum = new QLineEdit(this);
    edtTlum->installEventFilter(this);
    // Qt asks the filter installed last first, so the key mapping sees a key press before the
    // dialog's own filter handles Enter.
    if (TransSettings) edtTlum->installEventFilter(new TMappedKeyFilter(*TransSettings, edtTlum));
    lsbOdpowiedniki = new QListWidget(this);
    lsbOdpowiedniki->installEventFilter(this);
    btnWybrane = flatButton(this);
    btnIgnoruj = flatButton(this);
    btnDodaj = flatButton(this);
    btnNieTlumacz = flatButton(this);
    btnKontynuuj = flatButton(this);
    btnKoniec = flatButton(this);
    NameFormParts({{redZrodlo, "redZrodlo"},
                   {redTlumaczenie, "redTlumaczenie"},
                   {lblWyraz, "lblWyraz"},
                   {lblWyrazTlum, "lblWyrazTlum"},
                   {edtTlum, "edtTlum"},
                   {lsbOdpowiedniki, "lsbOdpowiedniki"},
                   {btnWybrane, "btnWybrane"},
                   {btnIgnoruj, "btnIgnoruj"},
                   {btnDodaj, "btnDodaj"},
                   {btnNieTlumacz, "btnNieTlumacz"},
                   {btnKontynuuj, "btnKontynuuj"},
                   {btnKoniec, "btnKoniec"}});

    auto* previews = new QVBoxLayout;
    previews->addWidget(redZrodlo);
    previews->addWidget(redTlumaczenie);
    auto* right = new QVBoxLayout;
    auto* label = new QHBoxLayout;
    label->setSpacing(4);
    label->addWidget(lblWyraz);
    label->addWidget(lblWyrazTlum, 1);
    right->addLayout(label);
    right->addWidget(edtTlum);
    right->addWidget(lsbOdpowiedniki, 1);
    auto* choices = new QGridLayout;
    choices->addWidget(btnWybrane, 0, 0);
    choices->addWidget(btnIgnoruj, 0, 1);
    choices->addWidget(btnDodaj, 1, 0);
    choices->addWidget(btnNieTlumacz, 1, 1);
    right->addLayout(choices);
    auto* top = new QHBoxLayout;
    top->addLayout(previews, 3);
    top->addLayout(right, 2);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(btnKontynuuj);
    bottom->addWidget(btnKoniec);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(bottom);

    connect(btnWybrane, &QPushButton::clicked, this, &TfrmTranslateModeManual::btnWybraneClick);
    connect(btnIgnoruj, &QPushButton::clicked, this, &TfrmTranslateModeManual::btnIgnorujClick);
    connect(btnDodaj, &QPushButton::clicked, this, &TfrmTranslateModeManual::btnDodajClick);
    connect(btnNieTlumacz, &QPushButton::clicked, this, &TfrmTranslateModeManual::btnNieTlumaczClick);
    connect(btnKontynuuj, &QPushButton::clicked, this, &TfrmTranslateModeManual::btnKontynuujClick);
    connect(btnKoniec, &QPushButton::clicked, this, &TfrmTranslateModeManual::btnKoniecClick);
    connect(lsbOdpowiedniki, &QListWidget::itemClicked, this, &TfrmTranslateModeManual::lsbOdpowiednikiClick);
    connect(lsbOdpowiedniki, &QListWidget::itemDoubleClicked, this, &TfrmTranslateModeManual::btnWybraneClick);
    connect(edtTlum, &QLineEdit::textChanged, this,
            [this] { btnDodaj->setEnabled(bool(UserWordDialog()) && !lblWyrazTlum->text().isEmpty()); });
    ApplyGuiLanguage();
    if (TransSettings) {
        // The listener stays registered with the settings, which may outlive the dialog. The
        // guarded pointer makes the call do nothing once the dialog is gone.
        const QPointer<TfrmTranslateModeManual> self(this);
        TransSettings->AddLanguageListener([self] {
            if (self) self->ApplyGuiLanguage();
        });
    }
}

// Runs again on a language change, on a new pair and before each preview, so it must not disturb
// the word or the renderings on display.
void TfrmTranslateModeManual::ApplyGuiLanguage() {
    setWindowTitle(WithoutAccessKey(guiText(TGuiText::ChoiceOfTranslation)));
    btnDodaj->setText(guiText(TGuiText::Add));
    btnWybrane->setText(guiText(TGuiText::Selected));
    btnIgnoruj->setText(guiText(TGuiText::Ignore));
    btnNieTlumacz->setText(guiText(TGuiText::DontTranslate));
    btnKontynuuj->setText(guiText(TGuiText::Continue));
    btnKoniec->setText(guiText(TGuiText::Finish));
    QString language;
    // A source language outside the table of names leaves the name in the label empty rather than
    // reading past the table.
    if (TransSettings && SourceLanguage >= 0 && size_t(SourceLanguage) < TransSettings->Texts.LanguageNames.size())
        language = TransSettings->Texts.LanguageNames[size_t(SourceLanguage)];
    lblWyraz->setText(FormatGuiText(guiText(TGuiText::WordOfLanguage), {language}));
}

// Switching the mode on starts unlocked, with word 0 as the hovered one until ShowPreview sets the
// real number. Switching it off leaves both values, which HoverAt and ClickAt ignore outside the
// mode.
void TfrmTranslateModeManual::SetCorrectionMode(bool on) {
    CorrectionMode = on;
    if (!on) return;
    Locked = false;
    HoveredNumber = 0;
}

void TfrmTranslateModeManual::SetPair(int pair) {
    if (pair == Pair) return;
    Pair = pair;
    // The pair has to be decoded before the two steps below: the key filter's property takes the
    // target language from it and the word label the source language.
    DecodeLanguagePair(pair, SourceLanguage, TargetLanguage);
    edtTlum->setProperty(TMappedKeyFilter::LanguageProperty, TargetLanguage);
    ApplyGuiLanguage();
}

// Null when there is no run or when it is not parked. Handlers that read or change the current
// word go through here, so a click between two sentences has no effect.
TTranslatorThread* TfrmTranslateModeManual::worker() const {
    // The dialog stays up between the sentences of the correction mode: it acts only while the run waits.
    TTranslatorThread* run = m_worker.data();
    return run && run->IsParked() ? run : nullptr;
}

// Takes over the worker and the sentence and marks the current word in both previews. A number
// outside the word list marks nothing and leaves an empty rendering range at position 0. The
// dialog is placed here but not shown.
void TfrmTranslateModeManual::ShowPreview(TTranslatorThread* worker, const TSentencePreview& preview,
                                          int currentNumber) {
    m_worker = worker;
    ApplyGuiLanguage();
    m_sourceSpans.clear();
    m_targetSpans.clear();
    for (const TSentencePreview::Word& word : preview.Words) {
        // Both lists get one entry for each word, in the same order, so that one number finds a
        // word in the source and in the target.
        m_sourceSpans.append({word.SourceStart, word.SourceEnd});
        m_targetSpans.append({word.TargetStart, word.TargetEnd});
    }
    QList<QPair<int, int>> boldSource;
    QList<QPair<int, int>> boldTarget;
    RenderingStart = RenderingLength = 0;
    if (currentNumber >= 0 && currentNumber < preview.Words.size()) {
        boldSource.append(m_sourceSpans[currentNumber]);
        boldTarget.append(m_targetSpans[currentNumber]);
        // The range that previewRendering will replace: a target span from 6 to 11 gives start 6
        // and length 5.
        RenderingStart = m_targetSpans[currentNumber].first;
        RenderingLength = m_targetSpans[currentNumber].second - RenderingStart;
    }
    // HoverAt takes the bold off this number when the mouse reaches another word, so it must name
    // the word made bold here.
    if (CorrectionMode) HoveredNumber = currentNumber;
    SetTextWithBold(redZrodlo, preview.Source, boldSource);
    SetTextWithBold(redTlumaczenie, preview.Target, boldTarget);
    btnKontynuuj->setVisible(CorrectionMode);
    btnKontynuuj->setEnabled(CorrectionMode);
    const Qt::CursorShape shape = CorrectionMode ? Qt::PointingHandCursor : Qt::IBeamCursor;
    redZrodlo->viewport()->setCursor(shape);
    redTlumaczenie->viewport()->setCursor(shape);
    // A dialog that is already up keeps its place, so it does not jump back between sentences
    // after the user has moved it.
    if (!isVisible()) CentreOnMainWindow(this);
}

void TfrmTranslateModeManual::SetWordLabel(const QString& text) {
    lblWyrazTlum->setText(ToScriptSpellingIfNonLatin(text, SourceLanguage));
    btnDodaj->setEnabled(bool(UserWordDialog()) && !text.isEmpty());
}

// Fills the list so that row i is translation i of the current word; the click handlers pass the
// row straight to the run. Without a parked run or a current word, the list and the edit line stay
// empty.
void TfrmTranslateModeManual::WyswietlTlumaczenia() {
    lsbOdpowiedniki->clear();
    edtTlum->clear();
    TTranslatorThread* run = worker();
    TBaseExprWord* word = run ? run->CurrentWord : nullptr;
    if (!word) return;
    for (int i = 0; i < word->GetTranslationCount(); ++i) {
        QString text = ToScriptSpellingIfNonLatin(word->GetTranslationText(i), TargetLanguage);
        const QString display = word->GetTranslationDisplayText(i).trimmed();
        if (!display.isEmpty()) text += u' ' + ToScriptSpellingIfNonLatin(display, TargetLanguage);
        lsbOdpowiedniki->addItem(text);
        // The edit line gets the bare first rendering, without the display text that the list may
        // add to it.
        if (i == 0) edtTlum->setText(ToScriptSpellingIfNonLatin(word->GetTranslationText(0), TargetLanguage));
    }
    if (lsbOdpowiedniki->count() > 0) lsbOdpowiedniki->setCurrentRow(0);
    // With the first row selected and the focus on the list, Enter at once accepts the first
    // rendering.
    lsbOdpowiedniki->setFocus();
}

// Replaces the current word's range in the target preview with the text, in bold, and then records
// the new length so that the next preview replaces exactly this one. With start 6 and length 5,
// inserting three characters gives length 3, and the next call replaces 6 to 9.
void TfrmTranslateModeManual::previewRendering(const QString& text) {
    QTextCursor cursor(redTlumaczenie->document());
    // The character count includes the document's closing paragraph separator, which is not a
    // position the cursor may pass.
    const int length = redTlumaczenie->document()->characterCount() - 1;
    cursor.setPosition(std::clamp(int(RenderingStart), 0, length));
    cursor.setPosition(std::clamp(int(RenderingStart + RenderingLength), 0, length), QTextCursor::KeepAnchor);
    QTextCharFormat strong;
    strong.setFontWeight(QFont::Bold);
    cursor.insertText(ConvertTextScript(text, TargetLanguage, 9, 0), strong);
    RenderingLength = qint32(cursor.position() - RenderingStart);
}

void TfrmTranslateModeManual::lsbOdpowiednikiClick() {
    TTranslatorThread* run = worker();
    const int row = lsbOdpowiedniki->currentRow();
    if (!run || !run->CurrentWord || row < 0) return;
    // Taken from the word and not from the list item, whose text may carry the display text as
    // well.
    const QString text = run->CurrentWord->GetTranslationText(row);
    edtTlum->setText(ToScriptSpellingIfNonLatin(text, TargetLanguage));
    if (!CorrectionMode) previewRendering(text);
}

// Also reached by a double click and by Enter in the list. In correction mode the choice refreshes
// the sentence and releases the lock, so that hovering picks words again; otherwise the row is
// handed to the run as its answer.
void TfrmTranslateModeManual::btnWybraneClick() {
    TTranslatorThread* run = worker();
    const int row = lsbOdpowiedniki->currentRow();
    if (!run || row < 0) return;
    if (CorrectionMode) {
        run->ChooseRenderingAndRefresh(row);
        Locked = false;
    } else {
        run->SetChosenRendering(row);
    }
}

// The text becomes the current word's first rendering, at the top of the list, selected and previewed.
void TfrmTranslateModeManual::putFirst(const QString& text) {
    TTranslatorThread* run = worker();
    if (!run) return;
    // The run and the list both take the new rendering at index 0. Doing one without the other
    // would shift the rows against the translations, and a later choice would pick the wrong one.
    run->InsertFirstRendering(text);
    lsbOdpowiedniki->insertItem(0, ToScriptSpellingIfNonLatin(text, TargetLanguage));
    lsbOdpowiedniki->setCurrentRow(0);
    previewRendering(text);
}

void TfrmTranslateModeManual::btnIgnorujClick() {
    TTranslatorThread* run = worker();
    if (!run) return;
    if (CorrectionMode) {
        // The word stands as it is written.
        putFirst(lblWyrazTlum->text());
        // putFirst has selected row 0, so this chooses the word just inserted.
        btnWybraneClick();
    } else {
        run->SetStop();
    }
}

void TfrmTranslateModeManual::btnNieTlumaczClick() {
    TTranslatorThread* run = worker();
    if (!run) return;
    // The word is left out before the run refreshes or goes on, so that the step which follows
    // already finds it marked.
    run->LeaveWordOut();
    if (CorrectionMode) {
        // With no row selected the current row is -1; the rendering chosen is then 0.
        run->ChooseRenderingAndRefresh(std::max(lsbOdpowiedniki->currentRow(), 0));
        Locked = false;
        // Drops the selection that a locking click left in the previews.
        redZrodlo->moveCursor(QTextCursor::Start);
        redTlumaczenie->moveCursor(QTextCursor::Start);
    } else {
        run->SetStop();
    }
}

// Puts the user's new translation first but does not choose it, so the user still confirms it. A
// cancelled dialog or a blank translation changes nothing. putFirst asks for the worker again,
// since the run may have moved on while the dialog was open.
void TfrmTranslateModeManual::btnDodajClick() {
    const TUserWordDialog& dialog = UserWordDialog();
    if (!dialog || !worker()) return;
    QString translation;
    if (!dialog(Pair, lblWyrazTlum->text(), translation) || translation.trimmed().isEmpty()) return;
    putFirst(translation.trimmed());
}

// Typed text becomes the first rendering and is chosen in the same step, unlike with
// btnDodajClick. Empty text, or text equal to the first row, is ignored: if the list starts with
// "house", Enter on "house" does nothing, while "home" goes in at row 0 and is chosen.
void TfrmTranslateModeManual::edtTlumEnter() {
    if (TransSettings && TransSettings->SuppressMappedKeyPress()) return;
    const QString text = edtTlum->text().trimmed();
    const QString first = lsbOdpowiedniki->count() > 0 ? lsbOdpowiedniki->item(0)->text() : QString();
    if (text.isEmpty() || text == first) return;
    putFirst(text);
    btnWybraneClick();
}

void TfrmTranslateModeManual::btnKontynuujClick() {
    if (TTranslatorThread* run = worker()) run->SetContinue();
}

void TfrmTranslateModeManual::btnKoniecClick() {
    // Goes to the worker directly, not through worker(), so the run can be ended while it is busy
    // and not parked.
    if (m_worker) m_worker->Terminate();
}

// Finds the word at a position, the end of its span not included, or -1 between words. With spans
// 0 to 3 and 4 to 7, position 2 gives word 0, position 3 gives -1 and position 4 gives word 1.
int TfrmTranslateModeManual::numberAt(QTextEdit* edit, int position) const {
    const QList<QPair<int, int>>& spans = edit == redZrodlo ? m_sourceSpans : m_targetSpans;
    for (int n = 0; n < spans.size(); ++n)
        if (position >= spans[n].first && position < spans[n].second) return n;
    return -1;
}

void TfrmTranslateModeManual::setBold(int number, bool bold) {
    // ShowPreview may have stored a number that belongs to no word; taking the bold off it must
    // then do nothing.
    if (number < 0 || number >= m_sourceSpans.size()) return;
    QTextCharFormat format;
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    for (QTextEdit* edit : {redZrodlo, redTlumaczenie}) {
        const auto& span = (edit == redZrodlo ? m_sourceSpans : m_targetSpans)[number];
        QTextCursor cursor(edit->document());
        const int length = edit->document()->characterCount() - 1;
        cursor.setPosition(std::clamp(span.first, 0, length));
        cursor.setPosition(std::clamp(span.second, 0, length), QTextCursor::KeepAnchor);
        // Merging changes the weight alone and keeps the rest of the character format.
        cursor.mergeCharFormat(format);
    }
}

// Makes the word under the mouse the current one, in both previews and in the run. Gaps between
// words and the word already hovered change nothing, so the last word stays marked while the mouse
// moves off it.
void TfrmTranslateModeManual::HoverAt(QTextEdit* edit, int position) {
    if (!CorrectionMode || Locked) return;
    const int number = numberAt(edit, position);
    if (number < 0 || number == HoveredNumber) return;
    setBold(HoveredNumber, false);
    HoveredNumber = number;
    setBold(number, true);
    // Moved along with the word, so that a rendering put in afterwards replaces this word and not
    // the previous one.
    RenderingStart = m_targetSpans[number].first;
    RenderingLength = m_targetSpans[number].second - RenderingStart;
    if (TTranslatorThread* run = worker()) run->ShowWordByNumber(number);
    lsbOdpowiedniki->setFocus();
}

// A click toggles the lock. While it holds, HoverAt does nothing, so the mouse can cross other
// words on its way to the list without changing the current word.
void TfrmTranslateModeManual::ClickAt(QTextEdit* edit, int position) {
    if (!CorrectionMode) return;
    if (Locked) {
        // Must be released before HoverAt is called below, which returns at once while locked.
        // That call lets the clicked word become the current one without a further mouse move.
        Locked = false;
        redZrodlo->moveCursor(QTextCursor::Start);
        redTlumaczenie->moveCursor(QTextCursor::Start);
        HoverAt(edit, position);
        return;
    }
    Locked = true;
    if (HoveredNumber < 0 || HoveredNumber >= m_sourceSpans.size()) return;
    // Selects the locked word in both previews, which shows that it is held.
    for (QTextEdit* preview : {redZrodlo, redTlumaczenie}) {
        const auto& span = (preview == redZrodlo ? m_sourceSpans : m_targetSpans)[HoveredNumber];
        QTextCursor cursor(preview->document());
        cursor.setPosition(span.first);
        cursor.setPosition(span.second, QTextCursor::KeepAnchor);
        preview->setTextCursor(cursor);
    }
}

bool TfrmTranslateModeManual::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edtTlum && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            edtTlumEnter();
            // Consumed, so that the dialog does not handle Enter as well.
            return true;
        }
    } else if (watched == lsbOdpowiedniki && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            btnWybraneClick();
            return true;
        }
    } else if (event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonPress) {
        for (QTextEdit* edit : {redZrodlo, redTlumaczenie}) {
            if (watched != edit->viewport()) continue;
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            // Gives the text position nearest to the point, in viewport coordinates; numberAt then
            // turns it into a word.
            const int position = edit->cursorForPosition(at).position();
            if (event->type() == QEvent::MouseMove)
                HoverAt(edit, position);
            else if (CorrectionMode) {
                // The press is kept from the text edit, which would otherwise set its own cursor
                // and lose the selection ClickAt has just made. Moves are passed on.
                ClickAt(edit, position);
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

// ================================================================ the step dialog

TfrmSentenceConfirmDialog::TfrmSentenceConfirmDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmSentenceConfirmDialog"));
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(false);
    btnKontynuuj = new QPushButton(this);
    btnPrzerwij = new QPushButton(this);
    NameFormParts({{btnKontynuuj, "btnKontynuuj"}, {btnPrzerwij, "btnPrzerwij"}});
    // Enter continues the run, so sentences can be approved from the keyboard.
    btnKontynuuj->setDefault(true);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(btnKontynuuj);
    layout->addWidget(btnPrzerwij);
    connect(btnKontynuuj, &QPushButton::clicked, this, &TfrmSentenceConfirmDialog::btnKontynuujClick);
    connect(btnPrzerwij, &QPushButton::clicked, this, &TfrmSentenceConfirmDialog::btnPrzerwijClick);
    ApplyGuiLanguage();
    if (TransSettings) {
        const QPointer<TfrmSentenceConfirmDialog> self(this);
        TransSettings->AddLanguageListener([self] {
            if (self) self->ApplyGuiLanguage();
        });
    }
}

void TfrmSentenceConfirmDialog::ApplyGuiLanguage() {
    setWindowTitle(guiText(TGuiText::SentenceApproval));
    btnKontynuuj->setText(guiText(TGuiText::Continue));
    btnPrzerwij->setText(guiText(TGuiText::FinishRun));
    setMinimumWidth(280);
}

// Returns at once; the answer reaches the worker later through one of the two buttons. A dialog
// still visible keeps its place, and the signal goes out in either case.
void TfrmSentenceConfirmDialog::ShowFor(TTranslatorThread* worker) {
    m_worker = worker;
    ApplyGuiLanguage();
    btnKontynuuj->setEnabled(true);
    if (!isVisible()) {
        adjustSize();
        CentreOnMainWindow(this);
        show();
    }
    raise();
    emit shownForWorker();
}

// Hides the dialog until the run calls ShowFor for its next stop, which centres it again.
void TfrmSentenceConfirmDialog::btnKontynuujClick() {
    if (m_worker) m_worker->SetContinue();
    hide();
}

void TfrmSentenceConfirmDialog::btnPrzerwijClick() {
    // The dialog stays until the run hides it.
    if (m_worker) m_worker->Terminate();
}

// ================================================================ the dialogs of the program

TfrmTranslateModeManual* ProgramManualDialog() {
    // Made without a parent, so no window deletes it; DestroyWorkingModeDialogs does.
    if (!manualDialog) manualDialog = new TfrmTranslateModeManual();
    return manualDialog;
}

TfrmSentenceConfirmDialog* ProgramSentenceConfirmDialog() {
    if (!confirmDialog) confirmDialog = new TfrmSentenceConfirmDialog();
    return confirmDialog;
}

TfrmTranslateModeTable* ProgramMeaningTable() {
    if (!meaningTable) meaningTable = new TfrmTranslateModeTable();
    return meaningTable;
}

TfrmTranslateModePickSentence* ProgramPickSentenceDialog() {
    if (!pickDialog) pickDialog = new TfrmTranslateModePickSentence();
    return pickDialog;
}

// Unlike ProgramManualDialog, makes nothing: the result is null before the first use and after the
// dialogs are destroyed, and callers have to check it.
TfrmTranslateModeManual* ExistingManualDialog() {
    return manualDialog;
}

TfrmSentenceConfirmDialog* ExistingSentenceConfirmDialog() {
    return confirmDialog;
}

TfrmTranslateModeTable* ExistingMeaningTable() {
    return meaningTable;
}

TfrmTranslateModePickSentence* ExistingPickSentenceDialog() {
    return pickDialog;
}

// Deleting a dialog that was never made is harmless, and the guarded pointers become null by
// themselves. A second call therefore does nothing, but a later request through one of the Program
// functions would make a new dialog that needs freeing again.
void DestroyWorkingModeDialogs() {
    delete manualDialog.data();
    delete confirmDialog.data();
    delete meaningTable.data();
    delete pickDialog.data();
}

} // namespace wf
