#include "translator/main/dictation_worker.h"

#include "foundation/settings/trans_settings.h"
#include "translator/main/translator_thread.h"

namespace wf {

TDictationWorkerFactory DictationWorkerFactory() {
    return [](const TDictationRun& run) -> std::unique_ptr<TBaseThread> {
        auto worker = std::make_unique<TTranslatorThread>();
        worker->SourceEdit = run.Source;
        worker->TargetEdit = run.Target;
        worker->OwnerForm = run.Owner;
        worker->SetLanguagePair(run.Pair);
        worker->SourceTrack = nullptr;
        worker->TargetTrack = nullptr;
        worker->Position = run.Position;
        worker->End = run.End;
        worker->StepMode = 0;
        worker->CopySourceAllowed = false;
        worker->AutoSaveAllowed = false;
        return worker;
    };
}

TfrmSpeechRecognitionDialog* MakeSpeechRecognitionDialog() {
    if (!TransSettings) return nullptr;
    auto* dialog = new TfrmSpeechRecognitionDialog(*TransSettings);
    dialog->WorkerFactory = DictationWorkerFactory();
    return dialog;
}

} // namespace wf
