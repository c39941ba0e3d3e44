/*
 * Recognises Polish diminutives by rebuilding the noun they come from. FindDiminutive cuts a known
 * ending off the word, tries the irregular pairs and then findByStem, whose rule steps propose
 * candidates. FindDiminutiveBase tests each candidate: the reference dictionary must know it in an
 * allowed form, and the main dictionary must list its base as a noun of an allowed gender. The
 * genders collected on the way choose the form code. The readings stay in the reference
 * dictionary's References, and each lookup works on that same list, so the search must stop at the
 * first success.
 */
#include "dictionary/lookup/polish_diminutives.h"

#include "dictionary/entry/dictionary_entry.h"
#include "dictionary/entry/dictionary_references.h"
#include "dictionary/grammar/grammar_codes.h"
#include "dictionary/lookup/main_dictionary.h"
#include "dictionary/lookup/reference_dictionary.h"
#include "foundation/language/language_table.h"
#include "foundation/text/text_lists.h"
#include "foundation/text/text_primitives.h"

#include <initializer_list>
#include <utility>

namespace wf {

namespace {

// What a reference's base form carries before a homograph key.
constexpr QChar HomographMark = u'\u00F7';

// A diminutive ending and the form code a word with it has when its base noun is of gender class 0-4
// (0: none). In search order: the first ending that ends the word is the only one tried.
struct TZdrobnienieKoncowkaInfo {
    // The ending is cut off whole, its "k" included; FindDiminutive puts the "k" back on the stem
    // before the rules run.
    const char16_t* Ending;
    int Codes[5];
};

constexpr TZdrobnienieKoncowkaInfo DiminutiveEndings[] = {
    {u"k", {181, 187, 181, 241, 241}},    {u"ka", {209, 197, 209, 181, 213}},
    {u"ku", {231, 211, 231, 0, 218}},     {u"kowi", {215, 215, 215, 0, 0}},
    {u"kiem", {224, 224, 224, 0, 0}},     {u"ki", {240, 239, 239, 213, 0}},
    {u"ków", {242, 241, 241, 0, 0}},      {u"kom", {245, 245, 245, 245, 245}},
    {u"kami", {247, 247, 247, 247, 247}}, {u"kach", {248, 248, 248, 248, 248}},
    {u"ce", {181, 181, 181, 218, 0}},     {u"kę", {181, 181, 181, 222, 0}},
    {u"ką", {181, 181, 181, 224, 0}},     {u"ko", {181, 181, 181, 235, 189}},
};

// The code of a recognised form whose gender column holds none.
constexpr int DiminutiveDefaultCode = 183;

// Diminutives whose base no rule rebuilds: diminutive, base.
constexpr std::pair<const char16_t*, const char16_t*> IrregularDiminutives[] = {
    {u"kamyk", u"kamień"},         {u"promyk", u"promień"},       {u"strumyk", u"strumień"},
    {u"rzemyk", u"rzemień"},       {u"piosenka", u"pieśń"},       {u"piosnka", u"pieśń"},
    {u"teścik", u"test"},          {u"słonko", u"słońce"},        {u"słoneczko", u"słońce"},
    {u"paznokietek", u"paznokieć"}, {u"piąstka", u"pięść"},       {u"listek", u"liść"},
    {u"gąska", u"gęś"},            {u"wioska", u"wieś"},          {u"grzebyk", u"grzebień"},
    {u"miasteczko", u"miasto"},    {u"jabłonka", u"jabłoń"},      {u"kieszonka", u"kieszeń"},
    {u"pieniążek", u"pieniądz"},   {u"pieniążki", u"pieniądze"},  {u"ździebełko", u"źdźbło"},
    {u"koniuszek", u"koniec"},     {u"serduszko", u"serce"},      {u"jabłuszko", u"jabłko"},
    {u"łabądek", u"łabędź"},       {u"różyczka", u"róża"},        {u"siostrzyczka", u"siostra"},
    {u"ojczulek", u"ojciec"},      {u"wardzeczka", u"warga"},     {u"duszyczka", u"dusza"},
};

enum FormSet { F1, F2, F3 };

// One step of a rule set: the suffix rules rebuilding the base form, the form codes it must have and
// the genders its base may have.
struct TDiminutiveStep {
    // Rules are pairs of old and new suffix parted by commas: "ek=a" turns a final "ek" into "a",
    // and "ek=" just removes it.
    const char16_t* Rules;
    FormSet Forms;
    unsigned Genders; // bit n: gender class n
};

constexpr unsigned AllGenders = 0x1F;
constexpr unsigned Masculine = 0x07; // classes 0, 1, 2

// A stem in -ek or -k.
constexpr TDiminutiveStep EkSteps[] = {
    {u"ek=,k=", F3, 0x18},  {u"ek=,k=", F1, Masculine}, {u"ek=a,k=a", F2, Masculine},
    {u"ek=a,k=a", F1, 0x08}, {u"ek=u,k=u", F2, Masculine}, {u"ek=o,k=o", F1, 0x10},
};
// A stem in -ik (the last two after a soft consonant only).
constexpr TDiminutiveStep IkSteps[] = {
    {u"ik=a", F2, Masculine}, {u"ik=u", F2, Masculine}, {u"ik=ia", F2, Masculine}, {u"ik=iu", F2, Masculine}};
// Limits a search to the first two steps, "ik=a" and "ik=u", leaving out the two that put an "i"
// before the vowel.
constexpr int IkHardSteps = 2;
// A stem in -yk.
constexpr TDiminutiveStep YkSteps[] = {{u"yk=a", F2, Masculine}, {u"yk=u", F2, Masculine}};

// Stem alternations tried when a rule set fails on the stem as it stands.
constexpr const char16_t* IkAlternations = u"śc=st,c=t,źdz=zd,dz=d,l=ł";
constexpr const char16_t* IkSoftAlternations = u"śc=śt,źdz=źd";
constexpr const char16_t* YkAlternations = u"rz=r,cz=c";
// The entries are tried one after another, each as a rule set of its own. The last one removes
// "ecz", which undoes a doubled diminutive such as "córeczka".
constexpr const char16_t* EkAlternations[] = {u"tew=tw,cz=k,ż=g,sz=ch", u"cz=c,ż=h", u"ecz="};

// The gender set of the other stems in -k, by the ending of the word (the first that ends it).
struct TEndingGenders {
    std::initializer_list<const char16_t*> Endings;
    unsigned Genders;
};
// The ending of the whole word narrows the genders before the stem is tried: a word in "kę" leaves
// only class 3 (0x08), so the masculine steps are skipped. Words that fit no row keep all five
// classes.
const TEndingGenders OtherStemGenders[] = {
    {{u"kowi"}, Masculine},
    {{u"ki"}, 0x0F},
    {{u"ku", u"kiem"}, 0x17},
    {{u"kę", u"ką", u"ce"}, 0x08},
    {{u"ko"}, 0x18},
};

// Both ends of a range belong to the set, so {91, 91} adds the single code 91.
TFormCodeSet codeSet(std::initializer_list<std::pair<int, int>> ranges) {
    TFormCodeSet set;
    for (const auto& [first, last] : ranges)
        for (int code = first; code <= last; ++code)
            set.set(size_t(code));
    return set;
}

const TFormCodeSet& formCodes(FormSet set) {
    switch (set) {
    case F1: return DiminutiveFormCodesF1();
    case F2: return DiminutiveFormCodesF2();
    default: return DiminutiveFormCodesF3();
    }
}

QString text(const char16_t* literal) {
    return QString::fromUtf16(literal);
}

bool endsWith(const QString& word, const char16_t* ending) {
    return EndsWithText(word, text(ending), false);
}

// The rules change the word: result := the changed word.
bool changes(const QString& word, const char16_t* rules, QString& result) {
    // A rule that fits but leaves the word as it was counts as no change, which spares the callers
    // a repeat of the search that has just failed.
    return ApplySuffixRules(word, text(rules), result, false) && result != word;
}

class TDiminutiveRules {
public:
    explicit TDiminutiveRules(TDiminutiveSearch& search) : m_search(search) {}

