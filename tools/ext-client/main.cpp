// ext-client: runs members of the plug-in server's automation object in argument order and exits non-zero
// on any status but ok. A test tool:
//
//   ext-client --direction 14 ff-init ff-text-in "The house." ff-text-out ff-finish

#include "tools/ext-client/ext_client_commands.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

// Checks the whole command line before it connects. The exit code tells the stages apart: 2 for
// bad arguments, 3 when no connection is made, and otherwise the 0 or 1 of the run.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("ext-client"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Runs members of the plug-in server in the order given: direction, set-direction PAIR, "
        "translate APPID SELECTION, show-options, test-proc, ff-init, ff-finish, ff-text-in TEXT, "
        "ff-text-out, ff-html-text-in HTML, ff-html-text-out, ff-stop, choose-direction."));
    parser.addHelpOption();
    const QCommandLineOption direction(QStringLiteral("direction"),
                                       QStringLiteral("Writes Direction before the commands."),
                                       QStringLiteral("pair"));
    const QCommandLineOption socket(QStringLiteral("socket"),
                                    QStringLiteral("The server's socket (default: the product's own)."),
                                    QStringLiteral("path"));
    const QCommandLineOption noStart(QStringLiteral("no-start"),
                                     QStringLiteral("Does not start the server when nobody answers."));
    const QCommandLineOption timeout(QStringLiteral("timeout-ms"),
                                     QStringLiteral("The longest wait for one answer, and for a server it starts "
                                                    "(default: no limit; 15000 ms for the start)."),
                                     QStringLiteral("ms"));
    const QCommandLineOption keepGoing(QStringLiteral("keep-going"),
                                       QStringLiteral("Goes on after a member that did not answer ok."));
    parser.addOptions({direction, socket, noStart, timeout, keepGoing});
    parser.addPositionalArgument(QStringLiteral("commands"), QStringLiteral("The members to run, in order."));
    // Ends the program itself for --help and for an unknown option. A text argument that starts
    // with a dash would be read as an option, so such a text has to come after "--".
    parser.process(app);

    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList commands = parser.positionalArguments();
    // The option becomes an ordinary command at the head of the list, so it shares the number
    // check and the error text of the others: --direction 14 ff-init runs as set-direction 14
    // ff-init.
    if (parser.isSet(direction))
        commands = QStringList{QStringLiteral("set-direction"), parser.value(direction)} + commands;
    QList<wf::TExtClientCall> calls;
    QString error;
    if (!wf::ParseExtClientCommands(commands, calls, error)) {
        err << "ext-client: " << error << '\n';
        return 2;
    }

    // Without --socket the client gets its default connector.
    wf::TMarlowenExtClient client(parser.isSet(socket)
                                      ? wf::TMarlowenExtClient::LocalSocket(parser.value(socket))
                                      : wf::TMarlowenExtClient::Connector());
    client.SetStartServer(!parser.isSet(noStart));
    // Without the option neither limit is touched and the client keeps its own.
    if (parser.isSet(timeout)) {
        bool ok = false;
        const int milliseconds = parser.value(timeout).toInt(&ok);
        if (!ok || milliseconds < 0) {
            err << "ext-client: --timeout-ms needs a number of milliseconds\n";
            return 2;
        }
        client.SetCallTimeout(milliseconds);
        // One number sets both limits: 5000 allows five seconds for an answer and five for the
        // start. Zero is accepted, but it is passed on only as the call limit, and the start limit
        // stays as it was.
        if (milliseconds > 0) client.SetStartTimeout(milliseconds);
    }
    // Connecting comes before the first call, so a failure here means that no command has run.
    if (!client.Connect(error)) {
        err << "ext-client: " << error << '\n';
        return 3;
    }
    return wf::RunExtClientCalls(client, calls, out, err, parser.isSet(keepGoing));
}
