#include "morphology/form_memo.h"

#include "tests/qstring_printer.h"

#include <gtest/gtest.h>

#include <iterator>

namespace wf::form_memo_test {

namespace {

using namespace Qt::StringLiterals;

// A memory of at most 8 forms, keyed by two texts and two numbers.
using Memo = TFormMemo<QString, 2, 8>;

Memo::Key keyOf(const QString& first, const QString& second, int a, int b) {
    return Memo::Key{first, second, {a, b}};
}

QString formOf(const Memo::Key& key) {
    return key.First + u'|' + key.Second + u'|' + QString::number(key.Values[0]) + u'|' +
           QString::number(key.Values[1]);
}

// The form of the key, counting the forms made.
QString ask(Memo& memo, const Memo::Key& key, int& made) {
    return memo.get(key, [&] {
        ++made;
        return formOf(key);
    });
}

} // namespace

// Keys that differ in one text or number have forms of their own; a form asked again is not made again
// until the memory, full, starts afresh; then every form is its key's again.
TEST(FormMemory, KeepsEachKeysFormAndStartsAfreshWhenFull) {
    const Memo::Key keys[] = {
        keyOf(u"Haus"_s, QString(), 1, 2), keyOf(u"Haus"_s, QString(), 2, 1), keyOf(u"Haus"_s, u"x"_s, 1, 2),
        keyOf(u"Hau"_s, QString(), 1, 2),  keyOf(QString(), QString(), 0, 0), keyOf(u"Haus"_s, QString(), 1, 3),
    };
    Memo memo;
    int made = 0;
    for (int round = 0; round < 2; ++round)
        for (const Memo::Key& key : keys)
            EXPECT_EQ(ask(memo, key, made), formOf(key)) << "round " << round;
    EXPECT_EQ(made, int(std::size(keys)));

    // More other keys than the memory keeps: it starts afresh, and nothing asked gives another key's form.
    for (int n = 0; n < 20; ++n) {
        const Memo::Key other = keyOf(u"Tisch"_s, QString(), n, n % 3);
        EXPECT_EQ(ask(memo, other, made), formOf(other));
    }
    for (const Memo::Key& key : keys)
        EXPECT_EQ(ask(memo, key, made), formOf(key));
    EXPECT_GT(made, int(std::size(keys)) + 20);
}

// A form whose making asks the memory for other forms (enough to make it start afresh) is kept as its own.
TEST(FormMemory, FormMadeWhileTheMemoryFillsIsKept) {
    Memo memo;
    int made = 0;
    const Memo::Key outer = keyOf(u"Mann"_s, QString(), 1, 1);
    const QString form = memo.get(outer, [&] {
        for (int n = 0; n < 11; ++n)
            ask(memo, keyOf(u"Frau"_s, QString(), n, 0), made);
        return formOf(outer);
    });
    EXPECT_EQ(form, formOf(outer));
    const int before = made;
    EXPECT_EQ(ask(memo, outer, made), formOf(outer));
    EXPECT_EQ(made, before);
    EXPECT_EQ(ask(memo, keyOf(u"Frau"_s, QString(), 10, 0), made), formOf(keyOf(u"Frau"_s, QString(), 10, 0)));
}

// Many forms kept (their slots probed past one another and round the end of the table) are all found
// again, none made twice.
TEST(FormMemory, ManyFormsAreAllFoundAgain) {
    TFormMemo<QString, 1, 4096> memo;
    int made = 0;
    const auto formAt = [&](int n) {
        return memo.get({QString::number(n % 97), QString(), {n}}, [&] {
            ++made;
            return QString::number(n);
        });
    };
    for (int n = 0; n < 3000; ++n)
        ASSERT_EQ(formAt(n), QString::number(n));
    for (int n = 2999; n >= 0; --n)
        ASSERT_EQ(formAt(n), QString::number(n));
    EXPECT_EQ(made, 3000);
}

} // namespace wf::form_memo_test
