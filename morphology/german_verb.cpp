/*
 * Builds German verb forms from an infinitive and a verb code. Parse splits the lemma into phrase,
 * separable prefix and bare verb; form() then derives a row from the bare verb on first demand,
 * and Row() puts prefix and phrase back in two word orders. selectVerbForm turns a form kind,
 * person and voice into an auxiliary, a main form and the words between or after them, which
 * JoinGermanVerbForm lines up as text. BuildGermanVerbForm works from rows and results kept per
 * thread and adds the passive, while ParseGermanVerb fills a whole table at once. Rows stay empty
 * until Parse has returned 0.
 */
#include "morphology/german_verb.h"

#include "morphology/form_memo.h"
#include "morphology/german_adjective.h"
#include "morphology/german_noun.h"
#include "morphology/german_rule_text.h"
#include "morphology/recent_parses.h"

#include <QHash>
#include <QStringList>


namespace wf {

using namespace germanrules;
using namespace Qt::Literals::StringLiterals;

QString GermanVerbRowName(int row) {
    // The position of a name is its row number, so this order has to follow the row constants,
    // which the code also uses for arithmetic such as VerbPresent1 + 2. A row outside the range
    // gives a null string.
    static const char* const names[VerbRowCount] = {
        "inf",     "p1",      "p2",      "p3",    "p4",     "p5",    "p6",     "i1",      "i2",
        "i3",      "i4",      "i5",      "i6",    "kp13",   "kp2",   "kp46",   "kp5",     "ki13",
        "ki2",     "ki46",    "ki5",     "ivSI",  "ivSII",  "ivPl",  "partI",  "partIe",  "partIen",
        "partIer", "partIes", "partIem", "pp",    "ppe",    "ppen",  "pper",   "ppes",    "ppem",
        "infzu",   "partzu",  "kond13",  "kond2", "kond46", "kond5", "infpor", "infzwrot"};
    return row >= 0 && row < VerbRowCount ? QString::fromLatin1(names[row]) : QString();
}

// Tells whether the verb takes a linking e before endings: "arbeiten" gives "arbeitest" and
// "atmen" gives "atmet". The decision rests on the last letters alone, at most five of them.
bool EInsertion(const QString& verb) {
    if (verb.endsWith(u"den", Qt::CaseInsensitive) || verb.endsWith(u"ten", Qt::CaseInsensitive)) return true;
    // Four letters are needed because the letter before "men" or "nen" is read next.
    if (verb.size() < 4 ||
        !(verb.endsWith(u"men", Qt::CaseInsensitive) || verb.endsWith(u"nen", Qt::CaseInsensitive)))
        return false;
    const QChar before = verb.at(verb.size() - 4);
    // Not after j, l, r, m, h or n: "filmt", "lernt", "kämmt", "wohnt", "spannt".
    if (isConsonant(before) && !QStringView(u"jlrmhn").contains(before)) return true;
    // The pair "ch" is the exception to the h in the list above: "rechnen" has c before h and
    // gives "rechnet", while "wohnen" has o there and gives "wohnt".
    return before == u'h' && verb.size() >= 5 && verb.at(verb.size() - 5) == u'c';
}

namespace {

// Auxiliary rows by person 1-6.
using PersonRow = const char16_t* const[6];
PersonRow kHabenPresent = {u"habe", u"hast", u"hat", u"haben", u"habt", u"haben"};
PersonRow kHabenPast = {u"hatte", u"hattest", u"hatte", u"hatten", u"hattet", u"hatten"};
PersonRow kSeinPresent = {u"bin", u"bist", u"ist", u"sind", u"seid", u"sind"};
PersonRow kSeinPast = {u"war", u"warst", u"war", u"waren", u"wart", u"waren"};
PersonRow kWerdenPresent = {u"werde", u"wirst", u"wird", u"werden", u"werdet", u"werden"};
PersonRow kWuerde = {u"würde", u"würdest", u"würde", u"würden", u"würdet", u"würden"};
PersonRow kHabenSubjunctive2 = {u"hätte", u"hättest", u"hätte", u"hätten", u"hättet", u"hätten"};
PersonRow kSeinSubjunctive2 = {u"wäre", u"wärst", u"wäre", u"wären", u"wärt", u"wären"};

// Subjunctive rows by person: 13, 2, 13, 46, 5, 46.
constexpr int kSubjunctiveOffset[6] = {0, 1, 0, 2, 3, 2};

// The person must be 1 to 6, since the index is not checked here; selectVerbForm brings it into
// that range before calling.
QString personForm(PersonRow& row, int person) {
    return QString::fromUtf16(row[person - 1]);
}

// A rule list applied to a form that exists; an absent form stays absent.
QString derive(const QString& form, const QString& rules) {
    // Several rule lists end in an item with an empty ending, such as "=st", which fits any text.
    // Without this test a missing past form would come out as the bare ending "st".
    return form.isEmpty() ? QString() : applyOrKeep(form, rules);
}

// The perfect auxiliary of a parsed verb: 1 sein, 2 haben, 0 none.
int perfectAuxiliary(const TOdmianaCzasDeuInfo& info) {
    // A result of 0 makes selectVerbForm fall back on a form without an auxiliary, for example the
    // simple past in place of the perfect.
    if (info.PerfectWithSein) return 1;
    if (info.PerfectWithHaben) return 2;
    return 0;
}

// A parsed verb: the arguments it was parsed from, ParseGermanVerb's result and its outputs.
struct ParsedVerb {
    QString lemma;
    QString code;
    // Stays -1 until a parse has run, so an object made by the default constructor does not look
    // like a success.
    int result = -1;
    ConjugationTable table;
    TOdmianaCzasDeuInfo info;

