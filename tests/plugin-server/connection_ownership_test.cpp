// Every request belongs to its connection: a client that leaves while its pair dialog shows neither
// crashes nor holds the server, text is translated with the pair of the connection that sent it, and many
// clients of both pairs at once each get their own pair's translations.

#include "ext_server_fixture.h"
#include "foundation/product/app_functions.h"
#include "foundation/product/language_pairs.h"
#include "tests/qt_event_loop.h"

#include <QJsonArray>
#include <QPointer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace wf::connection_ownership_test {
namespace {

using testing::ChannelRecorder;
using testing::pumpUntil;
using testing::Transport;

class ConnectionOwnership : public testing::ExtServerTest {
protected:
    ConnectionOwnership() {
        AutomationListener& listener = memory ? static_cast<AutomationListener&>(*memory)
                                              : static_cast<AutomationListener&>(*local);
        QObject::connect(&listener, &AutomationListener::newConnection, &listener,
                         [this](AutomationConnection* c) { serverSides.push_back(c); });
    }
    // The server's side of the connection made last, as soon as the server has it.
    QPointer<AutomationConnection> lastServerSide() {
        EXPECT_TRUE(pumpUntil([&] { return !serverSides.empty(); }));
        return serverSides.empty() ? nullptr : serverSides.back();
    }
    // The object of a new connection has come and its connection is served.
    std::unique_ptr<AutomationClientChannel> rawClient() {
        const size_t before = serverSides.size();
        auto channel = rawChannel();
        EXPECT_TRUE(pumpUntil([&] { return serverSides.size() == before + 1; }));
        return channel;
    }
    static QJsonObject request(const char* member, const QJsonValue& value = QJsonValue()) {
        QJsonObject line{{u"member"_s, QLatin1String(member)}};
        if (!value.isUndefined() && !value.isNull()) line.insert(u"value"_s, value);
        return line;
    }
    static QJsonObject mailRequest() {
        return request("Translate",
                       QJsonObject{{u"AppId"_s, 5},
                                   {u"Selection"_s, 0},
                                   {u"Document"_s, QJsonObject{{u"subject"_s, u"house"_s},
                                                               {u"body"_s, u"small tree"_s}}}});
    }
    // The server has let go of every client and holds no request.
    bool settled() const {
        return service->ObjectCount() == 0 && !comm->Busy() && !comm->Opening() && !comm->DialogOpen() &&
               !comm->IsTranslating();
    }

    std::vector<QPointer<AutomationConnection>> serverSides;
};

// The orders in which a leaving client's close and the user's answer can come, the client's request a
// Translate or an FFInit that asks for the pair.
TEST_P(ConnectionOwnership, AClientLeavingWhileItsPairDialogShowsCancelsTheDialog) {
    const struct {
        const char* name;
        bool translate;   // else FFInit
        bool answerFirst; // the user answers OK, then the client goes before it reads the answer
    } cases[] = {
        {"Translate: close, then OK", true, false},
        {"FFInit: close, then OK", false, false},
        {"Translate: OK, then close", true, true},
        {"FFInit: OK, then close", false, true},
    };
    dialogs.HoldPairDialog = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int cancels = dialogs.Count(u"cancel"_s);
        std::unique_ptr<AutomationClientChannel> leaving = rawClient();
        QPointer<AutomationConnection> serverSide = lastServerSide();
        bool shown = false;
        dialogs.WhileShowing = [&] {
            shown = true;
            if (c.answerFirst) {
                dialogs.AnswerPair(PairEnglishGerman);
                leaving->Close();
                return 0;
            }
            leaving->Close();
            // The server sees the client go while the dialog waits; only then does the user press OK.
            EXPECT_TRUE(pumpUntil([&] { return !serverSide || !serverSide->IsOpen(); }));
            pumpUntil([&] { return !serverSide; }, 200);
            return int(PairEnglishGerman);
        };
        leaving->Send(c.translate ? mailRequest() : request("FFInit"));
        ASSERT_TRUE(pumpUntil([&] { return shown && !dialogs.PairShowing(); }, 10000));
        // A close that comes before the answer cancels the dialog (after it, the server may see either first).
        if (!c.answerFirst) {
            EXPECT_EQ(dialogs.Count(u"cancel"_s), cancels + 1);
        }
        // Whatever the order, the server lets go of the client and its request.
        EXPECT_TRUE(pumpUntil([&] { return settled(); }, 10000));
        leaving.reset();
    }
    dialogs.WhileShowing = nullptr;

