#pragma once

// The configuration dialog of the dictionary program: interface language, printout contents, application
// behaviour, update checks, history length, the colours of the article, the keyboard mappings, the global
// hot keys and speech. Everything lives in the settings object; the dialog stores it only when applied.

#include "foundation/product/gui_text_ids.h"

#include <QColor>
#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace wf {

class AskInterface;
class TRadioGroup;
class TTransSettings;
class TfraOptionsKeyboardTemplate;
class TfraOptionsSpeechTemplate;
class TfrmAskDialog;

class TfrmOptionsExtDict : public QDialog {
    Q_OBJECT
public:
    // Registers the settings listeners only in the dictionary program.
    explicit TfrmOptionsExtDict(TTransSettings& settings, QWidget* parent = nullptr);
    ~TfrmOptionsExtDict() override;

    // Activates the first page, loads the values and runs the dialog modally.
    int Execute();
    // The values of the settings into the controls (every time the dialog is shown).
    void LoadFromSettings();
    // The controls into the settings, in the order the options depend on each other.
    void SaveToSettings();
    // After the options are read: one column per interface language, the speech page per the product.
    void ArrangeForOptions();
    void ApplyLanguage();
    // The current hot-key texts into the two edits.
    void ShowHotKeys();
    // The interface language chosen at the last apply (the caller sets it).
    int ChosenGuiLanguage() const { return m_chosenGuiLanguage; }
    // Whether the speech page is offered.
    bool SpeechPageShown() const;

    void SetAsk(AskInterface* ask) { m_ask = ask; }
    // Picks a colour starting at the given one; false when cancelled (a colour dialog unless set).
    void SetColourChooser(std::function<bool(QColor& colour)> chooser) {
        m_chooseColour = std::move(chooser);
    }

    // The colour of a sample label (tag 1-6: headword, part of speech, gender, other grammar, translation,
    // background): its text colour, and every label's background.
    QColor LabelTextColour(int tag) const;
    QColor LabelBackground(int tag) const;

signals:
    // The options were applied: the dictionary window renders its article again.
    void applied();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void chbHotKeyWlaczClick();
    // A key pressed in a hot-key edit (1 or 2 by the edit).
    void edtHotKeyKeyDown(QLineEdit* edit, int virtualKey, int shiftState);
    // A "..." button of the colours page (tag 1-6).
    void btnKolorClick(int tag);
    void btnZatwierdzClick();

    void createOptionsPage();
    void createColoursPage();
    void createHotKeyPage();
    void setLabelColours(int tag, const QColor& text, const QColor& background);
    void message(const QString& text);
    QString text(TGuiText id) const;

    QTabWidget* pgcKonfiguracja = nullptr;
    QWidget* tabOpcje = nullptr;
    TRadioGroup* rdgJezyk = nullptr;
    QGroupBox* gbxDrukowanie = nullptr;
    QCheckBox* chbDrukujHaslo = nullptr;
    QCheckBox* chbDrukujNotatki = nullptr;
    QGroupBox* gbxAplikacja = nullptr;
    QCheckBox* chbUruchamiajPrzyStarcie = nullptr;
    QCheckBox* chbMinimalizujDoTraya = nullptr;
    QCheckBox* chbPrzechodzeniePrzezKlik = nullptr;
    QCheckBox* chbNotatkiPodHaslem = nullptr;
    QCheckBox* chbSprawdzajAktualizacje = nullptr;
    QSpinBox* edtSprawdzajAktualizacje = nullptr;
    QLabel* lblSprawdzajAktualizacje = nullptr;
    QLabel* lblHistoria = nullptr;
    QSpinBox* edtHistoria = nullptr;

    QWidget* tabKolory = nullptr;
    QGroupBox* gbxKolory = nullptr;
    // Headword, part of speech, gender, other grammar, translation, background (the buttons' tags 1-6).
    std::array<QLabel*, 6> lblKolory{};
    std::array<QPushButton*, 6> btnKolory{};
    QLabel* lblKolorHaslo = nullptr;
    QLabel* lblKolorGramCzescMowy = nullptr;
    QLabel* lblKolorGramRodzaj = nullptr;
    QLabel* lblKolorGramInne = nullptr;
    QLabel* lblKolorOdpowiednik = nullptr;
    QLabel* lblKolorTlo = nullptr;

    QWidget* tabKlawiatura = nullptr;
    TfraOptionsKeyboardTemplate* fraKeyboard = nullptr;

    QWidget* tabHotKey = nullptr;
    QGroupBox* gbxHotKey = nullptr;
    QCheckBox* chbHotKeyWlacz = nullptr;
    QCheckBox* chbHotKeyOsobny = nullptr;
    QLabel* lblHotKey = nullptr;
    QLineEdit* edtHotKey = nullptr;
    QLineEdit* edtHotKey2 = nullptr;
    QLabel* lblHotkeyPara1 = nullptr;
    QLabel* lblHotkeyPara2 = nullptr;
    QCheckBox* chbHotKeyAktywujOkno = nullptr;
    QCheckBox* chbHotKeyZawszeOtwierajOkno = nullptr;
    QCheckBox* chbHotKeyMinimalizujAktywneOkno = nullptr;

    QWidget* tabGadanie = nullptr;
    TfraOptionsSpeechTemplate* fraSpeech = nullptr;

    QPushButton* btnZatwierdz = nullptr;
    QPushButton* btnAnuluj = nullptr;

    TTransSettings& m_settings;
    int m_chosenGuiLanguage = 0;
    std::array<QColor, 6> m_textColours{};
    QColor m_background;
    AskInterface* m_ask = nullptr;
    TfrmAskDialog* m_ownAsk = nullptr;
    std::function<bool(QColor& colour)> m_chooseColour;
};

} // namespace wf
