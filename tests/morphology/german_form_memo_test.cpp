#include "morphology/german_adjective.h"
#include "morphology/german_noun.h"
#include "morphology/german_verb.h"
#include "morphology/german_word_forms.h"

#include "tests/qstring_printer.h"

#include <gtest/gtest.h>

#include <array>
#include <thread>
#include <vector>

namespace wf::german_form_memo_test {

namespace {

// One request to the form generator: the entry and every argument that may change the form.
struct FormRequest {
    const char* entry;
    int gender, number, person, grammaticalCase, formKind, voice, possessorGender, articleKind, degree,
        negation;
    bool predicative, predicative2, compoundFirstPart, genitiveS;
};

QString generate(const FormRequest& r) {
    return GenerateGermanForm(QString::fromUtf8(r.entry), r.gender, r.number, r.person, r.grammaticalCase,
                              r.formKind, r.voice, r.possessorGender, 0, r.articleKind, r.degree, r.negation,
                              r.predicative, r.predicative2, r.compoundFirstPart, r.genitiveS);
}

// Neighbouring rows differ in one argument only, each of which changes the form.
const FormRequest kRequests[] = {
    {"der *60", 1, 1, 3, 1, 0, 0, 0, 0, 0, 0, false, false, false, false},
    {"der *60", 1, 1, 3, 2, 0, 0, 0, 0, 0, 0, false, false, false, false},
    {"der *60", 1, 1, 3, 3, 0, 0, 0, 0, 0, 0, false, false, false, false},
    {"der *60", 1, 1, 3, 4, 0, 0, 0, 0, 0, 0, false, false, false, false},
    {"der *60", 2, 1, 3, 3, 0, 0, 0, 0, 0, 0, false, false, false, false},
    {"der *60", 1, 2, 3, 3, 0, 0, 0, 0, 0, 0, false, false, false, false},
    {"ein *60", 3, 1, 3, 3, 0, 0, 0, 0, 0, 0, false, false, false, false},
    {"Mann *1", 1, 1, 3, 1, 0, 0, 0, 0, 0, 0, false, false, false, false},
    {"Mann *1", 1, 2, 3, 1, 0, 0, 0, 0, 0, 0, false, false, false, false},
    {"Mann *1", 1, 2, 3, 3, 0, 0, 0, 0, 0, 0, false, false, false, false},
    {"Mann *1", 1, 1, 3, 1, 0, 0, 0, 0, 0, 0, false, false, true, false},
    {"Zeitung *2", 2, 1, 3, 1, 0, 0, 0, 0, 0, 0, false, false, true, false},
    {"Peter", 1, 1, 3, 2, 0, 0, 0, 0, 0, 0, false, false, false, true},
    {"Peter", 1, 1, 3, 2, 0, 0, 0, 0, 0, 0, false, false, false, false},
    {" Peter", 1, 1, 3, 2, 0, 0, 0, 0, 0, 0, false, false, false, true},
    {"schön *7", 1, 1, 3, 1, 0, 0, 0, 1, 0, 0, false, false, false, false},
    {"schön *7", 1, 1, 3, 1, 0, 0, 0, 2, 0, 0, false, false, false, false},
    {"schön *7", 1, 1, 3, 1, 0, 0, 0, 2, 1, 0, false, false, false, false},
    {"schön *7", 1, 1, 3, 1, 0, 0, 0, 2, 0, 0, true, false, false, false},
    {"machen *40", 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, false, false, false, false},
    {"machen *40", 1, 1, 2, 1, 1, 0, 0, 0, 0, 0, false, false, false, false},
    {"machen *40", 1, 1, 2, 1, 2, 0, 0, 0, 0, 0, false, false, false, false},
    {"machen *40", 1, 1, 2, 1, 2, 2, 0, 0, 0, 0, false, false, false, false},
    {"machen *40", 1, 1, 2, 1, 2, 0, 0, 0, 0, 1, false, false, false, false},
    {"sein *60", 1, 1, 3, 1, 0, 0, 1, 0, 0, 0, false, false, false, false},
    {"sein *60", 1, 1, 3, 1, 0, 0, 2, 0, 0, 0, false, false, false, false},
};

std::vector<QString> formsOfAllRequests(int round) {
    std::vector<QString> forms(std::size(kRequests));
    for (std::size_t i = 0; i < std::size(kRequests); ++i) {
        const std::size_t k = (i * 7 + std::size_t(round)) % std::size(kRequests);
        forms[k] = generate(kRequests[k]);
    }
    return forms;
}

// Enough other requests to make the generator forget what it had kept.
void askManyOtherForms() {
    for (int gender = 1; gender <= 4; ++gender)
        for (int grammaticalCase = 1; grammaticalCase <= 4; ++grammaticalCase)
            for (int person = 1; person <= 6; ++person)
                for (int kind = 0; kind < 60; ++kind)
                    GenerateGermanForm(QStringLiteral("Tisch *1"), gender, 1, person, grammaticalCase, kind, 0, 0, 0, 0, 0,
                                       0, false, false, false, false);
}

} // namespace

// Forms already generated are kept per thread and keyed by every argument the form reads: a request that
// differs in one such argument gets its own form, and repeated, reordered or forgotten requests, from any thread, give what a
// thread that never asked before gives.
TEST(GermanFormMemory, RepeatedRequestsGiveTheFormsOfAFreshThread) {
    std::vector<QString> fresh;
    std::thread([&] { fresh = formsOfAllRequests(0); }).join();
    ASSERT_EQ(fresh.size(), std::size(kRequests));
    EXPECT_EQ(fresh[0], "der");
    EXPECT_EQ(fresh[1], "des");
    EXPECT_EQ(fresh[2], "dem");
    EXPECT_EQ(fresh[3], "den");
    EXPECT_EQ(fresh[4], "der");
    EXPECT_EQ(fresh[5], "den");
    EXPECT_EQ(fresh[6], "einem");
    for (std::size_t i = 1; i < std::size(kRequests); ++i)
        if (QString::fromUtf8(kRequests[i].entry) == QString::fromUtf8(kRequests[i - 1].entry) && i != 4 &&
            i != 6) {
            EXPECT_NE(fresh[i], fresh[i - 1]) << "row " << i << ": " << fresh[i].toStdString();
        }

    for (int round = 0; round < 3; ++round)
        EXPECT_EQ(formsOfAllRequests(round), fresh) << "round " << round;
    askManyOtherForms();
    EXPECT_EQ(formsOfAllRequests(5), fresh);

    std::array<std::vector<QString>, 4> byThread;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            formsOfAllRequests(t);
            if (t == 2) askManyOtherForms();
            byThread[std::size_t(t)] = formsOfAllRequests(t + 1);
        });
    for (std::thread& thread : threads)
        thread.join();
    for (const std::vector<QString>& forms : byThread)
        EXPECT_EQ(forms, fresh);
}

