#pragma once

// The pictures of the installation programs' windows: the tall picture of their left panel and the small
// flags of their language buttons, both painted here (no image files to ship or to lose).

#include <QPixmap>
#include <QSize>

namespace wf {

// The size of a flag picture on a language button.
inline constexpr int FlagWidth = 24;
inline constexpr int FlagHeight = 16;

// The flag of an interface language, FlagWidth x FlagHeight with a thin frame; a language without a flag
// of its own gets a grey field with its two-letter code.
QPixmap LoadFlagBitmap(int language);

// The picture of the left panel ("SPLASHINSTALL"): the product's mark and name on a dark blue ground, at
// the given size.
QPixmap LoadSplashInstallBitmap(const QSize& size);

} // namespace wf
