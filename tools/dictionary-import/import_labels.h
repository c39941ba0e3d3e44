#pragma once
// What the lexicon's bracket labels ("[med.]", "[ugs.]", "[Ös.]", "[Br.]") mean to the import: a subject
// field number written as "+N" before a rendering, or only a place in the order of the renderings.
#include "tools/dictionary-import/ding_lexicon.h"

#include <QString>
#include <QStringList>

namespace wf {

enum class LabelKind : quint8 {
    Other,    // unknown labels are counted and ignored
    Subject,  // a subject field (or the English variety Br./Am./Can./Austr.)
    Register, // colloquial, figurative, formal, pejorative ...
    Regional, // a regional variety of German (Ös., Schw., Süddt. ...)
    Dated,    // old or rare
    EnglishRegional,
};

struct TLabelMeaning {
    LabelKind Kind = LabelKind::Other;
    int Subject = 0; // subject field number for LabelKind::Subject
};

TLabelMeaning ClassifyDingLabel(const QString& label);

// Summary of the labels of one alternative.
struct TLabelSummary {
    QList<int> Subjects; // in the order written, without repeats
    bool Register = false;
    bool Colloquial = false; // colloquial or slang (a register label too)
    bool Regional = false; // German regional or English regional
    bool Dated = false;
    int Unknown = 0;
};

TLabelSummary SummariseDingLabels(const QStringList& labels);

// The German side writes a subject label once, after the last alternative of an item ("Gericht {n};
// Gerichtshof {m} [jur.]"): it stands for every alternative of the item. When no other alternative names
// a subject of its own, each gets the last one's subject labels (register, regional and dated labels stay
// with the word they follow). The social label is not shared: it marks everyday words about people
// ("Leute {pl}; Menschen {pl} [soc.]"), and on "Leute" it would rank "folks" of a colloquial line with
// "people". The English side labels each alternative by itself and is left alone.
void ShareItemSubjectLabels(QList<TDingItem>& germanItems);

} // namespace wf
