/*
 * Holds the installation programs' font choice and their question dialog. Arrange() works from the
 * label outwards to the window's size, and Ask() adds the placing, the modal run and the return of
 * the captions. The result leaves through done(), called by a button or by reject(), which relies
 * on the kind Arrange() stored. ChooseInstallFont() has to come before the dialog is made or
 * SetLanguage() is called for the font to reach it.
 */
#include "program-ui/ask_dialog_install.h"

#include "foundation/base/ask_interface.h"
#include "foundation/language/language_table.h"
#include "installation/install_texts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace wf {

TfrmAskDialogInstall* frmAskDialogInstall = nullptr;

namespace {

// A static inside a function is built on first use, so the name can be reached whatever the order
// of static initialization; it is empty until a font is chosen.
QString& installFont() {
    static QString name;
    return name;
}

} // namespace

QString ChooseInstallFont() {
    const QString preferred = QStringLiteral("Tahoma");
    // The font database needs a QGuiApplication, so the choice has to wait until one exists.
    installFont() = QFontDatabase::hasFamily(preferred)
                        ? preferred
                        : QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    return installFont();
}

QString InstallFontName() {
    return installFont();
}

void ApplyInstallFont(QFont& font) {
    if (!installFont().isEmpty()) font.setFamilies({installFont()});
}

TfrmAskDialogInstall::TfrmAskDialogInstall(QWidget* parent) : QDialog(parent) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    lblPytanie = new QLabel(this);
    lblPytanie->setObjectName(QStringLiteral("lblPytanie"));
    lblPytanie->setTextFormat(Qt::PlainText);
    lblPytanie->setAlignment(Qt::AlignCenter);
    lblPytanie->move(LabelLeft, LabelTop);
    btnTak = new QPushButton(this);
    btnNie = new QPushButton(this);
    btnAnuluj = new QPushButton(this);
    btnTak->setObjectName(QStringLiteral("btnTak"));
    btnNie->setObjectName(QStringLiteral("btnNie"));
    btnAnuluj->setObjectName(QStringLiteral("btnAnuluj"));
    for (QPushButton* button : {btnTak, btnNie, btnAnuluj}) {
        button->setFixedSize(ButtonWidth, ButtonHeight);
        // With auto-default off, a button does not become the default one just by taking the
        // focus.
        button->setAutoDefault(false);
    }
    connect(btnTak, &QPushButton::clicked, this, [this] { done(AskResultYes); });
    connect(btnNie, &QPushButton::clicked, this, [this] { done(AskResultNo); });
    connect(btnAnuluj, &QPushButton::clicked, this, [this] { done(AskResultCancel); });
    // The texts the dialog carries until a language is set.
    SetLanguage(LanguagePolish);
    // A starting size only; Arrange() replaces it to suit the message.
    setFixedSize(322, 124);
}

// Call this before Arrange(), which measures the text in the current font and may overwrite the
// first two captions.
void TfrmAskDialogInstall::SetLanguage(int language) {
    QFont dialogFont = font();
    ApplyInstallFont(dialogFont);
    setFont(dialogFont);
    setWindowTitle(GetInstallText(language, TInstallText::Attention));
    btnTak->setText(GetInstallText(language, TInstallText::Yes));
    btnNie->setText(GetInstallText(language, TInstallText::No));
    btnAnuluj->setText(GetInstallText(language, TInstallText::Cancel));
}

