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
// Everything runs on the caller's thread; ProcessEvents is called once per paragraph, per word looked
// up, per case-join entry and per partition of the sort, so a window can keep its stop button working.

#include <QHash>
#include <QList>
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
    int Count() const { return int(Items.size()); }
    // The count of an item, 0 when absent.
    qint64 CountOf(const QString& item) const;

    QStringList Items;
    QList<qint64> Counts;

private:
    QString key(const QString& item) const;
    QHash<QString, int> m_index;
    bool m_caseSensitive = false;
};

// Remaining seconds of a run from the elapsed seconds and the progress: elapsed × maximum ÷ position −
// elapsed, rounded; with position 0 elapsed × maximum − elapsed; 0 when the calculation fails.
qint64 WordFrequencyRemainingSeconds(qint64 elapsed, qint64 maximum, qint64 position);
// "mm:ss" of a number of seconds ("%.2d:%.2d").
QString WordFrequencyClock(qint64 seconds);

class TWordFrequencyAnalysis {
public:
    enum Kinds { KindStandard = 0, KindAllForms = 1, KindQuick = 2, KindCodes = 3, KindNames = 4 };

    // Dictionaries are not owned and may be null.
    TTransReferenceDictionary* Reference = nullptr;
    TTransMainDictionary* Main = nullptr;
    TTransMainDictionary* User = nullptr;
    int Language = 0;     // the pair's source language (index)
    int SourceFormat = 0; // display format of the edit's text, converted to the dictionaries' spelling

    int Kind = KindStandard;
    bool FindPhrases = true;     // look up dictionary phrases before single words
    bool KeepApostrophe = false; // do not split unknown words at their first apostrophe
    bool JoinCase = true;        // quick kind: join capitalised spellings into the lower-case one

    bool Stop = false;
    std::function<void()> ProcessEvents;
    // Progress of the scan: the maximum once, then the position after each paragraph break.
    std::function<void(qint64 maximum)> ProgressRange;
    std::function<void(qint64 position)> ProgressPosition;

    TWordCountList Found;
    TWordCountList NotFound;
    QStringList FormMap; // "word=base" lines of the standard kind

    // Clears the lists and makes the found list case sensitive for the quick kind.
    void Clear();

    // Step 1: every paragraph of the edit (stops early when Stop is set before a paragraph).
    void Scan(RichTextView* edit);
    // One paragraph's text (already converted).
    void ScanParagraph(const QString& paragraph);
    // Steps 2 and 3: the case join (quick kind with JoinCase) and the sorts.
    void JoinCaseVariants();
    static void Sort(TWordCountList& list, const std::function<void()>& processEvents);
    void SortLists();
    // The output lines "item - count": found items (phrases apart when phrasesApart), then not-found.
    void OutputLines(bool phrasesApart, QStringList& found, QStringList& phrases,
                     QStringList& notFound) const;

    bool CountWord(const QString& word, bool sentenceStart);
    void AddFound(const QString& word, const QString& base, bool sentenceStart);
    void AddNotFound(const QString& word);

private:
    bool countCodes(const QString& word, bool sentenceStart);
    void countFoundItem(const QString& item);
    bool derivedSearch(const QString& word, bool sentenceStart);
    void idle() const;

    QHash<QString, QString> m_forms; // lower-case word -> base, first line wins
};

} // namespace wf
