// The rendering of a word's parts list.

#include "engine/words/sub_word_rendering.h"

#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "foundation/language/language_table.h"

namespace wf {

namespace {

bool inRange(int value, int low, int high) {
    return value >= low && value <= high;
}

} // namespace

// Each part first gets its grammar fields by source language and class code, because the pruning
// and the building of renderings come after them; its five texts are read once
// StoreTranslationText has run. Parts are rendered in list order.
void RenderSubWords(TBaseExprWords& list, int i, int number, int gender, int grammaticalCase, QString& text) {
    TBaseExprWord* word = list.WordAt(i);
    if (!word || !word->Parts) return;
    TBaseExprWords& parts = *word->Parts;
    for (int k = 0; k < parts.GetCount(); ++k) {
        TBaseExprWord* part = parts.WordAt(k);
        const int c = part->WordClass;
        // A class code outside the branches, or a source language other than German and English,
        // leaves the part's grammar as it was.
        if (word->SourceLanguage == LanguageGerman) {
            if (inRange(c, 1, 49)) {
                // A noun in front of the head reads as a genitive of its own number and gender.
                part->RuleValue2 = 2;
                part->TargetGender = part->GetTargetGender();
                part->TargetNumber = part->GetTargetNumber();
            } else if (inRange(c, 98, 150)) {
                part->FormCode = 50;
                part->RuleValue2 = 2;
            } else if (inRange(c, 50, 90) || inRange(c, 160, 169) || inRange(c, 171, 179) ||
                       inRange(c, 191, 195)) {
                // These parts agree with the whole word, so they take its number, gender and case
                // instead of their own.
                part->TargetNumber = number;
                part->TargetGender = gender;
                part->RuleValue2 = grammaticalCase;
            }
        } else if (word->SourceLanguage == LanguageEnglish) {
            // Unlike the German nouns, these parts get no case here: RuleValue2 stays as it was.
            if (c == 1 || c == 15 || c == 16 || inRange(c, 60, 62) || c == 65 || c == 66) {
                part->TargetGender = part->GetTargetGender();
                part->TargetNumber = part->GetTargetNumber();
            } else if (c == 21 || c == 22 || c == 28 || c == 29 || part->CategoryMark1 == 1 ||
                       part->CategoryMark2 == 1) {
                part->TargetNumber = number;
                part->TargetGender = gender;
                part->RuleValue2 = grammaticalCase;
            }
        }
        part->PruneMeanings();
        part->BuildTranslations();
        part->StoreTranslationText();
        for (const QString& piece :
             {part->WordsBefore, part->LeadingText, part->OutputText, part->TrailingText, part->WordsAfter}) {
            if (piece.isEmpty()) continue;
            // The caller's text may already hold something, so the first piece can get a blank
            // too: "ab" and "cd" give "ab cd", while "ab" and "-cd" give "ab-cd".
            if (!text.isEmpty() && !piece.startsWith(u' ') && !piece.startsWith(u'-') && !text.endsWith(u' '))
                text += u' ';
            text += piece;
        }
    }
}

} // namespace wf
