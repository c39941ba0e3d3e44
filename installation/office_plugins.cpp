/*
 * Drives the office suite's package manager as a child process to add, list and remove extension
 * packages. DetectOfficeSuites produces host-list lines that callers hand back to the install and
 * remove routines, which cut the program path out of them again. The extensions to act on come
 * from the edition table through officeRows, and each action ends in RunUnopkg, the one place that
 * starts a process. Removal and the installed test first ask the suite for its listing and search
 * that text. Failures travel as a false result plus a message.
 */
#include "installation/office_plugins.h"

#include "foundation/language/language_table.h"
#include "foundation/product/product_record.h"
#include "installation/edition_tables.h"
#include "installation/install_texts.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>

namespace wf {

namespace {

constexpr char UnopkgName[] = "unopkg";
// The most of unopkg's output a failure message quotes.
constexpr qsizetype UnopkgQuotedOutputLength = 400;
// What unopkg says when the suite holds the profile it would change.
constexpr char RunningSuiteMark[] = "lock file";

// The suite's name and version from the "ProductKey" of its bootstrap file; empty when there is none.
QString suiteNameIn(const QString& folder) {
    QFile file(folder + QStringLiteral("/bootstraprc"));
    if (!file.open(QIODevice::ReadOnly)) return QString();
    // The read is capped at 64 KiB, so a wrong or huge file cannot fill memory. The first matching
    // line wins, and 11 is the length of "ProductKey=": "ProductKey=LibreOffice 7.4" gives
    // "LibreOffice 7.4".
    const QByteArray data = file.read(64 * 1024);
    for (const QByteArray& raw : data.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.startsWith("ProductKey=")) return QString::fromUtf8(line.mid(11)).trimmed();
    }
    return QString();
}

// The program folder of the suite an unopkg belongs to: its own folder (links resolved) when that holds
// the bootstrap file, else the first suite folder that does.
QString suiteFolderOf(const QString& unopkg, const QStringList& suiteFolders) {
    // Links are resolved because a search path folder often holds just a link: if /usr/bin/unopkg
    // points into /usr/lib/libreoffice/program, the bootstrap file is found beside the target, not
    // beside the link.
    const QString own = QFileInfo(QFileInfo(unopkg).canonicalFilePath()).absolutePath();
    if (!own.isEmpty() && QFileInfo::exists(own + QStringLiteral("/bootstraprc"))) return own;
    for (const QString& folder : suiteFolders)
        if (QFileInfo::exists(folder + QStringLiteral("/bootstraprc"))) return folder;
    return QString();
}

bool isUnopkgProgram(const QString& file) {
    const QFileInfo info(file);
    return info.isFile() && info.isExecutable();
}

// Returns text ready to be glued to the end of a message: the leading ": " is part of it, and
// blank output adds nothing. The end is kept rather than the start, so 1000 characters become
// "..." and the last 400.
QString unopkgOutputTail(const QString& output) {
    QString text = output.trimmed();
    if (text.size() > UnopkgQuotedOutputLength)
        text = QStringLiteral("...") + text.right(UnopkgQuotedOutputLength);
    return text.isEmpty() ? QString() : QStringLiteral(": ") + text;
}

void noteOfficeMessage(QStringList* messages, const QString& message) {
    if (messages) messages->append(message);
}

// The office rows of the product (with the filter, of the language).
std::vector<const TPluginData*> officeRows(int productId, bool languageFilter, int language) {
    // The result points at the table's own rows instead of copying them, so it may be used only as
    // long as the table lives.
    std::vector<const TPluginData*> rows;
    for (const TPluginData& row : EditionTables().Plugins) {
        if (row.HostKind != PluginHostOffice || !InEditionSet(row.Editions, productId)) continue;
        if (languageFilter && !InInstallLanguageSet(row.Languages, language)) continue;
        rows.push_back(&row);
    }
    return rows;
}

// Whether unopkg's listing names the extension.
bool listingNames(const QString& listing, const QString& identifier) {
    for (const QString& raw : listing.split(u'\n')) {
        const QString line = raw.trimmed();
        // 11 is the length of "Identifier:". The rest of the line must equal the identifier as a
        // whole, so an extension whose identifier merely begins with the same text does not count.
        if (line.startsWith(QLatin1String("Identifier:")) && line.mid(11).trimmed() == identifier)
            return true;
    }
    return false;
}

// Falls back to the English text when the language has none.
QString closeHostsText(int language) {
    QString text = GetInstallText(language, TInstallText::PluginsInstruction);
    if (text.isEmpty()) text = GetInstallText(LanguageEnglish, TInstallText::PluginsInstruction);
    return text;
}

} // namespace

QString OfficeExtensionIdentifier(const QString& name) {
    return QLatin1String(OfficeExtensionIdPrefix) + name;
}

