/*
 * Exercises TDictionaryOpening, which loads the dictionary sets of a language pair, adds pivot
 * legs, shows wait and error messages and reacts to user dictionary changes made by another
 * running program. The fixture swaps in a loader that notes each pair number, can be told to
 * throw, and otherwise calls the real load, so tests compare the order of loads with the questions
 * a scripted ask object received. The last tests leave loading aside: two complete programs
 * exchange notices over channels, and a receiver gets notices it has to ignore.
 */
#include "dictionary/sets/dictionary_opening.h"

#include "dictionary/sets/dictionaries_set.h"
#include "dictionary/sets/dictionaries_sets.h"
#include "foundation/base/ask_interface.h"
#include "foundation/language/language_table.h"
#include "foundation/product/language_pairs.h"
#include "foundation/product/program_modes.h"
#include "foundation/settings/trans_settings.h"
#include "platform/instance_channel.h"
#include "platform/registry_store.h"
#include "store_fixtures.h"
#include "tests/foundation/product_record_guard.h"

#include <QTemporaryDir>

#include "tests/qt_event_loop.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

namespace wf {
namespace {

using namespace Qt::StringLiterals;

using testing::application;
using testing::pumpUntil;

// A settings object with a list of pairs, data in one temporary folder and user files in another, an
// in-memory settings store, and an opening whose loads are recorded (and call the real load).
class DictionaryOpeningTest : public ::testing::Test {
protected:
    // The global state is put in place before a test opens anything: settings store, program mode
    // and product record. Data and user files go to separate temporary folders.
    void SetUp() override {
        ASSERT_TRUE(data.isValid());
        ASSERT_TRUE(user.isValid());
        registry = std::make_shared<MemoryRegistryStore>();
        setRegistryStore(registry);
        savedMode = ProgramMode();
        SetProgramMode(ProgramModeTranslator);
        record = testing::testBuildRecord();
        record.TestDataFolder = data.path();
        record.IndexedStores = false;
        guard = std::make_unique<testing::ProductRecordGuard>(record);
        settings.DataFolder = user.path() + u'/';
        settings.Texts.Messages.fill(QString());
        opening.SetLoader([this](TDictionariesSet& set, bool full, bool notes, const QString& key,
                                 const QString& folder, bool newer, bool memory) {
            // The pair is noted before the failure hook runs, so a load that throws still counts
            // in loads. The throw comes before set.Load, which leaves the set unloaded.
            loads.append(EncodeLanguagePair(set.SourceLanguage, set.TargetLanguage));
            if (failure) failure();
            set.Load(full, notes, key, folder, newer, memory);
        });
    }
    void TearDown() override {
        // The sets go first, while the settings store and the product record are still in place;
        // the guard is released later, with the fixture's members.
        sets.Clear();
        SetProgramMode(savedMode);
        setRegistryStore(nullptr);
    }

    // Marks pairs as served by pivots and optionally bars one language from being the middle one;
    // -1 bars none. Bits are only ever added, so a second call in the same test keeps what the
    // first one set.
    void usePivotPairs(std::initializer_list<int> pairs, int excludedLanguage = -1) {
        // Without this reset the assignment below would build the new guard first and destroy the
        // old one afterwards, in the wrong order for two guards on the same record.
        guard.reset();
        for (int pair : pairs) record.PivotPairs.set(pair);
        if (excludedLanguage >= 0) record.PivotExcludedLanguages.set(excludedLanguage);
        guard = std::make_unique<testing::ProductRecordGuard>(record);
    }
    // Writes the main dictionary of a pair into the user folder, as UTF-8 with a byte order mark.
    // A set loaded earlier does not notice the file until it is read again.
    void writeMain(int pair, const QStringList& lines) {
        const QString path = TDictionariesSet::BuildFileName(0, PairSourceLanguage(pair), PairTargetLanguage(pair),
                                                             user.path(), LanguageEnglish);
        QByteArray bytes("\xEF\xBB\xBF");
        for (const QString& line : lines) bytes += line.toUtf8() + "\r\n";
        testing::writeBytes(path, bytes);
    }

