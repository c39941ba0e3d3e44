// Scenes of the batch translator WrenfieldFile: its window in the middle of a batch (two files done, the
// third being translated, two waiting), in both interface languages.

#include "scene_registry.h"

#include "engine/workers/trans_threads.h"
#include "file-translator/ui/file_translator_window.h"
#include "foundation/language/language_table.h"
#include "foundation/product/language_pairs.h"
#include "foundation/product/product_record.h"
#include "foundation/product/program_modes.h"
#include "foundation/settings/trans_settings.h"
#include "platform/registry_store.h"
#include "program-ui/pair_factories.h"
#include "tests/form_parts.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <memory>

namespace wf::shots::file_translator_ui_scenes {

namespace {

using namespace Qt::StringLiterals;

// What the program's start-up makes before its window, once for every scene of this file: the settings
// in a store of their own (the user's are never touched) and the analysers.
// The settings object is the file's own, put in place for each of its scenes.
QString prepareProgram() {
    static QTemporaryDir folder;
    static TTransSettings* settings = nullptr;
    static const bool prepared = [] {
        qputenv("XDG_DATA_HOME", folder.filePath(u"share"_s).toLocal8Bit());
        setRegistryStore(std::make_shared<MemoryRegistryStore>());
        InstallAppConst();
        TransSettings = nullptr;
        CreateTransSettings();
        settings = TransSettings;
        TransSettings->SetDefaults(ProgramModeFileTranslator, {});
        InstallTranslatorPairFactories();
        return true;
    }();
    (void)prepared;
    TransSettings = settings;
    return folder.path();
}

QString writeDocument(const QString& folder, const QString& name, int paragraphs) {
    QDir().mkpath(folder);
    QFile file(folder + u'/' + name);
    if (file.open(QIODevice::WriteOnly)) {
        for (int i = 0; i < paragraphs; ++i)
            file.write("The committee will meet again next week to discuss the annual budget.\n");
    }
    return file.fileName();
}

std::unique_ptr<QWidget> midBatch(int interfaceLanguage) {
    const QString documents = prepareProgram() + u"/Documents"_s;
    auto list = std::make_shared<TListaPlikow>();
    auto window = std::make_unique<TfrmMainFileTrans>(*list);
    // The list lives as long as the window.
    QObject::connect(window.get(), &QObject::destroyed, [list] {});
    TransSettings->LoadAll(false);
    TransSettings->RemoveTranslated = false;
    window->ApplySettings();
    TransSettings->SetGuiLanguage(interfaceLanguage);
    window->resize(900, 340);
    window->show();

    TFileTranslatorController& controller = window->Controller();
    controller.SetRemoveTranslated(false);
    controller.SetAskIfOverwrite(false);
    window->AddFiles({writeDocument(documents, u"annual-report.txt"_s, 3),
                      writeDocument(documents, u"minutes.rtf"_s, 2),
                      writeDocument(documents, u"press-release.txt"_s, 400),
                      writeDocument(documents + u"/Letters"_s, u"offer.txt"_s, 20),
                      writeDocument(documents + u"/Letters"_s, u"reply.txt"_s, 20)});
    controller.SetCurrentPair(EncodeLanguagePair(LanguageGerman, LanguageEnglish));
    controller.SetPairOfEntries({4});
    window->RefreshList();
    window->TranslateFiles(TranslateKindAll);
    // Held in the middle of the third file.
    QDeadlineTimer deadline(60000);
    while (controller.Busy() && controller.CurrentIndex() < 2 && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    // About half of it done.
    QProgressBar* progress = testing::FormPart<QProgressBar>(window, "prbPostep");
    while (controller.Busy() && (progress->maximum() < 400 || progress->value() < 200) &&
           !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    if (TCustomTransThread2* worker = controller.CurrentWorker()) worker->Suspend();
    testing::FormPart<QTreeWidget>(window, "lsvMain")->topLevelItem(2)->setSelected(true);
    return window;
}

const WindowSceneRegistration midBatchEnglish(u"file-translator-batch-en"_s,
                                              u"WrenfieldFile in the middle of a batch, English interface"_s,
                                              [] { return midBatch(LanguageEnglish); });
const WindowSceneRegistration midBatchGerman(u"file-translator-batch-de"_s,
                                             u"WrenfieldFile in the middle of a batch, German interface"_s,
                                             [] { return midBatch(LanguageGerman); });

} // namespace

} // namespace wf::shots::file_translator_ui_scenes
