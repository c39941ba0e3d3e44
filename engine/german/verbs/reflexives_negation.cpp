// Decisions about the clause's verb once the noun groups have their kinds: how zu-infinitives after
// sein/haben/bleiben are used, which verb a reflexive pronoun belongs to, the person of verb forms that
// are singular or plural by their subject, the intransitive reading of a verb without an object, which
// verb a negation word negates, and a few word-specific readings ("gehört", "aber", "es heißt" ...).

#include "engine/german/expression.h"

#include "engine/german/common/sets.h"
#include "engine/german/common/verb_sets.h"
#include "foundation/language/language_table.h"
#include "foundation/text/letter_classes.h"

namespace wf {

using namespace Qt::StringLiterals;
using namespace german;

namespace {

// The negation words. "nirdgends" is a misspelling kept as it was found in older word lists; the
// correct "nirgends" follows it.
const TTagList NegationWords{
    u"<nicht><niemand><niemandem><niemanden><nichts><kein><keines><keinem><keinen><keiner><keine><nie>"
    u"<niemals><nirdgends><nirgends><nirgendwo><nirgendwohin><nimmermehr><nicht2><keineswegs><auch nicht>"};
// Both the backward scan for "nicht mehr" and the distance check for "gehört" step over these
// words, so a word added here widens both searches.
const TTagList PronounList{
    u"<Ich><ich><du><Du><er><man><wir><ihr><ihr1><ihr2><ihr5><sie2><Sie3><Sie2><Sie3><Sie><Sie7><Sie8>"
    u"<sie><Sie1><sie1><sie11><Sie4><sie5><mir><mich><dir><dich><ihm><ihn><uns><euch><ihnen><Ihnen><sich>"};
// The union of the two case lists below. It decides which words MarkReflexivePronouns looks at, so
// a pronoun added to a case list must be added here as well.
const TTagList ReflexivePronouns{u"<sich><mir><mich><dir><dich><uns><euch>"};
// "sich", "uns" and "euch" stand in both case lists because their form does not show the case;
// MarkReflexiveVerb tries the accusative first for them and the dative if that finds nothing.
const TTagList AccusativeReflexives{u"<sich><mich><dich><uns><euch>"};
const TTagList DativeReflexives{u"<sich><mir><dir><uns><euch>"};
const TTagList ThirdPersonSubjects{u"<er><sie><es><Sie><sie2><Sie3><sie><Sie1><sie1><sie11><Sie4><sie5>"};
const TTagList Modals{u"<können><sollen><wollen><mögen><müssen><dürfen>"};

// Finite classes without the zu-infinitive 115.
const TWordClassSet& FiniteClasses() {
    // Built on the first call and then shared by reference, so the set operation does not run
    // again for each word tested.
    static const TWordClassSet set = FiniteForms() & ~DeClassSetOf({ClassDeInfinitiveOrParticiple});
    return set;
}

// A meaning keeps its flags in two feature sets, and a flag in either one counts.
bool meaningHasFlag(const TMeaning& m, int flag) {
    return InSet(m.Features, flag) || InSet(m.Features2, flag);
}

} // namespace

// Sorts the zu-infinitives into two uses. For Polish, one that depends on sein, haben or bleiben
// and has no um, ohne or statt in front gets its own word class and dictionary entry option; the
// others are marked as ordinary verb readings for the transfer.
void TExpressionDe::MarkZuInfinitiveUses() {
    TExprWordsDe* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        if (!WordClassIs(i, ClassDeOneWordZuInfinitive) && !WordClassIs(i, ClassDeInfinitiveWithZu)) continue;
        const int v = FindClassWithFeatures(i, FiniteClasses(), FeatureSet());
        // The scan to the left ends at the nearest introducing word, clause start or finite verb.
        // The introducing word is tested first, so an "um" that itself opens the clause is still
        // found, while one beyond a finite verb is not. Without any stop, u ends at -1.
        int u = i - 1;
        while (u >= 0 && !BaseFormInList(u, u"<um2><ohne2><statt4>"_tags) && !WordHasFeature(u, FeatClauseStart) &&
               !WordClassInSet(u, FiniteClasses()))
            --u;
        TExprWordDe* word = words->GetWord(i);
        // The governing verb may stand anywhere before the infinitive ("Das ist zu machen") or
        // directly behind it ("dass es zu machen ist"). A verb further to the right is not
        // accepted.
        if (TargetLanguage == LanguagePolish && v >= 0 &&
            BaseFormInList(v, u"<sein><sein1><haben><bleiben>"_tags) && (v == i + 1 || v < i) &&
            !BaseFormInList(u, u"<um2><ohne2><statt4>"_tags)) {
            word->SetWordClass(ClassDePolishInfinitiveUse);
            word->AddFeature(FeatPerfectiveOfPair);
            word->IncludeEntryOption(EntryOptionPolishInfinitiveUse);
        } else {
            word->AddFeature(FeatGermanVerbReadingForTransfer);
            // An existing form code is kept; the zu-infinitive tense fills in only where nothing
            // has been set.
            if (word->FormCode == 0) word->FormCode = TenseZuInfinitive;
        }
    }
}

// ---- MarkReflexivePronouns ----

