#include "morphology/english_word_lists.h"

#include "foundation/base/flat_cache_table.h"
#include "foundation/io/data_table.h"
#include "foundation/text/text_hash.h"
#include "foundation/text/text_primitives.h"

#include <QStringList>

#include <initializer_list>
#include <utility>

namespace wf {

namespace {

// A list of key = value items searched by exact key; the first item of a repeated key wins. The keys and
// values are views into the list's own copy of the table text: loading a list of a thousand items makes
// no string of its own per item.
class KeyValueList {
public:
    // The items of a data table of one item per row (see ReadDataTable for the table format). The columns
    // after the key are joined with a backslash (past\participle), as the generator's list notation has it.
    explicit KeyValueList(const QString& resource) {
        // A missing table (a broken build) is reported and remembered, and gives no items.
        text = ReadDataTableText(resource);
        parse();
    }

    // Items given as key and value pairs.
    explicit KeyValueList(std::initializer_list<std::pair<const char*, const char*>> items) {
        for (const auto& [key, value] : items) {
            text += QString::fromLatin1(key);
            text += u'\t';
            text += QString::fromLatin1(value);
            text += u'\n';
        }
        parse();
    }

    KeyValueList(const KeyValueList&) = delete;
    KeyValueList& operator=(const KeyValueList&) = delete;

    const QStringView* find(QStringView key) const {
        return values.Find(QuickTextHash(key), [key](QStringView kept) { return kept == key; });
    }

    int itemCount = 0;

private:
    // Lines as ReadDataTable splits them (LF or CR LF; empty lines and lines starting with "#" skipped); a
    // row of fewer than two columns or with an empty key is no item. The tabs between the value columns
    // become backslashes in place, before any view into the text is taken.
    void parse() {
        QChar* data = text.data();
        const qsizetype size = text.size();
        for (qsizetype from = 0; from < size;) {
            qsizetype end = from;
            while (end < size && data[end] != u'\n') ++end;
            qsizetype lineEnd = end;
            if (lineEnd > from && data[lineEnd - 1] == u'\r') --lineEnd;
            const qsizetype next = end + 1;
            if (lineEnd == from || data[from] == u'#') {
                from = next;
                continue;
            }
            qsizetype tab = from;
            while (tab < lineEnd && data[tab] != u'\t') ++tab;
            if (tab == lineEnd || tab == from) {
                from = next;
                continue;
            }
            for (qsizetype k = tab + 1; k < lineEnd; ++k)
                if (data[k] == u'\t') data[k] = u'\\';
            ++itemCount;
            const QStringView key(data + from, tab - from);
            const std::size_t hash = QuickTextHash(key);
            if (!values.Find(hash, [key](QStringView kept) { return kept == key; }))
                values.Add(hash, key, QStringView(data + tab + 1, lineEnd - tab - 1));
            from = next;
        }
    }

    QString text;
    // (Made once, then only read: a look-up reads one slot and touches an item only where the hashes agree.)
    TFlatCacheTable<QStringView, QStringView> values;
};

const KeyValueList& irregularVerbs() {
    static const KeyValueList list(QStringLiteral(":/morphology/english_irregular_verbs.tsv"));
    return list;
}

const KeyValueList& participleAdjectives() {
    static const KeyValueList list(QStringLiteral(":/morphology/english_participle_adjectives.tsv"));
    return list;
}

const KeyValueList& irregularPlurals() {
    static const KeyValueList list(QStringLiteral(":/morphology/english_irregular_plurals.tsv"));
    return list;
}

const KeyValueList& irregularComparisons() {
    static const KeyValueList list{
        {"bad", "worse\\worst"},
        {"far", "farther, further\\farthest, furthest"},
        {"good", "better\\best"},
        {"little", "littler, less\\littlest, least"},
        {"many", "more\\most"},
        {"much", "more\\most"},
        {"old", "older, elder\\oldest, eldest"},
        {"well", "better\\best"},
    };
    return list;
}

QString cutAtFirstComma(QStringView forms, bool firstOnly) {
    if (!firstOnly) return forms.toString();
    const qsizetype comma = forms.indexOf(u',');
    return (comma < 0 ? forms : forms.first(comma)).toString();
}

bool splitPair(const KeyValueList& list, const QString& key, QString& first, QString& second,
               bool firstOnly) {
    const QStringView* value = list.find(key);
    if (!value) return false;
    const qsizetype slash = value->indexOf(u'\\');
    first = cutAtFirstComma(slash < 0 ? *value : value->first(slash), firstOnly);
    second = slash < 0 ? QString() : cutAtFirstComma(value->sliced(slash + 1), firstOnly);
    return true;
}

} // namespace

bool GetEnglishIrregularVerbForms(const QString& Verb, QString& Past, QString& Participle, bool FirstOnly) {
    return splitPair(irregularVerbs(), Verb, Past, Participle, FirstOnly);
}

bool GetEnglishIrregularComparison(const QString& Adjective, QString& Comparative, QString& Superlative,
                                   bool FirstOnly) {
    return splitPair(irregularComparisons(), Adjective, Comparative, Superlative, FirstOnly);
}

bool GetEnglishIrregularPlural(const QString& Noun, QString& Plural, bool FirstOnly) {
    const QStringView* value = irregularPlurals().find(Noun);
    if (!value) return false;
    const QString plural = cutAtFirstComma(*value, FirstOnly);
    Plural = StartsWithUpper(Noun) ? CapitalizeText(plural, false) : plural;
    return true;
}

QString GetEnglishParticipleVerb(const QString& Participle) {
    const QStringView* value = participleAdjectives().find(Participle);
    return value ? value->toString() : QString();
}

int EnglishIrregularVerbCount() {
    return irregularVerbs().itemCount;
}
int EnglishParticipleAdjectiveCount() {
    return participleAdjectives().itemCount;
}
int EnglishIrregularPluralCount() {
    return irregularPlurals().itemCount;
}

} // namespace wf
