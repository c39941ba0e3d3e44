// Who is the subject of each German clause and what pronouns refer to: clauses that share the previous
// clause's subject ("Er kam und sah"), nominative-or-accusative groups settled as subject or object,
// forms of address, "es gibt" in a tense or modal phrase, the gender and number of relative pronouns,
// the readings of "sie" objects and "ihr"/"ihre" possessives, and the impersonal "man".

#include "engine/german/expression.h"

#include "dictionary/grammar/case_form_mapping.h"
#include "engine/german/common/sets.h"
#include "engine/german/common/verb_sets.h"
#include "engine/sentences/sentence_state.h"
#include "foundation/language/language_table.h"

namespace wf {

using namespace Qt::StringLiterals;
using namespace german;

namespace {

// Forms whose person is taken from the previous clause's verb.
const TWordClassSet& PersonFromPreviousVerb() {
    static const TWordClassSet set =
        ClassRanges({{ClassDeFirstSingularOrSubjunctive, ClassDeFirstOrThirdSingular},
                     {ClassDeThirdSingular, ClassDeThirdSingular},
                     {ClassDePluralPresent, ClassDePluralPresent},
                     {ClassDePastSingular, ClassDePastSingular},
                     {ClassDePastPlural, ClassDePastPlural},
                     {ClassDePresentSubjunctiveOnlyPlural, ClassDePresentSubjunctiveOnlyPlural},
                     {ClassDePastSubjunctiveSingular, ClassDePastSubjunctiveSingular},
                     {ClassDePastSubjunctivePlural, ClassDePastSubjunctivePlural},
                     {ClassDePastSubjunctiveOnlySingular, ClassDePastSubjunctiveOnlySingular},
                     {ClassDePastSubjunctiveOnlyPlural, ClassDePresentSubjunctiveOnlySingular},
                     {ClassDePresentSubjunctiveOrImperative, ClassDePresentSubjunctiveOrImperative}});
    return set;
}

// The target gender of a thing (its, itself, which).
constexpr int TargetNeuter = 4;

const TTagList PronounSubjects{u"<ich><du><wir><ihr><ihr1><ihr2><ihr5>"};
const TTagList EsGebenModals{
    u"<soll><muß><muss><sollte><musste><mußte><darf><kann><konnte><müsste><müßte><müsse><könne>"};

} // namespace

bool TExpressionDe::RelativeAgreesWith(const QString& pronoun, int i) {
    if (!IsInNounGroup(i)) return false;
    const TBaseExprGroup* g = GetWords()->GetWord(i)->GetGroup();
    const bool m = g->Gender == GenderMasculine, f = g->Gender == GenderFeminine,
               n = g->Gender == GenderNeuter;
    const bool plural = g->Number == NumberPlural;
    const QString p = WithoutHomographDigits(pronoun);
    if (p == u"der"_s) return m || f || plural;
    if (p == u"die"_s) return f || plural;
    if (p == u"das"_s) return n;
    if (p == u"des"_s || p == u"dem"_s || p == u"dessen"_s) return m || n;
    if (p == u"den"_s) return m || plural;
    if (p == u"derer"_s || p == u"deren"_s) return f || plural;
    if (p == u"denen"_s) return plural;
    return false;
}

void TExpressionDe::LinkCoordinatedClauses() {
    TExprWordsDe* words = GetWords();
    for (int c0 = 0; IsValidIndex(c0); c0 = GetClauseLast(c0) + 1) {
        const int c1 = GetClauseLast(c0);
        const int s = FindClauseSubjectDe(c0, false, false);
        const int v = FindClassWithFeatures(c0, SubjectBoundForms(), FeatureSet());
        const int previousVerb = FindClassWithFeatures(c0 - 1, SubjectBoundForms(), FeatureSet());
        const auto takePerson = [&]() {
            if (WordClassInSet(v, PersonFromPreviousVerb()))
                words->GetWord(v)->PersonNumber = words->GetWord(previousVerb)->PersonNumber;
        };
        if (v >= 0 && WordInList(v - 1, u"<und><oder>"_tags) && !GroupKindIs(s, KindSubject)) {
            const int previousSubject = FindClauseSubjectDe(c0 - 1, s >= 0, true);
            if ((s < 0 || (v < s && GroupKindIs(s, KindSD))) && previousSubject >= 0 && previousVerb >= 0 &&
                VerbFormsSharePerson(v, previousVerb) && VerbAgreesWithSubject(v, previousSubject)) {
                if (s >= 0 && v < s) words->GetWord(s)->GetGroup()->SetKind(KindObject);
                words->GetWord(c0)->AddFeature(FeatSubjectFromPreviousClause);
                takePerson();
            }
        } else if (s >= 0 && v < 0) {
            int next = c1 + 1;
            while (WordIs(next, u","_s))
                ++next;
            if (BaseFormInList(next, RelativeReadings())) {
                const int r1 = GetClauseLast(next);
                if (WordClassInSet(r1, SubjectBoundForms()) && WordIs(r1 + 1, u","_s) &&
                    WordClassInSet(r1 + 2, SubjectBoundForms()))
                    words->GetWord(r1 + 1)->AddFeature(FeatSharedSubject);
            }
        }
        if (v >= 0 && s < 0 && !WordHasFeature(c0, FeatSubjectFromPreviousClause) &&
            !WordHasFeature(c0, FeatSharedSubject)) {
            const int previousSubject = FindClauseSubjectDe(c0 - 1, false, true);
            if (previousSubject >= 0 && previousVerb >= 0 && VerbFormsSharePerson(v, previousVerb) &&
                VerbAgreesWithSubject(v, previousSubject)) {
                words->GetWord(c0)->AddFeature(FeatSubjectFromPreviousClause);
                takePerson();
            }
        }
    }
}

void TExpressionDe::DecideSubjectOrObject() {
    TExprWordsDe* words = GetWords();
    // The trace names, at a group's first word, the rule that gave it its function (the first that fits).
    const auto fired = [&](int word, QStringView rule) {
        if (TracingRules()) TraceRule(u"DecideSubjectOrObject", *this, word, rule);
    };
    TGroupTypeSet nounGroups;
    nounGroups.set(GroupTypeNoun);
    for (int c0 = 0; IsValidIndex(c0); c0 = GetClauseLast(c0) + 1) {
        const int c1 = GetClauseLast(c0);
        int s = FindClauseSubjectDe(c0, true, true);
        const int v = FindClassWithFeatures(c0, FiniteForms(), FeatureSet());
        if (s >= 0 && v >= 0 && WordInList(s, PronounSubjects) && !VerbAgreesWithSubject(v, s)) s = -1;
        // "Was er sagt, ist wahr": "was" before a personal pronoun and the verb of its clause is the object.
        if (s >= 0 && v > s + 1 && WordIs(s, u"was"_s, true) && IsNounGroupFirst(s) &&
            IsNounGroupFirst(s + 1) && GetGroupLast(s + 1) == s + 1 &&
            WordInList(s + 1, u"<ich><du><er><wir><ihr><sie><es>"_tags, true) &&
            VerbAgreesWithSubject(v, s + 1)) {
            TBaseExprGroup* g = words->GetWord(s + 1)->GetGroup();
            g->SetKind(KindSubject);
            g->TargetCase = CaseNone;
            words->GetWord(s)->GetGroup()->SetKind(KindObject);
            fired(s + 1, u"'was' + personal pronoun + verb: the pronoun the subject, 'was' the object");
            s = s + 1;
        }
        // "Was machen Sie?": a "was" the verb does not agree with is the object of the group it agrees with.
        if (s >= 0 && v >= 0 && WordIs(s, u"was"_s, true) && IsNounGroupFirst(s) &&
            !VerbAgreesWithSubject(v, s)) {
            for (int i = c0; i <= c1; ++i) {
                if (i == s || !IsNounGroupFirst(i) || !GroupKindIs(i, KindSD) ||
                    !VerbAgreesWithSubject(v, GetNounGroupHead(i)))
                    continue;
                TBaseExprGroup* g = words->GetWord(i)->GetGroup();
                g->SetKind(KindSubject);
                g->TargetCase = CaseNone;
                words->GetWord(s)->GetGroup()->SetKind(KindObject);
                fired(
                    i,
                    u"'was' the verb does not agree with: the agreeing group the subject, 'was' the object");
                s = i;
                break;
            }
        }
        // "Was kostet das Buch?": in a question opened by "was" and its verb, the noun group after the verb
        // that can be a nominative and agrees with the verb is the subject and "was" the object ("What does
        // the book cost?"); the copulas keep "was" ("Was ist das Problem?").
        if (s >= 0 && s == c0 && v == s + 1 && WordIs(s, u"was"_s, true) && IsNounGroupFirst(s) &&
            GetGroupLast(s) == s && SentenceEndContains(u"?"_s) &&
            !BaseFormInList(v, u"<sein><sein1><werden><werden1><werden2><bleiben><heißen><geben>"_tags)) {
            for (int i = v + 1; i <= c1; ++i) {
                if (!IsNounGroupFirst(i)) continue;
                TBaseExprGroup* g = words->GetWord(i)->GetGroup();
                if (g->Kind != KindNoFunction && g->Kind != KindSD && g->Kind != KindObject) break;
                if (g->CaseText.contains(u'1') && VerbAgreesWithSubject(v, GetNounGroupHead(i))) {
                    g->SetKind(KindSubject);
                    g->TargetCase = CaseNone;
                    words->GetWord(s)->GetGroup()->SetKind(KindObject);
                    fired(i, u"'was' + verb opening a question: the nominative after the verb the subject");
                    s = i;
                }
                break;
            }
        }
        // "Wer den Schlüssel findet, bekommt eine Belohnung": the "wer" clause opening the sentence is the
        // subject of the clause whose finite verb follows its comma; a group there is the object.
        const bool werSubject = s < 0 && c0 > 0 && c0 == GetClauseLast(0) + 1 && WordIs(c0, u","_s) &&
                                WordClassInSet(c0 + 1, FiniteForms()) && WordIs(0, u"wer"_s, true) &&
                                WordHasFeature(0, FeatVerbFinalClauseStart);
        for (int i = c0; i <= c1; ++i) {
            if (!IsNounGroupFirst(i) || !GroupKindIs(i, KindSD)) continue;
            TBaseExprGroup* g = words->GetWord(i)->GetGroup();
            if (s < 0) {
                if (werSubject ||
                    WordHasAnyFeature(c0, FeatureSetOf({FeatSubjectFromPreviousClause, FeatSharedSubject}))) {
                    g->SetKind(KindObject);
                    fired(i, werSubject ? u"the opening 'wer' clause is the subject: the object"
                                        : u"the clause shares the previous clause's subject: the object");
                } else {
                    const int n = FindGroupByKind(i, nounGroups, GroupKindSetOf({KindSD}), false, true, true);
                    const FeatureSet dated = FeatureSetOf({FeatDate, FeatYear});
                    if (IsValidIndex(n) && n > i && WordHasAnyFeature(GetNounGroupHead(i), dated) &&
                        !WordHasAnyFeature(GetNounGroupHead(n), dated)) {
                        g->SetKind(KindObject);
                        words->GetWord(i)->AddDebugMarker(u"[GN_SD>D]"_s);
                        fired(i, u"a date before a group that is none: the object");
                    } else {
                        g->SetKind(KindSubject);
                        g->TargetCase = CaseNone;
                        s = i;
                        words->GetWord(i)->AddDebugMarker(u"[GN_SD>S]"_s);
                        fired(i, u"no subject yet: the first nominative-or-accusative group");
                    }
                }
            } else if (s < v && i < s && WordInList(g->Last + 1, u"<und><oder>"_tags) && s == g->Last + 2) {
                g->SetKind(KindSubject);
                fired(i, u"joined by 'und'/'oder' to the subject before the verb: a subject too");
            } else {
                g->SetKind(KindObject);
                fired(i, u"the clause has its subject: the object");
            }
            if (g->Kind != KindObject) continue;
            for (int k = g->First; k <= g->Last; ++k) {
                QString reading;
                if (BaseFormInList(k, u"<sie1><sie2><sie5>"_tags))
                    reading = u"sie554"_s;
                else if (BaseFormInList(k, u"<Sie1><Sie3><Sie4>"_tags))
                    reading = u"Sie6"_s;
                else if (BaseFormIs(k, u"Sie11"_s))
                    reading = u"Sie7"_s;
                if (!reading.isEmpty()) LookUpWordAs(k, reading, QString(), ClassNotSet);
            }
        }
    }
}

void TExpressionDe::MarkFormsOfAddress() {
    TExprWordsDe* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        if (WordInList(i, u"<Herr><Frau><Fräulein>"_tags) && WordIs(i - 1, u","_s)) {
            int e = GetGroupLast(i);
            if (IsNounGroupFirst(e + 1) && IsInBareNounGroup(e + 1)) e = GetGroupLast(e + 1);
            if (!IsClauseEnd(e)) continue;
            for (int k = i; k <= e; ++k) {
                if (!IsWordInGroup(k)) words->AddGroup(k, GroupTypeNoun);
                words->GetWord(k)->GetGroup()->SetKind(KindVocative);
            }
            i = e;
        } else if (IsNounGroupFirst(i) && GroupKindIs(i, KindObject) && WordIs(i - 1, u"Herr"_s)) {
            words->GetWord(i)->GetGroup()->SetKind(KindNoClauseRole);
        }
    }
}

