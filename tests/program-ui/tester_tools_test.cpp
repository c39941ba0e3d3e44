/*
 * Drives the tester windows and the batch checks behind them, by setting their controls and
 * clicking their buttons, and compares the results with the settings, the frequency tables and the
 * written files. The settings are reached through the global TransSettings, so the environment
 * that provides them is made before any window that reads them. Questions, file names and the
 * dictionary subset come from a prompts object whose functions the tests replace, which is how a
 * cancelled dialog or a refused question is played. The checks run inside the button click and
 * report through a progress signal, and the tests use that signal to look in or interfere while a
 * check is under way.
 */
#include "tests/program-ui/function_prompts.h"
#include "program-ui/tester_checks.h"
#include "program-ui/tester_frequency_window.h"
#include "program-ui/tester_windows.h"

#include "dictionary/lookup/main_dictionary.h"
#include "dictionary/rules/russian_heard_spelling.h"
#include "dictionary/rules/russian_pronunciation.h"
#include "dictionary/sets/dictionaries_sets.h"
#include "dictionary/stores/dictionary_entries_local_list.h"
#include "dictionary/stores/dictionary_kinds.h"
#include "foundation/io/word_frequency.h"
#include "foundation/language/language_table.h"
#include "foundation/product/language_pairs.h"
#include "foundation/product/product_record.h"
#include "foundation/settings/trans_settings.h"
#include "tests/dictionary/rules/russian_heard_fixture.h"
#include "tests/form_parts.h"
#include "tests/translator/dictionary-fixtures/fixture_dictionaries.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace wf {
namespace {

using namespace Qt::StringLiterals;

// A file that cannot be opened gives the same empty array as an empty file, so a test that
// compares two files also has to check that there is content.
QByteArray readAll(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads with the tester's own line reader, so the byte order mark and line ends are handled as in
// the program. A failed read is recorded but does not stop the test, and the lines come back as
// far as they were read.
QStringList fileLines(const QString& fileName) {
    QStringList lines;
    EXPECT_TRUE(ReadTesterLines(fileName, lines)) << fileName.toStdString();
    return lines;
}

// ---- The test options window ----

TEST(TesterWindow, ShowingLoadsTheDiagnosticBlockAndOkStoresItBack) {
    testing::FixtureEnvironment environment;
    ASSERT_TRUE(environment.Valid());
    TransSettings->DiagnosticSwitches = {true, false, false, true, false, false, false, false, false, true};
    // Together 0x19. Further down the special box is cleared, which takes 0x08 away, and the
    // aligner box is ticked, which adds 0x40; the result is 0x51, with 0x10 and 0x01 untouched.
    TransSettings->DiagnosticFlags = 0x08 | 0x10 | 0x01; // special translation, tracking, translation code
    TransSettings->DiagnosticMarkerFilter = u"Rdz|Lba"_s;
    TransSettings->DiagnosticShowPhrases = true;

    TfrmTester window;
    // The controls are filled on showing, so the settings above have to be complete before this
    // call.
    window.show();
    // The rows of the check list stand in the order of the switches, so row and array index are
    // the same number.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(testing::FormPart<QListWidget>(&window, "clbPokazWKodzie")->item(i)->checkState() ==
                      Qt::Checked,
                  TransSettings->DiagnosticSwitches[size_t(i)])
            << i;
    EXPECT_EQ(testing::FormPart<QListWidget>(&window, "clbPokazWKodzie")->item(9)->text(), u"Neg"_s);
    EXPECT_TRUE(testing::FormPart<QCheckBox>(&window, "chbTlumaczSpec")->isChecked());
    EXPECT_FALSE(testing::FormPart<QCheckBox>(&window, "chbOznaczAligner")->isChecked());
    EXPECT_EQ(testing::FormPart<QLineEdit>(&window, "edtTylkoKomentarze")->text(), u"Rdz|Lba"_s);
    EXPECT_TRUE(testing::FormPart<QCheckBox>(&window, "chbTestyPokazZwroty")->isChecked());

    testing::FormPart<QListWidget>(&window, "clbPokazWKodzie")->item(0)->setCheckState(Qt::Unchecked);
    testing::FormPart<QListWidget>(&window, "clbPokazWKodzie")->item(5)->setCheckState(Qt::Checked);
    testing::FormPart<QCheckBox>(&window, "chbTlumaczSpec")->setChecked(false);
    testing::FormPart<QCheckBox>(&window, "chbOznaczAligner")->setChecked(true);
    // The spaces and the tab around the filter are trimmed on storing, which leaves "Pn|Vt".
    testing::FormPart<QLineEdit>(&window, "edtTylkoKomentarze")->setText(u"  Pn|Vt \t"_s);
    testing::FormPart<QCheckBox>(&window, "chbTestyPokazZwroty")->setChecked(false);
    testing::FormPart<QLineEdit>(&window, "edtNieznane")->setText(u"#"_s);
    testing::FormPart<QPushButton>(&window, "btnOK")->click();
    EXPECT_FALSE(window.isVisible());

    // Against the starting values, index 0 went off and index 5 came on, as clicked; indexes 3 and
    // 9 stayed on.
    const std::array<bool, 10> stored = {false, false, false, true, false, true, false, false, false, true};
    EXPECT_EQ(TransSettings->DiagnosticSwitches, stored);
    // Bits 3 and 6 follow the boxes; the other bits are the menus' and stay.
    EXPECT_EQ(TransSettings->DiagnosticFlags, 0x40 | 0x10 | 0x01);
    EXPECT_EQ(TransSettings->DiagnosticMarkerFilter, u"Pn|Vt"_s);
    EXPECT_FALSE(TransSettings->DiagnosticShowPhrases);

    // Shown again: the same fields; the marker edits keep their text for the program's lifetime.
    window.show();
    EXPECT_TRUE(testing::FormPart<QCheckBox>(&window, "chbOznaczAligner")->isChecked());
    EXPECT_EQ(testing::FormPart<QListWidget>(&window, "clbPokazWKodzie")->item(5)->checkState(), Qt::Checked);
    EXPECT_EQ(testing::FormPart<QLineEdit>(&window, "edtNieznane")->text(), u"#"_s);
    testing::FormPart<QPushButton>(&window, "btnAnuluj")->click();
}

// Turns every control away from its stored value and then cancels. The settings must keep the
// state from before, and the next showing must load that state again and not the abandoned one.
TEST(TesterWindow, CancelStoresNothing) {
    testing::FixtureEnvironment environment;
    ASSERT_TRUE(environment.Valid());
    TransSettings->DiagnosticFlags = 0x08;
    TfrmTester window;
    window.show();
    for (int i = 0; i < 10; ++i)
        testing::FormPart<QListWidget>(&window, "clbPokazWKodzie")->item(i)->setCheckState(Qt::Checked);
    testing::FormPart<QCheckBox>(&window, "chbTlumaczSpec")->setChecked(false);
    testing::FormPart<QCheckBox>(&window, "chbOznaczAligner")->setChecked(true);
    testing::FormPart<QLineEdit>(&window, "edtTylkoKomentarze")->setText(u"Kod"_s);
    testing::FormPart<QCheckBox>(&window, "chbTestyPokazZwroty")->setChecked(true);
    testing::FormPart<QPushButton>(&window, "btnAnuluj")->click();
    EXPECT_FALSE(window.isVisible());
    // Compared with an array of ten false values, the state before the window opened.
    EXPECT_EQ(TransSettings->DiagnosticSwitches, (std::array<bool, 10>{}));
    EXPECT_EQ(TransSettings->DiagnosticFlags, 0x08);
    EXPECT_TRUE(TransSettings->DiagnosticMarkerFilter.isEmpty());
    EXPECT_FALSE(TransSettings->DiagnosticShowPhrases);
    // Shown again, the controls are the settings' once more.
    window.show();
    EXPECT_TRUE(testing::FormPart<QCheckBox>(&window, "chbTlumaczSpec")->isChecked());
    EXPECT_EQ(testing::FormPart<QListWidget>(&window, "clbPokazWKodzie")->item(0)->checkState(),
              Qt::Unchecked);
    testing::FormPart<QPushButton>(&window, "btnAnuluj")->click();
}

// ---- The character-range dialog ----

TEST(TesterDialog, OkFollowsTheRangeRule) {
    TfrmTesterDialog dialog;
    EXPECT_TRUE(testing::FormPart<QCheckBox>(&dialog, "chbEnterZnakDo")->isChecked());
    EXPECT_TRUE(testing::FormPart<QCheckBox>(&dialog, "chbInicjalizuj")->isChecked());
    EXPECT_FALSE(testing::FormPart<QPushButton>(&dialog, "btnOK")->isEnabled()); // nothing typed yet
    // OK is enabled when the trimmed "from" is not empty, the trimmed texts differ, and either
    // "to" has text or the Enter box is ticked. For " #" and "# " both trim to "#", so OK stays
    // off even with Enter ticked.
    const struct {
        QString from;
        QString to;
        bool enter;
        bool enabled;
    } cases[] = {
        {u"["_s, u"]"_s, false, true},     {u"["_s, u"]"_s, true, true},
        {u"#"_s, u"#"_s, false, false},    {u"#"_s, u"#"_s, true, false}, // equal texts, also with Enter
        {u" #"_s, u"# "_s, true, false},                                  // equal once trimmed
        {u"["_s, QString(), true, true},   {u"["_s, u"  "_s, true, true}, // Enter stands for "to"
        {u"["_s, QString(), false, false}, {u"["_s, u" "_s, false, false},
        {QString(), u"]"_s, true, false},  {u"  "_s, u"]"_s, false, false}, // "from" is required
    };
    for (const auto& c : cases) {
        // All three controls are set for every case, because each one keeps its value from the
        // case before.
        testing::FormPart<QLineEdit>(&dialog, "edtZnakOd")->setText(c.from);
        testing::FormPart<QLineEdit>(&dialog, "edtZnakDo")->setText(c.to);
        testing::FormPart<QCheckBox>(&dialog, "chbEnterZnakDo")->setChecked(c.enter);
        EXPECT_EQ(testing::FormPart<QPushButton>(&dialog, "btnOK")->isEnabled(), c.enabled)
            << c.from.toStdString() << "|" << c.to.toStdString() << "|" << c.enter;
    }
    // Toggling the box alone applies the rule.
    testing::FormPart<QLineEdit>(&dialog, "edtZnakOd")->setText(u"["_s);
    testing::FormPart<QLineEdit>(&dialog, "edtZnakDo")->clear();
    testing::FormPart<QCheckBox>(&dialog, "chbEnterZnakDo")->setChecked(true);
    EXPECT_TRUE(testing::FormPart<QPushButton>(&dialog, "btnOK")->isEnabled());
    testing::FormPart<QCheckBox>(&dialog, "chbEnterZnakDo")->setChecked(false);
    EXPECT_FALSE(testing::FormPart<QPushButton>(&dialog, "btnOK")->isEnabled());
}

TEST(TesterDialog, TheFieldsStayWhateverWayItCloses) {
    TfrmTesterDialog dialog;
    dialog.show();
    testing::FormPart<QLineEdit>(&dialog, "edtZnakOd")->setText(u"<"_s);
    testing::FormPart<QLineEdit>(&dialog, "edtZnakDo")->setText(u">"_s);
    testing::FormPart<QLineEdit>(&dialog, "edtZnakNieprzetlumaczone")->setText(u"~"_s);
    dialog.reject(); // Escape: there is no cancel button
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(testing::FormPart<QLineEdit>(&dialog, "edtZnakOd")->text(), u"<"_s);
    EXPECT_EQ(testing::FormPart<QLineEdit>(&dialog, "edtZnakDo")->text(), u">"_s);
    EXPECT_EQ(testing::FormPart<QLineEdit>(&dialog, "edtZnakNieprzetlumaczone")->text(), u"~"_s);
    dialog.show();
    // The fields kept from the rejected round satisfy the range rule, "<" and ">" being different,
    // so OK is available at once.
    EXPECT_TRUE(testing::FormPart<QPushButton>(&dialog, "btnOK")->isEnabled());
    testing::FormPart<QPushButton>(&dialog, "btnOK")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// ---- The unknown-word frequency window ----

void fillFrequency(TFrequency& frequency) {
    // Starts from an empty table, so the function can be called again on a filled one without
    // adding further lists.
    frequency.Clear();
    frequency.AddList();
    frequency.AddList();
    TFrequencyList* first = frequency.GetList(0);
    // The counts go in as 2, 7, 1, 5, 3, so rows in descending order cannot come from the order of
    // entry. No count repeats within a list, which leaves a single right order.
    first->SetFrequency(u"zorblax"_s, 2);
    first->SetFrequency(u"house"_s, 7);
    first->SetFrequency(u"houses"_s, 1);
    first->SetFrequency(u"Gröbnitz"_s, 5);
    first->SetFrequency(u"lake"_s, 3);
    TFrequencyList* second = frequency.GetList(1);
    second->SetFrequency(u"cat"_s, 1);
    second->SetFrequency(u"dog"_s, 4);
    second->SetFrequency(u"door"_s, 2);
}

// Writes each row as word=count, so a whole grid compares as one list. Both cells of every row
// have to exist, since the items are used without a check.
QStringList gridRows(const QTableWidget* grid) {
    QStringList rows;
    for (int r = 0; r < grid->rowCount(); ++r)
        rows.append(grid->item(r, 0)->text() + u'=' + grid->item(r, 1)->text());
    return rows;
}

// The window gets plain pointers to the table and the prompts, and both are declared before it, so
// they outlive it. The environment comes first of all because the window works with the settings
// it provides. Each test starts with two lists of five and three words.
class TesterFrequency : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(environment.Valid());
        window.SetFrequency(&frequency);
        window.SetPrompts(&prompts);
        fillFrequency(frequency);
    }
    testing::FixtureEnvironment environment;
    TFrequency frequency;
    testing::FunctionPrompts prompts;
    TfrmTesterFrequency window;
};

