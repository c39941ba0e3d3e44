/*
 * Inflects Portuguese words and compares single forms, written lines and error reports with fixed
 * expectations; two small classes defined here do the same for the general module framework. Most
 * tests call InflectWord with a word and a code, which fills the slots of a noun, adjective or
 * verb module and sends lines to the connected targets, and then read the slots by name. Others
 * ask GetForm for one form through an InflectionRequest. A module holds the result of the latest
 * word only, so slots have to be read before the next word is inflected, and tests that count
 * lines or reports clear the lists first.
 */
#include "dictionary/lookup/reference_line.h"
#include "morphology/inflection/inflection_base.h"
#include "morphology/inflection/portuguese_inflection.h"
#include "morphology/inflection/portuguese_verb.h"

#include "tests/qstring_printer.h"

#include <gtest/gtest.h>

namespace wf::portuguese_inflection_test {

namespace {

// Lines and running text are kept apart, since a table arrives both ways and ShowTable checks each
// of them.
class MemorySink : public InflectionOutputSink {
public:
    void AddLine(const QString& line) override { lines << line; }
    // The parameter hides the member of the same name, so this-> is required; a plain "text +=
    // text" would name the const parameter twice and not compile.
    void AddText(const QString& text) override { this->text += text; }
    QStringList lines;
    QString text;
};

// An inflector of its own with in-memory targets, so tests do not share state.
struct Fixture {
    // Declared first, so it is destroyed last: the sink and the lists are already gone when its
    // destructor runs, and nothing may be written to them then.
    TInflectionPortuguese inflector;
    MemorySink sink;
    QStringList output;
    QStringList errors;
    // The inflector keeps the addresses of this object's members, so a Fixture must not be copied
    // or moved; the pointers would still lead to the first object.
    Fixture() {
        inflector.display = &sink;
        inflector.output = &output;
        inflector.errors = &errors;
    }
};

// Reads spellings 1 to 4 of one slot in order and leaves out the empty ones, so the list holds
// just the variants that exist: "ppdod1" of "aceitar" gives "aceito", "aceite". A fifth spelling
// would go unseen.
QStringList Spellings(const TBaseInflectionModule& m, const char* slotName) {
    QStringList out;
    const int slot = m.SlotByName(QString::fromLatin1(slotName));
    for (int s = 1; s <= 4; ++s)
        if (const QString t = m.GetSpelling(slot, 0, s); !t.isEmpty()) out << t;
    return out;
}

// value(0) returns an empty string when the slot has no spelling, where indexing with [0] would be
// out of range. A missing form thus shows up as a failed comparison.
QString First(const TBaseInflectionModule& m, const char* slotName) {
    return Spellings(m, slotName).value(0);
}

} // namespace

// Calls the plural rules directly, without a module or a code. The words are chosen where one
// ending has several outcomes: "pão" and "mão" part ways, "fácil" becomes "fáceis" but "funil"
// "funis", and "lápis" takes an ending that "cais" does not.
TEST(PortugueseNoun, Plurals) {
    struct Case {
        const char* word;
        QStringList plurals;
    } cases[] = {
        {"pão", {"pães"}},
        {"mão", {"mãos"}},
        {"ancião", {"anciãos", "anciães", "anciões"}},
        {"animal", {"animais"}},
        {"papel", {"papéis"}},
        {"fácil", {"fáceis"}},
        {"luz", {"luzes"}},
        {"homem", {"homens"}},
        {"livro", {"livros"}},
        {"canção", {"canções"}},
        {"mês", {"meses"}},
        {"lápis", {"lápises"}},
        {"tórax", {"tórax"}},
        {"cónsul", {"cónsules"}},
        {"mal", {"males"}},
        {"funil", {"funis"}},
        {"anzol", {"anzóis"}},
        {"flor", {"flores"}},
        {"hífen", {"hifens", "hífenes"}},
        {"mel", {"meles", "méis"}},
        {"cais", {"cais"}},
    };
    // Whole lists are compared, so a surplus, missing or reordered plural fails as well; "ancião"
    // must give its three plurals in just this order.
    for (const Case& c : cases)
        EXPECT_EQ(PortugueseNounPlurals(QString::fromUtf8(c.word)), c.plurals) << c.word;
}

TEST(PortugueseNoun, TableByGenderAndNumber) {
    Fixture f;
    // A reference to the live module, not a copy of a result: after each InflectWord below it
    // shows the slots of the newest word.
    auto& noun = f.inflector.Noun();
    f.inflector.InflectWord(QStringLiteral("livro"), QStringLiteral("1"), 0, QStringLiteral("livro"));
    EXPECT_EQ(First(noun, "ms"), "livro");
    EXPECT_EQ(First(noun, "mpl"), "livros");
    // Code 1 makes the noun masculine, so the feminine slots must not exist at all.
    EXPECT_FALSE(noun.SlotExists(noun.SlotByName(u"fs")));
    EXPECT_TRUE(f.errors.isEmpty()) << f.errors.join(u'\n').toStdString();
    // One line for "livro" and one for "livros"; "cais" below shows that two slots with the same
    // form share a line.
    EXPECT_EQ(f.output.size(), 2);

    f.inflector.InflectWord(QStringLiteral("casa"), QStringLiteral("2"), 0, QStringLiteral("casa"));
    EXPECT_EQ(First(noun, "fpl"), "casas");
    // A plural noun is its own plural and fills only that slot.
    f.inflector.InflectWord(QStringLiteral("óculos"), QStringLiteral("01"), 0, QStringLiteral("óculos"));
    EXPECT_EQ(First(noun, "mpl"), "óculos");
    // "livro" filled this slot earlier in the test, so this also shows that a new word clears the
    // old slots.
    EXPECT_FALSE(noun.SlotExists(noun.SlotByName(u"ms")));
    // Same form in both numbers: one line, no report.
    f.output.clear();
    f.inflector.InflectWord(QStringLiteral("cais"), QStringLiteral("1"), 0, QStringLiteral("cais"));
    EXPECT_EQ(f.output.size(), 1);
    EXPECT_TRUE(f.errors.isEmpty()) << f.errors.join(u'\n').toStdString();

    // Number 2 asks for the plural. The default request in the last check yields the singular,
    // "pão".
    InflectionRequest plural;
    plural.number = 2;
    EXPECT_EQ(f.inflector.GetForm(QStringLiteral("pão"), QStringLiteral("1"), plural), "pães");
    EXPECT_EQ(f.inflector.GetForm(QStringLiteral("pão"), QStringLiteral("1"), {}), "pão");
}

TEST(PortugueseAdjective, GenderAndNumber) {
    Fixture f;
    auto& adj = f.inflector.Adjective();
    struct Case {
        const char* word;
        // Masculine singular and plural, then feminine singular and plural, in the order in which
        // the loop reads the slots.
        const char *ms, *mpl, *fs, *fpl;
    } cases[] = {
        {"bom", "bom", "bons", "boa", "boas"},
        {"alemão", "alemão", "alemães", "alemã", "alemãs"},
        {"cortês", "cortês", "corteses", "cortês", "corteses"},
        {"bonito", "bonito", "bonitos", "bonita", "bonitas"},
        {"espanhol", "espanhol", "espanhóis", "espanhola", "espanholas"},
        {"europeu", "europeu", "europeus", "europeia", "europeias"},
        {"chorão", "chorão", "chorões", "chorona", "choronas"},
        {"feliz", "feliz", "felizes", "feliz", "felizes"},
    };
    for (const Case& c : cases) {
        // Cleared for each word, so that a report printed on failure belongs to the word named
        // beside it.
        f.errors.clear();
        f.inflector.InflectWord(QString::fromUtf8(c.word), QStringLiteral("4"), 0, QString::fromUtf8(c.word));
        EXPECT_EQ(First(adj, "ms"), QString::fromUtf8(c.ms)) << c.word;
        EXPECT_EQ(First(adj, "mpl"), QString::fromUtf8(c.mpl)) << c.word;
        EXPECT_EQ(First(adj, "fs"), QString::fromUtf8(c.fs)) << c.word;
        EXPECT_EQ(First(adj, "fpl"), QString::fromUtf8(c.fpl)) << c.word;
        EXPECT_TRUE(f.errors.isEmpty()) << c.word << ": " << f.errors.join(u'\n').toStdString();
    }
    // The module still holds "feliz", the last word of the loop. Its feminine equals the masculine
    // and must appear once, not as two equal spellings.
    EXPECT_EQ(Spellings(adj, "fs").size(), 1);
    InflectionRequest r;
    r.gender = 2;
    r.number = 2;
    // Degree 2 puts the article before "mais", and the article agrees too: gender 2 and number 2
    // give "as mais bonitas".
    r.degree = 2;
    EXPECT_EQ(f.inflector.GetForm(QStringLiteral("bonito"), QStringLiteral("4"), r), "as mais bonitas");
    // Degree 1 has no article. Gender 2 stays set from above, and number 0 is treated as singular,
    // which gives "mais bonita".
    r.degree = 1;
    r.number = 0;
    EXPECT_EQ(f.inflector.GetForm(QStringLiteral("bonito"), QStringLiteral("4"), r), "mais bonita");
}

TEST(PortugueseVerb, RegularParadigms) {
    Fixture f;
    auto& verb = f.inflector.Verb();
    struct Case {
        // In the finite tenses the digits are persons, 4 to 6 being the plural ones, and "13" is
        // one slot for the first and third person, which share a form such as "falava". In the
        // participles they run through gender and number instead: "pp1" is "falado", "pp4" is
        // "faladas".
        const char* slot;
        const char *falar, *comer, *partir;
    } cases[] = {
        {"pr1", "falo", "como", "parto"},
        {"pr2", "falas", "comes", "partes"},
        {"pr3", "fala", "come", "parte"},
        {"pr4", "falamos", "comemos", "partimos"},
        {"pr5", "falais", "comeis", "partis"},
        {"pr6", "falam", "comem", "partem"},
        {"i13", "falava", "comia", "partia"},
        {"i4", "falávamos", "comíamos", "partíamos"},
        {"i5", "faláveis", "comíeis", "partíeis"},
        {"ps1", "falei", "comi", "parti"},
        {"ps2", "falaste", "comeste", "partiste"},
        {"ps3", "falou", "comeu", "partiu"},
        {"ps4", "falámos", "comemos", "partimos"},
        {"ps5", "falastes", "comestes", "partistes"},
        {"ps6", "falaram", "comeram", "partiram"},
        {"ppq13", "falara", "comera", "partira"},
        {"ppq4", "faláramos", "comêramos", "partíramos"},
        {"f1", "falarei", "comerei", "partirei"},
        {"f3", "falará", "comerá", "partirá"},
        {"f6", "falarão", "comerão", "partirão"},
        {"c13", "falaria", "comeria", "partiria"},
        {"c4", "falaríamos", "comeríamos", "partiríamos"},
        {"spr13", "fale", "coma", "parta"},
        {"spr4", "falemos", "comamos", "partamos"},
        {"spr5", "faleis", "comais", "partais"},
        {"si13", "falasse", "comesse", "partisse"},
        {"si4", "falássemos", "comêssemos", "partíssemos"},
        {"sf13", "falar", "comer", "partir"},
        {"sf2", "falares", "comeres", "partires"},
        {"sf6", "falarem", "comerem", "partirem"},
        {"ir2", "fala", "come", "parte"},
        {"ir5", "falai", "comei", "parti"},
        {"infp5", "falardes", "comerdes", "partirdes"},
        {"ger", "falando", "comendo", "partindo"},
        {"pp1", "falado", "comido", "partido"},
        {"pp4", "faladas", "comidas", "partidas"},
    };
    for (const char* v : {"falar", "comer", "partir"}) {
        f.errors.clear();
        f.output.clear();
        f.inflector.InflectWord(QString::fromLatin1(v), QStringLiteral("6"), 0, QString::fromLatin1(v));
        for (const Case& c : cases) {
            // The first letter of the verb selects the column: 'f' takes falar, 'c' takes comer,
            // and anything else falls through to partir. A further verb needs a column and a test
            // of its own here.
            const char* expected = v[0] == 'f' ? c.falar : v[0] == 'c' ? c.comer : c.partir;
            EXPECT_EQ(First(verb, c.slot), QString::fromUtf8(expected)) << v << " " << c.slot;
        }
        // No report may remain although slots coincide: "comemos" stands in both "pr4" and "ps4",
        // and "partimos" likewise.
        EXPECT_TRUE(f.errors.isEmpty()) << v << ": " << f.errors.join(u'\n').toStdString();
        // Regular verbs have no short participle, so the slot has to be absent and not a copy of
        // "pp1".
        EXPECT_FALSE(verb.SlotExists(verb.SlotByName(u"ppdod1"))) << v;
    }
}

TEST(PortugueseVerb, IrregularVerbs) {
    Fixture f;
    auto& verb = f.inflector.Verb();
    struct Case {
        const char *verb, *slot, *form;
    } cases[] = {
        {"ser", "pr1", "sou"},          {"ser", "pr3", "é"},
        {"ser", "pr6", "são"},          {"ser", "ps3", "foi"},
        {"ser", "spr13", "seja"},       {"ser", "i13", "era"},
        {"ser", "i4", "éramos"},        {"ser", "sf13", "for"},
        {"ser", "ir2", "sê"},           {"fazer", "pr1", "faço"},
        {"fazer", "pr3", "faz"},        {"fazer", "ps1", "fiz"},
        {"fazer", "ps3", "fez"},        {"fazer", "pp1", "feito"},
        {"fazer", "f1", "farei"},       {"fazer", "sf13", "fizer"},
        {"fazer", "si4", "fizéssemos"}, {"vestir", "pr1", "visto"},
        {"vestir", "pr3", "veste"},     {"vestir", "spr13", "vista"},
        {"ter", "pr1", "tenho"},        {"ter", "ps3", "teve"},
        {"ter", "pr6", "têm"},          {"vir", "pr1", "venho"},
        {"vir", "pr6", "vêm"},          {"vir", "ps3", "veio"},
        {"dizer", "pr1", "digo"},       {"dizer", "f1", "direi"},
        {"dizer", "pp1", "dito"},       {"trazer", "sf13", "trouxer"},
        {"pôr", "pr3", "põe"},          {"por", "ps1", "pus"},
        {"dormir", "pr1", "durmo"},     {"pedir", "pr1", "peço"},
        {"ficar", "ps1", "fiquei"},     {"ficar", "spr13", "fique"},
        {"dar", "pr1", "dou"},          {"estar", "pr1", "estou"},
        {"ser", "ppq4", "fôramos"},     {"ver", "ppq4", "víramos"},
        {"ver", "si4", "víssemos"},
    };
    for (const Case& c : cases) {
        // The verb is inflected anew for every row, so rows do not depend on their order and a
        // verb may turn up again later, as "ser" does. The infinitive is accepted with and without
        // its accent, "pôr" and "por".
        f.inflector.InflectWord(QString::fromUtf8(c.verb), QStringLiteral("6"), 0, QString::fromUtf8(c.verb));
        EXPECT_EQ(First(verb, c.slot), QString::fromUtf8(c.form)) << c.verb << " " << c.slot;
    }
    // Short participles exist only where the verb has one; they carry the tag 20.
    f.inflector.InflectWord(QStringLiteral("aceitar"), QStringLiteral("6"), 0, QStringLiteral("aceitar"));
    // Both short forms are expected, in this order; the feminine slot "ppdod2" is checked by its
    // first spelling only.
    EXPECT_EQ(Spellings(verb, "ppdod1"), (QStringList{"aceito", "aceite"}));
    EXPECT_EQ(First(verb, "ppdod2"), "aceita");
    EXPECT_EQ(verb.Cell(verb.SlotByName(u"ppdod1")).tag, 20);
    f.inflector.InflectWord(QStringLiteral("pagar"), QStringLiteral("6"), 0, QStringLiteral("pagar"));
    // With "pagar" the short participle is also the second spelling of the ordinary slot, after
    // the regular "pagado", and stands again in "ppdod1".
    EXPECT_EQ(Spellings(verb, "pp1"), (QStringList{"pagado", "pago"}));
    EXPECT_EQ(First(verb, "ppdod1"), "pago");
    // Not a verb ending: cannot be inflected.
    f.errors.clear();
    f.inflector.InflectWord(QStringLiteral("xyz"), QStringLiteral("6"), 0, QStringLiteral("xyz"));
    // The report ends in the word and its code joined by " *". Comparing the whole list also makes
    // sure that the failure is reported once.
    EXPECT_EQ(f.errors, QStringList{"Błąd: xyz *6"});
}

TEST(PortugueseVerb, ReflexiveVerbLosesSeAndTagsEveryCell) {
    Fixture f;
    auto& verb = f.inflector.Verb();
    // The reflexive infinitive is passed as one word without a hyphen. Its "se" is cut off before
    // the forms are built, so "inf" holds "lavar" and the first person is "lavo".
    f.inflector.InflectWord(QStringLiteral("lavarse"), QStringLiteral("6"), 0, QStringLiteral("lavarse"));
    EXPECT_EQ(First(verb, "inf"), "lavar");
    EXPECT_EQ(First(verb, "pr1"), "lavo");
    // Positions run from 1 to SlotCount() inclusive, and SlotAt turns a position into the slot
    // number that Cell and SlotName take.
    for (int p = 1; p <= verb.SlotCount(); ++p)
        EXPECT_EQ(verb.Cell(verb.SlotAt(p)).tag, 20) << verb.SlotName(verb.SlotAt(p)).toStdString();
    EXPECT_FALSE(f.output.isEmpty());
    // The tag has to reach the written line too, which ends in the mark that PriorityToMark gives
    // for 20.
    EXPECT_TRUE(f.output.first().endsWith(QString(PriorityToMark(20)))) << f.output.first().toStdString();
}

TEST(PortugueseVerb, GetForm) {
    // No display, output or error list is connected here; the forms come back as return values.
    TInflectionPortuguese inflector;
    // Kind selects the tense or construction and person runs from 1 to 6, with 4 to 6 as the
    // plural. Number and gender are needed only where a participle agrees, so they default to 0;
    // voice 2 asks for the passive.
    auto form = [&inflector](const char* verb, int kind, int person, int number = 0, int gender = 0,
                             int voice = 0) {
        InflectionRequest r;
        r.verbKind = kind;
        r.person = person;
        r.number = number;
        r.gender = gender;
        r.voice = voice;
        return inflector.GetForm(QString::fromUtf8(verb), QStringLiteral("6"), r);
    };
    EXPECT_EQ(form("falar", 1, 1), "falo");
    EXPECT_EQ(form("falar", 3, 6), "falaram");
    EXPECT_EQ(form("falar", 2, 1), "falava");
    EXPECT_EQ(form("falar", 0, 0), "falar"); // unknown kind: the word itself
    // Passive: "ser" in the same tense and the agreeing participle, the short one where there is one.
    EXPECT_EQ(form("ver", 1, 3, 0, 0, 2), "é visto");
    // Person 6 selects "foram", while number 2 and gender 2 select the feminine plural "pagas".
    // The short participle is used although "pagar" also has "pagado".
    EXPECT_EQ(form("pagar", 3, 6, 2, 2, 2), "foram pagas");
    // Compound tenses with "ter".
    EXPECT_EQ(form("comer", 11, 1), "tenho comido");
    // In compound tenses only "ter" follows the person; the participle stays "comido" even for the
    // first person plural.
    EXPECT_EQ(form("comer", 12, 4), "tínhamos comido");
    EXPECT_EQ(form("fazer", 14, 3), "terá feito");
    // "ir" with the infinitive.
    EXPECT_EQ(form("partir", 21, 4), "vamos partir");
    // Kind 22 differs from 21 only in the tense of "ir": "iam" in the imperfect against "vamos" in
    // the present.
    EXPECT_EQ(form("partir", 22, 6), "iam partir");
    // Imperative slots.
    EXPECT_EQ(form("falar", 10, 2), "fala");
    EXPECT_EQ(form("falar", 10, 5), "falai");
    // Persons 3, 4 and 6 take present subjunctive forms, "fale" and "falemos" being those of
    // "spr13" and "spr4". Persons 2 and 5 have the imperative slots "ir2" and "ir5".
    EXPECT_EQ(form("falar", 10, 3), "fale");
    EXPECT_EQ(form("falar", 10, 4), "falemos");
    EXPECT_EQ(form("falar", 10, 6), "falem");
    // Non-finite forms.
    EXPECT_EQ(form("falar", 25, 0), "falando");
    // The gerund of "ter" with the participle, built like the compound tenses above.
    EXPECT_EQ(form("falar", 26, 0), "tendo falado");
    // Kind 29 prefers the short participle and falls back to the regular one: "pagar" gives
    // "pago", "falar", which has no short one, gives "falado".
    EXPECT_EQ(form("pagar", 29, 0), "pago");
    EXPECT_EQ(form("falar", 29, 0), "falado");
    // A word the other module keeps.
    InflectionRequest r;
    // The plural is requested on purpose: the word has to come back unchanged all the same.
    r.number = 2;
    EXPECT_EQ(inflector.GetForm(QStringLiteral("muito"), QStringLiteral("9"), r), "muito");
    // Pronouns by case.
    r.grammaticalCase = 3;
    // Number 2 is still set from the check before, yet the answer is "lhe" and not "lhes", so the
    // request's number does not turn a singular pronoun into a plural one.
    EXPECT_EQ(inflector.GetForm(QStringLiteral("ele"), QStringLiteral("90"), r), "lhe");
    // The form used after a preposition wins over the case, which is still 3: "eu" gives "mim".
    r.prepositional = true;
    EXPECT_EQ(inflector.GetForm(QStringLiteral("eu"), QStringLiteral("90"), r), "mim");
}

TEST(InflectionModule, SplitLemma) {
    TInflectionPortuguese inflector;
    struct Case {
        // The code's leading signs decide how the lemma is cut. Without a sign the last word is
        // inflected and the rest becomes the prefix; "%" takes the first word instead, "-" cuts at
        // the hyphen. "<" sets the word before the inflected one apart and ">" the word after it:
        // "o homem novo" with "<" gives before "o", stem "homem", suffix " novo". Prefix and
        // suffix keep their space or hyphen, before and after do not.
        const char *lemma, *code, *stem, *prefix, *suffix, *before, *after, *marks;
    } cases[] = {
        {"casa de campo", "%2", "casa", "", " de campo", "", "", "%"},
        {"o homem novo", "<1", "homem", "", " novo", "o", "", "<"},
        {"o homem novo", "<>1", "homem", "", "", "o", "novo", "<>"},
        {"bom dia feliz", ">1", "bom", "", " feliz", "", "dia", ">"},
        {"obra prima", "1", "prima", "obra ", "", "", "", ""},
        {"guarda-chuva", "-1", "guarda", "", "-chuva", "", "", ""},
        {"guarda-chuva", "1", "guarda-chuva", "", "", "", "", ""},
    };
    for (const Case& c : cases) {
        // A new module for each lemma, so no part of the previous split can be left over in a
        // field that this one does not fill.
        TInflectionPortugueseNoun fresh(&inflector, true);
        // A failed Prepare ends the test, because the checks below read the parts it sets.
        ASSERT_TRUE(fresh.Prepare(QString::fromUtf8(c.lemma), QString::fromUtf8(c.code), {}, {}, {}))
            << c.lemma;
        EXPECT_EQ(fresh.stem, QString::fromUtf8(c.stem)) << c.lemma << " *" << c.code;
        EXPECT_EQ(fresh.prefix, QString::fromUtf8(c.prefix)) << c.lemma << " *" << c.code;
        EXPECT_EQ(fresh.suffix, QString::fromUtf8(c.suffix)) << c.lemma << " *" << c.code;
        EXPECT_EQ(fresh.wordBefore, QString::fromUtf8(c.before)) << c.lemma << " *" << c.code;
        EXPECT_EQ(fresh.wordAfter, QString::fromUtf8(c.after)) << c.lemma << " *" << c.code;
        // The hyphen sign is used up by the split and not kept: "-1" leaves no marks, while "%",
        // "<" and ">" stay.
        EXPECT_EQ(fresh.marks, QString::fromUtf8(c.marks)) << c.lemma << " *" << c.code;
    }
    // The whole noun keeps the parts around the inflected word.
    InflectionRequest plural;
    plural.number = 2;
    // "casa" becomes "casas" and the suffix " de campo" is put back with its leading space.
    EXPECT_EQ(inflector.GetForm(QStringLiteral("casa de campo"), QStringLiteral("%2"), plural),
              "casas de campo");
}

namespace {

// A module with two slots and no coincidence rule, to reach the framework's reports.
class TwoSlotModule : public TBaseInflectionModule {
public:
    // The two definitions are called here because a virtual call made by the base constructor
    // would not reach the overrides of this class. Slots come first, since the rules refer to them
    // by name.
    explicit TwoSlotModule(TBaseInflection* owner) : TBaseInflectionModule(owner, false, 0) {
        // Differs from the rule codes 3 and 4, so a line written with it could be told from
        // theirs.
        defaultCode_ = 7;
        DefineForms();
        DefineSyncretism();
    }
    void DefineForms() override {
        AddSlot(1, QStringLiteral("sg"));
        AddSlot(2, QStringLiteral("pl"));
    }
    // Each rule covers a single slot and none covers both, which is what leaves the equal forms of
    // "lápis" without a matching rule.
    void DefineSyncretism() override {
        AddSyncretismRule(QStringLiteral("sg"), 3);
        AddSyncretismRule(QStringLiteral("pl"), 4);
    }
    // Three words reach three outcomes: "gato" fills both slots with different forms, "lápis" ends
    // in s and fills both with the same one, and "nopl" leaves slot 2 empty. The result is true in
    // each case, so the missing form has to be noticed from the empty slot.
    bool GenerateForms() override {
        AddSpelling(1, stem);
        if (stem != u"nopl") AddSpelling(2, stem.endsWith(u's') ? stem : stem + u's');
        return true;
    }
    QString GetForm(const QString& word, const QString&, const InflectionRequest&) override { return word; }
};

class TestInflection : public TBaseInflection {
public:
    // The base is complete by the time the module receives this as its owner; the module is a
    // member and is built after it.
    TestInflection() : TBaseInflection(6), module(this) {}
    void InflectWord(const QString& w, const QString& c, int v, const QString& b) override {
        module.Inflect(w, c, v, {}, {}, b);
    }
    TwoSlotModule module;
};

} // namespace

TEST(InflectionModule, Reports) {
    TestInflection inflection;
    MemorySink sink;
    QStringList output, errors;
    inflection.display = &sink;
    inflection.output = &output;
    inflection.errors = &errors;

    inflection.InflectWord(QStringLiteral("gato"), QStringLiteral("1"), 0, QStringLiteral("gato"));
    EXPECT_TRUE(errors.isEmpty());
    // "gato" and "gatos" differ, so each slot is written on its own line through its own rule.
    EXPECT_EQ(output.size(), 2);

    // Empty lemma.
    inflection.InflectWord(QString(), QStringLiteral("1"), 0, QStringLiteral("nic"));
    // The report names the last argument, "nic", because the lemma itself is empty. The same text
    // also goes to the display.
    EXPECT_EQ(errors, QStringList{"Błąd: nic *1"});
    EXPECT_EQ(sink.lines.last(), "Błąd: nic *1");

    // A missing form.
    errors.clear();
    inflection.InflectWord(QStringLiteral("nopl"), QStringLiteral("1"), 0, QStringLiteral("nopl"));
    EXPECT_EQ(errors, QStringList{"Brak formy pl (0) dla: nopl *1"});

    // Coinciding slots without a rule: one report, the line written with the default code.
    errors.clear();
    output.clear();
    inflection.InflectWord(QStringLiteral("lápis"), QStringLiteral("1"), 0, QStringLiteral("lápis"));
    // Stops the test unless there is exactly one report, since the next check reads errors[0].
    ASSERT_EQ(errors.size(), 1);
    // The report lists every slot that shares the form, here "sg" and "pl". Only its beginning is
    // fixed by this check.
    EXPECT_TRUE(errors[0].startsWith(u"Unknown synkretyzm: lápis - sg(0) pl(0)  (lápis *1)"))
        << errors[0].toStdString();
    ASSERT_FALSE(output.isEmpty());
    // The first line carries 3, the code of the "sg" rule.
    EXPECT_EQ(output[0], BuildReferenceLine(u"lápis", 3, 0, u"lápis", false, 50));

    // With coincidence collection off the writer takes the first overlapping rule and reports nothing.
    errors.clear();
    output.clear();
    inflection.coincide = false;
    // The same word and code as before, so the switch alone makes the difference between one
    // report and none.
    inflection.InflectWord(QStringLiteral("lápis"), QStringLiteral("1"), 0, QStringLiteral("lápis"));
    EXPECT_TRUE(errors.isEmpty());
}

TEST(InflectionModule, ShowTable) {
    TInflectionPortuguese inflector;
    MemorySink sink;
    inflector.display = &sink;
    inflector.InflectWord(QStringLiteral("livro"), QStringLiteral("1"), 0, QStringLiteral("livro"));
    // At least four lines: one ahead of the slots, which is not checked, the two slots and a
    // closing empty line. Stopping here keeps the indexes below in range.
    ASSERT_GE(sink.lines.size(), 4);
    EXPECT_EQ(sink.lines[1], "ms\t livro");
    EXPECT_EQ(sink.lines[2], "mpl\t livros");
    EXPECT_TRUE(sink.lines.last().isEmpty());
    // The display receives the table a second time as running text, in which each row ends with a
    // line break.
    EXPECT_TRUE(sink.text.contains(u"mpl\t livros\n"));
}

TEST(PortugueseInflection, RegularWordsWriteNoReports) {
    Fixture f;
    const char* words[][2] = {{"falar", "6"}, {"comer", "6"}, {"partir", "6"}, {"livro", "1"}, {"bom", "4"},
                              {"ser", "6"},   {"fazer", "6"}, {"ter", "6"},    {"dar", "6"},   {"vir", "6"},
                              {"eu", "90"},   {"ele", "90"},  {"se", "90"},    {"com", "91"},  {"e", "92"}};
    // The code travels with the word and selects its treatment: 6 for the verbs, 1 for the noun, 4
    // for the adjective and 90 to 92 for the pronouns and the small words.
    for (const auto& w : words) {
        f.errors.clear();
        f.inflector.InflectWord(QString::fromUtf8(w[0]), QString::fromUtf8(w[1]), 0, QString::fromUtf8(w[0]));
        EXPECT_TRUE(f.errors.isEmpty()) << w[0] << ": " << f.errors.join(u'\n').toStdString();
    }
    EXPECT_EQ(PortugueseInflector().language, 6);
    // Equal addresses mean that both calls return the one shared inflector and not a new object
    // each time.
    EXPECT_EQ(&PortugueseInflector(), &PortugueseInflector());
}

TEST(PortugueseInflection, SyncretismRuleCounts) {
    TInflectionPortuguese inflector;
    // These totals change with each rule added or removed, so an edit to a module's rules has to
    // be matched here.
    EXPECT_EQ(inflector.Noun().SyncretismRuleCount(), 9);
    EXPECT_EQ(inflector.Adjective().SyncretismRuleCount(), 6);
    EXPECT_EQ(inflector.Pronoun().SyncretismRuleCount(), 6);
    EXPECT_EQ(inflector.Verb().SyncretismRuleCount(), 78);
    EXPECT_EQ(inflector.Other().SyncretismRuleCount(), 9);
    EXPECT_EQ(inflector.Verb().SlotCount(), 65);
    // Slot numbers are pinned through one name: a slot inserted ahead of "ppq4" would move it away
    // from 22.
    EXPECT_EQ(inflector.Verb().SlotByName(u"ppq4"), 22);
    EXPECT_EQ(inflector.Verb().DefaultCode(), 80);
}

} // namespace wf::portuguese_inflection_test
