/*
 * Prepares interface texts and stored colours for Qt widgets.
 */
#include "program-ui/option_texts.h"

#include "foundation/product/gui_texts.h"

namespace wf {

QString OptionCaption(int language, TGuiText id) {
    return GetGuiText(language, id).trimmed();
}

QColor QColourOf(TColor colour) {
    // Red is the lowest byte: 0x0000FF becomes pure red.
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

} // namespace wf
