#pragma once

// The installation programs' own text table (ids 1-329 in seven language columns: Polish, English,
// French, German, Italian, Spanish, Russian) and the product title they show in window titles.

#include <QString>

namespace wf {

inline constexpr int FirstInstallTextId = 1;
inline constexpr int LastInstallTextId = 329;

// Ids of the texts the installation programs show.
inline constexpr int InstallTextClose = 5;
inline constexpr int InstallTextCancel = 6;
inline constexpr int InstallTextFinish = 7;
inline constexpr int InstallTextLanguage = 10;
inline constexpr int InstallTextStep = 21;
inline constexpr int InstallTextCancelUninstall = 42;
inline constexpr int InstallTextAttention = 181;
inline constexpr int InstallTextYes = 182;
inline constexpr int InstallTextNo = 183;

// The text of the id in the column of the interface language (LanguageToTextColumn: languages without a
// column of their own read the Polish one), escaped line breaks turned into line breaks; empty for an id
// outside 1-329 or one the column does not hold.
QString GetInstallText(int language, int id);

// The product's title for window titles: the English title for English when the record has one, else
// the first title for the source language of the default pair and the second for any other language.
QString GetInstallProductName(int language);

} // namespace wf
