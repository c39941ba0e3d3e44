// The test menu of the main window, offered only by test builds with the test tools: the two display
// switches of the translation code and comments, the tester windows, the word-frequency analysis of the
// source, the picture size, reloading dictionaries, and the comparison of a folder of translations with
// the output of an earlier run.

#include "dictionary/sets/dictionary_opening.h"
#include "foundation/language/language_table.h"
#include "foundation/product/language_pairs.h"
#include "foundation/product/product_record.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/ui/rich_text_files.h"
#include "platform/rich_text_view.h"
#include "translator/dictionary-window/dictionary_window.h"
#include "translator/main/main_form.h"
#include "translator/main/program_forms.h"
#include "translator/main/translation_window.h"
#include "translator/main/translator_thread.h"
#include "program-ui/tester_frequency_window.h"
#include "program-ui/tester_windows.h"
#include "program-ui/word_frequency_window.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace wf {

namespace {

constexpr quint8 ShowCodeBit = 0x01;
constexpr quint8 ShowCommentsBit = 0x02;

bool TestMenuOffered() {
    return HasTestFeature(TestFeatureTestTools);
}

void SetBit(quint8& flags, quint8 bit, bool on) {
    flags = on ? quint8(flags | bit) : quint8(flags & ~bit);
}

// The folder of a file chosen in it; empty for none.
QString FolderOfChoice(const QString& fileName) {
    if (fileName.isEmpty()) return {};
    const QFileInfo info(fileName);
    return info.isDir() ? info.absoluteFilePath() : info.absolutePath();
}

bool SameUtf8Text(const QString& first, const QString& second) {
    QFile a(first), b(second);
    if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly)) return false;
    auto text = [](QFile& file) {
        QString t = QString::fromUtf8(file.readAll());
        if (t.startsWith(QChar(0xFEFF))) t.remove(0, 1);
        return t;
    };
    return text(a) == text(b);
}

} // namespace

void TfrmMain::createTestActions() {
    mniTesty = new QMenu(this);
    mniTesty->setObjectName(u"mniTesty"_s);
    auto add = [this](const char* name, bool checkable, void (TfrmMain::*execute)()) {
        auto* action = new QAction(this);
        action->setObjectName(QString::fromLatin1(name));
        action->setCheckable(checkable);
        connect(action, &QAction::triggered, this, [this, execute] { (this->*execute)(); });
        mniTesty->addAction(action);
        addAction(action);
        return action;
    };
    actTestyPokazujKod = add("actTestyPokazujKod", true, &TfrmMain::actTestyPokazujKodExecute);
    actTestyPokazujKomentarze =
        add("actTestyPokazujKomentarze", true, &TfrmMain::actTestyPokazujKomentarzeExecute);
    mniTesty->addSeparator();
    actTestyOpcjeTestowe = add("actTestyOpcjeTestowe", false, &TfrmMain::actTestyOpcjeTestoweExecute);
    actTestyFrekwencja = add("actTestyFrekwencja", false, &TfrmMain::actTestyFrekwencjaExecute);
    actTestyAnalizaFrekwencyjna =
        add("actTestyAnalizaFrekwencyjna", false, &TfrmMain::actTestyAnalizaFrekwencyjnaExecute);
    mniTesty->addSeparator();
    actTestyPrzeladujSlowniki = add("actTestyPrzeladujSlowniki", false, &TfrmMain::actTestyPrzeladujSlownikiExecute);
    actTestyZaladujWszystkieSlowniki =
        add("actTestyZaladujWszystkieSlowniki", false, &TfrmMain::actTestyZaladujWszystkieSlownikiExecute);
    mniTesty->addSeparator();
    actTestyRozmiarSkrinowy = add("actTestyRozmiarSkrinowy", false, &TfrmMain::actTestyRozmiarSkrinowyExecute);
    mniTestyPorownanieTlumaczen =
        add("mniTestyPorownanieTlumaczen", false, &TfrmMain::mniTestyPorownanieTlumaczenClick);
    mnuMain->insertMenu(mniPomoc->menuAction(), mniTesty);
    applyTestTexts();
    updateTestActions();
}

// The menu is a developer's tool: its captions are not translated.
void TfrmMain::applyTestTexts() {
    if (!mniTesty) return;
    mniTesty->setTitle(u"Testy"_s);
    actTestyPokazujKod->setText(u"Pokazuj &kod tłumaczenia"_s);
    actTestyPokazujKomentarze->setText(u"Pokazuj ko&mentarze"_s);
    actTestyOpcjeTestowe->setText(u"&Opcje testowe..."_s);
    actTestyFrekwencja->setText(u"&Frekwencja nieznanych słów..."_s);
    actTestyAnalizaFrekwencyjna->setText(u"&Analiza frekwencyjna..."_s);
    actTestyPrzeladujSlowniki->setText(u"&Przeładuj słowniki"_s);
    actTestyZaladujWszystkieSlowniki->setText(u"&Załaduj wszystkie słowniki"_s);
    actTestyRozmiarSkrinowy->setText(u"&Rozmiar do zrzutów ekranu (790 x 560)"_s);
    mniTestyPorownanieTlumaczen->setText(u"Porównanie &tłumaczeń..."_s);
}

