#pragma once

// The prompts of a tool window answered by a test's functions; a prompt without one gives no answer, so
// the window uses its own default.

#include "program-ui/tool_window_prompts.h"

#include <functional>

namespace wf::testing {

class FunctionPrompts : public ToolWindowPrompts {
public:
    std::function<QString()> OpenFile;
    std::function<QString()> SaveFile;
    std::function<bool(const QString& question)> YesNo;
    std::function<void(const QString& text)> Message;
    std::function<TDictionariesSubset*()> Subset;
    std::function<void(int sourceLanguage, int targetLanguage)> OpenSet;

    std::optional<QString> AskOpenFile() override {
        return OpenFile ? std::optional(OpenFile()) : std::nullopt;
    }
    std::optional<QString> AskSaveFile() override {
        return SaveFile ? std::optional(SaveFile()) : std::nullopt;
    }
    std::optional<bool> AskYesNo(const QString& question) override {
        return YesNo ? std::optional(YesNo(question)) : std::nullopt;
    }
    bool ShowMessage(const QString& text) override {
        if (Message) Message(text);
        return bool(Message);
    }
    TDictionariesSubset* Dictionaries() override { return Subset ? Subset() : nullptr; }
    bool OpenDictionarySet(int sourceLanguage, int targetLanguage) override {
        if (OpenSet) OpenSet(sourceLanguage, targetLanguage);
        return bool(OpenSet);
    }
};

} // namespace wf::testing
