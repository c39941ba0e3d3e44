#pragma once

// The fixture of the side windows' tests: the fixture dictionaries and settings, read as the translator
// reads them at start.

#include "dictionary/archive/sentences_dictionary.h"
#include "foundation/product/language_pairs.h"
#include "foundation/settings/trans_settings.h"
#include "tests/qt_event_loop.h"
#include "tests/translator/dictionary-fixtures/fixture_dictionaries.h"
#include "translator/side-windows/sentence_pair_dialog.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace wf::testing {

class SideWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        env = std::make_unique<FixtureEnvironment>();
        ASSERT_TRUE(env->Valid());
    }
    void TearDown() override { env.reset(); }

    // Reads the options (after the windows are made, so their listeners run).
    void loadSettings() { env->LoadSettings(); }

    std::function<void(int, int)> opener() {
        return [this](int source, int target) { env->OpenDictionarySet(source, target); };
    }

    TTransSentencesDictionary* archive(int source, int target) {
        env->OpenDictionarySet(source, target);
        return PairSentenceArchive(source, target);
    }

    std::unique_ptr<FixtureEnvironment> env;
};

} // namespace wf::testing
