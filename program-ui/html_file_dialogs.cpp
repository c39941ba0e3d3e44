/*
 * Asks for the files, direction and output encoding of an HTML translation, or for the encoding
 * alone. Both dialogs build their controls in the constructor, and ApplyGuiTexts then fills in
 * captions and lists, again on each language change when settings exist. They share the encoding
 * chooser, whose entries after the first follow HtmlChooserEncodings by position. Execute runs a
 * dialog and reports the encoding through its two arguments, and the caller reads the remaining
 * answers from the dialog afterwards.
 */
#include "program-ui/html_file_dialogs.h"
#include "foundation/product/gui_text_ids.h"
#include "program-ui/trans_dialogs.h"

#include "foundation/encodings/encodings.h"
#include "foundation/product/gui_texts.h"
#include "foundation/product/product_record.h"
#include "foundation/settings/trans_settings.h"
#include "help/help_topics.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <utility>

namespace wf {

namespace {

// The encodings the chooser offers after "(don't change)", by their numbers in the encoding table.
constexpr int HtmlChooserEncodings[] = {2, 4, 6, 8};

// Looks first in the texts held by the settings, then up the text for the interface language;
// without settings the product's default language decides.
QString guiText(TGuiText id) {
    if (TransSettings) {
        const QString cached = TransSettings->Texts.Text(id);
        if (!cached.isEmpty()) return cached;
        return GetGuiText(TransSettings->GUILang, id);
    }
    return GetGuiText(CurrentAppConst().DefaultGuiLanguage, id);
}

// Gives each control its member's name as object name (what tests and window pictures find).
void nameParts(std::initializer_list<std::pair<QWidget*, const char*>> parts) {
    for (const auto& [part, name] : parts)
        part->setObjectName(QString::fromLatin1(name));
}

QPushButton* browseButton(QWidget* parent) {
    auto* button = new QPushButton(QStringLiteral("..."), parent);
    // Room for four dots plus 16 pixels keeps the button narrow, whatever minimum width the style
    // would give it.
    button->setFixedWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 16);
    return button;
}

QString chooseFile(QWidget* parent, bool save, const QString& title, const QString& filter,
                   const QString& proposed) {
    // The filter is converted only here, so a chooser set through SetFileChoosers receives it
    // unconverted.
    const QString qtFilter = FileDialogFilter(filter);
    if (save) return QFileDialog::getSaveFileName(parent, title, proposed, qtFilter);
    return QFileDialog::getOpenFileName(parent, title, proposed, qtFilter);
}

} // namespace

// Clearing first makes repeated calls possible, but it also drops the selection; callers that want
// to keep it must save the index before the call.
void FillHtmlEncodingChooser(QComboBox* chooser) {
    chooser->clear();
    chooser->addItem(guiText(TGuiText::DontChange), 1);
    for (const int encoding : HtmlChooserEncodings)
        chooser->addItem(GetEncodingName(encoding), encoding);
    chooser->setCurrentIndex(0);
}

bool IsHtmlEncodingChosen(const QComboBox* chooser) {
    return chooser->currentIndex() > 0;
}

// Entry 0 is the one without an encoding, so the table is read one place lower: index 3 gives
// element 2, which is 6. No selection (-1), entry 0 and an index past the table all give 1.
int GetChosenHtmlEncoding(const QComboBox* chooser) {
    const int index = chooser->currentIndex();
    if (index <= 0 || index > int(std::size(HtmlChooserEncodings))) return 1;
    return HtmlChooserEncodings[index - 1];
}

QString HtmlOutputFileName(const QString& inputFile, const QString& suffix) {
    const qsizetype slash = inputFile.lastIndexOf(u'/');
    const qsizetype dot = inputFile.lastIndexOf(u'.');
    // The dot must stand at least one character after the start of the name. With the suffix
    // "_trans", "/web/page.html" (slash 4, dot 9) becomes "/web/page_trans.html", while
    // "/web/.htaccess" (slash 4, dot 5) gets the suffix at its end. Without a slash the index is
    // -1, and the same test works for a bare name.
    if (dot > slash + 1) return inputFile.left(dot) + suffix + inputFile.mid(dot);
    return inputFile + suffix;
}

// ---- the encoding dialog ----

TfrmHTMLEncodingDialog::TfrmHTMLEncodingDialog(QWidget* parent) : QDialog(parent) {
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    gbxKodowanie = new QGroupBox(this);
    auto* group = new QVBoxLayout(gbxKodowanie);
    cmbKodowanie = new QComboBox(gbxKodowanie);
    group->addWidget(cmbKodowanie);
    chbZastosujDoWszystkich = new QCheckBox(gbxKodowanie);
    group->addWidget(chbZastosujDoWszystkich);
    layout->addWidget(gbxKodowanie);
    auto* buttons = new QDialogButtonBox(this);
    btnOK = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    btnOK->setDefault(true);
    // The button starts without a caption; ApplyGuiTexts supplies it.
    btnAnuluj = buttons->addButton(QString(), QDialogButtonBox::RejectRole);
    nameParts({{gbxKodowanie, "gbxKodowanie"},
               {cmbKodowanie, "cmbKodowanie"},
               {chbZastosujDoWszystkich, "chbZastosujDoWszystkich"},
               {btnOK, "btnOK"},
               {btnAnuluj, "btnAnuluj"}});
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(258, 136);
    if (TransSettings) {
        // The settings may outlive the dialog, so the listener holds a guarded pointer that
        // becomes null when the dialog is destroyed. Without settings at construction no listener
        // is registered.
        QPointer self(this);
        TransSettings->AddLanguageListener([self] {
            if (self) self->ApplyGuiTexts();
        });
    }
    // Must come last, since it writes to the controls created above.
    ApplyGuiTexts();
}

