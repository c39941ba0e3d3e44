// Tests that relate a German verb form to its subject and to the other verbs of its clause, and the
// re-reading of a word through the reference dictionary.

#include "engine/german/expression.h"

#include "dictionary/entry/dictionary_references.h"
#include "dictionary/grammar/word_types.h"
#include "dictionary/lookup/reference_dictionary.h"
#include "dictionary/lookup/trans_dictionary.h"
#include "dictionary/sets/dictionaries_subset.h"
#include "engine/german/common/sets.h"
#include "engine/german/common/verb_sets.h"
#include "foundation/settings/trans_settings.h"

#include <vector>

namespace wf {

using namespace Qt::StringLiterals;

namespace {

// A word from this list ends the backward scan in PronounIsSubjectOf. The caller's own pronouns
// are tested before it, so a pronoun may stand in both lists.
const TTagList SubjectPronouns{u"<Ich><ich><du><Du><er><man><wir>"};

} // namespace

// Looks for the subject on both sides: back through the clause first, then at the word right after
// i. A pronoun directly behind an agreeing verb is taken as that verb's subject. With "gehe ich
// und komme", i on "komme" and "gehe" in agreeing, "ich" is therefore refused and also ends the
// scan.
bool TExpressionDe::PronounIsSubjectOf(int i, const TTagList& pronouns, const TWordClassSet& agreeing) {
    if (!IsValidIndex(i)) return false;
    for (int k = i - 1; k >= 0; --k) {
        if (WordInList(k, pronouns) && !WordClassInSet(k - 1, agreeing)) return true;
        // An agreeing verb form does not stop the scan; a subject-bound form that does not agree
        // does. The word that opens the clause has already been tested as a pronoun when it stops
        // the loop.
        if ((WordClassInSet(k, german::SubjectBoundForms()) && !WordClassInSet(k, agreeing)) ||
            WordInList(k, SubjectPronouns) || WordHasFeature(k, FeatClauseStart))
            break;
    }
    // Covers inverted order, where the subject follows its verb. A pronoun that opens a clause
    // belongs to that next clause.
    return WordInList(i + 1, pronouns) && !WordHasFeature(i + 1, FeatClauseStart);
}

// Returns a word index or -1. The two directions reach differently far: forward sees only the next
// word, or the one after "zu", while backward runs to the nearest verb form or clause start.
// forwardFirst decides which hit wins when both sides have one.
int TExpressionDe::FindVerbOfClassNear(int n, const TWordClassSet& classes, bool forwardFirst) {
    const auto forward = [&]() {
        if (WordClassInSet(n + 1, classes)) return n + 1;
        // A split zu-infinitive counts as ClassDeInfinitiveWithZu even if the plain infinitive is
        // not in classes. The result is the infinitive, not "zu": with n = 3, "zu" at 4 and the
        // infinitive at 5, it is 5.
        if (InSet(classes, ClassDeInfinitiveWithZu) && WordIs(n + 1, u"zu"_s) &&
            WordClassInSet(n + 2, DeClassSetOf({ClassDeInfinitive, ClassDeInfinitiveWithZu})))
            return n + 2;
        return -1;
    };
    const auto backward = [&]() {
        for (int k = n - 1; k >= 0; --k) {
            if (WordClassInSet(k, classes)) return k;
            // Participles such as 170 are outside VerbFormClasses, so the scan passes over them.
            if (WordClassInSet(k, german::VerbFormClasses()) || WordHasFeature(k, FeatClauseStart)) break;
        }
        return -1;
    };
    if (!IsValidIndex(n)) return -1;
    const int first = forwardFirst ? forward() : backward();
    if (first >= 0) return first;
    return forwardFirst ? backward() : forward();
}

int TExpressionDe::FindVerbWithBaseFormNear(int n, const TWordClassSet& classes, bool forwardFirst,
                                            const QString& baseForms) {
    const int k = FindVerbOfClassNear(n, classes, forwardFirst);
    // Only the one verb found is checked. If its base form is not listed, the other direction is
    // not tried.
    return k >= 0 && BaseFormInList(k, baseForms) ? k : -1;
}

int TExpressionDe::FindClassBeforeOrAfter(int n, const TWordClassSet& classes) {
    if (!IsValidIndex(n)) return -1;
    if (WordClassInSet(n - 1, classes)) return n - 1;
    // Here a clause start ends the search before its own word is tested, so a match never comes
    // from the following clause. A verb form is tested first and then ends it.
    for (int k = n + 1; IsValidIndex(k) && !WordHasFeature(k, FeatClauseStart); ++k) {
        if (WordClassInSet(k, classes)) return k;
        if (WordClassInSet(k, german::VerbFormClasses())) break;
    }
    return -1;
}

namespace {

// From n-1 back: a word with the feature answers true; the scan stops after a word of the stop classes
// or a clause start.
bool featureBefore(TExpressionDe& s, int n, TFeature feature, const TWordClassSet& stop, bool verbOnly) {
    for (int k = n - 1; k >= 0; --k) {
        // With verbOnly, a word that has the feature but is no verb form is passed over, and the
        // scan goes on unless that word is itself a stop.
        if (s.WordHasFeature(k, feature) && (!verbOnly || s.WordClassInSet(k, german::VerbFormClasses())))
            return true;
        if (s.WordClassInSet(k, stop) || s.WordHasFeature(k, FeatClauseStart)) break;
    }
    return false;
}

} // namespace

bool TExpressionDe::HabenInClause(int n, int a) {
    if (!IsValidIndex(n)) return false;
    return featureBefore(*this, n, FeatHabLabel, german::VerbFormClasses(), false) ||
           WordHasFeature(a + 1, FeatHabLabel);
}

bool TExpressionDe::WerdenInClause(int n, int a) {
    if (!IsValidIndex(n)) return false;
    return featureBefore(*this, n, FeatWerLabel, german::VerbFormClasses(), false) ||
           WordHasFeature(a + 1, FeatWerLabel);
}

bool TExpressionDe::FollowsInfinitiveVerb(int n) {
    // Because 115 is not among the stop classes, such a form without the feature does not hide an
    // earlier verb that has it.
    return IsValidIndex(n) && featureBefore(*this, n, FeatBzuLabel, german::VerbFormsExcept115(), true);
}

bool TExpressionDe::FollowsModalVerb(int n) {
    // A verb right behind a comma opens the next clause: "Wenn Sie wollen, können Sie ..." is no infinitive
    // of the modal before the comma.
    if (WordIs(n - 1, u","_s)) return false;
    return IsValidIndex(n) && featureBefore(*this, n, FeatGermanModal, german::VerbFormsExcept115(), true);
}

bool TExpressionDe::IsUndVerbTSich(int a) {
    // The class test must stay first: it keeps GetWord(a) from being reached for a word outside
    // these ambiguous classes.
    return WordClassInSet(a, german::ParticipleOrFinite()) &&
           GetWords()->GetWord(a)->Text.endsWith(u't', Qt::CaseInsensitive) && WordIs(a - 1, u"und"_s) &&
           WordIs(a + 1, u"sich"_s);
}

bool TExpressionDe::VerbAgreesWithSubject(int verb, int subject) {
    if (!IsValidIndex(verb) || !IsValidIndex(subject)) return false;
    // "ich" also accepts the wir forms and "du" the ihr forms, but not the reverse: "wir" with a
    // form found only in IchForms fails.
    if (WordIs(subject, u"ich"_s)) return WordClassInSet(verb, german::IchForms() | german::WirForms());
    if (WordIs(subject, u"du"_s)) return WordClassInSet(verb, german::DuForms() | german::IhrForms());
    if (WordIs(subject, u"wir"_s)) return WordClassInSet(verb, german::WirForms());
    if (WordInList(subject, u"<ihr><ihr1><ihr2><ihr5>"_tags)) return WordClassInSet(verb, german::IhrForms());
    // Any other subject is judged by its noun group, and the verb's number must go with the
    // matching case test.
    return (WordClassInSet(verb, german::ErForms()) && NounGroupCaseMatches(subject, u"1"_s, true, false)) ||
           (WordClassInSet(verb, german::SieForms()) && NounGroupCaseMatches(subject, u"5"_s, true, false));
}

bool TExpressionDe::VerbFormsSharePerson(int a, int b) {
    if (!IsValidIndex(a) || !IsValidIndex(b)) return false;
    // This extra set lets 100 and 115 match each other as infinitives, besides the six persons.
    static const TWordClassSet infinitives = DeClassSetOf({ClassDeInfinitive, ClassDeInfinitiveOrParticiple});
    for (const TWordClassSet* set :
         {&german::IchForms(), &german::DuForms(), &german::ErForms(), &german::WirForms(),
          &german::IhrForms(), &german::SieForms(), &infinitives})
        if (WordClassInSet(a, *set) && WordClassInSet(b, *set)) return true;
    return false;
}

// Finds text in the reference dictionary, then re-reads word i under the base form of the first
// reference whose class is in classes. When it returns false, the word has not been changed.
bool TExpressionDe::LookUpAsReferenceForm(const QString& text, int i, const TWordClassSet& classes,
                                          TWordClass wordClass, TWordClass meaningClass, int gender,
                                          const FeatureSet& features) {
    if (!IsValidIndex(i) || !Subset || !Subset->ReferenceDictionary || text.isEmpty()) return false;
    TExprWordDe* word = GetWords()->GetWord(i);
    QString searched = text;
    // Capitalises only when classes equals the whole noun set, so "haus" is searched as "Haus"; a
    // wider set that merely contains nouns leaves the text as it is.
    if (classes == german::NounClasses() && searched.front().isLower())
        searched[0] = searched.front().toUpper();
    TDictFindOptions request;
    InitFindOptionsFromSettings(SourceLanguage, searched, word->SentenceStart != 0, Settings(), false,
                                request);
    TTransReferenceDictionary* reference = Subset->ReferenceDictionary.get();
    if (!reference->Find(request) || !reference->References) return false;
    // Copying the references first keeps the loop below independent of the dictionary's result
    // list while LookUpWordAs runs.
    std::vector<TReference> found;
    for (int r = 0; r < reference->References->Count(); ++r)
        found.push_back(*reference->References->Items(r));
    for (const TReference& r : found) {
        if (!InSet(classes, r.WordClass)) continue;
        // The dictionary form without its homograph label.
        QString base = r.BaseForm;
        // A base form "X÷2" becomes "X". A mark at position 0 is left alone, so the cut cannot
        // empty the string.
        if (const qsizetype label = base.indexOf(u'\u00F7'); label > 0) base.truncate(label);
        LookUpWordAs(i, base, QString(), ClassNotSet);
        TMeanings& meanings = word->Meanings;
        // Counting down keeps the indexes still to be visited valid after a Delete.
        for (int m = meanings.GetCount() - 1; m >= 0; --m)
            if (!InSet(classes, meanings.GetItem(m).WordClass)) meanings.Delete(m);
        for (int m = 0; m < meanings.GetCount(); ++m) {
            TMeaning& meaning = meanings.GetItem(m);
            // The category is derived again with the class so that the two stay in step. A
            // meaningClass up to ClassNoOutput, or a gender of 0 or less, leaves the meaning's own
            // value.
            if (meaningClass > ClassNoOutput) {
                meaning.WordClass = meaningClass;
                meaning.Category =
                    CategoryOfClass(meaningClass, SourceLanguage);
            }
            if (gender > 0) meaning.Gender = gender;
        }
        TWordClass newClass = wordClass;
        // Without an explicit wordClass the word takes the class of its first remaining meaning,
        // which already reflects meaningClass.
        if (newClass <= ClassNoOutput && meanings.GetCount() > 0) newClass = meanings.GetItem(0).WordClass;
        if (newClass > ClassNoOutput) word->SetWordClass(newClass);
        word->IncludeFeatures(features);
        // The first matching reference decides, even if the filter left no meanings; later
        // references are not tried.
        return true;
    }
    return false;
}

} // namespace wf
