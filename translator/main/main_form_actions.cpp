// The command table of the main window's format, dictionaries, speech, options and help menus and its
// main tool bar: one row per action (name, shortcuts, caption text, hint flag, menu), the menus built in
// table order, the commands bound by name, and the shortcuts settled so no two visible actions share one.

#include "translator/main/main_form.h"

#include "foundation/product/gui_texts.h"
#include "foundation/product/product_record.h"
#include "foundation/language/language_table.h"
#include "foundation/settings/trans_settings.h"
#include "help/help_topics.h"
#include "translator/main/interface_texts.h"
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

constexpr const char* kTableShortcuts = "tableShortcuts";
constexpr const char* kSharedShortcut = "sharedShortcut";
constexpr const char* kCaptionId = "captionId";
constexpr const char* kHint = "captionHint";

// The menus of the table.
enum TableMenu { MenuFormat, MenuDictionaries, MenuSpeech, MenuOptions, MenuHelp, MenuTools, MenuToolsPanel };
constexpr int TableMenuCount = 7;

struct TActionRow {
    const char* Name;
    const char* Shortcuts;  // portable text, several separated by "; "
    int Caption;            // text id, 0 for a composite caption
    bool Hint;
    TableMenu Menu;
    const char* Icon;       // desktop icon theme name, empty for none
    bool Separator = false; // a separator precedes the action in its menu
};

