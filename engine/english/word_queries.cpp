// The English word's queries for the rule passes (valency preference, subentry promotion, the reading of
// a category, the reading's grammar values, the conjugation form) and its translation list.

#include "engine/english/classes.h"

#include "dictionary/grammar/case_form_mapping.h"
#include "dictionary/grammar/grammar_codes.h"
#include "dictionary/grammar/name_qualifiers.h"
#include "dictionary/grammar/word_types.h"
#include "engine/english/word_lists.h"
#include "foundation/io/data_table.h"
#include "foundation/language/app_lang_consts.h"
#include "foundation/language/language_table.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/text/tag_list.h"
#include "foundation/text/text_lists.h"
#include "foundation/text/text_primitives.h"

#include <optional>

namespace wf {

using namespace Qt::StringLiterals;
using namespace english;

namespace {

// GetText() is blank: every line is blank before its " *" code (tested without building the text).
bool hasNoText(const TTranslation& t) {
    return t.HasNoText();
}

// The prepositions of a target language that mark a rendering ending in a preposition (empty for the
// languages without a list).
const QString& targetPrepositions(int target) {
    static const QList<QStringList> rows = ReadDataTable(u":/engine_english/target_prepositions.tsv"_s);
    static const auto list = [](const QString& language) {
        for (const QStringList& row : rows)
            if (row.size() >= 2 && row.at(0) == language) return row.at(1);
        return QString();
    };
    static const QString polish = list(u"Polish"_s);
    static const QString english = list(u"English"_s);
    static const QString german = list(u"German"_s);
    static const QString none;
    if (target == LanguagePolish) return polish;
    if (target == LanguageEnglish) return english;
    if (target == LanguageGerman) return german;
    return none;
}

// The same lists indexed: the first word of every rendering of every word is tested.
const TTagList& targetPrepositionList(int target) {
    static const TTagList polish{targetPrepositions(LanguagePolish)};
    static const TTagList english{targetPrepositions(LanguageEnglish)};
    static const TTagList german{targetPrepositions(LanguageGerman)};
    static const TTagList none{QStringView()};
    if (target == LanguagePolish) return polish;
    if (target == LanguageEnglish) return english;
    if (target == LanguageGerman) return german;
    return none;
}

} // namespace

bool TExprWordEn::PrefersValency6() {
    for (int i = 0; i < Meanings.GetCount(); ++i) {
        const TMeaning& m = Meanings.GetItem(i);
        if (m.DictionaryKind == DictKindUser) continue;
        if (!InSet(WordTypeFeatures(quint16(ClassCode(m.WordClass)), SourceLanguage), CatVerb)) continue;
        for (int s = 0; s < m.Entry.Subentries.Count(); ++s) {
            const QString code = m.Entry.Subentries.Items(s)->Code;
            if (InTags(code, u"<6><67>"_tags)) return true;
            if (InTags(code, u"<7><72><73><76>"_tags)) return false;
        }
        return false;
    }
    return false;
}

bool TExprWordEn::PromoteSubentryOfCategory(TCategory category) {
    bool any = false;
    for (int i = 0; i < Meanings.GetCount(); ++i) {
        TMeaning& m = Meanings.GetItem(i);
        if (m.DictionaryKind != DictKindMain) continue;
        TTransDictionarySubentries& subs = m.Entry.Subentries;
        for (int s = 0; s < subs.Count(); ++s) {
            if (SubentryCodeCategory(std::as_const(subs).Items(s)->Code, SourceLanguage) != category)
                continue;
            for (int k = s; k > 0; --k)
                subs.Exchange(k, k - 1);
            any = true;
            break;
        }
    }
    return any;
}

void TExprWordEn::ChooseCategoryReading() {
    const TWordClassSet classes = Meanings.GetWordClasses(true, false);
    const bool skipPlural = HasFeature(FeatClassDecidedByRule) && classes.count() == 2 &&
                            InSet(classes, ClassEnNounPlural) &&
                            InSet(classes, ClassEnPluralNounOrThirdPerson);
    const CategorySet admitted = WordTypeFeatures(quint16(ClassCode(WordClass)), SourceLanguage);
    for (int i = 0; i < Meanings.GetCount(); ++i) {
        const TMeaning& m = Meanings.GetItem(i);
        if (m.DictionaryKind == DictKindUser || (skipPlural && m.WordClass == ClassEnNounPlural)) continue;
        std::optional<TCategory> decided;
        for (int s = 0; s < m.Entry.Subentries.Count() && !decided; ++s) {
            const TCategory c = SubentryCodeCategory(m.Entry.Subentries.Items(s)->Code, SourceLanguage);
            if (WordClass == ClassEnNounOrAdjective && AltWordClass == ClassEnNounOrEdForm &&
                (c == CatNoun || c == CatVerb))
                decided = c;
            else if (InSet(admitted, c))
                decided = c;
        }
        if (!decided) continue;
        if (!ChooseMeaningOfCategory(*decided)) SetWordClass(DefaultClassOf(*decided, SourceLanguage));
        return;
    }
}

void TExprWordEn::ApplyReadingGrammar() {
    if (Meanings.GetCount() == 0) return;
    const TMeaning& r1 = Meanings.GetItem(0);
    if (r1.Number > 0)
        Number = r1.Number;
    else if (WordClass == ClassEnNounPlural)
        Number = 2;
    else if (WordClass == ClassEnNounSingular)
        Number = 1;
    IncludeFeatures(r1.Features);
    // The indexed list (IsInList's answer) but in a Russian sentence, where IsInList folds accents.
    const TTagList& personZero =
        u"<he><him><somebody><anybody><nobody><someone><some one><anyone><any one><no one><everybody><everyone>"_tags;
    if (SourceLanguage == LanguageRussian ? IsInList(personZero.View().toString(), false, false)
                                          : personZero.Contains(Text))
        PersonValue = 0;
    if (r1.FormCode > 0) FormCode = r1.FormCode;
    if (r1.FormSets[1].any()) FormSets[1] = r1.FormSets[1];
    if (r1.PersonNumber > 0) PersonNumber = r1.PersonNumber;
    if (r1.FormSets[0].any()) FormSets[0] = r1.FormSets[0];
    IncludeFeatures(r1.Features2);
    for (int i = 1; i < Meanings.GetCount() && PersonNumber <= 0 && FormSets[0].none(); ++i)
        if (Meanings.GetItem(i).PersonNumber > 0) PersonNumber = Meanings.GetItem(i).PersonNumber;
    for (int i = 1; i < Meanings.GetCount() && FormCode <= 0 && FormSets[1].none(); ++i)
        if (Meanings.GetItem(i).FormCode > 0) FormCode = Meanings.GetItem(i).FormCode;
}

void TExprWordEn::ComputeConjugationForm() {
    ConjugationForm = 0;
    ExcludeFeature(FeatTransitive);
    ExcludeFeature(FeatIntransitive);
    ExcludeFeature(FeatLinkingVerb);
    if (Meanings.GetCount() == 0) return;
    FeatureSet reserve;
    QChar letter;
    const auto all = [this] {
        return HasFeature(FeatTransitive) && HasFeature(FeatIntransitive) && HasFeature(FeatLinkingVerb);
    };
    for (int i = 0; i < Meanings.GetCount() && !all(); ++i) {
        const TTransDictionarySubentries& subs = Meanings.GetItem(i).Entry.Subentries;
        for (int s = 0; s < subs.Count(); ++s) {
            const QString code = subs.Items(s)->Code;
            if (InTags(code, u"<8><81><67><76>"_tags)) {
                AddFeature(FeatTransitive);
                AddFeature(FeatIntransitive);
            } else if (code == u"6"_s) {
                AddFeature(FeatTransitive);
            } else if (InTags(code, u"<7><72><73>"_tags)) {
                AddFeature(FeatIntransitive);
            } else if (code == u"82"_s) {
                AddFeature(FeatLinkingVerb);
            } else if (InTags(code, u"<38><381>"_tags)) {
                IncludeInSet(reserve, FeatTransitive);
                IncludeInSet(reserve, FeatIntransitive);
            } else if (InTags(code, u"<36><306>"_tags)) {
                IncludeInSet(reserve, FeatTransitive);
            } else if (InTags(code, u"<37><307>"_tags)) {
                IncludeInSet(reserve, FeatIntransitive);
            } else if (InTags(code, u"<382><3082>"_tags)) {
                IncludeInSet(reserve, FeatLinkingVerb);
            }
            if (letter.isNull()) {
                if (HasFeature(FeatTransitive))
                    letter = u'@';
                else if (HasFeature(FeatIntransitive))
                    letter = u'A';
            }
        }
    }
    if (!HasFeature(FeatTransitive) && !HasFeature(FeatIntransitive) && !HasFeature(FeatLinkingVerb))
        IncludeFeatures(reserve);
    ConjugationForm = ConjugationLetterToForm(Features, letter);
}

void TExprWordEn::AppendReflexive(QStringList& lines) const {
    if (!lines.isEmpty() && (lines.last() == u"się"_s || lines.last() == u"się *90"_s)) return;
    lines.append(u"się"_s);
}

namespace {

// Step 1 of BuildTranslations: verb subentries lose the notes of "się"; adverb subentries every note.
void clearSubentryNotes(TExprWordEn& w) {
    for (int i = 0; i < w.Meanings.GetCount(); ++i) {
        TMeaning& m = w.Meanings.GetItem(i);
        for (int s = 0; s < m.Entry.Subentries.Count(); ++s) {
            // Read in place; a meaning with a note to clear is made the reading's own first (the entry may
            // share it with the dictionary's copy). A null note is already clear.
            const TTransDictionarySubentry* sub = std::as_const(m.Entry.Subentries).Items(s);
            const TCategory c = SubentryCodeCategory(sub->Code, w.SourceLanguage);
            if (c != CatVerb && c != CatAdverb) continue;
            for (int k = 0; k < sub->Meanings.Count(); ++k) {
                const TTransDictionaryMeaning* meaning = sub->Meanings.Items(k);
                for (int t = 0; t < meaning->Translations.size() && t < meaning->Notes.size(); ++t) {
                    if (meaning->Notes.at(t).isNull() ||
                        (c != CatAdverb && meaning->Translations.at(t) != u"się"_s))
                        continue;
                    TTransDictionarySubentry* own = m.Entry.Subentries.Items(s);
                    sub = own;
                    TTransDictionaryMeaning* ownMeaning = own->Meanings.Items(k);
                    meaning = ownMeaning;
                    ownMeaning->Notes[t].clear();
                }
            }
        }
    }
}

// Step 6 of BuildTranslations, after the empty candidates went: a word without any is guessed; else each
// candidate's lines are adjusted, one that ends in a preposition is marked, and the first is selected.
void adjustCandidates(TExprWordEn& w) {
    if (w.Translations.GetCount() == 0) {
        w.Guessed = 1;
    } else {
        const QString& prepositions = targetPrepositions(w.TargetLanguage);
        for (int n = 0; n < w.Translations.GetCount(); ++n) {
            TTranslation& t = w.Translations.GetItem(n);
            w.AdjustTranslationList(t.Words);
            if (t.Words.isEmpty() || prepositions.isEmpty()) continue;
            // The first word of the line's text between blanks (as text.section(' ', 0, 0,
            // SectionSkipEmpty)), read from the line itself: the text ends at the first " *", which is a
            // blank, so the word ends where it would in the text; only a line of blanks and then "*" has a
            // text of blanks, and no word.
            const QString& line = t.Words.constLast();
            qsizetype begin = 0;
            while (begin < line.size() && line[begin] == u' ')
                ++begin;
            qsizetype end = begin;
            if (begin == 0 || begin == line.size() || line[begin] != u'*')
                while (end < line.size() && line[end] != u' ')
                    ++end;
            const QStringView firstWord = QStringView(line).sliced(begin, end - begin);
            if (!firstWord.isEmpty() && targetPrepositionList(w.TargetLanguage).Contains(firstWord))
                t.Info.Bytes[0] |= 1;
        }
        w.SelectTranslation(0);
        w.TranslationsBuilt = 1;
    }
}

} // namespace

void TExprWordEn::BuildTranslations() {
    const TWorkMode mode = WorkModeOf(Settings());
    const bool keepAll =
        IsKeepAllMode(mode) || mode == WorkModeMostProbable || mode == WorkModeMostProbableZones;
    const bool mode910 = mode == WorkModeMostProbable || mode == WorkModeMostProbableZones;
    const bool variants = IsVariantMode(mode);
    StripTargetCodes();
    // 1. Verb subentries lose the notes of "się"; adverb subentries every note.
    clearSubentryNotes(*this);
    // 2. Clear; without the second-meaning option only the first reading stays.
    Translations.Clear();
    if (!Settings().SencondMeaning)
        while (Meanings.GetCount() > 1)
            Meanings.Delete(Meanings.GetCount() - 1);
    const bool tierComplete = Meanings.GetCount() <= 1 && Settings().SencondMeaning;
    const quint8 savedGuessed = Guessed;
    Guessed = 0;
    CurrentTranslation = -1;
    TranslationsBuilt = 0;
    if (WordClass == ClassNoOutput) ProducesOutput = 0;
    if (variants && (HasFeature(FeatHaveOfPerfect) || HasFeature(FeatBeOfProgressive))) ProducesOutput = 1;

    // 3. No output, a fixed rendering, a word kept as written.
    if (!ProducesOutput) {
        Translations.Add();
        if (TracingChoices()) TraceChoice(u"BuildTranslations", u"writes nothing"_s);
        return;
    }
    // Where the candidates come from, for the trace: the source, or the first reading and subentry that
    // gave any.
    QStringView source;
    int sourceReading = -1;
    int sourceSubentry = -1;
    if (!FixedRendering.isEmpty()) {
        TTranslation& t = Translations.GetItem(Translations.Add());
        if (ContainsText(FixedRendering, u" *"))
            t.Words = QStringList{FixedRendering};
        else
            t.FixedText = FixedRendering;
        Guessed = savedGuessed;
        source = u"the rendering the analysis fixed";
    } else if (!Translate) {
        Translations.GetItem(Translations.Add()).FixedText = SurfaceText.isEmpty() ? Text : SurfaceText;
        source = u"not translated: the word as written";
    } else {
        // 4, 5. The collected meanings of the chosen subentries (and in the keep-all modes of every other).
        const auto addCandidates = [&](int reading, int sub) {
            const TTransDictionarySubentry* chosen =
                std::as_const(Meanings.GetItem(reading).Entry.Subentries).Items(sub);
            const bool reflexive = HasFeature(FeatIntransitive) && !HasFeature(FeatTransitive) && chosen &&
                                   chosen->Code == u"81"_s;
            if (sourceReading < 0 && !WorkList.empty()) {
                sourceReading = reading;
                sourceSubentry = sub;
            }
            for (const TTransDictionaryMeaning* m : WorkList) {
                QStringList lines;
                lines.reserve(m->Count());
                for (int k = 0; k < m->Count(); ++k)
                    lines.append(m->GetTranslationWithNote(k));
                if (reflexive && TargetLanguage == LanguagePolish) AppendReflexive(lines);
                const auto add = [&](quint8 first, quint8 second, bool formCode) {
                    TTranslation& t = Translations.GetItem(Translations.Add());
                    t.Words = lines;
                    t.DisplayText = m->ContextText();
                    t.Info.Bytes[1] = m->AlternativeA ? 1 : 0;
                    t.Info.Bytes[2] = first;
                    t.Info.Bytes[3] = second;
                    if (formCode) t.Info.TargetFormCode = FormCodeForType(first, second);
                };
                add(CategoryMark1, CategoryMark2, false);
                if (!variants) continue;
                if (HasFeature(FeatProgressive) || CategoryMark2 != 0) {
                    for (quint8 b = 0; b < 4; ++b)
                        add(CategoryMark1, b, true);
                } else if (HasFeature(FeatPerfect) || CategoryMark1 != 0) {
                    for (quint8 a = 0; a < 3; ++a)
                        add(a, CategoryMark2, true);
                }
            }
        };
        for (int i = 0; i < Meanings.GetCount(); ++i) {
            const int chosen = qMax(Meanings.GetItem(i).SubentryIndex, 0);
            if (CollectTranslations(i, chosen, true, mode910, keepAll, tierComplete)) addCandidates(i, chosen);
            if (!keepAll) continue;
            const int count = Meanings.GetItem(i).Entry.Subentries.Count();
            for (int s = 0; s < count; ++s) {
                const TTransDictionarySubentry* sub =
                    std::as_const(Meanings.GetItem(i).Entry.Subentries).Items(s);
                if (s == chosen || !sub || InTags(sub->Code, SpecialCodes)) continue;
                if (CollectTranslations(i, s, true, mode910, keepAll, tierComplete)) addCandidates(i, s);
            }
        }
        WorkList.clear();
    }

    // 6. Empty candidates go; the lines are adjusted and a final preposition is marked.
    for (int n = Translations.GetCount() - 1; n >= 0; --n) {
        const TTranslation& t = Translations.GetItem(n);
        if (t.FixedText.isEmpty() && t.DisplayText.isEmpty() && hasNoText(t)) Translations.Delete(n);
    }
    adjustCandidates(*this);
    // 7. Frequent words keep their first candidate.
    if (IsFrequentWordMode(mode) && !BaseForm.isEmpty() && IsValidLanguageIndex(SourceLanguage) &&
        IsWordInTagList(BaseForm, AppLangConsts(SourceLanguage).SingleTranslationWords, true, false))
        while (Translations.GetCount() > 1)
            Translations.Delete(Translations.GetCount() - 1);
    // 8. Duplicates go.
    for (int n = Translations.GetCount() - 1; n > 0; --n) {
        const TTranslation& later = Translations.GetItem(n);
        const QString laterText = later.Words.join(u' ').trimmed();
        for (int e = 0; e < n; ++e) {
            const TTranslation& earlier = Translations.GetItem(e);
            const bool sameFixed = !later.FixedText.isEmpty() && later.FixedText == earlier.FixedText;
            const bool sameLines = !laterText.isEmpty() && laterText == earlier.Words.join(u' ').trimmed() &&
                                   later.Info.Bytes[2] == earlier.Info.Bytes[2] &&
                                   later.Info.Bytes[3] == earlier.Info.Bytes[3] &&
                                   later.Info.TargetFormCode == earlier.Info.TargetFormCode;
            if (sameFixed || sameLines) {
                Translations.Delete(n);
                break;
            }
        }
    }
    // 9. The variant modes show the auxiliary's place as an empty first candidate.
    if (variants && (HasFeature(FeatHaveOfPerfect) || HasFeature(FeatBeOfProgressive))) Translations.Insert(0);
    // 10. A name without rendering is written in its base form.
    if (Translations.GetCount() == 0 &&
        (((HasFeature(FeatFirstName) || HasFeature(FeatLastName)) && TargetGender == 0) ||
         (HasFeature(FeatFirstName) && TargetGender == 3))) {
        TTranslation& t = Translations.GetItem(Translations.Add());
        t.Words = QStringList{BaseForm.isEmpty() ? Text : BaseForm};
        Guessed = 0;
        TranslationsBuilt = 1;
        SelectTranslation(0);
        source = u"a name without rendering: its base form";
    }
    // 11. The word's final-preposition byte is the first candidate's.
    if (Translations.GetCount() > 0) TranslationInfo.Bytes[0] = Translations.GetItem(0).Info.Bytes[0];
    if (TracingChoices()) TraceBuiltChoice(u"BuildTranslations", source, sourceReading, sourceSubentry);
}

} // namespace wf
