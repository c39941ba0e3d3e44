/*
 * Turns a list of command words into calls on the automation object and then makes those calls. A
 * constant table ties each word to a member name, the kind of argument it takes and whether its
 * answer is printed. Parsing works through the whole list before the first call is made, so a
 * mistake in the last command is reported while the server is still untouched. The run then sends
 * the calls in order through the client and writes answers and failures to the caller's two
 * streams.
 */
#include "tools/ext-client/ext_client_commands.h"

#include "plugin-server/client/ext_protocol.h"

#include <QJsonObject>

namespace wf {

namespace {

enum class Argument { None, Text, Number, AppIdAndSelection };

struct CommandInfo {
    const char* Command;
    const char* Member;
    Argument Takes;
    bool Prints;
};

// Two commands may share a member: "direction" sends a null value and prints the answer,
// "set-direction" sends a number and prints nothing.
constexpr CommandInfo Commands[] = {
    {"direction", ExtMember::Direction, Argument::None, true},
    {"set-direction", ExtMember::Direction, Argument::Number, false},
    {"translate", ExtMember::Translate, Argument::AppIdAndSelection, false},
    {"show-options", ExtMember::ShowOptions, Argument::None, false},
    {"test-proc", ExtMember::TestProc, Argument::None, true},
    {"ff-init", ExtMember::FFInit, Argument::None, false},
    {"ff-finish", ExtMember::FFFinish, Argument::None, false},
    {"ff-text-in", ExtMember::FFTextIn, Argument::Text, false},
    {"ff-text-out", ExtMember::FFTextOut, Argument::None, true},
    {"ff-html-text-in", ExtMember::FFHTMLTextIn, Argument::Text, false},
    {"ff-html-text-out", ExtMember::FFHTMLTextOut, Argument::None, true},
    {"ff-stop", ExtMember::FFStop, Argument::None, true},
    {"choose-direction", ExtMember::ChooseDirection, Argument::None, true},
};

bool readNumber(const QString& text, int& number) {
    bool ok = false;
    number = text.toInt(&ok, 10); // never the process locale
    return ok;
}

} // namespace

bool ParseExtClientCommands(const QStringList& commands, QList<TExtClientCall>& calls, QString& error) {
    calls.clear();
    for (qsizetype at = 0; at < commands.size(); ++at) {
        const QString& command = commands[at];
        const CommandInfo* info = nullptr;
        for (const CommandInfo& candidate : Commands) {
            if (command == QLatin1String(candidate.Command)) info = &candidate;
        }
        if (!info) {
            error = QStringLiteral("unknown command \"%1\"").arg(command);
            return false;
        }
        // The value starts as JSON null and stays so for a command without an argument.
        TExtClientCall call{command, QLatin1String(info->Member), QJsonValue(), info->Prints};
        const int needed = info->Takes == Argument::None                ? 0
                           : info->Takes == Argument::AppIdAndSelection ? 2
                                                                        : 1;
        // The last argument stands at index at + needed, so that index must exist. For "translate
        // 5" at is 0, needed is 2 and the size is 2, which is refused. The argument reads below
        // rely on this check.
        if (at + needed >= commands.size()) {
            error = QStringLiteral("\"%1\" needs %2 argument(s)").arg(command).arg(needed);
            return false;
        }
        switch (info->Takes) {
        case Argument::None: break;
        // Moving at past the argument lets the loop's own step land on the next command. The text
        // is taken as it stands, so in "ff-text-in ff-stop" the second word is text and not a
        // command.
        case Argument::Text: call.Value = commands[++at]; break;
        case Argument::Number: {
            int number = 0;
            if (!readNumber(commands[++at], number)) {
                error = QStringLiteral("\"%1\" needs a number, not \"%2\"").arg(command, commands[at]);
                return false;
            }
            call.Value = number;
            break;
        }
        case Argument::AppIdAndSelection: {
            int appId = 0;
            int selection = 0;
            // Both numbers are read relative to the command, and at moves past them only once both
            // are good.
            if (!readNumber(commands[at + 1], appId) || !readNumber(commands[at + 2], selection)) {
                error = QStringLiteral("\"%1\" needs two numbers").arg(command);
                return false;
            }
            at += 2;
            call.Value = QJsonObject{{QLatin1String(ExtFieldAppId), appId},
                                     {QLatin1String(ExtFieldSelection), selection}};
            break;
        }
        }
        calls.append(call);
    }
    return true;
}

int RunExtClientCalls(TMarlowenExtClient& client, const QList<TExtClientCall>& calls, QTextStream& out,
                      QTextStream& err, bool keepGoing) {
    int status = 0;
    for (const TExtClientCall& call : calls) {
        const TExtCallResult result = client.Call(call.Member, call.Value);
        if (!result.Ok()) {
            err << call.Command << ": " << ExtStatusName(result.Status);
            if (!result.Message.isEmpty()) err << ": " << result.Message;
            err << '\n';
            err.flush();
            status = 1;
            if (!keepGoing) {
                out.flush();
                return status;
            }
            // What a stopped translation gave back is printed too.
            if (!call.Prints || result.Value.isNull() || result.Value.isUndefined()) continue;
        }
        if (!call.Prints) continue;
        if (result.Value.isString()) {
            const QString text = result.Value.toString();
            out << text;
            // Text that already ends its line gets no second newline, and empty text prints
            // nothing, not even an empty line.
            if (!text.isEmpty() && !text.endsWith(u'\n')) out << '\n';
        } else {
            out << result.Value.toInt() << '\n';
        }
        // Flushing after each answer shows it while a later call may still be waiting.
        out.flush();
    }
    out.flush();
    return status;
}

} // namespace wf
