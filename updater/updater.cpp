/*
 * Runs one update pass: reads the list of updates, drops those already installed, fetches the rest
 * into a private cache folder, checks them and starts them. Execute drives the steps in order, and
 * they hand results on through the shared m_items: the check fills it, the download marks each
 * entry as downloaded or failed, and the start step takes only the downloaded ones. Abort sets
 * m_aborted, which the steps test between requests. Progress is reported from byte counters that
 * the download loop and the network signal both update.
 */
#include "updater/updater.h"

#include "foundation/io/registry_routines.h"
#include "foundation/product/product_record.h"
#include "platform/desktop_services.h"
#include "platform/registry_accessor.h"

#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <unistd.h>

namespace wf {

const QString TUpdater::UpdateFileLinkName = QStringLiteral("UpdateFileLink");
const QString TUpdater::UpdateLastCheckName = QStringLiteral("UpdateLastCheck");

namespace {

constexpr QFile::Permissions OwnerOnlyFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
constexpr QFile::Permissions OwnerProgram = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

QString productKey() {
    return CurrentAppConst().ProductKey;
}

bool valueExists(RegistryRoot root, const QString& name) {
    RegistryAccessor registry(root, RegistryAccessor::Access::Read);
    return registry.openKey(productKey(), false) && registry.valueExists(name);
}

// The list address: the user's value, else the machine's; empty when neither holds one.
QString updateListAddress() {
    // A user value of only blanks counts as unset, so the machine's value is tried next.
    for (RegistryRoot root : {RegistryRoot::CurrentUser, RegistryRoot::LocalMachine}) {
        QString address;
        if (RegReadString(root, productKey(), TUpdater::UpdateFileLinkName, address) && !address.trimmed().isEmpty())
            return address.trimmed();
    }
    return QString();
}

// QFileInfo reads "a/b/" as having the parent "a/b" and looks through a link at b; without the
// slash the parent is "a" and the link itself is seen. A lone "/" is kept.
QString withoutTrailingSlash(QString path) {
    while (path.size() > 1 && path.endsWith(u'/')) path.chop(1);
    return path;
}

} // namespace

TUpdater::TUpdater() : m_publisherKey(TPublisherKey::Shipped()) {}

TUpdater::~TUpdater() = default;

// The trailing slash matters: DownloadAll appends the file name to this text directly.
QString TUpdater::DownloadFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/wrenfield/updates/");
}

