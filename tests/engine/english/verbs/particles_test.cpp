// The small words decided by what follows them once the noun groups exist: "home", "near", "about",
// "since", "for", "own", "still", "first", with the group cuts their rules make and the provisional
// classes of the pass put back.

#include "engine/english/analysis.h"

#include "engine/engine_codes.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "tests/engine/support/english_builder.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <iterator>
#include <random>

namespace wf::particles_test {
namespace {

using namespace Qt::StringLiterals;
using namespace english;
using testing::EnglishBuilder;
using testing::EnglishText;

// Runs ResolveParticles on hand-built sentences and checks the class it gives to words such as
// home, near, about and since, together with the noun groups it cuts, extends or relabels. Most
// cases go through runCases, which builds a sentence, runs the pass, checks the list's invariants
// and then compares class, spans and kind. Tests that need a feature, a rendering or a word's text
// build their sentence themselves. Groups are given by word numbers, so their words must be added
// first, and readings go to the word just added. The last test drives three passes over random
// sentences.
const QStringList Lexicon = {
    u"about_51 über *61 $4"_s,     u"about2_5 etwa *69"_s,      u"own2_6 besitzen *40t"_s,
    u"provided2_4 versehen *75"_s, u"look at_6 ansehen *40t"_s,
};

// Files day and week under time and half under fraction. runCases and the random test hand this
// list to the text; the other tests do without it.
const QStringList Categories = {u"day=time$"_s, u"week=time$"_s, u"half=fraction$"_s};

// The passes are called on TExpressionEn, while the builder hands out its sentence as a more
// general type, so it has to be cast back here.
TExpressionEn& englishSentence(EnglishBuilder& b) {
    auto* s = dynamic_cast<TExpressionEn*>(&b.sentence());
    EXPECT_NE(s, nullptr);
    return *s;
}

// The noun groups word by word: "first-last" for a grouped word, "." for an ungrouped one.
QString groupSpans(EnglishBuilder& b) {
    // Each word prints the bounds of its own group, so "0-1 0-1 . 3-4 3-4" reads as two groups of
    // two with an ungrouped word at 2. A cut, a join and a word pushed out of its group all change
    // the string.
    QStringList items;
    TExpressionEnHelpers& s = b.sentence();
    for (int i = 0; i < b.words().GetCount(); ++i)
        items << (s.IsInNounGroup(i) ? u"%1-%2"_s.arg(s.GetGroupFirst(i)).arg(s.GetGroupLast(i)) : u"."_s);
    return items.join(u' ');
}

// The last word gets readings of these classes (as the dictionary lookup gives one per reference).
void readings(EnglishBuilder& b, std::initializer_list<TEnClass> classes) {
    // Acts on the word added last, so it has to follow that word directly. The readings are
    // appended in the given order and the word's current class is left alone; the order matters
    // where a rule moves one to the front.
    TBaseExprWord* w = b.last();
    for (TEnClass c : classes) {
        TMeaning& m = w->Meanings.GetItem(w->Meanings.Add());
        m.WordClass = c;
        m.BaseForm = w->Text;
    }
}

struct Case {
    const char* name;
    std::function<void(EnglishBuilder&)> build;
    int word;          // the word checked
    TWordClass wordClass; // its class afterwards
    const char* spans; // the groups afterwards ("" not checked)
    int kindWord = -1; // a word whose group kind is checked
    testing::TKindArg kind = KindNoFunction;
};

void runCases(std::initializer_list<Case> cases, int target = TargetGerman) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnglishText text(target, {.Main = Lexicon, .Categories = Categories});
        EnglishBuilder b(text);
        c.build(b);
        englishSentence(b).ResolveParticles();
        // CheckInvariants gives an empty string for a sound list. It comes first, since class and
        // span checks mean little if the pass has left the list inconsistent.
        EXPECT_EQ(b.words().CheckInvariants(), QString());
        EXPECT_EQ(b.words().WordAt(c.word)->WordClass, c.wordClass);
        if (*c.spans) {
            EXPECT_EQ(groupSpans(b), QString::fromUtf8(c.spans));
        }
        if (c.kindWord >= 0) {
            EXPECT_TRUE(b.sentence().GroupKindIs(c.kindWord, c.kind)) << c.kindWord;
        }
    }
}