void TExpressionDe::RenderEsGeben() {
    TExprWordsDe* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        if (!WordIs(i, u"es"_s)) continue;
        const bool subject = GroupKindIs(i, KindSubject);
        int g = -1;
        if (WordInList(i - 1, u"<wird><hat><hatte>"_tags) || WordInList(i + 1, u"<wird><hat><hatte>"_tags) ||
            (subject && WordInList(i - 1, EsGebenModals)))
            g = FindClauseVerbComplement(i, FiniteForms(), -1, true);
        else if (subject && WordIs(i + 1, u"geben"_s) && WordInList(i + 2, EsGebenModals))
            g = i + 1;
        if (!BaseFormIs(g, u"geben"_s)) continue;
        if (TargetLanguage == LanguagePolish)
            words->GetWord(g)->ReplaceTranslations(u"być *8"_s, true);
        else if (TargetLanguage == LanguageEnglish)
            words->GetWord(g)->ReplaceTranslations(u"be"_s, true);
    }
}

void TExpressionDe::LinkRelativePronouns() {
    TExprWordsDe* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        if (!BaseFormInList(i, u"<der4><deren1><dessen1><denen1><derer1>"_tags) || !IsWordInGroup(i)) continue;
        const QString pronoun = words->GetWord(i)->Text;
        int a = GetGroupFirst(i) - 1;
        while (IsValidIndex(a) && !IsInNounGroup(a))
            --a;
        if (!IsValidIndex(a)) continue;
        const bool nearest = RelativeAgreesWith(pronoun, a);
        if (!nearest) {
            a = GetGroupFirst(a) - 1;
            while (IsValidIndex(a) && !IsInNounGroup(a))
                --a;
            if (!IsValidIndex(a) || !RelativeAgreesWith(pronoun, a)) continue;
        }
        TBaseExprGroup* own = words->GetWord(i)->GetGroup();
        const TBaseExprGroup* antecedent = words->GetWord(a)->GetGroup();
        own->Gender = antecedent->Gender;
        own->TargetGender = antecedent->TargetGender;
        if (nearest) own->IncludeFlag(GFlagChainGender1);
        if (!(WordIs(i, u"die"_s) && own->Kind == KindSubject)) own->Number = antecedent->Number;
    }
}

