// The update list scan, the items it offers, the download file names and the texts the updater fills in:
// pure functions, tested as tables.

#include "updater/update_command_line.h"
#include "updater/update_items.h"
#include "updater/update_list.h"
#include "updater/internet_module.h"
#include "updater/update_texts.h"

#include "foundation/language/language_table.h"
#include "foundation/product/gui_texts.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

// 64 hexadecimal digits, the length of a SHA-256 digest. No file is hashed in these tests, so only
// its form matters.
const QString Digest = QStringLiteral("9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08");

// One text mixes well-formed and sloppy tags, and the elements are checked by index in the order
// they appear. Adding a line in the middle shifts the indexes below it.
TEST(UpdateListScan, ElementsAndAttributes) {
    const QString text = QStringLiteral(
        "<?xml version=\"1.0\"?><updates>\n"
        "<UpdateItem AppId=\"endestd\" VERID=1.0 verupdateid=\"A\" size=\"2048\"/>\n"       // names in any case
        "<updateitem appid=\"endestd\" verid=\"1.0\" verupdateid=\"B\">text <b>inside</b></updateitem>\n"
        "<updateitem\tverupdateid=first verupdateid=\"second\" link=https://h/x.exe>\n"    // repeated: last counts
        "<updateitemx verupdateid=\"not an element\"/>\n"
        "<updateitem/>\n"
        "<updateitem verupdateid=bare/>\n"                                               // "/>" ends a bare value
        "<updateitem link=\"a>b\" size=\"1\">\n"                                         // ">" ends a quoted value
        "</updates><updateitem verupdateid=\"cut off");
    const std::vector<TUpdateListElement> elements = ReadUpdateListElements(text);
    // Eight tags begin with "updateitem", but two do not count: "updateitemx" is another name, and
    // the last tag has no closing ">".
    ASSERT_EQ(elements.size(), 6u);
    EXPECT_EQ(elements[0].Value(QStringLiteral("appid")), QStringLiteral("endestd"));
    EXPECT_EQ(elements[0].Value(QStringLiteral("verid")), QStringLiteral("1.0"));
    EXPECT_EQ(elements[0].Value(QStringLiteral("size")), QStringLiteral("2048"));
    EXPECT_TRUE(elements[0].SelfClosing);
    EXPECT_EQ(elements[1].Value(QStringLiteral("verupdateid")), QStringLiteral("B"));
    // The element with content and an end tag is told apart from "<updateitem/>" by this flag; its
    // content adds no element of its own.
    EXPECT_FALSE(elements[1].SelfClosing);
    EXPECT_EQ(elements[2].Value(QStringLiteral("verupdateid")), QStringLiteral("second"));
    EXPECT_EQ(elements[2].Value(QStringLiteral("link")), QStringLiteral("https://h/x.exe"));
    // An element without attributes is still reported by the scan. Refusing it is left to
    // UpdateItemOfElement, which wants a verupdateid and a sha256.
    EXPECT_TRUE(elements[3].Attributes.isEmpty());
    EXPECT_EQ(elements[4].Value(QStringLiteral("verupdateid")), QStringLiteral("bare"));
    EXPECT_EQ(elements[5].Value(QStringLiteral("link")), QStringLiteral("a"));
    EXPECT_EQ(elements[5].Value(QStringLiteral("size")), QString()); // the tag ended at the ">" in the value
}

