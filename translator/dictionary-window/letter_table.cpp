/*
 * Turns a tab-separated resource into letter strings by language and a list of glyph rows, and
 * answers queries from them. The first query triggers the load and later ones read the same
 * object. Rows keep their file order, which matters because the glyph search stops at the first
 * fit. If the resource can't be opened, both tables stay empty and queries give an empty string or
 * -1.
 */
#include "translator/dictionary-window/letter_table.h"

#include <QFile>
#include <QStringList>

#include <array>

namespace wf {

namespace {

// Language sets are quint32 masks with one bit per language, so a larger count needs wider masks
// as well as a longer array.
constexpr int LetterLanguages = 32;

struct LetterData {
    std::array<QString, LetterLanguages> Letters;
    std::vector<TLiterySlownikImage> Images;
};

// "3", "1-7", "0-13,15" or "-" as a set of language bits; false for a malformed list.
bool parseLanguageSet(const QString& text, quint32& set) {
    // "0-13,15" sets bits 0 to 13 (0x3FFF) and then bit 15 (0x8000), giving 0xBFFF. After a
    // failure the set may hold the ranges read before the bad part, so it is usable only when the
    // result is true.
    set = 0;
    if (text == u"-") return true;
    for (const QString& part : text.split(u',')) {
        const QStringList bounds = part.split(u'-');
        bool firstOk = false, lastOk = false;
        const int first = bounds.value(0).toInt(&firstOk);
        const int last = bounds.size() == 2 ? bounds.value(1).toInt(&lastOk) : first;
        if (bounds.size() == 1) lastOk = firstOk;
        // An empty part or a negative number such as "-3" fails here, since splitting at the dash
        // leaves an empty first bound that is no number. A reversed range such as "7-1" is refused
        // too.
        if (!firstOk || !lastOk || bounds.size() > 2 || first < 0 || last >= LetterLanguages || first > last)
            return false;
        for (int language = first; language <= last; ++language)
            set |= quint32(1) << language;
    }
    return true;
}

LetterData loadLetterData() {
    LetterData data;
    QFile file(QStringLiteral(":/translator_dictionary_window/letters.tsv"));
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("The letter table of the dictionary window is missing");
        return data;
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    for (const QString& raw : lines) {
        // Trimming drops a carriage return, but also trailing tabs. A last cell can't be left
        // empty: a glyph row without exclusions needs "-" there, or it has too few cells and is
        // reported as bad.
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        const QStringList cells = line.split(u'\t');
        quint32 languages = 0, excluded = 0;
        bool ok = false;
        if (cells.value(0) == u"letters" && cells.size() == 3 && parseLanguageSet(cells[1], languages)) {
            for (int language = 0; language < LetterLanguages; ++language) {
                // A later letters line replaces the letters of an earlier one for the languages
                // both name.
                if (languages & (quint32(1) << language)) data.Letters[size_t(language)] = cells[2];
            }
            continue;
        }
        if (cells.value(0) == u"glyph" && cells.size() == 5 && parseLanguageSet(cells[3], languages) &&
            parseLanguageSet(cells[4], excluded)) {
            const int glyph = cells[2].toInt(&ok);
            if (ok) {
                data.Images.push_back({cells[1], glyph, languages, excluded});
                continue;
            }
        }
        qWarning("Bad line in the letter table of the dictionary window: %s", qPrintable(line));
    }
    return data;
}

const LetterData& letterData() {
    // Loaded once on first use, with initialization that C++ makes thread-safe. A failed load is
    // kept as well and not tried again.
    static const LetterData data = loadLetterData();
    return data;
}

} // namespace

QString DictionaryLetters(int language) {
    if (language < 0 || language >= LetterLanguages) return QString();
    return letterData().Letters[size_t(language)];
}

const std::vector<TLiterySlownikImage>& LiterySlownikImages() {
    return letterData().Images;
}

int LetterGlyphIndex(const QString& letter, int language) {
    if (language < 0 || language >= LetterLanguages) return -1;
    const quint32 bit = quint32(1) << language;
    for (const TLiterySlownikImage& row : LiterySlownikImages()) {
        // An exclusion beats the language set: a row for "0-13" that excludes "3" is passed over
        // for language 3, and the search goes on to later rows.
        if (row.Letter == letter && (row.Languages & bit) && !(row.Excluded & bit)) return row.Glyph;
    }
    return -1;
}

} // namespace wf
