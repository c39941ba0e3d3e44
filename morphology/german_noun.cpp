#include "morphology/german_noun.h"

#include "morphology/german_adjective.h"
#include "morphology/german_rule_text.h"
#include "morphology/recent_parses.h"

#include <QHash>

namespace wf {

using namespace germanrules;
using namespace Qt::Literals::StringLiterals;

QString NounForms::slotName(int slot) {
    static const char* const names[Count] = {"nom", "gen", "dat", "acc", "pnom", "pgen", "pdat", "pacc"};
    return slot >= 0 && slot < Count ? QString::fromLatin1(names[slot]) : QString();
}

namespace {

// How a table row builds a form from the lemma.
enum class Ending {
    Append,        // lemma + text
    AppendVariant, // lemma + text, variant lemma + variantText
    AppendUmlaut,  // lemma + text, then umlaut
    Rules,         // suffix rules on the lemma
    RulesUmlaut,   // suffix rules, then umlaut
    UmlautOnly,    // umlaut on the lemma
    None,          // the lemma unchanged
};

struct ClassRow {
    const char16_t* classes; // tag list of declension classes
    Ending kind;
    const char16_t* text;
    const char16_t* variantText = nullptr;
};

QString build(const QString& lemma, const ClassRow& row) {
    const QStringView text(row.text);
    switch (row.kind) {
    case Ending::Append:
    case Ending::AppendVariant: return plusEnding(lemma, text);
    case Ending::AppendUmlaut: return umlaut(plusEnding(lemma, text));
    case Ending::Rules: return applyOr(lemma, text, lemma);
    case Ending::RulesUmlaut: return umlaut(applyOr(lemma, text, lemma));
    case Ending::UmlautOnly: return umlaut(lemma);
    case Ending::None: return lemma;
    }
    return lemma;
}

const ClassRow* findRow(const QString& cls, const ClassRow* rows, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        if (inTagList(cls, QStringView(rows[i].classes))) return &rows[i];
    }
    return nullptr;
}

// Genitive singular of masculine and neuter nouns. The lemma-based row (days of the week and a few
// others) sits between the class rows "<976>" and "<13>...", so the search is split in two.
const ClassRow kGenitiveFirst[] = {
    {u"<12><14><22><24><32><34><42><72><82><10>", Ending::Append, u"es"},
};
const ClassRow kGenitiveRest[] = {
    {u"<13><15><23><25><3><31><33><35><39><4><43><7><73><83><20><201><94><941><951><96><953><972><974><975><"
     u"967>"
     u"<964><954><955><965><966><986><957><977><994>",
     Ending::Append, u"s"},
    {u"<138>", Ending::AppendVariant, u"s", u"es"},
    {u"<5><50><51><983>", Ending::Append, u"n"},
    {u"<6><60>", Ending::Append, u"en"},
    {u"<91>", Ending::Append, u"ns"},
    {u"<92>", Ending::Append, u"ens"},
    {u"<16><17><26><27><40><46>", Ending::Rules, u"ß=sses,ss=sses,s=sses,=sses"},
    {u"<66>", Ending::Rules, u"ß=ssen,ss=ssen,s=ssen,=ssen"},
    {u"<70><93><99><993><952><971><973><982><959><963><956><911><912><912><41>", Ending::None, u""},
    {u"<1><11><2><21><8><78><18><19><28><29><88><89><30><961><981><958><991><985><984>",
     Ending::AppendVariant, u"es", u"s"},
};
const char16_t kGenitiveSByLemma[] = u"<Ausland><Dutzend><Montag><Dienstag><Donnerstag><Freitag><Samstag><"
                                     u"Sonntag><Nachmittag><Mittag><Vormittag>";

// Nominative plural of masculine and neuter nouns.
const ClassRow kPluralMN[] = {
    {u"<1><12><13><138><18>", Ending::Append, u"e"},
    {u"<11><14><15><19>", Ending::AppendUmlaut, u"e"},
    {u"<16><982>", Ending::Rules, u"ß=sse,ss=sse,s=sse,=sse"},
    {u"<17>", Ending::RulesUmlaut, u"ß=sse,ss=sse,s=sse,=sse"},
    {u"<2><22><23><28>", Ending::Append, u"er"},
    {u"<21><24><25><29>", Ending::AppendUmlaut, u"er"},
    {u"<26>", Ending::Rules, u"ß=sser,ss=sser,s=sser,=sser"},
    {u"<27>", Ending::RulesUmlaut, u"ß=sser,ss=sser,s=sser,=sser"},
    {u"<3><39><99>", Ending::None, u""},
    {u"<31>", Ending::UmlautOnly, u""},
    {u"<4><41>", Ending::Append, u"s"},
    {u"<42><911>", Ending::Append, u"es"},
    {u"<46>", Ending::Rules, u"ß=sses,ss=sses,s=sses,=sses"},
    {u"<5><7><91>", Ending::Append, u"n"},
    {u"<6><8><78><81><82><83><88><92><983>", Ending::Append, u"en"},
    {u"<66>", Ending::Rules, u"ß=ssen,ss=ssen,s=ssen,=ssen"},
    {u"<951><958>", Ending::Append, u"ien"},
    {u"<961>", Ending::Append, u"a"},
    {u"<981>", Ending::Append, u"ten"},
    {u"<955><957>", Ending::Append, u"nen"},
    {u"<974>", Ending::Append, u"te"},
    {u"<964>", Ending::Append, u"ta"},
    // Foreign and irregular plurals, one rule list per class.
    {u"<94>", Ending::Rules, u"um=en"},
    {u"<96>", Ending::Rules, u"um=a"},
    {u"<93>", Ending::Rules, u"us=en"},
    {u"<971>", Ending::Rules, u"us=i"},
    {u"<959>", Ending::Rules, u"us=een"},
    {u"<941>", Ending::Rules, u"on=en"},
    {u"<967>", Ending::Rules, u"on=a"},
    {u"<956>", Ending::Rules, u"os=en"},
    {u"<975>", Ending::Rules, u"s=den"},
    {u"<952>", Ending::Rules, u"s=zien,x=zes"},
    {u"<963>", Ending::Rules, u"s=tia"},
    {u"<977>", Ending::Rules, u"s=ssen"},
    {u"<912>", Ending::Rules, u"ex=izes,x=zes"},
    {u"<953>", Ending::Rules, u"a=en"},
    {u"<976>", Ending::Rules, u"e=ien"},
    {u"<966>", Ending::Rules, u"a=ia"},
    {u"<972>", Ending::Rules, u"o=i,e=i"},
    {u"<954>", Ending::Rules, u"o=en"},
    {u"<973>", Ending::Rules, u"kus=zi"},
    {u"<985>", Ending::Rules, u"n=en"},
    {u"<965>", Ending::Rules, u"men=mina"},
    {u"<986>", Ending::Rules, u"man=men"},
    {u"<984>", Ending::Rules, u"mann=leute"},
    // "<991>" and "<994>" are handled apart: their rules must keep the case of the lemma.
    {u"<993>", Ending::Rules, u"us=era"},
};
const char16_t kRatStockClass[] = u"991";
const char16_t kRatStockRules[] = u"Rat=Ratschläge,Stock=Stockwerke,rat=ratschläge,stock=stockwerke";

// Nominative plural of feminine nouns (class "1" is handled apart).
const ClassRow kPluralF[] = {
    {u"<2>", Ending::Append, u"en"},
    {u"<3>", Ending::Append, u"e"},
    {u"<31><32>", Ending::AppendUmlaut, u"e"},
    {u"<4><99>", Ending::None, u""},
    {u"<41>", Ending::UmlautOnly, u""},
    {u"<21>", Ending::AppendUmlaut, u"en"},
    {u"<5>", Ending::Append, u"s"},
    {u"<52>", Ending::Append, u"es"},
    {u"<26>", Ending::Rules, u"ß=ssen,ss=ssen,s=ssen,=ssen"},
    {u"<36>", Ending::Rules, u"ß=sse,ss=sse,s=sse,=sse"},
    {u"<37>", Ending::RulesUmlaut, u"ß=sse,ss=sse,s=sse,=sse"},
    {u"<91>", Ending::Rules, u"a=en"},
    {u"<96>", Ending::Rules, u"a=ä"},
    {u"<961>", Ending::Rules, u"a=e"},
    {u"<962>", Ending::Rules, u"a=ae"},
    {u"<92>", Ending::Rules, u"s=den"},
    {u"<93>", Ending::Rules, u"is=en"},
    {u"<94>", Ending::Append, u"nen"},
    {u"<95>", Ending::Rules, u"x=zen"},
    {u"<951>", Ending::Rules, u"x=zes"},
    {u"<952>", Ending::Rules, u"lanx=langen"},
};

template <std::size_t N>
const ClassRow* findRow(const QString& cls, const ClassRow (&rows)[N]) {
    return findRow(cls, rows, N);
}

// A table's rows by class: each class its rows list ("<13><15>...") leads to the first row listing it, as
// findRow's walk finds it. A class holding a bracket (or none at all) is looked for by the walk.
class ClassRowIndex {
public:
    template <std::size_t N>
    explicit ClassRowIndex(const ClassRow (&rows)[N]) : Rows(rows), Count(N) {
        for (std::size_t i = 0; i < N; ++i) {
            const QStringView list(rows[i].classes);
            for (qsizetype pos = 0; pos < list.size();) {
                const qsizetype open = list.indexOf(u'<', pos);
                if (open < 0) break;
                const qsizetype close = list.indexOf(u'>', open + 1);
                if (close < 0) break;
                const QStringView item = list.sliced(open + 1, close - open - 1);
                if (!First.contains(item)) First.insert(item, int(i));
                pos = close + 1;
            }
        }
    }

