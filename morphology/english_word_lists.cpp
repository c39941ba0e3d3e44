#include "morphology/english_word_lists.h"

#include "foundation/io/data_table.h"
#include "foundation/text/text_primitives.h"

#include <QHash>
#include <QStringList>

namespace wf {

namespace {

// A list of key = value items searched by exact key; the first item of a repeated key wins.
struct KeyValueList {
    QHash<QString, QString> values;
    int itemCount = 0;

    void add(const QString& key, const QString& value) {
        ++itemCount;
        if (!values.contains(key)) values.insert(key, value);
    }
    const QString* find(const QString& key) const {
        auto it = values.constFind(key);
        return it == values.constEnd() ? nullptr : &it.value();
    }
};

// Reads a data table of one item per row. The columns after the key are joined with a backslash
// (past\participle), as the generator's list notation has it.
KeyValueList loadTsv(const QString& resource) {
    KeyValueList list;
    for (QStringList columns : ReadDataTable(resource)) {
        if (columns.size() < 2 || columns.first().isEmpty()) continue;
        const QString key = columns.takeFirst();
        list.add(key, columns.join(QLatin1Char('\\')));
    }
    return list;
}

const KeyValueList& irregularVerbs() {
    static const KeyValueList list = loadTsv(QStringLiteral(":/morphology/english_irregular_verbs.tsv"));
    return list;
}

const KeyValueList& participleAdjectives() {
    static const KeyValueList list =
        loadTsv(QStringLiteral(":/morphology/english_participle_adjectives.tsv"));
    return list;
}

const KeyValueList& irregularPlurals() {
    static const KeyValueList list = loadTsv(QStringLiteral(":/morphology/english_irregular_plurals.tsv"));
    return list;
}

const KeyValueList& irregularComparisons() {
    static const KeyValueList list = [] {
        KeyValueList l;
        static const char* const items[][2] = {
            {"bad", "worse\\worst"},
            {"far", "farther, further\\farthest, furthest"},
            {"good", "better\\best"},
            {"little", "littler, less\\littlest, least"},
            {"many", "more\\most"},
            {"much", "more\\most"},
            {"old", "older, elder\\oldest, eldest"},
            {"well", "better\\best"},
        };
        for (const auto& item : items)
            l.add(QString::fromLatin1(item[0]), QString::fromLatin1(item[1]));
        return l;
    }();
    return list;
}

QString cutAtFirstComma(const QString& forms, bool firstOnly) {
    if (!firstOnly) return forms;
    const qsizetype comma = forms.indexOf(QLatin1Char(','));
    return comma < 0 ? forms : forms.left(comma);
}

bool splitPair(const KeyValueList& list, const QString& key, QString& first, QString& second,
               bool firstOnly) {
    const QString* value = list.find(key);
    if (!value) return false;
    const qsizetype slash = value->indexOf(QLatin1Char('\\'));
    const QString left = slash < 0 ? *value : value->left(slash);
    const QString right = slash < 0 ? QString() : value->mid(slash + 1);
    first = cutAtFirstComma(left, firstOnly);
    second = cutAtFirstComma(right, firstOnly);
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
    const QString* value = irregularPlurals().find(Noun);
    if (!value) return false;
    const QString plural = cutAtFirstComma(*value, FirstOnly);
    Plural = StartsWithUpper(Noun) ? CapitalizeText(plural, false) : plural;
    return true;
}

QString GetEnglishParticipleVerb(const QString& Participle) {
    const QString* value = participleAdjectives().find(Participle);
    return value ? *value : QString();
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