namespace {

// The English form of a reflexive pronoun whose verb reads without it: the person's own form for the
// accusative ("mich" myself, "sich" with "er" himself), nothing for a dative of interest ("Nimm dir ein
// Stück" take a piece), never the dictionary's citation "oneself".
void renderEnglishReflexive(TExpressionDe& s, int a, int b, bool dative = false) {
    TExprWordDe* pronoun = s.GetWords()->GetWord(a);
    static const QStringList forms = {u"mich=myself"_s, u"dich=yourself"_s, u"uns=ourselves"_s,
                                      u"euch=yourselves"_s};
    static const QStringList dativeForms = {u"mir=myself"_s, u"dir=yourself"_s, u"uns=ourselves"_s,
                                            u"euch=yourselves"_s};
    // Lower case lets a pronoun at the start of a sentence match the tables as well.
    const QString text = LowerText(pronoun->Text, LanguageGerman);
    QString english;
    // Each entry is split at the equals sign: "mich=myself" gives the key "mich" and the rendering
    // "myself". The two tables differ in their first two keys, so "mir" finds nothing in the
    // accusative table and stays empty unless dative is set.
    for (const QString& pair : dative ? dativeForms : forms)
        if (pair.section(u'=', 0, 0) == text) english = pair.section(u'=', 1);
    // "sich" does not show its person, so the subject and the verb's person decide. "sie" gives
    // "herself" only with person 3, because with person 6 it is the plural and becomes
    // "themselves". A noun subject with a singular verb matches none of the cases and leaves the
    // text empty.
    if (text == u"sich"_s) {
        const int subject = s.FindClauseSubjectDe(b, false, true);
        if (s.WordIs(subject, u"er"_s, true)) english = u"himself"_s;
        else if (s.WordIs(subject, u"es"_s, true)) english = u"itself"_s;
        else if (s.WordIs(subject, u"sie"_s) && s.GetWords()->GetWord(b)->PersonNumber == 3) english = u"herself"_s;
        else if (s.GetWords()->GetWord(b)->PersonNumber == 6) english = u"themselves"_s;
    }
    if (english.isEmpty()) {
        // Any rendering fixed earlier is cleared together with the output, so the silent pronoun
        // keeps no text behind it.
        pronoun->ProducesOutput = 0;
        pronoun->FixedRendering.clear();
    } else {
        pronoun->FixedRendering = english;
    }
}

// Whether the dative reflexive at a is the one the action of the verb at e is done for, written in
// English as the reflexive before the object: "Ich habe mir ein Buch gekauft" I bought myself a book. Verbs
// of getting or making a thing only, with a thing as their object behind the pronoun.
bool isBenefactiveReflexive(TExpressionDe& s, int a, int e) {
    static const TTagList benefactive{u"<kaufen><bestellen><besorgen><kochen><backen><mieten><leihen>"
                                      u"<ausleihen><zubereiten><bauen><kaufen1>"};
    // The cheap tests come first: English target, a pronoun that can be dative, and a verb of the
    // list. The verb tested is the one carrying the meaning, not the auxiliary or modal.
    if (s.TargetLanguage != LanguageEnglish || !s.WordInList(a, DativeReflexives) ||
        !s.BaseFormInList(e, benefactive))
        return false;
    int first = -1, last = -1;
    s.GetClauseBounds(a, first, last);
    // In "Ich kaufe mir ein Buch" the pronoun is at 2 and the group "ein Buch" starts at 3 with a
    // noun as head, so the answer is true. In "Ich kaufe es mir" no group follows and the answer
    // is false. A noun inside a prepositional group does not count as the thing obtained.
    for (int k = a + 1; k <= last; ++k)
        if (s.IsNounGroupFirst(k) && !s.IsInPrepositionalGroup(k) &&
            s.WordCategoryIs(s.GetNounGroupHead(k), CatNoun))
            return true;
    return false;
}

} // namespace

