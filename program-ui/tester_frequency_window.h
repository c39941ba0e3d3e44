#pragma once

// TfrmTesterFrequency: the unknown-word frequency window of test builds. It shows the tables of the test
// frequency table (the words the translations did not know, with their counts), drops the words the
// dictionaries know by now, clears and exports them, and loads and saves the table's file together with
// the tracking switch (bit 4 of the settings' diagnostic flags). Its texts are the tool's own Polish
// captions.

#include "program-ui/tool_window_prompts.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QPushButton;
class QTableWidget;

namespace wf {

class TDictionariesSubset;
class TFrequency;

class TfrmTesterFrequency : public QDialog {
    Q_OBJECT
public:
    explicit TfrmTesterFrequency(QWidget* parent = nullptr);
    ~TfrmTesterFrequency() override;

    // The tracking box from the settings; in test builds the table read from its file (empty when there
    // is none).
    void LoadFrequencyFile();
    // The tracking switch from the box; in test builds the table written to its file. False when the
    // file could not be written.
    bool SaveFrequencyFile();

    void cmbFreqChange();
    void btnSprawdzClick();
    void btnCzyscClick();
    void btnEksportClick();

    // The table shown; the test frequency table by default.
    void SetFrequency(TFrequency* frequency) { m_frequency = frequency; }
    // Ticks or clears the tracking box (saving stores it in the settings).
    void SetTracking(bool on);
    // The dictionaries Check asks, the question before clearing ("Na pewno?") and the export's file name
    // (not owned); null: subset 1 of the translator's pair, a message box and a save dialog.
    void SetPrompts(ToolWindowPrompts* prompts) { m_prompts = prompts; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    ToolWindowPrompts* m_prompts = nullptr;
    TFrequency* m_frequency = nullptr;
    void fillTableList();

    // ---- parts (reached from outside by their object names) ----
    QComboBox* cmbFreq = nullptr;
    QPushButton* btnSprawdz = nullptr;
    QPushButton* btnCzysc = nullptr;
    QTableWidget* sgrFreq = nullptr;
    QPushButton* btnEksport = nullptr;
    QCheckBox* chbFreqSledz = nullptr;
    QPushButton* btnOK = nullptr;
};

} // namespace wf
