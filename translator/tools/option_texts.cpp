/*
 * Fetches trimmed captions, strips their access-key marks and unpacks a colour number into a
 * QColor.
 */
#include "translator/tools/option_texts.h"

#include "foundation/product/gui_texts.h"

namespace wf {

QString OptionCaption(int language, int id) { return id > 0 ? GetGuiText(language, id).trimmed() : QString(); }

QString WithoutAccessKey(const QString& caption) {
    QString result;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&') {
            // "Save && E&xit" becomes "Save & Exit"; a lone "&", even at the end, is dropped.
            if (i + 1 < caption.size() && caption[i + 1] == u'&') {
                result += u'&';
                ++i;
            }
            continue;
        }
        result += caption[i];
    }
    return result;
}

// Red is the lowest byte: 0x0000FF gives pure red.
QColor QColourOf(TColor colour) { return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF); }

} // namespace wf
