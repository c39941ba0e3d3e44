// The dictionary window's test menu and its listing tool on the fixture pair: the qualifier display, the
// articles of a word list, the export of every article in part files, the entry lines and the counts.

#include "dictionary_window_fixture.h"

#include "dictionary/lookup/main_dictionary.h"
#include "foundation/product/program_modes.h"
#include "translator/dictionary-window/dict_special_output.h"
#include "translator/dictionary-window/input_box.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace wf::testing {
namespace {

// Exercises the test menu and the listing tool on the English-German pair. SetUp shows the window
// with the article of "book"; tool() then gives the listing tool scripted questions, the
// dictionaries of the pair and a file chooser that needs no dialog. The tests press its buttons
// and read the result from redLista or from the files written. For the stop tests the entryDone
// signal is used to press the same button again while a run is still going on.
class DictTestToolsTest : public DictionaryWindowTest {
protected:
    int programMode() const override { return ProgramModeDictionary; }
    void changeRecord(TOBWAppConst& record) override {
        // The test tools need both the build flag and the feature bit; with tests false the record
        // is no test build and the bit is not set.
        record.TestBuild = tests;
        if (tests) record.TestFeatures.set(TestFeatureTestTools);
    }
    void SetUp() override {
        DictionaryWindowTest::SetUp();
        if (HasFailure()) return;
        window->SetAsk(&env->Ask);
        show();
        window->ShowWord(u"book"_s, EnglishGerman);
        settle();
    }
    TfrmDictSpecialOutput& tool() {
        TfrmDictSpecialOutput* made = window->ListingTool();
        made->SetAsk(&env->Ask);
        made->Prepare(EnglishGerman, window->PairSubset());
        // The chosen path is the pattern for an export in parts: lista.rtf leads to lista1.rtf,
        // lista2.rtf and so on. A test that wants another target sets its own chooser after
        // calling tool().
        made->SetFileChooser([this] { return folder.filePath(u"lista.rtf"_s); });
        return *made;
    }
    QStringList questions() const {
        QStringList texts;
        for (const auto& question : env->Ask.Questions())
            texts.append(question.text);
        return texts;
    }

    // Read by changeRecord during SetUp, so a derived test has to change it before that.
    bool tests = true;
    QTemporaryDir folder;
};

TEST_F(DictTestToolsTest, TheTestMenuInTestBuildsOfTheDictionaryProgram) {
    EXPECT_TRUE(mniTesty()->menuAction()->isVisible());
    for (QAction* item : {actPokazKwal(), actListaSlow(), mniRozmiarSkrinowy(), mniPrzeladujSlowniki()})
        EXPECT_TRUE(item->isVisible() && item->isEnabled()) << item->objectName().toStdString();

    mniRozmiarSkrinowy()->trigger();
    EXPECT_EQ(window->size(), QSize(535, 434));

    mniPrzeladujSlowniki()->trigger();
    settle();
    EXPECT_EQ(questions(), QStringList{u"Słowniki przeładowano!"_s});
    EXPECT_EQ(articleHeadword(), u"book"_s) << "the word stays shown";
    EXPECT_GT(window->WordListModel()->RowCount(), 0);
}

TEST_F(DictTestToolsTest, TheQualifierDisplayFlipsBitTwoOfTheTestFlags) {
    // Another bit is already set, so the test also shows that the command leaves it alone: 0x01
    // becomes 0x05 and then 0x01 again.
    TransSettings->DiagnosticFlags = 0x01;
    const QString before = article();
    // Without the option the article must not contain the number, or finding it later would prove
    // nothing.
    EXPECT_FALSE(before.contains(u"(1)"_s));
    actPokazKwal()->trigger();
    EXPECT_EQ(TransSettings->DiagnosticFlags, 0x05);
    EXPECT_TRUE(actPokazKwal()->isChecked());
    EXPECT_TRUE(article().contains(u"(1) "_s)) << article().toStdString();
    actPokazKwal()->trigger();
    EXPECT_EQ(TransSettings->DiagnosticFlags, 0x01);
    EXPECT_EQ(article(), before);
}

TEST_F(DictTestToolsTest, StartListsTheArticlesAndTheWordsNotFound) {
    TfrmDictSpecialOutput& t = tool();
    // Switched on beforehand, so a listing that turned it off and did not put it back would be
    // noticed at the end.
    TransSettings->ShowPhrases = true;
    QGuiApplication::clipboard()->setText(u"kept"_s);
    // The unknown word stands between two known ones, so the order of the output shows that a miss
    // is reported in its place and does not end the listing.
    FormPart<QPlainTextEdit>(&t, "memLista")->setPlainText(u"book\nxyzzy\nhouse\n"_s);
    t.btnStartClick();
    const QString result = FormPart<QTextEdit>(&t, "redLista")->toPlainText();
    EXPECT_TRUE(result.contains(u"Buch"_s)) << result.toStdString();
    EXPECT_TRUE(result.contains(u"Haus"_s)) << result.toStdString();
    EXPECT_TRUE(result.contains(u"\nUwaga: nie znaleziono \"xyzzy\"\n\n"_s)) << result.toStdString();
    EXPECT_LT(result.indexOf(u"Buch"_s), result.indexOf(u"xyzzy"_s));
    EXPECT_LT(result.indexOf(u"xyzzy"_s), result.indexOf(u"Haus"_s));
    EXPECT_TRUE(TransSettings->ShowPhrases) << "restored afterwards";
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"kept"_s) << "the user's clipboard is left alone";
    EXPECT_EQ(questions(), QStringList{u"End !"_s});
}