// Tries to attach the pronoun at a to the verb form at b. It checks the agreement in person, finds
// the word that carries the verb's meaning, looks there for a reflexive meaning and then settles
// what the pronoun writes. A false result tells MarkReflexivePronouns to try its next candidate.
bool TExpressionDe::MarkReflexiveVerb(int a, int b) {
    if (!IsValidIndex(a) || !IsValidIndex(b)) return false;
    TExprWordsDe* words = GetWords();
    TExprWordDe* verb = words->GetWord(b);
    const bool bOpens = b == 0 || WordHasFeature(b, FeatClauseStart);
    // A form such as "setzt" can be third person singular or belong to "ihr". In "Setzt euch" it
    // opens the clause before "euch", which settles it as person 5. This must happen before the
    // person is read below, or the agreement test would refuse the pair.
    if (WordIs(a, u"euch"_s) && bOpens &&
        WordClassInSet(b, DeClassSetOf({ClassDeTForm, ClassDeParticipleOrTForm, ClassDeThirdOrIhr,
                                        ClassDeParticipleOrIhr})))
        verb->PersonNumber = 5;
    const int person = verb->PersonNumber;
    // A zu-infinitive has no person of its own: its reflexive agrees with the subject of the clause it
    // depends on ("Ich habe keine Lust, mich zu streiten" to argue).
    const bool personless =
        person == 0 && WordClassInSet(b, DeClassSetOf({ClassDeInfinitiveWithZu, ClassDeOneWordZuInfinitive}));
    // Persons run from 1 to 3 in the singular and 4 to 6 in the plural. "Ich sehe dich" pairs
    // "dich" with person 1, so it fails and "dich" remains an ordinary object. "sich" is accepted
    // with whatever person the verb has.
    const bool agrees = WordIs(a, u"sich"_s) || personless ||
                        (WordInList(a, u"<mir><mich>"_tags) && person == 1) ||
                        (WordInList(a, u"<dir><dich>"_tags) && person == 2) ||
                        (WordIs(a, u"uns"_s) && person == 4) || (WordIs(a, u"euch"_s) && person == 5);
    if (!agrees) return false;
    int e = b;
    // With a modal the reflexive belongs to the infinitive: in "Ich muss mich beeilen" the
    // agreement is checked on "muss", but the meaning is sought on "beeilen". If the complement is
    // no infinitive, the modal itself stays the carrier.
    if (BaseFormInList(b, Modals)) {
        const int c = FindClauseVerbComplement(b, FiniteForms(), -1, true);
        if (c >= 0 && c != b && WordClassInSet(c, german::AnyInfinitives())) e = c;
    } else if (WordHasFeature(b, FeatPerfOper)) {
        // The auxiliary of a composite tense: the reflexive belongs to the participle ("Ich habe mir Sorgen
        // gemacht", "Er hat sich Mühe gegeben").
        int first = -1, last = -1;
        GetClauseBounds(b, first, last);
        // While e equals b nothing has been found, so the loop ends at the first participle behind
        // the auxiliary. Without one the auxiliary stays the carrier.
        for (int k = b + 1; k <= last && e == b; ++k)
            if (WordHasFeature(k, FeatPerfTense) && WordCategoryIs(k, CatVerb)) e = k;
    } else if (BaseFormInList(b, u"<versuchen><brauchen>"_tags)) {
        // The zu-infinitive is looked for directly before the verb, behind it, and behind the
        // pronoun. In "Ich versuche mich zu konzentrieren" the verb is at 1 and the pronoun at 2,
        // so the first two places fail and the third finds "zu" at 3 and the infinitive at 4.
        if (WordClassIs(b - 1, ClassDeInfinitiveWithZu))
            e = b - 1;
        else if (WordIs(b + 1, u"zu"_s) && WordClassIs(b + 2, ClassDeInfinitiveWithZu))
            e = b + 2;
        else if (WordIs(a + 1, u"zu"_s) && WordClassIs(a + 2, ClassDeInfinitiveWithZu))
            e = a + 2;
    }
    TExprWordDe* carrier = words->GetWord(e);
    TMeanings& meanings = carrier->Meanings;
    int found = -1;
    TFeature feature = FeatReflexiveVerb;
    // The two searches use different flags and leave different features on the verb. "mich" can
    // only pass the first search and "mir" only the second; "sich" reaches the second when the
    // first found no meaning.
    if (WordInList(a, AccusativeReflexives))
        for (int m = 0; m < meanings.GetCount() && found < 0; ++m)
            if (meaningHasFlag(meanings.GetItem(m), MeaningFlagReflexive)) {
                found = m;
                feature = FeatReflexiveVerb;
            }
    if (found < 0 && WordInList(a, DativeReflexives))
        for (int m = 0; m < meanings.GetCount() && found < 0; ++m)
            if (meaningHasFlag(meanings.GetItem(m), MeaningFlagReflexiveBigR)) {
                found = m;
                feature = FeatGermanReflexiveBigR;
            }
    // A reflexive meaning that is already first needs no selection. A later one is selected only
    // if its priority equals that of the first and it does not come from a user dictionary;
    // otherwise the present order stands and the meaning is not taken.
    bool taken = found == 0;
    if (found > 0) {
        const TMeaning& chosen = meanings.GetItem(found);
        const bool user = chosen.DictionaryKind == DictKindUser;
        const int priority = chosen.Priority;
        if (!user && priority == meanings.GetItem(0).Priority) {
            carrier->SelectMeaning(found, true);
            taken = true;
        }
    }
    TExprWordDe* pronoun = words->GetWord(a);
    if (isBenefactiveReflexive(*this, a, e)) {
        if (taken) carrier->AddFeature(feature);
        renderEnglishReflexive(*this, a, b, true);
        if (pronoun->ProducesOutput) pronoun->AddFeature(FeatTranslationSetByRule);
        return true;
    }
    // The chosen meaning already includes the reflexive, so a written pronoun would say it twice.
    if (taken) {
        carrier->AddFeature(feature);
        pronoun->SetWordClass(ClassNoOutput);
        pronoun->ProducesOutput = 0;
        return true;
    }
    // No reflexive meaning was taken, but the verb has a marked one, so the pronoun still belongs
    // to it. Polish writes its own reflexive word, English the person's form or nothing; for other
    // targets the pronoun is left unchanged and the attachment is still reported.
    if (meanings.FindMarked() >= 0) {
        if (TargetLanguage == LanguagePolish)
            pronoun->FixedRendering = u"się"_s;
        else if (TargetLanguage == LanguageEnglish)
            renderEnglishReflexive(*this, a, b);
        return true;
    }
    return false;
}

