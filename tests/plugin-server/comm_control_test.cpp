// The request dispatcher without a channel: lines and their breaks, the request bracket and its dialogs,
// aborts, worker failures and one worker at a time.

#include "engine/workers/lines_trans_thread.h"
#include "ext_server_fixture.h"
#include "foundation/io/file_routines.h"
#include "foundation/language/language_table.h"
#include "foundation/product/language_pairs.h"
#include "foundation/settings/trans_settings.h"
#include "platform/registry_store.h"
#include "tests/qt_event_loop.h"

#include <QJsonArray>

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace wf {
namespace {

using testing::CommControlTest;
using testing::pumpUntil;

// A break ends a line instead of separating two, so "a" and "a" with a final break both give one
// line, and joining adds the break where it was missing. Only CR LF in that order counts as a
// single break: "a\n\rb" gives three lines with an empty one in the middle.
TEST(TextLines, CutAndJoinedAsAStringListDoes) {
    const struct {
        const char* name;
        QString text;
        QStringList lines;
        QString joined;
    } cases[] = {
        {"empty", u""_s, {}, u""_s},
        {"no final break", u"a"_s, {u"a"_s}, u"a\r\n"_s},
        {"final break", u"a\r\n"_s, {u"a"_s}, u"a\r\n"_s},
        {"LF and CR breaks", u"a\nb\rc"_s, {u"a"_s, u"b"_s, u"c"_s}, u"a\r\nb\r\nc\r\n"_s},
        {"empty lines kept", u"a\n\n\r\n"_s, {u"a"_s, u""_s, u""_s}, u"a\r\n\r\n\r\n"_s},
        {"a break alone", u"\n"_s, {u""_s}, u"\r\n"_s},
        {"LF CR is two breaks", u"a\n\rb"_s, {u"a"_s, u""_s, u"b"_s}, u"a\r\n\r\nb\r\n"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SplitTextLines(c.text), c.lines);
        EXPECT_EQ(JoinLinesCrLf(SplitTextLines(c.text)), c.joined);
    }
}

// CR LF after every line, the last one too, whatever breaks the text came with.
TEST_F(CommControlTest, TranslatedLinesEndWithCrLf) {
    // TranslateLines takes no pair and works with the current one. Before a request that is 1,
    // which is not offered here, so the request has to set a valid pair first.
    ASSERT_EQ(comm->BeginRequest(HostKindBrowserExtension, PairEnglishGerman), TExtStatus::Ok);
    const struct {
        const char* name;
        QString text;
        QString expected;
    } cases[] = {
        {"no final break", u"house"_s, u"Haus\r\n"_s},
        {"final break", u"house\r\n"_s, u"Haus\r\n"_s},
        {"empty", u""_s, u""_s},
        {"LF breaks and an empty line", u"house\n\ntree"_s, u"Haus\r\n\r\nBaum\r\n"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TCommResult result =
            await([&](const TCommDone& done) { comm->TranslateLines(c.text, false, nullptr, done); });
        EXPECT_EQ(result.Status, TExtStatus::Ok);
        EXPECT_EQ(result.Text, c.expected);
    }
    comm->EndRequest();
}

// A pair of 0 asks the user. The answer becomes both the current pair and the remembered plug-in
// pair, and the progress panel comes up after the question and stays until the request ends.
TEST_F(CommControlTest, TheFirstRequestInitialisesBehindTheWaitNoticeThenShowsTheProgressPanel) {
    EXPECT_FALSE(comm->Initialized());
    EXPECT_EQ(comm->Pair(), 1);
    dialogs.PairAnswers = {PairEnglishGerman};
    ASSERT_EQ(comm->BeginRequest(HostKindBrowserExtension, 0, this), TExtStatus::Ok);
    EXPECT_TRUE(comm->Initialized());
    EXPECT_TRUE(comm->Busy());
    // The owner is compared by address. It is cleared again when the request ends.
    EXPECT_EQ(comm->RequestOwner(), this);
    EXPECT_EQ(comm->HostKind(), HostKindBrowserExtension);
    EXPECT_EQ(comm->Pair(), PairEnglishGerman);
    EXPECT_EQ(TransSettings->LastTranslationPairExt, PairEnglishGerman);
    EXPECT_EQ(dialogs.PairPresets, QList<int>{0}); // no plug-in pair chosen before
    ASSERT_GE(dialogs.Log.size(), 4);
    EXPECT_EQ(dialogs.Log.first(), u"wait Please wait..."_s);
    EXPECT_EQ(dialogs.Log.last(), u"progress Translation in progress... &Abort"_s);
    EXPECT_LT(dialogs.Log.indexOf(u"pair"_s),
              dialogs.Log.lastIndexOf(u"progress Translation in progress... &Abort"_s));
    EXPECT_TRUE(dialogs.ProgressShown);

    comm->EndRequest();
    EXPECT_FALSE(comm->Busy());
    EXPECT_FALSE(dialogs.ProgressShown);
    EXPECT_EQ(comm->RequestOwner(), nullptr);

    // The next request without a pair is preset with the pair chosen last.
    dialogs.PairAnswers = {PairGermanEnglish};
    ASSERT_EQ(comm->BeginRequest(HostKindBrowserExtension, 0), TExtStatus::Ok);
    // The list gathers the preset of each pair dialog so far: 0 from the first request, then the
    // pair that was chosen in it.
    EXPECT_EQ(dialogs.PairPresets, (QList<int>{0, PairEnglishGerman}));
    EXPECT_EQ(comm->Pair(), PairGermanEnglish);
    EXPECT_EQ(dialogs.Count(u"wait"_s), 1); // initialised once
    comm->EndRequest();
}

TEST_F(CommControlTest, ACancelledPairDialogOpensNothing) {
    // Initialising first and then clearing the log leaves just the entries of the request itself,
    // so the whole log can be compared below.
    comm->Initialize();
    dialogs.Log.clear();
    dialogs.PairAnswers = {0};
    EXPECT_EQ(comm->BeginRequest(HostKindBrowserExtension, 0), TExtStatus::Cancelled);
    EXPECT_FALSE(comm->Busy());
    EXPECT_EQ(comm->Pair(), 1);
    EXPECT_EQ(dialogs.Log, QStringList{u"pair"_s}); // no progress panel, no title

    // A request of its own around a translation: cancelled, nothing translated.
    dialogs.PairAnswers = {0};
    // This call brings its own request, again with pair 0. Cancelled at the question, it hands the
    // text back exactly as it came, without the CR LF that a translation of lines would add, and
    // leaves no request open.
    const TCommResult result =
        await([&](const TCommDone& done) { comm->TranslateText(u"house"_s, 0, false, true, nullptr, done); });
    EXPECT_EQ(result.Status, TExtStatus::Cancelled);
    EXPECT_EQ(result.Text, u"house"_s);
    EXPECT_FALSE(comm->Busy());
    EXPECT_FALSE(comm->IsTranslating());
}

// The pair is checked wherever it comes from: the current one, the argument of BeginRequest or the
// answer of the dialog. A refused pair opens no request and leaves the current pair at 1.
TEST_F(CommControlTest, APairOutsideTheSettingsListIsInvalid) {
    // Before any request the current pair is 1, which this product does not offer.
    comm->Initialize();
    const TCommResult before =
        await([&](const TCommDone& done) { comm->TranslateLines(u"house"_s, false, nullptr, done); });
    EXPECT_EQ(before.Status, TExtStatus::Invalid);
    EXPECT_EQ(before.Text, u"house"_s);

    EXPECT_EQ(comm->BeginRequest(HostKindBrowserExtension, 1), TExtStatus::Invalid);
    dialogs.PairAnswers = {99};
    EXPECT_EQ(comm->BeginRequest(HostKindBrowserExtension, 0), TExtStatus::Invalid);
    EXPECT_FALSE(comm->Busy());
    EXPECT_EQ(comm->Pair(), 1);
    EXPECT_TRUE(comm->IsPairOffered(PairEnglishGerman));
    EXPECT_TRUE(comm->IsPairOffered(PairGermanEnglish));
    EXPECT_FALSE(comm->IsPairOffered(0));
    // The whole value has to match an offered pair; a valid one with a further bit set does not
    // count.
    EXPECT_FALSE(comm->IsPairOffered(PairEnglishGerman | 0x80));
}

TEST_F(CommControlTest, AnAbortStopsTheLinesWhereTheWorkerIs) {
    ASSERT_EQ(comm->BeginRequest(HostKindBrowserExtension, PairEnglishGerman), TExtStatus::Ok);
    // Presses Abort from within the position report, so the stop falls at a known place: the first
    // line is done and the other two are not.
    dialogs.OnPosition = [&](int position) {
        if (position == 1) dialogs.PressAbort();
    };
    const TCommResult stopped = await([&](const TCommDone& done) {
        comm->TranslateLines(u"house\ntree\nsmall house"_s, true, nullptr, done);
    });
    EXPECT_EQ(stopped.Status, TExtStatus::Cancelled);
    // A stopped translation still returns every line, the finished ones translated and the rest in
    // the source language, all ended with CR LF.
    EXPECT_EQ(stopped.Text, u"Haus\r\ntree\r\nsmall house\r\n"_s);
    EXPECT_EQ(dialogs.Positions, QList<int>{1});
    EXPECT_TRUE(comm->Stopped());

    // Until the request ends, every translation ends at once.
    const TCommResult later =
        await([&](const TCommDone& done) { comm->TranslateLines(u"house"_s, false, nullptr, done); });
    // The stop belongs to the request and not to one translation, so it stays set for whatever is
    // asked next. EndRequest clears it, and RequestStop without an open request sets nothing.
    EXPECT_EQ(later.Status, TExtStatus::Cancelled);
    EXPECT_EQ(later.Text, u"house\r\n"_s);

    comm->EndRequest();
    EXPECT_FALSE(comm->Stopped());
    // Outside a request the Abort button does nothing.
    comm->RequestStop();
    EXPECT_FALSE(comm->Stopped());
}

// A worker that fails after its second line.
class FailingLines : public TTransThreadStringList {
protected:
    // The base class writes the line first. ItemIndex counts from 0, so 1 is the second line, and
    // the failure is only noted here so that this line is complete in the result.
    void WriteItem() override {
        TTransThreadStringList::WriteItem();
        if (ItemIndex == 1) m_fail = true;
    }
    // Throws one step later than the write. The exception must not escape the worker; the
    // dispatcher turns it into an Error status with a message.
    void AfterMainStep() override {
        if (m_fail) throw std::runtime_error("broken");
    }

private:
    bool m_fail = false;
};

TEST_F(CommControlTest, AWorkerFailureIsAnErrorWithTheTextAsFarAsItGot) {
    ASSERT_EQ(comm->BeginRequest(HostKindBrowserExtension, PairEnglishGerman), TExtStatus::Ok);
    comm->SetWorkerFactory(
        std::make_unique<testing::LinesWorkerFactory>([] { return std::make_unique<FailingLines>(); }));
    const TCommResult result =
        await([&](const TCommDone& done) { comm->TranslateLines(u"house\ntree"_s, false, nullptr, done); });
    EXPECT_EQ(result.Status, TExtStatus::Error);
    // Both lines are there, because the failure came after the second had been written.
    EXPECT_EQ(result.Text, u"Haus\r\nBaum\r\n"_s);
    EXPECT_FALSE(result.Message.isEmpty());
    EXPECT_TRUE(comm->Busy()); // the request stays open until its owner closes it
    comm->EndRequest();
}

// Counts the workers that run at the same time.
std::atomic<int> runningWorkers{0};
// The highest count seen. Both counters are atomic, so they hold whichever threads run the
// worker's steps.
std::atomic<int> mostWorkers{0};

class CountedLines : public TTransThreadStringList {
protected:
    // Counts a worker in, and ListFreedStep counts it out again. The two steps have to stay
    // paired, or the count would drift and report workers that are gone.
    void BeforeListStep() override {
        const int now = ++runningWorkers;
        int most = mostWorkers.load();
        // Raises the maximum without a lock. A failed exchange loads the current value into most,
        // so the loop either stores now or ends once another thread has recorded a value at least
        // as high. With now 2 and most 1 it stores 2.
        while (now > most && !mostWorkers.compare_exchange_weak(most, now)) {}
    }
    void ListFreedStep() override { --runningWorkers; }
};

TEST_F(CommControlTest, TranslationsWaitForTheirTurn) {
    // The counters are shared by the whole process, so they are set back before any worker starts.
    runningWorkers = 0;
    mostWorkers = 0;
    ASSERT_EQ(comm->BeginRequest(HostKindBrowserExtension, PairEnglishGerman), TExtStatus::Ok);
    comm->SetWorkerFactory(
        std::make_unique<testing::LinesWorkerFactory>([] { return std::make_unique<CountedLines>(); }));
    std::vector<TCommResult> results;
    const QStringList texts{u"house"_s, u"tree"_s, u"small"_s, u"house tree"_s};
    // The calls return without waiting. The first translation starts and the other three queue,
    // which the count of 3 below confirms before the event loop runs. The callbacks write to
    // results, so it has to live until all four have come.
    for (const QString& text : texts)
        comm->TranslateLines(text, false, nullptr, [&](const TCommResult& r) { results.push_back(r); });
    EXPECT_TRUE(comm->IsTranslating());
    EXPECT_EQ(comm->WaitingTranslations(), 3);
    ASSERT_TRUE(pumpUntil([&] { return results.size() == 4; }, 30000));
    // A maximum of exactly 1 proves both that the counting worker was used and that no two
    // overlapped.
    EXPECT_EQ(mostWorkers.load(), 1);
    const QStringList expected{u"Haus\r\n"_s, u"Baum\r\n"_s, u"klein\r\n"_s, u"Haus Baum\r\n"_s};
    for (int n = 0; n < 4; ++n)
        EXPECT_EQ(results[n].Text, expected[n]) << n; // in the order they were asked for
    EXPECT_FALSE(comm->IsTranslating());
    comm->EndRequest();
}

TEST_F(CommControlTest, AnOwnerThatGoesAwayEndsWhatItLeftOpen) {
    // Two variables whose addresses serve as owners; their values play no part.
    int owner = 0;
    int other = 0;
    ASSERT_EQ(comm->BeginRequest(HostKindBrowserExtension, PairEnglishGerman, &owner), TExtStatus::Ok);
    std::vector<TCommResult> results;
    // Sets up the three cases: this translation runs, the next waits for another owner, and the
    // last waits for the same owner as this one.
    comm->TranslateLines(u"house\ntree"_s, false, &owner,
                         [&](const TCommResult& r) { results.push_back(r); });
    comm->TranslateLines(u"tree"_s, false, &other, [&](const TCommResult& r) { results.push_back(r); });
    comm->TranslateLines(u"small"_s, false, &owner, [&](const TCommResult& r) { results.push_back(r); });
    // Cancels the owner's waiting work within the call, so its callback has come before the event
    // loop runs again. The running worker is only told to stop and reports later. The request
    // itself stays open.
    comm->AbandonOwner(&owner);
    // The waiting translation of the owner ended at once; the running one stops.
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].Status, TExtStatus::Cancelled);
    // This one never ran, so its text comes back without an added CR LF.
    EXPECT_EQ(results[0].Text, u"small"_s);
    ASSERT_TRUE(pumpUntil([&] { return results.size() == 3; }, 30000));
    EXPECT_EQ(results[1].Status, TExtStatus::Cancelled);
    // The stop of the request ends the translations of its owner only: another's goes on with its pair.
    EXPECT_EQ(results[2].Status, TExtStatus::Ok);
    EXPECT_EQ(results[2].Text, u"Baum\r\n"_s);
    // Releasing an owner closes the request only if that owner opened it. The first call therefore
    // changes nothing, and the second closes the request and clears its stop.
    comm->ReleaseOwner(&other);
    EXPECT_TRUE(comm->Busy());
    comm->ReleaseOwner(&owner);
    EXPECT_FALSE(comm->Busy());
    EXPECT_FALSE(comm->Stopped());
}

// The options are saved when the dispatcher goes, the last plug-in pair with them: the next process presets
// the pair dialog with it.
TEST_F(CommControlTest, TheLastPluginPairOutlivesTheProcess) {
    dialogs.PairAnswers = {PairGermanEnglish};
    ASSERT_EQ(comm->BeginRequest(HostKindBrowserExtension, 0), TExtStatus::Ok);
    comm->EndRequest();
    // Destroying the dispatcher writes the options, so the store can be read only after this. comm
    // is null until it is made again below.
    comm.reset();
    const std::optional<RegistryValue> stored = environment.Store->value(
        RegistryRoot::CurrentUser, u"SOFTWARE\\Orbelianworks\\Marlowen\\TrIntPlugin"_s, u"LastTranslationPairExt"_s);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->integer().value_or(0), PairGermanEnglish);

    // Stands in for a new process: the settings are dropped and built anew, so the pair preset
    // below can come only from the store and not from memory. The settings are there again before
    // the new dispatcher is made.
    FreeTransSettings();
    CreateTransSettings();
    comm = std::make_unique<TCommControl>(dialogs);
    // Cancelling is enough here, since the preset is recorded when the dialog is asked, whatever
    // its answer.
    dialogs.PairAnswers = {0};
    EXPECT_EQ(comm->BeginRequest(HostKindBrowserExtension, 0), TExtStatus::Cancelled);
    EXPECT_EQ(dialogs.PairPresets, (QList<int>{0, PairGermanEnglish}));
}

