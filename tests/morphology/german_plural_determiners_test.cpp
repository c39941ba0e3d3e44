// The plural determiners "einige", "mehrere", "viele", "wenige", "manche" take the strong plural endings
// in every case ("mit vielen Freunden", not "mit viele Freunden").

#include "morphology/german_word_forms.h"

#include "tests/qstring_printer.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

QString pluralForm(const char* entry, int grammaticalCase) {
    return GenerateGermanForm(QString::fromUtf8(entry), 1, 2, 6, grammaticalCase, 0, 0, 0, 0, 0, 0, 0, false,
                              false, false, false);
}

TEST(GermanPluralDeterminers, StrongPluralEndingsInEveryCase) {
    const struct {
        const char* entry;
        const char* forms[4]; // nominative, genitive, dative, accusative
    } cases[] = {
        {"viele *60", {"viele", "vieler", "vielen", "viele"}},
        {"einige *60", {"einige", "einiger", "einigen", "einige"}},
        {"mehrere *60", {"mehrere", "mehrerer", "mehreren", "mehrere"}},
        {"wenige *60", {"wenige", "weniger", "wenigen", "wenige"}},
        {"manche *60", {"manche", "mancher", "manchen", "manche"}},
        // The list's older members decline as before.
        {"beide *60", {"beide", "beider", "beiden", "beide"}},
    };
    for (const auto& c : cases)
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(pluralForm(c.entry, k), QString::fromUtf8(c.forms[k - 1])) << c.entry << " case " << k;
}

} // namespace
} // namespace wf
