/*
 * Answers whether a word stands in one of two lists by lower-casing it and looking it up in a hash
 * set, which is filled from a resource table at the first question.
 */
#include "morphology/german_word_lists.h"

#include "foundation/io/data_table.h"
#include "foundation/text/letter_classes.h"

#include <QSet>

namespace wf {

using namespace Qt::Literals::StringLiterals;

namespace {

QSet<QString> readWordList(const QString& resourcePath) {
    QSet<QString> words;
    for (const QStringList& row : ReadDataTable(resourcePath)) {
        // value(0) gives an empty string for a row without cells, so such rows drop out below.
        const QString word = LowerText(row.value(0).trimmed());
        if (!word.isEmpty()) words.insert(word);
    }
    return words;
}

const QSet<QString>& firstList() {
    // Initialising a static local is thread-safe, so simultaneous first calls build the set once.
    static const QSet<QString> words = readWordList(u":/morphology/german_sentence_start_lower.tsv"_s);
    return words;
}

const QSet<QString>& secondList() {
    static const QSet<QString> words =
        readWordList(u":/morphology/german_sentence_start_lower_before_non_verb.tsv"_s);
    return words;
}

} // namespace

bool IsInFirstGermanWordList(const QString& word) {
    return firstList().contains(LowerText(word));
}

bool IsInSecondGermanWordList(const QString& word) {
    return secondList().contains(LowerText(word));
}

} // namespace wf
