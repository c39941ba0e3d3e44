/*
 * Paints the language flags and the installation splash picture in code, so no image files are
 * loaded. LoadFlagBitmap picks bands, the union flag or a lettered grey field by language and puts
 * the same frame around each. LoadSplashInstallBitmap places its parts from top to bottom, each
 * measured from the one above, so the picture adapts to the size asked for. Both return a QPixmap,
 * which needs a running GUI application.
 */
#include "program-ui/install_pictures.h"

#include "foundation/language/language_table.h"
#include "foundation/product/product_record.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace wf {

namespace {

// Horizontal or vertical bands of equal size.
void paintBands(QPainter& painter, const QRect& area, std::initializer_list<QColor> colours, bool vertical) {
    const int count = static_cast<int>(colours.size());
    int index = 0;
    for (const QColor& colour : colours) {
        QRect band;
        if (vertical) {
            // Both edges are computed from the whole width instead of adding up a rounded band
            // width, so neighbours meet exactly and the last band reaches the end. A width of 20
            // in three bands gives edges 0, 6, 13 and 20, that is widths of 6, 7 and 7.
            const int left = area.left() + area.width() * index / count;
            const int right = area.left() + area.width() * (index + 1) / count;
            band = QRect(left, area.top(), right - left, area.height());
        } else {
            const int top = area.top() + area.height() * index / count;
            const int bottom = area.top() + area.height() * (index + 1) / count;
            band = QRect(area.left(), top, area.width(), bottom - top);
        }
        painter.fillRect(band, colour);
        ++index;
    }
}

// The flag of the United Kingdom, simplified to the sizes of a button picture.
void paintUnionFlag(QPainter& painter, const QRectF& area) {
    const QColor blue(0x01, 0x21, 0x69);
    const QColor red(0xc8, 0x10, 0x2e);
    painter.fillRect(area, blue);
    // The clip, pen, brush and antialiasing set here must not reach the frame the caller draws
    // afterwards.
    painter.save();
    painter.setClipRect(area);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // All widths are in sixteenths of the height, so the proportions hold at any size.
    const qreal unit = area.height() / 16.0;
    auto diagonals = [&](const QColor& colour, qreal width) {
        painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(area.topLeft(), area.bottomRight());
        painter.drawLine(area.bottomLeft(), area.topRight());
    };
    // The order makes the layers: white diagonals, narrower red ones on top, then the upright
    // cross over both in the same way. On a field 16 high the white cross is 5.6 wide and the red
    // one 3.2, leaving 1.2 of white on each side.
    diagonals(Qt::white, 3.4 * unit);
    diagonals(red, 1.2 * unit);
    const QPointF centre = area.center();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(area.left(), centre.y() - 2.8 * unit, area.width(), 5.6 * unit));
    painter.drawRect(QRectF(centre.x() - 2.8 * unit, area.top(), 5.6 * unit, area.height()));
    painter.setBrush(red);
    painter.drawRect(QRectF(area.left(), centre.y() - 1.6 * unit, area.width(), 3.2 * unit));
    painter.drawRect(QRectF(centre.x() - 1.6 * unit, area.top(), 3.2 * unit, area.height()));
    painter.restore();
}

} // namespace

QPixmap LoadFlagBitmap(int language) {
    QPixmap pixmap(FlagWidth, FlagHeight);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // One pixel is left free on every side for the frame drawn at the end.
    const QRect field(1, 1, FlagWidth - 2, FlagHeight - 2);
    switch (language) {
    case LanguagePolish: paintBands(painter, field, {Qt::white, QColor(0xdc, 0x14, 0x3c)}, false); break;
    case LanguageEnglish: paintUnionFlag(painter, field); break;
    case LanguageGerman:
        paintBands(painter, field, {Qt::black, QColor(0xdd, 0x00, 0x00), QColor(0xff, 0xce, 0x00)}, false);
        break;
    case LanguageFrench:
        paintBands(painter, field, {QColor(0x00, 0x23, 0x95), Qt::white, QColor(0xed, 0x29, 0x39)}, true);
        break;
    case LanguageItalian:
        paintBands(painter, field, {QColor(0x00, 0x92, 0x46), Qt::white, QColor(0xce, 0x2b, 0x37)}, true);
        break;
    case LanguageSpanish:
        // Yellow is listed twice because the bands are equal: four quarters make the middle stripe
        // twice as high as each red one.
        paintBands(painter, field,
                   {QColor(0xaa, 0x15, 0x1b), QColor(0xf1, 0xbf, 0x00), QColor(0xf1, 0xbf, 0x00),
                    QColor(0xaa, 0x15, 0x1b)},
                   false);
        break;
    case LanguageRussian:
        paintBands(painter, field, {Qt::white, QColor(0x00, 0x39, 0xa6), QColor(0xd5, 0x2b, 0x1e)}, false);
        break;
    default: {
        // A language without a flag of its own gets its two-letter code in capitals on grey.
        painter.fillRect(field, QColor(0xd0, 0xd0, 0xd0));
        QFont font = painter.font();
        font.setPixelSize(FlagHeight - 6);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(field, Qt::AlignCenter, LangConsts(language).Code2.toUpper());
        break;
    }
    }
    painter.setPen(QColor(0x60, 0x60, 0x60));
    painter.setBrush(Qt::NoBrush);
    // The one-pixel pen makes this rectangle cover the full FlagWidth by FlagHeight, just outside
    // the field.
    painter.drawRect(QRect(0, 0, FlagWidth - 1, FlagHeight - 1));
    return pixmap;
}

