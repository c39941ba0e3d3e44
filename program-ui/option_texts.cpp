#include "program-ui/option_texts.h"

#include "foundation/product/gui_texts.h"

namespace wf {

QString OptionCaption(int language, int id) {
    return id > 0 ? GetGuiText(language, id).trimmed() : QString();
}

QColor QColourOf(TColor colour) {
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

} // namespace wf
