/*
 * Routes requests for a pair's dictionaries either to the program's background opening or to the
 * settings' hook, and holds back commands that need them. WhenPairDictionariesOpen returns true
 * without running the command, leaving that to the caller; on false the queue owns it.
 */
#include "translator/main/background_opening.h"

#include "dictionary/sets/dictionary_opening.h"
#include "foundation/settings/trans_settings.h"
#include "translator/main/program_forms.h"

#include <QObject>
#include <QPointer>

namespace wf {

namespace {

// Null stands both for no opening object and for one working in the foreground, so callers treat
// the two alike.
TDictionaryOpening* backgroundOpening() {
    TDictionaryOpening* opening = ProgramDictionaryOpening();
    return opening && opening->OpensInBackground() ? opening : nullptr;
}

} // namespace

void OpenPairDictionariesBehindWindow(int pair) {
    if (TDictionaryOpening* opening = backgroundOpening())
        opening->OpenPairInBackground(pair);
    else if (TransSettings && TransSettings->OpenPairDictionariesHook)
        TransSettings->OpenPairDictionariesHook(pair);
}

bool PairDictionariesOpening(int pair) {
    const TDictionaryOpening* opening = ProgramDictionaryOpening();
    return opening && opening->IsOpeningInBackground(pair);
}

bool WhenPairDictionariesOpen(int pair, QObject* context, const QString& key, std::function<void()> command) {
    TDictionaryOpening* opening = backgroundOpening();
    if (!opening) return true;
    // A running opening is checked first, so the command is queued then without asking whether
    // sets are loaded.
    if (!opening->IsOpeningInBackground(pair)) {
        if (opening->PairSetsLoaded(pair)) return true;
        opening->OpenPairInBackground(pair);
        // Nothing to open after all (no such pair).
        if (!opening->IsOpeningInBackground(pair)) return true;
    }
    const QPointer<QObject> guard(context);
    opening->WhenPairOpen(
        pair,
        [guard, command = std::move(command)] {
            // The guard turns null when context is destroyed, and the queued command is then
            // skipped; a null context skips it too.
            if (guard) command();
        },
        key);
    return false;
}

} // namespace wf
