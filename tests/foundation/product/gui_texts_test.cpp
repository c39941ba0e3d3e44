#include "foundation/product/gui_text_ids.h"
#include "foundation/product/gui_texts.h"

#include "foundation/language/language_table.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

#include <vector>

namespace wf {
namespace {

using namespace Qt::StringLiterals;

TEST(GuiText, IdsOutsideTableAreEmpty) {
    for (int language : {LanguagePolish, LanguageEnglish, LanguageGerman}) {
        for (int id : {-1, 0, 2172, 5000}) {
            EXPECT_TRUE(GetGuiText(language, id).isEmpty()) << "language " << language << " id " << id;
        }
    }
    EXPECT_EQ(GetGuiText(LanguageEnglish, 11), u"Polish"_s);
}

TEST(GuiText, ColumnsFollowInterfaceLanguage) {
    EXPECT_EQ(GetGuiText(LanguageEnglish, texts::Yes), u"&Yes"_s);
    EXPECT_EQ(GetGuiText(LanguageGerman, texts::Yes), u"&Ja"_s);
    EXPECT_EQ(GetGuiText(LanguageEnglish, 721), u" Translation mode  "_s);
    EXPECT_EQ(GetGuiText(LanguageGerman, 721), u" Übersetzungsmodus  "_s);
    EXPECT_EQ(GetGuiText(LanguageEnglish, texts::FirstTopic), u"general"_s);
    EXPECT_EQ(GetGuiText(LanguageEnglish, 1833), u"travel"_s);
    EXPECT_EQ(GetGuiText(LanguagePolish, texts::ConvertSelectedText), u"Konwertuj zaznaczony tekst"_s);
    EXPECT_EQ(GetGuiText(LanguagePolish, 140).right(2), u". "_s); // trailing blank kept
    EXPECT_EQ(GetGuiText(LanguageEnglish, 1970), u"(perf. with sein) "_s);
}

TEST(GuiText, PolishOnlyIdHasNoEnglishText) {
    EXPECT_TRUE(GetGuiText(LanguageEnglish, 118).isEmpty());
    EXPECT_TRUE(GetGuiText(LanguageGerman, 118).isEmpty());
    EXPECT_FALSE(GetGuiText(LanguagePolish, 118).isEmpty());
    EXPECT_TRUE(GetGuiText(LanguageEnglish, 524).isEmpty());
}

TEST(GuiText, LanguagesWithoutColumnReadPolish) {
    for (int language : {LanguageJapanese, LanguageChinese, LanguagePortuguese, LanguageArabic, -1, 99}) {
        for (int id : {21, 118, 320, 1001}) {
            EXPECT_EQ(GetGuiText(language, id), GetGuiText(LanguagePolish, id))
                << "language " << language << " id " << id;
        }
    }
    EXPECT_EQ(GetGuiText(LanguageJapanese, 61), u"PN-ISO 9:2000"_s);
    // A column of its own without a text stays empty rather than borrowing another column.
    EXPECT_TRUE(GetGuiText(LanguageFrench, 102).isEmpty());
}

TEST(GuiText, BackslashNMarkerBecomesCrLf) {
    const QString en = GetGuiText(LanguageEnglish, 149);
    EXPECT_TRUE(en.contains(u"remove them now?\r\n\r\nNote: you can"_s)) << en.toStdString();
    EXPECT_FALSE(en.contains(u'\\'));
    const QString de = GetGuiText(LanguageGerman, texts::MailFailure);
    EXPECT_TRUE(de.startsWith(u"Ein Fehler ist aufgetreten.\r\n\r\n"_s)) << de.toStdString();
    EXPECT_FALSE(de.contains(u'\\'));
}

TEST(GuiText, RealLineBreaksStay) {
    const QString en = GetGuiText(LanguageEnglish, texts::OutOfMemory);
    EXPECT_TRUE(en.startsWith(u"Error: out of memory.\r\n\r\nTo avoid this error"_s)) << en.toStdString();
    EXPECT_TRUE(en.endsWith(u"3. Disable automatic correction\r\n"_s));
    EXPECT_EQ(GetGuiText(LanguageEnglish, texts::ManyInterpretations),
              u"There are %s possible interpretations of the sentence:\r\n\r\n%s\r\n\r\n"
              u"Do you want to see first %s ?"_s);
    // Every line feed of every text belongs to a CR LF pair.
    for (int column : {LanguagePolish, LanguageEnglish, LanguageGerman}) {
        for (int id = 1; id <= GuiTextMaxId; ++id) {
            const QString text = GetGuiText(column, id);
            EXPECT_EQ(text.count(u'\n'), text.count(u"\r\n"_s)) << "id " << id;
            EXPECT_FALSE(text.contains(u'\t')) << "id " << id;
        }
    }
}

// This build offers an English and a German interface: every English text needs its German one, with
// the same placeholders in the same order (they are filled positionally) and the same framing blanks.
TEST(GuiText, GermanColumnIsCompleteAndMatchesPlaceholders) {
    static const QRegularExpression placeholder(u"%[sd%]"_s);
    auto placeholders = [](const QString& text) {
        QStringList found;
        for (auto it = placeholder.globalMatch(text); it.hasNext();)
            found << it.next().captured();
        return found;
    };
    int englishTexts = 0;
    for (int id = 1; id <= GuiTextMaxId; ++id) {
        const QString en = GetGuiText(LanguageEnglish, id);
        if (en.isEmpty()) continue;
        ++englishTexts;
        const QString de = GetGuiText(LanguageGerman, id);
        ASSERT_FALSE(de.isEmpty()) << "no German text for id " << id << ": " << en.toStdString();
        EXPECT_EQ(placeholders(en), placeholders(de)) << "id " << id;
        EXPECT_EQ(en.startsWith(u' '), de.startsWith(u' ')) << "id " << id;
        EXPECT_EQ(en.endsWith(u' '), de.endsWith(u' ')) << "id " << id;
        EXPECT_EQ(en.count(u"\r\n"_s), de.count(u"\r\n"_s)) << "id " << id;
    }
    EXPECT_GT(englishTexts, 1000);
    // And no German text stands where there is no English one.
    for (int id = 1; id <= GuiTextMaxId; ++id) {
        if (GetGuiText(LanguageEnglish, id).isEmpty()) {
            EXPECT_TRUE(GetGuiText(LanguageGerman, id).isEmpty()) << "id " << id;
        }
    }
}

// The letter after a single "&" (lower case), or a null character when the caption has none.
QChar acceleratorOf(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&') continue;
        if (caption[i + 1] == u'&') {
            ++i; // "&&" is a literal ampersand
            continue;
        }
        return caption[i + 1].toLower();
    }
    return QChar();
}

// Within one menu, popup or dialog no two German captions share an accelerator letter. Each group lists
// the text ids shown together; items that toggle between two captions (show/hide) count once.
TEST(GuiText, GermanAcceleratorsDifferWithinEachMenu) {
    struct Group {
        const char* name;
        std::vector<int> ids;
    };
    const Group groups[] = {
        {"main menu bar", {251, 301, 351, 401, 431, 434, 451, 501}},
        {"File", {252, 253, 263, 261, 254, 255, 267, 269, 264, 265, 256, 257, 262, 268, 258, 259, 260}},
        {"Edit", {302, 303, 304, 305, 306, 307, 313, 311, 312, 308, 309, 310}},
        {"Formatting", {352, 353, 355, 356, 357}},
        {"Tools", {402, 403, 404, 423, 405, 445, 406, 424, 418, 417,
                   414, 422, 415, 808, 409, 427, 412, 410, 411, 413}},
        {"Dictionaries", {407, 408, 428, 429, 430, 441, 442, 443}},
        {"Speech", {437, 438, 439, 440, 435, 484, 444}},
        {"Options",
         {452, 453, 454, 455, 457, 456, 468, 469, 482, 465, 470, 471, 467, 460, 462, 464, 473, 458, 483}},
        {"Help", {502, 529, 505, 506, 504, 511, 512, 513, 514, 515, 516, 521, 522, 523, 532}},
        {"editor popup",
         {402, 423, 405, 407, 352, 303, 304, 305, 302, 320, 311, 312, 308, 309, 412, 640, 502}},
        {"dictionary menu bar", {1311, 301, 631, 451, 1315}},
        {"dictionary Entry",
         {1351, 1352, 637, 1353, 1354, 646, 641, 635, 636, 640, 634, 1355, 1384, 1356, 25}},
        {"dictionary Edit", {1361, 1362, 1363}},
        {"dictionary History", {632, 633, 649}},
        {"dictionary Options", {2165, 1382, 1381, 1389, 1388, 1385, 1383, 470, 1387, 625, 1390}},
        {"dictionary Help", {501, 529, 506, 504, 511, 512, 513, 514, 515, 516, 521, 522, 523, 532}},
        {"pronunciation", {627, 628, 629}},
        {"word editor", {662, 663, 665, 666, 667, 668, 669, 670, 671, 672, 673, 26, 23}},
        {"work modes", {723, 724, 726, 727, 728, 729, 730}},
        {"translation options", {764, 765, 766, 775}},
        {"on exit", {782, 783, 784}},
        {"choice of translation", {1034, 1035, 26, 29}},
        {"spell checking", {1092, 1093, 1094, 1095, 1096, 26, 23}},
        {"file translator", {1261, 1262, 1263, 1264, 1265, 1266, 1267, 1268, 1269}},
        {"configuration", {1522, 1523, 1532, 1533, 24, 23, 743, 745}},
        {"pattern search", {1654, 1655, 612, 25}},
        {"sentence archive", {1865, 612, 1859, 26, 27, 1862, 1863, 1864, 1654, 1655, 25}},
    };
    for (const Group& group : groups) {
        QHash<QChar, int> owner;
        for (int id : group.ids) {
            const QChar letter = acceleratorOf(GetGuiText(LanguageGerman, id));
            if (letter.isNull()) continue;
            const auto found = owner.constFind(letter);
            EXPECT_TRUE(found == owner.cend())
                << group.name << ": ids " << (found == owner.cend() ? 0 : *found) << " and " << id
                << " share '" << QString(letter).toStdString() << "'";
            owner.insert(letter, id);
        }
    }
}

TEST(UnitName, UnitsMapToTheirTexts) {
    struct Case {
        int unit;
        int id;
        const char16_t* english;
    };
    const Case cases[] = {{1, 2072, u"metre"},         {2, 2100, u"millimetre"},
                          {4, 2102, u"kilometre"},     {9, 2079, u"land mile"},
                          {15, 2086, u"US gallon"},    {16, 2085, u"UK gallon"},
                          {18, 2099, u"UK quart"},     {19, 2087, u"fluid (capacity) ounce"},
                          {22, 2101, u"tonne"},        {25, 2094, u"troy (jeweller's) ounce"},
                          {29, 2098, u"degree Kelvin"}};
    for (const Case& c : cases) {
        EXPECT_EQ(UnitNameTextId(c.unit), c.id) << "unit " << c.unit;
        EXPECT_EQ(GetUnitName(LanguageEnglish, c.unit), QString::fromUtf16(c.english)) << "unit " << c.unit;
    }
    EXPECT_EQ(GetUnitName(LanguageGerman, 6), u"Fuß"_s);
    for (int unit = 1; unit <= MeasureUnitCount; ++unit) {
        EXPECT_FALSE(GetUnitName(LanguageEnglish, unit).isEmpty()) << "unit " << unit;
        EXPECT_FALSE(GetUnitName(LanguageGerman, unit).isEmpty()) << "unit " << unit;
    }
}

TEST(UnitName, UnitsOutsideRangeAreEmpty) {
    for (int unit : {-1, 0, 30, 255}) {
        EXPECT_EQ(UnitNameTextId(unit), 0);
        EXPECT_TRUE(GetUnitName(LanguageEnglish, unit).isEmpty()) << "unit " << unit;
    }
}

TEST(GuiTextFormat, EscapesDecodeUnambiguously) {
    const QString source = u"# comment\n"
                           u"5\tpl\\tzwei\ten\\r\\nline\t\tde \\\\n marker\n"
                           u"6\t\tback\\\\slash\\q\\\n"_s;
    const auto table = ParseGuiTextTable(source);
    ASSERT_EQ(table.size(), size_t(GuiTextMaxId + 1));
    EXPECT_EQ(table[5][0], u"pl\tzwei"_s);
    EXPECT_EQ(table[5][1], u"en\r\nline"_s);
    EXPECT_EQ(table[5][2], u""_s);
    EXPECT_EQ(table[5][3], u"de \r\n marker"_s);   // the escaped marker becomes a line break
    EXPECT_EQ(table[6][1], u"back\\slash\\q\\"_s); // unknown escapes and a final backslash stay
}

TEST(GuiTextFormat, BadLinesAreSkipped) {
    const QString source = u"0\tzero\n"
                           u"2172\ttoo high\n"
                           u"x7\tnot a number\n"
                           u"\n"
                           u"8\tpl\ten\tfr\tde\tit\tes\tru\textra\r\n"
                           u"9\n"_s;
    const auto table = ParseGuiTextTable(source);
    EXPECT_TRUE(table[0][0].isEmpty());
    EXPECT_TRUE(table[7][0].isEmpty());
    EXPECT_EQ(table[8][0], u"pl"_s);
    EXPECT_EQ(table[8][6], u"ru"_s); // CR of a CR LF line end is not part of the last cell
    for (const QString& cell : table[9])
        EXPECT_TRUE(cell.isEmpty());
}

} // namespace
} // namespace wf
