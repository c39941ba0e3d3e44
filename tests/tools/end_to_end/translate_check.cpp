// translate_check: end-to-end checks of the translate tool over a table of cases, every case a line of one
// run of the tool, so the dictionaries are opened once.
//
//   translate_check --tool PATH --data DIR --lexicon DIR --pair en-de cases FILE.tsv
//   translate_check --tool PATH --data DIR --lexicon DIR --pair en-de leaks SENTENCES.txt ALLOWED.tsv
//   translate_check ... --forms FILE [--forms FILE] --pair de-en leaks SENTENCES.txt ALLOWED.tsv
//   translate_check --tool PATH --data DIR --lexicon DIR --pair en-de trace FILE.tsv
//   translate_check ... --forms FILE [--forms FILE] --pair de-en cases FILE.tsv
//
// cases: every line of FILE.tsv (tab-separated; "#" lines and empty lines are notes) is
//   mark  options  case  input  contains  lacks
// mark "ok" (must pass) or "pending" (a known fault: a failure is a note; a pass fails the run until the mark
// is flipped to "ok"); options "-" or "Name=value,Name=value" (the --set options of the run; cases of the
// same options share one run); case "exact" or "any" (letter case ignored); contains and lacks "-" or
// fragments separated by " | ". A fragment "re:..." is a regular expression, "once:..." must occur exactly
// once. An empty translation fails every case (a case that only lists what must be absent would pass it).
// With --forms (below) a case also fails on an English word form none of the forms holds.
//
// trace: every line of FILE.tsv is "pair  input  fragments": the input translated alone with --trace in that
// pair, whose trace must show every fragment (the pass with its file, the rule a decision function took).
//
// leaks: every line of SENTENCES.txt (or the first column of a .tsv) is translated; the output of each must
// be non-empty and free of the engine's pseudo-words (a homograph number glued to a word after a small
// letter, so that road and line names such as "A7" pass; "skrot", "RELAT", "CONJ", "PRON", "praep"), of
// braces other than a kept name (" {Name}"), of stray blanks and of marks of the source language (English
// contractions and quotation marks in German; German quotation marks, slash alternatives and "oneself" in
// English). ALLOWED.tsv lists "sentence<TAB>fragment<TAB>reason"
// for a leak that is known and not mended yet: it is reported, not failed.
// --forms names the English reference dictionary (eng1.so: every form of the lexicon's headwords and the
// forms the generators make from them) or a word list (.txt, one form a line; "#" lines are notes), and may
// be given more than once: an English output word in small letters that none of them holds is a leak too (an
// invented form such as "paidly" or "yellowly"), unless the source sentence has the same word (a word the
// translation kept as it was).
//
// Exit codes: 0 passed, 1 failed, 2 bad arguments or files, 77 skipped (the lexicon is not installed).

#include "dictionary/lookup/reference_dictionary.h"
#include "dictionary/stores/dictionary_entries.h"
#include "dictionary/stores/dictionary_kinds.h"
#include "foundation/language/language_table.h"
#include "foundation/product/product_record.h"
#include "foundation/text/text_lists.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

void say(const QString& text) {
    std::fprintf(stdout, "%s\n", qPrintable(text));
    std::fflush(stdout);
}

bool readLines(const QString& path, QStringList& lines) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        say(QStringLiteral("cannot read %1").arg(path));
        return false;
    }
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    while (!in.atEnd())
        lines.append(in.readLine());
    return true;
}

struct Run {
    QString tool, data, pair;
};

// Translates the lines in one run of the tool; the output has one line per input line. With trace, the tool
// traces its steps and trace receives what it wrote on standard error.
bool translate(const Run& run, const QStringList& options, const QStringList& inputs, QStringList& outputs,
               QString* trace = nullptr) {
    QTemporaryDir work;
    if (!work.isValid()) return false;
    const QString inputPath = work.filePath(QStringLiteral("input.txt"));
    QFile input(inputPath);
    if (!input.open(QIODevice::WriteOnly)) return false;
    input.write(inputs.join(u'\n').toUtf8());
    input.write("\n");
    input.close();
    QStringList args{QStringLiteral("--pair"), run.pair, QStringLiteral("--data"), run.data};
    for (const QString& option : options)
        args << QStringLiteral("--set") << option;
    if (trace) args << QStringLiteral("--trace");
    args << inputPath;
    QProcess tool;
    // The tool reads the user's settings: a folder of its own keeps the run apart from other programs.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), work.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    tool.setProcessEnvironment(env);
    tool.start(run.tool, args);
    if (!tool.waitForFinished(30 * 60 * 1000) || tool.exitStatus() != QProcess::NormalExit ||
        tool.exitCode() != 0) {
        say(QStringLiteral("translate failed (%1): %2")
                .arg(tool.exitCode())
                .arg(QString::fromUtf8(tool.readAllStandardError()).right(4000)));
        return false;
    }
    outputs = QString::fromUtf8(tool.readAllStandardOutput()).split(u'\n');
    if (trace) *trace = QString::fromUtf8(tool.readAllStandardError());
    if (outputs.size() < inputs.size()) {
        say(QStringLiteral("translate wrote %1 lines for %2").arg(outputs.size()).arg(inputs.size()));
        return false;
    }
    return true;
}

