/*
 * Converts documents by running the office program on files in a temporary folder, with RTF as the
 * exchange format in both directions. Import checks the signature, has the program write RTF and
 * parses that; export writes RTF, has the program turn it into a .doc and copies the result to the
 * target. Both go through convert, which only reports whether the process succeeded, so the
 * callers open the expected output file themselves. The temporary folder lives as long as the
 * import or export call and is removed when it returns.
 */
#include "foundation/ui/office_converters.h"

#include "foundation/io/file_routines.h"
#include "platform/rtf_format.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

namespace wf {

// Callers pass these names back, and they are compared exactly, so the lists and the checks must
// use the same constants.
const QString OfficeTextConverters::ImportName = QStringLiteral("Word 97-2003 & Word 2007 Document");
const QString OfficeTextConverters::ExportName = QStringLiteral("Word 97-2003 Document");

namespace {

const QByteArray CompoundFileSignature("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
const QByteArray ZipSignature("PK\x03\x04", 4);

// A file that cannot be opened gives no bytes and a short one gives fewer than asked for; neither
// then matches a signature longer than what was read.
QByteArray fileStart(const QString& fileName, int bytes) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.read(bytes);
}

} // namespace

OfficeTextConverters::OfficeTextConverters(QString officeProgram, int timeLimitMs)
    : m_program(std::move(officeProgram)), m_timeLimitMs(timeLimitMs) {}

// The search happens once; the path found is kept in the object and used for each later run.
std::unique_ptr<OfficeTextConverters> OfficeTextConverters::Detect(int timeLimitMs) {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (program.isEmpty()) return nullptr;
    return std::make_unique<OfficeTextConverters>(program, timeLimitMs);
}

QStringList OfficeTextConverters::ConverterNames(bool import) const {
    return {import ? ImportName : ExportName};
}

QList<TTextConverterInfo> OfficeTextConverters::Converters(bool import) const {
    if (import) return {{ImportName, QStringLiteral("doc docx"), m_program}};
    return {{ExportName, QStringLiteral("doc"), m_program}};
}

// Only the leading bytes decide; the file extension plays no part. The export name is refused,
// since the check is meant for files to be imported.
bool OfficeTextConverters::IsFormatCorrect(const QString& converterName, const QString& fileName) const {
    if (converterName != ImportName) return false;
    const QByteArray start = fileStart(fileName, 8);
    return start.startsWith(CompoundFileSignature) || start.startsWith(ZipSignature);
}

// The time limit applies to the start and to the run separately, so with the default of 120000 ms
// a call can last up to 240 seconds, plus 5 for a killed process. The private profile keeps the
// run apart from an office window the user has open.
bool OfficeTextConverters::convert(const QString& input, const QString& target, const QString& outputFolder,
                                   const QString& profileFolder) const {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(m_program, {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profileFolder).toString(),
                              QStringLiteral("--headless"), QStringLiteral("--norestore"),
                              QStringLiteral("--convert-to"), target, QStringLiteral("--outdir"), outputFolder,
                              input});
    if (!process.waitForStarted(m_timeLimitMs)) return false;
    if (!process.waitForFinished(m_timeLimitMs)) {
        // The wait after the kill lets the process end before the caller removes the folder it was
        // working in.
        process.kill();
        process.waitForFinished(5000);
        return false;
    }
    // The exit code has a meaning only after a normal exit, so a crash is ruled out first.
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool OfficeTextConverters::ImportFile(const QString& converterName, const QString& fileName,
                                      RichTextDocument& document) {
    if (!IsFormatCorrect(converterName, fileName)) return false;
    QTemporaryDir work;
    if (!work.isValid()) return false;
    const QString output = work.filePath(QStringLiteral("out"));
    const QString profile = work.filePath(QStringLiteral("profile"));
    if (!QDir().mkpath(output) || !QDir().mkpath(profile)) return false;
    // An absolute path does not depend on the working directory and cannot be taken for an option,
    // as a name starting with a dash could.
    if (!convert(QFileInfo(fileName).absoluteFilePath(), QStringLiteral("rtf"), output, profile)) return false;
    // The program names its output after the input with only the last suffix replaced:
    // report.v2.doc becomes report.v2.rtf, hence completeBaseName.
    QFile converted(QDir(output).filePath(QFileInfo(fileName).completeBaseName() + QStringLiteral(".rtf")));
    if (!converted.open(QIODevice::ReadOnly)) return false;
    // Parsed into a local document, so that a failed read leaves the caller's document as it was.
    RichTextDocument read;
    if (!ReadRtf(converted.readAll(), read)) return false;
    document = std::move(read);
    return true;
}

bool OfficeTextConverters::ExportFile(const QString& converterName, const QString& fileName,
                                      const RichTextDocument& document) {
    if (converterName != ExportName) return false;
    QTemporaryDir work;
    if (!work.isValid()) return false;
    const QString output = work.filePath(QStringLiteral("out"));
    const QString profile = work.filePath(QStringLiteral("profile"));
    if (!QDir().mkpath(output) || !QDir().mkpath(profile)) return false;
    const QString input = work.filePath(QStringLiteral("document.rtf"));
    {
        // The inner block closes the file, which flushes it to disk before the office program
        // opens it.
        QFile rtf(input);
        if (!rtf.open(QIODevice::WriteOnly) || rtf.write(WriteRtf(document)) < 0) return false;
    }
    // The part before the colon is the output extension, the part after it the export filter.
    if (!convert(input, QStringLiteral("doc:MS Word 97"), output, profile)) return false;
    QFile converted(QDir(output).filePath(QStringLiteral("document.doc")));
    if (!converted.open(QIODevice::ReadOnly)) return false;
    // The target is written only once the converted file is open, and through a save file, so a
    // failed conversion leaves an existing document in place.
    QSaveFile target(fileName);
    if (!target.open(QIODevice::WriteOnly)) return false;
    return WriteAndCommitSaveFile(target, converted.readAll());
}

} // namespace wf
