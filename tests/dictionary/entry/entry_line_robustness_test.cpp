// Random and mutated dictionary lines through the entry parser and writer: every line parses, the entry
// stays within bounds and its written line parses again.

#include "dictionary/entry/dictionary_entry.h"
#include "fake_parse_dictionary.h"
#include "foundation/language/language_table.h"
#include "tests/foundation/random_input.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

using testing::FakeParseDictionary;
using testing::RandomInput;

// The syntax characters of the lines, digits, letters and blanks.
constexpr QStringView LineAlphabet =
    u"_#;,|¦(){}[]<>*+$×@‡÷=_#;,(){}<>*+$×%`/-~!±µ‰:.\\\"0123456789 abcdefäöüßDNRST  ";

// Seed lines for the mutation tests, built on the first call and handed out by reference. The
// callers draw an index below the size of the list, so it must not become empty. Some lines are
// broken on purpose: "{±Ę" and "{Tunclosed" never get their closing brace, and one "(PODSUINFO"
// group stops before its bracket.
const QStringList& realLines() {
    static const QStringList lines{
        u"  baα  β nk {US} _#0 bank"_qs,
        u"Hund_#1 pies {±Ę #2 nie"_qs,
        u"Smith_{surname} #0 Smith {HIDE}, Schmied"_qs,
        u"bank (river) x_#0 brzeg"_qs,
        u"cat_×cat burglar_0 Fassadenkletterer ×fat cat_0 Bonze"_qs,
        u"czekać_#6 $na4:auf4 warten $ ; harren"_qs,
        u"dog _##0 (PODSUINFO pos:0 qual:0 forms:-1 inflqual: )  Hund (ZNACZSUINFO pos:13 qual: forms:0 "
        u"inflqual:m1 ) "_qs,
        u"dog_#0 (PODSUINFO pos:2 qual:x"_qs,
        u"dog_#0 + +3 +12 Hund (Tier) ; Köter *m $mit3 ; +zool Rüde #8 jagen (hinter) her, verfolgen"_qs,
        u"dog_#0 + Hund, Köter [alt] #8 verfolgen $4"_qs,
        u"dog_``first #0 Hund ``hound ×dog days_ 0 Hundstage×top dog_Chef"_qs,
        u"freuen_#41#*s be glad (sich) #41r rejoice (sich)(sich)"_qs,
        u"get on_8 weiterkommen ‰, vorankommen"_qs,
        u"helfen_#41 help #*d help *x, aid"_qs,
        u"kot_#0#*t cat #*R tomcat #  kitty"_qs,
        u"pies_{Tzool}#0 dog {Rx} {V1}, {Xyz} hound {Tunclosed"_qs,
        u"run_#8 laufen, rennen $in4 ; eilen #0 Lauf, Rennen, Gang"_qs,
        u"that_#6 (stara pisownia) daß ; weil ; (nowa pisownia) dass"_qs,
        u"x_#0 (o) dom *m {gen}x (dla kogoś) chata @ż"_qs,
        u"x_#0 + Haus ; +12 Bau ; ++ +7 Heim; Stall"_qs,
        u"x_#0 <!!Haus!!> <% alt> Heim {µ y} Bau"_qs,
        u"x_#0 ===% eins #0  ==% zwei #0 %==% drei"_qs,
        u"x_#0 Haus [alt] ; /// Bau ; ‰ Heim ; Stall"_qs,
        u"x_#0 a (b, c) d | e ¦ f"_qs,
        u"x_#0 big <large> house ; tall <±high> tree ; red <µ±ruby> ; a <µ b>"_qs,
        u"x_#0 {NOPRIOR}eins // zwei/-/drei"_qs,
        u"z_#5 $na4:do2 mit $an3, bei"_qs,
        u"Haus_#1 house ÷2 #1 home ‡ @x =y"_qs,
    };
    return lines;
}