    const ClassRow* find(const QString& cls) const {
        if (cls.isEmpty() || cls.contains(u'<') || cls.contains(u'>')) return findRow(cls, Rows, Count);
        const auto found = First.constFind(QStringView(cls));
        return found == First.cend() ? nullptr : &Rows[*found];
    }

private:
    const ClassRow* Rows;
    std::size_t Count;
    QHash<QStringView, int> First;
};

// Nouns declined like adjectives, with strong endings, from the lemma as written in the dictionary.
void declineAdjectivalNoun(const QString& l, int gender, NounForms& f) {
    auto set = [&f](int slot, const QString& form) { f.Slots[slot].Main = form; };
    switch (gender) {
    case 1: {
        const QString nom = applyOrKeep(l, u"e=er"_s);
        const QString gen = applyOrKeep(nom, u"er=en,e=en"_s);
        const QString pnom = applyOrKeep(nom, u"er=e,e=e"_s);
        set(0, nom);
        set(1, gen);
        set(2, applyOrKeep(nom, u"er=em,e=em"_s));
        set(3, gen);
        set(4, pnom);
        set(5, nom);
        set(6, gen);
        set(7, pnom);
        break;
    }
    case 2: {
        const QString nom = applyOrKeep(l, u"er=e,e=e"_s);
        const QString gen = applyOrKeep(nom, u"er=er,e=er"_s);
        set(0, nom);
        set(1, gen);
        set(2, gen);
        set(3, nom);
        set(4, nom);
        set(5, gen);
        set(6, applyOrKeep(nom, u"er=en,e=en"_s));
        set(7, nom);
        break;
    }
    case 3: {
        const QString nom = applyOrKeep(l, u"er=es,e=es,s=s"_s);
        const QString gen = applyOrKeep(nom, u"es=en,e=en"_s);
        const QString pnom = applyOrKeep(nom, u"es=e,e=e"_s);
        set(0, nom);
        set(1, gen);
        set(2, applyOrKeep(nom, u"es=em,e=em"_s));
        set(3, nom);
        set(4, pnom);
        set(5, applyOrKeep(nom, u"es=er,e=er"_s));
        set(6, gen);
        set(7, pnom);
        break;
    }
    default:
        for (int s = 4; s < 8; ++s)
            set(s, l);
        break;
    }
}

// Genitive singular of a masculine or neuter noun: main form and variant.
NounForm genitiveMN(const QString& l, const QString& cls) {
    if (const ClassRow* row = findRow(cls, kGenitiveFirst)) return {build(l, *row), {}};
    if (cls == u"976") return {l == u"Dekretale" ? l : l + u's', {}};
    if (inTagList(l, QStringView(kGenitiveSByLemma))) return {l + u's', l + u"es"_s};
    static const ClassRowIndex genitiveRest(kGenitiveRest);
    if (const ClassRow* row = genitiveRest.find(cls)) {
        NounForm form{build(l, *row), {}};
        if (row->kind == Ending::AppendVariant) form.Variant = plusEnding(l, row->variantText);
        return form;
    }
    return {l + u's', {}};
}

QString pluralMN(const QString& l, const QString& cls) {
    if (cls == kRatStockClass) {
        // Rat and Stock keep the capital of the headword in their plural.
        QString result = l;
        applyCaseSensitive(l, kRatStockRules, result);
        return result;
    }
    if (cls == u"994") {
        QString result = l;
        lookupPair(l, u"Cherub=Cherubim"_s, result);
        return result;
    }
    static const ClassRowIndex pluralRows(kPluralMN);
    if (const ClassRow* row = pluralRows.find(cls)) return build(l, *row);
    return l + u'e';
}

QString pluralF(const QString& l, const QString& cls) {
    if (cls == u"1") return applyOrKeep(l, u"in=innen,=n"_s);
    static const ClassRowIndex pluralRows(kPluralF);
    if (const ClassRow* row = pluralRows.find(cls)) return build(l, *row);
    return applyOrKeep(l, u"el=eln,er=ern,e=en,=en"_s);
}

} // namespace

