// Rule tables of French, Italian, Spanish, Portuguese, Russian and Hungarian: sizes, telling rows and the
// reconstructed blocks against their neighbours.
#include "dictionary/rules/affix_rules.h"
#include "foundation/language/language_table.h"
#include "foundation/text/list_set_routines.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

// Turns a list such as "1-7,11-12" into a set with the library's own parser. A fault in that
// parser would therefore touch the expected sets as well as the rows. The text is read as Latin-1,
// which is enough for digits, commas and hyphens.
WordClassSet classSet(const char* text) {
    return ParseByteSet(QString::fromLatin1(text));
}

// Shortens the many lookups below. Local variables in this file are called r or named after their
// affix, since one called rule would hide this function.
TSimulatedData rule(int language, int partner, int kind, int i) {
    return GetAffixRule(language, partner, kind, i);
}

TEST(AffixTables, LoadCleanlyWithTheirSizes) {
    EXPECT_TRUE(AffixTableProblems().isEmpty()) << AffixTableProblems().join(u'\n').toStdString();
    struct Size {
        int language, partner, kind, count;
    };
    // The counts also serve as the upper bounds of the row loop below, so a table that lost rows
    // fails twice: once on its count and again on the empty rules fetched past its end.
    const Size sizes[] = {
        {LanguageRussian, LanguagePolish, AffixKindSuffix, 157},
        {LanguageRussian, LanguagePolish, AffixKindPrefix, 500},
        {LanguageFrench, LanguageEnglish, AffixKindSuffix, 23},
        {LanguageFrench, LanguageEnglish, AffixKindPrefix, 31},
        {LanguageSpanish, LanguageEnglish, AffixKindSuffix, 45},
        {LanguageSpanish, LanguageEnglish, AffixKindPrefix, 32},
        {LanguageItalian, LanguageEnglish, AffixKindSuffix, 37},
        {LanguageItalian, LanguageEnglish, AffixKindPrefix, 28},
        {LanguagePortuguese, LanguageEnglish, AffixKindSuffix, 6},
        {LanguageHungarian, LanguageEnglish, AffixKindSuffix, 9},
        {LanguageHungarian, LanguageEnglish, AffixKindPrefix, 10},
        {LanguageHungarian, LanguageEnglish, AffixKindEnding, 412},
    };
    for (const Size& s : sizes)
        EXPECT_EQ(AffixRuleCount(s.language, s.partner, s.kind), s.count)
            << s.language << " " << s.partner << " " << s.kind;
    // Every row of every table has a cut.
    for (const Size& s : sizes)
        for (int i = 1; i <= s.count; ++i) {
            const TSimulatedData r = rule(s.language, s.partner, s.kind, i);
            // A row may hold its cut in one of three fields, and one filled field is enough.
            EXPECT_FALSE(r.EndingRules.isEmpty() && r.AffixList.isEmpty() && r.Affix.isEmpty())
                << s.language << " " << s.kind << " row " << i;
            // A rule without a base class could match no reading, so an empty set points to a row
            // whose classes were not given.
            EXPECT_TRUE(r.BaseClasses.any()) << s.language << " " << s.kind << " row " << i;
        }
}

