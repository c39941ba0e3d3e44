#include "morphology/inflection/inflection_base.h"
#include "morphology/inflection/portuguese_inflection.h"
#include "morphology/inflection/portuguese_verb.h"

#include "qstring_printer.h"

#include <gtest/gtest.h>

using namespace wf;

namespace {

class MemorySink : public InflectionOutputSink {
public:
    void AddLine(const QString& line) override { lines << line; }
    void AddText(const QString& text) override { this->text += text; }
    QStringList lines;
    QString text;
};

// An inflector of its own with in-memory targets, so tests do not share state.
struct Fixture {
    TInflectionPortuguese inflector;
    MemorySink sink;
    QStringList output;
    QStringList errors;
    Fixture() {
        inflector.display = &sink;
        inflector.output = &output;
        inflector.errors = &errors;
    }
};

QStringList Spellings(const TBaseInflectionModule& m, const char* slotName) {
    QStringList out;
    const int slot = m.SlotByName(QString::fromLatin1(slotName));
    for (int s = 1; s <= 4; ++s)
        if (const QString t = m.GetSpelling(slot, 0, s); !t.isEmpty())
            out << t;
    return out;
}

QString First(const TBaseInflectionModule& m, const char* slotName) { return Spellings(m, slotName).value(0); }

} // namespace

