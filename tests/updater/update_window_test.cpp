// The updater's window offscreen: its language, the silent and interactive runs, the question before
// the download, failures told by name, and the close question while downloading.

#include "updater_fixture.h"

#include "qt_event_loop.h"

#include "foundation/base/ask_interface.h"
#include "foundation/language/language_table.h"
#include "foundation/product/gui_texts.h"
#include "updater/update_texts.h"
#include "updater/update_window.h"
#include "tests/form_parts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace wf::testing {
namespace {

// Counts the window's Finished signals.
struct FinishCount {
    // Create it before Start() or the click, otherwise a run that ends early is missed. The
    // connection holds a pointer to this object, so it must neither be copied nor go away while
    // the window can still emit the signal.
    explicit FinishCount(TfrmUpdate& window) {
        QObject::connect(&window, &TfrmUpdate::Finished, &window, [this] { ++value; });
    }
    int count() const { return value; }
    int value = 0;
};

// Adds scripted answers to the updater fixture, so that a question is recorded and answered at
// once instead of opening a dialog that would block the test.
class UpdateWindowTest : public UpdaterFixture {
protected:
    std::unique_ptr<TfrmUpdate> makeWindow(const QStringList& arguments) {
        auto window =
            std::make_unique<TfrmUpdate>(ParseUpdaterCommandLine(QStringList{QStringLiteral("WrenfieldUpdate")} + arguments));
        // The window works with the address of the member, so a test may assign a new ScriptedAsk
        // to it after this call and the window uses the new answers.
        window->SetAsk(&ask);
        return window;
    }
    // The texts in the order in which they were asked, failures and plain messages included, since
    // those go through the same interface.
    QStringList questions() const {
        QStringList texts;
        for (const auto& q : ask.Questions()) texts.append(q.text);
        return texts;
    }

