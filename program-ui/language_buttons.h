#pragma once

// The row of language buttons of the installation programs' windows: one flat button with its flag per
// interface language of the build, the default language's first and the others in ascending order, of
// which exactly one is down.

#include <QWidget>

#include <vector>

class QButtonGroup;
class QToolButton;

namespace wf {

// "Language" in the build's default interface language, then " / " and the same word in every other
// interface language in ascending order ("Language / Sprache").
QString InstallLanguageLabelText();

// The build's interface languages in button order: the default one first, then the others ascending.
std::vector<int> InstallButtonLanguages();

class TLanguageButtons : public QWidget {
    Q_OBJECT
public:
    static constexpr int ButtonWidth = 36;
    static constexpr int ButtonHeight = 24;

    explicit TLanguageButtons(QWidget* parent = nullptr);

    // Puts the language's button down (no signal); nothing for a language without a button.
    void SetDown(int language);
    // The language whose button is down (-1 when none is).
    int DownLanguage() const;
    QToolButton* Button(int language) const;
    const std::vector<QToolButton*>& Buttons() const { return m_buttons; }

signals:
    // A button was clicked; it is down now.
    void LanguageClicked(int language);

private:
    QButtonGroup* m_group;
    std::vector<QToolButton*> m_buttons;
};

} // namespace wf
