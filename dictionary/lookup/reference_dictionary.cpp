#include "dictionary/lookup/reference_dictionary.h"

#include "dictionary/lookup/phrase_start_memo.h"
#include "dictionary/lookup/reading_run_memo.h"
#include "dictionary/lookup/reference_line.h"
#include "dictionary/rules/affix_rules.h"
#include "dictionary/stores/dictionary_entries.h"
#include "dictionary/stores/dictionary_kinds.h"
#include "foundation/collation/collation.h"
#include "foundation/encodings/text_formats.h"
#include "foundation/language/language_table.h"
#include "foundation/product/product_record.h"
#include "foundation/text/case_patterns.h"
#include "foundation/text/letter_classes.h"

#include <QVarLengthArray>

#include <algorithm>
#include <utility>
#include <optional>

namespace wf {

namespace {

// Kinds whose dictionary objects are not main dictionaries (reference, categories, collocations,
// sentence archive, words not translated, information, results and notes): their headwords are no base
// forms.
bool isMainDictionaryKind(int kind) {
    switch (kind) {
    case KindReference:
    case KindCategories:
    case KindCommonCategories:
    case KindCollocations:
    case 11:
    case KindSentenceArchive:
    case KindNotTranslated:
    case KindSourceInformation:
    case KindTargetInformation:
    case 21:
    case KindResults:
    case KindNotes:
    case 25: return false;
    default: return kind >= 0 && kind < DictionaryKindCount;
    }
}

} // namespace

TTransReferenceDictionary::TTransReferenceDictionary(int kind, int scrambleVariant, int sourceLanguage,
                                                     int targetLanguage, QChar keySeparator)
    : TTransDictionary(kind, scrambleVariant, sourceLanguage, targetLanguage, keySeparator, QChar(), QChar(),
                       QChar(), QChar()),
      References(std::make_unique<TReferences>()), ReadingRuns(std::make_shared<TReadingRunMemo>()) {
    // The base constructor set the language with its own SetLanguage.
    TTransReferenceDictionary::SetLanguage(sourceLanguage);
}

TTransReferenceDictionary::~TTransReferenceDictionary() = default;

void TTransReferenceDictionary::SetLanguage(int languageIndex) {
    TTransDictionary::SetLanguage(languageIndex);
    SecondClassSwitch = IsHungarian(languageIndex);
    if (References) References->SecondClassSwitch = SecondClassSwitch;
}

const TReference& TTransReferenceDictionary::GetReference(int index) {
    if (!Store || index < 0 || index >= Count()) return Record;
    QString line = Store->GetEntry(index);
    Record.WordClass = ReferenceClassForLanguage(line, SourceLanguage, KeySeparator);
    if (RenumberSwitch && Scrambled)
        Record.WordClass = RenumberGrammarCode(Record.WordClass, CurrentProductId(), quint8(SourceLanguage));
    Record.SecondClass =
        SecondClassSwitch ? ReferenceSecondClassForLanguage(line, SourceLanguage, KeySeparator) : 255;
    Record.BaseForm = ReferenceBaseForm(line, true, false, SecondClassSwitch, KeySeparator);
    Record.Priority = ReferencePriority(line);
    // The word form is the line up to the separator: the line, read last, becomes it (cut in place when
    // the line's text is its own).
    const qsizetype at = line.indexOf(KeySeparator);
    Record.WordForm = std::move(line);
    if (at >= 0) Record.WordForm.truncate(at);
    return Record;
}

QString TTransReferenceDictionary::WordFormAt(int index) {
    // The entry is the key, the separator and the value, and the word form is the entry up to the first
    // KeySeparator: the key up to its first one. An empty key (a line without a separator in a text
    // store) is read as a whole entry.
    if (Store && index >= 0 && index < Count() && !KeySeparator.isNull() &&
        Store->Separator == QString(KeySeparator)) {
        const QString key = Store->GetKey(index);
        if (!key.isEmpty()) {
            const qsizetype at = key.indexOf(KeySeparator);
            return at < 0 ? key : key.left(at);
        }
    }
    return GetReference(index).WordForm;
}

bool TTransReferenceDictionary::BaseFormInLinkedDictionaries(const QString& text) {
    if (LinkedDictionaries.isEmpty()) return true;
    for (TTransDictionary* dictionary : std::as_const(LinkedDictionaries)) {
        if (!dictionary || dictionary == this || !isMainDictionaryKind(dictionary->Kind)) continue;
        int index = 0;
        const bool found = dictionary->FindWord(text, index);
        // Kept for the caller, which asks the main dictionaries about the same base forms (a search of an
        // empty text or an empty dictionary leaves the dictionary's position as it was: not kept).
        if (!text.isEmpty() && dictionary->Count() > 0 && LinkedAnswers.size() < 64)
            LinkedAnswers.push_back({TPhraseStartMemo::PartOf(dictionary), text, found, index});
        if (found) return true;
    }
    return false;
}

bool TTransReferenceDictionary::LinkedAnswer(const TTransDictionary* dictionary, const QString& text,
                                             bool& found, int& index) const {
    if (!dictionary) return false;
    for (const TLinkedAnswer& answer : LinkedAnswers) {
        if (answer.Dictionary.Dictionary != dictionary || answer.Text != text) continue;
        if (!(answer.Dictionary == TPhraseStartMemo::PartOf(dictionary))) return false;
        found = answer.Found;
        index = answer.Index;
        return true;
    }
    return false;
}

bool TTransReferenceDictionary::FindWord(const QString& word, int& index) {
    // What InitFindOptionsEx makes of a new request with every input off: the word, and the rest as a new
    // request has it.
    TDictFindOptions request;
    request.Word = word;
    const bool found = Find(request);
    index = request.Index;
    return found;
}

bool TTransReferenceDictionary::Find(TDictFindOptions& request) {
    References->Clear();
    LinkedAnswers.clear();
    // The request as it came, kept only where the German derived analysis below may start again from it.
    std::optional<TDictFindOptions> incoming;
    if (SourceLanguage == LanguageGerman && request.DerivedAnalysis && StartsLower(request.Word))
        incoming.emplace(request);
    bool found = TTransDictionary::Find(request);

    // A lower-case German word whose hit is a capitalised headword (a noun) is first explained by the
    // affix rules as an adjective or verb form. A derived result stands alone: the stem's own readings
    // describe the stem, not the word searched, so they are not appended.
    if (found && incoming && !StartsLower(request.Word)) {
        request = *incoming;
        request.PrefixAnalysis = false;
        if (FindDerived(request)) return true;
        // The failed analysis may have left the readings of its last candidate.
        References->Clear();
        request = *incoming;
        found = TTransDictionary::Find(request);
    }

    if (found) collectReadings(request);
    if (References->Count() >= 2) orderReferences(request.Word);
    if (References->Count() > 0) return true;

    if (request.DerivedAnalysis) {
        const int savedIndex = CurrentIndex;
        const QString savedWord = request.Word;
        if (FindDerived(request)) return true;
        CurrentIndex = savedIndex;
        request.Word = savedWord;
        References->Clear();
    }
    return false;
}

void TTransReferenceDictionary::collectReadings(TDictFindOptions& request) {
    // A store with a key index of all its entries tells its run apart by the keys' prefixes: the run is
    // read again in fewer steps than the kept runs take to be asked and kept (few words come back to
    // this search: the word lookups of a run keep their own answers).
    const TKeyIndex* keys = Store ? Store->KeyIndex() : nullptr;
    if (!ReadingRuns || !Store || (keys && keys->Count() == Count())) {
        collectReadingRun(request);
        return;
    }
    // The run depends on this dictionary's lines and on those of the linked dictionaries. The signature
    // is built in a buffer the dictionary keeps (no search of this dictionary runs inside this one).
    TPhraseStartMemo::Signature& signature = RunSignature;
    signature.clear();
    signature.push_back(TPhraseStartMemo::PartOf(this));
    for (const TTransDictionary* linked : std::as_const(LinkedDictionaries))
        signature.push_back(TPhraseStartMemo::PartOf(linked));
    const bool firstLetter = request.CapitalStartAllowed || request.FirstLetterCaseIgnored;
    const quint64 key = TReadingRunMemo::Key(request.Index, firstLetter, request.CaseIgnored,
                                             SecondClassSwitch);
    if (!RenumberSwitch && ReadingRuns->Restore(signature, key, *References, request.Word)) return;
    const int before = References->Count();
    const QString word = request.Word;
    collectReadingRun(request);
    if (RenumberSwitch) return;
    TReadingRunMemo::Run run;
    run.References.reserve(size_t(References->Count() - before));
    for (int i = before; i < References->Count(); ++i)
        run.References.push_back(*References->Items(i));
    run.WordTaken = request.Word != word;
    if (run.WordTaken) run.Word = request.Word;
    ReadingRuns->Put(signature, key, std::move(run));
}

void TTransReferenceDictionary::collectReadingRun(TDictFindOptions& request) {
    const int count = Count();
    // The entries of the run compare equal to the found key. The found entry is the key itself, and with
    // the store's key index an entry whose key is spelled exactly like it is told without a copy of its
    // key: a text compares equal to itself.
    const TKeyIndex* keys = EntryTextIsStoreKey() && Store ? Store->KeyIndex() : nullptr;
    if (keys && keys->Count() != count) keys = nullptr;
    // The found key (the entry text, which is the key of the index): read in place from the index, and
    // made a text of its own only for the comparisons that need one (few runs come to them).
    const bool keyInIndex = keys && request.Index >= 0 && request.Index < count;
    TKeyText keyText;
    QString keyString = keyInIndex ? QString() : GetEntryText(request.Index);
    const QStringView keyView = keyInIndex ? keys->Key(request.Index, keyText) : QStringView(keyString);
    bool keyMade = !keyInIndex;
    const auto key = [&]() -> const QString& {
        if (!keyMade) {
            keyString = keyView.toString();
            keyMade = true;
        }
        return keyString;
    };
    // The walk prefixes of the index (made for this comparison: the language's collation and the default
    // options) tell most entries after the run apart from the key without reading them: where the
    // prefixes of two keys differ (neither 0), the keys do not compare equal.
    const bool prefixes = keys && request.Index >= 0 && request.Index < count && keys->HasPrefixes() &&
                          keys->PrefixLanguage == LanguageIndexToNumber(SourceLanguage);
    const bool nextPrefixes = prefixes && keys->HasNextPrefixes();
    const quint64 ownPrefix = prefixes ? keys->Prefix(request.Index) : 0;
    const quint64 ownNext = ownPrefix != 0 && nextPrefixes ? keys->NextPrefix(request.Index) : 0;
    const auto prefixesDiffer = [&](int i) {
        if (ownPrefix == 0) return false;
        const quint64 other = keys->Prefix(i);
        if (other == 0) return false;
        if (other != ownPrefix) return true;
        if (ownNext == 0) return false;
        const quint64 next = keys->NextPrefix(i);
        return next != 0 && next != ownNext;
    };
    const auto inRun = [&](int i) {
        if (i == request.Index || (keys && keys->KeyEquals(i, keyView))) return true;
        if (prefixesDiffer(i)) return false;
        return CompareForLanguageIdx(GetEntryText(i), key(), SourceLanguage, DefaultCompareOptions) == 0;
    };
    // Readings one after the other often name one base form: the linked dictionaries are asked about it
    // once.
    QString askedBase;
    bool asked = false;
    bool held = false;
    const auto baseFormHeld = [&](const QString& base) {
        if (!asked || base != askedBase) {
            held = BaseFormInLinkedDictionaries(base);
            askedBase = base;
            asked = true;
        }
        return held;
    };
    int i = request.Index;
    for (; i < count; ++i) {
        if (!inRun(i)) break;
        const TReference& reference = GetReference(i);
        if (!LinkedDictionaries.isEmpty() && !baseFormHeld(reference.BaseForm)) continue;
        References->GetItem(References->Add())->Assign(reference);
    }
    const bool relaxed = request.CapitalStartAllowed || request.FirstLetterCaseIgnored || request.CaseIgnored;
    if (References->Count() > 0 || LinkedDictionaries.isEmpty() || !relaxed) return;

    // Every reading of the exact spelling was rejected: the run goes on through the spellings that
    // differ only by the case the request allows.
    unsigned options = DefaultCompareOptions;
    if (request.CapitalStartAllowed || request.FirstLetterCaseIgnored) options |= coLowerFirstCapital;
    if (request.CaseIgnored) options |= coLowerIfCapital;
    for (; i < count; ++i) {
        const QString entryKey = GetEntryText(i);
        if (CompareForLanguageIdx(key(), entryKey, SourceLanguage, options) != 0) break;
        const TReference& reference = GetReference(i);
        if (!baseFormHeld(reference.BaseForm)) continue;
        if (References->Count() == 0) request.Word = entryKey;
        References->GetItem(References->Add())->Assign(reference);
    }
}

bool TTransReferenceDictionary::sameWordForm(const QString& a, const QString& b) const {
    return SameTextIgnoringDiacritics(a, b, SourceLanguage, true, false);
}

void TTransReferenceDictionary::orderReferences(const QString& word) {
    // Whether each reading is spelled like the word, asked once per reading (the sort compares a reading
    // again and again); the answers move with their readings.
    const int count = References->Count();
    QVarLengthArray<signed char, 16> spelled(count, -1);
    const auto spelledLikeWord = [&](int i) {
        if (spelled[i] < 0) spelled[i] = sameWordForm(References->Items(i)->WordForm, word) ? 1 : 0;
        return spelled[i] == 1;
    };
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (int i = 0; i + 1 < count; ++i) {
            const TReference* a = References->Items(i);
            const TReference* b = References->Items(i + 1);
            const bool swap = a->Priority < b->Priority ||
                              (a->Priority == b->Priority && spelledLikeWord(i + 1) && !spelledLikeWord(i));
            if (swap) {
                References->Exchange(i, i + 1);
                std::swap(spelled[i], spelled[i + 1]);
                swapped = true;
            }
        }
    }
}

