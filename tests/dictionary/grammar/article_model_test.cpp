/*
 * Exercises an article model that keeps its raw text at several levels, records holding subrecords
 * and phrases, subrecords holding meanings, and a separate list that cuts a meaning into items.
 * Collections create items by index, give them their languages or owner, and answer an index out
 * of range with null or false. Codes, word classes and cleaned texts are worked out from the raw
 * text when asked for, using settings on the record, so a changed setting shows in the next
 * reading. Adding a subrecord also touches the one before it, so the order of the calls matters.
 */
#include "dictionary/grammar/article_model.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

// The constructors take the source number first, so the same two constants in the other order
// describe the opposite direction.
constexpr quint8 PolishNumber = 1;
constexpr quint8 EnglishNumber = 2;

TEST(ArticleModel, HeadwordRecordDefaults) {
    TCustomSlownikHaslo record(EnglishNumber, PolishNumber, 3, 4);
    EXPECT_EQ(record.KeySeparator, u"_");
    EXPECT_EQ(record.SubentrySeparator, u"#");
    EXPECT_EQ(record.MeaningSeparators, u",;");
    EXPECT_EQ(record.ContextBrackets, u"([{<");
    EXPECT_EQ(record.PhraseSeparator, u"×");
    EXPECT_EQ(record.MarkerMode, 3);
    EXPECT_EQ(record.Options, 4);
    EXPECT_TRUE(record.DropInfinitiveTo);
    EXPECT_EQ(record.Subrecords.Count(), 0);
    EXPECT_EQ(record.Phrases.Count(), 0);

    record.Text = QStringLiteral(" ~wash~ _#6 prać");
    // The headword is the text before the key separator with its outer blanks removed. The tildes
    // go only once they are named as strip characters below; the stored text is the same for both
    // readings.
    EXPECT_EQ(record.GetHeadword(), u"~wash~");
    record.HeadwordStripChars = QStringLiteral("~");
    EXPECT_EQ(record.GetHeadword(), u"wash");
}

TEST(ArticleModel, CollectionItemsTakeTheCollectionsLanguages) {
    TCustomSlownikHasloItems items(EnglishNumber, PolishNumber);
    const int index = items.Add();
    ASSERT_EQ(index, 0);
    TCustomSlownikHaslo& record = items.Items(index)->Record;
    EXPECT_EQ(record.SourceNumber, EnglishNumber);
    EXPECT_EQ(record.TargetNumber, PolishNumber);
    // A record made by the collection starts with options 0, unlike the one above, which was given
    // 4 explicitly.
    EXPECT_EQ(record.Options, 0);
    EXPECT_EQ(items.Items(1), nullptr);
    EXPECT_EQ(items.Items(-1), nullptr);
    EXPECT_FALSE(items.Delete(1));
    EXPECT_TRUE(items.Delete(0));
    EXPECT_EQ(items.Count(), 0);
}

TEST(ArticleModel, SubrecordsCodesAndMeanings) {
    TCustomSlownikHasloItems items(EnglishNumber, PolishNumber);
    TCustomSlownikHaslo& record = items.Items(items.Add())->Record;
    record.Text = QStringLiteral("wash_#6 prać#0 pranie");

    // AddText returns the index of the new sub-record and builds its text from the separator, the
    // code and a blank, so "6" becomes "#6 ".
    ASSERT_EQ(record.Subrecords.AddText(QStringLiteral("6")), 0);
    TCustomSlownikPodrekord* verb = record.Subrecords.Items(0);
    ASSERT_NE(verb, nullptr);
    EXPECT_EQ(verb->Text, u"#6 ");
    EXPECT_EQ(verb->GetCode(), u"6");
    EXPECT_EQ(verb->WordClass(), 1); // an English verb
    EXPECT_EQ(verb->Owner, &record);

    const int m = verb->Meanings.Add();
    TCustomSlownikZnaczenie* meaning = verb->Meanings.Items(m);
    ASSERT_NE(meaning, nullptr);
    EXPECT_EQ(meaning->Owner, &record);
    EXPECT_EQ(meaning->Subrecord, verb);
    meaning->Text = QStringLiteral("prać (bieliznę), myć");
    // The reading drops the bracketed note and the comma, while Text keeps both, as the check
    // after the next AddText shows.
    EXPECT_EQ(meaning->GetText(), u"prać myć");

    // The next sub-record makes sure the previous one's last meaning ends with a blank.
    ASSERT_EQ(record.Subrecords.AddText(QStringLiteral("0")), 1);
    EXPECT_EQ(meaning->Text, u"prać (bieliznę), myć ");
    EXPECT_EQ(record.Subrecords.Items(1)->GetCode(), u"0");
    EXPECT_EQ(record.Subrecords.Items(1)->WordClass(), 0);

    // Without meanings the previous sub-record's own text gets the blank.
    record.Subrecords.Items(1)->Text = QStringLiteral("#0");
    ASSERT_EQ(record.Subrecords.AddText(QString()), 2);
    EXPECT_EQ(record.Subrecords.Items(1)->Text, u"#0 ");
    // An empty code still gets the separator and the blank, and reading it back gives an empty
    // string.
    EXPECT_EQ(record.Subrecords.Items(2)->Text, u"# ");
    EXPECT_EQ(record.Subrecords.Items(2)->GetCode(), u"");

    EXPECT_EQ(record.Subrecords.Items(3), nullptr);
    EXPECT_EQ(verb->Meanings.Items(1), nullptr);
    EXPECT_FALSE(verb->Meanings.Delete(5));
    // The pointers verb and meaning must not be used after this call, which is why the checks made
    // through verb stand before it.
    EXPECT_TRUE(record.Subrecords.Delete(0)); // frees its meanings
    EXPECT_EQ(record.Subrecords.Count(), 2);
}