    // And serves the next client.
    auto next = connect();
    ASSERT_TRUE(next->SetDirection(PairEnglishGerman).Ok());
    ASSERT_EQ(next->FFInit().Status, TExtStatus::Ok);
    ASSERT_TRUE(next->SetFFTextIn(u"house"_s).Ok());
    EXPECT_EQ(next->FFTextOut().Text(), u"Haus\r\n"_s);
    EXPECT_TRUE(next->FFFinish().Ok());
}

TEST_P(ConnectionOwnership, ADialogForAClientThatLeftNeverHoldsTheOthers) {
    dialogs.HoldPairDialog = true;
    std::unique_ptr<AutomationClientChannel> leaving = rawClient();
    QPointer<AutomationConnection> serverSide = lastServerSide();
    auto other = connect();
    ASSERT_TRUE(other->SetDirection(PairEnglishGerman).Ok());
    std::vector<TExtStatus> whileShowing;
    bool shown = false;
    dialogs.WhileShowing = [&] {
        if (shown) return 0; // a second dialog: the one-at-a-time rule failed, checked below
        shown = true;
        // One dialog at a time: the others are refused while it waits for the user ...
        whileShowing.push_back(other->FFInit().Status);
        whileShowing.push_back(other->Translate(6, false).Status);
        whileShowing.push_back(other->ChooseDirection().Status);
        whileShowing.push_back(other->ShowOptions().Status);
        // ... but text outside a request goes on, with the client's own pair.
        other->SetFFTextIn(u"tree"_s);
        const TExtCallResult out = other->FFTextOut();
        EXPECT_EQ(out.Status, TExtStatus::Ok);
        EXPECT_EQ(out.Text(), u"Baum\r\n"_s);
        // The client goes: its dialog goes with it, unanswered.
        leaving->Close();
        EXPECT_TRUE(pumpUntil([&] { return !serverSide || !serverSide->IsOpen(); }));
        pumpUntil([&] { return dialogs.Count(u"cancel"_s) > 0; }, 2000);
        return 0; // nobody is there to answer
    };
    leaving->Send(request("FFInit"));
    ASSERT_TRUE(pumpUntil([&] { return shown && !dialogs.PairShowing(); }, 10000));
    EXPECT_EQ(whileShowing, (std::vector<TExtStatus>{TExtStatus::Refused, TExtStatus::Refused,
                                                     TExtStatus::Refused, TExtStatus::Refused}));
    EXPECT_EQ(dialogs.Count(u"cancel"_s), 1);
    EXPECT_TRUE(pumpUntil([&] { return service->ObjectCount() == 1 && !comm->Opening(); }));

    // The others open their requests at once: nobody had to answer a dialog for nobody.
    EXPECT_EQ(other->Direction().Number(), PairEnglishGerman); // a refused ChooseDirection changes nothing
    ASSERT_EQ(other->FFInit().Status, TExtStatus::Ok);
    EXPECT_EQ(other->FFFinish().Status, TExtStatus::Ok);
    EXPECT_EQ(other->Translate(6, false).Status, TExtStatus::Ok);
}

