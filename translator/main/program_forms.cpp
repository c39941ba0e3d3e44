#include "translator/main/program_forms.h"

#include "foundation/ui/ask_dialog.h"
#include "translator/main/dictation_worker.h"
#include "translator/main/dictionary_program.h"
#include "translator/main/intro_form.h"
#include "translator/main/main_form.h"
#include "translator/dictionary-window/user_dict_editor.h"
#include "translator/dictionary-window/user_dictionaries_backup.h"
#include "translator/dictionary-window/user_dictionaries_list.h"
#include "translator/dictionary-window/user_word_dialog.h"
#include "translator/main/working_mode_dialogs.h"
#include "translator/tools/options_dialog.h"
#include "translator/tools/html_file_dialogs.h"
#include "translator/tools/unit_conversion.h"
#include "translator/side-windows/about_box.h"
#include "translator/side-windows/inflection_window.h"
#include "translator/side-windows/sentence_archive_window.h"
#include "translator/side-windows/sentence_pair_dialog.h"
#include "translator/side-windows/side_windows.h"
#include "translator/side-windows/words_not_translated_window.h"
#include "translator/spelling/line_join_window.h"
#include "translator/spelling/spell_check_dialog.h"
#include "translator/main/translation_window.h"
#include "translator/dictionary-window/dictionary_window.h"
#include "dictionary/lookup/phrase_at_start.h"
#include "dictionary/lookup/main_dictionary.h"
#include "dictionary/lookup/reference_dictionary.h"
#include "dictionary/sets/dictionaries_sets.h"
#include "dictionary/sets/dictionaries_subset.h"
#include "dictionary/sets/dictionary_opening.h"
#include "foundation/product/language_pairs.h"
#include "foundation/settings/trans_settings.h"

#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <algorithm>

