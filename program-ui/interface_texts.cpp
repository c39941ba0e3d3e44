/*
 * Looks up texts and applies the interface font from the global settings object. Without that
 * object the default language is used and windows keep their font.
 */
#include "program-ui/interface_texts.h"

#include "foundation/product/gui_texts.h"
#include "foundation/product/product_record.h"
#include "foundation/settings/trans_settings.h"

#include <QFont>
#include <QWidget>

namespace wf {

QString InterfaceText(TGuiText id) {
    const int language = TransSettings ? TransSettings->GUILang : CurrentAppConst().DefaultGuiLanguage;
    return GetGuiText(language, id);
}

void ApplyInterfaceFont(QWidget* window) {
    if (!TransSettings || !window) return;
    QFont font = window->font();
    // An empty name or a size below 1 leaves that part as it was.
    if (!TransSettings->FontInterface.Name.isEmpty()) font.setFamily(TransSettings->FontInterface.Name);
    if (TransSettings->FontInterface.Size > 0) font.setPointSize(TransSettings->FontInterface.Size);
    window->setFont(font);
}

} // namespace wf
