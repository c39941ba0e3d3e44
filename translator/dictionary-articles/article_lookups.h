#pragma once

// What an article asks of the window that shows it while it is rendered: the pair's pronunciation store,
// the reference dictionary, the user's notes, and the word forms it shows. The renderer reads no window;
// a window that answers implements this interface.

#include <QString>

namespace wf {

class TReferences;

// What the renderer asks of the window that shows the article. Each answer defaults to none.
class TArticleLookupsInterface {
public:
    virtual ~TArticleLookupsInterface() = default;
    // The pair's pronunciation store: the value of a headword (as the store spells it), empty when it has
    // none or there is no store.
    virtual QString StoredPronunciation(const QString& headword) {
        (void)headword;
        return {};
    }
    // The references of a word form in the pair's reference dictionary (false when it is none).
    virtual bool FindReferences(const QString& word, TReferences& references) {
        (void)word;
        (void)references;
        return false;
    }
    // The dictionary program's note on a headword (as the notes store spells it), empty when none.
    virtual QString Note(const QString& headword) {
        (void)headword;
        return {};
    }
    // A word form shown without an entry of its own: the window adds it to the history and selects the
    // row of the first base form.
    virtual void WordFormShown(const QString& word, const QString& firstBase) {
        (void)word;
        (void)firstBase;
    }
};

} // namespace wf
