/*
 * Builds settings snapshots for engine tests and swaps the factory of a language pair while a
 * guard lives. A snapshot is changed only before it is returned; afterwards callers hold it as
 * const.
 */
#include "tests/engine/support/engine_test_support.h"

#include "engine/target/target_rules.h"

namespace wf::testing {

std::shared_ptr<const TSettingsSnapshot> makeSnapshot(const std::function<void(TSettingsSnapshot&)>& change) {
    auto snapshot = std::make_shared<TSettingsSnapshot>();
    if (change) change(*snapshot);
    return snapshot;
}

std::shared_ptr<const TSettingsSnapshot> snapshotForMode(TWorkMode workMode) {
    return makeSnapshot([workMode](TSettingsSnapshot& s) { s.WorkMode = quint8(WorkModeCode(workMode)); });
}

// m_previous is read in the initializer list, before the body installs the new factory; read
// later, it would make the destructor put the test's own factory back.
PairFactoryGuard::PairFactoryGuard(int sourceLanguage, int targetLanguage,
                                   std::shared_ptr<TPairFactory> factory)
    : m_source(sourceLanguage), m_target(targetLanguage),
      m_previous(PairFactoryFor(sourceLanguage, targetLanguage)) {
    Factory = factory ? std::move(factory)
                      : std::make_shared<TPlainPairFactory>(std::make_shared<TStandardTargetRules>());
    InstallPairFactory(sourceLanguage, targetLanguage, Factory);
}

PairFactoryGuard::~PairFactoryGuard() {
    InstallPairFactory(m_source, m_target, m_previous);
}

} // namespace wf::testing
