// The about box and the hidden box.

#include "program-ui/about_box.h"

#include "foundation/product/app_functions.h"
#include "foundation/product/gui_text_ids.h"
#include "foundation/product/gui_texts.h"
#include "foundation/product/language_pairs.h"
#include "foundation/product/product_record.h"
#include "foundation/settings/trans_settings.h"
#include "program-ui/interface_texts.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <QFile>

#include <malloc.h>
#include <utility>
#include <unistd.h>

namespace wf {

// Asks glibc's allocator first and turns to /proc when that gives nothing or the C library is
// another one. The result is 0 when neither source yields a figure.
qint64 MemoryInUse() {
    qint64 total = 0;
#if defined(__GLIBC__)
    const struct mallinfo2 info = mallinfo2();
    // Large blocks that are mapped directly are not part of uordblks, so their bytes are added.
    total = qint64(info.uordblks) + qint64(info.hblkhd);
#endif
    if (total > 0) return total;
    // An allocator that keeps no such counts (a sanitizer's): the data segment of the process instead.
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (statm.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> fields = statm.readAll().simplified().split(' ');
        // The sixth field counts pages, not bytes: 300 pages of 4096 bytes give 1228800. A line
        // with fewer fields leaves the total at 0.
        if (fields.size() > 5) total = fields.at(5).toLongLong() * qint64(sysconf(_SC_PAGESIZE));
    }
    return total;
}

// ---- hidden box ----

TfrmFun::TfrmFun(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmFun"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    lblFun = new QLabel(QStringLiteral("Hello"), this);
    lblFun->setObjectName(QStringLiteral("lblFun"));
    lblFun->setAlignment(Qt::AlignCenter);
    lblFun->setWordWrap(true);
    lblFun->setFrameShape(QFrame::StyledPanel);
    layout->addWidget(lblFun, 1);
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    // The button takes no keyboard focus, yet Enter still presses it because it is the default
    // button.
    btnOK->setFocusPolicy(Qt::NoFocus);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(btnOK, 0, Qt::AlignHCenter);
    resize(260, 140);
    if (TransSettings) {
        // The QPointer turns null when the box is destroyed, so a listener called after that does
        // nothing.
        QPointer self(this);
        TransSettings->AddLanguageListener([self] {
            if (self) self->ApplyGuiTexts();
        });
    }
    ApplyGuiTexts();
}

void TfrmFun::ApplyGuiTexts() {
    ApplyInterfaceFont(this);
}

// Every mode but 2 gets the fixed text. The memory figure is read at the moment of the call.
QString TfrmFun::TextForMode(int mode) {
    if (mode == 2) return QStringLiteral("Memory used: %1\n").arg(MemoryInUse());
    return QStringLiteral("Your dedications go here...");
}

// Passing an empty function brings back exec() in Execute().
void TfrmFun::SetModalRunner(TModalRunner runner) {
    RunModal = std::move(runner);
}

int TfrmFun::Execute(int mode) {
    // Set at each call, since one box is reused for later clicks that may ask for another mode.
    lblFun->setText(TextForMode(mode));
    if (RunModal) return RunModal(*this);
    return exec();
}

// ---- about box ----

namespace {

// The logo reacts to a click like a button.
class ClickableLabel : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void()> OnClick;

protected:
    // A click counts when the left button is released inside the label, so pressing on the logo
    // and dragging off it cancels the click. The event's position and rect() are both in the
    // label's own coordinates.
    void mouseReleaseEvent(QMouseEvent* event) override {
        QLabel::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && OnClick)
            OnClick();
    }
};

} // namespace

