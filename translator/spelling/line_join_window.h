#pragma once

// The small modal window that joins the single line breaks of a text edit (text broken at every line)
// back into paragraphs, with its progress and an Abort button. The edits are worked out on the whole
// text first, then made in slices from a zero-time timer, all in one undo step; Abort keeps the joins made.

#include <QDialog>
#include <QList>

class QProgressBar;
class QPushButton;
class QTextEdit;
class QTimer;
class QWidget;

namespace wf {

struct TLineJoinEdit;

class TfrmSpellCheckOld : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSpellCheckOld(QWidget* parent = nullptr);
    ~TfrmSpellCheckOld() override;

    // Joins the single line breaks of the edit, modally. The range (positions of the edit's text) comes
    // back mapped onto the changed text.
    void RemoveLineBreaksInRange(QTextEdit* edit, int pair, int& start, int& end);
    void RemoveLineBreaks(QTextEdit* edit, int pair);
    // Starts the joining without the modal loop (tests wait for Finished).
    void Start(QTextEdit* edit, int pair);
    void SetTexts();
    // The range handed in, mapped through the joins made.
    int MappedPosition(int position) const;
    bool Running() const { return m_running; }

    // Edits made per slice.
    void SetSlice(int edits) { m_slice = edits; }

    void reject() override;

signals:
    void Finished();
    // After each slice of joins made.
    void SliceDone();

private:
    void followInterfaceLanguage();
    void Step();
    void Done();

    QTextEdit* m_edit = nullptr;
    QList<TLineJoinEdit>* m_edits = nullptr;
    int m_next = 0;
    int m_shift = 0;
    bool m_running = false;
    bool m_abort = false;
    QTimer* m_timer;
    int m_slice = 2000;
    QProgressBar* prbPisownia = nullptr;
    QWidget* pnlBottom = nullptr;
    QPushButton* btnPrzerwij = nullptr;
};

} // namespace wf