TEST_F(TesterFrequency, TheFileFollowsTheTableAndTheTrackingBitTheBox) {
    const QString fileName = TestFrequencyFileName();
    // The name is built from the product and the program mode, so each combination keeps a table
    // of its own in the user folder.
    EXPECT_EQ(fileName,
              environment.UserFolder() + u"/freq_%1_%2.dat"_s.arg(CurrentProductId()).arg(ProgramMode()));
    // A missing file gives an empty table.
    TransSettings->DiagnosticFlags = 0x10;
    // The box is set against the tracking bit before the load, so the tick found afterwards can
    // only come from the load.
    testing::FormPart<QCheckBox>(&window, "chbFreqSledz")->setChecked(false);
    window.LoadFrequencyFile();
    EXPECT_TRUE(testing::FormPart<QCheckBox>(&window, "chbFreqSledz")->isChecked());
    EXPECT_EQ(frequency.Count(), 0);

    // The load of the missing file has emptied the table, so it is filled again to have something
    // to save.
    fillFrequency(frequency);
    testing::FormPart<QCheckBox>(&window, "chbFreqSledz")->setChecked(false);
    testing::FormPart<QPushButton>(&window, "btnOK")->click();
    // OK carries the cleared box into the flags, and 0x10 becomes 0, besides writing the table.
    // SaveFrequencyFile(), called directly below, does both as well.
    EXPECT_EQ(TransSettings->DiagnosticFlags, 0);
    ASSERT_TRUE(QFile::exists(fileName));
    testing::FormPart<QCheckBox>(&window, "chbFreqSledz")->setChecked(true);
    EXPECT_TRUE(window.SaveFrequencyFile());
    EXPECT_EQ(TransSettings->DiagnosticFlags, 0x10);

    frequency.Clear();
    // One list is left in place on purpose: the load must end with the two lists of the file and
    // not with three.
    frequency.AddList();
    TransSettings->DiagnosticFlags = 0;
    window.LoadFrequencyFile();
    EXPECT_FALSE(testing::FormPart<QCheckBox>(&window, "chbFreqSledz")->isChecked());
    ASSERT_EQ(frequency.Count(), 2);
    EXPECT_EQ(frequency.GetList(0)->FrequencyOf(u"Gröbnitz"_s), 5);
    EXPECT_EQ(frequency.GetList(1)->FrequencyOf(u"dog"_s), 4);
}