QStringList DefaultOfficeSuiteFolders() {
    QStringList folders{QStringLiteral("/usr/lib/libreoffice/program"),
                        QStringLiteral("/usr/local/lib/libreoffice/program")};
    // Each match gets its program folder, so "libreoffice7.4" becomes
    // "/opt/libreoffice7.4/program". Sorting by name keeps the order stable, which matters because
    // the first folder that fits wins.
    const QStringList optional =
        QDir(QStringLiteral("/opt")).entryList({QStringLiteral("libreoffice*")}, QDir::Dirs, QDir::Name);
    for (const QString& name : optional)
        folders.append(QStringLiteral("/opt/") + name + QStringLiteral("/program"));
    return folders;
}

int DetectOfficeSuites(QStringList& list, bool clear, const QString& searchPath,
                       const QStringList& suiteFolders) {
    if (clear) list.clear();
    const QString path = searchPath.isEmpty() ? qEnvironmentVariable("PATH") : searchPath;
    QString unopkg =
        QStandardPaths::findExecutable(QLatin1String(UnopkgName), path.split(u':', Qt::SkipEmptyParts));
    // The suite folders are tried only when the search path gave nothing, and the search stops at
    // the first hit, so one call adds at most one line.
    if (unopkg.isEmpty()) {
        for (const QString& folder : suiteFolders) {
            const QString candidate = folder + u'/' + QLatin1String(UnopkgName);
            if (isUnopkgProgram(candidate)) {
                unopkg = candidate;
                break;
            }
        }
    }
    // The count covers lines that were already in the list, so without clearing, a result above 0
    // does not prove that this call found a suite.
    if (unopkg.isEmpty()) return static_cast<int>(list.size());
    QString name = suiteNameIn(suiteFolderOf(unopkg, suiteFolders));
    if (name.isEmpty()) name = QStringLiteral("Office suite (?)");
    // UnopkgOfHostLine cuts at the first "=", so the name must not contain one. "Suite=X 1" is
    // written as "Suite X 1", and the path after the separator stays whole even if it has a "="
    // itself.
    name.replace(u'=', u' ');
    list.append(name + u'=' + QDir::cleanPath(QFileInfo(unopkg).absoluteFilePath()));
    return static_cast<int>(list.size());
}

// A line without "=" is taken as a bare path.
QString UnopkgOfHostLine(const QString& line) {
    const qsizetype equals = line.indexOf(u'=');
    return equals < 0 ? line : line.mid(equals + 1);
}

bool RunUnopkg(const QString& unopkg, const QString& command, const QStringList& arguments,
               const TUnopkgOptions& options, QString* output, QString* message) {
    QStringList all{command};
    if (options.Shared) all.append(QStringLiteral("--shared"));
    // Standard input is the null device, so nobody could answer a licence question during "add".
    if (command == QLatin1String("add")) all.append(QStringLiteral("--suppress-license"));
    all += options.Settings;
    all += arguments;
    // Serves the messages only. The process receives the vector itself, so paths with spaces need
    // no quoting.
    const QString commandLine = unopkg + u' ' + all.join(u' ');

    auto fail = [&](const QString& why) {
        if (message) *message = why;
        return false;
    };
    if (!isUnopkgProgram(unopkg)) return fail(QStringLiteral("\"%1\" is not a program").arg(unopkg));

    // One deadline covers starting and finishing: with 120000 ms allowed and 2000 spent on the
    // start, 118000 remain. Limits below 0 become 0, and the waits get at least 1 ms, because -1
    // would mean waiting forever.
    QDeadlineTimer deadline(std::max(options.TimeLimitMs, 0));
    QProcess process;
    process.setProgram(QFileInfo(unopkg).absoluteFilePath());
    process.setArguments(all);
    process.setStandardInputFile(QProcess::nullDevice());
    // Merging the channels lets the search for the refusal text and the quoted tail see error
    // output too.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start();
    if (!process.waitForStarted(static_cast<int>(std::max<qint64>(deadline.remainingTime(), 1))))
        return fail(QStringLiteral("Failed to start \"%1\": %2").arg(unopkg, process.errorString()));
    if (!process.waitForFinished(static_cast<int>(std::max<qint64>(deadline.remainingTime(), 1)))) {
        process.kill();
        // Collects the killed process before its object is destroyed, so a call that times out can
        // last up to 5 seconds beyond the limit.
        process.waitForFinished(5000);
        return fail(QStringLiteral("\"%1\" did not finish within %2 seconds")
                        .arg(commandLine)
                        .arg(QString::number(options.TimeLimitMs / 1000.0, 'g', 3)));
    }
    const QString text = QString::fromLocal8Bit(process.readAll());
    if (output) *output = text;
    // Tested before the exit status, so a refusal gets its own wording whatever status comes with
    // it. The output has been handed over by then, even though the call fails.
    if (text.contains(QLatin1String(RunningSuiteMark), Qt::CaseInsensitive))
        return fail(QStringLiteral("\"%1\" was refused while the office suite runs%2")
                        .arg(commandLine, unopkgOutputTail(text)));
    if (process.exitStatus() != QProcess::NormalExit)
        return fail(QStringLiteral("\"%1\" ended abnormally%2").arg(commandLine, unopkgOutputTail(text)));
    if (process.exitCode() != 0)
        return fail(QStringLiteral("\"%1\" failed with exit status %2%3")
                        .arg(commandLine)
                        .arg(process.exitCode())
                        .arg(unopkgOutputTail(text)));
    if (message) *message = QStringLiteral("%1 successfully called.").arg(commandLine);
    return true;
}

