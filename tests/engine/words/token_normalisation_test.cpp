/*
 * Checks how raw text becomes words: SplitText cuts it, normalisation settles each word's text,
 * class, features, fixed rendering and offsets, and a later SetText can change or split a word in
 * place. The table test runs on a stub dictionary, since a known text can decide whether a joined
 * token stays whole. Its outcome is flattened into one string per text, so a single comparison
 * covers all printed fields. The address check is tested apart, against a plain search for its
 * marks.
 */
#include "engine/words/base_expr_word.h"

#include "dictionary/grammar/word_types.h"
#include "engine/pair_factory.h"
#include "engine/sentences/base_expression.h"
#include "engine/sentences/expressions.h"
#include "engine/sentences/plain_classes.h"
#include "engine/words/base_expr_words.h"
#include "foundation/language/language_table.h"
#include "tests/engine/support/engine_test_support.h"
#include "tests/engine/support/in_memory_pair.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

using namespace Qt::StringLiterals;

// The words of a one-sentence text: text, class (N = the noun class, M = the numeral class), the features
// normalisation sets, the fixed rendering, offsets and the texts around the word.
// Words that find a few texts in their "dictionary".
class KnownWord : public TPlainExprWord {
public:
    using TPlainExprWord::TPlainExprWord;
    // The comparison is exact and case-sensitive, and both flags are ignored. Because email and
    // ice cream are known, e-mail and ice-cream come out as one word; Arbeits- stays whole through
    // Arbeit, while Hauss- is split because Haus is unknown here.
    bool LookUp(const QString& text, bool, bool) override {
        return text == u"email"_s || text == u"ice cream"_s || text == u"Arbeit"_s || text == u"rock'n"_s;
    }
};

class KnownWordFactory : public TPlainPairFactory {
public:
    std::unique_ptr<TBaseExprWord> CreateWord(TBaseExprWords& list) override {
        return std::make_unique<KnownWord>(&list);
    }
};

// Writes each word as text, class, feature codes, fixed rendering, start-end and the texts around
// it. The first part of "12kg" reads "12 M {26,29,} =12 0-2 <| >": numeral class, rendered as 12,
// characters 0 up to but not including 2, nothing before it and a blank after. The guard is
// declared first, so it is destroyed last, after the list.
QString describeWords(int source, int target, const QString& text) {
    testing::PairFactoryGuard factory(source, target, std::make_shared<KnownWordFactory>());
    testing::InMemoryPair pair(source, target);
    TExpressions list(source, target, pair.subset(), testing::makeSnapshot());
    list.SplitText(text, false, 0, QString(), QString(), false, -1);
    // Both numbers are looked up for the source language, so expected texts can say N and M. Other
    // classes are printed as plain numbers, -1 included.
    const int noun = DefaultWordType(0, quint8(source), false);
    const int numeral = DefaultWordType(9, quint8(source), false);
    // Codes are printed in the order of this table, and a feature missing from it leaves no trace
    // in the output. Adding or moving an entry can therefore change many expected texts.
    static const TFeature shown[] = {FeatNumberLike,
                                     FeatOrdinal,
                                     FeatNumberWithDot,
                                     FeatNumberWord,
                                     FeatNumberEndingHyphen,
                                     FeatCurrencyAmount,
                                     FeatPercentage,
                                     FeatRomanNumeral,
                                     FeatDate,
                                     FeatClockTime,
                                     FeatYear,
                                     FeatProductCode,
                                     FeatNoReading,
                                     FeatKeptUntranslated,
                                     FeatKeptInPlace,
                                     FeatGermanLinkingS,
                                     FeatSplitPart,
                                     FeatSplitFirstPart,
                                     FeatSplitLastPart,
                                     FeatPerson,
                                     FeatFirstName,
                                     FeatLastName,
                                     FeatInitialAfterName,
                                     FeatProperName,
                                     FeatInitial,
                                     FeatAddressToken};
    QString out;
    for (int s = 0; s < list.GetCount(); ++s) {
        TBaseExprWords* words = list.GetItem(s)->GetWords();
        for (int i = 0; i < words->GetCount(); ++i) {
            TBaseExprWord* w = words->WordAt(i);
            const QString cls = ClassCode(w->WordClass) == noun ? u"N"_s
                                : ClassCode(w->WordClass) == numeral
                                    ? u"M"_s
                                    : QString::number(ClassCode(w->WordClass));
            QString features;
            for (TFeature f : shown)
                if (w->HasFeature(f)) features += QString::number(FeatureCode(f)) + u',';
            out += u"%1 %2 {%3} =%4 %5-%6 <%7|%8>; "_s.arg(w->Text, cls, features, w->FixedRendering)
                       .arg(w->StartPos)
                       .arg(w->EndPos)
                       .arg(words->GetBeforeAfter(i).GetBefore(), words->GetBeforeAfter(i).GetAfter());
        }
    }
    return out;
}