TEST_P(ConnectionOwnership, TextIsTranslatedWithThePairOfTheConnectionThatSentIt) {
    auto first = connect();
    auto second = connect();
    auto none = connect();
    ASSERT_TRUE(first->SetDirection(PairEnglishGerman).Ok());
    ASSERT_EQ(first->FFInit().Status, TExtStatus::Ok);

    // The second chose German to English; its FFInit is refused while the first's request is open, and
    // its text goes with its own pair all the same, never with the open request's.
    ASSERT_TRUE(second->SetDirection(PairGermanEnglish).Ok());
    EXPECT_EQ(second->FFInit().Status, TExtStatus::Refused);
    ASSERT_TRUE(second->SetFFTextIn(u"Haus"_s).Ok());
    const TExtCallResult out = second->FFTextOut();
    ASSERT_EQ(out.Status, TExtStatus::Ok) << out.Message.toStdString();
    EXPECT_EQ(out.Text(), u"House\r\n"_s); // a German noun keeps its capital
    ASSERT_TRUE(second->SetFFHTMLTextIn(u"<p>Baum</p>"_s).Ok());
    const TExtCallResult html = second->FFHTMLTextOut();
    ASSERT_EQ(html.Status, TExtStatus::Ok) << html.Message.toStdString();
    EXPECT_TRUE(html.Text().startsWith(u"<p>Tree</p>"_s)) << html.Text().toStdString();
    // The first's text inside its request: its pair.
    ASSERT_TRUE(first->SetFFTextIn(u"house"_s).Ok());
    EXPECT_EQ(first->FFTextOut().Text(), u"Haus\r\n"_s);

    // A connection with no pair at all gets no translation: the text comes back unchanged, not "ok".
    ASSERT_TRUE(none->SetFFTextIn(u"house"_s).Ok());
    const TExtCallResult unpaired = none->FFTextOut();
    EXPECT_EQ(unpaired.Status, TExtStatus::Invalid);
    EXPECT_EQ(unpaired.Text(), u"house"_s);
    EXPECT_TRUE(unpaired.Message.contains(u"no direction"_s)) << unpaired.Message.toStdString();
    ASSERT_TRUE(none->SetFFHTMLTextIn(u"<p>house</p>"_s).Ok());
    EXPECT_EQ(none->FFHTMLTextOut().Status, TExtStatus::Invalid);

    // The user aborts the first's request: only the first hears of it, the second's text goes on.
    dialogs.PressAbort();
    EXPECT_EQ(first->FFStop().Number(), 1);
    EXPECT_EQ(second->FFStop().Number(), 0);
    const TExtCallResult afterAbort = second->FFTextOut();
    EXPECT_EQ(afterAbort.Status, TExtStatus::Ok);
    EXPECT_EQ(afterAbort.Text(), u"House\r\n"_s);
    ASSERT_TRUE(first->FFFinish().Ok());

    // Without a Direction, the pair of the connection's own accepted FFInit, also after its FFFinish.
    dialogs.PairAnswers = {PairGermanEnglish};
    ASSERT_EQ(none->FFInit().Status, TExtStatus::Ok);
    ASSERT_TRUE(none->SetFFTextIn(u"klein Baum"_s).Ok());
    EXPECT_EQ(none->FFTextOut().Text(), u"small tree\r\n"_s);
    ASSERT_TRUE(none->FFFinish().Ok());
    EXPECT_EQ(none->FFTextOut().Text(), u"small tree\r\n"_s);
    // ... while another connection's request with another pair is open.
    ASSERT_EQ(first->FFInit().Status, TExtStatus::Ok);
    EXPECT_EQ(none->FFTextOut().Text(), u"small tree\r\n"_s);
    ASSERT_TRUE(first->FFFinish().Ok());
}

TEST_P(ConnectionOwnership, APageTitleComesBackWithoutTheTranslatedPageMarker) {
    auto client = connect();
    ASSERT_TRUE(client->SetDirection(PairEnglishGerman).Ok());
    const QJsonObject page{{u"title"_s, u"small house"_s},
                           {u"bodyTag"_s, u"BODY"_s},
                           {u"body"_s, u"<p>tree</p>"_s},
                           {u"frames"_s, QJsonArray{QJsonObject{{u"title"_s, u"tree"_s},
                                                                {u"bodyTag"_s, u"BODY"_s},
                                                                {u"body"_s, u"<b>house</b>"_s}}}}};
    const TExtCallResult result = client->Call(
        u"Translate"_s, QJsonObject{{u"AppId"_s, 1}, {u"Selection"_s, 0}, {u"Document"_s, page}});
    ASSERT_EQ(result.Status, TExtStatus::Ok) << result.Message.toStdString();
    const QJsonObject translated = result.Value.toObject();
    const QString marker = AppFunctions().TranslatedMarker;
    ASSERT_FALSE(marker.isEmpty());
    // The marker goes into the page's markup, never into its plain-text title.
    EXPECT_TRUE(translated[u"title"_s].toString().startsWith(u"klein"_s)) << translated[u"title"_s].toString().toStdString();
    EXPECT_FALSE(translated[u"title"_s].toString().contains(u"<!--"_s)) << translated[u"title"_s].toString().toStdString();
    EXPECT_TRUE(translated[u"body"_s].toString().contains(marker));
    const QJsonObject frame = translated[u"frames"_s].toArray().at(0).toObject();
    EXPECT_FALSE(frame[u"title"_s].toString().contains(u"<!--"_s));
    EXPECT_TRUE(frame[u"body"_s].toString().contains(marker));
}

