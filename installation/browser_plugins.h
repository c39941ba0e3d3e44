#pragma once

// The browser and mail plug-ins of the installation: the page translator's package in the browser
// profiles, the mail add-in's package in the mail profiles, the second browser's unpacked extensions, the
// host manifests that let both extensions start the native-messaging host, the mail-client launcher, and
// the process routine of the uninstallation.
//
// Browser and mail profiles are the folders that "profiles.ini" of ~/.mozilla/firefox (~/.thunderbird)
// names, or, without it, its sub-folders that hold "prefs.js". A package goes into a profile as
// "extensions/<extension id>.xpi". The host manifests name the host program of the installation and only
// this product's extensions: ~/.mozilla/native-messaging-hosts (read by the browser and the mail client
// alike) and Chromium's NativeMessagingHosts folder in the user's configuration folder.
//
// Every file written is recorded in the product's settings, and so is every folder created for one;
// removal deletes a recorded file only when it is one of the names written here and lies in the home
// folder, so a changed record cannot make it delete anything else, and a recorded folder in the home
// folder once it is empty. None of these operations raises: a failure is a false result.

#include <QString>
#include <QStringList>

namespace wf {

inline constexpr char NativeHostName[] = "com.orbelianworks.wrenfield";
inline constexpr char NativeHostProgram[] = "wrenfield-native-host";
inline constexpr char PageExtensionId[] = "page-translator@orbelianworks.example";
inline constexpr char MailExtensionId[] = "mail-translator@orbelianworks.example";
// The page extension's id in Chromium (made from the public key in its manifest).
inline constexpr char PageExtensionChromiumId[] = "dakcdomedeafbldcifeobcnnkbmechka";
inline constexpr char PagePackageFile[] = "OBWWrenfieldPage.xpi";
inline constexpr char MailPackageFile[] = "OBWWrenfieldMail.xpi";

// The plug-in configuration's host-list lines of the web browsers (the page translator) and of the mail
// client (the mail add-in).
inline constexpr char BrowserHostLine[] = "Firefox / Chromium=page-extension";
inline constexpr char MailHostLine[] = "Thunderbird=mail-extension";

// Where the user's browsers keep their things; the defaults come from HOME and XDG_CONFIG_HOME.
struct TBrowserFolders {
    QString Home;
    QString ConfigHome;

    static TBrowserFolders FromEnvironment();
    QString FirefoxRoot() const { return Home + QStringLiteral("/.mozilla/firefox"); }
    QString ThunderbirdRoot() const { return Home + QStringLiteral("/.thunderbird"); }
    QString MozillaHostManifest() const;
    QString ChromiumHostManifest() const;
};

// The profile folders of a profile root (full paths), as listed above.
QStringList ListProfileFolders(const QString& root);
// The browser's profile folders into list; their number.
int ListFirefoxProfileFolders(QStringList& list,
                              const TBrowserFolders& folders = TBrowserFolders::FromEnvironment());
// 6 for a name holding "6.x", else 5 for "5.x", 4 for "4.x", else 1.
int FirefoxVersionFromName(const QString& name);

// The host program beside the installation's programs: the folder itself or its libexec/wrenfield.
QString NativeHostProgramPath(const QString& installFolder);
// The two host manifests' texts.
QByteArray MozillaHostManifestText(const QString& hostProgram);
QByteArray ChromiumHostManifestText(const QString& hostProgram);

// What the page translator's installation did for each browser. Chromium takes no package from outside
// its store: for it only the host manifest is written, and the user loads the unpacked extension.
struct TPagePluginReport {
    bool FirefoxFound = false;  // the browser has profiles
    int FirefoxProfiles = 0;    // profiles that received the package (with the host manifest written)
    bool ChromiumFound = false; // the user has Chromium's configuration folder
    bool ChromiumHost = false;  // Chromium's host manifest was written
};

// The page translator (the first browser's button rows): its package into every browser profile, and
// the host manifests. True when a profile received the package or Chromium's manifest was written; the
// report, when given, says which.
bool InstallIEPlugin(int productId, int language, const QString& sourceFolder, const QString& installFolder,
                     const TBrowserFolders& folders = TBrowserFolders::FromEnvironment(),
                     TPagePluginReport* report = nullptr);
bool RemoveIEPlugin(int productId, const TBrowserFolders& folders = TBrowserFolders::FromEnvironment());
bool IsIEPluginInstalled(int productId, const TBrowserFolders& folders = TBrowserFolders::FromEnvironment());

// The second browser's extension rows of the version: each package unpacked into
// "extensions/<extension id>" of every profile.
bool InstallFirefoxPlugin(int version, int productId, int language, const QString& sourceFolder,
                          const TBrowserFolders& folders = TBrowserFolders::FromEnvironment());
bool RemoveFirefoxPlugin(int version, int productId,
                         const TBrowserFolders& folders = TBrowserFolders::FromEnvironment());
bool IsFirefoxPluginInstalled(int version, int productId,
                              const TBrowserFolders& folders = TBrowserFolders::FromEnvironment());
bool FindFirefoxExtensionFolders(int version, int productId, QStringList& list,
                                 const TBrowserFolders& folders = TBrowserFolders::FromEnvironment());

// The mail add-in rows whose language set holds the language: the mail package into every mail profile
// and the host manifest. No matching row: nothing is written and the result is true.
bool InstallOutlookPlugin(int productId, int language, const QString& sourceFolder,
                          const QString& installFolder,
                          const TBrowserFolders& folders = TBrowserFolders::FromEnvironment());
bool RemoveOutlookPlugin(int productId, const TBrowserFolders& folders = TBrowserFolders::FromEnvironment());
bool IsOutlookPluginInstalled(int productId,
                              const TBrowserFolders& folders = TBrowserFolders::FromEnvironment());

// The mail-client launcher (rows of host kind 6): its Run value becomes an autostart entry of the user,
// and its removal a shutdown notice "OBWOEPluginShutdown" on the programs' channel.
bool InstallMailHelper(int productId, int language, const QString& folder,
                       const TBrowserFolders& folders = TBrowserFolders::FromEnvironment());
bool RemoveMailHelper(int productId, const TBrowserFolders& folders = TBrowserFolders::FromEnvironment());
bool IsMailHelperInstalled(int productId,
                           const TBrowserFolders& folders = TBrowserFolders::FromEnvironment());

// Signals (SIGTERM) this user's processes whose program file name or full path equals the name; the
// result of the last signal (false when none). Other users' processes are never touched.
bool TerminateProcessesByName(const QString& name, const QString& procRoot = QStringLiteral("/proc"));

// The files the plug-ins of this file wrote, as recorded.
QStringList RecordedPluginFiles(int productId);

} // namespace wf
