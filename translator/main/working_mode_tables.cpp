// The meaning table and the alternatives dialog of the working modes (see working_mode_dialogs.h).

#include "translator/main/working_mode_dialogs.h"
#include "translator/main/working_mode_widgets.h"

#include "foundation/encodings/text_formats.h"
#include "foundation/product/gui_texts.h"
#include "foundation/product/language_pairs.h"
#include "foundation/settings/trans_settings.h"
#include "program-ui/interface_texts.h"
#include "translator/main/main_form.h"
#include "translator/main/program_forms.h"
#include "translator/main/translator_thread.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>

namespace wf {

// ================================================================ the meaning table

TfrmTranslateModeTable::TfrmTranslateModeTable(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmTranslateModeTable"));
    // Only a title is asked for in the title bar; with CustomizeWindowHint set, Qt adds no close
    // button on its own, so the user answers through the buttons below.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(false);
    resize(524, 287);
    sgrZnaczenia = new QTableWidget(this);
    sgrZnaczenia->setRowCount(2);
    // The header holds the words: dragging one moves its word.
    sgrZnaczenia->horizontalHeader()->setSectionsMovable(true);
    sgrZnaczenia->horizontalHeader()->setDefaultSectionSize(80);
    sgrZnaczenia->horizontalHeader()->setStretchLastSection(false);
    sgrZnaczenia->verticalHeader()->setVisible(false);
    sgrZnaczenia->verticalHeader()->setDefaultSectionSize(20);
    sgrZnaczenia->setShowGrid(true);
    // A double-click is left out of the edit triggers because it has its own connection below;
    // typing, the edit key or a click on an already selected cell opens the editor.
    sgrZnaczenia->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed |
                                  QAbstractItemView::SelectedClicked);
    btnZnaczeniaDodaj = new QPushButton(this);
    btnZnaczeniaKontynuuj = new QPushButton(this);
    btnZnaczeniaKoniec = new QPushButton(this);
    NameFormParts({{sgrZnaczenia, "sgrZnaczenia"},
                   {btnZnaczeniaDodaj, "btnZnaczeniaDodaj"},
                   {btnZnaczeniaKontynuuj, "btnZnaczeniaKontynuuj"},
                   {btnZnaczeniaKoniec, "btnZnaczeniaKoniec"}});
    for (QPushButton* button : {btnZnaczeniaDodaj, btnZnaczeniaKontynuuj, btnZnaczeniaKoniec}) {
        button->setFlat(true);
        // Push buttons in a QDialog are auto-default, so Enter could press one of them while the
        // user works in the grid. Turning that off keeps Enter from ending or continuing the run
        // by accident.
        button->setAutoDefault(false);
    }
    auto* bar = new QHBoxLayout;
    bar->addWidget(btnZnaczeniaDodaj);
    bar->addStretch(1);
    bar->addWidget(btnZnaczeniaKontynuuj);
    bar->addWidget(btnZnaczeniaKoniec);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sgrZnaczenia, 1);
    layout->addLayout(bar);

    connect(btnZnaczeniaDodaj, &QPushButton::clicked, this, &TfrmTranslateModeTable::btnZnaczeniaDodajClick);
    connect(btnZnaczeniaKontynuuj, &QPushButton::clicked, this,
            &TfrmTranslateModeTable::btnZnaczeniaKontynuujClick);
    connect(btnZnaczeniaKoniec, &QPushButton::clicked, this, &TfrmTranslateModeTable::btnZnaczeniaKoniecClick);
    connect(sgrZnaczenia, &QTableWidget::cellDoubleClicked, this, &TfrmTranslateModeTable::PickCell);
    // itemChanged also fires when the program itself puts items into the grid, so m_filling tells
    // a fill from a user's edit. Without the check each fill would come back as typed renderings.
    connect(sgrZnaczenia, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (m_filling || !item) return;
        CellEdited(item->column(), item->row(), item->text());
    });
    // The signal's first argument, the logical index, is dropped: ColumnMoved works with visual
    // places. These equal word numbers before a drag, because SetColumnCount puts the sections
    // back in order.
    connect(sgrZnaczenia->horizontalHeader(), &QHeaderView::sectionMoved, this,
            [this](int, int from, int to) { ColumnMoved(from, to); });
    ApplyGuiLanguage();
    LoadBounds();
    if (TransSettings) {
        // The settings object outlives the dialog's listeners only through these guards.
        const QPointer<TfrmTranslateModeTable> self(this);
        TransSettings->AddLoadListener([self] {
            if (self) self->LoadBounds();
        });
        TransSettings->AddLanguageListener([self] {
            if (self) self->ApplyGuiLanguage();
        });
        TransSettings->AddSaveListener([self] {
            if (self) self->SaveBounds();
        });
    }
}

