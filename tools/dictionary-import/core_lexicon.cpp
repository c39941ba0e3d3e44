#include "tools/dictionary-import/core_lexicon.h"

#include "tools/dictionary-import/store_output.h"

#include "dictionary/archive/collocations_dictionary.h"
#include "dictionary/archive/small_dictionaries.h"
#include "dictionary/entry/dictionary_entry.h"
#include "dictionary/entry/line_syntax.h"
#include "dictionary/stores/dictionary_entries_local_list.h"
#include "foundation/language/language_table.h"
#include "morphology/german_rule_text.h"
#include "morphology/german_verb.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace wf {

using namespace Qt::Literals::StringLiterals;

#ifndef WRENFIELD_CORE_LEXICON
#define WRENFIELD_CORE_LEXICON "data/lexicon"
#endif

QString DefaultCoreLexiconFolder() {
    return QStringLiteral(WRENFIELD_CORE_LEXICON);
}

bool ReadCoreLexiconFile(const QString& path, QStringList& lines, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) *error = file.errorString();
        return false;
    }
    QString text = QString::fromUtf8(file.readAll());
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    lines.clear();
    for (QString line : text.split(u'\n')) {
        if (line.endsWith(u'\r')) line.chop(1);
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(u"//"_s)) continue;
        lines << trimmed;
    }
    return true;
}

bool IsClosedClassCode(const QString& code, bool germanSource) {
    qsizetype start = 0;
    while (start < code.size() && u"*@<>%"_s.contains(code.at(start)))
        ++start;
    qsizetype end = start;
    while (end < code.size() && code.at(end).isDigit())
        ++end;
    if (end == start) return false;
    const int value = QStringView(code).mid(start, end - start).toInt();
    if (germanSource) {
        // "60", "60a", "61": the letters after the number are variant marks of the same class.
        for (qsizetype i = end; i < code.size(); ++i)
            if (!code.at(i).isLetter()) return false;
        return value >= 60 && value <= 65;
    }
    if (end != code.size()) return false;
    return (value >= 50 && value <= 56) || (value >= 350 && value <= 356);
}

TCoreMergeStatistics& TCoreMergeStatistics::operator+=(const TCoreMergeStatistics& other) {
    CoreLines += other.CoreLines;
    CoreOnlyHeadwords += other.CoreOnlyHeadwords;
    JoinedHeadwords += other.JoinedHeadwords;
    AppendedMeanings += other.AppendedMeanings;
    KeptSubentries += other.KeptSubentries;
    DroppedClosedClass += other.DroppedClosedClass;
    DroppedDuplicates += other.DroppedDuplicates;
    DuplicateCoreHeadwords += other.DuplicateCoreHeadwords;
    return *this;
}

QString TCoreMergeStatistics::report() const {
    QString out;
    auto row = [&out](const char* name, qint64 value) {
        out += QString::fromLatin1(name).leftJustified(28) + QString::number(value) + u'\n';
    };
    row("core lines merged", CoreLines);
    row("core: new headwords", CoreOnlyHeadwords);
    row("core: joined headwords", JoinedHeadwords);
    row("core: meanings appended", AppendedMeanings);
    row("core: subentries kept", KeptSubentries);
    row("core: closed class dropped", DroppedClosedClass);
    row("core: duplicates dropped", DroppedDuplicates);
    row("core: repeated headwords", DuplicateCoreHeadwords);
    return out;
}

