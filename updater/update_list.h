#pragma once

// Reading the update list: the publisher's server sends a text with any number of "updateitem" elements
// anywhere in it (usually inside an XML document); everything around them is ignored. The scan is a plain
// text scan, not an XML parser, so that a list the publisher wrote by hand still reads.

#include <QHash>
#include <QString>
#include <QStringView>

#include <vector>

namespace wf {

// One "updateitem" element: the attributes of its opening tag, names lower-cased (the last value of a
// repeated name counts), and where the element starts in the text (0-based).
struct TUpdateListElement {
    QHash<QString, QString> Attributes;
    qsizetype Start = 0;
    bool SelfClosing = false;

    QString Value(const QString& name) const { return Attributes.value(name); }
    bool Has(const QString& name) const { return Attributes.contains(name); }
};

// Every "updateitem" element of the text, in order. An element starts with "<" and the name in any letter
// case, followed by a blank, ">" or "/>"; it ends at its first ">" when that ">" directly follows "/" (a
// self-closing element), otherwise at the ">" of the next closing tag of that name, and anything between
// the tags is ignored. An attribute is a name, "=" and a value, either in double quotation marks (ending
// at the next quotation mark or ">") or bare (ending at the next blank, ">" or the "/>" that closes the
// element); there is no escaping. The scan goes on one character after each element's start. An opening
// tag that never ends (a cut-off text) is not read.
std::vector<TUpdateListElement> ReadUpdateListElements(QStringView text);

// The size attribute in bytes: a whole number of 0 or more, else 1024 (missing, not a number, negative).
inline constexpr qint32 DefaultUpdateSize = 1024;
qint32 UpdateSizeOfText(QStringView text);

// Whether the text is a SHA-256 digest written as 64 hexadecimal digits (either letter case).
bool IsSha256Hex(QStringView text);

} // namespace wf