// The verb form's parts, asked again with one argument changed, are those of the new arguments.
TEST(GermanFormMemory, VerbPartsFollowEveryArgument) {
    auto parts = [](int kind, int voice, int person, int negation) {
        const TDeuCzasRozbior f =
            BuildGermanVerbForm(QStringLiteral("machen"), QStringLiteral("40"), kind, voice, person, 1, 1, 1, 0, 0, negation, false);
        return JoinGermanVerbForm(f);
    };
    const QString first = parts(1, 0, 3, 0);
    EXPECT_EQ(first, "macht");
    EXPECT_EQ(parts(1, 0, 1, 0), "mache");
    EXPECT_NE(parts(1, 2, 3, 0), first);
    EXPECT_NE(parts(1, 0, 3, 1), first);
    EXPECT_NE(parts(2, 0, 3, 0), first);
    EXPECT_EQ(parts(1, 0, 3, 0), first);
}

// A noun, a line without a code and a verb form other than a participle or a noun made from the verb are
// kept once for the values they do not read: asked one after another in any order, each request gives what
// a thread that never asked before gives.
TEST(GermanFormMemory, FormsKeptAcrossUnreadValuesMatchAFreshThread) {
    // Entry ("" for the verb "machen *40" asked for its parts), then gender, number, person, case, kind,
    // voice, article kind, degree, negation, predicative, first element of a compound, genitive s.
    struct Request {
        const char* entry;
        int gender, number, person, grammaticalCase, kind, voice, articleKind, degree, negation;
        bool predicative, compoundFirstPart, genitiveS;
    };
    const Request rows[] = {
        {"Mann *1", 1, 1, 3, 1, 0, 0, 0, 0, 0, false, false, false},
        {"Mann *1", 1, 1, 1, 1, 2, 2, 0, 1, 1, true, false, true},
        {"Mann *1", 1, 1, 3, 2, 0, 0, 0, 0, 0, false, false, false},
        {"Mann *1", 1, 2, 3, 3, 0, 0, 1, 0, 0, false, false, false},
        {"Mann *1", 1, 1, 3, 1, 0, 0, 0, 0, 0, false, true, false},
        {"Peter", 1, 1, 3, 2, 0, 0, 0, 0, 0, false, false, true},
        {"Peter", 2, 2, 1, 2, 1, 2, 1, 1, 1, true, true, true},
        {"Peter", 1, 1, 3, 2, 0, 0, 0, 0, 0, false, false, false},
        {"", 1, 1, 3, 1, 1, 0, 0, 0, 0, false, false, false},
        {"", 2, 2, 3, 3, 1, 0, 1, 1, 0, true, false, false},
        {"", 1, 1, 4, 1, 0, 0, 0, 0, 0, false, false, false},
        {"", 2, 2, 4, 3, 0, 0, 2, 0, 0, false, false, false},
        {"", 1, 1, 3, 1, 25, 0, 1, 0, 0, false, false, false},
        {"", 1, 1, 3, 3, 25, 0, 1, 0, 0, false, false, false},
        {"", 2, 2, 3, 1, 25, 0, 2, 0, 0, false, false, false},
        {"", 1, 1, 3, 1, 25, 0, 1, 1, 0, false, false, false},
        {"", 1, 1, 3, 1, 25, 0, 1, 0, 0, true, false, false},
        {"", 1, 1, 3, 1, 30, 0, 2, 0, 0, false, false, false},
        {"", 1, 1, 3, 2, 50, 0, 1, 0, 0, false, false, false},
        {"", 1, 2, 3, 3, 50, 0, 1, 0, 0, false, false, false},
    };
    auto form = [](const Request& r) {
        if (*r.entry)
            return GenerateGermanForm(QString::fromUtf8(r.entry), r.gender, r.number, r.person, r.grammaticalCase,
                                      r.kind, r.voice, 0, 0, r.articleKind, r.degree, r.negation, r.predicative,
                                      false, r.compoundFirstPart, r.genitiveS);
        return JoinGermanVerbForm(BuildGermanVerbForm(QStringLiteral("machen"), QStringLiteral("40"), r.kind, r.voice,
                                                      r.person, r.grammaticalCase, r.number, r.gender,
                                                      r.articleKind, r.degree, r.negation, r.predicative));
    };
    std::vector<QString> fresh(std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i)
        std::thread([&, i] { fresh[i] = form(rows[i]); }).join();
    EXPECT_EQ(fresh[0], "Mann");
    EXPECT_EQ(fresh[2], "Manns");
    EXPECT_EQ(fresh[5], "Peters");
    EXPECT_EQ(fresh[7], "Peter");
    EXPECT_EQ(fresh[8], "macht");
    EXPECT_NE(fresh[12], fresh[13]);
    for (const bool reversed : {false, true}) {
        std::thread([&] {
            for (std::size_t n = 0; n < std::size(rows); ++n) {
                const std::size_t i = reversed ? std::size(rows) - 1 - n : n;
                EXPECT_EQ(form(rows[i]), fresh[i]) << "row " << i << (reversed ? " (reversed)" : "");
            }
        }).join();
    }
}