struct NormCase {
    int source;
    int target;
    QString token;
    QString expected;
};

// The address test with its single pass over the token gives the answers of searching the token for
// every mark.
TEST(TokenNormalisation, AddressTestAgreesWithSearchingForEveryMark) {
    auto searched = [](const QString& text) {
        if (text.indexOf(u'@') > 0 && text.indexOf(u'.') > 0) return true;
        for (const QString& mark : {u"http:"_s, u"https:"_s, u"ftp:"_s, u"mailto:"_s, u"www."_s, u".com"_s,
                                    u".pl"_s, u".htm"_s, u".exe"_s, u".zip"_s, u".pas"_s, u".pdf"_s, u".rar"_s})
            if (text.contains(mark)) return true;
        return false;
    };
    // Many entries sit right beside a mark, where a single pass could slip: x.co stops one letter
    // short of .com, wwww.x has one w too many before the dot, and x.p.pl begins like .pl, breaks
    // off at the second dot and must start again there.
    const QStringList words = {u""_s, u"word"_s, u"Haus."_s, u"a@b.c"_s, u"@b.c"_s, u"a@b"_s, u"a.b@c"_s,
                               u".@x"_s, u"x@."_s, u"http://x"_s, u"https:"_s, u"HTTP://x"_s, u"ftp:"_s,
                               u"ftp"_s, u"mailto:anna"_s, u"mailto"_s, u"www.x.de"_s, u"www"_s, u"WWW.x"_s,
                               u"x.com"_s, u"x.co"_s, u"x.pl"_s, u"x.html"_s, u"x.exe"_s, u"x.zip"_s,
                               u"x.pas"_s, u"x.pdf"_s, u"x.rar"_s, u"x.PDF"_s, u"9:30"_s, u"1.2.99"_s,
                               u"U.S."_s, u"e.g."_s, u":.pl"_s, u"a:b"_s, u"@"_s, u"."_s, u":"_s,
                               u"stra\u00DFe"_s, u"x .com"_s, u"x.www.com"_s, u"wwww.x"_s, u"x.comx"_s,
                               u"..com"_s, u"a:http:"_s, u"mailto::"_s, u"xhttps:y"_s, u"ww.x"_s, u"x.p.pl"_s};
    for (const QString& word : words)
        EXPECT_EQ(IsAddressText(word), searched(word)) << word.toStdString();
}

