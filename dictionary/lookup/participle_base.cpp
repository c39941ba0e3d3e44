/*
 * Finds readings for an inflected Polish participle by swapping its ending for that of a base form
 * and looking that up. The table row that fits gives the replacement, the class to keep and the
 * class to assign. The result is left in the reference dictionary's own References list, which is
 * edited in place.
 */
#include "dictionary/lookup/participle_base.h"

#include "dictionary/entry/dictionary_references.h"
#include "dictionary/lookup/reference_dictionary.h"

namespace wf {

const TParticipleEnding PolishParticipleEndings[34] = {
    {u"ący", u"ąc", 51, 53},     {u"ąca", u"ąc", 51, 54},    {u"ące", u"ąc", 51, 55},
    {u"ącego", u"ąc", 51, 56},   {u"ącej", u"ąc", 51, 57},   {u"ącemu", u"ąc", 51, 58},
    {u"ącą", u"ąc", 51, 59},     {u"ącym", u"ąc", 51, 60},   {u"ących", u"ąc", 51, 61},
    {u"ącymi", u"ąc", 51, 62},   {u"na", u"ny", 64, 66},     {u"ta", u"ty", 64, 66},
    {u"ne", u"ny", 64, 67},      {u"te", u"ty", 64, 67},     {u"nego", u"ny", 64, 68},
    {u"tego", u"ty", 64, 68},    {u"nej", u"ny", 64, 69},    {u"tej", u"ty", 64, 69},
    {u"nemu", u"ny", 64, 70},    {u"temu", u"ty", 64, 70},   {u"ną", u"ny", 64, 71},
    {u"tą", u"ty", 64, 71},      {u"nym", u"ny", 64, 72},    {u"tym", u"ty", 64, 72},
    {u"nych", u"ny", 64, 73},    {u"tych", u"ty", 64, 73},   {u"nymi", u"ny", 64, 74},
    {u"tymi", u"ty", 64, 74},    {u"ie", u"ia", 92, 91},     {u"iu", u"ia", 92, 93},
    {u"iem", u"ia", 92, 94},     {u"iom", u"ia", 92, 96},    {u"iami", u"ia", 92, 97},
    {u"iach", u"ia", 92, 98},
};

bool FindPolishParticipleBase(TTransReferenceDictionary& references, const QString& word) {
    const TParticipleEnding* row = nullptr;
    for (const TParticipleEnding& candidate : PolishParticipleEndings) {
        if (word.endsWith(QString::fromUtf16(candidate.Ending), Qt::CaseInsensitive)) {
            row = &candidate;
            break;
        }
    }
    if (!row) return false;
    const QString ending = QString::fromUtf16(row->Ending);
    // For "czytającego" the row "ącego" gives "czytając", whose readings of class 51 become class
    // 56; "napisana" gives "napisany", and class 64 becomes 66.
    const QString changed = word.left(word.size() - ending.size()) + QString::fromUtf16(row->Replacement);
    int index = 0;
    if (!references.FindWord(changed, index) || !references.References) return false;
    TReferences& found = *references.References;
    // Counting down keeps the indexes still to be visited valid when a reading is deleted. If none
    // fits, the list is left empty and the result is false.
    for (int i = found.Count() - 1; i >= 0; --i) {
        TReference* reading = found.Items(i);
        if (reading->WordClass != row->WordClass) {
            found.Delete(i);
            continue;
        }
        reading->WordClass = row->NewClass;
        reading->WordForm = word;
    }
    return found.Count() > 0;
}

} // namespace wf
