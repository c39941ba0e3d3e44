// The case-gender code of one German word form: nouns and pronouns from the grammar-code data,
// adjectives and participles by their ending, articles, determiners and numerals by their text and class.

#include "engine/german/common/case_codes.h"

#include "dictionary/grammar/word_types.h"
#include "engine/german/common/sets.h"
#include "engine/german/common/verb_sets.h"
#include "engine/german/expression.h"
#include "foundation/language/language_table.h"
#include "foundation/language/recognisers.h"
#include "foundation/text/text_lists.h"
#include "foundation/text/text_match.h"
#include "foundation/text/text_primitives.h"

#include <array>

namespace wf::german {

using namespace Qt::StringLiterals;

// Turns a word's class, spelling and, in some methods, gender into a string of case digits: 1 to 4
// are nominative, genitive, dative and accusative singular, 5 to 8 the same cases in the plural.
// DeclensionCodes gives digits for a class, gender and text by picking one of the small tables;
// DeterminerCodes works from a word's position and adds gender letters. EndingFitsDeterminer and
// SameEndingClass compare endings instead of codes, and both rest on the class-to-ending mapping
// that starts here. An empty string means that no code is known.
Ending EndingOfClass(TWordClass wordClass, bool withVerbForms) {
    switch (DeClassOf(wordClass)) {
    case ClassDeAdjectiveE:
    case ClassDePositiveOrEForm:
    case ClassDeComparativeE:
    case ClassDeSuperlativeE:
    case ClassDePresentParticipleE:
    case ClassDePastParticipleE:
    case ClassDeZuParticipleE: return Ending::E;
    // These two past-tense classes count as -e only when the caller asks for verb forms; otherwise
    // they have no ending here, like the classes not listed.
    case ClassDePastSingularOpen:
    case ClassDePastSubjunctiveSingularOpen: return withVerbForms ? Ending::E : Ending::None;
    case ClassDeAdjectiveEn:
    case ClassDeComparativeEn:
    case ClassDeSuperlativeEn:
    case ClassDePresentParticipleEn:
    case ClassDePastParticipleEn:
    case ClassDeZuParticipleEn: return Ending::En;
    case ClassDeAdjectiveEr:
    case ClassDeComparativeOrErForm:
    case ClassDeComparativeEr:
    case ClassDeSuperlativeEr:
    case ClassDePresentParticipleEr:
    case ClassDePastParticipleEr:
    case ClassDeZuParticipleEr: return Ending::Er;
    case ClassDeAdjectiveEs:
    case ClassDeComparativeEs:
    case ClassDeSuperlativeEs:
    case ClassDePresentParticipleEs:
    case ClassDePastParticipleEs:
    case ClassDeZuParticipleEs: return Ending::Es;
    case ClassDeAdjectiveEm:
    case ClassDeComparativeEm:
    case ClassDeSuperlativeEm:
    case ClassDePresentParticipleEm:
    case ClassDePastParticipleEm:
    case ClassDeZuParticipleEmOrPrefixKey: return Ending::Em;
    default: return Ending::None;
    }
}

// None also comes back for the masculine -em class, so it does not prove that a class is not
// nominalised. IsNominalizedNounClass answers that question.
Ending EndingOfNominalClass(TWordClass nounClass) {
    switch (DeClassOf(nounClass)) {
    case ClassDeNominalMasculineE:
    case ClassDeNominalFeminineE:
    case ClassDeNominalNeuterE: return Ending::E;
    case ClassDeNominalMasculineEn:
    case ClassDeNominalFeminineEn:
    case ClassDeNominalNeuterEn: return Ending::En;
    case ClassDeNominalMasculineEr:
    case ClassDeNominalFeminineEr:
    case ClassDeNominalNeuterEr: return Ending::Er;
    case ClassDeNominalNeuterEs: return Ending::Es;
    default: return Ending::None;
    }
}

// The comparisons rely on the numbering of the classes: those of one gender must lie together
// between the two named ends, and a class inserted there takes on that gender. The -1 for all
// other classes is what IsNominalizedNounClass tests for.
int GenderOfNominalClass(TWordClass wordClass) {
    if (wordClass >= ClassDeNominalMasculineEr && wordClass <= ClassDeNominalMasculineEm)
        return GenderMasculine;
    if (wordClass >= ClassDeNominalFeminineE && wordClass <= ClassDeNominalFeminineEn) return GenderFeminine;
    if (wordClass >= ClassDeNominalNeuterEs && wordClass <= ClassDeNominalNeuterEr) return GenderNeuter;
    return -1;
}

bool IsNominalizedNounClass(TWordClass wordClass) {
    return GenderOfNominalClass(wordClass) >= 0;
}

QString NounOrPronounClassCode(TWordClass wordClass) {
    const int c = ClassCode(wordClass);
    // Read once from the grammar-code data; afterwards only read.
    static const std::array<QString, 256> codes = [] {
        std::array<QString, 256> table;
        // The index is the class number itself, so entry 0 stays empty and the loop starts at 1.
        for (int k = 1; k < 256; ++k)
            table[std::size_t(k)] = WordTypeFormSlots(quint16(k), LanguageGerman, 255);
        return table;
    }();
    // Checked before the lookup, because a number above 255 would lie outside the array.
    if (c < 1 || c > 255) return QString();
    return codes[std::size_t(c)];
}

// Takes off the digits that tell words of the same spelling apart, so "sein2" becomes "sein" and
// can be compared with plain word lists.
QString WithoutHomographDigits(const QString& text) {
    // Mostly a text without digits: handed back as it is (shared), not copied.
    const QStringView bare = textmatch::withoutTrailingDigits(text);
    // Equal length proves that nothing was cut; "sein2" has 5 characters and its bare form 4, so
    // there a new string is made.
    return bare.size() == text.size() ? text : bare.toString();
}

bool IsAdjectiveOrParticipleClass(TWordClass wordClass) {
    return InSet(AdjectiveOrParticipleClasses(), wordClass);
}

} // namespace wf::german