TEST(AffixTables, RomanceAdverbsAndElatives) {
    const TSimulatedData ement = rule(LanguageFrench, LanguageEnglish, AffixKindSuffix, 8);
    EXPECT_EQ(ement.Affix, u"ement");
    // The "e" is put back: "lentement" loses "ement" and becomes "lente".
    EXPECT_EQ(ement.RestoreText, u"e");
    EXPECT_EQ(ement.NewClass, 250);
    // Flags 2 and 9 and no others: 4 + 512 = 516.
    EXPECT_EQ(ement.AddedFlags.to_ulong(), (1u << 2) | (1u << 9));
    const TSimulatedData grave = rule(LanguageFrench, LanguageEnglish, AffixKindSuffix, 22);
    EXPECT_EQ(grave.VariantFlags, VariantFrenchGrave);
    // The grave variant is tied to a flag that the base must carry, here 1 << 13.
    EXPECT_EQ(grave.RequiredFlags.to_ulong(), 1u << 13);

    const TSimulatedData mente = rule(LanguageItalian, LanguageEnglish, AffixKindSuffix, 36);
    EXPECT_EQ(mente.Affix, u"lmente");
    // The cut reaches into the base, so "facilmente" loses "lmente", gets "le" and becomes
    // "facile".
    EXPECT_EQ(mente.RestoreText, u"le");
    for (int i = 10; i <= 34; ++i)
        EXPECT_EQ(rule(LanguageItalian, LanguageEnglish, AffixKindSuffix, i).Degree, 2) << i;
    const TSimulatedData r = rule(LanguageItalian, LanguageEnglish, AffixKindSuffix, 35);
    EXPECT_EQ(r.RequiredFlags.to_ulong(), 1u << 14);
    // Row 35 alone may require a flag. Skipping it here and checking it above covers the 37 rows
    // of the table.
    for (int i = 1; i <= 37; ++i)
        if (i != 35) {
            EXPECT_TRUE(rule(LanguageItalian, LanguageEnglish, AffixKindSuffix, i).RequiredFlags.none()) << i;
        }

    const TSimulatedData amente = rule(LanguageSpanish, LanguageEnglish, AffixKindSuffix, 7);
    // The Spanish row writes cut and replacement as one ending rule, while the Portuguese row
    // below holds the same pair in Affix and RestoreText. Both turn "claramente" into "clara".
    EXPECT_EQ(amente.EndingRules, u"amente=a");
    EXPECT_EQ(amente.NewClass, 250);
    const TSimulatedData ito = rule(LanguageSpanish, LanguageEnglish, AffixKindSuffix, 44);
    // The longer endings stand before "ito". "chiquito" ends in "ito" too, but cutting just that
    // would give "chiquo" and not "chico".
    EXPECT_EQ(ito.EndingRules, u"quito=co,guito=go,ito=o");
    EXPECT_EQ(ito.AddedFlags.to_ulong(), 1u << 24);

    const TSimulatedData pt = rule(LanguagePortuguese, LanguageEnglish, AffixKindSuffix, 1);
    EXPECT_EQ(pt.Affix, u"amente");
    EXPECT_EQ(pt.RestoreText, u"a");
}

// The Spanish elative blocks (-ísimo, -ísima, -ísimos, -ísimas, -ísimamente): the first row of each block
// works on -o adjectives (class 51), the others on the -e, -a and consonant adjectives, and every row of a
// block gives the class of its form.
TEST(AffixTables, SpanishReconstructedBlocksFollowTheirGivenRows) {
    // Two references are needed because the first row of a block has other base classes than the
    // three after it.
    const TSimulatedData given10 = rule(LanguageSpanish, LanguageEnglish, AffixKindSuffix, 10);
    const TSimulatedData given11 = rule(LanguageSpanish, LanguageEnglish, AffixKindSuffix, 11);
    // Follows the order of the first four forms named above. The numbers do not rise evenly, so
    // they are listed and not computed.
    const int formClass[] = {51, 55, 53, 57};
    for (int block = 0; block < 4; ++block)
        for (int k = 0; k < 4; ++k) {
            // Four blocks of four rows cover 10 to 25; block 2 with k = 3 is row 21.
            const int i = 10 + 4 * block + k;
            const TSimulatedData r = rule(LanguageSpanish, LanguageEnglish, AffixKindSuffix, i);
            EXPECT_EQ(r.BaseClasses, k == 0 ? given10.BaseClasses : given11.BaseClasses) << i;
            EXPECT_EQ(r.NewClass, formClass[block]) << i;
            EXPECT_EQ(r.WordsBefore, given10.WordsBefore) << i;
        }
    // Row 27 is the reference for the two rows after it. Row 26 is not compared here.
    const TSimulatedData given27 = rule(LanguageSpanish, LanguageEnglish, AffixKindSuffix, 27);
    for (int i : {28, 29}) {
        const TSimulatedData r = rule(LanguageSpanish, LanguageEnglish, AffixKindSuffix, i);
        EXPECT_EQ(r.BaseClasses, given27.BaseClasses);
        EXPECT_EQ(r.NewClass, 250);
        EXPECT_EQ(r.AddedFlags, given27.AddedFlags);
        EXPECT_EQ(r.WordsBefore[LanguagePolish], u"najbardziej ");
    }
    // Present participles: singular rows give 181, plural rows 182.
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(rule(LanguageSpanish, LanguageEnglish, AffixKindSuffix, i).NewClass, i <= 3 ? 181 : 182)
            << i;
    // Agent nouns in -dores keep the gender and flags of -dor.
    const TSimulatedData dor = rule(LanguageSpanish, LanguageEnglish, AffixKindSuffix, 36);
    // The two rows are compared with each other and not with fixed values, so the same change made
    // to both passes.
    const TSimulatedData dores = rule(LanguageSpanish, LanguageEnglish, AffixKindSuffix, 37);
    EXPECT_EQ(dores.GenderCode, dor.GenderCode);
    EXPECT_EQ(dores.AddedFlags, dor.AddedFlags);
}

