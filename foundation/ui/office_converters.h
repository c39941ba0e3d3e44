#pragma once

// Word-processor documents through an installed office suite run headless ("soffice"): one import
// converter for .doc and .docx and one export converter for .doc. Each run gets its own profile and
// output folders, an argument list (never a shell) and a time limit.

#include "foundation/ui/text_converters.h"

#include <memory>

namespace wf {

class OfficeTextConverters : public TextConverters {
public:
    // The converter names; they start like the names the .doc rule of the file routines looks for.
    static const QString ImportName;
    static const QString ExportName;

    OfficeTextConverters(QString officeProgram, int timeLimitMs = 120000);

    // The converters of the office suite on the search path, or null when there is none.
    static std::unique_ptr<OfficeTextConverters> Detect(int timeLimitMs = 120000);

    QStringList ConverterNames(bool import) const override;
    QList<TTextConverterInfo> Converters(bool import) const override;
    // By the file's signature: the compound-file header of .doc, the zip header of .docx.
    bool IsFormatCorrect(const QString& converterName, const QString& fileName) const override;
    bool ImportFile(const QString& converterName, const QString& fileName, RichTextDocument& document) override;
    bool ExportFile(const QString& converterName, const QString& fileName, const RichTextDocument& document) override;

private:
    // Runs the converter on input into outputFolder; false on a start failure, a time-out or an exit
    // code other than 0.
    bool convert(const QString& input, const QString& target, const QString& outputFolder,
                 const QString& profileFolder) const;

    QString m_program;
    int m_timeLimitMs;
};

} // namespace wf