namespace {

// One subentry of a line: its code, the entry features written after it (first subentry only), the
// reflexive mark and the meanings.
struct LexiconSubentry {
    QString Code;
    QStringList Features; // "{PERS}"
    bool Reflexive = false;
    QStringList Meanings;
};

struct Line {
    QString Headword;
    QList<LexiconSubentry> Subentries;
};

Line splitLine(const QString& text) {
    Line out;
    const qsizetype key = text.indexOf(u'_');
    out.Headword = (key < 0 ? QString() : text.left(key)).trimmed();
    const QString article = key < 0 ? text : text.mid(key + 1);
    for (const QString& segment : article.split(u'#', Qt::SkipEmptyParts)) {
        if (segment.trimmed().isEmpty()) continue;
        LexiconSubentry s;
        QString rest = segment;
        if (!rest.startsWith(u' ')) {
            const qsizetype blank = rest.indexOf(u' ');
            s.Code = blank < 0 ? rest : rest.left(blank);
            rest = blank < 0 ? QString() : rest.mid(blank + 1);
        }
        rest = rest.trimmed();
        while (rest.startsWith(u'{')) {
            const qsizetype close = rest.indexOf(u'}');
            if (close < 0) break;
            s.Features << rest.left(close + 1);
            rest = rest.mid(close + 1).trimmed();
        }
        if (rest.startsWith(u"(sich)"_s)) {
            s.Reflexive = true;
            rest = rest.mid(6).trimmed();
        }
        for (const QString& m : rest.split(u';'))
            if (!m.trimmed().isEmpty()) s.Meanings << m.trimmed();
        out.Subentries << s;
    }
    return out;
}

QString joinLine(const Line& line) {
    QString out = line.Headword + u'_';
    for (qsizetype i = 0; i < line.Subentries.size(); ++i) {
        const LexiconSubentry& s = line.Subentries[i];
        if (i > 0) out += u'#';
        out += s.Code + u' ';
        for (const QString& f : s.Features)
            out += f + u' ';
        if (s.Reflexive) out += u"(sich) "_s;
        out += s.Meanings.join(u';');
    }
    return out;
}

QString meaningKey(const QString& meaning) {
    return meaning.simplified();
}

// A meaning's text without the subject and variety marks at its head: a core meaning the core marks for a
// subject ("+8 Rechnung *27") stands for the lexicon's meaning of the same text, whatever its marks.
QString unmarkedKey(const QString& meaning) {
    QString key = meaning.simplified();
    while (key.startsWith(u'+')) {
        const qsizetype blank = key.indexOf(u' ');
        if (blank < 0) break;
        key.remove(0, blank + 1);
    }
    return key;
}

// The English variety marks (British, American and two more): the engine takes a meaning with the
// chosen variety's mark before the unmarked meanings of its subentry.
bool isVarietyMark(QStringView token) {
    return token == u"+142" || token == u"+143" || token == u"+144" || token == u"+145";
}

// The "+n" marks at the head of a meaning, and the rest after them.
QStringList meaningMarks(const QString& meaning, QString* rest = nullptr) {
    QStringList marks;
    qsizetype at = 0;
    while (at < meaning.size() && meaning.at(at) == u'+') {
        qsizetype blank = meaning.indexOf(u' ', at);
        if (blank < 0) blank = meaning.size();
        marks << meaning.mid(at, blank - at);
        at = blank + 1;
    }
    if (rest) *rest = meaning.mid(qMin(at, meaning.size()));
    return marks;
}

// The meaning without its variety marks.
QString withoutVarietyMarks(const QString& meaning) {
    QString rest;
    QStringList marks = meaningMarks(meaning, &rest);
    const qsizetype before = marks.size();
    marks.removeIf([](const QString& m) { return isVarietyMark(m); });
    if (marks.size() == before) return meaning;
    marks << rest;
    return marks.join(u' ');
}

// Joins the lexicon's subentries into the core line.
Line mergeInto(Line core, const Line& lexicon, bool germanSource, TCoreMergeStatistics& stats) {
    const qsizetype coreCount = core.Subentries.size();
    for (const LexiconSubentry& l : lexicon.Subentries) {
        if (IsClosedClassCode(l.Code, germanSource)) {
            stats.DroppedClosedClass += l.Meanings.size();
            continue;
        }
        LexiconSubentry* target = nullptr;
        for (qsizetype i = 0; i < coreCount && !target; ++i) {
            LexiconSubentry& c = core.Subentries[i];
            if (c.Code == l.Code && c.Reflexive == l.Reflexive) target = &c;
        }
        if (!target) {
            LexiconSubentry kept = l;
            kept.Features.clear();
            core.Subentries << kept;
            ++stats.KeptSubentries;
            continue;
        }
        QSet<QString> present;
        QSet<QString> markedByCore;
        for (const QString& m : target->Meanings) {
            present.insert(meaningKey(m));
            if (m.startsWith(u'+')) markedByCore.insert(unmarkedKey(m));
        }
        for (const QString& m : l.Meanings) {
            if (present.contains(meaningKey(m)) || markedByCore.contains(unmarkedKey(m))) {
                ++stats.DroppedDuplicates;
                continue;
            }
            present.insert(meaningKey(m));
            // The core's readings come first: a lexicon meaning appended to them keeps no variety mark
            // that would let it overtake them.
            target->Meanings << withoutVarietyMarks(m);
            ++stats.AppendedMeanings;
        }
    }
    // The entry marks of the lexicon (person, animal) stay unless the core entry sets its own; a core
    // headword is never of low priority nor refused as a phrase.
    if (!core.Subentries.isEmpty() && core.Subentries.first().Features.isEmpty() &&
        !lexicon.Subentries.isEmpty()) {
        for (const QString& f : lexicon.Subentries.first().Features)
            if (f != u"{LOWPRIOR}"_s && f != u"{NOPRIOR}"_s) core.Subentries.first().Features << f;
    }
    return core;
}

} // namespace

