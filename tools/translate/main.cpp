// translate: a headless test tool. Reads text from a file (or standard input), translates it line by line
// through the plain worker and writes the translation to standard output (UTF-8). The input is read as the
// programs read a plain text file: UTF-8 with or without a byte-order mark, else the legacy code page of
// the source language, which a line on standard error then names.
//
//   translate [--pair en-de|de-en] [--mode N] [--data DIR] [--set Name=value]... [--trace[=STEP]] [FILE]
//
// --trace writes to standard error, for every sentence, each step of the analysis and of the target rules
// that changed it: the step's number, name and source file ("[english/readings/quantifiers.cpp]"), the
// rules its decision functions took ("rule ResolveThat [english/readings/that.cpp] 2 that: ... -> that4"),
// then the lines of the words it changed, old ("-") and new ("+"), in the sentence state's printable form
// (text, reading, class, category, features and group by name, rendering). After the sentence its whole state
// follows, with the noun or verb group each group's first word opens (span, case, gender, number, person and
// verb form for the source and the target). Pruning, the building of the translations and the generation of
// the words follow as steps of their own, named without a number ("transfer step GenerateWords"), with a rule
// line for each reading dropped or subentry chosen, each word's first candidate and its source, and each form
// generated.
// --trace=STEP traces only the step of that name or number (the final state still follows). The dictionaries
// are read from DIR (default: the tool's own folder). --set gives one translation option by its stored name
// ("--set EnPronounYouEnDe=2", "--set DeDuIhrCapitalizeXxDe=true"); it may be repeated, and a value is
// brought into the option's range as when it is read from the store. Without a --set of EnPronounYouEnDe the
// German "you" follows the text (formal in letters and instructions). Exits with 2 on bad arguments or a
// missing dictionary (the message names the file), with 3 on a translation failure, with 4 when the
// translation could not be written.

#include "dictionary/sets/dictionaries_set.h"
#include "dictionary/sets/dictionaries_sets.h"
#include "engine/english/classes.h"
#include "engine/german/classes.h"
#include "engine/pair_factory.h"
#include "engine/sentences/base_expression.h"
#include "engine/sentences/sentence_state.h"
#include "engine/target/target_rules.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "engine/workers/plain_trans_thread.h"
#include "foundation/encodings/encodings.h"
#include "foundation/language/language_table.h"
#include "foundation/product/language_pairs.h"
#include "foundation/product/product_record.h"
#include "foundation/settings/option_table.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/text/text_scanning.h"
#include "platform/heap_pages.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <unistd.h>

using namespace wf;

namespace {

// The plain worker of the tool: translates the line in SourceText in its main step; the others are empty.
class LineWorker : public TCustomTransThreadPlain {
public:
    using TCustomTransThreadPlain::TCustomTransThreadPlain;
    std::function<bool(QString&)> NextLine;
    std::function<void(const QString&)> WriteLine;

protected:
    void BeforeListStep() override {}
    void AfterListStep1() override {}
    void AfterListStep2() override {}
    void MainStep() override {
        QString line;
        while (!Terminated() && NextLine(line)) {
            SourceText = line;
            TranslateText();
            WriteLine(ResultText);
        }
    }
    void AfterMainStep() override {}
    void ClosingStep() override {}
    void ListFreedStep() override {}
    void ErrorStep() override {}
    void WordStep() override {}
};

int fail(const QString& message, int code) {
    std::fprintf(stderr, "translate: %s\n", qPrintable(message));
    return code;
}

// One "Name=value" of --set: the option and its value, with the range the store's reading applies.
// Empty with a message when the name is unknown or the value does not fit the option's type.
std::optional<std::pair<const TOptionInfo*, QVariant>> parseSetting(const QString& assignment,
                                                                    QString& error) {
    const qsizetype equals = assignment.indexOf(u'=');
    if (equals <= 0) {
        error = QStringLiteral("--set needs Name=value, not \"%1\"").arg(assignment);
        return std::nullopt;
    }
    const QString name = assignment.left(equals);
    const QString text = assignment.mid(equals + 1).trimmed();
    const TOptionInfo* info = FindOption(name);
    if (!info) {
        error = QStringLiteral("unknown option \"%1\"").arg(name);
        return std::nullopt;
    }
    bool ok = false;
    QVariant value;
    switch (info->Type) {
    case OptionType::Bool:
        if (text == u"1" || text.compare(u"true", Qt::CaseInsensitive) == 0) {
            value = true;
            ok = true;
        } else if (text == u"0" || text.compare(u"false", Qt::CaseInsensitive) == 0) {
            value = false;
            ok = true;
        }
        break;
    case OptionType::Int: {
        qint32 number = text.toInt(&ok);
        if (ok && info->NegativeToZero && number < 0) number = 0;
        value = number;
        break;
    }
    case OptionType::Byte: {
        int number = text.toInt(&ok);
        ok = ok && number >= 0 && number <= 255;
        if (ok && info->ClampAbove >= 0 && number > info->ClampAbove) number = info->ClampTo;
        value = number;
        break;
    }
    case OptionType::String:
        value = text;
        ok = true;
        break;
    case OptionType::Colour: {
        const uint colour = text.toUInt(&ok, 0);
        value = colour;
        break;
    }
    }
    if (!ok) {
        error = QStringLiteral("bad value \"%1\" for option %2").arg(text, name);
        return std::nullopt;
    }
    return std::make_pair(info, value);
}

// The sentence's final state for --trace: a line per word, and each group's details at its first word.
void traceSentence(TBaseExpression& sentence) {
    TBaseExprWords* words = sentence.GetWords();
    if (!words) return;
    QString text = QStringLiteral("sentence done\n");
    for (int i = 0; i < words->GetCount(); ++i) {
        TBaseExprWord* word = words->WordAt(i);
        text += WordStateText(*words, i);
        if (word->Guessed) text += QStringLiteral(" guessed");
        TBaseExprGroup* group = word->GetGroup();
        if (words->IsRealGroup(group) && group->First == i) text += QStringLiteral("\n    ") + GroupStateText(*group);
        text += u'\n';
    }
    std::fputs(text.toUtf8().constData(), stderr);
}

// The lines of the input: each ends at LF (a CR before it is dropped); a last line without an end still
// counts, and an empty input has none.
QStringList inputLines(const QString& text) {
    QStringList lines = text.split(u'\n');
    if (lines.last().isEmpty()) lines.removeLast();
    for (QString& line : lines)
        if (line.endsWith(u'\r')) line.chop(1);
    return lines;
}

} // namespace