    // As a member of the fixture it outlives the windows, which are local to the test bodies.
    ScriptedAsk ask;
};

// The order of choice is the command line, then the stored setting, then English. The language is
// settled when the window is built, so the store is written before makeWindow() is called.
TEST_F(UpdateWindowTest, LanguageFromTheCommandLineOrTheStore) {
    const struct {
        QStringList arguments;
        int language;
    } cases[] = {
        {{QStringLiteral("/lang:EN")}, LanguageEnglish},
        {{QStringLiteral("/lang:en")}, LanguageEnglish},
        {{QStringLiteral("/LANG:de")}, LanguageGerman},
        {{QStringLiteral("/lang:xx")}, LanguageEnglish}, // no language: the product's default
        {{QStringLiteral("/lang:pl")}, LanguageEnglish}, // not offered by this product
        {{QStringLiteral("/lang:")}, LanguageEnglish},
    };
    for (const auto& c : cases) {
        const auto window = makeWindow(c.arguments);
        EXPECT_EQ(window->Language(), c.language) << qPrintable(c.arguments.join(u' '));
    }

    // A further bit is set beside the language number; German must be recognised all the same.
    ASSERT_TRUE(RegWriteInteger(RegistryRoot::CurrentUser, productKey(), QStringLiteral("JezykInterfejsu"),
                                0x100 | LanguageGerman));
    EXPECT_EQ(makeWindow({})->Language(), LanguageGerman);
    // The stored German is still in place here, which shows that the switch wins over it.
    EXPECT_EQ(makeWindow({QStringLiteral("/lang:en")})->Language(), LanguageEnglish);
    // A stored number that is none of the product's languages leads to the default, just as an
    // unknown code on the command line does.
    ASSERT_TRUE(RegWriteInteger(RegistryRoot::CurrentUser, productKey(), QStringLiteral("JezykInterfejsu"), 8));
    EXPECT_EQ(makeWindow({})->Language(), LanguageEnglish);
}

// FormPart looks the widgets up by their object names, so renaming one in the form breaks these
// tests even though the captions stay the same.
TEST_F(UpdateWindowTest, CaptionsInEnglishAndGerman) {
    const auto english = makeWindow({QStringLiteral("/lang:EN")});
    EXPECT_EQ(english->windowTitle(), QStringLiteral("Check for updates - Wrenfield"));
    EXPECT_EQ(FormPart<QGroupBox>(english, "gbxStatus")->title(), QStringLiteral("Status"));
    EXPECT_TRUE(FormPart<QLabel>(english, "lblInfo")->text().isEmpty());
    EXPECT_EQ(FormPart<QPushButton>(english, "btnSprawdzAktualizacje")->text(),
              QStringLiteral("Check for updates"));
    EXPECT_EQ(FormPart<QPushButton>(english, "btnZamknij")->text(), QStringLiteral("&Close"));

    const auto german = makeWindow({QStringLiteral("/lang:de")});
    EXPECT_EQ(german->windowTitle(), QStringLiteral("Nach Updates suchen - Wrenfield"));
    EXPECT_EQ(FormPart<QPushButton>(german, "btnSprawdzAktualizacje")->text(),
              QStringLiteral("Nach Updates suchen"));
    EXPECT_EQ(FormPart<QPushButton>(german, "btnZamknij")->text(), QStringLiteral("&Schließen"));
}

TEST_F(UpdateWindowTest, SilentRunFindingNothingEndsSilently) {
    publishList({});
    const auto window = makeWindow({QStringLiteral("/s")});
    FinishCount finished(*window);
    window->Start();
    EXPECT_FALSE(window->isVisible());
    // A silent Start() returns before the check is over, so the event loop has to be driven until
    // the window reports the end.
    ASSERT_TRUE(pumpUntil([&] { return finished.count() > 0; }));
    EXPECT_TRUE(window->Started());
    EXPECT_TRUE(ask.Questions().isEmpty());
    EXPECT_FALSE(window->isVisible());
    // Proves that the list was really fetched; without this, a run that did nothing would pass the
    // checks above as well.
    EXPECT_EQ(server->RequestCount(QStringLiteral("/updates.xml")), 1);
}

// The same empty list as in the silent run before, but "/showres" makes the window report the
// result. No language is given, so the text is the English default.
TEST_F(UpdateWindowTest, SilentRunWithShowResultsTellsNoNewUpdates) {
    publishList({});
    const auto window = makeWindow({QStringLiteral("/s"), QStringLiteral("/showres")});
    FinishCount finished(*window);
    window->Start();
    ASSERT_TRUE(pumpUntil([&] { return finished.count() > 0; }));
    EXPECT_EQ(questions(), QStringList{QStringLiteral("No new updates")});
    EXPECT_EQ(ask.Questions().first().kind, AskKindOk);
}

TEST_F(UpdateWindowTest, AnsweringNoEndsWithoutADownload) {
    const QByteArray a(2048, '#');
    const QByteArray b(1024, '#');
    server->Serve(QStringLiteral("/a.sh"), a);
    server->Serve(QStringLiteral("/b.sh"), b);
    publishList({item(QStringLiteral("A"), server->Url(QStringLiteral("/a.sh")), a),
                 item(QStringLiteral("B"), server->Url(QStringLiteral("/b.sh")), b)});
    const auto window = makeWindow({QStringLiteral("/lang:en")});
    FinishCount finished(*window);
    window->Start();
    // An interactive Start() shows the window and waits for the button, so the script can still be
    // set here. The single No answers the question about the download.
    ask = ScriptedAsk({AskResultNo});
    // The click returns when the whole check is over, because the window runs an event loop inside
    // it. That is why the results can be tested right away without pumpUntil.
    FormPart<QPushButton>(window, "btnSprawdzAktualizacje")->click();
    EXPECT_EQ(finished.count(), 1);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(questions(),
              QStringList{QStringLiteral("Updates found: 2 (size: 3KB). Do you want to download and install them?")});
    EXPECT_EQ(ask.Questions().first().kind, AskKindYesNo);
    EXPECT_EQ(ask.Questions().first().alignment, AskAlignCentre);
    // No file may be requested before the user agrees; the sizes in the question come from the
    // list alone.
    EXPECT_EQ(server->RequestCount(QStringLiteral("/a.sh")) + server->RequestCount(QStringLiteral("/b.sh")), 0);
    EXPECT_TRUE(launcher.Programs.empty());
}

TEST_F(UpdateWindowTest, SilentRunShowsTheWindowForTheDownload) {
    const QByteArray file(2560, '#');
    server->Serve(QStringLiteral("/u.sh"), file);
    publishList({item(QStringLiteral("U"), server->Url(QStringLiteral("/u.sh")), file)});
    const auto window = makeWindow({QStringLiteral("/s"), QStringLiteral("/lang:de")});
    FinishCount finished(*window);
    bool shownForDownload = false;
    QStringList progressLines;
    // The handler runs during the download, the only time when these states can be seen: the
    // window is visible, Close is disabled and the check button reads as Cancel. What it collects
    // is judged after the run.
    QObject::connect(&window->Updater(), &TUpdater::progress, [&] {
        shownForDownload = shownForDownload || window->isVisible();
        progressLines.append(FormPart<QLabel>(window, "lblInfo")->text());
        EXPECT_FALSE(FormPart<QPushButton>(window, "btnZamknij")->isEnabled());
        EXPECT_EQ(FormPart<QPushButton>(window, "btnSprawdzAktualizacje")->text(),
                  QStringLiteral("&Abbrechen"));
    });
    ask = ScriptedAsk({AskResultYes});
    window->Start();
    ASSERT_TRUE(pumpUntil([&] { return finished.count() > 0; }));
    ASSERT_EQ(ask.Questions().size(), 1);
    // The file has 2560 bytes, which is 2.5 KB and rounds to the even 2.
    EXPECT_TRUE(questions().first().startsWith(QStringLiteral("Gefundene Updates: 1 (Größe: 2 KB)")));
    EXPECT_TRUE(shownForDownload);
    EXPECT_TRUE(progressLines.contains(QStringLiteral("Updates werden heruntergeladen: 100%...")));
    EXPECT_EQ(launcher.Programs.size(), 1u);
}

TEST_F(UpdateWindowTest, FailuresAreToldNamingTheUpdate) {
    const QByteArray file("#!/bin/sh\n");
    // The list entry is made from other bytes than the server delivers, so the downloaded file
    // cannot match it and must be refused.
    server->Serve(QStringLiteral("/wrong.sh"), QByteArray("#!/bin/sh\nrm -rf ~\n"));
    publishList({item(QStringLiteral("KB77"), server->Url(QStringLiteral("/wrong.sh")), file)});
    const auto window = makeWindow({QStringLiteral("/s"), QStringLiteral("/lang:en")});
    FinishCount finished(*window);
    ask = ScriptedAsk({AskResultYes});
    window->Start();
    ASSERT_TRUE(pumpUntil([&] { return finished.count() > 0; }));
    // The question about the download comes first and the message about the failure second.
    ASSERT_EQ(ask.Questions().size(), 2);
    // The name shown is the id of the item followed by its version, so the user can tell which
    // update failed.
    EXPECT_EQ(questions().last(), FormatGuiText(GetGuiText(LanguageEnglish, TGuiText::UpdateDownloadFailed),
                                                {QStringLiteral("KB77 1.0.1")}));
    EXPECT_TRUE(questions().last().contains(QStringLiteral("\"KB77 1.0.1\"")));
    EXPECT_TRUE(launcher.Programs.empty());
}

TEST_F(UpdateWindowTest, AnUnreadableListIsToldNotReportedAsNoUpdates) {
    const QString address = QStringLiteral("https://127.0.0.1:%1/updates.xml").arg(closedPort());
    setListAddress(address);
    const auto window = makeWindow({QStringLiteral("/s"), QStringLiteral("/showres"), QStringLiteral("/lang:de")});
    FinishCount finished(*window);
    window->Start();
    ASSERT_TRUE(pumpUntil([&] { return finished.count() > 0; }));
    // With "/showres" an empty list would be reported as no new updates. Exactly one message, the
    // failure, shows that the two outcomes are not mixed up.
    ASSERT_EQ(ask.Questions().size(), 1);
    EXPECT_TRUE(questions().first().startsWith(QStringLiteral("Die Liste der Updates konnte nicht von ")));
    EXPECT_TRUE(questions().first().contains(address));
}

TEST_F(UpdateWindowTest, TheCloseQuestionWhileDownloading) {
    const QByteArray big(400000, '#');
    server->Serve(QStringLiteral("/big.sh"), TestResponse{200, big, {}, -1, 100000});
    publishList({item(QStringLiteral("BIG"), server->Url(QStringLiteral("/big.sh")), big)});
    const auto window = makeWindow({QStringLiteral("/lang:en")});
    FinishCount finished(*window);
    window->Start();
    ASSERT_TRUE(window->isVisible());
    // The answers are used in order: Yes to the download, No to the first attempt to close, Yes to
    // the second.
    ask = ScriptedAsk({AskResultYes, AskResultNo, AskResultYes});

    // Once the download runs, the user tries to close the window: No keeps it, Yes cancels.
    bool keptOpen = false;
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        // Waits until the download is running and part of the file has been sent, so that the
        // close request falls in the middle of it and not in the fetching of the list.
        if (!window->Updater().Downloading() || server->BytesSent(QStringLiteral("/big.sh")) == 0) return;
        if (!keptOpen) {
            // close() returns false when the window refuses the close event, which is what the
            // answer No must bring about.
            EXPECT_FALSE(window->close());
            keptOpen = window->isVisible() && window->Running();
            // The second attempt is left to a later tick, so the download goes on in between and
            // is seen to survive the first one.
            return;
        }
        // Stopped first, so that no further tick tries to close the window a third time and asks
        // for an answer the script does not have.
        closer.stop();
        EXPECT_TRUE(window->close());
    });
    closer.start();
    // Returns only when the run has ended, so the timer must be started before it; its ticks are
    // served by the event loop inside the click.
    FormPart<QPushButton>(window, "btnSprawdzAktualizacje")->click();
    // Guards against a download that ended before the timer could act, in which case the checks in
    // the handler would not have run.
    EXPECT_TRUE(keptOpen);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_FALSE(window->isVisible());
    ASSERT_EQ(ask.Questions().size(), 3);
    EXPECT_EQ(questions()[1], QStringLiteral("Updates are being downloaded. Do you want to cancel?"));
    EXPECT_EQ(questions()[2], questions()[1]);
    EXPECT_TRUE(window->Updater().Aborted());
    EXPECT_TRUE(launcher.Programs.empty());
    // A cancelled download must not leave a partial file behind.
    EXPECT_TRUE(downloadFolderEntries().isEmpty());
}