TEST(EnglishParticles, HomeNearAndBack) {
    runCases({
        {"he is at home: a one-word prepositional group",
         [](EnglishBuilder& b) {
             b.word(u"he"_s, ClassEnPronoun, CatPronoun)
                 .group(0, 0)
                 .word(u"is"_s, ClassEnVerbThirdPerson, CatVerb);
             // home comes in as an ungrouped adverb. The preposition before it turns it into a
             // noun with the one-word group 3-3, so that at has a group to govern.
             b.word(u"at"_s, ClassEnPreposition, CatPreposition).word(u"home"_s, ClassEnAdverb, CatAdverb);
         },
         3, ClassEnNounSingular, "0-0 . . 3-3", 3, KindPrepositional},
        {"he went home: a lone home is an adverb, its mixed class decided",
         [](EnglishBuilder& b) {
             b.word(u"he"_s, ClassEnPronoun, CatPronoun)
                 .group(0, 0)
                 .word(u"went"_s, ClassEnPastForm, CatVerb);
             b.word(u"home"_s, ClassEnNounModifierOrVerb, CatUndecided);
             readings(b, {ClassEnNounSingular, ClassEnAdverb});
         },
         2, ClassEnAdverb, "0-0 . ."},
        {"near the station: a preposition, the group after it prepositional",
         [](EnglishBuilder& b) {
             // near comes in as an adverb and leaves as a preposition because a noun group
             // follows; that group is then labelled prepositional.
             b.word(u"near"_s, ClassEnAdverb, CatAdverb);
             readings(b, {ClassEnPreposition, ClassEnAdverb, ClassEnAdjective});
             b.word(u"the"_s, ClassEnDefiniteArticle, CatDeterminer)
                 .word(u"station"_s, ClassEnNounSingular, CatNoun);
             b.group(1, 2);
         },
         0, ClassEnPreposition, ". 1-2 1-2", 1, KindPrepositional},
        {"near inside the group it opens leaves it",
         [](EnglishBuilder& b) {
             b.word(u"near"_s, ClassEnAdverb, CatAdverb);
             b.word(u"the"_s, ClassEnDefiniteArticle, CatDeterminer)
                 .word(u"station"_s, ClassEnNounSingular, CatNoun);
             // The group starts at near itself. Once near is a preposition it cannot stay inside,
             // so 0-2 shrinks to 1-2.
             b.group(0, 2);
         },
         0, ClassEnPreposition, ". 1-2 1-2", 1, KindPrepositional},
        {"near before a verb stays an adverb",
         [](EnglishBuilder& b) {
             b.word(u"they"_s, ClassEnPronoun, CatPronoun)
                 .group(0, 0)
                 .word(u"live"_s, ClassEnVerbBase, CatVerb);
             b.word(u"near"_s, ClassEnAdverb, CatAdverb).word(u"work"_s, ClassEnVerbBase, CatVerb);
         },
         2, ClassEnAdverb, "0-0 . . ."},
        {"please close the door: a command",
         [](EnglishBuilder& b) {
             // The three "close" rows start from the same class, ClassEnNounOrVerb, and differ
             // only in context: between please and a group it is a base verb, at the end after a
             // finite verb an adverb, and after will a base verb again.
             b.word(u"Please"_s, ClassEnAdverb, CatAdverb).word(u"close"_s, ClassEnNounOrVerb, CatUndecided);
             b.word(u"the"_s, ClassEnDefiniteArticle, CatDeterminer)
                 .word(u"door"_s, ClassEnNounSingular, CatNoun)
                 .group(2, 3);
         },
         1, ClassEnVerbBase, ". . 2-3 2-3"},
        {"he stood close: an adverb",
         [](EnglishBuilder& b) {
             b.word(u"he"_s, ClassEnPronoun, CatPronoun)
                 .group(0, 0)
                 .word(u"stood"_s, ClassEnPastForm, CatVerb);
             b.word(u"close"_s, ClassEnNounOrVerb, CatUndecided);
         },
         2, ClassEnAdverb, "0-0 . ."},
        {"I will close it: the verb after a modal",
         [](EnglishBuilder& b) {
             b.word(u"I"_s, ClassEnPronoun, CatPronoun)
                 .group(0, 0)
                 .word(u"will"_s, ClassEnNounAdjectiveOrModifier, CatVerb);
             b.word(u"close"_s, ClassEnNounOrVerb, CatUndecided)
                 .word(u"it"_s, ClassEnPronoun, CatPronoun)
                 .group(3, 3);
         },
         2, ClassEnVerbBase, "0-0 . . 3-3"},
        {"back outside a group",
         [](EnglishBuilder& b) {
             b.word(u"come"_s, ClassEnVerbBase, CatVerb).word(u"back"_s, ClassEnNounOrVerb, CatUndecided);
         },
         1, ClassEnAdverb, ". ."},
    });
}

