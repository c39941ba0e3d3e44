/*
 * Derives the proposed target name in two steps: an extension outside the kept formats is replaced
 * by ".txt", then the suffix goes in before the last dot of the file name.
 */
#include "file-translator/target_names.h"

#include "foundation/encodings/language_names.h"

#include <algorithm>

namespace wf {

QString ProposeTargetName(const QString& source, const QString& suffix, const TFormatSet& keptFormats) {
    QString target = source;
    const int format = FileFormatOfExtension(source);
    // The range is checked first, so test is not asked about a format outside the set.
    if (format < 0 || format >= int(keptFormats.size()) || !keptFormats.test(size_t(format))) {
        const qsizetype dot = target.lastIndexOf(u'.');
        const qsizetype delimiter = std::max(target.lastIndexOf(u'/'), target.lastIndexOf(u'\\'));
        // In "C:\a.b\notes" the dot is at 4 and the last delimiter at 6, so nothing is cut.
        if (dot > delimiter) target.truncate(dot);
        target += QStringLiteral(".txt");
    }
    for (qsizetype i = target.size() - 1; i >= 0; --i) {
        const QChar c = target[i];
        if (c == u'.') return target.insert(i, suffix);
        if (c == u'/' || c == u'\\') break;
    }
    return target + suffix;
}

} // namespace wf
