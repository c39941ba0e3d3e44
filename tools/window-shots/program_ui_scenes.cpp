// Scenes of the shared windows: the options dialog of the translating programs (every page the translator
// lists, the plug-in server's preferences, some pages with the interface in German), the profile and
// font-style dialogs, the tool windows and the installation programs' ask dialog. The settings object is made
// afresh for each scene over the tool's empty in-memory store.

#include "foundation/product/gui_text_ids.h"
#include "scene_registry.h"

#include "foundation/language/language_table.h"
#include "foundation/product/product_record.h"
#include "foundation/product/program_modes.h"
#include "foundation/settings/trans_settings.h"
#include "platform/speech_engine.h"
#include "installation/install_texts.h"
#include "program-ui/ask_dialog_install.h"
#include "program-ui/font_style_dialog.h"
#include "program-ui/html_file_dialogs.h"
#include "program-ui/option_texts.h"
#include "program-ui/options_dialog.h"
#include "program-ui/options_keyboard_frame.h"
#include "program-ui/profile_add_dialog.h"
#include "program-ui/speech_recognition_dialog.h"
#include "program-ui/text_to_speech.h"
#include "program-ui/option_widgets.h"
#include "program-ui/unit_conversion.h"
#include "program-ui/word_frequency_window.h"
#include "program-ui/tester_frequency_window.h"
#include "program-ui/tester_windows.h"
#include "foundation/io/word_frequency.h"
#include "platform/ui/text_edit_view.h"
#include "tests/form_parts.h"
#include "tests/translator/dictionary-fixtures/fixture_dictionaries.h"
#include "foundation/product/language_pairs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <memory>

