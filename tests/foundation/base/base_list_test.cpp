/*
 * Exercises the ownership and index rules of an item-owning list through small subclasses that
 * record what is freed or control what can be created. Indexes run from 0 to Count - 1, insertion
 * also takes Count, and a refused call returns -1, false or null and leaves the list as it was.
 * Assignment replaces the target's items with deep copies, so later changes on one side must not
 * show on the other. The integer list is held to the same rules, with value look-up and in-place
 * addition on top.
 */
#include "foundation/base/base_list.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <climits>
#include <vector>

namespace wf {
namespace {

// An item with a deep part (a string list) and a record of the items freed, in order.
struct Note {
    QString title;
    QStringList lines;
};

// A list of notes that reports each freed title to a vector of the caller. The destructor has to
// call Clear itself: once the base destructor runs, this class's part is gone and a virtual call
// no longer reaches this FreeItem.
class NoteList : public TOBWBaseList<Note> {
public:
    // The vector is borrowed and must outlive the list, since destruction still writes to it; null
    // switches the record off.
    explicit NoteList(std::vector<QString>* freed = nullptr) : FFreed(freed) {}
    ~NoteList() override { Clear(); }

    int AddNote(const QString& title) {
        const int index = Add();
        GetItem(index)->title = title;
        return index;
    }

protected:
    void FreeItem(Note* item) override {
        // The title is copied out before the delete, as the item is gone afterwards.
        if (FFreed) FFreed->push_back(item->title);
        delete item;
    }

private:
    std::vector<QString>* FFreed;
};

QStringList titles(const NoteList& list) {
    QStringList result;
    for (int i = 0; i < list.Count(); ++i)
        result << list.GetItem(i)->title;
    return result;
}

TEST(TOBWBaseList, ClearFreesItemsFirstToLast) {
    std::vector<QString> freed;
    NoteList list(&freed);
    // Clearing an empty list is allowed and frees nothing.
    list.Clear();
    EXPECT_TRUE(freed.empty());
    list.AddNote("a");
    list.AddNote("b");
    list.AddNote("c");
    list.Clear();
    EXPECT_EQ(freed, (std::vector<QString>{"a", "b", "c"}));
    EXPECT_EQ(list.Count(), 0);
}

TEST(TOBWBaseList, DestructionFreesRemainingItems) {
    // Declared outside the inner scope so that it can be read after the list has been destroyed.
    std::vector<QString> freed;
    {
        NoteList list(&freed);
        list.AddNote("x");
        list.AddNote("y");
    }
    EXPECT_EQ(freed, (std::vector<QString>{"x", "y"}));
}

TEST(TOBWBaseList, OutOfRangeAccessIsRefused) {
    std::vector<QString> freed;
    NoteList list(&freed);
    EXPECT_EQ(list.GetItem(0), nullptr);
    EXPECT_FALSE(list.Delete(0));
    list.AddNote("a");
    list.AddNote("b");
    // With two items, 0 and 1 are valid: -1 and 2 lie just outside, and INT_MIN and INT_MAX would
    // expose overflow in the index arithmetic. Exchange gets the bad index on either side.
    for (int index : {-1, 2, 3, INT_MIN, INT_MAX}) {
        EXPECT_EQ(list.GetItem(index), nullptr) << index;
        EXPECT_FALSE(list.Delete(index)) << index;
        EXPECT_FALSE(list.Exchange(0, index)) << index;
        EXPECT_FALSE(list.Exchange(index, 1)) << index;
    }
    // Insert takes 0 to Count, so with two items 2 would still append while 3 is refused.
    EXPECT_EQ(list.Insert(3), -1);
    EXPECT_EQ(list.Insert(-1), -1);
    EXPECT_EQ(titles(list), (QStringList{"a", "b"}));
    EXPECT_TRUE(freed.empty());
}

TEST(TOBWBaseList, InsertDeleteAndExchange) {
    std::vector<QString> freed;
    NoteList list(&freed);
    list.AddNote("b");
    // The new blank item takes place 0 and "b" moves up to 1, which is why the next append returns
    // 2.
    EXPECT_EQ(list.Insert(0), 0);
    list.GetItem(0)->title = "a";
    EXPECT_EQ(list.Insert(list.Count()), 2); // Count appends
    list.GetItem(2)->title = "c";
    EXPECT_EQ(titles(list), (QStringList{"a", "b", "c"}));

    EXPECT_TRUE(list.Exchange(0, 2));
    EXPECT_EQ(titles(list), (QStringList{"c", "b", "a"}));
    // Exchanging an item with itself counts as success and changes nothing.
    EXPECT_TRUE(list.Exchange(1, 1));

    // From c, b, a the middle item is freed and the gap closes, so "a" moves from 2 to 1.
    EXPECT_TRUE(list.Delete(1));
    EXPECT_EQ(freed, (std::vector<QString>{"b"}));
    EXPECT_EQ(titles(list), (QStringList{"c", "a"}));
}

TEST(TOBWBaseList, AssignCopiesDeeply) {
    NoteList source;
    source.AddNote("one");
    source.GetItem(0)->lines << "first line";
    source.AddNote("two");

    std::vector<QString> freed;
    NoteList target(&freed);
    target.AddNote("old");
    ASSERT_TRUE(target.Assign(source));
    // The target's former item is released through its own FreeItem, not dropped.
    EXPECT_EQ(freed, (std::vector<QString>{"old"}));
    EXPECT_EQ(titles(target), (QStringList{"one", "two"}));
    EXPECT_EQ(target.GetItem(0)->lines, QStringList{"first line"});
    EXPECT_NE(target.GetItem(0), source.GetItem(0));

    // Editing both copies would show in the source if an item or its string list were shared.
    target.GetItem(0)->lines << "second line";
    target.GetItem(1)->title = "changed";
    EXPECT_EQ(source.GetItem(0)->lines, QStringList{"first line"});
    EXPECT_EQ(source.GetItem(1)->title, "two");

    // Freeing the old items before copying would destroy the source here, so self-assignment must
    // keep the contents, edits included.
    EXPECT_TRUE(target.Assign(target));
    EXPECT_EQ(titles(target), (QStringList{"one", "changed"}));

    NoteList empty;
    EXPECT_TRUE(target.Assign(empty));
    EXPECT_EQ(target.Count(), 0);
}

// Items without a default constructor or copy: the list refuses rather than inventing them.
struct Fixed {
    explicit Fixed(int v) : value(v) {}
    Fixed(const Fixed&) = delete;
    Fixed& operator=(const Fixed&) = delete;
    int value;
};

// A list whose item creation can be switched: CreateItem gives null until makeItems is set, then
// an item holding 7.
class FixedList : public TOBWBaseList<Fixed> {
public:
    bool makeItems = false;

protected:
    Fixed* CreateItem() override { return makeItems ? new Fixed(7) : nullptr; }
};

TEST(TOBWBaseList, ItemsThatCannotBeMadeOrCopied) {
    FixedList list;
    EXPECT_EQ(list.Add(), -1);
    EXPECT_EQ(list.Count(), 0);
    list.makeItems = true;
    EXPECT_EQ(list.Add(), 0);
    EXPECT_EQ(list.GetItem(0)->value, 7);

    FixedList copy;
    // With creation switched on here as well, the refusal comes from the missing copy constructor,
    // not from CreateItem.
    copy.makeItems = true;
    EXPECT_FALSE(copy.Assign(list));
}

TEST(TIntList, AddInsertAndIndexOf) {
    TIntList list;
    EXPECT_EQ(list.IndexOf(0), -1);
    EXPECT_EQ(list.Add(5), 0);
    EXPECT_EQ(list.Add(9), 1);
    EXPECT_EQ(list.Add(5), 2);
    EXPECT_EQ(list.IndexOf(5), 0); // the lower of two
    EXPECT_EQ(list.IndexOf(9), 1);
    EXPECT_EQ(list.IndexOf(4), -1);

    EXPECT_EQ(list.Add(), 3); // a plain new item holds 0
    EXPECT_EQ(list.GetItem(3)->Value, 0);

    // The list 5, 9, 5, 0 becomes -3, 5, 9, 5, 0, so Count is 5 and the next insertion lands at 5.
    // After that Count is 6, and 7 is one too far.
    EXPECT_EQ(list.Insert(0, -3), 0);
    EXPECT_EQ(list.Insert(list.Count(), 42), 5);
    EXPECT_EQ(list.Insert(7, 1), -1);
    EXPECT_EQ(list.Insert(-1, 1), -1);
    ASSERT_EQ(list.Count(), 6);
    std::vector<int> values;
    for (int i = 0; i < list.Count(); ++i)
        values.push_back(list.GetItem(i)->Value);
    EXPECT_EQ(values, (std::vector<int>{-3, 5, 9, 5, 0, 42}));
    EXPECT_EQ(list.GetItem(6), nullptr);
}

TEST(TIntList, AddToAndAssign) {
    TIntList list;
    list.Add(1);
    list.Add(2);
    EXPECT_TRUE(list.AddTo(1, 10));
    EXPECT_EQ(list.GetItem(1)->Value, 12);
    // Two items end at index 1, so 2 is refused and nothing is added.
    EXPECT_FALSE(list.AddTo(2, 10));
    EXPECT_FALSE(list.AddTo(-1, 10));

    list.GetItem(0)->Value = INT_MAX;
    EXPECT_TRUE(list.AddTo(0, 1)); // wraps, as a 32-bit counter does
    EXPECT_EQ(list.GetItem(0)->Value, INT_MIN);

    TIntList copy;
    copy.Add(99);
    ASSERT_TRUE(copy.Assign(list));
    ASSERT_EQ(copy.Count(), 2);
    EXPECT_EQ(copy.GetItem(1)->Value, 12);
    // The copy goes to 13 while the source keeps 12, so the items are separate.
    copy.AddTo(1, 1);
    EXPECT_EQ(list.GetItem(1)->Value, 12);
}

} // namespace
} // namespace wf
