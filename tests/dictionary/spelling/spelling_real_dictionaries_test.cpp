// The spelling check over the real English-German dictionaries (the folder WRENFIELD_DICTIONARY_DIR
// names; skipped without it): common misspellings of both languages get their word as a suggestion.

#include "dictionary/sets/dictionaries_sets.h"
#include "dictionary/sets/dictionary_opening.h"
#include "dictionary/spelling/spelling_check.h"
#include "foundation/base/ask_interface.h"
#include "foundation/language/language_table.h"
#include "foundation/product/language_pairs.h"
#include "foundation/product/product_record.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/text/text_scanning.h"
#include "platform/registry_store.h"
#include "tests/foundation/product_record_guard.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace wf {
namespace {

// Runs the whole chain as one step: single edits of the word in the pair's source language, then
// the filter, which shortens the same list in place, then the ranking against the misspelt word.
QStringList Suggestions(const QString& word, int pair) {
    QStringList list;
    GenerateSpellingCandidates(word, PairSourceLanguage(pair), list);
    FilterKnownCandidates(pair, list);
    return RankSpellingSuggestions(word, list);
}

TEST(SpellingRealDictionaries, MisspellingsOfBothLanguagesGetTheirWord) {
    const QString folder = qEnvironmentVariable("WRENFIELD_DICTIONARY_DIR");
    // The skip has to come before any global state is changed, because leaving here bypasses the
    // clean-up at the end of the test.
    if (folder.isEmpty() || !QFileInfo::exists(folder + u"/engdeu1.sg"_s))
        GTEST_SKIP() << "no real dictionaries (WRENFIELD_DICTIONARY_DIR)";
    testing::ProductRecordGuard record(ThisBuildAppConst());
    setRegistryStore(std::make_shared<MemoryRegistryStore>());
    QTemporaryDir home;
    const QByteArray savedHome = qgetenv("XDG_DATA_HOME");
    // On systems that follow the XDG convention this moves the user's data folder into the
    // temporary one, so the test neither reads nor writes the real user's files. The old value was
    // saved above for the end of the test.
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    SetProgramDataFolder(folder);
    ScriptedAsk ask;
    CreateTransSettings();
    TransSettings->SetDefaults(1, {});
    {
        // The opening object is built on the settings object, so it lives in an inner block that
        // ends before the settings are freed.
        TDictionaryOpening opening(*TransSettings, DictionariesSets(), ask);
        opening.Install();
        TransSettings->LoadAll(false);
        const int english = EncodeLanguagePair(LanguageEnglish, LanguageGerman);
        const int german = EncodeLanguagePair(LanguageGerman, LanguageEnglish);

        struct Check {
            int pair;
            QString word;
            bool correct;
        };
        // The correct words include forms that go beyond plain headwords: inflected ones such as
        // houses and Häuser, and dog's and house. with an ending or a full stop attached.
        const Check checks[] = {
            {english, u"house"_s, true},  {english, u"houses"_s, true}, {english, u"dog's"_s, true},
            {english, u"house."_s, true}, {english, u"hosue"_s, false}, {english, u"recieve"_s, false},
            {german, u"Stadt"_s, true},   {german, u"Häuser"_s, true},  {german, u"Sdadt"_s, false},
            {german, u"schnel"_s, false},
        };
        for (const Check& c : checks)
            EXPECT_EQ(CheckWordSpelling(c.word, c.pair, false), c.correct) << c.word.toStdString();

        struct Case {
            int pair;
            QString word;
            QString expected;
            // The expected word must have an index below this number: 1 demands first place, 2
            // allows first or second. Zero turns the check round, and the word must be absent:
            // tommorow needs one m removed and one r added to become tomorrow, which is two edits.
            int withinFirst;
        };
        const Case cases[] = {
            {english, u"recieve"_s, u"receive"_s, 1},   {english, u"teh"_s, u"the"_s, 1},
            {english, u"wrok"_s, u"work"_s, 1},         {english, u"becuase"_s, u"because"_s, 1},
            {english, u"hosue"_s, u"house"_s, 2},       {english, u"adress"_s, u"address"_s, 1},
            {english, u"tommorow"_s, u"tomorrow"_s, 0}, {english, u"Teh"_s, u"The"_s, 1},
            {german, u"Sdadt"_s, u"Stadt"_s, 2},        {german, u"Hasu"_s, u"Haus"_s, 1},
            {german, u"schnel"_s, u"schnell"_s, 1},     {german, u"Mädchn"_s, u"Mädchen"_s, 1},
            {german, u"Fahrad"_s, u"Fahrrad"_s, 1},     {german, u"wiederholn"_s, u"wiederholen"_s, 1},
        };
        for (const Case& c : cases) {
            const QStringList list = Suggestions(c.word, c.pair);
            const qsizetype at = list.indexOf(c.expected);
            if (c.withinFirst == 0) {
                // Two slips at once are beyond a single edit.
                EXPECT_EQ(at, -1) << c.word.toStdString();
                continue;
            }
            EXPECT_GE(at, 0) << c.word.toStdString() << ": " << list.join(u' ').toStdString();
            EXPECT_LT(at, c.withinFirst) << c.word.toStdString() << ": " << list.join(u' ').toStdString();
        }
        // The interactive check's suggestions (the keys the dictionaries give for the candidates) are
        // words of the word list, in their case: no form only the affix rules explain ("cosue"), no key
        // of another spelling or with capitals of its own.
        struct SuggestionCase {
            int pair;
            QString word;
            QString expected;
            QStringList never;
        };
        // Swapping u and s turns couse into cosue, so the unwanted form is a single edit away
        // there and only the key lookup can hold it back.
        const SuggestionCase suggestionCases[] = {
            {english, u"teh"_s, u"the"_s, {u"TEH"_s}},
            {english, u"cuase"_s, u"cause"_s, {u"cosue"_s}},
            {english, u"couse"_s, u"course"_s, {u"cosue"_s}},
            {english, u"becuase"_s, u"because"_s, {}},
            {german, u"Sdadt"_s, u"Stadt"_s, {}},
        };
        for (const SuggestionCase& c : suggestionCases) {
            QStringList candidates;
            GenerateSpellingCandidates(c.word, PairSourceLanguage(c.pair), candidates);
            QStringList keys;
            for (const QString& candidate : candidates) {
                // Candidates go straight to the key lookup without FilterKnownCandidates, so an
                // empty key is what rejects a form here. A key of another length than its
                // candidate would betray a different spelling, hence the size check below.
                const QString key = SpellingLookup().SuggestionKey(c.pair, candidate, false, true, true, true);
                if (key.isEmpty()) continue;
                keys.append(key);
                EXPECT_EQ(key.size(), candidate.size()) << candidate.toStdString() << " gave " << key.toStdString();
            }
            const std::string shown = c.word.toStdString() + ": " + keys.join(u' ').toStdString();
            EXPECT_TRUE(keys.contains(c.expected)) << shown;
            for (const QString& never : c.never)
                EXPECT_FALSE(keys.contains(never, Qt::CaseInsensitive)) << shown;
        }
        // The hooks are emptied while the opening object still exists, so that nothing they refer
        // to can be called after the block has ended.
        TransSettings->OpenPairDictionariesHook = nullptr;
        TransSettings->SaveUserDataHook = nullptr;
    }
    // The checks above use EXPECT and not ASSERT, so a failed one still reaches this clean-up.
    // Keep it that way: an early return would leave the dictionaries, the settings and the changed
    // environment to the tests that follow.
    DictionariesSets().Clear();
    FreeTransSettings();
    SetProgramDataFolder(QString());
    setRegistryStore(nullptr);
    qputenv("XDG_DATA_HOME", savedHome);
}

} // namespace
} // namespace wf