QStringList MergeCoreLines(const QStringList& lexiconLines, const QStringList& coreLines, bool germanSource,
                           TCoreMergeStatistics* statistics) {
    TCoreMergeStatistics stats;
    // The core entries by headword, lines of one headword joined in file order.
    QHash<QString, qsizetype> coreIndex;
    QList<Line> core;
    for (const QString& text : coreLines) {
        Line line = splitLine(text);
        if (line.Headword.isEmpty() || line.Subentries.isEmpty()) continue;
        ++stats.CoreLines;
        const auto it = coreIndex.constFind(line.Headword);
        if (it == coreIndex.constEnd()) {
            coreIndex.insert(line.Headword, core.size());
            core << line;
            continue;
        }
        ++stats.DuplicateCoreHeadwords;
        Line& first = core[it.value()];
        for (LexiconSubentry& s : line.Subentries) {
            s.Features.clear();
            first.Subentries << s;
        }
    }

    // The lexicon's subentries of every core headword (normally from one line).
    QHash<QString, Line> lexiconOf;
    for (const QString& text : lexiconLines) {
        const QString headword = LineHeadword(text).trimmed();
        if (coreIndex.contains(headword)) lexiconOf[headword].Subentries << splitLine(text).Subentries;
    }

    QStringList out;
    out.reserve(lexiconLines.size() + core.size());
    QSet<QString> joined;
    for (const QString& text : lexiconLines) {
        const QString headword = LineHeadword(text).trimmed();
        const auto it = coreIndex.constFind(headword);
        if (it == coreIndex.constEnd()) {
            out << text;
            continue;
        }
        // The merged line takes the place of the headword's first lexicon line.
        if (joined.contains(headword)) continue;
        const Line& lexicon = lexiconOf[headword];
        joined.insert(headword);
        ++stats.JoinedHeadwords;
        out << joinLine(mergeInto(core[it.value()], lexicon, germanSource, stats));
    }
    for (const Line& line : core) {
        if (joined.contains(line.Headword)) continue;
        ++stats.CoreOnlyHeadwords;
        out << joinLine(line);
    }
    if (statistics) *statistics += stats;
    return out;
}

QString DropStrayVarietyMarks(const QString& line) {
    if (!line.contains(u"+14"_s)) return line;
    const auto marked = [](const QString& meaning) {
        const QStringList marks = meaningMarks(meaning);
        return std::any_of(marks.begin(), marks.end(), [](const QString& m) { return isVarietyMark(m); });
    };
    Line parsed = splitLine(line);
    bool changed = false;
    for (LexiconSubentry& s : parsed.Subentries) {
        // The leading run of marked meanings (the first one's variety pair) keeps its marks.
        qsizetype i = 0;
        while (i < s.Meanings.size() && marked(s.Meanings[i]))
            ++i;
        for (; i < s.Meanings.size(); ++i) {
            if (!marked(s.Meanings[i])) continue;
            s.Meanings[i] = withoutVarietyMarks(s.Meanings[i]);
            changed = true;
        }
    }
    return changed ? joinLine(parsed) : line;
}

