/*
 * Builds a dictionary window over an environment of fixture data for each test and gives the tests
 * short ways to drive it and read it back. SetUp calls the virtual hooks at fixed points, so a
 * derived fixture changes one stage without repeating the rest. Input goes into the search box or
 * an action; settle() then lets the window's two timers run out, and only after that do article(),
 * rows() and the like show the result. Font choice and printer checks go through a replaceable
 * desktop object, which keeps system dialogs out of the tests.
 */
#pragma once

// The fixture of the dictionary window's tests: the fixture dictionaries and settings around a window
// made after the options are read, with both waits cut to a millisecond. A test changes the product
// record (pairs, features) by overriding changeRecord.

#include "dictionary/sets/dictionaries_subset.h"
#include "foundation/product/language_pairs.h"
#include "foundation/settings/trans_settings.h"
#include "tests/form_parts.h"
#include "tests/qt_event_loop.h"
#include "tests/translator/dictionary-fixtures/fixture_dictionaries.h"
#include "translator/dictionary-window/dictionary_window.h"
#include "translator/dictionary-window/word_list_model.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace wf::testing {

class DictionaryWindowTest : public ::testing::Test {
protected:
    // Handed to the environment as a callback when SetUp creates it. An override that replaces
    // another one, as in a class derived from DictionaryWindowListTest, has to call it to keep its
    // change.
    virtual void changeRecord(TOBWAppConst& record) { (void)record; }
    // Options to set before they are read (as if stored).
    virtual void changeSettings(TTransSettings& settings) { (void)settings; }
    // The program mode the settings start in (1 the translator, 5 the dictionary program).
    virtual int programMode() const { return 1; }
    // Runs after the settings' defaults, before the window is made.
    virtual void beforeWindow() {}

    // The order matters: the environment must exist before the window, and changeSettings has to
    // write to TransSettings before LoadSettings runs. The virtual hooks are called from here and
    // not from a constructor, where an override in a derived class would not be reached.
    void SetUp() override {
        env = std::make_unique<FixtureEnvironment>([this](TOBWAppConst& record) { changeRecord(record); },
                                                   programMode());
        // On failure this returns with window still null. Derived SetUps therefore check
        // HasFailure before they touch the window.
        ASSERT_TRUE(env->Valid());
        beforeWindow();
        window = std::make_unique<TfrmExtDict>();
        // The window gets a plain pointer to a member of the fixture. Both functions in it are
        // empty at first, and a test can fill them in later without calling SetDesktop again.
        window->SetDesktop(&desktop);
        // The short interval keeps the tests quick, but the work still starts from the event loop.
        // A check placed straight after an input, without settle(), can see the state before the
        // search.
        window->SearchWait()->setInterval(1);
        window->ListWait()->setInterval(1);
        // The window only asks for another dictionary set by signal; here the environment plays
        // the part of the program and opens it. The lambda uses env through this, so the window
        // must not outlive the environment.
        QObject::connect(window.get(), &TfrmExtDict::openDictionarySetRequested,
                         [this](int source, int target) { env->OpenDictionarySet(source, target); });
        changeSettings(*TransSettings);
        env->LoadSettings();
        // Set last, so each test begins from the same size; a derived fixture may resize again
        // before showing the window.
        window->resize(646, 422);
    }

    // The window goes first because its signal handler reaches into env, which must still be there
    // while the window exists.
    void TearDown() override {
        window.reset();
        env.reset();
    }

    // Shows the window offscreen and lets it lay out.
    void show() {
        window->show();
        // A failure here leaves only this helper, not the test that called it. A caller that
        // depends on the window being exposed has to look at HasFailure itself.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        settle();
    }

    // Runs the event loop until both waits of the window are over.
    void settle() {
        // Both timers are tested in one condition, so if the end of one wait starts the other, the
        // loop goes on until that one is over too.
        pumpUntil([this] { return !window->SearchWait()->isActive() && !window->ListWait()->isActive(); });
        // One more pass handles events that were posted while the last timer was served, such as
        // layout and repaint requests.
        QCoreApplication::processEvents();
    }

    // Sends real key events to the search box, so the window reacts as it does to a user. The wait
    // comes once, after the last character, and not after each one.
    void type(const QString& text) {
        QTest::keyClicks(edtSzukajZew(), text);
        settle();
    }