namespace wf::shots::program_ui_scenes {
namespace {

// The global settings object of a program of the mode, loaded, in the interface language: the scene's
// own, freed by the tool once the scene's window has gone.
TTransSettings& freshSettings(int programMode, int language) {
    // TransSettings is null when the tool starts a scene, so this has to come first: each line
    // below goes through that pointer.
    MakeSceneSettings();
    InstallAppConst();
    TransSettings->SetDefaults(programMode, {});
    TransSettings->LoadAll(false);
    // Set after LoadAll, so that the scene's language has the last word over whatever loading put
    // in place.
    TransSettings->SetGuiLanguage(language);
    // The reference stays good for the dialog's whole life: the tool destroys the window before it
    // clears TransSettings.
    return *TransSettings;
}

// The speech component over a scripted engine with a few voices, in place of the program's while the
// dialog `make` gives lives: the component is the dialog's last child, and the program's component and
// engine come back when the dialog goes, so that the windows of later scenes never see this one.
std::unique_ptr<QWidget> withScriptedSpeech(const std::function<std::unique_ptr<QWidget>()>& make) {
    // Both are taken before anything is replaced, and the handler at the end copies them, because
    // these locals are long gone when the dialog dies.
    TGadanie* const programSpeech = Gadanie;
    const SpeechEngineFactory programEngine = InstalledSpeechEngineFactory();
    // Each call makes a new engine with the same voices and values, so nothing one engine is told
    // carries over to the next. It has to be installed before the component below is made, so that
    // the component gets the scripted engine whenever it asks for one.
    InstallSpeechEngineFactory([]() -> std::unique_ptr<SpeechEngine> {
        auto engine = std::make_unique<FakeSpeechEngine>();
        engine->VoiceList = {{QStringLiteral("gmw/en"), QStringLiteral("English (Great Britain)")},
                             {QStringLiteral("gmw/en-US"), QStringLiteral("English (America)")},
                             {QStringLiteral("gmw/de"), QStringLiteral("German")}};
        // Has to be one of the identifiers in the list above, here the first.
        engine->CurrentVoice = QStringLiteral("gmw/en");
        engine->VolumeValue = 80;
        engine->RateValue = 2;
        return engine;
    });
    auto speech = std::make_unique<TGadanie>();
    // Set before make() runs, so that a dialog which looks at the speech component while it is
    // being built already finds this one.
    Gadanie = speech.get();
    std::unique_ptr<QWidget> dialog = make();
    // Ownership passes from the local pointer to the dialog here. Qt deletes children in the order
    // they were added, so the component, added after the controls the dialog's constructor made,
    // outlives them.
    speech.release()->setParent(dialog.get());
    // There is no receiver object, so the connection lasts exactly as long as the dialog. The tool
    // resets the window before it goes on, so the program's component and factory are back before
    // the next scene is made.
    QObject::connect(dialog.get(), &QObject::destroyed, [programSpeech, programEngine] {
        Gadanie = programSpeech;
        InstallSpeechEngineFactory(programEngine);
    });
    return dialog;
}

std::unique_ptr<QWidget> optionsPage(int programMode, int language, int page) {
    // The settings and the dialog are made inside the callback and not before the call, so both
    // come into being with the scripted speech in place. This holds for each page opened through
    // here, not only for the speech page.
    return withScriptedSpeech([programMode, language, page]() -> std::unique_ptr<QWidget> {
        TTransSettings& settings = freshSettings(programMode, language);
        auto dialog = std::make_unique<TfrmOptionsTrans>(settings);
        // The page is chosen before the window is shown; the tool calls show() on what is
        // returned.
        dialog->SelectPage(page);
        return dialog;
    });
}

// One row of the page table. The name becomes part of the scene's name and so of its PNG file,
// which means it must be unique in the table and fit for a file name. Both texts are read as
// Latin-1, so keep them to plain letters.
struct PageScene {
    const char* name;
    int page;
    const char* description;
};

// Each row gives two scenes, since the table is registered once for each of two interface
// languages: nine rows, eighteen pictures. Being constexpr, the table is ready before the
// registrations further down run at start-up.
constexpr PageScene TranslatorPages[] = {
    {"work-mode", options_page::WorkMode, "work mode"},
    {"kind-of-text", options_page::KindOfText, "kind of text with the text profiles"},
    {"translation", options_page::Translation, "translation options and highlighting"},
    {"preferences", options_page::Preferences, "preferences"},
    {"grammar-english", options_page::GrammarEnglish, "English grammar"},
    {"grammar-german", options_page::GrammarGerman, "German grammar"},
    {"keyboard", options_page::Keyboard, "keyboard shortcuts, English chosen first"},
    {"hot-key", options_page::HotKey, "hot keys"},
    {"speech", options_page::Speech, "speech with a scripted engine's voices"},
};

// Registers the translator's pages in one interface language.
std::vector<WindowSceneRegistration> registerTranslatorPages(const char* suffix, int language,
                                                             const char* in) {
    // The registrations are returned to a constant of the namespace and so last for the whole run.
    // No dialog is made here: only the lambdas are stored, and the tool calls them from main, once
    // QApplication exists.
    std::vector<WindowSceneRegistration> made;
    for (const PageScene& scene : TranslatorPages) {
        // Copied to a local so that the lambda can capture the plain number; it runs long after
        // this loop has ended.
        const int page = scene.page;
        // For the row "hot-key" with the suffix "-de" and "German" this gives the scene
        // options-hot-key-de, described as "Translator options: hot keys (German)" and saved as
        // options-hot-key-de.png.
        made.emplace_back(
            QStringLiteral("options-%1%2").arg(QLatin1String(scene.name), QLatin1String(suffix)),
            QStringLiteral("Translator options: %1 (%2)")
                .arg(QLatin1String(scene.description), QLatin1String(in)),
            [language, page] { return optionsPage(ProgramModeTranslator, language, page); });
    }
    return made;
}

const std::vector<WindowSceneRegistration> translatorEnglish =
    registerTranslatorPages("", LanguageEnglish, "English");
// The suffix is what keeps these names apart from the English ones; without it both sets would
// write the same PNG files.
const std::vector<WindowSceneRegistration> translatorGerman =
    registerTranslatorPages("-de", LanguageGerman, "German");

// The hot keys switched on, one per language pair.
const WindowSceneRegistration
    hotKeysSeparate(QStringLiteral("options-hot-key-separate"),
                    QStringLiteral("Translator options: hot keys on, one per pair (English)"), [] {
                        // Built without optionsPage, because the settings have to be changed
                        // between their loading and the making of the dialog. The speech component
                        // is therefore not replaced in this scene.
                        TTransSettings& settings = freshSettings(ProgramModeTranslator, LanguageEnglish);
                        settings.HotKeyEnabled = true;
                        settings.HotKeySeparate = true;
                        // One of the two on and the other off, so that the picture shows both
                        // states.
                        settings.HotKeyTranslator = true;
                        settings.HotKeyDictionary = false;
                        auto dialog = std::make_unique<TfrmOptionsTrans>(settings);
                        dialog->SelectPage(options_page::HotKey);
                        return dialog;
                    });

// The keyboard page on German, with one combination taken away.
std::unique_ptr<QWidget> germanKeyboard(int language) {
    TTransSettings& settings = freshSettings(ProgramModeTranslator, language);
    // Done before the dialog is made, so that it finds the combination already missing. The first
    // index is the language code, the second the entry within that language. Only this scene's
    // settings object changes; the next scene makes its own.
    settings.KeyMapShortcuts[LanguageGerman][2].clear();
    auto dialog = std::make_unique<TfrmOptionsTrans>(settings);
    dialog->SelectPage(options_page::Keyboard);
    // Showing loads the page on the first language; German is chosen once it is shown.
    auto* frame = testing::FormPart<TfraOptionsKeyboardTemplate>(dialog.get(), "fraOptionsKeyboardTemplate");
    // A zero timer fires when events are next processed, which the tool does after show() and
    // before it grabs the picture. The frame is the context object: should it be destroyed first,
    // the call is dropped, so the captured pointer is not used after that.
    QTimer::singleShot(0, frame, [frame] {
        testing::FormPart<QComboBox>(frame, "cmbSkrotyJezyk")
            ->setCurrentIndex(
                testing::FormPart<QComboBox>(frame, "cmbSkrotyJezyk")->findData(LanguageGerman));
        // The second row, counted from 0. It is picked after the language, so that a list refilled
        // by the change of language cannot undo the choice.
        testing::FormPart<QTreeWidget>(frame, "lsvSkroty")
            ->setCurrentItem(testing::FormPart<QTreeWidget>(frame, "lsvSkroty")->topLevelItem(1));
    });
    return dialog;
}

// In this pair of scenes the argument is only the language of the interface; the shortcuts listed
// are those of German in both.
const WindowSceneRegistration
    keyboardGerman(QStringLiteral("options-keyboard-german"),
                   QStringLiteral("Translator options: keyboard shortcuts of German (English)"),
                   [] { return germanKeyboard(LanguageEnglish); });
const WindowSceneRegistration
    keyboardGermanDe(QStringLiteral("options-keyboard-german-de"),
                     QStringLiteral("Translator options: keyboard shortcuts of German (German)"),
                     [] { return germanKeyboard(LanguageGerman); });

// A product with Russian too: its second layout, the Russian keyboard's.
const WindowSceneRegistration keyboardRussian(
    QStringLiteral("options-keyboard-russian"),
    QStringLiteral(
        "Translator options: keyboard shortcuts of Russian on the Russian keyboard layout (English)"),
    [] {
        TTransSettings& settings = freshSettings(ProgramModeTranslator, LanguageEnglish);
        // Needed before the dialog is made: findData below returns -1 for a language the box does
        // not offer, and setting index -1 leaves the box with nothing chosen.
        settings.PairLanguages.Add(LanguageRussian);
        settings.KeyboardLayoutChoice[LanguageRussian] = 2;
        auto dialog = std::make_unique<TfrmOptionsTrans>(settings);
        dialog->SelectPage(options_page::Keyboard);
        auto* frame =
            testing::FormPart<TfraOptionsKeyboardTemplate>(dialog.get(), "fraOptionsKeyboardTemplate");
        // Put off until the window is shown, as in germanKeyboard, because showing loads the page
        // on the first language and would replace an earlier choice. No row of the list is picked
        // here.
        QTimer::singleShot(0, frame, [frame] {
            testing::FormPart<QComboBox>(frame, "cmbSkrotyJezyk")
                ->setCurrentIndex(
                    testing::FormPart<QComboBox>(frame, "cmbSkrotyJezyk")->findData(LanguageRussian));
        });
        return dialog;
    });

// The plug-in server and the file translator have their preferences under PreferencesOther, while
// the translator's table above uses Preferences. The kind-of-text scene below keeps the
// translator's page number and differs only in the program mode.
const WindowSceneRegistration pluginPreferences(
    QStringLiteral("options-plugin-preferences"),
    QStringLiteral("Plug-in server options: preferences with the interface language and translation options"),
    [] { return optionsPage(ProgramModePlugin, LanguageEnglish, options_page::PreferencesOther); });
const WindowSceneRegistration fileTranslatorPreferences(
    QStringLiteral("options-file-translator-preferences-de"),
    QStringLiteral("File translator options: preferences (German)"),
    [] { return optionsPage(ProgramModeFileTranslator, LanguageGerman, options_page::PreferencesOther); });
const WindowSceneRegistration pluginKindOfText(
    QStringLiteral("options-plugin-kind-of-text"),
    QStringLiteral("Plug-in server options: kind of text (automatic detection is the translator's only)"),
    [] { return optionsPage(ProgramModePlugin, LanguageEnglish, options_page::KindOfText); });

std::unique_ptr<QWidget> profileDialog(int language) {
    TTransSettings& settings = freshSettings(ProgramModeTranslator, language);
    auto dialog = std::make_unique<TfrmProfileAdd>(settings);
    dialog->PrepareEdit(0);
    // Typed in after PrepareEdit, so that the sample name replaces whatever that call put into the
    // field.
    testing::FormPart<QLineEdit>(dialog, "edtProfilNazwa")
        ->setText(language == LanguageGerman ? QStringLiteral("Meine Verträge")
                                             : QStringLiteral("My contracts"));
    return dialog;
}

const WindowSceneRegistration profileEnglish(QStringLiteral("options-profile"),
                                             QStringLiteral("Text profile dialog (English)"),
                                             [] { return profileDialog(LanguageEnglish); });
const WindowSceneRegistration profileGerman(QStringLiteral("options-profile-de"),
                                            QStringLiteral("Text profile dialog (German)"),
                                            [] { return profileDialog(LanguageGerman); });

const WindowSceneRegistration fontStyle(QStringLiteral("options-font-style"),
                                        QStringLiteral("Style and colour of a highlight (English)"), [] {
                                            // The dialog takes no settings object. Its texts and
                                            // its font are handed over one by one, so the settings
                                            // have to exist first and supply them.
                                            TTransSettings& settings =
                                                freshSettings(ProgramModeTranslator, LanguageEnglish);
                                            auto dialog = std::make_unique<TdlgFontStyle>();
                                            dialog->ApplyLanguage(
                                                settings.GUILang, settings.Texts.OK,
                                                WithoutAccessKey(settings.Texts.Text(TGuiText::Cancel)));
                                            // A copy, so the bold style set next changes the
                                            // sample alone and not the highlight kept in the
                                            // settings. The assignment replaces the style the font
                                            // had; it does not add to it.
                                            TFontSpec font = settings.FontUnknown;
                                            font.Style = fsBold;
                                            dialog->Prepare(font);
                                            return dialog;
                                        });

// The HTML file dialog with a page picked (its output proposed) and UTF-8 chosen; the encoding dialog of
// the file translator.
std::unique_ptr<QWidget> htmlFileDialog(int language) {
    // The result is not used, since the dialog's constructor takes no settings; the call is made
    // for the global object it sets up.
    freshSettings(ProgramModeTranslator, language);
    auto dialog = std::make_unique<TfrmTranslateHTMLFileDialog>();
    // The chooser stands in for the file dialog and answers at once with a fixed path. A real one
    // would wait for a user, and the tool runs unattended. It has to be in place before the click
    // handler below asks for a file.
    dialog->SetFileChoosers(
        [](const QString&, const QString&, const QString&) {
            return QStringLiteral("/home/user/Documents/site/index.html");
        },
        nullptr);
    dialog->btnPlikInClick();
    // Chosen by position: row 4, counted from 0, has to remain UTF-8. If the encodings are
    // reordered, this number must follow, or the picture shows another one without any error.
    testing::FormPart<QComboBox>(dialog.get(), "cmbKodowanie")->setCurrentIndex(4);
    testing::FormPart<QCheckBox>(dialog.get(), "chbOtworzPoTlumaczeniu")->setChecked(true);
    return dialog;
}

const WindowSceneRegistration htmlFileEnglish(QStringLiteral("html-file-dialog"),
                                              QStringLiteral("Translate HTML file dialog (English)"),
                                              [] { return htmlFileDialog(LanguageEnglish); });
const WindowSceneRegistration htmlFileGerman(QStringLiteral("html-file-dialog-de"),
                                             QStringLiteral("Translate HTML file dialog (German)"),
                                             [] { return htmlFileDialog(LanguageGerman); });
const WindowSceneRegistration htmlEncoding(QStringLiteral("html-encoding-dialog"),
                                           QStringLiteral("Output encoding of an HTML file (English)"), [] {
                                               freshSettings(ProgramModeFileTranslator, LanguageEnglish);
                                               auto dialog = std::make_unique<TfrmHTMLEncodingDialog>();
                                               // Also a position, the second row of the list, so it
                                               // depends on the order of the encodings too.
                                               testing::FormPart<QComboBox>(dialog.get(), "cmbKodowanie")
                                                   ->setCurrentIndex(1);
                                               return dialog;
                                           });

// The unit converter: miles to kilometres in English, a temperature in German, each with the numbers of
// its interface language's locale.
std::unique_ptr<QWidget> unitConverter(int language) {
    TTransSettings& settings = freshSettings(ProgramModeTranslator, language);
    auto form = std::make_unique<TfrmUnitConversion>(settings);
    const bool german = language == LanguageGerman;
    // Fixed here so that the picture does not depend on the locale of the machine. It comes before
    // the numbers are typed, because they are written for it: "36,6" has the German decimal comma,
    // "26.2" the English point.
    form->SetNumberLocale(german ? QLocale(QLocale::German, QLocale::Germany)
                                 : QLocale(QLocale::English, QLocale::UnitedKingdom));
    if (german) {
        // The category comes first, since the unit row chosen below is counted in the list of
        // temperatures. The click handler is called by hand once the new index is set.
        testing::FormPart<TRadioGroup>(form, "rgJedn")->SetItemIndex(UnitCategoryTemperature);
        form->rgJednClick();
        testing::FormPart<QLineEdit>(form, "edtLiczba")->setText(QStringLiteral("36,6"));
        testing::FormPart<QComboBox>(form, "cmbJednostki2")->setCurrentIndex(1);
        testing::FormPart<QSpinBox>(form, "updCyfry")->setValue(1);
    } else {
        // The category stays the one the form opens with, and rows 8 and 3 are counted in its
        // lists. 26.2 land miles are about 42.16 kilometres, which is a quick check of the
        // picture.
        testing::FormPart<QLineEdit>(form, "edtLiczba")->setText(QStringLiteral("26.2"));
        testing::FormPart<QComboBox>(form, "cmbJednostki1")->setCurrentIndex(8); // land mile
        testing::FormPart<QComboBox>(form, "cmbJednostki2")->setCurrentIndex(3); // kilometre
    }
    return form;
}

const WindowSceneRegistration
    unitConverterEnglish(QStringLiteral("unit-converter"),
                         QStringLiteral("Unit converter: miles to kilometres (English)"),
                         [] { return unitConverter(LanguageEnglish); });
const WindowSceneRegistration unitConverterGerman(QStringLiteral("unit-converter-de"),
                                                  QStringLiteral("Unit converter: a temperature (German)"),
                                                  [] { return unitConverter(LanguageGerman); });

// The conversions during translation of English to German, three of them, pound chosen to add.
std::unique_ptr<QWidget> unitConversionList(int language) {
    TTransSettings& settings = freshSettings(ProgramModeTranslator, language);
    const int pair = EncodeLanguagePair(LanguageEnglish, LanguageGerman);
    // Changes entries the settings already hold and adds none: if no entry has this pair, the loop
    // does nothing and the scene shows the list as loaded. Entries of other pairs stay as they
    // are.
    for (TLanguagePairUnitConversionItem& item : settings.UnitConversions.Items) {
        if (item.Pair != pair) continue;
        // Replaces the pair's whole list, so exactly these three conversions are there when the
        // form is made below.
        item.Conversions.Items = {{9, 4, 2}, {28, 27, 1}, {5, 3, 2}};
    }
    auto form = std::make_unique<TfrmUnitConversionList>(settings);
    form->Prepare();
    // Looked up by the encoded pair and not by row, so the order of the directions in the box does
    // not matter.
    testing::FormPart<QComboBox>(form, "cmbKierunek")
        ->setCurrentIndex(testing::FormPart<QComboBox>(form, "cmbKierunek")->findData(pair));
    // QComboBox reports a choice through activated only when the user makes it, so the code calls
    // the handler itself. It runs before the unit is chosen, so that row 22 is counted in the list
    // as it stands for this pair.
    form->cmbKierunekSelect();
    testing::FormPart<QComboBox>(form, "cmbJednostkiZ")->setCurrentIndex(22); // pound
    form->cmbJednostkiZSelect();
    return form;
}

const WindowSceneRegistration
    unitListEnglish(QStringLiteral("unit-conversion-list"),
                    QStringLiteral("Conversions during translation, English to German (English)"),
                    [] { return unitConversionList(LanguageEnglish); });
const WindowSceneRegistration
    unitListGerman(QStringLiteral("unit-conversion-list-de"),
                   QStringLiteral("Conversions during translation, English to German (German)"),
                   [] { return unitConversionList(LanguageGerman); });

// The word-frequency window of test builds after a standard analysis of a short English text with the
// fixture dictionaries; the text, its view and the environment live as long as the window.
class WordFrequencySceneState : public QObject {
public:
    // As a child of the window, the state is deleted by the window's base class, after the form's
    // own destructor has run. The pointers the form is given to the view and the prompts therefore
    // stay valid until then.
    explicit WordFrequencySceneState(QObject* window) : QObject(window) {}
    // Declared first and so destroyed last: the text, the view and the prompts go before the
    // environment does. It is empty until wordFrequency fills it, which must happen before the
    // analysis asks for dictionaries.
    std::unique_ptr<testing::FixtureEnvironment> Environment;
    QTextEdit Text;
    // Has to stay below Text: members are made in the order of declaration and destroyed in
    // reverse, so the view is given a finished text edit and is gone before it.
    TextEditView View{&Text};
    // The fixture's dictionaries for the analysis; the end message is not shown.
    struct Prompts : ToolWindowPrompts {
        // Only a reference to the enclosing object, so the prompts must not outlive it; as its
        // member Answers they cannot.
        WordFrequencySceneState& State;
        explicit Prompts(WordFrequencySceneState& state) : State(state) {}
        // Answers yes without opening anything, because a message box would hold up an unattended
        // run until someone closed it.
        bool ShowMessage(const QString&) override { return true; }
        bool OpenDictionarySet(int source, int target) override {
            State.Environment->OpenDictionarySet(source, target);
            return true;
        }
    } Answers{*this};
};

std::unique_ptr<QWidget> wordFrequency(int page) {
    // This scene does not call freshSettings: the fixture environment loads the settings instead,
    // and does so before the form is made.
    auto environment = std::make_unique<testing::FixtureEnvironment>();
    environment->LoadSettings();
    auto form = std::make_unique<TfrmWordFrequency>();
    // Not a leak: the parent given to the constructor owns the object.
    auto* state = new WordFrequencySceneState(form.get());
    state->Environment = std::move(environment);
    // Lines are parted by a bare carriage return, and the doubled one leaves an empty line before
    // the last. Some words repeat, so the counts differ: "cat" comes three times, "dog", "mouse"
    // and "lake" twice, "river" once.
    state->View.setText(QStringLiteral(
        "The dog saw the cat by the river. The cat went into the garden and took the key from the table.\r"
        "Two small boats lay on the lake; the houses by the lake have green doors and big windows.\r\r"
        "The mouse wrote a book at night, and the bird in the tree saw the mouse, the cat and the dog."));
    // Set before the click below, since the analysis turns to the prompts for its dictionaries.
    form->SetPrompts(&state->Answers);
    form->Prepare(EncodeLanguagePair(LanguageEnglish, LanguageGerman), &state->View);
    // click() runs the connected slots before it returns, so the result page is chosen only after
    // the analysis was started.
    testing::FormPart<QPushButton>(form, "btnAnalizuj")->click();
    testing::FormPart<QTabWidget>(form, "pgcWyniki")->setCurrentIndex(page);
    return form;
}

const WindowSceneRegistration
    wordFrequencyFound(QStringLiteral("word-frequency"),
                       QStringLiteral("Word-frequency analysis of an English text, the words found"),
                       [] { return wordFrequency(0); });
const WindowSceneRegistration
    wordFrequencyMissing(QStringLiteral("word-frequency-not-found"),
                         QStringLiteral("Word-frequency analysis of an English text, the words not found"),
                         [] { return wordFrequency(2); });

// The test tools of test builds: the test options window with a few switches on, the character-range
// dialog filled in, and the unknown-word frequency window showing its first table.
std::unique_ptr<QWidget> testerWindow() {
    TTransSettings& settings = freshSettings(ProgramModeTranslator, LanguageEnglish);
    // Ten switches by position, with numbers 0, 3 and 5 on. They are set before LoadFromSettings,
    // which is what brings them into the form.
    settings.DiagnosticSwitches = {true, false, false, true, false, true, false, false, false, false};
    settings.DiagnosticFlags = 0x08;
    settings.DiagnosticMarkerFilter = QStringLiteral("Rdz|Lba");
    auto form = std::make_unique<TfrmTester>();
    form->LoadFromSettings();
    // This field and the label below are filled directly on the form, after the loading, so that
    // loading cannot overwrite them.
    testing::FormPart<QLineEdit>(form, "edtNieznane")->setText(QStringLiteral("#"));
    testing::FormPart<QLabel>(form, "lblWymowaRu")->setText(QStringLiteral("zdravstvujte"));
    return form;
}

std::unique_ptr<QWidget> testerDialog() {
    // No settings object is made here, and the tool clears TransSettings before each scene. Should
    // this dialog come to need settings, the scene has to call freshSettings first.
    auto form = std::make_unique<TfrmTesterDialog>();
    testing::FormPart<QLineEdit>(form, "edtZnakOd")->setText(QStringLiteral("["));
    testing::FormPart<QLineEdit>(form, "edtZnakNieprzetlumaczone")->setText(QStringLiteral("~"));
    return form;
}

// Keeps the frequencies alive for the form, which is given only a pointer to them. Like the
// word-frequency state, it belongs to the window and goes with it.
class TesterFrequencySceneState : public QObject {
public:
    explicit TesterFrequencySceneState(QObject* window) : QObject(window) {}
    TFrequency Frequency;
};

std::unique_ptr<QWidget> testerFrequency() {
    freshSettings(ProgramModeTranslator, LanguageEnglish);
    auto form = std::make_unique<TfrmTesterFrequency>();
    auto* state = new TesterFrequencySceneState(form.get());
    // Two lists, reached below as 0 and 1; both must be added before GetList is asked for them.
    state->Frequency.AddList();
    state->Frequency.AddList();
    const std::pair<const char*, int> words[] = {{"zorblax", 2},     {"housewarming", 7},
                                                 {"Gröbnitz", 5},    {"unbeknownst", 3},
                                                 {"wherewithal", 1}, {"snollygoster", 4}};
    // The words are decoded as UTF-8 because of the umlaut in "Gröbnitz"; read as Latin-1 it would
    // come out as two wrong characters.
    for (const auto& [word, count] : words)
        state->Frequency.GetList(0)->SetFrequency(QString::fromUtf8(word), count);
    // The second list holds a single word that is not in the first, so the picture shows at a
    // glance which table is chosen.
    state->Frequency.GetList(1)->SetFrequency(QStringLiteral("kerfuffle"), 1);
    form->SetFrequency(&state->Frequency);
    // Shown here and not left to the tool, so that the table is chosen on a window already
    // visible. The tool's own show() then finds it open and changes nothing.
    form->show();
    testing::FormPart<QComboBox>(form, "cmbFreq")->setCurrentIndex(0);
    return form;
}

const WindowSceneRegistration testerScene(QStringLiteral("tester"),
                                          QStringLiteral("Test options of test builds"),
                                          [] { return testerWindow(); });
const WindowSceneRegistration testerDialogScene(QStringLiteral("tester-dialog"),
                                                QStringLiteral("Character range of a test translation"),
                                                [] { return testerDialog(); });
const WindowSceneRegistration testerFrequencyScene(QStringLiteral("tester-frequency"),
                                                   QStringLiteral("Unknown-word frequencies of test builds"),
                                                   [] { return testerFrequency(); });

// The dictation window over a scripted recogniser: two sentences dictated and translated, three of the
// recogniser's panels offered; in German as this build has it, with no panels and a failed set-up.
std::unique_ptr<QWidget> dictation(int language, bool withPanels) {
    TTransSettings& settings = freshSettings(ProgramModeTranslator, language);
    auto form = std::make_unique<TfrmSpeechRecognitionDialog>(settings);
    auto* recognizer = new FakeSpeechRecognizer;
    // The scene owns the recogniser. Qt emits destroyed from the QObject destructor, after the
    // form's own has finished, so the form can still use its recogniser while it is being torn
    // down.
    QObject::connect(form.get(), &QObject::destroyed, [recognizer] { delete recognizer; });
    if (withPanels) recognizer->SupportedPanels = {0, 4, 6};
    // One flag drives both cases: with panels the set-up works, without them it fails. The panels
    // and this switch are set before SetRecognizer, so the form meets the recogniser in its final
    // state.
    recognizer->FailSetUp = !withPanels;
    form->SetRecognizer(recognizer);
    testing::FormPart<QCheckBox>(form, "chbAutoTlumacz")->setChecked(false);
    form->show();
    if (withPanels) {
        // Start comes before the sentences are emitted, so that they reach the window as part of a
        // dictation under way.
        testing::FormPart<QPushButton>(form, "btnStart")->click();
        recognizer->EmitRecognition(QStringLiteral("the weather is fine today"));
        recognizer->EmitRecognition(QStringLiteral("we walk to the river"));
        recognizer->EmitAudioLevel(63);
        // The translation is fixed text that matches the two sentences above, not a result the
        // scene computes. If either sentence changes, this has to be changed by hand.
        testing::FormPart<QTextEdit>(form, "redOutput")
            ->setPlainText(QStringLiteral("Das Wetter ist heute schön. Wir gehen zum Fluss. "));
    } else {
        testing::FormPart<QPushButton>(form, "btnStart")->click();
    }
    return form;
}

const WindowSceneRegistration
    dictationEnglish(QStringLiteral("speech-recognition"),
                     QStringLiteral("Dictation window with two sentences and three panels (English)"),
                     [] { return dictation(LanguageEnglish, true); });
const WindowSceneRegistration
    dictationGerman(QStringLiteral("speech-recognition-de"),
                    QStringLiteral("Dictation window whose recogniser could not be set up (German)"),
                    [] { return dictation(LanguageGerman, false); });

} // namespace
} // namespace wf::shots::program_ui_scenes

