#pragma once

// Small helpers the options dialogs share for their texts and colours.

#include "foundation/product/gui_texts.h"
#include "foundation/settings/trans_options.h"

#include <QColor>
#include <QString>

namespace wf {

// The interface text of an id in the language, without the padding blanks the table keeps around group
// captions; empty for id 0.
QString OptionCaption(int language, TGuiText id);
// A colour of the settings store as a Qt colour.
QColor QColourOf(TColor colour);

} // namespace wf
