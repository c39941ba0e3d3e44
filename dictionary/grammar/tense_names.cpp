/*
 * Looks up the names of verb-form codes per language. One resource table, read on first use, fills
 * a name map for each language and one extra map of Polish genitive phrases. Russian is redirected
 * to the Polish maps, and the other languages build their longer phrase from the plain name.
 */
#include "dictionary/grammar/tense_names.h"

#include "foundation/io/data_table.h"
#include "foundation/language/language_table.h"

#include <QHash>

#include <array>

namespace wf {

namespace {

struct TenseNames {
    std::array<QHash<int, QString>, LanguageCount> names;
    QHash<int, QString> polishGenitives;
};

const TenseNames& tenseNames() {
    static const TenseNames tables = [] {
        TenseNames result;
        for (const QStringList& row : ReadDataTable(QStringLiteral(":/dictionary/grammar/tense_names.tsv"))) {
            if (row.size() != 4) continue;
            // A language name that is not recognised gives -1, and the row is skipped.
            const int language = LanguageIndexByEnglishName(row[1], -1);
            QList<int> codes;
            if (language < 0 || !ParseNumberList(row[2], codes)) continue;
            QHash<int, QString>* target = nullptr;
            // Genitive rows count only for Polish; for another language the target stays null and
            // the row is dropped.
            if (row[0] == u"name")
                target = &result.names[language];
            else if (row[0] == u"genitive" && language == LanguagePolish)
                target = &result.polishGenitives;
            if (!target) continue;
            // Each code of the list gets the same text, and a later row replaces an earlier one
            // for the same code.
            for (int code : codes)
                target->insert(code, row[3]);
        }
        return result;
    }();
    return tables;
}

bool usesPolishNames(int language) {
    return language == LanguagePolish || language == LanguageRussian;
}

} // namespace

QString TenseName(int Language, int Code) {
    if (Language == LanguageRussian) Language = LanguagePolish;
    // Must come before the array access, since the index is used unchecked there.
    if (!IsValidLanguageIndex(Language)) return QString();
    return tenseNames().names[Language].value(Code);
}

QString TenseNameGenitive(int Language, int Code) {
    // The stored Polish genitive is a complete phrase, so no "czasu " is put before it.
    if (usesPolishNames(Language)) return tenseNames().polishGenitives.value(Code);
    const QString name = TenseName(Language, Code);
    return name.isEmpty() ? QString() : QStringLiteral("czasu ") + name;
}

} // namespace wf
