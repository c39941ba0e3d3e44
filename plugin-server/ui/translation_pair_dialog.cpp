/*
 * Builds the widgets once in the constructor and renews their contents from the global settings
 * whenever Fill() runs. Execute() calls Fill(), runs the modal loop and copies the chosen item's
 * data into m_pair, which is thus both the preset and the result. The pair number travels as the
 * item's integer data, apart from its position in the box and its picture index.
 */
#include "plugin-server/ui/translation_pair_dialog.h"

#include "foundation/product/gui_text_ids.h"
#include "foundation/product/gui_texts.h"
#include "foundation/product/product_record.h"
#include "foundation/settings/trans_settings.h"
#include "plugin-server/ui/front_window.h"
#include "plugin-server/ui/image_combo_box.h"
#include "plugin-server/ui/pair_images.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace wf {

namespace {

constexpr int ClientWidth = 280;

QString interfaceText(TGuiText id) {
    // Without settings the language comes from the product record, so captions do not depend on
    // TransSettings being set.
    return GetGuiText(TransSettings ? TransSettings->GUILang : CurrentAppConst().DefaultGuiLanguage, id);
}

} // namespace

TfrmTranslationPairDialog::TfrmTranslationPairDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmTranslationPairDialog"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    KeepInFront(*this);
    // Filled before the combo box is given its address, so the pictures are there when Fill() adds
    // the first items.
    m_images = SmallPairImages();

    cmbLanguagePair = new TMCoPImageComboBox(this);
    cmbLanguagePair->setObjectName(QStringLiteral("cmbLanguagePair"));
    cmbLanguagePair->SetImageList(&m_images);
    auto* buttons = new QDialogButtonBox(this);
    btnOK = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    btnCancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    btnOK->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(cmbLanguagePair, &QComboBox::currentIndexChanged, this, [this] { updateButtons(); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 10);
    layout->setSpacing(12);
    layout->addWidget(cmbLanguagePair);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumWidth(ClientWidth);
    // The 24 is the layout's left and right margins of 12 each: 280 - 24 = 256.
    cmbLanguagePair->setMinimumWidth(ClientWidth - 24);
    Fill();
    // Tests and the window pictures reach the parts by these names.
    const std::pair<QObject*, const char*> parts[] = {{btnOK, "btnOK"}, {btnCancel, "btnCancel"}};
    for (const auto& [part, name] : parts)
        if (part && part->objectName().isEmpty()) part->setObjectName(QLatin1String(name));
}

void TfrmTranslationPairDialog::Fill() {
    setWindowTitle(interfaceText(TGuiText::Direction));
    btnOK->setText(QStringLiteral("OK"));
    btnCancel->setText(interfaceText(TGuiText::Cancel));
    cmbLanguagePair->Clear();
    if (TransSettings) {
        const TTranslationPairs& pairs = TransSettings->Pairs;
        for (int i = 0; i < pairs.Count(); ++i) {
            const TTranslationPairItem* item = pairs.GetItem(i);
            if (!item) continue;
            cmbLanguagePair->AddItem(item->GetDisplayName(),
                                     GetPairSmallIconIndex(item->SourceLanguage(), item->TargetLanguage()),
                                     int(item->Pair));
        }
        // The list opens tall enough for the whole set of pairs; the lower bound of 1 covers an
        // empty list.
        cmbLanguagePair->setMaxVisibleItems(std::max(1, pairs.Count()));
        // The pair may carry a mark in its top bit.
        const int preset = (m_pair != 0 ? m_pair : TransSettings->TranslationPairTrans) & 0x7F;
        // The mask is applied after the choice between the two pairs: an m_pair of 0x85 looks up
        // pair 5. An index of -1 clears the selection.
        cmbLanguagePair->setCurrentIndex(pairs.IndexOfPair(preset));
    }
    // Called directly because currentIndexChanged is silent when the index stays the same, as when
    // an empty box stays at -1.
    updateButtons();
}

int TfrmTranslationPairDialog::SelectedPair() const {
    const int index = cmbLanguagePair->currentIndex();
    // 0 stands for no selection, and Execute() treats it as no choice.
    return index < 0 ? 0 : cmbLanguagePair->itemData(index).toInt();
}

bool TfrmTranslationPairDialog::Execute() {
    Fill();
    if (exec() != QDialog::Accepted) return false;
    // OK is disabled without a selection; a pair chosen some other way without one stays unchanged.
    const int chosen = SelectedPair();
    if (chosen == 0) return false;
    // The number stored is the item's, so a mark in the old m_pair is not carried over.
    m_pair = static_cast<quint8>(chosen);
    return true;
}

void TfrmTranslationPairDialog::updateButtons() {
    btnOK->setEnabled(cmbLanguagePair->currentIndex() >= 0);
}

} // namespace wf