// The verbs parsed before are kept per thread up to a bound and then forgotten: forms asked after more
// verbs than are kept, or of the same lemma under another code, are those of their own arguments.
TEST(GermanFormMemory, VerbTablesFollowLemmaAndCodeAfterManyVerbs) {
    auto text = [](const QString& lemma, const QString& code, int kind, int person) {
        return JoinGermanVerbForm(BuildGermanVerbForm(lemma, code, kind, 0, person, 1, person >= 4 ? 2 : 1, 1, 0,
                                                      0, 0, false));
    };
    EXPECT_EQ(text(QStringLiteral("machen"), QStringLiteral("40"), 1, 3), "macht");
    EXPECT_EQ(text(QStringLiteral("sprechen"), QStringLiteral("5"), 1, 3), "spricht");
    // Each lemma of its own (and each form new to the form memory) parses its table.
    for (int i = 0; i < 1500; ++i) {
        const QString lemma = QStringLiteral("probier%1en").arg(i);
        EXPECT_EQ(text(lemma, QStringLiteral("40"), 1, 3), QStringLiteral("probier%1t").arg(i));
    }
    EXPECT_EQ(text(QStringLiteral("machen"), QStringLiteral("40"), 2, 1), "machte");
    EXPECT_EQ(text(QStringLiteral("machen"), QStringLiteral("40"), 2, 4), "machten");
    EXPECT_EQ(text(QStringLiteral("sprechen"), QStringLiteral("5"), 2, 1), "sprach");
    EXPECT_EQ(text(QStringLiteral("reden"), QStringLiteral("40"), 1, 3), "redet");
}