QStringList fragments(const QString& column) {
    if (column.trimmed() == u"-") return {};
    QStringList parts = column.split(QStringLiteral(" | "));
    for (QString& part : parts)
        part = part.trimmed();
    parts.removeAll(QString());
    return parts;
}

int occurrences(const QString& output, const QString& fragment, bool anyCase) {
    const Qt::CaseSensitivity cs = anyCase ? Qt::CaseInsensitive : Qt::CaseSensitive;
    if (fragment.startsWith(u"re:")) {
        QRegularExpression re(fragment.mid(3), anyCase ? QRegularExpression::CaseInsensitiveOption
                                                       : QRegularExpression::NoPatternOption);
        re.setPatternOptions(re.patternOptions() | QRegularExpression::UseUnicodePropertiesOption);
        int count = 0;
        for (auto it = re.globalMatch(output); it.hasNext(); it.next())
            ++count;
        return count;
    }
    const QString text = fragment.startsWith(u"once:") ? fragment.mid(5) : fragment;
    return output.count(text, cs);
}

// The faults of one output against one case; empty when it passes.
QStringList checkCase(const QString& output, const QStringList& contains, const QStringList& lacks, bool anyCase) {
    QStringList faults;
    if (output.trimmed().isEmpty()) faults << QStringLiteral("(empty)");
    for (const QString& fragment : contains) {
        const int n = occurrences(output, fragment, anyCase);
        if (fragment.startsWith(u"once:") ? n != 1 : n == 0)
            faults << QStringLiteral("\"%1\" %2").arg(fragment, n == 0 ? u"missing"_s : u"more than once"_s);
    }
    for (const QString& fragment : lacks)
        if (occurrences(output, fragment, anyCase) > 0) faults << QStringLiteral("\"%1\" found").arg(fragment);
    return faults;
}

