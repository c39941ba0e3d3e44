#pragma once

// Characters the token passes of the word list (splitting and normalising) treat alike.

#include <QString>

namespace wf {

// The hyphens that join the words of a compound: "-", the en dash of Windows-1252 (U+0096), the soft
// hyphen, the figure dash and the en dash.
inline const QString HyphenSet = QStringLiteral("-\u0096\u00AD\u2012\u2013");

// The quotes and the ellipsis peeled off a token's ends into the texts before and after it: '"', the
// curly double quotes, the guillemets and U+2026 (asked of both ends of every token).
inline bool IsPeeledQuote(QChar ch) {
    switch (ch.unicode()) {
    case u'"':
    case u'\u201C':
    case u'\u201D':
    case u'\u201E':
    case u'\u00AB':
    case u'\u00BB':
    case u'\u2026': return true;
    default: return false;
    }
}

} // namespace wf
