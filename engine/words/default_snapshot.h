#pragma once

// The settings a sentence, word list or word reads when no translation run handed it any: the defaults of
// TSettingsSnapshot, one shared object.

#include "foundation/settings/trans_settings.h"

namespace wf {

inline const TSettingsSnapshot& DefaultSettingsSnapshot() {
    static const TSettingsSnapshot snapshot;
    return snapshot;
}

} // namespace wf
