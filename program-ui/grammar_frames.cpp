/*
 * Builds a grammar options page from a binding table and leaves the work on its controls to the
 * binder. The base frame builds the controls once, registers with the settings for loads and
 * language changes, and passes loading, saving and captions on to the binder together with the
 * settings. The three derived frames add no behaviour: each passes its own table and object name
 * to the base.
 */
#include "program-ui/grammar_frames.h"

#include "program-ui/options_binding_table.h"

#include "foundation/settings/trans_settings.h"

#include <QPointer>
#include <QVBoxLayout>

namespace wf {

// The settings are kept by reference and must outlive the frame.
TfraOptionsGrammarTemplate::TfraOptionsGrammarTemplate(TTransSettings& settings, const char* name,
                                                       std::span<const TOptionBinding> rows, QWidget* parent)
    : TOptionsFrame(parent), m_settings(settings), m_binder(rows, this) {
    setObjectName(QString::fromLatin1(name));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_binder.Build();
    // The listeners outlive no frame: a frame gone meanwhile is skipped.
    QPointer<TfraOptionsGrammarTemplate> self(this);
    // The listener only settles the layout when settings are loaded; the values reach the controls
    // through LoadSettings.
    m_settings.AddLoadListener([self] {
        if (self) self->ArrangeControls();
    });
    m_settings.AddLanguageListener([self] {
        if (self) self->ApplyLanguage();
    });
    // Gives the first captions and font; the language listener repeats this on later changes.
    ApplyLanguage();
}

void TfraOptionsGrammarTemplate::ApplyLanguage() {
    QFont shown = font();
    // An empty name or a size of zero or less leaves that part of the frame's current font as it
    // is.
    if (!m_settings.FontInterface.Name.isEmpty()) shown.setFamily(m_settings.FontInterface.Name);
    if (m_settings.FontInterface.Size > 0) shown.setPointSize(m_settings.FontInterface.Size);
    setFont(shown);
    m_binder.ApplyLanguage(m_settings);
}

void TfraOptionsGrammarTemplate::LoadSettings() {
    m_binder.Load(m_settings, nullptr);
}

void TfraOptionsGrammarTemplate::SaveSettings() {
    m_binder.Save(m_settings, nullptr);
}

void TfraOptionsGrammarTemplate::ArrangeControls() {
    // The groups fill the frame's width through its layout; only a pending layout is settled here.
    if (layout()) layout()->activate();
}

TfraOptionsGrammarRuTemplate::TfraOptionsGrammarRuTemplate(TTransSettings& settings, QWidget* parent)
    : TfraOptionsGrammarTemplate(settings, "fraOptionsGrammarRu", RussianGrammarBindings(), parent) {}

TfraOptionsGrammarEsTemplate::TfraOptionsGrammarEsTemplate(TTransSettings& settings, QWidget* parent)
    : TfraOptionsGrammarTemplate(settings, "fraOptionsGrammarEs", SpanishGrammarBindings(), parent) {}

TfraOptionsGrammarPlTemplate::TfraOptionsGrammarPlTemplate(TTransSettings& settings, QWidget* parent)
    : TfraOptionsGrammarTemplate(settings, "fraOptionsGrammarPl", PolishGrammarBindings(), parent) {}

} // namespace wf
