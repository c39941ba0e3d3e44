#include "dictionary/sets/dictionary_opening.h"

#include "dictionary/sets/dictionaries_sets.h"
#include "foundation/base/ask_interface.h"
#include "foundation/product/app_functions.h"
#include "foundation/product/language_pairs.h"
#include "foundation/product/product_record.h"
#include "foundation/product/program_modes.h"
#include "foundation/settings/trans_settings.h"

#include <array>
#include <new>
#include <vector>

namespace wf {

namespace {

// Interface texts of the wait message, the two load errors and the reload question.
constexpr int TextLoadingWait = 148;
constexpr int TextOutOfMemory = 128;
constexpr int TextUnknownError = 129;
constexpr int TextReloadQuestion = 147;

// The subset the diagnostic full load creates for every pair.
constexpr int DiagnosticSubsetId = 4;

// The member pairs a bundle pair opens after its own set, in this order.
std::vector<int> bundleMembers(int pair) {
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
    void Hide() {
        if (!m_shown) return;
        m_shown = false;
        m_ask.HideQuestion();
    }

private:
    AskInterface& m_ask;
    bool m_shown = false;
};

} // namespace

TDictionaryOpening::TDictionaryOpening(TTransSettings& settings, TDictionariesSets& sets, AskInterface& ask)
    : m_settings(settings), m_sets(sets), m_ask(ask) {
    Load = [](TDictionariesSet& set, bool full, bool notes, const QString& pairKey, const QString& userFolder,
              bool onlyIfNewer, bool inMemory) { set.Load(full, notes, pairKey, userFolder, onlyIfNewer, inMemory); };
}

void TDictionaryOpening::Install() {
    m_settings.OpenPairDictionariesHook = [this](int pair) { OpenPairDictionaries(pair, true, false, false); };
    m_settings.SaveUserDataHook = [this](bool full, bool notes) { m_sets.SaveAll(full, notes); };
}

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
    if (!set->IsLoaded() || force) {
        set->OnUserDataChange = [this](TTransDictionary*, int, int) { NotifyUserDictChange(); };
        if (!quiet) wait.Show(m_settings.Texts.Text(TextLoadingWait));
        int errorText = 0;
        try {
            Load(*set, fullLoad(), notesOnly(), AppFunctions().GetPairKeyOfLanguages(sourceLanguage, targetLanguage),
                 m_settings.DataFolder, force, !m_settings.DontLoadDictsToMemory);
        } catch (const std::bad_alloc&) {
            errorText = TextOutOfMemory;
        } catch (...) {
            errorText = TextUnknownError;
        }
        if (errorText != 0) {
            // A load that broke off half way counts as no load: the next opening tries again.
            set->MarkNotLoaded();
            processEvents();
            wait.Hide();
            m_ask.AskUser(m_settings.Texts.Text(errorText), AskKindOk, AskAlignCentre, false, false);
        }
        processEvents();
    }
    if (!noPivot) pivotStep(sourceLanguage, targetLanguage, force);
}

void TDictionaryOpening::pivotStep(int sourceLanguage, int targetLanguage, bool force) {
    const int pair = EncodeLanguagePair(sourceLanguage, targetLanguage);
    const TOBWAppConst& product = CurrentAppConst();
    if (pair < 0 || pair > MaxLanguagePairSet || !product.PivotPairs.test(pair)) return;
    TDictionariesSet* set = m_sets.SetForLanguages(sourceLanguage, targetLanguage);
    const std::vector<int> pairs = m_settings.Pairs.PairNumbers();
    for (int firstLeg : pairs) {
        const int itemSource = PairSourceLanguage(firstLeg);
        const int middle = PairTargetLanguage(firstLeg);
        if (itemSource != sourceLanguage || middle == targetLanguage) continue;
        if (middle >= 0 && middle < static_cast<int>(product.PivotExcludedLanguages.size()) &&
            product.PivotExcludedLanguages.test(middle)) {
            continue;
        }
        const int secondLeg = EncodeLanguagePair(middle, targetLanguage);
        if (secondLeg == 0 || m_settings.Pairs.IndexOfPair(secondLeg) < 0) continue;
        if (!m_sets.SetForPair(firstLeg)->MainFileExists() || !m_sets.SetForPair(secondLeg)->MainFileExists()) {
            continue;
        }
        OpenPairDictionaries(firstLeg, true, force, true);
        OpenPairDictionaries(secondLeg, true, force, true);
        if (m_sets.SetForPair(firstLeg)->HasMainEntries() && m_sets.SetForPair(secondLeg)->HasMainEntries()) {
            set->FirstLegPairs.set(firstLeg);
            set->SecondLegPairs.set(secondLeg);
        }
    }
}

void TDictionaryOpening::TestLoadAllDictionaries() {
    for (int pair : m_settings.Pairs.PairNumbers()) {
        OpenPairDictionaries(pair, false, true, true);
        m_sets.SubsetForPair(pair, DiagnosticSubsetId);
        CloseAllDictionaries();
    }
}

void TDictionaryOpening::CloseAllDictionaries() { m_sets.Clear(); }

void TDictionaryOpening::NotifyUserDictChange() {
    m_sets.SaveAll(fullLoad(), notesOnly());
    m_settings.UserDictChangeSent = true;
    if (Broadcast) Broadcast(QString::fromLatin1(UserDictChangeNoticeName), CurrentProductId(), ProgramMode(), -1);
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
        m_settings.UserDictChangeSent = false;
        return;
    }
    // One question at a time: notices that arrive while it is open are answered by it.
    if (m_askingReload) return;
    m_askingReload = true;
    const int answer =
        m_ask.AskUser(m_settings.Texts.Text(TextReloadQuestion), AskKindYesNo, AskAlignCentre, false, false);
    m_askingReload = false;
    if (answer == AskResultYes) ReloadUserDictionaries();
}

void TDictionaryOpening::ReloadUserDictionaries() {
    for (int i = 0; i < m_sets.Count(); ++i) {
        TDictionariesSetItem* item = m_sets.Items(i);
        if (item && item->Set) item->Set->LoadUserData(fullLoad(), notesOnly(), m_settings.DataFolder);
    }
    if (m_settings.OnUserDictChange) m_settings.OnUserDictChange(&m_settings);
}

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
