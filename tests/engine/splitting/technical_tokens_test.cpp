#include "engine/splitting/technical_tokens.h"

#include "foundation/language/language_table.h"

#include <gtest/gtest.h>

#include <QString>

namespace wf::technical_tokens_test {
namespace {

struct TokenCase {
    const char* text;  // the text from the token's first character on
    const char* token; // the token it opens ("" for none)
    int language;
};

class TechnicalTokens : public ::testing::TestWithParam<TokenCase> {};

TEST_P(TechnicalTokens, TokenAtTheStart) {
    const TokenCase& c = GetParam();
    const QString text = QString::fromUtf8(c.text);
    const int length = TechnicalTokenLength(text, c.language);
    EXPECT_EQ(text.left(length), QString::fromUtf8(c.token)) << c.text;
}

constexpr int En = LanguageEnglish;
constexpr int De = LanguageGerman;

INSTANTIATE_TEST_SUITE_P(
    Table, TechnicalTokens,
    ::testing::Values(
        // Paths, with the sentence's punctuation left out.
        TokenCase{"/usr/share/metainfo/ by default.", "/usr/share/metainfo/", En},
        TokenCase{"~/.config/app.", "~/.config/app", En}, TokenCase{"./configure && make", "./configure", En},
        TokenCase{"../lib, then", "../lib", En},
        TokenCase{"C:\\Windows\\System32 is", "C:\\Windows\\System32", En},
        // Text in backquotes, up to the closing one on its line.
        TokenCase{"`ls -l` lists", "`ls -l`", En}, TokenCase{"`unclosed and more", "", En},
        TokenCase{"`` empty", "", En},
        // Options.
        TokenCase{"--help.", "--help", En}, TokenCase{"--output=FILE or", "--output=FILE", En},
        TokenCase{"-v to", "-v", En}, TokenCase{"-O2)", "-O2", En}, TokenCase{"-Halter und", "", De},
        TokenCase{"-ish", "", En}, TokenCase{"-ung ist", "", De}, TokenCase{"--", "", En},
        // Addresses.
        TokenCase{"support@example.org.", "support@example.org", En},
        TokenCase{"https://example.org/help?x=1.", "https://example.org/help?x=1", En},
        TokenCase{"www.example.org,", "www.example.org", En},
        // MIME types; other slashes between small words stay choices.
        TokenCase{"text/calendar mime", "text/calendar", En},
        TokenCase{"image/svg+xml files", "image/svg+xml", En}, TokenCase{"and/or", "", En},
        TokenCase{"km/h", "", De},
        // Acronyms joined by a slash, labels of English interfaces.
        TokenCase{"TCP/IP and", "TCP/IP", En}, TokenCase{"I/O.", "I/O", En},
        TokenCase{"TCP/IP", "TCP/IP", De}, TokenCase{"Move/Restore to", "Move/Restore", En},
        TokenCase{"Kunden/Lieferanten", "", De},
        // Versions, not dates nor thousands.
        TokenCase{"2.4.1 or", "2.4.1", En}, TokenCase{"v1.2.", "v1.2", En},
        TokenCase{"1.0.3-beta is", "1.0.3-beta", En}, TokenCase{"192.168.0.1 is", "192.168.0.1", En},
        TokenCase{"30.06.2025 ab", "", De}, TokenCase{"3.000.000 Euro", "", De}, TokenCase{"3.5 kg", "", En},
        // Identifiers and file names; abbreviations and words run together at a sentence end are none.
        TokenCase{"read_config_file reads", "read_config_file", En}, TokenCase{"MAX_PATH is", "MAX_PATH", En},
        TokenCase{"maxRetries to", "maxRetries", En},
        TokenCase{"org.example.Viewer settings", "org.example.Viewer", En},
        TokenCase{"config.json.", "config.json", En}, TokenCase{"main() returns", "main()", En},
        TokenCase{".bashrc is", ".bashrc", En}, TokenCase{"e.g. this", "", En}, TokenCase{"z.B. das", "", De},
        TokenCase{"end.Next", "", En}, TokenCase{"Nr.5", "", De}, TokenCase{"Ph.D.", "", En},
        // Words.
        TokenCase{"Hello, world", "", En}, TokenCase{"Computer", "", De}, TokenCase{"E-Mail", "", De},
        TokenCase{"", "", En}));

} // namespace
} // namespace wf::technical_tokens_test
