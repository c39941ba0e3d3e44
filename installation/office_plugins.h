#pragma once

// The office suite's plug-in: the extension package of the plug-in table's office rows (host kind 0,
// "OBWWrenfield.oxt"), added to and removed from the suite with the suite's own package manager
// "unopkg". Each call starts unopkg with an argument vector (never through a shell) and waits for it at
// most for a time limit; a call that does not end in time is killed and fails.
//
// The host list of the office suite has one line per suite found, "<suite> <version>=<unopkg path>", for
// example "LibreOffice 7.4=/usr/bin/unopkg". The suite's name and version come from the "ProductKey" of the
// "bootstraprc" file in its program folder.
//
// The results of a routine over several rows or suites are combined: one failure makes the routine fail,
// whatever succeeds after it. unopkg refuses to change a user's extensions while the suite runs with the
// same profile; that refusal is a failure whose message asks to close the programs (install text 321).

#include <QString>
#include <QStringList>

namespace wf {

// How long one unopkg call may take.
inline constexpr int UnopkgTimeLimitMs = 120000;
// The office extension's identifier is this prefix and the plug-in row's name.
inline constexpr char OfficeExtensionIdPrefix[] = "example.orbelianworks.wrenfield.";

struct TUnopkgOptions {
    // For every user of the machine ("--shared"; needs administrator rights). unopkg refuses to work on
    // the extensions of the administrator's own profile.
    bool Shared = false;
    // Further bootstrap settings, each "-env:NAME=VALUE" (another profile, another shared cache).
    QStringList Settings;
    int TimeLimitMs = UnopkgTimeLimitMs;
};

// The identifier of the extension of a plug-in row's name.
QString OfficeExtensionIdentifier(const QString& name);

// The program folders where the suite is usually installed (used when unopkg is not on the search path).
QStringList DefaultOfficeSuiteFolders();

// Finds the suite: unopkg on the search path (the folders of searchPath separated by ":"; an empty text
// reads PATH), else in one of the suite folders. Adds the suite's host-list line; the list is cleared
// first when asked. The number of lines of the list.
int DetectOfficeSuites(QStringList& list, bool clear, const QString& searchPath = QString(),
                       const QStringList& suiteFolders = DefaultOfficeSuiteFolders());

// The unopkg path of a host-list line (the text after the first "=").
QString UnopkgOfHostLine(const QString& line);

// Adds the package of every office row of the product whose language set holds the language, from the
// source folder, to each suite of the list (one line "name=unopkg"). False when the list is empty, a
// package is missing from the folder, or any call fails; the reasons go into messages.
bool InstallOfficePlugin(int productId, int language, const QString& sourceFolder, const QStringList& suites,
                         const TUnopkgOptions& options = {}, QStringList* messages = nullptr);
// Removes the extension of every office row of the product (with the filter switch, only of the rows
// whose language set holds the language) from each suite of the list where it is installed. True when
// nothing was left to remove; false when a test or a removal failed.
bool RemoveOfficePlugin(int productId, const QStringList& suites, bool languageFilter, int language,
                        const TUnopkgOptions& options = {}, QStringList* messages = nullptr);
// Whether the extension of some office row of the running product is installed in the suite whose
// unopkg is given. A call that fails answers false (its reason in message).
bool IsOfficePluginInstalled(const QString& unopkg, const TUnopkgOptions& options = {},
                             QString* message = nullptr);

// Removes the extension with the identifier from the suite whose unopkg is given, when it is installed.
// True when it is not installed (any more); false, with the reason, when the listing or the removal failed.
bool RemoveOfficeExtension(const QString& unopkg, const QString& identifier,
                           const TUnopkgOptions& options = {}, QString* message = nullptr);

// One unopkg call: the command ("add", "remove", "list"), the options, then the arguments. True when it
// ended in time with the exit status 0 and without the refusal of a running suite; output holds what it
// wrote, message why it failed.
bool RunUnopkg(const QString& unopkg, const QString& command, const QStringList& arguments,
               const TUnopkgOptions& options, QString* output = nullptr, QString* message = nullptr);

} // namespace wf
