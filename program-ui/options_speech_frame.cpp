/*
 * Ties the controls of the speech page to the global speech object Gadanie, which may be null.
 * LoadSettings reads the voices, volume and rate from it, and a change in a control goes straight
 * back through trbGlosnoscChange and ApplySettings. m_updating separates the two directions, so
 * that filling the controls does not write to the speech object. The settings object supplies the
 * interface language and font, and its language listener renews the texts.
 */
#include "program-ui/options_speech_frame.h"

#include "program-ui/option_texts.h"
#include "program-ui/text_to_speech.h"

#include "foundation/settings/trans_settings.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace wf {

namespace {

// Sets the flag for the lifetime of the guard.
class UpdatingGuard {
public:
    // The destructor clears the flag on every way out, early returns included. It sets false
    // rather than the former value, so two guards on one flag must not be nested.
    explicit UpdatingGuard(bool& flag) : m_flag(flag) { m_flag = true; }
    ~UpdatingGuard() { m_flag = false; }

private:
    // A reference, so the flag has to outlive the guard.
    bool& m_flag;
};

// Ticks and page steps are one unit each. Both ends belong to the range, so -5 to 5 gives 11
// positions, as many as 0 to 10.
QSlider* speechScale(QWidget* parent, const char* name, int minimum, int maximum) {
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setObjectName(QString::fromLatin1(name));
    slider->setRange(minimum, maximum);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(1);
    slider->setPageStep(1);
    return slider;
}

} // namespace

