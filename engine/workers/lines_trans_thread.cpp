/*
 * Runs the inherited TranslateText over numbered items, with each access to the container wrapped
 * in Synchronize and a stop request checked between the steps, so a translation finished after a
 * stop is not written.
 */
#include "engine/workers/lines_trans_thread.h"

namespace wf {

void TCustomTransThreadLines::MainStep() {
    Synchronize([this] { CountItems(); });
    Synchronize([this] { DoProgressStart(); });
    // Three items run from 0 to 2 when zero-based and from 1 to 3 otherwise; adding b back reports
    // progress 1 to 3 either way.
    const int b = ZeroBased ? 1 : 0;
    ItemIndex = 1 - b;
    while (ItemIndex <= ItemCount - b) {
        Synchronize([this] { ReadItem(); });
        if (Terminated()) break;
        TranslateText();
        if (Terminated()) break;
        Synchronize([this] { WriteItem(); });
        if (Terminated()) break;
        ProgressPosition = ItemIndex + b;
        Synchronize([this] { DoProgress(); });
        ++ItemIndex;
    }
}

void TTransThreadStringList::CountItems() {
    ZeroBased = true;
    ItemCount = Strings ? qint32(Strings->size()) : 0;
    ProgressStart = 0;
    ProgressEnd = ItemCount;
    ProgressPosition = 0;
}

void TTransThreadStringList::ReadItem() {
    SourceText = Strings && ItemIndex >= 0 && ItemIndex < Strings->size() ? Strings->at(ItemIndex) : QString();
}

void TTransThreadStringList::WriteItem() {
    if (Strings && ItemIndex >= 0 && ItemIndex < Strings->size()) (*Strings)[ItemIndex] = ResultText;
}

} // namespace wf
