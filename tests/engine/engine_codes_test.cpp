/*
 * Pins down how the engine's codes behave, first at build time and then at run time. The static
 * assertions stop the build as soon as a class and a plain number become interchangeable, so those
 * rules hold before a test can run. The tests then check that sets drop values outside their
 * range, which label a group kind gets, and which working modes each mode test accepts. They share
 * no state, and the expected lists are written out in full, so a changed code or mode shows up as
 * a difference.
 */
#include "engine/engine_codes.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace wf {
namespace {

// A class is no number and a number no class: a bare number does not compile where a class is meant
// (comparisons, switch labels, arithmetic, the class tests), and a class gives its number only through
// ClassCode.
template <typename A, typename B>
concept ComparableWith = requires(A a, B b) {
    a == b;
};
// The body is never executed: the concept is true only if a + 3 would compile for the type.
template <typename A>
concept AddsNumbers = requires(A a) {
    a + 3;
};
static_assert(!std::is_convertible_v<int, TWordClass>);
static_assert(!std::is_convertible_v<TWordClass, int>);
static_assert(!std::is_convertible_v<TEnClass, int>);
static_assert(!std::is_convertible_v<TDeClass, int>);
static_assert(!std::is_convertible_v<TAnyClass, int>);
static_assert(!ComparableWith<TWordClass, int>);
static_assert(!ComparableWith<TEnClass, int>);
static_assert(!AddsNumbers<TWordClass> && !AddsNumbers<TDeClass>);
// The ban covers numbers alone: a word class still compares with the classes of either language.
static_assert(ComparableWith<TWordClass, TEnClass> && ComparableWith<TWordClass, TDeClass>);
static_assert(ClassCode(ClassEnIngForm) == 41 && ClassCode(ClassDeInfinitiveOrParticiple) == 115);
// The way back from a number: 41 becomes a word class, and narrowing that to English gives the
// class whose code is 41.
static_assert(EnClassOf(WordClassFromCode(41)) == ClassEnIngForm);
static_assert(DeClassOf(WordClassFromCode(115)) == ClassDeInfinitiveOrParticiple);

TEST(EngineCodes, SetsIgnoreValuesOutsideTheirRange) {
    TGroupKindSet kinds;
    // 70 and -1 lie on either side of the range and must leave the set empty, while 63 further
    // down is kept.
    IncludeInSet(kinds, 70);
    IncludeInSet(kinds, -1);
    EXPECT_TRUE(kinds.none());
    IncludeInSet(kinds, 63);
    EXPECT_TRUE(InSet(kinds, 63));
    EXPECT_FALSE(InSet(kinds, 64));
    EXPECT_FALSE(InSet(kinds, -5));
    ExcludeFromSet(kinds, 200); // nothing happens, nothing throws
    EXPECT_EQ(kinds.count(), 1u);

    // Only 1 and 255 stay, hence the count of 2. Were the codes cut to eight bits, 300 would turn
    // into 44 and -2 into 254, and the count would be 4.
    const TWordClassSet classes = WordClassSetOf(
        {WordClassFromCode(1), WordClassFromCode(300), WordClassFromCode(-2), WordClassFromCode(255)});
    EXPECT_EQ(classes.count(), 2u);
    EXPECT_FALSE(InSet(classes, 300));
    EXPECT_TRUE(InSet(classes, 255));
    // Category 39 is kept and 40 dropped, although both are put in the same way.
    EXPECT_FALSE(InSet(CategorySetOf({CategoryFromCode(39), CategoryFromCode(40)}), CategoryFromCode(40)));
    EXPECT_TRUE(InSet(CategorySetOf({CategoryFromCode(39), CategoryFromCode(40)}), CategoryFromCode(39)));
}

TEST(EngineCodes, KindLabels) {
    // GN? answers for kinds within the set range, such as 46 and 63, as well as for 70 and -1, so
    // a caller gets a label for a kind without one of its own.
    const std::pair<int, const char*> cases[] = {
        {0, "-"},    {5, "P"},    {7, "S"},    {12, "D"},   {20, "APoz"},  {29, "Y"},   {30, "O"},
        {38, "VB"},  {45, "ID"},  {46, "GN?"}, {47, "V"},   {51, "DCZAS"}, {54, "CDD"}, {55, "GN?"},
        {59, "WD2"}, {61, "GN?"}, {63, "GN?"}, {70, "GN?"}, {-1, "GN?"}};
    for (const auto& [kind, label] : cases)
        EXPECT_EQ(GroupKindLabel(kind), QString::fromUtf8(label)) << kind;
}

TEST(EngineCodes, WorkingModeSets) {
    QString keepAll, strict, frequent, variant, allCandidates, noSpacing, nonContext;
    // The loop goes one past 19, the highest mode in the expected lists, and 20 must join none of
    // them. The lists overlap: mode 12 is in the first four.
    for (int mode = 0; mode <= 20; ++mode) {
        if (IsKeepAllMode(WorkModeFromCode(mode))) keepAll += QString::number(mode) + u' ';
        if (IsStrictMode(WorkModeFromCode(mode))) strict += QString::number(mode) + u' ';
        if (IsFrequentWordMode(WorkModeFromCode(mode))) frequent += QString::number(mode) + u' ';
        if (IsVariantMode(WorkModeFromCode(mode))) variant += QString::number(mode) + u' ';
        if (ShowsAllCandidates(WorkModeFromCode(mode))) allCandidates += QString::number(mode) + u' ';
        if (SkipsSpacingFix(WorkModeFromCode(mode))) noSpacing += QString::number(mode) + u' ';
        if (IsNonContextMode(WorkModeFromCode(mode))) nonContext += QString::number(mode) + u' ';
    }
    EXPECT_EQ(keepAll, QStringLiteral("1 2 3 4 5 6 7 8 11 12 14 15 "));
    EXPECT_EQ(strict, QStringLiteral("7 8 9 10 12 "));
    EXPECT_EQ(frequent, QStringLiteral("4 8 12 15 "));
    EXPECT_EQ(variant, QStringLiteral("11 12 "));
    EXPECT_EQ(allCandidates, QStringLiteral("0 13 16 17 18 19 "));
    EXPECT_EQ(noSpacing, QStringLiteral("16 18 19 "));
    EXPECT_EQ(nonContext, QStringLiteral("13 14 15 "));
}

} // namespace
} // namespace wf