void TfrmTranslateModeTable::LoadBounds() {
    // The window's place and size as the user left them, once there is one.
    if (!TransSettings || TransSettings->TableWindowLeft <= 0) return;
    const QRect bounds(TransSettings->TableWindowLeft, TransSettings->TableWindowTop, TransSettings->TableWindowWidth,
                       TransSettings->TableWindowHeight);
    // Stored bounds with a zero or negative width or height are ignored, and the dialog keeps the
    // geometry it has.
    if (bounds.width() > 0 && bounds.height() > 0) setGeometry(bounds);
}

void TfrmTranslateModeTable::SaveBounds() {
    // Bounds are taken only in the normal window state, so a maximized or minimized window does
    // not overwrite the last normal size.
    if (!TransSettings || !TransSettings->RememberWindowPosition || windowState() != Qt::WindowNoState) return;
    // geometry() leaves out the window frame and matches the setGeometry call in LoadBounds, so
    // saving and loading use the same measure.
    const QRect bounds = geometry();
    TransSettings->TableWindowLeft = bounds.left();
    TransSettings->TableWindowTop = bounds.top();
    TransSettings->TableWindowWidth = bounds.width();
    TransSettings->TableWindowHeight = bounds.height();
}

void TfrmTranslateModeTable::ApplyGuiLanguage() {
    setWindowTitle(InterfaceText(TGuiText::ChooseTranslation));
    btnZnaczeniaDodaj->setText(InterfaceText(TGuiText::Add));
    btnZnaczeniaKontynuuj->setText(InterfaceText(TGuiText::Continue));
    btnZnaczeniaKoniec->setText(InterfaceText(TGuiText::FinishRun));
}

void TfrmTranslateModeTable::SetPair(int pair) {
    if (pair == Pair) return;
    Pair = pair;
    DecodeLanguagePair(pair, SourceLanguage, TargetLanguage);
}

// Gives the run only while it is parked, and null once it is gone or working again. The table's
// actions fetch the worker through here, so a late click or edit does nothing instead of touching
// a sentence in progress.
TTranslatorThread* TfrmTranslateModeTable::worker() const {
    TTranslatorThread* run = m_worker.data();
    return run && run->IsParked() ? run : nullptr;
}

// Starts a fill. SetColumnCount, a SetColumn for each word and EndFill are meant to follow in that
// order; until then the grid has no columns.
void TfrmTranslateModeTable::Prepare(TTranslatorThread* worker) {
    m_worker = worker;
    ApplyGuiLanguage();
    m_filling = true;
    sgrZnaczenia->clear();
    sgrZnaczenia->setColumnCount(0);
    // This is where extra rows from an earlier sentence go away; SetColumn can only add rows.
    sgrZnaczenia->setRowCount(2);
    m_filling = false;
    btnZnaczeniaDodaj->setEnabled(bool(UserWordDialog()));
    // Centring is for a hidden dialog with no stored place. It uses the same test as LoadBounds,
    // so a restored position is not overridden.
    if (!isVisible() && !(TransSettings && TransSettings->TableWindowLeft > 0)) CentreOnMainWindow(this);
}

// Puts the sections back in logical order, then sets the number of columns. Afterwards column n is
// again the nth from the left, which SetColumn and ColumnMoved both count on. m_filling stays set
// until EndFill.
void TfrmTranslateModeTable::SetColumnCount(int count) {
    m_filling = true;
    QHeaderView* header = sgrZnaczenia->horizontalHeader();
    // A drag moved a section: the columns are in word order again after every fill.
    const QSignalBlocker blocker(header);
    for (int visual = 0; visual < header->count(); ++visual) {
        // Suppose column 0 was dragged to the end of three, giving the order 1, 2, 0. At place 0
        // the loop finds 1, moves section 0 there from place 2, and the order is 0, 1, 2; the
        // later passes find nothing to move.
        const int logical = header->logicalIndex(visual);
        if (logical != visual) header->moveSection(header->visualIndex(visual), visual);
    }
    sgrZnaczenia->setColumnCount(count);
}

