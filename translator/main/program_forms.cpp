/*
 * Makes the program's windows from an ordered table, connects them to the main window and takes
 * them down again. CreateProgramForms needs the settings object and the main window to exist; it
 * runs the makers, records the forms in the shared list and then hands the main window one static
 * tools object. Commands of the main window reach the side windows and dialogs through that
 * object, which tests the global pointers at the time of each call. DestroyProgramForms empties
 * the list from its end and clears the pointers and callbacks.
 */
#include "translator/main/program_forms.h"

#include "foundation/ui/ask_dialog.h"
#include "translator/main/dictation_worker.h"
#include "translator/main/dictionary_program.h"
#include "program-ui/intro_form.h"
#include "translator/main/main_form.h"
#include "translator/dictionary-window/user_dict_editor.h"
#include "translator/dictionary-window/user_dictionaries_backup.h"
#include "translator/dictionary-window/user_dictionaries_list.h"
#include "translator/dictionary-window/user_word_dialog.h"
#include "translator/main/working_mode_dialogs.h"
#include "program-ui/options_dialog.h"
#include "program-ui/html_file_dialogs.h"
#include "program-ui/unit_conversion.h"
#include "program-ui/about_box.h"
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

// Start-up makes it before CreateProgramForms and deletes it before DestroyProgramForms, which
// leaves this pointer alone.
TfrmMain* frmMain = nullptr;
TfrmSpellCheckOld* frmSpellCheckOld = nullptr;
TfrmSpellCheckNew* frmSpellCheckNew = nullptr;
TfrmExtDict* frmExtDict = nullptr;

namespace {

// Loads the set of a pair's two languages (with the opening's wait message) unless it is loaded.
void openPairSet(int pair) {
    // Without an opening nothing is loaded, and the caller works with whatever set is already
    // there.
    TDictionaryOpening* opening = ProgramDictionaryOpening();
    if (opening && pair > 0)
        opening->OpenDictionarySet(PairSourceLanguage(pair), PairTargetLanguage(pair), false, false, false);
}

} // namespace

// The result 0 covers three cases alike: no pair, no subset for the pair, and no phrase at the
// start of the text.
int ProgramPhraseLengthAtStart(const QString& text, int pair) {
    if (pair <= 0) return 0;
    openPairSet(pair);
    TDictionariesSubset* subset = DictionariesSets().SubsetForPair(pair, 3);
    if (!subset) return 0;
    // The dictionaries are only lent for this call; the subset keeps them.
    return MatchPhraseAtStart(subset->ReferenceDictionary.get(), subset->MainDictionary.get(), false, text,
                              subset->UserDictionary.get(), PairSourceLanguage(pair));
}

