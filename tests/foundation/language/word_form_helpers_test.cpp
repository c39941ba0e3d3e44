/*
 * Checks word-form helpers with fixed pairs of input and output: umlauting a German word,
 * shortening an inflected form to an ending note, putting an opening mark before Spanish text, and
 * counting syllables. The helpers take strings and, where the rules differ, a language number, and
 * the tests share no state.
 */
#include "foundation/language/word_form_helpers.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

using namespace Qt::StringLiterals;

TEST(WordFormHelpers, UmlautLastVowel) {
    EXPECT_EQ(UmlautLastVowel(u"Haus"_qs), u"Häus"_qs);
    // A doubled vowel shrinks to one umlaut, while in "Haus" above the a changes and the u stays.
    EXPECT_EQ(UmlautLastVowel(u"Saal"_qs), u"Säl"_qs);
    EXPECT_EQ(UmlautLastVowel(u"Aal"_qs), u"Äl"_qs);
    EXPECT_EQ(UmlautLastVowel(u"Buch"_qs), u"Büch"_qs);
    EXPECT_EQ(UmlautLastVowel(u"Wort"_qs), u"Wört"_qs);
    EXPECT_EQ(UmlautLastVowel(u"Mann"_qs), u"Männ"_qs);
    EXPECT_EQ(UmlautLastVowel(u"HAUS"_qs), u"HÄUS"_qs);
    EXPECT_EQ(UmlautLastVowel(u"UHR"_qs), u"ÜHR"_qs);
    EXPECT_EQ(UmlautLastVowel(u"Kind"_qs), u"Kind"_qs);
    EXPECT_EQ(UmlautLastVowel(u""_qs), u""_qs);
    EXPECT_EQ(UmlautLastVowel(u"u"_qs), u"ü"_qs);
}

TEST(WordFormHelpers, GermanEndingNote) {
    EXPECT_EQ(GermanEndingNote(u"Tag"_qs, u"Tags"_qs, u"Tages"_qs), u"-(e)s"_qs);
    EXPECT_EQ(GermanEndingNote(u"Tag"_qs, u"Tages"_qs, u"Tags"_qs), u"-(e)s"_qs);
    EXPECT_EQ(GermanEndingNote(u"Tag"_qs, u"Tage"_qs, u""_qs), u"-e"_qs);
    // The colon in "-:er" says that the stem vowel takes an umlaut; what follows it is the new
    // ending.
    EXPECT_EQ(GermanEndingNote(u"Mann"_qs, u"Männer"_qs, u""_qs), u"-:er"_qs);
    EXPECT_EQ(GermanEndingNote(u"Fuß"_qs, u"Füße"_qs, u""_qs), u"-:e"_qs);
    // The note also covers the final ß: "Flu" is the common part, so "-sses" rebuilds "Flusses".
    EXPECT_EQ(GermanEndingNote(u"Fluß"_qs, u"Flusses"_qs, u""_qs), u"-sses"_qs);
    EXPECT_EQ(GermanEndingNote(u"Fluß"_qs, u"Flüsse"_qs, u""_qs), u"-:sse"_qs);
    EXPECT_EQ(GermanEndingNote(u"Haus"_qs, u"Häuser"_qs, u""_qs), u"-:er"_qs);
    EXPECT_EQ(GermanEndingNote(u"gehen"_qs, u"ging"_qs, u""_qs), u"ging"_qs);
    // Too little is shared here, so the whole form stands in place of an ending.
    EXPECT_EQ(GermanEndingNote(u"Fuß"_qs, u"Fahrt"_qs, u""_qs), u"Fahrt"_qs);
    EXPECT_EQ(GermanEndingNote(u"Tag"_qs, u""_qs, u"Tage"_qs), u""_qs);
}

TEST(WordFormHelpers, SpanishOpeningMarks) {
    EXPECT_EQ(AddSpanishOpeningMark(u"Qué pasa?"_qs, u'?', 5), u"¿Qué pasa?"_qs);
    EXPECT_EQ(AddSpanishOpeningMark(u"¿Qué pasa?"_qs, u'?', 5), u"¿Qué pasa?"_qs);
    EXPECT_EQ(AddSpanishOpeningMark(u"Hola"_qs, u'!', 5), u"¡Hola"_qs);
    EXPECT_EQ(AddSpanishOpeningMark(u"Hola."_qs, u'.', 5), u"Hola."_qs);
    EXPECT_EQ(AddSpanishOpeningMark(u"What?"_qs, u'?', 1), u"What?"_qs);
}

TEST(WordFormHelpers, CountSyllables) {
    EXPECT_EQ(CountSyllables(u"table"_qs, 1), 2);
    EXPECT_EQ(CountSyllables(u"oiseau"_qs, 3), 4);
    EXPECT_EQ(CountSyllables(u"Haus"_qs, 2), 1);
    EXPECT_EQ(CountSyllables(u"Straßenbahn"_qs, 2), 3);
    EXPECT_EQ(CountSyllables(u"aaa"_qs, 8), 3); // Russian counts every vowel letter
    // Neighbouring vowels count as one syllable here, so "aa" gives 1, against 3 for "aaa" under
    // language 8.
    EXPECT_EQ(CountSyllables(u"kaa"_qs, 2), 1);
    EXPECT_EQ(CountSyllables(u"coração"_qs, 6), 3); // vowels of the language table
    EXPECT_EQ(CountSyllables(u"nihon"_qs, 15), 0);
    EXPECT_EQ(CountSyllables(u""_qs, 1), 0);
}

} // namespace
} // namespace wf
