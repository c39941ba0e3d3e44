// Copying the dictionary article without its hidden text: the selection moved over the cut ranges, the
// clipboard only with feature 0, a target always; and the reverse-direction key found by its position.

#include "dictionary_window_fixture.h"

#include "translator/dictionary-window/article_copy.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTextCursor>

namespace wf::testing {
namespace {

using namespace Qt::StringLiterals;

// "0123456789ABCDEFGHIJ" with 5..8 and 12..15 hidden.
const QList<QPair<int, int>> TwoRanges = {{5, 8}, {12, 15}};

TEST(ArticleCopySelection, MovesTheSelectionOverTheHiddenRanges) {
    struct Case {
        const char* name;
        int length;
        int start;
        TArticleSelection expected;
    };
    // Both the input and TArticleSelection give the length first, then the start. Each range cuts
    // three positions, so a start at 16 moves to 10. With length 10 from 6 the selection covers 6
    // to 16: 8 to 12 and 15 to 16 stay, which makes 5 positions, and the start moves to 5, where
    // the first range began. A selection wholly inside a range gives a negative length, not 0.
    const Case cases[] = {
        {"before both", 3, 0, {3, 0}},
        {"ending where the first begins", 5, 0, {5, 0}},
        {"after both", 3, 16, {3, 10}},
        {"starting where the second ends", 2, 15, {2, 9}},
        {"spanning the first", 6, 3, {3, 3}},
        {"spanning both", 18, 1, {12, 1}},
        {"starting inside the first", 4, 6, {2, 5}},
        {"ending inside the first", 4, 3, {2, 3}},
        {"wholly inside the first", 1, 6, {-1, 5}},
        {"starting inside the first, spanning the second", 10, 6, {5, 5}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SelectionWithoutHidden(TwoRanges, c.length, c.start), c.expected) << c.name;
    }
    // A range that is empty or ends before it begins must cut nothing, so length and start come
    // back unchanged.
    EXPECT_EQ(SelectionWithoutHidden({{7, 7}, {9, 4}}, 3, 8), (TArticleSelection{3, 8})) << "empty ranges";
}

class ArticleCopyTest : public ::testing::Test {
protected:
    // The product record is global to the process. Each test keeps it here and TearDown puts it
    // back, otherwise a changed feature 0 would reach the tests that run later.
    void SetUp() override {
        saved = CurrentAppConst();
        source.setPlainText(u"0123456789ABCDEFGHIJ"_s);
    }
    void TearDown() override { SetAppConst(saved, {}); }
    void setFeature0(bool on) {
        TOBWAppConst record = saved;
        record.Features.set(0, on);
        SetAppConst(record, {});
    }
    // Seeds the clipboard with a known text, so that "before" in the result means the copy left
    // the clipboard alone. The null target is what sends the text to the clipboard.
    QString copied(int length, int start, const QList<QPair<int, int>>& hidden = TwoRanges) {
        QGuiApplication::clipboard()->setText(u"before"_s);
        CopyArticleText(&source, hidden, &scratch, nullptr, length, start);
        return QGuiApplication::clipboard()->text();
    }