// With CustomizeWindowHint and just the title hint the window asks for a title bar without a close
// button; OK or Esc closes it.
TfrmInfo::TfrmInfo(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frmInfo"));
    // This title holds until the first showing, when FormShow() puts in the interface language's
    // text.
    setWindowTitle(QStringLiteral("Informacje"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* logo = new ClickableLabel(this);
    // OnClick exists only in the subclass, so it is set through the local pointer before the label
    // is kept as a plain QLabel.
    logo->OnClick = [this] { imgLogoClick(); };
    imgLogo = logo;
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setFixedSize(96, 96);
    imgLogo->setScaledContents(true);
    imgLogo->setPixmap(QPixmap(QStringLiteral(":/program_ui/about_logo.png")));
    top->addWidget(imgLogo, 0, Qt::AlignTop);
    top->addSpacing(12);
    auto* texts = new QVBoxLayout;
    lblInfo = new QLabel(this);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setWordWrap(true);
    lblInfo->setTextInteractionFlags(Qt::NoTextInteraction);
    lblInfo->setTextFormat(Qt::RichText);
    texts->addWidget(lblInfo);
    texts->addStretch();
    lblOstrzezenie = new QLabel(this);
    lblOstrzezenie->setObjectName(QStringLiteral("lblOstrzezenie"));
    lblOstrzezenie->setWordWrap(true);
    lblOstrzezenie->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    texts->addWidget(lblOstrzezenie);
    top->addLayout(texts, 1);
    layout->addLayout(top, 1);
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnOK->setFocusPolicy(Qt::NoFocus);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(btnOK, 0, Qt::AlignRight);
    // Key preview: the modifiers are read whichever control has the focus.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
    // The dialog is not among its own children and needs the filter itself: neither label nor
    // button takes the focus here, so keys can arrive at the dialog directly. A key seen by both a
    // child and the dialog just sets the same mode twice.
    installEventFilter(this);
    resize(470, 250);
    if (TransSettings) {
        QPointer self(this);
        TransSettings->AddLanguageListener([self] {
            if (self) self->ApplyGuiTexts();
        });
    }
    ApplyGuiTexts();
}

// A language change renews the fonts alone; the texts are put in by FormShow() at the next
// showing.
void TfrmInfo::ApplyGuiTexts() {
    ApplyInterfaceFont(this);
    QFont small = lblOstrzezenie->font();
    // One point smaller, but not below 6: 9 gives 8 and 6.5 gives 6. A font sized in pixels
    // reports -1 and also ends at 6.
    small.setPointSizeF(std::max(small.pointSizeF() - 1.0, 6.0));
    lblOstrzezenie->setFont(small);
}

int TfrmInfo::HiddenBoxMode(Qt::KeyboardModifiers modifiers) {
    // Other flags, such as the keypad's, are dropped so they cannot spoil the comparison. Meta is
    // kept on purpose of the exact match: Shift+Alt+Meta equals neither combination and gives 0.
    const Qt::KeyboardModifiers held =
        modifiers & (Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier);
    if (held == (Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier)) return 1;
    if (held == (Qt::ShiftModifier | Qt::AltModifier)) return 2;
    return 0;
}

void TfrmInfo::FormShow() {
    // A combination held during an earlier showing must not carry over to this one.
    HiddenMode = 0;
    setWindowTitle(InterfaceText(TGuiText::About));
    const TOBWAppConst& record = CurrentAppConst();
    const int language = record.DefaultGuiLanguage;
    QStringList parts;
    parts << AppFunctions().GetProductName(language)
          << GetApplicationTitle(ProgramMode(), language, NoLanguagePair, true, true) << record.AboutLine1
          << record.AboutLine2;
    // Only empty texts at the end are dropped. An empty AboutLine1 before a filled AboutLine2
    // stays and shows as a wider gap.
    while (!parts.isEmpty() && parts.last().isEmpty())
        parts.removeLast();
    // The product name stands out; the record's texts are shown as text, never as markup.
    for (QString& part : parts)
        part = part.toHtmlEscaped();
    // The tags are added after the escaping; before it they would appear as plain characters.
    if (!parts.isEmpty()) parts.first() = QStringLiteral("<b><big>%1</big></b>").arg(parts.first());
    lblInfo->setText(parts.join(QStringLiteral("<br><br>")));
    lblOstrzezenie->setText(record.AboutNotice);
}

void TfrmInfo::FormKeyDown(Qt::KeyboardModifiers modifiers) {
    HiddenMode = HiddenBoxMode(modifiers);
}

void TfrmInfo::imgLogoClick() {
    if (HiddenMode <= 0) return;
    // The box is made at the first hidden click, with this dialog as its parent, and then kept for
    // later ones.
    if (!Fun) Fun = new TfrmFun(this);
    Fun->Execute(HiddenMode);
    // Keys let go while the hidden box is open do not reach this dialog's filter, so the mode is
    // cleared here; the next click needs a fresh key event.
    HiddenMode = 0;
}

void TfrmInfo::showEvent(QShowEvent* event) {
    // The texts are in place before the base class handles the event.
    FormShow();
    QDialog::showEvent(event);
}

bool TfrmInfo::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Repeats of a held key do not change which modifiers are down.
        if (!key->isAutoRepeat()) {
            // The state after the event, whether or not the platform already counts the key itself in.
            Qt::KeyboardModifiers modifiers = key->modifiers();
            Qt::KeyboardModifier own = Qt::NoModifier;
            if (key->key() == Qt::Key_Shift)
                own = Qt::ShiftModifier;
            else if (key->key() == Qt::Key_Alt)
                own = Qt::AltModifier;
            else if (key->key() == Qt::Key_Control)
                own = Qt::ControlModifier;
            // With Shift held and Alt pressed, a platform may report Shift alone; adding Alt gives
            // mode 2. When Alt is released its flag is removed even if still reported, which gives
            // 0.
            if (own != Qt::NoModifier) modifiers.setFlag(own, event->type() == QEvent::KeyPress);
            FormKeyDown(modifiers);
        }
    }
    // The filter only watches: the key goes on to its control as usual.
    return QDialog::eventFilter(watched, event);
}

} // namespace wf