bool TfrmHTMLEncodingDialog::ApplyToAll() const {
    return chbZastosujDoWszystkich->isChecked();
}

void TfrmHTMLEncodingDialog::ApplyGuiTexts() {
    setWindowTitle(guiText(TGuiText::Encoding));
    gbxKodowanie->setTitle(guiText(TGuiText::DestinationEncoding).trimmed());
    chbZastosujDoWszystkich->setText(guiText(TGuiText::ApplyToAll));
    btnAnuluj->setText(guiText(TGuiText::Cancel));
    // Refilling the chooser selects entry 0, so the user's choice is saved first and put back. The
    // entries keep their order in every language, so the index still means the same encoding. On
    // the first call the index is -1 and entry 0 stays selected.
    const int index = cmbKodowanie->currentIndex();
    FillHtmlEncodingChooser(cmbKodowanie);
    if (index > 0) cmbKodowanie->setCurrentIndex(index);
}

// The tick is cleared on each run, while the encoding stays as last selected. On false both
// arguments are left untouched; on true without a chosen encoding, encoding is 1.
bool TfrmHTMLEncodingDialog::Execute(bool& chosen, int& encoding) {
    chbZastosujDoWszystkich->setChecked(false);
    if (exec() != QDialog::Accepted || cmbKodowanie->currentIndex() < 0) return false;
    chosen = IsHtmlEncodingChosen(cmbKodowanie);
    encoding = GetChosenHtmlEncoding(cmbKodowanie);
    return true;
}

// ---- the file dialog of the translator ----

TfrmTranslateHTMLFileDialog::TfrmTranslateHTMLFileDialog(QWidget* parent) : QDialog(parent) {
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout();
    lblPlikIn = new QLabel(this);
    edtPlikIn = new QLineEdit(this);
    btnPlikIn = browseButton(this);
    lblPlikOut = new QLabel(this);
    edtPlikOut = new QLineEdit(this);
    btnPlikOut = browseButton(this);
    lblDirection = new QLabel(this);
    cmbDirection = new QComboBox(this);
    lblKodowanie = new QLabel(this);
    cmbKodowanie = new QComboBox(this);
    lblPlikIn->setBuddy(edtPlikIn);
    lblPlikOut->setBuddy(edtPlikOut);
    lblDirection->setBuddy(cmbDirection);
    lblKodowanie->setBuddy(cmbKodowanie);
    grid->addWidget(lblPlikIn, 0, 0);
    grid->addWidget(edtPlikIn, 0, 1);
    grid->addWidget(btnPlikIn, 0, 2);
    grid->addWidget(lblPlikOut, 1, 0);
    grid->addWidget(edtPlikOut, 1, 1);
    grid->addWidget(btnPlikOut, 1, 2);
    grid->addWidget(lblDirection, 2, 0);
    grid->addWidget(cmbDirection, 2, 1, 1, 2);
    grid->addWidget(lblKodowanie, 3, 0);
    grid->addWidget(cmbKodowanie, 3, 1, 1, 2);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    // The grid above has three columns: the two file rows use the last for their browse buttons,
    // the direction and encoding boxes span it, and the middle column takes the spare width.
    chbOtworzPoTlumaczeniu = new QCheckBox(this);
    layout->addWidget(chbOtworzPoTlumaczeniu);
    layout->addStretch(1);
    auto* buttons = new QDialogButtonBox(this);
    btnOK = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    btnOK->setDefault(true);
    btnAnuluj = buttons->addButton(QString(), QDialogButtonBox::RejectRole);
    nameParts({{lblPlikIn, "lblPlikIn"},
               {edtPlikIn, "edtPlikIn"},
               {btnPlikIn, "btnPlikIn"},
               {lblPlikOut, "lblPlikOut"},
               {edtPlikOut, "edtPlikOut"},
               {btnPlikOut, "btnPlikOut"},
               {lblDirection, "lblDirection"},
               {cmbDirection, "cmbDirection"},
               {lblKodowanie, "lblKodowanie"},
               {cmbKodowanie, "cmbKodowanie"},
               {chbOtworzPoTlumaczeniu, "chbOtworzPoTlumaczeniu"},
               {btnOK, "btnOK"},
               {btnAnuluj, "btnAnuluj"}});
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    connect(btnPlikIn, &QPushButton::clicked, this, &TfrmTranslateHTMLFileDialog::btnPlikInClick);
    connect(btnPlikOut, &QPushButton::clicked, this, &TfrmTranslateHTMLFileDialog::btnPlikOutClick);
    // Wide enough for a file path of ordinary length.
    resize(520, 183);
    if (TransSettings) {
        // Guarded for the same reason as in the encoding dialog: the listener must do nothing once
        // this dialog is gone.
        QPointer self(this);
        TransSettings->AddLanguageListener([self] {
            if (self) self->ApplyGuiTexts();
        });
    }
    ApplyGuiTexts();
}

