#include "dictionary/rules/russian_pronunciation.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

constexpr int Noun = 0;
constexpr int Verb = 1;
constexpr int Preposition = 5;

struct Case {
    QStringView word;
    int category;
    QStringView respelling;
};

void expectRespellings(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        EXPECT_EQ(RussianPronunciation(c.word, c.category), c.respelling) << c.word.toString().toStdString();
    }
}

TEST(RussianPronunciation, StressIsRequired) {
    expectRespellings({
        {u"moloko", Noun, u""}, // several vowels, none stressed
        {u"", Noun, u""},
        {u"bez", Preposition, u""}, // a one-vowel preposition gets no implied stress
        {u"pósle", Preposition, u""},
        {u"dom", Noun, u"dom"}, // one vowel: stress implied, no mark written
        {u"dóm", Noun, u"dom"},
        {u"lés", Noun, u"lies"},
    });
}

TEST(RussianPronunciation, WholeWords) {
    expectRespellings({
        {u"čto", Noun, u"szto"},
        {u"Čto", 6, u""}, // a conjunction of one unstressed vowel
        {u"ničtó", Noun, u"niszto"},
        {u"vóžži", Noun, u"wożżi"},
    });
}

TEST(RussianPronunciation, StressMarksAndVowels) {
    expectRespellings({
        {u"mésto", Noun, u"miésta"},    // soft e after a consonant, unstressed o as a
        {u"âzýk", Noun, u"je^zýk"},     // reduced ja before the stress
        {u"egó", 4, u"je^w´o"},         // g between o/e and a final o; the mark before o stays apart
        {u"učít'sâ", Verb, u"uczícca"}, // -t'sâ ends the word
        {u"rasskazát'", Verb, u"rasskazát'"},
        {u"kón'", Noun, u"koń"},
        {u"stól", Noun, u"stoł"},
        {u"lüdi", Noun, u"liúdi"}, // a soft u after l
        {u"lodka", Noun, u""},
    });
}

TEST(RussianPronunciation, SoftVowels) {
    expectRespellings({
        {u"pečál'", Noun, u"pie^cziál'"}, // reduced e before the stress, ča as czia, soft l
        {u"mäso", Noun, u"miása"},        // stressed ja after a consonant
        {u"ímâ", Noun, u"ímiă"},          // ja after the stress
        {u"pâtnó", Noun, u"pie^tn´o"},    // ja before the stress
        {u"stoât'", Verb, u""},
        {u"stoât'", Noun, u""},
        {u"stoít", Verb, u"staít"},
        {u"Äsno", 3, u"jásna"}, // ja at the start of a word, lower-cased first
    });
}

TEST(RussianPronunciation, HardE) {
    expectRespellings({
        {u"internét", Noun, u"internét"}, // a listed word: every e hard
        {u"rekviém", Noun, u"rekwijém"},  // hard only at its second letter
        {u"tennís", Noun, u"tennís"},     // listed, one e; a double n stays
        {u"modél'", Noun, u"madél'"},     // listed, one e
    });
}

TEST(RussianPronunciation, DoubleConsonants) {
    expectRespellings({
        {u"kássa", Noun, u"kássa"},  // right after the stressed vowel: written twice
        {u"kassír", Noun, u"kasír"}, // elsewhere once
        {u"grámm", Noun, u"gram"},   // a final pair always once
        {u"ánna", Noun, u"ánna"},
        {u"tonnél'", Noun, u"tannél'"}, // n is not dropped; this e is read hard
    });
}

TEST(RussianPronunciation, LetterGroups) {
    expectRespellings({
        {u"sčët", Noun, u"szcziot"},
        {u"otčët", Noun, u"aczczi´ot"}, // a stress mark before o stays apart
        {u"gorodskój", 2, u"garack´oj"},
        {u"čestnyj", 2, u""},
        {u"čéstnyj", 2, u"cziésnyj"},
        {u"skúčno", 3, u"skúszna"},
        {u"lëgkij", 2, u"li´ochkij"},
    });
}

} // namespace
} // namespace wf
