/*
 * Checks the two-way conversion between native spelling and the Latin letters used internally,
 * with fixed strings and no shared state. Russian and Arabic change script, while the other
 * languages tested swap a few accented letters. The basic functions take a language number, but
 * the wrappers and the vowel stripper take a language index. Some mappings are many-to-one, so
 * text can come back normalised.
 */
#include "foundation/language/internal_spelling.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

using namespace Qt::StringLiterals;

// These are language numbers, not indexes: Russian has index 8 and Arabic index 16, the values
// passed to the wrappers further down.
constexpr int Russian = 10;
constexpr int Arabic = 20;

TEST(InternalSpelling, RussianToScript) {
    EXPECT_EQ(TranslitToScript(u"moloko"_qs, Russian), u"молоко"_qs);
    EXPECT_EQ(TranslitToScript(u"molokó"_qs, Russian), u"молоко"_qs);
    EXPECT_EQ(TranslitToScript(u"Â"_qs, Russian), u"Я"_qs);
    EXPECT_EQ(TranslitToScript(u"ÂŠ"_qs, Russian), u"ЯШ"_qs);
    EXPECT_EQ(TranslitToScript(u"ob$ekt"_qs, Russian), u"объект"_qs);
    EXPECT_EQ(TranslitToScript(u"OB$EKT"_qs, Russian), u"ОБъЕКТ"_qs); // the signs have one (small) form
    EXPECT_EQ(TranslitToScript(u"mat'"_qs, Russian), u"мать"_qs);
    // The pair šč is converted letter by letter into шч, not into the single letter щ, which has
    // its own Latin letter ş in the other direction.
    EXPECT_EQ(TranslitToScript(u"ščuka, Ëlka!"_qs, Russian), u"шчука, Ёлка!"_qs);
    EXPECT_EQ(TranslitToScript(u"ÄÜĘ"_qs, Russian), u"ЯЮЭ"_qs);
}

TEST(InternalSpelling, RussianFromScript) {
    EXPECT_EQ(ScriptToTranslit(u"молоко"_qs, Russian), u"moloko"_qs);
    // Capital and small signs share one Latin character, so case is lost here: Ъ gives $, which
    // reads back as ъ.
    EXPECT_EQ(ScriptToTranslit(u"ъЪ"_qs, Russian), u"$$"_qs);
    EXPECT_EQ(ScriptToTranslit(u"ьЬ"_qs, Russian), u"''"_qs);
    EXPECT_EQ(ScriptToTranslit(u"Щука и Юля"_qs, Russian), u"Şuka i Űlâ"_qs);
    EXPECT_EQ(ScriptToTranslit(u"Latin"_qs, Russian), u"Latin"_qs);
}

TEST(InternalSpelling, RussianRoundTrip) {
    const QString plain = u"Ščastlivogo puti, ëžik! Ob$ëm, mat', Ěto Űla i Âša."_qs;
    EXPECT_EQ(ScriptToTranslit(TranslitToScript(plain, Russian), Russian), plain);
    // Stressed text comes back without its stress marks.
    EXPECT_EQ(ScriptToTranslit(TranslitToScript(u"molokó dÄdÜ"_qs, Russian), Russian), u"moloko dÂdŰ"_qs);
}

TEST(InternalSpelling, ArabicToScript) {
    // A word-initial alef followed by a kasra becomes alef with hamza below.
    EXPECT_EQ(TranslitToScript(u"áin"_qs, Arabic), u"\u0625\u0650\u0646"_qs);
    EXPECT_EQ(TranslitToScript(u"x áin"_qs, Arabic), u"\u062E \u0625\u0650\u0646"_qs);
    EXPECT_EQ(TranslitToScript(u"báin"_qs, Arabic), u"\u0628\u0627\u0650\u0646"_qs);
    EXPECT_EQ(TranslitToScript(u"kataba"_qs, Arabic), u"\u0643\u064E\u062A\u064E\u0628\u064E"_qs);
    // Three pairs of spellings meet in one character each: θ and ṯ, | and ʕ, ^ and â. The way back
    // has to pick one, as U+0639 gives | below.
    EXPECT_EQ(TranslitToScript(u"θṯ|ʕ^â`"_qs, Arabic), u"\u062B\u062B\u0639\u0639\u064B\u064B\u0627"_qs);
}

TEST(InternalSpelling, ArabicFromScript) {
    EXPECT_EQ(ScriptToTranslit(u"\u0625\u0650\u0646"_qs, Arabic), u"`in"_qs);
    // A word-initial plain alef or alef with hamza above becomes the grave accent too; inside a word not.
    EXPECT_EQ(ScriptToTranslit(u"\u0627\u0628 \u0623\u0628 \u0628\u0627"_qs, Arabic), u"`b `b bá"_qs);
    // Sukun marks disappear.
    EXPECT_EQ(ScriptToTranslit(u"\u0643\u0652\u062A"_qs, Arabic), u"kt"_qs);
    EXPECT_EQ(ScriptToTranslit(u"\u0639\u0651\u0670"_qs, Arabic), u"|:á"_qs);
}

