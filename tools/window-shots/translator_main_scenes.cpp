// Scenes of the translator Wrenfield: the main window with the sample text translated, with the interface
// in English and in German.
//
// The dictionaries come from the folder WRENFIELD_DICTIONARY_DIR names, else from the release build's
// program folder (build/release/translator, next to this tool's build/release/tools/window-shots); without
// them the sample stands untranslated. The sample is tests/translator/data/sample-en.txt, found from the
// working folder (the repository's root, as scripts/screenshots.sh runs it) or from this file's place.

#include "scene_registry.h"

#include "dictionary/sets/dictionaries_sets.h"
#include "dictionary/sets/dictionary_opening.h"
#include "foundation/language/language_table.h"
#include "foundation/product/product_record.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/text/text_scanning.h"
#include "translator/main/main_form.h"
#include "translator/main/pair_factories.h"
#include "translator/main/program_forms.h"
#include "translator/main/program_startup.h"
#include "translator/main/translation_window.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>

#include <cstdio>

namespace wf::shots {
namespace {

QString sampleFile() {
    const QString relative = QStringLiteral("tests/translator/data/sample-en.txt");
    if (QFileInfo::exists(relative)) return QFileInfo(relative).absoluteFilePath();
    return QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/../../") + relative;
}

QString dictionaryFolder() {
    const QString named = qEnvironmentVariable("WRENFIELD_DICTIONARY_DIR");
    if (!named.isEmpty()) return named;
    return FindProgramDataFolder(QDir::cleanPath(GetProgramFolder() + QStringLiteral("/../../translator")) + u'/');
}

// What the translator's start-up makes before its windows, made once for every scene of this file.
bool prepareProgram() {
    static bool translating = [] {
        static QTemporaryDir home;
        qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
        InstallAppConst();
        const QString folder = dictionaryFolder();
        const bool found = QFileInfo::exists(folder + QStringLiteral("/engdeu1.sg"));
        if (found)
            SetProgramDataFolder(QFileInfo(folder).absoluteFilePath());
        else
            std::fprintf(stderr, "window-shots: no dictionaries in %s: the sample stays untranslated\n",
                         qPrintable(folder));
        CreateTransSettings();
        TransSettings->SetDefaults(1, {});
        InstallTranslatorPairFactories();
        static TDictionaryOpening opening(*TransSettings, DictionariesSets(), ProgramAsk());
        if (found) opening.Install();
        return found;
    }();
    return translating;
}

std::unique_ptr<QWidget> sampleTranslated(int interfaceLanguage) {
    const bool translating = prepareProgram();
    auto window = std::make_unique<TfrmMain>(nullptr, QSize(1024, 768));
    window->CheckUpdates = [] {};
    TransSettings->LoadAll(false);
    TransSettings->SetGuiLanguage(interfaceLanguage);
    window->show();
    TfraTranslationWindow* tab = window->CurrentFrame;
    if (!tab || !tab->OpenFileNamed(sampleFile())) {
        std::fprintf(stderr, "window-shots: cannot open %s\n", qPrintable(sampleFile()));
        return window;
    }
    if (!translating) return window;
    window->actTlumaczExecute();
    QEventLoop loop;
    QObject::connect(window.get(), &TfrmMain::TranslationEnded, &loop, &QEventLoop::quit);
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    if (window->Translating) loop.exec();
    // The caret at the start of both texts, as a reader begins.
    tab->redTop->moveCursor(QTextCursor::Start);
    tab->redBottom->moveCursor(QTextCursor::Start);
    return window;
}

// A text with words no dictionary holds, translated: they are marked in the source and coloured in the
// translation.
std::unique_ptr<QWidget> markedWords() {
    const bool translating = prepareProgram();
    auto window = std::make_unique<TfrmMain>(nullptr, QSize(1024, 768));
    window->CheckUpdates = [] {};
    TransSettings->LoadAll(false);
    TransSettings->SetGuiLanguage(LanguageEnglish);
    TransSettings->CheckTextDirection = false;
    window->show();
    TfraTranslationWindow* tab = window->CurrentFrame;
    if (!tab) return window;
    tab->redTop->setPlainText(QStringLiteral(
        "Our neighbour Mr Quorrington has a dog called Wumblefritz.\n"
        "Every morning the dog barks at the postman and the flibbertigibbet from the bakery.\n"
        "The children think that the zorbly noise is funny, but the old lady next door does not like it."));
    if (!translating) return window;
    window->actTlumaczExecute();
    QEventLoop loop;
    QObject::connect(window.get(), &TfrmMain::TranslationEnded, &loop, &QEventLoop::quit);
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    if (window->Translating) loop.exec();
    tab->redTop->moveCursor(QTextCursor::Start);
    tab->redBottom->moveCursor(QTextCursor::Start);
    return window;
}

const WindowSceneRegistration translatorMarkedWords(
    QStringLiteral("translator-marked-words"),
    QStringLiteral("The translator with words missing from the dictionaries marked and coloured"), markedWords);

const WindowSceneRegistration translatorSample(QStringLiteral("translator-sample-translated"),
                                               QStringLiteral("The translator with the English sample translated"),
                                               [] { return sampleTranslated(LanguageEnglish); });
const WindowSceneRegistration translatorSampleGerman(
    QStringLiteral("translator-sample-translated-de"),
    QStringLiteral("The translator with the English sample translated (German interface)"),
    [] { return sampleTranslated(LanguageGerman); });

} // namespace
} // namespace wf::shots
