#pragma once

// The keyboard page of the options: per language, the key combinations that type its special letters in
// the program's edits, the switch that enables them, the choice between two layouts for Russian, and the
// lock of the current keyboard layout. Changes stay in the frame's own working copy until the dialog is
// confirmed; only ticking the lock takes effect at once.

#include "program-ui/option_widgets.h"

#include "foundation/settings/trans_options.h"

#include <QStringList>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QTreeWidget;

namespace wf {

class AskInterface;
class TTransSettings;
class TfrmAskDialog;

class TfraOptionsKeyboardTemplate : public TOptionsFrame {
    Q_OBJECT
public:
    explicit TfraOptionsKeyboardTemplate(TTransSettings& settings, QWidget* parent = nullptr);

    void LoadSettings() override;
    void SaveSettings() override;
    void ArrangeControls() override;
    void ApplyLanguage();
    // Refills the list for the selected language and layout.
    void ShowLanguage();

    // Questions go here (the frame's own ask dialog unless another is set).
    void SetAsk(AskInterface* ask) { m_ask = ask; }
    // The working copy of a language: its switch, layout (1 or 2) and the combinations of a layout.
    bool WorkingEnabled(int language) const { return m_enabled[index(language)]; }
    int WorkingLayout(int language) const { return m_layout[index(language)]; }
    const QStringList& WorkingShortcuts(int language, int layout) const;
    // The language shown, -1 when none.
    int SelectedLanguage() const;

    void cmbSkrotyJezykChange();
    void cmbUkladChange();
    void chbKlawiaturaWlaczSkrotyClick();
    void chbKlawiaturaBlokujUkladClick();
    // A key pressed in the list (virtual key and shift state); true when the frame consumed it.
    bool lsvSkrotyKeyDown(int virtualKey, int shiftState);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static std::size_t index(int language) {
        return language >= 0 && language < SettingsLanguageCount ? static_cast<std::size_t>(language) : 0;
    }
    QStringList& shortcuts(int language, int layout);
    QString notAssigned() const;
    void message(const QString& text);

    TTransSettings& m_settings;
    std::array<bool, SettingsLanguageCount> m_enabled{};
    std::array<int, SettingsLanguageCount> m_layout{};
    std::array<QStringList, SettingsLanguageCount> m_shortcuts;
    std::array<QStringList, SettingsLanguageCount> m_altShortcuts;
    bool m_loading = false;
    QWidget* m_layoutBox = nullptr;
    AskInterface* m_ask = nullptr;
    TfrmAskDialog* m_ownAsk = nullptr;

    // ---- parts (reached from outside by their object names) ----
    QWidget* pnlTop = nullptr;
    QLabel* lblSkrotyJezyk = nullptr;
    QComboBox* cmbSkrotyJezyk = nullptr;
    QLabel* lblUklad = nullptr;
    QComboBox* cmbUklad = nullptr;
    QCheckBox* chbKlawiaturaWlaczSkroty = nullptr;
    QCheckBox* chbKlawiaturaBlokujUklad = nullptr;
    QWidget* pnlKeyboard = nullptr;
    QTreeWidget* lsvSkroty = nullptr;
    QWidget* pnlBottom = nullptr;
    QLabel* lblSkrotInfo = nullptr;
};

} // namespace wf
