/*
 * Finds where a product is installed and where its user data belongs. The product id leads to a
 * record, the record to a settings key, and the ForceNewReg flag under that key decides how the
 * folder's value name and data are scrambled, so the flag has to be read before the folder. The
 * installed check and the data folder both build on the folder found this way. An empty string
 * means "not known" throughout.
 */
#include "foundation/product/install_folders.h"

#include "foundation/io/byte_scrambler.h"
#include "foundation/product/product_record.h"
#include "foundation/io/registry_routines.h"
#include "foundation/text/text_scanning.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace wf {

namespace {

constexpr int InstallScrambleVariant = 5;
constexpr int LegacyProductId = -1;
constexpr int FirstAppDataProductId = 13;

QString withDelimiter(const QString& folder) {
    // An empty folder must stay empty: adding the delimiter would turn "not recorded" into "/",
    // the file system root.
    if (folder.isEmpty() || folder.endsWith(u'/')) return folder;
    return folder + u'/';
}

// The result of GetAppConst can be ignored, because for an id without a record the local one stays
// empty and so does the key. Callers test for that.
QString productKeyOf(int productId) {
    TOBWAppConst record;
    GetAppConst(productId, record);
    return record.ProductKey;
}

QString readInstallValue(RegistryRoot root, const QString& key, const QString& name, int productId,
                         bool strong) {
    QString stored;
    if (!RegReadString(root, key, name, stored)) return QString();
    return GlobalKod.DecodeFromText(stored, productId, InstallScrambleVariant, strong);
}

} // namespace

bool InstallFolderStrongFlag(int productId) {
    const QString key = productKeyOf(productId);
    if (key.isEmpty()) return false;
    // The flag's own name is always scrambled with strong set to true, since the flag that would
    // decide this is what is being looked up.
    const QString name =
        GlobalKod.EncodeToText(QStringLiteral("ForceNewReg"), productId, InstallScrambleVariant, true);
    bool value = false;
    // Only the presence of the value counts; what is read into value is not used.
    return RegReadBoolUserOrMachine(key, name, value);
}

QString InstallFolderValueName(int productId, bool strong) {
    if (productId == 1) return QStringLiteral("Katalog");
    // Id 31 keeps the name "Katalog", as the last test starts at 32.
    const bool newName = productId == 19 || productId == 29 || productId == 30 || productId > 31;
    const QString plain = newName ? QStringLiteral("DestFolder") : QStringLiteral("Katalog");
    return GlobalKod.EncodeToText(plain, productId, InstallScrambleVariant, strong);
}

QString GetInstallFolder(int productId) {
    if (productId == LegacyProductId) {
        QString folder;
        if (!RegReadString(HKEY_LOCAL_MACHINE, QString::fromLatin1(LegacyInstallKey),
                           QStringLiteral("Katalog"), folder)) {
            return QString();
        }
        return folder;
    }
    const QString key = productKeyOf(productId);
    if (key.isEmpty()) return QString();
    const bool strong = InstallFolderStrongFlag(productId);
    const QString name = InstallFolderValueName(productId, strong);
    QString folder = readInstallValue(HKEY_CURRENT_USER, key, name, productId, strong);
    // The machine root is also asked when the user root has the value but it decodes to an empty
    // text.
    if (folder.isEmpty()) folder = readInstallValue(HKEY_LOCAL_MACHINE, key, name, productId, strong);
    return folder;
}

QString GetInstallFolderWithDelimiter(int productId) {
    return withDelimiter(GetInstallFolder(productId));
}

bool IsProductInstalled(int productId) {
    const QString folder = GetInstallFolderWithDelimiter(productId);
    if (folder.isEmpty()) return false;
    TOBWAppConst record;
    GetAppConst(productId, record);
    // Id -1 has no record, so it ends here with false even when its legacy folder is recorded.
    if (record.MainProgramFile.isEmpty()) return false;
    return QFileInfo(folder + record.MainProgramFile).isFile();
}

QString GetDataFolder(int productId, bool* ok, QString* errorMessage) {
    // Set first so that the early return for ids below 13 also reports success; only a failed
    // mkpath changes it.
    if (ok) *ok = true;
    QString folder = GetInstallFolderWithDelimiter(productId);
    if (folder.isEmpty()) folder = GetProgramFolder();
    if (productId < FirstAppDataProductId) return folder;

    TOBWAppConst record;
    GetAppConst(productId, record);
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString dataFolder = withDelimiter(withDelimiter(dataHome) + record.DataFolderName);
    if (QFileInfo(dataFolder).isDir() || QDir().mkpath(dataFolder)) return dataFolder;

    const QString message =
        QStringLiteral("Cannot create the data folder \"%1\".").arg(QDir::toNativeSeparators(dataFolder));
    qWarning().noquote() << message;
    if (ok) *ok = false;
    if (errorMessage) *errorMessage = message;
    return dataFolder;
}

} // namespace wf
