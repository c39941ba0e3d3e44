/*
 * Scans the text of an update list for "updateitem" opening tags and checks two kinds of attribute
 * value. The scan goes from one "<" to the next, tests the name and the character after it, cuts
 * the tag at the first ">" and hands its inside to readAttributes. Nothing is validated on the
 * way: values stay plain text until a caller passes them to the size and digest functions.
 */
#include "updater/update_list.h"

#include <algorithm>

namespace wf {

namespace {

const QLatin1StringView ElementName("updateitem");

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

// The attributes of an opening tag's inside (after the element name, without the closing ">" or "/>").
QHash<QString, QString> readAttributes(QStringView tag) {
    QHash<QString, QString> attributes;
    qsizetype at = 0;
    const qsizetype end = tag.size();
    const auto skipBlanks = [&] {
        while (at < end && isBlank(tag[at])) ++at;
    };
    // Each pass moves forward by at least one character, a name's or the equals sign, so the loop
    // ends. An inside of size=10 link="a b" gives size "10" and link "a b".
    while (true) {
        skipBlanks();
        if (at >= end) break;
        const qsizetype nameStart = at;
        while (at < end && !isBlank(tag[at]) && tag[at] != u'=') ++at;
        const QString name = tag.mid(nameStart, at - nameStart).toString().toLower();
        skipBlanks();
        // In a b="1" the position is already on b here, so the next pass reads b as a name of its
        // own.
        if (at >= end || tag[at] != u'=') continue; // a name without a value: not an attribute
        ++at;
        skipBlanks();
        QString value;
        if (at < end && tag[at] == u'"') {
            const qsizetype valueStart = ++at;
            while (at < end && tag[at] != u'"') ++at;
            value = tag.mid(valueStart, at - valueStart).toString();
            if (at < end) ++at; // the closing quotation mark
        } else {
            const qsizetype valueStart = at;
            while (at < end && !isBlank(tag[at])) ++at;
            value = tag.mid(valueStart, at - valueStart).toString();
        }
        // A value with no name before its equals sign has been stepped over, so what follows it
        // still reads, but it is not kept.
        if (!name.isEmpty()) attributes.insert(name, value);
    }
    return attributes;
}

} // namespace

std::vector<TUpdateListElement> ReadUpdateListElements(QStringView text) {
    std::vector<TUpdateListElement> elements;
    const qsizetype nameLength = ElementName.size();
    qsizetype from = 0;
    while (true) {
        const qsizetype start = text.indexOf(u'<', from);
        if (start < 0) break;
        from = start + 1;
        const qsizetype nameEnd = start + 1 + nameLength;
        // A character must follow the name to show that the name ends there. A later "<" would
        // leave even less room, so the scan stops.
        if (nameEnd >= text.size()) break;
        if (text.mid(start + 1, nameLength).compare(ElementName, Qt::CaseInsensitive) != 0) continue;
        const QChar after = text[nameEnd];
        // Keeps out longer names: in "<updateitems>" the character after the name is "s".
        const bool opens = isBlank(after) || after == u'>' ||
                           (after == u'/' && nameEnd + 1 < text.size() && text[nameEnd + 1] == u'>');
        if (!opens) continue;
        // Quotation marks are not looked at here, so a ">" inside a quoted value already ends the
        // tag.
        const qsizetype close = text.indexOf(u'>', nameEnd);
        if (close < 0) break; // cut off: no later element can be whole either
        TUpdateListElement element;
        element.Start = start;
        // The slash is then left out of the attributes: in <updateitem size=5/> the size is "5",
        // not "5/".
        element.SelfClosing = text[close - 1] == u'/';
        const qsizetype tagEnd = element.SelfClosing ? close - 1 : close;
        element.Attributes = readAttributes(text.mid(nameEnd, std::max<qsizetype>(0, tagEnd - nameEnd)));
        elements.push_back(std::move(element));
    }
    return elements;
}

// A number too large for qint32 fails to convert as well: "3000000000" gives 1024, while "0" stays
// 0.
qint32 UpdateSizeOfText(QStringView text) {
    bool ok = false;
    const qint32 size = text.trimmed().toInt(&ok, 10);
    return ok && size >= 0 ? size : DefaultUpdateSize;
}

// Blanks are not trimmed here, so a digest with a space around it fails on its length;
// UpdateItemOfElement trims first.
bool IsSha256Hex(QStringView text) {
    if (text.size() != 64) return false;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        const bool hex = (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
        if (!hex) return false;
    }
    return true;
}

} // namespace wf
