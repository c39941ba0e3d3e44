// Scenes of the translator's dictionary window on the fixture dictionaries: a word shown, in both
// interface languages, as this product shows the window (no word list) and with the word list and the
// letter bar of a product that has them.

#include "scene_registry.h"

#include "foundation/language/language_table.h"
#include "foundation/product/language_pairs.h"
#include "foundation/settings/trans_settings.h"
#include "tests/form_parts.h"
#include "tests/translator/dictionary-fixtures/fixture_dictionaries.h"
#include "translator/dictionary-window/dictionary_window.h"

#include <QApplication>
#include <QElapsedTimer>

#include <memory>

namespace wf::shots::translator_dictionary_window_scenes {

namespace {

using namespace Qt::StringLiterals;

// Keeps the surroundings of a scene's window (settings, product record, dictionaries) as long as the window:
// made after the window's own controls, it goes after them.
class SceneEnvironment : public QObject {
public:
    // The window becomes the parent and thereby the owner, which is why callers make this with a
    // bare new and keep no pointer. Qt deletes children in the order they were added, from the
    // base-class destructor, so the destructor of the window's own class has already run while the
    // environment was still there.
    SceneEnvironment(std::unique_ptr<testing::FixtureEnvironment> environment, QObject* window)
        : QObject(window), Environment(std::move(environment)) {}
    std::unique_ptr<testing::FixtureEnvironment> Environment;
};

// Handles events for at least 100 ms of real time. One pass ends when no event is pending or after
// about 20 ms, so an idle window is polled again and again until the time is up. It waits for a
// time and not for a state: work behind a longer timer may still be open afterwards, which is why
// some scenes also loop on ListWait.
void waitForWindow() {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 100)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Builds the window on a fixture environment, shows it, looks the word up and returns it still
// open. The environment travels with the window as its child, so the caller has one object to own.
// The interface language and the language pair are independent of each other.
std::unique_ptr<QWidget> dictionaryScene(bool wordList, int interfaceLanguage, const QString& word,
                                         int pair) {
    // The function adjusts the product record for the scene. The feature is a negative one:
    // clearing FeatureNoHeadwordList turns the word list on. With wordList false the record stays
    // as the fixture made it.
    auto environment = std::make_unique<testing::FixtureEnvironment>([wordList](TOBWAppConst& record) {
        if (wordList) record.Features.reset(FeatureNoHeadwordList);
    });
    // Taken before the move below, which leaves the unique_ptr empty. The object itself stays
    // where it is, so this pointer is good for as long as the window lives.
    testing::FixtureEnvironment* fixture = environment.get();
    auto window = std::make_unique<TfrmExtDict>();
    new SceneEnvironment(std::move(environment), window.get());
    // The window asks for its dictionaries by this signal and the fixture opens them. The
    // connection is made before the settings are loaded and the window is shown, so a request
    // raised by either is answered.
    QObject::connect(window.get(), &TfrmExtDict::openDictionarySetRequested, window.get(),
                     [fixture](int source, int target) { fixture->OpenDictionarySet(source, target); });
    fixture->LoadSettings();
    fixture->SetInterfaceLanguage(interfaceLanguage);
    // The letter bar has a setting of its own besides the product feature, so both are switched on
    // for a scene with the word list. This comes after LoadSettings, so that loading cannot
    // replace it.
    if (wordList) TransSettings->SetDictToolbarLetters(true);
    window->resize(660, 440);
    // Showing empties the window: the word comes after.
    window->show();
    // Two waits: this one lets the events of showing run out before the word is set, the next one
    // lets the article be laid out before the window is handed over.
    waitForWindow();
    window->ShowWord(word, pair);
    waitForWindow();
    return window;
}

const WindowSceneRegistration
    wordEnglish(u"dictionary-window-word-en"_s, u"Dictionary window: an English word, English interface"_s,
                [] { return dictionaryScene(false, LanguageEnglish, u"book"_s, PairEnglishGerman); });
const WindowSceneRegistration
    wordGerman(u"dictionary-window-word-de"_s, u"Dictionary window: a German word, German interface"_s,
               [] { return dictionaryScene(false, LanguageGerman, u"sehen"_s, PairGermanEnglish); });
const WindowSceneRegistration
    notFoundEnglish(u"dictionary-window-not-found-en"_s,
                    u"Dictionary window: a word it does not know, English interface"_s,
                    [] { return dictionaryScene(false, LanguageEnglish, u"zorbx"_s, PairEnglishGerman); });
const WindowSceneRegistration
    notFoundGerman(u"dictionary-window-not-found-de"_s,
                   u"Dictionary window: a word it does not know, German interface"_s,
                   [] { return dictionaryScene(false, LanguageGerman, u"Zorbx"_s, PairGermanEnglish); });
// The first argument asks for the word list together with the letter bar; the scenes above pass
// false and show the article alone.
const WindowSceneRegistration
    listEnglish(u"dictionary-window-list-en"_s,
                u"Dictionary window with word list and letters, English interface"_s,
                [] { return dictionaryScene(true, LanguageEnglish, u"house"_s, PairEnglishGerman); });
const WindowSceneRegistration
    listGerman(u"dictionary-window-list-de"_s,
               u"Dictionary window with word list and letters, German interface"_s,
               [] { return dictionaryScene(true, LanguageGerman, u"Haus"_s, PairGermanEnglish); });

} // namespace

// Articles: a word form with its form line and the article of its base, and words with irregular forms and
// several parts of speech, in both directions and both interface languages.
const WindowSceneRegistration
    articleFormEnglish(u"dictionary-window-article-took-en"_s,
                       u"Dictionary window: an English past tense with its base article, English interface"_s,
                       [] { return dictionaryScene(false, LanguageEnglish, u"took"_s, PairEnglishGerman); });
// Here the interface language differs from the language of the word: the pair says which
// dictionary is searched, the first language only what the window's own texts are in.
const WindowSceneRegistration
    articleEnglishGerman(u"dictionary-window-article-take-de"_s,
                         u"Dictionary window: a long English article with irregular forms, German interface"_s,
                         [] { return dictionaryScene(false, LanguageGerman, u"take"_s, PairEnglishGerman); });
const WindowSceneRegistration
    articleGermanEnglish(u"dictionary-window-article-nehmen-en"_s,
                         u"Dictionary window: a long German article of an irregular verb, English interface"_s,
                         [] { return dictionaryScene(false, LanguageEnglish, u"nehmen"_s, PairGermanEnglish); });
const WindowSceneRegistration
    articleFormGerman(u"dictionary-window-article-schloesser-de"_s,
                      u"Dictionary window: a German plural with its base article, German interface"_s,
                      [] { return dictionaryScene(false, LanguageGerman, u"Schlösser"_s, PairGermanEnglish); });

} // namespace wf::shots::translator_dictionary_window_scenes

