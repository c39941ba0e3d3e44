// Choosing among a word's readings: the first one, one by index, key, class or category, and the
// category queries over them.

#include "dictionary/grammar/grammar_codes.h"
#include "dictionary/grammar/part_of_speech_texts.h"
#include "dictionary/grammar/word_types.h"
#include "engine/words/base_expr_word.h"

namespace wf {

namespace {

// Asks which categories the reading's word class can stand for in the language, not which Category
// the reading stores, so one reading can pass for several categories.
bool allows(const TMeaning& meaning, TCategory category, quint8 language) {
    return InSet(WordTypeFeatures(quint16(ClassCode(meaning.WordClass)), language), category);
}

} // namespace

// Does nothing once ReadingChosen is set, so an earlier choice stands; to take the first reading
// again, the flag has to be cleared before the call, as DeleteMeaningsOfCategory does.
void TBaseExprWord::ApplyFirstMeaning() {
    if (ReadingChosen) return;
    if (Meanings.GetCount() == 0) {
        Reset(Text);
        return;
    }
    Guessed = 0;
    const TMeaning& first = Meanings.GetItem(0);
    BaseForm = first.BaseForm;
    WordClass = first.WordClass;
    SubClass = first.SubClass;
    Category = first.Category;
    ReadingChosen = 1;
}

void TBaseExprWord::SelectMeaning(int index, bool keepClass) {
    if (index < 0 || index >= Meanings.GetCount()) {
        Reset(Text);
        return;
    }
    // The chosen reading goes to the front, so that item 0 stays the reading the word's own fields
    // were taken from.
    if (index > 0) Meanings.Move(index, 0);
    const TMeaning& chosen = Meanings.GetItem(0);
    Guessed = 0;
    BaseForm = chosen.BaseForm;
    if (!keepClass) {
        WordClass = chosen.WordClass;
        SubClass = chosen.SubClass;
        Category = chosen.Category;
    }
    ReadingChosen = 1;
}

bool TBaseExprWord::SelectMeaningByBaseForm(const QString& text, bool keepClass) {
    for (int i = 0; i < Meanings.GetCount(); ++i)
        if (Meanings.GetItem(i).BaseForm == text) {
            // The loop must end here, since SelectMeaning reorders the readings it walks over.
            SelectMeaning(i, keepClass);
            return true;
        }
    return false;
}

bool TBaseExprWord::ChooseMeaningOfClass(const TWordClassSet& set, bool keepClass) {
    for (int i = 0; i < Meanings.GetCount(); ++i) {
        if (InSet(set, Meanings.GetItem(i).WordClass)) {
            SelectMeaning(i, keepClass);
            return true;
        }
    }
    return false;
}

// Takes the first reading whose class allows the category. Unlike SelectMeaning it leaves the
// word's Category as it is, and without a match it changes nothing.
bool TBaseExprWord::ChooseMeaningOfCategory(TCategory category) {
    if (category == CatNone || category == CatUndecided) return false;
    for (int i = 0; i < Meanings.GetCount(); ++i) {
        if (!allows(Meanings.GetItem(i), category, SourceLanguage)) continue;
        if (i > 0) Meanings.Move(i, 0);
        const TMeaning& chosen = Meanings.GetItem(0);
        BaseForm = chosen.BaseForm;
        TWordClass wordClass = chosen.WordClass;
        // A class that leaves the category undecided is narrowed to its counterpart for the
        // category asked. Only the word gets the narrowed class; the reading keeps its own.
        if (CategoryOfClass(wordClass, SourceLanguage) == CatUndecided)
            wordClass =
                WordClassFromCode(ConvertWordType(ClassCode(wordClass), quint8(category), SourceLanguage));
        WordClass = wordClass;
        SubClass = chosen.SubClass;
        ReadingChosen = 1;
        return true;
    }
    return false;
}

bool TBaseExprWord::ReplaceMeaningClass(const TWordClassSet& set, TWordClass newClass, bool updateWord) {
    bool changed = false;
    bool firstChanged = false;
    TWordClass firstOldClass = ClassNotSet;
    for (int i = 0; i < Meanings.GetCount(); ++i) {
        TMeaning& meaning = Meanings.GetItem(i);
        const int c = ClassCode(meaning.WordClass);
        // A class code outside the set's size counts as not in the set and never reaches test.
        if (c < 0 || c >= int(set.size()) || !set.test(size_t(c))) continue;
        if (i == 0) {
            firstChanged = true;
            firstOldClass = meaning.WordClass;
        }
        meaning.WordClass = newClass;
        changed = true;
    }
    // The word follows only if it still had the first reading's old class, which was saved because
    // the reading is already overwritten here. A word with another class, such as one narrowed by
    // ChooseMeaningOfCategory, keeps it.
    if (updateWord && firstChanged && firstOldClass == WordClass) SetWordClass(newClass);
    return changed;
}

bool TBaseExprWord::HasMeaningOfCategory(TCategory category) {
    for (int i = 0; i < Meanings.GetCount(); ++i)
        if (allows(Meanings.GetItem(i), category, SourceLanguage)) return true;
    return false;
}

void TBaseExprWord::DeleteMeaningsOfCategory(TCategory category) {
    if (category == CatNone || category == CatUndecided) return;
    // Runs backwards so that a deletion does not shift the readings still to be visited.
    for (int i = Meanings.GetCount() - 1; i >= 0; --i)
        if (Meanings.GetItem(i).Category == category) {
            // The word's fields came from the reading that goes, so the choice is reopened and the
            // new first reading is applied below; with none left, the word is reset.
            if (i == 0) ReadingChosen = 0;
            Meanings.Delete(i);
        }
    if (!ReadingChosen) ApplyFirstMeaning();
}

// Gives -1 when a is preferred, 1 when b is, and 0 for no preference. The first reading not from
// the user dictionary decides alone; later ones are not asked.
int TBaseExprWord::CompareCategories(TCategory a, TCategory b) {
    if (a == b) return 0;
    for (int i = 0; i < Meanings.GetCount(); ++i) {
        const TMeaning& meaning = Meanings.GetItem(i);
        if (meaning.DictionaryKind == DictKindUser) continue;
        const bool allowsA = allows(meaning, a, SourceLanguage);
        const bool allowsB = allows(meaning, b, SourceLanguage);
        if (allowsA && !allowsB) return -1;
        if (allowsB && !allowsA) return 1;
        // Both answers are equal by now, so testing one is enough. If both categories are allowed,
        // the first subentry with either of them decides.
        if (!allowsA) return 0;
        for (int k = 0; k < meaning.Entry.Subentries.Count(); ++k) {
            const TCategory c =
                CodeCategory(meaning.Entry.Subentries.Items(k)->Code, SourceLanguage, true);
            if (c == a) return -1;
            if (c == b) return 1;
        }
        return 0;
    }
    return 0;
}

TCategorySet TBaseExprWord::GetAllowedCategories() const {
    return FlagsToPropertySet(int(EntryOptions), quint8(CategoryCode(Category)));
}

} // namespace wf
