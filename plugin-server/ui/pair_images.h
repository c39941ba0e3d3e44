#pragma once

// The small pictures of the language pairs (16 by 16) that the pair dialog shows in front of each pair:
// an image list and the table that maps a pair's source and target language to its index in it. Each
// pair's picture is drawn here from the flags of its two languages, the source's above and to the left of
// the target's.

#include <QIcon>
#include <QRectF>

#include <vector>

class QPainter;

namespace wf {

// The pair's index in SmallPairImages(); 0 for a pair without a picture of its own. The source language
// is taken modulo 128.
int GetPairSmallIconIndex(int sourceLanguage, int targetLanguage);

// The small image list: every index the table gives has a picture (index 0 too, a neutral one).
std::vector<QIcon> SmallPairImages();

// The flag of a language drawn into the rectangle (a neutral grey for a language without one).
void DrawLanguageFlag(QPainter& painter, const QRectF& rect, int language);

} // namespace wf
