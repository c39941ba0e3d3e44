#pragma once
// Builds the English-German and German-English main dictionaries (kind 0) and the display-only phrase
// dictionaries (kind 2) from the lines of the open lexicon.
//
// The import reads the lexicon twice: the first pass learns what later decisions need from the whole file
// (the noun classes shown by the lexicon's own plurals, the verb classes shown by its forms, how often each
// German word occurs); the second pass codes every headword and merges all lexicon lines of one headword
// into one dictionary line, "headword_CODE meaning;meaning#CODE meaning".
#include "tools/dictionary-import/ding_lexicon.h"
#include "tools/dictionary-import/reference_forms.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

namespace wf {

class TParseDictionary;

// The four stores the import writes.
enum class ImportStore { GermanEnglish, EnglishGerman, GermanPhrases, EnglishPhrases };

struct TImportStatistics {
    qint64 LinesRead = 0;
    qint64 LinesRefused = 0;
    qint64 GermanHeadwords = 0;  // lines of deueng1.sg
    qint64 EnglishHeadwords = 0; // lines of engdeu1.sg
    qint64 GermanPhrases = 0;    // lines of deueng1.szw
    qint64 EnglishPhrases = 0;   // lines of engdeu1.szw
    qint64 DroppedPlaceholder = 0;
    qint64 DroppedEnglishPlaceholder = 0; // renderings holding a placeholder not at a verb's edge
    qint64 PlaceholderVerbs = 0;          // German verbs kept without the object placeholders before them
    qint64 PlaceholderEnglishVerbs = 0;   // English verbs kept without the placeholders after them
    qint64 DroppedUnsafe = 0;             // texts holding a separator of the line syntax
    qint64 DroppedEnglishFilter = 0;      // English glosses kept only as renderings
    qint64 DroppedGermanFilter = 0;
    qint64 NounOwnPlural = 0;
    qint64 NounCompoundHead = 0;
    qint64 NounFallback = 0;
    qint64 NounPluralMismatch = 0;
    qint64 NounAdjectival = 0;
    qint64 NounPluralOnly = 0;
    qint64 VerbForms = 0;
    qint64 VerbRelated = 0;
    qint64 VerbFallback = 0;
    qint64 VerbMismatch = 0;
    qint64 AdjectiveConfirmed = 0;
    qint64 AdjectiveDefault = 0;
    qint64 AdjectiveMismatch = 0;
    qint64 EnglishPluralMismatch = 0;
    qint64 UnknownLabels = 0;
    qint64 RoundTripMismatches = 0;  // written lines the parser reads otherwise than meant
    qint64 UserLineMismatches = 0;   // parsed entries the user-dictionary writer does not keep
    qint64 DroppedFunctionWords = 0; // English multi-word headwords made only of function words
    QStringList RefusedLines;        // "line N (why): text" for every refused lexicon line

    QString report() const;
};

struct TImportOptions {
    int MaxHeadwordWords = 3; // longest multi-word headword kept in the main dictionaries
    int MaxPhraseWords = 4;   // longest unannotated phrase kept as a headword (code 99 / 591)
};

class TDictionaryImport {
public:
    explicit TDictionaryImport(TImportOptions options = {});
    ~TDictionaryImport();
    TDictionaryImport(const TDictionaryImport&) = delete;
    TDictionaryImport& operator=(const TDictionaryImport&) = delete;

    // First pass: call for every line of the lexicon, in file order.
    void learn(const QString& line);
    // Second pass: the same lines again, in the same order.
    void add(const QString& line);

    // Both passes over a list of lines.
    void importLines(const QStringList& lines);

    // The dictionary lines, in the order their headwords first appeared (the writer sorts them).
    QStringList germanEnglishLines() const; // deueng1.sg
    QStringList englishGermanLines() const; // engdeu1.sg
    QStringList germanPhraseLines() const;  // deueng1.szw
    QStringList englishPhraseLines() const; // engdeu1.szw

    // The lines of one store (unsorted, as the accessors above give them).
    QStringList lines(ImportStore store) const;

    // The headwords of a main dictionary (GermanEnglish or EnglishGerman) as the reference dictionaries
    // take them: the codes of its lines, for German headwords also the codes of second plurals ("Wort":
    // "Worte" and "Wörter") and the head noun and adjectives of multi-word nouns.
    QList<TReferenceHeadword> referenceHeadwords(ImportStore store) const;
    // The same over the lines the main dictionary was written with (the lexicon's lines merged with the
    // core lexicon), so the core's headwords and codes reach the reference dictionary too.
    QList<TReferenceHeadword> referenceHeadwords(ImportStore store, const QStringList& writtenLines) const;

    // Parses every line of the store back with the line syntax of `dictionary` (the dictionary object that
    // will read the store) and compares headword, entry features, subentry codes and every rendering with
    // what the writer meant; with `userDictionary` each parsed entry also goes through the user-dictionary
    // writer and back. Adds the mismatches to the statistics and returns them; the first few are kept in
    // roundTripExamples.
    qint64 checkRoundTrip(ImportStore store, const TParseDictionary& dictionary,
                          const TParseDictionary* userDictionary = nullptr);
    QStringList roundTripExamples() const;

    const TImportStatistics& statistics() const;

private:
    // The German headwords with the codes of second plurals and the shapes of multi-word nouns.
    QList<TReferenceHeadword> withExtraCodes(ImportStore store, QList<TReferenceHeadword> headwords) const;

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace wf