// Table order is also the order in which shortcuts are settled.
const TActionRow kRows[] = {
    {"actCzcionka", "Ctrl+D", 352, false, MenuFormat, "preferences-desktop-font"},
    {"actFormatPasek", "", 353, false, MenuFormat, ""},
    {"actFormatOdrebne", "", 355, false, MenuFormat, ""},
    {"actFormatUstawieniaStand", "", 356, false, MenuFormat, ""},
    {"actCzcionkaEdycji", "", 357, false, MenuFormat, ""},
    {"actSlownik", "F11", 407, true, MenuDictionaries, "accessories-dictionary"},
    {"actDodaj", "F10", 408, true, MenuDictionaries, "list-add"},
    {"actSlownikiUzytkownika", "", 428, true, MenuDictionaries, ""},
    {"actArchiwumZdan", "F9", 429, true, MenuDictionaries, "", true},
    {"actArchiwumZdanDodaj", "", 430, true, MenuDictionaries, ""},
    {"actSlowaNietlumaczone", "", 441, true, MenuDictionaries, "", true},
    {"actSlownikiArchiwizacjaZapis", "", 442, true, MenuDictionaries, "document-save", true},
    {"actSlownikiArchiwizacjaOdczyt", "", 443, true, MenuDictionaries, "document-revert"},
    {"actGadajAll", "", 437, true, MenuSpeech, "media-playback-start"},
    {"actGadaj", "F5", 438, true, MenuSpeech, "audio-volume-high"},
    {"actGadajPause", "F5", 439, true, MenuSpeech, "media-playback-pause"},
    {"actGadajStop", "Shift+F5", 440, true, MenuSpeech, "media-playback-stop"},
    {"actPasekWymowy", "", 435, false, MenuSpeech, "", true},
    {"actGadanieOpcje", "", 484, false, MenuSpeech, ""},
    {"actSpeechRecognition", "", 444, true, MenuSpeech, "audio-input-microphone", true},
    {"actOpcjeTrybPracy", "Ctrl+F1", 452, false, MenuOptions, ""},
    {"actOpcjeRodzajTekstu", "Ctrl+F2", 453, false, MenuOptions, ""},
    {"actOpcjeInne", "Ctrl+F3", 454, false, MenuOptions, ""},
    {"actOpcjePreferencje", "Ctrl+F4", 455, false, MenuOptions, ""},
    {"actOpcjeGramatykaEn", "Ctrl+F6", 0, false, MenuOptions, ""},
    {"actOpcjeGramatykaDe", "Ctrl+F6", 0, false, MenuOptions, ""},
    {"actOpcjeGramatykaFr", "Ctrl+F6", 0, false, MenuOptions, ""},
    {"actOpcjeGramatykaIt", "Ctrl+F6", 0, false, MenuOptions, ""},
    {"actOpcjeGramatykaEs", "Ctrl+F6", 0, false, MenuOptions, ""},
    {"actOpcjeGramatykaRu", "Ctrl+F6", 0, false, MenuOptions, ""},
    {"actOpcjeGramatykaPl", "Ctrl+F7", 0, false, MenuOptions, ""},
    {"actOpcjeKlawiatura", "Ctrl+F7", 456, false, MenuOptions, ""},
    {"actOpcjeHotKey", "Ctrl+F8", 468, false, MenuOptions, ""},
    {"actOpcjeGadanie", "Ctrl+F9", 469, false, MenuOptions, ""},
    {"actCzcionkaInterfejsu", "", 465, true, MenuOptions, "", true},
    {"actOpcjePaskiStanu", "", 460, false, MenuOptions, "", true},
    {"actOpcjePasekNarz", "", 462, false, MenuOptions, ""},
    {"actOpcjePasekStanuProgramu", "", 473, false, MenuOptions, ""},
    {"actOpcjeZapiszPref", "", 458, false, MenuOptions, "document-save", true},
    {"actKonfiguracjaDodatkow", "", 483, true, MenuOptions, ""},
    {"actPomoc", "F1", 502, true, MenuHelp, "help-contents"},
    {"actPomocOdmieniacz", "", 529, false, MenuHelp, "", true},
    {"actSprawdzAktualizacje", "", 506, false, MenuHelp, "system-software-update", true},
    {"actPomocInformacje", "", 504, false, MenuHelp, "help-about", true},
    {"actNarzedziaSlownikWOknieBrak", "", 419, false, MenuToolsPanel, ""},
    {"actNarzedziaSlownikWOknieZLewej", "", 420, false, MenuToolsPanel, ""},
    {"actNarzedziaSlownikWOknieZPrawej", "", 421, false, MenuToolsPanel, ""},
    {"actAutokorektaWOknie", "", 417, false, MenuTools, "", true},
    {"actSledzZdania", "", 414, false, MenuTools, ""},
    {"actSledzSlowa", "", 422, false, MenuTools, ""},
    {"actNarzedziaPodpowiedziWDymkach", "", 808, true, MenuTools, ""},
    {"actNarzedziaSprawdzPisownie", "F7", 409, false, MenuTools, "tools-check-spelling", true},
    {"actPisowniaOpcje", "", 427, true, MenuTools, ""},
    {"actNarzedziaUsunZnaki", "", 413, false, MenuTools, ""},
};

struct TGrammarRow {
    const char* Name;
    int Language;     // language number
    int LanguageText; // text id of its name
};
const TGrammarRow kGrammars[] = {
    {"actOpcjeGramatykaEn", LanguageEnglish, 12}, {"actOpcjeGramatykaDe", LanguageGerman, 17},
    {"actOpcjeGramatykaFr", LanguageFrench, 13},  {"actOpcjeGramatykaIt", LanguageItalian, 19},
    {"actOpcjeGramatykaEs", LanguageSpanish, 42}, {"actOpcjeGramatykaRu", LanguageRussian, 49},
    {"actOpcjeGramatykaPl", LanguagePolish, 11},
};

QList<QKeySequence> tableShortcutsOf(const QAction* action) {
    return action->property(kTableShortcuts).value<QList<QKeySequence>>();
}

// Our own drawing for the icons the desktop theme may lack.
// SP_CustomBase stands for no drawing of our own: a theme without the icon leaves the action without one
// (a blank page in front of "Font..." would say something else).
QIcon themeIcon(const QString& name, QStyle* style, QStyle::StandardPixmap fallback) {
    if (fallback == QStyle::SP_CustomBase) return QIcon::fromTheme(name);
    return QIcon::fromTheme(name, style->standardIcon(fallback));
}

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