namespace {

// The words of a meaning's rendering, without its marks, grammar codes, governments and notes:
// "+19 schneller *70 Zwischenspeicher *13 (Cache)" gives "schneller Zwischenspeicher".
QString renderingKey(const QString& meaning) {
    QString rest;
    meaningMarks(meaning, &rest);
    QStringList words;
    int depth = 0;
    for (const QString& token : rest.split(u' ', Qt::SkipEmptyParts)) {
        if (token.startsWith(u'(')) ++depth;
        const bool inNote = depth > 0;
        if (token.endsWith(u')') && depth > 0) --depth;
        if (inNote || token.startsWith(u'*') || token.startsWith(u'$') || token.startsWith(u'@')) continue;
        words << token;
    }
    return words.join(u' ');
}

bool hasGrammarCode(const QString& meaning) {
    return meaning.contains(u" *"_s);
}

QString withMark(const QString& meaning, const QString& mark) {
    QString rest;
    QStringList marks = meaningMarks(meaning, &rest);
    if (!marks.contains(mark)) marks << mark;
    marks << rest;
    return marks.join(u' ');
}

QString withoutMark(const QString& meaning, const QString& mark) {
    QString rest;
    QStringList marks = meaningMarks(meaning, &rest);
    if (!marks.removeAll(mark)) return meaning;
    marks << rest;
    return marks.join(u' ');
}

struct SubjectMark {
    QString Code;
    QString Mark;      // "+19"
    QString Key;       // the rendering's words
    QString Rendering; // the rendering as written after the mark (with a grammar code or without)
    QString Source;    // the mark line
};

} // namespace

