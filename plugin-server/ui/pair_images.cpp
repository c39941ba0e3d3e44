/*
 * Draws the small pictures for translation pairs and maps a pair of language numbers to its
 * picture. One table drives both: SmallPairImages places a drawn icon at each table index, and
 * GetPairSmallIconIndex returns that same index, so the list and the lookup agree as long as both
 * read PairImages. Index 0 is the neutral picture for pairs the table lacks.
 */
#include "plugin-server/ui/pair_images.h"

#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace wf {

namespace {

// Language numbers of the table.
constexpr int LangPolish = 0;
// The numbers are not consecutive: 7 and 10 to 13 have no constant here, and DrawLanguageFlag
// paints such a language as a plain grey field.
constexpr int LangEnglish = 1;
constexpr int LangGerman = 2;
constexpr int LangFrench = 3;
constexpr int LangItalian = 4;
constexpr int LangSpanish = 5;
constexpr int LangPortuguese = 6;
constexpr int LangRussian = 8;
constexpr int LangHungarian = 9;
constexpr int LangChinese = 14;
constexpr int LangJapanese = 15;

// Index is a position in the list SmallPairImages returns. It must not be negative or 0, which is
// kept for the neutral picture, and two pairs with one index would overwrite each other.
struct PairImage {
    int Source;
    int Target;
    int Index;
};

// The pairs with a picture of their own and their index in the small list.
constexpr PairImage PairImages[] = {
    {LangPolish, LangEnglish, 25},     {LangPolish, LangGerman, 22},     {LangPolish, LangFrench, 24},      {LangPolish, LangItalian, 26},
    {LangPolish, LangSpanish, 23},     {LangPolish, LangRussian, 27},    {LangEnglish, LangPolish, 16},     {LangEnglish, LangGerman, 10},
    {LangEnglish, LangFrench, 30},     {LangEnglish, LangItalian, 31},   {LangEnglish, LangSpanish, 32},    {LangEnglish, LangPortuguese, 54},
    {LangEnglish, LangHungarian, 11},  {LangEnglish, LangChinese, 17},   {LangEnglish, LangJapanese, 12},   {LangGerman, LangPolish, 9},
    {LangGerman, LangEnglish, 6},      {LangGerman, LangFrench, 7},      {LangGerman, LangItalian, 8},      {LangGerman, LangSpanish, 35},
    {LangFrench, LangPolish, 15},      {LangFrench, LangEnglish, 29},    {LangFrench, LangGerman, 14},      {LangFrench, LangItalian, 41},
    {LangFrench, LangSpanish, 37},     {LangItalian, LangPolish, 20},    {LangItalian, LangEnglish, 33},    {LangItalian, LangGerman, 19},
    {LangItalian, LangFrench, 42},     {LangItalian, LangSpanish, 39},   {LangSpanish, LangPolish, 13},     {LangSpanish, LangEnglish, 34},
    {LangSpanish, LangGerman, 36},     {LangSpanish, LangFrench, 38},    {LangSpanish, LangItalian, 40},    {LangPortuguese, LangEnglish, 53},
    {LangRussian, LangPolish, 28},     {LangHungarian, LangEnglish, 18}, {LangChinese, LangEnglish, 5},     {LangJapanese, LangEnglish, 21},
};

constexpr int ImageSize = 16;

void stripes(QPainter& painter, const QRectF& rect, std::initializer_list<QColor> colours, bool vertical) {
    const int count = int(colours.size());
    int n = 0;
    for (const QColor& colour : colours) {
        QRectF part = rect;
        if (vertical) {
            part.setLeft(rect.left() + rect.width() * n / count);
            part.setWidth(rect.width() / count);
        } else {
            part.setTop(rect.top() + rect.height() * n / count);
            part.setHeight(rect.height() / count);
        }
        painter.fillRect(part, colour);
        ++n;
    }
}

QIcon pairImage(int source, int target) {
    QPixmap picture(ImageSize, ImageSize);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The two 11 by 8 flags overlap in columns 5 to 10 and rows 7 to 8. The front one ends at
    // column 15 and row 14, so both fit the 16 by 16 picture.
    const QRectF back(0, 1, 11, 8);
    const QRectF front(5, 7, 11, 8);
    const QColor frame(0x40, 0x40, 0x40);
    DrawLanguageFlag(painter, back, source);
    painter.setPen(frame);
    painter.setBrush(Qt::NoBrush);
    // An outline one pixel wide covers one pixel more than the rectangle's size, hence the -1: a
    // 10 by 7 rectangle frames 11 by 8 pixels.
    painter.drawRect(back.adjusted(0, 0, -1, -1));
    // The target's flag in front, with a light edge that keeps the two apart.
    painter.setPen(Qt::white);
    painter.drawRect(front.adjusted(-1, -1, 0, 0));
    DrawLanguageFlag(painter, front, target);
    painter.setPen(frame);
    // Relies on the empty brush set above, which DrawLanguageFlag restores; a brush left over from
    // a flag would fill the frame and hide it.
    painter.drawRect(front.adjusted(0, 0, -1, -1));
    painter.end();
    return QIcon(picture);
}

QIcon neutralImage() {
    QPixmap picture(ImageSize, ImageSize);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(QColor(0x60, 0x60, 0x60));
    painter.setBrush(QColor(0xd8, 0xd8, 0xd8));
    painter.drawRect(QRect(2, 3, 11, 9));
    painter.end();
    return QIcon(picture);
}

} // namespace

