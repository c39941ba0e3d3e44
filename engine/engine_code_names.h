#pragma once

// The names of the engine's codes (engine_codes.h) for printing: a feature, group kind, word category or
// group type by the name the code has there, without its prefix ("ClauseStart", "Subject", "Noun"). A
// value with several names gives them all, joined by "/" ("FirstWord/ClauseStart"); a value without a name
// gives its number. The tables are generated from engine_codes.h (scripts/engine_codes.py names).

#include <QString>

namespace wf {

QString FeatureName(int feature);
QString GroupKindName(int kind);
QString CategoryName(int category);
QString GroupTypeName(int type);

} // namespace wf
