/*
 * Checks when a Polish or Russian preposition takes an extra vowel or consonant before the next
 * word. The Polish function answers yes or no, while the Russian one returns the letters to
 * append, with Russian written in Latin letters. Both look at how the next word begins, and the
 * Russian one can also use its base form.
 */
#include "dictionary/rules/preposition_rules.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

TEST(PolishVocalicPreposition, Cases) {
    struct Case {
        QStringView preposition;
        QStringView next;
        bool vocalic;
    };
    // A consonant after the first sound decides many rows: "w" changes before "wtorek" but not
    // before "wodzie", and a lone "w" has nothing after it to test. Blanks around the preposition
    // are ignored, and in a phrase such as "idąc przez" the last word counts.
    const Case cases[] = {
        {u"w", u"wtorek", true},      {u"w", u"Francji", true},   {u"w", u"fładze", true},
        {u"w", u"lwowie", true},      {u"w", u"Lwowie", true},    {u"w", u"względzie", true},
        {u"w", u"wodzie", false},     {u"w", u"domu", false},     {u"w", u"w", false},
        {u"z", u"szkoły", true},      {u"z", u"szafą", false},    {u"z", u"stołu", true},
        {u"z", u"samochodem", false}, {u"z", u"źródła", true},    {u"z", u"żoną", false},
        {u"z", u"względu", true},     {u"z", u"wschodu", true},   {u"z", u"wszech", true},
        {u"z", u"wszystkim", true},   {u"z", u"s", false},        {u"przez", u"mnie", true},
        {u"pod", u"mną", true},       {u"bez", u"Mnie", true},    {u"W", u"mnie", true},
        {u"do", u"mnie", false},      {u"Z", u"szkoły", false},   {u"idąc przez", u"mnie", true},
        {u" w ", u"wtorek", true},    {u"nad", u"stołem", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PolishVocalicPreposition(c.preposition, c.next), c.vocalic)
            << c.preposition.toString().toStdString() << " " << c.next.toString().toStdString();
    }
}

TEST(RussianPrepositionForm, Cases) {
    struct Case {
        QStringView preposition;
        QStringView next;
        // Separates forms that need the vowel: "bez" takes it before "vsego" of "ves'", but not
        // before "ves'" itself.
        QStringView base;
        // Holds only the ending: "bo" turns "o" into "obo", and "b" turns it into "ob". Empty
        // means the preposition stays as it is.
        QStringView result;
    };
    const Case cases[] = {
        {u"v", u"mne", u"", u"o"},
        {u"pered", u"mnoj", u"", u"o"},
        {u"s", u"Mnoű", u"", u"o"},
        {u"o", u"mne", u"", u"bo"},
        {u"o", u"čto", u"", u"bo"},
        {u"o", u"vsëm", u"", u"bo"},
        {u"o", u"ěkzamene", u"", u"b"},
        {u"o", u"Anne", u"", u"b"},
        {u"o", u"dome", u"", u""},
        {u"v", u"vtornik", u"", u"o"},
        {u"v", u"Francii", u"", u"o"},
        {u"v", u"dvor", u"", u"o"},
        {u"v", u"vode", u"", u""},
        {u"s", u"stola", u"", u"o"},
        {u"s", u"zvonkom", u"", u"o"},
        {u"s", u"sobakoj", u"", u""},
        {u"k", u"mne", u"", u"o"},
        {u"k", u"domu", u"", u""},
        {u"bez", u"vsâkogo", u"vsâkij", u"o"},
        {u"bez", u"vsego", u"ves'", u"o"},
        {u"bez", u"ves'", u"ves'", u""},
        {u"bez", u"nego", u"on", u""},
        {u"na", u"mne", u"", u""},
        {u"iz", u"vsego", u"ves'", u""},
        {u"V", u"Vtornik", u"", u"o"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RussianPrepositionForm(c.preposition, c.next, c.base), c.result)
            << c.preposition.toString().toStdString() << " " << c.next.toString().toStdString();
    }
}

} // namespace
} // namespace wf