    // The full text, hidden ranges included. Positions from ArticleHiddenRanges count within this
    // string, so a test that wants the visible text has to cut them out itself.
    QString article() const { return redSlownik()->toPlainText(); }
    // The first line of the article without the headword's extras (irregular forms, the user-dictionary
    // mark, written after two blanks): the headword shown.
    QString articleHeadword() const { return article().section(u'\n', 0, 0).section(QStringLiteral("  "), 0, 0); }
    QString searchText() const { return edtSzukajZew()->text(); }
    // Only the rows that the window's own model holds at the moment, which follow its size and
    // scrolling. For a check on the whole dictionary use allRows().
    QStringList rows() const {
        QStringList shown;
        for (int i = 0; i < window->WordListModel()->RowCount(); ++i)
            shown.append(window->WordListModel()->DisplayText(i));
        return shown;
    }
    // Reads through the window's model by the selected index, so it gives the entry's text even
    // when its place on screen has changed. Tests compare it before and after a change to see that
    // the selection was kept.
    QString selectedRowText() const { return window->WordListModel()->DisplayText(window->SelectedRow()); }
    // Every row of the merged list, as the list shows them.
    QStringList allRows() const {
        // A separate model over the same displayed list, so collecting all rows leaves the
        // scrolling and the selection of the window's model alone.
        TWordListModel model;
        // Supplies the words shown in brackets after a user entry, as in "house  [user dict.]".
        // Tests that look for a marked row depend on this exact text.
        model.SetUserDictionaryMark(u"user dict."_qs);
        model.SetList(window->PairSubset()->Displayed.get(), window->PairSubset()->SourceLanguage);
        // Makes the view as tall as the list, so a single Fill from row 0 brings in every entry.
        // With 40 entries and 10 visible rows, a fill would otherwise stop short of the end.
        model.SetVisibleRows(window->PairSubset()->Displayed->TotalCount());
        // Comes after the list and the row count are set and before the fill, so the rows are
        // gathered from a fresh state.
        model.ResetState();
        model.Fill(0);
        QStringList shown;
        for (int i = 0; i < model.RowCount(); ++i)
            shown.append(model.DisplayText(i));
        return shown;
    }

