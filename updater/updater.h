#pragma once

// The engine of the updater program: fetches the update list whose address the installer left in the
// settings store ("UpdateFileLink" under the product key), keeps the updates meant for this product and
// version that are not installed yet, asks its owner whether to download them, downloads them one after
// another with overall progress into a private folder of the user's cache, checks each against the
// digest (and signature) the list gives, and starts each checked file. An installed update is known by a
// value named by its update id under the product key, which the update's installer writes.

#include "updater/internet_module.h"
#include "updater/update_items.h"
#include "updater/update_verification.h"

#include <QObject>

namespace wf {

class TUpdater;

// Who is told what a check found and decides whether it is downloaded (the window asks the user).
class UpdateQuestion {
public:
    virtual ~UpdateQuestion() = default;
    // Once per check, also with no updates: true downloads them.
    virtual bool DownloadUpdates(TUpdater& updater, int count, qint64 totalSize) = 0;
};

class TUpdater : public QObject {
    Q_OBJECT
public:
    TUpdater();
    ~TUpdater();
    TUpdater(const TUpdater&) = delete;
    TUpdater& operator=(const TUpdater&) = delete;

    // The updates of the last check.
    const TUpdateItems& Items() const { return m_items; }
    // Who decides whether found updates are downloaded (not owned); none: they are.
    void SetQuestion(UpdateQuestion* question) { m_question = question; }
    // The key the signatures are checked against; the shipped one unless replaced.
    const TPublisherKey& PublisherKey() const { return m_publisherKey; }
    void SetPublisherKey(const TPublisherKey& key) { m_publisherKey = key; }

    // Check, ask, download, start.
    void Execute();
    // Marks the run aborted and cuts the request that runs (the list's or a download).
    void Abort();
    // Rebuilds the items from the list.
    void CheckForUpdates();
    // Downloads and checks every item.
    void DownloadAll();
    // Starts every downloaded item (the program file itself, no arguments, never through a shell).
    void RunDownloaded();

    bool Aborted() const { return m_aborted; }
    bool Downloading() const { return m_downloading; }
    // Whether the last check could not read the list (an address was set, the fetch failed), and the
    // address it tried.
    bool ListFailed() const { return m_listFailed; }
    const QString& ListAddress() const { return m_listAddress; }
    // The items whose download, check or start failed, as the user knows them.
    QStringList FailedUpdates() const;

    TdmInternet& Internet() { return m_internet; }

    // The folder downloads go to: "wrenfield/updates/" in the user's cache folder, with a trailing "/".
    static QString DownloadFolder();
    // Makes the folder a directory of the user's own that only the user may enter (mode 0700), and
    // empties it. False when that cannot be done (nothing may then be downloaded there).
    static bool PrepareDownloadFolder(const QString& folder);
    // Deletes everything in the folder when it exists.
    static void EmptyDownloadFolder(const QString& folder);

    // Registry value names under the product key.
    static const QString UpdateFileLinkName;
    static const QString UpdateLastCheckName;

signals:
    // Bytes done over all updates of the download, and their total.
    void progress(qint64 done, qint64 total);

private:
    TUpdateItems m_items;
    TPublisherKey m_publisherKey;
    void reportProgress();

    UpdateQuestion* m_question = nullptr;
    TdmInternet m_internet;
    bool m_aborted = false;
    bool m_downloading = false;
    bool m_listFailed = false;
    QString m_listAddress;
    qint64 m_currentBytes = 0;
    qint64 m_doneBytes = 0;
    qint64 m_totalBytes = 0;
};

} // namespace wf
