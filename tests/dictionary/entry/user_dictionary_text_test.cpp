/*
 * Checks the plain-text ways into and out of a user dictionary: quick-add text, export and import
 * lines, and the files that hold such lines. Quick-add parsing works on its argument in place,
 * taking out the items it accepts and leaving the rest for the caller. Export and import share one
 * settings object, whose two separators both join and split a line. The file test writes into a
 * temporary folder and reads back with and without a byte order mark.
 */
#include "dictionary/entry/user_dictionary_text.h"
#include "foundation/language/language_table.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace wf {
namespace {

TEST(QuickAdd, ItemsAndLeftOvers) {
    QString text = QStringLiteral("dom+r+house;x+q+y");
    QList<TQuickAddItem> items = ParseQuickAddText(text, LanguagePolish, LanguagePolish, LanguageEnglish);
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0].Word, u"dom");
    EXPECT_EQ(items[0].Translation, u"house");
    EXPECT_EQ(items[0].WordClass, 0);
    // The piece with the letter q yields no item and stays in the text, closed by a semicolon even
    // though the input had none at its end.
    EXPECT_EQ(text, u"x+q+y;");

    // CR LF separates like ";"; words are not trimmed; the letter decides the class.
    text = QStringLiteral("go +v+ gehen\r\n;;run+v+laufen\r\n+v+x;a+v+;ab+v");
    items = ParseQuickAddText(text, LanguageEnglish, LanguageEnglish, LanguageGerman);
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].Word, u"go ");
    EXPECT_EQ(items[0].Translation, u" gehen");
    EXPECT_EQ(items[0].WordClass, 1);
    EXPECT_EQ(items[1].Word, u"run");
    // Three pieces are left over: one has no word, one no translation and one no second plus. The
    // empty pieces between the separators vanish.
    EXPECT_EQ(text, u"+v+x;a+v+;ab+v;");
    EXPECT_EQ(QuickAddClassLetters(LanguageDutch), u"rcpezmswn");
}

TEST(ExportImport, Lines) {
    const TDictionaryExportSettings settings{u" = "_qs, u"; "_qs};
    EXPECT_EQ(BuildExportLine(u"dog"_qs, QStringList{u"Hund"_qs, u"Rüde"_qs}, settings), u"dog = Hund; Rüde");
    EXPECT_EQ(BuildExportLine(u"dog"_qs, QStringList(), settings), u"dog = ");

    QString headword;
    QStringList translations;
    EXPECT_TRUE(SplitImportLine(u"dog = Hund; Rüde"_qs, settings, headword, translations));
    EXPECT_EQ(headword, u"dog");
    EXPECT_EQ(translations, (QStringList{u"Hund"_qs, u"Rüde"_qs}));
    // Blanks are trimmed at the ends and runs inside are reduced to one, and the empty part
    // between the two semicolons gives no translation.
    EXPECT_TRUE(SplitImportLine(u"  big   dog  =  großer   Hund; ; x "_qs, settings, headword, translations));
    EXPECT_EQ(headword, u"big dog");
    EXPECT_EQ(translations, (QStringList{u"großer Hund"_qs, u"x"_qs}));
    EXPECT_TRUE(SplitImportLine(u"no separator"_qs, settings, headword, translations));
    EXPECT_EQ(headword, u"no separator");
    // The list still held two translations from the call before, so this shows that a line without
    // separator clears it.
    EXPECT_TRUE(translations.isEmpty());
    EXPECT_FALSE(SplitImportLine(u"   = Hund"_qs, settings, headword, translations));
    EXPECT_FALSE(SplitImportLine(QString(), settings, headword, translations));
}

TEST(ExportImport, FileRoundTripKeepsNonLatinText) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(u"export.txt"_qs);
    const QStringList lines{u"дом = house"_qs, u"ζώο = animal; 動物"_qs};
    ASSERT_TRUE(WriteDictionaryTextFile(path, lines));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("\xEF\xBB\xBF"));
    file.close();
    QStringList read;
    // The code page passed here is deliberately the wrong one: the mark at the start of the file
    // has to win, or the Cyrillic, Greek and Japanese text would be garbled.
    ASSERT_TRUE(ReadDictionaryTextFile(path, "windows-1252", read));
    EXPECT_EQ(read, lines);

    // Without a mark the code page decides; a missing file leaves the list alone.
    const QString ansi = dir.filePath(u"ansi.txt"_qs);
    QFile plain(ansi);
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    // The literal is split because a hex escape takes in all hex digits that follow, and the "e"
    // would become part of it.
    plain.write("Stra\xDF"
                "e = street\r\n");
    plain.close();
    ASSERT_TRUE(ReadDictionaryTextFile(ansi, "windows-1252", read));
    EXPECT_EQ(read, QStringList{u"Straße = street"_qs});
    EXPECT_FALSE(ReadDictionaryTextFile(dir.filePath(u"missing.txt"_qs), "windows-1252", read));
    EXPECT_EQ(read.size(), 1);
    EXPECT_FALSE(WriteDictionaryTextFile(dir.filePath(u"no/such/folder/x.txt"_qs), lines));
}

} // namespace
} // namespace wf