// Nouns and adjectives parsed before are kept per thread up to a bound and then forgotten: forms asked
// again after more words than are kept, and forms of many words in turn, are those of their own arguments.
TEST(GermanFormMemory, NounAndAdjectiveParsesFollowLemmaAfterManyWords) {
    auto noun = [](const QString& lemma, const QString& code, int grammaticalCase, int number) {
        return DeclineGermanNoun(lemma, code, grammaticalCase, number, 1, 1, false);
    };
    auto adjective = [](const QString& lemma, int grammaticalCase, int gender, int degree) {
        return DeclineGermanAdjective(lemma, QStringLiteral("70"), grammaticalCase, 1, gender, 1, degree, false,
                                      false);
    };
    const QString busDative = noun(QStringLiteral("Bus"), QStringLiteral("116"), 3, 2);
    const QString zeugnisGenitive = noun(QStringLiteral("Zeugnis"), QStringLiteral("316"), 2, 1);
    EXPECT_EQ(adjective(QStringLiteral("alt"), 1, 1, 1), "ältere");
    EXPECT_EQ(adjective(QStringLiteral("kurz"), 1, 1, 0), "kurze");
    // Lemmas without digits (a trailing digit numbers a homonym): "Probebab", "Probebac", ...
    auto letters = [](int i) {
        QString text;
        for (int k = 0; k < 3; ++k, i /= 26) text.prepend(QChar(u'a' + i % 26));
        return text;
    };
    for (int i = 0; i < 700; ++i) {
        const QString stem = QStringLiteral("Probe") + letters(i);
        EXPECT_EQ(noun(stem, QStringLiteral("116"), 1, 1), stem) << i;
        const QString adjectiveStem = QStringLiteral("probe") + letters(i);
        EXPECT_EQ(adjective(adjectiveStem + QStringLiteral("lig"), 1, 1, 0), adjectiveStem + QStringLiteral("lige")) << i;
    }
    EXPECT_EQ(noun(QStringLiteral("Bus"), QStringLiteral("116"), 3, 2), busDative);
    EXPECT_EQ(noun(QStringLiteral("Zeugnis"), QStringLiteral("316"), 2, 1), zeugnisGenitive);
    EXPECT_EQ(noun(QStringLiteral("Bus"), QStringLiteral("116"), 1, 1), "Bus");
    EXPECT_EQ(adjective(QStringLiteral("alt"), 1, 1, 1), "ältere");
    EXPECT_EQ(adjective(QStringLiteral("kurz"), 1, 1, 2), "kürzeste");
}

} // namespace wf::german_form_memo_test