// Each element is matched against the program "endestd" in version "1.0". Tag and attribute names
// may be in any case, while the appid value must match exactly.
TEST(UpdateListScan, OfferedItems) {
    struct Case {
        const char* element;
        bool offered;
        // Compared only for offered items, so the 0 in the refused cases is a filler. A size that
        // is missing, not a number or negative becomes 1024.
        qint32 size;
    };
    const QString d = Digest;
    // The two signature cases fail on form, as the last argument of UpdateItemOfElement is true
    // here: "!!" is not base64, and "AAAA" decodes to 3 bytes where an Ed25519 signature has 64.
    const Case cases[] = {
        {"<updateitem appid=\"endestd\" verid=\"1.0\" verupdateid=\"u1\" size=\"2048\" sha256=\"%1\"/>", true, 2048},
        {"<UPDATEITEM APPID=\"endestd\" VerId=\"1.0\" VERUPDATEID=\"u1\" SHA256=\"%1\"></updateitem>", true, 1024},
        {"<updateitem appid=\"endestd\" verid=\"1.0\" verupdateid=\"u1\" size=\"abc\" sha256=\"%1\"/>", true, 1024},
        {"<updateitem appid=\"endestd\" verid=\"1.0\" verupdateid=\"u1\" size=\"-5\" sha256=\"%1\"/>", true, 1024},
        {"<updateitem appid=\"ENDESTD\" verid=\"1.0\" verupdateid=\"u1\" sha256=\"%1\"/>", false, 0},  // appid case
        {"<updateitem appid=\"endestd\" verid=\"1.1\" verupdateid=\"u1\" sha256=\"%1\"/>", false, 0},  // other version
        {"<updateitem appid=\"endestd\" verid=\"1.0\" sha256=\"%1\"/>", false, 0},                     // no verupdateid
        {"<updateitem appid=\"endestd\" verid=\"1.0\" verupdateid=\"\" sha256=\"%1\"/>", false, 0},
        {"<updateitem appid=\"endestd\" verid=\"1.0\" verupdateid=\"u1\"/>", false, 0},                // no sha256
        {"<updateitem appid=\"endestd\" verid=\"1.0\" verupdateid=\"u1\" sha256=\"abc\"/>", false, 0},
        {"<updateitem appid=\"endestd\" verid=\"1.0\" verupdateid=\"u1\" sha256=\"%1\" signature=\"!!\"/>", false, 0},
        {"<updateitem appid=\"endestd\" verid=\"1.0\" verupdateid=\"u1\" sha256=\"%1\" signature=\"AAAA\"/>", false, 0},
    };
    for (const Case& c : cases) {
        // Puts the digest in place of %1. The two cases without a %1 keep their text unchanged; Qt
        // just prints a warning about the missing placeholder.
        const QString text = QString::fromUtf8(c.element).arg(d);
        const std::vector<TUpdateListElement> elements = ReadUpdateListElements(text);
        // Stops the test before elements[0] would be read from an empty vector, and shows that a
        // refusal below comes from the item rules and not from the scan.
        ASSERT_EQ(elements.size(), 1u) << c.element;
        const std::optional<TUpdateItem> item = UpdateItemOfElement(elements[0], QStringLiteral("endestd"),
                                                                    QStringLiteral("1.0"), true);
        EXPECT_EQ(item.has_value(), c.offered) << c.element;
        // Both conditions are needed: the first keeps an empty optional from being dereferenced,
        // the second skips the size of an item that should have been refused and has already
        // failed above.
        if (item && c.offered) {
            EXPECT_EQ(item->Size, c.size) << c.element;
            EXPECT_EQ(item->UpdateId, QStringLiteral("u1"));
            EXPECT_FALSE(item->Downloaded);
        }
    }
}

// The last argument decides about a signed element: with true it is offered, with false the same
// element is refused rather than treated as unsigned.
TEST(UpdateListScan, SignedItemNeedsAKey) {
    // 64 bytes become 88 base64 characters, ending in "==". The bytes sign nothing, so the test
    // covers the form of the signature and not its verification.
    const QString signature = QString::fromLatin1(QByteArray(64, 'x').toBase64());
    const QString text = QStringLiteral("<updateitem appid=a verid=v verupdateid=u sha256=%1 signature=\"%2\"/>")
                             .arg(Digest, signature);
    // at() throws when the scan finds nothing, which fails the test instead of reading past the
    // end of the vector. The element is copied, so it outlives the temporary vector.
    const TUpdateListElement element = ReadUpdateListElements(text).at(0);
    EXPECT_TRUE(UpdateItemOfElement(element, QStringLiteral("a"), QStringLiteral("v"), true).has_value());
    EXPECT_FALSE(UpdateItemOfElement(element, QStringLiteral("a"), QStringLiteral("v"), false).has_value());
}

// The sum is in bytes: 2048 + 1024 = 3072, the same figure that the question text shows as 3KB.
TEST(UpdateListScan, TotalSize) {
    TUpdateItems items;
    TUpdateItem a;
    a.Size = 2048;
    TUpdateItem b; // no size given: 1024
    items.Add(a);
    items.Add(b);
    EXPECT_EQ(items.TotalSize(), 3072);
}

