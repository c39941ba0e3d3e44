/*
 * Joins line breaks in steps that hand over to each other: Start reads the text once and fills the
 * edit list, the timer calls Step until the list is used up or m_abort is set, and Done cuts the
 * list to the joins made and closes the dialog. The positions in the list belong to the text as it
 * was at Start, so the edit must not be changed by anything else in between. MappedPosition reads
 * the same list, so its answer is final only after Done.
 */
#include "translator/spelling/line_join_window.h"

#include "dictionary/spelling/line_joining.h"
#include "foundation/product/gui_text_ids.h"
#include "foundation/product/gui_texts.h"
#include "foundation/product/language_pairs.h"
#include "foundation/product/product_record.h"
#include "foundation/settings/trans_settings.h"

#include <QEventLoop>
#include <QPointer>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace wf {

namespace {

QString JoinText(TGuiText id) {
    const int language = TransSettings ? TransSettings->GUILang : CurrentAppConst().DefaultGuiLanguage;
    return GetGuiText(language, id);
}

} // namespace

// The edit list lives on the heap because the header only forward-declares TLineJoinEdit; the
// window owns it and frees it in the destructor.
TfrmSpellCheckOld::TfrmSpellCheckOld(QWidget* parent) : QDialog(parent), m_edits(new QList<TLineJoinEdit>) {
    setObjectName(QStringLiteral("frmSpellCheckOld"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    prbPisownia = new QProgressBar(this);
    prbPisownia->setObjectName(QStringLiteral("prbPisownia"));
    prbPisownia->setTextVisible(false);
    pnlBottom = new QWidget(this);
    btnPrzerwij = new QPushButton(pnlBottom);
    btnPrzerwij->setObjectName(QStringLiteral("btnPrzerwij"));
    auto* bottom = new QHBoxLayout(pnlBottom);
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->addStretch(1);
    bottom->addWidget(btnPrzerwij);
    bottom->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prbPisownia);
    layout->addWidget(pnlBottom);
    // The click only sets a flag, which Step reads at its next tick, so a slice is never cut in
    // the middle.
    connect(btnPrzerwij, &QPushButton::clicked, this, [this] { m_abort = true; });
    m_timer = new QTimer(this);
    m_timer->setInterval(0);
    connect(m_timer, &QTimer::timeout, this, &TfrmSpellCheckOld::Step);
    SetTexts();
    resize(380, sizeHint().height());
    followInterfaceLanguage();
}

void TfrmSpellCheckOld::followInterfaceLanguage() {
    // The captions follow the interface language, also while the window is hidden.
    if (!TransSettings) return;
    // The listener stays registered after the window is gone; the guarded pointer is null by then
    // and the call does nothing.
    QPointer<TfrmSpellCheckOld> self(this);
    TransSettings->AddLanguageListener([self] {
        if (self) self->SetTexts();
    });
}

TfrmSpellCheckOld::~TfrmSpellCheckOld() {
    delete m_edits;
}

void TfrmSpellCheckOld::SetTexts() {
    setWindowTitle(JoinText(TGuiText::RemovingLineEnds));
    btnPrzerwij->setText(JoinText(TGuiText::Abort));
    if (TransSettings) {
        QFont font = this->font();
        if (!TransSettings->FontInterface.Name.isEmpty()) font.setFamily(TransSettings->FontInterface.Name);
        if (TransSettings->FontInterface.Size > 0) font.setPointSize(TransSettings->FontInterface.Size);
        setFont(font);
    }
}

void TfrmSpellCheckOld::Start(QTextEdit* edit, int pair) {
    m_edit = edit;
    m_next = 0;
    m_shift = 0;
    m_abort = false;
    m_running = true;
    // The edit's paragraph ends are one character, as the joining reads "\r".
    QString text = edit->toPlainText();
    text.replace(u'\n', u'\r');
    *m_edits = LineJoinEdits(text, PairSourceLanguage(pair));
    // An empty text still gets a range of 1, as Qt shows a range of 0 to 0 as a busy bar.
    prbPisownia->setRange(0, qMax(1, int(text.size())));
    prbPisownia->setValue(0);
    SetTexts();
    show();
    m_timer->start();
}

void TfrmSpellCheckOld::Step() {
    // With no edits at all the first tick ends here, before an undo block is opened.
    if (m_abort || m_next >= m_edits->size()) {
        Done();
        return;
    }
    QTextCursor cursor(m_edit->document());
    // One undo step for the whole joining: every slice joins the first one's.
    if (m_next == 0)
        cursor.beginEditBlock();
    else
        cursor.joinPreviousEditBlock();
    // At least one edit is made per tick, whatever the slice is set to; otherwise m_next would
    // stand still and the timer would run for ever.
    const int end = qMin(int(m_edits->size()), m_next + qMax(1, m_slice));
    for (; m_next < end; ++m_next) {
        const TLineJoinEdit& edit = (*m_edits)[m_next];
        // m_shift turns an old position into a current one and needs the edits in ascending order:
        // after a two-character stretch at 10 becomes one space, m_shift is -1 and an edit listed
        // at 50 is made at 49.
        cursor.setPosition(edit.Position + m_shift);
        cursor.setPosition(edit.Position + m_shift + edit.Length, QTextCursor::KeepAnchor);
        cursor.insertText(edit.Replacement);
        m_shift += int(edit.Replacement.size()) - edit.Length;
    }
    cursor.endEditBlock();
    prbPisownia->setValue((*m_edits)[m_next - 1].Position);
    emit SliceDone();
}

void TfrmSpellCheckOld::Done() {
    m_timer->stop();
    // Edits not made are not mapped.
    m_edits->resize(m_next);
    prbPisownia->setValue(prbPisownia->maximum());
    QTextCursor cursor = m_edit->textCursor();
    cursor.setPosition(0);
    m_edit->setTextCursor(cursor);
    m_running = false;
    emit Finished();
    accept();
}

int TfrmSpellCheckOld::MappedPosition(int position) const {
    return MapPositionThroughEdits(position, *m_edits);
}

// Start only arms the timer, so the joining itself runs inside exec, which returns once Done
// accepts. A null edit leaves the range as it was.
void TfrmSpellCheckOld::RemoveLineBreaksInRange(QTextEdit* edit, int pair, int& start, int& end) {
    if (!edit) return;
    Start(edit, pair);
    if (m_running) exec();
    start = MappedPosition(start);
    end = MappedPosition(end);
}

void TfrmSpellCheckOld::RemoveLineBreaks(QTextEdit* edit, int pair) {
    int start = 0, end = 0;
    RemoveLineBreaksInRange(edit, pair, start, end);
}

void TfrmSpellCheckOld::reject() {
    // Esc presses Abort.
    if (m_running)
        m_abort = true;
    else
        QDialog::reject();
}

} // namespace wf