void TfrmMain::updateTestActions() {
    if (!mniTesty) return;
    const bool offered = TestMenuOffered();
    mniTesty->menuAction()->setVisible(offered);
    mniTesty->menuAction()->setEnabled(offered);
    for (QAction* action : mniTesty->actions()) {
        if (action->isSeparator()) continue;
        action->setVisible(offered);
        action->setEnabled(offered);
    }
}

TfrmTesterFrequency& TfrmMain::testerFrequency() {
    if (!frmTesterFrequency) {
        frmTesterFrequency = new TfrmTesterFrequency(this);
        frmTesterFrequency->SetFrequency(&TestFrequency());
    }
    return *frmTesterFrequency;
}

TfrmTester& TfrmMain::tester() {
    if (!frmTester) frmTester = new TfrmTester(this);
    return *frmTester;
}

void TfrmMain::applyTestFields(TTranslatorRunSetup& setup) {
    if (!CurrentAppConst().TestBuild || !TransSettings) return;
    const int mode = TransSettings->WorkMode;
    const quint8 flags = TransSettings->DiagnosticFlags;
    const bool tools = TestMenuOffered();
    setup.WordAlignment = (tools && (flags & 0x08)) || mode == 18;
    // The same switch asks for the code display; a run that shows codes keeps no safety files.
    if (setup.WordAlignment && setup.CodeDisplayLevel == 0) setup.CodeDisplayLevel = 1;
    setup.AutoSaveAllowed = setup.AutoSaveAllowed && setup.CodeDisplayLevel == 0;
    setup.TestWorkMode = mode >= 16 && mode <= 19;
    setup.ShowPhrases = tools && TransSettings->DiagnosticShowPhrases;
    setup.ShowWordCodes = tools && (flags & ShowCodeBit);
    setup.ShowCodesAfterParagraph = tools && (flags & ShowCommentsBit);
    setup.TesterFrequency = &TestFrequency();
    if (frmTester) {
        setup.TesterUnknownMark = frmTester->UnknownMark();
        setup.TesterPrefixMark = frmTester->PrefixMark();
        setup.TesterOtherMark = frmTester->OtherMark();
    }
    if (mode != 17) return;
    // Only the marked range is translated: the dialog has no cancel, its fields are read however it closes.
    TfrmTesterDialog dialog(this);
    m_system->ShowTesterDialog(dialog);
    setup.StartMark = dialog.StartMark();
    setup.EndMark = dialog.EndMark();
    setup.UntranslatedMark = dialog.UntranslatedMark();
    setup.EndMarkAtLineEnd = dialog.EndMarkAtLineEnd();
    setup.Reinitialise = dialog.Reinitialise();
}

void TfrmMain::LoadTestOptions() {
    if (!TestMenuOffered() || !TransSettings || !mniTesty) return;
    actTestyPokazujKod->setChecked(TransSettings->DiagnosticFlags & ShowCodeBit);
    actTestyPokazujKomentarze->setChecked(TransSettings->DiagnosticFlags & ShowCommentsBit);
    testerFrequency().LoadFrequencyFile();
}

void TfrmMain::StoreTestOptions() {
    if (!TestMenuOffered() || !TransSettings || !mniTesty) return;
    SetBit(TransSettings->DiagnosticFlags, ShowCodeBit, actTestyPokazujKod->isChecked());
    SetBit(TransSettings->DiagnosticFlags, ShowCommentsBit, actTestyPokazujKomentarze->isChecked());
    // The tracking box shows the settings' bit since the options were loaded, so saving keeps it.
    testerFrequency().SetTracking(TransSettings->DiagnosticFlags & 0x10);
    testerFrequency().SaveFrequencyFile();
}

// The action's own trigger has already inverted the check mark.
void TfrmMain::actTestyPokazujKodExecute() {
    StoreTestOptions();
}

void TfrmMain::actTestyPokazujKomentarzeExecute() {
    StoreTestOptions();
}

void TfrmMain::actTestyOpcjeTestoweExecute() {
    if (!m_system->OpenTester()) tester().exec();
}

void TfrmMain::actTestyFrekwencjaExecute() {
    if (!m_system->OpenTesterFrequency()) testerFrequency().exec();
}

void TfrmMain::actTestyAnalizaFrekwencyjnaExecute() {
    RunGuardedTabCommand([this](TfraTranslationWindow& frame) {
        m_system->AnalyseFrequencies(this, frame.pair(), &frame.SourceView());
    });
}

void TfrmMain::actTestyRozmiarSkrinowyExecute() {
    showNormal();
    resize(790, 560);
}

TfrmExtDict* TfrmMain::dictionaryWindowForReload() {
    auto* window = dynamic_cast<TfrmExtDict*>(DictionaryWindow);
    return window ? window : frmExtDict;
}

