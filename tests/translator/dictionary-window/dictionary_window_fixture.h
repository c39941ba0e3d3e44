#pragma once

// The fixture of the dictionary window's tests: the fixture dictionaries and settings around a window
// made after the options are read, with both waits cut to a millisecond. A test changes the product
// record (pairs, features) by overriding changeRecord.

#include "dictionary/sets/dictionaries_subset.h"
#include "foundation/product/language_pairs.h"
#include "foundation/settings/trans_settings.h"
#include "tests/qt_event_loop.h"
#include "tests/translator/dictionary-fixtures/fixture_dictionaries.h"
#include "translator/dictionary-window/dictionary_window.h"
#include "translator/dictionary-window/word_list_model.h"

#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace wf::testing {

class DictionaryWindowTest : public ::testing::Test {
protected:
    virtual void changeRecord(TOBWAppConst& record) { (void)record; }
    // Options to set before they are read (as if stored).
    virtual void changeSettings(TTransSettings& settings) { (void)settings; }
    // The program mode the settings start in (1 the translator, 5 the dictionary program).
    virtual int programMode() const { return 1; }
    // Runs after the settings' defaults, before the window is made.
    virtual void beforeWindow() {}

    void SetUp() override {
        env = std::make_unique<FixtureEnvironment>([this](TOBWAppConst& record) { changeRecord(record); },
                                                   programMode());
        ASSERT_TRUE(env->Valid());
        beforeWindow();
        window = std::make_unique<TfrmExtDict>();
        window->EditTimer->setInterval(1);
        window->ListTimer->setInterval(1);
        window->OpenDictionarySet = [this](int source, int target) {
            env->OpenDictionarySet(source, target);
        };
        changeSettings(*TransSettings);
        env->LoadSettings();
        window->resize(646, 422);
    }

    void TearDown() override {
        window.reset();
        env.reset();
    }

    // Shows the window offscreen and lets it lay out.
    void show() {
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        settle();
    }

    // Runs the event loop until both waits of the window are over.
    void settle() {
        pumpUntil([this] { return !window->EditTimer->isActive() && !window->ListTimer->isActive(); });
        QCoreApplication::processEvents();
    }

    void type(const QString& text) {
        QTest::keyClicks(window->edtSzukajZew, text);
        settle();
    }

    QString article() const { return window->redSlownik->toPlainText(); }
    // The first line of the article without the headword's extras (irregular forms, the user-dictionary
    // mark, written after two blanks): the headword shown.
    QString articleHeadword() const { return article().section(u'\n', 0, 0).section(QStringLiteral("  "), 0, 0); }
    QString searchText() const { return window->edtSzukajZew->text(); }
    QStringList rows() const {
        QStringList shown;
        for (int i = 0; i < window->WordList->RowCount(); ++i)
            shown.append(window->WordList->DisplayText(i));
        return shown;
    }
    QString selectedRowText() const { return window->WordList->DisplayText(window->SelectedRow()); }
    // Every row of the merged list, as the list shows them.
    QStringList allRows() const {
        TWordListModel model;
        model.SetUserDictionaryMark(u"user dict."_qs);
        model.SetList(window->Subset->Displayed.get(), window->Subset->SourceLanguage);
        model.SetVisibleRows(window->Subset->Displayed->TotalCount());
        model.ResetState();
        model.Fill(0);
        QStringList shown;
        for (int i = 0; i < model.RowCount(); ++i)
            shown.append(model.DisplayText(i));
        return shown;
    }

    static constexpr int EnglishGerman = PairEnglishGerman;
    static constexpr int GermanEnglish = PairGermanEnglish;

    std::unique_ptr<FixtureEnvironment> env;
    std::unique_ptr<TfrmExtDict> window;
};

// The same with a record that shows the word list and the letter bar (no feature 6).
class DictionaryWindowListTest : public DictionaryWindowTest {
protected:
    void changeRecord(TOBWAppConst& record) override { record.Features.reset(FeatureNoHeadwordList); }
};

} // namespace wf::testing
