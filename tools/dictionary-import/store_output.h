#pragma once
// Sorting, writing and re-reading the built dictionary stores with the store classes the programs use.
#include <QString>
#include <QStringList>

#include <memory>

namespace wf {

class TTransDictionary;

// The headword of a dictionary line: the text before the first "_".
QString LineHeadword(const QString& line);

// A dictionary object of a language pair made as a subset of the programs makes it (TTransMainDictionary):
// kind 0 (main dictionary, scramble variant 1) or kind 2 (phrase dictionary, variant 4) with the pair's
// markup, or kind 4 (user dictionary, variant 3) without it; Scrambled as given (the programs take the
// product record's IndexedStores). No store is attached.
std::unique_ptr<TTransDictionary> CreatePairDictionary(int kind, int sourceLanguage, int targetLanguage,
                                                       bool scrambled);

// Sorts the lines by the normalised key of the dictionary's store (the headword trimmed, cut and stripped
// as the dictionary configures its store) in the dictionary order of its language; lines with equal keys
// keep their order.
void SortStoreLines(QStringList& lines, TTransDictionary& dictionary);

// Writes the lines as the store of the dictionary: with `plain` a text store (UTF-8 with a byte-order
// mark, CR LF, unscrambled), otherwise an indexed file, scrambled when the dictionary is Scrambled. Both
// are sorted as SortStoreLines sorts and replace the file atomically. Beside an indexed file its key index
// is written (TDictionaryEntriesLocalFile::WriteKeyIndexFile), for the key handling the dictionary gives
// its store. False with `error` set on failure.
bool WriteDictionaryStore(const QString& path, const QStringList& lines, TTransDictionary& dictionary,
                          bool plain, QString* error);

// Reopens a written store with the store class of its format, attaches it to the dictionary and looks up
// every `step`-th line (and the first and last): each must be found by TTransDictionary::Find with its
// value as written. Detaches the store again. Returns the number of lines that failed (-1 when the file
// does not open); `error` names the first failure. `openMilliseconds` gets the time the open took.
int CheckDictionaryStore(const QString& path, const QStringList& lines, TTransDictionary& dictionary,
                         bool plain, int step, QString* error, qint64* openMilliseconds = nullptr);

} // namespace wf
