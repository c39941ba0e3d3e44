#pragma once

// The word-frequency analysis of test builds without its window: counts the words of a text against the
// dictionaries of a pair (reference forms, main dictionary, user dictionary for phrases) and lists the
// items it found, the phrases and the words it did not find, each with its count, highest first.
//
// Kinds: 0 standard (words under their base forms), 1 all forms (words as typed), 2 quick (every token
// as typed, no look-up; case variants kept apart unless joined), 3 word-class codes (as decimal numbers),
// 4 names (capitalised words only). Positions inside a paragraph are 0-based here; the scan follows the
// order of steps of the original tool (phrase before token, a full stop joined to the token, the split at
// the first apostrophe or the stop).
//
// Everything runs on the caller's thread; working() is emitted once per paragraph, per word looked up, per
// case-join entry and per partition of the sort, so a window can keep its stop button working.

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

namespace wf {

class RichTextView;
class TTransMainDictionary;
class TTransReferenceDictionary;

// Items with parallel 64-bit counts; look-ups ignore case unless the list is case sensitive, so an item
// is counted under the spelling met first.
class TWordCountList {
public:
    explicit TWordCountList(bool caseSensitive = false) : m_caseSensitive(caseSensitive) {}

    void Clear();
    void SetCaseSensitive(bool on);
    int IndexOf(const QString& item) const; // -1 when absent
    int Append(const QString& item, qint64 count);
    // Count + 1 when present, else appended with 1.
    void Add(const QString& item);
    // Blanks the item (it keeps its place; output skips it).
    void Blank(int index);
    // Exchanges two places, item and count together.
    void Exchange(int a, int b);
    // Adds to the count at index.
    void AddToCount(int index, qint64 amount);
    int Count() const { return int(m_items.size()); }
    // The count of an item, 0 when absent.
    qint64 CountOf(const QString& item) const;
    // The item and the count at a place (an item blanked is empty).
    const QString& Item(int index) const { return m_items[index]; }
    qint64 CountAt(int index) const { return m_counts[index]; }
    const QStringList& Items() const { return m_items; }
    const QList<qint64>& Counts() const { return m_counts; }

private:
    QString key(const QString& item) const;
    QStringList m_items;
    QList<qint64> m_counts;
    QHash<QString, int> m_index;
    bool m_caseSensitive = false;
};

// Remaining seconds of a run from the elapsed seconds and the progress: elapsed × maximum ÷ position −
// elapsed, rounded; with position 0 elapsed × maximum − elapsed; 0 when the calculation fails.
qint64 WordFrequencyRemainingSeconds(qint64 elapsed, qint64 maximum, qint64 position);
// "mm:ss" of a number of seconds ("%.2d:%.2d").
QString WordFrequencyClock(qint64 seconds);

class TWordFrequencyAnalysis : public QObject {
    Q_OBJECT
public:
    enum Kinds { KindStandard = 0, KindAllForms = 1, KindQuick = 2, KindCodes = 3, KindNames = 4 };

    // The dictionaries counted against (not owned; any may be null) and the pair's source language
    // (index).
    void SetDictionaries(TTransReferenceDictionary* reference, TTransMainDictionary* main,
                         TTransMainDictionary* user, int language);

    int Kind() const { return m_kind; }
    void SetKind(int kind) { m_kind = kind; }
    // Look up dictionary phrases before single words.
    bool FindPhrases() const { return m_findPhrases; }
    void SetFindPhrases(bool on) { m_findPhrases = on; }
    // Do not split unknown words at their first apostrophe.
    bool KeepApostrophe() const { return m_keepApostrophe; }
    void SetKeepApostrophe(bool on) { m_keepApostrophe = on; }
    // Quick kind: join capitalised spellings into the lower-case one.
    bool JoinCase() const { return m_joinCase; }
    void SetJoinCase(bool on) { m_joinCase = on; }
    // A scan asked to stop ends before its next paragraph; the request stays until it is taken back.
    bool StopRequested() const { return m_stop; }
    void SetStop(bool stop) { m_stop = stop; }

    const TWordCountList& Found() const { return m_found; }
    const TWordCountList& NotFound() const { return m_notFound; }
    const QStringList& FormMap() const { return m_formMap; } // "word=base" lines of the standard kind

    // Clears the lists and makes the found list case sensitive for the quick kind.
    void Clear();

    // Step 1: every paragraph of the edit (stops early when a stop is asked for before a paragraph).
    void Scan(RichTextView* edit);
    // One paragraph's text (already converted).
    void ScanParagraph(const QString& paragraph);
    // Steps 2 and 3: the case join (quick kind with JoinCase) and the sorts.
    void JoinCaseVariants();
    static void Sort(TWordCountList& list, const std::function<void()>& processEvents);
    void SortFound();
    void SortNotFound();
    void SortLists();
    // The output lines "item - count": found items (phrases apart when phrasesApart), then not-found.
    void OutputLines(bool phrasesApart, QStringList& found, QStringList& phrases,
                     QStringList& notFound) const;

    bool CountWord(const QString& word, bool sentenceStart);
    void AddFound(const QString& word, const QString& base, bool sentenceStart);
    void AddNotFound(const QString& word);

signals:
    // Progress of the scan: the maximum once, then the position after each paragraph break.
    void progressRange(qint64 maximum);
    void progressPosition(qint64 position);
    // A step of the work is done: pending events may run.
    void working();

private:
    bool countCodes(const QString& word, bool sentenceStart);
    void countFoundItem(const QString& item);
    bool derivedSearch(const QString& word, bool sentenceStart);
    void idle();

    TTransReferenceDictionary* m_reference = nullptr;
    TTransMainDictionary* m_main = nullptr;
    TTransMainDictionary* m_user = nullptr;
    int m_language = 0;
    // The display format of the edit's text, converted to the dictionaries' spelling.
    int m_sourceFormat = 0;
    int m_kind = KindStandard;
    bool m_findPhrases = true;
    bool m_keepApostrophe = false;
    bool m_joinCase = true;
    bool m_stop = false;

    TWordCountList m_found;
    TWordCountList m_notFound;
    QStringList m_formMap;
    QHash<QString, QString> m_forms; // lower-case word -> base, first line wins
};

} // namespace wf