    // The window's controls by their form names.
    QAction* actCzcionkaInterfejsu() const {
        // Looked up anew at each call and not stored, so these accessors follow the current window
        // and are meant for the time between SetUp and TearDown. The name must match the one in
        // the form, and the template argument the control's real type.
        return FormPart<QAction>(window.get(), "actCzcionkaInterfejsu");
    }
    QAction* actCzcionkaListySlow() const { return FormPart<QAction>(window.get(), "actCzcionkaListySlow"); }
    QAction* actCzcionkaSlownika() const { return FormPart<QAction>(window.get(), "actCzcionkaSlownika"); }
    QAction* actDodajNotatke() const { return FormPart<QAction>(window.get(), "actDodajNotatke"); }
    QAction* actDodajSlowo() const { return FormPart<QAction>(window.get(), "actDodajSlowo"); }
    QAction* actDrukuj() const { return FormPart<QAction>(window.get(), "actDrukuj"); }
    QAction* actEditCopy() const { return FormPart<QAction>(window.get(), "actEditCopy"); }
    QAction* actEditCopy2() const { return FormPart<QAction>(window.get(), "actEditCopy2"); }
    QAction* actGadaj() const { return FormPart<QAction>(window.get(), "actGadaj"); }
    QAction* actGadajSlowo() const { return FormPart<QAction>(window.get(), "actGadajSlowo"); }
    QAction* actHistoriaBack() const { return FormPart<QAction>(window.get(), "actHistoriaBack"); }
    QAction* actHistoriaNext() const { return FormPart<QAction>(window.get(), "actHistoriaNext"); }
    QAction* actKonfiguracja() const { return FormPart<QAction>(window.get(), "actKonfiguracja"); }
    QAction* actKoniec() const { return FormPart<QAction>(window.get(), "actKoniec"); }
    QAction* actKopiujHaslo() const { return FormPart<QAction>(window.get(), "actKopiujHaslo"); }
    QAction* actListaSlow() const { return FormPart<QAction>(window.get(), "actListaSlow"); }
    QAction* actLitery() const { return FormPart<QAction>(window.get(), "actLitery"); }
    QAction* actNotatki() const { return FormPart<QAction>(window.get(), "actNotatki"); }
    QAction* actOSlowniku() const { return FormPart<QAction>(window.get(), "actOSlowniku"); }
    QAction* actPokazKwal() const { return FormPart<QAction>(window.get(), "actPokazKwal"); }
    QAction* actPokazListeHasel() const { return FormPart<QAction>(window.get(), "actPokazListeHasel"); }
    QAction* actPokazujBiezaceSlowo() const {
        return FormPart<QAction>(window.get(), "actPokazujBiezaceSlowo");
    }
    QAction* actPomocOdmieniacz() const { return FormPart<QAction>(window.get(), "actPomocOdmieniacz"); }
    QAction* actPomocSpis() const { return FormPart<QAction>(window.get(), "actPomocSpis"); }
    QAction* actReverseDirection() const { return FormPart<QAction>(window.get(), "actReverseDirection"); }
    QAction* actSprawdzAktualizacje() const {
        return FormPart<QAction>(window.get(), "actSprawdzAktualizacje");
    }
    QAction* actSzukaj() const { return FormPart<QAction>(window.get(), "actSzukaj"); }
    QAction* actSzybkieSzukanie() const { return FormPart<QAction>(window.get(), "actSzybkieSzukanie"); }
    QAction* actUstawieniaDrukarki() const {
        return FormPart<QAction>(window.get(), "actUstawieniaDrukarki");
    }
    QAction* actWymowaBrak() const { return FormPart<QAction>(window.get(), "actWymowaBrak"); }
    QAction* actWymowaFonetyczna() const { return FormPart<QAction>(window.get(), "actWymowaFonetyczna"); }
    QAction* actWymowaNaturalna() const { return FormPart<QAction>(window.get(), "actWymowaNaturalna"); }
    QAction* actWymowaOpis() const { return FormPart<QAction>(window.get(), "actWymowaOpis"); }
    QAction* actWymowaWyswietlaj() const { return FormPart<QAction>(window.get(), "actWymowaWyswietlaj"); }
    QAction* actWyswietlajPodHaslem() const {
        return FormPart<QAction>(window.get(), "actWyswietlajPodHaslem");
    }
    QAction* actWyswietlajSlownikNazw() const {
        return FormPart<QAction>(window.get(), "actWyswietlajSlownikNazw");
    }
    // Differs from actWyswietlajSlownikNazw above only in its ending, but it is another action.
    // Take care which one a test means: the proper-names question belongs to the shorter name.
    QAction* actWyswietlajSlownikNazwisk() const {
        return FormPart<QAction>(window.get(), "actWyswietlajSlownikNazwisk");
    }
    QAction* actWyswietlajSlownikUzytkownika() const {
        return FormPart<QAction>(window.get(), "actWyswietlajSlownikUzytkownika");
    }
    QAction* actWyswietlajZwroty() const { return FormPart<QAction>(window.get(), "actWyswietlajZwroty"); }
    QAction* actZamknijWew() const { return FormPart<QAction>(window.get(), "actZamknijWew"); }
    QAction* actZawszeNaWierzchu() const { return FormPart<QAction>(window.get(), "actZawszeNaWierzchu"); }
    QPushButton* btnPokazWszystkie() const {
        return FormPart<QPushButton>(window.get(), "btnPokazWszystkie");
    }
    QToolButton* btnSlownikAng() const { return FormPart<QToolButton>(window.get(), "btnSlownikAng"); }
    QToolButton* btnSlownikPol() const { return FormPart<QToolButton>(window.get(), "btnSlownikPol"); }
    QPushButton* btnSzukajZew() const { return FormPart<QPushButton>(window.get(), "btnSzukajZew"); }
    QComboBox* cmbLanguagePair() const { return FormPart<QComboBox>(window.get(), "cmbLanguagePair"); }
    // type() sends its keys here, and searchText() reads it back. Setting the text directly skips
    // the key events.
    QLineEdit* edtSzukajZew() const { return FormPart<QLineEdit>(window.get(), "edtSzukajZew"); }
    QListView* lsbSlownik() const { return FormPart<QListView>(window.get(), "lsbSlownik"); }
    QMenu* mniFormatTekstu() const { return FormPart<QMenu>(window.get(), "mniFormatTekstu"); }
    QMenu* mniHaslo() const { return FormPart<QMenu>(window.get(), "mniHaslo"); }
    QMenu* mniHistoria() const { return FormPart<QMenu>(window.get(), "mniHistoria"); }
    // A QAction, while mniHistoria is a QMenu: the shared prefix does not tell the type, so check
    // the return type before asking for text() or title().
    QAction* mniHistoriaWyczysc() const { return FormPart<QAction>(window.get(), "mniHistoriaWyczysc"); }
    QMenu* mniJezykInterfejsu() const { return FormPart<QMenu>(window.get(), "mniJezykInterfejsu"); }
    QMenu* mniPomoc() const { return FormPart<QMenu>(window.get(), "mniPomoc"); }
    QAction* mniPrzeladujSlowniki() const { return FormPart<QAction>(window.get(), "mniPrzeladujSlowniki"); }
    QAction* mniRozmiarSkrinowy() const { return FormPart<QAction>(window.get(), "mniRozmiarSkrinowy"); }
    QAction* mniSlownik1() const { return FormPart<QAction>(window.get(), "mniSlownik1"); }
    QAction* mniSlownik2() const { return FormPart<QAction>(window.get(), "mniSlownik2"); }
    QMenu* mniTesty() const { return FormPart<QMenu>(window.get(), "mniTesty"); }
    QMenu* mniWikipedia() const { return FormPart<QMenu>(window.get(), "mniWikipedia"); }
    QMenu* mniWyswietlajSlowniki() const { return FormPart<QMenu>(window.get(), "mniWyswietlajSlowniki"); }
    QAction* pmiTrayOtworz() const { return FormPart<QAction>(window.get(), "pmiTrayOtworz"); }
    QAction* pmiTrayZamknij() const { return FormPart<QAction>(window.get(), "pmiTrayZamknij"); }
    QMenu* pmnHistoriaBack() const { return FormPart<QMenu>(window.get(), "pmnHistoriaBack"); }
    QMenu* pmnHistoriaNext() const { return FormPart<QMenu>(window.get(), "pmnHistoriaNext"); }
    QMenu* pmnTray() const { return FormPart<QMenu>(window.get(), "pmnTray"); }
    QWidget* pnlListaSlow() const { return FormPart<QWidget>(window.get(), "pnlListaSlow"); }
    // Receives the text put together for printing, with hidden ranges already left out. It keeps
    // that text afterwards, so tests read it once the print command has returned.
    QTextEdit* redPrint() const { return FormPart<QTextEdit>(window.get(), "redPrint"); }
    QTextEdit* redSlownik() const { return FormPart<QTextEdit>(window.get(), "redSlownik"); }
    QScrollBar* scbSlownik() const { return FormPart<QScrollBar>(window.get(), "scbSlownik"); }
    QSplitter* splSlownik() const { return FormPart<QSplitter>(window.get(), "splSlownik"); }
    QWidget* tbrLitery() const { return FormPart<QWidget>(window.get(), "tbrLitery"); }