TEST(EnglishParticles, AboutStrandedOrBeforeANumber) {
    runCases({
        {"what are you talking about? the preposition",
         [](EnglishBuilder& b) {
             b.word(u"what"_s, ClassEnPronoun, CatPronoun)
                 .group(0, 0)
                 .word(u"are"_s, ClassEnVerbThirdPerson, CatVerb);
             b.word(u"you"_s, ClassEnPronoun, CatPronoun)
                 .group(2, 2)
                 .word(u"talking"_s, ClassEnIngForm, CatVerb);
             // Nothing stands after about, yet what at 0 can be its object, so it stays a
             // preposition. In the "walked about" row, with the same readings but no what, it
             // becomes an adverb.
             b.word(u"about"_s, ClassEnPreposition, CatPreposition).end(u"?"_s);
             readings(b, {ClassEnPreposition, ClassEnAdverb});
         },
         4, ClassEnPreposition, "0-0 . 2-2 . ."},
        {"I know what he talks about. what before it, no question mark",
         [](EnglishBuilder& b) {
             b.word(u"I"_s, ClassEnPronoun, CatPronoun).group(0, 0).word(u"know"_s, ClassEnVerbBase, CatVerb);
             b.word(u"what"_s, ClassEnPronoun, CatPronoun).group(2, 2);
             b.word(u"he"_s, ClassEnPronoun, CatPronoun)
                 .group(3, 3)
                 .word(u"talks"_s, ClassEnVerbThirdPerson, CatVerb);
             b.word(u"about"_s, ClassEnPreposition, CatPreposition);
             readings(b, {ClassEnPreposition, ClassEnAdverb});
         },
         5, ClassEnPreposition, ""},
        {"he walked about: an adverb",
         [](EnglishBuilder& b) {
             b.word(u"he"_s, ClassEnPronoun, CatPronoun)
                 .group(0, 0)
                 .word(u"walked"_s, ClassEnPastForm, CatVerb);
             b.word(u"about"_s, ClassEnPreposition, CatPreposition);
             readings(b, {ClassEnPreposition, ClassEnAdverb});
         },
         2, ClassEnAdverb, "0-0 . ."},
        {"about fifty people: the adverb joins the number's group",
         [](EnglishBuilder& b) {
             b.word(u"about"_s, ClassEnPreposition, CatPreposition);
             readings(b, {ClassEnPreposition, ClassEnAdverb});
             b.word(u"50"_s, ClassEnNumeral, CatNumeral).features({FeatNumberLike});
             // The group starts as 1-2 and prepositional. As an adverb, about no longer governs
             // it: it joins, giving 0-2, and the kind falls back to KindNoFunction.
             b.word(u"people"_s, ClassEnNounPlural, CatNoun).group(1, 2, GroupTypeNoun, KindPrepositional);
         },
         0, ClassEnAdverb, "0-2 0-2 0-2", 0, KindNoFunction},
    });
}

