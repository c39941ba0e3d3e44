/*
 * Looks a word up in the user, main and reference dictionaries and condenses what it finds into
 * short lines. The public overload taking languages opens the subset and fills a
 * TSideDictionaries; sideTextPass then collects entry lines first and word form lines after them.
 * A pass that finds nothing may fall back to a relaxed pass, and that one to the derived-word
 * search. Entries are shortened on a private copy, so the dictionaries' own entries stay
 * unchanged.
 */
#include "translator/dictionary-window/side_article_text.h"
#include "translator/dictionary-window/dictionary_window_interface.h"

#include "dictionary/entry/dictionary_entry.h"
#include "dictionary/entry/dictionary_meaning.h"
#include "dictionary/entry/dictionary_references.h"
#include "dictionary/lookup/main_dictionary.h"
#include "dictionary/lookup/reference_dictionary.h"
#include "dictionary/lookup/trans_dictionary.h"
#include "dictionary/sets/dictionaries_sets.h"
#include "dictionary/sets/dictionaries_subset.h"
#include "foundation/encodings/text_formats.h"
#include "foundation/language/language_table.h"
#include "foundation/product/language_pairs.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/text/list_set_routines.h"
#include "morphology/dictionary_entry_texts.h"

#include <QStringList>

#include <bitset>