// Offers each reflexive pronoun to candidate verbs at four places in turn and stops at the first
// one that accepts it. The features this leaves on a verb keep ChooseIntransitiveReading away from
// it, so they must be set before that method runs.
void TExpressionDe::MarkReflexivePronouns() {
    TExprWordsDe* words = GetWords();
    static const TWordClassSet afterPronoun =
        ClassRanges({{ClassDePresentParticiple, ClassDeLastPresentParticipleClass},
                     {ClassDeZuParticiple, ClassDeLastZuParticipleClass}});
    static const TWordClassSet verbLike = ClassRanges({{ClassDeDependentInfinitive, ClassDeInfinitiveWithZu},
                                                       {ClassDePastParticiple, ClassDePastParticiple}});
    const auto opens = [this](int k) { return k == 0 || WordHasFeature(k, FeatClauseStart); };
    for (int i = 0; i < words->GetCount(); ++i) {
        // A pronoun behind a preposition ("für mich") is governed by the preposition, not by a
        // verb.
        if (!WordInList(i, ReflexivePronouns) || WordCategoryIs(i - 1, CatPreposition)) continue;
        int first = -1, last = -1;
        GetClauseBounds(i, first, last);
        bool attached = false;
        // 1. A participle or adjective-like form right after the pronoun.
        if (IsValidIndex(i + 1) && !opens(i + 1) && WordClassInSet(i + 1, afterPronoun))
            attached = MarkReflexiveVerb(i, i + 1);
        // 2. The verb before it, over up to two pronouns.
        if (!attached && !opens(i)) {
            // In "Er hat es sich gekauft" the scan starts at "es" at 2, steps over it and reaches
            // "hat" at 1. It does not step over a word that opens the clause, so it stays out of
            // the clause before.
            int k = i - 1;
            for (int n = 0; n < 2 && WordCategoryIs(k, CatPronoun) && !opens(k); ++n)
                --k;
            if (WordClassInSet(k, VerbForms())) attached = MarkReflexiveVerb(i, k);
        }
        // 3. The first verb form after it in its clause.
        if (!attached && !opens(i + 1))
            for (int k = i + 1; k <= last; ++k)
                if (WordClassInSet(k, verbLike)) {
                    // The loop ends here whether or not the verb accepts the pronoun: later forms
                    // of the clause are not tried, and the search goes on backwards instead.
                    attached = MarkReflexiveVerb(i, k);
                    break;
                }
        // 4. Every earlier verb form of the clause, nearest first, not over a comma (a pronoun behind one
        // opens the zu-infinitive there: "Ich habe vergessen, mich anzumelden").
        if (!attached && !opens(i))
            for (int k = i - 1; k > first && !attached && !WordIs(k, u","_s); --k)
                if (WordClassInSet(k, verbLike)) attached = MarkReflexiveVerb(i, k);
        // A "mich" or "uns" that no verb has claimed can be a plain object, so it is left as it
        // is. Only an unclaimed "sich" goes on to be made an object here.
        if (attached || !WordIs(i, u"sich"_s)) continue;
        if (!IsWordInGroup(i)) words->AddGroup(i, GroupTypeNoun);
        TBaseExprGroup* group = words->GetWord(i)->GetGroup();
        group->SetKind(KindObject);
        if (TargetLanguage != LanguageEnglish) continue;
        int s = FindClauseSubjectDe(i, false, false);
        // A clause may take its subject from the one before; the search is then repeated from the
        // clause's first word with other settings.
        if (s < 0 && WordHasFeature(first, FeatSubjectFromPreviousClause))
            s = FindClauseSubjectDe(first, false, true);
        if (s >= 0) {
            // The subject group's pronoun, where the group is a pronoun.
            bool third = false;
            // Both the text and the base form are compared, for each word of the subject's group,
            // so the pronoun is found wherever it stands in the group.
            for (int k = GetGroupFirst(s); k <= GetGroupLast(s) && IsValidIndex(k); ++k)
                if (WordInList(k, ThirdPersonSubjects) || BaseFormInList(k, ThirdPersonSubjects)) third = true;
            if (third) {
                group = words->GetWord(i)->GetGroup();
                // With a third-person pronoun as subject, the object's gender, number and person
                // are to follow that subject. For other subjects these flags stay unset.
                group->IncludeFlag(GFlagGenderFromSubject);
                group->IncludeFlag(GFlagNumberFromSubject);
                group->IncludeFlag(GFlagPersonFromSubjectNumber);
            }
        }
    }
}

// Settles verb forms that do not show their person alone, using the clause's subject. It also
// marks the verb behind "damit1" and lets a lone participle share the perfect of a participle
// coordinated with it.
void TExpressionDe::RecheckPersonByClauseSubject() {
    TExprWordsDe* words = GetWords();
    const TWordClassSet& singular = FirstOrThirdSingularForms();
    const TWordClassSet& plural = FirstOrThirdPluralForms();
    const auto subjectOf = [this](int i) {
        int first = -1, last = -1;
        GetClauseBounds(i, first, last);
        int s = FindClauseSubjectDe(i, false, false);
        if (s < 0 && WordHasFeature(first, FeatSubjectFromPreviousClause))
            s = FindClauseSubjectDe(first, false, true);
        return s;
    };
    for (int i = 0; i < words->GetCount(); ++i) {
        if (WordClassInSet(i, singular)) {
            const int s = subjectOf(i);
            // "ich ging" and "er ging" have the same form, so only the subject "ich" gives person
            // 1. Any other subject, or none, gives 3.
            SetSingularTense(i, s >= 0 && WordInList(s, u"<Ich><ich>"_tags) ? 1 : 3);
        } else if (WordClassInSet(i, plural)) {
            const int s = subjectOf(i);
            // The plural works the same way: "wir gingen" gives 4, and other subjects or a missing
            // one give 6.
            SetPluralTense(i, s >= 0 && WordIs(s, u"wir"_s) ? 4 : 6);
        } else if (BaseFormIs(i, u"damit1"_s)) {
            const int v = FindClauseVerbComplement(i, FiniteForms(), -1, false);
            // The mark is set only on a verb that follows; with the verb in front, the word does
            // not introduce its clause.
            if (v > i) words->GetWord(v)->AddFeature(FeatGermanDamitVerb);
        } else if (WordClassIs(i, ClassDePastParticiple) && IsOneWordVerbGroup(i)) {
            // In "weil wir das Haus gekauft und renoviert haben" the words "gekauft" at 4 and
            // "renoviert" at 6 share "haben" at 7. Here i is 4, j starts at 6 and stops at once on
            // a perfect participle with "haben" behind it, so "gekauft" receives the same form
            // code and person.
            TExprWordDe* w = words->GetWord(i);
            const TBaseExprGroup* g = w->GetGroup();
            // A participle that already has a verb form, person, voice or perfect mark has been
            // settled and must not be overwritten.
            if (g->VerbForm != 0 || g->PersonNumber != 0 || w->Voice != 0 ||
                WordHasAnyFeature(i, FeatureSetOf({FeatPerfOper, FeatPerfTense, FeatPerfModal})))
                continue;
            int j = -1;
            bool comma = false;
            if (WordInList(i + 1, u"<und><oder>"_tags))
                j = i + 2;
            else if (WordIs(i + 1, u","_s) && WordInList(i + 2, u"<und><oder><sondern>"_tags)) {
                // With a comma before the conjunction the second part begins one word later, and
                // the stricter test for the end of the clause applies below.
                j = i + 3;
                comma = true;
            }
            if (j < 0) continue;
            static const TWordClassSet verbForms =
                ClassRanges({{ClassDeInfinitiveBeforeModal, ClassDeInfinitiveWithZu}});
            // Objects and adverbs of the second part are passed over. The walk stops at a verb
            // form, another conjunction or participle, or a word rendered by the Polish relative
            // pronoun, since beyond these the participle would belong to something else.
            while (IsValidIndex(j) && !WordClassInSet(j, verbForms) && !WordCategoryIs(j, CatConjunction) &&
                   !WordClassIs(j, ClassDePastParticiple) && MainTranslationOf(j) != u"który"_s)
                ++j;
            if (!WordClassIs(j, ClassDePastParticiple) || !IsInVerbGroup(j) ||
                !WordHasFeature(j, FeatPerfTense) || !BaseFormIs(j + 1, u"haben"_s))
                continue;
            if (comma && !IsClauseEnd(j + 1)) continue;
            TExprWordDe* partner = words->GetWord(j);
            // The old group goes first, so that the word does not stand in two groups when it
            // becomes a verb group of its own.
            words->DeleteGroupOfWord(i);
            words->AddGroup(i, GroupTypeVerb);
            w->FormCode = partner->FormCode;
            w->PersonNumber = partner->PersonNumber;
            w->AddFeature(FeatPerfTense);
        }
    }
}

