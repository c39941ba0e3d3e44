#pragma once

// The Portuguese verb module: 65 form slots filled from the infinitive by ending rules, whole-word pairs
// and word lists.

#include "morphology/inflection/inflection_base.h"

namespace wf {

class TInflectionPortugueseVerb : public TBaseInflectionModule {
public:
    explicit TInflectionPortugueseVerb(TBaseInflection* owner);
    void DefineForms() override;
    void DefineSyncretism() override;
    bool GenerateForms() override;
    QString GetForm(const QString& word, const QString& code, const InflectionRequest& request) override;

    // The first spelling of a named slot of the current word.
    QString Form(QStringView slotName) const;

private:
    void Put(QStringView slotName, const QString& first, const QString& second = {});
    QString AgreeingParticiple(const InflectionRequest& request, bool preferShort) const;
};

} // namespace wf