void TExpressionDe::ChooseSieIhrReadings() {
    TExprWordsDe* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        QString reading;
        if (BaseFormIs(i, u"sie554"_s)) {
            const int a = FindClauseSubjectDe(GetClauseFirst(i) - 1, false, true);
            const TBaseExprGroup* g = IsValidIndex(a) ? words->GetWord(a)->GetGroup() : nullptr;
            if (!g)
                reading = u"sie503"_s;
            else if (g->Gender == GenderFeminine && g->Number == NumberSingular)
                reading = u"sie501"_s;
            else if (g->Number == NumberPlural)
                reading = u"sie502"_s;
            else
                reading = u"sie503"_s;
        } else if ((BaseFormIs(i, u"ihr3"_s) || WordIs(i, u"ihre"_s)) &&
                   !GroupKindInSet(i, GroupKindSetOf({KindSubject, KindSE, KindSD}))) {
            int a = FindClauseSubjectDe(i, false, true);
            if (a < 0) a = FindClauseSubjectDe(GetClauseFirst(i) - 1, false, true);
            const TBaseExprGroup* g = IsValidIndex(a) ? words->GetWord(a)->GetGroup() : nullptr;
            if (!g)
                reading = u"ihr303"_s;
            else if (g->Gender == GenderFeminine &&
                     (g->Number == NumberSingular || (g->Number == 0 && !NounGroupCaseIn(a, u"5"_s, false))))
                reading = u"ihr301"_s;
            else if (g->Number == NumberPlural)
                reading = u"ihr302"_s;
            else if (g->Number < 0 || g->Number > NumberPlural)
                reading = u"ihr303"_s;
            else
                reading = u"ihr301"_s;
        }
        if (!reading.isEmpty()) LookUpWordAs(i, reading, QString(), ClassNotSet);
    }
    RenderThingPronouns();
}