// Works clause by clause: where a verb can be read with or without an object and the clause has
// none, it marks the verb intransitive and, if two separate meanings carry the readings, prefers
// the intransitive one.
void TExpressionDe::ChooseIntransitiveReading() {
    TExprWordsDe* words = GetWords();
    const FeatureSet both = CodeSetOf({MeaningFlagTransitive, MeaningFlagIntransitive});
    for (int c0 = 0; IsValidIndex(c0); c0 = GetClauseLast(c0) + 1) {
        const int c1 = GetClauseLast(c0);
        const int v = FindClauseVerbComplement(c0, FiniteForms(), -1, true);
        if (v < 0) continue;
        TExprWordDe* verb = words->GetWord(v);
        TMeanings& meanings = verb->Meanings;
        // A verb already read as reflexive, or with its perfect formed with sein, has its reading
        // settled, so the missing object tells nothing new.
        if (WordHasFeature(v, FeatReflexiveVerb) || WordHasFeature(v, FeatGermanReflexiveBigR) ||
            verb->Aspect == AspectPerfectWithSein || meanings.GetCount() == 0)
            continue;
        const TMeaning& m0 = meanings.GetItem(0);
        const bool firstHasBoth = meaningHasFlag(m0, MeaningFlagTransitive) &&
                                  meaningHasFlag(m0, MeaningFlagIntransitive);
        bool pair = false;
        // The two readings may also be split over the first two meanings. They count as a pair
        // only with the same base form and equal priority, so a meaning deliberately ranked higher
        // is not overruled.
        if (!firstHasBoth && meanings.GetCount() >= 2) {
            const TMeaning& a = meanings.GetItem(0);
            const TMeaning& b = meanings.GetItem(1);
            pair = a.HasFlagOrSecondSet(both) && b.HasFlagOrSecondSet(both) && a.BaseForm == b.BaseForm &&
                   a.Priority == b.Priority;
        }
        if (!firstHasBoth && !pair) continue;
        bool object = false;
        // An object inside an infinitive clause belongs to the infinitive: in "Er versucht, ein
        // Buch zu lesen" the book is no object of "versucht".
        for (int k = c0; k <= c1 && !object; ++k)
            if (IsInNounGroup(k) && GroupKindIs(k, KindObject) && !InInfinitiveClause(k)) object = true;
        // A passive has no object because its subject has taken that place, so the lack of one
        // does not make the verb intransitive.
        if (object || WordClassIs(v, ClassDeWerdenPassiveParticiple) ||
            WordClassIs(v, ClassDeStatePassiveParticiple))
            continue;
        verb->AddFeature(FeatIntransitive);
        if (firstHasBoth) continue;
        // The second meaning is selected only if it is intransitive and the first is not; if the
        // first already fits, the order stays.
        if (!meaningHasFlag(meanings.GetItem(0), MeaningFlagIntransitive) &&
            meaningHasFlag(meanings.GetItem(1), MeaningFlagIntransitive))
            verb->SelectMeaning(1, true);
        // Index 1 is read again after the possible selection, and its priority drops so that the
        // two meanings no longer rank equally.
        meanings.GetItem(1).Priority = PriorityNormal;
    }
}

// ---- MarkNegations ----