TEST_F(UpdateWindowTest, TheCancelButtonAbortsTheCheck) {
    const QByteArray big(400000, '#');
    server->Serve(QStringLiteral("/big.sh"), TestResponse{200, big, {}, -1, 100000});
    publishList({item(QStringLiteral("BIG"), server->Url(QStringLiteral("/big.sh")), big)});
    const auto window = makeWindow({QStringLiteral("/lang:en")});
    FinishCount finished(*window);
    window->Start();
    ask = ScriptedAsk({AskResultYes});
    QTimer canceller;
    canceller.setInterval(10);
    QObject::connect(&canceller, &QTimer::timeout, [&] {
        if (!window->Updater().Downloading() || server->BytesSent(QStringLiteral("/big.sh")) == 0) return;
        // The same button starts a check when none is running, so a further tick after the abort
        // could start a new one.
        canceller.stop();
        EXPECT_EQ(FormPart<QPushButton>(window, "btnSprawdzAktualizacje")->text(), QStringLiteral("&Cancel"));
        FormPart<QPushButton>(window, "btnSprawdzAktualizacje")->click();
    });
    canceller.start();
    FormPart<QPushButton>(window, "btnSprawdzAktualizacje")->click();
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(ask.Questions().size(), 1); // an abort is not told as a failure
    EXPECT_TRUE(launcher.Programs.empty());
    // The button goes back from Cancel to its first caption, ready for another check.
    EXPECT_EQ(FormPart<QPushButton>(window, "btnSprawdzAktualizacje")->text(),
              QStringLiteral("Check for updates"));
}

