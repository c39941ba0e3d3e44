// Forms of address and pronoun renderings: "you" and "your" by the user's option per target, the
// capitalised forms of address, the other pronouns by target, and "about" at a clause end or before an
// indirect question.

#include "engine/english/analysis.h"

#include "foundation/settings/option_table.h"
#include "tests/engine/english/english_pass_sentence.h"

#include <gtest/gtest.h>

namespace wf::pronoun_forms_test {
namespace {

using namespace Qt::StringLiterals;
using testing::EnglishText;
using testing::Sentence;
using testing::Word;

// Each entry is a key, an underscore with a number, and renderings parted by semicolons; the first
// is what a word shows while no rule has chosen another, so "whom" reads "wer". Expected words
// that are absent here, such as "ja" or "vous", have to come from the pronoun rules, which is how
// the tests tell a rule's choice from the dictionary's.
const QStringList Lexicon = {
    u"you_50 du *60;Sie *60b;ihr *60a"_s,
    u"you2_50 du *60;Sie *60b;ihr *60a"_s,
    u"your_56 dein *60;Ihr *60;euer *60"_s,
    u"thee_50 dich *60"_s,
    u"me_50 ich *60"_s,
    u"him_50 er *60"_s,
    u"it2_50 es *60;er *60b"_s,
    u"whom_50 wer *60;der *60b"_s,
    u"these_56 dieser *60#50 diese *60"_s,
    u"are_6 sein *40i"_s,
    u"about_51 über *61 $4"_s,
    u"house_0 Haus"_s,
    u"see_6 sehen *50t $4"_s,
    u"with_51 mit *61 $3"_s,
    u"talk_6 reden *40i"_s,
    u"whether_52 ob *62"_s,
};

QString rendering(TBaseExprWord* w) {
    QString text;
    w->GetMainTranslation(true, text);
    return text;
}

// The rendering as the tables give it ("du *60") reads back as its words ("du").
QString words(const char16_t* rendering) {
    // Parts that begin with "*" are dropped, so "Państwo *40" becomes "Państwo" and "wer" stays as
    // it is. The codes in the rows are thus for the reader: changing one changes no test result.
    QStringList out;
    for (const QString& part : QString::fromUtf16(rendering).split(u' ', Qt::SkipEmptyParts))
        if (!part.startsWith(u'*')) out << part;
    return out.join(u' ');
}

// An empty option or capitals name leaves that setting at its default. The lambda copies its
// captures, so it doesn't depend on the parameters, which end with this call.
EnglishText textWith(int target, const QString& option, int value, const QString& capitals = {}) {
    return EnglishText(target, {.Main = Lexicon}, [=](TSettingsSnapshot& s) {
        if (!option.isEmpty()) EnglishText::SetByName(s, option, value);
        if (!capitals.isEmpty()) EnglishText::SetByName(s, capitals, true);
    });
}

// Both helpers set a mark on a word that is already in the sentence; ChoosePronounForms depends on
// the marks, so they have to be applied before it runs.
const auto plural = [](TExprWordEn& w) { w.AddFeature(FeatPluralYou); };
const auto ownSubject = [](TExprWordEn& w) { w.AddFeature(FeatReflexivePossessive); };

TEST(EnglishPronounForms, YouByTheAddressOptionOfEachTarget) {
    struct Row {
        int target;
        const char16_t* option;
        int value;
        bool plural;
        const char16_t* expected;
    };
    // The option value picks the form and FeatPluralYou may change its number: German 0 gives "du"
    // or "ihr", Italian 2 "Lei" or "Loro", Polish 3 "Pan" or "Panowie". German 1 and 2 give one
    // word for both. The same value means different forms per target: 2 is "Sie" in German but
    // "vosotras" in Spanish.
    const Row rows[] = {
        {TargetGerman, u"EnPronounYouEnDe", 0, false, u"du *60"},
        {TargetGerman, u"EnPronounYouEnDe", 0, true, u"ihr *60a"},
        {TargetGerman, u"EnPronounYouEnDe", 1, false, u"ihr *60a"},
        {TargetGerman, u"EnPronounYouEnDe", 1, true, u"ihr *60a"},
        {TargetGerman, u"EnPronounYouEnDe", 2, false, u"Sie *60b"},
        {TargetGerman, u"EnPronounYouEnDe", 2, true, u"Sie *60b"},
        {TargetPolish, u"EnPronounYouEnPl", 0, true, u"wy *51"},
        {TargetPolish, u"EnPronounYouEnPl", 1, false, u"ty *51"},
        {TargetPolish, u"EnPronounYouEnPl", 3, true, u"Panowie *40"},
        {TargetPolish, u"EnPronounYouEnPl", 3, false, u"Pan *01"},
        {TargetPolish, u"EnPronounYouEnPl", 4, false, u"Pani *2o"},
        {TargetPolish, u"EnPronounYouEnPl", 7, false, u"Państwo *40"},
        {TargetFrench, u"EnPronounYouEnFr", 0, false, u"tu *90"},
        {TargetFrench, u"EnPronounYouEnFr", 1, false, u"vous *90"},
        {TargetItalian, u"EnPronounYouEnIt", 2, false, u"Lei *90"},
        {TargetItalian, u"EnPronounYouEnIt", 2, true, u"Loro *90"},
        {TargetSpanish, u"EnPronounYouEnEs", 3, false, u"Usted *90"},
        {TargetSpanish, u"EnPronounYouEnEs", 2, false, u"vosotras *90"},
        {TargetPortuguese, u"EnPronounYouEnPt", 2, false, u"vocês *90"},
        // Targets without forms of address keep the dictionary's rendering.
        {TargetEnglish, u"EnPronounYouEnDe", 2, false, u"du"},
        {TargetRussian, u"EnPronounYouEnDe", 2, false, u"du"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(QString::fromUtf16(r.option).toStdString() + " " + std::to_string(r.value) + " " +
                     std::to_string(r.target) + (r.plural ? " plural" : ""));
        // The option is set under the row's own name, not derived from the target; that lets the
        // English and Russian rows set the German option to 2 and show that it has no hold on
        // them.
        EnglishText text = textWith(r.target, QString::fromUtf16(r.option), r.value);
        Sentence t(text,
                   {{u"I", ClassEnPronoun, CatPronoun},
                    {u"see", ClassEnVerbBase, CatVerb},
                    {u"you", ClassEnPronoun, CatPronoun}},
                   {});
        if (r.plural) plural(*static_cast<TExprWordEn*>(t.word(2)));
        t.s->ChoosePronounForms();
        EXPECT_EQ(rendering(t.word(2)), words(r.expected));
        // No capitals option is passed, so the mark stays 0 even for "Sie", whose capital is part
        // of the rendering itself.
        EXPECT_EQ(t.word(2)->CapitalizedMark, 0);
    }
}

TEST(EnglishPronounForms, YourByTheOptionAndTheReflexivePossessive) {
    struct Row {
        int target;
        const char16_t* option;
        int value;
        bool own; // feature 15: the possessive refers back to the clause's subject
        bool plural;
        const char16_t* expected;
    };
    // own beats the address option: German 2 gives "Ihr", but "sein" once the possessive refers to
    // the subject, and Polish 5 then gives "swój". plural is set only in Polish rows, where 3
    // still gives "Pański" although "you" changes to "Panowie" under the same value.
    const Row rows[] = {
        {TargetGerman, u"EnPronounYouEnDe", 0, false, false, u"dein *60"},
        {TargetGerman, u"EnPronounYouEnDe", 1, false, false, u"euer *7"},
        {TargetGerman, u"EnPronounYouEnDe", 2, false, false, u"Ihr *7"},
        {TargetGerman, u"EnPronounYouEnDe", 2, true, false, u"sein *60"},
        {TargetPolish, u"EnPronounYouEnPl", 3, false, true, u"Pański *5"}, // no plural choice
        {TargetPolish, u"EnPronounYouEnPl", 0, false, true, u"twój *52"},
        {TargetPolish, u"EnPronounYouEnPl", 1, false, true, u"twój *52"},
        {TargetPolish, u"EnPronounYouEnPl", 7, false, false, u"Państwa *7"},
        {TargetPolish, u"EnPronounYouEnPl", 5, true, false, u"swój *52"},
        {TargetItalian, u"EnPronounYouEnIt", 3, false, false, u"suo *96"},
        {TargetSpanish, u"EnPronounYouEnEs", 1, false, false, u"vuestro *96"},
        {TargetFrench, u"EnPronounYouEnFr", 1, true, false, u"son *96"},
        {TargetPortuguese, u"EnPronounYouEnPt", 0, false, false, u"teu *96"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(QString::fromUtf16(r.expected).toStdString());
        EnglishText text = textWith(r.target, QString::fromUtf16(r.option), r.value);
        Sentence t(text,
                   {{u"I", ClassEnPronoun, CatPronoun},
                    {u"see", ClassEnVerbBase, CatVerb},
                    {u"your", ClassEnDeterminingPronoun, CatDeterminer},
                    {u"house", ClassEnNounSingular, CatNoun}},
                   {{2, 3, 12}});
        if (r.own) ownSubject(*static_cast<TExprWordEn*>(t.word(2)));
        if (r.plural) plural(*static_cast<TExprWordEn*>(t.word(2)));
        t.s->ChoosePronounForms();
        EXPECT_EQ(rendering(t.word(2)), words(r.expected));
    }
}

// A value the option does not offer (set in code; the store's reading brings a stored one into range)
// leaves the dictionary's rendering, but the capital-letter option still marks the form of address.
TEST(EnglishPronounForms, ValueOutsideTheTableKeepsTheRenderingButNotTheCapitals) {
    struct Row {
        int target;
        const char16_t* option;
        int value;
        const char16_t* capitals;
        int mark;
    };
    // The capitals work apart from the value: they count only where the option belongs to the
    // row's target. The last row has a valid value, so its mark of 0 comes from setting the Polish
    // capitals option for a German target.
    const Row rows[] = {
        {TargetGerman, u"EnPronounYouEnDe", 5, u"DeDuIhrCapitalizeXxDe", 1},
        {TargetGerman, u"EnPronounYouEnDe", 5, u"", 0},
        {TargetPolish, u"EnPronounYouEnPl", 9, u"PlTyWyZWielkiejXxPl", 1},
        {TargetPolish, u"EnPronounYouEnPl", 200, u"PlTyWyZWielkiejXxPl", 1},
        {TargetFrench, u"EnPronounYouEnFr", 4, u"DeDuIhrCapitalizeXxDe", 0}, // no capital option
        {TargetGerman, u"EnPronounYouEnDe", 0, u"PlTyWyZWielkiejXxPl", 0},   // another target's option
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.target) + " " + std::to_string(r.value));
        EnglishText text =
            textWith(r.target, QString::fromUtf16(r.option), r.value, QString::fromUtf16(r.capitals));
        Sentence t(text,
                   {{u"you", ClassEnPronoun, CatPronoun},
                    {u"see", ClassEnVerbBase, CatVerb},
                    {u"your", ClassEnDeterminingPronoun, CatDeterminer},
                    {u"house", ClassEnNounSingular, CatNoun}},
                   {{2, 3, 12}});
        t.s->ChoosePronounForms();
        // The rows of this table with a value above 2 are outside their option's range, so the
        // dictionary's first renderings must survive. This isn't a general limit: Polish 3 is
        // valid and would give "Pan" here.
        if (r.value > 2) {
            EXPECT_EQ(rendering(t.word(0)), u"du"_s);
            EXPECT_EQ(rendering(t.word(2)), u"dein"_s);
        }
        EXPECT_EQ(t.word(0)->CapitalizedMark, r.mark);
        EXPECT_EQ(t.word(2)->CapitalizedMark, r.mark);
    }
}

// The stored value is brought into range as it is read: a Polish 9 loads as 0.
TEST(EnglishPronounForms, StoredValuesAreClampedWhenRead) {
    const TOptionInfo* polish = FindOption(u"EnPronounYouEnPl");
    const TOptionInfo* german = FindOption(u"EnPronounYouEnDe");
    ASSERT_TRUE(polish && german);
    // 7 and 2 are also the highest valid values in the Polish and German rows above, "Państwo" and
    // "Sie". A new form of address beyond them needs a higher bound, or a stored choice of it
    // would load as 0: German 3, for instance, becomes 0, the "du" form.
    EXPECT_EQ(polish->ClampAbove, 7);
    EXPECT_EQ(polish->ClampTo, 0);
    EXPECT_EQ(german->ClampAbove, 2);
    EXPECT_EQ(german->ClampTo, 0);
}

TEST(EnglishPronounForms, OtherPronounsByTarget) {
    struct Row {
        int target;
        const char16_t* word;
        bool prepositional; // the pronoun is the object of "with"
        const char16_t* expected;
    };
    // No address option is set. In the German rows "thee" is the telling one: the dictionary has
    // "dich", the rule gives "du"; for "me", "him" and "whom" the dictionary's first word is
    // already the expected one. The prepositional exception shows in Italian "it2"; Spanish "him"
    // gets "él" behind "with" all the same.
    const Row rows[] = {
        {TargetGerman, u"me", false, u"ich *60"},
        {TargetGerman, u"thee", false, u"du *60"},
        {TargetGerman, u"you2", false, u"du *60"}, // caught by the "you" branch: option 0, singular
        {TargetGerman, u"him", false, u"er *60"},
        {TargetGerman, u"whom", false, u"wer *60"},
        {TargetPolish, u"me", false, u"ja *51"},
        {TargetPolish, u"it2", false, u"to *51"},
        {TargetFrench, u"whom", false, u"wer"}, // no French rendering: the dictionary's stays
        {TargetItalian, u"it2", false, u"egli *90"},
        {TargetItalian, u"it2", true, u"es"}, // in a prepositional group: unchanged
        {TargetSpanish, u"him", true, u"él *90"},
        {TargetEnglish, u"him", false, u"er"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(QString::fromUtf16(r.word).toStdString() + " " + std::to_string(r.target));
        EnglishText text(r.target, {.Main = Lexicon});
        Sentence t(text,
                   {{u"talk", ClassEnVerbBase, CatVerb},
                    {u"with", ClassNoOutput, CatPreposition},
                    {r.word, ClassEnPronoun, CatPronoun}},
                   {});
        if (r.prepositional) t.add({}, {{2, 2, KindPrepositional}});
        t.s->ChoosePronounForms();
        EXPECT_EQ(rendering(t.word(2)), words(r.expected));
    }
}

TEST(EnglishPronounForms, TheseBeforeBe) {
    struct Row {
        int target;
        bool be;
        const char16_t* expected;
        int gender;
    };
    // Two conditions meet in the first row: a Polish target and a following form of "be". It alone
    // gives "to" and expects a gender on the group; without "be" Polish says "ci" and the gender
    // is -1. French keeps the dictionary's "dieser".
    const Row rows[] = {
        {TargetPolish, true, u"to *51", 4},
        {TargetPolish, false, u"ci *52", -1},
        {TargetGerman, true, u"diese *7", -1},
        {TargetFrench, true, u"dieser", -1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(QString::fromUtf16(r.expected).toStdString());
        EnglishText text(r.target, {.Main = Lexicon});
        Sentence t(text, {{u"these", ClassEnDeterminingPronoun, CatDeterminer}}, {{0, 0, 7}});
        if (r.be)
            t.add({{u"are", ClassEnVerbThirdPerson, CatVerb, [](TExprWordEn& w) { w.BaseForm = u"be"_s; }}},
                  {});
        else
            t.add({{u"see", ClassEnVerbBase, CatVerb}}, {});
        t.s->ChoosePronounForms();
        EXPECT_EQ(rendering(t.word(0)), words(r.expected));
        EXPECT_EQ(t.word(0)->GetGroup()->Gender, r.gender);
    }
}

TEST(EnglishPronounForms, AboutAtAClauseEndAndBeforeAnIndirectQuestion) {
    struct Row {
        int target;
        bool clauseEnd; // "... talk about." else "... talk about whether ..."
        bool fixed;     // an earlier rule set its rendering
        const char16_t* expected;
    };
    // At a clause end only German changes the word, to "darüber". Before "whether" German takes
    // "davon" and the Romance targets "de" or "di", while Polish keeps "über" in both places. A
    // rendering fixed earlier wins in either position.
    const Row rows[] = {
        {TargetGerman, true, false, u"darüber"},
        {TargetFrench, true, false, u"über"}, // German only at a clause end
        {TargetPolish, true, false, u"über"},
        {TargetGerman, false, false, u"davon"},
        {TargetFrench, false, false, u"de"},
        {TargetSpanish, false, false, u"de"},
        {TargetPortuguese, false, false, u"de"},
        {TargetItalian, false, false, u"di"},
        {TargetPolish, false, false, u"über"},
        {TargetGerman, false, true, u"über"},
        {TargetGerman, true, true, u"über"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.target) + (r.clauseEnd ? " end" : " whether") +
                     (r.fixed ? " fixed" : ""));
        EnglishText text(r.target, {.Main = Lexicon});
        Sentence t(text, {{u"talk", ClassEnVerbBase, CatVerb}, {u"about", ClassNoOutput, CatPreposition}},
                   {});
        // Without these two words "about" is the last word, which is what makes the clause end;
        // with them it stands right before the conjunction.
        if (!r.clauseEnd)
            t.add({{u"whether", ClassEnConjunction, CatConjunction}, {u"he", ClassEnPronoun, CatPronoun}},
                  {});
        if (r.fixed) t.word(1)->AddFeature(FeatRenderingFixedByRule);
        t.s->TranslateAbout();
        // Compared without words(), as the expected texts of this table carry no codes.
        EXPECT_EQ(rendering(t.word(1)), QString::fromUtf16(r.expected));
    }
}

} // namespace
} // namespace wf::pronoun_forms_test