TEST_F(DictTestToolsTest, TheExportWritesPartFilesAndASecondPressStopsIt) {
    TfrmDictSpecialOutput& t = tool();
    const int count = window->PairSubset()->MainDictionary->Count();
    // With parts of 10, at least 25 entries give three parts or more, and an entry with index 12
    // exists for the stop below.
    ASSERT_GE(count, 25);
    t.SetPartSize(10);
    t.btnWszystkieClick();
    // The number of parts follows from the count plus one: 25 entries give 26 / 10 + 1 = 3 parts,
    // 29 entries give 30 / 10 + 1 = 4.
    const int parts = (count + 1) / 10 + 1;
    for (int part = 1; part <= parts; ++part)
        EXPECT_TRUE(QFile::exists(folder.filePath(u"lista%1.rtf"_s.arg(part)))) << part;
    EXPECT_FALSE(QFile::exists(folder.filePath(u"lista%1.rtf"_s.arg(parts + 1))));
    QFile first(folder.filePath(u"lista1.rtf"_s));
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    const QByteArray rtf = first.readAll();
    EXPECT_TRUE(rtf.startsWith("{\\rtf"));
    EXPECT_EQ(FormPart<QPushButton>(&t, "btnWszystkie")->text(), u"All"_s);
    // value(0) yields an empty string if nothing was asked, so a missing message fails the check
    // instead of reading past the list.
    EXPECT_EQ(questions().value(0), u"End !"_s);

    // A second press while it runs stops it after the entry.
    QTemporaryDir second;
    t.SetFileChooser([&second] { return second.filePath(u"teil.rtf"_s); });
    int last = -1;
    QObject::connect(&t, &TfrmDictSpecialOutput::entryDone, [&](int index) {
        last = index;
        // The handler runs inside the export started by the click below, so this nested press can
        // only ask for a stop, and the export ends once control is back in its loop.
        if (index == 12) FormPart<QPushButton>(&t, "btnWszystkie")->click();
    });
    FormPart<QPushButton>(&t, "btnWszystkie")->click();
    // No entry after index 12 was reported. That entry falls into the second part of ten, hence
    // teil1 and teil2 exist and teil3 does not.
    EXPECT_EQ(last, 12);
    EXPECT_FALSE(t.Running());
    EXPECT_TRUE(QFile::exists(second.filePath(u"teil1.rtf"_s)));
    EXPECT_TRUE(QFile::exists(second.filePath(u"teil2.rtf"_s)));
    EXPECT_FALSE(QFile::exists(second.filePath(u"teil3.rtf"_s)));
}

TEST_F(DictTestToolsTest, EntryLinesAreTheFormattedLinesInUtf8WithCrLf) {
    TfrmDictSpecialOutput& t = tool();
    t.SetFileChooser([this] { return folder.filePath(u"lines.txt"_s); });
    FormPart<QPushButton>(&t, "btnWszystkie2")->click();
    QFile file(folder.filePath(u"lines.txt"_s));
    // Opened without text mode, so the line ends are compared exactly as they were written.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
    TTransMainDictionary& main = *window->PairSubset()->MainDictionary;
    // Built from the dictionary itself in index order. The last line ends with CR LF too, and
    // anything extra in the file would break the equality.
    QString expected;
    for (int i = 0; i < main.Count(); ++i)
        expected += main.GetFormattedLine(i) + u"\r\n"_s;
    EXPECT_EQ(QString::fromUtf8(bytes), expected);

    // A file that cannot be written says so instead of "End !".
    env->Ask = ScriptedAsk();
    // The folder "missing" was never created, so the file cannot be opened for writing.
    t.SetFileChooser([this] { return folder.filePath(u"missing/lines.txt"_s); });
    FormPart<QPushButton>(&t, "btnWszystkie2")->click();
    ASSERT_EQ(questions().size(), 1);
    EXPECT_NE(questions()[0], u"End !"_s);
}