void TfrmTranslateModeTable::SetColumn(int column, const QString& word, const QStringList& renderings, int current,
                                       bool autosize) {
    // The row count is kept above the number of renderings, which leaves at least one empty cell
    // at the bottom for typing a new one: two renderings in a two-row grid make it three rows.
    m_filling = true;
    // The grid grows for a word with many renderings, and never shrinks while a sentence is shown.
    if (renderings.size() >= sgrZnaczenia->rowCount()) sgrZnaczenia->setRowCount(int(renderings.size()) + 1);
    sgrZnaczenia->setHorizontalHeaderItem(column, new QTableWidgetItem(word));
    const QFontMetrics metrics(sgrZnaczenia->font());
    int width = metrics.horizontalAdvance(word);
    // The loop runs over all rows, not just the renderings, so texts left from a longer earlier
    // fill are replaced by empty cells.
    for (int row = 0; row < sgrZnaczenia->rowCount(); ++row) {
        const QString text = row < renderings.size() ? renderings[row] : QString();
        auto* item = new QTableWidgetItem(text);
        // The first rendering can be selected but not typed over.
        if (row == 0) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        if (row == current) {
            QFont font = item->font();
            font.setBold(true);
            item->setFont(font);
        }
        sgrZnaczenia->setItem(row, column, item);
        // The item's own font is used because the current rendering is bold and may need more room
        // than plain text.
        width = std::max(width, QFontMetrics(item->font()).horizontalAdvance(text));
    }
    if (autosize) {
        const int line = sgrZnaczenia->showGrid() ? 1 : 0;
        // With the grid shown, a widest text of 60 pixels gives a column of 60 + 2 + 5 = 67.
        // Without autosize the column keeps the width it had.
        sgrZnaczenia->setColumnWidth(column, width + 2 * line + 5);
    }
}

// Must come after the last SetColumn. While m_filling is set, cell edits and column drags are
// ignored.
void TfrmTranslateModeTable::EndFill() {
    m_filling = false;
}

void TfrmTranslateModeTable::PickCell(int column, int row) {
    TTranslatorThread* run = worker();
    QTableWidgetItem* item = sgrZnaczenia->item(row, column);
    // The empty cells below the renderings stand for no rendering and cannot be picked.
    if (!run || !item || item->text().isEmpty()) return;
    if (QWidget* editor = sgrZnaczenia->indexWidget(sgrZnaczenia->model()->index(row, column))) editor->close();
    run->SelectRenderingOfWord(column, row);
    run->RefillMeaningTable(false);
}

// Takes a typed text either as a choice of a rendering already in the column or as a new one. With
// "house" and "home" in rows 0 and 1, typing " home " in row 2 is trimmed, matches row 1 and
// selects it, so no duplicate arises. The match is case-sensitive.
void TfrmTranslateModeTable::CellEdited(int column, int row, const QString& edited) {
    TTranslatorThread* run = worker();
    if (!run) return;
    const QString text = edited.trimmed();
    // A blank text is no rendering, so clearing a cell leaves the run's choice as it was.
    if (text.isEmpty()) return;
    // A text another row of the column already holds selects that rendering.
    for (int other = 0; other < sgrZnaczenia->rowCount(); ++other) {
        // The edited cell already holds the new text and would match itself.
        if (other == row) continue;
        const QTableWidgetItem* item = sgrZnaczenia->item(other, column);
        if (item && item->text() == text) {
            run->SelectRenderingOfWord(column, other);
            run->RefillMeaningTable(false);
            return;
        }
    }
    run->SetTypedRendering(column, text);
    run->RefillMeaningTable(true);
}

// Passes the drag on as a change of word order, then has the table filled again. The fill returns
// the sections to logical order, so the new order lives in the worker's words and not in the
// header.
void TfrmTranslateModeTable::ColumnMoved(int from, int to) {
    TTranslatorThread* run = worker();
    if (!run || from == to || m_filling) return;
    run->MoveWordColumn(from, to);
    run->RefillMeaningTable(true);
}

