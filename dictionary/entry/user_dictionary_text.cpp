/*
 * Turns typed or imported plain text into dictionary entries and writes entries back as text.
 * Quick-add text is cut into items, and those that cannot be read are handed back through the same
 * string. For lists, a line is built or split with the two separators of the settings, while
 * separate functions move whole lists of lines to and from disk. No state is kept between calls,
 * so both directions need the same settings to agree.
 */
#include "dictionary/entry/user_dictionary_text.h"

#include "foundation/encodings/encodings.h"
#include "foundation/io/file_routines.h"
#include "foundation/language/internal_spelling.h"
#include "foundation/language/language_table.h"
#include "foundation/text/text_primitives.h"

#include <QFile>
#include <QSaveFile>

namespace wf {

namespace {

// One pass turns four blanks into two, hence the loop until no pair is left. Tabs inside the text
// stay; trimming takes white space only from the ends.
QString cleaned(const QString& text) {
    QString result = text;
    while (result.contains(u"  "))
        result.replace(QStringLiteral("  "), QStringLiteral(" "));
    return result.trimmed();
}

} // namespace

// The position of a letter is the word class, so order matters and a letter may occur only once
// per string. The same letter can mean different classes: "r" is 0 in the default set but 5 in the
// English one.
QString QuickAddClassLetters(int languageIndex) {
    switch (languageIndex) {
    case LanguageEnglish:
    case LanguageFrench: return QStringLiteral("nvjeprcik");
    case LanguageGerman: return QStringLiteral("svadprkin");
    case LanguageItalian: return QStringLiteral("svabprcei");
    case LanguageSpanish: return QStringLiteral("svadprcei");
    case LanguageRussian: return QStringLiteral("fimhnekdx");
    default: return QStringLiteral("rcpezmswn");
    }
}

QList<TQuickAddItem> ParseQuickAddText(QString& text, int lettersLanguage, int sourceLanguage,
                                       int targetLanguage) {
    const QString letters = QuickAddClassLetters(lettersLanguage);
    QString rest = text;
    rest.replace(u'\r', u';');
    rest.replace(u'\n', u';');
    while (rest.contains(u";;"))
        rest.replace(QStringLiteral(";;"), QStringLiteral(";"));

    QList<TQuickAddItem> items;
    QString notUnderstood;
    for (const QString& item : rest.split(u';', Qt::SkipEmptyParts)) {
        const qsizetype plus = item.indexOf(u'+');
        // The length test comes before the indexing and keeps both reads in range. In
        // "house+n+dom" the first "+" is at 5 and the size is 11, so 8 < 11 holds; "n" gives class
        // 0, the word is "house" and the translation "dom". A further "+" belongs to the
        // translation.
        const bool itemForm =
            plus >= 1 && plus + 3 < item.size() && item[plus + 2] == u'+' && letters.contains(item[plus + 1]);
        if (!itemForm) {
            notUnderstood += item + u';';
            continue;
        }
        TQuickAddItem added;
        added.Word = ScriptToTranslitRuAr(item.left(plus), sourceLanguage);
        added.Translation = ScriptToTranslitRuAr(item.mid(plus + 3), targetLanguage);
        added.WordClass = int(letters.indexOf(item[plus + 1]));
        added.Text = item;
        items << added;
    }
    text = notUnderstood;
    return items;
}

// Nothing is escaped: SplitImportLine gets the same parts back only if the headword lacks the
// entry separator and the translations lack the meaning separator.
QString BuildExportLine(const QString& headword, const QStringList& translations,
                        const TDictionaryExportSettings& settings) {
    return headword + settings.EntrySeparator + translations.join(settings.MeaningSeparator);
}

bool SplitImportLine(const QString& line, const TDictionaryExportSettings& settings, QString& headword,
                     QStringList& translations) {
    translations.clear();
    // Searching for an empty separator would match at 0 and leave an empty headword, so it counts
    // as missing.
    const qsizetype at = settings.EntrySeparator.isEmpty() ? -1 : line.indexOf(settings.EntrySeparator);
    headword = cleaned(at < 0 ? line : line.left(at));
    if (at >= 0) {
        const QString rest = cleaned(line.mid(at + settings.EntrySeparator.size()));
        // Splitting at an empty separator would cut the text into single characters; here it stays
        // one translation.
        const QStringList parts =
            settings.MeaningSeparator.isEmpty() ? QStringList{rest} : rest.split(settings.MeaningSeparator);
        for (const QString& part : parts) {
            const QString translation = cleaned(part);
            if (!translation.isEmpty()) translations << translation;
        }
    }
    return !headword.isEmpty();
}

// The file is opened without text mode, so the CR LF put in here is written unchanged. The
// byte-order mark is what lets ReadDictionaryTextFile recognise UTF-8 instead of using the code
// page.
bool WriteDictionaryTextFile(const QString& path, const QStringList& lines) {
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const QByteArray bytes = EncodeTextBytes(text, TextEncoding::UTF8, QByteArray(), true);
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return CommitSaveFile(file);
}

bool ReadDictionaryTextFile(const QString& path, const QByteArray& ansiCodePage, QStringList& lines) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = file.readAll();
    // A failed read can still return some bytes, so the error is checked before the caller's list
    // is replaced.
    if (file.error() != QFileDevice::NoError) return false;
    lines = SplitTextLines(DecodeTextBytes(bytes, DetectFileEncoding(path), ansiCodePage));
    return true;
}

} // namespace wf
