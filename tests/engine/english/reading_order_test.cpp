#include "engine/english/reading_order.h"

#include "dictionary/grammar/grammar_codes.h"
#include "dictionary/grammar/word_types.h"
#include "engine/english/classes.h"
#include "foundation/language/language_table.h"

#include <gtest/gtest.h>

#include <vector>

namespace wf {
namespace {

using namespace Qt::StringLiterals;

struct Reading {
    QString base;
    TWordClass wordClass;
    bool user = false;
};

void addReadings(TMeanings& meanings, const std::vector<Reading>& readings) {
    for (const Reading& r : readings) {
        TMeaning& m = meanings.GetItem(meanings.Add());
        // Each reading holds its own entry only: one subentry of its class.
        const TCategory category = CategoryOfClass(r.wordClass, LanguageEnglish);
        m.Entry.Subentries.Items(m.Entry.Subentries.Add())->Code = CategoryCodeList(quint8(CategoryCode(category)), LanguageEnglish);
        m.DictionaryKind = r.user ? DictKindUser : DictKindMain;
        m.Priority = r.user ? PriorityUser : PriorityNormal;
        m.BaseForm = r.base;
        m.WordClass = r.wordClass;
    }
}

QString order(TMeanings& meanings) {
    QString out;
    for (int i = 0; i < meanings.GetCount(); ++i)
        out += u"%1:%2 "_s.arg(meanings.GetItem(i).BaseForm).arg(ClassCode(meanings.GetItem(i).WordClass));
    return out.trimmed();
}

TEST(EnglishReadingOrder, PluralOfAnotherHeadwordGoesFirst) {
    const struct {
        QString text;
        std::vector<Reading> readings;
        QString expected;
    } cases[] = {
        // The lexicon's plural headword of a narrower sense goes behind the plural of the singular.
        {u"friends"_s,
         {{u"friends"_s, ClassEnCollectiveNoun},
          {u"friends"_s, ClassEnCollectiveNoun},
          {u"friend"_s, ClassEnNounPlural}},
         u"friend:15 friends:16 friends:16"_s},
        {u"dogs"_s,
         {{u"dogs"_s, ClassEnNounSingular},
          {u"dog"_s, ClassEnPluralNounOrThirdPerson},
          {u"dog"_s, ClassEnPluralNounOrThirdPerson}},
         u"dog:17 dog:17 dogs:1"_s},
        // Plurals that are nouns only go before those that are verbs too ("leaf" before "leave").
        {u"leaves"_s,
         {{u"leaves"_s, ClassEnNounSingular},
          {u"leave"_s, ClassEnPluralNounOrThirdPerson},
          {u"leaf"_s, ClassEnNounPlural}},
         u"leaf:15 leave:17 leaves:1"_s},
        // Plurals whose own headword is the everyday one keep their order.
        {u"glasses"_s,
         {{u"glasses"_s, ClassEnCollectiveNoun}, {u"glass"_s, ClassEnNounPlural}},
         u"glasses:16 glass:15"_s},
        {u"parents"_s,
         {{u"parents"_s, ClassEnCollectiveNoun}, {u"parent"_s, ClassEnPluralNounOrThirdPerson}},
         u"parents:16 parent:17"_s},
        // A reading of the word's own spelling that is no noun ("times", to multiply): nothing moves.
        {u"times"_s,
         {{u"times"_s, ClassEnVerbBase},
          {u"times"_s, ClassEnNounSingular},
          {u"time"_s, ClassEnPluralNounOrThirdPerson}},
         u"times:31 times:1 time:17"_s},
        // Another headword that is no plural, or none at all: nothing moves.
        {u"news"_s, {{u"news"_s, ClassEnNounSingular}, {u"new"_s, ClassEnAdjective}}, u"news:1 new:21"_s},
        {u"people"_s, {{u"people"_s, ClassEnNounSingular}}, u"people:1"_s},
        // A capitalised headword is no plural ("Mrs" Frau, not the plural of "Mr").
        {u"Mrs"_s, {{u"Mrs"_s, ClassEnNounSingular}, {u"Mr"_s, ClassEnNounPlural}}, u"Mrs:1 Mr:15"_s},
        // The plural already in front stays there; a user reading takes no part.
        {u"hours"_s,
         {{u"hour"_s, ClassEnNounPlural}, {u"hours"_s, ClassEnNounSingular}},
         u"hour:15 hours:1"_s},
        {u"hours"_s,
         {{u"hours"_s, ClassEnNounSingular, true},
          {u"hours"_s, ClassEnNounSingular},
          {u"hour"_s, ClassEnNounPlural}},
         u"hours:1 hour:15 hours:1"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        TMeanings meanings(LanguageEnglish, LanguageGerman);
        addReadings(meanings, c.readings);
        PutPluralOfOtherHeadwordFirst(meanings, c.text);
        EXPECT_EQ(order(meanings).toStdString(), c.expected.toStdString());
    }
}

TEST(EnglishReadingOrder, NumeralBeforeNounReadings) {
    const struct {
        std::vector<Reading> readings;
        QString expected;
    } cases[] = {
        {{{u"ten"_s, ClassEnNounSingular}, {u"ten"_s, ClassEnNumeral}}, u"ten:80 ten:1"_s},
        {{{u"nine"_s, ClassEnNumeral}, {u"nine"_s, ClassEnNounSingular}}, u"nine:80 nine:1"_s},
        // A reading of another headword or class before the noun stops the move.
        {{{u"x"_s, ClassEnVerbBase}, {u"ten"_s, ClassEnNounSingular}, {u"ten"_s, ClassEnNumeral}},
         u"x:31 ten:80 ten:1"_s},
        {{{u"ten"_s, ClassEnVerbBase}, {u"ten"_s, ClassEnNumeral}}, u"ten:31 ten:80"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        TMeanings meanings(LanguageEnglish, LanguageGerman);
        addReadings(meanings, c.readings);
        // The numeral's subentry carries the numeral code.
        for (int i = 0; i < meanings.GetCount(); ++i)
            if (meanings.GetItem(i).WordClass == ClassEnNumeral)
                meanings.GetItem(i).Entry.Subentries.Items(0)->Code = u"55"_s;
        PutNumeralFirst(meanings);
        EXPECT_EQ(order(meanings).toStdString(), c.expected.toStdString());
    }
}

// The meaning filter: separate entries of one headword whose mixed type has an adjective keep it when
// one of them is the adjective, so the word can still read as one ("The grass is green").
TEST(EnglishReadingOrder, MixedTypeKeepsPartAnotherEntryHas) {
    const struct {
        QString text;
        std::vector<Reading> readings;
        QString expected;
    } cases[] = {
        {u"green"_s,
         {{u"green"_s, ClassEnNounSingular}, {u"green"_s, ClassEnAdjective}, {u"green"_s, ClassEnVerbBase}},
         u"green:5 green:5 green:5"_s},
        {u"red"_s, {{u"red"_s, ClassEnNounSingular}, {u"red"_s, ClassEnAdjective}}, u"red:2 red:2"_s},
        // Without an adjective entry there is no adjective part to keep.
        {u"walk"_s, {{u"walk"_s, ClassEnNounSingular}, {u"walk"_s, ClassEnVerbBase}}, u"walk:4 walk:4"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        TExprWordEn word(nullptr);
        word.SourceLanguage = LanguageEnglish;
        word.Text = c.text;
        addReadings(word.Meanings, c.readings);
        word.FilterMeanings();
        EXPECT_EQ(order(word.Meanings).toStdString(), c.expected.toStdString());
    }
}

} // namespace
} // namespace wf
