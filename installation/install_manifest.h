#pragma once

// The record of one installation: every file (with its SHA-256 digest), link, folder, desktop entry,
// settings value, registered server and office extension the installer created, so that removal takes away
// exactly what the installation put there. It is a JSON file in the installation's root, written atomically.
// A reinstallation keeps one manifest: it merges the earlier record into the new one.

#include "platform/registry_tree.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace wf {

struct TManifestFile {
    QString Path;
    QString Sha256;     // of a regular file
    QString LinkTarget; // of a symbolic link (then no digest)
    bool operator==(const TManifestFile&) const = default;
};

struct TManifestValue {
    RegistryRoot Root = RegistryRoot::CurrentUser;
    QString Key;
    QString Name;
    bool operator==(const TManifestValue&) const = default;
};

// An extension package added to an office suite: the suite's package manager, the extension's identifier,
// and how it was called (for every user, further bootstrap settings), so that removal calls it alike.
struct TManifestOfficeExtension {
    QString Unopkg;
    QString Identifier;
    bool Shared = false;
    QStringList Settings;
    bool operator==(const TManifestOfficeExtension&) const = default;
};

struct TInstallManifest {
    static constexpr int Format = 1;
    static constexpr qint64 MaxFileSize = 64 * 1024 * 1024;

    int ProductId = 0;
    bool AllUsers = false;
    QString Root;          // the folder the tree was installed into
    QString InstallFolder; // the recorded installation folder (the programs' folder)
    std::vector<TManifestFile> Files;
    QStringList Folders; // created folders, parents before their children
    std::vector<TManifestFile> DesktopEntries;
    std::vector<TManifestValue> Values;
    QStringList Servers; // server programs registered
    std::vector<TManifestOfficeExtension> OfficeExtensions;

    QByteArray ToJson() const;
    // False, with the reason in error, for a text that is not a manifest of this format.
    static bool FromJson(const QByteArray& json, TInstallManifest& manifest, QString& error);

    // Takes in what an earlier installation recorded and this one did not: its files, links, entries and
    // folders that are still there, its values and servers. Entries of this installation win.
    void MergeEarlier(const TInstallManifest& earlier);
};

// The manifest file of an installation root.
QString InstallManifestPath(const QString& root);

} // namespace wf
