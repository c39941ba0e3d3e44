/*
 * Lays out one checkable flag button per interface language and reports clicks by language number.
 * InstallButtonLanguages fixes the order that the label text and the row of buttons share. The
 * language number is also the button's id in the exclusive group, so the checked id and the
 * clicked id are languages without further lookup.
 */
#include "program-ui/language_buttons.h"

#include "foundation/product/product_record.h"
#include "installation/install_texts.h"
#include "program-ui/install_pictures.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QToolButton>

namespace wf {

std::vector<int> InstallButtonLanguages() {
    const TOBWAppConst& record = CurrentAppConst();
    std::vector<int> languages{record.DefaultGuiLanguage};
    // The default is already in front and is passed over here: with languages 0, 1 and 2 and
    // default 1 the result is 1, 0, 2.
    for (int language = 0; language < static_cast<int>(record.GuiLanguages.size()); ++language)
        if (record.GuiLanguages.test(static_cast<std::size_t>(language)) &&
            language != record.DefaultGuiLanguage)
            languages.push_back(language);
    return languages;
}

QString InstallLanguageLabelText() {
    QStringList parts;
    for (int language : InstallButtonLanguages())
        parts.append(GetInstallText(language, TInstallText::Language));
    return parts.join(QStringLiteral(" / "));
}

TLanguageButtons::TLanguageButtons(QWidget* parent) : QWidget(parent), m_group(new QButtonGroup(this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_group->setExclusive(true);
    for (int language : InstallButtonLanguages()) {
        auto* button = new QToolButton(this);
        button->setAutoRaise(true);
        button->setCheckable(true);
        button->setFixedSize(ButtonWidth, ButtonHeight);
        button->setIcon(QIcon(LoadFlagBitmap(language)));
        button->setIconSize(QSize(FlagWidth, FlagHeight));
        button->setToolTip(GetInstallText(language, TInstallText::Language));
        button->setProperty("language", language);
        m_group->addButton(button, language);
        layout->addWidget(button);
        m_buttons.push_back(button);
    }
    setFixedSize(ButtonWidth * static_cast<int>(m_buttons.size()), ButtonHeight);
    // idClicked comes from clicks, not from setChecked, so SetDown emits nothing.
    connect(m_group, &QButtonGroup::idClicked, this,
            [this](int language) { emit LanguageClicked(language); });
}

void TLanguageButtons::SetDown(int language) {
    // The exclusive group releases the button that was down before. The constructor presses none,
    // so DownLanguage returns -1 until a first call or click.
    if (QToolButton* button = Button(language)) button->setChecked(true);
}

int TLanguageButtons::DownLanguage() const {
    return m_group->checkedId();
}

QToolButton* TLanguageButtons::Button(int language) const {
    for (QToolButton* button : m_buttons)
        if (button->property("language").toInt() == language) return button;
    return nullptr;
}

} // namespace wf