TEST_F(DictTestToolsTest, CountsAsATableWithAndWithoutProperNames) {
    TfrmDictSpecialOutput& t = tool();
    // Runs one count and returns its table as lines. The function given to SetModalRun types the
    // answer into the input box and accepts it, so the click does not block and returns when the
    // count has ended. answer is captured by value because that function stays set after this
    // call.
    const auto count = [&](const QString& answer) {
        t.InputBox()->SetModalRun([answer](QDialog* box) {
            box->findChild<QLineEdit*>()->setText(answer);
            return int(QDialog::Accepted);
        });
        FormPart<QPushButton>(&t, "btnLicz")->click();
        return FormPart<QTextEdit>(&t, "redLista")->toPlainText().split(u'\n');
    };
    const QStringList without = count(u"n"_s);
    // One title line and five counts; the test stops on another size because the lines are indexed
    // up to 5 below.
    ASSERT_EQ(without.size(), 6) << without.join(u'|').toStdString();
    EXPECT_TRUE(without[0].startsWith(u"Słownik "_s));
    // With the answer "n" the number of headwords equals the size of the main dictionary; "t" may
    // only raise it.
    EXPECT_EQ(without[1], u"Liczba haseł:\t%1"_s.arg(window->PairSubset()->MainDictionary->Count()));
    EXPECT_TRUE(without[2].startsWith(u"Liczba znaczeń:\t"_s));
    EXPECT_GT(without[2].section(u'\t', 1).toInt(), window->PairSubset()->MainDictionary->Count());
    EXPECT_TRUE(without[3].startsWith(u"Liczba zwrotów pod hasłami:\t"_s));
    EXPECT_TRUE(without[4].startsWith(u"Liczba znaczeń zwrotów pod hasłami:\t"_s));
    EXPECT_TRUE(without[5].startsWith(u"Liczba odwołań:\t"_s));
    EXPECT_EQ(FormPart<QPushButton>(&t, "btnLicz")->text(), u"Licz"_s);
    const QStringList with = count(u"t"_s);
    ASSERT_EQ(with.size(), 6);
    EXPECT_GE(with[1].section(u'\t', 1).toInt(), without[1].section(u'\t', 1).toInt());
    // The number of references does not depend on the answer.
    EXPECT_EQ(with[5], without[5]);

    // A second press while it counts stops it after the entry.
    int last = -1;
    // Connected only now, so the two full counts above ran without interruption.
    QObject::connect(&t, &TfrmDictSpecialOutput::entryDone, [&](int index) {
        last = index;
        if (index == 2) FormPart<QPushButton>(&t, "btnLicz")->click();
    });
    const QStringList stopped = count(u"n"_s);
    EXPECT_EQ(last, 2);
    EXPECT_FALSE(t.Running());
    EXPECT_EQ(FormPart<QPushButton>(&t, "btnLicz")->text(), u"Licz"_s);
    // A stopped count still writes the whole table, but with the sums reached up to entry 2, so
    // its number of meanings is below that of the full run.
    ASSERT_EQ(stopped.size(), 6);
    EXPECT_LT(stopped[2].section(u'\t', 1).toInt(), without[2].section(u'\t', 1).toInt());
}

class DictNoTestToolsTest : public DictTestToolsTest {
protected:
    void SetUp() override {
        // Must come before the base SetUp, which builds the window from the record made with this
        // value.
        tests = false;
        DictTestToolsTest::SetUp();
    }
};

TEST_F(DictNoTestToolsTest, NoTestMenuOutsideTestBuilds) {
    for (QAction* item : {mniTesty()->menuAction(), actPokazKwal(), actListaSlow(), mniRozmiarSkrinowy(),
                          mniPrzeladujSlowniki()})
        EXPECT_FALSE(item->isVisible() || item->isEnabled()) << item->objectName().toStdString();
    // The flag is set directly, past the missing menu, and the article is rendered again; outside
    // a test build the bit alone must not bring out the numbers.
    TransSettings->DiagnosticFlags = 0x04;
    window->RefreshArticle();
    EXPECT_FALSE(article().contains(u"(1) "_s));
}

} // namespace
} // namespace wf::testing
