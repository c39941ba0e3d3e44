#pragma once

// The commands of ext-client, a test tool of the plug-in server: each names one member of the automation
// object, some with an argument, and they run in the order given:
//
//   direction                 Direction read (printed)
//   set-direction PAIR        Direction written
//   translate APPID SELECTION Translate
//   show-options              ShowOptions
//   test-proc                 TestProc (its message printed)
//   ff-init / ff-finish       FFInit / FFFinish
//   ff-text-in TEXT           FFTextIn
//   ff-text-out               FFTextOut (the translation printed)
//   ff-html-text-in HTML      FFHTMLTextIn
//   ff-html-text-out          FFHTMLTextOut (the translation printed)
//   ff-stop                   FFStop (printed)
//   choose-direction          ChooseDirection (the pair printed)

#include "plugin-server/client/ext_client.h"

#include <QJsonValue>
#include <QList>
#include <QStringList>
#include <QTextStream>

namespace wf {

struct TExtClientCall {
    QString Command;
    QString Member;
    QJsonValue Value;
    bool Prints = false;
};

// The calls of the commands; false, with the reason, for an unknown command or a missing or malformed
// argument.
bool ParseExtClientCommands(const QStringList& commands, QList<TExtClientCall>& calls, QString& error);

// Runs the calls in order, printing the values of the members that give one to out. At the first answer
// that is not ok it writes the command, the status and the reason to err and stops; with keepGoing it
// goes on with the next call (printing the value a stopped call gave back). 0 when every call answered
// ok, 1 otherwise.
int RunExtClientCalls(TMarlowenExtClient& client, const QList<TExtClientCall>& calls, QTextStream& out,
                      QTextStream& err, bool keepGoing = false);

} // namespace wf