// ---- the dictionary program's pattern search and notes ----

#include "foundation/product/program_modes.h"
#include "translator/dictionary-window/dict_notes.h"
#include "translator/dictionary-window/dict_search_dialog.h"

#include <QLineEdit>
#include <QTimer>
#include <QListWidget>
#include <QPlainTextEdit>

namespace wf::shots::translator_dictionary_window_scenes {

namespace {

// Keeps a window beside the scene's window for as long as that one lives.
class SceneCompanion : public QObject {
public:
    // Works as SceneEnvironment does: the new parent owns this object, which in turn owns the
    // companion window. Where both are added to one window, the companion must be added first,
    // because children are deleted in the order they were added.
    SceneCompanion(std::unique_ptr<QWidget> companion, QObject* window)
        : QObject(window), Companion(std::move(companion)) {}
    std::unique_ptr<QWidget> Companion;
};

// Carries the parts of a half-built scene from dictionaryProgram to its callers. Members are
// destroyed in reverse order, so a ProgramScene left to itself would drop Environment before
// Window. Each caller therefore either moves both into the finished scene or resets Window by hand
// before returning.
struct ProgramScene {
    // Borrowed from Environment. It stays valid when Environment is moved into a SceneEnvironment,
    // since only the ownership moves and not the object.
    testing::FixtureEnvironment* Fixture = nullptr;
    std::unique_ptr<TfrmExtDict> Window;
    std::unique_ptr<testing::FixtureEnvironment> Environment;
};

// The dictionary program's window with its word list, the pair's dictionaries loaded.
ProgramScene dictionaryProgram(int interfaceLanguage, int pair) {
    ProgramScene scene;
    // The environment is made before the window, so the word list and the dictionary program mode
    // are already in force when the window's constructor runs.
    scene.Environment = std::make_unique<testing::FixtureEnvironment>(
        [](TOBWAppConst& record) { record.Features.reset(FeatureNoHeadwordList); }, ProgramModeDictionary);
    scene.Fixture = scene.Environment.get();
    scene.Window = std::make_unique<TfrmExtDict>();
    // A copy of the pointer for the function below. Capturing scene by reference would leave the
    // connection pointing at a local that is gone after the return.
    testing::FixtureEnvironment* fixture = scene.Fixture;
    QObject::connect(scene.Window.get(), &TfrmExtDict::openDictionarySetRequested, scene.Window.get(),
                     [fixture](int source, int target) { fixture->OpenDictionarySet(source, target); });
    // The Ask object belongs to the environment and the window keeps using it, one more reason for
    // the window to go first.
    scene.Window->SetAsk(&fixture->Ask); // the messages are answered, not shown
    fixture->LoadSettings();
    fixture->SetInterfaceLanguage(interfaceLanguage);
    scene.Window->resize(660, 440);
    scene.Window->show();
    waitForWindow();
    scene.Window->SelectLanguagePair(pair);
    waitForWindow();
    return scene;
}

// Shows the program's window after a pattern search made without the search dialog, and returns
// that window together with its environment.
std::unique_ptr<QWidget> patternResultScene(int interfaceLanguage, int pair, const QString& pattern) {
    ProgramScene scene = dictionaryProgram(interfaceLanguage, pair);
    // The first argument is the dialog a search came from, as the connection in searchDialogScene
    // shows; here there is none. The two flags are the "whole" and "match" choices of that dialog,
    // both off.
    scene.Window->SearchByPattern(nullptr, pattern, false, false);
    // The first match is shown after the list's wait.
    while (scene.Window->ListWait()->isActive())
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    waitForWindow();
    // The environment is handed over only now that the window is finished. From here on scene
    // holds just the borrowed pointer, so its end destroys nothing the window needs.
    new SceneEnvironment(std::move(scene.Environment), scene.Window.get());
    // The move is needed: a member of a local is not moved by a plain return, and a unique_ptr
    // cannot be copied. The result is converted to a pointer to QWidget on the way.
    return std::move(scene.Window);
}

// Shows the search dialog with a pattern typed in. The program's window is made as well, to answer
// the dialog's searches, and lives on as the dialog's companion although the scene returns only
// the dialog.
std::unique_ptr<QWidget> searchDialogScene(int interfaceLanguage, int pair, const QString& pattern) {
    ProgramScene scene = dictionaryProgram(interfaceLanguage, pair);
    auto dialog = std::make_unique<TfrmDictSearchDialog>();
    // Set a second time on purpose: the call inside dictionaryProgram came before this dialog
    // existed.
    scene.Fixture->SetInterfaceLanguage(interfaceLanguage);
    TfrmExtDict* window = scene.Window.get();
    TfrmDictSearchDialog* sender = dialog.get();
    // The function holds plain pointers to both windows. They stay valid because the program's
    // window is handed to the dialog below and is destroyed only with it. The scene itself raises
    // no search: the signal is there for the dialog's use.
    QObject::connect(sender, &TfrmDictSearchDialog::searchRequested,
                     [window, sender](const QString& text, bool whole, bool match) {
                         window->SearchByPattern(sender, text, whole, match);
                     });
    dialog->Execute(pair);
    // The field is filled after Execute has set the dialog up for the pair, so the pattern is the
    // last thing written to it.
    testing::FormPart<QLineEdit>(dialog.get(), "edtSzukaj")->setText(pattern);
    waitForWindow();
    // The window first, then the settings: both go after the dialog's own controls, in this order.
    new SceneCompanion(std::move(scene.Window), dialog.get());
    new SceneEnvironment(std::move(scene.Environment), dialog.get());
    return dialog;
}

// Shows the notes window with some notes in it. The list is flat, a headword followed by its text,
// then the next headword and its text, so an even number of strings is expected.
std::unique_ptr<QWidget> notesScene(int interfaceLanguage, int pair, const QStringList& notes) {
    ProgramScene scene = dictionaryProgram(interfaceLanguage, pair);
    auto window = std::make_unique<TfrmDictNotes>();
    scene.Fixture->SetInterfaceLanguage(interfaceLanguage);
    testing::FixtureEnvironment* fixture = scene.Fixture;
    // The notes window can ask for dictionaries too, and its requests go to the same fixture as
    // those of the program's window.
    QObject::connect(window.get(), &TfrmDictNotes::openDictionarySetRequested,
                     [fixture](int source, int target) { fixture->OpenDictionarySet(source, target); });
    // The notes window is given a plain pointer, so the program's window must live as long as the
    // notes window does; the companion made below sees to that.
    window->SetDictionaryWindow(scene.Window.get());
    window->SetPair(pair);
    // Written as the user does: a note added to each headword, then typed.
    for (int i = 0; i + 1 < notes.size(); i += 2) {
        // Adding a headword comes before typing, because the text goes into the field of the note
        // just added. With six strings the loop runs for i = 0, 2 and 4, giving three notes; a
        // last headword without a text would be skipped by the i + 1 test.
        window->AddNote(notes[i]);
        testing::FormPart<QPlainTextEdit>(window.get(), "memNotatki")->setPlainText(notes[i + 1]);
    }
    // Goes back to the first headword, so the picture does not end on the last note typed. For an
    // empty list value(0) gives an empty string, where notes[0] would be out of range.
    window->AddNote(notes.value(0));
    window->Open(pair);
    waitForWindow();
    // The program's window is added before the environment, as for the search dialog, so that it
    // is deleted while its settings and dictionaries still exist.
    new SceneCompanion(std::move(scene.Window), window.get());
    new SceneEnvironment(std::move(scene.Environment), window.get());
    return window;
}

} // namespace

// These objects stand outside the unnamed namespace, but a const object at namespace scope is
// local to its file anyway, so their names cannot clash with those of another scenes file. The
// scene names are plain data and get no such protection.
const WindowSceneRegistration
    patternEnglish(u"dictionary-program-pattern-en"_s,
                   u"Dictionary program: the matches of a pattern in the word list, English interface"_s,
                   [] { return patternResultScene(LanguageEnglish, PairEnglishGerman, u"b*"_s); });
const WindowSceneRegistration
    patternGerman(u"dictionary-program-pattern-de"_s,
                  u"Dictionary program: the matches of a pattern in the word list, German interface"_s,
                  [] { return patternResultScene(LanguageGerman, PairGermanEnglish, u"h?us"_s); });
const WindowSceneRegistration
    searchDialogEnglish(u"dictionary-search-dialog-en"_s,
                        u"Pattern search dialog of the dictionary program, English interface"_s,
                        [] { return searchDialogScene(LanguageEnglish, PairEnglishGerman, u"ho*"_s); });
const WindowSceneRegistration
    searchDialogGerman(u"dictionary-search-dialog-de"_s,
                       u"Pattern search dialog of the dictionary program, German interface"_s,
                       [] { return searchDialogScene(LanguageGerman, PairGermanEnglish, u"h?us"_s); });
// The first headword of the list is the one left selected, so its text is what the note field is
// left with; here it has two lines.
const WindowSceneRegistration notesEnglish(
    u"dictionary-notes-en"_s, u"Notes window of the dictionary program, English interface"_s, [] {
        return notesScene(LanguageEnglish, PairEnglishGerman,
                          {u"house"_s, u"Also \"home\" in the sense of where one lives.\r\nSee: household"_s,
                           u"bank"_s, u"Two senses: money and river."_s, u"take"_s, u"Many phrasal verbs."_s});
    });
const WindowSceneRegistration notesGerman(
    u"dictionary-notes-de"_s, u"Notes window of the dictionary program, German interface"_s, [] {
        return notesScene(LanguageGerman, PairGermanEnglish,
                          {u"Schloss"_s, u"Zwei Bedeutungen: Burg und Türschloss."_s, u"Bank"_s,
                           u"Sitzbank oder Geldinstitut."_s, u"nehmen"_s, u"Unregelmäßig: nahm, genommen."_s});
    });

} // namespace wf::shots::translator_dictionary_window_scenes