// A line of the markup's words and groups in random order.
QString tokenLine(RandomInput& random) {
    // Several tokens are only halves of a group, such as "{T", "{R" and "<µ±", so the token drawn
    // next decides whether the group is closed, nested or left open until the end of the line.
    static const QStringList tokens{u"_"_qs,
                                    u"#"_qs,
                                    u"#0 "_qs,
                                    u"#41r "_qs,
                                    u"#*s "_qs,
                                    u"#*R "_qs,
                                    u"(PODSUINFO pos:2 qual:x forms:-1 inflqual: )"_qs,
                                    u"(ZNACZSUINFO pos:13 qual: forms:0 inflqual:m1 )"_qs,
                                    u"{NOPRIOR}"_qs,
                                    u"{HIDE}"_qs,
                                    u"{surname}"_qs,
                                    u"{T"_qs,
                                    u"{R"_qs,
                                    u"{V1}"_qs,
                                    u"$na4:auf4 "_qs,
                                    u"$ "_qs,
                                    u"$mit3"_qs,
                                    u"×"_qs,
                                    u"×a b_0 c"_qs,
                                    u"``"_qs,
                                    u"``x "_qs,
                                    u"===% "_qs,
                                    u"%==% "_qs,
                                    u"÷2"_qs,
                                    u"‡"_qs,
                                    u"@ż"_qs,
                                    u"*m"_qs,
                                    u"+12 "_qs,
                                    u"++ "_qs,
                                    u"<µ±"_qs,
                                    u"<!!"_qs,
                                    u"!!>"_qs,
                                    u"[alt]"_qs,
                                    u"///"_qs,
                                    u"/-/"_qs,
                                    u"‰"_qs,
                                    u" ; "_qs,
                                    u", "_qs,
                                    u" | "_qs,
                                    u"¦"_qs,
                                    u"(sich)"_qs,
                                    u"Hund "_qs,
                                    u"to "_qs,
                                    u"x"_qs,
                                    u" "_qs};
    QString line;
    // The count runs down to zero inclusive, so the line has at least one token: a draw of 0
    // appends one token, a draw of 15 appends sixteen.
    for (int n = random.below(16); n >= 0; --n)
        line += tokens.at(random.below(int(tokens.size())));
    return line;
}

// The entry is bounded by its line: no more subentries, meanings or phrases than the line has
// characters, and no meaning text longer than the line.
void expectBounded(const TTransDictionaryEntry& entry, const QString& line) {
    // The extra one leaves room for a single item even when the line is empty. For "x_#0" the
    // limit is 5, and ordinary and extra subentries share it.
    const qsizetype limit = line.size() + 1;
    ASSERT_LE(entry.Subentries.Count() + entry.ExtraSubentries.Count(), limit) << line.toStdString();
    ASSERT_LE(entry.Phrases.Count(), limit) << line.toStdString();
    for (int i = 0; i < entry.Subentries.Count(); ++i) {
        const TTransDictionarySubentry* subentry = entry.Subentries.Items(i);
        // The pointer is used right below, so a null must end this function here. An ASSERT leaves
        // only the function it stands in: parseAndWrite carries on after a failure, and the loops
        // of the tests stop by asking HasFatalFailure.
        ASSERT_NE(subentry, nullptr);
        ASSERT_LE(subentry->Meanings.Count(), limit) << line.toStdString();
        // The bound on the text is twice the limit plus 16, which leaves room for characters that
        // the parser adds. A line of 60 characters has limit 61 and may yield up to 138 characters
        // per meaning.
        for (int m = 0; m < subentry->Meanings.Count(); ++m)
            ASSERT_LE(subentry->Meanings.Items(m)->TranslationsText().size(), 2 * limit + 16)
                << line.toStdString();
    }
}