TEST_F(CommControlTest, OptionsAndTestProc) {
    // TestProc before any request initialises and reports pair 1.
    EXPECT_EQ(comm->TestProc(), u"Init: True; Dir: 1"_s);
    EXPECT_EQ(dialogs.Log.last(), u"message Init: True; Dir: 1"_s);

    // The answer is the language chosen in the dialog, which becomes the interface language; -1
    // stands for a cancelled dialog.
    dialogs.OptionsAnswer = LanguageGerman;
    EXPECT_EQ(comm->ShowOptions(), TExtStatus::Ok);
    EXPECT_EQ(dialogs.Log.last(), u"options 4"_s);
    EXPECT_EQ(TransSettings->GUILang, LanguageGerman);
    dialogs.OptionsAnswer = -1;
    EXPECT_EQ(comm->ShowOptions(), TExtStatus::Cancelled);

    // During a request the options dialog does not come up.
    ASSERT_EQ(comm->BeginRequest(HostKindBrowserExtension, PairEnglishGerman), TExtStatus::Ok);
    const int shown = dialogs.Count(u"options"_s);
    EXPECT_EQ(comm->ShowOptions(), TExtStatus::Refused);
    // Comparing the count before and after shows that the refusal came without the dialog being
    // opened at all.
    EXPECT_EQ(dialogs.Count(u"options"_s), shown);
    comm->EndRequest();
}

} // namespace
} // namespace wf