TEST(AffixTables, RomancePrefixesAndMendedTexts) {
    const TSimulatedData re = rule(LanguageFrench, LanguageEnglish, AffixKindPrefix, 1);
    // Compared as one string, so the order of the spellings is fixed along with the spellings
    // themselves.
    EXPECT_EQ(re.AffixList, u"re,réa,ré,rée,réi,réo,réu");
    EXPECT_EQ(re.TextBefore[LanguageGerman], u"wieder");
    EXPECT_EQ(re.TextBefore[LanguagePolish], u"ponownie ");
    // "in" is not stripped from verbs (classes 80-189).
    const TSimulatedData in = rule(LanguageFrench, LanguageEnglish, AffixKindPrefix, 13);
    // Tests the edges of the excluded range: 80 is its first class and 190 is the first class
    // after it.
    EXPECT_FALSE(in.BaseClasses.test(80));
    EXPECT_TRUE(in.BaseClasses.test(190));
    EXPECT_EQ(rule(LanguageFrench, LanguageEnglish, AffixKindPrefix, 9).TextBefore[LanguageGerman],
              u"gegeneinander-");
    EXPECT_EQ(rule(LanguageFrench, LanguageEnglish, AffixKindPrefix, 21).TextBefore[LanguageFrench],
              u"télé-");
    const TSimulatedData ri = rule(LanguageItalian, LanguageEnglish, AffixKindPrefix, 1);
    EXPECT_EQ(ri.Affix, u"ri");
    EXPECT_EQ(ri.TextBefore[LanguageGerman], u"wieder-");
    EXPECT_EQ(rule(LanguageItalian, LanguageEnglish, AffixKindPrefix, 2).WordsBefore[LanguagePolish],
              u"były *5 ");
    EXPECT_EQ(rule(LanguageItalian, LanguageEnglish, AffixKindPrefix, 25).TextBefore[LanguagePolish],
              u"hiper");
    const TSimulatedData anti = rule(LanguageSpanish, LanguageEnglish, AffixKindPrefix, 1);
    // The hyphenated form comes first. A word with "anti-" begins with "anti" as well, and cutting
    // the shorter one would leave a hyphen in front of the base.
    EXPECT_EQ(anti.EndingRules, u"anti-=,anti=");
    const TSimulatedData vice = rule(LanguageSpanish, LanguageEnglish, AffixKindPrefix, 30);
    EXPECT_EQ(vice.TextBefore[LanguagePolish], u"wice");
    EXPECT_EQ(vice.TextBefore[LanguageGerman], u"Vize");
    EXPECT_EQ(rule(LanguageSpanish, LanguageEnglish, AffixKindPrefix, 32).TextBefore[LanguageRussian],
              u"trans");
}

