/*
 * Checks the table of forms that BuildEnglishVerbForms makes from one verb or phrase, read by slot
 * constants such as EnPast or EnIng. The tests go from single verbs over spelling rules to
 * phrases, where one word is inflected and the others are kept, and to phrases with "not", which
 * need an auxiliary or lose their negation when the second argument is true. The last test covers
 * the memo behind the function: results must not depend on what was asked before.
 */
#include "morphology/english_verb_forms.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

// Each row checks one slot only, so a verb appears once for each form of interest.
TEST(EnglishVerbForms, RegularAndIrregularSlots) {
    struct Case {
        const char* verb;
        int slot;
        const char* form;
    };
    // "be" is why the past has two slots: "was" in EnPastSingular and "were" in EnPast, while "go"
    // has "went" in both. A digit at the end chooses between verbs spelled alike and does not show
    // in the forms: "lie" gives "lay", "lie2" gives "lied". "can" takes no "s" in the third
    // person.
    const Case cases[] = {
        {"go", EnBase, "go"},
        {"go", EnPresent1Sg, "go"},
        {"go", EnPresent3Sg, "goes"},
        {"go", EnPast, "went"},
        {"go", EnPastSingular, "went"},
        {"go", EnParticiple, "gone"},
        {"go", EnIng, "going"},
        {"watch", EnPresent3Sg, "watches"},
        {"fix", EnPresent3Sg, "fixes"},
        {"try", EnPresent3Sg, "tries"},
        {"try", EnPast, "tried"},
        {"play", EnPresent3Sg, "plays"},
        {"play", EnPast, "played"},
        {"have", EnPresent3Sg, "has"},
        {"have", EnPast, "had"},
        {"be", EnPresent1Sg, "am"},
        {"be", EnPresent3Sg, "is"},
        {"be", EnPresentPlural, "are"},
        {"be", EnPastSingular, "was"},
        {"be", EnPast, "were"},
        {"be", EnParticiple, "been"},
        {"be", EnIng, "being"},
        {"make", EnIng, "making"},
        {"make", EnPast, "made"},
        {"die", EnIng, "dying"},
        {"die", EnPast, "died"},
        {"see", EnIng, "seeing"},
        {"begin", EnIng, "beginning"},
        {"begin", EnPast, "began"},
        {"begin", EnParticiple, "begun"},
        {"awake", EnPast2, "awaked"},
        {"awake", EnParticiple3, "awaked"},
        {"teach", EnAgentNoun, "teacher"},
        {"stop", EnAgentNoun, "stopper"},
        {"can", EnPresent3Sg, "can"},
        {"lie2", EnPast, "lied"},
        {"lie2", EnParticiple, "lied"},
        {"lie", EnPast, "lay"},
        {"used", EnPast, "used"},
    };
    // Forms are built anew for each row, and the message names verb and slot, since a failure
    // would otherwise show only two words.
    for (const Case& c : cases)
        EXPECT_EQ(BuildEnglishVerbForms(QString::fromUtf8(c.verb), false, 0)[c.slot],
                  QString::fromUtf8(c.form))
            << c.verb << " slot " << c.slot;
}

