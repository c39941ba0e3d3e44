/*
 * Builds the form tables of Portuguese nouns, adjectives, pronouns and uninflected words, and
 * picks single forms from them on request. The inflector classifies the grammar code, hands the
 * word to one module under its lock, and that module fills its numbered slots from the lemma.
 * GetForm of the noun, adjective and pronoun modules first prepares the word and then reads the
 * first spelling of the wanted slot, so the order in which spellings are added decides what
 * callers see. Whole-word exceptions are tested before ending rules throughout, and noun plurals
 * also serve the adjectives. The modules hold the state of the current word, which is why they are
 * used one word at a time.
 */
#include "morphology/inflection/portuguese_inflection.h"

#include "dictionary/grammar/grammar_codes.h"
#include "dictionary/rules/surface_rules.h"
#include "foundation/io/data_table.h"
#include "foundation/text/text_lists.h"
#include "morphology/inflection/portuguese_lists.h"
#include "morphology/inflection/portuguese_verb.h"

namespace wf {

namespace {

// Both cases are listed because the lookup is case-sensitive.
const QString Vowels = QStringLiteral("aeiouáâãàéêíóôõúAEIOUÁÂÃÀÉÊÍÓÔÕÚ");

using portuguese::InList;
using portuguese::Pair;
using portuguese::Rule;

bool EndsWithVowel(const QString& w) {
    return !w.isEmpty() && Vowels.contains(w.back());
}

} // namespace

const QList<QStringList>& PortugueseSyncretismRows() {
    static const QList<QStringList> rows =
        ReadDataTable(QStringLiteral(":/morphology/portuguese_syncretism.tsv"));
    return rows;
}

QString PortugueseLemma(const QString& word) {
    return KeepProtectedToken(word);
}

// Digits and capitals stop the trimming: "12ab" becomes "12", while a code of lower-case letters
// alone becomes empty.
QString PortugueseCode(const QString& code) {
    QString c = code;
    while (!c.isEmpty() && c.back().isLower())
        c.chop(1);
    return c;
}

// Tries whole-word pairs, then the -ão lists, then the last letter, and the first group that fits
// settles the result. An empty word gives an empty list.
QStringList PortugueseNounPlurals(const QString& w) {
    QStringList out;
    // Drops empty results, repeats and anything past the third spelling, so a rule or pair lookup
    // that fails can be passed in unchecked.
    auto add = [&out](const QString& s) {
        if (!s.isEmpty() && !out.contains(s) && out.size() < 3) out << s;
    };
    // These words would go wrong under the ending rules further down: "cais" would become
    // "caises". The second list holds the alternative spelling of some of them, so "mel" gives
    // "meles" and then "méis".
    static const QString pairs = QStringLiteral(
        "caráter=caracteres,júnior=juniores,Júpiter=Jupíteres,Lúcifer=Lucíferes,sénior=seniores,sóror="
        "sorores,"
        "ás=ases,cós=coses,cais=cais,xis=xis,simples=símpleces,abdômen=abdomens,certâmen=certamens,"
        "espécimen=especímenes,germen=germens,dolmen=dolmens,hífen=hifens,pólen=polens,regimen=regimens,"
        "éden=edens,cânon=cânones,tótem=totens,real=réis,cal=cales,aval=avales,mel=meles,fel=feles");
    static const QString pairs2 = QStringLiteral(
        "cós=cós,abdômen=abdômenes,certâmen=certâmenes,espécimen=espécimens,germen=gérmenes,dolmen=dólmenes,"
        "hífen=hífenes,pólen=pólenes,regimen=regímenes,tótem=tótemes,cal=cais,aval=avais,mel=méis,fel=féis");
    if (w.isEmpty()) return out;
    if (const QString p = Pair(w, pairs); !p.isEmpty()) {
        add(p);
        add(Pair(w, pairs2));
        return out;
    }
    // The ending -ão has three plurals and the word alone does not tell which, so lists decide.
    // Each call names the endings in order of preference: "aldeão" gives "aldeãos", "aldeães",
    // "aldeões". A word on no list takes -ões. The block must stay ahead of the vowel test, which
    // would otherwise just add s.
    if (w.endsWith(QStringLiteral("ão"))) {
        auto rules = [&](std::initializer_list<const char16_t*> endings) {
            for (const char16_t* r : endings)
                add(Rule(w, r));
        };
        if (InList(w, u"<charlatão><guardião><truão>"))
            rules({u"ão=ães", u"ão=ões"});
        else if (InList(w, u"<sacristão>"))
            rules({u"ão=ães", u"ão=ãos"});
        else if (InList(w, u"<aldeão><ancião><deão><ermitão><vilão><sultão>"))
            rules({u"ão=ãos", u"ão=ães", u"ão=ões"});
        else if (InList(w, u"<corrimão><cortesão><fuão><vulcão><anão><hortelão>"))
            rules({u"ão=ãos", u"ão=ões"});
        else if (InList(w, u"<refrão>"))
            rules({u"ão=ãos", u"ão=ães"});
        else if (InList(w, u"<verão>"))
            rules({u"ão=ões", u"ão=ãos"});
        else if (InList(w, u"<rufião>"))
            rules({u"ão=ões", u"ão=ães"});
        else if (InList(
                     w,
                     u"<cão><alemão><pão><capelão><capitão><catalão><escrivão><tabelão><maçapão><matacão>"))
            rules({u"ão=ães"});
        else if (InList(w, u"<chão><desvão><grão><mão><órfão><bênção><irmão><órgão><cidadão><cristão><pagão><"
                           u"sótão>"))
            rules({u"ão=ãos"});
        else
            rules({u"ão=ões"});
        return out;
    }
    if (EndsWithVowel(w)) {
        add(w + u's');
    } else if (w.endsWith(u's')) {
        // The accent goes when a syllable is added: "português" gives "portugueses" and "gás"
        // gives "gases". When neither ending fits, the rule returns empty and "es" is appended.
        const QString r = Rule(w, u"ás=ases,ês=eses");
        add(r.isEmpty() ? w + QStringLiteral("es") : r);
    } else if (w.endsWith(u'x')) {
        // "cálix" gives "cálices" and "índex" gives "índices"; other words in -x stay the same in
        // the plural.
        if (InList(w, u"<cálix><apêndix>"))
            add(Rule(w, u"x=ces"));
        else if (InList(w, u"<índex><códex><ápex>"))
            add(Rule(w, u"ex=ices"));
        else
            add(w);
    } else if (w.endsWith(u'l')) {
        // These must be caught before the next test, whose rules would turn "cónsul" into
        // "cónsuis" instead of "cónsules".
        if (InList(w, u"<cónsul><mal><móbil>")) {
            add(w + QStringLiteral("es"));
        } else if (const QString r = Rule(w, u"al=ais,ul=uis"); !r.isEmpty()) {
            add(r);
        } else if (w.endsWith(QStringLiteral("ol")) || w.endsWith(QStringLiteral("el")) ||
                   w.endsWith(QStringLiteral("il"))) {
            // Looks for a written accent before the last two letters. A vowel counts when it is in
            // Vowels but not among the plain ones, where õ and ã are listed too, so a tilde is no
            // accent here. "fácil" has á and gives "fáceis"; "barril" has none and gives "barris";
            // likewise "túnel" gives "túneis" but "papel" gives "papéis".
            bool accented = false;
            for (QChar ch : QStringView(w).chopped(2))
                if (Vowels.contains(ch) && !QStringView(u"aeoiuõãAEOIUÕÃ").contains(ch)) accented = true;
            add(Rule(w, accented ? u"ol=ois,el=eis,il=eis" : u"ol=óis,el=éis,il=is"));
        } else {
            add(w + u's');
        }
    } else {
        // The first fitting ending wins, so the rule with an empty left side has to stay last as
        // the fallback: "homem" gives "homens", "luz" gives "luzes".
        add(Rule(w, u"m=ns,n=nes,r=res,z=zes,=s"));
    }
    return out;
}

// ---- Noun ----

TInflectionPortugueseNoun::TInflectionPortugueseNoun(TBaseInflection* owner, bool ownFormsOnly)
    : TBaseInflectionModule(owner, ownFormsOnly, 0) {
    defaultCode_ = 12;
    // Virtual calls made while constructing reach this class's own versions, not those of a class
    // derived from it. Slots are defined first because the coincidence rules refer to them by
    // name.
    DefineForms();
    DefineSyncretism();
}

// Slots come in pairs, an odd singular followed by its plural. GenerateForms and GetForm both rely
// on this by taking slot + 1 as the plural.
void TInflectionPortugueseNoun::DefineForms() {
    const char16_t* names[] = {u"ms", u"mpl", u"fs", u"fpl", u"mfs", u"mfpl"};
    for (int i = 0; i < 6; ++i)
        AddSlot(i + 1, QString::fromUtf16(names[i]));
}

void TInflectionPortugueseNoun::DefineSyncretism() {
    AddSyncretismRules(PortugueseSyncretismRows(), u"noun");
}

// Fills just one singular and plural pair, chosen by the gender in the code. Prefix and suffix are
// put back around each form because the rules work on the bare stem.
bool TInflectionPortugueseNoun::GenerateForms() {
    SplitLemma();
    const QString w = PortugueseLemma(stem);
    const QString code = PortugueseCode(workCode_);
    const bool plural = GrammarCodeNumber(code, PortugueseLanguage, true) == 2;
    const int gender = GrammarCodeGender(code, PortugueseLanguage, true);
    // Gender 1 starts at slot 1, gender 2 at slot 3, and any other value at slot 5, the pair for
    // both genders.
    const int singular = gender == 1 ? 1 : gender == 2 ? 3 : 5;
    for (int slot = 1; slot <= 6; ++slot)
        SetSlotExists(slot, slot == singular + 1 || (!plural && slot == singular));
    // With a plural-only code the lemma is itself the plural, so it goes in unchanged and no
    // singular slot exists.
    if (plural) {
        AddSpelling(singular + 1, prefix + w + suffix);
        return true;
    }
    AddSpelling(singular, prefix + w + suffix);
    const QStringList plurals = PortugueseNounPlurals(w);
    for (const QString& p : plurals)
        AddSpelling(singular + 1, prefix + p + suffix);
    // Only an empty lemma yields no plural, and it counts as a failure.
    return !plurals.isEmpty();
}

// Finds the pair that GenerateForms switched on and reads its usual spelling. The word comes back
// unchanged when preparation fails or the cell is empty.
QString TInflectionPortugueseNoun::GetForm(const QString& word, const QString& code,
                                           const InflectionRequest& r) {
    if (!Prepare(word, code, {}, {}, word)) return word;
    for (int slot : {1, 3, 5}) {
        if (!SlotExists(slot) && !SlotExists(slot + 1)) continue;
        // A plural-only noun answers with its plural even when the singular is asked for.
        const int wanted = (r.number == 2 || !SlotExists(slot)) ? slot + 1 : slot;
        const QString form = Cell(wanted).spellings[0];
        return form.isEmpty() ? word : form;
    }
    return word;
}

// ---- Adjective ----

TInflectionPortugueseAdjective::TInflectionPortugueseAdjective(TBaseInflection* owner, bool ownFormsOnly)
    : TBaseInflectionModule(owner, ownFormsOnly, 2) {
    defaultCode_ = 62;
    DefineForms();
    DefineSyncretism();
}

void TInflectionPortugueseAdjective::DefineForms() {
    const char16_t* names[] = {u"ms", u"mpl", u"fs", u"fpl"};
    for (int i = 0; i < 4; ++i)
        AddSlot(i + 1, QString::fromUtf16(names[i]));
}

void TInflectionPortugueseAdjective::DefineSyncretism() {
    AddSyncretismRules(PortugueseSyncretismRows(), u"adjective");
}

// Derives the feminine singular first, because the feminine plural is built from it and the
// masculine plural of words in -ão looks at its ending.
bool TInflectionPortugueseAdjective::GenerateForms() {
    SplitLemma();
    const QString w = PortugueseLemma(stem);
    const QString code = PortugueseCode(workCode_);
    // Reset for each word, since the same module object serves one word after another. Class 8
    // codes also come to this module and use a column of their own, with "um", "o" and their forms
    // kept apart from the rest.
    syncColumn_ = 0;
    if (ClassifyGrammarCode(code, PortugueseLanguage, true, true) == 8)
        syncColumn_ = InList(w, u"<um><uma><ums><umas><o><a><os><as>") ? 4 : 3;
    AddSpelling(1, prefix + w + suffix);

    // Feminine singular.
    QStringList fs;
    // Pair compares whole words, so "o=a" here means the word "o" itself and not the ending
    // handled in the last branch. Irregular words must be found before any ending is tried: "mau"
    // gives "má", where the rule for -u would give "maua".
    if (const QString p =
            Pair(w, u"o=a,um=uma,bom=boa,mau=má,chim=china,tabareu=tabaroa,réu=ré,beirão=beiroa,"
                    u"motor=motora,trabalhador=trabalhadeira,meu=minha,teu=tua,seu=sua");
        !p.isEmpty()) {
        fs << p;
        // The one word here with two feminines: "motora" first, then "motriz".
        if (const QString p2 = Pair(w, u"motor=motriz"); !p2.isEmpty()) fs << p2;
    } else if (InList(w, u"<este><esse><aquele>")) {
        fs << Rule(w, u"e=a");
    } else if (InList(w, u"<andaluz><espanhol><nenhum>")) {
        fs << w + u'a';
    } else if (InList(w, u"<judeu><sandeu>")) {
        // Must come before the general -eu rule: "judeu" gives "judia", while "europeu" gives
        // "europeia".
        fs << Rule(w, u"eu=ia");
    } else if (w.endsWith(QStringLiteral("eu"))) {
        fs << Rule(w, u"eu=eia");
    } else if (InList(w, u"<chorão><valentão><grandão>")) {
        // Must come before the general -ão rule, which would give "chorã" instead of "chorona".
        fs << Rule(w, u"ão=ona");
    } else if (w.endsWith(QStringLiteral("ão"))) {
        fs << Rule(w, u"ão=ã");
    } else if (InList(
                   w,
                   u"<cortês><montês><descortês><pedrês><hindu><incolor><multicor><sensabor><melhor><menor>"
                   u"<pior><posterior><inferior><superior>")) {
        // These have one form for both genders. They are listed because the rules below would
        // change some of them, for instance "cortês" to "cortesa" and "melhor" to "melhora".
        fs << w;
    } else {
        // When no ending fits, the feminine equals the masculine, as in "grande".
        const QString r = Rule(w, u"o=a,ês=esa,u=ua,or=ora");
        fs << (r.isEmpty() ? w : r);
    }
    for (const QString& f : fs)
        AddSpelling(3, prefix + f + suffix);

    // Masculine plural.
    QStringList mpl;
    // Words in -ão do not go through the noun plurals, because the defaults differ: a noun takes
    // -ões, an adjective -ãos, as in "são" giving "sãos". The exceptions are "alemão" and
    // "catalão" with -ães, and the words whose feminine ends in -ona with -ões.
    if (const QString p = Pair(w, u"o=os,um=ums"); !p.isEmpty())
        mpl << p;
    else if (!w.endsWith(QStringLiteral("ão")))
        mpl = PortugueseNounPlurals(w);
    else if (InList(w, u"<alemão><catalão>"))
        mpl << Rule(w, u"ão=ães");
    else if (InList(w, u"<chorão><valentão><grandão>") || fs.value(0).endsWith(QStringLiteral("ona")))
        mpl << Rule(w, u"ão=ões");
    else
        mpl << Rule(w, u"ão=ãos");
    for (const QString& m : mpl)
        AddSpelling(2, prefix + m + suffix);

    // Feminine plural.
    if (const QString p = Pair(w, u"o=as,um=umas"); !p.isEmpty()) {
        AddSpelling(4, prefix + p + suffix);
    } else {
        // Each feminine singular brings its own plurals, so "motor" ends up with "motoras" and
        // "motrizes".
        for (const QString& f : fs)
            for (const QString& pl : PortugueseNounPlurals(f))
                AddSpelling(4, prefix + pl + suffix);
    }
    return true;
}

QString TInflectionPortugueseAdjective::GetForm(const QString& word, const QString& code,
                                                const InflectionRequest& r) {
    if (!Prepare(word, code, {}, {}, word)) return word;
    // Anything other than 2 counts as singular or masculine, so an unset request reads slot 1.
    const bool plural = r.number == 2;
    const bool feminine = r.gender == 2;
    const int slot = feminine ? (plural ? 4 : 3) : (plural ? 2 : 1);
    QString form = Cell(slot).spellings[0];
    if (form.isEmpty()) return word;
    // Degree 2 passes through both steps. For "alto" in the feminine plural, slot 4 gives "altas",
    // then "mais altas", then "as mais altas".
    if (r.degree == 1 || r.degree == 2) form = QStringLiteral("mais ") + form;
    if (r.degree == 2)
        form = QString::fromUtf16(feminine ? (plural ? u"as " : u"a ") : (plural ? u"os " : u"o ")) + form;
    return form;
}

// ---- Pronoun ----

namespace {
// nominative, dative, accusative, prepositional
const char16_t* const PronounRows[][4] = {
    {u"eu", u"me", u"me", u"mim"},      {u"tu", u"te", u"te", u"ti"},       {u"ele", u"lhe", u"o", u"ele"},
    {u"ela", u"lhe", u"a", u"ela"},     {u"nós", u"nos", u"nos", u"nós"},   {u"vós", u"vos", u"vos", u"vós"},
    {u"eles", u"lhes", u"os", u"eles"}, {u"elas", u"lhes", u"as", u"elas"}, {u"se", u"se", u"se", u"si"},
};
} // namespace

TInflectionPortuguesePronoun::TInflectionPortuguesePronoun(TBaseInflection* owner)
    : TBaseInflectionModule(owner, false, 4) {
    defaultCode_ = 210;
    DefineForms();
    DefineSyncretism();
}

void TInflectionPortuguesePronoun::DefineForms() {
    const char16_t* names[] = {u"nom", u"dat", u"acc", u"praep"};
    for (int i = 0; i < 4; ++i)
        AddSlot(i + 1, QString::fromUtf16(names[i]));
}

void TInflectionPortuguesePronoun::DefineSyncretism() {
    AddSyncretismRules(PortugueseSyncretismRows(), u"pronoun");
}

// Looks the word up in the nominative column of the table. A pronoun that is not there exists in
// the first slot only, spelled as given.
bool TInflectionPortuguesePronoun::GenerateForms() {
    const QString w = PortugueseLemma(stem);
    for (int slot = 1; slot <= 4; ++slot)
        SetSlotExists(slot, slot == 1);
    // Column slot - 1 of the row fills the slot. "se" has no nominative, so its slot 1 is switched
    // off and the function returns before the word would be written there; its other slots get
    // "se", "se" and "si".
    for (const auto& row : PronounRows) {
        if (w != QStringView(row[0])) continue;
        const bool reflexive = w == u"se";
        for (int slot = 1; slot <= 4; ++slot) {
            SetSlotExists(slot, !(reflexive && slot == 1));
            if (slot > 1) AddSpelling(slot, QString::fromUtf16(row[slot - 1]));
        }
        if (reflexive) return true;
        break;
    }
    AddSpelling(1, w);
    return true;
}

QString TInflectionPortuguesePronoun::GetForm(const QString& word, const QString& code,
                                              const InflectionRequest& r) {
    if (!Prepare(word, code, {}, {}, word)) return word;
    // A preposition outranks the case: "eu" with it gives "mim". Case 3 reads the dative, 0 and 1
    // the nominative, and the remaining values keep the accusative set here. A slot that does not
    // exist, such as the nominative of "se", gives the word back.
    int slot = 3;
    if (r.prepositional)
        slot = 4;
    else if (r.grammaticalCase == 3)
        slot = 2;
    else if (r.grammaticalCase == 0 || r.grammaticalCase == 1)
        slot = 1;
    const QString form = SlotExists(slot) ? Cell(slot).spellings[0] : QString();
    return form.isEmpty() ? word : form;
}

// ---- Other ----

namespace {
// One uninflected word class. Its position in the table below plus one is its slot number.
struct OtherSlot {
    const char16_t* code;
    const char16_t* name;
    int partOfSpeech;
};
// The order is binding: DefineForms numbers the slots by it, and GenerateForms indexes the table
// with the chosen slot. The rows without a code must stay at the end, past the ten that are
// compared.
const OtherSlot OtherSlots[] = {
    {u"91", u"prep", 21},
    {u"92", u"conj", 6},
    {u"93", u"part", 10},
    {u"94", u"excl", 7},
    {u"95", u"num", 9},
    {u"96", u"art", 13},
    {u"9", u"adv", 3},
    {u"99", u"phrase", 12},
    {u"991", u"prepphrase", 26},
    {u"996", u"sentence", 24},
    {nullptr, u"dontgenerate", 13},
    {nullptr, u"none", 13},
};
} // namespace

TInflectionPortugueseOther::TInflectionPortugueseOther(TBaseInflection* owner)
    : TBaseInflectionModule(owner, false, 13) {
    defaultCode_ = 255;
    DefineForms();
    DefineSyncretism();
}

void TInflectionPortugueseOther::DefineForms() {
    int slot = 0;
    for (const OtherSlot& s : OtherSlots)
        AddSlot(++slot, QString::fromUtf16(s.name));
}

void TInflectionPortugueseOther::DefineSyncretism() {
    AddSyncretismRules(PortugueseSyncretismRows(), u"other");
}

bool TInflectionPortugueseOther::GenerateForms() {
    const QString code = PortugueseCode(workCode_);
    // Starts at "none", which stays when no code matches. The comparison is for equality, so "9",
    // "99" and "991" do not get mixed up.
    int chosen = 12;
    for (int i = 0; i < 10; ++i)
        if (code == QStringView(OtherSlots[i].code)) chosen = i + 1;
    for (int slot = 1; slot <= 12; ++slot)
        SetSlotExists(slot, slot == chosen);
    // Set before the early return, so the word class is updated for an unknown code as well.
    wordClass_ = OtherSlots[chosen - 1].partOfSpeech;
    if (chosen == 12) return false;
    AddSpelling(chosen, stem);
    return true;
}

// These words have a single form, so neither the code nor the request matters and the module is
// not prepared.
QString TInflectionPortugueseOther::GetForm(const QString& word, const QString&, const InflectionRequest&) {
    return word;
}

// ---- Inflector ----

TInflectionPortuguese::TInflectionPortuguese() : TBaseInflection(PortugueseLanguage) {
    // The modules receive this object as their owner while it is still being constructed; its base
    // part is complete by then.
    noun_ = std::make_unique<TInflectionPortugueseNoun>(this, false);
    adjective_ = std::make_unique<TInflectionPortugueseAdjective>(this, false);
    pronoun_ = std::make_unique<TInflectionPortuguesePronoun>(this);
    verb_ = std::make_unique<TInflectionPortugueseVerb>(this);
    other_ = std::make_unique<TInflectionPortugueseOther>(this);
}

// Defined here because the header only forward-declares the verb module, and unique_ptr needs the
// complete type to delete it.
TInflectionPortuguese::~TInflectionPortuguese() = default;

// The code is trimmed before it is classified. Classes 2 and 8 share the adjective module, and any
// class without a case of its own falls to the module for uninflected words.
TBaseInflectionModule& TInflectionPortuguese::ModuleFor(const QString& code) {
    switch (ClassifyGrammarCode(PortugueseCode(code), PortugueseLanguage, true, true)) {
    case 0: return *noun_;
    case 1: return *verb_;
    case 2:
    case 8: return *adjective_;
    case 4: return *pronoun_;
    default: return *other_;
    }
}

// The lock is held while the module works, because filling the table overwrites the forms of the
// previous word.
void TInflectionPortuguese::InflectWord(const QString& word, const QString& code, int value,
                                        const QString& baseWord) {
    std::lock_guard guard(lock);
    ModuleFor(code).Inflect(word, code, value, {}, {}, baseWord);
}

// The result is returned by value, so it stays valid after the lock is released and another word
// is loaded.
QString TInflectionPortuguese::GetForm(const QString& word, const QString& code,
                                       const InflectionRequest& request) {
    std::lock_guard guard(lock);
    return ModuleFor(code).GetForm(word, code, request);
}

// Initialising a function-local static is thread-safe in C++, so simultaneous first calls build
// one inflector.
TInflectionPortuguese& PortugueseInflector() {
    static TInflectionPortuguese inflector;
    return inflector;
}

} // namespace wf
