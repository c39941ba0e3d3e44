#include "plugin-server/client/ext_registration.h"

#include "platform/registry_accessor.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

namespace wf {

namespace {

constexpr char CommandValue[] = "Command";
constexpr char ClassIdValue[] = "CLSID";
// A command line is short; a longer value is not ours.
constexpr qsizetype MaxCommandChars = 64 * 1024;

} // namespace

QString ExtServerRegistrationKey() {
    return QStringLiteral("Software\\Classes\\CLSID\\%1\\LocalServer").arg(QLatin1String(ExtClassId));
}

QString ExtProgIdKey() {
    return QStringLiteral("Software\\Classes\\%1").arg(QLatin1String(ExtProgId));
}

bool WriteExtRegistration(const QStringList& command) {
    if (command.isEmpty() || !QDir::isAbsolutePath(command.first())) return false;
    const QString text =
        QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(command)).toJson(QJsonDocument::Compact));
    try {
        RegistryAccessor server(RegistryRoot::CurrentUser, RegistryAccessor::Access::Full);
        if (!server.openKey(ExtServerRegistrationKey(), true)) return false;
        server.writeString(QLatin1String(CommandValue), text);
        if (!server.closeKey()) return false;
        RegistryAccessor progId(RegistryRoot::CurrentUser, RegistryAccessor::Access::Full);
        if (!progId.openKey(ExtProgIdKey(), true)) return false;
        progId.writeString(QLatin1String(ClassIdValue), QLatin1String(ExtClassId));
        return progId.closeKey();
    } catch (const RegistryError&) {
        return false;
    }
}

bool ReadExtRegistration(QStringList& command, QString& error) {
    QString text;
    try {
        RegistryAccessor server(RegistryRoot::CurrentUser, RegistryAccessor::Access::Read);
        if (!server.openKey(ExtServerRegistrationKey(), false)) {
            error = QStringLiteral("the plug-in server is not registered");
            return false;
        }
        text = server.readString(QLatin1String(CommandValue));
    } catch (const RegistryError&) {
        error = QStringLiteral("the registration of the plug-in server has no command");
        return false;
    }
    QStringList read;
    const QJsonDocument document =
        text.size() <= MaxCommandChars ? QJsonDocument::fromJson(text.toUtf8()) : QJsonDocument();
    if (document.isArray()) {
        for (const QJsonValue& item : document.array()) {
            if (!item.isString()) {
                read.clear();
                break;
            }
            read.append(item.toString());
        }
    }
    if (read.isEmpty() || !QDir::isAbsolutePath(read.first())) {
        error = QStringLiteral("the registration of the plug-in server is malformed");
        return false;
    }
    const QFileInfo program(read.first());
    if (!program.isFile() || !program.isExecutable()) {
        error = QStringLiteral("the registered plug-in server %1 is not a program").arg(read.first());
        return false;
    }
    command = read;
    return true;
}

bool RemoveExtRegistration() {
    RegistryAccessor registry(RegistryRoot::CurrentUser, RegistryAccessor::Access::Full);
    if (!registry.openKey(QStringLiteral("Software\\Classes"), false))
        return !registry.keyExists(QStringLiteral("\\Software\\Classes"));
    bool ok = true;
    const QString classKey = QStringLiteral("CLSID\\") + QLatin1String(ExtClassId);
    for (const QString& key : {classKey, QString::fromLatin1(ExtProgId)}) {
        if (registry.keyExists(key)) ok = registry.deleteKey(key) && ok;
    }
    return registry.closeKey() && ok;
}

} // namespace wf