TEST(AffixTables, RussianSuffixes) {
    const TSimulatedData ka = rule(LanguageRussian, LanguagePolish, AffixKindSuffix, 1);
    // Russian words are held in a Latin spelling in this table, so the cuts are compared in that
    // spelling too.
    EXPECT_EQ(ka.AffixList, u"-ka");
    EXPECT_EQ(ka.TextAfter[LanguagePolish], u" no");
    // Checks one class that this row must leave out; the rest of its set is not tested here.
    EXPECT_FALSE(ka.BaseClasses.test(161));
    const TSimulatedData sja = rule(LanguageRussian, LanguagePolish, AffixKindSuffix, 4);
    EXPECT_EQ(sja.AffixList, u"sâ,s'");
    EXPECT_EQ(sja.AddedFlags.to_ulong(), 1u << 25);
    const TSimulatedData ovyj = rule(LanguageRussian, LanguagePolish, AffixKindSuffix, 5);
    EXPECT_EQ(ovyj.AffixList, u"ovyj");
    EXPECT_EQ(ovyj.RestoreText, u"a");
    EXPECT_EQ(ovyj.NewClass, 101);
    const TSimulatedData cajsij = rule(LanguageRussian, LanguagePolish, AffixKindSuffix, 57);
    EXPECT_EQ(cajsij.AffixList, u"čajšij");
    // "veličajšij" loses "čajšij", gets "kij" and becomes "velikij". The consonant change of the
    // superlative is undone by the replacement, without a stem variant.
    EXPECT_EQ(cajsij.RestoreText, u"kij");
    EXPECT_EQ(cajsij.Degree, 2);
    const TSimulatedData adverb = rule(LanguageRussian, LanguagePolish, AffixKindSuffix, 135);
    EXPECT_EQ(adverb.NewClass, 168);
    const TSimulatedData ost = rule(LanguageRussian, LanguagePolish, AffixKindSuffix, 138);
    // Leads from the noun back to the adjective: "novost'" becomes "novyj".
    EXPECT_EQ(ost.EndingRules, u"ost'=yj");
    EXPECT_EQ(ost.GenderCode, 3);
    const TSimulatedData comparative = rule(LanguageRussian, LanguagePolish, AffixKindSuffix, 155);
    // Degree 1 marks a comparative and degree 2 a superlative, as in the German table.
    EXPECT_EQ(comparative.Degree, 1);
    EXPECT_EQ(comparative.NewClass, 119);
}

// Each adjective block pairs two restored endings for one cut and gives one class per form, the same
// thirteen classes in every block; the -ost' noun rows keep gender, flags and base classes of row 138.
TEST(AffixTables, RussianReconstructedBlocksFollowTheirGivenRows) {
    // The blocks lie 26 rows apart, two rows for each of 13 forms. The last one starts at 109 and
    // ends at 134, right before the adverb row 135.
    for (int first : {5, 31, 57, 83, 109}) {
        const TSimulatedData head = rule(LanguageRussian, LanguagePolish, AffixKindSuffix, first);
        for (int k = 0; k < 13; ++k) {
            // The row at an even offset restores the same ending as the head of its block, and the
            // one after it restores the other. For k = 12 they are first + 24 and first + 25.
            const TSimulatedData a = rule(LanguageRussian, LanguagePolish, AffixKindSuffix, first + 2 * k);
            const TSimulatedData b =
                rule(LanguageRussian, LanguagePolish, AffixKindSuffix, first + 2 * k + 1);
            EXPECT_EQ(a.AffixList, b.AffixList) << first + 2 * k;
            // The same cut with the same replacement would give the same stem twice, so the pair
            // must differ here.
            EXPECT_NE(a.RestoreText, b.RestoreText) << first + 2 * k;
            EXPECT_EQ(a.RestoreText, head.RestoreText) << first + 2 * k;
            // Both rows of a pair give the class of their form, running from 101 for k = 0 to 113
            // for k = 12.
            EXPECT_EQ(a.NewClass, 101 + k) << first + 2 * k;
            EXPECT_EQ(b.NewClass, 101 + k) << first + 2 * k;
            EXPECT_EQ(a.Degree, head.Degree) << first + 2 * k;
            EXPECT_EQ(a.WordsBefore, head.WordsBefore) << first + 2 * k;
            // In the first block the second row of a pair is not held to the base classes of the
            // head, so the check begins with the block at 31.
            if (first > 5) {
                EXPECT_EQ(b.BaseClasses, head.BaseClasses) << first + 2 * k;
            }
        }
    }
    const TSimulatedData head = rule(LanguageRussian, LanguagePolish, AffixKindSuffix, 138);
    for (int i = 139; i <= 151; ++i) {
        const TSimulatedData r = rule(LanguageRussian, LanguagePolish, AffixKindSuffix, i);
        EXPECT_EQ(r.GenderCode, 3) << i;
        EXPECT_EQ(r.AddedFlags, head.AddedFlags) << i;
        EXPECT_EQ(r.BaseClasses, head.BaseClasses) << i;
        // Integer division keeps two rows on one class: 138 and 139 give 187, 140 and 141 give
        // 188, and 151 gives 187 + 6 = 193.
        EXPECT_EQ(r.NewClass, 187 + (i - 138) / 2) << i;
    }
}

