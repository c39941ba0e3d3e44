#pragma once

#include "foundation/product/product_record.h"

namespace wf::testing {

// Installs a record for the length of a test and puts the previous one back afterwards.
class ProductRecordGuard {
public:
    ProductRecordGuard() : m_saved(CurrentAppConst()) {}
    explicit ProductRecordGuard(const TOBWAppConst& record, const QStringList& commandLine = {})
        : m_saved(CurrentAppConst()) {
        SetAppConst(record, commandLine);
    }
    ~ProductRecordGuard() { SetAppConst(m_saved, QStringList()); }
    ProductRecordGuard(const ProductRecordGuard&) = delete;
    ProductRecordGuard& operator=(const ProductRecordGuard&) = delete;

private:
    TOBWAppConst m_saved;
};

// This build's record turned into a test build.
inline TOBWAppConst testBuildRecord() {
    TOBWAppConst record = ThisBuildAppConst();
    record.TestBuild = true;
    return record;
}

} // namespace wf::testing