// Close neighbours show where a rule begins: MIX is a numeral but Mix is not, 1850 gets the noun
// class and more features than the numeral 1750, and AB12 has a fixed rendering while AB1 has
// none.
TEST(TokenNormalisation, TokensPerSourceLanguage) {
    // Joined tokens differ in where the joint goes. The hyphen of well-known becomes a word of its
    // own with class -1, while the slash of and/or lands in the first part's after-text. The
    // single word email keeps offsets 0-6, the length of e-mail in the source. 12kg gets a blank
    // between its parts although 0-2 and 2-4 touch. The quotes around Wort vanish but still count,
    // so it starts at 1.
    const NormCase cases[] = {
        // English
        {LanguageEnglish, LanguageGerman, u"1st"_s, u"1st M {26,27,} =1. 0-3 <|>; "_s},
        {LanguageEnglish, LanguageGerman, u"21st"_s, u"21st M {26,27,} =21. 0-4 <|>; "_s},
        {LanguageEnglish, LanguageGerman, u"a1st"_s, u"a1st N {93,} = 0-4 <|>; "_s},
        {LanguageEnglish, LanguageGerman, u"DID"_s, u"DID N {93,} = 0-3 <|>; "_s},
        {LanguageEnglish, LanguageGerman, u"MIX"_s, u"MIX M {26,27,34,} =MIX 0-3 <|>; "_s},
        {LanguageEnglish, LanguageGerman, u"Mix"_s, u"Mix N {93,} = 0-3 <|>; "_s},
        {LanguageEnglish, LanguageGerman, u"X"_s, u"X M {26,27,34,} =X 0-1 <|>; "_s},
        {LanguageEnglish, LanguageGerman, u"12kg"_s, u"12 M {26,29,} =12 0-2 <| >; kg N {93,} = 2-4 <|>; "_s},
        {LanguageEnglish, LanguageGerman, u"1850"_s, u"1850 N {26,29,35,39,135,} =1850 0-4 <|>; "_s},
        {LanguageEnglish, LanguageGerman, u"1750"_s, u"1750 M {26,29,} =1750 0-4 <|>; "_s},
        {LanguageEnglish, LanguageGerman, u"12.30%"_s, u"12.30% M {26,33,} =12.30% 0-6 <|>; "_s},
        {LanguageEnglish, LanguageGerman, u"AB12"_s, u"AB12 N {40,} =AB12 0-4 <|>; "_s},
        {LanguageEnglish, LanguageGerman, u"A12"_s, u"A12 N {40,} =A12 0-3 <|>; "_s},
        {LanguageEnglish, LanguageGerman, u"Ab1"_s, u"Ab1 N {40,} =Ab1 0-3 <|>; "_s},
        {LanguageEnglish, LanguageGerman, u"AB1"_s, u"AB1 N {93,} = 0-3 <|>; "_s},
        {LanguageEnglish, LanguageGerman, u"A1"_s, u"A1 N {93,} = 0-2 <|>; "_s},
        {LanguageEnglish, LanguageGerman, u"ABC"_s, u"ABC N {93,} = 0-3 <|>; "_s},
        {LanguageEnglish, LanguageGerman, u"mail me@x.org"_s,
         u"mail N {93,} = 0-4 <|>; me@x.org N {94,248,} = 5-13 < |>; "_s},
        {LanguageEnglish, LanguageGerman, u"Tom K. came"_s,
         u"Tom N {93,} = 0-3 <|>; K. N {181,187,193,} =K. 4-6 < |>; came N {93,} = 7-11 < |>; "_s},
        {LanguageEnglish, LanguageGerman, u"well-known"_s,
         u"well N {93,157,158,} = 0-4 <|>; - -1 {93,157,} = 4-5 <|>; known N {93,157,159,} = 5-10 <|>; "_s},
        {LanguageEnglish, LanguageGerman, u"and/or it"_s,
         u"and N {93,157,158,} = 0-3 <|/>; or N {93,157,159,} = 4-6 <|>; it N {93,} = 7-9 < |>; "_s},
        {LanguageEnglish, LanguageGerman, u"e-mail"_s, u"email -1 {} = 0-6 <|>; "_s},
        {LanguageEnglish, LanguageGerman, u"ice-cream"_s, u"ice cream -1 {} = 0-9 <|>; "_s},
        {LanguageEnglish, LanguageGerman, u"12-fold"_s,
         u"12 M {26,29,157,158,} =12 0-2 <|>; - -1 {93,157,} = 2-3 <|>; fold N {93,157,159,} = 3-7 <|>; "_s},
        {LanguageEnglish, LanguageGerman, u"-ish"_s, u"- -1 {93,} = 0-1 <|>; ish N {93,} = 1-4 <|>; "_s},
        {LanguageEnglish, LanguageGerman, u"'tis"_s, u"tis N {93,} = 1-4 <'|>; "_s},
        {LanguageEnglish, LanguageGerman, u"rock'n'roll"_s,
         u"rock N {93,} = 0-4 <|'>; n N {93,} = 5-6 < |'>; roll N {93,} = 7-11 < |>; "_s},
        // German
        {LanguageGerman, LanguageEnglish, u"Arbeits-"_s, u"Arbeits- -1 {153,} = 0-8 <|>; "_s},
        {LanguageGerman, LanguageEnglish, u"Hauss-"_s, u"Hauss N {93,} = 0-5 <|>; - -1 {93,} = 5-6 <|>; "_s},
        {LanguageGerman, LanguagePolish, u"3fach"_s, u"3fach 50 {26,} =3-krotny *5 0-5 <|>; "_s},
        {LanguageGerman, LanguagePolish, u"3mal"_s, u"3mal 250 {26,} =3-razy 0-4 <|>; "_s},
        {LanguageGerman, LanguageEnglish, u"20er"_s, u"20er 90 {26,} =20s 0-4 <|>; "_s},
        {LanguageGerman, LanguageEnglish, u"\u201EWort\u201C"_s, u"Wort N {93,} = 1-5 <|>; "_s},
        // French
        {LanguageFrench, LanguageGerman, u"1re"_s, u"1re 41 {26,27,} =1. 0-3 <|>; "_s},
        {LanguageFrench, LanguageGerman, u"Ier"_s, u"Ier 61 {26,27,34,} =I 0-3 <|>; "_s},
    };
    // Comparing as std::string makes a failure print readable text, and the trace names the token.
    for (const NormCase& c : cases) {
        SCOPED_TRACE(c.token.toStdString());
        EXPECT_EQ(describeWords(c.source, c.target, c.token).toStdString(), c.expected.toStdString());
    }
}

