/*
 * Checks the rule table that turns a Russian word, typed by ear in Polish letters, into candidate
 * spellings. Rows are parsed into whole-word rules, letter rules, letter groups and blocks, and
 * lookups take a lower-cased word, a position counted from 1 and the output built so far. The case
 * tables work in both directions: each case must find its row, and each letter and group row must
 * be found by a case. Further tests parse small tables of their own, to check conditions and
 * rejected rows, and test the positions where an unheard letter may stand.
 */
#include "dictionary/rules/russian_heard_spelling_rules.h"

#include "tests/qstring_printer.h"

#include <gtest/gtest.h>

#include <QSet>

namespace wf {
namespace {

using namespace Qt::StringLiterals;

// A row as the tests name it: its condition and its alternatives.
QString heardRowText(const THeardRule* rule) {
    return rule ? rule->Condition.Text + u" -> "_s + rule->AlternativesText() : u"<none>"_s;
}

// A row that cannot be read is dropped and reported, so the error list is checked before the
// counts. Adding a row to the table means raising its count here and, for a letter or group row,
// adding a case below that reaches it.
TEST(RussianHeardSpellingRules, TheTableReadsWhole) {
    const THeardSpellingRules& rules = HeardSpellingRules();
    EXPECT_TRUE(rules.Errors.isEmpty()) << rules.Errors.join(u'\n').toStdString();
    EXPECT_EQ(rules.Words.size(), 5);
    EXPECT_EQ(rules.Letters.size(), 68);
    EXPECT_EQ(rules.Groups.size(), 34);
    EXPECT_EQ(rules.Blocks.size(), 18);
}

// One lookup and the row it must find. Rows of a letter are tried in order and the first match
// wins, so a special row has to stand before the general "*" row: "acca" at 2 meets "_cca$", while
// "ccab" at 1 falls through to "*".
struct HeardRowCase {
    const char16_t* word; // lower-cased
    // Counts from 1, so 2 in "jak" means the "a".
    int pos;
    // Read only by conditions with "O", which ask for a vowel at the end of the output. The letter
    // cases leave it empty.
    const char16_t* output;
    // In a condition, "_" is the current position, "^" and "$" are the ends of the word, "V" is a
    // vowel of the input, brackets list letters and a comma separates choices. Each alternative
    // gives a text and the number of input letters it uses up: "h:2" replaces both letters of
    // "ch", and "$:0" adds a hard sign without using any.
    const char16_t* row; // condition -> alternatives, or <none>
};

// Every ordinary letter rule, each selected by a word that reaches it and not an earlier row of its letter.
const HeardRowCase HeardLetterRowCases[] = {
    {u"jak", 2, u"", u"[ji]_a -> a:1"},
    {u"dak", 2, u"", u"* -> a:1 o:1"},
    {u"chata", 1, u"", u"_ch -> h:2"},
    {u"czia", 1, u"", u"_czi[aeo] -> č:2 č:3"},
    {u"czy", 1, u"", u"_cz -> č:2"},
    {u"acca", 2, u"", u"_cca$ -> cca:3 t'sâ:3 tsâ:3"},
    {u"ccab", 1, u"", u"* -> c:1"}, // "cca" not ending the word
    {u"cie", 1, u"", u"_cie -> c:1 te:3"},
    {u"cia", 1, u"", u"_cia -> c:1 tâ:3"},
    {u"ciu", 1, u"", u"_ciu -> c:1 tű:3"},
    {u"cio", 1, u"", u"_cio -> c:1 te:3 të:3"},
    {u"cis", 1, u"", u"_ci -> c:1 ti:2"},
    {u"ci", 1, u"", u"_ci -> c:1 ti:2"},
    {u"dzie", 1, u"", u"_dzie -> d:1 de:4"},
    {u"dzia", 1, u"", u"_dzia -> d:1 dâ:4"},
    {u"dziu", 1, u"", u"_dziu -> d:1 dű:4"},
    {u"idziot", 2, u"", u"_dzio -> d:1 dë:4 d'o:4"},
    {u"dzik", 1, u"", u"_dzi -> d:2"},
    {u"dom", 1, u"", u"* -> d:1"},
    {u"eto", 1, u"", u"^_e,V_e -> ě:1 e:1"},
    {u"poet", 3, u"", u"^_e,V_e -> ě:1 e:1"},
    {u"met", 2, u"", u"* -> e:1 ě:1"},
    {u"hata", 1, u"", u"* -> h:1 g:1"},
    {u"ie", 1, u"", u"_ie -> e:2 ie:2 ë:2 ië:2"},
    {u"io", 1, u"", u"_io -> ë:2 e:2 io:2 ië:2 ie:2"},
    {u"iu", 1, u"", u"_iu -> ű:2 iu:2 iű:2"},
    {u"ia", 1, u"", u"_ia -> â:2 ia:2 iâ:2 ie:2"},
    {u"ik", 1, u"", u"* -> i:1"},
    {u"ji", 1, u"", u"_ji -> 'i:2 ji:2"},
    {u"jeż", 1, u"", u"^_je -> e:2"},
    {u"moje", 3, u"", u"V_je -> e:2 'e:2"},
    {u"objem", 3, u"", u"_je -> 'e:2 e:2 $:0"},
    {u"jołka", 1, u"", u"^_jo,V_jo -> ë:2 e:2 'ë:2 'e:2"},
    {u"majo", 3, u"", u"^_jo,V_jo -> ë:2 e:2 'ë:2 'e:2"},
    {u"objom", 3, u"", u"_jo -> ë:2 'e:2 e:2 $:0"},
    {u"jug", 1, u"", u"^_ju,V_ju -> ű:2 iu:2 iű:2"},
    {u"ajut", 2, u"", u"^_ju,V_ju -> ű:2 iu:2 iű:2"},
    {u"bjut", 2, u"", u"_ju -> u:2 'ű:2 jű:2 $:0"},
    {u"ja", 1, u"", u"^_ja,V_ja -> â:2 ia:2 iâ:2 je:2"},
    {u"bja", 2, u"", u"_ja -> 'a:2 'â:2 ja:2 $:0 je:2"},
    {u"jk", 1, u"", u"* -> j:1"},
    {u"la", 1, u"", u"_la -> lâ:2"},
    {u"le", 1, u"", u"_le -> le:2"},
    {u"lia", 1, u"", u"_lia -> lâ:3"},
    {u"lie", 1, u"", u"_lie -> le:3"},
    {u"liu", 1, u"", u"_liu -> lű:3"},
    {u"lio", 1, u"", u"_lio -> lë:3 l'o:3"},
    {u"lis", 1, u"", u"_li -> li:2"},
    {u"lu", 1, u"", u"_lu -> lű:2"},
    {u"lo", 1, u"", u"_lo -> lë:2 l'o:2"},
    {u"lj", 1, u"", u"_lj -> l':2 lj:2"},
    {u"lk", 1, u"", u"* -> l':1 l:1"},
    {u"l", 1, u"", u"* -> l':1 l:1"},
    {u"onca", 1, u"", u"_onc -> o:1 ol:1"},
    {u"on", 1, u"", u"* -> o:1"},
    {u"szcz", 1, u"", u"_szcz -> ş:4 šč:4"},
    {u"szt", 1, u"", u"_szt -> š:2 č:2"},
    {u"szszi", 1, u"", u"_szszi -> šš:4 ş:4 šš:5 ş:5 sč:5 zč:5"},
    {u"szsz", 1, u"", u"_szsz -> ş:4 š:2 sč:4 zč:4"},
    {u"szia", 1, u"", u"_szi[aeou] -> š:2 š:3 ş:3"},
    {u"szy", 1, u"", u"_sz -> š:2"},
    {u"sa", 1, u"", u"* -> s:1"},
    {u"va", 1, u"", u"* -> v:1"},
    {u"ewa", 2, u"", u"[ea]_w[oa] -> v:1 g:1"},
    {u"awo", 2, u"", u"[ea]_w[oa] -> v:1 g:1"},
    {u"iwa", 2, u"", u"* -> v:1"},
    {u"szy", 3, u"", u"sz_y,[żc]_y -> i:1 y:1"},
    {u"ży", 2, u"", u"sz_y,[żc]_y -> i:1 y:1"},
    {u"cy", 2, u"", u"sz_y,[żc]_y -> i:1 y:1"},
    {u"czy", 3, u"", u"* -> y:1"}, // "z" before, but not "sz"
    {u"ć", 1, u"", u"* -> c':1 t':1"},
    {u"ł", 1, u"", u"* -> l:1"},
    {u"ń", 1, u"", u"* -> n':1"},
    {u"ś", 1, u"", u"* -> s':1"},
    {u"ź", 1, u"", u"* -> z':1"},
    {u"ż", 1, u"", u"* -> ž:1"},
    // Letters without a rule of their own are appended as they are.
    {u"buk", 1, u"", u"<none>"},
    {u"buk", 2, u"", u"<none>"},
};

// Every letter group, with the output built so far where the group asks about it.
const HeardRowCase HeardGroupRowCases[] = {
    {u"brand", 1, u"", u"^_brand,O_brand -> brant:5"},
    {u"obrand", 2, u"o", u"^_brand,O_brand -> brant:5"},
    {u"obrand", 2, u"ob", u"<none>"},
    {u"buch", 1, u"", u"^_buch,O_buch -> buhg:4"},
    {u"czczia", 1, u"", u"_czcziV -> tč:5 dč:5"},
    {u"czczi", 1, u"", u"_czcz -> tč:4 dč:4"}, // no vowel after the "i"
    {u"ctw", 1, u"", u"_ctw -> dstv:3 tstv:3"},
    {u"ck", 1, u"", u"_ck -> dsk:2 tsk:2"},
    {u"cc", 1, u"", u"_cc -> tc:2 dc:2"},
    {u"chk", 1, u"", u"_chk -> gk:3"},
    {u"chcz", 1, u"", u"_chcz -> gč:4"},
    {u"cy", 1, u"", u"_cy -> ci:2 cy:2"},
    {u"ch", 1, u"", u"<none>"},
    {u"doł", 1, u"", u"^_doł,O_doł -> doll:3"},
    {u"adoł", 2, u"a", u"^_doł,O_doł -> doll:3"},
    {u"hczia", 1, u"", u"_hcziV -> hč:4"},
    {u"hcz", 1, u"", u"_hcz -> hč:3"},
    {u"hk", 1, u"", u"_hk -> gk:2"},
    {u"ie", 1, u"", u"_ie -> â:2"},
    {u"ia", 1, u"", u"_ia -> io:2"},
    {u"je", 1, u"", u"_je -> jâ:2"},
    {u"lank", 1, u"", u"_lank -> landk:4"},
    {u"munsz", 1, u"", u"_munsz -> mundš:5"},
    {u"nsk", 1, u"", u"_nsk -> ntsk:3 ndsk:3"},
    {u"rc", 1, u"", u"_rc -> rdc:2"},
    {u"rssk", 1, u"", u"_rssk -> rgsk:4 rksk:4"},
    {u"rsk", 1, u"", u"_rsk -> rgsk:3 rksk:3"},
    {u"reng", 1, u"", u"_reng -> rentg:4"},
    {u"szsz", 1, u"", u"_szsz -> zš:4 sš:4"},
    {u"aszna", 2, u"", u"V_sznV -> šn:3 čn:3"},
    {u"sn", 1, u"", u"_sn -> stn:2"},
    {u"sł", 1, u"", u"_sł -> st:1"},
    {u"sl", 1, u"", u"_sl -> st:1"},
    {u"ssk", 1, u"", u"_ssk -> stsk:3 sksk:3"},
    {u"astw", 2, u"", u"V_stw -> vstv:3"},
    {u"stw", 1, u"", u"<none>"},
    {u"szy", 1, u"", u"_szy -> ši:3 šy:3"},
    {u"zn", 1, u"", u"_zn -> zdn:2"},
    {u"łansz", 1, u"", u"^_łansz,O_łansz -> landš:5"},
};

// Goes through the cases first and the table second, so a new row without a case fails just as a
// wrong match does.
TEST(RussianHeardSpellingRules, EveryLetterRowIsReachedByItsCase) {
    const THeardSpellingRules& rules = HeardSpellingRules();
    // Row identifies a rule within its table, which lets the second loop tell which rules were
    // never returned.
    QSet<int> reached;
    for (const HeardRowCase& c : HeardLetterRowCases) {
        const THeardRule* rule = rules.FindLetterRule(QStringView(c.word), c.pos, QStringView(c.output));
        EXPECT_EQ(heardRowText(rule), QString::fromUtf16(c.row)) << QString::fromUtf16(c.word).toStdString() << " at "
                                                            << c.pos;
        // Null is a valid result here: "buk" has no rule for "b" or "u", and those cases reach no
        // row.
        if (rule) reached.insert(rule->Row);
    }
    // Also catches a row that can never be chosen because an earlier row of the same letter
    // matches first.
    for (const THeardRule& rule : rules.Letters)
        EXPECT_TRUE(reached.contains(rule.Row)) << "no case reaches " << heardRowText(&rule).toStdString();
}

// Groups are looked up apart from the letter rules, so the same position can have both: "cy" at 1
// has a letter rule for "c" and a group of its own.
TEST(RussianHeardSpellingRules, EveryGroupIsReachedByItsCase) {
    const THeardSpellingRules& rules = HeardSpellingRules();
    QSet<int> reached;
    for (const HeardRowCase& c : HeardGroupRowCases) {
        // Here the output matters. "obrand" at 2 finds its group after "o", but not after "ob",
        // because that output ends in a consonant.
        const THeardRule* rule = rules.FindGroup(QStringView(c.word), c.pos, QStringView(c.output));
        EXPECT_EQ(heardRowText(rule), QString::fromUtf16(c.row)) << QString::fromUtf16(c.word).toStdString() << " at "
                                                            << c.pos;
        if (rule) reached.insert(rule->Row);
    }
    for (const THeardRule& rule : rules.Groups)
        EXPECT_TRUE(reached.contains(rule.Row)) << "no case reaches " << heardRowText(&rule).toStdString();
}

// The block cases name all 18 blocks the table holds, so a new block needs a line here as well as
// a higher count in the first test.
TEST(RussianHeardSpellingRules, BlocksAndWholeWords) {
    const THeardSpellingRules& rules = HeardSpellingRules();
    struct BlockCase {
        QChar letter;
        bool voicing;
        // What a doubled letter adds to the output, empty where the letter is not doubled. It can
        // differ from the input letter: "ł" adds "l".
        const char16_t* doubled;
        // Letters that rule out doubling when they come next. "l" and "ł" each exclude both, since
        // either pair already stands for a double l.
        const char16_t* notBefore;
    };
    const BlockCase blocks[] = {
        {u'b', false, u"b", u"b"}, {u'c', false, u"c", u"c"},  {u'd', false, u"", u""},  {u'f', true, u"f", u"f"},
        {u'g', false, u"g", u"g"}, {u'h', true, u"", u""},     {u'i', false, u"", u""},  {u'j', false, u"", u""},
        {u'k', true, u"k", u"k"},  {u'l', false, u"l", u"lł"}, {u'ł', false, u"l", u"lł"}, {u'm', false, u"m", u"m"},
        {u'n', false, u"", u""},   {u'p', true, u"p", u"p"},   {u'r', false, u"r", u"r"}, {u's', true, u"s", u"s"},
        {u't', true, u"t", u"t"},  {u'z', false, u"", u""},
    };
    for (const BlockCase& c : blocks) {
        const THeardBlock* block = rules.FindBlock(c.letter);
        // ASSERT leaves the test on a null block, because the lines below dereference it.
        ASSERT_NE(block, nullptr) << QString(c.letter).toStdString();
        EXPECT_EQ(block->FinalVoicing, c.voicing) << QString(c.letter).toStdString();
        EXPECT_EQ(block->Doubled, QString::fromUtf16(c.doubled)) << QString(c.letter).toStdString();
        EXPECT_EQ(block->NotDoubledBefore, QString::fromUtf16(c.notBefore)) << QString(c.letter).toStdString();
    }
    // These letters must have no block at all, so a lookup has to return null instead of an empty
    // block.
    for (QChar letter : QStringView(u"aeouvwyćńśźż"))
        EXPECT_EQ(rules.FindBlock(letter), nullptr) << QString(letter).toStdString();

    // Eight heard spellings lead to five results, matching the five word rows: the four variants
    // of "pożałsta" all give "požalujsta".
    const struct {
        const char16_t* word;
        const char16_t* spelling;
    } words[] = {
        {u"z", u"s"},
        {u"eta", u"eto"},
        {u"pożałsta", u"požalujsta"},
        {u"pażałsta", u"požalujsta"},
        {u"pożałusta", u"požalujsta"},
        {u"pażałusta", u"požalujsta"},
        {u"drożżi", u"drožži"},
        {u"wożżi", u"vožži"},
    };
    for (const auto& c : words) {
        const THeardRule* rule = rules.FindWordRule(QStringView(c.word));
        ASSERT_NE(rule, nullptr) << QString::fromUtf16(c.word).toStdString();
        // Only the first alternative is compared; front() needs at least one, which the parser
        // ensures by rejecting a row without any.
        EXPECT_EQ(rule->Alternatives.front().Text, QString::fromUtf16(c.spelling));
    }
    // Exact comparison: a part of a word, or one letter more, is no whole word.
    EXPECT_EQ(rules.FindWordRule(u"et"), nullptr);
    EXPECT_EQ(rules.FindWordRule(u"etaa"), nullptr);
    EXPECT_EQ(rules.FindWordRule(u"pożałstaa"), nullptr);
}

// Matches is called directly on conditions from a small table, so these results don't depend on
// the order of rows or on the real table.
TEST(RussianHeardSpellingRules, ConditionAnchorsAndTheOutputTest) {
    // Fields are separated by tabs. A letter row has a mode, direct or choice, between condition
    // and alternatives; a group row has none.
    THeardSpellingRules rules = ParseHeardSpellingRules(u"letter\tc\t_cca$\tchoice\tx:3\n"
                                                        u"group\tb\t^_bu,O_bu\tbx:2\n"
                                                        u"letter\tw\t[ea]_w[oa]\tdirect\tg:1\n");
    ASSERT_TRUE(rules.Errors.isEmpty()) << rules.Errors.join(u'\n').toStdString();
    // A reference into the parsed rules, valid as long as the local table lives and its lists are
    // not changed.
    const THeardCondition& end = rules.Letters[0].Condition;
    EXPECT_TRUE(end.Matches(u"cca", 1, u""));
    EXPECT_TRUE(end.Matches(u"acca", 2, u""));
    EXPECT_FALSE(end.Matches(u"ccaa", 1, u""));
    // The word ends before the pattern does, which must count as no match and not read past the
    // end.
    EXPECT_FALSE(end.Matches(u"cc", 1, u""));
    const THeardCondition& start = rules.Groups[0].Condition;
    // The first choice matches at the start of the word, where the output is still empty.
    EXPECT_TRUE(start.Matches(u"bu", 1, u""));
    EXPECT_TRUE(start.Matches(u"obu", 2, u"o"));
    EXPECT_TRUE(start.Matches(u"obu", 2, u"Ë")); // the output vowels include capitals
    EXPECT_FALSE(start.Matches(u"obu", 2, u"ob"));
    // Neither choice fits: position 2 is not the start, and an empty output has no last letter
    // that could be a vowel.
    EXPECT_FALSE(start.Matches(u"obu", 2, u""));
    // Index 1 although it is the third row, because letter and group rows go into separate lists.
    const THeardCondition& around = rules.Letters[1].Condition;
    // The "w" at 2 has "e" before it and "o" after it, and both brackets must match.
    EXPECT_TRUE(around.Matches(u"ewo", 2, u""));
    EXPECT_FALSE(around.Matches(u"wo", 1, u"")); // nothing before the first letter
    EXPECT_FALSE(around.Matches(u"ew", 2, u"")); // nothing after the last
}

// One bad row must not stop the parser or disturb its neighbours: it is left out, adds one error,
// and reading goes on with the next line.
TEST(RussianHeardSpellingRules, RowsThatCannotBeReadAreReportedAndLeftOut) {
    // Each rejected row breaks a single rule, so an error can be traced to one check. Comment
    // lines and blank lines are skipped without an error.
    const THeardSpellingRules rules = ParseHeardSpellingRules(
        u"# a comment\n"
        u"\n"
        u"letter\ta\t*\tchoice\ta:1 o:1\r\n" // read (CR LF)
        u"letters\ta\t*\tchoice\ta:1\n"      // unknown table
        u"letter\tab\t*\tchoice\ta:1\n"      // not one letter
        u"letter\tA\t*\tchoice\ta:1\n"       // not a small letter
        u"letter\tc\t_ab\tdirect\tc:1\n"     // the pattern does not start with the letter
        u"letter\tc\tc\tdirect\tc:1\n"       // no position mark
        u"letter\tc\t_c[ab\tdirect\tc:1\n"   // an open bracket
        u"letter\tc\t*\tdirect\tc:1 d:1\n"   // a direct rule with two texts
        u"letter\tc\t*\tmaybe\tc:1\n"        // neither direct nor choice
        u"letter\tc\t*\tchoice\tc\n"         // no letter count
        u"letter\tc\t*\tchoice\tx:0\n"       // only the hard sign consumes nothing
        u"letter\tc\t*\tchoice\t\n"          // no alternatives
        u"group\tc\t*\tc:1\n"                // a group names its letters
        u"group\tc\t_c\t$:0\n"               // a group's alternatives consume letters
        u"word\teta\teto\n"                  // not a tag list
        u"block\tb\tloud\tb\tb\n"            // neither voice nor -
        u"block\tb\t-\tb\t-\n"               // doubling without the letters that rule it out
        u"block\tb\t-\tb\tb\n"               // read
        u"block\tb\t-\t-\t-\n");             // a second block of b
    EXPECT_EQ(rules.Letters.size(), 1);
    EXPECT_EQ(rules.Groups.size(), 0);
    EXPECT_EQ(rules.Words.size(), 0);
    EXPECT_EQ(rules.Blocks.size(), 1);
    EXPECT_EQ(rules.Errors.size(), 17) << rules.Errors.join(u'\n').toStdString();
    EXPECT_TRUE(rules.Errors.front().startsWith(u"line 4:"));
}

// A position is silent when the written word may have a letter there that is not heard, such as
// the second of a doubled consonant.
struct HeardSilentCase {
    const char16_t* word;
    // Counts from 1; 0 and positions past the end are allowed and give false.
    int pos;
    bool silent;
};

// The ten letters of the first test are those whose blocks allow doubling, without "l" and "ł".
// Those two have their own test, because each must also not stand before the other. A change to
// the blocks or groups in the table therefore has to be matched here.
TEST(RussianHeardSpellingRules, SilentLetterPositions) {
    // No output is passed in, so the word-initial groups look at the vowel in the input word:
    // "adoł" at 2 is silent and "kdoł" at 2 is not.
    const HeardSilentCase cases[] = {
        // 1. one of "rkpmfgcbst" after an input vowel, not doubled already
        {u"tak", 3, true},
        {u"takk", 3, false},
        {u"tka", 2, false}, // no vowel before
        {u"TAK", 3, true},  // tested on the lower-cased word
        {u"tók", 3, true},
        {u"tad", 3, false}, // "d" is not one of them
        // 2. "l" or "ł" after an input vowel, not before another
        {u"bal", 3, true},
        {u"bał", 3, true},
        {u"balł", 3, false},
        {u"bałl", 3, false},
        {u"blal", 2, false},
        // 3. the groups, wherever they start
        {u"szyna", 1, true},
        {u"tcy", 2, true},
        {u"ie", 1, true},
        {u"mjeso", 2, true},
        {u"skreng", 3, true},
        {u"tsnu", 2, true},
        // 4. the word-initial groups at the start or after a vowel
        {u"doł", 1, true},
        {u"adoł", 2, true},
        {u"kdoł", 2, false},
        {u"brand", 1, true},
        {u"tbuch", 2, false},
        // 5. "stw" after a vowel ("s" after a vowel passes the first test already)
        {u"astw", 2, true},
        {u"kstw", 2, false},
        // 6. "szn" between input vowels
        {u"aszna", 2, true},
        {u"kszna", 2, false},
        // outside the word, the first letter without a vowel before it
        {u"tak", 0, false},
        {u"tak", 4, false},
        {u"kot", 1, false},
        {u"", 1, false},
    };
    for (const HeardSilentCase& c : cases)
        EXPECT_EQ(IsSilentLetterPosition(QStringView(c.word), c.pos), c.silent)
            << QString::fromUtf16(c.word).toStdString() << " at " << c.pos;

    // The second argument is where the search starts and the third a position to leave out; 0
    // leaves out none, as positions count from 1. In "dup" only the "p" at 3 qualifies, so
    // excluding 3 or starting at 4 finds nothing.
    EXPECT_TRUE(HasSilentLetterPosition(u"dup", 1, 0));
    EXPECT_FALSE(HasSilentLetterPosition(u"dup", 1, 3)); // the excluded position
    EXPECT_FALSE(HasSilentLetterPosition(u"dup", 4, 0));
    // No letter qualifies: "d" has no vowel before it, and "w" is not among the letters that
    // double.
    EXPECT_FALSE(HasSilentLetterPosition(u"duwa", 1, 0));
    // Starting at 0 is harmless, since that position is never silent, and capitals are lowered
    // before the test.
    EXPECT_TRUE(HasSilentLetterPosition(u"DUP", 0, 0));
}

} // namespace
} // namespace wf