// The signals are connected only after the scales have their ranges, so building the page changes
// nothing in the speech object.
TfraOptionsSpeechTemplate::TfraOptionsSpeechTemplate(TTransSettings& settings, QWidget* parent)
    : TOptionsFrame(parent), m_settings(settings) {
    setObjectName(QStringLiteral("fraOptionsSpeechTemplate"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    pnlGadanie = new QWidget(this);
    pnlGadanie->setObjectName(QStringLiteral("pnlGadanie"));
    outer->addWidget(pnlGadanie);
    auto* panel = new QVBoxLayout(pnlGadanie);
    panel->setContentsMargins(8, 8, 8, 8);
    gbxGadanie = new QGroupBox(pnlGadanie);
    gbxGadanie->setObjectName(QStringLiteral("gbxGadanie"));
    panel->addWidget(gbxGadanie);
    panel->addStretch(1);

    auto* grid = new QGridLayout(gbxGadanie);
    grid->setColumnStretch(1, 1);
    grid->setColumnMinimumWidth(1, 260);
    // The labels stay without text until ApplyLanguage runs at the end of the constructor.
    const auto label = [this](const char* name) {
        auto* made = new QLabel(gbxGadanie);
        made->setObjectName(QString::fromLatin1(name));
        return made;
    };
    lblGlos = label("lblGlos");
    cmbGlos = new QComboBox(gbxGadanie);
    cmbGlos->setObjectName(QStringLiteral("cmbGlos"));
    // The width follows the 24 characters set below, not the longest voice description, so a long
    // name cannot widen the page.
    cmbGlos->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cmbGlos->setMinimumContentsLength(24);
    lblGlosnosc = label("lblGlosnosc");
    trbGlosnosc = speechScale(gbxGadanie, "trbGlosnosc", 0, 10);
    lblSzybkosc = label("lblSzybkosc");
    trbSzybkosc = speechScale(gbxGadanie, "trbSzybkosc", -5, 5);
    lblFormat = label("lblFormat");
    cmbFormat = new QComboBox(gbxGadanie);
    cmbFormat->setObjectName(QStringLiteral("cmbFormat"));
    btnTest = new QPushButton(gbxGadanie);
    btnTest->setObjectName(QStringLiteral("btnTest"));
    // In a dialog a push button is auto-default, and Enter could then start the test speech.
    btnTest->setAutoDefault(false);
    edtTest = new QLineEdit(gbxGadanie);
    edtTest->setObjectName(QStringLiteral("edtTest"));
    lblGlos->setBuddy(cmbGlos);
    lblGlosnosc->setBuddy(trbGlosnosc);
    lblSzybkosc->setBuddy(trbSzybkosc);

    // The counter moves on with the second widget of each pair: rows 0 to 3 hold the choices, row
    // 4 is a gap of 6 pixels and row 5 holds the test.
    int row = 0;
    grid->addWidget(lblGlos, row, 0);
    grid->addWidget(cmbGlos, row++, 1);
    grid->addWidget(lblGlosnosc, row, 0);
    grid->addWidget(trbGlosnosc, row++, 1);
    grid->addWidget(lblSzybkosc, row, 0);
    grid->addWidget(trbSzybkosc, row++, 1);
    grid->addWidget(lblFormat, row, 0);
    grid->addWidget(cmbFormat, row++, 1);
    grid->setRowMinimumHeight(row++, 6);
    grid->addWidget(btnTest, row, 0);
    grid->addWidget(edtTest, row++, 1);
    // The output format is not offered: nothing fills the list.
    for (QWidget* hidden : std::initializer_list<QWidget*>{lblFormat, cmbFormat}) {
        hidden->setVisible(false);
        hidden->setEnabled(false);
    }

    // One handler is enough because ApplySettings writes all the values together. These signals
    // also fire for changes made by code, hence the m_updating test in the handler.
    connect(cmbGlos, &QComboBox::currentIndexChanged, this, [this] { trbGlosnoscChange(); });
    connect(trbGlosnosc, &QSlider::valueChanged, this, [this] { trbGlosnoscChange(); });
    connect(trbSzybkosc, &QSlider::valueChanged, this, [this] { trbGlosnoscChange(); });
    connect(cmbFormat, &QComboBox::currentIndexChanged, this, [this] { trbGlosnoscChange(); });
    connect(btnTest, &QPushButton::clicked, this, [this] { btnTestClick(); });

    // The listener stays registered after the frame is destroyed; the QPointer is null by then and
    // the call does nothing.
    QPointer<TfraOptionsSpeechTemplate> self(this);
    m_settings.AddLoadListener([] {});
    m_settings.AddLanguageListener([self] {
        if (self) self->ApplyLanguage();
    });
    ApplyLanguage();
}

// Touches texts and font only, never the speech values. The sample sentence is set just when the
// edit is empty, so an earlier sample also stays in its old language.
void TfraOptionsSpeechTemplate::ApplyLanguage() {
    const int language = m_settings.GUILang;
    QFont shown = font();
    if (!m_settings.FontInterface.Name.isEmpty()) shown.setFamily(m_settings.FontInterface.Name);
    if (m_settings.FontInterface.Size > 0) shown.setPointSize(m_settings.FontInterface.Size);
    setFont(shown);
    gbxGadanie->setTitle(OptionCaption(language, TGuiText::SpeechGroup));
    lblGlos->setText(OptionCaption(language, TGuiText::SpeechVoice));
    lblGlosnosc->setText(OptionCaption(language, TGuiText::SpeechLoudness));
    lblSzybkosc->setText(OptionCaption(language, TGuiText::SpeechRate));
    lblFormat->setText(OptionCaption(language, TGuiText::SpeechFormat));
    btnTest->setText(OptionCaption(language, TGuiText::SpeechTest));
    // A text the user typed stays through a change of language.
    if (edtTest->text().isEmpty()) edtTest->setText(OptionCaption(language, TGuiText::SpeechSample));
}

void TfraOptionsSpeechTemplate::LoadSettings() {
    // Must stand before the list is cleared. Adding the first voice moves the index from -1 to 0,
    // and without the guard that would select voice 0 in the speech object before its current
    // voice is read.
    const UpdatingGuard guard(m_updating);
    TGadanie* speech = Gadanie;
    // Without a speech object the controls keep what they show.
    if (!speech) return;
    cmbGlos->clear();
    const int count = speech->GetVoiceCount();
    for (int i = 0; i < count; ++i)
        cmbGlos->addItem(speech->GetVoiceDescriptionAt(i));
    // The voices were added in the speech object's order, so a list position is a voice index;
    // ApplySettings relies on this too.
    cmbGlos->setCurrentIndex(speech->GetVoiceIndex());
    trbGlosnosc->setRange(0, 10);
    // The slider limits a value to its range, so a volume of 12 would show as 10. The range is
    // therefore set first.
    trbGlosnosc->setValue(speech->GetVolume());
    trbSzybkosc->setRange(-5, 5);
    trbSzybkosc->setValue(speech->GetRate());
}

void TfraOptionsSpeechTemplate::ApplySettings() {
    // If a control changes during these calls, the flag stops the handler from starting another
    // round.
    const UpdatingGuard guard(m_updating);
    TGadanie* speech = Gadanie;
    if (!speech) return;
    speech->SetVolume(trbGlosnosc->value());
    speech->SetRate(trbSzybkosc->value());
    // No voice selected keeps the current voice.
    speech->SetVoiceIndex(cmbGlos->currentIndex());
}

// Serves the voice and format lists and both scales, not just the one in its name.
void TfraOptionsSpeechTemplate::trbGlosnoscChange() {
    if (!m_updating) ApplySettings();
}

// Needs no ApplySettings, since each change of a control has already been passed on. The text is
// selected so that typing replaces it; without a speech object that is all the button does.
void TfraOptionsSpeechTemplate::btnTestClick() {
    edtTest->setFocus();
    edtTest->selectAll();
    if (Gadanie) Gadanie->Speak(edtTest->text(), edtTest);
}

void TfraOptionsSpeechTemplate::ArrangeControls() {
    // The group fills the frame (its layout keeps the margins); the lists, scales and the test edit take
    // the group's width through their stretching column.
    gbxGadanie->updateGeometry();
}

} // namespace wf