QStringList ApplySubjectMarks(const QStringList& lines, const QStringList& markLines,
                              TSubjectMarkStatistics* statistics) {
    TSubjectMarkStatistics stats;
    QHash<QString, QList<SubjectMark>> marksOf;
    QSet<QString> uncoded; // renderings written without a grammar code
    for (const QString& text : markLines) {
        const Line line = splitLine(text);
        for (const LexiconSubentry& s : line.Subentries) {
            for (const QString& m : s.Meanings) {
                QString rest;
                const QStringList marks = meaningMarks(m, &rest);
                if (line.Headword.isEmpty() || s.Code.isEmpty() || marks.size() != 1 || rest.isEmpty()) {
                    stats.NotApplied << text;
                    continue;
                }
                SubjectMark mark{s.Code, marks.first(), renderingKey(m), rest, text};
                if (!hasGrammarCode(rest)) uncoded.insert(mark.Key);
                marksOf[line.Headword] << mark;
            }
        }
    }
    // The grammar codes of the renderings written without one, from their first coded use in the
    // dictionary.
    QHash<QString, QString> codedRendering;
    if (!uncoded.isEmpty()) {
        for (const QString& text : lines) {
            if (codedRendering.size() == uncoded.size()) break;
            for (const LexiconSubentry& s : splitLine(text).Subentries)
                for (const QString& m : s.Meanings) {
                    const QString key = renderingKey(m);
                    if (!uncoded.contains(key) || codedRendering.contains(key)) continue;
                    QString rest;
                    meaningMarks(m, &rest);
                    if (!hasGrammarCode(rest)) continue;
                    // The rendering and its codes, without notes in brackets after it.
                    const qsizetype note = rest.indexOf(u" ("_s);
                    codedRendering.insert(key, note > 0 ? rest.left(note) : rest);
                }
        }
    }
    const auto appended = [&](const SubjectMark& mark) -> QString {
        if (hasGrammarCode(mark.Rendering)) return mark.Mark + u' ' + mark.Rendering;
        const QString coded = codedRendering.value(mark.Key);
        return coded.isEmpty() ? QString() : mark.Mark + u' ' + coded;
    };

    QStringList out;
    out.reserve(lines.size());
    QSet<QString> applied;
    const auto apply = [&](Line& line, const QList<SubjectMark>& marks) {
        for (const SubjectMark& mark : marks) {
            LexiconSubentry* target = nullptr;
            for (LexiconSubentry& s : line.Subentries)
                if (!target && s.Code == mark.Code) target = &s;
            if (!target) {
                const QString meaning = appended(mark);
                if (meaning.isEmpty()) {
                    stats.NotApplied << mark.Source;
                    continue;
                }
                LexiconSubentry added;
                added.Code = mark.Code;
                added.Meanings << meaning;
                line.Subentries << added;
                ++stats.Appended;
                continue;
            }
            // The subject's other meanings of the subentry (those no mark line names) lose its mark.
            for (QString& m : target->Meanings) {
                const QString key = renderingKey(m);
                bool named = false;
                for (const SubjectMark& other : marks)
                    named = named || (other.Code == mark.Code && other.Mark == mark.Mark && other.Key == key);
                if (named) continue;
                const QString cleared = withoutMark(m, mark.Mark);
                if (cleared != m) {
                    m = cleared;
                    ++stats.Cleared;
                }
            }
            bool found = false;
            for (QString& m : target->Meanings) {
                if (renderingKey(m) != mark.Key) continue;
                m = withMark(m, mark.Mark);
                found = true;
                ++stats.Marked;
                break;
            }
            if (found) continue;
            const QString meaning = appended(mark);
            if (meaning.isEmpty()) {
                stats.NotApplied << mark.Source;
                continue;
            }
            target->Meanings << meaning;
            ++stats.Appended;
        }
    };
    for (const QString& text : lines) {
        const QString headword = LineHeadword(text).trimmed();
        const auto it = marksOf.constFind(headword);
        if (it == marksOf.constEnd() || applied.contains(headword)) {
            out << text;
            continue;
        }
        applied.insert(headword);
        Line line = splitLine(text);
        apply(line, it.value());
        out << joinLine(line);
    }
    // Headwords the dictionary lacks: an entry of their own when every rendering has its code.
    for (auto it = marksOf.constBegin(); it != marksOf.constEnd(); ++it) {
        if (applied.contains(it.key())) continue;
        Line line;
        line.Headword = it.key();
        apply(line, it.value());
        if (line.Subentries.isEmpty()) continue;
        out << joinLine(line);
        ++stats.NewHeadwords;
        stats.NewHeadwordNames << it.key();
    }
    if (statistics) {
        statistics->Marked += stats.Marked;
        statistics->Appended += stats.Appended;
        statistics->Cleared += stats.Cleared;
        statistics->NewHeadwords += stats.NewHeadwords;
        statistics->NewHeadwordNames << stats.NewHeadwordNames;
        statistics->NotApplied << stats.NotApplied;
    }
    return out;
}

namespace {

// The strong verb behind a German verb coded weak (class 4x, separable 8x): the verb after an inseparable
// prefix ("überweisen" weisen) or after a separable one ("anbieten" bieten) when the irregular verbs list
// it with a strong past ("wies"; mixed verbs such as "wenden", past "wandte", take the weak code). Empty
// when none: a weak code there keeps the generator from the strong forms ("überwiesen"), and the reader
// then splits such a form into a made-up prefix and verb. Verbs that only look like a prefix and a strong
// verb ("begleiten", "bereiten") are weak.
QString strongVerbOfWeakCode(const QString& verb, QStringView code) {
    if (code.size() < 2 || !(code.startsWith(u'4') || code.startsWith(u'8')) || !code.at(1).isDigit() ||
        (code.size() > 2 && code.at(2).isDigit()))
        return {};
    static const QSet<QString> weakLookAlikes = {u"begleiten"_s, u"bereiten"_s};
    if (weakLookAlikes.contains(verb)) return {};
    QStringList stems;
    if (code.startsWith(u'8')) {
        QString prefix, rest;
        if (SplitGermanSeparablePrefix(verb, prefix, rest)) stems << rest;
    } else {
        for (QStringView prefix : QStringView(GermanInseparablePrefixes).tokenize(u','))
            if (verb.size() > prefix.size() + 2 && verb.startsWith(prefix)) stems << verb.mid(prefix.size());
        stems << verb;
    }
    for (const QString& stem : stems) {
        const QString past = GermanIrregularVerbPast(stem);
        if (!past.isEmpty() && !past.endsWith(u"te"_s)) return stem;
    }
    return {};
}

} // namespace