TEST_P(ConnectionOwnership, AClientBeyondTheLastConnectionLearnsWhyItWasRefused) {
    AutomationListener& listener = memory ? static_cast<AutomationListener&>(*memory)
                                          : static_cast<AutomationListener&>(*local);
    listener.MaxConnections = 1;
    auto first = connect();
    ASSERT_TRUE(first->Direction().Ok());
    auto second = connect();
    const TExtCallResult refused = second->Direction();
    EXPECT_EQ(refused.Status, TExtStatus::Error);
    EXPECT_TRUE(refused.Message.contains(u"at most 1 connections"_s)) << refused.Message.toStdString();
    EXPECT_TRUE(first->Direction().Ok());
}

// Fifty clients of both pairs at once, each sending its whole conversation before reading any answer:
// every one gets its own pair's translations, whoever holds the request at the time.
TEST_P(ConnectionOwnership, FiftyClientsOfBothPairsAtOnceEachGetTheirOwnPairsTranslations) {
    constexpr int Clients = 50;
    struct Client {
        std::unique_ptr<AutomationClientChannel> Channel;
        std::unique_ptr<ChannelRecorder> Replies;
        bool English = false; // English to German, else German to English
        int Lines = 0;
    };
    std::vector<Client> clients(Clients);
    for (int i = 0; i < Clients; ++i) {
        Client& client = clients[i];
        client.English = i % 2 == 0;
        client.Channel = rawClient();
        client.Replies = std::make_unique<ChannelRecorder>(*client.Channel);
    }
    for (int i = 0; i < Clients; ++i) {
        Client& client = clients[i];
        QByteArray lines;
        const auto add = [&](const QJsonObject& line) {
            lines += EncodeAutomationMessage(line);
            ++client.Lines;
        };
        add(request("Direction", client.English ? PairEnglishGerman : PairGermanEnglish));
        // Every third opens a request of its own (most are refused: another's is open).
        if (i % 3 == 0) add(request("FFInit"));
        add(request("FFTextIn", client.English ? u"small house"_s : u"klein Haus"_s));
        add(request("FFTextOut"));
        add(request("FFHTMLTextIn", client.English ? u"<p>tree</p>"_s : u"<p>Baum</p>"_s));
        add(request("FFHTMLTextOut"));
        if (i % 3 == 0) add(request("FFFinish"));
        client.Channel->SendRaw(lines);
    }
    ASSERT_TRUE(pumpUntil(
        [&] {
            for (const Client& client : clients)
                if (static_cast<int>(client.Replies->Replies.size()) < client.Lines) return false;
            return true;
        },
        120000));
    for (int i = 0; i < Clients; ++i) {
        SCOPED_TRACE(i);
        const Client& client = clients[i];
        ASSERT_EQ(static_cast<int>(client.Replies->Replies.size()), client.Lines);
        EXPECT_FALSE(client.Replies->Closed);
        const int textOut = i % 3 == 0 ? 3 : 2;
        const QJsonObject text = client.Replies->Replies[textOut];
        const QJsonObject html = client.Replies->Replies[textOut + 2];
        ASSERT_EQ(text.value(u"status"_s).toString(), u"ok"_s);
        ASSERT_EQ(html.value(u"status"_s).toString(), u"ok"_s);
        EXPECT_EQ(text.value(u"value"_s).toString(), client.English ? u"klein Haus\r\n"_s : u"small house\r\n"_s);
        EXPECT_TRUE(html.value(u"value"_s).toString().startsWith(client.English ? u"<p>Baum</p>"_s : u"<p>Tree</p>"_s))
            << html.value(u"value"_s).toString().toStdString();
    }
    clients.clear();
    EXPECT_TRUE(pumpUntil([&] { return settled(); }, 10000));
}

INSTANTIATE_TEST_SUITE_P(Transports, ConnectionOwnership,
                         ::testing::Values(Transport::Memory, Transport::LocalSocket), testing::transportName);

} // namespace
} // namespace wf::connection_ownership_test
