/*
 * Builds a tree of page documents from JSON, lets a translator change titles and bodies in place,
 * and writes the tree back as JSON. FromJson starts a recursive parse that shares one document
 * counter and one error text, and a failure at any level discards the whole tree. Each document
 * owns its frames, so pointers handed out by EmbeddedDocument last only as long as the snapshot.
 * Mail snapshots use the same field reader but have no tree.
 */
#include "plugin-server/page_snapshot.h"

#include <QJsonArray>

namespace wf {

namespace {

// An optional text field: absent or null gives an empty text; anything but a text is an error.
bool readText(const QJsonObject& json, const char* name, QString& text, QString& error) {
    const QJsonValue value = json.value(QLatin1String(name));
    if (value.isUndefined() || value.isNull()) {
        text.clear();
        return true;
    }
    if (!value.isString()) {
        error = QStringLiteral("the snapshot's %1 is not a text").arg(QLatin1String(name));
        return false;
    }
    text = value.toString();
    return true;
}

// Takes 1 to 16 ASCII letters: FRAMESET passes, H1 fails on its digit. BodyOuterHtml puts the name
// straight into markup, where a space or an angle bracket would change the tag.
bool isTagName(const QString& name) {
    if (name.isEmpty() || name.size() > 16) return false;
    for (QChar c : name)
        if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'))) return false;
    return true;
}

} // namespace

std::unique_ptr<TPageSnapshot> TPageSnapshot::FromJson(const QJsonObject& json, QString& error) {
    int documents = 0;
    return parse(json, 1, documents, error);
}

std::unique_ptr<TPageSnapshot> TPageSnapshot::parse(const QJsonObject& json, int depth, int& documents,
                                                     QString& error) {
    // The top document has depth 1, so with a limit of 8 it can have seven levels of frames below
    // it. Checking first also bounds the recursion.
    if (depth > SnapshotMaxFrameDepth) {
        error = QStringLiteral("the snapshot's frames are nested deeper than %1").arg(SnapshotMaxFrameDepth);
        return nullptr;
    }
    // The count runs over the whole tree, not per level: the 256th document passes and the 257th
    // is refused. Null frames are not counted.
    if (++documents > SnapshotMaxDocuments) {
        error = QStringLiteral("the snapshot holds more than %1 documents").arg(SnapshotMaxDocuments);
        return nullptr;
    }
    auto page = std::unique_ptr<TPageSnapshot>(new TPageSnapshot);
    if (!readText(json, SnapshotField::Title, page->m_title, error) ||
        !readText(json, SnapshotField::BodyTag, page->m_bodyTag, error) ||
        !readText(json, SnapshotField::Body, page->m_body, error))
        return nullptr;
    // An empty tag is allowed and means the document has no body.
    if (!page->m_bodyTag.isEmpty() && !isTagName(page->m_bodyTag)) {
        error = QStringLiteral("the snapshot's bodyTag is not a tag name");
        return nullptr;
    }
    const QJsonValue frames = json.value(QLatin1String(SnapshotField::Frames));
    if (frames.isUndefined() || frames.isNull()) return page;
    if (!frames.isArray()) {
        error = QStringLiteral("the snapshot's frames are not a list");
        return nullptr;
    }
    for (const QJsonValue& frame : frames.toArray()) {
        if (frame.isNull()) {
            // The null keeps its place in the list, so later frames keep their indexes on the way
            // back.
            page->m_frames.push_back(nullptr);
            continue;
        }
        if (!frame.isObject()) {
            error = QStringLiteral("a frame of the snapshot is neither a document nor null");
            return nullptr;
        }
        std::unique_ptr<TPageSnapshot> document = parse(frame.toObject(), depth + 1, documents, error);
        if (!document) return nullptr;
        page->m_frames.push_back(std::move(document));
    }
    return page;
}

QJsonObject TPageSnapshot::ToJson() const {
    QJsonObject json;
    json.insert(QLatin1String(SnapshotField::Title), m_title);
    // Body and tag go out together or not at all; the title and the frame list are written even
    // when empty.
    if (!m_bodyTag.isEmpty()) {
        json.insert(QLatin1String(SnapshotField::BodyTag), m_bodyTag);
        json.insert(QLatin1String(SnapshotField::Body), m_body);
    }
    QJsonArray frames;
    for (const auto& frame : m_frames)
        frames.append(frame ? QJsonValue(frame->ToJson()) : QJsonValue(QJsonValue::Null));
    json.insert(QLatin1String(SnapshotField::Frames), frames);
    return json;
}

bool TPageSnapshot::SetTitle(const QString& title) {
    m_title = title;
    return true;
}

QString TPageSnapshot::BodyOuterHtml() const {
    if (m_bodyTag.isEmpty()) return QString();
    // The space after the tag name matters: TTranslatorIE recognises a frameset by the prefix
    // "<FRAMESET ", and without it would send the frameset's markup to a worker.
    return u'<' + m_bodyTag + QStringLiteral(" >") + m_body + QStringLiteral("</") + m_bodyTag + u'>';
}

bool TPageSnapshot::SetBodyInnerHtml(const QString& html) {
    if (m_bodyTag.isEmpty()) return false;
    m_body = html;
    return true;
}

THtmlDocument* TPageSnapshot::EmbeddedDocument(int e) {
    // A bad index and an unreachable frame both give null, which the translator skips.
    if (e < 0 || e >= static_cast<int>(m_frames.size())) return nullptr;
    return m_frames[static_cast<std::size_t>(e)].get();
}

bool TMailSnapshot::FromJson(const QJsonObject& json, TMailSnapshot& mail, QString& error) {
    // Reading stops at the first bad field, so on failure mail.Subject may already hold the new
    // text.
    return readText(json, SnapshotField::Subject, mail.Subject, error) &&
           readText(json, SnapshotField::Body, mail.Body, error);
}

QJsonObject TMailSnapshot::ToJson() const {
    return QJsonObject{{QLatin1String(SnapshotField::Subject), Subject},
                       {QLatin1String(SnapshotField::Body), Body}};
}

} // namespace wf
