#pragma once

// TMCoPImageComboBox: a combo box that shows a picture from an image list in front of each item. The
// pictures are chosen by ImageIndexes, a list parallel to the items holding each item's image index as
// decimal text (an entry that is no number reads as 0; an index the list lacks shows no picture).

#include <QComboBox>
#include <QIcon>
#include <QStringList>

#include <vector>

namespace wf {

class TMCoPImageComboBox : public QComboBox {
    Q_OBJECT
public:
    // Item height and picture size.
    static constexpr int ItemHeight = 16;

    explicit TMCoPImageComboBox(QWidget* parent = nullptr);

    // The image list to draw from (not owned; null draws no pictures).
    void SetImageList(const std::vector<QIcon>* images);
    const std::vector<QIcon>* ImageList() const { return m_images; }

    // Clears the items and their image indexes.
    void Clear();
    // Adds an item with its image index.
    void AddItem(const QString& text, int imageIndex, const QVariant& data = QVariant());
    // The image index of each item, as decimal text.
    const QStringList& ImageIndexes() const { return m_imageIndexes; }
    // The picture the item shows (null when none).
    QIcon ItemImage(int item) const;

private:
    void applyImages();

    const std::vector<QIcon>* m_images = nullptr;
    QStringList m_imageIndexes;
};

} // namespace wf
