#include "engine/splitting/phrase_search.h"

namespace wf {

int FindPhraseAt(TExpressions&, TBaseExprWords&, const QString&, bool) { return 0; }
int FindArchivedSentencePrefix(TExpressions&, const QString&, QString&) { return 0; }
bool IsDictionaryWord(TExpressions&, const QString&, bool, bool) { return false; }
bool HasEntriesStartingWith(TExpressions&, const QString&) { return false; }

} // namespace wf