    // Brings the pair numbers into the fixture under short names, for calls such as
    // SelectLanguagePair and ShowWord.
    static constexpr int EnglishGerman = PairEnglishGerman;
    static constexpr int GermanEnglish = PairGermanEnglish;

    // Stands in for the font dialog and the printers once a test sets it on the window (SetDesktop).
    struct FakeDesktop : DictionaryWindowDesktop {
        // Gets the current font by reference and may change it. Returning true means the choice
        // was accepted, false that it was cancelled, whatever was done to the font.
        std::function<bool(QFont& font, bool effects)> Font;
        // Answers whether a printer is installed. A test can swap it halfway, to go from the
        // message about missing printers to real printing.
        std::function<bool()> Printers;
        bool ChooseFont(QWidget* parent, QFont& font, bool effects) override {
            // With no function set the call goes to the base class, so a test that triggers a font
            // command should set Font first. The parent is not passed on to the test's function.
            return Font ? Font(font, effects) : DictionaryWindowDesktop::ChooseFont(parent, font, effects);
        }
        bool PrintersInstalled() const override {
            return Printers ? Printers() : DictionaryWindowDesktop::PrintersInstalled();
        }
    };

    // Members are destroyed in reverse order, so the declarations back up TearDown: the window
    // goes before the desktop object it points to, and that before the environment.
    std::unique_ptr<FixtureEnvironment> env;
    FakeDesktop desktop;
    std::unique_ptr<TfrmExtDict> window;
};

// The same with a record that shows the word list and the letter bar (no feature 6).
class DictionaryWindowListTest : public DictionaryWindowTest {
protected:
    // The feature is a negative one, so clearing its bit is what brings the list in. The other
    // bits of the record are left as they are.
    void changeRecord(TOBWAppConst& record) override { record.Features.reset(FeatureNoHeadwordList); }
};

} // namespace wf::testing
