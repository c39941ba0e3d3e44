#pragma once

// When and how the dictionary set of a language pair is loaded for the settings object (with which options,
// behind which wait message, with which pivot pairs), and what happens when another running program of the
// suite saves the user dictionaries.
//
// Programs tell each other of saved user dictionaries with the notice "OBWUserDictChange": product id,
// program mode, parameter -1 and the sender's instance id. A program receives its own notice too; it knows
// it by the instance id and asks nothing. Any other program of the same product in program mode 1 or 5 asks
// once whether to reload.
//
// Everything here runs on the main thread, except the reading of a set that the background opening hands
// to a worker thread: a program shows its window first and lets the dictionaries open behind it. The set's
// own lock is held through that read, so whatever asks the set meanwhile waits for it; commands that can
// wait without holding the window up queue themselves with WhenPairOpen instead.

#include <QString>

#include <deque>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

class QObject;

namespace wf {

class AskInterface;
class TDictionariesSet;
class TDictionariesSets;
class TTransSettings;

// The notice by which programs tell each other that user dictionaries were saved.
inline constexpr char UserDictChangeNoticeName[] = "OBWUserDictChange";

class TDictionaryOpening {
public:
    // Reads a set's files (TDictionariesSet::Load by default); a seam for tests.
    using LoadFunction =
        std::function<void(TDictionariesSet& set, bool full, bool notesOnly, const QString& pairKey,
                           const QString& userFolder, bool onlyIfNewer, bool inMemory)>;
    // Sends a notice to every running program of the suite, this one included; must not wait.
    using BroadcastFunction =
        std::function<void(const QString& name, int productId, int programMode, qint64 lParam)>;

    TDictionaryOpening(TTransSettings& settings, TDictionariesSets& sets, AskInterface& ask);
    // Waits for a set still being read in the background.
    ~TDictionaryOpening();
    TDictionaryOpening(const TDictionaryOpening&) = delete;
    TDictionaryOpening& operator=(const TDictionaryOpening&) = delete;

    // Installs the opening and saving hooks of the settings object.
    void Install();

    // Opens the set of the pair's two languages; the bundle pairs 49, 50 and 51 then open their member
    // pairs (5; 14, 18, 20; 28, 30, 34) with the same flags.
    void OpenPairDictionaries(int pair, bool quiet, bool force, bool noPivot);
    void OpenDictionarySet(int sourceLanguage, int targetLanguage, bool quiet, bool force, bool noPivot);
    // Loads every pair of the settings' list once with subset 4, then frees every set again.
    void TestLoadAllDictionaries();
    void CloseAllDictionaries();

    // Installed as every opened set's user-data event: saves every set, tells the other programs, fires
    // the settings' OnUserDictChange.
    void NotifyUserDictChange();
    // A notice received from the channel; senderInstance is the instance id it carries.
    void HandleUserDictChange(int productId, int senderMode, qint64 lParam, const QString& senderInstance);
    // Reloads the user data of every set, then fires OnUserDictChange.
    void ReloadUserDictionaries();
    void SetActiveUserDictionary(int pair, int index, bool force, bool saveFirst);

    // ---- opening behind the window ----
    // Opens the sets of the pair (a bundle's member pairs too) as OpenPairDictionaries does, quietly and
    // with the pivot step, but reads each set on a worker thread, one set after the other; returns at
    // once. A set that is loaded or already waiting is not read again. Each set's end comes back through
    // the main thread's event loop: a read that failed leaves the set not loaded (the next opening tries
    // again) and is reported (out of memory as the opening reports it, any other failure with the pair and
    // the reason), then the pivot step runs for a set that opened, and the waiting commands whose sets are
    // all done run. Without an event loop on the calling thread nothing comes back: call it from the
    // main thread of a program.
    void OpenPairInBackground(int pair);
    // Every set of the pair (of its bundle members too) is loaded; waits for a set being read (ask
    // IsOpeningInBackground first).
    bool PairSetsLoaded(int pair);
    // Some set of the pair (of its bundle members) is being read or waits to be.
    bool IsOpeningInBackground(int pair) const;
    bool IsOpeningInBackground() const;
    // Runs command at once when no set of the pair is being opened in the background; else queues it to
    // run once they are all open. A queued command whose pair failed to open is dropped (the failure was
    // reported). A command with a key replaces a queued one with the same key (a command asked for twice
    // while waiting runs once).
    void WhenPairOpen(int pair, std::function<void()> command, const QString& key = QString());
    // Called when the opening behind the window starts (true) and when nothing is left to open (false),
    // on the main thread: the window's status message.
    std::function<void(bool opening)> OnBackgroundOpening;
    // The program opens what its windows' commands need behind the window (off: they open it at once).
    bool OpensInBackground = false;

    LoadFunction Load;
    BroadcastFunction Broadcast;
    // This program's instance id on the channel; notices carrying it are this program's own.
    QString InstanceId;
    // Lets the window system paint while a set loads; nothing by default.
    std::function<void()> ProcessEvents;

private:
    struct BackgroundRead;
    struct WaitingCommand {
        int Pair = 0;
        QString Key;
        std::function<void()> Command;
    };

    void pivotStep(int sourceLanguage, int targetLanguage, bool force);
    bool waitsInBackground(const TDictionariesSet* set) const;
    void startNextRead();
    void finishRead(unsigned generation);
    void runReadyCommands();
    void processEvents();
    bool fullLoad() const;
    bool notesOnly() const;

    TTransSettings& m_settings;
    TDictionariesSets& m_sets;
    AskInterface& m_ask;
    bool m_askingReload = false;

    // The set being read on the worker thread, the sets waiting for it, the commands waiting for sets.
    std::unique_ptr<BackgroundRead> m_reading;
    std::deque<TDictionariesSet*> m_waitingSets;
    std::vector<WaitingCommand> m_waitingCommands;
    unsigned m_readGeneration = 0;
    bool m_backgroundBusy = false;
    // Receives the worker's end on the main thread; deleted first, so no end arrives after this object.
    std::unique_ptr<QObject> m_receiver;
};

} // namespace wf