namespace wf {

namespace {

// Ends the plain word in a reference's base form: "abc÷2" is cut to "abc", and a base without the
// mark stays whole.
constexpr QChar SideHomographMark = u'÷';
// The subset the tab's lookups and the main window's phrase lookup use.
constexpr int SideSubset = 3;
// At most this many meanings of a subentry without a primary one.
constexpr int MeaningsWithoutPrimary = 3;

// Preferred meanings win outright: as soon as one has text, the others are ignored. If the
// preferred ones all have empty texts, the fallback below runs as if there were none.
QString subentryText(const TTransDictionarySubentry& subentry) {
    const TTransDictionaryMeanings& meanings = subentry.Meanings;
    QStringList parts;
    for (int m = 0; m < meanings.Count(); ++m) {
        const TTransDictionaryMeaning* meaning = meanings.Items(m);
        if (!meaning->Preferred) continue;
        const QString text = meaning->TranslationsText();
        if (!text.isEmpty()) parts.append(text);
    }
    if (!parts.isEmpty()) return parts.join(u", ");
    if (meanings.Count() == 0) return QString();
    const QString first = meanings.Items(0)->TranslationsText();
    if (!first.isEmpty()) parts.append(first);
    int further = 0;
    // With five meanings of which number 1 is an alternative, the text takes 0, 2 and 3: skipped
    // alternatives don't count towards the limit. A meaning with an empty text does count, so
    // fewer than three may appear.
    for (int m = 1; m < meanings.Count() && further < MeaningsWithoutPrimary - 1; ++m) {
        const TTransDictionaryMeaning* meaning = meanings.Items(m);
        // Alternatives built from bracketed groups repeat a meaning: they stay out of the short text.
        if (meaning->AlternativeA || meaning->AlternativeB) continue;
        ++further;
        const QString text = meaning->FullTranslations();
        if (!text.isEmpty()) parts.append(text);
    }
    return parts.join(u", ");
}

// The side text of the entry of an index of a dictionary (empty when there is none).
QString entryText(TTransMainDictionary& dictionary, int index, int sourceLanguage, int interfaceLanguage) {
    const TTransDictionaryEntry* entry = dictionary.GetEntry(index);
    if (!entry || !entry->Visible) return QString();
    return BuildSideArticleText(*entry, sourceLanguage, interfaceLanguage);
}

void appendLine(QStringList& lines, const QString& line) {
    if (!line.isEmpty()) lines.append(line);
}

// The form text of every reference whose base is another word and a headword.
void appendFormTexts(QStringList& lines, const TReferences& found, const TSideDictionaries& dictionaries,
                     const QString& word, const TDictFindOptions& request) {
    TReferences references;
    references.Assign(found); // the texts below look words up again
    for (int i = 0; i < references.Count(); ++i) {
        const TReference& reference = *references.Items(i);
        const QString base = reference.BaseForm.section(SideHomographMark, 0, 0);
        if (SameTextIgnoringDiacritics(base, word, dictionaries.Source, true, false)) continue;
        appendLine(lines, BuildSideFormText(reference, dictionaries, request));
    }
}

QString sideTextPass(const TSideDictionaries& dictionaries, const QString& word, int mode,
                     QList<int>* passes) {
    // Recorded before any lookup, so a retried search leaves 1 and then 2 in the list.
    if (passes) passes->append(mode);
    // Find writes its result into the request, so each lookup starts from a fresh one and nothing
    // carries over from the dictionary before.
    const auto request = [&] {
        TDictFindOptions made;
        InitFindOptions(word, false, made);
        SetSideFindMode(made, mode);
        return made;
    };

    QStringList lines;
    for (TTransMainDictionary* dictionary : {dictionaries.User, dictionaries.Main}) {
        if (!dictionary) continue;
        TDictFindOptions lookup = request();
        if (dictionary->Find(lookup))
            appendLine(lines, entryText(*dictionary, lookup.Index, dictionaries.Source,
                                        dictionaries.InterfaceLanguage));
    }

    bool referencesFound = false;
    if (TTransReferenceDictionary* references = dictionaries.References) {
        TDictFindOptions lookup = request();
        if (references->Find(lookup) && references->References) {
            TReferences usable;
            // Filtering works on a copy, which leaves the reference dictionary's own list as it
            // was found. If no reference survives, the word counts as having none, and the
            // fallbacks below stay open.
            usable.Assign(*references->References);
            std::bitset<256> unusable;
            unusable.set(0);
            usable.DeleteFlagged(unusable);
            if (usable.Count() > 0) {
                // Set even when the references add no line, for instance because their bases are
                // no headwords. Such a word gets neither the relaxed retry nor the derived search.
                referencesFound = true;
                appendFormTexts(lines, usable, dictionaries, word, lookup);
            }
        }
    }

    if (!referencesFound) {
        // The retry's result replaces this pass entirely, and since mode 2 fails this test, the
        // recursion goes one level deep at most. An empty mode 1 pass always leaves here, so the
        // derived search below runs in mode 2 only.
        if (lines.isEmpty() && mode == 1) return sideTextPass(dictionaries, word, 2, passes);
        const bool derivedLanguage =
            dictionaries.Source == LanguagePolish || dictionaries.Source == LanguageHungarian;
        if (lines.isEmpty() && derivedLanguage && dictionaries.References) {
            TDictFindOptions derived;
            if (dictionaries.Options)
                InitFindOptionsFromSettings(dictionaries.Source, word, false, *dictionaries.Options, false,
                                            derived);
            else
                InitFindOptions(word, false, derived);
            // Must follow the initialization: the mode's three case flags replace whatever the
            // settings put there.
            SetSideFindMode(derived, mode);
            if (dictionaries.References->FindDerived(derived) && dictionaries.References->References)
                appendFormTexts(lines, *dictionaries.References->References, dictionaries, word, derived);
        }
    }

    RemoveDuplicateStrings(lines);
    return lines.join(u'\r');
}

} // namespace

QString SideTextFromWord(int interfaceLanguage) {
    switch (interfaceLanguage) {
    case LanguagePolish: return QStringLiteral("od");
    case LanguageGerman: return QStringLiteral("von");
    case LanguageItalian: return QStringLiteral("di");
    case LanguageFrench:
    case LanguageSpanish:
    case LanguagePortuguese: return QStringLiteral("de");
    default: return QStringLiteral("from");
    }
}

// All three flags are written in either mode, so mode 1 also clears flags that were set earlier.
void SetSideFindMode(TDictFindOptions& request, int mode) {
    const bool relaxed = mode == 2;
    request.CapitalStartAllowed = relaxed;
    request.FirstLetterCaseIgnored = relaxed;
    request.CaseIgnored = relaxed;
}

QString BuildSideArticleText(const TTransDictionaryEntry& source, int sourceLanguage, int interfaceLanguage) {
    // The filtering and deleting below change the entry, so they run on a copy and the caller's
    // entry keeps its meanings.
    TTransDictionaryEntry entry(source.DictionaryKind);
    entry.Assign(source);
    entry.FilterForDirection(sourceLanguage);
    entry.DeleteHiddenMeanings();
    entry.DeleteMarkedMeanings();
    QStringList parts;
    for (int s = 0; s < entry.Subentries.Count(); ++s) {
        const QString text = subentryText(*entry.Subentries.Items(s));
        if (!text.isEmpty()) parts.append(text);
    }
    // Without this check, an entry that lost all its meanings would show a bare "(from: headword)
    // ".
    if (parts.isEmpty()) return QString();
    // With an English interface, headword "dom" and two subentries giving "house, home" and
    // "building", the result is "(from: dom) house, home; building".
    return u'(' + SideTextFromWord(interfaceLanguage) + QStringLiteral(": ") + entry.Headword +
           QStringLiteral(") ") + parts.join(QStringLiteral("; "));
}

QString BuildSideFormText(const TReference& reference, const TSideDictionaries& dictionaries,
                          const TDictFindOptions& request) {
    TTransMainDictionary* main = dictionaries.Main;
    // Bases are looked up in the main dictionary alone. A base that only the user dictionary holds
    // gives no text here.
    if (!main) return QString();
    const QString base = reference.BaseForm.section(SideHomographMark, 0, 0);
    int index = 0;
    if (base.isEmpty() || !main->FindWord(base, index)) return QString();
    const TTransDictionaryEntry* entry = main->GetEntry(index);
    if (!entry || !entry->Visible) return QString();
    const QString label = EntryGrammarLabel(dictionaries.Source, dictionaries.Target, request, *entry);
    if (!label.isEmpty()) return label;
    return BuildSideArticleText(*entry, dictionaries.Source, dictionaries.InterfaceLanguage);
}

QString SideDictionaryText(const TSideDictionaries& dictionaries, const QString& word, int mode,
                           QList<int>* passes) {
    if (word.isEmpty()) return QString();
    // Any mode other than 2 is treated as 1, so the pass has just two cases to handle.
    return sideTextPass(dictionaries, word, mode == 2 ? 2 : 1, passes);
}

namespace {

// Gives null when the two languages form no pair. The hook runs before the subset is fetched, so
// that dictionaries it opens are there for the lookup.
TDictionariesSubset* openSubset(int sourceLanguage, int targetLanguage) {
    const int pair = EncodeLanguagePair(sourceLanguage, targetLanguage);
    if (pair == NoLanguagePair) return nullptr;
    if (TransSettings && TransSettings->OpenPairDictionariesHook)
        TransSettings->OpenPairDictionariesHook(pair);
    return DictionariesSets().SubsetForLanguages(sourceLanguage, targetLanguage, SideSubset);
}

} // namespace

QString SideDictionaryText(const QString& word, int sourceLanguage, int mode, int targetLanguage) {
    TDictionariesSubset* subset = openSubset(sourceLanguage, targetLanguage);
    if (!subset) return QString();
    TSideDictionaries dictionaries;
    // These are borrowed pointers: the subset keeps ownership, and they are used only during this
    // call. One that is null is skipped by the pass.
    dictionaries.User = subset->UserDictionary.get();
    dictionaries.Main = subset->MainDictionary.get();
    dictionaries.References = subset->ReferenceDictionary.get();
    dictionaries.Source = sourceLanguage;
    dictionaries.Target = targetLanguage;
    // Without a settings object the lines use the English "from", and the derived search makes a
    // plain request.
    dictionaries.InterfaceLanguage = TransSettings ? TransSettings->GUILang : LanguageEnglish;
    dictionaries.Options = TransSettings;
    return SideDictionaryText(dictionaries, word, mode);
}

QString DictionaryWindowInterface::GetArticleForWindow(const QString& word, int sourceLanguage, int mode,
                                                       int targetLanguage) {
    return SideDictionaryText(word, sourceLanguage, mode, targetLanguage);
}

} // namespace wf
