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
    int wordClass;
    bool user = false;
};

void addReadings(TMeanings& meanings, const std::vector<Reading>& readings) {
    for (const Reading& r : readings) {
        TMeaning& m = meanings.GetItem(meanings.Add());
        // Each reading holds its own entry only: one subentry of its class.
        const quint8 category = WordTypeCategory(quint16(r.wordClass), LanguageEnglish);
        m.Entry.Subentries.Items(m.Entry.Subentries.Add())->Code = CategoryCodeList(category, LanguageEnglish);
        m.DictionaryKind = r.user ? DictKindUser : DictKindMain;
        m.Priority = r.user ? PriorityUser : PriorityNormal;
        m.BaseForm = r.base;
        m.WordClass = WordClassFromCode(r.wordClass);
    }
}

QString order(TMeanings& meanings) {
    QString out;
    for (int i = 0; i < meanings.GetCount(); ++i)
        out += u"%1:%2 "_s.arg(meanings.GetItem(i).BaseForm).arg(meanings.GetItem(i).WordClass);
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
         {{u"friends"_s, 16}, {u"friends"_s, 16}, {u"friend"_s, 15}},
         u"friend:15 friends:16 friends:16"_s},
        {u"dogs"_s, {{u"dogs"_s, 1}, {u"dog"_s, 17}, {u"dog"_s, 17}}, u"dog:17 dog:17 dogs:1"_s},
        // Plurals that are nouns only go before those that are verbs too ("leaf" before "leave").
        {u"leaves"_s, {{u"leaves"_s, 1}, {u"leave"_s, 17}, {u"leaf"_s, 15}}, u"leaf:15 leave:17 leaves:1"_s},
        // Plurals whose own headword is the everyday one keep their order.
        {u"glasses"_s, {{u"glasses"_s, 16}, {u"glass"_s, 15}}, u"glasses:16 glass:15"_s},
        {u"parents"_s, {{u"parents"_s, 16}, {u"parent"_s, 17}}, u"parents:16 parent:17"_s},
        // A reading of the word's own spelling that is no noun ("times", to multiply): nothing moves.
        {u"times"_s, {{u"times"_s, 31}, {u"times"_s, 1}, {u"time"_s, 17}}, u"times:31 times:1 time:17"_s},
        // Another headword that is no plural, or none at all: nothing moves.
        {u"news"_s, {{u"news"_s, 1}, {u"new"_s, 21}}, u"news:1 new:21"_s},
        {u"people"_s, {{u"people"_s, 1}}, u"people:1"_s},
        // A capitalised headword is no plural ("Mrs" Frau, not the plural of "Mr").
        {u"Mrs"_s, {{u"Mrs"_s, 1}, {u"Mr"_s, 15}}, u"Mrs:1 Mr:15"_s},
        // The plural already in front stays there; a user reading takes no part.
        {u"hours"_s, {{u"hour"_s, 15}, {u"hours"_s, 1}}, u"hour:15 hours:1"_s},
        {u"hours"_s, {{u"hours"_s, 1, true}, {u"hours"_s, 1}, {u"hour"_s, 15}}, u"hours:1 hour:15 hours:1"_s},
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
        {{{u"ten"_s, 1}, {u"ten"_s, 80}}, u"ten:80 ten:1"_s},
        {{{u"nine"_s, 80}, {u"nine"_s, 1}}, u"nine:80 nine:1"_s},
        // A reading of another headword or class before the noun stops the move.
        {{{u"x"_s, 31}, {u"ten"_s, 1}, {u"ten"_s, 80}}, u"x:31 ten:80 ten:1"_s},
        {{{u"ten"_s, 31}, {u"ten"_s, 80}}, u"ten:31 ten:80"_s},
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
        {u"green"_s, {{u"green"_s, 1}, {u"green"_s, 21}, {u"green"_s, 31}}, u"green:5 green:5 green:5"_s},
        {u"red"_s, {{u"red"_s, 1}, {u"red"_s, 21}}, u"red:2 red:2"_s},
        // Without an adjective entry there is no adjective part to keep.
        {u"walk"_s, {{u"walk"_s, 1}, {u"walk"_s, 31}}, u"walk:4 walk:4"_s},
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