QStringList CheckCoreLines(const QStringList& coreLines, const TParseDictionary& dictionary) {
    QStringList problems;
    const bool german = dictionary.LineSyntax().SourceLanguage == LanguageGerman;
    TTransDictionaryEntry entry(quint8(dictionary.LineSyntax().Kind));
    // The verb subentries of the lines read so far by headword, as their label and renderings with their
    // code: a later line of the same verb that repeats one under another conjugation class is a stray copy
    // (the import would join both, and the reader would meet the verb twice under two classes).
    QHash<QString, QHash<QString, QString>> verbsOf;
    const auto verbCode = [](const QString& code) {
        static const QRegularExpression pattern(u"^[4589][0-9][a-z]+$"_s);
        return pattern.match(code).hasMatch();
    };
    const auto signature = [](const TTransDictionarySubentry& sub) {
        QString text = sub.Label;
        for (int j = 0; j < sub.Meanings.Count(); ++j)
            text += u'|' + sub.Meanings.Items(j)->TranslationsText().simplified();
        return text;
    };
    for (const QString& line : coreLines) {
        entry.ParseLine(line, false, dictionary);
        QString why;
        if (entry.Headword.isEmpty() || entry.Headword != dictionary.NormalizeKey(line))
            why = u"headword \""_s + entry.Headword + u'"';
        else if (entry.Subentries.Count() == 0)
            why = u"no subentry"_s;
        for (int i = 0; i < entry.Subentries.Count() && why.isEmpty(); ++i) {
            const TTransDictionarySubentry* s = entry.Subentries.Items(i);
            if (s->Code.isEmpty() && s->Label.isEmpty()) why = u"subentry %1 without a code"_s.arg(i + 1);
            if (s->Meanings.Count() == 0) why = u"subentry %1 without meanings"_s.arg(i + 1);
            for (int j = 0; j < s->Meanings.Count() && why.isEmpty(); ++j) {
                const TTransDictionaryMeaning* m = s->Meanings.Items(j);
                if (m->Count() == 0 && m->Rections.Count() == 0)
                    why = u"meaning %1.%2 without a word or government"_s.arg(i + 1).arg(j + 1);
                for (int k = 0; k < m->Count() && why.isEmpty(); ++k)
                    if (m->GetTranslation(k).isEmpty())
                        why = u"meaning %1.%2 with a slot without a word"_s.arg(i + 1).arg(j + 1);
            }
        }
        for (int i = 0; i < entry.Subentries.Count() && why.isEmpty() && german; ++i) {
            const QString strong = strongVerbOfWeakCode(entry.Headword, entry.Subentries.Items(i)->Code);
            if (!strong.isEmpty()) why = u"a weak verb code for a verb of strong \"%1\""_s.arg(strong);
        }
        if (why.isEmpty() && german && !entry.Headword.isEmpty()) {
            QHash<QString, QString>& seen = verbsOf[entry.Headword];
            QHash<QString, QString> own;
            for (int i = 0; i < entry.Subentries.Count() && why.isEmpty(); ++i) {
                const TTransDictionarySubentry& sub = *entry.Subentries.Items(i);
                if (!verbCode(sub.Code)) continue;
                const QString text = signature(sub);
                if (const auto it = seen.constFind(text); it != seen.constEnd() && it.value() != sub.Code)
                    why = u"subentry %1 repeats the verb of an earlier line under code %2"_s.arg(i + 1).arg(
                        it.value());
                own.insert(text, sub.Code);
            }
            seen.insert(own);
        }
        if (!why.isEmpty()) problems << line + u"  <- "_s + why;
    }
    return problems;
}

