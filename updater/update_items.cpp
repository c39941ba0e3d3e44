/*
 * Turns one element of the update list into an item for this product, or into nothing when a check
 * on it fails, and gives the name and total size of such items.
 */
#include "updater/update_items.h"

#include "updater/update_verification.h"

namespace wf {

QString TUpdateItem::DisplayName() const {
    return UpdateVersion.trimmed().isEmpty() ? UpdateId : UpdateVersion;
}

qint64 TUpdateItems::TotalSize() const {
    // Summed in 64 bits because the sizes are qint32: two items of 2000000000 bytes already pass
    // that type's limit of 2147483647.
    qint64 total = 0;
    for (const TUpdateItem& item : m_items) total += item.Size;
    return total;
}

std::optional<TUpdateItem> UpdateItemOfElement(const TUpdateListElement& element, const QString& appId,
                                               const QString& versionId, bool canCheckSignatures) {
    if (element.Value(QStringLiteral("appid")) != appId) return std::nullopt;
    if (element.Value(QStringLiteral("verid")) != versionId) return std::nullopt;
    TUpdateItem item;
    item.UpdateId = element.Value(QStringLiteral("verupdateid"));
    if (item.UpdateId.isEmpty()) return std::nullopt;
    item.Sha256 = element.Value(QStringLiteral("sha256")).trimmed();
    if (!IsSha256Hex(item.Sha256)) return std::nullopt;
    // The presence of the attribute decides, not its value: an empty signature decodes to nothing
    // and refuses the item, while an element without the attribute goes on with Signature empty.
    if (element.Has(QStringLiteral("signature"))) {
        if (!canCheckSignatures) return std::nullopt;
        item.Signature = DecodeUpdateSignature(element.Value(QStringLiteral("signature")));
        if (item.Signature.isEmpty()) return std::nullopt;
    }
    item.UpdateVersion = element.Value(QStringLiteral("verupdate"));
    item.Link = element.Value(QStringLiteral("link"));
    // A missing or unreadable size does not refuse the item; it counts as 1024 bytes.
    item.Size = UpdateSizeOfText(element.Value(QStringLiteral("size")));
    return item;
}

} // namespace wf
