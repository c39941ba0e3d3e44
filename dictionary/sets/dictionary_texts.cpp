/*
 * Serves the dictionary engine's interface texts from one table, which is parsed on the first
 * request and kept for the rest of the run. Each getter checks its number, turns the language
 * index into a column and reads that cell. Cells that the data does not fill stay empty strings.
 */
#include "dictionary/sets/dictionary_texts.h"

#include "foundation/io/data_table.h"
#include "foundation/language/language_table.h"
#include "foundation/io/stored_text.h"

#include <array>

namespace wf {

namespace {

constexpr int ColumnCount = 7;
constexpr int TextCount = 31; // numbers 0-30
// Slot 0 stays unused, so that an error code indexes the array directly.
constexpr int ErrorCount = 4; // codes 1-3

using TextRow = std::array<QString, ColumnCount>;

struct DictionaryTexts {
    std::array<TextRow, TextCount> texts;
    std::array<TextRow, ErrorCount> errors;
};

const DictionaryTexts& dictionaryTexts() {
    static const DictionaryTexts tables = [] {
        DictionaryTexts result;
        for (const QStringList& row : ReadDataTable(QStringLiteral(":/dictionary/sets/dictionary_texts.tsv"))) {
            // Two key fields and seven texts make nine fields; a row of another length is skipped.
            if (row.size() != 2 + ColumnCount) continue;
            bool ok = false;
            const int number = row[1].toInt(&ok);
            TextRow* target = nullptr;
            if (ok && row[0] == u"text" && number >= 0 && number < TextCount)
                target = &result.texts[number];
            else if (ok && row[0] == u"error" && number >= 1 && number < ErrorCount)
                target = &result.errors[number];
            if (!target) continue;
            for (int column = 0; column < ColumnCount; ++column)
                (*target)[column] = row[2 + column];
        }
        return result;
    }();
    return tables;
}

int textColumn(int languageIndex) {
    const int column = LanguageToTextColumn(languageIndex);
    return column >= 0 && column < ColumnCount ? column : 0;
}

} // namespace

QString GetDictionaryText(int languageIndex) {
    return dictionaryTexts().texts[0][textColumn(languageIndex)];
}

QString GetDictionaryMessage(int languageIndex, int number) {
    // Number 0 is left to GetDictionaryText, which returns its text without converting line-break
    // markers.
    if (number < 1 || number >= TextCount) return QString();
    return UnescapeLineBreaks(dictionaryTexts().texts[number][textColumn(languageIndex)]);
}

QString GetUserDictionaryErrorText(int languageIndex, int code) {
    if (code < 1 || code >= ErrorCount) return QString();
    return UnescapeLineBreaks(dictionaryTexts().errors[code][textColumn(languageIndex)]);
}

} // namespace wf
