#pragma once

// Questions to the user from code that has no windows of its own: the program installs its ask dialog
// behind this interface, tests a scripted stand-in.

#include <QList>
#include <QString>

namespace wf {

// Results of a question.
inline constexpr int AskResultYes = 6; // also the OK of kind 0
inline constexpr int AskResultNo = 7;
inline constexpr int AskResultCancel = 2;

// Kinds of question.
inline constexpr int AskKindOk = 0;          // one OK button, modal
inline constexpr int AskKindYesNo = 1;       // modal
inline constexpr int AskKindYesNoCancel = 2; // modal
inline constexpr int AskKindWait = 3;        // no button, stays shown until hidden, returns 0 at once
inline constexpr int AskKindAbort = 4;       // one Abort button, stays shown, returns 0 at once

// Label alignment.
inline constexpr int AskAlignLeft = 0;
inline constexpr int AskAlignRight = 1;
inline constexpr int AskAlignCentre = 2;

// The result Esc or closing the window gives for a kind: that of its cancel button (0 for kind 3).
int AskCancelResult(int kind);

class AskInterface {
public:
    virtual ~AskInterface() = default;
    // The modal result for kinds 0-2, 0 for kinds 3 and 4.
    virtual int AskUser(const QString& text, int kind, int alignment, bool checkBox, bool progressBar) = 0;
    // The state of the do-not-show-again box after the last modal question.
    virtual bool IsDontShowAgainChecked() const = 0;
    // Hides a question of kind 3 or 4.
    virtual void HideQuestion() = 0;
    // Set when the Abort button of kind 4 was pressed; cleared by the next question.
    virtual bool StopRequested() const = 0;
};

// Answers from a script, in order; a question beyond the script gets its kind's cancel result. Every
// question is recorded.
class ScriptedAsk : public AskInterface {
public:
    struct Question {
        QString text;
        int kind;
        int alignment;
        bool checkBox;
        bool progressBar;
    };

    explicit ScriptedAsk(QList<int> answers = {}, bool dontShowAgain = false)
        : m_answers(std::move(answers)), m_dontShowAgain(dontShowAgain) {}

    int AskUser(const QString& text, int kind, int alignment, bool checkBox, bool progressBar) override;
    bool IsDontShowAgainChecked() const override { return m_dontShowAgain; }
    void HideQuestion() override { m_shown = false; }
    bool StopRequested() const override { return m_stop; }

    // Presses Abort on a shown kind-4 question.
    void PressAbort();
    bool IsShown() const { return m_shown; }
    const QList<Question>& Questions() const { return m_questions; }

private:
    QList<int> m_answers;
    QList<Question> m_questions;
    bool m_dontShowAgain;
    bool m_shown = false;
    bool m_stop = false;
};

} // namespace wf