int OptionsPageOfAction(const QString& actionName) {
    static const QHash<QString, int> pages = {
        {QStringLiteral("actOpcjeTrybPracy"), 1},    {QStringLiteral("actOpcjeRodzajTekstu"), 2},
        {QStringLiteral("actOpcjeInne"), 3},         {QStringLiteral("actOpcjePreferencje"), 5},
        {QStringLiteral("actOpcjeKlawiatura"), 13},  {QStringLiteral("actOpcjeGramatykaPl"), 12},
        {QStringLiteral("actOpcjeGramatykaEn"), 6},  {QStringLiteral("actOpcjeGramatykaDe"), 7},
        {QStringLiteral("actOpcjeGramatykaFr"), 8},  {QStringLiteral("actOpcjeGramatykaIt"), 9},
        {QStringLiteral("actOpcjeGramatykaEs"), 10}, {QStringLiteral("actOpcjeGramatykaRu"), 11},
        {QStringLiteral("actOpcjeHotKey"), 14},      {QStringLiteral("actOpcjeGadanie"), 15},
        {QStringLiteral("actGadanieOpcje"), 15},
    };
    return pages.value(actionName, 0);
}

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

void SettleActionShortcuts(const QList<QAction*>& actions) {
    QList<QKeySequence> taken;
    for (QAction* action : actions) {
        const QList<QKeySequence> wanted = tableShortcutsOf(action);
        QList<QKeySequence> kept;
        if (action->isVisible()) {
            for (const QKeySequence& key : wanted) {
                if (!taken.contains(key) || action->property(kSharedShortcut).toBool()) kept.append(key);
            }
            taken.append(kept);
        }
        action->setShortcuts(kept);
    }
}