TEST(EnglishParticles, AboutRenderingsBeforeANumberByTarget) {
    struct Row {
        int target;
        const char* rendering; // "" none
    };
    for (const Row& row : {Row{TargetPolish, "około $2"}, Row{TargetFrench, "environ"},
                           Row{TargetGerman, "etwa"}, Row{TargetItalian, ""}}) {
        SCOPED_TRACE(row.rendering);
        EnglishText text(row.target, {.Main = Lexicon});
        EnglishBuilder b(text);
        b.word(u"about"_s, ClassEnPreposition, CatPreposition);
        // The lookup fills the word with entries from Lexicon. The class is set again afterwards,
        // so that the word enters the pass as a preposition whatever the lookup chose.
        b.last()->LookUp(u"about"_s, false, false);
        b.last()->SetWordClass(ClassEnPreposition);
        readings(b, {ClassEnAdverb});
        b.word(u"50"_s, ClassEnNumeral, CatNumeral).features({FeatNumberLike});
        b.word(u"people"_s, ClassEnNounPlural, CatNoun).group(1, 2);
        englishSentence(b).ResolveParticles();
        TBaseExprWord* about = b.words().WordAt(0);
        QStringList renderings;
        // A rendering sits several levels down: reading, subentry, meaning, then translation 0.
        // All of them are collected, as the test does not fix which reading has to hold it.
        for (int m = 0; m < about->Meanings.GetCount(); ++m) {
            const TTransDictionaryEntry& entry = about->Meanings.GetItem(m).Entry;
            for (int s = 0; s < entry.Subentries.Count(); ++s)
                for (int k = 0; k < entry.Subentries.Items(s)->Meanings.Count(); ++k)
                    renderings << entry.Subentries.Items(s)->Meanings.Items(k)->GetTranslation(0);
        }
        const QString expected = QString::fromUtf8(row.rendering);
        if (expected.isEmpty()) {
            EXPECT_FALSE(about->HasFeature(FeatTranslationSetByRule));
        } else {
            EXPECT_TRUE(about->HasFeature(FeatTranslationSetByRule));
            const QString all = renderings.join(u'|');
            // Only the part before the first blank is compared, so "około $2" is searched as
            // "około". The feature check above is needed as well: Lexicon itself has etwa for
            // about2, so the text alone could not prove that the rule set it.
            EXPECT_TRUE(all.contains(expected.section(u' ', 0, 0))) << all.toStdString();
        }
    }
}

TEST(EnglishParticles, StrandedAboutChoosesThePreposition) {
    EnglishText text(TargetGerman, {.Main = Lexicon});
    EnglishBuilder b(text);
    b.word(u"to"_s, ClassNoOutput, CatParticle)
        .word(u"think"_s, ClassEnVerbBase, CatVerb)
        .word(u"about"_s, ClassEnAdverb, CatAdverb);
    // With the adverb reading first, the later check of item 0 can only pass if the preposition
    // has been moved to the front.
    readings(b, {ClassEnAdverb, ClassEnPreposition});
    TExpressionEn& s = englishSentence(b);
    EXPECT_FALSE(s.IsStrandedAbout(1));
    // The question has a side effect: on true, the word's class and its first reading both become
    // the preposition, so a caller cannot use it as a plain test. The assertion stops here on
    // failure, as the checks below rest on that change.
    ASSERT_TRUE(s.IsStrandedAbout(2));
    EXPECT_EQ(b.words().WordAt(2)->WordClass, ClassEnPreposition);
    EXPECT_EQ(b.words().WordAt(2)->Meanings.GetItem(0).WordClass, ClassEnPreposition);
    // A silent "about" is no stranded preposition.
    b.words().WordAt(2)->ProducesOutput = 0;
    EXPECT_FALSE(s.IsStrandedAbout(2));
}