int main(int argc, char** argv) {
    PreferLargeHeapPages();
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();

    int pair = PairEnglishGerman;
    int mode = 0;
    QString dataFolder = GetProgramFolder();
    QString inputFile;
    bool trace = false;
    QString traceStep;
    std::vector<std::pair<const TOptionInfo*, QVariant>> settingValues;
    for (int n = 1; n < args.size(); ++n) {
        const QString& a = args[n];
        auto value = [&](QString& out) {
            if (n + 1 >= args.size()) return false;
            out = args[++n];
            return true;
        };
        QString v;
        if (a == u"--pair") {
            if (!value(v)) return fail(QStringLiteral("--pair needs en-de or de-en"), 2);
            if (v == u"en-de")
                pair = PairEnglishGerman;
            else if (v == u"de-en")
                pair = PairGermanEnglish;
            else
                return fail(QStringLiteral("unknown pair \"%1\" (en-de or de-en)").arg(v), 2);
        } else if (a == u"--mode") {
            bool ok = false;
            if (value(v)) mode = v.toInt(&ok);
            if (!ok || mode < 0 || mode > 19) return fail(QStringLiteral("--mode needs a number 0-19"), 2);
        } else if (a == u"--data") {
            if (!value(v)) return fail(QStringLiteral("--data needs a folder"), 2);
            dataFolder = v;
        } else if (a == u"--set") {
            if (!value(v)) return fail(QStringLiteral("--set needs Name=value"), 2);
            QString error;
            const auto setting = parseSetting(v, error);
            if (!setting) return fail(error, 2);
            settingValues.push_back(*setting);
        } else if (a == u"--trace") {
            trace = true;
        } else if (a.startsWith(u"--trace=")) {
            trace = true;
            traceStep = a.mid(8);
            if (traceStep.isEmpty()) return fail(QStringLiteral("--trace= needs a step name or number"), 2);
        } else if (a == u"--help" || a == u"-h") {
            std::printf("usage: translate [--pair en-de|de-en] [--mode N] [--data DIR] [--set Name=value]... "
                        "[--trace[=STEP]] [FILE]\n");
            return 0;
        } else if (a.startsWith(u"--") || !inputFile.isEmpty()) {
            return fail(QStringLiteral("unexpected argument \"%1\"").arg(a), 2);
        } else {
            inputFile = a;
        }
    }

    // The dictionaries come from the data folder.
    TOBWAppConst record = CurrentAppConst();
    record.TestBuild = true;
    record.TestDataFolder = QFileInfo(dataFolder).absoluteFilePath();
    SetAppConst(record, QStringList());

    int source = LanguageEnglish;
    int target = LanguageGerman;
    DecodeLanguagePair(pair, source, target);

    TDictionariesSet* set = DictionariesSets().SetForLanguages(source, target);
    const QString mainFile = TDictionariesSet::StoreFileName(*set->MainStore, false, QString(), nullptr);
    const QString referenceFile =
        TDictionariesSet::StoreFileName(*set->ReferenceStore, false, QString(), set->MainStore.get());
    for (const QString& file : {mainFile, referenceFile})
        if (!QFileInfo::exists(file)) return fail(QStringLiteral("dictionary file missing: %1").arg(file), 2);
    set->Load(true, false, GetLanguagePairCode(pair), QString(), false, false);

    // The English and German analyses for their sources; the plain classes for the other languages.
    auto rules = std::make_shared<TStandardTargetRules>();
    if (source == LanguageEnglish)
        InstallPairFactory(source, target, std::make_shared<TEnglishPairFactory>(rules));
    else if (source == LanguageGerman)
        InstallPairFactory(source, target, std::make_shared<TGermanPairFactory>(rules));
    else
        InstallPairFactory(source, target, std::make_shared<TPlainPairFactory>(rules));

    QFile in;
    if (inputFile.isEmpty()) {
        if (!in.open(stdin, QIODevice::ReadOnly)) return fail(QStringLiteral("cannot read standard input"), 2);
    } else {
        in.setFileName(inputFile);
        if (!in.open(QIODevice::ReadOnly))
            return fail(QStringLiteral("cannot read %1: %2").arg(inputFile, in.errorString()), 2);
    }
    // As the programs read a plain text file: UTF-8 with or without a byte-order mark, else the legacy
    // code page of the source language.
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError)
        return fail(QStringLiteral("cannot read %1: %2")
                        .arg(inputFile.isEmpty() ? QStringLiteral("standard input") : inputFile, in.errorString()),
                    2);
    const QByteArray codePage = DefaultAnsiCodePage(source);
    bool legacy = false;
    const QStringList lines = inputLines(DecodeTextFileBytes(bytes, codePage, &legacy));
    if (legacy)
        std::fprintf(stderr, "translate: %s is not UTF-8; read as %s\n",
                     qPrintable(inputFile.isEmpty() ? QStringLiteral("standard input") : inputFile),
                     codePage.constData());
    QFile out;
    out.open(stdout, QIODevice::WriteOnly);
    QTextStream output(&out);
    output.setEncoding(QStringConverter::Utf8);

    auto settings = std::make_shared<TSettingsSnapshot>();
    settings->WorkMode = quint8(mode);
    for (const auto& [info, value] : settingValues) {
        SetOptionValue(*settings, *info, value);
        // A German "you" given here is kept in every sentence.
        if (QStringView(info->Name) == u"EnPronounYouEnDe") settings->YouByContextEnDe = false;
    }
    settings->DataFolder = record.TestDataFolder + u'/';

    LineWorker worker;
    worker.SetLanguagePair(pair);
    worker.Settings = settings;
    worker.SynchronizeEvents = false;
    worker.ReportWords = false;
    qsizetype nextLine = 0;
    worker.NextLine = [&lines, &nextLine](QString& line) {
        if (nextLine >= lines.size()) return false;
        line = lines[nextLine++];
        return true;
    };
    // Each line goes out as soon as it is translated where someone watches it (a terminal) or where the
    // trace on standard error is to stay in step with it; into a file or a pipe the stream writes its
    // buffer when it fills (a write a line costs a system call a line).
    const bool flushEachLine = trace || ::isatty(::fileno(stdout)) == 1;
    worker.WriteLine = [&output, flushEachLine](const QString& text) {
        output << text << '\n';
        if (flushEachLine) output.flush();
    };
    TStepTrace stepTrace;
    if (trace) {
        worker.OnSentenceDone = traceSentence;
        stepTrace.OnlyStep = traceStep;
        stepTrace.Write = [](const QString& text) { std::fputs(text.toUtf8().constData(), stderr); };
        SetActiveStepTrace(&stepTrace);
    }
    worker.Start();
    worker.WaitFor();
    SetActiveStepTrace(nullptr);
    output.flush();
    if (worker.ErrorCode != 0)
        return fail(worker.ErrorCode == 1 ? QStringLiteral("out of memory") : QStringLiteral("translation failed"), 3);
    // A full disk or a closed pipe must not pass for a whole translation.
    if (output.status() != QTextStream::Ok || !out.flush() || out.error() != QFileDevice::NoError)
        return fail(QStringLiteral("could not write the translation: %1").arg(out.errorString()), 4);
#if !defined(__SANITIZE_ADDRESS__) && !defined(WRENFIELD_PROFILE_GENERATE)
    // Everything is written: the process ends here without taking the dictionaries apart piece by piece
    // (a twentieth of a run), which the system does at once. Sanitizer builds go the whole way, so that
    // the leak check sees the teardown, and so do builds that write a profile when they exit.
    if (std::fflush(nullptr) != 0) return fail(QStringLiteral("could not write the translation"), 4);
    std::_Exit(0);
#endif
    return 0;
}
