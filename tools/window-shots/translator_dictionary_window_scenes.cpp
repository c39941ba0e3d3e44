// Scenes of the translator's dictionary window on the fixture dictionaries: a word shown, in both
// interface languages, as this product shows the window (no word list) and with the word list and the
// letter bar of a product that has them.

#include "scene_registry.h"

#include "foundation/language/language_table.h"
#include "foundation/product/language_pairs.h"
#include "foundation/settings/trans_settings.h"
#include "tests/translator/dictionary-fixtures/fixture_dictionaries.h"
#include "translator/dictionary-window/dictionary_window.h"

#include <QApplication>
#include <QElapsedTimer>

#include <memory>

namespace wf::shots {

namespace {

using namespace Qt::StringLiterals;

// Keeps the surroundings of a scene's window (settings, product record, dictionaries) as long as the window:
// made after the window's own controls, it goes after them.
class SceneEnvironment : public QObject {
public:
    SceneEnvironment(std::unique_ptr<testing::FixtureEnvironment> environment, QObject* window)
        : QObject(window), Environment(std::move(environment)) {}
    std::unique_ptr<testing::FixtureEnvironment> Environment;
};

void waitForWindow() {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 100)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

std::unique_ptr<QWidget> dictionaryScene(bool wordList, int interfaceLanguage, const QString& word,
                                         int pair) {
    auto environment = std::make_unique<testing::FixtureEnvironment>([wordList](TOBWAppConst& record) {
        if (wordList) record.Features.reset(FeatureNoHeadwordList);
    });
    testing::FixtureEnvironment* fixture = environment.get();
    auto window = std::make_unique<TfrmExtDict>();
    new SceneEnvironment(std::move(environment), window.get());
    window->OpenDictionarySet = [fixture](int source, int target) {
        fixture->OpenDictionarySet(source, target);
    };
    fixture->LoadSettings();
    fixture->SetInterfaceLanguage(interfaceLanguage);
    if (wordList) TransSettings->SetDictToolbarLetters(true);
    window->resize(660, 440);
    // Showing empties the window: the word comes after.
    window->show();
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

} // namespace wf::shots
