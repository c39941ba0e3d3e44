#pragma once

#include <QString>

namespace wf {

// Product-specific names derived from the current product record: the translated-page marker, product
// name and version text, registry keys, help and template file names, the icon resource name.
// One instance exists for the whole run (AppFunctions()).
class TOBWAppFunctions {
public:
    // The comment line written into HTML pages translated in this run of the program.
    QString TranslatedMarker;

    // Draws a new random number below 100000 and sets TranslatedMarker to
    // "<!-- Translated: [<product id>:<number>] [<current date and time>] -->".
    void InitTranslatedMarker();

    // ProductName when the language is the source language of the record's DefaultPair, else
    // ProductNameOther.
    QString GetProductName(int language) const;
    // The full product title: the English title when English is asked and it is not empty, else the first
    // title for the source language of DefaultPair, else the second.
    QString GetProductTitle(int language) const;
    // " <major>.<minor>", then ".<release>" when withRelease is set and the release is above 0, then
    // " <EditionCaption>" when there is one. This build: " 1.0 English<>German".
    QString GetVersionText(bool withRelease) const;

    // Registry keys below the record's ProductKey (a "\" is put between when the key has none).
    // GetModeKey throws std::invalid_argument for a mode other than 1, 3, 5, 7.
    QString GetModeKey(int mode) const;
    QString GetPairKey(int pair) const;
    QString GetPairKeyOfLanguages(int source, int target) const;
    QString GetLanguageKey(int language) const;
    QString GetProfilesKey() const;
    // The key of the unit-conversion settings of a pair; the same key as GetPairKey.
    QString GetUnitsPairKey(int pair) const;

    // The index of the help book, "<data folder>/help/<extdict|trans>_<language code>/index.html" ("extdict"
    // for mode 5; the data folder is the program's folder unless the program set another).
    QString GetHelpFileName(int mode, int language) const;
    // The bare file name "<top|bot><first code><second code>.rtf", e.g. "topende.rtf".
    QString GetRtfTemplateName(int firstLanguage, int secondLanguage, bool top) const;
    // The program's icon resource name: "SL" (mode 5) or "TR", then "WRENF1" for this product or the
    // pair code for any other, upper-cased.
    QString GetInstanceCode(int mode, int pair) const;

    // Stores the interface language for the plug-in server and the office macros: the integer "ExtLang"
    // under ProductKey and the text "GUILang" under MacroSettingsKey, both in the user root.
    void SaveGuiLanguage(int language) const;
    // The interface language: the integer "GUILang" under ProductKey in the user root; when absent and
    // useModeKey is set, the one under the mode's key; else DefaultGuiLanguage. Only the low byte counts;
    // a language the product does not offer gives DefaultGuiLanguage.
    int LoadGuiLanguage(bool useModeKey, int mode) const;
    // The interface language of the plug-in server and the plug-ins: the low byte of the integer "ExtLang"
    // under ProductKey in the user root. When it is absent, LoadGuiLanguage(false) is taken and stored at
    // once with SaveGuiLanguage; a language above 31 or one the product does not offer (also a value of
    // another type) gives DefaultGuiLanguage, stored the same way.
    int ReadExtLang() const;
};

// The one instance.
TOBWAppFunctions& AppFunctions();

// The registry key of another product's pair: that product's ProductKey, "\", the pair code.
QString GetProductPairKey(int productId, int pair);

} // namespace wf
