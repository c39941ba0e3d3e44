#pragma once

// The snapshots that the browser and mail extensions send with Translate, checked and turned into the
// documents the translators work on, and the translated snapshots sent back.
//
// A page (host kind 1): each document's title, the tag name of its body element (BODY, or FRAMESET for a
// frameset page; absent when it has no body), the body's inner HTML and its frames in document order
// (null for a frame whose document the extension could not reach):
//   {"title": "...", "bodyTag": "BODY", "body": "...", "frames": [{...}, null]}
// A mail message (host kind 5): {"subject": "...", "body": "..."} with the plain body.
//
// The snapshot is outside input: every field has its type checked, tag names are letters only, and the
// frames are limited in number and depth. A snapshot that fails a check is refused as a whole.

#include "plugin-server/translator_ie.h"

#include <QJsonObject>
#include <QString>

#include <memory>
#include <vector>

namespace wf {

inline constexpr int SnapshotMaxFrameDepth = 8;
inline constexpr int SnapshotMaxDocuments = 256;

class TPageSnapshot final : public THtmlDocument {
public:
    // The snapshot of the JSON object; null, with the reason, when it is not a valid page snapshot.
    static std::unique_ptr<TPageSnapshot> FromJson(const QJsonObject& json, QString& error);
    // The snapshot as it is now, in the shape it came in.
    QJsonObject ToJson() const;

    QString Title() const override { return m_title; }
    bool SetTitle(const QString& title) override;
    bool HasBody() const override { return !m_bodyTag.isEmpty(); }
    QString BodyOuterHtml() const override;
    QString BodyInnerHtml() const override { return m_body; }
    bool SetBodyInnerHtml(const QString& html) override;
    int FrameCount() const override { return static_cast<int>(m_frames.size()); }
    int EmbeddedCount() const override { return static_cast<int>(m_frames.size()); }
    THtmlDocument* EmbeddedDocument(int e) override;

private:
    static std::unique_ptr<TPageSnapshot> parse(const QJsonObject& json, int depth, int& documents,
                                                QString& error);

    QString m_title;
    QString m_bodyTag;
    QString m_body;
    std::vector<std::unique_ptr<TPageSnapshot>> m_frames;
};

struct TMailSnapshot {
    QString Subject;
    QString Body;

    // False, with the reason, when the object is not a valid mail snapshot.
    static bool FromJson(const QJsonObject& json, TMailSnapshot& mail, QString& error);
    QJsonObject ToJson() const;
};

// The snapshot's field names.
namespace SnapshotField {
inline constexpr char Document[] = "Document";
inline constexpr char Title[] = "title";
inline constexpr char BodyTag[] = "bodyTag";
inline constexpr char Body[] = "body";
inline constexpr char Frames[] = "frames";
inline constexpr char Subject[] = "subject";
} // namespace SnapshotField

} // namespace wf