TEST_F(UpdateWindowTest, CancelCutsAListThatHangs) {
    // The list must still be incomplete when Cancel is clicked, so that the click ends the request
    // itself and not the download of a file.
    server->Serve(QStringLiteral("/updates.xml"), TestResponse{200, QByteArray(5000, ' '), {}, -1, 100});
    setListAddress(server->Url(QStringLiteral("/updates.xml")));
    const auto window = makeWindow({QStringLiteral("/lang:en")});
    FinishCount finished(*window);
    window->Start();
    // Queued before the click below, it fires inside the event loop of that click. It then waits
    // for the first bytes of the list before it presses the same button again, now as Cancel.
    QTimer::singleShot(0, [&] {
        pumpUntil([&] { return server->BytesSent(QStringLiteral("/updates.xml")) > 0; });
        FormPart<QPushButton>(window, "btnSprawdzAktualizacje")->click();
    });
    QElapsedTimer timer;
    timer.start();
    FormPart<QPushButton>(window, "btnSprawdzAktualizacje")->click();
    EXPECT_LT(timer.elapsed(), 30000); // not the 60 s of inactivity
    EXPECT_EQ(finished.count(), 1);
    // Tells a cancelled run from one that merely ended without a message.
    EXPECT_TRUE(window->Updater().Aborted());
    EXPECT_TRUE(ask.Questions().isEmpty()); // neither "no new updates" nor a failure
}

