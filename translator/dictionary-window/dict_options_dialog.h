#pragma once

// The configuration dialog of the dictionary program: interface language, printout contents, application
// behaviour, update checks, history length, the colours of the article, the keyboard mappings, the global
// hot keys and speech. Everything lives in the settings object; the dialog stores it only when applied.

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
    // After applying: render the dictionary window's article again.
    std::function<void()> RefreshArticle;
    // Picks a colour starting at the given one; false when cancelled (a colour dialog unless set).
    std::function<bool(QColor& colour)> ChooseColour;

    QTabWidget* pgcKonfiguracja;
    QWidget* tabOpcje;
    TRadioGroup* rdgJezyk;
    QGroupBox* gbxDrukowanie;
    QCheckBox* chbDrukujHaslo;
    QCheckBox* chbDrukujNotatki;
    QGroupBox* gbxAplikacja;
    QCheckBox* chbUruchamiajPrzyStarcie;
    QCheckBox* chbMinimalizujDoTraya;
    QCheckBox* chbPrzechodzeniePrzezKlik;
    QCheckBox* chbNotatkiPodHaslem;
    QCheckBox* chbSprawdzajAktualizacje;
    QSpinBox* edtSprawdzajAktualizacje;
    QLabel* lblSprawdzajAktualizacje;
    QLabel* lblHistoria;
    QSpinBox* edtHistoria;

    QWidget* tabKolory;
    QGroupBox* gbxKolory;
    // Headword, part of speech, gender, other grammar, translation, background (the buttons' tags 1-6).
    std::array<QLabel*, 6> lblKolory{};
    std::array<QPushButton*, 6> btnKolory{};
    QLabel* lblKolorHaslo;
    QLabel* lblKolorGramCzescMowy;
    QLabel* lblKolorGramRodzaj;
    QLabel* lblKolorGramInne;
    QLabel* lblKolorOdpowiednik;
    QLabel* lblKolorTlo;

    QWidget* tabKlawiatura;
    TfraOptionsKeyboardTemplate* fraKeyboard;

    QWidget* tabHotKey;
    QGroupBox* gbxHotKey;
    QCheckBox* chbHotKeyWlacz;
    QCheckBox* chbHotKeyOsobny;
    QLabel* lblHotKey;
    QLineEdit* edtHotKey;
    QLineEdit* edtHotKey2;
    QLabel* lblHotkeyPara1;
    QLabel* lblHotkeyPara2;
    QCheckBox* chbHotKeyAktywujOkno;
    QCheckBox* chbHotKeyZawszeOtwierajOkno;
    QCheckBox* chbHotKeyMinimalizujAktywneOkno;

    QWidget* tabGadanie;
    TfraOptionsSpeechTemplate* fraSpeech;

    QPushButton* btnZatwierdz;
    QPushButton* btnAnuluj;

    void chbHotKeyWlaczClick();
    // A key pressed in a hot-key edit (1 or 2 by the edit).
    void edtHotKeyKeyDown(QLineEdit* edit, int virtualKey, int shiftState);
    // A "..." button of the colours page (tag 1-6).
    void btnKolorClick(int tag);
    void btnZatwierdzClick();

    // The colour of a sample label: its text colour, and every label's background.
    QColor LabelTextColour(int tag) const;
    QColor LabelBackground(int tag) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createOptionsPage();
    void createColoursPage();
    void createHotKeyPage();
    void setLabelColours(int tag, const QColor& text, const QColor& background);
    void message(const QString& text);
    QString text(int id) const;

    TTransSettings& m_settings;
    int m_chosenGuiLanguage = 0;
    std::array<QColor, 6> m_textColours{};
    QColor m_background;
    AskInterface* m_ask = nullptr;
    TfrmAskDialog* m_ownAsk = nullptr;
};

} // namespace wf
