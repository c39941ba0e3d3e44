/*
 * Holds the rows that say what product id 19 installs and answers questions about them. Small
 * helpers turn lists of numbers into bit sets and texts into "code=text" lists, and
 * BuildEditionTables puts these together into one table set. EditionTables keeps a single built
 * copy, and GetMenuStartFolder reads it row by row. A row counts for a caller only when its
 * edition set holds the product id, so lookups test that first and the language second.
 */
#include "installation/edition_tables.h"

#include "foundation/language/language_table.h"

#include <initializer_list>

using namespace Qt::StringLiterals;

namespace wf {

namespace {

// Bit n stands for id n, so {19} sets bit 19 alone. An id outside the set, a negative one
// included, makes set() throw std::out_of_range, so a wrong number in a row shows as soon as the
// tables are built.
TEditionSet editions(std::initializer_list<int> ids) {
    TEditionSet set;
    for (int id : ids)
        set.set(static_cast<std::size_t>(id));
    return set;
}

// Takes interface-language indexes such as LanguageGerman, not codes such as "de". As with the
// editions, an index beyond the set's size throws.
TLanguageSet languages(std::initializer_list<int> indexes) {
    TLanguageSet set;
    for (int index : indexes)
        set.set(static_cast<std::size_t>(index));
    return set;
}

// {ShortcutDesktop, ShortcutMenu} sets bits 0 and 2, so both OnDesktop() and InMenu() are true;
// {ShortcutMenu} sets bit 2 alone and gives a menu entry only.
std::bitset<8> placement(std::initializer_list<int> members) {
    std::bitset<8> set;
    for (int member : members)
        set.set(static_cast<std::size_t>(member));
    return set;
}

// A text list: lines "code=text", each ended by CR LF.
QString textList(std::initializer_list<std::pair<QString, QString>> lines) {
    // Two pairs give, for example, "en=Help file", CR LF, "de=Hilfedatei", CR LF. Nothing is
    // escaped, so a text must not hold a line break of its own: the rest of it would read as a new
    // line of the list.
    QString list;
    for (const auto& [code, text] : lines)
        list += code + u'=' + text + QStringLiteral("\r\n");
    return list;
}

// The literals hold umlauts and accents and are decoded as UTF-8 whatever the locale, so this
// source must stay saved in UTF-8.
QString utf8(const char* text) {
    return QString::fromUtf8(text);
}

// Shortcut captions: the lines en, de, fr, it, es.
QString captions(const char* en, const char* de, const char* fr, const char* it, const char* es) {
    // The five arguments are told apart by position alone: swapping two of them still compiles but
    // shows users the wrong language.
    return textList({{u"en"_s, utf8(en)},
                     {u"de"_s, utf8(de)},
                     {u"fr"_s, utf8(fr)},
                     {u"it"_s, utf8(it)},
                     {u"es"_s, utf8(es)}});
}

// Every row below carries this one id, so a lookup with another product id finds no row. It must
// stay below 256, the size of TEditionSet.
constexpr int ThisEdition = 19;
constexpr char ProductTitle[] = "Wrenfield";
constexpr char ShortTitle[] = "Wrenfield";
constexpr char AddInTitle[] = "Wrenfield Translator Add-In";

// The toolbar buttons: words of a button text are separated by single spaces.
QString buttonTexts(const char* englishDirection, const char* germanDirection, const char* englishAction,
                    const char* germanAction) {
    // The product name sits in a different place in each language: "German<>English Wrenfield
    // Translate..." in English, "Wrenfield Deutsch<>Englisch Übersetzen..." in German.
    const QString shortTitle = QString::fromUtf8(ShortTitle);
    const QString en =
        QString::fromUtf8(englishDirection) + u' ' + shortTitle + u' ' + QString::fromUtf8(englishAction);
    const QString de =
        shortTitle + u' ' + QString::fromUtf8(germanDirection) + u' ' + QString::fromUtf8(germanAction);
    // Only English and German lines exist, which matches the language set of the button rows that
    // use these texts.
    return textList({{u"en"_s, en}, {u"de"_s, de}});
}

} // namespace

// The range is tested before the bit because test() throws for a position outside the set. Thus -1
// and 256 give false instead of an exception.
bool InEditionSet(const TEditionSet& set, int productId) {
    return productId >= 0 && productId < static_cast<int>(set.size()) &&
           set.test(static_cast<std::size_t>(productId));
}

// Guards the index in the same way. An empty set gives false for every language, so a caller that
// takes "empty" to mean "all languages" has to ask none() itself.
bool InInstallLanguageSet(const TLanguageSet& set, int language) {
    return language >= 0 && language < static_cast<int>(set.size()) &&
           set.test(static_cast<std::size_t>(language));
}

// Rows are filled by position, so the order of values must follow the order of fields in the row
// structs; reordering a struct means reordering the rows too. Row order counts as well where a
// lookup takes the first match.
TEditionTables BuildEditionTables() {
    TEditionTables t;
    const TEditionSet edition = editions({ThisEdition});
    const TLanguageSet englishGerman = languages({LanguageEnglish, LanguageGerman});

    // The doubled backslash is one character in the text: the separator between the menu folder
    // and its sub-folder.
    t.MenuStartFolders.push_back({edition, englishGerman, QStringLiteral("Orbelianworks\\Wrenfield")});

    // On this system the shortcuts are desktop entries of the programs and documents this package ships.
    t.Shortcuts = {
        {placement({ShortcutDesktop, ShortcutMenu}), edition, QStringLiteral("Wrenfield"),
         captions(ProductTitle, ProductTitle, ProductTitle, ProductTitle, ProductTitle),
         QStringLiteral("Office;Dictionary;")},
        {placement({ShortcutMenu}), edition, QStringLiteral("WrenfieldFile"),
         captions("File Translator", "Datei-Übersetzer", "Traducteur de fichiers", "Traduttore dei file",
                  "Archivo traductor"),
         QStringLiteral("Office;Dictionary;")},
        {placement({ShortcutMenu}), edition, QStringLiteral("WrenfieldPlugIn"),
         captions("Plug-In Configuration", "Konfiguration der Zusätze", "Configuration des suppléments",
                  "Configurazione dei supplementi", "Configuración de extras"),
         QStringLiteral("Settings;")},
        {placement({ShortcutMenu}), edition, QStringLiteral("manual_en.pdf"),
         captions("User manual", "Bedienungsanleitung", "Mode d'emploi", "Manuale d'uso", "Guía del usuario"),
         QStringLiteral("Office;Documentation;")},
        {placement({ShortcutMenu}), edition, QStringLiteral("trans_en.chm"),
         captions("Help file", "Hilfedatei", "Aide en ligne", "Guida del traduttore", "Archivo de ayuda"),
         QStringLiteral("Office;Documentation;")},
        {placement({ShortcutMenu}), edition, QStringLiteral("WrenfieldUnInstall"),
         captions("Uninstall", "Deinstallation", "Désinstaller", "Disinstallare", "Desinstalar"),
         QStringLiteral("Settings;PackageManager;")},
    };

    t.ServerFiles.push_back({edition, QStringLiteral("WrenfieldExt")});

    // One row for the office suite's extension package; the browser rows as the other systems have them.
    const TLanguageSet pluginLanguages =
        languages({LanguageEnglish, LanguageGerman, LanguageFrench, LanguageItalian, LanguageSpanish});
    // The number after the host kind is BrowserVersion: 0 in the office row, which has no browser,
    // and 1, 4, 5 or 6 in the browser rows. These are the values FirefoxVersionFromName is
    // declared to return, so version 5 leads to "OBWWrenfield5.xpi".
    t.Plugins = {
        {edition, PluginHostOffice, 0, pluginLanguages, QStringLiteral("OBWWrenfield.oxt"),
         QStringLiteral("OBWMarlowen")},
        {edition, PluginHostSecondBrowser, 1, pluginLanguages, QStringLiteral("OBWWrenfield.xpi"),
         QStringLiteral("wrenfield@orbelianworks.example")},
        {edition, PluginHostSecondBrowser, 4, pluginLanguages, QStringLiteral("OBWWrenfield4.xpi"),
         QStringLiteral("wrenfield4@orbelianworks.example")},
        {edition, PluginHostSecondBrowser, 5, pluginLanguages, QStringLiteral("OBWWrenfield5.xpi"),
         QStringLiteral("wrenfield5@orbelianworks.example")},
        {edition, PluginHostSecondBrowser, 6, pluginLanguages, QStringLiteral("OBWWrenfield6.xpi"),
         QStringLiteral("wrenfield6@orbelianworks.example")},
    };

    const QString translateStatus = textList({{u"en"_s, u"Runs translation of the current page"_s},
                                              {u"de"_s, u"Die Übersetzung der aktuellen Seite läuft"_s}});
    const QString optionsStatus = textList({{u"en"_s, u"Displays translation settings"_s},
                                            {u"de"_s, u"Zeigt die Einstellungen des Übersetzers"_s}});
    const QString germanEnglish =
        buttonTexts("German<>English", "Deutsch<>Englisch", "Translate...", "Übersetzen...");
    const QString englishGermanTexts =
        buttonTexts("English<>German", "Englisch<>Deutsch", "Translate...", "Übersetzen...");
    const QString options = buttonTexts("English<>German", "Englisch<>Deutsch", "Options...", "Optionen...");
    // Each row passes the same list for the button and the menu text. The two translate rows share
    // icons and status text and differ in id, texts and script page.
    t.IEButtons = {
        {edition, englishGerman, QStringLiteral("{8288107D-A82C-437D-99FD-B7F941B548BF}"), QString(),
         QStringLiteral("wrenfield_ietranslate.ico"), QStringLiteral("wrenfield_ietranslate.ico"),
         germanEnglish, germanEnglish, translateStatus, QStringLiteral("ravelmont_ietranslate.htm")},
        {edition, englishGerman, QStringLiteral("{717EACA2-76E2-4167-918A-CCD1F91FE7EF}"), QString(),
         QStringLiteral("wrenfield_ietranslate.ico"), QStringLiteral("wrenfield_ietranslate.ico"),
         englishGermanTexts, englishGermanTexts, translateStatus, QStringLiteral("marlowen_ietranslate.htm")},
        {edition, englishGerman, QStringLiteral("{9CEAC22B-A23A-41F5-9DAF-63998332EE89}"), QString(),
         QStringLiteral("wrenfield_ieoptions.ico"), QStringLiteral("wrenfeild_ieoptions.ico"), options,
         options, optionsStatus, QStringLiteral("marlowen_ieoptions.htm")},
    };

    const QString addInTitle = QString::fromUtf8(AddInTitle);
    // One title serves as both the friendly name and the description.
    t.OutlookAddIns.push_back({edition, languages({LanguageEnglish, LanguageSpanish}),
                               QStringLiteral("OBWMarlowenExt.MarlowenExt"), addInTitle, addInTitle, 3});
    // No mail-client launcher in this build.
    return t;
}

// C++ runs the initialisation of a local static once, and other threads that arrive meanwhile wait
// for it. The reference stays valid while the program runs, and since the tables are const,
// reading them needs no lock.
const TEditionTables& EditionTables() {
    static const TEditionTables tables = BuildEditionTables();
    return tables;
}

// Product 19 with German gives "Orbelianworks\Wrenfield"; the same product with French, or product
// 20 with German, gives an empty text, which the caller must be ready for.
QString GetMenuStartFolder(int productId, int language) {
    for (const TMenuStartFolder& row : EditionTables().MenuStartFolders) {
        if (!InEditionSet(row.Editions, productId)) continue;
        // none() is asked separately because InInstallLanguageSet would turn down every language
        // for an empty set, while here an empty set fits them all.
        if (row.Languages.none() || InInstallLanguageSet(row.Languages, language)) return row.Folder;
    }
    return QString();
}

} // namespace wf
