#pragma once

// The windows the request dispatcher shows: the wait notice while the options and dictionaries load, the
// progress panel with its Abort button while a request runs, the pair dialog, the options dialog at a
// page and a message with an OK button. The server program puts its dialogs behind this interface; tests
// put a scripted stand-in. Every call comes on the main thread.

#include <QString>

#include <functional>

namespace wf {

class TCommDialogs {
public:
    virtual ~TCommDialogs() = default;

    // A notice without buttons, shown until HideWait.
    virtual void ShowWait(const QString& text) = 0;
    virtual void HideWait() = 0;

    // The progress panel of a request: the text, a progress bar and one button with the caption; a press
    // of the button calls onAbort. Shown until HideProgress.
    virtual void ShowProgress(const QString& text, const QString& abortCaption,
                              std::function<void()> onAbort) = 0;
    // The bar's range and position (start, total and position as the translation workers report them).
    virtual void SetProgressRange(int start, int total, int position) = 0;
    virtual void SetProgressPosition(int position) = 0;
    // Hides the panel and forgets its abort handler.
    virtual void HideProgress() = 0;

    // The pair dialog, preset with the pair (0: the translator's pair). True when the user confirmed it;
    // the chosen pair is then in pair. Modal.
    virtual bool ChoosePair(int& pair) = 0;

    // The options dialog at the page. True when the user confirmed it; guiLanguage is then the interface
    // language chosen there. Modal.
    virtual bool ShowOptionsPage(int page, int& guiLanguage) = 0;

    // A message with an OK button. Modal.
    virtual void ShowMessage(const QString& text) = 0;

    // Closes the pair or options dialog that is showing as its Cancel button would (the client that asked
    // for it went away); nothing when none is showing.
    virtual void CancelDialog() {}

    // The title the program's windows and task entries show.
    virtual void SetApplicationTitle(const QString& title) = 0;
};

} // namespace wf
