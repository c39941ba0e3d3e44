#pragma once

#include <QString>
#include <QStringView>

#include <array>

namespace wf {

// Names of languages written in other languages, and the file-format numbers that file names imply.

// The two-letter code of a language index ("pl", "en", ...); empty outside 0-16.
QString GetLanguageCode2(int language);
// The name of a language (index) written in another language (index); empty for the cells the table
// does not fill and for indexes outside 0-16. With capitalise the first letter is upper-cased and the
// rest lower-cased.
QString GetLanguageName(int language, int inLanguage, bool capitalise);
// "<source> -> <target>", both names in inLanguage and capitalised.
QString FormatLanguagePairName(int source, int target, int inLanguage);

// One file format of the open and save dialogs.
struct TFormatDane {
    int Number;               // 1-10
    QString Filter;           // file-dialog filter, such as "*.rtf;*.txt"
    QString Extensions;       // comma list of the extensions that select the format
    QString DefaultExtension; // without the dot; may be empty
};

inline constexpr int FileFormatAllDocuments = 1;
inline constexpr int FileFormatAllDocumentsPdf = 2;
inline constexpr int FileFormatRtf = 3;
inline constexpr int FileFormatText = 4;
inline constexpr int FileFormatUnicodeText = 5;
inline constexpr int FileFormatDoc = 6;
inline constexpr int FileFormatHtml = 7;
inline constexpr int FileFormatXml = 8;
inline constexpr int FileFormatPdf = 9;
inline constexpr int FileFormatAny = 10;

// The ten formats in number order.
const std::array<TFormatDane, 10>& FileFormats();
// The format of a number 1-10; nullptr for any other number.
const TFormatDane* FileFormatByNumber(int number);
// The first format whose extensions hold the file name's extension (lower-cased, without the dot); 10
// for a name without an extension or with an extension no format lists.
int FileFormatOfExtension(QStringView fileName);

} // namespace wf