// ---- the user dictionary: the word dialog, the editor's two panels and the export dialog ----

#include "translator/dictionary-window/user_dict_editor.h"
#include "translator/dictionary-window/user_dict_export.h"
#include "translator/dictionary-window/user_word_dialog.h"
#include "dictionary/grammar/grammar_codes.h"
#include "dictionary/lookup/main_dictionary.h"
#include "dictionary/sets/dictionaries_sets.h"
#include "dictionary/sets/dictionaries_subset.h"
#include <QPlainTextEdit>
#include <QListWidget>

#include <QComboBox>
#include <QPushButton>
#include <QTreeWidget>

namespace wf::shots::translator_dictionary_window_scenes {

namespace {

// Takes the product record and the program mode as the fixture has them by default, with neither
// the word list nor the dictionary program's mode switched on.
std::unique_ptr<testing::FixtureEnvironment> userDictEnvironment() {
    return std::make_unique<testing::FixtureEnvironment>();
}

std::unique_ptr<QWidget> userWordScene(int interfaceLanguage) {
    auto environment = userDictEnvironment();
    testing::FixtureEnvironment* fixture = environment.get();
    // The settings come in by reference through the global TransSettings, so the environment has
    // to exist before this line, and it must outlive the dialog.
    auto dialog = std::make_unique<TfrmUserDictAdd>(*TransSettings);
    new SceneEnvironment(std::move(environment), dialog.get());
    QObject::connect(dialog.get(), &TfrmUserDictAdd::openDictionarySetRequested,
                     [fixture](int source, int target) { fixture->OpenDictionarySet(source, target); });
    fixture->LoadSettings();
    fixture->SetInterfaceLanguage(interfaceLanguage);
    // Prepared as a call would, without the modal run; then filled in as by the user.
    dialog->SetModalRun([](QDialog*) { return int(QDialog::Rejected); });
    // AddWord runs the dialog as a modal one. The function put in above answers Rejected at once,
    // as a cancelled dialog would, so the call returns without waiting for a user and leaves the
    // dialog to be filled in below.
    dialog->AddWord(PairEnglishGerman, u"teapot"_s);
    // Takes the replacement away again: it was needed for the one call only, and the dialog is
    // shown below with show, which does not wait.
    dialog->SetModalRun(nullptr);
    testing::FormPart<QLineEdit>(dialog, "edtTlumaczenie")->setText(u"Teekanne"_s);
    // The choice is made by position, counted from 0. If the entries of this box change their
    // order, the picture changes without any error.
    testing::FormPart<QComboBox>(dialog, "cmbRodzajTlum")->setCurrentIndex(1);
    dialog->show();
    waitForWindow();
    return dialog;
}

// Shows the editor with one of its two panels: the quick one with typed lines, or the list with a
// word and a meaning selected.
std::unique_ptr<QWidget> userDictScene(int interfaceLanguage, bool quick) {
    auto environment = userDictEnvironment();
    testing::FixtureEnvironment* fixture = environment.get();
    auto editor = std::make_unique<TfrmUserDict>(*TransSettings);
    // Handed over before the settings are loaded, so the environment is reached through the
    // fixture pointer from here on.
    new SceneEnvironment(std::move(environment), editor.get());
    QObject::connect(editor.get(), &TfrmUserDict::openDictionarySetRequested,
                     [fixture](int source, int target) { fixture->OpenDictionarySet(source, target); });
    fixture->LoadSettings();
    fixture->SetInterfaceLanguage(interfaceLanguage);
    editor->resize(700, 380);
    // Opened only after the connection, the settings and the language are in place, so that
    // requests made while opening find the fixture ready.
    editor->Open(PairEnglishGerman);
    if (quick) {
        editor->ShowQuickPanel(true);
        // Each line is one entry, with "+" between its parts: "lamp+n+Lampe" has the word first
        // and its translation last. The text is only put into the field; the scene takes no step
        // to store it.
        testing::FormPart<QPlainTextEdit>(editor, "memDodajSzybko")
            ->setPlainText(u"lamp+n+Lampe\nrun+v+laufen"_s);
    } else {
        // Rows count from 0, so this selects the second word. It comes before the meanings are
        // looked at, so that they are read for the selected word.
        testing::FormPart<QListWidget>(editor, "lsbSlownik")->setCurrentRow(1);
        QTreeWidget* meanings = testing::FormPart<QTreeWidget>(editor, "lsvZnaczenia");
        // A word without meanings leaves the selection alone: topLevelItem(0) would be null for an
        // empty tree.
        if (meanings->topLevelItemCount() > 0) meanings->setCurrentItem(meanings->topLevelItem(0));
    }
    waitForWindow();
    return editor;
}

// Shows the export dialog with its preview filled from a few entries, which the scene adds to the
// user dictionary itself.
std::unique_ptr<QWidget> userDictExportScene(int interfaceLanguage) {
    auto environment = userDictEnvironment();
    testing::FixtureEnvironment* fixture = environment.get();
    auto dialog = std::make_unique<TfrmUserDictExport>(*TransSettings);
    new SceneEnvironment(std::move(environment), dialog.get());
    fixture->LoadSettings();
    fixture->SetInterfaceLanguage(interfaceLanguage);
    // This dialog has no connection for dictionary requests, unlike the other scenes here, so the
    // set is opened directly. It must be open before the subset is looked up.
    fixture->OpenDictionarySet(LanguageEnglish, LanguageGerman);
    TDictionariesSubset* subset = DictionariesSets().SubsetForLanguages(LanguageEnglish, LanguageGerman, UserEditingSubset);
    // Borrowed from the subset, which goes on owning it. Without a subset this is null: the
    // entries below are skipped, and SetMode is still called, with a null dictionary.
    TTransMainDictionary* dictionary = subset ? subset->UserDictionary.get() : nullptr;
    if (dictionary) {
        // The word "street" gets two translations and "door" one, so the preview covers both a
        // word with several translations and a plain one.
        dictionary->AddEntryRaw(u"street"_s, u"Straße"_s, QString(), QString(), false, QString(), true, false,
                                FeatureSet(), CategoryNoun);
        dictionary->AddEntryRaw(u"street"_s, u"Gasse"_s, QString(), QString(), false, QString(), true, false,
                                FeatureSet(), CategoryNoun);
        dictionary->AddEntryRaw(u"door"_s, u"Tür"_s, QString(), QString(), false, QString(), true, false,
                                FeatureSet(), CategoryNoun);
    }
    dialog->SetMode(0, dictionary);
    // Calls the button's handler directly instead of pressing the button. It comes after SetMode,
    // which tells the dialog which dictionary to work on.
    dialog->btnPodgladClick();
    dialog->show();
    waitForWindow();
    return dialog;
}

} // namespace

const WindowSceneRegistration userWordEnglish(u"user-word-dialog-en"_s,
                                              u"User word dialog: a fixed English word and its German noun"_s,
                                              [] { return userWordScene(LanguageEnglish); });
const WindowSceneRegistration userWordGerman(u"user-word-dialog-de"_s,
                                             u"User word dialog: German interface"_s,
                                             [] { return userWordScene(LanguageGerman); });
const WindowSceneRegistration userDictEnglish(u"user-dict-editor-en"_s, u"User-dictionary editor, English"_s,
                                              [] { return userDictScene(LanguageEnglish, false); });
const WindowSceneRegistration userDictGerman(u"user-dict-editor-de"_s, u"User-dictionary editor, German"_s,
                                             [] { return userDictScene(LanguageGerman, false); });
// The second argument opens the quick panel; the two scenes above pass false and show the word
// list.
const WindowSceneRegistration userDictQuickEnglish(u"user-dict-quick-en"_s,
                                                   u"User-dictionary editor, quick mode, English"_s,
                                                   [] { return userDictScene(LanguageEnglish, true); });
const WindowSceneRegistration userDictQuickGerman(u"user-dict-quick-de"_s,
                                                  u"User-dictionary editor, quick mode, German"_s,
                                                  [] { return userDictScene(LanguageGerman, true); });
const WindowSceneRegistration userDictExportEnglish(u"user-dict-export-en"_s,
                                                    u"User-dictionary export with preview, English"_s,
                                                    [] { return userDictExportScene(LanguageEnglish); });
const WindowSceneRegistration userDictExportGerman(u"user-dict-export-de"_s,
                                                   u"User-dictionary export with preview, German"_s,
                                                   [] { return userDictExportScene(LanguageGerman); });

} // namespace wf::shots::translator_dictionary_window_scenes

