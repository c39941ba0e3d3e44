/*
 * Checks how the interface language and the plug-in language are kept in the registry, with an
 * in-memory store in place of the real one. Saving writes "ExtLang" as a number and a text copy
 * for the macros; loading reads "GUILang" under the product key and may fall back to a mode key;
 * ReadExtLang also writes back a value it had to replace. The store has to be set before the
 * registry calls, since it is not passed to them.
 */
#include "foundation/product/app_functions.h"
#include "foundation/language/language_table.h"
#include "foundation/io/registry_routines.h"
#include "platform/registry_store.h"
#include "product_record_guard.h"

#include <gtest/gtest.h>

#include <optional>

namespace wf {
namespace {

const QString ProductKey = QStringLiteral("SOFTWARE\\Orbelianworks\\Marlowen");
const QString MacroKey =
    QStringLiteral("Software\\VB and VBA Program Settings\\OrbelianworksWrenfield\\Settings");

// Gives each test an empty store and this build's product record. GoogleTest creates a new fixture
// object per test, so stored values do not carry over, and TearDown detaches the store before the
// fixture lets go of it.
class GuiLanguageStore : public ::testing::Test {
protected:
    void SetUp() override { setRegistryStore(m_store); }
    void TearDown() override { setRegistryStore(nullptr); }

