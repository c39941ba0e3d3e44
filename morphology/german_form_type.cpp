/*
 * Splits a form-type number into separate features by fixed lists of numbers. The decoder first
 * refuses numbers outside its ranges, then looks up case slot, verb group, verb form kind, gender
 * and number independently, so one type can set several: 172 gives verb form kind 25 and number 2,
 * with no gender.
 */
#include "morphology/german_form_type.h"

#include "dictionary/grammar/word_types.h"
#include "foundation/language/language_table.h"

#include <algorithm>
#include <initializer_list>

namespace wf {

namespace {

bool isOneOf(int type, std::initializer_list<int> types) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

bool inRange(int type, int first, int last) {
    return type >= first && type <= last;
}

// Each number stands in at most one list, here and in verbFormKind, so the order of the tests does
// not matter; keep it so when adding types.
int formCategory(int type) {
    if (inRange(type, 101, 104) || isOneOf(type, {120, 121, 130, 131, 140, 145, 147})) return 1;
    if (inRange(type, 106, 109) || isOneOf(type, {122, 127, 132, 142, 149})) return 2;
    if (inRange(type, 111, 113)) return 3;
    if (inRange(type, 115, 117) || inRange(type, 123, 125) || inRange(type, 133, 135) ||
        isOneOf(type, {128, 144}))
        return 4;
    if (isOneOf(type, {118, 126, 129, 136, 146})) return 5;
    return 0;
}

int verbFormKind(int type) {
    if (inRange(type, 101, 104) || inRange(type, 106, 109) || inRange(type, 111, 113) ||
        inRange(type, 115, 118))
        return 1;
    if (inRange(type, 120, 126)) return 2;
    if (type == 149) return 3;
    if (inRange(type, 127, 129) || isOneOf(type, {145, 147})) return 4;
    if (isOneOf(type, {140, 142, 144, 146})) return 5;
    if (inRange(type, 130, 136)) return 16;
    if (type == 100) return 17;
    if (inRange(type, 171, 175)) return 25;
    if (inRange(type, 160, 165)) return 30;
    return 0;
}

} // namespace

bool DecodeGermanFormType(const QString& /*word*/, int type, GermanFormTypeInfo& info) {
    info = GermanFormTypeInfo{};
    const bool valid = inRange(type, 1, 90) || inRange(type, 98, 150) || inRange(type, 160, 169) ||
                       inRange(type, 171, 179) || inRange(type, 191, 195);
    if (!valid) return false;

    // The range check has already refused zero and negative numbers, so the cast to quint16 cannot
    // wrap.
    if (type <= 49) {
        // The first case slot of the noun type gives the digit and the number.
        FirstFormSlot(static_cast<quint16>(type), LanguageGerman, NoGender, info.CaseDigit, info.Number);
    }
    info.FormCategory = formCategory(type);
    info.VerbFormKind = verbFormKind(type);

    // A gender match leaves Number as it was: 173 gives GenderCode 1 and Number -1. The result is
    // true even when no list matches, as for 110.
    if (isOneOf(type, {51, 58, 61, 71, 121, 131, 161, 171, 191}))
        info.GenderCode = 2;
    else if (isOneOf(type, {52, 62, 72, 162, 172, 192}))
        info.Number = 2;
    else if (isOneOf(type, {53, 57, 63, 73, 163, 173, 193}))
        info.GenderCode = 1;
    else if (isOneOf(type, {54, 64, 74, 164, 174, 194}))
        info.GenderCode = 3;
    return true;
}

} // namespace wf
