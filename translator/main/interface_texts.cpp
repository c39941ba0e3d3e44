#include "translator/main/interface_texts.h"

#include "foundation/product/gui_texts.h"
#include "foundation/product/product_record.h"
#include "foundation/settings/trans_settings.h"

namespace wf {

QString InterfaceText(int id) {
    const int language = TransSettings ? TransSettings->GUILang : CurrentAppConst().DefaultGuiLanguage;
    return GetGuiText(language, id);
}

QString WithoutAccessKey(const QString& caption) {
    QString result;
    result.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] != u'&') {
            result += caption[i];
        } else if (i + 1 < caption.size() && caption[i + 1] == u'&') {
            result += u'&';
            ++i;
        }
    }
    return result;
}

QString FormatText(const QString& format, const QStringList& arguments) {
    QString result;
    result.reserve(format.size());
    qsizetype next = 0;
    for (qsizetype i = 0; i < format.size(); ++i) {
        if (format[i] == u'%' && i + 1 < format.size()) {
            const QChar kind = format[i + 1];
            if (kind == u'%') {
                result += u'%';
                ++i;
                continue;
            }
            if (kind == u's' || kind == u'd') {
                result += arguments.value(next++);
                ++i;
                continue;
            }
        }
        result += format[i];
    }
    return result;
}

} // namespace wf