TEST_F(TesterFrequency, OutsideTestBuildsOnlyTheBitIsKept) {
    TOBWAppConst record = CurrentAppConst();
    // The record is copied and changed in one field, so the product keeps its identity and the
    // file name stays the one the other tests use.
    record.TestBuild = false;
    SetAppConst(record, QStringList());
    testing::FormPart<QCheckBox>(&window, "chbFreqSledz")->setChecked(true);
    EXPECT_TRUE(window.SaveFrequencyFile());
    EXPECT_EQ(TransSettings->DiagnosticFlags & 0x10, 0x10);
    EXPECT_FALSE(QFile::exists(TestFrequencyFileName()));
    window.LoadFrequencyFile();
    // In this mode the load leaves the table alone. In a test build the same missing file would
    // have emptied it.
    EXPECT_EQ(frequency.Count(), 2);
}

// The grid stays empty until a table is chosen in the box. The box numbers the tables from 1, so
// index 1 reads "Frekwencja 2", and the rows come sorted from the highest count to the lowest.
TEST_F(TesterFrequency, TheGridShowsTheChosenTableByCount) {
    window.show();
    ASSERT_EQ(testing::FormPart<QComboBox>(&window, "cmbFreq")->count(), 2);
    EXPECT_EQ(testing::FormPart<QComboBox>(&window, "cmbFreq")->itemText(1), u"Frekwencja 2"_s);
    EXPECT_EQ(testing::FormPart<QTableWidget>(&window, "sgrFreq")->rowCount(), 0);
    EXPECT_EQ(testing::FormPart<QTableWidget>(&window, "sgrFreq")->horizontalHeaderItem(0)->text(),
              u"Slowo"_s);
    testing::FormPart<QComboBox>(&window, "cmbFreq")->setCurrentIndex(0);
    EXPECT_EQ(gridRows(testing::FormPart<QTableWidget>(&window, "sgrFreq")),
              (QStringList{u"house=7"_s, u"Gröbnitz=5"_s, u"lake=3"_s, u"zorblax=2"_s, u"houses=1"_s}));
    testing::FormPart<QComboBox>(&window, "cmbFreq")->setCurrentIndex(1);
    EXPECT_EQ(gridRows(testing::FormPart<QTableWidget>(&window, "sgrFreq")),
              (QStringList{u"dog=4"_s, u"door=2"_s, u"cat=1"_s}));
}