TEST(EnglishVerbForms, IngSpellingsAndDoubling) {
    // ing2 is the second accepted spelling. An empty string there is also checked: the slot must
    // be empty when there is only one spelling.
    struct Case {
        const char* verb;
        const char* ing;
        const char* ing2;
        const char* past;
    };
    // The ending alone does not decide on doubling: "offer" gives "offering" but "prefer" gives
    // "preferring". Where both spellings exist the order matters, as the first slot holds the
    // preferred one: "travelling" before "traveling", but "gossiping" before "gossipping".
    const Case cases[] = {
        {"stop", "stopping", "", "stopped"},
        {"visit", "visiting", "", "visited"},      // "it" does not double
        {"commit", "committing", "", "committed"}, // listed verbs ending "it" do
        {"panic", "panicking", "", "panicked"},    // "ic" takes "k"
        {"travel", "travelling", "traveling", "travelled"},
        {"equal", "equalling", "equaling", "equalled"},
        {"hie", "hying", "hieing", "hied"},
        {"canoe", "canoeing", "canoing", "canoed"},
        {"queue", "queuing", "queueing", "queued"},
        {"gossip", "gossiping", "gossipping", "gossiped"},
        {"develop", "developing", "", "developed"},
        {"open", "opening", "", "opened"},
        {"offer", "offering", "", "offered"},
        {"prefer", "preferring", "", "preferred"},
        {"rain", "raining", "", "rained"},
        {"quiz", "quizzing", "", "quizzed"},
        {"kidnap", "kidnapping", "", "kidnapped"},
        {"show", "showing", "", "showed"},
    };
    for (const Case& c : cases) {
        const EnglishVerbForms forms = BuildEnglishVerbForms(QString::fromUtf8(c.verb), false, 0);
        EXPECT_EQ(forms[EnIng], QString::fromUtf8(c.ing)) << c.verb;
        EXPECT_EQ(forms[EnIng2], QString::fromUtf8(c.ing2)) << c.verb;
        EXPECT_EQ(forms[EnPast], QString::fromUtf8(c.past)) << c.verb;
    }
    // The second spelling runs through the past and the participle too, not only the "ing" form.
    const EnglishVerbForms travel = BuildEnglishVerbForms(QStringLiteral("travel"), false, 0);
    EXPECT_EQ(travel[EnPast2], QStringLiteral("traveled"));
    EXPECT_EQ(travel[EnParticiple2], QStringLiteral("traveled"));
}

TEST(EnglishVerbForms, PhrasesKeepTheirRestAndFixedPrefix) {
    // The first word is inflected and the rest is put back behind it: "give" becomes "gave", so
    // the phrase becomes "gave up".
    const EnglishVerbForms giveUp = BuildEnglishVerbForms(QStringLiteral("give up"), false, 0);
    EXPECT_EQ(giveUp[EnPresent3Sg], QStringLiteral("gives up"));
    EXPECT_EQ(giveUp[EnPast], QStringLiteral("gave up"));
    EXPECT_EQ(giveUp[EnParticiple], QStringLiteral("given up"));
    EXPECT_EQ(giveUp[EnIng], QStringLiteral("giving up"));

    // Here the first word stays fixed and the second is the verb, so "brain" gets no ending.
    const EnglishVerbForms brainWash = BuildEnglishVerbForms(QStringLiteral("brain wash"), false, 0);
    EXPECT_EQ(brainWash[EnPresent3Sg], QStringLiteral("brain washes"));
    EXPECT_EQ(brainWash[EnPast], QStringLiteral("brain washed"));

    // "never" is kept in front, "say" is inflected, and "die" stays as it is although it could be
    // a verb itself.
    const EnglishVerbForms never = BuildEnglishVerbForms(QStringLiteral("never say die"), false, 0);
    EXPECT_EQ(never[EnPresent3Sg], QStringLiteral("never says die"));
    EXPECT_EQ(never[EnPast], QStringLiteral("never said die"));
}

TEST(EnglishVerbForms, NotPhrasesAndDoubleNegation) {
    // The present and past slots take a form of "do" and the base verb: "smoke" gives "doesn't
    // smoke", not "not smokes". The base, "ing" and participle slots have no such auxiliary and
    // keep "not" in front.
    const EnglishVerbForms smoke = BuildEnglishVerbForms(QStringLiteral("not smoke"), false, 0);
    EXPECT_EQ(smoke[EnBase], QStringLiteral("not smoke"));
    EXPECT_EQ(smoke[EnPresent1Sg], QStringLiteral("don't smoke"));
    EXPECT_EQ(smoke[EnPresent3Sg], QStringLiteral("doesn't smoke"));
    EXPECT_EQ(smoke[EnPresentPlural], QStringLiteral("don't smoke"));
    EXPECT_EQ(smoke[EnPast], QStringLiteral("didn't smoke"));
    EXPECT_EQ(smoke[EnPastSingular], QStringLiteral("didn't smoke"));
    EXPECT_EQ(smoke[EnIng], QStringLiteral("not smoking"));
    EXPECT_EQ(smoke[EnParticiple], QStringLiteral("not smoked"));

    // The "to" is dropped along with "not"; kept, it would give "doesn't to go".
    const EnglishVerbForms toGo = BuildEnglishVerbForms(QStringLiteral("not to go"), false, 0);
    EXPECT_EQ(toGo[EnPresent3Sg], QStringLiteral("doesn't go"));

    // "be" is negated without "do": the "not" goes behind the inflected verb and before the rest
    // of the phrase.
    const EnglishVerbForms be = BuildEnglishVerbForms(QStringLiteral("not be late"), false, 0);
    EXPECT_EQ(be[EnPresent1Sg], QStringLiteral("am not late"));
    EXPECT_EQ(be[EnPastSingular], QStringLiteral("was not late"));

    // Negated once more, the phrase gives the plain verb.
    const EnglishVerbForms twice = BuildEnglishVerbForms(QStringLiteral("not smoke"), true, 0);
    // "not" and the true argument cancel out, so the ending is back on the verb itself and no "do"
    // remains.
    EXPECT_EQ(twice[EnPresent3Sg], QStringLiteral("smokes"));
    EXPECT_EQ(twice[EnPast], QStringLiteral("smoked"));
    EXPECT_EQ(twice[EnBase], QStringLiteral("smoke"));
}

