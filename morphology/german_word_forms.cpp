/*
 * Turns a dictionary entry, a lemma that may carry a mark and a code, into one inflected German
 * word form. GenerateGermanForm is the outer step: it sets entries without a mark apart and keeps
 * the forms of the others in a memory of its own thread. Behind it, generateForm cuts the entry
 * into lemma and code, and the code's first characters send it to the noun, verb, adjective,
 * pronoun or numeral rules. Pronouns and articles are read from the fixed tables here, while
 * possessives borrow the adjective endings. Cases, genders and persons count from 1, so they are
 * brought into range before they index a table.
 */
#include "morphology/german_word_forms.h"

#include "foundation/text/text_primitives.h"
#include "morphology/form_memo.h"
#include "morphology/german_adjective.h"
#include "morphology/german_noun.h"
#include "morphology/german_rule_text.h"
#include "morphology/german_verb.h"

namespace wf {

using namespace germanrules;
using namespace Qt::Literals::StringLiterals;

namespace {

// Four cases (rows) by four columns: masculine, feminine, neuter, plural.
using CaseColumnTable = const char16_t* const[4][4];

CaseColumnTable kArticleDer = {
    {u"der", u"die", u"das", u"die"},
    {u"des", u"der", u"des", u"der"},
    {u"dem", u"der", u"dem", u"den"},
    {u"den", u"die", u"das", u"die"},
};
// Differs from kArticleDer in the genitive and in the dative plural ("dessen", "deren", "denen");
// the other cells must stay equal to the article's.
CaseColumnTable kRelativeDer = {
    {u"der", u"die", u"das", u"die"},
    {u"dessen", u"deren", u"dessen", u"deren"},
    {u"dem", u"der", u"dem", u"denen"},
    {u"den", u"die", u"das", u"die"},
};
CaseColumnTable kDerselbe = {
    {u"derselbe", u"dieselbe", u"dasselbe", u"dieselben"},
    {u"desselben", u"derselben", u"desselben", u"derselben"},
    {u"demselben", u"derselben", u"demselben", u"denselben"},
    {u"denselben", u"dieselbe", u"dasselbe", u"dieselben"},
};
CaseColumnTable kDerjenige = {
    {u"derjenige", u"diejenige", u"dasjenige", u"diejenigen"},
    {u"desjenigen", u"derjenigen", u"desjenigen", u"derjenigen"},
    {u"demjenigen", u"derjenigen", u"demjenigen", u"denjenigen"},
    {u"denjenigen", u"diejenige", u"dasjenige", u"diejenigen"},
};
CaseColumnTable kDieser = {
    {u"dieser", u"diese", u"dieses", u"diese"},
    {u"dieses", u"dieser", u"dieses", u"dieser"},
    {u"diesem", u"dieser", u"diesem", u"diesen"},
    {u"diesen", u"diese", u"dieses", u"diese"},
};
// "ein" has no plural, so column 4 is empty. GetGermanArticle returns before reaching it, and
// generateForm replaces an empty result by the lemma.
CaseColumnTable kEin = {
    {u"ein", u"eine", u"ein", u""},
    {u"eines", u"einer", u"eines", u""},
    {u"einem", u"einer", u"einem", u""},
    {u"einen", u"eine", u"ein", u""},
};
// Chosen for "eins" with code 60c. The nominative has the endings of a word standing without a
// noun: "einer" and "eins" where kEin has "ein".
CaseColumnTable kEiner = {
    {u"einer", u"eine", u"eins", u""},
    {u"eines", u"einer", u"eines", u""},
    {u"einem", u"einer", u"einem", u""},
    {u"einen", u"eine", u"ein", u""},
};

// Personal pronouns by case: nominative, genitive, dative, accusative.
struct PersonalPronoun {
    // The key personal searches for, compared with case, so "sie" and "Sie" are separate rows. It
    // need not be a word: "siePl" gives the nominative "sie".
    const char16_t* lemma;
    const char16_t* forms[4];
};
constexpr PersonalPronoun kPersonal[] = {
    {u"ich", {u"ich", u"meiner", u"mir", u"mich"}},
    {u"du", {u"du", u"deiner", u"dir", u"dich"}},
    {u"er", {u"er", u"seiner", u"ihm", u"ihn"}},
    {u"sie", {u"sie", u"ihrer", u"ihr", u"sie"}}, // feminine
    {u"es", {u"es", u"seiner", u"ihm", u"es"}},
    {u"wir", {u"wir", u"unser", u"uns", u"uns"}},
    {u"ihr", {u"ihr", u"eurer", u"euch", u"euch"}},
    {u"siePl", {u"sie", u"ihrer", u"ihnen", u"sie"}}, // plural
    {u"Sie", {u"Sie", u"Ihrer", u"Ihnen", u"Sie"}},
    {u"wer", {u"wer", u"wessen", u"wem", u"wen"}},
    {u"irgendwer", {u"irgendwer", u"irgendwessen", u"irgendwem", u"irgendwen"}},
    {u"Ihr", {u"Ihr", u"Eurer", u"Euch", u"Euch"}},
};

// The case must already be 1 to 4, because it indexes the forms unchecked; DeclineGermanPronoun
// brings it into range first.
QString personal(QStringView which, int grammaticalCase) {
    for (const PersonalPronoun& p : kPersonal) {
        if (which == QStringView(p.lemma)) return QString::fromUtf16(p.forms[grammaticalCase - 1]);
    }
    return {};
}

// Reflexive pronouns by person 1-6.
constexpr const char16_t* kReflexiveAccusative[6] = {u"mich", u"dich", u"sich", u"uns", u"euch", u"sich"};
// Only persons 1 and 2 differ from the accusative row ("mir" and "dir" against "mich" and "dich").
constexpr const char16_t* kReflexiveDative[6] = {u"mir", u"dir", u"sich", u"uns", u"euch", u"sich"};

// Numerals by case.
constexpr const char16_t* kNumeralEin[4] = {u"ein", u"eines", u"ein", u"ein"};
constexpr const char16_t* kNumeralZwei[4] = {u"zwei", u"zweier", u"zwei", u"zwei"};
constexpr const char16_t* kNumeralDrei[4] = {u"drei", u"dreier", u"drei", u"drei"};

// Case and column both count from 1 and are not checked here. Case 3 with column 4 reads
// table[2][3], which is "den" in kArticleDer.
QString cell(CaseColumnTable& table, int grammaticalCase, int column) {
    return QString::fromUtf16(table[grammaticalCase - 1][column - 1]);
}

// The code is cut at the first of these: they separate further codes and notes.
constexpr char16_t kCodeEnd[] = u"\u2020\u2021/\u0111\u00F7";

bool isCodeEnd(QChar ch) {
    // The loop also visits the array's closing zero, so without the test for 0 a null character in
    // the entry would end the code.
    for (const char16_t mark : kCodeEnd)
        if (mark != 0 && ch.unicode() == mark) return true;
    return false;
}

} // namespace

// Person 3 and values outside 1 to 6 share the default, where the possessor's gender decides: 2
// gives "ihr", others "sein". The caller below passes its person unclamped and relies on this.
QString GetGermanPossessiveStem(int person, int possessorGender) {
    switch (person) {
    case 1: return QStringLiteral("mein");
    case 2: return QStringLiteral("dein");
    case 4: return QStringLiteral("unser");
    case 5: return QStringLiteral("euer");
    case 6: return QStringLiteral("ihr");
    default: return possessorGender == 2 ? QStringLiteral("ihr") : QStringLiteral("sein");
    }
}

QString DeclineGermanPronoun(const QString& lemma, const QString& code, int gender, int number,
                             int grammaticalCase, int articleKind, int possessorGender, int /*spare*/,
                             int person) {
    const QString& l = lemma;
    const QString& c = code;
    // Values out of range fall back to nominative, masculine and third person, which keeps the
    // table indices valid. The plural overrides the gender: gender 0 with number 2 and case 3
    // gives column 4, so "der" becomes "den".
    const int k = grammaticalCase >= 1 && grammaticalCase <= 4 ? grammaticalCase : 1;
    const int g = gender >= 1 && gender <= 4 ? gender : 1;
    const int column = number == 2 ? 4 : g;
    const int p = person >= 1 && person <= 6 ? person : 3;
    // Possessives take their endings from the adjective rules, as an adjective of code 7 in degree
    // 0. The article kind is passed on because the ending may depend on it.
    auto possessive = [&](const QString& stem) {
        return DeclineGermanAdjective(stem, QStringLiteral("7"), k, number, g, articleKind, 0, false, false);
    };

    if (l == u"der") return cell(c == u"60b" ? kRelativeDer : kArticleDer, k, column);
    // The code alone fixes the column here, and gender and number are ignored: 60b is the plural
    // article, 60a the feminine one. With another code "die" is returned unchanged.
    if (l == u"die") {
        if (c == u"60b") return cell(kArticleDer, k, 4);
        if (c == u"60a") return cell(kArticleDer, k, 2);
        return l;
    }
    if (l == u"das" && c == u"60a") return cell(kArticleDer, k, 3);
    if (l == u"dessen" && c == u"60b" && k != 1) return cell(kRelativeDer, k, column);
    if (l == u"derselbe") return cell(kDerselbe, k, column);
    if (l == u"derjenige") return cell(kDerjenige, k, column);
    if (l == u"dieser") return cell(kDieser, k, column);
    // Has to come before the general "ein" line, whose table has an empty plural column. The
    // result is "einen" in all four cases.
    if (l == u"ein" && c == u"60b" && number == 2) return QStringLiteral("einen");
    if (l == u"ein") return cell(kEin, k, column);
    if (l == u"eins" && c == u"60b" && (k == 2 || k == 3)) return cell(kEin, k, column);
    if (l == u"eins" && c == u"60c") return cell(kEiner, k, column);
    if (l == u"ich" || l == u"du") return personal(l, k);
    if (l == u"Du") return capitalized(personal(u"du", k));
    if (l == u"er") {
        // Code 60b ignores the case: the answer is a nominative chosen by column, so a feminine
        // noun gives "sie" even when the case is 3.
        if (c != u"60b") return personal(u"er", k);
        // The nominative pronoun that refers back to a noun of this gender and number.
        if (column == 4) return QStringLiteral("sie");
        return column == 1   ? QStringLiteral("er")
               : column == 2 ? QStringLiteral("sie")
                             : QStringLiteral("es");
    }
    if (l == u"sie" && c == u"60a") return personal(u"sie", k);
    if (l == u"sie" && c == u"60b") return personal(u"siePl", k);
    if (l == u"Sie" && c == u"60b") return personal(u"Sie", k);
    // Reached by "sie" with codes other than 60a and 60b, which then counts as the feminine
    // singular; 60b has already taken the plural.
    if (l == u"sie" || l == u"sie1") return personal(u"sie", k);
    if (l == u"es" || l == u"wir") return personal(l, k);
    if (l == u"ihrZ") return personal(u"ihr", k);
    if (l == u"IhrZ") return personal(u"Ihr", k);
    // The same spelling is a personal pronoun with code 60a and otherwise a possessive that takes
    // endings.
    if (l == u"ihr") return c == u"60a" ? personal(u"ihr", k) : possessive(l);
    if (l == u"sie2") return personal(u"siePl", k);
    if (l == u"Sie" || l == u"Sie3") return personal(u"Sie", k);
    if (l == u"wer" || l == u"irgendwer") return personal(l, k);
    if (l == u"sich")
        return QString::fromUtf16(k == 3 ? kReflexiveDative[p - 1] : kReflexiveAccusative[p - 1]);
    if (l == u"sichD") return QString::fromUtf16(kReflexiveDative[p - 1]);
    // With 60b the stem stays "sein" whoever the possessor is. With other codes the line below may
    // swap the stem by person, so that "sein" with person 1 is declined as "mein". This test must
    // therefore come first.
    if (l == u"sein" && c == u"60b") return possessive(l);
    if (IsWordInTagList(l, PronominalAdjectives, false, false))
        return possessive(l == u"sein" ? GetGermanPossessiveStem(person, possessorGender) : l);
    return l;
}

QString GetGermanArticle(int kind, int gender, int number, int grammaticalCase) {
    if (kind != 1 && kind != 2) return {};
    // A negative gender means no article in the singular. The plural "der" forms do not depend on
    // gender, so they are still made.
    if (gender < 0 && number != 2) return {};
    if (kind == 2 && number == 2) return {};
    return DeclineGermanPronoun(kind == 1 ? QStringLiteral("der") : QStringLiteral("ein"),
                                QStringLiteral("60"), gender, number, grammaticalCase, 0, 0, 0, 0);
}

QString DeclineGermanNumeral(const QString& lemma, int grammaticalCase, bool inflect) {
    const int k = grammaticalCase >= 1 && grammaticalCase <= 4 ? grammaticalCase : 1;
    // "ein" is declined even when inflect is false; "zwei" and "drei" change only when it is true,
    // and then only in the genitive ("dreier").
    if (lemma == u"ein") return QString::fromUtf16(kNumeralEin[k - 1]);
    if (inflect && lemma == u"zwei") return QString::fromUtf16(kNumeralZwei[k - 1]);
    if (inflect && lemma == u"drei") return QString::fromUtf16(kNumeralDrei[k - 1]);
    return lemma;
}

QString AddGermanGenitiveS(const QString& lemma, int grammaticalCase) {
    // The first letter must be a capital, so "Berlin" becomes "Berlins" in case 2, while "Max"
    // stays as it is because of its ending.
    if (grammaticalCase == 2 && startsWithUpper(lemma) && !endsWithAny(lemma, u"s,z,ß,x"_s))
        return lemma + u's';
    return lemma;
}

namespace {

QString generateForm(const QString& entry, int gender, int number, int person, int grammaticalCase,
                     int formKind, int voice, int possessorGender, int spare, int articleKind, int degree,
                     int negation, bool predicative, bool predicative2, bool compoundFirstPart, bool genitiveS) {
    const QString text = entry.trimmed();
    const qsizetype star = FindStarMark(text);
    // Only entries without a mark use genitiveS, which is why GenerateGermanForm can leave it out
    // of its key.
    if (star < 0) return genitiveS ? AddGermanGenitiveS(text, grammaticalCase) : text;

    const QString lemma = text.left(star);
    // The code after the star up to the first mark of kCodeEnd (none when it starts with one).
    const QStringView rest = QStringView(text).sliced(star + 2);
    qsizetype codeEnd = 0;
    while (codeEnd < rest.size() && !isCodeEnd(rest[codeEnd]))
        ++codeEnd;
    const QString code = codeEnd > 0 ? rest.first(codeEnd).toString() : QString();

    QString result;
    // An empty code gives a null character, which lies below '0' and matches no class digit.
    const QChar first = code.isEmpty() ? QChar() : code.at(0);
    if (first >= u'0' && first <= u'3') {
        result =
            DeclineGermanNoun(lemma, code, grammaticalCase, number, gender, articleKind, compoundFirstPart);
    } else if (first == u'4' || first == u'5' || inTagList(QStringView(code).left(2), u"<81><82><91><92>"_tags)) {
        result = GenerateGermanVerbText(lemma, code, formKind, voice, person, grammaticalCase, number, gender,
                                        articleKind, degree, negation, predicative);
    } else if ((first == u'7' && !code.startsWith(u"78")) || code == u"8") {
        result = DeclineGermanAdjective(lemma, code, grammaticalCase, number, gender, articleKind, degree,
                                        predicative, predicative2);
    } else if (inTagList(code, u"<60><60a><60b><60c>"_tags)) {
        result = DeclineGermanPronoun(lemma, code, gender, number, grammaticalCase, articleKind,
                                      possessorGender, spare, person);
    } else if (code == u"65") {
        // For numerals the predicative flag serves as the inflect switch.
        result = DeclineGermanNumeral(lemma, grammaticalCase, predicative);
    } else {
        result = lemma;
    }
    // Rules that find no form return an empty string, and the lemma then stands in: "ein" with
    // code 60a in the plural reads an empty cell and comes out as "ein".
    return result.isEmpty() ? lemma : result;
}

} // namespace

QString GenerateGermanForm(const QString& entry, int gender, int number, int person, int grammaticalCase,
                           int formKind, int voice, int possessorGender, int spare, int articleKind,
                           int degree, int negation, bool predicative, bool predicative2,
                           bool compoundFirstPart, bool genitiveS) {
    using Memo = TFormMemo<QString, 14, 16384>;
    thread_local Memo memo;
    // The kind of line, read as generateForm reads it, decides the values its form depends on: a line
    // without a code is its text (with the genitive s by case when asked for), made at once for less than a
    // look-up in the memory costs; a noun (code 0-3) is declined by case, number, gender and article kind
    // (or made the first element of a compound). Its form is kept once for all the other values; the other
    // kinds of line are kept by every value.
    const QStringView text = QStringView(entry).trimmed();
    const qsizetype star = FindStarMark(text);
    if (star < 0)
        return generateForm(entry, gender, number, person, grammaticalCase, formKind, voice, possessorGender,
                            spare, articleKind, degree, negation, predicative, predicative2, compoundFirstPart,
                            genitiveS);
    // Has to pick exactly the entries that generateForm sends to DeclineGermanNoun. A digit is
    // never a code end mark, so both places see the same first character.
    const bool noun = star + 2 < text.size() && text[star + 2] >= u'0' && text[star + 2] <= u'3';
    const bool every = !noun;
    // A value that starts to influence a form must enter this key, or one form would be returned
    // for different requests. For nouns the zeroed values are those DeclineGermanNoun is not
    // given; if it gets another argument, that one must be kept here too.
    const Memo::Key key{entry,
                        QString(),
                        {gender, number, every ? person : 0, grammaticalCase, every ? formKind : 0,
                         every ? voice : 0, every ? possessorGender : 0, every ? spare : 0, articleKind,
                         every ? degree : 0, every ? negation : 0, every && predicative, every && predicative2,
                         compoundFirstPart}};
    return memo.get(key, [&] {
        return generateForm(entry, gender, number, person, grammaticalCase, formKind, voice, possessorGender,
                            spare, articleKind, degree, negation, predicative, predicative2, compoundFirstPart,
                            genitiveS);
    });
}

} // namespace wf
