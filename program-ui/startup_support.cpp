/*
 * Finds the folder with the dictionary files and supplies the program icon at start-up. The folder
 * search looks at the disk on each call and ends with the program's own folder, so the caller gets
 * a path even when no dictionaries are found. The icon is taken from the desktop theme, then from
 * the shared pictures, then from a drawing painted here at several sizes.
 */
#include "program-ui/startup_support.h"

#include "foundation/product/app_functions.h"
#include "foundation/product/program_modes.h"
#include "program-ui/trans_images.h"

#include <QDir>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace wf {

namespace {

// A folder that does not exist gives an empty list and so counts as holding none.
bool holdsDictionaries(const QString& folder) {
    return !QDir(folder).entryList({QStringLiteral("*.sg"), QStringLiteral("*.so")}, QDir::Files).isEmpty();
}

// The icon drawn at one size: the two speech panes of the program's picture on a rounded square.
QPixmap drawnIcon(int size) {
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The coordinates below lie on a 64-unit grid: at size 16 the factor is 0.25, and the 60-unit
    // square becomes 15 pixels wide.
    painter.scale(size / 64.0, size / 64.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x1d, 0x35, 0x57));
    painter.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
    painter.setBrush(QColor(0xf1, 0xfa, 0xee));
    painter.drawRoundedRect(QRectF(9, 11, 32, 22), 5, 5);
    QPainterPath tail;
    tail.moveTo(15, 32);
    tail.lineTo(13, 40);
    tail.lineTo(23, 32);
    painter.drawPath(tail);
    // Painted second so that this pane covers the first where they overlap, x 25 to 41 and y 29 to
    // 33.
    painter.setBrush(QColor(0xe6, 0x39, 0x46));
    painter.drawRoundedRect(QRectF(25, 29, 30, 22), 5, 5);
    QPainterPath answer;
    answer.moveTo(47, 50);
    answer.lineTo(50, 57);
    answer.lineTo(40, 50);
    painter.drawPath(answer);
    painter.setPen(QPen(QColor(0x1d, 0x35, 0x57), 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(14, 18.5), QPointF(35, 18.5));
    painter.drawLine(QPointF(14, 25.5), QPointF(29, 25.5));
    painter.setPen(QPen(QColor(0xf1, 0xfa, 0xee), 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(30, 36.5), QPointF(50, 36.5));
    painter.drawLine(QPointF(30, 43.5), QPointF(44, 43.5));
    return picture;
}

} // namespace

QString FindProgramDataFolder(const QString& programFolder) {
    if (holdsDictionaries(programFolder)) return programFolder;
    // From /opt/app/bin this gives /opt/app/share/wrenfield; cleanPath leaves no slash at the end,
    // hence the one added on return.
    const QString installed = QDir::cleanPath(programFolder + QStringLiteral("/../share/wrenfield"));
    if (holdsDictionaries(installed)) return installed + u'/';
    return programFolder;
}

QIcon ProgramIcon() {
    // The icon named by the program's instance code among the shared pictures, else the drawing here.
    const QIcon resource = LoadApplicationIcon(AppFunctions().GetInstanceCode(ProgramMode(), 0));
    if (!resource.isNull()) return QIcon::fromTheme(QStringLiteral("wrenfield"), resource);
    QIcon drawn;
    for (const int size : {16, 24, 32, 48, 64, 128})
        drawn.addPixmap(drawnIcon(size));
    return QIcon::fromTheme(QStringLiteral("wrenfield"), drawn);
}

} // namespace wf