// The name comes from the last non-empty path segment, with characters such as ":" or "<" replaced
// by "_". Where nothing usable is left, as for an empty address, "." or "..", the result is
// "noname". Control characters go before that check: ".%00." turns into ".." and so into "noname".
TEST(DownloadFileName, OfAddress) {
    // Too long for the limit of 255: with ".exe" 251 letters remain (251 + 4 = 255), with ".html"
    // 250. The ending ".tar_gz" is not kept as an extension, so that name is simply cut to 255
    // letters.
    const QString longName = QString(300, u'n');
    // Each of these letters takes 2 bytes in UTF-8, so 127 fit (254 bytes) and a 128th would make
    // 256. With ".zip" 251 bytes are left, which hold 125 letters.
    const QString umlauts = QString(204, u'\u00e4');
    QString emoji;
    // One emoji is 4 bytes in UTF-8 but two QChars. After "ab" 253 bytes are left, room for 63
    // emoji (252 bytes), which is why the expected name takes 2 * 63 QChars.
    for (int k = 0; k < 200; ++k) emoji += QStringLiteral("\U0001F600");
    const QChar nul(u'\0');
    const struct {
        QString address;
        QString name;
    } cases[] = {
        {QStringLiteral("https://host/dir/setup.exe"), QStringLiteral("setup.exe")},
        {QStringLiteral("https://host/dir/update/"), QStringLiteral("update")},
        {QStringLiteral("https://host/dir/update//\\"), QStringLiteral("update")},
        {QStringLiteral("https://host/a:b?c"), QStringLiteral("a_b")},
        {QStringLiteral("https://host/x<y>|\"*z"), QStringLiteral("x_y____z")},
        {QStringLiteral("https://host/dir\\win.exe"), QStringLiteral("win.exe")},
        {QStringLiteral("https://host/.."), QStringLiteral("noname")},
        {QStringLiteral("https://host/."), QStringLiteral("noname")},
        {QStringLiteral(""), QStringLiteral("noname")},
        {QStringLiteral("https://host/") + longName + QStringLiteral(".exe"), QString(251, u'n') + QStringLiteral(".exe")},
        {QStringLiteral("https://host/") + longName + QStringLiteral(".html"), QString(250, u'n') + QStringLiteral(".html")},
        {QStringLiteral("https://host/") + longName, QString(255, u'n')},
        {QStringLiteral("https://host/") + longName + QStringLiteral(".tar_gz"), (longName + QStringLiteral(".tar_gz")).left(255)},
        // The query and the fragment are not part of the name.
        {QStringLiteral("https://host/good.sh?x=/../../evil.sh"), QStringLiteral("good.sh")},
        {QStringLiteral("https://host/dir/setup.exe#part/other.exe"), QStringLiteral("setup.exe")},
        {QStringLiteral("https://host/?file=setup.exe"), QStringLiteral("noname")},
        {QStringLiteral("https://host/"), QStringLiteral("noname")},
        {QStringLiteral("ftp://host/dir/setup.exe?x=/evil.sh"), QStringLiteral("setup.exe")},
        // Decoded as the address parser decodes it; an encoded "/" does not end the segment.
        {QStringLiteral("https://host/my%20setup%2F..%2Fv2.exe"), QStringLiteral("my setup_.._v2.exe")},
        {QStringLiteral("https://host/%C3%A4.zip"), QStringLiteral("\u00e4.zip")},
        // No control character, NUL included, whether written or encoded.
        {QStringLiteral("https://host/good") + nul + QStringLiteral(".sh"), QStringLiteral("good.sh")},
        {QStringLiteral("https://host/a%00b%0A%7F%C2%85c.sh"), QStringLiteral("abc.sh")},
        {QStringLiteral("https://host/%00"), QStringLiteral("noname")},
        {QStringLiteral("https://host/.%00."), QStringLiteral("noname")},
        // 255 bytes of UTF-8 at most, cut between whole characters, keeping the extension.
        {QStringLiteral("https://host/") + umlauts, QString(127, u'\u00e4')},
        {QStringLiteral("https://host/") + umlauts + QStringLiteral(".zip"), QString(125, u'\u00e4') + QStringLiteral(".zip")},
        {QStringLiteral("https://host/ab") + emoji, QStringLiteral("ab") + emoji.left(2 * 63)},
    };
    for (const auto& c : cases) {
        const QString name = DownloadFileNameOfAddress(c.address);
        EXPECT_EQ(name, c.name) << qPrintable(c.address.left(60));
        // The limit counts bytes, not characters, as common Linux file systems do for a file name.
        EXPECT_LE(name.toUtf8().size(), 255) << qPrintable(c.address.left(60));
        // Fails if a cut falls between the two halves of a surrogate pair, which the byte count
        // alone would not show.
        EXPECT_TRUE(name.isValidUtf16()) << qPrintable(c.address.left(60));
    }
}

// Exact halves go to the even neighbour: 2560/1024 = 2.5 gives 2, 3584/1024 = 3.5 gives 4, and 1/2
// gives 0. One unit beside the half rounds normally, as 1535 and 1537 show. A divisor of 0 gives 0
// instead of a division error.
TEST(UpdaterTexts, RoundHalfEven) {
    const struct {
        qint64 n, d, result;
    } cases[] = {{3072, 1024, 3}, {2560, 1024, 2}, {3584, 1024, 4}, {1536, 1024, 2}, {1535, 1024, 1},
                 {1537, 1024, 2}, {0, 1024, 0},    {1, 2, 0},         {3, 2, 2},         {5, 0, 0}};
    for (const auto& c : cases) EXPECT_EQ(DivideRoundHalfEven(c.n, c.d), c.result) << c.n << "/" << c.d;
}