// Pen, brush and antialiasing are changed by some of the flags, so the painter's state is saved
// here and restored at the end; a case must leave through break, not return.
void DrawLanguageFlag(QPainter& painter, const QRectF& rect, int language) {
    painter.save();
    painter.setPen(Qt::NoPen);
    switch (language) {
    case LangPolish: stripes(painter, rect, {Qt::white, QColor(0xdc, 0x14, 0x3c)}, false); break;
    case LangGerman:
        stripes(painter, rect, {Qt::black, QColor(0xdd, 0x00, 0x00), QColor(0xff, 0xce, 0x00)}, false);
        break;
    case LangFrench:
        stripes(painter, rect, {QColor(0x00, 0x23, 0x95), Qt::white, QColor(0xed, 0x29, 0x39)}, true);
        break;
    case LangItalian:
        stripes(painter, rect, {QColor(0x00, 0x92, 0x46), Qt::white, QColor(0xce, 0x2b, 0x37)}, true);
        break;
    case LangSpanish:
        painter.fillRect(rect, QColor(0xaa, 0x15, 0x1b));
        // Takes a quarter off the top and the bottom: at height 8 the yellow band is 4 high
        // between red bands of 2.
        painter.fillRect(rect.adjusted(0, rect.height() / 4, 0, -rect.height() / 4), QColor(0xf1, 0xbf, 0x00));
        break;
    case LangPortuguese:
        painter.fillRect(rect, QColor(0xda, 0x29, 0x1c));
        painter.fillRect(QRectF(rect.left(), rect.top(), rect.width() * 2 / 5, rect.height()), QColor(0x04, 0x6a, 0x38));
        break;
    case LangRussian:
        stripes(painter, rect, {Qt::white, QColor(0x00, 0x39, 0xa6), QColor(0xd5, 0x2b, 0x1e)}, false);
        break;
    case LangHungarian:
        stripes(painter, rect, {QColor(0xce, 0x29, 0x39), Qt::white, QColor(0x47, 0x70, 0x50)}, false);
        break;
    case LangChinese:
        painter.fillRect(rect, QColor(0xde, 0x29, 0x10));
        painter.fillRect(QRectF(rect.left() + 1, rect.top() + 1, 3, 3), QColor(0xff, 0xde, 0x00));
        break;
    case LangJapanese: {
        painter.fillRect(rect, Qt::white);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setBrush(QColor(0xbc, 0x00, 0x2d));
        // The shorter side decides, so the disc stays round and inside: 11 by 8 gives a radius of
        // 2.4.
        const qreal radius = std::min(rect.width(), rect.height()) * 0.3;
        painter.drawEllipse(rect.center(), radius, radius);
        break;
    }
    case LangEnglish: {
        // The blue field with the white and red crosses.
        painter.fillRect(rect, QColor(0x01, 0x21, 0x69));
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(Qt::white, 2));
        painter.drawLine(rect.topLeft(), rect.bottomRight());
        painter.drawLine(rect.bottomLeft(), rect.topRight());
        painter.setRenderHint(QPainter::Antialiasing, false);
        const QPointF centre = rect.center();
        // The upright cross covers the diagonals, and the red arms, 1 wide, go last over the white
        // ones, 3 wide, leaving a white edge of 1 on each side.
        painter.fillRect(QRectF(rect.left(), centre.y() - 1.5, rect.width(), 3), Qt::white);
        painter.fillRect(QRectF(centre.x() - 1.5, rect.top(), 3, rect.height()), Qt::white);
        const QColor red(0xc8, 0x10, 0x2e);
        painter.fillRect(QRectF(rect.left(), centre.y() - 0.5, rect.width(), 1), red);
        painter.fillRect(QRectF(centre.x() - 0.5, rect.top(), 1, rect.height()), red);
        break;
    }
    default: painter.fillRect(rect, QColor(0xc8, 0xc8, 0xc8)); break;
    }
    painter.restore();
}

int GetPairSmallIconIndex(int sourceLanguage, int targetLanguage) {
    // Only the source is reduced: 129 with target 2 is looked up as 1 and 2 and gives 10. A target
    // of 130 would match nothing and give 0.
    const int source = sourceLanguage % 128;
    for (const PairImage& image : PairImages) {
        if (image.Source == source && image.Target == targetLanguage) return image.Index;
    }
    return 0;
}

std::vector<QIcon> SmallPairImages() {
    // The size follows the highest index in the table, now 54, so the list has 55 entries.
    int count = 1;
    for (const PairImage& image : PairImages)
        count = std::max(count, image.Index + 1);
    // Positions no pair uses, such as 1 to 4, keep a null icon.
    std::vector<QIcon> made(count);
    made[0] = neutralImage();
    for (const PairImage& image : PairImages)
        made[image.Index] = pairImage(image.Source, image.Target);
    return made;
}

} // namespace wf