    TOBWAppConst saved;
    QTextEdit source;
    QTextEdit scratch;
    QTextEdit target;
};

TEST_F(ArticleCopyTest, TheClipboardGetsTheSelectionOnlyWithFeature0) {
    setFeature0(false);
    EXPECT_EQ(copied(18, 1), u"before"_s);
    setFeature0(true);
    // Positions 1 to 19 are selected; 5, 6, 7 and C, D, E fall into the hidden ranges, which
    // leaves 12 of the 18 characters.
    EXPECT_EQ(copied(18, 1), u"123489ABFGHI"_s);
    EXPECT_EQ(copied(4, 6), u"89"_s) << "a selection starting inside a range starts at its end";
    EXPECT_EQ(copied(1, 6), u"before"_s) << "a selection wholly hidden copies nothing";
    // The scratch edit must not keep article text after the copies.
    EXPECT_TRUE(scratch.toPlainText().isEmpty());
}

TEST_F(ArticleCopyTest, ATargetGetsTheWholeArticleWithoutFeature0) {
    setFeature0(false);
    // Length 0 with start 0 stands for the whole article here, not for an empty selection.
    EXPECT_TRUE(CopyArticleText(&source, TwoRanges, &scratch, &target, 0, 0));
    EXPECT_EQ(target.toPlainText(), u"0123489ABFGHIJ"_s);
}

TEST_F(ArticleCopyTest, CombiningMarksAndParagraphEndsCountAsTheArticleCountsThem) {
    setFeature0(true);
    // "e" + U+0301 is two positions; the paragraph end one.
    source.setPlainText(u"cafe\u0301 [n]\nsecond {x} line"_s);
    // The ranges are taken from the edit's own plain text, where " [n]" is 5 to 9 and " {x}" is 16
    // to 20. The nine positions from 3 end at 12: the e with its accent, the hidden code, the
    // paragraph end and "se".
    const QString text = source.toPlainText();
    const int code = int(text.indexOf(u" [n]"_s));
    const int mark = int(text.indexOf(u" {x}"_s));
    const QList<QPair<int, int>> hidden = {{code, code + 4}, {mark, mark + 4}};
    EXPECT_EQ(copied(int(text.size()), 0, hidden), u"cafe\u0301\nsecond line"_s);
    EXPECT_EQ(copied(9, 3, hidden), u"e\u0301\nse"_s);
    EXPECT_TRUE(CopyArticleText(&source, hidden, &scratch, &target, 0, 0));
    EXPECT_EQ(target.toPlainText(), u"cafe\u0301\nsecond line"_s);
}

class DictionaryCopyCommandsTest : public DictionaryWindowTest {
protected:
    void selectAllOfArticle() {
        redSlownik()->setFocus();
        QTextCursor cursor = redSlownik()->textCursor();
        cursor.select(QTextCursor::Document);
        redSlownik()->setTextCursor(cursor);
    }
    void showAnArticle() {
        show();
        type(u"house"_s);
        ASSERT_FALSE(article().isEmpty());
    }
};

TEST_F(DictionaryCopyCommandsTest, WithoutFeature0NothingIsCopiedAndNoSelectionStays) {
    showAnArticle();
    QGuiApplication::clipboard()->setText(u"before"_s);
    selectAllOfArticle();
    // Checked before any command runs: the selection is already gone once the cursor is set, so
    // the copy actions below start without one.
    EXPECT_FALSE(redSlownik()->textCursor().hasSelection());
    actEditCopy()->trigger();
    actEditCopy2()->trigger();
    actKopiujHaslo()->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"before"_s);
    // Printing's copy into a document still works.
    QTextEdit print;
    EXPECT_TRUE(window->CopyArticleText(&print, 0, 0));
    EXPECT_FALSE(print.toPlainText().isEmpty());
}

class DictionaryCopyWithFeature0Test : public DictionaryCopyCommandsTest {
protected:
    void changeRecord(TOBWAppConst& record) override { record.Features.set(0); }
};

TEST_F(DictionaryCopyWithFeature0Test, TheCopyCommandsLeaveOutTheHiddenRanges) {
    showAnArticle();
    QString visible = article();
    // Cuts from the last range to the first, because each removal shifts the text behind it. With
    // 5 to 8 cut first, a range at 12 to 15 would already lie at 9 to 12.
    for (auto it = window->ArticleHiddenRanges().crbegin(); it != window->ArticleHiddenRanges().crend(); ++it)
        visible.remove(it->first, it->second - it->first);
    actKopiujHaslo()->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), visible);
    // Without this reset the text left by the previous command would satisfy the last check even
    // if actEditCopy did nothing.
    QGuiApplication::clipboard()->setText(u"before"_s);
    selectAllOfArticle();
    EXPECT_TRUE(redSlownik()->textCursor().hasSelection());
    actEditCopy()->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), visible);
}

TEST_F(DictionaryCopyCommandsTest, TheReverseKeyIsFoundByItsPosition) {
    show();
    const int pair = window->CurrentPair();
    // A German layout: the key left of 1 gives "^" (dead circumflex), X keycode 49.
    QKeyEvent german(QEvent::KeyPress, Qt::Key_Dead_Circumflex, Qt::AltModifier, 49, 0, 0, u"^"_s);
    QCoreApplication::sendEvent(edtSzukajZew(), &german);
    EXPECT_EQ(window->CurrentPair(), ReverseLanguagePair(pair));
    // This event has no scan code, so only the key value can identify it. The second reversal
    // brings the first pair back.
    QKeyEvent grave(QEvent::KeyPress, Qt::Key_QuoteLeft, Qt::AltModifier, 0, 0, 0, u"`"_s);
    QCoreApplication::sendEvent(edtSzukajZew(), &grave);
    EXPECT_EQ(window->CurrentPair(), pair);
    // Keycode 10 is the 1 key, the neighbour of 49; Alt with it must leave the pair as it is.
    QKeyEvent other(QEvent::KeyPress, Qt::Key_1, Qt::AltModifier, 10, 0, 0, u"1"_s);
    QCoreApplication::sendEvent(edtSzukajZew(), &other);
    EXPECT_EQ(window->CurrentPair(), pair);
}

} // namespace
} // namespace wf::testing