TEST(UpdaterTexts, QuestionAndProgress) {
    EXPECT_EQ(UpdatesFoundText(LanguageEnglish, 2, 2048 + 1024),
              QStringLiteral("Updates found: 2 (size: 3KB). Do you want to download and install them?"));
    // 2560 bytes are 2.5 KB, and the half goes to the even 2.
    EXPECT_TRUE(UpdatesFoundText(LanguageEnglish, 1, 2560).contains(QStringLiteral("(size: 2KB)")));
    EXPECT_TRUE(UpdatesFoundText(LanguageGerman, 2, 3072).startsWith(QStringLiteral("Gefundene Updates: 2 (Größe: 3 KB)")));
    // A total of 0 must yield 0% and not a division by zero.
    EXPECT_EQ(DownloadProgressText(LanguageEnglish, 0, 0), QStringLiteral("Downloading updates: 0%..."));
    EXPECT_EQ(DownloadProgressText(LanguageEnglish, 1, 8), QStringLiteral("Downloading updates: 12%..."));  // 12.5
    EXPECT_EQ(DownloadProgressText(LanguageEnglish, 3, 8), QStringLiteral("Downloading updates: 38%..."));  // 37.5
    // More bytes than announced would be 112.5%; the text stops at 100%.
    EXPECT_EQ(DownloadProgressText(LanguageEnglish, 900, 800), QStringLiteral("Downloading updates: 100%..."));
    // With fewer values than placeholders the remaining "%s" stays in the text, while "%%" becomes
    // a single "%".
    EXPECT_EQ(FormatGuiText(QStringLiteral("%s and %d%% of %s"), {QStringLiteral("a"), QStringLiteral("5")}),
              QStringLiteral("a and 5% of %s"));
}

// These texts are filled in with FormatGuiText. A translation that lost its "%s" would drop the
// detail it is meant to carry, such as the address of the list or the name of the update.
TEST(UpdaterTexts, OwnTextsInBothLanguages) {
    for (TGuiText id :
         {TGuiText::UpdateListFailed, TGuiText::UpdateDownloadFailed, TGuiText::UpdateStartFailed}) {
        for (int language : {LanguageEnglish, LanguageGerman}) {
            const QString text = GetGuiText(language, id);
            EXPECT_TRUE(text.contains(QStringLiteral("%s"))) << int(id) << " " << language;
        }
    }
}

TEST(UpdaterCommandLine, Switches) {
    const QString program = QStringLiteral("WrenfieldUpdate");
    // "/s" and "/showres" must match exactly, while "/lang:" is accepted in any case. The first
    // language given counts: "/LANG:EN" before "/lang:de" yields "EN", with its letters as typed.
    // Unknown arguments are skipped.
    const struct {
        QStringList arguments;
        bool silent, showResults, hasLanguage;
        // The code is handed on unchecked, so "xx" arrives here as given; the window later falls
        // back to its default language for it.
        QString code;
    } cases[] = {
        {{}, false, false, false, {}},
        {{QStringLiteral("/s")}, true, false, false, {}},
        {{QStringLiteral("/showres"), QStringLiteral("/s")}, true, true, false, {}},
        {{QStringLiteral("/S"), QStringLiteral("/ShowRes")}, false, false, false, {}}, // compared exactly
        {{QStringLiteral("/LANG:EN"), QStringLiteral("/lang:de")}, false, false, true, QStringLiteral("EN")},
        {{QStringLiteral("other"), QStringLiteral("-x"), QStringLiteral("/lang:xx")}, false, false, true, QStringLiteral("xx")},
        {{QStringLiteral("--silent"), QStringLiteral("--show-results"), QStringLiteral("--lang"), QStringLiteral("de")},
         true, true, true, QStringLiteral("de")},
        {{QStringLiteral("-s")}, true, false, false, {}},
    };
    for (const auto& c : cases) {
        // The parser expects the program name as the first entry, as in
        // QCoreApplication::arguments(), so a list without it would lose its first switch.
        const TUpdaterCommandLine line = ParseUpdaterCommandLine(QStringList{program} + c.arguments);
        const QString shown = c.arguments.join(u' ');
        EXPECT_EQ(line.Silent, c.silent) << qPrintable(shown);
        EXPECT_EQ(line.ShowResults, c.showResults) << qPrintable(shown);
        EXPECT_EQ(line.HasLanguage, c.hasLanguage) << qPrintable(shown);
        EXPECT_EQ(line.LanguageCode, c.code) << qPrintable(shown);
    }
}

} // namespace
} // namespace wf