    ParsedVerb() = default;
    // Parses at once and fills the whole table, so later reads change nothing and one object can
    // serve several threads.
    ParsedVerb(const QString& l, const QString& c) : lemma(l), code(c) {
        result = ParseGermanVerb(lemma, code, table, info);
    }
};

// The auxiliary of the passive, parsed once and then only read.
const ParsedVerb& passiveAuxiliary(bool withSein) {
    // Function statics are initialised once even when several threads arrive together. In the code
    // "52s" the 5 is the irregular class, the 2 the participle marker, and the s selects "sein"
    // for the perfect, as in "ist gesagt worden".
    static const ParsedVerb sein(u"sein"_s, u"52s"_s);
    static const ParsedVerb werden(u"werden"_s, u"52s"_s);
    return withSein ? sein : werden;
}

// A verb parsed for one thread: its rows are computed as the thread asks for them.
struct LazilyParsedVerb {
    int result = -1;
    TOdmianaCzasDeuInfo info;
    // Mutable because callers hold the verb by const reference, yet asking for a row may compute
    // and store it.
    mutable TGermanVerbRows rows;
};

// The verb parsed from these arguments. A text asks for the forms of its verbs again and again, in other
// persons and tenses than before, so each thread keeps the verbs it parsed (up to 1,024: a text of 20,000
// words names nearly a thousand verbs) and starts afresh when that many are kept. The rows belong to the
// calling thread alone and need no lock. The reference stays valid until this thread asks for another verb.
const LazilyParsedVerb& recentlyParsedVerb(const QString& lemma, const QString& code) {
    thread_local TRecentParses<LazilyParsedVerb, 1024> kept;
    // The lambda fills the entry for a verb that is not kept yet. A failed parse is reported
    // through `result`, so callers have to test it before they read rows.
    return kept.get(lemma, code, [](const QString& l, const QString& c, LazilyParsedVerb& verb) {
        verb.result = verb.rows.Parse(l, c, verb.info);
    });
}

} // namespace

// Returns 0 on success, 1 for an empty lemma and 3 for a code that does not begin with 4, 5, 8 or
// 9. After a failure Row() gives empty pairs, but info still holds the lemma and code as read.
int TGermanVerbRows::Parse(const QString& lemma, const QString& code, TOdmianaCzasDeuInfo& info) {
    // A fresh object (the usual case) has nothing to forget.
    if (Parsed || IrregularLookedUp || FormDone.any() || RowDone.any()) *this = TGermanVerbRows{};
    info = TOdmianaCzasDeuInfo{};
    info.GivenLemma = lemma;
    info.Lemma = withoutHomonymNumber(lemma.trimmed());
    info.Code = code.trimmed();
    info.Available.set();

    QString verb = info.Lemma;
    QString phrase;
    // The last blank divides the words, so "in Verlegenheit bringen" becomes the phrase "in
    // Verlegenheit" and the verb "bringen".
    const qsizetype blank = verb.lastIndexOf(u' ');
    if (blank >= 0) {
        phrase = verb.left(blank).trimmed();
        verb = verb.mid(blank + 1);
    }

    const QString& c = info.Code;
    if (info.Lemma.isEmpty()) return 1;
    if (c.isEmpty() || !QStringView(u"4589").contains(c.at(0))) return 3;
    const QChar cls = c.at(0);
    // The marker is the digit after the class, or 1 when no digit stands there. It decides whether
    // a regular past participle takes "ge", see VerbPp in form().
    Marker = c.size() > 1 && c.at(1).isDigit() ? c.at(1).digitValue() : 1;
    const QString rest = c.mid(1);
    // Letters after the class digit choose the perfect auxiliary: "52s" gives "sein", "42" gives
    // "haben" and "42n" gives none. With both letters present, s wins.
    info.PerfectWithSein = rest.contains(u's');
    info.PerfectWithHaben = !info.PerfectWithSein && !rest.contains(u'n');

    E = EInsertion(verb);
    QString prefix;
    // Classes 8 and 9 are the separable ones. "anfangen" is stored as prefix "an" and verb
    // "fangen"; when no prefix splits off, the verb stays whole.
    if (cls == u'8' || cls == u'9') {
        QString split;
        if (SplitGermanSeparablePrefix(verb, prefix, split)) verb = split;
    }
    Verb = verb;
    Prefix = prefix;
    Phrase = phrase;
    Code = c;
    Class = cls;
    // Set last, on the success path alone; Row() relies on it to tell a parsed verb from a failed
    // one.
    Parsed = true;
    return 0;
}

// Looks the verb up at most once per parse, and without its separable prefix, so "anfangen" is
// looked up as "fangen".
void TGermanVerbRows::lookUpIrregular() {
    if (IrregularLookedUp) return;
    IrregularLookedUp = true;
    LookUpGermanIrregularVerb(Verb, Code, P2, P3, Imperative, Past, Subjunctive2, Participle);
}

// The form of one row from the verb alone; the rows a form is derived from are computed first.
const QString& TGermanVerbRows::form(int row) {
    // Rows may call form() for the row they build on, such as the past plural for the first
    // person. FormDone is set only at the end, so two rows that built on each other would recurse
    // without end; keep these dependencies free of circles.
    if (FormDone[row]) return Forms[row];
    const QString& v = Verb;
    const bool irregular = Class == u'5' || Class == u'9';
    const bool separable = Class == u'8' || Class == u'9';
    const bool e = E;
    if (irregular) lookUpIrregular();
    // In the order of the inflected participle rows (e, en, er, es, em), which index this array by
    // their distance from the base row.
    static const char16_t* const endings[5] = {u"e", u"en", u"er", u"es", u"em"};

    QString f;
    switch (row) {
    case VerbInf: f = v; break;
    // Holds the split-off order "fangen an" and stays empty for a verb without a prefix. The next
    // row does the same for a phrase, "fahren Rad".
    case VerbInfPor:
        if (!Prefix.isEmpty()) f = v + u' ' + Prefix;
        break;
    case VerbInfZwrot:
        if (!Phrase.isEmpty()) f = v + u' ' + Phrase;
        break;

    // Present.
    case VerbPresent1:
        // The first matching item wins, so the special verbs must stand before "en=e"; otherwise
        // "können" would give "könne" instead of "kann". In the regular list "sammeln" does not
        // end in "en" and reaches "eln=ele".
        f = irregular ? applyOrKeep(v, u"sein=bin,können=kann,mögen=mag,wollen=will,sollen=soll,"
                                       u"müssen=muss,dürfen=darf,wissen=weiß,tun=tue,en=e"_s)
                      : applyOrKeep(v, u"en=e,eln=ele,ern=ere,erln=erle"_s);
        break;
    // A stem ending in s, ss, x, z or ß absorbs the s of the ending: "reisen" gives "reist" and
    // "tanzen" gives "tanzt". Other verbs take the linking e where E is set ("arbeitest") or plain
    // st ("sagst", "sammelst").
    case VerbPresent1 + 1:
        if (irregular)
            f = P2;
        else if (!apply(v, u"ssen=sst,sen=st,xen=xt,zen=zt,ßen=ßt"_s, f))
            f = applyOrKeep(v, e ? u"en=est"_s : u"en=st,n=st"_s);
        break;
    case VerbPresent1 + 2:
        f = irregular ? P3 : applyOrKeep(v, e ? u"en=et"_s : u"ssen=sst,en=t,n=t"_s);
        break;
    case VerbPresent1 + 3: f = applyOrKeep(v, u"sein=sind"_s); break;
    case VerbPresent1 + 5: f = form(VerbPresent1 + 3); break;
    // Comes from the infinitive for irregular verbs too, because their vowel change stays out of
    // this person: "ihr fahrt" beside "er fährt".
    case VerbPresent1 + 4:
        if (!apply(v, u"sein=seid"_s, f)) f = applyOrKeep(v, e ? u"en=et"_s : u"ssen=sst,en=t,n=t"_s);
        break;

    // Past.
    case VerbPast1: f = irregular ? Past : applyOrKeep(v, e ? u"en=ete"_s : u"ssen=sste,en=te,n=te"_s); break;
    case VerbPast1 + 2: f = form(VerbPast1); break;
    // Rules for "iß" and "oß" must precede the one for plain "ß": "goß" gives "gossest" but "saß"
    // gives "saßest". The item with the empty ending catches the rest, "ging" to "gingst" and
    // "machte" to "machtest".
    case VerbPast1 + 1: f = derive(form(VerbPast1), u"s=sest,iß=issest,oß=ossest,ß=ßest,=st"_s); break;
    case VerbPast1 + 3: f = derive(form(VerbPast1), u"iß=issen,oß=ossen,ß=ßen,e=en,=en"_s); break;
    case VerbPast1 + 5: f = form(VerbPast1 + 3); break;
    // A past form ending in d or t needs an e before the ending: "fand" gives "fandet", whereas
    // "ging" gives "gingt".
    case VerbPast1 + 4: f = derive(form(VerbPast1), u"d=det,t=tet,=t"_s); break;

    // Subjunctive I and II.
    case VerbKp13: f = applyOrKeep(v, u"sein=sei,en=e,n=e"_s); break;
    // In these four lists "en" has to be tried before "n": "sagen" gives "sagest", but the shorter
    // rule would leave "sageest". The "n" rule serves verbs such as "sammeln".
    case VerbKp2: f = applyOrKeep(v, u"sein=seiest,en=est,n=est"_s); break;
    case VerbKp46: f = applyOrKeep(v, u"sein=seien,en=en,n=n"_s); break;
    case VerbKp5: f = applyOrKeep(v, u"sein=seiet,en=et,n=et"_s); break;
    // A regular verb reuses its past here, "sagte". The endings added are st, n and t without a
    // vowel, so the base has to bring its own e: "wäre" gives "wärest", "wären" and "wäret".
    case VerbKi13:
    case VerbKi2:
    case VerbKi46:
    case VerbKi5: {
        const QString& k = irregular ? Subjunctive2 : form(VerbPast1);
        if (k.isEmpty()) break;
        if (row == VerbKi13)
            f = k;
        else if (row == VerbKi2)
            f = k + u"st"_s;
        else
            f = k + (row == VerbKi46 ? u'n' : u't');
        break;
    }

    // Imperative.
    case VerbIvSI: f = irregular ? Imperative : applyOrKeep(v, u"en=e,n=e"_s); break;
    case VerbIvSII:
        // An irregular verb with the linking e keeps the final e ("finde"), the others drop it
        // ("komme" gives "komm").
        if (irregular) {
            const QString shortForm = derive(form(VerbIvSI), u"sse=ss"_s);
            f = e ? shortForm : derive(shortForm, u"e="_s);
        } else {
            f = derive(form(VerbIvSI), u"sse=ss,e="_s);
        }
        break;
    case VerbIvPl:
        if (!apply(v, u"sein=seid"_s, f)) f = form(VerbPresent1 + 4);
        break;

    // Participles.
    case VerbPartI: f = applyOrKeep(v, u"tun=tuend,sein=seiend,n=nd"_s); break;
    case VerbPp:
        if (irregular) {
            f = Participle;
        } else {
            // Marker 1 leaves the base bare and marker 2 forces "ge", even where the verb looks
            // prefixed: "beten" gives "gebetet". With another marker the letters decide, so
            // "besuchen" gives "besucht", "studieren" gives "studiert" and "sagen" gives "gesagt".
            // A separable prefix is absent here and is put in front by Row(): "gemacht" becomes
            // "angemacht".
            const QString base = applyOrKeep(v, e ? u"en=et"_s : u"ssen=sst,en=t,n=t"_s);
            if (Marker == 1)
                f = base;
            else if (Marker == 2)
                f = u"ge"_s + base;
            else if (startsWithAny(base, GermanInseparablePrefixes) || v.endsWith(u"ieren", Qt::CaseInsensitive))
                f = base;
            else
                f = u"ge"_s + base;
        }
        break;
    case VerbPartI + 1:
    case VerbPartI + 2:
    case VerbPartI + 3:
    case VerbPartI + 4:
    case VerbPartI + 5: f = plusEnding(form(VerbPartI), endings[row - VerbPartI - 1]); break;
    case VerbPp + 1:
    case VerbPp + 2:
    case VerbPp + 3:
    case VerbPp + 4:
    case VerbPp + 5: {
        const QString& participle = form(VerbPp);
        // Without this test a verb lacking a participle would get rows made of the bare endings.
        if (!participle.isEmpty()) f = plusEnding(participle, endings[row - VerbPp - 1]);
        break;
    }

    // Infinitive and participle with "zu", written together after a separable prefix ("anzufangen").
    case VerbInfZu: f = (separable ? u"zu"_s : u"zu "_s) + v; break;
    // For a separable verb this gives "zufangend", and Row() completes it to "anzufangend".
    case VerbPartZu: f = (separable ? u"zu"_s : u"zu "_s) + form(VerbPartI); break;

    // Conditional.
    case VerbKond13: f = u"würde "_s + Prefix + v; break;
    // The prefix is put in here because Row() can only add it at the very front or the very end,
    // and "würdest anfangen" needs it in the middle.
    case VerbKond2: f = u"würdest "_s + Prefix + v; break;
    case VerbKond46: f = u"würden "_s + Prefix + v; break;
    case VerbKond5: f = u"würdet "_s + Prefix + v; break;
    default: break;
    }
    Forms[row] = std::move(f);
    // An empty form is marked as done as well, so a form the verb lacks is not worked out again.
    FormDone.set(row);
    return Forms[row];
}

// Gives a row in both orders: joined "anfange" and split "fange an". A form the verb does not have
// leaves both texts empty.
const TConjugationRow& TGermanVerbRows::Row(int row) {
    TConjugationRow& out = Rows[row];
    if (RowDone[row]) return out;
    // The mark is set even when nothing has been parsed; Parse sees it and resets the object, so
    // an early call does not leave the row empty for good.
    RowDone.set(row);
    if (!Parsed) return out;
    const QString& f = form(row);
    if (f.isEmpty()) return out;
    const QString& prefix = Prefix;
    const QString& phrase = Phrase;
    // The two orders, then the words of a phrase around them. The conditional and "infpor" rows already
    // hold the prefix.
    if (prefix.isEmpty() || (row >= VerbKond13 && row <= VerbInfPor))
        out = {f, f};
    else
        out = {prefix + f, f + u' ' + prefix};
    // VerbInfZwrot is left out because form() has already put the phrase into it.
    if (!phrase.isEmpty() && row != VerbInfZwrot) {
        // The phrase stands before the non-finite forms ("Rad gefahren", "in Verlegenheit zu bringen",
        // "würde Rad fahren") and after the finite verb, before a split-off prefix ("fährt Rad",
        // "fängt mit der Arbeit an").
        if (row >= VerbKond13 && row <= VerbKond5) {
            // The phrase goes behind the first word: in "würde fahren" the blank is at 5, and
            // inserting "Rad " at 6 gives "würde Rad fahren".
            const qsizetype blank = out.JoinedOrder.indexOf(u' ');
            out.JoinedOrder.insert(blank + 1, phrase + u' ');
        } else {
            out.JoinedOrder = phrase + u' ' + out.JoinedOrder;
        }
        // "fährt" has no blank and gets the phrase at its end. In "fängt an" the phrase goes in at
        // the blank, between verb and prefix. The joined order has to be finished by now, because
        // the conditional rows copy it.
        const qsizetype blank = out.SplitOrder.indexOf(u' ');
        if (row >= VerbKond13 && row <= VerbInfPor)
            out.SplitOrder = out.JoinedOrder;
        else if (blank < 0)
            out.SplitOrder += u' ' + phrase;
        else
            out.SplitOrder.insert(blank, u' ' + phrase);
    }
    return out;
}

// Computes each row at once for callers that want the whole table. The table is emptied first, so
// a failed parse leaves no rows of an earlier verb in it.
int ParseGermanVerb(const QString& lemma, const QString& code, ConjugationTable& table,
                    TOdmianaCzasDeuInfo& info) {
    TGermanVerbRows rows;
    const int result = rows.Parse(lemma, code, info);
    table = ConjugationTable{};
    if (result != 0) return result;
    for (int row = 0; row < VerbRowCount; ++row)
        table[row] = rows.Row(row);
    return 0;
}

namespace {

// SelectGermanVerbForm over any source of rows: rowOf(r) gives row r of the verb's table.
template <typename RowOf>
TDeuCzasRozbior selectVerbForm(RowOf&& rowOf, const TOdmianaCzasDeuInfo& info, int formKind, int voice,
                               int person, int grammaticalCase, int number, int gender, int articleKind,
                               int degree, int negation, bool predicative) {
    // Values out of range are replaced rather than refused: the case becomes nominative, the
    // number singular, the person 3, article kind and degree 0.
    const int k = grammaticalCase >= 1 && grammaticalCase <= 4 ? grammaticalCase : 1;
    const int n = number == 2 ? 2 : 1;
    // Column 4 is the plural. Number 2 selects it whatever the gender, and so does gender 0; other
    // genders outside 1 to 4 fall back to 1.
    const int column = gender == 0 || n == 2 ? 4 : (gender >= 1 && gender <= 4 ? gender : 1);
    const int p = person >= 1 && person <= 6 ? person : 3;
    if (articleKind < 0 || articleKind > 2) articleKind = 0;
    if (degree < 0 || degree > 2) degree = 0;

    // Kinds 1 to 5 have a finite verb that leaves its prefix behind ("fange an"); the other kinds
    // take the joined order, as in "angefangen".
    const bool split = formKind >= 1 && formKind <= 5;
    auto row = [&](int index) -> const QString& {
        const TConjugationRow& r = rowOf(index);
        return split ? r.SplitOrder : r.JoinedOrder;
    };
    const int aux = perfectAuxiliary(info);

    TDeuCzasRozbior f;
    switch (formKind) {
    case 0: f.MainForm = row(VerbInf); break;
    case 1: f.MainForm = row(VerbPresent1 + p - 1); break;
    case 2: f.MainForm = row(VerbPast1 + p - 1); break;
    // Persons without an imperative of their own borrow subjunctive I: 4 and 6 take the plural
    // form, 1 and 3 the singular.
    case 3:
        // " wir" follows the verb once (step below), after any prefix is split off: "fangen wir an".
        if (p == 2)
            f.MainForm = row(VerbIvSI);
        else if (p == 5)
            f.MainForm = row(VerbPresent1 + 4);
        else if (p == 4 || p == 6)
            f.MainForm = row(VerbKp46);
        else
            f.MainForm = row(VerbKp13);
        break;
    // The subjunctive has four rows for six persons. Person 6 has offset 2 and lands on VerbKp46,
    // person 5 has offset 3 and lands on VerbKp5.
    case 4: f.MainForm = row(VerbKp13 + kSubjunctiveOffset[p - 1]); break;
    case 5: f.MainForm = row(VerbKi13 + kSubjunctiveOffset[p - 1]); break;
    case 6:
    case 61:
        if (aux == 0) {
            f.MainForm = row(VerbPast1 + p - 1);
        } else {
            f.Auxiliary = personForm(aux == 1 ? kSeinPresent : kHabenPresent, p);
            f.MainForm = row(VerbPp);
        }
        break;
    case 7:
    case 71:
    case 72:
        if (aux == 0) {
            f.MainForm = row(VerbPast1 + p - 1);
        } else {
            f.Auxiliary = personForm(aux == 1 ? kSeinPast : kHabenPast, p);
            // Kind 72 keeps the infinitive after the auxiliary, where 7 and 71 take the
            // participle.
            f.MainForm = row(formKind == 72 ? VerbInf : VerbPp);
        }
        break;
    case 12:
        // Subjunctive pluperfect: "hätte gesagt", "wäre gegangen".
        if (aux == 0) {
            f.MainForm = row(VerbKi13 + kSubjunctiveOffset[p - 1]);
        } else {
            f.Auxiliary = personForm(aux == 1 ? kSeinSubjunctive2 : kHabenSubjunctive2, p);
            f.MainForm = row(VerbPp);
        }
        break;
    case 8:
        f.Auxiliary = personForm(kWerdenPresent, p);
        f.MainForm = row(VerbInf);
        break;
    case 10:
        f.Auxiliary = personForm(kWuerde, p);
        f.MainForm = row(VerbInf);
        break;
    case 15:
        f.Auxiliary = personForm(kWuerde, p);
        // The main form holds two words here, participle and infinitive: "würde" with "gesagt
        // haben" or "gegangen sein".
        f.MainForm = aux == 0 ? row(VerbInf) : row(VerbPp) + (aux == 1 ? u" sein"_s : u" haben"_s);
        break;
    case 17: f.MainForm = row(VerbInf); break;
    case 19: f.MainForm = row(VerbInfZu); break;
    case 25:
    case 30: {
        // Kind 25 is the past participle, 30 the present one. A comparative or superlative goes
        // through the adjective declension. The positive reads a ready row, which requires the
        // index from GermanAdjectiveEnding to follow the order e, en, er, es, em.
        const int base = formKind == 25 ? VerbPp : VerbPartI;
        const QString participle = row(base);
        if (degree == 1 || degree == 2)
            f.MainForm = DeclineGermanAdjective(participle, u"7"_s, k, n, column, articleKind, degree,
                                                predicative, false);
        else if (predicative)
            f.MainForm = participle;
        else
            f.MainForm = row(base + 1 + GermanAdjectiveEnding(articleKind, k, column));
        break;
    }
    case 31: f.MainForm = DeriveGermanAgentNoun(row(VerbInf)); break;
    case 33: f.MainForm = DeriveGermanBarAdjective(row(VerbInf), row(VerbPresent1 + 1)); break;
    case 34: f.MainForm = DeriveGermanAbstractNoun(row(VerbInf)); break;
    case 35:
        // Code "33" makes a neuter noun of class 3, as in "Gesagtsein". Kind 50 does the same with
        // the infinitive.
        f.MainForm = DeclineGermanNoun(capitalized(row(VerbPp)) + u"sein"_s, u"33"_s, k, n, column,
                                       articleKind, false);
        break;
    case 50:
        f.MainForm = DeclineGermanNoun(capitalized(info.Lemma), u"33"_s, k, n, column, articleKind, false);
        break;
    case 62:
    case 63:
        if (aux == 0) {
            f.MainForm = row(VerbInf);
        } else {
            const QString verb = aux == 1 ? u"sein"_s : u"haben"_s;
            f.Auxiliary = formKind == 62 ? u"zu "_s + verb : verb;
            f.MainForm = row(VerbPp);
        }
        break;
    // An unknown kind returns with its parts empty, before "nicht" could be added to nothing.
    default: return f;
    }

    // As an auxiliary of the passive, "werden" has the participle "worden": "ist gesagt worden"
    // beside the full verb in "ist geworden".
    if ((voice == 2 || voice == 3) && f.MainForm == u"geworden") f.MainForm = QStringLiteral("worden");
    if (split) {
        // The finite verb is the first word; a split-off prefix and the words of a phrase trail.
        const qsizetype blank = f.MainForm.indexOf(u' ');
        // "fange an" is cut into main form "fange" and trailing part "an", which lets "nicht"
        // stand between them. The rest must be copied before the main form is truncated.
        if (blank >= 0) {
            f.TrailingPart = f.MainForm.mid(blank + 1);
            f.MainForm.truncate(blank);
        }
    }
    if (formKind == 3 && p == 4) f.MainForm += u" wir"_s;
    // Runs before the negation, so that "nicht" is put in front and the middle reads "nicht
    // soeben".
    if (formKind == 61 || formKind == 71) f.MiddlePart = (u"soeben "_s + f.MiddlePart).trimmed();
    if (negation > 0 && negation != 5 && negation != 6) {
        // With a finite verb or an auxiliary the word goes into the middle part ("sagt nicht",
        // "hat nicht gesagt"); before the remaining kinds it stands directly in front, as in
        // "nicht gesagt".
        const bool middle = (formKind >= 1 && formKind <= 16) || formKind == 61 || formKind == 62 ||
                            formKind == 71 || formKind == 72;
        if (middle)
            f.MiddlePart = (u"nicht "_s + f.MiddlePart).trimmed();
        else
            f.MainForm = u"nicht "_s + f.MainForm;
    }
    return f;
}

} // namespace

// Works on a table already filled by ParseGermanVerb; table and info must come from the same
// successful parse, since lemma and code are not consulted.
TDeuCzasRozbior SelectGermanVerbForm(const QString& lemma, const QString& code, const ConjugationTable& table,
                                     const TOdmianaCzasDeuInfo& info, int formKind, int voice, int person,
                                     int grammaticalCase, int number, int gender, int articleKind, int degree,
                                     int negation, bool predicative) {
    Q_UNUSED(lemma);
    Q_UNUSED(code);
    return selectVerbForm([&table](int index) -> const TConjugationRow& { return table[index]; }, info,
                          formKind, voice, person, grammaticalCase, number, gender, articleKind, degree,
                          negation, predicative);
}

namespace {

// Builds an active form straight from the verb's rows. For voice 2 or 3 it takes the verb's
// participle and conjugates "werden" or "sein" in the requested kind around it.
TDeuCzasRozbior buildVerbForm(const QString& lemma, const QString& code, int formKind, int voice, int person,
                              int grammaticalCase, int number, int gender, int articleKind, int degree,
                              int negation, bool predicative) {
    const bool passive = voice == 2 || voice == 3;
    QString participle;
    if (passive && isAdjectiveCode(code)) {
        // An adjective rendering ("besorgt") is the participle itself.
        participle = lemma.trimmed();
        // These two go with "sein" even when voice 2 was asked for, so the change has to come
        // before the auxiliary is chosen below.
        if (participle == u"besorgt" || participle == u"überzeugt") voice = 3;
    } else {
        const LazilyParsedVerb& verb = recentlyParsedVerb(lemma, code);
        // When the lemma or code cannot be parsed, the lemma itself is handed back in place of a
        // form.
        if (verb.result != 0) return {{}, lemma, {}, {}};
        auto rowOf = [&verb](int index) -> const TConjugationRow& { return verb.rows.Row(index); };
        if (!passive)
            return selectVerbForm(rowOf, verb.info, formKind, voice, person, grammaticalCase, number, gender,
                                  articleKind, degree, negation, predicative);
        // The negation goes with the auxiliary, not with the participle.
        participle = selectVerbForm(rowOf, verb.info, 25, voice, person, grammaticalCase, number, gender,
                                    articleKind, 0, 0, true)
                         .MainForm;
    }

    const ParsedVerb& auxiliary = passiveAuxiliary(voice == 3);
    // Kind 10 is built as kind 5 here, because the subjunctive II of "werden" is itself "würde":
    // the result is "würde gesagt", without a second "werden".
    TDeuCzasRozbior f = SelectGermanVerbForm(auxiliary.lemma, auxiliary.code, auxiliary.table, auxiliary.info,
                                             formKind == 10 ? 5 : formKind, voice, person, grammaticalCase,
                                             number, gender, articleKind, degree, negation, predicative);
    // A one-word auxiliary form arrives as the main form and is moved to the front, so the middle
    // part falls before the participle: "wird", "nicht", "gesagt". Otherwise the participle goes
    // before the auxiliary's own main form, as in "ist" with "gesagt worden".
    if (f.Auxiliary.isEmpty()) {
        f.Auxiliary = f.MainForm;
        f.MainForm = participle;
    } else {
        f.MainForm = (participle + u' ' + f.MainForm).trimmed();
    }
    return f;
}

} // namespace

TDeuCzasRozbior BuildGermanVerbForm(const QString& lemma, const QString& code, int formKind, int voice,
                                    int person, int grammaticalCase, int number, int gender, int articleKind,
                                    int degree, int negation, bool predicative) {
    using Memo = TFormMemo<TDeuCzasRozbior, 10>;
    thread_local Memo memo;
    // Case, number, gender, article kind, degree and the predicative flag shape only the participles and
    // the nouns made from the verb (kinds 25, 30, 35 and 50, see selectVerbForm; a passive takes its
    // participle uninflected): the other kinds are kept once for all their values.
    const bool declined = formKind == 25 || formKind == 30 || formKind == 35 || formKind == 50;
    // Holds the ten values the memo type is declared for. An argument that affects the result must
    // be part of this key, or a form kept for other values would be returned.
    const Memo::Key key{lemma,
                        code,
                        {formKind, voice, person, declined ? grammaticalCase : 0, declined ? number : 0,
                         declined ? gender : 0, declined ? articleKind : 0, declined ? degree : 0, negation,
                         declined && predicative}};
    return memo.get(key, [&] {
        return buildVerbForm(lemma, code, formKind, voice, person, grammaticalCase, number, gender, articleKind,
                             degree, negation, predicative);
    });
}

// With an auxiliary the order is auxiliary, middle, main form ("hat nicht gesagt"). Without one
// the main form leads and the split-off words close: "fängt nicht an". Empty parts are skipped so
// that no double blanks appear.
QString JoinGermanVerbForm(const TDeuCzasRozbior& form) {
    QStringList parts;
    auto add = [&parts](const QString& part) {
        if (!part.isEmpty()) parts.append(part);
    };
    if (!form.Auxiliary.isEmpty()) {
        add(form.Auxiliary);
        add(form.MiddlePart);
        add(form.MainForm);
    } else {
        add(form.MainForm);
        add(form.MiddlePart);
        add(form.TrailingPart);
    }
    return parts.join(u' ');
}

QString GenerateGermanVerbText(const QString& lemma, const QString& code, int formKind, int voice, int person,
                               int grammaticalCase, int number, int gender, int articleKind, int degree,
                               int negation, bool predicative) {
    return JoinGermanVerbForm(BuildGermanVerbForm(lemma, code, formKind, voice, person, grammaticalCase,
                                                  number, gender, articleKind, degree, negation,
                                                  predicative));
}

// Reads the caller's table and bypasses the memo. It does not assemble a passive; that is done in
// BuildGermanVerbForm.
QString GermanVerbFormText(const QString& lemma, const QString& code, const ConjugationTable& table,
                           const TOdmianaCzasDeuInfo& info, int formKind, int voice, int person,
                           int grammaticalCase, int number, int gender, int articleKind, int degree,
                           int negation, bool predicative) {
    return JoinGermanVerbForm(SelectGermanVerbForm(lemma, code, table, info, formKind, voice, person,
                                                   grammaticalCase, number, gender, articleKind, degree,
                                                   negation, predicative));
}

// Rewrites the infinitive's ending: "sammeln" gives "Sammler", "wandern" gives "Wanderer",
// "lehren" gives "Lehrer". An infinitive with none of these endings yields no noun.
QString DeriveGermanAgentNoun(const QString& infinitive) {
    return capitalized(applyOrEmpty(infinitive, u"eln=ler,ern=erer,en=er,un=uer"_s));
}

QString DeriveGermanBarAdjective(const QString& infinitive, const QString& presentSecondPerson) {
    // One-word adjectives are made only for a consonant before "nen". "lernen" has the second
    // person "lernst", which does not end in "est", so the infinitive's own ending is replaced and
    // gives "lernbar". Other verbs get the paraphrase "zu machen möglich".
    if (infinitive.size() >= 4 && infinitive.endsWith(u"nen", Qt::CaseInsensitive) &&
        isConsonant(infinitive.at(infinitive.size() - 4))) {
        QString result;
        if (apply(presentSecondPerson, u"est=enbar"_s, result)) return result;
        return applyOrKeep(infinitive, u"en=bar,n=bar"_s);
    }
    return u"zu "_s + infinitive + u" möglich"_s;
}

} // namespace wf
