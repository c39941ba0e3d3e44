/*
 * Checks the startup self-test in both directions. A sound build reports no problems, while a path
 * that is not compiled in gives one message, reads as empty and is remembered as missing. The list
 * of tables to check is also compared with the resources really linked under the foundation
 * prefix.
 */
#include "foundation/product/startup_checks.h"

#include "foundation/encodings/encodings.h"
#include "foundation/io/data_table.h"

#include <gtest/gtest.h>

#include <QDirIterator>

namespace wf {
namespace {

TEST(StartupChecks, ASoundBuildHasEveryTableAndConverter) {
    EXPECT_EQ(FoundationStartupProblems(), QStringList());
    EXPECT_EQ(CodePageConverterProblems(), QStringList());
    // Every table compiled into the foundation is listed for the check and holds rows.
    QStringList linked;
    QDirIterator it(QStringLiteral(":/foundation"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        linked.append(it.next());
    // Both lists are sorted because only their contents matter, not the order of the iterator.
    linked.sort();
    QStringList listed = FoundationDataTables();
    listed.sort();
    EXPECT_EQ(linked, listed);
    for (const QString& path : listed)
        EXPECT_FALSE(ReadDataTable(path).isEmpty()) << path.toStdString();
}

TEST(StartupChecks, AMissingTableIsReportedNotSilentlyEmpty) {
    const QString missing = QStringLiteral(":/foundation/no_such_table.tsv");
    EXPECT_EQ(CheckDataTables({missing}),
              QStringList{QStringLiteral("Data table %1 is missing").arg(missing)});
    EXPECT_TRUE(ReadDataTable(missing).isEmpty());
    EXPECT_TRUE(MissingDataTables().contains(missing));
}

} // namespace
} // namespace wf
