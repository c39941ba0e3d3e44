/*
 * Answers small lookups on languages and file formats from constant tables, changing nothing. A
 * language name is a cell found by two indexes, and the pair name joins two such cells. The format
 * table is built once and shared: a number reaches its row directly, while a file name is reduced
 * to its lower-case extension and matched against the rows from the top. A file name that matches
 * nothing ends as FileFormatAny.
 */
#include "foundation/encodings/language_names.h"

#include "foundation/language/language_table.h"
#include "foundation/text/text_primitives.h"

namespace wf {

namespace {

// Rows: the named language; columns: the language the name is written in (Polish to Russian). Languages
// 9-16 have neither names nor columns.
constexpr int NamedLanguages = 9;
// Both indexes follow the same language order, so [2][0] is German written in Polish, "niemiecki".
// An empty cell comes back as an empty name: column 7 is filled only for Dutch itself, and the
// Dutch row has only its Polish, English and Dutch names.
constexpr const char16_t* languageNames[NamedLanguages][NamedLanguages] = {
    {u"polski", u"Polish", u"Polnisch", u"polonais", u"polacco", u"polaco", u"polonês", u"", u"польский"},
    {u"angielski", u"English", u"Englisch", u"anglais", u"inglese", u"inglés", u"inglês", u"", u"английский"},
    {u"niemiecki", u"German", u"Deutsch", u"allemand", u"tedesco", u"alemán", u"alemão", u"", u"немецкий"},
    {u"francuski", u"French", u"Französisch", u"français", u"francese", u"francés", u"francês", u"",
     u"французский"},
    {u"włoski", u"Italian", u"Italienisch", u"italien", u"italiano", u"italiano", u"italiano", u"",
     u"итальянский"},
    {u"hiszpański", u"Spanish", u"Spanisch", u"espagnol", u"spagnolo", u"español", u"espanhol", u"",
     u"испанский"},
    {u"portugalski", u"Portuguese", u"Portugiesisch", u"portugais", u"portoghese", u"portugués", u"português",
     u"", u"португальский"},
    {u"holenderski", u"Dutch", u"", u"", u"", u"", u"", u"nederlands", u""},
    {u"rosyjski", u"Russian", u"Russisch", u"russe", u"russo", u"ruso", u"russo", u"", u"русский"},
};

} // namespace

QString GetLanguageCode2(int language) {
    return LangConsts(language).Code2;
}

QString GetLanguageName(int language, int inLanguage, bool capitalise) {
    if (language < 0 || language >= NamedLanguages || inLanguage < 0 || inLanguage >= NamedLanguages)
        return {};
    const QString name = QString::fromUtf16(languageNames[language][inLanguage]);
    return capitalise ? CapitalizeText(name, true) : name;
}

QString FormatLanguagePairName(int source, int target, int inLanguage) {
    // An empty name does not suppress the arrow: source 7 and target 2 written in language 2 give
    // " -> Deutsch".
    return GetLanguageName(source, inLanguage, true) + QStringLiteral(" -> ") +
           GetLanguageName(target, inLanguage, true);
}

const std::array<TFormatDane, 10>& FileFormats() {
    // Each row must stand at index Number - 1, because FileFormatByNumber indexes by position and
    // does not search.
    static const std::array<TFormatDane, 10> formats = {{
        {FileFormatAllDocuments, QStringLiteral("*.rtf;*.txt"), QString(), QString()},
        {FileFormatAllDocumentsPdf, QStringLiteral("*.rtf;*.txt;*.pdf"), QString(), QString()},
        {FileFormatRtf, QStringLiteral("*.rtf"), QStringLiteral("rtf"), QStringLiteral("rtf")},
        {FileFormatText, QStringLiteral("*.txt"), QStringLiteral("txt"), QStringLiteral("txt")},
        {FileFormatUnicodeText, QStringLiteral("*.txt"), QString(), QStringLiteral("txt")},
        {FileFormatDoc, QStringLiteral("*.doc"), QStringLiteral("doc,docx"), QStringLiteral("doc")},
        {FileFormatHtml, QStringLiteral("*.html;*.htm"), QStringLiteral("html,htm"), QStringLiteral("html")},
        {FileFormatXml, QStringLiteral("*.xml"), QStringLiteral("xml"), QStringLiteral("xml")},
        {FileFormatPdf, QStringLiteral("*.pdf"), QStringLiteral("pdf"), QStringLiteral("pdf")},
        {FileFormatAny, QStringLiteral("*.*"), QString(), QString()},
    }};
    return formats;
}

const TFormatDane* FileFormatByNumber(int number) {
    if (number < 1 || number > int(FileFormats().size())) return nullptr;
    // The pointer leads into the static table, so it stays valid and the caller must not delete
    // it.
    return &FileFormats()[number - 1];
}

int FileFormatOfExtension(QStringView fileName) {
    // The extension belongs to the last path component.
    const qsizetype separator = std::max(fileName.lastIndexOf(u'/'), fileName.lastIndexOf(u'\\'));
    const qsizetype dot = fileName.lastIndexOf(u'.');
    // A dot before the last separator belongs to a folder: in "a.b/readme" the dot is at 1 and the
    // separator at 3, so there is no extension.
    if (dot < 0 || dot < separator) return FileFormatAny;
    const QString extension = fileName.sliced(dot + 1).toString().toLower();
    if (extension.isEmpty()) return FileFormatAny;
    for (const TFormatDane& format : FileFormats()) {
        // Row order decides between formats that share a filter: "txt" gives 4, since rows 1, 2
        // and 5 list no extensions.
        if (IsWordInCommaList(extension, format.Extensions)) return format.Number;
    }
    return FileFormatAny;
}

} // namespace wf
