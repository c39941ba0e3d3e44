/*
 * Looks up interface texts, reading the language afresh on each call, so a changed GUILang shows
 * at the next lookup.
 */
#include "translator/main/interface_texts.h"

#include "foundation/product/gui_texts.h"
#include "foundation/product/product_record.h"
#include "foundation/settings/trans_settings.h"

namespace wf {

QString InterfaceText(int id) {
    const int language = TransSettings ? TransSettings->GUILang : CurrentAppConst().DefaultGuiLanguage;
    return GetGuiText(language, id);
}

} // namespace wf