namespace wf {

TfrmMain* frmMain = nullptr;
TfrmIntro* frmIntro = nullptr;
TfrmAskDialog* frmAskDialog = nullptr;
TfrmHTMLEncodingDialog* frmHTMLEncodingDialog = nullptr;
TfrmTranslateHTMLFileDialog* frmTranslateHTMLFileDialog = nullptr;
TfrmSpellCheckOld* frmSpellCheckOld = nullptr;
TfrmSpellCheckNew* frmSpellCheckNew = nullptr;
TfrmExtDict* frmExtDict = nullptr;

namespace {

std::vector<QObject*>& createdForms() {
    static std::vector<QObject*> forms;
    return forms;
}

AskInterface* askStandIn = nullptr;
TDictionaryOpening* programOpening = nullptr;

// Loads the set of a pair's two languages (with the opening's wait message) unless it is loaded.
void openPairSet(int pair) {
    if (programOpening && pair > 0)
        programOpening->OpenDictionarySet(PairSourceLanguage(pair), PairTargetLanguage(pair), false, false, false);
}

} // namespace

int ProgramPhraseLengthAtStart(const QString& text, int pair) {
    if (pair <= 0) return 0;
    openPairSet(pair);
    TDictionariesSubset* subset = DictionariesSets().SubsetForPair(pair, 3);
    if (!subset) return 0;
    return MatchPhraseAtStart(subset->ReferenceDictionary.get(), subset->MainDictionary.get(), false, text,
                              subset->UserDictionary.get(), PairSourceLanguage(pair));
}

namespace {

// The ask dialog made on first use when the program's start-up has not made it (a window used alone).
TfrmAskDialog* askDialog() {
    if (!frmAskDialog) {
        frmAskDialog = new TfrmAskDialog();
        createdForms().push_back(frmAskDialog);
    }
    return frmAskDialog;
}

// The unit windows work on the settings object; without one (a window used alone) they are not made.
TfrmUnitConversion* unitConverter() {
    return TransSettings ? new TfrmUnitConversion(*TransSettings) : nullptr;
}

TfrmUnitConversionList* unitConversionList() {
    return TransSettings ? new TfrmUnitConversionList(*TransSettings) : nullptr;
}

// The program's windows and dialogs that the main window's commands open, for its current pair.
class TProgramTools final : public TMainWindowTools {
public:
    bool Offers(Tool) const override { return true; }
    void OpenOptionsPage(int page) override {
        if (!TransSettings) return;
        static QPointer<TfrmOptionsTrans> dialog;
        if (!dialog) dialog = new TfrmOptionsTrans(*TransSettings, frmMain);
        dialog->ShowPage(page);
        if (TransSettings && dialog) TransSettings->SetGuiLanguage(dialog->ChosenGuiLanguage());
    }
    void OpenUserDictEditor(int pair) override { UserDictEditor().Open(pair); }
    // Both reopen the sets through the program's opening, so a changed or restored dictionary is used at
    // once and not only at the next start.
    void OpenUserDictionaries(int pair) override {
        if (!TransSettings) return;
        TfrmUserDictionaries dialog(*TransSettings, programOpening, frmMain);
        dialog.Execute(pair);
    }
    void BackupUserDictionaries(int, bool save) override {
        if (!TransSettings) return;
        TfrmUserDictionariesBackup dialog(*TransSettings, programOpening, frmMain);
        dialog.Execute(save ? TfrmUserDictionariesBackup::ModeSave : TfrmUserDictionariesBackup::ModeRestore);
    }
    void CheckSpelling(TfraTranslationWindow& frame) override {
        if (frmSpellCheckNew && frame.redTop) frmSpellCheckNew->CheckEdit(frame.redTop, frame.Pair);
    }
    void SpellCheckOptions() override { TfrmSpellCheckOptions(frmMain).Execute(); }
    void RemoveLineBreaks(TfraTranslationWindow& frame) override {
        if (frmSpellCheckOld && frame.redTop) frmSpellCheckOld->RemoveLineBreaks(frame.redTop, frame.Pair);
    }
    void OpenSentenceArchive(int pair) override {
        if (frmSentenceArchive) frmSentenceArchive->Open(pair);
    }
    void OpenWordsNotTranslated(int pair) override {
        if (frmWordsNotTranslated) frmWordsNotTranslated->Open(pair);
    }
    void OpenInflection(int pair) override {
        if (frmInflectionGenerator) frmInflectionGenerator->Open(pair);
    }
    void ShowAbout() override {
        if (frmInfo) frmInfo->exec();
    }
    int AddSentencePair(int pair, const QString& sentence, const QString& translation) override {
        return frmSentenceArchiveAdd
                   ? frmSentenceArchiveAdd->Execute(pair, sentence, TfrmSentenceArchiveAdd::ModeNewSentence,
                                                    translation)
                   : int(QDialog::Rejected);
    }
};

// The main window opens the side windows and tools for its current pair through the program's set.
void connectSideWindows(TfrmMain& main) {
    static TProgramTools tools;
    if (frmSentenceArchive) frmSentenceArchive->Ask = &ProgramAsk();
    if (frmSpellCheckNew) frmSpellCheckNew->Ask = &ProgramAsk();
    // Joining the single line breaks of the tab's source before a translation.
    main.RemoveLineBreaksInRange = [](TfraTranslationWindow& frame, qint32& start, qint32& end) {
        if (!frmSpellCheckOld || !frame.redTop) return;
        int s = start, e = end;
        frmSpellCheckOld->RemoveLineBreaksInRange(frame.redTop, frame.Pair, s, e);
        start = s;
        end = e;
    };
    // The working modes' "Add" buttons ask for the word's translation in the user word dialog.
    SetUserDictAsk(&ProgramAsk());
    SetUserWordDialog([](int pair, const QString& word, QString& translation) {
        if (UserDictAddDialog().AddWord(pair, word) < 0) return false;
        translation = UserDictAddDialog().edtTlumaczenie->text();
        return true;
    });
    // The dictionary command and the phrase it looks up.
    if (frmExtDict) {
        main.DictionaryWindow = frmExtDict;
        frmExtDict->Ask = &ProgramAsk();
        frmExtDict->OpenDictionarySet = [](int source, int target) {
            if (programOpening) programOpening->OpenDictionarySet(source, target, false, false, false);
        };
        frmExtDict->ReloadDictionarySet = [](int source, int target) {
            if (programOpening) programOpening->OpenDictionarySet(source, target, false, true, false);
        };
    }
    main.PhraseLengthAtStart = ProgramPhraseLengthAtStart;
    main.SetTools(&tools);
}

} // namespace

const std::vector<TProgramFormEntry>& ProgramFormTable() {
    static const std::vector<TProgramFormEntry> table = {
        {"TfrmIntro", [] { return static_cast<QObject*>(frmIntro = new TfrmIntro()); }},
        {"TfrmOptionsTrans", nullptr},
        {"TfrmTranslateModeManual", [] { return static_cast<QObject*>(ProgramManualDialog()); }},
        {"TfrmAskDialog", [] { return static_cast<QObject*>(askDialog()); }},
        {"TfrmSentenceConfirmDialog", [] { return static_cast<QObject*>(ProgramSentenceConfirmDialog()); }},
        {"TfrmSpellCheckOld", [] { return static_cast<QObject*>(frmSpellCheckOld = new TfrmSpellCheckOld()); }},
        {"TfrmWordFrequency", nullptr},
        {"TfrmInfo", [] { return static_cast<QObject*>(MakeInfo()); }},
        {"TfrmFun", [] { return static_cast<QObject*>(MakeFun()); }},
        {"TfrmTranslateModePickSentence", [] { return static_cast<QObject*>(ProgramPickSentenceDialog()); }},
        {"TfrmTesterDialog", nullptr},
        {"TfrmProfileAdd", nullptr},
        {"TfrmDictSearchDialog", MakeDictionaryProgramSearchDialog},
        {"TfrmDictNotes", MakeDictionaryProgramNotes},
        {"TfrmOptionsExtDict", nullptr},
        {"TfrmDictSpecialOutput", nullptr},
        {"TfrmTester", nullptr},
        {"TfrmSpellCheckNew", [] { return static_cast<QObject*>(frmSpellCheckNew = new TfrmSpellCheckNew()); }},
        {"TfrmUnitConversion", [] { return static_cast<QObject*>(frmUnitConversion = unitConverter()); }},
        {"TfrmSpellCheckOptions", nullptr},
        {"TfrmSentenceArchive", [] { return static_cast<QObject*>(MakeSentenceArchive()); }},
        {"TfrmSentenceArchiveAdd", [] { return static_cast<QObject*>(MakeSentenceArchiveAdd()); }},
        {"TfrmUserDictionaries", nullptr},
        {"TfrmUserDictionariesAdd", nullptr},
        {"TfrmWordsNotTranslated", [] { return static_cast<QObject*>(MakeWordsNotTranslated()); }},
        {"TfrmFindTextDialog", nullptr},
        {"TfrmReplaceTextDialog", nullptr},
        {"TfrmInflectionGenerator", [] { return static_cast<QObject*>(MakeInflectionGenerator()); }},
        {"TfrmTesterFrequency", nullptr},
        {"TfrmUserDictionariesBackup", nullptr},
        {"TfrmUserDict", nullptr},
        {"TfrmUserDictAdd", nullptr},
        {"TdmTrans", nullptr},
        {"TfrmTranslateModeTable", [] { return static_cast<QObject*>(ProgramMeaningTable()); }},
        {"TfrmSpeechRecognitionDialog", [] { return static_cast<QObject*>(MakeSpeechRecognitionDialog()); }},
        {"TfrmOBWInputBox", nullptr},
        {"TfrmHTMLEncodingDialog",
         [] { return static_cast<QObject*>(frmHTMLEncodingDialog = new TfrmHTMLEncodingDialog()); }},
        {"TfrmTranslateHTMLFileDialog", [] { return static_cast<QObject*>(ProgramHtmlFileDialog(nullptr)); }},
        {"TfrmUnitConversionList", [] { return static_cast<QObject*>(frmUnitConversionList = unitConversionList()); }},
        {"TfrmUserDictExport", nullptr},
        {"TdmTransDialogs", nullptr},
    };
    return table;
}

void CreateProgramForms() {
    // The dictionary window beside the main window: made first, freed last.
    if (TransSettings && !frmExtDict) {
        frmExtDict = new TfrmExtDict();
        createdForms().push_back(frmExtDict);
    }
    for (const TProgramFormEntry& entry : ProgramFormTable()) {
        if (!entry.Create) continue;
        QObject* form = entry.Create();
        auto& forms = createdForms();
        if (form && std::find(forms.begin(), forms.end(), form) == forms.end()) forms.push_back(form);
    }
    if (frmMain) {
        connectSideWindows(*frmMain);
        frmMain->updateTableActions();
    }
}

void DestroyProgramForms() {
    if (frmMain && frmExtDict && frmMain->DictionaryWindow == frmExtDict) frmMain->DictionaryWindow = nullptr;
    auto& forms = createdForms();
    while (!forms.empty()) {
        QObject* form = forms.back();
        forms.pop_back();
        delete form;
    }
    frmIntro = nullptr;
    frmAskDialog = nullptr;
    frmHTMLEncodingDialog = nullptr;
    frmTranslateHTMLFileDialog = nullptr;
    frmUnitConversion = nullptr;
    frmUnitConversionList = nullptr;
    frmSpellCheckOld = nullptr;
    frmSpellCheckNew = nullptr;
    frmExtDict = nullptr;
    ForgetSideWindows();
    SetUserWordDialog(nullptr);
    SetUserDictAsk(nullptr);
}

void SetProgramDictionaryOpening(TDictionaryOpening* opening) {
    programOpening = opening;
}

TDictionaryOpening* ProgramDictionaryOpening() {
    return programOpening;
}

TfrmAskDialog* ProgramAskDialog() {
    return askStandIn ? nullptr : askDialog();
}

TfrmTranslateHTMLFileDialog* ProgramHtmlFileDialog(QWidget* owner) {
    if (!frmTranslateHTMLFileDialog) {
        frmTranslateHTMLFileDialog = new TfrmTranslateHTMLFileDialog();
        createdForms().push_back(frmTranslateHTMLFileDialog);
    }
    if (owner) {
        // Centred on the window that asks.
        const QRect frame = owner->window()->frameGeometry();
        frmTranslateHTMLFileDialog->adjustSize();
        frmTranslateHTMLFileDialog->move(frame.center() - frmTranslateHTMLFileDialog->rect().center());
    }
    return frmTranslateHTMLFileDialog;
}

AskInterface& ProgramAsk() {
    if (askStandIn) return *askStandIn;
    return *askDialog();
}

void SetProgramAsk(AskInterface* ask) {
    askStandIn = ask;
}

int AskOver(QWidget* owner, const QString& text, int kind, bool checkBox) {
    if (askStandIn) return askStandIn->AskUser(text, kind, AskAlignLeft, checkBox, false);
    return askDialog()->Ask(owner, text, kind, AskAlignLeft, checkBox, false);
}

} // namespace wf
