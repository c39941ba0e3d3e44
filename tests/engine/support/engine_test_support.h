#pragma once

// Small helpers of the engine tests: a settings snapshot maker, a worker whose stop request a test sets,
// and the installation of a plain pair factory for the length of a test.

#include "engine/pair_factory.h"
#include "foundation/base/base_thread.h"
#include "foundation/language/language_table.h"
#include "foundation/settings/trans_settings.h"
#include "tests/engine/support/group_kind_arg.h"

#include <functional>
#include <memory>

namespace wf::testing {

// A snapshot with the defaults, changed by the function.
std::shared_ptr<const TSettingsSnapshot>
makeSnapshot(const std::function<void(TSettingsSnapshot&)>& change = {});
// A snapshot of the working mode.
std::shared_ptr<const TSettingsSnapshot> snapshotForMode(TWorkMode workMode);

// A worker that never runs; Terminate() sets its stop request.
class IdleWorker : public TBaseThread {
protected:
    void Execute() override {}
};

// Installs a factory for the pair while the object lives (a plain one with the standard target rules
// when none is given), and puts the previous one back afterwards.
class PairFactoryGuard {
public:
    explicit PairFactoryGuard(int sourceLanguage = LanguageEnglish, int targetLanguage = LanguageGerman,
                              std::shared_ptr<TPairFactory> factory = nullptr);
    ~PairFactoryGuard();
    PairFactoryGuard(const PairFactoryGuard&) = delete;
    PairFactoryGuard& operator=(const PairFactoryGuard&) = delete;

    std::shared_ptr<TPairFactory> Factory;

private:
    int m_source;
    int m_target;
    std::shared_ptr<TPairFactory> m_previous;
};

} // namespace wf::testing