TEST_F(TesterFrequency, CheckDropsTheWordsTheDictionariesKnow) {
    environment.LoadSettings();
    environment.OpenDictionarySet(LanguageEnglish, LanguageGerman);
    // The check looks words up in the dictionaries of this pair, so the set has to be open and the
    // pair chosen before the button is clicked. The assertion below stops the test if the first
    // subset is missing.
    TransSettings->TranslationPairTrans = quint8(EncodeLanguagePair(LanguageEnglish, LanguageGerman));
    ASSERT_NE(DictionariesSets().SubsetForPair(TransSettings->TranslationPairTrans, 1), nullptr);
    window.show();
    testing::FormPart<QComboBox>(&window, "cmbFreq")->setCurrentIndex(0);
    testing::FormPart<QPushButton>(&window, "btnSprawdz")->click();
    // "houses" is a form of the reference dictionary; "house" and "lake" follow deleted words directly.
    EXPECT_EQ(gridRows(testing::FormPart<QTableWidget>(&window, "sgrFreq")),
              (QStringList{u"Gröbnitz=5"_s, u"zorblax=2"_s}));
    // The check goes through all the tables and not just the one on show. The second loses all its
    // words but stays in the collection, so the numbering in the box does not shift.
    ASSERT_EQ(frequency.Count(), 2);
    EXPECT_EQ(frequency.GetList(1)->Count(), 0); // every word known
}

