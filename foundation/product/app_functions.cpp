/*
 * Derives display texts, file names and registry keys from the current product record, and stores
 * and reads the interface language in the registry. The record is fetched anew in each method that
 * needs it; the only state held is TranslatedMarker, which stays empty until InitTranslatedMarker
 * has run. ReadExtLang falls back on LoadGuiLanguage and writes the result through
 * SaveGuiLanguage, so reading the language can change the registry.
 */
#include "foundation/product/app_functions.h"

#include "foundation/product/language_pairs.h"
#include "foundation/language/language_table.h"
#include "foundation/product/product_record.h"
#include "foundation/product/program_modes.h"
#include "foundation/io/registry_routines.h"
#include "foundation/text/text_scanning.h"

#include <QDateTime>
#include <QLocale>
#include <QRandomGenerator>

namespace wf {

namespace {

// Adds the delimiter only when it is missing, so a name can be appended directly and no double "\"
// arises.
QString withKeyDelimiter(QString key) {
    if (!key.endsWith(u'\\')) key += u'\\';
    return key;
}

QString productKey() {
    return withKeyDelimiter(CurrentAppConst().ProductKey);
}

} // namespace

void TOBWAppFunctions::InitTranslatedMarker() {
    // The upper bound is exclusive: the number lies in 0..99999.
    const int number = static_cast<int>(QRandomGenerator::global()->bounded(100000));
    const QString now = QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
    // The date goes in last, so nothing in its locale-dependent text can be taken for a place
    // marker by a later arg.
    TranslatedMarker =
        QStringLiteral("<!-- Translated: [%1:%2] [%3] -->").arg(CurrentProductId()).arg(number).arg(now);
}

QString TOBWAppFunctions::GetProductName(int language) const {
    const TOBWAppConst& record = CurrentAppConst();
    return language == PairSourceLanguage(record.DefaultPair) ? record.ProductName : record.ProductNameOther;
}

QString TOBWAppFunctions::GetProductTitle(int language) const {
    const TOBWAppConst& record = CurrentAppConst();
    // The English title wins even when English is the source language of DefaultPair; if it is
    // empty, English goes through the same test as any other language.
    if (language == LanguageEnglish && !record.Titles[2].isEmpty()) return record.Titles[2];
    return language == PairSourceLanguage(record.DefaultPair) ? record.Titles[0] : record.Titles[1];
}

QString TOBWAppFunctions::GetVersionText(bool withRelease) const {
    const TOBWAppConst& record = CurrentAppConst();
    // The leading space lets the text be appended directly to a product name.
    QString text = QStringLiteral(" %1.%2").arg(record.VersionMajor).arg(record.VersionMinor);
    if (withRelease && record.VersionRelease > 0) text += QStringLiteral(".%1").arg(record.VersionRelease);
    if (!record.EditionCaption.isEmpty()) text += u' ' + record.EditionCaption;
    return text;
}

QString TOBWAppFunctions::GetModeKey(int mode) const {
    return productKey() + GetModeKeyName(mode);
}

QString TOBWAppFunctions::GetPairKey(int pair) const {
    return productKey() + GetLanguagePairCode(pair);
}

QString TOBWAppFunctions::GetPairKeyOfLanguages(int source, int target) const {
    return productKey() + GetPairCodeOfLanguages(source, target);
}

QString TOBWAppFunctions::GetLanguageKey(int language) const {
    return productKey() + LangConsts(language).Code2;
}

QString TOBWAppFunctions::GetProfilesKey() const {
    return productKey() + QStringLiteral("Profiles");
}

QString TOBWAppFunctions::GetUnitsPairKey(int pair) const {
    return GetPairKey(pair);
}

QString TOBWAppFunctions::GetHelpFileName(int mode, int language) const {
    const QString base = mode == ProgramModeDictionary ? QStringLiteral("extdict") : QStringLiteral("trans");
    // No separator is put before "help", so the data folder must end with its own. Passing the
    // three texts in one arg call keeps a "%1" inside the folder path from being replaced.
    return QStringLiteral("%1help/%2_%3/index.html").arg(GetProgramDataFolder(), base, LangConsts(language).Code2);
}

QString TOBWAppFunctions::GetRtfTemplateName(int firstLanguage, int secondLanguage, bool top) const {
    return QStringLiteral("%1%2%3.rtf")
        .arg(top ? QStringLiteral("top") : QStringLiteral("bot"), LangConsts(firstLanguage).Code2,
             LangConsts(secondLanguage).Code2);
}

QString TOBWAppFunctions::GetInstanceCode(int mode, int pair) const {
    const QString prefix = mode == ProgramModeDictionary ? QStringLiteral("SL") : QStringLiteral("TR");
    // For this product the pair has no influence on the code.
    const QString variant =
        CurrentProductId() == ThisProductId ? QStringLiteral("WRENF1") : GetLanguagePairCode(pair);
    return (prefix + variant).toUpper();
}

void TOBWAppFunctions::SaveGuiLanguage(int language) const {
    const TOBWAppConst& record = CurrentAppConst();
    // ExtLang keeps the low seven bits, the text below the whole number; they agree for 0..127.
    // Neither is the integer GUILang under ProductKey that LoadGuiLanguage looks up first.
    RegWriteInteger(HKEY_CURRENT_USER, record.ProductKey, QStringLiteral("ExtLang"), language & 0x7F);
    RegWriteString(HKEY_CURRENT_USER, record.MacroSettingsKey, QStringLiteral("GUILang"),
                   QString::number(language));
}

int TOBWAppFunctions::LoadGuiLanguage(bool useModeKey, int mode) const {
    const TOBWAppConst& record = CurrentAppConst();
    qint32 stored = 0;
    bool found = RegReadInteger(HKEY_CURRENT_USER, record.ProductKey, QStringLiteral("GUILang"), stored);
    // The mode is checked before GetModeKey is called, because that throws for an unknown mode;
    // such a mode simply leads to the default language.
    if (!found && useModeKey && IsValidProgramMode(mode)) {
        found = RegReadInteger(HKEY_CURRENT_USER, GetModeKey(mode), QStringLiteral("GUILang"), stored);
    }
    if (!found) return record.DefaultGuiLanguage;
    const int language = stored & 0xFF;
    // The range test must stay in front, since test throws for an index beyond the size of the
    // set. A stored 0x0102 was masked to 2 and passes if the product offers 2.
    if (language > 31 || !record.GuiLanguages.test(static_cast<std::size_t>(language))) {
        return record.DefaultGuiLanguage;
    }
    return language;
}

int TOBWAppFunctions::ReadExtLang() const {
    const TOBWAppConst& record = CurrentAppConst();
    qint32 stored = 0;
    int language = 0;
    if (RegReadInteger(HKEY_CURRENT_USER, record.ProductKey, QStringLiteral("ExtLang"), stored)) {
        language = stored & 0xFF;
    } else {
        // With useModeKey false the mode argument is ignored, so 0 is only a filler.
        language = LoadGuiLanguage(false, 0);
        SaveGuiLanguage(language);
    }
    // Matters for a value read straight from ExtLang: a stored 40 is above 31, so the default
    // replaces it in the registry as well.
    if (language > 31 || !record.GuiLanguages.test(static_cast<std::size_t>(language))) {
        language = record.DefaultGuiLanguage;
        SaveGuiLanguage(language);
    }
    return language;
}

TOBWAppFunctions& AppFunctions() {
    // Created on the first call and shared by all callers, so a marker set through one reference
    // is seen through the others.
    static TOBWAppFunctions instance;
    return instance;
}

QString GetProductPairKey(int productId, int pair) {
    TOBWAppConst record;
    GetAppConst(productId, record);
    // The "\" is added unconditionally here, so ProductKey is expected to come without one at its
    // end.
    return record.ProductKey + u'\\' + GetLanguagePairCode(pair);
}

} // namespace wf
