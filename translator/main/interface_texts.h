#pragma once

// The lookup of the translator's interface texts in the current interface language; their ids are named
// in foundation/product/gui_text_ids.h.

#include "foundation/product/gui_text_ids.h"
#include "foundation/product/gui_texts.h"

#include <QString>

namespace wf {

// The text of the id in the interface language of the settings object (the product's default interface
// language before there is one).
QString InterfaceText(int id);
// WithoutAccessKey and FormatGuiText (foundation/product/gui_texts.h) prepare the texts for the windows.

} // namespace wf
