/*
 * Paints the icon lists at run time from SVG resources and finds the index of a picture in tables
 * read from tab-separated resource files. tables() loads the files once, and both the index
 * lookups and buildList work from the same rows, so an index from a lookup fits the list of its
 * size. Image() joins the two and turns an index outside the list into an empty icon. The lists
 * are built on first use and hold pixmaps, so the GUI application must exist before one is asked
 * for. The combo box fillers put all this together for the settings' pairs and languages.
 */
#include "program-ui/trans_images.h"

#include "foundation/language/language_table.h"
#include "foundation/product/language_pairs.h"
#include "foundation/settings/trans_settings.h"

#include <QComboBox>
#include <QFile>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

#include <algorithm>

namespace wf {

namespace {

constexpr const char* kImages = ":/program_ui/images/";

// The tables are hashes, which keep no row order and one entry per key. buildList therefore reads
// the pair file again where the order of the rows matters.
struct TImageTables {
    // (source << 8 | target) -> (small, standard)
    QHash<int, std::pair<int, int>> Pairs;
    // language -> (code, small, standard)
    struct Flag {
        QString Code;
        // -1 means no picture. A language missing from the table yields a default Flag, so it has
        // an empty code and no index.
        int Small = -1;
        int Standard = -1;
    };
    QHash<int, Flag> Flags;
    QHash<int, int> Pages;
};

// The rows of a table file: blank-free fields separated by tabs; "#" lines are comments.
QList<QStringList> readRows(const QString& name) {
    QList<QStringList> rows;
    QFile file(QString::fromLatin1(kImages) + name);
    // A file that cannot be opened counts as one without rows, and the lookups then give their
    // defaults.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return rows;
    QTextStream stream(&file);
    while (!stream.atEnd()) {
        // Trimming also takes off tabs at the end of the line, so a row whose last fields are
        // empty comes out shorter and can fail the size checks of the callers.
        const QString line = stream.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        rows.append(line.split(u'\t'));
    }
    return rows;
}

// A column beyond the row reads as an empty string, which is no number and so gives -1 like any
// unreadable field.
int number(const QStringList& row, int column) {
    bool ok = false;
    const int value = row.value(column).toInt(&ok);
    return ok ? value : -1;
}

const TImageTables& tables() {
    static const TImageTables loaded = [] {
        TImageTables t;
        // The key holds the source above the low eight bits and the target in them: source 3 and
        // target 5 give 3 << 8 | 5 = 773. Of two rows for the same pair the later one stays.
        for (const QStringList& row : readRows(QStringLiteral("pair_icons.tsv")))
            if (row.size() >= 4)
                t.Pairs.insert(number(row, 0) << 8 | number(row, 1), {number(row, 2), number(row, 3)});
        for (const QStringList& row : readRows(QStringLiteral("flag_icons.tsv")))
            if (row.size() >= 4) t.Flags.insert(number(row, 0), {row[1], number(row, 2), number(row, 3)});
        for (const QStringList& row : readRows(QStringLiteral("options_page_icons.tsv")))
            if (row.size() >= 2) t.Pages.insert(number(row, 0), number(row, 1));
        return t;
    }();
    return loaded;
}

// An SVG drawing of the resources rendered into a rectangle of the painter.
void drawSvg(QPainter& painter, const QString& name, const QRectF& rect) {
    QSvgRenderer renderer(QString::fromLatin1(kImages) + name);
    // A missing or broken drawing leaves the rectangle as it was, so callers need no check of
    // their own.
    if (renderer.isValid()) renderer.render(&painter, rect);
}

QPixmap blank(int size) {
    QPixmap picture(size, size);
    // A new pixmap has undefined contents, so it must be filled before anything is painted on it.
    picture.fill(Qt::transparent);
    return picture;
}

QString flagCode(int language) {
    return tables().Flags.value(language).Code;
}

// A flag in the middle of a square picture, with a thin frame.
QPixmap flagPicture(int language, int size) {
    QPixmap picture = blank(size);
    const QString code = flagCode(language);
    // Without a code the picture stays transparent, yet it is still a picture and not a null one.
    if (code.isEmpty()) return picture;
    QPainter painter(&picture);
    // For size 20 the flag is 14 high and the rectangle is (0.5, 3, 19, 14), centred from top to
    // bottom. The half pixel at each side leaves room for the one-pixel frame.
    const double height = size * 0.7;
    const QRectF rect(0.5, (size - height) / 2, size - 1.0, height);
    drawSvg(painter, QStringLiteral("flag_%1.svg").arg(code), rect);
    painter.setPen(QColor(0, 0, 0, 90));
    painter.drawRect(rect);
    return picture;
}

// A pair: the source's flag at the top left, the target's at the bottom right, the arrow between them.
QPixmap pairPicture(int source, int target, int size) {
    QPixmap picture = blank(size);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // For size 20 a flag is 13.6 wide and about 9.1 high. The back one starts at (0, 0) and the
    // front one at about (6.4, 10.9), so both reach their corners exactly.
    const double width = size * 0.68;
    const double height = width * 2 / 3;
    const QRectF back(0, 0, width, height);
    const QRectF front(size - width, size - height, width, height);
    const auto flag = [&](int language, const QRectF& rect) {
        const QString code = flagCode(language);
        // A language without a code gets a grey block, which is what makes pairPicture(-1, -1) a
        // neutral picture.
        if (code.isEmpty())
            painter.fillRect(rect, QColor(0xb0, 0xb0, 0xb0));
        else
            drawSvg(painter, QStringLiteral("flag_%1.svg").arg(code), rect);
        painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 0.8));
        painter.setBrush(Qt::NoBrush);
        // Half the pen's width of 0.8 is taken off each side, so the frame does not run over the
        // edge of the picture.
        painter.drawRect(rect.adjusted(0.4, 0.4, -0.4, -0.4));
    };
    flag(source, back);
    // A light edge keeps the front flag apart from the back one.
    painter.fillRect(front.adjusted(-1, -1, 0, 0), Qt::white);
    flag(target, front);
    // The arrow goes into the free bottom left corner: for size 20 it is 8.4 wide and starts at
    // (0, 11.6). It is drawn last because it reaches over the left edge of the front flag.
    const double arrow = size * 0.42;
    drawSvg(painter, QStringLiteral("arrow.svg"), QRectF(0, size - arrow, arrow, arrow));
    return picture;
}

