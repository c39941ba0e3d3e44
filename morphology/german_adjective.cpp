#include "morphology/german_adjective.h"

#include "morphology/german_rule_text.h"
#include "morphology/recent_parses.h"

namespace wf {

using namespace germanrules;
using namespace Qt::Literals::StringLiterals;

QString AdjectiveRowName(int row) {
    static const char* const names[AdjRowCount] = {"sladj",   "ad",        "adn",      "adr",     "ads",
                                                   "adm",     "sladjcomp", "adcomp",   "adcompn", "adcompr",
                                                   "adcomps", "adcompm",   "sladjsup", "adsup",   "adsupn",
                                                   "adsupr",  "adsups",    "adsupm",   "adnzaim"};
    return row >= 0 && row < AdjRowCount ? QString::fromLatin1(names[row]) : QString();
}

namespace {

// Adjectives whose comparative and superlative always take the umlaut.
const TTagList kAlwaysUmlaut{u"<alt><groß><klug><arg><arm><hart><kalt><krank><lang><scharf><schwach>"
                             u"<schwarz><stark><warm><grob><dumm><jung><kurz><hoch><nahe><nah>"};
// Adjectives with both forms: the umlauted one first, the plain one as the variant.
const TTagList kBothUmlautFirst{
    u"<gesund><blaß><blass><glatt><karg><naß><nass><schmal><fromm><rot><bang><krumm>"};

// Fills a stem row and its four endings (e, en, er, es, em) from a base form.
void fillStemRows(AdjectiveForms& f, int stemRow, const QString& stem, const QString& variantStem) {
    static const char16_t* const endings[] = {u"", u"n", u"r", u"s", u"m"};
    for (int i = 0; i < 5; ++i) {
        if (!stem.isEmpty()) f[stemRow + i].Main = plusEnding(stem, endings[i]);
        if (!variantStem.isEmpty()) f[stemRow + i].Variant = plusEnding(variantStem, endings[i]);
    }
}

// The stem ("...e") of a comparative or superlative form; empty when the form is empty.
QString degreeStem(const QString& form) {
    return form.isEmpty() ? QString() : applyOrEmpty(form, u"e=e,=e"_s);
}

// The umlaut rules of the comparison: by the two word lists, or by the comparison class.
AdjectiveForm withUmlaut(const QString& lemma, QChar comparison, const QString& form) {
    if (form.isEmpty()) return {};
    if (IsWordInTagList(lemma, kAlwaysUmlaut, false, false)) return {umlaut(form), {}};
    if (IsWordInTagList(lemma, kBothUmlautFirst, false, false)) return {umlaut(form), form};
    if (comparison == u'2') return {umlaut(form), {}};
    if (comparison == u'7') return {form, umlaut(form)};
    return {form, {}};
}

// Ending row (0 e, 1 en, 2 er, 3 es, 4 em) by article kind, case and column.
constexpr int kEndingTable[3][4][4] = {
    // no article
    {{2, 0, 3, 0}, {1, 2, 1, 2}, {4, 2, 4, 1}, {1, 0, 3, 0}},
    // definite article
    {{0, 0, 0, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}, {1, 0, 0, 1}},
    // indefinite article
    {{2, 0, 3, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}, {1, 0, 3, 1}},
};

// Rows of the pronoun-like words by case and column.
constexpr int kPronominalTable[4][4] = {
    {AdjBase, AdjStem, AdjNeuterPronoun, AdjStem},
    {AdjStem + 3, AdjStem + 2, AdjStem + 3, AdjStem + 2},
    {AdjStem + 4, AdjStem + 2, AdjStem + 4, AdjStem + 1},
    {AdjStem + 1, AdjStem, AdjNeuterPronoun, AdjStem},
};

} // namespace

namespace {

// What the positive rows were made from: the comparison rows are made from it too, when asked for.
struct AdjectiveStems {
    QString Word;   // the lemma without its leading words (code 74)
    QString Prefix; // the leading words with their blank, put before every form
    QChar Comparison;
};

// Puts the prefix before the forms of rows [from, to).
void prefixRows(AdjectiveForms& f, int from, int to, const QString& prefix) {
    if (prefix.isEmpty()) return;
    for (int row = from; row < to; ++row) {
        AdjectiveForm& form = f[row];
        if (!form.Main.isEmpty()) form.Main.prepend(prefix);
        if (!form.Variant.isEmpty()) form.Variant.prepend(prefix);
    }
}

// ParseGermanAdjective without the comparative and superlative rows (AdjComparative to AdjSupStem + 4).
int parsePositive(const QString& lemma, const QString& code, TOdmianaPrzymDeuInfo& info,
                  AdjectiveStems& stems) {
    info = TOdmianaPrzymDeuInfo{};
    info.GivenLemma = lemma;
    info.Lemma = withoutHomonymNumber(lemma.trimmed());
    info.Code = code.trimmed();

    QString word = info.Lemma;
    QString prefix;
    if (info.Code == u"74") {
        const qsizetype blank = word.lastIndexOf(u' ');
        if (blank >= 0) {
            prefix = word.left(blank + 1);
            word = word.mid(blank + 1);
        }
    } else if (info.Code == u"8") {
        word = applyOrKeep(word, u"er=,es=,e="_s);
        info.Lemma = word;
        info.Code = QStringLiteral("7");
    }

    if (info.Lemma.isEmpty()) return 1;
    if (info.Code.isEmpty()) return 2;
    if (info.Code.at(0) != u'7') return 3;

    const QChar comparison = info.Code.size() > 1 ? info.Code.at(1) : QChar();
    info.NoComparison = comparison == u'5';
    AdjectiveForms& f = info.Forms;
    f[AdjBase].Main = word;

    if (IsWordInTagList(word, PronominalAdjectives, false, false)) {
        fillStemRows(f, AdjStem, applyOrKeep(word, u"unser=unsere,auer=aure,euer=eure,er=e,e=e,=e"_s), {});
        f[AdjNeuterPronoun].Main =
            word == u"dieser"
                ? QStringLiteral("dieses")
                : applyOrKeep(word, u"jener=jenes,jeder=jedes,aller=alles,solcher=solches,welcher=welches"_s);
    } else {
        // An unstressed -el drops its e (dunkel, dunkle); the stressed ones keep it (parallel, fidel,
        // scheel, viel: "viele", not "vile").
        const QString stem =
            comparison == u'3'
                ? applyOrKeep(word, u"ß=sse,e=e,=e"_s)
                : applyOrKeep(word, u"hoch=hohe,auer=aure,euer=eure,äuer=äure,eier=eire,parallel=parallele,"
                                    u"fidel=fidele,scheel=scheele,viel=viele,el=le,e=e,=e"_s);
        fillStemRows(f, AdjStem, stem, {});
    }
    prefixRows(f, AdjBase, AdjComparative, prefix);
    prefixRows(f, AdjNeuterPronoun, AdjRowCount, prefix);
    stems = {word, prefix, comparison};
    return 0;
}

// The comparative and superlative rows of a parsed adjective (none when it has no comparison).
void fillComparison(TOdmianaPrzymDeuInfo& info, const AdjectiveStems& stems) {
    if (info.NoComparison) return;
    AdjectiveForms& f = info.Forms;
    const QString& word = stems.Word;
    const QChar comparison = stems.Comparison;
    QString comp;
    if (lookupPair(word, u"viel=mehr"_s, comp)) {
        // "mehr" takes no endings.
    } else if (comparison == u'1')
        comp = applyOrEmpty(word, u"gut=besser"_s);
    else if (comparison == u'3')
        comp = applyOrEmpty(word, u"ß=sser,auer=aurer,euer=eurer,äuer=äurer,eier=eirer,el=ler,e=er,=er"_s);
    else
        comp =
            applyOrEmpty(word, u"hoch=hoher,auer=aurer,euer=eurer,äuer=äurer,eier=eirer,parallel=paralleler,"
                               u"fidel=fideler,scheel=scheeler,el=ler,e=er,=er"_s);
    f[AdjComparative] = withUmlaut(word, comparison, comp);
    if (word == u"viel") {
        for (int i = 0; i < 5; ++i)
            f[AdjCompStem + i].Main = comp;
    } else {
        fillStemRows(f, AdjCompStem, degreeStem(f[AdjComparative].Main),
                     degreeStem(f[AdjComparative].Variant));
    }

    // Whole words with a superlative of their own. "groß" is among them: the ending rules would give
    // "größeste" (the -este after ß holds for süß, heiß, weiß, but not for groß).
    QString sup;
    if (!lookupPair(word, u"hoch=höchste,nahe=nächste,nah=nächste,groß=größte,viel=meiste"_s, sup)) {
        if (comparison == u'1')
            sup = applyOrEmpty(word, u"gut=beste"_s);
        else if (comparison == u'3')
            sup = applyOrEmpty(word, u"ß=sseste,d=deste,t=teste,s=seste,ß=ßeste,frisch=frischeste,"
                                     u"isch=ischste,sch=scheste,x=xeste,z=zeste,st=steste,=ste"_s);
        else
            sup = applyOrEmpty(word, u"hoch=hohste,d=deste,t=teste,s=seste,ß=ßeste,frisch=frischeste,"
                                     u"isch=ischste,sch=scheste,x=xeste,z=zeste,st=steste,=ste"_s);
    }
    f[AdjSuperlative] = withUmlaut(word, comparison, sup);
    fillStemRows(f, AdjSupStem, degreeStem(f[AdjSuperlative].Main), degreeStem(f[AdjSuperlative].Variant));
    prefixRows(f, AdjComparative, AdjNeuterPronoun, stems.Prefix);
}

} // namespace

int ParseGermanAdjective(const QString& lemma, const QString& code, TOdmianaPrzymDeuInfo& info) {
    AdjectiveStems stems;
    const int result = parsePositive(lemma, code, info, stems);
    if (result == 0) fillComparison(info, stems);
    return result;
}

QString DeclineGermanAdjective(const QString& lemma, const QString& code, int grammaticalCase, int number,
                               int gender, int articleKind, int degree, bool predicative, bool predicative2) {
    // The positive rows, with the comparison rows made when a form of them is first asked for (most
    // forms asked for are positive). The thread's own parse alone is changed: it needs no lock.
    struct Parsed {
        int Result = 0;
        mutable TOdmianaPrzymDeuInfo Info;
        AdjectiveStems Stems;
        mutable bool ComparisonFilled = false;
    };
    // The paradigms of up to 2,048 adjectives per thread, as for nouns: a word met again in a long text is
    // not parsed again.
    thread_local TRecentParses<Parsed, 2048> recent;
    const Parsed& kept = recent.get(lemma, code, [](const QString& l, const QString& c, Parsed& p) {
        p.Result = parsePositive(l, c, p.Info, p.Stems);
    });
    if (kept.Result != 0) return kept.Info.Lemma;
    if (degree < 0 || degree > 2) degree = 0;
    if (degree != 0 && !kept.ComparisonFilled) {
        fillComparison(kept.Info, kept.Stems);
        kept.ComparisonFilled = true;
    }
    const AdjectiveForms& f = kept.Info.Forms;

    if (gender < 0 || gender > 4) gender = 1;
    const int k = grammaticalCase >= 1 && grammaticalCase <= 4 ? grammaticalCase : 1;
    if (articleKind < 0 || articleKind > 2) articleKind = 0;
    const int column = gender == 0 || number == 2 ? 4 : gender;

    // "andere" is declined as an adjective ("anderer", "der andere", "ein anderes").
    if (IsWordInTagList(f[AdjBase].Main, PronominalAdjectives, false, false) && f[AdjBase].Main != u"andere")
        return f[kPronominalTable[k - 1][column - 1]].Main;

    if (predicative || predicative2) {
        if (degree == 1) return f[AdjComparative].Main;
        if (degree == 2)
            return f[AdjSuperlative].Main.isEmpty() ? QString() : u"am "_s + f[AdjSuperlative].Main + u'n';
        return f[AdjBase].Main;
    }
    const int stemRow = degree == 1 ? AdjCompStem : degree == 2 ? AdjSupStem : AdjStem;
    return f[stemRow + GermanAdjectiveEnding(articleKind, k, column)].Main;
}

int GermanAdjectiveEnding(int articleKind, int grammaticalCase, int column) {
    return kEndingTable[articleKind][grammaticalCase - 1][column - 1];
}

QString DeriveGermanAbstractNoun(const QString& adjective) {
    return capitalized(applyOrKeep(adjective, u"e=heit,ig=igkeit,ich=ichkeit,bar=barkeit,=heit"_s));
}

} // namespace wf