TEST(AffixTables, RussianPrefixesRenderThePolishPrefix) {
    // The same set is expected in all 500 rows, so it is parsed once outside the loop.
    const WordClassSet all = classSet("1-7,11-12,14-18,20-33,35-36,38-86,88-150,168,171-172,179,181-250");
    for (int i = 1; i <= 500; ++i) {
        const TSimulatedData r = rule(LanguageRussian, LanguagePolish, AffixKindPrefix, i);
        EXPECT_EQ(r.BaseClasses, all) << i;
        // The two booleans must differ, so each row fills exactly one of the fields: either a text
        // joined to the base or separate words before it.
        EXPECT_NE(r.TextBefore[LanguagePolish].isEmpty(), r.WordsBefore[LanguagePolish].isEmpty()) << i;
    }
    struct Case {
        int row;
        const char16_t* cut;
        const char16_t* polish;
    };
    // Rows picked from across the table, so that a row inserted or lost in between shows as a
    // shifted pair.
    const Case cases[] = {{1, u"v", u"w"},
                          {18, u"pere", u"prze"},
                          {299, u"pri", u"przy"},
                          {68, u"anti", u"anty"},
                          {66, u"polu", u"pół"},
                          {241, u"mikro", u"mikro"},
                          {488, u"ělektro", u"elektro"},
                          {496, u"űgo", u"południowo"}};
    for (const Case& c : cases) {
        const TSimulatedData r = rule(LanguageRussian, LanguagePolish, AffixKindPrefix, c.row);
        // The view takes its length from the terminating zero of the literal and compares without
        // building a QString.
        EXPECT_EQ(r.AffixList, QStringView(c.cut)) << c.row;
        EXPECT_EQ(r.TextBefore[LanguagePolish], QStringView(c.polish)) << c.row;
    }
    const TSimulatedData gos = rule(LanguageRussian, LanguagePolish, AffixKindPrefix, 46);
    // An example of the other kind of row, where the prefix becomes a separate Polish adjective
    // with a code.
    EXPECT_EQ(gos.WordsBefore[LanguagePolish], u"państwowy *5 ");
}

TEST(AffixTables, HungarianSuffixesAndPrefixesUseSecondClasses) {
    const TSimulatedData sag = rule(LanguageHungarian, LanguageEnglish, AffixKindSuffix, 9);
    // Two forms of one suffix, chosen in Hungarian by the vowels of the base. Both are cut without
    // a replacement.
    EXPECT_EQ(sag.EndingRules, u"ság=,ség=");
    EXPECT_EQ(sag.BaseSecondClasses, classSet("21"));
    EXPECT_EQ(sag.NewSecondClass, 21);
    // Zero is a stored value here and differs from the -1 of a rule that sets no gender.
    EXPECT_EQ(sag.GenderCode, 0);
    const TSimulatedData as = rule(LanguageHungarian, LanguageEnglish, AffixKindSuffix, 5);
    EXPECT_EQ(as.BaseSecondClasses, classSet("101"));
    const TSimulatedData le = rule(LanguageHungarian, LanguageEnglish, AffixKindPrefix, 2);
    EXPECT_EQ(le.EndingRules, u"le=");
    // In Hungarian rows the English meaning of a verb prefix can follow the base, with its blank
    // and brackets stored in the text.
    EXPECT_EQ(le.TextAfter[LanguageEnglish], u" (down)");
    const TSimulatedData leg = rule(LanguageHungarian, LanguageEnglish, AffixKindPrefix, 9);
    EXPECT_EQ(leg.Degree, 2);
    EXPECT_TRUE(
        rule(LanguageHungarian, LanguageEnglish, AffixKindPrefix, 8).EndingRules.startsWith(u"abba=,"));
}

