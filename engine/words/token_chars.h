#pragma once

// Characters the token passes of the word list (splitting and normalising) treat alike.

#include <QString>

namespace wf {

// The hyphens that join the words of a compound: "-", the en dash of Windows-1252 (U+0096), the soft
// hyphen, the figure dash and the en dash.
inline const QString HyphenSet = QStringLiteral("-\u0096\u00AD\u2012\u2013");

} // namespace wf