// The leaks of one output: pseudo-word texts, braces other than a kept name, stray blanks (doubled, before
// a punctuation mark, at either end), and what belongs to the source language: in German an English
// contraction or quotation mark; in English a German quotation mark, a slash between alternatives or the
// citation form "oneself".
QStringList leaksOf(const QString& output, const QString& pair) {
    static const QRegularExpression pseudo(
        QStringLiteral("skrot|RELAT|CONJ\\d|PRON\\d|praep|\\p{Ll}\\d"),
        QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression keptName(QStringLiteral(" \\{\\p{Lu}[^{}\\s]*\\}"),
                                             QRegularExpression::UseUnicodePropertiesOption);
    QStringList found;
    if (output.trimmed().isEmpty()) found << QStringLiteral("(empty)");
    for (auto it = pseudo.globalMatch(output); it.hasNext();)
        found << it.next().captured();
    QString rest = output;
    rest.remove(keptName);
    if (rest.contains(u'{') || rest.contains(u'}')) found << QStringLiteral("{");
    static const QRegularExpression strayBlank(QStringLiteral("  |\\s[,.;:!?]|^\\s|\\s$"));
    for (auto it = strayBlank.globalMatch(output); it.hasNext();)
        found << it.next().captured();
    static const QRegularExpression english(QStringLiteral("(?<=\\p{L})'(ll|ve|re|m|d)\\b|n't\\b|\"|\u201D"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression german(QStringLiteral("\u201E|\\p{L}{2,}/\\p{L}{2,}|\\boneself\\b"),
                                           QRegularExpression::UseUnicodePropertiesOption);
    const QRegularExpression& foreign = pair == u"en-de"_s ? english : german;
    for (auto it = foreign.globalMatch(output); it.hasNext();)
        found << it.next().captured();
    return found;
}

// The English word forms a translation may write: the reference dictionary of the English forms, word
// lists, or both.
class KnownForms {
public:
    bool open(const QString& path) {
        if (path.endsWith(u".txt"_s)) {
            QStringList lines;
            if (!readLines(path, lines)) return false;
            for (const QString& line : lines)
                if (!line.trimmed().isEmpty() && !line.startsWith(u'#')) words.insert(line.trimmed(), true);
            listed = true;
            return true;
        }
        if (dictionary) {
            say(QStringLiteral("only one forms dictionary: %1").arg(path));
            return false;
        }
        store = wf::CreateEntryStore(wf::KindReference);
        store->SetIdentity(wf::CurrentProductId(), wf::KindReference, wf::LanguageEnglish,
                           wf::LanguageEnglish);
        if (!store->Open(path, false, true)) {
            say(QStringLiteral("cannot open the forms %1").arg(path));
            return false;
        }
        dictionary = std::make_unique<wf::TTransReferenceDictionary>(
            wf::KindReference, 2, wf::LanguageEnglish, wf::LanguageGerman, u'\\');
        dictionary->Scrambled = wf::CurrentAppConst().IndexedStores;
        dictionary->SetLanguage(wf::LanguageEnglish);
        dictionary->SetTargetLanguage(wf::LanguageGerman);
        dictionary->SetStore(store.get());
        return true;
    }
    bool active() const { return listed || dictionary != nullptr; }
    bool holds(const QString& word) {
        if (words.contains(word)) return true;
        int index = -1;
        return dictionary && dictionary->FindWord(word, index) && dictionary->WordFormAt(index) == word;
    }

private:
    bool listed = false;
    QMap<QString, bool> words;
    std::unique_ptr<wf::TBaseDictionaryEntries> store;
    std::unique_ptr<wf::TTransReferenceDictionary> dictionary;
};

// The words of an English output in small letters (the first word too when only its capital differs) that
// the known forms do not hold, alone, as the whole hyphenated word or with a neighbour as a phrase ("force
// majeure"), and the source does not have: invented forms. Words with a capital inside the sentence are
// names; a word glued to a figure ("18th", "3pm") or before a full stop that ends no sentence ("etc.") is
// an abbreviation.
// Abbreviations English writes without a full stop, which the lexicon does not list as words.
constexpr QStringView kAbbreviations = u"<mr><mrs><ms><dr><pm><am><etc><st><vs>";

QStringList unknownForms(const QString& source, const QString& output, KnownForms& forms) {
    static const QRegularExpression word(QStringLiteral("\\p{L}+(?:[-'\u2019]\\p{L}+)*"),
                                         QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression sourceWord(QStringLiteral("\\p{L}+"),
                                               QRegularExpression::UseUnicodePropertiesOption);
    QStringList sourceWords;
    for (auto it = sourceWord.globalMatch(source); it.hasNext();)
        sourceWords << it.next().captured().toLower();
    struct Token {
        QString text;
        qsizetype start, end;
    };
    QList<Token> tokens;
    for (auto it = word.globalMatch(output); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        tokens.append({m.captured(), m.capturedStart(), m.capturedEnd()});
    }
    const auto lowered = [&](qsizetype k) {
        QString text = tokens.at(k).text;
        if (k == 0 && text.size() > 1 && text.at(0).isUpper() && text.mid(1) == text.mid(1).toLower())
            text = text.toLower();
        return text;
    };
    const auto known = [&](const QString& text) {
        if (forms.holds(text) || sourceWords.contains(text)) return true;
        if (!text.contains(u'-')) return false;
        for (const QString& part : text.split(u'-'))
            if (!forms.holds(part) && !sourceWords.contains(part)) return false;
        return true;
    };
    QStringList found;
    for (qsizetype k = 0; k < tokens.size(); ++k) {
        const Token& t = tokens.at(k);
        const QString text = lowered(k);
        if (text != text.toLower() || text.size() < 2) continue;
        if (text.contains(u'\'') || text.contains(u'\u2019')) continue; // the possessive, contractions
        const QChar before = t.start > 0 ? output.at(t.start - 1) : QChar();
        const QChar after = t.end < output.size() ? output.at(t.end) : QChar();
        if (before.isDigit() || after.isDigit()) continue;
        if (after == u'.' && t.end + 1 < output.size()) continue;
        if (known(text) || (text != t.text && forms.holds(t.text))) continue;
        if (wf::IsWordInTagList(text, kAbbreviations, false, false)) continue;
        if (k > 0 && forms.holds(lowered(k - 1) + u' ' + text)) continue;
        if (k + 1 < tokens.size() && forms.holds(text + u' ' + lowered(k + 1))) continue;
        found << text;
    }
    return found;
}

struct Case {
    int line = 0;
    bool pending = false;
    bool anyCase = false;
    QString input;
    QStringList contains, lacks;
};

int runCases(const Run& run, const QString& path, KnownForms& forms) {
    QStringList lines;
    if (!readLines(path, lines)) return 2;
    QMap<QString, QList<Case>> byOptions;
    for (int n = 0; n < lines.size(); ++n) {
        const QString& line = lines.at(n);
        if (line.trimmed().isEmpty() || line.startsWith(u'#')) continue;
        const QStringList cols = line.split(u'\t');
        if (cols.size() != 6 || (cols[0] != u"ok" && cols[0] != u"pending") ||
            (cols[2] != u"exact" && cols[2] != u"any")) {
            say(QStringLiteral("%1:%2: bad line: %3").arg(path).arg(n + 1).arg(line));
            return 2;
        }
        Case c;
        c.line = n + 1;
        c.pending = cols[0] == u"pending";
        c.anyCase = cols[2] == u"any";
        c.input = cols[3];
        c.contains = fragments(cols[4]);
        c.lacks = fragments(cols[5]);
        byOptions[cols[1].trimmed()].append(c);
    }
    int failed = 0, pendingFailed = 0, pendingPassed = 0, passed = 0;
    for (auto it = byOptions.cbegin(); it != byOptions.cend(); ++it) {
        const QStringList options = it.key() == u"-" ? QStringList{} : it.key().split(u',');
        QStringList inputs, outputs;
        for (const Case& c : it.value())
            inputs << c.input;
        if (!translate(run, options, inputs, outputs)) return 1;
        for (qsizetype k = 0; k < inputs.size(); ++k) {
            const Case& c = it.value().at(k);
            QStringList faults = checkCase(outputs.at(k), c.contains, c.lacks, c.anyCase);
            if (forms.active())
                for (const QString& form : unknownForms(c.input, outputs.at(k), forms))
                    faults << QStringLiteral("\"%1\" is no known English form").arg(form);
            const QString where = QStringLiteral("line %1%2: %3 -> %4")
                                      .arg(c.line)
                                      .arg(options.isEmpty() ? QString() : u" ["_s + it.key() + u"]"_s)
                                      .arg(c.input, outputs.at(k));
            if (faults.isEmpty() && !c.pending) {
                ++passed;
            } else if (faults.isEmpty()) {
                ++pendingPassed;
                say(QStringLiteral("FAIL pending case passes now, mark it ok: ") + where);
            } else if (c.pending) {
                ++pendingFailed;
                say(QStringLiteral("NOTE pending: ") + where + u"  ("_s + faults.join(u"; "_s) + u')');
            } else {
                ++failed;
                say(QStringLiteral("FAIL ") + where + u"  ("_s + faults.join(u"; "_s) + u')');
            }
        }
    }
    say(QStringLiteral("%1 passed, %2 failed, %3 pending still failing, %4 pending passing")
            .arg(passed)
            .arg(failed)
            .arg(pendingFailed)
            .arg(pendingPassed));
    return failed == 0 && pendingPassed == 0 ? 0 : 1;
}

int runLeaks(const Run& run, const QString& sentencesPath, const QString& allowedPath, KnownForms& forms) {
    QStringList sentences, allowedLines;
    if (!readLines(sentencesPath, sentences) || !readLines(allowedPath, allowedLines)) return 2;
    // A table of sentences with their references (a quality set) gives its first column.
    if (sentencesPath.endsWith(u".tsv"_s))
        for (QString& line : sentences)
            line = line.section(u'\t', 0, 0);
    sentences.removeAll(QString());
    QMap<QString, QString> allowed; // sentence + tab + fragment -> reason
    for (const QString& line : allowedLines) {
        if (line.trimmed().isEmpty() || line.startsWith(u'#')) continue;
        const QStringList cols = line.split(u'\t');
        if (cols.size() != 3) {
            say(QStringLiteral("%1: bad line: %2").arg(allowedPath, line));
            return 2;
        }
        allowed.insert(cols[0] + u'\t' + cols[1], cols[2]);
    }
    QStringList outputs;
    if (!translate(run, {}, sentences, outputs)) return 1;
    int failed = 0, known = 0;
    for (qsizetype k = 0; k < sentences.size(); ++k) {
        QStringList leaks = leaksOf(outputs.at(k), run.pair);
        if (forms.active()) leaks << unknownForms(sentences.at(k), outputs.at(k), forms);
        for (const QString& leak : leaks) {
            const auto reason = allowed.constFind(sentences.at(k) + u'\t' + leak);
            const QString where = QStringLiteral("%1 -> %2 (\"%3\")").arg(sentences.at(k), outputs.at(k), leak);
            if (reason != allowed.cend()) {
                ++known;
                say(QStringLiteral("NOTE allowed: ") + where + u": "_s + *reason);
            } else {
                ++failed;
                say(QStringLiteral("FAIL ") + where);
            }
        }
    }
    say(QStringLiteral("%1 sentences, %2 leaks, %3 allowed").arg(sentences.size()).arg(failed).arg(known));
    return failed == 0 ? 0 : 1;
}

// trace: every line of FILE.tsv (tab-separated; "#" lines and empty lines are notes) is
//   pair  input  fragments
// the input translated alone with --trace in that pair (en-de or de-en); the trace must show every fragment
// (separated by " | ", plain text).
int runTrace(const Run& run, const QString& path) {
    QStringList lines;
    if (!readLines(path, lines)) return 2;
    int failed = 0, passed = 0;
    for (int n = 0; n < lines.size(); ++n) {
        const QString& line = lines.at(n);
        if (line.trimmed().isEmpty() || line.startsWith(u'#')) continue;
        const QStringList cols = line.split(u'\t');
        if (cols.size() != 3 || (cols[0] != u"en-de" && cols[0] != u"de-en")) {
            say(QStringLiteral("%1:%2: bad line: %3").arg(path).arg(n + 1).arg(line));
            return 2;
        }
        Run pairRun = run;
        pairRun.pair = cols[0];
        QStringList outputs;
        QString trace;
        if (!translate(pairRun, {}, {cols[1]}, outputs, &trace)) return 1;
        QStringList missing;
        for (const QString& fragment : fragments(cols[2]))
            if (!trace.contains(fragment)) missing << u'"' + fragment + u'"';
        if (missing.isEmpty()) {
            ++passed;
        } else {
            ++failed;
            say(QStringLiteral("FAIL line %1: %2 -> %3: the trace lacks %4")
                    .arg(n + 1)
                    .arg(cols[1], outputs.value(0), missing.join(u", "_s)));
        }
    }
    say(QStringLiteral("%1 traces passed, %2 failed").arg(passed).arg(failed));
    return failed > 0 ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    Run run;
    QString lexicon;
    QStringList formsPaths;
    while (args.size() >= 2 && args.first().startsWith(u"--")) {
        const QString name = args.takeFirst();
        const QString value = args.takeFirst();
        if (name == u"--tool")
            run.tool = value;
        else if (name == u"--data")
            run.data = value;
        else if (name == u"--pair")
            run.pair = value;
        else if (name == u"--lexicon")
            lexicon = value;
        else if (name == u"--forms")
            formsPaths << value;
        else {
            say(QStringLiteral("unknown option %1").arg(name));
            return 2;
        }
    }
    if (!lexicon.isEmpty() && !QFileInfo::exists(lexicon)) {
        say(QStringLiteral("SKIPPED: the lexicon package is not installed"));
        return 77;
    }
    if (run.tool.isEmpty() || run.data.isEmpty() || run.pair.isEmpty()) {
        say(QStringLiteral("--tool, --data and --pair are needed"));
        return 2;
    }
    if (args.size() == 2 && args[0] == u"trace") return runTrace(run, args[1]);
    KnownForms forms;
    for (const QString& path : formsPaths)
        if (!forms.open(path)) return 2;
    if (args.size() == 2 && args[0] == u"cases") return runCases(run, args[1], forms);
    if (args.size() == 3 && args[0] == u"leaks") return runLeaks(run, args[1], args[2], forms);
    say(QStringLiteral("usage: translate_check --tool T --data D --pair P [--lexicon L] "
                       "[--forms FILE] cases FILE | trace FILE | leaks SENTENCES ALLOWED"));
    return 2;
}
