#pragma once

// TfrmTranslationPairDialog: the plug-in server asks with it for the direction of translation when a
// request comes without one. A combo box of the settings' pairs, each with its small picture, and OK and
// Cancel. Before each showing the box is filled again and the pair preset: the dialog's pair when it is
// not 0, otherwise the translator's pair; nothing is selected when that pair is not in the list, and OK
// stays disabled while nothing is selected.

#include <QDialog>
#include <QIcon>

#include <vector>

class QPushButton;

namespace wf {

class TMCoPImageComboBox;

class TfrmTranslationPairDialog : public QDialog {
    Q_OBJECT
public:
    explicit TfrmTranslationPairDialog(QWidget* parent = nullptr);

    // The pair: set by the caller before showing, by the dialog after OK (0 after creation).
    quint8 Pair() const { return m_pair; }
    void SetPair(quint8 pair) { m_pair = pair; }

    // Fills, shows modally; true on OK, the chosen pair then in Pair. Otherwise Pair stays.
    bool Execute();
    // The steps before the showing: captions, the pairs, the preset.
    void Fill();

    // The pair number of the selected item (0 when none).
    int SelectedPair() const;

private:
    void updateButtons();

    std::vector<QIcon> m_images;
    quint8 m_pair = 0;

    // ---- parts (reached from outside by their object names) ----
    TMCoPImageComboBox* cmbLanguagePair = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
};

} // namespace wf