QPixmap svgPicture(const QString& name, int size) {
    QPixmap picture = blank(size);
    QPainter painter(&picture);
    drawSvg(painter, name, QRectF(0, 0, size, size));
    return picture;
}

QPixmap busyPicture(int size) {
    return svgPicture(QStringLiteral("busy.svg"), size);
}

// A list: pair pictures first (the first pair of a doubled index keeps it), then the flags.
std::vector<QIcon> buildList(bool standard) {
    const int size = standard ? TdmTrans::StandardSize : TdmTrans::SmallSize;
    std::vector<QIcon> list;
    // Grows the list up to the index, so indexes may come in any order; the gaps stay null icons.
    // A negative index means no picture and is passed over.
    const auto put = [&list](int index, const QPixmap& picture) {
        if (index < 0) return;
        if (size_t(index) >= list.size()) list.resize(size_t(index) + 1);
        list[size_t(index)] = QIcon(picture);
    };
    const TImageTables& t = tables();
    // In table order, so the first of two pairs sharing an index keeps it.
    for (const QStringList& row : readRows(QStringLiteral("pair_icons.tsv"))) {
        if (row.size() < 4) continue;
        const int index = number(row, standard ? 3 : 2);
        // A null icon marks a place still free. A row whose index is taken is skipped before its
        // picture is painted.
        if (index < 0 || (size_t(index) < list.size() && !list[size_t(index)].isNull())) continue;
        put(index, pairPicture(number(row, 0), number(row, 1), size));
    }
    // Flags are put in without that test, so a flag replaces a pair picture at the same index.
    for (auto it = t.Flags.cbegin(); it != t.Flags.cend(); ++it)
        put(standard ? it->Standard : it->Small, flagPicture(it.key(), size));
    // These fixed indexes come last and replace whatever the tables put there. A table row that
    // uses one of them would show the wrong picture in the standard list.
    if (standard) {
        put(TdmTrans::BusyIconIndex, busyPicture(size));
        put(TdmTrans::SideBySideViewIndex, svgPicture(QStringLiteral("view_side_by_side.svg"), size));
        put(TdmTrans::OneAboveOtherViewIndex, svgPicture(QStringLiteral("view_one_above_other.svg"), size));
    }
    // Makes sure that element 0 exists for the next step, even when the tables gave nothing.
    if (list.empty()) list.resize(1);
    // Index 0 (a pair without a picture of its own): a neutral one.
    if (list[0].isNull()) list[0] = QIcon(pairPicture(-1, -1, size));
    return list;
}