// Whether the noun group at word a names a thing rather than a person or an animal: its head is a common
// noun listed under no person, profession or animal category (nor is its last part, "Verkehrsminister"
// by "Minister", or the masculine of a feminine in -in), no noun declined like an adjective ("der
// Angeklagte"), no name of a person; a proper name only as a country, city or company.
bool TExpressionDe::NamesThing(int a) {
    if (!IsInNounGroup(a)) return false;
    const int head = GetNounGroupHead(a);
    if (!IsValidIndex(head) || !WordCategoryIs(head, CatNoun)) return false;
    if (WordHasFeature(head, FeatPerson) || WordHasFeature(head, FeatFirstName) ||
        WordHasFeature(head, FeatLastName) || WordHasFeature(head, FeatTitle))
        return false;
    if (WordHasFeature(head, FeatProperName))
        return BaseFormInKnownCategory(head, KnownCountry) || BaseFormInKnownCategory(head, KnownCity) ||
               BaseFormInKnownCategory(head, KnownCompany);
    if (IsNominalizedNounClass(GetWords()->GetWord(head)->WordClass)) return false;
    if (BaseFormInKnownCategory(head, KnownHuman) || WordInKnownCategory(head, KnownHuman)) return false;
    for (const QString& category : {u"profession$"_s, u"animal$"_s})
        if (BaseFormInCategory(head, category)) return false;
    return !TextNamesPerson(GetWords()->GetWord(head)->Text);
}

