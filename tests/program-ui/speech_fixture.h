#pragma once

// A scripted speech engine installed as the program's, made by the speech component on its first use.

#include "platform/speech_engine.h"

#include <memory>

namespace wf::testing {

class FakeSpeechInstaller {
public:
    FakeSpeechInstaller() {
        InstallSpeechEngineFactory([this]() -> std::unique_ptr<SpeechEngine> {
            auto made = std::make_unique<FakeSpeechEngine>(script);
            engine = made.get();
            ++engines;
            return made;
        });
        script.VoiceList = {{QStringLiteral("en"), QStringLiteral("English (Great Britain)")},
                            {QStringLiteral("en-us"), QStringLiteral("English (America)")},
                            {QStringLiteral("de"), QStringLiteral("German")}};
        script.CurrentVoice = QStringLiteral("en");
    }
    ~FakeSpeechInstaller() { InstallSpeechEngineFactory(nullptr); }
    FakeSpeechInstaller(const FakeSpeechInstaller&) = delete;
    FakeSpeechInstaller& operator=(const FakeSpeechInstaller&) = delete;

    // What the engine starts with (copied when it is made).
    FakeSpeechEngine script;
    // The engine made, null before.
    FakeSpeechEngine* engine = nullptr;
    int engines = 0;
};

} // namespace wf::testing