// Reads every slot of every meaning and runs the merges and filters on a copy of the entry.
void queryAndFilter(const TTransDictionaryEntry& entry, FakeParseDictionary& dictionary) {
    for (int i = 0; i < entry.Subentries.Count(); ++i) {
        const TTransDictionarySubentry* subentry = entry.Subentries.Items(i);
        // The results of these calls are dropped on purpose. What is tested is that they return
        // for whatever entry the parser made of a damaged line.
        subentry->Category(dictionary.Syntax.SourceLanguage);
        subentry->Meanings.PreferredIndex(true, false);
        subentry->Meanings.AsText();
        for (int m = 0; m < subentry->Meanings.Count(); ++m) {
            const TTransDictionaryMeaning* meaning = subentry->Meanings.Items(m);
            meaning->AsText();
            meaning->FullTranslations();
            meaning->ContextText();
            meaning->TranslationsWithNotes();
            // The slots run from one before the first to one after the last. With two translations
            // the getters are asked for -1, 0, 1 and 2; with none they are asked for -1 and 0,
            // both out of range.
            for (int t = -1; t <= meaning->Count(); ++t) {
                meaning->GetTranslationWithNote(t);
                meaning->GetNoteText(t);
                meaning->GetPrefix(t);
                meaning->GetSuffix(t);
                meaning->GetGrammar(t);
            }
        }
    }
    entry.IndexOfCodeInList(u"0,1,8");
    entry.IsOnlyWholePhrase(dictionary.Syntax.SourceLanguage);
    const TLineSyntax& syntax = dictionary.Syntax;
    // Each group of changes starts from a new copy, so the deletions of one step do not hide the
    // input from the next. The entry itself stays as parsed, because parseAndWrite writes it out
    // after this function.
    for (int step = 0; step < 4; ++step) {
        TTransDictionaryEntry copy(entry.DictionaryKind);
        copy.Assign(entry);
        switch (step) {
        case 0:
            copy.ApplyLanguageMerges(syntax);
            copy.MergeLabelledSubentries(syntax);
            copy.PairSpellingVariants();
            break;
        case 1:
            copy.DeleteHiddenMeanings();
            copy.DeleteMarkedMeanings();
            copy.KeepHomograph(u"÷1");
            break;
        case 2:
            copy.FilterForDirection(1);
            copy.ApplyExtraMerges(dictionary);
            break;
        default:
            // The indexes are not checked first. An entry without subentries passes 0 and -1, and
            // one with a single subentry passes 0 twice, so the merge has to cope with a missing
            // target and with merging into itself.
            copy.MergeSubentryInto(0, copy.Subentries.Count() - 1, u"8"_qs, syntax);
            copy.MergeByCodeLists(u"0", u"", false, u"8", syntax);
            copy.DeleteSubentriesInList(u"1");
            break;
        }
        // The changed copy goes through the writer too, since merges and deletions can leave it in
        // a state other than the one the parser produced. Its text is not examined.
        copy.AsLine(dictionary);
    }
}

// Parses the line with phrases and without, writes it back and parses the written line.
void parseAndWrite(FakeParseDictionary& dictionary, const QString& line) {
    // One entry takes both parses, so the second starts from an object that is already filled, and
    // its bounds check also covers whatever the first might have left behind. The pass with
    // phrases comes last, and its result is what gets queried and written below.
    TTransDictionaryEntry entry(quint8(dictionary.Syntax.Kind));
    for (bool phrases : {false, true}) {
        entry.ParseLine(line, phrases, dictionary);
        expectBounded(entry, line);
    }
    queryAndFilter(entry, dictionary);
    const QString written = entry.AsLine(dictionary);
    // The written line holds the texts of the line and a fixed amount of markup per subentry and meaning.
    qsizetype parts = 1 + entry.Subentries.Count();
    // The allowance grows with the structure of the entry. Two subentries with three meanings
    // between them give 1 + 2 + 3 = 6 parts, so a line of 60 characters may be written with up to
    // 120 + 600 = 720.
    for (int i = 0; i < entry.Subentries.Count(); ++i)
        parts += entry.Subentries.Items(i)->Meanings.Count();
    ASSERT_LE(written.size(), 2 * line.size() + 100 * parts) << line.toStdString();
    // The second parse uses a new entry and is measured against the written line, not the original
    // one. The two entries are not compared: a damaged line need not survive unchanged, it only
    // has to stay parseable and bounded.
    TTransDictionaryEntry again(quint8(dictionary.Syntax.Kind));
    again.ParseLine(written, true, dictionary);
    expectBounded(again, written);
}

// The parameters of one test run. The table of pairs fills them by position, so the order of the
// fields matters; kind ends up both in the line settings and in the constructor of each parsed
// entry.
struct Pair {
    int source;
    int target;
    quint8 kind;
};

// Gives each test a dictionary for one pair and a second one of kind 2 for the same languages,
// which the first consults for phrases. Both are rebuilt for each test, so lines changed by one
// test do not reach another.
class EntryLineRobustness : public ::testing::TestWithParam<Pair> {
protected:
    void SetUp() override {
        const Pair pair = GetParam();
        dictionary = std::make_unique<FakeParseDictionary>(pair.source, pair.target, pair.kind);
        phrases = std::make_unique<FakeParseDictionary>(pair.source, pair.target, quint8(2));
        // Besides two well-formed phrase lines there are two with nothing around the phrase sign,
        // "_×_" and "a_×", so empty headwords and empty phrases are present in each test that
        // keeps these lines.
        phrases->Lines = {u"dog_×hot dog_0 Hotdog ×top dog_0 Chef"_qs, u"x_×x y_0 z"_qs, u"_×_"_qs,
                          u"a_×"_qs};
        // This is a plain pointer and the fixture keeps the ownership. A test may replace the
        // Lines of the phrase dictionary, but putting a new object into phrases would leave this
        // pointer behind.
        dictionary->Syntax.PhraseDictionary = phrases.get();
    }
    std::unique_ptr<FakeParseDictionary> dictionary;
    std::unique_ptr<FakeParseDictionary> phrases;
};