TEST_F(TesterFrequency, ClearAsksFirst) {
    window.show();
    testing::FormPart<QComboBox>(&window, "cmbFreq")->setCurrentIndex(1);
    QStringList asked;
    bool answer = false;
    // Reads the answer at the moment of the question, so changing the variable between the two
    // clicks turns the same prompt from no to yes.
    prompts.YesNo = [&](const QString& question) {
        asked.append(question);
        return answer;
    };
    testing::FormPart<QPushButton>(&window, "btnCzysc")->click();
    // One click, one question, and a no leaves the table, the box and the grid as they were.
    EXPECT_EQ(asked.size(), 1);
    EXPECT_EQ(frequency.Count(), 2);
    EXPECT_EQ(testing::FormPart<QComboBox>(&window, "cmbFreq")->count(), 2);
    EXPECT_EQ(testing::FormPart<QTableWidget>(&window, "sgrFreq")->rowCount(), 3);
    answer = true;
    testing::FormPart<QPushButton>(&window, "btnCzysc")->click();
    EXPECT_EQ(frequency.Count(), 0);
    EXPECT_EQ(testing::FormPart<QComboBox>(&window, "cmbFreq")->count(), 0);
    EXPECT_EQ(testing::FormPart<QTableWidget>(&window, "sgrFreq")->rowCount(), 0);
}

TEST_F(TesterFrequency, TheExportIsTheSortedReport) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // An empty name is what a cancelled file dialog returns; the export stops there without
    // writing.
    prompts.SaveFile = [] { return QString(); };
    testing::FormPart<QPushButton>(&window, "btnEksport")->click(); // cancelled: nothing written
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    prompts.SaveFile = [&] { return folder.filePath(u"export.txt"_s); };
    testing::FormPart<QPushButton>(&window, "btnEksport")->click();
    TFrequency expected;
    fillFrequency(expected);
    // The report is written a second time from an equal table, sorted, and the two files are
    // compared byte for byte.
    ASSERT_TRUE(expected.SaveReport(folder.filePath(u"expected.txt"_s), true));
    const QByteArray exported = readAll(folder.filePath(u"export.txt"_s));
    EXPECT_EQ(exported, readAll(folder.filePath(u"expected.txt"_s)));
    // Pins the format itself: descending counts, line ends of \r\n and ö as the two UTF-8 bytes C3
    // B6. The literal is split after \xb6 because the following b is a hexadecimal digit and would
    // be read as part of the escape.
    EXPECT_TRUE(exported.contains("house - 7\r\nGr\xc3\xb6"
                                  "bnitz - 5\r\n"))
        << exported.toStdString();
}

// ---- The batch checks ----

TEST(TesterChecks, PlainPronunciationDropsTheStressMarks) {
    // Two kinds of stress mark go: the separate ´ after or inside a word and the accent on a, e,
    // i, u and y. An accented ó is not reduced to o.
    EXPECT_EQ(PlainPronunciation(u"malak´o"_s), u"malako"_s);
    EXPECT_EQ(PlainPronunciation(u"ájéíúý"_s), u"ajeiuy"_s);
    EXPECT_EQ(PlainPronunciation(u"do´m"_s), u"dom"_s);
    EXPECT_EQ(PlainPronunciation(u"ó ą e^"_s), u"ó ą e^"_s); // other letters stay
}