TEST(EnglishParticles, PrepositionCutsTheGroupItStandsIn) {
    runCases({
        {"the game over the weekend in one group: cut before over",
         [](EnglishBuilder& b) {
             b.word(u"the"_s, ClassEnDefiniteArticle, CatDeterminer)
                 .word(u"game"_s, ClassEnNounSingular, CatNoun);
             b.word(u"over"_s, ClassEnPreposition, CatPreposition);
             readings(b, {ClassEnPreposition, ClassEnAdverb});
             b.word(u"the"_s, ClassEnDefiniteArticle, CatDeterminer)
                 .word(u"weekend"_s, ClassEnNounSingular, CatNoun);
             // One group spans both nouns. The preposition at 2 ends the first part at 1 and
             // starts the second at 3, belongs to neither, and makes the second prepositional.
             b.group(0, 4);
         },
         2, ClassEnPreposition, "0-1 0-1 . 3-4 3-4", 3, KindPrepositional},
        {"over opening the group: the group starts after it",
         [](EnglishBuilder& b) {
             b.word(u"over"_s, ClassEnPreposition, CatPreposition);
             readings(b, {ClassEnPreposition, ClassEnAdverb});
             b.word(u"the"_s, ClassEnDefiniteArticle, CatDeterminer)
                 .word(u"weekend"_s, ClassEnNounSingular, CatNoun);
             b.group(0, 2);
         },
         0, ClassEnPreposition, ". 1-2 1-2", 1, KindPrepositional},
        {"looked at over: no phrasal verb, an adverb with feature 19",
         [](EnglishBuilder& b) {
             // Lexicon has no entry "walk at", so at is not taken as part of a phrasal verb, and
             // over, with nothing after it, becomes an adverb. The sentence after the table uses
             // look, which has such an entry.
             b.word(u"walked"_s, ClassEnEdForm, CatVerb)
                 .base(u"walk"_s)
                 .word(u"at"_s, ClassEnPreposition, CatPreposition);
             b.word(u"over"_s, ClassEnPreposition, CatPreposition);
             readings(b, {ClassEnPreposition, ClassEnAdverb});
         },
         2, ClassEnAdverb, ". . ."},
        {"in London before the name has a group: still a preposition",
         [](EnglishBuilder& b) {
             b.word(u"born"_s, ClassEnPastParticiple, CatVerb)
                 .word(u"in"_s, ClassEnPreposition, CatPreposition);
             readings(b, {ClassEnPreposition, ClassEnAdverb});
             // London has no group yet. Its class alone has to show that a noun follows, or in
             // would become an adverb as it does in the next row.
             b.word(u"London"_s, ClassEnLocution, CatNoun);
         },
         1, ClassEnPreposition, ". . ."},
        {"came in: an adverb",
         [](EnglishBuilder& b) {
             b.word(u"he"_s, ClassEnPronoun, CatPronoun)
                 .group(0, 0)
                 .word(u"came"_s, ClassEnPastForm, CatVerb);
             b.word(u"in"_s, ClassEnPreposition, CatPreposition);
             readings(b, {ClassEnPreposition, ClassEnAdverb});
         },
         2, ClassEnAdverb, "0-0 . ."},
        {"a past form after a preposition before a group: an adjectival participle",
         [](EnglishBuilder& b) {
             // painted comes in as an open -ed form. Between a preposition and a noun group it
             // describes the noun, so it becomes a past participle and the group grows from 2-2 to
             // 1-2.
             b.word(u"with"_s, ClassEnPreposition, CatPreposition).word(u"painted"_s, ClassEnEdForm, CatVerb);
             b.word(u"walls"_s, ClassEnNounPlural, CatNoun).group(2, 2);
         },
         1, ClassEnPastParticiple, ". 1-2 1-2"},
    });
    // The phrasal verb found in the main dictionary: the word after it is read as usual.
    EnglishText text(TargetGerman, {.Main = Lexicon});
    EnglishBuilder b(text);
    // The entry is found by way of the base form: look and at together give "look at".
    // FeatAdverbMayBePreposition must then be missing from over.
    b.word(u"looked"_s, ClassEnEdForm, CatVerb)
        .base(u"look"_s)
        .word(u"at"_s, ClassEnPreposition, CatPreposition);
    b.word(u"over"_s, ClassEnPreposition, CatPreposition);
    readings(b, {ClassEnPreposition, ClassEnAdverb});
    englishSentence(b).ResolveParticles();
    EXPECT_FALSE(b.words().WordAt(2)->HasFeature(FeatAdverbMayBePreposition));
}