namespace {

// What the plural of a regularly declined noun is made from, kept so that it can be made when first asked
// for.
struct NounPluralStems {
    QString Word;   // the declined last word
    QString Prefix; // the words before it, with their blank
    QString Class;  // the declension class of the code
    int Gender = 0;
    bool Pending = false; // the plural slots are still to be made
};

// Puts the prefix before the forms of slots [from, to).
void prefixSlots(NounForms& forms, int from, int to, const QString& prefix) {
    if (prefix.isEmpty()) return;
    for (int slot = from; slot < to; ++slot) {
        NounForm& form = forms.Slots[slot];
        if (!form.Main.isEmpty()) form.Main.prepend(prefix);
        if (!form.Variant.isEmpty()) form.Variant.prepend(prefix);
    }
}

// The plural slots of a regularly declined noun, with the prefix.
void fillPlural(NounForms& forms, const NounPluralStems& stems) {
    const QString& l = stems.Word;
    const QString& cls = stems.Class;
    const int gender = stems.Gender;
    auto& s = forms.Slots;
    QString p;
    if (gender == 1 || gender == 3)
        p = pluralMN(l, cls);
    else if (gender == 2)
        p = pluralF(l, cls);
    else
        p = l;
    s[4].Main = p;
    s[5].Main = p;
    s[7].Main = p;
    s[6].Main = cls == u"39" ? p : applyOrKeep(p, u"er=ern,el=eln,e=en"_s);

    QString cherub;
    if ((gender == 1 || gender == 3) && cls == u"994" && lookupPair(l, u"Cherub=Cherubim"_s, cherub)) {
        for (int i = 4; i < 8; ++i)
            s[i].Variant = QStringLiteral("Cherubinen");
    }
    if ((gender == 1 || gender == 3) && l == u"Mädel") {
        for (int i = 4; i < 8; ++i)
            s[i].Variant = l + u's';
    }
    prefixSlots(forms, 4, NounForms::Count, stems.Prefix);
}

// ParseGermanNoun, leaving the plural slots of a regularly declined noun to fillPlural (stems.Pending).
int parseNoun(const QString& lemma, const QString& code, NounForms& forms, TOdmianaRzeczDeuInfo& info,
              NounPluralStems& stems) {
    forms = NounForms{};
    stems = NounPluralStems{};
    info = TOdmianaRzeczDeuInfo{};
    info.GivenLemma = lemma;
    info.Lemma = withoutHomonymNumber(lemma.trimmed());
    QString c = code.trimmed();
    info.Code = c;

    // A noun of several words: only the last word is declined, the words before it stay as they are.
    QString word = info.Lemma;
    QString prefix;
    const bool multiword = c.startsWith(u"96");
    if (multiword) c.remove(0, 2);
    if (multiword || word.contains(u' ')) {
        const qsizetype blank = word.lastIndexOf(u' ');
        if (blank >= 0) {
            prefix = word.left(blank + 1);
            word = word.mid(blank + 1);
        }
    }

    if (info.Lemma.isEmpty()) return GermanNounEmptyLemma;
    if (c.isEmpty() || !QStringView(u"0123").contains(c.at(0))) return GermanNounNotANounCode;

    const int gender = c.at(0).unicode() - u'0';
    QChar second = c.size() > 1 ? c.at(1) : QChar();
    const QChar third = c.size() > 2 ? c.at(2) : QChar();
    QString cls = c.mid(1);
    cls.remove(u'o');
    cls.remove(u'r');
    cls.remove(u'z');
    info.PluralOnly = gender == 0;
    info.NoPlural = third == u'0' || second == u'n';
    if (cls == u"n" || cls == u"nn") {
        cls = QStringLiteral("9");
        second = u'9';
    }
    const QString& l = word;
    auto& s = forms.Slots;

    if (second == u'0') {
        declineAdjectivalNoun(l, gender, forms);
    } else if (cls == u"9" || cls == u"90" || cls == u"99") {
        // Indeclinable nouns.
        const int first = gender == 0 ? 4 : 0;
        const int last = gender == 0 || !info.NoPlural ? 8 : 4;
        for (int i = first; i < last; ++i)
            s[i].Main = l;
    } else {
        if (gender != 0) {
            s[0].Main = l;
            if (gender == 2) {
                s[1] = cls == u"20" ? NounForm{l + u's', l} : NounForm{l, {}};
                s[2].Main = l;
            } else {
                s[1] = genitiveMN(l, cls);
                if (inTagList(cls, u"<5><91><50><51><983>"_tags))
                    s[2].Main = l + u'n';
                else if (inTagList(cls, u"<6><92><60>"_tags))
                    s[2].Main = l + u"en"_s;
                else
                    s[2].Main = l;
                // The older dative in -e ("dem Tische") as the variant.
                if ((second == u'1' || second == u'2') && c != u"3201") {
                    s[2].Variant =
                        inTagList(cls, u"<16><26>"_tags) ? applyOrKeep(l, u"ß=sse,ss=sse,s=sse,=sse"_s) : l + u'e';
                }
            }
            s[3].Main = gender == 3 ? l : s[2].Main;
        }

        if (!info.NoPlural) stems = {word, prefix, cls, gender, true};
    }

    prefixSlots(forms, 0, NounForms::Count, prefix);
    return GermanNounParsed;
}

} // namespace