// A Russian main dictionary in the internal spelling with stressed headwords.
class RussianDictionary {
public:
    // Fills the store from lines of the form headword_translation, split at the underscore. The
    // store is declared before main, which holds a pointer to it, and so is destroyed after it.
    explicit RussianDictionary(const QStringList& lines) {
        store.SetIdentity(ThisProductId, KindMain, LanguageRussian, LanguagePolish);
        main.SetStore(&store);
        testing::fillRussianHeardStore(store, lines, u'_', LanguageRussian);
    }
    TDictionaryEntriesLocalList store;
    TTransMainDictionary main{KindMain, 1, LanguageRussian, LanguagePolish};
};

TEST(TesterChecks, ThePronunciationListOfADictionary) {
    RussianDictionary russian({u"dóm_dom"_s, u"lés_las"_s, u"moloko_mleko"_s, u"ničtó_nic"_s});
    TTesterChecks checks;
    QStringList shown;
    // The signal arrives during PronunciationList(), once for each headword and in dictionary
    // order, so the list is complete when the call returns.
    QObject::connect(&checks, &TTesterChecks::progress, [&](const QString& text) { shown.append(text); });
    const QStringList lines = checks.PronunciationList(&russian.main);
    EXPECT_EQ(shown, (QStringList{u"dóm"_s, u"lés"_s, u"moloko"_s, u"ničtó"_s}));
    ASSERT_EQ(lines.size(), 4);
    // A line is the plain spelling of the sound, " _ ", the headword and the stressed
    // pronunciation in braces. For "lés" the sound is "lies", so the first part differs from the
    // headword.
    EXPECT_EQ(lines[0], u"dom _ dóm {dom}"_s);
    EXPECT_EQ(lines[1], u"lies _ lés {lies}"_s);
    EXPECT_EQ(lines[2], u" _ moloko {}"_s); // no stress, no respelling
    EXPECT_EQ(lines[3], u"niszto _ ničtó {"_s + RussianPronunciation(u"ničtó", 13) + u'}');
    // Without a dictionary the result is an empty list.
    EXPECT_TRUE(checks.PronunciationList(nullptr).isEmpty());
}

TEST(TesterChecks, TheByEarTestMarksEachLine) {
    testing::RussianHeardFixture fixture;
    TTransMainDictionary* main = fixture.Subset->MainDictionary.get();
    // Returns the text as it is, so these cases test the marking alone and not the conversion.
    const auto identity = [](const QString& text) { return text; };
    EXPECT_EQ(HeardTestLine(u"dom _ dom {dóm}"_s, main, identity), u"dom _ dom {dóm} §OK"_s);
    EXPECT_EQ(HeardTestLine(u"do^m_ dom"_s, main, identity), u"do^m_ dom §OK"_s); // "^" is not heard
    // The part before the underscore is converted and compared with the word after it. "doma" and
    // "zzz" both differ from "dom" but get different marks, because the dictionary knows the first
    // and not the second. The mark is followed by the converted text.
    EXPECT_EQ(HeardTestLine(u"doma _ dom {dóm}"_s, main, identity), u"doma _ dom {dóm} §różne: doma"_s);
    EXPECT_EQ(HeardTestLine(u"zzz _ dom {}"_s, main, identity), u"zzz _ dom {} §brak: zzz"_s);
    // Without an underscore there is no text to convert, so the line is marked as missing with
    // nothing after the colon.
    EXPECT_EQ(HeardTestLine(u"no separator"_s, main, identity), u"no separator §brak: "_s);
    // With the converter itself: a dictionary word is heard as itself.
    const auto convert = [&](const QString& text) { return ConvertHeardText(text, fixture.Subset); };
    EXPECT_EQ(HeardTestLine(u"spasibo _ spasibo {}"_s, main, convert), u"spasibo _ spasibo {} §OK"_s);
}

