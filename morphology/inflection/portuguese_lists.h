#pragma once

// The list tests both Portuguese modules make: a word in a tag list, the ending rules and the whole-word
// pairs of the language data, always with the word's case kept.

#include "foundation/text/text_lists.h"

#include <QString>
#include <QStringView>

namespace wf::portuguese {

inline bool InList(const QString& word, QStringView tagList) {
    return tagList.contains(QString(u'<' + word + u'>'));
}

// The word after the first ending rule of the list that applies; empty when none does.
inline QString Rule(const QString& word, QStringView rules) {
    QString result;
    return ApplySuffixRules(word, rules, result, true) ? result : QString();
}

// The value the pair list gives the word; empty when it holds none.
inline QString Pair(const QString& word, QStringView pairs) {
    QString result;
    return LookupPairValue(word, pairs, result, true) ? result : QString();
}

} // namespace wf::portuguese
