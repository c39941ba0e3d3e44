// Persons, titles and names: newspaper names, the person/title/name marks, officials, and titles,
// first names, initials and "junior" joined with the surname.

#include "engine/english/analysis.h"

#include "engine/engine_codes.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "tests/engine/support/english_builder.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace wf::names_test {
namespace {

using namespace Qt::StringLiterals;
using namespace english;
using testing::EnglishBuilder;
using testing::EnglishText;

// Gives access to the three name passes, JoinNewspaperTitles, MarkPersonsAndNames and
// JoinTitlesAndNames, and to MarkOfficials. Each test calls one of them directly, so the marks
// that an earlier pass would leave have to be set by hand.
TExpressionEn& englishSentence(EnglishBuilder& b) {
    auto* s = dynamic_cast<TExpressionEn*>(&b.sentence());
    EXPECT_NE(s, nullptr);
    return *s;
}

// The bar shows where words end: a joined title reads "The Times", two separate words read
// "the|Times".
QString texts(TBaseExprWords& words) {
    QStringList items;
    for (int i = 0; i < words.GetCount(); ++i)
        items << words.WordAt(i)->Text;
    return items.join(u'|');
}

// Words as written; a capitalised word gets the capital mark, the first the sentence-start mark when
// it is capitalised.
void sentenceOf(EnglishBuilder& b, const QStringList& written) {
    for (int i = 0; i < written.size(); ++i) {
        const QString& token = written[i];
        // "The" and "the" get the same text; only the written form and the capital mark set below
        // tell them apart. That is why words that were not joined appear as "the" in the expected
        // results.
        b.word(token.toLower() == u"the"_s ? u"the"_s : token, ClassEnNounSingular, CatNoun).written(token);
        if (token.front().isUpper()) {
            b.capital();
            if (i == 0) b.set([](TExprWordEn& w) { w.SentenceStart = 1; });
        }
    }
}

// Joining needs a capital "The" inside an ordinary sentence, followed by "Times". The other rows
// each break one condition: a headline with capitals throughout, "The" at the start, a lower-case
// "the", and another paper's name.
TEST(EnglishNames, NewspaperTitles) {
    struct Row {
        const char* name;
        QStringList written;
        const char16_t* after;
    };
    const Row rows[] = {
        {"joined in an ordinary sentence",
         {u"I"_s, u"read"_s, u"The"_s, u"Times"_s, u"every"_s, u"day"_s},
         u"I|read|The Times|every|day"},
        {"a headline stays apart",
         {u"Big"_s, u"News"_s, u"In"_s, u"The"_s, u"Times"_s},
         u"Big|News|In|the|Times"},
        {"the sentence-start The stays",
         {u"The"_s, u"Times"_s, u"said"_s, u"so"_s, u"today"_s, u"again"_s},
         u"the|Times|said|so|today|again"},
        {"lower-case the stays",
         {u"I"_s, u"read"_s, u"the"_s, u"Times"_s, u"every"_s, u"day"_s},
         u"I|read|the|Times|every|day"},
        {"other newspapers only by name",
         {u"I"_s, u"read"_s, u"The"_s, u"Sun"_s, u"every"_s, u"day"_s},
         u"I|read|the|Sun|every|day"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EnglishText text;
        EnglishBuilder b(text);
        sentenceOf(b, row.written);
        englishSentence(b).JoinNewspaperTitles();
        EXPECT_EQ(texts(b.words()), QString::fromUtf16(row.after));
    }
    EnglishText text;
    EnglishBuilder b(text);
    sentenceOf(b, {u"I"_s, u"read"_s, u"The"_s, u"Times"_s, u"every"_s, u"day"_s});
    const int start = b.words().WordAt(2)->StartPos = 7;
    b.words().WordAt(3)->StartPos = 11;
    englishSentence(b).JoinNewspaperTitles();
    TBaseExprWord* joined = b.words().WordAt(2);
    EXPECT_EQ(joined->FixedRendering, u"The Times"_s);
    EXPECT_EQ(joined->StartPos, start);
    EXPECT_EQ(joined->WordClass, ClassEnNounSingular);
    EXPECT_TRUE(joined->HasFeature(FeatProperName));
}

// Each row marks a single word with no neighbours, so the result comes from the word, its
// categories and the target language alone.
TEST(EnglishNames, PersonsTitlesAndNames) {
    struct Row {
        const char* text;
        int target;
        std::vector<TFeature> present;
        // Features that must not appear. Without this list a pass that set too many marks would
        // still succeed.
        std::vector<TFeature> absent;
        // Expected TargetGender, -1 when none is set. "Mr" gets 0 for Polish but stays at -1 for
        // German.
        int gender;
    };
    const Row rows[] = {
        {"uncle", TargetPolish, {FeatPerson, FeatTitle}, {}, -1},
        {"Uncle", TargetPolish, {}, {FeatPerson, FeatTitle}, -1},
        {"Mr", TargetPolish, {FeatPerson, FeatTitle}, {}, 0},
        {"Mrs", TargetPolish, {FeatPerson, FeatTitle}, {}, 3},
        {"Mr", TargetGerman, {FeatPerson, FeatTitle}, {}, -1},
        {"it1", TargetGerman, {FeatThing}, {FeatPerson}, -1},
        {"John", TargetPolish, {FeatPerson, FeatFirstName, FeatMaleFirstName}, {}, 0},
        {"Smith", TargetGerman, {FeatPerson, FeatLastName}, {FeatFirstName}, -1},
        {"English", TargetGerman, {FeatNationalityWord}, {FeatPerson}, -1},
        {"General", TargetGerman, {}, {FeatPerson, FeatTitle}, -1},
        {"baker", TargetGerman, {FeatPerson, FeatTitle}, {}, -1},
    };
    // "uncle", "Mr", "Mrs" and "it1" are not listed, so their marks do not come from these
    // categories. "General" is listed as a title and still expects no title mark when it stands
    // alone; RankBeforeSurname covers it before a surname.
    const EnglishText::Data data{.Categories = {u"John=malename$"_s, u"Smith=lastname$"_s,
                                                u"English=language$"_s, u"General=title$"_s,
                                                u"baker=profession$"_s}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EnglishText text(row.target, data);
        EnglishBuilder b(text);
        const QString word = QString::fromUtf8(row.text);
        // The base is the word exactly as in the row, capital included, so that "John" and "Smith"
        // match their category entries.
        b.word(word, ClassEnNounSingular, CatNoun).base(word);
        englishSentence(b).MarkPersonsAndNames();
        TBaseExprWord* w = b.words().WordAt(0);
        for (TFeature f : row.present)
            EXPECT_TRUE(w->HasFeature(f)) << FeatureCode(f);
        for (TFeature f : row.absent)
            EXPECT_FALSE(w->HasFeature(f)) << FeatureCode(f);
        EXPECT_EQ(w->TargetGender, row.gender);
    }
}

// Both words have the base "official"; only the noun means a person, so the word class has to
// decide.
TEST(EnglishNames, Officials) {
    EnglishText text;
    EnglishBuilder b(text);
    b.word(u"officials"_s, ClassEnNounPlural, CatNoun).base(u"official"_s);
    b.word(u"official"_s, ClassEnAdjective, CatAdjective).base(u"official"_s);
    englishSentence(b).MarkOfficials();
    EXPECT_TRUE(b.words().WordAt(0)->HasFeature(FeatPerson));
    EXPECT_FALSE(b.words().WordAt(1)->HasFeature(FeatPerson));
}

// "Baker" is also an ordinary noun with the base "baker". After "Mr" it must become a surname that
// is output as written, take gender 0 from the title and share its group.
TEST(EnglishNames, TitleJoinsSurnameKeptAsWritten) {
    EnglishText text(TargetPolish);
    EnglishBuilder b(text);
    b.word(u"Mr"_s, ClassEnNounSingular, CatNoun).features({FeatPerson, FeatTitle}).capital();
    b.set([](TExprWordEn& w) { w.TargetGender = 0; }).group(0, 0);
    b.word(u"Baker"_s, ClassEnNounSingular, CatNoun)
        .base(u"baker"_s)
        .capital()
        .features({FeatGroupHead})
        .group(1, 1);
    b.word(u"came"_s, ClassEnPastForm, CatVerb).tense(2);
    englishSentence(b).JoinTitlesAndNames();
    TBaseExprWord* surname = b.words().WordAt(1);
    EXPECT_TRUE(surname->HasFeature(FeatLastName));
    EXPECT_TRUE(surname->HasFeature(FeatPerson));
    EXPECT_EQ(surname->FixedRendering, u"Baker"_s);
    EXPECT_EQ(surname->TargetGender, 0);
    EXPECT_TRUE(b.sentence().InSameGroup(0, 1));
    // The verb after the name must stay outside when the groups of title and surname are merged.
    EXPECT_FALSE(b.sentence().IsInNounGroup(2));
}

// The title is the last word, so there is no following word to take as a surname. The pass must
// leave both words as they are and not reach past the end.
TEST(EnglishNames, TitleAtTheEndJoinsNothing) {
    EnglishText text;
    EnglishBuilder b(text);
    b.word(u"the"_s, ClassEnAdjectivalPronoun, CatDeterminer)
        .word(u"doctor"_s, ClassEnNounSingular, CatNoun)
        .features({FeatTitle});
    b.group(0, 1);
    englishSentence(b).JoinTitlesAndNames();
    EXPECT_EQ(b.words().GetCount(), 2);
    EXPECT_TRUE(b.words().WordAt(1)->FixedRendering.isEmpty());
}

// Nothing marks "Smith" as a surname beforehand; the initial in front of it is what makes it one.
// The modifier mark has to go, since the word is now the name itself.
TEST(EnglishNames, InitialOpensAName) {
    EnglishText text;
    EnglishBuilder b(text);
    b.word(u"J."_s, ClassEnNounSingular, CatNoun).features({FeatInitial});
    b.word(u"Smith"_s, ClassEnNounSingular, CatNoun).features({FeatNoReading, FeatNounModifier});
    englishSentence(b).JoinTitlesAndNames();
    EXPECT_TRUE(b.words().WordAt(0)->HasFeature(FeatFirstName));
    EXPECT_TRUE(b.words().WordAt(0)->HasFeature(FeatInitialAfterName));
    EXPECT_TRUE(b.words().WordAt(1)->HasFeature(FeatLastName));
    EXPECT_FALSE(b.words().WordAt(1)->HasFeature(FeatNounModifier));
}

// "junior" comes in as an adjective heading its own group. Once joined it gives up the head mark,
// or the group would have two heads, and it stays in place after the surname as a noun.
TEST(EnglishNames, JuniorAfterSurname) {
    EnglishText text;
    EnglishBuilder b(text);
    b.word(u"Smith"_s, ClassEnNounSingular, CatNoun).features({FeatLastName, FeatGroupHead}).group(0, 0);
    b.word(u"junior"_s, ClassEnAdjective, CatAdjective).features({FeatGroupHead}).group(1, 1);
    englishSentence(b).JoinTitlesAndNames();
    TBaseExprWord* junior = b.words().WordAt(1);
    EXPECT_TRUE(junior->HasFeature(FeatKeptInPlace));
    EXPECT_EQ(junior->WordClass, ClassEnNounSingular);
    EXPECT_FALSE(junior->HasFeature(FeatGroupHead));
    EXPECT_TRUE(b.sentence().InSameGroup(0, 1));
}

// "General" is read as an adjective here, and the surname after it turns it into a title noun. It
// must then no longer agree as a modifier, hence FeatNoModifierAgreement.
TEST(EnglishNames, RankBeforeSurname) {
    EnglishText text;
    EnglishBuilder b(text);
    b.word(u"General"_s, ClassEnAdjective, CatAdjective).capital();
    b.word(u"Miller"_s, ClassEnNounSingular, CatNoun).features({FeatLastName, FeatGroupHead}).group(0, 1);
    englishSentence(b).JoinTitlesAndNames();
    TBaseExprWord* rank = b.words().WordAt(0);
    EXPECT_TRUE(rank->HasFeature(FeatTitle));
    EXPECT_TRUE(rank->HasFeature(FeatNoModifierAgreement));
    EXPECT_EQ(rank->WordClass, ClassEnNounSingular);
}

// A capitalised word is kept as the name it is written as: a known first name inside the sentence, at
// the start only before "and" with another capitalised word or before a verb; any capitalised word after
// a courtesy title.
TEST(EnglishNames, NamesKeptAsWritten) {
    struct Row {
        QStringList written;
        int verb; // index of the word that is a verb, -1 for none
        int word;
        bool kept;
    };
    // "John came" and "Mark the page" both open with a listed first name; only the verb after
    // "John" lets it be kept. "Baker came" has the verb too, but "Baker" is not listed. After "Mr"
    // the same word is kept without a listing.
    const Row rows[] = {
        {{u"Mr"_s, u"Baker"_s, u"came"_s}, 2, 1, true},
        {{u"I"_s, u"saw"_s, u"Dr"_s, u"Smith"_s}, 1, 3, true},
        {{u"I"_s, u"saw"_s, u"the"_s, u"Baker"_s}, 1, 3, false},
        {{u"John"_s, u"and"_s, u"Mary"_s, u"came"_s}, 3, 0, true},
        {{u"John"_s, u"came"_s}, 1, 0, true},
        {{u"Mark"_s, u"the"_s, u"page"_s}, -1, 0, false},
        {{u"Mark"_s, u"and"_s, u"the"_s, u"page"_s}, -1, 0, false},
        {{u"Baker"_s, u"came"_s}, 1, 0, false},
        {{u"I"_s, u"saw"_s, u"Mark"_s}, 1, 2, true},
    };
    const EnglishText::Data data{.Categories = {u"John=malename$"_s, u"Mark=malename$"_s}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.written.join(u' ').toStdString());
        EnglishText text(TargetGerman, data);
        EnglishBuilder b(text);
        for (int i = 0; i < row.written.size(); ++i) {
            const QString& token = row.written[i];
            if (i == row.verb)
                b.word(token.toLower(), ClassEnPastForm, CatVerb).written(token);
            else
                b.word(token.toLower(), ClassEnNounSingular, CatNoun).base(token.toLower()).written(token);
            if (token.front().isUpper()) {
                b.capital();
                if (i == 0) b.set([](TExprWordEn& w) { w.SentenceStart = 1; });
            }
        }
        englishSentence(b).MarkPersonsAndNames();
        TBaseExprWord* w = b.words().WordAt(row.word);
        EXPECT_EQ(w->HasFeature(FeatProperName), row.kept);
        // A kept word must be output in its written spelling, "John" for the text "john"; for the
        // others the fixed rendering must stay empty.
        EXPECT_EQ(w->FixedRendering, row.kept ? row.written[row.word] : QString());
    }
}

} // namespace
} // namespace wf::names_test
