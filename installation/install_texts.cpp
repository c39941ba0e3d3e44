/*
 * Looks up the installation programs' texts in a table compiled in as a Qt resource. The first
 * lookup parses the whole table and later ones index it by id and column. When the resource cannot
 * be opened the table has its full size but only empty texts, so a lookup then gives an empty text
 * instead of failing.
 */
#include "installation/install_texts.h"

#include "foundation/io/stored_text.h"
#include "foundation/language/language_table.h"
#include "foundation/product/app_functions.h"

#include <QFile>
#include <QStringList>

#include <array>
#include <vector>

namespace wf {

namespace {

constexpr int TextColumns = 7;
using TextRow = std::array<QString, TextColumns>;

// Reads the table compiled into the library: lines "id<TAB>7 texts"; "#" starts a comment line. A line
// with another number of fields or an id outside the range is skipped.
std::vector<TextRow> loadInstallTexts() {
    // One row more than the highest id, 330 in all, so that an id is its own index; row 0 stays
    // empty.
    std::vector<TextRow> table(LastInstallTextId + 1);
    QFile file(QStringLiteral(":/installation/install_texts.tsv"));
    if (!file.open(QIODevice::ReadOnly)) return table;
    const QString text = QString::fromUtf8(file.readAll());
    for (const QString& line : text.split(u'\n')) {
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        const QStringList fields = line.split(u'\t');
        // Eight fields are needed, the id and seven texts; a tab inside a text makes nine, and the
        // line is dropped.
        if (fields.size() != TextColumns + 1) continue;
        bool ok = false;
        const int id = fields[0].toInt(&ok);
        if (!ok || id < FirstInstallTextId || id > LastInstallTextId) continue;
        for (int column = 0; column < TextColumns; ++column) {
            QString value = fields[column + 1];
            // With CR LF line ends the split at LF leaves a CR on the last column.
            if (value.endsWith(u'\r')) value.chop(1);
            table[static_cast<std::size_t>(id)][static_cast<std::size_t>(column)] = value;
        }
    }
    return table;
}

const std::vector<TextRow>& installTexts() {
    // Filled on the first call; C++ guarantees that this happens once, even with several threads.
    static const std::vector<TextRow> table = loadInstallTexts();
    return table;
}

} // namespace

QString GetInstallText(int language, TInstallText text) {
    const int id = static_cast<int>(text);
    // The enum can hold None or a cast number, so the range is checked before indexing.
    if (id < FirstInstallTextId || id > LastInstallTextId) return QString();
    const int column = LanguageToTextColumn(language);
    return UnescapeLineBreaks(installTexts()[static_cast<std::size_t>(id)][static_cast<std::size_t>(column)]);
}

QString GetInstallProductName(int language) {
    return AppFunctions().GetProductTitle(language);
}

} // namespace wf