bool TExpressionDe::TextNamesPerson(const QString& noun) {
    static const QString categories[] = {u"profession$"_s, u"animal$"_s, u"human$"_s};
    // The noun, its singular by the plural endings, the masculine of a feminine in -in ("Lehrerinnen",
    // "Lehrerin"), and the last part of a compound ("Verkehrsminister" by "Minister"), each tried as a word.
    QList<QString> forms{noun};
    for (const QStringView ending : {u"nen", u"en", u"n", u"er", u"e", u"s"})
        if (noun.size() > ending.size() + 2 && noun.endsWith(ending))
            forms.append(noun.chopped(ending.size()));
    for (qsizetype f = 0, n = forms.size(); f < n; ++f)
        if (forms.at(f).endsWith(u"in"_s) && forms.at(f).size() > 5) forms.append(forms.at(f).chopped(2));
    for (const QString& form : forms)
        for (qsizetype k = 0; k + 3 <= form.size(); ++k) {
            if (k > 0 && !form.at(k - 1).isLower()) continue;
            QString part = form.mid(k);
            part[0] = part.at(0).toUpper();
            for (const QString& category : categories)
                if (TextInCategory(part, category)) return true;
        }
    return false;
}

// A third-person pronoun or possessive that refers to a thing is "it" and "its" in English: "Der Konzern
// schließt sein Werk" the group closes its plant, "Die Firma hat ihren Sitz in Ulm" the company has its
// seat in Ulm, "Ich suche den Schlüssel, aber ich finde ihn nicht" I cannot find it. A possessive refers
// to its clause's subject, "er" and "sie" as subjects to the subject of the clause before, "ihn", "ihm"
// and an object "sie" to the nearest noun before them of their gender in the singular.
void TExpressionDe::RenderThingPronouns() {
    if (TargetLanguage != LanguageEnglish) return;
    TExprWordsDe* words = GetWords();
    const auto singularOf = [&](int a, int gender) {
        const TBaseExprGroup* g =
            IsValidIndex(a) && IsInNounGroup(a) ? words->GetWord(a)->GetGroup() : nullptr;
        return g && g->Gender == gender && g->Number != NumberPlural;
    };
    const auto nounAntecedent = [&](int a) {
        return IsValidIndex(a) && !WordCategoryIs(GetNounGroupHead(a), CatPronoun);
    };
    for (int i = 0; i < words->GetCount(); ++i) {
        if (!IsWordInGroup(i)) continue;
        const TBaseExprGroup* own = words->GetWord(i)->GetGroup();
        const bool subject = own->Kind == KindSubject;
        if (BaseFormIs(i, u"sein2"_s) || BaseFormIs(i, u"ihr301"_s)) {
            if (subject && GetGroupFirst(i) == i) continue;
            const int gender = BaseFormIs(i, u"sein2"_s) ? 0 : GenderFeminine;
            const int a = FindClauseSubjectDe(i, false, true);
            if (!nounAntecedent(a) || (gender && !singularOf(a, gender)) || !NamesThing(a)) continue;
            // The English possessive takes its owner's gender: a thing's is the neuter.
            TExprWordDe* w = words->GetWord(i);
            w->ReplaceTranslations(u"its"_s, true);
            w->RuleValue8 = TargetNeuter;
            continue;
        }
        if (!IsOneWordNounGroup(i)) continue;
        int gender = 0;
        if (WordInList(i, u"<er><ihn><ihm>"_tags, true))
            gender = GenderMasculine;
        else if (BaseFormInList(i, u"<sie1><sie5><sie11><sie501><sie551>"_tags))
            gender = GenderFeminine;
        if (!gender) continue;
        int a = -1;
        if (subject) {
            a = FindClauseSubjectDe(GetClauseFirst(i) - 1, false, true);
        } else {
            for (int k = GetGroupFirst(i) - 1; k >= 0 && a < 0; --k)
                if (IsInNounGroup(k) && GetNounGroupHead(k) == k && nounAntecedent(k) &&
                    singularOf(k, gender))
                    a = k;
        }
        if (!nounAntecedent(a) || !singularOf(a, gender) || !NamesThing(a)) continue;
        words->GetWord(i)->ReplaceTranslations(u"it"_s, true);
    }
}