void TExpressionDe::SetNegation(int a, int b) {
    if (!IsValidIndex(a) || !IsValidIndex(b)) return;
    TExprWordsDe* words = GetWords();
    // The code records what carries the negation: "nicht" itself, a negative word in the subject's
    // group, or another word. "nicht" is tested first and so wins over the group's kind.
    int code = NegatedByOther;
    if (WordIs(a, u"nicht"_s)) {
        code = NegatedByNicht;
        // If the look-up as "nicht2" fails, the base form is set by hand, so later steps meet the
        // same base form either way. The word itself falls silent because the verb now carries the
        // negation.
        if (!LookUpWordAs(a, u"nicht2"_s, QString(), ClassNotSet)) words->GetWord(a)->BaseForm = u"nicht2"_s;
        words->GetWord(a)->ProducesOutput = 0;
    } else if (GroupKindIs(a, KindSubject)) {
        code = NegatedBySubject;
    }
    TExprWordDe* verb = words->GetWord(b);
    verb->Negation1 = code;
    // A verb without output cannot show its negation, so the code is also put on the verb found
    // from it in the clause. The silent verb keeps its own copy.
    if (!verb->ProducesOutput) {
        const int v = FindClauseVerbComplement(b, FiniteForms(), -1, true);
        if (v >= 0) words->GetWord(v)->Negation1 = code;
    }
}

// Runs in three passes: the single negation words, then "nicht mehr", then for English "kein"
// before a noun that a verb has absorbed. The last pass relies on the codes left by the first two
// to see which verbs are already negated.
void TExpressionDe::MarkNegations() {
    TExprWordsDe* words = GetWords();
    const auto isNegation = [this](int k) { return WordInList(k, NegationWords); };
    const auto opens = [this](int k) { return k == 0 || WordHasFeature(k, FeatClauseStart); };
    // Brackets, a colon or a dash between two words cut the negation off.
    const auto cutBefore = [this](int k) {
        return WordInList(k, u"<(><)><:><->"_tags) || TextBeforeContains(k, u"("_s) || TextBeforeContains(k, u":"_s);
    };
    const auto cutAfter = [this](int k) { return TextAfterContains(k, u")"_s); };
    static const TWordClassSet verbOrParticiple =
        ClassRanges({{ClassDeInfinitiveBeforeModal, ClassDeInfinitiveWithZu},
                     {ClassDePastParticiple, ClassDePastParticiple},
                     {ClassDeWerdenPassiveParticiple, ClassDeStatePassiveParticiple}});
    for (int i = 0; i < words->GetCount(); ++i) {
        if (!isNegation(i) || WordIs(i, u"nicht mehr"_s)) continue;
        // 1. The nearest finite verb before the negation word.
        int j = -1;
        // After "wie" the negation belongs to the comparison, so the verb before it is not taken;
        // the forward search still runs.
        if (!WordIs(i - 1, u"wie"_s) && !cutBefore(i)) {
            for (int k = i - 1; k >= 0; --k) {
                // The finite test precedes the stop tests, so a verb that opens its clause is
                // still found: in "Kommt er nicht" the scan passes "er" and takes "kommt" at 0.
                if (WordClassInSet(k, FiniteClasses())) {
                    j = k;
                    break;
                }
                if (IsAndOrComma(k) || opens(k) || cutBefore(k) || cutAfter(k) || isNegation(k)) break;
            }
        }
        // 2. That verb, unless it is an auxiliary whose verb follows the negation word.
        if (j >= 0) {
            const int main = FindClauseVerbComplement(j, FiniteForms(), -1, true);
            // In "Er hat das Buch nicht gelesen" the auxiliary is at 1, "nicht" at 4 and the
            // participle at 5. Since 5 lies behind 4, "hat" is refused and the forward search goes
            // on to "gelesen".
            if (!(WordHasFeature(j, FeatPerfOper) && main > i)) {
                SetNegation(i, j);
                continue;
            }
        }
        // 3. Forwards to the first verb form or participle.
        int a = i;
        // The next word is tested before a moves onto it, so a never enters another clause or
        // passes a comma, conjunction or second negation. If a still equals i, the forward search
        // found nothing to negate.
        while (!WordClassInSet(a, verbOrParticiple) && IsValidIndex(a + 1) && !IsAndOrComma(a + 1) &&
               !isNegation(a + 1) && !opens(a + 1) && !cutBefore(a + 1) && !cutAfter(a))
            ++a;
        // 4. The negated word.
        int negated = -1;
        // A negative subject negates the finite verb behind it. In "dass kein Mensch kommt" the
        // group ends at 2, so the search starts at 3 and finds "kommt"; adverbial phrases between
        // the two are skipped.
        if (WordInList(i, u"<niemand>"_tags) || (WordInList(i, u"<kein><keine><nichts>"_tags) && GroupKindIs(i, KindSubject))) {
            int k = IsWordInGroup(i) ? GetGroupLast(i) + 1 : i + 1;
            k = SkipAdverbialPhrases(k, false);
            if (WordClassInSet(k, FiniteClasses())) negated = k;
        } else if (a == i) {
        } else if (WordClassInSet(a, FiniteClasses())) {
            if (ClauseStartHasFeature(a, true, true)) negated = a;
        } else if (WordClassIs(a, ClassDeInfinitiveWithZu)) {
            // A finite verb behind the zu-infinitive takes the negation, as "ist" does in "dass es
            // nicht zu machen ist". In "um nicht zu stören" there is none, and the infinitive
            // keeps it.
            negated = WordClassInSet(a + 1, FiniteClasses()) ? a + 1 : a;
        } else if (WordClassIs(a, ClassDeWerdenPassiveParticiple) ||
                   WordClassIs(a, ClassDeStatePassiveParticiple)) {
            // The negation goes to the auxiliary behind the participle, as in "dass es nicht
            // gemacht wird". With another word there, nothing is negated.
            if (BaseFormInList(a + 1, u"<sein><sein1><werden1>"_tags)) negated = a + 1;
        } else if (WordClassInSet(a, german::BareInfinitives())) {
            if (WordHasFeature(a + 1, FeatBzuLabel)) negated = a + 1;
        } else if (TargetLanguage == LanguageEnglish && WordClassIs(a, ClassDePastParticiple) &&
                   WordHasFeature(a, FeatPerfTense)) {
            negated = a;
        }
        if (negated >= 0) SetNegation(i, negated);
    }
    for (int b = 0; b < words->GetCount(); ++b) {
        if (!WordIs(b, u"nicht mehr"_s)) continue;
        int v = -1;
        if (ClauseStartHasFeature(b, true, true)) {
            v = b + 1;
        } else {
            const int first = GetClauseFirst(b);
            v = b - 1;
            // In "Ich liebe dich nicht mehr" the phrase is one word at 3; the scan skips "dich" at
            // 2 and stops at "liebe" at 1. It never goes below the clause's first word.
            while (v > first && (WordInList(v, PronounList) || WordCategoryIs(v, CatAdverb)))
                --v;
        }
        if (!WordClassInSet(v, FiniteClasses())) continue;
        SetNegation(b, v);
        // The verb carries the Polish negation, so the phrase itself adds only the word for "any
        // more".
        if (TargetLanguage == LanguagePolish) words->GetWord(b)->ReplaceTranslations(u"już"_s, true);
    }
    if (TargetLanguage != LanguageEnglish) return;
    // "kein" before the noun a verb has taken into its phrase ("Angst haben", "sich Sorgen machen") negates
    // the English verb and falls silent: "Ich habe keine Angst" I am not afraid, "Du musst dir keine Sorgen
    // machen" you must not worry. The finite verb takes the negation, a perfect's participle.
    for (int k = 0; k < words->GetCount(); ++k) {
        if (!WordInList(k, u"<kein><keine><keinen><keinem><keiner>"_tags, true) || !IsInNounGroup(k))
            continue;
        const int head = GetNounGroupHead(k);
        // A silent head noun is the sign that a verb may have taken it into its phrase. If the
        // noun is still written, "kein" stays with it.
        if (head == k || !IsValidIndex(head) || words->GetWord(head)->ProducesOutput) continue;
        const QString noun = words->GetWord(head)->Text;
        int first = -1, last = -1;
        GetClauseBounds(k, first, last);
        int verb = -1, finite = -1;
        for (int v = first; v <= last; ++v) {
            if (finite < 0 && WordClassInSet(v, FiniteClasses())) finite = v;
            const QString& base = words->GetWord(v)->BaseForm;
            // The first word of a base form of several words is compared with the noun, ignoring
            // case: "Angst haben" matches "Angst". In "Ich habe keine Angst" that verb is also the
            // finite one, so "habe" gets the negation.
            if (verb < 0 && WordCategoryIs(v, CatVerb) && base.contains(u' ') &&
                base.section(u' ', 0, 0).compare(noun, Qt::CaseInsensitive) == 0)
                verb = v;
        }
        if (verb < 0) continue;
        const int target =
            finite >= 0 && finite != verb && !WordHasFeature(finite, FeatPerfOper) ? finite : verb;
        TExprWordDe* negated = words->GetWord(target);
        // A code from "nicht" or from a negative subject stays, and "kein" is then still written.
        // Only an empty code or the general one is replaced.
        if (negated->Negation1 != 0 && negated->Negation1 != german::NegatedByOther) continue;
        negated->Negation1 = german::NegatedByNicht;
        negated->Negation2 = -1;
        // The verb now says the negation, and a written "kein" would add a second one.
        words->GetWord(k)->ProducesOutput = 0;
    }
}

