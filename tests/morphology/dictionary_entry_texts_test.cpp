// The renderings of derived words and the Polish genitive renderings, table by table.
#include "morphology/dictionary_entry_texts.h"

#include "dictionary/entry/dictionary_meaning.h"
#include "foundation/language/language_table.h"
#include "morphology/english_comparison.h"
#include "morphology/german_word_forms.h"

#include <gtest/gtest.h>

#include <functional>

namespace wf {
namespace {

using namespace Qt::StringLiterals;

// An entry of one subentry with one meaning of the items ("word *code" separated by "|").
void fill(TTransDictionaryEntry& entry, const QString& items, const std::vector<int>& flags = {}) {
    // Clearing first lets a test fill the same entry again without leftovers of the last case.
    entry.Subentries.Clear();
    TTransDictionarySubentry* sub = entry.Subentries.Items(entry.Subentries.Add());
    TTransDictionaryMeaning* m = sub->Meanings.Items(sub->Meanings.Add());
    // The split keeps empty parts: "kind *4|" gives two items, the second one empty, which some
    // cases depend on.
    for (const QString& item : items.split(u'|')) {
        // "kind *4" is cut at the space into the word "kind" and the note "*4"; mark + 1 skips the
        // space and keeps the star. An item without " *" is a word with an empty note.
        const qsizetype mark = item.indexOf(u" *"_s);
        m->InsertTranslation(m->Count(), mark < 0 ? item : item.left(mark),
                             mark < 0 ? QString() : item.mid(mark + 1));
    }
    // Feature flags belong to the meaning as a whole, not to one item.
    for (int f : flags)
        m->Features.set(size_t(f));
}

// The reverse of fill, so results can be compared as text. It reads only the first meaning of the
// first subentry, and both must exist. An item without a note is written without a trailing space.
QString itemsOf(const TTransDictionaryEntry& entry) {
    const TTransDictionaryMeaning* m = entry.Subentries.Items(0)->Meanings.Items(0);
    QStringList parts;
    for (int i = 0; i < m->Count(); ++i)
        parts << (m->GetNote(i).isEmpty() ? m->GetTranslation(i)
                                          : m->GetTranslation(i) + u' ' + m->GetNote(i));
    return parts.join(u'|');
}

// Fixes the arguments that do not matter here. The expected text comes from the same generator, so
// the case checks which form is asked for, not the German ending itself.
QString german(const QString& entry, int gender, int number, int grammaticalCase, int formKind, int article) {
    return GenerateGermanForm(entry, gender, number, 0, grammaticalCase, formKind, 0, -1, 0, article, 0, 0,
                              false, false, false, false);
}

TEST(DictionaryEntryTexts, ExpandDerivedMeanings) {
    // bits holds bit positions, not a mask. before and after are texts to put in front of and
    // behind the items; empty ones add nothing.
    struct Case {
        const char* name;
        int target;
        std::vector<int> bits;
        QString before, after;
        QString items;
        QString expected;
    };
    // The same bit can act differently by item count: bit 12 turns the single "kind" into a noun,
    // but puts "being *1" in front of two items. A text with a note becomes an item of its own,
    // while one without is glued to a word: "un" and "kind" give "unkind", and "ness" goes to the
    // last item that is not empty.
    const Case cases[] = {
        {"bit 12 alone, English",
         LanguageEnglish,
         {12},
         {},
         {},
         u"kind *4"_s,
         DeriveEnglishNessNoun(u"kind"_s) + u" *1"_s},
        {"bit 12, English, more than one item",
         LanguageEnglish,
         {12},
         {},
         {},
         u"kind *4|hearted *4"_s,
         u"being *1|kind *4|hearted *4"_s},
        {"bit 13, English", LanguageEnglish, {13}, {}, {}, u"to|read *6"_s, u"able *4|to *51|read *6"_s},
        {"bit 6, German",
         LanguageGerman,
         {6},
         {},
         {},
         u"lesen *4|Buch *0"_s,
         german(u"lesen *4"_s, -1, -1, 1, 50, 0) + u" *3|Buch *0"_s},
        {"bit 14, Polish", LanguagePolish, {14}, {}, {}, u"czytać *8"_s, u"czytać *0"_s},
        {"bit 11, Italian", LanguageItalian, {11}, {}, {}, u"leggere *6"_s, u"carattere *1|leggere"_s},
        {"bit 11, French", LanguageFrench, {11}, {}, {}, u"lire *6"_s, u"caractère *1|lire"_s},
        {"no row for the bit", LanguageFrench, {21}, {}, {}, u"lire *6"_s, u"lire *6"_s},
        {"prefix with a note",
         LanguageGerman,
         {},
         u"nicht *75 "_s,
         {},
         u"|freundlich *7"_s,
         u"|nicht *75|freundlich *7"_s},
        {"prefix glued", LanguageEnglish, {}, u"un"_s, {}, u"kind *4"_s, u"unkind *4"_s},
        {"suffix after an empty last item",
         LanguageEnglish,
         {},
         {},
         u"ness"_s,
         u"kind *4|"_s,
         u"kindness *4|"_s},
        {"suffix word with a note",
         LanguageEnglish,
         {},
         {},
         u" like *4"_s,
         u"child *1"_s,
         u"child *1|like *4"_s},
        {"nothing to do", LanguageEnglish, {}, {}, {}, u"to|read *6"_s, u"to|read *6"_s},
    };
    for (const Case& c : cases) {
        TTransDictionaryEntry entry;
        fill(entry, c.items);
        quint32 bits = 0;
        // Turns positions into the mask the function takes: {12} gives 1 << 12, which is 4096.
        for (int b : c.bits)
            bits |= 1u << b;
        ExpandDerivedMeanings(LanguagePolish, c.target, entry, bits, c.before, c.after);
        // The name tells which row failed, as all rows share this line.
        EXPECT_EQ(itemsOf(entry), c.expected) << c.name;
    }
}

TEST(DictionaryEntryTexts, PolishGermanGenitiveBothWays) {
    // A noun form: the genitive article in front, the noun in the genitive.
    TTransDictionaryEntry entry;
    fill(entry, u"Hund *1"_s, {237, 238});
    // The change is made in place, so the entry has to be filled anew before each call.
    CheckGermanNounTranslations(LanguagePolish, LanguageGerman, entry);
    // The single item becomes two, and the note "*1" is gone from both.
    EXPECT_EQ(itemsOf(entry), u"des|Hunds"_s);
    // Neither a noun form nor an article form: "von" and the dative.
    fill(entry, u"Hund *1"_s, {237});
    CheckGermanNounTranslations(LanguagePolish, LanguageGerman, entry);
    // Flag 238 is what separates this case from the one above; here the noun stays "Hund" because
    // its dative has no ending.
    EXPECT_EQ(itemsOf(entry), u"von|Hund"_s);
    // Without flag 237, or for another pair, nothing changes.
    fill(entry, u"Hund *1"_s);
    // Polish to German again, so the missing flag alone keeps the entry as it is.
    CheckGermanNounTranslations(LanguagePolish, LanguageGerman, entry);
    EXPECT_EQ(itemsOf(entry), u"Hund *1"_s);
    fill(entry, u"Hund *1"_s, {237, 238});
    // Both flags are set this time, and only the source language differs.
    CheckGermanNounTranslations(LanguageEnglish, LanguageGerman, entry);
    EXPECT_EQ(itemsOf(entry), u"Hund *1"_s);
}

TEST(DictionaryEntryTexts, PolishEnglishAdverb) {
    TTransDictionaryEntry entry;
    fill(entry, u"quick *4"_s, {240});
    CheckGermanNounTranslations(LanguagePolish, LanguageEnglish, entry);
    // The word is replaced by its adverb, while the note "*4" stays. The expected word comes from
    // the deriving function, so the test checks that flag 240 leads to it.
    EXPECT_EQ(itemsOf(entry), DeriveEnglishAdverb(u"quick"_s) + u" *4"_s);
}

TEST(DictionaryEntryTexts, FormsAndLabels) {
    TGenerationValues values;
    // Starts with a text of its own, so the check below shows that the call empties it rather than
    // leaving it untouched.
    QString text = u"x"_s;
    FormatMeaningForms({{u"maison"_s, u"*1"_s}}, values, LanguageFrench, text);
    EXPECT_EQ(text, QString());
    QString a = u"a"_s, b, c, d, e;
    // For this pair the function returns false, and the label passed in must keep its text.
    EXPECT_FALSE(EntryGrammarLabels(LanguageEnglish, LanguageGerman, a, b, c, d, e, TDictFindOptions(),
                                    TTransDictionaryEntry()));
    EXPECT_EQ(a, u"a"_s);
    EXPECT_EQ(EntryGrammarLabel(LanguageEnglish, LanguageGerman, TDictFindOptions(), TTransDictionaryEntry()),
              QString());
}

} // namespace
} // namespace wf
