#pragma once

// The Russian, Spanish and Polish grammar pages of the options dialog, each a frame of its own over its
// binding table. A frame captions itself when the interface language changes; the dialog loads it when
// shown, saves it when confirmed and lets it arrange itself when activated.

#include "program-ui/option_bindings.h"
#include "program-ui/option_widgets.h"

#include <memory>

namespace wf {

class TTransSettings;

// A grammar frame over a binding table; the three frames differ only in their table and object name.
class TfraOptionsGrammarTemplate : public TOptionsFrame {
    Q_OBJECT
public:
    void LoadSettings() override;
    void SaveSettings() override;
    void ArrangeControls() override;
    void ApplyLanguage();
    const TOptionBinder& Binder() const { return m_binder; }

protected:
    TfraOptionsGrammarTemplate(TTransSettings& settings, const char* name,
                               std::span<const TOptionBinding> rows, QWidget* parent);

private:
    TTransSettings& m_settings;
    TOptionBinder m_binder;
};

class TfraOptionsGrammarRuTemplate : public TfraOptionsGrammarTemplate {
    Q_OBJECT
public:
    explicit TfraOptionsGrammarRuTemplate(TTransSettings& settings, QWidget* parent = nullptr);
};

class TfraOptionsGrammarEsTemplate : public TfraOptionsGrammarTemplate {
    Q_OBJECT
public:
    explicit TfraOptionsGrammarEsTemplate(TTransSettings& settings, QWidget* parent = nullptr);
};

class TfraOptionsGrammarPlTemplate : public TfraOptionsGrammarTemplate {
    Q_OBJECT
public:
    explicit TfraOptionsGrammarPlTemplate(TTransSettings& settings, QWidget* parent = nullptr);
};

} // namespace wf