TEST_F(UpdateWindowTest, TheAskDialogSpeaksTheGivenLanguage) {
    TfrmAskDialogSimple dialog;
    QStringList seen;
    // Ask() blocks until a button is pressed, so the captions are read and No is clicked from a
    // callback queued beforehand.
    QTimer::singleShot(0, [&] {
        seen = {dialog.windowTitle(), dialog.btnTak->text(), dialog.btnNie->text()};
        dialog.btnNie->click();
    });
    EXPECT_EQ(dialog.Ask(nullptr, LanguageGerman, false, false, AskAlignCentre, AskKindYesNo, QStringLiteral("Frage?")),
              AskResultNo);
    EXPECT_EQ(seen, (QStringList{QStringLiteral("Achtung"), QStringLiteral("&Ja"), QStringLiteral("&Nein")}));

    bool aborted = false;
    QObject::connect(&dialog, &TfrmAskDialogSimple::abortPressed, [&] { aborted = true; });
    // This kind returns 0 at once and leaves the dialog open while work goes on; the user's wish
    // to stop arrives through the abortPressed signal instead of a return value. The Yes button
    // serves as the Abort button here.
    EXPECT_EQ(dialog.Ask(nullptr, LanguageEnglish, true, false, AskAlignLeft, AskKindAbort, QStringLiteral("Working")), 0);
    EXPECT_EQ(dialog.btnTak->text(), QStringLiteral("&Abort"));
    dialog.btnTak->click();
    EXPECT_TRUE(aborted);
    // Ask() did not wait for this dialog, so the test puts it away itself.
    dialog.hide();
}

} // namespace
} // namespace wf::testing