void TfrmMain::createTableActions() {
    QMenu* menus[TableMenuCount] = {};
    menus[MenuTools] = mniNarzedzia;
    menus[MenuToolsPanel] = mniNarzedziaSlownikWOknie = new QMenu(this);
    menus[MenuFormat] = mniFormat = new QMenu(this);
    menus[MenuDictionaries] = mniSlowniki = new QMenu(this);
    menus[MenuSpeech] = mniGadanie = new QMenu(this);
    menus[MenuOptions] = mniOpcje = new QMenu(this);
    menus[MenuHelp] = mniPomoc = new QMenu(this);

    // Commands by name; an action without one stays disabled.
    QHash<QString, std::function<void()>> commands = {
        {QStringLiteral("actFormatPasek"), [this] {
             if (!TransSettings) return;
             TransSettings->ToolbarFormat = !TransSettings->ToolbarFormat;
             ShowFormatToolbar(TransSettings->ToolbarFormat);
             applyTableTexts();
         }},
        {QStringLiteral("actFormatOdrebne"), [this] {
             if (TransSettings) TransSettings->SeparateFormat = ActionByName("actFormatOdrebne")->isChecked();
         }},
        {QStringLiteral("actPasekWymowy"), [this] {
             if (TransSettings) TransSettings->ToolbarSpeech = !TransSettings->ToolbarSpeech;
             updateTableActions();
         }},
        {QStringLiteral("actOpcjePaskiStanu"), [this] {
             if (!TransSettings) return;
             TransSettings->StateBars = !TransSettings->StateBars;
             for (int i = 0; i < pgcTrans->count(); ++i)
                 if (TfraTranslationWindow* frame = TabFrame(i)) frame->ApplyStatusBars();
             applyTableTexts();
         }},
        {QStringLiteral("actOpcjePasekNarz"), [this] {
             if (TransSettings) TransSettings->SetToolbarTools(!TransSettings->ToolbarTools);
             updateTableActions();
         }},
        {QStringLiteral("actOpcjePasekStanuProgramu"), [this] {
             if (TransSettings) TransSettings->MainStateBar = !TransSettings->MainStateBar;
             updateTableActions();
         }},
        {QStringLiteral("actOpcjeZapiszPref"), [this] {
             StoreSettings();
             if (TransSettings) TransSettings->SaveMainOptions();
         }},
        {QStringLiteral("actCzcionkaInterfejsu"), [this] {
             // The interface font, then the language's texts again in it.
             if (!TransSettings) return;
             TFontSpec& spec = TransSettings->FontInterface;
             QFont chosen = font();
             if (!spec.Name.isEmpty()) chosen.setFamilies({spec.Name});
             if (spec.Size > 0) chosen.setPointSize(spec.Size);
             if (!chooseFont(chosen)) return;
             spec.Name = chosen.family();
             if (chosen.pointSize() > 0) spec.Size = chosen.pointSize();
             // Every window takes its texts again, in the new font.
             TransSettings->ApplyGuiLanguage();
         }},
        {QStringLiteral("actDodaj"), [this] {
             if (ToolHooks.OpenUserDictEditor) ToolHooks.OpenUserDictEditor(CurrentPair);
         }},
        {QStringLiteral("actSlownikiUzytkownika"), [this] {
             if (ToolHooks.OpenUserDictionaries) ToolHooks.OpenUserDictionaries(CurrentPair);
         }},
        {QStringLiteral("actSlownikiArchiwizacjaZapis"), [this] {
             if (ToolHooks.BackupUserDictionaries) ToolHooks.BackupUserDictionaries(CurrentPair, true);
         }},
        {QStringLiteral("actSlownikiArchiwizacjaOdczyt"), [this] {
             if (ToolHooks.BackupUserDictionaries) ToolHooks.BackupUserDictionaries(CurrentPair, false);
         }},
        {QStringLiteral("actArchiwumZdan"), [this] {
             if (SideWindows.OpenSentenceArchive) SideWindows.OpenSentenceArchive(CurrentPair);
         }},
        {QStringLiteral("actArchiwumZdanDodaj"), [this] {
             // The sentence-pair dialog with the tab's selected source and translation.
             if (CurrentFrame) CurrentFrame->AddSentenceToArchive();
         }},
        {QStringLiteral("actNarzedziaSprawdzPisownie"), [this] {
             if (!ToolHooks.CheckSpelling || !CurrentFrame || Translating || ModalBusy) return;
             ModalBusy = true;
             CurrentFrame->CheckSpelling();
             ModalBusy = false;
         }},
        {QStringLiteral("actPisowniaOpcje"), [this] {
             if (ToolHooks.SpellCheckOptions) ToolHooks.SpellCheckOptions();
         }},
        {QStringLiteral("actNarzedziaUsunZnaki"), [this] {
             if (!ToolHooks.RemoveLineBreaks || !CurrentFrame || Translating || ModalBusy) return;
             if (AskOver(this, text(109), AskKindYesNo) != AskResultYes) return;
             ToolHooks.RemoveLineBreaks(*CurrentFrame);
         }},
        {QStringLiteral("actSlowaNietlumaczone"), [this] {
             if (SideWindows.OpenWordsNotTranslated) SideWindows.OpenWordsNotTranslated(CurrentPair);
         }},
        {QStringLiteral("actPomoc"), [] {
             ShowHelpTopic(TransSettings ? TransSettings->HelpFile : QString(), 1000, false);
         }},
        {QStringLiteral("actPomocOdmieniacz"), [this] {
             if (SideWindows.OpenInflection) SideWindows.OpenInflection(CurrentPair);
         }},
        {QStringLiteral("actPomocInformacje"), [this] {
             if (!SideWindows.ShowAbout) return;
             ModalBusy = true;
             SideWindows.ShowAbout();
             ModalBusy = false;
         }},
        {QStringLiteral("actSprawdzAktualizacje"), [] {
             if (TransSettings) TransSettings->StartUpdater(true, true);
         }},
        {QStringLiteral("actKonfiguracjaDodatkow"), [] {
             const QString file = CurrentAppConst().PlugInConfigFile;
             if (file.isEmpty()) return;
             const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(file);
             // Started by its path, never through a shell.
             if (QFileInfo(path).isFile()) QProcess::startDetached(path, {});
         }},
    };

    commands.insert(viewCommands());

    for (const TActionRow& row : kRows) {
        const QString name = QString::fromLatin1(row.Name);
        auto* action = new QAction(this);
        action->setObjectName(name);
        action->setProperty(kCaptionId, row.Caption);
        action->setProperty(kHint, row.Hint);
        QList<QKeySequence> keys;
        for (const QString& key : QString::fromLatin1(row.Shortcuts).split(QStringLiteral("; "), Qt::SkipEmptyParts))
            keys.append(QKeySequence::fromString(key, QKeySequence::PortableText));
        action->setProperty(kTableShortcuts, QVariant::fromValue(keys));
        action->setShortcutContext(Qt::WindowShortcut);
        if (*row.Icon) {
            const QString icon = QString::fromLatin1(row.Icon);
            action->setIcon(themeIcon(icon, style(), fallbackFor(icon)));
        }
        if (row.Separator) menus[row.Menu]->addSeparator();
        menus[row.Menu]->addAction(action);
        addAction(action);
        m_actionsByName.insert(name, action);
        m_tableActions.append(action);
        if (OptionsPageOfAction(name) != 0) {
            connect(action, &QAction::triggered, this, [this, name] { openOptionsFor(name); });
        } else if (const auto found = commands.find(name); found != commands.end()) {
            const std::function<void()> command = found.value();
            connect(action, &QAction::triggered, this, [command] { command(); });
        }
        action->setProperty("hasCommand", OptionsPageOfAction(name) != 0 || commands.contains(name));
    }
    createSpeechCommands();
    // Read and pause share F5 on purpose: only one of them is ever enabled.
    ActionByName(QStringLiteral("actGadajPause"))->setProperty(kSharedShortcut, true);
    ActionByName(QStringLiteral("actFormatOdrebne"))->setCheckable(true);

    // The unit windows: the conversion list among the options, the converter in the help menu.
    mniOpcje->insertAction(ActionByName(QStringLiteral("actCzcionkaInterfejsu")), actKonwersjaPodczasTlumaczenia);
    mniPomoc->insertAction(ActionByName(QStringLiteral("actSprawdzAktualizacje")), actKonwerterJedn);
    mniJezykInterfejsu = new QMenu(this);
    // After the interface font (the direction menu follows it, placed with the view commands).
    {
        const QList<QAction*> options = mniOpcje->actions();
        const int font = options.indexOf(ActionByName(QStringLiteral("actCzcionkaInterfejsu")));
        mniOpcje->insertMenu(options.value(font + 1), mniJezykInterfejsu);
    }
    auto* languages = new QActionGroup(mniJezykInterfejsu);
    for (int language : {LanguageEnglish, LanguageGerman}) {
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
    addToolBar(Qt::TopToolBarArea, tbrMain);
    addToolBarBreak(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea, tbrLanguagePair);
    tbrLanguagePair->show();
    const std::pair<QAction*, const char*> fileButtons[] = {
        {actNowy, "document-new"}, {actOtworz, "document-open"}, {actZapisz, "document-save"},
        {actDrukuj, "document-print"}};
    for (const auto& [action, icon] : fileButtons) {
        if (!action) continue;
        if (action->icon().isNull()) {
            const QString name = QString::fromLatin1(icon);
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
    btnTrybPracy->setPopupMode(QToolButton::MenuButtonPopup);
    btnTrybPracy->setMenu(pmnTrybPracy);
    connect(btnTrybPracy, &QToolButton::clicked, this, &TfrmMain::btnTrybPracyClick);
    tbrMain->addWidget(btnTrybPracy);
    tbrMain->addSeparator();
    tbrMain->addAction(ActionByName(QStringLiteral("actSlownik")));
    tbrMain->addAction(ActionByName(QStringLiteral("actDodaj")));
    tbrMain->addSeparator();
    btnOpcje = new QToolButton(tbrMain);
    btnOpcje->setIcon(themeIcon(QStringLiteral("preferences-system"), style(), QStyle::SP_FileDialogDetailedView));
    connect(btnOpcje, &QToolButton::clicked, this, [this] { openOptionsFor(QString()); });
    tbrMain->addWidget(btnOpcje);
    tbrMain->addSeparator();
    tbrMain->addAction(ActionByName(QStringLiteral("actPomoc")));
    createFormatBar();
    createConvertActions();
    updateTableActions();
}

// The script conversions of the selection: each converts the current tab's selection to the format of its
// tag. Shown only by products with Russian; the custom transliteration only in test builds with test tools.
namespace {
struct TConvertRow {
    const char* Name;
    int Format;          // the text format the selection is converted to
    int Caption;         // text id
    const char* Standard; // the standard named in a transliteration's caption
};
const TConvertRow kConvertRows[] = {
    {"actKonwertujTekstOryginalny", 0, 321, ""},
    {"actKonwertujTekstTranskrypcja", 1, 322, ""},
    {"actKonwertujTekstTransliteracjaPNISO92000", 2, 323, "PN-ISO 9:2000"},
    {"actKonwertujTekstTransliteracjaPN70GOST83", 3, 323, "PN-70/GOST 83"},
    {"actKonwertujTekstTransliteracjaPN83SEV", 4, 323, "PN-83/SEV"},
    {"actKonwertujTekstTransliteracjaCustom", 7, 0, ""},
};
} // namespace

void TfrmMain::createConvertActions() {
    mniKonwertujTekst = new QMenu(this);
    mniKonwertujTekst->setObjectName(QStringLiteral("mniKonwertujTekst"));
    pmiKonwertujTekst = new QMenu(this);
    pmiKonwertujTekst->setObjectName(QStringLiteral("pmiKonwertujTekst"));
    for (const TConvertRow& row : kConvertRows) {
        const QString name = QString::fromLatin1(row.Name);
        auto* action = new QAction(this);
        action->setObjectName(name);
        action->setData(row.Format);
        const int format = row.Format;
        connect(action, &QAction::triggered, this, [this, format] {
            if (CurrentFrame && !Translating) CurrentFrame->ConvertSelectedText(format);
        });
        addAction(action);
        mniKonwertujTekst->addAction(action);
        pmiKonwertujTekst->addAction(action);
        m_actionsByName.insert(name, action);
        m_convertActions.append(action);
    }
    // After the case submenu in the Edit menu; before the encyclopedia in the popup.
    if (mniEdycja) {
        const QList<QAction*> items = mniEdycja->actions();
        const int after = mniZmienLitery ? int(items.indexOf(mniZmienLitery->menuAction())) : -1;
        mniEdycja->insertMenu(after >= 0 ? items.value(after + 1) : nullptr, mniKonwertujTekst);
    }
    if (pmnMain) {
        const QList<QAction*> items = pmnMain->actions();
        int before = pmiWiki ? int(items.indexOf(pmiWiki->menuAction())) : -1;
        if (before > 0 && items.at(before - 1)->isSeparator()) --before;
        pmnMain->insertMenu(before >= 0 ? items.at(before) : nullptr, pmiKonwertujTekst);
    }
}

void TfrmMain::updateConvertActions() {
    const bool russian = CurrentAppConst().ProductLanguages.test(size_t(LanguageRussian));
    for (QMenu* menu : {mniKonwertujTekst, pmiKonwertujTekst}) {
        menu->menuAction()->setVisible(russian);
        menu->menuAction()->setEnabled(russian);
    }
    for (QAction* action : m_convertActions) {
        const bool shown = russian && (action->data().toInt() != 7 || HasTestFeature(TestFeatureTestTools));
        action->setVisible(shown);
        action->setEnabled(shown);
    }
}

void TfrmMain::applyConvertTexts() {
    mniKonwertujTekst->setTitle(text(320));
    pmiKonwertujTekst->setTitle(text(320));
    for (int i = 0; i < m_convertActions.size(); ++i) {
        const TConvertRow& row = kConvertRows[i];
        QString caption = row.Caption == 0 ? QStringLiteral("Transliteracja custom (testowy)") : text(row.Caption);
        if (*row.Standard) caption.replace(QStringLiteral("%s"), QString::fromLatin1(row.Standard));
        m_convertActions[i]->setText(caption);
    }
}

void TfrmMain::openOptionsFor(const QString& actionName) {
    if (ToolHooks.OpenOptionsPage) ToolHooks.OpenOptionsPage(OptionsPageOfAction(actionName));
}

void TfrmMain::btnTrybPracyClick() {
    if (!TransSettings) return;
    TransSettings->SetWorkMode(quint8(NextWorkModeOnClick(TransSettings->WorkMode)));
    applyTableTexts();
}

void TfrmMain::updateTableActions() {
    const TOBWAppConst& product = CurrentAppConst();
    const bool speech = HasAppFeature(FeatureSpeechOutput);
    for (const char* name : {"actGadajAll", "actGadaj", "actGadajPause", "actGadajStop", "actPasekWymowy",
                             "actGadanieOpcje", "actOpcjeGadanie"})
        ActionByName(QString::fromLatin1(name))->setVisible(speech);
    mniGadanie->menuAction()->setVisible(speech);
    ActionByName(QStringLiteral("actSpeechRecognition"))->setVisible(HasAppFeature(FeatureSpeechRecognition));
    ActionByName(QStringLiteral("actPomocOdmieniacz"))->setVisible(HasAppFeature(FeatureInflectionTool));
    for (const TGrammarRow& row : kGrammars)
        ActionByName(QString::fromLatin1(row.Name))->setVisible(product.ProductLanguages.test(size_t(row.Language)));
    const QString updater = product.UpdaterFile;
    ActionByName(QStringLiteral("actSprawdzAktualizacje"))
        ->setVisible(!updater.isEmpty() &&
                     QFileInfo(QDir(QCoreApplication::applicationDirPath()).filePath(updater)).isFile());

    // Enabled exactly when its command or window is there.
    const QHash<QString, bool> windows = {
        {QStringLiteral("actDodaj"), bool(ToolHooks.OpenUserDictEditor)},
        {QStringLiteral("actSlownikiUzytkownika"), bool(ToolHooks.OpenUserDictionaries)},
        {QStringLiteral("actSlownikiArchiwizacjaZapis"), bool(ToolHooks.BackupUserDictionaries)},
        {QStringLiteral("actSlownikiArchiwizacjaOdczyt"), bool(ToolHooks.BackupUserDictionaries)},
        {QStringLiteral("actArchiwumZdan"), bool(SideWindows.OpenSentenceArchive)},
        {QStringLiteral("actArchiwumZdanDodaj"), bool(SideWindows.AddSentencePair)},
        {QStringLiteral("actNarzedziaSprawdzPisownie"), bool(ToolHooks.CheckSpelling)},
        {QStringLiteral("actPisowniaOpcje"), bool(ToolHooks.SpellCheckOptions)},
        {QStringLiteral("actNarzedziaUsunZnaki"), bool(ToolHooks.RemoveLineBreaks)},
        {QStringLiteral("actSlowaNietlumaczone"), bool(SideWindows.OpenWordsNotTranslated)},
        {QStringLiteral("actPomocOdmieniacz"), bool(SideWindows.OpenInflection)},
        {QStringLiteral("actPomocInformacje"), bool(SideWindows.ShowAbout)},
        {QStringLiteral("actSlownik"), DictionaryWindow != nullptr},
    };
    for (QAction* action : m_tableActions) {
        bool enabled = action->property("hasCommand").toBool() && windows.value(action->objectName(), true);
        if (OptionsPageOfAction(action->objectName()) != 0) enabled = bool(ToolHooks.OpenOptionsPage);
        action->setEnabled(enabled && action->isVisible());
    }
    btnOpcje->setEnabled(bool(ToolHooks.OpenOptionsPage));
    if (TransSettings) {
        ActionByName(QStringLiteral("actFormatOdrebne"))->setChecked(TransSettings->SeparateFormat);
        ActionByName(QStringLiteral("actNarzedziaPodpowiedziWDymkach"))->setChecked(TransSettings->ShowDictionaryHints);
        ShowFormatToolbar(TransSettings->ToolbarFormat);
        tbrMain->setVisible(TransSettings->ToolbarTools);
        stbMain->setVisible(TransSettings->MainStateBar);
    }
    ShowSpeechToolbar(speech && TransSettings && TransSettings->ToolbarSpeech);
    updateConvertActions();
    SettleShortcuts();
    applyTableTexts();
    UpdateSpeechActions();
}

void TfrmMain::SettleShortcuts() {
    SettleActionShortcuts(m_tableActions);
}

void TfrmMain::applyTableTexts() {
    // Captions, and hints for the actions that take their caption as hint.
    for (QAction* action : m_tableActions) {
        const int id = action->property(kCaptionId).toInt();
        if (id == 0) continue;
        action->setText(text(id));
        action->setToolTip(WithoutAccessKey(text(id)));
    }
    for (const TGrammarRow& row : kGrammars) {
        ActionByName(QString::fromLatin1(row.Name))
            ->setText(QStringLiteral("%1 (%2)").arg(text(457), text(row.LanguageText)));
    }
    // The captions that follow an option.
    const TTransSettings* settings = TransSettings;
    const auto byOption = [this](const char* name, bool on, int whenOff, int whenOn) {
        QAction* action = ActionByName(QString::fromLatin1(name));
        action->setText(text(on ? whenOn : whenOff));
        action->setToolTip(WithoutAccessKey(action->text()));
    };
    byOption("actFormatPasek", settings && settings->ToolbarFormat, 353, 354);
    byOption("actPasekWymowy", settings && settings->ToolbarSpeech, 435, 436);
    byOption("actOpcjePaskiStanu", settings && settings->StateBars, 460, 459);
    byOption("actOpcjePasekStanuProgramu", settings ? settings->MainStateBar : true, 473, 472);
    byOption("actOpcjePasekNarz", settings ? settings->ToolbarTools : true, 462, 461);

    mniFormat->setTitle(text(351));
    mniSlowniki->setTitle(text(431));
    mniGadanie->setTitle(text(434));
    mniOpcje->setTitle(text(451));
    mniPomoc->setTitle(text(501));
    mniNarzedziaSlownikWOknie->setTitle(text(418));
    mniJezykInterfejsu->setTitle(text(470));
    const int guiLanguage = settings ? settings->GUILang : CurrentAppConst().DefaultGuiLanguage;
    for (QAction* item : mniJezykInterfejsu->actions()) {
        item->setText(item->data().toInt() == LanguageGerman ? QStringLiteral("Deutsch") : QStringLiteral("English"));
        item->setChecked(item->data().toInt() == guiLanguage);
    }
    btnTrybPracy->setToolTip(WithoutAccessKey(text(164)));
    btnOpcje->setToolTip(WithoutAccessKey(text(167)));
    applyFormatBarTexts();
    applyConvertTexts();
    UpdateViewActions();
    pmnTrybPracy->clear();
    if (settings) {
        for (int i = 0; i < int(settings->WorkModes.size()); ++i) {
            const TTrybRecord& mode = settings->WorkModes[size_t(i)];
            QAction* item = pmnTrybPracy->addAction(mode.Name);
            item->setData(i);
            item->setCheckable(true);
            item->setChecked(mode.Mode == settings->WorkMode);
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
