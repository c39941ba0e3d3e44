#include "program-ui/options_page_icons.h"

#include <QApplication>
#include <QStyle>

namespace wf {

namespace {

OptionsPageIconSource& pageSource() {
    static OptionsPageIconSource source;
    return source;
}

LanguageIconSource& languageSource() {
    static LanguageIconSource source;
    return source;
}

// Stand-in: a standard icon of the style per page, until the main window's image lists provide theirs.
QIcon standInPageIcon(int page) {
    if (!qApp) return {};
    QStyle::StandardPixmap pixmap = QStyle::SP_FileDialogDetailedView;
    switch (page) {
    case 1: pixmap = QStyle::SP_ComputerIcon; break;           // work mode
    case 2: pixmap = QStyle::SP_FileDialogContentsView; break; // kind of text
    case 3: pixmap = QStyle::SP_BrowserReload; break;          // translation
    case 4:
    case 5: pixmap = QStyle::SP_FileDialogListView; break; // preferences
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
    case 12: pixmap = QStyle::SP_FileDialogInfoView; break; // grammar pages
    case 13: pixmap = QStyle::SP_DriveFDIcon; break;        // keyboard
    case 14: pixmap = QStyle::SP_CommandLink; break;        // hot key
    case 15: pixmap = QStyle::SP_MediaVolume; break;        // speech
    default: break;
    }
    return qApp->style()->standardIcon(pixmap);
}

} // namespace

QIcon GetOptionsPageIcon(int page) {
    if (pageSource()) return pageSource()(page);
    return standInPageIcon(page);
}

QIcon GetLanguageIcon(int language) {
    if (languageSource()) return languageSource()(language);
    return {};
}

void SetOptionsPageIconSource(OptionsPageIconSource source) {
    pageSource() = std::move(source);
}

void SetLanguageIconSource(LanguageIconSource source) {
    languageSource() = std::move(source);
}

} // namespace wf
