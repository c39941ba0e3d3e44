#pragma once

// What the main window's commands open outside it: the side windows (sentence archive, words not
// translated, inflection, about box, the sentence-pair dialog), the options dialog, the user dictionaries
// and the spelling tools. The program that made them hands one set to the window (TfrmMain::SetTools); a
// command whose window the set does not offer stays disabled.

#include <QString>

#include <optional>

class QFont;

namespace wf {

class TfraTranslationWindow;

class TMainWindowTools {
public:
    enum class Tool {
        OptionsPage,
        UserDictionaries,
        UserDictEditor,
        BackupUserDictionaries,
        CheckSpelling,
        SpellCheckOptions,
        RemoveLineBreaks,
        SentenceArchive,
        WordsNotTranslated,
        Inflection,
        About,
        SentencePair,
    };

    virtual ~TMainWindowTools() = default;

    // Whether the set offers the tool; the window calls only the tools offered.
    virtual bool Offers(Tool tool) const = 0;
    // The options dialog on a page (0: the current one).
    virtual void OpenOptionsPage(int page) = 0;
    virtual void OpenUserDictionaries(int pair) = 0;
    virtual void OpenUserDictEditor(int pair) = 0;
    virtual void BackupUserDictionaries(int pair, bool save) = 0;
    // The spell check of a tab's source, its options, and joining the source's single line breaks.
    virtual void CheckSpelling(TfraTranslationWindow& frame) = 0;
    virtual void SpellCheckOptions() = 0;
    virtual void RemoveLineBreaks(TfraTranslationWindow& frame) = 0;
    // The side windows of a pair, and the about box.
    virtual void OpenSentenceArchive(int pair) = 0;
    virtual void OpenWordsNotTranslated(int pair) = 0;
    virtual void OpenInflection(int pair) = 0;
    virtual void ShowAbout() = 0;
    // The sentence-pair dialog for a tab's selected source and translation; its modal result.
    virtual int AddSentencePair(int pair, const QString& sentence, const QString& translation) = 0;
    // Asks for a font starting from the given one: whether one was chosen, or nothing to let the window
    // ask with the font dialog.
    virtual std::optional<bool> ChooseFont(QFont& font) {
        (void)font;
        return std::nullopt;
    }
};

} // namespace wf
