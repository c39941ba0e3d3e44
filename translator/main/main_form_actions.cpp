// The command table of the main window's format, dictionaries, speech, options and help menus and its
// main tool bar: one row per action (name, shortcuts, caption text, hint flag, menu), the menus built in
// table order, the commands bound to the window's action members, and the shortcuts settled so no two visible
// actions share one.

#include "translator/main/main_form.h"

#include "foundation/product/gui_texts.h"
#include "foundation/product/product_record.h"
#include "foundation/language/language_table.h"
#include "foundation/settings/trans_settings.h"
#include "help/help_topics.h"
#include "program-ui/interface_texts.h"
#include "translator/main/program_forms.h"
#include "foundation/base/ask_interface.h"
#include "translator/main/translation_window.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDialog>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

namespace wf {

namespace {

// These names are dynamic properties stored on the actions themselves, so the later passes over
// m_tableActions can work from the action alone, without going back to its table row.
constexpr const char* kTableShortcuts = "tableShortcuts";
constexpr const char* kSharedShortcut = "sharedShortcut";
constexpr const char* kCaptionId = "captionId";
constexpr const char* kHint = "captionHint";
constexpr const char* kOptionsPage = "optionsPage";

// The menus of the table.
enum TableMenu { MenuFormat, MenuDictionaries, MenuSpeech, MenuOptions, MenuHelp, MenuTools, MenuToolsPanel };
// Must equal the number of enumerators above, because createTableActions sizes its menu array with
// it and indexes that array by the enum value. A new menu needs a larger count here and its own
// entry in that array.
constexpr int TableMenuCount = 7;

} // namespace

// One row describes an action completely. The member pointer lets a single loop create the action
// and store it in the right window member, while Command gives its slot in m_commands.
struct TActionRow {
    TMainCommand Command;
    QAction* TfrmMain::*Member;
    const char* Name;       // the member's name, the action's object name
    // The separator is a semicolon followed by a space. An empty string gives an empty key list.
    // These are wishes only: SettleActionShortcuts decides which of them the action really gets.
    const char* Shortcuts;  // portable text, several separated by "; "
    // With None the general caption pass skips the action, so something else has to set its text.
    // The grammar rows rely on this.
    TGuiText Caption;       // None for a composite caption
    bool Hint;
    TableMenu Menu;
    // Must be an empty string, not null, when there is no icon, since the first character is read
    // to test for one.
    const char* Icon;       // desktop icon theme name, empty for none
    bool Separator = false; // a separator precedes the action in its menu
};

// Ties a grammar action to its language, which decides both whether the product shows the action
// and which language name stands in its caption.
struct TGrammarRow {
    QAction* TfrmMain::*Member;
    int Language;     // language number
    TGuiText LanguageText; // its name
};

// The window's tables of actions, with access to the members they fill.
struct TMainCommandTable {
    static const TActionRow Rows[];
    static const TGrammarRow Grammars[];
};

// The command, the member and its name, so the action's object name is always the member's name and the
// command's.
#define TABLE_ACTION(member) TMainCommand::member, &TfrmMain::member, #member

// Table order is also the order in which shortcuts are settled.
const TActionRow TMainCommandTable::Rows[] = {
    {TABLE_ACTION(actCzcionka), "Ctrl+D", TGuiText::FontCommand, false, MenuFormat,
     "preferences-desktop-font"},
    {TABLE_ACTION(actFormatPasek), "", TGuiText::ShowFormatToolbar, false, MenuFormat, ""},
    {TABLE_ACTION(actFormatOdrebne), "", TGuiText::SeparateBottomFormatting, false, MenuFormat, ""},
    {TABLE_ACTION(actFormatUstawieniaStand), "", TGuiText::StandardSettings, false, MenuFormat, ""},
    {TABLE_ACTION(actCzcionkaEdycji), "", TGuiText::DefaultEditFont, false, MenuFormat, ""},
    {TABLE_ACTION(actSlownik), "F11", TGuiText::DictionaryCommand, true, MenuDictionaries,
     "accessories-dictionary"},
    {TABLE_ACTION(actDodaj), "F10", TGuiText::AddToDictionaryCommand, true, MenuDictionaries, "list-add"},
    {TABLE_ACTION(actSlownikiUzytkownika), "", TGuiText::UserDictionariesCommand, true, MenuDictionaries, ""},
    {TABLE_ACTION(actArchiwumZdan), "F9", TGuiText::SentenceArchiveCommand, true, MenuDictionaries, "", true},
    {TABLE_ACTION(actArchiwumZdanDodaj), "", TGuiText::AddSentenceToArchiveCommand, true, MenuDictionaries,
     ""},
    {TABLE_ACTION(actSlowaNietlumaczone), "", TGuiText::WordsNotTranslatedCommand, true, MenuDictionaries, "",
     true},
    {TABLE_ACTION(actSlownikiArchiwizacjaZapis), "", TGuiText::SaveDictionariesToArchive, true,
     MenuDictionaries, "document-save", true},
    {TABLE_ACTION(actSlownikiArchiwizacjaOdczyt), "", TGuiText::LoadDictionariesFromArchive, true,
     MenuDictionaries, "document-revert"},
    {TABLE_ACTION(actGadajAll), "", TGuiText::ReadAllText, true, MenuSpeech, "media-playback-start"},
    {TABLE_ACTION(actGadaj), "F5", TGuiText::ReadAloud, true, MenuSpeech, "audio-volume-high"},
    {TABLE_ACTION(actGadajPause), "F5", TGuiText::SpeechPause, true, MenuSpeech, "media-playback-pause"},
    {TABLE_ACTION(actGadajStop), "Shift+F5", TGuiText::SpeechStop, true, MenuSpeech, "media-playback-stop"},
    {TABLE_ACTION(actPasekWymowy), "", TGuiText::ShowSpeechToolbar, false, MenuSpeech, "", true},
    {TABLE_ACTION(actGadanieOpcje), "", TGuiText::SpeechOptions, false, MenuSpeech, ""},
    {TABLE_ACTION(actSpeechRecognition), "", TGuiText::SpeechRecognition, true, MenuSpeech,
     "audio-input-microphone", true},
    {TABLE_ACTION(actOpcjeTrybPracy), "Ctrl+F1", TGuiText::WorkModeCommand, false, MenuOptions, ""},
    {TABLE_ACTION(actOpcjeRodzajTekstu), "Ctrl+F2", TGuiText::KindOfTextCommand, false, MenuOptions, ""},
    {TABLE_ACTION(actOpcjeInne), "Ctrl+F3", TGuiText::TranslationCommand, false, MenuOptions, ""},
    {TABLE_ACTION(actOpcjePreferencje), "Ctrl+F4", TGuiText::PreferencesCommand, false, MenuOptions, ""},
    {TABLE_ACTION(actOpcjeGramatykaEn), "Ctrl+F6", TGuiText::None, false, MenuOptions, ""},
    {TABLE_ACTION(actOpcjeGramatykaDe), "Ctrl+F6", TGuiText::None, false, MenuOptions, ""},
    {TABLE_ACTION(actOpcjeGramatykaFr), "Ctrl+F6", TGuiText::None, false, MenuOptions, ""},
    {TABLE_ACTION(actOpcjeGramatykaIt), "Ctrl+F6", TGuiText::None, false, MenuOptions, ""},
    {TABLE_ACTION(actOpcjeGramatykaEs), "Ctrl+F6", TGuiText::None, false, MenuOptions, ""},
    {TABLE_ACTION(actOpcjeGramatykaRu), "Ctrl+F6", TGuiText::None, false, MenuOptions, ""},
    {TABLE_ACTION(actOpcjeGramatykaPl), "Ctrl+F7", TGuiText::None, false, MenuOptions, ""},
    {TABLE_ACTION(actOpcjeKlawiatura), "Ctrl+F7", TGuiText::KeyboardCommand, false, MenuOptions, ""},
    {TABLE_ACTION(actOpcjeHotKey), "Ctrl+F8", TGuiText::HotKeyPage, false, MenuOptions, ""},
    {TABLE_ACTION(actOpcjeGadanie), "Ctrl+F9", TGuiText::SpeechPage, false, MenuOptions, ""},
    {TABLE_ACTION(actCzcionkaInterfejsu), "", TGuiText::InterfaceFontCommand, true, MenuOptions, "", true},
    {TABLE_ACTION(actOpcjePaskiStanu), "", TGuiText::ShowEditorStatusBars, false, MenuOptions, "", true},
    {TABLE_ACTION(actOpcjePasekNarz), "", TGuiText::ShowToolbar, false, MenuOptions, ""},
    {TABLE_ACTION(actOpcjePasekStanuProgramu), "", TGuiText::ShowApplicationStatusBar, false, MenuOptions,
     ""},
    {TABLE_ACTION(actOpcjeZapiszPref), "", TGuiText::SavePreferencesCommand, false, MenuOptions,
     "document-save", true},
    {TABLE_ACTION(actKonfiguracjaDodatkow), "", TGuiText::PluginConfiguration, true, MenuOptions, ""},
    {TABLE_ACTION(actPomoc), "F1", TGuiText::HelpTopics, true, MenuHelp, "help-contents"},
    {TABLE_ACTION(actPomocOdmieniacz), "", TGuiText::Verbs, false, MenuHelp, "", true},
    {TABLE_ACTION(actSprawdzAktualizacje), "", TGuiText::CheckUpdates, false, MenuHelp,
     "system-software-update", true},
    {TABLE_ACTION(actPomocInformacje), "", TGuiText::AboutCommand, false, MenuHelp, "help-about", true},
    {TABLE_ACTION(actNarzedziaSlownikWOknieBrak), "", TGuiText::NoDictionaryPanel, false, MenuToolsPanel, ""},
    {TABLE_ACTION(actNarzedziaSlownikWOknieZLewej), "", TGuiText::DictionaryPanelLeft, false, MenuToolsPanel,
     ""},
    {TABLE_ACTION(actNarzedziaSlownikWOknieZPrawej), "", TGuiText::DictionaryPanelRight, false,
     MenuToolsPanel, ""},
    {TABLE_ACTION(actAutokorektaWOknie), "", TGuiText::AutocorrectionInWindow, false, MenuTools, "", true},
    {TABLE_ACTION(actSledzZdania), "", TGuiText::MatchSentences, false, MenuTools, ""},
    {TABLE_ACTION(actSledzSlowa), "", TGuiText::MatchWords, false, MenuTools, ""},
    {TABLE_ACTION(actNarzedziaPodpowiedziWDymkach), "", TGuiText::ShowHints, true, MenuTools, ""},
    {TABLE_ACTION(actNarzedziaSprawdzPisownie), "F7", TGuiText::SpellCaption, false, MenuTools,
     "tools-check-spelling", true},
    {TABLE_ACTION(actPisowniaOpcje), "", TGuiText::SpellOptionsCommand, true, MenuTools, ""},
    {TABLE_ACTION(actNarzedziaUsunZnaki), "", TGuiText::RemoveLineEnds, false, MenuTools, ""},
};

// Every action with a None caption in the table above needs a row here, or it would have no text.
// The language number is also the bit tested in the product's ProductLanguages.
const TGrammarRow TMainCommandTable::Grammars[] = {
    {&TfrmMain::actOpcjeGramatykaEn, LanguageEnglish, TGuiText::English},
    {&TfrmMain::actOpcjeGramatykaDe, LanguageGerman, TGuiText::German},
    {&TfrmMain::actOpcjeGramatykaFr, LanguageFrench, TGuiText::French},
    {&TfrmMain::actOpcjeGramatykaIt, LanguageItalian, TGuiText::Italian},
    {&TfrmMain::actOpcjeGramatykaEs, LanguageSpanish, TGuiText::Spanish},
    {&TfrmMain::actOpcjeGramatykaRu, LanguageRussian, TGuiText::Russian},
    {&TfrmMain::actOpcjeGramatykaPl, LanguagePolish, TGuiText::Polish},
};

#undef TABLE_ACTION

namespace {

// An action without the property yields an empty list, so it simply asks for no shortcuts.
QList<QKeySequence> tableShortcutsOf(const QAction* action) {
    return action->property(kTableShortcuts).value<QList<QKeySequence>>();
}

// Our own drawing for the icons the desktop theme may lack.
// SP_CustomBase stands for no drawing of our own: a theme without the icon leaves the action without one
// (a blank page in front of "Font..." would say something else).
QIcon themeIcon(const QString& name, QStyle* style, QStyle::StandardPixmap fallback) {
    // If the theme lacks the name, the result here is a null icon.
    if (fallback == QStyle::SP_CustomBase) return QIcon::fromTheme(name);
    return QIcon::fromTheme(name, style->standardIcon(fallback));
}

// Matches by prefix, so "help" covers both "help-contents" and "help-about", and "audio-volume"
// covers "audio-volume-high". Names that match nothing, such as "tools-check-spelling" or
// "preferences-desktop-font", return SP_CustomBase and so depend on the theme alone.
QStyle::StandardPixmap fallbackFor(const QString& name) {
    if (name.startsWith(u"media-playback-start")) return QStyle::SP_MediaPlay;
    if (name.startsWith(u"media-playback-pause")) return QStyle::SP_MediaPause;
    if (name.startsWith(u"media-playback-stop")) return QStyle::SP_MediaStop;
    if (name.startsWith(u"audio-volume")) return QStyle::SP_MediaVolume;
    if (name.startsWith(u"help")) return QStyle::SP_DialogHelpButton;
    if (name.startsWith(u"document-save")) return QStyle::SP_DialogSaveButton;
    if (name.startsWith(u"document-revert")) return QStyle::SP_BrowserReload;
    if (name.startsWith(u"accessories-dictionary")) return QStyle::SP_FileDialogInfoView;
    if (name.startsWith(u"list-add")) return QStyle::SP_FileDialogNewFolder;
    if (name.startsWith(u"system-software-update")) return QStyle::SP_BrowserReload;
    return QStyle::SP_CustomBase;
}

} // namespace

// Returns 0 for a command that opens no options page. The table loop uses that to decide whether
// to connect the action to openOptionsPage, so a real page reached from the table must have a
// number other than 0. Two commands share page 15, one from the options menu and one from the
// speech menu.
int OptionsPageOfCommand(TMainCommand command) {
    switch (command) {
    case TMainCommand::actOpcjeTrybPracy: return 1;
    case TMainCommand::actOpcjeRodzajTekstu: return 2;
    case TMainCommand::actOpcjeInne: return 3;
    case TMainCommand::actOpcjePreferencje: return 5;
    case TMainCommand::actOpcjeGramatykaEn: return 6;
    case TMainCommand::actOpcjeGramatykaDe: return 7;
    case TMainCommand::actOpcjeGramatykaFr: return 8;
    case TMainCommand::actOpcjeGramatykaIt: return 9;
    case TMainCommand::actOpcjeGramatykaEs: return 10;
    case TMainCommand::actOpcjeGramatykaRu: return 11;
    case TMainCommand::actOpcjeGramatykaPl: return 12;
    case TMainCommand::actOpcjeKlawiatura: return 13;
    case TMainCommand::actOpcjeHotKey: return 14;
    case TMainCommand::actOpcjeGadanie:
    case TMainCommand::actGadanieOpcje: return 15;
    default: return 0;
    }
}

// Clicks move inside two separate pairs: 0 and 3 alternate, and so do 13 and 14. Modes 4 and 15
// are left by a click but never entered by one: from 4 the clicks give 0, 3, 0, and from 15 they
// give 13, 14, 13. An unlisted mode goes to 0.
int NextWorkModeOnClick(int mode) {
    switch (mode) {
    case 0: return 3;
    case 3:
    case 4: return 0;
    case 13: return 14;
    case 14:
    case 15: return 13;
    default: return 0;
    }
}

// Earlier actions in the list win. Hidden actions lose their keys and reserve none, so visibility
// must be settled before this runs. With English, German and Polish grammar all visible, English
// takes Ctrl+F6, German gets nothing, Polish takes Ctrl+F7 and the keyboard command after it gets
// nothing. Without Polish, the keyboard command takes Ctrl+F7.
void SettleActionShortcuts(const QList<QAction*>& actions) {
    QList<QKeySequence> taken;
    for (QAction* action : actions) {
        // Read from the stored wishes, not from the action's present shortcuts. A key lost in one
        // run can therefore come back in a later one, when the action that held it has been
        // hidden.
        const QList<QKeySequence> wanted = tableShortcutsOf(action);
        QList<QKeySequence> kept;
        if (action->isVisible()) {
            for (const QKeySequence& key : wanted) {
                // The shared flag lets an action keep a key that is already taken. Read aloud
                // comes first and takes F5; pause carries the flag and keeps F5 as well.
                if (!taken.contains(key) || action->property(kSharedShortcut).toBool()) kept.append(key);
            }
            taken.append(kept);
        }
        // Runs for hidden actions too, with an empty list, which clears any keys they held from an
        // earlier run.
        action->setShortcuts(kept);
    }
}

// Meant to run once, as each run would create and append a full set of actions. mniNarzedzia must
// already exist, since the table loop adds to it. The order inside matters: the loop fills the
// action members, the binding calls then use them, the menus and bars are put together from them,
// and the first updateTableActions comes last.
void TfrmMain::createTableActions() {
    // Every slot has to be filled before the table loop, which calls through menus[row.Menu]
    // without a null check.
    QMenu* menus[TableMenuCount] = {};
    menus[MenuTools] = mniNarzedzia;
    menus[MenuToolsPanel] = mniNarzedziaSlownikWOknie = new QMenu(this);
    menus[MenuFormat] = mniFormat = new QMenu(this);
    menus[MenuDictionaries] = mniSlowniki = new QMenu(this);
    menus[MenuSpeech] = mniGadanie = new QMenu(this);
    menus[MenuOptions] = mniOpcje = new QMenu(this);
    menus[MenuHelp] = mniPomoc = new QMenu(this);

    for (const TActionRow& row : TMainCommandTable::Rows) {
        const QString name = QString::fromLatin1(row.Name);
        auto* action = new QAction(this);
        // Stores the new action in the window member the row points to. The code after the loop
        // uses members such as actDodaj directly, so it can't be moved above it.
        this->*row.Member = action;
        action->setObjectName(name);
        action->setProperty(kCaptionId, static_cast<int>(row.Caption));
        action->setProperty(kHint, row.Hint);
        QList<QKeySequence> keys;
        // SkipEmptyParts turns the empty text of a row without shortcuts into no keys at all,
        // instead of one empty key. Portable text keeps names like "Ctrl" readable whatever the
        // interface language is.
        for (const QString& key : QString::fromLatin1(row.Shortcuts).split(QStringLiteral("; "), Qt::SkipEmptyParts))
            keys.append(QKeySequence::fromString(key, QKeySequence::PortableText));
        // Only stored here. The action has no active shortcut until SettleShortcuts runs at the
        // end of the first updateTableActions.
        action->setProperty(kTableShortcuts, QVariant::fromValue(keys));
        action->setShortcutContext(Qt::WindowShortcut);
        if (*row.Icon) {
            const QString icon = QString::fromLatin1(row.Icon);
            action->setIcon(themeIcon(icon, style(), fallbackFor(icon)));
        }
        if (row.Separator) menus[row.Menu]->addSeparator();
        menus[row.Menu]->addAction(action);
        // The window gets the action as well as the menu, so its window-wide shortcut does not
        // depend on the menu being shown in the menu bar.
        addAction(action);
        m_commands[size_t(row.Command)] = action;
        m_tableActions.append(action);
        const int page = OptionsPageOfCommand(row.Command);
        // The page number is captured by value, so each action keeps its own. These actions need
        // no bindCommand call.
        if (page != 0) connect(action, &QAction::triggered, this, [this, page] { openOptionsPage(page); });
        action->setProperty(kOptionsPage, page);
        // Starts as true only for the options pages. bindCommand sets it to true for the others,
        // so binding has to happen after this line or the mark would be overwritten.
        action->setProperty("hasCommand", page != 0);
    }

    // The commands; an action without one stays disabled.
    bindCommand(actFormatPasek, [this] {
        if (!TransSettings) return;
        TransSettings->ToolbarFormat = !TransSettings->ToolbarFormat;
        ShowFormatToolbar(TransSettings->ToolbarFormat);
        // The caption switches between its show and hide wording, so the texts are applied again
        // after the setting is flipped.
        applyTableTexts();
    });
    // Qt flips a checkable action before it emits triggered, so isChecked already gives the new
    // state and is copied, not inverted.
    bindCommand(actFormatOdrebne, [this] {
        if (TransSettings) TransSettings->SeparateFormat = actFormatOdrebne->isChecked();
    });
    // Only the setting is changed here. updateTableActions then shows or hides the bar to match,
    // taking the speech feature of the product into account.
    bindCommand(actPasekWymowy, [this] {
        if (TransSettings) TransSettings->ToolbarSpeech = !TransSettings->ToolbarSpeech;
        updateTableActions();
    });
    bindCommand(actOpcjePaskiStanu, [this] {
        if (!TransSettings) return;
        TransSettings->StateBars = !TransSettings->StateBars;
        // The setting applies to all tabs, so each translation window is told, not just the
        // current one. A tab for which TabFrame gives null is passed over.
        for (int i = 0; i < pgcTrans->count(); ++i)
            if (TfraTranslationWindow* frame = TabFrame(i)) frame->ApplyStatusBars();
        applyTableTexts();
    });
    bindCommand(actOpcjePasekNarz, [this] {
        if (TransSettings) TransSettings->SetToolbarTools(!TransSettings->ToolbarTools);
        updateTableActions();
    });
    bindCommand(actOpcjePasekStanuProgramu, [this] {
        if (TransSettings) TransSettings->MainStateBar = !TransSettings->MainStateBar;
        updateTableActions();
    });
    bindCommand(actOpcjeZapiszPref, [this] {
        StoreSettings();
        if (TransSettings) TransSettings->SaveMainOptions();
    });
    bindCommand(actCzcionkaInterfejsu, [this] {
        // The interface font, then the language's texts again in it.
        if (!TransSettings) return;
        // A reference, so the assignments below change the settings directly. They are made only
        // after chooseFont has returned true; a refused choice leaves the settings as they were.
        TFontSpec& spec = TransSettings->FontInterface;
        QFont chosen = font();
        // The dialog starts from the window's present font, and a stored name or size replaces its
        // part only when it is set. A stored size of 0 with a stored name, for example, keeps the
        // window's size with the stored family.
        if (!spec.Name.isEmpty()) chosen.setFamilies({spec.Name});
        if (spec.Size > 0) chosen.setPointSize(spec.Size);
        if (!chooseFont(chosen)) return;
        spec.Name = chosen.family();
        // Qt reports a point size of -1 for a font set in pixels. The test keeps the stored size
        // in that case.
        if (chosen.pointSize() > 0) spec.Size = chosen.pointSize();
        // Every window takes its texts again, in the new font.
        TransSettings->ApplyGuiLanguage();
    });
    bindCommand(actDodaj, [this] {
        // The check is made at each trigger, not when binding, because SetTools can change m_tools
        // later. CurrentPair is likewise read at the moment of the click. The commands below
        // follow the same pattern.
        if (offers(TMainWindowTools::Tool::UserDictEditor)) m_tools->OpenUserDictEditor(CurrentPair);
    });
    bindCommand(actSlownikiUzytkownika, [this] {
        if (offers(TMainWindowTools::Tool::UserDictionaries)) m_tools->OpenUserDictionaries(CurrentPair);
    });
    bindCommand(actSlownikiArchiwizacjaZapis, [this] {
        // Both archive commands use the same tool call, and the last argument sets the direction:
        // true for the save action, false for the load action.
        if (offers(TMainWindowTools::Tool::BackupUserDictionaries))
            m_tools->BackupUserDictionaries(CurrentPair, true);
    });
    bindCommand(actSlownikiArchiwizacjaOdczyt, [this] {
        if (offers(TMainWindowTools::Tool::BackupUserDictionaries))
            m_tools->BackupUserDictionaries(CurrentPair, false);
    });
    bindCommand(actArchiwumZdan, [this] {
        if (offers(TMainWindowTools::Tool::SentenceArchive)) m_tools->OpenSentenceArchive(CurrentPair);
    });
    // Goes through the current tab and not through m_tools, and does nothing without a tab. Its
    // enabled state still follows the SentencePair tool in updateTableActions.
    bindCommand(actArchiwumZdanDodaj, [this] {
        // The sentence-pair dialog with the tab's selected source and translation.
        if (CurrentFrame) CurrentFrame->AddSentenceToArchive();
    });
    bindCommand(actNarzedziaSprawdzPisownie, [this] {
        if (!offers(TMainWindowTools::Tool::CheckSpelling) || !CurrentFrame || Translating || ModalBusy)
            return;
        // While this is raised, a second trigger of this command or of the line-end removal
        // returns at once, so neither can start on the text in the middle of the check.
        ModalBusy = true;
        CurrentFrame->CheckSpelling();
        ModalBusy = false;
    });
    bindCommand(actPisowniaOpcje, [this] {
        if (offers(TMainWindowTools::Tool::SpellCheckOptions)) m_tools->SpellCheckOptions();
    });
    bindCommand(actNarzedziaUsunZnaki, [this] {
        if (!offers(TMainWindowTools::Tool::RemoveLineBreaks) || !CurrentFrame || Translating || ModalBusy)
            return;
        // Any answer other than yes leaves the text untouched.
        if (AskOver(this, text(TGuiText::RemoveLineEndsQuestion), AskKindYesNo) != AskResultYes) return;
        m_tools->RemoveLineBreaks(*CurrentFrame);
    });
    bindCommand(actSlowaNietlumaczone, [this] {
        if (offers(TMainWindowTools::Tool::WordsNotTranslated)) m_tools->OpenWordsNotTranslated(CurrentPair);
    });
    bindCommand(actPomoc,
                [] { ShowHelpTopic(TransSettings ? TransSettings->HelpFile : QString(), 1000, false); });
    bindCommand(actPomocOdmieniacz, [this] {
        if (offers(TMainWindowTools::Tool::Inflection)) m_tools->OpenInflection(CurrentPair);
    });
    bindCommand(actPomocInformacje, [this] {
        if (!offers(TMainWindowTools::Tool::About)) return;
        // While ShowAbout runs, the spelling and line-end commands see ModalBusy and return
        // without doing anything.
        ModalBusy = true;
        m_tools->ShowAbout();
        ModalBusy = false;
    });
    bindCommand(actSprawdzAktualizacje, [] {
        if (TransSettings) TransSettings->StartUpdater(true, true);
    });
    bindCommand(actKonfiguracjaDodatkow, [] {
        // An empty name means the product has no such program. Otherwise it is looked up in the
        // program's own folder, and a missing file or a directory of that name is silently
        // ignored.
        const QString file = CurrentAppConst().PlugInConfigFile;
        if (file.isEmpty()) return;
        const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(file);
        // Started by its path, never through a shell.
        if (QFileInfo(path).isFile()) QProcess::startDetached(path, {});
    });
    // Both calls come before the final updateTableActions, which reads the command mark when it
    // decides what to enable.
    bindViewCommands();
    createSpeechCommands();
    // Read and pause share F5 on purpose: only one of them is ever enabled.
    actGadajPause->setProperty(kSharedShortcut, true);
    // Needed for the action to hold a tick at all: its command reads isChecked and
    // updateTableActions sets it, and on an action that is not checkable setChecked has no effect.
    actFormatOdrebne->setCheckable(true);

    // The unit windows: the conversion list among the options, the converter in the help menu.
    mniOpcje->insertAction(actCzcionkaInterfejsu, actKonwersjaPodczasTlumaczenia);
    // Inserted directly before the update command, so it lands after the separator that belongs to
    // that command's row.
    mniPomoc->insertAction(actSprawdzAktualizacje, actKonwerterJedn);
    mniJezykInterfejsu = new QMenu(this);
    // After the interface font (the direction menu follows it, placed with the view commands).
    {
        const QList<QAction*> options = mniOpcje->actions();
        const int font = options.indexOf(actCzcionkaInterfejsu);
        // value gives null when the font action is the last entry, and insertMenu then appends.
        // From the table, the next entry is the separator of the status bar row, so the language
        // menu stays in the font's group.
        mniOpcje->insertMenu(options.value(font + 1), mniJezykInterfejsu);
    }
    // A group is exclusive by default, so ticking one language clears the other.
    auto* languages = new QActionGroup(mniJezykInterfejsu);
    for (int language : {LanguageEnglish, LanguageGerman}) {
        // Created without text. applyTableTexts names and ticks the item from the language number
        // kept in its data.
        QAction* item = mniJezykInterfejsu->addAction(QString());
        item->setData(language);
        item->setCheckable(true);
        languages->addAction(item);
        connect(item, &QAction::triggered, this, [language] {
            if (TransSettings) TransSettings->SetGuiLanguage(language);
        });
    }

    placeViewActions();

    // The menu bar: File, Edit, Formatting, Tools, Dictionaries, Speech, Options, Help.
    mnuMain->insertMenu(mniNarzedzia->menuAction(), mniFormat);
    // Appended one after another, so this list sets their order at the right end of the menu bar.
    // Only the format menu had to be inserted before an existing one.
    for (QMenu* menu : {mniSlowniki, mniGadanie, mniOpcje, mniPomoc})
        mnuMain->addMenu(menu);
    // The product's help files after "Help topics".
    AddHelpFilesToMenu(mniPomoc, 1);

    // The main tool bar above the translate bar.
    tbrMain = new QToolBar(this);
    tbrMain->setObjectName(QStringLiteral("tbrMain"));
    tbrMain->setMovable(false);
    tbrMain->setIconSize(QSize(16, 16));
    // The main bar on the first row, the translate bar below it.
    removeToolBar(tbrLanguagePair);
    // Bars in one area follow the order in which they were added. The translate bar is therefore
    // taken out first and added again after the break, which places it on the second row.
    addToolBar(Qt::TopToolBarArea, tbrMain);
    addToolBarBreak(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea, tbrLanguagePair);
    // removeToolBar also hides the bar, and adding it again does not bring it back into view.
    tbrLanguagePair->show();
    const std::pair<QAction*, const char*> fileButtons[] = {
        {actNowy, "document-new"}, {actOtworz, "document-open"}, {actZapisz, "document-save"},
        {actDrukuj, "document-print"}};
    for (const auto& [action, icon] : fileButtons) {
        // A file action that does not exist is left out of the bar, and one that already has an
        // icon keeps it.
        if (!action) continue;
        if (action->icon().isNull()) {
            const QString name = QString::fromLatin1(icon);
            // fallbackFor knows "document-save" but neither "document-new" nor "document-print",
            // which get their drawings here. "document-open" ends at SP_CustomBase, so its icon
            // comes from the theme or not at all.
            action->setIcon(themeIcon(name, style(), name == u"document-new" ? QStyle::SP_FileIcon
                                                      : name == u"document-print" ? QStyle::SP_FileDialogContentsView
                                                                                   : fallbackFor(name)));
        }
        tbrMain->addAction(action);
    }
    tbrMain->addSeparator();
    if (actWordEksport) {
        if (actWordEksport->icon().isNull())
            actWordEksport->setIcon(themeIcon(QStringLiteral("x-office-document"), style(), QStyle::SP_FileLinkIcon));
        tbrMain->addAction(actWordEksport);
    }
    tbrMain->addSeparator();
    pmnTrybPracy = new QMenu(this);
    btnTrybPracy = new QToolButton(tbrMain);
    btnTrybPracy->setIcon(themeIcon(QStringLiteral("system-run"), style(), QStyle::SP_BrowserReload));
    // Splits the button: the main part emits clicked and steps to the next mode through
    // btnTrybPracyClick, while the arrow opens the menu with the full list of modes.
    btnTrybPracy->setPopupMode(QToolButton::MenuButtonPopup);
    btnTrybPracy->setMenu(pmnTrybPracy);
    connect(btnTrybPracy, &QToolButton::clicked, this, &TfrmMain::btnTrybPracyClick);
    tbrMain->addWidget(btnTrybPracy);
    tbrMain->addSeparator();
    // The same action object as in the menu, so its enabled state, icon and text stay equal in
    // both places.
    tbrMain->addAction(actSlownik);
    tbrMain->addAction(actDodaj);
    tbrMain->addSeparator();
    // A plain button with no action behind it, so the table loop does not reach it.
    // updateTableActions sets its enabled state and applyTableTexts its hint.
    btnOpcje = new QToolButton(tbrMain);
    btnOpcje->setIcon(themeIcon(QStringLiteral("preferences-system"), style(), QStyle::SP_FileDialogDetailedView));
    connect(btnOpcje, &QToolButton::clicked, this, [this] { openOptionsPage(0); });
    tbrMain->addWidget(btnOpcje);
    tbrMain->addSeparator();
    tbrMain->addAction(actPomoc);
    createFormatBar();
    createConvertActions();
    // Has to come last. It works on the convert menus, the main bar, its buttons and the mode
    // menu, all of which must exist by now.
    updateTableActions();
}

// The script conversions of the selection: each converts the current tab's selection to the format of its
// tag. Shown only by products with Russian; the custom transliteration only in test builds with test tools.
namespace {
// Unlike TActionRow this has no member pointer: these actions are reached through m_commands and
// m_convertActions.
struct TConvertRow {
    TMainCommand Command;
    const char* Name;
    int Format;          // the text format the selection is converted to
    TGuiText Caption;    // None for the custom transliteration
    const char* Standard; // the standard named in a transliteration's caption
};
// The command and its name, the action's object name.
#define CONVERT_ACTION(name) TMainCommand::name, #name
// The order of rows must match m_convertActions, because applyConvertTexts pairs the two by
// position. createConvertActions keeps this by appending exactly one action per row.
const TConvertRow kConvertRows[] = {
    {CONVERT_ACTION(actKonwertujTekstOryginalny), 0, TGuiText::ToCyrillic, ""},
    {CONVERT_ACTION(actKonwertujTekstTranskrypcja), 1, TGuiText::ToTranscription, ""},
    {CONVERT_ACTION(actKonwertujTekstTransliteracjaPNISO92000), 2, TGuiText::ToTransliteration,
     "PN-ISO 9:2000"},
    {CONVERT_ACTION(actKonwertujTekstTransliteracjaPN70GOST83), 3, TGuiText::ToTransliteration,
     "PN-70/GOST 83"},
    {CONVERT_ACTION(actKonwertujTekstTransliteracjaPN83SEV), 4, TGuiText::ToTransliteration, "PN-83/SEV"},
    {CONVERT_ACTION(actKonwertujTekstTransliteracjaCustom), 7, TGuiText::None, ""},
};
#undef CONVERT_ACTION
} // namespace

// Marks the action as having a command, which updateTableActions requires before it enables a
// table action, and connects it. The connection is tied to the window and ends with it. Binding
// the same action twice would run both commands on a trigger.
void TfrmMain::bindCommand(QAction* action, std::function<void()> command) {
    action->setProperty("hasCommand", true);
    connect(action, &QAction::triggered, this, [command = std::move(command)] { command(); });
}

// Each action goes into both the Edit submenu and the popup submenu. None of them joins
// m_tableActions, so shortcut settling and the enabling loop pass them by; updateConvertActions
// and applyConvertTexts look after them instead.
void TfrmMain::createConvertActions() {
    mniKonwertujTekst = new QMenu(this);
    mniKonwertujTekst->setObjectName(QStringLiteral("mniKonwertujTekst"));
    pmiKonwertujTekst = new QMenu(this);
    pmiKonwertujTekst->setObjectName(QStringLiteral("pmiKonwertujTekst"));
    for (const TConvertRow& row : kConvertRows) {
        const QString name = QString::fromLatin1(row.Name);
        auto* action = new QAction(this);
        action->setObjectName(name);
        // The format number kept here is what updateConvertActions later uses to recognise the
        // custom transliteration.
        action->setData(row.Format);
        const int format = row.Format;
        connect(action, &QAction::triggered, this, [this, format] {
            // Does nothing without an open tab or while a translation is running.
            if (CurrentFrame && !Translating) CurrentFrame->ConvertSelectedText(format);
        });
        addAction(action);
        mniKonwertujTekst->addAction(action);
        pmiKonwertujTekst->addAction(action);
        m_commands[size_t(row.Command)] = action;
        m_convertActions.append(action);
    }
    // After the case submenu in the Edit menu; before the encyclopedia in the popup.
    if (mniEdycja) {
        const QList<QAction*> items = mniEdycja->actions();
        const int after = mniZmienLitery ? int(items.indexOf(mniZmienLitery->menuAction())) : -1;
        // A null position makes insertMenu append. That happens when there is no case submenu and
        // also when it is the last entry: with it at index 4 of 5 items, value(5) is null.
        mniEdycja->insertMenu(after >= 0 ? items.value(after + 1) : nullptr, mniKonwertujTekst);
    }
    if (pmnMain) {
        const QList<QAction*> items = pmnMain->actions();
        int before = pmiWiki ? int(items.indexOf(pmiWiki->menuAction())) : -1;
        // Steps over a separator in front of the encyclopedia so that the separator stays with it.
        // With the separator at 4 and the encyclopedia at 5, the new menu goes in before 4. The
        // test for a position above 0 keeps the index from reaching -1.
        if (before > 0 && items.at(before - 1)->isSeparator()) --before;
        pmnMain->insertMenu(before >= 0 ? items.at(before) : nullptr, pmiKonwertujTekst);
    }
}

void TfrmMain::updateConvertActions() {
    const bool russian = CurrentAppConst().ProductLanguages.test(size_t(LanguageRussian));
    for (QMenu* menu : {mniKonwertujTekst, pmiKonwertujTekst}) {
        // The submenu entries are hidden themselves; hiding only the actions inside would leave
        // their titles in place.
        menu->menuAction()->setVisible(russian);
        menu->menuAction()->setEnabled(russian);
    }
    for (QAction* action : m_convertActions) {
        // Format 7 is the custom transliteration and needs the test tools feature besides Russian.
        // The other formats need Russian alone.
        const bool shown = russian && (action->data().toInt() != 7 || HasTestFeature(TestFeatureTestTools));
        action->setVisible(shown);
        action->setEnabled(shown);
    }
}

void TfrmMain::applyConvertTexts() {
    mniKonwertujTekst->setTitle(text(TGuiText::ConvertSelectedText));
    pmiKonwertujTekst->setTitle(text(TGuiText::ConvertSelectedText));
    for (int i = 0; i < m_convertActions.size(); ++i) {
        const TConvertRow& row = kConvertRows[i];
        // The custom row has no entry in the text table, so its caption is fixed and stays the
        // same in every interface language.
        QString caption = row.Caption == TGuiText::None ? QStringLiteral("Transliteracja custom (testowy)")
                                                        : text(row.Caption);
        // The three transliteration rows share one text and differ only in the standard put in
        // place of "%s". The caption is fetched anew on each call, so the placeholder is there
        // again after a language change.
        if (*row.Standard) caption.replace(QStringLiteral("%s"), QString::fromLatin1(row.Standard));
        m_convertActions[i]->setText(caption);
    }
}

// The common way in for the table's options commands and for the options button, which passes 0.
// Without the OptionsPage tool the call does nothing.
void TfrmMain::openOptionsPage(int page) {
    if (offers(TMainWindowTools::Tool::OptionsPage)) m_tools->OpenOptionsPage(page);
}

void TfrmMain::btnTrybPracyClick() {
    if (!TransSettings) return;
    // The results of NextWorkModeOnClick are 0, 3, 13 and 14, so the narrowing to quint8 loses
    // nothing.
    TransSettings->SetWorkMode(quint8(NextWorkModeOnClick(TransSettings->WorkMode)));
    applyTableTexts();
}

// Brings the actions, bars and texts into line with the product, the tools and the settings, and
// can be called again after any of them changes. Visibility is decided first, because both the
// enabling loop and the shortcut settling read isVisible.
void TfrmMain::updateTableActions() {
    const TOBWAppConst& product = CurrentAppConst();
    const bool speech = HasAppFeature(FeatureSpeechOutput);
    for (QAction* action : {actGadajAll, actGadaj, actGadajPause, actGadajStop, actPasekWymowy,
                            actGadanieOpcje, actOpcjeGadanie})
        action->setVisible(speech);
    // Hiding the entries would leave the menu's title in the menu bar, so its own action is hidden
    // too.
    mniGadanie->menuAction()->setVisible(speech);
    actSpeechRecognition->setVisible(HasAppFeature(FeatureSpeechRecognition));
    actPomocOdmieniacz->setVisible(HasAppFeature(FeatureInflectionTool));
    for (const TGrammarRow& row : TMainCommandTable::Grammars)
        (this->*row.Member)->setVisible(product.ProductLanguages.test(size_t(row.Language)));
    const QString updater = product.UpdaterFile;
    // Shown only if the product names an updater and that file exists in the program's folder. The
    // file is looked for again at each refresh.
    actSprawdzAktualizacje->setVisible(
        !updater.isEmpty() &&
        QFileInfo(QDir(QCoreApplication::applicationDirPath()).filePath(updater)).isFile());

    // Enabled exactly when its command or window is there.
    const QHash<const QAction*, bool> windows = {
        {actDodaj, offers(TMainWindowTools::Tool::UserDictEditor)},
        {actSlownikiUzytkownika, offers(TMainWindowTools::Tool::UserDictionaries)},
        {actSlownikiArchiwizacjaZapis, offers(TMainWindowTools::Tool::BackupUserDictionaries)},
        {actSlownikiArchiwizacjaOdczyt, offers(TMainWindowTools::Tool::BackupUserDictionaries)},
        {actArchiwumZdan, offers(TMainWindowTools::Tool::SentenceArchive)},
        {actArchiwumZdanDodaj, offers(TMainWindowTools::Tool::SentencePair)},
        {actNarzedziaSprawdzPisownie, offers(TMainWindowTools::Tool::CheckSpelling)},
        {actPisowniaOpcje, offers(TMainWindowTools::Tool::SpellCheckOptions)},
        {actNarzedziaUsunZnaki, offers(TMainWindowTools::Tool::RemoveLineBreaks)},
        {actSlowaNietlumaczone, offers(TMainWindowTools::Tool::WordsNotTranslated)},
        {actPomocOdmieniacz, offers(TMainWindowTools::Tool::Inflection)},
        {actPomocInformacje, offers(TMainWindowTools::Tool::About)},
        {actSlownik, DictionaryWindow != nullptr},
    };
    for (QAction* action : m_tableActions) {
        // An action not listed in the table above counts as available and needs only its command.
        // actFormatPasek is such a case, while actDodaj needs both its command and the
        // UserDictEditor tool.
        bool enabled = action->property("hasCommand").toBool() && windows.value(action, true);
        // For an action with an options page this replaces the result above: the OptionsPage tool
        // alone decides.
        if (action->property(kOptionsPage).toInt() != 0)
            enabled = offers(TMainWindowTools::Tool::OptionsPage);
        action->setEnabled(enabled && action->isVisible());
    }
    btnOpcje->setEnabled(offers(TMainWindowTools::Tool::OptionsPage));
    // Without settings the ticks and the bars in this block stay as they are.
    if (TransSettings) {
        // setChecked does not emit triggered, so setting the tick from the settings does not run
        // the bound command.
        actFormatOdrebne->setChecked(TransSettings->SeparateFormat);
        actNarzedziaPodpowiedziWDymkach->setChecked(TransSettings->ShowDictionaryHints);
        ShowFormatToolbar(TransSettings->ToolbarFormat);
        tbrMain->setVisible(TransSettings->ToolbarTools);
        stbMain->setVisible(TransSettings->MainStateBar);
    }
    // Outside the settings block on purpose of its condition: without settings, or without speech
    // output, the call is made with false.
    ShowSpeechToolbar(speech && TransSettings && TransSettings->ToolbarSpeech);
    updateConvertActions();
    // Must follow the visibility changes above, since a newly hidden action gives up its keys and
    // a newly shown one may claim them.
    SettleShortcuts();
    applyTableTexts();
    // Comes after the enabling loop, so what it sets on the speech actions is not overwritten
    // there.
    UpdateSpeechActions();
}

// May be called before the actions exist. In that case the pointer is only kept, and
// createTableActions does the first refresh itself; refreshing earlier would go through action
// members not yet created.
void TfrmMain::SetTools(TMainWindowTools* tools) {
    m_tools = tools;
    if (!m_tableActions.isEmpty()) updateTableActions();
}

// Only the table's actions take part. A key used by another action of the window is not seen here
// and would not be avoided.
void TfrmMain::SettleShortcuts() {
    SettleActionShortcuts(m_tableActions);
}

// Sets the texts anew from the current language and settings, so it can be run after either
// changes. The general captions come first, and the option captions further down deliberately
// replace some of them.
void TfrmMain::applyTableTexts() {
    // Captions, and hints for the actions that take their caption as hint.
    for (QAction* action : m_tableActions) {
        const auto id = static_cast<TGuiText>(action->property(kCaptionId).toInt());
        if (id == TGuiText::None) continue;
        action->setText(text(id));
        action->setToolTip(WithoutAccessKey(text(id)));
    }
    for (const TGrammarRow& row : TMainCommandTable::Grammars) {
        (this->*row.Member)
            ->setText(QStringLiteral("%1 (%2)").arg(text(TGuiText::Grammar), text(row.LanguageText)));
    }
    // The captions that follow an option.
    const TTransSettings* settings = TransSettings;
    // The table gives these actions their show wording, which the first loop has just set. Here
    // the wording follows the setting: with ToolbarFormat on, actFormatPasek reads as
    // HideFormatToolbar, and the hint is taken from the same text.
    const auto byOption = [this](QAction* action, bool on, TGuiText whenOff, TGuiText whenOn) {
        action->setText(text(on ? whenOn : whenOff));
        action->setToolTip(WithoutAccessKey(action->text()));
    };
    byOption(actFormatPasek, settings && settings->ToolbarFormat, TGuiText::ShowFormatToolbar,
             TGuiText::HideFormatToolbar);
    byOption(actPasekWymowy, settings && settings->ToolbarSpeech, TGuiText::ShowSpeechToolbar,
             TGuiText::HideSpeechToolbar);
    byOption(actOpcjePaskiStanu, settings && settings->StateBars, TGuiText::ShowEditorStatusBars,
             TGuiText::HideEditorStatusBars);
    // Without settings this bar and the main tool bar count as shown, so their captions offer to
    // hide them. The three options above count as off in that case.
    byOption(actOpcjePasekStanuProgramu, settings ? settings->MainStateBar : true,
             TGuiText::ShowApplicationStatusBar, TGuiText::HideApplicationStatusBar);
    byOption(actOpcjePasekNarz, settings ? settings->ToolbarTools : true, TGuiText::ShowToolbar,
             TGuiText::HideToolbar);

    mniFormat->setTitle(text(TGuiText::FormatMenu));
    mniSlowniki->setTitle(text(TGuiText::DictionariesMenu));
    mniGadanie->setTitle(text(TGuiText::SpeechMenu));
    mniOpcje->setTitle(text(TGuiText::OptionsMenu));
    mniPomoc->setTitle(text(TGuiText::HelpMenu));
    mniNarzedziaSlownikWOknie->setTitle(text(TGuiText::DictionaryInWindow));
    mniJezykInterfejsu->setTitle(text(TGuiText::InterfaceLanguage));
    // Without settings the tick goes to the product's default interface language.
    const int guiLanguage = settings ? settings->GUILang : CurrentAppConst().DefaultGuiLanguage;
    for (QAction* item : mniJezykInterfejsu->actions()) {
        // Each language is named in itself, not through the text table, so users can find their
        // own whatever language is active.
        item->setText(item->data().toInt() == LanguageGerman ? QStringLiteral("Deutsch") : QStringLiteral("English"));
        item->setChecked(item->data().toInt() == guiLanguage);
    }
    btnTrybPracy->setToolTip(WithoutAccessKey(text(TGuiText::WorkMode)));
    btnOpcje->setToolTip(WithoutAccessKey(text(TGuiText::Options)));
    applyFormatBarTexts();
    applyConvertTexts();
    UpdateViewActions();
    pmnTrybPracy->clear();
    // Without settings the mode menu stays empty.
    if (settings) {
        for (int i = 0; i < int(settings->WorkModes.size()); ++i) {
            const TTrybRecord& mode = settings->WorkModes[size_t(i)];
            QAction* item = pmnTrybPracy->addAction(mode.Name);
            item->setData(i);
            item->setCheckable(true);
            // The tick is found by mode number, not by position in the list. The items share no
            // exclusive group, so rebuilding the menu is what moves the tick to another mode.
            item->setChecked(mode.Mode == settings->WorkMode);
            // Copied so the handler does not hold on to an entry of the settings' list, which may
            // have changed by the time the item is chosen.
            const quint8 number = mode.Mode;
            connect(item, &QAction::triggered, this, [this, number] {
                if (!TransSettings) return;
                TransSettings->SetWorkMode(number);
                applyTableTexts();
            });
        }
    }
}

} // namespace wf
