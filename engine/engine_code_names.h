#pragma once

// The names of the engine's codes (engine_codes.h) for printing: a feature, group kind, word category or
// group type by the name the code has there, without its prefix ("ClauseStart", "Subject", "Noun"); a
// group kind with several names gives them all, joined by "/". A value without a name gives its number.
// The tables are generated from engine_codes.h (scripts/engine_codes.py names).

#include "engine/engine_codes.h"

#include <QString>

namespace wf {

QString FeatureName(int feature);
inline QString FeatureName(TFeature feature) {
    return FeatureName(FeatureCode(feature));
}
QString GroupKindName(int kind);
inline QString GroupKindName(TGroupKind kind) {
    return GroupKindName(GroupKindCode(kind));
}
QString CategoryName(int category);
inline QString CategoryName(TCategory category) {
    return CategoryName(CategoryCode(category));
}
QString GroupTypeName(int type);

} // namespace wf
