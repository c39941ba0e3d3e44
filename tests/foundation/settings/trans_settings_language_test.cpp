/*
 * Follows the interface language through the program settings: how it is chosen at start, and how
 * a switch refills cached texts, topic names, work modes and format names. The same settings
 * object supplies the help file, the application title, new document names and the names of
 * translation pairs, which are tested here too. The tests work through the in-memory store of the
 * fixture, planting values before a start or reading them after a save. Some also change state
 * shared by the whole process, such as the product record, the data folder, the current directory
 * or the global settings object, and put it back before they end.
 */
#include "foundation/product/app_functions.h"
#include "foundation/product/gui_text_ids.h"
#include "foundation/product/gui_texts.h"
#include "foundation/language/language_table.h"
#include "foundation/product/program_modes.h"
#include "foundation/text/text_scanning.h"
#include "settings_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace wf {
namespace {

using testing::ProductKey;
using testing::SettingsTest;

// Topic names carry no '&', while the interface texts they come from may, so the expected text is
// stripped first. Only the first one goes: "A&B&C" becomes "AB&C".
QString withoutAmpersand(QString text) {
    const qsizetype amp = text.indexOf(u'&');
    if (amp >= 0) text.remove(amp, 1);
    return text;
}

// Compares the cached texts with direct lookups in the given language. The cached arrays run
// parallel to the id arrays, so entry i of one must belong to id i of the other; a reordered id
// list would show up here.
void expectTextsIn(const TTransSettings& settings, int language) {
    EXPECT_EQ(settings.Texts.OK, "OK");
    for (std::size_t i = 0; i < TextsCommonIds.size(); ++i)
        EXPECT_EQ(settings.Texts.Common[i], GetGuiText(language, TextsCommonIds[i]))
            << int(TextsCommonIds[i]);
    for (std::size_t i = 0; i < TextsMessageIds.size(); ++i)
        EXPECT_EQ(settings.Texts.Messages[i], GetGuiText(language, TextsMessageIds[i]));
    EXPECT_EQ(settings.Texts.ToolbarCaptions[0], GetGuiText(language, TGuiText::ShowToolbar));
    EXPECT_EQ(settings.Texts.LettersCaptions[1], GetGuiText(language, TGuiText::HideLetters));
    EXPECT_EQ(settings.Texts.LanguageNames[LanguageGerman], GetGuiText(language, TGuiText::German));
    EXPECT_EQ(settings.Texts.LanguageNamesIn[LanguageRussian], GetGuiText(language, TGuiText::RussianIn));
    EXPECT_TRUE(settings.Texts.LanguageNames[LanguageDutch + 2].isEmpty()); // Hungarian has no id
    EXPECT_EQ(settings.Texts.Text(TGuiText::LoadingData), GetGuiText(language, TGuiText::LoadingData));
}

TEST_F(SettingsTest, InterfaceLanguagesOfTheProduct) {
    auto settings = started();
    EXPECT_EQ(settings->GuiLanguages.Languages(), (std::vector<int>{LanguageEnglish, LanguageGerman}));
    EXPECT_EQ(settings->GUILang, LanguageEnglish);
    expectTextsIn(*settings, LanguageEnglish);

    // A stored language counts only if the product offers it. German is on the list and is taken;
    // Polish is not, and the start falls back to English.
    putInt(ProductKey, "GUILang", LanguageGerman);
    EXPECT_EQ(started()->GUILang, LanguageGerman);
    putInt(ProductKey, "GUILang", LanguagePolish); // not offered
    EXPECT_EQ(started()->GUILang, LanguageEnglish);

    // With the user's own value gone, the one stored for the whole machine is used.
    store->deleteValue(RegistryRoot::CurrentUser, ProductKey, "GUILang");
    store->createKey(RegistryRoot::LocalMachine, ProductKey);
    store->setValue(RegistryRoot::LocalMachine, ProductKey, "GUILang",
                    RegistryValue::fromInteger(LanguageGerman));
    EXPECT_EQ(started()->GUILang, LanguageGerman);

    // A product with one interface language never takes a stored one.
    TOBWAppConst product = ThisBuildAppConst();
    // The machine-wide German value is still in the store here, so getting English shows that it
    // is passed over. The guard restores the product record when the test ends.
    product.GuiLanguages.reset();
    product.GuiLanguages.set(LanguageEnglish);
    testing::ProductRecordGuard guard(product);
    auto single = started();
    EXPECT_EQ(single->GUILang, LanguageEnglish);
    EXPECT_EQ(single->GuiLanguages.Count(), 1);
}

TEST_F(SettingsTest, SwitchingTheInterfaceLanguageRefillsTexts) {
    auto settings = started();
    settings->LoadForProgram(true);
    int listened = 0;
    // The listener runs inside SetGuiLanguage and must already see the new texts. A notification
    // sent before the refill would fail the comparison.
    settings->AddLanguageListener([&] {
        ++listened;
        EXPECT_EQ(settings->Texts.Common[1], GetGuiText(settings->GUILang, TGuiText::No));
    });
    settings->SetGuiLanguage(LanguageEnglish); // the current one: nothing happens
    settings->SetGuiLanguage(LanguagePolish);  // not offered
    EXPECT_EQ(listened, 0);

    settings->SetGuiLanguage(LanguageGerman);
    EXPECT_EQ(listened, 1);
    EXPECT_EQ(settings->GUILang, LanguageGerman);
    expectTextsIn(*settings, LanguageGerman);
    // Makes sure the two languages differ for this text; if they were equal, the checks above
    // could pass without any refill.
    EXPECT_NE(settings->Texts.Common[1], GetGuiText(LanguageEnglish, TGuiText::No));
    // Names copied into topics, work modes and formats are not looked up again on use, so the
    // switch has to rewrite them as well.
    EXPECT_EQ(settings->Topics.GetItem(0)->Name,
              withoutAmpersand(GetGuiText(LanguageGerman, TGuiText::FirstTopic)));
    EXPECT_EQ(settings->WorkModes[0].Name, GetGuiText(LanguageGerman, TGuiText::ContextAutomatic));
    EXPECT_EQ(settings->WorkModes[5].Name, GetGuiText(LanguageGerman, TGuiText::AllSemanticReadings));
    EXPECT_EQ(settings->DocumentOpenFormats.GetItem(0)->Name,
              GetGuiText(LanguageGerman, TGuiText::AllDocuments));
    // This value is in the store straight after the switch, before SaveAll is called.
    EXPECT_EQ(stored(ProductKey, "ExtLang"), RegistryValue::fromInteger(LanguageGerman));

    settings->SaveAll();
    EXPECT_EQ(stored(ProductKey, "GUILang"), RegistryValue::fromInteger(LanguageGerman));
}

TEST_F(SettingsTest, HelpFileFallsBackToTheDefaultLanguage) {
    auto settings = started();
    // Setting the field directly skips the work of SetGuiLanguage, so the help file has to be
    // updated by an explicit call.
    settings->GUILang = LanguageGerman;
    settings->UpdateHelpFile();
    EXPECT_EQ(settings->HelpFile, AppFunctions().GetHelpFileName(1, LanguageEnglish));

    // With the German book in the data folder the German interface gets it.
    QTemporaryDir data;
    ASSERT_TRUE(QDir(data.path()).mkpath(QStringLiteral("help/trans_de")));
    QFile book(data.filePath(QStringLiteral("help/trans_de/index.html")));
    // An empty file will do, because only its presence decides whether the German book is used.
    ASSERT_TRUE(book.open(QIODevice::WriteOnly));
    book.close();
    SetProgramDataFolder(data.path() + u'/');
    settings->UpdateHelpFile();
    EXPECT_EQ(settings->HelpFile, data.filePath(QStringLiteral("help/trans_de/index.html")));
    settings->GUILang = LanguageEnglish;
    settings->UpdateHelpFile();
    // No English book was created in this folder, yet its path is returned: the default language
    // is the last resort and is not checked for existence.
    EXPECT_EQ(settings->HelpFile, data.filePath(QStringLiteral("help/trans_en/index.html")));
    // The data folder is global and the temporary one is deleted at the end of the test, so later
    // tests must not be left pointing at it.
    SetProgramDataFolder(QString());
}

TEST_F(SettingsTest, FormatListsOfTheProgramMode) {
    // Reduces a format list to its type numbers, so that both the choice of formats and their
    // order are compared.
    auto types = [](const TFormatyPlikow& list) {
        std::vector<int> result;
        for (int i = 0; i < list.Count(); ++i)
            result.push_back(list.GetItem(i)->Type);
        return result;
    };
    auto settings = started();
    EXPECT_EQ(types(settings->DocumentOpenFormats), (std::vector<int>{1, 3, 4, 10}));
    EXPECT_EQ(types(settings->DocumentSaveFormats), (std::vector<int>{3, 4, 6, 10}));
    EXPECT_EQ(types(settings->WebOpenFormats), (std::vector<int>{7, 8, 10}));
    EXPECT_EQ(types(settings->ExportSaveFormats), (std::vector<int>{4, 10}));
    const TFormatPliku* html = settings->WebSaveFormats.GetItem(0);
    EXPECT_EQ(html->Mask, "*.html;*.htm");
    EXPECT_EQ(html->DefaultExtension, "html");
    // The first open format stands for all documents together and so has no single extension to
    // add.
    EXPECT_TRUE(settings->DocumentOpenFormats.GetItem(0)->DefaultExtension.isEmpty());

    settings->LoadForProgram(true);
    // The last entry of the lists, type 10, is worded differently by purpose: "all files" when
    // opening and "any file" when saving.
    EXPECT_EQ(settings->DocumentOpenFormats.GetItem(3)->Name,
              GetGuiText(LanguageEnglish, TGuiText::AllFiles));
    EXPECT_EQ(settings->DocumentSaveFormats.GetItem(3)->Name, GetGuiText(LanguageEnglish, TGuiText::AnyFile));
    EXPECT_EQ(settings->WebSaveFormats.GetItem(1)->Name, GetGuiText(LanguageEnglish, TGuiText::XmlFile));

    // The command line switch selects another program mode. The file translator handles web pages
    // as documents, so types 7 and 8 join both document lists.
    auto fileTranslator = started({"/trfileende"});
    EXPECT_EQ(types(fileTranslator->DocumentOpenFormats), (std::vector<int>{1, 3, 4, 7, 8, 10}));
    EXPECT_EQ(types(fileTranslator->DocumentSaveFormats), (std::vector<int>{3, 4, 6, 7, 8, 10}));
    auto plugin = started({"/trintpluginende"});
    // The plugin mode has no document formats of its own, but the export list is still filled.
    EXPECT_EQ(plugin->DocumentOpenFormats.Count(), 0);
    EXPECT_EQ(types(plugin->ExportOpenFormats), (std::vector<int>{4, 10}));
}

TEST_F(SettingsTest, DefaultTopicsAreResetAfterLoading) {
    auto first = started();
    first->LoadForProgram(true);
    // Three changes are saved: an extra topic, a default topic without members and a default topic
    // with a wrong code. The second start shows which of them survive loading.
    first->Topics.Add("money", 52);
    first->Topics.GetItem(7)->Contains.reset(); // computers: code 19
    first->Topics.GetItem(1)->Code = 77;        // a default topic's code comes back
    first->SaveAll();

    auto second = started();
    second->LoadForProgram(true);
    ASSERT_EQ(second->Topics.Count(), 19);
    // The added topic survives with its code 52, and the reset gives it 8 and 53 as further
    // members.
    EXPECT_EQ(second->Topics.GetItem(18)->Contains, ByteSet().set(8).set(52).set(53));
    // The emptied member set was saved, but the default members are put back after loading.
    EXPECT_EQ(second->Topics.GetItem(7)->Contains, ByteSet().set(9).set(19).set(40).set(79));
    EXPECT_EQ(second->Topics.GetItem(1)->Code, 34);
    EXPECT_EQ(second->Topics.GetItem(1)->Contains, ByteSet().set(34).set(39));
    EXPECT_EQ(second->Topics.GetItem(0)->Contains, ByteSet().set(0));
    // Named in the interface language (topic 18 keeps code 52 and gets its name).
    EXPECT_EQ(second->Topics.GetItem(18)->Name,
              withoutAmpersand(GetGuiText(LanguageEnglish, TGuiText::Finance)));
}

TEST_F(SettingsTest, ApplicationTitles) {
    const QString version = AppFunctions().GetVersionText(false);
    // The fourth argument asks for the version text to be appended; the calls below pass false and
    // expect the bare title.
    EXPECT_EQ(GetApplicationTitle(1, LanguageEnglish, 14, true, false),
              GetGuiText(LanguageEnglish, TGuiText::WrenfieldTranslator) + version);
    EXPECT_EQ(GetApplicationTitle(3, LanguageGerman, 14, false, false),
              GetGuiText(LanguageGerman, TGuiText::WrenfieldPluginTranslator));
    EXPECT_EQ(GetApplicationTitle(5, LanguageEnglish, 13, false, false),
              GetGuiText(LanguageEnglish, TGuiText::WrenfieldDictionary));
    EXPECT_EQ(GetApplicationTitle(7, LanguageEnglish, 13, false, false),
              GetGuiText(LanguageEnglish, TGuiText::FileTranslator));
    // Mode 2 has no title, so the result is empty rather than a general name.
    EXPECT_TRUE(GetApplicationTitle(2, LanguageEnglish, 13, false, false).isEmpty());
    EXPECT_EQ(started()->ApplicationTitle,
              GetGuiText(LanguageEnglish, TGuiText::WrenfieldTranslator) + version);
    EXPECT_EQ(started()->ApplicationIcon, "TRWRENF1");

    struct Case {
        int product;
        int mode;
        int pair;
        TGuiText id;
    };
    // The title depends on product, mode and pair together. Mode 5 with pair 1 is the
    // English-Polish dictionary in product 3 but the English-Chinese one in product 29. Products 0
    // and 34 have no title here.
    const Case cases[] = {{1, 1, 6, TGuiText::PolishFrenchTranslator},
                          {1, 1, 5, TGuiText::FrenchPolishTranslator},
                          {11, 5, 6, TGuiText::PolishFrenchDictionary},
                          {2, 5, 2, TGuiText::PolishEnglishDictionary},
                          {3, 5, 1, TGuiText::EnglishPolishDictionary},
                          {29, 5, 41, TGuiText::ChineseEnglishDictionary},
                          {29, 5, 1, TGuiText::EnglishChineseDictionary},
                          {30, 3, 0, TGuiText::JapaneseEnglishTranslator},
                          {10, 5, 12, TGuiText::PolishRussianDictionary},
                          {24, 7, 0, TGuiText::FileTranslator},
                          {0, 1, 0, TGuiText::None},
                          {34, 1, 0, TGuiText::None}};
    for (const Case& c : cases) {
        TOBWAppConst product = ThisBuildAppConst();
        product.ProductId = c.product;
        // Declared inside the loop, so the previous record is back in place before the next case
        // installs its own.
        testing::ProductRecordGuard guard(product);
        const QString expected = GetGuiText(LanguageEnglish, c.id);
        EXPECT_EQ(GetApplicationTitle(c.mode, LanguageEnglish, c.pair, false, false), expected)
            << c.product << " " << c.mode << " " << c.pair;
    }
}

TEST_F(SettingsTest, NewDocumentNamesSkipExistingFiles) {
    QTemporaryDir folder;
    const QString saved = QDir::currentPath();
    // The names are looked up relative to the current directory, so the test moves into an empty
    // folder where only its own files can get in the way.
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    auto settings = started();
    // The temporary file objects close at the end of each statement and leave empty files behind.
    // A translation named after Document1 is enough to make that number count as taken.
    QFile(QStringLiteral("Document1_trans.rtf")).open(QIODevice::WriteOnly);
    QFile(QStringLiteral("Document3.rtf")).open(QIODevice::WriteOnly);
    // Number 1 is taken, so 2 is returned and the counter moves to 3. Document3 exists, so the
    // next call skips on to 4.
    EXPECT_EQ(settings->GetNewDocumentName(), "Document2.rtf");
    EXPECT_EQ(settings->NextDocumentNumber, 3);
    EXPECT_EQ(settings->GetNewDocumentName(), "Document4.rtf");
    // The current directory belongs to the whole process and must be restored before the temporary
    // folder is removed.
    QDir::setCurrent(saved);
}

TEST_F(SettingsTest, PairNamesFromTheCachedLanguageNames) {
    // The pair name functions take no settings argument and read the global object, so it has to
    // exist and have its defaults set first.
    CreateTransSettings();
    TransSettings->SetDefaults(1, {});
    // Pair names start with a capital whatever the cached text has, so the expected names are
    // built the same way.
    auto capital = [](QString text) { return text.left(1).toUpper() + text.mid(1); };
    const QString english = capital(GetGuiText(LanguageEnglish, TGuiText::English));
    const QString german = capital(GetGuiText(LanguageEnglish, TGuiText::German));
    EXPECT_EQ(GetPairDisplayName(14), english + " -> " + german);
    // The short form takes three letters from each name: German and English give "Ger>Eng".
    EXPECT_EQ(GetPairShortName(13), german.left(3) + ">" + english.left(3));
    EXPECT_EQ(TransSettings->Pairs.GetItem(0)->GetDisplayName(), english + " -> " + german);
    FreeTransSettings();
    // Without the global settings both names are empty and only the arrow is left, so the call
    // must cope with the object being gone.
    EXPECT_EQ(GetPairDisplayName(14), " -> ");
}

} // namespace
} // namespace wf
