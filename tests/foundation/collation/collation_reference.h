#pragma once

// The dictionary order exactly as it stood before CompareForLanguage was sped up, kept ONLY as the
// reference of the differential test (collation_differential_test.cpp). It is not part of any library.

#include <QString>

namespace wf::reference {

int ReferenceCompareForLanguage(const QString& s1, const QString& s2, int languageNumber, unsigned options);
void ReferenceMarkHungarianDigraphs(QString& text);
void ReferenceExpandHungarianGeminates(QString& text);

} // namespace wf::reference