void TfrmTranslateModeTable::btnZnaczeniaDodajClick() {
    TTranslatorThread* run = worker();
    const TUserWordDialog& dialog = UserWordDialog();
    const int column = sgrZnaczenia->currentColumn();
    // A column must be current, since it decides which word gets the translation; currentColumn is
    // -1 when there is none.
    if (!run || !dialog || column < 0) return;
    const QTableWidgetItem* header = sgrZnaczenia->horizontalHeaderItem(column);
    QString translation;
    if (!dialog(Pair, header ? header->text() : QString(), translation) || translation.trimmed().isEmpty()) return;
    // From here the translation takes the same path as a new text typed into a cell.
    run->SetTypedRendering(column, translation.trimmed());
    run->RefillMeaningTable(true);
}

void TfrmTranslateModeTable::btnZnaczeniaKontynuujClick() {
    // The table stays open after the answer, unlike the alternatives dialog, which hides itself.
    if (TTranslatorThread* run = worker()) run->SetContinue();
}

void TfrmTranslateModeTable::btnZnaczeniaKoniecClick() {
    if (TTranslatorThread* run = worker()) run->SetStop();
}

// ================================================================ the alternatives

TfrmTranslateModePickSentence::TfrmTranslateModePickSentence(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmTranslateModePickSentence"));
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowMaximizeButtonHint | Qt::WindowTitleHint |
                   Qt::CustomizeWindowHint);
    setModal(false);
    resize(588, 378);
    lsbZdania = new QListWidget(this);
    // Tracking delivers mouse moves with no button held, which the width hint in eventFilter
    // needs.
    lsbZdania->setMouseTracking(true);
    lsbZdania->installEventFilter(this);
    // Two filters are needed because key presses reach the list itself while mouse moves reach its
    // viewport.
    lsbZdania->viewport()->installEventFilter(this);
    redSource = new QTextEdit(this);
    redTlum = new QTextEdit(this);
    for (QTextEdit* edit : {redSource, redTlum}) {
        edit->setReadOnly(true);
        edit->setMaximumHeight(80);
    }
    btnWybierz = new QPushButton(this);
    btnKoniec = new QPushButton(this);
    NameFormParts({{lsbZdania, "lsbZdania"},
                   {redSource, "redSource"},
                   {redTlum, "redTlum"},
                   {btnWybierz, "btnWybierz"},
                   {btnKoniec, "btnKoniec"}});
    for (QPushButton* button : {btnWybierz, btnKoniec}) {
        button->setFlat(true);
        button->setAutoDefault(false);
    }
    auto* bar = new QHBoxLayout;
    bar->addStretch(1);
    bar->addWidget(btnWybierz);
    bar->addWidget(btnKoniec);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lsbZdania, 1);
    layout->addWidget(redSource);
    layout->addWidget(redTlum);
    layout->addLayout(bar);
    connect(btnWybierz, &QPushButton::clicked, this, &TfrmTranslateModePickSentence::btnWybierzClick);
    connect(btnKoniec, &QPushButton::clicked, this, &TfrmTranslateModePickSentence::btnKoniecClick);
    connect(lsbZdania, &QListWidget::currentRowChanged, this, &TfrmTranslateModePickSentence::lsbZdaniaClick);
    connect(lsbZdania, &QListWidget::itemDoubleClicked, this, &TfrmTranslateModePickSentence::btnWybierzClick);
    ApplyGuiLanguage();
    if (TransSettings) {
        const QPointer<TfrmTranslateModePickSentence> self(this);
        TransSettings->AddLanguageListener([self] {
            if (self) self->ApplyGuiLanguage();
        });
    }
}

void TfrmTranslateModePickSentence::ApplyGuiLanguage() {
    setWindowTitle(InterfaceText(TGuiText::ChooseTranslation));
    btnWybierz->setText(InterfaceText(TGuiText::Select));
    btnKoniec->setText(InterfaceText(TGuiText::FinishRun));
}

// Call this before ShowFor, which passes TargetLanguage on for the spelling of the alternatives.
void TfrmTranslateModePickSentence::SetPair(int pair) {
    if (pair == Pair) return;
    Pair = pair;
    DecodeLanguagePair(pair, SourceLanguage, TargetLanguage);
}