// The options pages' pictures: the desktop theme's, else a drawing of our own.
std::vector<QIcon> buildOptionsList() {
    // The position in this array is the index in the options list, which the page table refers to.
    // The loop below runs to 8, so a new name needs a new bound as well.
    static const char* const themeNames[] = {
        "system-run",                             // work mode
        "x-office-document",                      // kind of text
        "accessories-dictionary",                 // translation
        "preferences-desktop",                    // preferences
        "format-text-direction-ltr",              // grammar
        "input-keyboard",                         // keyboard
        "preferences-desktop-keyboard-shortcuts", // hot key
        "audio-volume-high",                      // speech
    };
    std::vector<QIcon> list;
    // Each fallback is a blue rounded square with the position counted from 1, so the first entry
    // shows "1".
    for (int i = 0; i < 8; ++i) {
        QPixmap drawn = blank(TdmTrans::OptionsSize);
        QPainter painter(&drawn);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor(0x2f, 0x6d, 0xb5));
        painter.setPen(Qt::NoPen);
        painter.drawRoundedRect(QRectF(3, 3, 26, 26), 5, 5);
        painter.setPen(Qt::white);
        QFont font;
        font.setPixelSize(16);
        font.setBold(true);
        painter.setFont(font);
        painter.drawText(QRectF(3, 3, 26, 26), Qt::AlignCenter, QString::number(i + 1));
        // Painting has to be finished before the pixmap is handed on to the icon.
        painter.end();
        // The drawn picture is used when the desktop theme has no icon of this name.
        list.push_back(QIcon::fromTheme(QString::fromLatin1(themeNames[i]), QIcon(drawn)));
    }
    return list;
}

} // namespace

int TdmTrans::GetPairSmallIconIndex(int source, int target) {
    // Source 130 is looked up as 2, so with target 5 the key is 2 << 8 | 5 = 517. An unknown pair
    // gives index 0, where buildList makes sure there is a picture.
    return tables().Pairs.value((source % 128) << 8 | target, {0, 0}).first;
}

int TdmTrans::GetPairStandardIconIndex(int source, int target, bool busy) {
    // Comes before the lookup, so the busy picture shows for unknown pairs too.
    if (busy) return BusyIconIndex;
    return tables().Pairs.value((source % 128) << 8 | target, {0, 0}).second;
}

int TdmTrans::GetDirectionIconIndex(int pair, bool busy) {
    return GetPairStandardIconIndex(PairSourceLanguage(pair), PairTargetLanguage(pair), busy);
}

int TdmTrans::GetLanguageSmallIconIndex(int language) {
    return tables().Flags.contains(language) ? tables().Flags.value(language).Small : -1;
}

int TdmTrans::GetLanguageStandardIconIndex(int language) {
    return tables().Flags.contains(language) ? tables().Flags.value(language).Standard : -1;
}

int TdmTrans::GetOptionsPageIconIndex(int page) {
    return tables().Pages.value(page, -1);
}

const std::vector<QIcon>& TdmTrans::SmallImages() {
    // Built on the first call and kept until the program ends, so the reference stays valid and
    // later calls cost nothing.
    static const std::vector<QIcon> list = buildList(false);
    return list;
}

const std::vector<QIcon>& TdmTrans::StandardImages() {
    static const std::vector<QIcon> list = buildList(true);
    return list;
}

const std::vector<QIcon>& TdmTrans::OptionsImages() {
    static const std::vector<QIcon> list = buildOptionsList();
    return list;
}

QIcon TdmTrans::Image(const std::vector<QIcon>& list, int index) {
    // The test for a negative index must come first, since the cast to size_t would turn -1 into a
    // huge number. The language and page lookups do return -1.
    return index >= 0 && size_t(index) < list.size() ? list[size_t(index)] : QIcon();
}

bool TdmTrans::LoadFlagBitmap(int language, QPixmap& bitmap) {
    const QString code = flagCode(language);
    if (code.isEmpty()) return false;
    // Painted on a picture of its own and assigned at the end. Unlike the flags of the lists, this
    // one fills the whole 30 by 20 and has no frame.
    QPixmap picture(30, 20);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    drawSvg(painter, QStringLiteral("flag_%1.svg").arg(code), QRectF(0, 0, 30, 20));
    painter.end();
    bitmap = picture;
    return true;
}