TEST(EnglishParticles, ConjunctionOrPreposition) {
    const auto since = [](bool verb) {
        // verb is captured by value, because the inner lambda is kept in the case and runs after
        // the outer call has returned. The two variants differ only in the verb at 3.
        return [verb](EnglishBuilder& b) {
            b.word(u"since"_s, ClassEnAdverbPrepositionOrConjunction, CatUndecided);
            b.word(u"the"_s, ClassEnDefiniteArticle, CatDeterminer)
                .word(u"war"_s, ClassEnNounSingular, CatNoun)
                .group(1, 2);
            if (verb) b.word(u"ended"_s, ClassEnPastForm, CatVerb);
        };
    };
    // The class of since and the kind of the group change together: with a verb after it the group
    // is the subject of a clause, without one it is governed by the preposition. A kind left
    // behind would contradict the class.
    runCases({
        {"since the war ended: a conjunction, the group a subject", since(true), 0, ClassEnConjunction, "", 1,
         KindSubject},
        {"since the war: a preposition", since(false), 0, ClassEnPreposition, "", 1, KindPrepositional},
        {"for he: a conjunction",
         [](EnglishBuilder& b) {
             b.word(u"for"_s, ClassEnConjunctionOrPreposition, CatUndecided)
                 .word(u"he"_s, ClassEnPronoun, CatPronoun)
                 .group(1, 1);
             b.word(u"knew"_s, ClassEnPastForm, CatVerb);
         },
         0, ClassEnConjunction, ""},
        {"for the children: a preposition",
         [](EnglishBuilder& b) {
             b.word(u"for"_s, ClassEnConjunctionOrPreposition, CatUndecided)
                 .word(u"the"_s, ClassEnDefiniteArticle, CatDeterminer);
             b.word(u"children"_s, ClassEnNounPlural, CatNoun).group(1, 2);
         },
         0, ClassEnPreposition, "", 1, KindPrepositional},
        {"until that day: the group takes that",
         [](EnglishBuilder& b) {
             // that comes in as an ungrouped conjunction. Taken together with day it moves the
             // group's start from 2 to 1, and the group becomes prepositional. Without the join,
             // that would stand between until and the group it governs.
             b.word(u"until"_s, ClassEnConjunctionOrPreposition, CatUndecided)
                 .word(u"that"_s, ClassEnConjunction, CatConjunction);
             b.word(u"day"_s, ClassEnNounSingular, CatNoun).base(u"day"_s).group(2, 2);
         },
         0, ClassEnPreposition, ". 1-2 1-2", 1, KindPrepositional},
    });
}

TEST(EnglishParticles, AdjectiveOrAdverbWords) {
    runCases({
        {"he is still here: still an adverb",
         [](EnglishBuilder& b) {
             b.word(u"he"_s, ClassEnPronoun, CatPronoun)
                 .group(0, 0)
                 .word(u"is"_s, ClassEnVerbThirdPerson, CatVerb)
                 .base(u"be"_s);
             b.word(u"still"_s, ClassEnAdjectiveOrAdverb, CatUndecided)
                 .word(u"here"_s, ClassEnAdverb, CatAdverb);
         },
         2, ClassEnAdverb, "0-0 . . ."},
        {"the first time: an adjective in its group",
         [](EnglishBuilder& b) {
             b.word(u"the"_s, ClassEnDefiniteArticle, CatDeterminer)
                 .word(u"first"_s, ClassEnAdjectiveOrAdverb, CatUndecided);
             // Inside the group 0-2 and before its noun, first is an adjective, while the
             // ungrouped one after came in the next row is an adverb.
             b.word(u"time"_s, ClassEnNounSingular, CatNoun).group(0, 2);
         },
         1, ClassEnAdjective, "0-2 0-2 0-2"},
        {"he came first: an adverb",
         [](EnglishBuilder& b) {
             b.word(u"he"_s, ClassEnPronoun, CatPronoun)
                 .group(0, 0)
                 .word(u"came"_s, ClassEnPastForm, CatVerb);
             b.word(u"first"_s, ClassEnAdjectiveOrAdverb, CatUndecided);
         },
         2, ClassEnAdverb, "0-0 . ."},
        {"a pretty big house: pretty an adverb with feature 220",
         [](EnglishBuilder& b) {
             b.word(u"a"_s, ClassEnDefiniteArticle, CatDeterminer)
                 .word(u"pretty"_s, ClassEnAdjective, CatAdjective);
             b.word(u"big"_s, ClassEnAdjective, CatAdjective).word(u"house"_s, ClassEnNounSingular, CatNoun);
             b.group(0, 3);
         },
         1, ClassEnAdverb, ""},
        {"the top floor: a modifier",
         [](EnglishBuilder& b) {
             b.word(u"the"_s, ClassEnDefiniteArticle, CatDeterminer)
                 .word(u"top"_s, ClassEnNounOrModifier, CatUndecided);
             // top has a noun after it inside the group, so it is a modifier; in the next row it
             // is the group's last word and has to be the noun.
             b.word(u"floor"_s, ClassEnNounSingular, CatNoun).group(0, 2);
         },
         1, ClassEnModifier, ""},
        {"the top: a noun",
         [](EnglishBuilder& b) {
             b.word(u"the"_s, ClassEnDefiniteArticle, CatDeterminer)
                 .word(u"top"_s, ClassEnNounOrModifier, CatUndecided)
                 .group(0, 1);
         },
         1, ClassEnNounSingular, ""},
    });
    // "pretty" keeps the mark of its rule.
    EnglishText text(TargetGerman, {.Main = Lexicon});
    // runCases keeps its builder to itself and checks no features, so the sentence is built once
    // more to read the mark. It is set although the target here is German.
    EnglishBuilder b(text);
    b.word(u"a"_s, ClassEnDefiniteArticle, CatDeterminer).word(u"pretty"_s, ClassEnAdjective, CatAdjective);
    b.word(u"big"_s, ClassEnAdjective, CatAdjective)
        .word(u"house"_s, ClassEnNounSingular, CatNoun)
        .group(0, 3);
    englishSentence(b).ResolveParticles();
    EXPECT_TRUE(b.words().WordAt(1)->HasFeature(FeatNoPolishNumberForm));
}

