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
        // Joining the single line breaks of a range of the source before a run (the question about
        // broken lines is asked only when offered).
        RemoveLineBreaksInRange,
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
    // Removes the single line ends of the source range [start, end) and moves the bounds with the text.
    virtual void RemoveLineBreaksInRange(TfraTranslationWindow& frame, qint32& start, qint32& end) {
        (void)frame;
        (void)start;
        (void)end;
    }
    // The side windows of a pair, and the about box.
    virtual void OpenSentenceArchive(int pair) = 0;
    virtual void OpenWordsNotTranslated(int pair) = 0;
    virtual void OpenInflection(int pair) = 0;
    virtual void ShowAbout() = 0;
    // The sentence-pair dialog for a tab's selected source and translation; its modal result.
    virtual int AddSentencePair(int pair, const QString& sentence, const QString& translation) = 0;
    // The length of the longest dictionary phrase at the start of a text for a pair, 0 when none (then
    // the dictionary command looks the text up to its first blank).
    virtual int PhraseLengthAtStart(const QString& text, int pair) {
        (void)text;
        (void)pair;
        return 0;
    }
    // Asks for a font starting from the given one: whether one was chosen, or nothing to let the window
    // ask with the font dialog.
    virtual std::optional<bool> ChooseFont(QFont& font) {
        (void)font;
        return std::nullopt;
    }
};

} // namespace wf
