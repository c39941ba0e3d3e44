/*
 * Translates between TExtStatus and its names in the protocol, with one table for both directions
 * so that they agree.
 */
#include "plugin-server/client/ext_protocol.h"

#include <array>
#include <utility>

namespace wf {

namespace {

// A new status needs a row here and a larger array size; without it, ExtStatusName would call it
// "error".
constexpr std::array<std::pair<TExtStatus, const char*>, 6> StatusNames{{
    {TExtStatus::Ok, "ok"},
    {TExtStatus::Refused, "refused"},
    {TExtStatus::Cancelled, "cancelled"},
    {TExtStatus::Uninitialised, "uninitialised"},
    {TExtStatus::Invalid, "invalid"},
    {TExtStatus::Error, "error"},
}};

} // namespace

QString ExtStatusName(TExtStatus status) {
    for (const auto& [value, name] : StatusNames) {
        if (value == status) return QString::fromLatin1(name);
    }
    return QStringLiteral("error");
}

// The comparison is exact, so "OK" is not "ok". On false, status keeps its old value.
bool ExtStatusOfName(const QString& name, TExtStatus& status) {
    for (const auto& [value, text] : StatusNames) {
        if (name == QLatin1String(text)) {
            status = value;
            return true;
        }
    }
    return false;
}

} // namespace wf