namespace wf {
namespace {

// Snapshots of a page and of a mail message go through Translate and come back translated.
TEST_F(CommControlTest, PageAndMailSnapshotsComeBackTranslated) {
    // The frame is nested in the page, with a body of its own, so the translation has to go down
    // into the list and put each result back in its place.
    const QJsonObject page{{u"Document"_s,
                            QJsonObject{{u"title"_s, u"house"_s},
                                        {u"bodyTag"_s, u"BODY"_s},
                                        {u"body"_s, u"<p>tree</p>"_s},
                                        {u"frames"_s, QJsonArray{QJsonObject{{u"bodyTag"_s, u"BODY"_s},
                                                                             {u"body"_s, u"<b>house</b>"_s}}}}}}};
    const TCommResult translated = await([&](const TCommDone& done) {
        // Run opens its own request with the given pair and closes it before the result is used,
        // so no BeginRequest or EndRequest surrounds it.
        comm->Run(HostKindBrowser, page, true, PairEnglishGerman, false, nullptr, done);
    });
    EXPECT_EQ(translated.Status, TExtStatus::Ok);
    EXPECT_TRUE(translated.Document[u"title"_s].toString().startsWith(u"Haus"_s));
    EXPECT_TRUE(translated.Document[u"body"_s].toString().startsWith(u"<p>Baum</p>"_s));
    EXPECT_TRUE(translated.Document[u"frames"_s].toArray()[0][u"body"_s].toString().startsWith(u"<b>Haus</b>"_s));
    EXPECT_FALSE(comm->Busy());

    const QJsonObject mail{{u"Document"_s, QJsonObject{{u"subject"_s, u"house"_s}, {u"body"_s, u"tree\nhouse"_s}}}};
    const TCommResult message = await([&](const TCommDone& done) {
        comm->Run(HostKindMail, mail, true, PairEnglishGerman, false, nullptr, done);
    });
    EXPECT_EQ(message.Status, TExtStatus::Ok);
    // The subject stays one line.
    EXPECT_EQ(message.Document[u"subject"_s].toString(), u"Haus"_s);
    // The body goes by lines, so its LF becomes CR LF and the last line gets one too, unlike the
    // subject.
    EXPECT_EQ(message.Document[u"body"_s].toString(), u"Baum\r\nHaus\r\n"_s);

    // A snapshot of the wrong shape is refused as a whole, and the request is closed.
    const TCommResult bad = await([&](const TCommDone& done) {
        // The subject is a number where a string belongs.
        comm->Run(HostKindMail, QJsonObject{{u"Document"_s, QJsonObject{{u"subject"_s, 5}}}}, true,
                  PairEnglishGerman, false, nullptr, done);
    });
    EXPECT_EQ(bad.Status, TExtStatus::Invalid);
    EXPECT_FALSE(comm->Busy());
}

} // namespace
} // namespace wf