namespace {

// A local text store sorted as the dictionary sorts it, attached to the dictionary.
void fillStore(TTransDictionary& dictionary, TDictionaryEntriesLocalList& store, QStringList lines) {
    SortStoreLines(lines, dictionary);
    dictionary.SetStore(&store);
    dictionary.ConfigureStore();
    for (const QString& line : lines)
        store.Add(line);
}

QStringList storeLines(TDictionaryEntriesLocalList& store) {
    QStringList out;
    out.reserve(store.Count());
    for (int i = 0; i < store.Count(); ++i)
        out << store.GetEntry(i);
    return out;
}

} // namespace

QStringList BuildCategoryLines(const QStringList& lines, int language) {
    // Lines of one category joined, each member once, in the order first met.
    QList<QString> names;
    QHash<QString, QStringList> members;
    QHash<QString, QSet<QString>> seen;
    for (const QString& line : lines) {
        const qsizetype eq = line.indexOf(u'=');
        if (eq <= 0) continue;
        const QString name = line.left(eq).trimmed();
        if (!members.contains(name)) names << name;
        QStringList& list = members[name];
        QSet<QString>& once = seen[name];
        for (const QString& m : line.mid(eq + 1).split(u',')) {
            const QString member = m.trimmed();
            if (member.isEmpty() || once.contains(member)) continue;
            once.insert(member);
            list << member;
        }
    }
    QStringList joined;
    for (const QString& name : names)
        joined << name + u'=' + members.value(name).join(u',');

    TTransCategoriesDictionary dictionary(8, 4, language, language);
    TDictionaryEntriesLocalList store;
    fillStore(dictionary, store, joined);
    dictionary.BuildIndex();
    QStringList out = storeLines(store);
    dictionary.SetStore(nullptr);
    return out;
}

QStringList SeedCategoryLines(const QStringList& mainLines, bool germanSource) {
    QStringList animals;
    QStringList persons;
    for (const QString& line : mainLines) {
        const qsizetype key = line.indexOf(u'_');
        if (key <= 0) continue;
        const QString headword = line.left(key);
        if (headword.contains(u' ') || headword.contains(u',') || headword.contains(u'=') ||
            headword.contains(u'$') || !headword.at(headword.size() - 1).isLetter())
            continue;
        const qsizetype end = line.indexOf(u'#', key);
        const QStringView first = QStringView(line).mid(key + 1, end < 0 ? -1 : end - key - 1);
        if (germanSource) {
            // A German noun code carries the marks: "o" a person, "z" an animal ("13o", "112z").
            const qsizetype blank = first.indexOf(u' ');
            const QStringView code = blank < 0 ? first : first.left(blank);
            if (code.isEmpty() || !code.at(0).isDigit() || code.at(0) > u'3') continue;
            if (code.endsWith(u'z'))
                animals << headword;
            else if (code.contains(u'o'))
                persons << headword;
            continue;
        }
        // The entry marks stand after the first code.
        if (first.contains(u"{ANIM}"_s)) animals << headword;
        if (first.contains(u"{PERS}"_s)) persons << headword;
    }
    QStringList out;
    if (!animals.isEmpty()) out << u"animal$="_s + animals.join(u',');
    if (!persons.isEmpty()) out << u"human$="_s + persons.join(u',');
    return out;
}

QStringList SharedCategoryLines(const QStringList& lines) {
    static const QStringList shared = {u"land$"_s,      u"landthe$"_s, u"landart$"_s, u"country$"_s,
                                       u"continent$"_s, u"city$"_s,    u"geoname$"_s, u"language$"_s};
    QStringList out;
    for (const QString& line : lines) {
        const qsizetype eq = line.indexOf(u'=');
        if (eq > 0 && shared.contains(line.left(eq).trimmed())) out << line;
    }
    return out;
}

QStringList BuildCollocationLines(const QStringList& lines, int sourceLanguage, int targetLanguage) {
    TTransCollocationsDictionary dictionary(10, 4, sourceLanguage, targetLanguage);
    TDictionaryEntriesLocalList store;
    fillStore(dictionary, store, lines);
    dictionary.PrepareLines();
    QStringList out = storeLines(store);
    dictionary.SetStore(nullptr);
    return out;
}

} // namespace wf
