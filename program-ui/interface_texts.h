#pragma once

// The lookup of the programs' interface texts in the current interface language (their ids are named in
// foundation/product/gui_text_ids.h) and the interface font of their windows.

#include "foundation/product/gui_text_ids.h"
#include "foundation/product/gui_texts.h"

#include <QString>

class QWidget;

namespace wf {

// The text of the id in the interface language of the settings object (the product's default interface
// language before there is one).
QString InterfaceText(TGuiText id);
// The interface font's name and size on a window (and so on its controls).
void ApplyInterfaceFont(QWidget* window);
// WithoutAccessKey and FormatGuiText (foundation/product/gui_texts.h) prepare the texts for the windows.

} // namespace wf
