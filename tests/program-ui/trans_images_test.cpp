// The shared pictures: the index tables read from the resources and the image lists drawn from them.

#include "foundation/language/language_table.h"
#include "foundation/product/language_pairs.h"
#include "program-ui/trans_images.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace wf::testing {
namespace {

// Pins the tables row by row. A pair's standard index may be shared, 85 for Polish and Italian in
// either direction, while the small indices differ, 26 and 20.
TEST(TransImages, IndexTablesGiveEachPairLanguageAndPageItsPicture) {
    struct PairCase {
        int Source, Target, Small, Standard;
    };
    const PairCase pairs[] = {
        {LanguageEnglish, LanguageGerman, 10, 73},       {LanguageGerman, LanguageEnglish, 6, 70},
        {LanguageJapanese, LanguageEnglish, 21, 70},     {LanguagePolish, LanguageItalian, 26, 85},
        {LanguageItalian, LanguagePolish, 20, 85},       {LanguageGerman, LanguageRussian, 0, 0},
        {128 + LanguageEnglish, LanguageGerman, 10, 73}, // the source modulo 128
    };
    for (const PairCase& c : pairs) {
        SCOPED_TRACE(::testing::Message() << c.Source << "->" << c.Target);
        EXPECT_EQ(TdmTrans::GetPairSmallIconIndex(c.Source, c.Target), c.Small);
        EXPECT_EQ(TdmTrans::GetPairStandardIconIndex(c.Source, c.Target, false), c.Standard);
        // With the third argument true the pair no longer matters: each row gives 53.
        EXPECT_EQ(TdmTrans::GetPairStandardIconIndex(c.Source, c.Target, true), 53);
    }
    // The same pair packed into one number has to lead to 73, the index its two languages gave
    // above.
    const int englishGerman = EncodeLanguagePair(LanguageEnglish, LanguageGerman);
    EXPECT_EQ(TdmTrans::GetDirectionIconIndex(englishGerman, false), 73);
    EXPECT_EQ(TdmTrans::GetDirectionIconIndex(englishGerman, true), TdmTrans::BusyIconIndex);

    EXPECT_EQ(TdmTrans::GetLanguageSmallIconIndex(LanguageGerman), 62);
    EXPECT_EQ(TdmTrans::GetLanguageStandardIconIndex(LanguageEnglish), 44);
    EXPECT_EQ(TdmTrans::GetLanguageStandardIconIndex(LanguagePortuguese), 52);
    // The tables answer -1 where they hold no picture. 0 can't serve for that, since it is a
    // picture in the small and the standard list.
    for (int language : {LanguageDutch, LanguageArabic, -1, 99}) {
        EXPECT_EQ(TdmTrans::GetLanguageSmallIconIndex(language), -1) << language;
        EXPECT_EQ(TdmTrans::GetLanguageStandardIconIndex(language), -1) << language;
    }
    // Pages may share a picture, as 3 and 4 do. 0 and 16, just outside the range, give -1; the
    // indices 0 to 7 match the eight pictures the next test counts.
    const int pages[][2] = {{1, 0},  {2, 1},  {3, 2},  {4, 2},  {5, 3},  {6, 4},
                            {12, 4}, {13, 5}, {14, 6}, {15, 7}, {0, -1}, {16, -1}};
    for (const auto& page : pages)
        EXPECT_EQ(TdmTrans::GetOptionsPageIconIndex(page[0]), page[1]) << page[0];
}

TEST(TransImages, ListsHoldAPictureAtEveryIndexTheTablesGive) {
    const std::vector<QIcon>& small = TdmTrans::SmallImages();
    const std::vector<QIcon>& standard = TdmTrans::StandardImages();
    for (int index : {0, 10, 6, 62, 63})
        EXPECT_FALSE(TdmTrans::Image(small, index).isNull()) << index;
    for (int index : {0, 73, 70, 53, 44, 45, 25, 26})
        EXPECT_FALSE(TdmTrans::Image(standard, index).isNull()) << index;
    // An index outside the list gives a null icon, so a -1 from the tables can be passed on as it
    // is.
    EXPECT_TRUE(TdmTrans::Image(standard, 1000).isNull());
    EXPECT_TRUE(TdmTrans::Image(standard, -1).isNull());
    EXPECT_EQ(TdmTrans::OptionsImages().size(), 8u);

    // A pair's picture shows colour (its flags were drawn), at the list's size.
    const QImage pair = TdmTrans::Image(standard, 73).pixmap(20, 20).toImage();
    // Stops here on a wrong size, because the pixel read below needs coordinates inside the image.
    ASSERT_EQ(pair.size(), QSize(20, 20));
    EXPECT_NE(pair.pixelColor(3, 3).alpha(), 0);

    QPixmap flag;
    EXPECT_TRUE(TdmTrans::LoadFlagBitmap(LanguageGerman, flag));
    ASSERT_FALSE(flag.isNull());
    // Black, red and gold from the top.
    const QImage german = flag.toImage();
    EXPECT_LT(german.pixelColor(15, 2).lightness(), 40);
    EXPECT_GT(german.pixelColor(15, 17).red(), 200);
    // The 3 by 3 pixmap is a marker: when there is no flag, the caller's picture has to stay as it
    // was.
    QPixmap kept(3, 3);
    EXPECT_FALSE(TdmTrans::LoadFlagBitmap(LanguageDutch, kept));
    EXPECT_EQ(kept.size(), QSize(3, 3));

    QPixmap page;
    EXPECT_TRUE(TdmTrans::GetOptionsPageIcon(13, page));
    EXPECT_FALSE(TdmTrans::GetOptionsPageIcon(0, page));
    EXPECT_FALSE(LoadApplicationIcon(QStringLiteral("TRWRENF1")).isNull());
    EXPECT_TRUE(LoadApplicationIcon(QString()).isNull());
    QPixmap resource;
    LoadBitmapResource(resource, QStringLiteral("FLAG_fr"));
    EXPECT_FALSE(resource.isNull());
    // The kept size shows that an unknown name leaves the caller's pixmap alone.
    QPixmap untouched(2, 2);
    LoadBitmapResource(untouched, QStringLiteral("NO_SUCH_PICTURE"));
    EXPECT_EQ(untouched.size(), QSize(2, 2));
}

} // namespace
} // namespace wf::testing
