// letter-clusters: the letter runs (stretches of vowels or of consonants, 2 to 10 letters, lower-cased)
// that start, end and stand in the English and German words of the open lexicon, written as the lists the
// spelling check reads (clusters-en.txt, clusters-de.txt). A run seen in fewer than --min-words different
// words is left out (misprints of the lexicon). The library's built-in entries are read first and are not
// written again.
//
//   letter-clusters --lexicon /usr/share/trans/de-en --output data/dictionary/spelling [--min-words 2]

#include "dictionary/spelling/spelling_check.h"
#include "foundation/language/language_table.h"
#include "foundation/text/letter_classes.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

using namespace wf;

namespace {

// Holds sets of words instead of plain tallies, so a word that occurs in a hundred lexicon lines
// still counts once for its runs. WriteList casts the array index to TClusterKind and uses it to
// pick the section heading, so the three orders have to stay the same.
struct TRunCounts {
    QHash<QString, QSet<QString>> Words[3]; // run -> words it was seen in (initial, final, inner)
};

// Adds the runs of one word.
void AddWord(const QString& word, int language, TRunCounts& counts) {
    // Everything below works on the lower-cased form, including the length and the stored word.
    // "Haus" and "haus" therefore count as one word.
    const QString w = LowerText(word, language);
    const int n = int(w.size());
    int i = 0;
    while (i < n) {
        const QChar c = w[i];
        const bool vowel = VowelLetters.contains(c);
        // A character that is neither vowel nor consonant belongs to no run and separates the runs
        // on either side of it.
        if (!vowel && !IsSpellingConsonant(c)) {
            ++i;
            continue;
        }
        // Extends the run while the letters stay in the class of its first letter, with j ending
        // one past the run. "straight" gives "str" (0 to 3), "ai" (3 to 5) and "ght" (5 to 8).
        int j = i + 1;
        while (j < n && (vowel ? VowelLetters.contains(w[j]) : IsSpellingConsonant(w[j])))
            ++j;
        const int length = j - i;
        if (length >= 2 && length <= 10) {
            const QString run = w.mid(i, length);
            if (i == 0) counts.Words[0][run].insert(w);
            if (j == n) counts.Words[1][run].insert(w);
            // The third table takes every run of a fitting length, also those at the start or end.
            // For "straight" it gets all three runs, while "str" is also initial and "ght" also
            // final. A word that is one single run lands in all three tables.
            counts.Words[2][run].insert(w);
        }
        // The next run starts where this one stopped. As j is at least i + 1, the loop always
        // moves on.
        i = j;
    }
}

// Reduces one side of a lexicon line to its words. Bracketed notes go first, together with their
// contents, because their letters would otherwise be counted as words: "Haus {n} [arch.]" leaves
// only "Haus". The patterns are static so that they are not built again for each line.
void AddSide(const QString& text, int language, TRunCounts& counts) {
    static const QRegularExpression brackets(QStringLiteral(R"(\{[^}]*\}|\[[^\]]*\]|\([^)]*\)|<[^>]*>)"));
    static const QRegularExpression nonLetters(QStringLiteral(R"([^\p{L}]+)"));
    QString plain = text;
    plain.remove(brackets);
    // Splitting at anything but a Unicode letter keeps umlauts inside their words. One-letter
    // words are passed over, as they cannot hold a run of two.
    for (const QString& word : plain.split(nonLetters, Qt::SkipEmptyParts))
        if (word.size() >= 2) AddWord(word, language, counts);
}

bool WriteList(const QString& path, int language, const TRunCounts& counts, int minWords) {
    const TLetterClusterTables builtIn = TLetterClusterTables::BuiltInOnly();
    // The text goes to a temporary file that replaces the old list only at commit, so a failed run
    // leaves the old list in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return false;
    QTextStream out(&file);
    out.setEncoding(QStringConverter::Utf8);
    out << "# Letter runs of the language's words, most frequent first (tools/letter-clusters).\n";
    const char* names[3] = {"[initial]", "[final]", "[inner]"};
    for (int kind = 0; kind < 3; ++kind) {
        QList<std::pair<int, QString>> rows;
        for (auto it = counts.Words[kind].begin(); it != counts.Words[kind].end(); ++it)
            if (it.value().size() >= minWords && !builtIn.Contains(language, TClusterKind(kind), it.key()))
                rows.append({int(it.value().size()), it.key()});
        // The hash gives its keys in no fixed order, so equal counts are ordered by the run
        // itself. The same lexicon then yields the same file each time.
        std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
            return a.first != b.first ? a.first > b.first : a.second < b.second;
        });
        // The heading is written even when no run of its kind is left.
        out << names[kind] << '\n';
        for (const auto& row : rows)
            out << row.second << '\n';
    }
    // The stream keeps text in its own buffer, which must reach the file before commit closes it.
    out.flush();
    return file.commit();
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Letter-run lists of English and German for the spelling check"));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("lexicon"),
                      QStringLiteral("The German-English lexicon (German :: English lines)."),
                      QStringLiteral("file"), QStringLiteral("/usr/share/trans/de-en")});
    parser.addOption(
        {QStringLiteral("output"), QStringLiteral("Folder of the lists."), QStringLiteral("folder")});
    parser.addOption({QStringLiteral("min-words"), QStringLiteral("Words a run must be seen in."),
                      QStringLiteral("n"), QStringLiteral("2")});
    parser.process(app);
    if (!parser.isSet(QStringLiteral("output"))) {
        std::fprintf(stderr, "letter-clusters: --output is required\n");
        return 2;
    }
    bool ok = false;
    const int minWords = parser.value(QStringLiteral("min-words")).toInt(&ok);
    // With 1 every run is kept, however rare.
    if (!ok || minWords < 1) {
        std::fprintf(stderr, "letter-clusters: --min-words takes a whole number from 1\n");
        return 2;
    }
    QFile lexicon(parser.value(QStringLiteral("lexicon")));
    if (!lexicon.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "letter-clusters: cannot read %s\n", qPrintable(lexicon.fileName()));
        return 1;
    }
    TRunCounts german, english;
    QTextStream in(&lexicon);
    in.setEncoding(QStringConverter::Utf8);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.startsWith(u'#')) continue;
        // The first "::" divides the line, German on the left and English from two characters
        // further on. Comment lines and lines without the mark add nothing.
        const qsizetype split = line.indexOf(QStringLiteral("::"));
        if (split < 0) continue;
        AddSide(line.left(split), LanguageGerman, german);
        AddSide(line.mid(split + 2), LanguageEnglish, english);
    }
    const QDir folder(parser.value(QStringLiteral("output")));
    // Makes missing parent folders too, and succeeds when the folder is already there.
    if (!QDir().mkpath(folder.path())) return 1;
    // Each list is committed on its own, English first. If English fails, German is not tried; if
    // German fails, the new English list stays.
    if (!WriteList(folder.filePath(ClusterFileName(LanguageEnglish)), LanguageEnglish, english, minWords) ||
        !WriteList(folder.filePath(ClusterFileName(LanguageGerman)), LanguageGerman, german, minWords)) {
        std::fprintf(stderr, "letter-clusters: cannot write the lists in %s\n", qPrintable(folder.path()));
        return 1;
    }
    return 0;
}