TEST(TesterChecks, TheByEarTestSavesOnTheWayAndFallsBackOnce) {
    testing::RussianHeardFixture fixture;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QStringList input;
    for (int i = 0; i < 120; ++i)
        input.append(u"dom _ dom {dom}"_s);
    const QString output = folder.filePath(u"out.txt"_s);
    TTesterChecks checks;
    // Replaces the real conversion, so the test is about saving and every line "dom _ dom" comes
    // out as correct.
    checks.SetConverter([](const QString& text, TDictionariesSubset*) { return text; });
    QStringList seen;
    int calls = 0;
    QObject::connect(&checks, &TTesterChecks::progress, [&](const QString&) {
        if (++calls == 111) seen = fileLines(output); // before line 110: saved after line 100
    });
    EXPECT_EQ(checks.HeardTest(input, fixture.Subset, output), output);
    // The file on the way already has all 120 lines: those up to index 100 carry their mark, and
    // the rest stand in it as they came in. A check that breaks off therefore loses no input.
    ASSERT_EQ(seen.size(), 120);
    EXPECT_TRUE(seen[100].endsWith(u" §OK"_s));
    EXPECT_EQ(seen[101], u"dom _ dom {dom}"_s);
    const QStringList saved = fileLines(output);
    ASSERT_EQ(saved.size(), 120);
    EXPECT_TRUE(saved[119].endsWith(u" §OK"_s));
    EXPECT_TRUE(readAll(output).endsWith("\r\n"));

    // The name taken by a folder: the lines go to the name with "a" added.
    const QString taken = folder.filePath(u"taken"_s);
    ASSERT_TRUE(QDir().mkpath(taken));
    QObject::disconnect(&checks, &TTesterChecks::progress, nullptr, nullptr);
    // The returned name tells the caller where the lines went: the wanted name normally, or the
    // one with "a" added when the first cannot be opened for writing.
    EXPECT_EQ(checks.HeardTest(input.mid(0, 2), fixture.Subset, taken), taken + u'a');
    EXPECT_EQ(fileLines(taken + u'a').size(), 2);
    // Neither can be written.
    ASSERT_TRUE(QDir().mkpath(folder.filePath(u"both"_s)));
    ASSERT_TRUE(QDir().mkpath(folder.filePath(u"botha"_s)));
    // After the second failure there is no third name to try, and an empty result reports that
    // nothing was saved.
    EXPECT_TRUE(checks.HeardTest(input, fixture.Subset, folder.filePath(u"both"_s)).isEmpty());
}

// The window's checks over the Russian fixture: one runs at a time, a stop ends it with its lines saved,
// and a stop pressed between checks is not kept.
class TesterWindowChecks : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        // The functions read the fixture's members when they are called, so a test sets saveName
        // and openName just before a click. Left empty, they act like a cancelled dialog.
        // saveAsked counts the questions for an output file and so shows whether a check got as
        // far as starting.
        prompts.Subset = [this] { return fixture.Subset; };
        prompts.Message = [this](const QString& text) { messages.append(text); };
        prompts.SaveFile = [this] {
            ++saveAsked;
            return saveName;
        };
        prompts.OpenFile = [this] { return openName; };
        window.SetPrompts(&prompts);
    }
    testing::RussianHeardFixture fixture;
    QTemporaryDir folder;
    testing::FunctionPrompts prompts;
    TfrmTester window;
    QStringList messages;
    QString saveName;
    QString openName;
    int saveAsked = 0;
};

TEST_F(TesterWindowChecks, APronunciationListStoppedEarlyKeepsItsLines) {
    saveName = folder.filePath(u"list.txt"_s);
    testing::FormPart<QPushButton>(&window, "btnStop")
        ->click(); // nothing runs: nothing is kept for the check below
    testing::FormPart<QPushButton>(&window, "btnWymowaRu")->click();
    EXPECT_EQ(messages, QStringList{u"End !"_s});
    // The earlier click on Stop has cut nothing short: the file holds one line for every entry of
    // the dictionary.
    const int entries = fixture.Subset->MainDictionary->Count();
    EXPECT_EQ(fileLines(saveName).size(), entries);
    EXPECT_FALSE(window.CheckRunning());

    int calls = 0;
    QObject::connect(&window.Checks(), &TTesterChecks::progress, [&](const QString& text) {
        testing::FormPart<QLabel>(&window, "lblWymowaRu")->setText(text);
        // The signal is sent from inside the running check, so these clicks arrive in the middle
        // of it. Neither check may start a second time, which the count of file questions confirms
        // below.
        if (++calls == 1)
            testing::FormPart<QPushButton>(&window, "btnWymowaRu")->click(); // a second check does not start
        if (calls == 1)
            testing::FormPart<QPushButton>(&window, "btnWymowaSprawdz")->click(); // nor the other one
        if (calls == 3) testing::FormPart<QPushButton>(&window, "btnStop")->click();
    });
    saveAsked = 0;
    openName = saveName; // the by-ear test would ask for its output file if it started
    testing::FormPart<QPushButton>(&window, "btnWymowaRu")->click();
    EXPECT_EQ(saveAsked, 1);
    // The stop comes with the third signal, which is sent before the third line is made, so the
    // two finished lines are saved. The closing message appears after a stopped run too.
    EXPECT_EQ(fileLines(saveName).size(), 2);
    EXPECT_EQ(messages.size(), 2);
    EXPECT_FALSE(window.CheckRunning());
    EXPECT_FALSE(testing::FormPart<QLabel>(&window, "lblWymowaRu")->text().isEmpty());
}

