/*
 * Turns the installed set of document converters into filter strings, extension lists, name lists
 * and a single converter looked up by name. Each routine asks the installed set again, so nothing
 * is cached here and a newly installed set counts from the next call. The base class defaults let
 * a set implement only the pure virtual methods; its entries then carry a name alone.
 */
#include "foundation/ui/text_converters.h"

#include <QDir>

namespace wf {

namespace {
// Every routine compares with this value only, so any other kind is treated as export.
constexpr int KindImport = 1;
}

QList<TTextConverterInfo> TextConverters::Converters(bool import) const {
    QList<TTextConverterInfo> converters;
    for (const QString& name : ConverterNames(import)) converters.append({name, QString(), QString()});
    return converters;
}

bool TextConverters::IsFormatCorrect(const QString&, const QString&) const { return false; }

QString BuildConverterFilter(int kind) {
    QStringList parts;
    for (const TTextConverterInfo& converter : InstalledTextConverters().Converters(kind == KindImport)) {
        QString mask = QStringLiteral("*.") + converter.Extensions;
        if (kind == KindImport) {
            // "*.doc dot" becomes "*.doc;*.dot" here, while export cuts it at the blank to
            // "*.doc". Extensions must be separated by single blanks, since a double one would
            // leave an empty "*." in the mask.
            mask.replace(u' ', QLatin1String(";*."));
        } else {
            const qsizetype blank = mask.indexOf(u' ');
            if (blank >= 0) mask.truncate(blank);
        }
        parts << converter.Name + QStringLiteral(" (") + mask + QStringLiteral(")|") + mask;
    }
    return parts.join(u'|');
}

QString ListConverterExtensions(int kind) {
    QString text;
    for (const TTextConverterInfo& converter : InstalledTextConverters().Converters(kind == KindImport)) {
        // Leading blanks are skipped; a converter without extensions gives a line with just ".".
        text += u'.' + converter.Extensions.section(u' ', 0, 0, QString::SectionSkipEmpty) + QStringLiteral("\r\n");
    }
    return text;
}

bool ListTextConverters(int kind, QStringList* list) {
    if (!list) return false;
    for (const TTextConverterInfo& converter : InstalledTextConverters().Converters(kind == KindImport))
        list->append(converter.Name);
    return true;
}

TTextConverterInfo LoadConverter(const QString& name, int kind, const QString& wordPadFolder) {
    TTextConverterInfo found;
    for (const TTextConverterInfo& converter : InstalledTextConverters().Converters(kind == KindImport)) {
        // There is no break, so the last match wins. Entries without a path are passed over, which
        // lets a set that knows only names reach the fallbacks below.
        if (converter.Name == name && !converter.Path.isEmpty()) found = converter;
    }
    if (!found.Path.isEmpty() || wordPadFolder.isEmpty()) return found;
    QString library;
    if (name.contains(QLatin1String("Word 6.0/95")) || name.contains(QLatin1String("WordPad")))
        library = QStringLiteral("mswd6_32.wpc");
    else if (name.contains(QLatin1String("Windows Write")))
        library = QStringLiteral("write32.wpc");
    // The path is only put together here; whether the library exists in the folder is not tested.
    if (!library.isEmpty()) found = {name, QString(), QDir(wordPadFolder).filePath(library)};
    return found;
}

} // namespace wf
