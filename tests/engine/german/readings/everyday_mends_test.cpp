// Readings chosen for everyday German sentences: the reflexive subentry of a verb without its pronoun,
// a noun's own headword before another headword's form, the adverb beside a rare verb form.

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
        if (features.test(size_t(f))) w->AddFeature(f);
    w->PruneMeanings();
    if (w->Meanings.GetCount() == 0) return u"none"_s;
    const TMeaning& m = w->Meanings.GetItem(0);
    if (m.SubentryIndex < 0) return u"unchosen"_s;
    return m.Entry.Subentries.Items(m.SubentryIndex)->Code;
}

TEST(GermanEverydayReadings, ReflexiveSubentryOnlyWithItsPronoun) {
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

// The base forms of the word's readings after the headword preference, the preferred ones marked "!".
QString preferredReadings(const QString& text, const QList<std::pair<QString, QString>>& readings) {
    testing::InMemoryPair pair(LanguageGerman, LanguageEnglish);
    QStringList lines;
    for (const auto& [base, code] : readings)
        lines << base + u'_' + code + u" x *1"_s;
    pair.main(lines);
    GermanSentences g(pair.subset(), testing::snapshotForMode(WorkModeProbableSemantic));
    TExpressionDe& s = g.split(text);
    TExprWordDe* w = s.GetWords()->GetWord(0);
    // The word's readings in the given order, each under its own base form.
    w->Meanings.Clear();
    for (const auto& [base, code] : readings) {
        testing::InMemoryPair one(LanguageGerman, LanguageEnglish);
        one.main({base + u'_' + code + u" x *1"_s});
        GermanSentences h(one.subset(), testing::snapshotForMode(WorkModeProbableSemantic));
        TExprWordDe* source = h.split(base).GetWords()->GetWord(0);
        if (source->Meanings.GetCount() == 0) return u"no reading of "_s + base;
        w->Meanings.GetItem(w->Meanings.Add()).Assign(source->Meanings.GetItem(0));
    }
    s.PreferHeadwordNounReadings();
    QStringList out;
    for (int m = 0; m < w->Meanings.GetCount(); ++m) {
        const TMeaning& meaning = w->Meanings.GetItem(m);
        out << meaning.BaseForm + (meaning.Priority > PriorityNormal ? u"!"_s : QString());
    }
    return out.join(u' ');
}

TEST(GermanEverydayReadings, OwnHeadwordBeforeAnotherHeadwordsForm) {
    const struct {
        QString text;
        QList<std::pair<QString, QString>> readings;
        QString expected;
    } rows[] = {
        // "Laden": the shop before the plural of "Lade".
        {u"Laden"_s, {{u"Lade"_s, u"27"_s}, {u"Laden"_s, u"13"_s}}, u"Laden! Lade"_s},
        {u"Laden"_s, {{u"Laden"_s, u"13"_s}, {u"Lade"_s, u"27"_s}}, u"Laden! Lade"_s},
        // A plural-only headword ("Bücher" accounts) gives way to the plural of "Buch".
        {u"Bücher"_s, {{u"Bücher"_s, u"03"_s}, {u"Buch"_s, u"13"_s}}, u"Buch! Bücher"_s},
        // One headword only: nothing changes.
        {u"Häuser"_s, {{u"Haus"_s, u"13"_s}}, u"Haus"_s},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text.toStdString());
        EXPECT_EQ(preferredReadings(row.text, row.readings).toStdString(), row.expected.toStdString());
    }
}

} // namespace
} // namespace wf