    QTemporaryDir data, user;
    std::shared_ptr<MemoryRegistryStore> registry;
    int savedMode = 0;
    TOBWAppConst record;
    std::unique_ptr<testing::ProductRecordGuard> guard;
    TTransSettings settings;
    TDictionariesSets sets;
    ScriptedAsk ask;
    // Declared after the settings, sets and ask object it is given, so they are built before it
    // and destroyed after it.
    TDictionaryOpening opening{settings, sets, ask};
    QList<int> loads;
    // When set, runs inside the loader in place of a disk or memory problem. An empty function
    // means loads go through.
    std::function<void()> failure;
};

// In the calls below, the first flag after the pair makes the opening quiet and the second forces
// a set to be read again. The third is false in the tests that expect pivots.
TEST_F(DictionaryOpeningTest, ABundleOpensItsOwnSetThenItsMembersInOrder) {
    opening.OpenPairDictionaries(50, true, false, true);
    // Pair 50 reads as pair 16 (en>fr), then 14, 18 and 20.
    EXPECT_EQ(loads, (QList<int>{16, 14, 18, 20}));
    EXPECT_TRUE(ask.Questions().isEmpty()); // quiet: no wait message

    // Pair 49 resolves to 15 and 5. Neither was loaded by the first call, so both are read and
    // each brings a wait message.
    loads.clear();
    opening.OpenPairDictionaries(49, false, false, true);
    EXPECT_EQ(loads, (QList<int>{15, 5}));
    ASSERT_EQ(ask.Questions().size(), 2); // one wait message per set loaded
    EXPECT_EQ(ask.Questions()[0].kind, AskKindWait);
    // The wait message must be gone once the call returns, not just replaced by the next one.
    EXPECT_FALSE(ask.IsShown());
}

// What the opening tells the program: each foreground read's end (twice for a failed one: before and after
// its report), and the opening behind the window starting and running out of sets; a background read is no
// foreground read.
TEST_F(DictionaryOpeningTest, TheReadsAndTheBackgroundOpeningAreSignalled) {
    // The background opening finishes while pumpUntil runs the event loop, which needs an
    // application object.
    application();
    int foregroundEnds = 0;
    QList<bool> background;
    QObject::connect(&opening, &TDictionaryOpening::foregroundReadEnded, [&] { ++foregroundEnds; });
    QObject::connect(&opening, &TDictionaryOpening::backgroundOpeningChanged,
                     [&](bool opened) { background << opened; });

    opening.OpenPairDictionaries(PairEnglishGerman, true, false, true);
    EXPECT_EQ(foregroundEnds, 1);
    opening.OpenPairDictionaries(PairEnglishGerman, true, false, true);
    EXPECT_EQ(foregroundEnds, 1) << "a loaded set is not read";
    failure = [] { throw std::runtime_error("disk"); };
    opening.OpenPairDictionaries(PairGermanEnglish, true, false, true);
    // One end from the first successful read plus two from this failed one make 3.
    EXPECT_EQ(foregroundEnds, 3);
    failure = nullptr;

    opening.OpenPairInBackground(PairGermanEnglish);
    // The start is signalled before the call returns; the end arrives only once events are
    // processed.
    EXPECT_EQ(background, QList<bool>{true});
    ASSERT_TRUE(pumpUntil([&] { return background.size() == 2; }));
    EXPECT_EQ(background, (QList<bool>{true, false}));
    // The failed foreground read left this set unloaded, so the background opening had something
    // to do.
    EXPECT_TRUE(sets.SetForPair(PairGermanEnglish)->IsLoaded());
    EXPECT_EQ(foregroundEnds, 3);
}

TEST_F(DictionaryOpeningTest, ALoadedSetIsNotReadAgainUnlessForcedButStillGetsItsPivots) {
    // Loaded on purpose before its file exists: the set counts as loaded but has no main entries.
    opening.OpenPairDictionaries(PairEnglishGerman, false, false, true);
    ASSERT_EQ(loads, QList<int>{PairEnglishGerman});
    EXPECT_TRUE(sets.SetForPair(PairEnglishGerman)->IsLoaded());

    // en>fr through German: first leg en>de, second leg de>fr.
    const int enFr = EncodeLanguagePair(LanguageEnglish, LanguageFrench);
    const int deFr = EncodeLanguagePair(LanguageGerman, LanguageFrench);
    ASSERT_NE(deFr, 0);
    usePivotPairs({enFr});
    // Being marked as a pivot pair is not enough; both legs must also be in the user's list of
    // pairs.
    settings.Pairs.Add(PairEnglishGerman);
    settings.Pairs.Add(deFr);
    writeMain(PairEnglishGerman, {u"dog_Hund"_s});
    writeMain(deFr, {u"Hund_chien"_s});
    opening.OpenPairDictionaries(enFr, false, false, false);
    // The list still starts with the load from the top of the test. This call adds en>fr itself
    // and then de>fr, the leg that was not loaded yet.
    EXPECT_EQ(loads, (QList<int>{PairEnglishGerman, enFr, deFr})) << "en>de was loaded already";
    TDictionariesSet* set = sets.SetForPair(enFr);
    // en>de was loaded before its file was written: no main entries yet, so no pivot.
    EXPECT_FALSE(set->FirstLegPairs.any());

    const int questionsBefore = ask.Questions().size();
    // The forced read picks up the file written meanwhile, so en>de now has the entry dog to Hund.
    opening.OpenPairDictionaries(PairEnglishGerman, false, true, true);
    EXPECT_EQ(ask.Questions().size(), questionsBefore + 1); // forced: read again, behind a wait message
    loads.clear();
    // Nothing is read this time, yet the legs are worked out again: both now have entries, so both
    // bits appear on a set that was already loaded.
    opening.OpenPairDictionaries(enFr, false, false, false);
    EXPECT_TRUE(loads.isEmpty());
    EXPECT_TRUE(set->FirstLegPairs.test(PairEnglishGerman));
    EXPECT_TRUE(set->SecondLegPairs.test(deFr));
}

// Both files exist with matching entries, so missing content cannot be the reason that no leg is
// added. Each half takes away one other condition.
TEST_F(DictionaryOpeningTest, PivotCandidatesThatCannotServeAddNothing) {
    const int enFr = EncodeLanguagePair(LanguageEnglish, LanguageFrench);
    const int deFr = EncodeLanguagePair(LanguageGerman, LanguageFrench);
    writeMain(PairEnglishGerman, {u"dog_Hund"_s});
    writeMain(deFr, {u"Hund_chien"_s});
    usePivotPairs({enFr});

    settings.Pairs.Add(PairEnglishGerman); // the second leg is not in the list
    opening.OpenPairDictionaries(enFr, true, false, false);
    EXPECT_FALSE(sets.SetForPair(enFr)->FirstLegPairs.any());

    settings.Pairs.Add(deFr);
    // Both legs are listed now, which leaves the excluded language as the one obstacle. The en>fr
    // set is loaded already, but pivots are considered on every such opening.
    usePivotPairs({enFr}, LanguageGerman); // German never serves in between
    opening.OpenPairDictionaries(enFr, true, false, false);
    EXPECT_FALSE(sets.SetForPair(enFr)->FirstLegPairs.any());
}

TEST_F(DictionaryOpeningTest, AFailedLoadIsReportedAfterTheWaitMessageAndLeavesTheSetUnloaded) {
    settings.Texts.Messages.fill(u"message"_s);
    struct Case {
        std::function<void()> raise;
        TGuiText expectedText;
    };
    // Both exceptions derive from std::exception, so running out of memory has to be recognised by
    // its own type to get its own text.
    const Case cases[] = {{[] { throw std::bad_alloc(); }, TGuiText::OutOfMemory},
                          {[] { throw std::runtime_error("disk"); }, TGuiText::UnknownError}};
    for (const Case& c : cases) {
        sets.Clear();
        // A new ask object and opening per case let the question count start from zero.
        ScriptedAsk local;
        TDictionaryOpening failing(settings, sets, local);
        // Borrows the fixture's loader, so the failure hook also steers this second opening.
        failing.SetLoader(opening.Loader());
        failure = c.raise;
        failing.OpenPairDictionaries(PairEnglishGerman, false, false, true);
        // The wait message comes first and the report second. The exception must not leave
        // OpenPairDictionaries, or the test would end here.
        ASSERT_EQ(local.Questions().size(), 2);
        EXPECT_EQ(local.Questions()[0].kind, AskKindWait);
        EXPECT_EQ(local.Questions()[1].kind, AskKindOk);
        EXPECT_EQ(local.Questions()[1].text, settings.Texts.Text(c.expectedText));
        EXPECT_FALSE(sets.SetForPair(PairEnglishGerman)->IsLoaded());

        failure = nullptr; // the next opening tries again
        // No force flag is needed: a failed set is not marked as loaded, so an ordinary opening
        // reads it again.
        failing.OpenPairDictionaries(PairEnglishGerman, true, false, true);
        EXPECT_TRUE(sets.SetForPair(PairEnglishGerman)->IsLoaded());
    }
}

TEST_F(DictionaryOpeningTest, ChoosingTheActiveUserDictionaryAgainDoesNothingUnlessForced) {
    opening.OpenPairDictionaries(PairEnglishGerman, true, false, true);
    TDictionariesSet* set = sets.SetForPair(PairEnglishGerman);
    QStringList calls;
    // The three callbacks write to one list, so the final comparison checks their order as well as
    // their number: the changing listeners, then the event, then the changed listeners.
    settings.AddUserDictChangingListener([&] { calls << u"changing"_s; });
    settings.AddUserDictChangedListener([&] { calls << u"changed"_s; });
    settings.OnUserDictChange = [&](TTransSettings*) { calls << u"event"_s; };

    opening.SetActiveUserDictionary(PairEnglishGerman, set->UserDictionaries->Active, false, false);
    EXPECT_TRUE(calls.isEmpty());
    opening.SetActiveUserDictionary(PairEnglishGerman, set->UserDictionaries->Active, true, true);
    EXPECT_EQ(calls, (QStringList{u"changing"_s, u"event"_s, u"changed"_s}));
}

TEST_F(DictionaryOpeningTest, InstalledHooksOpenQuietlyWithPivotsAndSaveEverySet) {
    opening.Install();
    ASSERT_TRUE(settings.OpenPairDictionariesHook);
    // The hook takes just a pair; being quiet is decided by the opening that installed it.
    settings.OpenPairDictionariesHook(PairEnglishGerman);
    EXPECT_EQ(loads, QList<int>{PairEnglishGerman});
    EXPECT_TRUE(ask.Questions().isEmpty());
    ASSERT_TRUE(settings.SaveUserDataHook);
    settings.SaveUserDataHook(true, false); // nothing changed: nothing to write, no crash

    // The diagnostic load reads every listed pair once, forced, and leaves nothing loaded.
    settings.Pairs.Add(PairEnglishGerman);
    settings.Pairs.Add(PairGermanEnglish);
    loads.clear();
    opening.TestLoadAllDictionaries();
    // The hook has already loaded en>de, yet it is read again here, and the order is that of
    // settings.Pairs.
    EXPECT_EQ(loads, (QList<int>{PairEnglishGerman, PairGermanEnglish}));
    EXPECT_EQ(sets.Count(), 0);
}

// Two programs of the suite in one process, each with its settings, sets, questions and channel.
struct Program {
    Program(const QString& name, const QString& folder)
        : channel(name, folder), opening(settings, sets, ask) {
        // The opening gets the identity of its own channel, so it can tell its own notice from one
        // sent by the other program.
        opening.SetInstanceId(channel.InstanceId());
        // The opening does not know the channel; it emits a signal and this lambda passes it on.
        QObject::connect(&opening, &TDictionaryOpening::broadcastNotice, &channel,
                         [this](const QString& notice, int product, int mode, qint64 lParam) {
                             channel.Broadcast({notice, product, mode, lParam, {}});
                         });
        channel.OnNotice = [this](const TInstanceNotice& n) {
            // Counts each notice before looking at its name, including the program's own echo, so
            // tests can wait for delivery even when no question follows.
            ++heard;
            if (n.Name == QLatin1String(UserDictChangeNoticeName))
                opening.HandleUserDictChange(n.ProductId, n.ProgramMode, n.LParam, n.InstanceId);
        };
    }
    TTransSettings settings;
    TDictionariesSets sets;
    // Two prepared answers cover the two questions that the busier program gets, and No declines
    // the reload each time.
    ScriptedAsk ask{{AskResultNo, AskResultNo}};
    InstanceChannel channel;
    TDictionaryOpening opening;
    int heard = 0;
};

TEST_F(DictionaryOpeningTest, ASaveInOneProgramMakesTheOtherAskOnceAndTheSaverNothing) {
    application();
    QTemporaryDir folder;
    Program saver(u"Wrenfield"_s, folder.path());
    Program other(u"WrenfieldExt"_s, folder.path());
    // Both must listen before the first notice is sent, or it would not reach them.
    ASSERT_TRUE(saver.channel.Listen());
    ASSERT_TRUE(other.channel.Listen());

    // A broadcast also returns to its sender. The sent flag is raised here and lowered when that
    // echo arrives, without a question.
    saver.opening.NotifyUserDictChange();
    EXPECT_TRUE(saver.settings.UserDictChangeSent);
    ASSERT_TRUE(pumpUntil([&] { return saver.heard == 1 && other.heard == 1; }));
    EXPECT_TRUE(saver.ask.Questions().isEmpty());
    ASSERT_EQ(other.ask.Questions().size(), 1);
    EXPECT_EQ(other.ask.Questions()[0].kind, AskKindYesNo);
    EXPECT_FALSE(saver.settings.UserDictChangeSent); // its own echo came back

    // Both save before either echo arrives: each still asks about the other's save.
    saver.opening.NotifyUserDictChange();
    other.opening.NotifyUserDictChange();
    // Each program has heard one notice before and now gets its own echo and the other's notice,
    // which makes 3. Taking whatever arrives while the sent flag is up for an echo would lose the
    // other's save; the instance identity prevents that.
    ASSERT_TRUE(pumpUntil([&] { return saver.heard == 3 && other.heard == 3; }));
    EXPECT_EQ(saver.ask.Questions().size(), 1);
    EXPECT_EQ(other.ask.Questions().size(), 2);
    EXPECT_FALSE(saver.settings.UserDictChangeSent);
    EXPECT_FALSE(other.settings.UserDictChangeSent);
}

// Answers the reload question while another notice arrives.
class ReentrantAsk : public ScriptedAsk {
public:
    // Runs once, inside the first question asked after it is set.
    std::function<void()> duringQuestion;
    int AskUser(const QString& text, int kind, int alignment, bool checkBox, bool progressBar) override {
        const int answer = ScriptedAsk::AskUser(text, kind, alignment, checkBox, progressBar);
        // The function is taken out before it is called, so a question asked from within it would
        // not start it again.
        if (duringQuestion) std::exchange(duringQuestion, nullptr)();
        return answer;
    }
};

TEST_F(DictionaryOpeningTest, NoticesOfOtherProductsModesOrWhileTheQuestionIsOpenAskNothingMore) {
    ReentrantAsk reentrant;
    TDictionaryOpening receiver(settings, sets, reentrant);
    receiver.SetInstanceId(u"aaaa"_s);
    // The nested notice is identical to the outer one and comes from another instance, so the open
    // question is the one reason to drop it.
    reentrant.duringQuestion = [&] { receiver.HandleUserDictChange(CurrentProductId(), 1, -1, u"bbbb"_s); };
    receiver.HandleUserDictChange(CurrentProductId(), 1, -1, u"bbbb"_s);
    EXPECT_EQ(reentrant.Questions().size(), 1);

    // A notice of another product is ignored, even from a foreign instance and with no question
    // open.
    receiver.HandleUserDictChange(CurrentProductId() + 1, 1, -1, u"bbbb"_s);
    // Here the receiver's own mode changes while the notice stays the same as the one that led to
    // a question above. TearDown restores the mode.
    SetProgramMode(ProgramModeFileTranslator);
    receiver.HandleUserDictChange(CurrentProductId(), 1, -1, u"bbbb"_s);
    EXPECT_EQ(reentrant.Questions().size(), 1);
}

} // namespace
} // namespace wf
