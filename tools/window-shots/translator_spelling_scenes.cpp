// Scenes of the translator's writing tools, each in both interface languages: the spell check stopped at a
// misspelt word with its suggestions (an English and a German text), and the line-joining progress window.

#include "scene_registry.h"

#include "dictionary/spelling/spelling_check.h"
#include "foundation/language/language_table.h"
#include "foundation/product/language_pairs.h"
#include "tests/form_parts.h"
#include "tests/translator/dictionary-fixtures/fixture_dictionaries.h"
#include "translator/spelling/line_join_window.h"
#include "translator/spelling/spell_check_dialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QSet>
#include <QTextCursor>
#include <QTextEdit>

#include <memory>

namespace wf::shots::translator_spelling_scenes {

namespace {

using namespace Qt::StringLiterals;

// The words the scene's dictionary knows; the suggestions are those of them one edit away.
class SceneLookup : public TSpellingLookup {
public:
    QSet<QString> Words;
    // Ignores the language and the flag. The lower-case try accepts a capital at the start of a
    // sentence: "We" is found through "we". It does not work the other way, so "stadt" is unknown
    // although "Stadt" is in the set.
    bool IsKnownWord(int, const QString& word, bool) override {
        return Words.contains(word) || Words.contains(word.toLower());
    }
    bool IsKnownCandidate(int, const QString& word) override { return IsKnownWord(0, word, false); }
    // Exact spelling only, unlike IsKnownWord: a known candidate is its own key, and an unknown
    // one gives an empty string.
    QString SuggestionKey(int, const QString& candidate, bool, bool, bool, bool) override {
        return Words.contains(candidate) ? candidate : QString();
    }
};

// What a scene's window keeps alive: the settings, the text checked and the dictionary.
class SceneState : public QObject {
public:
    explicit SceneState(QObject* window) : QObject(window) {}
    // Runs when the window deletes its children. The lookup is withdrawn here, before the Lookup
    // member it points to is destroyed. The line-joining scene passes through here too, with Edit
    // still null, which delete accepts.
    ~SceneState() override {
        SetSpellingLookup(nullptr);
        delete Edit;
    }
    std::unique_ptr<testing::FixtureEnvironment> Environment;
    SceneLookup Lookup;
    // Created without a parent, so this object has to delete it.
    QTextEdit* Edit = nullptr;
};

// Processes events until done() is true or 2000 ms have passed. It does not report a timeout, so
// the caller continues with whatever state was reached; if done() is true at the start, no events
// are processed.
void settle(const std::function<bool()>& done) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 2000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Prepares words, text and lookup before StartCheck, then waits for the suggestions. Any text
// language but English gets the German sample.
std::unique_ptr<QWidget> spellCheckScene(int interfaceLanguage, int textLanguage) {
    auto environment = std::make_unique<testing::FixtureEnvironment>();
    environment->LoadSettings();
    environment->SetInterfaceLanguage(interfaceLanguage);
    auto dialog = std::make_unique<TfrmSpellCheckNew>();
    auto* state = new SceneState(dialog.get());
    state->Environment = std::move(environment);
    // The address goes through state because the move above emptied the local pointer. Ask lives
    // in the environment, which state keeps until the window is destroyed.
    dialog->SetAsk(&state->Environment->Ask);
    dialog->SetTexts();
    state->Edit = new QTextEdit;
    if (textLanguage == LanguageEnglish) {
        // Every word of the sentence but "recieve" is known, so the check stops there. "receive"
        // is one swap of neighbouring letters away and "relieve" one replaced letter, while
        // "recite" takes two edits.
        state->Lookup.Words = {u"we"_s,  u"will"_s,   u"receive"_s, u"relieve"_s, u"recite"_s,
                               u"the"_s, u"parcel"_s, u"on"_s,      u"monday"_s,  u"Monday"_s};
        state->Edit->setPlainText(u"We will recieve the parcel on Monday."_s);
    } else {
        // Here "Sdadt" is the unknown word: "Stadt" differs from it in one letter, "Statt" in two.
        state->Lookup.Words = {u"die"_s, u"Stadt"_s, u"Statt"_s, u"ist"_s, u"schön"_s, u"im"_s, u"Sommer"_s};
        state->Edit->setPlainText(u"Die Sdadt ist im Sommer schön."_s);
    }
    // Has to precede StartCheck, and the pointer stays in use after this function returns, which
    // is why Lookup is a member of state and not a local.
    SetSpellingLookup(&state->Lookup);
    // The pair needs a second language: an English text is checked as English-German, a German one
    // as German-English.
    const int other = textLanguage == LanguageEnglish ? LanguageGerman : LanguageEnglish;
    dialog->StartCheck(state->Edit, EncodeLanguagePair(textLanguage, other));
    settle([&] { return !dialog->LookingForSuggestions(); });
    return dialog;
}

// Joins no lines: the window is built and its bar is set by hand, so the picture is the same on
// each run.
std::unique_ptr<QWidget> lineJoinScene(int interfaceLanguage) {
    auto environment = std::make_unique<testing::FixtureEnvironment>();
    environment->LoadSettings();
    environment->SetInterfaceLanguage(interfaceLanguage);
    auto window = std::make_unique<TfrmSpellCheckOld>();
    auto* state = new SceneState(window.get());
    state->Environment = std::move(environment);
    window->SetTexts();
    testing::FormPart<QProgressBar>(window, "prbPisownia")->setRange(0, 100);
    // Follows setRange, since QProgressBar ignores a value outside its range; 42 of 0 to 100 shows
    // as 42 percent.
    testing::FormPart<QProgressBar>(window, "prbPisownia")->setValue(42);
    return window;
}

// The interface language comes first and the text language second; here the two are equal in both
// scenes.
const WindowSceneRegistration spellEn(u"translator-spell-check-en"_s,
                                      u"The spell check at a misspelt English word, English interface"_s,
                                      [] { return spellCheckScene(LanguageEnglish, LanguageEnglish); });
const WindowSceneRegistration spellDe(u"translator-spell-check-de"_s,
                                      u"The spell check at a misspelt German word, German interface"_s,
                                      [] { return spellCheckScene(LanguageGerman, LanguageGerman); });
const WindowSceneRegistration joinEn(u"translator-line-joining-en"_s,
                                     u"Joining single line breaks, in progress, English interface"_s,
                                     [] { return lineJoinScene(LanguageEnglish); });
const WindowSceneRegistration joinDe(u"translator-line-joining-de"_s,
                                     u"Joining single line breaks, in progress, German interface"_s,
                                     [] { return lineJoinScene(LanguageGerman); });

} // namespace

} // namespace wf::shots::translator_spelling_scenes