namespace {

// A failed call's message, with the request to close the programs when the suite refused.
QString unopkgFailureText(const QString& why, int language) {
    // Recognises the refusal by the wording RunUnopkg gives it. Both texts must change together,
    // or the request to close the programs is lost.
    if (why.contains(QLatin1String("refused while the office suite runs")))
        return why + u'\n' + closeHostsText(language);
    return why;
}

// Whether the suite's listing names the extension; false, with the reason, when the listing fails.
bool listedByUnopkg(const QString& unopkg, const QString& identifier, const TUnopkgOptions& options,
                    bool& installed, QString& why) {
    QString listing;
    // On failure the installed flag keeps the caller's value, so callers set it to false
    // beforehand.
    if (!RunUnopkg(unopkg, QStringLiteral("list"), {}, options, &listing, &why)) return false;
    installed = listingNames(listing, identifier);
    return true;
}

} // namespace

bool InstallOfficePlugin(int productId, int language, const QString& sourceFolder, const QStringList& suites,
                         const TUnopkgOptions& options, QStringList* messages) {
    if (suites.isEmpty()) {
        noteOfficeMessage(messages, QStringLiteral("No office suite was found"));
        return false;
    }
    // Stays true when no row fits the product and language: having nothing to add counts as
    // success, unlike an empty suite list.
    bool result = true;
    for (const TPluginData* row : officeRows(productId, true, language)) {
        const QString package = QDir::cleanPath(sourceFolder + u'/' + row->File);
        if (!QFileInfo(package).isFile()) {
            noteOfficeMessage(messages, QStringLiteral("The package \"%1\" is missing").arg(package));
            result = false;
            continue;
        }
        for (const QString& suite : suites) {
            QString why;
            const bool done =
                RunUnopkg(UnopkgOfHostLine(suite), QStringLiteral("add"), {package}, options, nullptr, &why);
            if (!done) noteOfficeMessage(messages, unopkgFailureText(why, language));
            // The call has already run when the results are combined, so one suite's failure does
            // not keep the others from being tried.
            result = done && result;
        }
    }
    return result;
}

bool RemoveOfficePlugin(int productId, const QStringList& suites, bool languageFilter, int language,
                        const TUnopkgOptions& options, QStringList* messages) {
    // With no suites the loops do nothing and the answer is true, since nothing is left to remove.
    bool result = true;
    for (const TPluginData* row : officeRows(productId, languageFilter, language)) {
        const QString identifier = OfficeExtensionIdentifier(row->Name);
        for (const QString& suite : suites) {
            QString why;
            const bool done = RemoveOfficeExtension(UnopkgOfHostLine(suite), identifier, options, &why);
            if (!done) noteOfficeMessage(messages, unopkgFailureText(why, language));
            result = done && result;
        }
    }
    return result;
}

bool RemoveOfficeExtension(const QString& unopkg, const QString& identifier, const TUnopkgOptions& options,
                           QString* message) {
    bool installed = false;
    QString why;
    // Listing first lets an extension that is absent count as success without a removal call. Both
    // calls share the options, so the listing looks at the same shared or user scope that the
    // removal changes.
    bool done = listedByUnopkg(unopkg, identifier, options, installed, why);
    if (done && installed)
        done = RunUnopkg(unopkg, QStringLiteral("remove"), {identifier}, options, nullptr, &why);
    // A successful call also writes a text into why, so it is passed on only after a failure.
    if (!done && message) *message = why;
    return done;
}

bool IsOfficePluginInstalled(const QString& unopkg, const TUnopkgOptions& options, QString* message) {
    // No language filter applies, so the 0 is ignored. The first failed listing ends the search,
    // so false with a message means unknown rather than absent.
    for (const TPluginData* row : officeRows(CurrentProductId(), false, 0)) {
        bool installed = false;
        QString why;
        if (!listedByUnopkg(unopkg, OfficeExtensionIdentifier(row->Name), options, installed, why)) {
            if (message) *message = why;
            return false;
        }
        if (installed) return true;
    }
    return false;
}

} // namespace wf
