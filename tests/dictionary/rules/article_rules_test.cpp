/*
 * Checks how an article changes before the word that follows it in Italian, French and Spanish,
 * and the predicates for a vowel start, an aspirated or mute h and a stressed initial a. One table
 * drives the article function with an article, the next word and a language, while the other tests
 * call the predicates directly. Cases that come back unchanged mark where each rule stops. The
 * tests share no state and can run in any order.
 */
#include "dictionary/rules/article_rules.h"
#include "foundation/language/language_table.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

// The views point at string literals, which live as long as the program. A view of a temporary
// QString would dangle before the loop reads it.
struct ArticleCase {
    QStringView article;
    QStringView next;
    int language;
    // Equals the input article when no rule applies, as with "il" before "libro".
    QStringView result;
};

// The language decides the rules: "la" before "amie" becomes "l'" in French and stays "la" in
// English. A capital in the next word does not stop a change, but a capital article comes back as
// it went in.
TEST(ItalianSpanishArticle, ArticleForms) {
    // The French rows need the inflected forms of aspirated words as well: "hachons" keeps "le",
    // although it is not a base form.
    const ArticleCase cases[] = {
        // Italian
        {u"il", u"specchio", LanguageItalian, u"lo"},
        {u"il", u"zaino", LanguageItalian, u"lo"},
        {u"il", u"gnomo", LanguageItalian, u"lo"},
        {u"il", u"psicologo", LanguageItalian, u"lo"},
        {u"il", u"Xilofono", LanguageItalian, u"lo"},
        {u"il", u"iato", LanguageItalian, u"lo"},
        {u"i", u"zaini", LanguageItalian, u"gli"},
        {u"un", u"zio", LanguageItalian, u"uno"},
        {u"il", u"hotel", LanguageItalian, u"l'"},
        {u"la", u"amica", LanguageItalian, u"l'"},
        {u"i", u"amici", LanguageItalian, u"gli"},
        {u"una", u"amica", LanguageItalian, u"un'"},
        {u"il", u"libro", LanguageItalian, u"il"},
        {u"il", u"sole", LanguageItalian, u"il"},
        {u"la", u"psicologa", LanguageItalian, u"la"},
        {u"Il", u"amico", LanguageItalian, u"Il"},
        // French
        {u"le", u"homme", LanguageFrench, u"l'"},
        {u"la", u"amie", LanguageFrench, u"l'"},
        {u"le", u"œuf", LanguageFrench, u"l'"},
        {u"le", u"héros", LanguageFrench, u"le"},
        {u"le", u"Hollandais", LanguageFrench, u"le"},
        {u"la", u"hache", LanguageFrench, u"la"},
        {u"la", u"haute mer", LanguageFrench, u"la"},
        {u"le", u"hachons", LanguageFrench, u"le"},
        {u"le", u"chat", LanguageFrench, u"le"},
        {u"Le", u"ami", LanguageFrench, u"Le"},
        {u"les", u"amis", LanguageFrench, u"les"},
        // Spanish
        {u"la", u"águila", LanguageSpanish, u"el"},
        {u"la", u"Águila", LanguageSpanish, u"el"},
        {u"la", u"agua", LanguageSpanish, u"el"},
        {u"la", u"alma", LanguageSpanish, u"el"},
        {u"la", u"hambre", LanguageSpanish, u"el"},
        {u"la", u"hacha", LanguageSpanish, u"el"},
        {u"la", u"aula", LanguageSpanish, u"el"},
        {u"la", u"amiga", LanguageSpanish, u"la"},
        {u"la", u"harina", LanguageSpanish, u"la"},
        {u"la", u"casa", LanguageSpanish, u"la"},
        {u"una", u"agua", LanguageSpanish, u"una"},
        // Other languages
        {u"la", u"amie", LanguageEnglish, u"la"},
        {u"il", u"specchio", LanguageGerman, u"il"},
    };
    for (const ArticleCase& c : cases) {
        // All rows share this one check, so the streamed words are what identifies a failing row.
        EXPECT_EQ(ItalianSpanishArticle(c.article, c.next, c.language), c.result)
            << c.article.toString().toStdString() << " " << c.next.toString().toStdString();
    }
}