void TfrmAskDialogInstall::Arrange(const QString& text, int kind) {
    m_kind = kind;
    QString shown = text;
    // The pairs go first: replacing single returns first would turn each "\r\n" into two line
    // breaks.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(u'\r', u'\n');

    // The label first takes the text's natural width, then wraps at no more than 400 pixels.
    lblPytanie->setWordWrap(false);
    lblPytanie->setText(shown);
    // With wrapping off, the size hint is as wide as the longest line.
    int labelWidth = std::min(lblPytanie->sizeHint().width(), MaxLabelWidth);
    lblPytanie->setWordWrap(true);

    // Row widths with the 97-pixel buttons and gaps of 8: 97 for one, 202 for two, 307 for three.
    // A 50-pixel message over three buttons therefore gets a label 307 wide.
    int rowWidth = btnTak->width();
    if (kind == AskInstallYesNo || kind == AskInstallOkCancel)
        rowWidth = btnTak->width() + btnNie->width() + ButtonGap;
    else if (kind == AskInstallYesNoCancel)
        rowWidth = btnTak->width() + btnNie->width() + btnAnuluj->width() + 2 * ButtonGap;
    labelWidth = std::max(labelWidth, rowWidth);
    // An empty message still takes the height of one line.
    const int labelHeight =
        std::max(lblPytanie->heightForWidth(labelWidth), lblPytanie->fontMetrics().height());
    lblPytanie->setGeometry(LabelLeft, LabelTop, labelWidth, labelHeight);

    const bool noShown =
        kind == AskInstallYesNo || kind == AskInstallOkCancel || kind == AskInstallYesNoCancel;
    const bool cancelShown = kind == AskInstallYesNoCancel;
    btnNie->setVisible(noShown);
    btnNie->setEnabled(noShown);
    btnAnuluj->setVisible(cancelShown);
    btnAnuluj->setEnabled(cancelShown);
    if (kind == AskInstallOk || kind == AskInstallOkCancel) btnTak->setText(QStringLiteral("OK"));
    // The cancel button's caption is not altered here, so it can serve as the source even while
    // that button is hidden.
    if (kind == AskInstallOkCancel) btnNie->setText(btnAnuluj->text());

    const int clientWidth = 2 * LabelLeft + labelWidth;
    // A label 16 high gives 32 + 16 + 23 + 8 = 79. The buttons then start at 79 - 8 - 23 = 48,
    // which is 16 below the label's end.
    const int clientHeight = 2 * LabelTop + labelHeight + btnTak->height() + ButtonGap;
    const int buttonsLeft = LabelLeft + (labelWidth - rowWidth) / 2;
    const int buttonsTop = clientHeight - ButtonGap - btnTak->height();
    btnTak->move(buttonsLeft, buttonsTop);
    btnNie->move(btnTak->x() + btnTak->width() + ButtonGap, buttonsTop);
    btnAnuluj->move(btnNie->x() + btnNie->width() + ButtonGap, buttonsTop);
    setFixedSize(clientWidth, clientHeight);
    btnTak->setFocus();
}

// Esc and closing the window arrive here. The base class would end with 0, which is none of the
// dialog's results, so done() is called with a button's value instead.
void TfrmAskDialogInstall::reject() {
    switch (m_kind) {
    case AskInstallYesNo:
    case AskInstallOkCancel: done(AskResultNo); return;
    case AskInstallYesNoCancel: done(AskResultCancel); return;
    default: done(AskResultYes); return;
    }
}

int AskInstall(TfrmAskDialogInstall* dialog, QWidget* owner, const QString& text, int kind) {
    // Without a dialog nothing is shown and the answer counts as Cancel, whatever the kind.
    return dialog ? dialog->Ask(owner, text, kind) : AskResultCancel;
}

int TfrmAskDialogInstall::Ask(QWidget* owner, const QString& text, int kind) {
    // Saved before Arrange(), which can replace these two captions with "OK" and Cancel.
    const QString yesCaption = btnTak->text();
    const QString noCaption = btnNie->text();
    Arrange(text, kind);

    QRect area;
    // frameGeometry() is in screen coordinates only for a window; for a child widget it is
    // relative to the parent, so the corner is mapped instead.
    if (owner)
        area = owner->isWindow() ? owner->frameGeometry()
                                 : QRect(owner->mapToGlobal(QPoint(0, 0)), owner->size());
    else if (QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    // Uses the size Arrange() has just fixed: a dialog 332 wide over an area 800 wide starting at
    // 100 goes to 100 + 234 = 334.
    move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);

    const int result = exec();
    btnTak->setText(yesCaption);
    btnNie->setText(noCaption);
    return result;
}

} // namespace wf
