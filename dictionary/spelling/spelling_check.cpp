/*
 * Decides whether a word is spelt correctly and proposes replacements when it is not.
 * CheckWordSpelling looks the word up and strips its edges step by step until a form is known or
 * nothing more can go. For suggestions, GenerateSpellingCandidates builds the words one slip away
 * and drops those with unlisted letter runs, FilterKnownCandidates keeps the ones the dictionaries
 * know, and RankSpellingSuggestions orders them by kind of slip. Dictionary access goes through
 * the object SpellingLookup gives, which can be exchanged, and the letter runs come from one
 * shared set of tables built on first use.
 */
#include "dictionary/spelling/spelling_check.h"

#include "dictionary/lookup/main_dictionary.h"
#include "dictionary/lookup/reference_dictionary.h"
#include "dictionary/lookup/trans_dictionary.h"
#include "dictionary/sets/dictionaries_sets.h"
#include "dictionary/sets/dictionaries_subset.h"
#include "foundation/collation/collation_tables.h"
#include "foundation/language/language_table.h"
#include "foundation/product/language_pairs.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/text/case_patterns.h"
#include "foundation/text/letter_classes.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

#include <algorithm>

namespace wf {

namespace {

// The subset of every pair that the spelling functions own.
constexpr int SpellingSubsetId = 4;

constexpr QStringView SpellingConsonants =
    u"BCDFGHJKLMNPQRSTVWXZbcdfghjklmnpqrstvwxzÇÐÑÞßçðñþĆćĈĉĊċČčĎďĐđĜĝĞğĠġĢģĤĥĦħĲĳĴĵĶķĸĹĺĻļĽľĿŀŁłŃńŅņŇňŉŊŋŔŕŖŗ"
    u"ŘřŚśŜŝŞşŠšŢţŤťŦŧŴŵŹźŻżŽžБВГДЖЗЙКЛМНПРСТФХЦЧШЩбвгджзйклмнпрстфхцчшщ";

// StripSpellingEdge takes off the first entry that fits; as no entry is the ending of a different
// one, their order does not matter.
const QStringList EnglishElidedSuffixes = {u"'s"_qs,  u"n't"_qs, u"'m"_qs,  u"'ll"_qs,
                                           u"'lt"_qs, u"'d"_qs,  u"'re"_qs, u"'lt"_qs};
const QStringList FrenchElidedPrefixes = {u"c'"_qs,      u"d'"_qs,      u"j'"_qs,     u"l'"_qs, u"m'"_qs,
                                          u"n'"_qs,      u"qu'"_qs,     u"s'"_qs,     u"t'"_qs, u"jusqu'"_qs,
                                          u"lorsqu'"_qs, u"presqu'"_qs, u"puisqu'"_qs};
const QStringList& ItalianElidedPrefixes() {
    static const QStringList list = QStringLiteral("m',t',c',s',v',l',gl',d',nell',dell',agl',all',po',ch',"
                                                   "cogl',coll',cos',com',dagl',dall',de',degl',"
                                                   "dev',dov',mezz',n',negl',ov',pegl',pell',qual',qualcun',"
                                                   "quand',sant',senz',sott',sugl',sull',tant',"
                                                   "tragl',trall',trent',tutt',vent',quattr',buon',quest',co'"
                                                   ",dov',fa',grand',mezz',novant',onest',bell',"
                                                   "da',di',quell',sta',to',un',va',vo'")
                                        .split(u',');
    return list;
}
constexpr QStringView TrailingStripChars = u".;:-!?)]>'\"";

// Letters of the candidate alphabet: the collation row without its leading digits, blank and hyphen,
// and without characters that are no letters ("$", the apostrophe of the Russian row).
QString CandidateUpperLetters(int language) {
    const int number = LanguageIndexToNumber(language);
    // Without an alphabet GenerateSpellingCandidates is left with deletions and swaps only.
    if (number < 0 || number >= int(CollationLetters.size())) return {};
    QString letters;
    for (char16_t c : CollationLetters[number]) {
        const QChar ch(c);
        if (ch.isLetter() && !letters.contains(ch)) letters += ch;
    }
    return letters;
}

bool InRunClass(QChar ch, bool vowels) {
    return vowels ? VowelLetters.contains(ch) : SpellingConsonants.contains(ch);
}

class TDictionarySpellingLookup : public TSpellingLookup {
public:
    // The hook runs before the subset is asked for, so that dictionaries it opens are there to be
    // found. A null subset makes the lookups answer "not known".
    TDictionariesSubset* Subset(int pair) {
        if (TransSettings && TransSettings->OpenPairDictionariesHook)
            TransSettings->OpenPairDictionariesHook(pair);
        return DictionariesSets().SubsetForPair(pair, SpellingSubsetId);
    }
    static void FillRequest(int language, const QString& word, bool sentenceStart,
                            TDictFindOptions& request) {
        if (TransSettings)
            InitFindOptionsFromSettings(language, word, sentenceStart, *TransSettings, false, request);
        else
            InitFindOptions(word, sentenceStart, request);
        // Capitalised and all-capital words match lower-case entries; both groups of affix rules.
        request.FirstLetterCaseIgnored = true;
        request.CaseIgnored = true;
        request.DerivedAnalysis = true;
        request.PrefixAnalysis = true;
    }
    // Asks the user, reference and main dictionary in turn and stops at the first hit. The request
    // is filled again before each search because Find leaves its result in it (SuggestionKey reads
    // the found key from request.Word), so a used request may no longer describe the word asked
    // for.
    bool IsKnownWord(int pair, const QString& word, bool sentenceStart) override {
        TDictionariesSubset* subset = Subset(pair);
        if (!subset) return false;
        const int language = PairSourceLanguage(pair);
        TDictFindOptions request;
        FillRequest(language, word, sentenceStart, request);
        if (subset->UserDictionary && subset->UserDictionary->Find(request)) return true;
        FillRequest(language, word, sentenceStart, request);
        if (subset->ReferenceDictionary && subset->ReferenceDictionary->Find(request)) return true;
        FillRequest(language, word, sentenceStart, request);
        if (subset->MainDictionary && subset->MainDictionary->Find(request)) return true;
        if (language < 3 && subset->ReferenceDictionary) {
            // This last search builds its request without FillRequest: of the four flags set
            // there, only DerivedAnalysis is switched on here.
            if (TransSettings)
                InitFindOptionsFromSettings(language, word, sentenceStart, *TransSettings, false, request);
            else
                InitFindOptions(word, sentenceStart, request);
            request.DerivedAnalysis = true;
            if (subset->ReferenceDictionary->FindDerived(request)) return true;
        }
        return false;
    }
    // Differs from IsKnownWord in three ways: the word is looked up as if it began a sentence, the
    // main dictionary is asked before the reference one, and there is no FindDerived pass. A form
    // that only that pass finds is therefore accepted in the text but not kept as a candidate.
    bool IsKnownCandidate(int pair, const QString& word) override {
        TDictionariesSubset* subset = Subset(pair);
        if (!subset) return false;
        const int language = PairSourceLanguage(pair);
        TDictFindOptions request;
        FillRequest(language, word, true, request);
        if (subset->UserDictionary && subset->UserDictionary->Find(request)) return true;
        FillRequest(language, word, true, request);
        if (subset->MainDictionary && subset->MainDictionary->Find(request)) return true;
        FillRequest(language, word, true, request);
        return subset->ReferenceDictionary && subset->ReferenceDictionary->Find(request);
    }
    // Gives the key as the dictionary spells it, from the first allowed dictionary whose hit
    // passes isWordOf; user, main and reference choose which are asked. A hit that isWordOf
    // refuses does not end the search: the next dictionary is tried. An empty string means that
    // none of them gave a fitting key.
    QString SuggestionKey(int pair, const QString& candidate, bool sentenceStart, bool user, bool main,
                          bool reference) override {
        if (TransSettings && TransSettings->OpenPairDictionariesHook)
            TransSettings->OpenPairDictionariesHook(pair);
        // The dictionaries of the translation (subset 1), whose keys the user sees.
        TDictionariesSubset* subset = DictionariesSets().SubsetForPair(pair, 1);
        if (!subset) return {};
        const int language = PairSourceLanguage(pair);
        TDictFindOptions request;
        fillSuggestionRequest(language, candidate, sentenceStart, request);
        if (user && subset->UserDictionary && subset->UserDictionary->Find(request) && isWordOf(candidate, request))
            return request.Word;
        fillSuggestionRequest(language, candidate, sentenceStart, request);
        if (main && subset->MainDictionary && subset->MainDictionary->Find(request) && isWordOf(candidate, request))
            return request.Word;
        fillSuggestionRequest(language, candidate, sentenceStart, request);
        if (reference && subset->ReferenceDictionary && subset->ReferenceDictionary->Find(request) &&
            isWordOf(candidate, request))
            return request.Word;
        return {};
    }

private:
    // A suggestion is a word the dictionaries list, in any case: an entry or a listed word form, never a
    // form the affix rules merely explain or a nearby entry of a relaxed search.
    static void fillSuggestionRequest(int language, const QString& candidate, bool sentenceStart,
                                      TDictFindOptions& request) {
        FillRequest(language, candidate, sentenceStart, request);
        request.DerivedAnalysis = false;
        request.PrefixAnalysis = false;
    }
    // The key found is the candidate itself, but for the case of its first letter ("The" finds "the",
    // "berlin" finds "Berlin"), or in capitals where the candidate is written in capitals; not a key
    // spelt otherwise (accents, umlauts) nor one with capitals inside ("tef" is no "TEF").
    static bool isWordOf(const QString& candidate, const TDictFindOptions& request) {
        const QString& key = request.Word;
        if (key == candidate) return true;
        // Keys of another length are refused: "Straße" (6 characters) does not stand for "STRASSE"
        // (7).
        if (key.size() != candidate.size()) return false;
        if (LowerFirstChar(key) == LowerFirstChar(candidate)) return true;
        // The candidate "BERLIN" accepts the key "Berlin" here, being all capitals itself and
        // equal to the key in capitals.
        return candidate == UpperText(candidate) && UpperText(key) == candidate;
    }
};

// Null means the built-in dictionary lookup. The object set is not owned here: it must live until
// another one or null is set.
TSpellingLookup* g_lookup = nullptr;

// The built-in entries: the first entries of each list and the German initial list whole.
struct TBuiltInTable {
    int Language;
    TClusterKind Kind;
    const char16_t* Tags;
};
// Among these tables only Polish and German have initial and final lists. For a language without
// such a list, IsKnownLetterCluster falls back to the inner one.
const TBuiltInTable BuiltInTables[] = {
    {LanguagePolish, TClusterKind::Initial,
     u"<prz><pr><sp><st><tr><sk><sz><kr><zm><zw><gr><cz><ch><dw><br><zd><kl><dz><zr><pl><dr><zn><str><kw>"},
    {LanguagePolish, TClusterKind::Final,
     u"<ie><ch><ia><iu><sz><ią><ię><ść><io><ii><cz><rz><zm><dź><nt><ctw><rstw><tr><kł><sł><sk><st><gł><dł>"},
    {LanguagePolish, TClusterKind::Inner,
     u"<ie><ia><io><prz><ch><cz><st><śc><ię><dz><sz><rz><iu><tr><sk><czn><nt><pr><kr><ią><gr><dn><ln><jm>"},
    {LanguageGerman, TClusterKind::Initial,
     u"<Au><Ei><St><sch><PR><Tr><Kr><gr><Sp><Fr><Br><Fl><Kl><Bl><schl><Schw><Str><Dr><Gl><zw><Schn><kn><Pl>"
     u"<Schm><schr><spr><Ch><Pf><pH><pfl><Th><Sk><Chr><Rh><Eu><PS><gn><Spl><Chl><AA><äu><Thr><Eie><Sl><Tsch>"
     u"<Io><Cr><Pfr><cl><Ae><Sz><Phr><Sph><Wr><Ai><Aue><Skl><Skr><Sc><Sm><Sw><Sh><Eo><ia><Pn><Äo><Mn><Phl>"
     u"<Pt><Dsch><Sn><Wh><Kh><Tw><CD><Sr><Oe><Ue><Ya><Shr><sq><Vl><Vr><eue><Ao><chth><Schlspr><schlltz><uu>"
     u"<Yo><Dn><DZ><Gm><Fj><Gh><Ou><FDJl><BH><LKW><Ts><Ey><Wl><Gd><Eia><Eii><Zsch><Ye><DM><Oo><Eye><dw><DNS>"
     u"<BRT><DP><Dj><Sb><BRD><hl><Béch><Uei><NRW><CS><Zl><DV><Scr><Oa><Sf><vgl><TV><WC><Bd><Bch><Aya><dgl>"
     u"<FP><DBP><DBB><FDP><FKK><FDJ><gll><DB><Frl><ggf><Ct><DGB><dl><DRK><DKP><FDGB><Dd><DDR><Dtzd><EE><Bhf>"
     u"<bzw><Pht><bst><PC><CB><NRWs><Bj><BP><pst><brr><Hbf><hm><HGB><hrsg><HF><LP><LKWs><cmm><jr><Khm>"},
    {LanguageGerman, TClusterKind::Final,
     u"<st><rn><nd><ng><rs><ns><rt><ln><ls><ch><sch><rst><lt><cht><ft><ie><ts><gs><ms><gt><ßt><chs><ck><"
     u"nds>"},
    {LanguageGerman, TClusterKind::Inner,
     u"<nd><ei><ie><au><st><ng><rt><sch><Ch><ss><nt><lt><ll><rn><cht><tt><rs><mm><ck><rb><ns><rg><tr><rm>"},
    {LanguageEnglish, TClusterKind::Inner,
     u"<ng><io><st><ia><ss><ie><nt><ns><rs><ll><ea><ou><ph><tr><th><nd><ch><ct><bl><pr><nc><sh><oo><ee>"},
    {LanguageFrench, TClusterKind::Inner,
     u"<nt><ss><ai><ns><ie><io><ou><ll><ch><nn><ée><ue><aie><tr><st><nd><eu><nts><pr><tt><au><gr><nc><ui>"},
    {LanguageItalian, TClusterKind::Inner,
     u"<st><ia><ss><nt><sc><tt><nd><mm><io><bb><zz><ll><cc><ie><nn><gg><sp><pr><ai><mp><tr><nc><rr><ch>"},
    {LanguageRussian, TClusterKind::Inner,
     u"<vš><nn><pr><ae><st><aű><uű><iâ><aâ><sk><ie><oű><oe><ue><tr><ee><ye><pl><gr><s'><kr><nt><l'n><eű>"},
};

} // namespace

void SetSpellingLookup(TSpellingLookup* lookup) {
    g_lookup = lookup;
}

TSpellingLookup& SpellingLookup() {
    static TDictionarySpellingLookup dictionaries;
    return g_lookup ? *g_lookup : dictionaries;
}

TLetterClusterTables::TLetterClusterTables() {
    for (int language = 0; language < 21; ++language)
        Reset(language);
}

TLetterClusterTables& TLetterClusterTables::Shared() {
    static TLetterClusterTables tables = [] {
        TLetterClusterTables t;
        // Has to be set before ResetAll, since Reset reads it to decide whether to load the
        // cluster files. The lambda runs once; the reference given out is not const, so a run
        // added through it counts for all later checks.
        t.m_derived = true;
        t.ResetAll();
        return t;
    }();
    return tables;
}

void TLetterClusterTables::ResetAll() {
    for (int language = 0; language < 21; ++language)
        Reset(language);
}

// Puts a language back to its built-in lists plus, when m_derived is set, its cluster file; runs
// added by hand are lost. An index outside 0 to 20 is ignored.
void TLetterClusterTables::Reset(int language) {
    if (language < 0 || language >= 21) return;
    for (int kind = 0; kind < 3; ++kind) {
        m_tables[language][kind].clear();
        m_present[language][kind] = false;
    }
    for (const TBuiltInTable& table : BuiltInTables)
        if (table.Language == language) AddTagList(language, table.Kind, QString::fromUtf16(table.Tags));
    // The lists derived from the lexicon, shipped with the library.
    const QString file = ClusterFileName(language);
    // The result is ignored: when the file cannot be opened, the built-in entries stand alone.
    if (m_derived && !file.isEmpty()) LoadFile(language, u":/dictionary/spelling/"_qs + file);
}

// Splitting "<prz><pr>" at ">" gives "<prz" and "<pr", and mid(1) drops the "<". An empty tag
// becomes an empty run, which Add ignores.
void TLetterClusterTables::AddTagList(int language, TClusterKind kind, const QString& tags) {
    for (const QString& part : tags.split(u'>', Qt::SkipEmptyParts))
        Add(language, kind, part.mid(1));
}

void TLetterClusterTables::Add(int language, TClusterKind kind, const QString& run) {
    if (language < 0 || language >= 21 || run.isEmpty()) return;
    // Runs are lower-cased before the test; the entries are compared the same way, so a capitalised
    // entry ("St") still stands for the run that starts a word.
    m_tables[language][int(kind)].insert(LowerText(run, language));
    // Tells a language without a list from a run missing in its list, which decides the fallback
    // in IsKnownLetterCluster.
    m_present[language][int(kind)] = true;
}

bool TLetterClusterTables::HasTable(int language, TClusterKind kind) const {
    return language >= 0 && language < 21 && m_present[language][int(kind)];
}

// The run must already be in lower case, as the stored ones are; RunAroundIsKnown sees to that
// before asking. The answer is false for a language without a list of this kind.
bool TLetterClusterTables::Contains(int language, TClusterKind kind, const QString& run) const {
    return HasTable(language, kind) && m_tables[language][int(kind)].contains(run);
}

TLetterClusterTables TLetterClusterTables::BuiltInOnly() {
    return TLetterClusterTables();
}

// Adds to the lists that are there without clearing them. Runs stand one to a line under
// [initial], [final] or [inner], which must be spelt exactly so; runs before the first heading go
// to the inner list, and lines of one character or more than ten are passed over. True only means
// that the file could be opened.
bool TLetterClusterTables::LoadFile(int language, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    TClusterKind kind = TClusterKind::Inner;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        if (line == u"[initial]")
            kind = TClusterKind::Initial;
        else if (line == u"[final]")
            kind = TClusterKind::Final;
        else if (line == u"[inner]")
            kind = TClusterKind::Inner;
        else if (line.size() >= 2 && line.size() <= 10)
            Add(language, kind, line);
    }
    return true;
}

