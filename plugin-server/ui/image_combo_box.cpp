/*
 * Keeps a list of image indexes in step with the combo box's items and turns each index into an
 * icon. The icons are set on the items, so a changed image list shows only after another
 * SetImageList.
 */
#include "plugin-server/ui/image_combo_box.h"

namespace wf {

TMCoPImageComboBox::TMCoPImageComboBox(QWidget* parent) : QComboBox(parent) {
    setIconSize(QSize(ItemHeight, ItemHeight));
}

void TMCoPImageComboBox::SetImageList(const std::vector<QIcon>* images) {
    m_images = images;
    applyImages();
}

void TMCoPImageComboBox::Clear() {
    clear();
    m_imageIndexes.clear();
}

void TMCoPImageComboBox::AddItem(const QString& text, int imageIndex, const QVariant& data) {
    // Appended first: count() is still the new item's position when ItemImage looks its index up.
    m_imageIndexes.append(QString::number(imageIndex));
    addItem(ItemImage(count()), text, data);
    // addItem selects the first item of an empty box: the owner decides what is selected.
    if (count() == 1) setCurrentIndex(-1);
}

QIcon TMCoPImageComboBox::ItemImage(int item) const {
    if (!m_images || item < 0 || item >= m_imageIndexes.size()) return QIcon();
    bool ok = false;
    int index = m_imageIndexes[item].toInt(&ok);
    if (!ok) index = 0;
    if (index < 0 || index >= int(m_images->size())) return QIcon();
    return (*m_images)[size_t(index)];
}

void TMCoPImageComboBox::applyImages() {
    for (int i = 0; i < count(); ++i)
        setItemIcon(i, ItemImage(i));
}

} // namespace wf