// ---- the dictionary window's menus ----

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>

namespace wf::shots::translator_dictionary_window_scenes {

namespace {

// A window with one of its menus open below the menu bar, as a picture.
std::unique_ptr<QWidget> withMenuOpen(TfrmExtDict* window, const char* menu) {
    // Draws the picture from two separate grabs, since a menu that is really open is a window of
    // its own and would be missing from a grab of the main window. The result holds nothing but
    // pixels, so the caller may destroy the window afterwards.
    waitForWindow();
    QPixmap picture = window->grab();
    QMenu* open = testing::FormPart<QMenu>(window, menu);
    // The menu is never really opened, so the signal is sent by hand: whatever fills or ticks its
    // items just before opening runs as it would for a user.
    emit open->aboutToShow();
    // The style must be applied before the size is worked out, and the size must be right before
    // the grab, since no show does either of them for a menu that stays hidden.
    open->ensurePolished();
    open->adjustSize();
    QMenuBar* bar = window->menuBar();
    // The title's place is given in the menu bar's coordinates and has to be mapped to the
    // window's. With the bar at the window's corner and a title at x 40, y 0, 60 wide and 22 high,
    // bottomLeft is (40, 21), because QRect counts its bottom row as part of the rectangle. The
    // menu must be one of the bar's own, or the geometry is empty.
    const QRect title = bar->actionGeometry(open->menuAction());
    const QPoint at = bar->mapTo(window, title.bottomLeft());
    QPainter painter(&picture);
    painter.drawPixmap(at, open->grab());
    // Painting is closed before the pixmap is copied into the label, so the label receives the
    // finished picture.
    painter.end();
    auto label = std::make_unique<QLabel>();
    label->setPixmap(picture);
    // The pixmap counts device pixels and the label logical ones. At a ratio of 2, a picture of
    // 1320 by 880 gives a label of 660 by 440.
    label->setFixedSize(picture.size() / picture.devicePixelRatio());
    return label;
}

// The translator's dictionary window with a word shown and one of its menus open.
std::unique_ptr<QWidget> dictionaryMenuScene(int interfaceLanguage, const QString& word, int pair,
                                             const char* menu) {
    // The cast holds because dictionaryScene makes a TfrmExtDict in every case. The window and the
    // environment it owns go when this function returns, after the picture has been taken.
    std::unique_ptr<QWidget> made = dictionaryScene(false, interfaceLanguage, word, pair);
    return withMenuOpen(static_cast<TfrmExtDict*>(made.get()), menu);
}

// The dictionary program's window with a word shown and one of its menus open.
std::unique_ptr<QWidget> dictionaryProgramMenuScene(int interfaceLanguage, const QString& word, int pair,
                                                    const char* menu) {
    ProgramScene scene = dictionaryProgram(interfaceLanguage, pair);
    scene.Window->ShowWord(word, pair);
    // The wait for the list can last longer than the fixed 100 ms, so the loop runs until its
    // timer has stopped. The remaining events are handled by withMenuOpen, which begins with a
    // wait of its own.
    while (scene.Window->ListWait()->isActive())
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    std::unique_ptr<QWidget> picture = withMenuOpen(scene.Window.get(), menu);
    // Without this, the scene's end would destroy the environment first, as its members go in
    // reverse order.
    scene.Window.reset(); // before its settings
    return picture;
}

// The dictionary program's window with a word shown and, below it, each of its menus as it opens: the
// four menus of the bar, the interface-language submenu and the notification icon's popup.
std::unique_ptr<QWidget> dictionaryProgramFullMenuScene(int interfaceLanguage, const QString& word,
                                                        int pair) {
    // Draws one picture with the window on top and the menus side by side beneath it. The menus
    // are grabbed first, then the canvas is sized to fit them, then everything is painted.
    ProgramScene scene = dictionaryProgram(interfaceLanguage, pair);
    scene.Window->ShowWord(word, pair);
    while (scene.Window->ListWait()->isActive())
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    // Needed here because this scene grabs the window itself and does not pass through
    // withMenuOpen.
    waitForWindow();
    TfrmExtDict* window = scene.Window.get();
    const QPixmap shot = window->grab();
    QList<QPixmap> menus;
    // The order of this list is the order from left to right in the picture. The popup of the icon
    // has no title in the menu bar, and the menus are set out in a row, so no title's position is
    // needed.
    for (QMenu* menu :
         {testing::FormPart<QMenu>(window, "mniHaslo"), testing::FormPart<QMenu>(window, "mniHistoria"),
          testing::FormPart<QMenu>(window, "mniOpcje"),
          testing::FormPart<QMenu>(window, "mniJezykInterfejsu"),
          testing::FormPart<QMenu>(window, "mniPomoc"), testing::FormPart<QMenu>(window, "pmnTray")}) {
        // The same steps as in withMenuOpen: the signal by hand, then the style, then the size,
        // then the grab.
        emit menu->aboutToShow();
        menu->ensurePolished();
        menu->adjustSize();
        menus.append(menu->grab());
    }
    constexpr int Gap = 12;
    const qreal ratio = shot.devicePixelRatio();
    int width = 0, height = 0;
    for (const QPixmap& menu : menus) {
        // Sizes are summed in logical pixels. At a fractional ratio the division is cut to a whole
        // number, and the lost part, less than one pixel, is taken up by the gap. Menus 100 and
        // 150 wide give 112 + 162 = 274.
        width += int(menu.width() / menu.devicePixelRatio()) + Gap;
        height = std::max(height, int(menu.height() / menu.devicePixelRatio()));
    }
    const QSize windowSize = shot.size() / ratio;
    // One more gap goes in front of the first menu. With a width sum of 274, a window of 660 by
    // 440 and a tallest menu of 200, the picture is max(286, 660) = 660 wide and 440 + 12 + 200 +
    // 12 = 664 high, then multiplied by the ratio for device pixels.
    QPixmap picture(
        QSize(std::max(width + Gap, windowSize.width()), windowSize.height() + Gap + height + Gap) * ratio);
    // Must be set before the painter is made: from then on the painter works in logical pixels,
    // the unit of all positions below.
    picture.setDevicePixelRatio(ratio);
    // A new pixmap has undefined content, so the whole area is filled first. The colour is a
    // little darker than the window's, which keeps the edges of the window and the menus visible.
    picture.fill(window->palette().color(QPalette::Window).darker(110));
    QPainter painter(&picture);
    painter.drawPixmap(0, 0, shot);
    int x = Gap;
    for (const QPixmap& menu : menus) {
        painter.drawPixmap(x, windowSize.height() + Gap, menu);
        // Moves on by the same amount that was summed into the width, so the two must be changed
        // together. Menus 100 and 150 wide are drawn at 12 and 124, and the second ends at 274,
        // one gap before 286.
        x += int(menu.width() / menu.devicePixelRatio()) + Gap;
    }
    painter.end();
    auto label = std::make_unique<QLabel>();
    label->setPixmap(picture);
    label->setFixedSize(picture.size() / ratio);
    scene.Window.reset(); // before its settings
    return label;
}

} // namespace

const WindowSceneRegistration programFullMenuEnglish(u"dictionary-program-full-menu-en"_s,
                                                     u"Dictionary program: the window and every menu of its "
                                                     u"bar, the interface languages and the icon's popup, "
                                                     u"English interface"_s,
                                                     [] {
                                                         return dictionaryProgramFullMenuScene(
                                                             LanguageEnglish, u"light"_s, PairEnglishGerman);
                                                     });
const WindowSceneRegistration programFullMenuGerman(u"dictionary-program-full-menu-de"_s,
                                                    u"Dictionary program: the window and every menu of its "
                                                    u"bar, the interface languages and the icon's popup, "
                                                    u"German interface"_s,
                                                    [] {
                                                        return dictionaryProgramFullMenuScene(
                                                            LanguageGerman, u"Baum"_s, PairGermanEnglish);
                                                    });

// The menu is given by its name as a string, so a menu renamed in the window is noticed only when
// the scene is rendered, not when it is compiled.
const WindowSceneRegistration entryMenuEnglish(
    u"dictionary-window-entry-menu-en"_s, u"Dictionary window: the Entry menu open, English interface"_s,
    [] { return dictionaryMenuScene(LanguageEnglish, u"house"_s, PairEnglishGerman, "mniHaslo"); });
const WindowSceneRegistration entryMenuGerman(
    u"dictionary-window-entry-menu-de"_s, u"Dictionary window: the Entry menu open, German interface"_s,
    [] { return dictionaryMenuScene(LanguageGerman, u"Haus"_s, PairGermanEnglish, "mniHaslo"); });
const WindowSceneRegistration optionsMenuEnglish(
    u"dictionary-window-options-menu-en"_s, u"Dictionary window: the Options menu open, English interface"_s,
    [] { return dictionaryMenuScene(LanguageEnglish, u"house"_s, PairEnglishGerman, "mniOpcje"); });
const WindowSceneRegistration optionsMenuGerman(
    u"dictionary-window-options-menu-de"_s, u"Dictionary window: the Options menu open, German interface"_s,
    [] { return dictionaryMenuScene(LanguageGerman, u"Haus"_s, PairGermanEnglish, "mniOpcje"); });
const WindowSceneRegistration programEntryMenuEnglish(
    u"dictionary-program-entry-menu-en"_s,
    u"Dictionary program: the Entry menu open (printing), English interface"_s,
    [] { return dictionaryProgramMenuScene(LanguageEnglish, u"light"_s, PairEnglishGerman, "mniHaslo"); });
const WindowSceneRegistration programOptionsMenuGerman(
    u"dictionary-program-options-menu-de"_s,
    u"Dictionary program: the Options menu open (the three fonts), German interface"_s,
    [] { return dictionaryProgramMenuScene(LanguageGerman, u"Baum"_s, PairGermanEnglish, "mniOpcje"); });

} // namespace wf::shots::translator_dictionary_window_scenes