QString ClusterFileName(int language) {
    switch (language) {
    case LanguageEnglish: return QStringLiteral("clusters-en.txt");
    case LanguageGerman: return QStringLiteral("clusters-de.txt");
    default: return {};
    }
}

bool IsSpellingConsonant(QChar ch) {
    return SpellingConsonants.contains(ch);
}

// Grows a run of vowels or consonants both ways from a one-based position; start is its first
// letter and end the position after its last. For "street" at 3 ("r"), start goes down to 0 and
// back up to 1 and end stops at 4, giving "str". At a character that is no letter the result is
// that single place, which RunAroundIsKnown takes as known.
void FindLetterRun(QStringView text, int position, int language, int& start, int& end) {
    start = position;
    end = position + 1;
    if (!IsLetterAt(text, position, language)) return;
    const bool vowels = IsVowelAt(text, position);
    const int n = int(text.size());
    while (start >= 1 && InRunClass(text[start - 1], vowels))
        --start;
    ++start;
    while (end <= n && InRunClass(text[end - 1], vowels))
        ++end;
}

// When both flags are set the initial list decides alone. RunAroundIsKnown therefore asks about
// start and end in separate calls, so that a run filling the whole word has to pass both.
bool IsKnownLetterCluster(const QString& run, bool atStart, bool atEnd, int language) {
    const TLetterClusterTables& tables = TLetterClusterTables::Shared();
    // A run that starts or ends the word is held against the initial or final list where the language
    // has one, else against the inner list.
    if (atStart && tables.HasTable(language, TClusterKind::Initial))
        return tables.Contains(language, TClusterKind::Initial, run);
    if (atEnd && tables.HasTable(language, TClusterKind::Final))
        return tables.Contains(language, TClusterKind::Final, run);
    return tables.Contains(language, TClusterKind::Inner, run);
}

