#pragma once

// TfrmOptionsTrans, the options dialog of the translating programs (the translator, program mode 1; the
// plug-in server, mode 3; the file translator, mode 7). A list of pages on the left, a title strip with
// the page's icon and caption, the pages on top of each other, and Apply and Cancel at the bottom. It
// edits only the settings object (the update-check values excepted, which go to the store at once); the
// settings object writes the options when it saves. Created once and hidden between uses: every showing
// loads all controls again, so nothing of a cancelled showing survives.

#include "program-ui/option_bindings.h"

#include "foundation/product/product_record.h"

#include <QDialog>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;

namespace wf {

class AskInterface;
class TCheckListBox;
class TJezyki;
class TOptionsFrame;
class TRadioGroup;
class TTransSettings;
class TdlgFontStyle;
class TfrmAskDialog;
class TfrmProfileAdd;
class TfraOptionsKeyboardTemplate;
class TfraOptionsSpeechTemplate;

// The options pages.
namespace options_page {
inline constexpr int WorkMode = 1;
inline constexpr int KindOfText = 2;
inline constexpr int Translation = 3;
inline constexpr int PreferencesOther = 4; // the plug-in server's and file translator's preferences
inline constexpr int Preferences = 5;
inline constexpr int GrammarEnglish = 6;
inline constexpr int GrammarGerman = 7;
inline constexpr int GrammarFrench = 8;
inline constexpr int GrammarItalian = 9;
inline constexpr int GrammarSpanish = 10;
inline constexpr int GrammarRussian = 11;
inline constexpr int GrammarPolish = 12;
inline constexpr int Keyboard = 13;
inline constexpr int HotKey = 14;
inline constexpr int Speech = 15;
inline constexpr int Count = 15;
} // namespace options_page

// The pages a program lists, in ascending order: a page is listed by the program mode, the languages of
// the offered pairs and the product record (its first language set and its speech feature).
std::vector<int> ListedOptionPages(int programMode, const TJezyki& offeredLanguages,
                                   const TOBWAppConst& record);

// A hot key's display text ("Ctrl+Alt+K") back to its virtual key and shift state; false (and key 0) for
// an empty or unknown text.
bool ShortCutFromText(const QString& text, int& virtualKey, int& shiftState);

class TfrmOptionsTrans : public QDialog {
    Q_OBJECT
public:
    explicit TfrmOptionsTrans(TTransSettings& settings, QWidget* parent = nullptr);
    ~TfrmOptionsTrans() override;

    // Shows the dialog on the page and returns when it is closed; while it is visible only switches the
    // page. A page of 0 or less stands for the current page.
    void ShowPage(int page);
    // Switches to the page without showing the dialog (ShowPage's steps before the modal run).
    void SelectPage(int page);
    // The interface language chosen at the last confirm (the caller applies it).
    int ChosenGuiLanguage() const { return m_chosenGuiLanguage; }
    int CurrentPage() const { return m_currentPage; }
    // The page numbers of the page list, in its order.
    const std::vector<int>& PageNumbers() const { return m_pageNumbers; }
    QWidget* PagePanel(int page) const;

    // Questions and messages go here (the dialog's own ask dialog unless another is set).
    void SetAsk(AskInterface* ask) { m_ask = ask; }
    const TOptionBinder& Binder() const { return *m_binder; }

    // Shows the stored hot keys again in the hot-key edits (a hot key pressed while an edit has the focus).
    void ShowHotKeys();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildPageList();
    QString GetPageCaption(int page) const;
    void ArrangeForMode();
    void ApplyLanguage();
    void LoadFromSettings();
    void SaveToSettings();
    void FillProfileList();
    void StoreChosenProfiles();

    // ---- the form ----
    QWidget* pnlList;
    QListWidget* lsbOptions;
    QWidget* pnlRight;
    QWidget* pnlTitle;
    QLabel* imgOption;
    QLabel* lblTitle;
    QStackedWidget* pnlOptions;
    QWidget* Panel2;
    QPushButton* btnZatwierdz;
    QPushButton* btnAnuluj;
    TdlgFontStyle* dlgCzcionka;
    TfrmProfileAdd* frmProfileAdd;