    // Gathers the gender classes of the readings kept. A failed FindDiminutiveBase keeps no
    // reading and so adds nothing, which means that after a success only the winning candidate's
    // classes are in it.
    TPolishGenderSet Found;

    // The steps in order on x, each with its genders within limit; the first success wins.
    bool Steps(const QString& x, const TDiminutiveStep* steps, int count, unsigned limit) {
        for (int i = 0; i < count; ++i) {
            // With the limit 0x08 the first step of EkSteps (0x18) is left with class 3, while a
            // masculine step (0x07) is left with nothing and is passed over without a lookup.
            const TPolishGenderSet genders(steps[i].Genders & limit);
            if (genders.none()) continue;
            QString candidate;
            if (!ApplySuffixRules(x, text(steps[i].Rules), candidate, false)) continue;
            if (FindDiminutiveBase(m_search, candidate, formCodes(steps[i].Forms), genders, Found)) return true;
        }
        return false;
    }

    bool Ek(const QString& x, unsigned limit) { return Steps(x, EkSteps, int(std::size(EkSteps)), limit); }
    bool Ik(const QString& x, bool soft) {
        return Steps(x, IkSteps, soft ? int(std::size(IkSteps)) : IkHardSteps, AllGenders);
    }
    bool Yk(const QString& x) { return Steps(x, YkSteps, int(std::size(YkSteps)), AllGenders); }

private:
    TDiminutiveSearch& m_search;
};

// Here t is the stem with its "k" put back and word is the text as typed, used only for the gender
// rows. The letters before the "k" choose the branch, and each branch tries the stem unchanged
// before any alternation.
bool findByStem(const QString& word, const QString& t, TDiminutiveRules& rules) {
    QString changed;
    if (endsWith(t, u"ik")) {
        const QString s = t.chopped(2);
        if (rules.Ik(t, true)) return true;
        // The alternation works on the stem without "ik", which is then put back for the rules:
        // "bucik" gives "buc", "but" and "butik", from which "ik=a" makes the candidate "buta".
        if (changes(s, IkAlternations, changed) && rules.Ik(changed + QStringLiteral("ik"), false)) return true;
        return changes(s, IkSoftAlternations, changed) && rules.Ik(changed + QStringLiteral("ik"), false);
    }
    if (endsWith(t, u"yk")) {
        const QString s = t.chopped(2);
        if (rules.Yk(t)) return true;
        return changes(s, YkAlternations, changed) && rules.Yk(changed + QStringLiteral("yk"));
    }
    if (endsWith(t, u"ek")) {
        const QString s = t.chopped(2);
        if (rules.Ek(t, AllGenders)) return true;
        // For "rożek" the rule "ż=g" turns "roż" into "rog"; with "ek" put back, the step "ek=u"
        // offers "rogu".
        for (const char16_t* alternation : EkAlternations)
            if (changes(s, alternation, changed) && rules.Ek(changed + QStringLiteral("ek"), AllGenders)) return true;
        return false;
    }
    unsigned genders = AllGenders;
    for (const TEndingGenders& row : OtherStemGenders) {
        bool ends = false;
        for (const char16_t* ending : row.Endings)
            ends = ends || endsWith(word, ending);
        if (ends) {
            genders = row.Genders;
            break;
        }
    }
    const QString s = t.chopped(1);
    // For "rybka" t is "rybk", and the step "k=a" with class 3 offers "ryba".
    if (rules.Ek(t, genders)) return true;
    // For "muszka" the rule "sz=ch" makes "much" out of "musz", and "muchk" then leads to "mucha".
    if (changes(s, EkAlternations[0], changed) && rules.Ek(changed + u'k', genders)) return true;
    if (changes(s, EkAlternations[1], changed) && rules.Ek(changed + u'k', genders)) return true;
    // After "ecz" is dropped, "ek" is added instead of "k" and the limit by word ending no longer
    // applies: "córeczka" gives "cór", then "córek", and "ek=a" offers "córa".
    return changes(s, EkAlternations[2], changed) && rules.Ek(changed + QStringLiteral("ek"), AllGenders);
}

} // namespace

const TFormCodeSet& DiminutiveFormCodesF1() {
    static const TFormCodeSet set = codeSet({{91, 91}, {181, 185}, {187, 196}});
    return set;
}

const TFormCodeSet& DiminutiveFormCodesF2() {
    static const TFormCodeSet set = codeSet({{92, 92},
                                             {182, 185},
                                             {197, 199},
                                             {201, 204},
                                             {206, 209},
                                             {211, 211},
                                             {213, 214},
                                             {239, 239},
                                             {250, 250}});
    return set;
}

const TFormCodeSet& DiminutiveFormCodesF3() {
    static const TFormCodeSet set = codeSet({{183, 183},
                                             {191, 191},
                                             {195, 196},
                                             {203, 204},
                                             {207, 208},
                                             {227, 228},
                                             {237, 238},
                                             {241, 244}});
    return set;
}

// On success the References list holds only readings whose base passed the gender test, and found
// has their classes added. On failure the list may have been replaced or emptied, so callers
// cannot count on earlier readings still being there.
bool FindDiminutiveBase(TDiminutiveSearch& search, const QString& candidate, const TFormCodeSet& formCodes,
                        const TPolishGenderSet& genders, TPolishGenderSet& found) {
    if (genders.none() || candidate.isEmpty()) return false;
    TDictFindOptions request;
    if (search.Options)
        InitFindOptionsFromSettings(LanguagePolish, candidate, false, *search.Options, false, request);
    else
        InitFindOptions(candidate, false, request);
    TTransReferenceDictionary& references = search.References;
    if (!references.FindWithAffixes(request, formCodes) || !references.References) return false;
    TReferences& list = *references.References;
    for (int i = list.Count() - 1; i >= 0; --i) {
        // Takes the part before the homograph mark, or the whole base form when it has none,
        // because the main dictionary is searched without the homograph key.
        const QString base = list.Items(i)->BaseForm.section(HomographMark, 0, 0);
        int index = 0;
        int gender = -1;
        if (search.Main.FindWord(base, index)) {
            if (const TTransDictionaryEntry* entry = search.Main.GetEntry(index)) {
                // Stops at the first noun subentry whose gender is allowed. A noun of another
                // gender does not end the search, so a headword with several noun subentries can
                // still pass by a later one.
                for (int j = 0; j < entry->Subentries.Count() && gender < 0; ++j) {
                    const QString& code = entry->Subentries.Items(j)->Code;
                    if (ClassifyGrammarCode(code, LanguagePolish, true, true, entry->Headword) != CategoryNoun)
                        continue;
                    const int g = GrammarCodeGender(code, LanguagePolish, true);
                    if (g >= 0 && g < 5 && genders.test(size_t(g))) gender = g;
                }
            }
        }
        // A base that the main dictionary lacks, or that has no suitable noun there, loses its
        // reading. The loop counts down so that this deletion does not shift readings still to be
        // tested.
        if (gender < 0) {
            list.Delete(i);
            continue;
        }
        found.set(size_t(gender));
    }
    return list.Count() > 0;
}

bool FindDiminutive(int sourceLanguage, TDiminutiveSearch& search, TDictFindOptions& request) {
    if (sourceLanguage != LanguagePolish) return false;
    const QString word = request.Word;
    const TZdrobnienieKoncowkaInfo* ending = nullptr;
    for (const TZdrobnienieKoncowkaInfo& row : DiminutiveEndings) {
        if (endsWith(word, row.Ending)) {
            ending = &row;
            break;
        }
    }
    if (!ending) return false;
    // A word that consists of nothing but the ending leaves no stem and is refused on the next
    // line.
    const QString stem = word.chopped(int(QStringView(ending->Ending).size()));
    if (stem.isEmpty()) return false;
    const QString t = stem + u'k';
    // Dropping a final "e" brings the forms of one noun together: "listek" leaves "liste" and
    // "listkiem" leaves "list", and both give s = "list", from which the irregular spelling
    // "listek" is built again.
    const QString s = stem.endsWith(u'e') ? stem.chopped(1) : stem;

    TDiminutiveRules rules(search);
    bool found = false;
    const QString irregular[] = {s, s + u'k', s + QStringLiteral("ek"), s + QStringLiteral("ka"), s + QStringLiteral("ko")};
    for (const auto& [diminutive, base] : IrregularDiminutives) {
        bool matches = false;
        for (const QString& candidate : irregular)
            matches = matches || candidate == text(diminutive);
        if (!matches) continue;
        found = FindDiminutiveBase(search, text(base), DiminutiveFormCodesF1(), TPolishGenderSet(AllGenders),
                                   rules.Found);
        // Only the first pair that matches is tried. If its base is not found, the search goes on
        // with the rules below.
        break;
    }
    if (!found) found = findByStem(word, t, rules);
    if (!found || !search.References.References) return false;

    int code = 0;
    // The lowest class found decides. With the ending "ki" and classes 3 and 4 found, Codes[3]
    // gives 213; with class 4 alone the column holds 0 and the default 183 is used.
    for (int g = 0; g < 5; ++g) {
        if (rules.Found.test(size_t(g))) {
            code = ending->Codes[g];
            break;
        }
    }
    if (code == 0) code = DiminutiveDefaultCode;
    TReferences& list = *search.References.References;
    // Each kept reading gets the same code, the one for the diminutive as typed, in place of the
    // class that belonged to the rebuilt base form.
    for (int i = 0; i < list.Count(); ++i)
        list.Items(i)->WordClass = code;
    // The request is marked only here, after everything has succeeded; the earlier returns leave
    // it unchanged.
    request.RequestFlags.set(FindDiminutiveMark);
    return true;
}

} // namespace wf