TEST_P(EntryLineRobustness, RandomSyntaxLines) {
    // The seed is fixed, so a failing line comes up again on the next run. It depends on source
    // and kind but not on the target: DeEn and DePl therefore draw from the same seed. Each test
    // has its own base number.
    RandomInput random(0x5eed01u + GetParam().source * 7 + GetParam().kind);
    for (int i = 0; i < 1500; ++i) {
        QString line = random.textFrom(LineAlphabet, random.chance(20) ? 160 : 60);
        if (random.chance(30)) line = tokenLine(random);
        // The prefix is added last so that both kinds of line can get a headword and an
        // underscore. Lines that miss it keep testing input whose start is arbitrary markup.
        if (random.chance(50)) line.prepend(random.textFrom(u"abc xyz", 6) + u'_');
        parseAndWrite(*dictionary, line);
        // A failed ASSERT in a helper does not end the test by itself. Without this check the loop
        // would go on and bury the first bad line under later reports.
        if (HasFatalFailure()) return;
    }
}

TEST_P(EntryLineRobustness, MutatedRealLines) {
    RandomInput random(0x5eed02u + GetParam().source * 7 + GetParam().kind);
    const QStringList& lines = realLines();
    for (int i = 0; i < 1000; ++i) {
        const QString line = random.mutate(lines.at(random.below(int(lines.size()))), LineAlphabet);
        parseAndWrite(*dictionary, line);
        if (HasFatalFailure()) return;
    }
}

TEST_P(EntryLineRobustness, AnyCharacters) {
    RandomInput random(0x5eed03u + GetParam().source * 7 + GetParam().kind);
    for (int i = 0; i < 500; ++i) {
        // The fixed start supplies a headword and a code, so the arbitrary characters land in the
        // article text instead of being spent on the headword.
        parseAndWrite(*dictionary, u"w_#0 "_qs + random.anyText(40));
        if (HasFatalFailure()) return;
    }
}

// Phrase lines of the phrase dictionary are outside input as well.
TEST_P(EntryLineRobustness, RandomPhraseDictionaryLines) {
    RandomInput random(0x5eed04u + GetParam().source * 7 + GetParam().kind);
    const QStringList& lines = realLines();
    for (int i = 0; i < 500; ++i) {
        // Both lines begin with the headword of the parsed line, so a lookup of "dog" can find
        // them. The second puts a whole mutated line behind the phrase sign, which brings a
        // further headword and separator into the phrase. The parsed line itself stays constant,
        // so only the phrase data varies.
        phrases->Lines = {u"dog_"_qs + random.textFrom(LineAlphabet, 50),
                          u"dog_×"_qs +
                              random.mutate(lines.at(random.below(int(lines.size()))), LineAlphabet)};
        parseAndWrite(*dictionary, u"dog_#0 Hund"_qs);
        if (HasFatalFailure()) return;
    }
}

constexpr Pair Pairs[] = {{LanguageEnglish, LanguageGerman, 0}, {LanguageGerman, LanguageEnglish, 0},
                          {LanguageEnglish, LanguageGerman, 4}, {LanguageGerman, LanguageEnglish, 4},
                          {LanguagePolish, LanguageEnglish, 0}, {LanguageGerman, LanguagePolish, 0}};
// The names are picked by the index of the parameter, so this list needs one entry per pair in the
// same order: index 2 is the first pair of kind 4 and becomes "EnDeUser". The test framework
// accepts only unique names of letters, digits and underscores.
constexpr const char* PairNames[] = {"EnDe", "DeEn", "EnDeUser", "DeEnUser", "PlEn", "DePl"};

INSTANTIATE_TEST_SUITE_P(Pairs, EntryLineRobustness, ::testing::ValuesIn(Pairs),
                         [](const auto& info) { return std::string(PairNames[info.index]); });

} // namespace
} // namespace wf