// Applies rules for single words, one at most per word, and mostly replaces the translation or
// selects the meaning. The order of the branches matters where two could fit the same word.
void TExpressionDe::ChooseLexicalReadings() {
    TExprWordsDe* words = GetWords();
    // Starts at index 1 so that the meaning at the front keeps its priority. It is called only
    // after a successful selection; otherwise it would strengthen whichever meaning happened to be
    // first.
    const auto demoteOthers = [](TExprWordDe* w) {
        for (int m = 1; m < w->Meanings.GetCount(); ++m)
            w->Meanings.GetItem(m).Priority = PriorityNormal;
    };
    for (int i = 0; i < words->GetCount(); ++i) {
        // Each rule below starts from one of these texts or base forms: other words are passed over with
        // two list look-ups.
        if (!WordInList(i, u"<gehört><aber><Aber><es>"_tags) &&
            !BaseFormInList(i, u"<heißen><stecken><in1><mögen>"_tags))
            continue;
        // A new rule below is reached only if its word also stands in one of the two lists above.
        TExprWordDe* w = words->GetWord(i);
        // The clause bounds, read by the branches that use them (nothing changes before they do).
        int c0 = -1, c1 = -1;
        // "gehört" is the participle of both hören and gehören, and also a present form of
        // gehören. The clause is searched for a dative, an object and "zu", and these decide
        // between the two verbs.
        if (WordIs(i, u"gehört"_s)) {
            GetClauseBounds(i, c0, c1);
            bool dative = false, object = false, zuBefore = false;
            int zu = -1;
            for (int k = c0; k <= c1; ++k) {
                // A phrase with "zu" counts as a dative too, so it also rules out the reading as a
                // perfect of hören.
                if (GroupKindIs(k, KindFirstObject) ||
                    (WordIs(k, u"zu"_s) && IsInPrepositionalGroup(k + 1)) || WordIs(k, u"wem"_s, true))
                    dative = true;
                if (IsInNounGroup(k) && (GroupKindIs(k, KindNoClauseRole) || GroupKindIs(k, KindObject)))
                    object = true;
                if (zu < 0 && WordIs(k, u"zu"_s) && IsPrepositionBeforeGroup(k, false)) zu = k;
            }
            zuBefore = zu >= 0 && zu < i;
            // "Das Haus hat mir gehört" has a dative and no object, so it speaks of owning.
            if (WordHasFeature(i, FeatPerfTense) && dative && !object) {
                if (w->SelectMeaningByBaseForm(u"gehören"_s, false)) demoteOthers(w);
            } else if (WordHasFeature(i, FeatPerfTense) && !dative && zu < 0) {
                // A perfect with neither a dative nor "zu" has heard, with or without a noun object
                // ("Ich habe es gehört", "Ich habe gehört, dass ...").
                if (w->SelectMeaningByBaseForm(u"hören"_s, false)) demoteOthers(w);
            } else if (zu >= 0) {
                if (w->SelectMeaningByBaseForm(u"gehören"_s, true)) {
                    // With "zu" the meaning gehören is selected, but the others lose their
                    // priority only if the phrase stands close to the verb or the form is a
                    // perfect. In "Das gehört zu uns" nothing lies between the two, so close stays
                    // true.
                    bool close = zuBefore && IsInPrepositionalGroup(i - 1);
                    if (!zuBefore) {
                        close = true;
                        for (int k = i + 1; k < zu; ++k)
                            if (!WordCategoryIs(k, CatAdverb) && !WordInList(k, PronounList) &&
                                !IsInPrepositionalGroup(k) && !BaseFormIs(k, u"haben"_s))
                                close = false;
                    }
                    if (close || WordHasFeature(i, FeatPerfTense)) demoteOthers(w);
                }
            } else if (!(dative && WordIs(c0, u"wem"_s, true))) {
                // "Wem gehört das?" asks for the owner: "das" is no object of hearing.
                for (int k = c0; k <= c1; ++k)
                    if (IsNounGroupFirst(k) && GroupKindIs(k, KindObject) &&
                        (NounGroupCaseMatches(k, u"4"_s, true, false) || NounGroupCaseMatches(k, u"8"_s, true, false))) {
                        // A matching object means that something is heard. The first such group
                        // settles it, so the loop ends even if the verb has no meaning of that
                        // base form.
                        if (w->SelectMeaningByBaseForm(u"hören"_s, true)) demoteOthers(w);
                        break;
                    }
            }
        } else if (WordIs(i, u"aber"_s) || WordIs(i, u"Aber"_s)) {
            // At the start or after a comma the word joins two clauses ("but"); inside a clause,
            // as in "Er aber blieb", it is an adverb ("however").
            const bool leading = i == 0 || WordIs(i - 1, u","_s);
            if (TargetLanguage == LanguagePolish)
                w->ReplaceTranslations(leading ? u"ale"_s : u"jednak"_s, true);
            else if (TargetLanguage == LanguageEnglish)
                w->ReplaceTranslations(leading ? u"but"_s : u"however"_s, true);
        } else if (BaseFormIs(i, u"heißen"_s) && TargetLanguage == LanguageEnglish) {
            GetClauseBounds(i, c0, c1);
            const int s = FindClauseSubjectDe(i, false, false);
            if (s < 0 || !WordIs(s, u"es"_s)) continue;
            const int early = std::min(s, i), late = std::max(s, i);
            int start = c0;
            while (WordIs(start, u","_s))
                ++start;
            // The reading "be said" needs "es" and the verb side by side as the whole clause, in
            // either order. In ", heißt es" the comma is skipped, the verb is the first word and
            // "es" ends the clause. With anything more in the clause, as in a name being given,
            // the ordinary translation stays.
            if (early == start && late == early + 1 && IsClauseEnd(late))
                w->ReplaceTranslations(u"be said"_s, true);
        } else if (BaseFormIs(i, u"stecken"_s) && WordInList(i + 1, u"<in1><auf1><an1>"_tags) &&
                   TargetLanguage == LanguageEnglish) {
            GetClauseBounds(i, c0, c1);
            bool object = false;
            for (int k = c0; k <= c1; ++k)
                if (IsInNounGroup(k) && GroupKindIs(k, KindObject)) object = true;
            // Without an object the verb tells where something is: "Der Schlüssel steckt in der
            // Tür" becomes "is in the door". With an object it means putting something there and
            // keeps its own translation.
            if (!object) w->ReplaceTranslations(u"be"_s, true);
        } else if (TargetLanguage == LanguageFrench && WordIs(i, u"es"_s) && WordIs(i + 1, u"handelt"_s) &&
                   WordIs(i + 2, u"sich"_s)) {
            // The fixed phrase becomes "il s'agit de", so "es" and "um" get their French words
            // here. Adverbs may stand between "sich" and "um"; if no "um" follows them, only "es"
            // is changed.
            w->ReplaceTranslations(u"il"_s, true);
            const int u = SkipAdverbs(i + 3, false);
            if (WordIs(u, u"um"_s)) words->GetWord(u)->ReplaceTranslations(u"de"_s, true);
        } else if (TargetLanguage == LanguageFrench && BaseFormIs(i, u"in1"_s) && WordIs(i + 1, u"dem"_s) &&
                   WordIs(i + 2, u"Jahre"_s) && WordHasFeature(i + 3, FeatYear)) {
            // Before a year French needs just "en" and the number, so the noun "Jahre" is not
            // written.
            w->ReplaceTranslations(u"en"_s, true);
            words->GetWord(i + 2)->ProducesOutput = 0;
        } else if (BaseFormIs(i, u"mögen"_s) && TargetLanguage == LanguageEnglish) {
            GetClauseBounds(i, c0, c1);
            // With an infinitive behind it the verb expresses possibility, as in "Er mag recht
            // haben" he may be right. Without one it keeps its dictionary translation.
            for (int k = i + 1; k <= c1; ++k)
                if (WordHasFeature(k, FeatGermanModalInfinitive)) {
                    w->ReplaceTranslations(u"may"_s, true);
                    break;
                }
        }
    }
}

} // namespace wf
