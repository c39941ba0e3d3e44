#pragma once
// The authored core lexicon (data/lexicon/): the entries the grammar passes look up and the open lexicon
// cannot give (numbered readings, invented pseudo-words, closed-class words with their exact codes and
// governments), the word categories and the collocations.
//
// The core files of the main dictionaries are written in the dictionary line syntax; MergeCoreLines joins
// them with the lines built from the open lexicon: a core headword keeps its own subentries first, the
// open lexicon's meanings of the same code follow them, and for closed-class codes (English 50-56, German
// 60-65) the open lexicon's meanings are dropped.
#include <QString>
#include <QStringList>

namespace wf {

class TParseDictionary;

// The core data files, by the store they go into.
struct TCoreLexiconFiles {
    static constexpr const char* EnglishGerman = "core_engdeu.txt";               // merged into engdeu1.sg
    static constexpr const char* GermanEnglish = "core_deueng.txt";               // merged into deueng1.sg
    static constexpr const char* EnglishCategories = "categories_eng.txt";        // eng1.skt
    static constexpr const char* GermanCategories = "categories_deu.txt";         // deu1.skt
    static constexpr const char* CommonCategories = "categories_common.txt";      // common1.skt
    static constexpr const char* EnglishCollocations = "collocations_engdeu.txt"; // engdeu1.skl
    static constexpr const char* GermanCollocations = "collocations_deueng.txt";  // deueng1.skl
    static constexpr const char* EnglishGermanSubjects = "subjects_engdeu.txt";   // marks in engdeu1.sg
    static constexpr const char* GermanEnglishSubjects = "subjects_deueng.txt";   // marks in deueng1.sg
};

// The folder of the core data in the source tree (the tool's default).
QString DefaultCoreLexiconFolder();

// Reads a core data file: UTF-8, one line each; blank lines and lines beginning with "//" (the note at the
// head of each file) are left out. False with `error` set when the file cannot be read.
bool ReadCoreLexiconFile(const QString& path, QStringList& lines, QString* error);

// Closed word classes: English pronoun, preposition, conjunction, interjection, particle, numeral,
// determiner (50-56, and their 350-356 variants); German pronoun and article, preposition, conjunction,
// particle, interjection, numeral (60-65, with a letter after them as in "60a").
bool IsClosedClassCode(const QString& code, bool germanSource);

struct TCoreMergeStatistics {
    qint64 CoreLines = 0;              // core lines merged
    qint64 CoreOnlyHeadwords = 0;      // core headwords the open lexicon lacks
    qint64 JoinedHeadwords = 0;        // core headwords the open lexicon has too
    qint64 AppendedMeanings = 0;       // open-lexicon meanings appended to a core subentry of their code
    qint64 KeptSubentries = 0;         // open-lexicon subentries of codes the core entry lacks
    qint64 DroppedClosedClass = 0;     // open-lexicon meanings of closed-class codes left out
    qint64 DroppedDuplicates = 0;      // open-lexicon meanings the core subentry already holds
    qint64 DuplicateCoreHeadwords = 0; // core lines of a headword written before (joined to it)

    TCoreMergeStatistics& operator+=(const TCoreMergeStatistics& other);
    QString report() const;
};

// The lexicon's lines with the core lines merged in (see above). Lines of headwords the core does not
// hold keep their place; lines of core headwords are replaced by the merged line; core headwords the
// lexicon lacks are appended in core order. Several core lines of one headword are joined in file order.
QStringList MergeCoreLines(const QStringList& lexiconLines, const QStringList& coreLines, bool germanSource,
                           TCoreMergeStatistics* statistics = nullptr);

// A German-English line with the English variety marks (British, American, ...) kept only on the leading
// run of marked meanings of each subentry (a variety pair that stands first: "+142 elevator;+143 lift") and
// taken off every other meaning. The engine takes a meaning with the chosen variety's mark before the
// unmarked ones, so a later meaning marked British ("Kind": "child;...;tiddler [Br.]", "klein": "small;...;
// uncapitalised [Br.]") would otherwise overtake the common first one. Lines without such a mark come back
// unchanged.
QString DropStrayVarietyMarks(const QString& line);

// What ApplySubjectMarks did.
struct TSubjectMarkStatistics {
    qint64 Marked = 0;       // meanings of the lexicon given the subject mark
    qint64 Appended = 0;     // meanings added with the mark (the lexicon had no such rendering)
    qint64 Cleared = 0;      // other meanings of the subentry that lost the same mark
    qint64 NewHeadwords = 0; // entries of their own for marked headwords the dictionary lacks
    QStringList NewHeadwordNames;
    QStringList NotApplied; // mark lines that found neither the subentry's rendering nor its grammar code
};

// The subject marks of the core lexicon (subjects_engdeu.txt, subjects_deueng.txt) applied to the main
// dictionary's lines. A mark line "headword_CODE +19 rendering;+19 rendering" names, for the subentry of
// that code, the meaning that is the subject's: it gets the mark "+19" and every other meaning of the
// subentry loses that mark, so that a text of the subject takes that meaning and other texts keep the
// meaning they took before. A rendering the subentry lacks is appended with the mark (its grammar code
// written after it, or taken from the same rendering elsewhere in the dictionary); a subentry the entry
// lacks is added the same way.
QStringList ApplySubjectMarks(const QStringList& lines, const QStringList& markLines,
                              TSubjectMarkStatistics* statistics = nullptr);

// Parses every core line with the pair's line syntax: each must give its headword, at least one subentry,
// a code on every subentry and a word or a government in every meaning. Returns what is wrong, one text
// per faulty line.
QStringList CheckCoreLines(const QStringList& coreLines, const TParseDictionary& dictionary);

// Category lines ("name$=member,member"): lines of one name are joined into one (members in order, each
// once), then every "$" reference is expanded as the category dictionary expands a text store, so the
// written store holds expanded lines.
QStringList BuildCategoryLines(const QStringList& lines, int language);

// Members seeded from the open lexicon's marks on the built main dictionary lines: single-word headwords
// of animals go into "animal$", those of persons into "human$" (English: the entry marks {ANIM} and
// {PERS}; German: the marks "z" and "o" of the first noun code). Returned as category lines, to be passed
// to BuildCategoryLines with the authored ones.
QStringList SeedCategoryLines(const QStringList& mainLines, bool germanSource);

// The geography categories of a language's file (land$, landthe$, landart$, country$, continent$, city$,
// geoname$, language$), which also go into the common file: the analysis tests a rendering (a word of
// the other language) in the pair's own category file first and in the common one after it.
QStringList SharedCategoryLines(const QStringList& lines);

// Collocation lines made ready as the collocation dictionary prepares a text store (references inlined,
// variants split, alternatives multiplied out, lines without a translation removed).
QStringList BuildCollocationLines(const QStringList& lines, int sourceLanguage, int targetLanguage);

} // namespace wf
