#pragma once

// TfrmOBWInputBox: a small modal box that edits one text in the source language of a pair (the
// special-letter shortcuts type that language's letters), such as a headword the user-dictionary editor
// renames.

#include <QDialog>

#include <functional>

class QLineEdit;
class QPushButton;

namespace wf {

class TTransSettings;

class TfrmOBWInputBox : public QDialog {
    Q_OBJECT
public:
    explicit TfrmOBWInputBox(TTransSettings& settings, QWidget* parent = nullptr);

    // Shows the text selected in the edit. The edit's text is copied back whatever the answer; true only
    // for OK, and callers use the text only then.
    bool InputText(int pair, QString& text);

    void ApplyLanguage();

    // Runs the box instead of exec when set (tests); null: exec.
    void SetModalRun(std::function<int(QDialog* dialog)> run) { m_modalRun = std::move(run); }
    bool HasModalRun() const { return bool(m_modalRun); }

private:
    TTransSettings& m_settings;
    std::function<int(QDialog* dialog)> m_modalRun;
    QLineEdit* edtText = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
};

} // namespace wf
