#pragma once

// Ending rule lists ("ending=replacement,...", the first item whose ending the word ends in wins) applied
// through an index of the list by the last letter of its endings. The word generators apply lists of
// dozens of endings to every new word; only the items whose ending ends in the word's last letter (and
// the items with no ending, which fit every word) can fit, so the index hands ApplySuffixRules those items
// alone, in their order. The answer is ApplySuffixRules's on the whole list.

#include <QString>
#include <QStringView>

namespace wf {

// ApplySuffixRules(word, ruleList, result, caseSensitive), with long lists read through a per-thread index.
bool ApplyIndexedSuffixRules(QStringView word, QStringView ruleList, QString& result, bool caseSensitive);

} // namespace wf
