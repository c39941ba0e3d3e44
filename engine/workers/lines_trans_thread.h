#pragma once

// TCustomTransThreadLines: translates a container item by item. It counts the items, and for each reads
// its text, translates it and writes the translation back, reporting progress after each item. The
// container is touched only in CountItems, ReadItem and WriteItem, which run on the main thread when
// SynchronizeEvents is on. TTransThreadStringList: the member whose items are the lines of a string list.

#include "engine/workers/plain_trans_thread.h"

#include <QStringList>

namespace wf {

class TCustomTransThreadLines : public TCustomTransThreadPlain {
public:
    using TCustomTransThreadPlain::TCustomTransThreadPlain;

    qint32 ItemCount = 0;
    qint32 ItemIndex = 0;
    bool ZeroBased = false;

protected:
    // The item loop.
    void MainStep() override;
    // Sets ItemCount and ZeroBased, and the progress range (0 to ItemCount, position 0).
    virtual void CountItems() = 0;
    // Puts the text of the item at ItemIndex into SourceText.
    virtual void ReadItem() = 0;
    // Writes ResultText into the item at ItemIndex; may adjust ItemIndex and ItemCount when the write
    // changed the container's numbering.
    virtual void WriteItem() = 0;
};

class TTransThreadStringList : public TCustomTransThreadLines {
public:
    using TCustomTransThreadLines::TCustomTransThreadLines;

    // The lines, given by the creator and not owned; none gives no items.
    QStringList* Strings = nullptr;

protected:
    void BeforeListStep() override {}
    void AfterListStep1() override {}
    void AfterListStep2() override {}
    void AfterMainStep() override {}
    void ClosingStep() override {}
    void ListFreedStep() override {}
    void ErrorStep() override {}
    void WordStep() override {}
    void CountItems() override;
    void ReadItem() override;
    void WriteItem() override;
};

} // namespace wf
