#pragma once

// The translator's windows and the dictionaries that open behind them. The program opens a pair's
// dictionaries on a worker thread (TDictionaryOpening's opening behind the window) when it starts, when a
// tab comes back or changes its pair; a command that needs them then waits for them without holding the
// window up: it is queued and runs once they are open. Without the program's opening (a window used alone,
// a test) or with it opening in the foreground, everything runs at once as before.

#include <QString>

#include <functional>

class QObject;

namespace wf {

// Opens the pair's dictionaries behind the window, or at once through the settings' hook when the program
// opens them in the foreground.
void OpenPairDictionariesBehindWindow(int pair);
// Some dictionary of the pair is being opened behind the window.
bool PairDictionariesOpening(int pair);
// True when the caller may go on at once: the pair's dictionaries are open, or the program opens them in
// the foreground (the caller's own opening does it). Else their opening behind the window is started when
// it is not running yet, command is queued to run once they are open while context still exists (a later
// command with the same key replaces it; one whose pair fails to open is dropped) and the result is false.
bool WhenPairDictionariesOpen(int pair, QObject* context, const QString& key, std::function<void()> command);

} // namespace wf