namespace {

// The run around position: true when it is shorter than two letters or known in each place it stands.
bool RunAroundIsKnown(const QString& s, int position, int language, int& start, int& end) {
    FindLetterRun(s, position, language, start, end);
    if (end - start < 2) return true;
    const QString run = LowerText(s.mid(start - 1, end - start), language);
    // The inner list binds runs at the edges too: one that starts or ends the word must be known
    // here as well as in the initial or final list.
    if (!IsKnownLetterCluster(run, false, false, language)) return false;
    if (start == 1 && !IsKnownLetterCluster(run, true, false, language)) return false;
    if (end - 1 == s.size() && !IsKnownLetterCluster(run, false, true, language)) return false;
    return true;
}

} // namespace

// Tests the run around the changed place and, when that place is the edge of its run, the
// neighbouring run as well, since the change may have altered that one too. For "street" at 3 the
// "r" ends "str" (end is 4), so the run at 4, "ee", is also tested; start is 1, so there is none
// before it.
bool IsPlausibleCandidate(const QString& candidate, int position, int language) {
    int start = 0, end = 0;
    if (!RunAroundIsKnown(candidate, position, language, start, end)) return false;
    int otherStart = 0, otherEnd = 0;
    if (position == start && start > 1 &&
        !RunAroundIsKnown(candidate, start - 1, language, otherStart, otherEnd))
        return false;
    if (position == end - 1 && end <= candidate.size() &&
        !RunAroundIsKnown(candidate, end, language, otherStart, otherEnd))
        return false;
    return true;
}