namespace wf {

using namespace Qt::StringLiterals;
using german::Ending;

namespace {

const TTagList DefiniteForms{u"<der><die><das><des><dem><den>"};
const TTagList IndefiniteForms{u"<ein><eine><einer><eines><einem><einen>"};

// (The lists are prepared once: a word is asked against their index.)
bool inTags(const QString& text, const TTagList& list) { return list.Contains(text); }

// Strong adjective endings for one gender (the columns -e, -en, -er, -es, -em).
QString strongEndingForGender(Ending ending, int gender) {
    // The rows are masculine, feminine, neuter and any other gender. A feminine -er form takes row
    // 1, column 2 and gives 236: genitive and dative singular and genitive plural, as in "guter
    // Frau". The columns must keep the order of the Ending values.
    static const char16_t* const table[4][5] = {
        {u"58", u"247", u"16", u"2", u"3"},
        {u"1458", u"7", u"236", u"", u""},
        {u"58", u"27", u"6", u"14", u"3"},
        {u"58", u"7", u"6", u"", u""},
    };
    // Has to come before the lookup, since the column is the ending's value minus one and None has
    // no column.
    if (ending == Ending::None) return QString();
    // A gender outside 1 to 3 falls to the last row, which holds plural digits only.
    const int row = gender >= 1 && gender <= 3 ? gender - 1 : 3;
    return QString::fromUtf16(table[row][int(ending) - 1]);
}

// One form can stand for different cases in each gender: "der" gives 16 for masculine, 236 for
// feminine and 6 for neuter or gender 4. The order of the forms array must match the table's
// columns.
QString definiteForGender(const QString& text, int gender) {
    // der, die, das, des, dem, den by gender 1-4.
    static const char16_t* const table[4][6] = {
        {u"16", u"58", u"", u"2", u"3", u"47"},
        {u"236", u"1458", u"", u"", u"", u"7"},
        {u"6", u"58", u"14", u"2", u"3", u"7"},
        {u"6", u"58", u"", u"", u"", u"7"},
    };
    static const char16_t* const forms[6] = {u"der", u"die", u"das", u"des", u"dem", u"den"};
    // Genders count from 1 and rows from 0, so this check keeps the index inside the table.
    // DeclensionCodes splits the "any" gender before it calls here.
    if (gender < 1 || gender > 4) return QString();
    for (int k = 0; k < 6; ++k)
        if (text == QStringView(forms[k])) return QString::fromUtf16(table[gender - 1][k]);
    return QString();
}

// Only pairs of gender and form that exist have a row. "einer" gives 23 for feminine but nothing
// for masculine, and gender 4 has no row because this article has no plural.
QString indefiniteForGender(const QString& text, int gender) {
    struct Row {
        int gender;
        const char16_t* text;
        const char16_t* code;
    };
    static const Row rows[] = {
        {1, u"ein", u"1"},  {1, u"eines", u"2"}, {1, u"einem", u"3"}, {1, u"einen", u"4"},
        {2, u"eine", u"14"}, {2, u"einer", u"23"}, {3, u"ein", u"14"},  {3, u"eines", u"2"},
        {3, u"einem", u"3"},
    };
    for (const Row& row : rows)
        if (row.gender == gender && text == QStringView(row.text)) return QString::fromUtf16(row.code);
    return QString();
}

// The first four classes have a code of their own, such as 1234 for "one", which is singular in
// all cases. Other numerals that reach this point count as plural.
QString numeralCode(TWordClass wordClass) {
    switch (DeClassOf(wordClass)) {
    case ClassDeOrdinalNumeral: return german::CodeAllCases;
    case ClassDeCardinalOne: return u"1234"_s;
    case ClassDeNumeralLikeDeterminer: return u"578"_s;
    case ClassDeGenitiveNumeral: return u"6"_s;
    default: return german::CodePlural;
    }
}

// The row is the class number minus that of the bare possessive, so the rows must follow the class
// numbering without gaps. Class 214 with feminine gender takes row 4, column 1 and gives 23,
// genitive or dative singular.
QString determinerForGender(TWordClass wordClass, int gender) {
    // Classes 210-227 (the bare possessive to the plural dative determiner) by gender 1-4.
    static const char16_t* const table[18][4] = {
        {u"1", u"", u"14", u""},           // 210
        {u"16", u"236", u"6", u"6"},       // 211
        {u"16", u"236", u"6", u"6"},       // 212
        {u"1", u"", u"", u""},             // 213
        {u"1", u"23", u"", u""},           // 214
        {u"58", u"1458", u"58", u"58"},    // 215
        {u"", u"14", u"", u""},            // 216
        {u"58", u"58", u"58", u"58"},      // 217
        {u"47", u"7", u"7", u"7"},         // 218
        {u"4", u"", u"", u""},             // 219
        {u"6", u"236", u"6", u"6"},        // 220
        {u"", u"23", u"", u""},            // 221
        {u"2", u"", u"2", u""},            // 222
        {u"2", u"", u"124", u""},          // 223
        {u"", u"", u"14", u""},            // 224
        {u"3", u"", u"3", u""},            // 225
        {u"6", u"6", u"6", u"6"},          // 226
        {u"7", u"7", u"7", u"7"},          // 227
    };
    // Both indexes are checked here, so a class outside the table's range or a gender outside 1 to
    // 4 gives an empty code instead of a read past the table.
    if (wordClass < ClassDePossessive || wordClass > ClassDePluralDativeDeterminer || gender < 1 ||
        gender > 4)
        return QString();
    return QString::fromUtf16(table[ClassCode(wordClass) - ClassCode(ClassDePossessive)][gender - 1]);
}

} // namespace

// The order of the tests decides the result. Nouns go by class alone, whatever the gender or text;
// "sie" and "es" go by spelling before the pronoun classes are asked; adjectives come before the
// articles, and the articles' spelling comes before the numeral and determiner classes.
QString TExpressionDe::DeclensionCodes(TWordClass c, int gender, const QString& text) {
    if (InSet(german::NounClasses(), c)) return german::NounOrPronounClassCode(c);
    // The form is the same in nominative and accusative, singular and plural, so all four digits
    // are given and the gender is not asked.
    if (text == u"sie"_s || text == u"Sie"_s) return u"1458"_s;
    // "es" is the nominative or the accusative ("Sie hat es gesehen"): the clause decides.
    if (text == u"es"_s || text == u"Es"_s) return u"14"_s;
    // The four forms below have a code fixed by their spelling; the other pronouns take theirs
    // from the class data.
    if (InSet(german::PronounClasses(), c)) {
        if (text == u"dessen"_s) return u"2"_s;
        if (text == u"denen"_s) return u"7"_s;
        if (text == u"derer"_s || text == u"deren"_s) return u"26"_s;
        return german::NounOrPronounClassCode(c);
    }
    // An unknown gender is answered by joining the codes of the three real ones. For the article
    // "der" these are 16, 236 and 6, which leave the digits 1, 2, 3 and 6. The inner calls pass a
    // definite gender, so the recursion goes one level deep.
    if (gender == german::GenderAny) {
        QString code;
        for (int g = 1; g <= 3; ++g)
            code = AddCharsToSet(code, DeclensionCodes(c, g, text), true);
        return code;
    }
    // Verb forms are switched off, so a past-tense class could not pass for an adjective in -e.
    if (german::IsAdjectiveOrParticipleClass(c))
        return strongEndingForGender(german::EndingOfClass(c, false), gender);
    // Spelling decides for the article forms whatever class the word has, as long as no test above
    // has caught it.
    if (inTags(text, DefiniteForms)) return definiteForGender(text, gender);
    if (inTags(text, IndefiniteForms)) return indefiniteForGender(text, gender);
    if (InSet(german::NumeralClasses(), c) ||
        (c >= ClassDeNumeralLikeDeterminer && c <= ClassDePluralNumeralLike))
        return numeralCode(c);
    // An article class gets here only when the text is none of the listed article forms.
    if ((c >= ClassDePossessive && c <= ClassDePluralDativeDeterminer) || c == ClassDeIndefiniteArticle ||
        c == ClassDeDefiniteArticle)
        return determinerForGender(c, gender);
    return QString();
}

// Pronouns get an empty code here, although the class data used for nouns serves them too.
QString TExpressionDe::NounClassCodes(int i) {
    const TWordClass c = GetWords()->GetWord(i)->WordClass;
    return InSet(german::NounClasses(), c) ? german::NounOrPronounClassCode(c) : QString();
}

QString TExpressionDe::StrongAdjectiveCodes(int i) {
    return StrongAdjectiveCodesOfClass(GetWords()->GetWord(i)->WordClass);
}

QString TExpressionDe::StrongAdjectiveCodesOfClass(TWordClass c) {
    // The choice on verb forms is left to the default argument, so that default decides whether
    // past-tense classes receive a code here. No gender is needed, unlike in the table by gender
    // above.
    switch (german::EndingOfClass(c)) {
    case Ending::E: return german::CodeStrongE;
    case Ending::En: return german::CodeStrongEn;
    case Ending::Er: return german::CodeStrongEr;
    case Ending::Es: return german::CodeStrongEs;
    case Ending::Em: return german::CodeStrongEm;
    case Ending::None: break;
    }
    return QString();
}

// A letter gives the gender of the singular digits before it, while digits from 5 up are plural
// and need none. "1m23f6" therefore reads as nominative masculine, genitive or dative feminine, or
// genitive plural. Spelling is tested first, then class, so the single words below get their code
// whatever their class is.
QString TExpressionDe::DeterminerCodes(int i, bool /*flag*/) {
    TExprWordDe* word = GetWords()->GetWord(i);
    const QString& text = word->Text;
    const TWordClass c = word->WordClass;
    // Only the word directly in front counts. It widens the code of a few classes: "allen" gives 7
    // on its own, but 74m after a preposition.
    const bool afterPreposition = WordCategoryIs(i - 1, CatPreposition);
    // 1. Single words.
    if (text == u"eins"_s) return u"14n"_s;
    if (text == u"des"_s) return u"2m2n"_s;
    // The text is compared with its digits, so "sein2" is matched here and plain "sein" is not. In
    // the same way "ihr" gets this code, while "ihr6" gets the dative feminine on the next line.
    if (inTags(text, u"<ein><mein><dein><unser><euer><kein><sein2><ihr><Ihr>"_tags)) return u"1m14n"_s;
    if (text == u"ihr6"_s) return u"3f"_s;
    // 2. The definite article.
    if (text == u"der"_s) return u"1m23f6"_s;
    if (text == u"die"_s) return u"14f58"_s;
    if (text == u"dem"_s) return u"3m3n"_s;
    if (text == u"den"_s) return u"4m7"_s;
    if (text == u"das"_s) return u"14n"_s;
    // 3. The other forms of the indefinite article.
    if (text == u"einer"_s) return u"1m23f"_s;
    if (text == u"eine"_s) return u"14f"_s;
    // Covers the neuter nominative and accusative as well as the genitive of masculine and neuter.
    if (text == u"eines"_s) return u"14n2m2n"_s;
    if (text == u"einem"_s) return u"3m3n"_s;
    if (text == u"einen"_s) return u"4m"_s;
    // 4. Determiners and numeral-like determiners by class.
    switch (DeClassOf(c)) {
    case ClassDePossessive: return u"1m14n"_s;
    case ClassDeDeterminerEr: return u"1m23f6"_s;
    // The class alone is not enough here: "aller" can also be singular, "einiger" and "etlicher"
    // are genitive plural only, and any other text gets no code.
    case ClassDeQuantifierEr:
        if (text == u"aller"_s) return u"61m23f6"_s;
        if (text == u"einiger"_s || text == u"etlicher"_s) return u"6"_s;
        return QString();
    case ClassDeMasculineNominativeDeterminer: return u"1m"_s;
    case ClassDeSingularDeterminerEr: return u"1m23f"_s;
    // Possessives and words like "diese" can be feminine singular or plural, while "alle",
    // "einige" and "etliche" are taken as plural only. A text in neither list gets no code.
    case ClassDeDeterminerE:
        if (inTags(text, u"<meine><deine><seine><ihre><unsere><unsre><eure><keine><diese><jene><welche>"
                         u"<irgendwelche><jedwede><manche><solche><Ihre>"_tags))
            return u"14f58"_s;
        if (inTags(text, u"<alle><einige><etliche>"_tags)) return u"58"_s;
        return QString();
    case ClassDeSingularDeterminerE: return u"14f"_s;
    case ClassDePluralNominativeAccusativeDeterminer: return u"58"_s;
    case ClassDeDeterminerEn:
        if (inTags(text, u"<meinen><deinen><seinen><ihren><unseren><unsren><unsern><euren><euern><keinen>"
                         u"<denselben><den einen><diesen selben><jenen selben><einen solchen><denjenigen>"
                         u"<diesen><jenen><welchen><irgendwelchen><jedweden><manchen><Ihren><solchen>"_tags))
            return u"4m7"_s;
        if (inTags(text, u"<allen><einigen><etlichen>"_tags)) return afterPreposition ? u"74m"_s : u"7"_s;
        return QString();
    case ClassDeSingularDeterminerEn: return u"4m"_s;
    case ClassDeNeuterNominativeAccusativeDeterminer: return u"14n"_s;
    case ClassDeDeterminerEm: return u"3m3n"_s;
    // After a preposition the feminine genitive and dative singular are admitted beside the
    // genitive plural.
    case ClassDePluralGenitiveDeterminer: return afterPreposition ? u"623f"_s : u"6"_s;
    case ClassDePluralDativeDeterminer: return afterPreposition ? u"74m"_s : u"7"_s;
    case ClassDeNumeralLikeDeterminer: return afterPreposition ? u"5782"_s : u"578"_s;
    case ClassDeGenitiveNumeral: return inTags(text, u"<zweier><dreier>"_tags) ? u"6"_s : QString();
    case ClassDePluralNumeralLike: return german::CodePlural;
    // 5. Determiners whose code depends on the text.
    case ClassDePossessiveEr:
        // These forms can be masculine nominative, as in "unser Freund" and its stand-alone
        // "unserer". The group below, with "derselben", cannot, so its code lacks the 1m.
        if (inTags(text, u"<keiner><eurer><unserer><unsrer>"_tags) ||
            inTags(text, u"<meiner><deiner><seiner><ihrer><Ihrer>"_tags))
            return u"1m23f6"_s;
        if (inTags(text, u"<derselben><der einen><dieser selben><jener selben><einer solchen><derjenigen>"_tags))
            return u"23f6"_s;
        return QString();
    case ClassDeFeminineGenitiveDativeDeterminer:
        if (inTags(text, u"<irgendeiner><solch einer><welch einer><manch einer>"_tags)) return u"1m23f"_s;
        if (inTags(text, u"<einer solchen><einer jeden>"_tags)) return u"23f"_s;
        return QString();
    // Both classes share one block, but each is checked against its own list. "dieses" gives 14n,
    // and after a preposition also the genitive, 14n2m2n.
    case ClassDePossessiveEs:
    case ClassDeDeterminerEs:
        if ((c == ClassDePossessiveEs &&
             inTags(text, u"<meines><deines><seines><ihres><unseres><unsres><eures><keines>"
                          u"<irgendeines><solch eines><welch eines><manch eines><Ihres>"_tags)) ||
            (c == ClassDeDeterminerEs &&
             inTags(text, u"<dieses><jenes><welches><irgendwelches><jedwedes><manches><alles>"
                          u"<einiges><etliches>"_tags)))
            return afterPreposition ? u"14n2m2n"_s : u"14n"_s;
        if (c == ClassDeDeterminerEs) {
            if (inTags(text, u"<meins><deins><seins><ihrs><unsers><keins><irgendeins><solch eins>"
                             u"<welch eins><manch eins>"_tags))
                return u"14n"_s;
            // A determiner of this class found in none of the lists is taken as genitive; an
            // unlisted possessive falls through to the empty code.
            return u"2m2n"_s;
        }
        return QString();
    default: break;
    }
    // 6. Numerals.
    if (c == ClassDeOrdinalNumeral) return german::CodeAllCases;
    if (c == ClassDeCardinalOne) return u"1234"_s;
    if (InSet(german::NumeralClasses(), c)) return german::CodePlural;
    return QString();
}

// Words of different classes match when their endings do, for example an adjective and a
// participle both in -en. Two words without an ending do not match, because None is ruled out
// first.
bool TExpressionDe::SameEndingClass(int a, int b) {
    const Ending ea = german::EndingOfClass(GetWords()->GetWord(a)->WordClass);
    return ea != Ending::None && ea == german::EndingOfClass(GetWords()->GetWord(b)->WordClass);
}

// Tells whether an adjective of class c can follow a determiner of class d. The determiner's
// family is found by text for the articles and by base form for the rest. The first family that
// matches gives the final answer, so the order of the blocks matters.
bool TExpressionDe::EndingFitsDeterminer(TWordClass d, TWordClass c, const QString& baseForm,
                                         const QString& determinerText) {
    // Digits are removed from both strings because the lists below hold bare forms; "sein2" would
    // otherwise miss the possessive block.
    const QString base = german::WithoutHomographDigits(baseForm);
    const QString text = german::WithoutHomographDigits(determinerText);
    const Ending ending = german::EndingOfClass(c);
    const bool e = ending == Ending::E, en = ending == Ending::En, er = ending == Ending::Er,
               es = ending == Ending::Es;
    auto oneOf = [d](std::initializer_list<TDeClass> classes) {
        for (TDeClass k : classes)
            if (k == d) return true;
        return false;
    };
    // After the definite article only -e and -en fit. "der" accepts both, as in "der gute Mann"
    // and "der guten Frau", while "das" accepts -e alone.
    if (inTags(text, DefiniteForms))
        return (e && inTags(text, u"<der><die><das>"_tags)) || (en && inTags(text, u"<der><die><des><dem><den>"_tags));
    // The bare "ein" shows no case ending, so the adjective carries it: "ein guter Mann", "ein
    // gutes Kind". The longer forms take -en, except "eine", which takes -e.
    if (inTags(text, IndefiniteForms))
        return (e && text == u"eine"_s) || (en && inTags(text, u"<eines><einem><einen><einer>"_tags)) ||
               (er && text == u"ein"_s) || (es && text == u"ein"_s);
    // The same pattern as for "ein", but read from the determiner's class, so that "meinem" is
    // judged by its -em class and accepts only -en.
    if (inTags(base, u"<mein><dein><sein><unser><euer><ihr><Ihr><kein>"_tags))
        return (e && d == ClassDeDeterminerE) ||
               (en && oneOf({ClassDeDeterminerEn, ClassDePossessiveEr, ClassDePossessiveEs,
                             ClassDeDeterminerEm})) ||
               ((er || es) && d == ClassDePossessive);
    // These determiners show the case themselves, so -er, -es and -em are refused after them.
    if (inTags(base, u"<dieser><jener><aller><alle>"_tags) || inTags(base, u"<welcher><irgendwelcher><solcher><mancher>"_tags))
        return (e && oneOf({ClassDeDeterminerEr, ClassDeQuantifierEr, ClassDeDeterminerE, ClassDeDeterminerEs,
                            ClassDeNeuterNominativeAccusativeDeterminer})) ||
               (en && oneOf({ClassDeDeterminerEr, ClassDeQuantifierEr, ClassDeDeterminerE,
                             ClassDeDeterminerEn, ClassDeDeterminerEs, ClassDeDeterminerEm}));
    if (inTags(base, u"<derjenige><derselbe><der eine><dieser selbe><jener selbe>"_tags))
        return (e && oneOf({ClassDeMasculineNominativeDeterminer, ClassDeSingularDeterminerE,
                            ClassDeNeuterNominativeAccusativeDeterminer})) ||
               (en && oneOf({ClassDePluralNominativeAccusativeDeterminer, ClassDeDeterminerEn,
                             ClassDePossessiveEr, ClassDePossessiveEs, ClassDeDeterminerEm}));
    if (base == u"jeder"_s)
        return (e && oneOf({ClassDeSingularDeterminerEr, ClassDeSingularDeterminerE, ClassDeDeterminerEs})) ||
               (en && oneOf({ClassDeSingularDeterminerEr, ClassDeSingularDeterminerEn, ClassDeDeterminerEs,
                             ClassDeDeterminerEm}));
    if (inTags(base, u"<irgendein><welch ein><solch ein><manch ein><ein solcher>"_tags))
        return (er && oneOf({ClassDePossessive, ClassDeMasculineNominativeDeterminer})) ||
               (es && d == ClassDeNeuterNominativeAccusativeDeterminer) ||
               (e && d == ClassDeSingularDeterminerE) ||
               (en && oneOf({ClassDeSingularDeterminerEn, ClassDeFeminineGenitiveDativeDeterminer,
                             ClassDePossessiveEs, ClassDeDeterminerEm}));
    // Here -er is also accepted after the -er class, as in "vieler guter Freunde", where both
    // words carry the genitive plural ending.
    if (inTags(base, u"<einige><etliche><mehrere><wenige><sämtliche><viele>"_tags))
        return (e &&
                oneOf({ClassDeQuantifierEr, ClassDeDeterminerE, ClassDePluralNominativeAccusativeDeterminer,
                       ClassDeDeterminerEs, ClassDeNeuterNominativeAccusativeDeterminer})) ||
               (en && oneOf({ClassDeQuantifierEr, ClassDeDeterminerEn, ClassDeDeterminerEs,
                             ClassDeDeterminerEm})) ||
               (er && d == ClassDeQuantifierEr);
    // An -en adjective fits any form of these words, but -er needs one of the three spellings:
    // "zweier guter Freunde" passes, while the text "beiden" with -er does not.
    if (inTags(base, u"<beide><zweier><dreier>"_tags)) return en || (er && inTags(text, u"<beide><zweier><dreier>"_tags));
    // Reached only when no family above has matched. Numerals leave most of the choice open and
    // refuse just -es, -em and words without an ending.
    if (InSet(german::NumeralClasses(), d) ||
        (d >= ClassDeNumeralLikeDeterminer && d <= ClassDePluralNumeralLike))
        return e || en || er;
    // An unlisted determiner gives the same answer as a real mismatch, so callers cannot tell the
    // two apart.
    return false;
}

} // namespace wf
