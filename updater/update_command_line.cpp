/*
 * Reads the updater's switches in two spellings and settles the interface language. The dashed
 * options are registered with a QCommandLineParser; the slash switches do not start with a dash,
 * so the parser leaves them among the positional arguments, where a second pass picks them up.
 * Both passes fill one TUpdaterCommandLine, from which the language is then chosen, with the
 * registry and the product record to fall back on. The parser must have parsed its arguments
 * before the switches are read from it.
 */
#include "updater/update_command_line.h"

#include "foundation/io/registry_routines.h"
#include "foundation/language/language_table.h"
#include "foundation/product/product_record.h"

#include <QCommandLineParser>

namespace wf {

namespace {

const QString SilentOption = QStringLiteral("silent");
const QString ShowResultsOption = QStringLiteral("show-results");
const QString LanguageOption = QStringLiteral("lang");
const QLatin1StringView LanguageSwitch("/lang:");

// The range is tested before the cast: -1, which stands for no language, would otherwise become a
// huge index.
bool isOfferedLanguage(int language) {
    const TOBWAppConst& record = CurrentAppConst();
    return language >= 0 && language < static_cast<int>(record.GuiLanguages.size()) &&
           record.GuiLanguages.test(static_cast<std::size_t>(language));
}

} // namespace

void AddUpdaterOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        QStringLiteral("Checks for updates of the product, downloads and starts them.\n"
                       "The switches /s, /showres and /lang:CODE are accepted as well."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({{QStringLiteral("s"), SilentOption}, QStringLiteral("Check without showing the window (/s).")});
    parser.addOption({ShowResultsOption, QStringLiteral("Report also when no update was found (/showres).")});
    parser.addOption({LanguageOption, QStringLiteral("Interface language by its two-letter code (/lang:CODE)."),
                      QStringLiteral("code")});
    parser.addPositionalArgument(QStringLiteral("switches"), QStringLiteral("/s, /showres, /lang:CODE"),
                                 QStringLiteral("[/s] [/showres] [/lang:CODE]"));
}

TUpdaterCommandLine ReadUpdaterCommandLine(const QCommandLineParser& parser) {
    TUpdaterCommandLine result;
    result.Silent = parser.isSet(SilentOption);
    result.ShowResults = parser.isSet(ShowResultsOption);
    // Taken before the slash switches, so "--lang" wins over "/lang:" whatever their order on the
    // command line.
    if (parser.isSet(LanguageOption)) {
        result.HasLanguage = true;
        result.LanguageCode = parser.value(LanguageOption);
    }
    for (const QString& argument : parser.positionalArguments()) {
        if (argument == QLatin1String("/s")) {
            result.Silent = true;
        } else if (argument == QLatin1String("/showres")) {
            result.ShowResults = true;
        } else if (!result.HasLanguage && argument.startsWith(LanguageSwitch, Qt::CaseInsensitive)) {
            // Setting this ends the search: "/lang:pl /lang:de" gives "pl". A bare "/lang:" counts
            // too, with an empty code.
            result.HasLanguage = true;
            result.LanguageCode = argument.mid(LanguageSwitch.size());
        }
    }
    return result;
}

TUpdaterCommandLine ParseUpdaterCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    AddUpdaterOptions(parser);
    parser.parse(arguments); // unknown options are ignored, as other arguments are
    return ReadUpdaterCommandLine(parser);
}

int ChooseUpdaterLanguage(const TUpdaterCommandLine& commandLine) {
    const int fallback = CurrentAppConst().DefaultGuiLanguage;
    int language = -1;
    // A code on the command line rules out the registry even when it names no language; the result
    // is then the product's default, not the stored language.
    if (commandLine.HasLanguage) {
        language = LanguageIndexByCode(commandLine.LanguageCode, -1);
    } else {
        qint32 stored = 0;
        // Only the low byte of the stored number counts: 258 (0x102) gives language 2. When
        // nothing can be read, language stays -1 and the default is returned.
        if (RegReadIntegerUserOrMachine(CurrentAppConst().ProductKey, QStringLiteral("JezykInterfejsu"), stored))
            language = stored & 0xFF;
    }
    return isOfferedLanguage(language) ? language : fallback;
}

} // namespace wf
