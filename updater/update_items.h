#pragma once

// The updates the list offers to this product: one item per "updateitem" element that names this
// product's update application and version, carries an update id and a SHA-256 digest, and is not
// installed yet.

#include "updater/update_list.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace wf {

struct TUpdateItem {
    QString UpdateId;      // verupdateid: also the value an installed update leaves under the product key
    QString UpdateVersion; // verupdate
    QString Link;
    qint32 Size = DefaultUpdateSize; // bytes, as the list gives them
    QString Sha256;                  // 64 hexadecimal digits
    QByteArray Signature;            // the 64 bytes of an Ed25519 signature, or empty when none is given
    bool Downloaded = false;
    QString LocalFile;
    // Set when the download, its check or its start failed (not when the user aborted).
    bool Failed = false;
    bool StartFailed = false;

    // How the update is named to the user: its version text, else its id.
    QString DisplayName() const;
};

class TUpdateItems {
public:
    int Count() const { return static_cast<int>(m_items.size()); }
    TUpdateItem& operator[](int index) { return m_items.at(static_cast<std::size_t>(index)); }
    const TUpdateItem& operator[](int index) const { return m_items.at(static_cast<std::size_t>(index)); }
    void Add(TUpdateItem item) { m_items.push_back(std::move(item)); }
    void Clear() { m_items.clear(); }
    // The sum of the items' sizes.
    qint64 TotalSize() const;

    auto begin() { return m_items.begin(); }
    auto end() { return m_items.end(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    std::vector<TUpdateItem> m_items;
};

// The item an element offers: none when its appid or verid differs from the product's (letter case
// counts), its verupdateid is empty, its sha256 is not 64 hexadecimal digits, or it carries a signature
// that is not valid base64 of 64 bytes or that cannot be checked (canCheckSignatures false: no
// publisher key). Whether the update is installed already is the caller's question.
std::optional<TUpdateItem> UpdateItemOfElement(const TUpdateListElement& element, const QString& appId,
                                               const QString& versionId, bool canCheckSignatures);

} // namespace wf