// The direction list is rebuilt from the settings and goes back to their current pair, whereas the
// chosen encoding is kept. Without settings the direction list stays empty and ChosenPair returns
// 0.
void TfrmTranslateHTMLFileDialog::ApplyGuiTexts() {
    SetHelpContext(this, 1910);
    setWindowTitle(guiText(TGuiText::HtmlFileCaption));
    lblPlikIn->setText(guiText(TGuiText::InputFileLabel));
    lblPlikOut->setText(guiText(TGuiText::OutputFileLabel));
    lblKodowanie->setText(guiText(TGuiText::OutputEncoding));
    lblDirection->setText(guiText(TGuiText::Direction));
    chbOtworzPoTlumaczeniu->setText(guiText(TGuiText::OpenTranslatedHtml));
    btnAnuluj->setText(guiText(TGuiText::Cancel));
    cmbDirection->clear();
    if (TransSettings) {
        const TTranslationPairs& pairs = TransSettings->Pairs;
        for (int i = 0; i < pairs.Count(); ++i)
            if (const TTranslationPairItem* item = pairs.GetItem(i))
                cmbDirection->addItem(item->GetDisplayName(), int(item->Pair));
        // Qt shows ten entries by default; the limit follows the number of pairs instead and stays
        // at least 1 for an empty list.
        cmbDirection->setMaxVisibleItems(std::max(pairs.Count(), 1));
        cmbDirection->setCurrentIndex(pairs.IndexOfPair(TransSettings->TranslationPairTrans));
    }
    const int index = cmbKodowanie->currentIndex();
    FillHtmlEncodingChooser(cmbKodowanie);
    if (index > 0) cmbKodowanie->setCurrentIndex(index);
}

QString TfrmTranslateHTMLFileDialog::InputFile() const {
    return edtPlikIn->text().trimmed();
}

QString TfrmTranslateHTMLFileDialog::OutputFile() const {
    return edtPlikOut->text().trimmed();
}

bool TfrmTranslateHTMLFileDialog::OpenAfterwards() const {
    return chbOtworzPoTlumaczeniu->isChecked();
}

// An empty function brings back the ordinary file dialog for its button.
void TfrmTranslateHTMLFileDialog::SetFileChoosers(TFileChooser input, TFileChooser output) {
    ChooseInputFile = std::move(input);
    ChooseOutputFile = std::move(output);
}

int TfrmTranslateHTMLFileDialog::ChosenPair() const {
    // Returns the pair stored as the entry's data, not the position in the list.
    return cmbDirection->currentIndex() >= 0 ? cmbDirection->currentData().toInt() : 0;
}

// Choosing an input file also replaces whatever the output edit holds, so the output name has to
// be adjusted afterwards. A name typed into the input edit does not do this. After a cancelled
// dialog both edits keep their text.
void TfrmTranslateHTMLFileDialog::btnPlikInClick() {
    const QString title = guiText(TGuiText::OpenFile);
    const QString filter = TransSettings ? TransSettings->WebOpenFormats.GetDialogFilter(0) : QString();
    const QString proposed = edtPlikIn->text();
    const QString file = ChooseInputFile ? ChooseInputFile(title, filter, proposed)
                                         : chooseFile(this, false, title, filter, proposed);
    if (file.isEmpty()) return;
    edtPlikIn->setText(file);
    edtPlikOut->setText(
        HtmlOutputFileName(file, TransSettings ? TransSettings->DefaultExt : QStringLiteral("_trans")));
}

void TfrmTranslateHTMLFileDialog::btnPlikOutClick() {
    const QString title = guiText(TGuiText::SaveFileAs);
    const QString filter = TransSettings ? TransSettings->WebSaveFormats.GetDialogFilter(0) : QString();
    QString proposed = edtPlikOut->text();
    const QString file = ChooseOutputFile ? ChooseOutputFile(title, filter, proposed)
                                          : chooseFile(this, true, title, filter, proposed);
    // An empty answer means cancelled and keeps the name already there.
    if (!file.isEmpty()) edtPlikOut->setText(file);
}

// Leaves both arguments untouched when it returns false. The direction and encoding are not reset
// before the dialog is shown, so a reused dialog opens with the last choices.
bool TfrmTranslateHTMLFileDialog::Execute(bool& chosen, int& encoding) {
    if (exec() != QDialog::Accepted || cmbKodowanie->currentIndex() < 0) return false;
    chosen = IsHtmlEncodingChosen(cmbKodowanie);
    encoding = GetChosenHtmlEncoding(cmbKodowanie);
    return true;
}

} // namespace wf