int ParseGermanNoun(const QString& lemma, const QString& code, NounForms& forms, TOdmianaRzeczDeuInfo& info) {
    NounPluralStems stems;
    const int result = parseNoun(lemma, code, forms, info, stems);
    if (result == GermanNounParsed && stems.Pending) fillPlural(forms, stems);
    return result;
}

QString DeclineGermanNoun(const QString& lemma, const QString& code, int grammaticalCase, int number,
                          int gender, int articleKind, bool compoundFirstPart) {
    const QString c = code.trimmed();
    if (c.startsWith(u"10") || c.startsWith(u"20") || c.startsWith(u"30")) {
        // A noun declined like an adjective, given in its strong nominative ("Beamter", "Neues").
        QString stem = lemma.trimmed();
        if (c.startsWith(u"10") && stem.endsWith(u'r')) stem.chop(1);
        if (c.startsWith(u"30") && stem.endsWith(u's')) stem.chop(1);
        return DeclineGermanAdjective(stem, QStringLiteral("75"), grammaticalCase, number, gender,
                                      articleKind, 0, false, false);
    }

    // The plural of a regular noun is made when a plural form is first asked for: most nouns of a text
    // are asked for in one number. The thread's own parse alone is changed: it needs no lock.
    struct Parsed {
        int Result = 0;
        mutable NounForms Forms;
        TOdmianaRzeczDeuInfo Info;
        mutable NounPluralStems Stems;
    };
    // The paradigms of up to 2,048 nouns per thread: a text of 20,000 words names about 2,000 nouns, and
    // a word met again is not parsed again (a megabyte or two of tables).
    thread_local TRecentParses<Parsed, 2048> recent;
    const Parsed& parsed = recent.get(lemma, c, [](const QString& l, const QString& code, Parsed& p) {
        p.Result = parseNoun(l, code, p.Forms, p.Info, p.Stems);
    });
    const NounForms& forms = parsed.Forms;
    const TOdmianaRzeczDeuInfo& info = parsed.Info;
    if (parsed.Result != GermanNounParsed) return info.Lemma;

    if (compoundFirstPart) {
        QString form = forms.Slots[0].Main;
        if (form.size() >= 2 && form.endsWith(u'e') && isConsonant(form.at(form.size() - 2)))
            return form + u'n';
        return applyOrKeep(form, u"ung=ungs,ion=ions"_s);
    }
    int n = number == 2 ? 2 : 1;
    if (info.PluralOnly)
        n = 2;
    else if (info.NoPlural)
        n = 1;
    const int k = grammaticalCase >= 1 && grammaticalCase <= 4 ? grammaticalCase : 1;
    if (n == 2 && parsed.Stems.Pending) {
        fillPlural(parsed.Forms, parsed.Stems);
        parsed.Stems.Pending = false;
    }
    return forms.Slots[NounForms::slotOf(n, k)].Main;
}

} // namespace wf