namespace {

// The unit windows work on the settings object; without one (a window used alone) they are not made.
TfrmUnitConversion* unitConverter() {
    // A null result travels through the table's maker to CreateProgramForms, which then records no
    // form.
    return TransSettings ? new TfrmUnitConversion(*TransSettings) : nullptr;
}

TfrmUnitConversionList* unitConversionList() {
    return TransSettings ? new TfrmUnitConversionList(*TransSettings) : nullptr;
}

// The program's windows and dialogs that the main window's commands open, for its current pair.
class TProgramTools final : public TMainWindowTools {
public:
    // Every tool is offered, whether or not its window was made; the methods below test for that
    // themselves.
    bool Offers(Tool) const override { return true; }
    void OpenOptionsPage(int page) override {
        if (!TransSettings) return;
        // One dialog serves all calls. The QPointer becomes null when the dialog is destroyed, so
        // the next call makes a new one instead of using a dangling pointer.
        static QPointer<TfrmOptionsTrans> dialog;
        if (!dialog) dialog = new TfrmOptionsTrans(*TransSettings, frmMain);
        dialog->ShowPage(page);
        // Both pointers are tested again, since either may have gone while the page was up. The
        // language is taken over only after ShowPage has returned.
        if (TransSettings && dialog) TransSettings->SetGuiLanguage(dialog->ChosenGuiLanguage());
    }
    void OpenUserDictEditor(int pair) override { UserDictEditor().Open(pair); }
    // Both reopen the sets through the program's opening, so a changed or restored dictionary is used at
    // once and not only at the next start.
    void OpenUserDictionaries(int pair) override {
        if (!TransSettings) return;
        // Built on the stack for each call, so it starts from the current settings and is gone
        // when Execute returns.
        TfrmUserDictionaries dialog(*TransSettings, ProgramDictionaryOpening(), frmMain);
        dialog.Execute(pair);
    }
    void BackupUserDictionaries(int, bool save) override {
        if (!TransSettings) return;
        // The pair plays no part here; only the flag matters, and it chooses between saving and
        // restoring.
        TfrmUserDictionariesBackup dialog(*TransSettings, ProgramDictionaryOpening(), frmMain);
        dialog.Execute(save ? TfrmUserDictionariesBackup::ModeSave : TfrmUserDictionariesBackup::ModeRestore);
    }
    void CheckSpelling(TfraTranslationWindow& frame) override {
        if (frmSpellCheckNew && frame.sourceEditor())
            frmSpellCheckNew->CheckEdit(frame.sourceEditor(), frame.pair());
    }
    void SpellCheckOptions() override { TfrmSpellCheckOptions(frmMain).Execute(); }
    void RemoveLineBreaks(TfraTranslationWindow& frame) override {
        if (frmSpellCheckOld && frame.sourceEditor())
            frmSpellCheckOld->RemoveLineBreaks(frame.sourceEditor(), frame.pair());
    }
    // Joining the single line breaks of the tab's source before a translation.
    void RemoveLineBreaksInRange(TfraTranslationWindow& frame, qint32& start, qint32& end) override {
        if (!frmSpellCheckOld || !frame.sourceEditor()) return;
        // The bounds pass through local copies and are written back after the call. When the
        // return above is taken, the caller's range stays as it was.
        int s = start, e = end;
        frmSpellCheckOld->RemoveLineBreaksInRange(frame.sourceEditor(), frame.pair(), s, e);
        start = s;
        end = e;
    }
    // The dictionary command's phrase.
    int PhraseLengthAtStart(const QString& text, int pair) override {
        return ProgramPhraseLengthAtStart(text, pair);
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
        // Without the dialog the answer is Rejected, so the caller sees the same result as for a
        // cancelled one.
        return frmSentenceArchiveAdd
                   ? frmSentenceArchiveAdd->Execute(pair, sentence, TfrmSentenceArchiveAdd::ModeNewSentence,
                                                    translation)
                   : int(QDialog::Rejected);
    }
};

// The main window opens the side windows and tools for its current pair through the program's set.
void connectSideWindows(TfrmMain& main) {
    // Static because the main window is given its address at the end of this function; a local
    // object would be gone by the time a command used it.
    static TProgramTools tools;
    if (frmSentenceArchive) frmSentenceArchive->SetAsk(&ProgramAsk());
    if (frmSpellCheckNew) frmSpellCheckNew->SetAsk(&ProgramAsk());
    // The working modes' "Add" buttons ask for the word's translation in the user word dialog.
    SetUserDictAsk(&ProgramAsk());
    // A negative result from AddWord means that no word was added: the callback returns false and
    // leaves the translation untouched. Otherwise the text is read from the same dialog just after
    // it closes.
    SetUserWordDialog([](int pair, const QString& word, QString& translation) {
        if (UserDictAddDialog().AddWord(pair, word) < 0) return false;
        translation = UserDictAddDialog().Translation();
        return true;
    });
    // The dictionary command and the phrase it looks up.
    if (frmExtDict) {
        main.SetDictionaryWindow(frmExtDict);
        frmExtDict->SetAsk(&ProgramAsk());
        // Wired once however often the main window is made over the same dictionary window.
        QObject::disconnect(frmExtDict, &TfrmExtDict::openDictionarySetRequested, nullptr, nullptr);
        // Null for receiver and slot drops every connection of the signal, not just the one made
        // here. A listener connected elsewhere survives only if it is added after this point.
        QObject::disconnect(frmExtDict, &TfrmExtDict::reloadDictionarySetRequested, nullptr, nullptr);
        // The window is also the context object, so the connection ends with it. The opening is
        // fetched anew at each signal because it can be null by then.
        QObject::connect(
            frmExtDict, &TfrmExtDict::openDictionarySetRequested, frmExtDict, [](int source, int target) {
                if (ProgramDictionaryOpening())
                    ProgramDictionaryOpening()->OpenDictionarySet(source, target, false, false, false);
            });
        // Differs from the handler above only in the fourth argument, which is true for a reload.
        QObject::connect(
            frmExtDict, &TfrmExtDict::reloadDictionarySetRequested, frmExtDict, [](int source, int target) {
                if (ProgramDictionaryOpening())
                    ProgramDictionaryOpening()->OpenDictionarySet(source, target, false, true, false);
            });
    }
    // Comes last, so the ask objects and callbacks the tools rely on are in place before a command
    // can reach them.
    main.SetTools(&tools);
}

} // namespace

