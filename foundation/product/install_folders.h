#pragma once

#include <QString>

namespace wf {

// The installation folder of a product (recorded by the installer in the
// settings store under the product's key, value name and data both scrambled)
// and its data folder (where user dictionaries, stores and other user data are
// written). Every routine takes a product id and reads that product's record,
// so other products of the suite can be asked about; product id -1 is the
// maker's earlier product.

// The installation folder, or empty when none is recorded (the user root is
// asked before the machine root).
QString GetInstallFolder(int productId);
// The same with a trailing "/"; empty stays empty.
QString GetInstallFolderWithDelimiter(int productId);
// The installation folder is known and the product's main program file is in
// it.
bool IsProductInstalled(int productId);

// The data folder, always ending in "/". For product ids 13 and above it is the
// product's DataFolderName in the user's XDG data folder, created with its
// missing parents when needed; below 13 it is the installation folder, or the
// running program's folder when none is recorded. A data folder that cannot be
// created is still returned (nothing is silently put elsewhere, as the program
// folder is usually not writable); ok, when given, is then false and
// errorMessage says which folder failed.
QString GetDataFolder(int productId, bool* ok = nullptr, QString* errorMessage = nullptr);

// The settings-store key and value names the installer records the folder
// under. The value name and data are scrambled with the product id, variant 5
// and the strong flag given by ForceNewReg.
QString InstallFolderValueName(int productId, bool strong);
// Whether the product's key holds the (scrambled) "ForceNewReg" value, in the
// user or the machine root.
bool InstallFolderStrongFlag(int productId);
// The legacy key of the earlier product in the machine root; its "Katalog"
// value is the plain folder.
inline constexpr char LegacyInstallKey[] = "Software\\Translator\\Translator";

} // namespace wf
