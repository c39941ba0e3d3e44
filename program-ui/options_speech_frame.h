#pragma once

// The speech page of the options: the voice, loudness and rate of the translator's speech component and a
// test of them. It edits the component itself, not the settings object: every change applies at once and
// survives a cancelled dialog; the component stores its values when the program ends. In programs without
// a speech component its load and apply steps change nothing.

#include "program-ui/option_widgets.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

namespace wf {

class TGadanie;
class TTransSettings;

class TfraOptionsSpeechTemplate : public TOptionsFrame {
    Q_OBJECT
public:
    explicit TfraOptionsSpeechTemplate(TTransSettings& settings, QWidget* parent = nullptr);

    // Fills the controls from the speech component.
    void LoadSettings() override;
    // The dialog confirms: the controls go to the component again.
    void SaveSettings() override { ApplySettings(); }
    void ApplySettings();
    void ArrangeControls() override;
    void ApplyLanguage();
    bool Updating() const { return m_updating; }

    void btnTestClick();
    void trbGlosnoscChange();

private:
    TTransSettings& m_settings;
    bool m_updating = false;

    // ---- parts (reached from outside by their object names) ----
    QWidget* pnlGadanie = nullptr;
    QGroupBox* gbxGadanie = nullptr;
    QLabel* lblGlos = nullptr;
    QComboBox* cmbGlos = nullptr;
    QLabel* lblGlosnosc = nullptr;
    QSlider* trbGlosnosc = nullptr;
    QLabel* lblSzybkosc = nullptr;
    QSlider* trbSzybkosc = nullptr;
    QLabel* lblFormat = nullptr;
    QComboBox* cmbFormat = nullptr;
    QPushButton* btnTest = nullptr;
    QLineEdit* edtTest = nullptr;
};

} // namespace wf
