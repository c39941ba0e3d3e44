#pragma once

#include "foundation/text/list_set_routines.h"

#include <QString>
#include <QStringView>

namespace wf {

// The subject code (0-145) of a dictionary qualifier abbreviation ("geol" 14, "med" ...). The table is
// matched case-sensitively; an empty qualifier gives 0. A qualifier not in the table that is a decimal
// number 0-255 gives that number; anything else (a larger number included) gives 0. The product id and
// language do not change the result for this system's product.
quint8 SubjectFieldOfQualifier(int productId, int language, QStringView qualifier);
inline quint8 SubjectFieldOfQualifier(int productId, int language, const QString& qualifier) {
    return SubjectFieldOfQualifier(productId, language, QStringView(qualifier));
}

// The members of the set in ascending order, each written "+<n> " (members 3 and 41: "+3 +41 ").
QString ByteSetToText(const ByteSet& set);

} // namespace wf
