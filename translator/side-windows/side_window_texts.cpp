/*
 * Serves the side windows with interface texts, a filled direction combo and opened dictionaries,
 * drawing on the shared settings object. Without settings, texts use the product's default
 * language and the combo stays empty.
 */
#include "translator/side-windows/side_window_texts.h"

#include "foundation/product/gui_texts.h"
#include "foundation/product/language_pairs.h"
#include "foundation/product/product_record.h"
#include "foundation/settings/settings_lists.h"
#include "foundation/settings/trans_settings.h"

#include <QComboBox>
#include <QWidget>

namespace wf {

QString SideText(TGuiText id) {
    const int language = TransSettings ? TransSettings->GUILang : CurrentAppConst().DefaultGuiLanguage;
    return GetGuiText(language, id);
}

void FillPairCombo(QComboBox* combo, int pair) {
    combo->clear();
    if (TransSettings) {
        for (int i = 0; i < TransSettings->Pairs.Count(); ++i) {
            const TTranslationPairItem* item = TransSettings->Pairs.GetItem(i);
            combo->addItem(item->GetDisplayName(), int(item->Pair));
        }
    }
    SelectPairInCombo(combo, pair);
}

void SelectPairInCombo(QComboBox* combo, int pair) {
    // An unlisted pair gives -1 from findData, and that index clears the selection.
    combo->setCurrentIndex(combo->findData(pair));
}

void OpenSideDictionaries(const TDictionarySetOpener& own, int source, int target) {
    if (own) {
        own(source, target);
        return;
    }
    if (TransSettings && TransSettings->OpenPairDictionariesHook) {
        const int pair = EncodeLanguagePair(source, target);
        // Languages that do not encode to a pair never reach the hook, so nothing is opened for
        // them.
        if (pair != NoLanguagePair) TransSettings->OpenPairDictionariesHook(pair);
    }
}

} // namespace wf