#include "dictionary/sets/installed_dictionaries.h"
#include "dictionary/sets/user_dictionaries_settings.h"
#include "translator/dictionary-window/user_dictionaries_backup.h"
#include "translator/dictionary-window/user_dictionaries_list.h"

#include <QFile>
#include <QLineEdit>

namespace wf::shots::translator_dictionary_window_scenes {

namespace {

using namespace Qt::StringLiterals;

// The list of the English-German user dictionaries: the default one, a second one active with a few
// entries and a new one whose file does not exist yet.
std::unique_ptr<QWidget> userDictionariesListScene(int interfaceLanguage) {
    auto environment = std::make_unique<testing::FixtureEnvironment>();
    testing::FixtureEnvironment* fixture = environment.get();
    fixture->LoadSettings();
    fixture->SetInterfaceLanguage(interfaceLanguage);
    // The form uses the settings and the fixture's Opening object without owning them. It is made
    // after the settings are loaded and the language is set, and the environment is attached to it
    // further down.
    auto form = std::make_unique<TfrmUserDictionaries>(*TransSettings, fixture->Opening.get());
    fixture->OpenDictionarySet(LanguageEnglish, LanguageGerman);
    form->SetPair(PairEnglishGerman);
    // Without a list for the pair the scene goes on and shows the form without the two added
    // dictionaries.
    if (TUserDictionariesSettings* list = form->List()) {
        const QString folder = fixture->UserFolder() + u'/';
        QFile file(folder + u"technical.su"_s);
        // The file begins with the UTF-8 byte order mark, followed by one "word;translation" line
        // per entry. If it cannot be opened, the dictionary is still added to the list below, only
        // without a file behind it.
        if (file.open(QIODevice::WriteOnly)) file.write("\xef\xbb\xbf" "gear;Zahnrad\r\nbolt;Bolzen\r\nnut;Mutter\r\n");
        file.close();
        // The description is data given by the user, not a text of the form, so the scene has to
        // supply it in the language of the interface.
        list->AddDictionary(folder + u"technical.su"_s,
                            interfaceLanguage == LanguageGerman ? u"Technik"_s : u"Engineering terms"_s, true);
        list->AddDictionary(folder + u"travel.suz"_s,
                            interfaceLanguage == LanguageGerman ? u"Reisen"_s : u"Travel"_s, true);
    }
    new SceneEnvironment(std::move(environment), form.get());
    form->resize(720, 320);
    // Filled only now that both dictionaries have been added, so that the rows include them.
    form->FillList(1);
    form->show();
    waitForWindow();
    return form;
}

std::unique_ptr<QWidget> userDictionariesFileScene(int interfaceLanguage) {
    auto environment = std::make_unique<testing::FixtureEnvironment>();
    testing::FixtureEnvironment* fixture = environment.get();
    fixture->LoadSettings();
    fixture->SetInterfaceLanguage(interfaceLanguage);
    auto dialog = std::make_unique<TfrmUserDictionariesAdd>(*TransSettings);
    new SceneEnvironment(std::move(environment), dialog.get());
    // Lets Execute return at once with the answer of a cancelled dialog. The dialog is then filled
    // in and shown without a modal loop.
    dialog->SetModalRun([](QDialog*) { return int(QDialog::Rejected); });
    dialog->Execute(TfrmUserDictionariesAdd::ModeNew);
    // The path is only text in the field; the scene neither creates nor opens the file. Both
    // fields are written after Execute, which sets the dialog up for a new dictionary.
    testing::FormPart<QLineEdit>(dialog, "edtPlik")->setText(u"/home/anna/Documents/travel.suz"_s);
    testing::FormPart<QLineEdit>(dialog, "edtOpis")
        ->setText(interfaceLanguage == LanguageGerman ? u"Reisen"_s : u"Travel"_s);
    dialog->show();
    waitForWindow();
    return dialog;
}

// Shows the backup dialog on a made-up list of dictionaries, so the picture does not depend on
// what is installed or stored in the fixture's folders.
std::unique_ptr<QWidget> userDataBackupScene(int interfaceLanguage) {
    auto environment = std::make_unique<testing::FixtureEnvironment>();
    testing::FixtureEnvironment* fixture = environment.get();
    fixture->LoadSettings();
    fixture->SetInterfaceLanguage(interfaceLanguage);
    auto dialog = std::make_unique<TfrmUserDictionariesBackup>(*TransSettings, fixture->Opening.get());
    new SceneEnvironment(std::move(environment), dialog.get());
    TInstalledDictionaries list;
    list.InterfaceLanguage = interfaceLanguage;
    // The entries of kind 0 carry a description in the interface language, since such names are
    // data; those of the other kinds leave it empty.
    const struct {
        int pair;
        int kind;
        QString description;
    } items[] = {
        {PairEnglishGerman, 0, interfaceLanguage == LanguageGerman ? u"Standard-Benutzerwörterbuch"_s
                                                                   : u"Default user dictionary"_s},
        {PairEnglishGerman, 0, interfaceLanguage == LanguageGerman ? u"Technik"_s : u"Engineering terms"_s},
        {PairGermanEnglish, 0, interfaceLanguage == LanguageGerman ? u"Standard-Benutzerwörterbuch"_s
                                                                   : u"Default user dictionary"_s},
        {PairEnglishGerman, 2, QString()},
        {PairEnglishGerman, 3, QString()},
        {PairGermanEnglish, 4, QString()},
    };
    for (const auto& entry : items) {
        // Add returns the index of the new item and GetItem turns it into a pointer. The list
        // keeps the item, so nothing is freed here.
        TInstalledDictionary* item = list.GetItem(list.Add());
        item->Pair = entry.pair;
        item->Kind = entry.kind;
        item->Description = entry.description;
    }
    dialog->SetModalRun([](QDialog*) { return int(QDialog::Rejected); });
    dialog->FillList(list);
    // Unchecks one row so that the picture has both states. Rows count from 0: with one row for
    // each item this is the fifth, the English-German one of kind 3. It needs at least five rows,
    // because item returns null beyond the end, so shortening the list above means changing this
    // number.
    testing::FormPart<QListWidget>(dialog, "clbSlowniki")->item(4)->setCheckState(Qt::Unchecked);
    dialog->ApplyLanguage();
    dialog->show();
    waitForWindow();
    return dialog;
}

} // namespace

const WindowSceneRegistration userDictionariesListEnglish(u"user-dictionaries-list-en"_s,
                                                          u"User-dictionary list, English"_s,
                                                          [] { return userDictionariesListScene(LanguageEnglish); });
const WindowSceneRegistration userDictionariesListGerman(u"user-dictionaries-list-de"_s,
                                                         u"User-dictionary list, German"_s,
                                                         [] { return userDictionariesListScene(LanguageGerman); });
const WindowSceneRegistration userDictionariesFileEnglish(u"user-dictionaries-file-en"_s,
                                                          u"User-dictionary file dialog, English"_s,
                                                          [] { return userDictionariesFileScene(LanguageEnglish); });
const WindowSceneRegistration userDictionariesFileGerman(u"user-dictionaries-file-de"_s,
                                                         u"User-dictionary file dialog, German"_s,
                                                         [] { return userDictionariesFileScene(LanguageGerman); });
const WindowSceneRegistration userDataBackupEnglish(u"user-data-backup-en"_s,
                                                    u"Save dictionaries to archive, English"_s,
                                                    [] { return userDataBackupScene(LanguageEnglish); });
const WindowSceneRegistration userDataBackupGerman(u"user-data-backup-de"_s,
                                                   u"Save dictionaries to archive, German"_s,
                                                   [] { return userDataBackupScene(LanguageGerman); });

} // namespace wf::shots::translator_dictionary_window_scenes

