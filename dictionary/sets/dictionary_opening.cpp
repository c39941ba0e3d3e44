/*
 * Opens the dictionary sets of a language pair, either at once on the calling thread or one after
 * another on a worker thread, and passes on changes to the user dictionaries. The direct path goes
 * from the pair to its sets, loads each that needs it and then opens the pairs for translating by
 * way of a third language. The background path queues the sets, reads one at a time and posts the
 * end of each read to the main thread, which joins the worker, reports a failure, starts the next
 * read and runs the commands whose pair is no longer being opened. The queue, the current read and
 * the waiting commands are handled on the main thread; the worker works from values copied for it
 * beforehand.
 */
#include "dictionary/sets/dictionary_opening.h"

#include "dictionary/sets/dictionaries_sets.h"
#include "foundation/base/ask_interface.h"
#include "foundation/product/gui_texts.h"
#include "foundation/product/app_functions.h"
#include "foundation/product/language_pairs.h"
#include "foundation/product/product_record.h"
#include "foundation/product/program_modes.h"
#include "foundation/settings/trans_settings.h"

#include <QMetaObject>
#include <QObject>

#include <algorithm>
#include <array>
#include <exception>
#include <new>
#include <utility>
#include <vector>

namespace wf {

namespace {

// Interface texts of the wait message, the two load errors and the reload question.
// "The dictionaries for %s could not be opened: %s ..." (a set read behind the window that failed).

// The subset the diagnostic full load creates for every pair.
constexpr int DiagnosticSubsetId = 4;

// The member pairs a bundle pair opens after its own set, in this order.
std::vector<int> bundleMembers(int pair) {
    // Pair 50, for example, opens its own set and then those of 14, 18 and 20. No member is itself
    // a bundle, so the recursion in OpenPairDictionaries ends after one level.
    switch (pair) {
    case 49: return {5};
    case 50: return {14, 18, 20};
    case 51: return {28, 30, 34};
    default: return {};
    }
}

// The hourglass and the wait message while a set loads; both go away however the load ends.
class WaitMessage {
public:
    explicit WaitMessage(AskInterface& ask) : m_ask(ask) {}
    ~WaitMessage() { Hide(); }
    WaitMessage(const WaitMessage&) = delete;
    WaitMessage& operator=(const WaitMessage&) = delete;

