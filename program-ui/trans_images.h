#pragma once

// TdmTrans: the shared pictures of the translating programs (the translator, the file translator and the
// plug-in server). Three image lists: the small one (16 by 16) with one picture per language pair and a
// flag per language, the standard one (20 by 20, tool bars and actions) with the same and the busy
// picture, and the options pages' list (32 by 32). The tables that map a language, a pair or an options
// page to its index are data (images/*.tsv of the library's resources); the flags, the busy picture and
// the pair arrow are SVG drawings there too, and a pair's picture is its two flags with the arrow.

#include <QIcon>
#include <QPixmap>
#include <QString>

#include <vector>

class QComboBox;

namespace wf {

class TdmTrans {
public:
    static constexpr int BusyIconIndex = 53;
    // The layout command's pictures in the standard list: the editors side by side, one above the other.
    static constexpr int SideBySideViewIndex = 25;
    static constexpr int OneAboveOtherViewIndex = 26;
    static constexpr int SmallSize = 16;
    static constexpr int StandardSize = 20;
    static constexpr int OptionsSize = 32;

    // The pair's index in the small list, 0 when it has no picture. The source is taken modulo 128.
    static int GetPairSmallIconIndex(int source, int target);
    // The busy picture while busy, else the pair's index in the standard list (0 when none).
    static int GetPairStandardIconIndex(int source, int target, bool busy);
    // The same for a pair code.
    static int GetDirectionIconIndex(int pair, bool busy);
    // A language's flag, -1 when it has none.
    static int GetLanguageSmallIconIndex(int language);
    static int GetLanguageStandardIconIndex(int language);
    // An options page's index in the options list, -1 for a page without a picture.
    static int GetOptionsPageIconIndex(int page);

    // The image lists: a picture at every index the tables give (the others stay empty icons).
    static const std::vector<QIcon>& SmallImages();
    static const std::vector<QIcon>& StandardImages();
    static const std::vector<QIcon>& OptionsImages();
    // The picture at an index of a list; an empty icon for an index the list lacks.
    static QIcon Image(const std::vector<QIcon>& list, int index);

    // The flag picture "FLAG_" + the language's two-letter code into bitmap; a language without one leaves
    // it unchanged (false).
    static bool LoadFlagBitmap(int language, QPixmap& bitmap);
    // The options page's picture into bitmap; false when the page has none.
    static bool GetOptionsPageIcon(int page, QPixmap& bitmap);
};

// Fills a combo box with the settings' language pairs (display names, small pair pictures) or languages
// (native names with a capital first letter, standard flags); the item data is the pair or the language.
// The parallel ImageIndexes list is the "imageIndexes" property of the box (indexes as decimal text).
void FillLanguagePairCombo(QComboBox& box);
void FillLanguageCombo(QComboBox& box);

// The program's icon resource by its instance name ("TRWRENF1", "SLWRENF1"); a null icon for an empty or
// unknown name.
QIcon LoadApplicationIcon(const QString& name);
// A picture resource by name into bitmap when it exists; nothing otherwise.
void LoadBitmapResource(QPixmap& bitmap, const QString& name);

} // namespace wf