// Tries deletions, swaps of neighbours, insertions and replacements, in that order, and appends
// what IsPlausibleCandidate accepts. A five-letter word with one half of a 26-letter alphabet
// gives 5 + 4 + 156 + 125 = 290 tries. The list can hold a word twice (taking out either "t" of
// "letter" gives "leter"); RankSpellingSuggestions drops such repeats. A word of fewer than two
// characters gives an empty list.
void GenerateSpellingCandidates(const QString& word, int language, QStringList& list) {
    list.clear();
    const int n = int(word.size());
    if (n < 2) return;
    const int pattern = GetCasePattern(word);
    QString upper, lower;
    for (QChar c : CandidateUpperLetters(language)) {
        if (!IsLetterForLanguage(c, language)) continue;
        upper += c;
        lower += LowerText(QString(c), language);
    }
    auto add = [&](const QString& s, int p) {
        if (IsPlausibleCandidate(s, p, language)) list.append(s);
    };
    for (int p = 1; p <= n; ++p)
        add(word.left(p - 1) + word.mid(p), p);
    for (int p = 2; p <= n; ++p) {
        QString s = word;
        std::swap(s[p - 2], s[p - 1]);
        add(s, p);
    }
    // Which halves of the alphabet may go in at p: bit 1 upper, bit 2 lower.
    auto halves = [&](int p, bool insertion) {
        // Keeps candidates in the case pattern of the word. Under CaseTitle nothing is inserted
        // before the first letter, though another capital may replace it.
        switch (pattern) {
        case CaseAllCapitals: return 1;
        case CaseCapitalized: return p == 1 ? 1 : 2;
        case CaseTitle: return p == 1 ? (insertion ? 0 : 1) : 2;
        default: return 2;
        }
    };
    auto eachLetter = [&](int p, bool insertion, const auto& make) {
        const int which = halves(p, insertion);
        if (which & 1)
            for (QChar c : upper)
                make(c);
        if (which & 2)
            for (QChar c : lower)
                make(c);
    };
    for (int p = 1; p <= n + 1; ++p)
        eachLetter(p, true, [&](QChar c) { add(word.left(p - 1) + c + word.mid(p - 1), p); });
    for (int p = 1; p <= n; ++p)
        eachLetter(p, false, [&](QChar c) {
            if (c == word[p - 1]) return;
            QString s = word;
            s[p - 1] = c;
            add(s, p);
        });
}

