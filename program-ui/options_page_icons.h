#pragma once

// The pictures of the options dialog that belong to the main window's shared images: the icon of each
// options page (shown in the page list and the title strip) and the flag of each interface language.
// The main window installs its own sources; until then a stand-in mapping onto the style's standard icons
// gives every page a picture and the languages none.

#include <QIcon>

#include <functional>

namespace wf {

// The icon of options page 1-15.
using OptionsPageIconSource = std::function<QIcon(int page)>;
// The flag of a language index.
using LanguageIconSource = std::function<QIcon(int language)>;

QIcon GetOptionsPageIcon(int page);
QIcon GetLanguageIcon(int language);
// An empty source puts the stand-in back.
void SetOptionsPageIconSource(OptionsPageIconSource source);
void SetLanguageIconSource(LanguageIconSource source);

} // namespace wf
