#pragma once

// What a tool window (the testers' windows, the word frequency analysis) asks of the user and of the
// program around it: file names, a confirmation, its closing message, the dictionaries it works on and
// the loading of a pair's dictionaries. A window without prompts, or a prompt that gives no answer
// (nullopt, false, null), uses the window's own dialog or default; tests put in their own.

#include <QString>

#include <optional>

namespace wf {

class TDictionariesSubset;

class ToolWindowPrompts {
public:
    virtual ~ToolWindowPrompts() = default;
    // The file a list is read from or saved to (empty when the user cancels).
    virtual std::optional<QString> AskOpenFile() { return std::nullopt; }
    virtual std::optional<QString> AskSaveFile() { return std::nullopt; }
    // Yes or no to a question of the window.
    virtual std::optional<bool> AskYesNo(const QString& /*question*/) { return std::nullopt; }
    // Shows a message of the window; false: the window shows it itself.
    virtual bool ShowMessage(const QString& /*text*/) { return false; }
    // The dictionaries the checks use; null: subset 1 of the translator's pair.
    virtual TDictionariesSubset* Dictionaries() { return nullptr; }
    // Loads a pair's dictionary set (behind the wait message); false: the sets are used as they are.
    virtual bool OpenDictionarySet(int /*sourceLanguage*/, int /*targetLanguage*/) { return false; }
};

} // namespace wf