// ---- the installation programs' ask dialog ----

namespace wf::shots::install_ask_scenes {
namespace {

std::unique_ptr<QWidget> askInstall(int language, TInstallText text, int kind) {
    // The font is chosen once per run, by whichever of these scenes comes first; the others find
    // the name filled. The check is needed in each, because the tool can be asked for any one
    // scene alone. It comes before the dialog is made and its text arranged.
    if (InstallFontName().isEmpty()) ChooseInstallFont();
    auto dialog = std::make_unique<TfrmAskDialogInstall>();
    dialog->SetLanguage(language);
    // The language goes in twice, to the dialog above and to the text lookup here; both must be
    // the same, or the question and the dialog's own texts would differ in language.
    dialog->Arrange(GetInstallText(language, text), kind);
    return dialog;
}

const WindowSceneRegistration
    yesNo(QStringLiteral("install-ask-yes-no"),
          QStringLiteral("Installation question with Yes and No (English)"),
          [] { return askInstall(LanguageEnglish, TInstallText::CancelUninstallQuestion, AskInstallYesNo); });
const WindowSceneRegistration yesNoGerman(
    QStringLiteral("install-ask-yes-no-de"), QStringLiteral("Installation question with Yes and No (German)"),
    [] { return askInstall(LanguageGerman, TInstallText::CancelUninstallQuestion, AskInstallYesNo); });
// This text, unlike the yes-or-no question above, is long enough to wrap in English, so the scene
// also shows how the dialog arranges several lines.
const WindowSceneRegistration yesNoCancel(
    QStringLiteral("install-ask-yes-no-cancel"),
    QStringLiteral("Installation question with Yes, No and Cancel, wrapped (English)"),
    [] { return askInstall(LanguageEnglish, TInstallText::PluginsInstruction, AskInstallYesNoCancel); });
const WindowSceneRegistration yesNoCancelGerman(
    QStringLiteral("install-ask-yes-no-cancel-de"),
    QStringLiteral("Installation question with Yes, No and Cancel (German)"),
    [] { return askInstall(LanguageGerman, TInstallText::PluginsInstruction, AskInstallYesNoCancel); });

} // namespace
} // namespace wf::shots::install_ask_scenes