// The dictionary window lets go of its subset while the sets are freed under it and takes its pair's
// subset again afterwards (opening the pair again when the work left it closed).
void TfrmMain::withDictionarySetsFreed(const std::function<void()>& work) {
    TfrmExtDict* window = dictionaryWindowForReload();
    const int pair = window ? window->ReleaseLanguagePair() : 0;
    work();
    if (!window) return;
    // A subset the window took again meanwhile may be of a set freed since.
    const int meanwhile = window->ReleaseLanguagePair();
    if (const int shown = pair > 0 ? pair : meanwhile; shown > 0) window->SelectLanguagePair(shown);
}

void TfrmMain::actTestyZaladujWszystkieSlownikiExecute() {
    // Loading every pair frees every set at the end: never under a running translation.
    if (!ConfirmStopTranslation()) return;
    // The rest waits for the end of the run the user agreed to stop.
    m_runs->WhenIdle(this, [this] {
        withDictionarySetsFreed(
            [this] { m_system->LoadAllDictionaries(CurrentFrame ? int(CurrentFrame->pair()) : -1); });
        ShowMessage(u"Wczytano wszystkie słowniki!"_s);
    });
}

void TfrmMain::actTestyPrzeladujSlownikiExecute() {
    if (!ConfirmStopTranslation()) return;
    // The rest waits for the end of the run the user agreed to stop.
    m_runs->WhenIdle(this, [this] {
        if (!CurrentFrame) return;
        const int pair = CurrentFrame->pair();
        withDictionarySetsFreed([this, pair] { m_system->ReloadPairDictionaries(pair); });
        ShowMessage(u"Słowniki przeładowano!"_s);
    });
}

QString TfrmMain::chooseComparisonFolder(const QString& title, bool save) {
    return FolderOfChoice(m_system->ChooseFolderFile(this, title, save));
}

void TfrmMain::mniTestyPorownanieTlumaczenClick() {
    if (!TransSettings || !CurrentFrame) return;
    if (!ConfirmStopTranslation()) return;
    // The rest waits for the end of the run the user agreed to stop.
    m_runs->WhenIdle(this, [this] {
        if (!TransSettings || !CurrentFrame) return;
        // Each run searches only the pair's own dictionaries, so that outputs do not depend on other pairs.
        TransSettings->UseExtraDictionaries = false;
        StopRequested = false;
        const QString inputs = chooseComparisonFolder(u"Wskaż katalog z tekstami wejściowymi"_s, false);
        const QString outputs = inputs.isEmpty()
                                    ? QString()
                                    : chooseComparisonFolder(u"Wskaż katalog z tekstami wyjściowymi"_s, true);
        if (!inputs.isEmpty() && !outputs.isEmpty()) {
            QString compared =
                chooseComparisonFolder(u"Wskaż katalog z tekstami języków do porównania"_s, false);
            if (compared.isEmpty()) compared = inputs;
            // Each run starts from closed dictionaries.
            withDictionarySetsFreed([&] { compareTranslations(inputs, outputs, compared); });
        }
        // Back on whatever ended the runs: a stop or a failed run included.
        if (TransSettings) TransSettings->UseExtraDictionaries = true;
        ShowMessage(u"OK!"_s);
    });
}

void TfrmMain::compareTranslations(const QString& inputs, const QString& outputs, const QString& compared) {
    const QDir inputDir(inputs), outputDir(outputs), comparedDir(compared);
    for (int i = 0; i < LanguageCount && !StopRequested; ++i) {
        const QString input = inputDir.filePath(LangConsts(i).Code2);
        if (!QFileInfo(input).isFile() || !CurrentFrame) continue;
        LoadEditFromFile(&CurrentFrame->SourceView(), input, 5, QString(), false, i);
        for (int j = 0; j < LanguageCount && !StopRequested; ++j) {
            if (!QFileInfo(comparedDir.filePath(LangConsts(j).Code2)).isFile()) continue;
            const int pair = EncodeLanguagePair(i, j);
            if (pair == 0 || !IsLanguagePairEnabled(pair, true) || !CurrentFrame) continue;
            if (TDictionaryOpening* opening = ProgramDictionaryOpening()) {
                // The dictionary window may have taken a subset again since (the tab shows its words).
                if (TfrmExtDict* window = dictionaryWindowForReload()) window->ReleaseLanguagePair();
                opening->CloseAllDictionaries();
            }
            if (CurrentFrame->pair() != pair && !ChangeTabPair(pair)) continue;
            CurrentFrame->targetEditor()->clear();
            actTlumaczExecute();
            m_runs->WaitUntilIdle();
            if (StopRequested || !CurrentFrame) break;

            const QString output = outputDir.filePath(GetLanguagePairCode(pair));
            RichTextView* target = &CurrentFrame->TargetView();
            if (QFileInfo::exists(output)) {
                const QString fresh = output + u"-new"_s;
                QFile::remove(fresh);
                QFile::remove(output + u"-new-error"_s);
                SaveEditToFileInEncoding(target, fresh, 5, QString(), 0);
                if (!SameUtf8Text(output, fresh)) QFile::rename(fresh, output + u"-new-error"_s);
            } else {
                SaveEditToFileInEncoding(target, output, 5, QString(), 0);
            }
        }
    }
}

} // namespace wf