    void Show(const QString& text) {
        m_ask.AskUser(text, AskKindWait, AskAlignCentre, false, false);
        m_shown = true;
    }
    // May be called repeatedly: OpenDictionarySet hides the message before showing an error, and
    // the destructor's later call then finds m_shown false and does nothing.
    void Hide() {
        if (!m_shown) return;
        m_shown = false;
        m_ask.HideQuestion();
    }

private:
    AskInterface& m_ask;
    bool m_shown = false;
};

// The source and target languages of the sets a pair opens: its own, then its bundle members'.
std::vector<std::pair<int, int>> languagesOfPair(int pair) {
    std::vector<std::pair<int, int>> languages;
    // A pair out of range gives an empty list, so WhenPairOpen finds nothing being opened for it
    // and runs its command at once.
    if (pair < 1 || pair > LastLanguagePair) return languages;
    int source = 0, target = 0;
    DecodeLanguagePair(pair, source, target);
    languages.emplace_back(source, target);
    for (int member : bundleMembers(pair)) {
        DecodeLanguagePair(member, source, target);
        languages.emplace_back(source, target);
    }
    return languages;
}

bool sameLanguages(const TDictionariesSet* set, const std::pair<int, int>& languages) {
    return set && set->SourceLanguage == languages.first && set->TargetLanguage == languages.second;
}

} // namespace

// One set read on the worker thread; the fields below the thread are written by it before it posts its
// end, and read on the main thread after the join.
struct TDictionaryOpening::BackgroundRead {
    TDictionariesSet* Set = nullptr;
    // Tells the read apart from earlier ones, so that a posted end can be matched to the read it
    // belongs to.
    unsigned Generation = 0;
    std::thread Thread;
    bool Failed = false;
    bool OutOfMemory = false;
    QString Reason;
};

TDictionaryOpening::TDictionaryOpening(TTransSettings& settings, TDictionariesSets& sets, AskInterface& ask)
    : m_settings(settings), m_sets(sets), m_ask(ask), m_receiver(std::make_unique<QObject>()) {
    // The loader is a replaceable function; this default simply forwards to the set. The
    // background read takes its own copy of it.
    Load = [](TDictionariesSet& set, bool full, bool notes, const QString& pairKey, const QString& userFolder,
              bool onlyIfNewer,
              bool inMemory) { set.Load(full, notes, pairKey, userFolder, onlyIfNewer, inMemory); };
}

TDictionaryOpening::~TDictionaryOpening() {
    // The join has to come before the receiver goes, because the worker still writes its result
    // and posts to the receiver at its end. Destroying a thread that is still joinable would also
    // terminate the program.
    if (m_reading && m_reading->Thread.joinable()) m_reading->Thread.join();
    // Its end, posted meanwhile, goes with the receiver.
    m_receiver.reset();
}

void TDictionaryOpening::Install() {
    // Opens through this hook are quiet, do not force a reload and do include the pivot step. Both
    // hooks capture this object, so they may be called only while it lives.
    m_settings.OpenPairDictionariesHook = [this](int pair) { OpenPairDictionaries(pair, true, false, false); };
    m_settings.SaveUserDataHook = [this](bool full, bool notes) { m_sets.SaveAll(full, notes); };
}

// Exactly one of fullLoad and notesOnly is true: dictionary mode loads and saves with the notes
// flag, the other modes with the full flag.
bool TDictionaryOpening::fullLoad() const { return ProgramMode() != ProgramModeDictionary; }
bool TDictionaryOpening::notesOnly() const { return ProgramMode() == ProgramModeDictionary; }

void TDictionaryOpening::processEvents() {
    if (ProcessEvents) ProcessEvents();
}

void TDictionaryOpening::OpenPairDictionaries(int pair, bool quiet, bool force, bool noPivot) {
    int source = 0, target = 0;
    DecodeLanguagePair(pair, source, target);
    if (pair < 1 || pair > LastLanguagePair) return;
    OpenDictionarySet(source, target, quiet, force, noPivot);
    for (int member : bundleMembers(pair)) OpenPairDictionaries(member, quiet, force, noPivot);
}

void TDictionaryOpening::OpenDictionarySet(int sourceLanguage, int targetLanguage, bool quiet, bool force,
                                           bool noPivot) {
    TDictionariesSet* set = m_sets.SetForLanguages(sourceLanguage, targetLanguage);
    WaitMessage wait(m_ask);
    // A loaded set is not read again unless forced, but the pivot step at the end runs in either
    // case unless noPivot is set.
    if (!set->IsLoaded() || force) {
        set->OnUserDataChange = [this](TTransDictionary*, int, int) { NotifyUserDictChange(); };
        if (!quiet) wait.Show(m_settings.Texts.Text(TGuiText::LoadingData));
        TGuiText errorText = TGuiText::None;
        // No exception of the load leaves this function; errorText carries the failure past the
        // handlers, and None means success.
        try {
            Load(*set, fullLoad(), notesOnly(),
                 AppFunctions().GetPairKeyOfLanguages(sourceLanguage, targetLanguage), m_settings.DataFolder,
                 force, !m_settings.DontLoadDictsToMemory);
        } catch (const std::bad_alloc&) {
            errorText = TGuiText::OutOfMemory;
        } catch (...) {
            errorText = TGuiText::UnknownError;
        }
        if (errorText != TGuiText::None) {
            // A load that broke off half way counts as no load: the next opening tries again.
            set->MarkNotLoaded();
            processEvents();
            // The wait message is taken down first, since it and the error question go through the
            // same ask interface.
            wait.Hide();
            m_ask.AskUser(m_settings.Texts.Text(errorText), AskKindOk, AskAlignCentre, false, false);
        }
        processEvents();
    }
    if (!noPivot) pivotStep(sourceLanguage, targetLanguage, force);
}

// Finds the two-step routes of a pair. To get from language 1 to 2, a listed pair 1 to 3 qualifies
// as first leg when 3 is not excluded and the pair 3 to 2 is listed too. Both legs are opened, and
// their numbers are then noted in the set of the direct pair.
void TDictionaryOpening::pivotStep(int sourceLanguage, int targetLanguage, bool force) {
    const int pair = EncodeLanguagePair(sourceLanguage, targetLanguage);
    const TOBWAppConst& product = CurrentAppConst();
    if (pair < 0 || pair > MaxLanguagePairSet || !product.PivotPairs.test(pair)) return;
    TDictionariesSet* set = m_sets.SetForLanguages(sourceLanguage, targetLanguage);
    const std::vector<int> pairs = m_settings.Pairs.PairNumbers();
    for (int firstLeg : pairs) {
        const int itemSource = PairSourceLanguage(firstLeg);
        const int middle = PairTargetLanguage(firstLeg);
        // A middle language equal to the target would be the direct pair itself, not a detour.
        if (itemSource != sourceLanguage || middle == targetLanguage) continue;
        if (middle >= 0 && middle < static_cast<int>(product.PivotExcludedLanguages.size()) &&
            product.PivotExcludedLanguages.test(middle)) {
            continue;
        }
        const int secondLeg = EncodeLanguagePair(middle, targetLanguage);
        if (secondLeg == 0 || m_settings.Pairs.IndexOfPair(secondLeg) < 0) continue;
        // Both main files are checked before either leg is opened, so no time goes into loading
        // one leg of a route whose other leg has no file.
        if (!m_sets.SetForPair(firstLeg)->MainFileExists() || !m_sets.SetForPair(secondLeg)->MainFileExists()) {
            continue;
        }
        // The last argument turns the pivot step off for the legs. Otherwise opening 1 to 3 could
        // look for a route by way of 2 and come back to the pair being opened.
        OpenPairDictionaries(firstLeg, true, force, true);
        OpenPairDictionaries(secondLeg, true, force, true);
        // An opened leg may still hold no main entries, for instance after a failed load, so the
        // route is noted only when both legs have some.
        if (m_sets.SetForPair(firstLeg)->HasMainEntries() && m_sets.SetForPair(secondLeg)->HasMainEntries()) {
            set->FirstLegPairs.set(firstLeg);
            set->SecondLegPairs.set(secondLeg);
        }
    }
}

// Loads each listed pair by force with the wait message and without pivots, builds a subset on it,
// and closes everything before the next pair, so the pairs do not pile up in memory.
void TDictionaryOpening::TestLoadAllDictionaries() {
    for (int pair : m_settings.Pairs.PairNumbers()) {
        OpenPairDictionaries(pair, false, true, true);
        m_sets.SubsetForPair(pair, DiagnosticSubsetId);
        CloseAllDictionaries();
    }
}

void TDictionaryOpening::CloseAllDictionaries() {
    // No set may go while the worker reads it, nor stay queued after it has gone.
    if (m_reading) finishRead(m_reading->Generation);
    m_waitingSets.clear();
    m_sets.Clear();
    if (m_backgroundBusy) {
        m_backgroundBusy = false;
        if (OnBackgroundOpening) OnBackgroundOpening(false);
    }
    runReadyCommands();
}

// ---- opening behind the window ----

bool TDictionaryOpening::waitsInBackground(const TDictionariesSet* set) const {
    if (m_reading && m_reading->Set == set) return true;
    return std::find(m_waitingSets.begin(), m_waitingSets.end(), set) != m_waitingSets.end();
}

bool TDictionaryOpening::PairSetsLoaded(int pair) {
    for (const auto& [source, target] : languagesOfPair(pair))
        if (!m_sets.SetForLanguages(source, target)->IsLoaded()) return false;
    return true;
}

// Compares languages rather than set pointers, so it needs no lookup in m_sets. A bundle counts as
// being opened while any of its sets is queued or read: pair 49 has to wait for the set of pair 5
// as well.
bool TDictionaryOpening::IsOpeningInBackground(int pair) const {
    for (const auto& languages : languagesOfPair(pair)) {
        if (m_reading && sameLanguages(m_reading->Set, languages)) return true;
        for (const TDictionariesSet* set : m_waitingSets)
            if (sameLanguages(set, languages)) return true;
    }
    return false;
}

bool TDictionaryOpening::IsOpeningInBackground() const {
    return m_reading || !m_waitingSets.empty();
}

void TDictionaryOpening::OpenPairInBackground(int pair) {
    for (const auto& [source, target] : languagesOfPair(pair)) {
        TDictionariesSet* set = m_sets.SetForLanguages(source, target);
        // Keeps a set from being queued twice, as when a bundle and one of its members are
        // requested one after the other.
        if (waitsInBackground(set) || set->IsLoaded()) continue;
        m_waitingSets.push_back(set);
    }
    // m_backgroundBusy makes the notice go out on the change from idle to busy; pairs added while
    // work is under way do not repeat it.
    if (IsOpeningInBackground() && !m_backgroundBusy) {
        m_backgroundBusy = true;
        if (OnBackgroundOpening) OnBackgroundOpening(true);
    }
    startNextRead();
}

void TDictionaryOpening::WhenPairOpen(int pair, std::function<void()> command, const QString& key) {
    if (!command) return;
    if (!IsOpeningInBackground(pair)) {
        command();
        return;
    }
    // A newer command with the same key replaces the waiting one, so only the last request of that
    // kind runs. Commands without a key all stay queued.
    if (!key.isEmpty())
        std::erase_if(m_waitingCommands,
                      [&key](const WaitingCommand& waiting) { return waiting.Key == key; });
    m_waitingCommands.push_back({pair, key, std::move(command)});
}

void TDictionaryOpening::startNextRead() {
    // Setting m_reading at the end of the body stops the loop, so one worker runs at a time; it
    // goes round again only past sets that turn out to be loaded already.
    while (!m_reading && !m_waitingSets.empty()) {
        TDictionariesSet* set = m_waitingSets.front();
        m_waitingSets.pop_front();
        // Opened meanwhile by a command that could not wait.
        if (set->IsLoaded()) continue;
        set->OnUserDataChange = [this](TTransDictionary*, int, int) { NotifyUserDictChange(); };
        auto read = std::make_unique<BackgroundRead>();
        read->Set = set;
        read->Generation = ++m_readGeneration;
        // Everything the read needs is taken here, on the main thread.
        const LoadFunction load = Load;
        const bool full = fullLoad();
        const bool notes = notesOnly();
        const QString pairKey =
            AppFunctions().GetPairKeyOfLanguages(set->SourceLanguage, set->TargetLanguage);
        const QString folder = m_settings.DataFolder;
        const bool inMemory = !m_settings.DontLoadDictsToMemory;
        // The address stays good after the move into m_reading, since moving the unique_ptr leaves
        // the object where it is.
        BackgroundRead* state = read.get();
        QObject* receiver = m_receiver.get();
        const unsigned generation = read->Generation;
        // Every exception is caught inside the thread, because one that left the thread function
        // would terminate the program. The result fields are written before the end is posted.
        read->Thread = std::thread([=, this] {
            try {
                load(*set, full, notes, pairKey, folder, false, inMemory);
            } catch (const std::bad_alloc&) {
                state->Failed = true;
                state->OutOfMemory = true;
            } catch (const std::exception& error) {
                state->Failed = true;
                state->Reason = QString::fromLocal8Bit(error.what());
            } catch (...) {
                state->Failed = true;
            }
            // The queued call runs in the receiver's thread once control is back in its event
            // loop. So even a read that ends at once finds m_reading already set below.
            QMetaObject::invokeMethod(
                receiver, [this, generation] { finishRead(generation); }, Qt::QueuedConnection);
        });
        m_reading = std::move(read);
    }
}

void TDictionaryOpening::finishRead(unsigned generation) {
    // CloseAllDictionaries can finish a read directly while its posted end is still on the way.
    // That late call finds no read, or one with another generation, and is ignored.
    if (!m_reading || m_reading->Generation != generation) return;
    // Emptying m_reading first means this set no longer counts as being opened, and startNextRead
    // below is free to start another worker.
    const std::unique_ptr<BackgroundRead> read = std::move(m_reading);
    read->Thread.join();
    TDictionariesSet* set = read->Set;
    QString message;
    if (read->Failed) {
        // A read that broke off half way counts as no read: the next opening tries again. The commands
        // that waited for the set are dropped: the message below says why nothing happens.
        set->MarkNotLoaded();
        // A command goes when the failed set is any of those its pair needs: a failure of pair 18
        // also drops commands waiting for bundle 50. Commands for other pairs keep waiting.
        std::erase_if(m_waitingCommands, [set](const WaitingCommand& waiting) {
            for (const auto& languages : languagesOfPair(waiting.Pair))
                if (sameLanguages(set, languages)) return true;
            return false;
        });
        if (read->OutOfMemory) {
            message = m_settings.Texts.Text(TGuiText::OutOfMemory);
        } else {
            // The reason is empty when the thrown object was not a standard exception, or when its
            // text was empty.
            const QString reason =
                read->Reason.isEmpty() ? m_settings.Texts.Text(TGuiText::UnknownError) : read->Reason;
            message = FormatGuiText(
                GetGuiText(m_settings.GUILang, TGuiText::DictionariesNotOpened),
                {GetPairDisplayName(EncodeLanguagePair(set->SourceLanguage, set->TargetLanguage)), reason});
        }
    } else {
        // Legs not loaded yet are read here on the main thread, without a wait message. The next
        // background read is started only after this step.
        pivotStep(set->SourceLanguage, set->TargetLanguage, false);
    }
    startNextRead();
    if (!IsOpeningInBackground() && m_backgroundBusy) {
        m_backgroundBusy = false;
        if (OnBackgroundOpening) OnBackgroundOpening(false);
    }
    // Shown after the next read has been started, so the remaining sets need not wait for the user
    // to answer.
    if (!message.isEmpty()) m_ask.AskUser(message, AskKindOk, AskAlignCentre, false, false);
    runReadyCommands();
}

// Works in two passes because a command may itself call WhenPairOpen or close the dictionaries,
// which would change the list during the walk. Commands run in the order they were queued.
void TDictionaryOpening::runReadyCommands() {
    std::vector<WaitingCommand> ready;
    for (auto it = m_waitingCommands.begin(); it != m_waitingCommands.end();) {
        if (IsOpeningInBackground(it->Pair)) {
            ++it;
        } else {
            ready.push_back(std::move(*it));
            it = m_waitingCommands.erase(it);
        }
    }
    for (const WaitingCommand& waiting : ready)
        waiting.Command();
}

void TDictionaryOpening::NotifyUserDictChange() {
    // The data is saved before the notice goes out, so that an instance which reloads on it finds
    // the new state. The flag is likewise set before the broadcast, to be there when the own
    // notice comes back.
    m_sets.SaveAll(fullLoad(), notesOnly());
    m_settings.UserDictChangeSent = true;
    if (Broadcast)
        Broadcast(QString::fromLatin1(UserDictChangeNoticeName), CurrentProductId(), ProgramMode(), -1);
    if (m_settings.OnUserDictChange) m_settings.OnUserDictChange(&m_settings);
}

void TDictionaryOpening::HandleUserDictChange(int productId, int senderMode, qint64 lParam,
                                              const QString& senderInstance) {
    Q_UNUSED(senderMode);
    Q_UNUSED(lParam);
    if (productId != CurrentProductId()) return;
    if (ProgramMode() != ProgramModeTranslator && ProgramMode() != ProgramModeDictionary) return;
    // The own notice coming back. Without instance ids (a sender that carries none) only the flag tells.
    const bool own = senderInstance.isEmpty() ? m_settings.UserDictChangeSent
                                              : (!InstanceId.isEmpty() && senderInstance == InstanceId);
    if (own) {
        // The flag covers a single notice; the next one without an id counts as foreign unless
        // another change has been sent meanwhile.
        m_settings.UserDictChangeSent = false;
        return;
    }
    // One question at a time: notices that arrive while it is open are answered by it.
    if (m_askingReload) return;
    m_askingReload = true;
    const int answer = m_ask.AskUser(m_settings.Texts.Text(TGuiText::ReloadQuestion), AskKindYesNo,
                                     AskAlignCentre, false, false);
    m_askingReload = false;
    if (answer == AskResultYes) ReloadUserDictionaries();
}

// Reads the user data again in each set held, leaving the main dictionaries alone, and reports the
// change once at the end rather than per set.
void TDictionaryOpening::ReloadUserDictionaries() {
    for (int i = 0; i < m_sets.Count(); ++i) {
        TDictionariesSetItem* item = m_sets.Items(i);
        if (item && item->Set) item->Set->LoadUserData(fullLoad(), notesOnly(), m_settings.DataFolder);
    }
    if (m_settings.OnUserDictChange) m_settings.OnUserDictChange(&m_settings);
}

// The order matters: listeners hear of the change while the old dictionary is still active, its
// data is saved if asked, the index is switched, the user data is reloaded, and only then are the
// others told. Choosing the index already active does nothing, listeners included, unless forced.
void TDictionaryOpening::SetActiveUserDictionary(int pair, int index, bool force, bool saveFirst) {
    TDictionariesSet* set = m_sets.SetForPair(pair);
    if (!force && set->UserDictionaries->Active == index) return;
    for (const TObjProc& listener : m_settings.UserDictChangingListeners) {
        if (listener) listener();
    }
    if (saveFirst) set->SaveUserData(fullLoad(), notesOnly());
    set->UserDictionaries->SetActive(index);
    ReloadUserDictionaries();
    for (const TObjProc& listener : m_settings.UserDictChangedListeners) {
        if (listener) listener();
    }
}

} // namespace wf
