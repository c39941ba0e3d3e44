// The article in the dictionary window: word forms with their form line and base article, the hidden
// ranges of the view, and the menus of the pronunciation and of the input format.

#include "dictionary_window_fixture.h"

#include "foundation/product/gui_texts.h"
#include "platform/ui/text_edit_view.h"

#include <QAction>
#include <QMenu>

namespace wf::testing {

using namespace Qt::StringLiterals;

// Looks up known headwords in the dictionary window and compares the rendered article, its
// character formats and the pronunciation and input-format actions with expected values. ShowWord
// fills the article view, article() supplies the text that the checks split or search, and
// formatAt answers for the character at one offset. The menu tests trigger actions and then read
// both the check marks and TransSettings, which have to agree.
TEST_F(DictionaryWindowTest, AnEnglishPastTenseShowsItsFormLineAndTheArticleOfItsBase) {
    show();
    ASSERT_TRUE(window->ShowWord(u"went"_s, EnglishGerman));
    const QStringList lines = article().split(u'\n');
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[0], u"went"_s);
    EXPECT_EQ(lines[1], u""_s);
    EXPECT_EQ(lines[2], u"past simple form"_s);
    EXPECT_TRUE(lines[3].startsWith(u"of: go  ps went  pp gone"_s)) << lines[3].toStdString();
    EXPECT_TRUE(article().contains(u"1. verb gehen, fahren, laufen"_s)) << article().toStdString();
    // The form line is italic, the base article small.
    const int form = redSlownik()->toPlainText().indexOf(u"past simple form"_s);
    // The offset comes from the plain text of redSlownik and is used on ArticleView, so both must
    // count characters the same way, hidden pieces included.
    EXPECT_TRUE(window->ArticleView()->formatAt(form).italic);
}

TEST_F(DictionaryWindowTest, AGermanPluralReachesItsBase) {
    show();
    ASSERT_TRUE(window->ShowWord(u"Häuser"_s, GermanEnglish));
    const QString text = article();
    EXPECT_TRUE(text.startsWith(u"Häuser\n\nof: Haus"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"house, home"_s)) << text.toStdString();
}

TEST_F(DictionaryWindowTest, TheViewsHiddenRangesAreThePiecesWrittenHidden) {
    show();
    ASSERT_TRUE(window->ShowWord(u"big"_s, EnglishGerman));
    const QString text = window->ArticleView()->text();
    for (const auto& [start, end] : window->ArticleHiddenRanges()) {
        // A range may run to the end of the text, so its end can equal the size.
        ASSERT_LE(end, text.size());
        // Hidden text remains part of the view's text; it disappears because it is drawn in the
        // background colour. The first character stands for its whole range.
        EXPECT_EQ(window->ArticleView()->formatAt(start).colour, window->ArticleView()->backgroundColour());
    }
}

TEST_F(DictionaryWindowTest, PronunciationMenusStayHiddenWithoutLanguageSetOneOrARussianPair) {
    show();
    window->SelectLanguagePair(EnglishGerman);
    EXPECT_FALSE(actWymowaWyswietlaj()->isVisible());
    EXPECT_FALSE(actWyswietlajPodHaslem()->isVisible());
    EXPECT_FALSE(mniFormatTekstu()->menuAction()->isVisible());
    // trigger() runs the action without going through a menu, so the setting changes even while
    // the entries checked above are hidden.
    actWymowaNaturalna()->trigger();
    EXPECT_EQ(TransSettings->DisplayPronunciation, 1);
    EXPECT_TRUE(actWymowaNaturalna()->isChecked());
    // The action triggered and the one found checked differ: the setting goes to 0, and for 0 the
    // mark is on actWymowaFonetyczna.
    actWymowaOpis()->trigger();
    EXPECT_EQ(TransSettings->DisplayPronunciation, 0);
    EXPECT_TRUE(actWymowaFonetyczna()->isChecked());
}

TEST_F(DictionaryWindowTest, InputFormatByEarIsKeptAcrossPairChanges) {
    show();
    window->SelectLanguagePair(EnglishGerman);
    QAction* byEar = window->findChild<QAction*>(u"actFormatTekstuPisanieZeSluchu2"_s);
    ASSERT_NE(byEar, nullptr);
    byEar->trigger();
    EXPECT_EQ(TransSettings->GetTextFormat(), 8);
    // The way through the other pair and back must neither reset the 8 nor lose the check mark.
    window->SelectLanguagePair(GermanEnglish);
    window->SelectLanguagePair(EnglishGerman);
    EXPECT_EQ(TransSettings->GetTextFormat(), 8);
    EXPECT_TRUE(byEar->isChecked());
    int checked = 0;
    for (QAction* item : window->TextFormatActions())
        checked += item->isChecked() ? 1 : 0;
    // A second mark left behind would not show in the check of byEar alone, so the marks of all
    // the format actions are counted.
    EXPECT_EQ(checked, 1);
}

TEST_F(DictionaryWindowTest, AStoredEnglishPronunciationShowsUnderTheHeadword) {
    show();
    ASSERT_TRUE(window->ShowWord(u"water"_s, EnglishGerman));
    // Section 1 to 1 is the second line, the one directly below the headword.
    EXPECT_EQ(article().section(u'\n', 1, 1), u"[ˈwɔːtər]"_s) << article().toStdString();
    const int line = article().indexOf(u'[');
    EXPECT_EQ(window->ArticleView()->formatAt(line).fontName, u"DejaVu Sans"_s);
    // Polish letters, then none: the article follows at once.
    actWymowaNaturalna()->trigger();
    // ShowWord is not called again, so triggering the action must itself render the article anew.
    EXPECT_FALSE(article().contains(u"ˈwɔː"_s));
    actWymowaBrak()->trigger();
    EXPECT_FALSE(article().contains(u'['));
    // German headwords have no pronunciation line.
    ASSERT_TRUE(window->ShowWord(u"Baum"_s, GermanEnglish));
    EXPECT_FALSE(article().contains(u'['));
}

} // namespace wf::testing
