#pragma once

// The language analysers the translator runs: installed once at start-up, before any translation.

namespace wf {

// English to German through the English analysis, German to English through the German one, both with
// the standard target rules; a pair already given a factory keeps it unless replace is set.
void InstallTranslatorPairFactories(bool replace = true);

} // namespace wf