TEST(ArticleModel, CodeIsTheFirstWordOfTheSubentry) {
    TCustomSlownikHaslo record(PolishNumber, EnglishNumber, 0, 0);
    TCustomSlownikPodrekord* sub = record.Subrecords.Items(record.Subrecords.Add());
    // Repeated separators before the code are skipped, and the code ends at the blank: "##8 myć
    // się" gives "8".
    sub->Text = QStringLiteral("##8 myć się");
    EXPECT_EQ(sub->GetCode(), u"8");
    record.CodeStripChars = QStringLiteral("*");
    // The star is dropped because the record names it as a strip character; the sub-record finds
    // that setting through its owner.
    sub->Text = QStringLiteral("#*8");
    EXPECT_EQ(sub->GetCode(), u"8");
}

TEST(ArticleModel, EnglishVerbMeaningsLoseTo) {
    TCustomSlownikHaslo record(PolishNumber, EnglishNumber, 0, 0);
    record.Text = QStringLiteral("myć_#8 to wash");
    TCustomSlownikPodrekord* verb = record.Subrecords.Items(record.Subrecords.AddText(QStringLiteral("8")));
    // Both sub-records get the same meaning text below, so only their codes, 8 for the verb and 1
    // for the other, can explain why one loses "to" and the other keeps it.
    TCustomSlownikPodrekord* noun = record.Subrecords.Items(record.Subrecords.AddText(QStringLiteral("1")));
    TCustomSlownikZnaczenie* verbMeaning = verb->Meanings.Items(verb->Meanings.Add());
    TCustomSlownikZnaczenie* nounMeaning = noun->Meanings.Items(noun->Meanings.Add());
    verbMeaning->Text = QStringLiteral("to wash");
    nounMeaning->Text = QStringLiteral("to wash");
    EXPECT_EQ(verbMeaning->GetText(), u"wash");
    EXPECT_EQ(nounMeaning->GetText(), u"to wash");
    // The switch acts on the next reading without setting the text again, since "to" was never
    // removed from the stored text.
    record.DropInfinitiveTo = false;
    EXPECT_EQ(verbMeaning->GetText(), u"to wash");
}

TEST(ArticleModel, Phrases) {
    TCustomSlownikHaslo record(PolishNumber, EnglishNumber, 0, 0);
    record.Phrases.Items(record.Phrases.Add())->Text = QStringLiteral("myć ręce");
    EXPECT_EQ(record.Phrases.Count(), 1);
    EXPECT_EQ(record.Phrases.Owner(), &record);
    EXPECT_EQ(record.Phrases.Items(1), nullptr);
    record.Phrases.Clear();
    EXPECT_EQ(record.Phrases.Count(), 0);
}

TEST(MeaningItemList, KeepsOneMarkedWordWithItsWord) {
    TCustomSlownikZnaczenieSTL list(QStringLiteral("*"), QStringLiteral("*@"));
    list.SetText(u"mila *2 morska *5");
    // Four words become two items, because a word that starts with a marker is attached to the
    // word before it.
    EXPECT_EQ(list.Items, (QStringList{u"mila *2"_qs, u"morska *5"_qs}));
    EXPECT_EQ(list.AsText(), u"mila *2 morska *5");

    // Only one following marked word is joined.
    list.SetText(u"metr *1 *2");
    // The word "metr" takes "*1", and "*2" then has to start an item of its own.
    EXPECT_EQ(list.Items, (QStringList{u"metr *1"_qs, u"*2"_qs}));

    // The blanks inside a joined item stay as they were.
    list.SetText(u"  duży   @dom  x ");
    EXPECT_EQ(list.Items, (QStringList{u"duży   @dom"_qs, u"x"_qs}));
    // Items are joined with one blank, so the outer blanks are lost while the three inside the
    // joined item remain.
    EXPECT_EQ(list.AsText(), u"duży   @dom x");

    list.SetText(u"   ");
    // The list held two items before this call, so text made of blanks alone must empty it.
    EXPECT_TRUE(list.Items.isEmpty());
    EXPECT_EQ(list.AsText(), u"");
}

} // namespace
} // namespace wf
