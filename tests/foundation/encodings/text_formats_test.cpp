/*
 * Checks how text moves between native script, the internal Latin spelling, numbered Latin schemes
 * and Polish transcription. The single converters are tested first, then ConvertTextFormat, which
 * picks one by language and by source and target format: 0 is script, 9 internal spelling, 1 and 7
 * transcription, 3 and 4 Latin schemes. The last tests cover the wrappers that act only for some
 * languages, and internal spelling used as an encoding. Most cases use language 8, Russian.
 */
#include "foundation/encodings/text_formats.h"

#include "foundation/encodings/encodings.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

using namespace Qt::Literals::StringLiterals;

struct Case {
    const char16_t* in;
    const char16_t* out;
};

QString str(const char16_t* s) {
    return QStringView(s).toString();
}

TEST(TranscriptionTest, RussianToPolish) {
    // The result depends on neighbouring letters. A soft sign turns n into ń (dień), vanishes
    // after l and sz (sol, mysz) and stays as an apostrophe after t (żyt'). Capitals depend on the
    // whole word: Щука gives Szczuka, but ЩУКА gives SZCZUKA.
    const Case cases[] = {
        {u"Лев", u"Lew"},
        {u"Юрий", u"Jurij"},
        {u"день", u"dień"},
        {u"объект", u"objekt"},
        {u"соль", u"sol"},
        {u"Щука", u"Szczuka"},
        {u"ЩУКА", u"SZCZUKA"},
        {u"ёлка", u"jołka"},
        {u"шёл", u"szoł"},
        {u"жить", u"żyt'"},
        {u"Жить", u"Żyt'"},
        {u"семья", u"siemja"},
        {u"воробьи", u"worobji"},
        {u"Москва", u"Moskwa"},
        {u"Хабаровск", u"Chabarowsk"},
        {u"люди", u"ludi"},
        {u"мясо", u"miaso"},
        {u"время", u"wriemia"},
        {u"мышь", u"mysz"},
        {u"Ночь", u"Nocz"},
        {u"конь", u"koń"},
        {u"связь", u"swiaź"},
        {u"Ленин", u"Lenin"},
        {u"ЛЕВ", u"LEW"},
        {u"Цирк", u"Cyrk"},
        {u"Россия и Польша", u"Rossija i Polsza"},
        {u"Эх, 3 раза!", u"Ech, 3 raza!"},
        {u"", u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TranscribeRussianToPolish(str(c.in), false), str(c.out)) << str(c.in).toStdString();
}

TEST(TranscriptionTest, FromInternalSpelling) {
    // Internal spelling: Ş is щ, ' is ь, Â is я.
    EXPECT_EQ(TranscribeRussianToPolish(u"Şuka"_s, true), u"Szczuka");
    // With true the input is read as internal spelling, so den' gives the same dień as день does
    // above.
    EXPECT_EQ(TranscribeRussianToPolish(u"den'"_s, true), u"dień");
}

TEST(TransliterationTest, SchemesDifferWhereTheTableSays) {
    struct SchemeCase {
        const char16_t* in;
        int scheme;
        const char16_t* out;
    };
    // One letter shows the differences best: щ is ř in scheme 2, šč in 3, shh in 4, shch in 5 and
    // sht in 6. Characters a scheme does not know pass through, such as ї and Latin letters.
    const SchemeCase cases[] = {
        {u"щи", 2, u"ři"},
        {u"щи", 3, u"šči"},
        {u"Щи", 3, u"Šči"},
        {u"щи", 4, u"shhi"},
        {u"щи", 5, u"shchi"},
        {u"щи", 6, u"shti"},
        {u"ц", 2, u"c"},
        {u"ц", 3, u"c"},
        {u"ц", 4, u"c"},
        {u"ц", 5, u"ts"},
        {u"ц", 6, u"ts"},
        {u"Жук", 4, u"Zhuk"},
        {u"ЖУК", 4, u"ZHUK"},
        {u"Жук", 2, u"Žuk"},
        {u"соль", 5, u"sol"},
        {u"соль", 2, u"sol\u02B9"},
        {u"объект", 4, u"ob\u02BAekt"},
        {u"объект", 6, u"obaekt"},
        {u"Хор хор", 6, u"Khor hor"},
        {u"Юля", 2, u"Űlâ"},
        {u"Юля", 3, u"Julja"},
        {u"ЮЛЯ", 5, u"YULYA"},
        {u"Ёж", 4, u"Jozh"},
        {u"Ёж", 3, u"Ëž"},
        {u"Эхо", 4, u"Ehkho"},
        {u"йод", 5, u"yod"},
        {u"їжак", 4, u"їzhak"},
        {u"abc", 4, u"abc"},
    };
    for (const SchemeCase& c : cases)
        EXPECT_EQ(TransliterateCyrillicToLatin(str(c.in), c.scheme, false), str(c.out))
            << str(c.in).toStdString() << " scheme " << c.scheme;
    // Ş is first taken as щ, which scheme 3 writes as šč, with only the first letter capital.
    EXPECT_EQ(TransliterateCyrillicToLatin(u"Şi"_s, 3, true), u"Šči");
}

TEST(TransliterationTest, LatinSchemesBackToCyrillic) {
    struct SchemeCase {
        const char16_t* in;
        int scheme;
        const char16_t* out;
    };
    // Longer groups must be matched before shorter ones: shhi is щи, while shi is ши. The scheme
    // matters as well: Julja is Юля in 3 and 4, but in 2, where ю is written ű, each j is a
    // separate й. The hard sign stays small even in ОБъЕКТ.
    const SchemeCase cases[] = {
        {u"Zhuk", 4, u"Жук"},    {u"ZHUK", 4, u"ЖУК"},       {u"shhi", 4, u"щи"},
        {u"shi", 4, u"ши"},      {u"šči", 3, u"щи"},         {u"ŠČI", 3, u"ЩИ"},
        {u"s^i", 2, u"щи"},      {u"Julja", 3, u"Юля"},      {u"Julja", 4, u"Юля"},
        {u"Julja", 2, u"Йулйа"}, {u"ob''ekt", 4, u"объект"}, {u"OB''EKT", 4, u"ОБъЕКТ"},
        {u"sol'", 2, u"соль"},   {u"sol\u02B9", 3, u"соль"}, {u"Űlâ", 2, u"Юля"},
        {u"Ëž", 2, u"Ёж"},       {u"Jozh", 4, u"Ёж"},        {u"ehkho", 4, u"эхо"},
        {u"Hx Qq", 4, u"Hx Qq"}, {u"Żuk", 5, u"Жук"},        {u"wada", 6, u"вада"},
    };
    for (const SchemeCase& c : cases)
        EXPECT_EQ(CyrillicFromLatinScheme(str(c.in), c.scheme), str(c.out))
            << str(c.in).toStdString() << " scheme " << c.scheme;
}

TEST(TransliterationTest, RoundTripsThroughSchemesThreeAndFour) {
    // These words hold letters that scheme 4 writes with several characters, such as щ as shh and
    // х as kh, so the way back has to join them again.
    const QString words[] = {u"Щука"_s, u"Юля"_s, u"чай"_s, u"хлеб"_s, u"жёлтый"_s, u"ЭХО"_s};
    for (const QString& word : words)
        EXPECT_EQ(CyrillicFromLatinScheme(TransliterateCyrillicToLatin(word, 4, false), 4), word)
            << word.toStdString();
}

TEST(PolishSpellingTest, ToRussianLatin) {
    // Spelling follows the sound. The vowel ą becomes on before d, om before b and o~ before k:
    // sond, domb, mo~ka. Soft l marks the vowel after it (lâs), while ł becomes a plain l (tyl).
    const Case cases[] = {
        {u"woda", u"voda"},  {u"chata", u"hata"},     {u"czas", u"čas"},     {u"Czas", u"Čas"},
        {u"CZAS", u"ČAS"},   {u"szczur", u"şur"},     {u"szum", u"šum"},     {u"rzeka", u"žěka"},
        {u"życie", u"žice"}, {u"las", u"lâs"},        {u"lipa", u"lipa"},    {u"stół", u"stul"},
        {u"koń", u"kon'"},   {u"ćma", u"c'ma"},       {u"xero", u"ksěro"},   {u"qubit", u"kvbit"},
        {u"szyja", u"šiâ"},  {u"Józef", u"Űzěf"},     {u"ręka", u"rě~ka"},   {u"sąd", u"sond"},
        {u"dąb", u"domb"},   {u"będzie", u"běn'dze"}, {u"BĄDŹ", u"BON'DZ'"}, {u"mąka", u"mo~ka"},
        {u"Ala", u"Alâ"},    {u"tył", u"tyl"},        {u"123", u"123"},      {u"", u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PolishSpellingToRussianLatin(str(c.in)), str(c.out)) << str(c.in).toStdString();
}

TEST(TextFormatTest, ConvertBetweenFormats) {
    const QString word = u"Щука"_s;
    // The arguments after the text are language, source format and target format.
    EXPECT_EQ(ConvertTextFormat(word, 8, 0, 1), u"Szczuka");
    EXPECT_EQ(ConvertTextFormat(word, 8, 0, 7), u"Szczuka");
    EXPECT_EQ(ConvertTextFormat(word, 8, 0, 3), u"Ščuka");
    EXPECT_EQ(ConvertTextFormat(word, 8, 0, 9), u"Şuka");
    EXPECT_EQ(ConvertTextFormat(u"Şuka"_s, 8, 9, 0), word);
    // Between two Latin forms the letter's identity is kept: šč in scheme 3 is щ, which scheme 4
    // writes as shh.
    EXPECT_EQ(ConvertTextFormat(u"Ščuka"_s, 8, 3, 4), u"Shhuka");
    EXPECT_EQ(ConvertTextFormat(u"Shhuka"_s, 8, 4, 9), u"Şuka");
    // Transcriptions cannot be reversed.
    EXPECT_EQ(ConvertTextFormat(u"Szczuka"_s, 8, 1, 2), u"Szczuka");
    EXPECT_EQ(ConvertTextFormat(u"Szczuka"_s, 8, 7, 0), u"Szczuka");
    // Other languages and equal formats are unchanged.
    EXPECT_EQ(ConvertTextFormat(word, 1, 0, 3), word);
    EXPECT_EQ(ConvertTextFormat(word, 8, 3, 3), word);
    // A target number without a conversion, here 12, returns the text as it came.
    EXPECT_EQ(ConvertTextFormat(word, 8, 0, 12), word);
    EXPECT_EQ(ConvertTextFormat(QString(), 8, 0, 1), QString());
}

TEST(TextFormatTest, ArabicChangesOnlyBetweenScriptAndInternal) {
    const QString internal = u"kataba"_s;
    const QString script = ConvertTextFormat(internal, 16, 9, 0);
    // Guards the checks below: if nothing had been converted, the way back would pass without
    // proving anything.
    EXPECT_NE(script, internal);
    EXPECT_EQ(script.at(0).unicode(), 0x0643);
    // All six letters return, so the script form must keep the short vowels as well as the
    // consonants.
    EXPECT_EQ(ConvertTextFormat(script, 16, 0, 9), internal);
    EXPECT_EQ(ConvertTextFormat(script, 16, 0, 3), script);
}

TEST(TextFormatTest, SpellingWrappers) {
    EXPECT_EQ(ToScriptSpellingIfNonLatin(u"Şuka"_s, 8), u"Щука");
    EXPECT_EQ(ToInternalSpellingIfNonLatin(u"Щука"_s, 8), u"Şuka");
    // Languages 13 and 1 are not among those the wrappers convert, so the text returns unchanged
    // even when it holds letters that would be mapped for language 8.
    EXPECT_EQ(ToScriptSpellingIfNonLatin(u"Şuka"_s, 13), u"Şuka");
    EXPECT_EQ(ToInternalSpellingIfNonLatin(u"Щука"_s, 1), u"Щука");
    EXPECT_EQ(ToScriptSpelling(u"Şuka"_s, 8), u"Щука");
    // ToScriptSpelling has no such language filter: for language 3 it also restores a Latin
    // letter, Ì to È.
    EXPECT_EQ(ToScriptSpelling(u"Ìtre"_s, 3), u"Ètre");
    EXPECT_EQ(CharToInternalSpellingIfNonLatin(QChar(u'Щ'), 8), QChar(u'Ş'));
    EXPECT_EQ(CharToInternalSpellingIfNonLatin(QChar(u'Щ'), 2), QChar(u'Щ'));
    EXPECT_EQ(CharToInternalSpellingIfNonLatin(QChar(0x0628), 16), QChar(u'b'));
}

TEST(TextFormatTest, SameTextIgnoringDiacritics) {
    // The first flag turns on the comparison without accents, and it works for language 8 but not
    // for 1. Letter case still counts.
    EXPECT_TRUE(SameTextIgnoringDiacritics(u"móloko"_s, u"moloko"_s, 8, true, false));
    EXPECT_FALSE(SameTextIgnoringDiacritics(u"móloko"_s, u"moloko"_s, 8, false, false));
    EXPECT_FALSE(SameTextIgnoringDiacritics(u"móloko"_s, u"moloko"_s, 1, true, false));
    EXPECT_FALSE(SameTextIgnoringDiacritics(u"Moloko"_s, u"moloko"_s, 8, true, false));
    // ë is not treated as an accented e unless the last flag is set too.
    EXPECT_FALSE(SameTextIgnoringDiacritics(u"ëlka"_s, u"elka"_s, 8, true, false));
    EXPECT_TRUE(SameTextIgnoringDiacritics(u"ëlka"_s, u"elka"_s, 8, true, true));
}

TEST(CustomEncodingTest, InternalSpellingAsAnEncoding) {
    EXPECT_EQ(ConvertEncoding(u"Щука"_s, 0, EncodingCustom, 8), u"Şuka");
    EXPECT_EQ(ConvertEncoding(u"Şuka"_s, EncodingCustom, 0, 8), u"Щука");
    // The language decides what the custom encoding means: for 1 there is nothing to convert.
    EXPECT_EQ(ConvertEncoding(u"Şuka"_s, EncodingCustom, 0, 1), u"Şuka");
    // The byte 0xAA is read as Ş, and true then turns the internal spelling into script. The hex
    // escape ends before u only because u is not a hex digit; a letter from a to f there would be
    // taken into it.
    EXPECT_EQ(CodePageBytesToString(QByteArray("\xAAuka"), 8, true), u"Щука");
    EXPECT_EQ(CodePageBytesToString(QByteArray("\xAAuka"), 8, false), u"Şuka");
}

} // namespace
} // namespace wf