TEST_F(TesterWindowChecks, TheByEarTestReportsWhenNothingCouldBeSaved) {
    openName = folder.filePath(u"list.txt"_s);
    {
        // The inner block closes the file before the check opens it by name.
        QFile file(openName);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The byte order mark at the start must not end up in the first line, or its text would no
        // longer match "dom". The literal is split because the d after \xBF would be taken as a
        // hexadecimal digit.
        file.write("\xEF\xBB\xBF"
                   "dom _ dom {dom}\r\nzzz _ dom {}\r\n");
    }
    saveName = folder.filePath(u"out.txt"_s);
    testing::FormPart<QPushButton>(&window, "btnWymowaSprawdz")->click();
    EXPECT_EQ(messages, QStringList{u"End !"_s});
    EXPECT_EQ(fileLines(saveName), (QStringList{u"dom _ dom {dom} §OK"_s, u"zzz _ dom {} §brak: zzz"_s}));

    // Both the wanted name "x" and its fallback "xa" are folders, so neither can be written. The
    // message then names the path tried last and replaces the usual "End !".
    ASSERT_TRUE(QDir().mkpath(folder.filePath(u"x"_s)));
    ASSERT_TRUE(QDir().mkpath(folder.filePath(u"xa"_s)));
    saveName = folder.filePath(u"x"_s);
    testing::FormPart<QPushButton>(&window, "btnWymowaSprawdz")->click();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_NE(messages[1], u"End !"_s);
    EXPECT_TRUE(messages[1].contains(folder.filePath(u"xa"_s))) << messages[1].toStdString();
    // A cancelled output name starts nothing.
    saveName.clear();
    testing::FormPart<QPushButton>(&window, "btnWymowaSprawdz")->click();
    // No further message: a check that was cancelled at the file question ends silently.
    EXPECT_EQ(messages.size(), 2);
}

TEST(TesterChecks, TheInterfaceTextReport) {
    // Columns: pl, en, fr, de, it, es, ru.
    std::vector<GuiTextRow> table(8);
    table[1] = {u"Plik"_s, u"File"_s, u"Fichier"_s, u"Datei"_s, u"File"_s, u"Archivo"_s, u"Файл"_s};
    table[2] = {u"OK"_s, u"OK"_s, u"OK"_s, u"OK"_s, u"OK"_s, u"OK"_s, u""_s};
    table[3] = {u"Tak"_s, u"Yes"_s, u"Oui"_s, u"Ja"_s, u"Tak"_s, u"Sí"_s, u""_s};
    table[4] = {u"Nie"_s, u""_s, u"Non"_s, u""_s, u"Non"_s, u"Non"_s, u""_s};
    table[5] = {u"Pomoc"_s, u"Help"_s, u""_s, u""_s, u""_s, u""_s, u""_s};
    table[6] = {u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s}; // no Polish text: not examined
    table[7] = {u"Okno"_s, u"Okno"_s, u"Fenêtre"_s, u"Fenster"_s, u"Finestra"_s, u"Ventana"_s, u"Okno"_s};
    // Each line gives a mark, the index and the Polish text, in table order and not grouped by
    // mark. Row 2 is the same in six languages and gets X4; row 3 repeats the Polish text in
    // Italian, X3; row 4 lacks English and German, X1; row 5 has English but none of the languages
    // after it, X2. Row 7 repeats the Polish text in English and Russian and is not listed.
    EXPECT_EQ(InterfaceTextReport(table),
              (QStringList{u"X4 2 - OK"_s, u"X3 3 - Tak"_s, u"X1 4 - Nie"_s, u"X2 5 - Pomoc"_s}));
    // A text of several lines is listed on one, its line breaks written as the table writes them.
    std::vector<GuiTextRow> lines(2);
    // Only the Polish column is given and the others stay empty, which earns X2. The \r\n inside
    // the text is written as a backslash and an n, so one entry remains one line.
    lines[1] = {u"Plik\r\nnie istnieje"_s};
    EXPECT_EQ(InterfaceTextReport(lines), QStringList{u"X2 1 - Plik\\nnie istnieje"_s});
}

TEST_F(TesterWindowChecks, TheInterfaceTextReportOfTheProgram) {
    saveName = folder.filePath(u"texts.txt"_s);
    testing::FormPart<QPushButton>(&window, "btnTeksty")->click();
    const QByteArray bytes = readAll(saveName);
    ASSERT_FALSE(bytes.isEmpty());
    const QStringList lines = fileLines(saveName);
    // The file must match the report computed afresh from the program's own table, so the window
    // adds and drops nothing. Unlike the two pronunciation checks, this button shows no closing
    // message.
    EXPECT_EQ(lines, InterfaceTextReport(InterfaceTextTable()));
    for (const QString& line : lines)
        EXPECT_TRUE(line.startsWith(u'X')) << line.toStdString();
    EXPECT_TRUE(messages.isEmpty());
}

} // namespace
} // namespace wf