void TfrmTranslateModePickSentence::AddAlternative(const QString& text, int language) {
    // The converted spelling is what the list and the preview show. The worker gets back a row
    // number, so the conversion does not affect which alternative is chosen.
    lsbZdania->addItem(ToScriptSpellingIfNonLatin(text, language));
}

void TfrmTranslateModePickSentence::ShowFor(TTranslatorThread* worker, const QString& source, const QString& target,
                                            const QList<QPair<int, int>>& boldSource,
                                            const QList<QPair<int, int>>& boldTarget, int start, int end,
                                            const QStringList& alternatives) {
    m_worker = worker;
    ApplyGuiLanguage();
    SetTextWithBold(redSource, source, boldSource);
    SetTextWithBold(redTlum, target, boldTarget);
    // Both ends are kept inside the text, and the end never falls before the start. For a
    // translation of 20 characters, start 15 and end 30 give a span of length 5; an end before the
    // start gives an empty span, where the alternative is inserted.
    SpanStart = std::clamp(start, 0, int(target.size()));
    SpanLength = std::clamp(end, int(SpanStart), int(target.size())) - SpanStart;
    {
        // Clearing and filling the list may change the current row; blocking its signals keeps
        // lsbZdaniaClick from altering the new preview halfway.
        const QSignalBlocker blocker(lsbZdania);
        lsbZdania->clear();
        for (const QString& text : alternatives)
            AddAlternative(text, TargetLanguage);
    }
    if (!isVisible()) {
        CentreOnMainWindow(this);
        show();
    }
    raise();
    // With the focus on the list, Enter reaches eventFilter and picks the current entry.
    lsbZdania->setFocus();
    // The first entry is selected and previewed.
    if (lsbZdania->count() > 0) lsbZdania->setCurrentRow(0);
    // Called directly because setCurrentRow sends no signal when row 0 is already current, and an
    // empty list still has to disable the Select button. A second run for the same row just writes
    // the same text again.
    lsbZdaniaClick();
    emit shownForWorker();
}

// Replaces the span in the translation preview with the current entry and remembers the new
// length, so the next choice replaces exactly this text. A span at 4 of length 5 given an entry of
// 8 characters becomes 4 to 12.
void TfrmTranslateModePickSentence::lsbZdaniaClick() {
    const int row = lsbZdania->currentRow();
    btnWybierz->setEnabled(row >= 0);
    if (row < 0) return;
    const QString text = lsbZdania->item(row)->text();
    QTextCursor cursor(redTlum->document());
    // characterCount includes the closing paragraph separator, so the last valid cursor position
    // is one less.
    const int length = redTlum->document()->characterCount() - 1;
    cursor.setPosition(std::clamp(int(SpanStart), 0, length));
    cursor.setPosition(std::clamp(int(SpanStart + SpanLength), 0, length), QTextCursor::KeepAnchor);
    cursor.insertText(text);
    SpanLength = qint32(text.size());
}

void TfrmTranslateModePickSentence::btnWybierzClick() {
    const int row = lsbZdania->currentRow();
    if (row < 0) return;
    // Hiding comes before the answer, because the answer wakes the worker; hiding afterwards could
    // close a dialog already shown for the next choice.
    hide();
    // The row is the index in the list given to ShowFor, as entries are added in that order.
    // m_worker is null when the run no longer exists.
    if (m_worker) m_worker->SetChosenAlternative(row);
}

void TfrmTranslateModePickSentence::btnKoniecClick() {
    hide();
    if (m_worker) m_worker->SetStop();
}

bool TfrmTranslateModePickSentence::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lsbZdania && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            btnWybierzClick();
            // The key is consumed here even when no row is current, so the list does not handle
            // Enter as well.
            return true;
        }
    } else if (watched == lsbZdania->viewport() && event->type() == QEvent::MouseMove) {
        // A hint shows an entry wider than the list.
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        const QListWidgetItem* item = lsbZdania->itemAt(at);
        const bool wide = item && lsbZdania->fontMetrics().horizontalAdvance(item->text()) >
                                      lsbZdania->viewport()->width();
        // An empty tooltip clears the hint left by a wider entry. The event still goes on to the
        // base class, so the list gets its mouse moves.
        lsbZdania->setToolTip(wide ? item->text() : QString());
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace wf
