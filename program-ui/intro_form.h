#pragma once

// TfrmIntro: the borderless window shown in the middle of the screen while the options and the
// dictionaries load. It shows "splash.bmp" from the program's folder when there is one, else a picture of
// its own, and sizes itself to the picture.

#include <QPixmap>
#include <QWidget>

class QLabel;

namespace wf {

class TfrmIntro : public QWidget {
public:
    // The designed size of the picture.
    static constexpr int PictureWidth = 283;
    static constexpr int PictureHeight = 400;

    explicit TfrmIntro(QWidget* parent = nullptr);

    // The picture of its own: the product's name and the loading notice on a plain ground.
    static QPixmap AuthoredPicture();
    // Loads the picture from the file (when it exists and reads as an image) and fits the window to it.
    bool LoadPicture(const QString& fileName);
    // Shows the window at once and paints it before returning, so it stands during a long load.
    void ShowAndPaint();

private:
    QLabel* imgWinieta;
};

} // namespace wf
