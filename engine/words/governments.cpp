// The governments (preposition and case) of a word's main rendering and the target codes (gender,
// number, form, person) rules read from it.

#include "dictionary/entry/dictionary_entry.h"
#include "dictionary/grammar/case_form_mapping.h"
#include "dictionary/grammar/grammar_codes.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/meanings.h"
#include "foundation/language/language_table.h"
#include "foundation/text/text_primitives.h"
#include "foundation/text/text_scanning.h"

namespace wf {

using namespace Qt::StringLiterals;

namespace {

// The cases of a rection's target side: one without a case number means the nominative, a case text that
// is no number none (CaseUnset). Two digits name the cases of two objects ("34"), but for a Hungarian
// target one case (its case numbers run past 9: "12" the inessive).
TRection targetRectionOf(const TTransDictionaryRection& rection, int targetLanguage) {
    const int code = rection.TargetCaseText.isEmpty() ? 1 : rection.TargetCase();
    if (code < 10 || targetLanguage == LanguageHungarian) return {CaseFromCode(code), CaseNone};
    // With "34", 34 / 10 gives 3 for the first object and 34 % 10 gives 4 for the second.
    return {CaseFromCode(code / 10), CaseFromCode(code % 10)};
}

// False when either text is empty, so a rection that names source cases never matches a call
// without marks.
bool sharesCharacter(const QString& a, const QString& b) {
    for (const QChar c : a)
        if (b.contains(c)) return true;
    return false;
}

} // namespace

// On entry prep is the source preposition, compared exactly; on success it is replaced by the
// target preposition. On failure it keeps its value and found gets CaseUnset.
bool TBaseExprWord::FindRection(const TTransDictionaryRections& rections, int targetLanguage, QString& prep,
                                TRection& found) {
    for (int r = 0; r < rections.Count(); ++r) {
        const TTransDictionaryRection* rection = rections.Items(r);
        if (rection->SourcePreposition != prep) continue;
        const TRection cases = targetRectionOf(*rection, targetLanguage);
        // A matching rection without a usable case is passed over, so a later one with the same
        // preposition can still answer.
        if (cases.First >= CaseNominative) {
            prep = rection->TargetPreposition;
            found = cases;
            return true;
        }
    }
    found = {CaseUnset, CaseNone};
    return false;
}

// Unlike FindRection, this overwrites prep even when it fails: it ends up empty, or with the
// target preposition of the last match that had no usable case. A caller that wants to try again
// must keep its own copy.
void TBaseExprWord::PickRection(const TTransDictionaryRections& rections, int targetLanguage, QString& prep,
                                bool stripDigits, TRection& found, const QString& marks) {
    found = TRection{};
    const QString wanted = prep;
    prep.clear();
    for (int r = 0; r < rections.Count() && found.First <= CaseNone; ++r) {
        const TTransDictionaryRection* rection = rections.Items(r);
        // Only the dictionary's side loses its digits: a wanted "na" also matches an entry "na2",
        // but a wanted "na2" does not match "na".
        const bool same = rection->SourcePreposition == wanted ||
                          (stripDigits && StripTrailingDigits(rection->SourcePreposition) == wanted);
        if (!same) continue;
        // A rection without source case text fits whatever marks are given.
        if (!rection->SourceCaseText.isEmpty() && !sharesCharacter(rection->SourceCaseText, marks)) continue;
        prep = rection->TargetPreposition;
        found = targetRectionOf(*rection, targetLanguage);
    }
}

bool TBaseExprWord::GetRection(QString& prep, TRection& rection) {
    // A preposition whose word also has adverb or conjunction readings ("after": danach, nachdem, nach)
    // takes the government of its preposition reading, wherever the dictionary put that reading.
    if (Category == CatPreposition) {
        for (int i = 0; i < Meanings.GetCount(); ++i) {
            if (Meanings.GetItem(i).DictionaryKind == DictKindUser) continue;
            const int sub = querySubentry(i, true);
            if (sub < 0) continue;
            const TTransDictionarySubentry* subentry =
                std::as_const(Meanings.GetItem(i).Entry.Subentries).Items(sub);
            if (SubentryCodeCategory(subentry->Code, SourceLanguage) != CatPreposition) continue;
            const TTransDictionaryMeaning* meaning = firstCollected(i, true, false);
            // The first preposition reading with a collected meaning decides alone: when its
            // rections lack prep the answer is false, and no later entry is tried.
            if (meaning) return FindRection(meaning->Rections, TargetLanguage, prep, rection);
        }
    }
    // Reached by other categories, and by prepositions for which the loop above found no such
    // reading. Again the first entry with a meaning settles the result.
    for (int i = 0; i < Meanings.GetCount(); ++i) {
        if (Meanings.GetItem(i).DictionaryKind == DictKindUser) continue;
        const TTransDictionaryMeaning* meaning = firstCollected(i, true, false);
        if (meaning) return FindRection(meaning->Rections, TargetLanguage, prep, rection);
    }
    rection = {CaseUnset, CaseNone};
    return false;
}

// Here a failed entry does not end the search: the next one is tried. When false is returned prep
// is as it came in, but rection may hold what the last PickRection left, so go by the return
// value.
bool TBaseExprWord::GetRectionFor(QString& prep, const QString& marks, bool stripDigits, TRection& rection) {
    const QString wanted = prep;
    for (int i = 0; i < Meanings.GetCount(); ++i) {
        if (Meanings.GetItem(i).DictionaryKind == DictKindUser) continue;
        const TTransDictionaryMeaning* meaning = firstCollected(i, false, false);
        if (!meaning) continue;
        // The previous round may have cleared or replaced prep, and without this reset the next
        // entry would be searched for the wrong preposition.
        prep = wanted;
        PickRection(meaning->Rections, TargetLanguage, prep, stripDigits, rection, marks);
        if (rection.First > CaseNone) return true;
    }
    prep = wanted;
    return false;
}

// Number and gender are set together from one code, and the first entry that yields a gender ends
// the search. User dictionary entries count here, unlike in the rection lookups.
void TBaseExprWord::GetTargetCodes(int& number, int& gender) {
    number = 0;
    gender = -1;
    const quint8 target = quint8(TargetLanguage);
    const auto codesOf = [&](const QString& code) {
        int g = -1;
        int n = 0;
        GrammarCodeGenderNumber(code, target, true, g, n);
        // A code without a gender changes nothing, not even the number.
        if (g != NoGender && g >= 0) {
            gender = g;
            number = n;
        }
    };
    const TTransDictionaryMeaning* first = nullptr;
    for (int i = 0; i < Meanings.GetCount() && gender < 0; ++i) {
        const TTransDictionaryMeaning* meaning = firstCollected(i, false, false);
        if (!meaning) continue;
        if (!first) first = meaning;
        if (Meanings.GetItem(i).DictionaryKind == DictKindUser) {
            // The user's dialog keeps a German gender in the grammar code; the inflection code is
            // only filled for targets with inflection patterns.
            const TTransUserDictionaryInfo& info = meaning->UserInfo;
            codesOf(info.inflqual.isEmpty() && TargetLanguage == LanguageGerman ? info.qual : info.inflqual);
            continue;
        }
        // The notes are read from the last word backwards, stopping at a word that directly
        // follows a preposition, since its gender is not that of the whole phrase. For noun,
        // preposition, noun, k = 2 finds the preposition in note 1 and breaks.
        int k = meaning->Count() - 1;
        for (; k >= 0 && gender < 0; --k) {
            if (k > 0 &&
                CodeCategory(meaning->GetNoteText(k - 1), target, false) == CatPreposition)
                break;
            codesOf(meaning->GetNote(k));
        }
        // k is still above 0 without a gender only after that break; the first word then decides.
        // A scan that ran through leaves k at -1, having read note 0 already.
        if (k > 0 && gender < 0) codesOf(meaning->GetNote(0));
    }
    // The last resort goes by the ending of the first meaning found, and sets the gender only:
    // number stays 0.
    if (TargetLanguage == LanguagePolish && gender < 0 && first) {
        const QString translation = first->GetTranslation(0);
        if (translation.endsWith(u"anie"_s) || translation.endsWith(u"enie"_s)) gender = 4;
    }
}

// A gender set on the word wins, 0 included. Otherwise it is worked out anew on each call and not
// stored; -1 means none was found.
int TBaseExprWord::GetTargetGender() {
    if (TargetGender >= 0) return TargetGender;
    int number = 0;
    int gender = -1;
    GetTargetCodes(number, gender);
    return gender;
}

// Here 0 means not set, so only a positive stored number is taken.
int TBaseExprWord::GetTargetNumber() {
    if (TargetNumber > 0) return TargetNumber;
    int number = 0;
    int gender = -1;
    GetTargetCodes(number, gender);
    return number;
}

int TBaseExprWord::GetTargetFormCode() {
    if (TargetFormCode > 0) return TargetFormCode;
    TBaseExprGroup* group = GetGroup();
    if (group && group->TargetVerbForm > 0) return group->TargetVerbForm;
    // Without a target form on the word or its group, the source form is mapped, and the group's
    // verb form goes before the word's own.
    const int source = group && group->VerbForm > 0 ? group->VerbForm : FormCode;
    return MapCaseCode(SourceLanguage, TargetLanguage, source, HasFeature(FeatCaseMappingVariant),
                       MappingValue, Aspect, source);
}

// Target values go before source ones, and within each the order differs: the word before its
// group for the target, the group before the word for the source. The source value is passed on
// unmapped and may be 0.
int TBaseExprWord::GetTargetPersonNumber() {
    if (TargetPersonNumber > 0) return TargetPersonNumber;
    TBaseExprGroup* group = GetGroup();
    if (group && group->TargetPersonNumber > 0) return group->TargetPersonNumber;
    if (group && group->PersonNumber > 0) return group->PersonNumber;
    return PersonNumber;
}

} // namespace wf