TEST(EnglishVerbForms, EmptyPhraseGivesEmptyForms) {
    // An empty phrase is valid input: every slot exists and is empty, so callers can index the
    // result without asking first.
    const EnglishVerbForms forms = BuildEnglishVerbForms(QString(), false, 0);
    for (const QString& form : forms)
        EXPECT_TRUE(form.isEmpty());
    // "not" without a verb behind it counts as empty as well, and must not leave a bare "don't" in
    // a slot.
    const EnglishVerbForms notOnly = BuildEnglishVerbForms(QStringLiteral("not"), false, 0);
    for (const QString& form : notOnly)
        EXPECT_TRUE(form.isEmpty());
}

// The forms built are kept for the next ask: an ask that differs only in its negation gets its own forms,
// a caller's change to its copy reaches no later ask, and past the memo's bound the forms are still right.
TEST(EnglishVerbForms, RepeatedAsksGiveTheSameForms) {
    // The two asks share their phrase and differ only in the negation, so a memo that looked at
    // the phrase alone would give the second one the forms of the first.
    const EnglishVerbForms first = BuildEnglishVerbForms(QStringLiteral("not smoke"), false, 0);
    const EnglishVerbForms negated = BuildEnglishVerbForms(QStringLiteral("not smoke"), true, 0);
    EXPECT_EQ(first[EnPresent3Sg], QStringLiteral("doesn't smoke"));
    EXPECT_EQ(negated[EnPresent3Sg], QStringLiteral("smokes"));
    EnglishVerbForms changed = BuildEnglishVerbForms(QStringLiteral("not smoke"), false, 0);
    EXPECT_EQ(changed, first);
    // Changes only the caller's copy. If the memo shared its stored forms, the ask below would
    // return "doesn't smoke at all".
    changed[EnPresent3Sg] += QStringLiteral(" at all");
    EXPECT_EQ(BuildEnglishVerbForms(QStringLiteral("not smoke"), false, 0)[EnPresent3Sg],
              QStringLiteral("doesn't smoke"));
    // Each number makes a new verb, so each ask adds a new phrase instead of finding an old one.
    // The results are dropped, as only the filling matters.
    for (int n = 0; n < 10000; ++n)
        BuildEnglishVerbForms(QStringLiteral("zork%1").arg(n), false, 0);
    // A verb not asked for before, so its forms have to be built after the memo has been filled.
    EXPECT_EQ(BuildEnglishVerbForms(QStringLiteral("glorp"), false, 0)[EnPast], QStringLiteral("glorped"));
    // Compared as a whole with the forms from before the loop: whether they were kept or built
    // again, each slot must be the same.
    EXPECT_EQ(BuildEnglishVerbForms(QStringLiteral("not smoke"), true, 0), negated);
    EXPECT_EQ(BuildEnglishVerbForms(QStringLiteral("go"), false, 0)[EnParticiple], QStringLiteral("gone"));
}

} // namespace
} // namespace wf
