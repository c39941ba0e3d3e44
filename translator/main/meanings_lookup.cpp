/*
 * Gathers the dictionary translations of a translated word and, separately, the unit conversions
 * of a measured quantity. CollectMeanings first builds a list of entry indexes from several
 * sources, then walks it once, cutting down a copy of each entry and rendering its meanings in the
 * recorded word form. A search of the reference dictionary leaves its result in that object, and
 * collectReferences reads it from there, so it has to run straight after its search.
 * ConversionChoices stands apart from that path.
 */
#include "translator/main/meanings_lookup.h"

#include "dictionary/entry/dictionary_entry.h"
#include "dictionary/entry/dictionary_meaning.h"
#include "dictionary/entry/dictionary_references.h"
#include "dictionary/grammar/grammar_codes.h"
#include "dictionary/grammar/word_types.h"
#include "dictionary/lookup/main_dictionary.h"
#include "dictionary/lookup/participle_base.h"
#include "dictionary/lookup/reference_dictionary.h"
#include "dictionary/lookup/trans_dictionary.h"
#include "foundation/encodings/text_formats.h"
#include "foundation/language/language_table.h"
#include "foundation/language/measure_units.h"

#include <QLocale>

namespace wf {

namespace {

// The English grammar code after which an entry's further subentries are left out of the popup.
constexpr char16_t EnglishCutCode[] = u"Ą";
// Unit ids run from 0 to 29.
constexpr int UnitCount = 30;

// An entry to list: from the user dictionary or the main one, its index and its word-class filter (0 none).
struct TCollected {
    bool User = false;
    int Index = -1;
    int Filter = 0;
    // Filled only for the readings of the word form; the sign ÷ is part of it.
    QString Homograph;
};

// The direction filter removes subentries, so it runs on a copy and never on the dictionary's own
// entry. A null dictionary or a missing index counts as having none.
bool hasSubentries(TTransMainDictionary* dictionary, int index, int direction) {
    const TTransDictionaryEntry* found = dictionary ? dictionary->GetEntry(index) : nullptr;
    if (!found) return false;
    TTransDictionaryEntry entry(found->DictionaryKind);
    entry.Assign(*found);
    entry.FilterForDirection(direction);
    return entry.Subentries.Count() > 0;
}

// The sign stays with the label: "bank÷1" gives the base "bank" and the label "÷1". Without a sign
// the label is empty, and a text that begins with the sign gives an empty base, which
// collectReferences skips.
void splitHomograph(const QString& text, QString& base, QString& label) {
    const qsizetype at = text.indexOf(u'÷');
    base = at < 0 ? text : text.left(at);
    label = at < 0 ? QString() : text.mid(at);
}

// The references of the reference dictionary's last search, each looked up as its base form in the main
// dictionary (the Polish rules: without narrowing to a homograph).
void collectReferences(const TMeaningsDictionaries& d, const QString& compareWith, bool narrow,
                       QList<TCollected>& collected) {
    if (!d.References || !d.References->References || !d.Main) return;
    TReferences references;
    // The loop walks its own copy of the list, so it does not depend on what the lookups below do.
    references.Assign(*d.References->References);
    for (int i = 0; i < references.Count(); ++i) {
        const TReference& reference = *references.Items(i);
        QString base, label;
        splitHomograph(reference.BaseForm, base, label);
        if (base.isEmpty()) continue;
        int index = -1;
        if (narrow) {
            TDictFindOptions request;
            InitFindOptions(base, false, request);
            if (!d.Main->Find(request)) continue;
            index = request.Index;
        } else if (!d.Main->FindWord(base, index)) {
            continue;
        }
        // An entry with nothing for this direction must stay out: a list that is not empty makes
        // CollectMeanings skip its plain and derived-word lookups.
        if (!hasSubentries(d.Main, index, d.Source)) continue;
        TCollected item;
        item.Index = index;
        // The word class limits only entries reached under another base. For "went" with the base
        // "go" the reference's class applies; when the base is the word itself, the filter is 0
        // and every class passes.
        item.Filter = base != compareWith ? reference.WordClass : 0;
        if (narrow) item.Homograph = label;
        collected.append(item);
    }
}

} // namespace

// The assignments below follow the stored order of the values, so a change here needs the same
// change where the record is packed.
TGenerationValues UnpackGenerationRecord(const std::array<quint8, TrackWordFormDataSize>& bytes) {
    int numbers[13] = {};
    std::size_t at = 0;
    for (int& number : numbers) {
        quint32 value = 0;
        // The lowest byte comes first: 2C 01 00 00 gives 300, and FF FF FF FF comes back as -1
        // through the cast.
        for (int b = 0; b < 4; ++b)
            value |= quint32(bytes[at++]) << (8 * b);
        number = static_cast<int>(value);
    }
    TGenerationValues values;
    values.Number = numbers[0];
    values.Case = numbers[1];
    values.Gender = numbers[2];
    values.SourceVerbForm = numbers[3];
    values.PersonNumber = numbers[4];
    values.VerbFormCode = numbers[5];
    values.SubjectGender = numbers[6];
    values.SubjectNumber = numbers[7];
    values.WordClass = numbers[8];
    values.Voice = numbers[9];
    values.RuleValue = numbers[10];
    values.Negation = numbers[11];
    values.Comparison = numbers[12];
    // After thirteen values of four bytes the position is 52; each mark takes one byte, and any
    // value but zero sets it.
    for (bool& mark : values.Marks)
        mark = bytes[at++] != 0;
    return values;
}

TMeaningsList CollectMeanings(const TMeaningsDictionaries& d, const TTrackWord& word) {
    TMeaningsList result;
    const QString base = word.baseText;
    const QString& source = word.sourceText;
    // A source text of several words is looked up whole, such as "gave up". For a single word the
    // base form is used ("house" for "houses"), unless the base itself contains a blank. A single
    // word with an empty base therefore ends in the return below.
    const QString lookup = source.contains(u' ') ? source : (!base.contains(u' ') ? base : source);
    if (lookup.isEmpty()) return result;

    QList<TCollected> collected;
    // 1. The user's own entry of the base form.
    int index = -1;
    // A user entry does not stop the readings below from being added, but it does rule out steps 4
    // and 5, which need an empty list.
    if (d.User && d.User->FindWord(base, index) && hasSubentries(d.User, index, d.Source))
        collected.append({true, index, 0, QString()});
    // 2. The readings of the word form, each entry narrowed to the homograph the reading names.
    if (d.References) {
        // Only the success of the search counts here; the entries come from the references it
        // leaves behind.
        int found = -1;
        if (d.References->FindWord(lookup, found)) collectReferences(d, lookup, true, collected);
    }
    // 3. Polish participles and verbal nouns.
    if (d.Source == LanguagePolish && d.References && FindPolishParticipleBase(*d.References, base))
        collectReferences(d, base, false, collected);
    // 4. The plain lookup.
    if (collected.isEmpty() && d.Main && d.Main->FindWord(lookup, index) && hasSubentries(d.Main, index, d.Source))
        collected.append({false, index, 0, QString()});
    // 5. Polish derived words.
    if (collected.isEmpty() && d.Source == LanguagePolish && d.References) {
        TDictFindOptions request;
        InitFindOptionsEx(base, false, false, false, {}, true, false, request);
        if (d.References->FindDerived(request)) collectReferences(d, base, false, collected);
    }

    const TGenerationValues values = UnpackGenerationRecord(word.formData);
    QStringList listed;
    for (const TCollected& item : collected) {
        // No null test is needed: an item enters the list only after a search in the dictionary it
        // names.
        TTransMainDictionary* dictionary = item.User ? d.User : d.Main;
        const TTransDictionaryEntry* found = dictionary->GetEntry(item.Index);
        if (!found) continue;
        TTransDictionaryEntry entry(found->DictionaryKind);
        entry.Assign(*found);
        entry.KeepHomograph(item.Homograph);
        entry.FilterForDirection(d.Source);
        entry.DeleteHiddenMeanings();
        entry.DeleteMarkedMeanings();
        TTransDictionarySubentries& subentries = entry.Subentries;
        if (d.Source == LanguageEnglish) {
            for (int s = 0; s < subentries.Count(); ++s) {
                // The subentry with the code stays and those behind it go: with the code at
                // position 2 of 5, positions 3 and 4 are deleted.
                if (subentries.Items(s)->Code != EnglishCutCode) continue;
                while (subentries.Count() > s + 1)
                    subentries.Delete(s + 1);
                break;
            }
        }
        const CategorySet allowed = item.Filter > 0 ? WordTypeFeatures(quint16(item.Filter), quint8(d.Source))
                                                    : CategorySet();
        for (int s = 0; s < subentries.Count(); ++s) {
            const TTransDictionarySubentry& subentry = *subentries.Items(s);
            const int category = ClassifyGrammarCode(subentry.Code, quint8(d.Source), true, true);
            // The range test stands first, so a category above 39 drops out before the set is
            // asked.
            if (item.Filter > 0 && (category > 39 || !allowed.test(std::size_t(category)))) continue;
            for (int m = 0; m < subentry.Meanings.Count(); ++m) {
                // Set once, at the first meaning reached and before its text is known, so a
                // headword can be returned with an empty list of meanings.
                if (result.Headword.isEmpty()) {
                    result.Headword = ToScriptSpellingIfNonLatin(base, d.Source);
                    result.HeadwordCategory = category;
                }
                QString text;
                MeaningFormsText(*subentry.Meanings.Items(m), values, d.Target, text);
                if (text.isEmpty()) continue;
                bool seen = false;
                // Compared across all entries and before the script conversion. The first spelling
                // found stays, so the order of the sources decides which one is shown.
                for (const QString& other : listed)
                    seen = seen || other.compare(text, Qt::CaseInsensitive) == 0;
                if (seen) continue;
                listed.append(text);
                result.Meanings.append({ToScriptSpellingIfNonLatin(text, d.Target), category});
            }
        }
    }
    return result;
}

QList<TConversionChoice> ConversionChoices(const QString& numberText, const QString& unitText, int sourceLanguage,
                                           int targetLanguage, const TGenerationValues& unitValues) {
    QList<TConversionChoice> choices;
    double value = 0;
    int unit = 0;
    if (!ParseMeasurement(numberText, unitText, sourceLanguage, value, unit) || unit == 0) return choices;
    const std::uint32_t mask = CompatibleUnitsMask(unit);
    QLocale grouped(QLocale::C);
    // The C locale leaves out group separators until its options are reset; after that 1234.5 is
    // written as 1,234.50.
    grouped.setNumberOptions(QLocale::DefaultNumberOptions);
    for (int id = 0; id < UnitCount; ++id) {
        // Bit n of the mask stands for unit id n: a mask with bits 1 and 3 set offers units 1 and
        // 3. Thirty ids fit into the 32 bits.
        if ((mask & (std::uint32_t(1) << id)) == 0) continue;
        const double converted = ConvertMeasureUnit(unit, id, value);
        TConversionChoice choice;
        MeasureUnitText(id, unitValues, targetLanguage, choice.Caption, converted);
        // The caption is the value, a blank and the unit's phrase: the parts are taken by the value's own
        // text, never by the caption's first blank.
        choice.Number = grouped.toString(converted, 'f', 2);
        // With the caption "1,234.50 metres" the number takes 8 characters, so the unit starts at
        // position 9. A caption that does not start with that number is divided at its first blank
        // instead.
        choice.Unit = choice.Caption.startsWith(choice.Number + u' ') ? choice.Caption.mid(choice.Number.size() + 1)
                                                                      : choice.Caption.section(u' ', 1);
        choices.append(choice);
    }
    return choices;
}

} // namespace wf
