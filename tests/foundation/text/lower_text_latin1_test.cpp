// LowerText on Latin-1 text takes a short path without the case tables: it must lower exactly as the
// Unicode mapping does, keep lengths, and leave texts beyond Latin-1 to the full mapping.

#include "foundation/language/language_table.h"
#include "foundation/text/letter_classes.h"

#include <gtest/gtest.h>

#include <QString>

namespace wf::lower_text_latin1_test {
using namespace Qt::StringLiterals;

TEST(LowerTextLatin1, EveryLatin1CharacterLowersAsTheUnicodeMapping) {
    for (char16_t c = 1; c < 0x100; ++c) {
        const QString one(QChar{c});
        const QString expected = QChar(c).toLower();
        EXPECT_EQ(LowerText(one), expected) << "U+" << std::hex << int(c);
        EXPECT_EQ(LowerText(u"ab"_s + one + u"Z"_s), u"ab"_s + expected + u"z"_s) << "U+" << std::hex << int(c);
    }
}

TEST(LowerTextLatin1, MixedTextsKeepTheirLengthAndUnmappedCharacters) {
    const struct {
        QString in;
        QString out;
    } rows[] = {
        {u"Haustürschlüssel"_s, u"haustürschlüssel"_s},
        {u"STRAßE"_s, u"straße"_s},
        {u"ÄÖÜ×ÀÞ"_s, u"äöü×àþ"_s},
        {u"already lower"_s, u"already lower"_s},
        {u"ŁÓDŹ"_s, u"łódź"_s},           // beyond Latin-1: the full mapping
        {u"ΣΟΦΙΑ Ärger"_s, u"σοφια ärger"_s}, // one to one, no final sigma
        {u"İSTANBUL"_s, u"İstanbul"_s},  // a mapping of another length keeps the character
        {QString(), QString()},
    };
    for (const auto& row : rows)
        EXPECT_EQ(LowerText(row.in), row.out) << qPrintable(row.in);
    EXPECT_EQ(LowerText(u"BIG"_s, LanguageTurkish), u"bıg"_s);
}

} // namespace wf::lower_text_latin1_test
