/*
 * Converts entries of the small dictionaries to and from their one-line text form and expands
 * category references, in functions that keep no state between calls.
 */
#include "dictionary/small_dictionaries.h"

#include <QStringList>

namespace wf {

namespace {

const QString StoredBreak = QStringLiteral("\x02\x02");
const QString LineBreak = QStringLiteral("\r\n");

} // namespace

QString NotTranslatedFlagLetters(int flags) {
    QString letters;
    // Any bit of the byte counts, so 0x0002 is stored as "W" and NotTranslatedFlagsOf reads it
    // back as 0x0001.
    if (flags & 0x00FF) letters += u'W';
    if (flags & 0xFF00) letters += u'F';
    return letters;
}

int NotTranslatedFlagsOf(const QString& value) {
    int flags = 0;
    if (value.contains(u'W')) flags |= NotTranslatedFlagW;
    if (value.contains(u'F')) flags |= NotTranslatedFlagF;
    return flags;
}

QString EncodeNoteLineBreaks(const QString& text, bool toStored) {
    QString result = text;
    if (toStored) {
        // A lone CR or LF would split the stored line in two: it is kept as a line break too.
        result.replace(LineBreak, StoredBreak);
        // The CR LF pairs are gone by now; replacing single CR and LF first would turn one CR LF
        // into two breaks.
        result.replace(u'\r', StoredBreak);
        result.replace(u'\n', StoredBreak);
    } else {
        result.replace(StoredBreak, LineBreak);
    }
    return result;
}

QString ExpandCategoryReferences(const QString& line, const CategoriesOf& categoriesOf) {
    QString s = line;
    const qsizetype equals = s.indexOf(u'=');
    if (equals < 0) return s;
    QStringList seen;
    qsizetype from = equals;
    qsizetype dollar = 0;
    while ((dollar = s.indexOf(u'$', from)) >= 0) {
        qsizetype start = dollar;
        while (start > 0 && s[start - 1] != u',' && s[start - 1] != u'=')
            --start;
        const QString reference = s.mid(start, dollar - start + 1);
        from = dollar + 1;
        if (reference == u"$" || seen.contains(reference)) continue;
        seen << reference;
        const QString categories = categoriesOf ? categoriesOf(reference) : QString();
        if (categories.isEmpty()) continue;
        s.replace(start, reference.size(), categories);
        // Going back to start lets references inside the inserted text expand too; seen ends the
        // loop when two entries name each other.
        from = start;
    }
    return s;
}

} // namespace wf
