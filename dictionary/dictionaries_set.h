#pragma once

// The dictionaries of one language pair: the data-file names of its stores.

#include <QString>

namespace wf {

class TBaseDictionaryEntries;

class TDictionariesSet {
public:
    TDictionariesSet(int sourceLanguage, int targetLanguage);

    // The full name of the data file of a kind for two language indexes:
    //   folder + prefix + data version + "." + code.
    // The folder is the user folder for the user's own kinds when one is given, else the product record's
    // test-data folder in a test build when it is set, else the program's folder; a folder is joined with
    // a "/" when it does not end with one. The prefix is the kind's fixed prefix, or the three-letter code
    // of the first language followed, for kinds with the target code, by that of the second; reference
    // files (kind code "so") get the reference language's code too when the product record's reference
    // language sets hold both languages. When that file is missing, the names of older data versions are
    // tried down to 1 (for version 1: the name without a version number); the first that exists is the
    // result, else the name of the current version. A test build without indexed stores takes the main
    // dictionary (kind 0) from the last of the files prefix + "*" without extension and prefix + "*.txt".
    static QString BuildFileName(int kind, int firstLanguage, int secondLanguage, const QString& userFolder,
                                 int referenceLanguage);
    // BuildFileName for a configured store (its kind and languages); the reference language is the second
    // language of mainStore, or English without one. With tryFallback, a kind-6 or kind-17 store whose file
    // is missing gets the single-language name of kind 26 or 27 instead, and is marked FromFallback when
    // that file exists.
    static QString StoreFileName(TBaseDictionaryEntries& store, bool tryFallback, const QString& userFolder,
                                 const TBaseDictionaryEntries* mainStore);
    // The main dictionary (kind 0) of the set's pair exists.
    bool MainFileExists() const;

    int SourceLanguage = 0;
    int TargetLanguage = 0;
};

} // namespace wf
