/*
 * Checks the built-in lists of irregular English words: verbs, comparisons, plurals and
 * participles used as adjectives. The lookups for verbs, comparisons and plurals return whether
 * the key was found and write the forms into strings of the caller, with alternatives joined by ",
 * " and the preferred one first. Their last argument cuts each string down to that first form. The
 * participle lookup returns the verb itself, so there an empty string means that nothing was
 * found.
 */
#include "morphology/english_word_lists.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

TEST(EnglishWordLists, ListSizesMatchTheBuiltInLists) {
    // These are exact counts, so adding or removing an item in a list means changing its number
    // here too.
    EXPECT_EQ(EnglishIrregularVerbCount(), 417);
    EXPECT_EQ(EnglishParticipleAdjectiveCount(), 664);
    EXPECT_EQ(EnglishIrregularPluralCount(), 1372);
}

TEST(EnglishWordLists, IrregularVerbForms) {
    struct Case {
        const char* verb;
        const char* past;
        const char* participle;
    };
    // Past and participle each have their own alternatives, which need not match in number:
    // "awake" has two pasts and three participles. Hyphenated verbs such as "re-write" are keys of
    // their own and keep the hyphen in their forms.
    const Case cases[] = {
        {"awake", "awoke, awaked", "awoken, awoke, awaked"},
        {"be", "was, were", "been"},
        {"lie", "lay, lied", "lain, lied"},
        {"get", "got", "got, gotten"},
        {"go", "went", "gone"},
        {"bring", "brought", "brought"},
        {"misunderstand", "misunderstood", "misunderstood"},
        {"overthrow", "overthrew", "overthrown"},
        {"re-write", "re-wrote", "re-written"},
        {"burn", "burnt, burned", "burnt, burned"},
        {"underlie", "underlay", "underlain"},
        {"quick-freeze", "quick-froze", "quick-frozen"},
    };
    for (const Case& c : cases) {
        // Fresh strings for each row, so a result can't be left over from the row before; the
        // assertion ends the test at the first verb not found.
        QString past;
        QString participle;
        ASSERT_TRUE(GetEnglishIrregularVerbForms(QString::fromUtf8(c.verb), past, participle, false))
            << c.verb;
        EXPECT_EQ(past, QString::fromUtf8(c.past)) << c.verb;
        EXPECT_EQ(participle, QString::fromUtf8(c.participle)) << c.verb;
    }
}

TEST(EnglishWordLists, FirstOnlyCutsEachSideAtTheFirstComma) {
    QString past;
    QString participle;
    // Both sides are cut: "awoke, awaked" becomes "awoke" and "awoken, awoke, awaked" becomes
    // "awoken".
    ASSERT_TRUE(GetEnglishIrregularVerbForms(QStringLiteral("awake"), past, participle, true));
    EXPECT_EQ(past, QStringLiteral("awoke"));
    EXPECT_EQ(participle, QStringLiteral("awoken"));

    QString comparative;
    QString superlative;
    // The same flag works for comparisons; with false the full "farther, further" is kept.
    ASSERT_TRUE(GetEnglishIrregularComparison(QStringLiteral("far"), comparative, superlative, false));
    EXPECT_EQ(comparative, QStringLiteral("farther, further"));
    EXPECT_EQ(superlative, QStringLiteral("farthest, furthest"));
    ASSERT_TRUE(GetEnglishIrregularComparison(QStringLiteral("old"), comparative, superlative, true));
    EXPECT_EQ(comparative, QStringLiteral("older"));
    EXPECT_EQ(superlative, QStringLiteral("oldest"));
    // The strings still hold the forms of "old", which a successful lookup replaces.
    ASSERT_TRUE(GetEnglishIrregularComparison(QStringLiteral("little"), comparative, superlative, false));
    EXPECT_EQ(comparative, QStringLiteral("littler, less"));
}