// Takes off one piece per call: an elided ending or beginning of the language first, else one
// leading mark, else one trailing mark. The word comes back unchanged when nothing fits, which is
// how CheckWordSpelling knows that it has to stop.
QString StripSpellingEdge(const QString& word, int language) {
    auto stripSuffix = [&](const QStringList& list) -> QString {
        for (const QString& e : list)
            if (word.endsWith(e, Qt::CaseInsensitive)) return word.left(word.size() - e.size());
        return word;
    };
    auto stripPrefix = [&](const QStringList& list) -> QString {
        for (const QString& e : list)
            if (word.startsWith(e, Qt::CaseInsensitive)) return word.mid(e.size());
        return word;
    };
    QString s = word;
    if (language == LanguageEnglish)
        s = stripSuffix(EnglishElidedSuffixes);
    else if (language == LanguageFrench)
        s = stripPrefix(FrenchElidedPrefixes);
    else if (language == LanguageItalian)
        s = stripPrefix(ItalianElidedPrefixes());
    if (s != word || word.isEmpty()) return s;
    const QChar first = word.front();
    if (language == LanguageSpanish && (first == u'¡' || first == u'¿')) return word.mid(1);
    if (first == u'-' || first == u'"' || first == u'\'') return word.mid(1);
    if (TrailingStripChars.contains(word.back())) return word.chopped(1);
    return word;
}

