/*
 * Does the test tool's batch work on lines of text and on the table of unknown words, with no
 * window of its own. PronunciationList writes lines in the form that HeardTest reads back, and
 * HeardTestLine judges one such line by looking up its converted text in the main dictionary. Both
 * long runs are held by a RunScope, announce each text through progress and look at the stop flag
 * right after that signal. The interface report takes two steps: one function builds the table of
 * texts, the other marks its rows.
 */
#include "program-ui/tester_checks.h"

#include "dictionary/entry/dictionary_entry.h"
#include "dictionary/grammar/article_text.h"
#include "dictionary/grammar/grammar_codes.h"
#include "dictionary/lookup/main_dictionary.h"
#include "dictionary/rules/russian_heard_spelling.h"
#include "dictionary/rules/russian_pronunciation.h"
#include "dictionary/sets/dictionaries_subset.h"
#include "foundation/io/word_frequency.h"
#include "foundation/language/language_table.h"
#include "foundation/product/product_record.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/text/text_primitives.h"
#include "program-ui/word_frequency_window.h"

#include <QFile>
#include <QStringDecoder>

#include <utility>

namespace wf {

using namespace Qt::StringLiterals;

QString PlainPronunciation(const QString& respelling) {
    QString plain = RemoveCharsOfSet(respelling, u"´");
    // The two arrays are paired by position, so a letter added to one needs its partner at the
    // same place in the other and a higher loop bound.
    static constexpr char16_t accented[] = u"áéíúý";
    static constexpr char16_t bare[] = u"aeiuy";
    for (QChar& ch : plain)
        for (int k = 0; k < 5; ++k)
            if (ch == QChar(accented[k])) ch = QChar(bare[k]);
    return plain;
}

QString HeardTestLine(const QString& line, TTransMainDictionary* main,
                      const std::function<QString(const QString&)>& convert) {
    const QString heard = RemoveCharsOfSet(HeadwordBeforeSeparator(line, u"_", 2, {}, {}), u"^");
    // Without a converter the heard text itself is looked up.
    const QString converted = convert ? convert(heard) : heard;
    int index = -1;
    if (main && !converted.isEmpty() && main->FindWord(converted, index)) {
        const TTransDictionaryEntry* entry = main->GetEntry(index);
        const QString headword = entry ? entry->Headword : converted;
        // The expected word lies between the first "_" and the "{" after it: "moloko _ молоко {x}"
        // gives "молоко". A line without "_" expects an empty word, so a word that is found is
        // then reported as different.
        const qsizetype separator = line.indexOf(u'_');
        QString expected = separator < 0 ? QString() : line.mid(separator + 1);
        const qsizetype brace = expected.indexOf(u'{');
        if (brace >= 0) expected.truncate(brace);
        expected = expected.trimmed();
        // The dictionary's headword is compared, not the converted text, so the answer is judged
        // by the entry that the search landed on.
        if (headword != expected) return line + u" §różne: "_s + headword;
        return line + u" §OK"_s;
    }
    // Also reached when there is no main dictionary or the conversion gave an empty text.
    return line + u" §brak: "_s + converted;
}

QStringList InterfaceTextReport(const std::vector<GuiTextRow>& table) {
    // The French, German, Italian and Spanish columns; English and Russian are not examined.
    static constexpr int examined[] = {2, 3, 4, 5};
    QStringList lines;
    // Row 0 is skipped because text ids start at 1 and serve directly as row numbers.
    for (size_t id = 1; id < table.size(); ++id) {
        const GuiTextRow& row = table[id];
        const QString& polish = row[0];
        if (polish.isEmpty()) continue;
        bool allPresent = true;
        bool anyEqualToPolish = false;
        bool allEqual = true;
        for (int column : examined) {
            if (row[column].isEmpty()) allPresent = false;
            if (row[column] == polish) anyEqualToPolish = true;
            // Comparing each column with the first examined one is enough to tell whether all four
            // are the same.
            if (row[column] != row[examined[0]]) allEqual = false;
        }
        QString mark;
        // X1: some of the four are missing. X2: all four are missing, as equal columns with a gap
        // must all be empty. X3: all are present and some repeat the Polish text. X4: all four
        // repeat it. A row that is complete and differs from the Polish in every column is left
        // out.
        if (allPresent) {
            if (!anyEqualToPolish) continue;
            mark = allEqual ? u"X4"_s : u"X3"_s;
        } else {
            mark = allEqual ? u"X2"_s : u"X1"_s;
        }
        // One line per text: a line break inside it is written as the table's own marker.
        QString text = polish;
        text.replace(u"\r\n"_s, u"\\n"_s);
        lines.append(mark + u' ' + QString::number(id) + u" - "_s + text);
    }
    return lines;
}

std::vector<GuiTextRow> InterfaceTextTable() {
    // The interface column of each language index that has one.
    static constexpr int languages[GuiTextColumnCount] = {LanguagePolish, LanguageEnglish, LanguageFrench,
                                                          LanguageGerman, LanguageItalian, LanguageSpanish,
                                                          LanguageRussian};
    // One row more than the highest id, so that an id can index the table directly; row 0 stays
    // empty.
    std::vector<GuiTextRow> table(GuiTextMaxId + 1);
    for (int id = 1; id <= GuiTextMaxId; ++id)
        for (int column = 0; column < GuiTextColumnCount; ++column)
            table[id][column] = GetGuiText(languages[column], static_cast<TGuiText>(id));
    return table;
}

// Marks a check as running for its length; a stop asked for during it is not kept for the next.
class TTesterChecks::RunScope {
public:
    explicit RunScope(TTesterChecks& checks) : m_checks(checks) {
        m_checks.m_running = true;
        m_checks.m_stop = false;
    }
    // Done in the destructor so that the flags are reset on every way out of a check.
    ~RunScope() {
        m_checks.m_running = false;
        m_checks.m_stop = false;
    }
    // A copy would clear the running flag when it is destroyed, while the check still goes on.
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;

private:
    TTesterChecks& m_checks;
};

void TTesterChecks::RequestStop() {
    if (m_running) m_stop = true;
}

void TTesterChecks::SetConverter(TConverter converter) {
    m_convert = std::move(converter);
}

QStringList TTesterChecks::PronunciationList(TTransMainDictionary* main) {
    const RunScope run(*this);
    QStringList lines;
    // A null dictionary counts as empty and gives an empty list.
    const int count = main ? main->Count() : 0;
    for (int i = 0; i < count; ++i) {
        const TTransDictionaryEntry* entry = main->GetEntry(i);
        if (!entry) continue;
        const QString headword = entry->Headword;
        // Sent before the stop flag is tested: a slot called directly from here can ask for a
        // stop, and this headword is then left out of the list.
        emit progress(headword);
        if (m_stop) break;
        // The first subentry alone decides the category passed on; an entry without subentries
        // keeps CategoryNone.
        int category = CategoryNone;
        if (entry->Subentries.Count() > 0)
            category = ClassifyGrammarCode(entry->Subentries.Items(0)->Code, LanguageRussian, true, true);
        const QString respelling = RussianPronunciation(headword, category);
        // HeardTestLine relies on this layout: "_" ends the heard text and "{" ends the expected
        // word.
        lines.append(PlainPronunciation(respelling) + u" _ "_s + headword + u" {"_s + respelling + u'}');
    }
    return lines;
}

QString TTesterChecks::HeardTest(const QStringList& lines, TDictionariesSubset* subset,
                                 const QString& outputFile) {
    const RunScope run(*this);
    TTransMainDictionary* main = subset ? subset->MainDictionary.get() : nullptr;
    // The work is done on a full copy, so after a stop the lines not yet reached are saved as they
    // came in.
    QStringList result = lines;
    for (qsizetype i = 0; i < result.size(); ++i) {
        // The heard text is shown before it is converted; a stop asked for then ends the walk there.
        const QString heard = RemoveCharsOfSet(HeadwordBeforeSeparator(result[i], u"_", 2, {}, {}), u"^");
        emit progress(heard);
        if (m_stop) break;
        // The converter is chosen here because HeardTestLine knows nothing of the subset, which
        // both converters need.
        result[i] = HeardTestLine(result[i], main, [&](const QString& text) {
            return m_convert ? m_convert(text, subset) : ConvertHeardText(text, subset);
        });
        // An intermediate save that fails is of no consequence: the final one tries again.
        if (i > 0 && i % 100 == 0) WriteWordFrequencyLines(outputFile, result);
    }
    if (WriteWordFrequencyLines(outputFile, result)) return outputFile;
    // For "list.txt" the second try goes to "list.txta"; the caller learns from the returned name
    // which of the two was written.
    const QString fallback = outputFile + u'a';
    if (WriteWordFrequencyLines(fallback, result)) return fallback;
    return QString();
}

bool ReadTesterLines(const QString& fileName, QStringList& lines) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) return false;
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(file.readAll());
    // readAll returns just the bytes it got, so a read error shows only here. The caller's list is
    // still untouched at this point.
    if (file.error() != QFileDevice::NoError) return false;
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    text.replace(u"\r\n"_s, u"\n"_s);
    lines = text.split(u'\n');
    // A final line end gives no line of its own.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return true;
}

TFrequency& TestFrequency() {
    // Created at the first call; callers get a reference to the same table, so a change made by
    // one is seen by the others.
    static TFrequency frequency;
    return frequency;
}

QString TestFrequencyFileName() {
    const QString folder = TransSettings ? TransSettings->DataFolder : QString();
    // The folder is joined without a separator, so DataFolder has to end with one. Without
    // settings the name is relative to the current folder.
    return folder + u"freq_%1_%2.dat"_s.arg(CurrentProductId()).arg(ProgramMode());
}

void DeleteKnownFrequencyWords(TFrequency& frequency, TTransDictionary* reference, TTransDictionary* main) {
    for (int t = 0; t < frequency.Count(); ++t) {
        TFrequencyList* list = frequency.GetList(t);
        int i = 0;
        // Count is asked anew on each pass because deleting shortens the list.
        while (i < list->Count()) {
            const QString word = list->GetWord(i);
            int index = -1;
            const bool known =
                (reference && reference->FindWord(word, index)) || (main && main->FindWord(word, index));
            if (known)
                list->Delete(i); // the next entry moves into this place and is examined next
            else
                ++i;
        }
    }
}

} // namespace wf
