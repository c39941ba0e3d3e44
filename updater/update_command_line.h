#pragma once

// The updater's command line. The main program starts it with "/lang:" and the two-letter code of its
// interface language, "/s" for the automatic check and "/showres" to be told also when nothing was
// found; "--lang CODE", "-s"/"--silent" and "--show-results" say the same. Each "/" argument is
// compared exactly ("/lang:" in any letter case), in any order; other arguments are ignored.

#include <QString>
#include <QStringList>

class QCommandLineParser;

namespace wf {

struct TUpdaterCommandLine {
    bool Silent = false;
    bool ShowResults = false;
    bool HasLanguage = false;
    QString LanguageCode; // the text after the first "/lang:"
};

// Adds the updater's options (and --help, --version) to a parser.
void AddUpdaterOptions(QCommandLineParser& parser);
// The switches of a parser that has parsed the arguments (unknown options do not matter).
TUpdaterCommandLine ReadUpdaterCommandLine(const QCommandLineParser& parser);
// Both in one, for a full argument list whose first item is the program.
TUpdaterCommandLine ParseUpdaterCommandLine(const QStringList& arguments);

// The interface language of the run: the "/lang:" code; without one the integer "JezykInterfejsu" under
// the product key (the user's, else the machine's), its low byte; without that the product's default
// interface language. A code of no language, or a language the product does not offer as an interface
// language, also gives the default (there are no texts for it).
int ChooseUpdaterLanguage(const TUpdaterCommandLine& commandLine);

} // namespace wf
