/*
 * Adapts the translations of a dictionary entry to a derived or inflected sense. A meaning is a
 * row of items, each a translation with a grammar note such as "*7"; the steps insert items,
 * regenerate words through the English and German generators, and recode or clear notes.
 * ExpandDerivedMeanings applies option bits, language tables and literal texts in a fixed order,
 * and CheckGermanNounTranslations rewrites meanings by their feature bits. FormatMeaningForms and
 * its callers leave the entry alone and build a text. Notes steer the generators, so they must be
 * read before a step replaces them.
 */
#include "morphology/dictionary_entry_texts.h"

#include "dictionary/entry/dictionary_meaning.h"
#include "dictionary/grammar/closed_word_lists.h"
#include "dictionary/grammar/grammar_codes.h"
#include "dictionary/rules/surface_rules.h"
#include "foundation/language/language_table.h"
#include "morphology/english_comparison.h"
#include "morphology/english_word_forms.h"
#include "morphology/german_adjective.h"
#include "morphology/german_word_forms.h"

#include <QLocale>

#include <initializer_list>

namespace wf {

using namespace Qt::StringLiterals;

namespace {

// A row of the derived-rendering tables: the entry-option bit, the form code of the generator (0 none),
// whether the verb items are recoded, their new code, and the items put in front.
struct DerivedRow {
    int bit;
    int form;
    bool recode;
    const char16_t* code;
    std::initializer_list<const char16_t*> inserts;
};

// The order of rows is their priority: rowFor stops at the first row whose bit is set, so an entry
// with bits 6 and 14 gets "*3" and not "*0". An empty code clears the verb's note. The form column
// is not read for Polish, as no generator is called for it.
const std::initializer_list<DerivedRow> polishRows = {
    {6, 0, true, u"*3", {}},
    {14, 0, true, u"*0", {}},
    {10, 0, true, u"*6", {}},
    {7, 0, true, u"*588", {}},
    {8, 0, true, u"*588", {}},
    {13, 0, true, u"", {u"możliwy *5", u"do *75"}},
    {11, 0, true, u"", {u"bycie *3"}},
    {23, 0, true, u"", {u"mający *588", u"cechę"}},
    {19, 0, true, u"", {u"w *75", u"sposób"}},
    {20, 0, true, u"", {u"w *75", u"sposób"}},
    {21, 0, true, u"", {u"pozbawiać *8"}},
    {22, 0, true, u"", {u"dotyczący *588"}},
    {17, 0, true, u"", {u"do *75"}},
    {18, 0, true, u"", {u"o *75", u"charakterze"}},
};

// In English a form other than 0 is what triggers the new note; the recode column is not read. Row
// 13 has no form, so the verb stays as it is behind the inserted words: "to", "read" becomes
// "able", "to", "read".
const std::initializer_list<DerivedRow> englishRows = {
    {6, 92, true, u"*1", {}},
    {14, 94, true, u"*1", {}},
    {13, 0, false, u"", {u"able *4", u"to *51"}},
    {11, 91, true, u"", {u"being *1"}},
};

// Here each row has a form, so a verb item is both regenerated and recoded.
const std::initializer_list<DerivedRow> germanRows = {
    {6, 50, true, u"*3", {}},  {14, 31, true, u"*13", {}}, {7, 30, true, u"*7", {}},
    {8, 25, true, u"*7", {}},  {10, 30, true, u"*69", {}}, {13, 33, true, u"*7", {}},
    {11, 34, true, u"*2", {}}, {20, 30, true, u"*69", {}},
};

// Row 13 has neither code nor inserts: it just clears the notes of the verb items.
const std::initializer_list<DerivedRow> frenchRows = {
    {14, 0, true, u"*3", {}},
    {7, 0, true, u"*4", {}},
    {8, 0, true, u"*4", {}},
    {6, 0, true, u"*3", {}},
    {10, 0, true, u"*9", {}},
    {13, 0, true, u"", {}},
    {11, 0, true, u"", {u"caractère *1"}},
    {20, 0, true, u"", {u"de *91", u"façon"}},
};

const std::initializer_list<DerivedRow> italianRows = {
    {14, 0, true, u"*3", {}},
    {7, 0, true, u"*4", {}},
    {8, 0, true, u"*4", {}},
    {6, 0, true, u"*3", {}},
    {10, 0, true, u"*9", {}},
    {13, 0, true, u"", {}},
    {11, 0, true, u"", {u"carattere *1"}},
    {20, 0, true, u"", {u"di *91", u"maniera"}},
};

// Differs from the French and Italian tables at bit 7, which clears the note here. As that row
// stands before the one for bit 8, an entry with both bits gets the empty code and not "*4".
const std::initializer_list<DerivedRow> spanishRows = {
    {14, 0, true, u"*3", {}},
    {7, 0, true, u"", {}},
    {8, 0, true, u"*4", {}},
    {6, 0, true, u"*3", {}},
    {10, 0, true, u"*9", {}},
    {13, 0, true, u"", {}},
    {11, 0, true, u"", {u"carácter *1"}},
    {20, 0, true, u"", {u"de *91", u"manera"}},
};

// The bits for which the derived-rendering tables are read at all.
constexpr quint32 derivedTextBits = (1u << 6) | (1u << 7) | (1u << 8) | (1u << 10) | (1u << 11) | (1u << 13) |
                                    (1u << 14) | (1u << 17) | (1u << 18) | (1u << 19) | (1u << 20) |
                                    (1u << 21) | (1u << 22) | (1u << 23);

// The note goes in with its leading "*". In this code category 1 stands for the verb items of the
// tables, and category 2 is what the abstract noun step asks for.
quint8 categoryOfNote(const QString& note, int language) {
    return ClassifyGrammarCode(note, quint8(language), true, true);
}

// Gives -1 when no item has text, which callers must test before using it as an index.
int firstNonEmpty(const TTransDictionaryMeaning& m) {
    for (int i = 0; i < m.Count(); ++i)
        if (!m.GetTranslation(i).isEmpty()) return i;
    return -1;
}

int lastNonEmpty(const TTransDictionaryMeaning& m) {
    for (int i = m.Count() - 1; i >= 0; --i)
        if (!m.GetTranslation(i).isEmpty()) return i;
    return -1;
}

// "word *code" as translation and note; a text without " *" is a translation without note.
void insertItem(TTransDictionaryMeaning& m, int at, const QString& item) {
    // "w *75" becomes the translation "w" and the note "*75": the blank is dropped and the
    // asterisk stays with the note.
    const qsizetype mark = item.indexOf(u" *"_s);
    if (mark < 0)
        m.InsertTranslation(at, item, QString());
    else
        m.InsertTranslation(at, item.left(mark), item.mid(mark + 1));
}

// The text a German generator reads: the word and its code.
QString withNote(const QString& translation, const QString& note) {
    // Without a note the word goes alone, so no trailing blank reaches the generator.
    return note.isEmpty() ? translation : translation + u' ' + note;
}

// A single word can be turned into a noun itself; a phrase cannot. So English derives a noun when
// the first item with text is also the last item, and otherwise puts "being" in front: "able",
// "to" becomes "being", "able", "to". German changes a single item of category 2 and leaves
// anything else alone, as do the remaining languages.
void applyAbstractNounOption(TTransDictionaryMeaning& m, int language) {
    const int b = firstNonEmpty(m);
    if (b < 0) return;
    const bool last = b == m.Count() - 1;
    if (language == LanguageEnglish) {
        if (last) {
            m.SetTranslation(b, DeriveEnglishNessNoun(m.GetTranslation(b)));
            m.SetNote(b, u"*1"_s);
        } else {
            m.InsertTranslation(b, u"being"_s, u"*1"_s);
        }
    } else if (language == LanguageGerman) {
        if (last && categoryOfNote(m.GetNote(b), language) == 2) {
            m.SetTranslation(b, DeriveGermanAbstractNoun(m.GetTranslation(b)));
            m.SetNote(b, u"*22"_s);
        }
    }
}

// The gender and number are those ExpandDerivedMeanings read from the notes; they make the German
// word agree with the noun it is put before. It is generated in case 1. English needs no
// agreement, and other languages get nothing.
void applyDiminutiveOption(TTransDictionaryMeaning& m, int language, int gender, int number) {
    if (language == LanguageEnglish) {
        m.InsertTranslation(0, u"little"_s, QString());
    } else if (language == LanguageGerman) {
        const QString small = GenerateGermanForm(u"klein *7"_s, gender, number, 0, 1, 0, 0, -1, 0, 0, 0, 0,
                                                 false, false, false, false);
        m.InsertTranslation(0, small, u"*8"_s);
    }
}

// The first matching row wins, so one row at most is applied to a meaning. Null means that this
// language has no row for the bits that are set.
const DerivedRow* rowFor(const std::initializer_list<DerivedRow>& rows, quint32 bits) {
    for (const DerivedRow& row : rows)
        if (bits & (1u << row.bit)) return &row;
    return nullptr;
}

void derivedMeaningText(TTransDictionaryMeaning& m, int language, quint32 bits) {
    // Bits 12 and 15 are missing from the mask because ExpandDerivedMeanings handles them itself.
    if ((bits & derivedTextBits) == 0) return;
    const std::initializer_list<DerivedRow>* rows = nullptr;
    switch (language) {
    case LanguagePolish: rows = &polishRows; break;
    case LanguageEnglish: rows = &englishRows; break;
    case LanguageGerman: rows = &germanRows; break;
    case LanguageFrench: rows = &frenchRows; break;
    case LanguageItalian: rows = &italianRows; break;
    case LanguageSpanish: rows = &spanishRows; break;
    default: return;
    }
    const DerivedRow* row = rowFor(*rows, bits);
    if (!row) return;
    const QString code = QString::fromUtf16(row->code);
    if (language == LanguageEnglish) {
        // The infinitive's "to" has to go first, so that the next search for an item with text
        // finds the verb. For "to", "give", "up" the form is then applied to "give", and "up"
        // stays unchanged.
        if (int b = firstNonEmpty(m); b >= 0 && m.GetTranslation(b) == u"to") m.DeleteTranslation(b);
        if (row->form > 0)
            if (const int b = firstNonEmpty(m); b >= 0) {
                m.SetTranslation(
                    b, GenerateEnglishFormDefault(m.GetTranslation(b), 1, 1, -1, -1, 0, row->form, 1, 0));
                m.SetNote(b, code);
            }
    } else {
        for (int i = 0; i < m.Count(); ++i) {
            // Outside English every item with text and category 1 is treated, not just the first
            // one.
            if (m.GetTranslation(i).isEmpty() || categoryOfNote(m.GetNote(i), language) != 1) continue;
            if (language == LanguageGerman)
                m.SetTranslation(i, GenerateGermanForm(withNote(m.GetTranslation(i), m.GetNote(i)), -1, -1, 0,
                                                       1, row->form, 0, -1, 0, 0, 0, 0, false, false, false,
                                                       false));
            // Comes after the generator call, which still reads the old note as the word's
            // inflection code.
            if (row->recode) m.SetNote(i, code);
        }
    }
    // The items go in at 0, 1 and so on, which keeps their table order in front of the
    // translations. They are added last, so the loop above does not regenerate or recode them.
    int at = 0;
    for (const char16_t* item : row->inserts)
        insertItem(m, at++, QString::fromUtf16(item));
}

// T1 cut at blanks, each part with the blank that followed it.
QStringList partsKeepingFollowingBlank(const QString& text) {
    // "x *5 un" is cut into "x ", "*5 " and "un". The blank tells applyDerivationTexts whether a
    // part is a word of its own or a prefix; only the last part can lack it.
    QStringList parts;
    QString part;
    for (QChar c : text) {
        part += c;
        if (c == u' ') {
            parts << part;
            part.clear();
        }
    }
    if (!part.isEmpty()) parts << part;
    return parts;
}

// T2 cut at blanks, each part with the blank that preceded it.
QStringList partsKeepingPrecedingBlank(const QString& text) {
    // "bar *7 ist" is cut into "bar", " *7" and " ist". Only the first part can lack the blank,
    // and then it is an ending to be attached.
    QStringList parts;
    QString part;
    for (QChar c : text) {
        if (c == u' ' && !part.isEmpty()) {
            parts << part;
            part.clear();
        }
        part += c;
    }
    if (!part.isEmpty()) parts << part;
    return parts;
}

// p follows the first item that has text. With "x *5 un" before the translation "klar", the word
// "x" is inserted with note "*5" and p moves on to "klar", which then becomes "unklar". A meaning
// without any text is left alone, as there is nothing to attach to.
void applyDerivationTexts(TTransDictionaryMeaning& m, int language, const QString& before,
                          const QString& after) {
    int p = firstNonEmpty(m);
    if (p < 0) return;
    const QStringList head = partsKeepingFollowingBlank(before);
    for (int i = 0; i < head.size(); ++i) {
        const QString& part = head[i];
        QString note;
        // A part that starts with "*" is the note of the part before it and is consumed together
        // with it.
        if (i + 1 < head.size() && head[i + 1].startsWith(u'*')) note = head[++i].trimmed();
        // Must come before the test for a blank, since "$3 " ends in one as well. The number is
        // the case in which the items from p onwards are declined; words already inserted before p
        // are not touched, and a prefix later in the text is attached to the declined form. An
        // unreadable number counts as 0, which declines nothing.
        if (part.startsWith(u'$')) {
            QString number = part;
            number.remove(u' ').remove(u'$');
            bool ok = false;
            const int grammaticalCase = number.toInt(&ok);
            DeclineDerivedItems(m, language, ok ? grammaticalCase : 0, p);
        } else if (part.endsWith(u' ')) {
            m.InsertTranslation(p, part.trimmed(), note);
            ++p;
        } else {
            m.SetTranslation(p, part + m.GetTranslation(p));
        }
    }
    // Searched afresh, because the insertions above have moved the items.
    int q = lastNonEmpty(m);
    if (q < 0) return;
    const QStringList tail = partsKeepingPrecedingBlank(after);
    for (int i = 0; i < tail.size(); ++i) {
        const QString& part = tail[i];
        QString note;
        if (i + 1 < tail.size() && tail[i + 1].startsWith(u" *"_s)) note = tail[++i].trimmed();
        // With "bar *7 ist" the ending "bar" is attached to the last word, whose note becomes
        // "*7", and "ist" follows as an item without note. An attached ending that has no note of
        // its own leaves the word's old note in place.
        if (part.startsWith(u' ')) {
            ++q;
            m.InsertTranslation(q, part.trimmed(), QString());
        } else {
            m.SetTranslation(q, m.GetTranslation(q) + part);
        }
        if (!note.isEmpty()) m.SetNote(q, note);
    }
}

bool allTranslationsEmpty(const TTransDictionaryMeaning& m) {
    return firstNonEmpty(m) < 0;
}

bool isGermanArticle(const QString& text) {
    return text == u"der" || text == u"die" || text == u"das";
}

// The note's code without its first character.
QString codeOf(const QString& note) {
    // Turns "*60" into "60", the shape in which the code tests here take it.
    return note.isEmpty() ? note : note.mid(1);
}

bool formTest(const TTransDictionaryMeaning& m, int item, int defaultFlag) {
    return GrammarCodeFormFlag(m.GetTranslation(item), codeOf(m.GetNote(item)), defaultFlag) != 0;
}

bool startsWithAny(const QString& code, std::initializer_list<QStringView> starts) {
    for (QStringView s : starts)
        if (code.startsWith(s)) return true;
    return false;
}

} // namespace

// Passes on the low 32 flags of the record; the highest bit read below is 23.
void ExpandDerivedMeanings(int sourceLanguage, int targetLanguage, TTransDictionaryEntry& entry,
                           const TDictFindOptions& record) {
    ExpandDerivedMeanings(sourceLanguage, targetLanguage, entry, quint32(record.ResultFlags.to_ulong()),
                          record.TextBefore, record.TextAfter);
}

void ExpandDerivedMeanings(int, int targetLanguage, TTransDictionaryEntry& entry, quint32 entryOptions,
                           const QString& textBefore, const QString& textAfter) {
    // With no option and no text the entry stays untouched, which spares the walk over its
    // meanings.
    if (entryOptions == 0 && textBefore.isEmpty() && textAfter.isEmpty()) return;
    for (int s = 0; s < entry.Subentries.Count(); ++s) {
        TTransDictionarySubentry* subentry = entry.Subentries.Items(s);
        for (int k = 0; k < subentry->Meanings.Count(); ++k) {
            TTransDictionaryMeaning& m = *subentry->Meanings.Items(k);
            if (allTranslationsEmpty(m)) continue;
            // Taken before the steps below, which may replace or clear the notes. The first note
            // that gives a gender or a number decides both values, so they are never mixed from
            // two items. 255 is turned into -1, the value for no gender.
            int gender = -1, number = 0;
            for (int i = 0; i < m.Count(); ++i) {
                int g = -1, n = 0;
                GrammarCodeGenderNumber(m.GetNote(i), quint8(targetLanguage), true, g, n);
                if (g == 255) g = -1;
                if (g >= 0 || n > 0) {
                    gender = g;
                    number = n;
                    break;
                }
            }
            // The order matters: each step works on the items the earlier ones left, including
            // inserted words. The literal texts come last, so they are attached to the finished
            // row of items.
            if (entryOptions & (1u << 12)) applyAbstractNounOption(m, targetLanguage);
            if (entryOptions & (1u << 15)) applyDiminutiveOption(m, targetLanguage, gender, number);
            derivedMeaningText(m, targetLanguage, entryOptions);
            if (!textBefore.isEmpty() || !textAfter.isEmpty())
                applyDerivationTexts(m, targetLanguage, textBefore, textAfter);
        }
    }
}

// Declines the items from first to the end, in German and for a case above 0; otherwise nothing
// happens. A negative first counts as 0. Items of categories other than 0 and 2, verbs among them,
// keep their text and note.
void DeclineDerivedItems(TTransDictionaryMeaning& meaning, int targetLanguage, int grammaticalCase,
                         int first) {
    if (grammaticalCase <= 0 || targetLanguage != LanguageGerman) return;
    for (int i = qMax(first, 0); i < meaning.Count(); ++i) {
        const QString note = meaning.GetNote(i);
        if (meaning.GetTranslation(i).isEmpty()) continue;
        const quint8 category = categoryOfNote(note, targetLanguage);
        if (category != 0 && category != 2) continue;
        // A note that says plural (2) is passed on as such; any other number goes in as 0.
        const int number = GrammarCodeNumber(note, quint8(targetLanguage), true) == 2 ? 2 : 0;
        meaning.SetTranslation(i, GenerateGermanForm(withNote(meaning.GetTranslation(i), note), -1, number, 0,
                                                     grammaticalCase, 0, 0, -1, 0, 0, 0, 0, false, false,
                                                     false, false));
        // The text is now a finished form. With its code left in place, a later generator call
        // would inflect it again.
        meaning.SetNote(i, QString());
    }
}

// Applies to Polish sources and, despite its name, to English as well as German targets. Feature
// 240 turns a one-word English meaning into an adverb. Feature 237 puts a German meaning into an
// attributive form: case 2 with an article, or "von" with case 3. The generated items lose their
// notes, as their forms are final.
void CheckGermanNounTranslations(int sourceLanguage, int targetLanguage, TTransDictionaryEntry& entry) {
    if (sourceLanguage != LanguagePolish) return;
    for (int s = 0; s < entry.Subentries.Count(); ++s) {
        TTransDictionarySubentry* subentry = entry.Subentries.Items(s);
        for (int k = 0; k < subentry->Meanings.Count(); ++k) {
            TTransDictionaryMeaning& m = *subentry->Meanings.Items(k);
            if (targetLanguage == LanguageEnglish) {
                if (!m.Features.test(240)) continue;
                // The texts are joined and their blanks tidied, so empty items do not count. A
                // blank that remains means more than one word, and such a meaning is not changed.
                const QString words = m.TranslationsText().simplified();
                if (words.isEmpty() || words.contains(u' ')) continue;
                if (const int b = firstNonEmpty(m); b >= 0)
                    m.SetTranslation(b, DeriveEnglishAdverb(m.GetTranslation(b)));
                continue;
            }
            if (targetLanguage != LanguageGerman || !m.Features.test(237)) continue;
            // Used for the test of a single item alone; the tests of longer meanings below pass 1.
            const int defaultFlag = (m.Features.test(238) || m.Features.test(239)) ? 1 : 0;
            const bool nounForm = m.Count() == 1 && formTest(m, 0, defaultFlag);
            bool articleForm = false;
            if (!nounForm) {
                // The word alone is not enough: it must also have a code starting with 60, as in
                // "der *60".
                auto articleAt0 = [&] {
                    return isGermanArticle(m.GetTranslation(0)) && codeOf(m.GetNote(0)).startsWith(u"60"_s);
                };
                // Tests the start of the code, so "*7" and "*8" qualify, and so do longer codes
                // such as "*85", while "*588" does not.
                auto adjectiveCode = [&](int i) {
                    return startsWithAny(codeOf(m.GetNote(i)), {u"7", u"8", u"*a"}) ||
                           startsWithAny(m.GetNote(i), {u"*a"});
                };
                articleForm = (m.Count() == 2 && articleAt0() && formTest(m, 1, 1)) ||
                              (m.Count() == 3 && articleAt0() && adjectiveCode(1) && formTest(m, 2, 1)) ||
                              (m.Count() == 2 && adjectiveCode(1) && formTest(m, 1, 1));
            }
            // Unlike in ExpandDerivedMeanings, a gender of 0 without a number does not end the
            // search here. The values found are used for each item, so that article, adjective and
            // noun agree.
            int gender = -1, number = 0;
            for (int i = 0; i < m.Count(); ++i) {
                int g = -1, n = 0;
                GrammarCodeGenderNumber(m.GetNote(i), LanguageGerman, true, g, n);
                if (g == 255) g = -1;
                if (n > 0 || g > 0) {
                    gender = g;
                    number = n;
                    break;
                }
            }
            // A single noun gets a generated article in its own gender and number, in case 2. A
            // meaning that brings its article needs nothing. The rest gets "von", which goes with
            // the case 3 used below. This has to be worked out before the loop, which clears the
            // notes.
            QString extra;
            if (nounForm) {
                int g0 = -1, n0 = 0;
                GrammarCodeGenderNumber(m.GetNote(0), LanguageGerman, true, g0, n0);
                if (g0 == 255) g0 = -1;
                extra = GenerateGermanForm(u"der *60"_s, g0, n0, 0, 2, 0, 0, -1, 0, 0, 0, 0, false, false,
                                           false, false);
            } else if (!articleForm) {
                extra = u"von"_s;
            }
            for (int i = 0; i < m.Count(); ++i) {
                // The generator below reads the note, so the inflection code has to be stored
                // first. The asterisk is put back because codeOf has removed it.
                if (nounForm)
                    m.SetNote(i,
                              u'*' + DeriveGermanInflectionCode(m.GetTranslation(i), codeOf(m.GetNote(i))));
                m.SetTranslation(i,
                                 GenerateGermanForm(withNote(m.GetTranslation(i), m.GetNote(i)), gender,
                                                    number, 0, (nounForm || articleForm) ? 2 : 3, 0, 0, -1, 0,
                                                    nounForm ? 1 : 0, 0, 0, false, false, false, false));
                m.SetNote(i, QString());
            }
            // Inserted after the loop, so that the article or "von" is not inflected like the
            // translations.
            if (!extra.isEmpty()) m.InsertTranslation(0, extra, QString());
        }
    }
}

// English is generated from the whole phrase in one call, German word by word with the same values
// and joined with blanks. For other languages the text comes back empty, whatever it held before.
void FormatMeaningForms(const TMeaningItems& items, const TGenerationValues& g, int language, QString& text) {
    text.clear();
    if (language == LanguageEnglish) {
        QStringList words;
        for (const TMeaningItem& item : items)
            words << withNote(item.Translation, item.Note);
        text = GenerateEnglishFormDefault(words.join(u' '), g.WordClass, g.Number, g.Gender, g.SubjectGender,
                                          g.PersonNumber, g.VerbFormCode, g.Case, g.Negation);
    } else if (language == LanguageGerman) {
        QStringList words;
        for (const TMeaningItem& item : items)
            words << GenerateGermanForm(withNote(item.Translation, item.Note), g.Gender, g.Number,
                                        g.PersonNumber, g.Case, g.VerbFormCode, g.Voice, g.SubjectGender,
                                        g.SubjectNumber, 0, g.Comparison, g.Negation, false, false, false,
                                        false);
        text = words.join(u' ');
    }
    text = text.trimmed();
}

namespace {

// Items of a text: blank-separated words, a "*" or "*@" marker word staying with the word before it.
TMeaningItems itemsOfText(const QString& text) {
    // "a *1 b" gives the item "a" with note "*1" and the item "b" without one. A marker at the
    // very start, or a second one after the same word, has no free place and becomes an item of
    // its own.
    TMeaningItems items;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        if ((word.startsWith(u'*')) && !items.isEmpty() && items.back().Note.isEmpty())
            items.back().Note = word;
        else
            items.append({word, QString()});
    }
    return items;
}

} // namespace