// The flag limits the lookup to base forms, so "hachons" is found only when it is false.
TEST(FrenchAspiratedH, Lookups) {
    EXPECT_TRUE(IsFrenchAspiratedH(u"hache", true));
    EXPECT_TRUE(IsFrenchAspiratedH(u"HACHE", true));
    EXPECT_TRUE(IsFrenchAspiratedH(u"haut fourneau", true));
    // A search with a wrong bound fails first at the ends of a list, so the first and last entries
    // of both lists are looked up.
    EXPECT_TRUE(IsFrenchAspiratedH(u"hors service", true)); // last base form
    EXPECT_TRUE(IsFrenchAspiratedH(u"hâbler", true));       // first base form
    EXPECT_FALSE(IsFrenchAspiratedH(u"hachons", true));     // an inflected form
    EXPECT_TRUE(IsFrenchAspiratedH(u"hachons", false));
    EXPECT_TRUE(IsFrenchAspiratedH(u"hyènes", false)); // last of all forms
    EXPECT_TRUE(IsFrenchAspiratedH(u"ha", false));     // first of all forms
    EXPECT_FALSE(IsFrenchAspiratedH(u"homme", false));
    // The tail of "hache" is no match; the h has to be there.
    EXPECT_FALSE(IsFrenchAspiratedH(u"ache", false));
    EXPECT_FALSE(IsFrenchAspiratedH(u"", false));

    // True needs both an h at the start and a word that is not aspirated, so "ami" is false for
    // lack of an h.
    EXPECT_TRUE(FrenchHIsMute(u"homme"));
    EXPECT_TRUE(FrenchHIsMute(u"Hôtel de ville"));
    EXPECT_FALSE(FrenchHIsMute(u"hauteur"));
    EXPECT_FALSE(FrenchHIsMute(u"Haute mer"));
    EXPECT_FALSE(FrenchHIsMute(u"ami"));
    // Accented capitals and the capital ligature count as vowels too.
    EXPECT_TRUE(FrenchVowelOrMuteH(u"Ère"));
    EXPECT_TRUE(FrenchVowelOrMuteH(u"Œuvre"));
    EXPECT_FALSE(FrenchVowelOrMuteH(u"héros"));
    EXPECT_FALSE(FrenchVowelOrMuteH(u""));
}

TEST(ElisionTests, ItalianAndSpanish) {
    EXPECT_TRUE(ItalianElides(u"ci", u"è"));
    EXPECT_TRUE(ItalianElides(u"CI", u"indica"));
    // The first word matters: "ci" elides before e and i sounds but not before a, where c' would
    // read as a hard c. "lo" has no such limit.
    EXPECT_FALSE(ItalianElides(u"ci", u"andiamo"));
    EXPECT_TRUE(ItalianElides(u"lo", u"andiamo"));
    EXPECT_TRUE(ItalianElides(u"la", u"Hotel"));
    EXPECT_FALSE(ItalianElides(u"la", u""));

    EXPECT_TRUE(ItalianNeedsLo(u"Sbaglio"));
    EXPECT_FALSE(ItalianNeedsLo(u"sole"));
    EXPECT_FALSE(ItalianNeedsLo(u"sSole")); // the second letter is tested in small letters only
    EXPECT_TRUE(ItalianNeedsLo(u"yogurt"));
    // A lone "i" has no second letter to test, whereas "iato" takes "lo".
    EXPECT_FALSE(ItalianNeedsLo(u"i"));

    EXPECT_TRUE(SpanishStressedInitialA(u"área"));
    EXPECT_TRUE(SpanishStressedInitialA(u"hámster"));
    EXPECT_TRUE(SpanishStressedInitialA(u"arma"));
    // Without a written accent, a Spanish word ending in a vowel is stressed on the last syllable
    // but one, which is the initial a in "ala" but not in "abeja".
    EXPECT_TRUE(SpanishStressedInitialA(u"ala"));
    EXPECT_FALSE(SpanishStressedInitialA(u"abeja"));
    EXPECT_FALSE(SpanishStressedInitialA(u"amapola"));
    EXPECT_FALSE(SpanishStressedInitialA(u"casa"));
    EXPECT_FALSE(SpanishStressedInitialA(u""));

    EXPECT_TRUE(StartsWithVowelSound(u"", u"homme", LanguageFrench));
    EXPECT_FALSE(StartsWithVowelSound(u"", u"hibou", LanguageFrench));
    EXPECT_TRUE(StartsWithVowelSound(u"ci", u"è", LanguageItalian));
    // The h is skipped and the o behind it decides, which "ci" does not elide before.
    EXPECT_FALSE(StartsWithVowelSound(u"ci", u"ho", LanguageItalian));
    EXPECT_FALSE(StartsWithVowelSound(u"", u"apple", LanguageEnglish));
}

} // namespace
} // namespace wf
