/*
 * Checks three small text conversions used with dictionary data: flag values to letters and back,
 * note line breaks to a form that fits on one stored line, and category references to the
 * categories they stand for. They share no state; the expansion gets its data through a callback.
 */
#include "dictionary/archive/small_dictionaries.h"

#include <gtest/gtest.h>

#include <QHash>

namespace wf {
namespace {

TEST(NotTranslatedFlags, LettersAndValues) {
    EXPECT_EQ(NotTranslatedFlagLetters(0), u"");
    EXPECT_EQ(NotTranslatedFlagLetters(0x0001), u"W");
    EXPECT_EQ(NotTranslatedFlagLetters(0x0100), u"F");
    // The high byte gives F whether it is 1, as above, or 2, as here; converting the letters back
    // yields the flag constants, not the original number.
    EXPECT_EQ(NotTranslatedFlagLetters(0x0201), u"WF");
    EXPECT_EQ(NotTranslatedFlagsOf(u"WF"_qs), NotTranslatedFlagW | NotTranslatedFlagF);
    EXPECT_EQ(NotTranslatedFlagsOf(u" F"_qs), NotTranslatedFlagF);
    EXPECT_EQ(NotTranslatedFlagsOf(u""_qs), 0);
}

TEST(NoteLineBreaks, StoredOnOneLine) {
    const QString note = QStringLiteral("first\r\nsecond");
    const QString stored = EncodeNoteLineBreaks(note, true);
    EXPECT_EQ(stored, QStringLiteral("first\x02\x02second"));
    EXPECT_EQ(EncodeNoteLineBreaks(stored, false), note);
    // Lone breaks never reach the stored line.
    EXPECT_EQ(EncodeNoteLineBreaks(u"a\nb\rc"_qs, true), QStringLiteral("a\x02\x02"
                                                                        "b\x02\x02"
                                                                        "c"));
}

TEST(CategoryReferences, Expansion) {
    QHash<QString, QString> entries{{u"animal$"_qs, u"mammal,vertebrate"_qs},
                                    {u"pet$"_qs, u"animal$,tame"_qs},
                                    {u"self$"_qs, u"a,self$"_qs}};
    // An unknown reference yields an empty string, and the expansion then leaves that reference in
    // the line.
    const CategoriesOf of = [&](const QString& reference) { return entries.value(reference); };
    EXPECT_EQ(ExpandCategoryReferences(u"dog=animal$,pet"_qs, of), u"dog=mammal,vertebrate,pet");
    // References inside inserted text are expanded too.
    EXPECT_EQ(ExpandCategoryReferences(u"cat=pet$"_qs, of), u"cat=mammal,vertebrate,tame");
    // A reference to itself is expanded once and then stays.
    EXPECT_EQ(ExpandCategoryReferences(u"self$=a,self$"_qs, of), u"self$=a,a,self$");
    EXPECT_EQ(ExpandCategoryReferences(u"x=self$"_qs, of), u"x=a,self$");
    // A bare "$", an unknown reference and a line without "=" stay.
    EXPECT_EQ(ExpandCategoryReferences(u"x=$,unknown$,b"_qs, of), u"x=$,unknown$,b");
    EXPECT_EQ(ExpandCategoryReferences(u"animal$"_qs, of), u"animal$");
}

} // namespace
} // namespace wf