// The items are joined and cut again, so that a translation of several words becomes several
// items: "alte Stadt" with note "*2" gives "alte" without a note and "Stadt" with "*2". In German
// each word is then inflected by itself.
void MeaningFormsText(const TTransDictionaryMeaning& meaning, const TGenerationValues& values, int language,
                      QString& text) {
    QStringList words;
    for (int i = 0; i < meaning.Count(); ++i)
        words << withNote(meaning.GetTranslation(i), meaning.GetNote(i));
    FormatMeaningForms(itemsOfText(words.join(u' ')), values, language, text);
}

void MeasureUnitText(int unit, const TGenerationValues& values, int language, QString& text, double value) {
    QString phrase;
    FormatMeaningForms(itemsOfText(MeasureUnitList(quint8(unit), quint8(language))), values, language,
                       phrase);
    // Two decimals with thousands separators, the same whatever the process locale.
    QLocale grouped(QLocale::C);
    // The C locale leaves out group separators by default, and setting the default options brings
    // them back: 1234.5 is written as "1,234.50".
    grouped.setNumberOptions(QLocale::DefaultNumberOptions);
    // The blank is added in any case, so for a language without a generated phrase the text ends
    // with it.
    text = grouped.toString(value, 'f', 2) + u' ' + phrase;
}

bool EntryGrammarLabels(int, int, QString&, QString&, QString&, QString&, QString&, const TDictFindOptions&,
                        const TTransDictionaryEntry&) {
    return false;
}

QString EntryGrammarLabel(int, int, const TDictFindOptions&, const TTransDictionaryEntry&) {
    return {};
}

} // namespace wf
