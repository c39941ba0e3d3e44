#pragma once

// What the side windows share: their interface texts in the current interface language, the interface
// font and the list of configured directions.

#include "foundation/settings/trans_settings.h"
#include "program-ui/interface_texts.h"

#include <QPointer>
#include <QString>

#include <functional>

class QComboBox;
class QWidget;

namespace wf {

// The subset of a pair whose user lists (sentence archive, words not translated) the windows show.
inline constexpr int ArchiveSubsetId = 3;

// The interface text of id in the settings' interface language (the product's default one before the
// settings exist).
QString SideText(TGuiText id);
// Fills the combo with the configured directions (item data: the pair number) and selects the pair.
void FillPairCombo(QComboBox* combo, int pair);
// Selects the item of the pair (none when it is not listed).
void SelectPairInCombo(QComboBox* combo, int pair);

// What loads the dictionaries of two languages for a side window (tests and window pictures give their
// own; the program leaves it empty).
using TDictionarySetOpener = std::function<void(int sourceLanguage, int targetLanguage)>;

// Opens the dictionaries of a direction through the window's own opener when it has one, else through
// the settings' quiet opener of a pair.
void OpenSideDictionaries(const TDictionarySetOpener& own, int source, int target);

// Keeps a window current while it lives: its ApplySettings after every load of the options, its
// ApplyGuiTexts after every change of the interface language.
template <class Window>
void FollowSettingsAndLanguage(Window* window) {
    if (!TransSettings) return;
    QPointer<Window> self(window);
    TransSettings->AddLoadListener([self] {
        if (self) self->ApplySettings();
    });
    TransSettings->AddLanguageListener([self] {
        if (self) self->ApplyGuiTexts();
    });
}

} // namespace wf
