#pragma once

// The installed document converters (import and export of formats the editors do not read themselves).
// The file routines reach them only through this interface; without an installed set there is none.

#include "platform/rich_text_document.h"

#include <QString>
#include <QStringList>

namespace wf {

// One installed converter: its display name, its extensions (without dots, blank-separated, the first
// the one it writes) and what runs it.
struct TTextConverterInfo {
    QString Name;
    QString Extensions;
    QString Path;
};

class TextConverters {
public:
    virtual ~TextConverters() = default;
    virtual QStringList ConverterNames(bool import) const = 0;
    // The converters of a kind in their order; by default the names without extensions or path.
    virtual QList<TTextConverterInfo> Converters(bool import) const;
    // Whether the file is in the format of the named import converter; by default no.
    virtual bool IsFormatCorrect(const QString& converterName, const QString& fileName) const;
    // Reads the file through the named converter; false when it cannot.
    virtual bool ImportFile(const QString& converterName, const QString& fileName,
                            RichTextDocument& document) = 0;
    // Writes the document into the file through the named converter; false when it cannot.
    virtual bool ExportFile(const QString& converterName, const QString& fileName,
                            const RichTextDocument& document) = 0;
};

// No converters: no names, every import and export fails.
class NoTextConverters : public TextConverters {
public:
    QStringList ConverterNames(bool) const override { return {}; }
    bool ImportFile(const QString&, const QString&, RichTextDocument&) override { return false; }
    bool ExportFile(const QString&, const QString&, const RichTextDocument&) override { return false; }
};

// Open and save dialog filters of the converters of a kind (import 1, export 0): for each,
// "Name (mask)|mask", joined by "|"; an import mask offers every extension ("*.doc;*.dot"), an export
// mask the first only.
QString BuildConverterFilter(int kind);
// "." + the first extension of each converter of the kind, each followed by CR LF.
QString ListConverterExtensions(int kind);
// Appends the converter names of the kind; false without a list.
bool ListTextConverters(int kind, QStringList* list);
// The converter of the name and kind (the last of that name when several are installed); without an
// installed one, the word-processor fallbacks in wordPadFolder ("mswd6_32.wpc" for names with
// "Word 6.0/95" or "WordPad", "write32.wpc" for "Windows Write") when that folder is known. Empty Path:
// none.
TTextConverterInfo LoadConverter(const QString& name, int kind, const QString& wordPadFolder = QString());

// The set the routines use (never null); installing null puts back the empty set. Not owned.
TextConverters& InstalledTextConverters();
void InstallTextConverters(TextConverters* converters);

} // namespace wf