bool TTransReferenceDictionary::FindInClasses(TDictFindOptions& request, const WordClassSet& classes,
                                              bool searchDone, int secondClassDelta, int classDelta,
                                              const QString& classMap, int newSecondClass, int newClass,
                                              const WordClassSet& secondClasses) {
    if (!searchDone) {
        if (SourceLanguage == LanguageGerman) {
            const bool nouns = HasNounClass(classes);
            if (nouns && StartsLower(request.Word))
                request.Word = CapitalizeText(request.Word, true);
            else if (!nouns && StartsUpper(request.Word))
                request.Word = LowerFirstChar(request.Word);
        }
        Find(request);
    }
    TClassRewrite rewrite;
    rewrite.Classes = classes;
    rewrite.SecondClasses = secondClasses;
    rewrite.SecondClassDelta = secondClassDelta;
    rewrite.ClassDelta = classDelta;
    rewrite.ClassMap = classMap;
    rewrite.NewSecondClass = newSecondClass;
    rewrite.NewClass = newClass;
    for (int i = References->Count() - 1; i >= 0; --i) {
        TReference* reference = References->Items(i);
        if (!RewriteReadingClass(reference->WordClass, reference->SecondClass, rewrite, SecondClassSwitch))
            References->Delete(i);
    }
    return References->Count() > 0;
}

