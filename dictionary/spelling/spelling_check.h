#pragma once

// The spelling check of a word of a language pair's source language, and the corrections offered for a
// word it rejects: single-edit variants of the word whose letter runs look like the language's, narrowed
// to those the pair's dictionaries know. Words are in the dictionary spelling. Main thread only.

#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

namespace wf {

// Which dictionaries know a word. The default asks the pair's dictionary subset 4 (user, reference and
// main dictionary); tests put a fake in its place.
class TSpellingLookup {
public:
    virtual ~TSpellingLookup() = default;
    // The word check proper: user dictionary, reference dictionary (inflected forms), main dictionary,
    // then for Polish, English and German the derived-form analysis.
    virtual bool IsKnownWord(int pair, const QString& word, bool sentenceStart) = 0;
    // The candidate filter: user, main or reference dictionary.
    virtual bool IsKnownCandidate(int pair, const QString& word) = 0;
    // The interactive check's suggestion: the key a dictionary of the chosen sources (user, main,
    // reference, asked in this order) finds for the candidate, in its own spelling and case; empty when
    // none knows it.
    virtual QString SuggestionKey(int pair, const QString& candidate, bool sentenceStart, bool user,
                                  bool main, bool reference) = 0;
};

// The lookup the spelling functions use; null puts the dictionaries of the running program back.
void SetSpellingLookup(TSpellingLookup* lookup);
TSpellingLookup& SpellingLookup();

// Letter-run tables of a language: runs of two to ten letters seen at the start, at the end and inside
// words. Kinds: 0 initial, 1 final, 2 inner.
enum class TClusterKind { Initial = 0, Final = 1, Inner = 2 };
class TLetterClusterTables {
public:
    // The tables of the running program: the built-in entries, then the derived lists found in the
    // data folder (LoadDerivedTables).
    static TLetterClusterTables& Shared();

    bool HasTable(int language, TClusterKind kind) const;
    bool Contains(int language, TClusterKind kind, const QString& run) const;
    void Add(int language, TClusterKind kind, const QString& run);
    // Reads a list file: one run a line, "initial", "final" or "inner" lines ("[initial]") switch the
    // table. False when the file cannot be read.
    bool LoadFile(int language, const QString& path);
    // Puts a language back to its built-in entries and, in the shared tables, the derived lists.
    void Reset(int language);
    void ResetAll();
    // Tables with the built-in entries alone (the derivation tool starts from them).
    static TLetterClusterTables BuiltInOnly();

private:
    TLetterClusterTables();
    bool m_derived = false;
    void AddTagList(int language, TClusterKind kind, const QString& tags);
    QSet<QString> m_tables[21][3];
    bool m_present[21][3] = {};
};

// The file name of a language's derived cluster list ("clusters-en.txt"); empty for languages without.
QString ClusterFileName(int language);
// A consonant of the letter runs (the vowels are VowelLetters).
bool IsSpellingConsonant(QChar ch);

bool CheckWordSpelling(const QString& word, int pair, bool sentenceStart);
void GenerateSpellingCandidates(const QString& word, int language, QStringList& list);
// Deletes the candidates no dictionary of the pair knows. yield runs after every entry (a caller on the
// main thread keeps its window alive); it may return false to stop early, leaving the rest unchecked
// and removed.
bool FilterKnownCandidates(int pair, QStringList& list, const std::function<bool()>& yield = {});

// The suggestions of a misspelled word in the order a user wants them: first the commonest slips
// (two letters swapped, a letter doubled or undoubled), then a letter put in, one replaced, one left out;
// the same kind in generation order. Duplicates go.
QStringList RankSpellingSuggestions(const QString& word, const QStringList& suggestions);

// Internal steps, open for the tests. Positions are 1-based, end exclusive.
void FindLetterRun(QStringView text, int position, int language, int& start, int& end);
bool IsPlausibleCandidate(const QString& candidate, int position, int language);
bool IsKnownLetterCluster(const QString& run, bool atStart, bool atEnd, int language);
// The shorter form the check retries with (elided part or one edge character removed); the word itself
// when nothing can go.
QString StripSpellingEdge(const QString& word, int language);

} // namespace wf
