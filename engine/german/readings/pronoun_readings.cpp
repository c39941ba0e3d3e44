// Which pronoun German "sie", "Sie", "ihr" and "Ihr" stand for (she, they, polite you; her, their, your,
// you plural), chosen by the verb of their clause and by the subjects of the last sentences, with the
// gender, number and target codes the transfer needs; and the single-word readings chosen on the way
// (conditional "so", "es gibt", "selbst", "noch", "wo", "hinein", "ja").

#include "engine/german/expression.h"

#include "engine/german/common/sets.h"
#include "engine/german/common/verb_sets.h"
#include "engine/sentences/expressions.h"
#include "engine/sentences/sentence_state.h"
#include "foundation/language/language_table.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/text/text_lists.h"
#include "foundation/text/text_match.h"

namespace wf {

using namespace Qt::StringLiterals;
using namespace german;

namespace {

constexpr int PolishMasculinePerson = 0;
constexpr int PolishFeminine = 3;
constexpr int RecentSubjects = 5;

const TWordClassSet& AdjectiveErEs() {
    static const TWordClassSet set =
        DeClassSetOf({ClassDeAdjectiveEr, ClassDeAdjectiveEs, ClassDeComparativeOrErForm,
                      ClassDeComparativeEr, ClassDeComparativeEs, ClassDeSuperlativeEr, ClassDeSuperlativeEs,
                      ClassDePresentParticipleEr, ClassDePresentParticipleEs, ClassDePastParticipleEr,
                      ClassDePastParticipleEs, ClassDeZuParticipleEr, ClassDeZuParticipleEs});
    return set;
}

const TGroupKindSet& SubjectKinds() {
    static const TGroupKindSet set = GroupKindSetOf({KindSubject, KindSE, KindSD});
    return set;
}

bool hasTrailingDigit(const QString& s) {
    return !s.isEmpty() && s.back().isDigit();
}

} // namespace

// ---- shared by the passes below ----

bool TExpressionDe::RecentSubjectsAreThirdPerson(const QString& word) {
    if (!Owner) return false;
    TSentenceSubjects& subjects = Owner->Subjects;
    const int count = subjects.GetCount();
    if (count < RecentSubjects) return false;
    const QString pronouns =
        word == u"Ihr"_s ? u"<Sie><Ihr><ich><du><wir><ihr>"_s : u"<Sie><ich><du><wir><ihr>"_s;
    for (int k = count - 1; k >= count - RecentSubjects; --k) {
        const TSentenceSubject* s = subjects.GetItem(k);
        if (!s) return false;
        if (s->Text == u"Sie2"_s) continue;
        if (IsWordInTagList(WithoutHomographDigits(s->Text), pronouns, false, false)) return false;
        if (s->PersonNumber == 0 || s->PersonNumber == 3 || s->PersonNumber == 6) continue;
        return false;
    }
    return true;
}

namespace {

// The reading a pronoun stands for now: its numbered base form, else its text.
QString readingOf(TExprWordDe* w) {
    return hasTrailingDigit(w->BaseForm) ? w->BaseForm : w->Text;
}

} // namespace

void TExpressionDe::ChooseIhrReadings() {
    TExprWordsDe* words = GetWords();
    // "Ihr" opening a sentence is "her" or "their" only after a subject that can own it: a woman or people,
    // or things in the plural right before ("Die Preise steigen. Ihr Anstieg ..."). After things alone ("Die
    // Datei ist zu groß.") it is the reader's ("Ihr Konto ist gesperrt" your account).
    const auto recentOwnerOfIhr = [this] {
        if (!Owner) return false;
        TSentenceSubjects& subjects = Owner->Subjects;
        const int count = subjects.GetCount();
        for (int k = count - 1; k >= 0 && k >= count - RecentSubjects; --k) {
            const TSentenceSubject* s = subjects.GetItem(k);
            if (!s) continue;
            const bool person = s->Features.test(size_t(FeatPerson));
            if ((person && (s->Gender == GenderFeminine || s->Number == 2)) ||
                (s->Number == 2 && k == count - 1))
                return true;
        }
        return false;
    };
    // Gives word i the reading; the rule that chose it, when given, goes to the trace.
    const auto choose = [this, words](int i, const QString& reading, QStringView rule = {}) {
        if (!rule.isEmpty() && TracingRules())
            TraceRule(u"ChooseSieReadings", *this, i, rule.toString() + u": "_s + reading);
        if (!LookUpWordAs(i, reading, QString(), ClassNotSet)) words->GetWord(i)->BaseForm = reading;
    };
    // A noun with a masculine reading in the nominative, or a neuter one in the nominative or accusative:
    // the possessive before it is uninflected.
    const auto bareNoun = [this, words](int k) {
        if (!IsValidIndex(k) || !WordClassInSet(k, NounClasses())) return false;
        TExprWordDe* w = words->GetWord(k);
        for (int m = 0; m < w->Meanings.GetCount(); ++m) {
            const TMeaning& meaning = w->Meanings.GetItem(m);
            if (!InSet(german::NounClasses(), meaning.WordClass)) continue;
            const QString codes = DeclensionCodes(meaning.WordClass, meaning.Gender, w->Text);
            if (meaning.Gender == 1 && codes.contains(u'1')) return true;
            if (meaning.Gender == 3 && (codes.contains(u'1') || codes.contains(u'4'))) return true;
        }
        return false;
    };
    // The owner an inflected "Ihre" opening a sentence stands for, from the latest subject that can tell: the
    // speaker or the reader make it the reader's ("Wir haben ... Ihre Unterlagen sind vollständig" your
    // documents), people in the plural (or things just before) theirs ("Die Kinder spielen. Ihre Eltern ..."
    // their), a woman hers; with none of them among the recent subjects it is the reader's.
    const auto ownerOfOpeningIhre = [this]() -> QString {
        if (!Owner) return QString();
        TSentenceSubjects& subjects = Owner->Subjects;
        const int count = subjects.GetCount();
        for (int k = count - 1; k >= 0 && k >= count - RecentSubjects; --k) {
            const TSentenceSubject* s = subjects.GetItem(k);
            if (!s) continue;
            if (s->Text == u"Sie2"_s ||
                IsWordInTagList(WithoutHomographDigits(s->Text), u"<Sie><Ihr><ich><du><wir><ihr>"_tags, false,
                                false) ||
                (s->PersonNumber != 0 && s->PersonNumber != 3 && s->PersonNumber != 6))
                return QString();
            const bool person = s->Features.test(size_t(FeatPerson));
            if (s->Number == 2 && (person || k == count - 1)) return u"ihr302"_s;
            if (person && s->Gender == GenderFeminine) return u"ihr301"_s;
        }
        return QString();
    };
    for (int i = 0; i < words->GetCount(); ++i) {
        // An inflected "Ihre" opening a sentence before its noun: the reader's unless a woman or people
        // were spoken of just before.
        if (words->GetWord(i)->SentenceStart &&
            WordInList(i, u"<ihre><ihren><ihrem><ihrer><ihres>"_tags, true) &&
            (WordCategoryIs(i + 1, CatNoun) || WordCategoryIs(i + 1, CatAdjective))) {
            const QString owner = ownerOfOpeningIhre();
            choose(i, owner.isEmpty() ? u"Ihr9"_s : owner);
            continue;
        }
        // Only "ihr" and "Ihr" are read here: other words are passed over with one list look-up.
        if (!WordInList(i, u"<ihr><Ihr>"_tags)) continue;
        TExprWordDe* w = words->GetWord(i);
        const bool start = w->SentenceStart != 0;
        if (!WordIs(i, u"ihr"_s) && !(WordIs(i, u"Ihr"_s) && start)) {
            if (WordIs(i, u"Ihr"_s)) choose(i, u"Ihr9"_s);
            continue;
        }
        QString reading;
        if (bareNoun(i + 1)) {
            reading = u"ihr3"_s;
            if (IsInNounGroup(i + 1)) {
                if (IsOneWordGroup(i)) words->DeleteGroupOfWord(i);
                if (!IsWordInGroup(i)) words->GetWord(i + 1)->GetGroup()->SetFirst(i);
            }
        } else if (WordClassInSet(i + 1, AdjectiveErEs()) && (bareNoun(i + 2) || !WordClassInSet(i + 2, NounClasses()))) {
            reading = u"ihr7"_s;
        } else {
            const int v = FindClassWithFeatures(i, FiniteForms(), FeatureSet());
            QString caseCode;
            if (v < 0) {
                reading = u"ihr5"_s;
                caseCode = u"57"_s;
            } else if (WordClassInSet(
                           v, DeClassSetOf({ClassDePresentIhr, ClassDePastIhr, ClassDePastSubjunctiveIhr,
                                            ClassDePastSubjunctiveOnlyIhr}))) {
                reading = u"ihr1"_s;
                caseCode = u"5"_s;
            } else if (WordClassIs(v, ClassDeThirdOrIhr)) {
                reading = u"ihr0"_s;
                caseCode = u"57"_s;
            } else {
                reading = u"ihr4"_s;
            }
            if (!caseCode.isEmpty() && IsWordInGroup(i)) w->GetGroup()->CaseText = caseCode;
        }
        if (start && (reading == u"ihr3"_s || reading == u"ihr7"_s))
            reading = RecentSubjectsAreThirdPerson(u"Ihr"_s) && recentOwnerOfIhr() ? u"ihr7"_s : u"Ihr8"_s;
        choose(i, reading);
    }
}

void TExpressionDe::ChooseSieReadings() {
    TExprWordsDe* words = GetWords();
    // Gives word i the reading; the rule that chose it, when given, goes to the trace.
    const auto choose = [this, words](int i, const QString& reading, QStringView rule = {}) {
        if (!rule.isEmpty() && TracingRules())
            TraceRule(u"ChooseSieReadings", *this, i, rule.toString() + u": "_s + reading);
        if (!LookUpWordAs(i, reading, QString(), ClassNotSet)) words->GetWord(i)->BaseForm = reading;
    };
    const auto groupOf = [this, words](int i) -> TBaseExprGroup* {
        if (!IsWordInGroup(i)) words->AddGroup(i, GroupTypeNoun);
        return words->GetWord(i)->GetGroup();
    };
    const auto feminineSingular = [this, &groupOf](int i) {
        TBaseExprGroup* g = groupOf(i);
        g->Gender = GenderFeminine;
        g->Number = 1;
        if (TargetLanguage == LanguagePolish) g->TargetGender = PolishFeminine;
    };
    // A conditional clause opened by its verb, followed by "so": "Kommt er, so gehen wir."
    if (WordClassInSet(0, VerbForms())) {
        // The comma may close the first clause or open the next one.
        int comma = GetClauseLast(0);
        if (!WordIs(comma, u","_s)) ++comma;
        // Without "so" the main clause opens with its verb as well: "Ist der Akku leer, blinkt die Leuchte",
        // "Wurde die Tür nicht geschlossen, ertönt ein Signal" (not a request: "Drücken Sie ..., warten
        // Sie").
        const bool verbFirstMain =
            WordIs(comma, u","_s) && !SentenceEndContains(u"?"_s) && WordClassInSet(0, FiniteVerbClasses()) &&
            !IsPoliteImperative(0) &&
            // the unreal past has its own reading ("Hätten wir ..., wären wir ...")
            !WordInList(0,
                        u"<hätte><hätten><hättest><hättet><wäre><wären><wärest><wärst>"
                        u"<wäret><würde><würden>"_tags,
                        true) &&
            !IsPoliteImperative(comma + 1) && WordClassInSet(comma + 1, FiniteVerbClasses()) &&
            !WordInList(comma + 1, u"<sagt><sagte><fragt><fragte><meint><meinte>"_tags);
        if (WordIs(comma, u","_s) &&
            ((WordIs(comma + 1, u"so"_s) && WordClassInSet(comma + 2, VerbForms())) || verbFirstMain)) {
            if (WordIs(comma + 1, u"so"_s)) choose(comma + 1, u"so1"_s);
            if (words->InsertWord(0, u"wenn1"_s, QString(), false, false, true)) {
                LookUpWordAs(0, u"wenn1"_s, QString(), ClassNotSet);
                words->GetWord(0)->AddFeature(FeatClauseStart);
                // The clause is then an ordinary one of "wenn", its verb last ("wenn der Akku leer ist").
                if (verbFirstMain && !WordIs(comma + 2, u"so"_s)) {
                    words->MoveWord(1, comma, true, false);
                    MarkClauseStart(0, 2 /* a conjunction opens it */, false);
                }
            }
        }
    }
    // The branches below look for "sie", "Sie", the "es gibt" tokens, "selbst", "noch", "wo", "hinein" and
    // "ja" by the word's text and for "ihr5" and "ihr0" by its base form: a word whose text starts with none
    // of their first letters (in either case where a branch ignores it) and whose base form does not start
    // with "i" is none of them.
    const auto mayBeLookedFor = [](const TExprWordDe* w) {
        return (!w->Text.isEmpty() && textmatch::hasChar(u"sSegnwWhj", std::as_const(w->Text).front())) ||
               (!w->BaseForm.isEmpty() && std::as_const(w->BaseForm).front() == u'i');
    };
    for (int i = 0; i < words->GetCount(); ++i) {
        TExprWordDe* w = words->GetWord(i);
        if (!mayBeLookedFor(w)) continue;
        // The clause bounds, read by the branches that use them (nothing changes before they do).
        int c0 = -1, c1 = -1;
        if (WordIs(i, u"sie"_s) || WordIs(i, u"Sie"_s)) {
            const bool subject = GroupKindInSet(i, SubjectKinds());
            const bool object = GroupKindIs(i, KindObject);
            const int v = FindClassWithFeatures(i, FiniteForms(), FeatureSet());
            if (WordIs(i, u"sie"_s)) {
                if (subject && WordClassInSet(v, ThirdSingularForms())) {
                    feminineSingular(i);
                    choose(i, u"sie1"_s, u"subject of a singular verb");
                } else if (subject && WordClassInSet(v, ThirdPluralForms())) {
                    TBaseExprGroup* g = groupOf(i);
                    g->Gender = GenderFeminine;
                    g->Number = 2;
                    choose(i, u"sie2"_s, u"subject of a plural verb");
                } else if (subject) {
                    feminineSingular(i);
                    choose(i, u"sie5"_s, u"subject, the verb's number unknown");
                } else if (object) {
                    choose(i, u"sie554"_s, u"object");
                } else {
                    feminineSingular(i);
                    choose(i, u"sie551"_s, u"neither subject nor object");
                }
            } else if (w->SentenceStart) {
                if (subject && WordClassInSet(v, ThirdSingularForms())) {
                    feminineSingular(i);
                    choose(i, u"Sie1"_s, u"at the sentence's start, subject of a singular verb");
                } else if (subject && WordClassInSet(v, ThirdPluralForms())) {
                    TBaseExprGroup* g = groupOf(i);
                    g->Gender = GenderFeminine;
                    g->Number = 2;
                    if (TargetLanguage == LanguagePolish) g->TargetGender = PolishMasculinePerson;
                    choose(i, RecentSubjectsAreThirdPerson(u"Sie"_s) ? u"Sie2"_s : u"Sie3"_s,
                           u"at the sentence's start, subject of a plural verb (they or the form of address "
                           u"by the subjects before)");
                } else if (subject) {
                    TBaseExprGroup* g = groupOf(i);
                    g->Gender = GenderFeminine;
                    g->Number = 1;
                    if (TargetLanguage == LanguagePolish) g->TargetGender = PolishFeminine;
                    choose(i, u"Sie4"_s, u"at the sentence's start, subject, the verb's number unknown");
                } else if (object) {
                    choose(i, u"Sie6"_s, u"at the sentence's start, object");
                } else {
                    feminineSingular(i);
                    choose(i, u"Sie4"_s, u"at the sentence's start, neither subject nor object");
                }
            } else if (subject && WordClassInSet(v, ThirdSingularFormsNoSubjunctiveI())) {
                feminineSingular(i);
                choose(i, u"Sie11"_s, u"inside the sentence, subject of a singular verb");
                w = words->GetWord(i);
                w->AddDebugMarker(u"[SIE_ONA]"_s);
            } else {
                choose(i, u"Sie7"_s, u"inside the sentence: the form of address");
            }
        } else if (WordInList(i, u"<es gibt><es gab><gibt es><gab es>"_tags)) {
            GetClauseBounds(i, c0, c1);
            for (int k = c0; k <= c1; ++k)
                if (IsNounGroupFirst(k) && !IsInPrepositionalGroup(k)) {
                    const QString code = words->GetWord(k)->GetGroup()->CaseText;
                    if (code.contains(u'1') || code.contains(u'4') || code.contains(u'8'))
                        words->GetWord(k)->GetGroup()->SetKind(KindNoClauseRole);
                }
        } else if (BaseFormInList(i, u"<ihr5><ihr0>"_tags)) {
            GetClauseBounds(i, c0, c1);
            int v = -1;
            for (int k = c0; k <= c1 && v < 0; ++k)
                if (WordClassIs(k, ClassDeThirdOrIhr)) v = k;
            if (GroupKindIs(i, KindSubject) || GroupKindIs(i, KindM)) {
                if (v >= 0) {
                    words->GetWord(v)->SetWordClass(ClassDePresentIhr);
                    SetTenseFromVerbClass(v);
                }
                choose(i, u"ihr1"_s);
            } else {
                if (IsWordInGroup(i)) w->GetGroup()->SetKind(KindFirstObject);
                if (v >= 0) {
                    words->GetWord(v)->SetWordClass(ClassDeThirdSingularOnly);
                    SetTenseFromVerbClass(v);
                }
                choose(i, u"ihr2"_s);
            }
        } else if (WordIs(i, u"selbst"_s)) {
            if (WordIs(i - 1, u"sich"_s)) {
                choose(i, u"selbst1"_s);
                words->GetWord(i)->AddFeature(FeatGenderFromSubject);
                if (IsOneWordGroup(i) && IsInNounGroup(i - 1) && !InSameGroup(i, i - 1)) {
                    words->DeleteGroupOfWord(i);
                    words->GetWord(i - 1)->GetGroup()->SetLast(i);
                }
            } else {
                static const TWordClassSet participleLike = german::ParticipleLike6();
                static const TWordClassSet participleReadings =
                    ClassRanges({{ClassDeParticipleOrTForm, ClassDeParticipleOrTForm},
                                 {ClassDeParticipleOrIhr, ClassDeParticipleOrIhr},
                                 {ClassDeInfinitiveOrParticiple, ClassDeInfinitiveOrParticiple},
                                 {ClassDeParticipleOrPastPlural, ClassDeParticipleOrPastPlural},
                                 {ClassDeParticipleOrPastSubjunctive, ClassDeParticipleOrPastSubjunctive},
                                 {ClassDePastParticiple, ClassDePastParticipleEm}});
                const bool nextGrouped = IsInNounGroup(i + 1);
                const bool afterNoun = WordClassInSet(i - 1, NounClasses());
                if (nextGrouped && (WordClassInSet(i + 1, participleLike) ||
                                    (WordCategoryIs(i + 1, CatAdjective) &&
                                     words->GetWord(i + 1)->Meanings.HasClassInSet(participleReadings)))) {
                    choose(i, u"selbst5"_s);
                } else if (nextGrouped) {
                    choose(i, afterNoun ? u"selbst4"_s : u"selbst3"_s);
                } else if (afterNoun) {
                    choose(i, u"selbst2"_s);
                    if (IsWordInGroup(i - 1)) words->GetWord(i - 1)->GetGroup()->TargetCase = CaseNominative;
                    words->GetWord(i)->AddFeature(FeatGenderFromSubject);
                } else {
                    choose(i, u"selbst4"_s);
                }
                if (IsOneWordGroup(i)) words->GetWord(i)->AddFeature(FeatGenderFromSubject);
            }
        } else if (WordIs(i, u"noch"_s)) {
            GetClauseBounds(i, c0, c1);
            if (FindWordInRange(c0, i - 1, u"<weder>"_s) >= 0)
                choose(i, u"noch2"_s);
            else if (TargetLanguage == LanguageEnglish && (WordIs(i - 1, u"nicht"_s) || WordIs(i + 1, u"nicht"_s)))
                w->ReplaceTranslations(u"yet"_s, true);
        } else if (i == 0 && WordIs(i, u"wo"_s, true)) {
            const int v = FindClauseVerbComplement(i, FiniteForms(), -1, true);
            if (BaseFormIs(v, u"herkommen"_s)) choose(i, u"wo1"_s);
        } else if (WordIs(i, u"hinein"_s)) {
            if (w->ProducesOutput && IsClauseEnd(i) && IsInPrepositionalGroup(i - 1)) {
                const int p = GetGroupFirst(i - 1);
                if (BaseFormIs(p, u"in2"_s) || BaseFormIs(p - 1, u"in2"_s)) w->ProducesOutput = 0;
            }
        } else if (WordIs(i, u"ja"_s)) {
            // The nearest noun or verb group on either side.
            const auto nearest = [this](int from, int step) {
                for (int k = from; IsValidIndex(k); k += step)
                    if (IsInNounGroup(k)) return 0;
                    else if (WordClassInSet(k, VerbForms()) || IsInVerbGroup(k)) return WordClassInSet(k, VerbForms()) ? 1 : -1;
                return -1;
            };
            const int before = nearest(i - 1, -1), after = nearest(i + 1, 1);
            if ((before == 0 && after == 1) || (before == 1 && after == 0)) {
                choose(i, u"ja2"_s);
                words->GetWord(i)->ProducesOutput = 0;
            }
        }
    }
    for (int i = 0; i < words->GetCount(); ++i) {
        TExprWordDe* w = words->GetWord(i);
        if (IsWordInGroup(i) &&
            IsWordInTagList(readingOf(w), u"<wir><ihr><ihr1><ihr2><ihr5><sie2><Sie2><Sie3><Sie7><Sie8>"_tags, false, false))
            w->GetGroup()->Number = 2;
        if (!w->HasFeature(FeatEsGibt)) continue;
        const int last = GetClauseLast(i);
        int n = -1, o = -1;
        int k = i + 1;
        if (WordIs(k, u"es"_s)) ++k;
        for (; k <= last; ++k) {
            if (n < 0 && WordIs(k, u"nicht"_s)) n = k;
            if (o < 0 && IsNounGroupFirst(k) && !IsInPrepositionalGroup(k)) {
                const QString code = words->GetWord(k)->GetGroup()->CaseText;
                if (code.contains(u'4') || code.contains(u'8')) o = k;
            }
        }
        bool negative = false;
        if (o >= 0) {
            const QString code = words->GetWord(o)->GetGroup()->CaseText;
            if (!code.contains(u'4')) {
                w->TargetPersonNumber = 6;
                const bool present = WordInList(i, u"<es gibt><gibt es><gebe>"_tags);
                const bool past = WordInList(i, u"<es gab><gab es><gab>"_tags);
                if (TargetLanguage == LanguagePolish && present)
                    w->FixedRendering = u"są"_s;
                else if (TargetLanguage == LanguageEnglish && present)
                    w->FixedRendering = u"there are"_s;
                else if (TargetLanguage == LanguageEnglish && past)
                    w->FixedRendering = u"there were"_s;
            }
            const QString base = words->GetWord(o)->BaseForm.isEmpty() ? words->GetWord(o)->Text
                                                                         : words->GetWord(o)->BaseForm;
            negative = RemoveAnySuffix(base, u"e,es,em,en,er", false) == u"kein"_s || base == u"kein"_s;
        }
        if (n >= 0) {
            choose(n, u"nicht2"_s);
            words->GetWord(n)->ProducesOutput = 0;
            w->Negation1 = 1;
        } else if (negative) {
            w->Negation1 = 6;
            if (TargetLanguage == LanguagePolish) words->GetWord(o)->GetGroup()->TargetCase = CaseGenitive;
        }
        if ((n >= 0 || negative) && TargetLanguage == LanguagePolish) {
            if (WordInList(i, u"<es gibt><gibt es><gebe>"_tags)) w->FixedRendering = u"ma"_s;
            if (WordIs(i, u"gebe"_s)) {
                if (WordIs(i - 1, u"es"_s)) words->GetWord(i - 1)->ProducesOutput = 0;
                if (WordIs(i + 1, u"es"_s)) words->GetWord(i + 1)->ProducesOutput = 0;
            }
            if (o >= 0) words->GetWord(o)->GetGroup()->TargetCase = CaseGenitive;
        }
    }
}

void TExpressionDe::SetPronounGenders() {
    TExprWordsDe* words = GetWords();
    const TSettingsSnapshot& settings = Settings();
    bool omit = false;
    if (TargetLanguage == LanguagePolish || TargetLanguage == LanguageRussian)
        omit = settings.PlPomijajZaimkiOsoboweXxPl;
    else if (TargetLanguage == LanguageItalian)
        omit = settings.ItOmitPersonalPronounsXxIt;
    else if (TargetLanguage == LanguageSpanish)
        omit = settings.EsOmitPersonalPronounsXxEs;
    struct PoliteRow {
        const char16_t* rendering;
        int number, targetGender, targetPerson, targetNumber;
    };
    static const PoliteRow polite[] = {
        {u"Pan *01", 1, 0, 3, 1},     {u"Pani *2o", 1, 3, 3, 1},    {u"Panowie *40", 2, 0, 6, 2},
        {u"Panie *41", 2, 3, 6, 2},   {u"Państwo *40", 2, 0, 6, 2},
    };
    // English shares the Polish codes of a person's gender (0 masculine, 3 feminine): the subject's
    // gender then reaches "himself" and "his" of the verb phrase.
    const bool personCodes = TargetLanguage == LanguagePolish || TargetLanguage == LanguageEnglish;
    for (int i = 0; i < words->GetCount(); ++i) {
        TExprWordDe* w = words->GetWord(i);
        const QString reading = readingOf(w);
        const auto is = [&reading](const TTagList& list) { return IsWordInTagList(reading, list, false, false); };
        if (omit && WordInList(i, u"<ich><du><wir>"_tags) && GroupKindIs(i, KindSubject) &&
            !WordCategoryIs(i - 1, CatPreposition)) {
            const int v = FindClassWithFeatures(i, UnambiguousFinite(), FeatureSet());
            if (v >= 0 && VerbAgreesWithSubject(v, i)) w->ProducesOutput = 0;
        }
        if (!IsWordInGroup(i)) continue;
        TBaseExprGroup* g = w->GetGroup();
        if (is(u"<sie><Sie1><sie1><sie11><Sie4><sie5>"_tags)) {
            g->Gender = GenderFeminine;
            if (personCodes) g->TargetGender = PolishFeminine;
        } else if (is(u"<Ich><ich><du><Du><er><man><wir><ihr><ihr1><ihr2><ihr5>"_tags)) {
            // The speaker's gender is a setting; the capitalised "Ich" is left masculine.
            const bool female = w->Text == u"ich"_s && !settings.DeMaleSubject;
            g->Gender = female ? GenderFeminine : 1;
            if (personCodes) g->TargetGender = female ? PolishFeminine : PolishMasculinePerson;
        } else if (is(u"<Sie><Sie7><Sie8>"_tags) || (TargetLanguage == LanguageEnglish && is(u"<Sie3>"_tags))) {
            // "Sie3" (a sentence-initial "Sie" with a plural verb and no recent plural subject) reads
            // "you" in English: its verb and reflexive take the polite person ("You wash yourself").
            if (TargetLanguage == LanguageEnglish) {
                g->Number = 2;
                g->TargetNumber = 1;
                g->TargetPersonNumber = 2;
            } else if (TargetLanguage == LanguageFrench) {
                g->Number = 2;
                g->TargetNumber = 2;
                g->TargetPersonNumber = 5;
            } else if (TargetLanguage == LanguagePolish && settings.DePronounSie <= 4) {
                const PoliteRow& row = polite[settings.DePronounSie];
                w->ReplaceTranslations(QString::fromUtf16(row.rendering), true);
                g->Number = row.number;
                g->TargetGender = row.targetGender;
                g->TargetPersonNumber = row.targetPerson;
                g->TargetNumber = row.targetNumber;
            }
        }
    }
}

} // namespace wf
