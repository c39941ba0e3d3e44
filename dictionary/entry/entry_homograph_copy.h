#pragma once

// A copy of an entry narrowed to one homograph: what Assign followed by KeepHomograph gives, without
// copying the subentries KeepHomograph would delete.

#include <QStringView>

namespace wf {

class TTransDictionaryEntry;

// target := source, then KeepHomograph(label) on target.
void AssignHomograph(TTransDictionaryEntry& target, const TTransDictionaryEntry& source, QStringView label);

} // namespace wf
