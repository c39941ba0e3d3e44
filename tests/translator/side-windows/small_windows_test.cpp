/*
 * Tests three small windows: the list of words not to translate, the table of word forms and the
 * about box. The first two have a fixture that makes the window, gives it the dictionary opener,
 * loads the settings and destroys it before the environment; the about box needs no dictionaries
 * and is made inside its tests. Input goes in through the widgets, and the fixtures turn lists and
 * tables into strings so that a failure prints readable rows. The choice of the grammar code is
 * tested apart from its window, with a small map as dictionary.
 */
#include "side_windows_fixture.h"

#include "dictionary/archive/small_dictionaries.h"
#include "foundation/language/language_table.h"
#include "tests/form_parts.h"
#include "program-ui/about_box.h"
#include "translator/side-windows/inflection_window.h"
#include "translator/side-windows/words_not_translated_window.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>

#include <map>

namespace wf::testing {
namespace {

using namespace Qt::StringLiterals;

// ---- words not translated ----

class WordsNotTranslatedTest : public SideWindowTest {
protected:
    // The window is opened here because its tests all use the same pair. The word list must exist
    // afterwards, since the tests query it directly to confirm what the rows show.
    void SetUp() override {
        SideWindowTest::SetUp();
        window = std::make_unique<TfrmWordsNotTranslated>();
        window->SetDictionaryOpener(opener());
        loadSettings();
        window->Open(PairEnglishGerman);
        ASSERT_NE(window->words(), nullptr);
    }
    // The window goes first, while the environment that its opener uses still exists.
    void TearDown() override {
        window.reset();
        SideWindowTest::TearDown();
    }
    // Both boxes are set on each call, so flags from an earlier word cannot carry over. With a
    // blank word the button is disabled and the click adds nothing.
    void add(const QString& word, bool ignoreCase, bool inflections) {
        FormPart<QCheckBox>(window.get(), "chbIngorujWielkosc")->setChecked(ignoreCase);
        FormPart<QCheckBox>(window.get(), "chbUwzgledniajFormy")->setChecked(inflections);
        FormPart<QLineEdit>(window.get(), "edtSlowo")->setText(word);
        FormPart<QPushButton>(window.get(), "btnDodaj")->click();
    }
    QStringList rows() const {
        QStringList texts;
        for (int i = 0; i < FormPart<QListWidget>(window.get(), "lsbNieTlum")->count(); ++i)
            texts.append(FormPart<QListWidget>(window.get(), "lsbNieTlum")->item(i)->text());
        return texts;
    }
    std::unique_ptr<TfrmWordsNotTranslated> window;
};

TEST_F(WordsNotTranslatedTest, MarksAndOrderOfTheRows) {
    // A word that ignores case is kept in lower case, so Wrenfield is shown as wrenfield, while
    // Acme keeps its capital. The rows come out in alphabetical order.
    add(u"Wrenfield"_s, true, false);
    add(u"Acme"_s, false, false);
    add(u"Zebra"_s, true, true);
    EXPECT_TRUE(FormPart<QLineEdit>(window.get(), "edtSlowo")->text().isEmpty());
    // Two spaces count as no word: the button stays disabled and the list keeps its three rows.
    add(u"  "_s, false, false);
    EXPECT_FALSE(FormPart<QPushButton>(window.get(), "btnDodaj")->isEnabled());
    EXPECT_EQ(rows(), (QStringList{u"Acme"_s, u"wrenfield [ignore]"_s, u"zebra [ignore] [inflections]"_s}));
    // The capital W still matches the lower-case entry because that entry ignores case.
    EXPECT_EQ(window->words()->IsListed(u"Wrenfield"_s, false), 1);
    // The row of the word added last is selected, here zebra in row 2.
    EXPECT_EQ(FormPart<QListWidget>(window.get(), "lsbNieTlum")->currentRow(), 2);

    // A listed word selects its row and keeps its old flags.
    FormPart<QListWidget>(window.get(), "lsbNieTlum")->setCurrentRow(2);
    // Acme was added without inflections, and this call asks for them. The row must still read
    // just Acme, with no second entry; the selection moving from row 2 to 0 shows that the word
    // was found.
    add(u"Acme"_s, false, true);
    EXPECT_EQ(FormPart<QListWidget>(window.get(), "lsbNieTlum")->currentRow(), 0);
    EXPECT_EQ(rows().size(), 3);
    EXPECT_EQ(rows().at(0), u"Acme"_s);
}

TEST_F(WordsNotTranslatedTest, RemovesAtOnce) {
    add(u"Acme"_s, false, false);
    add(u"Bolt"_s, false, true);
    // Row 0 is Acme, which sorts before Bolt.
    FormPart<QListWidget>(window.get(), "lsbNieTlum")->setCurrentRow(0);
    FormPart<QPushButton>(window.get(), "btnUsun")->click();
    EXPECT_EQ(rows(), QStringList{u"Bolt [inflections]"_s});
    // The word list itself is checked too, so a row that vanished from the widget alone would not
    // pass.
    EXPECT_EQ(window->words()->Count(), 1);
    EXPECT_EQ(window->words()->IsListed(u"Acme"_s, false), 0);
}

// ---- inflection window ----

TEST(InflectionCode, ChoiceByLanguage) {
    // The tags are chosen to separate the language rules. For German the first tag counts, so Haus
    // with <324><1> gives 324; for Italian parlare with <1><7> gives 7, although 1 comes first.
    const std::map<QString, QString> dictionary = {
        {u"gehen"_s, u"<50s>"_s},      {u"Haus"_s, u"<324><1>"_s},  {u"lavare"_s, u"<7><71>"_s},
        {u"porre"_s, u"<7><71>"_s},    {u"andare"_s, u"<7>"_s},     {u"parlare"_s, u"<1><7>"_s},
        {u"placer"_s, u"<7>"_s},       {u"hablar"_s, u"<7>"_s},     {u"fermarsi"_s, u"<9>"_s},
        {u"mangiare"_s, u"<8>"_s},
    };
    // Matches the exact spelling, capitals included, and returns nullopt for an unknown word. That
    // is why LAVARSI finds neither itself nor an infinitive.
    auto lookup = [&](const QString& word) -> std::optional<QString> {
        const auto it = dictionary.find(word);
        if (it == dictionary.end()) return std::nullopt;
        return it->second;
    };
    // An empty code means that the word has no table to offer.
    struct Case {
        int language;
        QString word;
        QString code;
    };
    // A reflexive Italian verb that is not in the map is tried through its infinitive, and the
    // code 71 must be there: lavarsi leads to lavare with <7><71> and gives 71, but andarsi leads
    // to andare with just <7> and gives nothing. A reflexive that has its own entry, such as
    // fermarsi, uses that entry.
    const Case cases[] = {
        {LanguageGerman, u"gehen"_s, u"50s"_s},
        {LanguageGerman, u"Haus"_s, u"324"_s},
        {LanguageGerman, u"unbekannt"_s, QString()},
        {LanguageItalian, u"lavarsi"_s, u"71"_s},  // through lavare
        {LanguageItalian, u"porsi"_s, u"71"_s},    // through porre
        {LanguageItalian, u"LAVARSI"_s, QString()}, // the ending in capitals, but no such infinitive
        {LanguageItalian, u"andarsi"_s, QString()}, // reflexive without <71>
        {LanguageItalian, u"parlare"_s, u"7"_s},
        {LanguageItalian, u"mangiare"_s, u"8"_s},
        {LanguageItalian, u"fermarsi"_s, u"9"_s},   // found as written: not reflexive
        {LanguageSpanish, u"placer"_s, QString()},  // excluded
        {LanguageSpanish, u"hablar"_s, u"7"_s},
        {LanguageEnglish, u"lavarsi"_s, QString()},
    };
    // The word is printed on failure, since the line number is the same for each case.
    for (const Case& c : cases)
        EXPECT_EQ(InflectionGrammarCode(c.language, c.word, lookup), c.code) << c.word.toStdString();
}

class InflectionWindowTest : public SideWindowTest {
protected:
    // The window is not opened here: the tests set the interface language first and then choose
    // the pair.
    void SetUp() override {
        SideWindowTest::SetUp();
        window = std::make_unique<TfrmInflectionGenerator>();
        window->SetDictionaryOpener(opener());
        loadSettings();
    }
    void TearDown() override {
        window.reset();
        SideWindowTest::TearDown();
    }
    // A cell that was never filled has no item, and item() returns null for it. It is read as
    // empty text, so a heading row comes out as "Präsens||".
    QString cell(int row, int column) const {
        const QTableWidgetItem* item = FormPart<QTableWidget>(window.get(), "sgrOdmiana")->item(row, column);
        return item ? item->text() : QString();
    }
    // The rows as "caption|singular|plural".
    QStringList table() const {
        QStringList texts;
        for (int row = 0; row < FormPart<QTableWidget>(window.get(), "sgrOdmiana")->rowCount(); ++row)
            texts.append(cell(row, 0) + u'|' + cell(row, 1) + u'|' + cell(row, 2));
        return texts;
    }
    QStringList column(int c) const {
        QStringList texts;
        for (int row = 0; row < FormPart<QTableWidget>(window.get(), "sgrOdmiana")->rowCount(); ++row)
            texts.append(cell(row, c));
        return texts;
    }
    std::unique_ptr<TfrmInflectionGenerator> window;
};

TEST_F(InflectionWindowTest, GermanEnglishShowsTablesEnglishGermanNone) {
    // Set before the window opens, because the expected title is in English.
    env->SetInterfaceLanguage(LanguageEnglish);
    window->Open(PairGermanEnglish);
    EXPECT_EQ(window->language(), LanguageGerman);
    EXPECT_EQ(window->windowTitle(), u"German word forms"_s);
    // Typing is enough; there is no button to press before the table is filled.
    FormPart<QLineEdit>(window.get(), "edtSlowo")->setText(u"gehen"_s);
    const QStringList gehen = table();
    // A fatal check, since at(0) below needs a filled list. On failure the whole table is printed.
    ASSERT_EQ(gehen.size(), 42) << gehen.join(u'\n').toStdString();
    EXPECT_EQ(gehen.at(0), u"|Singular|Plural"_s);
    // The rows are samples from different tenses and moods. They are looked for anywhere in the
    // table, so their order is not tested. Three dashes mark a form that does not exist, as in the
    // singular of "gehen wir".
    for (const QString& row : {u"Präsens||"_s, u"1|gehe|gehen"_s, u"2|gehst|geht"_s, u"1|ging|gingen"_s,
                               u"2|bist gegangen|seid gegangen"_s, u"2|gehest|gehet"_s, u"1|---|gehen wir"_s,
                               u"|zu gehen|"_s, u"|gegangen|"_s})
        EXPECT_TRUE(gehen.contains(row)) << row.toStdString();

    // A word without a table leaves the table shown.
    FormPart<QLineEdit>(window.get(), "edtSlowo")->setText(u"Quatschwort"_s);
    EXPECT_EQ(table(), gehen);
    // So does an adjective: the generator has tables for verbs and nouns only.
    FormPart<QLineEdit>(window.get(), "edtSlowo")->setText(u"klein"_s);
    EXPECT_EQ(table(), gehen);

    // A noun: the four cases with their articles.
    FormPart<QLineEdit>(window.get(), "edtSlowo")->setText(u"Haus"_s);
    // A noun's table is short enough to compare whole, which also shows that no row of the longer
    // verb table is left over.
    EXPECT_EQ(table(), (QStringList{u"|Singular|Plural"_s, u"Nominativ|das Haus|die Häuser"_s,
                                    u"Genitiv|des Hauses|der Häuser"_s, u"Dativ|dem Haus (Hause)|den Häusern"_s,
                                    u"Akkusativ|das Haus|die Häuser"_s}));

    // A strong verb with a vowel change.
    FormPart<QLineEdit>(window.get(), "edtSlowo")->setText(u"sehen"_s);
    // The vowel changes in the second and third person singular and in the imperative, but not in
    // the plural: siehst beside seht.
    const QStringList sehen = table();
    for (const QString& row : {u"2|siehst|seht"_s, u"3|sieht|sehen"_s, u"1|sah|sahen"_s, u"1|sähe|sähen"_s,
                               u"|gesehen|"_s, u"2|sieh|seht"_s})
        EXPECT_TRUE(sehen.contains(row)) << row.toStdString() << "\n" << sehen.join(u'\n').toStdString();

    // More verbs and nouns of the fixture: rows a German speaker writes.
    const std::pair<QString, QStringList> words[] = {
        {u"nehmen"_s, {u"2|nimmst|nehmt"_s, u"1|nahm|nahmen"_s, u"1|habe genommen|haben genommen"_s, u"2|nimm|nehmt"_s}},
        {u"schreiben"_s, {u"1|schrieb|schrieben"_s, u"3|hat geschrieben|haben geschrieben"_s}},
        {u"Nacht"_s, {u"Nominativ|die Nacht|die Nächte"_s, u"Dativ|der Nacht|den Nächten"_s}},
        {u"Maus"_s, {u"Nominativ|die Maus|die Mäuse"_s, u"Genitiv|der Maus|der Mäuse"_s}},
        {u"Fluss"_s, {u"Genitiv|des Flusses|der Flüsse"_s, u"Dativ|dem Fluss (Flusse)|den Flüssen"_s}},
        {u"Buch"_s, {u"Nominativ|das Buch|die Bücher"_s, u"Dativ|dem Buch (Buche)|den Büchern"_s}},
        {u"Vogel"_s, {u"Genitiv|des Vogels|der Vögel"_s, u"Dativ|dem Vogel|den Vögeln"_s}},
        {u"See"_s, {u"Nominativ|der See|die Seen"_s, u"Genitiv|des Sees|der Seen"_s}},
        {u"Straße"_s, {u"Nominativ|die Straße|die Straßen"_s}},
        {u"Fenster"_s, {u"Nominativ|das Fenster|die Fenster"_s, u"Dativ|dem Fenster|den Fenstern"_s}},
        {u"Garten"_s, {u"Nominativ|der Garten|die Gärten"_s, u"Genitiv|des Gartens|der Gärten"_s}},
        {u"Stuhl"_s, {u"Nominativ|der Stuhl|die Stühle"_s}},
        {u"Hand"_s, {u"Nominativ|die Hand|die Hände"_s, u"Dativ|der Hand|den Händen"_s}},
        {u"Schloss"_s, {u"Nominativ|das Schloss|die Schlösser"_s, u"Genitiv|des Schlosses|der Schlösser"_s}},
        {u"Haushalt"_s, {u"Nominativ|der Haushalt|die Haushalte"_s}},
        {u"Hund"_s, {u"Nominativ|der Hund|die Hunde"_s, u"Genitiv|des Hundes (Hunds)|der Hunde"_s}},
    };
    // One window serves the whole series. As a word without a table leaves the old one standing, a
    // word that failed to load would be compared with its predecessor's rows and be reported.
    for (const auto& [word, expected] : words) {
        FormPart<QLineEdit>(window.get(), "edtSlowo")->setText(word);
        const QStringList rows = table();
        for (const QString& row : expected)
            EXPECT_TRUE(rows.contains(row)) << row.toStdString() << "\n" << rows.join(u'\n').toStdString();
    }

    // A second window given its pair with SetPair and never shown. Being local, it is destroyed
    // before TearDown ends the environment.
    TfrmInflectionGenerator english;
    english.SetDictionaryOpener(opener());
    english.SetPair(PairEnglishGerman);
    EXPECT_EQ(english.language(), LanguageEnglish);
    FormPart<QLineEdit>(&english, "edtSlowo")->setText(u"go"_s);
    // No item in the first cell means that nothing was ever filled in: English gets no table even
    // for a verb as irregular as go.
    EXPECT_TRUE(FormPart<QTableWidget>(&english, "sgrOdmiana")->item(0, 0) == nullptr);
}

// A verb's table is longer than the window: the keyboard reaches the table with Tab and scrolls it.
TEST_F(InflectionWindowTest, TheKeyboardReachesAndScrollsTheTable) {
    env->SetInterfaceLanguage(LanguageEnglish);
    window->Open(PairGermanEnglish);
    FormPart<QLineEdit>(window.get(), "edtSlowo")->setText(u"gehen"_s);
    // The window has to be shown and its events handled first, so that the layout is done and the
    // scroll bar has its range.
    window->show();
    QCoreApplication::processEvents();
    bool reached = false;
    // The focus chain is a ring, so the walk starts after the edit and ends on coming back to it
    // or on finding the table. Being in the chain is not enough, as it also holds widgets that Tab
    // skips; the focus policy must include Tab.
    for (QWidget* next = FormPart<QLineEdit>(window.get(), "edtSlowo")->nextInFocusChain();
         next != FormPart<QLineEdit>(window.get(), "edtSlowo") && !reached; next = next->nextInFocusChain())
        reached = next == FormPart<QTableWidget>(window.get(), "sgrOdmiana") &&
                  (next->focusPolicy() & Qt::TabFocus);
    EXPECT_TRUE(reached);
    QScrollBar* bar = FormPart<QTableWidget>(window.get(), "sgrOdmiana")->verticalScrollBar();
    // With a maximum of 0 there would be nothing to scroll, and the last check would pass as 0 ==
    // 0.
    ASSERT_GT(bar->maximum(), 0);
    FormPart<QTableWidget>(window.get(), "sgrOdmiana")->setFocus();
    // Ctrl+End moves to the last cell, which has to bring the view down to its end.
    QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
    QApplication::sendEvent(FormPart<QTableWidget>(window.get(), "sgrOdmiana"), &end);
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->value(), bar->maximum());
}

// ---- about box ----

TEST(AboutBox, HiddenBoxFollowsTheKeysHeldAtTheClick) {
    TfrmInfo about;
    QList<int> shown;
    // The about box is its parent and deletes it, so there is no delete here.
    auto* fun = new TfrmFun(&about);
    about.SetFun(fun);
    // Takes the place of the modal loop, which would otherwise wait for a user. It notes which
    // text the box showed, using the mode numbers: 2 for the memory text, 1 for the other.
    fun->SetModalRunner([&shown](TfrmFun& box) {
        shown.append(FormPart<QLabel>(&box, "lblFun")->text().startsWith(u"Memory used: "_s) ? 2 : 1);
        return int(QDialog::Accepted);
    });
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    EXPECT_EQ(about.windowTitle(), u"About"_s);
    EXPECT_FALSE(FormPart<QLabel>(&about, "lblInfo")->text().isEmpty());

    // Without a key held, the click on the logo opens nothing.
    QTest::mouseClick(FormPart<QLabel>(&about, "imgLogo"), Qt::LeftButton);
    EXPECT_TRUE(shown.isEmpty());

    // One key event at a time, as the keyboard sends them (QTest would press and release the modifiers too).
    auto send = [&about](QEvent::Type type, int key, Qt::KeyboardModifiers modifiers) {
        // sendEvent handles the event before it returns, so an event on the stack is enough.
        QKeyEvent event(type, key, modifiers);
        QCoreApplication::sendEvent(&about, &event);
    };
    // Shift alone selects no mode; Shift with Alt gives 2, and Ctrl on top of these gives 1.
    send(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_EQ(about.hiddenMode(), 0);
    send(QEvent::KeyPress, Qt::Key_Alt, Qt::ShiftModifier | Qt::AltModifier);
    EXPECT_EQ(about.hiddenMode(), 2);
    send(QEvent::KeyPress, Qt::Key_Control, Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier);
    EXPECT_EQ(about.hiddenMode(), 1);
    // Letting Ctrl go is a key event too: back to Shift and Alt (whether or not the platform still counts
    // the released key in).
    send(QEvent::KeyRelease, Qt::Key_Control, Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier);
    EXPECT_EQ(about.hiddenMode(), 2);
    QTest::mouseClick(FormPart<QLabel>(&about, "imgLogo"), Qt::LeftButton);
    // The click shows the box for the mode in force and then sets the mode back to 0, so the next
    // box needs a new key event.
    EXPECT_EQ(shown, QList<int>{2});
    EXPECT_EQ(about.hiddenMode(), 0);

    // One key press that reports all three modifiers is enough after the reset; the earlier
    // sequence need not be repeated.
    send(QEvent::KeyPress, Qt::Key_Control, Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier);
    QTest::mouseClick(FormPart<QLabel>(&about, "imgLogo"), Qt::LeftButton);
    EXPECT_EQ(shown, (QList<int>{2, 1}));
    // Alt let go before the click: nothing.
    send(QEvent::KeyPress, Qt::Key_Alt, Qt::ShiftModifier | Qt::AltModifier);
    // The release leaves just Shift, which selects no mode, so the list keeps its two entries.
    send(QEvent::KeyRelease, Qt::Key_Alt, Qt::ShiftModifier);
    QTest::mouseClick(FormPart<QLabel>(&about, "imgLogo"), Qt::LeftButton);
    EXPECT_EQ(shown.size(), 2);
}

TEST(AboutBox, HiddenBoxTexts) {
    // The texts can be asked for by mode, without making a box.
    EXPECT_EQ(TfrmFun::TextForMode(1), u"Your dedications go here..."_s);
    const QString memory = TfrmFun::TextForMode(2);
    ASSERT_TRUE(memory.startsWith(u"Memory used: "_s));
    bool ok = false;
    // The prefix is 13 characters long, counting the space at its end, so mid(13) starts at the
    // number. The rest must be a plain number: with a unit behind it, toLongLong would return 0
    // and set ok to false.
    EXPECT_GT(memory.mid(13).trimmed().toLongLong(&ok), 0);
    EXPECT_TRUE(ok);
}

} // namespace
} // namespace wf::testing
