// The automation members as clients reach them, over both transports of the automation channel.

#include "engine/workers/lines_trans_thread.h"
#include "ext_server_fixture.h"
#include "foundation/language/language_table.h"
#include "foundation/product/app_functions.h"
#include "foundation/product/language_pairs.h"
#include "foundation/settings/trans_settings.h"
#include "plugin-server/marlowen_ext.h"
#include "tests/qt_event_loop.h"

#include <QJsonArray>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace wf {
namespace {

using testing::ChannelRecorder;
using testing::ExtServerTest;
using testing::pumpUntil;
using testing::Transport;

// The row 256 + 2 guards the range check: 258 has the low byte 2, so narrowing to quint8 before
// checking would return 2 where 0 is expected. The rows 0 and 7 lie just outside the range on
// either side.
TEST(AppIdToKind, OneToSixByIdentityElseNone) {
    const struct {
        qint32 appId;
        quint8 kind;
    } cases[] = {{1, 1}, {2, 2}, {5, 5}, {6, 6}, {0, 0}, {7, 0}, {-1, 0}, {256 + 2, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(AppIdToKind(c.appId), c.kind) << c.appId;
}

TEST_P(ExtServerTest, ANewObjectAsksThePairAtItsFirstFFInitOrTranslate) {
    auto client = connect();
    EXPECT_EQ(client->Direction().Number(), 0);
    // One answer is scripted. A second showing of the dialog would find the script empty and
    // cancel, so an unwanted repeat of the question does not pass unnoticed.
    dialogs.PairAnswers = {PairEnglishGerman};
    ASSERT_EQ(client->FFInit().Status, TExtStatus::Ok);
    EXPECT_EQ(dialogs.Count(u"pair"_s), 1);
    EXPECT_EQ(client->Direction().Number(), 0); // the object's Direction stays; the request has its pair
    ASSERT_TRUE(client->SetFFTextIn(u"house\nsmall tree"_s).Ok());
    const TExtCallResult out = client->FFTextOut();
    ASSERT_EQ(out.Status, TExtStatus::Ok) << out.Message.toStdString();
    // Lines come back ended with CR LF, the last one included, although the input separates them
    // with LF and leaves the last one open.
    EXPECT_EQ(out.Text(), u"Haus\r\nklein Baum\r\n"_s);
    // The stored text stays: reading again translates again.
    EXPECT_EQ(client->FFTextOut().Text(), out.Text());
    EXPECT_EQ(client->FFStop().Number(), 0);
    ASSERT_TRUE(client->FFFinish().Ok());
    EXPECT_FALSE(comm->Busy());

    // Another object starts at Direction 0 too: its Translate asks, preset with the pair chosen last.
    auto second = connect();
    dialogs.PairAnswers = {PairGermanEnglish};
    EXPECT_EQ(second->Translate(6, false).Status, TExtStatus::Ok);
    // The first dialog opened with 0 because no pair had been chosen yet; the second object's
    // dialog opened with the first object's choice, so the preset is shared between objects.
    EXPECT_EQ(dialogs.PairPresets, (QList<int>{0, PairEnglishGerman}));
    // One hiding comes from FFFinish and one from Translate, which closes its own request without
    // an FFFinish.
    EXPECT_EQ(dialogs.Count(u"hide progress"_s), 2);
    EXPECT_FALSE(comm->Busy());
}

// A cancelled pair dialog must leave no open request behind: the dispatcher is free again and the
// progress panel was never shown.
TEST_P(ExtServerTest, ACancelledFFInitTranslatesNothing) {
    auto client = connect();
    dialogs.PairAnswers = {0};
    EXPECT_EQ(client->FFInit().Status, TExtStatus::Cancelled);
    EXPECT_FALSE(comm->Busy());
    EXPECT_EQ(dialogs.Count(u"progress"_s), 0);
    // No pair was ever chosen: the current pair (1) is not one of the list.
    ASSERT_TRUE(client->SetFFTextIn(u"house"_s).Ok());
    const TExtCallResult out = client->FFTextOut();
    EXPECT_EQ(out.Status, TExtStatus::Invalid);
    // The stored text comes back without an added CR LF, unlike text that went through a
    // translation.
    EXPECT_EQ(out.Text(), u"house"_s);
    EXPECT_FALSE(comm->IsTranslating());
}

// AppId 2 is a known kind for AppIdToKind, yet Translate answers Invalid for it just as for 0, 7
// and -3. Of the values tried here 6 alone gives Ok. The request is opened and closed around the
// refusal too, so the panel shows once per row.
TEST_P(ExtServerTest, TranslateOpensAndClosesItsRequestAndTranslatesNoDocument) {
    auto client = connect();
    ASSERT_TRUE(client->SetDirection(PairEnglishGerman).Ok());
    const struct {
        int appId;
        TExtStatus status;
    } cases[] = {{0, TExtStatus::Invalid}, {7, TExtStatus::Invalid}, {-3, TExtStatus::Invalid},
                 {2, TExtStatus::Invalid}, {3, TExtStatus::Invalid}, {4, TExtStatus::Invalid},
                 {6, TExtStatus::Ok}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.appId);
        // Counted anew in each row, so the check is on the difference and not on the total of the
        // rows before.
        const int opened = dialogs.Count(u"progress"_s);
        EXPECT_EQ(client->Translate(c.appId, true).Status, c.status);
        EXPECT_EQ(dialogs.Count(u"progress"_s), opened + 1); // shown ...
        EXPECT_FALSE(dialogs.ProgressShown);                 // ... and hidden again
        EXPECT_FALSE(comm->Busy());
        EXPECT_FALSE(comm->IsTranslating());
    }
    // The object had a Direction from the start, so no row needed to ask for the pair.
    EXPECT_EQ(dialogs.Count(u"pair"_s), 0);
}

// The first object's FFInit holds the dispatcher until its FFFinish. Calls of the second object
// that need a request are refused meanwhile instead of being queued, and its own FFFinish cannot
// close a request it did not open.
TEST_P(ExtServerTest, ARequestDuringAnotherIsRefusedAtOnce) {
    auto first = connect();
    auto second = connect();
    ASSERT_TRUE(first->SetDirection(PairEnglishGerman).Ok());
    ASSERT_TRUE(first->FFInit().Ok());
    // A copy of the log taken here, compared after the four refusals, shows that none of them
    // brought up, hid or changed a dialog.
    const QStringList shown = dialogs.Log;
    EXPECT_EQ(second->Translate(6, false).Status, TExtStatus::Refused);
    EXPECT_EQ(second->FFInit().Status, TExtStatus::Refused);
    EXPECT_EQ(second->FFFinish().Status, TExtStatus::Refused); // not its request
    EXPECT_EQ(second->ShowOptions(0).Status, TExtStatus::Refused);
    EXPECT_EQ(dialogs.Log, shown); // no dialog at all
    EXPECT_TRUE(comm->Busy());

    // Also while a translation of the request runs.
    ASSERT_TRUE(first->SetFFHTMLTextIn(u"<p>house</p>\n<p>tree</p>"_s).Ok());
    std::optional<TExtCallResult> refused;
    // The handler runs in the middle of the first object's FFHTMLTextOut, so the second client's
    // call is made while the worker is active. Once a result is stored, later positions do not ask
    // again.
    dialogs.OnPosition = [&](int) {
        if (!refused) refused = second->Translate(6, false);
    };
    const TExtCallResult out = first->FFHTMLTextOut();
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->Status, TExtStatus::Refused);
    EXPECT_EQ(out.Status, TExtStatus::Ok);
    // Compared by its start because the translated marker follows the page at its end.
    EXPECT_TRUE(out.Text().startsWith(u"<p>Haus</p>\n<p>Baum</p>"_s));

    ASSERT_TRUE(first->FFFinish().Ok());
    // The second object still has Direction 0, as its refused calls left it. Setting a pair keeps
    // the dialog, which has no scripted answer, out of the FFInit below.
    ASSERT_TRUE(second->SetDirection(PairGermanEnglish).Ok());
    EXPECT_TRUE(second->FFInit().Ok());
    EXPECT_TRUE(second->FFFinish().Ok());
}

// Setting a direction and a text does not initialise the dispatcher. Without FFInit the text comes
// back as stored, with no CR LF added, and no dialog appears.
TEST_P(ExtServerTest, FFTextOutBeforeInitialisationReturnsTheStoredText) {
    auto client = connect();
    ASSERT_TRUE(client->SetDirection(PairEnglishGerman).Ok());
    ASSERT_TRUE(client->SetFFTextIn(u"house"_s).Ok());
    const TExtCallResult out = client->FFTextOut();
    EXPECT_EQ(out.Status, TExtStatus::Uninitialised);
    EXPECT_EQ(out.Text(), u"house"_s);
    EXPECT_FALSE(comm->Initialized());
    EXPECT_TRUE(dialogs.Log.isEmpty());
}

TEST_P(ExtServerTest, AfterAnAbortFFStopIsOneUntilFFFinish) {
    auto client = connect();
    ASSERT_TRUE(client->SetDirection(PairEnglishGerman).Ok());
    ASSERT_TRUE(client->FFInit().Ok());
    // The user presses Abort while the second of three lines is being translated.
    ASSERT_TRUE(client->SetFFHTMLTextIn(u"<p>house</p>\n<p>tree</p>\n<p>small</p>"_s).Ok());
    // At position 1 the first line is done and the abort takes effect before the second is
    // replaced. The result below is therefore Haus, then tree and small untranslated: the text
    // stays complete, with all three lines in place.
    dialogs.OnPosition = [&](int position) {
        if (position == 1) dialogs.PressAbort();
    };
    const TExtCallResult partly = client->FFHTMLTextOut();
    EXPECT_EQ(partly.Status, TExtStatus::Cancelled);
    EXPECT_TRUE(partly.Text().startsWith(u"<p>Haus</p>\n<p>tree</p>\n<p>small</p>"_s))
        << partly.Text().toStdString();
    EXPECT_EQ(client->FFStop().Number(), 1);

    // The pieces that follow end at once.
    ASSERT_TRUE(client->SetFFTextIn(u"house"_s).Ok());
    const TExtCallResult next = client->FFTextOut();
    EXPECT_EQ(next.Status, TExtStatus::Cancelled);
    // The line went through the output path, as its CR LF shows, but was not translated because
    // the stop is still set.
    EXPECT_EQ(next.Text(), u"house\r\n"_s);
    EXPECT_EQ(client->FFStop().Number(), 1);

    // Closing the request clears the stop. The OnPosition handler is still installed, but hiding
    // the panel dropped its abort callback, so PressAbort has nothing to call.
    ASSERT_TRUE(client->FFFinish().Ok());
    EXPECT_EQ(client->FFStop().Number(), 0);
    // Outside the bracket the text is translated with the request's pair.
    const TExtCallResult after = client->FFTextOut();
    EXPECT_EQ(after.Status, TExtStatus::Ok);
    EXPECT_EQ(after.Text(), u"Haus\r\n"_s);
}

TEST_P(ExtServerTest, ChooseDirection) {
    auto client = connect();
    ASSERT_TRUE(client->SetDirection(PairEnglishGerman).Ok());
    // Two showings are scripted: the first cancels, the second chooses German to English.
    dialogs.PairAnswers = {0, PairGermanEnglish};
    const TExtCallResult cancelled = client->ChooseDirection();
    EXPECT_EQ(cancelled.Status, TExtStatus::Cancelled);
    EXPECT_EQ(cancelled.Number(), 0);
    // A cancelled choice does not keep the earlier pair: Direction was English to German and is
    // now 0, so the next request would ask.
    EXPECT_EQ(client->Direction().Number(), 0);

    const TExtCallResult chosen = client->ChooseDirection();
    EXPECT_EQ(chosen.Status, TExtStatus::Ok);
    EXPECT_EQ(chosen.Number(), PairGermanEnglish);
    EXPECT_EQ(client->Direction().Number(), PairGermanEnglish);
    // The choice is also kept in the settings, apart from the object's own Direction.
    EXPECT_EQ(TransSettings->LastTranslationPairExt, PairGermanEnglish);
    EXPECT_EQ(comm->Pair(), 1); // the dispatcher's pair stays
    EXPECT_FALSE(comm->Busy());
}

// The rows run in order on one object, so their order matters: the second sets 0, and the rejected
// rows after it still find 0. PairEnglishGerman is 14, so 13.5 would pass if it were rounded, and
// 14 | 0x80 = 142 would pass if the top bit were masked off.
TEST_P(ExtServerTest, DirectionTakesZeroOrAPairOfTheList) {
    auto client = connect();
    ASSERT_TRUE(client->SetDirection(PairEnglishGerman).Ok());
    const struct {
        const char* name;
        QJsonValue value;
        TExtStatus status;
        int direction;
    } cases[] = {
        {"another pair of the list", PairGermanEnglish, TExtStatus::Ok, PairGermanEnglish},
        {"0 asks", 0, TExtStatus::Ok, 0},
        {"a pair the product does not offer", 1, TExtStatus::Invalid, 0},
        {"no pair", 99, TExtStatus::Invalid, 0},
        {"negative", -14, TExtStatus::Invalid, 0},
        {"with the top bit", PairEnglishGerman | 0x80, TExtStatus::Invalid, 0},
        {"not whole", 13.5, TExtStatus::Invalid, 0},
        {"a text", u"14"_s, TExtStatus::Invalid, 0},
        {"back to a pair", PairEnglishGerman, TExtStatus::Ok, PairEnglishGerman},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Call hands over the JSON value as it is, which lets a fraction and a text reach the
        // server.
        const TExtCallResult put = client->Call(u"Direction"_s, c.value);
        EXPECT_EQ(put.Status, c.status);
        if (c.status == TExtStatus::Invalid) {
            EXPECT_FALSE(put.Message.isEmpty());
        }
        EXPECT_EQ(client->Direction().Number(), c.direction);
    }
    EXPECT_FALSE(comm->Initialized()); // checked against the product's pairs before the settings load
}

TEST_P(ExtServerTest, ShowOptionsAndTestProc) {
    auto client = connect();
    const TExtCallResult test = client->TestProc();
    EXPECT_EQ(test.Status, TExtStatus::Ok);
    // TestProc initialises the dispatcher before it reports, hence True on a fresh server; 1 is
    // the dispatcher's pair before any was chosen.
    EXPECT_EQ(test.Text(), u"Init: True; Dir: 1"_s);
    EXPECT_EQ(dialogs.Log.last(), u"message Init: True; Dir: 1"_s);

    dialogs.OptionsAnswer = LanguageGerman;
    EXPECT_EQ(client->ShowOptions(3).Status, TExtStatus::Ok);
    // The page number is shifted by one on its way to the dialog: 3 from the client arrives as 4.
    EXPECT_EQ(dialogs.Log.last(), u"options 4"_s);
    EXPECT_EQ(TransSettings->GUILang, LanguageGerman);
    // The progress panel now speaks German.
    ASSERT_TRUE(client->SetDirection(PairEnglishGerman).Ok());
    ASSERT_TRUE(client->FFInit().Ok());
    EXPECT_EQ(dialogs.Log.last(), u"progress Übersetzung läuft... Ab&brechen"_s);
    // During a request the options dialog does not come up.
    EXPECT_EQ(client->ShowOptions(3).Status, TExtStatus::Refused);
    // The single showing is the one before the request, so the refused call did not reach the
    // dialogs.
    EXPECT_EQ(dialogs.Count(u"options"_s), 1);
    ASSERT_TRUE(client->FFFinish().Ok());
}

// Text travels as Unicode in both directions. The charset the page declares is neither applied nor
// rewritten, and words without an entry, such as Łódź and Müller, stay intact.
TEST_P(ExtServerTest, HtmlComesBackInUnicodeWithTheTranslatedMarker) {
    auto client = connect();
    ASSERT_TRUE(client->SetDirection(PairEnglishGerman).Ok());
    ASSERT_TRUE(client->FFInit().Ok());
    const QString page =
        u"<html><head><meta charset=\"iso-8859-2\"></head>\n<body><p>small house Łódź Müller</p></body></html>"_s;
    ASSERT_TRUE(client->SetFFHTMLTextIn(page).Ok());
    const TExtCallResult out = client->FFHTMLTextOut();
    ASSERT_EQ(out.Status, TExtStatus::Ok);
    const QString marker = AppFunctions().TranslatedMarker;
    // With an empty marker the comparisons below would hold even if nothing were appended.
    ASSERT_FALSE(marker.isEmpty());
    EXPECT_EQ(
        out.Text(),
        u"<html><head><meta charset=\"iso-8859-2\"></head>\n<body><p>klein Haus Łódź Müller</p></body></html>"_s +
            marker);
    // A page that carries the marker is left as it is.
    ASSERT_TRUE(client->SetFFHTMLTextIn(out.Text()).Ok());
    // Equality also shows that no second marker is added.
    EXPECT_EQ(client->FFHTMLTextOut().Text(), out.Text());
    ASSERT_TRUE(client->FFFinish().Ok());
}

TEST_P(ExtServerTest, AClientThatGoesAwayInTheMiddleNeverBlocksTheNext) {
    // Declared outside the blocks because the factory installed below refers to it and stays in
    // use for the last client.
    int started = 0;
    {
        // Gone inside its bracket.
        auto client = connect();
        ASSERT_TRUE(client->SetDirection(PairEnglishGerman).Ok());
        ASSERT_TRUE(client->FFInit().Ok());
        EXPECT_TRUE(comm->Busy());
    }
    // The client's destruction at the end of the block has to be noticed by the server, which then
    // closes the open request in place of the missing FFFinish.
    ASSERT_TRUE(pumpUntil([&] { return !comm->Busy(); }));
    EXPECT_FALSE(dialogs.ProgressShown);

    {
        // Gone right after asking for a translation: the server takes the request before it sees the
        // connection close, so its worker is stopped and awaited and the request closed.
        auto client = connect();
        ASSERT_TRUE(client->SetDirection(PairEnglishGerman).Ok());
        ASSERT_TRUE(client->FFInit().Ok());
        ASSERT_TRUE(client->SetFFTextIn(u"house tree small\n"_s.repeated(20)).Ok());
        // Installed after FFInit and the text, so the count rises with the worker of the abandoned
        // translation. Waiting for it to reach 1 proves that a worker really started before its
        // client's loss was handled.
        comm->SetWorkerFactory(std::make_unique<testing::LinesWorkerFactory>([&started] {
            ++started;
            return std::make_unique<TTransThreadStringList>();
        }));
        // Send does not wait for the reply, so the connection can be dropped directly behind the
        // request.
        client->Channel()->Send(QJsonObject{{u"member"_s, u"FFTextOut"_s}});
        client->Disconnect();
        ASSERT_TRUE(pumpUntil([&] { return started == 1; }));
    }
    ASSERT_TRUE(
        pumpUntil([&] { return !comm->Busy() && !comm->IsTranslating() && service->ObjectCount() == 0; }));
    // Stopping the worker of a lost client must not leave the stop set, or the next client's
    // translation would end at once.
    EXPECT_FALSE(comm->Stopped());

    auto next = connect();
    ASSERT_TRUE(next->SetDirection(PairEnglishGerman).Ok());
    ASSERT_TRUE(next->FFInit().Ok());
    ASSERT_TRUE(next->SetFFTextIn(u"tree"_s).Ok());
    EXPECT_EQ(next->FFTextOut().Text(), u"Baum\r\n"_s);
    ASSERT_TRUE(next->FFFinish().Ok());
}

// A translation without a request of its own is queued, whereas FFInit or Translate would be
// refused at this moment. The second reply must come after the first translation has ended, and
// with its own text.
TEST_P(ExtServerTest, ATranslationOfAnotherConnectionWaitsForItsTurn) {
    auto first = connect();
    auto second = connect();
    ASSERT_TRUE(first->SetDirection(PairEnglishGerman).Ok());
    ASSERT_TRUE(first->FFInit().Ok());
    ASSERT_TRUE(first->SetFFHTMLTextIn(u"<p>house</p>\n<p>tree</p>"_s).Ok());
    ASSERT_TRUE(second->SetDirection(PairEnglishGerman).Ok());
    ASSERT_TRUE(second->SetFFTextIn(u"small"_s).Ok());
    // The second connection asks, without a request of its own, while the first one's worker runs.
    ChannelRecorder recorder(*second->Channel());
    bool waited = false;
    dialogs.OnPosition = [&](int position) {
        // Acting at one position only keeps the request from being sent twice.
        if (position != 1) return;
        // Send returns at once, so the handler can go back to the first translation, whose end the
        // second one waits for.
        second->Channel()->Send(QJsonObject{{u"member"_s, u"FFTextOut"_s}});
        waited = pumpUntil([&] { return comm->WaitingTranslations() == 1; });
    };
    const TExtCallResult out = first->FFHTMLTextOut();
    EXPECT_TRUE(waited);
    EXPECT_EQ(out.Status, TExtStatus::Ok);
    // The queued reply may not have arrived when the first call returns, so the loop runs until it
    // does.
    ASSERT_TRUE(pumpUntil([&] { return !recorder.Replies.empty(); }));
    EXPECT_EQ(recorder.Replies[0].value(u"status"_s).toString(), u"ok"_s);
    EXPECT_EQ(recorder.Replies[0].value(u"value"_s).toString(), u"klein\r\n"_s);
    ASSERT_TRUE(first->FFFinish().Ok());
}

TEST_P(ExtServerTest, BadLinesCloseTheConnectionAndBadRequestsAreInvalid) {
    // The last two rows are longer than the 1024 bytes allowed below. The final one never ends its
    // line, so the limit has to act on the bytes received so far and not wait for a line end.
    const struct {
        const char* name;
        QByteArray line;
    } closing[] = {
        {"not JSON", "member FFStop\n"},
        {"an array", "[\"FFStop\"]\n"},
        {"a text", "\"FFStop\"\n"},
        {"two objects on a line", "{\"member\":\"FFStop\"}{\"member\":\"FFStop\"}\n"},
        {"too long", "{\"member\":\"FFTextIn\",\"value\":\"" + QByteArray(2000, 'a') + "\"}\n"},
        {"too long without its end", QByteArray(2000, ' ')},
    };
    (memory ? static_cast<AutomationListener*>(memory.get()) : local.get())->MaxLineBytes = 1024;
    // Each row needs a channel of its own because the server closes it after the error.
    for (const auto& c : closing) {
        SCOPED_TRACE(c.name);
        auto channel = rawChannel();
        ChannelRecorder recorder(*channel);
        channel->SendRaw(c.line);
        EXPECT_TRUE(pumpUntil([&] { return recorder.Closed; }));
        // One error line with the reason comes first.
        ASSERT_EQ(recorder.Replies.size(), 1u);
        EXPECT_EQ(recorder.Replies[0].value(u"status"_s).toString(), u"error"_s);
        // The reason for closing stands in "value", while a request answered as invalid carries
        // its reason in "message", as checked at the end of this test.
        EXPECT_FALSE(recorder.Replies[0].value(u"value"_s).toString().isEmpty());
    }

    // These lines are well-formed JSON objects, so a fault in their content costs an answer and
    // not the connection. All rows share one channel to show that it stays usable after an invalid
    // request.
    const struct {
        const char* name;
        QByteArray line;
        const char* status;
    } answered[] = {
        {"no member", "{\"value\":1}\n", "invalid"},
        {"a member that is no text", "{\"member\":12}\n", "invalid"},
        {"an unknown member", "{\"member\":\"FormatDisk\"}\n", "invalid"},
        {"a text member without a text", "{\"member\":\"FFTextIn\",\"value\":5}\n", "invalid"},
        {"Translate without AppId", "{\"member\":\"Translate\",\"value\":{\"Selection\":1}}\n", "invalid"},
        {"a line with CR LF", "{\"member\":\"FFStop\"}\r\n", "ok"},
        {"a short line", "{\"member\":\"FFStop\"}\n", "ok"},
    };
    auto channel = rawChannel();
    ChannelRecorder recorder(*channel);
    std::size_t expected = 0;
    for (const auto& c : answered) {
        SCOPED_TRACE(c.name);
        channel->SendRaw(c.line);
        ++expected;
        // Waiting for this row's reply before sending the next makes back() the answer to this
        // row.
        ASSERT_TRUE(pumpUntil([&] { return recorder.Replies.size() == expected; }));
        EXPECT_EQ(recorder.Replies.back().value(u"status"_s).toString(), QLatin1String(c.status));
    }
    EXPECT_FALSE(recorder.Closed);
    EXPECT_EQ(recorder.Replies[0].value(u"message"_s).toString(), u"a request names its member"_s);
}

TEST_P(ExtServerTest, RequestsSentTogetherAreAnsweredOneAfterAnother) {
    auto channel = rawChannel();
    ChannelRecorder recorder(*channel);
    // Four requests arrive in one write and have to be split at the line ends. The second reads
    // back the 14 set by the first, so it must not be handled before the first has taken effect;
    // replies keep the order of the requests.
    channel->SendRaw("{\"member\":\"Direction\",\"value\":14}\n{\"member\":\"Direction\"}\n"
                     "{\"member\":\"FFTextIn\",\"value\":\"tree\"}\n{\"member\":\"FFStop\"}\n");
    ASSERT_TRUE(pumpUntil([&] { return recorder.Replies.size() == 4; }));
    EXPECT_EQ(recorder.Replies[1].value(u"value"_s).toInt(), PairEnglishGerman);
    EXPECT_EQ(recorder.Replies[3].value(u"value"_s).toInt(), 0);
}

TEST_P(ExtServerTest, APeerOfAnotherUserIsDropped) {
    AutomationListener& listener = memory ? static_cast<AutomationListener&>(*memory) : *local;
    // The test's own user id plus one is sure to differ from the one the server runs under.
    auto channel = rawChannel(static_cast<qint64>(::getuid()) + 1);
    ChannelRecorder recorder(*channel);
    channel->SendRaw("{\"member\":\"TestProc\"}\n");
    EXPECT_TRUE(pumpUntil([&] { return recorder.Closed; }));
    // A foreign peer gets no error line, unlike a peer that sends a bad line.
    EXPECT_TRUE(recorder.Replies.empty());
    EXPECT_EQ(listener.ForeignPeersDropped(), 1);
    EXPECT_EQ(service->ObjectCount(), 0);
    // TestProc would have initialised the dispatcher, so the unset state proves that the line was
    // not carried out.
    EXPECT_FALSE(comm->Initialized()); // the request never reached the server
}

// Runs each ExtServerTest case twice, with a fresh fixture per run, and ends the test's name with
// the transport, so a failure shows which one it concerns.
INSTANTIATE_TEST_SUITE_P(Transports, ExtServerTest,
                         ::testing::Values(Transport::Memory, Transport::LocalSocket),
                         testing::transportName);

} // namespace
} // namespace wf
