/*
 * Hands dictation its translation worker: a factory turns a run's edits, range and pair into a
 * configured translator thread, and the new dialog receives that factory.
 */
#include "translator/main/dictation_worker.h"

#include "foundation/settings/trans_settings.h"
#include "translator/main/translator_thread.h"

namespace wf {

TDictationWorkerFactory DictationWorkerFactory() {
    return [](const TDictationRun& run) -> std::unique_ptr<TBaseThread> {
        auto worker = std::make_unique<TTranslatorThread>();
        TTranslatorRunSetup setup;
        setup.SourceEdit = run.Source;
        setup.TargetEdit = run.Target;
        setup.OwnerForm = run.Owner;
        setup.Position = run.Position;
        setup.End = run.End;
        setup.StepMode = 0;
        setup.CopySourceAllowed = false;
        setup.AutoSaveAllowed = false;
        // Set up and given its pair before it is returned; it is not started here, so that is left
        // to the caller.
        worker->Configure(setup);
        worker->SetLanguagePair(run.Pair);
        return worker;
    };
}

TfrmSpeechRecognitionDialog* MakeSpeechRecognitionDialog() {
    if (!TransSettings) return nullptr;
    auto* dialog = new TfrmSpeechRecognitionDialog(*TransSettings);
    dialog->SetWorkerFactory(DictationWorkerFactory());
    return dialog;
}

} // namespace wf
