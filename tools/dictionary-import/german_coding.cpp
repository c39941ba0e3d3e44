/*
 * Finds inflection codes for German nouns, verbs and adjectives by trial: candidate codes go to
 * the morphology generators, and the first whose forms equal those from the lexicon is taken.
 * Without usable forms, rules on endings, syllables and word lists supply a code. Nouns have a
 * separate function for each way, while verbs and adjectives run both within one call. The order
 * of candidates matters, since different codes can generate the same forms.
 */
#include "tools/dictionary-import/german_coding.h"

#include "morphology/german_adjective.h"
#include "morphology/german_noun.h"
#include "morphology/german_verb.h"

#include <QSet>
#include <QStringList>

namespace wf {

using namespace Qt::Literals::StringLiterals;

namespace {

bool isVowel(QChar c) {
    static const QString vowels = QStringLiteral("aeiouyäöüAEIOUYÄÖÜ");
    return vowels.contains(c);
}

QString lastWord(const QString& text) {
    const qsizetype blank = text.lastIndexOf(u' ');
    return blank < 0 ? text : text.mid(blank + 1);
}

bool endsWithAny(const QString& word, std::initializer_list<const char16_t*> endings) {
    for (const char16_t* e : endings)
        if (word.endsWith(QStringView(e))) return true;
    return false;
}

bool endsInSibilant(const QString& w) {
    return endsWithAny(w, {u"s", u"ß", u"x", u"z", u"sch", u"tz"});
}

// Masculine nouns in -e with the genitive in -ns.
bool takesGenitiveNs(const QString& lower) {
    // Expects lower case, so that "Name" itself matches as well as "Vorname".
    return endsWithAny(lower, {u"name", u"gedanke", u"glaube", u"buchstabe", u"friede", u"funke", u"wille",
                               u"same", u"haufe"});
}

// Weak masculine nouns that do not end in -e.
bool isListedWeak(const QString& word) {
    static const QSet<QString> words = {
        u"Mensch"_s,   u"Held"_s,     u"Bär"_s,      u"Fürst"_s,     u"Graf"_s,    u"Prinz"_s,
        u"Bub"_s,      u"Narr"_s,     u"Hirt"_s,     u"Christ"_s,    u"Fink"_s,    u"Spatz"_s,
        u"Zar"_s,      u"Kamerad"_s,  u"Barbar"_s,   u"Rebell"_s,    u"Husar"_s,   u"Bandit"_s,
        u"Tyrann"_s,   u"Vagabund"_s, u"Oberst"_s,   u"Steinmetz"_s, u"Chirurg"_s, u"Despot"_s,
        u"Pilot"_s,    u"Planet"_s,   u"Poet"_s,     u"Prophet"_s,   u"Idiot"_s,   u"Patriot"_s,
        u"Favorit"_s,  u"Untertan"_s, u"Katholik"_s, u"Philosoph"_s, u"Monarch"_s, u"Graph"_s,
        u"Astronom"_s, u"Ökonom"_s,   u"Architekt"_s};
    return words.contains(word);
}

// The listed weak masculines and the suffixes of weak nouns of several syllables.
bool isWeakMasculine(const QString& word) {
    if (isListedWeak(word)) return true;
    // One-syllable words are kept from the suffix test: "Rat" ends in "at" and "Gast" in "ast",
    // yet both are strong. The list is asked first because weak nouns such as "Held" have one
    // syllable too.
    if (CountGermanSyllables(word) < 2) return false;
    return endsWithAny(word, {u"ent", u"ant", u"ist", u"at", u"ot", u"it", u"et", u"ograf", u"ograph",
                              u"soph", u"naut", u"krat", u"ast", u"nom", u"urg", u"ad"});
}

// A foreign noun of several syllables in -us, -es, -is, -os ("Diabetes", "Kaktus", "Chaos"): its forms
// vary too much for a rule; without the lexicon's plural it is left undeclined rather than given
// "Diabetese".
bool isForeignInS(const QString& word) {
    // The syllable count keeps out "Haus" and "Kreis", and the "nis" test keeps out words such as
    // "Ergebnis", which have a rule of their own in DefaultGermanNounCode.
    return CountGermanSyllables(word) >= 2 && !word.endsWith(u"nis") &&
           endsWithAny(word, {u"us", u"es", u"is", u"os"});
}

// "Herr" and its compounds ("Bauherr"): dative and genitive in -n, plural in -en.
bool isHerr(const QString& word) {
    return word == u"Herr" || word.endsWith(u"herr");
}

// Lists the classes to try for a masculine or neuter noun, without the gender digit.
// GermanNounCodeFromPlural compares only the plural, which says nothing of the singular, so a
// class with a special singular must stand before the general one with the same plural. For
// "Mensch", "6" is tried ahead of "8".
QStringList mnCandidates(const QString& lemma, QChar gender) {
    const QString word = lastWord(lemma);
    const bool mono = CountGermanSyllables(word) <= 1;
    // After a sibilant the genitive takes -es, whatever the syllables ("Kongresses", "Aalspießes").
    const bool sib = endsInSibilant(word);
    const QString lower = word.toLower();
    QStringList c;
    // Ending and length choose the variant: "Kongress" starts with "12", "Tag" with "1" and
    // "Abend" with "13", in line with the "112", "11" and "113" that DefaultGermanNounCode gives
    // them.
    c << (sib    ? u"12"_s
          : mono ? u"1"_s
                 : u"13"_s)
      << (sib    ? u"14"_s
          : mono ? u"11"_s
                 : u"15"_s)
      << (sib    ? u"22"_s
          : mono ? u"2"_s
                 : u"23"_s)
      << (sib    ? u"24"_s
          : mono ? u"21"_s
                 : u"25"_s)
      << u"3"_s << u"31"_s << u"4"_s << u"42"_s;
    // Plural in -n: weak masculines in -e (or -ns), otherwise the mixed class.
    // Not after -ee: "See" is strong ("des Sees", "die Seen").
    if (gender == u'm' && word.endsWith(u'e') && !word.endsWith(u"ee"))
        c << (takesGenitiveNs(lower) ? u"91"_s : u"5"_s);
    c << u"7"_s;
    // Plural in -en.
    if (gender == u'm' && isHerr(word)) c << u"983"_s;
    if (gender == u'm' && isWeakMasculine(word)) c << u"6"_s;
    if (word.endsWith(u"or")) c << u"83"_s;
    if (gender == u'n' && lower.endsWith(u"herz")) c << u"92"_s;
    c << u"8"_s << u"16"_s << u"17"_s << u"26"_s << u"27"_s << u"46"_s << u"66"_s;
    // Foreign and irregular plurals.
    c << u"94"_s << u"93"_s << u"984"_s << u"96"_s << u"971"_s << u"941"_s << u"967"_s << u"954"_s << u"953"_s
      << u"956"_s << u"986"_s << u"951"_s << u"961"_s << u"981"_s << u"955"_s << u"974"_s << u"964"_s
      << u"952"_s << u"963"_s << u"975"_s << u"912"_s << u"976"_s << u"966"_s << u"972"_s << u"973"_s
      << u"985"_s << u"965"_s << u"993"_s << u"991"_s;
    return c;
}

QStringList fCandidates(const QString& lemma) {
    QStringList c;
    if (lastWord(lemma).endsWith(u"in")) c << u"1"_s;
    c << u"7"_s << u"31"_s << u"3"_s << u"41"_s << u"5"_s << u"36"_s << u"91"_s << u"4"_s << u"2"_s << u"21"_s
      << u"52"_s << u"26"_s << u"37"_s << u"96"_s << u"961"_s << u"962"_s << u"92"_s << u"93"_s << u"94"_s
      << u"95"_s << u"951"_s << u"952"_s;
    return c;
}

QChar genderDigit(QChar gender) {
    switch (gender.unicode()) {
    case u'm': return u'1';
    case u'f': return u'2';
    case u'n': return u'3';
    default: return u'0';
    }
}

} // namespace

int CountGermanSyllables(const QString& word) {
    // A vowel after a vowel opens a new syllable unless the two form a diphthong or a long vowel.
    static const QStringList joined = {u"au"_s, u"ei"_s, u"eu"_s, u"ie"_s, u"äu"_s, u"ai"_s,
                                       u"ay"_s, u"ey"_s, u"aa"_s, u"ee"_s, u"oo"_s};
    int count = 0;
    QChar previous;
    for (const QChar c : word) {
        const QChar lower = c.toLower();
        if (isVowel(lower)) {
            // A pair is used up once joined, so a third vowel starts afresh. In "Bauer" the a
            // counts, "au" is joined and clears `previous`, and the e counts again, giving 2.
            // "Radio" gives 3, since "io" is not in the list.
            if (previous.isNull() || !joined.contains(QString(previous) + lower)) ++count;
            previous = previous.isNull() ? lower : QChar();
        } else {
            previous = QChar();
        }
    }
    return count;
}

QString GermanNounCodeFromPlural(const QString& lemma, QChar gender, const QString& plural) {
    if (plural.isEmpty()) return {};
    const QStringList classes = gender == u'f' ? fCandidates(lemma) : mnCandidates(lemma, gender);
    const QChar digit = genderDigit(gender);
    for (const QString& cls : classes) {
        const QString code = digit + cls;
        NounForms forms;
        TOdmianaRzeczDeuInfo info;
        // A class may refuse the lemma; that rules out this class only, and the search goes on.
        if (ParseGermanNoun(lemma, code, forms, info) != GermanNounParsed) continue;
        if (forms.Slots[4].Main == plural) return code;
    }
    return {};
}

// Judges by the last word, testing special endings before general ones, so the order of the tests
// carries the result. The first digit of the code is the gender and the rest the class, as in
// GermanNounCodeFromPlural.
QString DefaultGermanNounCode(const QString& lemma, QChar gender, bool person) {
    const QString word = lastWord(lemma);
    const QString lower = word.toLower();
    const bool mono = CountGermanSyllables(word) <= 1;
    const bool sib = endsInSibilant(word);
    if (gender == u'f') {
        if (word.endsWith(u"in") && word.size() > 4) return QStringLiteral("21");
        if (word.endsWith(u"nis")) return QStringLiteral("236");
        return QStringLiteral("27");
    }
    if (gender == u'm') {
        // "Kaffee", "Tee": strong, plural in -s.
        if (word.endsWith(u"ee")) return QStringLiteral("14");
        if (word.endsWith(u'e')) return takesGenitiveNs(lower) ? QStringLiteral("191") : QStringLiteral("15");
        if (endsWithAny(word, {u"er", u"el", u"en"})) return QStringLiteral("13");
        // Has to come before isForeignInS, which also accepts -us: "Kapitalismus" gets "193",
        // while "Kaktus" goes on to "19".
        if (word.endsWith(u"ismus")) return QStringLiteral("193");
        if (word.endsWith(u"or")) return QStringLiteral("183");
        if (isHerr(word)) return QStringLiteral("1983");
        // The suffix alone is a weak sign, since "Monat" ends in "at" just like "Soldat". With
        // `person` false "Monat" goes on to "113", whereas a listed word such as "Planet" gets
        // "16" either way.
        if (isListedWeak(word) || (person && isWeakMasculine(word))) return QStringLiteral("16");
        if (isForeignInS(word)) return QStringLiteral("19");
        if (sib) return QStringLiteral("112");
        return mono ? QStringLiteral("11") : QStringLiteral("113");
    }
    if (gender == u'n') {
        if (endsWithAny(word, {u"chen", u"lein", u"er", u"el", u"en"})) return QStringLiteral("33");
        if (word.endsWith(u"um")) return QStringLiteral("394");
        if (word.endsWith(u"nis")) return QStringLiteral("316");
        // Goes before the plain -e rule: "Gebirge" gets "33", "Ende" gets "37".
        if (word.startsWith(u"Ge") && word.endsWith(u'e')) return QStringLiteral("33");
        // "Komitee", "Püree": plural in -s.
        if (word.endsWith(u"ee")) return QStringLiteral("34");
        if (word.endsWith(u'e')) return QStringLiteral("37");
        if (isForeignInS(word)) return QStringLiteral("39");
        if (sib) return QStringLiteral("312");
        return mono ? QStringLiteral("31") : QStringLiteral("313");
    }
    return QStringLiteral("03");
}

bool IsGermanAdjectivalNoun(const QString& lemma, QChar gender, const QString& plural) {
    if (plural.isEmpty()) return false;
    // "Beamter" loses its r and gains an n, giving "Beamten", which must be the plural. A noun
    // such as "Fehler", whose plural equals the singular, fails the comparison.
    if (gender == u'm') return lemma.endsWith(u"er") && plural == lemma.chopped(1) + u'n';
    return false;
}

bool TakesSeinByList(const QString& infinitive) {
    static const QSet<QString> verbs = [] {
        QSet<QString> s;
        for (const char16_t* v :
             {u"gehen",        u"kommen",       u"fahren",     u"fallen",       u"laufen",
              u"fliegen",      u"reisen",       u"steigen",    u"sinken",       u"springen",
              u"sterben",      u"wachsen",      u"werden",     u"bleiben",      u"sein",
              u"geschehen",    u"gelingen",     u"misslingen", u"verschwinden", u"erscheinen",
              u"entstehen",    u"einschlafen",  u"aufwachen",  u"erwachen",     u"aufstehen",
              u"ankommen",     u"abfahren",     u"passieren",  u"rennen",       u"schwimmen",
              u"wandern",      u"klettern",     u"kriechen",   u"reiten",       u"segeln",
              u"rollen",       u"rutschen",     u"schleichen", u"schreiten",    u"stolpern",
              u"stürzen",      u"folgen",       u"begegnen",   u"weichen",      u"gleiten",
              u"fliehen",      u"eilen",        u"platzen",    u"schmelzen",    u"verderben",
              u"ertrinken",    u"gedeihen",     u"genesen",    u"vergehen",     u"zerfallen",
              u"explodieren",  u"landen",       u"umziehen",   u"abreisen",     u"auswandern",
              u"einwandern",   u"zurückkehren", u"erkranken",  u"verarmen",     u"schrumpfen",
              u"verrotten",    u"verfaulen",    u"erblinden",  u"erröten",      u"erbleichen",
              u"verstummen",   u"verreisen",    u"entkommen",  u"entfliehen",   u"entgleisen",
              u"verunglücken", u"auftauchen",   u"eintreffen", u"aufbrechen",   u"ausziehen",
              u"einziehen",    u"weggehen",     u"hinfallen",  u"umfallen",     u"abstürzen",
              u"einsteigen",   u"aussteigen",   u"umsteigen",  u"aufsteigen",   u"absteigen",
              u"eintreten",    u"austreten",    u"auftreten",  u"zurücktreten", u"vorkommen",
              u"zukommen",     u"verlaufen",    u"entweichen", u"erfrieren",    u"verhungern",
              u"verdursten",   u"heranwachsen", u"aufwachsen", u"ausfallen",    u"zerbrechen",
              u"zerreißen",    u"gefrieren",    u"tauen",      u"joggen",       u"hüpfen",
              u"bummeln",      u"spazieren",    u"flüchten",   u"mutieren"})
            s.insert(QString::fromUtf16(v));
        return s;
    }();
    if (verbs.contains(infinitive)) return true;
    QString prefix;
    QString rest;
    // A verb not listed itself, such as "mitlaufen", is found under its base verb "laufen" when
    // the prefix splits off.
    return SplitGermanSeparablePrefix(infinitive, prefix, rest) && verbs.contains(rest);
}

bool SplitLexiconSeparablePrefix(const QString& infinitive, QString& prefix, QString& rest) {
    if (!SplitGermanSeparablePrefix(infinitive, prefix, rest)) return false;
    if (prefix != u"ver"_s) return true;
    prefix.clear();
    rest.clear();
    return false;
}

// Settles the class in up to three steps: a candidate that reproduces the lexicon's forms, then a
// class known to `related`, then the first candidate. `Source` records which step decided. Letters
// for auxiliary and valency are added last to make `Code`.
TVerbCoding CodeGermanVerb(const QString& infinitive, bool transitive, bool intransitive, bool reflexive,
                           const TDingVerbForms& forms, const VerbClassLookup& related) {
    TVerbCoding result;
    QString prefix;
    QString rest;
    const bool splits = SplitLexiconSeparablePrefix(infinitive, prefix, rest);
    const QString& pp = forms.PastParticiple;
    const QString& p3 = forms.Present3;
    const QString& past = forms.Past;
    // A possible prefix is not enough; the forms must show the split. "angekommen" has "ge" after
    // "an", and "kommt an" and "kam an" end in it. The last test accepts a participle starting
    // with the prefix beside a present form of several words. Without forms the result is false.
    const bool separable = splits && ((!pp.isEmpty() && pp.startsWith(prefix + u"ge"_s)) ||
                                      p3.endsWith(u' ' + prefix) || past.endsWith(u' ' + prefix) ||
                                      (!pp.isEmpty() && pp.startsWith(prefix) && p3.contains(u' ')));
    QString p2, p3i, imperative, pastI, subj2, ppI;
    QStringList candidates;
    if (separable) {
        // Only the yes or no of this lookup is used, not the forms it fills in. It decides which
        // group of classes is tried first; the other group still follows.
        const bool irregular =
            LookUpGermanIrregularVerb(rest, u"5"_s, p2, p3i, imperative, pastI, subj2, ppI);
        candidates = irregular ? QStringList{u"92"_s, u"91"_s, u"82"_s, u"81"_s}
                               : QStringList{u"82"_s, u"81"_s, u"92"_s, u"91"_s};
    } else {
        const bool irregular =
            LookUpGermanIrregularVerb(infinitive, u"5"_s, p2, p3i, imperative, pastI, subj2, ppI);
        candidates = irregular ? QStringList{u"50"_s, u"51"_s, u"52"_s, u"40"_s, u"41"_s, u"42"_s}
                               : QStringList{u"40"_s, u"41"_s, u"42"_s, u"50"_s, u"51"_s, u"52"_s};
    }

    const bool hasForms = !pp.isEmpty() || !p3.isEmpty() || !past.isEmpty();
    if (hasForms) {
        for (const QString& candidate : candidates) {
            ConjugationTable table;
            TOdmianaCzasDeuInfo info;
            if (ParseGermanVerb(infinitive, candidate, table, info) != 0) continue;
            // Only forms the lexicon gives are tested, so a single one can be enough to accept a
            // class. The participle is compared in joined order ("angekommen"), the finite forms
            // in split order ("kommt an"); offset 2 is the third person singular.
            if (!pp.isEmpty() && table[VerbPp].JoinedOrder != pp) continue;
            if (!p3.isEmpty() && table[VerbPresent1 + 2].SplitOrder != p3) continue;
            if (!past.isEmpty() && table[VerbPast1 + 2].SplitOrder != past) continue;
            result.Class = candidate;
            result.Source = CodeSource::Forms;
            break;
        }
        // Stays set even if a later step finds a class, because it records that the given forms
        // fit no candidate.
        result.Mismatch = result.Class.isEmpty();
    }
    if (result.Class.isEmpty() && related) {
        const QString same = related(infinitive);
        if (!same.isEmpty()) {
            result.Class = same;
            result.Source = CodeSource::Related;
        } else if (splits && !hasForms) {
            // A separable prefix before a verb known on its own: the same class, separable.
            const QString core = related(rest);
            // Without forms the candidates hold inseparable classes only, so the separable class
            // has to be set here. With "kommen" known as "50", "ankommen" becomes "92"; a base
            // class starting with 4 gives "82".
            if (!core.isEmpty()) {
                result.Class = (core.at(0) == u'5' || core.at(0) == u'9') ? u"92"_s : u"82"_s;
                result.Source = CodeSource::Related;
            }
        }
    }
    if (result.Class.isEmpty()) {
        result.Class = candidates.first();
        result.Source = CodeSource::Fallback;
    }

    // Auxiliary 2 means "sein". At 0 the word list is asked, but only for a purely intransitive
    // verb; any other value leaves "sein" off.
    bool sein = forms.Auxiliary == 2;
    if (forms.Auxiliary == 0 && intransitive && !transitive && !reflexive) sein = TakesSeinByList(infinitive);
    result.Code = result.Class;
    // At most one of r, t and i follows, and reflexive goes first. An intransitive "sein" verb of
    // class 50 gives "50s" without an i, a purely transitive verb of class 40 gives "40t", and a
    // verb marked both transitive and intransitive gets neither t nor i.
    if (sein) result.Code += u's';
    if (reflexive)
        result.Code += u'r';
    else if (transitive && !intransitive)
        result.Code += u't';
    else if (intransitive && !transitive && !sein)
        result.Code += u'i';
    return result;
}

QString CodeGermanAdjective(const QString& lemma, const QString& comparative, const QString& superlative,
                            bool& confirmed, bool& mismatch) {
    confirmed = false;
    mismatch = false;
    if (lemma.contains(u' ')) return QStringLiteral("74");
    if (!comparative.isEmpty() || !superlative.isEmpty()) {
        for (const char16_t* code : {u"70", u"72", u"71", u"73", u"77"}) {
            TOdmianaPrzymDeuInfo info;
            if (ParseGermanAdjective(lemma, QString::fromUtf16(code), info) != 0) continue;
            const AdjectiveForm& comp = info.Forms[AdjComparative];
            const AdjectiveForm& sup = info.Forms[AdjSuperlative];
            if (!comparative.isEmpty() && comp.Main != comparative && comp.Variant != comparative) continue;
            // The lexicon writes "am schönsten" where the generator has "schönste", so "am " and
            // "n" are put around the generated form before comparing. Either the main or the
            // variant form may match.
            if (!superlative.isEmpty() && u"am "_s + sup.Main + u'n' != superlative &&
                u"am "_s + sup.Variant + u'n' != superlative)
                continue;
            confirmed = true;
            return QString::fromUtf16(code);
        }
        // The given degrees have no further effect: the code comes from the rules below, as for a
        // lemma without degrees.
        mismatch = true;
    }
    static const QSet<QString> absolute = {
        u"tot"_s,      u"ledig"_s,   u"schwanger"_s,   u"golden"_s,  u"seiden"_s, u"wollen"_s,
        u"leinen"_s,   u"irden"_s,   u"verheiratet"_s, u"hölzern"_s, u"eisern"_s, u"gläsern"_s,
        u"steinern"_s, u"silbern"_s, u"ledern"_s,      u"bleiern"_s, u"tönern"_s};
    // Reached only when no degrees confirmed a code, so a listed word whose given degrees fit one
    // of the codes above keeps that code. "laufend" gets "75" through its ending.
    if (absolute.contains(lemma) || lemma.endsWith(u"end")) return QStringLiteral("75");
    return QStringLiteral("70");
}

} // namespace wf