TEST(EnglishParticles, OwnAsAVerb) {
    struct Row {
        const char* before;
        const char* expected;
    };
    for (const Row& row : {Row{"they", "own2"}, Row{"will", "own2"}, Row{"their", "own"}}) {
        SCOPED_TRACE(row.before);
        EnglishText text(TargetGerman, {.Main = Lexicon});
        EnglishBuilder b(text);
        // All three words get the class of a pronoun, will too, so the difference between the rows
        // comes from their text.
        b.word(QString::fromUtf8(row.before), ClassEnPronoun, CatPronoun);
        b.word(u"own"_s, ClassEnAdjective, CatAdjective).group(1, 1);
        b.word(u"houses"_s, ClassEnNounPlural, CatNoun).group(2, 2);
        englishSentence(b).ResolveParticles();
        EXPECT_EQ(b.words().CheckInvariants(), QString());
        // As a verb the word takes the headword own2 and leaves its group 1-1; after their it
        // keeps both its text and its group.
        EXPECT_EQ(b.words().WordAt(1)->Text, QString::fromUtf8(row.expected));
        EXPECT_EQ(b.sentence().IsInNounGroup(1), QString::fromUtf8(row.expected) == u"own"_s);
    }
}

// Walk 1 and 3: a mixed class no rule decides comes back; one a rule decides keeps its new class.
TEST(EnglishParticles, ProvisionalClassesRestored) {
    EnglishText text(TargetGerman, {.Main = {u"works_0 Werk *31"_s, u"light_0 Licht *31"_s}});
    EnglishBuilder b(text);
    b.word(u"the"_s, ClassEnDefiniteArticle, CatDeterminer);
    // The lookup runs before the class is set, since it may assign one of its own; the mixed class
    // must be the last one written.
    b.word(u"works"_s).set([](TExprWordEn& w) { w.LookUp(u"works"_s, false, false); });
    b.last()->SetWordClass(ClassEnPluralNounOrThirdPerson);
    b.word(u"light"_s).set([](TExprWordEn& w) { w.LookUp(u"light"_s, false, false); });
    b.last()->SetWordClass(
        ClassEnNounModifierOrVerb); // noun, modifier or verb: provisional 3, decided by its rule
    b.word(u"bulbs"_s, ClassEnNounPlural, CatNoun).group(0, 3);
    englishSentence(b).ResolveParticles();
    TExprWordEn* works = b.sentence().EnglishWord(1);
    TExprWordEn* light = b.sentence().EnglishWord(2);
    // No rule decides works, so its mixed class has to come back after the pass has lent it
    // another. light stands before bulbs and is settled as a modifier. In both cases the mark must
    // be 0 again, or the temporary state would outlive the pass.
    EXPECT_EQ(works->WordClass, ClassEnPluralNounOrThirdPerson);
    EXPECT_EQ(works->ProvisionalMark, 0);
    EXPECT_EQ(light->WordClass, ClassEnModifier);
    EXPECT_EQ(light->ProvisionalMark, 0);
}

} // namespace
} // namespace wf::particles_test

