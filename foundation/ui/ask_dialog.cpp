/*
 * Shows one reusable question window whose buttons, extras and size are set afresh on each call of
 * Ask. Question kinds run modally and Ask returns the answer; AskKindWait and AskKindAbort are
 * only shown, and Ask returns at once so that the caller can go on working and report progress.
 * m_kind, set by Ask, decides afterwards what the first button and Esc do. ApplyTexts puts
 * captions, title and font back to the interface settings, at the start of Ask and on a language
 * change.
 */
#include "foundation/ui/ask_dialog.h"

#include "foundation/product/gui_text_ids.h"
#include "foundation/settings/trans_settings.h"

#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

namespace wf {

namespace {

constexpr int ButtonWidth = 97;
constexpr int ButtonHeight = 23;
constexpr int Gap = 8;
constexpr int LabelLeft = 16;
constexpr int LabelTop = 16;
constexpr int MinLabelWidth = 300;
constexpr int MaxLabelWidth = 400;

} // namespace

// Falls back to the built-in text both without settings and when the settings hold an empty text
// for the id, so a caption is not left blank by a gap in the translations.
QString TfrmAskDialog::InterfaceText(TGuiText id, const char* fallback) const {
    if (TransSettings) {
        const QString text = TransSettings->Texts.Text(id);
        if (!text.isEmpty()) return text;
    }
    return QString::fromUtf8(fallback);
}

TfrmAskDialog::TfrmAskDialog(QWidget* parent) : QDialog(parent) {
    // Only a first value: ApplyTexts at the end of the constructor replaces it.
    setWindowTitle(QStringLiteral("Uwaga"));
    // With CustomizeWindowHint only the title bar asked for remains, without a close button. Esc
    // still reaches reject.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    lblPytanie = new QLabel(this);
    lblPytanie->move(LabelLeft, LabelTop);
    btnTak = new QPushButton(this);
    btnNie = new QPushButton(this);
    btnAnuluj = new QPushButton(this);
    for (QPushButton* button : {btnTak, btnNie, btnAnuluj}) {
        button->resize(ButtonWidth, ButtonHeight);
        // Push buttons in a QDialog are auto-default unless told otherwise; this stops them from
        // becoming the default button just by having the focus.
        button->setAutoDefault(false);
    }
    chbNiePokazuj = new QCheckBox(this);
    prbPostep = new QProgressBar(this);
    connect(btnTak, &QPushButton::clicked, this, &TfrmAskDialog::yesClicked);
    connect(btnNie, &QPushButton::clicked, this, [this] { done(AskResultNo); });
    connect(btnAnuluj, &QPushButton::clicked, this, [this] { done(AskResultCancel); });
    if (TransSettings) {
        // The listener can be called after the dialog is destroyed. The QPointer is null by then,
        // and the call does nothing.
        QPointer<TfrmAskDialog> self(this);
        TransSettings->AddLanguageListener([self] {
            if (self) self->ApplyTexts();
        });
    }
    ApplyTexts();
}

void TfrmAskDialog::ApplyTexts() {
    if (TransSettings) {
        // Starts from the present font, so a family or size not set in the settings keeps its
        // value.
        QFont font = this->font();
        const TFontSpec& interfaceFont = TransSettings->FontInterface;
        if (!interfaceFont.Name.isEmpty()) font.setFamilies({interfaceFont.Name});
        if (interfaceFont.Size > 0) font.setPointSize(interfaceFont.Size);
        setFont(font);
    }
    setWindowTitle(InterfaceText(TGuiText::Attention, "Attention"));
    btnTak->setText(InterfaceText(TGuiText::Yes, "&Yes"));
    btnNie->setText(InterfaceText(TGuiText::No, "&No"));
    btnAnuluj->setText(InterfaceText(TGuiText::Cancel, "&Cancel"));
    chbNiePokazuj->setText(InterfaceText(TGuiText::DontShowAgain, "Don't show this message again"));
    // Kept aside because btnTak carries the Yes caption until Ask turns it into the abort button.
    m_abortText = InterfaceText(TGuiText::Abort, "&Abort");
}

int TfrmAskDialog::Ask(QWidget* control, const QString& text, int kind, int alignment, bool checkBox,
                       bool progressBar) {
    ApplyTexts();
    // Taken after ApplyTexts and before the caption can change to OK, so that it can be put back
    // after a modal question.
    const QString yesCaption = btnTak->text();
    m_kind = kind;
    m_stop = false;

    // The label keeps the width of its longest line, at most 400 pixels; longer lines wrap.
    const Qt::Alignment align = alignment == AskAlignRight    ? Qt::AlignRight
                                : alignment == AskAlignCentre ? Qt::AlignHCenter
                                                              : Qt::AlignLeft;
    lblPytanie->setAlignment(align | Qt::AlignTop);
    lblPytanie->setWordWrap(false);
    lblPytanie->setText(text);
    const QFontMetrics metrics(lblPytanie->font());
    int longest = 0;
    for (const QString& line : text.split(u'\n'))
        longest = std::max(longest, metrics.horizontalAdvance(line));
    // The extra pixel keeps the longest line from wrapping at its own width. A longest line of 120
    // gives 121, one of 520 gives 400 and wraps.
    int labelWidth = std::min(longest + 1, MaxLabelWidth);
    lblPytanie->setWordWrap(true);
    // Word wrap has to be on before the height is asked for. The lower limit leaves room for one
    // line when the text is empty.
    const int labelHeight = std::max(lblPytanie->heightForWidth(labelWidth), metrics.height());

    // Width of the button row: 97 + 97 + 8 = 202 for two buttons, 3 * 97 + 2 * 8 = 307 for three.
    // Only the three-button row exceeds MinLabelWidth and can widen the label further.
    int needed = 0;
    switch (kind) {
    case AskKindOk:
    case AskKindAbort: needed = btnTak->width(); break;
    case AskKindYesNo: needed = btnTak->width() + btnNie->width() + Gap; break;
    case AskKindWait: needed = 300; break;
    default: needed = btnTak->width() + btnNie->width() + btnAnuluj->width() + 2 * Gap; break;
    }
    labelWidth = std::max(labelWidth, MinLabelWidth);
    if (labelWidth < needed) labelWidth = needed;
    lblPytanie->setGeometry(LabelLeft, LabelTop, labelWidth, labelHeight);

    // btnTak serves as Yes, OK and Abort, which is why yesClicked has to look at m_kind.
    const bool yesShown =
        kind == AskKindOk || kind == AskKindYesNo || kind == AskKindYesNoCancel || kind == AskKindAbort;
    const bool noShown = kind == AskKindYesNo || kind == AskKindYesNoCancel;
    const bool cancelShown = kind == AskKindYesNoCancel;
    btnTak->setVisible(yesShown);
    btnTak->setEnabled(yesShown);
    btnNie->setVisible(noShown);
    btnNie->setEnabled(noShown);
    btnAnuluj->setVisible(cancelShown);
    btnAnuluj->setEnabled(cancelShown);

    const int belowLabel = 2 * LabelTop + labelHeight;
    chbNiePokazuj->setChecked(false);
    chbNiePokazuj->setVisible(checkBox);
    chbNiePokazuj->move(LabelLeft, belowLabel);
    chbNiePokazuj->adjustSize();
    // With both shown, the progress bar goes below the check box instead of over it.
    const int progressTop = checkBox ? chbNiePokazuj->y() + chbNiePokazuj->height() + Gap : belowLabel;
    prbPostep->setVisible(progressBar);
    prbPostep->setGeometry(LabelLeft, progressTop, labelWidth, prbPostep->sizeHint().height());

    if (kind == AskKindOk)
        btnTak->setText(QStringLiteral("OK"));
    else if (kind == AskKindAbort)
        btnTak->setText(m_abortText);

    int contentBottom = 0;
    if (progressBar)
        contentBottom = prbPostep->y() + prbPostep->height();
    else if (checkBox)
        contentBottom = chbNiePokazuj->y() + chbNiePokazuj->height();
    // Stacks margin, label, margin, button row and bottom gap, with the extras in between when
    // shown. A label 40 high without extras gives 32 + 40 + 23 + 8 = 103 and puts the buttons at
    // 103 - 23 - 8 = 72.
    const int clientHeight = contentBottom > 0 ? contentBottom + LabelTop + ButtonHeight + Gap
                                               : 2 * LabelTop + labelHeight + ButtonHeight + Gap;
    const int clientWidth = 2 * LabelLeft + labelWidth;
    // Centres the button row under the label: two buttons under a label 300 wide start at 16 +
    // (300 - 202) / 2 = 65.
    const int buttonsLeft = LabelLeft + (labelWidth - needed) / 2;
    const int buttonsTop = clientHeight - ButtonHeight - Gap;
    btnTak->move(buttonsLeft, buttonsTop);
    btnNie->move(btnTak->x() + btnTak->width() + Gap, buttonsTop);
    btnAnuluj->move(btnNie->x() + btnNie->width() + Gap, buttonsTop);
    setFixedSize(clientWidth, clientHeight);

    // Centres over the control in screen coordinates, or on the primary screen without one. The
    // fixed size has to be set before, as width() and height() are used here.
    QRect area;
    if (control)
        area = QRect(control->mapToGlobal(QPoint(0, 0)), control->size());
    else if (QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->geometry();
    move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);

    const bool nonModal = kind == AskKindWait || kind == AskKindAbort;
    // Over a window that stays on top (the find and replace windows), the question does too, or it
    // would open hidden behind it.
    const bool overOnTop = control && control->window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    // Changing a window flag hides a visible window in Qt, so this has to come before show() and
    // exec().
    setWindowFlag(Qt::WindowStaysOnTopHint, nonModal || overOnTop);
    if (nonModal) {
        setModal(false);
        show();
        if (kind == AskKindAbort) btnTak->setFocus();
        // Lets the window appear and paint before the caller goes on with work that may keep the
        // event loop waiting.
        QApplication::processEvents();
        return 0;
    }
    btnTak->setFocus();
    const int result = exec();
    btnTak->setText(yesCaption);
    return result;
}

// Stays readable after the question is closed, until the next Ask clears the box.
bool TfrmAskDialog::IsDontShowAgainChecked() const {
    return chbNiePokazuj->isChecked();
}

void TfrmAskDialog::SetProgressRange(QObject*, int first, int last, int) {
    m_first = first;
    m_last = last;
    // A last value below first is raised to first, so 1 and 0 give the range 1..1. The counter in
    // the title still shows the values as passed.
    prbPostep->setRange(first, std::max(first, last));
    prbPostep->setValue(first);
}

void TfrmAskDialog::SetProgressPosition(QObject*, int, int, int position) {
    prbPostep->setValue(position);
    // Position 3 in the range 1 to 10 reads "3/1-10". The title stays so until ApplyTexts sets it
    // again.
    if (ShowCounter) setWindowTitle(QStringLiteral("%1/%2-%3").arg(position).arg(m_first).arg(m_last));
}

// The abort button does not close the window; it only signals the request. m_stop is set before
// OnButton runs, so the callback already finds it set.
void TfrmAskDialog::yesClicked() {
    if (m_kind == AskKindAbort) {
        m_stop = true;
        if (OnButton) OnButton();
        return;
    }
    done(AskResultYes);
}

// QDialog calls this on Esc. For AskKindAbort it goes through the button and so has the same
// effect as a click, for AskKindWait it only hides the window, and otherwise it ends the question
// with the cancel result for that kind.
void TfrmAskDialog::reject() {
    switch (m_kind) {
    case AskKindAbort: btnTak->click(); return;
    case AskKindWait: hide(); return;
    default: done(AskCancelResult(m_kind)); return;
    }
}

} // namespace wf