    std::shared_ptr<MemoryRegistryStore> m_store = std::make_shared<MemoryRegistryStore>();
    testing::ProductRecordGuard m_record{ThisBuildAppConst()};
};

TEST_F(GuiLanguageStore, SaveWritesForThePluginsAndMacros) {
    AppFunctions().SaveGuiLanguage(LanguageGerman);
    // -1 is no language number, so a read that reports success without filling the variable would
    // show up below.
    qint32 extLang = -1;
    QString guiLang;
    ASSERT_TRUE(RegReadInteger(HKEY_CURRENT_USER, ProductKey, "ExtLang", extLang));
    ASSERT_TRUE(RegReadString(HKEY_CURRENT_USER, MacroKey, "GUILang", guiLang));
    EXPECT_EQ(extLang, 2);
    EXPECT_EQ(guiLang, "2");
    // Saving German does not touch the value that loading reads, so the answer is still the
    // default.
    EXPECT_EQ(AppFunctions().LoadGuiLanguage(false, 1), LanguageEnglish); // "GUILang" under the product key
}

TEST_F(GuiLanguageStore, LoadFallsBackToModeKeyThenDefault) {
    EXPECT_EQ(AppFunctions().LoadGuiLanguage(true, 1), LanguageEnglish);
    ASSERT_TRUE(RegWriteInteger(HKEY_CURRENT_USER, ProductKey + "\\Trans", "GUILang", 2));
    // The flag permits the fallback: the product key has no value yet, so the key of mode 1 is
    // asked.
    EXPECT_EQ(AppFunctions().LoadGuiLanguage(true, 1), LanguageGerman);
    EXPECT_EQ(AppFunctions().LoadGuiLanguage(false, 1), LanguageEnglish);
    // Mode 5 has another key, so the value stored for mode 1 is not seen.
    EXPECT_EQ(AppFunctions().LoadGuiLanguage(true, 5), LanguageEnglish);
    EXPECT_EQ(AppFunctions().LoadGuiLanguage(true, 2), LanguageEnglish); // no such mode: no mode key
    ASSERT_TRUE(RegWriteInteger(HKEY_CURRENT_USER, ProductKey, "GUILang", 1));
    EXPECT_EQ(AppFunctions().LoadGuiLanguage(true, 1), LanguageEnglish); // the product key wins
}

TEST_F(GuiLanguageStore, LanguagesNotOfferedGiveTheDefault) {
    // The low byte alone decides: 0x102 and -254 (0xFFFFFF02) both end in 02 and give 2, while -1
    // ends in 255 and gets the default, as do 5, 0 and 40.
    const struct {
        qint32 stored;
        int expected;
    } cases[] = {{5, 1}, {0, 1}, {2, 2}, {0x102, 2}, {-254, 2}, {40, 1}, {-1, 1}, {1, 1}};
    for (const auto& c : cases) {
        ASSERT_TRUE(RegWriteInteger(HKEY_CURRENT_USER, ProductKey, "GUILang", c.stored));
        EXPECT_EQ(AppFunctions().LoadGuiLanguage(false, 1), c.expected) << "stored " << c.stored;
    }
    ASSERT_TRUE(RegWriteString(HKEY_CURRENT_USER, ProductKey, "GUILang", "2"));
    EXPECT_EQ(AppFunctions().LoadGuiLanguage(false, 1), LanguageEnglish); // wrong type: stays unread
}

// The plug-in server's language: "ExtLang" as stored, else the interface language; a language the product
// does not offer becomes the default, and what was taken is written back for the plug-ins.
TEST_F(GuiLanguageStore, ExtLangIsReadAndRepaired) {
    // A stored number that cannot be used leads to English even with a German interface; the
    // interface language counts only when "ExtLang" is absent.
    const struct {
        const char* name;
        std::optional<qint32> extLang; // absent when empty
        std::optional<qint32> guiLang;
        int expected;
        bool written;
    } cases[] = {
        {"absent, no interface language", std::nullopt, std::nullopt, LanguageEnglish, true},
        {"absent, German interface", std::nullopt, LanguageGerman, LanguageGerman, true},
        {"40", 40, LanguageGerman, LanguageEnglish, true},
        {"German", LanguageGerman, std::nullopt, LanguageGerman, false},
        {"German in the low byte", 0x100 + LanguageGerman, std::nullopt, LanguageGerman, false},
        {"French, not offered", LanguageFrench, LanguageGerman, LanguageEnglish, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new store per case, so that neither settings nor repairs from the case before are
        // seen.
        m_store = std::make_shared<MemoryRegistryStore>();
        setRegistryStore(m_store);
        if (c.extLang) {
            ASSERT_TRUE(RegWriteInteger(HKEY_CURRENT_USER, ProductKey, "ExtLang", *c.extLang));
        }
        if (c.guiLang) {
            ASSERT_TRUE(RegWriteInteger(HKEY_CURRENT_USER, ProductKey, "GUILang", *c.guiLang));
        }
        EXPECT_EQ(AppFunctions().ReadExtLang(), c.expected);
        qint32 extLang = -1;
        QString macroLang;
        ASSERT_TRUE(RegReadInteger(HKEY_CURRENT_USER, ProductKey, "ExtLang", extLang));
        // An accepted value stays as it was stored: 0x100 + 2 still reads 258 afterwards, although
        // the answer was 2.
        EXPECT_EQ(extLang, c.written ? c.expected : *c.extLang);
        // The macro key starts out empty, so a value there shows that a write-back took place;
        // without a repair this read must fail.
        EXPECT_EQ(RegReadString(HKEY_CURRENT_USER, MacroKey, "GUILang", macroLang), c.written);
        if (c.written) {
            EXPECT_EQ(macroLang, QString::number(c.expected));
        }
        // Read again: the repaired value stands.
        EXPECT_EQ(AppFunctions().ReadExtLang(), c.expected);
    }
    // A text where the number belongs is no language: the default, written back as a number.
    m_store = std::make_shared<MemoryRegistryStore>();
    setRegistryStore(m_store);
    ASSERT_TRUE(RegWriteString(HKEY_CURRENT_USER, ProductKey, "ExtLang", "2"));
    EXPECT_EQ(AppFunctions().ReadExtLang(), LanguageEnglish);
    qint32 repaired = -1;
    // Reading an integer succeeds now, which shows that the text was replaced by a number and did
    // not keep its old type.
    ASSERT_TRUE(RegReadInteger(HKEY_CURRENT_USER, ProductKey, "ExtLang", repaired));
    EXPECT_EQ(repaired, LanguageEnglish);
}

} // namespace
} // namespace wf