bool TTransReferenceDictionary::FindWithAffixes(TDictFindOptions& request, const std::bitset<256>& formCodes) {
    if (!Find(request)) {
        References->Clear();
        return false;
    }
    for (int i = References->Count() - 1; i >= 0; --i) {
        const int code = References->Items(i)->WordClass;
        if (code < 0 || code > 255 || !formCodes.test(size_t(code))) References->Delete(i);
    }
    return References->Count() > 0;
}

bool TTransReferenceDictionary::FindDerived(TDictFindOptions& request) {
    request.DerivedAnalysis = false;
    QString surface = request.Word;
    TAffixAnalysis analysis(*this, SourceLanguage, TargetLanguage);
    if (KindsOverride) analysis.SetKinds(*KindsOverride);
    for (int kind = 0; kind < 4; ++kind)
        if (RulesOverride[size_t(kind)]) analysis.SetRules(kind, *RulesOverride[size_t(kind)]);
    if (!analysis.TryAffixRules(request)) return false;
    request.BaseKey = request.Word;
    if (SourceLanguage != LanguageGerman && (request.FirstLetterCaseIgnored || request.CaseIgnored) &&
        GetCasePattern(request.BaseKey) == CaseAllSmall && GetCasePattern(surface) != CaseAllSmall)
        surface = LowerText(surface);
    request.Word = surface;
    request.SurfaceWord = surface;
    return true;
}

