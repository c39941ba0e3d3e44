#pragma once

// The dictation window of the translator and the worker its translations run on.

#include "program-ui/speech_recognition_dialog.h"

namespace wf {

// The translator's worker for a dictation run: the range of the input appended to the output in the run's
// pair, with no tracking lists, no source copies and no safety files, continuous and not interactive.
TDictationWorkerFactory DictationWorkerFactory();
// The window over the settings object with that worker (null without a settings object).
TfrmSpeechRecognitionDialog* MakeSpeechRecognitionDialog();

} // namespace wf
