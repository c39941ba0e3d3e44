#pragma once

#include <QString>
#include <QStringList>

namespace wf {

// A string list that binary-searches itself in the dictionary order of one language number
// (CompareForLanguage with DefaultCompareOptions). The list does not sort itself: callers keep the order by
// inserting at the index that Find returns. The order is not a strict weak order, so never std::sort it.
class TSortedStringList : public QStringList {
public:
    explicit TSortedStringList(int language = 0) : m_language(language) {}

    int language() const { return m_language; }

    // True when an item compares equal to text; index is then the first of the run of equal items.
    // Otherwise false and index is the position at which text is to be inserted (Count past the end).
    bool Find(const QString& text, qsizetype& index) const;

private:
    int m_language;
};

} // namespace wf