TEST(TokenNormalisation, AnInnerWordReSetKeepsItsPartsInPlace) {
    // No factory is passed here, so these words do not use the stub dictionary of the table test.
    testing::PairFactoryGuard factory(LanguageEnglish, LanguageGerman);
    testing::InMemoryPair pair(LanguageEnglish, LanguageGerman);
    TExpressions list(LanguageEnglish, LanguageGerman, pair.subset(), testing::makeSnapshot());
    list.SplitText(u"one two three"_s, true, 0, QString(), QString(), false, -1);
    TBaseExprWords* words = list.GetItem(0)->GetWords();
    ASSERT_EQ(words->GetCount(), 3);
    // The dot of a re-set inner word goes to its own after-text, not to the last word's.
    words->WordAt(0)->SetText(u"end."_s);
    EXPECT_EQ(words->WordAt(0)->Text, u"end"_s);
    EXPECT_EQ(words->GetBeforeAfter(0).After, u"."_s);
    EXPECT_EQ(words->GetBeforeAfter(2).After, QString());
    // A split of an inner word puts its parts right after it.
    words->WordAt(1)->SetText(u"and/or"_s);
    // The split turns three words into four: "and" stays at index 1, "or" goes in at 2, and
    // "three" moves from 2 to 3. An index taken before such a SetText can mean another word
    // afterwards.
    ASSERT_EQ(words->GetCount(), 4);
    EXPECT_EQ(words->WordAt(1)->Text, u"and"_s);
    EXPECT_EQ(words->GetBeforeAfter(1).After, u"/"_s);
    EXPECT_EQ(words->WordAt(2)->Text, u"or"_s);
    EXPECT_EQ(words->WordAt(2)->SourceToken, u"or"_s);
    EXPECT_TRUE(words->WordAt(2)->HasFeature(FeatSplitLastPart));
    // The marks of the split must end with its last part and not spill onto the word that was
    // merely pushed along.
    EXPECT_FALSE(words->WordAt(3)->HasFeature(FeatSplitPart));
    EXPECT_EQ(words->WordAt(3)->Text, u"three"_s);
    // CheckInvariants returns a text that is empty when the list is consistent; on failure that
    // text becomes the message.
    EXPECT_TRUE(words->CheckInvariants().isEmpty()) << words->CheckInvariants().toStdString();
}

TEST(TokenNormalisation, SetTextDropsSoftHyphensAndKeepsTheSameText) {
    testing::PairFactoryGuard factory(LanguageEnglish, LanguageGerman);
    testing::InMemoryPair pair(LanguageEnglish, LanguageGerman);
    TExpressions list(LanguageEnglish, LanguageGerman, pair.subset(), testing::makeSnapshot());
    // A soft hyphen, U+00AD, stands after "ex". It must be gone from the base form as well as from
    // the text, or the word would not equal its plain spelling.
    list.SplitText(u"ex\u00ADample"_s, true, 0, QString(), QString(), false, -1);
    TBaseExprWord* word = list.GetItem(0)->GetWords()->WordAt(0);
    EXPECT_EQ(word->Text, u"example"_s);
    EXPECT_EQ(word->BaseForm, u"example"_s);
    // Setting a null text changes nothing: the word keeps what it had instead of becoming empty.
    word->SetText(QString());
    EXPECT_EQ(word->Text, u"example"_s);
}

} // namespace
} // namespace wf