void TTransReferenceDictionary::SetAffixRules(int kind, QList<TSimulatedData> rules) {
    if (kind >= 0 && kind < 4) RulesOverride[size_t(kind)] = std::move(rules);
}

void TTransReferenceDictionary::SetAffixKinds(int kinds) {
    KindsOverride = kinds;
}

bool TTransReferenceDictionary::HasOwnAffixRules() const {
    return KindsOverride || std::any_of(RulesOverride.cbegin(), RulesOverride.cend(),
                                        [](const auto& rules) { return rules.has_value(); });
}

bool TTransReferenceDictionary::SearchReadings(TDictFindOptions& request) {
    return Find(request);
}

QList<int> TTransReferenceDictionary::ReadingClasses() const {
    QList<int> classes;
    for (int i = 0; i < References->Count(); ++i)
        classes.append(References->Items(i)->WordClass);
    return classes;
}

bool TTransReferenceDictionary::KeepReadingsInClasses(TDictFindOptions& request,
                                                      const TClassRewrite& rewrite) {
    return FindInClasses(request, rewrite.Classes, true, rewrite.SecondClassDelta, rewrite.ClassDelta,
                         rewrite.ClassMap, rewrite.NewSecondClass, rewrite.NewClass, rewrite.SecondClasses);
}

TAffixFailures* TTransReferenceDictionary::AffixFailures(quint64& context) {
    if (!AffixFailureMemo || !Store || HasOwnAffixRules()) return nullptr;
    size_t seed = qHashMulti(0, static_cast<const void*>(Store), Count(), SourceLanguage, TargetLanguage);
    for (const TTransDictionary* linked : std::as_const(LinkedDictionaries))
        seed = qHashMulti(seed, static_cast<const void*>(linked),
                          linked ? static_cast<const void*>(linked->Store) : nullptr,
                          linked ? linked->Count() : 0);
    context = quint64(seed);
    return AffixFailureMemo;
}

} // namespace wf