void TUpdater::EmptyDownloadFolder(const QString& folder) {
    const QString path = withoutTrailingSlash(folder);
    const QFileInfo info(path);
    if (info.isSymLink() || !info.isDir()) return;
    QDirIterator entries(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (entries.hasNext()) {
        const QFileInfo entry(entries.next());
        // A link to a folder is removed as a link, so the contents of its target are left alone.
        if (entry.isDir() && !entry.isSymLink())
            QDir(entry.filePath()).removeRecursively();
        else
            QFile::remove(entry.filePath());
    }
}

bool TUpdater::PrepareDownloadFolder(const QString& folder) {
    const QString path = withoutTrailingSlash(folder);
    const QFileInfo info(path);
    // Only the parents are made here; the last folder is created below with its own permissions.
    if (!QDir().mkpath(info.absolutePath())) return false;
    // Whatever sits at the path and is not a folder of ours (a link, a file) goes first.
    if (info.isSymLink() || (info.exists() && !info.isDir())) {
        if (!QFile::remove(path)) return false;
    }
    if (!QFileInfo(path).isDir() && !QDir().mkdir(path, OwnerOnlyFolder)) return false;
    // Needed for a folder that already existed, since mkdir was skipped and its old mode still
    // stands.
    if (!QFile::setPermissions(path, OwnerOnlyFolder)) return false;
    // A new QFileInfo is used because the first one describes the path before the changes above.
    const QFileInfo made(path);
    if (made.isSymLink() || !made.isDir() || made.ownerId() != ::getuid()) return false;
    EmptyDownloadFolder(path);
    return true;
}

void TUpdater::Execute() {
    m_aborted = false;
    CheckForUpdates();
    if (m_aborted) return;
    // The question is put before the count is tested, so its owner also hears of a check that
    // found nothing. With no question set, cancel is false and the download goes ahead.
    const bool cancel =
        m_question && !m_question->DownloadUpdates(*this, m_items.Count(), m_items.TotalSize());
    if (m_items.Count() == 0 || cancel) return;
    DownloadAll();
    if (!m_aborted) RunDownloaded();
}

void TUpdater::Abort() {
    // Set before the request is cut, so that code returning from the request sees an abort and not
    // a failure.
    m_aborted = true;
    // Cuts the running request, the list's as well as a download: a check may be cancelled at any time.
    m_internet.Abort();
}

void TUpdater::CheckForUpdates() {
    m_items.Clear();
    m_listFailed = false;
    m_listAddress = updateListAddress();
    // Without an address the check ends with no items and ListFailed false, and neither the folder
    // nor the recorded date is touched.
    if (m_listAddress.isEmpty()) return;
    EmptyDownloadFolder(DownloadFolder());

    QString text;
    if (!m_internet.GetText(m_listAddress, QString(), text)) {
        qWarning("The list of updates could not be read from %s: %s", qPrintable(m_listAddress),
                 qPrintable(m_internet.LastError()));
        m_listFailed = !m_aborted;
        text.clear();
    }
    const TOBWAppConst& record = CurrentAppConst();
    for (const TUpdateListElement& element : ReadUpdateListElements(text)) {
        std::optional<TUpdateItem> item = UpdateItemOfElement(
            element, record.UpdateAppId, record.UpdateVersionId, m_publisherKey.IsValid());
        if (!item) continue;
        // A value named by the update id under either root marks the update as installed, so it is
        // not offered again.
        if (valueExists(RegistryRoot::CurrentUser, item->UpdateId) ||
            valueExists(RegistryRoot::LocalMachine, item->UpdateId))
            continue;
        m_items.Add(std::move(*item));
    }

    const QString today = QDate::currentDate().toString(Qt::ISODate);
    RegWriteString(RegistryRoot::CurrentUser, productKey(), UpdateLastCheckName, today);
    RegWriteString(RegistryRoot::LocalMachine, productKey(), UpdateLastCheckName, today);
}

void TUpdater::reportProgress() {
    emit progress(m_doneBytes + m_currentBytes, m_totalBytes);
}

void TUpdater::DownloadAll() {
    m_currentBytes = 0;
    m_doneBytes = 0;
    m_totalBytes = m_items.TotalSize();
    const QString folder = DownloadFolder();
    if (!PrepareDownloadFolder(folder)) {
        qWarning("The download folder %s cannot be made private", qPrintable(folder));
        // Marking every item lets FailedUpdates name them although no request was made.
        for (TUpdateItem& item : m_items)
            item.Failed = true;
        return;
    }
    const QMetaObject::Connection received =
        connect(&m_internet, &TdmInternet::bytesReceived, this, [this](qint64 bytes, qint64) {
            // The signal's count replaces the previous one. With 100 bytes done from earlier items
            // and 50 received of the current one, progress reports 150.
            m_currentBytes = bytes;
            reportProgress();
        });

    for (TUpdateItem& item : m_items) {
        if (m_aborted) break;
        reportProgress();
        m_downloading = true;
        // The folder was emptied: a name taken already belongs to an earlier update of this run, which
        // keeps its file.
        QString fileName;
        bool ok = m_internet.DownloadFile(item.Link, folder, fileName, false, false);
        const QString path = folder + fileName;
        if (ok && !FileMatchesSha256(path, item.Sha256)) {
            qWarning("Update %s: the file's digest differs from the list's", qPrintable(item.UpdateId));
            ok = false;
        }
        if (ok && !item.Signature.isEmpty() && !m_publisherKey.VerifyFile(path, item.Signature)) {
            qWarning("Update %s: the signature does not match the publisher's key", qPrintable(item.UpdateId));
            ok = false;
        }
        if (ok) {
            item.Downloaded = true;
            item.LocalFile = path;
        } else {
            // With an empty name, path would be the download folder itself.
            if (!fileName.isEmpty()) QFile::remove(path);
            // An item cut off by an abort is not counted as failed.
            if (!m_aborted) {
                item.Failed = true;
                if (!m_internet.LastError().isEmpty())
                    qWarning("Update %s was not downloaded: %s", qPrintable(item.UpdateId),
                             qPrintable(m_internet.LastError()));
            }
        }
        m_downloading = false;
        if (m_aborted) break;
        // Failed items add their listed size too, so the bar moves on past them.
        m_doneBytes += item.Size;
        m_currentBytes = 0;
        reportProgress();
    }
    // Otherwise a second DownloadAll would leave two handlers on the same signal.
    disconnect(received);
    if (m_aborted) {
        // Nothing of an aborted run stays behind to be started later.
        EmptyDownloadFolder(folder);
        // Items finished before the abort have just lost their files, so RunDownloaded must no
        // longer find them marked.
        for (TUpdateItem& item : m_items) {
            item.Downloaded = false;
            item.LocalFile.clear();
        }
    }
}

void TUpdater::RunDownloaded() {
    for (TUpdateItem& item : m_items) {
        if (!item.Downloaded) continue;
        // The owner needs the execute right to start the file; only items that passed the checks
        // get this far.
        QFile::setPermissions(item.LocalFile, OwnerProgram);
        if (!InstalledShellLauncher().StartProgram(item.LocalFile, QStringList())) {
            qWarning("Update %s could not be started", qPrintable(item.UpdateId));
            // A failed start is noted and the loop goes on with the remaining items.
            item.StartFailed = true;
        }
    }
}

QStringList TUpdater::FailedUpdates() const {
    QStringList names;
    for (const TUpdateItem& item : m_items)
        if (item.Failed || item.StartFailed) names.append(item.DisplayName());
    return names;
}

} // namespace wf