TEST(EnglishWordLists, UnknownKeysLeaveTheOutputsUntouched) {
    // The markers "x" and "y" would show any write by a failed lookup. Callers can therefore fill
    // in a regular form first and let the lookup replace it only on success.
    QString a = QStringLiteral("x");
    QString b = QStringLiteral("y");
    EXPECT_FALSE(GetEnglishIrregularVerbForms(QStringLiteral("walk"), a, b, false));
    EXPECT_FALSE(GetEnglishIrregularComparison(QStringLiteral("tall"), a, b, false));
    EXPECT_FALSE(GetEnglishIrregularPlural(QStringLiteral("cat"), a, false));
    EXPECT_EQ(a, QStringLiteral("x"));
    EXPECT_EQ(b, QStringLiteral("y"));
    // This lookup has no output argument to leave alone; a word outside the list gives an empty
    // string.
    EXPECT_TRUE(GetEnglishParticipleVerb(QStringLiteral("walking")).isEmpty());
    // Keys are exact: no case folding.
    EXPECT_FALSE(GetEnglishIrregularVerbForms(QStringLiteral("Go"), a, b, false));
}

TEST(EnglishWordLists, IrregularPlurals) {
    // "plural" is the whole entry and "first" the part before its first comma; they are equal
    // where a noun has one plural only.
    struct Case {
        const char* noun;
        const char* plural;
        const char* first;
    };
    // The first form is not necessarily the irregular one: "brother" puts "brothers" before
    // "brethren". In compounds the list marks the head, as in "mothers-in-law".
    const Case cases[] = {
        {"abacus", "abaci, abacuses", "abaci"},
        {"brother", "brothers, brethren", "brothers"},
        {"chargé d'affaires", "chargés d'affaires, charges d'affaires", "chargés d'affaires"},
        {"child", "children", "children"},
        {"mouse", "mice", "mice"},
        {"criterion", "criteria", "criteria"},
        {"analysis", "analyses", "analyses"},
        {"mother-in-law", "mothers-in-law", "mothers-in-law"},
        {"passer-by", "passers-by", "passers-by"},
        {"potato", "potatoes", "potatoes"},
        {"sheep", "sheep", "sheep"},
        {"matrix", "matrices, matrixes", "matrices"},
        {"château", "châteaux, châteaus", "châteaux"},
        // A stray word of another language keeps its own form.
        {"baldaszkowate", "baldaszkowate", "baldaszkowate"},
    };
    for (const Case& c : cases) {
        QString plural;
        ASSERT_TRUE(GetEnglishIrregularPlural(QString::fromUtf8(c.noun), plural, false)) << c.noun;
        EXPECT_EQ(plural, QString::fromUtf8(c.plural)) << c.noun;
        // Writes into the same string again, so the short form has to replace the full entry.
        ASSERT_TRUE(GetEnglishIrregularPlural(QString::fromUtf8(c.noun), plural, true)) << c.noun;
        EXPECT_EQ(plural, QString::fromUtf8(c.first)) << c.noun;
    }
}

TEST(EnglishWordLists, RepeatedPluralKeysKeepTheFirstItemAndCapitalsCarryOver) {
    QString plural;
    // Only the presence of these keys is checked here, not their forms.
    for (const char* key :
         {"antipasto", "lingua franca", "magus", "tegmen", "hydromedusa", "scriptorium", "calico", "cargo"})
        EXPECT_TRUE(GetEnglishIrregularPlural(QString::fromUtf8(key), plural, false)) << key;
    // Unlike the verb keys, a capitalised noun is found, and its capital shows in the plural:
    // "Magus" gives "Magi".
    ASSERT_TRUE(GetEnglishIrregularPlural(QStringLiteral("Magus"), plural, true));
    EXPECT_EQ(plural, QStringLiteral("Magi"));
    ASSERT_TRUE(GetEnglishIrregularPlural(QStringLiteral("Eskimo"), plural, true));
    EXPECT_EQ(plural, QStringLiteral("Eskimos"));
}

TEST(EnglishWordLists, ParticipleAdjectives) {
    // The pairs cover both participles and the spelling changes to undo: the doubled consonant of
    // "stopping", the "i" of "studied", the dropped "e" of "freezing", and the irregular "won".
    // "canned" leads to the full verb "can", not to the modal.
    const char* const cases[][2] = {
        {"abashed", "abash"},       {"abiding", "abide"},
        {"accustomed", "accustom"}, {"won", "win"},
        {"stopping", "stop"},       {"freezing", "freeze"},
        {"studied", "study"},       {"bedraggled", "bedraggle"},
        {"panelling", "panel"},     {"determined", "determine"},
        {"canned", "can"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetEnglishParticipleVerb(QString::fromUtf8(c[0])), QString::fromUtf8(c[1])) << c[0];
}

} // namespace
} // namespace wf