    // ---- pages ----
    QWidget* pnlMode;
    QWidget* pnlTopic;
    QWidget* pnlTranslation;
    QWidget* pnlTranslationInt;
    QWidget* pnlSettings;
    QWidget* pnlGrammarEn;
    QWidget* pnlGrammarDe;
    QWidget* pnlGrammarFr;
    QWidget* pnlGrammarIt;
    QWidget* pnlGrammarEs;
    QWidget* pnlGrammarRu;
    QWidget* pnlGrammarPl;
    QWidget* pnlKeyboard;
    QWidget* pnlHotkey;
    QWidget* pnlSpeech;

    // ---- frames ----
    TfraOptionsKeyboardTemplate* fraKeyboard;
    TOptionsFrame* fraGrammarRu;
    TOptionsFrame* fraGrammarEs;
    TOptionsFrame* fraGrammarPl;
    TfraOptionsSpeechTemplate* fraSpeech;

    // ---- work mode ----
    TRadioGroup* rdgTrybPracy;
    TRadioGroup* rdgTrybTlum;
    QCheckBox* chbUzywajAutokorekty;

    // ---- kind of text ----
    QGroupBox* gbxRodzajTekstu;
    TCheckListBox* lsbRodzajTekstu;
    QPushButton* btnProfilDodaj;
    QPushButton* btnProfilModyfikuj;
    QPushButton* btnProfilUsun;
    QCheckBox* chbRodzajTekstuAuto;

    // ---- hot key ----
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
    QLabel* lblHotKeyNacisk;
    QRadioButton* rdbHotKeySlownik;
    QRadioButton* rdbHotKeyTlumacz;
    QCheckBox* chbHotKeyTlumaczUsun;
    QCheckBox* chbHotKeyTlumaczOdRazu;

    // ---- bound controls the dialog's own code works with ----
    QGroupBox* gbxGUILang;
    QComboBox* cmbGUILang;
    QGroupBox* grbInne;
    QCheckBox* chbFrBezAkcentowDuze;
    QCheckBox* chbFrBezAkcentowMale;
    QCheckBox* chbFrWlaczRozroznianieA;
    QCheckBox* chbWszystkieSlowniki;
    QCheckBox* chbSprawdzajAktualizacje;
    QSpinBox* updSprawdzajAktualizacje;

    // ---- event handlers ----
    void btnZatwierdzClick();
    void btnAnulujClick();
    void lsbOptionsClick();
    void rdgTrybTlumClick();
    void chbRodzajTekstuAutoClick();
    void lsbRodzajTekstuClick();
    void btnProfilDodajClick();
    void btnProfilModyfikujClick();
    void btnProfilUsunClick();
    // A key pressed in a hot-key edit (virtual key and shift state); the key never reaches the edit.
    void edtHotKeyKeyDown(QLineEdit* edit, int virtualKey, int shiftState);
    void chbHotKeyWlaczClick();
    void btnKolorClick(const TOptionBinding& row);
    void chbFrBezAkcentowMaleClick();
    void chbFrBezAkcentowDuzeClick();

    void createForm();
    void createWorkModePage();
    void createKindOfTextPage();
    void createHotKeyPage();
    void arrangeFrames();
    void captionOwnPages();
    void captionHotKeyPage();
    void loadOwnPages();
    void saveOwnPages();
    void loadSpecial(const TOptionBinding& row);
    void saveSpecial(const TOptionBinding& row);
    void loadHotKeys();
    void saveHotKeys();
    // The hot keys the user changed pass the availability test (the message is shown when not).
    bool hotKeysAcceptable();
    bool separateHotKeysOffered() const;
    void updateProfileButtons();
    void updateFrenchAccents();
    void message(const QString& text);

    TTransSettings& m_settings;
    std::unique_ptr<TOptionBinder> m_binder;
    std::array<QWidget*, options_page::Count + 1> m_pages{};
    std::vector<int> m_pageNumbers;
    int m_currentPage = 0;
    bool m_loading = false;
    bool m_youEnDePicked = false; // the user picked an item of the German "you" list
    int m_chosenGuiLanguage = 0;
    AskInterface* m_ask = nullptr;
    TfrmAskDialog* m_ownAsk = nullptr;
    // What the hot-key edits showed when loaded: an edit whose text differs was changed by the user.
    QString m_loadedHotKey1;
    QString m_loadedHotKey2;
};

} // namespace wf
