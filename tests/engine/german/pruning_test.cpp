// The pruning of a German word's readings: the reflexive subentry of a verb only with its pronoun, and the
// first reading kept for a word that would be left with none.

#include "engine/german/classes.h"
#include "engine/german/expression.h"
#include "foundation/language/language_table.h"
#include "tests/engine/support/engine_test_support.h"
#include "tests/engine/support/german_sentence.h"
#include "tests/engine/support/in_memory_pair.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

using namespace Qt::StringLiterals;
using testing::GermanSentences;

// The code of the subentry pruning chooses for the verb "vergessen" read with the given features.
QString chosenVerbSubentry(const QString& line, const FeatureSet& features) {
    testing::InMemoryPair pair(LanguageGerman, LanguageEnglish);
    pair.main({line});
    GermanSentences g(pair.subset(), testing::snapshotForMode(WorkModeProbableSemantic));
    TExpressionDe& s = g.split(u"vergessen"_s);
    TExprWordDe* w = s.GetWords()->GetWord(0);
    w->Category = CatVerb;
    for (int f = 0; f < int(features.size()); ++f)
        if (features.test(size_t(f))) w->AddFeature(FeatureFromCode(f));
    w->PruneMeanings();
    if (w->Meanings.GetCount() == 0) return u"none"_s;
    const TMeaning& m = w->Meanings.GetItem(0);
    if (m.SubentryIndex < 0) return u"unchosen"_s;
    return m.Entry.Subentries.Items(m.SubentryIndex)->Code;
}

TEST(GermanPruning, ReflexiveSubentryOnlyWithItsPronoun) {
    const struct {
        QString line;
        FeatureSet features;
        QString expected;
    } rows[] = {
        // No reflexive pronoun: the plain subentry, wherever the reflexive one stands.
        {u"vergessen_50r (sich) lose it *7#50t forget *6"_s, {}, u"50t"_s},
        {u"vergessen_50t forget *6#50r (sich) lose it *7"_s, {}, u"50t"_s},
        // The pronoun marks the verb reflexive: its subentry.
        {u"vergessen_50r (sich) lose it *7#50t forget *6"_s, FeatureSetOf({FeatReflexiveVerb}), u"50r"_s},
        {u"vergessen_50t forget *6#50r (sich) lose it *7"_s, FeatureSetOf({FeatReflexiveVerb}), u"50r"_s},
        // Only a reflexive subentry: it is still the reading.
        {u"vergessen_50r (sich) lose it *7"_s, {}, u"50r"_s},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.line.toStdString());
        EXPECT_EQ(chosenVerbSubentry(row.line, row.features).toStdString(), row.expected.toStdString());
    }
}

// A word whose readings all lose every subentry keeps its first reading as it came, with only its first
// subentry: a lone reading, several readings, a reading the duplicates replace and a user reading beside
// the main one.
TEST(GermanPruning, WordLeftWithoutReadingsKeepsItsFirstReading) {
    struct Row {
        const char* name;
        QStringList main, user;
        QString expected; // readings left, then the subentries, code and subentry index of the first
    } rows[] = {
        {"a lone reading", {u"vergessen_50t forget *6#50r (sich) lose it *7"_s}, {}, u"1 1 50t 0"_s},
        {"two readings",
         {u"vergessen_50t forget *6#50r (sich) lose it *7"_s, u"vergessen_52 leave behind *7"_s},
         {},
         u"1 1 50t 0"_s},
        {"a user reading beside the main one",
         {u"vergessen_50t forget *6#50r (sich) lose it *7"_s},
         {u"vergessen_50t overlook *6"_s},
         u"1 1 50t 0"_s},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        testing::InMemoryPair pair(LanguageGerman, LanguageEnglish);
        pair.main(row.main);
        if (!row.user.isEmpty()) pair.user(row.user);
        GermanSentences g(pair.subset(), testing::snapshotForMode(WorkModeProbableSemantic));
        TExpressionDe& s = g.split(u"vergessen"_s);
        TExprWordDe* w = s.GetWords()->GetWord(0);
        ASSERT_GT(w->Meanings.GetCount(), 0);
        // Only nouns allowed: no subentry of a verb is kept.
        w->Category = CatNoun;
        const QString firstCode = w->Meanings.GetItem(0).Entry.Subentries.Items(0)->Code;
        w->PruneMeanings();
        ASSERT_GT(w->Meanings.GetCount(), 0);
        const TMeaning& m = w->Meanings.GetItem(0);
        ASSERT_GT(m.Entry.Subentries.Count(), 0);
        EXPECT_EQ(m.Entry.Subentries.Items(0)->Code, firstCode);
        EXPECT_EQ(u"%1 %2 %3 %4"_s.arg(w->Meanings.GetCount())
                      .arg(m.Entry.Subentries.Count())
                      .arg(m.Entry.Subentries.Items(0)->Code)
                      .arg(m.SubentryIndex)
                      .toStdString(),
                  row.expected.toStdString());
    }
}

} // namespace
} // namespace wf
