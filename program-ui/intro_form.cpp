/*
 * Fills a frameless splash window with one picture and shows it before a long load begins. The
 * constructor tries splash.bmp through LoadPicture and, when that returns false, falls back to
 * AuthoredPicture, which is painted in code; either way the window ends with a fixed size.
 * ShowAndPaint then centres the window by that size and gets it on screen without waiting for the
 * event loop.
 */
#include "program-ui/intro_form.h"

#include "foundation/product/app_functions.h"
#include "foundation/product/gui_texts.h"
#include "foundation/product/product_record.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/text/text_scanning.h"
#include "program-ui/interface_texts.h"

#include <QApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QVBoxLayout>

namespace wf {

TfrmIntro::TfrmIntro(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    // The caption a window list shows while it is up.
    setWindowTitle(QStringLiteral("Wczytywanie słowników"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 3);
    imgWinieta = new QLabel(this);
    imgWinieta->setObjectName(QStringLiteral("imgWinieta"));
    imgWinieta->setScaledContents(false);
    layout->addWidget(imgWinieta);
    const QString splash = GetProgramFolder() + QStringLiteral("splash.bmp");
    if (!LoadPicture(splash)) {
        imgWinieta->setPixmap(AuthoredPicture());
        imgWinieta->setFixedSize(PictureWidth, PictureHeight);
        setFixedSize(PictureWidth + 4, PictureHeight + 3);
    }
}

// Returns false before touching a widget when the file is missing or unreadable, so the
// constructor can still set up the painted picture. On success the margins drop to 0, so the
// picture fills the window to its edges.
bool TfrmIntro::LoadPicture(const QString& fileName) {
    if (!QFileInfo(fileName).isFile()) return false;
    QImageReader reader(fileName);
    const QImage image = reader.read();
    if (image.isNull()) return false;
    imgWinieta->setPixmap(QPixmap::fromImage(image));
    imgWinieta->setFixedSize(image.size());
    layout()->setContentsMargins(0, 0, 0, 0);
    setFixedSize(image.size());
    return true;
}

QPixmap TfrmIntro::AuthoredPicture() {
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    // The pixmap is sized in device pixels, 566 x 800 at a ratio of 2, while the ratio set on it
    // keeps the painting below in logical units of 283 x 400.
    QPixmap picture(QSize(PictureWidth, PictureHeight) * ratio);
    picture.setDevicePixelRatio(ratio);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);

    // A deep blue ground fading into evening teal.
    QLinearGradient ground(0, 0, 0, PictureHeight);
    ground.setColorAt(0.0, QColor(0x1d, 0x35, 0x57));
    ground.setColorAt(1.0, QColor(0x1f, 0x6f, 0x78));
    painter.fillRect(QRect(0, 0, PictureWidth, PictureHeight), ground);

    // The emblem: two speech panes, the second answering the first.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xf1, 0xfa, 0xee));
    painter.drawRoundedRect(QRectF(58, 70, 120, 84), 14, 14);
    // Filling closes an open path by itself, so three points make the tail. Its upper ends, at y
    // 150 and 152, lie inside the pane, which reaches down to 154, so no gap shows.
    QPainterPath tail;
    tail.moveTo(86, 150);
    tail.lineTo(78, 178);
    tail.lineTo(110, 152);
    painter.drawPath(tail);
    painter.setBrush(QColor(0xe6, 0x39, 0x46));
    // Painted after the first pane, so it covers the area they share, x 120 to 178 and y 126 to
    // 154.
    painter.drawRoundedRect(QRectF(120, 126, 106, 76), 14, 14);
    QPainterPath answer;
    answer.moveTo(198, 198);
    answer.lineTo(208, 224);
    answer.lineTo(176, 200);
    painter.drawPath(answer);
    painter.setPen(QPen(QColor(0x1d, 0x35, 0x57), 6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(80, 100), QPointF(154, 100));
    painter.drawLine(QPointF(80, 124), QPointF(134, 124));
    painter.setPen(QPen(QColor(0xf1, 0xfa, 0xee), 6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(142, 154), QPointF(204, 154));
    painter.drawLine(QPointF(142, 176), QPointF(186, 176));

    // The name and the notice.
    QFont title = QApplication::font();
    title.setPointSizeF(18);
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(QColor(0xf1, 0xfa, 0xee));
    painter.drawText(QRect(0, 246, PictureWidth, 34), Qt::AlignCenter, QStringLiteral("Wrenfield"));
    QFont edition = QApplication::font();
    edition.setPointSizeF(10);
    painter.setFont(edition);
    painter.setPen(QColor(0xa8, 0xda, 0xdc));
    painter.drawText(QRect(0, 282, PictureWidth, 22), Qt::AlignCenter,
                     AppFunctions().GetVersionText(false).trimmed());
    painter.setPen(QColor(0xf1, 0xfa, 0xee));
    painter.drawText(QRect(12, PictureHeight - 56, PictureWidth - 24, 40), Qt::AlignCenter | Qt::TextWordWrap,
                     InterfaceText(TGuiText::LoadingData));
    return picture;
}

void TfrmIntro::ShowAndPaint() {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // The available area leaves out task bars. For an area of 1920 x 1040 at 0,0 and a 283 x
        // 400 window, the centre 959,519 gives the position 818,319.
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    show();
    raise();
    // show alone would leave the painting to a later round of the event loop. repaint draws at
    // once, and processEvents handles pending window events while clicks and keys stay queued.
    repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace wf
