/*
 * Gathers startup problems into one list, data tables first and code-page converters after them. A
 * new table is checked only once its resource path is added to FoundationDataTables.
 */
#include "foundation/product/startup_checks.h"

#include "foundation/encodings/encodings.h"
#include "foundation/io/data_table.h"

namespace wf {

QStringList FoundationDataTables() {
    return {
        QStringLiteral(":/foundation/encodings/html_entities.tsv"),
        QStringLiteral(":/foundation/language/app_lang_key_maps.tsv"),
        QStringLiteral(":/foundation/language/app_lang_word_lists.tsv"),
        QStringLiteral(":/foundation/product/gui_texts.tsv"),
    };
}

QStringList FoundationStartupProblems() {
    QStringList problems = CheckDataTables(FoundationDataTables());
    problems += CodePageConverterProblems();
    return problems;
}

} // namespace wf
