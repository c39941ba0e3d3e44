#pragma once

// File operations of the installer. Every file is written under a temporary name in its folder and then
// renamed over its target, so a target is either the old file or the complete new one, and a link standing
// at the target is replaced, never written through. Folders below a given root are created one part at a
// time and a part that is a link (or not a folder) is refused, so nothing is written outside the root.

#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <QStringList>

namespace wf {

// Creates folder (which must be root or below it) and its missing parents. The parts above root are the
// caller's (they may be links) and are created when missing; the parts from root down must be real
// folders. Every folder created is appended to created, parents first. False with the reason in error.
bool EnsureInstallFolder(const QString& root, const QString& folder, QStringList& created, QString& error);

// Copies the regular file source to target (whose folder exists), keeping the source's permission bits;
// sha256 receives the digest of the bytes written (lower-case hexadecimal).
bool CopyFileAtomically(const QString& source, const QString& target, QString& sha256, QString& error);
// Writes data to target with the permissions; sha256, when given, receives its digest.
bool WriteFileAtomically(const QString& target, const QByteArray& data, QFileDevice::Permissions permissions,
                         QString& error, QString* sha256 = nullptr);
// Makes target a symbolic link with the same text as the link source; linkText receives that text.
bool CopyLinkAtomically(const QString& source, const QString& target, QString& linkText, QString& error);

// The SHA-256 digest of a file's bytes (lower-case hexadecimal), empty when it cannot be read.
QString FileSha256(const QString& file);

} // namespace wf
