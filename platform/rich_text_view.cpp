#include "platform/rich_text_view.h"

namespace wf {

QString ParagraphEndsToSeparators(const QString& text) {
    QString result;
    result.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar ch = text[i];
        if (ch == u'\r') {
            if (i + 1 < n && text[i + 1] == u'\n')
                ++i;
            result += QChar::ParagraphSeparator;
        } else if (ch == u'\n') {
            result += QChar::ParagraphSeparator;
        } else {
            result += ch;
        }
    }
    return result;
}

} // namespace wf