// Looks up each form before stripping more, so an entry listed with its full stop or apostrophe is
// found whole. The English "dog's!" is tried as "dog's!", "dog's" and "dog". Each step shortens
// the word, so the loop ends.
bool CheckWordSpelling(const QString& word, int pair, bool sentenceStart) {
    const int language = PairSourceLanguage(pair);
    QString current = word;
    // Stripping repeats until a form is found or nothing more can go.
    for (;;) {
        if (SpellingLookup().IsKnownWord(pair, current, sentenceStart)) return true;
        const QString shorter = StripSpellingEdge(current, language);
        // A word of nothing but strippable marks, such as "--", counts as correct.
        if (shorter.isEmpty()) return true;
        if (shorter == current) return false;
        current = shorter;
    }
}

namespace {

// 0 a swap of neighbours, 1 a doubled or undoubled letter, 2 a letter put in (one left out by the writer),
// 3 a replacement, 4 a deletion,
// 5 anything else (a dictionary key in another case or form). Letter case is not compared.
int SlipKind(const QString& word, const QString& candidate) {
    const QString a = word.toCaseFolded(), b = candidate.toCaseFolded();
    const qsizetype n = a.size(), m = b.size();
    qsizetype i = 0;
    while (i < qMin(n, m) && a[i] == b[i])
        ++i;
    if (n == m) {
        if (i == n) return 3;
        // "teh" and "the" first differ at index 1; the two letters match crosswise and the rests
        // are equal, so the result is 0.
        if (i + 1 < n && a[i] == b[i + 1] && a[i + 1] == b[i] && a.mid(i + 2) == b.mid(i + 2)) return 0;
        return a.mid(i + 1) == b.mid(i + 1) ? 3 : 5;
    }
    // "leter" and "letter" part at index 3; the rests "er" agree and the extra "t" repeats the one
    // before it, so this gives 1 and not 2.
    if (m == n + 1 && a.mid(i) == b.mid(i + 1))
        return (i > 0 && b[i] == b[i - 1]) || (i + 1 < m && b[i] == b[i + 1]) ? 1 : 2;
    if (n == m + 1 && a.mid(i + 1) == b.mid(i))
        return (i > 0 && a[i] == a[i - 1]) || (i + 1 < n && a[i] == a[i + 1]) ? 1 : 4;
    return 5;
}

} // namespace

// Drops repeats, compared with their case, and sorts by the SlipKind number, lowest first. The
// sort is stable, so within one kind the suggestions stay in the order they were handed in.
QStringList RankSpellingSuggestions(const QString& word, const QStringList& suggestions) {
    QList<std::pair<int, QString>> rows;
    QSet<QString> seen;
    for (const QString& s : suggestions) {
        if (seen.contains(s)) continue;
        seen.insert(s);
        rows.append({SlipKind(word, s), s});
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    QStringList result;
    for (const auto& row : rows)
        result.append(row.second);
    return result;
}

// Removes in place what IsKnownCandidate does not know. After each test yield may stop the work by
// returning false; the words not yet tested are then cut off, so that no unchecked one stays in
// the list. The result is true either way.
bool FilterKnownCandidates(int pair, QStringList& list, const std::function<bool()>& yield) {
    int i = 0;
    while (i < list.size()) {
        if (SpellingLookup().IsKnownCandidate(pair, list[i]))
            ++i;
        else
            list.removeAt(i);
        if (yield && !yield()) {
            list.erase(list.begin() + i, list.end());
            break;
        }
    }
    return true;
}

} // namespace wf