const std::vector<TProgramFormEntry>& ProgramFormTable() {
    // Built at the first call and kept. The makers run only when CreateProgramForms calls them, in
    // this order, so a maker sees the settings and the globals as the entries above have left
    // them. Several assign a global while creating; calling such a maker again overwrites that
    // pointer, while the earlier form stays in the list of forms made. Create is a plain function
    // pointer, so the lambdas cannot capture anything.
    static const std::vector<TProgramFormEntry> table = {
        {"TfrmIntro", [] { return static_cast<QObject*>(frmIntro = new TfrmIntro()); }},
        {"TfrmOptionsTrans", nullptr},
        {"TfrmTranslateModeManual", [] { return static_cast<QObject*>(ProgramManualDialog()); }},
        {"TfrmAskDialog", [] { return static_cast<QObject*>(ProgramMadeAskDialog()); }},
        {"TfrmSentenceConfirmDialog", [] { return static_cast<QObject*>(ProgramSentenceConfirmDialog()); }},
        {"TfrmSpellCheckOld",
         [] { return static_cast<QObject*>(frmSpellCheckOld = new TfrmSpellCheckOld()); }},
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
        {"TfrmSpellCheckNew",
         [] { return static_cast<QObject*>(frmSpellCheckNew = new TfrmSpellCheckNew()); }},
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
        {"TfrmUnitConversionList",
         [] { return static_cast<QObject*>(frmUnitConversionList = unitConversionList()); }},
        {"TfrmUserDictExport", nullptr},
        {"TdmTransDialogs", nullptr},
    };
    return table;
}

void CreateProgramForms() {
    // The dictionary window beside the main window: made first, freed last.
    if (TransSettings && !frmExtDict) {
        // Entered at the front of the list, which is why the deletion from the back reaches it
        // after the forms of the table.
        frmExtDict = new TfrmExtDict();
        ProgramFormsMade().push_back(frmExtDict);
    }
    for (const TProgramFormEntry& entry : ProgramFormTable()) {
        if (!entry.Create) continue;
        QObject* form = entry.Create();
        auto& forms = ProgramFormsMade();
        // A maker may return an object that is already listed. Recording it twice would make
        // DestroyProgramForms delete it twice, and a null form is left out as well.
        if (form && std::find(forms.begin(), forms.end(), form) == forms.end()) forms.push_back(form);
    }
    if (frmMain) {
        // Has to follow the loop: it passes over windows whose pointers are still null, so an
        // earlier call would leave the sentence archive and the spell check without their ask
        // object.
        connectSideWindows(*frmMain);
        frmMain->updateTableActions();
    }
}

void DestroyProgramForms() {
    // The main window, if it still exists, has to let go of the dictionary window before that is
    // deleted below.
    if (frmMain && frmExtDict && frmMain->dictionaryWindow() == frmExtDict)
        frmMain->SetDictionaryWindow(nullptr);
    auto& forms = ProgramFormsMade();
    while (!forms.empty()) {
        // The last form made goes first: a list of dictionary window, intro and info box is freed
        // as info box, intro, dictionary window. Each form leaves the list before its deletion,
        // and the size is read again on each round, so the loop still ends properly if a
        // destructor changes the list.
        QObject* form = forms.back();
        forms.pop_back();
        delete form;
    }
    // Deleting a form does not clear these plain pointers. They are set to null so that later
    // tests see the windows as gone, and so that CreateProgramForms, which makes the dictionary
    // window only when its pointer is null, can make it again.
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
    // Withdraws the callback and the ask object that connectSideWindows registered, so the working
    // modes no longer reach for a dialog after the forms are gone.
    SetUserWordDialog(nullptr);
    SetUserDictAsk(nullptr);
}

} // namespace wf