QPixmap LoadSplashInstallBitmap(const QSize& size) {
    // An invalid or empty size falls back to 137 by 339.
    QPixmap pixmap(size.isValid() && !size.isEmpty() ? size : QSize(137, 339));
    const QRectF area(pixmap.rect());
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QLinearGradient ground(area.topLeft(), area.bottomLeft());
    ground.setColorAt(0.0, QColor(0x1d, 0x35, 0x57));
    ground.setColorAt(1.0, QColor(0x45, 0x7b, 0x9d));
    painter.fillRect(area, ground);

    // The product's mark: two speech bubbles, as in the programs' icon, in a square near the top.
    const qreal side = std::min(area.width() * 0.7, 96.0);
    // The mark is drawn in a square of 64 units. At a width of 137 its side is 95.9 pixels, just
    // under the limit of 96, and the scale is about 1.5.
    const qreal scale = side / 64.0;
    painter.save();
    // Moving before scaling keeps the offset in pixels; the other way round it would be multiplied
    // by the scale.
    painter.translate((area.width() - side) / 2.0, area.height() * 0.12);
    painter.scale(scale, scale);
    const QColor light(0xf1, 0xfa, 0xee);
    const QColor red(0xe6, 0x39, 0x46);
    const QColor dark(0x1d, 0x35, 0x57);
    painter.setPen(Qt::NoPen);
    painter.setBrush(light);
    painter.drawRoundedRect(QRectF(9, 11, 32, 22), 5, 5);
    // The tail starts at 32, one unit inside the bubble that ends at 33, so no gap shows between
    // them. The red bubble's tail overlaps in the same way.
    painter.drawPolygon(QPolygonF({QPointF(15, 32), QPointF(13, 40), QPointF(23, 32)}));
    painter.setBrush(red);
    // Drawn after the light bubble, the red one covers the corner where the two overlap.
    painter.drawRoundedRect(QRectF(25, 29, 30, 22), 5, 5);
    painter.drawPolygon(QPolygonF({QPointF(47, 50), QPointF(50, 57), QPointF(40, 50)}));
    painter.setPen(QPen(dark, 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(14, 18.5), QPointF(35, 18.5));
    painter.drawLine(QPointF(14, 25.5), QPointF(29, 25.5));
    painter.setPen(QPen(light, 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(30, 36.5), QPointF(50, 36.5));
    painter.drawLine(QPointF(30, 43.5), QPointF(44, 43.5));
    // From here on coordinates are pixels of the whole picture again.
    painter.restore();

    // The name below it, and a thin line in the mark's red.
    const qreal nameTop = area.height() * 0.12 + side + 14;
    QFont font = painter.font();
    font.setBold(true);
    // The letters grow with the width but never fall below 12 pixels; a width of 137 gives 18.
    font.setPixelSize(std::max(12, static_cast<int>(area.width() / 7.5)));
    painter.setFont(font);
    painter.setPen(light);
    const QRectF nameArea(0, nameTop, area.width(), font.pixelSize() * 1.6);
    painter.drawText(nameArea, Qt::AlignHCenter | Qt::AlignVCenter, CurrentAppConst().ProductName);
    painter.setPen(QPen(red, 2));
    // At the fallback size the name area runs from about 150.6 to 179.4, so the line lies at about
    // 183.4, across the middle half of the width.
    const qreal lineY = nameArea.bottom() + 4;
    painter.drawLine(QPointF(area.width() * 0.25, lineY), QPointF(area.width() * 0.75, lineY));
    return pixmap;
}

} // namespace wf
