#pragma once

// The installed document converters (import and export of formats the editors do not read themselves).
// The file routines reach them only through this interface; without an installed set there is none.

#include "platform/rich_text_document.h"

#include <QString>
#include <QStringList>

namespace wf {

class TextConverters {
public:
    virtual ~TextConverters() = default;
    virtual QStringList ConverterNames(bool import) const = 0;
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

// The set the routines use (never null); installing null puts back the empty set. Not owned.
TextConverters& InstalledTextConverters();
void InstallTextConverters(TextConverters* converters);

} // namespace wf