bool TdmTrans::GetOptionsPageIcon(int page, QPixmap& bitmap) {
    // A page without an index gives -1, Image() answers with an empty icon, and the caller's
    // bitmap stays as it is.
    const QIcon icon = Image(OptionsImages(), GetOptionsPageIconIndex(page));
    if (icon.isNull()) return false;
    bitmap = icon.pixmap(OptionsSize, OptionsSize);
    return !bitmap.isNull();
}

void FillLanguagePairCombo(QComboBox& box) {
    box.clear();
    QStringList indexes;
    if (TransSettings) {
        const TTranslationPairs& pairs = TransSettings->Pairs;
        for (int i = 0; i < pairs.Count(); ++i) {
            const TTranslationPairItem* item = pairs.GetItem(i);
            // Skipped before anything is added, so the rows of the box and the entries of the
            // index list keep matching one to one.
            if (!item) continue;
            const int index = TdmTrans::GetPairSmallIconIndex(PairSourceLanguage(item->Pair),
                                                              PairTargetLanguage(item->Pair));
            box.addItem(TdmTrans::Image(TdmTrans::SmallImages(), index), GetPairDisplayName(item->Pair),
                        int(item->Pair));
            indexes << QString::number(index);
        }
        box.setMaxVisibleItems(std::max(pairs.Count(), 1));
    }
    // Set without settings as well, so the property of an emptied box does not keep old indexes.
    box.setProperty("imageIndexes", indexes);
}

void FillLanguageCombo(QComboBox& box) {
    box.clear();
    QStringList indexes;
    if (TransSettings) {
        const std::vector<int> languages = TransSettings->PairLanguages.Languages();
        for (int language : languages) {
            // "POLSKI" becomes "Polski". The test for an empty name is needed because there is no
            // first letter to replace.
            QString name = LangConsts(language).NativeName.toLower();
            if (!name.isEmpty()) name[0] = name[0].toUpper();
            // A language without a flag gives -1: its row has an empty icon, and "-1" goes into
            // the index list.
            const int index = TdmTrans::GetLanguageStandardIconIndex(language);
            box.addItem(TdmTrans::Image(TdmTrans::StandardImages(), index), name, language);
            indexes << QString::number(index);
        }
        box.setMaxVisibleItems(std::max(int(languages.size()), 1));
    }
    box.setProperty("imageIndexes", indexes);
}

QIcon LoadApplicationIcon(const QString& name) {
    if (name.isEmpty()) return QIcon();
    const QString path = QString::fromLatin1(kImages) + name.toLower() + QStringLiteral(".svg");
    // Without this test an unknown name would give an icon made of transparent pictures instead of
    // a null one.
    if (!QFile::exists(path)) return QIcon();
    QIcon icon;
    // Each size is rendered from the drawing itself, so small and large icons are not scaled from
    // one bitmap.
    for (int size : {16, 24, 32, 48, 64, 128}) {
        QPixmap picture = blank(size);
        QPainter painter(&picture);
        drawSvg(painter, name.toLower() + QStringLiteral(".svg"), QRectF(0, 0, size, size));
        painter.end();
        icon.addPixmap(picture);
    }
    return icon;
}

void LoadBitmapResource(QPixmap& bitmap, const QString& name) {
    if (name.isEmpty()) return;
    const QString base = QString::fromLatin1(kImages) + name.toLower();
    // An SVG drawing takes precedence over a PNG of the same name. If it exists but cannot be
    // read, the bitmap stays unchanged and the PNG is not tried.
    if (QFile::exists(base + QStringLiteral(".svg"))) {
        QSvgRenderer renderer(base + QStringLiteral(".svg"));
        if (!renderer.isValid()) return;
        // The drawing's own default size decides the size of the picture, not the size of the
        // bitmap passed in.
        QPixmap picture(renderer.defaultSize());
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        renderer.render(&painter);
        painter.end();
        bitmap = picture;
    } else if (QFile::exists(base + QStringLiteral(".png"))) {
        QPixmap picture(base + QStringLiteral(".png"));
        if (!picture.isNull()) bitmap = picture;
    }
}

} // namespace wf
