// The placement rules of the dictionary window's word list, without a window: the keys, the list's own
// moves, the refresh after a resize, and the letter table.

#include "translator/dictionary-window/letter_table.h"
#include "translator/dictionary-window/word_list_model.h"

#include "foundation/language/language_table.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

using namespace Qt::StringLiterals;

// Checks the word list's placement functions and the letter table by plain values, so no widget is
// needed. A position has two parts throughout: scroll is the entry on the first line of the view
// and row is the line within the view, so the selected entry is scroll + row. WordListKey decides
// whether a key needs special treatment and gives the new pair, WordListOwnMove gives the row for
// a move inside the view, and WordListRefreshPlacement keeps the selection on view when the scroll
// or height changes. In a KeyCase the new row and scroll count only when handled is true.
struct KeyCase {
    const char* name;
    int row, scroll, visible, maximum; // the list before the key (large change = visible)
    int key;
    bool ctrl;
    bool handled;
    int newRow, newScroll; // when handled
};

TEST(WordListKeys, TableOfRowScrollVisibleMaximumAndKey) {
    // Most cases use 10 visible rows, numbered 0 to 9, and a highest scroll of 40, so the last
    // entry is 40 + 9 = 49. A page moves the scroll by 10 and is clamped: 25 - 10 = 15, but 4 - 10
    // gives 0 and 35 + 10 gives 40. Once the scroll is at its limit the key moves the row instead,
    // and when the row is at its limit too the key is not handled.
    const KeyCase cases[] = {
        {"PageUp scrolls a page, row kept", 3, 25, 10, 40, Qt::Key_PageUp, false, true, 3, 15},
        {"PageUp stops at the top", 3, 4, 10, 40, Qt::Key_PageUp, false, true, 3, 0},
        {"PageUp at the top goes to row 0", 5, 0, 10, 40, Qt::Key_PageUp, false, true, 0, 0},
        {"PageUp on the first row at the top", 0, 0, 10, 40, Qt::Key_PageUp, false, false, 0, 0},
        {"PageDown scrolls a page, row kept", 3, 5, 10, 40, Qt::Key_PageDown, false, true, 3, 15},
        {"PageDown stops at the maximum", 3, 35, 10, 40, Qt::Key_PageDown, false, true, 3, 40},
        {"PageDown at the maximum goes to the last row", 2, 40, 10, 40, Qt::Key_PageDown, false, true, 9, 40},
        {"PageDown on the last row at the maximum", 9, 40, 10, 40, Qt::Key_PageDown, false, false, 9, 40},
        {"Ctrl+End goes to the end", 2, 5, 10, 40, Qt::Key_End, true, true, 9, 40},
        {"Ctrl+End already at the end", 9, 40, 10, 40, Qt::Key_End, true, false, 9, 40},
        {"End goes to the last row on view", 2, 5, 10, 40, Qt::Key_End, false, true, 9, 5},
        {"End on the last row on view", 9, 5, 10, 40, Qt::Key_End, false, false, 9, 5},
        {"Ctrl+Home goes to the top", 4, 12, 10, 40, Qt::Key_Home, true, true, 0, 0},
        {"Ctrl+Home already at the top", 0, 0, 10, 40, Qt::Key_Home, true, false, 0, 0},
        {"Home goes to the first row on view", 4, 12, 10, 40, Qt::Key_Home, false, true, 0, 12},
        {"Home on the first row on view", 0, 12, 10, 40, Qt::Key_Home, false, false, 0, 12},
        {"Up on the first row scrolls one", 0, 12, 10, 40, Qt::Key_Up, false, true, 0, 11},
        {"Left on the first row scrolls one", 0, 12, 10, 40, Qt::Key_Left, false, true, 0, 11},
        {"Up on the first row at the top", 0, 0, 10, 40, Qt::Key_Up, false, false, 0, 0},
        {"Up inside the view is the list's own", 4, 12, 10, 40, Qt::Key_Up, false, false, 4, 12},
        {"Down on the last row scrolls one", 9, 12, 10, 40, Qt::Key_Down, false, true, 9, 13},
        {"Right on the last row scrolls one", 9, 12, 10, 40, Qt::Key_Right, false, true, 9, 13},
        {"Down on the last row at the maximum", 9, 40, 10, 40, Qt::Key_Down, false, false, 9, 40},
        {"Down inside the view is the list's own", 4, 12, 10, 40, Qt::Key_Down, false, false, 4, 12},
        {"a letter is the list's own", 4, 12, 10, 40, Qt::Key_A, false, false, 4, 12},
        {"no row selected: End goes to the last row", -1, 0, 10, 40, Qt::Key_End, false, true, 9, 0},
        {"a short list: PageDown to its last row", 0, 0, 10, 0, Qt::Key_PageDown, false, true, 9, 0},
    };
    for (const KeyCase& c : cases) {
        // The checks below share their lines across all cases, so the name is what tells a failing
        // case apart.
        SCOPED_TRACE(c.name);
        // The fifth value is the large change, the size of a page step, here equal to the visible
        // rows.
        TWordListKeyState state{c.row, c.scroll, c.visible, c.maximum, c.visible};
        const TWordListKeyStep step = WordListKey(state, c.key, c.ctrl);
        EXPECT_EQ(step.Handled, c.handled);
        // For an unhandled key the step's Row and Scroll are not checked; the table just repeats
        // the old position there.
        if (!c.handled) continue;
        EXPECT_EQ(step.Row, c.newRow);
        EXPECT_EQ(step.Scroll, c.newScroll);
    }
}

