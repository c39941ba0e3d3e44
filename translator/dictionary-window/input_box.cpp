/*
 * Builds a one-line edit dialog and runs it modally over a caller's string. The constructor makes
 * the widgets once and registers for language changes; each InputText call then loads font, source
 * language and text afresh before it blocks, so one dialog can serve many calls with different
 * pairs. The title and the Cancel caption are set in ApplyLanguage, which runs at construction and
 * again on a language change.
 */
#include "translator/dictionary-window/input_box.h"
#include "foundation/product/gui_text_ids.h"

#include "foundation/product/language_pairs.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/ui/desktop_widgets.h"
#include "foundation/ui/rich_text_routines.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace wf {

namespace {} // namespace

TfrmOBWInputBox::TfrmOBWInputBox(TTransSettings& settings, QWidget* parent) : QDialog(parent), m_settings(settings) {
    setObjectName(QStringLiteral("frmOBWInputBox"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    edtText = new QLineEdit(this);
    edtText->setObjectName(QStringLiteral("edtText"));
    edtText->setMinimumWidth(320);
    layout->addWidget(edtText);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // The dialog owns the filter. The language it works with travels as a property on the edit,
    // which InputText sets before each run.
    edtText->installEventFilter(new TMappedKeyFilter(m_settings, this));
    // The listener stays registered with the settings after the dialog is gone. The QPointer
    // becomes null when the dialog is destroyed, so a later language change does nothing instead
    // of calling a dead object.
    QPointer<TfrmOBWInputBox> self(this);
    m_settings.AddLanguageListener([self] {
        if (self) self->ApplyLanguage();
    });
    ApplyLanguage();
}

void TfrmOBWInputBox::ApplyLanguage() {
    setWindowTitle(m_settings.Texts.Text(TGuiText::Edit));
    btnCancel->setText(m_settings.Texts.Text(TGuiText::Cancel));
}

bool TfrmOBWInputBox::InputText(int pair, QString& text) {
    int source = 0, target = 0;
    DecodeLanguagePair(pair, source, target);
    AssignEditFont(edtText, m_settings.FontInterface, FontPartName | FontPartSize);
    edtText->setProperty(TMappedKeyFilter::LanguageProperty, source);
    edtText->setText(text);
    edtText->selectAll();
    edtText->setFocus();
    // Escape and the title bar's close button end in reject, as Cancel does, so they give false
    // too.
    const int result = m_modalRun ? m_modalRun(this) : exec();
    text = edtText->text();
    return result == QDialog::Accepted;
}

} // namespace wf
