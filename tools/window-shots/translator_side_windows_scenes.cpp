// Scenes of the translator's side windows on the fixture dictionaries, each in both interface languages: the
// sentence archive with a sentence selected, the sentence-pair dialog adding a translation, the words not
// translated, the inflection window with a German verb and a noun, and the about box.

#include "scene_registry.h"

#include "dictionary/archive/sentences_dictionary.h"
#include "dictionary/archive/small_dictionaries.h"
#include "foundation/language/language_table.h"
#include "foundation/product/language_pairs.h"
#include "foundation/settings/trans_settings.h"
#include "tests/form_parts.h"
#include "tests/translator/dictionary-fixtures/fixture_dictionaries.h"
#include "program-ui/about_box.h"
#include "translator/side-windows/inflection_window.h"
#include "translator/side-windows/sentence_archive_window.h"
#include "translator/side-windows/sentence_pair_dialog.h"
#include "translator/side-windows/words_not_translated_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>

#include <memory>

namespace wf::shots::translator_side_windows_scenes {

namespace {

using namespace Qt::StringLiterals;

// Builds a window per scene over its own fixture environment, fills it with sample data and
// returns it to the caller. The scene functions all start in makeWindow, which hangs this object
// on the window as a child, so the environment is deleted with the window but only after the
// window class's own destructor has run. Scenes that need dictionaries then install an opener that
// forwards to the fixture, and only after that open a language pair and set the controls. The
// registrations at the end tie a scene name and title to a lambda, so no window exists until that
// lambda is called.
class SceneEnvironment : public QObject {
public:
    SceneEnvironment(std::unique_ptr<testing::FixtureEnvironment> environment, QObject* window)
        : QObject(window), Environment(std::move(environment)) {}
    // Sole owner of the environment. The scenes keep just a raw pointer to it, which is good for
    // as long as the window lives.
    std::unique_ptr<testing::FixtureEnvironment> Environment;
};

// Runs the event loop for at least 100 ms, whatever happens in it. There is no condition to wait
// for, so work that takes longer is still pending on return; with an empty queue the loop simply
// polls until the time is up.
void waitForWindow() {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 100)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Makes the window after the fixture environment and before the options are read (its listeners run).
template <typename Window>
std::unique_ptr<Window> makeWindow(int interfaceLanguage, testing::FixtureEnvironment*& fixture) {
    auto environment = std::make_unique<testing::FixtureEnvironment>();
    // Taken before the move below, which leaves the local pointer null. The object itself stays
    // where it is, so the caller's pointer remains good.
    fixture = environment.get();
    auto window = std::make_unique<Window>();
    // No delete is needed: the window is the parent and deletes this object with its other
    // children.
    new SceneEnvironment(std::move(environment), window.get());
    fixture->LoadSettings();
    // Comes after LoadSettings, so that a language read with the settings cannot replace the one
    // the scene asks for.
    fixture->SetInterfaceLanguage(interfaceLanguage);
    return window;
}

// English in column 0, German in column 1. The strings must stay null-terminated, because they are
// passed to QString::fromUtf16 without a length.
const char16_t* const ArchivePairs[][2] = {
    {u"Please close the door.", u"Bitte schließen Sie die Tür."},
    {u"The meeting starts at nine o'clock.", u"Die Besprechung beginnt um neun Uhr."},
    {u"Where is the station?", u"Wo ist der Bahnhof?"},
    {u"I would like a cup of coffee.", u"Ich hätte gern eine Tasse Kaffee."},
    {u"The invoice is attached.", u"Die Rechnung ist beigefügt."},
    {u"Thank you for your letter.", u"Vielen Dank für Ihren Brief."},
    {u"The train is late.", u"Der Zug hat Verspätung."},
    {u"We look forward to your visit.", u"Wir freuen uns auf Ihren Besuch."},
    {u"The shop opens on Monday.", u"Das Geschäft öffnet am Montag."},
    {u"Could you repeat that, please?", u"Könnten Sie das bitte wiederholen?"},
};

// Fills the English-German archive first and opens the window on it afterwards, then selects one
// sentence and one of its translations. The interface language changes neither the pair nor the
// sentences.
std::unique_ptr<QWidget> archiveScene(int interfaceLanguage) {
    testing::FixtureEnvironment* fixture = nullptr;
    auto window = makeWindow<TfrmSentenceArchive>(interfaceLanguage, fixture);
    // The lambda copies the pointer. A reference to the local variable would dangle once this
    // function returns, while the window keeps the opener.
    window->SetDictionaryOpener(
        [fixture](int source, int target) { fixture->OpenDictionarySet(source, target); });
    fixture->OpenDictionarySet(LanguageEnglish, LanguageGerman);
    // The set is opened just above so that the archive can be looked up; if there is none, the
    // window is still shown, without the sample sentences.
    if (TTransSentencesDictionary* archive = PairSentenceArchive(LanguageEnglish, LanguageGerman)) {
        for (const auto& pair : ArchivePairs)
            archive->AddSentence(QString::fromUtf16(pair[0]), QString::fromUtf16(pair[1]));
        // Same English text as the sixth pair of the table, with another German one, which gives
        // that sentence two translations.
        archive->AddSentence(u"Thank you for your letter."_s, u"Danke für Ihr Schreiben."_s);
    }
    window->Open(PairEnglishGerman);
    waitForWindow();
    window->UpdateCount();
    window->ShowPage(0, 0);
    // "Thank you for your letter." with its two translations.
    QListWidget* sentences = testing::FormPart<QListWidget>(window.get(), "lsbZdania");
    // The row is searched by text, so the scene does not depend on the order of the list. There is
    // no break: if several rows matched, the last one would stay selected. In the table one
    // sentence begins this way.
    for (int row = 0; row < sentences->count(); ++row)
        if (sentences->item(row)->text().startsWith(u"Thank"_s)) window->SelectSentenceRow(row);
    // Needs the sentence selected above and its extra translation; the table alone gives each
    // sentence one translation.
    window->SelectTranslationRow(1);
    return window;
}

// Runs the dialog without blocking and then types a translation into it, so the returned dialog
// looks like one in the middle of an entry.
std::unique_ptr<QWidget> pairDialogScene(int interfaceLanguage) {
    testing::FixtureEnvironment* fixture = nullptr;
    auto dialog = makeWindow<TfrmSentenceArchiveAdd>(interfaceLanguage, fixture);
    dialog->SetDictionaryOpener(
        [fixture](int source, int target) { fixture->OpenDictionarySet(source, target); });
    // Must be set before Execute. It answers Rejected at once, so no modal loop waits for a user
    // and the scene can go on to fill the dialog.
    dialog->SetModalRunner([](TfrmSentenceArchiveAdd&) { return int(QDialog::Rejected); });
    testing::FormPart<QCheckBox>(dialog.get(), "chbDodajDoOdwrotnego")->setChecked(true);
    dialog->Execute(PairEnglishGerman, u"Where is the station?"_s, TfrmSentenceArchiveAdd::ModeNewTranslation,
                    QString());
    // Typed after Execute has returned, so nothing Execute does to the field can overwrite it.
    testing::FormPart<QLineEdit>(dialog.get(), "edtTlumaczenie")->setText(u"Wie komme ich zum Bahnhof?"_s);
    return dialog;
}

// Adds its sample words after the pair is open, because the word list is asked for from the opened
// window.
std::unique_ptr<QWidget> wordsScene(int interfaceLanguage) {
    testing::FixtureEnvironment* fixture = nullptr;
    auto window = makeWindow<TfrmWordsNotTranslated>(interfaceLanguage, fixture);
    window->SetDictionaryOpener(
        [fixture](int source, int target) { fixture->OpenDictionarySet(source, target); });
    window->Open(PairEnglishGerman);
    // Without a word list the rows are skipped, but the check box and the edit field below are
    // still set.
    if (window->words()) {
        int index = 0;
        // The five words cover the flag combinations: none (Wrenfield, Linux), W alone
        // (bluetooth), F alone (spreadsheet) and both joined with | (widget).
        window->words()->AddWord(u"Wrenfield"_s, 0, index);
        window->words()->AddWord(u"bluetooth"_s, NotTranslatedFlagW, index);
        window->words()->AddWord(u"widget"_s, NotTranslatedFlagW | NotTranslatedFlagF, index);
        window->words()->AddWord(u"Linux"_s, 0, index);
        window->words()->AddWord(u"spreadsheet"_s, NotTranslatedFlagF, index);
        window->FillList();
        // Has to follow FillList, since a QListWidget can make current only a row that exists. Row
        // 1 is the second entry in the list's own order, which need not be the order of the calls
        // above.
        testing::FormPart<QListWidget>(window.get(), "lsbNieTlum")->setCurrentRow(1);
    }
    testing::FormPart<QCheckBox>(window.get(), "chbIngorujWielkosc")->setChecked(true);
    testing::FormPart<QLineEdit>(window.get(), "edtSlowo")->setText(u"Qt"_s);
    return window;
}

// The pair is German-English for both interface languages; the caller chooses the word.
std::unique_ptr<QWidget> inflectionScene(int interfaceLanguage, const QString& word) {
    testing::FixtureEnvironment* fixture = nullptr;
    auto window = makeWindow<TfrmInflectionGenerator>(interfaceLanguage, fixture);
    window->SetDictionaryOpener(
        [fixture](int source, int target) { fixture->OpenDictionarySet(source, target); });
    window->Open(PairGermanEnglish);
    window->resize(480, 620);
    // Set last: setText emits textChanged, so whatever listens to the field runs with the pair
    // already open.
    testing::FormPart<QLineEdit>(window.get(), "edtSlowo")->setText(word);
    return window;
}

// Opens no dictionaries; the fixture pointer is there just because makeWindow hands one back.
std::unique_ptr<QWidget> aboutScene(int interfaceLanguage) {
    testing::FixtureEnvironment* fixture = nullptr;
    return makeWindow<TfrmInfo>(interfaceLanguage, fixture);
}

// These constants are constructed during static initialisation, when there may be no QApplication
// yet. The lambda therefore only holds the call, and the widgets are created when the scene is
// run.
const WindowSceneRegistration archiveEnglish(u"sentence-archive-en"_s,
                                             u"Sentence archive with a sentence of two translations, English"_s,
                                             [] { return archiveScene(LanguageEnglish); });
const WindowSceneRegistration archiveGerman(u"sentence-archive-de"_s,
                                            u"Sentence archive with a sentence of two translations, German"_s,
                                            [] { return archiveScene(LanguageGerman); });
const WindowSceneRegistration pairEnglish(u"sentence-pair-en"_s, u"Sentence-pair dialog adding a translation, English"_s,
                                          [] { return pairDialogScene(LanguageEnglish); });
const WindowSceneRegistration pairGerman(u"sentence-pair-de"_s, u"Sentence-pair dialog adding a translation, German"_s,
                                         [] { return pairDialogScene(LanguageGerman); });
const WindowSceneRegistration wordsEnglish(u"words-not-translated-en"_s, u"Words not translated, English"_s,
                                           [] { return wordsScene(LanguageEnglish); });
const WindowSceneRegistration wordsGerman(u"words-not-translated-de"_s, u"Words not translated, German"_s,
                                          [] { return wordsScene(LanguageGerman); });
// The two inflection scenes differ in word as well as in language: sehen with the English
// interface, Haus with the German one.
const WindowSceneRegistration inflectionEnglish(u"inflection-verb-en"_s,
                                                u"Inflection window: the German verb sehen, English"_s,
                                                [] { return inflectionScene(LanguageEnglish, u"sehen"_s); });
const WindowSceneRegistration inflectionGerman(u"inflection-noun-de"_s,
                                               u"Inflection window: the German noun Haus, German"_s,
                                               [] { return inflectionScene(LanguageGerman, u"Haus"_s); });
const WindowSceneRegistration aboutEnglish(u"about-box-en"_s, u"About box, English"_s,
                                           [] { return aboutScene(LanguageEnglish); });
const WindowSceneRegistration aboutGerman(u"about-box-de"_s, u"About box, German"_s,
                                          [] { return aboutScene(LanguageGerman); });

} // namespace
} // namespace wf::shots::translator_side_windows_scenes