// Ending rules test the second class (case code) of the reading and give the case of the ending; plural
// forms carry the case code 30 higher, possessed forms move the class by the possessor.
TEST(AffixTables, HungarianEndingsGiveCaseCodes) {
    const TSimulatedData dative = rule(LanguageHungarian, LanguageEnglish, AffixKindEnding, 1);
    EXPECT_EQ(dative.BaseSecondClasses, classSet("21"));
    // The ending leads from second class 21 to 23; the main class is tested separately through
    // BaseClasses.
    EXPECT_EQ(dative.NewSecondClass, 23);
    const TSimulatedData adessive = rule(LanguageHungarian, LanguageEnglish, AffixKindEnding, 10);
    EXPECT_EQ(adessive.EndingRules, u"nál=,nél=");
    EXPECT_EQ(adessive.BaseSecondClasses, classSet("21"));
    EXPECT_EQ(adessive.BaseClasses, dative.BaseClasses);
    // The repeated case list works on plural readings and gives the plural case codes.
    for (int i = 1; i <= 24; ++i) {
        // The singular rows 1 to 24 are matched with rows 25 to 48, so both lists must keep the
        // same order of endings.
        const TSimulatedData singular = rule(LanguageHungarian, LanguageEnglish, AffixKindEnding, i);
        const TSimulatedData plural = rule(LanguageHungarian, LanguageEnglish, AffixKindEnding, i + 24);
        EXPECT_EQ(plural.EndingRules, singular.EndingRules) << i;
        EXPECT_EQ(plural.BaseSecondClasses, classSet("51")) << i;
        // Row 1 gives 23, so row 25 must give 53.
        EXPECT_EQ(plural.NewSecondClass, singular.NewSecondClass + 30) << i;
        EXPECT_EQ(singular.GenderCode, 0) << i;
    }
    const TSimulatedData accusativePlural = rule(LanguageHungarian, LanguageEnglish, AffixKindEnding, 76);
    // The same step of 30 holds outside the repeated list: 22 for the singular accusative becomes
    // 52.
    EXPECT_EQ(accusativePlural.NewSecondClass, 52);
    const TSimulatedData possessive = rule(LanguageHungarian, LanguageEnglish, AffixKindEnding, 97);
    // ClassDelta moves the class of the reading by a distance, so one row can serve bases of
    // several classes.
    EXPECT_EQ(possessive.ClassDelta, 3);
    struct Case {
        int row, delta, secondClass;
    };
    // -ás/-ság nouns with case, plural and possessive endings.
    const Case cases[] = {{134, 0, 22}, {144, 0, 30}, {157, 0, 51}, {158, 0, 52}, {173, 1, 21},
                          {197, 1, 51}, {213, 2, 21}, {254, 3, 22}, {256, 3, 40}, {293, 4, 21},
                          {333, 5, 21}, {373, 6, 21}, {412, 6, 69}};
    // In the chosen rows the delta grows from 0 to 6, and the second class carries case and number
    // on its own: rows 173 and 197 share delta 1 but give 21 and 51, which is 21 + 30.
    for (const Case& c : cases) {
        const TSimulatedData r = rule(LanguageHungarian, LanguageEnglish, AffixKindEnding, c.row);
        EXPECT_EQ(r.ClassDelta, c.delta) << c.row;
        EXPECT_EQ(r.NewSecondClass, c.secondClass) << c.row;
        // Whatever the ending, these rows start from the same reading, class 20 with second class
        // 21. Plural and possessor are therefore covered by one row and not by a chain of rules.
        EXPECT_EQ(r.BaseClasses, classSet("20")) << c.row;
        EXPECT_EQ(r.BaseSecondClasses, classSet("21")) << c.row;
    }
    // The -hat/-het conjugation rows share the fields of their given first row.
    const TSimulatedData hatok = rule(LanguageHungarian, LanguageEnglish, AffixKindEnding, 117);
    // Row 117 is the reference up to 133, the row before the noun block that starts at 134. The
    // endings and any class delta are not compared here.
    for (int i = 118; i <= 133; ++i) {
        const TSimulatedData r = rule(LanguageHungarian, LanguageEnglish, AffixKindEnding, i);
        EXPECT_EQ(r.BaseClasses, hatok.BaseClasses) << i;
        EXPECT_EQ(r.BaseSecondClasses, hatok.BaseSecondClasses) << i;
        EXPECT_EQ(r.NewClass, hatok.NewClass) << i;
    }
}

} // namespace
} // namespace wf
