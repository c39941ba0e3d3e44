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
// Everything here runs on the main thread.

#include <QString>

#include <functional>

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
    using LoadFunction = std::function<void(TDictionariesSet& set, bool full, bool notesOnly,
                                            const QString& pairKey, const QString& userFolder,
                                            bool onlyIfNewer, bool inMemory)>;
    // Sends a notice to every running program of the suite, this one included; must not wait.
    using BroadcastFunction = std::function<void(const QString& name, int productId, int programMode,
                                                 qint64 lParam)>;

    TDictionaryOpening(TTransSettings& settings, TDictionariesSets& sets, AskInterface& ask);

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

    LoadFunction Load;
    BroadcastFunction Broadcast;
    // This program's instance id on the channel; notices carrying it are this program's own.
    QString InstanceId;
    // Lets the window system paint while a set loads; nothing by default.
    std::function<void()> ProcessEvents;

private:
    void pivotStep(int sourceLanguage, int targetLanguage, bool force);
    void processEvents();
    bool fullLoad() const;
    bool notesOnly() const;

    TTransSettings& m_settings;
    TDictionariesSets& m_sets;
    AskInterface& m_ask;
    bool m_askingReload = false;
};

} // namespace wf
