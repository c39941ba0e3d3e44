// Reading-order repairs of the English word's meaning filter.

#include "engine/english/reading_order.h"

#include "dictionary/grammar/word_types.h"
#include "engine/engine_codes.h"
#include "foundation/language/language_table.h"
#include "foundation/text/tag_list.h"
#include "foundation/text/text_lists.h"

namespace wf {

using namespace Qt::StringLiterals;

namespace {

// Plural nouns whose own headword is the everyday reading, before the plural of the singular
// ("glasses" die Brille, not die Gläser; "parents" die Eltern, not die Elternteile).
const TTagList OwnPluralNouns{
    u"<glasses><parents><goods><papers><works><clothes><contents><customs><manners><stairs><thanks>"
    u"<surroundings><belongings><premises><spectacles><savings><earnings><trousers><scissors><jeans>"
    u"<grandparents>"};

bool isPluralClass(TWordClass wordClass) {
    return wordClass == ClassEnNounPlural || wordClass == ClassEnCollectiveNoun ||
           wordClass == ClassEnPluralNounOrThirdPerson;
}

} // namespace

bool PutPluralOfOtherHeadwordFirst(TMeanings& meanings, const QString& text) {
    if (meanings.GetCount() < 2 || IsWordInTagList(text, OwnPluralNouns, false, false)) return false;
    // A capitalised headword is a title, name or abbreviation ("Mrs", not the plural of "Mr").
    if (text.isEmpty() || !text.front().isLower()) return false;
    int firstOwn = -1;
    bool plural = false;
    for (int i = 0; i < meanings.GetCount(); ++i) {
        const TMeaning& m = meanings.GetItem(i);
        if (m.DictionaryKind == DictKindUser) continue;
        if (m.BaseForm == text) {
            // Every reading of the word's own spelling is a noun.
            if (CategoryOfClass(m.WordClass, LanguageEnglish) != CatNoun) return false;
            if (firstOwn < 0) firstOwn = i;
        } else if (firstOwn >= 0 && isPluralClass(m.WordClass)) {
            plural = true;
        }
    }
    if (!plural) return false;
    // The plurals that are nouns only go first ("leaves": "leaf" before the noun and verb "leave").
    int to = firstOwn;
    for (bool nounOnly : {true, false}) {
        for (int i = to + 1; i < meanings.GetCount(); ++i) {
            const TMeaning& m = meanings.GetItem(i);
            if (m.DictionaryKind == DictKindUser || m.BaseForm == text || !isPluralClass(m.WordClass) ||
                (m.WordClass == ClassEnNounPlural) != nounOnly)
                continue;
            meanings.Move(i, to);
            ++to;
        }
    }
    return true;
}

bool PutNumeralFirst(TMeanings& meanings) {
    int numeral = -1;
    for (int i = 0; i < meanings.GetCount() && numeral < 0; ++i) {
        const TMeaning& m = meanings.GetItem(i);
        const TTransDictionarySubentry* sub = m.Entry.Subentries.Items(0);
        if (m.DictionaryKind != DictKindUser && sub && sub->Code == u"55"_s) numeral = i;
    }
    if (numeral <= 0) return false;
    // Only noun readings of the same headword go behind it.
    const QString head = meanings.GetItem(numeral).BaseForm;
    int to = numeral;
    for (int i = numeral - 1; i >= 0; --i) {
        const TMeaning& m = meanings.GetItem(i);
        if (m.DictionaryKind == DictKindUser || m.BaseForm != head) break;
        if (CategoryOfClass(m.WordClass, LanguageEnglish) != CatNoun) break;
        to = i;
    }
    if (to == numeral) return false;
    meanings.Move(numeral, to);
    return true;
}

} // namespace wf
