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

// A target side without a case number means case 1.
int targetCaseOf(const TTransDictionaryRection& rection) {
    return rection.TargetCaseText.isEmpty() ? 1 : rection.TargetCase();
}

bool sharesCharacter(const QString& a, const QString& b) {
    for (const QChar c : a)
        if (b.contains(c)) return true;
    return false;
}

} // namespace

bool TBaseExprWord::FindRection(const TTransDictionaryRections& rections, QString& prep,
                                int& grammaticalCase) {
    for (int r = 0; r < rections.Count(); ++r) {
        const TTransDictionaryRection* rection = rections.Items(r);
        if (rection->SourcePreposition == prep && targetCaseOf(*rection) >= 1) {
            prep = rection->TargetPreposition;
            grammaticalCase = targetCaseOf(*rection);
            return true;
        }
    }
    grammaticalCase = -1;
    return false;
}

void TBaseExprWord::PickRection(const TTransDictionaryRections& rections, QString& prep, bool stripDigits,
                                int& grammaticalCase, const QString& marks) {
    grammaticalCase = 0;
    const QString wanted = prep;
    prep.clear();
    for (int r = 0; r < rections.Count() && grammaticalCase <= 0; ++r) {
        const TTransDictionaryRection* rection = rections.Items(r);
        const bool same = rection->SourcePreposition == wanted ||
                          (stripDigits && StripTrailingDigits(rection->SourcePreposition) == wanted);
        if (!same) continue;
        if (!rection->SourceCaseText.isEmpty() && !sharesCharacter(rection->SourceCaseText, marks)) continue;
        prep = rection->TargetPreposition;
        grammaticalCase = targetCaseOf(*rection);
    }
}

bool TBaseExprWord::GetRection(QString& prep, int& grammaticalCase) {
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
            if (meaning) return FindRection(meaning->Rections, prep, grammaticalCase);
        }
    }
    for (int i = 0; i < Meanings.GetCount(); ++i) {
        if (Meanings.GetItem(i).DictionaryKind == DictKindUser) continue;
        const TTransDictionaryMeaning* meaning = firstCollected(i, true, false);
        if (meaning) return FindRection(meaning->Rections, prep, grammaticalCase);
    }
    grammaticalCase = -1;
    return false;
}

bool TBaseExprWord::GetRectionFor(QString& prep, const QString& marks, bool stripDigits,
                                  int& grammaticalCase) {
    const QString wanted = prep;
    for (int i = 0; i < Meanings.GetCount(); ++i) {
        if (Meanings.GetItem(i).DictionaryKind == DictKindUser) continue;
        const TTransDictionaryMeaning* meaning = firstCollected(i, false, false);
        if (!meaning) continue;
        prep = wanted;
        PickRection(meaning->Rections, prep, stripDigits, grammaticalCase, marks);
        if (grammaticalCase > 0) return true;
    }
    prep = wanted;
    return false;
}

void TBaseExprWord::GetTargetCodes(int& number, int& gender) {
    number = 0;
    gender = -1;
    const quint8 target = quint8(TargetLanguage);
    const auto codesOf = [&](const QString& code) {
        int g = -1;
        int n = 0;
        GrammarCodeGenderNumber(code, target, true, g, n);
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
        int k = meaning->Count() - 1;
        for (; k >= 0 && gender < 0; --k) {
            if (k > 0 &&
                ClassifyGrammarCode(meaning->GetNoteText(k - 1), target, true, false) == CatPreposition)
                break;
            codesOf(meaning->GetNote(k));
        }
        if (k > 0 && gender < 0) codesOf(meaning->GetNote(0));
    }
    if (TargetLanguage == LanguagePolish && gender < 0 && first) {
        const QString translation = first->GetTranslation(0);
        if (translation.endsWith(u"anie"_s) || translation.endsWith(u"enie"_s)) gender = 4;
    }
}

int TBaseExprWord::GetTargetGender() {
    if (TargetGender >= 0) return TargetGender;
    int number = 0;
    int gender = -1;
    GetTargetCodes(number, gender);
    return gender;
}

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
    const int source = group && group->VerbForm > 0 ? group->VerbForm : FormCode;
    return MapCaseCode(SourceLanguage, TargetLanguage, source, HasFeature(FeatCaseMappingOrPassiveAgent),
                       MappingValue, Aspect, source);
}

int TBaseExprWord::GetTargetPersonNumber() {
    if (TargetPersonNumber > 0) return TargetPersonNumber;
    TBaseExprGroup* group = GetGroup();
    if (group && group->TargetPersonNumber > 0) return group->TargetPersonNumber;
    if (group && group->PersonNumber > 0) return group->PersonNumber;
    return PersonNumber;
}

} // namespace wf
