// Commands of the dictionary window's menus: the word-list font, the user dictionary's rows in the word
// list, the menus' texts.

#include "tests/translator/dictionary-window/dictionary_window_fixture.h"

#include <QAction>
#include <QMenu>

namespace wf::testing {
namespace {

using namespace Qt::StringLiterals;

class DictionaryCommandsTest : public DictionaryWindowListTest {
protected:
    void SetUp() override {
        DictionaryWindowListTest::SetUp();
        if (HasFailure()) return;
        window->resize(500, 400);
        show();
        window->SelectLanguagePair(EnglishGerman);
        settle();
    }
};

TEST_F(DictionaryCommandsTest, ALargerWordListFontLowersTheRowsOnViewAndKeepsTheSelection) {
    const int before = window->WordList->VisibleRows();
    ASSERT_GT(before, 4);
    window->SelectRow(before - 2);
    const QString selected = selectedRowText();
    int offeredSize = 0;
    window->ChooseFont = [&](QFont& font, bool effects) {
        EXPECT_FALSE(effects) << "the word-list font is chosen without effects";
        offeredSize = font.pointSize();
        font.setPointSize(font.pointSize() * 2);
        return true;
    };
    window->actCzcionkaListySlow->trigger();
    settle();
    EXPECT_GT(offeredSize, 0);
    EXPECT_EQ(TransSettings->FontWordlist.Size, offeredSize * 2);
    EXPECT_LT(window->WordList->VisibleRows(), before);
    EXPECT_EQ(selectedRowText(), selected) << "the selected entry stays on view";
    // Cancelling changes nothing.
    window->ChooseFont = [](QFont& font, bool) {
        font.setPointSize(40);
        return false;
    };
    window->actCzcionkaListySlow->trigger();
    EXPECT_EQ(TransSettings->FontWordlist.Size, offeredSize * 2);
}

TEST_F(DictionaryCommandsTest, TheUserDictionarysRowsAreToggled) {
    ASSERT_TRUE(window->actWyswietlajSlownikUzytkownika->isVisible());
    ASSERT_TRUE(window->actWyswietlajSlownikUzytkownika->isChecked());
    EXPECT_TRUE(allRows().contains(u"house  [user dict.]"_s));
    window->actWyswietlajSlownikUzytkownika->trigger();
    settle();
    EXPECT_FALSE(window->actWyswietlajSlownikUzytkownika->isChecked());
    EXPECT_FALSE(allRows().contains(u"house  [user dict.]"_s));
    EXPECT_TRUE(allRows().contains(u"house"_s));
    window->actWyswietlajSlownikUzytkownika->trigger();
    settle();
    EXPECT_TRUE(allRows().contains(u"house  [user dict.]"_s));
}

TEST_F(DictionaryCommandsTest, TheMenusCarryTheirTexts) {
    EXPECT_EQ(window->actDodajSlowo->text(), u"&Add to dictionary"_s);
    EXPECT_EQ(window->actDodajSlowo->shortcut(), QKeySequence(Qt::Key_F10));
    EXPECT_EQ(window->actCzcionkaSlownika->text(), u"&Dictionary font..."_s);
    EXPECT_EQ(window->mniWyswietlajSlowniki->title(), u"Display dictionaries"_s);
    EXPECT_FALSE(window->actKopiujHaslo->isVisible()) << "copy entry belongs to the dictionary program";
    EXPECT_EQ(window->actEditCopy->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
    EXPECT_EQ(window->actEditCopy2->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Insert));
}

} // namespace
} // namespace wf::testing

#include "platform/desktop_services.h"

namespace wf::testing {
namespace {

TEST_F(DictionaryCommandsTest, TheWikipediaItemsOpenTheSearchTextEncoded) {
    RecordingShellLauncher launcher;
    InstallShellLauncher(&launcher);
    const QList<QAction*> items = window->mniWikipedia->actions();
    ASSERT_GE(items.size(), 2);
    EXPECT_EQ(items[0]->text(), u"Open in Wikipedia (current)"_s);
    window->edtSzukajZew->setText(u"rock & roll #1/2"_s);
    items[0]->trigger();
    InstallShellLauncher(nullptr);
    ASSERT_EQ(launcher.Urls.size(), 1u);
    const QByteArray sent = launcher.Urls[0].toEncoded();
    EXPECT_TRUE(sent.startsWith("https://en.wikipedia.org/wiki/")) << sent.constData();
    const QByteArray path = sent.mid(int(qstrlen("https://en.wikipedia.org/wiki/")));
    EXPECT_FALSE(path.contains('&') || path.contains('#') || path.contains('/')) << path.constData();
    EXPECT_EQ(QUrl::fromPercentEncoding(path), u"rock & roll #1/2"_s);
}

} // namespace
} // namespace wf::testing