// The arguments are the row, the number of rows fetched, the rows that fit and the key. A result
// of -1 means no move, while -1 as the row means nothing is selected, from where Down goes to row
// 0.
TEST(WordListKeys, OwnMovesStayInsideTheRowsFetched) {
    EXPECT_EQ(WordListOwnMove(4, 10, 10, Qt::Key_Down), 5);
    EXPECT_EQ(WordListOwnMove(9, 10, 10, Qt::Key_Down), -1);
    EXPECT_EQ(WordListOwnMove(4, 10, 10, Qt::Key_Up), 3);
    EXPECT_EQ(WordListOwnMove(-1, 10, 10, Qt::Key_Down), 0);
    EXPECT_EQ(WordListOwnMove(2, 3, 10, Qt::Key_End), -1) << "already on the last row";
    // Ten rows fit but three were fetched, so the page stops at row 2, the last one that exists.
    EXPECT_EQ(WordListOwnMove(0, 3, 10, Qt::Key_PageDown), 2);
    EXPECT_EQ(WordListOwnMove(0, 0, 10, Qt::Key_Down), -1) << "no rows";
    EXPECT_EQ(WordListOwnMove(4, 10, 10, Qt::Key_A), -1);
}

// The arguments are the old row, the old scroll, the new scroll and the new number of visible
// rows. The entry to keep is old row + old scroll.
TEST(WordListRefresh, TheSelectedRowStaysOnView) {
    // Above the view: it becomes the first row.
    TWordListPlacement above = WordListRefreshPlacement(2, 10, 20, 8);
    EXPECT_EQ(above.Scroll, 12);
    EXPECT_EQ(above.Row, 0);
    // Inside the view: the same entry, another row index.
    TWordListPlacement inside = WordListRefreshPlacement(5, 10, 12, 8);
    EXPECT_EQ(inside.Scroll, 12);
    EXPECT_EQ(inside.Row, 3);
    // Below the view (the list got shorter): it becomes the last row.
    TWordListPlacement below = WordListRefreshPlacement(9, 10, 10, 6);
    EXPECT_EQ(below.Scroll, 14);
    EXPECT_EQ(below.Row, 5);
    // Nothing selected: nothing to keep.
    TWordListPlacement none = WordListRefreshPlacement(-1, 10, 7, 6);
    EXPECT_EQ(none.Scroll, 7);
    EXPECT_EQ(none.Row, -1);
}

TEST(LetterTable, LettersPerSourceLanguageAndTheirGlyphs) {
    EXPECT_EQ(DictionaryLetters(LanguageEnglish), u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"_s);
    EXPECT_EQ(DictionaryLetters(LanguageGerman), DictionaryLetters(LanguageEnglish));
    EXPECT_EQ(DictionaryLetters(LanguagePolish), u"ABCĆDEFGHIJKLŁMNOÓPRSŚTUVWYZŹŻ"_s);
    EXPECT_EQ(DictionaryLetters(LanguageRussian).size(), 30);
    // A language without letters and an index out of range give the same empty string, so callers
    // need no range check of their own.
    EXPECT_EQ(DictionaryLetters(LanguageChinese), QString());
    EXPECT_EQ(DictionaryLetters(-1), QString());
    EXPECT_EQ(DictionaryLetters(40), QString());
    for (int language = 0; language < LanguageCount; ++language)
        EXPECT_LE(DictionaryLetters(language).size(), 32) << language;

    // The valid glyph indexes are therefore 0 to 73, and the Turkish letter below uses the last.
    ASSERT_EQ(LiterySlownikImages().size(), 74u);
    EXPECT_EQ(LetterGlyphIndex(u"A"_s, LanguageEnglish), 0);
    // The index is a place in the shared glyph table, not in the language's alphabet: the Polish
    // letters above have no Q, yet it is found, right after P at 18.
    EXPECT_EQ(LetterGlyphIndex(u"Q"_s, LanguagePolish), 19);
    EXPECT_EQ(LetterGlyphIndex(u"Ż"_s, LanguagePolish), 31);
    // The 32 Latin glyphs take 0 to 31, so the Russian ones start at 32; 30 letters end at 61, the
    // index checked next.
    EXPECT_EQ(LetterGlyphIndex(u"A"_s, LanguageRussian), 32) << "Russian takes the Cyrillic rows";
    EXPECT_EQ(LetterGlyphIndex(u"Â"_s, LanguageRussian), 61);
    EXPECT_EQ(LetterGlyphIndex(u"Ä"_s, LanguageGerman), 63);
    EXPECT_EQ(LetterGlyphIndex(u"Ş"_s, LanguageTurkish), 73);
    // The same letter gave 63 for German, so the language takes part in the lookup as well as the
    // letter.
    EXPECT_EQ(LetterGlyphIndex(u"Ä"_s, LanguageRussian), -1) << "the Latin rows exclude Russian";
    EXPECT_EQ(LetterGlyphIndex(u"A"_s, LanguageChinese), -1);
    EXPECT_EQ(LetterGlyphIndex(u"1"_s, LanguageEnglish), -1);
}

} // namespace
} // namespace wf
