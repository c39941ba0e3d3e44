/*
 * Turns the bracket labels of lexicon entries into a kind and, for subject labels, a field number,
 * by exact lookup in one constant table. ClassifyDingLabel answers for a single label;
 * SummariseDingLabels folds the labels of one alternative into flags and a list of numbers.
 * ShareItemSubjectLabels asks the same lookup which labels name subjects and copies those label
 * strings from the last alternative of an item to the others. Since it changes the label lists
 * themselves, it has to run before the alternatives are summarised, or the summaries lack the
 * shared subjects.
 */
#include "tools/dictionary-import/import_labels.h"

#include <QHash>

namespace wf {

namespace {

// A label matches only as spelled here, with its case and final dot, so each variant needs its own
// row (the straight and the curly apostrophe, for example). Several labels may carry one number
// ("bot." and "myc." are both 4), so a number does not lead back to one label. The subject is read
// only for LabelKind::Subject; the other rows hold 0.
struct LabelRow {
    const char16_t* label;
    LabelKind kind;
    int subject;
};

// Subject fields use the numbers of the program's subject table; Br./Am./Can./Austr. are the English
// varieties the target subject set prefers.
const LabelRow kLabels[] = {
    {u"Br.", LabelKind::Subject, 143},
    {u"Am.", LabelKind::Subject, 142},
    {u"Can.", LabelKind::Subject, 144},
    {u"Austr.", LabelKind::Subject, 145},
    {u"astron.", LabelKind::Subject, 2},
    {u"biol.", LabelKind::Subject, 3},
    {u"bot.", LabelKind::Subject, 4},
    {u"myc.", LabelKind::Subject, 4},
    {u"constr.", LabelKind::Subject, 5},
    {u"chem.", LabelKind::Subject, 6},
    {u"print", LabelKind::Subject, 7},
    {u"econ.", LabelKind::Subject, 8},
    {u"phil.", LabelKind::Subject, 10},
    {u"phys.", LabelKind::Subject, 11},
    {u"photo.", LabelKind::Subject, 12},
    {u"geogr.", LabelKind::Subject, 13},
    {u"geol.", LabelKind::Subject, 14},
    {u"min.", LabelKind::Subject, 15},
    {u"hist.", LabelKind::Subject, 18},
    {u"comp.", LabelKind::Subject, 19},
    {u"aviat.", LabelKind::Subject, 22},
    {u"math.", LabelKind::Subject, 24},
    {u"med.", LabelKind::Subject, 25},
    {u"mus.", LabelKind::Subject, 27},
    {u"Jägersprache", LabelKind::Subject, 28},
    {u"hunters' parlance", LabelKind::Subject, 28},
    {u"hunters’ parlance", LabelKind::Subject, 28},
    {u"pol.", LabelKind::Subject, 29},
    {u"jur.", LabelKind::Subject, 30},
    {u"relig.", LabelKind::Subject, 31},
    {u"agr.", LabelKind::Subject, 32},
    {u"auto", LabelKind::Subject, 34},
    {u"sport", LabelKind::Subject, 35},
    {u"school", LabelKind::Subject, 36},
    {u"stud.", LabelKind::Subject, 36},
    {u"cook.", LabelKind::Subject, 37},
    {u"techn.", LabelKind::Subject, 39},
    {u"mil.", LabelKind::Subject, 43},
    {u"zool.", LabelKind::Subject, 44},
    {u"naut.", LabelKind::Subject, 45},
    {u"anat.", LabelKind::Subject, 48},
    {u"ornith.", LabelKind::Subject, 50},
    {u"lit.", LabelKind::Subject, 51},
    {u"fin.", LabelKind::Subject, 52},
    {u"ling.", LabelKind::Subject, 54},
    {u"art", LabelKind::Subject, 55},
    {u"vulg.", LabelKind::Subject, 57},
    {u"arch.", LabelKind::Subject, 58},
    {u"adm.", LabelKind::Subject, 59},
    {u"pharm.", LabelKind::Subject, 60},
    {u"soc.", LabelKind::Subject, 61},
    {u"psych.", LabelKind::Subject, 67},
    {u"astrol.", LabelKind::Subject, 73},
    {u"meteo.", LabelKind::Subject, 84},
    {u"sci.", LabelKind::Subject, 86},
    {u"statist.", LabelKind::Subject, 88},
    {u"telco.", LabelKind::Subject, 91},
    {u"biochem.", LabelKind::Subject, 94},
    {u"textil.", LabelKind::Subject, 104},
    {u"envir.", LabelKind::Subject, 109},
    {u"mach.", LabelKind::Subject, 115},
    {u"transp.", LabelKind::Subject, 116},
    {u"electr.", LabelKind::Subject, 121},
    // Register.
    {u"ugs.", LabelKind::Register, 0},
    {u"coll.", LabelKind::Register, 0},
    {u"geh.", LabelKind::Register, 0},
    {u"formal", LabelKind::Register, 0},
    {u"übtr.", LabelKind::Register, 0},
    {u"fig.", LabelKind::Register, 0},
    {u"slang", LabelKind::Register, 0},
    {u"Jargon", LabelKind::Register, 0},
    {u"pej.", LabelKind::Register, 0},
    {u"humor.", LabelKind::Register, 0},
    {u"poet.", LabelKind::Register, 0},
    {u"iron.", LabelKind::Register, 0},
    {u"euphem.", LabelKind::Register, 0},
    {u"Kindersprache", LabelKind::Register, 0},
    {u"children's speech", LabelKind::Register, 0},
    {u"children’s speech", LabelKind::Register, 0},
    {u"obtr.", LabelKind::Register, 0},
    // German regional.
    {u"Ös.", LabelKind::Regional, 0},
    {u"Schw.", LabelKind::Regional, 0},
    {u"Süddt.", LabelKind::Regional, 0},
    {u"Norddt.", LabelKind::Regional, 0},
    {u"Mitteldt.", LabelKind::Regional, 0},
    {u"Westdt.", LabelKind::Regional, 0},
    {u"Ostdt.", LabelKind::Regional, 0},
    {u"Südwestdt.", LabelKind::Regional, 0},
    {u"Nordwestdt.", LabelKind::Regional, 0},
    {u"Nordostdt.", LabelKind::Regional, 0},
    {u"Südostdt.", LabelKind::Regional, 0},
    {u"Bayr.", LabelKind::Regional, 0},
    {u"BW", LabelKind::Regional, 0},
    {u"Lie.", LabelKind::Regional, 0},
    {u"Lux.", LabelKind::Regional, 0},
    {u"Südtirol", LabelKind::Regional, 0},
    {u"DDR", LabelKind::Regional, 0},
    {u"regional", LabelKind::Regional, 0},
    {u"dialekt.", LabelKind::Regional, 0},
    // Dated or rare.
    {u"veraltet", LabelKind::Dated, 0},
    {u"veraltend", LabelKind::Dated, 0},
    {u"obs.", LabelKind::Dated, 0},
    {u"archaic", LabelKind::Dated, 0},
    {u"selten", LabelKind::Dated, 0},
    {u"rare", LabelKind::Dated, 0},
    {u"dated", LabelKind::Dated, 0},
    {u"alt", LabelKind::Dated, 0},
    {u"old use", LabelKind::Dated, 0},
    // Other English regions.
    {u"eAm.", LabelKind::EnglishRegional, 0},
    {u"Sc.", LabelKind::EnglishRegional, 0},
    {u"NZ", LabelKind::EnglishRegional, 0},
    {u"Ir.", LabelKind::EnglishRegional, 0},
    {u"India", LabelKind::EnglishRegional, 0},
    {u"Northern English", LabelKind::EnglishRegional, 0},
    {u"Southern English", LabelKind::EnglishRegional, 0},
    {u"Northern Irish", LabelKind::EnglishRegional, 0},
    {u"South African", LabelKind::EnglishRegional, 0},
    {u"Welsh", LabelKind::EnglishRegional, 0},
};

} // namespace

// The hash is built from kLabels on the first call and kept for the rest of the run; the language
// makes this initialisation of a local static safe between threads.
TLabelMeaning ClassifyDingLabel(const QString& label) {
    static const QHash<QString, TLabelMeaning> table = [] {
        QHash<QString, TLabelMeaning> t;
        // Inserting an existing key replaces its value, so if a label stood in the table twice,
        // the later row would win.
        for (const LabelRow& row : kLabels)
            t.insert(QString::fromUtf16(row.label), TLabelMeaning{row.kind, row.subject});
        return t;
    }();
    // Blanks around the label do not matter: " med. " finds "med.". A label without a row gives a
    // default TLabelMeaning, which is LabelKind::Other with subject 0, so callers need no separate
    // test for a miss.
    return table.value(label.trimmed());
}

// Flags are only ever set, so the order of the labels matters for Subjects alone. An empty list
// gives the default summary.
TLabelSummary SummariseDingLabels(const QStringList& labels) {
    TLabelSummary summary;
    for (const QString& label : labels) {
        const TLabelMeaning meaning = ClassifyDingLabel(label);
        switch (meaning.Kind) {
        case LabelKind::Subject:
            // Repeats are judged by number, not by label: "med.", "bot.", "myc." give 25, 4.
            if (!summary.Subjects.contains(meaning.Subject)) summary.Subjects.append(meaning.Subject);
            break;
        case LabelKind::Register:
            summary.Register = true;
            // Colloquial narrows Register and does not replace it: "ugs." sets both, "fig." sets
            // Register only.
            if (label == u"coll." || label == u"ugs." || label == u"slang") summary.Colloquial = true;
            break;
        case LabelKind::Regional:
        // German and English regions end in the same flag, so the summary no longer tells them
        // apart.
        case LabelKind::EnglishRegional: summary.Regional = true; break;
        case LabelKind::Dated: summary.Dated = true; break;
        // Counts occurrences, so the same unknown label written twice adds 2.
        case LabelKind::Other: ++summary.Unknown; break;
        }
    }
    return summary;
}

namespace {
// Must stay equal to the number in the "soc." row of kLabels; if the two differed, the social
// label would be shared like the others.
constexpr int SocialSubjectField = 61; // "soc."
} // namespace

// Changes the items in place. A second run adds nothing, because after the first one the earlier
// alternatives have subject labels of their own.
void ShareItemSubjectLabels(QList<TDingItem>& germanItems) {
    // Returns the labels as written, not their numbers, because they are appended to Labels again.
    // The English varieties count as subjects in the table, so "Br." is shared too.
    const auto subjectLabels = [](const TDingAlternative& alt) {
        QStringList out;
        for (const QString& label : alt.Labels)
            if (const TLabelMeaning kind = ClassifyDingLabel(label);
                kind.Kind == LabelKind::Subject && kind.Subject != SocialSubjectField)
                out << label;
        return out;
    };
    for (TDingItem& item : germanItems) {
        const qsizetype count = item.Alternatives.size();
        // With one alternative there is nobody to share with, and with none the index count - 1
        // below would be -1.
        if (count < 2) continue;
        // When the last alternative has only "soc.", register or similar labels, this list is
        // empty and the item stays as it is.
        const QStringList shared = subjectLabels(item.Alternatives[count - 1]);
        if (shared.isEmpty()) continue;
        // One earlier alternative with its own subject blocks sharing for the whole item: with A
        // [med.], B, C [jur.], B gets nothing. A "soc." there does not block, since the helper
        // leaves it out.
        bool ownSubjects = false;
        for (qsizetype k = 0; k + 1 < count && !ownSubjects; ++k)
            ownSubjects = !subjectLabels(item.Alternatives[k]).isEmpty();
        if (ownSubjects) continue;
        // Stops before the last alternative, which would otherwise get its own labels twice. The
        // shared labels go behind those already present: [ugs.] becomes [ugs.], [jur.].
        for (qsizetype k = 0; k + 1 < count; ++k)
            item.Alternatives[k].Labels += shared;
    }
}

} // namespace wf