TEST(PortugueseNoun, Plurals) {
    struct Case {
        const char* word;
        QStringList plurals;
    } cases[] = {
        {"pão", {"pães"}},          {"mão", {"mãos"}},
        {"ancião", {"anciãos", "anciães", "anciões"}},
        {"animal", {"animais"}},    {"papel", {"papéis"}},
        {"fácil", {"fáceis"}},      {"luz", {"luzes"}},
        {"homem", {"homens"}},      {"livro", {"livros"}},
        {"canção", {"canções"}},    {"mês", {"meses"}},
        {"lápis", {"lápises"}},     {"tórax", {"tórax"}},
        {"cónsul", {"cónsules"}},   {"mal", {"males"}},
        {"funil", {"funis"}},       {"anzol", {"anzóis"}},
        {"flor", {"flores"}},       {"hífen", {"hifens", "hífenes"}},
        {"mel", {"meles", "méis"}}, {"cais", {"cais"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PortugueseNounPlurals(QString::fromUtf8(c.word)), c.plurals) << c.word;
}

TEST(PortugueseNoun, TableByGenderAndNumber) {
    Fixture f;
    auto& noun = f.inflector.Noun();
    f.inflector.InflectWord(QStringLiteral("livro"), QStringLiteral("1"), 0, QStringLiteral("livro"));
    EXPECT_EQ(First(noun, "ms"), "livro");
    EXPECT_EQ(First(noun, "mpl"), "livros");
    EXPECT_FALSE(noun.SlotExists(noun.SlotByName(u"fs")));
    EXPECT_TRUE(f.errors.isEmpty()) << f.errors.join(u'\n').toStdString();
    EXPECT_EQ(f.output.size(), 2);

    f.inflector.InflectWord(QStringLiteral("casa"), QStringLiteral("2"), 0, QStringLiteral("casa"));
    EXPECT_EQ(First(noun, "fpl"), "casas");
    // A plural noun is its own plural and fills only that slot.
    f.inflector.InflectWord(QStringLiteral("óculos"), QStringLiteral("01"), 0, QStringLiteral("óculos"));
    EXPECT_EQ(First(noun, "mpl"), "óculos");
    EXPECT_FALSE(noun.SlotExists(noun.SlotByName(u"ms")));
    // Same form in both numbers: one line, no report.
    f.output.clear();
    f.inflector.InflectWord(QStringLiteral("cais"), QStringLiteral("1"), 0, QStringLiteral("cais"));
    EXPECT_EQ(f.output.size(), 1);
    EXPECT_TRUE(f.errors.isEmpty()) << f.errors.join(u'\n').toStdString();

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
        f.errors.clear();
        f.inflector.InflectWord(QString::fromUtf8(c.word), QStringLiteral("4"), 0, QString::fromUtf8(c.word));
        EXPECT_EQ(First(adj, "ms"), QString::fromUtf8(c.ms)) << c.word;
        EXPECT_EQ(First(adj, "mpl"), QString::fromUtf8(c.mpl)) << c.word;
        EXPECT_EQ(First(adj, "fs"), QString::fromUtf8(c.fs)) << c.word;
        EXPECT_EQ(First(adj, "fpl"), QString::fromUtf8(c.fpl)) << c.word;
        EXPECT_TRUE(f.errors.isEmpty()) << c.word << ": " << f.errors.join(u'\n').toStdString();
    }
    EXPECT_EQ(Spellings(adj, "fs").size(), 1);
    InflectionRequest r;
    r.gender = 2;
    r.number = 2;
    r.degree = 2;
    EXPECT_EQ(f.inflector.GetForm(QStringLiteral("bonito"), QStringLiteral("4"), r), "as mais bonitas");
    r.degree = 1;
    r.number = 0;
    EXPECT_EQ(f.inflector.GetForm(QStringLiteral("bonito"), QStringLiteral("4"), r), "mais bonita");
}

TEST(PortugueseVerb, RegularParadigms) {
    Fixture f;
    auto& verb = f.inflector.Verb();
    struct Case {
        const char* slot;
        const char *falar, *comer, *partir;
    } cases[] = {
        {"pr1", "falo", "como", "parto"},       {"pr2", "falas", "comes", "partes"},
        {"pr3", "fala", "come", "parte"},       {"pr4", "falamos", "comemos", "partimos"},
        {"pr5", "falais", "comeis", "partis"},  {"pr6", "falam", "comem", "partem"},
        {"i13", "falava", "comia", "partia"},   {"i4", "falávamos", "comíamos", "partíamos"},
        {"i5", "faláveis", "comíeis", "partíeis"},
        {"ps1", "falei", "comi", "parti"},      {"ps2", "falaste", "comeste", "partiste"},
        {"ps3", "falou", "comeu", "partiu"},    {"ps4", "falámos", "comemos", "partimos"},
        {"ps5", "falastes", "comestes", "partistes"}, {"ps6", "falaram", "comeram", "partiram"},
        {"ppq13", "falara", "comera", "partira"}, {"ppq4", "faláramos", "comêramos", "partíramos"},
        {"f1", "falarei", "comerei", "partirei"}, {"f3", "falará", "comerá", "partirá"},
        {"f6", "falarão", "comerão", "partirão"}, {"c13", "falaria", "comeria", "partiria"},
        {"c4", "falaríamos", "comeríamos", "partiríamos"},
        {"spr13", "fale", "coma", "parta"},     {"spr4", "falemos", "comamos", "partamos"},
        {"spr5", "faleis", "comais", "partais"}, {"si13", "falasse", "comesse", "partisse"},
        {"si4", "falássemos", "comêssemos", "partíssemos"},
        {"sf13", "falar", "comer", "partir"},   {"sf2", "falares", "comeres", "partires"},
        {"sf6", "falarem", "comerem", "partirem"}, {"ir2", "fala", "come", "parte"},
        {"ir5", "falai", "comei", "parti"},     {"infp5", "falardes", "comerdes", "partirdes"},
        {"ger", "falando", "comendo", "partindo"}, {"pp1", "falado", "comido", "partido"},
        {"pp4", "faladas", "comidas", "partidas"},
    };
    for (const char* v : {"falar", "comer", "partir"}) {
        f.errors.clear();
        f.output.clear();
        f.inflector.InflectWord(QString::fromLatin1(v), QStringLiteral("6"), 0, QString::fromLatin1(v));
        for (const Case& c : cases) {
            const char* expected = v[0] == 'f' ? c.falar : v[0] == 'c' ? c.comer : c.partir;
            EXPECT_EQ(First(verb, c.slot), QString::fromUtf8(expected)) << v << " " << c.slot;
        }
        EXPECT_TRUE(f.errors.isEmpty()) << v << ": " << f.errors.join(u'\n').toStdString();
        EXPECT_FALSE(verb.SlotExists(verb.SlotByName(u"ppdod1"))) << v;
    }
}