namespace wf::particles_test {
namespace {

// Random sentences of the words these passes read, with random noun groups (fixed seed): both passes end
// and leave the word list's invariants intact.
TEST(EnglishParticles, RandomSentencesKeepTheWordListSound) {
    struct Word {
        const char16_t* text;
        TWordClass wordClass;
        TCategory category;
    };
    // Words are drawn by position, so adding, removing or moving an entry changes the sentences
    // behind the round numbers.
    const Word vocabulary[] = {
        {u"the", ClassEnDefiniteArticle, CatDeterminer},
        {u"a", ClassEnDefiniteArticle, CatDeterminer},
        {u"about", ClassEnPreposition, CatPreposition},
        {u"over", ClassEnPreposition, CatPreposition},
        {u"since", ClassEnAdverbPrepositionOrConjunction, CatUndecided},
        {u"for", ClassEnConjunctionOrPreposition, CatUndecided},
        {u"near", ClassEnAdverb, CatAdverb},
        {u"home", ClassEnNounModifierOrVerb, CatUndecided},
        {u"first", ClassEnAdjectiveOrAdverb, CatUndecided},
        {u"still", ClassEnAdjectiveOrAdverb, CatUndecided},
        {u"own", ClassEnAdjective, CatAdjective},
        {u"50", ClassEnNumeral, CatNumeral},
        {u"house", ClassEnNounSingular, CatNoun},
        {u"weeks", ClassEnNounPlural, CatNoun},
        {u"couple", ClassEnNounSingular, CatNoun},
        {u"half", ClassEnAdjectivalPronoun, CatDeterminer},
        {u"one", ClassEnNumeral, CatPronoun},
        {u"seen", ClassEnPastParticiple, CatVerb},
        {u"went", ClassEnPastForm, CatVerb},
        {u"is", ClassEnVerbThirdPerson, CatVerb},
        {u"they", ClassEnPronoun, CatPronoun},
        {u"page", ClassEnNounSingular, CatNoun},
        {u"top", ClassEnNounOrModifier, CatUndecided},
        {u"works", ClassEnPluralNounOrThirdPerson, CatUndecided},
        {u"painted", ClassEnEdForm, CatVerb},
        {u"at", ClassEnPreposition, CatPreposition},
        {u"after", ClassEnPreposition, CatPreposition},
    };
    const int vocabularySize = int(std::size(vocabulary));
    // The standard fixes the sequence of mt19937 for a given seed, so a failing round can be
    // repeated with the same sentence.
    std::mt19937 random(4242);
    for (int round = 0; round < 300; ++round) {
        EnglishText text(round % 3 == 0 ? TargetPolish : TargetGerman,
                         {.Main = Lexicon, .Categories = Categories});
        EnglishBuilder b(text);
        const int count = 3 + int(random() % 7);
        for (int k = 0; k < count; ++k) {
            const Word& w = vocabulary[random() % vocabularySize];
            b.word(QString::fromUtf16(w.text), w.wordClass, w.category);
            if (w.wordClass == ClassEnNumeral) b.features({FeatNumberLike});
            // About one word in three gets both readings whatever its class, so the rules also
            // meet readings that do not fit the word.
            if (random() % 3 == 0) readings(b, {ClassEnPreposition, ClassEnAdverb});
        }
        for (int k = 0; k < count;) {
            const int length = 1 + int(random() % 3);
            // Groups cannot overlap, as k jumps past each one. A group that would run over the end
            // is dropped: with 5 words, k at 4 and a length of 2, 4 + 2 = 6 is more than 5, so
            // word 4 stays ungrouped.
            if (random() % 2 == 0 && k + length <= count) {
                b.group(k, k + length - 1, GroupTypeNoun,
                        random() % 2 == 0 ? KindNoFunction : KindPrepositional);
                k += length;
            } else {
                ++k;
            }
        }
        SCOPED_TRACE(round);
        TExpressionEn& s = englishSentence(b);
        // The passes run in sequence on one sentence, so each meets what the one before it left.
        // The list is checked after each, and ASSERT ends the test at the first failure, before a
        // broken list reaches the next pass.
        s.ResolveParticles();
        ASSERT_EQ(b.words().CheckInvariants(), QString());
        s.SplitAppositionGroups();
        ASSERT_EQ(b.words().CheckInvariants(), QString());
        s.MarkInvertedSubjects();
        ASSERT_EQ(b.words().CheckInvariants(), QString());
    }
}

} // namespace
} // namespace wf::particles_test