// "man" is you in English, of what anyone does or may do ("Hier darf man nicht rauchen" you may not smoke
// here, "Am Kiosk bekommt man Zeitungen" you get newspapers at the kiosk); of something done once in the
// past or reported it is they ("Man hat mir gesagt" they told me, "erklärte, man habe ..." they had).
void TExpressionDe::renderManForEnglish(int man, int clauseStart) {
    TExprWordsDe* words = GetWords();
    bool past = false;
    for (int k = clauseStart; IsValidIndex(k) && k <= GetClauseLast(clauseStart); ++k) {
        if (!WordClassInSet(k, VerbForms()) && !WordClassInSet(k, german::PlainOrPassiveParticiples()))
            continue;
        const int form = words->GetWord(k)->FormCode;
        if (WordHasFeature(k, FeatPerfTense) || form == TensePerfect || form == TensePluperfect || form == TenseSubjunctivePresent ||
            form == TenseSubjunctivePerfect || (form == TensePast && !WordHasFeature(k, FeatGermanModal)))
            past = true;
    }
    TExprWordDe* word = words->GetWord(man);
    TBaseExprGroup* group = word->GetGroup();
    word->ReplaceTranslations(past ? u"they"_s : u"you"_s, true);
    group->Number = 2;
    group->TargetNumber = past ? 2 : 1;
    group->TargetPersonNumber = past ? 6 : 2;
}

void TExpressionDe::MarkImpersonalMan() {
    TExprWordsDe* words = GetWords();
    for (int c0 = 0; IsValidIndex(c0); c0 = GetClauseLast(c0) + 1) {
        const int s = FindClauseSubjectDe(c0, true, true);
        const int v = FindClassWithFeatures(c0, VerbForms(), FeatureSet());
        if (!WordIs(s, u"man"_s) || v < 0 || words->GetWord(v)->PersonNumber != 3) continue;
        if (TargetLanguage == LanguagePolish) {
            TExprWordDe* verb = words->GetWord(v);
            const int mapped = MapCaseCodePolishGerman(verb->GetGroup()->VerbForm, verb->FormCode);
            if (mapped < 1 || mapped > 4) continue;
        }
        words->GetWord(v)->AddFeature(FeatImpersonalVerb);
        if (TargetLanguage == LanguageEnglish && IsInNounGroup(s)) renderManForEnglish(s, c0);
        if (TargetLanguage == LanguagePolish || TargetLanguage == LanguageFrench ||
            TargetLanguage == LanguageItalian || TargetLanguage == LanguageSpanish)
            words->GetWord(s)->ProducesOutput = 0;
    }
}

} // namespace wf