TEST(InternalSpelling, SubstituteLetters) {
    // In French the internal ì stands for è and á for à, while î has no substitute and passes
    // through.
    EXPECT_EQ(ScriptToTranslit(u"très à l'île"_qs, 4), u"trìs á l'île"_qs);
    EXPECT_EQ(TranslitToScript(u"trìs á l'île"_qs, 4), u"très à l'île"_qs);
    EXPECT_EQ(ScriptToTranslit(u"naïf"_qs, 4), u"naíf"_qs);
    EXPECT_EQ(TranslitToScript(u"naíf"_qs, 4), u"naïf"_qs);
    EXPECT_EQ(ScriptToTranslit(u"così più"_qs, 5), u"cosí piú"_qs);
    EXPECT_EQ(TranslitToScript(u"cosí piú"_qs, 5), u"così più"_qs);
    EXPECT_EQ(ScriptToTranslit(u"på"_qs, 9), u"pã"_qs);
    EXPECT_EQ(TranslitToScript(u"pã"_qs, 9), u"på"_qs);
    EXPECT_EQ(ScriptToTranslit(u"dað"_qs, 17), u"daq"_qs);
    EXPECT_EQ(TranslitToScript(u"daqÍí"_qs, 17), u"daðÝý"_qs);
    // Portuguese: À -> Ä and back; Ì -> Ê; Á stays.
    EXPECT_EQ(ScriptToTranslit(u"à"_qs, 7), u"ä"_qs);
    EXPECT_EQ(TranslitToScript(u"äìá"_qs, 7), u"àêá"_qs);
    EXPECT_EQ(TranslitChar(u'Õ', false, 2), QChar(u'Ò'));
    EXPECT_EQ(TranslitChar(u'x', true, 10), QChar(u'x'));
}

TEST(InternalSpelling, WrappersByLanguageIndex) {
    EXPECT_EQ(TranslitToScriptIdx(u"da"_qs, 8), u"да"_qs);
    EXPECT_EQ(ScriptToTranslitIdx(u"да"_qs, 8), u"da"_qs);
    EXPECT_EQ(TranslitToScriptFor(u"á"_qs, 3), u"à"_qs);
    EXPECT_EQ(TranslitToScriptFor(u"á"_qs, 5), u"á"_qs); // Spanish is left alone
    // Index 10 is Swedish, whose number is 9. Taken as a number, 10 would mean Russian and miss
    // the Swedish substitution.
    EXPECT_EQ(ScriptToTranslitFor(u"å"_qs, 10), u"ã"_qs);
    EXPECT_EQ(TranslitToScriptRuAr(u"á"_qs, 3), u"á"_qs);
    EXPECT_EQ(TranslitToScriptRuAr(u"da"_qs, 8), u"да"_qs);
    EXPECT_EQ(ScriptToTranslitRuAr(u"\u0628"_qs, 16), u"b"_qs);
}

TEST(InternalSpelling, PartsOfAField) {
    // Mode 1 converts the part before the underscore and mode 2 the part after it. Without an
    // underscore mode 1 changes nothing, but mode 2 takes the whole text.
    EXPECT_EQ(TranslitToScriptPart(u"dom"_qs, Russian, 1, u"$"_qs, u": "_qs), u"dom"_qs);
    EXPECT_EQ(TranslitToScriptPart(u"dom_sad"_qs, Russian, 1, u"$"_qs, u": "_qs), u"дом_sad"_qs);
    EXPECT_EQ(TranslitToScriptPart(u"dom"_qs, Russian, 2, u"$"_qs, u": "_qs), u"дом"_qs);
    EXPECT_EQ(TranslitToScriptPart(u"dom_sad"_qs, Russian, 2, u"$"_qs, u": "_qs), u"dom_сад"_qs);
    EXPECT_EQ(TranslitToScriptPart(u"dom"_qs, Russian, 3, u"$"_qs, u": "_qs), u"дом"_qs);
    // Mode 4: the rection marks of a dictionary line, through the last character when no end follows.
    EXPECT_EQ(TranslitToScriptPart(u"go $k komu: x"_qs, Russian, 4, u"$"_qs, u": "_qs), u"go $к komu: x"_qs);
    EXPECT_EQ(TranslitToScriptPart(u"go $$kogo"_qs, Russian, 4, u"$"_qs, u": "_qs), u"go $$кого"_qs);
    EXPECT_EQ(TranslitToScriptPart(u"go $"_qs, Russian, 4, u"$"_qs, u": "_qs), u"go $"_qs);
    EXPECT_EQ(TranslitToScriptPart(u"plain"_qs, Russian, 4, u"$"_qs, u": "_qs), u"plain"_qs);
}

TEST(InternalSpelling, ArabicVowelsAndAccents) {
    EXPECT_EQ(StripArabicVowels(u"kataba^ î"_qs, 16), u"ktb "_qs);
    EXPECT_EQ(StripArabicVowels(u"kataba"_qs, 1), u"kataba"_qs);

    EXPECT_EQ(AccentVowel(u'Ű', false, false, true), QChar(u'Ü'));
    EXPECT_EQ(AccentVowel(u'ě', true, true, true), QChar(u'ę'));
    EXPECT_EQ(AccentVowel(u'U', false, false, false), QChar(u'Ú'));
    // The second flag asks for a grave accent, as in e to è, but Y gets the acute instead. The
    // first flag asks for a diaeresis and wins when both are set, as y to ÿ shows.
    EXPECT_EQ(AccentVowel(u'Y', false, true, false), QChar(u'Ý'));
    EXPECT_EQ(AccentVowel(u'e', false, true, false), QChar(u'è'));
    EXPECT_EQ(AccentVowel(u'y', true, true, false), QChar(u'ÿ'));
    EXPECT_EQ(AccentVowel(u'Y', true, false, false), QChar(u'Ÿ'));
    EXPECT_EQ(AccentVowel(u'b', true, false, false), QChar(u'b'));
    EXPECT_EQ(AccentVowel(u'Ű', false, false, false), QChar(u'Ű'));
}

} // namespace
} // namespace wf