// ---- the dictionary program's configuration dialog and the test menu ----

#include "translator/dictionary-window/dict_options_dialog.h"

#include <QTabWidget>

namespace wf::shots::translator_dictionary_window_scenes {

namespace {

// The configuration dialog of the dictionary program (with the speech feature) on one of its pages.
std::unique_ptr<QWidget> dictionaryOptionsScene(int interfaceLanguage, int page, bool separateHotKeys) {
    // Until the last step the environment is a local declared before the dialog. Locals are
    // destroyed in reverse order, so the dialog would go first even if the function were left
    // early.
    auto environment = std::make_unique<testing::FixtureEnvironment>(
        [](TOBWAppConst& record) {
            record.Features.reset(FeatureNoHeadwordList);
            record.Features.set(FeatureSpeechOutput);
        },
        ProgramModeDictionary);
    testing::FixtureEnvironment* fixture = environment.get();
    fixture->LoadSettings();
    fixture->SetInterfaceLanguage(interfaceLanguage);
    // Set after LoadSettings, which could replace them, and before LoadFromSettings, through which
    // the dialog takes its values from the settings.
    TransSettings->HotKeyEnabled = true;
    TransSettings->HotKeySeparate = separateHotKeys;
    auto dialog = std::make_unique<TfrmOptionsExtDict>(*TransSettings);
    dialog->SetAsk(&fixture->Ask);
    dialog->LoadFromSettings();
    // Pages are chosen by position: 0 options, 1 colours, 2 keyboard, 3 hot key, 4 speech, as the
    // scenes below use them. A page added or removed in between shifts the numbers, and an index
    // outside the range is ignored without an error.
    testing::FormPart<QTabWidget>(dialog.get(), "pgcKonfiguracja")->setCurrentIndex(page);
    dialog->resize(560, 440);
    dialog->show();
    waitForWindow();
    new SceneEnvironment(std::move(environment), dialog.get());
    return dialog;
}

// The dictionary program of a test build with the qualifier display on and its test menu open.
std::unique_ptr<QWidget> testMenuScene(int interfaceLanguage, const QString& word, int pair) {
    // The test menu scene needs both marks in the product record, the test build and the feature
    // for the test tools. They are set while the environment is made, before the window exists.
    auto environment = std::make_unique<testing::FixtureEnvironment>(
        [](TOBWAppConst& record) {
            record.Features.reset(FeatureNoHeadwordList);
            record.TestBuild = true;
            record.TestFeatures.set(TestFeatureTestTools);
        },
        ProgramModeDictionary);
    testing::FixtureEnvironment* fixture = environment.get();
    auto window = std::make_unique<TfrmExtDict>();
    QObject::connect(window.get(), &TfrmExtDict::openDictionarySetRequested, window.get(),
                     [fixture](int source, int target) { fixture->OpenDictionarySet(source, target); });
    window->SetAsk(&fixture->Ask);
    fixture->LoadSettings();
    fixture->SetInterfaceLanguage(interfaceLanguage);
    // Switches on one bit and keeps the others: 0x01 becomes 0x05, and 0x05 stays as it is. The
    // cast is there because the "or" of two small integers gives an int. It comes after
    // LoadSettings, so that loading cannot undo it.
    TransSettings->DiagnosticFlags = quint8(TransSettings->DiagnosticFlags | 0x04);
    window->resize(660, 440);
    window->show();
    waitForWindow();
    window->ShowWord(word, pair);
    while (window->ListWait()->isActive())
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    // The flag was set in the settings directly and not through this action, so the tick is
    // brought into line with what the window reports before the menu is drawn.
    testing::FormPart<QAction>(window.get(), "actPokazKwal")->setChecked(window->QualifierDisplay());
    // Only the picture leaves this function. The environment can therefore stay a local and is not
    // attached to the window by a SceneEnvironment.
    std::unique_ptr<QWidget> picture = withMenuOpen(window.get(), "mniTesty");
    window.reset(); // before its settings
    return picture;
}

} // namespace

const WindowSceneRegistration optionsPageEnglish(u"dictionary-options-options-en"_s,
    u"Dictionary program configuration: the options page, English interface"_s,
    [] { return dictionaryOptionsScene(LanguageEnglish, 0, false); });
const WindowSceneRegistration optionsPageGerman(u"dictionary-options-options-de"_s,
    u"Dictionary program configuration: the options page, German interface"_s,
    [] { return dictionaryOptionsScene(LanguageGerman, 0, false); });
const WindowSceneRegistration optionsColoursEnglish(u"dictionary-options-colours-en"_s,
    u"Dictionary program configuration: the colours page, English interface"_s,
    [] { return dictionaryOptionsScene(LanguageEnglish, 1, false); });
const WindowSceneRegistration optionsColoursGerman(u"dictionary-options-colours-de"_s,
    u"Dictionary program configuration: the colours page, German interface"_s,
    [] { return dictionaryOptionsScene(LanguageGerman, 1, false); });
const WindowSceneRegistration optionsKeyboardEnglish(u"dictionary-options-keyboard-en"_s,
    u"Dictionary program configuration: the keyboard page, English interface"_s,
    [] { return dictionaryOptionsScene(LanguageEnglish, 2, false); });
const WindowSceneRegistration optionsKeyboardGerman(u"dictionary-options-keyboard-de"_s,
    u"Dictionary program configuration: the keyboard page, German interface"_s,
    [] { return dictionaryOptionsScene(LanguageGerman, 2, false); });
// The only page shown with separate hot keys: the last argument sets HotKeySeparate, which the
// scenes of the other pages leave off.
const WindowSceneRegistration optionsHotKeyEnglish(u"dictionary-options-hotkey-en"_s,
    u"Dictionary program configuration: the hot-key page with separate keys, English interface"_s,
    [] { return dictionaryOptionsScene(LanguageEnglish, 3, true); });
const WindowSceneRegistration optionsHotKeyGerman(u"dictionary-options-hotkey-de"_s,
    u"Dictionary program configuration: the hot-key page with separate keys, German interface"_s,
    [] { return dictionaryOptionsScene(LanguageGerman, 3, true); });
const WindowSceneRegistration optionsSpeechEnglish(u"dictionary-options-speech-en"_s,
    u"Dictionary program configuration: the speech page, English interface"_s,
    [] { return dictionaryOptionsScene(LanguageEnglish, 4, false); });
const WindowSceneRegistration optionsSpeechGerman(u"dictionary-options-speech-de"_s,
    u"Dictionary program configuration: the speech page, German interface"_s,
    [] { return dictionaryOptionsScene(LanguageGerman, 4, false); });
const WindowSceneRegistration testMenuEnglish(u"dictionary-program-test-menu-en"_s,
    u"Dictionary program of a test build: qualifier display on and the test menu, English interface"_s,
    [] { return testMenuScene(LanguageEnglish, u"book"_s, PairEnglishGerman); });
const WindowSceneRegistration testMenuGerman(u"dictionary-program-test-menu-de"_s,
    u"Dictionary program of a test build: qualifier display on and the test menu, German interface"_s,
    [] { return testMenuScene(LanguageGerman, u"Buch"_s, PairGermanEnglish); });

} // namespace wf::shots::translator_dictionary_window_scenes
